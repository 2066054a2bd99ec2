// The fee file: its bytes written from the record's table, the name rules of
// the folder, and saves that leave the old file whole when they fail.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "clubadmin/fees/fichiercotis.h"
#include "core/octets.h"
#include "socle/erreur.h"
#include "support/dossiertemp.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace {

// Fixture that gives each test its own fee folder below a temporary common folder. lire and poser
// go straight to the files with QFile, so the bytes under test are planted and read back without
// the code being tested.
class FichierCotis : public ::testing::Test {
 protected:
  DossierTemp d;
  QString dossier;
  void SetUp() override {
    // DIVERS exists in capitals before the lookup, so dossier() has to find it whatever its case
    // instead of making a second "Divers" beside it.
    QDir().mkpath(d.chemin("commun/DIVERS"));
    dossier = fichiercotis::dossier(d.chemin("commun"));
  }
  // Gives an empty array for a file that is missing or cannot be opened as well as for an empty
  // one, so callers compare the size or the whole content.
  QByteArray lire(const QString& nom) const {
    QFile f(dossier + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // ASSERT_TRUE needs a function returning void, and it leaves only this helper: the calling test
  // goes on after a failed open.
  void poser(const QString& nom, const QByteArray& b) const {
    QFile f(dossier + "/" + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
};

}  // namespace

TEST_F(FichierCotis, LeDossierEstCreeAvecDiversDansLeDossierCommun) {
  EXPECT_EQ(dossier, d.chemin("commun/DIVERS/cotisations"));
  EXPECT_TRUE(QFileInfo(dossier).isDir());
  // A fresh install: the common folder has no "Divers" yet.
  QDir().mkpath(d.chemin("neuf"));
  EXPECT_EQ(fichiercotis::dossier(d.chemin("neuf")), d.chemin("neuf/Divers/cotisations"));
  EXPECT_TRUE(QFileInfo(d.chemin("neuf/Divers/cotisations")).isDir());
  // A common folder that does not exist gives an empty path and is not made; only the two levels
  // below an existing one are created.
  EXPECT_EQ(fichiercotis::dossier(d.chemin("autre")), "");
  EXPECT_FALSE(QFileInfo::exists(d.chemin("autre")));
  EXPECT_EQ(fichiercotis::dossier(""), "");
}

TEST_F(FichierCotis, UneCreationEcritLeRecordDeLaTable) {
  RepondeurScripte r;
  const fichiercotis::Issue i =
      fichiercotis::creer(dossier, "  Dupont Jean ", fichiercotis::nouveau("Seniors", "ASC NICE", "85"));
  ASSERT_EQ(i.resultat, fichiercotis::Resultat::fait);
  // The blanks around the typed name are dropped before it becomes the file name.
  const QByteArray b = lire("Dupont Jean");
  ASSERT_EQ(b.size(), 2454);
  // The expected record starts as zero bytes and only the text fields are then filled with blanks,
  // so a date or amount left unset must be written as zero, not as spaces.
  QByteArray attendu(2454, '\0');
  attendu.replace(0, 40, QByteArray("Seniors").leftJustified(40, ' '));
  attendu.replace(40, 10, QByteArray(10, ' '));
  attendu.replace(50, 30, QByteArray("ASC NICE").leftJustified(30, ' '));
  octets::ecrireSingle(attendu.data() + 440, 85.0f);
  attendu.replace(464, 1500, QByteArray(1500, ' '));
  EXPECT_EQ(b, attendu);
  // Read back, written again unchanged: the same bytes.
  CotisationsRec relu;
  ASSERT_EQ(fichiercotis::lire(dossier + "/Dupont Jean", relu), lectureunique::Etat::lue);
  // Writing the record just read must not shift, trim or pad anything differently, or files would
  // change at each save without an edit.
  fichiercotis::ecrire(dossier + "/Dupont Jean", relu);
  EXPECT_EQ(lire("Dupont Jean"), attendu);
}

// The panel's amount written the French way is read as the fees grid reads it; a text that is
// no number is none.
TEST(MontantCotis, LeMontantDeLaLicenceSeLitALaFrancaise) {
  // No-break, narrow no-break, thin and plain spaces all separate thousands, and both comma and
  // point mark decimals: "1 250,5" gives 1250.5.
  const std::pair<QString, float> cas[] = {{"85", 85.0f},          {"1\u00A0250,00", 1250.0f}, {"1 250,5", 1250.5f},
                                           {"1\u202F250", 1250.0f}, {"1\u2009250.25", 1250.25f}, {"", 0.0f},
                                           {"douze", 0.0f}};
  for (const auto& [montant, attendu] : cas) {
    SCOPED_TRACE(montant.toStdString());
    EXPECT_FLOAT_EQ(fichiercotis::nouveau("Seniors", "ASC NICE", montant).cotisation[0], attendu);
  }
}

TEST_F(FichierCotis, LesChampsSontLusAuxOffsetsDeLaTable) {
  // Bytes not set below stay blank and make no sensible number, so only the fields planted here
  // are compared.
  QByteArray b(2454, ' ');
  octets::ecrireDouble(b.data() + 80 + 8, 36526.0);    // licence date of line 1: 01/01/2000
  octets::ecrireSingle(b.data() + 320 + 4, 30.0f);     // its payment
  octets::ecrireSingle(b.data() + 452, 20.0f);         // deduction
  b.replace(464 + 50, 7, "Maillot");                   // object of line 1
  octets::ecrireSingle(b.data() + 2204 + 4, 100.0f);   // due on line 1
  octets::ecrireSingle(b.data() + 2324 + 4, 40.0f);    // paid on line 1
  octets::ecrireSingle(b.data() + 2444 + 4, 60.0f);    // remainder of the other fees
  // The last two bytes of the 2454 are a 16-bit integer, low byte first: 1 then 0 reads as 1.
  b[2452] = 1;
  b[2453] = 0;
  poser("X", b);
  CotisationsRec c;
  ASSERT_EQ(fichiercotis::lire(dossier + "/X", c), lectureunique::Etat::lue);
  EXPECT_EQ(fichiercotis::textedate(c.dateslicence[1]), "01/01/2000");
  EXPECT_EQ(c.versementslicence[1], 30.0f);
  EXPECT_EQ(c.avoir[0], 20.0f);
  EXPECT_EQ(c.objets[1].trimmed(), "Maillot");
  EXPECT_EQ(c.sommesdues[1], 100.0f);
  EXPECT_EQ(c.sommesversees[1], 40.0f);
  EXPECT_EQ(c.restes[1], 60.0f);
  EXPECT_EQ(c.versementsansdu, 1);
  // A short file is no fee record: nothing of it is taken. A missing one reads wholly blank and is not made.
  poser("Court", QByteArray("Poussins"));
  // The same record is reused on purpose: it must still hold "Maillot" after the damaged file, and
  // lose it after the absent one, so these reads cannot be swapped.
  EXPECT_EQ(fichiercotis::lire(dossier + "/Court", c), lectureunique::Etat::endommage);
  EXPECT_EQ(c.objets[1].trimmed(), "Maillot");
  EXPECT_EQ(fichiercotis::lire(dossier + "/Absent", c), lectureunique::Etat::absent);
  EXPECT_EQ(c.objets[1], "");
  EXPECT_FALSE(QFile::exists(dossier + "/Absent"));
}

TEST_F(FichierCotis, LesNomsRefusesEtLesDoublonsNeCreentRien) {
  fichiercotis::creer(dossier, "Martin Paul", CotisationsRec());
  // message is null where the refusal comes back in the result alone; otherwise it is the text
  // expected in the box, naming the refused character.
  struct Cas {
    const char* quoi;
    QString nom;
    fichiercotis::Resultat resultat;
    const char* message;
  };
  const Cas cas[] = {
      {"vide", "   ", fichiercotis::Resultat::nomvide, nullptr},
      {"même nom, autre casse", "MARTIN PAUL", fichiercotis::Resultat::existedeja, nullptr},
      {"remonte", "../x", fichiercotis::Resultat::nomrefuse, "\"/\""},
      {"séparateur Windows", "a\\b", fichiercotis::Resultat::nomrefuse, "\"\\\""},
      {"interdit par Windows", "a*b", fichiercotis::Resultat::nomrefuse, "\"*\""},
      {"contrôle", QString("a") + QChar(9) + "b", fichiercotis::Resultat::nomrefuse, "contrôle"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // A responder per case keeps one case's expected message from being met by the next.
    RepondeurScripte r;
    if (k.message) r.message(k.message);
    EXPECT_EQ(fichiercotis::creer(dossier, k.nom, CotisationsRec()).resultat, k.resultat);
  }
  // Hidden files are listed too, so a temporary file left by a refused creation would show.
  EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden), QStringList{"Martin Paul"});
  EXPECT_FALSE(QFile::exists(d.chemin("commun/DIVERS/x")));
}

TEST_F(FichierCotis, UnRenommageNEcraseJamaisUnAutreFichier) {
  poser("Martin Paul", QByteArray(2454, 'A'));
  // This needs a file system that tells case apart, or the second write would replace the first.
  // The letters A and B then show which content each name holds.
  poser("martin paul", QByteArray(2454, 'B'));
  RepondeurScripte r;
  EXPECT_EQ(fichiercotis::renommer(dossier, "Martin Paul", "martin paul").resultat, fichiercotis::Resultat::existedeja);
  EXPECT_EQ(lire("Martin Paul"), QByteArray(2454, 'A'));
  EXPECT_EQ(lire("martin paul"), QByteArray(2454, 'B'));
  r.message("\"..\"");
  EXPECT_EQ(fichiercotis::renommer(dossier, "Martin Paul", "..x").resultat, fichiercotis::Resultat::nomrefuse);
  // A change of case of the file itself, trailing blanks dropped.
  QFile::remove(dossier + "/martin paul");
  // With "martin paul" gone, the only name matching in any case is the file being renamed, which
  // must not count as its own duplicate.
  EXPECT_EQ(fichiercotis::renommer(dossier, "Martin Paul", "MARTIN Paul  ").resultat, fichiercotis::Resultat::fait);
  EXPECT_EQ(QDir(dossier).entryList(QDir::Files), QStringList{"MARTIN Paul"});
  EXPECT_EQ(lire("MARTIN Paul"), QByteArray(2454, 'A'));
  // A missing file: said, nothing made.
  const fichiercotis::Issue i = fichiercotis::renommer(dossier, "Personne", "Quelqu'un");
  EXPECT_EQ(i.resultat, fichiercotis::Resultat::echec);
  EXPECT_EQ(i.raison, "Le fichier est introuvable.");
  EXPECT_EQ(fichiercotis::supprimer(dossier, "Personne").resultat, fichiercotis::Resultat::echec);
  EXPECT_EQ(fichiercotis::supprimer(dossier, "martin paul").resultat, fichiercotis::Resultat::fait);  // any case
  EXPECT_TRUE(QDir(dossier).entryList(QDir::Files).isEmpty());
}

TEST_F(FichierCotis, UneEcritureCoupeeLaisseLAncienFichier) {
  poser("Dupont Jean", QByteArray(2454, 'A'));
  CotisationsRec c;
  c.categorie = "Seniors";
  {
    // 1024 bytes is less than the 2454 of a record, so the write breaks off part way. The inner
    // braces end the limit before the folder is checked.
    LimiteTaille limite(1024);
    try {
      fichiercotis::ecrire(dossier + "/Dupont Jean", c);
      ADD_FAILURE() << "une écriture coupée réussit";
    } catch (const ErreurExecution& e) {
      EXPECT_EQ(erreurs::raison(e), "La taille permise pour un fichier est dépassée.");
    }
  }
  EXPECT_EQ(lire("Dupont Jean"), QByteArray(2454, 'A'));
  // One entry, hidden ones included, means the interrupted save left no partial file beside the
  // old one.
  EXPECT_EQ(QDir(dossier).entryList(QDir::Files | QDir::Hidden).size(), 1);
  EXPECT_EQ(fichiercotis::noms(dossier), QStringList{"Dupont Jean"});
}

TEST(DatesCotis, JoursDepuisLe30Decembre1899) {
  // Day 0 stands for no date and shows as empty text, so 30/12/1899 itself cannot be shown;
  // counting starts at 1 for 31/12/1899. Each pair is checked both ways.
  const std::pair<double, const char*> cas[] = {{0, ""}, {1, "31/12/1899"}, {36526, "01/01/2000"}, {45292, "01/01/2024"}};
  for (const auto& [jours, texte] : cas) {
    EXPECT_EQ(fichiercotis::textedate(jours), texte);
    EXPECT_EQ(fichiercotis::valeurdate(texte), jours);
  }
  // A date that is not in the calendar gives 0, the same value as an empty one.
  EXPECT_EQ(fichiercotis::valeurdate("31/02/2024"), 0);
}
