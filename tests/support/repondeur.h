#pragma once
// Scripted answers to the dialog service: each expected box is matched in order;
// a box nobody expected fails the test and shows its text, and so does an
// answer that none of a message box's buttons gives.
#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "platform/ui/dialogues.h"

class QPushButton;

class RepondeurScripte : public ui::Repondeur {
 public:
  // Every member has its default, so that a case's brace list stops after what it sets.
  struct Attendu {
    ui::Boite::Genre genre = ui::Boite::Message;
    QString contient{};  // part of the text (message, prompt, window name); empty = any
    ui::Reponse reponse{};
    std::function<void(const ui::Boite&, QDialog*)> action{};  // drives a modal window, checks a box
    std::function<void(QDialog&)> reelle{};  // see boitereelle and modalereelle
  };

  RepondeurScripte();   // installs itself
  ~RepondeurScripte() override;  // uninstalls; fails when expected boxes were not shown

  RepondeurScripte& message(const QString& contient, int bouton = ui::reponse::OK);
  // An input box answered `texte`; with `tenu`, the box must hold that text when asked.
  RepondeurScripte& saisie(const QString& contient, const QString& texte, std::optional<QString> tenu = std::nullopt);
  // OK pressed on an empty line: the box's check runs on it as on any answer.
  RepondeurScripte& saisievide(const QString& contient);
  // The input box itself run in its own loop: `pendant` types in its line (named
  // "saisie") and presses its buttons, and must close it.
  RepondeurScripte& saisiereelle(const QString& contient, std::function<void(QDialog&)> pendant);
  RepondeurScripte& fichier(ui::Boite::Genre genre, const QString& chemin);
  // The printer's set-up dialog, whose title contains `titre`, answered by `bouton`.
  RepondeurScripte& imprimante(const QString& titre, int bouton = ui::reponse::OK);
  // The printer's set-up box itself run in its own loop: `pendant` drives its
  // controls (named "imprimante", "papier", "portrait", "paysage", "copies") and
  // buttons, and must close it.
  RepondeurScripte& imprimantereelle(const QString& titre, std::function<void(QDialog&)> pendant);
  // The font dialog: Apply pressed with `appliquee`, `pendant` run while it stays
  // open, then OK with `finale`, or Cancel when there is none.
  RepondeurScripte& appliquerPolice(const ui::Police& appliquee, std::function<void()> pendant,
                                    std::optional<ui::Police> finale);
  // The message box itself (ui::boitemessage) shown in its own loop: `pendant`
  // drives it once it is up, and the button that closes it is the answer.
  RepondeurScripte& boitereelle(const QString& contient, std::function<void(QDialog&)> pendant);
  // The modal window named `nom` run by its own QDialog::exec, as the program runs it:
  // `pendant` drives it from inside that loop (a posted call, once the loop turns)
  // and must close it; the window's result is the answer.
  RepondeurScripte& modalereelle(const QString& nom, std::function<void(QDialog&)> pendant);
  RepondeurScripte& attendre(Attendu a);

  ui::Reponse repondre(const ui::Boite& boite, QDialog* fenetre) override;
  void fauteduscript(const QString& faute) override;

  // Every box shown, in order.
  std::vector<ui::Boite> vues;
  bool reste() const { return !attendus_.empty(); }

 private:
  std::deque<Attendu> attendus_;
  ui::Repondeur* precedent_;
};

// A button of a message box by its text, the "&" of its shortcut left out.
QPushButton* boutonboite(QDialog& b, const QString& texte);
// Esc as the user presses it: to the control that has the focus in the box.
void echapboite(QDialog& b);

// Answers every box as a user who declines: No, Cancel, an empty input, no file.
class RepondeurQuiDecline : public ui::Repondeur {
 public:
  RepondeurQuiDecline();   // installs itself
  ~RepondeurQuiDecline() override;
  ui::Reponse repondre(const ui::Boite& b, QDialog*) override;

 private:
  ui::Repondeur* precedent_;
};
