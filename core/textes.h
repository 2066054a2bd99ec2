#pragma once
// Name and text helpers shared by every list, title and export.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

class Grille;

// The line break of the stored texts and messages.
inline const QString CRLF = QStringLiteral("\r\n");

// Each word with an initial capital (blanks, tabs and line breaks start a word).
QString formatnompropre(const QString& texte, int garderblancs = 0);
// The name as the championship's name-case option shows it.
QString nomaffiche(const QString& nom);
// "de ", "d' " or "du " joined to the name.
QString articlede(const QString& nom);
// The name without the captain mark "(CAP.)"; upper-cased unless gardercasse.
QString sanscapitaine(const QString& nom, int gardercasse = 0);
bool estcapitaine(const QString& nom);
// The text before the first NUL, or the value without trailing blanks.
QString nettoyerchaine(const QString& valeur);
// A text field of a record as a reader takes it: nettoyerchaine, with only what prints
// (editeurscellule::imprimable): no control byte another file brought goes on.
QString texteimprimable(const QString& valeur);
// The value when above zero, otherwise empty text; a Single or a Double with the decimal
// comma (textenombre).
QString videsizero(const QVariant& valeur);
QString nombreouvide(int n);
// Whether a typed name may be used as a file name; says why not, in French.
// Trailing blanks are removed from the caller's name. The rule of motifnom
// below for a file of longueurnommax characters at most, and the parentheses
// of the program's first list of forbidden signs besides. `entree` is the
// entry on disk with "%1" for the name, as for motifnom: what the program adds
// to the typed name counts in its length, and the message names what was typed.
constexpr int longueurnommax = 100;
bool verifnomfichier(QString& nom, const QString& entree = QStringLiteral("%1"));
// That refusal's French message, without a sound or a box; empty when the name may be used.
QString motifnomfichier(const QString& nom, const QString& entree = QStringLiteral("%1"));
// A typed name as the files keep it and the lookups compare it: the blanks and
// no-break spaces at its edges taken off (a name that differs from another by
// them alone would be another file that the lists cannot tell apart).
QString nomstocke(const QString& nom);
// The one rule of the names the user types: why the files cannot keep `nom`,
// as the French message to show, or empty when they can. The name is judged as
// stored (nomstocke). Refused: a control character, a character that
// Windows-1252 cannot hold, more than `largeur` characters (0: no field
// limit). When `entree` is given the name names a file or folder, `entree`
// being its entry on disk with "%1" for the name ("%1.CLBRL"): the signs and
// names that Windows forbids, "..", a final "." (verifnomfichier's messages)
// are refused too, and an entry longer than the file system keeps.
QString motifnom(const QString& nom, int largeur, const QString& entree = {});
// The same rule said to the user: nom becomes its stored form; false, after
// the message, when it is refused. An empty name is the caller's business.
bool verifnom(QString& nom, int largeur, const QString& entree = {});
// The character at `i` of `texte` as a message names it: itself, whole past 16 bits (an
// emoji), or its code (« U+200B ») when it does not print (editeurscellule::genreDe) or is
// a space that Windows-1252 cannot hold (« U+3000 »), so that the quotes of a refusal never
// stand empty.
QString signea(const QString& texte, qsizetype i);
// The first character of `texte` that Windows-1252 cannot hold, whole (an emoji is
// one character, not two halves), named as signea names it; empty when there is none.
QString caractereintenable(const QString& texte);
// That character refused as a cell says it, « Le caractère "Ω" ne peut pas être
// enregistré dans `lieu`. »; empty when there is none.
QString motifcaractere(const QString& texte, const QString& lieu);
// The same for a typed key's character `caractere` (a code point: an emoji
// whole); empty for a control key or a character the file keeps.
QString motiftouche(int caractere, const QString& lieu);
// A text that is not a name (a title, a caption, a free text, a path) goes
// into a one-byte file: why it cannot, when it holds a character that
// Windows-1252 cannot hold (stored, it would read back as "?"), as the French
// message to show; empty when it can. Control characters, line breaks among
// them, are the caller's business.
QString motiftexte(const QString& texte);
// The same said to the user, with its sound, under `titre`; false when refused.
bool veriftexte(const QString& texte, const QString& titre = QStringLiteral("BRALO-II"));
// The grid's cells go into a one-byte file: a text holding such a character
// is refused, typed (kept in its editor) or pasted, with motiftexte's message.
void controleansi(Grille& grille);
// The same with motifcaractere's message naming `lieu`, for the cells whose
// keys are refused in those words.
void controleansi(Grille& grille, const QString& lieu);
// The first of `noms` that is `nom` once both are taken as stored (nomstocke;
// case as `casse`), the stored name itself when listed: what a new name would
// be a twin of. Empty when none.
QString nomjumeau(const QStringList& noms, const QString& nom, Qt::CaseSensitivity casse = Qt::CaseInsensitive);
// Whether `nom`, listed among `noms`, is the twin with the blanks of another
// name there: blanks at its edges that the other lacks or has otherwise
// (older names, kept on disk as typed then; case aside too with
// Qt::CaseInsensitive). Each is opened as itself, and a rename is offered for
// this one; the name without blanks is no twin.
bool ajumeau(const QStringList& noms, const QString& nom, Qt::CaseSensitivity casse = Qt::CaseSensitive);
// The offer to rename such a twin, asked Yes / No once in the program's run
// for `nom` in `lieu` (its folder); true for Yes, false when already asked.
bool proposerrenommage(const QString& nom, const QString& titre, const QString& lieu);
// A team name goes into file names (its comments of a match day): refused, with
// the same message, when it holds a separator that would take such a name out
// of its folder; refused with a message of its own when it holds a control
// character or one that Windows-1252 cannot hold.
bool verifnomequipe(const QString& nom);
// That refusal's French message, without a sound or a box; empty when the name may be used.
QString motifnomequipe(const QString& nom);
// A team name as the files keep it and the lookups compare it: in
// Windows-1252, cut to the 25 characters of the field, trimmed, upper-cased.
QString nomequipestocke(const QString& nom);
// A column of a text export: the text padded to largeur + 1 characters.
QString alignertexte(int& largeur, const QString& texte, int cote);

template <typename T>
void echanger(T& a, T& b) {
  std::swap(a, b);
}

// Trims blanks only (not tabs or line breaks), as the program's names are compared.
QString enleverblancs(const QString& t);
QString enleverblancsdroite(const QString& t);
