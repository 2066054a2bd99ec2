/*
 * Lets the user keep, tick and open web links, and paste tables into a results panel laid over
 * them to be saved as grid files. The record enraccesweb_ stands between the links file and the
 * grid g1_: charger reads it, inscr shows it, puter takes the grid back into it and ecrireliens
 * writes it. In the panel, Lf_ lists the saved grids and its current item tells Lf_Click, renommer
 * and suppri which file to work on, while g2_ holds the table being read, pasted or edited. Both
 * bars, the menu and the image buttons lead to these methods by number. The widgets must be built
 * before charger runs.
 */
#include "welcome/webb.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <vector>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lectureunique.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"
#include "platform/ui/barre.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"

namespace {

// The numbers are the cases of bar_Click, so a button renumbered here must be renumbered there.
// The highest, 11, stays within the 12 entries of bar_.
const BoutonBarre boutonsliens[] = {
    {1, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {3, QStyle::SP_DialogCancelButton, "Annuler"},
    {5, QStyle::SP_BrowserReload, "Valeurs pae défaut"},
    {8, QStyle::SP_FileDialogContentsView, "Coller depuis le presse papier (Voir aide)"},
    {11, QStyle::SP_DialogHelpButton, "Aide"},
};
// The numbers are the cases of bar2_Click, which m_Click and the key handler of g2_ also call with
// them. The highest, 17, stays within the 18 entries of bar2_.
const BoutonBarre boutonsresultats[] = {
    {1, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {3, QStyle::SP_DialogCancelButton, "Annuler"},
    {5, QStyle::SP_DialogResetButton, "Effacer"},
    {7, QStyle::SP_TrashIcon, "Supprimer le fichier"},
    {9, QStyle::SP_FileIcon, "Imprimer"},
    {11, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
    {14, QStyle::SP_FileDialogContentsView, "Coller depuis le presse papier (Voir aide)"},
    {17, QStyle::SP_DialogHelpButton, "Aide"},
};

// Gives the label handed to souspiege with a handler: "Form_Load" becomes "Form_Load" de webb,
// quotes included.
QString libellewebb(const char* procedure) { return QLatin1Char('"') + QLatin1String(procedure) + QStringLiteral("\" de webb"); }

// Red is in the lowest byte and blue in the third, the reverse of the usual web notation: 232,
// 255, 210 are E8, FF, D2 and are written 0x00D2FFE8.
constexpr uint32_t blanc = 0x00FFFFFF;
constexpr uint32_t grisclair = 0x00F5F5F5;      // RGB(245, 245, 245)
constexpr uint32_t vertchoisi = 0x00D2FFE8;     // RGB(232, 255, 210)

void messageurl() {
  ui::msgbox(QStringLiteral("l'URL n'a pas été définie ou n'est pas correcte."), ui::style::OK | ui::style::Critique,
             QStringLiteral("Internet"));
}

}  // namespace

// resizeEvent uses the grids, bars and buttons without testing the pointers, so both build methods
// must have run before the window is first shown. The size set before them is harmless while the
// window is hidden, as Qt holds the resize event back until the show.
webb::webb() : FenetreGrille<FenetreDialogue>(QStringLiteral("webb")) {
  setWindowTitle(QStringLiteral("Internet"));
  resize(700, 470);
  zonetexture(this, 74, 1);
  construire();
  construirepanneau();
  zonetexture(cad_, 135);
  deveniractive();
  // Comes last because it fills g1_ and Lf_ and puts icons on both image buttons.
  souspiege(libellewebb("Form_Load"), [this] { charger(); });
}

// Builds the links grid. Rows 2 to 7 are three pairs, a name with its address below; row 8 is the
// author's mail and row 9 the site. Column 3 holds the tick of a link, read elsewhere as the text
// "1". inscr, puter and ouvrirlien compute their rows from this layout.
void webb::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsliens, bar_, [this](int n) { bar_Click(n); });
  barre_->move(4, 2);
  barre_->adjustSize();

  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  // The links' names go into AccesWEB.BRL as typed (their addresses are encoded to fit).
  g1_->setControleSaisie([](int c, int r, const QString& t) { return c == 2 && r % 2 == 0 ? motiftexte(t) : QString(); });
  g1_->setMaxRows(9);
  g1_->setMaxCols(3);
  g1_->setColHeadersShow(false);
  g1_->setRowHeadersShow(false);
  g1_->setColWidth(1, 4200);
  g1_->setColWidth(2, 4800);
  g1_->setColWidth(3, 500);
  const char* const libelles[9] = {"Accès Internet", "Site Internet", "URL", "Site Internet", "URL",
                                   "Site Internet", "URL", "Envoyer un mail à l'auteur",
                                   "Accès au site internet de BRALO-II"};
  for (int r = 1; r <= 9; ++r) {
    g1_->setRowHeight(r, 330);
    g1_->SetText(1, r, QString::fromUtf8(libelles[r - 1]));
  }
  // The lock, bold and colour setters take no cell: they act on the column and row set just
  // before, so the order of these calls matters.
  g1_->setCol(1);
  g1_->setRow(-1);
  g1_->setLock(true);
  g1_->setFontBold(true);
  g1_->setCol(1);
  g1_->setRow(1);
  g1_->setBackColor(0x00C0C0C0);
  // A link is ticked on its first row, hence 2, 4 and 6 for the pairs. The address rows get no box
  // and their third column is locked below.
  for (int r : {2, 4, 6, 8, 9}) {
    g1_->setCol(3);
    g1_->setRow(r);
    g1_->setCellType(typecellule::caseacocher);
  }
  for (int r : {1, 3, 5, 7}) {
    g1_->setCol(3);
    g1_->setRow(r);
    g1_->setLock(true);
  }
  // Rows 8 and 9 open fixed addresses held in the code, so their second column takes no typing.
  // What stays open to the user is column 2 of rows 2 to 7 and the ticks.
  for (int r : {1, 8, 9}) {
    g1_->setCol(2);
    g1_->setRow(r);
    g1_->setLock(true);
  }
  g1_->setProtect(true);
  // Sizes are in fifteenths of a pixel, as the divisions in resizeEvent show: 4200 + 4800 + 500 +
  // 60 = 9560, about 637 pixels, inside the starting width of 700.
  g1_->setWidth(4200 + 4800 + 500 + 60);
  g1_->setHeight(9 * 330 + 60);
  connect(g1_, &Grille::ButtonClicked, this, [this](int c, int r, int) {
    souspiege(libellewebb("g1_ButtonClicked"), [this, c, r] { g1_ButtonClicked(c, r); });
  });
  grille(g1_, QString());

  imcmd_[0] = new BoutonImage(QStringLiteral("Ouvrir le lien coché"), this);
  imcmd_[0]->setObjectName(QStringLiteral("imcmd0"));
  imcmd_[0]->setFrameShape(QFrame::Panel);
  imcmd_[0]->setFrameShadow(QFrame::Raised);
  imcmd_[0]->setAlignment(Qt::AlignCenter);
  connect(imcmd_[0], &BoutonImage::clic, this, [this] { souspiege(libellewebb("imcmd_MouseUp"), [this] { imcmd_Click(0); }); });
}

// Builds the results panel as a hidden child of the window, later stretched over all of it. The
// handlers read a_ when they run, not when they are connected, so the menu may be created last.
void webb::construirepanneau() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::Panel);
  cad_->setAutoFillBackground(true);
  cad_->hide();
  barre2_ = new QToolBar(cad_);
  barre2_->setObjectName(QStringLiteral("bar2"));
  remplirbarre(barre2_, boutonsresultats, bar2_, [this](int n) { bar2_Click(n); });
  barre2_->move(0, 0);

  g2_ = new Grille(cad_);
  g2_->setObjectName(QStringLiteral("g2"));
  g2_->setMaxRows(20);
  g2_->setMaxCols(12);
  // Code 46 does the same as the Effacer button, number 5. The page break wants exactly the two
  // modifiers together, since maj is compared as a whole and not bit by bit.
  connect(g2_, &Grille::KeyDown, this, [this](int& touche, int maj) {
    souspiege(libellewebb("g2_KeyDown"), [&] {
      if (touche == 46) bar2_Click(5);
      if (maj == (clavier::maj | clavier::ctrl) && (touche == 'S' || touche == 'P')) ::sautdepage(*g2_, touche);
    });
  });
  connect(g2_, &Grille::RightClick, this, [this](int, int, int, int, int) { a_->popup(QCursor::pos()); });
  grille(g2_, QString());

  Lf_ = new QListWidget(cad_);
  Lf_->setObjectName(QStringLiteral("Lf"));
  Lf_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(new GardeListe(Lf_), &GardeListe::choix, this, [this] { souspiege(libellewebb("Lf_Click"), [this] { Lf_Click(); }); });
  connect(Lf_, &QListWidget::customContextMenuRequested, this, [this] { a_->popup(QCursor::pos()); });
  lb_ = new QLabel(QStringLiteral("Fichiers disponibles.") + CRLF + QStringLiteral("Cliquez pour ouvrir"), cad_);
  lb_->setObjectName(QStringLiteral("lb"));
  lb_->setAlignment(Qt::AlignCenter);
  imcmd_[1] = new BoutonImage(QStringLiteral("Retour aux liens"), cad_);
  imcmd_[1]->setObjectName(QStringLiteral("imcmd1"));
  imcmd_[1]->setFrameShape(QFrame::Panel);
  imcmd_[1]->setFrameShadow(QFrame::Raised);
  imcmd_[1]->setAlignment(Qt::AlignCenter);
  connect(imcmd_[1], &BoutonImage::clic, this, [this] { souspiege(libellewebb("imcmd_MouseUp"), [this] { imcmd_Click(1); }); });

  a_ = new QMenu(this);
  a_->setObjectName(QStringLiteral("a"));
  // The separators take the odd positions of the menu, so item i has index 2 * i: "Renommer", i =
  // 3, is m6 and reaches case 6 of m_Click. Adding or moving an item shifts the cases there.
  const char* const elements[] = {"Enregistrer", "Annuler", "Supprimer", "Renommer", "Imprimer", "Configurer", "Quitter"};
  for (int i = 0; i < 7; ++i) {
    if (i > 0) a_->addSeparator();
    QAction* m = a_->addAction(QString::fromUtf8(elements[i]));
    m->setObjectName(QStringLiteral("m%1").arg(2 * i));
    connect(m, &QAction::triggered, this, [this, i] { souspiege(libellewebb("m_Click"), [this, i] { m_Click(2 * i); }); });
  }
}

// Places everything by hand, no layout being used. The panel covers the whole window, with the
// list, its label and the return button in a column of 190 pixels on the right.
void webb::resizeEvent(QResizeEvent* e) {
  FenetreGrille<FenetreDialogue>::resizeEvent(e);
  appliquertexture(this, 74);
  // From grid units to pixels: at a width of 700, l is 637 and the grid starts at (700 - 637) / 2
  // = 31. In a window narrower than the grid the maximum keeps its left edge in view.
  const int l = int(g1_->Width() / 15);
  g1_->move(std::max(0, (width() - l) / 2), barre_->height() + 16);
  imcmd_[0]->setGeometry((width() - 220) / 2, g1_->y() + int(g1_->Height() / 15) + 14, 220, 30);
  cad_->setGeometry(0, 0, width(), height());
  barre2_->setFixedWidth(width());
  appliquertexture(cad_, 135);
  const int haut = barre2_->sizeHint().height() + 4;
  const int listel = 190;
  // At a width of 700 the grid runs from 4 to 500 and the list from 506 to 696, which leaves a gap
  // of 6 and a margin of 4.
  g2_->setGeometry(4, haut, width() - listel - 14, height() - haut - 6);
  lb_->setGeometry(width() - listel - 4, haut, listel, 40);
  Lf_->setGeometry(width() - listel - 4, haut + 44, listel, height() - haut - 44 - 46);
  imcmd_[1]->setGeometry(width() - listel - 4, height() - 40, listel, 32);
  ::ajusterlignes(*g2_, (height() - haut) * 15, 400, 0);
}

// Reads the disk into the window. The order matters: a missing links file is first created with
// the defaults, ouvrirfichier then fills enraccesweb_, and inscr shows what it holds.
void webb::charger() {
  Globales& g = G();
  chargericone(2, imcmd_[0], QStringLiteral("h_arrow.cur"));
  chargericone(2, imcmd_[1], QStringLiteral("h_arrow.cur"));
  dossierresultats_ = accesweb::dossierresultats(g.dossiercommun);
  rafraichirliste(QString(), -1);
  // Concerns a missing file alone. One that is there but cannot be read is left untouched and is
  // dealt with in ouvrirfichier.
  if (!chemins::existe(g.dossierappli, accesweb::nomfichier)) init();
  ouvrirfichier();
  inscr();
  montrerlb();
}

bool webb::ouvrirnumero() {
  FichierAleatoire& f = fichier(numero::accesweb);
  // Closed before the test, so that a refusal leaves the number closed. ecrireliens looks at
  // estOuvert and thus tries the opening again at the next save.
  f.fermer();
  const QString chemin = chemins::resoudre(G().dossierappli, accesweb::nomfichier);
  // Never written through a link out of the application folder.
  if (lectureunique::fichierdudossier(chemin).isEmpty()) return false;
  f.ouvrir(chemin, AccesWebRec::longueur);
  return true;
}

// The record is read by lectureunique into a local first, so a failed reading cannot leave half a
// record in enraccesweb_. The result of ouvrirnumero is not needed here, because ecrireliens opens
// the number again if it is closed and tells the user of a refusal.
void webb::ouvrirfichier() {
  const QString chemin = chemins::resoudre(G().dossierappli, accesweb::nomfichier);
  AccesWebRec r;
  const lectureunique::Etat e = lectureunique::lire(chemin, r);
  ouvrirnumero();
  if (e == lectureunique::Etat::lue) {
    enraccesweb_ = r;
    return;
  }
  // A file that is not one links record stays as it is until the user saves; the defaults are shown.
  accesweb::defauts(enraccesweb_);
  // Of the states other than lue, those that illisible does not retain give the defaults without a
  // message.
  if (lectureunique::illisible(e))
    ui::msgbox(lectureunique::message(e, accesweb::nomfichier) + CRLF + CRLF +
                   QStringLiteral("Les liens par défaut sont affichés."),
               ui::style::Exclamation, QStringLiteral("Internet"));
}

bool webb::ecrireliens() {
  FichierAleatoire& f = fichier(numero::accesweb);
  if (!f.estOuvert() && !ouvrirnumero()) {
    ui::msgbox(QStringLiteral("Les liens n'ont pas été enregistrés : le fichier « ") + accesweb::nomfichier +
                   QStringLiteral(" » n'est pas un fichier ordinaire du dossier de BRALO-II."),
               ui::style::Exclamation, QStringLiteral("Internet"));
    return false;
  }
  // The buffer is exactly one record long and zero filled, so bytes that ecrire might not set are
  // still defined.
  QByteArray octets(AccesWebRec::longueur, '\0');
  enraccesweb_.ecrire(octets.data());
  // A file of exactly one record is overwritten in place. Any other length, an empty file
  // included, takes the path below, where the whole content is replaced.
  if (f.taille() == AccesWebRec::longueur) {
    f.ecrire(1, octets.constData());
    return true;
  }
  // A file of another length becomes the one record: its tail would make it unreadable again.
  const QString chemin = f.chemin();
  // The path was copied beforehand because it is needed after the closing. The number is released
  // before the file is replaced, then opened again on the new one.
  f.fermer();
  ecrituresure::remplacer(chemin, octets);
  ouvrirnumero();
  return true;
}

// Puts the defaults in the record and on disk at once, but leaves the grid alone: a caller with
// the window open must follow it with inscr, as bar_Click does.
void webb::init() {
  accesweb::defauts(enraccesweb_);
  ecrireliens();
}

// Shows the record in the grid. It also serves as Annuler, since rewriting the cells from
// enraccesweb_ drops whatever was typed or ticked after the last save.
void webb::inscr() {
  for (int r = 2; r <= 9; ++r) g1_->SetText(3, r, QString());
  // The value is the row of the ticked link. It comes from a file, so anything outside 2 to 9 is
  // taken as no tick and not used as a row.
  const int coche = enraccesweb_.coches[0];
  if (coche >= 2 && coche <= 9) g1_->SetText(3, coche, QStringLiteral("1"));
  // Link k has its name on row 2 + 2k and its address on the next: k = 1 gives rows 4 and 5. puter
  // reads them back by the same sums.
  for (int k = 0; k < 3; ++k) {
    g1_->SetText(2, 2 + 2 * k, enraccesweb_.noms[size_t(k)].trimmed());
    g1_->SetText(2, 3 + 2 * k, enraccesweb_.adresses[size_t(k)].trimmed());
  }
  // Colours the ticked link by way of the click handler, which reads the tick just set.
  if (coche >= 2 && coche <= 9) g1_ButtonClicked(3, coche);
}

void webb::puter() {
  // A cell still being edited must be accepted first; otherwise nothing is taken from the grid and
  // nothing is written.
  if (!g1_->validerEdition()) return;
  // Row 2 stands if no box is ticked, so a save without a tick comes back with the first link
  // ticked.
  enraccesweb_.coches[0] = 2;
  for (int r = 2; r <= 9; ++r)
    if (g1_->GetText(3, r) == QLatin1String("1")) {
      enraccesweb_.coches[0] = int16_t(r);
      break;
    }
  for (int k = 0; k < 3; ++k) {
    // The cuts at 80 and 200 characters bound what goes into the record. The address is put in its
    // storable form before the cut, as that form is the one whose length counts.
    enraccesweb_.noms[size_t(k)] = g1_->GetText(2, 2 + 2 * k).left(80);
    enraccesweb_.adresses[size_t(k)] = accesweb::adressestockable(g1_->GetText(2, 3 + 2 * k)).left(200);
  }
  ecrireliens();
}

// Runs once the box has changed, so the text tells its new state. It makes the ticks exclusive and
// repaints column 2 from scratch, which means that unticking a link leaves no row green.
void webb::g1_ButtonClicked(int col, int row) {
  if (col != 3) return;
  const bool coche = g1_->GetText(3, row) == QLatin1String("1");
  if (coche)
    for (int r = 2; r <= 9; ++r)
      if (r != row && g1_->GetText(3, r) == QLatin1String("1")) g1_->SetText(3, r, QString());
  // Moves the grid's current column and row as a side effect; code that sets a cell's look after
  // this must choose its cell again.
  const auto fond = [this](int r, uint32_t c) {
    g1_->setCol(2);
    g1_->setRow(r);
    g1_->setBackColor(c);
  };
  for (int r = 2; r <= 7; ++r) fond(r, blanc);
  for (int r = 8; r <= 9; ++r) fond(r, grisclair);
  if (coche) {
    fond(row, vertchoisi);
    // A user's link spans two rows: a tick on row 4 colours 4 and 5. Rows 8 and 9 stand alone.
    if (row < 8) fond(row + 1, vertchoisi);
  }
}

// Works from the grid, not from the record, so an address just typed can be opened before it is
// saved.
void webb::ouvrirlien() {
  if (!g1_->validerEdition()) return;
  const int lignes[5] = {2, 4, 6, 8, 9};
  // Becomes 1 to 3 for the user's links, 4 for the mail and 5 for the site; 0 means no tick. The
  // loop stops at the first ticked row.
  int choix = 0;
  for (int k = 0; k < 5 && choix == 0; ++k)
    if (g1_->GetText(3, lignes[k]) == QLatin1String("1")) choix = k + 1;
  if (choix == 0) {
    ui::msgbox(QStringLiteral("Cochez une case à droite SVP"), ui::style::OK | ui::style::Critique, QStringLiteral("Internet"));
    return;
  }
  QUrl cible;
  if (choix <= 3) {
    // Choice 2 reads row 1 + 2 * 2 = 5, the address under the name on row 4. What adresseweb does
    // not turn into a valid URL is not opened.
    cible = accesweb::adresseweb(g1_->GetText(2, 1 + 2 * choix));
    if (!cible.isValid()) {
      messageurl();
      return;
    }
  } else {
    cible = QUrl(choix == 4 ? accesweb::mailauteur : accesweb::siteinternet);
  }
  shell::ouvrirLien(cible.toString());
}

// Hiding the panel closes nothing: its grid and list remain for the next time. Raising it puts it
// above the links grid and button, which are its siblings.
void webb::panneau(bool montre) {
  cad_->setVisible(montre);
  if (montre) cad_->raise();
}

void webb::montrerlb() { lb_->setVisible(Lf_->count() > 0); }

// Reads the folder again and restores the choice. A position inside the new list comes first, and
// the name is looked for without one; with -1 and an empty name no row is chosen. An empty folder
// path leaves the list empty.
void webb::rafraichirliste(const QString& choisi, int position) {
  Lf_->clear();
  if (!dossierresultats_.isEmpty()) {
    QStringList noms = QDir(dossierresultats_).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& n : noms)
      if (n.endsWith(QLatin1String(".SS6"), Qt::CaseInsensitive)) Lf_->addItem(n);
  }
  if (position >= 0 && position < Lf_->count()) Lf_->setCurrentRow(position);
  else if (!choisi.isEmpty())
    for (int i = 0; i < Lf_->count(); ++i)
      if (Lf_->item(i)->text() == choisi) Lf_->setCurrentRow(i);
}

// Loads the current file into g2_, replacing what was there, which is why Annuler on the panel's
// bar calls it too. A failed reading ends here, before any renaming is offered.
void webb::Lf_Click() {
  if (!Lf_->currentItem() || dossierresultats_.isEmpty()) return;
  const QString nom = Lf_->currentItem()->text();
  const QString chemin = chemins::resoudre(dossierresultats_, nom);
  if (fichiergrille::charger(*g2_, chemin) != fichiergrille::Lecture::lue) {
    ui::msgbox(QStringLiteral("Le fichier « ") + nom + QStringLiteral(" » n'a pas pu être lu."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Internet"));
    return;
  }
  if (ajumeau(nomsliste(), nom) && proposerrenommage(nom, QStringLiteral("Renommer"), dossierresultats_)) renommer();
}

QStringList webb::nomsliste() const {
  QStringList r;
  for (int i = 0; i < Lf_->count(); ++i) r << Lf_->item(i)->text();
  return r;
}

namespace {

// The name without the extension the file takes: what the rule judges.
QString sansextensionweb(const QString& saisie) {
  // One extension goes, in any case: a stored name "Prix.ss6" is judged as "Prix". The entry
  // ".SS6" leaves an empty name, which nomaccepte refuses.
  QString nom = nomstocke(saisie);
  if (nom.endsWith(QLatin1String(".SS6"), Qt::CaseInsensitive)) nom.chop(4);
  return nom;
}

// The rule of the names as the file name box's check.
ui::Verification verifnomweb() {
  return verification([](const QString& t) { return motifnom(sansextensionweb(t), longueurnommax, QStringLiteral("%1.SS6")); });
}

}  // namespace

bool webb::nomaccepte(QString& saisie) {
  // The caller's text is put in its stored form even when the name is then refused. It keeps a
  // typed extension, as the stripping is done on a copy.
  saisie = nomstocke(saisie);
  QString nom = sansextensionweb(saisie);
  if (!verifnom(nom, longueurnommax, QStringLiteral("%1.SS6"))) return false;
  return !nom.isEmpty();
}

// Replaces the content of g2_ with the clipboard's table. The grid is first widened to 1000 rows
// to have room for it, then shortened to what was filled. Drawing is held back until the end.
void webb::copier() {
  g2_->setReDraw(false);
  g2_->setMaxRows(1000);
  g2_->SetActiveCell(1, 1);
  g2_->ClearRange(-1, -1, -1, -1, true);
  g2_->ClipboardPaste();
  // The first row with an empty first column becomes the last one: 12 filled rows give 13, the
  // blank one included. With no blank found, the 1000 rows stay. The break matters, since the
  // bound of the loop has just changed.
  for (int r = 1; r <= g2_->MaxRows(); ++r)
    if (g2_->GetText(1, r).isEmpty()) {
      g2_->setMaxRows(r);
      break;
    }
  for (int r = 1; r <= g2_->MaxRows(); ++r) g2_->setRowHeight(r, 400);
  g2_->setReDraw(true);
  ::ajusterlignes(*g2_, cad_->height() * 15, 400, 0);
}

// Saves g2_ under a name the user gives. The tests run from the cheapest to the write itself, and
// each refusal returns with the grid and the files as they were.
void webb::enregistrerresultat() {
  if (!g2_->validerEdition()) return;
  if (dossierresultats_.isEmpty()) {
    ui::msgbox(QStringLiteral("Le dossier des résultats (Divers\\Resul) du dossier commun n'a pas pu être créé."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Enregistrer"));
    return;
  }
  const int position = Lf_->currentItem() ? Lf_->currentRow() : -1;
  // The listed names all end in ".SS6", as rafraichirliste filters them, so four characters can be
  // cut without a test.
  const QString propose = Lf_->currentItem() ? Lf_->currentItem()->text().chopped(4) : QString();
  QString saisie = ui::inputbox(QStringLiteral("Veuillez inscrire le nom du fichier svp"), QStringLiteral("Enregistrer"), propose,
                                verifnomweb(), ui::Attendu::nom);
  // An empty answer ends the save without a message.
  if (saisie.isEmpty() || !nomaccepte(saisie)) return;
  QString nom = accesweb::nomenregistrement(saisie);
  // An older grid named alike but for blanks is that grid: the question below is about it.
  if (const QString jumeau = nomjumeau(nomsliste(), nom); !jumeau.isEmpty()) nom = jumeau;
  if (chemins::existe(dossierresultats_, nom) &&
      ui::msgbox(QStringLiteral("Ce fichier existe déjà, Voulez vous le modifier ?."),
                 ui::style::OuiNon | ui::style::Question, QStringLiteral("Enregistrer")) != ui::reponse::Oui)
    return;
  // Serves as the test of the name: an empty result means the folder cannot hold it. The write
  // below goes to the path given by resoudre.
  const QString chemin = chemins::dansDossier(dossierresultats_, nom);
  if (chemin.isEmpty()) {
    ui::msgbox(QStringLiteral("Ce nom est réservé par le système.") + CRLF + CRLF + QStringLiteral("Veuillez modifier svp."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Enregistrer"));
    return;
  }
  QString raison;
  if (!fichiergrille::enregistrer(*g2_, chemins::resoudre(dossierresultats_, nom), &raison)) {
    ui::msgbox(QStringLiteral("Le fichier « ") + nom + QStringLiteral(" » n'a pas été enregistré.") + CRLF + CRLF + raison,
               ui::style::OK | ui::style::Critique, QStringLiteral("Enregistrer"));
    return;
  }
  rafraichirliste(nom, position);
  if (Lf_->currentItem()) Lf_Click();
}

// Renames the current file of the list, from the menu or when Lf_Click has offered it.
void webb::renommer() {
  if (!Lf_->currentItem()) {
    ui::msgbox(QStringLiteral("Cliquez sur le fichier à renommer svp"), ui::style::OK | ui::style::Critique,
               QStringLiteral("Renommer"));
    return;
  }
  const int position = Lf_->currentRow();
  const QString ancien = Lf_->currentItem()->text();
  QString nom = ui::inputbox(QStringLiteral("Veuillez inscrire le nom du fichier svp"), QStringLiteral("Enregistrer"),
                             nomstocke(ancien.chopped(4)), verifnomweb(), ui::Attendu::nom);
  if (nom.isEmpty() || !nomaccepte(nom)) return;
  nom = accesweb::nomrenomme(nom);
  // The file's own name is taken out before the search for a twin; otherwise a change of blanks
  // alone would be refused as a clash with itself.
  QStringList autres = nomsliste();
  autres.removeAll(ancien);
  if (const QString jumeau = nomjumeau(autres, nom); !jumeau.isEmpty()) {
    ui::msgbox(QStringLiteral("Un fichier de ce nom existe déjà : ") + jumeau + CRLF + CRLF + QStringLiteral("Veuillez modifier svp."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Renommer"));
    return;
  }
  if (chemins::dansDossier(dossierresultats_, nom).isEmpty()) {
    ui::msgbox(QStringLiteral("Ce nom est réservé par le système.") + CRLF + CRLF + QStringLiteral("Veuillez modifier svp."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Renommer"));
    return;
  }
  // Never onto another grid, whatever the case of its name.
  if (nom.compare(ancien, Qt::CaseInsensitive) != 0 && chemins::existe(dossierresultats_, nom)) {
    ui::msgbox(QStringLiteral("Un fichier de ce nom existe déjà : ") + nom + CRLF + CRLF + QStringLiteral("Veuillez modifier svp."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Renommer"));
    return;
  }
  // A change of case alone, "prix.SS6" to "PRIX.SS6", passes the test above and gets here. The new
  // path is built from the name as typed, not through resoudre. QFile::rename does not overwrite
  // an existing file: it returns false, and the user is told.
  if (!QFile::rename(chemins::resoudre(dossierresultats_, ancien), dossierresultats_ + QLatin1Char('/') + nom)) {
    ui::msgbox(QStringLiteral("Le fichier « ") + ancien + QStringLiteral(" » n'a pas pu être renommé."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Renommer"));
    return;
  }
  rafraichirliste(QString(), position);
}

void webb::suppri() {
  if (!Lf_->currentItem()) {
    ui::msgbox(QStringLiteral("Aucun fichier n'est sélectionné dans la liste de droite"), ui::style::OK | ui::style::Critique,
               QStringLiteral("Supprimer"));
    return;
  }
  const QString nom = Lf_->currentItem()->text();
  if (ui::msgbox(QStringLiteral("Vous allez supprimer ") + nom, ui::style::OKAnnuler | ui::style::Question,
                 QStringLiteral("Supprimer")) != ui::reponse::OK)
    return;
  if (!QFile::remove(chemins::resoudre(dossierresultats_, nom)))
    ui::msgbox(QStringLiteral("Le fichier « ") + nom + QStringLiteral(" » n'a pas pu être supprimé."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Supprimer"));
  // Done after a failure too, so the list shows what the folder really holds. No row is chosen
  // afterwards, and a second Supprimer needs a new click.
  rafraichirliste(QString(), -1);
}

void webb::bar_Click(int bouton) {
  souspiege(libellewebb("bar_ButtonClick"), [this, bouton] {
    switch (bouton) {
      case 1: puter(); break;
      case 3: inscr(); break;
      case 5:
        if (ui::msgbox(QStringLiteral("Attention, vos données personnelles seront effacées et remplacées par les données par défaut"),
                       ui::style::OKAnnuler | ui::style::DefautBouton2 | ui::style::Exclamation,
                       QStringLiteral("Paramètres par défaut")) == ui::reponse::OK) {
          init();
          inscr();
        }
        break;
      case 8:
        // A pasted table belongs to no listed file. The current item is dropped as well as the
        // highlight, because enregistrerresultat tests currentItem and would otherwise propose
        // that file's name.
        Lf_->clearSelection();
        Lf_->setCurrentItem(nullptr);
        panneau(true);
        copier();
        break;
      case 11: afficheraide(211); break;
      default: break;
    }
  });
}

void webb::bar2_Click(int bouton) {
  souspiege(libellewebb("bar2_ButtonClick"), [this, bouton] {
    switch (bouton) {
      case 1: enregistrerresultat(); break;
      case 3:
        if (Lf_->currentItem()) Lf_Click();
        break;
      case 5:
        // Clears the selected block, or the active cell when there is none.
        if (g2_->IsBlockSelected())
          g2_->ClearRange(g2_->SelBlockCol(), g2_->SelBlockRow(), g2_->SelBlockCol2(), g2_->SelBlockRow2(), true);
        else
          g2_->ClearRange(g2_->ActiveCol(), g2_->ActiveRow(), g2_->ActiveCol(), g2_->ActiveRow(), true);
        break;
      case 7: suppri(); break;
      case 9: {
        imprimergrille(g2_, {});
        break;
      }
      case 11:
        g2_->setFocus();
        configurergrille(g2_, true);
        break;
      case 14: copier(); break;
      case 17: afficheraide(212); break;
      default: break;
    }
    // The label is set again after any button, since a save or a deletion may have filled or
    // emptied the list.
    montrerlb();
  });
}

// Sends the menu to the bar's numbers, so both share one code: index 4 is button 7, Supprimer.
// Renaming has no button and is called directly; Quitter closes the panel, not the window.
void webb::m_Click(int index) {
  switch (index) {
    case 0: bar2_Click(1); break;
    case 2: bar2_Click(3); break;
    case 4: bar2_Click(7); break;
    case 6: renommer(); break;
    case 8: bar2_Click(9); break;
    case 10: bar2_Click(11); break;
    case 12: panneau(false); break;
    default: break;
  }
  montrerlb();
}

void webb::imcmd_Click(int index) {
  if (index == 0)
    ouvrirlien();
  else
    panneau(false);
}

void webb::keyPressEvent(QKeyEvent* e) {
  // Esc leaves the results panel first.
  if (e->key() == Qt::Key_Escape && cad_->isVisible()) {
    // The key stops here and does not reach the base class, so the window stays open. With the
    // panel hidden, Esc goes on to the base class.
    panneau(false);
    return;
  }
  FenetreGrille<FenetreDialogue>::keyPressEvent(e);
}

bool webb::fermetureacceptee() {
  // The user's close leaves the results panel first; the program's own closing is not refused.
  if (fermeturespontanee() && cad_->isVisible()) {
    // Returning false refuses this close, so the user has to close once more to leave the window.
    panneau(false);
    return false;
  }
  return true;
}
