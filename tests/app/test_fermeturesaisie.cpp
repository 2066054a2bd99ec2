// Closing a window whose grid still holds a text in its editor: the text counts
// as typed and the save question comes; a text the window refuses, or a save
// that did not happen (Non to the question about another copy's write), keeps
// the window open with the typing, and nothing is written. The same save not
// done keeps the file shown when the window is asked to show another.
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <functional>

#include "clubadmin/callups/convoca.h"
#include "core/dossierscommuns.h"
#include "core/modifieailleurs.h"
#include "core/reglages.h"
#include "fixtures/championnat.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "players/fichierliste.h"
#include "players/listejo.h"
#include "saisonouverte.h"
#include "squad/previ.h"
#include "support/enfant.h"
#include "support/instantane.h"

namespace {

void frappersaisie(const QString& texte) {
  for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

QByteArray octetsfichier(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString textegrille(const QString& chemin, int col, int row) {
  Grille lue;
  if (fichiergrille::charger(lue, chemin) != fichiergrille::Lecture::lue) return QStringLiteral("<illisible>");
  return lue.GetText(col, row);
}

// A window of the table, opened on a file of its own, and where its typing goes.
struct FenetreSaisie {
  const char* nom;
  std::function<Grille*(QWidget*)> grille;
  // Opens the window's file (saved once); its path.
  std::function<QString(QWidget*)> preparer;
  int col, row;  // a text cell
  // A text the window refuses, put in the editor of that cell as a paste puts it; empty: none.
  int colrefus, rowrefus;
  QString refus, messagerefus;
  QString question;  // the save question
  std::function<QString(const QString& chemin, int col, int row)> relire;
  // Asks the window for another of its files; `questions` scripts the save
  // question and what follows it, where they come among the window's boxes.
  std::function<void(QWidget*, RepondeurScripte&, const std::function<void()>& questions)> changer;
  // The file the window shows.
  std::function<QString(QWidget*)> montre;
};

std::vector<FenetreSaisie> fenetressaisie() {
  return {
      {"listejo", [](QWidget* w) { return static_cast<listejo*>(w)->g1(); },
       [](QWidget* w) {
         auto* l = static_cast<listejo*>(w);
         const QString chemin = l->dossierdivers() + "/Seniors_LJX";
         for (const QString& f : {chemin, l->dossierdivers() + "/Autre_LJX"}) {
           QFile liste(f);
           EXPECT_TRUE(liste.open(QIODevice::WriteOnly) && liste.write(fixtures::listejoueurs({"UN", "DEUX"})) > 0);
         }
         l->listfichier();
         l->fichier()->setCurrentRow(1);  // after « Autre »
         Q_EMIT l->fichier()->itemClicked(l->fichier()->item(1));
         EXPECT_EQ(l->g1()->GetText(1, 2).trimmed(), "DEUX");
         return chemin;
       },
       1, 3, 1, 3, "MARTΩ", "que les fichiers ne savent pas enregistrer",
       "Vous avez modifié la liste combinée des joueurs.",
       [](const QString& chemin, int, int row) {
         const QVector<fichierliste::Ligne> l = fichierliste::lire(chemin);
         return row <= l.size() ? l[row - 1].joueur.trimmed() : QString();
       },
       [](QWidget* w, RepondeurScripte&, const std::function<void()>& questions) {
         questions();
         auto* l = static_cast<listejo*>(w);
         l->fichier()->setCurrentRow(0);
         Q_EMIT l->fichier()->itemClicked(l->fichier()->item(0));
       },
       [](QWidget* w) { return static_cast<listejo*>(w)->dossierdivers() + "/" + static_cast<listejo*>(w)->nomliste(); }},
      {"previ", [](QWidget* w) { return static_cast<previ*>(w)->g1(); },
       [](QWidget* w) {
         auto* p = static_cast<previ*>(w);
         p->commande(1);
         Grille* q = p->g2();
         q->SetText(2, 1, "Seniors");
         q->SetText(3, 2, "1");
         q->SetText(3, 3, "15");
         q->SetText(3, 4, "1");
         q->SetText(3, 5, "3");
         Q_EMIT p->cmd(0)->relache(Qt::LeftButton, Qt::NoModifier);
         const QString chemin = dossierscommuns::divers(true) + "/Seniors.P~R";
         RepondeurScripte r;
         r.fichier(ui::Boite::FichierEnregistrer, chemin);
         p->commande(4);
         return chemin;
       },
       2, 7, 0, 0, "", "", "Des modifications ont été effectuées.",
       textegrille,
       [](QWidget* w, RepondeurScripte&, const std::function<void()>& questions) {
         questions();  // before the file dialog, which does not come
         static_cast<previ*>(w)->commande(2);
       },
       [](QWidget* w) { return static_cast<previ*>(w)->fichieractif(); }},
      {"Convoca", [](QWidget* w) { return static_cast<Convoca*>(w)->g1(); },
       [](QWidget* w) {
         const QString chemin = dossierscommuns::divers(true) + "/Seniors.Cov";
         RepondeurScripte r;
         r.fichier(ui::Boite::FichierEnregistrer, chemin);
         static_cast<Convoca*>(w)->commande(4);
         return chemin;
       },
       4, 40, 0, 0, "", "", "Des modifications ont été effectuées.", textegrille,
       [](QWidget* w, RepondeurScripte& r, const std::function<void()>& questions) {
         r.fichier(ui::Boite::FichierOuvrir, dossierscommuns::divers(true) + "/Autre.Cov");
         questions();
         static_cast<Convoca*>(w)->commande(1);
       },
       [](QWidget* w) { return static_cast<Convoca*>(w)->feuille(); }},
  };
}

}  // namespace

TEST_F(FenetresSurSaison, UneFermetureTermineLaSaisieEtResteOuverteQuandRienNEstEnregistre) {
  enum Geste { tapeeSansEntree, texterefuse, nonalacopie, autrefichier };
  for (const FenetreSaisie& f : fenetressaisie()) {
    for (Geste geste : {tapeeSansEntree, texterefuse, nonalacopie, autrefichier}) {
      if (geste == texterefuse && f.refus.isEmpty()) continue;
      SCOPED_TRACE(std::string(f.nom) + " " + std::to_string(int(geste)));
      QDir(d.chemin("commun")).removeRecursively();  // no file of the case before
      saisonouverte();
      ouvrirreglages();  // the windows keep their last file there
      QPointer<QWidget> w;
      {
        RepondeurQuiDecline muet;  // what the window asks as it opens
        w = fenetres::afficher(QString::fromLatin1(f.nom));
      }
      ASSERT_TRUE(w);
      const QString chemin = f.preparer(w);
      Grille* g = f.grille(w);
      QByteArray autre;
      if (geste == nonalacopie || geste == autrefichier) {
        Grille sienne;
        sienne.SetText(f.col, f.row, "AUTRE");
        autre = f.nom == std::string("listejo") ? fixtures::listejoueurs({"AUTRE"}) : fichiergrille::ecrire(sienne.stock());
        ecrituredautrecopie(chemin, autre);
      }
      w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      const bool refus = geste == texterefuse;
      g->SetActiveCell(refus ? f.colrefus : f.col, refus ? f.rowrefus : f.row);
      g->vue()->setFocus();
      // A name of each case's own: the folder, and the sheet the window reopens, keep the last case's.
      const QString nom = geste == tapeeSansEntree ? "MARTIN" : "DURAND";
      frappersaisie(refus ? "X" : nom);
      ASSERT_TRUE(g->EditMode());
      auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(editeur, nullptr);
      if (refus) editeur->setText(f.refus);
      const QString tapee = editeur->text();
      const Instantane avant = instantane(d.racine());
      {
        RepondeurScripte r;
        const auto questions = [&] {
          if (refus) {
            r.message(f.messagerefus);
            return;
          }
          r.message(f.question, ui::reponse::Oui);
          if (geste != tapeeSansEntree) r.message(modifieailleurs::question(chemin), ui::reponse::Non);
        };
        if (geste == autrefichier) {
          f.changer(w, r, questions);
        } else {
          questions();
          w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }
      if (geste == tapeeSansEntree) {
        EXPECT_FALSE(fenetres::estchargee(QString::fromLatin1(f.nom)));
        EXPECT_EQ(f.relire(chemin, f.col, f.row), nom);
        continue;
      }
      ASSERT_TRUE(w);
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(differences(avant, instantane(d.racine())).isEmpty()) << differences(avant, instantane(d.racine())).join(", ").toStdString();
      if (geste == nonalacopie || geste == autrefichier) {
        EXPECT_EQ(octetsfichier(chemin), autre);
      }
      if (geste == autrefichier) {
        EXPECT_EQ(f.montre(w), chemin) << "the file shown stays";
      }
      EXPECT_EQ(refus ? editeur->text() : g->GetText(f.col, f.row), tapee) << "the typing stays";
      // Settled (the refused text mended), the window closes at the next question's Non.
      if (refus) editeur->setText("X");
      {
        RepondeurScripte r;
        r.message(f.question, ui::reponse::Non);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }
      EXPECT_FALSE(w);
    }
  }
}
