#pragma once
// ftxt: the notes of the players, one rich-text file per player in the
// championship folder (ftxt_notes.h), and the same editor as a free editor of
// any file when the championship window opens it (ftxtdepuisjx -1).
//
// The window remembers at loading the championship folder (dossierinitial_),
// nomequipe, journee and codeappel: notes are read, saved and deleted in that
// folder whatever the context holds by then, and closing gives the context
// back. The process's folder never changes.
#include <QColor>
#include "core/fenetrebase.h"
#include "core/modifieailleurs.h"
#include <array>
#include <cstdint>

class BoutonImage;
class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QStatusBar;
class QTextEdit;
class QToolBar;

class ftxt : public FenetreDialogue {
  Q_OBJECT

 public:
  explicit ftxt(QWidget* parent = nullptr);

  // creat is called by name by the players window.
 public Q_SLOTS:
  void creat();

 public:
  bool exist(const QString& nom);
  void initial();
  void inscrlistej();
  void lire();
  void liste();
  static float xtwi(float pixels);
  static float xpix(float twips);
  void l1_DragDrop(const QString& etiquette, const QString& texte);

  // The commands of the menus and toolbars.
  void nouveau();
  void ouvrir();
  bool enregistrer();
  bool enregistrersous();
  void supprimer();
  void ouvrirentree();
  void retour();
  void annuler();
  void couper();
  void copier();
  void coller();
  void effacer();
  void toutselectionner();
  void rechercher();
  void poursuivre();
  void imprimer();
  void commande1(int n);  // barre1 button n
  void commande2(int n);  // barre2 button n
  void graisse(int attribut, bool actif);  // 0 bold, 1 italic, 2 underline
  void alignement(int a);                  // 0 left, 1 right, 2 centre
  void couleurtexte();
  void couleurfond();
  void casse(bool majuscules);
  void decalage(int twips, bool ajouter);
  void puce();
  void image();
  void insererdate();
  void allerdate();
  void suivreselection();
  void placermarges();
  void marge(int index, double x);  // a marker dragged to x (ruler pixels)

  QTextEdit* tx() const { return tx_; }
  QListWidget* l1() const { return l1_; }
  QListWidget* lj() const { return lj_; }
  QFrame* cad1() const { return cad1_; }
  QLabel* stbar(int i) const { return panneaux_[size_t(i)]; }
  QStatusBar* barreetat() const { return stbar_; }
  QAction* barre1(int n) const { return barre1_[size_t(n)]; }
  QAction* barre2(int n) const { return barre2_[size_t(n)]; }
  QAction* m(int i) const { return m_[size_t(i)]; }
  QAction* m1(int i) const { return m1_[size_t(i)]; }
  QAction* m2(int i) const { return m2_[size_t(i)]; }
  QAction* m3(int i) const { return m3_[size_t(i)]; }
  QAction* m4(int i) const { return m4_[size_t(i)]; }
  QComboBox* pol() const { return pol_; }
  QComboBox* siz() const { return siz_; }
  QWidget* fr() const { return fr_; }
  QLabel* mgf(int i) const { return mgf_[size_t(i)]; }
  BoutonImage* quit() const { return quit_; }
  BoutonImage* selecti() const { return selecti_; }
  bool modifie() const { return modifie_ != 0; }
  int16_t modifiebrut() const { return modifie_; }
  const QString& textecherche() const { return textecherche_; }
  const QString& dossierinitial() const { return dossierinitial_; }
  bool editeurlibre() const { return libre_; }

 protected:
  void activation() override;
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // ftxt.cpp
  void construire();
  void construiremenus();
  void construirebarres();
  void construirepanneau();
  void construireregle();
  void charger();
  void disposer();
  void fermer();
  // ftxt_fichiers.cpp
  QString cheminnote(const QString& nom) const;
  bool sauvegarder(const QString& chemin);
  void afficherediteur(bool visible);
  void nomstatut(const QString& nom, int blancs);
  // ftxt_edition.cpp
  bool touchetx(QKeyEvent* e);
  void clicdroit();

  QMenuBar* menus_ = nullptr;
  std::array<QMenu*, 5> a_{};
  std::array<QAction*, 12> m_{};
  std::array<QAction*, 11> m1_{};
  std::array<QAction*, 13> m2_{};
  std::array<QAction*, 7> m3_{};
  std::array<QAction*, 5> m4_{};
  QToolBar* barre1t_ = nullptr;
  QToolBar* barre2t_ = nullptr;
  std::array<QAction*, 23> barre1_{};
  std::array<QAction*, 13> barre2_{};
  QActionGroup* groupealignement_ = nullptr;
  QComboBox* pol_ = nullptr;
  QComboBox* siz_ = nullptr;
  QStatusBar* stbar_ = nullptr;
  std::array<QLabel*, 4> panneaux_{};
  QFrame* cad1_ = nullptr;
  QListWidget* lj_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* lb_ = nullptr;
  QLabel* label1_ = nullptr;
  BoutonImage* quit_ = nullptr;
  QWidget* fr_ = nullptr;
  std::array<QLabel*, 2> mgf_{};
  QListWidget* l1_ = nullptr;
  QTextEdit* tx_ = nullptr;
  BoutonImage* selecti_ = nullptr;
  QLabel* lbl_ = nullptr;

  bool libre_ = false;          // free editor (ftxtdepuisjx -1 at loading)
  int16_t modifie_ = 0;
  modifieailleurs::Lu notelue_;  // the file shown, as it was read
  QString textecherche_;
  int margeactive_ = -1;
  QString dossierinitial_;
  QString equipeinitiale_;
  QColor derniercouleur_;
  bool enlecture_ = false;
};
