// The squad window driven through its controls: the rosters, the context left
// as it was, the combined lists' messages, the saved grids and the grid tools.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include "platform/glisser/glisser.h"

#include "core/appli.h"
#include "core/fichiersdonnees.h"
#include "core/journees.h"
#include "effectif_fixture.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "squad/eff.h"
#include "support/panne.h"
#include "support/repondeur.h"

using namespace effectiffixture;

namespace {

// Builds a championship of two teams in a temporary folder, opens the squad window on it and
// drives the window by its selectors, toolbar commands and grid signals. SetUp writes the team and
// player files, then fills the shared globals the window reads, so each test starts from RACING
// CLUB with five players. The helpers open the window, pick a list entry and read back a grid
// column; a snapshot of the shared context, taken before and compared after, shows that browsing
// other lists leaves it alone. Boxes the window raises are answered by a script that must be set
// before the action.
class FenetreEff : public Appli {
 protected:
  QString champ() const { return d.chemin("Essai.~6K"); }

  void SetUp() override {
    Appli::SetUp();
    ecrirefichier(champ() + "/CLASSEM.BRL", equipes({"RACING CLUB", "STADE"}));
    std::map<int, Personne> racing;
    // The leading space of " Legrand" and the lower case of "lebrun" count: the search test
    // expects both to match "le".
    const char* noms[] = {"LEROY", " Legrand", "DELEUZE", "MARTIN", "lebrun"};
    // The years run 1990, 1990, 1992, 1990, 1992, so they change three times down the list; the
    // separation test depends on this order.
    const char* dates[] = {"01/02/1990", "05/06/1990", "03/03/1992", "07/07/1990", "09/09/1992"};
    for (int k = 0; k < 5; ++k) {
      Personne p;
      p.nom = noms[k];
      p.prenom = "paul";
      p.naissance = dates[k];
      racing[k + 1] = p;
    }
    Personne coach;
    coach.nom = "COACH";
    // Key 66 keeps COACH apart from players 1 to 5: the default list leaves him out, and the
    // second selector's other entry shows him alone.
    racing[66] = coach;
    ecrirefichier(champ() + "/J01.BRL", joueurs(racing));
    Personne z;
    z.nom = "ZOLA";
    ecrirefichier(champ() + "/J02.BRL", joueurs({{1, z}}));
    Globales& g = G();
    g.dossiercommun = d.racine();
    g.dossiercourant = d.racine();
    g.nomchamp = "Essai";
    g.nomequipe = "RACING CLUB";
    g.repertoirecourant = champ();
    fichier(numero::classem).ouvrir(champ() + "/CLASSEM.BRL", 85);
    g.nbequipes = 2;
    // This comes after the team name, folder, team file and team count are set, and before
    // ouvrirjoueurs, which takes the team number from the globals.
    chercherequipe();
    ouvrirjoueurs(g.numequipe);
    // The first test expects this text as the heading of column 12.
    g.enrpara.memoireseule()[61] = Valeur::texte("Pied fort");
  }
  void TearDown() override {
    {
      // The scripted responder lives only while the windows are unloaded, and is gone before the
      // base class tears down.
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }
  eff* ouvrir() {
    auto* w = qobject_cast<eff*>(fenetres::afficher("eff"));
    EXPECT_NE(w, nullptr);
    return w;
  }
  static void choisir(QComboBox* cb, int index) {
    cb->setCurrentIndex(index);
    // QComboBox does not emit activated when the index is set by code, so the signal a user's
    // choice would send is emitted by hand.
    Q_EMIT cb->activated(index);
  }
  static QStringList colonne(Grille* g, int col) {
    QStringList l;
    // Grid rows count from 1; row 0 holds the headings and is left out.
    for (int r = 1; r <= g->MaxRows(); ++r) l << g->GetText(col, r);
    return l;
  }
  static void capture(QWidget* w, const char* nom) {
    const QImage image = w->grab().toImage();
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_FALSE(image.isNull());
    // The picture is rendered on each call, but written to disk only when the variable names a
    // folder.
    const QByteArray captures = qgetenv("BRALO_CAPTURES");
    if (!captures.isEmpty()) image.save(QString::fromLocal8Bit(captures) + "/" + nom + ".png");
  }
  // The shared context as the other windows see it.
  struct Contexte {
    QString f1, f2, f5, f25, nomequipe;
    int nbequipes, numequipe;
    bool operator==(const Contexte&) const = default;
  };
  static Contexte contexte() {
    const Globales& g = G();
    // The values follow the declaration order of the fields: two neighbours of the same type
    // swapped here would still compile.
    return {fichier(1).chemin(), fichier(2).chemin(), fichier(5).chemin(), fichier(25).chemin(),
            g.nomequipe,         g.nbequipes,         g.numequipe};
  }
};

}  // namespace

TEST_F(FenetreEff, LEquipeLeChampionnatEtLesDirigeants) {
  const Contexte avant = contexte();
  eff* w = ouvrir();
  Grille* g = w->g1();
  EXPECT_EQ(w->windowTitle(), "Joueurs de Racing Club");
  EXPECT_EQ(colonne(g, 1), QStringList({"LEROY", " Legrand", "DELEUZE", "MARTIN", "lebrun"}));
  EXPECT_EQ(w->nbli()->text(), "5 lignes et 25 colonnes");
  EXPECT_EQ(g->GetText(12, 0), "Pied fort");
  EXPECT_EQ(g->GetText(4, 1), "Racing Club");
  EXPECT_FALSE(w->chkg(0)->isVisible());
  EXPECT_FALSE(w->bar2(3)->isEnabled());
  capture(w, "eff-equipe");
  // The second selector goes to COACH and back to the players before the first one changes, so the
  // next count is of players only.
  choisir(w->cb(1), 1);
  EXPECT_EQ(colonne(g, 1), QStringList({"COACH"}));
  choisir(w->cb(1), 0);
  choisir(w->cb(0), 1);
  EXPECT_EQ(w->windowTitle(), "Joueurs (toutes les équipes)");
  // Five players of RACING CLUB plus ZOLA of STADE make 6; COACH is not counted, and row 6 is the
  // other team's.
  EXPECT_EQ(g->MaxRows(), 6);
  EXPECT_EQ(g->GetText(4, 6), "Stade");
  EXPECT_EQ(w->nbli()->text(), "6 lignes et 26 colonnes");
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreEff, LesListesCombinees) {
  const QString disparu = d.chemin("disparu");
  // Only the first line leads to a player who is shown. The next two name the same missing folder,
  // to check that it is reported once, and the last has ".." as its championship.
  ecrirefichier(d.chemin("Divers/Club_LJX"), ligneliste("Zola", "Essai", d.racine(), "STADE") +
                                                 ligneliste("Leroy P.", "Essai", disparu, "RACING CLUB") +
                                                 ligneliste("Leroy P.", "Essai", disparu, "RACING CLUB") +
                                                 ligneliste("Leroy P.", "..", d.racine(), "RACING CLUB"));
  ecrirefichier(d.chemin("Divers/Court_LJX"), QByteArray(300, ' '));
  const Contexte avant = contexte();
  eff* w = ouvrir();
  // The four entries are the team, all the teams and the two _LJX files; the list shows a file's
  // name without that suffix.
  ASSERT_EQ(w->cb(0)->count(), 4);
  EXPECT_EQ(w->cb(0)->itemText(2), "Club");
  {
    RepondeurScripte r;
    // The answer is queued before the choice, because the box opens while choisir is still
    // running.
    r.message("Il semble que des liens aient été détruits");
    choisir(w->cb(0), 2);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_TRUE(r.vues[0].texte.contains("Exemple : \r\n" + disparu + " n'existe(nt) plus.")) << r.vues[0].texte.toStdString();
    EXPECT_EQ(r.vues[0].texte.count(disparu), 1);
    EXPECT_EQ(r.vues[0].contexte, 165);
  }
  Grille* g = w->g1();
  EXPECT_EQ(w->windowTitle(), "Joueurs (liste combinée)");
  EXPECT_EQ(colonne(g, 1), QStringList({"ZOLA"}));
  EXPECT_EQ(g->GetText(3, 1), "Essai");
  EXPECT_EQ(g->GetText(4, 1), "Stade");
  EXPECT_EQ(contexte(), avant);
  {
    RepondeurScripte r;
    r.message("n'est  plus conforme");
    choisir(w->cb(0), 3);
  }
  // Refusing a list that does not conform must leave its file on the disk.
  EXPECT_TRUE(QFileInfo::exists(d.chemin("Divers/Court_LJX")));
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreEff, LaGrilleEnregistreeEtSaSuppression) {
  eff* w = ouvrir();
  Grille* g = w->g1();
  // A cell still being edited goes into the saved grid.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  g->setFocus();
  g->SetActiveCell(16, 1);
  g->setEditMode(true);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  // The focus widget is asked for again at each key, so the text goes to whichever widget holds
  // the keys at that moment.
  for (QChar c : QString("Avant")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  w->commande(1);
  const QString sauvee = d.chemin("Divers/L'équipe.LIS");
  ASSERT_TRUE(QFileInfo::exists(sauvee));
  EXPECT_TRUE(w->chkg(0)->isVisible() && w->chkg(0)->isChecked() && w->chkg(1)->isVisible());
  EXPECT_TRUE(w->bar2(3)->isEnabled());
  w->close();
  // Closing only posts the deletion, and no event loop runs here to carry it out. Forcing it makes
  // the next opening build a new window; w and g are dangling until they are assigned again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The next opening shows the snapshot, not the players file.
  QFile::rename(champ() + "/J01.BRL", champ() + "/J01.ANC");
  w = ouvrir();
  g = w->g1();
  EXPECT_EQ(g->GetText(16, 1), "Avant");
  EXPECT_EQ(g->MaxRows(), 5);
  EXPECT_FALSE(w->cb(1)->isVisible());
  {
    RepondeurScripte r;
    // Cancelling keeps the earlier file; the comparison then checks that the second button is the
    // default one.
    r.message("va \"écraser\" puis remplacer", ui::reponse::Annuler);
    g->SetText(16, 2, "Plus tard");
    w->commande(1);
    EXPECT_EQ(r.vues[0].style & ui::style::DefautBouton2, ui::style::DefautBouton2);
  }
  // The file must be back before the saved grid is deleted, since the window then refills the
  // default layout from it.
  QFile::rename(champ() + "/J01.ANC", champ() + "/J01.BRL");
  {
    RepondeurScripte r;
    r.message("de cette grille va être supprimée");
    w->commande(3);
  }
  EXPECT_FALSE(QFileInfo::exists(sauvee));
  EXPECT_FALSE(w->chkg(0)->isVisible());
  // The default layout, filled afresh.
  EXPECT_TRUE(w->fichierdisposition().endsWith("effectif.ss6"));
  EXPECT_EQ(g->GetText(16, 1), "");
  EXPECT_EQ(g->GetText(1, 1), "LEROY");
  EXPECT_EQ(g->MaxRows(), 5);
  {
    RepondeurScripte r;
    r.message("La grille par défaut est actuellement affichée.\r\n\r\nVous ne pouvez pas supprimer le tableau par défaut.");
    w->commande(3);
  }
}

TEST_F(FenetreEff, RechercheTotalPermutationEtSeparation) {
  eff* w = ouvrir();
  Grille* g = w->g1();
  g->SetActiveCell(1, 1);
  {
    RepondeurScripte r;
    r.saisie("colonne n° 1.", "le");
    w->commande(14);
  }
  QVector<int> choisies;
  for (int r = 1; r <= g->MaxRows(); ++r)
    if (g->vue()->selectionModel()->isRowSelected(r - 1, QModelIndex())) choisies << r;
  // The search ignores case and leading spaces and matches only the start of the name: LEROY, "
  // Legrand" and lebrun are selected, while DELEUZE, which holds "LE" further in, is not.
  EXPECT_EQ(choisies, QVector<int>({1, 2, 5}));

  g->SetText(21, 1, "12,50");
  g->SetText(21, 2, "30");
  g->SetText(21, 3, "33");
  bool annuler = false;
  // The total appears on entering column 21: 12,50 + 30 + 33 = 75,50 over 3 filled cells, the
  // empty rows not being counted. Moving on to column 2 hides it.
  Q_EMIT g->LeaveCell(1, 1, 21, 4, annuler);
  EXPECT_TRUE(w->totcot()->isVisible());
  EXPECT_EQ(w->totcot()->text(), "   Total de la colonne :  75,50     (3 occurences)   ");
  Q_EMIT g->LeaveCell(21, 4, 2, 4, annuler);
  EXPECT_FALSE(w->totcot()->isVisible());

  const QStringList c6 = colonne(g, 6), c7 = colonne(g, 7);
  g->SetText(5, 1, "adresse");
  const QString t5 = g->GetText(5, 0), t8 = g->GetText(8, 0);
  const double l5 = g->ColWidth(5), l8 = g->ColWidth(8);
  // With "Permuter": column 5's header dragged onto column 8.
  w->permut()->setChecked(true);
  std::unique_ptr<QMimeData> glisse;
  // The replacement launcher runs no real drag. It copies the data, because a QDrag owns its mime
  // data and the copy has to outlive it for the drop below.
  glisser::fixerlanceur([&](QDrag* d) {
    glisse.reset(new QMimeData);
    glisse->setData(glisser::type, d->mimeData()->data(glisser::type));
  });
  Q_EMIT g->Click(5, 0);
  // The launcher is taken off at once, as it holds a reference to the local glisse.
  glisser::fixerlanceur(nullptr);
  ASSERT_TRUE(glisse);
  QTableView* v = g->vue();
  // The view counts columns from 0, so 7 is grid column 8. The point is taken 5 pixels inside it
  // and mapped from the viewport to the grid, then scaled by 15 for the signals.
  const QPoint sur = v->viewport()->mapTo(g, QPoint(v->columnViewportPosition(7) + 5, 2));
  bool accepter = false;
  Q_EMIT g->DragOver(sur.x() * 15, sur.y() * 15, glisse.get(), accepter);
  EXPECT_TRUE(accepter);
  Q_EMIT g->DragDrop(sur.x() * 15, sur.y() * 15, glisse.get());
  EXPECT_EQ(g->GetText(8, 0), t5);
  EXPECT_EQ(g->GetText(5, 0), t8);
  EXPECT_EQ(g->GetText(8, 1), "adresse");
  EXPECT_EQ(g->ColWidth(8), l5);
  EXPECT_EQ(g->ColWidth(5), l8);
  // Columns 6 and 7 stay where they were: 5 and 8 are exchanged, rather than 5 being moved along
  // and the others shifted.
  EXPECT_EQ(colonne(g, 6), c6);
  EXPECT_EQ(colonne(g, 7), c7);
  g->setCol(8);
  g->setRow(1);
  const int typeadresse = g->CellType();
  // Cell types must travel with their columns: the date type of column 13 goes to 8 and the
  // address type to 13. The second call below undoes the exchange, as the separation needs the
  // dates back in 13.
  w->permuter(13, 8);
  g->setCol(8);
  g->setRow(1);
  EXPECT_EQ(g->CellType(), typecellule::date);
  g->setCol(13);
  EXPECT_EQ(g->CellType(), typeadresse);
  w->permuter(13, 8);

  // Dates grouped by year, then the separators gone again.
  g->SetActiveCell(13, 1);
  // The button's state says whether to add or remove separators, and the command then acts on the
  // active cell's column.
  w->bar2(16)->setChecked(true);
  w->commande(16);
  // An empty row goes in wherever the year differs from the row above, without sorting: three
  // changes turn 5 rows into 8, and 1990 forms two groups.
  EXPECT_EQ(colonne(g, 13), QStringList({"01/02/1990", "05/06/1990", "", "03/03/1992", "", "07/07/1990", "",
                                         "09/09/1992"}));
  capture(w, "eff-separation");
  w->bar2(16)->setChecked(false);
  w->commande(16);
  EXPECT_EQ(g->MaxRows(), 5);
}

// A name still in its cell's editor when the toolbar's filter is pressed: the
// filter takes that name, on the line typed on, not the next line's.
TEST_F(FenetreEff, LeFiltreDeLaBarrePrendLaSaisieEnCours) {
  eff* w = ouvrir();
  Grille* g = w->g1();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  g->SetActiveCell(1, 1);
  g->vue()->setFocus();
  for (QChar c : QString("MARTIN")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  ASSERT_TRUE(g->EditMode());
  // The command is called directly, so no focus change closes the editor first; the filter itself
  // has to take in the typed text.
  w->commande(12);
  QVector<int> visibles;
  for (int r = 1; r <= 5; ++r)
    if (!g->vue()->isRowHidden(r - 1)) visibles << r;
  // Row 1 now reads MARTIN instead of LEROY and matches row 4; filtering on the old name would
  // have left row 4 hidden.
  EXPECT_EQ(visibles, QVector<int>({1, 4}));
}

// Closing with a changed grid whose save fails (a full disk): the window stays
// with the cell being typed, and the file keeps what it held.
TEST_F(FenetreEff, UneFermetureDontLEnregistrementEchoueGardeLaGrille) {
  eff* w = ouvrir();
  Grille* g = w->g1();
  // This first save succeeds and gives the file whose bytes are compared after the failed one.
  w->commande(1);
  const QString sauvee = d.chemin("Divers/L'équipe.LIS");
  ASSERT_TRUE(QFileInfo::exists(sauvee));
  QFile f(sauvee);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray avant = f.readAll();
  f.close();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  g->setFocus();
  g->SetActiveCell(16, 1);
  g->setEditMode(true);
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  for (QChar c : QString("Apres")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  G().grillemodifiee[w->ecran()] = true;  // as a change of the grid's look marks it
  // A QPointer turns null when its window is destroyed, which tells a refused closing from a
  // completed one without touching a dead pointer.
  QPointer<eff> garde(w);
  {
    // Files may not grow past 10 bytes inside this block, so the save asked for by "Oui" fails and
    // raises the second message. The limit ends with the block.
    LimiteTaille limite(10);
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    r.message("La grille n'a pas été enregistrée dans le fichier L'équipe.LIS.");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ASSERT_TRUE(garde);
  EXPECT_EQ(g->GetText(16, 1), "Apres");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), avant);
  f.close();
  RepondeurScripte r;
  // Answering "Non" gives up the changes, so this time the window closes and is destroyed.
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(garde);
}
