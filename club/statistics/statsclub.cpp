/*
 * Computes the club's figures without touching a grid: results per club team, goal lists, scorer
 * and passer rankings, and the sentences that sum them up. resultats() takes its ranking as a
 * function, which classementmoteur() supplies from the engine, and adds the cards and ratings read
 * from the match sheets. buts() gathers goals into a ListeButs, whose rows then feed classer() or
 * classerp(); both sort by name, merge equal names through grouper(), then sort by total. No state
 * is kept between calls, so a ranking reflects exactly the rows it is given.
 */
#include "club/statistics/statsclub.h"

#include <QLocale>
#include <algorithm>
#include <map>

#include "core/butrec.h"
#include "core/journrec.h"
#include "core/lecturesprivees.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace statsclub {

namespace {

// The nature value that marks an own goal in a ButRec line.
constexpr int naturecsc = 9;

QString plusieursequipes() { return QStringLiteral("Plusieurs équipes"); }
QString plusieurschampionnats() { return QStringLiteral("Plusieurs championnats"); }

// The opponent of `equipe` in the day's matches, trimmed; empty when it does not play.
QString adversairedujour(const std::vector<JournRec>& jour, const QString& equipe) {
  // Only the record's names are normalised here, so `equipe` must already have gone through
  // nomcompare() or nothing matches.
  for (const JournRec& m : jour) {
    if (nomcompare(m.equipeext) == equipe) return enleverblancs(nettoyerchaine(m.equipedom));
    if (nomcompare(m.equipedom) == equipe) return enleverblancs(nettoyerchaine(m.equipeext));
  }
  return QString();
}

// Rows grouped on the key, in the order of their first row; the key's groups in `ordre`.
struct Groupe {
  // `lignes` holds indexes into the vector that was grouped, so a group is meaningful only with
  // that same vector.
  QString cle;
  QVector<int> lignes;
};
QVector<Groupe> grouper(const QVector<LigneBut>& buts, const std::function<QString(const LigneBut&)>& cle) {
  QVector<Groupe> r;
  std::map<QString, int> index;
  for (int i = 0; i < buts.size(); ++i) {
    const QString k = cle(buts[i]);
    // try_emplace proposes the next free position and keeps the old one for a known key. Keys B,
    // A, B give group B with rows 0 and 2, then group A with row 1.
    auto [it, nouveau] = index.try_emplace(k, int(r.size()));
    if (nouveau) r.push_back({k, {}});
    r[it->second].lignes.push_back(i);
  }
  return r;
}

// Team and championship of the group's first row, or "Plusieurs ..." when its rows differ.
void equipeetchampionnat(const QVector<LigneBut>& buts, const Groupe& g, LigneClassement& l) {
  // front() is valid because grouper() puts a row in each group it creates.
  const LigneBut& premiere = buts[g.lignes.front()];
  l.equipe = premiere.equipe;
  l.championnat = premiere.championnat;
  bool equipes = false, championnats = false;
  for (int i : g.lignes) {
    // Comparing with the first row is enough to detect a difference, and the flag stays set once
    // one is found. Names are compared in normalised form, so a mere difference of writing does
    // not count.
    equipes = equipes || nomcompare(buts[i].equipe) != nomcompare(premiere.equipe);
    championnats = championnats || nomcompare(buts[i].championnat) != nomcompare(premiere.championnat);
  }
  if (equipes) l.equipe = plusieursequipes();
  if (championnats) l.championnat = plusieurschampionnats();
}

}  // namespace

std::optional<double> Cartes::moyenne() const {
  // Without a rated match there is no average, which also avoids a division by zero.
  if (notees <= 0 || sommenotes <= 0) return std::nullopt;
  return sommenotes / notees;
}

Cartes cartes(const QVector<EquipRec>& feuilles) {
  Cartes c;
  for (const EquipRec& f : feuilles) {
    for (const QString& nom : f.avertis)
      if (!nettoyerchaine(nom).trimmed().isEmpty()) ++c.jaunes;
    for (const QString& code : f.codessortie) {
      // Exact match on the exit code; other codes count for neither total.
      if (code == QLatin1String("C")) ++c.rouges;
      else if (code == QLatin1String("B")) ++c.blesses;
    }
    // A rating of zero or less means unrated and is left out: 6, 0 and 7 average 6.5 over two
    // matches.
    const float note = f.valeursmatch[1];  // the match rating
    if (note > 0) {
      c.sommenotes += note;
      ++c.notees;
    }
  }
  return c;
}

Classement classementmoteur(const moteurpur::Regles& regles, int dureemitemps) {
  // The rules and the half-time length are captured by value, so the returned function can outlive
  // the arguments.
  return [regles, dureemitemps](const balayage::Championnat& c, int derjournee) {
    const moteurpur::Classement k =
        moteurpur::calculer(moteurpur::lire(c.nbjournees, c.dossier, dureemitemps), regles, 1, derjournee);
    QVector<Classe> r;
    // `ordre` holds team numbers starting at 1, hence the range check and the n - 1. The number is
    // kept beside the team because the match sheets are read by it.
    for (int n : k.ordre)
      if (n >= 1 && n <= int(k.equipes.size())) r.push_back({n, k.equipes[size_t(n - 1)]});
    return r;
  };
}

QVector<Resultat> resultats(const QVector<balayage::Championnat>& championnats, const Classement& classer,
                            const std::function<void(const QString&)>& avant) {
  QVector<Resultat> r;
  for (const balayage::Championnat& c : championnats) {
    if (avant) avant(c.nom);
    const int derjournee = balayage::dernierejournee(c);
    const QVector<Classe> classement = classer(c, derjournee);
    // k runs over all the ranked teams, so skipping the others keeps the club team's real place: a
    // club team ranked eighth shows 8 even if it is the only row.
    for (int k = 1; k <= classement.size(); ++k) {
      const Classe& e = classement[k - 1];
      if (e.equipe.equipeclub != 1) continue;
      Resultat l;
      l.equipe = formatnompropre(nomcompare(e.equipe.nomequipe));
      l.championnat = c.nom;
      l.classement = k;
      l.points = e.equipe.points;
      l.joues = e.equipe.joues;
      l.gagnes = e.equipe.gagnes;
      l.nuls = e.equipe.nuls;
      l.perdus = e.equipe.perdus;
      l.butspour = e.equipe.butspour;
      l.butscontre = e.equipe.butscontre;
      // Before the first day played there are no sheets to read. Missing sheets do not drop the
      // row either: it keeps its results with the default cards.
      if (derjournee > 0)
        if (const auto f = lecturesprivees::feuilles(e.numero, 1, derjournee, c.dossier)) l.cartes = cartes(*f);
      r.push_back(l);
    }
  }
  return r;
}

// A missing cell counts as 0 in a sum but is left out of an average: 2, blank and 5 sum to 7 and
// average 3.5.
Totaux totaux(const QVector<Cellules>& lignes) {
  Totaux t;
  for (const Cellules& l : lignes)
    for (int c = 5; c <= 13; ++c) t.sommes[size_t(c)] += l[size_t(c)].value_or(0);
  for (int c : {3, 4, 14}) {
    double somme = 0;
    int n = 0;
    for (const Cellules& l : lignes)
      if (l[size_t(c)]) {
        somme += *l[size_t(c)];
        ++n;
      }
    // With no value at all the average stays empty, which calcul() shows as a blank cell.
    if (n > 0) t.moyennes[size_t(c)] = somme / n;
  }
  return t;
}

// Rows come out by championship, then by club team, with the championship goals in day order ahead
// of the others. The callback, when given, runs before each championship is read.
ListeButs buts(const QVector<balayage::Championnat>& championnats, const OptionsButs& o,
               const std::function<void(const QString&)>& avant) {
  ListeButs r;
  for (const balayage::Championnat& c : championnats) {
    if (avant) avant(c.nom);
    for (int numero : balayage::equipesclub(c)) {
      // Two forms of the name are needed: the normalised one to find the team in a day's matches,
      // the formatted one for display.
      const QString nom = nomcompare(c.equipes[numero - 1].nomequipe);
      const QString equipe = formatnompropre(nom);
      const auto feuilles = c.nbjournees > 0 ? lecturesprivees::buts(numero, 1, c.nbjournees, c.dossier)
                                             : std::optional<QVector<ButRec>>();
      // Excluding the championship skips these goals alone; those of other matches can still be
      // added below.
      if (!o.exclurechampionnats && feuilles) {
        for (int d = 1; d <= feuilles->size(); ++d) {
          const ButRec& b = (*feuilles)[d - 1];
          // Filled at the first own goal kept for the day, so several of them read the day's
          // matches once.
          std::optional<QString> adversaire;
          for (int i = 0; i < ButRec::nblignes; ++i) {
            const QString buteur = nettoyerchaine(b.buteurs[size_t(i)]);
            if (buteur.trimmed().isEmpty()) continue;
            const bool csc = b.natures[size_t(i)] == naturecsc;
            // Skipped before any counter moves, so an own goal left out appears neither in the
            // list nor in the home and away counts.
            if (csc && !o.inclurecsc) continue;
            LigneBut l;
            l.buteur = formatnompropre(buteur);
            l.domicile = b.lieu == QLatin1String("D");
            l.exterieur = b.lieu == QLatin1String("E");
            l.journee = d;
            l.equipe = equipe;
            if (csc) {
              // The scorer of an own goal plays for the opponent, so the opponent's name replaces
              // the club team. classer() recognises these rows by the "csc" in this suffix.
              if (!adversaire) adversaire = adversairedujour(lecturesprivees::journee(d, c.nbmatchs(), c.dossier), nom);
              l.equipe = formatnompropre(*adversaire) + QStringLiteral(" (csc)");
              ++r.csc;
            }
            l.championnat = c.nom;
            l.passeur = b.passeurs[size_t(i)];
            // The flags add 0 or 1; a goal whose place is neither "D" nor "E" counts in neither.
            r.domicile += l.domicile;
            r.exterieur += l.exterieur;
            r.lignes.push_back(l);
          }
        }
      }
      // An empty filter means championship only, so the other matches are not even read.
      if (o.filtre.isEmpty()) continue;
      const auto autres = lecturesprivees::butscoupes(numero, c.dossier);
      if (!autres) continue;
      for (const ButCoupesRec& a : *autres) {
        // "I" accepts all types; another filter must equal the type exactly.
        if (o.filtre != QLatin1String("I") && o.filtre != a.type) continue;
        LigneBut l;
        l.buteur = formatnompropre(nettoyerchaine(a.buteur));
        l.equipe = equipe;
        l.championnat = c.nom;
        // The nature is set for these goals and not for the championship ones, which is how
        // classer() tells them apart.
        l.nature = a.type;
        ++r.horschampionnat;
        r.lignes.push_back(l);
      }
    }
  }
  return r;
}

// The first number covers all rows: 6 at home, 3 away and 1 outside the championship read as 10
// goals.
QString messagebuts(const ListeButs& l, bool autresmatchs, bool csc) {
  QString m = QString::number(l.lignes.size()) + QStringLiteral(" Buts marqués.   ") + QString::number(l.domicile) +
              QStringLiteral(" à domicile, ") + QString::number(l.exterieur) + QStringLiteral(" à l'extérieur.");
  if (autresmatchs) m += QStringLiteral("  + ") + QString::number(l.horschampionnat) + QStringLiteral(" hors championnat");
  if (csc) m += QStringLiteral("      Contre son camp : ") + QString::number(l.csc) + QStringLiteral(" buteur(s)");
  return m + QStringLiteral("  ");
}

ClassementButeurs classer(const QVector<LigneBut>& buts, bool autresmatchs) {
  // In name order first, so that equal totals keep it.
  QVector<int> ordre(buts.size());
  // Indexes are sorted rather than rows, then the rows are copied once in that order.
  for (int i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(),
                   [&](int a, int b) { return nomcompare(buts[a].buteur) < nomcompare(buts[b].buteur); });
  QVector<LigneBut> tries;
  tries.reserve(buts.size());
  for (int i : ordre) tries.push_back(buts[i]);

  ClassementButeurs r;
  // The group indexes refer to `tries`, not to `buts`, so the loop below must read from `tries`.
  for (const Groupe& g : grouper(tries, [](const LigneBut& l) { return nomcompare(l.buteur); })) {
    LigneClassement l;
    l.nom = formatnompropre(g.cle);
    for (int i : g.lignes) {
      const LigneBut& b = tries[i];
      l.domicile += b.domicile;
      l.exterieur += b.exterieur;
      // With other matches off, such a goal adds nothing to the total, though its scorer still
      // gets a row.
      if (autresmatchs && !b.nature.trimmed().isEmpty()) ++l.autres;
    }
    // Counts scorers, not goals, and judges by the group's first row.
    if (tries[g.lignes.front()].equipe.contains(QLatin1String("csc"))) ++r.csc;
    equipeetchampionnat(tries, g, l);
    // 2 at home, 1 away and 1 elsewhere make 4.
    l.total = l.domicile + l.exterieur + l.autres;
    r.domicile += l.domicile;
    r.exterieur += l.exterieur;
    r.autres += l.autres;
    r.total += l.total;
    r.lignes.push_back(l);
  }
  // The stable sort keeps the name order among equal totals.
  std::stable_sort(r.lignes.begin(), r.lignes.end(),
                   [](const LigneClassement& a, const LigneClassement& b) { return a.total > b.total; });
  return r;
}

QString messagebuteurs(const ClassementButeurs& c, bool autresmatchs, bool csc) {
  QString m = QString::number(c.lignes.size()) + QStringLiteral(" Buteurs.  ") + QString::number(c.domicile) +
              QStringLiteral(" à domicile, ") + QString::number(c.exterieur) + QStringLiteral(" à l'extérieur");
  if (autresmatchs) m += QStringLiteral("  + ") + QString::number(c.autres) + QStringLiteral(" hors championnat");
  m += QStringLiteral(" pour un total de ") + QString::number(c.total) + QStringLiteral(" buts.");
  if (csc) m += QStringLiteral("    Contre son camp : ") + QString::number(c.csc) + QStringLiteral(" buteur(s)");
  return m + QStringLiteral("  ");
}

ClassementPasseurs classerp(const QVector<LigneBut>& buts) {
  QVector<LigneBut> passes;
  // A goal without a passer is no assist and is dropped before grouping, so no nameless group can
  // form.
  for (const LigneBut& b : buts)
    if (!nomcompare(b.passeur).isEmpty()) passes.push_back(b);
  // Reverse name order first, as the list is sorted before it is merged.
  std::stable_sort(passes.begin(), passes.end(),
                   [](const LigneBut& a, const LigneBut& b) { return nomcompare(a.passeur) > nomcompare(b.passeur); });
  ClassementPasseurs r;
  for (const Groupe& g : grouper(passes, [](const LigneBut& l) { return nomcompare(l.passeur); })) {
    LigneClassement l;
    l.nom = formatnompropre(g.cle);
    // Each row kept is one assisted goal, so the group's size is the passer's total.
    l.total = int(g.lignes.size());
    equipeetchampionnat(passes, g, l);
    r.passes += l.total;
    r.lignes.push_back(l);
  }
  // Equal totals keep the reverse name order set above, unlike the scorers.
  std::stable_sort(r.lignes.begin(), r.lignes.end(),
                   [](const LigneClassement& a, const LigneClassement& b) { return a.total > b.total; });
  return r;
}

QString messagepasseurs(const ClassementPasseurs& c, int totalbuts) {
  // 15 assists out of 40 goals give 37.50; with no goals the share is 0 instead of a division by
  // zero. QLocale writes it with the default locale's decimal sign.
  const double part = totalbuts > 0 ? c.passes * 100.0 / totalbuts : 0.0;
  return QStringLiteral("  ") + QString::number(c.lignes.size()) + QStringLiteral(" passeurs  pour ") +
         QString::number(c.passes) + QStringLiteral(" buts marqués donc ") + QLocale().toString(part, 'f', 2) +
         QStringLiteral(" % des buts marqués (") + QString::number(totalbuts) +
         QStringLiteral(")  le sont sur passes décisives.");
}

}  // namespace statsclub
