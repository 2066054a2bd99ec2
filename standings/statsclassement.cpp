/*
 * Turns the counters of the standings into French texts and chart series. For the whole table, the
 * records are added one by one to a TotauxStats, which textestatistiques then lays out. For one
 * team, pourcentagecolonne and seriecolonne both start from the same column number and must go on
 * accepting the same columns, so that a text and its chart go together. Shares pass from part to
 * pourcent as optionals, which keeps a division by zero out of the texts.
 */
#include "standings/statsclassement.h"

#include <cmath>

#include "core/textes.h"

namespace {


// "0007"; a negative count keeps its sign in front.
QString compte(int n) {
  // The width is a minimum, so 12345 comes out whole. The sign is taken off before padding, which
  // gives "-0007" for -7, with four digits after the sign.
  const QString c = QStringLiteral("%1").arg(std::abs(n), 4, 10, QLatin1Char('0'));
  return n < 0 ? QStringLiteral("-") + c : c;
}

// At least `chiffres` digits before the separator of the locale, two after.
QString pourcent(std::optional<double> v, int chiffres, const QLocale& l) {
  // An undefined share is printed as zero, in the same width as the others.
  const double x = v.value_or(0.0);
  // QString::number writes a point whatever the locale, so the search below finds it. With three
  // digits and a decimal comma, 5.256 becomes "5.26", then "005,26"; 100 asked with two digits
  // stays "100,00".
  QString t = QString::number(std::abs(x), 'f', 2);
  const qsizetype point = t.indexOf(QLatin1Char('.'));
  t = t.left(point).rightJustified(chiffres, QLatin1Char('0')) + l.decimalPoint() + t.mid(point + 1);
  return x < 0 ? QStringLiteral("-") + t : t;
}

// The caller decides through `defini` whether the share exists, and must pass false when `tout` is
// 0. 3 out of 12 gives 25.
std::optional<double> part(double partie, double tout, bool defini) {
  if (!defini) return std::nullopt;
  return partie * 100.0 / tout;
}

// `p` is half of the real share, because the line shows it and then its double: 37.5 prints as
// "037,50% x 2 = 075,00%".
QString ligne(const char* libelle, int n, std::optional<double> p, const QLocale& l) {
  return QString::fromUtf8(libelle) + compte(n) + QStringLiteral(" x 2   >>  ") + pourcent(p, 3, l) +
         QStringLiteral("% x 2 = ") + pourcent(p ? std::optional<double>(2 * *p) : std::nullopt, 3, l) +
         QStringLiteral("%");
}

}  // namespace

// Adds to what is already there, so each table needs a fresh object and one call per team. Defeats
// are not summed: the texts count them through the wins, one for the other.
void TotauxStats::ajouter(const ClassemRec& e) {
  victoires += e.gagnes;
  nuls += e.nuls;
  butspour += e.butspour;
  victoiresext += e.gagnesext;
  victoiresdom += e.gagnesdom;
  butsext += e.butspourext;
  butsdom += e.butspourdom;
}

// With 30 wins and 20 draws summed over the teams, d is 10 and the total 40 matches. Wins give 15
// / 40 = 37.5 %, doubled to 75, and draws 5 / 40 = 12.5 %, doubled to 25, so the two doubled
// shares make 100.
QString textestatistiques(const TotauxStats& t, const QLocale& l) {
  // A draw counts for both teams: halved, a half to the even number.
  const int d = int(std::nearbyint(t.nuls / 2.0));
  const int total = t.victoires + d;
  // Held as a double so that halving an odd count keeps its half.
  const double w = t.victoires;
  QStringList lignes;
  lignes << ligne("VICTOIRES et DEFAITES...", t.victoires, part(w / 2, total, total >= 1), l)
         << ligne("NULS....................", d, part(d / 2.0, total, total >= 1), l)
         << QStringLiteral("TOTAL RENCONTRES........") + compte(total) << QString()
         << ligne("VE et DD................", t.victoiresext, part(t.victoiresext / 2.0, w, w > 0), l)
         << ligne("VD et DE................", t.victoiresdom, part(t.victoiresdom / 2.0, w, w > 0), l) << QString()
         << QStringLiteral("BMD et BEE..............") + compte(t.butsdom) + QStringLiteral("       >>  ") +
                pourcent(part(t.butsdom, t.butspour, t.butspour >= 1), 3, l) + QStringLiteral("%")
         << QStringLiteral("BME et BED..............") + compte(t.butsext) + QStringLiteral("       >>  ") +
                pourcent(part(t.butsext, t.butspour, t.butspour >= 1), 3, l) + QStringLiteral("%")
         << QStringLiteral("TOTAL BUTS MARQUES......") + compte(t.butspour);
  return lignes.join(CRLF);
}

// A const at namespace scope is local to its file by default; the extern declaration in the
// included header is what lets other files link to it.
const QString titresansstatistique = QStringLiteral("Pas de statistiques pour cette colonne");

QString textesansstatistique() {
  return CRLF.repeated(4) + titresansstatistique + CRLF + CRLF +
         QStringLiteral("Veuillez cliquer dans une autre colonne SVP.");
}

// The switch fills the name and the body, and the caption with the team is put in front once at
// the end. `libellestats` is read at 2 to 5 for the goals and 6 to 11 for the results; a shorter
// list gives empty names, not a failure.
std::optional<Pourcentage> pourcentagecolonne(const ClassemRec& e, int colonne, int16_t pointsvictoire,
                                              const QStringList& libellestats, const QLocale& l) {
  // A zero total prints as "00,00" with a decimal comma, so a team that has not played still gets
  // a text.
  auto p = [&l](int partie, int tout) { return pourcent(part(partie, tout, tout > 0), 2, l); };
  auto stat = [&](int i) { return libellestats.value(i); };
  const QString deux = CRLF + CRLF;
  Pourcentage r;
  // A split of the results: its share of the matches played, then of its kind.
  auto repartition = [&](int i, int partie, int genre, const char* fin) {
    // With 20 matches played, 8 won and 2 of them away, column 11 gives 10 % of the matches, then
    // 25 % of the wins.
    r.nom = stat(i);
    r.texte = p(partie, e.joues) + QStringLiteral(" %") + QStringLiteral(" des matchs joués se sont soldés par des ") +
              r.nom + deux + QStringLiteral("et ") + p(partie, genre) + QStringLiteral(" %") + QString::fromUtf8(fin) +
              CRLF;
  };
  auto buts = [&](int i, int partie, int tout, const char* fin) {
    r.nom = QStringLiteral("Buts ") + stat(i);
    r.texte = p(partie, tout) + QStringLiteral(" %") + QString::fromUtf8(fin);
  };
  switch (colonne) {
    case 2: {
      // The ideal is a win in every match played: 20 matches at 3 points make 60.
      const int m = pointsvictoire * e.joues;
      r.nom = QStringLiteral("Pourcentage de réalisation idéale");
      r.texte = QString::number(e.points) + QStringLiteral(" points marqués sur un maximum de ") + QString::number(m) +
                QStringLiteral(" possibles") + deux + QString::number(e.joues) + QStringLiteral(" matchs joués x ") +
                QString::number(pointsvictoire) + QStringLiteral(" points par match gagné  = ") + QString::number(m);
      break;
    }
    case 4:
    case 5:
    case 6:
      r.nom = QStringLiteral("Résultats");
      r.texte = QStringLiteral("Matchs gagnés : ") + p(e.gagnes, e.joues) + QStringLiteral("%") + deux +
                QStringLiteral("Matchs nuls : ") + p(e.nuls, e.joues) + QStringLiteral("%") + deux +
                QStringLiteral("Matchs perdus : ") + p(e.perdus, e.joues) + QStringLiteral("%");
      break;
    case 7:
    case 8:
      r.nom = QStringLiteral("Buts marqués et encaissés");
      r.texte = QStringLiteral("Buts marqués : ") + QString::number(e.butspour) + deux +
                QStringLiteral("Buts encaissés : ") + QString::number(e.butscontre);
      break;
    case 11: repartition(6, e.gagnesext, e.gagnes, " des matchs gagnés l'ont été à l'extérieur."); break;
    case 12: repartition(7, e.gagnesdom, e.gagnes, " des matchs gagnés l'ont été à domicile."); break;
    case 13: repartition(8, e.nulsext, e.nuls, " des matchs nuls l'ont été à l'extérieur."); break;
    case 14: repartition(9, e.nulsdom, e.nuls, " des matchs nuls l'ont été à domicile."); break;
    case 15: repartition(10, e.perdusext, e.perdus, " des matchs perdus l'ont été à l'extérieur."); break;
    case 16: repartition(11, e.perdusdom, e.perdus, " des matchs perdus l'ont été à domicile."); break;
    case 17: buts(2, e.butspourext, e.butspour, " des buts marqués l'ont été à l'extérieur."); break;
    case 18: buts(3, e.butspourdom, e.butspour, " des buts marqués l'ont été à domicile."); break;
    case 19: buts(4, e.butscontreext, e.butscontre, " des buts encaissés l'ont été à l'extérieur."); break;
    case 20: buts(5, e.butscontredom, e.butscontre, " des buts encaissés l'ont été à domicile."); break;
    // Leaves before the caption is added, so the caller gets no half-built text.
    default: return std::nullopt;
  }
  r.texte = formatnompropre(QStringLiteral("Pour ") + enleverblancs(e.nomequipe) + QStringLiteral(":"), 0) +
            CRLF.repeated(3) + r.texte;
  return r;
}

std::optional<SerieColonne> seriecolonne(const ClassemRec& e, int colonne, int16_t pointsvictoire) {
  SerieColonne s;
  if (colonne == 2) {
    // Points missed come first, then points won: 20 matches at 3 points with 41 won give 19 and
    // 41.
    s.valeurs = {pointsvictoire * e.joues - e.points, e.points};
  } else if (colonne >= 4 && colonne <= 6) {
    s.valeurs = {e.gagnes, e.nuls, e.perdus};
    s.libelles = {QStringLiteral("Gagnés"), QStringLiteral("Nuls"), QStringLiteral("Perdus")};
    // Columns 4, 5 and 6 pull out points 1, 2 and 3, so the values must stay in column order.
    s.marque = colonne - 3;
  } else if (colonne == 7 || colonne == 8) {
    // Neither label nor mark is set, so no point is pulled out for either column.
    s.valeurs = {e.butspour, e.butscontre};
  } else if (colonne >= 11 && colonne <= 16) {
    s.valeurs = {e.gagnesext, e.gagnesdom, e.nulsext, e.nulsdom, e.perdusext, e.perdusdom};
    s.libelles = {QStringLiteral("VE"), QStringLiteral("VD"), QStringLiteral("NE"),
                  QStringLiteral("ND"), QStringLiteral("DE"), QStringLiteral("DD")};
    // Column 11 gives point 1 and column 16 point 6; values and labels share that order.
    s.marque = colonne - 10;
  } else if (colonne >= 17 && colonne <= 20) {
    s.valeurs = {e.butspourext, e.butspourdom, e.butscontreext, e.butscontredom};
    s.libelles = {QStringLiteral("BME"), QStringLiteral("BMD"), QStringLiteral("BEE"), QStringLiteral("BED")};
    // Column 17 gives point 1 and column 20 point 4.
    s.marque = colonne - 16;
  } else {
    return std::nullopt;
  }
  return s;
}
