/*
 * Answers the program's boxes in tests from a queue of expected ones, so that no test waits for a
 * user. The builder calls each append an expectation at the back, and repondre takes one from the
 * front for each box shown, so a script must list its boxes in the order they appear. A box is
 * answered either with values set in advance or by running a real dialog that a callback operates.
 * Mismatches, unexpected boxes and expectations left over become GoogleTest failures. A second
 * responder scripts nothing and gives each box a declining answer.
 */
#include "support/repondeur.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Compares without the mnemonic marks, so a button "&Oui" is found as "Oui"; null when no button
// matches. The text edited is a copy, and the button keeps its own.
QPushButton* boutonboite(QDialog& b, const QString& texte) {
  for (QPushButton* p : b.findChildren<QPushButton*>())
    if (p->text().remove(QLatin1Char('&')) == texte) return p;
  return nullptr;
}

// The key goes to the widget that has the dialog's focus, as a real key press would, or to the
// dialog itself when none has it.
void echapboite(QDialog& b) { QTest::keyClick(b.focusWidget() ? b.focusWidget() : &b, Qt::Key_Escape); }

namespace {

// The answers a message box can give: one per button, Esc and the close box giving none of their own.
QList<int> boutonsdustyle(int style) {
  using namespace ui::reponse;
  // Only the low three bits choose the buttons; any flags above them are ignored.
  switch (style & 7) {
    case ui::style::OKAnnuler: return {OK, Annuler};
    case ui::style::AbandonReessayerIgnorer: return {Abandon, Reessayer, Ignorer};
    case ui::style::OuiNonAnnuler: return {Oui, Non, Annuler};
    case ui::style::OuiNon: return {Oui, Non};
    case ui::style::ReessayerAnnuler: return {Reessayer, Annuler};
    default: return {OK};
  }
}

}  // namespace

// The responder in place is remembered and put back at the end, so responders can nest as long as
// they are destroyed in the reverse order of their creation.
RepondeurScripte::RepondeurScripte() : precedent_(ui::repondeur()) { ui::installerRepondeur(this); }

RepondeurScripte::~RepondeurScripte() {
  ui::installerRepondeur(precedent_);
  for (const Attendu& a : attendus_) ADD_FAILURE() << "Boîte attendue jamais montrée : " << a.contient.toStdString();
}

RepondeurScripte& RepondeurScripte::message(const QString& contient, int bouton) {
  Attendu a;
  a.contient = contient;
  a.reponse.bouton = bouton;
  return attendre(std::move(a));
}

// An empty text stands for a cancelled input. With `tenu`, the box must also propose exactly that
// text as its default.
RepondeurScripte& RepondeurScripte::saisie(const QString& contient, const QString& texte, std::optional<QString> tenu) {
  Attendu a;
  a.genre = ui::Boite::Saisie;
  a.contient = contient;
  a.reponse.texte = texte;
  a.reponse.bouton = texte.isEmpty() ? ui::reponse::Annuler : ui::reponse::OK;
  if (tenu)
    a.action = [t = *tenu](const ui::Boite& b, QDialog*) {
      EXPECT_EQ(b.defaut.toStdString(), t.toStdString()) << "la boîte ne tient pas le texte : " << b.texte.toStdString();
    };
  return attendre(std::move(a));
}

// Leaves the answer at its defaults, unlike saisie with an empty text, which sets Annuler.
RepondeurScripte& RepondeurScripte::saisievide(const QString& contient) {
  Attendu a;
  a.genre = ui::Boite::Saisie;
  a.contient = contient;
  return attendre(std::move(a));
}

RepondeurScripte& RepondeurScripte::saisiereelle(const QString& contient, std::function<void(QDialog&)> pendant) {
  Attendu a;
  a.genre = ui::Boite::Saisie;
  a.contient = contient;
  a.reelle = std::move(pendant);
  return attendre(std::move(a));
}

RepondeurScripte& RepondeurScripte::fichier(ui::Boite::Genre genre, const QString& chemin) {
  Attendu a;
  a.genre = genre;
  a.reponse.texte = chemin;
  return attendre(std::move(a));
}

RepondeurScripte& RepondeurScripte::imprimante(const QString& titre, int bouton) {
  Attendu a;
  a.genre = ui::Boite::Imprimante;
  a.reponse.bouton = bouton;
  // The title is checked here because `contient` is compared with the box's text only.
  a.action = [titre](const ui::Boite& b, QDialog*) { EXPECT_TRUE(b.titre.contains(titre)) << b.titre.toStdString(); };
  return attendre(std::move(a));
}

RepondeurScripte& RepondeurScripte::imprimantereelle(const QString& titre, std::function<void(QDialog&)> pendant) {
  imprimante(titre);
  // Completes the expectation that imprimante has just pushed, which is therefore the last in the
  // queue.
  attendus_.back().reelle = std::move(pendant);
  return *this;
}

// Applies `appliquee` while the box is up, runs `pendant`, then closes with OK and `finale`, or
// with Annuler when there is no final font.
RepondeurScripte& RepondeurScripte::appliquerPolice(const ui::Police& appliquee, std::function<void()> pendant,
                                                    std::optional<ui::Police> finale) {
  Attendu a;
  a.genre = ui::Boite::ChoixPolice;
  a.reponse.bouton = finale ? ui::reponse::OK : ui::reponse::Annuler;
  a.reponse.police = finale;
  a.action = [appliquee, pendant](const ui::Boite& b, QDialog*) {
    // A failed assertion leaves only this lambda: `pendant` is skipped, but the box still gets its
    // answer.
    ASSERT_TRUE(b.appliquer) << "la boîte de polices n'a pas de bouton Appliquer";
    b.appliquer(appliquee);
    if (pendant) pendant();
  };
  return attendre(std::move(a));
}

RepondeurScripte& RepondeurScripte::boitereelle(const QString& contient, std::function<void(QDialog&)> pendant) {
  Attendu a;
  a.contient = contient;
  a.reelle = std::move(pendant);
  return attendre(std::move(a));
}

RepondeurScripte& RepondeurScripte::modalereelle(const QString& nom, std::function<void(QDialog&)> pendant) {
  Attendu a;
  a.genre = ui::Boite::Modale;
  a.contient = nom;
  a.reelle = std::move(pendant);
  return attendre(std::move(a));
}

RepondeurScripte& RepondeurScripte::attendre(Attendu a) {
  attendus_.push_back(std::move(a));
  return *this;
}

ui::Reponse RepondeurScripte::repondre(const ui::Boite& boite, QDialog* fenetre) {
  vues.push_back(boite);
  if (attendus_.empty()) {
    ADD_FAILURE() << "Boîte inattendue (" << boite.titre.toStdString() << ") : " << boite.texte.toStdString();
    ui::Reponse r;
    r.bouton = ui::reponse::Annuler;
    return r;
  }
  // Taken out of the queue before any callback runs: a box opened from inside a callback calls
  // repondre again and must find the next expectation, not this one.
  Attendu a = std::move(attendus_.front());
  attendus_.pop_front();
  EXPECT_EQ(int(a.genre), int(boite.genre)) << "Boîte d'un autre genre : " << boite.texte.toStdString();
  if (!a.contient.isEmpty()) {
    EXPECT_TRUE(boite.texte.contains(a.contient))
        << "Attendu « " << a.contient.toStdString() << " » dans : " << boite.texte.toStdString();
  }
  if (a.action) a.action(boite, fenetre);
  // A scripted button must exist on the box; with a real dialog the button comes from the click
  // itself.
  if (boite.genre == ui::Boite::Message && !a.reelle) {
    EXPECT_TRUE(boutonsdustyle(boite.style).contains(a.reponse.bouton))
        << "Réponse " << a.reponse.bouton << " qu'aucun bouton ne donne : " << boite.texte.toStdString();
  }
  if (a.reelle && fenetre &&
      (boite.genre == ui::Boite::Modale || boite.genre == ui::Boite::Saisie || boite.genre == ui::Boite::Imprimante)) {
    // The window may delete itself when its loop returns: nothing of it is read after.
    QPointer<QDialog> f = fenetre;
    // The zero timer fires once exec has started its loop, so the callback finds the dialog
    // running. `a` can be held by reference because exec keeps this frame alive.
    QTimer::singleShot(0, fenetre, [&a, f] {
      if (f) a.reelle(*f);
    });
    const int resultat = fenetre->exec();
    if (f && f->isVisible()) ADD_FAILURE() << "La fenêtre est restée ouverte : " << boite.texte.toStdString();
    a.reponse.bouton = resultat;
  } else if (a.reelle) {
    // Without a usable window, a real message box is built from the request's text, style and
    // title.
    const std::unique_ptr<QDialog> b = ui::boitemessage(boite.texte, boite.style, boite.titre);
    QTimer::singleShot(0, b.get(), [&] {
      a.reelle(*b);
      if (!b->isVisible()) return;
      ADD_FAILURE() << "La boîte est restée ouverte : " << boite.texte.toStdString();
      // Closes a box that the callback left open; otherwise exec would never return and the test
      // would hang.
      b->done(ui::reponse::Annuler);
    });
    a.reponse.bouton = b->exec();
  }
  return a.reponse;
}

void RepondeurScripte::fauteduscript(const QString& faute) { ADD_FAILURE() << faute.toStdString(); }

RepondeurQuiDecline::RepondeurQuiDecline() : precedent_(ui::repondeur()) { ui::installerRepondeur(this); }
RepondeurQuiDecline::~RepondeurQuiDecline() { ui::installerRepondeur(precedent_); }

ui::Reponse RepondeurQuiDecline::repondre(const ui::Boite& b, QDialog*) {
  ui::Reponse r;
  if (b.genre == ui::Boite::Modale) {
    // Zero is QDialog::Rejected, the result of a dialog that is dismissed.
    r.bouton = 0;
  } else if (b.genre == ui::Boite::Message) {
    // Picks the refusing button that the style offers: Non wins over Annuler where both exist, and
    // a box with OK alone gets OK.
    switch (b.style & 7) {
      case ui::style::OuiNon:
      case ui::style::OuiNonAnnuler: r.bouton = ui::reponse::Non; break;
      case ui::style::OKAnnuler:
      case ui::style::ReessayerAnnuler: r.bouton = ui::reponse::Annuler; break;
      case ui::style::AbandonReessayerIgnorer: r.bouton = ui::reponse::Abandon; break;
      default: r.bouton = ui::reponse::OK; break;
    }
  } else {
    r.bouton = ui::reponse::Annuler;
  }
  return r;
}
