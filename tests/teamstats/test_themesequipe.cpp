// The six themes over a team built in memory: sheets, goals and days given
// from small tables, so that each rule shows on one player.
#include <gtest/gtest.h>

#include <QLocale>

#include "core/tables.h"
#include "teamstats/themesequipe.h"

namespace {

using themesequipe::Plage;

// A change line: who goes off (with the letter), who comes on, at what minute.
struct Changement {
  // An empty name leaves that side of the line blank, as for a player sent off with nobody coming
  // on.
  const char* sortant;
  // "B" is an exit through injury and "C" a sending-off, as the expected texts and counters below
  // show; empty is a plain exit.
  const char* motif;
  const char* entrant;
  int minute;
  // The rating goes to the player coming on, so a line that needs none can stop at the minute.
  float note = 0;
};

// Googletest builds a new fixture for each test, so the team starts empty every time and a test
// fills in just the parts its rule reads. The helpers write straight into the records, with no
// check on the number of names given.
class Themes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected texts write decimals with a comma, as in "50,00". The default locale belongs to
    // the whole process and is not put back afterwards.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    remplirtables();  // the month names of the short dates
  }

  equipelue::Equipe e;

  // Replaces any earlier players. The names take the first records in the order given and the rest
  // of the 65 stay blank. "MARTIN", "Paul" is the player the sheets call "MARTIN P.".
  void joueurs(std::initializer_list<std::pair<const char*, const char*>> noms) {
    e.avecjoueurs = true;
    e.enregistrements = QVector<JoueursRec>(65);
    int k = 0;
    for (const auto& [nom, prenom] : noms) {
      e.enregistrements[k].nom = QString::fromUtf8(nom);
      e.enregistrements[k].prenom = QString::fromUtf8(prenom);
      ++k;
    }
  }
  // Days count from 1, so the sheet of day d sits at d - 1. Both containers only grow, which keeps
  // the days already filled. Growing can move the sheets, so finish with one returned reference
  // before asking for a later day.
  EquipRec& feuille(int d) {
    e.avecfeuilles = true;
    if (e.feuilles.size() < d) e.feuilles.resize(d);
    // This one is indexed by the day itself, hence d + 1 entries with slot 0 unused.
    if (e.joursnonjoues.size() <= d) e.joursnonjoues.resize(d + 1);
    return e.feuilles[d - 1];
  }
  // Starters (with their shirt numbers from 1), substitutes (from 16), change lines.
  EquipRec& jour(int d, std::initializer_list<const char*> titulaires, std::initializer_list<const char*> remplacants,
                 std::initializer_list<Changement> changements = {}) {
    // Only the slots covered by the lists are written. A second call for the same day leaves in
    // place whatever the earlier one put beyond them, and an empty list clears nothing.
    EquipRec& f = feuille(d);
    int i = 0;
    for (const char* t : titulaires) {
      f.titulaires[size_t(i)] = QString::fromUtf8(t);
      f.dossardstitulaires[size_t(i)] = int16_t(i + 1);
      ++i;
    }
    i = 0;
    for (const char* r : remplacants) {
      f.remplacants[size_t(i)] = QString::fromUtf8(r);
      f.dossardsremplacants[size_t(i)] = int16_t(16 + i);
      ++i;
    }
    i = 0;
    // One change line is spread over five parallel arrays, so the same index must be used in each
    // of them.
    for (const Changement& c : changements) {
      f.sortants[size_t(i)] = QString::fromUtf8(c.sortant);
      f.codessortie[size_t(i)] = QString::fromUtf8(c.motif);
      f.entrants[size_t(i)] = QString::fromUtf8(c.entrant);
      f.minutessortie[size_t(i)] = int16_t(c.minute);
      f.notesentrants[size_t(i)] = c.note;
      ++i;
    }
    return f;
  }
  // Day results as resultatequipe gives them: "G", "N", "P" with "D" or "E".
  static ResultatEquipe resultat(const char* issue, const char* lieu) {
    // The date and the match stay at their defaults; a test that needs them sets them on the
    // returned value.
    ResultatEquipe r;
    r.resissue = QString::fromLatin1(issue);
    r.reslieu = QString::fromLatin1(lieu);
    return r;
  }
};

TEST_F(Themes, StatistiquesGeneralesParJoueurTrieesParMinutes) {
  // The fourth record has a first name but no surname, and none of the expected tables gives him a
  // row, even when players without minutes are kept.
  joueurs({{"MARTIN", "Paul"}, {"DURAND", "Luc"}, {"PETIT", "Jean"}, {"", "Sans nom"}});
  // Day 1: Martin plays 90, Durand comes on at 60 (rating 6), Petit on the bench.
  EquipRec& f1 = jour(1, {"MARTIN P.(CAP.)", "X A."}, {"DURAND L.", "PETIT"}, {{"X A.", "", "DURAND L.", 60, 6}});
  f1.notestitulaires[0] = 7;
  f1.avertis[0] = "MARTIN";  // a surname alone books every Martin
  // Day 2, without score: Durand starts and is sent off at 30.
  EquipRec& f2 = jour(2, {"DURAND L."}, {"PETIT J."}, {{"DURAND L.", "C", "", 30}});
  f2.notestitulaires[0] = 5;
  // A day without score is marked by its own number in its own slot.
  e.joursnonjoues[2] = 2;

  struct Cas {
    const char* quoi;
    // In order: count the days without score too, leave out the time of players who came on, keep
    // the players with no minutes.
    bool tousjours, exclure, rien;
    // Durand shows the options: on at 60 gives 90 - 60 = 30 on day 1, and his start on day 2 adds
    // 30 more when that day counts, so 60. With entrants excluded, only the 30 of day 2 remain.
    std::vector<std::pair<const char*, int>> minutes;  // rows in order
  } cas[] = {
      {"sans les jours sans score", false, false, true, {{"MARTIN P.", 90}, {"DURAND L.", 30}, {"PETIT J.", 0}}},
      {"avec", true, false, true, {{"MARTIN P.", 90}, {"DURAND L.", 60}, {"PETIT J.", 0}}},
      {"sans les joueurs sans temps", false, false, false, {{"MARTIN P.", 90}, {"DURAND L.", 30}}},
      {"entrés exclus", true, true, false, {{"MARTIN P.", 90}, {"DURAND L.", 30}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const auto t = themesequipe::divstats2(e, Plage{1, 2, c.tousjours}, c.exclure, c.rien);
    // A wrong row count ends the test here, before the loop indexes rows that may not exist.
    ASSERT_EQ(t.size(), int(c.minutes.size()));
    for (size_t k = 0; k < c.minutes.size(); ++k) {
      EXPECT_EQ(t[int(k)].cle, c.minutes[k].first);
      EXPECT_EQ(t[int(k)].minutes, c.minutes[k].second);
    }
  }
  const auto t = themesequipe::divstats2(e, Plage{1, 2, false}, false, true);
  const themesequipe::LigneGenerale& durand = t[1];
  EXPECT_EQ(durand.entrees, 1);
  EXPECT_EQ(durand.titulaires, 0);  // the day without score adds nothing to the counters
  EXPECT_EQ(durand.rouges, 0);
  // Coming on does not take him off the bench count: this 1 is day 1, where he was a substitute
  // who entered.
  EXPECT_EQ(durand.bancs, 1);
  // The mean of 6 on day 1 and 5 on day 2: 11 / 2 = 5.5.
  EXPECT_DOUBLE_EQ(durand.notes, 5.5);  // but its sheet is read for the ratings
  const themesequipe::LigneGenerale& petit = t[2];
  EXPECT_EQ(petit.bancs, 2);  // "PETIT" and "PETIT J." both are his
  // He has no minutes and still gets 2, so this counter does not depend on time played.
  EXPECT_EQ(petit.joues, 2);
  EXPECT_EQ(t[0].jaunes, 1);
  EXPECT_EQ(t[0].titulaires, 1);
}

TEST_F(Themes, LigneDuChampionnat) {
  // With 0 matches missed by the team, the sentence about it is left out.
  EXPECT_EQ(themesequipe::textechampionnat(26, 20, 0, "LENS"),
            "Ce championnat comporte 26 journées.  20 journées ont été jouées");
  // Days played equal to the total adds "Championnat terminé", and the team's own count is 26 - 1
  // = 25. The singular "non joué" goes with 1, the plural with the 2 of the next check.
  EXPECT_EQ(themesequipe::textechampionnat(26, 26, 1, "LENS"),
            "Ce championnat comporte 26 journées.  26 journées ont été jouées (Championnat terminé)\r\n"
            " et Lens a joué 25 matchs  (1 non joué)     Cliquez ici pour le détail.");
  EXPECT_TRUE(themesequipe::textechampionnat(26, 20, 2, "LENS").contains("a joué 18 matchs  (2 non joués)"));
}

TEST_F(Themes, OssatureParJoueurEtPartsDeLEquipe) {
  joueurs({{"MARTIN", "Paul"}, {"DURAND", "Luc"}, {"PETIT", "Jean"}});
  // Martin starts days 1 to 3, Durand only comes on (day 1), Petit sits on the bench.
  for (int d = 1; d <= 4; ++d) jour(d, {d <= 3 ? "MARTIN P." : "X"}, {"PETIT J."}, {{"X", "", "DURAND L.", 50}});
  // -1 stands for a day without result. The lookup by at() throws for a day missing from this map,
  // so the range asked for must stay within 1 to 4.
  const std::map<int, int> issues = {{1, themesequipe::VD}, {2, themesequipe::VE}, {3, themesequipe::DE}, {4, -1}};
  ClassemRec equipe;
  // These totals differ on purpose from the map above, which holds a single home win: the team's
  // column must come from this record, hence the 3 expected for VD.
  equipe.gagnesdom = 3;
  equipe.gagnesext = 1;
  equipe.perdusext = 1;
  const auto o = themesequipe::rechvict(e, Plage{1, 4}, false, [&](int d) { return issues.at(d); }, equipe);
  ASSERT_EQ(o.joueurs.size(), 2);
  EXPECT_EQ(o.joueurs[0].cle, "MARTIN P.");
  EXPECT_EQ(o.joueurs[0].victoires(), 2);
  EXPECT_EQ(o.joueurs[0].n[themesequipe::DE], 1);
  // Home and away wins are added, 1 + 1 = 2, and 2 out of 4 is 50 %.
  EXPECT_EQ(themesequipe::part(o.joueurs[0].victoires(), 4), "50,00");
  EXPECT_EQ(o.joueurs[1].joues(), 3);  // the day without result counts for nobody
  EXPECT_EQ(o.sansmatch, QStringList{"Petit J."});
  EXPECT_EQ(o.equipe[themesequipe::VD], 3);
  EXPECT_EQ(themesequipe::part(0, 0), "");  // no share of nothing

  // With starters only, Durand's three entries no longer count and he joins the players without a
  // match.
  const auto titulaires = themesequipe::rechvict(e, Plage{1, 4}, true, [&](int d) { return issues.at(d); }, equipe);
  EXPECT_EQ(titulaires.sansmatch, (QStringList{"Durand L.", "Petit J."}));
}

TEST_F(Themes, IssueDuJourDepuisLesScores) {
  // A day holding a single match, with scores as text because a score can be letters or blank.
  auto jourdematch = [](const char* dom, const char* ext, const char* bd, const char* be) {
    JournRec m;
    m.equipedom = dom;
    m.equipeext = ext;
    m.butsdom = bd;
    m.butsext = be;
    return std::vector<JournRec>{m};
  };
  struct Cas {
    const char* dom;
    const char* bd;
    const char* be;
    int issue;
  } cas[] = {{"LENS", "2", "1", themesequipe::VD}, {"NICE", "2", "1", themesequipe::DE},
             {"NICE", "0", "3", themesequipe::VE}, {"LENS", "FG", "FG", themesequipe::ND},
             {"LENS", "F", "3", themesequipe::DD}, {"LENS", "2", "", -1}};
  // The table gives the home team only. The issue is seen from Lens, so the same 2-1 is VD when
  // Lens is at home and DE when Nice is. A blank score on one side is enough for -1.
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.dom) + c.bd + "-" + c.be);
    // The other side is filled so that Lens takes part in every case. It is asked for as "Lens"
    // and found as "LENS".
    const char* ext = QString(c.dom) == "LENS" ? "NICE" : "LENS";
    EXPECT_EQ(themesequipe::issuejour(jourdematch(c.dom, ext, c.bd, c.be), "Lens"), c.issue);
  }
  // A scored match in which the team does not play gives -1 as well.
  EXPECT_EQ(themesequipe::issuejour(jourdematch("METZ", "NICE", "1", "0"), "LENS"), -1);
}

TEST_F(Themes, TotauxParJourneeEtMatchsDeplaces) {
  joueurs({{"MARTIN", "Paul"}});
  EquipRec& f1 = jour(1, {"MARTIN P. (CAP.)"}, {}, {});
  f1.notestitulaires[0] = 6.5;
  f1.dossardstitulaires[0] = 9;
  jour(2, {}, {"MARTIN P."}, {{"X", "", "MARTIN P.", 60, 7}});
  // Two entries in one day, to tell the minute of a single entry from the count of several.
  jour(3, {}, {"MARTIN P."}, {{"X", "", "MARTIN P.", 60}, {"Y", "", "MARTIN P.", 70}});
  e.avecbuts = true;
  e.buts.resize(3);
  e.buts[0].buteurs[0] = "MARTIN P.";
  e.buts[0].buteurs[1] = "MARTIN P.";
  e.buts[0].passeurs[2] = "MARTIN P. (CAP.)";  // the goals file needs the exact name
  auto match = [](const char* datematch, const char* statut) {
    // Every day gets the same calendar date, 7 September 2002; only the match's own date and
    // status vary.
    ResultatEquipe r = resultat("G", "D");
    r.resdate = "Samedi 7 Septembre 2002";
    JournRec m;
    m.datetexte = r.resdate;
    m.datematch = datematch;
    m.statut = statut;
    r.match = m;
    return r;
  };
  // Day 1 has another date and a status, so the status is shown. Day 2 has another date and no
  // status, so "X" is shown. On day 3 the dates agree and the status is ignored.
  const themesequipe::Resultats res = [&](int d) {
    if (d == 1) return match("14/09/2002", "Remis");
    if (d == 2) return match("21/09/2002", "");
    return match("07/09/2002", "Remis");  // its own date is the day's: not moved
  };
  const auto t = themesequipe::total(e, Plage{1, 3}, "MARTIN P.", res);
  ASSERT_EQ(t.size(), 3);
  EXPECT_EQ(t[0].marque, "Remis");
  EXPECT_EQ(t[0].date, "14/09/2002");
  EXPECT_EQ(t[1].marque, "X");
  EXPECT_EQ(t[2].marque, "");
  EXPECT_EQ(t[2].date, "07/09/2002");
  EXPECT_TRUE(t[0].capitaine);
  EXPECT_EQ(t[0].dossard, 9);
  EXPECT_EQ(t[0].minutes, 90);
  EXPECT_EQ(t[0].buts, 2);
  // The pass was entered with the captain suffix, so it does not match, while the same suffix on
  // the sheet is accepted and marks him as captain.
  EXPECT_EQ(t[0].passes, 0);
  EXPECT_EQ(t[1].entree, 60);  // once: the minute
  // The number jour() gives the first substitute.
  EXPECT_EQ(t[1].dossard, 16);
  EXPECT_FLOAT_EQ(float(t[1].note), 7);
  EXPECT_EQ(t[2].entree, 2);  // twice: the count
  EXPECT_FALSE(t[1].capitaine);
}

TEST_F(Themes, ExplicationDesColonnesDuJoueur) {
  // Rows shown: column 9 minutes, 12 exits, 13 injuries, 14 ratings, 16 red cards.
  auto ligne = [](const char* mn, const char* sort, const char* bles, const char* note, const char* cr) {
    // Nineteen columns, numbered from 1 in the calls to legend and from 0 here: column 9 is l[8].
    QStringList l(19, QString());
    l[8] = mn;
    l[11] = sort;
    l[12] = bles;
    l[13] = note;
    l[15] = cr;
    return l;
  };
  const QVector<QStringList> lignes = {ligne("90", "1", "1", "6,50", ""), ligne("90", "", "0", "7,00", "1"),
                                       ligne("90", "", "", "", ""), ligne("90", "", "", "", ""),
                                       ligne("90", "", "", "", "")};
  EXPECT_EQ(themesequipe::legend(9, lignes), "450 mn pour 5 matchs joués soit une moyenne de 90 mn par match");
  // Only filled ratings count: 6,50 + 7,00 = 13,50 over 2, although there are five rows.
  EXPECT_EQ(themesequipe::legend(14, lignes),
            "Le total des notes obtenues (13,50) divisé par le nombre de notation (2)  donne une moyenne de 6,75 "
            "par match.");
  // Each column is added up on its own: the red card is reported although its row has no exit, and
  // the "0" adds no injury.
  EXPECT_EQ(themesequipe::legend(12, lignes), "1  Sorties  Dont : 1 sur blessure 1 pour carton rouge");
  // Without rows the average is dropped, so nothing is divided by zero.
  EXPECT_EQ(themesequipe::legend(9, {}), "0 mn pour 0 matchs joués");
  EXPECT_EQ(themesequipe::legend(4, lignes), themesequipe::consignetotal);
}

TEST_F(Themes, DossardsPortes) {
  joueurs({{"MARTIN", "Paul"}});
  for (int d = 1; d <= 3; ++d) {
    EquipRec& f = jour(d, {"MARTIN P."}, {});
    f.dossardstitulaires[0] = 9;
  }
  EquipRec& f4 = jour(4, {}, {"MARTIN P."}, {{"X", "", "MARTIN P.", 70}});
  f4.dossardsremplacants[0] = 14;
  jour(5, {}, {"MARTIN P."}, {});  // on the bench, never on: no match
  // Day 5 has a result too, so only his staying on the bench can keep it out of the counts.
  const std::map<int, ResultatEquipe> res = {{1, resultat("G", "D")}, {2, resultat("P", "E")},
                                             {3, resultat("N", "D")}, {4, resultat("G", "E")},
                                             {5, resultat("G", "D")}};
  const themesequipe::Resultats r = [&](int d) { return res.at(d); };
  auto t = themesequipe::pardossard(e, Plage{1, 5}, "MARTIN P.", false, r);
  // The size is checked before any t[...], because operator[] on a map would add a missing number.
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.begin()->first, 9);
  EXPECT_EQ(t[9].joues(), 3);
  EXPECT_EQ(t[9].n[themesequipe::DE], 1);
  EXPECT_EQ(t[9].n[themesequipe::ND], 1);
  EXPECT_EQ(t[14].n[themesequipe::VE], 1);
  // With starters only, number 14 goes, since he wore it only when coming on.
  EXPECT_EQ(themesequipe::pardossard(e, Plage{1, 5}, "MARTIN P.", true, r).count(14), 0u);

  // Twenty numbers, one outside 0..100: every one is counted.
  for (int d = 1; d <= 20; ++d) {
    // Days 1 to 5 are overwritten, not emptied: day 4 keeps its earlier bench and change line. His
    // number 4 as a starter must be counted all the same to reach twenty.
    EquipRec& f = jour(d, {"MARTIN P."}, {});
    f.dossardstitulaires[0] = int16_t(d == 20 ? 150 : d);
  }
  const auto vingt = themesequipe::pardossard(e, Plage{1, 20}, "MARTIN P.", false,
                                              [](int) { return ResultatEquipe{"", "", "N", "D", "", {}}; });
  // Numbers 1 to 19 plus 150.
  EXPECT_EQ(vingt.size(), 20u);
  EXPECT_EQ(vingt.rbegin()->first, 150);
}

TEST_F(Themes, PresencesEtDetails) {
  joueurs({{"MARTIN", "Paul"}, {"DURAND", "Luc"}, {"PETIT", "Jean"}});
  // Petit goes off without being a starter or a substitute: he still gets "S" for the day, and
  // this is what raises the warning.
  jour(1, {"MARTIN P."}, {"DURAND L."}, {{"MARTIN P.", "B", "DURAND L.", 63}, {"PETIT J.", "", "", 80}});
  jour(2, {"MARTIN P."}, {"DURAND L."}, {});
  // The sheet of day 2 left entries 0 to 2, so marking day 3 needs a fourth.
  e.joursnonjoues.resize(4);
  e.joursnonjoues[3] = 3;  // day 3 without score, left out
  const themesequipe::Presence p = themesequipe::presence(e, Plage{1, 3, false});
  // The day left out keeps its column, with 0 as its number and blank letters, so positions still
  // follow the range.
  EXPECT_EQ(p.jours, (QVector<int>{1, 2, 0}));
  EXPECT_EQ(p.lettres[0], (QStringList{"S", "T", ""}));
  EXPECT_EQ(p.lettres[1], (QStringList{"E", "R", ""}));
  EXPECT_EQ(p.lettres[2], (QStringList{"S", "x", ""}));
  EXPECT_EQ(p.avertissements, QStringList{"Petit J. sorti à la 1ère journée"});
  EXPECT_TRUE(themesequipe::messageavertissement(p.avertissements).startsWith("Attention, un ou plusieurs joueurs (1)"));

  // A copy, so the changes below leave the team's sheet as it was.
  EquipRec f = e.feuille(1);
  f.dossardsremplacants[0] = 14;
  f.minutessortie[0] = 70;
  EXPECT_EQ(themesequipe::detailpresence(f, "S", "MARTIN P.", {}), "Sorti à la 70ème minute sur blessure");
  f.minutessortie[0] = 63;
  EXPECT_EQ(themesequipe::detailpresence(f, "S", "MARTIN P.", {}), "Sorti à la 63ème minute sur blessure");
  f.minutessortie[0] = 70;
  EXPECT_EQ(themesequipe::detailpresence(f, "E", "DURAND L.", {}), "Entré à la 70ème minute, porteur du dossard n° 14");
  // A number of 0 means none is known, and the part about the shirt is dropped.
  f.dossardsremplacants[0] = 0;
  EXPECT_EQ(themesequipe::detailpresence(f, "E", "DURAND L.", {}), "Entré à la 70ème minute");
  AbsentsRec a;
  // The surname alone is enough to find "PETIT J."; a player not listed gets "Inconnue".
  a.absents[0] = "PETIT";
  a.motifs[0] = "Malade";
  EXPECT_EQ(themesequipe::detailpresence(f, "x", "PETIT J.", a), "Motif de l'absence : Malade");
  EXPECT_EQ(themesequipe::detailpresence(f, "x", "DURAND L.", a), "Motif de l'absence : Inconnue");
  EXPECT_EQ(themesequipe::detailpresence(f, "R", "DURAND L.", a), "");

  // Present is 3 T + 1 S + 2 E = 6. Absent is 4 x plus the blank = 5. The 4 R go in neither
  // figure, only in the second sentence.
  const auto r = themesequipe::resumepresence(
      "MARTIN P.", {"T", "T", "T", "S", "E", "E", "R", "R", "R", "R", "x", "x", "x", "x", ""});
  EXPECT_EQ(r[0], "Martin P. a été 6 fois présent et 5 fois absent.");
  EXPECT_EQ(r[1], "Il a joué 3 fois la totalité des matchs, il est sorti 1 fois,\r\nest entré 2 fois et il a été 4 "
                  "fois remplaçant non entré.");
}

TEST_F(Themes, TempsDeJeuEntreesEtSorties) {
  joueurs({{"MARTIN", "Paul"}, {"DURAND", "Luc"}, {"PETIT", "Jean"}});
  // A substitute on at 70 and off injured at 85; a starter off at 60 and back at 75.
  jour(1, {"MARTIN P. (CAP.)"}, {"DURAND L."},
       {{"X", "", "DURAND L.", 70}, {"DURAND L.", "B", "", 85}, {"MARTIN P.", "", "", 60}, {"", "", "MARTIN P.", 75}});
  // Sent off at minute 0: a start that brings no time but still counts as an exit and a red card.
  EquipRec& f2 = jour(2, {"MARTIN P."}, {}, {{"MARTIN P.", "C", "", 0}});
  f2.motifssortie[0] = "Insultes";
  f2.compteursmatch[0] = 0;  // no length: 90
  const themesequipe::Temps t = themesequipe::tpj2(e, Plage{1, 2}, false);
  // Two matches of 90, the second through the default length.
  EXPECT_EQ(t.total, 180);
  ASSERT_EQ(t.joueurs.size(), 2);
  EXPECT_EQ(t.joueurs[0].cle, "MARTIN P.");
  // Day 1 gives 60 before going off and 90 - 75 = 15 after coming back; day 2 gives 0.
  EXPECT_EQ(t.joueurs[0].minutes, 60 + 15 + 0);
  EXPECT_EQ(t.joueurs[0].entrees, 1);
  EXPECT_EQ(t.joueurs[0].sorties, 2);
  EXPECT_EQ(t.joueurs[0].rouges, 1);
  const themesequipe::LigneTemps& durand = t.joueurs[1];
  // On at 70 and off at 85: the exit closes the time he began as a substitute.
  EXPECT_EQ(durand.minutes, 15);
  EXPECT_EQ(durand.entrees, 1);
  EXPECT_EQ(durand.sorties, 1);
  EXPECT_EQ(durand.blessures, 1);
  // Keeping players without minutes adds Petit, who is on neither sheet.
  EXPECT_EQ(themesequipe::tpj2(e, Plage{1, 2}, true).joueurs.size(), 3);

  // 7 asks for the sendings-off, with their reason, and 6 for the exits through injury, with their
  // minute. A player with none gives an empty text.
  EXPECT_EQ(themesequipe::tpj3(e, 7, "MARTIN P.", 2), "  2 ème journée (Insultes)\r\n");
  EXPECT_EQ(themesequipe::tpj3(e, 6, "DURAND L.", 2), "  1ère journée  à la 85 ème Mn\r\n");
  EXPECT_EQ(themesequipe::tpj3(e, 6, "MARTIN P.", 2), "");

  // The sheets stay and only the players go, so the total of 0 comes from the empty list, not from
  // a lack of days.
  equipelue::Equipe vide = e;
  vide.enregistrements = QVector<JoueursRec>(65);
  EXPECT_EQ(themesequipe::tpj2(vide, Plage{1, 2}, true).total, 0);  // no player, no time
}

}  // namespace
