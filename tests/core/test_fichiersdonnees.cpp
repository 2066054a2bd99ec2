// The openers of the per-team files, their blank records and the creation question.
#include <QFile>
#include <gtest/gtest.h>

#include "championnat.h"
#include "core/fichiersdonnees.h"
#include "core/journees.h"
#include "support/repondeur.h"

namespace {

// A blank goals record: venue, 30 scorers, 60 Integers, 30 origins, 30 passers, 30 Integers.
QByteArray butVierge() { return blancs(1 + 750) + zeros(120) + blancs(1500) + zeros(60); }

// An empty match sheet: starters numbered 1..15, substitutes 16..25.
QByteArray feuilleVierge() {
  // The shirt numbers are the sole values that are neither blank nor zero. The pieces add up to
  // 4573 bytes, the record length the tests below count in.
  QByteArray r;
  for (int i = 1; i <= 15; ++i) r += entier(i);
  r += blancs(375) + zeros(60);
  for (int j = 16; j <= 25; ++j) r += entier(j);
  r += blancs(250 + 750 + 30 + 750) + zeros(60) + blancs(750) + zeros(120) + blancs(375) + zeros(30) +
       blancs(375 + 150) + zeros(28 + 20) + blancs(400);
  return r;
}

QByteArray absencesVierges() { return blancs(1800 + 1200) + zeros(120); }

}  // namespace

TEST_F(DossierChampionnat, NombreDEnregistrementsViergesSelonLesEquipes) {
  // An even count n gives 2 x (n - 1) records, and an odd one as many as the next even count: 5
  // and 6 both give 10, 7 and 8 both give 14.
  for (auto [n, attendu] : {std::pair{5, 10}, {6, 10}, {4, 6}, {7, 14}, {8, 14}, {3, 6}}) {
    G().nbequipes = int16_t(n);
    EXPECT_EQ(nbenregistrementsvierges(), attendu) << n << " équipes";
  }
  EXPECT_TRUE(estpair(0));
  EXPECT_TRUE(estpair(-4));
  // In C++ -3 % 2 is -1, so a parity test that compared the remainder with 1 would call this even.
  EXPECT_FALSE(estpair(-3));
}

TEST_F(DossierChampionnat, OuvrirButCreeLesEnregistrementsVierges) {
  equipes(5);
  // The lookup has to ignore the outer blanks and the case to find team 5, whose number then picks
  // BUT05.BRL.
  G().nomequipe = QStringLiteral("  equipe 5 ");
  EXPECT_FALSE(ouvrirbut(0));
  EXPECT_FALSE(QFile::exists(d.chemin("BUT05.BRL")));
  EXPECT_FALSE(fichier(numero::buts).estOuvert());

  // Mode 0 above refuses a missing file; mode 1 creates it with nbenregistrementsvierges()
  // records, ten for five teams, hence 10 x 2431 = 24310 bytes.
  EXPECT_TRUE(ouvrirbut(1));
  EXPECT_EQ(G().numequipe, 5);
  const QByteArray contenu = d.lire("BUT05.BRL");
  EXPECT_EQ(contenu.size(), 24310);
  EXPECT_EQ(contenu, butVierge().repeated(10));
  EXPECT_TRUE(ouvrirbut(0));
  EXPECT_EQ(fichier(numero::buts).longueurEnregistrement(), 2431);
}

TEST_F(DossierChampionnat, UnFichierExistantNEstJamaisReecrit) {
  equipes(5);
  // Spelled in another case, as a folder brought from Windows may be.
  const QByteArray stocke = QByteArray(2431, 'Q');
  d.ecrire("but01.brl", stocke);
  d.ecrire("LOUPES01.BRL", "x");
  // Both calls may create, yet each finds its file: the first by a name in another case, the
  // second although one byte is far less than a record.
  EXPECT_TRUE(ouvrirbut(1));
  EXPECT_TRUE(ouvrirloupes(1));
  EXPECT_EQ(d.lire("but01.brl"), stocke);
  EXPECT_EQ(d.lire("LOUPES01.BRL"), "x");
  EXPECT_FALSE(QFile::exists(d.chemin("BUT01.BRL")));
}

TEST_F(DossierChampionnat, EquipeIntrouvableGardeLeNumeroPrecedent) {
  equipes(4);
  G().nomequipe = QStringLiteral("INCONNUE");
  G().numequipe = 3;
  // The unknown name leaves numequipe at 3, so the file is team 3's. With 0 there is no earlier
  // number to fall back on, and the openers give up without creating or asking.
  EXPECT_TRUE(ouvrirbut(1));
  EXPECT_TRUE(QFile::exists(d.chemin("BUT03.BRL")));
  G().numequipe = 0;
  fichier(numero::buts).fermer();
  EXPECT_FALSE(ouvrirbut(1));
  EXPECT_FALSE(ouvrirloupes(1));
  EXPECT_FALSE(ouvrirabsents(0));  // no question either
  EXPECT_EQ(d.lire("BUT03.BRL").size(), 6 * 2431);
}

TEST_F(DossierChampionnat, OuvrirEquipEnMode0LaisseLeNumero6SurSonFichier) {
  equipes(5);
  EXPECT_TRUE(ouvrirequip(1, 1));
  const QByteArray contenu = d.lire("EQUIP01.BRL");
  ASSERT_EQ(contenu.size(), 10 * 4573);
  EXPECT_EQ(contenu, feuilleVierge().repeated(10));

  // A refusal leaves the number on the file opened before, so a caller that ignored the false
  // would go on with team 1's sheets. ouvrirloupes and ouvrirjoueurs close theirs instead.
  EXPECT_FALSE(ouvrirequip(2, 0));
  EXPECT_FALSE(ouvrirequip(2, 3));
  EXPECT_FALSE(QFile::exists(d.chemin("EQUIP02.BRL")));
  EXPECT_TRUE(fichier(numero::equip).estOuvert());
  EXPECT_EQ(fichier(numero::equip).chemin(), d.chemin("EQUIP01.BRL"));
}

TEST_F(DossierChampionnat, OuvrirLoupesEnMode0SurFichierAbsentFermeLeNumero15) {
  equipes(5);
  d.ecrire("AUTRE.BRL", "");
  fichier(numero::loupes).ouvrir(d.chemin("AUTRE.BRL"), 2900);
  EXPECT_FALSE(ouvrirloupes(0));
  EXPECT_FALSE(fichier(numero::loupes).estOuvert());
  EXPECT_FALSE(QFile::exists(d.chemin("LOUPES01.BRL")));
  EXPECT_TRUE(ouvrirloupes(1));
  EXPECT_EQ(d.lire("LOUPES01.BRL"), (blancs(2500) + zeros(400)).repeated(10));
}

TEST_F(DossierChampionnat, OuvrirJoueursNeCreeJamais) {
  equipes(2);
  EXPECT_FALSE(ouvrirjoueurs(2));
  EXPECT_FALSE(QFile::exists(d.chemin("J02.BRL")));
  d.ecrire("J02.BRL", zeros(1156));
  EXPECT_TRUE(ouvrirjoueurs(2));
  EXPECT_EQ(fichier(numero::joueurs).longueurEnregistrement(), 1156);
  EXPECT_FALSE(ouvrirjoueurs(1));
  EXPECT_FALSE(fichier(numero::joueurs).estOuvert());
}

TEST_F(DossierChampionnat, LaQuestionDeCreation) {
  equipes(QStringList{"LE HAVRE", "LYON"});
  G().nomequipe = QStringLiteral("le havre");
  G().nbjournees = 7;
  RepondeurScripte r;
  // One answer per opening below, in this order: absences refused, cups refused, absences
  // accepted.
  r.message("", ui::reponse::Non).message("", ui::reponse::Non).message("", ui::reponse::Oui);
  EXPECT_FALSE(ouvrirabsents(0));
  EXPECT_FALSE(QFile::exists(d.chemin("Absents01.BRL")));
  G().numequipe = 1;
  EXPECT_FALSE(ouvrircoupes());
  EXPECT_FALSE(QFile::exists(d.chemin("Coupes01.BRL")));
  EXPECT_TRUE(ouvrirabsents(2));

  ASSERT_EQ(r.vues.size(), 3u);
  const ui::Boite& b = r.vues[0];
  // LE HAVRE is shown as "du Havre": the article merges with "de", where NANTES gives "de Nantes".
  EXPECT_EQ(b.texte, QStringLiteral("\r\nEquipe du Havre\r\n\r\nLe fichier des absences n'existe pas.\r\n\r\n"
                                    "Voulez-vous le créer ?\r\n\r\n"));
  EXPECT_EQ(b.titre, QStringLiteral("BRALO-II, Version 7.01"));
  EXPECT_EQ(b.style, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton3 | ui::style::BoutonAide);
  EXPECT_EQ(b.contexte, 39);
  EXPECT_EQ(b.defaut, QStringLiteral("/opt/bralo/aide"));
  EXPECT_TRUE(r.vues[1].texte.contains(QStringLiteral("Le fichier \"Coupes, matchs amicaux, etc...\" n'existe pas.")));
  EXPECT_EQ(r.vues[1].contexte, 39);
  // A new absences file gets one blank record per match day.
  EXPECT_EQ(d.lire("Absents01.BRL"), absencesVierges().repeated(7));
}

TEST_F(DossierChampionnat, AbsencesEnMode1NeDemandentRien) {
  equipes(3);
  // No answer is scripted: mode 1 refuses a missing file silently, unlike modes 0 and 2.
  EXPECT_FALSE(ouvrirabsents(1));
  EXPECT_FALSE(QFile::exists(d.chemin("Absents01.BRL")));
}

TEST_F(DossierChampionnat, CoupesCreeSurOuiSansEnregistrement) {
  equipes(3);
  G().numequipe = 2;
  RepondeurScripte r;
  r.message("Coupes", ui::reponse::Oui);
  EXPECT_TRUE(ouvrircoupes());
  EXPECT_EQ(d.lire("Coupes02.BRL"), QByteArray());
  EXPECT_EQ(fichier(numero::coupes).longueurEnregistrement(), 72);
  EXPECT_TRUE(ouvrircoupes());  // exists now: no question
}

TEST_F(DossierChampionnat, ViderEtendLeFichierEtRemplitLeTampon) {
  equipes(3);
  d.ecrire("EQUIP01.BRL", QByteArray(4573, 'z'));
  ASSERT_TRUE(ouvrirequip(1, 0));
  // Record 3 of a one-record file is cleared: record 1 keeps its z bytes, the skipped record 2
  // reads as zeros, and the file grows to 3 x 4573 bytes.
  viderfeuilles(3, 3);
  EXPECT_EQ(d.lire("EQUIP01.BRL"), QByteArray(4573, 'z') + zeros(4573) + feuilleVierge());
  // The blank sheet also stays in the shared buffer; index 9 is the tenth substitute, 16 + 9 = 25.
  EXPECT_EQ(G().enrequip.dossardsremplacants[9], 25);
}
