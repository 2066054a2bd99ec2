// The window: its views and panels, menus and toolbar, the options of
// parameters record 4, printing, and its closing.
#include "training/entrain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "players/listj.h"
#include "socle/ecrituresure.h"
#include "training/cellulesgrille.h"
#include "training/reglesseance.h"

namespace {

const QString libelleentrain = QStringLiteral("\"entrain\" de ENTRAIN");
constexpr int zonefenetreentrain = 158, zonefichiersentrain = 156, zonetestsentrain = 157, zonestatsentrain = 159;

// The numbers are the cases of bar_ButtonClick, not positions in this table. Those left out (5, 8,
// 10 and so on) have no button, so a button added here needs its own case there.
const BoutonBarre boutonsentrain[] = {
    {1, QStyle::SP_DirOpenIcon, "Gestion des fichiers "},
    {2, QStyle::SP_DialogSaveButton, "Enregistrer la grille"},
    {3, QStyle::SP_BrowserReload, "Annuler les dernières modifications"},
    {4, QStyle::SP_DialogResetButton, "Afficher la grille par défaut"},
    {6, QStyle::SP_FileDialogContentsView, "Copier"},
    {7, QStyle::SP_FileDialogDetailedView, "Coller"},
    {9, QStyle::SP_FileIcon, "Imprimer"},
    {11, QStyle::SP_FileDialogNewFolder, "Insérer un test"},
    {12, QStyle::SP_DialogDiscardButton, "Supprimer le test sélectionné"},
    {14, QStyle::SP_ArrowDown, "Insérer une ligne"},
    {15, QStyle::SP_DialogCancelButton, "Supprimer une ligne"},
    {17, QStyle::SP_TitleBarShadeButton, "Tri sur les en-têtes de colonnes "},
    {18, QStyle::SP_TitleBarUnshadeButton, "Fusion des données identiques"},
    {20, QStyle::SP_FileDialogListView, "Configuration de la grille"},
    {22, QStyle::SP_DirHomeIcon, "Liste des joueurs "},
    {24, QStyle::SP_FileDialogInfoView, "Liste des tests"},
    {26, QStyle::SP_MessageBoxQuestion, "Aide"},
};

// The position here is the i of chko_Click and of chko_. The first six are kept in r4[50] to
// r4[55] and the seventh in r4[61], because r4[56] to r4[60] hold the four colours and the
// right-click menu number.
const char* const optionsentrain[7] = {"Afficher les colonnes de Notations", "Afficher les colonnes de Résultats",
                                       "Afficher les colonnes des Totaux",   "Afficher la colonne des Présences",
                                       "Meilleures performances",            "Plus basses performances",
                                       "Afficher les couleurs des présences"};

// Record 4 of the open championship's parameters, record 1 read back after.
bool parametresentrain() { return fichier(numero::para).estOuvert(); }

}  // namespace

entrain::entrain(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("entrain"), parent) {
  setWindowTitle(QStringLiteral("BRALO-II, Gestion des tests"));
  setMouseTracking(true);
  resize(1120, 740);
  // The widgets must exist before the next steps: cadg_ and cadt_ are passed to zonetexture just
  // below, and choixrep() fills the lists and grids.
  construire();
  zonetexture(this, zonefenetreentrain, 1);
  zonetexture(cadg_, zonefichiersentrain);
  zonetexture(cadt_, zonetestsentrain);
  souspiege(QStringLiteral("\"Form_Load\" de entrain"), [this] {
    Globales& g = G();
    deveniractive();
    optionsfeuille(*g1_);
    optionsfeuille(*g2_);
    // A blank common folder falls back on the program's own folder, and the tests folder is worked
    // out from whichever was kept.
    const QString commun = g.dossiercommun.trimmed().isEmpty() ? g.dossierappli : g.dossiercommun;
    dossiertests_ = seance::dossiertests(commun);
    choixrep();
    // Comes after choixrep(), so that filling the grids at start does not count as a change to be
    // saved.
    marquergrille(false);
  });
}

void entrain::construire() {
  menus_ = barremenus(this);
  menus_->setObjectName(QStringLiteral("menus"));
  construiremenus();
  bar_ = new QToolBar(this);
  bar_->setObjectName(QStringLiteral("bar"));
  remplirbarre(bar_, boutonsentrain, boutons_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" de entrain"), [this, n] { bar_ButtonClick(n); });
  });
  construireseance();
  construirefichiers();
  construiretests();
  construireoptions();
  construirestats();
  // Stays last: confi() shows or hides the bar, the menus, the grid, the lists panel and the
  // labels, which must all be built by then. The window starts on the files panel.
  confi(false);
}

// Builds the five menus from one table, where an index is both the entry's place and the number
// its click handler receives. Adding or moving an entry therefore means changing the handler's
// cases too. The object names follow the same numbers: "Enregister" is m1_2.
void entrain::construiremenus() {
  struct Element {
    int index;
    const char* texte;
    QKeySequence touche;
  };
  const char* titres[5] = {"Fichier", "Edition", "Divers/Options", "Statistiques", "Aide"};
  const std::vector<Element> elements[5] = {
      {{0, "Gestion des Fichiers", {}},
       {2, "Enregister", QKeySequence(Qt::CTRL | Qt::Key_S)},
       {3, "Annuler les dernières modifications", QKeySequence(Qt::CTRL | Qt::Key_Z)},
       {4, "Afficher la grille par défaut", {}},
       {6, "Imprimer", QKeySequence(Qt::CTRL | Qt::Key_P)},
       {8, "Quitter", QKeySequence(Qt::CTRL | Qt::Key_Q)}},
      {{0, "Insérer un test", QKeySequence(Qt::CTRL | Qt::Key_I)},
       {1, "Supprimer un test", {}},
       {3, "Insérer une ligne", QKeySequence(Qt::CTRL | Qt::Key_L)},
       {4, "Supprimer la ligne sélectionnée", {}},
       {6, "Effacer la zone sélectionnée", {}},
       {8, "Copier", QKeySequence(Qt::CTRL | Qt::Key_C)},
       {9, "Coller", QKeySequence(Qt::CTRL | Qt::Key_V)}},
      {{0, "Options Générales", QKeySequence(Qt::Key_F2)},
       {2, "Configuration du tableau", {}},
       {4, "Liste de tests définis", {}}},
      {{0, "Stats générales", {}},
       {1, "Tests réalisés", {}},
       {2, "Stats par numéros de test", {}},
       {3, "Liste des tests effectués", {}},
       {5, "Présences aux entraînements", {}}},
      {{0, "Aide contextuelle", QKeySequence(Qt::Key_F1)}, {2, "Aide générale (sommaire)", {}}, {4, "A Propos...", {}}}};
  for (int n = 0; n < 5; ++n) {
    QMenu* menu = menus_->addMenu(QString::fromUtf8(titres[n]));
    menu->setObjectName(QStringLiteral("a%1").arg(n + 1));
    a_[size_t(n + 1)] = menu;
    int suivant = 0;
    for (const Element& e : elements[n]) {
      // Each index skipped in the table becomes a separator. In the first menu, 0 then 2 puts one
      // separator at 1, while 2, 3 and 4 follow each other with none, and 6 puts another at 5.
      for (; suivant < e.index; ++suivant) menu->addSeparator();
      QAction* action = menu->addAction(QString::fromUtf8(e.texte));
      action->setObjectName(QStringLiteral("m%1_%2").arg(n + 1).arg(e.index));
      if (!e.touche.isEmpty()) {
        action->setShortcut(e.touche);
        action->setShortcutContext(Qt::WindowShortcut);
      }
      suivant = e.index + 1;
      // A copy for the lambdas to capture by value: they run on a click, long after the loop and
      // its e are gone.
      const int index = e.index;
      // "Quitter" answers Ctrl+Q in every view, the menus hidden too: the one key that closes the window.
      if (n == 0 && index == 8) addAction(action);
      switch (n) {
        case 0:
          connect(action, &QAction::triggered, this,
                  [this, index] { souspiege(QStringLiteral("\"m1_Click\" de entrain"), [&] { m1_Click(index); }); });
          break;
        case 1:
          connect(action, &QAction::triggered, this, [this, index] {
            souspiege(QStringLiteral("\"m2_Click\" de entrain"), [&] {
              // The edit commands run only while aver() returns false; bar_ButtonClick applies the
              // same test before it reaches m2_Click.
              if (!aver()) m2_Click(index);
            });
          });
          break;
        case 2:
          connect(action, &QAction::triggered, this, [this, index] {
            souspiege(QStringLiteral("\"m3_Click\" de entrain"), [&] {
              if (index == 0) {
                cado_->setVisible(true);
                cado_->raise();
              } else if (index == 2) {
                g1_->setFocus();
                configurergrille(g1_, false);
              } else {
                ouvrtest();
              }
            });
          });
          break;
        case 3:
          if (index == 5) {
            // The attendance opens on this window's club: the two lists hold the same folders in one order.
            connect(action, &QAction::triggered, this, [this] {
              souspiege(QStringLiteral("\"m4_Click\" de entrain"), [this] {
                if (fichier(numero::para).estOuvert())
                  modifierparametres(4, [this](ParaRec& r4) { r4[41] = Valeur::entier(int16_t(l_[2]->currentRow())); });
                fenetres::afficher(QStringLiteral("assid2"));
              });
            });
          } else {
            connect(action, &QAction::triggered, this, [this, index] {
              souspiege(QStringLiteral("\"m4_Click\" de entrain"), [this, index] { m4_Click(index); });
            });
          }
          break;
        default:
          connect(action, &QAction::triggered, this, [index] {
            souspiege(QStringLiteral("\"m5_Click\" de entrain"), [index] {
              if (index == 0) afficheraide(178);
              else if (index == 2) shell::afficherSommaire(G().fichieraide);
              else fenetres::affichermodal(QStringLiteral("Apropos"));
            });
          });
          break;
      }
    }
  }
  // The first two statistics name the player of the session's active row.
  connect(a_[4], &QMenu::aboutToShow, this, [this] {
    // Worked out each time the menu opens, since the active player changes while the window is in
    // use. Without a player the entries still show, with a text saying that none is selected.
    const QString joueur = joueurcourant_.isEmpty() ? QStringLiteral("(Aucun joueur sélectionné)") : formatnompropre(joueurcourant_);
    a_[4]->actions().at(0)->setText(QStringLiteral("Stats générales sur ") + joueur);
    a_[4]->actions().at(1)->setText(QStringLiteral("Tests réalisés par ") + joueur);
  });
  // The pop-up of the file lists, never in the bar.
  a_[0] = new QMenu(this);
  a_[0]->setObjectName(QStringLiteral("a0"));
  for (int i = 0; i < 3; ++i) {
    if (i > 0) a_[0]->addSeparator();
    // The three entries are created without a text. They are numbered 0, 2 and 4, as if the
    // separators between them counted, and m_Click receives those numbers.
    m_[size_t(i)] = a_[0]->addAction(QString());
    m_[size_t(i)]->setObjectName(QStringLiteral("m%1").arg(2 * i));
    const int index = 2 * i;
    connect(m_[size_t(i)], &QAction::triggered, this,
            [this, index] { souspiege(QStringLiteral("\"m_Click\" de entrain"), [&] { m_Click(index); }); });
  }
}

void entrain::construireseance() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  // Its texts go into the session's file; a pasted or imported one meets its keys' rule too.
  g1_->setControleSaisie([this](int c, int r, const QString& t) {
    // Three checks in turn, the first refusal winning: the text itself, then the rule of its
    // column, then the rule of the cell, which also needs the tests list in g2_. An empty string
    // means that the text is accepted.
    QString m = motiftexte(t);
    if (m.isEmpty()) m = reglesseance::refustexte(CellulesGrille(*g1_), c, t);
    return m.isEmpty() ? reglesseance::refuscellule(CellulesGrille(*g1_), CellulesGrille(*g2_), c, r, t).texte : m;
  });
  // The box is derived from the refusal text alone, so a new refusal message gets its title and
  // style from boiterefus().
  g1_->setPresentationControle([](const QString& refus) {
    const reglesseance::Message m = reglesseance::boiterefus(refus);
    return Grille::BoiteControle{m.titre, m.style};
  });
  g1_->setCellulesNom([](int c, int) { return c == 1; });  // the players' names
  // Four columns are the grid without a test: names, presence, total and average. Tests add
  // columns in pairs before the last two, which masquer() and btg0_Click rely on.
  g1_->setMaxCols(4);
  g1_->setMaxRows(1);
  g1_->SetText(1, 0, QStringLiteral("Noms"));
  g1_->SetText(3, 0, QStringLiteral("Total"));
  g1_->SetText(4, 0, QStringLiteral("Moy."));
  g1_->setColWidth(1, 2600);
  g1_->setColWidth(2, 400);
  for (int c = 3; c <= 4; ++c) {
    g1_->setCol(c);
    // Row -1 stands for the whole column, so the format set below covers the rows added later as
    // well as those present.
    g1_->setRow(-1);
    g1_->setCellType(typecellule::reel);
    g1_->setTypeNumberDecPlaces(2);
    g1_->setTypeHAlign(alignement::centre);
    g1_->setLock(true);
  }
  g1_->SetText(2, 0, QStringLiteral(" "));  // blank, not the column's letter
  cb_ = new QComboBox(this);
  cb_->setObjectName(QStringLiteral("cb"));
  gardecb_ = new GardeListe(cb_);
  connect(gardecb_, &GardeListe::choix, this, [this](int position) {
    // parprogramme_ is raised while the code itself changes a control, so that only a choice made
    // by the user reaches cb_Click.
    if (!parprogramme_) souspiege(QStringLiteral("\"cb_Click\" de entrain"), [&] { cb_Click(position); });
  });
  lbt_ = new QLabel(this);
  lbt_->setObjectName(QStringLiteral("lbt"));
  leg_ = new QLabel(this);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setVisible(false);
  label3_ = new QLabel(QStringLiteral("Nouvelle séance, utilisez le bouton T+ pour ajouter des tests (Voir aide)"), this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold;"));
  label3_->adjustSize();
  label3_->setVisible(false);
  command1_ = new QPushButton(QStringLiteral("Inscrire toute la liste"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setVisible(false);
  connect(command1_, &QPushButton::clicked, this,
          [this] { souspiege(QStringLiteral("\"Command1_Click\" de entrain"), [this] { Command1_Click(); }); });
  connectergrille();
}

// Builds the options panel, hidden until the menu or F2 shows it. Its boxes and colours are saved
// at each click, so there is no button to confirm and closing the panel only hides it.
void entrain::construireoptions() {
  cado_ = new QFrame(this);
  cado_->setObjectName(QStringLiteral("cado"));
  cado_->setFrameShape(QFrame::Box);
  cado_->setAutoFillBackground(true);
  cado_->setGeometry(60, 90, 340, 330);
  bougo_ = new QLabel(QStringLiteral(" Options"), cado_);
  bougo_->setObjectName(QStringLiteral("bougo"));
  bougo_->setGeometry(0, 0, 340, 22);
  bougo_->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
  bougo_->installEventFilter(this);
  for (int i = 0; i < 7; ++i) {
    chko_[size_t(i)] = new QCheckBox(QString::fromUtf8(optionsentrain[i]), cado_);
    chko_[size_t(i)]->setObjectName(QStringLiteral("chko%1").arg(i));
    chko_[size_t(i)]->setGeometry(12, 30 + 28 * i, 260, 24);
    connect(chko_[size_t(i)], &QCheckBox::clicked, this, [this, i] {
      if (!parprogramme_) souspiege(QStringLiteral("\"chko_Click\" de entrain"), [&] { chko_Click(i); });
    });
  }
  for (int i = 0; i < 4; ++i) {
    auto* b = new BoutonImage(cado_);
    b->setObjectName(QStringLiteral("lbco%1").arg(i));
    b->setAutoFillBackground(true);
    b->setFrameShape(QFrame::Box);
    // Colours 0 and 1 sit at height 142 and colours 2 and 3 at 170, which are 30 + 28 * 4 and 30 +
    // 28 * 5: the rows of the best and lowest performances boxes. In each pair the even number is
    // the background and the odd one the text.
    b->setGeometry(i < 2 ? 280 + 26 * i : 280 + 26 * (i - 2), i < 2 ? 142 : 170, 22, 22);
    b->setToolTip(QStringLiteral("Couleur du ") + (i % 2 == 0 ? QStringLiteral("Fond") : QStringLiteral("Texte")) +
                  QStringLiteral(", Cliquez pour modifier"));
    connect(b, &BoutonImage::clic, this,
            [this, i] { souspiege(QStringLiteral("\"lbco_Click\" de entrain"), [&] { lbco_Click(i); }); });
    lbco_[size_t(i)] = b;
  }
  auto* label1 = new QLabel(QStringLiteral("Un clic Droit affiche le menu n° :"), cado_);
  label1->setObjectName(QStringLiteral("Label1"));
  label1->setGeometry(12, 236, 220, 24);
  tx_ = new QLineEdit(cado_);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->setGeometry(236, 236, 36, 24);
  tx_->installEventFilter(this);  // its leaving: tx_LostFocus
  // Return moves the focus to the first box, so it goes through the same leaving of the field as a
  // click elsewhere.
  connect(tx_, &QLineEdit::returnPressed, this, [this] { chko_[0]->setFocus(); });
  command2_ = new BoutonImage(QStringLiteral("X"), cado_);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setGeometry(314, 0, 24, 22);
  command2_->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  connect(command2_, &BoutonImage::clic, this, [this] { cado_->setVisible(false); });
  cado_->setVisible(false);
}

// Fills the panel from parameters record 4. With no parameters file open the boxes stay as they
// are. It serves at opening and also after a failed save, to bring the panel back to what is
// stored.
void entrain::lireoptions() {
  if (!parametresentrain()) return;
  const ParaRec r4 = enregistrementparametres(4);
  // Held up for the whole refill: the handlers test it, and a box set here must not be taken for a
  // user's choice and written back. It has to come down again before the method ends.
  parprogramme_ = true;
  for (int i = 0; i < 6; ++i) chko_[size_t(i)]->setChecked(r4[50 + i].versentier() != 0);
  chko_[6]->setChecked(r4[61].versentier() != 0);
  for (int i = 0; i < 4; ++i)
    lbco_[size_t(i)]->setStyleSheet(QStringLiteral("background: %1;").arg(
        couleurs::versQColor(uint32_t(r4[56 + i].versentier())).name()));
  tx_->setText(r4[60].verstexte().trimmed());
  parprogramme_ = false;
}

// Writes the seven boxes and the menu number; the colours are left to lbco_Click. True means that
// the caller may apply the options to the grid, which is also the answer when no parameters file
// is open: the boxes then act on the display without being stored.
bool entrain::ecrireoptions() {
  if (!parametresentrain()) return true;
  if (modifierparametres(4, [this](ParaRec& r4) {
        for (int i = 0; i < 6; ++i) r4[50 + i] = Valeur::entier(chko_[size_t(i)]->isChecked() ? 1 : 0);
        r4[61] = Valeur::entier(chko_[6]->isChecked() ? 1 : 0);
        r4[60] = Valeur::texte(tx_->text().trimmed());
      }))
    return true;
  lireoptions();  // not saved: the boxes show what the file still holds
  return false;
}

void entrain::chko_Click(int i) {
  // After a failed save the boxes have gone back to their stored state, so the grid is left alone
  // and still agrees with them.
  if (!ecrireoptions()) return;
  if (i == 6) {
    couleurspresence();
    // Presence colours leave the column widths alone, so the grid need not be centred again.
    return;
  }
  // Boxes 4 and 5 concern the highlighting of performances. The others reaching this point are 0
  // to 3, which are the four groups of columns that masquer() knows.
  if (i == 4 || i == 5) surbil(0);
  else masquer(i);
  centra();
}

void entrain::lbco_Click(int i) {
  if (!parametresentrain()) return;
  const QColor depart = couleurs::versQColor(uint32_t(enregistrementparametres(4)[56 + i].versentier()));
  const std::optional<QColor> c = ui::choisirCouleur(depart);
  // The colour is stored before it is shown, so a cancelled choice or a failed save leaves the old
  // one on screen. A colour takes 24 bits, hence entierlong over 32 bits where the other options
  // use entier.
  if (!c || !modifierparametres(4, [&](ParaRec& r4) { r4[56 + i] = Valeur::entierlong(int32_t(couleurs::depuisQColor(*c))); }))
    return;
  lbco_[size_t(i)]->setStyleSheet(QStringLiteral("background: %1;").arg(c->name()));
  surbil(0);
}

// Empties and refills the lists, loads both grids, then puts back the choices that fermeture()
// stored in record 4. It can run without a parameters file: the first club, if there is one, is
// then selected.
void entrain::choixrep() {
  for (QListWidget* l : l_) l->clear();
  cb_->clear();
  if (dossiertests_.isEmpty()) return;
  // The tests list, then the session grid's layout (the user's, else the default one).
  const QString liste = dossiertests_ + QStringLiteral("/Test.V07");
  testslus_ = modifieailleurs::lire(liste);
  if (QFileInfo(liste).isFile()) chargergrille(*g2_, liste);
  initg2();
  const QString config = dossiertests_ + QStringLiteral("/config.V07");
  // The user's own layout wins over test.ss6 whenever it exists. If neither file is there,
  // chargerdisposition() leaves the grid as construireseance() made it.
  chargerdisposition(QFileInfo(config).isFile() ? config : dossiertests_ + QStringLiteral("/test.ss6"));
  remplclub();
  lireoptions();
  if (!parametresentrain()) {
    if (l_[2]->count() > 0) selectionner(2, 0);
    return;
  }
  const ParaRec r4 = enregistrementparametres(4);
  // These are list positions, not names. They are tried from club to category to session, and the
  // order matters: each range test reads its list's count after the selection before it has been
  // made.
  const int club = r4[41].versentier(), categorie = r4[42].versentier(), seancechoisie = r4[43].versentier();
  // Zero selects the first option and any other value the second, the reverse of what fermeture()
  // writes.
  opchks_[r4[45].versentier() == 0 ? 0 : 1]->setChecked(true);
  if (club >= 0 && club < l_[2]->count()) selectionner(2, club);
  if (l_[2]->currentRow() >= 0) {
    // A negative position means that nothing was selected when the window closed, and the
    // selection is cleared to match. A position past the end, as after a folder has been removed,
    // changes nothing: 7 in a list of 5 is ignored.
    if (categorie >= 0 && categorie < l_[0]->count()) selectionner(0, categorie);
    else if (categorie < 0) l_[0]->setCurrentRow(-1), l_[1]->clear(), cb_->clear();
    if (seancechoisie >= 0 && seancechoisie < l_[1]->count()) selectionner(1, seancechoisie);
    else if (seancechoisie < 0) l_[1]->setCurrentRow(-1);
  } else if (l_[2]->count() > 0) {
    selectionner(2, 0);
  }
}

void entrain::chargerdisposition(const QString& fichier) {
  if (QFileInfo(fichier).isFile()) chargergrille(*g1_, fichier);
}

// Writes the grid to config.V07, the file that choixrep() prefers at the next opening. A failure
// is told to the user here with its reason, so callers have no message of their own to give.
bool entrain::enregistrerdisposition() {
  trigrille(*g1_, 0);
  QString raison;
  if (exportergrillefichier(*g1_, dossiertests_ + QStringLiteral("/config.V07"), &raison)) return true;
  ui::msgbox(QStringLiteral("La disposition de la grille n'a pas été enregistrée.\r\n\r\n") + raison,
             ui::style::Exclamation, QStringLiteral("Gestion des tests"));
  return false;
}

void entrain::enregistrer() {
  enregistrerdisposition();
  puter();
}

// Switches between the session view (true) and the files panel (false), whose controls exclude
// each other. label3_ and command1_ are only hidden here, never shown: btg0_Click and the players
// button decide on them after the switch.
void entrain::confi(bool drapeau) {
  vueseance_ = drapeau;
  bar_->setVisible(drapeau);
  menus_->setVisible(drapeau);
  g1_->setVisible(drapeau);
  cb_->setVisible(drapeau);
  lbt_->setVisible(drapeau);
  if (!drapeau) {
    label3_->setVisible(false);
    command1_->setVisible(false);
  }
  cadg_->setVisible(!drapeau);
  if (drapeau) {
    QString c = dossiercategorie_;
    // One trailing "~" of the folder name is kept out of the title: a folder "U15~" reads "U15".
    // dossiercategorie_ itself is untouched, c being a copy.
    if (c.endsWith(QLatin1Char('~'))) c.chop(1);
    setWindowTitle(QStringLiteral("Gestion des tests  (Catégorie : ") + c + QLatin1Char(')'));
  } else {
    setWindowTitle(QStringLiteral("BRALO-II, Gestion des tests"));
  }
}

// Shows or hides one group of columns according to box k. Columns 1 and 2 are the names and the
// presence, the last two the totals, and each test has a pair between them: the result on an odd
// column, the mark on the next even one.
void entrain::masquer(int k) {
  Grille& g = *g1_;
  const int c = g.MaxCols();
  g.setReDraw(false);
  auto montrer = [&](int col, bool visible) {
    g.setCol(col);
    g.setRow(-1);
    g.setColHidden(!visible);
  };
  const bool v = chko_[size_t(k)]->isChecked();
  switch (k) {
    // With two tests c is 8: the marks are columns 4 and 6, the results 3 and 5, the totals 7 and
    // 8. With no test c is 4 and neither loop runs, so the totals are never taken for a test.
    case 0: for (int col = 4; col <= c - 2; col += 2) montrer(col, v); break;
    case 1: for (int col = 3; col <= c - 3; col += 2) montrer(col, v); break;
    case 2: montrer(c - 1, v), montrer(c, v); break;
    default: montrer(2, v); break;
  }
  g.setReDraw(true);
}

// Fits the grid to the window and its columns. Window measures are in pixels and those of the grid
// in twips, so each one goes through entwips() before it is compared or set.
void entrain::centra() {
  Grille& g = *g1_;
  g.setReDraw(false);
  // The grid starts 34 pixels under the toolbar, which leaves room for label3_ and command1_, or
  // at 40 when the bar is hidden.
  const int haut = bar_->isVisible() ? bar_->y() + bar_->height() + 34 : 40;
  g.setTop(double(entwips(haut)));
  g.setHeight(double(entwips(std::max(120, height() - haut - 40))));
  ajusterlignes(g, int(double(entwips(height()))), 800, 0);
  const double largeur = double(entwips(width()));
  double total = largeurvisible(g);
  // 400 twips are added to the columns, and the window keeps at least 300 free. With 5000 twips of
  // columns in a window of 16800, the grid is 5400 wide and starts at 5700. In a very narrow
  // window the left edge stops at 0.
  total = std::min(total + 400, largeur - 300);
  g.setWidth(total);
  g.setLeft(std::max(0.0, (largeur - total) / 2));
  g.setReDraw(true);
}

void entrain::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreWidget>::resizeEvent(e);
  // The bar ends 260 pixels before the right edge; cb_ starts 10 pixels further, 240 wide, and
  // leaves 10 free. The bar is placed first because label3_, command1_ and centra() all take their
  // height from it.
  bar_->setGeometry(0, menus_->sizeHint().height(), width() - 260, 30);
  cb_->setGeometry(width() - 250, menus_->sizeHint().height() + 3, 240, 24);
  disposerstats();
  // At its size and centred where the window holds it; over the whole window where it does not.
  if (width() < largeurcadg || height() < hauteurcadg)
    cadg_->setGeometry(-1, -1, width() + 2, height() + 2);
  else
    cadg_->setGeometry((width() - largeurcadg) / 2, (height() - hauteurcadg) / 2, largeurcadg,
                       hauteurcadg);
  label3_->move((width() - label3_->width()) / 2, bar_->y() + bar_->height() + 6);
  lbt_->setGeometry(0, height() - 22, width(), 20);
  command1_->setGeometry(10, bar_->y() + bar_->height() + 4, 180, 24);
  cadt_->setGeometry(cadt_->x(), 20, cadt_->width(), std::max(200, height() - 34));
  // The grid is only measured while shown; btg0_Click calls centra() itself after bringing the
  // session view up.
  if (g1_->isVisible()) centra();
}

void entrain::ouvrtest() {
  choixtests_ = false;
  // Must be read before confi(false), which resets vueseance_: this is the one record of the view
  // that the tests list was opened from.
  retourseance_ = vueseance_;
  if (vueseance_) confi(false);
  g2_->setCol(1);
  g2_->setRow(-1);
  g2_->setColHidden(true);
  for (int c = 3; c <= 5; ++c) {
    g2_->setCol(c);
    g2_->setColHidden(false);
  }
  btst_->setVisible(false);
  lbtst_->setVisible(false);
  bar3_->setVisible(true);
  // confi(false) has made the files panel visible, so it is disabled to keep its lists from being
  // used while the tests list lies over it.
  cadg_->setEnabled(false);
  cadt_->move((width() - cadt_->width()) / 2, 20);
  cadt_->setVisible(true);
  cadt_->raise();
  g2_->setFocus();
}

// Opens the selected session in the grid view. cb_Click does the loading, and an empty
// fichierseance_ afterwards means that no session is open, in which case the files panel stays.
void entrain::btg0_Click() {
  marquergrille(false);
  if (l_[1]->currentRow() < 0) {
    ui::msgbox(QStringLiteral("Aucune séance n'est sélectionnée."), ui::style::Critique, QStringLiteral("Tests"));
    return;
  }
  cb_Click(l_[1]->currentRow());
  if (fichierseance_.isEmpty()) return;
  confi(true);
  centra();
  int ligne = 1;
  if (parametresentrain()) {
    const int stockee = enregistrementparametres(4)[44].versentier();
    // The stored row may belong to a longer session. It is taken only from 2 up to the last row,
    // otherwise row 1 is used: a stored 25 in a grid of 20 rows gives 1.
    if (stockee > 1 && stockee <= g1_->MaxRows()) ligne = stockee;
  }
  g1_->SetActiveCell(1, ligne);
  // Set by hand from the row just activated, trimmed and in upper case; the titles of the
  // statistics menu read it.
  joueurcourant_ = g1_->GetText(1, ligne).trimmed().toUpper();
  // Repeated after the loading, the resizing and the change of active cell, so that a session just
  // opened starts as unmodified.
  marquergrille(false);
  // Four columns mean a session without tests, the case in which the hint about adding them is
  // useful.
  label3_->setVisible(g1_->MaxCols() == 4);
  g1_->setFocus();
}

void entrain::m1_Click(int index) {
  // Menu items reached by their keys leave the editor open: what it holds goes in first.
  if (!g1_->validerEdition()) return;
  switch (index) {
    case 0: {
      int16_t modifie = grillemodifiee() ? -1 : 0;
      if (demanderenregistrer(modifie)) enregistrer();
      marquergrille(false);
      confi(false);
      cado_->setVisible(false);
      cad_->setVisible(false);
      chksyn_->setChecked(false);
      break;
    }
    case 2:
      if (!aver()) enregistrer();
      break;
    case 3:
      if (aver()) break;
      marquergrille(false);
      chargerdisposition(dossiertests_ + QStringLiteral("/config.V07"));
      inscr();
      break;
    case 4:
      if (aver()) break;
      chargerdisposition(dossiertests_ + QStringLiteral("/test.ss6"));
      inscr();
      break;
    case 6: {
      if (aver()) break;
      imprimergrille(g1_, {.titre = QStringLiteral("Tests"), .champ = cb_->currentText()});
      break;
    }
    default: close(); break;
  }
}

// Sends each button to the menu handler that does the same work, under that menu's number: Copier
// is button 6 here but entry 8 of the edit menu. An edit still open in a cell is validated first,
// and if it is refused the button does nothing.
void entrain::bar_ButtonClick(int bouton) {
  if (!g1_->validerEdition()) return;
  // Going back to the files and the help come before aver(), so they still answer when it stops
  // the other buttons.
  if (bouton == 1) return m1_Click(0);
  if (bouton == 26) return afficheraide(178);
  if (aver()) return;
  switch (bouton) {
    case 2: m1_Click(2); break;
    case 3: m1_Click(3); break;
    case 4: m1_Click(4); break;
    case 6: m2_Click(8); break;
    case 7: m2_Click(9); break;
    case 9: m1_Click(6); break;
    case 11: m2_Click(0); break;
    case 12: m2_Click(1); break;
    case 14: m2_Click(3); break;
    case 15: m2_Click(4); break;
    // Sorting and merging exist only on the toolbar: 11 and 12 are numbers of m2_Click that no
    // entry of the edit menu carries.
    case 17: m2_Click(11); break;
    case 18: m2_Click(12); break;
    case 20:
      g1_->setFocus();
      configurergrille(g1_, false);
      break;
    case 22: {
      // Brings the end of the list into view, where players are added: 40 rows scroll to row 28,
      // and a grid of 13 rows or fewer stays at row 1.
      g1_->setTopRow(std::max(1, g1_->MaxRows() - 12));
      QWidget* p = afficherselecteur(g1_);
      if (auto* picker = qobject_cast<listj*>(p))
        connect(picker, &listj::fermetureannoncee, this, &entrain::cacherCommand1, Qt::UniqueConnection);
      command1_->setVisible(true);
      command1_->raise();
      break;
    }
    case 24: ouvrtest(); break;
    default: break;
  }
}

// A named method and not a lambda, because Qt::UniqueConnection can only recognise a repeated
// connection to a member function. Opening the same picker again thus adds no second call.
void entrain::cacherCommand1() { command1_->setVisible(false); }

// Enters every player of the open picker into the session, from row 1 down and present by default.
// Without an open picker there is no list to copy and nothing changes.
void entrain::Command1_Click() {
  auto* picker = qobject_cast<listj*>(fenetres::trouver(QStringLiteral("listj")));
  if (!picker) return;
  QListWidget* l = picker->l();
  Grille& g = *g1_;
  g.setReDraw(false);
  // Two rows more than there are players: 3 players give 5 rows, with names written in rows 1 to
  // 3. The rows must exist before the loop writes to them.
  g.setMaxRows(l->count() + 2);
  for (int i = 1; i <= l->count(); ++i) {
    g.SetText(1, i, l->item(i - 1)->text());
    g.SetText(2, i, QStringLiteral("P"));
    g.setRowHeight(i + 1, 300);
  }
  g.setRowHeight(g.MaxRows(), 300);
  g.SetText(1, 0, reglesseance::entetenoms(l->count()));
  // Both come after the loop, since they work on the presence codes and names it has just written.
  couleurspresence();
  calcul();
  g.setReDraw(true);
  marquergrille(true);
}

void entrain::keyPressEvent(QKeyEvent* e) {
  // F2 is also the shortcut of a menu entry, but that menu bar is hidden outside the session view,
  // where its shortcut does not fire. This test takes over there, and only there.
  if (e->key() == Qt::Key_F2 && !vueseance_) {
    cado_->setVisible(true);
    cado_->raise();
    return;
  }
  // Escape puts the options panel away first; only with the panel hidden does the key go on to the
  // base class.
  if (e->key() == Qt::Key_Escape && cado_->isVisible()) {
    cado_->setVisible(false);
    return;
  }
  FenetreGrille<FenetreWidget>::keyPressEvent(e);
}

// Decides whether the window may close; false keeps it open. Closing by the user while the tests
// list or the statistics are shown therefore takes one more close for each panel.
bool entrain::fermetureacceptee() {
  // Its panels are views: the user's close puts one away first, the program's closing goes on at once.
  if (!fermetureduprogramme()) {
    if (cadt_->isVisible()) {
      cmd_Click();
      return false;
    }
    if (cad_->isVisible()) {
      quitterstats();
      return false;
    }
  }
  return fermeturesouspiege(QStringLiteral("\"Form_QueryUnload\" de entrain"), [this] {
    // The change flag is passed on as -1 for yes and 0 for no. An edited grid without a session
    // file has nowhere to be written, so the save below also requires fichierseance_.
    int16_t modifie = grillemodifiee() ? -1 : 0;
    if (demanderenregistrer(modifie) && !fichierseance_.isEmpty()) {
      enregistrerdisposition();
      // A session that could not be written keeps the window open: nothing typed is lost.
      if (!puter()) return false;
    }
    if (!fichierseance_.isEmpty()) verinota();
    // Reached only when the saving, if asked for, has succeeded. Clearing the flag earlier would
    // lose the record of the change in the case where the window stays open.
    marquergrille(false);
    return true;
  });
}

// Stores where the user was, for the next opening: choixrep() reads back the club, category,
// session and option, and btg0_Click the active row. A list without a selection gives -1, which
// choixrep() takes as none.
void entrain::fermeture() {
  souspiege(QStringLiteral("\"Form_Unload\" de entrain"), [this] {
    Globales& g = G();
    if (parametresentrain())
      modifierparametres(4, [this](ParaRec& r4) {
        r4[41] = Valeur::entier(int16_t(l_[2]->currentRow()));
        r4[42] = Valeur::entier(int16_t(l_[0]->currentRow()));
        r4[43] = Valeur::entier(int16_t(l_[1]->currentRow()));
        r4[44] = Valeur::entier(int16_t(g1_->ActiveRow()));
        r4[45] = Valeur::entier(opchks_[0]->isChecked() ? 0 : 1);
        // A combo box without a choice has index -1; 0 is stored instead, so this field never
        // holds a negative position, unlike the lists above.
        r4[46] = Valeur::entier(int16_t(std::max(0, cbnum_->currentIndex())));
      });
    // Reset whether or not a parameters file is open, hence its place outside the condition.
    g.codeappel = 0;
  });
}
