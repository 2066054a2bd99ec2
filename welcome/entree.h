#pragma once
// The welcome screen: the club's title page, every zone placed, sized and
// styled from the welcome-screen record (G().enrlogo) and written back into
// it. The options panel edits the selected zone; the mouse moves and sizes
// the zones; the function keys toggle the panel and the mentions, put stray
// zones back, print, and go back to the default page.
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>

#include "core/fenetrebase.h"
#include "core/logorec.h"

class QCheckBox;
class QFrame;
class QLabel;
class QMovie;
class QPlainTextEdit;
class QPushButton;
class QRubberBand;

class Entree : public FenetreWidget {
 public:
  Entree();
  ~Entree() override;

  // Fits text frame i (0 or 1) to its label and gives it its background.
  void arrang(int i);
  void gifani();
  void imlog();
  // Builds the screen from the record.
  void inscr();
  // True, after a message, when no zone is selected.
  bool pasbon();
  // The screen's state into the record, then the record written; false (after
  // a message) when it would not fit in the record, which then stays as it was.
  bool puter();
  // Ends a drag: the zones accept the mouse again; moved: source moved by the
  // drop point less the grab point and brought to the front.
  void tout(QWidget* source, int64_t x, int64_t y, bool moved);
  // Font dialog on the block whose size is element k.
  void police(int k);
  void inscrpo();

  // The commands of the keys and the panel, as the user reaches them.
  void basculerpanneau();  // F2, F10, the double-clicks
  void remettrezones();    // F8
  void choisir(int zone);  // a press on a zone: 1 to 6 as zonechoisie; 15 the animated picture

  // The controls, for the tests and the mouse.
  std::array<QFrame*, 2> logot{};
  std::array<QLabel*, 2> mlog{};
  QLabel* logo3 = nullptr;
  std::array<QLabel*, 2> ima{};
  QLabel* AniGIF1 = nullptr;
  QLabel* lb = nullptr;
  QLabel* lbl = nullptr;
  QLabel* bo = nullptr;
  QFrame* cofi = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lbc = nullptr;
  QCheckBox* chk = nullptr;
  QLabel* lbt = nullptr;
  QPlainTextEdit* tx = nullptr;
  QPushButton* quit = nullptr;
  QFrame* imt = nullptr;
  QCheckBox* centr = nullptr;
  std::array<QPushButton*, 3> cmd{};
  QFrame* imi = nullptr;
  std::array<QCheckBox*, 2> chtrans{};
  QCheckBox* chki = nullptr;
  QLabel* lbv = nullptr;
  QLabel* Imvg = nullptr;

  int zonechoisie = 0;
  int imagechoisie = 0;
  // The file each picture shows ("" none), as loaded.
  std::array<QString, 2> fichierimage;
  QString fichiergif;
  bool animation() const;
  bool transparent() const { return transparent_; }
  // Room left in the record for the text of element k, in characters.
  int placetexte(int k);

 protected:
  void activation() override;
  bool fermetureacceptee() override;
  void fermeture() override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void construirepanneau();
  // The record as puter would write it.
  LogoRec etatecran() const;
  // Whether the window stands where the screen put the record's place, moved
  // and made smaller to fit it: no change of the user's.
  bool placeduregistre() const;
  // The record changed by `changer` on a copy, written when its typed form
  // fits, and kept in memory once written (modifierlogo); false after a
  // message, memory and file as they were.
  bool ecrire(const std::function<void(LogoRec&)>& changer);
  bool chargerimage(int i, const QString& fichier);
  bool chargergif(const QString& fichier);
  void poserbordure(QWidget* w, bool bordure);
  void poserstretch(int i, bool etire);
  void afficherimage(int i);
  void transparence(bool oui);
  void animer(bool oui);
  void textechange();
  void toucheF(int touche, Qt::KeyboardModifiers m);
  void suiterelache(Qt::MouseButton b);
  void mentions();
  void mentionsdevant();

  std::array<QPixmap, 2> images_{};
  std::array<bool, 2> etire_{};
  QRubberBand* contour_ = nullptr;
  QMovie* film_ = nullptr;
  bool transparent_ = false;
  // The texts of the zones as stored (CR LF line breaks): 12, 29, 46.
  std::array<QString, 3> textes_;
  QString txprecedent_;
  bool remplissage_ = false;
  bool ecritureratee_ = false;  // a closing's write failed and the screen stayed once
  LogoRec surdisque_;  // the record as the file holds it, last read or written here
  // A drag or a resize by the mouse.
  QWidget* glisse_ = nullptr;
  QPoint prise_;
  int redim_ = -1;
};
