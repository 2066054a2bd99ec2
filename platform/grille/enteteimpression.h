#pragma once
// The code language of printed headers and footers. The text is printed as
// it stands except for codes that begin with a slash:
//   /l /c /r      what follows goes left, centred or right (until the next one)
//   /n            a new line
//   /p            the page number
//   /fn"Times"    font name, /fz"20" size in points,
//   /fb1 /fi1 /fu1  bold, italic, underline on (0 off)
// One blank right after a font code only separates it from the next code.
// A slash before anything else is printed. Fonts carry over to the next line,
// and so does the alignment.
#include <QFont>
#include <QString>
#include <array>
#include <vector>

class QPainter;
class QPaintDevice;
class QRectF;

namespace enteteimpression {

struct Morceau {
  QString texte;
  QFont police;
  bool numeropage = false;  // replaced by the page number when drawn
};

// One line: what goes left, centre and right.
struct Ligne {
  std::array<std::vector<Morceau>, 3> zones;
  QFont police;  // the font in force at the start of the line (height of an empty line)
};

std::vector<Ligne> analyser(const QString& codes);
// The plain text of a line, page numbers written as numero (tests, exports).
QString texte(const Ligne& l, int zone, int numero);

// Height of the lines on a device (its resolution), in its units.
double hauteur(const std::vector<Ligne>& lignes, const QPaintDevice* appareil);
// Draws the lines from the top of the rectangle across its width.
void peindre(QPainter& p, const std::vector<Ligne>& lignes, const QRectF& zone, int numero);

}  // namespace enteteimpression
