#pragma once
// The one way the program talks to the user in a box: messages, input boxes,
// file, colour, font and printer dialogs, and every modal show. Tests install a
// Repondeur that answers in order; no code calls QMessageBox directly.
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

namespace ui {

// Message-box style, as the callers combine it: buttons + icon + default + help.
namespace style {
constexpr int OK = 0;
constexpr int OKAnnuler = 1;
constexpr int AbandonReessayerIgnorer = 2;
constexpr int OuiNonAnnuler = 3;
constexpr int OuiNon = 4;
constexpr int ReessayerAnnuler = 5;
constexpr int Critique = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefautBouton2 = 256;
constexpr int DefautBouton3 = 512;
constexpr int BoutonAide = 16384;
}  // namespace style

// Answers.
namespace reponse {
constexpr int OK = 1;
constexpr int Annuler = 2;
constexpr int Abandon = 3;
constexpr int Reessayer = 4;
constexpr int Ignorer = 5;
constexpr int Oui = 6;
constexpr int Non = 7;
}  // namespace reponse

struct Police {
  QFont police;
  QColor couleur = Qt::black;
  bool souligne = false;
  bool barre = false;
};

// What a box asks; the scripted responder of the tests sees this.
struct Boite {
  enum Genre { Message, Saisie, FichierOuvrir, FichierEnregistrer, Dossier, Couleur, ChoixPolice, Modale, Imprimante };
  Genre genre = Message;
  QString texte{};  // message or prompt; for a modal window its object name; for a printer its name
  QString titre{};
  int style = 0;    // message boxes; the font dialog's options
  int contexte = 0; // help context, 0 = none
  QString defaut{}; // input box default, file dialog start name or folder
  int curseur = -1; // input box: where the caret stands in `defaut` (-1: the box's own place)
  QString filtre{}; // file dialogs
  // File dialogs opened with their settings (DialogueFichier): the start
  // folder, the extension added to a name typed without one, and whether the
  // dialog itself asks before replacing an existing file.
  QString dossier{};
  QString extension{};
  bool demanderRemplacement = true;
  // The font dialog's Apply, when it has one: shows that font on its target.
  std::function<void(const Police&)> appliquer{};
};

struct Reponse {
  int bouton = reponse::OK;  // message boxes, modal windows (their result code)
  QString texte{};           // input box text, chosen file; empty = cancelled
  std::optional<QColor> couleur{};
  std::optional<Police> police{};
};

class Repondeur {
 public:
  virtual ~Repondeur() = default;
  virtual Reponse repondre(const Boite& boite, QDialog* fenetre) = 0;
  // An answer that cannot end its box (one the box's check refuses again): the
  // box gives up as on Annuler, and a test's responder fails the test by it.
  virtual void fauteduscript(const QString& faute) { (void)faute; }
};

// Installs (or removes, with nullptr) the responder; it is not owned.
void installerRepondeur(Repondeur* r);
Repondeur* repondeur();

// While one lives, the boxes shown take `fenetre`'s window as their parent
// where they took the active window: a question asked for a window that is
// closing comes in front with that window, whatever the window manager has
// activated by then. The latest one alive holds; a hidden window gives no
// parent. `devant` runs once, when the first box is built under it.
class ProprietaireBoites {
 public:
  explicit ProprietaireBoites(QWidget* fenetre, std::function<void(QWidget*)> devant = {});
  ~ProprietaireBoites();
  ProprietaireBoites(const ProprietaireBoites&) = delete;
  ProprietaireBoites& operator=(const ProprietaireBoites&) = delete;
  // The parent of a box built now: the owner's window, or the active window.
  static QWidget* parentboite();

 private:
  ProprietaireBoites* precedent_;
  QWidget* fenetre_;  // watched by garde_ in the .cpp
  std::function<void(QWidget*)> devant_;
  std::unique_ptr<QObject> garde_;
};

// Message box; returns one of reponse::*. Esc and the close box answer Annuler
// on a box that has it and OK on a box of OK alone; on any other box (Oui/Non,
// Abandonner/Réessayer/Ignorer) they do nothing: only a button answers.
int msgbox(const QString& texte, int style = style::OK, const QString& titre = QString(),
           const QString& fichierAide = QString(), int contexte = 0);
// How many message boxes have been shown so far (answered by the user or the
// responder): a caller tells by it whether a step said anything itself.
int nombremessages();
// How many of them were refusals (refuser's).
int nombrerefus();
// A control's text refused: the control takes the focus, its caret at `curseur`
// (-1: the end) and nothing selected, whatever its focus-in selects; then the
// message, as msgbox shows it. An editable combo box is refused in its line.
// With no control, the box being left (BoiteQuittee) is refused, or none.
void refuser(QWidget* controle, int curseur, const QString& texte, int style = style::Critique,
             const QString& titre = QString(), const QString& fichierAide = QString(), int contexte = 0);
// While one lives, a leaving's save runs for `boite`: what it refuses with no
// control of its own is that box's text. The latest one alive holds.
class BoiteQuittee {
 public:
  explicit BoiteQuittee(QWidget* boite);
  ~BoiteQuittee();
  BoiteQuittee(const BoiteQuittee&) = delete;
  BoiteQuittee& operator=(const BoiteQuittee&) = delete;
  static QWidget* boite();

 private:
  BoiteQuittee* precedente_;
  QPointer<QWidget> boite_;
};
// While one lives, the first refusal said (refuser's, of OK alone) asks after
// its own text « Abandonner ce qui a été tapé ? », Oui and Non, Non the
// default: a leaving the user did not aim at the box (a closing, a scroll bar)
// may drop the typing instead of holding the window. Any other message (a
// failed write) is shown as it stands.
class AbandonPossible {
 public:
  AbandonPossible();
  ~AbandonPossible();
  AbandonPossible(const AbandonPossible&) = delete;
  AbandonPossible& operator=(const AbandonPossible&) = delete;
  // Oui was answered.
  bool abandonne() const { return abandonne_; }
  // The dialog service's: the one alive that has not asked yet, or nullptr; its answer.
  static AbandonPossible* enattente();
  void repondre(int bouton);

 private:
  AbandonPossible* precedent_;
  bool pose_ = false;
  bool abandonne_ = false;
};
// The box msgbox shows, built and not shown (tests measure its layout).
std::unique_ptr<QDialog> boitemessage(const QString& texte, int style, const QString& titre);
// Why an input box's answer is refused: the message, shown as msgbox shows it,
// and the caret's place in the answer once the box is back (-1: its end).
struct Refus {
  QString message;
  int style = style::Critique;
  QString titre;  // empty: the box's title
  int curseur = -1;
  QString fichierAide;  // the message's Help button, with `contexte` (0: none)
  int contexte = 0;
};
// The check an input box runs at OK: the refusal, or nothing when the answer is taken.
using Verification = std::function<std::optional<Refus>(const QString&)>;
// What an input box's answer is: a text, or a name, whose spaces (a no-break, thin or
// ideographic one) are blanks, as in a name's cell (editeurscellule::blancsDuNom).
enum class Attendu { texte, nom };
// Input box; Cancel gives "". Its answer, checked and given, keeps what prints alone, as a
// cell keeps it (editeurscellule::imprimable): a pasted tab, line break, soft hyphen or
// U+200B is left out. With a check, an answer it refuses (an empty one
// too) is said as refuser says it, and the box stays open holding it, the caret
// at the refusal's place, nothing selected, so that the typing goes on. A
// scripted answer runs the same check; Annuler as its button gives "".
QString inputbox(const QString& invite, const QString& titre = QString(), const QString& defaut = QString(),
                 const Verification& verification = {}, Attendu attendu = Attendu::texte);
// The same with a Help button that opens topic `contexte` of the help file while the box stays open.
QString inputbox(const QString& invite, const QString& titre, const QString& defaut, const QString& fichierAide,
                 int contexte, const Verification& verification = {}, Attendu attendu = Attendu::texte);
// File dialogs; an empty text when cancelled.
QString fichierOuvrir(const QString& titre, const QString& filtre, const QString& depart = QString());
QString fichierEnregistrer(const QString& titre, const QString& filtre, const QString& depart = QString());
QString choisirDossier(const QString& titre, const QString& depart = QString());
std::optional<QColor> choisirCouleur(const QColor& initiale, const QString& titre = QString());
// Font dialog options, as the callers number them: screen fonts, effects
// (colour, underline, strikethrough), an Apply button. The dialog always offers
// the screen fonts and the effects; the Apply option adds its button.
namespace optionspolice {
constexpr int ecran = 1, effets = 256, appliquer = 512;
}
// The font dialog. With the Apply option, Apply hands the font to `appliquer`
// and the dialog stays open; Cancel after an Apply calls `retablir`, or, without
// it, hands `initiale` back to `appliquer` (one font on the target before).
std::optional<Police> choisirPolice(const Police& initiale, const QString& titre = QString(), int options = 0,
                                    const std::function<void(const Police&)>& appliquer = {},
                                    const std::function<void()>& retablir = {});
// A file dialog with the common dialog's settings. The start name may carry
// its folder, which then wins over `dossier`, as in the Windows dialog. The
// answer gets `extension` when the chosen name has none; empty when cancelled.
struct DialogueFichier {
  QString titre;
  QString filtre;
  QString nom;
  QString dossier;
  QString extension;  // without the dot
  bool demanderRemplacement = true;
  int filtrechoisi = 0;  // the filter shown first, from 0
  // The name the caller will write for the one chosen (its own case, say):
  // the one a save box asks about replacing, and its answer.
  std::function<QString(const QString&)> nomecrit{};
  // The file the caller has open: chosen again (as chosen or as written), a save box asks
  // nothing about replacing it, the caller writing it as its plain save does.
  QString fichierouvert{};
};
QString fichierOuvrir(const DialogueFichier& d);
QString fichierEnregistrer(const DialogueFichier& d);
// The printer's set-up box on `imprimante`, titled `titre`: the printer or
// « Fichier PDF », the paper, the orientation, the copies. True when accepted
// (the printer then holds the choices), false when cancelled, Esc and the close
// box included. A scripted answer OK presses OK on the box as it stands.
bool configurerImprimante(QPrinter& imprimante, const QString& titre, QWidget* parent = nullptr);
// Shows a window modally and returns its result code. The end of the session
// may close the window before this returns (rejected, or unloaded when the
// registry holds it): the caller touches nothing of it afterwards but its
// result, and a window of its own stack only through its scope's end.
int executerModal(QDialog* fenetre);

// A modal or owned window, a box, a help page shows in front of every window of the
// program, those kept above the others (a comment, the calendar, the player picker)
// too: a plain window of its owner would open under them, its buttons hidden, the
// program seemingly frozen. Every road that shows one runs this first: above the
// others while such a window is on the screen, as any other once none is (a window
// the program itself keeps above the others stays so).
void devantdetout(QWidget* fenetre);

// The program's beep.
void bip();

}  // namespace ui
