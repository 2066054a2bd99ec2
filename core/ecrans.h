#pragma once
// The program's screens, one line a window: its registry name, its grid
// screen number (the index of its layout-changed mark in grillemodifiee; -1
// for a window without one), the layout file of its main grid ("" for none,
// "*" for one computed per team, which the window saves with its data), and
// the texture zones the user may change on it. A window takes its number
// from here by its name; the windows still to come add their lines.
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/marquesecran.h"

namespace ecran {

struct Zones {
  std::array<int16_t, 12> n{};
  int taille = 0;
  constexpr const int16_t* begin() const { return n.data(); }
  constexpr const int16_t* end() const { return n.data() + taille; }
  constexpr bool contient(int16_t z) const {
    for (int16_t x : *this)
      if (x == z) return true;
    return false;
  }
};
template <class... T>
constexpr Zones zones(T... z) {
  return Zones{{int16_t(z)...}, int(sizeof...(z))};
}

struct Ecran {
  std::string_view fenetre;
  int16_t numero;
  std::string_view disposition;
  Zones zones;
};

// clang-format off
inline constexpr std::array table = {
  // gridservices
  Ecran{"imprit", -1, "", zones(75)},
  Ecran{"apercu", -1, "", zones(27)},
  Ecran{"config2", -1, "", zones()},
  Ecran{"configraph", -1, "", zones()},
  Ecran{"agenc", -1, "", zones(185)},
  Ecran{"graphi", -1, "", zones(189)},
  Ecran{"graphi2", -1, "", zones(71)},
  // core
  Ecran{"attente", -1, "", zones()},
  Ecran{"texture", -1, "", zones()},
  Ecran{"astuces", -1, "", zones(13)},
  Ecran{"optld", -1, "", zones(105, 170, 171)},
  // championships
  Ecran{"frmForm", -1, "", zones(57, 58, 59, 60, 61)},
  Ecran{"Cale", -1, "", zones(24)},
  Ecran{"datrenc", -1, "", zones(42)},
  Ecran{"cal", -1, "", zones(23)},
  // matchdays
  Ecran{"jx", 6, "Journees.V07", zones(84, 85, 175, 177)},
  Ecran{"rencontre", -1, "", zones(116, 117, 118, 178, 179, 191)},
  Ecran{"fcom", -1, "", zones()},
  // standings
  Ecran{"FCLASS", 4, "Class.V07", zones(54, 55)},
  Ecran{"classmult", -1, "", zones(34)},
  Ecran{"remis", -1, "", zones(115)},
  Ecran{"tridi", 11, "TRIDIV.V07", zones(148, 163)},
  Ecran{"triclassg", -1, "", zones(142, 143, 144, 145, 146)},
  // matchsheets
  Ecran{"equi", -1, "", zones(51, 52, 53)},
  Ecran{"absent", 0, "*", zones(0, 1)},
  Ecran{"abst", -1, "", zones(2, 3)},
  Ecran{"fmatch", -1, "", zones(56, 168, 169)},
  // players
  Ecran{"jox", -1, "", zones()},
  Ecran{"listj", -1, "", zones(173, 174)},
  Ecran{"listejo", -1, "", zones(97, 98, 165, 166)},
  Ecran{"carriere", -1, "", zones(25, 26, 28, 186)},
  Ecran{"ftxt", -1, "", zones(62, 65)},
  Ecran{"Phot", -1, "", zones()},
  // scorers
  Ecran{"classbut", 1, "Class_But.V07", zones(30)},
  Ecran{"stabut", 8, "Stats_But.V07", zones(121, 123, 158, 161)},
  Ecran{"passclass", 17, "classpass.V07", zones(110)},
  Ecran{"butj", 20, "But_jour.V07", zones(21, 22, 176)},
  Ecran{"bcontr", 23, "*", zones(17, 18, 19, 188)},
  Ecran{"clbut", -1, "", zones(35)},
  Ecran{"Loupes", -1, "", zones(199, 200, 201)},
  // squad
  Ecran{"eff", 7, "effectif.ss6", zones(43)},
  Ecran{"previ", 22, "", zones(114)},
  Ecran{"sysjeu", -1, "", zones(138)},
  Ecran{"terrain", -1, "", zones(139, 140, 141)},
  Ecran{"honneur", -1, "", zones(72, 73, 180, 181, 182, 192)},
  // championshipstats
  Ecran{"stats", -1, "", zones(133, 134, 164, 194)},
  Ecran{"zizi", -1, "", zones(156, 157)},
  Ecran{"points", -1, "", zones(33)},
  Ecran{"tt", -1, "", zones(150, 184)},
  Ecran{"vutot", -1, "", zones(155, 183)},
  Ecran{"chapmtotal", -1, "Chtotal.V07", zones(202)},
  Ecran{"journtotal", -1, "", zones(77, 78, 79)},
  Ecran{"listeq2", -1, "", zones(99, 172)},
  Ecran{"compar", -1, "", zones(36, 37, 38, 39, 162)},
  // teamstats
  Ecran{"vracs", -1, "", zones(152, 153, 154)},
  Ecran{"cjaune", -1, "", zones(29)},
  Ecran{"statequipe", -1, "", zones(124, 125, 126, 127, 128, 129, 130, 131, 160)},
  Ecran{"listdiv", -1, "", zones(92, 93, 94, 95, 159)},
  Ecran{"moyage", -1, "", zones(100, 101, 102, 103, 104, 190)},
  Ecran{"atmo", -1, "", zones(14, 15)},
  // club
  Ecran{"amical", 21, "*", zones(5, 6, 7)},
  Ecran{"Syntclub", -1, "", zones(136, 137)},
  Ecran{"resuclub", -1, "", zones(119)},
  Ecran{"leclub", 10, "", zones(87, 88, 89, 90, 91)},
  // clubadmin
  Ecran{"cotis", -1, "", zones(40, 41, 31, 32)},
  Ecran{"gesterrain", 3, "", zones(66, 67, 68)},
  Ecran{"Convoca", 13, "", zones(187, 132)},
  Ecran{"assocj", -1, "", zones(11)},
  // training
  Ecran{"entrain", 9, "", zones(156, 157, 158, 159)},
  Ecran{"assid2", -1, "", zones(10)},
  // welcome
  Ecran{"Entree", -1, "", zones(48, 49, 50)},
  Ecran{"Apropos", -1, "", zones(8, 9)},
  Ecran{"sesam", -1, "", zones(120)},
  Ecran{"infosys", -1, "", zones(76)},
  Ecran{"webb", -1, "", zones(74, 135)},
  Ecran{"paraclub", -1, "", zones(106, 107, 108, 109)},
};
// clang-format on

// The line of a window, or nullptr.
constexpr const Ecran* trouver(std::string_view fenetre) {
  for (const Ecran& e : table)
    if (e.fenetre == fenetre) return &e;
  return nullptr;
}
// The grid screen number of a window; -1 for none or an unknown name.
constexpr int16_t numero(std::string_view fenetre) {
  const Ecran* e = trouver(fenetre);
  return e ? e->numero : int16_t(-1);
}
const Ecran* trouver(const QString& fenetre);
// How many layout-changed marks there are: one past the highest number.
constexpr int nombre() {
  int n = 0;
  for (const Ecran& e : table)
    if (e.numero + 1 > n) n = e.numero + 1;
  return n;
}

}  // namespace ecran
