#include "socle/ansi.h"

#include <array>
#include <cstring>

namespace ansi {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned codes.
constexpr std::array<char16_t, 32> kHaut = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

int code(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i)
    if (kHaut[i] != 0 && kHaut[i] == u) return 0x80 + i;
  // The unassigned codes round-trip as the C1 controls of the same value.
  if (u >= 0x80 && u < 0xA0 && kHaut[u - 0x80] == 0) return u;
  return -1;
}

QChar caractere(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) {
    const char16_t u = kHaut[c - 0x80];
    return QChar(u ? u : char16_t(c));
  }
  return QChar(char16_t(c));
}

QByteArray encoder(const QString& texte, bool* ok) {
  QByteArray r;
  r.reserve(texte.size());
  bool tout = true;
  for (QChar c : texte) {
    const int k = code(c);
    if (k < 0) {
      tout = false;
      r.append('?');
    } else {
      r.append(char(k));
    }
  }
  if (ok) *ok = tout;
  return r;
}

namespace {

// Most of a record's texts are left blank: one shared text per width and
// filling (spaces, or zeros past a file's end), not one allocated per field.
constexpr int largeurmaxuniforme = 256;

std::array<char, largeurmaxuniforme> remplissageansi(char octet) {
  std::array<char, largeurmaxuniforme> r;
  r.fill(octet);
  return r;
}

QString texteuniformeansi(char octet, int longueur) {
  thread_local std::array<QString, largeurmaxuniforme> espaces, zeros;
  QString& t = (octet == ' ' ? espaces : zeros)[size_t(longueur)];
  if (t.isNull()) t = QString(longueur, QChar(octet));
  return t;
}

}  // namespace

QString decoder(const char* octets, int longueur) {
  if (longueur > 0 && longueur < largeurmaxuniforme && (octets[0] == ' ' || octets[0] == '\0')) {
    static const std::array<char, largeurmaxuniforme> espaces = remplissageansi(' '), zeros = remplissageansi('\0');
    if (std::memcmp(octets, (octets[0] == ' ' ? espaces : zeros).data(), size_t(longueur)) == 0)
      return texteuniformeansi(octets[0], longueur);
  }
  // Latin-1 but for 0x80..0x9F: Qt's fast widening, then those few mended.
  QString r = QString::fromLatin1(octets, longueur);
  QChar* d = nullptr;
  for (int i = 0; i < longueur; ++i) {
    const auto c = static_cast<unsigned char>(octets[i]);
    if (c < 0x80 || c >= 0xA0) continue;
    if (!d) d = r.data();
    d[i] = caractere(c);
  }
  return r;
}

void ecrireChamp(char* dest, int largeur, const QString& texte) {
  std::memset(dest, ' ', size_t(largeur));
  const QByteArray b = encoder(texte.left(largeur));
  std::memcpy(dest, b.constData(), size_t(std::min<qsizetype>(b.size(), largeur)));
}

QString lireChamp(const char* src, int largeur) { return decoder(src, largeur); }

bool representable(const QString& texte) {
  for (QChar c : texte)
    if (code(c) < 0) return false;
  return true;
}

}  // namespace ansi
