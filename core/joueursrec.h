#pragma once
// A player (records 1 to 65) or an official (66 to 80) of a team: record of
// "J" + team + ".BRL" (number 5). In use when `nom`, trimmed, is not empty.
#include <QString>
#include <array>
#include <cstdint>

#include "core/champs.h"

struct JoueursRec : champs::Enregistrement<JoueursRec> {
  static constexpr int longueur = 1156;
  static constexpr int nbjoueurs = 65;
  static constexpr int nbfiches = 80;

  QString nom;
  QString prenom;
  QString datenaissance;       // JJ/MM/AAAA
  // An empty slot: its name is blanks, or NUL bytes (a zero-filled record, past a short file's end).
  bool estvide() const {
    for (QChar c : nom)
      if (c != QLatin1Char(' ') && c != QChar(0)) return false;
    return true;
  }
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

  void vider() { *this = JoueursRec(); }

  // The name fields alone, the first two: a search by name decodes no more.
  template <class Flux, class Rec>
  static void parcourirnom(Flux& f, Rec& r) {
    f.texte(r.nom, 25);
    f.texte(r.prenom, 25);
  }
  void lirenom(const char* p) {
    champs::Lecteur l(p);
    parcourirnom(l, *this);
  }

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    parcourirnom(f, r);
    f.texte(r.datenaissance, 10);
    f.texte(r.lieunaissance, 25);
    f.texte(r.auclubdepuis, 10);
    f.texte(r.poste, 25);
    f.texte(r.commentaire, 350);
    f.textes(r.zones, 25);
    f.textes(r.zonescourtes, 7);
    f.texte(r.categorie, 25);
    f.texte(r.nationalite, 25);
    f.texte(r.adresse, 32);
    f.texte(r.complementadresse, 25);
    f.texte(r.codepostal, 5);
    f.texte(r.ville, 30);
    f.texte(r.telephone, 20);
    f.texte(r.portable, 20);
    f.texte(r.email, 50);
    f.texte(r.numlicence, 20);
    f.texte(r.typelicence, 25);
    f.nombre(r.reserve1);
    f.nombre(r.reserve2);
    f.texte(r.datelicence, 10);
    f.nombre(r.dossard);
    f.texte(r.reserve3, 25);
    f.nombre(r.pointure);
    f.nombre(r.taille);
    f.nombre(r.poids);
    f.nombre(r.reserve4);
    f.nombre(r.reserve5);
  }
};
