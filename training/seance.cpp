/*
 * Converts session files to grids and back, and manages the folders and files that hold them. lire
 * cuts the bytes into fixed-length records and tableau lays them out as text cells;
 * enregistrements and ecrire make the return trip. Record 0 carries the headings and the test
 * count, the others one grid row each. The path builders give an empty path for an empty parent,
 * which the listing, creating and deleting functions accept as nothing to work on. Creation and
 * renaming report failure through raison, copying throws, and folder deletion skips what the
 * system refuses.
 */
#include "training/seance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <sys/stat.h>

#include "core/dates.h"
#include "core/dossierscommuns.h"
#include "core/entreetexture.h"
#include "core/textes.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "socle/nombres.h"

namespace seance {

namespace {

// Name, presence, total and mean, there whatever the number of tests.
constexpr int colonnesfixesseance = 4;

// The -1 values mean no mark and no test: tableau turns them into blank cells, whereas 0 would
// show as a real mark.
TstRec enregistrementvierge(const QString& joueur) {
  TstRec r;
  r.joueur = joueur;
  r.presence = QString();
  r.notes.fill(-1.0f);
  r.reserve1.fill(-1.0f);
  r.numerostest.fill(-1);
  return r;
}

// The test number of a heading: -1 for blank, 0, or what an Integer cannot hold.
int16_t numeroentete(const QString& entete) {
  if (entete.trimmed().isEmpty()) return -1;
  const double v = std::trunc(valeurentete(entete));
  // The range is checked while the value is still a double, since converting one that does not fit
  // into int16_t is undefined.
  if (v == 0 || v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return -1;
  return int16_t(v);
}

// couper is the length of the ending fin, cut off the names returned: "Juniors~" with "~" and 1
// gives "Juniors". A name made of the ending alone is left out, as are names starting with a dot.
QStringList listerseance(const QString& dossier, QDir::Filters filtres, const QString& fin, int couper) {
  if (dossier.isEmpty()) return {};
  QStringList r;
  const QFileInfoList entrees = QDir(dossier).entryInfoList(filtres | QDir::NoDotAndDotDot | QDir::Hidden,
                                                              QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& i : entrees) {
    const QString nom = i.fileName();
    if (nom.size() > couper && nom.endsWith(fin, Qt::CaseInsensitive) && !nom.startsWith(QLatin1Char('.')))
      r << nom.left(nom.size() - couper);
  }
  return r;
}

// Removes one entry without following it: a link or a file goes, a folder only when empty.
bool enleverentree(const QString& chemin) {
  const QFileInfo i(chemin);
  // isDir follows links, so isSymLink has to be asked first; a link to a folder would otherwise
  // reach rmdir, which refuses links.
  if (i.isSymLink() || !i.isDir()) return QFile::remove(chemin);
  return QDir().rmdir(chemin);
}

// Deletes the files and links directly inside and leaves real subfolders, so a folder that has
// some survives the rmdir that follows. QDir::System makes broken links appear in the listing; one
// left behind would also keep the folder from going.
void viderdossier(const QString& dossier) {
  const QFileInfoList entrees = QDir(dossier).entryInfoList(
      QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot | QDir::Dirs);
  for (const QFileInfo& e : entrees)
    if (e.isSymLink() || !e.isDir()) QFile::remove(e.filePath());  // a step refused is skipped
}

}  // namespace

// The mark of a cell: blank is none; "," or "." before the decimals.
std::optional<double> noteseance(const QString& texte) {
  QString t = texte.trimmed();
  if (t.isEmpty()) return std::nullopt;
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

// One row more than lignes is kept because row 0 holds the headings. Cells that still fit keep
// their text, and added ones are blank.
void Tableau::redimensionner(int colonnes, int lignes) {
  colonnes_ = std::max(0, colonnes);
  cellules_.resize(std::max(0, lignes) + 1);
  for (QStringList& l : cellules_) {
    while (l.size() < colonnes_) l << QString();
    while (l.size() > colonnes_) l.removeLast();
  }
}

// Columns count from 1 and rows from 0. A position outside the grid reads as empty and fixer
// ignores it, so the rules can address neighbouring cells without checking bounds.
QString Tableau::texte(int c, int r) const {
  if (c < 1 || c > colonnes_ || r < 0 || r >= cellules_.size()) return QString();
  return cellules_[r][c - 1];
}

void Tableau::fixer(int c, int r, const QString& t) {
  if (c < 1 || c > colonnes_ || r < 0 || r >= cellules_.size()) return;
  cellules_[r][c - 1] = t;
}

QByteArray nouvelleseance() {
  return ecrire({enregistrementvierge(QStringLiteral("Noms")), enregistrementvierge(QString())});
}

// The division drops an incomplete last record: two full records and 5 more bytes give 2 records,
// with 5 in reste. reste may be null when the caller does not need it.
QVector<TstRec> lire(const QByteArray& octets, qint64* reste) {
  const qint64 n = octets.size() / TstRec::longueur;
  if (reste) *reste = octets.size() - n * TstRec::longueur;
  QVector<TstRec> r(n);
  for (qint64 i = 0; i < n; ++i) r[i].lire(octets.constData() + i * TstRec::longueur);
  return r;
}

// The buffer gets its full size first, then each record writes at its own offset, so the order in
// the list is the order in the file.
QByteArray ecrire(const QVector<TstRec>& enregistrements) {
  QByteArray b(enregistrements.size() * TstRec::longueur, '\0');
  for (int i = 0; i < enregistrements.size(); ++i) enregistrements[i].ecrire(b.data() + i * TstRec::longueur);
  return b;
}

Tableau tableau(const QVector<TstRec>& e) {
  // The count comes from the file and serves as an index into arrays of nbslots entries, so it is
  // clamped before use.
  const int n = e.isEmpty() ? 0 : std::clamp<int>(e[0].nbtests, 0, TstRec::nbslots);
  const int colonnes = 2 * n + colonnesfixesseance;
  // Without a player record the grid still gets one row to type in, and of the heading record only
  // the test count is used.
  if (e.size() < 2) {
    Tableau t(colonnes, 1);
    t.fixer(1, 0, QStringLiteral("Noms"));
    return t;
  }
  QVector<QStringList> lignes;
  for (int r = 0; r < e.size(); ++r) {
    QStringList l(colonnes);
    const TstRec& x = e[r];
    l[0] = x.joueur.trimmed();
    l[1] = x.presence.trimmed();
    // The list counts from 0 and the grid from 1: test 1 has its performance in l[2], grid column
    // 3, and its mark in l[3], grid column 4. In record 0 the mark's place shows the test number
    // instead.
    for (int k = 1; k <= n; ++k) {
      const int s = k - 1;
      if (r == 0)
        l[2 * k + 1] = x.numerostest[size_t(s)] >= 0 ? QString::number(x.numerostest[size_t(s)]) : QString();
      else
        l[2 * k + 1] = x.notes[size_t(s)] > -1 ? textesimple(x.notes[size_t(s)]) : QString();
      l[2 * k] = x.performances[size_t(s)].trimmed();
    }
    lignes << l;
  }
  // No two blank names follow each other; one blank row ends the grid.
  for (int v = lignes.size() - 1; v >= 2; --v)
    if (lignes[v][0].isEmpty() && lignes[v - 1][0].isEmpty()) lignes.removeAt(v);
  // Rows named A, blank, blank, B have become A, blank, B, and a blank row is added here so that
  // there is room for a next player.
  if (lignes.size() < 2 || !lignes.last()[0].isEmpty()) lignes << QStringList(colonnes);
  Tableau t(colonnes, int(lignes.size()) - 1);
  for (int r = 0; r < lignes.size(); ++r)
    for (int c = 1; c <= colonnes; ++c) t.fixer(c, r, lignes[r][c - 1]);
  return t;
}

// Grid row i becomes record i, trailing blank row included. Texts are cut to the width of their
// fields, and the total and mean are not stored since calcul can derive them from the marks.
QVector<TstRec> enregistrements(const Cellules& g) {
  const int n = std::clamp((g.colonnes() - colonnesfixesseance) / 2, 0, int(TstRec::nbslots));
  QVector<TstRec> r;
  for (int i = 0; i <= g.lignes(); ++i) {
    TstRec x;  // every number 0
    x.reserve2.fill(QString(TstRec::largeurperformance, QChar(0)));
    x.nbtests = int16_t(n);
    x.joueur = g.texte(1, i).left(TstRec::largeurjoueur);
    x.presence = g.texte(2, i).left(1);
    for (int k = 1; k <= TstRec::nbslots; ++k) {
      const size_t s = size_t(k - 1);
      if (k > n) {
        x.notes[s] = -1.0f;
        x.numerostest[s] = -1;
        x.performances[s] = QString();
        continue;
      }
      // In the heading row the mark cells hold test numbers, so no mark is read there and those
      // slots stay 0.
      if (i > 0) {
        const std::optional<double> note = noteseance(g.texte(2 * k + 2, i));
        x.notes[s] = note ? float(*note) : -1.0f;
      }
      // The numbers are read from row 0 for every record, so player records repeat those of the
      // headings.
      x.numerostest[s] = numeroentete(g.texte(2 * k + 2, 0));
      x.performances[s] = g.texte(2 * k + 1, i).left(TstRec::largeurperformance);
    }
    r << x;
  }
  return r;
}

// "J" becomes today's date in eight digits and then goes through normaliserdate like a typed date.
// The number is added last, so it does not disturb the length test: "2" appends "  (2)".
QString nomseance(const QString& tape, const QString& numero, const QDate& aujourdhui) {
  QString nom = tape.trimmed();
  if (nom.compare(QLatin1String("J"), Qt::CaseInsensitive) == 0) nom = aujourdhui.toString(QStringLiteral("ddMMyyyy"));
  if ((nom.size() == 6 || nom.size() == 8) && valeurentete(nom) > 0) normaliserdate(nom, 1);
  const QString n = numero.trimmed();
  if (!n.isEmpty()) nom += QStringLiteral("  (") + n + QLatin1Char(')');
  return nom;
}

QString refusnom(const QString& nom, const QString& entree) {
  if (nomstocke(nom).isEmpty()) return QStringLiteral("Le nom est vide.\r\n\r\nVeuillez modifier svp.");
  return motifnom(nom, longueurnommax, entree);
}

QString dossiertests(const QString& commun) {
  return dossierscommuns::sousdossier(commun, QStringLiteral("tests"), true);
}

// These endings are the ones clubs, categories and seances look for and strip. Changing one here
// without its listing would make the entries vanish from the lists.
QString dossierclub(const QString& tests, const QString& club) {
  return tests.isEmpty() ? QString() : tests + QLatin1Char('/') + club + QStringLiteral("&~");
}
QString dossiercategorie(const QString& club, const QString& categorie) {
  return club.isEmpty() ? QString() : club + QLatin1Char('/') + categorie + QLatin1Char('~');
}
QString fichierseance(const QString& categorie, const QString& seance) {
  return categorie.isEmpty() ? QString() : categorie + QLatin1Char('/') + seance + QStringLiteral(".TST");
}

QStringList clubs(const QString& tests) { return listerseance(tests, QDir::Dirs, QStringLiteral("&~"), 2); }
QStringList categories(const QString& club) { return listerseance(club, QDir::Dirs, QStringLiteral("~"), 1); }
QStringList seances(const QString& categorie) {
  return listerseance(categorie, QDir::Files, QStringLiteral(".TST"), 4);
}

bool existe(const QString& dossier, const QString& nom) {
  return !dossier.isEmpty() && chemins::existe(dossier, nom);
}

namespace {

// What the system said, in French, for the caller to show.
bool refuseseance(QString* raison, int code) {
  if (raison) *raison = erreurs::raison(erreurs::numerosysteme(code));
  return false;
}

}  // namespace

bool creerdossier(const QString& chemin, QString* raison) {
  if (chemin.isEmpty()) return refuseseance(raison, ENOENT);
  // mkdir makes one level only, so the parent must exist, and a path already taken fails with
  // EEXIST.
  if (::mkdir(QFile::encodeName(chemin).constData(), 0777) != 0) return refuseseance(raison, errno);
  return true;
}

bool creerseance(const QString& chemin, QString* raison) {
  const QFileInfo i(chemin);
  if (chemin.isEmpty()) return refuseseance(raison, ENOENT);
  // Checked before writing because remplacer would otherwise put an empty session over an existing
  // one.
  if (existe(i.absolutePath(), i.fileName())) return refuseseance(raison, EEXIST);
  try {
    ecrituresure::remplacer(chemin, nouvelleseance());
  } catch (const ErreurExecution& e) {
    if (raison) *raison = erreurs::raison(e);
    return false;
  }
  return true;
}

bool renommer(const QString& ancien, const QString& nouveau, QString* raison) {
  const QFileInfo a(ancien), n(nouveau);
  // Both paths must lie in the same folder: this renames an entry and does not move it.
  if (ancien.isEmpty() || nouveau.isEmpty() || a.absolutePath() != n.absolutePath()) return refuseseance(raison, EINVAL);
  // Only a change of case may name the entry itself.
  if (a.fileName().compare(n.fileName(), Qt::CaseInsensitive) != 0 && existe(n.absolutePath(), n.fileName()))
    return refuseseance(raison, EEXIST);
  // exists follows links and is false for a broken one, so isSymLink is asked too and such a link
  // can still be renamed.
  if (!a.exists() && !a.isSymLink()) return refuseseance(raison, ENOENT);
  // On POSIX systems rename silently replaces an existing file, hence the existence check above.
  if (::rename(QFile::encodeName(ancien).constData(), QFile::encodeName(nouveau).constData()) != 0)
    return refuseseance(raison, errno);
  return true;
}

// Works from the inside out because a folder can be removed only when empty. Subfolders whose
// names do not end in "~" are left alone, and their presence keeps the parent folder in place.
void supprimerdossier(const QString& chemin, bool souscategories) {
  if (chemin.isEmpty()) return;
  const QFileInfo i(chemin);
  if (i.isSymLink() || !i.isDir()) {
    enleverentree(chemin);
    return;
  }
  if (souscategories)
    for (const QFileInfo& e : QDir(chemin).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
      if (!e.fileName().endsWith(QLatin1Char('~'))) continue;
      // A linked category loses only its link; the contents of the folder it points to stay.
      if (!e.isSymLink()) viderdossier(e.filePath());
      enleverentree(e.filePath());
    }
  viderdossier(chemin);
  enleverentree(chemin);
}

// A real folder is refused, but a link to a folder can go since only the link is removed.
bool supprimerfichier(const QString& chemin) {
  const QFileInfo i(chemin);
  if (chemin.isEmpty() || (i.isDir() && !i.isSymLink())) return false;
  return QFile::remove(chemin);
}

void copierseance(const QString& source, const QString& destination) {
  const QFileInfo s(source), d(destination);
  // Copying a session onto itself does nothing. The canonical paths also catch the same file
  // reached through a link, which would otherwise be replaced by a copy.
  if (s.absoluteFilePath() == d.absoluteFilePath() ||
      (d.exists() && s.canonicalFilePath() == d.canonicalFilePath()))
    return;
  const QString ordinaire = chemins::fichierordinaire(source);
  QFile f(ordinaire);
  if (ordinaire.isEmpty() || !f.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::accesChemin, source);
  // The source is read in full before the destination is touched, so a source that cannot be
  // opened leaves the old destination intact.
  const QByteArray octets = f.readAll();
  // A link at the destination is replaced by the file, never written through.
  ecrituresure::remplacer(destination, octets);
}

// Makes a ranking value by dropping everything but the digits, after padding a single final digit:
// "12.5" becomes "12.50" and gives 1250, the same as "12.50" typed in full. A lone "7" is too
// short for padding and stays 7. The caller's text is changed too, trimmed and padded, even when
// no digit is found and nothing is returned.
std::optional<double> transn(QString& texte) {
  texte = texte.trimmed();
  if (texte.size() >= 2) {
    int chiffres = 0;
    for (int i = texte.size() - 1; i >= 0 && texte[i] >= QLatin1Char('0') && texte[i] <= QLatin1Char('9'); --i) ++chiffres;
    if (chiffres == 1) texte += QLatin1Char('0');
  }
  QString chiffres;
  for (const QChar c : texte)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) chiffres += c;
  if (chiffres.isEmpty()) return std::nullopt;
  // A double holds any count of digits without overflow (a very long one reads as infinity).
  return chiffres.toDouble();
}

}  // namespace seance
