#include "socle/nombres.h"

#include <cmath>

bool lireNombre(const QString& t, double& v) {
  QString s;
  s.reserve(t.size());
  for (QChar c : t) {
    const char16_t u = c.unicode();
    if (u == u' ' || u == 0xA0 || u == 0x202F || u == 0x2009 || u == u'€' || u == u'$' || u == u'%' || u == u'\t') continue;
    s += (u == u',') ? QChar(u'.') : c;
  }
  if (s.isEmpty()) return false;
  bool ok = false;
  v = s.toDouble(&ok);
  return ok && std::isfinite(v);
}
