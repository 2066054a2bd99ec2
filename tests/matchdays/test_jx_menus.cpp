/*
 * Drives the championship window's menus, shortcuts and right clicks, and checks which windows
 * open, which messages appear and what state is left behind. A typical test builds a championship,
 * writes it with ouvrir, loads the window with charger, then triggers an action or sends a key.
 * Boxes and modal windows are answered by a responder, whose expected answers must be queued
 * before the action, because the action does not return until they are dealt with. The current
 * team, day and day counts live in the globals behind G(), which commands read and may change, so
 * tests set them explicitly before relying on them.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <functional>

#include "core/fenetrage.h"
#include "core/fichiersdonnees.h"
#include "core/sources.h"
#include "core/reglages.h"
#include "core/textures.h"
#include "core/twips.h"
#include "jx_fixture.h"
#include "platform/shell/aide.h"
#include "platform/ui/dialogues.h"
#include "standings/historique.h"
#include "support/barremenus.h"

namespace {

// The refusal expected from commands that need a current team when none is selected.
const QString choixequipe =
    QStringLiteral("Positionnez la sélection sur une équipe ou cliquez sur l'équipe voulue svp.");

// Six teams, days 1 to 10; the first `jouees` days played.
fixtures::Championnat joues(int jouees) {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST", "SAINT ETIENNE", "LYON"});
  for (int j = 1; j <= 10; ++j) {
    // A played day is three 1-1 draws and an unplayed one has blank scores. With jouees at 2, days
    // 1 and 2 are played and days 3 to 10 exist without results.
    const char* b = j <= jouees ? "1" : "";
    c.journee(j, {{"NICE", "LENS", b, b}, {"METZ", "BREST", b, b}, {"SAINT ETIENNE", "LYON", b, b}});
  }
  return c;
}

class MenusJx : public FenetreJx {
 protected:
  // Creates empty files in the championship folder, since menu items look at whether a team's
  // files exist. A file already there would be emptied.
  void fichiers(const QStringList& noms) {
    for (const QString& n : noms) {
      QFile f(dossier + "/" + n);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
  }
};

TEST_F(MenusJx, LesDixMenusEtLeursTouches) {
  ouvrir(sixequipes());
  jx* w = charger();
  const QStringList titres = {"&Fichier", "&Edition", "&Mise à Jour", " &Divers  ", "Le Club  ", "&Statistiques",
                              "Effe&ctif-Equipes", "&Buteurs/passeurs/Fautes/loupés...", "&Options", "&?"};
  const auto barre = w->barremenus()->actions();
  // The count is asserted first because the loop below indexes ten entries.
  ASSERT_EQ(barre.size(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(barre[i]->text(), titres[i]) << i;
  struct Touche {
    QAction* action;
    const char* libelle;
    QKeySequence touche;
  };
  // Labels are compared exactly, with their ampersands and inner blanks. An empty QKeySequence
  // states that the item must have no shortcut.
  const Touche touches[] = {
      {w->m(0), "&Gestion des championnats", QKeySequence("Ctrl+G")},
      {w->m(4), "&Enregistrer", QKeySequence("Ctrl+S")},
      {w->m(11), "&Quitter", QKeySequence("Ctrl+Q")},
      {w->md(4), "&Gestion des Dates, heures, matchs remis...", QKeySequence("Ctrl+R")},
      {w->md(18), "Liens internet, (Résultats, mail,...)", QKeySequence("Ctrl+I")},
      {w->m3(0), "&Classement Général", QKeySequence("F4")},
      {w->m3(4), "&Tris divers", QKeySequence("F5")},
      {w->m4(0), "E&ffectif de l'équipe", QKeySequence("Ctrl+J")},
      {w->m4(4), "&Equipe, événements, recherches...", QKeySequence("Ctrl+E")},
      {w->m4(5), "Feuille de &match", QKeySequence("Ctrl+M")},
      {w->m7(4), "Votre &logo", QKeySequence("Ctrl+L")},
      {w->md(0), "Coupes,  tournois,  matchs Amicaux... ", QKeySequence()},
      {w->m3(10), "&Graphiques  (Courbes)", QKeySequence()},
      {w->m3(14), "&Vue d'ensemble des résultats", QKeySequence()},
  };
  for (const Touche& t : touches) {
    EXPECT_EQ(t.action->text(), QString::fromUtf8(t.libelle));
    EXPECT_EQ(t.action->shortcut(), t.touche) << t.libelle;
  }
  // Index order with the separators; "&Statistiques" has no index 13.
  EXPECT_EQ(w->m3(13), nullptr);
  // Positions in the menu and indexes differ after the gap: indexes 0 to 22 without 13 make 22
  // entries, so position 13 holds index 14.
  EXPECT_EQ(w->a(5)->actions().size(), 22);
  EXPECT_EQ(w->a(5)->actions()[13], w->m3(14));
  // In these three menus every second entry is a separator, at positions 1, 3, 5 and so on.
  for (auto* menu : {w->a(3), w->a(4), w->a(9)})
    for (int i = 1; i < menu->actions().size(); i += 2) EXPECT_TRUE(menu->actions()[i]->isSeparator()) << i;
  EXPECT_EQ(w->a(0)->actions().size(), 12);
  EXPECT_EQ(w->a(6)->actions().size(), 16);
  EXPECT_EQ(w->a(7)->actions().size(), 10);
  // The keys work from the grid, without opening a menu.
  w->g1()->vue()->setFocus();
  // The key goes to whichever widget has the focus inside the grid, so this fails if the grid
  // swallows F4 before the menu's shortcut sees it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
  EXPECT_TRUE(fenetres::estchargee("FCLASS"));
}

// Every item opens its window, modal or not, built or as its placeholder.
// The championship window's menus and the text editor's stay above the
// zones, panels and labels made or raised after them.
TEST_F(MenusJx, LesBarresDeMenusRestentAuDessus) {
  ouvrir(joues(2));
  jx* w = charger();
  barreaudessus(w);
  // Shrinking the window makes it lay out its zones again, which could raise one over the bar. The
  // posted events are delivered first so that the second check sees the finished layout.
  w->resize(w->width() - 200, w->height() - 100);
  QCoreApplication::sendPostedEvents();
  barreaudessus(w);
  RepondeurScripte r;
  // The editor is modal, so its bar can only be checked from the responder's callback. It is shown
  // there to give it a real layout, and hidden again before control returns.
  r.attendre({ui::Boite::Modale, "ftxt", {}, [](const ui::Boite&, QDialog* f) {
                f->show();
                QCoreApplication::sendPostedEvents();
                barreaudessus(f);
                f->hide();
              }});
  w->md(8)->trigger();
  EXPECT_FALSE(r.reste());
}

// Every command that rebuilds the standings history (emptied by a save) leaves
// the current day and its file where the championship window shows them, while
// its window is open and after it closed.
TEST_F(MenusJx, LHistoriqueRefaitNeDeplacePasLaJournee) {
  ouvrir(joues(3));
  jx* w = charger();
  G().nomequipe = "NICE";
  // Day 1 is shown although three days are played. A rebuild that walks through the days and stops
  // on the last would then leave a visibly different day.
  w->lcb()->setValue(1);
  const QString jour1 = fichier(numero::journee).chemin();
  ASSERT_TRUE(jour1.endsWith("JOURN01.BRL"));
  struct Cas {
    const char* quoi;
    std::function<void()> commande;
    const char* fenetre;
    bool modale;
  };
  const Cas cas[] = {
      {"Comparer 2 équipes", [w] { w->md(6)->trigger(); }, "compar", true},
      {"Historique des classements", [w] { w->m3(2)->trigger(); }, "tt", true},
      {"Tris divers", [w] { w->m3(4)->trigger(); }, "tridi", true},
      {"Tris divers (icône)", [w] { w->bt1_MouseUp(9); }, "tridi", true},
      {"Graphiques", [w] { w->m3(10)->trigger(); }, "graphi", false},
      {"Statistiques par points", [w] { w->m3(16)->trigger(); }, "points", false},
  };
  // Three things must agree: the global day number, the path of the open day file and the day the
  // window displays. A command that restored only the number would make a later save write to the
  // wrong file.
  auto inchange = [&](const char* quand) {
    EXPECT_EQ(G().journee, 1) << quand;
    EXPECT_EQ(fichier(numero::journee).chemin(), jour1) << quand;
    EXPECT_EQ(w->journeeaffichee(), 1) << quand;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Emptied before each case, otherwise the first command would rebuild the history and the
    // others would find it ready and prove nothing.
    viderhistorique();
    const QString nom = QString::fromLatin1(c.fenetre);
    {
      RepondeurScripte r;
      // A modal window is closed by the time the command returns, so its check has to run in the
      // callback. A modeless one is checked after the command, while it is still open.
      if (c.modale) r.attendre({ui::Boite::Modale, nom, {}, [&](const ui::Boite&, QDialog*) { inchange("ouverte"); }});
      c.commande();
      EXPECT_FALSE(r.reste());
      // Shows that the rebuild really took place, without which an unchanged day would mean
      // little.
      EXPECT_TRUE(G().histoclassement.existe(1, 3));
      if (!c.modale) inchange("ouverte");
      fenetres::decharger(nom);
    }
    inchange("fermée");
  }
}

TEST_F(MenusJx, ChaqueElementOuvreSaFenetre) {
  ouvrir(joues(2));
  // NICE is team 1, hence the 01 in the names that belong to a team. Without such files some items
  // would be greyed or refuse to open.
  fichiers({"EQUIP01.BRL", "J01.BRL", "Compo01.BRL", "tablho01.BRL", "Butcon01.EBR", "Coupes01.BRL"});
  QDir().mkpath(d.chemin("commun/TESTS"));
  G().dossiercommun = d.chemin("commun");
  // Stored too, as the start leaves it: the common folder window reads it again when it opens.
  ecrirereglage(G().enrreglages.memoireseule(), champs::dossiercommun, G().dossiercommun);
  jx* w = charger();
  G().nomequipe = "NICE";
  struct Cas {
    QAction* action;
    const char* fenetre;
    bool modale;
  };
  const Cas cas[] = {
      {w->m(2), "paraclub", true},     {w->m(6), "agenc", false},       {w->m(8), "Cale", false},
      {w->md(0), "amical", false},     {w->md(2), "rencontre", true},   {w->md(6), "compar", true},
      {w->md(8), "ftxt", true},        {w->md(10), "Convoca", false},   {w->md(12), "cotis", true},
      {w->md(14), "honneur", false},   {w->md(16), "previ", false},     {w->md(18), "webb", true},
      {w->mc(0), "leclub", false},     {w->mc(2), "Syntclub", false},   {w->mc(4), "resuclub", false},
      {w->mc(6), "entrain", false},    {w->mc(8), "assid2", false},     {w->mc(10), "gesterrain", false},
      {w->m3(0), "FCLASS", false},     {w->m3(2), "tt", true},          {w->m3(4), "tridi", true},
      {w->m3(6), "remis", true},       {w->m3(8), "remis", true},       {w->m3(10), "graphi", false},
      {w->m3(12), "chapmtotal", false}, {w->m3(14), "vutot", false},    {w->m3(15), "journtotal", false},
      {w->m3(16), "points", false},    {w->m3(18), "stats", true},      {w->m3(22), "zizi", true},
      {w->m4(1), "listejo", false},    {w->m4(2), "Phot", true},        {w->m4(5), "fmatch", false},
      {w->m4(7), "terrain", false},    {w->m4(10), "absent", false},    {w->m4(12), "vracs", true},
      {w->m4(13), "statequipe", false}, {w->m4(15), "carriere", true},  {w->m5(0), "butj", true},
      {w->m5(2), "classbut", false},   {w->m5(3), "passclass", true},   {w->m5(5), "stabut", false},
      {w->m5(7), "Loupes", true},      {w->m5(9), "bcontr", true},      {w->m7(4), "Entree", false},
      {w->m7(6), "astuces", true},     {w->m7(8), "Apropos", false},
  };
  for (const Cas& c : cas) {
    const QString nom = QString::fromLatin1(c.fenetre);
    RepondeurScripte r;
    // For a modal window the expectation itself is the check: if the window never comes, r.reste()
    // stays true. A modeless one is looked up by name after the trigger.
    if (c.modale) r.attendre({ui::Boite::Modale, nom, {}, {}});
    c.action->trigger();
    EXPECT_FALSE(r.reste()) << c.fenetre;
    if (!c.modale) {
      const QWidget* f = fenetres::trouver(nom);
      EXPECT_TRUE(f && f->isVisible()) << c.fenetre;
    }
    EXPECT_TRUE(fenetres::estchargee("jx")) << c.fenetre;
    // The wait window goes with the placeholder that stands for a slow window.
    EXPECT_FALSE(fenetres::trouver("attente") && fenetres::trouver("attente")->isVisible()) << c.fenetre;
    // The team is set again before the next case, whatever this window did to it. Windows are
    // unloaded as the loop goes, except FCLASS.
    G().nomequipe = "NICE";
    if (nom != "FCLASS") fenetres::decharger(nom);
  }
  {
    RepondeurScripte r;
    // Both help items need the help file's path. They share one help window, so the second trigger
    // is checked by its page changing from 5.html to index.html.
    G().fichieraide = ressourcesdessources() + "/BRALO.hlp";
    w->m7(0)->trigger();
    ASSERT_NE(shell::fenetreAide(), nullptr);
    EXPECT_TRUE(shell::fenetreAide()->source().toLocalFile().endsWith("/5.html"));
    w->m7(2)->trigger();
    EXPECT_TRUE(shell::fenetreAide()->source().toLocalFile().endsWith("/index.html"));
    shell::fenetreAide()->close();
  }
  {
    RepondeurScripte r;
    // An empty PATH guarantees that no calculator is found, even on a machine that has one. The
    // variable belongs to the whole process, so it is put back straight after.
    const QByteArray chemin = qgetenv("PATH");
    qputenv("PATH", "");
    r.message("Aucune calculatrice n'est installée");
    w->m(9)->trigger();
    qputenv("PATH", chemin);
  }
  {
    // No training yet: the message, and nothing opens.
    QDir(d.chemin("commun/TESTS")).removeRecursively();
    RepondeurScripte r;
    r.message("Aucun entraînement n'a encore été créé.\r\n\r\nVoir le module \"Entraînements/Tests\".\r\n");
    w->mc(8)->trigger();
    EXPECT_EQ(r.vues.back().titre, "Assiduité aux entraînements");
    EXPECT_FALSE(fenetres::estchargee("assid2"));
  }
}

TEST_F(MenusJx, ControlesEtMessages) {
  ouvrir(joues(1));
  jx* w = charger();
  G().nomequipe.clear();
  RepondeurScripte r;
  r.message(choixequipe);
  w->m3(4)->trigger();
  EXPECT_EQ(r.vues.back().titre, "BRALO-II");
  // Nine more commands must give the same refusal. Each message is queued just before its trigger,
  // so a command that says nothing leaves it pending and upsets the next one.
  for (QAction* a : {w->md(0), w->md(6), w->md(14), w->m3(6), w->m4(2), w->m4(5), w->m4(12), w->m5(0), w->m5(9)}) {
    r.message(choixequipe);
    a->trigger();
  }
  // A refused command must not leave its window loaded and hidden.
  EXPECT_TRUE(fenetres::chargees().size() <= 3) << fenetres::chargees().join(',').toStdString();
  // Only one day is played, one short of the two the history needs.
  r.message("Il faut au moins 2 journées jouées pour utiliser ce module.");
  w->m3(2)->trigger();
  EXPECT_EQ(r.vues.back().titre, "Classements");
  // The mask keeps the icon part of the box's style, so the buttons do not affect the comparison.
  EXPECT_EQ(r.vues.back().style & 0xF0, ui::style::Critique);
  // Raising the last played day to 2 is enough to open the history. The team is still empty, so
  // this command does not need one.
  G().derjournee = 2;
  r.attendre({ui::Boite::Modale, "tt", {}, {}});
  w->m3(2)->trigger();
  G().derjournee = 0;
  // The played-day check comes before the team check.
  r.message("Aucune journée n'a encore été jouée.");
  w->m3(10)->trigger();
  EXPECT_EQ(r.vues.back().titre, "Graphiques");
  G().nbjournees = 1;
  // This command counts the days created, not the days played, and its limit is tested with a
  // single day.
  r.message("Il faut au moins 2 journées créées pour utiliser ce module.");
  w->m3(20)->trigger();
  EXPECT_FALSE(fenetres::estchargee("graphi"));
}

TEST_F(MenusJx, EffectifSelonLesFichiersDeLEquipe) {
  ouvrir(sixequipes());
  jx* w = charger();
  G().nomequipe.clear();
  // The signal alone refreshes the menu's labels and greyed items, with no popup to open and
  // close. It has to be sent again after each change of team or files.
  Q_EMIT w->a(6)->aboutToShow();
  EXPECT_EQ(w->m4(12)->text(), "Stats par thèmes sur les joueurs de ?????");
  EXPECT_EQ(w->m4(13)->text(), "Stats générales sur les joueurs de ?????");
  // Team number 2 leads to the file names EQUIP02 and J02. The first enables items 5 and 7 only;
  // items 12, 13 and 15 also wait for the second.
  G().nomequipe = "LENS";  // number 2, no file of its own yet
  Q_EMIT w->a(6)->aboutToShow();
  for (int i : {5, 7, 12, 13, 15}) EXPECT_FALSE(w->m4(i)->isEnabled()) << i;
  fichiers({"EQUIP02.BRL"});
  Q_EMIT w->a(6)->aboutToShow();
  EXPECT_TRUE(w->m4(5)->isEnabled() && w->m4(7)->isEnabled());
  EXPECT_FALSE(w->m4(12)->isEnabled());
  fichiers({"J02.BRL"});
  Q_EMIT w->a(6)->aboutToShow();
  for (int i : {12, 13, 15}) EXPECT_TRUE(w->m4(i)->isEnabled()) << i;
  EXPECT_EQ(w->m4(12)->text(), "Stats par thèmes sur les joueurs de Lens");
  // A name the teams file does not hold names no file: all greyed.
  G().nomequipe = "PARIS";
  Q_EMIT w->a(6)->aboutToShow();
  for (int i : {5, 7, 12, 13, 15}) EXPECT_FALSE(w->m4(i)->isEnabled()) << i;
}

// Every Ctrl key of the window answers from the grid, before any menu was
// opened, whatever state a menu had when it was last shown.
TEST_F(MenusJx, LesTouchesCtrlRepondentDepuisLaGrille) {
  ouvrir(joues(2));
  jx* w = charger();
  G().nomequipe = "NICE";
  Q_EMIT w->a(6)->aboutToShow();  // shown while NICE had no match sheets yet
  // The file appears after the menu was last refreshed, when the match sheet item was greyed.
  // Ctrl+M must work all the same, so a key cannot rely on that old state.
  fichiers({"EQUIP01.BRL"});
  // Ctrl with the keypad's "+" and "-" moves the day.
  w->lcb()->setValue(2);
  w->g1()->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w->lcb()->value(), 3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w->lcb()->value(), 2);
  struct Cas {
    QKeyCombination touche;
    QAction* action;
    const char* fenetre;  // the window it opens, if any
  };
  const Cas cas[] = {
      {Qt::CTRL | Qt::Key_M, w->m4(5), "fmatch"},     {Qt::CTRL | Qt::Key_J, w->m4(0), nullptr},
      {Qt::CTRL | Qt::Key_E, w->m4(4), nullptr},      {Qt::CTRL | Qt::Key_S, w->m(4), nullptr},
      {Qt::CTRL | Qt::Key_R, w->md(4), nullptr},      {Qt::CTRL | Qt::Key_I, w->md(18), nullptr},
      {Qt::CTRL | Qt::Key_L, w->m7(4), "Entree"},     {Qt::CTRL | Qt::Key_D, w->m2(11), nullptr},
      {Qt::CTRL | Qt::Key_Z, w->m1(0), nullptr},      {Qt::CTRL | Qt::Key_C, w->m1(8), nullptr},
      {Qt::CTRL | Qt::Key_V, w->m1(9), nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(QKeySequence(c.touche).toString().toStdString());
    // The spy counts the action's signal, which also covers keys that open no window here. A count
    // of 0 means the key was lost and 2 that it was handled twice.
    QSignalSpy declenche(c.action, &QAction::triggered);
    {
      // This responder declines whatever the command asks, so no box blocks the loop. Its scope
      // ends before the next one is created for the clean-up.
      RepondeurQuiDecline muet;
      w->activateWindow();
      // Each case starts from the same cell with the focus in the grid, because the window opened
      // by the previous case may have taken both.
      w->g1()->SetActiveCell(1, 1);
      w->g1()->vue()->setFocus();
      QTest::keyClick(QApplication::focusWidget(), c.touche.key(), c.touche.keyboardModifiers());
    }
    EXPECT_EQ(declenche.count(), 1);
    if (c.fenetre) {
      const QWidget* f = fenetres::trouver(QString::fromLatin1(c.fenetre));
      EXPECT_TRUE(f && f->isVisible());
    }
    RepondeurQuiDecline muet;
    // Windows opened by this key are closed so that they cannot take the next one. The
    // championship window and frmForm stay.
    for (const QString& n : fenetres::chargees())
      if (n != "jx" && n != "frmForm") fenetres::decharger(n);
    G().nomequipe = "NICE";
  }
  // Closing may ask about unsaved changes left by the edit keys, so it is done here, while a
  // responder is present to decline.
  RepondeurQuiDecline muet;
  fenetres::decharger("jx");
}

// Ctrl+G and Ctrl+Q, each leaving the window.
TEST_F(MenusJx, CtrlGEtCtrlQFermentLaFenetre) {
  for (const Qt::Key touche : {Qt::Key_G, Qt::Key_Q}) {
    SCOPED_TRACE(int(touche));
    ouvrir(sixequipes());
    jx* w = charger();
    RepondeurQuiDecline muet;
    w->g1()->vue()->setFocus();
    QSignalSpy declenche(touche == Qt::Key_G ? w->m(0) : w->m(11), &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), touche, Qt::ControlModifier);
    // Deferred deletions normally wait for the event loop, which does not run here. They are
    // forced so that a closing window is really gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(declenche.count(), 1);
    // Either outcome is accepted, unloaded or merely hidden.
    EXPECT_FALSE(fenetres::estchargee("jx") && fenetres::trouver("jx")->isVisible());
  }
}

TEST_F(MenusJx, ClicDroitSansToucheSeulement) {
  ouvrir(sixequipes());
  jx* w = charger();
  // The setting chooses which top menu serves as the context menu. A value outside 0 to 9, such as
  // -1 or 12, falls back to menu 0.
  const int n = G().enrreglages.menucontextuel();
  QMenu* menu = w->a(n >= 0 && n <= 9 ? n : 0);
  const QPoint ou(w->width() / 2, w->height() - 5);
  // With Ctrl, Shift or Alt held, the right click must do nothing. These cases come first, while
  // the menu is still closed.
  for (auto touche : {Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier}) {
    QTest::mouseClick(w, Qt::RightButton, touche, ou);
    EXPECT_FALSE(menu->isVisible()) << int(touche);
  }
  QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, ou);
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
}

TEST_F(MenusJx, ClicDroitSurLaDateOuvreLeCalendrierSeul) {
  ouvrir(sixequipes());
  jx* w = charger();
  const int n = G().enrreglages.menucontextuel();
  QMenu* menu = w->a(n >= 0 && n <= 9 ? n : 0);
  QTest::mouseClick(w->lbd(), Qt::RightButton);
  EXPECT_TRUE(fenetres::estchargee("Cale"));
  EXPECT_FALSE(menu->isVisible());
  // Wider than the check before it: no popup at all may be open, not just the configured menu.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // Below the date, where the right click asked for it, once its frame is known too.
  QWidget* cale = fenetres::trouver("Cale");
  ASSERT_NE(cale, nullptr);
  // The calendar is placed in its final position only later, so its coordinates mean nothing until
  // the wait is over.
  QTRY_VERIFY(!placementenattente(cale));
  // The expected corner is level with the middle of the date and 1200 twips below its top,
  // converted to pixels.
  const QPoint sous = w->mapToGlobal(QPoint(w->lbd()->x() + w->lbd()->width() / 2, w->lbd()->y() + int(enpixels(1200))));
  // The position is compared only if the whole calendar fits on the screen from that point, since
  // it could otherwise be moved to stay visible.
  if (cale->screen()->availableGeometry().contains(QRect(sous, cale->frameGeometry().size()))) {
    EXPECT_EQ(cale->frameGeometry().topLeft(), sous);
  }
  menu->hide();
  fenetres::decharger("Cale");
}

TEST_F(MenusJx, RetourAuChoixFermeLesAutresFenetres) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  w->m3(0)->trigger();
  ASSERT_TRUE(fenetres::estchargee("FCLASS"));
  // The typed score leaves the day unsaved, which is what makes the return to the choice ask its
  // question. The answer is No, and exactly one box must appear although two windows close.
  taper(w, 2, 1, "3");
  G().nomequipe = "METZ";
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  w->m(0)->trigger();
  EXPECT_EQ(r.vues.size(), 1u);
  EXPECT_FALSE(fenetres::estchargee("FCLASS"));
  EXPECT_FALSE(fenetres::estchargee("jx"));
  EXPECT_TRUE(fenetres::trouver("frmForm") && fenetres::trouver("frmForm")->isVisible());
  // Leaving a championship resets the day and both day counts, so nothing of it carries over to
  // the next one opened.
  EXPECT_EQ(G().journee, 0);
  EXPECT_EQ(G().nbjournees, 0);
  EXPECT_EQ(G().derjournee, 0);
  QFile f(dossier + "/PARA.BRL");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The parameters are opened again from disk, so the two values below come from the file and not
  // from memory. They are the team selected before leaving and the day shown, METZ and 1.
  fichier(numero::para).ouvrir(dossier + "/PARA.BRL", 1136);
  lireparametres();
  EXPECT_EQ(G().enrpara[19].verstexte(), "METZ");
  EXPECT_EQ(G().enrpara[20].verstexte(), "1");
}

}  // namespace

namespace {

// With BRALO_CAPTURES set to a folder: each top menu as it opens, and a placeholder.
TEST_F(MenusJx, CapturesDesMenus) {
  // The pictures go where BRALO_CAPTURES says, to be looked at; otherwise into a scratch folder.
  QTemporaryDir brouillon;
  const QString captures =
      qEnvironmentVariableIsEmpty("BRALO_CAPTURES") ? brouillon.path() : qEnvironmentVariable("BRALO_CAPTURES");
  ouvrir(joues(2));
  jx* w = charger();
  G().nomequipe = "NICE";
  for (int i = 0; i < 10; ++i) {
    // The menu needs a real popup and a round of events to be laid out and painted before it is
    // grabbed.
    w->a(i)->popup(w->mapToGlobal(QPoint(20, 20)));
    QApplication::processEvents();
    const QPixmap menu = w->a(i)->grab();
    EXPECT_FALSE(menu.isNull()) << i;
    menu.save(captures + QStringLiteral("/menu%1.png").arg(i));
    w->a(i)->hide();
  }
  w->barremenus()->grab().save(captures + "/barre.png");
  w->mc(10)->trigger();
  // The picture is taken only if the window opened, so its absence does not fail this test.
  if (QWidget* p = fenetres::trouver("gesterrain")) p->grab().save(captures + "/provisoire.png");
}

}  // namespace

TEST_F(MenusJx, LesCourbesRendentLaJourneeAfficheeEtSonFichier) {
  ouvrir(joues(4));
  G().derjournee = 4;
  jx* w = charger();
  G().nomequipe = "NICE";
  // Day and path are copied before the command, because the globals they come from are what it
  // might change. The graph window is not modal, so the comparison is made while it is open.
  const int16_t jour = G().journee;
  const QString fichierjour = fichier(numero::journee).chemin();
  w->m3(10)->trigger();
  EXPECT_EQ(G().journee, jour);
  EXPECT_EQ(fichier(numero::journee).chemin(), fichierjour);
  fenetres::decharger(QStringLiteral("graphi"));
}
