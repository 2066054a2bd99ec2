#pragma once
// What the players window computes on the players file "Jnn.BRL" and its photo
// file "Photonn.BRL", apart from its controls: the numbers typed in the card,
// the date key of the category update, the order of a sort, the moves of an
// insert, a delete and a sort over both files held in memory, and the fee
// state read from a person's fee file.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstdint>

#include "core/cotisationsrec.h"

namespace fichejoueurs {

// The sections of the file: players 1 to 65, officials 66 to 80.
constexpr int premierjoueur = 1, dernierjoueur = 65, premierdirigeant = 66, dernierdirigeant = 80;

// Year, month and day of a date "JJ/MM/AAAA" as one number (15/03/1990 gives
// 19900315); a blank text gives 0.
int32_t transdat(const QString& date);

// A number typed in the card: its leading number ("12b" is 12, "abc" 0),
// rounded to the nearest integer, halves to the even one. Beyond the 16-bit
// range: ErreurExecution(depassement).
int16_t nombresaisi(const QString& texte);

// Characters the surnames refuse (circumflex, diaeresis, à, è, é, ö), and the
// message that says so: « Vous avez tapé », or « Vous avez collé » for a text `colle`
// (pasted on a closed cell, dropped, imported).
bool caractererefuse(QChar c);
QString messageaccent(QChar c, bool colle = false);
// A surname given whole (pasted, imported, an edit ended) that was `avant`: the message of the
// first of those characters that `apres` holds more often than `avant` did, as its keys would
// have said it, in the words of a paste when `colle`; empty when none. Those the name held
// already stay, as they do under the keys.
QString accentajoute(const QString& avant, const QString& apres, bool colle = false);

// The record numbers premier.. in their sorted order: the run from premier up
// to the record before the first blank surname (noms[0] is record premier),
// sorted on the upper-cased surnames by their Windows-1252 codes; sens 0 from
// A to Z, 1 from Z to A; equal surnames keep their order.
QVector<int> ordretri(const QVector<QString>& noms, int premier, int sens);

// Both files in memory, record n at (n - 1) * length. A photo file that does
// not exist is empty and stays so.
struct Fichiers {
  QByteArray joueurs;
  QByteArray photos;
  bool avecphotos = false;
};
// The record as blanked: every field blank or 0; for a photo record only its
// picture name goes blank.
void viderjoueur(Fichiers& f, int n);
// Records n..dernier - 1 move one down (the last is lost), record n blank.
void inserer(Fichiers& f, int n, int dernier);
// Records n + 1..dernier move one up, record dernier blank.
void supprimer(Fichiers& f, int n, int dernier);
// Records premier.. take the records of `ordre` in turn; every other record stays.
void reordonner(Fichiers& f, int premier, const QVector<int>& ordre);

// The fee state of the licence account and the amount due (the fee less the
// credit); the texts of the card's "Cotisation" line.
QString etatcotisation(const CotisationsRec& c, float& du);
// The name of a person's fee file: surname and first name in name case, one blank between.
QString nomcotisation(const QString& nom, const QString& prenom);
// The fee file of that name in dossiercommun's "Divers/cotisations" (any
// case), or empty when the name would leave that folder or nothing of that
// name is there; what is there is not looked at (the reader refuses a link
// out of the folder or what is no fee record).
QString fichiercotisation(const QString& dossiercommun, const QString& nomfichier);

}  // namespace fichejoueurs
