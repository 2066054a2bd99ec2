// The codes and reading rules of the goals and missed-chances files, and the
// mapping between their records and the grid rows, checked on bytes written
// by hand from the record tables.
#include <gtest/gtest.h>

#include <QByteArray>

#include "scorers/buts.h"

namespace {

// A record from its bytes: `longueur` blanks (or zeros), then the pieces at their offsets.
template <class Rec>
Rec depuisoctets(char fond, std::initializer_list<std::pair<int, QByteArray>> morceaux) {
  QByteArray b(Rec::longueur, fond);
  for (const auto& [o, m] : morceaux) b.replace(o, m.size(), m);
  Rec r;
  r.lire(b.constData());
  return r;
}

QByteArray octetsde(const ButRec& r) {
  QByteArray b(ButRec::longueur, '\0');
  r.ecrire(b.data());
  return b;
}

}  // namespace

TEST(CodesButs, ListesDansLOrdreDesCodes) {
  EXPECT_EQ(buts::natures().size(), 17);
  EXPECT_EQ(buts::nomnature(1), "Néant");
  EXPECT_EQ(buts::nomnature(buts::contresoncamp), "Contre son Camp");
  EXPECT_EQ(buts::nomnature(17), "Balle piquée");
  EXPECT_EQ(buts::nomnature(0), "");
  EXPECT_EQ(buts::nomnature(18), "");
  EXPECT_EQ(buts::nomaction(1), "Penalty raté");
  EXPECT_EQ(buts::nomaction(7), "Duel gagné");
  EXPECT_EQ(buts::nomaction(8), "");
  EXPECT_EQ(buts::origines().size(), 9);
  EXPECT_EQ(buts::origines().front(), "de la droite");
  EXPECT_EQ(buts::origines().back(), "Débordement droit");
  EXPECT_EQ(buts::codeliste("Penalty", buts::natures()), 6);
  EXPECT_EQ(buts::codeliste("", buts::natures()), 0);
  EXPECT_EQ(buts::codeliste("penalty", buts::natures()), 0);
}

TEST(LectureButs, LesZerosLesBlancsEtLesLignesVidesNeComptentPas) {
  // Zero bytes (beyond the end or a gap), blanks with zero numbers, and a
  // scorer made of blanks and NULs: nothing recorded.
  const ButRec zeros = depuisoctets<ButRec>('\0', {});
  const ButRec blancs = depuisoctets<ButRec>(' ', {{751, QByteArray(120, '\0')}, {2371, QByteArray(60, '\0')}});
  const ButRec melange = depuisoctets<ButRec>('\0', {{1, QByteArray("   \0\0  ", 7)}, {751, "\x0c\x00"}});
  for (const ButRec* r : {&zeros, &blancs, &melange}) {
    EXPECT_TRUE(buts::rienenregistre(*r));
    EXPECT_EQ(buts::lignesbuts(*r)[0].buteur, "");
  }
  EXPECT_EQ(buts::lignesbuts(melange)[0].minute, "12");  // the minute stands alone

  // Lines 1, 2 and 5 with 3 and 4 blank: three goals, the second an own goal.
  ButRec r = blancs;
  r.buteurs[0] = "A";
  r.buteurs[1] = QStringLiteral("B") + QChar(0) + QChar(0);
  r.natures[1] = 9;
  r.buteurs[4] = "E";
  int n = 0;
  for (int i = 0; i < ButRec::nblignes; ++i) n += buts::estbut(r, i);
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(buts::estcsc(r, 1));
  EXPECT_FALSE(buts::estcsc(r, 2));
  EXPECT_FALSE(buts::rienenregistre(r));

  EXPECT_TRUE(buts::rienenregistre(depuisoctets<LoupesRec>('\0', {})));
  EXPECT_FALSE(buts::rienenregistre(depuisoctets<LoupesRec>(' ', {{2475, "Z"}})));
}

TEST(LignesButs, DuRecordAuxLignesEtRetour) {
  // Line 1: "Roux A.", 17, Droit (2), "Corner", "Petit J."; line 3: kind Néant (1); reserve 0x0203 on line 30.
  ButRec r = depuisoctets<ButRec>(' ', {{0, "E"},
                                        {1, "Roux A."},
                                        {751, QByteArray(120, '\0')},
                                        {751, "\x11\x00"},
                                        {811, "\x02\x00"},
                                        {815, "\x01\x00"},
                                        {871, "Corner"},
                                        {1621, "Petit J."},
                                        {51, "Leblanc T."},
                                        {2371, QByteArray(60, '\0')},
                                        {2429, "\x03\x02"}});
  const QVector<buts::LigneBut> l = buts::lignesbuts(r);
  ASSERT_EQ(l.size(), 30);
  EXPECT_EQ(l[0], (buts::LigneBut{"Roux A.", "17", "Droit", "Corner", "Petit J."}));
  EXPECT_EQ(l[1], buts::LigneBut{});
  EXPECT_EQ(l[2], (buts::LigneBut{"Leblanc T.", "", "", "", ""}));  // Néant shows empty

  const QByteArray avant = octetsde(r);
  QVector<buts::LigneBut> lignes = l;
  lignes[2].nature = "Néant";  // chosen explicitly: code 1
  lignes.resize(3);            // rows past those given are blanked
  buts::remplirbuts(r, lignes);
  EXPECT_EQ(octetsde(r), avant);  // venue letter and reserve as read, Néant kept as 1

  lignes[2].nature.clear();  // an empty kind cell is stored 0
  lignes[2].minute = "88";
  lignes[0].buteur = QString(30, 'x');  // cut to 25
  buts::remplirbuts(r, lignes);
  const QByteArray b = octetsde(r);
  EXPECT_EQ(b.mid(1, 26), QByteArray(25, 'x') + ' ');
  EXPECT_EQ(b.mid(755, 2), QByteArray("\x58\x00", 2));
  EXPECT_EQ(b.mid(815, 2), QByteArray("\x00\x00", 2));
  EXPECT_EQ(b.mid(2429, 2), QByteArray("\x03\x02", 2));
}

TEST(LignesButs, MinutesDesCellules) {
  struct Cas {
    const char* cellule;
    std::optional<int16_t> minute;
  } cas[] = {{"", 0},          {"17", 17},   {"  23 mn", 23},      {"abc", 0},          {"2.5", 2},
             {"3.5", 4},       {"-7", -7},   {"32767", 32767},     {"32768", std::nullopt},
             {"-32768", -32768}, {"-32769", std::nullopt}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cellule);
    EXPECT_EQ(buts::minutecellule(c.cellule), c.minute);
  }
  ButRec r;
  buts::remplirbuts(r, {{"A", "99999", "", "", ""}});  // never typed so: brought to the bound
  EXPECT_EQ(r.minutes[0], 32767);
}

TEST(LignesLoupes, DuRecordAuxLignesEtRetour) {
  // Line 1 "Roux A.", 30, action 3; line 2 "Petit J.", no minute, action 7.
  LoupesRec r = depuisoctets<LoupesRec>(' ', {{2500, QByteArray(400, '\0')},
                                              {0, "Roux A."},
                                              {25, "Petit J."},
                                              {2500, "\x1e\x00"},
                                              {2700, "\x03\x00"},
                                              {2702, "\x07\x00"}});
  const QVector<buts::LigneLoupe> l = buts::lignesloupes(r);
  ASSERT_EQ(l.size(), 100);
  EXPECT_EQ(l[0], (buts::LigneLoupe{"Roux A.", "30", "Tir au but raté"}));
  EXPECT_EQ(l[1], (buts::LigneLoupe{"Petit J.", "", "Duel gagné"}));
  EXPECT_EQ(l[2], buts::LigneLoupe{});

  LoupesRec ecrit;
  buts::remplirloupes(ecrit, l);
  QByteArray a(LoupesRec::longueur, '\0'), b(LoupesRec::longueur, '\0');
  r.ecrire(a.data());
  ecrit.ecrire(b.data());
  EXPECT_EQ(a, b);

  // A player without action or minute: codes 0.
  buts::remplirloupes(ecrit, {{"Seul", "", ""}});
  EXPECT_EQ(ecrit.minutes[0], 0);
  EXPECT_EQ(ecrit.actions[0], 0);
  EXPECT_EQ(ecrit.joueurs[1], "");
}
