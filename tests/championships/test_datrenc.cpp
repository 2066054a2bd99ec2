// The match dates window: its day blocks and colours, the "Joué" and "Remis"
// states, the bytes its typed cells write, and its tools (filter, copy down,
// referees from the match sheets, printing).
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "championships/datrenc.h"
#include "core/boutonimage.h"
#include "core/dates.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "platform/ui/barrenavigation.h"
#include "support/flechebarre.h"
#include "socle/horloge.h"
#include "championships/fenetres_fixture.h"

namespace {

class FenetreDatrenc : public FenetreJournees {
 protected:
  void TearDown() override {
    FenetreJournees::TearDown();
    horloge::fixerAujourdhui(std::nullopt);
  }
  datrenc* charger() { return afficherfenetre<datrenc>("datrenc"); }
  // The row of a key ("05-03"); 0 when none.
  static int ligne(datrenc* w, const QString& cle) {
    for (int r = 1; r <= w->g1()->MaxRows(); ++r)
      if (w->g1()->GetText(11, r) == cle) return r;
    return 0;
  }
  static void cellule(Grille* g, int c, int r) {
    g->setCol(c);
    g->setRow(r);
  }
  QMap<QString, QByteArray> journees() const {
    QMap<QString, QByteArray> m;
    for (int j = 1; j <= 10; ++j) m[nomFichierNumerote("JOURN", j)] = octets(nomFichierNumerote("JOURN", j));
    return m;
  }
};

// Six teams, days 1 to 10; NICE at home on odd days, away on even ones.
fixtures::Championnat alternee() {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST", "SAINT ETIENNE", "LYON"});
  for (int j = 1; j <= 10; ++j) {
    if (j % 2) c.journee(j, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
    else c.journee(j, {{"LENS", "NICE", "", ""}, {"BREST", "METZ", "", ""}, {"LYON", "SAINT ETIENNE", "", ""}});
  }
  return c;
}

}  // namespace

TEST_F(FenetreDatrenc, BlocsCouleursEtEtats) {
  horloge::fixerAujourdhui(QDate(2002, 8, 20));
  fixtures::Championnat c = sixequipes();
  c.equipe("LENS").equipesuivie = 1;
  c.date(1, "SAMEDI 10 AOÛT 2002").date(3, "Samedi 24 Août 2002").date(5, "Samedi 7 Septembre 2002");
  c.match(3, 1).butsdom = "2";
  c.match(3, 1).butsext = "1";
  c.match(3, 2).datematch = "18/08/2002";  // its own date, past
  c.match(5, 1).datematch = "20/08/2002";  // today: neither played nor not
  c.match(5, 2).datematch = "25/09/2002";
  ouvrir(c);
  G().enrreglages.memoireseule().couleurs[11] = int32_t(couleurs::rgb(10, 20, 30));
  G().enrreglages.memoireseule().couleurs[12] = int32_t(couleurs::rgb(200, 210, 220));
  RepondeurScripte r;
  datrenc* w = charger();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  ASSERT_EQ(g->MaxRows(), 10 * 6);
  EXPECT_EQ(g->GetText(1, 1), "Samedi 10 Août 2002   (1)");
  EXPECT_EQ(g->GetText(1, 7), "   (2)");
  cellule(g, 1, 1);
  EXPECT_EQ(g->RowHeight(1), 400);
  EXPECT_EQ(g->BackColor(), couleurs::rgb(255, 255, 223));
  EXPECT_TRUE(g->FontBold());
  EXPECT_EQ(g->ForeColor(), couleurs::rgb(0, 0, 128));
  EXPECT_EQ(g->TypeHAlign(), alignement::centre);
  EXPECT_EQ(g->CellTag(), "L");
  int ac = 0, ar = 0, nc = 0, nr = 0;
  ASSERT_TRUE(g->GetCellSpan(1, 1, ac, ar, nc, nr));
  EXPECT_EQ(nc, 9);
  cellule(g, 5, 2);
  EXPECT_EQ(g->RowHeight(2), 100);
  EXPECT_EQ(g->BackColor(), couleurs::rgb(0, 255, 255));
  EXPECT_EQ(g->RowHeight(3), 300);
  cellule(g, 6, 3);  // LENS, away on day 1
  EXPECT_EQ(g->BackColor(), couleurs::rgb(10, 20, 30));
  EXPECT_EQ(g->ForeColor(), couleurs::rgb(200, 210, 220));
  cellule(g, 3, 3);
  EXPECT_EQ(g->BackColor(), couleurs::rgb(255, 255, 255));
  EXPECT_EQ(ligne(w, "05-03"), 4 * 6 + 5);

  // A past day's unscored matches are put off, on screen and on disk; a day without date is not.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(g->GetText(1, 2 + k), "Remis");
    EXPECT_EQ(match(1, k).statut, "Remis                    ");
    EXPECT_EQ(g->GetText(1, 6 + 2 + k), "");
  }
  struct Cas { const char* cle; const char* joue; };
  const Cas cas[] = {{"03-01", "Oui"}, {"03-02", "Oui"}, {"03-03", "Non"}, {"05-01", ""}, {"05-02", "Non"}};
  for (const Cas& k : cas) EXPECT_EQ(g->GetText(2, ligne(w, k.cle)), k.joue) << k.cle;
  EXPECT_EQ(g->GetText(1, ligne(w, "03-03")), "");  // 24 August is not past

  // Typing is refused in columns 2 to 6 and on title rows.
  const QByteArray avant = octets("JOURN05.BRL");
  taper(w->g1(), 3, ligne(w, "05-01"), "X");
  taper(w->g1(), 4, ligne(w, "05-01"), "3");
  taper(w->g1(), 9, 1, "X");
  EXPECT_EQ(g->GetText(3, ligne(w, "05-01")), "Nice");
  EXPECT_EQ(g->GetText(4, ligne(w, "05-01")), "");
  EXPECT_EQ(g->GetText(9, 1), "");
  EXPECT_EQ(octets("JOURN05.BRL"), avant);
}

TEST_F(FenetreDatrenc, OuverteSurUneEquipeVisiteuseLaColonneDesReceveursSeVoit) {
  fixtures::Championnat c = sixequipes();
  ouvrir(c);
  G().journee = 1;
  G().nomequipe = c.match(1, 1).equipeext.trimmed();
  RepondeurScripte r;
  datrenc* w = charger();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->g1()->ActiveCol(), 6);
  EXPECT_EQ(w->g1()->LeftCol(), 1);
}

// Shown modally, as the program shows it: either day bar's arrow held down
// browses the days, the grid following, and a box over the window stops it
// at the day it came on (this window's change asks nothing: the box is the test's).
TEST_F(FenetreDatrenc, DansLaFenetreModaleUnAppuiTenuParcourtLesJours) {
  ouvrir(sixequipes());
  const struct {
    int barre;
    QStyle::SubControl fleche;
    int depart, boite;  // the bar's value at the press, and when the box comes
  } cas[] = {{1, QStyle::SC_ScrollBarSubLine, 10, 6}, {0, QStyle::SC_ScrollBarAddLine, 1, 4}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.barre);
    RepondeurScripte r;
    r.modalereelle(QStringLiteral("datrenc"), [&](QDialog& d) {
      auto* w = qobject_cast<datrenc*>(&d);
      ASSERT_NE(w, nullptr);
      BarreNavigation* b = w->lcb(c.barre);
      ASSERT_EQ(b->value(), c.depart);
      const QMetaObject::Connection boite = QObject::connect(b, &BarreNavigation::changement, w, [&](int v) {
        if (v == c.boite) ui::msgbox(QStringLiteral("Essai"), ui::style::OK, QStringLiteral("BRALO-II"));
      });
      r.boitereelle("Essai", repondreapres(b, QStringLiteral("OK")));
      appuyerbarre(b, c.fleche);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !r.reste(); }, 5000)) << b->value();
      EXPECT_FALSE(b->repete()) << "the box took the press";
      relacherbarre(b, c.fleche);
      QObject::disconnect(boite);
      EXPECT_EQ(b->value(), c.boite);
      EXPECT_EQ(w->lbj(c.barre)->text(), QString::number(c.boite));
      const int premier = c.barre == 0 ? c.boite : 1, dernier = c.barre == 1 ? c.boite : 10;
      EXPECT_EQ(w->g1()->MaxRows(), (dernier - premier + 1) * 6);
      b->setValue(c.depart);
      d.close();
    });
    fenetres::affichermodal(QStringLiteral("datrenc"));
    EXPECT_FALSE(r.reste());
  }
}

TEST_F(FenetreDatrenc, LesSaisiesEcriventLeurSeulChamp) {
  horloge::fixerAujourdhui(QDate(2002, 8, 1));
  fixtures::Championnat c = sixequipes();
  for (int j = 1; j <= 10; ++j) c.date(j, datelongue(QDate(2002, 9, 7).addDays(7 * (j - 1)).toString("ddMMyyyy"), 0));
  ouvrir(c);
  Globales& g = G();
  g.journee = 7;
  g.nomequipe = "METZ";
  g.numequipe = 3;
  ouvrirjournee();
  lireenr(numero::journee, 2, g.enrjourn);
  const QString chemin3 = fichier(numero::journee).chemin();
  QByteArray tampon(JournRec::longueur, '\0');
  g.enrjourn.ecrire(tampon.data());
  const auto avant = journees();
  RepondeurScripte r;
  datrenc* w = charger();
  ASSERT_NE(w, nullptr);
  const int row = ligne(w, "04-02");
  taper(w->g1(), 7, row, "050903");
  EXPECT_EQ(w->g1()->GetText(7, row), "05/09/2003");
  taper(w->g1(), 8, row, "20h45");
  taper(w->g1(), 9, row, "Stade municipal");
  fenetres::decharger("datrenc");
  const QByteArray apres = octets("JOURN04.BRL");
  QByteArray attendu = avant["JOURN04.BRL"];
  const int debut = JournRec::longueur;  // record 2
  attendu.replace(debut + 26, 10, "05/09/2003");
  attendu.replace(debut + 92, 2, QByteArray::fromHex("FD07"));
  attendu.replace(debut + 96, 25, "Stade municipal          ");
  EXPECT_EQ(apres.toHex(' '), attendu.toHex(' '));
  for (auto it = avant.begin(); it != avant.end(); ++it) {
    if (it.key() != "JOURN04.BRL") {
      EXPECT_EQ(octets(it.key()), it.value()) << it.key().toStdString();
    }
  }
  EXPECT_EQ(g.journee, 7);
  EXPECT_EQ(g.nomequipe, "METZ");
  EXPECT_EQ(g.numequipe, 3);
  EXPECT_EQ(fichier(numero::journee).chemin(), chemin3);
  QByteArray tampon2(JournRec::longueur, '\0');
  g.enrjourn.ecrire(tampon2.data());
  EXPECT_EQ(tampon2, tampon);
}

TEST_F(FenetreDatrenc, FiltreRecopieArbitresEtImpression) {
  horloge::fixerAujourdhui(QDate(2002, 8, 1));
  fixtures::Championnat c = alternee();
  c.feuille("LENS", 1).infosmatch[0] = "M. DURAND";  // the away team's sheet
  c.feuille("METZ", 1).infosmatch[0] = "M. PETIT";   // home, BREST keeps none
  c.feuille("NICE", 1).infosmatch[0] = "M. NON PRIS";
  c.match(1, 3).arbitres = "M. Deja";
  c.feuille("LYON", 1).infosmatch[0] = "M. AUTRE";
  ouvrir(c);
  RepondeurScripte r;
  datrenc* w = charger();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();

  g->SetActiveCell(3, ligne(w, "01-01"));
  w->commande(16);
  EXPECT_EQ(g->MaxRows(), 5 * 4);
  EXPECT_EQ(w->lb()->text(), "5 Occurrences trouvées");
  EXPECT_EQ(g->GetText(1, 1), "   (1)");
  EXPECT_EQ(g->GetText(3, 3), "Nice");
  EXPECT_EQ(g->GetText(1, 5), "   (3)");
  w->commande(1);
  EXPECT_EQ(g->MaxRows(), 60);
  w->chk()->setChecked(true);
  g->SetActiveCell(3, ligne(w, "01-01"));
  w->commande(16);
  EXPECT_EQ(g->MaxRows(), 10 * 4);
  EXPECT_EQ(w->lb()->text(), "10 Occurrences trouvées");
  w->commande(1);
  EXPECT_TRUE(w->lb()->text().isEmpty());

  // Copy down over days 1 and 2: every match row, none of the others.
  g->SetActiveCell(9, 3);
  g->SetText(9, 3, "Stade A");
  g->SetSelection(9, 3, 9, 11);
  w->commande(5);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(match(1, k).lieu, k == 1 ? QString(25, ' ') : "Stade A                  ");
    EXPECT_EQ(match(2, k).lieu, "Stade A                  ");
  }
  EXPECT_EQ(g->GetText(9, 7), "");

  QTest::mouseClick(w->cmda(), Qt::LeftButton);
  EXPECT_EQ(g->GetText(10, ligne(w, "01-01")), "M. Durand");
  EXPECT_EQ(g->GetText(10, ligne(w, "01-02")), "M. Petit");
  EXPECT_EQ(g->GetText(10, ligne(w, "01-03")), "M. Deja");
  EXPECT_EQ(match(1, 1).arbitres, "M. Durand                ");
  EXPECT_EQ(match(1, 2).arbitres, "M. Petit                 ");

  G().nomchamp = "ligue du sud";
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog* f) {
                EXPECT_EQ(G().titreimpr, "Dates des rencontres");
                EXPECT_EQ(G().champimpr, "Ligue Du Sud");
                EXPECT_EQ(G().grilleactive, g);
                EXPECT_EQ(f->findChild<QLineEdit*>("margh")->text(), "300");
                EXPECT_EQ(f->findChild<QLineEdit*>("margB")->text(), "100");
                EXPECT_TRUE(f->findChild<QRadioButton*>("ori1")->isChecked());
                int ac = 0, ar = 0, nc = 0, nr = 0;
                g->GetCellSpan(1, 1, ac, ar, nc, nr);
                EXPECT_EQ(nc, 10);
              }});
  w->commande(9);
  int ac = 0, ar = 0, nc = 0, nr = 0;
  g->GetCellSpan(1, 1, ac, ar, nc, nr);
  EXPECT_EQ(nc, 9);
}

TEST_F(FenetreDatrenc, CollerCouperEtHeureRefusee) {
  horloge::fixerAujourdhui(QDate(2002, 8, 1));
  fixtures::Championnat c = sixequipes();
  c.match(2, 1).lieu = "Stade du Ray";
  c.match(2, 1).heure = 1530;
  ouvrir(c);
  RepondeurScripte r;
  datrenc* w = charger();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  const int row = ligne(w, "02-01");
  const QByteArray avant = octets("JOURN02.BRL");
  taper(g, 8, row, "25h00");
  EXPECT_EQ(g->GetText(8, row), "15h30");
  EXPECT_EQ(octets("JOURN02.BRL"), avant);
  // Delete cuts the place, and the record loses it.
  g->SetActiveCell(9, row);
  g->vue()->setFocus();
  QTest::keyClick(g->vue(), Qt::Key_Delete);
  EXPECT_EQ(g->GetText(9, row), "");
  EXPECT_EQ(match(2, 1).lieu, QString(25, ' '));
  // The cut text pasted on another match is written there.
  const int autre = ligne(w, "02-03");
  g->SetActiveCell(9, autre);
  w->commande(4);
  EXPECT_EQ(g->GetText(9, autre), "Stade du Ray");
  EXPECT_EQ(match(2, 3).lieu, "Stade du Ray             ");
  // A place copied from a web page: what does not print left out, its no-break space kept
  // (a place is no name), the row ended at its line break.
  QGuiApplication::clipboard()->setText(QStringLiteral("Stade\u00A0du\u200B Ro\u00ADy\r"));
  g->SetActiveCell(9, ligne(w, "02-02"));
  w->commande(4);
  EXPECT_EQ(octets("JOURN02.BRL").mid(JournRec::longueur + 96, 25), QByteArray("Stade\xA0" "du Roy").leftJustified(25, ' '));
  // The state list takes a reason of its own as well.
  taper(g, 1, autre, "Neige");
  EXPECT_EQ(match(2, 3).statut, "Neige                    ");
  // A range that ends before it starts lists nothing, and the tools then do nothing.
  w->lcb(0)->setValue(4);
  w->lcb(1)->setValue(2);
  EXPECT_EQ(w->lbj(1)->text(), "2");
  EXPECT_EQ(g->MaxRows(), 0);
  w->commande(16);
  w->commande(5);
  EXPECT_EQ(g->MaxRows(), 0);
}
