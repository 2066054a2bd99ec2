// The fixture list: two days a band, titles and red reasons, a reason and a
// match number typed into their records, the score refused, the team filter.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "championships/cal.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "championships/fenetres_fixture.h"

namespace {

// Loads the fixture list on small championships, drives its grid through keys, combos and signals,
// then compares the cells and the raw bytes of the day and team files. Rows come in bands: a title
// row, then one row per match, with the earlier day from column 1 and the next one from column 7.
// Each box the window is expected to show is given to RepondeurScripte before the action that
// opens it. contexte() is taken before the window loads and compared again after edits, since the
// window works on the same globals as its callers and must leave them as they were.
class FenetreCal : public FenetreJournees {
 protected:
  cal* charger() { return afficherfenetre<cal>("cal"); }
  // The shared context, numbers 1, 3, 6 and their buffers, as bytes and names.
  static QString contexte() {
    Globales& g = G();
    // Zero-filled, so a byte that ecrire() leaves alone compares equal between two calls instead
    // of holding garbage.
    QByteArray j(JournRec::longueur, '\0'), e(EquipRec::longueur, '\0'), c(ClassemRec::longueur, '\0');
    g.enrjourn.ecrire(j.data());
    g.enrequip.ecrire(e.data());
    g.enrclassem.ecrire(c.data());
    return QStringLiteral("%1 %2 %3 %4 %5 %6 ").arg(g.journee).arg(g.nomequipe).arg(g.numequipe)
               .arg(fichier(1).chemin(), fichier(3).chemin(), fichier(6).chemin()) +
           QString::fromLatin1((j + e + c).toHex());
  }
};

}  // namespace

TEST_F(FenetreCal, DeuxJourneesParBandeMotifsEtNumeros) {
  fixtures::Championnat c = sixequipes();
  c.date(3, "VENDREDI 5 SEPTEMBRE 2003");
  c.match(1, 1).butsdom = "2";
  c.match(1, 1).butsext = "0";
  // The match number is the home team's fifth match text; the weather beside it is not shown.
  for (auto [equipe, numero] : {std::pair{"NICE", "B7"}, std::pair{"BREST", "C8"}}) {
    EquipRec& f = c.feuille(equipe, 2);
    f.infosmatch[3] = "Pluie";
    f.infosmatch[4] = numero;
  }
  ouvrir(c);
  Globales& g = G();
  // Puts the shared state somewhere the window has no reason to choose by itself: day 4, team
  // METZ, the second record of the day file in the buffer. Had it stayed on defaults, a window
  // that forgot to restore it could still pass the comparisons with avant.
  g.journee = 4;
  g.nomequipe = "METZ";
  chercherequipe();
  ouvrirjournee();
  lireenr(numero::journee, 2, g.enrjourn);
  ouvrirequip(g.numequipe, 0);
  const QString avant = contexte();
  RepondeurScripte r;
  cal* w = charger();
  ASSERT_NE(w, nullptr);
  w->cb(1)->setCurrentIndex(4);
  Grille* gr = w->g1();
  // Index 4 is day 5, so days 1 to 5 fill three bands of two, each with a title and three matches:
  // 12 rows. The right block of the last band has no day and stays blank.
  ASSERT_EQ(gr->MaxRows(), 3 * 4);
  EXPECT_EQ(gr->GetText(1, 1), "1ère Journée du ");
  EXPECT_EQ(gr->GetText(7, 1), "2 ème Journée du ");
  EXPECT_EQ(gr->GetText(1, 5), "3 ème Journée du Vendredi 5 Septembre 2003");
  EXPECT_EQ(gr->GetText(7, 5), "4 ème Journée du ");
  EXPECT_EQ(gr->GetText(1, 9), "5 ème Journée du ");
  EXPECT_EQ(gr->GetText(7, 9), "");
  EXPECT_EQ(gr->GetText(5, 1), "N° des matchs");
  EXPECT_EQ(gr->GetText(1, 2), "Nice");
  EXPECT_EQ(gr->GetText(2, 2), "2");
  EXPECT_EQ(gr->GetText(3, 2), "0");
  EXPECT_EQ(gr->GetText(12, 4), "2");
  int numeros = 0;
  for (int row = 2; row <= 4; ++row) {
    const QString dom = gr->GetText(7, row);
    // The expected number depends on who plays at home, so the loop does not rely on the order of
    // the matches. A team with a number in its sheet but playing away, as BREST may be, must not
    // show it.
    const QString attendu = dom == "Nice" ? "B7" : dom == "Brest" ? "C8" : "";
    numeros += !attendu.isEmpty();
    EXPECT_EQ(gr->GetText(11, row), attendu) << dom.toStdString();
  }
  // At least one of the two teams has to be at home on day 2, otherwise the loop would have
  // compared blanks alone.
  EXPECT_GE(numeros, 1);
  int ac = 0, ar = 0, nc = 0, nr = 0;
  // An unplayed match has no scores, so its two score columns, 8 and 9, are merged into one cell
  // that holds the reason in red.
  ASSERT_TRUE(gr->GetCellSpan(8, 3, ac, ar, nc, nr));
  EXPECT_EQ(nc, 2);
  gr->setCol(8);
  gr->setRow(3);
  EXPECT_EQ(gr->ForeColor(), couleurs::rgb(255, 0, 0));
  EXPECT_EQ(contexte(), avant);

  // A reason over day 2's second match (BREST - METZ's place: METZ v BREST).
  const QByteArray jour2 = octets("JOURN02.BRL");
  taper(w->g1(), 8, 3, "Terrain gelé");
  QByteArray attendu = jour2;
  // The reason takes 25 bytes at offset 146 of the second record, in Latin-1: 12 characters, é
  // being the single byte E9, then 13 blanks. Comparing the whole file also proves that no
  // neighbouring field or record moved.
  attendu.replace(JournRec::longueur + 146, 25, QByteArray("Terrain gel\xE9") + QByteArray(13, ' '));
  EXPECT_EQ(octets("JOURN02.BRL").toHex(' '), attendu.toHex(' '));
  EXPECT_EQ(gr->GetText(8, 3), "Terrain gelé");

  // A score is refused, and nothing changes.
  const QByteArray jour1 = octets("JOURN01.BRL");
  r.message("Vous ne pouvez pas modifier ou saisir un texte si un score est déjà inscrit");
  taper(w->g1(), 2, 2, "X");
  EXPECT_EQ(gr->GetText(2, 2), "2");
  EXPECT_EQ(octets("JOURN01.BRL"), jour1);

  // A match number in the sheets of the teams that keep one (BREST, not METZ).
  const QByteArray brest = octets("EQUIP04.BRL");
  taper(w->g1(), 11, 3, "A12");
  QByteArray feuille = brest;
  // The number goes into the second record of BREST's sheet, day 2, as 3 characters and 22 blanks.
  // METZ has no sheet, and typing a number must not create one for it.
  feuille.replace(EquipRec::longueur + 4075, 25, QByteArray("A12") + QByteArray(22, ' '));
  EXPECT_EQ(octets("EQUIP04.BRL").toHex(' '), feuille.toHex(' '));
  EXPECT_FALSE(QFile::exists(dossier + "/EQUIP03.BRL"));
  EXPECT_EQ(contexte(), avant);

  // One team: its match of each day, light yellow.
  w->cbc()->setCurrentIndex(w->cbc()->findText("Lens"));
  // With one team chosen a band shrinks to its title and a single match row, so the same five days
  // take 6 rows.
  EXPECT_EQ(gr->MaxRows(), 3 * 2);
  EXPECT_EQ(gr->GetText(4, 2), "Lens");
  gr->setCol(4);
  gr->setRow(2);
  EXPECT_EQ(gr->BackColor(), couleurs::rgb(255, 255, 192));
  gr->setCol(1);
  // The opponent in the same row keeps a white background; the colour marks the chosen team's
  // cell, not the whole match.
  EXPECT_EQ(gr->BackColor(), couleurs::rgb(255, 255, 255));
  EXPECT_EQ(contexte(), avant);
}

TEST_F(FenetreCal, CaseTitresBullesEtUneSeuleJournee) {
  fixtures::Championnat c = sixequipes();
  c.match(1, 1).butsdom = "1";
  c.match(1, 1).butsext = "1";
  ouvrir(c);
  RepondeurScripte r;
  cal* w = charger();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  w->chk()->click();
  int ac = 0, ar = 0, nc = 0, nr = 0;
  ASSERT_TRUE(g->GetCellSpan(1, 1, ac, ar, nc, nr));
  // After this click the title spreads over column 5 as well, which hides the heading of the match
  // numbers; the second click further down brings it back to four columns.
  EXPECT_EQ(nc, 5);
  EXPECT_EQ(g->GetText(5, 1), "");
  struct Cas { int col, row; const char* bulle; };
  // Row 2 has day 1's played match on the left and day 2's unplayed one on the right, so columns 2
  // and 8 get different tips. Titles and team names get none.
  const Cas cas[] = {{2, 2, " Match joué, score inscrit, zone non modifiable. "},
                     {8, 2, " Match non joué, inscrivez ou modifiez le motif. "},
                     {5, 2, " N° du Match (modifiable ici) "},
                     {5, 1, ""},
                     {1, 2, ""}};
  for (const Cas& k : cas) {
    QString texte;
    bool montrer = false;
    // The signal is emitted by hand: the window answers through the two reference arguments, so no
    // mouse or delay is needed.
    Q_EMIT g->TextTipFetch(k.col, k.row, texte, montrer);
    EXPECT_EQ(montrer ? texte : QString(), QString::fromUtf8(k.bulle)) << k.col << " " << k.row;
  }
  // Titles over four columns: the mention's cell and the empty rows of a block have the tip.
  w->chk()->click();
  w->cb(1)->setCurrentIndex(2);  // days 1 to 3: the second band's right block is empty
  EXPECT_EQ(g->GetText(5, 1), "N° des matchs");
  for (const auto& [col, row] : {std::pair(5, 1), std::pair(11, 1), std::pair(11, 6), std::pair(5, 6)}) {
    QString texte;
    bool montrer = false;
    Q_EMIT g->TextTipFetch(col, row, texte, montrer);
    EXPECT_TRUE(montrer) << col << " " << row;
    EXPECT_EQ(texte, " N° du Match (modifiable ici) ");
  }
  // The last day is raised before the first one, so that the range is never reversed until the
  // step that is meant to provoke the message.
  w->cb(1)->setCurrentIndex(5);
  // The last day before the first: the message, then the whole range again.
  w->cb(0)->setCurrentIndex(5);
  r.message("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée.");
  w->cb(1)->setCurrentIndex(2);
  EXPECT_EQ(w->cb(0)->currentIndex(), 0);
  // The first day falls back to 1 while the last stays on day 3: three days, two bands of four
  // rows.
  EXPECT_EQ(g->MaxRows(), 2 * 4);
  fenetres::decharger("cal");
}

TEST_F(FenetreCal, LaFenetreEstPeinteAvantLeRemplissage) {
  ouvrir(sixequipes());
  // The first paint of the window: how far its loading had gone.
  struct Peinture : QObject {
    // -1 means that no paint has been seen yet; the filter records the first one and ignores the
    // rest. Both counts must then be 0, which shows that the window appears before its lists are
    // filled.
    int equipes = -1, lignes = -1;
    bool eventFilter(QObject* o, QEvent* e) override {
      auto* w = qobject_cast<cal*>(o);
      if (w && e->type() == QEvent::Paint && equipes < 0) {
        equipes = w->cbc()->count();
        lignes = w->g1()->MaxRows();
      }
      // The event goes on to its receiver, otherwise the window would never be painted.
      return false;
    }
  } peinture;
  qApp->installEventFilter(&peinture);
  cal* w = charger();
  qApp->removeEventFilter(&peinture);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(peinture.equipes, 0);
  EXPECT_EQ(peinture.lignes, 0);
  EXPECT_GT(w->g1()->MaxRows(), 0);
  fenetres::decharger("cal");
}

TEST_F(FenetreCal, LeChampionnatDUneJourneeNOuvrePasLaListe) {
  fixtures::Championnat c({"NICE", "LENS"});
  c.journee(1, {{"NICE", "LENS", "", ""}});
  ouvrir(c);
  RepondeurScripte r;
  // Qualified because this fixture's own charger() opens the fixture list and hides the one that
  // opens the championship window.
  jx* w = FenetreJx::charger();
  ASSERT_NE(w, nullptr);
  r.message("Il faut au moins 2 journées créées pour utiliser ce module.");
  for (QAction* a : w->barremenus()->findChildren<QAction*>())
    if (a->text() == "Calendrier du championnat, &résultats...") a->trigger();
  // The expected message must have been used up. Without this check the test would also pass if no
  // menu entry had the searched text and nothing had been triggered.
  EXPECT_FALSE(r.reste());
  EXPECT_FALSE(fenetres::estchargee("cal"));
}

TEST_F(FenetreCal, ImprimerLeCalendrierEtCeluiDUneEquipe) {
  ouvrir(sixequipes());
  G().nomchamp = "ligue du sud";
  RepondeurScripte r;
  cal* w = charger();
  ASSERT_NE(w, nullptr);
  struct Cas { const char* equipe; const char* titre; const char* champ; };
  // The full list prints under the championship's name, with capitals put on its words; a single
  // team's list carries the team in the title and leaves that name empty.
  const Cas cas[] = {{"Totalité", "Calendrier du championnat", "Ligue Du Sud"}, {"Lens", "Calendrier de Lens", ""}};
  for (const Cas& k : cas) {
    w->cbc()->setCurrentIndex(w->cbc()->findText(QString::fromUtf8(k.equipe)));
    // The checks run inside the answer, while the print dialog is open, because its fields can't
    // be read once commande() has returned. Capturing k by reference is fine: the answer is used
    // within the same turn of the loop.
    r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog* f) {
                  EXPECT_EQ(G().titreimpr, QString::fromUtf8(k.titre));
                  EXPECT_EQ(G().champimpr, QString::fromUtf8(k.champ));
                  EXPECT_EQ(G().grilleactive, w->g1());
                  EXPECT_EQ(f->findChild<QLineEdit*>("EspT")->text(), "1");
                  EXPECT_EQ(f->findChild<QLineEdit*>("margh")->text(), "400");
                  EXPECT_FALSE(f->findChild<QCheckBox*>("chkpage")->isChecked());
                }});
    w->commande(1);
    EXPECT_FALSE(r.reste());
  }
}
