/*
 * Turns match sheets and goal files into player counters, scorer tables and team rankings. A team
 * name first becomes a number through numeroequipe; lirebutsequipe opens that team's goals file,
 * comptebuteurs groups the goals and trierbuteurs orders them for the pop-up. Number 0, an unknown
 * team, passes down the same path and ends as nullopt, so callers test one result for both cases.
 * statsjoueur and classerparbuts instead leave their results in G(), replacing what the previous
 * call put there.
 */
#include "core/buteurs.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "socle/ansi.h"
#include "core/dates.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace {

constexpr int natureContreSonCamp = 9;

// The reason letter of an exit, counted on the player's exit.
void compterSortieButeurs(const EquipRec& f, int ligne, CompteursJoueur& c) {
  // Every exit counts here; a letter other than B or C adds to no reason counter.
  ++c.nbsorti;
  const QString motif = enleverblancs(f.codessortie[size_t(ligne)]);
  if (motif == QLatin1String("B")) ++c.nbsortieblessure;
  if (motif == QLatin1String("C")) ++c.nbsortiecarton;
}

}  // namespace

// Works in two steps: the first change line naming the player sets his base minutes, then the
// lines after it correct them. nom must already be in the form nomcompare gives, since it is
// compared as it stands.
void compterfeuille(const EquipRec& f, const QString& nom, bool titulairesseuls, CompteursJoueur& c) {
  const int lignes = int(f.sortants.size());
  const int duree = f.compteursmatch[0] > 0 ? f.compteursmatch[0] : 90;
  int minutes = 0;
  int suivante = 0;  // the change line from which later exits and returns are read
  bool suite = true;
  const bool titulaire = std::any_of(f.titulaires.begin(), f.titulaires.end(),
                                     [&](const QString& t) { return sanscapitaine(nettoyerchaine(t)) == nom; });
  if (titulaire) {
    ++c.nbtitulaire;
    int k = 0;
    while (k < lignes && nomcompare(f.sortants[size_t(k)]) != nom) ++k;
    if (k < lignes) {
      compterSortieButeurs(f, k, c);
      // A starter has played up to his first exit. With 90 minutes, off at 30 gives 30; back at 60
      // adds 30, off again at 80 takes away 10, which leaves 50.
      minutes = f.minutessortie[size_t(k)];
      suivante = k + 1;
    } else {
      ++c.nbcomplet;
      minutes = duree;
      suite = false;
    }
  } else if (!titulairesseuls) {
    int k = 0;
    while (k < lignes && nomcompare(f.entrants[size_t(k)]) != nom) ++k;
    if (k < lignes) {
      ++c.nbentre;
      // A substitute is credited to the end of the match at once: on at 60 of 90 gives 30, and a
      // later exit takes the rest back.
      minutes = duree - f.minutessortie[size_t(k)];
      suivante = k + 1;
    } else {
      ++c.nbnonentre;
      suite = false;
    }
  }
  for (int k = suivante; suite && k < lignes; ++k) {
    const int reste = duree - f.minutessortie[size_t(k)];
    if (nomcompare(f.sortants[size_t(k)]) == nom) {
      // With titulairesseuls, returns are not read, so nothing is taken off here either: the
      // minutes stay at the first exit while the exit itself still counts.
      if (!titulairesseuls) minutes -= reste;
      compterSortieButeurs(f, k, c);
    }
    if (!titulairesseuls && nomcompare(f.entrants[size_t(k)]) == nom) {
      minutes += reste;
      ++c.nbentre;
    }
  }
  c.minutesjouees += minutes;
  // The whole match is added even for a player who never came on, so this is the total that
  // minutesjouees is measured against.
  c.minutespossibles += duree;
}

void statsjoueur(int premier, int dernier, QString& nom, int titulairesseuls, int tousjours) {
  Globales& g = G();
  nom = enleverblancs(nom).toUpper();
  CompteursJoueur c;
  for (int d = premier; d <= dernier; ++d) {
    // A day beyond the end of joursnonjoues counts as played.
    if (tousjours == 0 && d >= 0 && d < g.joursnonjoues.size() && g.joursnonjoues[d] > 0) continue;
    EquipRec f;
    lireenr(numero::equip, d, f);  // into a record of its own: enrequip stays as it was
    compterfeuille(f, nom, titulairesseuls != 0, c);
  }
  // The counters are built apart and copied once, so an empty range of days sets them all to 0.
  g.nbtitulaire = c.nbtitulaire;
  g.nbcomplet = c.nbcomplet;
  g.nbsorti = c.nbsorti;
  g.nbentre = c.nbentre;
  g.nbnonentre = c.nbnonentre;
  g.nbsortieblessure = c.nbsortieblessure;
  g.nbsortiecarton = c.nbsortiecarton;
  g.minutesjouees = c.minutesjouees;
  g.minutespossibles = c.minutespossibles;
}

QString Buteur::libelle() const {
  return formatnompropre(nom) + (csc ? QStringLiteral(" (csc)") : QString());
}

// The key is the name together with the own-goal flag: two goals and one own goal by the same
// player give two entries when csc is set. The linear search keeps the order of first appearance.
QVector<Buteur> comptebuteurs(const QVector<ButRec>& jours, bool csc) {
  QVector<Buteur> t;
  for (const ButRec& r : jours) {
    const bool exterieur = enleverblancs(r.lieu) == QLatin1String("E");
    for (int i = 0; i < ButRec::nblignes; ++i) {
      const QString nom = nomcompare(r.buteurs[size_t(i)]);
      if (nom.isEmpty()) continue;
      const bool contre = r.natures[size_t(i)] == natureContreSonCamp;
      if (contre && !csc) continue;
      auto it = std::find_if(t.begin(), t.end(), [&](const Buteur& b) { return b.nom == nom && b.csc == contre; });
      // insert may move the list's storage, so the iterator is taken again from its result.
      if (it == t.end()) it = t.insert(t.end(), Buteur{nom, contre});
      ++(exterieur ? it->exterieur : it->domicile);
    }
  }
  return t;
}

// Five goals with three away come before five with two away; the displayed label settles what is
// still equal.
void trierbuteurs(QVector<Buteur>& buteurs) {
  std::stable_sort(buteurs.begin(), buteurs.end(), [](const Buteur& a, const Buteur& b) {
    if (a.total() != b.total()) return a.total() > b.total();
    if (a.exterieur != b.exterieur) return a.exterieur > b.exterieur;
    return a.libelle() < b.libelle();
  });
}

std::optional<QVector<ButRec>> lirebutsequipe(int equipe, int premier, int dernier) {
  if (equipe <= 0) return std::nullopt;
  return lireprive<ButRec>(cheminCourant(nomFichierNumerote("BUT", equipe)), premier, dernier);
}

namespace {

// The teams' numbers by compared name, the first record of a name winning.
struct NumerosEquipes {
  QHash<QString, int> parnom;
};

}  // namespace

int numeroequipe(const QString& nom) {
  FichierAleatoire& f = fichier(numero::classem);
  if (!f.estOuvert()) return 0;
  const QString cherche = nomcompare(nom);
  // The teams file as the season keeps it: its names compared once per version, not per call.
  if (const saison::Version v = f.surFichier() ? saison::chemin(f.chemin()) : nullptr; v && v->existe()) {
    const NumerosEquipes& n = v->derive<NumerosEquipes>({}, [](const QByteArray& b) {
      NumerosEquipes r;
      // Runs from the last record to the first because insert replaces: the lowest number of a
      // repeated name is written last and stays. Numbers start at 1, so record 3 begins at byte
      // 170; an incomplete record at the end is left out by the division.
      for (qsizetype i = b.size() / ClassemRec::longueur; i >= 1; --i)
        r.parnom.insert(nomcompare(ansi::lireChamp(b.constData() + (i - 1) * ClassemRec::longueur, 25)), int(i));
      return r;
    });
    return n.parnom.value(cherche, 0);
  }
  std::vector<char> tampon(size_t(ClassemRec::longueur));
  const int n = f.nombreEnregistrements();
  // Without a stored version the records are read in turn, and the first match gives the same
  // lowest number as the index.
  for (int i = 1; i <= n; ++i) {
    f.lire(i, tampon.data());
    if (nomcompare(ansi::lireChamp(tampon.data(), 25)) == cherche) return i;
  }
  return 0;
}

namespace {

std::optional<TableauButeurs> tableaubuteursde(bool csc) {
  const Globales& g = G();
  const auto jours = lirebutsequipe(numeroequipe(g.nomequipe), 1, g.journee);
  if (!jours) return std::nullopt;
  TableauButeurs t;
  t.titre = formatnompropre(g.nomequipe);
  t.etiquette = QStringLiteral("A la ") + texteordinal(g.journee, 0, QStringLiteral("journée"));
  t.buteurs = comptebuteurs(*jours, csc);
  trierbuteurs(t.buteurs);
  // The totals come from the finished table, so own goals are in them only when csc let them in.
  for (const Buteur& b : t.buteurs) {
    t.totaldomicile += b.domicile;
    t.totalexterieur += b.exterieur;
  }
  return t;
}

}  // namespace

TableauButeurs tableaubuteurs(bool csc) { return tableaubuteursde(csc).value_or(TableauButeurs()); }

void buteursequipe() {
  const QString nom = QStringLiteral("clbut");
  // A pop-up loaded again starts unticked: only a loaded one keeps its choice.
  const auto* ouverte = dynamic_cast<FenetreButeurs*>(fenetres::trouver(nom));
  const auto t = tableaubuteursde(ouverte && ouverte->avecbuteurscsc());
  // The table is made before the window is loaded, so a team without a goals file opens nothing.
  if (!t) return;
  auto* f = dynamic_cast<FenetreButeurs*>(fenetres::charger(nom));
  if (!f) return;
  f->remplirbuteurs(*t);
  const QWidget* active = G().feuilleactive;
  if (active && active->objectName() == QLatin1String("butj")) {
    f->masquercsc();
    fenetres::affichermodal(nom);
  } else {
    fenetres::afficher(nom);
  }
}

// Shell sort with gaps n/2, n/4 down to 1, each repeated until a pass exchanges nothing.
// valeurstri and ordretri move together. Ties may still change order through longer exchanges:
// goals scored 2, 2, 5, 1 give the order 3, 2, 1, 4.
void classerparbuts(int genre) {
  Globales& g = G();
  const int n = g.nbequipes;
  if (g.valeurstri.size() <= n) g.valeurstri.resize(n + 1);
  if (g.ordretri.size() <= n) g.ordretri.resize(n + 1);
  for (int i = 1; i <= n; ++i) {
    ClassemRec r;
    lireenr(numero::classem, i, r);  // a record of its own: enrclassem stays as it was
    g.valeurstri[i] = genre == 0 ? r.butspour : r.butscontre;
    g.ordretri[i] = int16_t(i);
  }
  for (int ecart = n / 2; ecart >= 1; ecart /= 2) {
    bool echange = true;
    while (echange) {
      echange = false;
      for (int j = 1; j <= n - ecart; ++j) {
        const int a = j + ecart;
        // The comparisons must stay strict: exchanging equal values would set echange on every
        // pass and the loop would not end. A genre other than 0 or 1 leaves the teams in file
        // order.
        if ((genre == 0 && g.valeurstri[j] < g.valeurstri[a]) || (genre == 1 && g.valeurstri[a] < g.valeurstri[j])) {
          echanger(g.valeurstri[j], g.valeurstri[a]);
          echanger(g.ordretri[j], g.ordretri[a]);
          echange = true;
        }
      }
    }
  }
}

// Only the minutes are looked at, not the goal kind: with 45, a goal at 45 counts and one at 46
// does not.
int butsavantmitemps(const std::array<int16_t, ButRec::nblignes>& minutes, int dureemitemps) {
  return int(std::count_if(minutes.begin(), minutes.end(), [&](int16_t m) { return m > 0 && m <= dureemitemps; }));
}

QVariant butspremieremitemps(const QString& equipe) {
  const Globales& g = G();
  const auto jour = lirebutsequipe(numeroequipe(equipe), g.journee, g.journee);
  // The result is text here and a number below, so the caller must be ready for both.
  if (!jour || jour->isEmpty()) return QStringLiteral("?");
  return butsavantmitemps(jour->front().minutes, g.dureemitemps);
}

QString nomjoueur() { return nomjoueur(G().enrjoueurs); }

// "DURAND" with "Paul" gives "DURAND P."; a blank first name gives the surname alone.
QString nomjoueur(const JoueursRec& j) {
  const QString nom = enleverblancsdroite(j.nom);
  if (enleverblancsdroite(j.prenom).isEmpty()) return nom;
  return nom + QLatin1Char(' ') + j.prenom.left(1) + QLatin1Char('.');
}
