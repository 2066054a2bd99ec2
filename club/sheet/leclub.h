#pragma once
// "leclub", the club sheet: for each club of the club folder (the common
// folder's "Divers"), its general data and officials (zone 0), its honours
// (zone 1), its free texts (zone 2) and a picture with its caption (zone 3).
// The four grids are saved by the window into the club's files
// (fichiersclub.h); the picture settings reach "<club>.img" at every change.
// Every write of these files is compared with the file as the window read it:
// one save names in one question the files another copy changed since.
// Typing, layout changes and moved grids mark screen 10 modified: choosing
// another club or closing then asks. The zone, the club and the free text
// shown are kept in parameters record 1 (elements 14, 68, 70).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>

#include "club/sheet/imgrec.h"
#include "core/lectureunique.h"
#include "core/modifieailleurs.h"
#include "gridservices/fenetregrille.h"
#include "platform/ui/dialogues.h"

class BoutonImage;
class Grille;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;

class leclub : public FenetreGrille<FenetreWidget> {
  Q_OBJECT
 public:
  leclub();

  // The toolbar enabled for the zone shown.
  void permis();
  // The officials' functions as the drop-down items of the "Fonctions" cell of that row.
  void liste(int row);
  // leclub_fichiers.cpp
  void rempl();
  void transfo();
  void Flibre();
  void defaut(int drapeau);
  void ouvr(int drapeau);
  // False when a grid could not be written (the user was told).
  bool puter();
  void putet();
  // False when a text is refused: it stays in its editor and nothing is asked.
  bool verif();
  // The save command (toolbar button 2) and the reopen command (button 4).
  void enregistrer();
  void reouvrir();
  void cb_Click();
  void cbl_Click();
  // leclub_panneaux.cpp
  void voircreation();
  void creer();
  void annulercreation();
  void voirsuppr(int k);
  void supprimage();
  void nouveautexte();
  void renommertexte();
  // A club of older days whose name differs from another's by blanks or case alone, renamed.
  void renommerclub();
  void enregistrersous();
  // leclub_image.cpp
  void ouvrimg();
  void inscrimg();
  void puterloc();
  void puterimg();
  void m_Click(int index);
  void Imag();
  void imprimer();
  // The zone shown (the switch released), as chkp_MouseUp.
  void choisirzone(int index);
  // The toolbar buttons by number.
  void commande(int bouton);

  Grille* g1(int i) const { return g1_[size_t(i)]; }
  QComboBox* cb() const { return cb_; }
  QComboBox* cbl() const { return cbl_; }
  QLineEdit* txc() const { return txc_; }
  QLineEdit* tx() const { return tx_; }
  QFrame* cad(int i) const { return cad_[size_t(i)]; }
  QFrame* cach() const { return cach_; }
  QFrame* cads() const { return cads_; }
  QLabel* aver() const { return aver_; }
  QLabel* lb() const { return lb_; }
  QLabel* lblibre() const { return lblibre_; }
  QLabel* loga() const { return loga_; }
  QLabel* maillot() const { return maillot_; }
  QRadioButton* ops(int i) const { return ops_[size_t(i)]; }
  BoutonImage* bt(int i) const { return bt_[size_t(i)]; }
  BoutonImage* btl(int i) const { return btl_[size_t(i)]; }
  BoutonImage* chkp(int i) const { return chkp_[size_t(i)]; }
  BoutonImage* imv(int i) const { return imv_[size_t(i)]; }
  BoutonImage* cmd() const { return cmd_; }
  BoutonImage* imcmd() const { return imcmd_; }
  QAction* bouton(int i) const { return bar_[size_t(i)]; }
  QAction* m(int i) const { return m_[size_t(i)]; }
  QMenu* a() const { return a_; }
  QTimer* minu() const { return minu_; }
  const QString& dossierclub() const { return dossierclub_; }
  const QString& fichierclub() const { return fichierclub_; }
  const QString& fichierlibre() const { return fichierlibre_; }
  int16_t zoneclub() const { return zoneclub_; }
  int16_t grilleclub() const { return grilleclub_; }
  bool grilletriee() const { return grilletriee_; }
  const ImgRec& enrclub() const { return enrclub_; }
  bool modifiee() const { return grillemodifiee(); }

 protected:
  void activation() override;
  // A text refused in a cell's editor keeps the window open with it.
  bool fermetureacceptee() override;
  void fermeture() override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // leclub.cpp
  void construire();
  void construirebarre();
  void construirezones();
  void construiregrille(int i);
  void charger();
  void disposer();
  double largeurofficiels(int n) const;
  void placergrilles();
  void g1_RightClick(int i, int col, int row);
  Grille* grilleactive() const { return g1_[size_t(grilleclub_)]; }
  // The club's name: fichierclub less ".CLBRL".
  QString club() const;
  QString clubaffiche() const;
  QString chemin(const QString& nom) const;
  // leclub_fichiers.cpp
  // The club folder's grid file into g; a file there that cannot be read is said.
  bool lirefichier(Grille& g, const QString& nom);
  void direillisible(const QString& nom, lectureunique::Etat e);
  bool sauver(Grille* g, const QString& nom);
  bool ecriregrilles();
  // The file at `chemin` as the window read it; one never read, as it is now.
  modifieailleurs::Lu& lu(const QString& chemin);
  // The grids into their files and, with `image`, the picture record, in one
  // save: one question names the files changed elsewhere since, and Non writes
  // none of them. True when every one was written (a failure is told).
  bool ecrirefichiers(const QList<QPair<Grille*, QString>>& grilles, bool image);
  // One file of such a save, handed `lu` (none: over any change); false when not written, the failure told.
  bool ecriregrille(Grille& g, const QString& nom, const Releve* lu);
  bool ecrireimage(const QString& chemin, const Releve* lu);
  void grillebase(int i);
  // leclub_panneaux.cpp
  void construirepanneaux();
  // The new club's name typed in tx_, as stored; false when refused: the box takes the
  // keys back and the user is told. A club may not take the name of a kind of club file,
  // nor that of an older club that differs by blanks or case alone.
  bool nomnouveauclub(QString& nom);
  // That rule's refusal, or empty (the name judged as stored); and as an input box's check.
  QString motifnomclub(const QString& tape, bool declub) const;
  ui::Verification verifclub(bool declub) const;
  void montrercreation(bool avertir);
  // leclub_image.cpp
  void construireimage();
  // The picture record saved alone (a picture action); false when not written.
  bool ecrireenrclub();
  // The picture settings and the captions' places, from the screen into the record.
  void releverimg();
  void releverloc();
  bool sourisimage(QObject* o, QEvent* e);
  void deposer(QWidget* controle, bool surlui);
  void relachelegende(QLabel* legende, Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void retaper(QLabel* legende);
  void choisirpolice(QLabel* legende);
  void ouvrirmenu();

  QToolBar* barre_ = nullptr;
  std::array<QAction*, 15> bar_{};
  std::array<BoutonImage*, 4> chkp_{};
  std::array<BoutonImage*, 4> imv_{};
  QComboBox* cb_ = nullptr;
  std::array<QFrame*, 4> cad_{};
  std::array<Grille*, 4> g1_{};
  QLineEdit* txc_ = nullptr;
  QLabel* lbl1_ = nullptr;
  QLabel* lb_ = nullptr;
  QComboBox* cbl_ = nullptr;
  std::array<BoutonImage*, 2> btl_{};
  QLabel* lblibre_ = nullptr;
  BoutonImage* cmd_ = nullptr;
  BoutonImage* imcmd_ = nullptr;
  QLabel* loga_ = nullptr;
  QLabel* maillot_ = nullptr;
  QFrame* cach_ = nullptr;
  QLabel* lbl0_ = nullptr;
  QLabel* lbl2_ = nullptr;
  QLineEdit* tx_ = nullptr;
  QLabel* aver_ = nullptr;
  std::array<BoutonImage*, 3> bt_{};
  QFrame* cads_ = nullptr;
  QLabel* boug_ = nullptr;
  QPushButton* quit_ = nullptr;
  std::array<QRadioButton*, 2> ops_{};
  QTimer* Timer1_ = nullptr;
  QTimer* minu_ = nullptr;
  QMenu* a_ = nullptr;
  std::array<QAction*, 9> m_{};

  QString dossierclub_, fichierclub_, fichierlibre_, ancienintitule_;
  int16_t zoneclub_ = 0;
  int16_t grilleclub_ = 0;
  bool grilletriee_ = false;
  ImgRec enrclub_;
  bool imagevide_ = true;
  std::map<QString, modifieailleurs::Lu> lus_;  // by path, the club's files as they were read
  QStringList illisibles_;  // the club folder's files found unreadable, said once while they stay so
  // A move or resize of a caption or the picture, from the press to the release.
  QWidget* deplace_ = nullptr;
  QRect depart_;
  bool redimension_ = false;
  bool bouge_ = false;
};
