// The common folder: defining it, the items a source folder offers, and the
// transfer, each file replaced whole or left as it was.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "core/appli.h"
#include "core/fonds.h"
#include "core/reglages.h"
#include "platform/fichiers/listedossiers.h"
#include "support/ecrituresbrutes.h"
#include "support/panne.h"
#include "support/dispositions.h"
#include "support/fond.h"
#include "support/repondeur.h"
#include "welcome/paraclub.h"

namespace {

class Paraclub : public Appli {
 protected:
  void SetUp() override {
    Appli::SetUp();
    QDir().mkpath(G().dossierappli);
    // A common folder equal to the application folder is the state "none defined": the
    // default-folder box is then disabled and the transfer refused. Tests that need a real one
    // replace this value.
    G().dossiercommun = G().dossierappli;
  }
  // Reads the file on disk, not the record in memory, so the comparisons below show what was
  // really stored.
  QByteArray reglages() const { return d.lire("config/bralo/MSsystjb.Drv"); }
  // The folder panel opened, a path typed, applied.
  static void definir(paraclub& w, const QString& chemin) {
    w.bt_Click(0);
    w.tx()->setText(chemin);
    w.cmd_Click(0);
  }
  void ecrire(const QString& nom, const QByteArray& octets) const {
    QDir().mkpath(QFileInfo(d.chemin(nom)).absolutePath());
    d.ecrire(nom, octets);
  }
};

TEST_F(Paraclub, UnNouveauCheminEstCreeApresLaQuestion) {
  // Only "club" exists beforehand, so accepting the path means making several levels at once, and
  // refusing it must not leave even the first of them, "club/A", behind.
  QDir().mkpath(d.chemin("club"));
  const QString voulu = d.chemin("club/A/B");
  const QByteArray avant = reglages();
  {
    paraclub w;
    RepondeurScripte r;
    r.message("Le répertoire (Dossier) de destination n'existe pas.", ui::reponse::Non);
    definir(w, voulu);
    EXPECT_FALSE(QFileInfo::exists(d.chemin("club/A")));
    EXPECT_EQ(reglages(), avant);
    EXPECT_EQ(w.mode(), 0);
  }
  paraclub w;
  RepondeurScripte r;
  r.message("Le répertoire (Dossier) de destination n'existe pas.", ui::reponse::Oui);
  r.message("Le dossier commun a été défini.");
  r.message("Avant de fermer BRALO-II pour entériner les changements");
  // The slash typed at the end must not reach the stored path: the folder name is appended after
  // exactly one separator.
  definir(w, voulu + "/");
  EXPECT_TRUE(QFileInfo(voulu + "/Fichiers_BRALO").isDir());
  // These two bytes hold the flag that the failure test below resets through dossiercommunactif():
  // 1 is stored low byte first, as 01 00, and 0 as 00 00.
  EXPECT_EQ(reglages().mid(24, 2), QByteArray::fromHex("0100"));
  EXPECT_NE(reglages().mid(1827, 150), avant.mid(1827, 150));
  EXPECT_EQ(lirereglage(champs::dossiercommun), voulu + "/Fichiers_BRALO");
  EXPECT_EQ(G().dossiercommun, voulu + "/Fichiers_BRALO");
  EXPECT_TRUE(w.chkdef()->isChecked());
  // Typed with its own name, any case: used as it is, no question.
  RepondeurScripte r2;
  r2.message("Le dossier commun a été défini.");
  r2.message("Avant de fermer BRALO-II");
  definir(w, d.chemin("club/fichiers_bralo"));
  EXPECT_TRUE(QFileInfo(d.chemin("club/fichiers_bralo")).isDir());
}

TEST_F(Paraclub, UnDossierImpossibleNeStockeRien) {
  // A plain file stands where a parent folder is needed, so the creation fails whatever rights the
  // user running the tests has.
  d.ecrire("fichier", "x");
  const QByteArray avant = reglages();
  paraclub w;
  RepondeurScripte r;
  r.message("Le répertoire (Dossier) de destination n'existe pas.", ui::reponse::Oui);
  r.message("n'a pas pu être créé.");
  definir(w, d.chemin("fichier/club"));
  EXPECT_EQ(reglages(), avant);
  EXPECT_EQ(G().dossiercommun, G().dossierappli);
  // Relative: no folder of the program's.
  r.message("ne désigne aucun dossier");
  // One box only is scripted for this path: it must be refused before the question about creating
  // a folder. Accepted, it would be resolved against the current directory of the process.
  definir(w, "relatif/club");
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("relatif")));
}

TEST_F(Paraclub, LeDefautRefuseSansDossierCommun) {
  paraclub w;
  EXPECT_FALSE(w.chkdef()->isEnabled());
  // Setting the tick from code does not count as a click, so the handler is called by hand on the
  // next lines. It has to take the tick back itself, since the window would otherwise show a
  // default that does not exist.
  w.chkdef()->setChecked(true);
  RepondeurScripte r;
  r.message("Le répertoire de travail par défaut n'est pas défini, veuillez le créer svp.");
  w.chkdef_Click();
  EXPECT_FALSE(w.chkdef()->isChecked());
  r.message("Le répertoire de travaill par défaut n'est pas défini, donc impossible de le supprimer.");
  w.bt_Click(2);
  r.message("Le répertoire de travaill par défaut n'est pas défini, veuillez le créer svp.");
  w.bt_Click(1);
  EXPECT_EQ(w.mode(), 0);
}

class Transfert : public Paraclub {
 protected:
  void SetUp() override {
    Paraclub::SetUp();
    commun_ = d.chemin("commun/Fichiers_BRALO");
    // The destination already has "tests" in small letters while the source has "TESTS". The
    // copies must join the existing folder, even on a disk that tells the two spellings apart.
    QDir().mkpath(commun_ + "/tests");
    // The path has to be in three places: the record in memory, the settings file written from it,
    // and the global that holds the folder in use.
    ecrirereglage(G().enrreglages.memoireseule(), champs::dossiercommun, commun_);
    ecrirereglages();
    G().dossiercommun = commun_;
    ecrire("source/Senior.~6K/CLASSEM.BRL", "classement");
    ecrire("source/Senior.~6K/JOURN01.BRL", "journee");
    ecrire("source/JOUEURS/J01.BRL", "joueurs");
    ecrire("source/DIVERS/Seniors_LJX", "liste");
    ecrire("source/DIVERS/cotisations/Dupont", "cotis");
    ecrire("source/DIVERS/Resul/RESUL.SS6", "resultat");
    ecrire("source/Photos/a.jpg", "photo");
    ecrire("source/TESTS/Test.V07", "tests");
    ecrire("source/TESTS/Club&~/Seniors~/J1.TST", "seance");
    ecrire("source/TESTS/Club&~/Jeunes~/J2.TST", "seance2");
    // This file lies beside the team folders instead of inside one, and "Photos" above is no known
    // item. Both are there to be left out of the copy.
    ecrire("source/TESTS/Club&~/perdu.txt", "non");
  }
  QString commun_;
};

TEST_F(Transfert, ElementsListesPuisCopies) {
  paraclub w;
  w.repo()->fixerchemin(d.chemin("source"));
  QStringList lignes;
  for (int i = 0; i < w.l()->count(); ++i) lignes << w.l()->item(i)->text();
  // Five source folders give four rows. The rows do not show the names as they are on disk:
  // "JOUEURS" becomes "Joueurs" and "Senior.~6K" loses its extension. The failure test below
  // selects by row number and so depends on this order.
  EXPECT_EQ(lignes, QStringList({"Divers  (Fichiers divers)", "Joueurs  (Fichiers des joueurs)", "Senior  (Championnat)",
                                 "Tests  (Fichiers des entraînements)"}));
  w.bt_Click(1);
  ASSERT_EQ(w.mode(), 2);
  {
    RepondeurScripte r;
    r.message("Sélectionnez au moins un élément dans la liste ci-dessus à droite svp.");
    w.cmd_Click(0);
    EXPECT_EQ(w.mode(), 2);
  }
  w.l()->selectAll();
  RepondeurScripte r;
  // Of the four items only Tests is already in the destination, so one question is expected, not
  // four.
  r.message("Attention, le dossier Tests existe déjà.", ui::reponse::Oui);
  r.message("Le transfert a été effectué.");
  w.cmd_Click(0);
  EXPECT_EQ(w.mode(), 0);
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/Senior.~6K/JOURN01.BRL"), "journee");
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/Joueurs/J01.BRL"), "joueurs");
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/Divers/Seniors_LJX"), "liste");
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/Divers/cotisations/Dupont"), "cotis");
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/Divers/Resul/RESUL.SS6"), "resultat");
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/tests/Test.V07"), "tests");
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/tests/Club&~/Seniors~/J1.TST"), "seance");
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/tests/Club&~/Jeunes~/J2.TST"), "seance2");
  EXPECT_FALSE(QFileInfo::exists(commun_ + "/tests/Club&~/perdu.txt"));
  EXPECT_FALSE(QFileInfo::exists(commun_ + "/Photos"));
  EXPECT_TRUE(fichier(numero::reglages).estOuvert()) << "what was open stays open";

  // The common folder as its own source: refused.
  w.repo()->fixerchemin(commun_);
  w.bt_Click(1);
  w.l()->selectAll();
  RepondeurScripte r2;
  r2.message("Le répertoire de destination est identique au répertoire d'origine, veuillez modifier svp.");
  w.cmd_Click(0);
  // The refusal keeps the transfer panel open, so that another source can be chosen.
  EXPECT_EQ(w.mode(), 2);
}

TEST_F(Transfert, UnePanneAuMilieuLaisseChaqueFichierEntierOuTelQuIlEtait) {
  ecrire("commun/Fichiers_BRALO/Joueurs/J02.BRL", "ancien");
  // With a limit of 10000 bytes, J01 fits, J02 with its 20000 bytes fails while it is being
  // written, and J03 comes after the failure. J02 also exists in the destination, which shows
  // whether the old contents survive a broken replacement.
  ecrire("source/JOUEURS/J02.BRL", QByteArray(20000, 'n'));
  ecrire("source/JOUEURS/J03.BRL", "trois");
  paraclub w;
  w.repo()->fixerchemin(d.chemin("source"));
  w.bt_Click(1);
  w.l()->item(1)->setSelected(true);  // the player files
  RepondeurScripte r;
  r.message("Attention, le dossier Joueurs existe déjà.", ui::reponse::Oui);
  r.message("Une erreur est survenue dans la procédure \"transférer\" de paraclub");
  {
    // The limit ends with this block. It must cover the transfer alone, because the settings file
    // is written again further down.
    LimiteTaille limite(10000);
    w.cmd_Click(0);
  }
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/Joueurs/J01.BRL"), "joueurs");
  EXPECT_EQ(d.lire("commun/Fichiers_BRALO/Joueurs/J02.BRL"), "ancien");
  EXPECT_FALSE(QFileInfo::exists(commun_ + "/Joueurs/J03.BRL")) << "the transfer stops at the first failure";
  // Hidden files are listed too, otherwise a leftover with a dot name would go unseen.
  const QStringList restes = QDir(commun_ + "/Joueurs").entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(restes, QStringList({"J01.BRL", "J02.BRL"})) << "no scratch file left";
  // The settings are still written.
  G().enrreglages.memoireseule().dossiercommunactif() = 0;
  ecrirereglages();
  EXPECT_EQ(reglages().mid(24, 2), QByteArray::fromHex("0000"));
}

}  // namespace

// With no common folder defined the default-folder caption is greyed: it is
// drawn on its own face, the zone's texture never behind its grey text.
TEST_F(Paraclub, LaLegendeGriseeSeLitSurLaTexture) {
  paraclub w;
  w.show();
  QCoreApplication::processEvents();
  // The fixture defines no common folder, which is what greys this caption. Were it enabled, the
  // test would no longer cover grey text.
  ASSERT_FALSE(w.lbchk()->isEnabled());
  const QColor texture(255, 0, 255);
  fond::couleur(w.lbchk()->parentWidget(), texture);
  // Proves that the texture does show on the parent. Without this, the zero expected for the
  // caption could come from a texture that was never painted.
  ASSERT_GT(pointsdufond(w.lbchk()->parentWidget(), texture), 0);
  EXPECT_EQ(pointsdufond(w.lbchk(), texture), 0);
}

// The window as it opens: the four buttons whole inside it with their edges
// drawn, every label apart and whole in its font.
TEST_F(Paraclub, LesBoutonsEtLesEtiquettesSontEntiers) {
  paraclub w;
  w.show();
  QCoreApplication::processEvents();
  const QStringList defauts = defautsdisposition(&w);
  EXPECT_TRUE(defauts.isEmpty()) << defauts.join("\n").toStdString();
  for (int i = 0; i < 4; ++i) {
    const QWidget* b = w.findChild<QWidget*>(QStringLiteral("bt%1").arg(i));
    ASSERT_TRUE(b);
    // A widget's geometry is relative to its parent, so this comparison holds only while the
    // buttons are direct children of the window.
    EXPECT_TRUE(w.rect().contains(b->geometry())) << i;
    // Its lower and right edges stand out from a texture of any shade.
    EXPECT_LT(b->palette().color(QPalette::Dark).lightness(), 100) << i;
  }
}
