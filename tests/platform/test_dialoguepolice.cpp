// The font dialog's Apply: the font shown on its target while the dialog stays
// open, kept by OK, the starting one put back by Cancel; in the real dialog and
// through the scripted responder.
#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/ui/dialogues.h"
#include "support/repondeur.h"

namespace {

constexpr int avecappliquer = ui::optionspolice::ecran | ui::optionspolice::effets | ui::optionspolice::appliquer;

ui::Police police(const QString& famille, int taille, bool gras) {
  ui::Police p;
  p.police = QFont(famille, taille);
  p.police.setBold(gras);
  return p;
}

// The dialog's own buttons: the font chooser inside keeps hidden ones of its own.
QPushButton* bouton(QWidget* d, const QString& texte) {
  for (QPushButton* b : d->findChildren<QPushButton*>())
    if (b->isVisible() && b->text().remove(QLatin1Char('&')) == texte) return b;
  return nullptr;
}

// Runs `f` on the modal dialog once it is up (the next turns of the event loop, never a fixed wait).
void quandOuvert(std::function<void(QWidget*)> f) {
  QTimer::singleShot(0, [f] {
    if (QWidget* d = QApplication::activeModalWidget()) f(d);
    else quandOuvert(f);
  });
}

struct Cible {
  QLabel l{QStringLiteral("Légende")};
  Cible() { l.setFont(QFont("DejaVu Sans", 10)); }
  void montrer(const ui::Police& p) { l.setFont(p.police); }
};

}  // namespace

TEST(DialoguePolice, AppliquerMontreLaPoliceEtAnnulerRemetLAncienne) {
  // The real dialog, not the tests' responder.
  struct SansRepondeur {
    ui::Repondeur* avant = ui::repondeur();
    SansRepondeur() { ui::installerRepondeur(nullptr); }
    ~SansRepondeur() { ui::installerRepondeur(avant); }
  } sans;
  const ui::Police depart = police("DejaVu Sans", 10, false), essai = police("DejaVu Serif", 22, true);
  for (const bool ok : {false, true}) {
    Cible c;
    int vueentre = 0;
    quandOuvert([&](QWidget* d) {
      ASSERT_TRUE(d->findChild<QFontDialog*>());
      d->findChild<QFontDialog*>()->setCurrentFont(essai.police);
      ASSERT_TRUE(bouton(d, "Appliquer"));
      bouton(d, "Appliquer")->click();
      vueentre = c.l.font().pointSize();
      EXPECT_TRUE(d->isVisible()) << "the dialog stays open after Apply";
      bouton(d, ok ? "OK" : "Annuler")->click();
    });
    const auto r = ui::choisirPolice(depart, "Police", avecappliquer, [&c](const ui::Police& p) { c.montrer(p); });
    EXPECT_EQ(vueentre, 22);
    EXPECT_EQ(r.has_value(), ok);
    if (ok) { EXPECT_EQ(r->police.family(), "DejaVu Serif"); }
    EXPECT_EQ(c.l.font().pointSize(), ok ? 22 : 10) << (ok ? "OK" : "Annuler");
  }

  // Without the Apply option: no such button, and the target is left to the caller.
  Cible c;
  bool sansbouton = false;
  quandOuvert([&](QWidget* d) {
    sansbouton = bouton(d, "Appliquer") == nullptr;
    bouton(d, "Annuler")->click();
  });
  EXPECT_FALSE(ui::choisirPolice(depart, "Police", ui::optionspolice::ecran, [&c](const ui::Police& p) { c.montrer(p); }));
  EXPECT_TRUE(sansbouton);
}

TEST(DialoguePolice, LeRepondeurAppliquePuisAnnuleOuValide) {
  const ui::Police depart = police("DejaVu Sans", 10, false), essai = police("DejaVu Serif", 22, true);
  for (const bool ok : {false, true}) {
    Cible c;
    RepondeurScripte r;
    int vueentre = 0;
    r.appliquerPolice(essai, [&] { vueentre = c.l.font().pointSize(); }, ok ? std::optional(essai) : std::nullopt);
    const auto choix = ui::choisirPolice(depart, "Police", avecappliquer, [&c](const ui::Police& p) { c.montrer(p); });
    EXPECT_EQ(vueentre, 22);
    EXPECT_EQ(choix.has_value(), ok);
    EXPECT_EQ(c.l.font().pointSize(), ok ? 22 : 10);
    EXPECT_EQ(r.vues.at(0).style, avecappliquer);
  }
}
