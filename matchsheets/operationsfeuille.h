#pragma once
// The small operations of the match sheet window that its loading, editing
// and searches share. They work on the fixed files of the current team.
#include <QString>
#include <vector>

namespace operationsfeuille {

// The shirt number a sheet shows for a player: the number of the first player
// (records 1 to 65 of number 5, officials never) whose display name equals the
// name, else the stored number, and defaut when that gives 0; without a match
// (or with no players file open, or an empty name), the stored number. The
// caller's name becomes the trimmed, upper-cased name.
int fndo(QString& nom, int defaut, int stocke);

// fndo for the names of one sheet shown: the players file is read once, when
// this is made, and each name then found among the names decoded once.
class NumerosJoueurs {
 public:
  NumerosJoueurs();
  int operator()(QString& nom, int defaut, int stocke) const;

 private:
  bool ouvert_ = false;
  std::vector<char> octets_;  // records 1 to 65 as read
  std::vector<QString> noms_;  // their display names, upper-cased
};

// True when one of records 1 to 50 of the players file has a surname;
// otherwise the message of a team without players and false.
bool verijo();

// The referees' (record 6) and stadiums' (record 8) lists of the predefined
// lists file, as drop-down items.
QString listearbitres();
QString listestades();

// The name case option, slot 38 of parameters record 1: 0 as typed, 1 upper
// case, 2 lower case, 3 proper case. An empty or out-of-range option is
// repaired to 3 and record 1 written back.
int optioncasse();
// The text trimmed and put in the chosen case, in the caller's variable as well.
QString transcap(QString& texte);
// The same with the option already read (a sheet shown reads it once for all its names).
QString transcapselon(QString& texte, int option);

// " à la 23ème Mn", " à la 1ère Mn".
QString forminut(int minute);

// When the current team (numequipe) has a players file, its match-sheet file
// on number 6, created with its blank records when missing. True when opened.
bool ouvrirfeuilles();

}  // namespace operationsfeuille

namespace operationsfeuille {

// The opponent of a team on a day, from that day's match-day file read
// privately (neither journee nor number 3 moves); empty when it has no match.
QString adversairedujour(const QString& equipe, int jour);
// The first team of that name (trimmed, upper-cased) that has a match-sheet
// file, read without moving number 6 or the teams buffer; 0 when none.
int equipeavecfeuilles(const QString& nom);

}  // namespace operationsfeuille
