// Where the creation wizard joins the chooser: its panel, its step buttons
// and its destination settings. Until it is built, the create button opens
// nothing.
#include "championships/frmform.h"

void frmForm::creer() {}

bool frmForm::assistantvisible() const { return false; }

void frmForm::finassistant(int) {}

void frmForm::ok_MouseUp(int) {}

void frmForm::remettredestination() {}
