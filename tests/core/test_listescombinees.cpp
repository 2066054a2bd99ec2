// The combined player lists of the common folder: conformity, listing,
// loading, and names that would leave "divers".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTreeWidget>

#include "core/globales.h"
#include "core/listescombinees.h"
#include "fixtures/championnat.h"
#include "support/repondeur.h"

namespace {

// Exercises the combined player lists kept in the "divers" folder of the common folder: checking a
// file's length, filling a list, combo box or tree from it, listing the names available and
// turning a name into a path. The fixture points G().dossiercommun inside the test's own folder
// once the parent SetUp has run, and liste() writes raw bytes there. The tests then pass bare
// names to the functions, which find the files through that global. RepondeurScripte holds the
// messages a test expects.
class Listes : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    G().dossiercommun = d.chemin("commun");
    QDir().mkpath(G().dossiercommun);
  }
  QString liste(const QString& nom, const QByteArray& octets) {
    return fixtures::ecrireliste(G().dossiercommun, nom, octets);
  }
};

TEST_F(Listes, ConformiteSelonLaLongueur) {
  liste("Vide_LJX", {});
  liste("Deux_LJX", fixtures::listejoueurs({"DUPONT J.", "MARTIN P."}));
  liste("Court_LJX", QByteArray(129, ' '));
  {
    RepondeurScripte r;
    EXPECT_TRUE(verifliste("Vide_LJX", 0));
    EXPECT_TRUE(verifliste("Deux_LJX", 0));
    EXPECT_TRUE(verifliste("Court_LJX", 0));  // under half a record: an empty list
    EXPECT_TRUE(verifliste("Absente_LJX", 0));
  }
  // An absent list counts as conforming, but checking it must not create the file.
  EXPECT_FALSE(QFile::exists(cheminliste("Absente_LJX")));

  QListWidget l;
  EXPECT_TRUE(chargercombinee(&l, "Vide_LJX"));
  EXPECT_EQ(l.count(), 0);
  QComboBox c;
  EXPECT_TRUE(chargercombinee(&c, "Deux_LJX"));
  ASSERT_EQ(c.count(), 2);
  EXPECT_EQ(c.itemText(0), QString("DUPONT J.").leftJustified(30, ' '));
  QTreeWidget v;
  EXPECT_TRUE(chargercombinee(&v, "Deux_LJX"));
  EXPECT_EQ(v.topLevelItemCount(), 2);
  EXPECT_FALSE(chargercombinee(&v, "Absente_LJX"));
  // The failed load empties the tree: the two players of the previous load are gone.
  EXPECT_EQ(v.topLevelItemCount(), 0);
}

TEST_F(Listes, UneListeNonConformeEstSignaleeEtMiseDeCoteEnMode0) {
  const QString chemin = liste("Seniors_LJX", QByteArray(600, 'x'));
  RepondeurScripte r;
  r.message("La  liste combinée de joueurs intitulée \"Seniors\" n'est  plus conforme.\r\n\r\n"
            "Vous devrez la recréer au nouveau format dans l'écran principal.\r\n\r\n"
            "(Menu \"Effectif-Equipes\" puis sous/menu \"Liste des joueurs  (création)\")    ");
  QListWidget l;
  EXPECT_FALSE(chargercombinee(&l, "Seniors_LJX"));  // mode 1: kept
  EXPECT_TRUE(QFile::exists(chemin));
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, "Paramètres");
  EXPECT_EQ(r.vues[0].contexte, 165);
  EXPECT_EQ(r.vues[0].style, ui::style::OK | ui::style::Information | ui::style::BoutonAide | ui::style::DefautBouton2);

  // The message is expected a second time, because each check of the bad file reports it again.
  // Mode 0 then renames the file with ".ANC" added, its bytes unchanged.
  r.message("n'est  plus conforme.");
  EXPECT_FALSE(verifliste("Seniors_LJX", 0));
  EXPECT_FALSE(QFile::exists(chemin));
  QFile ancienne(chemin + ".ANC");
  ASSERT_TRUE(ancienne.open(QIODevice::ReadOnly));
  EXPECT_EQ(ancienne.readAll(), QByteArray(600, 'x'));
  // The renamed file no longer counts as a list, so nothing is left to show and the widget is
  // hidden.
  EXPECT_FALSE(listercombinees(&l, 0));
  EXPECT_TRUE(l.isHidden());
}

TEST_F(Listes, ListerDansLOrdreDesNomsSansLeSuffixe) {
  // A folder brought from Windows may spell "divers" otherwise.
  const QString divers = G().dossiercommun + "/DIVERS";
  QDir().mkpath(divers);
  for (const char* n : {"Minimes_LJX", "Cadets_LJX", "Autre.txt", "Vieille_LJX.ANC"})
    QFile(divers + "/" + n).open(QIODevice::WriteOnly);
  QComboBox c;
  c.addItem("avant");
  EXPECT_TRUE(listercombinees(&c, 0));
  QStringList vus;
  for (int i = 0; i < c.count(); ++i) vus << c.itemText(i);
  EXPECT_EQ(vus, QStringList({"Cadets", "Minimes"}));
  EXPECT_FALSE(c.isHidden());
}

TEST_F(Listes, UnNomQuiSortiraitDeDiversNAtteintAucunFichier) {
  fixtures::ecrireliste(d.racine(), "Dehors_LJX", QByteArray(600, 'x'));  // beside "commun", not in it
  liste("Juniors_LJX", {});
  RepondeurScripte r;  // no message: nothing outside is read
  QListWidget l;
  // From "commun/divers", the first name climbs two folders and comes down exactly on the
  // Dehors_LJX file written above. "a/b_LJX" would stay below "divers" but is refused as well.
  for (const char* n : {"../../divers/Dehors_LJX", "../Juniors_LJX", "a/b_LJX", ".."}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(cheminliste(n).isEmpty());
    EXPECT_FALSE(chargercombinee(&l, n));
    // Unlike an absent list, a name that gives no path does not conform.
    EXPECT_FALSE(verifliste(n, 0));
  }
  // Mode 0 would have renamed this file, had the name reached it.
  EXPECT_TRUE(QFile::exists(d.chemin("divers/Dehors_LJX")));
  EXPECT_EQ(sansextension("_LJX"), "");
  EXPECT_EQ(sansextension("Minimes_LJX"), "Minimes");
}

}  // namespace
