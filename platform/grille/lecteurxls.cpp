// bralo_xls FICHIER FEUILLE: the program that reads one sheet of a binary
// workbook, for the grid's import: the compound file of BIFF 5 and BIFF 8
// through libfreexl, the bare stream of BIFF 2 to 4, which the library does
// not read, by lireFeuilleAncienne (a compound file whose sheet holds a
// chart's substream, which the library refuses, goes through masquerSousFlux
// first); it writes what it read on its standard output (ecrireFeuilleLue).
// Built apart from the program, never linked into it: the library is not proof
// against a damaged file, and what it does on one stays in this process. It
// exits 0 once it has written its answer, whatever the answer.
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QStringDecoder>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <freexl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/grille/lectureclasseur.h"
#include "platform/grille/sousfluxxls.h"

namespace lectureclasseur {
namespace {

// The library's handle, closed on every path (the library asks it even after a failed open).
class Classeur {
 public:
  Classeur() = default;
  ~Classeur() { fermer(); }
  Classeur(const Classeur&) = delete;
  Classeur& operator=(const Classeur&) = delete;
  // `infos`: the workbook's description alone, no cell loaded.
  bool ouvrir(const QString& fichier, bool infos) {
    fermer();
    const QByteArray nom = QFile::encodeName(fichier);
    const int r = infos ? freexl_open_info(nom.constData(), &h_) : freexl_open(nom.constData(), &h_);
    return r == FREEXL_OK && h_ != nullptr;
  }
  const void* h() const { return h_; }

 private:
  void fermer() {
    if (h_) freexl_close(h_);
    h_ = nullptr;
  }
  const void* h_ = nullptr;
};

// Sheet `index` made active; its size in `lignes` × `colonnes`. A protected
// workbook is one the library cannot read: it says so here.
Resultat choisirFeuille(const Classeur& c, int index, unsigned& lignes, unsigned short& colonnes) {
  unsigned int info = 0;
  if (freexl_get_info(c.h(), FREEXL_BIFF_PASSWORD, &info) != FREEXL_OK || info != FREEXL_BIFF_PLAIN)
    return Resultat::endommage;
  if (freexl_get_info(c.h(), FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK) return Resultat::endommage;
  if (index < 0 || unsigned(index) >= info) return Resultat::pasUnClasseur;
  if (freexl_select_active_worksheet(c.h(), static_cast<unsigned short>(index)) != FREEXL_OK ||
      freexl_worksheet_dimensions(c.h(), &lignes, &colonnes) != FREEXL_OK)
    return Resultat::endommage;
  if (lignes > unsigned(maxLignes) || colonnes > maxColonnes || qint64(lignes) * colonnes > maxSurface)
    return Resultat::tropGrande;
  return Resultat::lue;
}

// "2009-03-14" as the grid writes a date, "14/03/2009"; a time after it stays.
QString dateGrille(const QString& iso) {
  const QDate d = QDate::fromString(iso.left(10), Qt::ISODate);
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) + iso.mid(10) : iso;
}

// One cell; false when its text is no UTF-8 or longer than a cell of Excel holds.
bool lireCellule(const FreeXL_CellValue& v, CelluleLue& c) {
  switch (v.type) {
    case FREEXL_CELL_INT:
      c.nombre = true;
      c.valeur = v.value.int_value;
      return true;
    case FREEXL_CELL_DOUBLE:
      c.nombre = true;
      c.valeur = v.value.double_value;
      return std::isfinite(c.valeur);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
      if (!v.value.text_value) return false;
      QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
      c.texte = utf8(QByteArrayView(v.value.text_value));
      if (utf8.hasError() || c.texte.size() > maxTexte) return false;
      if (v.type == FREEXL_CELL_DATE || v.type == FREEXL_CELL_DATETIME) c.texte = dateGrille(c.texte);
      return true;
    }
    default: return true;  // an empty cell
  }
}

Resultat lire(const QString& fichier, int index, FeuilleLue& f) {
  unsigned lignes = 0;
  unsigned short colonnes = 0;
  // The library gives room to every cell of the sheet when it loads it: the
  // size is checked on the description first.
  Classeur c;
  if (!c.ouvrir(fichier, true)) return Resultat::endommage;
  Resultat r = choisirFeuille(c, index, lignes, colonnes);
  if (r != Resultat::lue) return r;
  if (!c.ouvrir(fichier, false)) return Resultat::endommage;
  r = choisirFeuille(c, index, lignes, colonnes);
  if (r != Resultat::lue) return r;
  qint64 textes = 0;
  for (unsigned i = 0; i < lignes; ++i)
    for (unsigned short j = 0; j < colonnes; ++j) {
      FreeXL_CellValue v{};
      if (freexl_get_cell_value(c.h(), i, j, &v) != FREEXL_OK) return Resultat::endommage;
      CelluleLue cellule;
      if (!lireCellule(v, cellule)) return Resultat::endommage;
      if (!cellule.nombre && cellule.texte.isEmpty()) continue;
      // One string of the workbook may fill every cell: what is sent back is bounded too.
      if ((textes += cellule.texte.size() * 3) > maxSortie) return Resultat::tropGrande;
      cellule.ligne = int(i) + 1;
      cellule.colonne = int(j) + 1;
      if (r = ajouterCellule(f, std::move(cellule)); r != Resultat::lue) return r;
    }
  return Resultat::lue;
}

// The descriptor the library reads a compound file through: the file's own `fd`, or,
// when a sheet of it holds a substream (a chart's), which the library cannot read, a
// copy in memory with that substream masked (masquerSousFlux).
int lisible(int fd, QFile& fic, qint64 taille) {
  if (taille > maxEntree || !fic.isOpen()) return fd;
  QByteArray octets = fic.readAll();
  if (!masquerSousFlux(octets)) return fd;
  const int copie = ::memfd_create("classeur", MFD_CLOEXEC);
  if (copie < 0) return fd;
  for (qsizetype fait = 0; fait < octets.size();) {
    const ssize_t n = ::write(copie, octets.constData() + fait, size_t(octets.size() - fait));
    if (n <= 0) {
      ::close(copie);
      return fd;
    }
    fait += n;
  }
  return copie;
}

}  // namespace
}  // namespace lectureclasseur

int main(int argc, char** argv) {
  using namespace lectureclasseur;
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  bool ok = false;
  const int index = QByteArray(argv[2]).toInt(&ok);
  if (!ok) return 2;
  FeuilleLue f;
  // A regular file only, opened once: the library reads it through this descriptor's name.
  const int fd = ::open(argv[1], O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat etat {};
  const bool ordinaire = fd >= 0 && ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
  Resultat r = Resultat::pasUnClasseur;
  if (ordinaire) {
    QFile fic;
    QByteArray debut;
    if (fic.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) debut = fic.peek(4);
    if (!estFluxAncien(debut))
      r = lire(QStringLiteral("/proc/self/fd/%1").arg(lisible(fd, fic, etat.st_size)), index, f);
    // Read whole, as bounded as a zip's entry.
    else if (etat.st_size > maxEntree) r = Resultat::tropGrande;
    else r = lireFeuilleAncienne(fic.readAll(), index, f);
  }
  const QByteArray sortie = ecrireFeuilleLue(r, r == Resultat::lue ? f : FeuilleLue{});
  return std::fwrite(sortie.constData(), 1, size_t(sortie.size()), stdout) == size_t(sortie.size()) &&
                 std::fflush(stdout) == 0
             ? 0
             : 1;
}
