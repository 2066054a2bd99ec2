#pragma once
// Training sessions on disk: the tree under the common folder's "tests"
// (clubs "<name>&~", their categories "<name>~", their sessions
// "<name>.TST"), the session record TstRec (793 bytes, no gaps), the names a
// user types for them, and the file commands. QtCore only.
//
// Every name typed is checked before it reaches the disk: a name that would
// leave its folder or that Windows forbids is refused with a French message.
// Deletes remove regular files and empty folders and remove a link as a link,
// never what it points to. A session file is always written whole through the
// safe writer.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

#include "core/champs.h"

struct TstRec : champs::Enregistrement<TstRec> {
  static constexpr int longueur = 793;
  static constexpr int nbslots = 15, largeurjoueur = 30, largeurperformance = 20;

  QString joueur;                            // record 1: the header of column 1
  std::array<float, nbslots> notes{};        // -1.0: no mark, or no such test
  std::array<int16_t, nbslots> numerostest{};  // -1: blank, 0 or no such test
  std::array<QString, nbslots> performances;  // record 1: the nature of each test
  QString presence;                          // "P", "A", "E" or blank
  int16_t nbtests = 0;                       // only record 1's is read
  std::array<float, nbslots> reserve1{};
  std::array<QString, nbslots> reserve2;
  int16_t reserve3 = 0;
  int64_t reserve4 = 0;

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.joueur, largeurjoueur);
    f.nombres(r.notes);
    f.nombres(r.numerostest);
    f.textes(r.performances, largeurperformance);
    f.texte(r.presence, 1);
    f.nombre(r.nbtests);
    f.nombres(r.reserve1);
    f.textes(r.reserve2, largeurperformance);
    f.nombre(r.reserve3);
    f.nombre(r.reserve4);
  }
};

namespace seance {

// The number of a cell: blank is none; "," or "." before the decimals.
std::optional<double> noteseance(const QString& texte);

// --- The session grid as texts: columns 1..colonnes(), rows 0..lignes(), row 0
// the headers. The window's grid and the tests' tables both answer it.
class Cellules {
 public:
  virtual ~Cellules() = default;
  virtual int colonnes() const = 0;
  virtual int lignes() const = 0;
  virtual QString texte(int c, int r) const = 0;
  virtual void fixer(int c, int r, const QString& t) = 0;
};

// Cells in memory; reads outside read empty, writes outside are ignored.
class Tableau : public Cellules {
 public:
  Tableau(int colonnes = 4, int lignes = 1) { redimensionner(colonnes, lignes); }
  void redimensionner(int colonnes, int lignes);
  int colonnes() const override { return colonnes_; }
  int lignes() const override { return int(cellules_.size()) - 1; }
  QString texte(int c, int r) const override;
  void fixer(int c, int r, const QString& t) override;

 private:
  int colonnes_ = 0;
  QVector<QStringList> cellules_;  // [row][column - 1]
};

// --- Records and the file's bytes
// The two records of a new session: headers ("Noms"), one blank row.
QByteArray nouvelleseance();
// The whole records of a file's bytes; *reste gets the bytes of a cut tail.
QVector<TstRec> lire(const QByteArray& octets, qint64* reste = nullptr);
QByteArray ecrire(const QVector<TstRec>& enregistrements);

// The grid's texts of a session: one column pair per test (at most 15), the
// headers, the rows with their blank names kept single, and one blank row at
// the end. Fewer than two records give the headers and one blank row.
Tableau tableau(const QVector<TstRec>& enregistrements);
// The records of the grid, row 0 first: every row, the last blank one included.
QVector<TstRec> enregistrements(const Cellules& g);

// --- Names
// The name stored for what was typed: "J" is today, a text of 6 or 8
// characters beginning with a number above 0 a date "JJ-MM-AAAA"; a number
// given adds "  (n)". Trimmed.
QString nomseance(const QString& tape, const QString& numero, const QDate& aujourdhui);
// Empty when the name may name a club, category or session in its folder
// (`entree`: its entry with "%1" for the name, "%1&~", "%1~" or "%1.TST"),
// by the program's one rule of typed names (motifnom); otherwise the French
// message that says why. The name is judged as stored (nomstocke).
QString refusnom(const QString& nom, const QString& entree);

// --- The tree
// The tests folder of the common folder ("tests" found in any case), created
// when missing; empty when the common folder is not set.
QString dossiertests(const QString& commun);
QString dossierclub(const QString& tests, const QString& club);
QString dossiercategorie(const QString& club, const QString& categorie);
QString fichierseance(const QString& categorie, const QString& seance);
// Names as listed (markers and extension removed), sorted without case.
QStringList clubs(const QString& tests);
QStringList categories(const QString& dossierclub);
QStringList seances(const QString& dossiercategorie);

// An entry of that name, in any case, exists in the folder.
bool existe(const QString& dossier, const QString& nom);
// The folder made; false when it could not be, *raison then saying why in French.
bool creerdossier(const QString& chemin, QString* raison = nullptr);
// The new session written; false when it exists or could not be written (*raison: why).
bool creerseance(const QString& chemin, QString* raison = nullptr);
// Renames an entry within its folder; false when the target exists (any case)
// or the system refuses (*raison: why).
bool renommer(const QString& ancien, const QString& nouveau, QString* raison = nullptr);
// A folder's files removed, then the folder; a link is removed as a link.
// With souscategories, the category folders of a club go first the same way.
// Steps the system refuses are skipped.
void supprimerdossier(const QString& chemin, bool souscategories);
// A regular file or a link removed; false otherwise.
bool supprimerfichier(const QString& chemin);
// The session copied whole over destination (the safe writer); nothing when
// both name one file. Throws ErreurExecution when it cannot be written.
void copierseance(const QString& source, const QString& destination);

// --- Performances
// The digits of a performance read as one number: the text is trimmed, and
// a "0" appended when it ends in exactly one digit after something else
// (12.5 reads 1250, 3'45 reads 345, 9 reads 9); nothing without a digit.
std::optional<double> transn(QString& texte);

}  // namespace seance
