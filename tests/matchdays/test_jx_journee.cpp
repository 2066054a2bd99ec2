/*
 * Checks the layer that turns grid rows into match records and words the messages about them,
 * without opening a window. The writing tests build a championship, open its day file, pass rows
 * to ecrirelignes and read the result back, either record by record or as raw bytes. One of them
 * kills a child process in mid-save and compares the surviving file with two known versions. The
 * message tests only compare returned texts, and the last test checks which empty files a cleanup
 * may delete.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "socle/ecrituresure.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/journees.h"
#include "fixtures/championnat.h"
#include "matchdays/jx_journee.h"

namespace {

using namespace jxjournee;
using fixtures::Championnat;

class JourneeJx : public fixtures::TestChampionnat {};

// A grid row carries two teams and two scores, so the other fields of a record must survive a
// save. The fixture therefore plants a shoot-out mark and two reserve values before writing.
TEST_F(JourneeJx, EcrireLesLignesGardeCeQuiNEstPasALaGrille) {
  Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"NICE", "LENS", "1", "1"}, {"METZ", "BREST", "", ""}});
  c.match(1, 1).tirsaubut = 1;
  c.match(1, 1).reserve1 = 77;
  c.match(1, 2).reserve2 = -5;
  c.date(1, "Samedi 7 Septembre 2002");
  c.ouvrir(d.racine());
  ouvrirjournee();
  // The mark goes with the score; the invitation keeps the stored date; texts are cut.
  const QVector<jxjournee::Ligne> lignes = {{"NICE", "", "", "LENS"}, {"Metz Football Club Lorraine", "P123", "12", "BREST  "}};
  // The third argument asks for the count of draws. Two blank scores are not a draw and "P123"
  // against "12" is not level, so the count is 0 here.
  EXPECT_EQ(ecrirelignes(lignes, invitationdate, true), 0);
  JournRec m1, m2;
  lireenr(numero::journee, 1, m1);
  lireenr(numero::journee, 2, m2);
  EXPECT_EQ(m1.tirsaubut, 0);
  EXPECT_EQ(m1.reserve1, 77);
  EXPECT_EQ(m2.reserve2, -5);
  EXPECT_EQ(m1.datetexte.trimmed(), "Samedi 7 Septembre 2002");
  // Team names are cut to 25 characters and scores to 3, so "P123" becomes "P12". Shorter names
  // are padded with blanks to the same 25, as the last check shows with 5 letters and 20 blanks.
  EXPECT_EQ(m2.equipedom, "Metz Football Club Lorrai");
  EXPECT_EQ(m2.butsdom, "P12");
  EXPECT_EQ(m2.equipeext, "BREST" + QString(20, QChar(32)));
  // "FG" on both sides counts as a draw for the warning; a new date reaches every record.
  EXPECT_EQ(ecrirelignes({{"NICE", "FG", "FG", "LENS"}, {"METZ", "2", "2", "BREST"}}, " Dimanche 8 Septembre 2002 ", true), 2);
  // Two level scores again, but with the count switched off the result is 0. The date is still
  // written, here checked on the second record.
  EXPECT_EQ(ecrirelignes({{"NICE", "2", "2", "LENS"}, {"METZ", "2", "2", "BREST"}}, "x", false), 0);
  lireenr(numero::journee, 2, m2);
  EXPECT_EQ(m2.datetexte.trimmed(), "x");
}

// A save killed at any moment leaves the old day or the new one, never a mix of their matches.
TEST_F(JourneeJx, UneSauvegardeTueeLaisseLAncienneOuLaNouvelleJournee) {
  QStringList noms;
  for (int i = 0; i < 20; ++i) noms << QStringLiteral("EQUIPE%1").arg(i);
  Championnat c(noms);
  c.ouvrir(d.racine());
  ouvrirjournee();
  QVector<jxjournee::Ligne> a, b;
  // Each match of b swaps the teams of a and has another score, so a file holding some records of
  // each equals neither reference.
  for (int k = 0; k < 10; ++k) {
    a.push_back({noms[2 * k], "1", "0", noms[2 * k + 1]});
    b.push_back({noms[2 * k + 1], "2", "3", noms[2 * k]});
  }
  const QString chemin = fichier(numero::journee).chemin();
  // Each version is saved once and read back, which gives the two byte images that later reads are
  // compared with. Version a is written last and is the one on disk when the kills begin.
  ecrirelignes(b, "Samedi 7 Septembre 2002", false);
  const QByteArray nouvelle = d.lire(QFileInfo(chemin).fileName());
  ecrirelignes(a, "Dimanche 8 Septembre 2002", false);
  const QByteArray ancienne = d.lire(QFileInfo(chemin).fileName());
  ASSERT_NE(ancienne, nouvelle);
  // Kills spread over the time a few saves take here.
  QElapsedTimer duree;
  duree.start();
  ecrirelignes(a, "Dimanche 8 Septembre 2002", false);
  // One save is timed, with a floor of 200 microseconds, and the delays run up to four times that.
  // A save of 500 microseconds gives kills between 0 and 2000, so they fall before, during and
  // between saves.
  const int micro = int(std::max<qint64>(duree.nsecsElapsed() / 1000, 200));
  std::mt19937 hasard(17);
  std::uniform_int_distribution<int> delai(0, 4 * micro);
  int melanges = 0;
  for (int essai = 0; essai < 200; ++essai) {
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      // The child saves both versions in turn until it is killed. An exception must not escape
      // into the test runner's copy in this process, hence the catch and the _exit, which skips
      // the exit handlers inherited from the parent.
      try {
        for (;;) {
          ecrirelignes(b, "Samedi 7 Septembre 2002", false);
          ecrirelignes(a, "Dimanche 8 Septembre 2002", false);
        }
      } catch (...) {
      }
      _exit(1);
    }
    usleep(useconds_t(delai(hasard)));
    kill(enfant, SIGKILL);
    // SIGKILL takes effect asynchronously. Waiting for the child ensures that it has stopped
    // writing before the file is read, and leaves no zombie.
    waitpid(enfant, nullptr, 0);
    const QByteArray lue = d.lire(QFileInfo(chemin).fileName());
    if (lue != nouvelle && lue != ancienne) ++melanges;
  }
  EXPECT_EQ(melanges, 0);
  // The scratch files the kills left are removed at the next opening.
  ecrituresure::enleverbrouillons(d.racine());
  EXPECT_TRUE(QDir(d.racine()).entryList({".brouillon-*"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(MessagesJx, NulsTirsEtLibelles) {
  EXPECT_TRUE(messagenuls(2).startsWith("Il y a 2 matchs nuls pour cette journée.\r\n\r\nOr vous avez indiqué"));
  EXPECT_TRUE(messagenuls(1).startsWith("Il y a 1 match nul pour cette journée."));
  EXPECT_TRUE(messagenuls(1).endsWith("\r\n\r\nVeuillez vérifier svp"));
  JournRec m;
  m.equipedom = "SAINT ETIENNE";
  m.equipeext = "LENS";
  m.butsdom = "0  ";
  m.butsext = "1  ";
  AnnonceTirs a = annoncetirs(m);
  EXPECT_FALSE(a.egal);
  EXPECT_FALSE(a.domgagne);
  EXPECT_EQ(a.phrase, "Saint Etienne - Lens s'est terminé par l'épreuve des tirs au but et Lens l'a emporté 1 tir au but à 0.");
  EXPECT_EQ(textepointstirs(m, 1, 2), "1 point pour Saint Etienne et 2 points pour Lens");
  m.butsext = "";
  m.butsdom = "";
  EXPECT_TRUE(annoncetirs(m).egal) << "a match never saved counts as level";
  EXPECT_EQ(libellejournee(1), " 1ère  Journée ");
  EXPECT_EQ(libellejournee(12), " 12 ème  Journée ");
  EXPECT_EQ(texteexempt("PARIS SG"), "  Exempt : Paris Sg  ");
  // Only whole 85-byte records count: 510 bytes hold 6 teams, and 84 more bytes still leave 6.
  EXPECT_EQ(nbequipes(6 * 85), 6);
  EXPECT_EQ(nbequipes(6 * 85 + 84), 6);
  EXPECT_TRUE(messagetronque(6 * 85 + 84).contains("Seules les 6 équipes entières"));
  // One, and none: the singular and its agreement.
  struct Cas {
    qint64 taille;
    int longueur;
    const char* unite;
    bool feminin;
    const char* suite;
  };
  // The wording follows the number of whole records, size divided by length: 200 / 175 gives 1, 50
  // / 175 gives 0 and 400 / 175 gives 2. The flag makes the adjectives and participles agree with
  // a feminine unit.
  for (const Cas& c : {Cas{200, 175, "match", false, "Seul le match entier qu'il contient est pris en compte ;"},
                       Cas{100, 85, "équipe", true, "Seule l'équipe entière qu'il contient est prise en compte ;"},
                       Cas{250, 238, "enregistrement", false, "Seul l'enregistrement entier qu'il contient est pris"},
                       Cas{50, 175, "match", false, "Il ne contient aucun match entier ; le fichier est conservé tel quel."},
                       Cas{50, 85, "équipe", true, "Il ne contient aucune équipe entière ;"},
                       Cas{400, 175, "match", false, "Seuls les 2 matchs entiers qu'il contient sont pris en compte ;"}}) {
    SCOPED_TRACE(c.suite);
    const QString m = messagelongueur("de la journée", "JOURN01.BRL", c.taille, c.longueur, QString::fromUtf8(c.unite),
                                      c.feminin);
    EXPECT_TRUE(m.startsWith(QStringLiteral("La longueur du fichier de la journée \"JOURN01.BRL\" (%1 octets) n'est "
                                            "pas un multiple de %2.\r\n\r\n")
                                 .arg(c.taille)
                                 .arg(c.longueur)))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QString::fromUtf8(c.suite))) << m.toStdString();
  }
}

TEST(MessagesJx, ButeursDuJour) {
  G().typesbuts[2] = {QStringLiteral("Penalty"), QStringLiteral("sur ")};
  ButRec b;
  // Slot 2 stays empty and must not end the list, since slot 3 is still printed. Nature 2 selects
  // the entry set above, and a minute of 0 prints no minute.
  b.buteurs[0] = "DUPONT";
  b.minutes[0] = 12;
  b.natures[0] = 2;
  b.buteurs[1] = "JEAN-CHRISTOPHE MARTINEZ";  // 24 characters: whole, after one blank
  b.buteurs[3] = "LEROY";
  b.minutes[3] = 0;
  EXPECT_EQ(textebuteurs(b), "          Dupont  sur penalty à la 12ème\r\n"
                             " Jean-christophe Martinez  \r\n"
                             "           Leroy  \r\n");
  // The goal types live in the process-wide globals, so they are reset for the tests that follow.
  reinitialiserGlobales();
}

TEST(FichiersVidesJx, SeulementDansLeDossierResolu) {
  DossierTemp t;
  QDir().mkpath(t.chemin("champ/sous"));
  // Opening for writing is enough to create each file with no bytes.
  for (const char* n : {"champ/A.BRL", "champ/sous/B.BRL", "dehors.BRL"}) QFile(t.chemin(n)).open(QIODevice::WriteOnly);
  QFile plein(t.chemin("champ/PLEIN.BRL"));
  ASSERT_TRUE(plein.open(QIODevice::WriteOnly));
  plein.write("x");
  plein.close();
  // The link leads to an empty file outside the folder. Judging it by its target's size would
  // delete the link or the target, and both must stay.
  QFile::link(t.chemin("dehors.BRL"), t.chemin("champ/LIEN.BRL"));
  supprimerfichiersvides("champ");  // relative: not resolved, nothing deleted
  supprimerfichiersvides(t.chemin("absent"));
  EXPECT_TRUE(QFile::exists(t.chemin("champ/A.BRL")));
  // With an absolute path, only the empty file directly in the folder goes. One with content, one
  // in a subfolder and one outside are kept.
  supprimerfichiersvides(t.chemin("champ"));
  EXPECT_FALSE(QFile::exists(t.chemin("champ/A.BRL")));
  EXPECT_TRUE(QFile::exists(t.chemin("champ/PLEIN.BRL")));
  EXPECT_TRUE(QFile::exists(t.chemin("champ/sous/B.BRL")));
  EXPECT_TRUE(QFile::exists(t.chemin("dehors.BRL")));
  EXPECT_TRUE(QFileInfo(t.chemin("champ/LIEN.BRL")).isSymLink());
}

}  // namespace
