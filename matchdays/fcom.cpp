/*
 * Editor window for the comment of one team and match day. inscrf() takes the folder, team and day
 * from G(), loads the file and applies the stored defaults; toolbar clicks and keys then act on
 * the QTextEdit, and enregistrer() writes the file before copying the plain text to the match
 * sheet. Three fields tie these steps together: fichiercourant_ is the file being edited,
 * commentairelu_ the reading of it that a save hands back for comparison, and modifie_ the mark
 * that makes closing or reloading ask.
 */
#include "matchdays/fcom.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/attente.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/enregistrements.h"
#include "core/equiprec.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/dates.h"
#include "core/textes.h"
#include "matchdays/commentaires.h"
#include "platform/texteriche/rtf.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/imagesmots.h"
#include "platform/grille/imprimante.h"

namespace {

const QString libellefcom = QStringLiteral("\"fcom\"");

// Colours of the parameters: 0x00BBGGRR, or a system colour (its high bit set).
QColor couleurfcom(const Valeur& v, QPalette::ColorRole systeme) {
  // The low byte is red: 255 gives pure red, and 0xFF0000 pure blue. The unsigned type lets the
  // high bit be tested whatever the sign of the stored number.
  const uint32_t c = uint32_t(v.versentier());
  if (c & 0x80000000u) return QPalette().color(systeme);
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The reverse of couleurfcom(): red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. The high
// byte stays 0, so a chosen colour is not read back as a system colour.
Valeur valeurfcom(const QColor& c) { return Valeur::entierlong(int32_t(c.red() | c.green() << 8 | c.blue() << 16)); }

// The windows the common dialogs open over: the comment stops being topmost meanwhile.
template <class F>
auto souscommun(QWidget* w, F&& f) {
  premierplan(w, -2);
  // The result is held so that the window is topmost again before the caller uses it; f must
  // therefore return a value.
  auto r = f();
  premierplan(w, -1);
  return r;
}

}  // namespace

fcom::fcom(QWidget* parent) : FenetreDialogue(QStringLiteral("fcom"), parent) {
  setModal(false);
  resize(640, 420);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(4, 4, 4, 4);
  bar_ = new QToolBar(this);
  bar_->setIconSize({22, 22});
  // The index is the button number, shared by mots, boutons_ and the cases of bar_Click(). A null
  // entry makes a separator and still takes up a number, so moving an entry means changing all of
  // them together.
  const char* const bulles[18] = {nullptr,
                                  "Ouvrir",
                                  "Enregistrer",
                                  "Annuler",
                                  "Imprimer ",
                                  nullptr,
                                  "Polices, attrubuts, couleurs...",
                                  "Couleur du fond",
                                  nullptr,
                                  "Aligné à gauche",
                                  "Centré",
                                  "Aligné à droite",
                                  nullptr,
                                  "Insérer une image",
                                  nullptr,
                                  "Paramètres par défaut (polices, couleurs...) ",
                                  nullptr,
                                  "Aide"};
  const char* const mots[18] = {nullptr, "Ouv", "Enr", "Ann", "Imp", nullptr, "Pol", "Fond", nullptr, "G",
                                "C",     "D",   nullptr, "Img", nullptr, "Déf", nullptr, "?"};
  for (int i = 1; i <= 17; ++i) {
    if (!bulles[i]) {
      boutons_[size_t(i)] = bar_->addSeparator();
      continue;
    }
    QAction* a = bar_->addAction(QIcon(ui::imagemot(QString::fromUtf8(mots[i]), {32, 22})), QString::fromUtf8(bulles[i]));
    a->setToolTip(QString::fromUtf8(bulles[i]));
    if (i >= 9 && i <= 11) a->setCheckable(true);
    // i is captured by value, because the loop has ended by the time a click arrives.
    connect(a, &QAction::triggered, this, [this, i] { souspiege(libellefcom, [&] { bar_Click(i); }); });
    boutons_[size_t(i)] = a;
  }
  disposition->addWidget(bar_);
  tx_ = new QTextEdit(this);
  tx_->setAcceptRichText(true);
  tx_->installEventFilter(this);
  disposition->addWidget(tx_);
  // The buttons must exist before this connection: suivrealignement() writes to buttons 9 to 11,
  // and inscrf() below already moves the cursor.
  connect(tx_, &QTextEdit::cursorPositionChanged, this, [this] { suivrealignement(); });
  deveniractive();
  premierplan(this, -1);
  inscrf();
}

// Merges the character defaults of parameter record 2 into the editor: 65 colour, 66 size, 67
// bold, 68 family, 70 italic. With a selection they apply to it, otherwise to the text typed next.
// Field 69, the background, is handled apart through the palette.
void fcom::defaut() {
  const ParaRec r2 = enregistrementparametres(2);
  QTextCharFormat f;
  f.setFontFamilies({r2[68].verstexte().trimmed()});
  const double taille = r2[66].versreel();
  // A size of 0 or less is left out of the merge, so the current size stays.
  if (taille > 0) f.setFontPointSize(taille);
  f.setFontWeight(r2[67].versbooleen() ? QFont::Bold : QFont::Normal);
  f.setFontItalic(r2[70].versbooleen());
  f.setForeground(couleurfcom(r2[65], QPalette::WindowText));
  tx_->mergeCurrentCharFormat(f);
}

// Loads the comment of the team and day that G() names at the time of the call. The save offered
// first must come before the fields change, since enregistrer() still needs the old folder, file,
// team number and day.
void fcom::inscrf() {
  Globales& g = G();
  // The text the window holds would be replaced: it is offered for saving first, where it was loaded.
  if (modifie_ && !tx_->document()->isEmpty() && demanderenregistrer(modifie_) && !enregistrer()) return;
  dossier_ = g.repertoirecourant;
  equipe_ = g.nomequipe;
  jour_ = g.journee;
  // Cleared so that a number left by another team cannot pass for this one if the search sets
  // none; surfeuille() does nothing below 1.
  g.numequipe = 0;
  chercherequipe();
  numequipe_ = g.numequipe;
  setWindowTitle(formatnompropre(equipe_) + QStringLiteral("   Commentaires de la ") +
                 texteordinal(jour_, 0, QStringLiteral("Journée")));
  tx_->setFocus();
  tx_->clear();
  fichiercourant_ = fichierconstruit(false);
  // Read here even when there is no file yet, because charger(), which also reads it, runs just
  // for an existing one.
  commentairelu_ = modifieailleurs::lire(fichiercourant_);
  if (!fichiercourant_.isEmpty() && QFileInfo(fichiercourant_).isFile()) charger(fichiercourant_);
  QPalette p = tx_->palette();
  p.setColor(QPalette::Base, couleurfcom(enregistrementparametres(2)[69], QPalette::Base));
  tx_->setPalette(p);
  suivrealignement();
  defaut();
}

// Returns the full path, or an empty string when the name holds a forbidden sign or dansDossier()
// gives no path. Loading asks silently; saving passes true so that the user learns why nothing was
// written.
QString fcom::fichierconstruit(bool dire) const {
  const QString nom = commentaires::nomfichier(equipe_, jour_);
  const QString signe = commentaires::signeinterdit(nom);
  const QString chemin = signe.isEmpty() ? chemins::dansDossier(dossier_, nom) : QString();
  if (chemin.isEmpty() && dire)
    ui::msgbox(commentaires::messagenomimpossible(equipe_, nom, signe), ui::style::Exclamation,
               QStringLiteral("Commentaires"));
  return chemin;
}

// Does not empty the editor when the file cannot be opened, so the callers clear it first. The
// reading is taken again here to match the file now loaded, which "Ouvrir" may have changed.
bool fcom::charger(const QString& chemin) {
  commentairelu_ = modifieailleurs::lire(chemin);
  QFile f(chemins::fichierordinaire(chemin));
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray octets = f.readAll();
  // Content that is not accepted as rich text is shown as plain text in the local 8-bit encoding.
  if (!texteriche::lire(octets, tx_->document())) tx_->setPlainText(QString::fromLocal8Bit(octets));
  return true;
}

void fcom::bar_Click(int bouton) {
  // Set before the action runs, whatever the button. A completed open, a written save and a cancel
  // put it back to 0, so this line must stay ahead of the switch.
  modifie_ = -1;
  switch (bouton) {
    case 1:
      ouvrir();
      break;
    case 2:
      enregistrer();
      break;
    case 3:
      annuler();
      break;
    case 4:
      imprimer();
      break;
    case 6:
      police();
      break;
    case 7:
      couleurfond();
      break;
    case 9:
    case 10:
    case 11: {
      QTextBlockFormat f;
      f.setAlignment(bouton == 9 ? Qt::AlignLeft : bouton == 10 ? Qt::AlignHCenter : Qt::AlignRight);
      tx_->textCursor().mergeBlockFormat(f);
      // The click has already toggled the button: pressing "Centré" on a centred paragraph would
      // leave it unchecked. Setting the three again from the paragraph corrects that.
      suivrealignement();
      break;
    }
    case 13:
      image();
      break;
    case 15:
      parametresdefaut();
      break;
    case 17:
      afficheraide(40);
      break;
    default:
      break;
  }
}

void fcom::ouvrir() {
  ui::DialogueFichier d;
  d.titre = QStringLiteral("Ouvrir");
  d.filtre = QStringLiteral("Commentaire (*.COMJ* *.comj* *.ComJ*);;Tous fichiers (*)");
  d.dossier = dossier_;
  d.nom = QFileInfo(fichiercourant_).fileName();
  const QString choisi = souscommun(this, [&] { return ui::fichierOuvrir(d); });
  // A cancelled choice, or the file already being edited, leaves the text in progress alone.
  // Absolute paths are compared so that two spellings of the folder do not count as two files.
  if (choisi.isEmpty() || QFileInfo(choisi).absoluteFilePath() == QFileInfo(fichiercourant_).absoluteFilePath()) return;
  fichiercourant_ = QFileInfo(choisi).absoluteFilePath();
  tx_->clear();
  charger(fichiercourant_);
  // The day shown comes from the last two characters of the file name: ".ComJ07" gives 07. jour_
  // itself is not changed.
  setWindowTitle(formatnompropre(equipe_) + QStringLiteral("   Commentaires de la ") +
                 texteordinal(QFileInfo(choisi).fileName().right(2), 0, QStringLiteral("Journée")));
  modifie_ = 0;
}

// Returns true when the caller may go on, false when the text must stay in the window. An empty
// text is saved by deleting its file, any other by replacing the file's content.
bool fcom::enregistrer() {
  const bool vide = tx_->document()->isEmpty();
  if (vide) {
    // Only a comment file of the championship folder goes; any other file chosen with "Ouvrir" stays.
    const QFileInfo fi(fichiercourant_);
    // The tests short-circuit: a file of another name or folder skips the deletion and still
    // counts as saved, while a deletion that does not go through returns false.
    if (!fichiercourant_.isEmpty() && commentaires::estcommentaire(fi.fileName()) &&
        fi.absolutePath() == QFileInfo(dossier_).absoluteFilePath() &&
        !modifieailleurs::enregistrer(fichiercourant_, commentairelu_, [&](const Releve* lu) {
          // Comes before the removal, so that if the check throws, the file is still there.
          ecrituresure::verifier(fichiercourant_, lu);
          QFile::remove(fichiercourant_);
        }))
      return false;
    // With the path forgotten, a later save of new text builds the name again from the team and
    // day.
    fichiercourant_.clear();
    return true;
  }
  if (fichiercourant_.isEmpty()) fichiercourant_ = fichierconstruit(true);
  if (fichiercourant_.isEmpty()) return false;
  try {
    const QByteArray octets = texteriche::ecrire(tx_->document());
    // On a false return the mark is set again, so closing the window still asks about the text.
    if (!modifieailleurs::remplacer(fichiercourant_, commentairelu_, octets)) {
      modifie_ = -1;
      return false;
    }
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Le commentaire n'a pas pu être enregistré dans le fichier :") + CRLF + CRLF +
                   QFileInfo(fichiercourant_).fileName() + CRLF + CRLF + erreurs::raison(e),
               ui::style::Exclamation, QStringLiteral("Commentaires"));
    modifie_ = -1;
    return false;
  }
  // Reached once the file is written. The sheet copy comes after it and has no say in the result,
  // as surfeuille() swallows its standard exceptions.
  modifie_ = 0;
  copierfeuille();
  return true;
}

// Runs f on the sheet record of the loaded day and writes the record back when f returns true; a
// reader returns false and leaves the file as it is. The day is the record number.
void fcom::surfeuille(const std::function<bool(EquipRec&)>& f) const {
  // The match sheet of the team and day loaded; a team without one only misses it.
  if (numequipe_ < 1 || jour_ < 1) return;
  try {
    FichierAleatoire& fi = fichier(numero::equip);
    // Noted before ouvrirequip(), which may put another file on the same number.
    const QString avant = fi.estOuvert() ? fi.chemin() : QString();
    if (!ouvrirequip(numequipe_, 0)) return;
    // A file with 20 records has none for day 21: f is not called and the file is not extended.
    if (fi.nombreEnregistrements() >= jour_) {
      EquipRec r;
      lireenr(numero::equip, jour_, r);
      if (f(r)) ecrireenr(numero::equip, jour_, r);
    }
    // The file the caller kept open on that number goes back there.
    if (!avant.isEmpty() && avant != fi.chemin()) fi.ouvrir(avant, EquipRec::longueur);
  } catch (const std::exception&) {
  }
}

void fcom::copierfeuille() const {
  surfeuille([this](EquipRec& r) {
    r.commentaire = commentaires::champfeuille(tx_->toPlainText());
    return true;
  });
}

// Goes back to the file on disk, or to an empty text when there is no current file. Nothing is
// asked, and the mark returns to 0.
void fcom::annuler() {
  tx_->clear();
  if (!fichiercourant_.isEmpty()) charger(fichiercourant_);
  modifie_ = 0;
}

void fcom::imprimer() {
  QTextCursor c = tx_->textCursor();
  if (c.hasSelection()) {
    const int r = ui::msgbox(QStringLiteral("Imprimer la zone selectionnée ?") + CRLF + QStringLiteral("Non = Tout Imprimer"),
                             ui::style::OuiNonAnnuler | ui::style::Question, QStringLiteral("Imprimer"));
    if (r == ui::reponse::Annuler) return;
    if (r == ui::reponse::Non) {
      // c is a copy of the editor's cursor, so it has to be set back for the print call below to
      // see that the selection is gone.
      c.clearSelection();
      tx_->setTextCursor(c);
    }
  }
  // The changed mark stays: a print saves nothing, and the closing still asks.
  impression::imprimerdocument(*texteriche::aimprimer(tx_->textCursor()), {.fenetre = this});
}

// Opens the dialog on the format at the cursor and merges the choice back. With a selection the
// whole of it takes the chosen font, size, style and colour; paragraph alignment is not touched.
void fcom::police() {
  const QTextCharFormat f = tx_->textCursor().charFormat();
  ui::Police p;
  p.police = f.font();
  p.couleur = f.foreground().color();
  p.souligne = f.fontUnderline();
  p.barre = f.fontStrikeOut();
  const auto choisie = souscommun(this, [&] { return ui::choisirPolice(p); });
  if (!choisie) return;
  QTextCharFormat n;
  n.setFontFamilies({choisie->police.family().trimmed()});
  n.setFontPointSize(choisie->police.pointSizeF());
  n.setFontWeight(choisie->police.bold() ? QFont::Bold : QFont::Normal);
  n.setFontItalic(choisie->police.italic());
  n.setFontUnderline(choisie->souligne);
  n.setFontStrikeOut(choisie->barre);
  n.setForeground(choisie->couleur);
  tx_->mergeCurrentCharFormat(n);
}

void fcom::couleurfond() {
  const auto c = souscommun(this, [&] { return ui::choisirCouleur(tx_->palette().color(QPalette::Base)); });
  // c is tested before it is dereferenced, and the screen changes only once the parameter has been
  // modified. The background belongs to the parameters and not to the document, so inscrf()
  // applies it to each comment it loads.
  if (!c || !modifierparametres(2, [&](ParaRec& r2) { r2[69] = valeurfcom(*c); })) return;
  QPalette p = tx_->palette();
  p.setColor(QPalette::Base, *c);
  tx_->setPalette(p);
}

void fcom::image() {
  ui::DialogueFichier d;
  d.titre = QStringLiteral("Insérer une image");
  d.filtre = QStringLiteral("Images (*.bmp *.wmf *.jpg *.jpeg *.gif *.png)");
  d.dossier = dossier_;
  const QString choisi = souscommun(this, [&] { return ui::fichierOuvrir(d); });
  if (choisi.isEmpty()) return;
  QFile f(chemins::fichierordinaire(choisi));
  // A copy of the cursor is enough here: inserting through it edits the document that the editor
  // shows.
  QTextCursor c = tx_->textCursor();
  // A metafile cannot be drawn here: it gets the message of a picture that does not load.
  if (QFileInfo(choisi).suffix().compare(QLatin1String("wmf"), Qt::CaseInsensitive) == 0 ||
      !f.open(QIODevice::ReadOnly) || !texteriche::insererimage(c, f.readAll())) {
    erreurimage(choisi, 481);
    return;
  }
  tx_->setFocus();
}

// Edits the defaults that defaut() reads, starting the dialog from their present values. A
// cancelled dialog, a refused family name or a failed change of the parameters returns before
// anything is applied.
void fcom::parametresdefaut() {
  const ParaRec r2 = enregistrementparametres(2);
  ui::Police p;
  p.police = QFont(r2[68].verstexte().trimmed());
  const double taille = r2[66].versreel();
  if (taille > 0) p.police.setPointSizeF(taille);
  p.police.setBold(r2[67].versbooleen());
  p.police.setItalic(r2[70].versbooleen());
  p.couleur = couleurfcom(r2[65], QPalette::WindowText);
  const auto choisie = souscommun(this, [&] { return ui::choisirPolice(p); });
  if (!choisie || !veriftexte(choisie->police.family()) || !modifierparametres(2, [&](ParaRec& r) {
        r[68] = Valeur::texte(choisie->police.family().trimmed());
        // Stored as text with a decimal point, so that 10.5 becomes "10.5"; defaut() reads it back
        // as a number.
        r[66] = Valeur::texte(QString::number(choisie->police.pointSizeF()));
        r[67] = Valeur::booleen(choisie->police.bold());
        r[70] = Valeur::booleen(choisie->police.italic());
        r[65] = valeurfcom(choisie->couleur);
      }))
    return;
  defaut();
}

// Replaces the whole text with the sheet's plain copy, which carries no formatting and at most the
// 400 characters that copierfeuille() puts there. An empty field leaves the editor as it was.
void fcom::depuisfeuille() {
  QString texte;
  surfeuille([&](EquipRec& r) {
    texte = commentaires::depuisfeuille(r.commentaire);
    return false;
  });
  if (!texte.isEmpty()) tx_->setPlainText(texte);
}

// Makes the three alignment buttons follow the cursor's paragraph. It runs on each cursor move and
// again after an alignment click or a load.
void fcom::suivrealignement() {
  const Qt::Alignment a = tx_->textCursor().blockFormat().alignment();
  QTextCursor c = tx_->textCursor();
  // A selection over paragraphs of different alignments changes nothing.
  if (c.hasSelection()) {
    // Walks the paragraphs from the first to the last one selected and gives up at the first that
    // differs from the cursor's. The mask leaves the vertical bits out of the comparison.
    QTextBlock b = tx_->document()->findBlock(c.selectionStart());
    const QTextBlock fin = tx_->document()->findBlock(c.selectionEnd());
    for (; b.isValid() && b.blockNumber() <= fin.blockNumber(); b = b.next())
      if ((b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) != (a & Qt::AlignHorizontal_Mask)) return;
  }
  // Left is whatever is neither centred nor right, so a paragraph without an alignment, or a
  // justified one, checks it. setChecked() does not emit triggered, so bar_Click() is not called
  // from here.
  boutons_[9]->setChecked(!(a & (Qt::AlignHCenter | Qt::AlignRight)));
  boutons_[10]->setChecked(bool(a & Qt::AlignHCenter));
  boutons_[11]->setChecked(bool(a & Qt::AlignRight));
}

bool fcom::eventFilter(QObject* objet, QEvent* e) {
  if (objet == tx_ && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    // Handled before the mark is set, since annuler() ends with an unchanged text. Returning true
    // keeps the key from going any further.
    if (k == Qt::Key_Escape) {
      souspiege(libellefcom, [this] { annuler(); });
      return true;
    }
    // Any other key counts as a change, even an arrow that edits nothing. F3 needs the mark too,
    // because it may replace the text.
    modifie_ = -1;
    if (k == Qt::Key_F3) {
      souspiege(libellefcom, [this] { depuisfeuille(); });
      return true;
    }
  }
  return FenetreDialogue::eventFilter(objet, e);
}

// Returns true once the window is unloaded. Otherwise the window, if there is one, is brought to
// the front and the caller learns that the comment is still open.
bool fermercommentaire() {
  const QString nom = QStringLiteral("fcom");
  if (fenetres::decharger(nom)) return true;
  if (QWidget* w = fenetres::trouver(nom)) fenetres::mettredevant(w);
  return false;
}

// Refuses in a single case: the mark is set, demanderenregistrer() returns true and the save
// fails. With modifie_ at 0 the first test settles it and no question is asked.
bool fcom::fermetureacceptee() {
  // A save that fails keeps the window open on its text.
  return !(modifie_ && demanderenregistrer(modifie_) && !enregistrer());
}
