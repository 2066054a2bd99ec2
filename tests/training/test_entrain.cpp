// The training window driven as a user does: the tree made through the
// lists' pop-up, a session opened, tests chosen, players and marks typed,
// saved and reloaded; names refused; a category that is a link; the choices
// remembered; the whole picker list inscribed; a session copied by drag.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "players/listj.h"
#include "socle/horloge.h"
#include "support/panne.h"
#include "support/parametrespanne.h"
#include "core/modifieailleurs.h"
#include "platform/grille/fichiergrille.h"
#include "support/enfant.h"
#include "support/glissement.h"
#include "support/autreprogramme.h"
#include "support/menuboite.h"
#include "support/repondeur.h"
#include "support/saisiegrille.h"
#include "gridservices/grilles.h"
#include "support/classeurs.h"
#include "training/seance.h"
#include "training/entrain.h"

namespace {

class FenetreEntrain : public Appli {
 protected:
  fixtures::Championnat c{{"NICE", "LENS", "METZ", "BREST"}};
  QString commun;

  void SetUp() override {
    Appli::SetUp();
    const QString dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    lireparametres();
    commun = d.chemin("commun");
    QDir().mkpath(commun);
    G().dossiercommun = commun;
    horloge::fixerAujourdhui(QDate(1997, 4, 26));
  }
  void TearDown() override {
    glisser::fixerlanceur(nullptr);
    horloge::fixerAujourdhui(std::nullopt);
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }
  entrain* afficher() {
    auto* w = qobject_cast<entrain*>(fenetres::afficher("entrain"));
    EXPECT_NE(w, nullptr);
    QCoreApplication::processEvents();
    return w;
  }
  void fermer(entrain* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // A right click on a list, then its pop-up's item (0 add, 2 rename, 4 delete).
  static void commande(entrain* w, int liste, int index) {
    QWidget* v = w->l(liste)->viewport();
    const QPoint p(4, 4);
    QMouseEvent e(QEvent::MouseButtonPress, p, v->mapToGlobal(p), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(v, &e);
    QMenu* menu = w->a(0);
    ASSERT_TRUE(menu->isVisible());
    menu->findChild<QAction*>(QStringLiteral("m%1").arg(index))->trigger();
    menu->hide();
  }
  // FC, U15 and the session 26-04-1997  (3), made through the pop-ups.
  void arbre(entrain* w) {
    RepondeurScripte r;
    r.saisie("Tapez le club à créer svp", "FC");
    commande(w, 2, 0);
    r.saisie("Tapez la catégorie à créer svp", "U15");
    commande(w, 0, 0);
    r.saisie("Tapez le nom de la séance d'entraînement", "260497");
    r.saisie("Tapez le numéro de la séance de tests. (Facultatif)", "3");
    commande(w, 1, 0);
  }
  QString session() const { return commun + "/tests/FC&~/U15~/26-04-1997  (3).TST"; }
  // Typed into a cell, then Enter unless told otherwise.
  static void taper(Grille* g, int col, int row, const QString& texte, bool entree = true) {
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    for (QChar ch : texte) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    if (entree) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // Two tests in the list, chosen for the open session.
  static void deuxtests(entrain* w) {
    Grille* g2 = w->g2();
    g2->setMaxRows(2);
    g2->SetText(2, 1, "Sprint");
    g2->SetText(3, 1, 20.0);
    g2->SetText(2, 2, "Saut");
    g2->SetText(3, 2, 20.0);
    w->m2_Click(0);
    ASSERT_TRUE(w->cadt()->isVisible());
    g2->SetText(1, 2, "1");
    g2->SetText(1, 1, "1");
    w->btst_Click();
  }
  // A new session with the two tests, DUPONT typed and saved; nullptr when that failed.
  entrain* seanceenregistree() {
    entrain* w = afficher();
    arbre(w);
    w->btg0_Click();
    deuxtests(w);
    {
      RepondeurScripte r;
      taper(w->g1(), 1, 1, "DUPONT");
    }
    return w->puter() ? w : nullptr;
  }
  // A number cell as shown ("20,00" in French).
  static double nombre(Grille* g, int c, int r) { return g->GetText(c, r).replace(',', '.').toDouble(); }
  int16_t para4(int slot) const {
    const ParaRec r4 = enregistrementparametres(4);
    const int16_t v = int16_t(r4[slot].versentier());
    return v;
  }
};

}  // namespace

TEST_F(FenetreEntrain, UneNouvelleSeanceSesOctetsEtSonOuverture) {
  entrain* w = afficher();
  EXPECT_TRUE(QFileInfo(commun + "/tests").isDir());
  EXPECT_EQ(w->l(2)->count(), 0);
  EXPECT_EQ(w->windowTitle(), "BRALO-II, Gestion des tests");  // not the bare folder path
  arbre(w);
  QFile f(session());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  ASSERT_EQ(b.size(), 1586);
  EXPECT_EQ(b.left(30), QByteArray("Noms").leftJustified(30, ' '));
  QByteArray notes;
  for (int k = 0; k < 15; ++k) notes += QByteArray::fromHex("000080bf");
  EXPECT_EQ(b.mid(30, 60), notes);
  EXPECT_EQ(b.mid(90, 30), QByteArray(30, char(0xFF)));
  EXPECT_EQ(w->l(1)->currentItem()->text(), "26-04-1997  (3)");

  w->btg0_Click();
  EXPECT_TRUE(w->vueseance());
  EXPECT_EQ(w->g1()->GetText(1, 0), "Noms   (0)");
  EXPECT_EQ(w->g1()->MaxRows(), 1);
  EXPECT_EQ(w->g1()->MaxCols(), 4);
  EXPECT_TRUE(w->Label3()->isVisible());
  EXPECT_EQ(w->Label3()->text(), "Nouvelle séance, utilisez le bouton T+ pour ajouter des tests (Voir aide)");
  EXPECT_EQ(w->windowTitle(), "Gestion des tests  (Catégorie : U15)");
}

TEST_F(FenetreEntrain, TroisJoueursDeuxTestsEnregistresEtRelus) {
  entrain* w = afficher();
  arbre(w);
  w->btg0_Click();
  deuxtests(w);
  Grille* g = w->g1();
  ASSERT_EQ(g->MaxCols(), 8);
  EXPECT_EQ(g->GetText(3, 0), "Sprint");
  EXPECT_EQ(g->GetText(4, 0), "1");
  EXPECT_EQ(g->GetText(6, 0), "2");
  EXPECT_FALSE(w->Label3()->isVisible());
  {
    RepondeurScripte r;
    taper(g, 1, 1, "DUPONT");
    EXPECT_EQ(g->GetText(2, 1), "P");
    taper(g, 1, 2, "MARTIN");
    taper(g, 1, 3, "ROUX");
    taper(g, 2, 2, "a");
    EXPECT_EQ(g->GetText(2, 2), "A");
    taper(g, 4, 1, "20");
    // Refused typed (the text waits in its editor) or pasted (the paste's one message).
    r.message("la note tapée excéde la base de la notation pour ce test.");
    taper(g, 4, 3, "21");
    abandonnersaisie();
    EXPECT_EQ(g->GetText(4, 3), "");
    r.message("Ce joueur n'est pas inscrit comme présent (P)");
    taper(g, 6, 2, "5");
    abandonnersaisie();
    EXPECT_EQ(g->GetText(6, 2), "");
    ASSERT_EQ(r.vues.size(), 2u);
    EXPECT_EQ(r.vues[0].titre, "Test");
    EXPECT_EQ(r.vues[1].titre, "Entraînement'");
    r.message("3 cellules n'ont pas été collées. La première :\r\n\r\nCe joueur n'est pas inscrit comme présent (P)");
    donneracellule(g, 4, 2, "5\t\t5\n21", true);
    EXPECT_EQ(g->GetText(4, 2), "");
    EXPECT_EQ(g->GetText(6, 2), "");
    EXPECT_EQ(g->GetText(4, 3), "");
    taper(g, 4, 3, "0");
    taper(g, 6, 3, "0");
  }
  EXPECT_EQ(g->GetText(7, 3), "");
  EXPECT_EQ(nombre(g, 8, 3), 0);
  EXPECT_EQ(g->GetText(1, 0), "Noms   (3)");
  ASSERT_EQ(g->MaxRows(), 4);
  EXPECT_TRUE(w->puter());

  QFile f(session());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  ASSERT_EQ(b.size(), 3965);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.mid(i * 793 + 421, 2), QByteArray::fromHex("0200"));
    EXPECT_EQ(b.mid(i * 793 + 90, 4), QByteArray::fromHex("01000200"));
    EXPECT_EQ(b.mid(i * 793 + 94, 26), QByteArray(26, char(0xFF)));
  }
  EXPECT_EQ(b.mid(793 + 34, 4), QByteArray::fromHex("000080bf"));  // DUPONT's empty second mark

  // Reloaded: the same rows, the empty mark empty.
  {
    RepondeurScripte r;
    w->m1_Click(3);
  }
  EXPECT_EQ(g->GetText(1, 0), "Noms   (3)");
  EXPECT_EQ(g->GetText(1, 3), "ROUX");
  EXPECT_EQ(nombre(g, 4, 1), 20);
  EXPECT_EQ(g->GetText(6, 1), "");
  EXPECT_EQ(nombre(g, 4, 3), 0);
  EXPECT_NE(g->GetText(4, 3), "");
}

// A decimal point refused in a performance, with its message in a real box,
// in the middle of the number: the digits typed before and after it are kept.
TEST_F(FenetreEntrain, UnePerformanceGardeSesChiffresAutourDuPointRefuse) {
  entrain* w = seanceenregistree();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  RepondeurScripte r;
  r.boitereelle("Caractère \".\" interdit dans cette colonne.",
                [](QDialog& b) { QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton); });
  taper(g, 3, 1, "12.", false);
  // The window manager gives the window back the keyboard once the box is gone.
  w->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  QCoreApplication::processEvents();
  EXPECT_TRUE(g->EditMode());
  QTest::keyClick(QApplication::focusWidget(), '5');
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(nombre(g, 3, 1), 125.0);
  r.message("Des modifications ont été effectuées", ui::reponse::Non);
  r.message("Des perfomances n'ont pas été notées");
  fermer(w);
}

// A decimal mark is stored as typed; a performance, whose keys refuse "." and ",", refuses
// them pasted too, on a closed cell, with its keys' message: nothing stored.
TEST_F(FenetreEntrain, UnNombreDecimalEstGardeOuRefuseParLaRegleDeSaCellule) {
  entrain* w = seanceenregistree();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  struct Cas {
    const char* quoi;
    int col;
    bool colle;
    const char* texte;
    const char* refus;  // the message, or nullptr
    const char* montre;
  };
  const Cas cas[] = {
      {"note tapée avec un point", 4, false, "5.2", nullptr, "5,20"},
      {"note tapée avec une virgule", 6, false, "7,5", nullptr, "7,50"},
      {"performance collée avec un point", 3, true, "5.2", "Caractère \".\" interdit dans cette colonne.", ""},
      {"performance collée avec une virgule", 5, true, "1,5", "Caractère \",\" interdit dans cette colonne.", ""},
      {"performance collée sans séparateur", 3, true, "12m5", nullptr, "12m5"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    if (c.refus) r.message(c.refus);
    if (c.colle) {
      g->SetActiveCell(c.col, 1);
      QApplication::clipboard()->setText(c.texte);
      g->ClipboardPaste();
    } else {
      taper(g, c.col, 1, c.texte);
    }
    EXPECT_FALSE(r.reste());
    EXPECT_EQ(g->GetText(c.col, 1), c.montre);
  }
  ASSERT_TRUE(w->puter());
  QFile f(session());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray dupont = f.readAll().mid(793, 793);
  EXPECT_EQ(dupont.mid(30, 8), QByteArray::fromHex("6666a640" "0000f040"));  // 5.2 and 7.5 as Single
  EXPECT_EQ(dupont.mid(120, 20), QByteArray("12m5").leftJustified(20, ' '));
  EXPECT_EQ(dupont.mid(140, 20).trimmed(), QByteArray());
  RepondeurScripte r;
  fermer(w);
}

TEST_F(FenetreEntrain, LesPerformancesExtremesEnCouleurs) {
  entrain* w = afficher();
  arbre(w);
  w->btg0_Click();
  deuxtests(w);
  Grille* g = w->g1();
  for (int i : {4, 5})
    if (!w->chko(i)->isChecked()) w->chko(i)->click();
  const ParaRec r4 = enregistrementparametres(4);
  const auto teinte = [&](int i) { return uint32_t(r4[56 + i].versentier()); };
  ASSERT_NE(teinte(0), teinte(2));
  const auto meilleure = [&](int r) {
    g->setCol(3);
    g->setRow(r);
    return std::pair(g->BackColor(), g->ForeColor());
  };
  const std::pair meilleur(teinte(0), teinte(1)), pire(teinte(2), teinte(3));
  {
    RepondeurScripte r;
    taper(g, 1, 1, "DUPONT");
    taper(g, 1, 2, "MARTIN");
    taper(g, 3, 1, "12");
  }
  // A single value is both the best and the worst: the worst's colours show.
  EXPECT_EQ(meilleure(1), pire);
  {
    RepondeurScripte r;
    taper(g, 3, 2, "13");
  }
  EXPECT_EQ(meilleure(2), meilleur);  // no direction in the list: higher is better
  EXPECT_EQ(meilleure(1), pire);
  w->g2()->SetText(5, 1, "-");
  w->surbil(0);
  EXPECT_EQ(meilleure(1), meilleur);
  EXPECT_EQ(meilleure(2), pire);
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées", ui::reponse::Non);
  r.message("Des perfomances n'ont pas été notées");
  fermer(w);
}

TEST_F(FenetreEntrain, LesNomsQuiSortiraientDuDossierSontRefuses) {
  entrain* w = afficher();
  arbre(w);
  const QStringList avant = QDir(d.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  for (const char* nom : {"../x", "a/b", "c:d"}) {
    SCOPED_TRACE(nom);
    RepondeurScripte r;
    // The box comes back holding the name refused; Cancel gives it up.
    r.saisie("Tapez le club à créer svp", nom).message("que vous avez inclu dans le nom").saisie("Tapez le club", "", nom);
    commande(w, 2, 0);
    r.saisie("Tapez la catégorie à créer svp", nom)
        .message("que vous avez inclu dans le nom")
        .saisie("Tapez la catégorie", "", nom);
    commande(w, 0, 0);
    r.saisie("Tapez le nom de la séance", nom)
        .message("que vous avez inclu dans le nom")
        .saisie("Tapez le nom de la séance", "", nom);
    commande(w, 1, 0);
  }
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
  EXPECT_EQ(QDir(commun + "/tests").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"FC&~"});
  EXPECT_EQ(QDir(commun + "/tests/FC&~").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"U15~"});

  // A category that is a link to another folder goes as a link; that folder keeps its files.
  QDir().mkpath(d.chemin("ailleurs"));
  d.ecrire("ailleurs/garde.TST", "garde");
  ASSERT_TRUE(QFile::link(d.chemin("ailleurs"), commun + "/tests/FC&~/Lien~"));
  w->l_Click(2);
  w->remplcat();
  const QList<QListWidgetItem*> lien = w->l(0)->findItems("Lien", Qt::MatchExactly);
  ASSERT_EQ(lien.size(), 1);
  w->l(0)->setCurrentItem(lien.first());
  {
    RepondeurScripte r;
    r.message("Voulez vous vraiment supprimer Lien", ui::reponse::Oui);
    commande(w, 0, 4);
  }
  EXPECT_FALSE(QFileInfo(commun + "/tests/FC&~/Lien~").isSymLink());
  EXPECT_EQ(d.lire("ailleurs/garde.TST"), "garde");
}

// A full disk refuses a display option and a colour: each as it was, record 1
// in the shared buffer.
TEST_F(FenetreEntrain, UnDisquePleinRefuseLesOptionsSansToucherAuRecord1) {
  entrain* w = afficher();
  const bool coche = w->chko(0)->isChecked();
  panneparametres::refuser([&] { w->chko(0)->click(); });
  EXPECT_EQ(w->chko(0)->isChecked(), coche);
  EXPECT_EQ(para4(50), coche ? 1 : 0);
}

TEST_F(FenetreEntrain, LaFenetreRetrouveSonClubSaCategorieEtSaSeance) {
  entrain* w = afficher();
  arbre(w);
  {
    RepondeurScripte r;
    r.saisie("Tapez la catégorie à créer svp", "U17");
    commande(w, 0, 0);
    r.saisie("Tapez le nom de la séance", "Séance 4").saisie("Tapez le numéro", "");
    commande(w, 1, 0);
    r.saisie("Tapez le nom de la séance", "j").saisie("Tapez le numéro", "");
    commande(w, 1, 0);
  }
  EXPECT_TRUE(QFileInfo::exists(commun + "/tests/FC&~/U17~/26-04-1997.TST"));
  w->l(1)->setCurrentRow(1);
  fermer(w);
  EXPECT_EQ(para4(41), 0);
  EXPECT_EQ(para4(42), 1);
  EXPECT_EQ(para4(43), 1);

  w = afficher();
  EXPECT_EQ(w->l(2)->currentRow(), 0);
  EXPECT_EQ(w->l(0)->currentItem()->text(), "U17");
  EXPECT_EQ(w->l(1)->currentItem()->text(), "Séance 4");
}

TEST_F(FenetreEntrain, ToutLaListeDuSelecteurPuisLaQuestionEnFermant) {
  entrain* w = afficher();
  arbre(w);
  w->btg0_Click();
  w->bar_ButtonClick(22);
  ASSERT_TRUE(w->Command1()->isVisible());
  auto* picker = qobject_cast<listj*>(fenetres::trouver("listj"));
  ASSERT_NE(picker, nullptr);
  picker->l()->clear();
  for (int i = 1; i <= 20; ++i) picker->l()->addItem(QStringLiteral("JOUEUR %1").arg(i));
  w->Command1_Click();
  Grille* g = w->g1();
  ASSERT_EQ(g->MaxRows(), 22);
  for (int i = 1; i <= 20; ++i) {
    EXPECT_EQ(g->GetText(1, i), QStringLiteral("JOUEUR %1").arg(i));
    EXPECT_EQ(g->GetText(2, i), "P");
  }
  EXPECT_EQ(g->GetText(1, 21), "");
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermer(w);
  EXPECT_FALSE(fenetres::estchargee("entrain"));
}

TEST_F(FenetreEntrain, UneSeanceCopieeParGlisserSurUneAutreCategorie) {
  entrain* w = afficher();
  arbre(w);
  {
    RepondeurScripte r;
    r.saisie("Tapez la catégorie à créer svp", "U17");
    commande(w, 0, 0);
  }
  w->l(0)->setCurrentRow(0);
  w->l_Click(0);
  ASSERT_EQ(w->l(1)->count(), 1);
  w->l(1)->setCurrentRow(0);
  // Ctrl and a press on the session starts the drag; the drop lands on U17.
  std::unique_ptr<QMimeData> copie;
  glisser::fixerlanceur([&](QDrag* drag) {
    const glisser::Contenu c = glisser::lire(drag->mimeData());
    copie.reset(glisser::donnees(c.etiquette, c.texte));
  });
  QWidget* source = w->l(1)->viewport();
  const QPoint p = w->l(1)->visualItemRect(w->l(1)->item(0)).center();
  QMouseEvent presse(QEvent::MouseButtonPress, p, source->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                     Qt::ControlModifier);
  QApplication::sendEvent(source, &presse);
  ASSERT_NE(copie, nullptr);
  QMimeData* donnees = copie.get();
  QWidget* cible = w->l(0)->viewport();
  const QPoint sur = w->l(0)->visualItemRect(w->l(0)->item(1)).center();
  RepondeurScripte r;
  r.message("Copier cette séance dans U17");
  QDragEnterEvent entre(sur, Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &entre);
  EXPECT_EQ(w->lbl(0)->text(), "Copier dans U17");
  QDropEvent depot(sur, Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &depot);
  QFile f(commun + "/tests/FC&~/U17~/26-04-1997  (3).TST");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.size(), 1586);
  // Onto its own category: nothing asked, nothing copied.
  const QPoint propre = w->l(0)->visualItemRect(w->l(0)->item(0)).center();
  QDropEvent soi(propre, Qt::CopyAction, donnees, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cible, &soi);
}

TEST_F(FenetreEntrain, FichiersCourtsOuCoupesEtEnregistrementManque) {
  entrain* w = seanceenregistree();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  const QByteArray enregistre = d.lire("commun/tests/FC&~/U15~/26-04-1997  (3).TST");

  // A save cut short says so; the file stays as it was and the grid keeps what was typed.
  {
    RepondeurScripte r;
    taper(g, 1, 2, "MARTIN");
    LimiteTaille limite(1000);
    r.message("La séance n'a pas été enregistrée.");
    EXPECT_FALSE(w->puter());
  }
  EXPECT_EQ(d.lire("commun/tests/FC&~/U15~/26-04-1997  (3).TST"), enregistre);
  EXPECT_EQ(g->GetText(1, 2), "MARTIN");

  {
    RepondeurScripte r;
    w->m1_Click(3);  // back to what the file holds
  }
  EXPECT_EQ(g->GetText(1, 2), "");

  // A session of one record shows one blank row, not the rows of the one before.
  QByteArray un = enregistre.left(793);
  d.ecrire("commun/tests/FC&~/U15~/Un.TST", un);
  d.ecrire("commun/tests/FC&~/U15~/Coupe.TST", enregistre + "xyz");
  w->rempl();
  ASSERT_EQ(w->cb()->count(), 3);
  {
    RepondeurScripte r;
    w->cb_Click(w->cb()->findText("Un"));
  }
  EXPECT_EQ(g->MaxRows(), 1);
  EXPECT_EQ(g->GetText(1, 1), "");
  EXPECT_EQ(g->MaxCols(), 8);
  // A cut file: its whole records read, the user told.
  {
    RepondeurScripte r;
    r.message("Le fichier de cette séance est incomplet : ses 3 enregistrements entiers ont été lus");
    w->cb_Click(w->cb()->findText("Coupe"));
  }
  EXPECT_EQ(g->GetText(1, 1), "DUPONT");
  EXPECT_EQ(QFileInfo(commun + "/tests/FC&~/U15~/Coupe.TST").size(), 3 * 793 + 3);  // never cut back

  // A layout that cannot be written is said under the window's own title.
  QDir().mkpath(commun + "/tests/config.V07");
  {
    RepondeurScripte r;
    r.message("La disposition de la grille n'a pas été enregistrée.");
    w->m1_Click(2);
    EXPECT_FALSE(r.reste());
    ASSERT_FALSE(r.vues.empty());
    EXPECT_EQ(r.vues.front().titre, "Gestion des tests");
  }
}

// A test's nature reads whole in its heading, chosen from the list and read
// back from the session's file, and the reading changes nothing to save.
TEST_F(FenetreEntrain, LaNatureDUnTestSeLitEnEntierDansSonEntete) {
  entrain* w = afficher();
  arbre(w);
  w->btg0_Click();
  Grille* g2 = w->g2();
  g2->setMaxRows(1);
  g2->SetText(2, 1, "Vitesse 40 m (s)");
  g2->SetText(3, 1, 20.0);
  w->m2_Click(0);
  ASSERT_TRUE(w->cadt()->isVisible());
  g2->SetText(1, 1, "1");
  w->btst_Click();
  const auto entiere = [&w] {
    const QHeaderView* h = w->g1()->vue()->horizontalHeader();
    EXPECT_EQ(w->g1()->GetText(3, 0), "Vitesse 40 m (s)");
    EXPECT_GE(h->sectionSize(2), h->sectionSizeHint(2));
  };
  entiere();
  ASSERT_TRUE(w->puter());
  fermer(w);
  w = afficher();
  w->btg0_Click();
  entiere();
  RepondeurScripte r;  // nothing asked: nothing changed
  fermer(w);
}

TEST_F(FenetreEntrain, UneSeanceEnregistreeParUneAutreCopieDemandeAvantDEtreEcrasee) {
  entrain* w = seanceenregistree();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  const QString chemin = d.chemin("commun/tests/FC&~/U15~/26-04-1997  (3).TST");
  {
    RepondeurScripte r;
    taper(g, 1, 2, "MARTIN");
  }
  QByteArray autre = d.lire("commun/tests/FC&~/U15~/26-04-1997  (3).TST");
  autre.replace(793, 6, "ROUXXX");  // another copy's save of the session
  ecrituredautrecopie(chemin, autre);
  const QString question = modifieailleurs::question(chemin);
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    EXPECT_FALSE(w->puter());
  }
  EXPECT_EQ(d.lire("commun/tests/FC&~/U15~/26-04-1997  (3).TST"), autre) << "nothing written";
  EXPECT_EQ(g->GetText(1, 2), "MARTIN");
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    EXPECT_TRUE(w->puter());
  }
  EXPECT_NE(d.lire("commun/tests/FC&~/U15~/26-04-1997  (3).TST"), autre);
  // Its own saves after that ask nothing.
  EXPECT_TRUE(w->puter());
}

// The tests list is saved at each change: one made after another copy's save of it asks first.
TEST_F(FenetreEntrain, LaListeDesTestsEnregistreeParUneAutreCopieDemandeAvantDEtreEcrasee) {
  entrain* w = afficher();
  arbre(w);
  w->m2_Click(0);
  Grille* g2 = w->g2();
  const QString liste = commun + "/tests/Test.V07";
  taper(g2, 2, 1, "Sprint");
  ASSERT_TRUE(QFileInfo::exists(liste));
  Grille sienne;
  sienne.SetText(2, 1, "Endurance");
  const QStringList tapes = {"Saut", "Course", "Lancer"};
  int n = 0;
  enregistreraprescopie(liste, fichiergrille::ecrire(sienne.stock()), [&] { taper(g2, 2, 1, tapes[n++]); },
                        [&] { EXPECT_EQ(g2->GetText(2, 1), "Saut"); });
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, liste), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.GetText(2, 1), "Lancer");
}

TEST_F(FenetreEntrain, AucunNomNEstPerduSansUnMot) {
  entrain* w = afficher();
  arbre(w);
  const QStringList avant = QDir(commun + "/tests").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const QString long300(300, 'x');
  struct Cas {
    const char* quoi;
    QString nom;
    const char* message;
  };
  const Cas cas[] = {
      {"300 caractères", long300, "Ce nom compte 300 caractères ; il ne peut pas en compter plus de 100."},
      {"hors code page", QString::fromUtf8("漢字"), "« 漢 »"},
      {"grec", QString::fromUtf8("Ωmega"), "« Ω »"},
  };
  const char* invites[3] = {"Tapez la catégorie à créer svp", "Tapez le nom de la séance", "Tapez le club à créer svp"};
  for (int liste : {2, 0, 1}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::to_string(liste) + " " + c.quoi);
      RepondeurScripte r;
      r.saisie(invites[liste], c.nom).message(QString::fromUtf8(c.message));
      r.saisie(invites[liste], "", c.nom);  // the box back, holding the name
      commande(w, liste, 0);
      EXPECT_FALSE(r.reste());
    }
  }
  // The three renames by the same rule.
  for (int liste : {2, 0, 1}) {
    SCOPED_TRACE(liste);
    RepondeurScripte r;
    r.saisie(liste == 1 ? "Tapez le nom de la séance" : "Tapez la nouvelle appellation svp", long300);
    r.message("Ce nom compte 300 caractères");
    r.saisie(liste == 1 ? "Tapez le nom de la séance" : "Tapez la nouvelle appellation svp", "", long300);
    commande(w, liste, 2);
    EXPECT_FALSE(r.reste());
  }
  EXPECT_EQ(QDir(commun + "/tests").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
  EXPECT_EQ(QDir(commun + "/tests/FC&~").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"U15~"});
  EXPECT_EQ(QDir(commun + "/tests/FC&~/U15~").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"26-04-1997  (3).TST"});

  // A category typed with blanks around is the one that exists.
  {
    RepondeurScripte r;
    r.saisie("Tapez la catégorie à créer svp", QString(" U15") + QChar(0x00A0))
        .message("la catégorie existe déjà.")
        .saisie("Tapez la catégorie à créer svp", "");
    commande(w, 0, 0);
    r.saisie("Tapez le club à créer svp", "fc ").message("le club existe déjà.").saisie("Tapez le club à créer svp", "");
    commande(w, 2, 0);
    EXPECT_FALSE(r.reste());
  }
  // What the system refuses is said: the category's folder became a file.
  QDir(commun + "/tests/FC&~/U15~").removeRecursively();
  d.ecrire("commun/tests/FC&~/U15~", "x");
  {
    RepondeurScripte r;
    r.saisie("Tapez le nom de la séance", "Vitesse").saisie("Tapez le numéro", "");
    r.message("La séance n'a pas été créée");
    commande(w, 1, 0);
    EXPECT_FALSE(r.reste());
  }
  // Nor does a name that differs from one by what does not print or by its kind of space.
  {
    RepondeurScripte r;
    r.saisie("Tapez le club à créer svp", "Saint Jean");
    commande(w, 2, 0);
    for (const QString& tape : {QStringLiteral("F\u00ADC"), QStringLiteral("Saint\u00A0Jean"), QStringLiteral("Saint\u2009Jean")}) {
      SCOPED_TRACE(tape.toStdString());
      r.saisie("Tapez le club à créer svp", tape).message("le club existe déjà.").saisie("Tapez le club à créer svp", "");
      commande(w, 2, 0);
    }
    EXPECT_FALSE(r.reste());
    EXPECT_EQ(QDir(commun + "/tests").entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"FC&~", "Saint Jean&~"}));
  }
}

TEST_F(FenetreEntrain, DesJumeauxSurLeDisqueOuvrentChacunLeurDossier) {
  QDir().mkpath(commun + "/tests/FC&~/ U15~");
  QDir().mkpath(commun + "/tests/FC&~/U15~");
  d.ecrire("commun/tests/FC&~/ U15~/Avant.TST", seance::nouvelleseance());
  entrain* w = afficher();
  auto cliquer = [w](int liste, int ligne) {
    w->l(liste)->setCurrentRow(ligne);
    Q_EMIT w->l(liste)->itemClicked(w->l(liste)->item(ligne));
  };
  RepondeurScripte r;
  cliquer(2, 0);
  ASSERT_EQ(w->l(0)->count(), 2);
  EXPECT_EQ(w->l(0)->item(0)->text(), " U15");
  // The one with the blanks is offered a rename, once in the run; the clean name is no twin.
  r.message("Le nom «  U15 » et un autre nom", ui::reponse::Non);
  for (int ligne : {0, 1, 0}) {
    SCOPED_TRACE(ligne);
    cliquer(0, ligne);
    EXPECT_EQ(w->l(1)->count(), ligne == 0 ? 1 : 0);
  }
  EXPECT_FALSE(r.reste());
  // The rename offered in a next run; the twin's own name is refused, another one taken.
  G().renommagesproposes.clear();
  r.message("ne diffèrent que par des blancs", ui::reponse::Oui);
  r.saisie("Tapez la nouvelle appellation svp", "U15").message("Ce fichier existe déjà.");
  r.saisie("Tapez la nouvelle appellation svp", "", "U15");
  cliquer(0, 0);
  G().renommagesproposes.clear();
  r.message("ne diffèrent que par des blancs", ui::reponse::Oui);
  r.saisie("Tapez la nouvelle appellation svp", "U15 B");
  cliquer(0, 0);
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(QDir(commun + "/tests/FC&~").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({"U15 B~", "U15~"}));
  EXPECT_TRUE(QFileInfo::exists(commun + "/tests/FC&~/U15 B~/Avant.TST"));
}

TEST_F(FenetreEntrain, LaGrilleDeLaSeanceSeDeplaceAvecCtrl) {
  entrain* w = afficher();
  arbre(w);
  w->btg0_Click();
  ASSERT_TRUE(w->vueseance());
  verifierdeplacementgrille(*w->g1());
}

// A menu item reached by its keys and the title bar take no focus: a name
// still in its cell's editor is what the print shows and the session saved.
TEST_F(FenetreEntrain, LesActionsSansFocusPrennentLaSaisieEnCours) {
  const QString fichier = "commun/tests/FC&~/U15~/26-04-1997  (3).TST";
  struct Cas {
    const char* quoi;
    std::function<void(entrain*, RepondeurScripte&)> geste;
    bool enregistre;
  };
  const Cas cas[] = {
      {"Ctrl+P",
       [](entrain* w, RepondeurScripte& r) {
         r.attendre({ui::Boite::Modale, "imprit", {}, [](const ui::Boite&, QDialog*) {
                       EXPECT_EQ(G().grilleactive->GetText(1, 2), "MARTIN");
                     }});
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
         ASSERT_FALSE(r.reste());
         r.message("Des modifications ont été effectuées.", ui::reponse::Non);
         w->close();
       },
       false},
      {"la fermeture",
       [](entrain* w, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         w->close();
       },
       true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    entrain* w = seanceenregistree();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    taper(w->g1(), 1, 2, "MARTIN", false);
    ASSERT_TRUE(w->g1()->EditMode());
    {
      RepondeurScripte r;
      k.geste(w, r);
    }
    EXPECT_EQ(d.lire(fichier).contains("MARTIN"), k.enregistre);
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    QDir(commun + "/tests").removeRecursively();
  }
}

// The session's name is judged in its own box; its number can still make it
// refused, and then both boxes come back holding what was typed.
TEST_F(FenetreEntrain, UnNomDeSeanceRefuseGardeCeQuiAEteTape) {
  entrain* w = afficher();
  arbre(w);
  const QString omega = QString::fromUtf8("TestΩ");
  const QString long97(97, 'v');
  {
    RepondeurScripte r;
    r.saisie("Tapez le nom de la séance", omega).message("« Ω »");
    r.saisie("Tapez le nom de la séance", "Test", omega);
    r.saisie("Tapez le numéro", "1");
    commande(w, 1, 0);
    EXPECT_FALSE(r.reste());
    ASSERT_GE(r.vues.size(), 3u);
    EXPECT_EQ(r.vues[2].curseur, 5);  // after the « Ω »
    // 97 characters and "  (12)": too long once numbered.
    r.saisie("Tapez le nom de la séance", long97).saisie("Tapez le numéro", "12").message("ne peut pas en compter plus");
    r.saisie("Tapez le nom de la séance", long97, long97).saisie("Tapez le numéro", "", "12");
    commande(w, 1, 0);
    EXPECT_FALSE(r.reste());
  }
  const QStringList seances = QDir(commun + "/tests/FC&~/U15~").entryList(QDir::Files);
  EXPECT_TRUE(seances.contains("Test  (1).TST")) << seances.join(", ").toStdString();
  EXPECT_TRUE(seances.contains(long97 + ".TST"));
}

// In a category that holds sessions, a name that exists may still take a
// number: the twin and file tests judge the numbered name; a rename keeps
// them in its box. Every refusal is titled as the window's.
TEST_F(FenetreEntrain, UneSeanceNumeroteeAcoteDeCellesQuiExistent) {
  entrain* w = afficher();
  arbre(w);
  const QString invite = QStringLiteral("Tapez le nom de la séance d'entraînement");
  const QString numero = QStringLiteral("Tapez le numéro de la séance de tests. (Facultatif)");
  const QString cree = QStringLiteral("Ce fichier a déjà été créé.");
  {
    RepondeurScripte r;
    r.saisie(invite, "260497").saisie(numero, "");
    commande(w, 1, 0);
  }
  const QString categorie = QStringLiteral("commun/tests/FC&~/U15~/");
  const QByteArray ailleurs = seance::nouvelleseance() + QByteArray("ailleurs");
  struct Cas {
    const char* quoi;
    int index;  // 0 Ajouter, 2 Renommer
    std::function<void(RepondeurScripte&)> script;
  };
  const Cas cas[] = {
      {"la séance sans numéro existe", 0, [&](RepondeurScripte& r) { r.saisie(invite, "260497").saisie(numero, "4"); }},
      {"la séance numérotée existe", 0,
       [&](RepondeurScripte& r) { r.saisie(invite, "260497").saisie(numero, "3").message(cree); }},
      {"un nom trop long une fois numéroté, puis la séance numérotée qui existe", 0,
       [&](RepondeurScripte& r) {
         r.saisie(invite, "260497").saisie(numero, QString(95, '9')).message("ne peut pas en compter plus");
         r.saisie(invite, "260497", "260497").saisie(numero, "3", QString(95, '9')).message(cree);
       }},
      {"aucune n'existe", 0, [&](RepondeurScripte& r) { r.saisie(invite, "Vitesse").saisie(numero, "2"); }},
      {"créée par une autre copie, pas encore listée", 0,
       [&](RepondeurScripte& r) {
         d.ecrire(categorie + "Sprint  (1).TST", ailleurs);
         r.saisie(invite, "Sprint").saisie(numero, "1").message(cree);
       }},
      {"renommée comme une séance numérotée", 2,
       [&](RepondeurScripte& r) {
         r.saisie(invite, "26-04-1997  (4)", "26-04-1997  (3)").message(cree);
         r.saisie(invite, "", "26-04-1997  (4)");
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    c.script(r);
    commande(w, 1, c.index);
    EXPECT_FALSE(r.reste());
    for (const ui::Boite& b : r.vues) {
      if (b.genre != ui::Boite::Message) continue;
      EXPECT_EQ(b.titre, "Gestion des tests") << b.texte.toStdString();
    }
  }
  EXPECT_EQ(QDir(commun + "/tests/FC&~/U15~").entryList(QDir::Files, QDir::Name),
            QStringList({"26-04-1997  (3).TST", "26-04-1997  (4).TST", "26-04-1997.TST", "Sprint  (1).TST",
                         "Vitesse  (2).TST"}));
  EXPECT_EQ(d.lire(categorie + "Sprint  (1).TST"), ailleurs);
}

// Création and Renommer of a club or a category: an empty or blank answer ends
// the command, as Annuler does, with nothing said.
TEST_F(FenetreEntrain, UneReponseVideOuBlancheFinitLaCommande) {
  entrain* w = afficher();
  arbre(w);
  const QStringList avant = QDir(commun + "/tests").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  struct Cas {
    int liste, index;
    const char* invite;
  };
  const Cas cas[] = {{2, 0, "Tapez le club à créer svp"}, {0, 0, "Tapez la catégorie à créer svp"},
                     {2, 2, "Tapez la nouvelle appellation svp"}, {0, 2, "Tapez la nouvelle appellation svp"},
                     {1, 0, "Tapez le nom de la séance"}, {1, 2, "Tapez le nom de la séance"}};
  for (const Cas& c : cas) {
    for (const bool blanc : {false, true}) {
      SCOPED_TRACE(std::to_string(c.liste) + " " + std::to_string(c.index) + (blanc ? " blanc" : " vide"));
      RepondeurScripte r;
      if (blanc) r.saisie(c.invite, "   ");
      else r.saisievide(c.invite);
      commande(w, c.liste, c.index);
      EXPECT_FALSE(r.reste());
    }
  }
  EXPECT_EQ(QDir(commun + "/tests").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
  EXPECT_EQ(QDir(commun + "/tests/FC&~").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"U15~"});
  EXPECT_EQ(QDir(commun + "/tests/FC&~/U15~").entryList(QDir::Files), QStringList{"26-04-1997  (3).TST"});
}

// Another session chosen in the list while a name is still in its editor: the
// question asks for the session it was typed in, once, and Yes saves it there;
// a text refused keeps its editor and the list on the session shown.
TEST_F(FenetreEntrain, UneAutreSeanceChoisieDemandePourLaSaisieEnCours) {
  entrain* w = seanceenregistree();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  const QString seance = QStringLiteral("commun/tests/FC&~/U15~/26-04-1997  (3).TST");
  d.ecrire("commun/tests/FC&~/U15~/Autre.TST", d.lire(seance));
  w->rempl();
  const int montree = w->cb()->findText(QStringLiteral("26-04-1997  (3)"));
  ASSERT_GE(montree, 0);
  {
    RepondeurScripte r;
    w->cb_Click(montree);  // shown again from its file, the list read anew
  }
  const auto choisir = [w](const char* nom) {
    const int i = w->cb()->findText(QString::fromLatin1(nom));
    w->cb()->setCurrentIndex(i);
    Q_EMIT w->cb()->activated(i);
  };

  taper(g, 1, 1, "x", false);
  qobject_cast<QLineEdit*>(QApplication::focusWidget())->setText(QStringLiteral("x\u03A9"));
  {
    RepondeurScripte r;
    r.message("que les fichiers ne savent pas enregistrer");  // said once
    choisir("Autre");
    EXPECT_EQ(r.vues.size(), 1u);
  }
  EXPECT_EQ(w->cb()->currentIndex(), montree);
  ASSERT_TRUE(g->EditMode());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

  taper(g, 1, 1, "LEROY", false);
  ASSERT_TRUE(g->EditMode());
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    choisir("Autre");
  }
  EXPECT_TRUE(d.lire(seance).contains("LEROY"));
  EXPECT_FALSE(d.lire("commun/tests/FC&~/U15~/Autre.TST").contains("LEROY"));
  EXPECT_EQ(g->GetText(1, 1), "DUPONT");
}

// The row a key moves to in the clubs or the categories is the one the lists
// and the commands then follow, as a click's.
TEST_F(FenetreEntrain, LaLigneChoisieAuClavierEstCelleQueSuiventLesCommandes) {
  for (const char* dossier : {"AS&~/Seniors~", "FC&~/U15~", "FC&~/U17~"}) QDir().mkpath(commun + "/tests/" + dossier);
  d.ecrire("commun/tests/FC&~/U17~/Vieille.TST", seance::nouvelleseance());
  entrain* w = afficher();
  const auto cliquer = [w](int liste, const QString& nom) {
    QListWidget* l = w->l(liste);
    const auto trouves = l->findItems(nom, Qt::MatchExactly);
    ASSERT_EQ(trouves.size(), 1) << nom.toStdString();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(trouves.first()).center());
  };
  const auto bas = [w](int liste) {
    w->l(liste)->setFocus();
    QTest::keyClick(w->l(liste), Qt::Key_Down);
    QCoreApplication::processEvents();
  };
  const auto texte = [w](int liste) { return w->l(liste)->currentItem() ? w->l(liste)->currentItem()->text() : QString(); };
  // The clubs: from AS to FC, whose categories are listed.
  cliquer(2, "AS");
  ASSERT_EQ(texte(0), "Seniors");
  bas(2);
  ASSERT_EQ(texte(2), "FC");
  EXPECT_EQ(w->l(0)->count(), 2);
  EXPECT_EQ(texte(0), "U15");
  // The categories: from U15 to U17, whose session is listed and gets the new one.
  bas(0);
  ASSERT_EQ(texte(0), "U17");
  ASSERT_EQ(w->l(1)->count(), 1);
  EXPECT_EQ(w->l(1)->item(0)->text(), "Vieille");
  {
    RepondeurScripte r;
    r.saisie("Tapez le nom de la séance", "Nouvelle").saisie("Tapez le numéro", "");
    commande(w, 1, 0);
    EXPECT_FALSE(r.reste());
  }
  EXPECT_TRUE(QFileInfo::exists(commun + "/tests/FC&~/U17~/Nouvelle.TST"));
  EXPECT_FALSE(QFileInfo::exists(commun + "/tests/FC&~/U15~/Nouvelle.TST"));
  // A right click on another category chooses it as a click does: the menu names it.
  QListWidget* l0 = w->l(0);
  const QPoint ici = l0->visualItemRect(l0->item(0)).center();
  QMouseEvent e(QEvent::MouseButtonPress, ici, l0->viewport()->mapToGlobal(ici), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(l0->viewport(), &e);
  w->a(0)->hide();
  EXPECT_EQ(texte(0), "U15");
  EXPECT_EQ(w->l(1)->count(), 0);
}

// « Un clic Droit affiche le menu n° : » typed stays in its box, the file unchanged, while
// another program or the box's menu has the keys; the box's leaving stores it.
TEST_F(FenetreEntrain, LeNumeroDuMenuNEstPrisQuEnQuittantLaCase) {
  ASSERT_TRUE(modifierparametres(4, [](ParaRec& r4) { r4[60] = Valeur::texte("4"); }));
  entrain* w = afficher();
  w->cado()->setVisible(true);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_EQ(w->tx()->text(), "4");
  w->tx()->setFocus(Qt::MouseFocusReason);
  w->tx()->selectAll();
  QTest::keyClicks(w->tx(), "9");
  const auto fichier = [] { return enregistrementparametres(4)[60].verstexte().trimmed(); };
  {
    RepondeurScripte r;  // no box
    {
      AutreProgramme autre;
      EXPECT_EQ(fichier(), "4");
    }
    AutreProgramme::revenir(w);
    menudelaboite(w->tx(), [&] { EXPECT_EQ(fichier(), "4"); });
  }
  EXPECT_EQ(w->tx()->text(), "9");
  EXPECT_EQ(fichier(), "4");
  w->chko(0)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w->tx()->text(), "1");  // out of 1 to 5
  EXPECT_EQ(fichier(), "1");
}

// A workbook imported into one session: its grid keeps its rows, and the session chosen next
// shows every row of its own and saves them all.
TEST_F(FenetreEntrain, UnImportGardeLesLignesEtLaSeanceSuivanteEstEntiere) {
  entrain* w = seanceenregistree();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  {
    RepondeurScripte r;
    taper(g, 1, 2, "MARTIN");
    taper(g, 1, 3, "ROUX");
  }
  ASSERT_TRUE(w->puter());
  const int lignes = g->MaxRows();
  QFile f(session());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray avant = f.readAll();
  f.close();
  {
    RepondeurScripte r;
    r.saisie("Tapez le nom de la séance d'entraînement", "270497").saisie("Tapez le numéro", "");
    commande(w, 1, 0);
  }
  ASSERT_EQ(w->l(1)->count(), 2);
  const int autre = w->l(1)->currentRow();
  {
    RepondeurQuiDecline muet;
    w->btg0_Click();
  }
  const QString classeur = d.chemin("noms.xlsx");
  classeurs::executerpython(QStringLiteral("import sys, openpyxl\n"
                                           "wb = openpyxl.Workbook()\n"
                                           "ws = wb.active\n"
                                           "ws.append(['LEROY', 'P'])\n"
                                           "ws.append(['PETIT', 'P'])\n"
                                           "wb.save(sys.argv[1])\n"),
                            classeur);
  const int lignesautre = g->MaxRows();
  {
    RepondeurQuiDecline muet;
    RepondeurScripte r;
    // The new session has one row: the second is left out, and said.
    r.fichier(ui::Boite::FichierOuvrir, classeur)
        .message("2 cellules du classeur sont en dehors du tableau : elles n'ont pas été importées.");
    importerexcel(*g);
  }
  EXPECT_EQ(g->MaxRows(), lignesautre);
  EXPECT_EQ(g->GetText(1, 1), "LEROY");
  {
    RepondeurQuiDecline non;  // the imported session is not saved
    w->l(1)->setCurrentRow(1 - autre);
    w->l_Click(1);
    w->btg0_Click();
  }
  EXPECT_EQ(g->MaxRows(), lignes);
  EXPECT_EQ(g->GetText(1, 3), "ROUX");
  ASSERT_TRUE(w->puter());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), avant);
}
