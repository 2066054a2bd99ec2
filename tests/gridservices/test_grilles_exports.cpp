// Exports of a grid to Excel, HTML, XML and text, and imports from Excel,
// through the procedures that the grid configuration window calls.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/fenetres.h"
#include "core/globales.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/grille/lectureclasseur.h"
#include "platform/session/signauxfin.h"
#include "support/classeurs.h"
#include "support/dossiertemp.h"
#include "support/fininstallee.h"
#include "support/panne.h"
#include "support/repondeur.h"
#include "support/sansdroits.h"

namespace {

using Genre = ui::Boite::Genre;

// Whatever the user sees of a grid: its size, header and data texts.
QString etat(const Grille& g) {
  QString t = QStringLiteral("%1x%2|").arg(g.MaxRows()).arg(g.MaxCols());
  for (int c = 1; c <= g.MaxCols(); ++c) t += g.GetText(c, 0) + QLatin1Char('|');
  return t + g.texteBloc(-1, -1, -1, -1);
}

QStringList fichiers(const QString& dossier) {
  return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct Exports : ::testing::Test {
  DossierTemp d;
  Grille g;
  RepondeurScripte rep;

  void SetUp() override {
    reinitialiserGlobales();
    G().dossiercommun = d.chemin(QStringLiteral("commun"));
    G().dossiercourant = d.chemin(QStringLiteral("champs"));
    G().repertoirecourant = d.chemin(QStringLiteral("champs/Ligue.~6K"));
    QDir().mkpath(G().dossiercommun);
    QDir().mkpath(G().repertoirecourant);
    // Five rows "L<r>C<c>" under the titles "Titre<c>".
    g.setMaxCols(4);
    g.setMaxRows(5);
    for (int c = 1; c <= 4; ++c) {
      g.SetText(c, 0, QStringLiteral("Titre%1").arg(c));
      for (int r = 1; r <= 5; ++r) g.SetText(c, r, QStringLiteral("L%1C%2").arg(r).arg(c));
    }
  }
  void TearDown() override { reinitialiserGlobales(); }
  QString dans(const QString& nom) const { return QDir(G().dossiercommun).filePath(nom); }
};

// The standings-like grid that the Excel export is checked on.
void classement(Grille& g) {
  g.setMaxCols(4);
  g.setMaxRows(3);
  const QStringList titres{"Équipe", "Pts", "Moy.", "Code"};
  for (int c = 1; c <= 4; ++c) g.SetText(c, 0, titres[c - 1]);
  g.setCol(2);
  g.setRow(-1);
  g.setCellType(typecellule::entier);
  g.setCol(3);
  g.setCellType(typecellule::reel);
  g.setTypeNumberDecPlaces(2);
  const QStringList equipes{"Lyon", "Nantes", "Saint-Étienne"};
  const double points[] = {12, 9, -1}, moyennes[] = {1.5, 0.25, 2};
  const QStringList codes{"007", "12", "4,5"};
  for (int r = 1; r <= 3; ++r) {
    g.SetText(1, r, equipes[r - 1]);
    g.SetText(2, r, points[r - 1]);
    g.SetText(3, r, moyennes[r - 1]);
    g.SetText(4, r, codes[r - 1]);
  }
}

TEST_F(Exports, ExcelReluParUnVraiLecteur) {
  classement(g);
  const QString f = dans(QStringLiteral("classement"));  // typed without its extension
  rep.fichier(Genre::FichierEnregistrer, f);
  exporterexcel(g);
  ASSERT_EQ(rep.vues.size(), 1u);
  EXPECT_EQ(rep.vues[0].titre, QStringLiteral("Exporter au format Excel"));
  EXPECT_EQ(rep.vues[0].defaut, dans(QStringLiteral("Export_Excel_Bralo-II.xlsx")));
  EXPECT_EQ(rep.vues[0].filtre, QStringLiteral("BRALO-II (*.xlsx)"));
  EXPECT_TRUE(rep.vues[0].demanderRemplacement);
  EXPECT_EQ(fichiers(G().dossiercommun), QStringList{"classement.xlsx"});
  const QJsonArray lu = classeurs::lireParOpenpyxl(f + QStringLiteral(".xlsx"));
  const QJsonArray attendu = QJsonDocument::fromJson(R"([["BRALO-II"],
      ["Équipe", "Pts", "Moy.", "Code"],
      ["Lyon", 12, 1.5, "007"],
      ["Nantes", 9, 0.25, 12],
      ["Saint-Étienne", -1, 2, 4.5]])")
                                 .array();
  EXPECT_EQ(lu, attendu) << QJsonDocument(lu).toJson().toStdString();
  EXPECT_TRUE(g.ReDraw());
  EXPECT_EQ(G().repertoirecourant, d.chemin(QStringLiteral("champs/Ligue.~6K")));
}

// The texts of the cells of an HTML page, or of an XML export with its element names.
QStringList cellulesHtml(const QByteArray& b) {
  QStringList l;
  static const QRegularExpression cellule(QStringLiteral("<t[dh][^>]*>([^<]*)</t[dh]>"));
  for (auto it = cellule.globalMatch(QString::fromUtf8(b)); it.hasNext();) l << it.next().captured(1);
  return l;
}
QStringList cellulesXml(const QByteArray& b) {
  QStringList l;
  QXmlStreamReader x(b);
  while (!x.atEnd())
    if (x.readNext() == QXmlStreamReader::StartElement) {
      if (x.name() == QLatin1String("cellule")) {
        const QString titre = x.attributes().value(QLatin1String("titre")).toString();
        l << (titre.isEmpty() ? QString() : titre + QLatin1Char('=')) + x.readElementText();
      } else {
        l << QLatin1Char('<') + x.name().toString() + QLatin1Char('>');
      }
    }
  EXPECT_FALSE(x.hasError());
  return l;
}

TEST_F(Exports, HtmlEtXmlDuBlocSelectionneOuDeToutLeTableau) {
  struct Cas {
    void (*exporter)(Grille&);
    QString fichier;
    QStringList (*cellules)(const QByteArray&);
    bool bloc;
    QStringList attendu;
  };
  const Cas cas[] = {
      {exporterhtml, "page.htm", cellulesHtml, true,
       {"L2C1", "L2C2", "L2C3", "L3C1", "L3C2", "L3C3", "L4C1", "L4C2", "L4C3"}},
      {exporterxml, "donnees.xml", cellulesXml, true,
       {"<root_element>", "<collection_element>", "L2C1", "L2C2", "L2C3", "<collection_element>", "L3C1", "L3C2",
        "L3C3", "<collection_element>", "L4C1", "L4C2", "L4C3"}},
      {exporterhtml, "page.htm", cellulesHtml, false,
       {"Titre1", "Titre2", "Titre3", "Titre4", "L1C1", "L1C2", "L1C3", "L1C4", "L2C1", "L2C2", "L2C3", "L2C4",
        "L3C1", "L3C2", "L3C3", "L3C4", "L5C1", "L5C2", "L5C3", "L5C4"}},
      {exporterxml, "donnees.xml", cellulesXml, false,
       {"<tableau>", "<ligne>", "Titre1=L1C1", "Titre2=L1C2", "Titre3=L1C3", "Titre4=L1C4", "<ligne>",
        "Titre1=L2C1", "Titre2=L2C2", "Titre3=L2C3", "Titre4=L2C4", "<ligne>", "Titre1=L3C1", "Titre2=L3C2",
        "Titre3=L3C3", "Titre4=L3C4", "<ligne>", "Titre1=L5C1", "Titre2=L5C2", "Titre3=L5C3", "Titre4=L5C4"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier.toStdString() + (c.bloc ? " bloc" : " tout"));
    g.setRow(4);
    g.setRowHidden(!c.bloc);  // a hidden row is not exported
    g.ClearSelection();
    if (c.bloc) g.SetSelection(1, 2, 3, 4);
    const QString avant = etat(g);
    rep.fichier(Genre::FichierEnregistrer, dans(c.fichier));
    c.exporter(g);
    EXPECT_FALSE(rep.vues.back().demanderRemplacement);  // the procedure asks, not the dialog
    EXPECT_EQ(c.cellules(d.lire(QStringLiteral("commun/") + c.fichier)), c.attendu);
    // Nothing else written, the grid and its selection as they were.
    EXPECT_EQ(fichiers(G().dossiercommun), QStringList{c.fichier});
    EXPECT_EQ(etat(g), avant);
    EXPECT_EQ(g.IsBlockSelected(), c.bloc);
    if (c.bloc) {
      EXPECT_EQ(g.SelBlockRow2(), 4);
    }
    QFile::remove(dans(c.fichier));
  }
}

TEST_F(Exports, HtmlGardeLesCellulesFusionnees) {
  g.AddCellSpan(2, 2, 2, 2);  // L2C2 over L2C3, L3C2, L3C3
  struct Cas {
    bool bloc;
    QString attendu;
  };
  const Cas cas[] = {
      {false, "<tr><td>L2C1</td><td colspan=\"2\" rowspan=\"2\">L2C2</td><td>L2C4</td></tr>\n"
              "<tr><td>L3C1</td><td>L3C4</td></tr>"},
      // A block that cuts the span keeps its part of it, with the span's text.
      {true, "<tr><td>L3C1</td><td colspan=\"2\">L2C2</td></tr>"},
  };
  for (const Cas& c : cas) {
    g.ClearSelection();
    if (c.bloc) g.SetSelection(1, 3, 3, 3);
    QFile::remove(dans(QStringLiteral("f.htm")));
    rep.fichier(Genre::FichierEnregistrer, dans(QStringLiteral("f.htm")));
    exporterhtml(g);
    const QString page = QString::fromUtf8(d.lire(QStringLiteral("commun/f.htm")));
    EXPECT_TRUE(page.contains(c.attendu)) << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("<tr>")), c.bloc ? 1 : 6);
  }
}

TEST_F(Exports, FichierExistantRemplaceSeulementSurOui) {
  struct Cas {
    void (*exporter)(Grille&);
    QString fichier, titre;
    int reponse;
  };
  const Cas cas[] = {
      {exporterhtml, "page.htm", "Exporter au format Html", ui::reponse::Non},
      {exporterxml, "donnees.xml", "Exporter au format xml", ui::reponse::Non},
      {exporterhtml, "page.htm", "Exporter au format Html", ui::reponse::Oui},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier.toStdString());
    d.ecrire(QStringLiteral("commun/") + c.fichier, "ancien");
    rep.fichier(Genre::FichierEnregistrer, dans(c.fichier))
        .message(QStringLiteral("\r\nATTENTION, ce fichier existe déjà.\r\n\r\nVoulez-vous le remplacer ?\r\n\r\n"),
                 c.reponse);
    c.exporter(g);
    EXPECT_EQ(rep.vues.back().titre, c.titre);
    EXPECT_EQ(rep.vues.back().style, ui::style::Exclamation + ui::style::OuiNon + ui::style::DefautBouton2);
    const QByteArray apres = d.lire(QStringLiteral("commun/") + c.fichier);
    EXPECT_EQ(apres == "ancien", c.reponse == ui::reponse::Non);
    EXPECT_EQ(fichiers(G().dossiercommun), QStringList{c.fichier});
    QFile::remove(dans(c.fichier));
  }
}

TEST_F(Exports, DialogueAnnuleNEcritRienEtNeChangeRien) {
  struct Cas {
    void (*procedure)(Grille&);
    Genre genre;
    QString titre, nom, filtre;
  };
  const Cas cas[] = {
      {exporterexcel, Genre::FichierEnregistrer, "Exporter au format Excel", "Export_Excel_Bralo-II.xlsx",
       "BRALO-II (*.xlsx)"},
      {exporterhtml, Genre::FichierEnregistrer, "Exporter au format Html", "Export_Html_Bralo-II.htm",
       "BRALO-II (*.htm)"},
      {exporterxml, Genre::FichierEnregistrer, "Exporter au format xml", "Export_xml_Bralo-II.xml",
       "BRALO-II (*.xml)"},
      {exporterst3, Genre::FichierEnregistrer, "Exporter au format BRALO-II", "Export_Texte_Bralo-II.st3",
       "BRALO-II (*.st3)"},
      {exportertexte, Genre::FichierEnregistrer, "Exporter au format texte", "Export_Texte_Bralo-II.txt",
       "BRALO-II (*.txt)"},
      {importerexcel, Genre::FichierOuvrir, "Importer au format Excel", "Import_Excel_Bralo-II.xls",
       "BRALO-II (*.xls *.xlsx *.XLS *.XLSX)"},
      {importerst3, Genre::FichierOuvrir, "Importer au format BRALO-II", "Import_Bralo-II.st3",
       "BRALO-II (*.st3)"},
  };
  const QString avant = etat(g);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre.toStdString());
    rep.fichier(c.genre, QString());
    c.procedure(g);
    const ui::Boite& b = rep.vues.back();
    EXPECT_EQ(b.titre, c.titre);
    EXPECT_EQ(b.defaut, dans(c.nom));
    EXPECT_EQ(b.filtre, c.filtre);
    EXPECT_EQ(b.dossier, c.genre == Genre::FichierOuvrir ? G().dossiercourant : QString());
    EXPECT_TRUE(fichiers(G().dossiercommun).isEmpty());
    EXPECT_TRUE(fichiers(G().repertoirecourant).isEmpty());
    EXPECT_EQ(etat(g), avant);
    EXPECT_TRUE(g.ReDraw());
    EXPECT_EQ(G().repertoirecourant, d.chemin(QStringLiteral("champs/Ligue.~6K")));
  }
  EXPECT_EQ(rep.vues.size(), std::size(cas));
}

TEST_F(Exports, EchecDitEnFrancais) {
  struct Cas {
    void (*exporter)(Grille&);
    QString fichier, format;
  };
  const QString absent = d.chemin(QStringLiteral("absent/"));
  const Cas cas[] = {
      {exporterexcel, absent + "a.xlsx", "Excel"},
      {exporterhtml, absent + "a.htm", "Html"},
      {exporterxml, absent + "a.xml", "xml"},
      {exportertexte, absent + "a.txt", "texte"},
      {exporterst3, absent + "a.st3", "BRALO-II"},
  };
  for (const Cas& c : cas) {
    rep.fichier(Genre::FichierEnregistrer, c.fichier)
        .message(QStringLiteral("Le tableau n'a pas pu être exporté au format %1.").arg(c.format));
    c.exporter(g);
    EXPECT_EQ(rep.vues.back().titre, QStringLiteral("Exporter")) << c.format.toStdString();
    EXPECT_EQ(rep.vues.back().style, ui::style::Critique);
  }
  EXPECT_FALSE(QDir(absent).exists());
  EXPECT_TRUE(fichiers(G().dossiercommun).isEmpty());
  EXPECT_TRUE(g.ReDraw());
}

// A full disk over an existing export: said with its cause, the old file kept byte for byte, no scratch left;
// with room the export goes through.
TEST_F(Exports, UnDisquePleinGardeLAncienFichier) {
  struct Cas {
    void (*exporter)(Grille&);
    QString nom, format;
  };
  const Cas cas[] = {{exporterexcel, "a.xlsx", "Excel"}, {exportertexte, "a.txt", "texte"}};
  g.setMaxRows(200);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.format.toStdString());
    const QByteArray ancien = QByteArray("ancien export ").repeated(10);
    d.ecrire(QStringLiteral("commun/") + c.nom, ancien);
    {
      LimiteTaille limite(rlim_t(ancien.size()));
      rep.fichier(Genre::FichierEnregistrer, dans(c.nom))
          .message(QStringLiteral("Le tableau n'a pas pu être exporté au format %1.\r\n\r\nLa taille permise pour un fichier est dépassée.")
                       .arg(c.format));
      c.exporter(g);
    }
    EXPECT_EQ(d.lire(QStringLiteral("commun/") + c.nom), ancien);
    EXPECT_EQ(fichiers(G().dossiercommun), QStringList{c.nom});
    rep.fichier(Genre::FichierEnregistrer, dans(c.nom));
    c.exporter(g);
    EXPECT_GT(d.lire(QStringLiteral("commun/") + c.nom).size(), ancien.size());
    QFile::remove(dans(c.nom));
  }
}

TEST_F(Exports, TexteTabuleEnUtf8) {
  g.SetText(2, 1, QStringLiteral("Équipe\tréserve\nB"));
  g.setRow(3);
  g.setRowHidden(true);
  g.setMaxRows(4);
  rep.fichier(Genre::FichierEnregistrer, dans(QStringLiteral("t.txt")));
  exportertexte(g);
  EXPECT_EQ(QString::fromUtf8(d.lire(QStringLiteral("commun/t.txt"))),
            QStringLiteral("L1C1\tÉquipe réserve B\tL1C3\tL1C4\r\n"
                           "L2C1\tL2C2\tL2C3\tL2C4\r\n"
                           "L4C1\tL4C2\tL4C3\tL4C4\r\n"));
}

// --- Imports

struct Imports : Exports {
  // The file chosen in the open dialog.
  void importer(const QString& fichier) {
    rep.fichier(Genre::FichierOuvrir, fichier);
    importerexcel(g);
  }
  QStringList ligne(int r) {
    QStringList l;
    for (int c = 1; c <= g.MaxCols(); ++c) l << g.GetText(c, r);
    return l;
  }
};

TEST_F(Imports, PremiereFeuilleRemplaceLeContenu) {
  // A workbook written by another program: two sheets, shared strings, a
  // boolean, a formula without its value, rich text.
  const QString f = d.chemin(QStringLiteral("autre.xlsx"));
  classeurs::executerpython(QStringLiteral("import sys, openpyxl\n"
                                           "wb = openpyxl.Workbook()\n"
                                           "ws = wb.active\n"
                                           "ws.append(['Nom', 'Buts', 'Titulaire'])\n"
                                           "ws.append(['Zoé <&> Léa', 3.25, True])\n"
                                           "ws['B4'] = '=1+1'\n"
                                           "ws['C4'] = -7\n"
                                           "wb.create_sheet('Autre')['A1'] = 'non'\n"
                                           "wb.save(sys.argv[1])\n"),
                            f);
  ASSERT_FALSE(::testing::Test::HasFailure());
  // A number cell in the grid cannot hold a name: it refuses it, and stays a number cell.
  g.setCol(1);
  g.setRow(-1);
  g.setCellType(typecellule::nombre);
  rep.fichier(Genre::FichierOuvrir, f)
      .message(QStringLiteral("2 cellules n'ont pas été importées : elles restent vides. La première, « Nom » :\r\n\r\n"
                              "« Nom » n'est pas un nombre."));
  importerexcel(g);
  // The rows and columns stay the grid's, those the sheet leaves emptied.
  EXPECT_EQ(g.MaxRows(), 5);
  EXPECT_EQ(g.MaxCols(), 4);
  EXPECT_EQ(ligne(1), QStringList({"", "Buts", "Titulaire", ""}));
  EXPECT_EQ(ligne(2), QStringList({"", "3,25", "VRAI", ""}));
  EXPECT_EQ(ligne(3), QStringList({"", "", "", ""}));
  EXPECT_EQ(ligne(4), QStringList({"", "", "-7", ""}));
  EXPECT_EQ(ligne(5), QStringList({"", "", "", ""}));
  g.setCol(1);
  g.setRow(2);
  EXPECT_EQ(g.CellType(), typecellule::nombre);
  EXPECT_EQ(g.GetText(1, 0), QStringLiteral("Titre1"));  // headers are the grid's
  g.setCol(3);
  g.setRow(4);
  EXPECT_EQ(g.Value(), QStringLiteral("-7"));
  EXPECT_TRUE(g.ReDraw());
  EXPECT_FALSE(G().grillemodifiee[G().numecran]);
}

TEST_F(Imports, RetourDeNotreExport) {
  classement(g);
  rep.fichier(Genre::FichierEnregistrer, dans(QStringLiteral("c.xlsx")));
  exporterexcel(g);
  Grille autre;
  autre.setMaxCols(4);
  autre.setMaxRows(4);
  rep.fichier(Genre::FichierOuvrir, dans(QStringLiteral("c.xlsx")));
  importerexcel(autre);
  ASSERT_EQ(autre.MaxRows(), 4);
  ASSERT_EQ(autre.MaxCols(), 4);
  EXPECT_EQ(autre.texteBloc(-1, -1, -1, -1), QStringLiteral("Équipe\tPts\tMoy.\tCode\r\n"
                                                            "Lyon\t12\t1,5\t007\r\n"
                                                            "Nantes\t9\t0,25\t12\r\n"
                                                            "Saint-Étienne\t-1\t2\t4,5\r\n"));
}

TEST_F(Imports, FichierIllisibleNeChangeRien) {
  using namespace classeurs;
  const QString pasUnClasseur = QStringLiteral("Ce fichier n'est pas un classeur Excel, ou il est endommagé");
  const QString tropGrande = QStringLiteral("trop grande pour être importée");
  QByteArray bon;
  {
    QFile f(dans(QStringLiteral("bon.xlsx")));
    ecrireZip(f.fileName(), classeurMinimal(feuille(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>x</t></is></c></row>)")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    bon = f.readAll();
  }
  const QByteArray biff8 = fixture(QStringLiteral("joueurs-biff8.xls")), biff5 = fixture(QStringLiteral("equipes-biff5.xls"));
  const auto ecrire = [](const QString& f, const QByteArray& octets) {
    QFile x(f);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write(octets);
  };
  const auto remplacer = [](const QByteArray& octets, const char* avant, const char* apres) {
    EXPECT_EQ(octets.count(QByteArray::fromHex(avant)), 1);
    return QByteArray(octets).replace(QByteArray::fromHex(avant), QByteArray::fromHex(apres));
  };
  const QByteArray bombe = R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]>)"
                           R"(<worksheet><sheetData><row><c t="inlineStr"><is><t>&b;</t></is></c></row></sheetData></worksheet>)";
  struct Cas {
    const char* nom;
    std::function<void(const QString&)> creer;
    QString message;
  };
  const Cas cas[] = {
      {"texte", [](const QString& f) { QFile x(f); x.open(QIODevice::WriteOnly); x.write("Equipe\tPts\r\n"); },
       pasUnClasseur},
      {"zip sans classeur", [](const QString& f) { ecrireZip(f, {{"mimetype", "application/zip"}}); }, pasUnClasseur},
      {"tronque", [&](const QString& f) { QFile x(f); x.open(QIODevice::WriteOnly); x.write(bon.left(bon.size() / 2)); },
       pasUnClasseur},
      {"entites", [&](const QString& f) { ecrireZip(f, classeurMinimal(bombe)); }, pasUnClasseur},
      {"chaine inconnue",
       [](const QString& f) { ecrireZip(f, classeurMinimal(feuille(R"(<row><c t="s"><v>4</v></c></row>)"))); },
       pasUnClasseur},
      {"trop de lignes",
       [](const QString& f) { ecrireZip(f, classeurMinimal(feuille(R"(<row><c r="B100001"><v>1</v></c></row>)"))); },
       tropGrande},
      // One cell a row in the last column: small on disk, a grid of 100 million cells.
      {"rectangle enorme",
       [](const QString& f) {
         QByteArray lignes;
         for (int r = 1; r <= 100000; ++r) lignes += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"ALL" + QByteArray::number(r) + "\"><v>1</v></c></row>";
         ecrireZip(f, classeurMinimal(feuille(lignes)));
       },
       tropGrande},
      {"entree enorme",
       [](const QString& f) {
         ecrireZip(f, classeurMinimal(feuille(QByteArray(65 * 1024 * 1024, ' '))));
       },
       tropGrande},
      {"xls tronque", [&](const QString& f) { ecrire(f, biff8.left(biff8.size() / 2)); }, pasUnClasseur},
      // A workbook's records changed in place: its code page record becomes a
      // password record (a protected workbook), or names a code page that is none.
      {"xls protege", [&](const QString& f) { ecrire(f, remplacer(biff5, "42000200e404", "2f0002000000")); },
       pasUnClasseur},
      {"xls page de code inconnue",
       [&](const QString& f) { ecrire(f, remplacer(biff5, "42000200e404", "420002003412")); }, pasUnClasseur},
      // Two bytes of the workbook changed, found by fuzzing: the library dies on it; its
      // process only, and the import says the file is damaged.
      {"xls qui fait tomber le lecteur",
       [&](const QString& f) {
         QByteArray b = biff8;
         b[1791] = char(0xFE);
         b[5428] = char(0x08);
         ecrire(f, b);
       },
       pasUnClasseur},
      // Its DIMENSIONS record says 65536 rows of 256 columns: refused before a cell is loaded.
      {"xls trop grand",
       [&](const QString& f) {
         ecrire(f, remplacer(biff8, "00020e00000000000400000000000400", "00020e00000000000000010000000001"));
       },
       tropGrande},
  };
  const QString avant = etat(g);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const QString f = d.chemin(QStringLiteral("mauvais.xlsx"));
    c.creer(f);
    rep.fichier(Genre::FichierOuvrir, f).message(c.message);
    importerexcel(g);
    EXPECT_EQ(rep.vues.back().titre, QStringLiteral("Importer au format Excel"));
    EXPECT_EQ(etat(g), avant);
    EXPECT_TRUE(g.ReDraw());
  }
  // Without the grid file format, its import says so too and changes nothing.
  rep.fichier(Genre::FichierOuvrir, dans(QStringLiteral("bon.xlsx")))
      .message(QStringLiteral("n'est pas au format BRALO-II, ou il est endommagé"));
  importerst3(g);
  EXPECT_EQ(etat(g), avant);
}

TEST_F(Imports, ClasseursBinairesCelluleParCellule) {
  // The reader goes by the file's content: a name's extension says nothing.
  const struct {
    const char* fixture;
    const char* nom;
    std::vector<QStringList> lignes;
  } cas[] = {
      {"joueurs-biff8.xls", "joueurs.xls",
       {{"Nom", "", "Moyenne", "Né le"},
        {"Élodie", "12", "2,75", "14/03/2009"},
        {"a", "-3", "", ""},  // a line break ends a one-line cell's text
        {"", "", "xy", ""}}},  // what does not print is left out
      {"equipes-biff5.xls", "equipes.xlsx",
       {{"Équipe", "", "Cotisation"}, {"Cœur de Lion", "7", "12,5"}, {"Élodie", "-2", "€ 30"}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fixture);
    const QString f = dans(QString::fromLatin1(c.nom));
    QFile x(f);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write(classeurs::fixture(QString::fromLatin1(c.fixture)));
    x.close();
    // A whole-number column keeps its type: the sheet's title there is refused.
    g.setCol(2);
    g.setRow(-1);
    g.setCellType(typecellule::entier);
    g.setMaxCols(int(c.lignes[0].size()));
    g.setMaxRows(int(c.lignes.size()));
    rep.fichier(Genre::FichierOuvrir, f).message(QStringLiteral("n'a pas été importée : elle reste vide."));
    importerexcel(g);
    ASSERT_EQ(g.MaxRows(), int(c.lignes.size()));
    for (int r = 1; r <= g.MaxRows(); ++r) EXPECT_EQ(ligne(r), c.lignes[r - 1]) << "ligne " << r;
    g.setCol(2);
    g.setRow(2);
    EXPECT_EQ(g.CellType(), typecellule::entier);
  }
  // A multi-line cell keeps the workbook's lines.
  g.setCol(1);
  g.setRow(-1);
  g.setTypeEditMultiLine(true);
  g.setMaxRows(4);
  // The grid keeps the last sheet's three columns: the fourth of this one is left out, and said.
  rep.fichier(Genre::FichierOuvrir, dans(QStringLiteral("joueurs.xls")))
      .message(QStringLiteral("2 cellules du classeur sont en dehors du tableau : elles n'ont pas été importées."));
  importerexcel(g);
  EXPECT_EQ(g.MaxCols(), 3);
  EXPECT_EQ(g.GetText(1, 3), QStringLiteral("a\nb"));
}

TEST_F(Imports, CellulesSansReferenceEtTextesEnLigne) {
  using namespace classeurs;
  const QString f = dans(QStringLiteral("main.xlsx"));
  ecrireZip(f, classeurMinimal(feuille(R"(<row><c t="inlineStr"><is><r><t>Ré</t></r><r><t>serve</t></r>)"
                                       R"(<rPh><t>x</t></rPh></is></c><c><v>2.5E1</v></c></row>)"
                                       R"(<row r="3"><c r="C3" t="str"><f>A1</f><v>a_x000D_b</v></c></row>)")));
  g.setMaxCols(3);
  importer(f);
  EXPECT_EQ(g.MaxRows(), 5);
  EXPECT_EQ(ligne(1), QStringList({"Réserve", "25", ""}));
  EXPECT_EQ(ligne(3), QStringList({"", "", "a"}));  // the decoded CR ends a one-line cell's text
}

// --- The binary reader's process, and what is no workbook of ours to read

struct Lecteurs : Imports {
  // A stand-in for the binary reader: a shell script.
  QString lecteur(const QString& nom, const QByteArray& script) {
    const QString f = d.chemin(nom);
    d.ecrire(nom, "#!/bin/sh\n" + script);
    ::chmod(QFile::encodeName(f).constData(), 0755);
    return f;
  }
  // A workbook the binary reader is asked for.
  QString classeurxls() {
    const QString f = dans(QStringLiteral("joueurs.xls"));
    d.ecrire(QStringLiteral("commun/joueurs.xls"), classeurs::fixture(QStringLiteral("joueurs-biff8.xls")));
    return f;
  }
};

TEST_F(Lecteurs, UnLecteurQuiManqueSeNommeSansAccuserLeFichier) {
  const QString endommage = QStringLiteral("Ce fichier n'est pas un classeur Excel, ou il est endommagé");
  d.ecrire(QStringLiteral("copie"), "\x7f" "ELF");
  const struct {
    const char* nom;
    QString lecteur, message;
  } cas[] = {
      {"absent", d.chemin(QStringLiteral("bin/bralo_xls")),
       QStringLiteral("Le lecteur des classeurs .xls (%1) est introuvable : réinstallez le programme.")
           .arg(d.chemin(QStringLiteral("bin/bralo_xls")))},
      {"non executable", d.chemin(QStringLiteral("copie")),
       QStringLiteral("Le lecteur des classeurs .xls (%1) ne peut pas être lancé").arg(d.chemin(QStringLiteral("copie")))},
      // What the system's loader answers when the reader's libraries are missing.
      {"sans ses bibliotheques", lecteur(QStringLiteral("sansbib"), "exit 127\n"), QStringLiteral("ne peut pas être lancé")},
      // A reader that dies leaves no core file: its limit is 0.
      {"qui tombe", lecteur(QStringLiteral("tombe"), "ulimit -c > \"$0.coeur\"; kill -SEGV $$\n"), endommage},
  };
  const QString f = classeurxls();
  const QString avant = etat(g);
  // Core files allowed here, so that the reader's own limit shows.
  rlimit coeur{};
  ::getrlimit(RLIMIT_CORE, &coeur);
  const rlimit permis{std::min<rlim_t>(coeur.rlim_max, 1 << 20), coeur.rlim_max};
  ::setrlimit(RLIMIT_CORE, &permis);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    rep.fichier(Genre::FichierOuvrir, f).message(c.message);
    importerexcel(g, c.lecteur);
    EXPECT_FALSE(rep.reste());
    EXPECT_EQ(etat(g), avant);
  }
  ::setrlimit(RLIMIT_CORE, &coeur);
  EXPECT_EQ(d.lire(QStringLiteral("tombe.coeur")), "0\n");
}

// A reader that works long: the events go on under the wait, the wait window
// shows modal with the wait pointer, and the session's end kills the reader,
// imports nothing, asks nothing, and its walk goes on.
TEST_F(Lecteurs, LAttenteLaisseTournerLesEvenementsEtLaFinDeSessionLArrete) {
  // A reader that would sleep a minute: given up, it ends long before (a bound far from any
  // busy machine's delays).
  const QString dort = lecteur(QStringLiteral("dort"), "echo $$ > \"$0.pid\"; exec sleep 60\n");
  const QString f = classeurxls();
  const QString avant = etat(g);
  int tours = 0;
  bool vue = false;
  QTimer tic;
  tic.setInterval(10);
  QObject::connect(&tic, &QTimer::timeout, [&] {
    ++tours;
    QWidget* a = fenetres::trouver(QStringLiteral("attente"));
    if (vue || !a || !a->isVisible() || QApplication::activeModalWidget() != a || !QApplication::overrideCursor() ||
        QApplication::overrideCursor()->shape() != Qt::WaitCursor)
      return;
    vue = true;
    ::raise(SIGTERM);
  });
  tic.start();
  const FinInstallee fin;
  rep.fichier(Genre::FichierOuvrir, f);
  importerexcel(g, dort);
  EXPECT_TRUE(vue);
  EXPECT_GT(tours, 10);
  EXPECT_EQ(rep.vues.size(), 1u) << "only the file box";
  EXPECT_EQ(etat(g), avant);
  EXPECT_TRUE(g.ReDraw());
  EXPECT_FALSE(QApplication::overrideCursor());
  const pid_t pid = d.lire(QStringLiteral("dort.pid")).trimmed().toInt();
  ASSERT_GT(pid, 0);
  EXPECT_NE(::kill(pid, 0), 0) << "the reader still runs";
  EXPECT_TRUE(QTest::qWaitFor([] { return !signauxfin::demandee(); }));
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("attente")));
}

// A record of a BIFF stream: its number, its length, its bytes.
QByteArray enrbiff(quint16 id, const QByteArray& donnees) {
  QByteArray o;
  for (const quint16 v : {id, quint16(donnees.size())}) o += char(v & 0xFF), o += char(v >> 8);
  return o + donnees;
}
QByteArray motbiff(int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); }

// A reader that sleeps, given up as the user gives it up: within a second the
// reader is dead, nothing is imported and nothing is said (he asked for it).
TEST_F(Lecteurs, EchapEtLaFermetureDeLAttenteAbandonnentLeLecteur) {
  const struct {
    const char* nom;
    std::function<void(QWidget* attente)> abandonner;
  } cas[] = {
      {"Echap",
       [](QWidget* a) {
         QWidget* focus = QApplication::focusWidget();
         QTest::keyClick(focus ? focus : a, Qt::Key_Escape);
       }},
      // The window system's close event, spontaneous, through the application as it comes.
      {"case de fermeture",
       [](QWidget* a) {
         QCloseEvent e;
         QSpontaneKeyEvent::setSpontaneous(&e);
         QApplication::instance()->notify(a, &e);
       }},
  };
  // A reader that would sleep a minute: given up, it ends long before (a bound far from any
  // busy machine's delays).
  const QString dort = lecteur(QStringLiteral("dort"), "echo $$ > \"$0.pid\"; exec sleep 60\n");
  const QString f = classeurxls();
  const QString avant = etat(g);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    QElapsedTimer depuis;
    QTimer tic;
    tic.setInterval(10);
    QObject::connect(&tic, &QTimer::timeout, [&] {
      QWidget* a = fenetres::trouver(QStringLiteral("attente"));
      if (depuis.isValid() || !a || !a->isVisible()) return;
      depuis.start();
      c.abandonner(a);
    });
    tic.start();
    rep.fichier(Genre::FichierOuvrir, f);
    const size_t vues = rep.vues.size();
    importerexcel(g, dort);
    tic.stop();
    ASSERT_TRUE(depuis.isValid()) << "the wait window never showed";
    EXPECT_LT(depuis.elapsed(), 30000);
    EXPECT_EQ(rep.vues.size(), vues + 1) << "only the file box";
    EXPECT_EQ(etat(g), avant);
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(fenetres::estchargee(QStringLiteral("attente")));
    const pid_t pid = d.lire(QStringLiteral("dort.pid")).trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_NE(::kill(pid, 0), 0) << "the reader still runs";
  }
}

// Each workbook imported into the grid, its cells as the paste leaves them.
TEST_F(Lecteurs, CeQueLesClasseursTiennentSImporte) {
  const QByteArray fin = enrbiff(0x000A, {});
  const auto place = [](int ligne, int colonne) { return motbiff(ligne) + motbiff(colonne); };
  // BIFF 4: a chart's substream (its BOF, two of its records, its EOF) among the sheet's
  // records; in Windows-1252 (no code page said), 0x8D one of the codes it leaves unassigned.
  const QByteArray graphique = enrbiff(0x0409, motbiff(0) + motbiff(0x20) + motbiff(0)) + enrbiff(0x1001, motbiff(0)) +
                               enrbiff(0x1002, QByteArray(16, '\0')) + fin;
  const QByteArray biff4 = enrbiff(0x0409, motbiff(0) + motbiff(0x10) + motbiff(0)) +
                           enrbiff(0x0204, place(0, 0) + motbiff(0) + motbiff(6) + "av\x8D" "ant") + graphique +
                           enrbiff(0x0204, place(1, 0) + motbiff(0) + motbiff(5) + "apr\xE8s") +
                           enrbiff(0x027E, place(1, 1) + motbiff(0) + motbiff(3 << 2 | 2) + motbiff(0)) + fin;
  // BIFF 2 in the old Macintosh's code page: 0x83 is É, 0x8E é.
  const QByteArray mac = enrbiff(0x0009, motbiff(2) + motbiff(0x10)) + enrbiff(0x0042, motbiff(10000)) +
                         enrbiff(0x0004, place(0, 0) + QByteArray(3, '\0') + "\x03\x83t\x8E") + fin;
  // BIFF 5: a byte that Windows-1252 leaves unassigned, in a Windows-1252 workbook; then a
  // chart's substream (BOF, UNITS, EOF) in place of a label of the same length, cells after it.
  const QByteArray equipes = classeurs::fixture(QStringLiteral("equipes-biff5.xls"));
  QByteArray biff5 = equipes;
  ASSERT_EQ(biff5.count("Points"), 1);
  biff5.replace("Points", "P\x81ints");
  const QByteArray cotisation = enrbiff(0x0204, place(0, 2) + motbiff(15) + motbiff(10) + "Cotisation");
  const QByteArray graphique5 = enrbiff(0x0809, motbiff(0x0500) + motbiff(0x20) + motbiff(0x0DBB) + motbiff(0x07CC)) +
                                enrbiff(0x1001, motbiff(0)) + fin;
  ASSERT_EQ(equipes.count(cotisation), 1);
  const QByteArray biff5graphique = QByteArray(equipes).replace(cotisation, graphique5);
  // BIFF 8: the sheet's header, footer and HCENTER records (24 bytes) become a chart's BOF and EOF.
  QByteArray biff8 = classeurs::fixture(QStringLiteral("joueurs-biff8.xls"));
  const QByteArray pied = QByteArray::fromHex("140005000200002650150005000200002646830002000100");
  const qsizetype k = biff8.indexOf(pied, biff8.indexOf(QByteArray::fromHex("0908100000061000")));
  ASSERT_GT(k, 0);
  biff8.replace(k, pied.size(),
                enrbiff(0x0809, motbiff(0x0600) + motbiff(0x20) + motbiff(0x0DBB) + motbiff(0x07CC) +
                                    QByteArray::fromHex("0000000006000000")) + fin);
  // .xlsx: the built-in formats 45 (« mm:ss »), 46 (« [h]:mm:ss ») and 47 (« mm:ss.0 »).
  const QString xlsx = d.chemin(QStringLiteral("heures.xlsx"));
  classeurs::executerpython(QStringLiteral("import sys, datetime, openpyxl\n"
                                           "wb = openpyxl.Workbook()\n"
                                           "ws = wb.active\n"
                                           "for ref, v, fmt in (('A1', datetime.time(0, 12, 34), 'mm:ss'),\n"
                                           "                    ('B1', 1.5, '[h]:mm:ss'),\n"
                                           "                    ('C1', datetime.time(1, 2, 3), 'mmss.0')):\n"
                                           "    ws[ref] = v\n"
                                           "    ws[ref].number_format = fmt\n"
                                           "wb.save(sys.argv[1])\n"),
                            xlsx);
  ASSERT_FALSE(HasFailure());
  QFile heures(xlsx);
  ASSERT_TRUE(heures.open(QIODevice::ReadOnly));
  const struct {
    const char* nom;
    QByteArray octets;
    QStringList ligne1, ligne2;
  } cas[] = {
      {"BIFF4 et un graphique", biff4, {"avant", "", "", ""}, {"après", "3", "", ""}},
      {"BIFF2 Macintosh", mac, {"Été", "", "", ""}, {}},
      {"BIFF5 octet non attribue", biff5, {"Équipe", "Pints", "Cotisation", ""}, {"Cœur de Lion", "7", "12,5", ""}},
      {"BIFF5 et un graphique", biff5graphique, {"Équipe", "Points", "", ""}, {"Cœur de Lion", "7", "12,5", ""}},
      {"BIFF8 et un graphique", biff8, {"Nom", "Buts", "Moyenne", "Né le"}, {"Élodie", "12", "2,75", "14/03/2009"}},
      {"xlsx heures", heures.readAll(), {"00:12:34", "1,5", "01:02:03", ""}, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    d.ecrire(QStringLiteral("commun/classeur.xls"), c.octets);
    importer(dans(QStringLiteral("classeur.xls")));
    EXPECT_FALSE(rep.reste());
    EXPECT_EQ(ligne(1), c.ligne1);
    if (!c.ligne2.isEmpty()) {
      EXPECT_EQ(ligne(2), c.ligne2);
    }
  }
}

// The bounds in the message are written as French writes large numbers.
TEST_F(Lecteurs, LesBornesDUneFeuilleTropGrandeSeLisent) {
  const QString f = dans(QStringLiteral("grande.xlsx"));
  classeurs::ecrireZip(f, classeurs::classeurMinimal(classeurs::feuille(R"(<row><c r="B100001"><v>1</v></c></row>)")));
  rep.fichier(Genre::FichierOuvrir, f)
      .message(QStringLiteral("(au plus 100\u202F000 lignes, 1\u202F000 colonnes et 2\u202F000\u202F000 cellules "
                              "en tout)"));
  importerexcel(g);
  EXPECT_FALSE(rep.reste());
}

TEST_F(Lecteurs, CeQuiNEstPasUnFichierOrdinaireEstRefuseSansAttendre) {
  const QString fifo = dans(QStringLiteral("tube.xls"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString avant = etat(g);
  // The folder's name is taken with the dialog's extension: a file that is not there.
  const std::pair<QString, QString> cas[] = {
      {fifo, QStringLiteral("Ce fichier n'est pas un classeur Excel")},
      {G().dossiercommun, QStringLiteral("Le fichier est introuvable. (N° de l'erreur : 53) Rien n'a été importé.")}};
  for (const auto& [f, message] : cas) {
    rep.fichier(Genre::FichierOuvrir, f).message(message);
    importerexcel(g);
    EXPECT_FALSE(rep.reste());
    EXPECT_EQ(etat(g), avant);
  }
  // The .xlsx road opens nothing else.
  lectureclasseur::FeuilleLue feuille;
  EXPECT_EQ(lectureclasseur::lireFeuille(fifo, 0, feuille), lectureclasseur::Resultat::pasUnClasseur);
  EXPECT_FALSE(lectureclasseur::estClasseur(fifo));
}

// A workbook the user may not read is refused as such, not blamed as damaged.
TEST_F(Lecteurs, UnClasseurIllisibleEstUnAccesRefuse) {
  if (!SansDroits().actif())
    GTEST_SKIP() << "Les droits d'un utilisateur ordinaire n'ont pas pu être pris : le refus d'accès ne peut pas être "
                    "essayé ici.";
  for (const QString& dossier : {d.racine(), G().dossiercommun}) ::chmod(QFile::encodeName(dossier).constData(), 0755);
  const QString avant = etat(g);
  // A workbook and a grid file out of reach, each said by its cause, not called damaged.
  const struct {
    const char* nom;
    QByteArray contenu;
    void (*importer)(Grille&);
  } cas[] = {{"prive.xls", QByteArray("\xD0\xCF\x11\xE0", 4) + QByteArray(508, '\0'), importerexcel},
             {"prive.st3", QByteArray("grille"), importerst3}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    const QString f = dans(QString::fromLatin1(c.nom));
    d.ecrire(QStringLiteral("commun/") + QString::fromLatin1(c.nom), c.contenu);
    ::chmod(QFile::encodeName(f).constData(), ::geteuid() == 0 ? 0600 : 0000);
    rep.fichier(Genre::FichierOuvrir, f)
        .message(QStringLiteral("L'accès au fichier est refusé. (N° de l'erreur : 70) Rien n'a été importé."));
    {
      SansDroits sans;
      c.importer(g);
    }
    EXPECT_FALSE(rep.reste());
    EXPECT_EQ(etat(g), avant);
  }
}

// Excel 2.x to 4.0: a bare stream of records, its first a BOF, read by the
// binary reader's program; records written from the format's tables.
TEST_F(Lecteurs, LesClasseursDExcelDeuxAQuatreSImportent) {
  const auto r = [](quint16 id, const QByteArray& donnees) {
    QByteArray o;
    for (const quint16 v : {id, quint16(donnees.size())}) o += char(v & 0xFF), o += char(v >> 8);
    return o + donnees;
  };
  const auto u16 = [](int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); };
  const auto u32 = [&](quint32 v) { return u16(int(v & 0xFFFF)) + u16(int(v >> 16)); };
  const auto f64 = [](double v) {
    QByteArray o(8, '\0');
    std::memcpy(o.data(), &v, 8);
    return o;
  };
  const auto place = [&](int ligne, int colonne) { return u16(ligne) + u16(colonne); };
  const QByteArray fin = r(0x000A, {});
  // BIFF 2: the second attribute byte names the cell's format by its rank.
  const QByteArray biff2 = r(0x0009, u16(2) + u16(0x10)) + r(0x001E, "\x07General") + r(0x001E, "\x0a" "dd/mm/yyyy") +
                           r(0x0004, place(0, 0) + QByteArray(3, '\0') + "\x06\xC9lodie") +
                           r(0x0002, place(0, 1) + QByteArray(3, '\0') + u16(12)) +
                           r(0x0003, place(1, 1) + QByteArray("\0\x01\0", 3) + f64(46095)) +
                           r(0x0005, place(1, 0) + QByteArray(3, '\0') + QByteArray("\x01\x00", 2)) + fin;
  // BIFF 3 and 4: a cell names its cell format (XF), which names its format.
  const auto biff34 = [&](int version, quint16 bof) {
    const QByteArray format = version == 3 ? r(0x001E, "\x07General") + r(0x001E, "\x0a" "dd/mm/yyyy")
                                           : r(0x041E, u16(0) + "\x07General") + r(0x041E, u16(1) + "\x0a" "dd/mm/yyyy");
    const quint16 xf = version == 3 ? 0x0243 : 0x0443;
    return r(bof, u16(0) + u16(0x10) + u16(0)) + r(0x0042, u16(850)) + format + r(xf, QByteArray("\0\0", 2)) +
           r(xf, QByteArray("\0\x01", 2)) + r(0x0204, place(0, 0) + u16(0) + u16(3) + "C\x93t") +
           r(0x027E, place(0, 1) + u16(0) + u32(quint32(-7) << 2 | 2)) +  // a whole number
           r(0x027E, place(0, 2) + u16(0) + u32(quint32(1275) << 2 | 3)) +  // a hundredth of one
           r(0x0203, place(1, 1) + u16(1) + f64(46095.5)) +
           r(version == 3 ? 0x0206 : 0x0406, place(1, 0) + u16(0) + f64(2.5) + u16(0) + u32(0) + u16(0)) +
           r(version == 3 ? 0x0206 : 0x0406,
             place(1, 2) + u16(0) + QByteArray("\0\0\0\0\0\0\xFF\xFF", 8) + u16(0) + u32(0) + u16(0)) +
           r(0x0207, u16(2) + "ok") + fin;
  };
  const QByteArray biff3 = biff34(3, 0x0209), biff4 = biff34(4, 0x0409);
  // « 4W »: the workbook's globals, then its sheets; the first is imported.
  const QByteArray w4 = r(0x0409, u16(0) + u16(0x100) + u16(0)) + r(0x008F, u32(0) + u16(0) + "\x01" "A") + fin + biff4 +
                        r(0x0409, u16(0) + u16(0x10) + u16(0)) + r(0x0204, place(0, 0) + u16(0) + u16(1) + "x") + fin;
  const QStringList trois{"Côt", "-7", "12,75"};
  const QStringList apres{"2,5", "14/03/2026", "ok"};
  const struct {
    const char* nom;
    QByteArray octets;
    std::vector<QStringList> lignes;
  } cas[] = {
      {"BIFF2", biff2, {{"Élodie", "12"}, {"VRAI", "14/03/2026"}}},
      {"BIFF3", biff3, {trois, apres}},
      {"BIFF4", biff4, {trois, apres}},
      {"BIFF4 4W", w4, {trois, apres}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    d.ecrire(QStringLiteral("commun/ancien.xls"), c.octets);
    g.setMaxRows(int(c.lignes.size()));
    importer(dans(QStringLiteral("ancien.xls")));
    ASSERT_EQ(g.MaxRows(), int(c.lignes.size()));
    // The grid keeps its own columns: those the sheet leaves are empty.
    for (int l = 1; l <= g.MaxRows(); ++l) {
      QStringList attendu = c.lignes[size_t(l - 1)];
      while (attendu.size() < g.MaxCols()) attendu << QString();
      EXPECT_EQ(ligne(l), attendu) << "ligne " << l;
    }
  }
  // Cut short, or in a code page that is none: damaged, and nothing changes.
  const QString avant = etat(g);
  for (const QByteArray& octets : {biff4.left(biff4.size() - 6), QByteArray(biff3).replace(u16(850), u16(0x1234))}) {
    d.ecrire(QStringLiteral("commun/ancien.xls"), octets);
    rep.fichier(Genre::FichierOuvrir, dans(QStringLiteral("ancien.xls")))
        .message(QStringLiteral("Ce fichier n'est pas un classeur Excel, ou il est endommagé"));
    importerexcel(g);
    EXPECT_FALSE(rep.reste());
    EXPECT_EQ(etat(g), avant);
  }
}

// Dates, times and numbers of an .xlsx by their cells' formats, as another program writes them.
TEST_F(Imports, LesDatesDUnXlsxSeLisentCommeCellesDUnXls) {
  const QString f = d.chemin(QStringLiteral("dates.xlsx"));
  classeurs::executerpython(QStringLiteral("import sys, datetime, openpyxl\n"
                                           "wb = openpyxl.Workbook()\n"
                                           "ws = wb.active\n"
                                           "def cell(ref, v, fmt):\n"
                                           "    ws[ref] = v\n"
                                           "    ws[ref].number_format = fmt\n"
                                           "cell('A1', datetime.date(2026, 3, 14), 'mm-dd-yy')\n"  // built-in 14
                                           "cell('B1', datetime.date(2026, 3, 14), 'dd/mm/yyyy')\n"
                                           "cell('C1', datetime.date(1900, 1, 1), 'd-mmm-yyyy')\n"
                                           "cell('D1', datetime.datetime(2026, 3, 14, 10, 30), 'dd/mm/yyyy hh:mm')\n"
                                           "cell('E1', datetime.time(10, 30), 'h:mm')\n"  // built-in 20
                                           "cell('F1', 1.5, '[h]:mm')\n"
                                           "cell('G1', 2.5, '\"jour \"0.0')\n"
                                           "cell('H1', 3, 'General')\n"
                                           "wb.save(sys.argv[1])\n"),
                            f);
  ASSERT_FALSE(::testing::Test::HasFailure());
  g.setMaxCols(8);  // the grid keeps its columns: as many as the sheet's
  importer(f);
  EXPECT_EQ(ligne(1), QStringList({"14/03/2026", "14/03/2026", "01/01/1900", "14/03/2026 10:30:00", "10:30:00",
                                   "1,5", "2,5", "3"}));
}

}  // namespace
