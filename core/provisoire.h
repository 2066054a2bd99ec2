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

 protected:
  void ajouterligne(const QString& texte);
  QLabel* ligne2_ = nullptr;
};

// The access-code window cannot check or choose a code yet. Opened by the
// start-up's gate (verrouiller), the data stays locked and the program ends
// when the window closes; opened to choose a code, it closes like any window.
class SesamProvisoire : public FenetreProvisoire {
 public:
  SesamProvisoire();
  void verrouiller();

 protected:
  void fermeture() override;

 private:
  bool verrou_ = false;
};
