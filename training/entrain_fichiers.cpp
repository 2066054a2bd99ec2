// The file view: the lists of clubs, categories and sessions, their pop-up
// commands (add, rename, delete), the copy of a session by drag onto a
// category; opening, loading and saving a session.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

#include "core/textes.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/verifsaisie.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "socle/chemins.h"
#include "socle/erreur.h"
#include "socle/horloge.h"
#include "training/cellulesgrille.h"
#include "training/entrain.h"
#include "training/reglesseance.h"

namespace {

// Label put in the drag data by glisserseance and compared again on enter, move and drop, so a
// drag that carries another label is ignored by the categories list.
const QString etiquetteseance = QStringLiteral("l1");
const QString titretests = QStringLiteral("Gestion des tests");

// Indexed by list number: 0 categories, 1 sessions, 2 clubs. The same numbering holds for l_,
// lbl_, entreeliste and listecourante_, so the order of these titles cannot change alone.
const char* const titreslistes[3] = {"Catégories", "Séances", "Clubs"};

// A list's entry on disk, "%1" for the name: 0 categories, 1 sessions, 2 clubs.
QString entreeliste(int liste) {
  // A category "U15" is the folder "U15~", a session "Test" the file "Test.TST" and a club "ABC"
  // the folder "ABC&~". The lists show the bare name, and seance::refusnom judges a name together
  // with this pattern.
  const QString entree[3] = {QStringLiteral("%1~"), QStringLiteral("%1.TST"), QStringLiteral("%1&~")};
  return entree[liste];
}

// The name of a session asked, for a new one or a rename.
QString nomtape(const QString& defaut, const ui::Verification& verification) {
  // Returns the text as typed. The callers turn it into the stored name with seance::nomseance and
  // treat a blank answer as the end of the command.
  return ui::inputbox(
      QStringLiteral("Tapez le nom de la séance d'entraînement") + CRLF + CRLF +
          QStringLiteral("S'il s'agit d'une date, tapez cette date sous la forme JJMMAAAA   (Ex : 26041997 = Samedi 26 "
                         "Avril 1997)") +
          CRLF + CRLF + QStringLiteral("Veuillez consulter l'aide fournie svp.") + CRLF,
      QStringLiteral("Gestion des fichiers"), defaut, G().fichieraide, 180, verification, ui::Attendu::nom);
}

// Its optional number, at creation.
QString numerotape(const QString& defaut) {
  // No check is passed to this box: the number is judged by ajouter once it has been joined to the
  // name.
  return ui::inputbox(QStringLiteral("Tapez le numéro de la séance de tests. (Facultatif)") + CRLF + CRLF +
                          QStringLiteral("Veuillez lire l'aide fournie svp."),
                      QStringLiteral("Création d'un fichier"), defaut, G().fichieraide, 180);
}

}  // namespace

// Builds the panel and links its widgets to the handlers; it fills no list. Both the lists and
// their viewports get this window's event filter, because Qt delivers the mouse and drag events of
// a scrolling widget to its viewport.
void entrain::construirefichiers() {
  cadg_ = new QFrame(this);
  cadg_->setObjectName(QStringLiteral("cadg"));
  cadg_->setFrameShape(QFrame::Panel);
  cadg_->setAutoFillBackground(true);
  cadg_->resize(largeurcadg, hauteurcadg);
  // Clubs first on the left, then categories, then sessions.
  const int gauche[3] = {300, 580, 20};
  for (int i = 0; i < 3; ++i) {
    lbl_[size_t(i)] = new QLabel(QString::fromUtf8(titreslistes[i]), cadg_);
    lbl_[size_t(i)]->setObjectName(QStringLiteral("lbl%1").arg(i));
    // Each column is 260 wide: clubs run from 20 to 280, categories from 300 to 560 and sessions
    // from 580 to 840, which leaves 20 pixels at the right of the 860-pixel panel.
    lbl_[size_t(i)]->setGeometry(gauche[i], 14, 260, 22);
    lbl_[size_t(i)]->setStyleSheet(QStringLiteral("color: #0000FF; font-weight: bold;"));
    // The labels take drops so that Qt sends them drag events: glisserseance uses these to turn
    // the highlight off when the pointer passes over a title.
    lbl_[size_t(i)]->setAcceptDrops(true);
    lbl_[size_t(i)]->installEventFilter(this);
    auto* l = new QListWidget(cadg_);
    l->setObjectName(QStringLiteral("l%1").arg(i));
    l->setGeometry(gauche[i], 40, 260, 330);
    l->installEventFilter(this);
    l->viewport()->installEventFilter(this);
    // A row chosen by the mouse or the keys lists what it holds.
    connect(new GardeListe(l), &GardeListe::choix, this, [this, i] { choisirliste(i); });
    l_[size_t(i)] = l;
  }
  // Categories are the target of a copy by drag, sessions its source, so this list takes drops and
  // the other two do not.
  l_[0]->setAcceptDrops(true);
  l_[0]->viewport()->setAcceptDrops(true);
  // A double click on a session ends in the same btg0_Click as the Ouvrir button.
  connect(l_[1], &QListWidget::itemDoubleClicked, this, [this] {
    souspiege(QStringLiteral("\"l_DblClick\" de entrain"), [this] {
      effetbouton(btg_[0], 1);
      effetbouton(btg_[0], -1);
      btg0_Click();
    });
  });
  const char* bulles[2] = {"Ouvrir et afficher la séance sélectionnée ", "Aide "};
  const char* textes[2] = {"Ouvrir", "Aide"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new BoutonImage(QString::fromUtf8(textes[i]), cadg_);
    b->setObjectName(QStringLiteral("btg%1").arg(i));
    b->setToolTip(QString::fromUtf8(bulles[i]));
    b->setFrameShape(QFrame::Panel);
    b->setFrameShadow(QFrame::Raised);
    b->setAlignment(Qt::AlignCenter);
    b->setGeometry(580 + 140 * i, 384, 120, 30);
    btg_[size_t(i)] = b;
  }
  connect(btg_[0], &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"btg_MouseUp\" de entrain"), [this] { btg0_Click(); }); });
  connect(btg_[1], &BoutonImage::clic, this, [] { afficheraide(173); });
  lbtt_ = new BoutonImage(QStringLiteral("T"), cadg_);
  lbtt_->setObjectName(QStringLiteral("lbtt"));
  lbtt_->setToolTip(QStringLiteral("Liste des tests"));
  lbtt_->setFrameShape(QFrame::Panel);
  lbtt_->setFrameShadow(QFrame::Raised);
  lbtt_->setAlignment(Qt::AlignCenter);
  lbtt_->setGeometry(20, 384, 40, 30);
  connect(lbtt_, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"lbtt_MouseUp\" de entrain"), [this] { ouvrtest(); }); });
  const char* aides[4] = {"Pour configurer l'une des 3 listes...", "(Clubs, Catégories ou Séances)",
                          "cliquez avec le bouton DROIT de la souris dans la liste concernée.",
                          "Veuillez consulter l'aide fournie svp."};
  for (int i = 0; i < 4; ++i) {
    label2_[size_t(i)] = new QLabel(QString::fromUtf8(aides[i]), cadg_);
    label2_[size_t(i)]->setObjectName(QStringLiteral("Label2_%1").arg(i));
    // The four lines start at 380, 406, 432 and 458; the last one ends at 482, inside the
    // 500-pixel panel.
    label2_[size_t(i)]->setGeometry(80, 380 + 26 * i, 480, 24);
  }
}

// --- The lists

void entrain::remplclub() {
  l_[2]->clear();
  l_[2]->addItems(seance::clubs(dossiertests_));
}

// Reads the folder in dossierclub_, so that field must be set first. Clearing the list drops its
// selection, and the caller chooses a row again.
void entrain::remplcat() {
  l_[0]->clear();
  l_[0]->addItems(seance::categories(dossierclub_));
}

// Fills the sessions list and the combo box from one list of names, so that a position means the
// same session in both; cb_Click relies on this. It also forgets the loaded session, so a caller
// that opens one must set fichierseance_ after this call.
void entrain::rempl() {
  parprogramme_ = true;
  l_[1]->clear();
  cb_->clear();
  // Drops the final "~": "U15~" gives "U15". With no category chosen the count is 0, because
  // chopped must not be asked for more characters than the string holds.
  const QStringList s = seance::seances(seance::dossiercategorie(dossierclub_, dossiercategorie_.chopped(
                                                                                 dossiercategorie_.isEmpty() ? 0 : 1)));
  l_[1]->addItems(s);
  cb_->addItems(s);
  // Qt makes the first item current when items are added to an empty combo box; -1 undoes that, as
  // no session is open yet.
  cb_->setCurrentIndex(-1);
  parprogramme_ = false;
  fichierseance_.clear();
}

// Path of the named session in the current club and category. It follows dossierclub_ and
// dossiercategorie_ as they stand, so a path needed after these change must be taken before.
QString entrain::tra(const QString& nom) const {
  QString c = dossiercategorie_;
  if (c.endsWith(QLatin1Char('~'))) c.chop(1);
  return seance::fichierseance(seance::dossiercategorie(dossierclub_, c), nom);
}

// Empty when no row is current; the callers use that as their test for "nothing selected".
QString entrain::selection(int liste) const {
  const QListWidgetItem* i = l_[size_t(liste)]->currentItem();
  return i && l_[size_t(liste)]->currentRow() >= 0 ? i->text() : QString();
}

// Chooses a row from code and runs what a click on it would do. A position of -1 just removes the
// selection.
void entrain::selectionner(int liste, int position) {
  l_[size_t(liste)]->setCurrentRow(position);
  if (position >= 0) l_Click(liste);
}

// l_Click comes first because it sets the folders that `lieu` is built from, and listecourante_,
// which renommerselection reads to know which list it works on.
void entrain::choisirliste(int index) {
  souspiege(QStringLiteral("\"l_Click\" de entrain"), [&] {
    l_Click(index);
    // An older entry named alike but for blanks opens as itself; a name of its own is offered.
    const QString nom = selection(index);
    // The list's own folder: the clubs in the tests folder, the categories in the club's.
    const QString lieu = index == 2 ? dossiertests_ : index == 0 ? dossierclub_ : dossierclub_ + '/' + dossiercategorie_;
    // The test runs from left to right, so the user is asked about renaming only if the name has a
    // twin in its own list.
    if (!nom.isEmpty() && ajumeau(nomsliste(index), nom) && proposerrenommage(nom, titretests, lieu)) renommerselection();
  });
}

// The choice cascades downwards: a club refills categories and sessions, a category refills
// sessions, while a session is merely remembered as the current list. No session file is opened
// here.
void entrain::l_Click(int index) {
  listecourante_ = index;
  const QString nom = selection(index);
  if (nom.isEmpty()) return;
  if (index == 0) {
    dossiercategorie_ = nom + QLatin1Char('~');
    rempl();
    // Selects the first session without opening it; fichierseance_ stays empty after rempl.
    if (l_[1]->count() > 0) l_[1]->setCurrentRow(0);
  } else if (index == 2) {
    dossierclub_ = seance::dossierclub(dossiertests_, nom);
    // Cleared before the lists are refilled, otherwise rempl would join the former club's category
    // to the new club's folder.
    dossiercategorie_.clear();
    remplcat();
    rempl();
    // The first category is chosen in turn, so that its sessions show at once. The nested call
    // goes one level deep, since the category branch does not call l_Click.
    if (l_[0]->count() > 0) {
      l_[0]->setCurrentRow(0);
      l_Click(0);
    }
    // The nested l_Click(0) has set the current list to 0; the user chose a club, and the commands
    // must act on that club.
    listecourante_ = 2;
  }
}

// True means "stop": nothing is selected or no session is loaded, and the user has been told. A
// selected row is not enough, since selecting a session does not load it.
bool entrain::aver() {
  if (l_[1]->currentRow() >= 0 && !fichierseance_.isEmpty()) return false;
  ui::msgbox(QStringLiteral("Sélectionnez un fichier dans la liste (ou créez un nouveau fichier)"),
             ui::style::Critique, titretests);
  return true;
}

// Red while a drag is over a category, blue otherwise. Switching off also restores the title; the
// "Copier dans" text is set by glisserseance after switching on.
void entrain::copi(bool drapeau) {
  lbl_[0]->setStyleSheet(drapeau ? QStringLiteral("color: #FF0000; font-weight: bold;")
                                 : QStringLiteral("color: #0000FF; font-weight: bold;"));
  if (!drapeau) lbl_[0]->setText(QStringLiteral("Catégories"));
}

void entrain::menufichiers(int liste, const QPoint& ou) {
  // Remembered before the menu opens: popup returns at once, and the command chosen later finds
  // its list in this field.
  listecourante_ = liste;
  const QString objet[3] = {QStringLiteral("une catégorie"), QStringLiteral("une séance de tests"),
                            QStringLiteral("un club")};
  const QString ce[3] = {QStringLiteral("la catégorie"), QStringLiteral("la séance de tests"), QStringLiteral("le club")};
  // French agreement: "la catégorie sélectionnée" and "la séance de tests sélectionnée" take the
  // "e", "le club sélectionné" does not.
  const QString genre = liste == 2 ? QString() : QStringLiteral("e");
  const QString nom = selection(liste);
  const QString choisi = nom.isEmpty() ? QStringLiteral("  (Aucun)") : QStringLiteral("  (") + nom + QLatin1Char(')');
  m_[0]->setText(QStringLiteral("Ajouter ") + objet[liste]);
  m_[1]->setText(QStringLiteral("Renommer ") + ce[liste] + QStringLiteral(" sélectionné") + genre + choisi);
  m_[2]->setText(QStringLiteral("Supprimer ") + ce[liste] + QStringLiteral(" sélectionné") + genre + choisi);
  a_[0]->popup(ou);
}

// --- The file commands

QStringList entrain::nomsliste(int liste) const {
  QStringList r;
  for (int i = 0; i < l_[size_t(liste)]->count(); ++i) r << l_[size_t(liste)]->item(i)->text();
  return r;
}

// Judges the form of the name first, then its twins, and gives the text to show or an empty string
// when the name is accepted. The name box and nomvalide both go through it, so their rules stay
// the same.
QString entrain::motifnomliste(const QString& nom, int liste, const QString& ancien) const {
  const QString refus = seance::refusnom(nom, entreeliste(liste));
  if (!refus.isEmpty()) return refus;
  // Another entry of the list that differs by blanks or case alone would be a twin of it.
  QStringList autres = nomsliste(liste);
  // Lets an entry be renamed to a variant of itself: from "u15" to "U15" the old name is out of
  // the comparison, so it is not reported as a twin.
  autres.removeAll(ancien);
  if (nomjumeau(autres, nom).isEmpty()) return QString();
  if (liste == 1) return QStringLiteral("Ce fichier a déjà été créé.");
  // A rename always has the selected name as `ancien`; an addition has none.
  if (!ancien.isEmpty()) return QStringLiteral("Ce fichier existe déjà.");
  return liste == 0 ? QStringLiteral("la catégorie existe déjà.") : QStringLiteral("le club existe déjà.");
}

// The returned function holds its own copies of `liste`, `ancien` and `jumeaux`, so it can outlive
// the arguments, such as the temporary {} passed for an addition. It also keeps `this`, so the
// window must live as long as the box.
ui::Verification entrain::verifnomliste(int liste, const QString& ancien, bool jumeaux) const {
  return [this, liste, ancien, jumeaux](const QString& tape) -> std::optional<ui::Refus> {
    // An empty or blank answer ends the command, as Annuler does.
    if (nomstocke(tape).isEmpty()) return std::nullopt;
    // The name judged is the one that would be stored, not the raw text. For a session that is the
    // result of nomseance without a number, and today's date is passed to it.
    const QString nom = liste == 1 ? seance::nomseance(tape, QString(), horloge::aujourdhui()) : nomstocke(tape);
    ui::Refus r;
    r.message = jumeaux ? motifnomliste(nom, liste, ancien) : seance::refusnom(nom, entreeliste(liste));
    if (r.message.isEmpty()) return std::nullopt;
    ui::bip();
    r.titre = titretests;
    r.curseur = apresintenable(tape);
    return r;
  };
}

// The same rule as in the name box, for a name known only after the box has closed: ajouter uses
// it on the session name once the number is joined.
bool entrain::nomvalide(const QString& nom, int liste, const QString& ancien) {
  const QString refus = motifnomliste(nom, liste, ancien);
  if (refus.isEmpty()) return true;
  ui::bip();
  ui::msgbox(refus, ui::style::Critique, titretests);
  return false;
}

void entrain::signalerrenommage(const QString& ancien, const QString& raison) {
  ui::msgbox(QStringLiteral("« ") + ancien + QStringLiteral(" » n'a pas été renommé.") + CRLF + CRLF + raison,
             ui::style::Critique, titretests);
}

void entrain::m_Click(int index) {
  if (index == 0) ajouter();
  else if (index == 2) renommerselection();
  else supprimerselection();
}

void entrain::ajouter() {
  const int liste = listecourante_;
  // A category is a folder inside a club and a session a file inside a category, so the parent
  // must be selected first. A club needs no parent but the tests folder.
  if (liste == 0 && l_[2]->currentRow() < 0) {
    ui::msgbox(QStringLiteral("Veuillez sélectionner ou créer d'abord un club svp."), ui::style::Critique,
               QStringLiteral("Tests"));
    return;
  }
  if (liste == 1 && l_[0]->currentRow() < 0) {
    ui::msgbox(QStringLiteral("Veuillez sélectionner ou créer d'abord une catégorie svp."), ui::style::Critique,
               QStringLiteral("Tests"));
    return;
  }
  if (liste != 1) {
    const QString quoi = liste == 0 ? QStringLiteral("la catégorie") : QStringLiteral("le club");
    const QString nom = nomstocke(ui::inputbox(QStringLiteral("Tapez ") + quoi + QStringLiteral(" à créer svp"),
                                               QStringLiteral("Création"), QString(), verifnomliste(liste, {}),
                                               ui::Attendu::nom));
    if (nom.isEmpty()) return;
    const QString parent = liste == 0 ? dossierclub_ : dossiertests_;
    const QString dossier = liste == 0 ? nom + QLatin1Char('~') : nom + QStringLiteral("&~");
    // The box compared the name with the entries shown; this looks at the disk, where a folder may
    // have appeared since the list was filled.
    if (seance::existe(parent, dossier)) {
      ui::msgbox(quoi + QStringLiteral(" existe déjà."), ui::style::Critique, titretests);
      return;
    }
    QString raison;
    // On failure the command returns before any list is cleared, so the selection stays as it was.
    if (!seance::creerdossier(parent + QLatin1Char('/') + dossier, &raison)) {
      ui::msgbox(quoi.left(1).toUpper() + quoi.mid(1) + QStringLiteral(" « ") + nom +
                     QStringLiteral(" » n'a pas été créé") + (liste == 0 ? QStringLiteral("e.") : QStringLiteral(".")) +
                     CRLF + CRLF + raison,
                 ui::style::Critique, titretests);
      return;
    }
    l_[1]->clear();
    cb_->clear();
    // Refilled, so that the positions remembered are those of the next opening.
    if (liste == 0) remplcat();
    else remplclub();
    // The refill dropped the selection. The new entry is found by its exact text and chosen
    // through selectionner, which makes its folder the current one and refills the lists below it.
    const QList<QListWidgetItem*> trouves = l_[size_t(liste)]->findItems(nom, Qt::MatchExactly);
    if (!trouves.isEmpty()) selectionner(liste, l_[size_t(liste)]->row(trouves.first()));
    return;
  }
  // The name's own form is judged in its box: a session of that name may exist
  // and still take a number. The numbered name is judged whole: a form it
  // cannot take asks both boxes again holding what was typed; a twin session
  // ends the command, as an existing file does.
  QString tape, numero, nom, forme;
  // `tape` and `numero` live outside the loop, so each new round offers the previous answers as
  // defaults.
  do {
    tape = nomtape(tape, verifnomliste(1, {}, false));
    if (nomstocke(tape).isEmpty()) return;
    numero = numerotape(numero);
    nom = seance::nomseance(tape, numero, horloge::aujourdhui());
    forme = seance::refusnom(nom, entreeliste(1));
    if (!forme.isEmpty()) {
      ui::bip();
      ui::msgbox(forme, ui::style::Critique, titretests);
    }
  } while (!forme.isEmpty());
  // The form has passed in the loop, so what can still stop the name here is a twin in the
  // sessions list.
  if (!nomvalide(nom, 1)) return;
  const QString chemin = tra(nom);
  QString c = dossiercategorie_;
  c.chop(1);
  if (seance::existe(seance::dossiercategorie(dossierclub_, c), nom + QStringLiteral(".TST"))) {
    ui::msgbox(QStringLiteral("Ce fichier a déjà été créé."), ui::style::Critique, titretests);
    return;
  }
  fichier(numero::seance).fermer();
  QString raison;
  if (!seance::creerseance(chemin, &raison)) {
    ui::msgbox(QStringLiteral("La séance n'a pas été créée : le fichier ne peut pas être écrit.") + CRLF + CRLF + raison,
               ui::style::Critique, titretests);
    return;
  }
  // Must come before fichierseance_ is set below, because rempl empties that field.
  rempl();
  const QList<QListWidgetItem*> trouves = l_[1]->findItems(nom, Qt::MatchExactly);
  if (!trouves.isEmpty()) l_[1]->setCurrentItem(trouves.first());
  ouvrirfichier(chemin);
  fichierseance_ = chemin;
}

// Works on the selection of listecourante_. A club or category is a folder and keeps its "&~" or
// "~" ending; a session is a file whose new name goes through nomseance, so a date can be typed
// here as at creation.
void entrain::renommerselection() {
  const int liste = listecourante_;
  const QString ancien = selection(liste);
  if (ancien.isEmpty()) {
    ui::msgbox(QStringLiteral("Veuillez sélectionner d'abord le fichier à traiter svp."), ui::style::Critique,
               QStringLiteral("Tests"));
    return;
  }
  if (liste != 1) {
    const QString nom =
        nomstocke(ui::inputbox(QStringLiteral("Tapez la nouvelle appellation svp"), QStringLiteral("Renommer"), ancien,
                               verifnomliste(liste, ancien), ui::Attendu::nom));
    if (nom.isEmpty()) return;
    const QString parent = liste == 0 ? dossierclub_ : dossiertests_;
    const QString marque = liste == 0 ? QStringLiteral("~") : QStringLiteral("&~");
    // A change of case alone skips the disk test: where the file system ignores case, going from
    // "u15" to "U15" would find the folder being renamed and refuse it.
    if (nom.compare(ancien, Qt::CaseInsensitive) != 0 && seance::existe(parent, nom + marque)) {
      ui::msgbox(QStringLiteral("Ce fichier existe déjà."), ui::style::Critique, titretests);
      return;
    }
    // The session file is closed first, since Windows can refuse to rename a folder while a file
    // inside it is open.
    fichier(numero::seance).fermer();
    const int position = l_[size_t(liste)]->currentRow();
    QString raison;
    // A failure is reported but does not end the command: the list is refilled in both cases, so
    // it shows what is on disk.
    if (!seance::renommer(parent + QLatin1Char('/') + ancien + marque, parent + QLatin1Char('/') + nom + marque, &raison))
      signalerrenommage(ancien, raison);
    if (liste == 0) remplcat();
    else remplclub();
    selectionner(liste, position);
    return;
  }
  const QString tape = nomtape(ancien, verifnomliste(1, ancien));
  if (nomstocke(tape).isEmpty()) return;
  const QString nom = seance::nomseance(tape, QString(), horloge::aujourdhui());
  QString c = dossiercategorie_;
  c.chop(1);
  const QString dossier = seance::dossiercategorie(dossierclub_, c);
  if (nom.compare(ancien, Qt::CaseInsensitive) != 0 && seance::existe(dossier, nom + QStringLiteral(".TST"))) {
    ui::msgbox(QStringLiteral("Ce fichier a déjà été créé."), ui::style::Critique, titretests);
    return;
  }
  fichier(numero::seance).fermer();
  QString raison;
  // Both paths use the current category, so the session changes name without changing folder.
  if (!seance::renommer(tra(ancien), tra(nom), &raison)) signalerrenommage(ancien, raison);
  // Also empties fichierseance_, so the window no longer points at the old name. If the rename
  // failed, the new name is not found below and no row is selected.
  rempl();
  const QList<QListWidgetItem*> trouves = l_[1]->findItems(nom, Qt::MatchExactly);
  if (!trouves.isEmpty()) l_[1]->setCurrentItem(trouves.first());
}

void entrain::supprimerselection() {
  const int liste = listecourante_;
  const QString nom = selection(liste);
  if (nom.isEmpty()) {
    ui::msgbox(QStringLiteral("Veuillez sélectionner d'abord le fichier à traiter svp."), ui::style::Critique,
               QStringLiteral("Tests"));
    return;
  }
  // The second button, Non, is the default, so pressing Enter at once deletes nothing.
  if (ui::msgbox(QStringLiteral("Voulez vous vraiment supprimer ") + nom, ui::style::OuiNon | ui::style::DefautBouton2,
                 QStringLiteral("Supprimer")) != ui::reponse::Oui)
    return;
  // Closed before the deletion, because Windows can refuse to delete a file that is open.
  fichier(numero::seance).fermer();
  // Puts -1 in an element of parameter record 4: 42 after a category is deleted, 43 after a
  // session. With the parameters file closed it does nothing.
  auto oublier = [](int element) {
    if (!fichier(numero::para).estOuvert()) return;
    modifierparametres(4, [element](ParaRec& r4) { r4[element] = Valeur::entier(-1); });
  };
  if (liste == 0) {
    seance::supprimerdossier(seance::dossiercategorie(dossierclub_, nom), false);
    l_[1]->clear();
    cb_->clear();
    // The refill needs dossierclub_, which stays valid here; the fields that named the deleted
    // category are emptied further down.
    remplcat();
    oublier(42);
    l_[0]->setCurrentRow(-1);
    dossiercategorie_.clear();
    fichierseance_.clear();
  } else if (liste == 1) {
    seance::supprimerfichier(tra(nom));
    rempl();
    fichierseance_.clear();
    l_[1]->setCurrentRow(-1);
    oublier(43);
  } else {
    seance::supprimerdossier(seance::dossierclub(dossiertests_, nom), true);
    // A club holds categories and these hold sessions, so all three lists are emptied, then the
    // clubs are read again. No club stays selected, and ajouter will ask for one before it creates
    // a category.
    for (QListWidget* l : l_) l->clear();
    cb_->clear();
    remplclub();
    l_[2]->setCurrentRow(-1);
    dossierclub_.clear();
    dossiercategorie_.clear();
    fichierseance_.clear();
  }
}

// --- Copy by drag: Ctrl and a press on the sessions list drags the session.

bool entrain::glisserseance(QObject* o, QEvent* e) {
  // Returns true when the event has been dealt with, and eventFilter then stops it; false lets the
  // widget handle it as usual. Presses are sorted out first, then the drag events over the
  // categories.
  const bool surcategories = o == l_[0]->viewport() || o == l_[0];
  // Only the viewport is accepted, since itemAt expects viewport coordinates. Ctrl must be the
  // sole modifier: with Ctrl and Shift the press stays an ordinary one.
  if (e->type() == QEvent::MouseButtonPress && (o == l_[1]->viewport())) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton && m->modifiers() == Qt::ControlModifier) {
      QListWidgetItem* i = l_[1]->itemAt(m->position().toPoint());
      if (!i) return false;
      // Needed for the copy: deposerseance takes the session from the selection of this list, not
      // from the text carried by the drag.
      l_[1]->setCurrentItem(i);
      listecourante_ = 1;
      glisser::demarrer(l_[1], glisser::Contenu{etiquetteseance, i->text()}, QPixmap());
      copi(false);
      return true;
    }
  }
  if (e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::RightButton)
      for (int i = 0; i < 3; ++i)
        if (o == l_[size_t(i)]->viewport()) {
          // The row under the pointer is chosen as a click chooses it: the menu names it, and
          // its commands act on what the lists then show.
          QListWidgetItem* it = l_[size_t(i)]->itemAt(m->position().toPoint());
          // A press on the row already chosen does not choose it again: for a category or a club
          // that would run rempl and forget the loaded session.
          if (it && it != l_[size_t(i)]->currentItem()) {
            l_[size_t(i)]->setCurrentItem(it);
            choisirliste(i);
          }
          // menufichiers reads the selection afresh rather than using `it`, as choisirliste may
          // have refilled the list and destroyed that item.
          menufichiers(i, m->globalPosition().toPoint());
          return true;
        }
    return false;
  }
  if (!surcategories) {
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
      for (QLabel* l : lbl_)
        if (o == l) copi(false);
    }
    return false;
  }
  switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // This cast serves both cases, because QDragEnterEvent derives from QDragMoveEvent.
      auto* d = static_cast<QDragMoveEvent*>(e);
      if (glisser::lire(d->mimeData()).etiquette != etiquetteseance) return false;
      d->acceptProposedAction();
      const QListWidgetItem* i = l_[0]->itemAt(d->position().toPoint());
      // Red over a row, blue over the empty part of the list, where a drop would copy nothing.
      copi(i != nullptr);
      if (i) lbl_[0]->setText(QStringLiteral("Copier dans ") + i->text().trimmed());
      return true;
    }
    case QEvent::DragLeave: copi(false); return false;
    case QEvent::Drop: {
      auto* d = static_cast<QDropEvent*>(e);
      if (glisser::lire(d->mimeData()).etiquette != etiquetteseance) return false;
      d->acceptProposedAction();
      copi(false);
      // The item under the pointer, however far the list is scrolled.
      const QListWidgetItem* i = l_[0]->itemAt(d->position().toPoint());
      if (i) souspiege(QStringLiteral("\"l_DragDrop\" de entrain"), [&] { deposerseance(l_[0]->row(i)); });
      return true;
    }
    default: return false;
  }
}

// Copies the selected session of the current category into the category at row `cible`. The lists
// are not refilled: they show the source category, whose content does not change.
void entrain::deposerseance(int cible) {
  copi(false);
  const QString nom = selection(1);
  // Covers an empty selection and a row outside the list. A current category is also required,
  // because tra builds the source path from it.
  if (cible < 0 || cible >= l_[0]->count() || nom.isEmpty() || l_[0]->currentRow() < 0) return;
  const QString categorie = l_[0]->item(cible)->text().trimmed();
  const QString source = tra(nom);
  const QString dossier = seance::dossiercategorie(dossierclub_, categorie);
  const QString destination = seance::fichierseance(dossier, nom);
  // Onto its own category: source and destination are one file.
  if (QFileInfo(source).absolutePath() == QFileInfo(destination).absolutePath()) return;
  if (ui::msgbox(QStringLiteral("Copier cette séance dans ") + categorie, ui::style::OKAnnuler | ui::style::Question,
                 QStringLiteral("Copier")) != ui::reponse::OK)
    return;
  // When this gives a path, the copy is written there; otherwise it goes to `destination`. The
  // second question is asked if a file really exists at that path, and refusing it leaves both
  // sessions as they were.
  const QString existante = chemins::resoudre(dossier, nom + QStringLiteral(".TST"));
  if (QFileInfo::exists(existante) &&
      ui::msgbox(QStringLiteral("Cette séance existe déja dans ") + categorie + CRLF + CRLF +
                     QStringLiteral("Voulez vous l'écraser ?"),
                 ui::style::OKAnnuler | ui::style::Question, QStringLiteral("Copier")) != ui::reponse::OK)
    return;
  fichier(numero::seance).fermer();
  try {
    seance::copierseance(source, existante.isEmpty() ? destination : existante);
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("La séance n'a pas été copiée.\r\n\r\n") + erreurs::raison(e), ui::style::Critique,
               QStringLiteral("Copier"));
  }
}

// Serves several widgets: the statistics panel, the title bars of two panels, the box tx_ and the
// three lists with their labels. What is not consumed here goes on to the base class, so new cases
// should return true only when the event must stop.
bool entrain::eventFilter(QObject* o, QEvent* e) {
  if (o == cad_ && e->type() == QEvent::MouseMove) {
    lbt_->clear();
    leg2_->clear();
  }
  if ((o == bougo_ || o == bougt_) && e->type() == QEvent::MouseButtonPress) {
    deplacerfenetre(o == bougo_ ? cado_ : cadt_, static_cast<QWidget*>(o));
    return true;
  }
  if (o == tx_)
    sortieDeBoite(o, e, [this] {
      souspiege(QStringLiteral("\"tx_LostFocus\" de entrain"), [this] {
        bool ok = false;
        const int n = tx_->text().trimmed().toInt(&ok);
        // A whole number from 1 to 5 is kept; "7", "abc" or an empty box becomes "1" before the
        // options are written.
        if (!ok || n < 1 || n > 5) tx_->setText(QStringLiteral("1"));
        ecrireoptions();
      });
    });
  // Each list is tested for null below because construirefichiers installs this filter before it
  // stores the list in l_, and events can arrive in between.
  bool traite = false;
  for (int i = 0; i < 3; ++i)
    if (l_[size_t(i)] && (o == l_[size_t(i)] || o == l_[size_t(i)]->viewport() || o == lbl_[size_t(i)])) {
      if (e->type() == QEvent::MouseButtonRelease) copi(false);
      souspiege(QStringLiteral("\"l_MouseDown\" de entrain"), [&] { traite = glisserseance(o, e); });
      if (traite) return true;
    }
  return FenetreGrille<FenetreWidget>::eventFilter(o, e);
}

// Over the window's own background the hints go and let the background show.
void entrain::mouseMoveEvent(QMouseEvent* e) {
  if (!childAt(e->position().toPoint()))
    for (QLabel* l : {leg_, lbt_}) {
      l->clear();
      l->setAutoFillBackground(false);
    }
  FenetreGrille<FenetreWidget>::mouseMoveEvent(e);
}

// --- Opening, loading, saving

bool entrain::ouvrirfichier(const QString& chemin) {
  // Whatever was open under this number is closed first, so a false result leaves it closed. No
  // message is shown and fichierseance_ is not touched: both are left to the caller.
  FichierAleatoire& f = fichier(numero::seance);
  f.fermer();
  if (chemins::fichierordinaire(chemin).isEmpty() || !QFileInfo(chemin).isFile()) return false;
  try {
    // Opened for reading, in records of TstRec::longueur bytes; puter does not write through this
    // handle but replaces the whole file.
    f.ouvrirLecture(chemin, TstRec::longueur);
  } catch (const ErreurExecution&) {
    return false;
  }
  return true;
}

// Changes session in a fixed order: finish the edits, offer to save, then select, open and read
// the new one. Until the save question is settled nothing has moved, so every early return there
// can put the former choice back.
void entrain::cb_Click(int position) {
  if (position < 0 || position >= cb_->count()) return;
  // The session shown stays, and the list names it again.
  const auto rester = [this] { gardecb_->remettre(); };
  // What an editor holds is part of the session asked about; a refused text keeps its editor.
  if (!editionsfinies()) return rester();
  // Without a loaded session there is no file to save to, so no question is asked.
  if (grillemodifiee() && !fichierseance_.isEmpty()) {
    int16_t modifie = -1;
    if (demanderenregistrer(modifie)) {
      enregistrerdisposition();
      if (!puter()) return rester();  // nothing typed is lost
    }
  }
  // From here the former session is either saved or given up, so its changes no longer count.
  marquergrille(false);
  // The same position serves both lists because rempl fills them from the same names.
  l_[1]->setCurrentRow(position);
  parprogramme_ = true;
  cb_->setCurrentIndex(position);
  parprogramme_ = false;
  const QString chemin = tra(cb_->itemText(position));
  if (!ouvrirfichier(chemin)) {
    // Emptied so that a later puter cannot write the grid into the session that was loaded before.
    fichierseance_.clear();
    ui::msgbox(QStringLiteral("La séance ne peut pas être ouverte : ce n'est pas un fichier ordinaire lisible."),
               ui::style::Critique, titretests);
    return;
  }
  // Set before inscr, which reads the file named by this field.
  fichierseance_ = chemin;
  inscr();
  verinota();
}

void entrain::inscr() {
  if (fichierseance_.isEmpty()) return;
  // Kept for puter, which hands it to the writer when it replaces the file. It is taken before the
  // bytes are read below, so it is never newer than what the grid shows.
  seancelue_ = modifieailleurs::lire(fichierseance_);
  QByteArray octets;
  const QString ordinaire = chemins::fichierordinaire(fichierseance_);
  QFile f(ordinaire);
  // If the file cannot be opened, `octets` stays empty and the grid is filled from what an empty
  // file gives.
  if (!ordinaire.isEmpty() && f.open(QIODevice::ReadOnly)) octets = f.readAll();
  qint64 reste = 0;
  // `reste` counts the bytes after the last whole record. A file with three whole records and 10
  // bytes more gives three records and a `reste` of 10, and the message below names both numbers.
  const QVector<TstRec> e = seance::lire(octets, &reste);
  appliquertableau(seance::tableau(e));
  if (reste > 0)
    ui::msgbox(QStringLiteral("Le fichier de cette séance est incomplet : ses ") + QString::number(e.size()) +
                   QStringLiteral(" enregistrements entiers ont été lus, la fin du fichier (") +
                   QString::number(reste) + QStringLiteral(" octets) n'a pas été lue."),
               ui::style::Exclamation, titretests);
}

// Writes the grid to the loaded session. True means the file now holds what is shown; on false the
// modified mark is left alone, so the session still counts as unsaved.
bool entrain::puter() {
  if (fichierseance_.isEmpty() || !g1_->validerEdition()) return false;
  // Built after validerEdition, so that a text still being typed is already in the cells that are
  // read.
  const CellulesGrille lecture(*g1_);
  // The reading handle is released because the file is about to be replaced; each way out below
  // opens it again.
  fichier(numero::seance).fermer();
  try {
    const QByteArray octets = seance::ecrire(seance::enregistrements(lecture));
    if (!modifieailleurs::remplacer(fichierseance_, seancelue_, octets)) {
      ouvrirfichier(fichierseance_);
      return false;
    }
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("La séance n'a pas été enregistrée.\r\n\r\n") + erreurs::raison(e),
               ui::style::Critique, titretests);
    ouvrirfichier(fichierseance_);
    return false;
  }
  ouvrirfichier(fichierseance_);
  // Reached only when the file has been replaced, so a failed save never hides unsaved changes.
  marquergrille(false);
  return true;
}
