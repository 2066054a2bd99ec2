// Never the wrong file: with the championship window on day 3 of Essai, a
// search of the player associations, then one player followed through Essai
// and Coupe (a championship beside it) and the window closed: each score saved
// afterwards lands in Essai's day 3, and no file of Coupe changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <map>

#include "core/appli.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/recherches.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "listdiv_fixture.h"
#include "matchdays/jx.h"
#include "platform/grille/grille.h"
#include "support/ecrituresbrutes.h"
#include "support/repondeur.h"
#include "teamstats/assocj.h"
#include "teamstats/listdiv.h"

namespace {

class ListdivAuMilieu : public Appli {
 protected:
  QString essai, coupe;

  static std::map<QString, QByteArray> fichiers(const QString& dossier) { return contenusdossier(dossier); }
  // The names of the files of `dossier` whose bytes differ from `avant`.
  static QStringList changes(const std::map<QString, QByteArray>& avant, const QString& dossier) {
    QStringList t;
    const auto apres = fichiers(dossier);
    for (const auto& [n, b] : apres)
      if (!avant.count(n) || avant.at(n) != b) t << n;
    for (const auto& [n, b] : avant)
      if (!apres.count(n)) t << n;
    return t;
  }
  // A score typed in the championship window on match 2 of the day shown, then saved.
  static void enregistrerscore(jx* championnat, char buts) {
    championnat->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(championnat));
    championnat->g1()->SetActiveCell(3, 2);
    championnat->g1()->vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), buts);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    championnat->valider();
  }
  // The score of match 2 of Essai's day 3, as the file holds it.
  QString butsjour3() const {
    QFile f(essai + "/JOURN03.BRL");
    if (!f.open(QIODevice::ReadOnly)) return {};
    JournRec m;
    m.lire(f.readAll().mid(JournRec::longueur, JournRec::longueur).constData());
    return m.butsdom.trimmed() + '-' + m.butsext.trimmed();
  }
};

TEST_F(ListdivAuMilieu, LesScoresVontDansLaJourneeDuChampionnatOuvert) {
  RepondeurScripte r;
  remplirtables();
  const QString parent = d.chemin("saisons");
  essai = parent + "/Essai.~6K";
  coupe = parent + "/Coupe.~6K";
  fixtures::Championnat a({"NICE", "LENS", "METZ", "BREST"});
  for (int j = 1; j <= 6; ++j) {
    a.journee(j, {{j % 2 ? "LENS" : "NICE", j % 2 ? "NICE" : "LENS", "2", "1"}, {"METZ", "BREST", "1", "1"}});
    a.date(j, QStringLiteral("Samedi %1 Septembre 2002").arg(j));
    a.feuille("LENS", j).titulaires[0] = "MARTIN P.";
    a.feuille("LENS", j).titulaires[1] = "DURAND L.";
  }
  a.effectif("LENS", {"MARTIN/Paul", "DURAND/Luc"});
  fixtures::Championnat b({"RED STAR", "METZ", "LENS", "NICE"});
  for (int j = 1; j <= 5; ++j) {
    b.journee(j, {{"RED STAR", "METZ", "0", "1"}, {"LENS", "NICE", "3", "0"}});
    b.feuille("RED STAR", j).titulaires[0] = "MARTIN P.";
  }
  b.effectif("RED STAR", {"MARTIN/Paul"});
  QDir().mkpath(coupe);
  b.ecrire(coupe);
  QDir().mkpath(essai);
  a.ouvrir(essai);
  G().nomchamp = "Essai";
  lireparametres();
  G().enrpara.memoireseule()[10] = Valeur::entier(2);  // opened before: no first-opening help
  ecrireparametres();
  lireparametres();
  G().nomequipe = "LENS";
  G().numequipe = 2;
  G().journee = 3;
  ouvrirjournee();
  dernierejournee();

  auto* championnat = qobject_cast<jx*>(fenetres::afficher("jx"));
  ASSERT_NE(championnat, nullptr);
  championnat->lcb()->setValue(3);
  ASSERT_EQ(championnat->journeeaffichee(), 3);
  G().nomequipe = "LENS";
  chercherequipe();
  const auto coupeavant = fichiers(coupe);

  // The associations: a search over every day, then a score saved.
  auto* associations = qobject_cast<assocj*>(fenetres::afficher("assocj"));
  ASSERT_NE(associations, nullptr);
  associations->deposer(0, "MARTIN P.");
  associations->deposer(1, "DURAND L.");
  QTest::mouseClick(associations->bt(), Qt::LeftButton);
  ASSERT_EQ(associations->g1()->MaxRows(), 6);
  auto avant = fichiers(essai);
  enregistrerscore(championnat, '4');
  EXPECT_EQ(butsjour3(), "1-4");
  EXPECT_EQ(changes(avant, essai).filter("JOURN"), QStringList{"JOURN03.BRL"});
  associations->close();
  QApplication::processEvents();

  // One player through both championships, computed and closed.
  auto* w = qobject_cast<listdiv*>(fenetres::afficher("listdiv"));
  ASSERT_NE(w, nullptr);
  w->tx()->setText("MARTIN P.");
  QTest::mouseClick(w->bti(2), Qt::LeftButton);
  listdivessai::deposerpaire(w, "ESSAI", "Lens", 1);
  listdivessai::deposerpaire(w, "COUPE", "Red Star", 2);
  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  EXPECT_EQ(w->g1()->GetText(1, 1), "Red Star  (Coupe)");
  EXPECT_EQ(w->g1()->GetText(2, 1), "5");
  EXPECT_EQ(w->g1()->GetText(2, 2), "6");
  w->close();
  QApplication::processEvents();

  avant = fichiers(essai);
  enregistrerscore(championnat, '5');
  EXPECT_EQ(butsjour3(), "1-5");
  EXPECT_EQ(changes(avant, essai).filter("JOURN"), QStringList{"JOURN03.BRL"});
  EXPECT_EQ(changes(coupeavant, coupe), QStringList());
  EXPECT_EQ(G().journee, 3);
  EXPECT_EQ(G().repertoirecourant, essai);
}

}  // namespace
