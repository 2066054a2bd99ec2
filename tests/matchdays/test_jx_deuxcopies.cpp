// Two copies of the program on one championship, each with the same day on
// screen: a save never overwrites what the other saved without asking.
#include <QSysInfo>
#include <QTest>

#include "core/classemrec.h"
#include "core/modifieailleurs.h"
#include "core/ouvrir.h"
#include "core/verrouchampionnat.h"
#include "jx_fixture.h"
#include "support/enfant.h"

namespace {

class DeuxCopiesJx : public FenetreJx {
 protected:
  // The championship another process wrote, opened by the program's opener.
  void ouvrirexistant(const QString& chemin) {
    dossier = chemin;
    Globales& g = G();
    g.repertoirecourant = dossier;
    g.nomchamp = "Essai";
    Ouvrir();
    compterjournees(1);
    lireparametres();
    g.baremepoints = fixtures::Championnat::baremeofficiel();
    g.nulsadmis = -1;
    g.dureemitemps = 45;
    g.journee = 1;
  }
};

// The other copy: opened anyway over this one's lock, day 1 on screen, NICE 3-1 LENS typed and saved.
TEST_F(DeuxCopiesJx, AutreCopie) {
  if (roleenfant() != "jour") GTEST_SKIP() << "run by the tests of two copies only";
  const QString chemin = argumentsenfant().value(0);
  const QString question = "Le championnat « Essai » est déjà ouvert par une autre copie de BRALO-II, sur cette machine (« " +
                           QSysInfo::machineHostName() + " », processus n° " + argumentsenfant().value(1) + ") depuis le ";
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    ASSERT_FALSE(verrouchampionnat::prendre(chemin, "Essai"));
  }
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    ASSERT_TRUE(verrouchampionnat::prendre(chemin, "Essai"));
  }
  ouvrirexistant(chemin);
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  taper(w, 2, 1, "3");
  taper(w, 3, 1, "1");
  w->valider();
  ASSERT_EQ(match(1, 1).butsdom.trimmed(), "3");
  etapeenfant("enregistre");
}

TEST_F(DeuxCopiesJx, LaJourneeEnregistreeParLAutreCopieDemandeAvantDEtreEcrasee) {
  ouvrir(sixequipes());
  ASSERT_TRUE(verrouchampionnat::prendre(dossier, "Essai"));  // as the chooser's opening takes it
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  taper(w, 2, 2, "4");
  taper(w, 3, 2, "2");
  {
    // The other copy asks, is told Non, then Oui, and saves day 1.
    Enfant b("DeuxCopiesJx.AutreCopie", "jour", {dossier, QString::number(QCoreApplication::applicationPid())});
    ASSERT_TRUE(b.attendre("enregistre")) << b.sortie().toStdString();
    ASSERT_EQ(b.finir(), 0) << b.sortie().toStdString();
  }
  const QByteArray sienne = octets("JOURN01.BRL");
  ASSERT_EQ(match(1, 1).butsdom.trimmed(), "3");

  const QString question = modifieailleurs::question(dossier + "/JOURN01.BRL");
  EXPECT_EQ(question, "Le fichier « JOURN01.BRL » a été modifié sur le disque depuis son ouverture dans cette "
                      "fenêtre (une autre copie de BRALO-II ?). L'enregistrer quand même ?");
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    w->valider();
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].style, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2);
  }
  EXPECT_EQ(octets("JOURN01.BRL"), sienne) << "nothing written";
  EXPECT_EQ(w->g1()->GetText(2, 2), "4") << "the typing stays";
  EXPECT_EQ(w->g1()->GetText(3, 2), "2");
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    w->valider();
  }
  EXPECT_EQ(match(1, 2).butsdom.trimmed(), "4");
  EXPECT_EQ(match(1, 2).butsext.trimmed(), "2");

  // This copy's own saves, one after another, ask nothing.
  taper(w, 2, 3, "1");
  taper(w, 3, 3, "0");
  w->valider();
  taper(w, 2, 3, "2");
  w->valider();
  EXPECT_EQ(match(1, 3).butsdom.trimmed(), "2");
  verrouchampionnat::lacher();
}

}  // namespace
