#include <QDir>
#include <QFile>
#include <QTextCursor>
#include <QTextEdit>

#include "core/modifieailleurs.h"
#include "socle/ansi.h"
#include "support/enfant.h"
#include "jx_fixture.h"
#include "matchdays/commentaires.h"
#include "matchdays/fcom.h"
#include "platform/texteriche/rtf.h"
#include "platform/ui/dialogues.h"
#include "support/imprimantepdf.h"

namespace {

const QString questionfcom = QStringLiteral("Des modifications ont été effectuées.");

TEST(Commentaires, NomsDesFichiers) {
  const std::pair<std::pair<const char*, int>, const char*> cas[] = {
      {{"NICE", 1}, "Nice - 1ère journée.ComJ01"},
      {{"NICE", 2}, "Nice - 2 ème journée.ComJ02"},
      {{"SAINT ETIENNE", 12}, "Saint Etienne - 12 ème journée.ComJ12"},
  };
  for (const auto& [e, attendu] : cas)
    EXPECT_EQ(commentaires::nomfichier(e.first, e.second), QString::fromUtf8(attendu));
  EXPECT_TRUE(commentaires::estcommentaire("Nice - 2 ème journée.COMJ02"));
  EXPECT_FALSE(commentaires::estcommentaire("notes.rtf"));
  EXPECT_FALSE(commentaires::estcommentaire("Nice.ComJ2"));
  EXPECT_EQ(commentaires::depuisfeuille(QString(400, QChar(0))), QString());
  EXPECT_EQ(commentaires::depuisfeuille(QString(400, ' ')), QString());
}

class Commentaire : public FenetreJx {
 protected:
  fixtures::Championnat championnat() {
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    for (int j = 1; j <= 3; ++j) c.journee(j, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
    c.feuille("NICE", 3).commentaire = QString(400, ' ');
    return c;
  }
  fcom* ouvrircommentaire(const char* equipe, int jour) {
    G().nomequipe = equipe;
    G().journee = int16_t(jour);
    auto* f = qobject_cast<fcom*>(fenetres::afficher("fcom"));
    EXPECT_NE(f, nullptr);
    return f;
  }
  QByteArray feuille(int jour) const { return octets("EQUIP01.BRL").mid((jour - 1) * 4573, 4573); }
};

TEST_F(Commentaire, EnregistrerCopieDansLaFeuilleDeMatch) {
  ouvrir(championnat());
  fcom* f = ouvrircommentaire("NICE", 2);
  EXPECT_EQ(f->windowTitle(), "Nice   Commentaires de la 2 ème Journée");
  EXPECT_TRUE(f->tx()->document()->isEmpty()) << "no file for the day";
  const QByteArray avant = octets("EQUIP01.BRL");
  f->tx()->setFocus();
  QTest::keyClicks(f->tx(), "Beau ");
  QTextCharFormat gras;
  gras.setFontWeight(QFont::Bold);
  gras.setForeground(Qt::red);
  f->tx()->textCursor().insertText("match", gras);
  f->tx()->textCursor().insertText(QString(450, 'x'));
  EXPECT_TRUE(f->modifie());
  f->bar_Click(2);
  EXPECT_EQ(f->modifie(), 0);
  const QString nom = "Nice - 2 ème journée.ComJ02";
  ASSERT_TRUE(QFile::exists(dossier + "/" + nom));
  QTextDocument relu;
  ASSERT_TRUE(texteriche::lire(octets(nom), &relu));
  EXPECT_TRUE(relu.toPlainText().startsWith("Beau match" + QString(450, 'x')));
  // Bytes 4173-4572 (from 0) of day 2's record take the first 400 characters; nothing else changes.
  const QByteArray apres = octets("EQUIP01.BRL");
  ASSERT_EQ(apres.size(), avant.size());
  QByteArray attendu = avant;
  attendu.replace(4573 + 4173, 400, ("Beau match" + QByteArray(390, 'x')));
  EXPECT_EQ(apres, attendu);
  // The context moves on; the window keeps the team and day it loaded.
  G().nomequipe = "LENS";
  G().journee = 3;
  f->tx()->textCursor().insertText("!");
  f->bar_Click(2);
  EXPECT_FALSE(QFile::exists(dossier + "/Lens - 3 ème journée.ComJ03"));
  // Emptied and saved: the file goes, the match sheet stays.
  f->tx()->clear();
  f->bar_Click(2);
  EXPECT_FALSE(QFile::exists(dossier + "/" + nom));
  EXPECT_EQ(octets("EQUIP01.BRL").mid(4573 + 4173, 10), "Beau match");
  RepondeurScripte r;
  r.message(questionfcom, ui::reponse::Non);
  f->close();
  EXPECT_FALSE(fenetres::estchargee("fcom"));
}

// A print saves nothing: the changed mark stays, whether the print went to its
// file or failed (said, no file), and the closing still asks. The failure is
// said over the comment, which stays above the other windows, even though no
// window is active once the file box has closed.
TEST_F(Commentaire, ImprimerGardeLaMarqueDeModification) {
  ouvrir(championnat());
  fcom* f = ouvrircommentaire("NICE", 2);
  f->tx()->setFocus();
  QTest::keyClicks(f->tx(), "Premier but de la saison");
  ASSERT_TRUE(f->modifie());
  const SansImprimante sans;
  const QString parti = dossier + "/parti/commentaire.pdf", pdf = dossier + "/commentaire.pdf";
  {
    RepondeurScripte r;
    r.attendre({.genre = ui::Boite::FichierEnregistrer,
                .reponse = {.texte = parti},
                .action = [](const ui::Boite&, QDialog*) { QApplication::setActiveWindow(nullptr); }});
    r.boitereelle("L'impression n'a pas pu commencer.", [f](QDialog& b) {
      EXPECT_EQ(b.parentWidget(), f);
      boutonboite(b, "OK")->click();
    });
    f->bar_Click(4);
  }
  EXPECT_FALSE(QFile::exists(parti));
  EXPECT_TRUE(f->modifie());
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, pdf);
    f->bar_Click(4);
  }
  EXPECT_TRUE(textepdf(pdf).contains("Premier but de la saison"));
  EXPECT_TRUE(f->modifie());
  RepondeurScripte r;
  r.message(questionfcom, ui::reponse::Non);
  f->close();
  EXPECT_FALSE(fenetres::estchargee("fcom"));
}

TEST_F(Commentaire, UnFichierOuvertQuiNEstPasUnCommentaireSurvit) {
  ouvrir(championnat());
  QFile autre(dossier + "/notes.rtf");
  ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
  autre.write("{\\rtf1\\ansi Mes notes\\par}");
  autre.close();
  fcom* f = ouvrircommentaire("NICE", 1);
  EXPECT_EQ(f->windowTitle(), "Nice   Commentaires de la 1ère Journée");
  RepondeurScripte r;
  r.fichier(ui::Boite::FichierOuvrir, dossier + "/notes.rtf");
  f->bar_Click(1);
  EXPECT_EQ(f->tx()->toPlainText(), "Mes notes");
  EXPECT_EQ(f->modifie(), 0);
  f->tx()->clear();
  f->bar_Click(2);
  EXPECT_TRUE(QFile::exists(dossier + "/notes.rtf"));
  // Esc brings back the editor as last saved: empty now.
  f->tx()->setPlainText("abc");
  QTest::keyClick(f->tx(), Qt::Key_Escape);
  EXPECT_TRUE(f->tx()->document()->isEmpty());
  EXPECT_EQ(f->modifie(), 0);
}

TEST_F(Commentaire, F3ReprendLeCommentaireDeLaFeuille) {
  auto c = championnat();
  c.feuille("NICE", 2).commentaire = QString(400, QChar(0));
  c.feuille("NICE", 1).commentaire = "Bonjour";
  ouvrir(c);
  fcom* f = ouvrircommentaire("NICE", 3);  // all blanks
  f->tx()->setPlainText("garde");
  QTest::keyClick(f->tx(), Qt::Key_F3);
  EXPECT_EQ(f->tx()->toPlainText(), "garde");
  EXPECT_TRUE(f->modifie());
  f->marquer(0);
  G().journee = 2;  // all nulls
  f->inscrf();
  f->tx()->setPlainText("garde");
  QTest::keyClick(f->tx(), Qt::Key_F3);
  EXPECT_EQ(f->tx()->toPlainText(), "garde");
  f->marquer(0);
  G().journee = 1;
  f->inscrf();
  QTest::keyClick(f->tx(), Qt::Key_F3);
  EXPECT_EQ(f->tx()->toPlainText(), QString("Bonjour").leftJustified(400, ' '));
  f->marquer(0);
}

TEST_F(Commentaire, UnEnregistrementImpossibleLeDitEtGardeLaFenetre) {
  ouvrir(championnat());
  // Where the file would go stands a folder: nothing can be written there.
  QDir().mkpath(dossier + "/Nice - 2 ème journée.ComJ02/x");
  fcom* f = ouvrircommentaire("NICE", 2);
  f->tx()->setPlainText("Texte");
  f->marquer(-1);
  RepondeurScripte r;
  r.message("Le commentaire n'a pas pu être enregistré");
  f->bar_Click(2);
  EXPECT_TRUE(f->modifie());
  r.message(questionfcom, ui::reponse::Oui);
  r.message("Le commentaire n'a pas pu être enregistré");
  f->close();
  EXPECT_TRUE(fenetres::estchargee("fcom"));
  EXPECT_EQ(f->tx()->toPlainText(), "Texte");
  r.message(questionfcom, ui::reponse::Non);
  f->close();
  EXPECT_FALSE(fenetres::estchargee("fcom"));
}

// A team name that cannot name its comments file: the save says why instead of failing in silence.
TEST_F(Commentaire, UnNomDEquipeQuiNePeutPasNommerLeFichier) {
  ouvrir(championnat());
  const std::pair<const char*, const char*> cas[] = {
      {"../../X", "qui contient « .. »"},
      {"A.S..", "qui contient « .. »"},
      {"Nice: B", "qui contient « : »"},
      {"Qui?", "qui contient « ? »"},
      {"Les \"Aigles\"", "qui contient « \" »"},
  };
  for (const auto& [equipe, cause] : cas) {
    SCOPED_TRACE(equipe);
    fcom* f = ouvrircommentaire(equipe, 2);
    f->inscrf();  // the window stays open from one name to the next
    f->tx()->setPlainText("Texte");
    RepondeurScripte r;
    r.message(QStringLiteral("Le commentaire n'a pas été enregistré : le nom de l'équipe « "));
    f->bar_Click(2);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_TRUE(r.vues[0].texte.contains(QString::fromUtf8(cause))) << r.vues[0].texte.toStdString();
    EXPECT_TRUE(r.vues[0].texte.endsWith("Veuillez renommer l'équipe svp."));
    EXPECT_TRUE(f->modifie());
    EXPECT_TRUE(QDir(dossier).entryList({"*.ComJ*"}).isEmpty());
    f->marquer(0);
  }
}

}  // namespace

namespace {

// Typed, saved, closed and opened again, as the user does it; grabbed with BRALO_CAPTURES set.
TEST_F(Commentaire, RouvertTelQuEcrit) {
  ouvrir(championnat());
  fcom* f = ouvrircommentaire("NICE", 2);
  f->tx()->setFocus();
  QTest::keyClicks(f->tx(), "Tr");
  f->tx()->textCursor().insertText(QString::fromUtf8("è"));
  QTest::keyClicks(f->tx(), "s beau ");
  QTextCharFormat gras;
  gras.setFontWeight(QFont::Bold);
  gras.setForeground(QColor(200, 0, 0));
  f->tx()->textCursor().insertText("match", gras);
  f->bar_Click(2);
  f->close();
  ASSERT_FALSE(fenetres::estchargee("fcom"));
  f = ouvrircommentaire("NICE", 2);
  EXPECT_EQ(f->tx()->toPlainText(), QString::fromUtf8("Très beau match"));
  QTextCursor c(f->tx()->document());
  c.setPosition(13);
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(200, 0, 0));
  const QString captures = qEnvironmentVariable("BRALO_CAPTURES");
  if (!captures.isEmpty()) f->grab().save(captures + "/commentaire.png");
  // Another day asked while the text is unsaved: the question first, Yes saves where it was loaded.
  f->tx()->textCursor().insertText(" !");
  f->marquer(-1);
  RepondeurScripte r;
  r.message(questionfcom, ui::reponse::Oui);
  G().journee = 3;
  f->inscrf();
  QTextDocument relu;
  ASSERT_TRUE(texteriche::lire(octets("Nice - 2 ème journée.ComJ02"), &relu));
  EXPECT_TRUE(relu.toPlainText().endsWith(" !"));
  EXPECT_EQ(f->windowTitle(), "Nice   Commentaires de la 3 ème Journée");
}

// Another copy's save of the comment between the loading and the save: asked
// before it is overwritten, or emptied away; the window's own saves ask nothing.
TEST_F(Commentaire, UnCommentaireEnregistreParUneAutreCopieDemandeAvantDEtreEcrase) {
  ouvrir(championnat());
  const QString nom = "Nice - 2 ème journée.ComJ02";
  fcom* f = ouvrircommentaire("NICE", 2);
  f->tx()->setFocus();
  QTest::keyClicks(f->tx(), "Le mien");
  const QByteArray autre = "{\\rtf1\\ansi Le sien\\par}";
  enregistreraprescopie(dossier + "/" + nom, autre, [&] { f->bar_Click(2); }, [&] {
    EXPECT_EQ(f->tx()->toPlainText(), "Le mien");
    EXPECT_TRUE(f->modifie());
  });
  QTextDocument relu;
  ASSERT_TRUE(texteriche::lire(octets(nom), &relu));
  EXPECT_EQ(relu.toPlainText(), "Le mien");
  EXPECT_EQ(f->modifie(), 0);
  // Emptied: the file goes only once the change made elsewhere is accepted.
  ecrituredautrecopie(dossier + "/" + nom, autre);
  f->tx()->clear();
  RepondeurScripte r;
  r.message(modifieailleurs::question(dossier + "/" + nom), ui::reponse::Non);
  f->bar_Click(2);
  EXPECT_EQ(octets(nom), autre);
  r.message(modifieailleurs::question(dossier + "/" + nom), ui::reponse::Oui);
  f->bar_Click(2);
  EXPECT_FALSE(QFile::exists(dossier + "/" + nom));
  r.message(questionfcom, ui::reponse::Non);
  f->close();
}

}  // namespace
