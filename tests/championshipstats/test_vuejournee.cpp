// The match-day overview's plan: the lines of each group, the rows the groups
// take side by side, the title and remark rows, the filter and the match data.
#include <gtest/gtest.h>

#include "championshipstats/vuejournee.h"
#include "core/globales.h"
#include "core/tables.h"

namespace essaisvuejournee {
using namespace vuejournee;
using vuejournee::Camp;
using vuejournee::Cellule;
using vuejournee::Ligne;
using vuejournee::Match;
using vuejournee::Options;
using vuejournee::Vue;

namespace {

// The index is the kind number stored in ButRec::natures. The second text links the scorer to the
// kind: entry 1 gives "du droit", the label being put in lower case by buteur.
TypesButs typesessai() {
  TypesButs t{};
  t[1] = {QStringLiteral("Droit"), QStringLiteral("du ")};
  t[2] = {QStringLiteral("Tête"), QStringLiteral("de la ")};
  return t;
}

QStringList textes(const QVector<Ligne>& l) {
  QStringList r;
  for (const Ligne& x : l) r << x.texte;
  return r;
}

// The day is fixed at 5 October 2002. RemarqueDUnMatchDeplace depends on it: its "à la date du
// jour" case gives 05/10/2002 and expects no remark.
JournRec rencontre(const char* dom, const char* ext, const char* bd = "", const char* be = "") {
  JournRec m;
  m.datetexte = QStringLiteral("Samedi 5 Octobre 2002");
  m.equipedom = QString::fromUtf8(dom);
  m.equipeext = QString::fromUtf8(ext);
  m.butsdom = QString::fromUtf8(bd);
  m.butsext = QString::fromUtf8(be);
  return m;
}

// A name's place in the list is its slot, so "" leaves a hole. Kinds and minutes keep their
// defaults until the caller sets them at the same index.
ButRec buts(std::initializer_list<const char*> noms) {
  ButRec b;
  int i = 0;
  for (const char* n : noms) b.buteurs[size_t(i++)] = QString::fromUtf8(n);
  return b;
}

// The group names serve as indexes into groupes. notearbitre keeps its default here.
Options defaut() {
  Options o;
  for (int k : {titulaires, buteurs, jaunes, rouges, divers}) o.groupes[size_t(k)] = true;
  return o;
}

}  // namespace

// Slots are left empty on purpose (titulaires 1, avertis 1 and 2, remplacants 0): an empty name
// gives no line and does not end the list.
TEST(VueJournee, LesLignesDeChaqueGroupe) {
  EquipRec f;
  f.titulaires[0] = QStringLiteral("DURAND (CAP.)");
  f.dossardstitulaires[0] = 4;
  f.notestitulaires[0] = 6.5f;
  f.titulaires[2] = QStringLiteral("leroy");
  f.dossardstitulaires[2] = 9;
  f.sortants[0] = QStringLiteral("LEROY");
  f.minutessortie[0] = 12;
  // The code decides the list: "B" and an empty code go to sortie, "c" goes to CRouge alone,
  // though its replacement still appears in Entree.
  f.codessortie[0] = QStringLiteral("B");
  f.sortants[1] = QStringLiteral("DURAND");
  f.codessortie[1] = QStringLiteral("c");
  f.minutessortie[1] = 70;
  f.entrants[1] = QStringLiteral("PETIT");  // comes on for the player sent off
  f.sortants[2] = QStringLiteral("MOREL");  // minute 0 is still written
  f.avertis[0] = QStringLiteral("LEROY");
  f.minutesavertissement[0] = 12;
  f.avertis[3] = QStringLiteral("MOREL");
  f.remplacants[1] = QStringLiteral("BLANC");

  const QVector<Ligne> avecnotes = joueurs(f, true);
  // The rating takes a decimal comma, and an unset one is written as 0 rather than dropped.
  EXPECT_EQ(textes(avecnotes), (QStringList{"4  -  Durand (cap.)    (6,5)", "9  -  Leroy    (0)"}));
  EXPECT_EQ(avecnotes[0].couleur, 9);
  EXPECT_TRUE(avecnotes[0].gras);
  EXPECT_FALSE(avecnotes[1].gras);
  EXPECT_EQ(textes(joueurs(f, false)), (QStringList{"4  -  Durand (cap.)", "9  -  Leroy"}));
  EXPECT_EQ(textes(sortie(f)), (QStringList{"Leroy à la 12 ème minute", "Morel à la 0 ème minute"}));
  EXPECT_EQ(textes(Entree(f)), (QStringList{"Petit à la 70 ème minute"}));
  EXPECT_EQ(textes(CRouge(f)), (QStringList{"Durand  70 ème "}));
  // Unlike sortie, a caution at minute 0 shows the name alone.
  EXPECT_EQ(textes(cjaune(f)), (QStringList{"Leroy  à la 12 ème minute", "Morel"}));
  EXPECT_EQ(textes(rempl(f)), (QStringList{"Blanc"}));

  ButRec b = buts({"MARTIN", "", "DUPONT", "SANS"});
  b.natures[0] = 1;
  b.minutes[0] = 35;
  b.natures[2] = 2;  // no minute typed
  b.natures[3] = 40;  // a kind outside the table reads as none
  // The two spaces after the name stay even when neither kind nor minute follows, which is why the
  // layout test below expects "A  ".
  EXPECT_EQ(textes(buteur(b, typesessai())),
            (QStringList{"Martin  du droit à la 35ème", "Dupont  de la tête", "Sans  "}));
}

TEST(VueJournee, LesDeuxCotesDUnGroupeCommencentEnsembleEtFinissentSousLePlusLong) {
  // The away score carries a trailing space to show that the title row trims it.
  Match m{rencontre("Nice", "Lens", "3", "5 "), {}, {}};
  m.dom.buts = buts({"A", "B", "C"});
  m.ext.buts = buts({"V", "W", "X", "Y", "Z"});
  Match autre{rencontre("Metz", "Brest"), {}, {}};
  const Vue v = inscr({m, autre}, QStringLiteral("Totalité"), defaut(), typesessai());

  // Title on row 1, an empty row 2, five scorer rows for the longer side (3 to 7), then empty rows
  // 8 and 9, so the next title falls on row 10.
  EXPECT_EQ(v.titres, (QVector<int>{1, 10}));
  EXPECT_EQ(v.texte(1, 2), "NICE");
  EXPECT_EQ(v.texte(1, 4), "5");
  EXPECT_EQ(v.texte(1, 5), "LENS");
  EXPECT_TRUE(v.cellule(1, 2)->verrou && v.cellule(1, 5)->verrou);
  EXPECT_FALSE(v.cellule(1, 3)->verrou);
  EXPECT_EQ(v.hauteurs.at(1), 600);
  // Row 2 stays empty; the scorers take rows 3 to 7, labelled on the first, then one empty row.
  EXPECT_EQ(v.texte(3, 1), "Buteurs");
  EXPECT_TRUE(v.cellule(3, 1)->souligne);
  EXPECT_EQ(v.cellule(3, 1)->couleur, 1);
  EXPECT_EQ(v.texte(3, 2), "A  ");
  EXPECT_EQ(v.texte(5, 2), "C  ");
  EXPECT_EQ(v.texte(6, 2), "");
  EXPECT_EQ(v.texte(7, 5), "Z  ");
  // A cell the plan does not hold is a null pointer, so test cellule before reading through it.
  EXPECT_EQ(v.cellule(8, 1), nullptr);
  // Without match sheets or goals the next match is a title and two empty rows only.
  EXPECT_EQ(v.texte(10, 2), "METZ");
  EXPECT_EQ(v.lignes, 12);
}

TEST(VueJournee, RemarqueDUnMatchDeplace) {
  // A remark needs both a status and a date other than the day's own; each of the last three cases
  // breaks one of these conditions.
  struct Cas {
    const char* quoi;
    const char* statut;
    const char* date;
    const char* remarque;
  } cas[] = {
      {"remis", "Remis", "12/10/2002", "Match remis et joué le 12/10/2002"},
      {"sans statut", "", "12/10/2002", ""},
      {"sans date", "Remis", "", ""},
      {"à la date du jour", "Avancé", "05/10/2002", ""},
  };
  remplirtables();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    JournRec m = rencontre("Nice", "Lens");
    m.statut = QString::fromUtf8(c.statut);
    m.datematch = QString::fromUtf8(c.date);
    EXPECT_EQ(remarque(m), QString::fromUtf8(c.remarque));
    if (!*c.remarque) continue;
    const Vue v = inscr({Match{m, {}, {}}}, QStringLiteral("Totalité"), defaut(), typesessai());
    const vuejournee::Cellule* r = v.cellule(2, 2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->couleur, 12);
    EXPECT_TRUE(r->souligne);
    // The key is row then column, but the value is columns then rows: 4 across (2 to 5) and 3 down
    // (2 to 4).
    EXPECT_EQ(v.fusions.at({2, 2}), std::make_pair(4, 3));
    EXPECT_EQ(v.lignes, 5);  // the remark's three rows, then the match's empty row
  }
}

TEST(VueJournee, LeFiltreGardeLesClubsNommesDansLeChoix) {
  // The match without names stays under every filter, since an empty name is found in any text.
  const std::vector<JournRec> jour{rencontre("NICE", "LENS"), rencontre("NICE B", "METZ"), rencontre("", "")};
  const QStringList items = inscrm(jour);
  EXPECT_EQ(items, (QStringList{"Totalité", "Nice - Lens", "Nice b - Metz", " - "}));
  struct Cas {
    const char* filtre;
    std::array<bool, 3> montres;
  } cas[] = {
      {"Totalité", {true, true, true}},
      {"Nice - Lens", {true, false, true}},
      {"Nice B - Metz", {true, true, true}},  // NICE occurs inside the text
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.filtre);
    // One club found in the choice is enough, whatever the case of its letters: "Nice B - Metz"
    // keeps NICE - LENS through NICE alone.
    for (size_t i = 0; i < jour.size(); ++i) EXPECT_EQ(retenu(jour[i], QString::fromUtf8(c.filtre)), c.montres[i]);
  }
}

TEST(VueJournee, LesDonneesDuMatchAuMilieuEtCellesDeChaqueClubDeSonCote) {
  EquipRec dom, ext;
  dom.infosmatch = {"BERNARD", "COACH DOM", "Stade Sud", "gras", "pluie", "123"};
  dom.valeursmatch[0] = 7.5f;
  dom.valeursmatch[2] = 1250;
  dom.compteursmatch[1] = 4;
  // The away sheet starts as a copy and then differs in three values, so each expectation below
  // tells which side was read.
  ext = dom;
  ext.infosmatch[1] = "COACH EXT";
  ext.valeursmatch[2] = 1300;  // the away copy shows in the middle
  ext.compteursmatch[1] = 0;
  Match m{rencontre("Nice", "Lens"), {dom, {}}, {ext, {}}};
  Options o;
  // With no other group on, the block starts right under the title's empty row, at row 3.
  o.groupes[divers] = true;
  for (bool note : {false, true}) {
    SCOPED_TRACE(note);
    o.notearbitre = note;
    const Vue v = inscr({m}, QStringLiteral("Totalité"), o, typesessai());
    // Header on row 3 across columns 2 to 5, labels from row 5.
    EXPECT_EQ(v.texte(3, 2), "Divers");
    EXPECT_EQ(v.fusions.at({3, 2}), std::make_pair(4, 1));
    // The home cell spans columns 2 to 4 and leaves column 5 to the away club.
    EXPECT_EQ(v.fusions.at({5, 2}), std::make_pair(3, 1));
    EXPECT_EQ(v.texte(5, 1), "Entraineur");
    EXPECT_EQ(v.texte(16, 1), "N° du Match");
    EXPECT_EQ(v.texte(5, 2), "Coach Dom");
    EXPECT_EQ(v.texte(5, 5), "Coach Ext");
    EXPECT_EQ(v.texte(6, 2), note ? "Bernard  (7,5)" : "Bernard");
    EXPECT_EQ(v.texte(8, 2), "1300");
    EXPECT_EQ(v.texte(12, 2), "4");
    // A counter of 0 is left blank, not written as "0".
    EXPECT_EQ(v.texte(12, 5), "");
    EXPECT_EQ(v.texte(14, 2), "");  // no match rating
    // Twelve labels fill rows 5 to 16, and one empty row closes the match.
    EXPECT_EQ(v.lignes, 17);
  }
}

}  // namespace essaisvuejournee
