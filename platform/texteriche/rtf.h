#pragma once
// Our RTF reader and writer, for the subset that comments and notes use:
// paragraphs with their alignment, left and right indents (\li, \ri, twips)
// and bullets (written as word processors write them: \pntext and \pn),
// bold, italic, underline, strike-through, protection, raised and lowered
// characters (\up, \dn in half-points, held as twips: 20 twips = \up2),
// fonts, sizes, colours, tabs, line breaks, Windows-1252 and Unicode
// characters, and PNG, JPEG and device-independent bitmap pictures. Unknown
// control words are ignored and unknown destinations skipped. A picture we
// cannot draw (a metafile) shows as a placeholder and is written back with its
// bytes unchanged.
//
// The reader takes outside input (any file opened, the clipboard): groups
// nested deeper than 200 are skipped, the text and the pictures are bounded,
// a picture's claimed size is held within 4000 pixels, \object and the
// instructions of \field are skipped (the field's result is text); nothing a
// document names is opened, fetched or run. A damaged document reads as far as
// it goes. The editor's background colour is the window's; it is never written.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextCursor>
#include <memory>
#include <optional>

class QTextDocument;
class QImage;

namespace texteriche {

// The document replaced by the text; false (document left empty) when the
// bytes are not RTF ("{\rtf" at their start).
bool lire(const QByteArray& rtf, QTextDocument* document);
// The document as RTF: \ansicpg1252, \'hh for Windows-1252 characters, \u for others.
QByteArray ecrire(const QTextDocument* document);

// Inserts a picture at the cursor; `octets` are those of a PNG or JPEG file
// (kept as they are) or of any other format Qt reads (stored as PNG). False
// when the bytes are no picture Qt can read.
bool insererimage(QTextCursor& curseur, const QByteArray& octets);

// The attributes of a selection (or of the caret), each empty when mixed.
// Offsets and indents in twips; alignment 0 left, 1 right, 2 centre.
struct Attributs {
  std::optional<QString> police;
  std::optional<double> taille;
  std::optional<bool> gras, italique, souligne, protege, puce;
  std::optional<QColor> couleur;
  std::optional<int> decalage, retraitgauche, retraitdroit, alignement;
};
Attributs attributs(const QTextCursor& selection);
void poserdecalage(QTextCursor& selection, int twips);
void poserprotection(QTextCursor& selection, bool protege);
// Indents of the selection's paragraphs, in twips; an empty value is left as it is.
void poserretraits(QTextCursor& selection, std::optional<int> gauche, std::optional<int> droit);
// Bullets on (with their indent in twips) or off for the selection's paragraphs.
void poserpuce(QTextCursor& selection, bool puce, int retrait);

// The selection as an RTF document, and an RTF text inserted at the cursor (false when it is no RTF).
QByteArray ecrireselection(const QTextCursor& selection);
bool insererrtf(QTextCursor& curseur, const QByteArray& rtf);

// A file's bytes into the document: RTF, else plain text when they are text, else nothing.
enum class Lecture { rtf, texte, illisible };
Lecture liredocument(const QByteArray& octets, QTextDocument* document);

// The first occurrence from a position, letter case ignored, part of a word
// found; a null cursor when there is none.
QTextCursor trouver(const QTextDocument* document, const QString& texte, int depuis);
// Extends the selection forward up to (not including) the first of `arrets`.
void etendre(QTextCursor& selection, const QString& arrets);
// The selection, or the whole document when nothing is selected, as a
// document of its own with its pictures: what a print lays out.
std::unique_ptr<QTextDocument> aimprimer(const QTextCursor& selection);

}  // namespace texteriche
