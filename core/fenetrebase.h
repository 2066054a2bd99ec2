#pragma once
// What every window of the program shares, in one implementation for its two
// forms (FenetreDialogue over QDialog, FenetreWidget over QWidget):
// - its name as object name, and Qt::WA_DeleteOnClose unless it opts out;
// - on activation: numecran := its screen (when it has one), feuilleactive :=
//   the window, the normal pointer, its texture zones painted, then its own
//   activation(); an activation is the program's active window changing: the
//   window that was active when another program took the keys runs none when
//   it comes back;
// - a Ctrl+Shift mouse release over one of its zones opens the texture window
//   on that zone;
// - Esc closes a dialog (as Qt does) and not a widget window; either may say
//   otherwise;
// - a closing that runs exactly once however the window closes (done, the
//   close box, Esc, the registry's unload), as the window: numecran is its
//   screen and the boxes it shows come in front with it; every grid's open
//   edit ends first, and the text box that holds the keys, typed in, is left
//   (its window's filter runs its save; a refusal there offers to drop the
//   typing), then fermetureacceptee() may refuse it,
//   and then nothing of the closing runs and the window stays; otherwise
//   fermeture(), then the context it declared is put back, then the active
//   pointers that point into it are cleared, then apresfermeture(). A window that stays loaded when
//   closed (no WA_DeleteOnClose) closes again after it is shown again.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QCloseEvent;
class QKeyEvent;

// What a window puts back when it closes: the variables as they were when it
// took them (retenircontexte), then the fixed files reopened on them.
namespace contexte {
enum Element : uint32_t {
  nomequipe = 1u << 0,
  numequipe = 1u << 1,
  journee = 1u << 2,
  repertoirecourant = 1u << 3,
  codeappel = 1u << 4,
  dossiercourant = 1u << 5,
  // The files, reopened in this order after every variable is back.
  fichierjournee = 1u << 8,  // ouvrirjournee(): number 3 on journee
  equipe = 1u << 9,          // chercherequipe(): numequipe and the team's files for nomequipe
  fichierjoueurs = 1u << 10,  // ouvrirjoueurs(numequipe): number 5
  journeeconsultee = 1u << 11,  // consulterjournee(): number 3 on journee, read only, never created
};

// The values, taken at once.
struct Instantane {
  uint32_t elements = 0;
  QString nomequipe, repertoirecourant, dossiercourant;
  int16_t numequipe = 0, journee = 0, codeappel = 0;
};
Instantane prendre(uint32_t elements);
void remettre(const Instantane& i);
}  // namespace contexte

// The lifecycle's steps, apart from the form; the window template calls them.
namespace cyclefenetre {
struct Zone {
  QWidget* controle;
  int16_t numero;
  int16_t genre;  // 1 the window itself, 2 a control of it
  QWidget* poignee = nullptr;  // a control over the zone that answers for it
};
// numecran (when the window has a screen) and feuilleactive.
void prendre(QWidget* fenetre, int16_t ecran);
// prendre and the normal pointer (not for a tool window), then the zones painted.
void activer(QWidget* fenetre, int16_t ecran, const std::vector<Zone>& zones, bool outil);
// The zone under a Ctrl+Shift release on `objet`, or nullptr.
const Zone* zonetouchee(QObject* objet, QEvent* e, const std::vector<Zone>& zones);
void changer(const Zone& z);
// feuilleactive, grilleactive and graphactif, where they point into the window.
void effacerpointeurs(QWidget* fenetre);
// The text box that `w` is or types for (the line of a spin box or of an editable list
// answers for its control), outside any grid: a line, a spin box, an editable list, a
// text area; or nullptr.
QWidget* boitede(QWidget* w);
// The text box of `fenetre` that holds its keys, or nullptr.
QWidget* boitesaisie(QWidget* fenetre);
// What the box shows.
QString texteboite(const QWidget* boite);
// The box's entry: the text it holds now is the one its typing is told from, unless it has
// one already (a box is entered once; it keeps its text when the window comes back).
void noterentree(QWidget* boite);
// Whether the box was entered before.
bool entree(const QWidget* boite);
// Its whole text selected, once the event under way is done.
void toutselectionner(QWidget* boite);
// Whether the user typed in the box: its text differs from the one it held at its entry, or
// since the program last set it or its typing was taken (erasing what was typed is no typing).
bool tapee(const QWidget* boite);
// Its typing taken: the text it holds is the one to tell the next typing from.
void frappeprise(QWidget* boite);
// Its typing dropped: the box holds its entry's text again.
void abandonnerfrappe(QWidget* boite);
// The typing `texte` put back in the box, as typed (what it is told from stays its entry's text).
void rendrefrappe(QWidget* boite, const QString& texte);

// Whether `fenetre`'s WindowActivate makes it the program's active window in
// place of another (of its windows, a box included, directly or with another
// program in between): false when it is the window that was active when the
// program lost the keys, come back.
bool nouvelleactivation(QWidget* fenetre);
// `fenetre` hidden: shown again, its activation is a new one.
void oublieractive(QWidget* fenetre);

// The typing a session's save agreed to drop (« Oui » to « Abandonner ce qui a
// été tapé ? »), left in its box until the session manager says the logout goes
// on: `abandonneralafin` notes it, `abandonsfin` drops each one whose box
// still holds what was noted, `oublierabandons` forgets them (a new save asks again).
void abandonneralafin(QWidget* boite);
void abandonsfin();
void oublierabandons();
}  // namespace cyclefenetre

template <class Forme>
class FenetreBase : public Forme {
 public:
  // True from the closing until the window is shown again.
  bool fermee() const { return fermee_; }
  int16_t ecran() const { return ecran_; }
  void setVisible(bool visible) override;
  // The closing's question asked as the closing asks it (its screen, its
  // grids' edits ended, its boxes over it), the window kept open: the desktop
  // session saves before it ends, and may yet be cancelled. False when the
  // window must stay. A typing the user agrees to drop stays in its box, noted
  // for the logout's going on (cyclefenetre::abandonneralafin); the question
  // after it is asked on the box as dropped.
  bool demandersansfermer();

 protected:
  // nom: the registry's name of the window, its line in the table of screens.
  explicit FenetreBase(const QString& nom, QWidget* parent = nullptr);

  // --- What a window declares, in its constructor.
  // A zone whose background the user may change; genre 1 is the window itself.
  // A zone the window's line in the table of screens does not list is a fault (std::logic_error).
  void zonetexture(QWidget* controle, int16_t numero, int16_t genre = 2);
  // A control lying over a declared zone that answers the background choice for it.
  void poigneetexture(QWidget* poignee, int16_t numero);
  // The context put back on closing, its values taken now; called again, it takes them again.
  void retenircontexte(uint32_t elements);
  // Nothing is put back (a window whose closing hands its context on).
  void oubliercontexte() { contexte_ = {}; }
  void echapferme(bool oui) { echap_ = oui; }
  // A tool that works for the window in front (texture, config2, configraph): its activation
  // leaves numecran, feuilleactive and the pointer to that window.
  void fenetreoutil() { outil_ = true; }
  // The window is hidden, not destroyed, when it closes.
  void garderafermeture() { this->setAttribute(Qt::WA_DeleteOnClose, false); }
  // While the closing runs: true when it comes from the user's own close box
  // (a spontaneous close event), false for a closing by the program.
  bool fermeturespontanee() const { return spontanee_; }
  // While the closing runs: true when the program closes the window (the
  // registry unloads it: Quitter's walk, fermerfenetres, an unload by name).
  // A view holds nothing to save: it closes at once then, where the user's
  // close may first put a panel of it away.
  bool fermetureduprogramme() const;

  // numecran and feuilleactive on the window now, before it is shown: a window that loads its
  // data in its constructor, for the shared procedures that work on the active sheet and the
  // screen in front (as at an activation, the pointer and the zones left alone).
  void deveniractive() { cyclefenetre::prendre(this, ecran_); }

  // --- Hooks.
  virtual void activation() {}
  // False keeps the window open (a refused text, a save that failed, a panel that closes first).
  // Every grid's open edit has ended before; the save questions are asked here, before
  // anything of the closing is unloaded.
  virtual bool fermetureacceptee() { return true; }
  // The question alone, for demandersansfermer(): a window whose closing does
  // more than ask (closes others) answers with its own question only.
  virtual bool questionsansfermer() { return fermetureacceptee(); }
  virtual void fermeture() {}
  // The grid form's own step, after fermeture() and before the context.
  virtual void fermeturegrilles() {}
  // Last, once the context is back (a caller handed the hand back).
  virtual void apresfermeture() {}

  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // Runs the closing if it has not run; false when the window refused it.
  bool fermerfenetre();
  // Every grid's open edit ended as a command ends it, the text checked and
  // stored in place, then the text box that holds the keys, when the user
  // typed in it, left as a move of the focus leaves it: the window's own
  // filter gets a FocusOut (Qt::OtherFocusReason) for it and runs its save,
  // the box keeping the keys and its caret. The closing runs it first, and so
  // does each handler that reloads or refills a grid or acts from a scroll bar
  // or a button that takes no focus. False when a refused text keeps its
  // editor, or the box's save refused its text (ui::refuser); the handler then
  // changes nothing. A box the save shows that is no refusal (a failed write,
  // an error told) does not stop it: the typing stays untaken, and the handler
  // goes on. With `abandon` (the closing, a scroll bar, an
  // arrow: a leaving the user did not aim at the box), the box's refusal asks
  // « Abandonner ce qui a été tapé ? »: Oui puts its entry's text back and the
  // handler goes on; a grid's refused editor still holds.
  bool editionsfinies(bool abandon = false);
  // For a filter that saves a box on its leaving: on a FocusOut of `boite` that
  // leaves it with its text typed, runs `sauver` and answers true. No leaving:
  // another window or program taking the keys (the box is left when the user
  // comes back and leaves it), its own context menu, a popup; the box with no
  // typing (its entry's text, or its typing taken); the same refused text lost
  // again by the same move (one leaving, one refusal). A refusal with no
  // control of its own (ui::refuser(nullptr, ...)) refuses the box: the box
  // takes the focus back from the control the user went to.
  bool sortieDeBoite(QObject* boite, QEvent* e, const std::function<void()>& sauver);
  // For a filter that selects a box's text as it gets the focus: on the user's
  // entry (a click, Tab, the program's move), the whole text is selected once the
  // entry is done, and true; not when the window comes back to the box or a
  // popup closes over it, whose caret and selection stay as the user left them.
  bool entreeDansBoite(QObject* boite, QEvent* e);

 private:
  // f() run as this window: numecran its screen, its boxes owned by it.
  template <class F>
  bool commefenetre(F&& f);

  int16_t ecran_;
  std::vector<cyclefenetre::Zone> zones_;
  contexte::Instantane contexte_;
  bool echap_;
  bool outil_ = false;
  bool fermee_ = false;
  bool enfermeture_ = false;
  bool spontanee_ = false;
  QPointer<QWidget> refusee_;  // the box whose leaving was refused, until the event loop turns
  QString texterefuse_;
  QPointer<QObject> sauvant_;  // the box whose save sortieDeBoite() runs
  bool quittant_ = false;  // editionsfinies() is leaving the box
  bool sansfermer_ = false;  // demandersansfermer() asks: a typing dropped is given back after
  QPointer<QWidget> rendue_;  // the box whose typing it dropped, that typing, and the text left
  QString texterendu_, texteabandonne_;
};

extern template class FenetreBase<QDialog>;
extern template class FenetreBase<QWidget>;

// The dialog form: done() (OK, Cancel, reject) goes through the same closing.
class FenetreDialogue : public FenetreBase<QDialog> {
 public:
  void done(int r) override;

 protected:
  using FenetreBase<QDialog>::FenetreBase;
};

using FenetreWidget = FenetreBase<QWidget>;
