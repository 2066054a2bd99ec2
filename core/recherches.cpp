/*
 * Finds a team's match in a day of the championship and turns it into texts, results and lists of
 * unplayed days. Some functions walk the day file open on number 3 through the shared buffer
 * enrjourn and leave the match they found there for their caller. Others take their records from
 * lecturesprivees and leave that buffer alone. Team names pass through nomcompare on both sides of
 * a comparison. matchsnonjoues shows what an earlier journeesnonjouees left in joursnonjoues, and
 * that in turn depends on derjournee.
 */
#include "core/recherches.h"

#include <algorithm>
#include <limits>

#include "core/dates.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/lecturesprivees.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

namespace {


// Records 1 to nbequipes / 2 of the day open on number 3.
int matchsDuJour() { return G().nbequipes / 2; }

// Each call overwrites enrjourn, so a reference to it held across calls shows the record read
// last.
void lireMatch(int k) {
  char tampon[JournRec::longueur];
  fichier(numero::journee).lire(k, tampon);
  G().enrjourn.lire(tampon);
}

// equipe must already have gone through nomcompare: only the record's two names are converted
// here.
bool joue(const JournRec& m, const QString& equipe) {
  return nomcompare(m.equipedom) == equipe || nomcompare(m.equipeext) == equipe;
}

// The match of that team (a compared name) read into enrjourn; false when none.
bool trouverMatch(const QString& equipe) {
  for (int k = 1; k <= matchsDuJour(); ++k) {
    lireMatch(k);
    if (joue(G().enrjourn, equipe)) return true;
  }
  return false;
}

// The five texts of the team's match m; equipe is a compared name.
ResultatEquipe resultatdumatch(const JournRec& m, const QString& equipe) {
  ResultatEquipe r;
  r.match = m;
  r.resdate = m.datetexte;
  if (!enleverblancs(m.butsdom).isEmpty()) r.resscore = enleverblancs(m.butsdom) + QStringLiteral(" - ") + enleverblancs(m.butsext);
  const int dom = valeurbuts(m.butsdom), ext = valeurbuts(m.butsext);
  if (dom == ext) r.resissue = QStringLiteral("N");
  const bool adomicile = nomcompare(m.equipedom) == equipe;
  r.resadversaire = nomcompare(adomicile ? m.equipeext : m.equipedom);
  r.reslieu = adomicile ? QStringLiteral("D") : QStringLiteral("E");
  // Seen from the team's side, while resscore stays home side first: for the visitors of a 2 - 1,
  // pour is 1 and contre is 2, so the result is "P" at "E" with the score still "2 - 1".
  const int pour = adomicile ? dom : ext, contre = adomicile ? ext : dom;
  if (pour < contre) r.resissue = QStringLiteral("P");
  if (pour > contre) r.resissue = QStringLiteral("G");
  return r;
}

bool sansScore(const JournRec& m) { return textebuts(m.butsdom).isEmpty() && textebuts(m.butsext).isEmpty(); }

}  // namespace

QString equipesuivie() {
  FichierAleatoire& f = fichier(numero::classem);
  // The file may hold fewer records than nbequipes announces; the smaller count keeps the loop
  // within it.
  const int n = std::min<int>(G().nbequipes, f.nombreEnregistrements());
  char tampon[ClassemRec::longueur];
  for (int i = 1; i <= n; ++i) {
    f.lire(i, tampon);
    G().enrclassem.lire(tampon);
    if (G().enrclassem.equipesuivie == 1) return nomcompare(G().enrclassem.nomequipe);
  }
  return QString();
}

void chercheradversaire(QString& equipe) {
  Globales& g = G();
  equipe = nomcompare(equipe);
  // Reset before the search, so both a home match and a team that is not found leave 0.
  g.alexterieur = 0;
  for (int k = 1; k <= matchsDuJour(); ++k) {
    lireMatch(k);
    const JournRec& m = g.enrjourn;
    if (nomcompare(m.equipeext) == equipe) {
      g.adversaire = enleverblancs(m.equipedom);
      g.alexterieur = -1;
      return;
    }
    if (nomcompare(m.equipedom) == equipe) {
      g.adversaire = enleverblancs(m.equipeext);
      return;
    }
  }
}

QString textematch(int court) {
  Globales& g = G();
  chercheradversaire(g.nomequipe);
  const JournRec& m = g.enrjourn;
  // The search may have ended without a match, leaving another pair's record in enrjourn, so the
  // teams are tested again before the text is built.
  if (!joue(m, g.nomequipe)) return QString();
  QString t = formatnompropre(m.equipedom) + QStringLiteral("  ") + enleverblancs(m.butsdom) + QStringLiteral(" - ") +
              enleverblancs(m.butsext) + QStringLiteral("  ") + formatnompropre(m.equipeext);
  if (court <= 0 && sansScore(m)) t += QStringLiteral("  (Non joué)");
  return t;
}

QString textedatematch(int mode, int parentheses) {
  if (!trouverMatch(nomcompare(G().nomequipe))) return QString();
  return textedatematch(G().enrjourn, mode, parentheses);
}

QString textedatematch(const JournRec& m, int mode, int parentheses) {
  const QString date = enleverblancs(m.datematch);
  QString jourlong = m.datetexte;
  // A match has a date of its own only when the field is not blank and differs from the short date
  // that datecourte gives for the day's text; a match played on the day's date therefore shows no
  // date.
  const bool datepropre = !nettoyerchaine(m.datematch).isEmpty() && nettoyerchaine(m.datematch) != datecourte(0, jourlong);
  if (mode == -1 && datepropre) return date;
  // Mode -1 without a date of its own also comes through here and can still return the time, with
  // no prefix.
  const QString heure = m.heure > 0 ? formaterheure(m.heure) : QString();
  QString t;
  if (datepropre) t = QStringLiteral(" le ") + date;
  if (!heure.isEmpty()) t += QStringLiteral(" à ") + heure;
  // Leaving before the prefixes and parentheses keeps a match without date or time from giving a
  // bare "Match" or "()".
  if (t.isEmpty()) return t;
  switch (mode) {
    case 1: t = QStringLiteral("Match") + t; break;
    case 2: t = QStringLiteral("Joué") + t; break;
    case 3: t = QStringLiteral("Match joué") + t; break;
    default: break;
  }
  if (parentheses > 0) t = QLatin1Char('(') + t + QLatin1Char(')');
  return t;
}

void resultatequipe(int jour) {
  Globales& g = G();
  const QString equipe = nomcompare(g.nomequipe);
  g.journee = int16_t(jour);
  consulterjournee();
  // Starts empty, so that a day without a match clears the five globals instead of keeping the
  // previous answer.
  ResultatEquipe r;
  if (trouverMatch(equipe)) r = resultatdumatch(g.enrjourn, equipe);
  g.resdate = r.resdate;
  g.resscore = r.resscore;
  g.resissue = r.resissue;
  g.reslieu = r.reslieu;
  g.resadversaire = r.resadversaire;
}

ResultatEquipe resultatequipe(const QString& equipe, int jour) {
  const QString nom = nomcompare(equipe);
  for (const JournRec& m : lecturesprivees::journee(jour, matchsDuJour()))
    if (joue(m, nom)) return resultatdumatch(m, nom);
  return {};
}

void journeesnonjouees() {
  Globales& g = G();
  const QString equipe = nomcompare(g.nomequipe);
  g.nbjoursnonjoues = 0;
  // One slot more than there are days, so that a day number is its own index; slot 0 stays unused.
  // The max keeps a negative nbjournees from giving an invalid size.
  g.joursnonjoues = QVector<int16_t>(std::max<int>(g.nbjournees, 0) + 1, 0);
  // Every record of each day, from the season in memory: number 3, its buffer
  // and `journee` stay where the caller has them.
  for (int d = 1; d <= g.nbjournees; ++d) {
    bool trouve = false;
    for (const JournRec& m : lecturesprivees::journee(d, std::numeric_limits<int>::max())) {
      if (!joue(m, equipe)) continue;
      trouve = true;
      // The test for 0 counts a day once even if the team appears in several of its records
      // without a score.
      if (sansScore(m) && d <= g.derjournee && g.joursnonjoues[d] == 0) {
        g.joursnonjoues[d] = int16_t(d);
        ++g.nbjoursnonjoues;
      }
    }
    if (!trouve && d <= g.derjournee) {
      // The offset keeps both the day and the reason in one number: day 7 is stored as 7 when
      // unplayed and as 1007 when the team is in no record.
      g.joursnonjoues[d] = int16_t(d + 1000);
      ++g.nbjoursnonjoues;
    }
  }
}

void matchsnonjoues() {
  const Globales& g = G();
  QString t = QStringLiteral("Matchs non joués par ") + formatnompropre(g.nomequipe) + QStringLiteral(" : ") + CRLF + CRLF;
  bool aucun = true;
  // The list may date from a different nbjournees, hence the second bound.
  for (int d = 1; d <= g.nbjournees && d < g.joursnonjoues.size(); ++d) {
    int v = g.joursnonjoues[d];
    if (v <= 0) continue;
    QString suffixe;
    // 1007 becomes day 7 again, shown as "07" with the suffix.
    if (v > 1000) {
      v -= 1000;
      suffixe = QStringLiteral(" (Equipe non trouvée)");
    }
    t += QStringLiteral("Journée n° %1").arg(v, 2, 10, QLatin1Char('0')) + suffixe + CRLF;
    aucun = false;
  }
  if (aucun) t += QStringLiteral("Néant");
  ui::msgbox(t, ui::style::Information | ui::style::OK, QStringLiteral("Matchs non joués"));
}

void dernierejournee() {
  Globales& g = G();
  // Goes from the last day backwards, so the first match found with both scores settles the
  // answer.
  for (int d = g.nbjournees; d > 0; --d)
    for (const JournRec& m : lecturesprivees::journee(d, matchsDuJour()))
      if (!textebuts(m.butsdom).isEmpty() && !textebuts(m.butsext).isEmpty()) {
        g.derjournee = int16_t(d);
        return;
      }
}

QString titrejournee() {
  // The day's text is taken from its first match; reading it replaces whatever match enrjourn
  // held.
  lireMatch(1);
  return texteordinal(G().journee, 0, QStringLiteral(" journée du ")) + formatnompropre(G().enrjourn.datetexte);
}

void joueursabsents(QString& equipe, int genre) {
  equipe = formatnompropre(equipe);
  const QString ligne = genre == 0 ? QStringLiteral("Le fichier des joueurs ") + articlede(equipe) + QStringLiteral(" n'a pas été saisi.")
                                   : QStringLiteral("Aucun joueur n'a été inscrit dans le fichier ") + articlede(equipe);
  ui::msgbox(ligne + CRLF + CRLF +
                 QStringLiteral("(Dans l'écran principal, voir le menu \"Effectif-Equipes\" puis \"Effectif de l'équipe\")"),
             ui::style::Critique | ui::style::OK, QStringLiteral("Joueurs non trouvé"));
}
