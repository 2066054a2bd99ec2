// The Excel workbook export, through libxlsxwriter. The library writes to a
// file name, so the workbook goes to a private temporary file first and
// reaches its place whole through the safe writer.
#include <QFile>
#include <QHash>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <xlsxwriter.h>

#include "socle/erreur.h"
#include "platform/grille/exportgrille.h"
#include "platform/grille/stockcellules.h"

namespace exportgrille {

namespace {

// ecrireExcel refuses a zone with more rows or columns than this, while remplir cuts a longer
// text.
constexpr int maxLignesExcel = 1048576, maxColonnesExcel = 16384, maxTexteExcel = 32767;

QByteArray formatNombre(const FormatCellule& f) {
  QByteArray base = f.separateur ? "#,##0" : "0";
  // The entier type ignores decimales; the others are held to 0 to 15. With a separator and 2
  // decimals the result is #,##0.00.
  const int dec = f.type == typecellule::entier ? 0 : std::clamp(int(f.decimales), 0, 15);
  if (dec > 0) base += '.' + QByteArray(dec, '0');
  // The symbol is quoted literal text, so its own quotes are removed lest they end it early. The
  // percent sign is quoted too: a bare one makes Excel multiply the displayed value by 100,
  // whereas here 12 shows as 12 %.
  if (f.type == typecellule::monetaire && f.affichersymbole && !f.symbolemonetaire.isEmpty())
    base += "\\ \"" + QString(f.symbolemonetaire).remove(QLatin1Char('"')).toUtf8() + '"';
  else if (f.type == typecellule::pourcentage)
    base += "\\ \"%\"";
  return base;
}

// Owns the workbook and closes it once, through fermer or else the destructor. Closing writes the
// file and frees the workbook with its formats, so no format pointer may be used afterwards.
class Classeur {
 public:
  explicit Classeur(const QString& fichier) {
    lxw_workbook_options options{};
    nom_ = QFile::encodeName(fichier);
    wb_ = workbook_new_opt(nom_.constData(), &options);
  }
  ~Classeur() {
    if (wb_) workbook_close(wb_);
  }
  Classeur(const Classeur&) = delete;
  Classeur& operator=(const Classeur&) = delete;

  lxw_workbook* wb() const { return wb_; }
  bool fermer() {
    lxw_workbook* w = wb_;
    // Cleared before closing, so that the destructor does not close a freed workbook, even after a
    // failure.
    wb_ = nullptr;
    return w && workbook_close(w) == LXW_NO_ERROR;
  }
  // One format per distinct number format, bold or not.
  lxw_format* format(const QByteArray& nombre, bool gras) {
    // A null format means the library's default look.
    if (nombre.isEmpty() && !gras) return nullptr;
    const QByteArray cle = nombre + (gras ? "|g" : "|");
    if (lxw_format* f = formats_.value(cle)) return f;
    lxw_format* f = workbook_add_format(wb_);
    if (!nombre.isEmpty()) format_set_num_format(f, nombre.constData());
    if (gras) format_set_bold(f);
    formats_.insert(cle, f);
    return f;
  }

 private:
  QByteArray nom_;
  lxw_workbook* wb_ = nullptr;
  QHash<QByteArray, lxw_format*> formats_;
};

bool remplir(Classeur& c, const StockCellules& s, const Zone& z, const QString& feuille) {
  lxw_worksheet* ws = workbook_add_worksheet(c.wb(), feuille.toUtf8().constData());
  if (!ws) return false;
  for (size_t k = 0; k < z.colonnes.size(); ++k) {
    const double pixels = s.largeur(z.colonnes[k]) / 15.0;
    if (pixels > 0) worksheet_set_column_pixels(ws, lxw_col_t(k), lxw_col_t(k), uint32_t(pixels), nullptr);
  }
  QHash<uint32_t, QByteArray> formatsNombres;  // by the grid's format index
  // Zone positions become sheet rows and columns, while i and j index the grid: zone rows 0, 2 and
  // 5 land on sheet rows 0, 1 and 2, without gaps.
  for (size_t l = 0; l < z.lignes.size(); ++l) {
    const int i = z.lignes[l];
    const bool ligneentete = int(l) < z.lignesentete;
    for (size_t k = 0; k < z.colonnes.size(); ++k) {
      const int j = z.colonnes[k];
      const Cellule& cel = s.cellule(i, j);
      // Tested before the type, so a numeric cell that shows nothing does not turn up as a number.
      if (cel.texte.isEmpty()) continue;
      const uint32_t fi = s.formatDe(i, j);
      const FormatCellule& f = s.format(fi);
      const bool entete = ligneentete || j < s.nbEntetesColonnes();
      const bool gras = entete || f.gras;
      lxw_error e = LXW_NO_ERROR;
      double v = 0;
      if (!entete && typecellule::numerique(f.type)) {
        auto it = formatsNombres.find(fi);
        if (it == formatsNombres.end()) it = formatsNombres.insert(fi, formatNombre(f));
        e = worksheet_write_number(ws, lxw_row_t(l), lxw_col_t(k), cel.valeur, c.format(*it, gras));
      } else if (!entete && (f.type == typecellule::texte || f.type == typecellule::statique ||
                             f.type == typecellule::caseacocher) &&
                 nombreSimple(cel.texte, v)) {
        // Text that reads as a plain number is stored as one: 12,5 becomes 12.5, while 007 stays a
        // string.
        e = worksheet_write_number(ws, lxw_row_t(l), lxw_col_t(k), v, c.format({}, gras));
      } else {
        // The library refuses a longer string, and one refused cell would abandon the whole
        // export.
        const QByteArray t = cel.texte.left(maxTexteExcel).toUtf8();
        e = worksheet_write_string(ws, lxw_row_t(l), lxw_col_t(k), t.constData(), c.format({}, gras));
      }
      if (e != LXW_NO_ERROR) return false;
    }
  }
  return true;
}

}  // namespace

bool ecrireExcel(const StockCellules& s, const Zone& z, const QString& chemin, const QString& feuille,
                 QString* raison) {
  if (z.lignes.size() > size_t(maxLignesExcel) || z.colonnes.size() > size_t(maxColonnesExcel)) return false;
  QTemporaryFile temp;
  if (!temp.open()) return false;
  // Opening reserved a unique name; closing releases the file, which stays on disk while temp
  // lives, for the library to write by name.
  temp.close();
  {
    Classeur c(temp.fileName());
    // Cleared so that an older, unrelated error is not reported as the cause.
    errno = 0;
    if (!c.wb() || !remplir(c, s, z, feuille) || !c.fermer()) {
      // The library writes with stdio: the failing call's errno is still there.
      const int code = errno;
      if (raison) *raison = erreurs::raison(erreurs::numerosysteme(code));
      return false;
    }
  }
  // Reopens the same file, complete now that fermer has succeeded.
  if (!temp.open()) return false;
  return ecrireFichier(chemin, temp.readAll(), raison);
}

}  // namespace exportgrille
