#pragma once
// Stand-ins for the windows that later versions bring: a small dialog that
// says in French that the window is not available yet.
#include <QString>

#include "core/fenetrebase.h"

class QLabel;

class FenetreProvisoire : public FenetreDialogue {
 public:
  // nom: the window's name; intitule: what the user knows it as.
  FenetreProvisoire(const QString& nom, const QString& intitule, QWidget* parent = nullptr);
};
