// Never the wrong file: the statistics window beside the championship window
// and the match sheet, every theme computed and every grid hovered; then each
// of the two saves writes its own record only, and the general standings
// opened afterwards show their own days again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/recherches.h"
#include "core/parametres.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include <QScrollBar>
#include "matchdays/jx.h"
#include "matchsheets/contenufeuille.h"
#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "support/ecrituresbrutes.h"
#include "support/repondeur.h"
#include <QCheckBox>
#include <QLabel>
#include "teamstats/equipelue.h"
#include "teamstats/statequipe.h"

namespace {

class StatequipeAuMilieu : public Appli {
 protected:
  QString dossier;

  std::map<QString, QByteArray> fichiers() const { return contenusdossier(dossier); }
  // The files whose bytes changed, each with the records (of its length) that changed.
  std::map<QString, std::vector<int>> changes(const std::map<QString, QByteArray>& avant, int longueur,
                                               const QString& nom) const {
    std::map<QString, std::vector<int>> t;
    for (const auto& [n, b] : fichiers()) {
      const QByteArray a = avant.count(n) ? avant.at(n) : QByteArray();
      if (a == b) continue;
      std::vector<int> r;
      if (n == nom)
        for (int k = 0; k * longueur < std::max(a.size(), b.size()); ++k)
          if (a.mid(k * longueur, longueur) != b.mid(k * longueur, longueur)) r.push_back(k + 1);
      t[n] = r;
    }
    return t;
  }
};

TEST_F(StatequipeAuMilieu, LesEnregistrementsDesAutresFenetresVontDansLeurFichier) {
  RepondeurScripte r;
  remplirtables();
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
  for (int d = 1; d <= 8; ++d) {
    c.journee(d, {{d % 2 ? "LENS" : "NICE", d % 2 ? "NICE" : "LENS", d <= 4 ? "2" : "0", "1"},
                  {"METZ", "BREST", "1", "1"}});
    c.date(d, QStringLiteral("Samedi %1 Septembre 2002").arg(d));
  }
  c.effectif("LENS", {"MARTIN/Paul", "DURAND/Luc"});
  for (int d = 1; d <= 8; ++d) {
    EquipRec& f = c.feuille("LENS", d);
    f.titulaires[0] = "MARTIN P.";
    f.remplacants[0] = "DURAND L.";
    f.sortants[0] = "MARTIN P.";
    f.entrants[0] = "DURAND L.";
    f.minutessortie[0] = int16_t(60 + d);
  }
  dossier = d.chemin("Essai.~6K");
  QDir().mkpath(dossier);
  c.ouvrir(dossier);
  G().nomchamp = "Essai";
  lireparametres();
  G().enrpara.memoireseule()[10] = Valeur::entier(2);  // opened before: no first-opening help
  ecrireparametres();
  lireparametres();
  G().nomequipe = "LENS";
  G().numequipe = 2;
  G().journee = 4;
  ouvrirjournee();
  dernierejournee();

  auto* championnat = qobject_cast<jx*>(fenetres::afficher("jx"));
  ASSERT_NE(championnat, nullptr);
  championnat->lcb()->setValue(4);
  ASSERT_EQ(championnat->journeeaffichee(), 4);
  G().nomequipe = "LENS";  // the team chosen in the championship window
  chercherequipe();
  auto* feuille = qobject_cast<equi*>(fenetres::charger("equi"));
  ASSERT_NE(feuille, nullptr);
  feuille->activer();
  feuille->show();
  ASSERT_EQ(G().journee, 4);
  const int16_t journee = G().journee;
  const QString jour = fichier(numero::journee).chemin(), feuilles = fichier(numero::equip).chemin();

  auto* w = qobject_cast<statequipe*>(fenetres::afficher("statequipe"));
  ASSERT_NE(w, nullptr);
  for (int theme = 0; theme <= 5; ++theme) {
    SCOPED_TRACE(theme);
    w->chkl()->setChecked(true);
    w->chkl_Click();
    w->cb2()->setCurrentRow(theme);
    w->cb2_choix();
    w->lcb(1)->setValue(8);
    w->lcb(0)->setValue(1);
    w->cmd_Click();
    ASSERT_GT(w->g1(theme)->MaxRows(), 0);
    for (double x = 0; x < 9000; x += 150) w->g1_MouseMove(theme, x, 300);
    EXPECT_EQ(G().journee, journee);
    EXPECT_EQ(fichier(numero::journee).chemin(), jour);
    EXPECT_EQ(fichier(numero::equip).chemin(), feuilles);
  }
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(G().journee, journee);

  // The sheet of day 4 saved: EQUIP02.BRL record 4 only.
  auto avant = fichiers();
  Grille* g = feuille->ge(contenufeuille::donnees);
  feuille->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(feuille));
  g->SetText(2, 3, QString());
  g->SetActiveCell(2, 3);
  g->vue()->setFocus();
  for (QChar ch : QStringLiteral("ARBITRE")) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keySequence(feuille, QKeySequence(Qt::CTRL | Qt::Key_S));
  const auto apresfeuille = changes(avant, EquipRec::longueur, "EQUIP02.BRL");
  ASSERT_EQ(apresfeuille.size(), 1u);
  EXPECT_EQ(apresfeuille.begin()->first, "EQUIP02.BRL");
  EXPECT_EQ(apresfeuille.begin()->second, std::vector<int>{4});

  // The day saved from the championship window: JOURN04.BRL only.
  avant = fichiers();
  championnat->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(championnat));
  championnat->g1()->SetActiveCell(3, 2);
  championnat->g1()->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), '3');
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  championnat->valider();
  const auto apresjour = changes(avant, JournRec::longueur, "JOURN04.BRL");
  ASSERT_EQ(apresjour.count("JOURN04.BRL"), 1u);
  EXPECT_EQ(apresjour.at("JOURN04.BRL"), std::vector<int>{2});
  // Besides its own layout and options, no other day, sheet or team file.
  for (const auto& [n, k] : apresjour)
    EXPECT_TRUE(n == "JOURN04.BRL" || n == "Journees.V07" || n == "PARA.BRL") << n.toStdString();

  // The standings of days 1 to 4 computed again: LENS won days 1 and 3 only.
  ASSERT_NE(fenetres::afficher("FCLASS"), nullptr);
  QApplication::processEvents();
  EXPECT_EQ(fixtures::equipeLue("LENS").gagnes, 2);
}

}  // namespace
