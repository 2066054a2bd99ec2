/*
 * Turns career files into grid rows and back, and computes the sums and lists shown from them. On
 * the way in, lire cuts the bytes into records and versligne makes a row of texts from each; on
 * the way out, contenu passes each row through versenregistrement and gives up the whole file at
 * the first value that does not fit, so no partial content reaches the caller. Both directions
 * share the column table behind CarriereRec::entier, which keeps a number in the same field
 * whichever way it goes. Grid columns count from 1 throughout, array indexes from 0.
 */
#include "players/fichiercarriere.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <cmath>

#include "socle/chemins.h"
#include "core/textes.h"

namespace {

// The grid columns 2 to 14 in the order of the Integers they show.
constexpr std::array<int16_t CarriereRec::*, 13> colonnescarriere{
    &CarriereRec::premieresaison, &CarriereRec::dernieresaison, &CarriereRec::saisons,      &CarriereRec::matchs,
    &CarriereRec::titulaire,      &CarriereRec::entrees,        &CarriereRec::sorties,      &CarriereRec::banc,
    &CarriereRec::buts,           &CarriereRec::cartonsjaunes,  &CarriereRec::cartonsrouges, &CarriereRec::blessures,
    &CarriereRec::selections};

// A plain number of a cell, or nullopt for an empty or unreadable text.
std::optional<double> nombrecarriere(const QString& texte) {
  // Blanks inside the number are dropped and a comma becomes a point, so "1 234,5" is read as
  // 1234.5.
  QString s;
  for (QChar c : texte)
    if (!c.isSpace()) s += c == QLatin1Char(',') ? QLatin1Char('.') : c;
  if (s.isEmpty()) return std::nullopt;
  bool ok = false;
  const double v = s.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

// Column 2 is index 0 of the table and column 14 index 12. There is no range check, so a caller
// must stay within 2 to 14; column 15, the float average, is not reached this way.
int16_t& CarriereRec::entier(int colonne) { return this->*colonnescarriere[size_t(colonne - 2)]; }
int16_t CarriereRec::entier(int colonne) const { return this->*colonnescarriere[size_t(colonne - 2)]; }

namespace fichiercarriere {

const QStringList& entetes() {
  static const QStringList e = {"Clubs", "De...", "à...", "NB", "J", "T", "E", "S",
                                "R",     "BM",    "CJ",   "CR", "B", "SE", "N"};
  return e;
}

QString dossier(const QString& commun) {
  if (commun.isEmpty()) return QString();
  const QString d = chemins::resoudre(commun, QStringLiteral("Joueurs"));
  // A folder that is already there is taken as it stands; mkpath runs only when it is missing.
  if (!QFileInfo(d).isDir() && !QDir().mkpath(d)) return QString();
  return d;
}

QStringList lister(const QString& dossier) {
  // An empty name would make QDir list the current directory, so the empty result of dossier() has
  // to stop here.
  if (dossier.isEmpty()) return {};
  // Hidden files are left out: the safe writer's scratch files among them; and
  // the copies of damaged careers kept before their first write, which are no career.
  QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
  noms.removeIf([](const QString& n) { return n.endsWith(QLatin1String(".ANC"), Qt::CaseInsensitive); });
  return noms;
}

int nombreenregistrements(qint64 taille) {
  // With 238-byte records, 300 bytes (1.26) count as 1 and 400 bytes (1.68) as 2. An exact half
  // goes to the even number: 357 bytes (1.5) give 2 and 595 bytes (2.5) also give 2.
  return int(std::nearbyint(double(taille) / double(CarriereRec::longueur)));
}

QVector<CarriereRec> lire(const QString& chemin) {
  QVector<CarriereRec> r;
  const QString ordinaire = chemins::fichierordinaire(chemin);
  if (ordinaire.isEmpty()) return r;
  QFile f(ordinaire);
  if (!f.open(QIODevice::ReadOnly)) return r;
  const int n = nombreenregistrements(f.size());
  // The count may round either way. For 300 bytes one record is read and the 62 bytes left over
  // are ignored; for 400 bytes all are read and 76 zero bytes complete the second record.
  QByteArray octets = f.read(qint64(n) * CarriereRec::longueur);
  // A record cut short reads as far as it goes, the rest as zeros.
  octets.append(QByteArray(qsizetype(n) * CarriereRec::longueur - octets.size(), '\0'));
  for (int k = 0; k < n; ++k) {
    r.push_back(CarriereRec());
    r.back().lire(octets.constData() + qsizetype(k) * CarriereRec::longueur);
  }
  return r;
}

Ligne versligne(const CarriereRec& r) {
  Ligne l;
  l[0] = r.club.trimmed();
  // Column c sits at index c - 1 of the row; versenregistrement reads the cells back with the same
  // shift.
  for (int c = 2; c <= 14; ++c) l[size_t(c - 1)] = videsizero(QVariant(int(r.entier(c))));
  l[size_t(colonnemoyenne - 1)] = videsizero(QVariant(r.moyenne));
  for (int k = 0; k < CarriereRec::nbpalmares; ++k)
    l[size_t(premierpalmares - 1 + k)] = enleverblancsdroite(r.palmares[size_t(k)]);
  return l;
}

QString messagerefus(const Refus& r) {
  return QStringLiteral("La valeur ") + r.valeur + QStringLiteral(" de la ligne ") + QString::number(r.ligne) +
         QStringLiteral(", colonne \"") + entetes().value(r.colonne - 1) +
         QStringLiteral("\", ne peut pas être enregistrée : un nombre entier de -32768 à 32767 est attendu.") + CRLF +
         CRLF + QStringLiteral("Le fichier n'a pas été modifié.");
}

std::optional<Refus> versenregistrement(const Ligne& l, int numeroligne, CarriereRec& r) {
  // Starting from a fresh record keeps the reserved fields at zero. After a refusal r is only
  // partly filled and must not be used.
  r = CarriereRec();
  r.club = enleverblancsdroite(l[0]).left(CarriereRec::largeurclub);
  for (int c = 2; c <= 14; ++c) {
    const double v = std::nearbyint(nombrecarriere(l[size_t(c - 1)]).value_or(0));  // halves to even
    // The test must come before the cast, as a double beyond the 16-bit range has no defined
    // conversion to int16_t. It sees the rounded value, so 32767.4 is stored as 32767 and 32767.5
    // is refused.
    if (v < -32768 || v > 32767) return Refus{numeroligne, c, l[size_t(c - 1)].trimmed()};
    r.entier(c) = int16_t(v);
  }
  r.moyenne = float(nombrecarriere(l[size_t(colonnemoyenne - 1)]).value_or(0));
  for (int k = 0; k < CarriereRec::nbpalmares; ++k)
    r.palmares[size_t(k)] = enleverblancsdroite(l[size_t(premierpalmares - 1 + k)]).left(CarriereRec::largeurpalmares);
  return std::nullopt;
}

std::optional<QByteArray> contenu(const QVector<Ligne>& lignes, Refus* refus) {
  // The size is fixed beforehand, so row i always lands at i * 238 and the file keeps the order of
  // the grid.
  QByteArray octets(qsizetype(lignes.size()) * CarriereRec::longueur, '\0');
  for (int i = 0; i < lignes.size(); ++i) {
    CarriereRec r;
    // The row number passed on counts from 1, as the refusal message shows it.
    if (const auto f = versenregistrement(lignes[i], i + 1, r)) {
      if (refus) *refus = *f;
      return std::nullopt;
    }
    r.ecrire(octets.data() + qsizetype(i) * CarriereRec::longueur);
  }
  return octets;
}

Recap recapitulation(const QString& nom, const QVector<CarriereRec>& enregistrements) {
  Recap r;
  r.nom = nom.trimmed();
  for (const CarriereRec& e : enregistrements) {
    // This order gives each index of sommes its meaning. It follows grid columns 4 to 14, not the
    // stored order, where selections come before the cards.
    const std::array<int16_t, 11> v{e.saisons, e.matchs,        e.titulaire,     e.entrees,   e.sorties,   e.banc,
                                    e.buts,    e.cartonsjaunes, e.cartonsrouges, e.blessures, e.selections};
    for (size_t k = 0; k < v.size(); ++k) r.sommes[k] += v[k];
  }
  return r;
}

QVector<Titre> palmares(const QVector<CarriereRec>& enregistrements) {
  QVector<Titre> t;
  for (const CarriereRec& e : enregistrements)
    for (const QString& p : e.palmares) {
      const QString titre = enleverblancsdroite(p);
      // The club is repeated with each honour, so a record with three honours gives three entries.
      if (!titre.isEmpty()) t.push_back({titre, enleverblancsdroite(e.club)});
    }
  return t;
}

QVector<std::optional<double>> totaux(const QVector<QStringList>& lignes, int premiere, int derniere,
                                      int colonnemoyenne) {
  QVector<std::optional<double>> t;
  for (int c = premiere; c <= derniere; ++c) {
    double somme = 0;
    int notes = 0;
    for (const QStringList& l : lignes) {
      // A row too short to have this column counts as 0, as an empty cell does.
      const double v = nombrecarriere(l.value(c - 1)).value_or(0);
      somme += v;
      if (v > 0) ++notes;
    }
    // A sum above 0 needs at least one value above 0, so notes cannot be 0 in the division below.
    // Averages of 12, 0 and 15 give 27 / 2 = 13.5, the zero not counting as a mark.
    if (somme <= 0) t.push_back(std::nullopt);
    else t.push_back(c == colonnemoyenne ? somme / notes : somme);
  }
  return t;
}

double nombre(const QString& texte) { return nombrecarriere(texte).value_or(0); }

}  // namespace fichiercarriere
