#pragma once
// The picture settings of a club, "<club>.img" in the club folder: one record
// of 442 bytes, no gaps. Texts are Windows-1252, padded with blanks; Integers
// 16-bit, booleans -1/0; positions and sizes in twips inside their zone;
// colours 0x00BBGGRR.
#include <QString>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/champs.h"
#include "core/champsvalides.h"

struct ImgRec : champs::Enregistrement<ImgRec> {
  static constexpr int longueur = 442;
  static constexpr int largeurtexte = 80, largeurpolice = 40, largeurchemin = 150;

  struct Offsets {
    static constexpr int texte1 = 0, police1 = 80, taille1 = 120, couleur1 = 124, gras1 = 128, italique1 = 130,
                         souligne1 = 132, gauche1 = 134, haut1 = 136, gauchepalmares = 138, hautpalmares = 140,
                         texte2 = 142, police2 = 222, taille2 = 262, couleur2 = 266, gras2 = 270, italique2 = 272,
                         souligne2 = 274, gauche2 = 276, haut2 = 278, image = 280, hautimage = 430,
                         gaucheimage = 432, largeurimage = 434, hauteurimage = 436, bordure = 438, ajuster = 440;
  };

  QString texte1;  // written once at creation, never read
  QString police1;  // the free caption's font
  float taille1 = 0;
  int32_t couleur1 = 0;
  int16_t gras1 = 0, italique1 = 0, souligne1 = 0;
  int16_t gauche1 = 0, haut1 = 0;  // the free caption's place
  int16_t gauchepalmares = 0, hautpalmares = 0;
  QString texte2;  // the picture caption
  QString police2;
  float taille2 = 0;
  int32_t couleur2 = 0;
  int16_t gras2 = 0, italique2 = 0, souligne2 = 0;
  int16_t gauche2 = 0, haut2 = 0;
  QString image;  // full path of the picture; blank for none
  int16_t hautimage = 0, gaucheimage = 0, largeurimage = 0, hauteurimage = 0;
  int16_t bordure = 0;  // 1 single border, 0 none
  int16_t ajuster = 0;  // -1 the picture stretched to the control

  // What the picture settings can hold: texts without control characters,
  // font sizes of a font (above 0, up to 1638 points), colours, Booleans,
  // sizes not negative, the border 0 or 1. Positions are any 16-bit value.
  bool valide() const {
    const auto taille = [](float t) { return std::isfinite(t) && t > 0 && t <= 1638; };
    const auto booleens = [](std::initializer_list<int16_t> l) {
      for (int16_t b : l)
        if (!champs::booleen(b)) return false;
      return true;
    };
    return champs::texteintact(texte1) && champs::texteintact(police1) && champs::texteintact(texte2) &&
           champs::texteintact(police2) && champs::texteintact(image) && taille(taille1) && taille(taille2) &&
           champs::couleur(couleur1) && champs::couleur(couleur2) &&
           booleens({gras1, italique1, souligne1, gras2, italique2, souligne2, ajuster}) && largeurimage >= 0 &&
           hauteurimage >= 0 && (bordure == 0 || bordure == 1);
  }

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.texte(r.texte1, largeurtexte);
    f.texte(r.police1, largeurpolice);
    f.nombre(r.taille1);
    f.nombre(r.couleur1);
    f.nombre(r.gras1);
    f.nombre(r.italique1);
    f.nombre(r.souligne1);
    f.nombre(r.gauche1);
    f.nombre(r.haut1);
    f.nombre(r.gauchepalmares);
    f.nombre(r.hautpalmares);
    f.texte(r.texte2, largeurtexte);
    f.texte(r.police2, largeurpolice);
    f.nombre(r.taille2);
    f.nombre(r.couleur2);
    f.nombre(r.gras2);
    f.nombre(r.italique2);
    f.nombre(r.souligne2);
    f.nombre(r.gauche2);
    f.nombre(r.haut2);
    f.texte(r.image, largeurchemin);
    f.nombre(r.hautimage);
    f.nombre(r.gaucheimage);
    f.nombre(r.largeurimage);
    f.nombre(r.hauteurimage);
    f.nombre(r.bordure);
    f.nombre(r.ajuster);
  }
};

static_assert(ImgRec::Offsets::ajuster + 2 == ImgRec::longueur);
