// The player picker: its source of names, the stored choice written into the
// right team's record alone, and the drag protocol.
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>

#include "core/boutons.h"
#include "listes_fixture.h"
#include "platform/glisser/glisser.h"
#include "players/listj.h"

namespace {

QStringList noms(const QListWidget* l) {
  QStringList n;
  for (int k = 0; k < l->count(); ++k) n << l->item(k)->text();
  return n;
}

}  // namespace

class Selecteur : public ListesJoueurs {
 protected:
  // The drag test's launcher captures local variables by reference, so it must be gone before the
  // base starts closing windows.
  void TearDown() override {
    glisser::fixerlanceur(nullptr);
    ListesJoueurs::TearDown();
  }
  // The lists are known by their place: A is 0, B is 1 and C is 2. The stored choices in the tests
  // below are built on these numbers.
  void troislistes() {
    liste("A", fixtures::listejoueurs({"ALPHA A."}));
    liste("B", fixtures::listejoueurs({"Blanc B.", "NOIR N.", "VERT"}));
    liste("C", fixtures::listejoueurs({"CYAN C."}));
  }
  listj* montrer() {
    auto* w = qobject_cast<listj*>(fenetres::afficher("listj"));
    EXPECT_NE(w, nullptr);
    return w;
  }
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // signal is sent by hand.
  static void choisir(listj* w, int index) {
    w->cb()->setCurrentIndex(index);
    Q_EMIT w->cb()->activated(index);
  }
};

TEST_F(Selecteur, LesJoueursDeLEquipeOuLaListeEtLeChoixStockeDansSonSeulEnregistrement) {
  troislistes();
  fixtures::Championnat c = essai();
  // A choice below 1000 is the list's index with the box off; with the box on, 1000 is added. So 1
  // opens on B, unticked, and the players come from the team.
  poserchoix(c, 1);
  ouvrir(c);
  const QByteArray avant = classem();
  listj* w = montrer();
  EXPECT_EQ(w->hauteur(), 7070);
  EXPECT_FALSE(w->chk(0)->isChecked());
  EXPECT_EQ(w->cb()->currentText(), "B");
  EXPECT_FALSE(w->cb()->isEnabled());
  EXPECT_EQ(w->l()->count(), 12);
  EXPECT_EQ(w->l()->item(0)->text(), "Arnaud T.");
  EXPECT_EQ(w->l()->item(8)->text(), "Ibrahim") << "the surname alone without first name";
  EXPECT_EQ(w->windowTitle(), "12 Joueurs");
  w->chk(1)->click();
  EXPECT_EQ(w->l()->count(), 14);
  EXPECT_EQ(w->l()->item(13)->text(), "Petit L.") << "officials after the players, no mark";
  EXPECT_EQ(classem(), avant) << "the officials box stores nothing";

  w->chk(0)->click();
  EXPECT_EQ(noms(w->l()), QStringList({"Blanc B.", "NOIR N.", "VERT"}));
  EXPECT_EQ(w->windowTitle(), "3 Joueurs");
  capture(w, "listj-liste");
  EXPECT_TRUE(w->chk(1)->isHidden());
  EXPECT_TRUE(w->cb()->isEnabled());
  QByteArray attendu = avant;
  // 1001 with its low byte first: B, with the box now ticked. Choosing C gives 1002 (EA 03), and
  // unticking brings it back to 2 (02 00).
  attendu.replace(63, 2, hex("E9 03"));
  EXPECT_EQ(classem(), attendu) << "bytes 63-64 of RACING and nothing else";
  choisir(w, 2);
  EXPECT_EQ(choix(1), hex("EA 03"));
  EXPECT_EQ(noms(w->l()), QStringList({"CYAN C."}));
  // The label acts like its box.
  QTest::mouseClick(w->lbchk(0), Qt::LeftButton);
  EXPECT_FALSE(w->chk(0)->isChecked());
  EXPECT_EQ(choix(1), hex("02 00"));
  // Fourteen and not twelve: the officials box kept its tick while it was hidden.
  EXPECT_EQ(w->l()->count(), 14);
  // Records are 85 bytes long, so everything from offset 85 belongs to the teams after RACING.
  EXPECT_EQ(classem().mid(85), avant.mid(85)) << "STADE untouched";
}

TEST_F(Selecteur, UnChoixHorsDesListesNeDeriveJamais) {
  troislistes();
  fixtures::Championnat c = essai();
  // Index 7 with the box ticked, although there are only three lists. The window opens unticked
  // with nothing chosen, and the two clicks must store 1007 and then 7, without adding 1000 twice.
  poserchoix(c, 1007);
  ouvrir(c);
  listj* w = montrer();
  EXPECT_FALSE(w->chk(0)->isChecked());
  EXPECT_EQ(w->cb()->currentIndex(), -1);
  EXPECT_EQ(w->l()->count(), 12);
  w->chk(0)->click();
  EXPECT_EQ(choix(1), hex("EF 03")) << "1007, not 2007";
  EXPECT_EQ(w->l()->count(), 12) << "no list chosen: still the team";
  w->chk(0)->click();
  EXPECT_EQ(choix(1), hex("07 00"));
}

TEST_F(Selecteur, SansListeNiComboNiCase) {
  fixtures::Championnat c = essai();
  ouvrir(c);
  listj* w = montrer();
  EXPECT_EQ(w->hauteur(), 6450);
  EXPECT_TRUE(w->cb()->isHidden());
  EXPECT_TRUE(w->chk(0)->isHidden());
  EXPECT_TRUE(w->lbchk(0)->isHidden());
  EXPECT_FALSE(w->chk(1)->isHidden());
  EXPECT_EQ(w->l()->count(), 12);
}

TEST_F(Selecteur, UneListeNonConformeResteSurLeDisqueEtLaCaseSeDecoche) {
  const QString chemin = liste("A", QByteArray(522, 'x'));
  liste("B", QByteArray());
  fixtures::Championnat c = essai();
  // List A with its box ticked, so the window tries to read the damaged file as soon as it opens.
  poserchoix(c, 1000);
  ouvrir(c);
  RepondeurScripte r;
  r.message("\"A\" n'est  plus conforme.");
  listj* w = montrer();
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, "Paramètres");
  EXPECT_EQ(r.vues[0].contexte, 165);
  // Unlike the combined lists window, the picker leaves the damaged file under its own name.
  EXPECT_EQ(lirefichier(chemin), QByteArray(522, 'x'));
  EXPECT_FALSE(w->chk(0)->isChecked());
  EXPECT_FALSE(w->chk(1)->isHidden());
  EXPECT_EQ(w->l()->count(), 12);
  EXPECT_EQ(choix(1), hex("E8 03")) << "the next opening tries the same list again";
  // An empty list file is a conforming list without names.
  choisir(w, 1);
  w->chk(0)->click();
  EXPECT_EQ(w->l()->count(), 0);
  EXPECT_EQ(w->windowTitle(), "0 Joueurs");
}

TEST_F(Selecteur, LeGlisserPorteLjoEtLeNomChoisi) {
  fixtures::Championnat c = essai();
  ouvrir(c);
  listj* w = montrer();
  std::vector<glisser::Contenu> glisses;
  QString icone;
  glisser::fixerlanceur([&](QDrag* d) {
    // The content is read inside the launcher, while the drag and its mime data still exist.
    glisses.push_back(glisser::lire(d->mimeData()));
    curseurglisser(0, qobject_cast<QWidget*>(d->source()));  // a receiver entered
    icone = glisser::iconecourante();
  });
  QListWidget* l = w->l();
  const QPoint p = l->visualItemRect(l->item(1)).center();
  QTest::mousePress(l->viewport(), Qt::LeftButton, {}, p);
  // In a move event no button is the cause, while the left one is given as held. Three pixels each
  // way are enough here to start the drag.
  QMouseEvent bouge(QEvent::MouseMove, p + QPoint(3, 3), l->viewport()->mapToGlobal(p + QPoint(3, 3)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(l->viewport(), &bouge);
  QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, p);
  EXPECT_EQ(l->selectedItems().size(), 0) << "a release deselects";
  // The same move once more, now that the release has cleared the selection: the drag still
  // starts, but carries an empty text.
  QApplication::sendEvent(l->viewport(), &bouge);
  // ASSERT, since the lines below index both entries.
  ASSERT_EQ(glisses.size(), 2u);
  EXPECT_EQ(glisses[0].etiquette, "ljo");
  EXPECT_EQ(glisses[0].texte, "Bernard L.");
  EXPECT_EQ(icone, "Drop.Ico");
  EXPECT_EQ(glisses[1].etiquette, "ljo");
  EXPECT_EQ(glisses[1].texte, "") << "nothing selected, no name";
}

TEST_F(Selecteur, LeBonEnregistrementQuoiQueLaissentLesAutresEtLaFermetureAnnoncee) {
  troislistes();
  fixtures::Championnat c = essai();
  ouvrir(c);
  fixtures::Championnat autre({"RACING", "AUTRE", "TROIS"});
  const QString ailleurs = d.chemin("Autre.~6K");
  autre.ecrire(ailleurs);
  const QByteArray avantailleurs = lirefichier(ailleurs + "/CLASSEM.BRL");
  const QByteArray avant = classem();
  listj* w = montrer();
  // The current team and the shared file are both pointed elsewhere behind the window's back. The
  // tick must still write 1000 (E8 03) into the first record of the championship the window was
  // opened on.
  G().numequipe = 2;
  fichier(numero::classem).ouvrir(ailleurs + "/CLASSEM.BRL", 85);
  w->chk(0)->click();
  QByteArray attendu = avant;
  attendu.replace(63, 2, hex("E8 03"));
  EXPECT_EQ(classem(), attendu);
  EXPECT_EQ(lirefichier(ailleurs + "/CLASSEM.BRL"), avantailleurs);
  // The spy is attached before the unloading, which is when the signal is sent, and exactly one is
  // expected.
  QSignalSpy annonce(w, &listj::fermetureannoncee);
  fenetres::decharger("listj");
  EXPECT_EQ(annonce.count(), 1);
}
