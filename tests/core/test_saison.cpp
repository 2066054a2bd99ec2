// The season in memory: a file of the open championship is read once, kept,
// and read again after any change, the program's own or another process's.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <functional>
#include <sys/stat.h>

#include "core/buteurs.h"
#include "core/classemrec.h"
#include "core/equiprec.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/parametres.h"
#include "core/pararec.h"
#include "core/lectureprivee.h"
#include "core/lecturesprivees.h"
#include "core/saison.h"
#include "socle/ecrituresure.h"
#include "support/dossiertemp.h"
#include "support/ecrituresbrutes.h"

namespace {

// Each test works in a temporary championship folder that SetUp makes the open one through
// G().repertoirecourant, the place where saison::fichier looks up a bare name. A test writes a
// file, takes a version of it from the season, changes the file through the helpers or the
// program's own writers, and asks again. A null version means the season does not keep that file;
// a missing file still gives a version, whose existe() is false.
class Saison : public ::testing::Test {
 protected:
  void SetUp() override {
    reinitialiserGlobales();
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    G().repertoirecourant = dossier;
  }
  // The numbered files are shared by the whole process, so one left open here would carry its
  // handle into the next test. This runs before the member d is destroyed, while the folder is
  // still there.
  void TearDown() override {
    fichier(numero::journee).fermer();
    fichier(numero::classem).fermer();
    reinitialiserGlobales();
  }
  QString chemin(const QString& nom) const { return dossier + "/" + nom; }
  // The path goes from the temporary root, not from dossier, so the folder name must stay the same
  // as in SetUp.
  void ecrire(const QString& nom, const QByteArray& b) const { d.ecrire("Essai.~6K/" + nom, b); }
  // Another process, as a copy or another program changes a file.
  static void dehors(const QString& commande) {
    // execute waits for the shell to end, so the change is complete on return. A failed assertion
    // leaves only this helper: the calling test goes on. Paths are put between single quotes by
    // the callers and must contain none.
    ASSERT_EQ(QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commande}), 0) << commande.toStdString();
  }

  DossierTemp d;
  QString dossier;
};

}  // namespace

TEST_F(Saison, UnFichierEstLuUneFoisPuisRelaApresChaqueChangement) {
  struct Cas {
    const char* quoi;
    std::function<void()> changer;
    bool existe;
    QByteArray apres;
  };
  // Two records, 350 bytes, the same size as the file each case starts from: the size alone cannot
  // reveal any of the rewrites.
  const QByteArray neuf(2 * JournRec::longueur, 'N');
  QByteArray patche(2 * JournRec::longueur, 'A');
  // Record 2 starts one record length in, so bytes 175 to 349 become 'R' and record 1 keeps its
  // 'A'.
  patche.replace(JournRec::longueur, JournRec::longueur, QByteArray(JournRec::longueur, 'R'));
  const std::vector<Cas> cas = {
      {"record written on its fixed number", [this] {
         // The file stays open until the end of the round, so the season must see the record
         // before any close flushes it.
         FichierAleatoire& f = fichier(numero::journee);
         f.ouvrir(chemin("JOURN01.BRL"), JournRec::longueur);
         f.ecrire(2, QByteArray(JournRec::longueur, 'R').constData());
       }, true, patche},
      {"safe writer", [&] { ecrituresure::remplacer(chemin("JOURN01.BRL"), neuf); }, true, neuf},
      {"written in place by another process",
       [&] { dehors("printf '%0350d' 0 > '" + chemin("JOURN01.BRL") + "'"); }, true,
       QByteArray(2 * JournRec::longueur, '0')},
      {"renamed over by another process", [&] {
         // The copy lies in the same folder, so mv is a plain rename: the name then leads to
         // another file, instead of the same one with new bytes.
         ecrire("copie", neuf);
         dehors("mv '" + chemin("copie") + "' '" + chemin("JOURN01.BRL") + "'");
       }, true, neuf},
      {"removed by another process", [this] { dehors("rm '" + chemin("JOURN01.BRL") + "'"); }, false, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // The starting bytes are put back before the memory is emptied, so each case begins with a
    // first reading, whatever the one before left.
    ecrire("JOURN01.BRL", QByteArray(2 * JournRec::longueur, 'A'));
    saison::vider();
    const saison::Version avant = saison::fichier("JOURN01.BRL");
    ASSERT_TRUE(avant);
    EXPECT_EQ(saison::fichier("JOURN01.BRL"), avant) << "kept, not read again";
    c.changer();
    const saison::Version apres = saison::fichier("JOURN01.BRL");
    ASSERT_TRUE(apres);
    EXPECT_EQ(apres->existe(), c.existe);
    EXPECT_EQ(apres->octets(), c.apres);
    EXPECT_EQ(avant->octets(), QByteArray(2 * JournRec::longueur, 'A')) << "a held version does not change";
    fichier(numero::journee).fermer();
  }
}

TEST_F(Saison, UnFichierManquantPuisCreeEtLaCasseDeWindows) {
  const saison::Version manquant = saison::fichier("BUT03.BRL");
  ASSERT_TRUE(manquant);
  EXPECT_FALSE(manquant->existe());
  // The season's version says "missing" and the private read turns that into no result, rather
  // than into a record of zeros.
  EXPECT_FALSE(lireprive<JournRec>(chemin("BUT03.BRL"), 1, 1)) << "a missing file reads as none";
  dehors("printf 'abc' > '" + chemin("but03.brl") + "'");
  const saison::Version cree = saison::fichier("BUT03.BRL");
  ASSERT_TRUE(cree);
  EXPECT_TRUE(cree->existe());
  EXPECT_EQ(cree->octets(), "abc");
}

TEST_F(Saison, CeQuiNEstPasGardeSeLitSurLeDisque) {
  ecrire("PARA.BRL", "x");
  ecrire("JOURN01.BRL", "x");
  EXPECT_FALSE(saison::fichier("PARA.BRL")) << "not one of the season's files";
  QDir().mkpath(d.chemin("Autre.~6K"));
  d.ecrire("Autre.~6K/JOURN01.BRL", "y");
  // Unlike fichier, chemin takes a full path. This file exists and has a day file's name; only its
  // folder rules it out.
  EXPECT_FALSE(saison::chemin(d.chemin("Autre.~6K/JOURN01.BRL"))) << "another championship";
  ASSERT_EQ(::mkfifo(QFile::encodeName(chemin("JOURN02.BRL")).constData(), 0600), 0);
  EXPECT_FALSE(saison::fichier("JOURN02.BRL")) << "no regular file";
  // 201 records of 175 bytes make 35,175 bytes.
  ecrire("JOURN03.BRL", QByteArray(201 * JournRec::longueur, 'x'));
  EXPECT_FALSE(saison::fichier("JOURN03.BRL")) << "larger than a day file can be";
  // The switch outlives the call, so it is turned back on below. The check in between is an
  // EXPECT, which does not leave the test when it fails.
  saison::activer(false);
  EXPECT_FALSE(saison::fichier("JOURN01.BRL"));
  saison::activer(true);
  ASSERT_TRUE(saison::fichier("JOURN01.BRL"));
  G().repertoirecourant = d.chemin("Autre.~6K");
  EXPECT_EQ(saison::fichier("JOURN01.BRL")->octets(), "y") << "the open championship's file, not the old one's";
}

TEST_F(Saison, LecturePriveeDepuisLaMemoire) {
  JournRec m;
  m.equipedom = "NICE";
  // 185 bytes: record 1 whole, 10 bytes of record 2, nothing of record 3. Three records are still
  // returned.
  QByteArray b(JournRec::longueur + 10, '\0');  // a cut tail reads as zeros
  m.ecrire(b.data());
  ecrire("JOURN01.BRL", b);
  const auto r = lireprive<JournRec>(chemin("JOURN01.BRL"), 1, 3);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->size(), 3);
  EXPECT_EQ((*r)[0].equipedom.trimmed(), "NICE");
  JournRec zeros;
  // The expected field is decoded from zero bytes, since a zero-filled text field reads as NUL
  // characters and not as an empty string.
  zeros.lire(QByteArray(JournRec::longueur, '\0').constData());
  EXPECT_EQ((*r)[1].equipedom, zeros.equipedom);
  EXPECT_EQ((*r)[2].equipedom, zeros.equipedom);
  EXPECT_TRUE(saison::octetsgardes() >= b.size());
}

// The day shown (number 3) is opened again only when its file changed: a file
// changed by another process, in place, renamed over or removed, is read anew.
TEST_F(Saison, LaJourneeConsulteeSuitSonFichier) {
  const struct {
    const char* quoi;
    const char* commande;  // @J: the day file, @C: a scratch file beside it
    QByteArray apres;      // record 1 read back (zeros: no record)
  } cas[] = {
      {"unchanged", "true", QByteArray(JournRec::longueur, 'A')},
      {"written in place", "printf '%0175d' 0 > '@J'", QByteArray(JournRec::longueur, '0')},
      {"renamed over", "printf '%0175d' 0 | tr 0 B > '@C' && mv '@C' '@J'", QByteArray(JournRec::longueur, 'B')},
      {"removed", "rm '@J'", QByteArray(JournRec::longueur, '\0')},
  };
  // With one day in the championship, day 1 is within bounds and keeps its number when the day is
  // opened.
  G().nbjournees = 1;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    ecrire("JOURN01.BRL", QByteArray(JournRec::longueur, 'A'));
    G().journee = 1;
    consulterjournee();
    // Filled with 'x' so that a read leaving the buffer untouched fails the comparison.
    QByteArray lu(JournRec::longueur, 'x');
    fichier(numero::journee).lire(1, lu.data());
    EXPECT_EQ(lu, QByteArray(JournRec::longueur, 'A'));
    dehors(QString::fromLatin1(c.commande).replace("@J", chemin("JOURN01.BRL")).replace("@C", chemin("copie")));
    // Nothing is closed between the two calls: consulterjournee itself has to notice the change
    // and drop the old handle.
    consulterjournee();
    fichier(numero::journee).lire(1, lu.data());
    EXPECT_EQ(lu, c.apres);
    fichier(numero::journee).fermer();
  }
}

// The parameters are read from the season once PARA.BRL is held, and again once it changes.
TEST_F(Saison, LesParametresSuiventLeurFichier) {
  fichier(numero::para).ouvrir(chemin("PARA.BRL"), ParaRec::longueur);
  G().enrpara.memoireseule() = ParaRec{};
  G().enrpara.memoireseule()[5] = Valeur::entier(7);
  ecrireparametres();
  // Memory is set to 0 after 7 was written, so the 7 expected below can only come from reading the
  // file.
  G().enrpara.memoireseule()[5] = Valeur::entier(0);
  lireparametres();
  EXPECT_EQ(G().enrpara[5].versentier(), 7);
  EXPECT_FALSE(saison::fichier("PARA.BRL")) << "the season's other readers are not given it";
  ParaRec autre;
  autre[5] = Valeur::entier(9);
  QByteArray b(ParaRec::longueur, '\0');
  autre.ecrire(b.data());
  ecrire("PARA.BRL", b);  // rewritten in place, as another program would
  lireparametres();
  EXPECT_EQ(G().enrpara[5].versentier(), 9);
  const ParaRec r2 = enregistrementparametres(2);  // past the end: zeros, as from the disk
  EXPECT_TRUE(r2[5].estvide());
  // TearDown closes only the day and ranking files, so this one is closed here.
  fichier(numero::para).fermer();
}

// A file found (or not) in the open championship is looked up again once the
// folder's watch tells of a change there, whoever made it.
TEST_F(Saison, LeCheminDUnFichierSuitLeDossier) {
  const QString nom = QStringLiteral("EQUIP02.BRL");
  ecrire(nom, "x");
  // This first lookup gives the season an answer to keep, which the first case then makes stale.
  EXPECT_EQ(lecturesprivees::fichier(nom), chemin(nom));
  struct Cas {
    const char* quoi;
    QString commande;
    QString attendu;
  };
  // The cases form a chain: each command starts from what the one before left, so their order
  // matters. A link gives no path here even when it leads to a regular file of the same folder.
  const std::vector<Cas> cas = {
      {"removed", "rm '" + chemin(nom) + "'", QString()},
      {"made again in another case", "printf y > '" + chemin("equip02.brl") + "'", chemin("equip02.brl")},
      {"made a link", "rm '" + chemin("equip02.brl") + "' && printf z > '" + chemin("autre") + "' && ln -s autre '" +
                          chemin(nom) + "'", QString()},
      {"made a folder", "rm '" + chemin(nom) + "' && mkdir '" + chemin(nom) + "'", QString()},
      {"a file again", "rmdir '" + chemin(nom) + "' && printf x > '" + chemin(nom) + "'", chemin(nom)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    dehors(c.commande);
    EXPECT_EQ(lecturesprivees::fichier(nom), c.attendu);
    EXPECT_EQ(lecturesprivees::fichier(nom), c.attendu) << "asked again";
  }
  saison::activer(false);
  dehors("rm '" + chemin(nom) + "'");
  EXPECT_EQ(lecturesprivees::fichier(nom), QString()) << "without the season, the disk itself";
  saison::activer(true);
}

// A team's number follows its file, written through its fixed number or by another process.
TEST_F(Saison, LeNumeroDUneEquipeSuitLeFichierDesEquipes) {
  // One record per name, in order: a team's number is the position of its record, counted from 1.
  auto equipes = [](std::initializer_list<const char*> noms) {
    QByteArray b;
    for (const char* n : noms) {
      ClassemRec r;
      r.nomequipe = QString::fromLatin1(n);
      QByteArray o(ClassemRec::longueur, '\0');
      r.ecrire(o.data());
      b += o;
    }
    return b;
  };
  ecrire("CLASSEM.BRL", equipes({"NICE", "LENS", "BREST", "LENS"}));
  FichierAleatoire& f = fichier(numero::classem);
  f.ouvrir(chemin("CLASSEM.BRL"), ClassemRec::longueur);
  EXPECT_EQ(numeroequipe(" lens "), 2) << "compared without blanks or case, the first of a name";
  EXPECT_EQ(numeroequipe("Brest"), 3);
  EXPECT_EQ(numeroequipe("PARIS"), 0);
  const QByteArray paris = equipes({"PARIS"});
  // Record 3 held BREST, so one write must both give PARIS its number and take BREST's away.
  f.ecrire(3, paris.constData());
  EXPECT_EQ(numeroequipe("PARIS"), 3) << "written through its fixed number";
  EXPECT_EQ(numeroequipe("BREST"), 0);
  d.ecrire("Essai.~6K/copie", equipes({"BREST", "NICE"}));
  dehors("mv '" + chemin("copie") + "' '" + chemin("CLASSEM.BRL") + "'");
  // After the rename the old handle would still lead to the replaced file; opening again reaches
  // the new one, where NICE has moved from 1 to 2.
  f.ouvrir(chemin("CLASSEM.BRL"), ClassemRec::longueur);
  EXPECT_EQ(numeroequipe("NICE"), 2) << "replaced by another process";
  EXPECT_EQ(numeroequipe("LENS"), 0);
  saison::activer(false);
  EXPECT_EQ(numeroequipe("NICE"), 2) << "read from the disk alike";
  saison::activer(true);
}

// The files of a first reading share large blocks: each version still holds its
// own bytes alone, a zero after them, and outlives the season that read it.
TEST_F(Saison, LesFichiersLusEnsembleNeSeMelentPas) {
  const int nb = 30;  // some 6 MB: more than one block
  // The letter depends on the file and the record: file 1 starts with 'B', file 2 with 'C'.
  // Neighbouring files thus differ at every byte, and a shifted or mixed block shows.
  const auto contenu = [](int e) {
    QByteArray b(46 * EquipRec::longueur, Qt::Uninitialized);
    for (qsizetype i = 0; i < b.size(); ++i) b[i] = char('A' + (e + i / EquipRec::longueur) % 26);
    return b;
  };
  for (int e = 1; e <= nb; ++e) ecrire(nomFichierNumerote("EQUIP", e), contenu(e));
  saison::vider();
  std::vector<saison::Version> lues;
  for (int e = 1; e <= nb; ++e) lues.push_back(saison::fichier(nomFichierNumerote("EQUIP", e)));
  QByteArray copie = lues[0]->octets();
  // Changing and lengthening the copy must give it memory of its own; written in place, it would
  // alter file 1 or run into the bytes that follow it in the block.
  copie[0] = 'z';
  copie.append("suite");
  // The season lets go of everything, so from here the versions in lues alone must keep their
  // bytes alive.
  saison::vider();
  for (int e = 1; e <= nb; ++e) {
    SCOPED_TRACE(e);
    ASSERT_TRUE(lues[size_t(e - 1)]);
    const QByteArray& b = lues[size_t(e - 1)]->octets();
    EXPECT_EQ(b, contenu(e));
    // The byte just past the end is read on purpose: code taking constData() as a C string relies
    // on a zero there, not on the next file's first byte.
    EXPECT_EQ(b.constData()[b.size()], '\0');
  }
  EXPECT_EQ(copie.left(1), "z");
  EXPECT_TRUE(copie.endsWith("suite"));
  // Read again after a change: the new bytes, the old version as it was.
  ecrire("EQUIP02.BRL", contenu(7));
  EXPECT_EQ(saison::fichier("EQUIP02.BRL")->octets(), contenu(7));
  EXPECT_EQ(lues[1]->octets(), contenu(2));
}
