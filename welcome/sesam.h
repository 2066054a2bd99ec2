#pragma once
// The access-code window: a code is chosen in two entries, the stored one is
// asked for before it can be changed or removed, and at the start's gate the
// program does not go on without it. Whatever closes the window (validation,
// Enter, Esc, the close box) runs the one closing check: with a code stored
// and not given, the program ends. Remembers nothing of the context.
#include <memory>

#include "core/fenetrebase.h"
#include "welcome/codesesam.h"

class BoutonImage;
class QCheckBox;
class QLabel;
class QLineEdit;

class sesam : public FenetreDialogue {
 public:
  sesam();
  ~sesam() override;

  // The validation of bti's release and of Enter in tx.
  void valider();

  QLineEdit* tx() const { return tx_; }
  QLabel* lb() const { return lb_; }
  QCheckBox* chkm() const { return chkm_; }
  QCheckBox* chks() const { return chks_; }
  QLabel* chlm() const { return chlm_; }
  QLabel* chls() const { return chls_; }
  BoutonImage* bti() const { return bti_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void fermeture() override;

 private:
  void ouverture();
  void option_Click(codesesam::Option option);

  std::unique_ptr<codesesam::Verrou> verrou_;
  QLineEdit* tx_ = nullptr;
  QLabel* lb_ = nullptr;
  QCheckBox* chkm_ = nullptr;
  QCheckBox* chks_ = nullptr;
  QLabel* chlm_ = nullptr;
  QLabel* chls_ = nullptr;
  BoutonImage* bti_ = nullptr;
};
