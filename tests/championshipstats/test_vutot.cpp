// The all-results cross table through its controls: cells and notes, the
// half-time view, the colours and counters, the colours kept in PARA.BRL,
// the order of names and the range.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "championshipstats/vutot.h"
#include "fenetres_stats.h"
#include "platform/grille/couleurs.h"
#include "support/parametrespanne.h"
#include "support/repondeur.h"
#include "championshipstats/vuetotale.h"

namespace {

class Vutot : public FenetreStats {
 protected:
  vutot* ouvrir(const fixtures::Championnat& c, const QString& equipe = "NICE", int jour = 5) {
    c.ouvrir(d.racine());
    G().derjournee = 5;
    G().journee = int16_t(jour);
    G().nomequipe = equipe;
    return qobject_cast<vutot*>(fenetres::afficher(QStringLiteral("vutot")));
  }
  static int rang(const Grille* g, const QString& nom) {
    for (int j = 1; j <= g->MaxRows(); ++j)
      if (g->GetText(0, j) == nom) return j;
    return 0;
  }
  static uint32_t fond(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->BackColor();
  }
};

}  // namespace

TEST_F(Vutot, CellulesNotesEtCompteursSurToutLeTableau) {
  fixtures::Championnat c = cinqjours();
  c.match(3, 1).datematch = "08/09/2026";
  c.match(3, 1).heure = 1530;
  vutot* w = ouvrir(c);
  ASSERT_TRUE(w);
  Grille* g = w->g1();
  const int nice = rang(g, "Nice"), metz = rang(g, "Metz"), lens = rang(g, "Lens"), niceb = rang(g, "Nice b");
  EXPECT_EQ(g->GetText(nice, 0), "Nice");  // the same order across
  EXPECT_TRUE(g->GetText(niceb, nice).isEmpty());  // nothing before the first fill
  // The whole season: lcb(1) starts at the current day (5); day 6 is a fixture without a score.
  w->lcb(1)->setValue(6);
  w->bt()->click();
  EXPECT_EQ(g->GetText(niceb, nice), "2-0");   // NICE at home to NICE B, day 1
  EXPECT_EQ(g->GetText(nice, metz), "0-3");    // METZ at home to NICE, day 3
  EXPECT_EQ(g->GetText(metz, nice), ".....");  // day 6, not played
  EXPECT_EQ(g->GetText(nice, lens), "2-2");
  EXPECT_EQ(w->note(niceb, nice).toStdString(), "Journée n° 1 du Samedi 5 Septembre 2026");
  EXPECT_EQ(w->note(nice, metz).toStdString(),
            "(Match joué le 08/09/2026 à 15h30)   Journée n° 3 du Samedi 7 Septembre 2026");
  // Scope 0 (set below): home results of the row team over the ten played matches.
  w->op(0)->click();
  EXPECT_EQ(w->lbcl()->text(), "(Totalité)");
  EXPECT_EQ(w->lb(0)->text(), "Gagnés: 3");
  EXPECT_EQ(w->lb(1)->text(), "Nuls: 4");
  EXPECT_EQ(w->lb(2)->text(), "Perdus: 3");
  // Default colours: victories (255,255,192), draws (192,255,255), defeats (192,255,192).
  EXPECT_EQ(fond(g, niceb, nice), couleurs::rgb(255, 255, 192));
  EXPECT_EQ(fond(g, metz, lens), couleurs::rgb(192, 255, 255));
  EXPECT_EQ(fond(g, nice, metz), couleurs::rgb(192, 255, 192));
  EXPECT_EQ(fond(g, metz, nice), 0xFFFFFFu);
  EXPECT_EQ(fond(g, nice, nice), 0u);
  // Scope 1: from NICE's side, home and away: four wins, one draw.
  w->op(1)->click();
  EXPECT_EQ(w->lbcl()->text(), "Nice");
  EXPECT_EQ(w->lb(0)->text(), "Gagnés: 4");
  EXPECT_EQ(w->lb(1)->text(), "Nuls: 1");
  EXPECT_EQ(w->lb(2)->text(), "Perdus: 0");
  EXPECT_EQ(fond(g, nice, metz), couleurs::rgb(255, 255, 192));  // NICE's away win
  EXPECT_EQ(fond(g, metz, lens), 0xFFFFFFu);
  apercu(w, "vutot.png");
  // The range: first day after the last is refused and goes back to 1.
  RepondeurScripte r;
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  w->lcb(0)->setValue(6);
  w->lcb(1)->setValue(2);
  EXPECT_EQ(w->lcb(0)->value(), 1);
  EXPECT_FALSE(r.reste());
  // A drag: the label follows the thumb, the check waits until it is let go.
  w->lcb(1)->setValue(6);
  w->lcb(0)->setValue(4);
  QScrollBar* s = w->lcb(1);
  s->setSliderDown(true);
  for (int j : {3, 2}) {
    s->setSliderPosition(j);
    EXPECT_EQ(w->lbj(1)->text(), QString::number(j));
  }
  EXPECT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(w->lcb(0)->value(), 4);
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  s->setSliderDown(false);
  EXPECT_EQ(r.vues.size(), 2u);
  EXPECT_EQ(w->lcb(0)->value(), 1);
  EXPECT_EQ(w->lbj(0)->text(), "1");
  EXPECT_EQ(w->lbj(1)->text(), "2");
}

// A real season's names in 700-twip columns: each head begins as its name
// does and holds on its lines in the head's font.
TEST_F(Vutot, LesEntetesDeColonnesCommencentParLeNom) {
  fixtures::Championnat c(fixtures::premierleague());
  c.journee(1, {{"ARSENAL", "BURNLEY", "1", "0"}});
  vutot* w = ouvrir(c, "ARSENAL", 1);
  ASSERT_TRUE(w);
  Grille* g = w->g1();
  ASSERT_EQ(g->MaxCols(), 20);
  for (int j = 1; j <= 20; ++j) {
    const QString nom = g->GetText(0, j), tete = g->GetText(j, 0);
    SCOPED_TRACE(nom.toStdString());
    const QString debut = tete.section('\n', 0, 0).remove(QStringLiteral("…"));
    EXPECT_TRUE(debut.size() >= 3 && nom.startsWith(debut)) << tete.toStdString();
    g->setCol(j);
    g->setRow(0);
    QFont police(g->FontName());
    police.setPointSizeF(g->FontSize() > 0 ? g->FontSize() : 9);
    police.setBold(g->FontBold());
    const QFontMetrics m(police);
    const QStringList lignes = tete.split('\n');
    EXPECT_LE(lignes.size(), 2);
    for (const QString& l : lignes) EXPECT_LE(m.horizontalAdvance(l), g->ColWidth(j) / 15 - 7) << l.toStdString();
    EXPECT_GE(g->RowHeight(0) / 15, m.height() * lignes.size());
  }
  apercu(w, "vutot_premierleague.png");
}

// A season's 20 names as a league writes them: each line of a head holds whole
// words, or one word cut with "…" that the next line does not go on with; the
// two Manchester clubs read apart, at the opening and with the columns fitted.
TEST_F(Vutot, LesEntetesSeCoupentEntreLesMots) {
  fixtures::Championnat c({"ARSENAL FC", "ASTON VILLA", "BOURNEMOUTH", "BRENTFORD FC", "BRIGHTON & HOVE ALBION",
                           "CHELSEA FC", "CRYSTAL PALACE", "EVERTON FC", "FULHAM FC", "LEICESTER CITY",
                           "LIVERPOOL FC", "MANCHESTER CITY", "MANCHESTER UNITED", "NEWCASTLE UNITED",
                           "NOTTINGHAM FOREST", "OLYMPIQUE LYONNAIS", "SOUTHAMPTON FC", "TOTTENHAM HOTSPUR",
                           "WEST HAM UNITED", "WOLVERHAMPTON WANDERERS"});
  c.journee(1, {{"ARSENAL FC", "CHELSEA FC", "1", "0"}});
  vutot* w = ouvrir(c, "ARSENAL FC", 1);
  ASSERT_TRUE(w);
  Grille* g = w->g1();
  ASSERT_EQ(g->MaxCols(), 20);
  const auto verifier = [&](const char* quand) {
    SCOPED_TRACE(quand);
    QStringList tetes;
    for (int j = 1; j <= 20; ++j) {
      const QStringList mots = w->nomcolonne(j).split(' ');
      const QString tete = g->GetText(j, 0);
      tetes << tete;
      SCOPED_TRACE(tete.toStdString());
      qsizetype suivant = 0;
      bool coupee = false;
      for (const QString& ligne : tete.split('\n')) {
        const QStringList morceaux = ligne.split(' ');
        for (qsizetype t = 0; t < morceaux.size(); ++t) {
          const bool coupe = morceaux[t].endsWith(QStringLiteral("…"));
          const QString m = coupe ? morceaux[t].chopped(1) : morceaux[t];
          qsizetype k = suivant;
          while (k < mots.size() && !(coupe ? mots[k].startsWith(m) : mots[k] == m)) ++k;
          ASSERT_LT(k, mots.size()) << "« " << m.toStdString() << " » is no word of the name";
          if (coupe) { EXPECT_EQ(t, morceaux.size() - 1) << "a cut word ends its line"; }
          suivant = k + 1;
          coupee = coupe;
        }
      }
      if (suivant < mots.size()) { EXPECT_TRUE(coupee) << "words left unshown, and no « … » to tell it"; }
    }
    const int city = rang(g, "Manchester City"), united = rang(g, "Manchester United");
    ASSERT_GT(city * united, 0);
    EXPECT_NE(tetes[city - 1], tetes[united - 1]);
  };
  verifier("opening");
  w->commande(8);
  verifier("columns fitted");
  apercu(w, "vutot_entetes.png");
}

TEST_F(Vutot, MiTempsSansDeplacerLeContexte) {
  fixtures::Championnat c = cinqjours();
  c.buts("NICE", 1, {10, 50});
  vutot* w = ouvrir(c, "LENS", 2);
  ASSERT_TRUE(w);
  G().numequipe = 3;
  const Contexte avant = contexte();
  const auto fichiersavant = fichiers();
  w->lcb(1)->setValue(1);
  w->bouton(10)->setChecked(true);
  w->commande(10);
  Grille* g = w->g1();
  EXPECT_EQ(g->GetText(rang(g, "Nice b"), rang(g, "Nice")), "1-?");
  EXPECT_EQ(g->GetText(rang(g, "Metz"), rang(g, "Lens")), "?-?");
  EXPECT_TRUE(g->GetText(rang(g, "Lens"), rang(g, "Nice")).isEmpty());  // outside the range
  EXPECT_EQ(contexte(), avant);
  EXPECT_EQ(fichiers(), fichiersavant);
}

TEST_F(Vutot, UneCouleurChoisieEstGardeeUneAnnulationNEcritRien) {
  const QByteArray creation = [&] {
    cinqjours().ouvrir(d.racine());
    return d.lire("PARA.BRL");
  }();
  vutot* w = ouvrir(cinqjours());
  ASSERT_TRUE(w);
  // The table top of a new parameters file (780) shows at 850, in the buffer only.
  w->activateWindow();
  // (to the pixel: 850 twips are 56.7 pixels)
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  EXPECT_NEAR(w->g1()->Top(), 850, 15);
  EXPECT_EQ(G().enrpara[2].versreel(), 850);
  const QByteArray avant = d.lire("PARA.BRL");
  EXPECT_EQ(avant, creation);
  {
    RepondeurScripte r;
    RepondeurScripte::Attendu annule;
    annule.genre = ui::Boite::Couleur;
    r.attendre(annule);
    w->cf_Click(0);
    RepondeurScripte::Attendu meme;
    meme.genre = ui::Boite::Couleur;
    meme.reponse.couleur = QColor(192, 255, 255);
    r.attendre(meme);
    w->cf_Click(1);
  }
  EXPECT_EQ(d.lire("PARA.BRL"), avant);
  {
    RepondeurScripte r;
    RepondeurScripte::Attendu rouge;
    rouge.genre = ui::Boite::Couleur;
    rouge.reponse.couleur = QColor(255, 0, 0);
    r.attendre(rouge);
    w->cf_Click(2);
  }
  EXPECT_NE(d.lire("PARA.BRL"), avant);
  QPointer<vutot> ancienne(w);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(ancienne.isNull());
  auto* w2 = qobject_cast<vutot*>(fenetres::afficher(QStringLiteral("vutot")));
  ASSERT_TRUE(w2);
  EXPECT_NE(w2->cf(2)->styleSheet().indexOf("#ff0000"), -1) << w2->cf(2)->styleSheet().toStdString();
  w2->op(0)->click();
  w2->bt()->click();
  Grille* g = w2->g1();
  EXPECT_EQ(fond(g, rang(g, "Nice"), rang(g, "Metz")), couleurs::rgb(255, 0, 0));
}

// A full disk refuses each option: the control shows what it showed, record 1
// stays in the shared buffer for the next save of it.
TEST_F(Vutot, UnDisquePleinRefuseLesOptionsSansToucherAuRecord1) {
  vutot* w = ouvrir(cinqjours());
  ASSERT_TRUE(w);
  const QString pastille = w->cf(1)->styleSheet();
  const bool colore = w->chkc(0)->isChecked();
  const int portee = w->op(1)->isChecked() ? 1 : 0;
  struct Cas {
    const char* nom;
    std::function<void()> sauver;
    std::function<bool()> commeavant;
    bool couleur = false;
  } cas[] = {
      {"chkc", [&] { w->chkc(0)->click(); }, [&] { return w->chkc(0)->isChecked() == colore; }},
      {"op", [&] { w->op(1 - portee)->click(); },
       [&] { return w->op(portee)->isChecked() && !w->op(1 - portee)->isChecked(); }},
      {"cf", [&] { w->cf_Click(1); }, [&] { return w->cf(1)->styleSheet() == pastille; }, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(c.commeavant());
    std::vector<RepondeurScripte::Attendu> dialogues;
    if (c.couleur) dialogues.push_back(panneparametres::couleur(QColor(255, 0, 0)));
    panneparametres::refuser(c.sauver, std::move(dialogues));
    EXPECT_TRUE(c.commeavant());
  }
}

TEST(VueTotale, NomsParOrdreDesCodesEtGenres) {
  EXPECT_EQ(vuetotale::nomstries({"ZURICH", "ÉVIAN", "AJACCIO", "NICE B", "NICE"}),
            QStringList({"Ajaccio", "Nice", "Nice b", "Zurich", "Évian"}));
  struct Cas {
    const char* texte;
    bool inverse;
    int genre;
  } cas[] = {{"2-1", false, 0}, {"2-1", true, 2}, {"1-1", false, 1}, {"F-3", false, 2}, {"FG-", false, 1},
             {"?-1", false, 2}, {"10-9", false, 0}, {".....", false, -1}, {"", false, -1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(vuetotale::genre(QString::fromUtf8(c.texte), c.inverse), c.genre);
  }
}

