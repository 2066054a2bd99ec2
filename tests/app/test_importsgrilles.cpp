// Every grid of every window of the catalogue, as an import finds it: a workbook and a grid
// file, of 2 rows and of 500, leave it its row count and each cell's kind, whatever the
// window's handlers do with the cells that came in (what they ask is declined).
#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "saisonouverte.h"
#include "support/classeurs.h"

namespace {

// Declines every box but the file dialog of the imports, answered with `fichier`.
class RepondeurImport : public RepondeurQuiDecline {
 public:
  QString fichier;
  ui::Reponse repondre(const ui::Boite& b, QDialog* f) override {
    if (b.genre != ui::Boite::FichierOuvrir) return RepondeurQuiDecline::repondre(b, f);
    ui::Reponse r;
    r.texte = fichier;
    return r;
  }
};

constexpr int colonnes = 12;

// A text, a number, a date and a word of a list, by turns: something for every kind to refuse.
QString contenu(int r, int c) {
  switch ((r + c) % 4) {
    case 0: return QStringLiteral("Piscine");
    case 1: return QString::number(r * c);
    case 2: return QStringLiteral("12/03/2024");
    default: return QStringLiteral("xy%1").arg(r);
  }
}

QString classeur(const QString& dossier, int lignes) {
  QByteArray x;
  for (int r = 1; r <= lignes; ++r) {
    x += "<row r=\"" + QByteArray::number(r) + "\">";
    for (int c = 1; c <= colonnes; ++c) {
      const QByteArray ref = QByteArray(1, char('A' + c - 1)) + QByteArray::number(r);
      const QString t = contenu(r, c);
      bool nombre = false;
      t.toInt(&nombre);
      x += nombre ? "<c r=\"" + ref + "\"><v>" + t.toUtf8() + "</v></c>"
                  : "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + t.toUtf8() + "</t></is></c>";
    }
    x += "</row>";
  }
  const QString f = dossier + QStringLiteral("/l%1.xlsx").arg(lignes);
  classeurs::ecrireZip(f, classeurs::classeurMinimal(classeurs::feuille(x)));
  return f;
}

QString grillefichier(const QString& dossier, int lignes) {
  Grille g;
  g.setMaxCols(colonnes);
  g.setMaxRows(lignes);
  for (int r = 1; r <= lignes; ++r)
    for (int c = 1; c <= colonnes; ++c) g.SetText(c, r, contenu(r, c));
  const QString f = dossier + QStringLiteral("/l%1.st3").arg(lignes);
  EXPECT_TRUE(fichiergrille::enregistrer(g, f));
  return f;
}

// The grid's row count, then each data cell's kind.
QVector<int> forme(Grille& g) {
  QVector<int> f{g.MaxRows(), g.MaxCols()};
  const int col = g.Col(), row = g.Row();
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) {
      g.setCol(c);
      g.setRow(r);
      f << g.CellType();
    }
  g.setCol(col);
  g.setRow(row);
  return f;
}

class ImportsGrilles : public FenetresSurSaison {};

TEST_F(ImportsGrilles, AucunImportNeChangeLesLignesNiLeGenreDesCellules) {
  const QString dossier = d.chemin("imports");
  QDir().mkpath(dossier);
  const QStringList fichiers = {classeur(dossier, 2), classeur(dossier, 500), grillefichier(dossier, 2),
                                grillefichier(dossier, 500)};
  int grilles = 0;
  chaquefenetre([&](const QString&, QPointer<QWidget>& w) {
    RepondeurImport rep;
    for (const QPointer<Grille>& g : [&] {
           QList<QPointer<Grille>> l;
           for (Grille* x : w->findChildren<Grille*>()) l << x;
           return l;
         }()) {
      if (!g || g->MaxRows() < 1 || g->MaxCols() < 1) continue;
      SCOPED_TRACE(g->objectName().toStdString());
      ++grilles;
      const QVector<int> avant = forme(*g);
      for (const QString& f : fichiers) {
        SCOPED_TRACE(f.toStdString());
        rep.fichier = f;
        if (f.endsWith(QLatin1String(".xlsx"))) importerexcel(*g);
        else importerst3(*g);
        if (!w || !g) break;  // a window that a declined question closed
        EXPECT_EQ(forme(*g), avant);
      }
      if (!w) break;
    }
    qputenv("PATH", "");
  });
  EXPECT_GT(grilles, 20);
}

}  // namespace
