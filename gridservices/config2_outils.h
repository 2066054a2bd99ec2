#pragma once
// What the pages of the grid configuration window share: its pictures (drawn
// here: arrows, sort directions, letters), colour samples and option groups.
#include <QLocale>
#include <QPixmap>
#include <QRadioButton>
#include <QString>
#include <array>
#include <cstdint>

class BoutonImage;

namespace imagesconfig2 {

// An image button named nom, with its hover text and picture.
BoutonImage* bouton(const QString& nom, const QString& bulle, const QPixmap& image);
// The pictures of the toolbar (0 quit, 1 help, 2 read again, 3 to 5 help).
QPixmap outil(int i);
// An arrow pointing up (0), right (1), down (2) or left (3).
QPixmap fleche(int direction);
// The sort direction: ascending or descending.
QPixmap sens(bool descendant);
// A letter or short text drawn as a picture (bold, italic ... buttons).
QPixmap lettre(const QString& texte, bool gras = false, bool italique = false, bool souligne = false);
// A small grid picture for the grid commands, with a mark: 0 font, 1 fill, 2 layer, 3 hide,
// 4 widths, 5 heights, 6 and 7 row in and out, 8 and 9 column in and out, 10 copy, 11 paste, 12 lines.
QPixmap commande(int i);
// A colour sample shows the colour (Windows value) as its background.
void colorer(BoutonImage* echantillon, uint32_t couleur);
uint32_t couleurde(const BoutonImage* echantillon);
// A size in twips as the boxes show it: the user's decimal separator, no grouping.
QString textetaille(const QLocale& l, double twips);

}  // namespace imagesconfig2

// Selects option i of a group, or none when i is outside it.
template <size_t N>
void cocheroption(const std::array<QRadioButton*, N>& groupe, int i) {
  if (i >= 0 && i < int(N)) {
    groupe[size_t(i)]->setChecked(true);
    return;
  }
  for (QRadioButton* b : groupe) {
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }
}
// The selected option of a group, -1 for none.
template <size_t N>
int optioncochee(const std::array<QRadioButton*, N>& groupe) {
  for (size_t i = 0; i < N; ++i)
    if (groupe[i]->isChecked()) return int(i);
  return -1;
}
