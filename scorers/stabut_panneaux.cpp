// The floating panels of the goal statistics: the selection of teams or
// championships, the searches and the goal kinds.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/graphi2.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "scorers/compterbuteurs.h"
#include "scorers/stabut.h"

namespace {

// The panel starts hidden, and the caller places it. Without setAutoFillBackground the child frame
// would not paint its palette colour.
QFrame* panneaustabut(QWidget* parent, const char* nom, QSize taille) {
  auto* p = new QFrame(parent);
  p->setObjectName(QString::fromLatin1(nom));
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  QPalette pal = p->palette();
  pal.setColor(QPalette::Window, QColor(213, 230, 238));
  p->setPalette(pal);
  p->resize(taille);
  p->hide();
  return p;
}

// The panel must already have its size, as the bar's width is taken from it: the 30 units left
// free on the right make room for the X button.
QLabel* titrestabut(QFrame* panneau, int i, const QString& texte) {
  auto* t = new QLabel(texte, panneau);
  t->setObjectName(QStringLiteral("boug%1").arg(i));
  t->setStyleSheet(QStringLiteral("background:#305080;color:white;font-weight:bold"));
  t->setGeometry(2, 2, panneau->width() - 30, 20);
  return t;
}

BoutonImage* boutonstabut(QWidget* parent, const QString& nom, const QString& texte, const QRect& r) {
  auto* b = new BoutonImage(texte, parent);
  b->setObjectName(nom);
  b->setFrameShape(QFrame::Panel);
  b->setAlignment(Qt::AlignCenter);
  b->setGeometry(r);
  return b;
}

}  // namespace

// Builds the three panels as hidden children of the window. The list of teams stays empty here: it
// is filled by listerequipes or opcl_Click.
void stabut::construirepanneaux() {
  listeq_ = panneaustabut(this, "listeq", QSize(260, 360));
  listeq_->move(10, 70);
  boug_[2] = titrestabut(listeq_, 2, QStringLiteral("Equipes   "));
  leq_ = new QListWidget(listeq_);
  leq_->setObjectName(QStringLiteral("leq"));
  leq_->setGeometry(6, 26, 248, 220);
  // Qt delivers the mouse events of a list to its viewport, so the filter goes there and
  // eventFilter compares against the viewport, not the list.
  leq_->viewport()->installEventFilter(this);
  const char* vues[] = {"Equipes du championnat", "Tous les championnats"};
  for (int i = 0; i < 2; ++i) {
    opcl_[size_t(i)] = new QRadioButton(QString::fromUtf8(vues[i]), listeq_);
    opcl_[size_t(i)]->setObjectName(QStringLiteral("opcl%1").arg(i));
    opcl_[size_t(i)]->setGeometry(8, 250 + 22 * i, 240, 20);
    // clicked is emitted for a user's click but not by setChecked, so ticking a view from code
    // does not refill the list.
    connect(opcl_[size_t(i)], &QRadioButton::clicked, this,
            [this, i] { souspiege(QStringLiteral("\"opcl_Click\" de stabut"), [&] { opcl_Click(i); }); });
  }
  opcl_[0]->setChecked(true);
  Check1_ = new QCheckBox(QStringLiteral("Tout sélectionner"), listeq_);
  Check1_->setObjectName(QStringLiteral("Check1"));
  Check1_->setToolTip(QStringLiteral("Sélectionne/Désélectionne"));
  Check1_->setGeometry(8, 296, 160, 20);
  connect(Check1_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"Check1_MouseUp\" de stabut"), [&] { Check1_Click(); }); });
  lbleg_ = boutonstabut(listeq_, QStringLiteral("lbleg"), QStringLiteral("Appliquer"), QRect(150, 322, 100, 28));
  connect(lbleg_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    G().dblclic = 0;
    souspiege(QStringLiteral("\"lbleg_MouseUp\" de stabut"), [&] { lbleg_Click(); });
  });
  bt_[2] = boutonstabut(listeq_, QStringLiteral("bt2"), QStringLiteral("X"), QRect(234, 2, 22, 20));
  bt_[2]->setToolTip(QStringLiteral("Masquer la boite de dialogue"));
  connect(bt_[2], &BoutonImage::clic, listeq_, &QWidget::hide);
  listeq_->installEventFilter(this);

  construirerecherche();
  construiregenres();
  // Must come after both builders: they create boug_[0] and boug_[1], and the loop goes through
  // the whole array.
  for (QLabel* b : boug_) b->installEventFilter(this);
}

// The number fields in cadr_ and the text field with its label share the same area of the panel;
// opr_Click decides which of them shows.
void stabut::construirerecherche() {
  rechf_ = panneaustabut(this, "rechf", QSize(300, 330));
  rechf_->move(290, 70);
  boug_[1] = titrestabut(rechf_, 1, QStringLiteral("Recherches   "));
  const char* genres[] = {"Sur les journées", "Sur les minutes", "Une occurence"};
  for (int i = 0; i < 3; ++i) {
    opr_[size_t(i)] = new QRadioButton(QString::fromUtf8(genres[i]), rechf_);
    opr_[size_t(i)]->setObjectName(QStringLiteral("opr%1").arg(i));
    opr_[size_t(i)]->setGeometry(8, 26 + 22 * i, 200, 20);
    connect(opr_[size_t(i)], &QRadioButton::clicked, this, [this, i] { opr_Click(i); });
  }
  // Radio buttons exclude each other within one parent. Giving op_ its own frame and opp_ its own
  // box keeps three independent choices: what to search, which operator, and where.
  cadr_ = new QFrame(rechf_);
  cadr_->setObjectName(QStringLiteral("cadr"));
  cadr_->setGeometry(8, 94, 284, 120);
  const char* operateurs[] = {"  =", "  >", "  <", " > <", " < >"};
  // The order of the operators is a contract with rech, which receives the index: 0 equal, 1
  // greater, 2 less, 3 between, 4 outside.
  for (int i = 0; i < 5; ++i) {
    op_[size_t(i)] = new QRadioButton(QString::fromLatin1(operateurs[i]), cadr_);
    op_[size_t(i)]->setObjectName(QStringLiteral("op%1").arg(i));
    op_[size_t(i)]->setGeometry(4, 2 + 23 * i, 70, 20);
    connect(op_[size_t(i)], &QRadioButton::clicked, this, [this, i] { op_Click(i); });
  }
  for (int i = 0; i < 2; ++i) {
    tx_[size_t(i)] = new QLineEdit(cadr_);
    tx_[size_t(i)]->setObjectName(QStringLiteral("tx%1").arg(i));
    tx_[size_t(i)]->setGeometry(80 + 90 * i, 2, 80, 20);
    tx_[size_t(i)]->installEventFilter(this);
  }
  // The second bound serves operators 3 and 4; op_Click shows it when one of them is chosen.
  tx_[1]->hide();
  auto* cadre = new QGroupBox(QStringLiteral("Rechercher dans... "), rechf_);
  cadre->setGeometry(8, 216, 284, 58);
  for (int i = 0; i < 2; ++i) {
    opp_[size_t(i)] = new QRadioButton(i == 0 ? QStringLiteral("Dans la colonne n° 1") : QStringLiteral("Dans tout le tableau"), cadre);
    opp_[size_t(i)]->setObjectName(QStringLiteral("opp%1").arg(i));
    opp_[size_t(i)]->setGeometry(8, 16 + 20 * i, 260, 18);
  }
  opp_[0]->setChecked(true);
  lab1_ = new QLabel(QStringLiteral("Tapez l'ocurrence ou le début de l'occurence recherchée"), rechf_);
  lab1_->setObjectName(QStringLiteral("lab1"));
  lab1_->setWordWrap(true);
  lab1_->setGeometry(8, 94, 284, 34);
  txr_ = new QLineEdit(rechf_);
  txr_->setObjectName(QStringLiteral("txr"));
  txr_->setGeometry(8, 130, 200, 22);
  txr_->installEventFilter(this);
  for (int i = 0; i < 2; ++i) {
    hlp_[size_t(i)] = boutonstabut(rechf_, QStringLiteral("hlp%1").arg(i), i == 0 ? QStringLiteral("?") : QStringLiteral("Rechercher"),
                                   i == 0 ? QRect(8, 290, 30, 28) : QRect(190, 290, 100, 28));
    connect(hlp_[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      G().dblclic = 0;
      souspiege(QStringLiteral("\"hlp_MouseUp\" de stabut"), [&] { hlp_Click(i); });
    });
  }
  bt_[0] = boutonstabut(rechf_, QStringLiteral("bt0"), QStringLiteral("X"), QRect(274, 2, 22, 20));
  bt_[0]->setToolTip(QStringLiteral("Masquer la boite de dialogue"));
  connect(bt_[0], &BoutonImage::clic, rechf_, &QWidget::hide);
  opr_[0]->setChecked(true);
  op_[0]->setChecked(true);
  // setChecked does not emit clicked, so the handler is called by hand to bold the first choice
  // and hide the text field from the start.
  opr_Click(0);
}

// Builds the panel of goal kinds around its own small grid ls_: kind, number and percentage. This
// sets the layout and headings; the figures are not written here.
void stabut::construiregenres() {
  cad_ = panneaustabut(this, "cad0", QSize(330, 440));
  cad_->move(620, 70);
  boug_[0] = titrestabut(cad_, 0, QStringLiteral("Statistiques sur les buts marqués    "));
  ls_ = new Grille(cad_);
  ls_->setObjectName(QStringLiteral("ls"));
  ls_->setMaxCols(3);
  // btt_Click reads rows 1 to 17 and sizes the chart for 17 values, so these numbers have to
  // change together.
  ls_->setMaxRows(17);
  const char* entetes[] = {"Nature", "Nombre", "%"};
  const double largeurs[] = {2200, 900, 1000};
  for (int c = 1; c <= 3; ++c) {
    ls_->SetText(c, 0, QString::fromLatin1(entetes[c - 1]));
    ls_->setColWidth(c, largeurs[c - 1]);
  }
  ls_->setCol(2);
  // Row -1 makes the cell type apply to the whole column. It stays current for column 3 below, and
  // with column -1 the lock then covers the entire grid.
  ls_->setRow(-1);
  ls_->setCellType(typecellule::entier);
  ls_->setCol(3);
  ls_->setCellType(typecellule::reel);
  ls_->setTypeNumberDecPlaces(2);
  ls_->setCol(-1);
  ls_->setLock(true);
  ls_->setRowHeadersShow(false);
  ls_->setGeometry(6, 26, 318, 340);
  nbut_ = new QLabel(QStringLiteral("0"), cad_);
  nbut_->setObjectName(QStringLiteral("nbut"));
  nbut_->setGeometry(10, 372, 100, 20);
  nbut_->installEventFilter(this);
  const char* bulles[] = {"Graphiques ", "Imprimer ", "Imprimer "};
  const char* textes[] = {"Graphique", "Imprimer", "Tris"};
  for (int i = 0; i < 3; ++i) {
    btt_[size_t(i)] = boutonstabut(cad_, QStringLiteral("btt%1").arg(i), QString::fromLatin1(textes[i]),
                                   QRect(10 + 105 * i, 400, 100, 30));
    btt_[size_t(i)]->setToolTip(QString::fromLatin1(bulles[i]));
    connect(btt_[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      G().dblclic = 0;
      souspiege(QStringLiteral("\"btt_MouseUp\" de stabut"), [&] { btt_Click(i); });
    });
  }
  bt_[1] = boutonstabut(cad_, QStringLiteral("bt1"), QStringLiteral("X"), QRect(304, 2, 22, 20));
  bt_[1]->setToolTip(QStringLiteral("Masquer la boite de dialogue"));
  connect(bt_[1], &BoutonImage::clic, cad_, &QWidget::hide);
  cad_->installEventFilter(this);
}

// Items are added in team number order, unticked. Their names are in proper case, which does no
// harm later: lirechampionnat compares names through nomcompare on both sides. Giving leq_ as
// parent both appends the item and hands over its ownership.
void stabut::listerequipes() {
  leq_->clear();
  for (int n = 1; n <= G().nbequipes; ++n) {
    auto* item = new QListWidgetItem(formatnompropre(compterbuteurs::nomequipe(n)), leq_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

// Refills the list for the chosen view without touching the goal grid, which waits for
// lbleg_Click. Teams start unticked, the club's championships start ticked.
void stabut::opcl_Click(int i) {
  if (i == 0) {
    Check1_->setChecked(false);
    listerequipes();
    return;
  }
  leq_->clear();
  Check1_->setChecked(true);
  for (const statsbuts::Choix& c : statsbuts::championnatsclub(dossierclub_)) {
    auto* item = new QListWidgetItem(c.nom, leq_);
    // The folder travels with the item because the displayed name alone does not lead to it;
    // choixclubstabut reads it back from the same role.
    item->setData(Qt::UserRole, c.dossier);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
}

// Ticks or unticks the whole list but remembers the first item that was ticked beforehand. If the
// third item was ticked, premiercoche_ becomes 3; ticking the box selects everything, and
// unticking it leaves the third item selected.
void stabut::Check1_Click() {
  if (Check1_->isChecked())
    for (int i = 0; i < leq_->count(); ++i)
      if (leq_->item(i)->checkState() == Qt::Checked) {
        // Stored from 1, and it must be read before the loop below overwrites the ticks. If
        // nothing was ticked, the earlier value is kept.
        premiercoche_ = i + 1;
        break;
      }
  for (int i = 0; i < leq_->count(); ++i) leq_->item(i)->setCheckState(Check1_->isChecked() ? Qt::Checked : Qt::Unchecked);
  // The list may have been refilled with fewer items since the position was stored, hence the
  // range test.
  if (premiercoche_ >= 1 && premiercoche_ <= leq_->count()) leq_->item(premiercoche_ - 1)->setCheckState(Qt::Checked);
}

// Applies the selection. Column 10 is set here because the view may have changed since the last
// build, and remplir handles column 9 but not this one.
void stabut::lbleg_Click() {
  g1_->setCol(10);
  g1_->setColHidden(opcl_[0]->isChecked());
  listeq_->hide();
  if (opcl_[0]->isChecked())
    eqchamp();
  else
    eqclub();
}

// Opens the selection panel, or closes it if it is open. Buttons 10 and 21 are released since a
// new selection starts from an ungrouped grid.
void stabut::bte_Click() {
  bar_[10]->setChecked(false);
  bar_[21]->setChecked(false);
  bar_[21]->setEnabled(true);
  listeq_->setVisible(listeq_->isHidden());
  // The panels are siblings and can be dragged over one another, so this one is brought to the
  // front.
  listeq_->raise();
}

// Bolds the chosen kind of search and swaps the input area: numeric bounds for kinds 0 and 1, free
// text for kind 2.
void stabut::opr_Click(int i) {
  for (int k = 0; k < 3; ++k) {
    QFont f = opr_[size_t(k)]->font();
    f.setBold(k == i);
    opr_[size_t(k)]->setFont(f);
  }
  cadr_->setVisible(i != 2);
  lab1_->setVisible(i == 2);
  txr_->setVisible(i == 2);
  if (i == 2) txr_->setFocus();
}

void stabut::op_Click(int i) {
  tx_[1]->setVisible(i == 3 || i == 4);
  // Both fields move level with the chosen operator and keep their own x. Operator 3 sits at 2 +
  // 23 * 3 = 71, so they go to y = 71.
  for (QLineEdit* t : tx_) t->move(t->x(), op_[size_t(i)]->y());
}

// Button 0 opens the help, any other runs the search. The text kind goes to recherchetexte, which
// highlights cells, while the numeric kinds go to rech, which hides rows.
void stabut::hlp_Click(int i) {
  if (i == 0) {
    afficheraide(opr_[0]->isChecked() ? 26 : 27);
    return;
  }
  if (opr_[2]->isChecked()) {
    // An empty text leaves the panel open so that the user can type one.
    if (txr_->text().trimmed().isEmpty()) return;
    recherchetexte();
    rechf_->hide();
    return;
  }
  for (int k = 0; k < 5; ++k)
    if (op_[size_t(k)]->isChecked()) rech(k);
  rechf_->hide();
}

// Marks the cells that begin with the typed text, ignoring case and outer spaces; a match in the
// middle of a cell does not count. No row is hidden, and the colours last until remplir resets
// them.
void stabut::recherchetexte() {
  texterecherche_ = txr_->text().trimmed().toUpper();
  if (texterecherche_.isEmpty()) return;
  Grille& g1 = *g1_;
  // The narrow search covers one column, the active one, so both limits take the same value;
  // otherwise the range is the full width.
  const int premiere = opp_[0]->isChecked() ? g1.ActiveCol() : 1;
  const int derniere = opp_[0]->isChecked() ? g1.ActiveCol() : g1.MaxCols();
  int compte = 0;
  for (int c = premiere; c <= derniere; ++c)
    for (int r = 1; r <= g1.MaxRows(); ++r) {
      if (!g1.GetText(c, r).trimmed().toUpper().startsWith(texterecherche_)) continue;
      g1.setCol(c);
      g1.setRow(r);
      g1.setForeColor(couleurs::rgb(255, 255, 255));
      g1.setBackColor(couleurs::rgb(0, 0, 255));
      ++compte;
    }
  ui::msgbox(QString::number(compte) + QStringLiteral(" Occurences trouvées.") + CRLF + CRLF +
                 QStringLiteral("Pour effacer les surbrillances, cliquez sur le bouton d'annulation.") + CRLF +
                 QStringLiteral("(2ème bouton en haut à partir de la gauche)"),
             ui::style::OK, QString());
}

// Button 0 charts the kinds, 1 prints them and 2 sorts the small grid.
void stabut::btt_Click(int i) {
  Globales& g = G();
  Grille& ls = *ls_;
  if (i == 0) {
    dimensionnergraph(17, 2);
    int j = 0;
    for (int r = 1; r <= 17; ++r) {
      // An empty or zero cell gives 0 and takes no place in the chart. j counts the kept rows: if
      // rows 1 and 4 alone have goals, they fill slots 1 and 2.
      const int n = ls.GetText(2, r).trimmed().toInt();
      if (n == 0) continue;
      ++j;
      g.valeursgraph[j][0] = n;
      g.valeursgraph[j][1] = -1;
      g.textesgraph2[j] = QString::number(n);
      g.textesgraph[j] = ls.GetText(1, r);
    }
    // j is final only after the loop, and it tells the chart how many slots were filled; the
    // window is therefore fetched and drawn afterwards.
    g.paramgraph = {4, 0, int16_t(j), 1, 0, 0};
    graphi2* f = graphi2::fenetre();
    f->graph1()->modele().fixerTitre(QStringLiteral("Statistiques sur les buts marqués"));
    f->graph1()->dessiner();
    ui::executerModal(f);
  } else if (i == 1) {
    // remplir hides column 9 when one side is listed, so its state tells which heading fits: the
    // team's name if hidden, the championship's if shown. ColHidden reads the current column,
    // hence setCol first.
    g1_->setCol(9);
    imprimergrille(ls_, {.titre = QStringLiteral("Nature des buts marqués"),
                         .champ = g1_->ColHidden() ? formatnompropre(equipe_) : formatnompropre(g.nomchamp)});
  } else {
    trigrille(ls, 2);
  }
}

// Handles the dragging of panels, the list's cursor and the text fields, then passes the event on
// to the base class, except for a press on a title bar, which is consumed.
bool stabut::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 3; ++i)
      if (o == boug_[size_t(i)]) {
        // The order must match the indexes given to titrestabut: 0 for the goal kinds, 1 for the
        // searches, 2 for the selection.
        QFrame* panneaux[] = {cad_, rechf_, listeq_};
        deplacerfenetre(panneaux[i], boug_[size_t(i)]);
        return true;
      }
    if (o == leq_->viewport()) chargericone(2, leq_, QStringLiteral("h_arrow2.cur"));
  }
  if (qobject_cast<QLineEdit*>(o)) entreeDansBoite(o, e);
  if (e->type() == QEvent::MouseButtonRelease) {
    if (o == leq_->viewport()) chargericone(2, leq_, QStringLiteral("h_arrow.cur"));
  }
  // The background gestures (the total label's reaches its panel) are the base's.
  return FenetreGrille::eventFilter(o, e);
}
