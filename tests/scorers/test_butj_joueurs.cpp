// The scorers window's player list: names dragged onto both grids through
// the drag service, the combined lists, and the own-goal entry.
#include <QComboBox>
#include <QDrag>
#include <QLineEdit>

#include "butj_fixture.h"

namespace {

// Wraps the raw pointer from glisser::donnees so the test owns the data and can hand the same
// object to several hovers and drops. The tag decides acceptance: both grids take "lbut" and turn
// "ljo" away.
std::unique_ptr<QMimeData> drag(const QString& etiquette, const QString& texte) {
  return std::unique_ptr<QMimeData>(glisser::donnees(etiquette, texte));
}

// Clicks go to the viewport because visualItemRect gives viewport coordinates. The ASSERT leaves
// only this helper, so after a failed lookup the calling test still runs on, without the click.
void cliquer(QListWidget* l, const QString& texte) {
  const auto items = l->findItems(texte, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << texte.toStdString();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items[0]).center());
}

}  // namespace

TEST_F(FenetreButj, LesNomsGlissesAtterrissentDansLesCellulesPermises) {
  ouvrir(quatreequipes());
  G().nompropre = true;
  butj* w = charger();
  Grille* g1 = w->g1();
  Grille* g2 = w->g2();
  const auto lbut = drag("lbut", "ROUX A.");
  const auto autre = drag("ljo", "PETIT J.");

  // On column 1 or 5: there, proper-cased, the window marked.
  EXPECT_TRUE(survoler(g1, centre(g1, 1, 2), *lbut));
  EXPECT_EQ(glisser::iconecourante(), "Drop.Ico");
  deposer(g1, centre(g1, 1, 2), *lbut);
  EXPECT_EQ(g1->GetText(1, 2), "Roux A.");
  EXPECT_TRUE(w->modifie());
  // Clears the mark that modifie() reads, so the next check can only be satisfied by the next
  // drop.
  G().grillemodifiee[20] = false;
  // Passed over the passer cell, dropped over the minute: the passer cell takes it.
  survoler(g1, centre(g1, 5, 3), *lbut);
  survoler(g1, centre(g1, 2, 3), *lbut);
  deposer(g1, centre(g1, 2, 3), *lbut);
  EXPECT_EQ(g1->GetText(5, 3), "Roux A.");
  EXPECT_EQ(g1->GetText(2, 3), "");
  EXPECT_TRUE(w->modifie());
  // Another tag: refused, nothing changes.
  G().grillemodifiee[20] = false;
  EXPECT_FALSE(survoler(g1, centre(g1, 1, 4), *autre));
  EXPECT_EQ(g1->GetText(1, 4), "");
  EXPECT_FALSE(w->modifie());

  QTest::mouseClick(w->lbb(), Qt::LeftButton);
  ASSERT_TRUE(g2->isVisible());
  struct Cas {
    int col;
    bool prend;
    QString icone;
  } cas[] = {{3, false, "interdit.ico"}, {2, false, "interdit.ico"}, {1, true, "Drop.Ico"}};
  // Column 1 is tried last. In the goals grid a drop over a refused column went to the permitted
  // cell hovered before it; here no permitted cell has been hovered yet when columns 3 and 2 are
  // tried.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.col);
    // The hover returns true even over columns 2 and 3: the return value answers for the tag, and
    // only the icon tells whether the column takes the name.
    EXPECT_TRUE(survoler(g2, centre(g2, c.col, 4), *lbut));
    EXPECT_EQ(glisser::iconecourante(), c.icone);
    deposer(g2, centre(g2, c.col, 4), *lbut);
    EXPECT_EQ(w->modifie(), c.prend);
    G().grillemodifiee[20] = false;
  }
  EXPECT_EQ(g2->GetText(1, 4), "Roux A.");
  EXPECT_EQ(g2->GetText(2, 4), "");
  EXPECT_FALSE(survoler(g2, centre(g2, 1, 5), *autre));
  deposer(g2, centre(g2, 1, 5), *autre);
  EXPECT_EQ(g2->GetText(1, 5), "");
}

TEST_F(FenetreButj, LaListeGlisseSousLEtiquetteLbut) {
  ouvrir(quatreequipes());
  butj* w = charger();
  QListWidget* l = w->l();
  ASSERT_EQ(l->count(), 3);
  EXPECT_EQ(w->lbn()->text(), "3");
  glisser::Contenu porte;
  // Takes the place of the launch of the drag, so the test can read what the QDrag carries without
  // a real drag and drop loop.
  glisser::fixerlanceur([&](QDrag* d) { porte = glisser::lire(d->mimeData()); });
  const QPoint p = l->visualItemRect(l->item(1)).center();
  QTest::mousePress(l->viewport(), Qt::LeftButton, {}, p);
  // A move reports no changed button but the left one held. Its 20 pixels exceed Qt's default
  // start distance of 10, so the press becomes a drag.
  QMouseEvent bouge(QEvent::MouseMove, p + QPoint(20, 0), l->viewport()->mapToGlobal(p + QPoint(20, 0)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(l->viewport(), &bouge);
  QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, p);
  EXPECT_EQ(porte.etiquette, "lbut");
  EXPECT_EQ(porte.texte, "Petit J.");
}

// A long, quick drag toward the scorers' column: the first move the list sees
// is already off the name pressed, or off the list, over the goals grid.
TEST_F(FenetreButj, UnGlisserRapideEmporteLeNomAppuye) {
  ouvrir(quatreequipes());
  butj* w = charger();
  QListWidget* l = w->l();
  Grille* g1 = w->g1();
  ASSERT_EQ(l->count(), 3);
  taper(g1, 1, 1, "Petit J.");
  taper(g1, 2, 1, "17");
  const QPoint appui = l->visualItemRect(l->item(0)).center();
  // Both moves follow a press on item 0, "Roux A.". The first lands inside item 1, so looking up
  // the name under the moving cursor would give the wrong one; the second is mapped from the grid
  // through global coordinates and falls outside the list.
  const struct {
    const char* quoi;
    QPoint premier;  // the first move, in the list's viewport
  } cas[] = {
      {"sur le nom suivant", l->visualItemRect(l->item(1)).center() + QPoint(-12, 0)},
      {"hors de la liste, sur la colonne des buteurs",
       l->viewport()->mapFromGlobal(g1->vue()->viewport()->mapToGlobal(centre(g1, 1, 3)))},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    glisser::Contenu porte;
    glisser::fixerlanceur([&](QDrag* d) { porte = glisser::lire(d->mimeData()); });
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, appui);
    QMouseEvent bouge(QEvent::MouseMove, c.premier, l->viewport()->mapToGlobal(c.premier), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(l->viewport(), &bouge);
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, c.premier);
    EXPECT_EQ(porte.etiquette, "lbut");
    EXPECT_EQ(porte.texte, "Roux A.");
    // Dropped where the move went: over the scorers' column, after the passer's.
    const auto m = std::unique_ptr<QMimeData>(glisser::donnees(porte.etiquette, porte.texte));
    // Column 5 also takes names, but the later hover over column 1 replaces it as the target, so
    // the passer cell stays empty.
    survoler(g1, centre(g1, 5, 3), *m);
    survoler(g1, centre(g1, 1, 3), *m);
    deposer(g1, centre(g1, 1, 3), *m);
    EXPECT_EQ(g1->GetText(1, 3), "Roux A.");
    EXPECT_EQ(g1->GetText(5, 3), "");
    g1->SetText(1, 3, QString());
  }
  glisser::fixerlanceur(nullptr);
}

TEST_F(FenetreButj, UneListeCombineeRemplitLaListeEtSonAbsenceRamèneLEquipe) {
  const QString liste =
      fixtures::ecrireliste(d.chemin("commun"), "Amis_LJX", fixtures::listejoueurs({"Zidane Z.", "Henry T."}));
  ouvrir(quatreequipes());
  butj* w = charger();
  ASSERT_EQ(w->cb()->count(), 1);
  EXPECT_TRUE(w->cb()->isVisible());
  EXPECT_FALSE(w->cmdj()->isVisible());
  w->cb()->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal is
  // sent by hand.
  Q_EMIT w->cb()->activated(0);
  ASSERT_EQ(w->l()->count(), 2);
  EXPECT_EQ(w->l()->item(0)->text().trimmed(), "Zidane Z.");
  EXPECT_EQ(w->lbn()->text(), "2");
  EXPECT_TRUE(w->cmdj()->isVisible());
  QTest::mouseClick(w->cmdj(), Qt::LeftButton);
  EXPECT_EQ(w->l()->count(), 3);
  EXPECT_FALSE(w->cmdj()->isVisible());

  // The list gone meanwhile: the team's players come back.
  ASSERT_TRUE(QFile::remove(liste));
  w->cb()->setCurrentIndex(0);
  Q_EMIT w->cb()->activated(0);
  EXPECT_EQ(w->l()->count(), 3);
  EXPECT_EQ(w->l()->item(0)->text(), "Roux A.");
  EXPECT_FALSE(w->cmdj()->isVisible());
}

TEST_F(FenetreButj, UnButContreSonCampSeSaisitParLAdversaire) {
  fixtures::Championnat c = quatreequipes();
  // Rows 1 and 3 are filled and row 2 is left free: the own goal must go into that first gap,
  // leaving LEBLANC T. in row 3, and the next one into row 4.
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 17, 2, "Corner", "PETIT J."});
  c.ligne("OLYMPIQUE", 2, 3, {"LEBLANC T.", 88, 6, "", ""});
  ouvrir(c);
  butj* w = charger();
  QTest::mouseClick(w->lbo(), Qt::LeftButton);
  // -1 while the opponent's scorer is awaited, 0 again once a name is clicked or the entry is
  // cancelled.
  EXPECT_EQ(w->modecsc(), -1);
  EXPECT_FALSE(w->g1()->isVisible());
  EXPECT_TRUE(w->txt()->isVisible());
  EXPECT_FALSE(w->lbb()->isEnabled());
  EXPECT_EQ(w->l()->item(0)->text(), "Garnier P.");
  // The minute comes first, since the click on the name ends the entry and fills the row.
  QTest::keyClicks(w->txt(), "64");
  cliquer(w->l(), "Garnier P.");
  EXPECT_EQ(w->modecsc(), 0);
  EXPECT_TRUE(w->g1()->isVisible());
  EXPECT_TRUE(w->lbb()->isEnabled());
  EXPECT_EQ(w->windowTitle(), "Olympique (2)  à l'extérieur contre Stade (1)");
  EXPECT_EQ(w->g1()->GetText(1, 2), "Garnier P.");
  EXPECT_EQ(w->g1()->GetText(2, 2), "64");
  EXPECT_EQ(w->g1()->GetText(3, 2), "Contre son Camp");
  EXPECT_EQ(w->g1()->GetText(1, 3), "LEBLANC T.");
  EXPECT_TRUE(w->modifie());
  w->commande(1);
  // Records are 2431 bytes, so this is the second one. Row 2's name starts at 1 + 25 = 26, after
  // one leading byte and the first 25-byte name; minutes start at 1 + 30 x 25 = 751, hence 753,
  // and kinds at 751 + 60 = 811, hence 813. The 9 is the code of "Contre son Camp".
  const QByteArray e = octets("BUT02.BRL").mid(2431, 2431);
  EXPECT_EQ(e.mid(26, 25), texte("Garnier P.", 25));
  EXPECT_EQ(e.mid(753, 2), entier(64));
  EXPECT_EQ(e.mid(813, 2), entier(9));

  // An empty minute box: no minute.
  QTest::mouseClick(w->lbo(), Qt::LeftButton);
  cliquer(w->l(), "Morel L.");
  EXPECT_EQ(w->g1()->GetText(1, 4), "Morel L.");
  EXPECT_EQ(w->g1()->GetText(2, 4), "");
}

TEST_F(FenetreButj, ChaqueAnnulationRameneLaPremiereEquipe) {
  ouvrir(quatreequipes());
  butj* w = charger();
  const std::pair<const char*, std::function<void()>> annulations[] = {
      {"Echap", [w] { QTest::keyClick(w->txt(), Qt::Key_Escape); }},
      {"Annuler", [w] { QTest::mouseClick(w->Label3(), Qt::LeftButton); }},
      {"second clic", [w] { QTest::mouseClick(w->lbo(), Qt::LeftButton); }},
      {"Match inverse", [w] { w->commande(13); }},
  };
  for (const auto& [nom, annuler] : annulations) {
    SCOPED_TRACE(nom);
    QTest::mouseClick(w->lbo(), Qt::LeftButton);
    // Proves the entry is open; otherwise the checks after annuler() would pass on a window that
    // never left its normal state.
    ASSERT_EQ(w->modecsc(), -1);
    ASSERT_EQ(w->l()->item(0)->text(), "Garnier P.");
    annuler();
    EXPECT_EQ(w->modecsc(), 0);
    EXPECT_TRUE(w->g1()->isVisible());
    EXPECT_TRUE(w->lbb()->isEnabled());
    EXPECT_EQ(w->l()->item(0)->text(), "Roux A.");
    EXPECT_EQ(w->windowTitle(), "Le fichier des buteurs de Olympique n'a pas été créé.");
    EXPECT_TRUE(w->isVisible());
  }
  EXPECT_FALSE(w->modifie());
}

TEST_F(FenetreButj, TrenteButeursLaissentLeButContreSonCampDeCote) {
  fixtures::Championnat c = quatreequipes();
  for (int i = 1; i <= 30; ++i) c.ligne("OLYMPIQUE", 2, i, {QStringLiteral("B%1").arg(i), 0, 0, "", ""});
  ouvrir(c);
  butj* w = charger();
  QTest::mouseClick(w->lbo(), Qt::LeftButton);
  // Scripted before the click, because the message comes up while the click is handled.
  RepondeurScripte r;
  r.message("Les 30 lignes des buteurs sont remplies");
  cliquer(w->l(), "Garnier P.");
  EXPECT_TRUE(w->g1()->isVisible());
  EXPECT_EQ(w->modecsc(), 0);
  EXPECT_FALSE(w->modifie());
  EXPECT_EQ(w->g1()->GetText(1, 30), "B30");
}
