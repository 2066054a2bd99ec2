/*
 * Converts between the rules window's cells and stored values, with no state and no file access.
 */
#include "standings/reglestriclassg.h"

namespace reglestriclassg {

int slotbareme(int c, int k) {
  // For k = 3, l is 20: columns 3 to 6 give slots 21, 20, 41 and 40. Each further k adds 2.
  const int l = 20 + 2 * (k - 3);
  switch (c) {
    case 3: return l + 1;
    case 4: return l;
    case 5: return l + 21;
    default: return l + 20;
  }
}

QString criteresigne(const QString& slot) {
  const QString s = slot.trimmed();
  if (s.startsWith(u'+') || s.startsWith(u'-')) return s;
  return QStringLiteral("+") + s;
}

std::optional<int16_t> entier16(const QString& texte) {
  const QString t = texte.trimmed();
  if (t.isEmpty()) return int16_t(0);
  bool ok = false;
  const int v = t.toInt(&ok);
  // ok is also false for a number too large for int.
  if (!ok || v < -32768 || v > 32767) return std::nullopt;
  return int16_t(v);
}

QString messageentier(const QString& page, int ligne, const QString& colonne) {
  return QStringLiteral("La page \"%1\", ligne %2, colonne \"%3\", doit contenir un nombre entier de -32768 à 32767.")
             .arg(page)
             .arg(ligne)
             .arg(colonne) +
         QStringLiteral("\r\n\r\nRien n'a été enregistré.");
}

}  // namespace reglestriclassg
