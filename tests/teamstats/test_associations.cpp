// The player associations from sheets and days built in memory: the names
// chosen, the matches where all of them appear, the line of a match, the
// totals, the print heading.
#include <gtest/gtest.h>

#include "core/tables.h"
#include "teamstats/associations.h"

namespace {

// One sheet for all the presence cases: a captain whose name carries a mention, and an entrant
// written on two change lines.
EquipRec feuille() {
  EquipRec f;
  f.vider();
  f.titulaires[0] = "LEROY A. (CAP.)";
  f.titulaires[1] = "ROUX B.";
  f.entrants[0] = "VIDAL C.";
  f.entrants[1] = "VIDAL C.";
  return f;
}

TEST(Associations, NomsChoisisEtPresence) {
  // Spaces and case are levelled before duplicates are dropped, so " leroy a. " and "LEROY A." are
  // one player, kept at the first one's place.
  EXPECT_EQ(associations::nomschoisis({" leroy a. ", "", "Roux B.", "LEROY A.", "  "}), QStringList({"LEROY A.", "ROUX B."}));
  struct Cas {
    const char* quoi;
    QStringList noms;
    bool titulairesseuls;
    bool liste;
  };
  // Each chosen name must be found for itself: counting matching lines would let VIDAL's two
  // entries stand in for the absent MOREAU. An empty choice must give false, though "all present"
  // would hold trivially for it.
  const Cas cas[] = {
      {"two starters, one the captain", {"LEROY A.", "ROUX B."}, false, true},
      {"a starter and an entrant", {"LEROY A.", "VIDAL C."}, false, true},
      {"an entrant with starters only", {"LEROY A.", "VIDAL C."}, true, false},
      {"an entrant twice is not another player", {"VIDAL C.", "MOREAU E."}, false, false},
      {"the bare surname is no match", {"LEROY"}, false, false},
      {"nobody chosen", {}, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(associations::touspresents(feuille(), c.noms, c.titulairesseuls), c.liste);
  }
}

TEST(Associations, LigneBilanEtTitres) {
  remplirtables();  // the month names of the short dates
  ResultatEquipe r;
  r.resdate = "Samedi 7 Septembre 2002   ";
  r.resscore = "2 - 1";
  r.resissue = "G";
  r.resadversaire = "LE HAVRE";
  r.reslieu = "E";
  JournRec m;
  m.datetexte = "Samedi 7 Septembre 2002";
  r.match = m;
  const auto a = associations::ligne(3, r);
  EXPECT_EQ(QStringList({QString::number(a.jour), a.mention, a.date, a.score, a.issue, a.adversaire, a.lieu}),
            QStringList({"3", "", "07/09/2002", "2 - 1", "G", "Le Havre", "E"}));
  // A match with its own date shows that date instead of the day's, and its status as the mention.
  r.match->datematch = "20/09/2002";
  r.match->statut = "Remis";
  const auto b = associations::ligne(3, r);
  EXPECT_EQ(b.mention, "Remis");
  EXPECT_EQ(b.date, "20/09/2002");
  r.match->statut = "";
  // Moved but without a status, the match is still marked, by "X".
  EXPECT_EQ(associations::ligne(3, r).mention, "X");

  QVector<associations::Ligne> lignes(5);
  // Result, then place: "D" lines count in comptes[0], "E" lines in comptes[1], each as won,
  // drawn, lost. The last line has no result and counts nowhere, which leaves {1, 0, 1} at home.
  const char* paires[][2] = {{"G", "D"}, {"G", "E"}, {"N", "E"}, {"P", "D"}, {"", "D"}};
  for (int i = 0; i < 5; ++i) {
    lignes[i].issue = paires[i][0];
    lignes[i].lieu = paires[i][1];
  }
  const auto bilan = associations::bilan(lignes);
  EXPECT_EQ(bilan.comptes[0], (std::array<int, 3>{1, 0, 1}));
  EXPECT_EQ(bilan.comptes[1], (std::array<int, 3>{1, 1, 0}));
  // Both places added: 1 + 1 won, 0 + 1 drawn, 1 + 0 lost.
  EXPECT_EQ(associations::soustitre(bilan), QStringLiteral("Gagnés  2,  Nuls  1,  Perdus  1"));
  EXPECT_EQ(associations::soustitre(associations::bilan({})), QStringLiteral("Gagnés  0,  Nuls  0,  Perdus  0"));
  // The blank leaves no gap in the heading, and the last two names are left out.
  EXPECT_EQ(associations::titrejoueurs({"LEROY A.", "", "roux b.", "VIDAL C.", "MOREAU E.", "BLANC D."}),
            QStringLiteral("Leroy A.,  Roux B.,  Vidal C."));
}

}  // namespace
