/*
 * Runs the long absences window: an editable grid backed by one file per team, a toolbar, a total
 * line and a small search panel. The constructor builds the controls, registers the grid and then
 * loads the team's file; later edits pass through cellulemodifiee, which fills the derived columns
 * and refreshes the totals. Toolbar buttons go through commande. Saving, searching and closing
 * share three pieces of state: the modified mark, grilletriee_ (-1 once rows were filtered or
 * removed) and echec_ (the last save could not be done), which decide whether to ask, write or
 * keep the window open.
 */
#include "matchsheets/absent.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/entreetexture.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "matchsheets/absenceslongues.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"

namespace al = absenceslongues;

namespace {

const QString libelleabsent = QStringLiteral("\"absent\" de ABSENT.");
// Pixels kept for the toolbar: the hint label starts at 32 and the grid at 52.
constexpr int hautbandeauabsent = 34;

// The first number of each entry is a case of the switch in commande; the two must change
// together.
const BoutonBarre boutonsabsent[] = {{1, QStyle::SP_DialogSaveButton, "Enregistrer"},
                                     {2, QStyle::SP_DialogCancelButton, "Annuler"},
                                     {3, QStyle::SP_DialogResetButton, "Afficher le tableau par défaut"},
                                     {5, QStyle::SP_FileIcon, "Imprimer"},
                                     {7, QStyle::SP_FileDialogContentsView, "Filtre"},
                                     {9, QStyle::SP_FileDialogInfoView, "Recherches"},
                                     {11, QStyle::SP_DirHomeIcon, "Fichier des joueurs"},
                                     {13, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                     {15, QStyle::SP_ToolBarHorizontalExtensionButton, "Centrer le tableau"},
                                     {17, QStyle::SP_MessageBoxQuestion, "Aide"}};

// Red under the mouse, grey otherwise; on a light ground whatever the panel's background.
QString stylelbo(bool survole) {
  return survole ? QStringLiteral("color: rgb(255, 0, 0); background: rgba(255, 255, 255, 200);")
                 : QStringLiteral("color: rgb(128, 128, 128); background: rgba(255, 255, 255, 200);");
}

}  // namespace

absent::absent() : FenetreGrille<FenetreDialogue>(QStringLiteral("absent")) {
  setWindowTitle(QStringLiteral("Gestion des absences"));
  setModal(false);
  setMouseTracking(true);
  resize(1180, 620);
  // Comes before the calls below, which use imr_ and g1_.
  construire();
  zonetexture(this, 0, 1);
  zonetexture(imr_, 1);
  // The team's grid file holds the rows and the layout: the window saves it itself.
  Disposition d{g1_, [this] { return fichierabs_; }};
  // The lambda reads fichierabs_ each time it is called, because charger sets the name later than
  // this registration.
  d.parlafenetre = true;
  grille(d);
  souspiege(libelleabsent, [this] { charger(); });
}

void absent::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsabsent, bar_, [this](int n) { souspiege(libelleabsent, [=, this] { commande(n); }); });
  barre_->move(4, 0);
  // Sizes the bar now, since the position of cmd_ is computed from its width.
  barre_->adjustSize();
  cmd_ = new BoutonImage(QStringLiteral("Absences ponctuelles"), this);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setToolTip(QStringLiteral("Cliquez pour afficher le module des absences ponctuelles "));
  cmd_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  cmd_->setContentsMargins(0, 4, 0, 0);
  cmd_->setFrameShape(QFrame::Panel);
  cmd_->setFrameShadow(QFrame::Raised);
  cmd_->setGeometry(barre_->width() + 24, 3, 150, 24);
  connect(cmd_, &BoutonImage::relache, this, [this] {
    souspiege(libelleabsent, [] {
      if (ouvrirabsents(0)) fenetres::afficher(QStringLiteral("abst"));
    });
  });
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setStyleSheet(QStringLiteral("color: #000080;"));
  leg_->setGeometry(8, hautbandeauabsent - 2, 500, 16);
  // No geometry here: total() sizes this label to its text and resizeEvent places it at the
  // bottom.
  t1_ = new QLabel(this);
  t1_->setObjectName(QStringLiteral("t1"));
  t1_->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));
  construiregrille();
  construirepanneau();
}

void absent::construiregrille() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  // Grid positions count 15 units to the pixel: (34 + 18) * 15 = 780, that is 52 pixels.
  g1_->setTop((hautbandeauabsent + 18) * 15.0);
  g1_->setAutoSize(true);
  g1_->setScrollBars(2);
  g1_->setMouseTracking(true);
  // Done before the signals are connected, so that writing the default headers cannot reach
  // cellulemodifiee.
  grilleinitiale();
  activersautsdepage(*g1_);
  connect(g1_, &Grille::Change, this, [this](int c, int r) {
    souspiege(libelleabsent, [=, this] { cellulemodifiee(c, r); });
  });
  connect(g1_, &Grille::Advance, this, [this](bool) {
    souspiege(libelleabsent, [this] {
      // The grid keeps its cell once the move past the end is told: the new row is entered after.
      if (apresdernierecellule())
        QMetaObject::invokeMethod(this, [this] { g1_->SetActiveCell(1, g1_->MaxRows()); }, Qt::QueuedConnection);
    });
  });
  connect(g1_, &Grille::DragOver, this, [this](double x, double y, const QMimeData* m, bool& accepter) {
    // The drop handler tests the same label. Any other drag leaves accepter as it came in.
    if (glisser::lire(m).etiquette != QLatin1String("ljo")) return;
    curseurglisser(0, g1_);
    cellulesouris(*g1_, x, y, 1);
    accepter = true;
  });
  connect(g1_, &Grille::DragDrop, this, [this](double, double, const QMimeData* m) {
    const glisser::Contenu c = glisser::lire(m);
    if (c.etiquette != QLatin1String("ljo")) return;
    souspiege(libelleabsent, [&, this] { deposer(c.texte); });
  });
  // Widths and heights are part of the saved file, so changing one counts as a modification.
  connect(g1_, &Grille::ColWidthChange, this, [this](int, int) { marquergrille(true); });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) { marquergrille(true); });
  connect(g1_, &Grille::RightClick, this, [this](int, int c, int r, int, int) {
    souspiege(libelleabsent, [=, this] { modifierentete(*g1_, c, r); });
  });
  activerdeplacement(*g1_);
  // Escape and F2 are also handled in keyPressEvent, for when the key reaches the window instead
  // of the grid.
  connect(g1_, &Grille::KeyDown, this, [this](int& touche, int) {
    if (touche == Qt::Key_Escape) {
      touche = 0;
      souspiege(libelleabsent, [this] { echap(); });
    } else if (touche == Qt::Key_F2) {
      touche = 0;
      ajusterlignes(*g1_, height() * 15, 300, 1);
    }
  });
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(libelleabsent, [=, this] {
      const Valeur& v = G().enrpara[4];
      // An empty setting counts as yes: hints are dropped only when it is filled in and false.
      if (!v.estvide() && !v.versbooleen()) return;
      int c = 0, r = 0;
      g1_->GetCellFromScreenCoord(c, r, x, y);
      // bulle gives an empty text outside columns 1 to 10. The division by 15 turns grid units
      // back into pixels.
      infobulle(leg_, al::bulle(c), x / 15.0, g1_);
    });
  });
}

void absent::grilleinitiale() {
  Grille& g = *g1_;
  g.setMaxCols(al::nbcolonnes);
  g.setMaxRows(al::nblignes);
  for (int c = 1; c <= al::nbcolonnes; ++c) g.SetText(c, 0, QString::fromUtf8(al::entetes[size_t(c - 1)]));
  const std::array<int, al::nbcolonnes> largeurs{2200, 900, 2600, 500, 1200, 500, 1200, 500, 500, 1300};
  for (int c = 1; c <= al::nbcolonnes; ++c) g.setColWidth(c, largeurs[size_t(c - 1)]);
  // Row -1 stays selected for the settings that follow, so they address whole columns, not single
  // cells.
  g.setRow(-1);
  g.setCol(3);
  // Column 3 may wrap over several lines; cellulemodifiee then fits the row height to it.
  g.setTypeEditMultiLine(true);
  g.setTypeMaxEditLen(150);
  for (int c : {4, 6, 8, 9}) {
    g.setCol(c);
    g.setCellType(typecellule::entier);
    g.setTypeHAlign(alignement::centre);
  }
  for (int c : {5, 7}) {
    g.setCol(c);
    g.setCellType(typecellule::date);
    // Four-digit years are needed by absenceslongues::finie, which reads the year as four
    // characters from position 6.
    g.setTypeDateCentury(true);
    g.setTypeHAlign(alignement::centre);
  }
  g.setCol(10);
  g.setTypeHAlign(alignement::centre);
}

void absent::construirepanneau() {
  imr_ = new QFrame(this);
  imr_->setObjectName(QStringLiteral("imr"));
  imr_->setFrameShape(QFrame::Box);
  imr_->setAutoFillBackground(true);
  imr_->setGeometry(360, 120, 300, 150);
  // The panel's parts report to eventFilter: the title bar drags the panel, the two choices light
  // up under the mouse.
  imr_->installEventFilter(this);
  lbr_ = new QLabel(QStringLiteral(" Absences en cours"), imr_);
  lbr_->setObjectName(QStringLiteral("lbr"));
  lbr_->setGeometry(0, 0, 276, 22);
  lbr_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  lbr_->installEventFilter(this);
  bt_ = new BoutonImage(QStringLiteral("X"), imr_);
  bt_->setObjectName(QStringLiteral("bt"));
  bt_->setToolTip(QStringLiteral("Quitter "));
  bt_->setAlignment(Qt::AlignCenter);
  bt_->setGeometry(278, 0, 22, 22);
  bt_->setStyleSheet(QStringLiteral("font-weight: bold; color: red;"));
  // Closes the panel without searching, so the rows stay as they are.
  connect(bt_, &BoutonImage::clic, imr_, &QWidget::hide);
  label1_ = new QLabel(QStringLiteral("Recherches par..."), imr_);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(12, 30, 270, 20);
  const std::array<QString, 2> textes{QStringLiteral(" Date de Fin"), QStringLiteral(" Journée de reprise  (JR)")};
  for (int i = 0; i < 2; ++i) {
    auto* l = new BoutonImage(textes[size_t(i)], imr_);
    l->setObjectName(QStringLiteral("lbo%1").arg(i));
    l->setGeometry(24, 60 + 36 * i, 250, 24);
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter would
    // miss part of the hovering.
    l->setMouseTracking(true);
    l->setStyleSheet(stylelbo(false));
    l->installEventFilter(this);
    // i is the criterion given to rechercher: 0 the end date, 1 the return day.
    connect(l, &BoutonImage::relache, this, [this, i] { souspiege(libelleabsent, [=, this] { rechercher(i); }); });
    lbo_[size_t(i)] = l;
  }
  imr_->hide();
}

void absent::charger() {
  Globales& g = G();
  deveniractive();
  appliquertexture(imr_, 1);
  for (QWidget* w : {static_cast<QWidget*>(lbo_[0]), static_cast<QWidget*>(lbo_[1]), static_cast<QWidget*>(cmd_)})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
  chargericone(2, lbr_, QStringLiteral("main.ico"));
  setWindowTitle(QStringLiteral("Fichier des absences de ") + formatnompropre(g.nomequipe));
  // Must be set before the loading below, as the grid's registered file name is read from it.
  fichierabs_ = al::fichierabs(g.numequipe);
  // A file that is not a grid of ours is put aside by the loader, and the default grid stays.
  abslu_ = modifieailleurs::lire(chemingrille(fichierabs_));
  chargergrilles();
  positiongrille(*g1_, *this, 1);
  total();
  // Comes last because total() writes column 10, and filling the window must not count as a change
  // by the user.
  marquergrille(false);
}

void absent::total() {
  QVector<al::LigneDuree> lignes;
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    // RowHidden() takes no row and answers for the current one, unlike GetText, which is given its
    // cell.
    g1_->setRow(r);
    lignes.push_back({g1_->GetText(5, r), g1_->GetText(7, r), g1_->GetText(8, r), g1_->RowHidden()});
  }
  const al::Total t = al::total(lignes);
  // Entries count from 0 and grid rows from 1, hence i + 1.
  for (qsizetype i = 0; i < lignes.size(); ++i)
    if (!lignes[i].cachee) g1_->SetText(10, int(i + 1), t.durees[i]);
  t1_->setText(t.texte);
  t1_->adjustSize();
}

// Completes a row after an edit. A day typed in column 4 or 6 puts its date in the next column,
// and once both days are there the number of absences and the return day follow. The totals come
// last, since they read columns 5, 7 and 8 just written.
void absent::cellulemodifiee(int c, int r) {
  Globales& g = G();
  g1_->setCol(c);
  g1_->setRow(r);
  marquergrille(true);
  if (c == 3) g1_->setRowHeight(r, g1_->MaxTextRowHeight(r) + 500);
  if (c == 1) g1_->SetText(1, r, formatnompropre(g1_->GetText(1, r)));
  if (c == 4 || c == 6) {
    const int16_t jour = al::journeetapee(g1_->GetText(c, r), g.nbjournees);
    g1_->SetText(c + 1, r, al::datejournee(jour));
    QString debut, fin;
    // With one of the two days still blank, columns 8 and 9 keep what they hold.
    if (g1_->GetText(4, r, debut) && g1_->GetText(6, r, fin) && !debut.isEmpty() && !fin.isEmpty()) {
      const long n4 = std::lrint(valeurentete(debut)), n6 = std::lrint(valeurentete(fin));
      // The day of the event is not counted: event on day 5 and last absence on day 9 give 4
      // absences and a return on day 10.
      g1_->SetText(8, r, QString::number(n6 - n4));
      g1_->SetText(9, r, QString::number(n6 + 1));
    }
    // Moves on to the date just filled in, column 5 or 7.
    g1_->SetActiveCell(c + 1, r);
  }
  total();
}

// Adds a row when the last one has something in columns 1 to 8, and tells whether it did. A blank
// last row is left as it is, so repeated calls do not pile up empty rows; a grid without rows
// stays without. With 15 rows and row 15 filled, row 16 is added and its first cell made active.
bool absent::apresdernierecellule() {
  const int n = g1_->MaxRows();
  bool remplie = false;
  for (int c = 1; c <= 8 && !remplie && n > 0; ++c) remplie = !g1_->GetText(c, n).isEmpty();
  if (!remplie) return false;
  g1_->setMaxRows(n + 1);
  g1_->SetActiveCell(1, n + 1);
  return true;
}

// The name goes into the active cell, whatever its column. On the last row the grid grows by one
// and scrolls by one, leaving room for the next drop.
void absent::deposer(const QString& nom) {
  const int r = g1_->ActiveRow();
  g1_->SetText(g1_->ActiveCol(), r, nomaffiche(nom));
  if (r == g1_->MaxRows()) {
    apresdernierecellule();
    g1_->setTopRow(g1_->TopRow() + 1);
  }
  marquergrille(true);
}

void absent::commande(int bouton) {
  Globales& g = G();
  // A text refused by the cell editor stops any command, including a reload that would discard it.
  if (!g1_->validerEdition()) return;
  switch (bouton) {
    case 1:
      // False with grilletriee_ still at -1 means the user declined to save a filtered grid. A
      // failed write has already reset it to 0 and goes on to total().
      if (!enregistrer() && grilletriee_ == -1) return;
      break;
    case 2:
      // Read again along with the content, so that the next save compares with the file as just
      // reloaded and not as first opened.
      abslu_ = modifieailleurs::lire(chemingrille(fichierabs_));
      chargergrille(*g1_, fichierabs_);
      grilletriee_ = 0;
      marquergrille(false);
      positiongrille(*g1_, *this, 1);
      break;
    case 3:
      if (confirmsuppression()) {
        // grilledefaut is handed the window itself; the return keeps total() from touching the
        // grid afterwards.
        grilledefaut(*this, fichierabs_);
        return;
      }
      break;
    case 5:
      imprimergrille(g1_, {.titre = QStringLiteral("Fichier des absences de ") + formatnompropre(g.nomequipe),
                           .soustitre = t1_->text()});
      break;
    case 7: {
      // The active cell's text is the filter: choose a cell, then press the button.
      QString texte = g1_->GetText(g1_->ActiveCol(), g1_->ActiveRow());
      filtrerlignes(*g1_, texte, 1);
      // The grid now shows part of the rows, so enregistrer will ask before replacing the file.
      grilletriee_ = -1;
      break;
    }
    case 9:
      imr_->show();
      imr_->raise();
      break;
    case 11: afficherselecteur(g1_); break;
    case 13:
      g1_->setFocus();
      configurergrille(g1_, true);
      break;
    // In grid units: a window of 1180 pixels is 17700, and a grid 11400 wide gets its left edge at
    // 3150.
    case 15: g1_->setLeft((width() * 15.0 - g1_->Width()) / 2); break;
    case 17: afficheraide(55); break;
    default: return;
  }
  // Hidden rows are left out, so after a filter the line sums up the rows on view.
  total();
}

// Returns true once the file is written. On false, echec_ tells the two cases apart: true when the
// save could not be done, false when the user answered No. fermetureacceptee relies on this
// difference.
bool absent::enregistrer() {
  // A refused text stays in its editor: nothing is saved, and a closing waits for it.
  echec_ = !g1_->validerEdition();
  if (echec_) return false;
  if (grilletriee_ == -1) {
    jouerson(0);
    const QString q = QStringLiteral("Attention !!  Cette grille a été triée ou filtrée.") + CRLF +
                      QStringLiteral("Voulez vous l'enregistrer telle quelle ?") + CRLF + CRLF +
                      QStringLiteral("Si vous cliquez sur Oui, la grille précédente sera remplacée par cette grille "
                                     "avec les données actuellement affichées.");
    // No is the default button, so a hasty Enter does not overwrite the full grid with a filtered
    // one.
    if (ui::msgbox(q, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2, QStringLiteral("Absents")) !=
        ui::reponse::Oui)
      return false;
  }
  trigrille(*g1_, 0);
  // The question has been answered by now; if the write below fails, the next attempt does not ask
  // it again.
  grilletriee_ = 0;
  positiongrille(*g1_, *this, 0);
  QString raison;
  const Sauvegarde s = exportergrillelue(*g1_, chemingrille(fichierabs_), abslu_, &raison);
  // Each result other than faite is a failure, but only manquee shows a message here, with the
  // reason given by the export.
  if (s != Sauvegarde::faite) {
    // The old file stays as it was and the grid keeps its changes.
    if (s == Sauvegarde::manquee)
      ui::msgbox(QStringLiteral("Le fichier des absences « ") + fichierabs_ +
                     QStringLiteral(" » n'a pas été enregistré.") + CRLF + CRLF + raison,
                 ui::style::Critique | ui::style::OK, QStringLiteral("Absents"));
    marquergrille(true);
    echec_ = true;
    return false;
  }
  marquergrille(false);
  return true;
}

// Keeps the absences still running by deleting the finished rows from the grid, not by hiding
// them. The file is untouched until a save, so Annuler brings the rows back.
void absent::rechercher(int index) {
  Globales& g = G();
  for (BoutonImage* l : lbo_) {
    QFont f = l->font();
    f.setBold(false);
    l->setFont(f);
    l->setStyleSheet(stylelbo(false));
  }
  imr_->hide();
  if (!g1_->validerEdition() || g1_->MaxRows() == 0) return;
  // Rows are about to go, so a later save has to ask before replacing the file.
  grilletriee_ = -1;
  g1_->setReDraw(false);
  const QDate aujourdhui = horloge::aujourdhui();
  // No step in the loop header: after a deletion the next row slides into r and must be tested
  // there. If rows 3 and 4 are both over, r stays at 3 for both.
  for (int r = 1; r <= g1_->MaxRows();) {
    const bool fini = index == 0 ? al::finie(g1_->GetText(7, r), aujourdhui) : al::reprise(g1_->GetText(9, r), g.derjournee);
    if (!fini) {
      ++r;
      continue;
    }
    g1_->DeleteRows(r, 1);
    // The row count is lowered by hand, which also shortens the loop; it can reach 0.
    g1_->setMaxRows(g1_->MaxRows() - 1);
  }
  g1_->setReDraw(true);
  marquergrille(true);
}

// Escape acts as Annuler: the panel goes and the file is reloaded, dropping unsaved changes,
// unless the cell editor refuses its text, in which case commande stops first.
void absent::echap() {
  imr_->hide();
  commande(2);
}

// Lights one choice and dims the other. Leaving a label triggers nothing, so the highlight lasts
// until the other is entered or a search runs.
void absent::survollbo(int index) {
  for (int i = 0; i < 2; ++i) {
    QFont f = lbo_[size_t(i)]->font();
    f.setBold(i == index);
    lbo_[size_t(i)]->setFont(f);
    lbo_[size_t(i)]->setStyleSheet(stylelbo(i == index));
  }
}

bool absent::fermetureacceptee() {
  int16_t drapeau = grillemodifiee() ? -1 : 0;
  const bool oui = demanderenregistrer(drapeau);
  // Set before the save is tried, because enregistrer updates the mark itself and its result has
  // to stand.
  marquergrille(drapeau != 0);
  // A save asked for that failed keeps the window, so that nothing typed is lost; a declined one closes.
  return !(oui && !enregistrer() && echec_);
}

void absent::fermeture() { fenetres::decharger(QStringLiteral("listj")); }

void absent::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    souspiege(libelleabsent, [this] { echap(); });
    // The event stops here: a Qt dialog closes on Escape by default, whereas this window reloads
    // its file.
    e->accept();
    return;
  }
  if (e->key() == Qt::Key_F2) {
    ajusterlignes(*g1_, height() * 15, 300, 1);
    e->accept();
    return;
  }
  FenetreGrille<FenetreDialogue>::keyPressEvent(e);
}

void absent::mouseMoveEvent(QMouseEvent* e) {
  // The mouse is over the window and no longer over the grid, so the column hint goes. The
  // constructor's mouse tracking makes this work with no button held.
  leg_->clear();
  FenetreGrille<FenetreDialogue>::mouseMoveEvent(e);
}

bool absent::eventFilter(QObject* o, QEvent* e) {
  if (o == lbr_ && e->type() == QEvent::MouseButtonPress) {
    deplacerfenetre(imr_, lbr_);
    // The press is consumed, as it starts dragging the panel. Hovering below falls through to the
    // base class, so the labels still receive their own events.
    return true;
  }
  for (int i = 0; i < 2; ++i)
    if (o == lbo_[size_t(i)] && (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)) survollbo(i);
  return FenetreGrille<FenetreDialogue>::eventFilter(o, e);
}

void absent::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreDialogue>::resizeEvent(e);
  // 200 / 15 is an integer division, 13 pixels of margin: in a window 620 high, a label 16 high
  // goes to 591.
  if (t1_) t1_->move(12, height() - 200 / 15 - t1_->height());
}
