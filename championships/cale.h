#pragma once
// The date picker: a month calendar that stays above the other windows. In
// date-label mode (any caption but the design one, which the championship
// window sets) the picked day goes to that window's date label by a double
// click, Enter, "Appliquer" or a drag onto the label; in plain mode (design
// caption) only Enter hands it over. The state of chk is kept in parameters
// record 3 slot 38.
#include <array>
#include <cstdint>

#include "core/fenetrebase.h"

class BoutonImage;
class Grille;
class QCheckBox;
class QComboBox;

class Cale : public FenetreWidget {
  Q_OBJECT
 public:
  explicit Cale(QWidget* parent = nullptr);

  // The day of the active cell to the date label; nothing for an empty cell.
  void transfr();
  // Today's month.
  void datjour();

  // Date-label mode: the caption is no longer the design one.
  bool modedate() const;

  Grille* g1() const { return g1_; }
  QComboBox* lda() const { return lda_; }
  QComboBox* ldm() const { return ldm_; }
  BoutonImage* lbleg() const { return lbleg_; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  QCheckBox* chk() const { return chk_; }
  int16_t anneeaffichee() const { return anneeaffichee_; }
  int16_t moisaffiche() const { return moisaffiche_; }

 protected:
  // The texture window opens with this one out of the foreground, then it is back above.
  void mouseReleaseEvent(QMouseEvent* e) override;
  // Wide enough for the day's number in the caption.
  void changeEvent(QEvent* e) override;

 private:
  void construire();
  void construiremois();
  void bt_MouseUp(int index);
  void chk_Click();
  void g1_RightClick(int col, int row);
  // The long date of a day of the month shown ("Mardi 5 Mars 2002").
  QString datedujour(int jour) const;
  // The text to the championship window's date label (empty: its design caption back).
  static void remettre(const QString& texte);

  QComboBox* lda_ = nullptr;
  QComboBox* ldm_ = nullptr;
  Grille* g1_ = nullptr;
  BoutonImage* lbleg_ = nullptr;
  std::array<BoutonImage*, 3> bt_{};
  QCheckBox* chk_ = nullptr;

  int16_t anneeaffichee_ = 0;
  int16_t moisaffiche_ = 1;
  QString jourchoisi_;
};
