// The ages of the average-age window: age texts read and written by their
// positions, the averages, the chart values, the date checks and titles.
#include <gtest/gtest.h>

#include "core/dates.h"
#include "teamstats/ages.h"

namespace {

TEST(Ages, AgeAUneDateDeReference) {
  struct Cas {
    const char* naissance;
    const char* age;
  };
  // The day count is not plain calendar subtraction: from 12/05/1980, 23 years and 11 months lead
  // to 12/04/2004, and the 14 days left to the 26th must read 15. An empty birth date gives a zero
  // age, not a failure.
  const Cas cas[] = {{"12/05/1980", "23 a 11 m 15 j"}, {"26/04/1980", "24 a 00 m 00 j"}, {"27/04/1980", "23 a 11 m 29 j"},
                     {"26/03/1980", "24 a 01 m 01 j"}, {"", "00 a 00 m 00 j"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.naissance);
    EXPECT_EQ(ages::texteage(ages::lireecart(ecartdates(c.naissance, "26/04/2004"))), c.age);
  }
}

TEST(Ages, MoyennesEtValeursDuGraphique) {
  ages::Somme s;
  EXPECT_EQ(s.moyenne(), "");  // nobody counted
  for (const char* a : {"23 a 11 m 15 j", "24 a 01 m 01 j"}) {
    s.ajouter(ages::lireage(a));
    // The sum and its divisor are separate: ajouter adds the age, the caller raises nombre.
    ++s.nombre;
  }
  // 47 years, 12 months and 16 days in all, that is 48 years and 16 days, halved.
  EXPECT_EQ(s.moyenne(), "24 a 00 m 08 j");

  struct Cas {
    const char* texte;
    double valeur;
  };
  // Years * 10000 + months * 100 + days, so 4 years and 9 days give 40009; a text that is no age
  // gives 0.
  const Cas cas[] = {{"23 a 11 m 15 j", 231115}, {"04 a 00 m 09 j", 40009}, {"Non inscrit", 0}, {"", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(ages::valeurage(c.texte), c.valeur);
  }
}

TEST(Ages, UnJourSansMoyenneCompteDansLaMoyenneGenerale) {
  ages::Plage p;
  p.ajouter({1, "01/09/2002", "24 a 00 m 00 j", "26 a 00 m 00 j", "G", "1 - 0", "D"});
  // A day with no ages still raises the divisor: 24 / 2 = 12 and 26 / 2 = 13.
  p.ajouter({2, "", "", "", "", "", ""});
  EXPECT_EQ(p.adate.moyenne(), "12 a 00 m 00 j");
  EXPECT_EQ(p.aref.moyenne(), "13 a 00 m 00 j");
  EXPECT_EQ(p.sansdate, 1);
}

TEST(Ages, DatesTextesEtTitres) {
  struct Cas {
    const char* date;
    bool valable;
  };
  const Cas cas[] = {{"26/04/2004", true}, {"2604", false}, {"26-04-2004", false}, {"26/04/1899", false}, {"aa/bb/cccc", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(ages::datevalable(c.date), c.valable);
  }
  EXPECT_EQ(ages::difference("26/04/2004", "26/04/2004"), "00 a 00 m 01 j");
  // Either order gives the time between them.
  EXPECT_EQ(ages::difference("26/04/2004", "12/05/1980"), "23 a 11 m 15 j");
  EXPECT_EQ(ages::titreplage(3, 7), "Moyenne d'âge de la 3 ème à la 7 ème journée");
  EXPECT_EQ(ages::titreplage(1, 7), "Moyenne d'âge de la 1ère à la 7 ème journée");
  EXPECT_EQ(ages::titrejour(4), "Moyenne d'âge pour la 4 ème journée");
  EXPECT_EQ(ages::textetitulaires(11, 3), "11 Titulaires et 3 Remplaçants");
  EXPECT_EQ(ages::textetitulaires(11, 1), "11 Titulaires et 1 Remplaçant");
  // With no substitute the whole text is empty, starters included.
  EXPECT_EQ(ages::textetitulaires(11, 0), "");
}

}  // namespace
