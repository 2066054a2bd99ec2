#include "support/configurationreelle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <gtest/gtest.h>

#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "gridservices/config2.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

namespace configurationreelle {

namespace {

// Counts the presses that reach a control.
class Appuis : public QObject {
 public:
  int n = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) ++n;
    return false;
  }
};

// Closes a window whatever failed: its loop would hold the test. A window
// with a panel open closes the panel first.
struct Fin {
  const QPointer<QWidget>& f;
  ~Fin() {
    for (int i = 0; i < 3 && f && f->isVisible(); ++i) f->close();
  }
};

// Runs the modal windows in their own loops: the window under test presses its configuration command, the
// configuration is driven and closed; every other box is declined.
class Hote : public ui::Repondeur {
 public:
  Hote(const Ouverture& o, Fermeture f) : o_(o), fermeture_(f), precedent_(ui::repondeur()) {
    ui::installerRepondeur(this);
  }
  ~Hote() override { ui::installerRepondeur(precedent_); }

  ui::Reponse repondre(const ui::Boite& b, QDialog* f) override {
    ui::Reponse r;
    r.bouton = b.genre == ui::Boite::Modale ? 0 : ui::reponse::Annuler;
    if (b.genre == ui::Boite::Message) {
      // The layout changed by the configuration: not kept.
      if (b.texte.startsWith(QStringLiteral("Des modifications ont été effectuées.")) ||
          b.texte.startsWith(QStringLiteral("Des changements n'ont pas été validés."))) {
        r.bouton = ui::reponse::Non;
        return r;
      }
      for (const QString& t : o_.acceptees)
        if (b.texte.contains(t)) {
          r.bouton = (b.style & 7) == ui::style::OuiNon || (b.style & 7) == ui::style::OuiNonAnnuler
                         ? ui::reponse::Oui
                         : ui::reponse::OK;
          return r;
        }
    }
    if (b.genre == ui::Boite::Modale && f) {
      const QPointer<QDialog> p = f;
      std::function<void(QDialog&)> dedans;
      if (b.texte == QLatin1String("config2")) dedans = [this](QDialog& d) { configurer(d); };
      else if (b.texte == QLatin1String(o_.nom)) dedans = [this](QDialog& d) { essayer(d); };
      if (dedans) {
        QTimer::singleShot(0, f, [p, dedans] {
          if (p) dedans(*p);
        });
        r.bouton = f->exec();
        return r;
      }
    }
    ADD_FAILURE() << "Boîte inattendue : " << b.texte.toStdString();
    return r;
  }

  // In the window under test: its command, the configuration through, then the window answers and closes.
  void essayer(QWidget& w) {
    const QPointer<QWidget> fenetre = &w;
    const QPointer<QWidget> afermer = o_.fermer ? &w : nullptr;
    const Fin fin{afermer};
    vue_ = true;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(o_.presser(w)) << "pas de commande de configuration";
    if (auto* c = qobject_cast<QDialog*>(fenetres::trouver(QStringLiteral("config2"))); c && !c->isModal())
      configurer(*c);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenetres::trouver(QStringLiteral("config2")));
    ASSERT_TRUE(fenetre);
    ASSERT_TRUE(configuree_) << "la configuration ne s'est pas montrée";
    // Closed before it was driven, it gave no grid: the one the window had in hand.
    if (!grille_) grille_ = Grille::de(w.focusWidget());
    ASSERT_TRUE(grille_);
    repond(grille_->vue()->viewport());
  }
  // The window under test when it was shown without its own loop.
  void sansboucle() {
    if (QWidget* m = fenetres::trouver(QString::fromLatin1(o_.nom)); m && m->isVisible() && !m->isModal()) essayer(*m);
  }
  bool vue_ = false;

 private:
  void configurer(QDialog& d) {
    configuree_ = true;
    if (auto* c = qobject_cast<config2*>(&d)) grille_ = c->grille();
    // The grid configured is one of the window under test.
    if (grille_) {
      EXPECT_EQ(grille_->window()->objectName(), QLatin1String(o_.nom));
    }
    piloter(d, fermeture_, o_.vide);
  }

  const Ouverture& o_;
  Fermeture fermeture_;
  ui::Repondeur* precedent_;
  QPointer<Grille> grille_;
  bool configuree_ = false;
};

}  // namespace

bool presserconfiguration(QWidget& w) {
  static const QRegularExpression bulle(
      QStringLiteral("^\\s*Configuration( de la grille( active)?| du tableau| et exportation de la grille)?"
                     "( \\(voir aide\\))?\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  for (QToolBar* t : w.findChildren<QToolBar*>())
    for (QAction* a : t->actions())
      if (a->isEnabled() && (bulle.match(a->toolTip()).hasMatch() || bulle.match(a->text()).hasMatch())) {
        a->trigger();
        return true;
      }
  // A button of its own, clicked as the user clicks it.
  for (QWidget* b : w.findChildren<QWidget*>())
    if (b->isVisible() && b->isEnabled() && bulle.match(b->toolTip()).hasMatch()) {
      cliquer(b);
      return true;
    }
  return false;
}

void parcourir(const Ouverture& o, Fermeture f) {
  SCOPED_TRACE(std::string(o.nom) + ", " + nom(f).toStdString());
  {
    Hote h(o, f);
    o.ouvrir();
    if (!h.vue_) h.sansboucle();
    EXPECT_TRUE(h.vue_) << "la fenêtre ne s'est pas ouverte";
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (o.fermer) {
    EXPECT_FALSE(fenetres::trouver(QString::fromLatin1(o.nom)));
  }
}

void cliquer(QWidget* w, QPoint ici) {
  QWidget* f = w->window();
  if (ici.x() < 0) ici = w->rect().center();
  QTest::mouseClick(f->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(f, ici));
}

QString nom(Fermeture f) {
  switch (f) {
    case Fermeture::Quitter: return QStringLiteral("Quitter");
    case Fermeture::Echap: return QStringLiteral("Echap");
    case Fermeture::Case: return QStringLiteral("case de fermeture");
  }
  return {};
}

void piloter(QDialog& d, Fermeture f, bool vide) {
  SCOPED_TRACE(nom(f).toStdString());
  auto* c = qobject_cast<config2*>(&d);
  ASSERT_NE(c, nullptr) << d.objectName().toStdString();
  const QPointer<config2> fenetre = c;
  // Closed, it is only deleted once its loop is left: hidden is closed.
  const auto fermee = [&] { return !fenetre || !c->isVisible(); };
  if (vide) {
    // Nothing to configure: it goes by itself, unread, and its loop ends (the caller's exec returns).
    if (!QTest::qWaitFor(fermee)) {
      ADD_FAILURE() << "la configuration d'une grille vide reste ouverte";
      c->close();  // left open, it would hold the caller's loop
    }
    EXPECT_TRUE(!fenetre || !c->grillelue());
    return;
  }
  // Its first activation reads the grid and puts it above the others; it stays up and in front.
  ASSERT_TRUE(QTest::qWaitForWindowActive(c));
  ASSERT_TRUE(QTest::qWaitFor([&] { return fermee() || c->grillelue(); }));
  ASSERT_FALSE(fermee()) << "la configuration s'est fermée sans lire sa grille";
  EXPECT_TRUE(c->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(QApplication::activeWindow(), c);
  if (c->isModal()) {
    EXPECT_EQ(QGuiApplication::modalWindow(), c->windowHandle());
  }
  Grille* g = c->grille();
  ASSERT_NE(g, nullptr);
  // "Lignes horizontales", ticked by the mouse, reaches the grid.
  const bool avant = g->GridShowHoriz();
  cliquer(c->chkgr(0), QPoint(8, c->chkgr(0)->height() / 2));  // on its box
  EXPECT_NE(g->GridShowHoriz(), avant);
  ASSERT_TRUE(fenetre);
  ASSERT_TRUE(c->isVisible());
  switch (f) {
    case Fermeture::Quitter: cliquer(c->bt(0)); break;
    case Fermeture::Echap: QTest::keyClick(c->windowHandle(), Qt::Key_Escape); break;
    // The window system's close message, as the close box sends it.
    case Fermeture::Case: c->windowHandle()->close(); break;
  }
  EXPECT_TRUE(!fenetre || !c->isVisible());
}

void repond(QWidget* cible) {
  ASSERT_NE(cible, nullptr);
  QWidget* f = cible->window();
  EXPECT_EQ(QApplication::activeModalWidget(), f->isModal() ? f : nullptr);
  f->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(f)) << f->objectName().toStdString();
  QPoint ici = cible->rect().center();
  // A grid hidden, empty or under a panel: a place of the window that does nothing when clicked.
  if (!cible->isVisible() || cible->height() < 2 || f->childAt(cible->mapTo(f, ici)) != cible) {
    cible = nullptr;
    for (int y = f->height() / 16; !cible && y < f->height(); y += f->height() / 8)
      for (int x = f->width() / 16; !cible && x < f->width(); x += f->width() / 8) {
        QWidget* w = f->childAt(x, y);
        if (!w) w = f;
        const QMetaObject* m = w->metaObject();
        if (m == &QFrame::staticMetaObject || m == &QLabel::staticMetaObject || w == f) {
          cible = w;
          ici = w->mapFrom(f, QPoint(x, y));
        }
      }
    ASSERT_NE(cible, nullptr) << f->objectName().toStdString() << " : nul endroit où cliquer";
  }
  Appuis a;
  cible->installEventFilter(&a);
  cliquer(cible, ici);
  cible->removeEventFilter(&a);
  EXPECT_EQ(a.n, 1) << f->objectName().toStdString() << " ne répond plus";
}

}  // namespace configurationreelle
