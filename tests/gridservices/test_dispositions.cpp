// Layout files of the grid windows and the grid positions.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

#include "gridservices/grilles.h"
#include "impressions.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace {

// The fixture puts one small grid in an 800 by 600 window and saves, reloads, moves and resets it
// through the grid functions. Those functions take two field numbers for the stored position and a
// file name for the grid itself. What ties them together is the modified flag of the current
// screen: a successful save clears it, and it decides whether closing asks a question. Files are
// read back from the championship folder, and scripted answers stand in for the user.
class Dispositions : public ChampionnatImpression {
 protected:
  QWidget fenetre;
  // Owned by fenetre as its Qt parent, so the fixture never deletes it.
  Grille* g = nullptr;
  void SetUp() override {
    ChampionnatImpression::SetUp();
    fenetre.resize(800, 600);
    g = new Grille(&fenetre);
    // Positions are reported in twips, 15 to a pixel: 40 pixels give a Left of 600 and 30 give a
    // Top of 450.
    g->setGeometry(40, 30, 300, 200);  // Left 600, Top 450 twips
    g->setMaxCols(3);
    g->setMaxRows(2);
    // Selects which entry of grillemodifiee the grid functions look at; the tests below read and
    // set entry 23.
    G().numecran = 23;
  }
};

TEST_F(Dispositions, EnregistrerGrilleEcritLaPositionEtLaGrille) {
  G().grillemodifiee[23] = true;
  g->setColWidth(2, 2000);
  enregistrergrille(*g, 45, 46, QStringLiteral("Butcon01.EBR"));
  // Field numbers 45 and 46 land in record 3 at 25 and 26, twenty lower. Numbers 5 and 6, used
  // further down, land in record 2 unchanged.
  EXPECT_EQ(para(3)[25].versreel(), 600);
  EXPECT_EQ(para(3)[26].versreel(), 450);
  EXPECT_FALSE(G().grillemodifiee[23]);
  EXPECT_EQ(G().enrpara[0], para(1)[0]);  // the buffer holds record 1 again
  // Loading into a fresh grid shows that the width comes from the file and not from the grid that
  // was saved.
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, championnat.chemin("Butcon01.EBR")), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.ColWidth(2), 2000);

  enregistrergrille(*g, 5, 6, QStringLiteral("Class_But.V07"));
  EXPECT_EQ(para(2)[5].versreel(), 600);
  EXPECT_EQ(para(2)[6].versreel(), 450);
  EXPECT_TRUE(QFile::exists(championnat.chemin("Class_But.V07")));
}

TEST_F(Dispositions, UneGrilleNonEnregistreeLeDit) {
  RepondeurScripte r;
  r.message(QStringLiteral("Le tableau n'a pas pu être enregistré dans le fichier « Abs01.EBR »"));
  // The folder "manque" does not exist, so the write fails. An .EBR name is reported as a table
  // and a .V07 name as a layout, each with its own wording.
  enregistrergrille(*g, 45, 46, QStringLiteral("manque/Abs01.EBR"));
  r.message(QStringLiteral("La disposition de la grille n'a pas été enregistrée.\r\n\r\nLe chemin du fichier est introuvable."));
  enregistrergrille(*g, 45, 46, QStringLiteral("manque/Journees.V07"));
  EXPECT_TRUE(G().grillemodifiee[23]) << "what is not on disk stays marked";
}

// A save refused by a full disk keeps the mark: closing asks again, and once there is room the typing is written.
TEST_F(Dispositions, UnEnregistrementQuiEchoueGardeLaQuestion) {
  // This first save succeeds and fixes both the old content and the size used as the limit below.
  ASSERT_TRUE(enregistrergrille(*g, 45, 46, QStringLiteral("Butcon01.EBR")));
  const QByteArray avant = championnat.lire("Butcon01.EBR");
  // 400 rows with a text in row 300 make the new file larger than the old one, which is what runs
  // into the size limit.
  g->setMaxRows(400);
  g->SetText(1, 300, QStringLiteral("tapé"));
  G().grillemodifiee[23] = true;
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Des modifications ont été effectuées."), ui::reponse::Oui);
    // Two boxes are expected in this order: the question, answered Yes, then the report of the
    // failed write. The false result tells the caller that the typing is not on disk.
    r.message(QStringLiteral("Le tableau n'a pas pu être enregistré dans le fichier « Butcon01.EBR ».\r\n\r\n"
                             "La taille permise pour un fichier est dépassée."));
    // Caps file size at that of the old file for this block only; the second attempt below runs
    // without it.
    LimiteTaille limite(rlim_t(avant.size()));
    EXPECT_FALSE(proposersauvegarde(*g, 45, 46, QStringLiteral("Butcon01.EBR")));
  }
  EXPECT_TRUE(G().grillemodifiee[23]);
  EXPECT_EQ(championnat.lire("Butcon01.EBR"), avant);
  {
    // The question comes again because the failure left the flag set. No failure message is
    // scripted this time, since the save goes through.
    RepondeurScripte r;
    r.message(QStringLiteral("Des modifications ont été effectuées."), ui::reponse::Oui);
    EXPECT_TRUE(proposersauvegarde(*g, 45, 46, QStringLiteral("Butcon01.EBR")));
  }
  EXPECT_FALSE(G().grillemodifiee[23]);
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, championnat.chemin("Butcon01.EBR")), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.GetText(1, 300), QStringLiteral("tapé"));
}

// A layout cut by a full disk: said, the old layout kept byte for byte, no scratch file; with room it is saved.
TEST_F(Dispositions, UneDispositionSurDisquePleinGardeLAncienne) {
  enregistrergrille(*g, 45, 46, QStringLiteral("Journees.V07"));
  const QByteArray avant = championnat.lire("Journees.V07");
  // Hidden files are counted too, so a scratch file left behind would change the total even if its
  // name began with a dot.
  const int fichiers = int(QDir(championnat.racine()).entryList(QDir::Files | QDir::Hidden).size());
  g->setMaxRows(400);
  {
    LimiteTaille limite(rlim_t(avant.size()));
    RepondeurScripte r;
    r.message(QStringLiteral("La disposition de la grille n'a pas été enregistrée.\r\n\r\nLa taille permise pour un fichier est dépassée."));
    enregistrergrille(*g, 45, 46, QStringLiteral("Journees.V07"));
  }
  EXPECT_EQ(championnat.lire("Journees.V07"), avant);
  EXPECT_EQ(QDir(championnat.racine()).entryList(QDir::Files | QDir::Hidden).size(), fichiers);
  enregistrergrille(*g, 45, 46, QStringLiteral("Journees.V07"));
  // The same save without the limit writes the layout of 400 rows, larger than the one for 2 rows.
  EXPECT_GT(championnat.lire("Journees.V07").size(), avant.size());
}

// A stored Left counts only when it is a number above 10. Empty, 10 and "abc" leave the grid at
// 600; 11 is applied and reads back as 15, the nearest whole pixel; 3000 is exactly 200 pixels and
// comes back unchanged.
TEST_F(Dispositions, LirePositionGrille) {
  const struct {
    Valeur gauche;
    double attendu;
  } cas[] = {{Valeur(), 600}, {Valeur::entier(10), 600}, {Valeur::texte("abc"), 600}, {Valeur::entier(11), 15},
             {Valeur::simple(3000), 3000}};
  for (const auto& c : cas) {
    // Put back on each pass, because an accepted value moves the grid and would hide a later
    // refusal.
    g->setLeft(600);
    ParaRec r3 = enregistrementparametres(3);
    r3[25] = c.gauche;
    r3[26] = Valeur::entier(900);
    ecrireenregistrementparametres(3, r3);
    lirepositiongrille(*g, 45, 46);
    EXPECT_EQ(g->Left(), c.attendu) << c.gauche.verstexte().toStdString();
    // Top is applied on its own, even when the stored Left is refused.
    EXPECT_EQ(g->Top(), 900);
    EXPECT_EQ(G().enrpara[0], para(1)[0]);
  }
  EXPECT_EQ(para(3)[25], Valeur::simple(3000));  // read, never written
}

TEST_F(Dispositions, ProposerSauvegarde) {
  proposersauvegarde(*g, 45, 46, QStringLiteral("Butcon01.EBR"));  // flag clear: nothing asked
  EXPECT_FALSE(QFile::exists(championnat.chemin("Butcon01.EBR")));
  {
    RepondeurScripte r;
    r.message(QString(), ui::reponse::Non);
    G().grillemodifiee[23] = true;
    proposersauvegarde(*g, 45, 46, QStringLiteral("Butcon01.EBR"));
    // The script holds a single answer for two calls: the No of the first clears the flag, so the
    // second has nothing to ask.
    proposersauvegarde(*g, 45, 46, QStringLiteral("Butcon01.EBR"));  // No cleared it
  }
  EXPECT_FALSE(QFile::exists(championnat.chemin("Butcon01.EBR")));
  RepondeurScripte r;
  r.message(QString(), ui::reponse::Oui);
  G().grillemodifiee[23] = true;
  proposersauvegarde(*g, 45, 46, QStringLiteral("Butcon01.EBR"));
  EXPECT_TRUE(QFile::exists(championnat.chemin("Butcon01.EBR")));
}

TEST_F(Dispositions, PositionDansLaGrille) {
  // Mode 0 keeps the grid's place in its own column data, Top in column 1 and Left in column 2, as
  // text. Mode 1 moves the grid back there.
  positiongrille(*g, fenetre, 0);
  EXPECT_EQ(g->ColUserData(1), QStringLiteral("450"));
  EXPECT_EQ(g->ColUserData(2), QStringLiteral("600"));
  g->move(0, 0);
  positiongrille(*g, fenetre, 1);
  EXPECT_EQ(g->Top(), 450);
  EXPECT_EQ(g->Left(), 600);
  // A stored Top of 0 centres the grid across its window and leaves Top as it is.
  g->setColUserData(1, QStringLiteral("0"));
  g->move(10, 20);
  positiongrille(*g, fenetre, 1);
  // Half of the 500 pixels left over is 250, or 3750 twips. Top stays where move() put it, 20
  // pixels or 300 twips.
  EXPECT_EQ(g->Left(), (800 - 300) / 2 * 15);
  EXPECT_EQ(g->Top(), 300);
}

TEST_F(Dispositions, RechargerGrille) {
  g->setColWidth(1, 1500);
  enregistrergrille(*g, 45, 46, QStringLiteral("Butcon01.EBR"));
  g->setColWidth(1, 3000);
  G().grillemodifiee[23] = true;
  // Reloading discards the width of 3000 set since the save and clears the flag. The last argument
  // silences the message about a missing file when it is 1.
  rechargergrille(*g, 45, 46, QStringLiteral("Butcon01.EBR"), 0);
  EXPECT_EQ(g->ColWidth(1), 1500);
  EXPECT_FALSE(G().grillemodifiee[23]);
  rechargergrille(*g, 45, 46, QStringLiteral("Butcon02.EBR"), 1);  // quiet: nothing shown
  RepondeurScripte r;
  r.message(QStringLiteral("Cette grille n'a pas été enregistrée."));
  rechargergrille(*g, 45, 46, QStringLiteral("Butcon02.EBR"), 0);
}

TEST_F(Dispositions, UnFichierEtrangerEstMisDeCoteUneFois) {
  // The length 20 covers the four leading bytes and the 16 characters after them, without the
  // terminating zero. The same bytes are expected back under the new name.
  championnat.ecrire("Journees.V07", QByteArray("\xD0\xCF\x11\xE0 fichier Windows", 20));
  g->SetText(1, 1, QStringLiteral("dessinée"));
  {
    RepondeurScripte r;
    r.message(QStringLiteral("« Journees.V07 » n'est pas une grille de BRALO-II"));
    EXPECT_FALSE(chargergrille(*g, QStringLiteral("Journees.V07")));
  }
  // A refused file must leave the grid as it was, since its content is saved further down.
  EXPECT_EQ(g->GetText(1, 1), QStringLiteral("dessinée"));
  EXPECT_FALSE(QFile::exists(championnat.chemin("Journees.V07")));
  EXPECT_EQ(championnat.lire("Journees.V07.ancien"), QByteArray("\xD0\xCF\x11\xE0 fichier Windows", 20));
  EXPECT_FALSE(chargergrille(*g, QStringLiteral("Journees.V07")));  // told once: now there is no file
  // The next save writes ours beside the old one.
  enregistrergrille(*g, 45, 46, QStringLiteral("Journees.V07"));
  Grille relue;
  // The file was saved as Journees.V07, so this load also checks that the case of the name does
  // not matter.
  EXPECT_TRUE(chargergrille(relue, QStringLiteral("JOURNEES.v07")));
  EXPECT_EQ(relue.GetText(1, 1), QStringLiteral("dessinée"));
}

TEST_F(Dispositions, GrilleDefaut) {
  enregistrergrille(*g, 45, 46, QStringLiteral("Abs01.EBR"));
  {
    RepondeurScripte r;
    r.message(QStringLiteral("revenir à la configuration par défaut"), ui::reponse::Annuler);
    grilledefaut(fenetre, QStringLiteral("Abs01.EBR"));
  }
  EXPECT_TRUE(QFile::exists(championnat.chemin("Abs01.EBR")));
  {
    RepondeurScripte r;
    r.message(QStringLiteral("efface également les données"), ui::reponse::Oui);
    // A confirmed deletion leaves 65 in codeappel. grilledefaut() takes that as consent already
    // given, skips its own question, and sets it back to 0 so that a later call asks again.
    ASSERT_TRUE(confirmsuppression());
    EXPECT_EQ(G().codeappel, 65);
    G().grillemodifiee[23] = true;
    grilledefaut(fenetre, QStringLiteral("Abs01.EBR"));  // no second question
    EXPECT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, QStringLiteral("Supprimer"));
  }
  EXPECT_FALSE(QFile::exists(championnat.chemin("Abs01.EBR")));
  EXPECT_EQ(G().codeappel, 0);
  EXPECT_FALSE(G().grillemodifiee[23]);
  RepondeurScripte r;
  // The file is already gone, so after the OK a second box says that the default grid is the one
  // shown.
  r.message(QStringLiteral("revenir à la configuration par défaut"), ui::reponse::OK)
      .message(QStringLiteral("C'est déjà la grille par défaut qui est affichée."));
  grilledefaut(fenetre, QStringLiteral("Abs01.EBR"));
  {
    RepondeurScripte non;
    non.message(QString(), ui::reponse::Non);
    EXPECT_FALSE(confirmsuppression());
  }
}

}  // namespace

namespace {

TEST_F(Dispositions, ExportEtImportAuFormatDeLaGrille) {
  g->SetText(2, 2, QStringLiteral("exportée"));
  g->setColWidth(3, 2500);
  const QString f = championnat.chemin("copie.st3");
  // Answers the file question with the given name and exports g as it stands at that moment, so it
  // can be called again after g has changed.
  const auto exporterst3ici = [&](const QString& fichier) {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, fichier);
    exporterst3(*g);
  };
  exporterst3ici(f);
  Grille h;
  // The receiving grid gets the same number of columns and rows before the import.
  h.setMaxCols(g->MaxCols());
  h.setMaxRows(g->MaxRows());
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, f);
    importerst3(h);
  }
  EXPECT_EQ(h.GetText(2, 2), QStringLiteral("exportée"));
  EXPECT_EQ(h.ColWidth(3), 2500);
  {
    // A grid whose second column holds numbers and that has more rows: it keeps both, and
    // its own header where the file has none; the text is refused as a paste refuses it.
    Grille n;
    n.setMaxCols(g->MaxCols());
    n.setMaxRows(g->MaxRows() + 7);
    n.setCol(2);
    // Row -1 addresses the whole column, so the number type applies to all of column 2.
    n.setRow(-1);
    n.setCellType(typecellule::nombre);
    n.SetText(1, 0, QStringLiteral("Nom"));
    // The header is emptied and the grid exported again, so that the file has none to offer and
    // the header "Nom" of n has to survive.
    g->SetText(1, 0, QString());
    exporterst3ici(f);
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, f)
        .message(QStringLiteral("La cellule « exportée » n'a pas été importée : elle reste vide."));
    importerst3(n);
    EXPECT_EQ(n.MaxRows(), g->MaxRows() + 7);
    EXPECT_EQ(n.GetText(2, 2), QString());
    EXPECT_EQ(n.ColWidth(3), 2500);
    EXPECT_EQ(n.GetText(1, 0), QStringLiteral("Nom"));
    // The refused text must not change the cell either: it stays a number cell.
    n.setCol(2);
    n.setRow(2);
    EXPECT_EQ(n.CellType(), typecellule::nombre);
  }
  championnat.ecrire("autre.st3", "pas une grille");
  RepondeurScripte r;
  r.fichier(ui::Boite::FichierOuvrir, championnat.chemin("autre.st3"))
      .message(QStringLiteral("n'est pas au format BRALO-II"));
  importerst3(h);
  // The refused file leaves the earlier import in place.
  EXPECT_EQ(h.GetText(2, 2), QStringLiteral("exportée"));
  EXPECT_TRUE(QFile::exists(championnat.chemin("autre.st3")));  // a file the user chose is never renamed
}

}  // namespace
