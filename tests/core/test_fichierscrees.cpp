// Files the core fills or converts: photo frames, older absences files, the
// game-system file, the default picture pages, and the scratch rewrite.
#include <QFile>
#include <gtest/gtest.h>

#include "championnat.h"
#include "socle/erreur.h"
#include "core/fichiersdonnees.h"
#include "core/fichierscrees.h"
#include "core/tempo.h"
#include "support/repondeur.h"

namespace {

// Ten bytes follow ninety blanks, making a 100-byte record. They are five little-endian Integers:
// D0 07 98 08 FF FF C4 09 7C 15 reads as 2000, 2200, -1, 2500 and 5500.
QByteArray cadrePhoto(const char* octets) { return blancs(90) + hex(octets); }

// Day d of an older absences file: 29 names, 29 reasons, 29 Integers d * 100 + i.
QByteArray ancienJour(int d) {
  // The three kinds are gathered apart and joined at the end, since the file stores the 29 names
  // together, then the reasons, then the numbers: 870 + 580 + 58 = 1508 bytes a day.
  QByteArray noms, motifs, entiers;
  for (int i = 1; i <= 29; ++i) {
    noms += champ(QStringLiteral("JOUEUR %1-%2").arg(d).arg(i).toLatin1(), 30);
    motifs += champ(QStringLiteral("Malade %1").arg(i).toLatin1(), 20);
    entiers += entier(d * 100 + i);
  }
  return noms + motifs + entiers;
}

// The same day in the current layout: entries 30 to 60 blank.
QByteArray convertiJour(int d) {
  const QByteArray a = ancienJour(d);
  // Each of the three blocks grows from 29 to 60 entries in place, so the cuts fall at 870 and
  // 1450: 1800 bytes of names, 1200 of reasons and 120 of Integers make 3120.
  return a.mid(0, 870) + blancs(31 * 30) + a.mid(870, 580) + blancs(31 * 20) + a.mid(1450, 58) + zeros(62);
}

QByteArray absencesViergesCreees() { return blancs(3000) + zeros(120); }

}  // namespace

TEST_F(DossierChampionnat, NouveauFichierPhotosAvecSesCadres) {
  equipes(QStringList{"NANTES"});
  G().nomequipe = "NANTES";
  RepondeurScripte r;
  // The answers are taken in order: the refusal goes to the first opening, which must leave no
  // file behind, and the agreement to the second.
  r.message(" qui correspond à l'équipe", ui::reponse::Non).message("", ui::reponse::Oui);
  EXPECT_FALSE(ouvrirphotos("Photo01.BRL"));
  EXPECT_FALSE(QFile::exists(d.chemin("Photo01.BRL")));
  EXPECT_TRUE(ouvrirphotos("Photo01.BRL"));
  EXPECT_EQ(r.vues[1].texte, QStringLiteral("\r\nEquipe de Nantes\r\n\r\nLe fichier Photo01.BRL qui correspond à "
                                            "l'équipe n'existe pas.\r\n\r\nVoulez-vous le créer ?\r\n\r\n"));
  EXPECT_EQ(r.vues[1].contexte, 77);

  const QByteArray contenu = d.lire("Photo01.BRL");
  // Eighty photo frames and one of another size make 81 records of 100 bytes.
  ASSERT_EQ(contenu.size(), 8100);
  // 2000 x 2200 stretched at top 2500, left 5500; the roll of honour 1815 x 2025 at 1380, 1950.
  EXPECT_EQ(contenu, cadrePhoto("D0 07 98 08 FF FF C4 09 7C 15").repeated(80) +
                         cadrePhoto("17 07 E9 07 FF FF 64 05 9E 07"));
  EXPECT_TRUE(fichier(numero::photos).estOuvert());
  EXPECT_EQ(fichier(numero::photos).longueurEnregistrement(), 100);

  // An existing file opens without a question and unchanged.
  d.ecrire("Photo01.BRL", "abc");
  EXPECT_TRUE(ouvrirphotos("Photo01.BRL"));
  EXPECT_EQ(d.lire("Photo01.BRL"), "abc");
}

TEST_F(DossierChampionnat, AncienFichierDAbsencesConverti) {
  equipes(2);
  G().nbjournees = 10;
  QByteArray ancien;
  for (int j = 1; j <= 10; ++j) ancien += ancienJour(j);
  // 15080 is ten records of 1508 and no multiple of 3120, so the size cannot be taken for the
  // current layout.
  ASSERT_EQ(ancien.size(), 15080);
  d.ecrire("Absents01.BRL", ancien);

  EXPECT_TRUE(ouvrirabsents(1));
  QByteArray attendu;
  for (int j = 1; j <= 10; ++j) attendu += convertiJour(j);
  const QByteArray contenu = d.lire("Absents01.BRL");
  EXPECT_EQ(contenu.size(), 31200);
  EXPECT_EQ(contenu, attendu);
  EXPECT_FALSE(QFile::exists(d.chemin("TEMPO")));
  EXPECT_EQ(fichier(numero::absents).longueurEnregistrement(), 3120);
  EXPECT_EQ(fichier(numero::absents).chemin(), d.chemin("Absents01.BRL"));
  EXPECT_FALSE(fichier(numero::tempo).estOuvert());
}

TEST_F(DossierChampionnat, ConversionQuelQueSoitLeNombreDeJournees) {
  equipes(2);
  G().nbjournees = 4;
  // Two older days for four match days: the two converted records come first and two blank ones
  // complete the file to 4 x 3120 bytes.
  d.ecrire("Absents01.BRL", ancienJour(1) + ancienJour(2));
  EXPECT_TRUE(ouvrirabsents(0));
  EXPECT_EQ(d.lire("Absents01.BRL"), convertiJour(1) + convertiJour(2) + absencesViergesCreees().repeated(2));
  // Older days beyond the championship's are kept, not dropped.
  G().nbjournees = 1;
  d.ecrire("Absents01.BRL", ancienJour(1) + ancienJour(2) + ancienJour(3));
  EXPECT_TRUE(ouvrirabsents(0));
  EXPECT_EQ(d.lire("Absents01.BRL"), convertiJour(1) + convertiJour(2) + convertiJour(3));
}

TEST_F(DossierChampionnat, FichierDAbsencesActuelOuvertTelQuel) {
  equipes(2);
  G().nbjournees = 10;
  QByteArray jour = absencesViergesCreees();
  // The replacement takes six bytes for six, so the record stays 3120 long; the name makes a
  // record that was blanked or rebuilt differ from the stored one.
  jour.replace(0, 6, "DUPONT");
  // Exactly nbjournees records, one record short, cut inside a record, and
  // 29 current records that are also 60 older ones.
  for (int taille : {31200, 28080, 31100, 90480}) {
    // Thirty days are 93600 bytes, enough for the longest cut. 90480 is both 29 x 3120 and 60 x
    // 1508, so the size alone cannot tell the layouts apart there, and the file must still be
    // taken as current.
    const QByteArray stocke = jour.repeated(30).left(taille);
    d.ecrire("Absents01.BRL", stocke);
    EXPECT_TRUE(ouvrirabsents(1)) << taille;
    EXPECT_EQ(d.lire("Absents01.BRL"), stocke) << taille;
  }
}

TEST_F(DossierChampionnat, InitFichDiversGardeLeSystemeDeJeu) {
  equipes(QStringList{"BREST", "LENS", "METZ"});
  d.ecrire("FichDivers.BRL", "");
  fichier(numero::divers).ouvrir(d.chemin("FichDivers.BRL"), 87);
  initfichdivers(0);
  // 87 bytes: the name on 25, thirty zero bytes, thirty blanks and a last zero Integer.
  const auto vierge = [](const char* nom) { return champ(nom, 25) + zeros(12 + 12 + 6) + blancs(30) + zeros(2); };
  EXPECT_EQ(d.lire("FichDivers.BRL"), vierge("BREST") + vierge("LENS") + vierge("METZ"));

  // Team 2 chose 4-4-2 and was renamed.
  QByteArray deux = champ("LENS", 25) + hex("01 00 04 00 04 00 02 00 00 00 00 00") + zeros(18) + blancs(30) + zeros(2);
  d.ecrire("FichDivers.BRL", vierge("BREST") + deux + vierge("METZ"));
  equipes(QStringList{"BREST", "RC LENS", "METZ"});
  fichier(numero::divers).ouvrir(d.chemin("FichDivers.BRL"), 87);
  // Mode 1 refreshes the name in a record and keeps the rest; mode 0, further down, also puts the
  // game system back to blank. Records go by team position, which is how LENS and RC LENS are the
  // same team 2.
  initfichdivers(1);
  deux.replace(0, 25, champ("RC LENS", 25));
  EXPECT_EQ(d.lire("FichDivers.BRL"), vierge("BREST") + deux + vierge("METZ"));
  initfichdivers(0);
  EXPECT_EQ(d.lire("FichDivers.BRL").mid(87, 87), vierge("RC LENS"));
}

namespace {

// Pages count from 1: page 4 starts at byte 3 x 572 = 1716. A page is a 22-byte frame, 40 more
// bytes, five texts of 40, three of 100 and a closing 10.
QByteArray pageReliq(const QByteArray& fichierReliq, int n) { return fichierReliq.mid((n - 1) * 572, 572); }

}  // namespace

TEST_F(DossierChampionnat, PagesPhotosParDefaut) {
  G().dossierimages = QStringLiteral("/opt/bralo/images/");
  d.ecrire("RELIQ01.BRL", "");
  fichier(numero::reliq).ouvrir(d.chemin("RELIQ01.BRL"), 572);
  reliqdefaut(0);
  const QByteArray f = d.lire("RELIQ01.BRL");
  ASSERT_EQ(f.size(), 4004);

  const QByteArray p1 = pageReliq(f, 1);
  EXPECT_EQ(p1.left(22), hex("00 00 70 17 BE 05 54 0B 54 0B FF FF 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(p1.mid(62, 40), champ("Football Club de ???", 40));
  EXPECT_EQ(p1.mid(262, 100), champ("/opt/bralo/images/clip.gif", 100));
  // The literal is cut after the E9 escape because a hexadecimal escape swallows the hex digits
  // that follow, and the f of the next syllable is one.
  EXPECT_EQ(p1.mid(362, 100), champ("Zone libre, cliquez dessus pour d\xE9" "finir un titre", 100));
  EXPECT_EQ(p1.mid(462, 100), p1.mid(362, 100));
  const QByteArray p2 = pageReliq(f, 2);
  EXPECT_EQ(p2.mid(22, 8), hex("FF 00 00 00 00 00 00 00"));
  EXPECT_EQ(p2.mid(62 + 4 * 40, 40), champ("Times New Roman", 40));
  EXPECT_EQ(p2.mid(262, 100), champ("Tu es convoqu\xE9 pour jouer contre", 100));
  EXPECT_EQ(pageReliq(f, 3).mid(0, 26), hex("1C 00 FF FF FF FF") + zeros(16) + hex("80 80 80 00"));

  const QByteArray p4 = pageReliq(f, 4);
  EXPECT_EQ(p4.left(22), hex("01 00 90 01 90 01 5C 12 4C 1D FF FF 58 02 44 16 00 00 00 00 00 00"));
  EXPECT_EQ(p4.mid(22, 40), zeros(40));
  EXPECT_EQ(p4.mid(62, 200), champ("Ms Sans Serif", 40) + blancs(160));
  EXPECT_EQ(p4.mid(262, 300),
            blancs(100) + champ("Inscrivez ou modifiez ici la l\xE9gende de cette photo (voir aide).", 100) + blancs(100));
  EXPECT_EQ(p4.mid(562), hex("08 00 00 00 00 00 00 00 01 00"));
  EXPECT_EQ(pageReliq(f, 5).left(22), hex("01 00 90 01 90 01 7C 15 90 1A FF FF 01 00 00 00 00 00 00 00 00 00"));
  // Page 6 sets only its border; the rest of its frame is what a new file reads.
  EXPECT_EQ(pageReliq(f, 6), hex("01 00") + zeros(60) + blancs(500) + zeros(10));
  EXPECT_EQ(pageReliq(f, 7).left(14), hex("01 00 90 01 90 01 5C 12 4C 1D FF FF 00 00"));
}

TEST_F(DossierChampionnat, PagesPhotosDUneVersionAnterieure) {
  // Three template records of an earlier version: they stay as they are.
  QByteArray ancien(1716, '\0');
  for (int i = 0; i < ancien.size(); ++i) ancien[i] = char('a' + i % 26);
  d.ecrire("RELIQ01.BRL", ancien);
  fichier(numero::reliq).ouvrir(d.chemin("RELIQ01.BRL"), 572);
  // Mode 1 leaves records 1 to 3 alone and adds 4 to 7, taking the file from 1716 to 4004 bytes.
  reliqdefaut(1);
  QByteArray f = d.lire("RELIQ01.BRL");
  ASSERT_EQ(f.size(), 4004);
  EXPECT_EQ(f.left(1716), ancien);
  EXPECT_EQ(pageReliq(f, 4).left(4), hex("01 00 90 01"));

  // Page 6 keeps the frame it had; the full reset rewrites the templates too,
  // keeping the first four short texts of record 3.
  QByteArray sixieme = hex("00 00 11 00 22 00 33 00") + zeros(564);
  // Page 6 starts at 5 x 572 = 2860. The 8 + 564 new bytes are as long as the page, so page 7 does
  // not move.
  f.replace(5 * 572, 572, sixieme);
  d.ecrire("RELIQ01.BRL", f);
  fichier(numero::reliq).ouvrir(d.chemin("RELIQ01.BRL"), 572);
  reliqdefaut(0);
  f = d.lire("RELIQ01.BRL");
  EXPECT_EQ(pageReliq(f, 6).left(8), hex("01 00 11 00 22 00 33 00"));
  // Bytes 62 to 221 hold the four short texts that survive; the fifth, at 222, gets the default
  // font name back.
  EXPECT_EQ(pageReliq(f, 3).mid(62, 160), ancien.mid(2 * 572 + 62, 160));
  EXPECT_EQ(pageReliq(f, 3).mid(222, 40), champ("Times New Roman", 40));
  EXPECT_NE(f.left(572), ancien.left(572));
}

TEST_F(DossierChampionnat, ReecritureParTempo) {
  // The teams file without its second team, as the standings rules window drops one.
  equipes(QStringList{"A", "B", "C"});
  d.ecrire("TEMPO", "reste d'une r\xE9\xE9" "criture interrompue");
  const auto sansLaDeuxieme = [](FichierAleatoire& tempo) {
    // One raw record: a name on 25 bytes and 60 more, the 85 given to reecrireviatempo. The reads
    // go through the classem number, so that file has to stay open while TEMPO is filled.
    char t[85];
    int k = 0;
    for (int j : {1, 3}) {
      fichier(numero::classem).lire(j, t);
      // j walks the old numbers and k the new ones, so team 3 becomes record 2 without a gap.
      tempo.ecrire(++k, t);
    }
  };
  reecrireviatempo(numero::classem, "CLASSEM.BRL", 85, sansLaDeuxieme);
  EXPECT_EQ(d.lire("CLASSEM.BRL"), champ("A", 25) + zeros(60) + champ("C", 25) + zeros(60));
  EXPECT_FALSE(QFile::exists(d.chemin("TEMPO")));
  EXPECT_EQ(fichier(numero::classem).nombreEnregistrements(), 2);

  // A failure while copying leaves the file as it was.
  const QByteArray avant = d.lire("CLASSEM.BRL");
  const auto echec = [](FichierAleatoire& tempo) {
    // One record reaches TEMPO before the throw, so the failure comes with a half-done copy; none
    // of its x bytes may end up in the teams file.
    tempo.ecrire(1, QByteArray(85, 'x').constData());
    throw ErreurExecution(erreurs::disquePlein);
  };
  EXPECT_THROW(reecrireviatempo(numero::classem, "CLASSEM.BRL", 85, echec, false), ErreurExecution);
  EXPECT_EQ(d.lire("CLASSEM.BRL"), avant);
  EXPECT_FALSE(QFile::exists(d.chemin("TEMPO")));
  EXPECT_TRUE(fichier(numero::classem).estOuvert());
}
