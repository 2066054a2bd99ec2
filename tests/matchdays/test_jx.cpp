/*
 * Drives the matchday window jx through its own widgets and checks what it shows, what it leaves
 * in the shared state G() and what it writes to disk. A test builds a championship, opens it with
 * an optional lambda that alters the parameter records, and then loads the window, which reads
 * those records at loading. Message boxes are answered by a RepondeurScripte: the expected text
 * and the reply are queued before the action that raises the box, and its vues list keeps what was
 * shown. Grid coordinates are column first, then row: columns 1 and 4 hold the teams, 2 and 3
 * their goals, and a row is a match.
 */
#include <QFile>
#include <sys/stat.h>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include "core/boutonimage.h"
#include "core/dates.h"
#include "core/fonds.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "core/reglages.h"
#include "jx_fixture.h"
#include "support/fond.h"
#include "support/glissement.h"
#include "support/panne.h"
#include "matchdays/jx_journee.h"
#include "standings/calculclassement.h"
#include "platform/ui/dialogues.h"

namespace {

using fixtures::Championnat;
// The day's question and the layout's question both contain these words, so a test that meets both
// must queue its answers in the order in which they are asked.
const QString question = QStringLiteral("Des modifications ont été effectuées.");

// Loading takes the points scale, the ban on draws, the day and the team from the parameter
// records. The stored day is 0, so the window falls back on the last day with a score, here day 7.
TEST_F(FenetreJx, OuvertureBaremeNulsEtJourneeRetrouvee) {
  Championnat c = sixequipes();
  c.journee(7, {{"NICE", "LENS", "2", "0"}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
  ouvrir(c, [&] {
    // The record is read, changed and written back, so the fields this test does not touch keep
    // their values.
    ParaRec r7 = enregistrementparametres(7);
    r7[38] = Valeur::entier(1);
    // Slots 40 to 57 hold the 18 values of the scale: slot 43, for instance, receives "13" and
    // must come back as baremepoints[3] = 13.
    for (int i = 0; i < 18; ++i) r7[40 + i] = Valeur::texte(QString::number(10 + i));
    r7[57] = Valeur::texte(" ");  // an empty slot counts 0
    r7[69] = Valeur::entier(1);
    ecrireenregistrementparametres(7, r7);
    param(1, 20, Valeur::texte("0"));
    // The name is stored in lower case between blanks; the window must still find METZ, whose
    // match is on row 2.
    param(1, 19, Valeur::texte(" metz "));
  });
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(G().baremepoints[size_t(i)], 10 + i) << i;
  EXPECT_EQ(G().baremepoints[17], 0);
  EXPECT_EQ(G().nulsadmis, 0);
  EXPECT_TRUE(w->windowTitle().endsWith("   (ce championnat n'admet pas les matchs nuls)")) << w->windowTitle().toStdString();
  EXPECT_EQ(G().derjournee, 7);
  EXPECT_EQ(G().journee, 7);
  EXPECT_EQ(w->journeeaffichee(), 7);
  EXPECT_EQ(w->lcb()->value(), 7);
  EXPECT_EQ(w->g1()->GetText(2, 1), "2");
  EXPECT_EQ(G().nomequipe, "METZ");
  EXPECT_EQ(w->g1()->ActiveRow(), 2) << "the cursor on the current team";
}

// The title names the match number of the day's sheet; a day past the end of
// the sheets' file reads as zero bytes and has no number to name.
TEST_F(FenetreJx, LeTitreSansNumeroPourUnJourAuDelaDesFeuilles) {
  Championnat c = sixequipes();
  // One sheet is written, for day 1, so day 2 lies past the end of that team's sheets. The blanks
  // round the number must not reach the title.
  c.feuille("METZ", 1).infosmatch[4] = " 12 ";
  ouvrir(c, [&] { param(1, 19, Valeur::texte(" metz ")); });
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->journeeaffichee(), 1);
  EXPECT_TRUE(w->windowTitle().contains("     Match n° 12")) << w->windowTitle().toStdString();
  w->lcb()->setValue(2);
  ASSERT_EQ(w->journeeaffichee(), 2);
  EXPECT_FALSE(w->windowTitle().contains("Match n")) << w->windowTitle().toStdString();
}

// The day's date pasted from elsewhere with characters that do not print is its 8 digits.
TEST_F(FenetreJx, UneDateColleeSansCeQuiNeSImprimePas) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  // A zero-width space, a soft hyphen and a line ending surround the digits. Once they are
  // dropped, 26041997 remains, which is Saturday 26 April 1997.
  r.saisie("Tapez la date de la journée", QStringLiteral("\u200B2604\u00AD1997\r\n"));
  w->lbd_MouseUp(Qt::RightButton, Qt::ControlModifier);
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(w->lbd()->text(), datelongue("26041997", 0));
  EXPECT_TRUE(w->lbd()->text().startsWith("Samedi 26"));
}

// With a stored day of 0 and no score anywhere there is no last played day to return to, so day 1
// is shown. Without a scale of its own in the parameters, the championship gets the official one.
TEST_F(FenetreJx, OuvertureSansJourneeJoueeEtBaremeOfficiel) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("0")); });
  RepondeurScripte r;
  jx* w = charger();
  EXPECT_EQ(w->journeeaffichee(), 1);
  EXPECT_EQ(G().baremepoints, Championnat::baremeofficiel());
  // Draws allowed is -1 and draws refused is 0, as in the test above, so the flag must not be
  // compared with 1.
  EXPECT_EQ(G().nulsadmis, -1);
  EXPECT_FALSE(w->windowTitle().contains("matchs nuls"));
  EXPECT_EQ(w->mlog()->text(), "Essai");
  EXPECT_EQ(w->mul(0)->text(), " 1ère  Journée ");
}

// Nine teams leave one idle on a full day. Day 1 lists eight of them in four matches, and the
// ninth, Paris SG, is named as exempt.
TEST_F(FenetreJx, ExemptEtTotaux) {
  Championnat c({"NICE", "LENS", "METZ", "BREST", "SAINT ETIENNE", "LYON", "LILLE", "NANTES", "PARIS SG"});
  c.journee(1, {{"NICE", "LENS", "F", "3"}, {"METZ", "BREST", "2", "1"}, {"LYON", "LILLE", "0", "0"},
                {"NANTES", "SAINT ETIENNE", "1", "4"}});
  // METZ has no opponent yet, so both BREST and SAINT ETIENNE are absent from the day and no
  // single team can be called exempt.
  c.journee(2, {{"NICE", "LENS", "", ""}, {"METZ", "", "", ""}, {"LYON", "LILLE", "", ""}, {"NANTES", "PARIS SG", "", ""}});
  ouvrir(c, [&] { param(1, 20, Valeur::texte("1")); });
  RepondeurScripte r;
  jx* w = charger();
  EXPECT_TRUE(w->exemp()->isVisibleTo(w));
  EXPECT_EQ(w->exemp()->text(), "  Exempt : Paris Sg  ");
  // "F" counts 0: 0 + 2 + 0 + 1 at home, 3 + 1 + 0 + 4 away.
  EXPECT_EQ(w->nbu(0)->text(), "3");
  EXPECT_EQ(w->nbu(1)->text(), "8");
  EXPECT_EQ(w->nbu(2)->text(), "11");
  // Day 2: a match still without its away team, and after the last played day.
  w->lcb()->setValue(2);
  EXPECT_FALSE(w->exemp()->isVisibleTo(w));
  // No day after day 1 has a score, so the totals stay empty here instead of showing 0.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(w->nbu(i)->text().isEmpty());
}

// Covers the entries a score cell treats specially: a forfeit fills in the opponent's goals,
// another letter is refused, and a team already entered that day needs a confirmation.
TEST_F(FenetreJx, SaisieDesButsForfaitLettreRefuseeEtEquipeEnDouble) {
  ouvrir(sixequipes(), [&] {
    param(7, 28, Valeur::texte("4"));  // goals of a forfeit winner at home
    param(7, 29, Valeur::texte("7"));  // and away
    param(1, 20, Valeur::texte("1"));
  });
  RepondeurScripte r;
  jx* w = charger();
  // F for the home team gives the away side the 7 goals of an away winner. F for the away team,
  // further down, gives the home side 4. The two values differ so that a mix-up shows.
  taper(w, 2, 1, "f");
  EXPECT_EQ(w->g1()->GetText(2, 1), "F");
  EXPECT_EQ(w->g1()->GetText(3, 1), "7");
  EXPECT_EQ(w->g1()->ActiveCol(), 2);
  EXPECT_EQ(w->g1()->ActiveRow(), 2) << "Enter after F: next row's home goals";
  taper(w, 3, 2, "F");
  EXPECT_EQ(w->g1()->GetText(2, 2), "4");
  EXPECT_EQ(w->journeemodifiee(), -1);
  // Digits and Enter: home goals, away goals, next match.
  taper(w, 2, 3, "2");
  EXPECT_EQ(w->g1()->ActiveCol(), 3);
  EXPECT_EQ(w->g1()->ActiveRow(), 3);
  r.message("Tapez un chiffre de 0 à 9 ou la lettre \"F\" (forfait) ou la lettre \"P\" (perdu sur tapis vert) ou la "
            "touche \"Suppr\" pour effacer des scores.");
  taper(w, 3, 3, "x", false);
  // Escape leaves the cell after the refused letter, and the cell must be empty again, not hold
  // the x.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(w->g1()->GetText(3, 3), "");
  EXPECT_EQ(r.vues.back().titre, "BRALO-II");
  // The mask keeps the icon bits of the style, so the comparison does not depend on which buttons
  // the box has.
  EXPECT_EQ(r.vues.back().style & 0x70, ui::style::Critique);
  // A team already on row 3 at home, typed on row 1 away: No puts the old name back.
  G().nomequipe = "LENS";
  r.message("SAINT ETIENNE est déjà inscrit à la ligne n° 3 (à domicile)\r\n\r\nVoulez-vous l'inscrire quand même ?",
            ui::reponse::Non);
  // The name is typed in lower case and must still be recognised as the SAINT ETIENNE of row 3.
  taper(w, 4, 1, "saint etienne");
  EXPECT_EQ(w->g1()->GetText(4, 1), "LENS");
  EXPECT_EQ(r.vues.back().titre, "Inscrire les équipes");
  EXPECT_EQ(r.vues.back().style, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2);
  EXPECT_EQ(G().codeappel, 0);
}

// Enter must move on even when the typed value equals the one already in the cell. If it stayed
// there, the digits that follow would land one cell too early and shift the scores after it.
TEST_F(FenetreJx, EntreeAvanceMemeQuandLaValeurRetapeeEstLaMeme) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  // The focus is looked up again for each key, because typing into a cell may hand the focus to an
  // editor. Digits convert directly, as the Qt key codes for 0 to 9 equal their character codes.
  auto touches = [](const QString& t) {
    for (QChar c : t) QTest::keyClick(QApplication::focusWidget(), c == QLatin1Char('\n') ? Qt::Key_Return : Qt::Key(c.toLatin1()));
  };
  w->g1()->SetActiveCell(2, 1);
  w->g1()->vue()->setFocus();
  // Four entries fill two rows from left to right: 3-1 on row 1, then 1-2 on row 2.
  touches("3\n1\n1\n2\n");
  w->g1()->SetActiveCell(2, 1);
  w->g1()->vue()->setFocus();
  // 1-1 then 0-2: the away 1 is retyped as it was.
  touches("1\n1\n0\n2\n");
  EXPECT_EQ(w->g1()->GetText(2, 1), "1");
  EXPECT_EQ(w->g1()->GetText(3, 1), "1");
  EXPECT_EQ(w->g1()->GetText(2, 2), "0");
  EXPECT_EQ(w->g1()->GetText(3, 2), "2");
  EXPECT_EQ(w->g1()->ActiveCol(), 2);
  EXPECT_EQ(w->g1()->ActiveRow(), 3);
  // Enter on a goal cell left alone moves on too.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(w->g1()->ActiveCol(), 3);
  EXPECT_EQ(w->g1()->ActiveRow(), 3);
}

// Undo must bring back the loaded content, the cursor and the drawing, so the grid is compared as
// an image as well as cell by cell.
TEST_F(FenetreJx, AnnulerRendLaGrilleCommeElleAEteChargee) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  Grille* g = w->g1();
  // With a layout file, which Annuler loads again into the grid on screen.
  ASSERT_TRUE(fichiergrille::enregistrer(*g, chemingrille("Journees.V07")));
  // The cursor and the focus are part of the image, so they are set before the reference is taken
  // and set again before Ctrl+Z. Otherwise the images could differ for a reason that has nothing
  // to do with undoing.
  g->SetActiveCell(3, 2);
  g->vue()->setFocus();
  const QImage avant = g->grab().toImage();
  taper(w, 2, 2, "4");
  g->SetActiveCell(3, 2);
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g->GetText(2, 2), "");
  EXPECT_EQ(g->ActiveCol(), 3);
  EXPECT_EQ(g->ActiveRow(), 2);
  // Drawn as loaded: the same fonts, the same cursor.
  EXPECT_EQ(g->grab().toImage(), avant);
}

// Field 69 of parameter record 7 forbids draws. A 2-2 then brings a warning, but the score is kept
// and the cursor still goes on to the next match.
TEST_F(FenetreJx, NulInterditAvertiALaSaisie) {
  ouvrir(sixequipes(), [&] { param(7, 69, Valeur::entier(1)); });
  RepondeurScripte r;
  jx* w = charger();
  taper(w, 2, 1, "2");
  // The message is queued after the home goals are typed, since a draw exists once the second
  // score is in.
  r.message("Tapez le score des tirs au buts puis cliquez sur le bouton \"T\" à droite ou modifiez les paramètres.");
  taper(w, 3, 1, "2");
  EXPECT_EQ(w->g1()->GetText(3, 1), "2") << "the score stays as typed";
  EXPECT_EQ(w->g1()->ActiveCol(), 2);
  EXPECT_EQ(w->g1()->ActiveRow(), 2);
}

// Saving replaces the fields shown in the grid inside the stored match record. Date, time, place,
// referees, status and the penalty mark belong to other windows and must survive the save.
TEST_F(FenetreJx, EnregistrerGardeLesChampsDesAutresEtAvertitDesNuls) {
  Championnat c = sixequipes();
  c.match(2, 1).datematch = "14/09/2002";
  c.match(2, 1).heure = 1530;
  c.match(2, 1).lieu = "Stade du Ray";
  c.match(2, 1).arbitres = "M. Dupont";
  c.match(2, 1).statut = "Remis";
  c.match(2, 2).tirsaubut = 1;
  c.date(2, "Samedi 14 Septembre 2002");
  c.journee(1, {{"NICE", "LENS", "1", "0"}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
  ouvrir(c, [&] {
    param(7, 69, Valeur::entier(1));
    param(1, 20, Valeur::texte("2"));
  });
  RepondeurScripte r;
  jx* w = charger();
  EXPECT_EQ(G().derjournee, 1);
  EXPECT_EQ(w->lbd()->text(), "Samedi 14 Septembre 2002");
  // Scores are laid out in pairs: match k takes entries 2(k-1) and 2k-1, so match 2 takes entries
  // 2 and 3, "2" and "2". The last pair is blank and must not count as a third draw.
  const QStringList scores = {"1", "1", "2", "2", "", ""};
  for (int k = 1; k <= 3; ++k) {
    w->g1()->SetText(2, k, scores[2 * (k - 1)]);
    w->g1()->SetText(3, k, scores[2 * k - 1]);
  }
  // The stored name holds 25 characters, so the last three are cut and the record ends in
  // "Football C".
  w->g1()->SetText(4, 3, "Lyon Olympique Football Club");  // 28 characters
  // The cells were filled by SetText rather than typed, so the test marks the day as changed
  // itself.
  w->marquerjournee(-1);
  // The history gets a size of 6 by 10 first; otherwise finding it empty after the save would
  // prove nothing.
  G().histoclassement.redimensionner(6, 10);
  r.message("Il y a 2 matchs nuls pour cette journée.\r\n\r\nOr vous avez indiqué");
  w->valider();
  ASSERT_EQ(r.vues.size(), 1u);
  const JournRec m1 = match(2, 1), m3 = match(2, 3);
  EXPECT_EQ(m1.butsdom.trimmed(), "1");
  EXPECT_EQ(m1.datematch, "14/09/2002");
  EXPECT_EQ(m1.heure, 1530);
  EXPECT_EQ(m1.lieu.trimmed(), "Stade du Ray");
  EXPECT_EQ(m1.arbitres.trimmed(), "M. Dupont");
  EXPECT_EQ(m1.statut.trimmed(), "Remis");
  EXPECT_EQ(m1.datetexte.trimmed(), "Samedi 14 Septembre 2002");
  EXPECT_EQ(match(2, 2).tirsaubut, 1) << "a scored match keeps its mark";
  EXPECT_EQ(m3.equipeext, "Lyon Olympique Football C");
  EXPECT_EQ(G().derjournee, 2);
  EXPECT_EQ(G().histoclassement.borne1() + G().histoclassement.borne2(), 0) << "emptied";
  EXPECT_EQ(w->journeemodifiee(), 0);
  // The parameters are read again from the file, so the check bears on what was written and not on
  // the copy in memory.
  lireparametres();
  EXPECT_EQ(G().enrpara[20].verstexte(), "2");
}

// Follows the score buttons, then the "T" button, which turns a stored score into a penalty
// shoot-out. The mark is toggled by the panel's OK and lives in one byte of the match record.
TEST_F(FenetreJx, BoutonsDeScoreEtTirsAuBut) {
  Championnat c = sixequipes();
  c.journee(1, {{"NICE", "LENS", "10", "9"}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "1", "1"}});
  ouvrir(c, [&] {
    param(7, 69, Valeur::entier(1));
    param(1, 20, Valeur::texte("1"));
  });
  RepondeurScripte r;
  jx* w = charger();
  // Two right-clicks type a two-digit number and move on.
  w->g1()->SetActiveCell(2, 2);
  // A right-click leaves the number open for a second digit: 3 then 1 makes 31, and the cursor
  // goes on to the away goals.
  QTest::mouseClick(w->scor(3), Qt::RightButton);
  EXPECT_EQ(w->g1()->GetText(2, 2), "3");
  QTest::mouseClick(w->scor(1), Qt::RightButton);
  EXPECT_EQ(w->g1()->GetText(2, 2), "31");
  EXPECT_EQ(w->g1()->ActiveCol(), 3);
  // A right-click then a left click: the first digit alone.
  QTest::mouseClick(w->scor(3), Qt::RightButton);
  QTest::mouseClick(w->scor(5), Qt::LeftButton);
  EXPECT_EQ(w->g1()->GetText(3, 2), "3");
  EXPECT_EQ(w->g1()->ActiveRow(), 3);
  // "T" reads the stored match of the active row.
  w->g1()->SetActiveCell(1, 1);
  QTest::mouseClick(w->scor(10), Qt::LeftButton);
  ASSERT_TRUE(w->cadt()->isVisible());
  EXPECT_EQ(w->lbt(0)->text(),
            "Nice - Lens s'est terminé par l'épreuve des tirs au but et Nice l'a emporté 10 tirs au but à 9.");
  EXPECT_TRUE(w->lbt(5)->text().endsWith("2 points pour Nice et 1 point pour Lens")) << w->lbt(5)->text().toStdString();
  EXPECT_FALSE(w->g1()->isEnabled());
  // OK: the typed scores are offered for saving first, then byte 171 flips on disk.
  const QByteArray avant = octets("JOURN01.BRL");
  // Answering No drops the scores entered with the buttons, which is why the cell of match 2 is
  // empty once the grid has been refilled from the file.
  r.message(question, ui::reponse::Non);
  QTest::mouseClick(w->lbt(1), Qt::LeftButton);
  const QByteArray apres = octets("JOURN01.BRL");
  EXPECT_EQ(apres[171], '\x01');
  EXPECT_EQ(apres.left(171), avant.left(171));
  EXPECT_EQ(apres.mid(172), avant.mid(172));
  EXPECT_FALSE(w->cadt()->isVisible());
  EXPECT_EQ(w->g1()->GetText(2, 2), "") << "refilled from the file";
  // Column and row select the cell whose background is then read.
  auto fond = [&](int col, int row) {
    w->g1()->setCol(col);
    w->g1()->setRow(row);
    return w->g1()->BackColor();
  };
  // Row 2 has no penalty mark, so its away cell gives the ordinary colour. The later comparison
  // with a home cell holds because both goal columns share that colour.
  const uint32_t normal = fond(3, 2);
  EXPECT_EQ(fond(2, 1), 192u) << "the penalty-kick colours of the panel's swatches";
  EXPECT_NE(normal, 192u);
  EXPECT_NE(normal, couleurs::aucune) << "a colour of its own, not the sheet's";
  // A second OK removes it; a stored draw is refused.
  w->g1()->SetActiveCell(2, 1);
  QTest::mouseClick(w->scor(10), Qt::LeftButton);
  EXPECT_TRUE(w->lbt(5)->text().contains("Pour annuler ce choix, cliquez sur \"OK\"."));
  QTest::mouseClick(w->lbt(1), Qt::LeftButton);
  EXPECT_EQ(octets("JOURN01.BRL")[171], '\x00');
  EXPECT_EQ(fond(2, 1), normal) << "the column's own colours back";
  // Row 3 is stored as 1-1. A shoot-out must have a winner, so the panel does not open.
  w->g1()->SetActiveCell(2, 3);
  r.message("Il ne peut donc pas s'agir d'un score nul");
  QTest::mouseClick(w->scor(10), Qt::LeftButton);
  EXPECT_FALSE(w->cadt()->isVisible());
  EXPECT_EQ(r.vues.back().titre, "Tirs au but");
}

// The penalty-kick panel's title, sentence and explanation keep their own
// background over the panel's texture.
TEST_F(FenetreJx, LePanneauDesTirsSeLitSurSaTexture) {
  Championnat c = sixequipes();
  c.journee(1, {{"NICE", "LENS", "10", "9"}});
  ouvrir(c, [&] {
    param(7, 69, Valeur::entier(1));
    param(1, 20, Valeur::texte("1"));
  });
  RepondeurScripte r;
  jx* w = charger();
  w->g1()->SetActiveCell(1, 1);
  QTest::mouseClick(w->scor(10), Qt::LeftButton);
  ASSERT_TRUE(w->cadt()->isVisible());
  // The texture is replaced by a plain magenta, so that a pixel of it showing through a label can
  // be recognised by its exact colour.
  const QColor texture(255, 0, 255);
  fond::couleur(w->cadt(), texture);
  // The colour must first be found in the panel itself; without that, finding none in the labels
  // would mean nothing.
  ASSERT_GT(pointsdufond(w->cadt(), texture), 0);
  for (QWidget* l : {static_cast<QWidget*>(w->lbt(0)), static_cast<QWidget*>(w->lbt(5)),
                     w->cadt()->findChild<QWidget*>("cad1l1")})
    EXPECT_EQ(pointsdufond(l, texture), 0) << l->objectName().toStdString();
}

// The team panel shows each name whole, accents included, every team in
// view, and opening it changes no file.
TEST_F(FenetreJx, LePanneauDesEquipesMontreLesAccents) {
  Championnat c({"Étoile Sportive", "LENS", "ÉCOLE DE FOOT", "BREST", "SAINT ETIENNE", "LYON"});
  c.journee(1, {{"Étoile Sportive", "LENS", "", ""}, {"ÉCOLE DE FOOT", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
  ouvrir(c);
  // Opening the panel rewrites names for display, such as "ÉCOLE DE FOOT" to "École De Foot". The
  // teams file is kept here to check that this stays on the screen.
  const QByteArray equipes = octets("CLASSEM.BRL");
  RepondeurScripte r;
  jx* w = charger();
  QTest::keyClick(w, Qt::Key_F3);
  ASSERT_TRUE(w->cad1()->isVisible());
  QListWidget* lc = w->lc();
  ASSERT_EQ(lc->count(), 6);
  EXPECT_EQ(lc->item(0)->text(), "Étoile Sportive");
  EXPECT_EQ(lc->item(2)->text(), "École De Foot");
  // Each row's name is as high, in lines of ink, as the name drawn with room all round.
  const auto encre = [](const QImage& im, const QRect& r) {
    // A line counts as inked when it has at least one pixel darker than grey level 160, and the
    // inner loop stops at the first one found.
    int lignes = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      bool vue = false;
      for (int x = r.left(); x <= r.right() && !vue; ++x) vue = qGray(im.pixel(x, y)) < 160;
      lignes += vue;
    }
    return lignes;
  };
  // A highlighted row could have a dark background that would be counted as ink, so selection and
  // current item are removed before the picture is taken.
  lc->clearSelection();
  lc->setCurrentItem(nullptr);
  const QImage vue = lc->viewport()->grab().toImage();
  for (int i = 0; i < lc->count(); ++i) {
    const QRect ligne = lc->visualItemRect(lc->item(i));
    EXPECT_TRUE(lc->viewport()->rect().contains(ligne)) << "row " << i << " out of view";
    // The reference is three times as high as the row, with the text in the middle third, so an
    // accent that rises above the row is still drawn whole.
    QImage libre(ligne.width(), ligne.height() * 3, QImage::Format_RGB32);
    libre.fill(Qt::white);
    QPainter p(&libre);
    p.setFont(lc->font());
    p.setPen(Qt::black);
    p.drawText(QRect(0, ligne.height(), ligne.width(), ligne.height()), Qt::AlignCenter, lc->item(i)->text());
    p.end();
    // A row that clips an accent or a descender shows fewer inked lines than the free drawing, and
    // the comparison then fails.
    EXPECT_GE(encre(vue, ligne), encre(libre, libre.rect())) << "row " << i << " cuts its name";
  }
  EXPECT_EQ(octets("CLASSEM.BRL"), equipes);
}

// The "T" button needs draws to be forbidden, and the "tapis vert" button needs a current team.
// Each refuses with its own message when its condition is missing.
TEST_F(FenetreJx, TapisVertEtTirsRefusesQuandLesNulsSontAdmis) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  r.message("Ce bouton n'est actif que si vous interdisez les matchs nuls");
  QTest::mouseClick(w->scor(10), Qt::LeftButton);
  EXPECT_FALSE(w->cadt()->isVisible());
  G().nomequipe.clear();
  r.message("Positionnez la sélection sur une équipe");
  QTest::mouseClick(w->scor(12), Qt::LeftButton);
  G().nomequipe = "METZ";
  w->g1()->SetActiveCell(1, 2);
  // The answer 1 is stored behind the letter P, so Metz, at home on row 2, gets "P1" in its goals
  // cell.
  r.saisie("Metz a perdu ce match sur \"tapis vert\" contre Brest", "1");
  QTest::mouseClick(w->scor(12), Qt::LeftButton);
  EXPECT_EQ(w->g1()->GetText(2, 2), "P1");
  EXPECT_EQ(r.vues.back().titre, "Match Perdu");
  EXPECT_EQ(r.vues.back().contexte, 44) << "the box's Help button";
  r.saisie("a perdu ce match", "");
  QTest::mouseClick(w->scor(12), Qt::LeftButton);
  EXPECT_EQ(w->g1()->GetText(2, 2), "P1") << "an empty answer changes nothing";
}

// Leaving a changed day raises the question before the other day is loaded, and Yes must write the
// scores to the day being left. An unchanged day is left without a question, and the moves stop at
// both ends.
TEST_F(FenetreJx, ChangerDeJourneeDemandeDEnregistrerLaJourneeQuittee) {
  Championnat c = sixequipes();
  // Days 11 and 12 are added so that the heading is also checked with two digits and the last day
  // is 12.
  for (int j = 11; j <= 12; ++j)
    c.journee(j, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
  ouvrir(c, [&] { param(1, 20, Valeur::texte("3")); });
  RepondeurScripte r;
  jx* w = charger();
  EXPECT_EQ(w->mul(0)->text(), " 3 ème  Journée ");
  taper(w, 2, 1, "4");
  taper(w, 3, 1, "1");
  r.message(question, ui::reponse::Oui);
  QTest::keyClick(w->g1()->vue(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w->journeeaffichee(), 4);
  EXPECT_EQ(match(3, 1).butsdom.trimmed(), "4");
  EXPECT_EQ(match(3, 1).butsext.trimmed(), "1");
  // Day 4 is on screen by now; its file must not have received the scores typed for day 3.
  EXPECT_EQ(match(4, 1).butsdom.trimmed(), "");
  EXPECT_EQ(w->mul(0)->text(), " 4 ème  Journée ");
  // No change: no question. The day bar takes the user to day 12.
  w->lcb()->setValue(12);
  EXPECT_EQ(w->mul(0)->text(), " 12 ème  Journée ");
  QTest::keyClick(w->g1()->vue(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w->journeeaffichee(), 12) << "the last day stays the last";
  w->lcb()->setValue(1);
  QTest::keyClick(w->g1()->vue(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w->journeeaffichee(), 1);
  EXPECT_EQ(w->mul(0)->text(), " 1ère  Journée ");
  // One box in total: the later moves, from days without a change, asked nothing.
  EXPECT_EQ(r.vues.size(), 1u);
}

// A day that cannot be written is said with its cause; the day file and the day stored for the next opening stay.
TEST_F(FenetreJx, UnDisquePleinNeChangeNiLaJourneeNiLesParametres) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("3")); });
  RepondeurScripte r;
  jx* w = charger();
  const QByteArray jour = octets("JOURN03.BRL"), para = octets("PARA.BRL");
  taper(w, 2, 2, "3");
  taper(w, 3, 2, "0");
  {
    // The limit is one byte less than the day file needs, so writing the whole day cannot succeed.
    // It applies until the end of the block.
    LimiteTaille limite(rlim_t(jour.size()) - 1);
    r.message("\"m_Click\" de JX\r\nN° de l'erreur : 60\r\n\r\nLe fichier « JOURN03.BRL » n'a pas été "
              "enregistré. La taille permise pour un fichier est dépassée.");
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  }
  EXPECT_EQ(octets("JOURN03.BRL"), jour);
  EXPECT_EQ(octets("PARA.BRL"), para);
  EXPECT_EQ(r.vues.size(), 1u);
  // The typed scores are still in the grid after the failure, so saving again without the limit is
  // enough to store them.
  w->valider();
  EXPECT_EQ(match(3, 2).butsdom.trimmed(), "3");
}

// A day file that is a FIFO is said at loading, shown as a day without match,
// never read (no block) and never written: its save is refused with the cause.
TEST_F(FenetreJx, UneJourneeQuiEstUnTubeEstSignaleeEtJamaisLue) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("2")); });
  const QString tube = dossier + "/JOURN03.BRL";
  QFile::remove(tube);
  // The pipe has neither reader nor writer, so an ordinary blocking open of it would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0644), 0);
  RepondeurScripte r;
  // Queued before the window loads, because the odd file is reported at loading although the day
  // shown then is day 2.
  r.message("Le fichier de la journée \"JOURN03.BRL\" n'est pas un fichier ordinaire");
  jx* w = charger();
  w->lcb()->setValue(3);
  // The day may read as zero bytes, so null characters are removed before the text is compared
  // with an empty one.
  EXPECT_EQ(w->g1()->GetText(1, 1).remove(QChar(0)).trimmed(), "");  // a day without match
  r.message("N° de l'erreur : 75\r\n\r\nLe fichier « JOURN03.BRL » n'est pas un fichier ordinaire");
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  // The pipe must still be there: the refused save has not replaced it with a regular file.
  EXPECT_TRUE(QFileInfo(tube).exists() && !QFileInfo(tube).isFile());
}

// The window keeps its own record of the day on screen. Saving must follow that and not
// G().journee, which other code can change; otherwise the scores of day 3 would overwrite day 10.
TEST_F(FenetreJx, EnregistrerEcritLaJourneeAfficheeQuoiQueDiseLeContexte) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("3")); });
  const QByteArray dix = octets("JOURN10.BRL");
  RepondeurScripte r;
  jx* w = charger();
  taper(w, 2, 2, "3");
  taper(w, 3, 2, "0");
  G().journee = 10;  // a computation moved the shared day behind the window's back
  r.message(question, ui::reponse::Oui);
  w->lcb()->setValue(5);
  EXPECT_EQ(match(3, 2).butsdom.trimmed(), "3");
  EXPECT_EQ(match(3, 2).butsext.trimmed(), "0");
  EXPECT_EQ(octets("JOURN10.BRL"), dix);
  // The save command too.
  taper(w, 2, 3, "1");
  G().journee = 10;
  w->valider();
  EXPECT_EQ(match(5, 3).butsdom.trimmed(), "1");
  EXPECT_EQ(octets("JOURN10.BRL"), dix);
  // Saving also brings the shared day back to the one on screen.
  EXPECT_EQ(G().journee, 5);
}

// Closing stores the current team and day, remembers the championship for the next run and removes
// empty files from its folder. Answering No to the question drops the typed score without stopping
// the rest.
TEST_F(FenetreJx, FermerEcritLesParametresLesReglagesEtSupprimeLesFichiersVides) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("2")); });
  // Opening for writing creates a file of length 0. Three more cases follow that the clean-up must
  // leave alone: an empty file in a subfolder, an empty file outside, and a link to that one.
  QFile(dossier + "/VIDE.BRL").open(QIODevice::WriteOnly);
  QDir().mkpath(dossier + "/sous");
  QFile(dossier + "/sous/VIDE.BRL").open(QIODevice::WriteOnly);
  QFile(d.chemin("dehors.BRL")).open(QIODevice::WriteOnly);
  QFile::link(d.chemin("dehors.BRL"), dossier + "/LIEN.BRL");
  RepondeurScripte r;
  jx* w = charger();
  taper(w, 2, 1, "5");
  G().nomequipe = "LENS";
  r.message(question, ui::reponse::Non);
  fenetres::decharger("jx");
  EXPECT_FALSE(fenetres::estchargee("jx"));
  EXPECT_FALSE(QFile::exists(dossier + "/VIDE.BRL"));
  EXPECT_TRUE(QFile::exists(dossier + "/sous/VIDE.BRL"));
  EXPECT_TRUE(QFileInfo(dossier + "/LIEN.BRL").isSymLink());
  EXPECT_TRUE(QFile::exists(d.chemin("dehors.BRL")));
  EXPECT_EQ(match(2, 1).butsdom.trimmed(), "") << "No: nothing saved";
  EXPECT_FALSE(fichier(numero::para).estOuvert());
  G().repertoirecourant = dossier;
  // Closing has shut the parameters file, so it is opened again before its records can be read
  // from disk.
  fichier(numero::para).ouvrir(dossier + "/PARA.BRL", ParaRec::longueur);
  lireparametres();
  EXPECT_EQ(G().enrpara[19].verstexte(), "LENS");
  EXPECT_EQ(G().enrpara[20].verstexte(), "2");
  ouvrirreglages();
  EXPECT_EQ(lirereglage(champs::dernierchampionnat), "Essai");
  EXPECT_EQ(lirereglage(champs::dernierdossier), d.racine());
}

// The quit question with typed scores, shown for real: its close box and Esc
// leave the program open with the scores typed, and Oui saves them.
TEST_F(FenetreJx, LaQuestionEnQuittantNAttendQueSesBoutons) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("2")); });
  RepondeurScripte r;
  jx* w = charger();
  taper(w, 2, 1, "5");
  r.boitereelle(question, [&](QDialog& b) {
    // A refused close returns false. Closing the box and pressing Esc must both leave it waiting,
    // with nothing saved, until one of its buttons is clicked.
    EXPECT_FALSE(b.close());
    echapboite(b);
    EXPECT_TRUE(b.isVisible());
    EXPECT_TRUE(fenetres::estchargee("jx"));
    EXPECT_EQ(w->g1()->GetText(2, 1), "5");
    EXPECT_EQ(match(2, 1).butsdom.trimmed(), "");
    QTest::mouseClick(boutonboite(b, "Oui"), Qt::LeftButton);
  });
  // Closing may destroy the window. The guarded pointer then becomes null, where the plain one
  // would dangle.
  QPointer<jx> fenetre = w;
  w->close();
  EXPECT_TRUE(!fenetre || !fenetre->isVisible());
  EXPECT_EQ(match(2, 1).butsdom.trimmed(), "5");
}

// A day typed and the layout changed: the day's question comes first, before
// anything of the closing runs, then the layout's (the same words: told apart
// by what each answer writes).
TEST_F(FenetreJx, EnQuittantLaJourneeEstDemandeeAvantLaDisposition) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("2")); });
  RepondeurScripte r;
  jx* w = charger();
  taper(w, 2, 1, "4");
  G().grillemodifiee[6] = true;
  // If the order were reversed, the day would get the No and the layout the Yes: the score would
  // be missing from the file and Journees.V07 would exist. The two checks at the end detect
  // exactly that.
  r.message(question, ui::reponse::Oui);  // the day
  r.message(question, ui::reponse::Non);  // the layout
  w->close();
  EXPECT_EQ(match(2, 1).butsdom.trimmed(), "4");
  EXPECT_FALSE(QFile::exists(dossier + "/Journees.V07"));
}

// Quitter in the running program, with working windows still open: the event
// loop ends (the timer only stops a loop that would not, and fails the test).
TEST_F(FenetreJx, QuitterTermineLaBoucleDEvenementsDuProgramme) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  fenetres::afficher("FCLASS");
  fenetres::afficher("classbut");
  // A zero delay runs the action once the event loop has started, so quitting is tested from
  // inside the loop it must end.
  QTimer::singleShot(0, w, [w] { w->m(11)->trigger(); });
  QTimer garde;
  garde.setSingleShot(true);
  // Exit code 99 differs from the 0 of a normal end, so a loop stopped by the 20-second timer
  // fails the check on exec().
  QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  garde.start(20000);
  QPointer<jx> fenetre = w;
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(!fenetre || !fenetre->isVisible());
  EXPECT_FALSE(fenetres::estchargee("FCLASS"));
  EXPECT_FALSE(fenetres::estchargee("classbut"));
}

// Going back to the chooser saves the day when the answer is Yes and closes the championship's
// files, but leaves the settings file open, as the program goes on running.
TEST_F(FenetreJx, RetourAuChoixDesChampionnats) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("2")); });
  RepondeurScripte r;
  jx* w = charger();
  taper(w, 2, 1, "2");
  r.message(question, ui::reponse::Oui);
  w->menugestion()->trigger();
  EXPECT_FALSE(fenetres::estchargee("jx"));
  EXPECT_EQ(match(2, 1).butsdom.trimmed(), "2");
  EXPECT_FALSE(fichier(numero::classem).estOuvert());
  EXPECT_TRUE(fichier(numero::reglages).estOuvert());
  EXPECT_TRUE(fenetres::estchargee("frmForm"));
  EXPECT_EQ(G().codeappel, 0);
}

// A parameters record that does not read is mended once, with its message:
// the window loads, saves and returns to the chooser without an error.
TEST_F(FenetreJx, UnEnregistrementDeParametresIllisibleNeBloqueRien) {
  ouvrir(sixequipes(), [&] {
    // The remaining bytes of the record are zero, so the unknown tag on its first field is what
    // makes it unreadable.
    char abime[1136] = {0x63, 0};  // a type tag the program does not know
    fichier(numero::para).ecrire(3, abime);
  });
  RepondeurScripte r;
  r.message("Le fichier des paramètres de ce championnat (PARA.BRL) est endommagé");
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  w->valider();
  w->menugestion()->trigger();
  EXPECT_FALSE(fenetres::estchargee("jx"));
  EXPECT_TRUE(fenetres::estchargee("frmForm"));
  // The message appeared at loading alone; the save and the return to the chooser found a record
  // that reads again.
  EXPECT_EQ(r.vues.size(), 1u);
}

// Three stray bytes make the file 6 * 85 + 3 = 513 bytes long. The six whole teams are used, which
// gives three matches a day, and the tail stays in the file.
TEST_F(FenetreJx, FichierDesEquipesTronque) {
  ouvrir(sixequipes());
  QFile f(dossier + "/CLASSEM.BRL");
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("xyz");
  f.close();
  RepondeurScripte r;
  r.message("n'est pas un multiple de 85.\r\n\r\nSeules les 6 équipes entières");
  jx* w = charger();
  EXPECT_EQ(G().nbequipes, 6);
  EXPECT_EQ(w->g1()->MaxRows(), 3);
  EXPECT_EQ(QFileInfo(dossier + "/CLASSEM.BRL").size(), 6 * 85 + 3) << "the tail is kept";
}

// A day file read as far as its whole matches go is copied whole beside it
// before the first save over it, and the message at opening names the copy;
// a second save keeps the copy as the file was.
class JourneeGardee : public FenetreJx {
 protected:
  // Day 1 of two matches cut to `entiers` whole matches and `reste` bytes more.
  void enregistrerpardessus(int entiers, int reste, const char* dit) {
    Championnat ch({"NICE", "LENS", "METZ", "BREST"});
    ch.journee(1, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
    ouvrir(ch, [&] { param(1, 20, Valeur::texte("1")); });
    // Builds the damaged file: whole match records first, then filler. With 1 and 77 it is 175 +
    // 77 = 252 bytes long.
    const QByteArray jour = octets("JOURN01.BRL").left(entiers * JournRec::longueur) + QByteArray(reste, 'Z');
    QFile f(dossier + "/JOURN01.BRL");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(jour);
    f.close();
    RepondeurScripte r;
    r.message(QString::fromUtf8(dit) +
              "\r\n\r\nAvant sa première modification, le fichier sera copié tel qu'il est sous le nom "
              "\"JOURN01.BRL.ANC\".");
    jx* w = charger();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(QFile::exists(dossier + "/JOURN01.BRL.ANC")) << "opening writes nothing";
    // Match 2 is not whole in either of the damaged files, so the save has to write past the last
    // readable record.
    taper(w, 2, 2, "3");
    taper(w, 3, 2, "1");
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(match(1, 2).butsdom.trimmed(), "3");
    EXPECT_EQ(octets("JOURN01.BRL.ANC"), jour);
    // By the second save the day file is already the rewritten one. Copying it again would lose
    // the original, so the copy must stay as it was and no second copy may appear.
    taper(w, 2, 1, "2");
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(octets("JOURN01.BRL.ANC"), jour);
    EXPECT_FALSE(QFile::exists(dossier + "/JOURN01.BRL1.ANC")) << "one copy";
    EXPECT_EQ(r.vues.size(), 1u);
  }
};

// 116 bytes are less than one record, so no match is read and the day starts out blank.
TEST_F(JourneeGardee, SansMatchEntier) {
  enregistrerpardessus(0, 116, "Il ne contient aucun match entier ; le fichier est conservé tel quel.");
}

TEST_F(JourneeGardee, UnMatchEntierEt77Octets) {
  enregistrerpardessus(1, 77, "Seul le match entier qu'il contient est pris en compte ; la fin du fichier est "
                              "conservée telle quelle.");
}

// The teams file the standings rewrite in place: copied first as well.
TEST_F(FenetreJx, UnFichierDesEquipesGardeTelQuelEstCopieAvantSonEcriture) {
  Championnat c = sixequipes();
  // One played match gives the computation points to record, so the teams file is bound to change.
  c.journee(1, {{"NICE", "LENS", "2", "0"}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
  ouvrir(c);
  QFile f(dossier + "/CLASSEM.BRL");
  ASSERT_TRUE(f.open(QIODevice::Append));
  f.write("xyz");
  f.close();
  const QByteArray avant = octets("CLASSEM.BRL");
  RepondeurScripte r;
  r.message("fin du fichier est conservée telle quelle.\r\n\r\nAvant sa première modification, le fichier sera "
            "copié tel qu'il est sous le nom \"CLASSEM.BRL.ANC\".");
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(QFile::exists(dossier + "/CLASSEM.BRL.ANC"));
  int16_t premier = 1;
  calculclassement(premier, 10, 20);
  // The file must really have changed; otherwise a copy equal to the old content would not show
  // that it was taken before the write.
  ASSERT_NE(octets("CLASSEM.BRL"), avant) << "the standings were written";
  EXPECT_EQ(octets("CLASSEM.BRL.ANC"), avant);
}

// Loading the window with no championship open must neither fail nor show a message, and unloading
// it must ask nothing.
TEST_F(FenetreJx, SansChampionnatOuvertRienNeSeCharge) {
  RepondeurScripte r;
  auto* w = qobject_cast<jx*>(fenetres::charger("jx"));
  ASSERT_NE(w, nullptr);
  fenetres::decharger("jx");
  EXPECT_TRUE(r.vues.empty());
}

}  // namespace

// Closing with a changed layout and a Yes writes Journees.V07, and the next opening reads it. The
// saved layout sets the column widths, while the rows still come from the day's matches.
TEST_F(FenetreJx, LaDispositionDeLaGrilleEstGardeeDansJourneesV07) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("1")); });
  {
    RepondeurScripte r;
    jx* w = charger();
    w->g1()->setColWidth(1, 4321);
    G().grillemodifiee[6] = true;
    r.message(question, ui::reponse::Oui);  // the layout question
    fenetres::decharger("jx");
  }
  ASSERT_TRUE(QFile::exists(dossier + "/Journees.V07"));
  // The flag is cleared by the save, so the same change would not be asked about again.
  EXPECT_FALSE(G().grillemodifiee[6]);
  ouvrirreglages();  // closing ended the run and closed every file
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("1")); });
  RepondeurScripte r;
  jx* w = charger();
  EXPECT_EQ(w->g1()->ColWidth(1), 4321);
  EXPECT_EQ(w->g1()->MaxRows(), 3) << "the day is filled over the saved layout";
}

TEST_F(FenetreJx, LaGrilleSeDeplaceAvecCtrlEtMarqueLaDisposition) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  // Cleared first, so that finding it set afterwards can be put down to the move itself.
  G().grillemodifiee[6] = false;
  verifierdeplacementgrille(*w->g1());
  EXPECT_TRUE(G().grillemodifiee[6]);
}
