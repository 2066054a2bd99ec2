#pragma once
// Career files: one file per player in the common folder's "Joueurs" folder,
// named after the player, no extension, records of 238 bytes (CarriereRec),
// one per club row of the career grid, in grid order. Only the career window
// reads and writes them. Here: the record, the folder, the listing, the grid
// row <-> record mapping both ways, the summary sums and the honours list.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

#include "core/champs.h"

struct CarriereRec : champs::Enregistrement<CarriereRec> {
  static constexpr int longueur = 238;
  static constexpr int largeurclub = 25, largeurpalmares = 35, nbpalmares = 5;

  QString club;
  int16_t premieresaison = 0;  // year of the first season with the club
  int16_t dernieresaison = 0;
  int16_t saisons = 0;
  int16_t matchs = 0;
  int16_t titulaire = 0;
  int16_t entrees = 0;
  int16_t sorties = 0;
  int16_t banc = 0;
  int16_t buts = 0;
  int16_t selections = 0;  // stored tenth, shown in column 14
  int16_t cartonsjaunes = 0;
  int16_t cartonsrouges = 0;
  int16_t blessures = 0;
  float moyenne = 0;
  std::array<QString, nbpalmares> palmares;
  int32_t reserve1 = 0, reserve2 = 0;  // never set: zero bytes

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.club, largeurclub);
    f.nombre(r.premieresaison);
    f.nombre(r.dernieresaison);
    f.nombre(r.saisons);
    f.nombre(r.matchs);
    f.nombre(r.titulaire);
    f.nombre(r.entrees);
    f.nombre(r.sorties);
    f.nombre(r.banc);
    f.nombre(r.buts);
    f.nombre(r.selections);
    f.nombre(r.cartonsjaunes);
    f.nombre(r.cartonsrouges);
    f.nombre(r.blessures);
    f.nombre(r.moyenne);
    f.textes(r.palmares, largeurpalmares);
    f.nombre(r.reserve1);
    f.nombre(r.reserve2);
  }

  // The Integer shown in career grid column c (2 to 14).
  int16_t& entier(int colonne);
  int16_t entier(int colonne) const;
};

namespace fichiercarriere {

// Career grid: 20 columns, 16 to 20 (the honours) hidden.
constexpr int nbcolonnes = 20, dernierecolonnedonnees = 15, colonnemoyenne = 15, premierpalmares = 16;
// Headers of columns 1 to 15.
const QStringList& entetes();

// One row of the career grid, columns 1 to 20 (index 0 is column 1). Number
// columns hold plain numbers ("12.5" or "12,5"), an empty text for none.
using Ligne = std::array<QString, nbcolonnes>;

// The common folder's "Joueurs" folder (found in any case), created with that
// spelling when missing; no trailing separator. Empty when it cannot be made.
QString dossier(const QString& commun);
// The career files of the folder: its regular, non-hidden files but the
// copies « X.ANC » of damaged ones, in name order without regard to case.
QStringList lister(const QString& dossier);
// Records of a file's bytes: the length divided by 238, rounded to the nearest.
int nombreenregistrements(qint64 taille);
// The records of a file (a last partial record reads as far as it goes);
// empty when the file cannot be read.
QVector<CarriereRec> lire(const QString& chemin);

// A record as its grid row shows it: trimmed texts, counts through videsizero.
Ligne versligne(const CarriereRec& r);

// A value that an Integer cannot hold: its row (from 1) and its column.
struct Refus {
  int ligne = 0;
  int colonne = 0;
  QString valeur;
};
// French message of a refusal.
QString messagerefus(const Refus& r);
// A grid row as its record: fractions rounded halves to even, empty cells 0;
// a value out of the 16-bit range is refused.
std::optional<Refus> versenregistrement(const Ligne& l, int numeroligne, CarriereRec& r);
// The whole file from the rows, empty rows included; nullopt with the first
// refusal when a row cannot be stored.
std::optional<QByteArray> contenu(const QVector<Ligne>& lignes, Refus* refus = nullptr);

// Summary row of one career file: the name (trimmed) and the sums of saisons,
// matchs, titulaire, entrees, sorties, banc, buts, cartonsjaunes,
// cartonsrouges, blessures and selections, not limited to 16 bits.
struct Recap {
  QString nom;
  std::array<int64_t, 11> sommes{};
};
Recap recapitulation(const QString& nom, const QVector<CarriereRec>& enregistrements);

// Every non-empty honour of the records, in file order, with its club.
struct Titre {
  QString palmares;
  QString club;
};
QVector<Titre> palmares(const QVector<CarriereRec>& enregistrements);

// Totals of a grid (rows of plain numbers, column c at index c - 1) for
// columns premiere..derniere: the sum, or the mean of the values above 0 for
// the column `colonnemoyenne`; nullopt (an empty cell) when the sum is 0 or less.
QVector<std::optional<double>> totaux(const QVector<QStringList>& lignes, int premiere, int derniere,
                                      int colonnemoyenne);

// A cell's plain number; an empty or unreadable text is 0.
double nombre(const QString& texte);

}  // namespace fichiercarriere
