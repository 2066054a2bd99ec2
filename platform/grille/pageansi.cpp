// The binary reader's iconv: Windows-1252 by the program's own table, every
// other code page by the system's. The system's Windows-1252 refuses the five
// codes it leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D), and libfreexl,
// which converts a BIFF 5 workbook's texts with it, then refuses the whole
// workbook; Windows reads them as their C1 controls, which the paste then
// drops. The library has no converter of its own to give: these three
// functions, defined in the reader's program, are the ones its iconv calls
// reach (the program's own symbols come before the C library's). Linked into
// bralo_xls only.
#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <iconv.h>

#include "socle/ansi.h"

namespace {

// The handle answered for Windows-1252 to UTF-8: no state to keep, one for all.
char pageansi;
const iconv_t convertisseuransi = reinterpret_cast<iconv_t>(&pageansi);

template <class F>
F suivante(const char* nom) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nom));
}

// "CP1252", "windows-1252", "MS-ANSI", with or without "//…" after it.
bool estansi(const char* nom) {
  QByteArray n(nom);
  n = n.left(n.indexOf("//") < 0 ? n.size() : n.indexOf("//")).toUpper();
  return n == "CP1252" || n == "WINDOWS-1252" || n == "MS-ANSI";
}

bool estutf8(const char* nom) {
  const QByteArray n = QByteArray(nom).toUpper();
  return n == "UTF-8" || n == "UTF8";
}

}  // namespace

extern "C" {

iconv_t iconv_open(const char* vers, const char* depuis) {
  if (vers && depuis && estutf8(vers) && estansi(depuis)) return convertisseuransi;
  static const auto systeme = suivante<iconv_t (*)(const char*, const char*)>("iconv_open");
  if (!systeme) {
    errno = EINVAL;
    return iconv_t(-1);
  }
  return systeme(vers, depuis);
}

size_t iconv(iconv_t c, char** entree, size_t* reste, char** sortie, size_t* place) {
  if (c != convertisseuransi) {
    static const auto systeme = suivante<size_t (*)(iconv_t, char**, size_t*, char**, size_t*)>("iconv");
    return systeme(c, entree, reste, sortie, place);
  }
  if (!entree || !*entree) return 0;  // back to the initial state: there is none
  while (*reste > 0) {
    // One character in UTF-8: Windows-1252 gives the basic plane only.
    const char16_t u = ansi::caractere(static_cast<unsigned char>(**entree)).unicode();
    char octets[3];
    size_t n = 0;
    if (u < 0x80) {
      octets[n++] = char(u);
    } else if (u < 0x800) {
      octets[n++] = char(0xC0 | (u >> 6));
      octets[n++] = char(0x80 | (u & 0x3F));
    } else {
      octets[n++] = char(0xE0 | (u >> 12));
      octets[n++] = char(0x80 | ((u >> 6) & 0x3F));
      octets[n++] = char(0x80 | (u & 0x3F));
    }
    if (n > *place) {
      errno = E2BIG;
      return size_t(-1);
    }
    std::memcpy(*sortie, octets, n);
    *sortie += n;
    *place -= n;
    ++*entree;
    --*reste;
  }
  return 0;
}

int iconv_close(iconv_t c) {
  if (c == convertisseuransi) return 0;
  static const auto systeme = suivante<int (*)(iconv_t)>("iconv_close");
  return systeme(c);
}
}
