/*
 * Converts a day between its file path, its list entry and a QDate, works out the hours of a new
 * day, and finds a name's bookings in the day files. The dd-MM-yyyy text links these: jours() gets
 * it by cutting the extension off a file name, and tra() rebuilds the path from it. The search
 * opens each entry's file that way and passes the cells to the overload that scans one grid.
 * Nothing is kept between calls, and bad input comes back as an empty result, a nullopt or a
 * message.
 */
#include "clubadmin/pitches/journeesterrain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cmath>

#include "core/dates.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/stockcellules.h"
#include "socle/chemins.h"

namespace journeesterrain {

namespace {

// jours() cuts 4 characters off the name, the length of this extension: the two change together.
const QString extensionterrain = QStringLiteral(".TER");

// The leading digits of a box, as its numeric value; empty or none gives 0.
int valeurterrain(const QString& t, bool& ok) {
  const QString s = t.trimmed();
  int i = 0;
  while (i < s.size() && s[i].isDigit()) ++i;
  // Empty text passes as 0, whereas "12a" gives 12 with ok false.
  ok = i == s.size();
  // Six digits at most, so that toInt() cannot overflow; a longer number is still far above the
  // limits tested in horaires().
  return i == 0 ? 0 : s.left(std::min(i, 6)).toInt();
}

QString heureterrain(int minutes) {
  return QStringLiteral("%1h%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Cuts by position, whatever the separators: 05/03/2024 and 05-03-2024 give the same result, but a
// date without separators would be cut wrongly.
QString tra(const QString& dossier, const QString& date, int forme) {
  const QString jour = date.mid(0, 2), mois = date.mid(3, 2), annee = date.right(4);
  switch (forme) {
    case 0: return chemins::dansDossier(dossier, jour + '-' + mois + '-' + annee + extensionterrain);
    case 1: return jour + '-' + mois + '-' + annee;
    case 2: return jour + mois + annee;
    default: return QString();
  }
}

QString nomfichier(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")) + extensionterrain; }

QDate datedujour(const QString& entree) { return QDate::fromString(entree.trimmed(), QStringLiteral("dd-MM-yyyy")); }

std::optional<QDate> datedesboites(const QString& jour, const QString& mois, const QString& annee) {
  static const QRegularExpression chiffres(QStringLiteral("^\\d{1,4}$"));
  for (const QString& t : {jour, mois, annee})
    if (!chiffres.match(t.trimmed()).hasMatch()) return std::nullopt;
  const QDate d(annee.trimmed().toInt(), mois.trimmed().toInt(), jour.trimmed().toInt());
  // Year 24 is a valid QDate, so the four digits are required separately.
  if (!d.isValid() || annee.trimmed().size() != 4) return std::nullopt;
  return d;
}

std::optional<QDate> datesaisie(const QString& saisie) {
  static const QRegularExpression formes(QStringLiteral("^(\\d{6}|\\d{8}|\\d{2}/\\d{2}/\\d{2}|\\d{2}/\\d{2}/\\d{4})$"));
  QString t = saisie.trimmed();
  if (!formes.match(t).hasMatch()) return std::nullopt;
  const QString d = normaliserdate(t, 0);
  // The pattern checks only the shape; an impossible day such as 31/02 is stopped here.
  const QDate date = QDate::fromString(d, QStringLiteral("dd/MM/yyyy"));
  if (!date.isValid()) return std::nullopt;
  return date;
}

QStringList jours(const QString& dossier) {
  if (chemins::sansdossier(dossier)) return {};
  QStringList liste;
  // Sorted by name, hence by day of the month first: 01-12-2024 comes before 02-01-2024.
  const QStringList fichiers = QDir(dossier).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& f : fichiers)
    if (f.endsWith(extensionterrain, Qt::CaseInsensitive) && f.size() > 4) liste.push_back(f.chopped(4));
  return liste;
}

Horaires horaires(const QString& hdebut, const QString& mdebut, const QString& hfin, const QString& mfin, int decoupage) {
  bool ok[4];
  const int hd = valeurterrain(hdebut, ok[0]), md = valeurterrain(mdebut, ok[1]);
  const int hf = valeurterrain(hfin, ok[2]), mf = valeurterrain(mfin, ok[3]);
  if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
    return {{}, QStringLiteral("Les heures et les minutes s'écrivent en chiffres.")};
  if (hd > 23 || hf > 23) return {{}, QStringLiteral("Une heure va de 0 à 23.")};
  if (md > 59 || mf > 59) return {{}, QStringLiteral("Les minutes vont de 0 à 59.")};
  const int debut = 60 * hd + md, fin = 60 * hf + mf;
  // An end equal to the start is accepted and gives a single line.
  if (fin < debut) return {{}, QStringLiteral("L'heure de fin est avant l'heure de début.")};
  const int pas = decoupage == 1 ? 30 : decoupage == 2 ? 15 : 60;
  Horaires h;
  int t = debut;
  h.lignes.push_back(heureterrain(debut));
  for (t = debut + pas; t <= fin; t += pas) h.lignes.push_back(heureterrain(t));
  // Adds the end when the step misses it: 09h00 to 10h45 by 30 stops at 10h30, then 10h45 is
  // added. Ending at 10h30, nothing is repeated.
  if (t - pas < fin) h.lignes.push_back(heureterrain(fin));
  return h;
}

QString deuxchiffres(const QString& boite) {
  const QString t = boite.trimmed();
  return t.size() == 1 && t[0].isDigit() ? QStringLiteral("0") + t : boite;
}

QVector<Reservation> rechercher(const QString& nom, const QString& entree, const StockCellules& s) {
  QVector<Reservation> trouvees;
  if (nom.isEmpty()) return trouvees;
  // The store counts the headers first: with one header row and one header column, grid row 1,
  // column 2 is cell (1, 2).
  const int h = s.nbEntetesLignes(), k = s.nbEntetesColonnes();
  const QString jour = datelongue(tra(QString(), entree, 2), 1);
  for (int c = 2; c <= s.maxColonnes(); ++c)
    for (int r = 1; r <= s.maxLignes(); ++r) {
      const QString t = s.cellule(h + r - 1, k + c - 1).texte.trimmed().toUpper();
      // The beginning of a name is enough to match, and nom must be in capitals.
      if (!t.startsWith(nom)) continue;
      // Without a header row, row 0 would be a booking row, so the court is left empty.
      trouvees.push_back({tra(QString(), entree, 1), jour, s.cellule(h + r - 1, k).texte,
                          h > 0 ? s.cellule(0, k + c - 1).texte : QString()});
    }
  return trouvees;
}

QVector<Reservation> rechercher(const QString& nom, const QString& dossier, const QStringList& entrees) {
  QVector<Reservation> trouvees;
  for (const QString& e : entrees) {
    const QString chemin = tra(dossier, e, 0);
    const QString ordinaire = chemin.isEmpty() ? QString() : chemins::fichierordinaire(chemin);
    QFile f(ordinaire);
    // A day that cannot be opened or read is skipped and the search goes on.
    if (ordinaire.isEmpty() || !f.open(QIODevice::ReadOnly)) continue;
    // A new store for each file, so no cell of one day is found under the next.
    StockCellules s;
    if (fichiergrille::lire(f.readAll(), s) != fichiergrille::Lecture::lue) continue;
    trouvees += rechercher(nom, e, s);
  }
  return trouvees;
}

}  // namespace journeesterrain
