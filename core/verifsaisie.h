#pragma once
// The program's text rules as an input box's check (ui::inputbox): the box
// says the refusal, with the rule's sound, and stays open holding the answer.
#include <QString>
#include <functional>

#include "platform/ui/dialogues.h"

class QWidget;

// A rule that says why the files cannot keep a text (empty: they can), said
// under `titre`; the caret after the character refused, or at the end.
ui::Verification verification(std::function<QString(const QString&)> motif,
                              const QString& titre = QStringLiteral("BRALO-II"));
// The caret's place after the first character of `texte` that the files cannot keep; -1 when none.
int apresintenable(const QString& texte);
// veriftexte's rule.
ui::Verification verificationtexte(const QString& titre = QStringLiteral("BRALO-II"));
// verifnom's rule (the name judged as stored; the caller takes nomstocke of the answer).
ui::Verification verificationnom(int largeur, const QString& entree = {});
// veriftexte's rule on the text of a control (a line, an editable combo box):
// refused, the control takes the focus back with its text, the caret after the
// refused character, nothing selected, and the message is said under `titre`.
bool veriftexte(QWidget* controle, const QString& titre);
