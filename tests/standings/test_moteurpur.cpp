// The standings computed in memory give the table that the engine on the
// files leaves, and touch nothing.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "fixtures/championnat.h"
#include "standings/calculclassement.h"
#include "standings/moteurpur.h"
#include "standings/triclassement.h"

using fixtures::Championnat;

namespace {

using MoteurPur = fixtures::TestChampionnat;

// Six teams over four days: wins, draws, a forfeit, a tapis vert, penalty
// kicks, a missing score, a rest, two teams level on points (head-to-head),
// cards, first-half goals and adjustments.
Championnat saisonpure() {
  Championnat c({"NICE", "LENS", "METZ", "BREST", "LYON", "NANTES"});
  c.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "1", "1"}, {"LYON", "NANTES", "F", "3"}});
  c.journee(2, {{"LENS", "METZ", "0", "2"}, {"BREST", "LYON", "P-1", "2"}, {"NANTES", "NICE", "3", "3"}});
  c.journee(3, {{"NICE", "METZ", "1", "0"}, {"LENS", "LYON", "4", "4", 1}, {"BREST", "NANTES", "2", ""}});
  // This return match leaves the NICE and METZ head-to-head level too: after 1-0 and 1-2, each has
  // one win and two goals.
  c.journee(4, {{"METZ", "NICE", "2", "1"}, {"NANTES", "LENS", "0", "1"}, {"LYON", "BREST", "3", "0"}});
  c.equipe("LENS").penalites = 2;
  c.equipe("BREST").bonus = 1;
  c.equipe("METZ").butspourplus = 1;
  c.cartons("NICE", 1, 2, 1).cartons("METZ", 2, 1, 0);
  c.buts("NICE", 1, {12, 50}).buts("LENS", 1, {30}).buts("METZ", 4, {3, 80});
  return c;
}

// Row 0 of clescriteres holds the sorted order, with columns counted from 1. It is meaningful only
// once triclassement has run.
std::vector<int> ordrefichierpur() {
  std::vector<int> r;
  for (int k = 1; k <= G().clescriteres.borne2(); ++k) r.push_back(G().clescriteres(0, k));
  return r;
}

// Joins the path and bytes of every file under the folder, hidden ones included, so a file added,
// removed, renamed or altered changes the result.
QByteArray contenupur(const QString& dossier) {
  QByteArray tout;
  QDirIterator it(dossier, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  QStringList noms;
  while (it.hasNext()) noms << it.next();
  // QDirIterator promises no order, so without the sort two snapshots of the same files could
  // differ.
  noms.sort();
  for (const QString& n : noms) {
    QFile f(n);
    f.open(QIODevice::ReadOnly);
    tout += n.toUtf8() + '\n' + f.readAll();
  }
  return tout;
}

struct CasPur {
  const char* quoi;
  // Both ends of the range are included: 1 to 4 is the whole four-day season.
  int premier, dernier;
  int16_t confront, modedomext, classmitemps;
  bool cartons;
};

}  // namespace

TEST_F(MoteurPur, DonneLaTableDuMoteurSurLesFichiers) {
  const std::vector<CasPur> cas = {
      {"saison entiere", 1, 4, 0, 0, 0, false},
      {"confrontation directe", 1, 4, 1, 0, 0, false},
      {"une plage de journees", 2, 3, 1, 0, 0, false},
      {"domicile seulement, cartons", 1, 4, 0, 1, 0, true},
      {"exterieur seulement", 1, 4, 1, 2, 0, false},
      {"a la mi-temps", 1, 4, 0, 0, -1, true},
  };
  for (const CasPur& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Each case starts from fresh globals and rewritten files, since the file engine leaves its
    // results in both.
    reinitialiserGlobales();
    saisonpure().ouvrir(d.racine());
    Globales& g = G();
    g.confrontdirecte = c.confront;
    g.modedomext = c.modedomext;
    g.classmitemps = c.classmitemps;
    g.enrreglages.memoireseule().cartons() = c.cartons ? 1 : 0;
    g.nomequipe = QStringLiteral("METZ");

    // The in-memory table is computed before the file engine runs, so it cannot borrow anything
    // from that engine's output. The settings above must already be in place, because
    // reglesenvigueur picks up those in force.
    moteurpur::Entree entree = moteurpur::lire(4, {}, g.dureemitemps);
    entree.courant = g.nomequipe;
    const moteurpur::Classement pur = moteurpur::calculer(entree, moteurpur::reglesenvigueur(), c.premier, c.dernier);
    int16_t p = int16_t(c.premier);
    calculclassement(p, int16_t(c.dernier), 0);
    triclassement(g.confrontdirecte);

    const QVector<ClassemRec> fichier = lecturesprivees::equipes();
    // A fatal check, because the loop below indexes both lists by the same position.
    ASSERT_EQ(pur.equipes.size(), size_t(fichier.size()));
    for (int i = 0; i < fichier.size(); ++i) {
      // Records are compared in their stored form. Both buffers start zeroed, so a byte that
      // ecrire leaves alone cannot cause a false difference.
      QByteArray a(ClassemRec::longueur, '\0'), b(ClassemRec::longueur, '\0');
      pur.equipes[size_t(i)].ecrire(a.data());
      fichier[i].ecrire(b.data());
      EXPECT_EQ(a.toHex(' '), b.toHex(' ')) << fichier[i].nomequipe.toStdString();
    }
    EXPECT_EQ(pur.ordre, ordrefichierpur());
    EXPECT_EQ(pur.bpequipe, g.bpequipe);
    EXPECT_EQ(pur.bcequipe, g.bcequipe);
    // Head-to-head points are compared only in the cases that switch that criterion on.
    if (c.confront == 1) {
      EXPECT_EQ(pur.pointsconfront, g.pointsconfront);
    }
  }
}

TEST_F(MoteurPur, LitUnAutreChampionnatSansRienEcrireNiDeplacer) {
  Championnat ouvert({"A", "B"});
  ouvert.journee(1, {{"A", "B", "1", "0"}});
  const QString autre = d.chemin("Autre.~6K");
  QDir().mkpath(autre);
  saisonpure().ecrire(autre);
  QDir().mkpath(d.chemin("Ouvert.~6K"));
  ouvert.ouvrir(d.chemin("Ouvert.~6K"));
  Globales& g = G();
  // Known values are set here so that the checks at the end can tell whether the computation moved
  // the current day or team.
  g.journee = 1;
  g.nomequipe = QStringLiteral("A");
  g.numequipe = 1;
  // Taken after all the setup writes and over the common root, so it covers both the open
  // championship and the one about to be read.
  const QByteArray avant = contenupur(d.racine());

  const moteurpur::Classement c = moteurpur::calculer(moteurpur::lire(4, autre), moteurpur::reglesenvigueur(), 1, 4);
  // NICE 2-1, 3-3, 1-0, 1-2: 7 points; METZ 1-1, 2-0, 0-1, 2-1: 7 points and a better difference.
  EXPECT_EQ(c.equipes[0].points, 7);
  // Teams keep their entry order here, not their rank: METZ is at index 2 although it comes first.
  EXPECT_EQ(c.equipes[2].points, 7);
  // The lookup ignores case and surrounding blanks, counts ranks from 1 and gives 0 for an unknown
  // team.
  EXPECT_EQ(c.rang(QStringLiteral(" metz ")), 1);
  EXPECT_GT(c.rang(QStringLiteral("NICE")), 1);
  EXPECT_EQ(c.rang(QStringLiteral("PARIS")), 0);

  EXPECT_EQ(contenupur(d.racine()), avant);
  EXPECT_EQ(g.journee, 1);
  EXPECT_EQ(g.nomequipe, QStringLiteral("A"));
  EXPECT_EQ(g.numequipe, 1);
  // The standings file must still resolve to the open championship's folder after another folder
  // has been read.
  EXPECT_TRUE(fichier(numero::classem).chemin().contains(QStringLiteral("Ouvert.~6K")));
}
