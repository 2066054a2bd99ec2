#pragma once
// The status line of the championship window and of the match sheet.
#include <QString>

class QAction;
class QLabel;

// What those two windows expose of their status line.
class AvecLigneEtat {
 public:
  virtual ~AvecLigneEtat() = default;
  // jx: element 1 of its labels mul; equi: its status bar stbar.
  virtual QLabel* ligneetat() = 0;
  // equi: its check item "Afficher l'aide dans la barre d'état (bas de l'écran)".
  virtual const QAction* aideetat() const { return nullptr; }
};

// Writes texte, or the program's line when it is blank (then written back into texte).
void afficherchampionnat(QString& texte);
