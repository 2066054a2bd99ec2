// Two copies on one team: the insert, delete and sort of the players window
// rebuild the players file and the photo file from what they hold on the disk
// then, so that a card and a photo the other copy saved since are moved with
// the others, never lost.
#include <QtTest>

#include "core/modifieailleurs.h"
#include "core/tempo.h"
#include "jox_fixture.h"
#include "support/enfant.h"

namespace {

class DeuxCopiesJox : public FenetreJox {
 protected:
  // NICE with players 1 to 20 named J01..J20, each with a photo record of its own.
  jox* preparer() {
    fixtures::Championnat c = equipes();
    for (int k = 1; k <= 20; ++k) c.joueur("NICE", k).nom = QString("J%1").arg(k, 2, 10, QChar('0'));
    ouvrir(c);
    std::map<int, QByteArray> fiches;
    for (int n = 1; n <= 81; ++n) fiches[n] = fichephoto(QString("img%1.jpg").arg(n), 2000, 2200, -1, 2500, 5500);
    fichierphotos("Photo01.BRL", fiches);
    return charger();
  }
  // The other copy's save of card n, named `nom`, and of its photo, as its safe writer makes it.
  void sauverailleurs(int n, const QString& nom) {
    QByteArray joueurs = octets("J01.BRL");
    joueurs.replace(qsizetype(n - 1) * 1156, 25, texte(nom.toLatin1().constData(), 25));
    ecrituredautrecopie(dossier + "/J01.BRL", joueurs);
    QByteArray photos = octets("Photo01.BRL");
    photos.replace(qsizetype(n - 1) * 100, 100, fichephoto(nom + ".jpg", 1000, 1100, 0, 100, 200));
    ecrituredautrecopie(dossier + "/Photo01.BRL", photos);
  }
  QByteArray nom(int n) const { return champ(n, 0, 25); }
  QByteArray photo(int n) const { return fiche("Photo01.BRL", n, 100); }
};

TEST_F(DeuxCopiesJox, LaFicheEtLaPhotoEnregistreesAilleursSuiventLInsertionLaSuppressionEtLeTri) {
  jox* w = preparer();
  ASSERT_NE(w, nullptr);
  const QByteArray photob = fichephoto("BERNARD.jpg", 1000, 1100, 0, 100, 200);
  struct Cas {
    const char* quoi;
    int ligne;                                 // the line shown when the command is given
    int commande;                              // toolbar button
    const char* message;                       // its confirmation
    int avant, apres;                          // the other copy's card: where it was saved, where it goes
  };
  const Cas cas[] = {
      {"insert before line 3", 3, 4, "Une fiche va être insérée avant J03", 5, 6},
      {"delete line 3", 3, 3, "Vous allez supprimer toutes les données concernant", 6, 5},
      {"sort, A first", 1, 7, nullptr, 10, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    sauverailleurs(c.avant, c.commande == 7 ? "AAA" : "BERNARD");
    w->g3()->SetActiveCell(1, c.ligne);
    w->ouvr();
    {
      RepondeurScripte r;
      if (c.message) r.message(c.message);
      w->bar(c.commande)->trigger();
    }
    EXPECT_EQ(nom(c.apres), texte(c.commande == 7 ? "AAA" : "BERNARD", 25));
    EXPECT_EQ(photo(c.apres), c.commande == 7 ? fichephoto("AAA.jpg", 1000, 1100, 0, 100, 200) : photob);
    EXPECT_EQ(octets("J01.BRL").size(), 80 * 1156);
  }
}

// Another copy's save landing between the read and the rename: asked once, and Non keeps its files.
TEST_F(DeuxCopiesJox, UneSauvegardeAilleursPendantLaReconstructionDemande) {
  jox* w = preparer();
  ASSERT_NE(w, nullptr);
  QByteArray siens, sesphotos;
  ecrituregroupee::apresetape = [&](int etape) {
    if (etape != 1) return;
    sauverailleurs(7, "BERNARD");
    siens = octets("J01.BRL");
    sesphotos = octets("Photo01.BRL");
  };
  w->g3()->SetActiveCell(1, 3);
  w->ouvr();
  {
    RepondeurScripte r;
    r.message("Une fiche va être insérée avant J03");
    r.message(modifieailleurs::question(QStringList{dossier + "/J01.BRL", dossier + "/Photo01.BRL"}), ui::reponse::Non);
    w->bar(4)->trigger();
  }
  ecrituregroupee::apresetape = nullptr;
  EXPECT_EQ(octets("J01.BRL"), siens) << "nothing written";
  EXPECT_EQ(octets("Photo01.BRL"), sesphotos);
  EXPECT_FALSE(QFileInfo::exists(dossier + "/~J01.BRL.nouveau"));
}

}  // namespace
