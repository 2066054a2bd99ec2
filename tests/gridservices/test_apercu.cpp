// The print preview on the grid handed over, its zoom entries and the stored choice.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "gridservices/apercu.h"
#include "gridservices/imprit.h"
#include "impressions.h"
#include "platform/grille/apercugrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "support/repondeur.h"

namespace {

class Apercu : public ChampionnatImpression {
 protected:
  Grille g;
  void SetUp() override {
    ChampionnatImpression::SetUp();
    pdf(impression::imprimante(), QString());
    g.setMaxCols(5);
    g.setMaxRows(100);
    for (int r = 1; r <= 100; ++r) g.SetText(1, r, QStringLiteral("Ligne %1").arg(r));
    // Four forced breaks cut the 100 rows into five pages, the 5 that the caption and PDF tests
    // count on.
    for (int r : {21, 41, 61, 81}) {
      g.setRow(r);
      g.setRowPageBreak(true);
    }
    ReglagesImpression& p = g.reglagesImpression();
    p.margehaut = 1000;
    p.margebas = 800;
    p.margegauche = p.margedroite = 800;
    p.entete = QStringLiteral("/fn\"Times\" /fz\"20\" /fb1 /fi1 /fu0/cClassement Général/n    /cDivision 1/n /n ");
    p.pied = QStringLiteral("/fn\"Times\" /fz\"10\" /fb0 /fi0 /fu0/lSaison/n /n /p");
    // The preview finds its grid through this global, so it must be set before a test calls
    // ouvrir().
    G().grilleactive = &g;
  }
  void TearDown() override {
    // g is a member and dies after TearDown, so forms that may still refer to it go first.
    for (const char* n : {"apercu", "imprit", "attente"}) fenetres::decharger(QString::fromLatin1(n));
    // Deletions put off with deleteLater wait for an event loop; this carries them out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ChampionnatImpression::TearDown();
  }
  // Unloads the previous preview first, so each call builds a new form that reads the stored
  // settings again. A pointer from an earlier call must not be used afterwards.
  apercu* ouvrir() {
    fenetres::decharger(QStringLiteral("apercu"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* a = qobject_cast<apercu*>(fenetres::charger(QStringLiteral("apercu")));
    a->resize(900, 700);
    return a;
  }
};

// The printer's set-up, from the preview and from the print set-up, is a box of the dialog service.
TEST_F(Apercu, LaConfigurationDeLImprimantePasseParLeServiceDesBoites) {
  RepondeurScripte r;
  // Answers are used in order: the preview's button gets the cancelled box, the button of imprit
  // gets the second.
  r.imprimante(QStringLiteral("Configuration de l'imprimante"), ui::reponse::Annuler);
  r.imprimante(QStringLiteral("Configuration de l'imprimante"));
  QTest::mouseClick(ouvrir()->bt(3), Qt::LeftButton);
  auto* f = qobject_cast<imprit*>(fenetres::charger(QStringLiteral("imprit")));
  ASSERT_NE(f, nullptr);
  QTest::mouseClick(f->imc(0), Qt::LeftButton);
  EXPECT_FALSE(r.reste());
}

TEST_F(Apercu, LaPremiereFoisSurHauteurDeLaPagePuisLeDernierChoix) {
  apercu* a = ouvrir();
  EXPECT_EQ(a->Combo1()->count(), 14);
  EXPECT_EQ(a->Combo1()->currentText(), QStringLiteral("Hauteur de la page"));
  EXPECT_EQ(a->vimpr()->typeVue(), 4);
  a->Combo1()->setCurrentIndex(12);
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test emits
  // it.
  Q_EMIT a->Combo1()->activated(12);
  EXPECT_EQ(a->vimpr()->typeVue(), 5);
  EXPECT_EQ(a->vimpr()->pagesTravers(), 2);
  EXPECT_EQ(a->vimpr()->pagesBas(), 2);
  // The stored value is the list index itself: 12 is the entry "4 Pages", shown as 2 across by 2
  // down.
  EXPECT_EQ(para(3)[48].versentier(), 12);
  EXPECT_EQ(G().enrpara[0], para(1)[0]);  // record 1 back in the buffer
  a->show();
  QApplication::processEvents();
  photographier(a, QStringLiteral("apercu_4pages.png"));
  a = ouvrir();
  EXPECT_EQ(a->Combo1()->currentText(), QStringLiteral("4 Pages"));
}

TEST_F(Apercu, EntreesDuZoomEtValeurStockeeHorsListe) {
  apercu* a = ouvrir();
  // The cases run on one view and build on each other, since an entry changes only what concerns
  // it. After entry 6 sets 10 percent, entry 11 changes the type and the 3 by 1 layout but the 10
  // stays. Indexes 14 and -1 lie outside the 14 entries and leave everything as entry 13 set it.
  const struct {
    int16_t index;
    int type, pourcentage, travers, bas;
  } cas[] = {{0, 2, 200, 1, 1}, {6, 2, 10, 1, 1}, {7, 3, 10, 1, 1}, {9, 0, 10, 1, 1}, {11, 5, 10, 3, 1},
             {13, 5, 10, 3, 2}, {14, 5, 10, 3, 2}, {-1, 5, 10, 3, 2}};
  for (const auto& c : cas) {
    int16_t i = c.index;
    a->GetZoom(i);
    EXPECT_EQ(a->vimpr()->typeVue(), c.type) << c.index;
    EXPECT_EQ(a->vimpr()->pourcentage(), c.pourcentage) << c.index;
    EXPECT_EQ(std::pair(a->vimpr()->pagesTravers(), a->vimpr()->pagesBas()), std::pair(c.travers, c.bas)) << c.index;
  }
  ParaRec r3 = enregistrementparametres(3);
  // 40 is past the last index, 13, so the opening falls back to the first entry, "200%".
  r3[48] = Valeur::entier(40);
  ecrireenregistrementparametres(3, r3);
  EXPECT_EQ(ouvrir()->Combo1()->currentText(), QStringLiteral("200%"));
}

TEST_F(Apercu, PagesEtLegende) {
  apercu* a = ouvrir();
  a->show();
  QApplication::processEvents();
  EXPECT_EQ(a->vimpr()->nombrePages(), 5);
  EXPECT_EQ(a->lb()->text(), QStringLiteral("Page 1 sur 5"));
  a->vimpr()->setPageCourante(3);
  EXPECT_EQ(a->lb()->text(), QStringLiteral("Page 3 sur 5"));
  QTest::keyClick(a->vimpr(), Qt::Key_PageDown);
  EXPECT_EQ(a->lb()->text(), QStringLiteral("Page 4 sur 5"));
  QTest::keyClick(a->vimpr(), Qt::Key_End);
  EXPECT_EQ(a->lb()->text(), QStringLiteral("Page 5 sur 5"));
  // The zoom button goes to the real size and back.
  const double avant = a->vimpr()->echelle();
  QTest::mouseClick(a->bt(1), Qt::LeftButton);
  EXPECT_EQ(a->vimpr()->echelle(), 1.0);
  QTest::mouseClick(a->bt(1), Qt::LeftButton);
  EXPECT_EQ(a->vimpr()->echelle(), avant);
  // The help button keeps 350 twips from the right end of the bar; a tiny window does not fail.
  a->resize(1000, 500);
  // right() is x + width - 1, hence the extra 1. At 15 twips a pixel, 350 / 15 gives 23 whole
  // pixels.
  EXPECT_EQ(a->bar()->width() - a->bt(2)->geometry().right() - 1, 350 / 15);
  a->resize(200, 20);
  EXPECT_GE(a->vimpr()->height(), 0);
  a->resize(900, 700);
  a->vimpr()->setPageCourante(1);
  photographier(a, QStringLiteral("apercu_page.png"));
}

TEST_F(Apercu, ImprimeLaCopieAvecLeReglageAutomatique) {
  apercu* a = ouvrir();
  g.SetText(1, 1, QStringLiteral("changée après"));  // the preview prints what it shows
  QPrinter p(QPrinter::ScreenResolution);
  pdf(p, championnat.chemin("apercu.pdf"));
  a->fixerImprimante(&p);
  QTest::mouseClick(a->bt(0), Qt::LeftButton);
  const QByteArray pdfo = championnat.lire("apercu.pdf");
  EXPECT_TRUE(pdfo.startsWith("%PDF"));
  // The character after "Page" keeps the "/Type /Pages" tree node out of the count.
  EXPECT_EQ(pdfo.count("/Type /Page\n") + pdfo.count("/Type /Page "), 5);
}

TEST_F(Apercu, DepuisLeReglageDImpressionLaGrilleRevient) {
  auto* f = qobject_cast<imprit*>(fenetres::charger(QStringLiteral("imprit")));
  const QByteArray avant = g.stock().nbLignes() ? QByteArray::number(g.ColWidth(1)) : QByteArray();
  f->zoomp()->setText(QStringLiteral("50"));
  RepondeurScripte r;
  ui::Reponse ferme;
  // This check runs while the preview is open inside apercuavant(), the only moment the 50 percent
  // scaling can be seen on the grid.
  r.attendre({ui::Boite::Modale, QStringLiteral("apercu"), ferme, [this](const ui::Boite&, QDialog* d) {
                auto* a = qobject_cast<apercu*>(d);
                ASSERT_TRUE(a);
                // The preview shows the scaled grid; the grid is scaled meanwhile.
                EXPECT_EQ(g.ColWidth(1), 600);
                EXPECT_EQ(a->vimpr()->stock()->largeur(1), 600);
              }});
  f->apercuavant();
  EXPECT_EQ(QByteArray::number(g.ColWidth(1)), avant);
}

}  // namespace
