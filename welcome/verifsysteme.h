#pragma once
// What the system check measures and how it judges it: colours of the
// display, memory, the two fonts, the decimal separator, the resolution.
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace verifsysteme {

struct Mesures {
  int bitsparpixel = 0;
  QSize ecran;
  uint64_t memoiretotale = 0;  // bytes
  uint64_t memoirelibre = 0;   // bytes
  QStringList polices;         // installed families
  QString separateur;          // the user's decimal separator
};

// The machine as it is now.
Mesures mesurer();

// 2 to the power of the bits per pixel, and whether the display suits.
double couleurs(int bitsparpixel);
bool couleursvalables(double couleurs);
QString textecouleurs(double couleurs);

struct Memoire {
  int64_t totale = 0, libre = 0, occupee = 0;  // Mo
};
Memoire memoire(uint64_t totale, uint64_t libre);
QString textememoire(const Memoire& m);
bool memoirevalable(const Memoire& m);

QString texteresolution(const QSize& ecran);
// Exact names, as installed.
bool policepresente(const QStringList& polices, const QString& nom);
QString texteseparateur(const QString& separateur);
bool separateurvalable(const QString& separateur);

QString verdict(bool pasideal);

}  // namespace verifsysteme
