#pragma once
// Our RTF reader and writer, for the subset that comments and notes use:
// paragraphs with their alignment, bold, italic, underline, strike-through,
// fonts, sizes, colours, tabs, line breaks, Windows-1252 and Unicode
// characters, and PNG, JPEG and device-independent bitmap pictures. Unknown
// control words are ignored and unknown destinations skipped. A picture we
// cannot draw (a metafile) shows as a placeholder and is written back with its
// bytes unchanged.
#include <QByteArray>

class QTextDocument;
class QTextCursor;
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

}  // namespace texteriche
