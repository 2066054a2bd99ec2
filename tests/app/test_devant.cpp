// No window the program shows for the user to answer hides behind a window kept above
// the others (the match's comment, the calendar, the player picker, the grid's settings,
// the scorers' list): a modal window run as the program runs it, one shown modal
// without its own loop, a window of another window, a help page. Once none is kept
// above, they show as any other window.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <gtest/gtest.h>

#include "core/fenetrebase.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/sources.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"
#include "support/repondeur.h"
#include "tests/app/saisonouverte.h"

namespace {

using Devant = FenetresSurSaison;

bool dessus(const QWidget* w) { return w->windowFlags() & Qt::WindowStaysOnTopHint; }

// "paraclub" lends its line of the table of screens.
class FenetreAAutre : public FenetreDialogue {
 public:
  explicit FenetreAAutre(QWidget* proprietaire = nullptr) : FenetreDialogue(QStringLiteral("paraclub"), proprietaire) {
    resize(200, 100);
  }
};

// Each way a window comes up for the user: whether it stood above the others once shown.
struct Voie {
  const char* nom;
  std::function<bool()> montrer;
};

const Voie voies[] = {
    {"modale du programme",
     [] {
       bool vu = false;
       RepondeurScripte r;
       r.modalereelle("paraclub", [&vu](QDialog& d) {
         vu = dessus(&d);
         d.reject();
       });
       fenetres::affichermodal(QStringLiteral("paraclub"));
       return vu;
     }},
    {"modale sans boucle",
     [] {
       FenetreAAutre f;
       f.setModal(true);
       f.show();
       return dessus(&f);
     }},
    {"fenêtre d'une autre",
     [] {
       QWidget proprietaire;
       auto* f = new FenetreAAutre(&proprietaire);
       f->show();
       return dessus(f);
     }},
    {"page d'aide",
     [] {
       shell::afficherRubrique(ressourcesdessources() + QStringLiteral("/BRALO.hlp"), 115);
       QPointer<QTextBrowser> aide = shell::fenetreAide();
       const bool vu = aide && aide->isVisible() && dessus(aide);
       if (aide) aide->close();
       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
       return vu;
     }},
};

}  // namespace

TEST_F(Devant, ChaqueFenetreAReponseVientDevantLesFenetresGardeesAuDessus) {
  FenetreAAutre revue;  // shown in front of the first, and again once none is kept above
  revue.setModal(true);
  // The grid's settings work on the active window's grid.
  QWidget feuille;
  auto* g = new Grille(&feuille);
  g->setMaxCols(3);
  g->setMaxRows(3);
  for (const char* haute : {"fcom", "Cale", "listj", "config2", "clbut"}) {
    SCOPED_TRACE(haute);
    saisonouverte();
    G().feuilleactive = &feuille;
    G().numecran = 3;
    g->setFocus();
    QPointer<QWidget> h;
    {
      RepondeurQuiDecline muet;
      h = fenetres::afficher(QString::fromLatin1(haute));
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(h && h->isVisible());
    ASSERT_TRUE(dessus(h));
    for (const Voie& v : voies) {
      SCOPED_TRACE(v.nom);
      EXPECT_TRUE(v.montrer());
    }
    revue.show();
    EXPECT_TRUE(dessus(&revue));
    revue.hide();
    dechargertout();
  }
  // None kept above: the same windows show as any other, the modal one shown again too.
  saisonouverte();
  for (const Voie& v : voies) {
    SCOPED_TRACE(v.nom);
    EXPECT_FALSE(v.montrer());
  }
  revue.show();
  EXPECT_FALSE(dessus(&revue));
}
