// A workbook or a grid file imported into the match-day grid: what the paste would refuse is
// left out and said once, the day keeps its rows and columns, and another day shows its own.
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

#include "gridservices/grilles.h"
#include "jx_fixture.h"
#include "platform/grille/fichiergrille.h"
#include "support/classeurs.h"

namespace {

using fixtures::Championnat;
using Genre = ui::Boite::Genre;

Championnat deuxjours() {
  Championnat c = sixequipes();
  c.journee(2, {{"LENS", "METZ", "", ""}, {"BREST", "LYON", "", ""}, {"NICE", "SAINT ETIENNE", "", ""}});
  return c;
}

QByteArray texte(const char* ref, const char* t) {
  return QByteArray("<c r=\"") + ref + "\" t=\"inlineStr\"><is><t>" + t + "</t></is></c>";
}
QByteArray nombre(const char* ref, const char* v) { return QByteArray("<c r=\"") + ref + "\"><v>" + v + "</v></c>"; }

QStringList ligne(Grille* g, int r) {
  QStringList l;
  for (int c = 1; c <= g->MaxCols(); ++c) l << g->GetText(c, r);
  return l;
}

TEST_F(FenetreJx, UnImportPasseLesReglesDeLaColleEtGardeLesLignesDuJour) {
  struct Cas {
    const char* quoi;
    std::function<void(jx*, RepondeurScripte&, const QString& dossier, const QString& message)> importer;
    QString message, dehors;
    std::vector<QStringList> lignes;
  };
  const Cas cas[] = {
      {"classeur",
       [](jx* w, RepondeurScripte& r, const QString& dossier, const QString& message) {
         const QString f = dossier + "/equipes.xlsx";
         classeurs::ecrireZip(
             f, classeurs::classeurMinimal(classeurs::feuille(
                    "<row r=\"1\">" + texte("A1", "Ωmega") + texte("B1", "XY") + nombre("C1", "3.5") +
                    texte("D1", "Lens") + "</row><row r=\"2\">" + texte("A2", "Metz") + nombre("B2", "2") +
                    texte("C2", "1") + texte("D2", "Brest") + texte("E2", "note") + "</row><row r=\"3\">" +
                    texte("A3", "Lyon") + nombre("B3", "0") + nombre("C3", "0") + texte("D3", "Nice") +
                    "</row><row r=\"4\">" + texte("A4", "Extra") + nombre("B4", "1") + "</row>")));
         r.fichier(Genre::FichierOuvrir, f).message(message);
         importerexcel(*w->g1());
       },
       "3 cellules n'ont pas été importées : elles restent vides. La première, « Ωmega » :\r\n\r\n"
       "Le nom d'équipe « Ωmega » contient le caractère « Ω »",
       "3 cellules du classeur sont en dehors du tableau : elles n'ont pas été importées.",
       {{"", "", "", "Lens"}, {"Metz", "2", "1", "Brest"}, {"Lyon", "0", "0", "Nice"}}},
      {"fichier de grille",
       [](jx* w, RepondeurScripte& r, const QString& dossier, const QString& message) {
         // Another grid of five rows, written by the program that knows no rule of this grid.
         Grille autre;
         autre.setMaxCols(4);
         autre.setMaxRows(5);
         autre.SetText(1, 1, "Ωmega");
         autre.SetText(2, 1, "1a");
         autre.SetText(4, 1, "Lens");
         autre.SetText(1, 2, "NI\u00A0CE");  // a name's no-break space, a blank as the paste makes it
         autre.SetText(1, 5, "Extra");
         const QString f = dossier + "/grille.st3";
         ASSERT_TRUE(fichiergrille::enregistrer(autre, f));
         r.fichier(Genre::FichierOuvrir, f).message(message);
         importerst3(*w->g1());
       },
       "2 cellules n'ont pas été importées : elles restent vides. La première, « Ωmega »",
       "Une cellule du fichier est en dehors du tableau : elle n'a pas été importée.",
       {{"", "", "", "Lens"}, {"Ni Ce", "", "", ""}, {"", "", "", ""}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ouvrir(deuxjours(), [&] { param(1, 20, Valeur::texte("1")); });
    RepondeurScripte r;
    jx* w = charger();
    ASSERT_EQ(w->journeeaffichee(), 1);
    c.importer(w, r, dossier, c.message);
    ASSERT_FALSE(r.reste());
    ASSERT_EQ(r.vues.size(), 2u);  // the file, then one box
    EXPECT_TRUE(r.vues.back().texte.contains(c.dehors)) << r.vues.back().texte.toStdString();
    Grille* g = w->g1();
    EXPECT_EQ(g->MaxCols(), 4);
    ASSERT_EQ(g->MaxRows(), int(c.lignes.size()));
    for (int k = 1; k <= g->MaxRows(); ++k) EXPECT_EQ(ligne(g, k), c.lignes[size_t(k - 1)]) << "ligne " << k;
    w->valider();
    const QByteArray jour = octets("JOURN01.BRL");
    EXPECT_FALSE(jour.contains('?'));
    EXPECT_FALSE(jour.contains('\xA0'));
    EXPECT_EQ(jour.size(), 3 * JournRec::longueur);
    EXPECT_EQ(match(1, 1).equipedom.trimmed(), "");
    EXPECT_EQ(match(1, 1).equipeext.trimmed(), "Lens");
    // The next day is its own: its three matches, nothing of the import.
    w->lcb()->setValue(2);
    EXPECT_EQ(g->MaxRows(), 3);
    EXPECT_EQ(ligne(g, 1), QStringList({"LENS", "", "", "METZ"}));
    EXPECT_EQ(ligne(g, 3), QStringList({"NICE", "", "", "SAINT ETIENNE"}));
    TearDown();
    SetUp();
  }
}

}  // namespace

namespace {

// The same block, as a workbook and as a paste: a forfeit whose other cell the workbook also
// fills (« 1a », refused), a match lost on the carpet, a draw where draws are forbidden, a team
// twice, and a row past the day's three.
TEST_F(FenetreJx, UnImportEstLaColleDeSesCellules) {
  const QString bloc = QStringLiteral("LENS\tF\t1a\tMETZ\nBREST\tP\t0\tLYON\nNICE\t2\t2\tLENS\nEXTRA\t\t\t");
  const QString nul = QStringLiteral("que les matchs nuls n'étaient pas autorisés");
  struct Vu {
    std::vector<QStringList> lignes;
    QString question;
  };
  const auto lancer = [&](bool parimport) {
    ouvrir(sixequipes(), [&] { param(7, 69, Valeur::entier(1)); });
    RepondeurScripte r;
    jx* w = charger();
    Grille* g = w->g1();
    G().nomequipe = QStringLiteral("LENS");
    const QString f = dossier + "/jour.xlsx";
    if (parimport) {
      QByteArray lignes;
      const QStringList l = bloc.split('\n');
      for (int k = 0; k < l.size(); ++k) {
        lignes += "<row r=\"" + QByteArray::number(k + 1) + "\">";
        const QStringList champs = l[k].split('\t');
        for (int c = 0; c < champs.size(); ++c)
          if (!champs[c].isEmpty())
            lignes += texte(QByteArray(1, char('A' + c)).append(QByteArray::number(k + 1)).constData(),
                            champs[c].toUtf8().constData());
        lignes += "</row>";
      }
      classeurs::ecrireZip(f, classeurs::classeurMinimal(classeurs::feuille(lignes)));
      r.fichier(Genre::FichierOuvrir, f);
    } else {
      g->ClearRange(-1, -1, -1, -1, true);
      g->SetActiveCell(1, 1);
    }
    r.saisie("a perdu ce match sur \"tapis vert\"", "3");
    // The paste says the draw at its cell; the import once, in its message.
    if (!parimport) r.message(nul);
    r.message("LENS est déjà inscrit à la ligne n° 1 (à domicile)", ui::reponse::Oui);
    r.message(parimport ? QStringLiteral("La cellule « 1a » n'a pas été importée : elle reste vide.")
                        : QStringLiteral("Tapez un chiffre de 0 à 9"));
    if (parimport) {
      importerexcel(*g);
    } else {
      QGuiApplication::clipboard()->setText(bloc);
      g->ClipboardPaste();
    }
    EXPECT_FALSE(r.reste());
    const QString dernier = r.vues.back().texte;
    EXPECT_TRUE(dernier.contains(parimport ? QStringLiteral("Une cellule du classeur est en dehors du tableau")
                                           : QStringLiteral("Une cellule collée est en dehors du tableau")))
        << dernier.toStdString();
    if (parimport) {
      EXPECT_EQ(dernier.count(nul), 1) << dernier.toStdString();
      EXPECT_EQ(r.vues.size(), 4u);  // the file, the carpet's points, the twin, the one message
    }
    Vu v;
    for (const ui::Boite& b : r.vues)
      if (b.texte.contains("a perdu ce match")) v.question = b.texte;
    EXPECT_EQ(g->MaxRows(), 3);
    for (int k = 1; k <= 3; ++k) v.lignes.push_back(ligne(g, k));
    TearDown();
    SetUp();
    return v;
  };
  const Vu colle = lancer(false);
  const Vu importe = lancer(true);
  EXPECT_EQ(importe.lignes, colle.lignes);
  EXPECT_EQ(importe.question, colle.question);
  EXPECT_FALSE(importe.question.isEmpty());
  ASSERT_EQ(importe.lignes.size(), 3u);
  EXPECT_EQ(importe.lignes[0][1], "F");
  EXPECT_NE(importe.lignes[0][2], "");  // the forfeit's other cell, kept from the workbook's « 1a »
  EXPECT_EQ(importe.lignes[1][1], "P3");
  EXPECT_EQ(importe.lignes[2], QStringList({"Nice", "2", "2", "Lens"}));
}

}  // namespace
