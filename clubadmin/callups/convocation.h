#pragma once
// What the call-up sheet is composed of, apart from the window: the cells
// that the letterhead, the name block and the team of the day write, the
// match lists, the seven option flags kept in a sheet, the remembered sheet
// of the settings record, and the player behind each entry of the player list
// (the team's own file or a combined list), read through private readers.
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

#include "core/equiprec.h"
#include "core/joueursrec.h"
#include "core/ljxrec.h"

namespace convocation {

// One cell written by a fill: column, row (from 1) and its text.
struct Cellule {
  int col = 0, row = 0;
  QString texte;
  bool operator==(const Cellule&) const = default;
};

// The options, index 0 to 6, as their boxes and their flags in column 1 rows 1 to 7.
using Options = std::array<bool, 7>;
inline constexpr Options optionsdefaut{true, false, true, false, true, false, true};
extern const std::array<const char*, 7> libellesoptions;
// A flag cell read as a number: a text that does not start with one counts as 0.
int drapeau(const QString& texte);

// Header lines (ticked, text) in order: the letterhead rows 1, 2 ... of
// column 1 get the ticked lines that are not empty, without gaps.
QVector<Cellule> entete(const QVector<std::pair<bool, QString>>& lignes);

// The address of a player as the name block shows it.
struct Adresse {
  QString adresse, complement, ville;  // ville: the postcode as stored, two blanks, the town
};
Adresse adressede(const JoueursRec& j);
// The name block, rows 7 to 10 (cleared first by the caller). Without a
// player record only the name is written (nom empty: nothing). Option 1 on:
// nothing; option 4 on: column 5, lines apart; off: column 1, one address line.
QVector<Cellule> blocadresse(const QString& nom, const std::optional<JoueursRec>& joueur, const Options& o);

// The shirt number as the team block writes it: "07  ", empty for 0 or less.
QString dossard(int16_t n);
// The team of the day, heads on row 24: starters 1 to 11 in columns 1 and 2,
// substitutes 1 to 10 in columns 3 and 4, each on the next row of its own
// column from row 26; blank names leave no row.
QVector<Cellule> equipedujour(const EquipRec& f);

// The drop-down lists, items each followed by a tab.
QString listerendezvous();  // "Rendez-vous à 06h00" ... "Rendez-vous à 22h45", 68 items
QString listematchs();      // "Match à 08h00" ... "Match à 22h45", 60 items
QString listelieux();       // "A domicile", "A l'extérieur", "Sur terrain neutre"
QString listetransports();
// Team names in proper case, blanks left out, and the index of the opponent
// (trimmed, upper-cased match; the last when several) or -1.
QString listeadversaires(const QStringList& noms, const QString& adversaire, int& choisi);
// "Le " and each day's long date in proper case, days without one left out.
QString listedates(const QStringList& datesjournees);

// The caption of the window for the sheet shown.
QString titre(const QString& chemin);
// The remembered sheet of the settings slot (plain text): the path when it
// ends in ".COV" in any case, else empty (the notes window's scrambled value).
QString feuilleretenue(const QString& valeur);
// What the slot receives at closing: the path of a ".COV" sheet that the
// field holds as it is, else empty.
QString valeurretenue(const QString& chemin, int largeur);

// An entry of the player list: the text shown and the record behind it.
struct Entree {
  QString nom;
  std::optional<JoueursRec> joueur;
};
// The team's own list from its players file (records 1 to 65 with a
// surname: "Surname Firstname" in proper case); nullopt without a file.
std::optional<QVector<Entree>> joueursequipe(int equipe, const QString& dossier = {});
// The entries of a combined list file: each name as stored, with its player
// found in its championship (dossier/championnat.~6K, team equipe, short name)
// or no record when not found.
QVector<Entree> joueursliste(const QVector<LjxRec>& lignes);
// The player of a list line, or nullopt.
std::optional<JoueursRec> joueurdeligne(const LjxRec& l);

}  // namespace convocation
