/*
 * Strips the decoration from typed numbers before converting them, and formats stored ones through
 * a copy of the locale.
 */
#include "socle/nombres.h"

#include <cmath>

bool separateurMilliers(char32_t c) { return c == U' ' || c == 0xA0 || c == 0x202F || c == 0x2009; }

bool lireNombre(const QString& t, double& v) {
  QString s;
  s.reserve(t.size());
  for (QChar c : t) {
    const char16_t u = c.unicode();
    if (separateurMilliers(u) || u == u'€' || u == u'$' || u == u'%' || u == u'\t') continue;
    // "1,234.5" becomes "1.234.5" and is refused.
    s += (u == u',') ? QChar(u'.') : c;
  }
  if (s.isEmpty()) return false;
  bool ok = false;
  v = s.toDouble(&ok);
  return ok && std::isfinite(v);
}

QString textenombre(double v, int chiffres, const QLocale& locale) {
  QLocale l = locale;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(v, 'g', chiffres);
}
