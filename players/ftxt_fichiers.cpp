// The note files: listing, loading, creating, opening, saving, deleting, and
// the creation panel with the team's players dragged onto the list.
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

#include "core/boutonimage.h"
#include "core/buteurs.h"
#include "socle/chemins.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/joueursrec.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/messages.h"
#include "core/textes.h"
#include "platform/texteriche/rtf.h"
#include "platform/ui/dialogues.h"
#include "players/ftxt.h"
#include "players/ftxt_notes.h"

namespace {

// The filters in Qt's form, each extension in both cases: Linux names keep their case.
const QString filtreftxt =
    QStringLiteral("BRALO-II (*.CVC *.cvc);;texte (*.TXT *.RTF *.txt *.rtf);;Tous (*)");

}  // namespace

// Every read, save and delete goes through this path, and an empty result tells the caller that
// the name gives no file. In the free editor a bare or relative name gives an empty path, so
// enregistrer falls through to « Enregistrer sous ».
QString ftxt::cheminnote(const QString& nom) const {
  if (nom.isEmpty()) return QString();
  // A free-editor file is a full path; a note is named inside the folder of the loading.
  if (libre_) {
    const QFileInfo f(nom);
    return f.isAbsolute() ? chemins::resoudre(f.path(), f.fileName()) : QString();
  }
  return notesjoueurs::chemin(dossierinitial_, nom);
}

// Does nothing outside the free editor, so callers need not test the mode. blancs is the number of
// spaces put before the name.
void ftxt::nomstatut(const QString& nom, int blancs) {
  if (!libre_) return;
  panneaux_[0]->setText(QString(blancs, QLatin1Char(' ')) + nom + QStringLiteral("    "));
}

void ftxt::afficherediteur(bool visible) {
  tx_->setVisible(visible);
  fr_->setVisible(visible);
  selecti_->setVisible(visible);
}

// Tests the name, not the disk: a name whose file has gone still returns true. On an empty name
// the user has already been told when false comes back.
bool ftxt::exist(const QString& nom) {
  if (!nom.isEmpty()) return true;
  ui::bip();
  ui::msgbox(QStringLiteral("Aucun fichier n'est actuellement sélectionné.") + CRLF +
                 QStringLiteral("Sélectionnez ou créez le fichier d'un joueur."),
             ui::style::Critique, QStringLiteral("BRALO-II"));
  return false;
}

// The list is emptied in both modes and filled for notes alone, so in the free editor its count
// stays at zero.
void ftxt::liste() {
  l1_->clear();
  if (libre_) return;
  l1_->addItems(notesjoueurs::lister(dossierinitial_));
}

// Loads the file named by g.joueurtexte, which the caller must set first. enlecture_ is raised
// while the document is replaced, because suivreselection would otherwise follow a half-loaded
// text; each return has to lower it again.
void ftxt::lire() {
  Globales& g = G();
  enlecture_ = true;
  if (!libre_) {
    afficherediteur(false);
    if (l1_->count() == 0) cad1_->show(), cad1_->raise();
    // ".~" is what nomnote gives for a blank name. The editor stays hidden, and notelue_ and
    // modifie_ keep their values.
    if (g.joueurtexte == QLatin1String(".~")) {
      enlecture_ = false;
      return;
    }
  }
  const QString c = cheminnote(g.joueurtexte);
  // The state of the file is taken before its content is read, so it cannot describe a version
  // later than the text shown. sauvegarder hands it to remplacer at the next save.
  notelue_ = modifieailleurs::lire(c);
  if (!c.isEmpty() && QFileInfo(c).isFile()) {
    afficherediteur(true);
    QFile f(chemins::fichierordinaire(c));
    // At most 64 MiB, 67,108,864 bytes, are taken into memory.
    const QByteArray octets = f.open(QIODevice::ReadOnly) ? f.read(64 * 1024 * 1024) : QByteArray();
    if (texteriche::liredocument(octets, tx_->document()) == texteriche::Lecture::illisible)
      ui::msgbox(QStringLiteral("Le fichier ") + g.joueurtexte +
                     QStringLiteral(" n'est ni un texte ni un document RTF : il ne peut pas être affiché."),
                 ui::style::Exclamation, QStringLiteral("BRALO-II"));
    cad1_->hide();
  }
  // Zero means nothing to save; the editing commands set -1. It is reset after the document is
  // filled, so that the loading itself does not count as an edit.
  modifie_ = 0;
  if (!g.joueurtexte.isEmpty() && libre_) {
    // Works on a copy, so the global name keeps its letters. In the free editor this is a full
    // path: "c:/notes/a.cvc" is displayed as "C:/notes/a.cvc".
    QString nom = g.joueurtexte;
    if (!nom.isEmpty()) nom[0] = nom[0].toUpper();
    nomstatut(nom, 2);
  }
  tx_->viewport()->update();
  // The flag must fall before suivreselection, which returns at once while it is raised and would
  // leave the toolbars on the previous text.
  enlecture_ = false;
  suivreselection();
}

// Turns an ErreurExecution into a message and false, so callers need no try block. It leaves
// modifie_ alone: each caller clears it, and adopts a new name, after a true result.
bool ftxt::sauvegarder(const QString& chemin) {
  try {
    const QByteArray octets = texteriche::ecrire(tx_->document());
    return modifieailleurs::remplacer(chemin, notelue_, octets);
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Le fichier ") + QFileInfo(chemin).fileName() +
                   QStringLiteral(" n'a pas été enregistré : ") + erreurs::raison(e),
               ui::style::Critique, QStringLiteral("Enregistrer"));
    return false;
  }
}

// Creates the note already named in g.joueurtexte. Both refusals come before the editor is
// touched, so a bad or existing name leaves the displayed text as it was.
void ftxt::creat() {
  Globales& g = G();
  const QString c = cheminnote(g.joueurtexte);
  if (c.isEmpty()) {
    ui::msgbox(notesjoueurs::messagenomrefuse(), ui::style::Critique, QStringLiteral("Création du fichier d'un joueur"));
    return;
  }
  if (chemins::existe(dossierinitial_, g.joueurtexte)) {
    ui::bip();
    ui::msgbox(QStringLiteral("Ce fichier existe déja."), ui::style::Critique,
               QStringLiteral("Création du fichier d'un joueur"));
    return;
  }
  // One blank rather than nothing: the document is then not empty, and enregistrer, which refuses
  // an empty one, accepts the new note unchanged.
  tx_->setPlainText(QStringLiteral(" "));
  if (!sauvegarder(c)) return;
  modifie_ = 0;
  // The list is rebuilt before lire, which shows the creation panel when the list is empty. lire
  // also refreshes notelue_ from the file just written.
  liste();
  lire();
  // List entries lack the final "~", so the name is cut the same way before comparing: "Moreau
  // P.~" is looked for as "Moreau P.".
  const QString cherche = g.joueurtexte.chopped(1);
  for (int k = 0; k < l1_->count(); ++k)
    if (l1_->item(k)->text().compare(cherche, Qt::CaseInsensitive) == 0) {
      l1_->setCurrentRow(k);
      break;
    }
  cad1_->hide();
  afficherediteur(true);
  tx_->setFocus();
}

void ftxt::ouvrirentree() {
  if (l1_->count() == 0 || !l1_->currentItem() || l1_->selectedItems().isEmpty()) return;
  // The question comes before the name changes, because enregistrer writes to the file named by
  // g.joueurtexte; asked later, the old text would go into the newly chosen note.
  if (demanderenregistrer(modifie_)) enregistrer();
  G().joueurtexte = notesjoueurs::nomentree(l1_->currentItem()->text());
  lire();
  tx_->setFocus();
}

void ftxt::nouveau() {
  if (!libre_) {
    cad1_->show();
    cad1_->raise();
    afficherediteur(false);
  }
  // With no name left, the next save in the free editor opens « Enregistrer sous », while in the
  // notes window exist refuses it until a file is chosen.
  G().joueurtexte.clear();
  initial();
}

// Rebuilds an empty document with its default margins and font, under enlecture_ so that the
// toolbars do not follow each intermediate step.
void ftxt::initial() {
  enlecture_ = true;
  tx_->clear();
  // The document URL is the base for relative resources; emptying it detaches the new text from
  // the previous file.
  tx_->document()->setMetaInformation(QTextDocument::DocumentUrl, QString());
  QTextCursor c = tx_->textCursor();
  c.setPosition(0);
  QTextBlockFormat b;
  // Twips turned into pixels at 15 per pixel: 300 gives 20 pixels and 200 about 13.3. The divisor
  // is a double, so the fraction is kept.
  b.setLeftMargin(300 / 15.0);
  b.setRightMargin(200 / 15.0);
  b.setAlignment(Qt::AlignLeft);
  c.setBlockFormat(b);
  QTextCharFormat f;
  f.setForeground(Qt::black);
  f.setFontWeight(QFont::Normal);
  f.setFontItalic(false);
  f.setFontUnderline(false);
  f.setFontFamilies({QStringLiteral("Times New Roman")});
  c.setCharFormat(f);
  tx_->setTextCursor(c);
  // Set on the editor as well as on the cursor, so that the first characters typed into the empty
  // document take this format.
  tx_->setCurrentCharFormat(f);
  nomstatut(QStringLiteral("Sans Nom"), 2);
  enlecture_ = false;
}

void ftxt::ouvrir() {
  if (!libre_) return;
  Globales& g = G();
  ui::DialogueFichier d;
  d.titre = QStringLiteral("Ouvrir");
  d.filtre = filtreftxt;
  d.nom = g.joueurtexte;
  d.dossier = dossierinitial_;
  const QString choisi = ui::fichierOuvrir(d);
  // A cancelled dialog and the file already open both stop here, leaving the current text in
  // place.
  if (choisi.isEmpty() || choisi == g.joueurtexte) return;
  // The file is read under the chosen name but remembered with its file name in lower case:
  // "/notes/Moreau.CVC" becomes "/notes/moreau.cvc".
  const QString nom = notesjoueurs::nomenregistrement(choisi, false);
  // Kept in a local until the file has been opened, so that a failure leaves notelue_ matching the
  // document still displayed.
  const modifieailleurs::Lu lu = modifieailleurs::lire(cheminnote(nom));
  QFile f(chemins::fichierordinaire(choisi));
  if (!f.open(QIODevice::ReadOnly)) {
    ui::msgbox(QStringLiteral("Le fichier ") + choisi + QStringLiteral(" ne peut pas être ouvert."),
               ui::style::Critique, QStringLiteral("Ouvrir"));
    return;
  }
  const QByteArray octets = f.read(64 * 1024 * 1024);
  if (texteriche::liredocument(octets, tx_->document()) == texteriche::Lecture::illisible)
    ui::msgbox(QStringLiteral("Le fichier ") + choisi +
                   QStringLiteral(" n'est ni un texte ni un document RTF : il ne peut pas être affiché."),
               ui::style::Exclamation, QStringLiteral("Ouvrir"));
  g.joueurtexte = nom;  // saved again through its name found in any case
  notelue_ = lu;
  nomstatut(g.joueurtexte, 1);
}

// Writes straight to the file when it exists on disk; a name without a file goes to
// enregistrersous. True means the text was written, false that it was refused, cancelled or
// failed.
bool ftxt::enregistrer() {
  Globales& g = G();
  if (tx_->document()->isEmpty()) {
    ui::bip();
    ui::msgbox(QStringLiteral("Impossible d'enregistrer, vous n'avez rien inscrit."), ui::style::Critique,
               QStringLiteral("Enregistrer"));
    return false;
  }
  if (!libre_ && !exist(g.joueurtexte)) {
    ui::bip();
    ui::msgbox(QStringLiteral("Impossible d'enregistrer, sélectionnez un fichier svp"), ui::style::Critique,
               QStringLiteral("Enregistrer"));
    return false;
  }
  const QString c = cheminnote(g.joueurtexte);
  if (!c.isEmpty() && QFileInfo(c).isFile()) {
    if (!sauvegarder(c)) return false;
    modifie_ = 0;
    return true;
  }
  return enregistrersous();
}

bool ftxt::enregistrersous() {
  Globales& g = G();
  if (tx_->document()->isEmpty()) {
    ui::bip();
    ui::msgbox(QStringLiteral("Impossible d'enregistrer, vous n'avez rien inscrit."), ui::style::Critique,
               QStringLiteral("Enregistrer"));
    return false;
  }
  ui::DialogueFichier d;
  d.titre = QStringLiteral("Enregistrer sous");
  d.filtre = filtreftxt;
  d.nom = g.joueurtexte;
  d.dossier = dossierinitial_;
  d.extension = QStringLiteral("CVC");
  // The box asks about replacing the file the note will be written to, in lower case.
  QString choisi;
  // The dialog calls this with the path as chosen and gets back the one to be written. choisi
  // keeps the raw path for the comparison below; it is captured by reference, so it must outlive
  // the dialog call.
  d.nomecrit = [&choisi](const QString& c) { return notesjoueurs::nomenregistrement(choisi = c, true); };
  // The open note's own name asks nothing: it is written as « Enregistrer » writes it.
  const QString ouvert = cheminnote(g.joueurtexte);
  d.fichierouvert = ouvert;
  const QString nom = ui::fichierEnregistrer(d);
  if (nom.isEmpty()) return false;
  // Three ways to recognise the open file: the path as chosen, the path as written, or two
  // spellings of one file, which QFileInfo compares. The write then goes to ouvert, so no second
  // file appears under another letter case.
  if (choisi == g.joueurtexte || nom == g.joueurtexte || (!ouvert.isEmpty() && QFileInfo(nom) == QFileInfo(ouvert))) {
    if (!sauvegarder(ouvert.isEmpty() ? nom : ouvert)) return false;
    modifie_ = 0;
    return true;
  }
  if (!sauvegarder(nom)) return false;
  // The name changes after a successful write; a failed one leaves the editor attached to its
  // former file.
  g.joueurtexte = nom;
  nomstatut(g.joueurtexte, 1);
  modifie_ = 0;
  return true;
}

void ftxt::supprimer() {
  Globales& g = G();
  if (!libre_) {
    if (!l1_->currentItem() || l1_->selectedItems().isEmpty()) {
      ui::bip();
      ui::msgbox(QStringLiteral("Sélectionnez un joueur svp"), ui::style::Critique,
                 QStringLiteral("Supprimer un fichier"));
      return;
    }
    // The selected entry is what gets deleted, even when another note is open in the editor.
    g.joueurtexte = notesjoueurs::nomentree(l1_->currentItem()->text());
  }
  ui::bip();
  if (ui::msgbox(QStringLiteral("Le fichier ") + g.joueurtexte + QStringLiteral(" va être définitivement supprimé."),
                 ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                 QStringLiteral("Fichier des joueurs")) != ui::reponse::Oui)
    return;
  const QString c = cheminnote(g.joueurtexte);
  // A file already missing counts as deleted. The message is for a file that exists and resists
  // removal.
  if (!c.isEmpty() && QFileInfo::exists(c) && !QFile::remove(c)) {
    ui::msgbox(QStringLiteral("Le fichier ") + g.joueurtexte + QStringLiteral(" n'a pas pu être supprimé."),
               ui::style::Critique, QStringLiteral("Supprimer un fichier"));
    return;
  }
  // Pending edits are dropped with the file, before another text takes its place.
  modifie_ = 0;
  if (libre_) {
    nouveau();
    return;
  }
  liste();
  if (l1_->count() > 0) {
    l1_->setCurrentRow(0);
    // Loads the first remaining note through lire and not ouvrirentree, which would first ask
    // about saving. With no note left, the window closes.
    g.joueurtexte = notesjoueurs::nomentree(l1_->item(0)->text());
    lire();
  } else {
    close();
  }
}

void ftxt::inscrlistej() {
  lj_->clear();
  Globales& g = G();
  // Without a team number no file is read, and the empty optional leads to the same « Néant »
  // entry as a failed reading.
  const auto joueurs =
      g.numequipe > 0
          ? lireprive<JoueursRec>(chemins::resoudre(dossierinitial_, nomFichierNumerote("J", g.numequipe)), 1,
                                  JoueursRec::nbjoueurs)
          : std::nullopt;
  if (!joueurs) {
    lj_->addItem(QStringLiteral("Néant"));
    return;
  }
  for (JoueursRec j : *joueurs) {
    j.nom = nettoyerchaine(j.nom);  // a record never written holds zero bytes
    j.prenom = nettoyerchaine(j.prenom);
    const QString nom = formatnompropre(nomjoueur(j).trimmed());
    // Unused places in the team give an empty name and are skipped, so list rows do not match
    // record numbers.
    if (!nom.isEmpty()) lj_->addItem(nom);
  }
  if (lj_->count() > 0) lj_->setCurrentRow(0);
}

// Accepts drops labelled "Lj". A blank text is stopped here because nomnote would turn it into
// ".~" rather than refuse it.
void ftxt::l1_DragDrop(const QString& etiquette, const QString& texte) {
  if (etiquette != QLatin1String("Lj") || texte.trimmed().isEmpty()) return;
  const QString nom = notesjoueurs::nomnote(texte, dossierinitial_);
  if (nom.isEmpty()) {
    ui::msgbox(notesjoueurs::messagenomrefuse(), ui::style::Critique, QStringLiteral("Création du fichier d'un joueur"));
    return;
  }
  // creat takes its name from this global, so it is set first, and only once the name has been
  // accepted.
  G().joueurtexte = nom;
  creat();
}

void ftxt::retour() {
  if (l1_->count() == 0) {
    close();
    return;
  }
  cad1_->hide();
  afficherediteur(true);
  // nouveau emptied both the name and the document, so the note still selected in the list is
  // loaded again.
  if (l1_->currentItem() && !l1_->selectedItems().isEmpty()) ouvrirentree();
}
