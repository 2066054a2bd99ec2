// Team and match-day lookups: opponent and venue, match texts, results of a
// day, days not played, last played day, day titles and their messages.
#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/journees.h"
#include "core/recherches.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "support/dossiertemp.h"
#include "support/impression.h"
#include "support/repondeur.h"

using fixtures::Championnat;

namespace {

// Tests write a small season into the folder d and call a lookup. They then check its return value
// and also the globals it leaves behind, since many of these functions answer through G() rather
// than through a result.
class Recherches : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    // An override replaces the base version, so the base set-up has to be called by name or its
    // own preparation would be skipped.
    TestChampionnat::SetUp();
    remplirtables();
  }
  // The current team on day d, its file open.
  void sur(const char* equipe, int d) {
    // consulterjournee takes no argument, so the team and the day must be in the globals before
    // the call. The name may be in small letters: "lille" is found as "LILLE" afterwards.
    G().nomequipe = equipe;
    G().journee = int16_t(d);
    consulterjournee();
  }
};

// Seven teams: three matches a day, one team exempt.
Championnat sept() {
  Championnat c({"NICE", "LENS", "METZ", "BREST", "LILLE", "NANTES", "REIMS"});
  // REIMS rests on day 1, LILLE on day 2 and NANTES on day 3. Day 1 holds one forfeit, one draw
  // and one match without a score, in that order; DateEtHeureDuMatch counts on METZ - BREST being
  // match 2.
  c.journee(1, {{"NICE", "LENS", "F", "3"}, {"METZ", "BREST", "1", "1"}, {"LILLE", "NANTES", "", ""}});
  c.journee(2, {{"LENS", "REIMS", "2", "0"}, {"BREST", "NICE", "0", "1"}, {"NANTES", "METZ", "", ""}});
  // Day 3 has no score at all, which makes day 2 the last one played.
  c.journee(3, {{"REIMS", "NICE", "", ""}, {"LENS", "METZ", "", ""}, {"LILLE", "BREST", "", ""}});
  c.date(1, "Samedi 7 Septembre 2002").date(2, "Samedi 14 Septembre 2002").date(3, "Samedi 21 Septembre 2002");
  return c;
}

}  // namespace

TEST_F(Recherches, AdversaireEtLieu) {
  sept().ouvrir(d.racine());
  sur("METZ", 1);
  QString equipe = "  brest ";
  // The argument goes in and out: it comes back trimmed and in capitals.
  chercheradversaire(equipe);
  EXPECT_EQ(equipe, "BREST");
  EXPECT_EQ(G().adversaire, "METZ");
  // -1 stands for true: BREST is the visitor in METZ - BREST. The same match seen from METZ gives
  // 0.
  EXPECT_EQ(G().alexterieur, -1);

  equipe = "metz";
  chercheradversaire(equipe);
  EXPECT_EQ(G().adversaire, "BREST");
  EXPECT_EQ(G().alexterieur, 0);

  // REIMS rests on day 1: the opponent stays, the venue is home.
  G().alexterieur = -1;
  equipe = "REIMS";
  chercheradversaire(equipe);
  EXPECT_EQ(G().adversaire, "BREST");
  EXPECT_EQ(G().alexterieur, 0);
}

TEST_F(Recherches, ResultatDUnJour) {
  sept().ouvrir(d.racine());
  struct Cas {
    const char* equipe;
    int jour;
    QString score, issue, adversaire, lieu;
  };
  // The score stays in home - visitor order while the issue is the team's own: NICE wins its day 2
  // match away with "0 - 1". An unplayed match gives "N" just as a draw does, so only the empty
  // score tells them apart. An empty lieu marks the exempt team, for which neither match nor date
  // is expected.
  const std::vector<Cas> cas = {
      {"NICE", 1, "F - 3", "P", "LENS", "D"},  // a forfeit reads 0 - 3
      {"LENS", 1, "F - 3", "G", "NICE", "E"},
      {"BREST", 1, "1 - 1", "N", "METZ", "E"},
      {"LILLE", 1, "", "N", "NANTES", "D"},     // not played
      {"NICE", 2, "0 - 1", "G", "BREST", "E"},
      {"REIMS", 1, "", "", "", ""},            // exempt
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.equipe);
    // The private form: the same texts and the match, with journee and number 3 left where they were.
    G().nomequipe = "AILLEURS";
    // 3 - jour is the other of days 1 and 2, so number 3 is open on a day that is not the one
    // asked for, and any move would show.
    G().journee = 3 - c.jour;
    ouvrirjournee();
    const QString ouvert = fichier(numero::journee).chemin();
    const ResultatEquipe r = resultatequipe(QString(c.equipe).toLower() + "  ", c.jour);
    EXPECT_EQ(G().journee, 3 - c.jour);
    EXPECT_EQ(fichier(numero::journee).chemin(), ouvert);
    EXPECT_EQ(QStringList({r.resscore, r.resissue, r.resadversaire, r.reslieu}),
              QStringList({c.score, c.issue, c.adversaire, c.lieu}));
    EXPECT_EQ(r.match.has_value(), !c.lieu.isEmpty());
    G().nomequipe = c.equipe;
    // The form with the day alone takes its team from G().nomequipe, and unlike the private form
    // it moves journee and number 3 to that day.
    resultatequipe(c.jour);
    EXPECT_EQ(G().journee, c.jour);
    EXPECT_EQ(fichier(numero::journee).chemin(), d.chemin(nomFichierNumerote("JOURN", c.jour)));
    EXPECT_EQ(G().resscore, c.score);
    EXPECT_EQ(G().resissue, c.issue);
    EXPECT_EQ(G().resadversaire, c.adversaire);
    EXPECT_EQ(G().reslieu, c.lieu);
    const QString date = c.jour == 1 ? "Samedi 7 Septembre 2002" : "Samedi 14 Septembre 2002";
    // The date comes padded to 26 characters: "Samedi 7 Septembre 2002" has 23, so three blanks
    // follow. An exempt team gets no date.
    EXPECT_EQ(G().resdate, c.lieu.isEmpty() ? QString() : date.leftJustified(26));
  }
}

TEST_F(Recherches, JourneesNonJoueesEtLeurMessage) {
  sept().ouvrir(d.racine());
  G().derjournee = 2;
  G().nomequipe = "NANTES";
  G().journee = 3;
  // Read from the season in memory: number 3 and its buffer stay as they were.
  const QString numero3 = fichier(numero::journee).chemin();
  G().enrjourn.equipedom = "TAMPON";
  journeesnonjouees();
  // Slot d holds d when the day was not played, 0 otherwise; slot 0 is not a day. NANTES lacks a
  // score on days 1 and 2 and rests on day 3.
  EXPECT_EQ(G().joursnonjoues, (QVector<int16_t>{0, 1, 2, 0}));
  EXPECT_EQ(G().nbjoursnonjoues, 2);
  EXPECT_EQ(G().journee, 3);
  EXPECT_EQ(fichier(numero::journee).chemin(), numero3);
  EXPECT_EQ(G().enrjourn.equipedom, "TAMPON");

  G().nomequipe = "REIMS";  // exempt on day 1
  journeesnonjouees();
  // An exempt day is stored as 1000 + day, here 1001. REIMS - NICE on day 3 has no score either,
  // but it lies beyond derjournee (2) and is left at 0.
  EXPECT_EQ(G().joursnonjoues, (QVector<int16_t>{0, 1001, 0, 0}));

  RepondeurScripte r;
  r.message("Matchs non joués");
  matchsnonjoues();
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].texte, "Matchs non joués par Reims : \r\n\r\nJournée n° 01 (Equipe non trouvée)\r\n");
  EXPECT_EQ(r.vues[0].titre, "Matchs non joués");
  EXPECT_EQ(r.vues[0].style, ui::style::Information);

  G().nomequipe = "LENS";
  // The list is worked out again for the new team before the message is shown. LENS has played
  // days 1 and 2, hence "Néant".
  journeesnonjouees();
  r.message("Néant");
  matchsnonjoues();
  EXPECT_EQ(r.vues[1].texte, "Matchs non joués par Lens : \r\n\r\nNéant");
}

TEST_F(Recherches, DerniereJournee) {
  Championnat c = sept();
  c.ouvrir(d.racine());
  G().journee = 1;
  // A wrong value on purpose: 9 must be replaced by 2. Day 2 counts although NANTES - METZ has no
  // score, as one complete match is enough.
  G().derjournee = 9;
  const QString numero3 = fichier(numero::journee).chemin();
  G().enrjourn.equipedom = "TAMPON";
  dernierejournee();
  EXPECT_EQ(G().derjournee, 2);
  EXPECT_EQ(G().journee, 1);
  EXPECT_EQ(fichier(numero::journee).chemin(), numero3);
  EXPECT_EQ(G().enrjourn.equipedom, "TAMPON");

  // One score alone is no result.
  c.journee(2, {{"LENS", "REIMS", "2", ""}}).journee(1, {{"NICE", "LENS", "", ""}});
  c.ecrire(d.racine());
  G().journee = 0;
  dernierejournee();
  EXPECT_EQ(G().derjournee, 2);  // unchanged: no day has a match with both scores
  EXPECT_EQ(G().journee, 0);
}

TEST_F(Recherches, TexteDuMatch) {
  sept().ouvrir(d.racine());
  sur("lille", 1);
  // Mode 0 adds "(Non joué)" to a match without a score, mode 1 leaves it out.
  EXPECT_EQ(textematch(0), "Lille   -   Nantes  (Non joué)");
  EXPECT_EQ(textematch(1), "Lille   -   Nantes");
  EXPECT_EQ(G().nomequipe, "LILLE");
  sur("NICE", 1);
  EXPECT_EQ(textematch(0), "Nice  F - 3  Lens");
  sur("REIMS", 1);
  EXPECT_EQ(textematch(0), "");
}

TEST_F(Recherches, DateEtHeureDuMatch) {
  Championnat c = sept();
  JournRec& m = c.match(1, 2);  // METZ - BREST
  m.datematch = "14/09/2002";
  // The hour is one number, hours times 100 plus minutes: 1530 reads 15h30, and 930 gains a zero
  // to read 09h30.
  m.heure = 1530;
  c.match(1, 3).datematch = "07/09/2002";  // the day's own date is no date of its own
  c.match(1, 3).heure = 930;
  c.ouvrir(d.racine());

  sur("METZ", 1);
  // The first argument picks the wording, from the full phrase (3) down to the bare date (-1).
  // With -1 the hour appears only when the match has no date of its own, as for LILLE below.
  EXPECT_EQ(textedatematch(3, 0), "Match joué le 14/09/2002 à 15h30");
  EXPECT_EQ(textedatematch(1, 1), "(Match le 14/09/2002 à 15h30)");
  EXPECT_EQ(textedatematch(2, 0), "Joué le 14/09/2002 à 15h30");
  EXPECT_EQ(textedatematch(0, 0), " le 14/09/2002 à 15h30");
  EXPECT_EQ(textedatematch(-1, 0), "14/09/2002");
  sur("LILLE", 1);
  EXPECT_EQ(textedatematch(3, 0), "Match joué à 09h30");
  EXPECT_EQ(textedatematch(-1, 0), " à 09h30");
  sur("NICE", 1);
  // NICE - LENS has neither date nor hour of its own, so every mode gives an empty text, without
  // brackets or stray words.
  for (int mode : {-1, 0, 1, 2, 3}) EXPECT_EQ(textedatematch(mode, 1), "");
}

TEST_F(Recherches, TitreDuJour) {
  Championnat c = sept();
  c.date(1, "SAMEDI 7 SEPTEMBRE 2002");
  // Day 5 has no date: the title then stops after "du ".
  c.journee(5, {{"NICE", "LENS", "", ""}});
  c.ouvrir(d.racine());
  sur("NICE", 1);
  EXPECT_EQ(titrejournee(), "1ère  journée du Samedi 7 Septembre 2002");
  sur("NICE", 5);
  EXPECT_EQ(titrejournee(), "5 ème  journée du ");
}

TEST_F(Recherches, EquipeSuivie) {
  Championnat c = sept();
  c.ouvrir(d.racine());
  EXPECT_EQ(equipesuivie(), "");
  // Two teams are marked; BREST is the one returned although LILLE was marked first. Its record is
  // also left in enrclassem, where the name is padded with blanks.
  c.equipe("LILLE").equipesuivie = 1;
  c.equipe("BREST").equipesuivie = 1;
  c.ouvrir(d.racine());
  EXPECT_EQ(equipesuivie(), "BREST");
  EXPECT_EQ(G().enrclassem.nomequipe.trimmed(), "BREST");
}

TEST_F(Recherches, JoueursAbsents) {
  RepondeurScripte r;
  // Both answers are scripted before the calls that show the messages.
  r.message("").message("");
  QString equipe = "OLYMPIQUE LYONNAIS";
  joueursabsents(equipe, 0);
  EXPECT_EQ(equipe, "Olympique Lyonnais");
  // The second argument chooses the message: 0 for a file not entered, 1 for a file without
  // players. The article of "le havre" merges with "de" to give "du Havre".
  QString autre = "le havre";
  joueursabsents(autre, 1);
  const QString suite = "\r\n\r\n(Dans l'écran principal, voir le menu \"Effectif-Equipes\" puis \"Effectif de l'équipe\")";
  EXPECT_EQ(r.vues[0].texte, "Le fichier des joueurs d' Olympique Lyonnais n'a pas été saisi." + suite);
  EXPECT_EQ(r.vues[1].texte, "Aucun joueur n'a été inscrit dans le fichier du Havre" + suite);
  EXPECT_EQ(r.vues[0].titre, "Joueurs non trouvé");
  EXPECT_EQ(r.vues[0].style, ui::style::Critique);
}
