#pragma once
// The four forms of a zone's entry in the textures table, tested in this
// order: a picture ("..JPG"), a gradient code "m~aaabbbds", a colour number,
// or nothing.
#include <QString>
#include <cstdint>

struct EntreeTexture {
  enum Forme { Vide, Image, Degrade, Couleur };
  Forme forme = Vide;
  QString fichier;  // Image: the file of the textures folder
  // Degrade: mode 0 to 5, the two fixed values, direction (1 = left to right) and sense (1 = reversed).
  int mode = 0, a = 0, b = 0, direction = 0, sens = 0;
  int64_t couleur = 0;  // Couleur: red + 256 green + 65536 blue (a system colour has the top bit)
};

EntreeTexture analyserentree(const QString& entree);

// The number at the start of a text, as the runtime reads it ("12ab" is 12,
// "abc" is 0); blanks are skipped.
double valeurentete(const QString& texte);

// The gradient code of the textures window: mode, "~", both values on three
// digits, direction, sense.
QString codedegrade(int mode, int a, int b, int direction, int sens);
