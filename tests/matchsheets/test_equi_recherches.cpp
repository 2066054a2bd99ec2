// The search panel and the menus of the match sheet window driven offscreen:
// the shared context after each search, the counters and their filter, the
// referees, the chart, the menu items and closing the panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <map>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/lectureprivee.h"
#include "core/textes.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/sources.h"
#include "core/parametres.h"
#include "core/recherches.h"
#include "gridservices/graphi2.h"
#include "matchsheets/equi.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"
#include <QTextBrowser>
#include "support/barremenus.h"
#include "support/repondeur.h"
#include "tests/matchsheets/saison.h"
#include "support/temps.h"

namespace {

class EquiRecherches : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    saison::ouvrir(saison::championnat(), d.racine(), 3);
    G().dossierimages = ressourcesdessources() + QStringLiteral("/images/");
  }
  void TearDown() override {
    // A sheet whose search panel is open closes the panel at its first closing:
    // a second one unloads it, so that the next test opens a sheet of its own.
    for (int fois = 0; fois < 2; ++fois)
      for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    EXPECT_TRUE(fenetres::chargees().isEmpty());
    fixtures::TestChampionnat::TearDown();
  }
  equi* ouvrirfenetre() {
    auto* w = qobject_cast<equi*>(fenetres::charger("equi"));
    EXPECT_NE(w, nullptr);
    w->activer();
    w->resize(1200, 800);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // Every file of the championship folder, byte for byte.
  std::map<QString, QByteArray> fichiers() const { return contenusdossier(d.racine()); }
  struct Contexte {
    int16_t journee, numequipe, alexterieur;
    QString nomequipe, adversaire, fichier3, fichier6;
    bool operator==(const Contexte&) const = default;
  };
  static Contexte contexte() {
    const Globales& g = G();
    return {g.journee, g.numequipe, g.alexterieur, g.nomequipe, g.adversaire, fichier(numero::journee).chemin(),
            fichier(numero::equip).chemin()};
  }
  static void clicg3(equi* w, int row, int col = 1) {
    w->g3()->SetActiveCell(col, row);
    Q_EMIT w->g3()->MouseUp(1, 0, 0, 0);
  }
  static QVector<int> lignesmontrees(Grille* g) {
    QVector<int> v;
    for (int r = 1; r <= g->MaxRows(); ++r) {
      g->setRow(r);
      if (!g->RowHidden()) v << r;
    }
    return v;
  }
  static void choisir(equi* w, int entree) {
    QListWidget* l = w->l2();
    l->setCurrentRow(entree - 1);
    Q_EMIT l->itemClicked(l->item(entree - 1));
  }
};

// The panel covers the window under the menus, which stay above it, whether
// the screen option keeps the design layout or not, and at any size.
TEST_F(EquiRecherches, LePanneauSousLesMenusDansLesDeuxDispositions) {
  for (const int fixe : {0, 1}) {
    SCOPED_TRACE(fixe);
    G().enrreglages.memoireseule().feuillefixe() = int16_t(fixe);
    equi* w = ouvrirfenetre();
    w->ouvrirrecherches();
    for (const QSize taille : {QSize(1200, 800), QSize(1000, 700)}) {
      w->resize(taille);
      QCoreApplication::sendPostedEvents();
      const QMenuBar* barre = w->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
      ASSERT_NE(barre, nullptr);
      EXPECT_TRUE(w->cad()->isVisible());
      EXPECT_EQ(w->cad()->geometry(), QRect(0, barre->height(), w->width(), w->height() - barre->height()));
      EXPECT_TRUE(w->cad()->isAncestorOf(w->g2()));
      EXPECT_TRUE(w->cad()->rect().contains(w->g2()->geometry()));
      barreaudessus(w);
    }
    fenetres::decharger("equi");
  }
}

// The list's one column spans the grid, in the design width of a screen up to
// 1280 x 800 as in the computed one, so that every line of a route reads whole.
TEST_F(EquiRecherches, LesLignesDuParcoursTiennentDansLaListe) {
  for (const int petit : {0, 1}) {
    SCOPED_TRACE(petit);
    G().petitecran = int16_t(petit);
    equi* w = ouvrirfenetre();
    w->cb(1)->setCurrentText("4");
    QString nom = "MARTIN P.";
    w->rechj2(nom);
    ASSERT_TRUE(w->cad()->isVisible());
    Grille* g2 = w->g2();
    ASSERT_GT(g2->MaxRows(), 5);
    EXPECT_GE(g2->ColWidth(1), g2->Width() - 400);
    EXPECT_LE(g2->MaxTextColWidth(1), g2->ColWidth(1));
    // The first closing closes the panel, the second the sheet.
    fenetres::decharger("equi");
    fenetres::decharger("equi");
  }
  G().petitecran = 0;
}

TEST_F(EquiRecherches, ChaqueRechercheLaisseLeContexteEtLesFichiersCommeAvant) {
  equi* w = ouvrirfenetre();
  ASSERT_EQ(G().adversaire, "NICE");
  const Contexte avant = contexte();
  const auto octets = fichiers();
  RepondeurScripte r;
  QString nom = "Martin P. (Cap.)";
  w->rechj2(nom);
  EXPECT_EQ(nom, "MARTIN P.");
  EXPECT_EQ(contexte(), avant);
  w->ouvrirrecherches();
  Q_EMIT static_cast<BoutonImage*>(w->opt(1))->relache(Qt::LeftButton, {});  // all clubs
  choisir(w, 1);                                 // "Sorties"
  EXPECT_EQ(contexte(), avant);
  choisir(w, 6);                                 // "Arbitres"
  EXPECT_EQ(contexte(), avant);
  QString arbitre = "dupont";
  w->recharb(arbitre, 1);
  EXPECT_EQ(contexte(), avant);
  EXPECT_EQ(fichiers(), octets);

  // A save right after writes the day shown, and copies to that day's opponent.
  w->close();
  EXPECT_TRUE(w->isVisible());
  w->ge(4)->SetText(2, 4, "321");
  w->m_Click(0);
  const auto lens = lireprive<EquipRec>(cheminCourant("EQUIP01.BRL"), 1, 4);
  const auto nice = lireprive<EquipRec>(cheminCourant("EQUIP02.BRL"), 1, 4);
  EXPECT_EQ((*lens)[2].valeursmatch[2], 321.0f);
  EXPECT_EQ((*nice)[2].valeursmatch[2], 321.0f);
  EXPECT_EQ((*lens)[0].valeursmatch[2], 0.0f);
}

TEST_F(EquiRecherches, LesCompteursConvertissentLesMinutesEtFiltrentLeParcours) {
  equi* w = ouvrirfenetre();
  w->cb(1)->setCurrentText("4");
  QString nom = "MARTIN P.";
  w->rechj2(nom);
  ASSERT_TRUE(w->cad()->isVisible() && w->g3()->isVisible());
  EXPECT_EQ(w->windowTitle(), "Parcours de Martin P.");
  EXPECT_EQ(w->g3()->GetText(1, 14), QString::fromUtf8("Stats sur 3 matchs joués."));
  // Every counter whole in its column, the notes' "07,00 sur 10" included.
  w->g3()->SetText(2, 13, "07,00 sur 10");
  for (int c = 2; c <= 3; ++c) EXPECT_LT(w->g3()->MaxTextColWidth(c), w->g3()->ColWidth(c)) << c;
  EXPECT_LE(w->g3()->x() + w->g3()->width(), w->cad()->width());
  Grille* g2 = w->g2();
  const int lignes = g2->MaxRows();
  g2->setCol(1);
  g2->setRow(1);
  EXPECT_EQ(g2->BackColor(), 0xE6FFFFu);  // RGB 255,255,230 kept through the grid

  // The hint blinks until a label is clicked; row 13 and column 2 do nothing.
  auto couleurconseil = [&] {
    w->g3()->setCol(1);
    w->g3()->setRow(15);
    return w->g3()->ForeColor();
  };
  const uint32_t c0 = couleurconseil();
  ASSERT_TRUE(attendre([&] { return couleurconseil() != c0; }));
  const uint32_t c1 = couleurconseil();
  EXPECT_TRUE((c0 == 0xFFFFFFu && c1 == 0x80FFFFu) || (c1 == 0xFFFFFFu && c0 == 0x80FFFFu));
  ASSERT_TRUE(attendre([&] { return couleurconseil() == c0; }));
  clicg3(w, 13);
  clicg3(w, 2, 2);
  auto* Timer1 = w->findChild<QTimer*>("Timer1");
  ASSERT_NE(Timer1, nullptr);
  EXPECT_TRUE(Timer1->isActive());
  EXPECT_EQ(Timer1->interval(), 500);
  ASSERT_TRUE(attendre([&] { return couleurconseil() != c0; }));
  {
    RepondeurScripte r;
    for (const char* attendu : {"Soit 25 h 00 mn", "Soit 25 h 00 mn", "Soit 0 h 59 mn"}) r.message(attendu);
    w->g3()->SetText(2, 1, "1500");
    clicg3(w, 1);
    clicg3(w, 1);
    w->g3()->SetText(2, 12, "59");
    clicg3(w, 12);
    for (const ui::Boite& b : r.vues) EXPECT_EQ(b.titre, "Temps");
  }
  EXPECT_FALSE(Timer1->isActive());
  // "Cartons jaunes": only day 1 keeps its rows; a second click shows the whole route.
  clicg3(w, 7);
  EXPECT_EQ(lignesmontrees(g2), QVector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  clicg3(w, 7);
  EXPECT_EQ(lignesmontrees(g2).size(), lignes);
}

TEST_F(EquiRecherches, LesArbitresEtLesCategoriesDuPanneau) {
  equi* w = ouvrirfenetre();
  RepondeurScripte r;
  w->ouvrirrecherches();
  EXPECT_FALSE(w->m4(0)->isEnabled() && w->a(4)->isEnabled());
  EXPECT_EQ(w->l2()->currentRow(), 3);  // "Cartons Jaunes"
  EXPECT_EQ(w->moderecherche(), 1);
  EXPECT_TRUE(w->fr2()->isVisible() && w->imgraph()->isVisible() && !w->chkr()->isVisible());
  choisir(w, 1);
  EXPECT_TRUE(w->chkr()->isVisible() && w->lbcr()->isVisible());
  // A double click on the caption box leaves the check box as it was.
  const bool coche = w->chkr()->isChecked();
  QTest::mouseDClick(w->lbcr(), Qt::LeftButton);
  EXPECT_EQ(w->chkr()->isChecked(), coche);
  choisir(w, 6);
  EXPECT_FALSE(w->imgraph()->isVisible() || w->fr2()->isVisible() || w->chkr()->isVisible() || w->lbcr()->isVisible());
  EXPECT_EQ(w->windowTitle(), "Liste des arbitres");
  EXPECT_TRUE(w->lbt()->text().endsWith(QString::fromUtf8("Moyenne des notes: 07,00  \r\n")));
  // The balance shows whole in its label, not cut on the right.
  const QLabel* bilan = w->lbt();
  EXPECT_TRUE(bilan->wordWrap() ? bilan->heightForWidth(bilan->width()) <= bilan->height()
                                : bilan->sizeHint().width() <= bilan->width());
  // Each line of it on one line.
  for (const QString& ligne : bilan->text().split("\r\n"))
    EXPECT_LE(QFontMetrics(bilan->font()).horizontalAdvance(ligne), bilan->contentsRect().width()) << ligne.toStdString();

  // The chart of a category search: one point a day, each of its own colour.
  Q_EMIT static_cast<BoutonImage*>(w->opt(1))->relache(Qt::LeftButton, {});
  choisir(w, 4);
  EXPECT_TRUE(w->lbt()->text().contains("  3 Occurrences  "));
  ASSERT_GE(G().valeursgraph.size(), 5);
  RepondeurScripte::Attendu graphique;
  graphique.genre = ui::Boite::Modale;
  graphique.contient = "graphi2";
  graphique.action = [](const ui::Boite&, QDialog*) {
    const Globales& g = G();
    EXPECT_EQ(g.paramgraph.mid(0, 5), QVector<int16_t>({4, 0, 4, 1, 0}));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(g.valeursgraph[i][1], -1);
    EXPECT_EQ(g.valeursgraph[1][0], 3);
    EXPECT_EQ(g.textesgraph2[2], "2");
    ModeleGraphique& m = graphi2::fenetre()->graph1()->modele();
    EXPECT_EQ(m.titre(), QString::fromUtf8("Totalité des équipes   (Cartons Jaunes)"));
  };
  r.attendre(graphique);
  Q_EMIT static_cast<BoutonImage*>(w->imgraph())->relache(Qt::LeftButton, {});
  EXPECT_FALSE(w->imgraph()->isVisible());

  // Closing the window with the panel shown closes only the panel.
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->cad()->isVisible());
  EXPECT_TRUE(w->a(1)->isEnabled() && w->a(4)->isEnabled() && w->m(0)->isEnabled());
  EXPECT_EQ(w->tousclubs(), 0);
}

TEST_F(EquiRecherches, LesMenusOuvrentLeursFenetresAvecLeursRaccourcis) {
  equi* w = ouvrirfenetre();
  const struct {
    int menu, index;
    const char* texte;
    QKeySequence touche;
    const char* fenetre;  // modal when the responder sees it
    bool modale;
  } cas[] = {
      {1, 0, "Fichier des &Buteurs de la journée", {}, "butj", true},
      {1, 4, "&Liste des joueurs", QKeySequence(Qt::Key_F5), "listj", false},
      {1, 5, "Informations &générales sur les joueurs", {}, "eff", false},
      {1, 7, "Dates et heures des matchs", {}, "datrenc", true},
      {2, 4, "Absences de longue &durée", {}, "absent", false},
      {3, 0, "Statistiques par &thèmes", {}, "vracs", true},
      {3, 2, "Statistiques &générales sur les joueurs", {}, "statequipe", false},
      {3, 4, "Influence des conditions atmosphériques", {}, "atmo", true},
      {3, 7, "Statistiques supplémentaires", {}, "listeq2", true},
      {3, 9, "Vue globale de la journée de championnat", {}, "journtotal", false},
      {4, 10, "Voir le commentaire", QKeySequence(Qt::Key_F7), "fcom", false},
      {4, 14, "Systèmes de jeu", QKeySequence(Qt::CTRL | Qt::Key_J), "sysjeu", true},
      {5, 4, "A Propos...", {}, "Apropos", true},
  };
  QAction* (equi::*menus[6])(int) const = {nullptr, &equi::m1, &equi::m2, &equi::m3, &equi::m4, &equi::m5};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fenetre);
    QAction* a = (w->*menus[c.menu])(c.index);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), QString::fromUtf8(c.texte));
    EXPECT_EQ(a->shortcut(), c.touche);
    RepondeurScripte r;
    if (c.modale) {
      RepondeurScripte::Attendu m;
      m.genre = ui::Boite::Modale;
      m.contient = c.fenetre;
      r.attendre(m);
    }
    a->trigger();
    if (!c.modale) { EXPECT_TRUE(fenetres::estchargee(c.fenetre)); }
    fenetres::decharger(c.fenetre);
    w->activateWindow();
  }
  EXPECT_EQ(G().typeliste, 2);
  EXPECT_EQ(w->m3(5)->text(), QString::fromUtf8("Influence de l'état du terrain"));
  // The window's Ctrl+J wins over the grid that has the focus.
  {
    RepondeurScripte r;
    RepondeurScripte::Attendu m;
    m.genre = ui::Boite::Modale;
    m.contient = "sysjeu";
    r.attendre(m);
    w->ge(0)->SetActiveCell(2, 1);
    w->ge(0)->vue()->setFocus();
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_J));
  }
  // And Ctrl+C copies the previous day's team, not the grid's cell.
  EXPECT_FALSE(w->feuillemodifiee());
  QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_TRUE(w->feuillemodifiee());
  EXPECT_EQ(w->ge(0)->GetText(2, 1), "Martin P.");
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("Des modifications ont été effectuées."), ui::reponse::Non);
    fenetres::decharger("equi");
  }
  w = ouvrirfenetre();
  const char* hauts[5] = {"&Fichiers-Divers", "&Absences", "&Statistiques", "&Divers", "&Aide"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(w->a(i)->title(), QString::fromUtf8(hauts[i - 1]));
  EXPECT_EQ(w->menudivers(), w->a(4));
}

TEST_F(EquiRecherches, LaCopieDeLaVeilleLaNotationEtLAideDeLaBarre) {
  equi* w = ouvrirfenetre();  // day 3
  const QString titre = w->windowTitle();
  // Day 1 shows nothing of day 0.
  w->lcb()->setValue(1);
  w->m4_Click(4);
  EXPECT_FALSE(w->feuillemodifiee());
  w->lcb()->setValue(2);
  w->m4_Click(4);  // day 1 into day 2's grids
  EXPECT_TRUE(w->feuillemodifiee());
  EXPECT_EQ(w->ge(0)->GetText(2, 2), "Leroy A.");
  EXPECT_EQ(w->ge(4)->GetText(2, 8), "Coach Un");
  EXPECT_EQ(w->ge(4)->GetText(2, 3), "");   // the referee
  EXPECT_EQ(w->ge(4)->GetText(2, 10), "");  // the stadium
  EXPECT_EQ(w->lblj()->text(), "2");
  EXPECT_TRUE(w->windowTitle().startsWith(QString::fromUtf8("2 ème")));
  EXPECT_NE(w->windowTitle(), titre);
  w->m_Click(0);
  const auto lens = lireprive<EquipRec>(cheminCourant("EQUIP01.BRL"), 1, 2);
  EXPECT_EQ(nettoyerchaine((*lens)[1].titulaires[1]).trimmed().toUpper(), "LEROY A.");
  EXPECT_EQ(nettoyerchaine((*lens)[0].titulaires[1]).trimmed(), "LEROY A.");

  // The rating base: "5" offered when empty; Cancel changes nothing.
  fixtures::ecrireslotpara(1, 29, Valeur::texte(""));
  const QByteArray para = QFile(cheminCourant("PARA.BRL")).exists() ? [] {
    QFile f(cheminCourant("PARA.BRL"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }() : QByteArray();
  {
    RepondeurScripte r;
    r.saisie("Tapez la base de la notation.", "");
    w->m4_Click(2);
    EXPECT_EQ(r.vues.at(0).defaut, "5");
    EXPECT_EQ(r.vues.at(0).contexte, 28);
  }
  QFile f(cheminCourant("PARA.BRL"));
  f.open(QIODevice::ReadOnly);
  EXPECT_EQ(f.readAll(), para);
  f.close();
  {
    RepondeurScripte r;
    r.saisie("Tapez la base de la notation.", "20");
    w->m4_Click(2);
  }
  lireparametres();
  EXPECT_EQ(G().enrpara[29].verstexte(), "20");

  // The status-bar help: slot 57 written; unticked, the banner at once.
  const bool avant = w->m4(18)->isChecked();
  w->m4(18)->trigger();
  lireparametres();
  EXPECT_EQ(G().enrpara[57].versbooleen(), !avant);
  if (avant) w->m4(18)->trigger();
  w->m4(18)->trigger();
  EXPECT_FALSE(w->m4(18)->isChecked());
  EXPECT_EQ(w->ligneetat()->text(), "  BRALO-II,  Gestion des championnats de Football.");
}

TEST_F(EquiRecherches, LaMoyenneDAgeDeLaJournee) {
  G().journee = 1;
  equi* w = ouvrirfenetre();
  RepondeurScripte r;
  r.message(" titulaires et 1 remplaçant(s)");
  w->m4_Click(0);
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, QString::fromUtf8("Moyenne d'âge pour la 1ère journée"));
  EXPECT_TRUE(r.vues[0].texte.contains(QString::fromUtf8("3 titulaires et 1 remplaçant(s)")));
  EXPECT_TRUE(r.vues[0].texte.contains(QString::fromUtf8("A la date de la journée  (07/09/2002)  : 17 ans")));
  EXPECT_TRUE(r.vues[0].texte.contains(QString::fromUtf8("La date de naissance de LEROY A. n'a pas été inscrite.")));
}

TEST_F(EquiRecherches, LesMenusPassentLeursConsignesAuxFenetres) {
  G().fichieraide = ressourcesdessources() + QStringLiteral("/aide");
  fichier(numero::optlist).ouvrir(d.chemin("Optlist.BRL"), OptlistRec::longueur);
  equi* w = ouvrirfenetre();
  RepondeurScripte r;
  auto modale = [&](const char* nom, std::function<void()> verifier) {
    RepondeurScripte::Attendu m;
    m.genre = ui::Boite::Modale;
    m.contient = nom;
    m.action = [verifier](const ui::Boite&, QDialog*) { verifier(); };
    r.attendre(m);
  };
  // The theme of atmo: 0 the weather, 1 the pitch.
  modale("atmo", [] { EXPECT_EQ(G().dblclic, 0); });
  w->m3(4)->trigger();
  modale("atmo", [] { EXPECT_EQ(G().dblclic, 1); });
  w->m3(5)->trigger();
  // The players' notes: the hand-over emptied, Lens has players.
  G().titreimpr = "x";
  G().joueurtexte = "y";
  modale("ftxt", [] { EXPECT_TRUE(G().titreimpr.isEmpty() && G().joueurtexte.isEmpty()); });
  w->m1(3)->trigger();
  EXPECT_EQ(w->m1(3)->shortcut(), QKeySequence(Qt::Key_F2));
  // The predefined lists open on the referees, the sixth list.
  modale("optld", [] {
    auto* l = fenetres::trouver("optld")->findChild<QListWidget*>("l");
    EXPECT_EQ(l->currentRow(), 5);
  });
  w->m4(12)->trigger();
  EXPECT_EQ(w->m4(12)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
  // The days not played; the day file is back on the current day.
  const QString jour = fichier(numero::journee).chemin();
  r.message("Matchs non joués par Lens");
  w->m4(8)->trigger();
  EXPECT_EQ(fichier(numero::journee).chemin(), jour);
  // The line-up: the creation question, then terrain with the call code.
  r.message(QString::fromUtf8("Composition de l'équipe sur le terrain"), ui::reponse::Oui);
  w->m4(6)->trigger();
  EXPECT_EQ(G().codeappel, 8654);
  EXPECT_TRUE(fenetres::estchargee("terrain"));
  EXPECT_EQ(w->m4(6)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  // The team's scorers up to the current day in their pop-up.
  w->m1(1)->trigger();
  EXPECT_TRUE(fenetres::estchargee("clbut"));
  // Help 7 and the contents.
  w->m5(0)->trigger();
  ASSERT_NE(shell::fenetreAide(), nullptr);
  EXPECT_TRUE(shell::fenetreAide()->source().toString().endsWith("/7.html"));
  w->m5(2)->trigger();
  EXPECT_TRUE(shell::fenetreAide()->source().toString().endsWith("/index.html"));
  shell::fenetreAide()->close();
  EXPECT_EQ(w->m4(0)->shortcut(), QKeySequence(Qt::Key_F6));
  EXPECT_EQ(w->m2(0)->shortcut(), QKeySequence(Qt::Key_F4));
  EXPECT_EQ(w->m2(0)->text(), QString::fromUtf8("&Absences de la journée"));
  EXPECT_EQ(w->m4(4)->text(), QString::fromUtf8("&Copier l'équipe de la journée précédente"));
}

}  // namespace
