// The return legs: the question, the two day orders, and the team files cleared.
#include <QApplication>
#include <QFile>

#include "calendrier.h"
#include "championships/calendriers.h"
#include "core/fichiersdonnees.h"
#include "support/repondeur.h"

namespace {

// The whole box text is spelled out, since lancer passes only its first paragraph to creerretours
// and the rest has to come from there.
const QString questionAttendue = QStringLiteral(
    "Les 3 matchs \"Aller\" ont été créé.\r\n\r\n"
    "Le programme va inscrire les 3 matchs \"Retours\".\r\n\r\n"
    "VOULEZ VOUS QUE LE MATCH RETOUR DE LA 1ERE JOURNEE SOIT LE DERNIER MATCH DE LA SAISON ?\r\n\r\n");

// A record of these bytes once blanked by the given clearer, on its own file.
QByteArray vierge(const DossierTemp& d, const QByteArray& plein, int numero, void (*vider)(int, int)) {
  // The file must be open under its number before the clearer runs, and is closed before the bytes
  // are read back. It holds a single record, so vider(1, 1) covers it entirely.
  d.ecrire("REF.BRL", plein);
  fichier(numero).ouvrir(d.chemin("REF.BRL"), int(plein.size()));
  vider(1, 1);
  fichier(numero).fermer();
  const QByteArray v = d.lire("REF.BRL");
  // The same name serves again for a record of another size, so the file is removed after each
  // use.
  QFile::remove(d.chemin("REF.BRL"));
  return v;
}

}  // namespace

class Retours : public TestCalendrier {
 protected:
  const QByteArray plein = QByteArray(175, 'Z');

  // 4 teams, first legs 1-2 3-4 / 1-3 4-2 / 4-1 2-3, a score on day 1 and
  // leftovers on days 4 to 6 (a third record past the matches).
  void SetUp() override {
    TestCalendrier::SetUp();
    equipes({"A", "B", "C", "D"});
    // With 4 teams a day has two matches, so the third record of each file must still be all Z
    // after both the first legs and the returns.
    for (int j = 1; j <= 6; ++j) d.ecrire(nomJournee(j), plein + plein + plein);
    ASSERT_TRUE(creercalendrier());
    QByteArray j1 = d.lire(nomJournee(1));
    // Three bytes replace three, so the record keeps its 175 bytes. A score carried over to the
    // return day would fail the comparison with rencontre, which is given only the two names.
    j1.replace(86, 3, "3  ");
    d.ecrire(nomJournee(1), j1);
  }

  void lancer(int bouton) {
    RepondeurScripte r;
    r.message(questionAttendue, bouton);
    creerretours(QStringLiteral("Les 3 matchs \"Aller\" ont été créé.\r\n\r\n"));
    // Guards the vues[0] below: without a box, the helper stops here instead of reading past the
    // end.
    ASSERT_EQ(r.vues.size(), 1u);
    const ui::Boite& b = r.vues[0];
    EXPECT_EQ(b.texte, questionAttendue);
    EXPECT_EQ(b.titre, QStringLiteral("Matchs retours"));
    EXPECT_EQ(b.style, ui::style::OuiNonAnnuler | ui::style::Question | ui::style::BoutonAide);
    EXPECT_EQ(b.contexte, 9);
    // The hourglass of the copy is gone.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }

  void jourAttendu(int jour, const char* dom1, const char* ext1, const char* dom2, const char* ext2) {
    SCOPED_TRACE(jour);
    EXPECT_EQ(enregistrement(jour, 1), rencontre(dom1, ext1));
    EXPECT_EQ(enregistrement(jour, 2), rencontre(dom2, ext2));
    EXPECT_EQ(enregistrement(jour, 3), plein);
  }
};

TEST_F(Retours, NonChaqueJourRevientDansLOrdre) {
  // With 3 first-leg days, day d comes back on day d + 3 with the sides exchanged: 1-2 3-4 of day
  // 1 becomes 2-1 4-3 on day 4.
  lancer(ui::reponse::Non);
  jourAttendu(4, "B", "A", "D", "C");
  jourAttendu(5, "C", "A", "B", "D");
  jourAttendu(6, "A", "D", "C", "B");
  EXPECT_EQ(G().nbjournees, 6);
  EXPECT_EQ(G().journee, 6);
  EXPECT_FALSE(QFile::exists(d.chemin(nomJournee(7))));
}

TEST_F(Retours, OuiLePremierJourFermeLaSaison) {
  // Day 1 is moved to the end: days 2, 3 and 1 come back on days 4, 5 and 6.
  lancer(ui::reponse::Oui);
  jourAttendu(4, "C", "A", "B", "D");
  jourAttendu(5, "A", "D", "C", "B");
  jourAttendu(6, "B", "A", "D", "C");
  EXPECT_EQ(G().nbjournees, 6);
  EXPECT_EQ(G().journee, 6);
}

TEST_F(Retours, AnnulerNEcritRien) {
  // Day 4 already holds leftovers, so any write, even a blanking, would show.
  const QByteArray j4 = d.lire(nomJournee(4));
  lancer(ui::reponse::Annuler);
  EXPECT_EQ(d.lire(nomJournee(4)), j4);
  EXPECT_EQ(G().nbjournees, 3);
}

TEST_F(Retours, VideLesFichiersDesEquipesSansEnCreer) {
  // Team 1 has goals, team 3 match sheets, each for 8 days.
  const QByteArray but(2431, 'b'), feuille(4573, 'q');
  d.ecrire("BUT01.BRL", but.repeated(8));
  d.ecrire("EQUIP03.BRL", feuille.repeated(8));
  // The expected blanks come from the clearers themselves, so the test is about which days are
  // cleared, not about the blank layout. The two ASSERT_NE make sure that the clearers do change
  // something.
  const QByteArray butVide = vierge(d, but, numero::buts, viderbuts);
  const QByteArray feuilleVide = vierge(d, feuille, numero::equip, viderfeuilles);
  ASSERT_NE(butVide, but);
  ASSERT_NE(feuilleVide, feuille);

  lancer(ui::reponse::Oui);

  const QByteArray b = d.lire("BUT01.BRL");
  const QByteArray e = d.lire("EQUIP03.BRL");
  ASSERT_EQ(b.size(), 8 * 2431);
  ASSERT_EQ(e.size(), 8 * 4573);
  for (int j = 1; j <= 8; ++j) {
    SCOPED_TRACE(j);
    // Here D is 3, so records 4 to 7 are blanked, bytes 7293 to 17016 of BUT01.BRL. Days 1 to 3
    // and day 8 must keep their contents.
    const bool vide = j >= 4 && j <= 7;  // days D + 1 to 2D + 1
    EXPECT_EQ(b.mid((j - 1) * 2431, 2431), vide ? butVide : but);
    EXPECT_EQ(e.mid((j - 1) * 4573, 4573), vide ? feuilleVide : feuille);
  }
  // These teams had no file before the run, and clearing must not make one.
  for (const char* nom : {"BUT02.BRL", "BUT03.BRL", "BUT04.BRL", "EQUIP01.BRL", "EQUIP02.BRL", "EQUIP04.BRL"})
    EXPECT_FALSE(QFile::exists(d.chemin(nom))) << nom;
}
