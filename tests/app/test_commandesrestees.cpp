// A command that needs one window closed, or a sheet replaced, while that window
// stays open (a refused text, a save that failed, a panel that closes first):
// the command stops with nothing of it written, and the window keeps its typing.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <functional>

#include "championshipstats/journtotal.h"
#include "core/modifieailleurs.h"
#include "core/reglages.h"
#include "gridservices/grilles.h"
#include "matchdays/commentaires.h"
#include "matchdays/fcom.h"
#include "matchdays/jx.h"
#include "matchsheets/equi.h"
#include "matchsheets/fmatch.h"
#include "platform/grille/grille.h"
#include "saisonouverte.h"
#include "standings/triclassg.h"
#include "support/enfant.h"
#include "support/instantane.h"
#include "support/panne.h"

namespace {

// Start of the question a window asks before it lets go of unsaved typing. The case that uses it
// answers Oui, so a save is attempted and can then fail.
const QString questionrestee = QStringLiteral("Des modifications ont été effectuées.");

// Day 1 is set in G() and opened before the window is shown, so the sheet comes up on day 1. The
// cases then move G() to day 2 behind it and check that lcb still reads 1.
equi* feuilleouverte() {
  G().journee = 1;
  ouvrirjournee();
  auto* e = qobject_cast<equi*>(montrer(QStringLiteral("equi")));
  EXPECT_NE(e, nullptr);
  return e;
}

// Typed into a cell of the sheet's first grid, left in its editor.
QLineEdit* saisiesansentree(equi* e, const QString& texte) {
  // The focus widget is read again for each key: the first key opens the cell's editor, which
  // takes the focus, and the later ones must reach that editor. Only Latin-1 characters can be
  // typed this way, so a case that needs Ω puts it into the returned editor with setText. The
  // result is null when the focus is not in a line editor.
  Grille* g = e->ge(0);
  g->SetActiveCell(2, 5);
  g->vue()->setFocus();
  for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// The comment of Lens on day 1, open with a text typed and not saved.
fcom* commentaireouvert() {
  // The window is looked up, not opened: the caller must have shown fcom first, or the lookup
  // fails the test and null comes back.
  auto* f = qobject_cast<fcom*>(fenetres::trouver(QStringLiteral("fcom")));
  EXPECT_NE(f, nullptr);
  if (!f) return nullptr;
  f->tx()->setPlainText(QStringLiteral("Texte tapé"));
  // Marked as modified by hand, so that the command has something to ask about. The checks call
  // marquer(0) once they are done with the text.
  f->marquer(-1);
  return f;
}

// The file must exist before the window that leads to the comment opens. Its seven bytes are also
// part of the snapshot, so a failed save that cut or emptied it would show as a difference.
void ecrirecommentaire() {
  QFile c(G().repertoirecourant + QLatin1Char('/') + commentaires::nomfichier(QStringLiteral("LENS"), 1));
  ASSERT_TRUE(c.open(QIODevice::WriteOnly));
  c.write("Bonjour");
}

}  // namespace

// Runs each case on a fresh season: preparer opens the windows and leaves one with something that
// keeps it open, a snapshot of the folder is taken, the command runs with its boxes answered, and
// the folder is compared before verifier looks at the windows. That order matters, since some
// verifiers run the command a second time, and then it does write.
TEST_F(FenetresSurSaison, UneCommandeQuiTrouveUneFenetreResteeNEcritRien) {
  struct Cas {
    const char* quoi;
    // The staying window opened with its typing, and the window the command runs in.
    std::function<QWidget*(QPointer<QWidget>& restee)> preparer;
    // The command, with the boxes it shows answered.
    std::function<void(QWidget* commande, RepondeurScripte& r)> commande;
    // The command's window and the staying one as they were.
    std::function<void(QWidget* commande, QWidget* restee)> verifier;
  };
  // A save the disk refuses: the comment file cannot grow past a few bytes.
  std::optional<LimiteTaille> disqueplein;
  // The lambdas share disqueplein by reference: a preparer sets the limit as its last step, after
  // its own files are written, and the matching verifier lifts it first, so that unloading the
  // windows and opening the next season can write again.
  const Cas cas[] = {
      {"la feuille activée sur une autre journée, un texte refusé",
       [](QPointer<QWidget>& restee) -> QWidget* {
         equi* e = feuilleouverte();
         restee = e;
         QLineEdit* ed = saisiesansentree(e, "abc");
         if (ed) ed->setText("abcΩ");  // as pasted
         return e;
       },
       [](QWidget* c, RepondeurScripte& r) {
         // The season is now on day 2 while the sheet still shows day 1. Activating the sheet
         // would reload it, but the open cell has to be accepted first, and its Ω is refused.
         G().journee = 2;
         ouvrirjournee();
         r.message("Le caractère \"Ω\"");
         static_cast<equi*>(c)->activer();
       },
       [](QWidget* c, QWidget*) {
         auto* e = static_cast<equi*>(c);
         EXPECT_EQ(e->lcb()->value(), 1) << "the sheet of day 1 stays";
         EXPECT_TRUE(e->ge(0)->EditMode());
         auto* ed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
         ASSERT_NE(ed, nullptr);
         EXPECT_EQ(ed->text(), "abcΩ");
         ed->setText("abc");  // settled for the end of the test
       }},
      {"la feuille activée sur une autre journée, un enregistrement qui n'a pas lieu",
       [](QPointer<QWidget>& restee) -> QWidget* {
         equi* e = feuilleouverte();
         restee = e;
         saisiesansentree(e, "DURAND");
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         EXPECT_TRUE(e->feuillemodifiee());
         // The sheet's file is replaced as another copy of the program would do it, so the save
         // has to ask before overwriting. It happens in preparer, ahead of the snapshot, and so
         // does not count as a change made by the command.
         ecrituredautrecopie(G().repertoirecourant + "/EQUIP01.BRL", QByteArray(4 * EquipRec::longueur, ' '));
         return e;
       },
       [](QWidget* c, RepondeurScripte& r) {
         G().journee = 2;
         ouvrirjournee();
         // Two boxes in this order: Oui to save the sheet, then Non to overwriting the file
         // changed elsewhere. The save is thus agreed to but does not take place, and the sheet
         // must not move to day 2 with DURAND unsaved.
         r.message(questionrestee, ui::reponse::Oui);
         r.message(modifieailleurs::question(G().repertoirecourant + "/EQUIP01.BRL"), ui::reponse::Non);
         static_cast<equi*>(c)->activer();
       },
       [](QWidget* c, QWidget*) {
         auto* e = static_cast<equi*>(c);
         EXPECT_EQ(e->lcb()->value(), 1);
         EXPECT_EQ(e->ge(0)->GetText(2, 5), "DURAND");
         EXPECT_TRUE(e->feuillemodifiee()) << "still to be saved";
       }},
      {"la grille par défaut d'une feuille dont le panneau de recherche se ferme d'abord",
       [](QPointer<QWidget>& restee) -> QWidget* {
         // The layout file must exist for the command to have something to remove. The first run
         // has to leave it, as the snapshot shows; the second run, with the panel gone, removes
         // it.
         QFile f(chemingrille("Essai.V07"));
         EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write("disposition") > 0);
         equi* e = feuilleouverte();
         e->ouvrirrecherches();
         restee = e;
         return e;
       },
       [](QWidget* c, RepondeurScripte&) {
         G().codeappel = 65;  // asked already
         grilledefaut(*c, "Essai.V07");
       },
       [](QWidget*, QWidget* restee) {
         // The panel closed, the same command goes through: the window first, then its layout.
         G().codeappel = 65;
         grilledefaut(*restee, "Essai.V07");
         // A window closed with a deferred delete exists until this event is handled; without it
         // estchargee could still see the sheet.
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         EXPECT_FALSE(fenetres::estchargee("equi"));
         EXPECT_FALSE(QFile::exists(chemingrille("Essai.V07")));
       }},
      {"le commentaire qui ne s'enregistre pas, une autre journée de la feuille imprimable",
       [&disqueplein](QPointer<QWidget>& restee) -> QWidget* {
         G().journee = 1;
         ecrirecommentaire();
         QWidget* m = nullptr;
         {
           RepondeurQuiDecline muet;
           m = fenetres::afficher(QStringLiteral("fmatch"));
         }
         auto* w = qobject_cast<fmatch*>(m);
         EXPECT_NE(w, nullptr);
         if (!w) return nullptr;
         EXPECT_TRUE(w->cmd()->isEnabled());
         // The click opens the comment window that commentaireouvert looks up next, and leaves the
         // button checked, which verifier finds unchanged.
         QTest::mouseClick(w->cmd(), Qt::LeftButton);
         restee = commentaireouvert();
         disqueplein.emplace(4);
         return w;
       },
       [](QWidget* c, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         r.message("Le commentaire n'a pas pu être enregistré");
         // Changing the day must close the comment first. Oui asks for a save, the text typed is
         // longer than the four bytes allowed, the save fails, and the bar goes back to 1.
         static_cast<fmatch*>(c)->lcb()->setValue(2);
       },
       [&disqueplein](QWidget* c, QWidget* restee) {
         disqueplein.reset();
         auto* w = static_cast<fmatch*>(c);
         EXPECT_EQ(w->lcb()->value(), 1) << "the sheet stays on its day";
         EXPECT_EQ(G().journee, 1);
         EXPECT_TRUE(w->cmd()->isChecked());
         EXPECT_EQ(static_cast<fcom*>(restee)->tx()->toPlainText(), "Texte tapé");
         static_cast<fcom*>(restee)->marquer(0);
       }},
      {"le commentaire qui ne s'enregistre pas, une autre journée du résumé",
       [&disqueplein](QPointer<QWidget>& restee) -> QWidget* {
         G().journee = 1;
         ecrirecommentaire();
         QWidget* j = nullptr;
         {
           RepondeurQuiDecline muet;
           j = fenetres::afficher(QStringLiteral("journtotal"));
         }
         auto* w = qobject_cast<journtotal*>(j);
         EXPECT_NE(w, nullptr);
         if (!w) return nullptr;
         w->cb()->setCurrentIndex(0);
         // Setting the index from code does not send the signal of a user's choice, so the handler
         // is called directly. Index 0 stands for day 1, as the final check of jour() shows.
         w->cb_Click();
         G().nomequipe = "LENS";
         fenetres::afficher(QStringLiteral("fcom"));
         restee = commentaireouvert();
         disqueplein.emplace(4);
         return w;
       },
       [](QWidget* c, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         r.message("Le commentaire n'a pas pu être enregistré");
         auto* w = static_cast<journtotal*>(c);
         w->cb()->setCurrentIndex(1);
         w->cb_Click();
       },
       [&disqueplein](QWidget* c, QWidget* restee) {
         disqueplein.reset();
         auto* w = static_cast<journtotal*>(c);
         EXPECT_EQ(w->jour(), 1);
         EXPECT_EQ(w->cb()->currentIndex(), 0);
         EXPECT_EQ(static_cast<fcom*>(restee)->tx()->toPlainText(), "Texte tapé");
         static_cast<fcom*>(restee)->marquer(0);
       }},
      {"la feuille d'une équipe qui n'en a pas, la feuille d'une autre équipe et son panneau de recherche",
       [](QPointer<QWidget>& restee) -> QWidget* {
         const QString dossier = G().repertoirecourant;
         // Nice is left without a sheet, and J02.BRL is made if missing, so that the sheet is the
         // only file the command asks about.
         QFile::remove(dossier + "/EQUIP02.BRL");
         if (!QFile::exists(dossier + "/J02.BRL")) {
           QFile j(dossier + "/J02.BRL");
           EXPECT_TRUE(j.open(QIODevice::WriteOnly));
         }
         QWidget* championnat = nullptr;
         {
           RepondeurQuiDecline muet;
           championnat = fenetres::afficher(QStringLiteral("jx"));
         }
         equi* e = feuilleouverte();
         e->ouvrirrecherches();
         restee = e;
         return championnat;
       },
       [](QWidget* c, RepondeurScripte& r) {
         auto* w = qobject_cast<jx*>(c);
         ASSERT_NE(w, nullptr);
         // The command takes its team from the active cell: column 4 of row 1 is the away side of
         // the first match, NICE. Oui agrees to make the sheet, yet EQUIP02.BRL must not appear
         // while the sheet of Lens is still open.
         w->g1()->SetActiveCell(4, 1);
         ASSERT_EQ(w->g1()->GetText(4, 1).trimmed().toUpper(), "NICE");
         r.message("n'existe pas.", ui::reponse::Oui);
         w->bt1_MouseUp(8);
       },
       [](QWidget* c, QWidget*) {
         // The panel closed, the same command goes through: Lens's sheet closed, Nice's made and shown.
         RepondeurScripte r;
         r.message("n'existe pas.", ui::reponse::Oui);
         static_cast<jx*>(c)->bt1_MouseUp(8);
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         EXPECT_TRUE(QFile::exists(G().repertoirecourant + "/EQUIP02.BRL"));
         auto* e = qobject_cast<equi*>(fenetres::trouver(QStringLiteral("equi")));
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(e->lcl()->currentText().toUpper(), "NICE");
       }},
      {"les textures enlevées par le règlement, la feuille et son panneau de recherche",
       [](QPointer<QWidget>& restee) -> QWidget* {
         equi* e = feuilleouverte();
         e->ouvrirrecherches();
         restee = e;
         return fenetres::charger(QStringLiteral("triclassg"));
       },
       [](QWidget* c, RepondeurScripte& r) {
         r.message("La fenêtre « ");
         // The signal is sent as a click on the box would send it. The loop set textures() to 1
         // beforehand, so after the refusal the cell must read 1 again.
         Q_EMIT static_cast<triclassg*>(c)->g4()->ButtonClicked(7, 5, 0);
       },
       [](QWidget* c, QWidget*) {
         EXPECT_EQ(static_cast<triclassg*>(c)->g4()->GetText(7, 5), "1") << "the box shows what the file holds";
       }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    saisonouverte();
    ouvrirreglages();
    modifierreglages([](ReglagesRec& s) { s.textures() = 1; });
    QPointer<QWidget> restee;
    QPointer<QWidget> fenetre = k.preparer(restee);
    ASSERT_TRUE(fenetre);
    ASSERT_TRUE(restee);
    // Taken after preparer, so the files it wrote belong to the starting state and only the
    // command's writes can show.
    const Instantane avant = instantane(d.racine());
    {
      RepondeurScripte r;
      k.commande(fenetre, r);
      // Runs the deletes the command may have posted, so that a window really closed turns its
      // QPointer null before the checks below.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_TRUE(restee) << "the window that stays";
    EXPECT_TRUE(restee->isVisible());
    ASSERT_TRUE(fenetre);
    const QStringList changes = differences(avant, instantane(d.racine()));
    EXPECT_TRUE(changes.isEmpty()) << changes.join(", ").toStdString();
    k.verifier(fenetre, restee);
    {
      RepondeurQuiDecline muet;
      dechargertout();
    }
    EXPECT_TRUE(fenetres::chargees().isEmpty()) << fenetres::chargees().join(", ").toStdString();
  }
}
