/*
 * Compares two teams of a championship and turns the result into rows, bar widths, curves and
 * day-by-day cells. verif screens the user's choices; comparer takes standings counters through
 * figure and match sheets through figuresfeuilles, then hands each pair of numbers to voiresu,
 * which picks the team to credit. One line number, 0 to 18, ties together libelles, plusmeilleur,
 * figure and the sheet counts, so a change of order must be made in all of them. The curves and
 * parcours read the standings history day by day instead.
 */
#include "championshipstats/comparaison.h"

#include "core/lecturesprivees.h"
#include "core/textes.h"

namespace comparaison {

namespace {

bool nomcomparaison(const QString& t) { return !nettoyerchaine(t).trimmed().isEmpty(); }

// The first record of the teams file holding that name, from 1; 0 when none.
int numerocomparaison(const QVector<ClassemRec>& equipes, const QString& nom) {
  // Only the record's name is normalised here, so the caller must pass a name that has already
  // gone through nomcompare.
  for (int i = 0; i < int(equipes.size()); ++i)
    if (statscommuns::nomcompare(equipes[i].nomequipe) == nom) return i + 1;
  return 0;
}

}  // namespace

QString messagememeequipe() {
  return QStringLiteral("Vous avez sélectionné 2 fois la même équipe.") + CRLF + QStringLiteral("Veuillez modifier svp.");
}

// The tests run in order and the first that fails gives the verdict, so a missing second team is
// reported before a bad day range. Names are compared trimmed and without regard to case.
Verdict verif(const QString& equipe1, const QString& equipe2, int derjournee, int debut, int fin, int nbjournees) {
  const QString a = equipe1.trimmed(), b = equipe2.trimmed();
  if (!a.isEmpty() && b.isEmpty()) return Verdict::choisir;
  if (a.isEmpty() || a.compare(b, Qt::CaseInsensitive) == 0) return Verdict::memeequipe;
  if (derjournee == 0) return Verdict::aucunejournee;
  // Both ends must lie within 1..nbjournees and the end may equal the start: 3 to 3 compares a
  // single day, 5 to 3 gives Verdict::journees.
  if (debut >= 1 && debut <= nbjournees && fin >= 1 && fin <= nbjournees && fin >= debut) return Verdict::accepte;
  return Verdict::journees;
}

QStringList libelles(const QStringList& l) {
  const auto s = [&](int i) { return i < l.size() ? l[i] : QString(); };
  const QString b = QStringLiteral("Buts ");
  return {s(14), s(6), s(7), s(12), s(8), s(9), s(13), s(10), s(11), b + s(0), b + s(1), b + s(2), b + s(3),
          b + s(4), b + s(5), QStringLiteral("Cartons Jaunes"), QStringLiteral("Cartons Rouges"),
          QStringLiteral("Blessés"), QStringLiteral("Remplacements")};
}

bool plusmeilleur(int ligne) { return (ligne >= 0 && ligne <= 5) || ligne == 9 || ligne == 11 || ligne == 12; }

int figure(const ClassemRec& e, int ligne) {
  static constexpr std::array<int16_t ClassemRec::*, 15> champs = {
      &ClassemRec::gagnes,     &ClassemRec::gagnesext,   &ClassemRec::gagnesdom,     &ClassemRec::nuls,
      &ClassemRec::nulsext,    &ClassemRec::nulsdom,     &ClassemRec::perdus,        &ClassemRec::perdusext,
      &ClassemRec::perdusdom,  &ClassemRec::butspour,    &ClassemRec::butscontre,    &ClassemRec::butspourext,
      &ClassemRec::butspourdom, &ClassemRec::butscontreext, &ClassemRec::butscontredom};
  return ligne >= 0 && ligne < 15 ? e.*champs[size_t(ligne)] : 0;
}

std::array<int, 4> figuresfeuilles(const QVector<EquipRec>& feuilles) {
  std::array<int, 4> n{};
  for (const EquipRec& f : feuilles) {
    for (const QString& a : f.avertis)
      if (nomcomparaison(a)) ++n[0];
    // sortants and codessortie are parallel: the letter at index i qualifies the exit at index i.
    // A letter beside a blank name is not counted here.
    for (size_t i = 0; i < f.sortants.size(); ++i) {
      if (!nomcomparaison(f.sortants[i])) continue;
      const QString code = nettoyerchaine(f.codessortie[i]).trimmed();
      if (code == QLatin1String("C")) ++n[1];
      else if (code == QLatin1String("B")) ++n[2];
    }
    for (const QString& r : f.remplacants)
      if (nomcomparaison(r)) ++n[3];
  }
  return n;
}

Ligne voiresu(int ligne, const QString& libelle, int p, int q, const QString& equipe1, const QString& equipe2) {
  Ligne l;
  l.libelle = libelle;
  // Equality is settled first, because the strict comparisons below would otherwise credit the
  // second team.
  if (p == q) {
    l.creditee = QStringLiteral("Egalité");
    l.valeur = q;
    l.mot = QStringLiteral(" et ");
    l.autre = p;
    l.gagnant = 2;
    return l;
  }
  const bool premier = plusmeilleur(ligne) ? p > q : p < q;
  l.gagnant = premier ? 0 : 1;
  l.creditee = formatnompropre(premier ? equipe1 : equipe2);
  l.valeur = premier ? p : q;
  l.mot = QStringLiteral(" contre ");
  l.autre = premier ? q : p;
  return l;
}

Resultat comparer(int theme, const QVector<ClassemRec>& equipes, const QString& equipe1, const QString& equipe2,
                  int debut, int fin, const QStringList& libelles) {
  Resultat r;
  const QString e1 = statscommuns::nomcompare(equipe1), e2 = statscommuns::nomcompare(equipe2);
  // An empty range to start with: "Divers" sets no bounds, skips the counter loop and goes
  // straight to the sheets.
  int premier = 0, dernier = -1;
  if (theme == totalite) dernier = 14;
  else if (theme == resultats) dernier = 8;
  else if (theme == buts) premier = 9, dernier = 14;
  const auto ajouter = [&](int j, int p, int q) {
    Ligne l = voiresu(j, libelles.value(j), p, q, e1, e2);
    // gagnant doubles as the index of the counter: 0 and 1 for the teams, 2 for equalities. Adding
    // a row through this lambda keeps rows and counters in step.
    ++r.compteurs[size_t(l.gagnant)];
    r.lignes.push_back(l);
  };
  // A team found in no record keeps the figure 0 on every counter line.
  std::array<int, 2> v{};
  for (int j = premier; j <= dernier; ++j) {
    // A later record with the same name overrides an earlier one.
    for (const ClassemRec& e : equipes) {
      const QString n = statscommuns::nomcompare(e.nomequipe);
      if (n == e1) v[0] = figure(e, j);
      if (n == e2) v[1] = figure(e, j);
    }
    ajouter(j, v[0], v[1]);
  }
  if (theme != totalite && theme != divers) return r;
  // Both teams' sheets are read before any sheet line is added. If either is missing, the result
  // holds no line from 15 up, while the counter lines already added for "Totalité" stay.
  std::array<std::array<int, 4>, 2> f{};
  for (int i = 0; i < 2; ++i) {
    const QString& nom = i == 0 ? e1 : e2;
    const auto feuilles = lecturesprivees::feuilles(numerocomparaison(equipes, nom), debut, fin);
    if (!feuilles) {
      r.equipesansfeuille = nom;
      return r;
    }
    f[size_t(i)] = figuresfeuilles(*feuilles);
  }
  for (int d = 0; d < 4; ++d) ajouter(15 + d, f[0][size_t(d)], f[1][size_t(d)]);
  return r;
}

QString messagesansfeuille(const QString& equipe) {
  return QStringLiteral("Le fichier \"Equipe\" de ") + equipe + QStringLiteral(" n'existe pas.") + CRLF + CRLF +
         QStringLiteral("Il est donc impossible de comparer les cartons, les blessés ou les remplacements.");
}

QString compteur(int n, bool egalites) {
  const QString mot = egalites ? QStringLiteral(" égalité") : QStringLiteral(" avantage");
  return QString::number(n) + mot + (n >= 2 ? QStringLiteral("s") : QString());
}

std::array<double, 2> barres(const QString& creditee, const QString& equipe1, double p, double q, double largeur) {
  std::array<double, 2> b{largeur, largeur};
  // Equal figures give two equal bars just short of full width: 3 and 3 over a width of 100 give
  // 75 each. The + 1 also avoids a division by zero at 0 to 0.
  if (p == q) {
    b[0] = b[1] = q * largeur / (p + 1);
    return b;
  }
  // p belongs to the credited team, not to the first one, so the text of the row tells which bar p
  // stands for.
  const bool premier = creditee.trimmed().compare(equipe1.trimmed(), Qt::CaseInsensitive) == 0;
  // The bar of the larger figure keeps the full width; the other is in proportion.
  const size_t courte = (p > q) == premier ? 1 : 0;
  // With the first team credited, p = 3, q = 5 and a width of 200, p > q is false, so courte is 0
  // and the first bar shrinks to 200 * 3 / 5 = 120.
  b[courte] = largeur * std::min(p, q) / std::max(p, q);
  return b;
}

std::vector<double> courbeclassement(const QString& equipe, int derjournee, int nbequipes,
                                     const statscommuns::LecteurCellule& lire) {
  std::vector<double> v;
  // The rank is turned over so that the leader plots highest: among 20 teams, rank 1 gives 20 and
  // rank 20 gives 1. Days without a history entry are skipped, so an index in the curve is not
  // necessarily a day number.
  for (int d = 1; d <= derjournee; ++d)
    if (const auto c = statscommuns::trouverdanshistorique(equipe, d, nbequipes, lire)) v.push_back(nbequipes + 1 - c->rang);
  return v;
}

std::vector<double> courbepoints(const QString& equipe, int derjournee, int nbequipes, int& maximumpoints,
                                 const statscommuns::LecteurCellule& lire) {
  std::vector<double> v;
  for (int d = 1; d <= derjournee; ++d)
    if (const auto c = statscommuns::trouverdanshistorique(equipe, d, nbequipes, lire)) {
      v.push_back(c->points);
      // The maximum is never reset here. Passing the same variable for both teams gives them a
      // common scale, provided the caller initialises it first.
      maximumpoints = std::max(maximumpoints, c->points);
    }
  return v;
}

int hautpoints(int maximumpoints) {
  // Integer division rounds down to a multiple of 4, and the next line steps up if that fell
  // short: 30 gives 28, then 32, while 28 stays 28.
  const int m = 4 * (maximumpoints / 4);
  return m < maximumpoints ? m + 4 : m;
}

QString em(int rang) { return QString::number(rang) + (rang <= 1 ? QStringLiteral(" er") : QStringLiteral(" ème")); }

QString textepoints(int points) {
  return QString::number(points) + (points < 2 ? QStringLiteral(" Point") : QStringLiteral(" Points"));
}

std::vector<Jour> parcours(const QString& equipe1, const QString& equipe2, int derjournee, int nbequipes,
                           const statscommuns::LecteurCellule& lire) {
  const std::array<QString, 2> noms{statscommuns::nomcompare(equipe1), statscommuns::nomcompare(equipe2)};
  std::vector<Jour> jours;
  for (int d = 1; d <= derjournee; ++d) {
    Jour j;
    const auto rang = [&](const QString& nom) { return statscommuns::trouverdanshistorique(nom, d, nbequipes, lire); };
    for (const JournRec& m : lecturesprivees::journee(d)) {
      const QString bd = m.butsdom.trimmed(), be = m.butsext.trimmed();
      // A match with a blank score or "FG" on either side is passed over, which leaves the cell at
      // joue = false unless another match of that day fills it.
      if (bd.isEmpty() || be.isEmpty() || bd == QLatin1String("FG") || be == QLatin1String("FG")) continue;
      const QString h = statscommuns::nomcompare(m.equipedom), a = statscommuns::nomcompare(m.equipeext);
      const int g = statscommuns::valeurbut(m.butsdom), w = statscommuns::valeurbut(m.butsext);
      // Each match is seen from both sides, so one between the two compared teams fills both
      // cells, with opposite results or two draws.
      for (int cote = 0; cote < 2; ++cote) {
        const QString& moi = cote == 0 ? h : a;
        const QString& lui = cote == 0 ? a : h;
        const int pour = cote == 0 ? g : w, contre = cote == 0 ? w : g;
        for (int i = 0; i < 2; ++i) {
          // The empty test keeps a blank team name in the day file from matching a blank choice.
          if (moi.isEmpty() || moi != noms[size_t(i)]) continue;
          Cellule& c = j.equipes[size_t(i)];
          // Both ranks are those of day d, the opponent's included. Either may be absent from the
          // history; its place in the text then stays empty.
          const auto r = rang(moi), o = rang(lui);
          c.joue = true;
          c.domicile = cote == 0;
          c.resultat = pour > contre ? 0 : pour == contre ? 1 : 2;
          c.rang = r ? std::optional<int>(r->rang) : std::nullopt;
          c.points = r ? std::optional<int>(r->points) : std::nullopt;
          const QString mot = c.resultat == 0 ? QStringLiteral("gagné") : c.resultat == 1 ? QStringLiteral("nul")
                                                                                         : QStringLiteral("perdu");
          // The team's own goals come first, even away: a 1 to 2 home defeat of the opponent reads
          // "2- 1" for the visitors.
          c.texte = QStringLiteral("Match ") + mot +
                    (c.domicile ? QStringLiteral(" à domicile") : QStringLiteral(" à l'extérieur")) + CRLF +
                    (cote == 0 ? m.butsdom : m.butsext) + QStringLiteral("- ") + (cote == 0 ? m.butsext : m.butsdom) +
                    QStringLiteral(" contre ") + formatnompropre(lui) + QStringLiteral(" (") +
                    (o ? em(o->rang) : QString()) + QLatin1Char(')') + CRLF +
                    QStringLiteral("Classement après ce match : ") + (r ? em(r->rang) : QString());
        }
      }
    }
    // A row is added even when neither team played, so day d is always at index d - 1.
    jours.push_back(j);
  }
  return jours;
}

}  // namespace comparaison
