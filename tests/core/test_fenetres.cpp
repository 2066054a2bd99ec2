// The window registry, its placeholders, and the window and pointer services.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "appli.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/choixdossier.h"
#include "core/fenetrage.h"
#include "core/images.h"
#include "core/pointeur.h"
#include "core/provisoire.h"
#include "core/statut.h"
#include "core/twips.h"
#include "platform/ui/ecran.h"
#include "support/repondeur.h"

namespace {

class Fenetres : public Appli {};

// A window that shows a status line, standing in for jx and equi.
class AvecEtat : public QWidget, public AvecLigneEtat {
 public:
  AvecEtat() : etat(new QLabel(this)), aide(new QAction(this)) { aide->setCheckable(true); }
  QLabel* ligneetat() override { return etat; }
  const QAction* aideetat() const override { return aide; }
  QLabel* etat;
  QAction* aide;
};

}  // namespace

TEST_F(Fenetres, ChargerTrouverDecharger) {
  EXPECT_EQ(fenetres::trouver("frmForm"), nullptr);
  QWidget* w = fenetres::charger("frmForm");
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->isVisible()) << "loading does not show";
  EXPECT_EQ(w->objectName(), "frmForm");
  EXPECT_EQ(fenetres::charger("frmForm"), w) << "one window per name";
  EXPECT_EQ(fenetres::charger("inconnue"), nullptr);
  fenetres::decharger("frmForm");
  EXPECT_FALSE(fenetres::estchargee("frmForm"));
}

TEST_F(Fenetres, UneFenetreInscriteDeuxFoisEstUneErreur) {
  const QString nom = QStringLiteral("essaideuxfois");
  fenetres::inscrireprovisoire(nom, QStringLiteral("Essai"));
  EXPECT_TRUE(fenetres::estprovisoire(nom));
  EXPECT_NE(dynamic_cast<FenetreProvisoire*>(fenetres::charger(nom)), nullptr);
  fenetres::decharger(nom);
  // One name, one registration, whatever the kind of either: the first stays.
  EXPECT_THROW(fenetres::inscrireprovisoire(nom, [] { return new QWidget; }), std::logic_error);
  EXPECT_THROW(fenetres::inscrire(nom, [] { return new QLabel; }), std::logic_error);
  EXPECT_TRUE(fenetres::estprovisoire(nom));
  fenetres::remplacer(nom, nullptr);
  fenetres::inscrire(nom, [] { return new QLabel(QStringLiteral("vraie")); });
  EXPECT_FALSE(fenetres::estprovisoire(nom));
  EXPECT_THROW(fenetres::inscrireprovisoire(nom, QStringLiteral("Essai")), std::logic_error);
  EXPECT_NE(qobject_cast<QLabel*>(fenetres::charger(nom)), nullptr);
  fenetres::decharger(nom);
  fenetres::remplacer(nom, nullptr);
  EXPECT_FALSE(fenetres::estinscrite(nom));
  // The program's own tables hold each window once: a second pass is refused.
  EXPECT_THROW(inscrirecatalogue(), std::logic_error);
}

TEST_F(Fenetres, FermerFenetresGardeLeChoixLeChampionnatEtLesTextures) {
  for (const char* n : {"frmForm", "jx", "texture", "equi", "attente", "Apropos"}) fenetres::charger(n);
  EXPECT_TRUE(fermerfenetres());
  QStringList restent = fenetres::chargees();
  restent.sort();
  EXPECT_EQ(restent, QStringList({"frmForm", "jx", "texture"}));
}

namespace {

// A window whose closing refuses `refus` times, saying `dit` (nothing when empty)
// each time, and runs `pendant` at its first closing.
class FenetreRetive : public QWidget {
 public:
  int refus = 0;
  QString dit;
  std::function<void()> pendant;
  int fermetures = 0;

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (fermetures++ == 0 && pendant) pendant();
    if (refus > 0) {
      --refus;
      if (!dit.isEmpty()) ui::msgbox(dit);
      e->ignore();
      return;
    }
    e->accept();
  }
};

}  // namespace

TEST_F(Fenetres, UneFenetreQuiResteArreteLaFermetureEtVientDevant) {
  struct Cas {
    const char* quoi;
    QString dit;           // what the staying window's own closing says
    bool messagecommun;    // then the one message naming it
  } cas[] = {{"its own question", "Voulez-vous les enregistrer ?", false}, {"a panel closed, nothing said", "", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    QPointer<FenetreRetive> retive;
    fenetres::remplacer("essairetive", [&] {
      retive = new FenetreRetive;
      retive->setWindowTitle(QStringLiteral("Equipe de la journée"));
      return retive.data();
    });
    for (const char* n : {"jx", "Apropos", "essairetive", "attente"}) fenetres::charger(n);
    retive->refus = 1;
    retive->dit = c.dit;
    retive->show();
    {
      RepondeurScripte r;
      if (!c.dit.isEmpty()) r.message(c.dit);
      // Said over the window that stayed.
      if (c.messagecommun)
        r.boitereelle("La fenêtre « Equipe de la journée » est restée ouverte : la commande n'a pas été exécutée.",
                      [&](QDialog& b) {
                        EXPECT_EQ(b.parentWidget(), retive.data());
                        QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton);
                      });
      // A second call while the first is under way (a queued command) answers false at once.
      retive->pendant = [] { EXPECT_FALSE(fermerfenetres()); };
      EXPECT_FALSE(fermerfenetres());
    }
    EXPECT_TRUE(fenetres::estchargee("essairetive"));
    EXPECT_TRUE(fenetres::estchargee("jx"));
    // Settled, the same call completes.
    EXPECT_TRUE(fermerfenetres());
    QStringList fin = fenetres::chargees();
    fin.sort();
    EXPECT_EQ(fin, QStringList({"jx"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenetres::remplacer("essairetive", nullptr);
    fenetres::decharger("jx");
  }
}

TEST_F(Fenetres, DechargerToutFermeLeChoixEnDernierEtLeGardeTantQuUneFenetreReste) {
  QPointer<FenetreRetive> retive;
  fenetres::remplacer("essairetive", [&] {
    retive = new FenetreRetive;
    retive->setWindowTitle(QStringLiteral("Fichier des joueurs"));
    return retive.data();
  });
  for (const char* n : {"frmForm", "essairetive", "Apropos"}) fenetres::charger(n);
  retive->refus = 1;
  {
    RepondeurScripte r;
    r.message("La fenêtre « Fichier des joueurs » est restée ouverte");
    EXPECT_FALSE(fenetres::dechargertout());
  }
  EXPECT_TRUE(fenetres::estchargee("frmForm")) << "the chooser stays while a window stays";
  EXPECT_TRUE(fenetres::dechargertout());
  EXPECT_TRUE(fenetres::chargees().isEmpty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  fenetres::remplacer("essairetive", nullptr);
}

// The end closes the top-most first, as the registry alone tells it: the
// windows kept above the others, then the latest activated, a window's own
// windows (loaded while it was active) before it, the chooser last.
TEST_F(Fenetres, LOrdreDeLaFinCommenceParLaFenetreDuDessus) {
  const QStringList noms = {"essaiproprietaire", "essaisienne", "essaidessus", "essaiautre", "essaicachee"};
  for (const QString& n : noms) fenetres::remplacer(n, [] { return new QWidget; });
  const auto activer = [](const QString& n) {
    QWidget* w = fenetres::afficher(n);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  };
  fenetres::charger("frmForm");
  activer("essaiautre");
  activer("essaiproprietaire");
  activer("essaisienne");  // loaded while its owner is active
  fenetres::charger("essaicachee");
  fenetres::charger("essaidessus")->setWindowFlag(Qt::WindowStaysOnTopHint);
  fenetres::trouver("essaidessus")->show();
  activer("essaiautre");
  activer("essaiproprietaire");  // the latest, though its own window goes before it
  // The hidden one was loaded while the owner's own window was active: its own in turn.
  EXPECT_EQ(fenetres::ordrefin().join(' '),
            "essaidessus essaicachee essaisienne essaiproprietaire essaiautre frmForm");
  EXPECT_TRUE(fenetres::dechargertout());
  for (const QString& n : noms) fenetres::remplacer(n, nullptr);
}

TEST_F(Fenetres, LesFenetresAVenirSontDesRemplacantsEnFrancais) {
  // Every window is built now: a stand-in registered here shows what one looks like.
  if (!fenetres::estinscrite("avenir")) fenetres::inscrireprovisoire("avenir", "Fenêtre à venir");
  for (const QString& n : fenetres::inscrites()) {
    if (!fenetres::estprovisoire(n)) continue;
    QWidget* w = fenetres::charger(n);
    ASSERT_NE(w, nullptr) << n.toStdString();
    const auto textes = w->findChildren<QLabel*>();
    ASSERT_FALSE(textes.isEmpty());
    EXPECT_TRUE(textes.first()->text().contains("n'est pas encore disponible dans cette version de BRALO-II")) << n.toStdString();
    EXPECT_TRUE(w->windowTitle().startsWith("BRALO-II - "));
  }
  auto* choix = dynamic_cast<ChoixDossier*>(fenetres::charger("frmForm"));
  ASSERT_NE(choix, nullptr);
  choix->pointerdossier(d.racine());
  EXPECT_EQ(choix->dossierpointe(), d.racine());
}

TEST_F(Fenetres, FermerLAccueilMontreLeChoixSaufSiLeChampionnatEstOuvert) {
  fenetres::afficher("Entree")->close();
  ASSERT_TRUE(fenetres::estchargee("frmForm"));
  EXPECT_TRUE(fenetres::trouver("frmForm")->isVisible());
  fenetres::decharger("frmForm");
  fenetres::charger("jx");
  fenetres::afficher("Entree")->close();
  EXPECT_FALSE(fenetres::estchargee("frmForm"));
}

// The welcome screen closed by its "Suite" mention, by Esc or by its close
// box: the chooser shows and the program keeps a window.
TEST_F(Fenetres, LAccueilFermeDeToutesLesFaconsMontreLeChoix) {
  struct Cas {
    const char* quoi;
    std::function<void(QWidget*)> fermer;
  };
  const Cas cas[] = {
      {"Suite", [](QWidget* e) {
         auto* suite = e->findChild<QLabel*>("lbl");
         ASSERT_NE(suite, nullptr);
         ASSERT_EQ(suite->text(), "Suite");
         QTest::mouseClick(suite, Qt::LeftButton);
       }},
      {"Échap", [](QWidget* e) { QTest::keyClick(e, Qt::Key_Escape); }},
      {"case de fermeture", [](QWidget* e) { e->close(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    QSignalSpy dernier(qApp, &QGuiApplication::lastWindowClosed);
    QPointer<QWidget> e = fenetres::afficher("Entree");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
    c.fermer(e);
    QCoreApplication::processEvents();
    EXPECT_FALSE(e && e->isVisible());
    ASSERT_TRUE(fenetres::estchargee("frmForm"));
    EXPECT_TRUE(fenetres::trouver("frmForm")->isVisible());
    EXPECT_EQ(dernier.count(), 0);
    toutdecharger();
  }
}

TEST_F(Fenetres, EffetBoutonRevientExactement) {
  QWidget parent;
  BoutonImage b(&parent);
  b.move(100, 50);
  effetbouton(&b, 1);
  EXPECT_EQ(b.pos(), QPoint(102, 51)) << "28 and 22 twips";
  EXPECT_FALSE(b.cursor().pixmap().isNull()) << "the pressed pointer";
  effetbouton(&b, -1);
  EXPECT_EQ(b.pos(), QPoint(100, 50));
  // Through the mouse: a click, then a double click, leave it in place.
  QTest::mouseClick(&b, Qt::LeftButton);
  EXPECT_EQ(b.pos(), QPoint(100, 50));
  QTest::mouseDClick(&b, Qt::LeftButton);
  QTest::mouseRelease(&b, Qt::LeftButton);
  EXPECT_EQ(b.pos(), QPoint(100, 50));
  EXPECT_EQ(G().dblclic, 0);
  G().dblclic = -1;
  effetbouton(&b, 1);
  EXPECT_EQ(b.pos(), QPoint(100, 50)) << "nothing while dblclic is -1";
}

// An animated button shows its pictures in turn while it is shown, back to the
// first after the last; with a picture missing it keeps its still one.
TEST_F(Fenetres, BoutonAnime) {
  const auto image = [](const char* nom) { return chargerimage(G().dossierimages + nom).toImage(); };
  QWidget parent;
  BoutonImage b(&parent);
  b.image("calculer.png");
  b.animer({"calculer1.png", "calculer2.png", "calculer3.png"}, 200);
  auto* t = b.findChild<QTimer*>("animation");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->interval(), 200);
  EXPECT_FALSE(t->isActive()) << "not shown yet";
  parent.show();
  EXPECT_TRUE(t->isActive());
  for (const char* attendue : {"calculer1.png", "calculer2.png", "calculer3.png", "calculer1.png"}) {
    SCOPED_TRACE(attendue);
    EXPECT_EQ(b.pixmap().toImage(), image(attendue));
    QMetaObject::invokeMethod(t, "timeout");
  }
  b.hide();
  EXPECT_FALSE(t->isActive());

  BoutonImage fixe(&parent);
  fixe.image("calculer.png");
  fixe.animer({"calculer1.png", "absente.png"}, 200);
  EXPECT_EQ(fixe.findChild<QTimer*>("animation"), nullptr);
  EXPECT_EQ(fixe.pixmap().toImage(), image("calculer.png"));
}

TEST_F(Fenetres, ChargerIcone) {
  QLabel l;
  QString nom = "  Drag.ico  ";
  chargericone(0, &l, nom);
  EXPECT_EQ(nom, "Drag.ico") << "trimmed in the caller's variable";
  EXPECT_FALSE(l.pixmap().isNull());
  chargericone(0, &l, "");
  EXPECT_TRUE(l.pixmap().isNull()) << "an empty name clears";
  chargericone(0, &l, "1~25500001");
  EXPECT_TRUE(l.pixmap().isNull()) << "a gradient code is not a file";
  chargericone(1, &l, "drag.ICO");  // any case
  EXPECT_FALSE(iconeglisser(&l).isNull());
  chargericone(2, &l, "h_arrow.cur");
  EXPECT_EQ(l.cursor().hotSpot(), QPoint(1, 1)) << "the cursor file's hot spot";
  curseurglisser(2, &l);
  EXPECT_FALSE(iconeglisser(&l).isNull());

  RepondeurScripte r;
  r.message(G().dossierimages + "absent.gif", ui::reponse::OK);
  chargericone(0, &l, "absent.gif");
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, "Erreur n° 53  -  BRALO-II");
}

TEST_F(Fenetres, CurseurAppuiSurUneListe) {
  const auto image = [](const QCursor& c) { return c.pixmap().toImage(); };
  const QImage repos = image(chargercurseur(G().dossierimages + "h_arrow.cur"));
  const QImage appui = image(chargercurseur(G().dossierimages + "h_arrow2.cur"));
  ASSERT_NE(repos, appui);
  QListWidget l;
  l.addItems({"A", "B"});
  l.resize(120, 80);
  curseurappui(&l, "h_arrow.cur", "h_arrow2.cur");
  EXPECT_EQ(image(l.cursor()), repos);
  // The press lands on the list's viewport, which shows the list's pointer.
  QTest::mousePress(l.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(image(l.cursor()), appui);
  EXPECT_FALSE(l.viewport()->testAttribute(Qt::WA_SetCursor));
  QTest::mouseRelease(l.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(image(l.cursor()), repos);
}

TEST_F(Fenetres, InfoBulle) {
  QWidget parent;
  QPushButton controle(&parent);
  controle.setGeometry(100, 200, 300, 40);
  QLabel bulle(&parent);
  bulle.move(7, 7);
  infobulle(&bulle, "Aide", 0, &controle);
  EXPECT_EQ(bulle.text(), "Aide");
  EXPECT_EQ(bulle.x(), 7) << "x = 0 moves it only vertically";
  EXPECT_EQ(bulle.y(), 200 - bulle.height() - 5);
  infobulle(&bulle, "Aide", 50, &controle);
  EXPECT_EQ(bulle.x(), 7) << "the same text is not placed again";
  G().enrpara.memoireseule()[51] = Valeur::booleen(true);  // the hover text follows the mouse
  infobulle(&bulle, "Aide", 50, &controle);
  EXPECT_EQ(bulle.x(), 100 + 50 - 13);
  infobulle(&bulle, "Aide", 295, &controle);
  EXPECT_EQ(bulle.x() + bulle.width(), 400) << "aligned on the control's right edge";
}

TEST_F(Fenetres, CentrerEtConversions) {
  const struct { int64_t twips, pixels; } cas[] = {{15, 1}, {22, 1}, {28, 2}, {0, 0}, {-30, -2}, {3000000, 200000}};
  for (const auto& c : cas) EXPECT_EQ(enpixels(c.twips), c.pixels) << c.twips;
  int64_t x = 7, y = 52;  // 52 / 15 = 3.47; 7.5 pixels would round to even
  twipsenpixels(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 3);
  x = 225;  // 15 pixels exactly
  y = 7;
  twipsenpixels(x, y);
  pixelsentwips(x, y);
  EXPECT_EQ(x, 225);

  const QRect e = ui::zoneecran();  // the screen as windows see it
  QWidget haute;
  haute.resize(200, e.height() + 400);
  centrerfenetre(&haute, 1);
  EXPECT_EQ(haute.y(), e.y() + 1) << "never above 10 twips";
  QWidget petite;
  petite.resize(300, 150);
  centrerfenetre(&petite, 2);
  EXPECT_EQ(petite.x(), e.x() + int(enpixels((15 * (e.width() - 300)) / 2 - 50)));
  EXPECT_EQ(petite.y(), e.y() + int(enpixels((15 * (e.height() - 150)) / 2 - 200)));
}

// The inside left by a frame laid over the screen's free part, for the frames of
// several window systems (left, top, right, bottom: a title bar of 20 pixels).
TEST(Cadre, LInterieurEstLExterieurMoinsLeCadreEtJamaisSousLeMinimum) {
  struct Cas {
    const char* quoi;
    QRect exterieur;
    QMargins cadre;
    QSize minimum;
    QRect attendu;
  } const cas[] = {
      {"1280 x 800, no frame known", {0, 0, 1280, 795}, {}, {}, {0, 0, 1280, 795}},
      {"1280 x 800, title bar 20", {0, 0, 1280, 795}, {1, 20, 1, 5}, {}, {1, 20, 1278, 770}},
      {"1024 x 768 under a panel of 24", {0, 24, 1024, 739}, {1, 20, 1, 5}, {}, {1, 44, 1022, 714}},
      {"offscreen frame", {2, 0, 1020, 763}, {2, 2, 2, 2}, {}, {4, 2, 1016, 759}},
      {"too small for the window", {0, 0, 1024, 763}, {1, 20, 1, 5}, {1100, 800}, {1, 20, 1100, 800}},
      {"smaller than its frame", {10, 10, 1, 1}, {1, 20, 1, 5}, {}, {11, 30, 1, 1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(interieurcadre(c.exterieur, c.cadre, c.minimum), c.attendu);
  }
}

// Placed before the window system has framed it, a window is placed again once
// the frame is known, then left where the user puts it.
TEST_F(Fenetres, LeCadreSePlaceQuandIlEstConnuPuisSuitLUtilisateur) {
  const QRect exterieur(0, 30, 640, 400);
  QWidget w;
  placercadre(&w, exterieur);
  EXPECT_TRUE(placementenattente(&w)) << "no frame known yet";
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_FALSE(cadrefenetre(&w).isNull()) << "the offscreen windows have a frame";
  QTRY_VERIFY(!placementenattente(&w));
  EXPECT_EQ(w.frameGeometry(), exterieur);
  w.move(100, 120);  // as the user, by the title bar
  w.resize(500, 300);
  w.hide();
  w.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(100, 120));
  EXPECT_EQ(w.size(), QSize(500, 300));
  // Framed already: placed at once.
  placercadre(&w, exterieur);
  EXPECT_EQ(w.frameGeometry(), exterieur);
}

TEST_F(Fenetres, PremierPlan) {
  QWidget w;
  w.setGeometry(50, 60, 200, 100);
  premierplan(&w, -1);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w.isVisible());
  premierplan(&w, -2);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(w.size(), QSize(200, 100));
  EXPECT_TRUE(w.isVisible());
}

TEST_F(Fenetres, DeplacerSansBoutonEnfonceRendLaMain) {
  QWidget fenetre;
  QFrame cadre(&fenetre);
  QLabel poignee(&cadre);
  cadre.move(10, 10);
  deplacerfenetre(&cadre, &poignee);
  EXPECT_EQ(cadre.pos(), QPoint(10, 10));
  EXPECT_FALSE(poignee.cursor().pixmap().isNull()) << "the hand again";
}

TEST_F(Fenetres, PointeurDAttente) {
  curseurattente();
  curseurattente();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  curseurnormal();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Fenetres, LigneDEtat) {
  auto* jx = new AvecEtat;
  auto* equi = new AvecEtat;
  const fenetres::Fabrique vraijx = fenetres::remplacer("jx", [jx] { return jx; });
  const fenetres::Fabrique vraiequi = fenetres::remplacer("equi", [equi] { return equi; });
  fenetres::charger("jx");
  G().feuilleactive = jx;
  QString t = "   ";
  afficherchampionnat(t);
  EXPECT_EQ(t, " BRALO-II,  Gestion des championnats de Football.  ");
  EXPECT_EQ(jx->etat->text(), t + " ");
  // On the match sheet, only while its help item is checked.
  fenetres::charger("equi");
  G().feuilleactive = equi;
  QString aide = "Cliquez pour changer de joueur";
  afficherchampionnat(aide);
  EXPECT_EQ(equi->etat->text(), "");
  EXPECT_FALSE(equi->etat->autoFillBackground());
  equi->aide->setChecked(true);
  afficherchampionnat(aide);
  EXPECT_EQ(equi->etat->text(), aide + " ");
  EXPECT_TRUE(equi->etat->autoFillBackground());
  QString vide;
  afficherchampionnat(vide);
  EXPECT_FALSE(equi->etat->autoFillBackground()) << "the default text is written transparent";
  fenetres::decharger("jx");
  fenetres::decharger("equi");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The real windows come back for the next tests.
  fenetres::remplacer("jx", vraijx);
  fenetres::remplacer("equi", vraiequi);
}

// The player picker beside the zone it fills, whatever room the screen leaves:
// on the side asked when it fits, else the other, else at the screen's edge,
// and never out of the screen.
TEST_F(Fenetres, LeSelecteurSePlaceACoteDeSaCible) {
  const QRect e = ui::zoneecran();
  struct Cas {
    const char* quoi;
    QRect cible;  // in the screen, from its top-left corner
    bool agauche;
    enum { droite, gauche, bord } cote;
  };
  const Cas cas[] = {
      {"room on the right", {20, 40, 200, 150}, false, Cas::droite},
      {"only the left has room", {e.width() - 220, 60, 200, 150}, false, Cas::gauche},
      {"the left asked", {e.width() - 420, 60, 200, 150}, true, Cas::gauche},
      {"the left asked, no room there", {10, 60, 200, 150}, true, Cas::droite},
      {"the whole width taken", {0, e.height() - 60, e.width(), 50}, false, Cas::bord},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    QWidget fenetre;
    fenetre.setGeometry(c.cible.translated(e.topLeft()));
    fenetre.show();
    QWidget* l = afficherselecteur(&fenetre, c.agauche);
    ASSERT_NE(l, nullptr);
    const QRect r = l->frameGeometry(), cible = fenetre.geometry();
    EXPECT_TRUE(e.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    if (c.cote != Cas::bord) {
      EXPECT_FALSE(r.intersects(cible));
      EXPECT_EQ(r.y(), cible.y());
      EXPECT_EQ(c.cote == Cas::droite, r.x() > cible.x());
    } else {
      EXPECT_EQ(r.right(), e.right());
    }
    fenetres::decharger(QStringLiteral("listj"));
  }
}
