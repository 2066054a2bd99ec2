// One player across championships, driven through the window's controls: the
// player dragged from the list, pairs of two championships of one folder
// dropped into list 3 with their checks, the results with the grid's totals,
// the head sort, the refused names, and the open championship's context left
// as it was after every event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/boutonimage.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/sources.h"
#include "core/twips.h"
#include "equipe_fixture.h"
#include "fixtures/championnat.h"
#include "listdiv_fixture.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "support/zonetexture.h"
#include "teamstats/listdiv.h"

namespace {

using listdivessai::choisir;
using listdivessai::deposerpaire;
using listdivessai::glisserjoueur;

class FenetreListdiv : public StatsEquipe {
 protected:
  QString parent, coupe;

  void SetUp() override {
    StatsEquipe::SetUp();
    // Essai: LENS 1 .. BREST 4, six days of which four played. MARTIN P. starts
    // every day for LENS and scores twice on day 1; NICE keeps no players file.
    fixtures::Championnat a = championnat(4);
    a.journee(5, {{"LENS", "NICE", "", ""}, {"METZ", "BREST", "", ""}});
    a.effectif("LENS", {"MARTIN/Paul", "DURAND/Luc"});
    a.effectif("BREST", {"ROUX/Jean"});
    for (int j = 1; j <= 5; ++j) a.feuille("LENS", j).titulaires[0] = "MARTIN P.";
    a.feuille("NICE", 1);
    a.feuillebuts("LENS", 1).buteurs[0] = "MARTIN P.";
    a.feuillebuts("LENS", 1).buteurs[1] = "MARTIN P.";
    // Coupe: he plays for RED STAR, three days played, one goal, one entry.
    fixtures::Championnat b({"RED STAR", "METZ"});
    for (int j = 1; j <= 3; ++j) b.journee(j, {{"RED STAR", "METZ", "1", "1"}});
    b.effectif("RED STAR", {"MARTIN/Paul"});
    b.feuille("RED STAR", 1).titulaires[0] = "MARTIN P.";
    b.feuille("RED STAR", 2).remplacants[0] = "MARTIN P.";
    b.feuille("RED STAR", 2).entrants[0] = "MARTIN P.";
    b.feuille("RED STAR", 2).minutessortie[0] = 80;
    b.feuillebuts("RED STAR", 1).buteurs[0] = "MARTIN P.";
    parent = d.chemin("saisons");
    coupe = parent + "/Coupe.~6K";
    QDir().mkpath(coupe);
    b.ecrire(coupe);
    // Beside the parent folder, never to be read: LENS with the same player.
    fixtures::Championnat x({"LENS"});
    x.journee(1, {{"LENS", "LENS", "1", "0"}});
    x.effectif("LENS", {"MARTIN/Paul"});
    x.feuille("LENS", 1).titulaires[0] = "MARTIN P.";
    QDir().mkpath(d.chemin("X.~6K"));
    x.ecrire(d.chemin("X.~6K"));
    ouvrir(a, 4, parent + "/Essai.~6K");
  }

  struct Etat {
    Contexte c;
    QString repertoire;
    int16_t derjournee, nbequipes, nbjournees;
    QString classem;
    bool operator==(const Etat&) const = default;
  };
  static Etat etat() {
    const Globales& g = G();
    return {contexte(), g.repertoirecourant, g.derjournee, g.nbequipes, g.nbjournees, fichier(numero::classem).chemin()};
  }

  static QString paires(const listdiv* w) {
    QStringList t;
    for (int r = 1; r <= 15 && !w->g2()->GetText(2, r).isEmpty(); ++r)
      t << w->g2()->GetText(1, r) + '/' + w->g2()->GetText(2, r);
    return t.join(", ");
  }
  // Rows 1 to 17 of the results, the empty ones left out.
  static std::string resultats(const listdiv* w) {
    QStringList t;
    for (int r = 1; r <= 17; ++r) {
      QStringList c;
      for (int k = 1; k <= 16; ++k) c << w->g1()->GetText(k, r);
      if (!c.join(QString()).isEmpty()) t << QString::number(r) + ':' + c.join('|');
    }
    return t.join('\n').toStdString();
  }
};

TEST_F(FenetreListdiv, LeJoueurDansDeuxChampionnatsDuMemeDossier) {
  const Etat avant = etat();
  listdiv* w = charger<listdiv>("listdiv");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->panneau(), 0);
  EXPECT_EQ(w->windowTitle(), "BRALO-II");
  ASSERT_EQ(w->l1()->count(), 2);
  EXPECT_EQ(w->lbl3()->text(), "2");
  glisserjoueur(w, "Martin P.");
  EXPECT_EQ(w->tx()->text(), "Martin P.");
  EXPECT_EQ(w->panneau(), 2);
  EXPECT_EQ(w->windowTitle(), "Recherches sur Martin P.");
  EXPECT_EQ(w->lb(4)->text(), "Martin P.");
  // List 1 the two championships, the open one chosen with its teams and the active team.
  ASSERT_EQ(w->l2()->count(), 2);
  EXPECT_EQ(w->l2()->item(0)->text(), "COUPE");
  EXPECT_EQ(w->l2()->currentItem()->text(), "ESSAI");
  ASSERT_EQ(w->l3()->count(), 4);
  EXPECT_EQ(w->l3()->currentItem()->text(), "Lens");
  EXPECT_EQ(etat(), avant);
  // The drag pointer from the press; a click without a move only selects.
  const QPoint metz = w->l3()->visualItemRect(w->l3()->item(2)).center();
  QTest::mousePress(w->l3()->viewport(), Qt::LeftButton, {}, metz);
  EXPECT_EQ(w->l3()->cursor().shape(), Qt::BitmapCursor);
  QTest::mouseRelease(w->l3()->viewport(), Qt::LeftButton, {}, metz);
  EXPECT_NE(w->l3()->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(w->l3()->currentRow(), 2);

  deposerpaire(w, "ESSAI", "Lens", 1);
  EXPECT_EQ(etat(), avant);
  deposerpaire(w, "COUPE", "Red Star", 5);
  EXPECT_EQ(w->l3()->item(0)->text(), "Red Star");
  EXPECT_EQ(paires(w), "Red Star/COUPE, Lens/ESSAI");  // sorted by championship
  EXPECT_EQ(etat(), avant);

  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  EXPECT_EQ(w->panneau(), 1);
  EXPECT_EQ(resultats(w),
            "1:Red Star  (Coupe)|3|66,67|2|33,33|100|21,74|1|1|1|0|0|0|0|1|0\n"
            "2:Lens  (Essai)|4|100,00|4|66,67|360|78,26|4|0|0|0|0|0|0|2|0\n"
            "17:Totaux|7|85,71|6|100,00|460|100,00|5|1|1|0|0|0|0|3|0");
  EXPECT_EQ(etat(), avant);
  EXPECT_EQ(w->lbjo()->text(), "Martin P.");

  // Back to the teams: list 1 on the open championship.
  choisir(w->l2(), "COUPE");
  QTest::mouseClick(w->bti(1), Qt::LeftButton);
  EXPECT_EQ(w->panneau(), 2);
  EXPECT_EQ(w->l2()->currentItem()->text(), "ESSAI");
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(etat(), avant);
}

// Two folders of one name: each item of list 1 shows its own teams, and each
// pair reads the folder it was taken from.
TEST_F(FenetreListdiv, DeuxDossiersDeMemeNomChacunLeSien) {
  fixtures::Championnat c({"PARIS FC", "METZ"});
  c.journee(1, {{"PARIS FC", "METZ", "2", "0"}});
  c.effectif("PARIS FC", {"MARTIN/Paul"});
  c.feuille("PARIS FC", 1).titulaires[0] = "MARTIN P.";
  QDir().mkpath(parent + "/Coupe.~6k");
  c.ecrire(parent + "/Coupe.~6k");
  listdiv* w = charger<listdiv>("listdiv");
  ASSERT_NE(w, nullptr);
  glisserjoueur(w, "Martin P.");
  ASSERT_EQ(w->l2()->count(), 3);
  const struct {
    int rang;
    const char* premiere;
  } listes[] = {{1, "Paris Fc"}, {0, "Red Star"}};
  for (const auto& l : listes) {
    SCOPED_TRACE(l.premiere);
    w->l2()->setCurrentRow(l.rang);
    EXPECT_EQ(w->l2()->currentItem()->text(), "COUPE");
    ASSERT_GE(w->l3()->count(), 1);
    EXPECT_EQ(w->l3()->item(0)->text(), l.premiere);
  }
  deposerpaire(w, "COUPE", "Red Star", 1, 0);
  deposerpaire(w, "COUPE", "Paris Fc", 2, 1);
  EXPECT_EQ(paires(w), "Red Star/COUPE, Paris Fc/COUPE");
  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  QStringList libelles;
  for (int r = 1; r <= 16; ++r)
    if (!w->g1()->GetText(1, r).isEmpty()) libelles << w->g1()->GetText(1, r);
  EXPECT_EQ(libelles, QStringList({"Red Star  (Coupe)", "Paris Fc  (Coupe)"}));
  w->close();
  QApplication::processEvents();
}

TEST_F(FenetreListdiv, LesBoutonsPortentLeursImagesEtNeSEnfoncentQuUneFois) {
  G().dossierimages = ressourcesdessources() + "/images/";
  listdiv* w = charger<listdiv>("listdiv");
  ASSERT_NE(w, nullptr);
  const auto image = [](const char* nom) { return chargerimage(G().dossierimages + nom).toImage(); };
  EXPECT_EQ(w->bt(1)->pixmap().toImage(), image("tri.png"));
  EXPECT_EQ(w->bt(1)->toolTip(), "Tri Ascendant ");
  // The start button is animated: its frames in turn while it is shown.
  EXPECT_EQ(w->cmd()->pixmap().toImage(), image("calculer1.png"));
  auto* animation = w->cmd()->findChild<QTimer*>("animation");
  ASSERT_NE(animation, nullptr);
  w->show();
  EXPECT_FALSE(animation->isActive()) << "the teams panel is not shown yet";
  w->tx()->setText("DUPONT");
  QTest::mouseClick(w->bti(2), Qt::LeftButton);  // "Ecran suivant "
  ASSERT_TRUE(w->cmd()->isVisible());
  EXPECT_TRUE(animation->isActive());
  QMetaObject::invokeMethod(animation, "timeout");
  EXPECT_EQ(w->cmd()->pixmap().toImage(), image("calculer2.png"));
  // One press, one step down and right; the release puts it back.
  BoutonImage* b = w->bt(0);
  const QPoint place = b->pos();
  QTest::mousePress(b, Qt::LeftButton, {}, b->rect().center());
  EXPECT_EQ(b->pos(), place + QPoint(int(enpixels(28)), int(enpixels(22))));
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(b->pos(), place);
}

TEST_F(FenetreListdiv, LesRefusEtLeursMessages) {
  const Etat avant = etat();
  listdiv* w = charger<listdiv>("listdiv");
  ASSERT_NE(w, nullptr);
  {
    RepondeurScripte r;
    r.message("Il n'y a pas de joueur d'inscrit dans la zone de texte.");
    QTest::mouseClick(w->bti(2), Qt::LeftButton);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Recherche sur un joueur");
  }
  EXPECT_EQ(w->panneau(), 0);
  w->tx()->setText(" martin p. ");
  QTest::mouseClick(w->bti(2), Qt::LeftButton);
  ASSERT_EQ(w->panneau(), 2);
  {
    RepondeurScripte r;
    r.message("La grille de droite est vide !!");
    QTest::mouseClick(w->cmd(), Qt::LeftButton);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Recherches");
  }
  EXPECT_EQ(w->panneau(), 2);
  deposerpaire(w, "ESSAI", "Lens", 3);
  struct Cas {
    const char* quoi;
    const char* championnat;
    const char* equipe;
    int row;
    const char* message;  // empty: no box
    const char* titre;
  };
  const Cas cas[] = {
      {"the same pair again", "ESSAI", "Lens", 2,
       "Vous avez déjà inscrit cette équipe pour le même Championnat.\r\nVeuillez vérifier svp.",
       "Recherches sur Martin P."},
      {"no players file", "ESSAI", "Nice", 2,
       "Le fichier des joueurs de Nice n'a pas été saisi.\r\n\r\n(Dans l'écran principal, voir le menu "
       "\"Effectif-Equipes\" puis \"Effectif de l'équipe\")",
       "Joueurs non trouvé"},
      {"not one of its players", "ESSAI", "Brest", 2,
       "martin p. n'a pas été trouvé dans l'équipe de Brest.\r\nVeuillez vérifier svp.", "Joueurs non trouvé"},
      {"dropped on the heads", "COUPE", "Red Star", 0, "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    if (*c.message) r.message(QString::fromUtf8(c.message));
    deposerpaire(w, c.championnat, c.equipe, c.row);
    if (*c.message) {
      ASSERT_EQ(r.vues.size(), 1u);
      EXPECT_EQ(r.vues[0].titre, QString::fromUtf8(c.titre));
    }
    EXPECT_EQ(paires(w), "Lens/ESSAI");
    EXPECT_EQ(etat(), avant);
  }
}

TEST_F(FenetreListdiv, UnNomHorsDuDossierEstRefuseSansRienLire) {
  const Etat avant = etat();
  listdiv* w = charger<listdiv>("listdiv");
  ASSERT_NE(w, nullptr);
  w->tx()->setText("MARTIN P.");
  QTest::mouseClick(w->bti(2), Qt::LeftButton);
  // List 3 takes no typing: these come only from a list, or from a folder renamed since.
  w->g2()->SetText(1, 1, "Lens");
  w->g2()->SetText(2, 1, "../X");
  w->g2()->SetText(1, 2, "Lens");
  w->g2()->SetText(2, 2, "FANTOME");
  w->g2()->SetText(1, 3, "Lens");
  w->g2()->SetText(2, 3, "ESSAI");
  RepondeurScripte r;
  r.message("Le championnat \"../X, FANTOME\" ne se trouve pas dans le dossier des championnats.");
  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, "Recherches");
  EXPECT_EQ(resultats(w),
            "1:Lens  (Essai)|4|100,00|4|100,00|360|100,00|4|0|0|0|0|0|0|2|0\n"
            "17:Totaux|4|100,00|4|100,00|360|100,00|4|0|0|0|0|0|0|2|0");
  EXPECT_EQ(etat(), avant);
}

// A combined list chosen stays through an activation with another panel in front.
TEST_F(FenetreListdiv, UneListeCombineeResteQuandLaFenetreRevient) {
  G().dossiercommun = d.chemin("commun");
  fixtures::ecrireliste(G().dossiercommun, "Amis_LJX", fixtures::listejoueurs({"Zidane Z.", "Henry T.", "Pires R."}));
  listdiv* w = charger<listdiv>("listdiv");
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->cb()->count(), 1);
  const int equipe = w->l1()->count();
  ASSERT_NE(equipe, 3);
  w->cb()->setCurrentIndex(0);
  Q_EMIT w->cb()->activated(0);
  ASSERT_EQ(w->l1()->count(), 3);
  w->montrerpanneau(1);
  QEvent active(QEvent::WindowActivate);
  QApplication::sendEvent(w, &active);
  w->montrerpanneau(0);
  EXPECT_EQ(w->l1()->count(), 3);
  EXPECT_EQ(w->l1()->item(0)->text().trimmed(), "Zidane Z.");
  EXPECT_EQ(w->cb()->currentText(), "Amis");
  EXPECT_TRUE(w->cmdj()->isVisible());
  // Asked back, the team's players return.
  QTest::mouseClick(w->cmdj(), Qt::LeftButton);
  QApplication::sendEvent(w, &active);
  EXPECT_EQ(w->l1()->count(), equipe);
}

TEST_F(FenetreListdiv, TriParLesTetesEtChangementDeJoueur) {
  listdiv* w = charger<listdiv>("listdiv");
  ASSERT_NE(w, nullptr);
  glisserjoueur(w, "Martin P.");
  deposerpaire(w, "ESSAI", "Lens", 1);
  deposerpaire(w, "COUPE", "Red Star", 2);
  QTest::mouseClick(w->cmd(), Qt::LeftButton);
  ASSERT_EQ(w->g1()->GetText(1, 1), "Red Star  (Coupe)");
  QHeaderView* hh = w->g1()->vue()->horizontalHeader();
  const auto cliquer = [&](int col) {
    QTest::mouseClick(hh->viewport(), Qt::LeftButton, {},
                      QPoint(hh->sectionViewportPosition(col - 1) + hh->sectionSize(col - 1) / 2, 4));
  };
  const QString totaux = w->g1()->GetText(6, 17);
  for (const char* premier : {"Lens  (Essai)", "Red Star  (Coupe)", "Lens  (Essai)"}) {
    SCOPED_TRACE(premier);
    cliquer(15);  // goals: descending first, then ascending
    EXPECT_EQ(w->g1()->GetText(1, 1), premier);
    EXPECT_EQ(w->g1()->GetText(1, 17), "Totaux");
    EXPECT_EQ(w->g1()->GetText(6, 17), totaux);
    EXPECT_EQ(w->g1()->GetText(1, 3), "");
  }
  // The shares follow their rows.
  EXPECT_EQ(w->g1()->GetText(3, 1), "100,00");
  EXPECT_EQ(w->g1()->GetText(3, 2), "66,67");

  // The same name in another case keeps the results; another name empties them.
  w->montrerpanneau(0);
  w->tx()->setText("  martin P. ");
  QTest::keyClick(w->tx(), Qt::Key_Return);
  EXPECT_EQ(w->g1()->GetText(1, 1), "Lens  (Essai)");
  w->montrerpanneau(0);
  w->tx()->setText("DURAND L.");
  QTest::keyClick(w->tx(), Qt::Key_Return);
  EXPECT_EQ(w->g1()->GetText(1, 1), "");
  EXPECT_EQ(w->g1()->GetText(6, 17), "0");
  EXPECT_EQ(w->g1()->GetText(1, 17), "Totaux");
  EXPECT_EQ(paires(w), "Red Star/COUPE, Lens/ESSAI");  // list 3 keeps its pairs
}

}  // namespace

TEST_F(FenetreListdiv, LesFondsDeLaFenetreDeSesPanneauxEtDuNomDuJoueur) {
  listdiv* w = charger<listdiv>("listdiv");
  ASSERT_NE(w, nullptr);
  verifierzonetexture(w, 92, 1, w);
  verifierzonetexture(w->l1()->viewport(), 159, 2, w->l1());
  for (int i = 0; i < 3; ++i) verifierzonetexture(w->cach(i), 93 + i, 2, w->cach(i));
  // The player's name over the results panel answers for that panel.
  verifierzonetexture(w->lbjo(), 94, 2, w->cach(1));
}
