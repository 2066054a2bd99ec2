// A field that a paste or an import brings into a cell: one road for both, the cell's kind
// kept, what it cannot hold refused and counted, the window told of each cell taken.
#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "support/repondeur.h"

namespace {

// Column 1 a number, 2 a date, 3 a time, 4 a list that takes no typing, 5 an upper-case text.
void colonnes(Grille& g) {
  g.setMaxCols(5);
  g.setMaxRows(3);
  g.setRow(-1);
  g.setCol(1);
  g.setCellType(typecellule::nombre);
  g.setCol(2);
  g.setCellType(typecellule::date);
  g.setCol(3);
  g.setCellType(typecellule::heure);
  g.setCol(4);
  g.setCellType(typecellule::liste);
  g.setTypeComboBoxList(QStringLiteral("Gardien\tDefenseur"));
  g.setCol(5);
  g.setTypeEditCharCase(2);
}

QVector<int> types(Grille& g) {
  QVector<int> t;
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) {
      g.setCol(c);
      g.setRow(r);
      t << g.CellType();
    }
  return t;
}

}  // namespace

TEST(GrilleApport, LaColleEtLImportPrennentLeMemeCheminEtGardentLeGenreDesCellules) {
  struct Cas {
    const char* quoi;
    int col;
    QString texte, garde, motif;  // what the cell keeps; the refusal, or empty when taken
  };
  const Cas cas[] = {
      {"nombre refusé", 1, "XY", "", "« XY » n'est pas un nombre."},
      {"nombre pris", 1, "1 234,5", "1234,50", ""},
      {"date qui n'existe pas", 2, "31/02/2002", "", "« 31/02/2002 » n'est pas une date."},
      {"heure refusée", 3, "midi", "", "« midi » n'est pas une heure."},
      {"heure prise", 3, "9:05", "09:05", ""},
      {"hors de la liste", 4, "Piscine", "", "« Piscine » ne fait pas partie de la liste"},
      {"élément de la liste", 4, "Gardien", "Gardien", ""},
      {"casse et première ligne", 5, "roux a.\nsuite", "ROUX A.", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // By the import's road: quoted as it came, the cell left as it was.
    Grille g;
    colonnes(g);
    const QVector<int> avant = types(g);
    std::vector<std::pair<int, int>> changes;
    QObject::connect(&g, &Grille::Change, [&](int col, int row) { changes.emplace_back(col, row); });
    Grille::Refus refus;
    const bool pris = g.apporter(c.col, 2, c.texte, nullptr, refus);
    EXPECT_EQ(pris, c.motif.isEmpty());
    EXPECT_EQ(refus.nombre, pris ? 0 : 1);
    if (!pris) {
      EXPECT_EQ(refus.texte, c.texte);
      EXPECT_TRUE(refus.motif.contains(c.motif)) << refus.motif.toStdString();
      EXPECT_TRUE(changes.empty());
    } else {
      EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{c.col, 2}}));
    }
    EXPECT_EQ(g.GetText(c.col, 2), c.garde);
    EXPECT_EQ(types(g), avant);
    // By the paste's: the same cell, the same refusal in its one box.
    Grille h;
    colonnes(h);
    RepondeurScripte r;
    if (!c.motif.isEmpty()) r.message(c.motif);
    h.SetActiveCell(c.col, 2);
    QGuiApplication::clipboard()->setText(QString(c.texte).replace(u'\n', u' '));
    h.ClipboardPaste();
    EXPECT_FALSE(r.reste());
    if (c.col != 5) {
      EXPECT_EQ(h.GetText(c.col, 2), c.garde);
    }
    EXPECT_EQ(types(h), avant);
  }
}

TEST(GrilleApport, UneColleAuDelaDeLaDerniereLigneLeDitUneFois) {
  Grille g;
  g.setMaxCols(2);
  g.setMaxRows(2);
  g.SetActiveCell(1, 2);
  RepondeurScripte r;
  r.message(QStringLiteral("3 cellules collées sont en dehors du tableau : elles n'ont pas été collées."));
  QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\tc\nd\te\n\t\n"));
  g.ClipboardPaste();
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(g.GetText(1, 2), QStringLiteral("a"));
  EXPECT_EQ(g.GetText(2, 2), QStringLiteral("b"));
  EXPECT_EQ(g.MaxRows(), 2);
}

TEST(GrilleApport, LEtatDImportReunitLesAvertissements) {
  Grille g;
  g.setMaxCols(1);
  g.setMaxRows(3);
  QVector<bool> vus;
  QObject::connect(&g, &Grille::Change, [&](int, int) {
    vus << g.importEnCours();
    g.avertirImport(QStringLiteral("nul"));
  });
  Grille::Refus refus;
  g.commencerImport();
  for (int r = 1; r <= 3; ++r) g.apporter(1, r, QStringLiteral("x"), nullptr, refus);
  EXPECT_EQ(g.terminerImport(), QStringList{QStringLiteral("nul")});
  EXPECT_EQ(vus, QVector<bool>({true, true, true}));
  EXPECT_FALSE(g.importEnCours());
  EXPECT_TRUE(g.terminerImport().isEmpty());
}
