// The rows of the squad: a team, the championship, the fee states and the
// combined lists, over files written by hand from the records' tables.
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "effectif_fixture.h"
#include "core/joueursrec.h"
#include "squad/remplissageeffectif.h"
#include "support/dossiertemp.h"

using namespace effectiffixture;
namespace re = remplissageeffectif;

namespace {

// A record with all its text fields filled, each of which lands in one column of the row expected
// below. The first name is in lower case on purpose: the row and the fee file's name both show it
// as "Jean-marc".
Personne complet() {
  Personne p;
  p.nom = "DUPONT";
  p.prenom = "jean-marc";
  p.naissance = "15/03/1990";
  p.lieu = "Lille";
  p.depuis = "2005";
  p.poste = "Gardien";
  p.zonelibre = "Gaucher";
  p.categorie = "Seniors";
  p.nationalite = "Française";
  p.adresse = "3 rue Haute";
  p.complement = "Bât. B";
  p.codepostal = "59000";
  p.ville = "Lille";
  p.tel = "0320000000";
  p.portable = "0600000000";
  p.email = "jm@exemple.fr";
  p.licence = "123456";
  p.typelicence = "Libre";
  p.datelicence = "01/09/2020";
  p.dossard = 1;
  p.taille = 182;
  return p;
}

// Each test gets its own temporary folder, holding a championship folder and a separate common
// folder where the fee files and the combined lists go. Tests that need other contents overwrite
// these files before calling the code.
class Remplissage : public ::testing::Test {
 protected:
  DossierTemp d;
  QString champ() const { return d.chemin("Essai.~6K"); }
  QString commun() const { return d.chemin("commun"); }
  // RACING: records 1, 2 and 4 players (3 with a blank surname), 66 and 67 officials; STADE one
  // player; NANTES no players file.
  void SetUp() override {
    // The order of the teams decides the players file: RACING is first and reads J01.BRL, STADE is
    // second and reads J02.BRL. NANTES, third, would need J03.BRL, which is left out.
    ecrirefichier(champ() + "/CLASSEM.BRL", equipes({"RACING", "STADE", "NANTES"}));
    Personne seul;
    seul.nom = "SEUL";
    Personne vide;
    vide.prenom = "sans nom";
    Personne b;
    b.nom = "MARTIN";
    b.prenom = "luc";
    Personne d1, d2;
    d1.nom = "COACH";
    d2.nom = "ADJOINT";
    ecrirefichier(champ() + "/J01.BRL", joueurs({{1, complet()}, {2, b}, {3, vide}, {4, seul}, {66, d1}, {67, d2}}));
    Personne z;
    z.nom = "ZOLA";
    ecrirefichier(champ() + "/J02.BRL", joueurs({{1, z}}));
  }
};

// The surname is column 0 of a row, enough to tell which records were kept and in what order.
QStringList noms(const QVector<QStringList>& lignes) {
  QStringList n;
  for (const QStringList& l : lignes) n << l[0];
  return n;
}

}  // namespace

TEST_F(Remplissage, LEquipeLesDirigeantsEtLaTotalite) {
  // The team is found despite the spaces and the lower case. The third argument keeps to that
  // team, and plage(-1) takes the players without the officials.
  const auto r = re::listotal(champ(), " racing ", false, re::plage(-1), commun());
  ASSERT_TRUE(r.fait);
  ASSERT_EQ(noms(r.lignes), QStringList({"DUPONT", "MARTIN", "SEUL"}));
  // Indexes 19 and 20, the fee state and the amount due, are empty because no fee file exists
  // here. Index 2 is filled only by the combined lists, with the championship's name.
  const QStringList attendu = {"DUPONT", "Jean-marc", "", "Racing", "3 rue Haute", "Bât. B", "59000", "Lille",
                               "0320000000", "0600000000", "jm@exemple.fr", "Gaucher", "15/03/1990", "Lille", "2005",
                               "Gardien", "Seniors", "123456", "01/09/2020", "", "", "Libre", "Française",
                               "", "182", "", "1"};
  EXPECT_EQ(r.lignes[0], attendu);
  // A record holding only a surname: column 1, and the club.
  for (int c = 0; c < re::nbcolonnes; ++c)
    EXPECT_EQ(r.lignes[2][c].isEmpty(), c != 0 && c != 3) << "colonne " << c + 1;
  // plage(1) gives the officials of records 66 and 67 alone; plage(2) joins them to the three
  // named players, hence 5 rows.
  EXPECT_EQ(noms(re::listotal(champ(), "RACING", false, re::plage(1), commun()).lignes), QStringList({"COACH", "ADJOINT"}));
  EXPECT_EQ(re::listotal(champ(), "RACING", false, re::plage(2), commun()).lignes.size(), 5);
  // No such team, or no players file: nothing is filled.
  EXPECT_FALSE(re::listotal(champ(), "LENS", false, re::plage(0), commun()).fait);
  // Even with the whole championship asked for, the named team must have its players file: RACING
  // and STADE have theirs, yet the call fails.
  EXPECT_FALSE(re::listotal(champ(), "NANTES", true, re::plage(0), commun()).fait);
}

// With the flag set, the rows come from the teams in CLASSEM.BRL order, so RACING's stand before
// those of STADE, the team named in the call. NANTES, without a file, adds no row but still counts
// as a step of the progress, which therefore reaches 3 of 3.
TEST_F(Remplissage, LeChampionnatEquipeApresEquipe) {
  std::vector<std::pair<int, int>> progression;
  const auto r = re::listotal(champ(), "STADE", true, re::plage(0), commun(),
                              [&](int v, int m) { progression.push_back({v, m}); });
  ASSERT_TRUE(r.fait);
  EXPECT_EQ(noms(r.lignes), QStringList({"DUPONT", "MARTIN", "SEUL", "ZOLA"}));
  EXPECT_EQ(r.lignes[3][3], "Stade");
  EXPECT_EQ(progression, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

// Only the exact placeholder gives an empty title; the comparison is case-sensitive, so the same
// words with a small "z" are kept as a title.
TEST_F(Remplissage, LeTitreDeLaZoneLibre) {
  EXPECT_EQ(re::titrecolonne12("Zone libre"), "Zone libre");
  EXPECT_EQ(re::titrecolonne12("Pied fort"), "Pied fort");
  EXPECT_EQ(re::titrecolonne12("Zone libre, à remplir"), "");
  EXPECT_EQ(re::titrecolonne12("zone libre, à remplir"), "zone libre, à remplir");
}

TEST_F(Remplissage, LEtatDeLaCotisation) {
  struct Cas {
    const char* quoi;
    bool fichier;
    float fee, avoir;
    std::vector<float> versements;
    QString etat, du;
  };
  // The amount due is the fee less the credit: 150 - 30 = 120. Payments of 100 + 20 reach it and
  // give "Oui", 60 gives "Partiel", none gives "Non", and 130 still gives "Oui". When nothing is
  // due, both columns stay empty. The cents cases matter because 0.7 has no exact float value, yet
  // 0.1 + 0.2 + 0.4 must count as paid in full.
  const Cas cas[] = {
      {"soldée", true, 150, 30, {100, 20}, "Oui", "120"},
      {"en partie", true, 150, 30, {60}, "Partiel", "120"},
      {"rien versé", true, 150, 30, {}, "Non", "120"},
      {"trop versé", true, 150, 30, {130}, "Oui", "120"},
      {"rien de dû", true, 0, 0, {}, "", ""},
      {"centimes", true, 0.7f, 0, {0.7f}, "Oui", "0,7"},
      {"centimes en trois", true, 0.7f, 0, {0.1f, 0.2f, 0.4f}, "Oui", "0,7"},
      {"pas de fichier", false, 0, 0, {}, "", ""},
  };
  for (const Cas& c : cas) {
    // The folder is emptied for each case, otherwise the file of the case before would answer for
    // "pas de fichier".
    QDir(commun()).removeRecursively();
    QDir().mkpath(commun() + "/DIVERS/cotisations");
    if (c.fichier) ecrirefichier(commun() + "/DIVERS/cotisations/Dupont Jean-marc", cotisation(c.fee, c.avoir, c.versements));
    const auto r = re::listotal(champ(), "RACING", false, re::plage(0), commun());
    ASSERT_FALSE(r.lignes.isEmpty());
    EXPECT_EQ(r.lignes[0][19], c.etat) << c.quoi;
    EXPECT_EQ(r.lignes[0][20], c.du) << c.quoi;
  }
}

TEST_F(Remplissage, LesFichiersDeCotisationIllisiblesSontNotesUneFoisEtLesAutresLus) {
  Personne b, c;
  b.nom = "MARTIN";
  b.prenom = "luc";
  c.nom = "PETIT";
  c.prenom = "marc";
  // Martin Luc fills records 2 and 4, so his fee file is looked up twice in one call.
  ecrirefichier(champ() + "/J01.BRL", joueurs({{1, complet()}, {2, b}, {3, c}, {4, b}}));
  const QString dossier = commun() + "/DIVERS/cotisations";
  ecrirefichier(dossier + "/Dupont Jean-marc", cotisation(150, 30, {60}));
  // Cut to 100 bytes, the file is too short to be read as a fee record.
  ecrirefichier(dossier + "/Martin Luc", cotisation(150, 30, {60}).left(100));
  QByteArray controle = cotisation(150, 30, {60});
  // Here the length is right, but a control character in the third byte is enough for the file to
  // be refused.
  controle[2] = '\x1B';
  ecrirefichier(dossier + "/Petit Marc", controle);
  const auto r = re::listotal(champ(), "RACING", false, re::plage(0), commun());
  ASSERT_EQ(r.lignes.size(), 4);
  EXPECT_EQ(r.lignes[0][19], "Partiel");
  EXPECT_EQ(r.lignes[1][19], "");
  EXPECT_EQ(r.lignes[2][19], "");
  // Martin Luc, met twice, is named once.
  EXPECT_EQ(r.cotisations.noms(), QStringList({"Martin Luc", "Petit Marc"}));
  // Reading must leave a damaged file as it was, still 100 bytes long.
  EXPECT_EQ(QFileInfo(dossier + "/Martin Luc").size(), 100);
}

TEST_F(Remplissage, UnNomQuiSortiraitDesCotisationsNOuvreRien) {
  // "../x" would name a file of "DIVERS": it holds a fee, but is never read.
  ecrirefichier(commun() + "/DIVERS/x Jean", cotisation(100, 0, {100}));
  // A second bait inside the folder itself: a name cut at its slash would become ".. Jean" and
  // find this fee.
  ecrirefichier(commun() + "/DIVERS/cotisations/.. Jean", cotisation(100, 0, {100}));
  Personne p;
  p.nom = "../x";
  p.prenom = "jean";
  // Starting from -1 shows that cot sets the amount to 0 itself, even when it opens no file.
  double du = -1;
  JoueursRec j;
  j.lire(fiche(p).constData());
  EXPECT_EQ(re::cot(j, commun(), du), "");
  EXPECT_EQ(du, 0);
}

TEST_F(Remplissage, LaListeCombineeSuitSesLiens) {
  // A championship of another data folder, and the list's lines.
  const QString ailleurs = d.chemin("ailleurs");
  ecrirefichier(ailleurs + "/Coupe.~6K/CLASSEM.BRL", equipes({"LENS", "METZ"}));
  Personne a, b;
  a.nom = "DURAND";
  a.prenom = "Paul";
  b.nom = "DURAND";
  b.prenom = "Marc";
  ecrirefichier(ailleurs + "/Coupe.~6K/J02.BRL", joueurs({{1, a}, {2, b}}));
  ecrirefichier(d.chemin("Coupe.~6K/CLASSEM.BRL"), equipes({"METZ"}));  // outside the list's folder
  const QString disparu = d.chemin("disparu");
  // Of the four links only the first gives a row: METZ is second in its championship, so J02.BRL
  // is read, and the initial "M." picks Marc rather than Paul. The next two name a folder that
  // does not exist, reported once for both. The last would climb out of its data folder to a
  // championship that does exist, and is dropped without being reported as missing.
  const QByteArray liste = ligneliste("Durand M.", "Coupe", ailleurs, "METZ") +
                           ligneliste("Martin L.", "Essai", disparu, "RACING") +
                           ligneliste("Seul", "Essai", disparu, "RACING") +
                           ligneliste("Durand P.", "../Coupe", ailleurs, "METZ");
  ecrirefichier(commun() + "/DIVERS/Club_LJX", liste);
  const auto r = re::inscrlistesauvee(commun() + "/DIVERS/Club_LJX", commun());
  ASSERT_EQ(r.etat, re::RemplissageListe::lue);
  ASSERT_EQ(r.lignes.size(), 1);
  EXPECT_EQ(r.lignes[0][0], "DURAND");
  EXPECT_EQ(r.lignes[0][1], "Marc");
  EXPECT_EQ(r.lignes[0][2], "Coupe");
  EXPECT_EQ(r.lignes[0][3], "Metz");
  EXPECT_EQ(r.dossiersmanquants, disparu);

  ecrirefichier(commun() + "/DIVERS/Court_LJX", liste.left(300));
  EXPECT_EQ(re::inscrlistesauvee(commun() + "/DIVERS/Court_LJX", commun()).etat, re::RemplissageListe::nonconforme);
  EXPECT_EQ(re::inscrlistesauvee(commun() + "/DIVERS/Aucune_LJX", commun()).etat, re::RemplissageListe::absente);
}

TEST_F(Remplissage, UnDossierManquantNommeUneFoisParSuite) {
  const QString a = d.chemin("a"), b = d.chemin("b");
  // A folder is compared with the one reported just before it, not with the whole list: a, a, b, a
  // gives a, b, a.
  ecrirefichier(commun() + "/DIVERS/L_LJX", ligneliste("X Y.", "C", a, "T") + ligneliste("X Y.", "C", a, "T") +
                                               ligneliste("X Y.", "C", b, "T") + ligneliste("X Y.", "C", a, "T"));
  EXPECT_EQ(re::inscrlistesauvee(commun() + "/DIVERS/L_LJX", commun()).dossiersmanquants, a + "\r\n" + b + "\r\n" + a);
}

TEST_F(Remplissage, UnEnregistrementAZeroOuUnFichierCourtNeDonnentPasDeLignesVides) {
  // STADE: ZOLA, then two zero-filled records; the file ends after record 3 (65 expected).
  QFile f(champ() + "/J02.BRL");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // A record takes 1156 bytes, so this keeps record 1 alone, ZOLA.
  QByteArray octets = f.read(1156);
  f.close();
  // A surname made of zero bytes must count as blank, just like one never filled in; otherwise
  // these two records would give empty rows.
  octets += QByteArray(2 * 1156, '\0');
  ecrirefichier(champ() + "/J02.BRL", octets);
  const auto r = re::listotal(champ(), "STADE", false, re::plage(-1), commun());
  ASSERT_TRUE(r.fait);
  EXPECT_EQ(noms(r.lignes), QStringList({"ZOLA"}));
}
