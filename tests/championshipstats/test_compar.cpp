// The comparison of two teams: the lines and their advantages, the bars and
// the curves from tables of cases, then the window through its lists, day
// selectors, buttons and option boxes on a season written for the purpose.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include "championshipstats/compar.h"
#include "championshipstats/comparaison.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "standings/calculclassement.h"
#include "standings/fclass.h"
#include "standings/historique.h"
#include "standings/fenetres_classement.h"
#include "support/impression.h"
#include "support/parametrespanne.h"
#include "support/repondeur.h"

// Inside the namespace: the files of a folder are compiled together.
namespace comparaison {

namespace {

// History cells of days 1.. for the names given in rank order, points given.
statscommuns::LecteurCellule historiquecompar(const std::vector<std::vector<std::pair<QString, int>>>& jours) {
  return [jours](int rang, int jour) -> std::optional<QString> {
    if (jour < 1 || jour > int(jours.size()) || rang < 1 || rang > int(jours[size_t(jour - 1)].size())) return std::nullopt;
    const auto& c = jours[size_t(jour - 1)][size_t(rang - 1)];
    return QStringLiteral("%1%2%3").arg(rang, 3, 10, QChar('0')).arg(c.second, 4, 10, QChar('0')).arg(c.first);
  };
}

}  // namespace

TEST(Comparaison, AvantagesDesLignes) {
  struct Cas {
    int ligne, p, q;
    const char* creditee;
    int valeur;
    const char* mot;
    int autre;
  };
  const Cas cas[] = {{0, 12, 9, "Nice", 12, " contre ", 9},   {6, 4, 7, "Nice", 4, " contre ", 7},
                     {3, 2, 5, "Lens b", 5, " contre ", 2},   {15, 3, 3, "Egalité", 3, " et ", 3},
                     {18, 6, 2, "Lens b", 2, " contre ", 6},  {10, 8, 8, "Egalité", 8, " et ", 8}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    const Ligne l = voiresu(c.ligne, "x", c.p, c.q, "NICE", "LENS B");
    EXPECT_EQ(l.creditee, c.creditee);
    EXPECT_EQ(l.valeur, c.valeur);
    EXPECT_EQ(l.mot, c.mot);
    EXPECT_EQ(l.autre, c.autre);
  }
  EXPECT_EQ(compteur(1, false), "1 avantage");
  EXPECT_EQ(compteur(5, false), "5 avantages");
  EXPECT_EQ(compteur(0, true), "0 égalité");
  EXPECT_EQ(compteur(2, true), "2 égalités");
}

TEST(Comparaison, LargeursDesBarres) {
  struct Cas {
    const char* creditee;
    double p, q, b0, b1;
  };
  const Cas cas[] = {{"Egalité", 1, 1, 500, 500},   {"Egalité", 3, 3, 750, 750}, {"Egalité", 0, 0, 0, 0},
                     {"Nice", 4, 2, 1000, 500},     {"Lens", 4, 2, 500, 1000},   {"Nice", 2, 4, 500, 1000},
                     {"Lens", 2, 4, 1000, 500}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.creditee);
    const auto b = barres(c.creditee, " nice ", c.p, c.q, 1000);
    EXPECT_DOUBLE_EQ(b[0], c.b0);
    EXPECT_DOUBLE_EQ(b[1], c.b1);
  }
}

TEST(Comparaison, CourbesParClassementEtParPoints) {
  // Twelve teams; NICE 3rd then 1st; "NICE B" never taken for NICE.
  std::vector<std::pair<QString, int>> j1, j2;
  for (int k = 1; k <= 12; ++k) {
    j1.push_back({k == 3 ? "NICE" : k == 1 ? "NICE B" : QString("E%1").arg(k), 20 - k});
    j2.push_back({k == 1 ? "NICE" : k == 2 ? "NICE B" : QString("E%1").arg(k), 40 - k});
  }
  const auto lire = historiquecompar({j1, j2});
  EXPECT_EQ(courbeclassement("nice", 2, 12, lire), (std::vector<double>{10, 12}));
  int max = 0;
  EXPECT_EQ(courbepoints("NICE", 2, 12, max, lire), (std::vector<double>{17, 39}));
  EXPECT_EQ(max, 39);
  EXPECT_TRUE(courbeclassement("PARIS", 2, 12, lire).empty());
  // The scale never shrinks: a weaker team leaves the best total met.
  courbepoints("E12", 2, 12, max, lire);
  EXPECT_EQ(max, 39);
  EXPECT_EQ(hautpoints(17), 20);
  EXPECT_EQ(hautpoints(16), 16);
  EXPECT_EQ(hautpoints(0), 0);
  EXPECT_EQ(em(1), "1 er");
  EXPECT_EQ(em(12), "12 ème");
  EXPECT_EQ(textepoints(1), "1 Point");
  EXPECT_EQ(textepoints(2), "2 Points");
}

TEST(Comparaison, Verdicts) {
  EXPECT_EQ(verif("Nice", "", 5, 1, 5, 10), Verdict::choisir);
  EXPECT_EQ(verif("Nice", "nice", 5, 1, 5, 10), Verdict::memeequipe);
  EXPECT_EQ(verif("", "Lens", 5, 1, 5, 10), Verdict::memeequipe);
  EXPECT_EQ(verif("Nice", "Lens", 0, 1, 5, 10), Verdict::aucunejournee);
  EXPECT_EQ(verif("Nice", "Lens", 5, 8, 5, 10), Verdict::journees);
  EXPECT_EQ(verif("Nice", "Lens", 5, 2, 6, 10), Verdict::accepte);
  EXPECT_EQ(messagememeequipe(), "Vous avez sélectionné 2 fois la même équipe.\r\nVeuillez modifier svp.");
}

namespace {

class Comparer : public FenetreClassement {
 protected:
  // toujoursnice() (NICE wins all ten days, at home on odd days); sheets for
  // NICE only unless lens; NICE current and at day 10.
  void saison(bool lens = false) {
    fixtures::Championnat c = toujoursnice();
    c.feuille("NICE", 1).avertis[0] = "A";
    c.feuille("NICE", 2).remplacants[0] = "R";
    if (lens) c.feuille("LENS", 1).avertis[0] = "B";
    c.ouvrir(d.racine());
    Globales& g = G();
    g.derjournee = 10;
    g.nomequipe = "NICE";
    g.numequipe = 1;
    g.journee = 10;
    g.nomchamp = "Ligue du Sud";
    historiqueclassement();
    g.journee = 10;
    ouvrirjournee();
  }
  compar* ouvrir() {
    auto* w = qobject_cast<compar*>(fenetres::charger(QStringLiteral("compar")));
    fenetre_ = w;
    return w;
  }
  static void choisir(compar* w, const QString& equipe) {
    w->cb(1)->setCurrentIndex(w->cb(1)->findText(equipe));
    Q_EMIT w->cb(1)->activated(w->cb(1)->currentIndex());
  }
  static void theme(compar* w, int i) {
    w->l()->setCurrentRow(i - 1);
    Q_EMIT w->l()->itemClicked(w->l()->item(i - 1));
  }
  static void relacher(BoutonImage* b) { Q_EMIT b->relache(Qt::LeftButton, {}); }
};

}  // namespace

TEST_F(Comparer, RefusEtResultats) {
  saison();
  std::vector<int16_t> sons;
  ecoutesons() = [&sons](int16_t genre) { sons.push_back(genre); };
  struct Silence {
    ~Silence() { ecoutesons() = nullptr; }
  } silence;
  compar* w = ouvrir();
  ASSERT_TRUE(w);
  auto* trait = w->findChild<QWidget*>("Line10");
  ASSERT_TRUE(trait);
  EXPECT_EQ(w->gaff()->text(), messagechoisir);
  EXPECT_EQ(sons, std::vector<int16_t>({0}));
  EXPECT_FALSE(w->g1()->isVisibleTo(w));
  EXPECT_FALSE(w->cadbt()->isVisibleTo(w));
  EXPECT_FALSE(trait->isVisibleTo(w));
  EXPECT_EQ(w->eti(1)->text(), "à la journée n° 10");
  for (int c = 1; c <= w->g1()->MaxCols(); ++c) {
    w->g1()->setCol(c);
    w->g1()->setRow(0);
    EXPECT_TRUE(w->g1()->FontBold()) << c;
    EXPECT_EQ(w->g1()->FontSize(), 10) << c;
  }
  choisir(w, "Nice");
  EXPECT_EQ(w->gaff()->text(), messagememeequipe());
  EXPECT_EQ(sons, std::vector<int16_t>({0, 0}));
  EXPECT_FALSE(w->pc(0)->isVisibleTo(w));
  EXPECT_FALSE(w->nb(0)->isVisibleTo(w));
  choisir(w, "Lens");
  EXPECT_EQ(sons.size(), 2u);  // accepted: no sound
  EXPECT_TRUE(w->g1()->isVisibleTo(w));
  EXPECT_TRUE(trait->isVisibleTo(w));
  theme(w, resultats);
  Grille* g = w->g1();
  ASSERT_EQ(g->MaxRows(), 9);
  // NICE 10 wins, LENS 3 (days 2, 3 and 8 ... at home against METZ and BREST).
  EXPECT_EQ(g->GetText(1, 1), "Victoires");
  EXPECT_EQ(g->GetText(2, 1), "Nice");
  EXPECT_EQ(g->GetText(4, 1), " contre ");
  EXPECT_EQ(g->GetText(3, 1).toInt(), 10);
  // No draws at all: an equality, written Q " et " P.
  EXPECT_EQ(g->GetText(2, 4), "Egalité");
  EXPECT_EQ(g->GetText(4, 4), " et ");
  EXPECT_EQ(w->nb(2)->text(), "3 égalités");
  // Row 1, 10 victories against 6: the second bar is six tenths of the first.
  w->g1()->SetActiveCell(1, 1);
  w->barres();
  EXPECT_NEAR(w->pc(1)->width(), w->pc(0)->width() * 0.6, 1);
  EXPECT_NEAR(w->pc(0)->width(), w->largeurbarre() / 15, 1);
  apercu(w, "compar_resultats.png");
}

TEST_F(Comparer, CourbesDuGraphique) {
  saison();
  compar* w = ouvrir();
  choisir(w, "Lens");
  relacher(w->findChild<BoutonImage*>("bt6"));
  EXPECT_TRUE(w->graph1()->isVisibleTo(w));
  EXPECT_FALSE(w->cadbt()->isVisibleTo(w));
  const ModeleGraphique& m = w->graph1()->modele();
  // NICE first all season, LENS fourth after day 1: each curve named where it starts.
  EXPECT_EQ(m.niveauY(4), "Nice  1");
  EXPECT_EQ(m.niveauY(1), "Lens  4");
  EXPECT_EQ(m.nombreEnsembles(), 2);
  w->op(1)->click();
  EXPECT_DOUBLE_EQ(m.maxY(), 32);  // NICE's 30 points
  EXPECT_EQ(m.intervallesY(), 8);
  EXPECT_EQ(m.legende(1), "Nice");
  relacher(w->findChild<BoutonImage*>("btl"));
  EXPECT_EQ(m.type(), graphique::type::lignesrelief);
  apercu(w, "compar_courbes.png");
  relacher(w->findChild<BoutonImage*>("bt7"));
  EXPECT_FALSE(w->graph1()->isVisibleTo(w));
  EXPECT_TRUE(w->cadbt()->isVisibleTo(w));
}

TEST_F(Comparer, DiversSansFeuilleBasculeSurTotalite) {
  saison();
  compar* w = ouvrir();
  choisir(w, "Lens");
  RepondeurScripte r;
  r.message("Le fichier \"Equipe\" de LENS n'existe pas.\r\n\r\nIl est donc impossible de comparer les cartons");
  theme(w, divers);
  EXPECT_EQ(r.vues.at(0).titre, "Comparer");
  EXPECT_EQ(w->l()->currentRow(), 0);
  EXPECT_EQ(w->g1()->MaxRows(), 15);
  int somme = 0;
  for (int i = 0; i < 3; ++i) somme += w->nb(i)->text().section(' ', 0, 0).toInt();
  EXPECT_EQ(somme, 15);
}

TEST_F(Comparer, PlageDeJourneesRecalculeLesCompteurs) {
  saison(true);
  compar* w = ouvrir();
  choisir(w, "Lens");
  theme(w, divers);
  EXPECT_EQ(w->g1()->GetText(1, 1), "Cartons Jaunes");
  EXPECT_EQ(w->g1()->GetText(2, 1), "Egalité");
  const TamponClassement avant = G().tamponclassement;
  G().modedomext = 1;  // left by another window: the comparison counts every match
  w->lcb(0)->setValue(2);
  w->lcb(1)->setValue(6);
  EXPECT_EQ(G().modedomext, 1);
  EXPECT_EQ(G().journee, 10);
  EXPECT_TRUE(fichier(numero::journee).chemin().endsWith("JOURN10.BRL"));
  EXPECT_FALSE(G().tamponclassement == avant);
  // Days 2 to 6: NICE five wins; the sheet lines cover the range (LENS's booking of day 1 is out).
  EXPECT_EQ(fixtures::equipeLue("NICE").gagnes, 5);
  theme(w, totalite);
  EXPECT_EQ(w->g1()->GetText(3, 1).toInt(), 5);
  EXPECT_EQ(w->g1()->GetText(2, 16), "Egalité");
  // The first day after the last: the message, the first selector back to day 1.
  RepondeurScripte r;
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  w->lcb(0)->setValue(8);
  EXPECT_EQ(w->lcb(0)->value(), 1);
  w->close();
  EXPECT_EQ(G().nomequipe, "NICE");
  EXPECT_EQ(G().journee, 10);
}

// The teams file holds the counters of days 1-10 while the window opens at
// day 4: the first comparison already counts the days the selectors show.
TEST_F(Comparer, LaPlageAfficheeEstCompteeDesLOuverture) {
  saison();
  int16_t premier = 1;
  calculclassement(premier, 10, 0);
  ASSERT_EQ(fixtures::equipeLue("NICE").gagnes, 10);
  G().journee = 4;
  ouvrirjournee();
  compar* w = ouvrir();
  choisir(w, "Lens");
  EXPECT_EQ(w->eti(0)->text(), "De la journée n° 1");
  EXPECT_EQ(w->eti(1)->text(), "à la journée n° 4");
  EXPECT_EQ(w->g1()->GetText(1, 1), "Victoires");
  EXPECT_EQ(w->g1()->GetText(3, 1).toInt(), 4);
  EXPECT_EQ(G().journee, 4);
  w->lcb(1)->setValue(5);
  EXPECT_EQ(w->g1()->GetText(3, 1).toInt(), 5);
}

// The general standings over days 1-5, then a comparison over days 2-6 (the
// same number of matches per team, so only the stamp tells the counters are
// those of another range): reopened, the standings show the first table again.
TEST_F(Comparer, LesClassementsGenerauxSontRecalculesApresUnePlage) {
  saison();
  G().journee = 5;
  ouvrirjournee();
  const auto tableau = [](const Grille* g) {
    QStringList t;
    for (int r = 1; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= g->MaxCols(); ++c) t << g->GetText(c, r);
    return t;
  };
  auto* f = qobject_cast<FCLASS*>(fenetres::afficher(QStringLiteral("FCLASS")));
  ASSERT_TRUE(f);
  const QStringList premier = tableau(f->g1());
  ASSERT_FALSE(premier.isEmpty());
  EXPECT_EQ(fixtures::equipeLue("NICE").butspour, 19);  // 5-3 on days 1, 3, 5; 2 away on days 2, 4
  fenetres::decharger(QStringLiteral("FCLASS"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  compar* w = ouvrir();
  choisir(w, "Lens");
  w->lcb(0)->setValue(2);
  w->lcb(1)->setValue(6);
  const ClassemRec nice = fixtures::equipeLue("NICE");
  EXPECT_EQ(nice.joues, 5);
  EXPECT_EQ(nice.butspour, 16);  // days 2-6: 5-3 on days 3, 5; 2 away on days 2, 4, 6
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(G().journee, 5);

  f = qobject_cast<FCLASS*>(fenetres::afficher(QStringLiteral("FCLASS")));
  ASSERT_TRUE(f);
  EXPECT_EQ(tableau(f->g1()), premier);
  EXPECT_EQ(fixtures::equipeLue("NICE").butspour, 19);
}

TEST_F(Comparer, ParcoursCouleursEtOptionsGardees) {
  saison();
  compar* w = ouvrir();
  choisir(w, "Lens");
  relacher(w->findChild<BoutonImage*>("btz0"));
  ASSERT_TRUE(w->vresu()->isVisibleTo(w));
  Grille* g2 = w->g2();
  ASSERT_EQ(g2->MaxRows(), 10);
  // Day 1: NICE beats LENS 5-3 at home; both cells tell the same match.
  EXPECT_EQ(g2->GetText(1, 1), "Match gagné à domicile\r\n5  - 3   contre Lens (4 ème)\r\nClassement après ce match : 1 er");
  EXPECT_TRUE(g2->GetText(3, 1).startsWith("Match perdu à l'extérieur\r\n3  - 5   contre Nice (1 er)"));
  // Every result coloured: NICE's ten wins; the head counts them.
  EXPECT_EQ(g2->GetText(1, 0), "    Nice   (10)");
  g2->setCol(1);
  g2->setRow(2);
  EXPECT_EQ(g2->BackColor(), 0xDFFFFFu);
  // Only home defeats: LENS lost at home on days 4 (NICE away) ... the head says how many.
  w->chk(0)->click();
  w->ll()->setCurrentRow(1);
  Q_EMIT w->ll()->itemClicked(w->ll()->item(1));
  EXPECT_EQ(g2->GetText(1, 0), "    Nice   (0)");
  // Ranks only, then reverse order, kept across a reopening; ranks only is not.
  w->chk(4)->click();
  EXPECT_EQ(g2->GetText(1, 1), "1 er");
  w->chk(3)->click();
  EXPECT_EQ(g2->GetText(2, 1), "10");
  w->close();
  EXPECT_FALSE(w->vresu()->isVisibleTo(w));
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const ParaRec r3 = enregistrementparametres(3);
  EXPECT_EQ(r3[50].versentier(), 1);
  EXPECT_EQ(r3[54].versentier(), 0);
  EXPECT_EQ(r3[57].versentier(), 1);
  compar* v = ouvrir();
  EXPECT_TRUE(v->chk(3)->isChecked());
  EXPECT_FALSE(v->chk(4)->isChecked());
  EXPECT_EQ(v->ll()->currentRow(), 1);
}

// A box's label presses the box with it and toggles it on release; a double
// click on the label leaves both where they were.
TEST_F(Comparer, LeLibelleEtSaCasePressentEnsemble) {
  saison();
  compar* w = ouvrir();
  choisir(w, "Lens");
  relacher(w->findChild<BoutonImage*>("btz0"));
  w->show();
  auto* libelle = w->findChild<BoutonImage*>("lbchk3");
  QCheckBox* c = w->chk(3);
  const QPoint caselibre = c->pos(), libellelibre = libelle->pos();
  const bool avant = c->isChecked();
  QTest::mousePress(libelle, Qt::LeftButton);
  EXPECT_NE(c->pos(), caselibre);
  EXPECT_NE(libelle->pos(), libellelibre);
  QTest::mouseRelease(libelle, Qt::LeftButton);
  EXPECT_EQ(c->pos(), caselibre);
  EXPECT_EQ(libelle->pos(), libellelibre);
  EXPECT_NE(c->isChecked(), avant);
  QTest::mouseDClick(libelle, Qt::LeftButton);
  QTest::mouseRelease(libelle, Qt::LeftButton);
  EXPECT_EQ(c->pos(), caselibre);
  EXPECT_EQ(libelle->pos(), libellelibre);
  EXPECT_EQ(libelle->cursor().shape(), Qt::BitmapCursor);  // h_arrow.cur
}

TEST_F(Comparer, CouleurAnnuleeOuInchangeeNEcritRien) {
  saison();
  compar* w = ouvrir();
  choisir(w, "Lens");
  const QByteArray avant = d.lire("PARA.BRL");
  RepondeurScripte r;
  RepondeurScripte::Attendu annule;
  annule.genre = ui::Boite::Couleur;
  r.attendre(annule);
  relacher(w->cl(1));
  RepondeurScripte::Attendu meme = annule;
  meme.reponse.couleur = QColor(192, 255, 255);  // the drawn results' colour already
  r.attendre(meme);
  relacher(w->cl(1));
  EXPECT_EQ(d.lire("PARA.BRL"), avant);
  RepondeurScripte::Attendu autre = annule;
  autre.reponse.couleur = QColor(10, 20, 30);
  r.attendre(autre);
  relacher(w->cl(1));
  const ParaRec r3 = enregistrementparametres(3);
  EXPECT_EQ(r3[52].versentier(), 0x1E140A);
  EXPECT_EQ(w->cl(1)->palette().color(QPalette::Window), QColor(10, 20, 30));
}

// A full disk refuses each option: the box, the range and the colour show what
// they showed, record 1 stays in the shared buffer for the next save of it.
TEST_F(Comparer, UnDisquePleinRefuseLesOptionsSansToucherAuRecord1) {
  saison();
  compar* w = ouvrir();
  ASSERT_TRUE(w);
  const QColor fond = w->cl(1)->palette().color(QPalette::Window);
  const bool option0 = w->chk(0)->isChecked(), option3 = w->chk(3)->isChecked();
  struct Cas {
    const char* nom;
    std::function<void()> sauver;
    std::function<bool()> commeavant;
    bool couleur = false;
  } cas[] = {
      {"chk", [&] { w->chk(0)->click(); }, [&] { return w->chk(0)->isChecked() == option0; }},
      {"chk3", [&] { w->chk(3)->click(); }, [&] { return w->chk(3)->isChecked() == option3; }},
      {"ll",
       [&] {
         w->ll()->setCurrentRow(2);
         Q_EMIT w->ll()->itemClicked(w->ll()->item(2));
       },
       [&] { return w->ll()->currentRow() == 0 && w->ll()->item(0)->font().bold() && !w->ll()->item(2)->font().bold(); }},
      {"cl", [&] { relacher(w->cl(1)); }, [&] { return w->cl(1)->palette().color(QPalette::Window) == fond; }, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(c.commeavant());
    std::vector<RepondeurScripte::Attendu> dialogues;
    if (c.couleur) dialogues.push_back(panneparametres::couleur(QColor(10, 20, 30)));
    panneparametres::refuser(c.sauver, std::move(dialogues));
    EXPECT_TRUE(c.commeavant());
  }
}

}  // namespace comparaison
