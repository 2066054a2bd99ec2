// The club's files seen from the window: the club list, the free texts, the
// templates or built-in grids, opening and saving a club, the club title and
// the save question.
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "club/sheet/fichiersclub.h"
#include "club/sheet/leclub.h"
#include "core/globales.h"
#include "core/lectureunique.h"
#include "core/logo.h"
#include "core/messages.h"
#include "core/textes.h"
#include "platform/grille/couleurs.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace fc = fichiersclub;

namespace {

using couleurs::rgb;

// Kept as UTF-8 bytes, so each reader goes through QString::fromUtf8 for the accents. grillebase()
// puts entry k on row 2k + 1 of grid 0, so the order here is the order on screen.
const std::array<const char*, 11> libellesgeneraux{
    "Club fondé en....", "Président", "Adresse du club", "Complément d'adresse", "Code postal et Ville",
    "Stade Principal", "Téléphone I", "Téléphone II", "Portable", "Fax", "E-Mail"};

// Entry c goes to column c + 1, as column 0 is the row header column; row 0 holds the titles. The
// widths are in twips.
void entetes(Grille& g, const std::vector<std::pair<const char*, int>>& colonnes) {
  for (size_t c = 0; c < colonnes.size(); ++c) {
    g.SetText(int(c + 1), 0, QString::fromUtf8(colonnes[c].first));
    g.setColWidth(int(c + 1), colonnes[c].second);
  }
}

// Row -1 gives the cell type to the column as a whole, rows added later included. The items come
// tab-separated. The grid's current cell is left at row -1 of that column, so a caller that goes
// on setting cells must place it again.
void colonneliste(Grille& g, int col, const QString& elements) {
  g.setCol(col);
  g.setRow(-1);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxEditable(true);
  g.setTypeComboBoxList(elements);
}

}  // namespace

// The window's own grid i, shown when its template is missing.
void leclub::grillebase(int i) {
  Grille& g = *g1_[size_t(i)];
  // The cells of the club shown before go first; otherwise those beyond the new layout's own texts
  // would show through.
  g.remplacerStock(StockCellules());
  // Row -1 with column -1 addresses the whole sheet, so the font below applies to every cell.
  g.setRow(-1);
  g.setCol(-1);
  g.setFontName(QStringLiteral("MS Sans Serif"));
  switch (i) {
    case 0:
      g.setMaxCols(1);
      g.setMaxRows(22);
      g.setColWidth(1, 3500);
      g.setRowHeight(0, 0);
      g.setColHeadersShow(false);
      g.setRowHeadersShow(false);
      // Labels sit on the odd rows, each with its entry cell below. r / 2 drops the remainder: row
      // 1 takes label 0, row 3 label 1, row 21 label 10.
      for (int r = 1; r <= 21; r += 2) {
        g.SetText(1, r, QString::fromUtf8(libellesgeneraux[size_t(r / 2)]));
        if (r == 21) break;
        g.setCol(1);
        g.setRow(r);
        g.setForeColor(rgb(128, 128, 128));
        g.setBackColor(rgb(234, 234, 213));
        g.setRow(r + 1);
        g.setForeColor(rgb(0, 0, 255));
        g.setBackColor(rgb(255, 255, 217));
      }
      g.setLeft(150);
      g.setTop(600);
      g.setWidth(3500 + 300);
      // Eleven label rows and eleven entry rows plus a margin: 3135 + 3850 + 60 = 7045 twips.
      g.setHeight(11 * 285 + 11 * 350 + 60);
      break;
    case 1:
      g.setMaxCols(4);
      g.setMaxRows(2);
      entetes(g, {{"Noms Prénoms", 2775}, {"Fonctions", 2235}, {"Téléphone", 1200}, {"Portable", 1250}});
      g.setRowHeight(0, 525);
      for (int r = 1; r <= 2; ++r) g.setRowHeight(r, 300);
      // The list starts empty here: liste() supplies the functions for a given row.
      colonneliste(g, 2, QString());
      g.setTop(900);
      // The four column widths plus 700 twips for what surrounds them: 7460 + 700 = 8160.
      g.setWidth(2775 + 2235 + 1200 + 1250 + 700);
      g.setHeight(4500);
      break;
    case 2:
      g.setMaxCols(3);
      g.setMaxRows(2);
      entetes(g, {{"Années ou Saisons", 1860}, {"Nature", 1680}, {"Résultats", 5000}});
      g.setRowHeight(0, 390);
      for (int r = 1; r <= 2; ++r) g.setRowHeight(r, 300);
      colonneliste(g, 2, QStringLiteral("Championnat\tCoupe\tTournois\tMatch Amical\t"));
      g.setTop(2600);
      g.setLeft(1500);
      g.setWidth(1860 + 1680 + 5000 + 700);
      g.setHeight(5000);
      break;
    default:
      g.setMaxCols(2);
      g.setMaxRows(2);
      g.setRow(-1);
      g.setCol(-1);
      g.setTypeVAlign(alignement::milieu);
      g.setTop(1500);
      g.setVisibleCols(10);
      g.setVisibleRows(15);
      g.setAutoSize(true);
      // Centred in the free text's frame: the frame's width is in pixels, so it is multiplied by
      // 15 to meet the grid's twips. This comes after the column, row and autosize settings, since
      // they decide the width read back here.
      g.setLeft((cad_[2]->width() * 15.0 - g.Width()) / 2);
      break;
  }
}

void leclub::rempl() {
  cb_->clear();
  cb_->addItems(fc::clubs(dossierclub_));
  // Filling an empty combo box makes its first item current; -1 undoes that, so no club appears
  // chosen before the user picks one.
  cb_->setCurrentIndex(-1);
}

void leclub::transfo() { fc::transfo(dossierclub_); }

// The list is emptied before the test, so with no club chosen it stays empty instead of offering
// the previous club's texts.
void leclub::Flibre() {
  cbl_->clear();
  const QString c = club();
  if (cb_->currentText().isEmpty() || c.isEmpty()) return;
  cbl_->addItems(fc::textes(dossierclub_, c));
  cbl_->setCurrentIndex(-1);
}

// Puts templates in place of a club's data. drapeau 0 to 2 names one grid, 3 the free text and 4
// all of them with the picture; ouvr() reads its flag the same way.
void leclub::defaut(int drapeau) {
  const std::array<const char*, 3> modeles{"Le Club.ss6", "Le Club1.ss6", "Le Club2.ss6"};
  for (int i = 0; i < 3; ++i) {
    if (drapeau != i && drapeau != 4) continue;
    // The built-in grid goes in first, so that a template that cannot be read still leaves a
    // usable layout.
    grillebase(i);
    lirefichier(*g1_[size_t(i)], QString::fromUtf8(modeles[size_t(i)]));
    if (i <= 1) placergrilles();
  }
  if (drapeau == 3 || drapeau == 4) {
    grillebase(3);
    optionsfeuille(*g1_[3]);
    lblibre_->setText(QStringLiteral("Mention Libre"));
    lblibre_->adjustSize();
    // With no file name, puter() leaves grid 3 out of the save and ouvr() skips the free text.
    fichierlibre_.clear();
  }
  if (drapeau == 4) {
    maillot_->clear();
    maillot_->setFrameShape(QFrame::Box);
    imagevide_ = true;
  }
  ouvrimg();
}

// Rereads from the club's files what drapeau selects, then places the grids and applies the
// picture record, whatever the flag. fichierclub_ must be set beforehand, as the file names are
// built from club(); the free text is read from fichierlibre_.
void leclub::ouvr(int drapeau) {
  const QString c = club();
  const std::array<QString, 3> fichiers{c + fc::extclub, c + fc::extstaff, c + fc::extpalm};
  for (int i = 0; i < 3; ++i) {
    if (drapeau != i && drapeau != 4) continue;
    // A club without this file (its grid deleted) shows the template until the next save.
    grillebase(i);
    if (!lirefichier(*g1_[size_t(i)], fichiers[size_t(i)])) {
      const std::array<const char*, 3> modeles{"Le Club.ss6", "Le Club1.ss6", "Le Club2.ss6"};
      lirefichier(*g1_[size_t(i)], QString::fromUtf8(modeles[size_t(i)]));
    }
    if (i == 2) {
      positiongrille(*g1_[2], *cad_[1], 1);
      // The honours' caption travels in the user data of the grid's column 0, where retaper() puts
      // it. A blank one leaves the label as it stands.
      const QString legende = g1_[2]->ColUserData(0);
      if (!legende.trimmed().isEmpty()) {
        lb_->setText(legende);
        lb_->adjustSize();
      }
    }
  }
  if ((drapeau == 3 || drapeau == 4) && !fichierlibre_.isEmpty()) {
    grillebase(3);
    lirefichier(*g1_[3], fichierlibre_);
    // MatchFixedString ignores case, so a file name whose case differs from the list's entry still
    // selects it. A name not found gives -1, which shows no selection.
    cbl_->setCurrentIndex(cbl_->findText(fc::nomtexte(fichierlibre_, c), Qt::MatchFixedString));
    positiongrille(*g1_[3], *cad_[2], 1);
    // A text whose caption was never retyped keeps the design caption.
    const QString legende = g1_[3]->ColUserData(0);
    lblibre_->setText(legende.trimmed().isEmpty() ? QStringLiteral("Mention Libre") : legende);
    lblibre_->adjustSize();
  }
  placergrilles();
  // The record is loaded by ouvrimg() and put on screen by inscrimg(), so the two must stay in
  // this order.
  ouvrimg();
  inscrimg();
}

bool leclub::lirefichier(Grille& g, const QString& nom) {
  // The snapshot is taken before the grid is read. If another copy writes in between, the file
  // then differs from the snapshot and the next save asks; the other way round, that change would
  // be overwritten without a question.
  lus_[chemin(nom)] = modifieailleurs::lire(chemin(nom));
  const lectureunique::Etat e = lectureunique::grille(chemin(nom), g);
  direillisible(nom, e);
  return e == lectureunique::Etat::lue;
}

void leclub::direillisible(const QString& nom, lectureunique::Etat e) {
  if (!lectureunique::illisible(e)) {
    // A file that reads again leaves the list, so that a later failure is told anew.
    illisibles_.removeAll(nom);
    return;
  }
  // Said once while it stays so: a club's choice reads some files twice.
  if (illisibles_.contains(nom)) return;
  illisibles_ << nom;
  ui::msgbox(lectureunique::message(e, nom), ui::style::Exclamation | ui::style::OK, QStringLiteral("Le Club"));
}

// Returns a reference into a std::map, which stays valid while other paths are added.
// ecrirefichiers() relies on this: it gathers several addresses before using any.
modifieailleurs::Lu& leclub::lu(const QString& c) {
  auto it = lus_.find(c);
  if (it == lus_.end()) it = lus_.emplace(c, modifieailleurs::lire(c)).first;
  return it->second;
}

bool leclub::ecriregrille(Grille& g, const QString& nom, const Releve* lu) {
  QString raison;
  if (exportergrillefichier(g, chemin(nom), &raison, lu)) return true;
  ui::msgbox(QStringLiteral("Le tableau n'a pas pu être enregistré dans le fichier « ") + nom +
                 QStringLiteral(" ».") + CRLF + CRLF + raison,
             ui::style::Critique | ui::style::OK, QStringLiteral("Le Club"));
  return false;
}

// Runs one save over several files. lus follows the order of grilles, with the picture record
// last, and the lambda finds each file's snapshot by that position.
bool leclub::ecrirefichiers(const QList<QPair<Grille*, QString>>& grilles, bool image) {
  // Without a club there is no picture file to name, so the picture is dropped from the save and
  // the grids go alone.
  image = image && !fichierclub_.isEmpty() && !cb_->currentText().isEmpty();
  const QString img = chemin(club() + fc::extimg);
  QList<modifieailleurs::Lu*> lus;
  for (const auto& [g, nom] : grilles) lus << &lu(chemin(nom));
  if (image) lus << &lu(img);
  bool ok = true;
  const bool fait = modifieailleurs::enregistrer(lus, [&](bool verifier) {
    // Reset at each call, so that a failure of one pass does not count against a later one.
    ok = true;
    // The write stands before "&& ok", so the remaining files are still written after one fails.
    for (qsizetype i = 0; i < grilles.size(); ++i)
      ok = ecriregrille(*grilles[i].first, grilles[i].second, verifier ? &lus[i]->releve : nullptr) && ok;
    if (!image) return;
    // After the grids, as the places of the honours and the free text go into their files at the next save.
    releverimg();
    releverloc();
    ok = ecrireimage(img, verifier ? &lus.back()->releve : nullptr) && ok;
  });
  // fait covers the user's answer, ok the writes themselves; both are needed before the caller may
  // take the files as saved.
  return fait && ok;
}

bool leclub::sauver(Grille* g, const QString& nom) { return ecrirefichiers({{g, nom}}, false); }

bool leclub::ecriregrilles() {
  const QString c = club();
  return ecrirefichiers({{g1_[0], c + fc::extclub}, {g1_[1], c + fc::extstaff}, {g1_[2], c + fc::extpalm}}, false);
}

// Every editor must accept its text before anything is sorted or written: a refusal in the last
// grid leaves all the files untouched.
bool leclub::puter() {
  for (Grille* g : g1_)
    if (!g->validerEdition()) return false;
  for (Grille* g : g1_) trigrille(*g, 0);
  // The club's files in one save, the picture settings with them: one question at most.
  QList<QPair<Grille*, QString>> grilles;
  // The free text joins the save when a club is chosen, a text is named and its file is known;
  // otherwise the three club grids are saved without it.
  if (!cb_->currentText().trimmed().isEmpty() && !cbl_->currentText().trimmed().isEmpty() && !fichierlibre_.isEmpty())
    grilles.append({g1_[3], fichierlibre_});
  const QString c = club();
  grilles.append({{g1_[0], c + fc::extclub}, {g1_[1], c + fc::extstaff}, {g1_[2], c + fc::extpalm}});
  const bool ok = ecrirefichiers(grilles, true);
  // In the free text zone with a club but no text named, enregistrersous() takes over. This path
  // returns before the title question and leaves the modified mark to it.
  if (zoneclub_ == 2 && !cb_->currentText().trimmed().isEmpty() && cbl_->currentText().trimmed().isEmpty()) {
    enregistrersous();
    return ok;
  }
  putet();
  // What could not be written stays marked, so that closing asks again.
  marquergrille(!ok);
  grilletriee_ = false;
  return ok;
}

void leclub::putet() {
  // Blanks at the ends and case do not count: "FC Nord" against "fc nord " asks nothing and stores
  // nothing.
  if (txc_->text().trimmed().toUpper() == ancienintitule_.trimmed().toUpper()) return;
  // The welcome screen's file keeps the title in Windows-1252: what it cannot hold is said, not stored as "?".
  if (const QString motif = motifnom(txc_->text(), 0); !motif.isEmpty()) {
    jouerson(1);
    ui::msgbox(QStringLiteral("L'intitulé du club n'a pas été enregistré.") + CRLF + CRLF + motif, ui::style::Critique,
               QStringLiteral("Modification de l'intitulé du club"));
    return;
  }
  const int r = ui::msgbox(QStringLiteral("Vous avez modifié l'intitulé de votre club.") + CRLF + CRLF +
                               QStringLiteral("Cette mention deviendra également l'intitulé de votre logo. (page d'accueil)"),
                           ui::style::OKAnnuler | ui::style::Information,
                           QStringLiteral("Modification de l'intitulé du club"));
  // On Cancel the earlier title stays in ancienintitule_, so the next save asks again.
  if (r != ui::reponse::OK) return;
  modifierlogo([&](LogoRec& r) { r[slotlogo::intituleclub] = Valeur::texte(txc_->text()); });
  // The stored title becomes the reference, or each later save would ask about the same change.
  ancienintitule_ = txc_->text();
}

// cb_Click() and cbl_Click() call this before they replace the grids. Both answers to the question
// return true: after Non the caller goes on and the changes are dropped. Non is the default
// button, so a bare Enter does not save.
bool leclub::verif() {
  for (Grille* g : g1_)
    if (!g->validerEdition()) return false;
  if (grillemodifiee()) {
    jouerson(0);
    const int r = ui::msgbox(QStringLiteral("Des changements n'ont pas été validés.") + CRLF +
                                 QStringLiteral("Voulez vous les enregistrer ?"),
                             ui::style::OuiNon | ui::style::DefautBouton2 | ui::style::Question,
                             QStringLiteral("Le Club"));
    if (r == ui::reponse::Oui) enregistrer();
  }
  marquergrille(false);
  grilletriee_ = false;
  return true;
}

void leclub::enregistrer() {
  if (cb_->currentText().trimmed().isEmpty()) return;
  // A sorted or filtered grid would replace the full one in its file, hence a question of its own.
  // Non leaves the marks and the screen as they are.
  if (grilletriee_) {
    jouerson(0);
    const int r = ui::msgbox(
        QStringLiteral("ATTENTION !!  Cette grille a été triée ou filtrée.") + CRLF + CRLF + CRLF +
            QStringLiteral("Si vous cliquez sur Oui, la grille précédente sera remplacée par cette grille avec les "
                           "données actuellement affichées.") +
            CRLF + CRLF +
            QStringLiteral("Pour afficher la grille précédente, cliquez sur le bouton d'annulation. (4ème à partir de "
                           "la gauche dans la barre d'outils)") +
            CRLF + CRLF + CRLF + QStringLiteral("Voulez vous l'enregistrer telle quelle ?") + CRLF + CRLF,
        ui::style::OuiNon | ui::style::DefautBouton2 | ui::style::Question, QStringLiteral("Le Club"));
    if (r != ui::reponse::Oui) return;
  }
  puter();
}

void leclub::reouvrir() {
  if (fichierclub_.isEmpty()) return;
  // grilleclub_ runs from 0 to 3 and serves as the flag, so the active grid is reread, along with
  // the picture record that ouvr() reloads in each case. The reread also renews the snapshot the
  // next save is compared with.
  ouvr(grilleclub_);
  marquergrille(false);
  grilletriee_ = false;
}

void leclub::cb_Click() {
  // fichierclub_ has not changed yet, so club() still names the club on screen and the list can be
  // put back on it. The blocker keeps that correction from being taken for a new choice.
  if (!verif()) {
    // The club typed in stays on screen, and the list names it.
    const QSignalBlocker b(cb_);
    cb_->setCurrentIndex(cb_->findText(club(), Qt::MatchFixedString));
    return;
  }
  if (cb_->currentText().isEmpty()) return;
  const QString c = cb_->currentText();
  // Set before Flibre() and ouvr(), which both get the club's name from it through club().
  fichierclub_ = c + fc::extclub;
  Flibre();
  if (cbl_->count() > 0) {
    // The text already open is kept if the new club's list contains it; failing that, the first of
    // the list is opened.
    const QString texte = fc::nomtexte(fichierlibre_, c);
    if (texte.isEmpty() || cbl_->findText(texte, Qt::MatchFixedString) < 0)
      fichierlibre_ = fc::fichiertexte(cbl_->itemText(0), c);
  } else {
    // This empties fichierlibre_, so the ouvr(4) below does not look for a free text.
    defaut(3);
  }
  ouvr(4);
  permis();
  if (cads_->isVisible()) voirsuppr(grilleclub_);
  // Older clubs named alike but for blanks: each opens its own files, and the
  // one with the blanks may take a name of its own.
  if (ajumeau(fc::clubs(dossierclub_), c) && proposerrenommage(c, QStringLiteral("Le Club"), dossierclub_)) renommerclub();
}

void leclub::cbl_Click() {
  if (!verif()) {
    const QSignalBlocker b(cbl_);
    // fichierlibre_ still names the text on screen, so a refused change puts the list back on it.
    cbl_->setCurrentIndex(cbl_->findText(fc::nomtexte(fichierlibre_, club()), Qt::MatchFixedString));
    return;
  }
  fichierlibre_ = fc::fichiertexte(cbl_->currentText(), cb_->currentText());
  // Flag 3 rereads the free text's grid and leaves the three club grids alone.
  ouvr(3);
  const QString texte = cbl_->currentText();
  if (ajumeau(fc::textes(dossierclub_, club()), texte) &&
      proposerrenommage(fc::fichiertexte(texte, club()), QStringLiteral("Le Club"), dossierclub_))
    renommertexte();
}
