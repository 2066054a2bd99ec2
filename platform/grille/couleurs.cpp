/*
 * Converts between QColor and a packed 32-bit colour whose low byte is red, then green, then blue.
 * A value that estSysteme accepts holds an index in its low byte instead, resolved through the
 * palette. The value aucune corresponds to an invalid QColor in both directions. A system colour
 * doesn't survive a round trip: it comes back as the plain RGB it had at that moment.
 */
#include "platform/grille/couleurs.h"

#include <QGuiApplication>
#include <QPalette>

namespace couleurs {

namespace {
// Windows system colour indices and the palette role that plays the same part.
QColor couleurSysteme(int index, const QPalette& p) {
  // Qt has fewer roles than there are indexes, so some share one: 2 and 13 both give Highlight. An
  // index above 24 gets the window background.
  switch (index) {
    case 0: return p.color(QPalette::Button);           // scroll bar
    case 1: return p.color(QPalette::Window);           // desktop
    case 2: return p.color(QPalette::Highlight);        // active caption
    case 3: return p.color(QPalette::Mid);              // inactive caption
    case 4: return p.color(QPalette::Window);           // menu
    case 5: return p.color(QPalette::Base);             // window (text areas)
    case 6: return p.color(QPalette::Dark);             // window frame
    case 7: return p.color(QPalette::WindowText);       // menu text
    case 8: return p.color(QPalette::Text);             // window text
    case 9: return p.color(QPalette::HighlightedText);  // caption text
    case 10: case 11: return p.color(QPalette::Midlight);
    case 12: return p.color(QPalette::Mid);             // application workspace
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);          // button face
    case 16: return p.color(QPalette::Dark);            // button shadow
    case 17: return p.color(QPalette::Disabled, QPalette::Text);
    case 18: return p.color(QPalette::ButtonText);
    case 19: return p.color(QPalette::WindowText);
    case 20: return p.color(QPalette::Light);
    case 21: return p.color(QPalette::Shadow);
    case 22: return p.color(QPalette::Midlight);
    case 23: return p.color(QPalette::ToolTipText);
    case 24: return p.color(QPalette::ToolTipBase);
    default: return p.color(QPalette::Window);
  }
}
}  // namespace

QColor versQColor(uint32_t c, const QPalette& palette) {
  if (c == aucune) return QColor();
  if (estSysteme(c)) return couleurSysteme(int(c & 0xFF), palette);
  // For example 0x00FF8000 gives red 0, green 128 and blue 255.
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QColor versQColor(uint32_t c) {
  // Reads the application's palette at each call, so a colour obtained earlier doesn't follow a
  // later theme change.
  if (estSysteme(c)) return couleurSysteme(int(c & 0xFF), QGuiApplication::palette());
  if (c == aucune) return QColor();
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

uint32_t depuisQColor(const QColor& c) {
  // An invalid QColor reads as 0, 0, 0 and would otherwise turn into black.
  if (!c.isValid()) return aucune;
  return rgb(c.red(), c.green(), c.blue());
}

}  // namespace couleurs
