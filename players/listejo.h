#pragma once
// listejo: "Elaboration de listes de joueurs", where the user builds the
// combined player lists. On the left, in three numbered steps, a folder
// `rep`, its championships `l2`, their teams `l3` and the players `l4` of the
// chosen team; the grid `g1` composes the current list, whose file is one of
// the list of lists `fichier` (the files of "Divers" in the common folder).
//
// Other championships are read through private readers, by their paths: the
// folder of the open championship, the fixed numbers and their buffers,
// nbequipes and numequipe never move, so leaving the window (`fermer`) has
// nothing to give back. A list is saved whole through the safe writer: a
// failed save leaves the old list as it was.
//
// Element 52 of the parameters record 1 remembers the list selected when the
// window closed; the next opening opens it again.
#include <QEvent>
#include <QString>
#include <QVector>
#include "core/fenetrebase.h"
#include <array>
#include <cstdint>

#include "core/joueursrec.h"
#include "core/modifieailleurs.h"
#include "players/fichierliste.h"

class Grille;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMimeData;
class QMenu;
class QToolBar;
namespace fichiers {
class ListeDossiers;
}

class listejo : public FenetreWidget {
  Q_OBJECT

 public:
  explicit listejo(QWidget* parent = nullptr);

  // listejo_listes.cpp
  void creation(int mode);
  void inscrlistesauvee();
  void listfichier();
  // False when the list was not written (refused edit, refused write, no list file).
  bool puter();
  // The open edit ended, then the question about a changed list; false when
  // the edit was refused or the save asked for did not happen.
  bool verif();
  // listejo_dossiers.cpp
  void fermer();
  bool ouvrirj(const QString& equipe);
  // listejo_grille.cpp
  void inscrj();

  // Toolbar buttons 1 to 13 and the popup items 0 to 8.
  void commande(int n);
  void menu(int item);

  QFrame* cad() const { return cad_; }
  fichiers::ListeDossiers* rep() const { return rep_; }
  QListWidget* l2() const { return l2_; }
  QListWidget* l3() const { return l3_; }
  QListWidget* l4() const { return l4_; }
  QLabel* lbl(int i) const { return lbl_[size_t(i)]; }
  QLabel* label1(int i) const { return label1_[size_t(i)]; }
  QCheckBox* chk(int i) const { return chk_[size_t(i)]; }
  QLabel* img() const { return img_; }
  Grille* g1() const { return g1_; }
  QLabel* lbrecap() const { return lbrecap_; }
  QListWidget* fichier() const { return fichier_; }
  QAction* bar(int n) const { return bar_[size_t(n)]; }
  QMenu* m() const { return m_; }
  const QString& nomliste() const { return nomliste_; }
  bool listemodifiee() const { return listemodifiee_; }
  const QString& dossierdivers() const { return dossierdivers_; }

 protected:
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construire();
  void charger();
  void agencer();
  void popup();
  // listejo_dossiers.cpp
  void construiredossiers();
  void rep_Change();
  void rep_Ouvrir();
  void l2_Click();
  void l3_Click();
  void chk_Click(int i);
  void selectioninitiale();
  // listejo_grille.cpp
  void construiregrille();
  void l4_Glisser(Qt::KeyboardModifiers touches);
  bool eventFiltergrille(QObject* o, QEvent* e);
  void g1_DragOver(const QMimeData* m, bool& accepter);
  void g1_DragDrop(const QMimeData* m);
  void g1_LeaveCell(int newrow);
  void retirer();
  void trier();
  int derniereligne() const;
  void compter(int n);
  QVector<fichierliste::Ligne> lignes() const;
  // listejo_listes.cpp
  void fichier_Click(int index);
  void enregistrer();
  void recharger();
  void renommer();
  void supprimer();
  void viderlagrille();
  QString cheminliste() const;
  void selectionnerliste(const QString& nom);

  QFrame* cad_ = nullptr;
  std::array<QLabel*, 6> label1_{};
  fichiers::ListeDossiers* rep_ = nullptr;
  QListWidget* l2_ = nullptr;
  QListWidget* l3_ = nullptr;
  QListWidget* l4_ = nullptr;
  std::array<QLabel*, 2> lbl_{};
  std::array<QCheckBox*, 3> chk_{};
  QLabel* img_ = nullptr;
  Grille* g1_ = nullptr;
  QLabel* lbrecap_ = nullptr;
  QListWidget* fichier_ = nullptr;
  QToolBar* barre_ = nullptr;
  std::array<QAction*, 14> bar_{};
  QMenu* m_ = nullptr;
  std::array<QAction*, 9> items_{};

  QString dossierdivers_;
  QString nomliste_;
  bool listeexiste_ = false;
  bool listemodifiee_ = false;
  modifieailleurs::Lu listelue_;  // the list file shown, as it was read
  int enrdebut_ = 1, enrfin_ = 65;
  // The championship whose teams l3 shows, and the players of the team read last.
  QString dossierchamp_;
  QVector<JoueursRec> joueurs_;
};
