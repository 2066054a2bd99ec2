// Dates, times and ages: the conversions between the forms the program stores.
#include <gtest/gtest.h>

#include <utility>

#include "core/dates.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/tables.h"

namespace {

// Today is pinned to 15 June 2025 because the century given to a two-digit year depends on it; the
// expected years would otherwise drift with the day of the run. Teardown drops the pinned day so
// that it does not reach other tests.
class Dates : public ::testing::Test {
 protected:
  void SetUp() override {
    reinitialiserGlobales();
    remplirtables();
    horloge::fixerAujourdhui(QDate(2025, 6, 15));
  }
  void TearDown() override {
    horloge::fixerAujourdhui(std::nullopt);
    reinitialiserGlobales();
  }
};

}  // namespace

TEST_F(Dates, NormaliserDate) {
  struct Cas { const char* entree; int mode; const char* attendu; };
  // The mode picks the separator: 0 a slash, 1 a dash, 2 none. Eight characters are cut 2-2-4
  // without a look at what they are, so "12/05/85" in mode 1 becomes "12", "/0" and "5/85".
  const Cas cas[] = {
      {"120585", 0, "12/05/1985"},
      {"12/05/15", 0, "12/05/2015"},
      {"12052003", 0, "12/05/2003"},
      {" 311299 ", 0, "31/12/1999"},
      {"010120", 0, "01/01/2020"},
      // Two-digit years slide with today (2025): up to 35 this century.
      {"010121", 0, "01/01/2021"},
      {"120924", 0, "12/09/2024"},
      {"010135", 0, "01/01/2035"},
      {"010136", 0, "01/01/1936"},
      {"120875", 0, "12/08/1975"},
      {"120585", 1, "12-05-1985"},
      {"12-05-85", 1, "12-05-1985"},
      // Without the matching separator it is taken as eight digits.
      {"12/05/85", 1, "12-/0-5/85"},
      {"120585", 2, "12051985"},
      {"1/05/85", 0, "1/05/85"},
      // A four-digit year with a one-digit day and month is no dd/mm/yy: kept as typed.
      {"1/8/2003", 0, "1/8/2003"},
      {"1-8-2003", 1, "1-8-2003"},
      {"", 0, ""},
  };
  for (const Cas& c : cas) {
    QString d = QString::fromUtf8(c.entree);
    const QString r = normaliserdate(d, c.mode);
    EXPECT_EQ(r, QString::fromUtf8(c.attendu)) << c.entree << " mode " << c.mode;
    EXPECT_EQ(d, r) << "the caller's text holds the result";
  }
  // The window reaches ten years past today, even across a century: from 2095 it ends in 2105, so
  // 99 is 2099. From 2026 it ends in 2036, so 37 falls back to 1937.
  horloge::fixerAujourdhui(QDate(2095, 1, 1));
  QString d = "010199";
  EXPECT_EQ(normaliserdate(d, 0), "01/01/2099");
  // In 2026 a match of "12/08/25" was last summer's, not 1925's.
  horloge::fixerAujourdhui(QDate(2026, 12, 17));
  // The first element names std::pair so that the list's type can be deduced; the bare braces
  // after it then convert to that type.
  for (const auto& [entree, attendu] : {std::pair{"12/08/25", "12/08/2025"}, {"120836", "12/08/2036"}, {"120837", "12/08/1937"}}) {
    QString t = QString::fromUtf8(entree);
    EXPECT_EQ(normaliserdate(t, 0), QString::fromUtf8(attendu)) << entree;
  }
}

TEST_F(Dates, DateLongueEtCourte) {
  struct Cas { const char* chiffres; int jourseul; const char* attendu; };
  // Month 13 has no name, so the long form is empty, yet the weekday alone still comes out:
  // "Lundi" is 1 January 2001, the month after December 2000.
  const Cas longues[] = {
      {"26041997", 0, "Samedi 26 Avril 1997"},
      {"01012000", 0, "Samedi 1 Janvier 2000"},
      {"01012000", 1, "Samedi"},
      {"29022000", 0, "Mardi 29 Février 2000"},
      {"01031900", 0, "Jeudi 1 Mars 1900"},
      // Before March 1900 the calendar's weekday, not the count's day before.
      {"01011900", 0, "Lundi 1 Janvier 1900"},
      {"28021900", 1, "Mercredi"},
      {"28022100", 1, "Dimanche"},
      {"07092002", 0, "Samedi 7 Septembre 2002"},
      {"25122024", 0, "Mercredi 25 Décembre 2024"},
      {"01132000", 0, ""},
      {"01132000", 1, "Lundi"},
  };
  for (const Cas& c : longues)
    EXPECT_EQ(datelongue(c.chiffres, c.jourseul), QString::fromUtf8(c.attendu)) << c.chiffres;

  struct Court { const char* entree; int deux; const char* attendu; };
  // The month is matched whatever its case or accents, and a one-digit day is padded. An unknown
  // month leaves its place empty between the slashes, while a text with no date in it gives an
  // empty result.
  const Court courtes[] = {
      {"Samedi 12 Août 2002", 0, "12/08/2002"},
      {"Samedi 1 Août 2002", 0, "01/08/2002"},
      {"  Dimanche 3 Fevrier 2002 ", 0, "03/02/2002"},
      {"Mardi 31 DECEMBRE 2002", 0, "31/12/2002"},
      {"Mardi 31 Decembre 2002", 1, "31/12/02"},
      {"Jeudi 15 Aout 2002", 0, "15/08/2002"},
      {"Jeudi 15 Brumaire 2002", 0, "15//2002"},
      {"Samedi", 0, ""},
  };
  for (const Court& c : courtes) {
    QString t = QString::fromUtf8(c.entree);
    EXPECT_EQ(datecourte(c.deux, t), QString::fromUtf8(c.attendu)) << c.entree;
    EXPECT_EQ(t, QString::fromUtf8(c.entree).trimmed()) << "trimmed in place";
  }
  // Round trip on a whole year.
  for (QDate d(2023, 1, 1); d.year() == 2023; d = d.addDays(1)) {
    // The long form needs a variable of its own, since datecourte trims its argument in place.
    QString longue = datelongue(d.toString("ddMMyyyy"), 0);
    EXPECT_EQ(datecourte(0, longue), d.toString("dd/MM/yyyy"));
  }
}

TEST_F(Dates, EcartEtMoyenneDesAges) {
  struct Cas { const char* de; const char* a; const char* attendu; };
  // Results are years, months and days. The rows agree with 30-day months, a 31st taken as the
  // 30th and the last day counted: 15/12/1990 to 10/01/2000 gives 10 - 15 + 1 = -4 days, and a
  // borrowed month makes it 26. An empty or zero date gives an empty text.
  const Cas ecarts[] = {
      {"12/05/1980", "15/03/2005", "24 10 04"},
      {"12/05/2005", "15/05/2005", "00 00 04"},
      {"31/01/2000", "29/02/2000", "00 01 00"},
      {"15/12/1990", "10/01/2000", "09 00 26"},
      {"01/01/2000", "31/12/2000", "01 00 00"},
      {"", "15/03/2005", ""},
      {"12/05/1980", "", ""},
      {"00/00/0000", "15/03/2005", ""},
  };
  for (const Cas& c : ecarts) EXPECT_EQ(ecartdates(c.de, c.a), c.attendu) << c.de << " -> " << c.a;

  struct Moy { int32_t a, m, j; int16_t n; int court; const char* attendu; };
  // Totals of years, months and days are divided by n, remainders passing down: 41 years over 2 is
  // 20, the odd year makes 12 + 7 = 19 months, so 9, and the odd month goes into the days. Excess
  // passes up: 40 days are a month of 31 and 9 days, which turns 11 months into a year.
  const Moy moyennes[] = {
      {41, 7, 30, 2, 0, "20 ans 09 mois 30 jours"},
      {41, 7, 30, 2, 1, "20 a 09 m 30 j"},
      {5, 14, 3, 1, 0, "06 ans 02 mois 03 jours"},
      {0, 11, 40, 1, 0, "01 ans 00 mois 09 jours"},
      {63, 0, 0, 3, 1, "21 a 00 m 00 j"},
  };
  for (const Moy& c : moyennes) EXPECT_EQ(moyenneage(c.a, c.m, c.j, c.n, c.court), c.attendu) << c.attendu;
  try {
    // A count of zero must raise the program's own numbered error. Reaching the next line means
    // nothing was thrown, and an exception of another type fails the test too.
    moyenneage(1, 0, 0, 0, 0);
    ADD_FAILURE() << "no one to average must be an error";
  } catch (const ErreurExecution& e) {
    EXPECT_EQ(e.numero(), erreurs::divisionParZero);
  }
}

// Clock times are hhmm numbers, 930 being 09h30, whereas formaterminutes takes a plain count of
// minutes: 135 = 2 x 60 + 15. Reading a time back needs a two-digit hour, since "9h30" yields 9.
TEST_F(Dates, HeuresEtOrdinaux) {
  EXPECT_EQ(formaterheure(930), "09h30");
  EXPECT_EQ(formaterheure(1530), "15h30");
  EXPECT_EQ(formaterheure(0), "00h00");
  EXPECT_EQ(lireheure("15h30"), 1530);
  EXPECT_EQ(lireheure("09h30"), 930);
  EXPECT_EQ(lireheure("9h30"), 9);
  EXPECT_EQ(lireheure(""), 0);
  EXPECT_EQ(formaterminutes(135), "2 h 15 mn");
  EXPECT_EQ(formaterminutes(45), "0 h 45 mn");
  EXPECT_EQ(formaterminutes(0), "0 h 00 mn");

  // For 1 the second argument chooses the ending, 0 for "ère" and 1 for "er". The number may also
  // be passed as text.
  EXPECT_EQ(texteordinal(1, 0, "journée"), "1ère journée");
  EXPECT_EQ(texteordinal(1, 1, "match"), "1er match");
  EXPECT_EQ(texteordinal(12, 0, "journée"), "12 ème journée");
  EXPECT_EQ(texteordinal(21, 0, "journée"), "21 ème journée");
  EXPECT_EQ(texteordinal(QString("1"), 0, "journée"), "1ère journée");
}
