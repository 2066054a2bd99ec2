/*
 * Shows the results of a range of match days as a square table, home teams in rows and away teams
 * in columns. charger sets up the table and the options when the window is built; the table is
 * filled later by vuetot, which writes texts and notes and then calls modicoul for the colours and
 * counters. The colour options live in record 2 of the parameters: each handler writes them there
 * first, and modicoul reads them back. Table positions and sizes are in twips, while Qt widgets
 * use pixels, so the two are converted at 15 to 1.
 */
#include "championshipstats/vutot.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolBar>

#include "championshipstats/communs.h"
#include "championshipstats/vuetotale.h"
#include "core/attente.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fonds.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/lecturesprivees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/grille/peintrecellules.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"

namespace {

const QString libellevutot = QStringLiteral("\"Vue d'ensemble des résultats\" de vutot.");
constexpr uint32_t blancvutot = 0xFFFFFF, noirvutot = 0;
const uint32_t fondsystemevutot = couleurs::systeme(5);  // the system's window background
// The highest place the table may take, and the one it falls back to. It comes to about 56 pixels,
// just below the counters, which end at pixel 52.
constexpr int hautminivutot = 850;                        // twips
constexpr int hautbandeauvutot = 56;                      // toolbar, range and counters, in pixels

// The numbers are the cases of commande and the indexes of bar_. The three entries marked true, 2,
// 8 and 10, are those whose checked state commande reads.
const BoutonBarre boutonsvutot[] = {
    {2, QStyle::SP_FileDialogInfoView, "Affichage du nom des équipes sous le curseur", true},
    {4, QStyle::SP_FileDialogDetailedView, "Configuration de la grille "},
    {6, QStyle::SP_FileIcon, "Imprimer "},
    {8, QStyle::SP_TitleBarMaxButton, "Ajuster les colonnes  ", true},
    {10, QStyle::SP_MediaPause, "Afficher avec les scores à la mi-temps  ", true},
    {12, QStyle::SP_DesktopIcon, "Affiche la configuration des couleurs  "},
    {14, QStyle::SP_MessageBoxQuestion, "Aide  "}};

// 15 twips to the pixel, as at 96 dots per inch: a height of 700 pixels gives 10500.
double twipsvutot(int pixels) { return pixels * 15.0; }

// Record 2 of the parameters, read and given back to record 1 at once.
struct OptionsVutot {
  // Indexed by the result numbers of vuetotale::genre: 0 victory, 1 draw, 2 defeat.
  std::array<uint32_t, 3> couleur{};
  std::array<bool, 3> colore{};
  // 1 limits colours and counters to the matches of the user's team; 0 takes all teams.
  int portee = 0;
};
OptionsVutot lireoptionsvutot() {
  // Without a parameters file open (no championship), the options it is created with.
  if (!fichier(numero::para).estOuvert()) return {{0xC0FFFF, 0xFFFFC0, 0xC0FFC0}, {true, true, true}, 1};
  const ParaRec p = enregistrementparametres(2);
  OptionsVutot o;
  for (int k = 0; k < 3; ++k) {
    // Slots 56 to 58 hold the colours, 59 the scope and 60 to 62 the ticks. cf_Click, op_Click and
    // chkc_Click write the same slots, so a change of layout concerns them all.
    o.couleur[size_t(k)] = uint32_t(p[56 + k].versentier());
    o.colore[size_t(k)] = p[60 + k].versentier() == 1;
  }
  o.portee = p[59].versentier();
  return o;
}

}  // namespace

vutot::vutot() : FenetreGrille<FenetreWidget>(QStringLiteral("vutot")) {
  setWindowTitle(QStringLiteral("Vue d'ensemble des résultats"));
  setWindowFlags(Qt::Window);
  zonetexture(this, 155, 1);
  // Without tracking, mouseMoveEvent would run only with a button held down, and the label with
  // the names would not go away when the pointer leaves the table.
  setMouseTracking(true);
  resize(1000, 700);
  construire();
  // frc_ exists only once construire has run.
  zonetexture(frc_, 183, 2);
  deveniractive();
  souspiege(libellevutot, [this] { charger(); });
  // Set last: until then the range handlers and the centring in resizeEvent do nothing, so the
  // values and the show() in charger do not set them off.
  charge_ = true;
}

void vutot::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsvutot, bar_, [this](int n) { commande(n); });
  barre_->move(4, 0);
  barre_->adjustSize();

  const std::array<const char*, 2> bulles{"N° de la 1 ère Journée ", "N° de la dernière Journée "};
  // Each pass takes 166 pixels: the scroll bar 110, its day label from 116 on and, after the first
  // one only, the "à" from 146 on.
  int x = barre_->width() + 16;
  for (int i = 0; i < 2; ++i) {
    auto* s = new BarreNavigation(Qt::Horizontal, this);
    s->setObjectName(QStringLiteral("lcb%1").arg(i));
    s->setRange(1, 1);
    s->setTracking(false);  // the range is checked when the thumb is let go; lbj follows the drag
    s->setGeometry(x, 8, 110, 18);
    auto* l = new QLabel(QStringLiteral("1"), this);
    l->setObjectName(QStringLiteral("lbj%1").arg(i));
    l->setToolTip(QString::fromUtf8(bulles[size_t(i)]));
    l->setGeometry(x + 116, 8, 26, 18);
    connect(s, &QScrollBar::sliderMoved, l, [l](int v) { l->setNum(v); });
    connect(s, &BarreNavigation::changement, this, [this, i] {
      if (charge_) souspiege(libellevutot, [this, i] { lcb_Change(i); });
    });
    lcb_[size_t(i)] = s;
    lbj_[size_t(i)] = l;
    if (i == 0) {
      auto* a = new QLabel(QStringLiteral("à"), this);
      a->setObjectName(QStringLiteral("Label1"));
      a->setGeometry(x + 146, 8, 14, 18);
    }
    x += 166;
  }
  bt_ = new QPushButton(QStringLiteral("Afficher"), this);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setToolTip(QStringLiteral("Afficher les résultats "));
  bt_->setGeometry(x, 4, 80, 26);
  // The counters stay hidden until the first press. Other paths through vuetot and modicoul only
  // refresh their texts and colours.
  connect(bt_, &QPushButton::clicked, this, [this] {
    souspiege(libellevutot, [this] {
      vuetot();
      for (QLabel* l : lb_) l->show();
      lbcl_->show();
    });
  });
  hlp_ = new QPushButton(QStringLiteral("?"), this);
  hlp_->setObjectName(QStringLiteral("hlp"));
  hlp_->setToolTip(QStringLiteral("Aide "));
  hlp_->setGeometry(x + 88, 4, 28, 26);
  connect(hlp_, &QPushButton::clicked, this, [] { afficheraide(67); });
  quitter_ = new QPushButton(QStringLiteral("X"), this);
  quitter_->setObjectName(QStringLiteral("quit1"));
  quitter_->setToolTip(QStringLiteral("Quitter "));
  quitter_->resize(28, 26);
  connect(quitter_, &QPushButton::clicked, this, [this] { close(); });

  for (int k = 0; k < 3; ++k) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("lb%1").arg(k));
    l->setGeometry(10 + k * 110, 34, 100, 18);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->hide();
    lb_[size_t(k)] = l;
  }
  lbcl_ = new QLabel(this);
  lbcl_->setObjectName(QStringLiteral("lbcl"));
  lbcl_->setGeometry(340, 34, 300, 18);
  lbcl_->hide();
  lbr_ = new QLabel(this);
  lbr_->setObjectName(QStringLiteral("lbr"));
  lbr_->setStyleSheet(QStringLiteral("color: #000080;"));
  lbg_ = new QLabel(this);
  lbg_->setObjectName(QStringLiteral("lbg"));
  lbg_->setStyleSheet(QStringLiteral("background: #FFFFE1; color: #000000; border: 1px solid #808080;"));
  // The label floats near the pointer; if it took mouse events, it would keep them from the table
  // or window beneath it.
  lbg_->setAttribute(Qt::WA_TransparentForMouseEvents);
  lbg_->hide();

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMouseTracking(true);
  g1_->setAutoSize(true);
  activersautsdepage(*g1_);
  connect(g1_, &Grille::MouseMove, this,
          [this](int, int, double x, double y) { souspiege(libellevutot, [=, this] { survol(x, y); }); });
  // A target of -1 is no cell, and the last note then stays in place.
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int c, int r, bool&) {
    if (c != -1 && r != -1) lbr_->setText(note(c, r));
  });
  connect(g1_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    souspiege(libellevutot, [this, c, r] { modifierentete(*g1_, c, r); });
  });
  activerdeplacement(*g1_, [this] { souspiege(libellevutot, [this] { grilledeplacee(); }); });
  // The table is read, never typed into.
  connect(g1_, &Grille::KeyPress, this, [](int& c) {
    // Writing 0 through the reference drops the key; codes 9 and 27 alone pass.
    if (c != 9 && c != 27) c = 0;
  });
  construirepanneau();
}

// The index k means the same result in chkc_, cf_, lb_ and the parameter slots, so the three rows
// have to keep the order victory, draw, defeat.
void vutot::construirepanneau() {
  frc_ = new QFrame(this);
  frc_->setObjectName(QStringLiteral("frc"));
  frc_->setFrameShape(QFrame::Panel);
  frc_->setFrameShadow(QFrame::Raised);
  frc_->setAutoFillBackground(true);
  frc_->setGeometry(300, 80, 260, 210);
  auto* boug = new QLabel(QStringLiteral("  Couleurs des résultats"), frc_);
  boug->setObjectName(QStringLiteral("boug"));
  boug->setGeometry(2, 2, 220, 20);
  boug->setStyleSheet(QStringLiteral("background: #000080; color: #FFFFFF; font-weight: bold;"));
  // eventFilter recognises this label by its object name, so the name set above must stay the same
  // in both places.
  boug->installEventFilter(this);
  boug->setCursor(Qt::SizeAllCursor);
  auto* fermer = new QPushButton(QStringLiteral("X"), frc_);
  fermer->setObjectName(QStringLiteral("quit0"));
  fermer->setGeometry(226, 2, 30, 20);
  connect(fermer, &QPushButton::clicked, frc_, &QWidget::hide);
  const std::array<const char*, 3> genres{"Victoires", "Nuls", "Défaites"};
  for (int k = 0; k < 3; ++k) {
    auto* c = new QCheckBox(QString::fromUtf8(genres[size_t(k)]), frc_);
    c->setObjectName(QStringLiteral("chkc%1").arg(k));
    c->setGeometry(12, 32 + k * 30, 120, 22);
    // clicked is sent for the user's clicks and not for setChecked, so charger and the undoing of
    // a failed write can set the box without writing again.
    connect(c, &QCheckBox::clicked, this, [this, k] { souspiege(libellevutot, [this, k] { chkc_Click(k); }); });
    chkc_[size_t(k)] = c;
    auto* s = new QPushButton(frc_);
    s->setObjectName(QStringLiteral("cf%1").arg(k));
    s->setGeometry(150, 32 + k * 30, 90, 22);
    s->setFlat(true);
    s->setAutoFillBackground(true);
    s->setToolTip(QStringLiteral("Couleur des ") + c->text() + QStringLiteral(", cliquez pour modifier. "));
    chargericone(2, s, QStringLiteral("H_Arrow.cur"));
    connect(s, &QPushButton::clicked, this, [this, k] { souspiege(libellevutot, [this, k] { cf_Click(k); }); });
    cf_[size_t(k)] = s;
  }
  auto* lab = new QLabel(QStringLiteral("S'applique à..."), frc_);
  lab->setObjectName(QStringLiteral("lab"));
  lab->setGeometry(12, 126, 200, 18);
  for (int i = 0; i < 2; ++i) {
    // The second caption is left blank here; charger fills in the team's name.
    auto* o = new QRadioButton(i == 0 ? QStringLiteral("Toutes les équipes") : QString(), frc_);
    o->setObjectName(QStringLiteral("op%1").arg(i));
    o->setGeometry(20, 148 + i * 26, 230, 22);
    connect(o, &QRadioButton::clicked, this, [this] { souspiege(libellevutot, [this] { op_Click(); }); });
    op_[size_t(i)] = o;
  }
  frc_->hide();
}

void vutot::charger() {
  Globales& g = G();
  op_[1]->setText(formatnompropre(g.nomequipe));
  chargericone(2, bt_, QStringLiteral("H_Arrow.cur"));
  chargericone(2, hlp_, QStringLiteral("H_Arrow.cur"));
  configr();
  // Columns count from 1, so entry 0 is unused. A width of 0 means that none has been saved yet.
  largeurscolonnes_ = QVector<double>(std::max<int>(g.nbequipes, 0) + 1, 0);
  // A championship without match days still gets the range 1 to 1, and the current day is clamped
  // into the range below.
  for (QScrollBar* s : lcb_) s->setRange(1, std::max<int>(1, g.nbjournees));
  lcb_[0]->setValue(1);
  lcb_[1]->setValue(std::clamp<int>(g.journee, 1, std::max<int>(1, g.nbjournees)));
  // Set by hand because lcb_Change, which normally updates the labels, is still held back by
  // charge_.
  for (int i = 0; i < 2; ++i) lbj_[size_t(i)]->setNum(lcb_[size_t(i)]->value());
  const OptionsVutot o = lireoptionsvutot();
  op_[o.portee == 1 ? 1 : 0]->setChecked(true);
  for (int k = 0; k < 3; ++k) {
    couleurpastille(k, o.couleur[size_t(k)]);
    chkc_[size_t(k)]->setChecked(o.colore[size_t(k)]);
  }
  appliquertexture(frc_, 183);
  survolnoms_ = 0;
  show();
  curseurnormal();
}

void vutot::couleurpastille(int k, uint32_t couleur) {
  cf_[size_t(k)]->setStyleSheet(
      QStringLiteral("background: %1; border: 1px solid #404040;").arg(couleurs::versQColor(couleur).name()));
}

void vutot::configr() {
  const Globales& g = G();
  const int n = std::max<int>(g.nbequipes, 0);
  // Addressed as column, then row, both from 1; the spare entries leave room for index 0.
  notescellules_ = QVector<QVector<QString>>(n + 3, QVector<QString>(n + 3));
  optionsfeuille(*g1_);
  g1_->setMaxRows(n);
  g1_->setMaxCols(n);
  QStringList noms;
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  // With fewer records than teams the missing names are blank, so the list has exactly n entries.
  for (int i = 0; i < n; ++i) noms << (i < equipes.size() ? equipes[i].nomequipe : QString());
  const QStringList tries = vuetotale::nomstries(noms);
  // Rows and columns share this one order, which puts each team's meeting with itself on the
  // diagonal, painted black below.
  nomscolonnes_ = tries;
  for (int j = 1; j <= n; ++j) {
    g1_->setCol(j);
    g1_->setRow(j);
    g1_->setBackColor(noirvutot);
    g1_->SetText(0, j, tries.value(j - 1));
  }
  // The widths have to be set before entetescolonnes, which breaks the names to fit them.
  for (int c = 1; c <= n; ++c) g1_->setColWidth(c, 700);
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setLock(true);
  g1_->setRowHeight(-1, 300);
  entetescolonnes();
  g1_->setCol(0);
  g1_->setRow(-1);
  g1_->setTypeHAlign(alignement::gauche);
  // The corner picture; without it the corner stays plain.
  g1_->setCol(0);
  g1_->setRow(0);
  g1_->setCellType(typecellule::image);
  g1_->setTypePictStretch(true);
  try {
    g1_->setTypePictPicture(chargerimage(g.dossierimages + QStringLiteral("grille2.bmp")));
  } catch (const ErreurExecution&) {
  }
  if (n > 20) g1_->setScrollBars(3);
}

namespace {

// As many whole words from `de` on as `largeur` holds; a first word too long is
// cut with "…", and on the last line "…" tells that words are left. `de` moves
// past the words taken.
QString ligneentete(const QStringList& mots, qsizetype& de, const QFontMetrics& m, int largeur, bool derniere) {
  if (de >= mots.size()) return {};
  const QString points = QStringLiteral("…");
  // Starts with all the words left and drops one at a time, so the first text that fits holds the
  // most words.
  for (qsizetype k = mots.size() - de; k >= 1; --k) {
    QString l = mots.mid(de, k).join(QLatin1Char(' '));
    if (derniere && de + k < mots.size()) l += points;
    if (m.horizontalAdvance(l) <= largeur) {
      de += k;
      return l;
    }
  }
  // Not even one word whole: the last line shows as much as it can of what is left.
  const QString reste = derniere ? mots.mid(de).join(QLatin1Char(' ')) : mots[de];
  // A first line uses up the word it had to cut, so the second goes on with the next word and not
  // with the rest of that one. A last line uses up everything.
  de = derniere ? mots.size() : de + 1;
  return m.elidedText(reste, Qt::ElideRight, largeur);
}

// A head of at most two lines that breaks between words only. Where two names
// give the same head, the second line shows the first word by which they differ.
QStringList entetesvutot(const QStringList& noms, const QVector<int>& largeurs, const QFont& police) {
  const QFontMetrics m(police);
  QVector<QStringList> mots;
  QStringList tetes, premieres;
  for (qsizetype j = 0; j < noms.size(); ++j) {
    mots << noms[j].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    qsizetype de = 0;
    const QString l1 = ligneentete(mots[j], de, m, largeurs[j], false);
    const QString l2 = ligneentete(mots[j], de, m, largeurs[j], true);
    premieres << l1;
    tetes << (l2.isEmpty() ? l1 : l1 + QLatin1Char('\n') + l2);
  }
  // Changes go to a copy so that the search for equal heads keeps seeing the first versions.
  // Altered in place, the first of two twins would no longer match the second, which would then
  // keep the ambiguous head.
  QStringList distinctes = tetes;
  for (qsizetype j = 0; j < tetes.size(); ++j) {
    qsizetype difference = 0;
    for (qsizetype i = 0; i < tetes.size(); ++i) {
      if (i == j || tetes[i] != tetes[j]) continue;
      // Counts the leading words the two names share; over several twins the largest count is
      // kept.
      qsizetype k = 0;
      while (k < mots[j].size() && k < mots[i].size() && mots[j][k] == mots[i][k]) ++k;
      difference = std::max(difference, k);
    }
    // 0 means no twin, or one that already differs in its first word. A count equal to the number
    // of words means the name is wholly contained at the start of its twin, so it has no differing
    // word to show.
    if (difference == 0 || difference >= mots[j].size()) continue;
    // "Union Sportive Alpha" and "Union Sportive Beta" may both give "Union" over "Sportive…".
    // They share two words, so the second lines become "Alpha" and "Beta".
    const QString l2 = ligneentete(mots[j], difference, m, largeurs[j], true);
    distinctes[j] = premieres[j] + QLatin1Char('\n') + l2;
  }
  return distinctes;
}

}  // namespace

// Callers that compare teams need this instead of the head's text, which may be cut. A column
// outside the list gives an empty name.
QString vutot::nomcolonne(int col) const { return nomscolonnes_.value(col - 1); }

// The heads are as wide as the columns; the names stay whole in nomscolonnes_.
void vutot::entetescolonnes() {
  const int n = g1_->MaxCols();
  // Selects a head cell, so that the font read below is the one the heads are drawn with.
  g1_->setCol(1);
  g1_->setRow(0);
  QFont police(g1_->FontName());
  police.setPointSizeF(g1_->FontSize() > 0 ? g1_->FontSize() : 9);
  police.setBold(g1_->FontBold());
  QStringList noms;
  QVector<int> largeurs;
  for (int j = 1; j <= n; ++j) {
    noms << nomcolonne(j);
    // Twips to pixels, less the cell's margin on both sides and one pixel more, and never below 1.
    largeurs << std::max(1, int(g1_->ColWidth(j) / 15) - 2 * PeintreCellules::marge - 1);
  }
  const QStringList tetes = entetesvutot(noms, largeurs, police);
  int hauteur = 0;
  for (int j = 1; j <= n; ++j) {
    const QString& t = tetes[j - 1];
    g1_->SetText(j, 0, t);
    hauteur = std::max(hauteur, QFontMetrics(police).height() * int(t.count(QLatin1Char('\n')) + 1) + 4);
  }
  // The tallest head sets the row. Two lines of 18 pixels plus 4 make 40 pixels, or 600 twips; 300
  // is the least.
  g1_->setRowHeight(0, std::max(300, 15 * hauteur));
}

// The range starts at column 1 and row 1, which leaves the names in column 0 for vuetot to read.
// The white goes over the diagonal too, hence the loop that blackens it again.
void vutot::blanc() {
  const int n = g1_->MaxRows();
  g1_->setCol(-1);
  g1_->setRow(-1);
  g1_->setBackColor(blancvutot);
  g1_->ClearRange(1, 1, g1_->MaxCols(), n, true);
  for (int j = 1; j <= n; ++j) {
    g1_->setCol(j);
    g1_->setRow(j);
    g1_->setBackColor(noirvutot);
  }
}

// Gives an empty text for any cell outside the stored notes, including negative indexes.
QString vutot::note(int col, int row) const {
  if (col < 0 || row < 0 || col >= notescellules_.size() || row >= notescellules_[col].size()) return {};
  return notescellules_[col][row];
}

void vutot::vuetot() {
  const Globales& g = G();
  const int premier = lcb_[0]->value(), dernier = lcb_[1]->value();
  const int n = g1_->MaxRows();
  curseurattente();
  g1_->setReDraw(false);
  blanc();
  if (modemitemps_ == 0) notescellules_ = QVector<QVector<QString>>(n + 3, QVector<QString>(n + 3));
  // Comparable names are worked out once per team rather than once per match. Entry 0 stays blank,
  // and the searches below start at 1 to pass over it.
  QVector<QString> lignes(n + 1), colonnes(n + 1);
  for (int j = 1; j <= n; ++j) {
    lignes[j] = statscommuns::nomcompare(g1_->GetText(0, j));
    colonnes[j] = statscommuns::nomcompare(nomcolonne(j));
  }
  // Day by day, so that a pairing met twice shows its latest match.
  for (int d = premier; d <= dernier; ++d) {
    for (const JournRec& m : lecturesprivees::journee(d)) {
      const QString dom = statscommuns::nomcompare(m.equipedom), ext = statscommuns::nomcompare(m.equipeext);
      // A blank side is skipped here, as it could otherwise be found at a blank team name.
      if (dom.isEmpty() || ext.isEmpty()) continue;
      const int i = int(lignes.indexOf(dom, 1)), k = int(colonnes.indexOf(ext, 1));
      // A match with a team that is not in the table is passed over.
      if (i < 1 || k < 1) continue;
      const bool mitemps = modemitemps_ == 1;
      const QString texte =
          vuetotale::textecellule(m, mitemps, mitemps ? statscommuns::butsmitemps(dom, d, g.dureemitemps) : QVariant(),
                                  mitemps ? statscommuns::butsmitemps(ext, d, g.dureemitemps) : QVariant());
      // Column first, then row: the third team at home to the fifth goes to column 5, row 3, and
      // its note to the same pair of indexes.
      g1_->SetText(k, i, texte);
      notescellules_[k][i] = vuetotale::notecellule(d, m);
    }
  }
  g1_->setReDraw(true);
  // Runs after the texts are in place, since colours and counters are derived from the cell texts
  // and not from the records.
  modicoul();
  curseurnormal();
}

// i runs over columns and j over rows. For all teams each scored cell counts once, from the home
// side; for the user's team alone, a cell in its column is read the other way round, so "1-3"
// there is a victory.
void vutot::modicoul() {
  const Globales& g = G();
  const OptionsVutot o = lireoptionsvutot();
  const int n = g1_->MaxRows();
  const QString t = statscommuns::nomcompare(g.nomequipe);
  std::array<int, 3> compteurs{};
  g1_->setReDraw(false);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const QString c = statscommuns::nomcompare(nomcolonne(i));
      const QString r = statscommuns::nomcompare(g1_->GetText(0, j));
      if (o.portee == 1 && t != c && t != r) continue;
      const int k = vuetotale::genre(g1_->GetText(i, j), o.portee == 1 && t == c);
      // Empty cells, the diagonal among them, and unplayed matches have no result: they keep their
      // background and are not counted.
      if (k < 0) continue;
      // Unticking a result takes away its colour only; its matches are still counted.
      const uint32_t fond = o.colore[size_t(k)] ? o.couleur[size_t(k)] : fondsystemevutot;
      g1_->setCol(i);
      g1_->setRow(j);
      g1_->setBackColor(fond);
      lb_[size_t(k)]->setStyleSheet(QStringLiteral("background: %1;").arg(couleurs::versQColor(fond).name()));
      ++compteurs[size_t(k)];
    }
  lbcl_->setText(o.portee == 0 ? QStringLiteral("(Totalité)") : formatnompropre(g.nomequipe));
  for (int k = 0; k < 3; ++k) lb_[size_t(k)]->setText(vuetotale::textecompteur(k, compteurs[size_t(k)]));
  g1_->setReDraw(true);
}

// Only checks the range and updates the day label. The table keeps its results until vuetot runs
// again, from the button or the half-time switch.
void vutot::lcb_Change(int index) {
  // An editor left open on the table ends first, as at every bar's change; one refused keeps the range.
  if (!editionsfinies()) {
    lcb_[size_t(index)]->remettre();
    lbj_[size_t(index)]->setNum(lcb_[size_t(index)]->value());
    return;
  }
  // Equal values pass and give a single day.
  if (lcb_[1]->value() < lcb_[0]->value()) {
    erreurjournees(lcb_[0]);
    return;
  }
  lbj_[size_t(index)]->setNum(lcb_[size_t(index)]->value());
}

// The order matters: modicoul reads the colour from the parameters, so it must be written before
// the table is painted. If the write fails, the swatch and the table stay as they were.
void vutot::cf_Click(int k) {
  const uint32_t avant = uint32_t(enregistrementparametres(2)[56 + k].versentier());
  const auto choisie = ui::choisirCouleur(couleurs::versQColor(avant));
  // Cancelling, or the colour it had, writes nothing.
  if (!choisie || couleurs::depuisQColor(*choisie) == avant) return;
  const uint32_t valeur = couleurs::depuisQColor(*choisie);
  if (!modifierparametres(2, [&](ParaRec& p) { p[56 + k] = Valeur::entierlong(int32_t(valeur)); })) return;
  couleurpastille(k, valeur);
  modicoul();
}

void vutot::chkc_Click(int k) {
  const bool coche = chkc_[size_t(k)]->isChecked();
  // A write that fails puts the tick back, so the box keeps showing what is stored.
  if (!modifierparametres(2, [&](ParaRec& p) { p[60 + k] = Valeur::entier(coche ? 1 : 0); })) {
    chkc_[size_t(k)]->setChecked(!coche);
    return;
  }
  modicoul();
}

void vutot::op_Click() {
  const bool equipe = op_[1]->isChecked();
  // Read before the write, to know which button to restore if it fails.
  const bool avant = enregistrementparametres(2)[59].versentier() == 1;
  if (!modifierparametres(2, [&](ParaRec& p) { p[59] = Valeur::entier(equipe ? 1 : 0); })) {
    op_[avant ? 1 : 0]->setChecked(true);
    return;
  }
  // modicoul skips the other teams' matches in this scope, so their old colours have to be wiped
  // first. Going back to all teams needs no wipe, as each scored cell is painted again.
  if (equipe) {
    // The results stay; only the colours go.
    g1_->setCol(-1);
    g1_->setRow(-1);
    g1_->setBackColor(blancvutot);
    for (int j = 1; j <= g1_->MaxRows(); ++j) {
      g1_->setCol(j);
      g1_->setRow(j);
      g1_->setBackColor(noirvutot);
    }
  }
  modicoul();
}

void vutot::survol(double x, double y) {
  int col = 0, row = 0;
  g1_->GetCellFromScreenCoord(col, row, x, y);
  if (survolnoms_ == 0 || col < 1 || row < 1) {
    lbg_->hide();
    return;
  }
  lbg_->setText(QStringLiteral("  ") + g1_->GetText(0, row) + QStringLiteral(" - ") + nomcolonne(col));
  lbg_->adjustSize();
  lbg_->resize(lbg_->width() + 10, lbg_->height());
  // The active cell follows the pointer while the names are shown.
  g1_->SetActiveCell(col, row);
  lbr_->setText(note(col, row));
  // Puts the label left of the pointer by its own width and half a column. With the table at 0, x
  // at 6000, a label of 120 pixels and a column of 700 twips this gives 400 - 120 - 23 = 257; a
  // negative result becomes 0.
  const int gauche = int((g1_->Left() + x) / 15.0) - lbg_->width() - int(g1_->ColWidth(col) / 30.0);
  lbg_->move(std::max(0, gauche), int((g1_->Top() + y + 150) / 15.0));
  lbg_->show();
  lbg_->raise();
}

void vutot::activation() {
  souspiege(libellevutot, [this] { placertable(); });
}

void vutot::placertable() {
  Globales& g = G();
  g1_->setTopRow(1);
  double haut = g.enrpara[2].versreel();
  // The stored place is used only if the table then lies below the toolbar and ends inside the
  // window.
  if (haut < hautminivutot || haut + g1_->Height() > twipsvutot(height())) {
    // Shown at 850; the stored value changes only when the user moves the table.
    haut = hautminivutot;
    g.enrpara.memoireseule()[2] = Valeur::simple(float(hautminivutot));
  }
  g1_->setTop(haut);
  // The names column gets its longest text plus 200 twips. This comes before the centring, which
  // depends on the table's whole width.
  g1_->setColWidth(0, g1_->MaxTextColWidth(0) + 200);
  centrergrille();
}

void vutot::centrergrille() {
  g1_->setLeft(0);
  // The 24 pixels kept free at the bottom hold the note line, placed 22 pixels above the edge.
  ajusterlignes(*g1_, int(twipsvutot(height() - 24)), 300, 0);
  ajustercolonnes(*g1_, int(twipsvutot(width())), 300);
  // Uses the width left after the columns are fitted: a table of 9000 twips in a window of 15000
  // starts at 3000.
  g1_->setLeft((twipsvutot(width()) - g1_->Width()) / 2);
  lbr_->setGeometry(10, height() - 22, width() - 20, 18);
}

// true saves the widths and gives each column an equal share of the window; false puts the saved
// ones back. Two calls with true in a row would save the fitted widths over the user's, so the
// calls have to alternate.
void vutot::ajustercolonnesfenetre(bool ajuster) {
  const int n = g1_->MaxCols();
  if (largeurscolonnes_.size() < n + 1) largeurscolonnes_.resize(n + 1);
  if (ajuster) {
    g1_->setLeft(10);
    // For a window of 15000 twips, names of 2300 and 20 teams, each column gets (15000 - 2300 -
    // 700) / 20 = 600.
    const double w = n > 0 ? std::floor((twipsvutot(width()) - g1_->ColWidth(0) - 700) / n) : 0;
    for (int c = 1; c <= n; ++c) {
      largeurscolonnes_[c] = g1_->ColWidth(c);
      g1_->setColWidth(c, w);
    }
  } else {
    for (int c = 1; c <= n; ++c)
      if (largeurscolonnes_[c] > 0) g1_->setColWidth(c, largeurscolonnes_[c]);
  }
  // The heads were broken for the old widths and have to be set again.
  entetescolonnes();
  centrergrille();
}

void vutot::grilledeplacee() {
  // The same bounds as in placertable, applied before saving, so that the place stored is one it
  // will accept.
  if (g1_->Top() < hautminivutot || g1_->Top() + g1_->Height() > twipsvutot(height())) g1_->setTop(hautminivutot);
  try {
    modifierenrpara([this](ParaRec& r1) { r1[2] = Valeur::simple(float(g1_->Top())); });
  } catch (...) {
    // Not stored (the trap says why): the table goes back to the stored place.
    g1_->setTop(G().enrpara[2].versreel());
    throw;
  }
}

void vutot::commande(int bouton) {
  souspiege(libellevutot, [this, bouton] {
    switch (bouton) {
      case 2:
        survolnoms_ = bar_[2]->isChecked() ? 1 : 0;
        // Puts the table beneath its sibling widgets.
        g1_->lower();
        break;
      case 4:
        g1_->setFocus();
        configurergrille(g1_, true);
        break;
      case 6: imprimer(); break;
      case 8: {
        const bool bas = bar_[8]->isChecked();
        // Fitted columns and the names under the pointer go on and off together; the button and
        // survolnoms_ are both set here to stay in step.
        bar_[2]->setChecked(bas);
        survolnoms_ = bas ? 1 : 0;
        ajustercolonnesfenetre(bas);
        break;
      }
      case 10:
        modemitemps_ = bar_[10]->isChecked() ? 1 : 0;
        // Half-time and final scores share the same cells, so the table is filled anew for the
        // days now chosen.
        vuetot();
        break;
      case 12:
        frc_->setVisible(!frc_->isVisible());
        frc_->raise();
        break;
      case 14: afficheraide(65); break;
      default: break;
    }
  });
}

void vutot::imprimer() {
  Globales& g = G();
  const TextesImpression t{.titre = formatnompropre(g.nomchamp), .champ = QStringLiteral("Vue globale des résultats")};
  imprimergrille(g1_, t, [](QWidget* imprit) {
    // Looks the button up by its object name in the print window; if there is none, the window
    // opens unchanged.
    if (auto* o = imprit->findChild<QRadioButton*>(QStringLiteral("ori1"))) o->setChecked(true);
  });
}

bool vutot::eventFilter(QObject* objet, QEvent* e) {
  // The colour panel is dragged by its title.
  if (objet->objectName() == QLatin1String("boug") && e->type() == QEvent::MouseButtonPress) {
    souspiege(libellevutot, [this, objet] { deplacerfenetre(frc_, qobject_cast<QWidget*>(objet)); });
    // The press is used up here and does not reach the label.
    return true;
  }
  return FenetreGrille::eventFilter(objet, e);
}

void vutot::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    // The same fit as in centrergrille, but with 1 as its last argument.
    souspiege(libellevutot, [this] { ajusterlignes(*g1_, int(twipsvutot(height() - 24)), 300, 1); });
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    // Escape closes the colour panel and goes no further, so the base class does not see it.
    frc_->hide();
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

void vutot::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  appliquertexture(this, 155);
  // Keeps the button at the right edge. Qt holds back the resize event of a hidden window until it
  // is shown, by which time construire has created the button.
  quitter_->move(width() - quitter_->width() - 6, 4);
  if (charge_) souspiege(libellevutot, [this] { centrergrille(); });
}

void vutot::mouseMoveEvent(QMouseEvent* e) {
  // Reached when the pointer is over the bare window, so the names do not linger once it has left
  // the table.
  lbg_->hide();
  FenetreGrille::mouseMoveEvent(e);
}
