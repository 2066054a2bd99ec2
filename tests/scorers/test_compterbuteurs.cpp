// The scorer standings' count: keys, halves, other matches, and the texts of
// the averages and shares.
#include <gtest/gtest.h>

#include "scorers/compterbuteurs.h"

using LigneCB = compterbuteurs::Ligne;
using MoitieCB = compterbuteurs::Moitie;
using OptionsCB = compterbuteurs::Options;

namespace {

// Builds one day's goals for a team, "D" at home or "E" away. The record is emptied first, then
// filled from slot 0 in list order; the list has to fit the record's arrays.
ButRec jourcb(const char* lieu, std::initializer_list<std::tuple<const char*, int16_t, int16_t>> buts) {
  ButRec r;
  r.vider();
  r.lieu = QString::fromLatin1(lieu);
  int i = 0;
  for (const auto& [nom, minute, nature] : buts) {
    r.buteurs[size_t(i)] = QString::fromLatin1(nom);
    r.minutes[size_t(i)] = minute;
    r.natures[size_t(i)] = nature;
    ++i;
  }
  return r;
}

// A goal from another match has a scorer and a kind letter, with no minute or side given.
ButCoupesRec coupecb(const char* nom, const char* type) {
  ButCoupesRec c;
  c.buteur = QString::fromLatin1(nom);
  c.type = QString::fromLatin1(type);
  return c;
}

}  // namespace

// Case and trailing spaces do not separate names, a leading space does: "Roux", "ROUX   " and
// "roux" share one line, " ROUX" gets its own. Nature 9 adds "(csc)" to the name. Lines stand in
// the order in which their first counted goal is met, which is why " ROUX" leads after half-time.
TEST(CompterButeurs, MiTempsClesEtAutresMatchs) {
  const QVector<ButRec> jours{jourcb("D", {{"Roux", 45, 0}, {"ROUX   ", 0, 0}, {" ROUX", 46, 0}, {"MARTY", 10, 9}}),
                              jourcb("E", {{"roux", 46, 2}})};
  const std::optional<QVector<ButCoupesRec>> coupes = QVector<ButCoupesRec>{coupecb("ROUX", "C"), coupecb("NEUF", "c")};
  struct CasCB {
    const char* quoi;
    OptionsCB o;
    QVector<LigneCB> attendu;
  };
  // With coupes, ROUX's cup goal raises the total alone, 2+1+1 = 4. seul leaves the kind unset, so
  // both letters count and NEUF appears.
  OptionsCB avant, apres, avec, seul;
  avant.moitie = MoitieCB::avant;
  apres.moitie = MoitieCB::apres;
  avec.coupes = true;
  avec.genre = "C";
  seul.seulcoupes = true;
  const CasCB cas[] = {
      {"totalité", OptionsCB(), {{"ROUX", "T", 2, 1, 3}, {" ROUX", "T", 1, 0, 1}, {"MARTY (csc)", "T", 1, 0, 1}}},
      // 45 = dureemitemps and 0 (no minute) count before half-time.
      {"avant", avant, {{"ROUX", "T", 2, 0, 2}, {"MARTY (csc)", "T", 1, 0, 1}}},
      {"après", apres, {{" ROUX", "T", 1, 0, 1}, {"ROUX", "T", 0, 1, 1}}},
      // The kind letter compares exactly: "c" is no cup.
      {"coupes C", avec, {{"ROUX", "T", 2, 1, 4}, {" ROUX", "T", 1, 0, 1}, {"MARTY (csc)", "T", 1, 0, 1}}},
      {"seulement les autres matchs", seul, {{"ROUX", "T", 0, 0, 1}, {"NEUF", "T", 0, 0, 1}}},
  };
  for (const CasCB& c : cas) {
    SCOPED_TRACE(c.quoi);
    // A new list for each case, because ajouterequipe adds to the lines it is given.
    QVector<LigneCB> l;
    compterbuteurs::ajouterequipe(l, "T", jours, coupes, c.o);
    EXPECT_EQ(l, c.attendu);
  }
  // One name in two teams: two lines.
  QVector<LigneCB> l;
  // Both calls fill the same list: the second must not merge its ROUX into team A's line.
  compterbuteurs::ajouterequipe(l, "A", {jourcb("D", {{"ROUX", 1, 0}})}, std::nullopt, OptionsCB());
  compterbuteurs::ajouterequipe(l, "B", {jourcb("E", {{"ROUX", 1, 0}})}, std::nullopt, OptionsCB());
  EXPECT_EQ(l, (QVector<LigneCB>{{"ROUX", "A", 1, 0, 1}, {"ROUX", "B", 0, 1, 1}}));
}

TEST(CompterButeurs, MoyennesPartsEtLibelles) {
  // With the other-match box the home and away cells are empty: no share.
  EXPECT_EQ(compterbuteurs::moyennes(0, 0, 2),
            QString::fromUtf8("\nSoit une moyenne, PAR BUTEUR, de :\n\n0,00 buts marqués à domicile\n0,00 buts "
                              "marqués à l'extérieur\n0,00 buts marqués \n\n\n% des buts marqués l'ont été à domicile\n"
                              "% des buts marqués l'ont été à l'extérieur\n"));
  // No scorers means nothing to divide by, so the text is empty.
  EXPECT_EQ(compterbuteurs::moyennes(3, 1, 0), QString());
  EXPECT_EQ(compterbuteurs::deuxdecimales(1234.5), "1234,50");
  // 2 home and 1 away of a team's 6 and 4.
  EXPECT_EQ(compterbuteurs::partsjoueur("Roux", 2, 1, 6, 4, true),
            QString::fromUtf8("Roux marque :\n\n66,67 % de ses buts à domicile\n33,33 % de ses buts à l'extérieur\n\n"
                              "33,33 % des buts à domicile de l'équipe\n25,00 % des buts à l'extérieur de l'équipe\n"
                              "30,00 % des buts de l'équipe"));
  // A player without goals has no shares, whatever the team scored.
  EXPECT_EQ(compterbuteurs::partsjoueur("Roux", 0, 0, 6, 4, true), QString());
  EXPECT_EQ(compterbuteurs::libellecsc(3), "Inclure les 3 joueurs qui ont marqué contre leur camp. ");
}
