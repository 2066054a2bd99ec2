#pragma once
// The combined player lists as files: a list "Seniors" is the file
// "Seniors_LJX" of the lists folder ("Divers" of the common folder), records
// of LjxRec, record k holding row k of the list's grid. Only the combined
// lists window writes them; readers check them with verifliste.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

#include "socle/empreinte.h"

namespace fichierliste {

inline const QString suffixe = QStringLiteral("_LJX");
constexpr int longueurnom = 30;

// One row of the list's grid: the four texts of its record.
struct Ligne {
  QString joueur, championnat, dossier, equipe;
};

// The whole content of a list: record k for row k, only rows whose player
// cell is filled; a gap before the last filled row is a record of zero bytes,
// and the content ends with the last filled row (empty for none). Texts are
// cut or blank-padded to their widths, `reserve` 0.
QByteArray contenu(const QVector<Ligne>& lignes);
// The list replaced whole by those rows (the safe writer): it holds the old
// content or the new one, never a mix. An ErreurExecution tells why not.
// Given `lu`, the list as a window read it: ecrituresure::ModifieAilleurs,
// nothing written, when it was changed elsewhere since.
void ecrire(const QString& chemin, const QVector<Ligne>& lignes, const Releve* lu = nullptr);
// The records of a list file, as stored (blanks kept, a NUL ending a text:
// a gap record has no name); empty when missing.
QVector<Ligne> lire(const QString& chemin);

// The list file and its squad layout (list name + ".LIS") removed; false when
// the list file stays.
bool supprimer(const QString& dossier, const QString& nomfichier);

// What a name typed at creation gives: nothing (empty or blanks only, said
// nowhere), a refusal (the message has been shown), or the trimmed name.
struct NomCreation {
  enum Issue { rien, refuse, accepte } issue = rien;
  QString nom;
};
// The rules on names of creation: at most 30 characters as typed, none of
// the signs verifnomfichier forbids (its message), and, trimmed, no list of
// `existantes` of the same name without regard to case.
NomCreation examinercreation(const QString& tape, const QStringList& existantes);

// Renaming the list `ancien` (a file name with "_LJX") to `nouveaunom` (a
// list name, its trailing blanks removed first): the squad layout keeps its
// name. Every refusal has been told in French; the list and its file are then
// as they were.
enum class Renommage { rien, refuse, existe, fait };
Renommage renommer(const QString& dossier, const QString& ancien, const QString& nouveaunom);

}  // namespace fichierliste

struct JoueursRec;
// The short name of a player record in proper case ("Dupont J.", or the
// surname alone), empty for a record without surname; a record never
// written (zero bytes) has none.
QString nomcourtjoueur(const JoueursRec& j);
