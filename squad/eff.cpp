// The window, its roster selectors and the fills of its grid.
#include "squad/eff.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QShortcut>
#include <QToolBar>

#include "core/attente.h"
#include "socle/chemins.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/listescombinees.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "squad/remplissageeffectif.h"
#include "platform/ui/gardeliste.h"

namespace {

// Builds the squad window and refills its grid whenever the roster choice changes. The centre is
// changementliste: it offers to save the grid on screen, then either loads the roster's saved grid
// or falls back on defaut followed by listotal or inscrlistesauvee. Both fills run agencer,
// ecrirelignes and fin in that order, handing the row count on in ecrites_. disposition_ names the
// grid file that the layout on screen belongs to, and its extension decides which controls are
// offered and which columns are hidden.
constexpr int zoneeff = 43, hautgrilleeff = 1000;

// Column c takes entry c - 1 here and in largeurseff, so the two tables must keep the same order
// and length. The twelfth title is empty because fin writes it after each fill.
const char* const enteteseff[remplissageeffectif::nbcolonnes] = {
    "Noms", "Prénoms", "Championnat", "Club", "Adresse", "Complément d'adresse", "Code Postal", "Ville",
    "Téléphone", "N° Portable", "E-Mail", "", "Date de naissance", "Lieu de naissance", "Année d'arrivée",
    "Poste principal ou statut", "Catégorie", "N° de licence", "Date de la licence", "Payé", "Cotisation",
    "Type de licence", "Nationalité", "Poids", "Taille", "Pointure", "Dossard attitré"};
const int largeurseff[remplissageeffectif::nbcolonnes] = {1800, 1500, 1800, 1800, 2600, 2000, 1100, 1800, 1400,
                                                          1400, 2400, 1800, 1750, 1800, 1600, 2200, 1500, 1600,
                                                          1750, 800,  1100, 1700, 1400, 800,  800,  900,  1400};

// Only the path is put in capitals, so fin must be given in capitals: "effectif.ss6" matches
// "SS6". An empty path matches nothing.
bool finiteneff(const QString& chemin, const char* fin) { return chemin.toUpper().endsWith(QLatin1String(fin)); }

}  // namespace

eff::eff(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("eff"), parent) {
  setWindowTitle(QStringLiteral("Liste des joueurs"));
  construire();
  zonetexture(this, zoneeff, 1);
  resize(1200, 760);
  souspiege(QStringLiteral("\"Form_Load\" de eff"), [this] {
    Globales& g = G();
    deveniractive();
    equipeouverture_ = g.nomequipe;
    // Without a common folder this stays empty: no saved grid is then looked for, enregistrer does
    // nothing, and defaut uses a bare file name.
    dossierlistes_ = g.dossiercommun.isEmpty()
                         ? QString()
                         : chemins::resoudre(chemins::sansSeparateurFinal(g.dossiercommun), QStringLiteral("Divers"));
    listercombinees(cb_[0], 1);
    // The two fixed entries are pushed in front of the combined lists, which therefore start at
    // index 2. changementliste, agencer and listotal rely on these positions.
    cb_[0]->insertItem(0, QStringLiteral("L'équipe"));
    cb_[0]->insertItem(1, QStringLiteral("Le championnat"));
    cb_[0]->setCurrentIndex(0);
    changementliste();
    g1_->setTop(hautgrilleeff);
  });
}

void eff::construire() {
  for (int i = 0; i < 2; ++i) {
    cb_[size_t(i)] = new QComboBox(this);
    cb_[size_t(i)]->setObjectName(QStringLiteral("cb%1").arg(i));
    // Both selectors lead to the same reload, which reads their state itself, so the handler need
    // not know which one moved.
    connect(new GardeListe(cb_[size_t(i)]), &GardeListe::choix, this, [this] {
      souspiege(QStringLiteral("\"cb_Click\" de eff"), [this] { changementliste(); });
    });
  }
  cb_[0]->setGeometry(10, 40, 230, 24);
  cb_[1]->addItems({QStringLiteral("Joueurs"), QStringLiteral("Dirigeants"), QStringLiteral("Totalité")});
  cb_[1]->setPlaceholderText(QStringLiteral("Joueurs"));
  // Nothing is selected at first: the box shows its placeholder and listotal passes -1 to plage
  // until the user picks an entry.
  cb_[1]->setCurrentIndex(-1);
  cb_[1]->setGeometry(250, 40, 150, 24);
  static const char* const options[2] = {"Grille enregistrée", "Grille d'origine"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(options[i]), this);
    o->setObjectName(QStringLiteral("chkg%1").arg(i));
    o->setGeometry(420 + 160 * i, 40, 155, 24);
    o->setVisible(false);
    // released comes from the user's click only. enregistrer can therefore check the first option
    // from code without setting off a reload.
    connect(o, &QRadioButton::released, this, [this] {
      souspiege(QStringLiteral("\"chkg_MouseUp\" de eff"), [this] { changementliste(); });
    });
    chkg_[size_t(i)] = o;
  }
  chkg_[0]->setChecked(true);
  permut_ = new QCheckBox(QStringLiteral("Permuter"), this);
  permut_->setObjectName(QStringLiteral("permut"));
  permut_->setToolTip(QStringLiteral("Permutation de colonnes (voir aide) "));
  permut_->setGeometry(750, 40, 100, 24);
  // toggled also fires when commande or supprimerconfiguration unchecks the box from code, so the
  // normal cursor comes back in those cases too.
  connect(permut_, &QCheckBox::toggled, this, [this](bool coche) {
    souspiege(QStringLiteral("\"permut_MouseUp\" de eff"), [this, coche] {
      if (coche && QFileInfo(chemins::resoudre(G().dossierimages, QStringLiteral("main.ico"))).isFile()) {
        g1_->setCursorIcon(chemins::resoudre(G().dossierimages, QStringLiteral("main.ico")));
        g1_->setCursorStyle(0);
      } else if (!coche) {
        g1_->setCursorIcon(QString());
        g1_->setCursorStyle(1);
      }
    });
  });

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  dessinergrille();

  barre_ = new QWidget(this);
  barre_->setObjectName(QStringLiteral("barre"));
  pgbar_ = new QProgressBar(barre_);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setVisible(false);
  nbli_ = new QLabel(this);
  nbli_->setObjectName(QStringLiteral("nbli"));
  nbli_->setToolTip(QStringLiteral("Nombre de lignes et de colonnes visibles "));
  totcot_ = new QLabel(this);
  totcot_->setObjectName(QStringLiteral("totcot"));
  totcot_->setVisible(false);
  QFont f = totcot_->font();
  f.setBold(true);
  totcot_->setFont(f);

  construirebarre();

  auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(echap, &QShortcut::activated, this, [this] {
    souspiege(QStringLiteral("\"Form_KeyPress\" de eff"), [this] { commande(2); });
  });
  auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(f2, &QShortcut::activated, this, [this] {
    souspiege(QStringLiteral("\"Form_KeyDown\" de eff"),
              [this] { ajusterlignes(*g1_, int(height() * 15), 600, 1); });
  });
  // Connected last, because the handlers use the grid, the swap box and the total label created
  // above.
  connecter();
}

// The built-in layout, drawn once at construction and again by defaut when the default grid file
// cannot be loaded.
void eff::dessinergrille() {
  Grille& g = *g1_;
  g.setReDraw(false);
  g.ClearRange(-1, -1, -1, -1, false);
  g.setMaxRows(0);
  g.setMaxCols(remplissageeffectif::nbcolonnes);
  g.setMaxRows(1);
  g.setCellulesNom([](int c, int) { return c == 1 || c == 2 || c == 4; });  // names, first names, clubs
  g.setAutoSize(true);
  for (int c = 1; c <= remplissageeffectif::nbcolonnes; ++c) {
    g.SetText(c, 0, QString::fromUtf8(enteteseff[c - 1]));
    g.setColWidth(c, largeurseff[c - 1]);
    g.setCol(c);
    // Row -1 addresses the whole column, so the rows that agencer adds later take the same format.
    g.setRow(-1);
    if (c == 13 || c == 19) {
      g.setCellType(typecellule::date);
    } else if (c == 21) {
      g.setCellType(typecellule::nombre);
      // Two decimals are also what totalcolonne looks for before it shows a column's total.
      g.setTypeNumberDecPlaces(2);
    } else {
      g.setCellType(typecellule::texte);
    }
  }
  g.setReDraw(true);
}

void eff::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreWidget>::resizeEvent(e);
  bar2barre_->setGeometry(0, 0, width(), 34);
  barre_->setGeometry(0, height() - 24, width(), 24);
  pgbar_->setGeometry(0, 0, width(), 24);
  nbli_->setGeometry(870, 44, 250, 20);
  totcot_->adjustSize();
  // Centred just above the 24-pixel bottom bar: in a window 760 high, a label 16 high goes to 760
  // - 24 - 16 - 4 = 716. totalcolonne repeats this sum when the text changes.
  totcot_->move((width() - totcot_->width()) / 2, height() - 24 - totcot_->height() - 4);
  souspiege(QStringLiteral("\"Form_Resize\" de eff"), [this] { centrer(0); });
  appliquertexture(this, zoneeff);
}

// A list the user asked to save and that was not written keeps the window open with it.
bool eff::fermetureacceptee() {
  return fermeturesouspiege(QStringLiteral("\"Form_QueryUnload\" de eff"), [this] {
    // The tests run from left to right, so the file is written only after a yes and only when a
    // name is known. Closing is accepted on a no, without a name, or after a successful write.
    if (!demandersauvergrille() || disposition_.isEmpty() || sauverdisposition()) return true;
    marquergrille(true);  // asked again at the next question
    return false;
  });
}

void eff::fermeture() { fermer(); }

bool eff::estsauvegarde() const { return finiteneff(disposition_, "LIS"); }

bool eff::sauverdisposition() {
  // A cell still being edited is validated first, so its text goes into the file; if the grid
  // refuses it, nothing is written.
  if (!g1_->validerEdition() || disposition_.isEmpty()) return false;
  QDir().mkpath(QFileInfo(disposition_).absolutePath());
  QString raison;
  if (fichiergrille::enregistrer(*g1_, disposition_, &raison)) return true;
  ui::msgbox(QStringLiteral("La grille n'a pas été enregistrée dans le fichier ") + QFileInfo(disposition_).fileName() +
                 QStringLiteral(".") + CRLF + raison,
             ui::style::Critique, QStringLiteral("Enregistrer"));
  return false;
}

void eff::changementliste() {
  // The message boxes and processEvents below let events run, so a second change could start
  // inside the first. It is dropped here.
  if (occupe_) return;
  occupe_ = true;
  // Clears the flag however the function is left, including by an exception. Otherwise one failed
  // fill would block every later roster change.
  struct Fin {
    eff* w;
    ~Fin() { w->occupe_ = false; }
  } garde{this};
  Globales& g = G();
  g1_->setVisible(false);
  g.numecran = ecran();
  // Must come before disposition_ is changed below: the save goes to the file that name holds,
  // which is still the one of the grid being left.
  if (demandersauvergrille()) sauverdisposition();
  fermer();
  if (cb_[0]->currentIndex() < 0) cb_[0]->setCurrentIndex(0);
  const QString sauvee =
      dossierlistes_.isEmpty() ? QString() : chemins::dansDossier(dossierlistes_, cb_[0]->currentText() + QStringLiteral(".LIS"));
  const bool existe = !sauvee.isEmpty() && QFileInfo(sauvee).isFile();
  chkg_[0]->setVisible(existe);
  chkg_[1]->setVisible(existe);
  bool depuissauvee = false;
  // The saved grid is used only if it exists and its option is checked. If loading it fails,
  // depuissauvee stays false and the default layout with a fresh fill takes over.
  if (existe && chkg_[0]->isChecked()) {
    disposition_ = sauvee;
    depuissauvee = chargergrille(*g1_, sauvee);
    if (depuissauvee) centrer(0);
  }
  if (!depuissauvee) defaut();
  // The default grid cannot be deleted, so the delete button is live only for a saved one.
  bar2_[3]->setEnabled(!finiteneff(disposition_, "SS6"));
  const int index = cb_[0]->currentIndex();
  QString partie;
  if (index == 0) {
    partie = QStringLiteral("de ") + formatnompropre(g.nomequipe);
    // A saved grid already holds its rows; filling again would overwrite what the user arranged.
    if (!depuissauvee) listotal();
  } else if (index == 1) {
    partie = QStringLiteral("(toutes les équipes)");
    if (!depuissauvee) listotal();
  } else {
    partie = QStringLiteral("(liste combinée)");
    if (!depuissauvee) {
      fichierliste_ = cb_[0]->currentText() + QStringLiteral("_LJX");
      inscrlistesauvee();
    }
  }
  // Painting only: the user's clicks wait until the change is over.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  g1_->setVisible(true);
  nblignt();
  // The choice between players and officials only acts through listotal, so it is hidden for a
  // saved grid and for combined lists.
  cb_[1]->setVisible(!finiteneff(disposition_, "LIS") && index <= 1);
  setWindowTitle(QStringLiteral("Joueurs ") + partie);
}

void eff::defaut() {
  g1_->setReDraw(false);
  // The name is set even when the file is missing, so the ending "SS6" marks the default layout in
  // either case.
  disposition_ = dossierlistes_.isEmpty() ? QStringLiteral("effectif.ss6")
                                          : chemins::resoudre(dossierlistes_, QStringLiteral("effectif.ss6"));
  if (!chargergrille(*g1_, disposition_)) dessinergrille();
  cb_[0]->setEnabled(true);
  cb_[1]->setEnabled(true);
  optionsfeuille(*g1_);
  g1_->setReDraw(true);
}

// Prepares the grid for a fill and leaves redrawing off. fin turns it on again; a caller that
// gives up before fin must do so itself, as inscrlistesauvee does.
void eff::agencer() {
  Grille& g = *g1_;
  g.setReDraw(false);
  g.ClearRange(1, 1, g.MaxCols(), g.MaxRows(), true);
  // Room for the fill; fin cuts the grid back to the rows really written.
  g.setMaxRows(5000);
  if (!estsauvegarde()) {
    const int index = cb_[0]->currentIndex();
    g.setCol(3);
    // Columns 3 and 4 hold championship and club. Index 0 hides both, index 1 shows the club only,
    // and a combined list shows both. A saved layout keeps its own choice.
    g.setColHidden(index < 2);
    g.setCol(4);
    g.setColHidden(index == 0);
  }
  if (bar2_[16]->isChecked()) bar2_[16]->setChecked(false);
}

void eff::fermer() {
  // Nothing to put back: the fills read every file privately.
}

void eff::progression(int valeur, int maximum) {
  pgbar_->setMaximum(maximum);
  pgbar_->setValue(valeur);
  pgbar_->setVisible(true);
}

void eff::ecrirelignes(const QVector<QStringList>& lignes) {
  Grille& g = *g1_;
  // Rows count from 1, so after the loop this is both the last row written and the number of rows;
  // with no lines it stays 0.
  ecrites_ = 0;
  for (const QStringList& l : lignes) {
    ++ecrites_;
    // One block per row.
    g.setCol(1);
    g.setRow(ecrites_);
    g.setCol2(remplissageeffectif::nbcolonnes);
    g.setRow2(ecrites_);
    g.setBlockMode(true);
    // Tabs part the fields, so one assignment fills the whole row from column 1 on.
    g.setClip(l.join(QLatin1Char('\t')));
    g.setBlockMode(false);
  }
}

void eff::listotal() {
  Globales& g = G();
  const QString dossierchamp = chemins::resoudre(chemins::sansSeparateurFinal(g.dossiercourant).trimmed(),
                                                 g.nomchamp.trimmed() + QStringLiteral(".~6K"));
  const bool championnat = cb_[0]->currentIndex() == 1;
  const auto r = remplissageeffectif::listotal(dossierchamp, g.nomequipe, championnat,
                                               remplissageeffectif::plage(cb_[1]->currentIndex()), g.dossiercommun,
                                               [this](int v, int m) { progression(v, m); });
  // Leaves before agencer, so the grid stays as defaut set it up, with redrawing on.
  if (!r.fait) return;
  agencer();
  ecrirelignes(r.lignes);
  fin();
  // Shown only after fin, when redrawing is on again and the progress bar is hidden.
  direcotisations(r.cotisations);
}

void eff::direcotisations(const lectureunique::Releve& releve) {
  if (!releve.vide()) ui::msgbox(releve.message(), ui::style::Exclamation, QStringLiteral("Effectif"));
}

void eff::inscrlistesauvee() {
  Globales& g = G();
  const QString chemin = cheminliste(fichierliste_);
  if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) {
    ui::msgbox(QStringLiteral("Le fichier ") + sansextension(fichierliste_) +
                   QStringLiteral(" n'a pas été trouvé ou n'est pas conforme.") + CRLF + QStringLiteral("Veuillez vérifier svp."),
               ui::style::OK | ui::style::Critique | ui::style::BoutonAide | ui::style::DefautBouton2,
               QStringLiteral("Effectif"), g.fichieraide, 165);
    g1_->setReDraw(true);
    return;
  }
  agencer();
  const auto r = remplissageeffectif::inscrlistesauvee(chemin, g.dossiercommun, [this](int v, int m) { progression(v, m); });
  if (r.etat == remplissageeffectif::RemplissageListe::nonconforme) {
    // verifliste tells the user; number 2 is given back what it held.
    FichierAleatoire& f = fichier(numero::listecomb);
    // Path and record length are both noted before verifliste runs, since reopening needs the two.
    // A number that was closed before stays closed.
    const QString avant = f.estOuvert() ? f.chemin() : QString();
    const int longueur = f.longueurEnregistrement();
    verifliste(fichierliste_, 1);
    f.fermer();
    if (!avant.isEmpty()) f.ouvrir(avant, longueur);
    g1_->setReDraw(true);
    return;
  }
  ecrirelignes(r.lignes);
  fin();
  direcotisations(r.cotisations);
  // An empty list brings up the same message even when no missing folder was noted.
  if (!r.dossiersmanquants.isEmpty() || r.lignes.isEmpty())
    ui::msgbox(QStringLiteral("Il semble que des liens aient été détruits lors de déplacements ou suppressions de fichiers ou de dossiers.") +
                   CRLF + CRLF + QStringLiteral("Exemple : ") + CRLF + r.dossiersmanquants +
                   QStringLiteral(" n'existe(nt) plus.") + CRLF + CRLF + QStringLiteral("Veuillez lire l'aide fournie SVP."),
               ui::style::OK | ui::style::Information | ui::style::BoutonAide | ui::style::DefautBouton2,
               QStringLiteral("Liste combinées"), g.fichieraide, 165);
}

void eff::fin() {
  Grille& g = *g1_;
  g.SetText(12, 0, remplissageeffectif::titrecolonne12(G().enrpara[61].verstexte().trimmed()));
  // The surplus rows go before centrer runs, so the grid's height is fitted to the rows that
  // remain.
  g.setMaxRows(ecrites_);
  g.setReDraw(true);
  centrer(0);
  pgbar_->setVisible(false);
}

// Mode 1 fits the rows, mode 2 fits and centres the columns, and mode 0 does both. Window sizes
// are in pixels and the grid's in twips, 15 to the pixel.
void eff::centrer(int mode) {
  Grille& g = *g1_;
  if (mode == 0 || mode == 2) {
    g.setLeft(0);
    ajustercolonnes(g, width() * 15, 400);
    // A window 1200 pixels wide is 18000 twips: a grid of 15000 starts at 1500, and one wider than
    // the window starts at 0.
    g.setLeft(std::max(0.0, (width() * 15 - g.Width()) / 2));
  }
  if (mode == 0 || mode == 1) ajusterlignes(g, (height() - 24) * 15, 600, 0);
}

// Counts only what is not hidden. The loops move the grid's current row and column, so code
// running afterwards must set its own.
void eff::nblignt() {
  Grille& g = *g1_;
  int lignes = 0, colonnes = 0;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    g.setRow(r);
    if (!g.RowHidden()) ++lignes;
  }
  for (int c = 1; c <= g.MaxCols(); ++c) {
    g.setCol(c);
    if (!g.ColHidden()) ++colonnes;
  }
  nbli_->setText(QString::number(lignes) + QStringLiteral(" lignes et ") + QString::number(colonnes) +
                 QStringLiteral(" colonnes"));
}
