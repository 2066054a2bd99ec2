// On a 1280 x 800 screen: every window of the catalogue, opened on a season,
// lies inside the part a desktop's panel leaves free, and every kind of
// message box inside the screen, with their buttons; on a netbook's and an
// older computer's screen each window's controls lie inside it or a scroll
// away; the layouts made for the small screen serve the 640 x 480 one alone;
// a window closes at the first close the window system sends, and from the
// keyboard by the key its kind gives.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "core/demarrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/sources.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "support/ecransimule.h"
#include "support/repondeur.h"
#include "tests/app/saisonouverte.h"

namespace {

const QRect ecranpetit(0, 0, 1280, 800);

// What lies outside the screen's free part: the window (a maximised one is the
// window system's to fit), or a button shown outside the window.
QStringList horsecran(QWidget* w) {
  QStringList hors;
  if (!w->isMaximized() && !ui::zoneecran(w).contains(w->frameGeometry()))
    hors << QStringLiteral("%1 x %2 at %3, %4").arg(w->width()).arg(w->height()).arg(w->x()).arg(w->y());
  const QRect dedans = w->rect();
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(w) || b->width() == 0) continue;
    const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
    if (!dedans.contains(r.center()))
      hors << QStringLiteral("button %1 \"%2\" at %3, %4").arg(b->objectName(), b->text()).arg(r.x()).arg(r.y());
  }
  return hors;
}

// What of a control the user must see: a label's text or picture, a check
// box's box and caption, all of a button or a grid.
QRect partvue(QWidget* c) {
  if (auto* l = qobject_cast<QLabel*>(c)) {
    const bool texte = l->pixmap().isNull() && !l->wordWrap() && !Qt::mightBeRichText(l->text());
    const int bord = 2 * (l->frameWidth() + l->margin());
    const QSize t = texte ? l->fontMetrics().size(Qt::TextShowMnemonic, l->text()) + QSize(bord + l->indent(), bord)
                          : l->sizeHint();
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), t.boundedTo(l->size()), l->rect());
  }
  if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c))
    return QRect(0, 0, std::min(c->width(), c->sizeHint().width()), c->height());
  return c->rect();
}

// Where the control cannot be seen, even scrolled to: the part seen lies inside
// each of its parents, up to the window; inside a scroll area's content, the
// scroll bars show wherever the content runs past the area.
QString horsdevue(QWidget* w, QWidget* c) {
  QRect r = partvue(c);
  for (QWidget* p = c; p != w; p = p->parentWidget()) {
    r.translate(p->pos());
    QWidget* parent = p->parentWidget();
    auto* zone = parent->parentWidget() ? qobject_cast<QScrollArea*>(parent->parentWidget()->parentWidget()) : nullptr;
    if (!parent->rect().contains(r)) return QStringLiteral("cut by %1").arg(parent->objectName());
    if (zone && zone->widget() == parent) {
      const QSize vue = zone->viewport()->size();
      if ((parent->width() > vue.width() && !zone->horizontalScrollBar()->isVisibleTo(w)) ||
          (parent->height() > vue.height() && !zone->verticalScrollBar()->isVisibleTo(w)))
        return QStringLiteral("no scroll bar in %1").arg(zone->objectName());
      p = zone;
      r = zone->rect();
    }
  }
  return QString();
}

// The buttons, texts and grids of the window that the user cannot reach.
QStringList horsdeportee(QWidget* w) {
  QStringList hors;
  if (!w->isMaximized() && !ui::zoneecran(w).contains(w->frameGeometry()))
    hors << QStringLiteral("%1 x %2 at %3, %4").arg(w->width()).arg(w->height()).arg(w->x()).arg(w->y());
  for (QWidget* c : w->findChildren<QWidget*>()) {
    auto* l = qobject_cast<QLabel*>(c);
    const bool controle = qobject_cast<QAbstractButton*>(c) || qobject_cast<Grille*>(c) ||
                          (l && (!l->text().isEmpty() || !l->pixmap().isNull()));
    if (!controle || !c->isVisibleTo(w) || c->size().isEmpty()) continue;
    bool interne = false;  // a grid's or a list's own parts
    for (QWidget* p = c->parentWidget(); p != w; p = p->parentWidget())
      interne = interne || qobject_cast<Grille*>(p) || qobject_cast<QAbstractItemView*>(p);
    // Kept above or left of the window, out of view on purpose until the program moves it in.
    const QRect place(c->mapTo(w, QPoint(0, 0)), c->size());
    if (interne || place.right() < 0 || place.bottom() < 0) continue;
    if (const QString pourquoi = horsdevue(w, c); !pourquoi.isEmpty())
      hors << QStringLiteral("%1 \"%2\" %3").arg(c->objectName(), l ? l->text().left(30) : QString(), pourquoi);
  }
  return hors;
}

class Ecran1280 : public FenetresSurSaison {
 protected:
  // `voir` given each window of the catalogue that shows; how many showed.
  int chaquevisible(const std::function<void(QPointer<QWidget>&)>& voir) {
    int vues = 0;
    chaquefenetre([&](const QString&, QPointer<QWidget>& w) {
      if (!w->isVisible()) return;
      ++vues;
      voir(w);
    });
    return vues;
  }
};

// The key goes where the user's would: to the control that has the focus.
void presser(QWidget* w, QKeyCombination touche) {
  w->activateWindow();
  QApplication::setActiveWindow(w);
  QWidget* cible = QApplication::focusWidget() && QApplication::focusWidget()->window() == w
                       ? QApplication::focusWidget()
                       : w;
  QTest::keyClick(cible, touche.key(), touche.keyboardModifiers());
  QCoreApplication::processEvents();
}

}  // namespace

TEST_F(Ecran1280, ChaqueFenetreTientDansLEcranAvecSesBoutonsEtSeFermeALaPremiereDemande) {
  EcranSimule ecran(ecranpetit.size(), QMargins(0, 24, 0, 0));  // a desktop's panel along the top
  const int vues = chaquevisible([](QPointer<QWidget>& w) {
    const QStringList hors = horsecran(w);
    EXPECT_TRUE(hors.isEmpty()) << hors.join("; ").toStdString();
    if (w->windowHandle()) {
      // As the window manager's close box: through the window system.
      w->windowHandle()->close();
      QCoreApplication::processEvents();
      EXPECT_TRUE(!w || !w->isVisible()) << "still open after the first close";
    }
  });
  EXPECT_GT(vues, 30);
}

// On a netbook's screen and on an older computer's, a desktop's panel along
// the top: every window of the catalogue inside the free part, and each of
// its buttons, texts and grids inside it or a scroll away.
TEST_F(Ecran1280, SurUnPetitEcranChaqueControleEstDansLaFenetreOuAPorteeDeDefilement) {
  for (const QSize taille : {QSize(1024, 600), QSize(800, 600)}) {
    SCOPED_TRACE(testing::Message() << taille.width() << " x " << taille.height());
    EcranSimule ecran(taille, QMargins(0, 24, 0, 0));
    const int vues = chaquevisible([](QPointer<QWidget>& w) {
      const QStringList hors = horsdeportee(w);
      EXPECT_TRUE(hors.isEmpty()) << hors.join("; ").toStdString();
    });
    EXPECT_GT(vues, 30);
  }
}

// On a 1280 x 800 screen, which takes the large layouts, a window that holds
// its panel at the panel's own size centres it, and the simultaneous
// standings take the screen.
TEST_F(Ecran1280, LesPanneauxCentresQuandLaFenetreLesTient) {
  EcranSimule ecran(ecranpetit.size());
  G().petitecran = 0;
  verifierecran();
  ASSERT_EQ(G().petitecran, 0);
  RepondeurQuiDecline muet;
  struct Cas {
    const char* fenetre;
    const char* panneau;
  } const cas[] = {{"listejo", "cad"}, {"entrain", "cadg"}, {"honneur", "centr"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fenetre);
    saisonouverte();
    QPointer<QWidget> w = fenetres::afficher(c.fenetre);
    ASSERT_TRUE(w);
    QCoreApplication::processEvents();
    auto* p = w->findChild<QWidget*>(c.panneau);
    ASSERT_NE(p, nullptr);
    ASSERT_LT(p->width(), w->width());
    EXPECT_LE(std::abs(p->geometry().center().x() - w->rect().center().x()), 1);
    dechargertout();
  }
  saisonouverte();
  QPointer<QWidget> m = fenetres::afficher("classmult");
  ASSERT_TRUE(m);
  EXPECT_GT(m->width(), 1200);
  dechargertout();
  G().petitecran = 0;
}

TEST(EcranBoites, ChaqueBoiteDeMessageTientDansLEcranAvecSesBoutons) {
  EcranSimule ecran(ecranpetit.size());
  const QString longue = QString::fromUtf8(
      "Avant de fermer BRALO-II pour entériner les changements, vérifiez que le dossier commun "
      "/home/secretaire/Documents/Club/Saison 2026-2027/Dossier commun des championnats/ est bien celui "
      "que vous voulez utiliser (Bouton \"Tester\" ci-dessous), puis fermez le programme et relancez-le.");
  const QString haute = QString("Ligne de message\r\n").repeated(80);
  const int styles[] = {ui::style::OK, ui::style::OKAnnuler, ui::style::AbandonReessayerIgnorer,
                        ui::style::OuiNonAnnuler, ui::style::OuiNon, ui::style::ReessayerAnnuler,
                        ui::style::OuiNonAnnuler | ui::style::BoutonAide | ui::style::Exclamation};
  for (const QString& texte : {longue, haute})
    for (int st : styles) {
      SCOPED_TRACE(testing::Message() << st << " " << texte.left(20).toStdString());
      std::unique_ptr<QDialog> b = ui::boitemessage(texte, st, "BRALO-II");
      b->show();
      QCoreApplication::processEvents();
      const QStringList hors = horsecran(b.get());
      EXPECT_TRUE(hors.isEmpty()) << hors.join("; ").toStdString();
      EXPECT_FALSE(b->findChildren<QAbstractButton*>().isEmpty());
    }
}

TEST(EcranBoites, LesDispositionsDuPetitEcranPourLe640Sur480Seul) {
  struct Cas {
    QSize taille;
    int16_t attendu;
  } const cas[] = {{{640, 480}, 1}, {{800, 600}, 0}, {{640, 800}, 0}, {{1280, 800}, 0}, {{1366, 768}, 0},
                   {{1024, 768}, 0}, {{1920, 1080}, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.taille.width() << "x" << c.taille.height());
    EcranSimule ecran(c.taille);
    G().petitecran = 0;
    verifierecran();
    EXPECT_EQ(G().petitecran, c.attendu);
  }
  G().petitecran = 0;
}

// From the keyboard alone, as under a desktop with no close box: a modal
// window closes by Esc as by its close box; a modeless window closes by the
// command its own menus give, and Esc does there only what the window says.
TEST_F(Ecran1280, ChaqueFenetreSeFermeParSaToucheEtEchapNeFermeQueLesModales) {
  struct Cas {
    const char* fenetre;
    QKeyCombination touche;
    bool ferme;
  } const cas[] = {
      {"paraclub", Qt::Key_Escape, true},
      {"tridi", Qt::Key_Escape, true},
      {"Apropos", Qt::Key_Escape, true},
      {"listejo", Qt::Key_Escape, false},
      {"eff", Qt::Key_Escape, false},
      {"honneur", Qt::Key_Escape, false},
      {"entrain", Qt::Key_Escape, false},
      {"entrain", Qt::CTRL | Qt::Key_Q, true},
  };
  RepondeurQuiDecline muet;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.fenetre << " " << QKeySequence(c.touche).toString().toStdString());
    saisonouverte();
    QPointer<QWidget> w = fenetres::charger(QString::fromLatin1(c.fenetre));
    ASSERT_TRUE(w);
    w->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isVisible());
    presser(w, c.touche);
    EXPECT_EQ(!w || !w->isVisible(), c.ferme);
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(Ecran1280, LAideSeFermeParEchap) {
  RepondeurQuiDecline muet;
  shell::afficherRubrique(ressourcesdessources() + "/BRALO.hlp", 115);
  QPointer<QTextBrowser> aide = shell::fenetreAide();
  ASSERT_TRUE(aide && aide->isVisible());
  presser(aide, Qt::Key_Escape);
  EXPECT_TRUE(!aide || !aide->isVisible());
  if (aide) aide->close();
}
