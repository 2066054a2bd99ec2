// The standings sort: every criterion where it decides, the signs, the tie
// rule of the gap passes and the head-to-head pass.
#include <QFile>
#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/journrec.h"
#include "fixtures/championnat.h"
#include "standings/calculclassement.h"
#include "standings/historique.h"
#include "standings/journeeslues.h"
#include "standings/equipes.h"
#include "standings/triclassement.h"
#include "support/dossiertemp.h"

using fixtures::Championnat;
using fixtures::equipeLue;

namespace {

using Tri = fixtures::TestChampionnat;

// The default criteria of a new championship.
const Criteres defaut = {"+Points",  "+Différence de buts", "+Buts Marqués",   "-Buts Encaissés", "+Victoires",
                         "-Matchs joués", "-Défaites",      "-Cartons Rouges", "-Cartons Jaunes",
                         "-Points de Pénalités"};

ClassemRec equipe(const char* nom) {
  ClassemRec e;
  e.nomequipe = nom;
  e.joues = 1;
  return e;
}

// Team numbers in rank order, from clescriteres.
std::vector<int> ordre() {
  std::vector<int> r;
  for (int k = 1; k <= G().clescriteres.borne2(); ++k) r.push_back(G().clescriteres(0, k));
  return r;
}

struct Critere {
  int indice;                    // 0-based position among the default criteria
  int16_t ClassemRec::*champ;    // the counter it sorts on
  int meilleur, moins_bon;       // values of the team that should rank first, and of the other
};

}  // namespace

TEST_F(Tri, ChaqueCritereDecideQuandToutEstEgalAvant) {
  const std::vector<Critere> cas = {
      {0, &ClassemRec::points, 10, 9},        {1, &ClassemRec::difference, 3, 2},
      {2, &ClassemRec::butspour, 8, 7},       {3, &ClassemRec::butscontre, 4, 5},
      {4, &ClassemRec::gagnes, 3, 2},         {5, &ClassemRec::joues, 1, 2},
      {6, &ClassemRec::perdus, 0, 1},         {7, &ClassemRec::cartonsrouges, 0, 1},
      {8, &ClassemRec::cartonsjaunes, 2, 3},  {9, &ClassemRec::penalites, 0, 1},
  };
  for (const Critere& c : cas) {
    SCOPED_TRACE(defaut[size_t(c.indice)].toStdString());
    // The better team is second in record order: only this criterion can move it up.
    ClassemRec a = equipe("A"), b = equipe("B");
    a.*c.champ = int16_t(c.moins_bon);
    b.*c.champ = int16_t(c.meilleur);
    trierequipes({a, b}, defaut, false);
    EXPECT_EQ(ordre(), (std::vector<int>{2, 1}));
    EXPECT_EQ(G().clescriteres(c.indice + 1, 1), c.meilleur);
    // Without it the two stay in record order.
    Criteres sans = defaut;
    sans[size_t(c.indice)] = QString();
    trierequipes({a, b}, sans, false);
    EXPECT_EQ(ordre(), (std::vector<int>{1, 2}));
  }
}

TEST_F(Tri, SigneEtMotCles) {
  ClassemRec a = equipe("A"), b = equipe("B");
  a.points = 4;
  b.points = 7;
  Criteres c{};
  c[0] = "+Points";
  trierequipes({a, b}, c, false);
  EXPECT_EQ(ordre(), (std::vector<int>{2, 1}));
  c[0] = "-Points";
  trierequipes({a, b}, c, false);
  EXPECT_EQ(ordre(), (std::vector<int>{1, 2}));
  // "POINTS" and "NALIT": the last keyword found wins.
  a.penalites = 1;
  c[0] = "-Points de Pénalités";
  trierequipes({b, a}, c, false);
  EXPECT_EQ(ordre(), (std::vector<int>{1, 2}));
  EXPECT_EQ(G().clescriteres(1, 2), 1);
  // Any sign other than "-" sorts the larger first.
  c[0] = "*pénalités";
  trierequipes({b, a}, c, false);
  EXPECT_EQ(ordre(), (std::vector<int>{2, 1}));
}

TEST_F(Tri, EgalitesSelonLesPassesAEcart) {
  // Record order ALPHA 1, CHARLIE 1, BRAVO 5, DELTA 0 point(s). The gap-2 pass
  // sends BRAVO to the top and ALPHA to third place; nothing brings ALPHA back
  // before CHARLIE, which a stable or alphabetical order would.
  std::vector<ClassemRec> t = {equipe("ALPHA"), equipe("CHARLIE"), equipe("BRAVO"), equipe("DELTA")};
  t[0].points = 1;
  t[1].points = 1;
  t[2].points = 5;
  t[3].points = 0;
  trierequipes(t, defaut, false);
  EXPECT_EQ(ordre(), (std::vector<int>{3, 2, 1, 4}));
}

TEST_F(Tri, PersonneNAJoueOrdreDesEnregistrements) {
  std::vector<ClassemRec> t = {equipe("A"), equipe("B"), equipe("C")};
  for (ClassemRec& e : t) e.joues = 0;
  t[2].points = 2;  // a bonus
  trierequipes(t, defaut, false);
  EXPECT_EQ(ordre(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(G().clescriteres(1, 3), 2);
}

namespace {
// A, B and C level on 4 points (each beats one of the others and draws with
// D); D has 3. Goals scored in their meetings: A 5, B 6, C 3; by goal
// difference B and C lead (+1) and A trails (-2).
Championnat triangle() {
  Championnat c({"A", "B", "C", "D"});
  c.journee(1, {{"A", "B", "5", "4"}, {"C", "D", "0", "0"}});
  c.journee(2, {{"B", "C", "2", "0"}, {"D", "A", "0", "0"}});
  c.journee(3, {{"C", "A", "3", "0"}, {"B", "D", "0", "0"}});
  c.journee(4, {{"A", "B", "", ""}, {"C", "D", "", ""}});  // still to play: adds 0
  return c;
}
}  // namespace

TEST_F(Tri, ConfrontationsDirectes) {
  triangle().ouvrir(d.racine());
  int16_t premier = 1;
  calculclassement(premier, 4, 0);

  triclassement(0);
  EXPECT_EQ(ordre(), (std::vector<int>{2, 3, 1, 4}));

  triclassement(1);
  EXPECT_EQ(G().pointsconfront, (QVector<int16_t>{0, 5, 6, 3, 0}));
  EXPECT_EQ(ordre(), (std::vector<int>{2, 1, 3, 4}));
  EXPECT_EQ(G().clescriteres(2, 2), 5);  // the "DIFF" key of A is its head-to-head total
  EXPECT_EQ(G().journee, 4);
  EXPECT_EQ(fichier(numero::journee).chemin(), d.chemin("JOURN04.BRL"));

  // Only the meetings of days 1..journee count, whatever range was computed.
  G().journee = 2;
  calculparticulier();
  EXPECT_EQ(G().pointsconfront, (QVector<int16_t>{0, 5, 6, 0, 0}));
  EXPECT_EQ(G().journee, 2);
}

TEST_F(Tri, ConfrontationsDuCalculParJournee) {
  triangle().ouvrir(d.racine());
  G().confrontdirecte = 1;
  int16_t premier = 1;
  calculclassement(premier, 3, 20);
  EXPECT_EQ(ordre(), (std::vector<int>{2, 1, 3, 4}));
}

TEST_F(Tri, LesConfrontationsDuCalculServentJusquAuProchainChangementDeResultats) {
  triangle().ouvrir(d.racine());
  G().confrontdirecte = 1;
  int16_t premier = 1;
  calculclassement(premier, 4, 0);
  triclassement(1);
  EXPECT_EQ(G().pointsconfront, (QVector<int16_t>{0, 5, 6, 3, 0}));
  // A saved result empties the history; the next sort counts the new score.
  QFile f(d.chemin("JOURN01.BRL"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray b = f.readAll();
  JournRec m;
  m.lire(b.constData());
  m.butsdom = "6";
  m.ecrire(b.data());
  f.seek(0);
  ASSERT_EQ(f.write(b), b.size());
  f.close();
  viderhistorique();
  triclassement(1);
  EXPECT_EQ(G().pointsconfront, (QVector<int16_t>{0, 6, 6, 3, 0}));
}

TEST_F(Tri, CriteresDuFichierDesParametres) {
  Championnat c({"NICE", "LENS", "METZ"});
  c.journee(1, {{"NICE", "LENS", "3", "0"}});
  c.journee(2, {{"METZ", "NICE", "1", "1"}});
  Criteres inverses = defaut;
  inverses[0] = "-Points";
  c.criteres(inverses).ouvrir(d.racine());
  int16_t premier = 1;
  calculclassement(premier, 2, 0);
  triclassement(0);
  EXPECT_EQ(ordre(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(G().enrpara[25].versentier(), 0);  // record 1 back in the buffer
}

// The head-to-head totals are looked up day by day the first time and from an
// index of the meetings when counted again (the history): both give the same
// totals, the first meeting of a day alone counting.
TEST_F(Tri, ConfrontationsRecompteesCommeLaPremiereFois) {
  Championnat c({"A", "B", "C", "D"});
  c.journee(1, {{"A", "B", "2", "1"}, {"C", "D", "1", "1"}});
  c.journee(2, {{"B", "A", "3", "0"}, {"A", "B", "9", "9"}, {"X", "C", "4", "0"}});  // A-B twice: the first
  c.journee(3, {{"D", "C", "0", "2"}, {"A", "D", "1", "0"}});
  c.journee(4, {{"B", "C", "1", "1"}, {"D", "A", "2", "2"}});
  c.ouvrir(d.racine());
  const EquipesLues eq = lireequipes();
  std::vector<ClassemRec> niveau = eq.equipes;
  for (ClassemRec& e : niveau) e.points = 3;  // every pair level
  JourneesLues index(eq, 3);
  for (int dernier : {4, 1, 2, 3, 4, 0}) {
    JourneesLues une(eq, 3);
    calculerconfront(eq, niveau, une, dernier);
    const QVector<int16_t> unefois = G().pointsconfront;
    calculerconfront(eq, niveau, index, dernier);
    EXPECT_EQ(G().pointsconfront, unefois) << "up to day " << dernier;
  }
  JourneesLues une(eq, 3);
  calculerconfront(eq, niveau, une, 4);
  //  A: 2 + 0 (day 2, first meeting) + 1 + 2; B: 1 + 3 + 1; C: 1 + 2 + 1; D: 1 + 0 + 0 + 2.
  EXPECT_EQ(G().pointsconfront, (QVector<int16_t>{0, 5, 5, 4, 3}));
}
