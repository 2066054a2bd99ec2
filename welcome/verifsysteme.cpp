/*
 * Measures the display, memory, fonts and decimal separator, and supplies the tests and French
 * texts that present them. mesurer() does the reading; the other functions work only on their
 * arguments, so they can be run on chosen values.
 */
#include "welcome/verifsysteme.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>

#include "core/demarrage.h"

namespace verifsysteme {

namespace {

// A line of /proc/meminfo in bytes, 0 when absent.
uint64_t lignememoire(const QByteArray& texte, const char* cle) {
  // The multiline option lets ^ match at the start of each line, not just of the whole text. A
  // line "MemTotal: 2048 kB" gives 2048 * 1024 = 2097152 bytes.
  const QRegularExpression forme(QStringLiteral("^%1:\\s+(\\d+)\\s*kB").arg(QLatin1String(cle)),
                                 QRegularExpression::MultilineOption);
  const QRegularExpressionMatch m = forme.match(QString::fromLatin1(texte));
  return m.hasMatch() ? m.captured(1).toULongLong() * 1024u : 0u;
}

}  // namespace

// Without a primary screen or a readable /proc/meminfo, the matching fields keep the defaults of
// Mesures.
Mesures mesurer() {
  Mesures m;
  if (const QScreen* e = QGuiApplication::primaryScreen()) {
    m.bitsparpixel = e->depth();
    m.ecran = e->size();
  }
  QFile f(QStringLiteral("/proc/meminfo"));
  if (f.open(QIODevice::ReadOnly)) {
    const QByteArray texte = f.readAll();
    m.memoiretotale = lignememoire(texte, "MemTotal");
    m.memoirelibre = lignememoire(texte, "MemAvailable");
  }
  m.polices = QFontDatabase::families();
  lireregistre(HKEY_CURRENT_USER, QStringLiteral("Control Panel\\International"), QStringLiteral("sDecimal"),
               m.separateur);
  return m;
}

double couleurs(int bitsparpixel) { return std::pow(2.0, double(bitsparpixel)); }
// 16 bits give 65536 colours and pass; 8 bits give 256, which the strict lower bound excludes, and
// 24 bits give 16777216, above the upper one.
bool couleursvalables(double c) { return c > 256.0 && c <= 65600.0; }
QString textecouleurs(double c) { return QString::number(c, 'f', 0); }

Memoire memoire(uint64_t totale, uint64_t libre) {
  const double mo = 1024.0 * 1024.0;
  Memoire m;
  m.totale = int64_t(std::floor(double(totale) / mo)) + 1;
  m.libre = int64_t(std::nearbyint(double(libre) / mo));
  m.occupee = m.totale - m.libre;
  return m;
}

QString textememoire(const Memoire& m) {
  return QString::number(m.totale) + QStringLiteral(" Mo,   Libre : ") + QString::number(m.libre) +
         QStringLiteral(" Mo,  Occupée : ") + QString::number(m.occupee) + QStringLiteral(" Mo");
}

// Because of the added one, 15 is reached from 14 Mo measured; a total of zero becomes 1 and
// fails.
bool memoirevalable(const Memoire& m) { return m.totale >= 15; }

QString texteresolution(const QSize& ecran) {
  return QString::number(ecran.width()) + QStringLiteral(" x  ") + QString::number(ecran.height());
}

// Spaces around the listed names are ignored, but nom must match exactly, case included.
bool policepresente(const QStringList& polices, const QString& nom) {
  for (const QString& p : polices)
    if (p.trimmed() == nom) return true;
  return false;
}

// Whatever is not a point reads as a comma, an empty string included, in step with
// separateurvalable().
QString texteseparateur(const QString& separateur) {
  return separateur == QLatin1String(".") ? QStringLiteral("Le Point") : QStringLiteral("La Virgule");
}
bool separateurvalable(const QString& separateur) { return separateur != QLatin1String("."); }

// The flag is negative: true selects the warning.
QString verdict(bool pasideal) {
  return pasideal ? QStringLiteral("Votre configuration n'est pas idéale pour une utilisation optimale de BRALO-II.") +
                        QStringLiteral("\r\n\r\n") + QStringLiteral("Veuillez cliquer sur le bouton ") +
                        QStringLiteral("\"Informations\"") + QStringLiteral(" svp.")
                  : QStringLiteral("\r\n") +
                        QStringLiteral("Votre configuration est correcte pour utiliser pleinement BRALO-II.");
}

}  // namespace verifsysteme
