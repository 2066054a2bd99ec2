#pragma once
// The text editors of the cells: one line (also an editable list's) and several lines.
// Everything that enters them without a key of theirs (a paste by the menu's « Coller »,
// Ctrl+V, Shift+Insert or a middle click, a drop, an input method's commit: dead keys,
// compose) goes to one function, given at construction, that judges it and puts in what
// passes with `mettre`, the paste one undo step of its own. Typed keys, undo and redo stay
// the editor's own (Ctrl+Y redoes too); an input method's preedit passes as the editor shows
// it. A line with a case format gets its typed and pasted letters in that case, its undo
// history kept.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <functional>
#include <utility>

// `texte` arrives in `editeur` at its caret, over its selection.
using ArriveeTexte = std::function<void(QWidget* editeur, const QString& texte)>;

class EditeurLigne : public QLineEdit {
 public:
  EditeurLigne(QWidget* parent, ArriveeTexte arrivee);
  // 0 lower case, 1 as typed, 2 upper case.
  void imposerCasse(int casse) { casse_ = casse; }
  QString enCasse(const QString& texte) const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  ArriveeTexte arrivee_;
  int casse_ = 1;
};

class EditeurLignes : public QPlainTextEdit {
 public:
  // At most `longueurMax` characters, a line break one (the LF the cell gets).
  EditeurLignes(QWidget* parent, ArriveeTexte arrivee, int longueurMax);
  int longueurMax() const { return longueurMax_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool viewportEvent(QEvent* e) override;

 private:
  ArriveeTexte arrivee_;
  int longueurMax_;
};

namespace editeurscellule {
// The line of a line editor or of an editable list, or nullptr.
QLineEdit* ligne(QWidget* editeur);
// `texte` put in at the caret of `editeur` (a line, a list's line or several lines), over its
// selection, without being judged again.
void mettre(QWidget* editeur, const QString& texte);
// How many UTF-16 units the length limit of `editeur` leaves room for, its selection replaced;
// negative when it holds more than its limit.
int place(const QWidget* editeur);
// The caret left where the next character would go, nothing selected.
void deselectionner(QWidget* editeur);
// While it lives, what is put in `editeur` is one undo step, apart from the typing before
// and after it, as the editor's own paste is.
class UneEtape {
 public:
  explicit UneEtape(QWidget* editeur);
  ~UneEtape();
  UneEtape(const UneEtape&) = delete;
  UneEtape& operator=(const UneEtape&) = delete;

 private:
  QPointer<QLineEdit> ligne_;
  QTextCursor bloc_;  // of a several-lines editor's document
};
// The text a key types into an editor, by the editors' toolkit's rule: its text when it is not
// empty, does not start with a control character and neither Ctrl nor Ctrl+Shift is held
// (AltGr types); empty otherwise.
QString texteTape(const QKeyEvent* e);
// The code point that starts at `k` in `t` and how many units it takes; a lone surrogate is
// one unit, and no character.
std::pair<char32_t, int> pointDe(const QString& t, qsizetype k);
// What a character that enters a cell is, the one rule for every road into a cell: a line
// break (LF, CR, U+0085, U+2028, U+2029), a tab, a character that prints, or one that does
// not (a control, a format character such as U+200B or U+00AD, a private or unassigned one,
// a lone surrogate).
enum class Genre { imprimable, saut, tabulation, invisible };
Genre genreDe(char32_t x);
// `texte` without what does not print (genreDe: the invisible characters, tabs and line
// breaks): a text that comes from another file into a record's one-line field, a list's item.
QString imprimable(const QString& texte);
// A text that did not come from a single key (a paste, a drop, an input method's commit, a
// workbook's cell) in composed form (NFC), as the code page holds it: « e » + U+0301 is « é ».
QString compose(const QString& texte);
// `texte` in a cell's case: 0 lower, 1 as it comes, 2 upper (« ß » is « SS » in capitals).
QString enCasse(const QString& texte, int casse);
// Whether `x` is a space of Unicode (general category Zs: U+0020, the no-break U+00A0 and
// U+202F, the thin U+2009, the ideographic U+3000 ...), which a name takes as a blank.
bool espace(char32_t x);
// A name's text with each of those spaces a blank, so that it looks and compares as the one
// typed with blanks.
QString blancsDuNom(const QString& texte);
// The start of a text that comes without keys worth composing and judging for a room of
// `longueur` UTF-16 units (0: no length): a few times that room, never past a line editor's
// own maximum, never half a character; so that a paste costs what its cell keeps.
QString borne(const QString& texte, int longueur);
// No more than `longueur` UTF-16 units of `texte` when above 0, never half a character.
QString couper(const QString& texte, int longueur);
// One field of a text that comes without keys, as a cell takes it: the entry point of the
// grid's paste with no editor open, of a drop on a closed cell and of a workbook's cells. The
// caller has split the rows (at any line break) and the fields (at tabs). Its start (`borne`)
// composed, only what prints kept, its spaces blanks when the cell holds a name (`nom`:
// blancsDuNom), kept otherwise; put in the case `casse` (0 lower, 1 as it comes, 2 upper)
// before it is cut to `longueur` (couper): « ß » is « SS » in capitals.
QString texteColle(const QString& champ, bool nom, int longueur, int casse = 1);
// Ctrl+Y, the redo key of the other systems, beside the platform's own (Ctrl+Shift+Z here).
bool retablir(const QKeyEvent* e);
// The one printable character that `texte` is, whole past 16 bits (an emoji), or -1.
int caractereSeul(const QString& texte);
}  // namespace editeurscellule
