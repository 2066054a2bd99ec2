// Insert, delete and sort of whole records with their photo records, and the
// category update, over a players file and a photo file written by offsets.
#include <sys/resource.h>

#include <QComboBox>
#include <QtTest>

#include "core/boutonimage.h"

#include "jox_fixture.h"
#include "players/fichejoueurs.h"
#include "support/panne.h"

namespace {

// Photo record n: its picture name at 0 (90 characters), then width, height,
// fit flag, top and left (Integers at 90 to 98).
QByteArray photojox(int n) {
  QByteArray b = QByteArray("img" + QByteArray::number(n) + ".jpg").leftJustified(90, ' ');
  for (int k = 0; k < 5; ++k) {
    char o[2];
    octets::ecrireInt16(o, int16_t(n * 10 + k));
    b.append(o, 2);
  }
  return b;
}

}  // namespace

class FichesJox : public FenetreJox {
 protected:
  QByteArray photos;  // the photo file as written, 81 records

  // NICE with players 1 to `nb` named J01..Jnn (and `nom65` on line 65), officials on 66 to 75.
  jox* preparer(int nb, const QString& nom65 = QString()) {
    fixtures::Championnat c = equipes();
    for (int k = 1; k <= nb; ++k) {
      c.joueur("NICE", k).nom = QString("J%1").arg(k, 2, 10, QChar('0'));
      c.joueur("NICE", k).prenom = "Prénom";
    }
    if (!nom65.isEmpty()) c.joueur("NICE", 65).nom = nom65;
    for (int k = 66; k <= 80; ++k) c.joueur("NICE", k).nom = QString("D%1").arg(k);
    ouvrir(c);
    for (int n = 1; n <= 81; ++n) photos += photojox(n);
    QFile f(dossier + "/Photo01.BRL");
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(photos);
    f.close();
    return charger();
  }
  QByteArray photo(int n) const { return fiche("Photo01.BRL", n, 100); }
  QByteArray nom(int n) const { return champ(n, 0, 25); }
  static QByteArray nomde(const QString& t) { return texte(t.toLatin1().constData(), 25); }
};

// A players file with a cut last record says so when the team is shown, once for the file as it stands.
TEST_F(FichesJox, UnFichierDeJoueursCoupeLeDit) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "LEROY";
  ouvrir(c);
  QFile f(dossier + "/J01.BRL");
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write(QByteArray(500, ' '));
  f.close();
  RepondeurScripte r;
  r.message("La longueur du fichier des joueurs \"J01.BRL\" (92980 octets) n'est pas un multiple de 1156.\r\n\r\n"
            "Seuls les 80 enregistrements entiers qu'il contient sont pris en compte ; la fin du fichier est "
            "conservée telle quelle.");
  jox* w = charger();
  EXPECT_EQ(w->g3()->GetText(1, 1), "LEROY");
  w->ouvr();
  EXPECT_EQ(r.vues.size(), 1u);
}

TEST_F(FichesJox, InsererDecaleLesFichesEtLeursPhotos) {
  jox* w = preparer(20);
  const QByteArray avant = octets("J01.BRL");
  w->g3()->SetActiveCell(1, 3);
  w->ouvr();
  RepondeurScripte r;
  r.message("Une fiche va être insérée avant J03");
  w->bar(4)->trigger();
  EXPECT_EQ(r.vues.at(0).titre, "insérer");
  EXPECT_EQ(fiche("J01.BRL", 3), fichevierge());
  for (int k = 4; k <= 65; ++k) EXPECT_EQ(fiche("J01.BRL", k), avant.mid((k - 2) * 1156, 1156)) << k;
  EXPECT_EQ(photo(3), QByteArray(90, ' ') + photojox(3).mid(90));
  EXPECT_EQ(photo(4), photojox(3));
  EXPECT_EQ(photo(65), photojox(64));
  EXPECT_EQ(photo(81), photojox(81));
  EXPECT_EQ(w->g3()->GetText(1, 3), "");
  EXPECT_EQ(w->g3()->GetText(1, 4), "J03");
  EXPECT_EQ(w->g3()->GetText(1, 0), "Joueurs  (20)");
  EXPECT_EQ(octets("J01.BRL").size(), 80 * 1156);
}

TEST_F(FichesJox, InsererAvertitQuandLaDerniereLigneEstOccupee) {
  jox* w = preparer(3, "ZORRO");
  w->g3()->SetActiveCell(1, 2);
  w->ouvr();
  RepondeurScripte r;
  r.message("Une fiche va être insérée avant J02");
  r.message("(Zorro, ligne n° 65)  va être effacé. ", ui::reponse::Annuler);
  const QByteArray avant = octets("J01.BRL");
  w->bar(4)->trigger();
  EXPECT_EQ(r.vues.at(1).titre, "Insérer");
  EXPECT_EQ(octets("J01.BRL"), avant);  // cancelled: nothing moved
}

TEST_F(FichesJox, SupprimerDecaleOuNeVideQueLaCarte) {
  jox* w = preparer(20);
  // Line 5 of the officials: 71..80 move to 70..79, 80 blank, photos follow.
  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  w->g3()->SetActiveCell(1, 5);
  w->ouvr();
  {
    RepondeurScripte r;
    r.message("Vous allez supprimer toutes les données concernant \r\nD70");
    w->bar(3)->trigger();
    EXPECT_EQ(r.vues.at(0).titre, "effacer");
  }
  for (int k = 70; k <= 79; ++k) EXPECT_EQ(nom(k), nomde(QString("D%1").arg(k + 1))) << k;
  EXPECT_EQ(fiche("J01.BRL", 80), fichevierge());
  EXPECT_EQ(photo(70), photojox(71));
  EXPECT_EQ(photo(80).left(90), QByteArray(90, ' '));
  EXPECT_EQ(photo(81), photojox(81));

  // The last line of the officials: the card, the list cell and the picture name only.
  taper(w->g3(), 1, 15, "adjoint");
  w->bar(2)->trigger();
  const QByteArray avant = fiche("J01.BRL", 80);
  EXPECT_EQ(nom(80), nomde("Adjoint"));
  {
    RepondeurScripte r;
    r.message("Vous allez supprimer toutes les données concernant \r\nAdjoint");
    w->bar(3)->trigger();
  }
  EXPECT_EQ(fiche("J01.BRL", 80), avant);  // written by the next save
  EXPECT_TRUE(w->modifie());
  EXPECT_EQ(w->g3()->GetText(1, 15), "");
  EXPECT_EQ(w->g2(0)->GetText(1, 14), "Zone libre");
  EXPECT_EQ(w->g2(0)->GetText(2, 1), "");
  EXPECT_EQ(photo(80).left(90), QByteArray(90, ' '));
}

TEST_F(FichesJox, UneReecritureQuiEchoueLaisseLesDeuxFichiers) {
  jox* w = preparer(20);
  const QByteArray joueurs = octets("J01.BRL");
  w->g3()->SetActiveCell(1, 3);
  w->ouvr();
  RepondeurScripte r;
  r.message("Une fiche va être insérée avant J03");
  r.message("Les fichiers des joueurs et des photos n'ont pas été modifiés.");
  {
    LimiteTaille limite(40000);
    w->bar(4)->trigger();
  }
  EXPECT_EQ(octets("J01.BRL"), joueurs);
  EXPECT_EQ(octets("Photo01.BRL"), photos);
  EXPECT_EQ(QDir(dossier).entryList({"~*"}, QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(FichesJox, LeTriCompareLesCodesEtSArreteAuPremierBlanc) {
  fixtures::Championnat c = equipes();
  const char* noms[] = {"MARTIN", "ábel", "Bernard", "", "Aaron"};
  for (int k = 1; k <= 5; ++k) c.joueur("NICE", k).nom = QString::fromUtf8(noms[k - 1]);
  for (int k = 66; k <= 68; ++k) c.joueur("NICE", k).nom = QString("D%1").arg(100 - k);
  ouvrir(c);
  for (int n = 1; n <= 81; ++n) photos += photojox(n);
  QFile f(dossier + "/Photo01.BRL");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(photos);
  f.close();
  jox* w = charger();
  const QByteArray ancien = octets("J01.BRL");

  w->bar(7)->trigger();  // "Tri descendant": A first
  EXPECT_EQ(w->bar(7)->toolTip(), "Tri descendant");
  EXPECT_EQ(nom(1), nomde("Bernard"));
  EXPECT_EQ(nom(2), nomde("MARTIN"));
  EXPECT_EQ(nom(3), texte("\xe1" "bel", 25));
  EXPECT_EQ(nom(5), nomde("Aaron"));  // after the first blank: left in place
  EXPECT_EQ(photo(1), photojox(3));
  EXPECT_EQ(photo(3), photojox(2));
  EXPECT_EQ(w->g3()->GetText(1, 1), "Bernard");

  w->bar(8)->trigger();
  EXPECT_EQ(nom(1), texte("\xe1" "bel", 25));
  EXPECT_EQ(nom(3), nomde("Bernard"));

  // The officials: records 1 to 65 and photo record 81 untouched.
  const QByteArray joueurs = octets("J01.BRL").left(65 * 1156);
  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  w->bar(7)->trigger();
  EXPECT_EQ(octets("J01.BRL").left(65 * 1156), joueurs);
  EXPECT_EQ(photo(81), photojox(81));
  EXPECT_EQ(nom(66), nomde("D32"));
  EXPECT_EQ(nom(68), nomde("D34"));
  EXPECT_EQ(w->g3()->MaxRows(), 15);
  EXPECT_NE(octets("J01.BRL"), ancien);
}

TEST_F(FichesJox, LaMiseAJourDesCategoriesABornesStrictes) {
  fixtures::Championnat c = equipes();
  const char* naissances[] = {"01/01/1990", "02/01/1990", "15/06/1980", "", "01/01/2000"};
  for (int k = 1; k <= 5; ++k) {
    c.joueur("NICE", k).nom = QString("P%1").arg(k);
    c.joueur("NICE", k).datenaissance = naissances[k - 1];
    c.joueur("NICE", k).categorie = "Ancienne";
  }
  ouvrir(c);
  liste(2, {"Vétérans", "Seniors", "Juniors", "Sans limite"});
  liste(10, {"", "", "01/01/1990", "01/01/1999"});
  liste(11, {"01/01/1985", "", "01/01/1995", ""});
  jox* w = charger();
  w->g3()->SetActiveCell(1, 2);
  w->ouvr();
  w->g3()->vue()->setFocus();
  touche(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);  // as the toolbar's button 12
  const char* attendues[] = {"Ancienne", "Juniors", "V\xe9t\xe9rans", "Ancienne", "Ancienne"};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(champ(k, 822, 25), texte(attendues[k - 1], 25)) << k;
  EXPECT_EQ(w->g2(1)->GetText(2, 1), "Juniors");
  EXPECT_EQ(jox::transdat("15/03/1990"), 19900315);
  EXPECT_EQ(jox::transdat("  "), 0);
}

// Lists holding NUL-filled items and control bytes, as a damaged lists file
// does: the card offers and prices the named items only, and the category
// update stores no NUL.
TEST_F(FichesJox, LesListesAbimeesNeDonnentQueLeursNoms) {
  fixtures::Championnat c = equipes();
  const char* naissances[] = {"15/06/1960", "15/06/1980"};
  for (int k = 1; k <= 2; ++k) {
    c.joueur("NICE", k).nom = QString("P%1").arg(k);
    c.joueur("NICE", k).datenaissance = naissances[k - 1];
    c.joueur("NICE", k).categorie = "Ancienne";
  }
  ouvrir(c);
  liste(2, {QString(25, QChar(0)), "Se\x01nio\trs"}, {30, 45});
  liste(10, {"01/01/1950", "01/01/1970"});
  liste(11, {"01/01/1970", "01/01/1990"});
  jox* w = charger();
  Grille* b = w->g2(1);
  b->setCol(2);
  b->setRow(1);
  EXPECT_EQ(b->TypeComboBoxList(), "Seniors\t");
  b->SetText(2, 1, "Seniors");
  Q_EMIT b->Change(2, 1);
  EXPECT_EQ(b->GetText(1, 8), "45");
  w->g3()->SetActiveCell(1, 2);
  w->ouvr();
  w->g3()->vue()->setFocus();
  touche(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(champ(1, 822, 25), texte("", 25));
  EXPECT_EQ(champ(2, 822, 25), texte("Seniors", 25));
}
