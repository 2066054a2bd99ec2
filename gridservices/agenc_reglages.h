#pragma once
// What the match-day page "agenc" remembers per championship, in the
// parameters file: record 6 (its options, element styles, backgrounds, border
// colour, block order and titles) and five options and the options panel
// position in record 2. Each write reads the record whole, changes its slots
// and writes it whole; one that fails has told the user and returns false.
#include <QString>
#include <array>
#include <cstdint>

namespace agencreglages {

// A sample lbco(i): its colour (the text colour of a style, or a
// background), and for the text styles the font.
struct Echantillon {
  uint32_t couleur = 0;  // Windows value 0x00BBGGRR
  QString police;
  double taille = 8;
  bool gras = false;
  bool italique = false;
  bool souligne = false;  // "Equipe suivie" only
};

constexpr int nbechantillons = 21, nboptions = 11;

struct Reglages {
  std::array<bool, nboptions> options{};  // chk(0)..chk(10)
  int16_t ordreblocs = 2;                 // 2: the second day before the standings
  double gauche = 300, haut = 500;        // cado(0), twips
  std::array<Echantillon, nbechantillons> echantillons{};
  QString titre1, titre2;
};

// Whether sample i is a text style (font dialog) rather than a colour alone.
bool eststyle(int i);

// The options, block order and panel position (inid).
void lireoptions(Reglages& r);
// The styles, backgrounds and titles (initparam); an empty first title
// becomes the championship name.
void lirestyles(Reglages& r);
// Samples and titles into record 6 (puterparam): sizes as Single, titles trimmed.
bool ecrirestyles(const Reglages& r);
// The option of chk(k): k 0..5 its slot of record 6; k 6..10 the five options of record 2 together.
bool ecrireoption(const Reglages& r, int k);
bool ecrireposition(double gauche, double haut);
// Slot 67 toggled between 1 and 2; its new value in `ordre`.
bool basculerordre(int16_t& ordre);
// Record 2's five options at 0 and record 6 to its defaults; record 7 stays.
// The window reads back what the file holds after, saved or not.
void reinitialiser();

}  // namespace agencreglages
