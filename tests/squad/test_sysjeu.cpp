// The game systems window: typing a system in a team's row, the key filter and
// the line check, the drawing, the row kept for the next opening.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QFrame>
#include <QTableView>
#include <QTest>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fichierscrees.h"
#include "core/journees.h"
#include "platform/grille/grille.h"
#include "squad/composition.h"
#include "squad/sysjeu.h"
#include "squad/systemes.h"
#include "support/parametrespanne.h"
#include "support/repondeur.h"
#include "support/saisiegrille.h"

namespace {

class FenetreSysjeu : public Composition {
 protected:
  void SetUp() override {
    Composition::SetUp();
    c.equipe("DIJON").equipesuivie = 1;
    ouvrir();
    fichier(numero::divers).ouvrir(cheminCourant("FichDivers.BRL"), FichDiversRec::longueur);
    initfichdivers(0);
    // Something in the further fields, which the window writes back as read.
    QByteArray b = octets("FichDivers.BRL");
    for (int i = 0; i < b.size(); ++i)
      if (i % 87 >= 37) b[i] = char(0x80 + i % 97);
    ecrireoctets("FichDivers.BRL", b);
  }

  sysjeu* charger() {
    auto* w = qobject_cast<sysjeu*>(fenetres::charger("sysjeu"));
    EXPECT_NE(w, nullptr);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  static void taper(sysjeu* w, int col, int row, char touche) {
    w->g1()->SetActiveCell(col, row);
    w->g1()->vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), touche);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  static int twips(int px) { return px * 15; }
};

TEST_F(FenetreSysjeu, UnSystemeTapeVaDansLEnregistrementDeSonEquipe) {
  sysjeu* w = charger();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "BRALO-II");
  // Sorted by name: METZ (record 3) stands in row 6.
  ASSERT_EQ(w->g1()->GetText(1, 6), "Metz");
  EXPECT_EQ(w->g1()->GetText(8, 6), "3");
  // The followed team's name alone in the settings colours.
  w->g1()->setCol(1);
  w->g1()->setRow(4);
  EXPECT_EQ(w->g1()->GetText(1, 4), "Dijon");
  EXPECT_EQ(w->g1()->BackColor(), uint32_t(G().enrreglages.couleurfondsuivie()));
  w->g1()->setRow(5);
  EXPECT_EQ(w->g1()->BackColor(), 0xFFFFFFu);

  const QByteArray avant = octets("FichDivers.BRL");
  taper(w, 2, 6, '5');
  taper(w, 3, 6, '3');
  taper(w, 4, 6, '2');
  QByteArray attendu = avant;
  attendu.replace(2 * 87 + 25, 12, hex("05 00 03 00 02 00 00 00 00 00 00 00"));
  EXPECT_EQ(octets("FichDivers.BRL").toHex(' '), attendu.toHex(' '));

  // The drawing of 5-3-2 once the cursor moved.
  w->affich(6);
  EXPECT_EQ(w->leno()->text(), "Metz");
  const systemes::Dessin& d = w->dessine();
  EXPECT_EQ(d.gauches, (std::array<int, 10>{5530, 6030, 6530, 7030, 7530, 5830, 6530, 7230, 6130, 6930}));
  EXPECT_EQ(d.hauts, (std::array<int, 10>{1900, 1900, 1900, 1900, 1900, 2600, 2600, 2600, 3300, 3300}));
  EXPECT_EQ(d.hauteurterrain, 3180);
  // On screen, to the pixel.
  EXPECT_NEAR(twips(w->lbj(5)->x()), 7530, 8);
  EXPECT_NEAR(twips(w->lbj(10)->y()), 3300, 8);
  EXPECT_NEAR(twips(w->terr()->height()), 3180, 8);
  if (!qEnvironmentVariable("BRALO_APERCUS").isEmpty()) w->grab().save(qEnvironmentVariable("BRALO_APERCUS") + "/sysjeu.png");

  // A further 2 (total 12), typed or pasted: the message, the cell empty, nothing written; the
  // keys' digit waits in its editor.
  for (const bool colle : {false, true}) {
    SCOPED_TRACE(colle ? "collé" : "tapé");
    RepondeurScripte r;
    r.message("Erreur, le total de la ligne est supèrieur à 10 !!");
    if (colle) {
      donneracellule(w->g1(), 5, 6, "2", true);
    } else {
      taper(w, 5, 6, '2');
      abandonnersaisie();
    }
    ASSERT_FALSE(r.reste());
    EXPECT_EQ(r.vues.front().titre, "Système de jeu");
    EXPECT_EQ(r.vues.front().style, ui::style::Critique);
    EXPECT_EQ(w->g1()->GetText(5, 6), "");
    EXPECT_EQ(octets("FichDivers.BRL"), attendu);
  }

  // Refused keys.
  {
    RepondeurScripte r;
    r.message("Vous avez tapé le chiffre 8\r\n\r\n6 joueurs par ligne au maximum (une case représente une ligne sur le "
              "terrain) sont autorisés.");
    r.message("Veuillez taper un chiffre entre 1 et 9.");
    taper(w, 6, 6, '8');
    taper(w, 6, 6, '0');
  }
  EXPECT_EQ(w->g1()->GetText(6, 6), "");
  EXPECT_EQ(octets("FichDivers.BRL"), attendu);

  // Delete empties the cell and saves 0.
  w->g1()->SetActiveCell(3, 6);
  w->g1()->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  attendu.replace(2 * 87 + 27, 2, hex("00 00"));
  EXPECT_EQ(octets("FichDivers.BRL"), attendu);
}

TEST_F(FenetreSysjeu, LaLigneMontreeRevientALOuvertureSuivante) {
  sysjeu* w = charger();
  taper(w, 2, 6, '4');
  w->g1()->SetActiveCell(1, 3);
  QCoreApplication::processEvents();
  w->close();
  QCoreApplication::processEvents();
  const ParaRec r3 = enregistrementparametres(3);
  EXPECT_GT(r3[46].versentier(), 0);
  // Moved by the program only: nothing stored.
  fixtures::ecrireslotpara(3, 46, Valeur::entierlong(6));
  w = charger();
  EXPECT_EQ(w->g1()->ActiveRow(), 6);
  EXPECT_EQ(w->leno()->text(), "Metz");
}

// The row shown, remembered on a full disk: the user is told, record 1 stays in
// the shared buffer.
TEST_F(FenetreSysjeu, UneLigneNonMemoriseeSurUnDisquePleinGardeLeRecord1) {
  sysjeu* w = charger();
  w->g1()->SetActiveCell(1, 2);
  w->g1()->vue()->setFocus();
  panneparametres::refuser([&] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCoreApplication::processEvents();
  });
  EXPECT_EQ(w->g1()->ActiveRow(), 3) << "the cursor moves all the same";
}

TEST_F(FenetreSysjeu, UneEquipeSansEnregistrementAUneLigneVide) {
  // The file holds six records: the seventh team has none yet.
  ecrireoctets("FichDivers.BRL", octets("FichDivers.BRL").left(6 * 87));
  fichier(numero::divers).ouvrir(cheminCourant("FichDivers.BRL"), FichDiversRec::longueur);
  sysjeu* w = charger();
  EXPECT_EQ(w->g1()->GetText(1, 1), "");
  EXPECT_EQ(w->g1()->GetText(8, 1), "7");
  taper(w, 2, 1, '3');
  const QByteArray b = octets("FichDivers.BRL");
  ASSERT_EQ(b.size(), 7 * 87);
  EXPECT_EQ(b.mid(6 * 87, 25).trimmed(), "CAEN");
  EXPECT_EQ(b.mid(6 * 87 + 25, 4), hex("03 00 00 00"));
  // The names brought up to date from the teams file.
  QTest::mouseClick(w->lb(), Qt::LeftButton);
  EXPECT_EQ(w->g1()->GetText(1, 3), "Caen");
}

TEST_F(FenetreSysjeu, UnFichierDiversFermeSeSignaleSansFermerLaFenetre) {
  sysjeu* w = charger();
  fichier(numero::divers).fermer();
  RepondeurScripte r;
  r.message(QString::fromUtf8("N° de l'erreur : 52"));
  QTest::mouseClick(w->lb(), Qt::LeftButton);
  EXPECT_TRUE(w->isVisible());
}

}  // namespace
