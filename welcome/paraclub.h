#pragma once
// The common working folder: defining it ("Fichiers_BRALO" made where the
// user points), marking it the default folder, removing its definition, and
// transferring championships and the club's folders of another folder into
// it. Every change is written to the settings record at once; the open files
// stay open through a transfer. Remembers no context.
#include <array>
#include <vector>

#include "core/fenetrebase.h"
#include "welcome/dossiertravail.h"

class BoutonImage;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
namespace fichiers {
class ListeDossiers;
class ListeLecteurs;
}  // namespace fichiers

class paraclub : public FenetreDialogue {
 public:
  paraclub();

  void creation();
  void inscrl();
  void transferer();
  // The four image buttons, the three commands, the default box's release.
  void bt_Click(int index);
  void cmd_Click(int index);
  void chkdef_Click();

  int mode() const { return mode_; }
  fichiers::ListeDossiers* repo() const { return repo_; }
  fichiers::ListeDossiers* repc() const { return repc_; }
  QListWidget* l() const { return l_; }
  QLineEdit* tx() const { return tx_; }
  QLabel* lbtx() const { return lbtx_; }
  QLabel* lbleg() const { return lbleg_; }
  QCheckBox* chkdef() const { return chkdef_; }
  QLabel* lbchk() const { return lbchk_; }
  QFrame* cad() const { return cad_; }
  QProgressBar* pgbar() const { return pgbar_; }

 protected:
  void activation() override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void construire();
  void ouverture();
  void afficherlbtx();
  void fermerpanneau();
  void ouvrirtransfert();
  void appliquerdossier();
  void appliquertransfert();
  void supprimerdefinition();
  QString communstocke() const;

  int mode_ = 0;
  std::vector<dossiertravail::Element> elements_;
  fichiers::ListeDossiers* repo_ = nullptr;
  fichiers::ListeLecteurs* lecto_ = nullptr;
  QListWidget* l_ = nullptr;
  QProgressBar* pgbar_ = nullptr;
  QLabel* lbbar_ = nullptr;
  fichiers::ListeDossiers* repc_ = nullptr;
  fichiers::ListeLecteurs* lectc_ = nullptr;
  QLineEdit* tx_ = nullptr;
  QLabel* lbtx_ = nullptr;
  QCheckBox* chkdef_ = nullptr;
  QLabel* lbchk_ = nullptr;
  std::array<BoutonImage*, 4> bt_{};
  std::array<QPushButton*, 3> cmd_{};
  QFrame* cad_ = nullptr;
  QLabel* boug_ = nullptr;
  QLabel* lbleg_ = nullptr;
  QFrame* cach_ = nullptr;
  QFrame* cach2_ = nullptr;
  QLabel* Image1_ = nullptr;
};
