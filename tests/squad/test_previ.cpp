// The planned line-ups window driven through its toolbar, its creation panel
// and its grid: the template, a new plan, the marks, a drop from the picker,
// the plan files and the plan remembered in the settings record.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <functional>

#include "platform/ui/ecran.h"
#include "core/appli.h"
#include "core/boutonimage.h"
#include "core/globales.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "squad/planprevi.h"
#include "squad/previ.h"
#include "platform/grille/fichiergrille.h"
#include "support/enfant.h"
#include "support/repondeur.h"
#include "support/temps.h"

namespace {

class FenetrePrevi : public Appli {
 protected:
  void SetUp() override {
    Appli::SetUp();
    G().dossiercommun = d.chemin("commun");
    QDir().mkpath(d.chemin("commun"));
  }
  void TearDown() override {
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }
  previ* ouvrir() {
    auto* w = qobject_cast<previ*>(fenetres::afficher("previ"));
    EXPECT_NE(w, nullptr);
    return w;
  }
  void fermer(previ* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // New, then the panel's answers and its validate button.
  void creer(previ* w, const QString& equipes, const QString& titre = QString()) {
    w->commande(1);
    ASSERT_TRUE(w->cad()->isVisible());
    Grille* q = w->g2();
    if (!titre.isNull()) q->SetText(2, 1, titre);
    q->SetText(3, 2, equipes);
    q->SetText(3, 3, "15");
    q->SetText(3, 4, "1");
    q->SetText(3, 5, "3");
    Q_EMIT w->cmd(0)->relache(Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(w->cad()->isVisible());
  }
  void focaliser(previ* w) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->g1()->setFocus();
  }
  static void taper(const QString& t) {
    for (QChar c : t) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  // The remembered plan: 150 bytes at 1527 of the settings file, decoded by
  // the opposite shift (each code less one, read backwards).
  QString memorise() const {
    QFile f(cheminReglages());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll().mid(1527, 150);
    QString t = QString::fromLatin1(b).trimmed();
    QString r;
    for (auto it = t.crbegin(); it != t.crend(); ++it) r += QChar(it->unicode() - 1);
    return r;
  }
  static void capture(QWidget* w, const char* nom) {
    const QByteArray captures = qgetenv("BRALO_CAPTURES");
    if (!captures.isEmpty()) w->grab().save(QString::fromLocal8Bit(captures) + "/" + nom + ".png");
  }
};

}  // namespace

TEST_F(FenetrePrevi, UnNouveauPlanEtLesNombresRefuses) {
  previ* w = ouvrir();
  EXPECT_TRUE(QFileInfo::exists(d.chemin("commun/Divers/MODELEPREVI.SS6")));
  EXPECT_EQ(w->lbl()->text(), "Aucun fichier actif");
  EXPECT_FALSE(w->g1()->isVisible());
  for (int p : {4, 10, 15, 28}) EXPECT_FALSE(w->bar(p)->isEnabled()) << p;
  EXPECT_TRUE(w->bar(2)->isEnabled());
  {
    RepondeurScripte r;
    r.message("Inscrivez un chiffre entre 1 et 5 svp");
    creer(w, "0");
    EXPECT_EQ(r.vues[0].titre, "Nouvelle grille");
  }
  {
    RepondeurScripte r;
    r.message("Inscrivez un chiffre entre 1 et 5 svp");
    creer(w, "");
  }
  EXPECT_FALSE(w->g1()->isVisible());
  creer(w, "2", "");  // an empty title builds nothing
  EXPECT_FALSE(w->g1()->isVisible());
  creer(w, "2", "Moins de 15 ans");
  Grille* g = w->g1();
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(g->MaxCols(), 7);
  EXPECT_EQ(g->MaxRows(), 25);
  EXPECT_EQ(planprevi::genre(*g, 22), "TD");
  EXPECT_EQ(w->lbl()->text(), "Fichier en création, pas de nom encore attribué.");
  EXPECT_TRUE(w->bar(4)->isEnabled());
  capture(w, "previ-nouveau");
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermer(w);
}

TEST_F(FenetrePrevi, MentionsGlisserEtPlansEnregistres) {
  previ* w = ouvrir();
  creer(w, "2", "Moins de 15 ans");
  Grille* g = w->g1();
  G().grillemodifiee[22] = false;
  focaliser(w);
  g->SetActiveCell(4, 8);
  {
    RepondeurScripte r;
    r.message("Seul la mention \"X\" est admise dans cette cellule. (ou Clic droit de la souris)");
    taper("b");
    EXPECT_EQ(r.vues[0].titre, "BRALO-II");
  }
  EXPECT_EQ(g->GetText(4, 8), "");
  taper("x");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g->GetText(4, 8), "x");
  EXPECT_TRUE(G().grillemodifiee[22]);
  // A right click toggles the mark and changes nothing to save.
  G().grillemodifiee[22] = false;
  Q_EMIT g->RightClick(1, 3, 9, 0, 0);
  EXPECT_EQ(g->GetText(3, 9), "X");
  EXPECT_FALSE(G().grillemodifiee[22]);
  // A name dropped from the picker.
  g->SetActiveCell(5, 7);
  std::unique_ptr<QMimeData> m(glisser::donnees("ljo", "  DUPONT jean "));
  Q_EMIT g->DragDrop(0, 0, m.get());
  EXPECT_EQ(g->GetText(5, 7), "Dupont Jean");
  EXPECT_TRUE(G().grillemodifiee[22]);
  std::unique_ptr<QMimeData> autre(glisser::donnees("l4", "Autre"));
  Q_EMIT g->DragDrop(0, 0, autre.get());
  EXPECT_EQ(g->GetText(5, 7), "Dupont Jean");

  // Save as with a name still being typed; the template's name is refused first.
  g->SetActiveCell(2, 7);
  taper("Durand");
  ASSERT_TRUE(g->EditMode());
  const QString semaine = d.chemin("semaine.P~R");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, d.chemin("autre/MODELEPREVI.SS6"));
    r.message(" \"Modèle\" est un nom réservé, veuillez modifier svp.");
    r.fichier(ui::Boite::FichierEnregistrer, semaine);
    w->commande(5);
    EXPECT_EQ(r.vues[0].defaut.endsWith("Nom du fichier"), true);
  }
  ASSERT_TRUE(QFileInfo::exists(semaine));
  EXPECT_FALSE(QFileInfo::exists(d.chemin("autre/MODELEPREVI.SS6")));
  EXPECT_EQ(w->fichieractif(), semaine);
  EXPECT_EQ(w->lbl()->text(), semaine);
  EXPECT_FALSE(G().grillemodifiee[22]);
  // A file that is not a plan changes nothing.
  QFile autrefichier(d.chemin("notes.txt"));
  ASSERT_TRUE(autrefichier.open(QIODevice::WriteOnly));
  autrefichier.write("rien");
  autrefichier.close();
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, d.chemin("notes.txt"));
    r.message("n'est pas une grille");
    w->commande(2);
  }
  EXPECT_EQ(w->fichieractif(), semaine);
  EXPECT_EQ(g->GetText(2, 7), "Durand");
  fermer(w);
  EXPECT_EQ(memorise(), semaine);

  // The next opening shows the plan: texts, merges and tags.
  w = ouvrir();
  g = w->g1();
  EXPECT_EQ(w->lbl()->text(), semaine);
  EXPECT_EQ(g->GetText(2, 7), "Durand");
  EXPECT_EQ(g->GetText(5, 7), "Dupont Jean");
  EXPECT_EQ(g->GetText(4, 8), "x");
  int ac, ar, nc, nr;
  EXPECT_TRUE(g->GetCellSpan(5, 24, ac, ar, nc, nr) && nc == 3);
  g->SetActiveCell(2, 7);
  w->commande(18);
  EXPECT_EQ(g->GetText(1, 22), "16");
  EXPECT_EQ(g->GetText(1, 26), "3");
  capture(w, "previ-plan");
  // Delete: Yes removes the file, forgets it and closes the window.
  {
    RepondeurScripte r;
    r.message("va étre supprimé.", ui::reponse::Oui);
    w->commande(8);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(QFileInfo::exists(semaine));
  EXPECT_FALSE(fenetres::estchargee("previ"));
  EXPECT_EQ(memorise(), "");
  w = ouvrir();
  EXPECT_EQ(w->lbl()->text(), "Aucun fichier actif");
}

// The player picker opened from the bar stands beside the plan and goes with it.
TEST_F(FenetrePrevi, LaListeDesJoueursACoteDuPlanPartAvecLui) {
  previ* w = ouvrir();
  creer(w, "1", "T");
  w->commande(24);
  QWidget* l = fenetres::trouver(QStringLiteral("listj"));
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(ui::zoneecran(l).contains(l->frameGeometry()));
  const QRect plan(w->g1()->mapToGlobal(QPoint(0, 0)), w->g1()->size());
  EXPECT_EQ(l->frameGeometry().y(), plan.y());
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    fermer(w);
  }
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("listj")));
}

TEST_F(FenetrePrevi, FermerSansChangementNeDemandeRien) {
  previ* w = ouvrir();
  creer(w, "1", "T");
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    fermer(w);
  }
  // Nothing named: the remembered plan stays empty.
  EXPECT_EQ(memorise(), "");
  w = ouvrir();
  const QString plan = d.chemin("p.P~R");
  creer(w, "1", "T");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, plan);
    w->commande(4);  // Save of a new plan asks for a name
  }
  Q_EMIT w->g1()->RightClick(1, 3, 7, 0, 0);
  w->commande(15);
  fermer(w);  // no question: nothing changed since the save
  EXPECT_EQ(memorise(), plan);
  // Open gives the plan back over a new one.
  w = ouvrir();
  w->g1()->SetText(2, 7, "Durand");
  w->commande(4);
  creer(w, "3", "Autre");
  EXPECT_EQ(w->g1()->MaxCols(), 10);
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    r.fichier(ui::Boite::FichierOuvrir, plan);
    w->commande(2);
  }
  EXPECT_EQ(w->fichieractif(), plan);
  EXPECT_EQ(w->g1()->MaxCols(), 4);
  EXPECT_EQ(w->g1()->GetText(2, 7), "Durand");
  EXPECT_EQ(planprevi::genre(*w->g1(), 22), "TD");
}

// Another copy's save of the plan shown between its opening and the save: asked before it is overwritten.
TEST_F(FenetrePrevi, UnPlanEnregistreParUneAutreCopieDemandeAvantDEtreEcrase) {
  previ* w = ouvrir();
  const QString plan = d.chemin("p.P~R");
  creer(w, "1", "T");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, plan);
    w->commande(4);
  }
  w->g1()->SetText(2, 7, "Durand");
  Grille sienne;
  sienne.SetText(2, 7, "Martin");
  enregistreraprescopie(plan, fichiergrille::ecrire(sienne.stock()), [&] { w->commande(4); },
                        [&] { EXPECT_EQ(w->g1()->GetText(2, 7), "Durand"); });
  Grille relue;
  ASSERT_EQ(fichiergrille::charger(relue, plan), fichiergrille::Lecture::lue);
  EXPECT_EQ(relue.GetText(2, 7), "Durand");
  RepondeurScripte muet;
  fermer(w);
}

// The toolbar and the title bar take no focus: a name still in its cell's
// editor is what the print shows and what the closing question saves.
TEST_F(FenetrePrevi, LesActionsSansFocusPrennentLaSaisieEnCours) {
  const QString plan = d.chemin("p.P~R");
  struct Cas {
    const char* quoi;
    std::function<void(previ*, RepondeurScripte&)> geste;
    bool enregistre;
  };
  const Cas cas[] = {
      {"l'impression",
       [](previ* w, RepondeurScripte& r) {
         r.attendre({ui::Boite::Modale, "imprit", {}, [](const ui::Boite&, QDialog*) {
                       EXPECT_EQ(G().grilleactive->GetText(2, 7), "Durand");
                     }});
         w->bar(10)->trigger();
         r.message("Des modifications ont été effectuées.", ui::reponse::Non);
         w->close();
       },
       false},
      {"la fermeture",
       [](previ* w, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         w->close();
       },
       true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    previ* w = ouvrir();
    creer(w, "1", "T");
    {
      RepondeurScripte r;
      r.fichier(ui::Boite::FichierEnregistrer, plan);
      w->commande(4);
    }
    focaliser(w);
    Grille* g = w->g1();
    g->SetActiveCell(2, 7);
    taper("Durand");
    ASSERT_TRUE(g->EditMode());
    {
      RepondeurScripte r;
      k.geste(w, r);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Grille relue;
    ASSERT_EQ(fichiergrille::charger(relue, plan), fichiergrille::Lecture::lue);
    EXPECT_EQ(relue.GetText(2, 7), k.enregistre ? "Durand" : "");
  }
}

namespace {

// « Ouvrir » of a file named like the template is refused: the message, and
// the status label keeps the plan it showed.
TEST_F(FenetrePrevi, OuvrirLeModeleLaisseLEtiquette) {
  previ* w = ouvrir();
  const QString plan = d.chemin("p.P~R");
  creer(w, "1", "T");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, plan);
    w->commande(4);
  }
  ASSERT_EQ(w->lbl()->text(), plan);
  RepondeurScripte r;
  r.fichier(ui::Boite::FichierOuvrir, d.chemin("autre/modeleprevi.ss6"));
  r.message("Le fichier \"modele\" est un fichier reservé et il n'est pas possible de l'ouvrir.");
  w->commande(2);
  EXPECT_EQ(w->lbl()->text(), plan);
  EXPECT_TRUE(planprevi::estmodele(w->fichieractif()));
}

// Closed from another window (the championship window's closing closes it),
// the save question is the line-ups' own: its box stands over their window,
// not over the window in front, with its title and text; « Non » closes it.
TEST_F(FenetrePrevi, LaQuestionVientDevantLaFenetreQuiFerme) {
  previ* w = ouvrir();
  creer(w, "2", "Moins de 15 ans");
  QWidget devant;
  devant.setWindowTitle("devant");
  devant.show();
  devant.activateWindow();
  ASSERT_TRUE(attendre([&] { return QApplication::activeWindow() == &devant; }));
  RepondeurScripte r;
  r.boitereelle("Des modifications ont été effectuées.\r\nVoulez-vous les enregistrer ?", [w](QDialog& b) {
    EXPECT_EQ(b.parentWidget(), w);
    EXPECT_EQ(b.windowTitle(), "Enregistrer");
    QTest::mouseClick(boutonboite(b, "Non"), Qt::LeftButton);
  });
  QPointer<previ> garde = w;
  fermer(w);
  EXPECT_TRUE(garde.isNull());
}

}  // namespace
