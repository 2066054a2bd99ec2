#pragma once
// What the match dates window shows of a match and writes back: the row key,
// the day's title, the match's own date when it differs from the day's, the
// "Joué" state with the automatic "Remis", and the fields a typed cell sets.
#include <QDate>
#include <QString>
#include <cstdint>

#include "core/journrec.h"

namespace datrenclignes {

// Day 5, match 3: "05-03".
QString cle(int jour, int match);
// Day and match of a key; false (both 0) for a row without key.
bool lirecle(const QString& texte, int& jour, int& match);
// "Samedi 12 Août 2002   (5)"; only "   (5)" for a day never dated.
QString titre(const JournRec& premier, int jour);
// Column 7: the match's own date when it is 10 characters long and not the day's date.
QString datepropre(const JournRec& r);
// JJ/MM/AAAA as yyyymmdd; 0 for anything else.
int32_t nombredate(const QString& jjmmaaaa);

struct Etat {
  QString joue;          // "Oui", "Non" or empty
  uint32_t couleur = 0;  // of the "Joué" text
  bool remis = false;    // column 1 and statut take "Remis" (the record is to be written)
};
// colonne1 and colonne7: what the row shows in those columns.
Etat etat(const JournRec& r, const QString& colonne1, const QString& colonne7, const QDate& aujourdhui);

// Column 7 as typed: six digits, jj/mm/aa and eight digits become jj/mm/aaaa
// (two-digit years by the program's sliding pivot); any other text stays.
QString datesaisie(const QString& texte);
// Column 8 as typed: "15h30" (or "1530"), 00h00 to 23h59; false for any other
// non-empty text. Empty is no time (0).
bool heurevalide(const QString& texte);
// Why a pasted or imported text is no time of column 8; empty when it is one.
QString refusheure(const QString& texte);
// The field of column 1 (statut), 7 (datematch), 8 (heure), 9 (lieu) or 10 (arbitres) from its cell.
void appliquer(JournRec& r, int colonne, const QString& texte);

}  // namespace datrenclignes
