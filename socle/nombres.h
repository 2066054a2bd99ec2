#pragma once
// The one reading of a number the user writes, the French way or the other: « 1 234,5 »,
// « 1 234.5 », « 1234 € »; and the one writing of a stored number as the program shows it.
#include <QLocale>
#include <QString>

// A number in a text: a comma or a point before the decimals; the blanks that part the
// thousands (U+0020, the no-break U+00A0 and U+202F, the thin U+2009: a number copied from
// a French page), tabs, currency and percent signs ignored. False when the rest is not a
// finite number (an empty text neither).
bool lireNombre(const QString& t, double& v);
// One of those blanks that part the thousands.
bool separateurMilliers(char32_t c);
// A stored number as a French program turns it into text: the locale's decimal comma, no
// blank between the thousands, at most `chiffres` significant digits: 7 for a Single, so
// that a stored 2500.5 is « 2500,5 » and not the Single's binary tail; 15 for a Double.
QString textenombre(double v, int chiffres = 15, const QLocale& locale = QLocale());
inline QString textesimple(float v, const QLocale& locale = QLocale()) { return textenombre(double(v), 7, locale); }
