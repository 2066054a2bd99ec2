#pragma once
// What the access-code window does with what is typed: setting a code in two
// entries, checking the stored one (wrong codes counted for the whole run, the
// third ends the program), removing or changing it, and the closing check that
// ends the program when a stored code was not given.
#include <QString>

namespace codesesam {

enum class Option { aucune, modifier, supprimer };

// After a validation: the prompt's new text (empty = unchanged), a beep,
// the box emptied, a message shown first (avis), the program ended, the
// window closed.
struct Suite {
  QString invite;
  bool bip = false;
  bool vider = false;
  QString avis;
  bool refuser = false;
  bool fermer = false;
};

QString inviteouverture(bool codestocke);
// The settings file as the user finds it on disk.
QString fichierreglages();
// The way out of a forgotten code, told before the third wrong code ends the program.
QString codeoublie();
// The prompt after a click on "Modifier" or "Supprimer" (or their labels).
QString inviteoption(const QString& actuelle, Option option);

class Verrou {
 public:
  // Reads whether a code is stored.
  Verrou();
  // A code is stored and no change of code was allowed yet.
  bool codeactuel() const { return actuel_; }
  Suite valider(const QString& tape, Option option);
  // False when closing now must end the program.
  bool sortiepermise(const QString& tape);

 private:
  bool juste(const QString& t);
  Suite definir(const QString& t);

  bool actuel_ = false;
  int etape_ = 0;
  QString premiere_;
  // The last text found to be the code: the digest is not computed twice.
  QString reconnu_;
};

}  // namespace codesesam
