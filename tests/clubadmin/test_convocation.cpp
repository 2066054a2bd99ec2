// What the call-up sheet is made of: the match lists, the letterhead rows,
// the name block under the options, the team of the day, the remembered
// sheet, and the player behind a combined-list line.
#include <QDir>
#include <gtest/gtest.h>

#include "clubadmin/callups/convocation.h"
#include "core/globales.h"
#include "fixtures/championnat.h"
#include "support/dossiertemp.h"
#include "support/impression.h"

using CelluleConvocation = convocation::Cellule;

namespace {

// The lists end with a tab, so a plain split would add an empty last piece. Skipping empty parts
// keeps the counts below equal to the number of real entries.
QStringList elements(const QString& liste) { return liste.split(QLatin1Char('\t'), Qt::SkipEmptyParts); }

// The record's nom is DUPONT, while the tests pass "Dupont Jean" separately, so the printed name
// is seen to come from the argument and not from the record.
JoueursRec fiche(const char* adresse, const char* complement, const char* cp, const char* ville) {
  JoueursRec j;
  j.nom = "DUPONT";
  j.adresse = adresse;
  j.complementadresse = complement;
  j.codepostal = cp;
  j.ville = ville;
  return j;
}

}  // namespace

TEST(Convocation, LesListesDesHeuresEtLesDossards) {
  const QStringList rdv = elements(convocation::listerendezvous());
  // One entry per quarter hour, both ends included: 06h00 to 22h45 covers 17 hours of 4, so 68.
  // The matches start at 08h00, which leaves 15 hours, so 60.
  ASSERT_EQ(rdv.size(), 68);
  EXPECT_EQ(rdv.front(), "Rendez-vous à 06h00");
  EXPECT_EQ(rdv[1], "Rendez-vous à 06h15");
  EXPECT_EQ(rdv.back(), "Rendez-vous à 22h45");
  EXPECT_TRUE(convocation::listerendezvous().endsWith('\t'));
  const QStringList matchs = elements(convocation::listematchs());
  ASSERT_EQ(matchs.size(), 60);
  EXPECT_EQ(matchs.front(), "Match à 08h00");
  EXPECT_EQ(matchs.back(), "Match à 22h45");
  EXPECT_EQ(elements(convocation::listelieux())[1], "A l'extérieur");
  // A shirt number is padded to two digits and followed by two spaces; zero or a negative number
  // gives an empty text.
  for (auto [n, texte] : std::initializer_list<std::pair<int16_t, const char*>>{{7, "07  "}, {12, "12  "}, {0, ""}, {-3, ""}})
    EXPECT_EQ(convocation::dossard(n), QString::fromUtf8(texte)) << n;
  int choisi = 0;
  // Blank names are left out of the list; the last matching record is the one chosen.
  const QString l = convocation::listeadversaires({"NICE", "   ", "LENS", "lens "}, " Lens", choisi);
  EXPECT_EQ(elements(l), QStringList({"Nice", "Lens", "Lens"}));
  // The comparison ignores case and outer spaces, so " Lens" matches both "LENS" and "lens ".
  // Stopping at the first match would give 2.
  EXPECT_EQ(choisi, 3);
  // The explicit length 3 keeps the NUL inside the string. The text is cut there, so only "Le X"
  // remains, and the empty date yields no entry.
  EXPECT_EQ(elements(convocation::listedates({"SAMEDI 7 SEPTEMBRE 2002", "", QString::fromLatin1("x\0y", 3)})),
            QStringList({"Le Samedi 7 Septembre 2002", "Le X"}));
}

TEST(Convocation, LEnTeteSansTrous) {
  // A row needs both its flag set and a non-empty text. Rows are numbered after that filter, so
  // the postal line, fourth in the input, lands on row 2.
  const QVector<CelluleConvocation> c =
      convocation::entete({{true, "FC Nice"}, {false, "Rue"}, {true, ""}, {true, "06000  Nice"}, {true, "Tel"}});
  EXPECT_EQ(c, (QVector<CelluleConvocation>{{1, 1, "FC Nice"}, {1, 2, "06000  Nice"}, {1, 3, "Tel"}}));
  // Only leading digits count: "12abc" reads as 12, while "x1" and an empty text read as 0.
  for (auto [texte, n] : std::initializer_list<std::pair<const char*, int>>{{"1", 1}, {" 0", 0}, {"x1", 0}, {"12abc", 12}, {"", 0}})
    EXPECT_EQ(convocation::drapeau(QString::fromUtf8(texte)), n) << texte;
}

TEST(Convocation, LeBlocNomEtAdresseSelonLesOptions) {
  using O = convocation::Options;
  const JoueursRec avec = fiche("3 rue Haute  ", "Bat. B   ", "06000", "NICE   ");
  const JoueursRec sans = fiche("3 rue Haute", "     ", "06000", "NICE");
  // The flags are positional. Between these four sets, the fifth moves the block from column 1 to
  // column 5, the third turns the address on, and the second set to true removes the whole block,
  // address included.
  const O droite{true, false, true, false, true, false, true};
  const O gauche{true, false, true, false, false, false, true};
  const O nomseul{true, false, false, false, true, false, true};
  const O sansnom{true, true, true, false, true, false, true};
  // On the left, the address shares one row, with five spaces on each side of the complement.
  // Without a complement the two gaps meet, hence ten.
  const QString dix(10, ' '), cinq(5, ' ');
  struct Cas {
    const char* quoi;
    JoueursRec j;
    O o;
    QVector<CelluleConvocation> attendu;
  } cas[] = {
      {"à droite avec complément", avec, droite,
       {{5, 7, "Dupont Jean"}, {5, 8, "3 rue Haute"}, {5, 9, "Bat. B"}, {5, 10, "06000  NICE"}}},
      {"à droite sans complément", sans, droite, {{5, 7, "Dupont Jean"}, {5, 8, "3 rue Haute"}, {5, 9, "06000  NICE"}}},
      {"à gauche sans complément", sans, gauche, {{1, 7, "Dupont Jean"}, {1, 8, "3 rue Haute" + dix + "06000  NICE"}}},
      {"à gauche avec complément", avec, gauche,
       {{1, 7, "Dupont Jean"}, {1, 8, "3 rue Haute" + cinq + "Bat. B" + cinq + "06000  NICE"}}},
      {"sans les adresses", avec, nomseul, {{5, 7, "Dupont Jean"}}},
      {"sans nom de joueur", avec, sansnom, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(convocation::blocadresse("Dupont Jean", c.j, c.o), c.attendu);
  }
  // A listed name whose player was not found: the name alone.
  EXPECT_EQ(convocation::blocadresse("Roux J.", std::nullopt, droite), (QVector<CelluleConvocation>{{5, 7, "Roux J."}}));
}

TEST(Convocation, NeufTitulairesEtDixRemplacantsSontTousEcrits) {
  EquipRec f;
  for (int b = 0; b < 9; ++b) f.titulaires[size_t(b)] = QStringLiteral("TITU%1").arg(b + 1);
  for (int b = 0; b < 10; ++b) {
    f.remplacants[size_t(b)] = QStringLiteral("REMP%1").arg(b + 1);
    // Substitutes wear 16 to 25, so each number can be told from its place on the bench.
    f.dossardsremplacants[size_t(b)] = int16_t(16 + b);
  }
  f.dossardstitulaires[0] = 7;
  f.dossardstitulaires[1] = 0;
  const QVector<CelluleConvocation> c = convocation::equipedujour(f);
  // The "<absent>" marker separates a cell that was never produced from one produced with an empty
  // text, such as the number cell of a starter wearing 0.
  const auto texte = [&c](int col, int row) {
    for (const CelluleConvocation& x : c)
      if (x.col == col && x.row == row) return x.texte;
    return QStringLiteral("<absent>");
  };
  EXPECT_EQ(texte(2, 24), "Equipe");
  EXPECT_EQ(texte(4, 24), "Remplaçants");
  EXPECT_EQ(texte(1, 26), "07  ");
  EXPECT_EQ(texte(2, 26), "Titu1");
  EXPECT_EQ(texte(1, 27), "");
  // Names start at row 26, so the ninth starter is on row 34. Row 35 is used only on the
  // substitutes' side, by the tenth one.
  EXPECT_EQ(texte(2, 34), "Titu9");
  EXPECT_EQ(texte(2, 35), "<absent>");
  // For b = 1 this checks row 26 and number 16; for b = 10, row 35 and number 25.
  for (int b = 1; b <= 10; ++b) {
    EXPECT_EQ(texte(4, 25 + b), QStringLiteral("Remp%1").arg(b)) << b;
    EXPECT_EQ(texte(3, 25 + b), QStringLiteral("%1  ").arg(15 + b, 2, 10, QLatin1Char('0'))) << b;
  }
}

TEST(Convocation, LaFeuilleRetenue) {
  struct Cas {
    const char* valeur;
    const char* attendu;
  } cas[] = {
      {"/home/club/Seniors.cov   ", "/home/club/Seniors.cov"},
      {"/home/club/A.COV", "/home/club/A.COV"},
      {"/home/club/Convoc.ss6", ""},
      {"voc.rapport/sertxet/", ""},  // the notes window's scrambled value
      {"", ""},
  };
  // Trailing spaces are dropped and the extension is compared without regard to case; a value that
  // does not end in .cov gives an empty path.
  for (const Cas& c : cas) EXPECT_EQ(convocation::feuilleretenue(QString::fromUtf8(c.valeur)), QString::fromUtf8(c.attendu));
  EXPECT_EQ(convocation::valeurretenue("/a/b.Cov", 150), "/a/b.Cov");
  EXPECT_EQ(convocation::valeurretenue("/a/b.txt", 150), "");
  // This path is 157 characters long against a limit of 150. It is refused whole, not shortened.
  EXPECT_EQ(convocation::valeurretenue("/a/" + QString(150, 'x') + ".cov", 150), "") << "a cut path names another file";
  EXPECT_EQ(convocation::valeurretenue(QString::fromUtf8("/a/€ł.cov"), 150), "") << "outside the code page";
  EXPECT_EQ(convocation::valeurretenue("/a/b\tc.cov", 150), "") << "a control character";
  // An .SS6 sheet is announced as the default file, whereas a .Cov sheet shows its path with the
  // case unchanged.
  EXPECT_EQ(convocation::titre("/d/Convoc.SS6"), "Convocation,   Fichier par défaut");
  EXPECT_EQ(convocation::titre("/d/a.Cov"), "Convocation,   /d/a.Cov");
}

// A combined-list line finds its player in its own championship; an unknown one has none.
TEST(Convocation, LeJoueurDUneListeCombinee) {
  // Resetting before and after keeps global state from passing between this test and its
  // neighbours.
  reinitialiserGlobales();
  DossierTemp d;
  fixtures::Championnat c({"NICE", "LENS"});
  c.effectif("LENS", {"ROUX/Pierre", "MARTIN/Paul"});
  // Players are counted from 1, so 2 is MARTIN/Paul, the one looked up below.
  c.joueur("LENS", 2).adresse = "8 place Nord";
  c.joueur("LENS", 2).codepostal = "62300";
  c.joueur("LENS", 2).ville = "LENS";
  // The championship is a folder named with a suffix, and it must exist before the fixture writes
  // into it. The lines below give only "Hiver" and the parent folder.
  QDir().mkpath(d.chemin("autres/Hiver.~6K"));
  c.ecrire(d.chemin("autres/Hiver.~6K"));
  const auto ligne = [&d](const char* joueur, const char* championnat, const char* equipe) {
    LjxRec l;
    l.joueur = joueur;
    l.championnat = championnat;
    l.dossier = d.chemin("autres");
    l.equipe = equipe;
    return l;
  };
  // "Martin P." finds "MARTIN/Paul" by surname and initial, and "Lens" finds "LENS", so case does
  // not matter for either.
  const std::optional<JoueursRec> trouve = convocation::joueurdeligne(ligne("Martin P.", "Hiver", "Lens"));
  ASSERT_TRUE(trouve);
  EXPECT_EQ(convocation::adressede(*trouve).ville, "62300  LENS");
  EXPECT_FALSE(convocation::joueurdeligne(ligne("Dupond X.", "Hiver", "LENS")));
  EXPECT_FALSE(convocation::joueurdeligne(ligne("Martin P.", "Ete", "LENS")));
  // From "autres" this path leads back to the folder that does exist, so the empty result comes
  // from the form of the name and not from a missing championship.
  EXPECT_FALSE(convocation::joueurdeligne(ligne("Martin P.", "../autres/Hiver", "LENS")));
  // NICE belongs to the championship but Martin is not in its squad: the search stays within the
  // line's own team.
  EXPECT_FALSE(convocation::joueurdeligne(ligne("Martin P.", "Hiver", "NICE")));
  reinitialiserGlobales();
}
