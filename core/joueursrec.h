#pragma once
// A player (records 1 to 65) or an official (66 to 80) of a team: record of
// "J" + team + ".BRL" (number 5). In use when `nom`, trimmed, is not empty.
#include <QString>
#include <array>
#include <cstdint>

struct JoueursRec {
  static constexpr int longueur = 1156;
  static constexpr int nbjoueurs = 65;
  static constexpr int nbfiches = 80;

  QString nom;
  QString prenom;
  QString datenaissance;       // JJ/MM/AAAA
  QString lieunaissance;
  QString auclubdepuis;        // year, four digits
  QString poste;               // officials: their function
  QString commentaire;
  std::array<QString, 11> zones;       // element 11 ([10]) is the card's free line
  std::array<QString, 11> zonescourtes;
  QString categorie;
  QString nationalite;
  QString adresse;
  QString complementadresse;
  QString codepostal;
  QString ville;
  QString telephone;
  QString portable;
  QString email;
  QString numlicence;
  QString typelicence;
  int64_t reserve1 = 0;        // ten-thousandths
  int16_t reserve2 = 0;
  QString datelicence;         // JJ/MM/AAAA
  int16_t dossard = 0;         // 0 = none
  QString reserve3;
  int16_t pointure = 0;
  int16_t taille = 0;
  int16_t poids = 0;
  int16_t reserve4 = 0;
  int16_t reserve5 = 0;

  void lire(const char* p);
  void ecrire(char* p) const;
  void vider() { *this = JoueursRec(); }
};
