/*
 * Builds the tables of match figures: attendance, receipts, ratings, coaches, referee counts and
 * stadiums. rechdiv follows one team over several days, rechjournee takes the teams of one day,
 * and notesjoueurs gathers individual ratings. They fill a Resultat whose cells follow the columns
 * given by preparercolonnes, and whose somme and nombre are what lignetotaux needs for the closing
 * average. The subject number t selects the branch throughout and also indexes text tables, so its
 * numbering and those tables must change together.
 */
#include "championshipstats/figuresequipes.h"

#include <cmath>

#include "championshipstats/communs.h"
#include "core/textes.h"
#include "socle/nombres.h"

namespace figuresequipes {

namespace {

// A Single as its decimal text of seven digits says it: a stored 6.3 is 6.3.
double simple(float v) { return QString::number(double(v), 'g', 7).toDouble(); }
// Twelve digits: a sum of Singles keeps none of their binary tails.
QString nombrefig(double v) { return textenombre(v, 12); }
// A mean as the "000.00" pattern rounds it.
QString moyennefig(double v) { return nombrefig(std::round(v * 100) / 100); }
QString lieu(bool exterieur) { return exterieur ? QStringLiteral("E") : QStringLiteral("D"); }

// The ratings given that day, starters and players coming on.
int notes(const EquipRec& f) {
  // A rating of 0 means none was given, so it must not enlarge the divisor of the average per
  // player. Each comparison adds 1 or 0.
  int n = 0;
  for (float v : f.notestitulaires) n += v > 0;
  for (float v : f.notesentrants) n += v > 0;
  return n;
}

// Subjects without a figure of their own, such as coaches and stadiums, give 0; their branches
// work from text and ignore it.
double valeur(int t, const EquipRec& f) {
  switch (t) {
    case spectateurs: return simple(f.valeursmatch[2]);
    case recettes: return simple(f.valeursmatch[3]);
    case notationglobale: return simple(f.valeursmatch[4]);
    case notationmatchs: return simple(f.valeursmatch[1]);
    case coupsfrancs: return f.compteursmatch[1];
    case horsjeu: return f.compteursmatch[2];
    // Stoppage time is a difference of two counters: 7 and 3 give 4. When it is not above zero,
    // the callers add no row.
    case arretsjeu: return f.compteursmatch[3] - f.compteursmatch[0];
    default: return 0;
  }
}

QString titrearbitrage(int t) {
  return t == coupsfrancs ? QStringLiteral("Coups francs ")
         : t == horsjeu   ? QStringLiteral("Hors jeu ")
                          : QStringLiteral("Arrêts de jeu ");
}

// The first name of the list that is the surname or begins with it and a blank.
int trouver(const QString& nom, const QString* noms, int n) {
  // The blank after the surname stops a longer name from matching: "MARTIN" finds "MARTIN P" but
  // not "MARTINEZ". nom must arrive in upper case, since only the list's side is converted here.
  for (int i = 0; i < n; ++i) {
    const QString s = enleverblancs(noms[i]).toUpper();
    if (s == nom || s.startsWith(nom + QLatin1Char(' '))) return i;
  }
  return -1;
}

}  // namespace

QString libelle(int t) {
  static const char* const textes[] = {"Spectateurs",         "Recettes",    "Notation Globale", "Notation individuelle",
                                       "Notation des Matchs", "Entraîneurs", "Coups francs",     "Hors jeu",
                                       "Arrêts de jeu",       "Stades"};
  // The position in the table is the subject number; a number outside it gives an empty label
  // instead of a read past the end.
  return t >= 0 && t < nbsujets ? QString::fromUtf8(textes[t]) : QString();
}

// tous chooses the first column: team names for the rows of rechjournee, day numbers for those of
// rechdiv. The column order must match the order of the cells those two functions write.
// Individual ratings and coaches have a single layout, whatever tous says.
QVector<Colonne> preparercolonnes(int t, bool tous) {
  const Colonne journ{QStringLiteral("Journ"), 600, 0};
  const auto equipes = [](int largeur) { return Colonne{QStringLiteral("Equipes"), largeur}; };
  switch (t) {
    case spectateurs:
    case recettes: {
      const Colonne c2 = tous ? Colonne{QStringLiteral("Sommes"), 1300, 2} : Colonne{QStringLiteral("Nombre"), 1300, 0};
      // The running total takes its decimals from the column it adds up, so both show alike.
      return {tous ? equipes(3000) : journ, c2, Colonne{QStringLiteral("Cumul"), 1300, c2.decimales}};
    }
    case notationglobale:
      return {tous ? equipes(2000) : journ,
              Colonne{tous ? QStringLiteral("Notes") : QStringLiteral("Notes globales"), 1000, 2},
              Colonne{QStringLiteral("Moyenne par joueur"), 1000, 2}};
    case notationindividuelle:
      return {Colonne{QStringLiteral("Noms"), 2000}, Colonne{QStringLiteral("Total des points"), 1000, 2},
              Colonne{QStringLiteral("Nombre de notations"), 1000, 0}, Colonne{QStringLiteral("Moyenne"), 1000, 2}};
    case notationmatchs:
      return {tous ? equipes(3000) : journ, Colonne{QStringLiteral("Notes"), 1100, 2}};
    case entraineurs:
      return {Colonne{QStringLiteral("Entraîneurs"), 2000}, Colonne{QStringLiteral("Clubs"), 2500}};
    case coupsfrancs:
    case horsjeu:
    case arretsjeu:
      return {tous ? equipes(t == arretsjeu ? 3000 : 2000) : journ, Colonne{titrearbitrage(t), 700, 0},
              Colonne{QStringLiteral("Arbitres"), 1500, -1, false, true}, Colonne{QStringLiteral("Lieu"), 500, -1, true}};
    case stades:
      if (tous) return {equipes(3000), Colonne{QStringLiteral("Stades"), 2500}};
      return {Colonne{QStringLiteral("journ"), 600, 0}, Colonne{QStringLiteral("Stades"), 2500},
              Colonne{QStringLiteral("Contre..."), 2000}, Colonne{QStringLiteral("Lieu"), 400, -1, true}};
    default: return {};
  }
}

// Follows one team's days in the order given. nombre counts rows rather than days, so the average
// in lignetotaux leaves out days without a value. Individual ratings and coaches produce nothing
// here.
Resultat rechdiv(int t, const QString& equipe, const QVector<Journee>& jours, bool domicileseul) {
  Resultat r;
  const auto ligne = [&r](const QStringList& cellules) {
    ++r.nombre;
    r.lignes << cellules;
  };
  for (const Journee& j : jours) {
    const EquipRec& f = j.feuille;
    const QString d = QString::number(j.numero);
    const double v = valeur(t, f);
    switch (t) {
      case spectateurs:
      case recettes:
        // Home-only filtering applies to attendance and receipts; for the other subjects
        // domicileseul has no effect.
        if (domicileseul && j.exterieur) break;
        // The sum must grow before the row is written, as the third cell shows the total with that
        // day included: 1000 then 1500 gives 1000 and 2500.
        r.somme += v;
        if (v > 0) {
          ligne({d, nombrefig(v), nombrefig(r.somme)});
          r.titre = (t == spectateurs ? QStringLiteral("Spectateurs pour ") : QStringLiteral("Recettes pour ")) +
                    formatnompropre(equipe, 0);
        }
        break;
      case notationglobale: {
        r.titre = QStringLiteral("Notation globale des joueurs par match");
        const int n = notes(f);
        r.somme += v;
        // The average divides the global rating by the number of ratings given: 65 over 11 shows
        // 5.91. Without any individual rating the cell stays empty, which also avoids dividing by
        // zero.
        if (v > 0) ligne({d, nombrefig(v), n > 0 ? moyennefig(v / n) : QString()});
        break;
      }
      case notationmatchs:
        r.titre = QStringLiteral("Notation des matchs");
        if (v > 0) {
          r.somme += v;
          ligne({d, nombrefig(v)});
        }
        break;
      case coupsfrancs:
      case horsjeu:
      case arretsjeu:
        r.titre = titrearbitrage(t);
        if (v > 0) {
          r.somme += v;
          ligne({d, nombrefig(v), f.infosmatch[0], lieu(j.exterieur)});
        }
        break;
      case stades: {
        r.titre = QStringLiteral("Stades ");
        const QString stade = enleverblancs(f.infosmatch[5]);
        // Stadium rows add nothing to somme, and a sheet with a blank stadium gives no row.
        if (!stade.isEmpty()) ligne({d, stade, formatnompropre(j.adversaire, 0), lieu(j.exterieur)});
        break;
      }
      default: break;
    }
  }
  return r;
}

// For each player the ratings are added over the sheets, as a starter and as a player coming on.
// somme of the result stays untouched, and lignetotaux has no text for this subject.
Resultat notesjoueurs(const QString& equipe, const QVector<JoueursRec>& joueurs,
                      const QVector<EquipRec>& feuilles) {
  Resultat r;
  r.titre = QStringLiteral("Notation des joueurs ") + articlede(formatnompropre(equipe, 0));
  for (const JoueursRec& j : joueurs) {
    const QString nom = enleverblancs(j.nom).toUpper();
    if (nom.isEmpty()) continue;
    double somme = 0;
    int nombre = 0;
    for (const EquipRec& f : feuilles) {
      const int i = trouver(nom, f.titulaires.data(), int(f.titulaires.size()));
      // The index found among the names is used in the parallel ratings. The position is tested
      // first, because -1 would read outside the array.
      if (i >= 0 && f.notestitulaires[size_t(i)] > 0) {
        // Each rating is cleaned before it is added, so that repeated additions do not pile up
        // binary errors.
        somme += simple(f.notestitulaires[size_t(i)]);
        ++nombre;
      }
      const int k = trouver(nom, f.entrants.data(), int(f.entrants.size()));
      if (k >= 0 && f.notesentrants[size_t(k)] > 0) {
        somme += simple(f.notesentrants[size_t(k)]);
        ++nombre;
      }
    }
    // Players never rated are left out, which also protects the division below. Ratings of 6.5 and
    // 7 give the cells 13.5, 2 and 6.75.
    if (nombre < 1) continue;
    ++r.nombre;
    r.lignes << QStringList{formatnompropre(nom, 0), nombrefig(somme), QString::number(nombre), moyennefig(somme / nombre)};
  }
  return r;
}

Resultat rechjournee(int t, const QVector<Equipe>& equipes) {
  Resultat r;
  const auto ligne = [&r](const QStringList& cellules) {
    ++r.nombre;
    r.lignes << cellules;
  };
  // Spectators, receipts, match rating, stoppage time and stadium are match
  // data that both clubs' sheets hold: only the home club's counts.
  const bool domicileseul = t == spectateurs || t == recettes || t == notationmatchs || t == arretsjeu || t == stades;
  for (const Equipe& e : equipes) {
    if (domicileseul && e.exterieur) continue;
    const EquipRec& f = e.feuille;
    // Home matches head the label with the club and its opponent; subjects proper to one club use
    // e.nom alone instead.
    const QString etiquette = formatnompropre(e.nom + QStringLiteral(" - ") + e.adversaire, 0);
    const double v = valeur(t, f);
    switch (t) {
      case spectateurs:
      case recettes:
        r.titre = t == spectateurs ? QStringLiteral("Spectateurs ") : QStringLiteral("Recettes ");
        if (v > 0) {
          r.somme += v;
          // The third cell accumulates over the matches in list order, so reordering equipes
          // changes these cells but not the final sum.
          ligne({etiquette, nombrefig(v), nombrefig(r.somme)});
        }
        break;
      case notationglobale: {
        r.titre = QStringLiteral("Notation globale des Joueurs ");
        const int n = notes(f);
        if (v > 0) {
          ligne({formatnompropre(e.nom, 0), nombrefig(v), n > 0 ? moyennefig(v / n) : QString()});
          r.somme += v;
        }
        break;
      }
      case notationmatchs:
        r.titre = QStringLiteral("Notation des matchs ");
        if (v > 0) {
          r.somme += v;
          ligne({etiquette, nombrefig(v)});
        }
        break;
      case entraineurs: {
        r.titre = QStringLiteral("Entraîneurs ");
        const QString entraineur = enleverblancs(f.infosmatch[1]);
        // Only text is needed here: a named coach gives a row, without any effect on somme.
        if (!entraineur.isEmpty()) ligne({formatnompropre(entraineur, 0), formatnompropre(e.nom, 0)});
        break;
      }
      case coupsfrancs:
      case horsjeu:
        r.titre = titrearbitrage(t);
        if (v > 0) {
          r.somme += v;
          ligne({formatnompropre(e.nom, 0), nombrefig(v), f.infosmatch[0], lieu(e.exterieur)});
        }
        break;
      case arretsjeu:
        r.titre = titrearbitrage(t);
        if (v > 0) {
          r.somme += v;
          ligne({etiquette, nombrefig(v), f.infosmatch[0]});
        }
        break;
      case stades: {
        r.titre = QStringLiteral("Stades ");
        const QString stade = enleverblancs(f.infosmatch[5]);
        if (!stade.isEmpty()) ligne({etiquette, stade});
        break;
      }
      default: break;
    }
  }
  return r;
}

QString lignetotaux(int t, double somme, int nombre) {
  // No row means no average; returning here keeps the division below from having a zero divisor.
  if (nombre < 1) return QString();
  const double moyenne = somme / nombre;
  switch (t) {
    case spectateurs:
    case recettes:
    case notationglobale:
    case notationmatchs: {
      // Receipts and match ratings show two decimals, attendance and global ratings none.
      const int decimales = t == recettes || t == notationmatchs ? 2 : 0;
      // Indexed by t itself, with an empty unit for match ratings. A subject added to these cases
      // needs its own entry at its number.
      const char* const unites[] = {" Spectateurs", " F", " Points", "", ""};
      return QStringLiteral("Soit une moyenne de ") + statscommuns::formatmilliers(moyenne, decimales) +
             QString::fromUtf8(unites[t]) + QStringLiteral(" par match");
    }
    case coupsfrancs:
    case horsjeu:
    case arretsjeu: {
      const QString unite = t == coupsfrancs ? QStringLiteral(" Coups francs ")
                            : t == horsjeu   ? QStringLiteral(" Hors jeu ")
                                             : QStringLiteral(" Mn ");
      QLocale l;
      // The total is written without thousands separators, while the average goes through
      // formatmilliers. A sum of 45 over 2 rows gives "Total : 45" and an average of 22.5
      // formatted with two decimals.
      l.setNumberOptions(QLocale::OmitGroupSeparator);
      return QStringLiteral("Total : ") + l.toString(somme, 'g', 15) + unite + QStringLiteral("soit une moyenne de ") +
             statscommuns::formatmilliers(moyenne, 2) + QStringLiteral(" par match");
    }
    default: return QString();
  }
}

}  // namespace figuresequipes
