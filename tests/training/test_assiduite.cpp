// The walk over a club's sessions and the attendance tables built from it:
// per player, per session, one player's sessions, totals, period filters.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/dossiertemp.h"
#include "training/assiduite.h"
#include "training/parcoursseances.h"
#include "training/statsseances.h"
#include "training/seance.h"

namespace {

// A session of players "NAME:CODE:mark,mark".
QByteArray seanceoctets(const QStringList& joueurs) {
  // Row 0 holds the headings, so player i goes in row i + 1. Columns 4 and 6 carry the test
  // numbers 1 and 2 in their headings, and the marks stand below them.
  seance::Tableau t(8, int(joueurs.size()));
  t.fixer(1, 0, "Noms");
  t.fixer(4, 0, "1");
  t.fixer(6, 0, "2");
  for (int i = 0; i < joueurs.size(); ++i) {
    const QStringList p = joueurs[i].split(':');
    t.fixer(1, i + 1, p.value(0));
    t.fixer(2, i + 1, p.value(1));
    const QStringList notes = p.value(2).split(',', Qt::SkipEmptyParts);
    // Marks take every second column from 4: "12,14" puts 12 in column 4 and 14 in column 6. Empty
    // parts are skipped, so ",14" would land under test 1; a gap before a mark cannot be written
    // this way.
    for (int k = 0; k < notes.size(); ++k) t.fixer(4 + 2 * k, i + 1, notes[k]);
  }
  return seance::ecrire(seance::enregistrements(t));
}

}  // namespace

TEST(Assiduite, JoueursSeancesEtTotaux) {
  DossierTemp d;
  // The helpers must give the same folder as the "tests/FC&~" spelled out in the writes below,
  // otherwise the walk finds no session.
  const QString club = seance::dossierclub(seance::dossiertests(d.racine()), "FC");
  QDir().mkpath(club + "/U15~");
  QDir().mkpath(club + "/U17~");
  // The same player stands twice here, in another case and with blanks around, to check that names
  // are matched without regard to either.
  d.ecrire("tests/FC&~/U15~/12-01-2026.TST", seanceoctets({"DUPONT:P:12,14", "MARTIN:A:", " dupont :E:"}));
  d.ecrire("tests/FC&~/U15~/03-02-2026.TST", seanceoctets({"Martin:P:9", "ROUX::"}) + "cut");
  d.ecrire("tests/FC&~/U17~/Libre.TST", seanceoctets({"DUPONT:P:"}));

  const QVector<parcoursseances::Seance> s = parcoursseances::lire(club, {"U15", "U17"});
  ASSERT_EQ(s.size(), 3);
  // Sessions come in the order of their names as text, not of their dates: "03-02" precedes
  // "12-01" although February follows January. The categories follow one another as asked, U15
  // then U17.
  EXPECT_EQ(s[0].nom, "03-02-2026");
  EXPECT_EQ(s[1].nom, "12-01-2026");
  EXPECT_EQ(s[2].categorie, "U17");
  EXPECT_EQ(s[0].reste, 3);
  // One heading record and two players make three; the 3 bytes of "cut" are reported in reste.
  EXPECT_EQ(s[0].enregistrements.size(), 3);  // the cut tail left unread

  const QVector<assiduite::Compte> j = assiduite::parjoueurs(s);
  ASSERT_EQ(j.size(), 3);
  // A player keeps the place and the spelling of his first meeting: "Martin" from 03-02, not the
  // "MARTIN" of 12-01.
  EXPECT_EQ(j[0].nom, "Martin");
  EXPECT_EQ(j[0].presents, 1);
  EXPECT_EQ(j[0].absents, 1);
  EXPECT_EQ(j[1].nom, "ROUX");  // a blank code lists the player, counting nothing
  EXPECT_EQ(j[1].total(), 0);
  EXPECT_EQ(j[2].nom, "DUPONT");
  // Present once on 12-01 and once in Libre; the second row of 12-01 gives the excused absence.
  EXPECT_EQ(j[2].presents, 2);
  EXPECT_EQ(j[2].excuses, 1);

  const assiduite::Totaux t = assiduite::totaux(j);
  // Martin counts 2, ROUX 0 and DUPONT 3. Presences are 3 of 5, or 60 %; absences and excused
  // absences together are 2 of 5, or 40 %.
  EXPECT_EQ(t.somme.total(), 5);
  EXPECT_DOUBLE_EQ(t.presents, 60);
  EXPECT_DOUBLE_EQ(t.absences, 40);
  EXPECT_DOUBLE_EQ(assiduite::totaux({}).presents, 0);  // a grand total of 0 reads 0

  const QVector<assiduite::Compte> ps = assiduite::parseances(s);
  ASSERT_EQ(ps.size(), 3);
  EXPECT_EQ(ps[1].nom, "12-01-2026");
  // Rows are counted here, not distinct players, so both rows of DUPONT count beside MARTIN's.
  EXPECT_EQ(ps[1].total(), 3);

  const QVector<assiduite::Ligne> dupont = assiduite::parjoueur(s, "Dupont");
  // Two lines come from 12-01 and one from Libre; a session where the player is not listed gives
  // none. The notes are a sum, 12 + 14 = 26.
  ASSERT_EQ(dupont.size(), 3);
  EXPECT_EQ(dupont[0].code, "P");
  EXPECT_EQ(dupont[0].tests, 2);
  EXPECT_DOUBLE_EQ(dupont[0].notes, 26);
  EXPECT_EQ(dupont[1].code, "E");
  EXPECT_EQ(assiduite::joueurs(s), QStringList({"Martin", "ROUX", "DUPONT"}));
  EXPECT_EQ(assiduite::seancesprises(3), "Sur 3 séance(s) d'entraînement(s)");
}

TEST(Assiduite, FiltresDePeriode) {
  struct Cas {
    const char* nom;
    std::optional<int> annee, mois;
    bool retenue;
  } cas[] = {{"12-01-2026", std::nullopt, 1, true},   {"12-01-2026  (3)", 2026, 1, true},
             {"12-02-2026", std::nullopt, 1, false},  {"12-01-2025", 2026, std::nullopt, false},
             {"Libre", std::nullopt, 1, false},       {"Libre", std::nullopt, std::nullopt, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(parcoursseances::retenue(QString::fromUtf8(c.nom), c.annee, c.mois), c.retenue);
  }
}

namespace {

// Three tests in the list; test 2 "Saut" of direction sens.
seance::Tableau listetests(const char* sens) {
  // A test's number is its row in this list, so "Saut" in row 2 answers to the "2" that seancetest
  // writes in its heading.
  seance::Tableau l(5, 3);
  const char* noms[3] = {"Sprint", "Saut", "Course"};
  for (int r = 1; r <= 3; ++r) l.fixer(2, r, noms[r - 1]);
  l.fixer(5, 2, sens);
  return l;
}

// A session of one test (number 2) for the players "NAME:mark:performance".
parcoursseances::Seance seancetest(const char* nom, const QStringList& joueurs) {
  seance::Tableau t(6, int(joueurs.size()));
  t.fixer(1, 0, "Noms");
  t.fixer(3, 0, "Saut");
  t.fixer(4, 0, "2");
  for (int i = 0; i < joueurs.size(); ++i) {
    const QStringList p = joueurs[i].split(':');
    t.fixer(1, i + 1, p.value(0));
    t.fixer(2, i + 1, "P");
    t.fixer(4, i + 1, p.value(1));
    // The performance belongs in column 3, left of its mark in column 4, while the text gives the
    // mark first.
    t.fixer(3, i + 1, p.value(2));
  }
  return {QString::fromUtf8(nom), "U15", seance::enregistrements(t), 0};
}

}  // namespace

TEST(StatsSeances, UnJoueurSurTroisSeancesSelonLeSens) {
  const QVector<parcoursseances::Seance> s = {seancetest("S1", {"DUPONT:12:12m5"}), seancetest("S2", {"DUPONT:13:13"}),
                                              seancetest("S3", {"Dupont :14:13m00", "MARTIN:9:2m"})};
  const seance::Tableau plus = listetests("+");
  QVector<statsseances::LigneTest> r = statsseances::stat(s, "dupont", plus);
  // Each test of the list has its line, even one never taken: r[0] stays at 0.
  ASSERT_EQ(r.size(), 3);
  EXPECT_EQ(r[1].test, "Saut");
  EXPECT_EQ(r[1].nombre, 3);
  EXPECT_DOUBLE_EQ(r[1].cumul, 39);
  EXPECT_DOUBLE_EQ(r[1].moyenne(), 13);
  // 12m5 comes out neither best nor least good, although as a length it would be the shortest:
  // performances are not ranked as metres.
  EXPECT_EQ(r[1].meilleure, "13m00\r\nS3");
  EXPECT_EQ(r[1].moinsbonne, "13\r\nS2");
  EXPECT_EQ(r[0].nombre, 0);
  // With the direction reversed, the same two performances change places.
  r = statsseances::stat(s, "DUPONT", listetests("-"));
  EXPECT_EQ(r[1].meilleure, "13\r\nS2");
  EXPECT_EQ(r[1].moinsbonne, "13m00\r\nS3");

  // Ranks are compared from 0 and 100000: above 100000 nothing is ever the lowest.
  const QVector<parcoursseances::Seance> grands = {seancetest("S5", {"ROUX:1:150000"}),
                                                   seancetest("S6", {"ROUX:2:200000"})};
  r = statsseances::stat(grands, "ROUX", plus);
  EXPECT_EQ(r[1].meilleure, "200000\r\nS6");
  EXPECT_EQ(r[1].moinsbonne, "");
  r = statsseances::stat(grands, "ROUX", listetests("-"));
  EXPECT_EQ(r[1].meilleure, "");
  EXPECT_EQ(r[1].moinsbonne, "200000\r\nS6");

  // A performance without its mark still ranks; no mark at all leaves the test empty.
  const QVector<parcoursseances::Seance> sans = {seancetest("S4", {"ROUX::5m"})};
  r = statsseances::stat(sans, "ROUX", plus);
  EXPECT_EQ(r[1].nombre, 0);
  EXPECT_EQ(r[1].meilleure, "");

  const QVector<statsseances::LigneFaite> faits = statsseances::listeparj(s, "DUPONT", false, plus);
  ASSERT_EQ(faits.size(), 3);
  EXPECT_EQ(faits[2].seance, "S3");
  EXPECT_EQ(faits[2].performance, "13m00");
  EXPECT_EQ(statsseances::listeparj(s, QString(), true, plus).size(), 3);  // record 1 of each session
  // Sessions are counted per test, not marks: S3 holds two marked players and still adds one.
  EXPECT_EQ(statsseances::listsyn(s, plus), QVector<int>({0, 3, 0}));
}

TEST(StatsSeances, UnTestEtSaSynthese) {
  const QVector<parcoursseances::Seance> s = {seancetest("S1", {"DUPONT:12:1", "MARTIN:9:2"}),
                                              seancetest("S2", {"dupont :14:3", "ROUX::4"})};
  const QVector<statsseances::LigneUnTest> lignes = statsseances::partest(s, 2);
  // Four players are written, but ROUX has only a performance and is left out.
  ASSERT_EQ(lignes.size(), 3);  // ROUX has no mark
  const QVector<statsseances::LigneSynthese> y = statsseances::synth(lignes);
  // The two spellings of DUPONT merge into one line: 12 + 14 = 26 over 2 marks, a mean of 13.
  ASSERT_EQ(y.size(), 2);
  EXPECT_EQ(y[0].nombre, 2);
  EXPECT_DOUBLE_EQ(y[0].total, 26);
  EXPECT_DOUBLE_EQ(y[0].moyenne(), 13);
  EXPECT_EQ(y[1].joueur, "MARTIN");
  EXPECT_DOUBLE_EQ(y[1].moyenne(), 9);

  int taille = 0;
  EXPECT_EQ(statsseances::titretest(2, "Saut", &taille), "Statistiques sur le test n° 2    (Saut)");
  EXPECT_EQ(taille, 14);
  // A longer name gets a smaller type size, and one of 65 characters is left out of the title
  // altogether. The size pointer may be omitted, as in the last call.
  statsseances::titretest(2, QString(30, 'x'), &taille);
  EXPECT_EQ(taille, 10);
  EXPECT_EQ(statsseances::titretest(3, QString(65, 'x')), "Statistiques sur le test n° 3");
}
