#pragma once
// The tip of the day: one tip of "ASTU_BR.TXT" (one a line), next and
// previous, and the check box that shows the window at start.
#include <QFont>
#include <QList>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/fenetrebase.h"

class BoutonImage;
class QCheckBox;
class QLabel;

class astuces : public FenetreDialogue {
 public:
  astuces();

  // Adds the lines of the file to the tips; charge tells whether it was read.
  void LoadTips(QString& fichier, bool& charge);
  void DisplayCurrentTip();

  QLabel* lblTipText;
  QLabel* titre;                        // "Le saviez-vous..."
  std::array<BoutonImage*, 2> cmdNextTip{};  // 0 the next tip, 1 the previous one
  QCheckBox* chk;
  BoutonImage* Label2;
  QLabel* im;

  int32_t CurrentTip = 1;
  const QStringList& tips() const { return tips_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void avancer(int pas);
  void changeroption();

  QStringList tips_;
};

// The tips file of the application folder.
QString fichierastuces();
// The fonts the window draws with (the heading's, the application's), which
// the start loads ahead when the window opens first.
QList<QFont> policesastuces();
