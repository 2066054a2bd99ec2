/*
 * Reads a championship's records by path and hands them back by value, leaving the fixed file
 * numbers alone. A request builds a numbered name, has it resolved to a path, then reads through
 * the lectureprivee templates; an empty path stands for a file that is not there and ends the
 * request early. In the team files the number in the name is the team and the record is the day,
 * while a JOURN file is one day with a match per record.
 */
#include "core/lecturesprivees.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <tuple>

#include "core/champs.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "socle/chemins.h"

namespace lecturesprivees {

namespace {

// An empty range is refused like a missing file, so callers that compute dernier from a file size
// get nullopt for 0 records.
template <class Rec>
std::optional<QVector<Rec>> lireplage(const QString& chemin, int premier, int dernier) {
  if (chemin.isEmpty() || premier < 1 || dernier < premier) return std::nullopt;
  return lireprive<Rec>(chemin, premier, dernier);
}

// A number below 1 also gives nullopt, through lireunprive.
template <class Rec>
std::optional<Rec> lireun(const QString& chemin, int n) {
  if (chemin.isEmpty()) return std::nullopt;
  return lireunprive<Rec>(chemin, n);
}

}  // namespace

QString fichier(const QString& nom, const QString& dossier) {
  const QString& d = dossier.isEmpty() ? G().repertoirecourant : dossier;
  // In the folder the season watches, an answer holds until the watch tells of a
  // change there: a window that reads one record of each of 500 matches looks once.
  struct Vus {
    QString dossier;
    quint64 generation = 0;
    QHash<QString, QString> chemins;
  };
  static Vus vus;
  saison::actualiser();
  const bool suivi = saison::suivi(d);
  if (suivi) {
    // One folder and one generation are held at a time; a change of either empties the table
    // before it is consulted.
    if (vus.generation != saison::generation() || vus.dossier != d) {
      vus.chemins.clear();
      vus.dossier = d;
      vus.generation = saison::generation();
    }
    if (const auto it = vus.chemins.constFind(nom); it != vus.chemins.cend()) return *it;
  }
  const QString c = chemins::resoudre(d, nom);
  const QFileInfo f(c);
  // A symbolic link gives an empty answer even when its target is a regular file. Empty answers
  // are remembered too, so a missing file stays missing until the generation changes.
  const QString r = f.isFile() && !f.isSymLink() ? c : QString();
  if (suivi) vus.chemins.insert(nom, r);
  return r;
}

std::vector<JournRec> journee(int jour, int nbmatchs, const QString& dossier) {
  // The default comes from the open championship even when another folder is given.
  if (nbmatchs < 0) nbmatchs = G().nbequipes / 2;
  const QString chemin = fichier(nomFichierNumerote("JOURN", jour), dossier);
  if (chemin.isEmpty() || nbmatchs < 1) return {};
  const qint64 taille = QFileInfo(chemin).size();
  // Bounded by the whole records present, since reading past the end would add blank matches: 1500
  // bytes hold 8 records of 175, so asking for 10 gives 8.
  const int n = int(std::min<qint64>(nbmatchs, taille / JournRec::longueur));
  const auto r = lireplage<JournRec>(chemin, 1, n);
  if (!r) return {};
  return std::vector<JournRec>(r->begin(), r->end());
}

QVector<ClassemRec> equipes(const QString& dossier) {
  const QString chemin = fichier(QStringLiteral("CLASSEM.BRL"), dossier);
  if (chemin.isEmpty()) return {};
  const int n = int(QFileInfo(chemin).size() / ClassemRec::longueur);
  return lireplage<ClassemRec>(chemin, 1, n).value_or(QVector<ClassemRec>());
}

// A day past the end of an existing file gives a blank record; nullopt comes from a missing file
// or a number below 1.
std::optional<ButRec> buts(int equipe, int jour, const QString& dossier) {
  if (equipe < 1) return std::nullopt;
  return lireun<ButRec>(fichier(nomFichierNumerote("BUT", equipe), dossier), jour);
}

std::optional<QVector<ButRec>> buts(int equipe, int premier, int dernier, const QString& dossier) {
  if (equipe < 1) return std::nullopt;
  return lireplage<ButRec>(fichier(nomFichierNumerote("BUT", equipe), dossier), premier, dernier);
}

std::optional<EquipRec> feuille(int equipe, int jour, const QString& dossier) {
  if (equipe < 1) return std::nullopt;
  return lireun<EquipRec>(fichier(nomFichierNumerote("EQUIP", equipe), dossier), jour);
}

namespace {

// Where a sheet's match texts lie in its record, walked once.
const champs::Decalage& decalageinfosmatch() {
  // The field is designated by its address in a scratch record, and walking EquipRec's own
  // parcourir finds its place, so the offset follows any change to that layout.
  static const champs::Decalage d = [] {
    EquipRec e;
    champs::Decalage r(&e.infosmatch);
    EquipRec::parcourir(r, e);
    return r;
  }();
  return d;
}

// The match texts of team e's sheet of day d handed to `lire` as bytes, some 4,500
// bytes a sheet, of which only those are decoded; nothing handed when the team keeps no sheet file.
template <class Lire>
void lireinfosmatch(int equipe, int jour, const QString& dossier, Lire lire) {
  if (equipe < 1 || jour < 1) return;
  const QString chemin = fichier(nomFichierNumerote("EQUIP", equipe), dossier);
  if (chemin.isEmpty()) return;
  const champs::Decalage& d = decalageinfosmatch();
  // The bytes live in a buffer local to the read, so `lire` must decode them before it returns. A
  // day past the end still hands over zeros.
  pourchaqueprive<EquipRec>(chemin, jour, jour, [&](const char* p) { lire(p + d.debut(), d.largeur()); });
}

}  // namespace

std::optional<EquipRec> infosfeuille(int equipe, int jour, const QString& dossier) {
  std::optional<EquipRec> r;
  // The record is made inside the callback, so r stays nullopt when no bytes are handed over.
  lireinfosmatch(equipe, jour, dossier,
                 [&](const char* p, int largeur) { champs::Lecteur(p).textes(r.emplace().infosmatch, largeur); });
  return r;
}

std::optional<QString> infomatch(int equipe, int jour, int i, const QString& dossier) {
  if (i < 0 || i >= int(std::tuple_size_v<decltype(EquipRec::infosmatch)>)) return std::nullopt;
  std::optional<QString> r;
  lireinfosmatch(equipe, jour, dossier,
                 [&](const char* p, int largeur) { r = ansi::lireChamp(p + qsizetype(i) * largeur, largeur); });
  return r;
}

std::optional<QVector<EquipRec>> feuilles(int equipe, int premier, int dernier, const QString& dossier) {
  if (equipe < 1) return std::nullopt;
  return lireplage<EquipRec>(fichier(nomFichierNumerote("EQUIP", equipe), dossier), premier, dernier);
}

std::optional<QVector<JoueursRec>> joueurs(int equipe, const QString& dossier) {
  if (equipe < 1) return std::nullopt;
  // Stops at record 65, leaving out the officials from 66 on. A shorter file is filled up with
  // zeroed records, which estvide() reports as empty slots.
  return lireplage<JoueursRec>(fichier(nomFichierNumerote("J", equipe), dossier), 1, JoueursRec::nbjoueurs);
}

std::optional<QVector<ButCoupesRec>> butscoupes(int equipe, const QString& dossier) {
  if (equipe < 1) return std::nullopt;
  const QString chemin = fichier(nomFichierNumerote("ButCoupes", equipe), dossier);
  if (chemin.isEmpty()) return std::nullopt;
  const qint64 n = QFileInfo(chemin).size() / ButCoupesRec::longueur;
  // A file without one whole record is an empty list, not nullopt, which lireplage would return
  // for the range 1..0.
  if (n < 1) return QVector<ButCoupesRec>();
  // A Long count of records could pass any table: bounded before anything is allocated.
  return lireplage<ButCoupesRec>(chemin, 1, int(std::min<qint64>(n, 1 << 20)));
}

std::optional<AbsentsRec> absents(int equipe, int jour, const QString& dossier) {
  if (equipe < 1) return std::nullopt;
  const QString chemin = fichier(nomFichierNumerote("Absents", equipe), dossier);
  if (chemin.isEmpty()) return std::nullopt;
  const qint64 taille = QFileInfo(chemin).size();
  // The size tells the layout: the older one is chosen only when the length is a multiple of its
  // record and not of the current one. A length that fits both, 0 included, is read as current.
  if (taille % AbsentsRec::longueur != 0 && taille % AbsentsAncRec::longueur == 0) {
    const auto ancien = lireun<AbsentsAncRec>(chemin, jour);
    if (!ancien) return std::nullopt;
    AbsentsRec r;
    // Only the older layout's entries are copied; the slots after them keep the defaults of a new
    // AbsentsRec.
    for (int k = 0; k < AbsentsAncRec::nbentrees; ++k) {
      r.absents[size_t(k)] = ancien->absents[size_t(k)];
      r.motifs[size_t(k)] = ancien->motifs[size_t(k)];
    }
    return r;
  }
  return lireun<AbsentsRec>(chemin, jour);
}

}  // namespace lecturesprivees
