// The standard messages: exact texts, titles, styles and help topics.
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <QFile>
#include <optional>
#include <stdexcept>

#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "platform/shell/aide.h"
#include "platform/ui/dialogues.h"
#include "support/dossiertemp.h"
#include "support/panne.h"
#include "support/repondeur.h"
#include "core/sources.h"

using namespace ui::style;

namespace {

// The globals are reset before and after each test because the message functions work through
// them: the help file path set here is handed to the boxes, and reponseimage carries an answer
// from one call of erreurimage to the next.
class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    reinitialiserGlobales();
    G().fichieraide = "/opt/bralo/BRALO.HLP";
  }
  void TearDown() override { reinitialiserGlobales(); }
};

const QString CRLF = "\r\n";

}  // namespace

TEST_F(Messages, RapportDErreur) {
  RepondeurScripte r;
  // An empty expected text accepts the box whatever it says. The exact text is then checked on the
  // copy kept in r.vues.
  r.message("");
  erreurprocedure("\"Load\" de JX.", ErreurExecution(53, "Fichier introuvable"));
  ASSERT_EQ(r.vues.size(), 1u);
  const ui::Boite& b = r.vues[0];
  EXPECT_EQ(b.texte, "Une erreur est survenue dans la procédure \"Load\" de JX." + CRLF + "N° de l'erreur : 53" + CRLF +
                         CRLF + "Si cette erreur persiste, veuillez bien noter ces éléments et contacter l'auteur svp." +
                         CRLF + CRLF + "MAIS AUPARAVANT, VEUILLEZ CONSULTER L'AIDE FOURNIE SVP.");
  EXPECT_FALSE(b.texte.contains("introuvable")) << "the number only, never the description";
  EXPECT_EQ(b.titre, "Erreur décelée");
  EXPECT_EQ(b.style, OK | Critique | BoutonAide | DefautBouton2);
  EXPECT_EQ(b.contexte, 36);
  EXPECT_EQ(b.defaut, "/opt/bralo/BRALO.HLP");
}

// A full disk names what was not saved, between the number and the advice, which stays.
TEST_F(Messages, UnDisquePleinDitCeQuiNAPasEteEnregistre) {
  RepondeurScripte r;
  // Expecting the start of the advice right after the sentence about the disk proves both that the
  // advice stays and that it comes last.
  const QString suite = CRLF + CRLF + "Si cette erreur persiste";
  r.message("N° de l'erreur : 61" + CRLF + CRLF + "Le fichier « JOURN03.BRL » n'a pas été enregistré. Le disque est plein." +
            suite);
  r.message("N° de l'erreur : 61" + CRLF + CRLF + "Les données n'ont pas été enregistrées. Le disque est plein." + suite);
  // The error carries a path, of which only the last part, JOURN03.BRL, is shown. The bare number
  // on the next call names no file, so the general sentence about the data is used.
  erreurprocedure("\"m_Click\" de JX", ErreurExecution(61, "/champ/Ligue.~6K/JOURN03.BRL"));
  erreurprocedure("\"m_Click\" de JX", 61);
}

// The file-size limit reached is said by a number of its own, not the full
// disk's, and the help page the box opens says what that number means.
TEST_F(Messages, UneLimiteDeTailleASonNumeroEtSaLigneDAide) {
  DossierTemp d;
  // Kept outside the block so that the error outlives the size limit: the report is made once the
  // limit object is gone.
  std::optional<ErreurExecution> erreur;
  {
    LimiteTaille limite(100);
    try {
      // 1000 bytes against a limit of 100, so the write has to fail.
      ecrituresure::remplacer(d.chemin("MSsystjb.Drv"), QByteArray(1000, 'r'));
    } catch (const ErreurExecution& e) {
      erreur = e;
    }
  }
  ASSERT_TRUE(erreur);
  RepondeurScripte r;
  r.message("N° de l'erreur : 60" + CRLF + CRLF +
            "Le fichier « MSsystjb.Drv » n'a pas été enregistré. La taille permise pour un fichier est dépassée.");
  erreurprocedure("\"Unload\" de Frmform.", *erreur);
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_FALSE(r.vues[0].texte.contains("plein"));
  EXPECT_EQ(r.vues[0].contexte, 36);
  QFile page(ressourcesdessources() + "/help/36.html");
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString aide = QString::fromUtf8(page.readAll());
  // A size limit is no lack of room: its line sends the user elsewhere than freeing space.
  const qsizetype debut60 = aide.indexOf("<b>60</b>"), debut61 = aide.indexOf("<b>61</b>");
  // The line for 60 is cut out as the text between the two markers, so 61 has to be present and
  // come after 60.
  ASSERT_TRUE(debut60 >= 0 && debut61 > debut60);
  const QString ligne60 = aide.mid(debut60, debut61 - debut60);
  EXPECT_TRUE(ligne60.contains("plus petit")) << ligne60.toStdString();
  EXPECT_FALSE(ligne60.contains("place")) << ligne60.toStdString();
  EXPECT_TRUE(aide.contains("<b>61</b> : le disque est plein ; libérez de la place"));
}

TEST_F(Messages, LePiegeRapporteEtArrete) {
  struct Cas { std::function<void()> corps; const char* numero; };
  // An ErreurExecution keeps its own number. std::out_of_range becomes 9, while another standard
  // exception, or a thrown value that is no exception at all such as 3, becomes 51.
  const Cas cas[] = {
      {[] { throw ErreurExecution(erreurs::disquePlein); }, "N° de l'erreur : 61\r\n"},
      {[] { throw std::out_of_range("x"); }, "N° de l'erreur : 9\r\n"},
      {[] { throw std::runtime_error("x"); }, "N° de l'erreur : 51\r\n"},
      {[] { throw 3; }, "N° de l'erreur : 51\r\n"},
  };
  for (const Cas& c : cas) {
    RepondeurScripte r;
    r.message(QString("dans la procédure Enregistrer de jox") + CRLF + c.numero);
    // Stays false because the exception leaves the body before its last statement. The trap
    // reports it and returns false instead of letting it through.
    bool suite = false;
    EXPECT_FALSE(souspiege("Enregistrer de jox", [&] {
      c.corps();
      suite = true;
    }));
    EXPECT_FALSE(suite);
  }
  RepondeurScripte r;
  int n = 0;
  // A body that throws nothing runs exactly once, gives true and shows no box.
  EXPECT_TRUE(souspiege("x", [&] { ++n; }));
  EXPECT_EQ(n, 1);
  r.message("procédure \"Main\"" + CRLF + "N° de l'erreur : 5" + CRLF);
  erreurprocedure("\"Main\"", 5);
}

// A closing's question in its trap: its answer holds; an error is said, then
// closes the window, unless the question guards data the error may have left unsaved.
TEST_F(Messages, UneErreurDansLaQuestionDeFermeture) {
  // si says what an error does to the closing, and reponse is what the question returns when there
  // is no error. attendu is whether the window may close.
  struct Cas {
    const char* quoi;
    SurErreur si;
    bool erreur, reponse, attendu;
  };
  // In the last row the question would have answered yes, but the error comes first and garder
  // keeps the window open. In the fourth the answer would have been no, and fermer closes it all
  // the same.
  const Cas cas[] = {
      {"oui", SurErreur::fermer, false, true, true},
      {"non, données gardées", SurErreur::garder, false, false, false},
      {"oui, données gardées", SurErreur::garder, false, true, true},
      {"erreur, fenêtre ordinaire", SurErreur::fermer, true, false, true},
      {"erreur, données gardées", SurErreur::garder, true, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    if (c.erreur) r.message("dans la procédure \"QueryUnload\" de x" + CRLF + "N° de l'erreur : 61" + CRLF);
    const bool accepte = fermeturesouspiege("\"QueryUnload\" de x", [&] {
      if (c.erreur) throw ErreurExecution(erreurs::disquePlein);
      return c.reponse;
    }, c.si);
    EXPECT_EQ(accepte, c.attendu);
  }
}

TEST_F(Messages, ImageQuiNeSeChargePas) {
  const QString attendu = CRLF + "L' image suivante :" + CRLF + CRLF + "/img/logo.gif" + QString(11, ' ') + CRLF + CRLF +
                          "n'a pas été trouvée ou n'est pas conforme." + CRLF + CRLF + CRLF +
                          "A t-elle été déplacée, supprimée, renommée....?" + CRLF + CRLF +
                          "Est-t-elle d'un format valable ?  (GIF, BMP, JPG, etc...)" + CRLF + CRLF +
                          " Veuillez consulter l'aide fournie svp." + CRLF + CRLF;
  {
    RepondeurScripte r;
    // OK leaves 1 in reponseimage and the next error is still shown. Cancel leaves 2, which
    // silences the calls after it, so four calls give two boxes. Setting the global back to 0
    // brings the boxes back.
    r.message("", ui::reponse::OK);
    r.message("", ui::reponse::Annuler);
    erreurimage("/img/logo.gif", 481);
    EXPECT_EQ(G().reponseimage, 1);
    erreurimage("/img/logo.gif", ErreurExecution(53));
    EXPECT_EQ(G().reponseimage, 2);
    // Silenced for the rest of the series.
    erreurimage("/img/autre.gif", 53);
    erreurimage("/img/autre.gif", 53);
    ASSERT_EQ(r.vues.size(), 2u);
    const ui::Boite& b = r.vues[0];
    EXPECT_EQ(b.texte, attendu);
    EXPECT_EQ(b.titre, "Erreur n° 481  -  BRALO-II");
    EXPECT_EQ(r.vues[1].titre, "Erreur n° 53  -  BRALO-II");
    EXPECT_EQ(b.style, OKAnnuler | Information | BoutonAide | DefautBouton3);
    EXPECT_EQ(b.contexte, 78);
    EXPECT_EQ(b.defaut, G().fichieraide);
  }
  // A new series asks again.
  G().reponseimage = 0;
  RepondeurScripte r;
  r.message("/img/autre.gif");
  erreurimage("/img/autre.gif", 53);
}

TEST_F(Messages, LecteurIndisponible) {
  RepondeurScripte r;
  r.message("");
  r.message("");
  // Error 68 has a sentence of its own asking for a disk, while 71 gets the general one that
  // quotes its number. The drive letter is given in lower case and shown in upper case.
  erreurlecteur(68, "a:");
  erreurlecteur(71, "e:");
  ASSERT_EQ(r.vues.size(), 2u);
  EXPECT_EQ(r.vues[0].texte, "Le lecteur A: n'est pas disponible, veuillez insérer une disquette svp.");
  EXPECT_EQ(r.vues[1].texte, "L'erreur 71 est survenue et empéche l'opération de se poursuivre." + CRLF +
                                 "Veuillez vérifier le lecteur E:");
  for (const ui::Boite& b : r.vues) {
    EXPECT_EQ(b.titre, "Erreur décelée");
    EXPECT_EQ(b.style, OK | Critique);
    EXPECT_EQ(b.contexte, 0);
  }
}

TEST_F(Messages, PlageDeJourneesInversee) {
  QComboBox combo;
  combo.addItems({"1", "2", "3"});
  combo.setCurrentIndex(2);
  QListWidget liste;
  liste.addItems({"1", "2", "3"});
  liste.setCurrentRow(2);
  QScrollBar barre(Qt::Horizontal);
  // The range starts at 1, so a bar sent back to its start reads 1, whereas the combo box goes
  // back to index 0.
  barre.setRange(1, 38);
  barre.setValue(20);
  RepondeurScripte r;
  for (int i = 0; i < 4; ++i) r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  erreurjournees(&combo);
  erreurjournees(&liste);
  erreurjournees(&barre);
  // With no control to put back, the message is still shown, which makes the fourth box expected
  // above.
  erreurjournees(nullptr);
  EXPECT_EQ(combo.currentIndex(), 0);
  // Unlike the combo box and the bar, the list keeps its selection.
  EXPECT_EQ(liste.currentRow(), 2);
  EXPECT_EQ(barre.value(), 1);
  EXPECT_EQ(r.vues.at(0).titre, "Statistiques");
  EXPECT_EQ(r.vues.at(0).style, OK | Critique);
}

TEST_F(Messages, DemanderEnregistrer) {
  {
    RepondeurScripte r;  // no box at all
    int16_t propre = 0;
    EXPECT_FALSE(demanderenregistrer(propre));
    EXPECT_EQ(propre, 0);
  }
  struct Cas { int16_t drapeau; int reponse; bool attendu; };
  // Any of these non-zero values counts as modified, -1 and 7 as much as 1.
  for (const Cas c : {Cas{1, ui::reponse::Oui, true}, Cas{-1, ui::reponse::Non, false}, Cas{7, ui::reponse::Oui, true}}) {
    RepondeurScripte r;
    r.message("", c.reponse);
    int16_t f = c.drapeau;
    EXPECT_EQ(demanderenregistrer(f), c.attendu);
    // The flag is cleared after No as well as after Yes, so the same changes are not asked about
    // twice.
    EXPECT_EQ(f, 0);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].texte, "Des modifications ont été effectuées." + CRLF + "Voulez-vous les enregistrer ?");
    EXPECT_EQ(r.vues[0].titre, "Enregistrer");
    EXPECT_EQ(r.vues[0].style, OuiNon | Question);
  }
}

TEST_F(Messages, SonsDAvertissement) {
  DossierTemp d;
  // A short valid WAV: 8 kHz mono 8-bit, four samples.
  d.ecrire("CarHorn.WAV", hex("52 49 46 46 28 00 00 00 57 41 56 45 66 6D 74 20 10 00 00 00 01 00 01 00 "
                              "40 1F 00 00 40 1F 00 00 01 00 08 00 64 61 74 61 04 00 00 00 80 80 80 80"));
  G().dossierimages = d.racine() + "/";
  // With this one file in the folder, number 0 finds it, while 1 and 5 give an empty path.
  EXPECT_EQ(fichierson(0), d.chemin("CarHorn.WAV"));
  EXPECT_EQ(fichierson(1), "");
  EXPECT_EQ(fichierson(5), "");
  RepondeurScripte r;  // silent: no box whether the file exists or not
  jouerson(0);
  jouerson(1);
  // Without an images folder the path is empty even for number 0, and jouerson must then do
  // nothing, without a box.
  G().dossierimages.clear();
  EXPECT_EQ(fichierson(0), "");
  jouerson(0);
}

TEST(Aide, ChaqueRubriqueDesMessagesASaPage) {
  const QString aide = ressourcesdessources() + "/BRALO.HLP";
  // 36 and 78 are the topics that the error and picture boxes above carry. A box whose topic had
  // no page would offer help that leads nowhere.
  for (int contexte : {36, 39, 77, 78})
    EXPECT_TRUE(shell::pageRubrique(aide, contexte).endsWith("/help/" + QString::number(contexte) + ".html")) << contexte;
  // Topic 0 has no numbered page expected of it, but it must still lead to a file that exists.
  EXPECT_TRUE(QFileInfo(shell::pageRubrique(aide, 0)).isFile());
}
