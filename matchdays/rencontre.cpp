/*
 * Search window with two tabs, one for matches and one for players, and a results grid laid over
 * both. Choosing a team in either list reruns the match search and keeps its day, which the day
 * button then opens in the championship window. The player search reads its options from the
 * panel, fills the grid and maximizes the window; closing then first returns to the search form,
 * and only a second close ends the window. The global codeappel set to 88 tells the closing step
 * that a day was chosen, so the context retained at opening is dropped.
 */
#include "matchdays/rencontre.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lectureprivee.h"
#include "core/classemrec.h"
#include "socle/chemins.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "matchdays/jx.h"
#include "matchdays/recherchesrencontre.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "platform/ui/imagesmots.h"

namespace {

const QString libellerencontre = QStringLiteral("\"rencontre\"");

// The word is drawn as a picture of the button's exact size, so a longer word needs a larger
// taille, as "Rechercher" has with 110 by 28.
BoutonImage* boutonrencontre(QWidget* parent, const QString& mot, const QString& bulle, QSize taille = {90, 26}) {
  auto* b = new BoutonImage(parent);
  b->setPixmap(ui::imagemot(mot, taille));
  b->setFixedSize(taille);
  b->setToolTip(bulle);
  chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
  return b;
}

void stylerencontre(QLabel* l, bool actif) {
  QFont f = l->font();
  f.setBold(actif);
  l->setFont(f);
  l->setStyleSheet(actif ? QStringLiteral("color: #ff0000;") : QStringLiteral("color: #808080;"));
  // Bold text is wider, so the label is measured again after each change of style.
  l->adjustSize();
}

}  // namespace

rencontre::rencontre(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("rencontre"), parent) {
  setWindowTitle(QStringLiteral("Recherche de matchs ou de joueurs"));
  // Must come first: the texture calls and the list filling below use the widgets it creates.
  construire();
  zonetexture(this, 116, 1);
  zonetexture(cad_, 117);
  zonetexture(cach_, 118);
  zonetexture(l_[0], 178);
  zonetexture(l_[1], 179);
  zonetexture(cadt_, 191);
  Globales& g = G();
  retenircontexte(contexte::nomequipe | contexte::journee);
  // The day current at opening is kept apart, since montrerjournee marks it in the day bar after
  // the championship window may have moved on.
  journeechargee_ = g.journee;
  const auto equipes = lireprive<ClassemRec>(chemins::resoudre(g.repertoirecourant, QStringLiteral("CLASSEM.BRL")), 1,
                                             g.nbequipes);
  // Both lists receive the same teams in the same order, so a row number means the same team on
  // either side; the swap in cmd_Click relies on this. If the file cannot be read they stay empty.
  if (equipes)
    for (const ClassemRec& e : *equipes)
      for (QListWidget* liste : l_) liste->addItem(formatnompropre(e.nomequipe));
  if (l_[0]->count() > 0) l_[0]->setCurrentRow(0);
  // The second list starts one row lower, so that the first search does not compare a team with
  // itself.
  if (l_[1]->count() > 1) l_[1]->setCurrentRow(1);
  appliquertexture(l_[0], 178);
  appliquertexture(l_[1], 179);
  appliquertexture(cadt_, 191);
  rech();
  agenc();
}

void rencontre::construire() {
  resize(700, 460);
  cadt_ = new QFrame(this);
  cadt_->setFrameShape(QFrame::Panel);
  cadt_->setGeometry(0, 0, 700, 40);
  im_ = new QLabel(cadt_);
  im_->setObjectName(QStringLiteral("im"));
  im_->setPixmap(ui::imagefleche({18, 18}));
  chargericone(2, im_, QStringLiteral("H_Arrow.Cur"));
  const char* const titres[2] = {"Recherche de Joueurs", "Recherche de Matchs"};
  for (int i = 0; i < 2; ++i) {
    lbop_[size_t(i)] = new BoutonImage(QString::fromUtf8(titres[i]), cadt_);
    lbop_[size_t(i)]->move(40 + 260 * i, 10);
    chargericone(2, lbop_[size_t(i)], QStringLiteral("H_Arrow.Cur"));
    connect(lbop_[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(libellerencontre, [&] { onglet(i); });
    });
  }
  for (int i = 0; i < 2; ++i) {
    auto* liste = new QListWidget(this);
    liste->setGeometry(10 + 480 * i, 50, 200, 300);
    connect(new GardeListe(liste), &GardeListe::choix, this, [this] { souspiege(libellerencontre, [this] { rech(); }); });
    curseurappui(liste, QStringLiteral("H_Arrow.Cur"), QStringLiteral("H_Arrow2.Cur"));
    l_[size_t(i)] = liste;
  }
  lb_ = new QLabel(this);
  lb_->setGeometry(215, 60, 270, 120);
  lb_->setAlignment(Qt::AlignCenter);
  lb_->setWordWrap(true);
  const char* const mots[3][2] = {
      {"Retour", "Affiche le match retour "}, {"Journée", "Afficher la journée de ce match "}, {"Aide", "Aide "}};
  for (int i = 0; i < 3; ++i) {
    cmd_[size_t(i)] = boutonrencontre(this, QString::fromUtf8(mots[i][0]), QString::fromUtf8(mots[i][1]));
    cmd_[size_t(i)]->move(305, 200 + 40 * i);
  }
  cad_ = new QFrame(this);
  cad_->setFrameShape(QFrame::Panel);
  cad_->setAutoFillBackground(true);
  tx_ = new QLineEdit(cad_);
  tx_->setGeometry(20, 20, 260, 26);
  tx_->installEventFilter(this);
  lbl_ = new QLabel(QStringLiteral("Tapez le nom, le début du nom ou laissez la zone vide  pour la totalité des listes."),
                   cad_);
  lbl_->setGeometry(20, 52, 560, 22);
  const char* const cases[3] = {" Joueurs ", " Dirigeants  ", "Rechercher dans tous les championnats"};
  for (int i = 0; i < 3; ++i) {
    chk_[size_t(i)] = new QCheckBox(cad_);
    chk_[size_t(i)]->move(20, 90 + 30 * i);
    chk_[size_t(i)]->setChecked(i < 2);
    chlk_[size_t(i)] = new BoutonImage(QString::fromUtf8(cases[i]), cad_);
    chlk_[size_t(i)]->move(44, 88 + 30 * i);
    chlk_[size_t(i)]->adjustSize();
    chargericone(2, chlk_[size_t(i)], QStringLiteral("H_Arrow.Cur"));
    chlk_[size_t(i)]->installEventFilter(this);
    connect(chlk_[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers t) {
      // The caption acts for its check box on a plain click. With Shift or Ctrl held the box stays
      // as it is, which leaves Shift+Ctrl free for the texture change in eventFilter.
      if (!(t & (Qt::ShiftModifier | Qt::ControlModifier))) chk_[size_t(i)]->toggle();
    });
  }
  // Created before the loop below, which connects all four buttons; this one belongs to the player
  // panel and disappears with it.
  cmd_[3] = boutonrencontre(cad_, QStringLiteral("Rechercher"), QString(), {110, 28});
  cmd_[3]->move(300, 19);
  for (int i = 0; i < 4; ++i)
    connect(cmd_[size_t(i)], &BoutonImage::clic, this, [this, i] { souspiege(libellerencontre, [&] { cmd_Click(i); }); });

  cach_ = new QFrame(this);
  cach_->setFrameShape(QFrame::Panel);
  cach_->setAutoFillBackground(true);
  g1_ = new Grille(cach_);
  g1_->setMaxCols(5);
  g1_->setMaxRows(0);
  const char* const entetes[5] = {"Noms", "Prénoms", "Poste ou fonction", "Clubs", "Championnats"};
  for (int c = 1; c <= 5; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetes[c - 1]));
    g1_->setColWidth(c, c == 3 ? 2300 : 1900);
  }
  g1_->setProtect(true);
  // The key is passed by reference: setting it to 0 after the page jump keeps the grid from acting
  // on it as well.
  connect(g1_, &Grille::KeyDown, this, [this](int& touche, int etat) {
    if ((etat & 3) == 3 && (touche == 'P' || touche == 'S')) {
      sautdepage(*g1_, touche);
      touche = 0;
    }
  });
  lbt_ = new QLabel(cach_);
  const char* const outils[3][2] = {{"Tri +", "Tri ascendant "}, {"Tri -", "Tri descendant "}, {"Imprimer", "Imprimer "}};
  for (int i = 0; i < 3; ++i) {
    bt_[size_t(i)] = boutonrencontre(cach_, QString::fromUtf8(outils[i][0]), QString::fromUtf8(outils[i][1]));
    connect(bt_[size_t(i)], &BoutonImage::clic, this, [this, i] { souspiege(libellerencontre, [&] { bt_Click(i); }); });
  }
  cach_->hide();
  // Comes last because it moves the arrow and shows or hides the player panel, all of which must
  // exist.
  onglet(0);
}

// Lays out the panels for the current window size; called again after each resize and before the
// result rows are adjusted. The results panel takes the whole window, the player panel only what
// lies under the tab strip.
void rencontre::agenc() {
  cach_->setGeometry(0, 0, width(), height());
  cad_->setGeometry(0, cadt_->height() - 2, cadt_->width(), height() - cadt_->height() + 2);
  cadt_->setFixedWidth(width());
  lbt_->setGeometry(10, 6, 400, 22);
  // The three buttons are packed to the right, 100 pixels apart: in a window 700 wide they stand
  // at 400, 500 and 600.
  for (int i = 0; i < 3; ++i) bt_[size_t(i)]->move(width() - 3 * 100 + 100 * i, 4);
  // The grid's own width is divided by 15 to get pixels, then capped so that it never exceeds the
  // window less 10 pixels; what remains is split on both sides.
  const int largeur = std::min(width() - 10, int(g1_->Width() / 15) + 4);
  g1_->setGeometry(std::max(0, (width() - largeur) / 2), 36, largeur, height() - 40);
  appliquertexture(cach_, 118);
  appliquertexture(cad_, 117);
}

// The match widgets are never hidden: tab 0 raises the player panel over them and tab 1 hides it
// to uncover them.
void rencontre::onglet(int index) {
  im_->move(lbop_[size_t(index)]->x() - 24, 12);
  cad_->setVisible(index == 0);
  if (index == 0) cad_->raise();
  for (int i = 0; i < 2; ++i) stylerencontre(lbop_[size_t(i)], i == index);
}

// The lists show names reformatted for display; the search compares them without regard to case. A
// list with no current row gives an empty name. The day is stored even when nothing is found: it
// is then the last day of the championship.
void rencontre::rech() {
  const Globales& g = G();
  const QString a = l_[0]->currentItem() ? l_[0]->currentItem()->text() : QString();
  const QString b = l_[1]->currentItem() ? l_[1]->currentItem()->text() : QString();
  const auto r = recherchesrencontre::cherchermatch(g.repertoirecourant, g.nbjournees, g.nbequipes, a, b);
  lb_->setText(r.texte);
  journeetrouvee_ = r.jour;
}

void rencontre::cmd_Click(int index) {
  switch (index) {
    case 0: {
      // Both rows are read before either is set, otherwise the second list would get back its own
      // row: 3 and 7 become 7 and 3. The search is then run on the new pair.
      const int a = l_[0]->currentRow(), b = l_[1]->currentRow();
      l_[0]->setCurrentRow(b);
      l_[1]->setCurrentRow(a);
      rech();
      break;
    }
    case 1:
      montrerjournee();
      break;
    case 2:
      afficheraide(16);
      break;
    case 3:
      chercherjoueurs();
      break;
    default:
      break;
  }
}

// Opens the day of the last match search, then closes this window. After a search without result
// that is the last day, since cherchermatch returns it.
void rencontre::montrerjournee() {
  Globales& g = G();
  // The same team on both sides leaves the day as it is.
  const int jour = journeetrouvee_ > 0 ? journeetrouvee_ : g.journee;
  // The team of the second list becomes the current team, in capitals.
  if (l_[1]->currentItem()) g.nomequipe = l_[1]->currentItem()->text().toUpper();
  // The championship window's own navigation: its save question for the day it leaves.
  if (auto* w = qobject_cast<jx*>(fenetres::trouver(QStringLiteral("jx")))) {
    // Setting the scroll bar makes the championship window change day, so the day is compared
    // again afterwards: if it did not follow, the search stays open and codeappel is left alone.
    if (w->journeeaffichee() != jour) w->lcb()->setValue(jour);
    if (w->journeeaffichee() != jour) return;  // a refused value keeps the day on screen
    // The day the search started from takes the colour of the bar's frame.
    if (auto* kjo = w->findChild<Grille*>(QStringLiteral("kjo"))) {
      kjo->setCol(journeechargee_);
      kjo->setRow(1);
      kjo->setBackColor(couleurs::depuisQColor(w->fr()->palette().color(w->fr()->backgroundRole())));
    }
  } else {
    // With no championship window to drive, the shared day is set directly.
    g.journee = int16_t(jour);
  }
  // Set before close, because fermeture reads it to decide what becomes of the retained context.
  g.codeappel = 88;
  close();
}

void rencontre::chercherjoueurs() {
  Globales& g = G();
  const bool joueurs = chk_[0]->isChecked(), dirigeants = chk_[1]->isChecked(), tous = chk_[2]->isChecked();
  // Checked before the wait cursor is set, so this early return has no cursor to put back.
  if (!joueurs && !dirigeants) {
    ui::msgbox(QStringLiteral("Cochez au moins une case svp (Joueurs ou dirigeants)"), ui::style::OK, QString());
    return;
  }
  curseurattente();
  // Players occupy records 1 to 65 of a team's file and officials 66 to 80. Both boxes give 1 to
  // 80, officials alone 66 to 80.
  const int premier = joueurs ? 1 : 66, dernier = dirigeants ? 80 : 65;
  const QString cle = tx_->text();
  QVector<recherchesrencontre::Joueur> trouves;
  if (tous) {
    // Each championship by its absolute path; the open one's files stay as they are.
    const QString racine = g.dossiercourant;
    // The team count of the open championship does not hold for the others, so -1 has each one
    // counted from its own teams file.
    for (const balayage::Championnat& c : recherchesrencontre::championnats(racine))
      trouves += recherchesrencontre::chercherjoueurs(c.dossier, -1, cle, premier, dernier, c.nom);
  } else {
    trouves = recherchesrencontre::chercherjoueurs(g.repertoirecourant, g.nbequipes, cle, premier, dernier);
  }
  // Drawing stays off until the rows are filled and sized, and is turned back on before the panel
  // is shown.
  g1_->setReDraw(false);
  g1_->setBlockMode(false);
  // Cells exist under the column while its hidden flag is set.
  g1_->setMaxRows(std::max<int>(1, int(trouves.size())));
  g1_->setCol(5);
  // The championship column is of use only when several championships were searched.
  g1_->setColHidden(!tous);
  g1_->setVisibleCols(g.petitecran == 1 ? 4 : 5);
  g1_->setLeftCol(1);
  // Row 1 may still hold a hit of the previous search. It is emptied before the row count takes
  // its true value, which may be 0.
  g1_->ClearRange(1, 1, 5, 1, true);
  g1_->setMaxRows(int(trouves.size()));
  for (int r = 1; r <= trouves.size(); ++r) {
    const auto& j = trouves[r - 1];
    const QString colonnes[5] = {j.nom, j.prenom, j.poste, j.club, j.championnat};
    for (int c = 1; c <= 5; ++c) g1_->SetText(c, r, colonnes[c - 1]);
    g1_->setRowHeight(r, 350);
  }
  // Sorting is offered from three results up.
  bt_[0]->setVisible(trouves.size() >= 3);
  bt_[1]->setVisible(trouves.size() >= 3);
  showMaximized();
  // The row adjustment below takes the grid's height, so the layout for the enlarged window has to
  // be done first.
  agenc();
  ajusterlignes(*g1_, int(g1_->height() * 15), 500, 0);
  g1_->setReDraw(true);
  cach_->show();
  cach_->raise();
  // The opening bracket is closed where the label is put together, as in "12 Occurences
  // (joueurs)".
  const QString genre = joueurs && dirigeants ? QStringLiteral("(joueurs et dirigeants")
                        : joueurs              ? QStringLiteral("(joueurs")
                                               : QStringLiteral("(dirigeants");
  lbt_->setText(QString::number(trouves.size()) + QStringLiteral(" Occurences  ") + genre + QLatin1Char(')'));
  curseurnormal();
}

void rencontre::bt_Click(int index) {
  switch (index) {
    case 0:
      trigrille(*g1_, 2);
      break;
    case 1:
      basculergrille(*g1_);
      break;
    case 2:
      imprimergrille(g1_, {.titre = QStringLiteral("Liste de joueurs")});
      break;
    default:
      break;
  }
}

// Installed on the search field and on the captions of the three check boxes.
bool rencontre::eventFilter(QObject* objet, QEvent* e) {
  if (objet == tx_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // Enter shows the button pressed and released, then runs the same search as a click.
      // Returning true ends the key here, so it reaches neither the field nor its parents.
      effetbouton(cmd_[3], 1);
      effetbouton(cmd_[3], -1);
      souspiege(libellerencontre, [this] { cmd_Click(3); });
      return true;
    }
  }
  // The search panel's boxes stand for the panel itself (their click still toggles them).
  if (e->type() == QEvent::MouseButtonRelease && (objet == chlk_[0] || objet == chlk_[1] || objet == chlk_[2])) {
    const auto t = static_cast<QMouseEvent*>(e)->modifiers();
    // Both keys must be held. The event is not consumed: it goes on to the base filter below.
    if ((t & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier))
      changertexture(117, 2, cad_);
  }
  return FenetreGrille::eventFilter(objet, e);
}

void rencontre::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  // The layout uses the child widgets without testing them, so construire must have run before any
  // resize is handled.
  agenc();
  appliquertexture(this, 116);
}

// Returning false keeps the window open: with results on screen, a close only hides them and
// restores the normal size. When the program itself is ending, the close is accepted at once.
bool rencontre::fermetureacceptee() {
  if (fermetureduprogramme() || !cach_->isVisible()) return true;
  cach_->hide();
  lbt_->clear();
  showNormal();
  return false;
}

void rencontre::fermeture() {
  Globales& g = G();
  // The day found is shown: the championship window keeps its team and day.
  if (g.codeappel == 88) oubliercontexte();
  // Cleared whatever its value, after the test above: the field is shared, and the championship
  // window's typing code compares it with codes of its own.
  g.codeappel = 0;
}
