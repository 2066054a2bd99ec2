#pragma once
// The championship chooser: the drive, folder and championship lists of the
// browsed folder, and the commands that open, create, rename, delete and copy
// championships. The creation wizard shares the window (its own files).
#include <QHash>
#include <array>
#include <cstdint>
#include <functional>

#include "core/choixdossier.h"
#include "core/fenetrebase.h"

// The window's designed positions are in twips.
constexpr int pxfrm(int twips) { return (twips + 7) / 15; }

class BoutonImage;
class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QLabel;
class QMenu;
class QMovie;
class QTimer;
class QTreeWidget;
namespace fichiers {
class ListeDossiers;
class ListeLecteurs;
}  // namespace fichiers

class frmForm : public FenetreWidget, public ChoixDossier {
  Q_OBJECT
 public:
  explicit frmForm(QWidget* parent = nullptr);
  ~frmForm() override;

  // Textures, the tiled panels and the list colours.
  void vimg();
  // The championship list and the commands that need one, shown or greyed.
  void voir(bool fl);
  // The start-up's hand-over: the drive of `dossier`, and `dossier` listed.
  void pointerdossier(const QString& dossier) override;
  QString dossierpointe() const override;

  // The commands of bt, as a release of the button (index, mouse button, modifiers).
  void bt_MouseUp(int index, Qt::MouseButton bouton = Qt::LeftButton,
                  Qt::KeyboardModifiers touches = Qt::NoModifier);
  // Alt with a letter: the button pressed and released.
  void appuyer(int index);
  // A drop on the folder list: the dragged control's tag.
  void Dirdirs_DragDrop(const QString& etiquette);

  // The creation wizard. confi: the help text of a screen, where its label
  // stands (twips), the key hint (0 Enter, 1 Alt+T) and the screen, 1 to 6.
  void confi(const QString& mg, int Lf, int ht, int wi, int hei, int fl, int fla);
  // The end of the wizard: 5 cancels, any other value follows a creation.
  void fin(int f);
  // The name taken and the final panel shown.
  void finok();
  // The followed team's colour labels shown (-1) or hidden (0).
  void lbvisi(int tr);
  // The step buttons: 0 cancel, 1 help, 2 next, 3 back.
  void ok_MouseUp(int index);
  // Alt with a letter or Enter: the step button pressed and released.
  void appuyerok(int index);
  // The final panel's commands: 0 create with fixtures, 1 without, 2 back, 3 help.
  void lk_MouseUp(int index);

  // --- controls, for the tests
  QLabel* mlog() const { return mlog_; }
  QFrame* cadr(int i) const { return cadr_[size_t(i)]; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  QLabel* imgint(int i) const { return imgint_[size_t(i)]; }
  QLabel* lab(int i) const { return lab_[size_t(i)]; }
  QTreeWidget* fichier() const { return fichier_; }
  QLabel* lbnon() const { return lbnon_; }
  fichiers::ListeDossiers* Dirdirs() const { return Dirdirs_; }
  fichiers::ListeLecteurs* drvdrives() const { return drvdrives_; }
  QAction* m(int i) const { return m_[size_t(i)]; }
  // the copy panel
  QFrame* cachc() const { return cachc_; }
  fichiers::ListeDossiers* repo() const { return repo_; }
  QLabel* lbcop() const { return lbcop_; }
  BoutonImage* imcop() const { return imcop_; }
  QLabel* Label8() const { return Label8_; }
  // the creation wizard
  QLabel* lbch() const { return lbch_; }
  QLabel* etape() const { return etape_; }
  QLabel* letape() const { return letape_; }
  QLabel* lbl() const { return lbl_; }
  QLabel* lb9() const { return lb9_; }
  QLineEdit* tx() const { return tx_; }
  QCheckBox* chk() const { return chk_; }
  QLabel* Label2() const { return Label2_; }
  QLineEdit* repertoir() const { return repertoir_; }
  QPushButton* cmdrep() const { return cmdrep_; }
  QFrame* cachrep() const { return cachrep_; }
  fichiers::ListeDossiers* repc() const { return repc_; }
  QPushButton* nrep() const { return nrep_; }
  QLineEdit* txnb() const { return txnb_; }
  Grille* g1() const { return g1_; }
  QFrame* cach() const { return cach_; }
  QLineEdit* txmd(int i) const { return txmd_[size_t(i)]; }
  QLineEdit* Txd() const { return Txd_; }
  BoutonImage* lbco(int i) const { return lbco_[size_t(i)]; }
  BoutonImage* ok(int i) const { return ok_[size_t(i)]; }
  QFrame* img() const { return img_; }
  BoutonImage* lk(int i) const { return lk_[size_t(i)]; }
  // Screens passed: 0 on the first, 6 on the final panel.
  int16_t etapecourante() const { return etapecourante_; }
  // Championships listed.
  int nbchampionnats() const { return nbchampionnats_; }
  // Nothing of its own to save; the wizard on show stays as it is.
  bool questionsansfermer() override { return true; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void activation() override;
  void changeEvent(QEvent* e) override;
  // The wizard on show ends (cancelled) first, and the chooser stays.
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // frmform.cpp: building and life cycle
  void construire();
  void construirecommandes();
  void construiremenu();
  void charger();
  bool touche(int cle, Qt::KeyboardModifiers touches);
  bool souris(QObject* objet, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void couleur(int indice);
  // A caption in that colour, on a light backing that keeps it readable over any texture.
  static void legende(QLabel* l, const char* couleur);
  void quitter();
  void animation();
  // A command of bt: stops at its first error and reports it (55 passes unseen).
  void commande(const std::function<void()>& f);

  // frmform_liste.cpp: listing, selection, navigation, opening
  void Dirdirs_Change();
  void drvdrives_Change(const QString& racine);
  // A drive that cannot be read: the message, and the drive list back on the drive of `dossier`.
  bool lecteurlisible(const QString& racine, fichiers::ListeLecteurs* liste, const QString& dossier);
  void Dirdirs_MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void fichier_ItemClick();
  void selectionner(const QString& nom);
  QString premiereselection() const;
  // The highlighted championship, trimmed; nomchamp when nothing is highlighted.
  QString championnatensurbrillance() const;
  QString championnatchoisi();
  void ouvrir();
  // True, after saying so, when the championship window holds files that
  // the command would touch; `dossier` empty = any championship.
  bool refuserpendantjx(const QString& dossier = QString());
  // Refuses, in French, a championship folder another copy of the program holds.
  bool refuserdetenu(const QString& dossier, const QString& nom);

  // frmform_gestion.cpp: rename, delete, reset
  void renommer();
  void supprimer();
  void reinitialiser();

  // frmform_copie.cpp: the copy panel
  void construirecopie();
  bool copievisible() const;
  void basculercopie();
  void fermercopie();
  // The folder list's caption: "Destination" in bold red, or "Dossiers".
  void legendedossiers(bool destination);
  void masquercopie();
  void lecto_Change(const QString& racine);
  void repo_MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void repo_Change();
  void largeurlbcop(int largeur);
  void lbcop_MouseMove();
  void minu_Timer();

  // frmform_assistant.cpp: the wizard's panel, its opening and its end
  void construireassistant();
  void assurerassistant();
  void construireparametres();
  void placerassistant();
  void peindrecouleurs();
  void creer();
  bool assistantvisible() const;
  void finassistant(int f);
  void remettredestination();
  // The wizard's keys, focus changes and mouse moves; true when handled.
  bool filtreassistant(QObject* objet, QEvent* e);
  void cmdrep_Click();
  void nrep_Click();

  // frmform_assistant_etapes.cpp: the screens, the step buttons, the team grid, the colours
  void ecran(int fla);
  bool destinationprete();
  void suivant();
  void precedent();
  void vuegrille(int colonne, int lignes, int gauche);
  void g1_Change(int col, int row);
  // What the team grid refuses, typed, pasted or imported: a name that could not name the
  // team's files, or one that another row already names.
  void brancherregles();
  void g1_ButtonClicked(int col, int row);
  void colorerequipes(int suivie);
  int equipesuivie() const;
  void lbco_MouseUp(int index);
  // The first row whose name is stored as an earlier one's (that row into premier), or 0.
  int doublon(int* premier = nullptr) const;

  // frmform_assistant_final.cpp: the final panel and the creation
  void construirefinal();
  void survolerlk(int index);
  void creation(bool generer);
  void clignoter();

  QLabel* mlog_ = nullptr;
  std::array<QFrame*, 3> cadr_{};
  std::array<BoutonImage*, 9> bt_{};
  std::array<QLabel*, 4> imgint_{};
  std::array<QLabel*, 3> lab_{};
  QTreeWidget* fichier_ = nullptr;
  QLabel* lbnon_ = nullptr;
  fichiers::ListeDossiers* Dirdirs_ = nullptr;
  fichiers::ListeLecteurs* drvdrives_ = nullptr;
  QLabel* ani_ = nullptr;
  QMenu* a_ = nullptr;
  std::array<QAction*, 8> m_{};
  QLabel* Image2_ = nullptr;
  QLabel* Image3_ = nullptr;
  // the copy panel
  QFrame* cachc_ = nullptr;
  QLabel* Label3_ = nullptr;
  fichiers::ListeLecteurs* lecto_ = nullptr;
  fichiers::ListeDossiers* repo_ = nullptr;
  QLabel* lbcop_ = nullptr;
  BoutonImage* imcop_ = nullptr;
  BoutonImage* Image4_ = nullptr;
  QLabel* Label8_ = nullptr;
  QTimer* minu_ = nullptr;
  // the creation wizard
  QLabel* lbch_ = nullptr;
  QLabel* etape_ = nullptr;
  QLabel* letape_ = nullptr;
  QLabel* lbl_ = nullptr;
  QLabel* lb9_ = nullptr;
  QLineEdit* tx_ = nullptr;
  QCheckBox* chk_ = nullptr;
  QLabel* Label2_ = nullptr;
  QLabel* Label1_ = nullptr;
  QLineEdit* repertoir_ = nullptr;
  QPushButton* cmdrep_ = nullptr;
  QLabel* Image1_ = nullptr;
  QLabel* Label6_ = nullptr;
  QFrame* cachrep_ = nullptr;
  fichiers::ListeLecteurs* lectc_ = nullptr;
  fichiers::ListeDossiers* repc_ = nullptr;
  QPushButton* nrep_ = nullptr;
  QLineEdit* txnb_ = nullptr;
  Grille* g1_ = nullptr;
  QFrame* cach_ = nullptr;
  std::array<QLineEdit*, 3> txmd_{};
  std::array<QLabel*, 3> Label5_{};
  QLineEdit* Txd_ = nullptr;
  QLabel* Label7_ = nullptr;
  std::array<BoutonImage*, 3> lbco_{};
  std::array<QLabel*, 2> lbcoo_{};
  BoutonImage* lba_ = nullptr;
  std::array<BoutonImage*, 4> ok_{};
  QFrame* img_ = nullptr;
  std::array<QLabel*, 3> eti_{};
  std::array<BoutonImage*, 4> lk_{};
  std::array<QLabel*, 4> imlk_{};
  QLabel* Label4_ = nullptr;
  // Screens passed: 0 on the first, 6 on the final panel.
  int16_t etapecourante_ = 0;
  // Championships listed.
  int nbchampionnats_ = 0;
  QMovie* balle_ = nullptr;
  // The followed team's colours as the labels show them (0x00BBGGRR).
  std::array<uint32_t, 2> couleurssuivie_{};
  // The last folder browsed on each drive: choosing a drive goes back there.
  QHash<QString, QString> dossierparlecteur_;
};
