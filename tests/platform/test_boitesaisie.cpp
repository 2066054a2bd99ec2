// The input box with a check: Enter runs the check as OK does, a refused
// answer keeps the box open holding it, and Cancel still gives an empty answer;
// a scripted answer runs the very same check, the empty one included; the box
// is as wide as its title.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "support/repondeur.h"

TEST(BoiteSaisie, EntreeVerifieEtAnnulerRendUneReponseVide) {
  int verifications = 0;
  const ui::Verification sansx = [&](const QString& t) -> std::optional<ui::Refus> {
    ++verifications;
    if (!t.contains('x')) return std::nullopt;
    ui::Refus r;
    r.message = QStringLiteral("Pas de x.");
    r.curseur = int(t.indexOf('x')) + 1;
    return r;
  };
  RepondeurScripte r;
  r.saisiereelle(QStringLiteral("Tapez"), [](QDialog& b) {
    auto* l = b.findChild<QLineEdit*>(QStringLiteral("saisie"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->selectedText(), "défaut");  // the default, selected: typing replaces it
    QTest::keyClicks(l, QStringLiteral("axb"));
    QTest::keyClick(l, Qt::Key_Return);
    ASSERT_TRUE(b.isVisible());
    EXPECT_EQ(l->text(), "axb");
    EXPECT_EQ(l->cursorPosition(), 2);  // after the refused character
    QTest::mouseClick(boutonboite(b, QStringLiteral("Annuler")), Qt::LeftButton);
  });
  r.message(QStringLiteral("Pas de x."));
  EXPECT_EQ(ui::inputbox(QStringLiteral("Tapez"), QStringLiteral("Essai"), QStringLiteral("défaut"), sansx), QString());
  EXPECT_EQ(verifications, 1);
  EXPECT_EQ(r.vues.back().titre, "Essai");  // the refusal under the box's title
}

namespace {
// Refuses an empty answer and one holding an "x", the caret after it.
std::optional<ui::Refus> refussaisie(const QString& t) {
  if (!t.isEmpty() && !t.contains('x')) return std::nullopt;
  ui::Refus r;
  r.message = t.isEmpty() ? QStringLiteral("Vide.") : QStringLiteral("Pas de x.");
  r.curseur = t.isEmpty() ? -1 : int(t.indexOf('x')) + 1;
  return r;
}
}  // namespace

TEST(BoiteSaisie, LaReponseScripteePasseLeControleDeLaVraieBoite) {
  // OK on an empty line, by the box's own button and by the script: one check, one refusal.
  for (const bool reelle : {true, false}) {
    SCOPED_TRACE(reelle ? "the box itself" : "scripted");
    RepondeurScripte r;
    if (reelle) {
      r.saisiereelle(QStringLiteral("Tapez"), [](QDialog& b) {
        b.findChild<QLineEdit*>(QStringLiteral("saisie"))->clear();
        QTest::mouseClick(boutonboite(b, QStringLiteral("OK")), Qt::LeftButton);
        ASSERT_TRUE(b.isVisible());
        b.findChild<QLineEdit*>(QStringLiteral("saisie"))->setText(QStringLiteral("bon"));
        QTest::mouseClick(boutonboite(b, QStringLiteral("OK")), Qt::LeftButton);
      });
      r.message(QStringLiteral("Vide."));
    } else {
      r.saisievide(QStringLiteral("Tapez")).message(QStringLiteral("Vide.")).saisie(QStringLiteral("Tapez"), "bon", "");
    }
    EXPECT_EQ(ui::inputbox(QStringLiteral("Tapez"), QStringLiteral("Essai"), QStringLiteral("défaut"), refussaisie),
              "bon");
    EXPECT_FALSE(r.reste());
  }
}

TEST(BoiteSaisie, UneReponseRefuseeRevientTenueLeCurseurApresLeCaractereRefuse) {
  RepondeurScripte r;
  r.saisie(QStringLiteral("Tapez"), "abxcd").message(QStringLiteral("Pas de x."));
  r.saisie(QStringLiteral("Tapez"), QString(), QStringLiteral("abxcd"));  // Annuler: given up
  EXPECT_EQ(ui::inputbox(QStringLiteral("Tapez"), QStringLiteral("Essai"), QString(), refussaisie), QString());
  ASSERT_EQ(r.vues.size(), 3u);
  EXPECT_EQ(r.vues[0].curseur, -1);  // first asked: the box's own place
  EXPECT_EQ(r.vues[2].curseur, 3);
  EXPECT_EQ(r.vues[1].titre, "Essai");
}

TEST(BoiteSaisie, UneReponseScripteeRefuseeDeuxFoisFaitEchouerLeTest) {
  // A script that answers the same refused text again would loop for ever.
  EXPECT_NONFATAL_FAILURE(
      {
        RepondeurScripte r;
        r.saisie(QStringLiteral("Tapez"), "x").message(QStringLiteral("Pas de x."));
        r.saisie(QStringLiteral("Tapez"), "x").message(QStringLiteral("Pas de x."));
        EXPECT_EQ(ui::inputbox(QStringLiteral("Tapez"), QString(), QString(), refussaisie), QString());
        EXPECT_FALSE(r.reste());
      },
      "refusée deux fois");
}

TEST(BoiteSaisie, AussiLargeQueSonTitre) {
  RepondeurScripte r;
  r.saisiereelle(QStringLiteral("Nom"), [](QDialog& b) {
    EXPECT_GE(b.width(), ui::largeurtitre(&b));
    QTest::mouseClick(boutonboite(b, QStringLiteral("Annuler")), Qt::LeftButton);
  });
  ui::inputbox(QStringLiteral("Nom"), QStringLiteral("Modifier le nom d'une équipe dans tout le championnat"));
}

// The answer keeps what prints, as a cell does, checked and given alike; a name's spaces are
// blanks besides. The box itself and a scripted answer take the one road.
TEST(BoiteSaisie, LaReponseNeGardeQueCeQuiSImprime) {
  const struct {
    const char* quoi;
    QString tape;
    ui::Attendu attendu;
    const char* reponse;
  } cas[] = {
      {"trait d'union conditionnel", "F\u00ADC", ui::Attendu::texte, "FC"},
      {"espace sans chasse, tabulation, saut", "\u200BSaint\tJean\r\n", ui::Attendu::texte, "SaintJean"},
      {"accent décomposé", "Ce\u0301line", ui::Attendu::texte, "C\u00E9line"},
      {"espace insécable d'un texte", "Saint\u00A0Jean", ui::Attendu::texte, "Saint\u00A0Jean"},
      {"espace insécable d'un nom", "Saint\u00A0Jean", ui::Attendu::nom, "Saint Jean"},
      {"espace fine et idéographique d'un nom", "A\u2009B\u3000C\u00AD", ui::Attendu::nom, "A B C"},
  };
  for (const auto& c : cas) {
    for (const bool reelle : {true, false}) {
      SCOPED_TRACE(std::string(c.quoi) + (reelle ? ", la boîte" : ", le script"));
      QString verifie;
      const ui::Verification garder = [&](const QString& t) -> std::optional<ui::Refus> {
        verifie = t;
        return std::nullopt;
      };
      RepondeurScripte r;
      if (reelle) {
        r.saisiereelle(QStringLiteral("Tapez"), [&](QDialog& b) {
          auto* l = b.findChild<QLineEdit*>(QStringLiteral("saisie"));
          l->setText(c.tape);
          QTest::keyClick(l, Qt::Key_Return);
        });
      } else {
        r.saisie(QStringLiteral("Tapez"), c.tape);
      }
      EXPECT_EQ(ui::inputbox(QStringLiteral("Tapez"), QString(), QString(), garder, c.attendu), QString::fromUtf8(c.reponse));
      EXPECT_EQ(verifie, QString::fromUtf8(c.reponse));
    }
  }
}
