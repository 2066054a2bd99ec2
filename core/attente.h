#pragma once
// The wait window that long work shows while it runs, with a text the worker
// updates; it also carries the program-wide help call.
#include <cstdint>

#include "core/fenetrebase.h"

class QLabel;
class QProcess;

class attente : public FenetreDialogue {
 public:
  attente();

  QLabel* lab;     // " Veuillez patienter svp.   traitement en cours..."
  QLabel* lb;      // the worker's text, "Bralo-II" until set
  QLabel* Image1;  // one of the two pictures shows, drawn at random at each load
  QLabel* Image2;

  // The worker's text: its size in points (0 keeps it) and the caption, painted at once.
  void ecrire(const QString& texte, int taille = 0);

 private:
  void placer();
};

// The wait-window protocol: loads the window, shows it without blocking in
// front, and lets pending events run once so that it paints.
attente* afficherattente();
// Unloads the wait window and restores the normal pointer.
void fermerattente();

// The wait for work done by another process (the workbook reader): the
// events go on and the windows repaint, the user's keys, clicks and close
// boxes go nowhere; past half a second the wait window shows in front,
// modal, with the wait pointer. Esc, the wait window's close box, or the
// session's end closing that window (as it closes any modal one) give the
// wait up: the process is killed then, and false answers so. Returns once
// the process has finished.
bool attendreprocessus(QProcess& p);

// Opens the help at a context number (the wait window is loaded, not shown).
void afficheraide(int16_t contexte);
