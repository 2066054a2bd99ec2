// The welcome screen: built from its record, its panel, keys and mouse, and
// what its closing writes and shows.
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QTextCursor>
#include <QtTest/QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/appli.h"
#include "core/fenetrage.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/logo.h"
#include "core/logorec.h"
#include "core/twips.h"
#include "support/ecransimule.h"
#include "support/ecrituresbrutes.h"
#include "support/fond.h"
#include "support/panne.h"
#include "support/autreprogramme.h"
#include "support/menuboite.h"
#include "support/repondeur.h"
#include "welcome/entree.h"

namespace {

const QString elementsmanquants = QStringLiteral("Un ou plusieurs éléments de la page n'ont pas pu être chargé.");

class Accueil : public Appli {
 protected:
  void SetUp() override {
    Appli::SetUp();
    QDir().mkpath(G().dossierappli);
  }
  QString fichier() const { return G().dossierappli + "/LOGO_.BRL"; }
  QByteArray octets() const {
    QFile f(fichier());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  LogoRec disque() const {
    const QByteArray b = octets();
    LogoRec r;
    if (b.size() == LogoRec::longueur) r.lire(b.constData());
    return r;
  }
  // The default record with some elements changed, on disk.
  void preparer(const std::function<void(LogoRec&)>& changer) {
    Ouvrlog(0);
    changer(G().enrlogo.memoireseule());
    ecrirelogo();
  }
  Entree* ouvrir() {
    auto* e = dynamic_cast<Entree*>(fenetres::afficher("Entree"));
    EXPECT_NE(e, nullptr);
    return e;
  }
  // The welcome screen with the keyboard in the title's text box.
  Entree* ouvrirtitre() {
    Entree* e = ouvrir();
    e->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(e));
    e->choisir(1);
    e->basculerpanneau();
    EXPECT_EQ(QApplication::focusWidget(), e->tx);
    return e;
  }
  static void touche(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyRelease(w, k, m);
  }
};

TEST_F(Accueil, UnFichierAbsentDevientLaPageParDefaut) {
  ASSERT_FALSE(QFile::exists(fichier()));
  Entree* e = ouvrir();
  ASSERT_EQ(octets().size(), 1120);
  EXPECT_EQ(disque()[12], Valeur::texte("Football Club de ???"));
  QLabel* titre = e->mlog[0];
  EXPECT_EQ(titre->text(), "Football Club de ???");
  const QFont f = titre->font();
  EXPECT_EQ(f.family(), "Times New Roman");
  EXPECT_EQ(f.pointSize(), 36);
  EXPECT_TRUE(f.bold() && f.italic() && f.underline());
  EXPECT_EQ(titre->palette().color(QPalette::WindowText), QColor(0, 128, 128));
  // The frame fits its label with 150 twips all round.
  EXPECT_EQ(e->logot[0]->width(), titre->width() + 20);
  EXPECT_EQ(titre->pos(), QPoint(10, 10));
  EXPECT_EQ(e->size(), QSize(int(enpixels(9450)), int(enpixels(7080))));
  EXPECT_EQ(e->fichierimage[0], G().dossierimages + "coupe de foot.gif");
  EXPECT_EQ(e->fichiergif, G().dossierimages + "foot002.gif");
  EXPECT_TRUE(e->animation());
  EXPECT_EQ(e->lb->text(), "Aide");
  EXPECT_EQ(e->lbl->text(), "Suite");
  // No title text, yet not an empty one, which Qt replaces by the program's name on the desktop.
  ASSERT_NE(e->windowHandle(), nullptr);
  EXPECT_FALSE(e->windowHandle()->title().isEmpty());
  EXPECT_EQ(e->windowHandle()->title().trimmed(), "");
}

// Missing files and a pipe: the zones stay empty where the record puts them,
// and one message says so.
TEST_F(Accueil, DesElementsIllisiblesDonnentUnSeulMessage) {
  const QString tube = d.chemin("tube.gif");
  ASSERT_EQ(mkfifo(tube.toLocal8Bit().constData(), 0600), 0);
  preparer([&](LogoRec& r) {
    r[6] = Valeur::texte(d.chemin("absente.jpg"));
    r[20] = Valeur::texte(d.chemin("absente.gif"));
    r[63] = Valeur::texte(tube);
  });
  RepondeurScripte rep;
  rep.message(elementsmanquants);
  Entree* e = ouvrir();
  ASSERT_EQ(rep.vues.size(), 1u);
  EXPECT_EQ(rep.vues[0].titre, "BRALO-II");
  EXPECT_EQ(rep.vues[0].style, ui::style::OK | ui::style::Information);
  EXPECT_TRUE(e->ima[0]->pixmap().isNull());
  EXPECT_TRUE(e->ima[1]->pixmap().isNull());
  EXPECT_FALSE(e->animation());
  EXPECT_EQ(e->ima[0]->pos(), QPoint(int(enpixels(400)), int(enpixels(2000))));
}

// F8: minimum sizes, zones outside the window back at their places, then the
// record written.
TEST_F(Accueil, F8RemetLesZonesDansLaFenetre) {
  Entree* e = ouvrir();
  const double H = double(entwips(e->frameGeometry().height()) + 100);
  struct Cas {
    const char* quoi;
    std::function<void(LogoRec&)> changer;
    std::vector<std::pair<int, double>> attendu;  // elements on disk after F8
  };
  const Cas cas[] = {
      {"image étroite", [](LogoRec& r) { r[9] = Valeur::simple(1200), r[10] = Valeur::simple(800); },
       {{9, 1200}, {10, 1000}}},
      {"image au-dessus", [](LogoRec& r) { r[7] = Valeur::simple(-1), r[8] = Valeur::simple(3000); },
       {{7, 20}, {8, 20}}},
      {"image tout en haut", [](LogoRec& r) { r[7] = Valeur::simple(0), r[8] = Valeur::simple(3000); },
       {{7, 0}, {8, 3000}}},
      {"bas au bord", [H](LogoRec& r) { r[9] = Valeur::simple(1600), r[7] = Valeur::simple(float(H - 1600)); },
       {{7, H - 1600}}},
      {"bas un twip dehors",
       [H](LogoRec& r) { r[9] = Valeur::simple(1600), r[7] = Valeur::simple(float(H - 1599)); },
       {{7, 20}, {8, 20}}},
      {"texte libre à gauche", [](LogoRec& r) { r[56] = Valeur::simple(-5); }, {{55, 400}, {56, 20}}},
      {"animation minuscule en haut",
       [](LogoRec& r) { r[21] = Valeur::simple(-1), r[27] = Valeur::simple(30), r[28] = Valeur::simple(30); },
       {{21, 500}, {22, 20}, {27, 30}, {28, 30}}},
      {"titre au-dessus", [](LogoRec& r) { r[25] = Valeur::simple(-300); }, {{25, 20}, {26, 20}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Ouvrlog(0);
    c.changer(G().enrlogo.memoireseule());
    e->inscr();
    touche(e, Qt::Key_F8);
    const LogoRec r = disque();
    for (const auto& [k, v] : c.attendu) EXPECT_DOUBLE_EQ(r[k].versreel(), v) << "element " << k;
  }
}

TEST_F(Accueil, LesTouches) {
  preparer([](LogoRec& r) { r[39] = Valeur::entier(2); });
  Entree* e = ouvrir();
  const LogoRec avant = G().enrlogo;
  touche(e, Qt::Key_F4);
  EXPECT_FALSE(G().enrlogo[62].versbooleen());
  EXPECT_EQ(e->lb->text(), "");
  touche(e, Qt::Key_F4);
  EXPECT_TRUE(G().enrlogo[62].versbooleen());
  EXPECT_EQ(e->lb->text(), "Aide");
  touche(e, Qt::Key_F5);
  EXPECT_EQ(G().enrlogo[39].versentier(), 1);
  EXPECT_EQ(e->lbl->text(), "Suite");
  {
    // F9, and F12 without exactly Shift+Ctrl: nothing (no box may appear).
    RepondeurScripte rien;
    const QByteArray disqueavant = octets();
    touche(e, Qt::Key_F9);
    for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                    Qt::KeyboardModifiers(Qt::ControlModifier),
                                    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier})
      touche(e, Qt::Key_F12, m);
    EXPECT_EQ(octets(), disqueavant);
  }
  {
    RepondeurScripte rep;
    rep.message("Tous les paramètres vont être réinitialisés", ui::reponse::Annuler);
    touche(e, Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier);
  }
  {
    // F6: Cancel is the default button; Enter answers it, and nothing changes.
    RepondeurScripte rep;
    rep.message("Vous allez revenir à l'écran d'origine.", ui::reponse::Annuler);
    touche(e, Qt::Key_F6);
    ASSERT_EQ(rep.vues.size(), 1u);
    EXPECT_TRUE(rep.vues[0].style & ui::style::DefautBouton2);
    EXPECT_TRUE(e->isVisible());
  }
  // F2 and F10 toggle the panel; Esc closes only the panel, then the window.
  touche(e, Qt::Key_F2);
  EXPECT_TRUE(e->cofi->isVisible());
  EXPECT_EQ(e->lbc->text(), "Aucune");
  {
    RepondeurScripte rep;
    rep.message("Sélectionnez une zone en cliquant dessus svp.");
    QTest::mouseClick(e->chk, Qt::LeftButton);
    EXPECT_EQ(rep.vues.at(0).titre, "Logo");
  }
  touche(e, Qt::Key_F10);
  EXPECT_FALSE(e->cofi->isVisible());
  touche(e, Qt::Key_F10);
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_FALSE(e->cofi->isVisible());
  EXPECT_TRUE(e->isVisible());
  QPointer<Entree> garde(e);
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_FALSE(garde && garde->isVisible());
  EXPECT_EQ(disque()[39].versentier(), 1) << "the closing writes what F5 changed";
  (void)avant;
}

// A click anywhere on the panel but its controls brings the panel in front and
// keeps the zone: the text box and the font button stay.
TEST_F(Accueil, UnClicSurLePanneauGardeLaZone) {
  Entree* e = ouvrir();
  e->choisir(1);
  e->basculerpanneau();
  auto* Label2 = e->cofi->findChild<QLabel*>("Label2");
  ASSERT_NE(Label2, nullptr);
  EXPECT_GE(Label2->width(), Label2->sizeHint().width()) << "« Zone sélectionnée : » shows whole";
  EXPECT_LT(Label2->geometry().right(), e->lbc->x());
  QPoint vide;
  for (int y = e->cofi->height() - 3; y > 0 && vide.isNull(); --y)
    if (!e->cofi->childAt(QPoint(3, y))) vide = QPoint(3, y);
  ASSERT_FALSE(vide.isNull());
  const std::pair<QWidget*, QPoint> clics[] = {
      {Label2, QPoint(3, 3)},  {e->lbc, QPoint(3, 3)},  {e->imt, QPoint(e->imt->width() - 3, e->imt->height() - 3)},
      {e->tx->viewport(), QPoint(3, 3)}, {e->cofi, vide}};
  for (const auto& [w, p] : clics) {
    e->cofi->lower();
    QTest::mouseClick(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    SCOPED_TRACE((w->objectName() + QLatin1Char(' ') + w->metaObject()->className()).toStdString());
    EXPECT_EQ(e->zonechoisie, 1);
    EXPECT_EQ(e->lbc->text(), "Texte n° 1");
    EXPECT_TRUE(e->cofi->isVisible());
    EXPECT_TRUE(e->tx->isVisible() && e->cmd[0]->isVisible());
    QWidget* devant = nullptr;
    for (QObject* o : e->children())
      if (auto* c = qobject_cast<QWidget*>(o); c && c->isVisible() && !c->isWindow()) devant = c;
    EXPECT_EQ(devant, e->cofi) << "the panel in front";
  }
}

// Closing shows the chooser when no championship window is open, nothing when one is.
TEST_F(Accueil, LaFermetureMontreLeChoixSansChampionnat) {
  ouvrir()->close();
  ASSERT_TRUE(fenetres::estchargee("frmForm"));
  EXPECT_TRUE(fenetres::trouver("frmForm")->isVisible());
  fenetres::decharger("frmForm");
  fenetres::charger("jx");
  ouvrir()->close();
  EXPECT_FALSE(fenetres::estchargee("frmForm"));
}

TEST_F(Accueil, LesOptionsEcriventAussitot) {
  Entree* e = ouvrir();
  e->choisir(1);
  e->basculerpanneau();
  ASSERT_TRUE(e->chk->isVisible());
  ASSERT_FALSE(e->chk->isChecked()) << "the title's frame has no border by default";
  QTest::mouseClick(e->chk, Qt::LeftButton);
  EXPECT_EQ(disque()[23].versentier(), 1);
  EXPECT_EQ(e->logot[0]->frameShape(), QFrame::Box);
  // The window itself takes no border and writes nothing.
  const QByteArray avant = octets();
  e->choisir(4);
  e->chk->setVisible(true);
  QTest::mouseClick(e->chk, Qt::LeftButton);
  EXPECT_EQ(octets(), avant);
  // Effacer on the animated picture.
  e->choisir(15);
  QTest::mouseClick(e->cmd[2], Qt::LeftButton);
  const LogoRec r = disque();
  EXPECT_EQ(r[20], Valeur::texte(""));
  EXPECT_EQ(r[37], Valeur::booleen(false));
  EXPECT_FALSE(e->animation());
  // Centrer waits for the next save.
  e->choisir(3);
  QTest::mouseClick(e->centr, Qt::LeftButton);
  EXPECT_EQ(disque()[54].versentier(), 0);
  e->close();
  EXPECT_EQ(disque()[54].versentier(), 2);
}

// Opened and left by « Suite » with nothing changed, the screen writes
// nothing: from the default design a first start makes, and from one it
// stored; a change made with the mouse is still written at the closing.
TEST_F(Accueil, SuiteSansChangementNEcritRien) {
  QByteArray premier;
  const auto suite = [&] {
    Entree* e = ouvrir();
    if (premier.isEmpty()) premier = octets();  // the default design just made
    // The frame where the record puts it, as a window manager places it (the
    // offscreen platform puts the inside there and draws a frame around it).
    e->move(e->geometry().topLeft());
    QTest::mouseClick(e->lbl, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(fenetres::estchargee("Entree"));
    fenetres::decharger("frmForm");
  };
  suite();
  ASSERT_EQ(premier.size(), 1120);
  suite();
  suite();
  EXPECT_EQ(octets(), premier);
  // A stored design with moved zones is left alone too.
  preparer([](LogoRec& r) {
    r[1] = Valeur::simple(1234.5f);
    r[7] = Valeur::simple(1500);
  });
  const QByteArray range = octets();
  suite();
  suite();
  EXPECT_EQ(octets(), range);
  Entree* e = ouvrir();
  e->move(e->pos() + QPoint(30, 0));
  QTest::mouseClick(e->lbl, Qt::LeftButton);
  EXPECT_NE(octets(), range);
  EXPECT_EQ(disque()[2].versreel(), double(entwips(e->pos().x())));
}

// A record placed on a larger screen: shown on a smaller one the window is
// moved and made smaller to fit, which is no change of the user's; « Suite »
// leaves the file as it was, start after start. Moved there by the user, the
// place is written.
TEST_F(Accueil, UnePlaceAjusteeALEcranNEstPasUnChangement) {
  // Made at 1280 x 800: 900 x 600 pixels, its frame at (200, 164).
  preparer([](LogoRec& r) {
    r[1] = Valeur::simple(2460), r[2] = Valeur::simple(3000);
    r[3] = Valeur::simple(9000), r[4] = Valeur::simple(13500);
  });
  const QByteArray range = octets();
  const auto ouvrirplacee = [&] {
    Entree* e = ouvrir();
    EXPECT_TRUE(QTest::qWaitFor([e] { return !placementenattente(e); }));
    return e;
  };
  const auto suite = [&](Entree* e) {
    QTest::mouseClick(e->lbl, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(fenetres::estchargee("Entree"));
    fenetres::decharger("frmForm");
  };
  for (const QSize taille : {QSize(800, 600), QSize(640, 480)}) {
    SCOPED_TRACE(taille.width());
    EcranSimule ecran(taille);
    for (int fois = 0; fois < 2; ++fois) {
      Entree* e = ouvrirplacee();
      EXPECT_LE(e->frameGeometry().width(), taille.width());
      EXPECT_LE(e->frameGeometry().height(), taille.height());
      suite(e);
      EXPECT_EQ(octets(), range);
    }
  }
  // Moved and made smaller by the user on the small screen: written.
  EcranSimule ecran(QSize(800, 600));
  Entree* e = ouvrirplacee();
  e->resize(e->size() - QSize(40, 30));
  e->move(e->pos() + QPoint(20, 10));
  const QPoint place = e->pos();
  const QSize dimension = e->size();
  suite(e);
  EXPECT_EQ(disque()[2].versreel(), double(entwips(place.x())));
  EXPECT_EQ(disque()[1].versreel(), double(entwips(place.y())));
  EXPECT_EQ(disque()[3].versreel(), double(entwips(dimension.height())));
  EXPECT_EQ(disque()[4].versreel(), double(entwips(dimension.width())));
}

// The record never grows past its 1120 bytes: a title one character too long is
// refused and the file stays as it was; one that just fits is taken.
TEST_F(Accueil, LaPastilleDesTexturesSEnfonceAvecSonLibelle) {
  Entree* e = ouvrir();
  e->choisir(4);
  e->basculerpanneau();
  ASSERT_TRUE(e->Imvg->isVisible());
  EXPECT_EQ(e->Imvg->pixmap().toImage(), chargerimage(G().dossierimages + "textures.png").toImage());
  const QPoint place = e->Imvg->pos();
  QTest::mousePress(e->lbv, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_GT(e->Imvg->y(), place.y());
  G().enrreglages.memoireseule().textures() = 0;
  {
    RepondeurScripte r;
    r.message("La fonction d'affichage des fonds d'écran est désactivée.");
    QTest::mouseRelease(e->lbv, Qt::LeftButton, {}, QPoint(3, 3));
  }
  EXPECT_EQ(e->Imvg->pos(), place);
}

TEST_F(Accueil, UnTitreTropLongEstRefuse) {
  Entree* e = ouvrir();
  e->choisir(1);
  const int place = e->placetexte(12);
  ASSERT_GT(place, 0);
  const QByteArray avant = octets();
  {
    RepondeurScripte rep;
    rep.message("limité à 1120 octets");
    e->tx->setPlainText(QString(place + 1, QLatin1Char('x')));
  }
  EXPECT_EQ(octets(), avant);
  EXPECT_EQ(e->mlog[0]->text(), "Football Club de ???");
  EXPECT_EQ(e->tx->toPlainText(), "Football Club de ???");
  e->tx->setPlainText(QString(place, QLatin1Char('y')));
  EXPECT_EQ(e->mlog[0]->text(), QString(place, QLatin1Char('y')));
  e->close();
  const QByteArray apres = octets();
  ASSERT_EQ(apres.size(), 1120);
  EXPECT_EQ(disque()[12], Valeur::texte(QString(place, QLatin1Char('y'))));
}

// LOGO_.BRL keeps one byte a character: « FC Sète 😀 » typed in the title is
// refused at the emoji with its message, the file stays as it was, and the box
// keeps what was typed before it, the caret where it was.
TEST_F(Accueil, UnCaractereQueLeFichierNeSaitPasGarderEstRefuse) {
  const QString sourire = QString::fromUtf8("😀");
  Entree* e = ouvrirtitre();
  ASSERT_EQ(QApplication::focusWidget(), e->tx);
  const QByteArray avant = octets();
  QTest::keyClick(e->tx, Qt::Key_A, Qt::ControlModifier);
  for (QChar k : QStringLiteral("FC Sète ")) QTest::sendKeyEvent(QTest::Click, e->tx, Qt::Key_unknown, QString(k), {});
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Le texte « FC Sète ") + sourire + QStringLiteral(" » contient le caractère « ") + sourire +
              QStringLiteral(" », que les fichiers ne savent pas enregistrer."));
    QTest::sendKeyEvent(QTest::Click, e->tx, Qt::Key_unknown, sourire, Qt::NoModifier);
  }
  EXPECT_EQ(octets(), avant);
  EXPECT_EQ(e->tx->toPlainText(), "FC Sète ");
  EXPECT_EQ(e->mlog[0]->text(), "FC Sète ");
  // In the middle of the text: the caret stays where the refused key was typed.
  QTextCursor c = e->tx->textCursor();
  c.setPosition(2);
  e->tx->setTextCursor(c);
  {
    RepondeurScripte r;
    r.message(QStringLiteral("contient le caractère « Ω »"));
    QTest::sendKeyEvent(QTest::Click, e->tx, Qt::Key_unknown, QStringLiteral("Ω"), {});
  }
  QTest::keyClicks(e->tx, QStringLiteral("!"));
  EXPECT_EQ(e->tx->toPlainText(), "FC! Sète ");
  // The free text, on several lines, is not quoted whole.
  e->choisir(3);
  e->tx->setFocus();
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Ce texte contient le caractère « ") + sourire + QStringLiteral(" »"));
    QTest::sendKeyEvent(QTest::Click, e->tx, Qt::Key_unknown, sourire, Qt::NoModifier);
  }
  EXPECT_FALSE(e->logo3->text().contains(sourire));
  EXPECT_EQ(octets(), avant);
  e->close();
  EXPECT_EQ(disque()[12], Valeur::texte("FC! Sète "));
}

// The box that refuses a key gives the focus back to the title, whose every
// focus-in selects its text: that return selects nothing, the typing goes on.
TEST_F(Accueil, LeRefusRendLeFocusSansSelectionner) {
  Entree* e = ouvrirtitre();
  ASSERT_EQ(QApplication::focusWidget(), e->tx);
  QCoreApplication::processEvents();  // the focus-in's selection of the title
  for (QChar k : QStringLiteral("FC Sète")) QTest::sendKeyEvent(QTest::Click, e->tx, Qt::Key_unknown, QString(k), {});
  {
    RepondeurScripte r;
    r.boitereelle(QStringLiteral("que les fichiers ne savent pas enregistrer"),
                  [](QDialog& b) { QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton); });
    QTest::sendKeyEvent(QTest::Click, e->tx, Qt::Key_unknown, QString::fromUtf8("😀"), Qt::NoModifier);
  }
  // The window manager gives the window back the keyboard once the box is gone.
  e->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(e));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == e->tx; }));
  QCoreApplication::processEvents();  // what the focus-in queued
  QTest::keyClicks(e->tx, QStringLiteral("fin"));
  EXPECT_EQ(e->tx->toPlainText(), "FC Sètefin");
  e->close();
  EXPECT_EQ(disque()[12], Valeur::texte("FC Sètefin"));
}

// Neither another program nor the box's own menu is an entry into the title: back, nothing is
// selected and the typing goes on after what was typed.
TEST_F(Accueil, LeRetourDUnAutreProgrammeOuDuMenuNeSelectionnePasLeTitre) {
  Entree* e = ouvrirtitre();
  QCoreApplication::processEvents();  // the focus-in's selection of the title
  QTest::keyClicks(e->tx, QStringLiteral("FC Sete"));
  {
    AutreProgramme autre;
  }
  AutreProgramme::revenir(e);
  QCoreApplication::processEvents();
  EXPECT_FALSE(e->tx->textCursor().hasSelection());
  QTest::keyClicks(e->tx, QStringLiteral("fin"));
  EXPECT_EQ(e->tx->toPlainText(), "FC Setefin");
  menudelaboite(e->tx, [] {});
  EXPECT_EQ(QApplication::focusWidget(), e->tx);
  QTest::keyClicks(e->tx, QStringLiteral("!"));
  EXPECT_EQ(e->tx->toPlainText(), "FC Setefin!");
}

// A typed Tab is no character of a title: it leaves the box, and the file keeps no tab.
TEST_F(Accueil, UneTabulationNEntrePasDansLeTexte) {
  Entree* e = ouvrirtitre();
  ASSERT_EQ(QApplication::focusWidget(), e->tx);
  QTest::keyClick(e->tx, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(e->tx, QStringLiteral("ab"));
  QTest::keyClick(e->tx, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), e->tx);
  QTest::keyClicks(e->tx, QStringLiteral("cd"));
  EXPECT_EQ(e->tx->toPlainText(), "abcd");
  e->close();
  EXPECT_EQ(disque()[12], Valeur::texte("abcd"));
}

// A picture dragged lands at the drop point less its grab point, in front; the
// right button sizes it from its corner.
TEST_F(Accueil, LaSourisDeplaceEtDimensionneUneImage) {
  Entree* e = ouvrir();
  QLabel* im = e->ima[0];
  const QPoint avant = im->pos();
  QTest::mousePress(im, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(e->zonechoisie, 5);
  EXPECT_EQ(e->lbc->text(), "zone d'image 1");
  QMouseEvent glisse(QEvent::MouseMove, QPointF(25, 15), im->mapToGlobal(QPointF(25, 15)), Qt::NoButton,
                     Qt::LeftButton, {});
  QApplication::sendEvent(im, &glisse);
  QTest::mouseRelease(im, Qt::LeftButton, {}, QPoint(25, 15));
  EXPECT_EQ(im->pos(), avant + QPoint(20, 10));
  EXPECT_TRUE(im->isEnabled());

  QTest::mousePress(im, Qt::RightButton, {}, QPoint(5, 5));
  QMouseEvent taille(QEvent::MouseMove, QPointF(60, 40), im->mapToGlobal(QPointF(60, 40)), Qt::NoButton,
                     Qt::RightButton, {});
  QApplication::sendEvent(im, &taille);
  EXPECT_EQ(im->size(), QSize(60, 40));
  QMouseEvent dehors(QEvent::MouseMove, QPointF(-3, 40), im->mapToGlobal(QPointF(-3, 40)), Qt::NoButton,
                     Qt::RightButton, {});
  QApplication::sendEvent(im, &dehors);
  EXPECT_EQ(im->size(), QSize(60, 40)) << "left of the picture: no change";
  QTest::mouseRelease(im, Qt::RightButton, {}, QPoint(60, 40));
  touche(e, Qt::Key_F8);
  const LogoRec r = disque();
  EXPECT_DOUBLE_EQ(r[8].versreel(), 400 + 300) << "moved by 300 twips from the default";
  EXPECT_DOUBLE_EQ(r[10].versreel(), 1000) << "F8's minimum";
}

// The free text (the staff lines of the default page) keeps its own
// background over the window's texture, after the build and after an edit.
TEST_F(Accueil, LeTexteLibreSeLitSurLaTexture) {
  Entree* e = ouvrir();
  auto* logo3 = e->findChild<QLabel*>("logo3");
  ASSERT_NE(logo3, nullptr);
  ASSERT_FALSE(logo3->text().trimmed().isEmpty());
  const QColor texture(255, 0, 255);
  fond::couleur(e, texture);
  ASSERT_GT(pointsdufond(e, texture), 0);
  EXPECT_EQ(pointsdufond(logo3, texture), 0);
  e->inscrpo();  // the fonts and colours again, as a font change applies them
  EXPECT_EQ(pointsdufond(logo3, texture), 0);
}

}  // namespace

namespace {

// Choosing the animated picture sets « Transparent » from the record and writes
// it; when the application folder refuses the write, the box shows what the
// file keeps, never the value that was not stored.
TEST_F(Accueil, TransparentMontreCeQueLeFichierGarde) {
  struct Cas {
    const char* quoi;
    bool plein;
  };
  for (const Cas c : {Cas{"written", false}, Cas{"refused", true}}) {
    SCOPED_TRACE(c.quoi);
    preparer([](LogoRec& r) { r[37] = Valeur::booleen(true); });
    Entree* e = ouvrir();
    ASSERT_FALSE(e->chtrans[0]->isChecked());
    const QByteArray avant = octets();
    {
      RepondeurScripte r;
      if (c.plein) r.message("Une erreur est survenue dans la procédure \"Entree\" de Bralo");
      LimiteTaille limite(c.plein ? 512 : RLIM_INFINITY);
      e->choisir(15);
    }
    EXPECT_EQ(octets(), avant);
    EXPECT_EQ(disque()[37], Valeur::booleen(true));
    EXPECT_TRUE(e->chtrans[0]->isChecked());
    fenetres::decharger("Entree");
  }
}

}  // namespace

namespace {

// A closing whose write fails keeps the screen once, with the title typed;
// the disk freed, the next closing writes it; still failing, it goes.
TEST_F(Accueil, UneFermetureQuiNePeutEcrireGardeLEcranUneFois) {
  for (const bool libere : {true, false}) {
    SCOPED_TRACE(libere ? "disk freed" : "still full");
    const QString titre = libere ? QStringLiteral("US Tapée") : QStringLiteral("AS Tapée");
    Entree* e = ouvrir();
    e->choisir(1);
    e->tx->setPlainText(titre);
    const QByteArray avant = octets();
    {
      RepondeurScripte r;
      r.message("Une erreur est survenue dans la procédure \"Entree\" de Bralo");
      LimiteTaille limite(512);
      e->close();
    }
    ASSERT_TRUE(fenetres::estchargee("Entree"));
    EXPECT_FALSE(fenetres::estchargee("frmForm"));
    EXPECT_EQ(e->mlog[0]->text(), titre);
    EXPECT_EQ(octets(), avant);
    {
      RepondeurScripte r;
      if (!libere) r.message("Une erreur est survenue dans la procédure \"Entree\" de Bralo");
      LimiteTaille limite(libere ? RLIM_INFINITY : 512);
      e->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenetres::estchargee("Entree"));
    EXPECT_EQ(disque()[12] == Valeur::texte(titre), libere);
    fenetres::decharger("frmForm");
  }
}

}  // namespace
