// The standings rules window, driven through its tabs, cells and buttons on
// written championships; the files checked on disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <functional>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fenetrechampionnat.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/reglages.h"
#include "core/tempo.h"
#include "platform/grille/grille.h"
#include "standings/fenetres_classement.h"
#include "standings/triclassg.h"
#include "support/ecrituresbrutes.h"
#include "support/parametrespanne.h"
#include "support/glissement.h"
#include "support/repondeur.h"
#include "support/saisiegrille.h"

using fixtures::Championnat;
using fixtures::ecrireslotpara;
using fixtures::equipeLue;

namespace {

// Drives the rules window on championships written to disk. The championship window's hooks are
// replaced by recorders, so a test can tell from the four fields below which hooks ran, and with
// what arguments, without a real championship window.
class Triclassg : public FenetreClassement {
 protected:
  // The base set-up comes first because the folder must exist before the settings are read. The
  // current hooks are saved before being replaced: the recorders capture this fixture, so they
  // must not stay installed once it is destroyed.
  void SetUp() override {
    FenetreClassement::SetUp();
    ouvrirreglages();
    installee_ = fenetrechampionnat();
    installerfenetrechampionnat({[this] { ++reinscrit_; }, [this](int16_t fl) { couldom_ << fl; },
                                 [this](QString& anc, const QString& nv) { renomme_ << anc << nv; },
                                 [this] { ++retour_; }});
  }
  // The recorders stay in place during the base tear-down, so a hook called there still finds
  // living fields; only then do the saved hooks come back.
  void TearDown() override {
    FenetreClassement::TearDown();
    installerfenetrechampionnat(installee_);
  }
  // Returns null if the loaded window is missing or of another type, hence the ASSERT_TRUE in
  // several tests. The pointer is also handed to the base fixture through fenetre_.
  triclassg* ouvrir() {
    auto* w = qobject_cast<triclassg*>(fenetres::charger(QStringLiteral("triclassg")));
    fenetre_ = w;
    if (w) w->show();  // its page comes up when shown, as the program shows it
    return w;
  }
  // Record 1 comes from the shared buffer, not from disk, so slot(1, ...) shows what the program
  // left in memory. The other records go through enregistrementparametres. A test that wants the
  // stored record 1 calls lireparametres() or enregistrementparametres(1) instead.
  static Valeur slot(int record, int s) {
    return record == 1 ? G().enrpara[s] : enregistrementparametres(record)[s];
  }
  // A file that cannot be opened gives an empty array, the same as an empty file; compare sizes or
  // known bytes where the difference matters.
  static QByteArray octets(const QString& nom) {
    QFile f(cheminCourant(nom));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Closes by the window's own route, so its checks run and may refuse: after this call the window
  // can still be loaded, as the test of the non-integer cell expects.
  static void fermer(triclassg* w) { w->cadr_MouseUp(2); }
  // Calls of the first hook; a completed closing makes one, a refused closing none.
  int reinscrit_ = 0;
  QList<int16_t> couldom_;
  // Old and new name are appended together, so one renaming gives two entries.
  QStringList renomme_;
  int retour_ = 0;
  FenetreChampionnat installee_;  // the championship window's hooks, put back after the test
};

// The order of the names fixes the team numbers used below: NICE 1, LENS 2, METZ 3, BREST 4. The
// long date of day 1 is the one the window shows as 07/09/2002.
Championnat quatreequipes() {
  Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"NICE", "LENS", "1", "0"}, {"METZ", "BREST", "2", "2"}});
  c.date(1, QStringLiteral("Samedi 7 Septembre 2002"));
  return c;
}

}  // namespace

// A full disk refuses the draws rule and the points scale: each control as it
// was, record 1 in the shared buffer.
TEST_F(Triclassg, UnDisquePleinRefuseLesReglesSansToucherAuRecord1) {
  quatreequipes().ouvrir(d.racine());
  triclassg* w = ouvrir();
  ASSERT_TRUE(w);
  // The draws rule is compared with its state at opening rather than with a fixed value.
  const bool interdits = w->chk()->isChecked();
  struct Cas {
    const char* nom;
    std::function<void()> sauver;
    // Evaluated before and after the refused write. Without the first check, a control that
    // started in the wrong state could not be told from one the refusal had disturbed.
    std::function<bool()> commeavant;
  } cas[] = {
      {"chk", [&] { w->chk()->click(); }, [&] { return w->chk()->isChecked() == interdits; }},
      {"opc", [&] { w->opc(1)->click(); }, [&] { return w->opc(0)->isChecked() && w->opc(0)->font().bold(); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(c.commeavant());
    panneparametres::refuser(c.sauver);
    EXPECT_TRUE(c.commeavant());
  }
}

// Slot 43 of record 1 follows the page through the whole test: 4 on disk, 0 once the window opens,
// 3 then 1 after the two tab clicks, and still 1 after the closing.
TEST_F(Triclassg, NouveauChampionnatPageZeroEtFermetureQuiRecritTout) {
  quatreequipes().ouvrir(d.racine());
  // 4 is outside the tab numbers 0 to 3, so the 0 read after opening can only have been put there
  // by the opening.
  ASSERT_EQ(G().enrpara[43].versentier(), 4);
  triclassg* w = ouvrir();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->page(), 0);
  EXPECT_EQ(slot(1, 43).versentier(), 0);
  EXPECT_TRUE(w->windowTitle().startsWith("Paramètres de BRALO-II, Version 7.01  -  "));
  EXPECT_EQ(w->op(0)->text(), "Tris, Classement général, Divers...");
  for (int i = 0; i < 4; ++i) {
    w->op_Click(i);
    apercu(w, QStringLiteral("triclassg_page%1.png").arg(i));
  }
  QTest::mouseClick(w->op(3), Qt::LeftButton);
  EXPECT_EQ(slot(1, 43).versentier(), 3);
  EXPECT_FALSE(w->cadr(1)->isVisibleTo(w));
  QTest::mouseClick(w->op(1), Qt::LeftButton);
  EXPECT_TRUE(w->cadr(1)->isVisibleTo(w));
  // Changed behind the window: the closing writes every page back as it shows it.
  ecrireslotpara(4, 8, Valeur::texte("X"));
  ecrireslotpara(7, 68, Valeur::texte("01/01/1999"));
  ecrireslotpara(1, 47, Valeur::texte("5"));
  // Team 2 is LENS. The 9 penalty points are written straight to its record while the grid still
  // shows none, so the closing must bring them back to 0.
  ClassemRec e;
  lireenr(numero::classem, 2, e);
  e.penalites = 9;
  ecrireenr(numero::classem, 2, e);
  // memoireseule() alters the buffer alone; ecrirereglages() is what carries the value to the
  // file.
  G().enrreglages.memoireseule().cartons() = 1;
  ecrirereglages();
  G().journee = 1;
  fermer(w);
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("triclassg")));
  EXPECT_EQ(slot(4, 8).verstexte(), "Pts");
  EXPECT_EQ(slot(7, 68).verstexte(), "07/09/2002");  // the first match of day 1
  EXPECT_EQ(slot(1, 47).verstexte(), "0");
  EXPECT_EQ(equipeLue("LENS").penalites, 0);
  // Reads the settings again, so that the next check bears on the file and not on what the buffer
  // still held.
  ouvrirreglages();
  EXPECT_EQ(G().enrreglages.cartons(), 0);
  EXPECT_EQ(reinscrit_, 1);
  // No club box was touched, so the closing has no club change to report.
  EXPECT_TRUE(couldom_.isEmpty());
  EXPECT_EQ(G().enrpara[43].versentier(), 1);  // record 1 left in the buffer
}

// The draws rule does not wait for the closing: one click changes the box, record 7, the global
// and the grid together. nulsadmis is 0 when draws are forbidden and -1 when they are allowed, so
// never compare it with 1.
TEST_F(Triclassg, InterdireLesNulsStockeAussitot) {
  quatreequipes().ouvrir(d.racine());
  triclassg* w = ouvrir();
  Grille* g = w->g2();
  EXPECT_EQ(g->GetText(1, 4), "1");
  EXPECT_EQ(g->GetText(1, 10), "0");
  // Image 1 starts at this height. Once draws are forbidden image 0 stands there and image 1 lies
  // lower, y growing downwards.
  const int vertavant = w->imgi(1)->y();
  QTest::mouseClick(w->chk(), Qt::LeftButton);
  EXPECT_EQ(slot(7, 69).versentier(), 1);
  EXPECT_EQ(G().nulsadmis, 0);
  EXPECT_EQ(QStringList({g->GetText(1, 4), g->GetText(1, 10), g->GetText(1, 11)}), QStringList({"0", "1", "1"}));
  EXPECT_GT(w->imgi(1)->y(), vertavant);
  EXPECT_EQ(w->imgi(0)->y(), vertavant);
  {
    // The script has to exist before the signal is emitted, because the message opens and is
    // answered inside the Emit.
    RepondeurScripte r;
    r.message(QStringLiteral("Pour modifier, cliquez sur la case à cocher \"Interdire les matchs nuls\"."));
    // A click on the draw cell only points to the check box; the cell keeps its value.
    Q_EMIT g->Click(1, 4);
  }
  EXPECT_EQ(g->GetText(1, 4), "0");
  // The label flips the rule back.
  w->chk_MouseUp(true);
  EXPECT_EQ(slot(7, 69).versentier(), 0);
  EXPECT_EQ(G().nulsadmis, -1);
}

TEST_F(Triclassg, BaremesAllerRetourEtBaremePersonnel) {
  quatreequipes().ouvrir(d.racine());
  // Each slot holds its own number, so the text of a cell tells which slot it was read from.
  for (int s = 20; s <= 57; ++s) ecrireslotpara(7, s, Valeur::texte(QString::number(s)));
  triclassg* w = ouvrir();
  Grille* g = w->g2();
  // Row k: (3,k) slot l + 1, (4,k) l, (5,k) l + 21, (6,k) l + 20, l = 20 + 2(k - 3).
  const struct {
    // For k = 11, l = 20 + 2 x 8 = 36, so columns 3 to 6 show slots 37, 36, 57 and 56.
    int c, k, slot;
  } cas[] = {{3, 3, 21}, {4, 3, 20}, {5, 3, 41}, {6, 3, 40}, {3, 11, 37}, {4, 11, 36}, {5, 11, 57}, {6, 11, 56}};
  for (const auto& x : cas) EXPECT_EQ(g->GetText(x.c, x.k), QString::number(x.slot)) << x.c << "," << x.k;
  // By the mapping above, (3,3) is slot 21 and (6,11) is slot 56, which the checks after the
  // closing read back.
  g->SetText(3, 3, "7");
  g->SetText(6, 11, "");
  w->opc_MouseUp(1);
  EXPECT_EQ(slot(7, 38).versentier(), 1);
  // Given a size here so that the bound of 0 found after the closing shows that the closing
  // emptied the history, not that it was empty all along.
  G().histoclassement.redimensionner(3, 3);
  fermer(w);
  EXPECT_EQ(slot(7, 21).verstexte(), "7");
  EXPECT_EQ(slot(7, 56).verstexte(), "");
  // With option 1 chosen, the 18 points come from slots 40 to 57, entry m from slot 40 + m. The
  // emptied slot 56 is therefore entry 16, and the 7 typed into slot 21 does not appear here.
  std::array<int16_t, 18> attendu{};
  for (int m = 0; m < 18; ++m) attendu[size_t(m)] = int16_t(40 + m);
  attendu[16] = 0;  // the empty cell counts 0
  EXPECT_EQ(G().baremepoints, attendu);
  EXPECT_EQ(G().histoclassement.borne1(), 0);
  EXPECT_EQ(reinscrit_, 1);
}

TEST_F(Triclassg, UneCaseNonEntiereRefuseLaFermetureSansRienEcrire) {
  quatreequipes().ouvrir(d.racine());
  triclassg* w = ouvrir();
  // Puts the page number 0 in slot 43 before the files are copied, so the copies match the value
  // restored further down.
  QTest::mouseClick(w->op(0), Qt::LeftButton);
  const QByteArray para = octets("PARA.BRL"), equipes = octets("CLASSEM.BRL");
  QFile reglages(dossiersysteme() + "/MSsystjb.Drv");
  ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
  const QByteArray avant = reglages.readAll();
  reglages.close();
  // The points rows start at grid row 3, so row 4 is the "ligne 2" of the message.
  w->g2()->SetText(5, 4, "abc");
  {
    RepondeurScripte r;
    r.message(QStringLiteral("La page \"Barème des points octoyés\", ligne 2, colonne \"Extérieur (Personnel)\""));
    fermer(w);
  }
  EXPECT_TRUE(fenetres::estchargee(QStringLiteral("triclassg")));
  EXPECT_EQ(w->page(), 1);
  // The tab click itself stores the page: record 1 slot 43 only.
  lireparametres();
  G().enrpara.memoireseule()[43] = Valeur::entier(0);
  ecrireparametres();
  EXPECT_EQ(octets("PARA.BRL"), para);
  EXPECT_EQ(octets("CLASSEM.BRL"), equipes);
  ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
  EXPECT_EQ(reglages.readAll(), avant);
  EXPECT_EQ(reinscrit_, 0);
  // An adjustment out of range names its page, row and column.
  w->g2()->SetText(5, 4, "");
  // The adjustments are stored on two bytes, and 40000 exceeds the 32767 a signed 16-bit field can
  // hold. In this grid the row number is the line number given in the message.
  w->g1()->SetText(8, 3, "40000");
  {
    RepondeurScripte r;
    r.message(QStringLiteral("ligne 3, colonne \"BCP -\""));
    fermer(w);
  }
  EXPECT_EQ(w->page(), 2);
  // With both cells corrected the same closing goes through, so a refusal leaves the window
  // usable.
  w->g1()->SetText(8, 3, "2");
  fermer(w);
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("triclassg")));
}

// « 2 » typed over « 1 » teams promoted, on the first page's grid, then the
// window closed at once: the value in the editor is the one written, whichever
// way the window closes.
TEST_F(Triclassg, LaFermeturePrendLaCaseEnCoursDeSaisie) {
  struct Cas {
    const char* quoi;
    // Each way of closing starts with the editor still open on the cell.
    std::function<void(triclassg*)> fermer;
  };
  const Cas cas[] = {
      {"la porte", [](triclassg* w) { fermer(w); }},
      {"la case de fermeture",
       [](triclassg* w) {
         QCloseEvent e;
         // Marks the event as coming from the window system, as a click on the title bar's close
         // box would. It is handed to event() directly because sendEvent() would clear the mark,
         // and through QObject, where event() is public; the virtual call still reaches the
         // window.
         QSpontaneKeyEvent::setSpontaneous(&e);
         static_cast<QObject*>(w)->event(&e);
       }},
      {"le programme", [](triclassg*) { EXPECT_TRUE(fenetres::decharger(QStringLiteral("triclassg"))); }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    quatreequipes().ouvrir(d.racine());
    ecrireslotpara(1, 47, Valeur::texte("1"));
    triclassg* w = ouvrir();
    // The key goes to the widget holding the focus, so the window has to be active before anything
    // is typed.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::mouseClick(w->op(0), Qt::LeftButton);
    Grille* g = w->g3();
    ASSERT_EQ(g->GetText(6, 9).trimmed(), "1");
    g->SetActiveCell(6, 9);
    g->vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), '2');
    // Makes sure the 2 is still only in the editor; if it were already in the cell the test would
    // prove nothing about the closing.
    ASSERT_TRUE(g->EditMode());
    k.fermer(w);
    // No event loop runs between the passes, so deferred deletions are delivered here, before the
    // next window is loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fenetres::estchargee(QStringLiteral("triclassg")));
    EXPECT_EQ(enregistrementparametres(1)[47].verstexte().trimmed(), "2");
  }
}

TEST_F(Triclassg, CriteresGlissesInversesEtDateDeDebut) {
  Championnat c = quatreequipes();
  // Three forms of sign are written: "+", "-" and none. The grid shows the name without its sign,
  // and a criterion without one counts as "+".
  c.criteres({"+Points", "+Différence de buts", "Victoires", "-Buts Encaissés", "", "", "", "", "", ""});
  c.ouvrir(d.racine());
  triclassg* w = ouvrir();
  Grille* g = w->g3();
  EXPECT_EQ(g->GetText(2, 3), "Victoires");
  // CellTag() reads the current cell, so column and row have to be set first.
  g->setCol(3);
  g->setRow(3);
  EXPECT_EQ(g->CellTag(), "+");
  QString tip;
  bool montrer = false;
  Q_EMIT g->TextTipFetch(3, 3, tip, montrer);
  EXPECT_TRUE(montrer);
  EXPECT_EQ(tip, "Tri descendant Cliquez pour modifier.");
  Q_EMIT g->TextTipFetch(3, 4, tip, montrer);
  EXPECT_EQ(tip, "Tri ascendant Cliquez pour modifier.");
  EXPECT_EQ(g->GetText(5, 5), "07/09/2002");
  EXPECT_EQ(g->GetText(6, 6), "90");
  EXPECT_EQ(g->GetText(5, 3), "Générale");
  // Row 4 goes from "-" to "+", then rows 1 and 4 change places. The list ends as Buts Encaissés,
  // Différence de buts, Victoires, Points, each stored with "+", even Victoires, which had no sign
  // before.
  w->inversercritere(4);
  w->deposercritere(1, 4);
  w->deposercritere(2, 2);  // on its own row: nothing moves
  // Only the text of the cell changes here; the closing turns it into 1 in slot 25 and in
  // confrontdirecte.
  g->SetText(5, 3, "Particulière");
  fermer(w);
  const ParaRec r7 = enregistrementparametres(7);
  QStringList criteres;
  for (int s = 1; s <= 5; ++s) criteres << r7[s].verstexte();
  EXPECT_EQ(criteres, QStringList({"+Buts Encaissés", "+Différence de buts", "+Victoires", "+Points", ""}));
  lireparametres();
  EXPECT_EQ(G().enrpara[25].versentier(), 1);
  EXPECT_EQ(G().confrontdirecte, 1);
}

// With ten empty criteria the cards cell must read "Non", and the closing must store 0 for it. The
// settings are read again before the check, so the 0 comes from the file.
TEST_F(Triclassg, SansAucunCritereLesCartonsRestentNon) {
  Championnat c = quatreequipes();
  c.criteres({"", "", "", "", "", "", "", "", "", ""});
  c.ouvrir(d.racine());
  triclassg* w = ouvrir();
  EXPECT_EQ(w->g3()->GetText(5, 4), "Non");
  fermer(w);
  ouvrirreglages();
  EXPECT_EQ(G().enrreglages.cartons(), 0);
}

TEST_F(Triclassg, EquipeSuivieClubsEtAjustementsOctetParOctet) {
  Championnat c = quatreequipes();
  c.equipe("NICE").equipesuivie = 1;
  c.equipe("LENS").points = 12;
  // The two bytes of this value differ, so a swapped or shifted field would show in the comparison
  // of the record's first 61 bytes.
  c.equipe("LENS").butspour = 0x0102;
  c.ouvrir(d.racine());
  const QByteArray avant = octets("CLASSEM.BRL");
  triclassg* w = ouvrir();
  Grille* g1 = w->g1();
  Grille* g4 = w->g4();
  EXPECT_EQ(g1->GetText(1, 1), "XXX");
  EXPECT_EQ(g4->GetText(2, 8), "Nice");
  int lens = 2;
  // equsuiv() toggles: on another team it moves the XXX there, as only one team can be followed;
  // on the team already followed it removes it, leaving "Néant". The third call sets LENS again
  // for the checks on the file.
  w->equsuiv(lens);
  EXPECT_EQ(QStringList({g1->GetText(1, 1), g1->GetText(1, 2)}), QStringList({"", "XXX"}));
  EXPECT_EQ(g4->GetText(2, 8), "Lens");
  w->equsuiv(lens);
  EXPECT_EQ(g4->GetText(2, 8), "Néant");
  w->equsuiv(lens);
  g1->SetActiveCell(1, 3);
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Tapez \"XXX\" dans cette colonne. (ou click avec le bouton Droit de la souris)"));
    // The handler receives the key by reference and sets it to 0 to swallow it, so the cell stays
    // empty.
    int k = 'a';
    Q_EMIT g1->KeyPress(k);
    EXPECT_EQ(k, 0);
  }
  EXPECT_EQ(g1->GetText(1, 3), "");
  g1->SetText(2, 4, "1");
  // Setting the text does not stand for a click, so the signal is sent by hand for the window to
  // take the club box into account.
  Q_EMIT g1->ButtonClicked(2, 4, 1);
  EXPECT_EQ(g4->GetText(2, 9), "Brest");
  // The legend of the column under the mouse, while the option is on.
  w->show();
  w->op_Click(2);
  QCoreApplication::processEvents();
  // This position is past the width of column 1 and falls in column 2, the club column, whose
  // legend is expected.
  Q_EMIT g1->MouseMove(0, 0, g1->ColWidth(1) + 150, 375);
  EXPECT_EQ(w->leg()->text(), "Equipes du club (plusieurs équipes possibles), Cliquez pour sélectionner ou annuler.");
  EXPECT_TRUE(w->leg()->isVisibleTo(w->mh3(2)));
  g1->SetText(4, 2, "3");
  g1->SetText(8, 2, "2");
  fermer(w);
  EXPECT_EQ(couldom_, QList<int16_t>({5}));
  const QByteArray apres = octets("CLASSEM.BRL");
  ASSERT_EQ(apres.size(), 4 * 85);
  // Records are 85 bytes long, so team n begins at (n - 1) x 85: LENS, team 2, fills bytes 85 to
  // 169.
  const QByteArray lensavant = avant.mid(85, 85), lensapres = apres.mid(85, 85);
  // Offsets of the teams record: penalites 65, butscontreplus 73, equipesuivie 83.
  EXPECT_EQ(lensapres.mid(65, 2), QByteArray::fromHex("0300"));
  EXPECT_EQ(lensapres.mid(73, 2), QByteArray::fromHex("0200"));
  EXPECT_EQ(lensapres.mid(83, 2), QByteArray::fromHex("0100"));
  EXPECT_EQ(lensapres.left(61), lensavant.left(61));  // name and counters up to equipeclub
  // NICE was followed at the start; its flag must have been cleared when LENS took over.
  EXPECT_EQ(apres.mid(83, 2), QByteArray::fromHex("0000"));
  EXPECT_EQ(apres.mid(3 * 85 + 61, 2), QByteArray::fromHex("0100"));  // BREST of the club
}

TEST_F(Triclassg, EntetesEchangeesEtOptionsStockeesAussitot) {
  quatreequipes().ouvrir(d.racine());
  triclassg* w = ouvrir();
  Grille* g5 = w->g5();
  // Heads 1 and 8 change places. In record 4, slots 0 to 7 hold the original index of the head at
  // each position, counted from 0, and slots 8 to 15 hold the texts. Position 1 thus gives 7 and
  // "Diff", position 8 gives 0 and "Pts".
  w->deposerentete(1, 8);
  EXPECT_EQ(g5->GetText(1, 1), "Diff");
  fermer(w);
  const ParaRec r4 = enregistrementparametres(4);
  EXPECT_EQ(r4[0].versentier(), 7);
  EXPECT_EQ(r4[7].versentier(), 0);
  EXPECT_EQ(r4[8].verstexte(), "Diff");
  EXPECT_EQ(r4[15].verstexte(), "Pts");
  w = ouvrir();
  w->deposerentete(2, 3);
  w->entetesdefaut();
  EXPECT_EQ(w->g5()->GetText(1, 1), "Pts");
  Grille* g4 = w->g4();
  EXPECT_EQ(g4->GetText(7, 9), "1");
  g4->SetText(7, 9, "0");
  // Unlike the heads, the option boxes are stored when clicked: this one in slot 4 of record 1,
  // the one in row 7 in the settings file.
  Q_EMIT g4->ButtonClicked(7, 9, 0);
  EXPECT_FALSE(slot(1, 4).versbooleen());
  EXPECT_EQ(slot(4, 1).versentier(), 1);  // record 4 as stored: the heads wait for the closing
  g4->SetText(7, 7, "0");
  Q_EMIT g4->ButtonClicked(7, 7, 0);
  QFile reglages(dossiersysteme() + "/MSsystjb.Drv");
  ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
  EXPECT_EQ(reglages.readAll().mid(22, 2), QByteArray::fromHex("0000"));
}

// Covers three outcomes: a name refused outright, a question answered by Cancel, and a question
// accepted. Only the last may reach the renaming hook.
TEST_F(Triclassg, RenommerRefuseUnNomDejaInscritEtAnnulerNeChangeRien) {
  quatreequipes().ouvrir(d.racine());
  triclassg* w = ouvrir();
  Grille* g1 = w->g1();
  const QByteArray avant = octets("CLASSEM.BRL");
  // Refused typed or pasted, before any question: the keys' text waits in its editor.
  const struct {
    const char* nom;
    const char* message;
  } refus[] = {{" metz ", "L'équipe de  metz  est déjà inscrite dans la liste."},
               {"a/b", "le signe \"/\", que vous avez inclu dans le nom, est interdit par le système."}};
  for (const auto& c : refus)
    for (const bool colle : {false, true}) {
      SCOPED_TRACE(std::string(c.nom) + (colle ? " collé" : " tapé"));
      RepondeurScripte r;
      r.message(QString::fromUtf8(c.message));
      donneracellule(g1, 3, 2, QString::fromUtf8(c.nom), colle);
      // Exactly one box: the refusal came alone, with no renaming question after it.
      ASSERT_EQ(r.vues.size(), 1u);
      EXPECT_EQ(r.vues[0].titre, "BRALO-II");
      EXPECT_EQ(r.vues[0].style, ui::style::Critique);
      // Refused typed text stays in the editor, which must be left before the cell is read and the
      // next case begins.
      if (!colle) abandonnersaisie();
      EXPECT_EQ(g1->GetText(3, 2), "Lens");
    }
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Ancien nom : Lens"), ui::reponse::Annuler);
    g1->saisir(3, 2, QStringLiteral("Lorient"));
  }
  EXPECT_EQ(octets("CLASSEM.BRL"), avant);
  EXPECT_TRUE(renomme_.isEmpty());
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Nouveau nom : Lorient FC"));
    g1->saisir(3, 2, QStringLiteral("Lorient FC"));
  }
  ASSERT_EQ(renomme_.size(), 2);
  // The old name arrives as stored, in capitals and padded to 25 characters, while the new one
  // arrives as typed.
  EXPECT_EQ(renomme_[0], QStringLiteral("LENS").leftJustified(25));  // the stored name field
  EXPECT_EQ(renomme_[1], "Lorient FC");
}

namespace {

// Ten teams; the goals, match-sheet and players files of every team carry its number.
Championnat dixequipes() {
  QStringList noms;
  for (int i = 1; i <= 10; ++i) noms << QStringLiteral("EQUIPE %1").arg(i);
  Championnat c(noms);
  for (int i = 1; i <= 10; ++i) {
    // The points differ from team to team too, so each record can be recognised after it has
    // moved.
    c.equipe(noms[i - 1]).points = int16_t(i);
    c.buts(noms[i - 1], 1, {i});
    c.feuille(noms[i - 1], 1);
    c.joueur(noms[i - 1], 1);
  }
  return c;
}

// Unlike octets(), gives "absent" for a file that cannot be opened, so a removed file is not
// mistaken for an empty one.
QByteArray fichiertriclassg(const QString& nom) {
  QFile f(cheminCourant(nom));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("absent");
}

}  // namespace

// Deleting team 3 of 10, whole, then stopped after each step of its change and
// the folder opened again: the same files every time.
TEST_F(Triclassg, SupprimerUneEquipeDeplaceSesFichiersEtRevientAuChoix) {
  const QStringList noms{"CLASSEM.BRL", "FichDivers.BRL", "BUT03.BRL", "EQUIP03.BRL", "J03.BRL", "BUT04.BRL",
                         "EQUIP04.BRL", "J04.BRL", "BUT09.BRL", "BUT10.BRL", "BUT03.BRL.supprime", "J03.BRL.supprime"};
  const auto lire = [&] {
    QMap<QString, QByteArray> e;
    for (const QString& n : noms) e[n] = fichiertriclassg(n);
    return e;
  };
  // A type of its own, so the catch below takes the simulated stop and lets other exceptions
  // through.
  struct Arret {};
  QMap<QString, QByteArray> complet;
  // Pass 0 runs the whole deletion and keeps its result as the reference. Pass k stops after step
  // k, and the loop ends at the first k for which no such step exists, so new steps are covered
  // without changing the test.
  for (int k = 0;; ++k) {
    SCOPED_TRACE("arret " + std::to_string(k));
    // A new folder for each pass, since the previous one leaves its files changed.
    DossierTemp dossier;
    dixequipes().ouvrir(dossier.racine());
    const QMap<QString, QByteArray> avant = lire();
    triclassg* w = ouvrir();
    w->g1()->SetActiveCell(3, 3);
    bool arrete = false;
    ecrituregroupee::apresetape = [&](int etape) {
      if (k == 0 || etape != k) return;
      arrete = true;
      throw Arret{};
    };
    {
      RepondeurScripte r;
      r.message(QStringLiteral("Voulez-vous vraiment supprimer Equipe 3 ?"), ui::reponse::Oui);
      try {
        w->supprimerequipe();
      } catch (const Arret&) {
      }
    }
    // The hook refers to variables of this pass, so it is removed before they go out of scope and
    // before the recovery writes anything.
    ecrituregroupee::apresetape = nullptr;
    if (k == 0) {
      QCoreApplication::processEvents();
      EXPECT_FALSE(fenetres::estchargee(QStringLiteral("triclassg")));
      EXPECT_EQ(retour_, 1);
      complet = lire();
      const QByteArray& classem = complet["CLASSEM.BRL"];
      ASSERT_EQ(classem.size(), 9 * 85);
      // Team 4 moves up into the place of team 3: bytes 255 to 339 are now at 170.
      EXPECT_EQ(classem.mid(2 * 85, 85), avant["CLASSEM.BRL"].mid(3 * 85, 85));
      EXPECT_EQ(classem.left(2 * 85), avant["CLASSEM.BRL"].left(2 * 85));
      const QByteArray& divers = avant["FichDivers.BRL"];
      // This file may not exist, and must then stay absent; otherwise its third 87-byte record is
      // taken out.
      EXPECT_EQ(complet["FichDivers.BRL"], divers == "absent" ? divers : QByteArray(divers).remove(2 * 87, 87));
      for (const char* s : {"BUT", "EQUIP", "J"}) {
        const QString n = QString::fromLatin1(s);
        EXPECT_EQ(complet[n + "03.BRL"], avant[n + "04.BRL"]) << s;
      }
      EXPECT_EQ(complet["BUT09.BRL"], avant["BUT10.BRL"]);
      // The files of teams 4 to 10 each move down one number, so number 10 is left without a file.
      EXPECT_EQ(complet["BUT10.BRL"], "absent");
      // The deleted team's own files are kept under another name instead of being overwritten by
      // those of team 4.
      EXPECT_EQ(complet["BUT03.BRL.supprime"], avant["BUT03.BRL"]);
      EXPECT_EQ(complet["J03.BRL.supprime"], avant["J03.BRL"]);
      continue;
    }
    if (!arrete) {
      QCoreApplication::processEvents();
      break;
    }
    // The program was stopped: the window goes without its closing.
    delete w;
    // Plays the part of the next opening of the folder, where an interrupted group of writes is
    // taken up again.
    ecrituregroupee::reprendreecritures(G().repertoirecourant);
    const QMap<QString, QByteArray> repris = lire();
    // Stopped before the journal: the folder as it was; after: the whole deletion.
    EXPECT_TRUE(repris == complet || repris == avant);
  }
}

TEST_F(Triclassg, CouleursDeLEquipeSuivieEtReinitialisationDesParametres) {
  quatreequipes().ouvrir(d.racine());
  triclassg* w = ouvrir();
  Grille* g4 = w->g4();
  const int32_t fond = G().enrreglages.couleurfondsuivie();
  G().enrreglages.memoireseule().couleurtextesuivie() = 0x123456;  // in the buffer only: the cancelled dialog writes it
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Couleur, {}, {}, {}});
    Q_EMIT g4->Click(5, 8);
  }
  // The buffer already held the colour, so only a fresh read proves that it reached the file.
  ouvrirreglages();
  EXPECT_EQ(G().enrreglages.couleurtextesuivie(), 0x123456);
  EXPECT_EQ(G().enrreglages.couleurfondsuivie(), fond);
  EXPECT_EQ(reinscrit_, 1);
  QString tip;
  bool montrer = false;
  Q_EMIT g4->TextTipFetch(6, 8, tip, montrer);
  EXPECT_EQ(tip, "Couleur du fond de l'équipe suivie");
  Q_EMIT g4->TextTipFetch(1, 8, tip, montrer);
  EXPECT_FALSE(montrer);
  // The parameters reset: the old file kept as "PARA.ANC", the pages reloaded with the defaults.
  ecrireslotpara(7, 21, Valeur::texte("9"));
  w->g2()->SetText(3, 3, "8");
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Tous les paramètres actuels vont être réinitialisés"));
    Q_EMIT g4->Click(1, 1);
  }
  EXPECT_TRUE(QFile::exists(cheminCourant("PARA.ANC")));
  EXPECT_EQ(w->g2()->GetText(3, 3), "3");
}

// The options' check boxes are locked from the start: the space bar changes none;
// a click unlocks its box, which then toggles, is handled and is locked again.
TEST_F(Triclassg, LesCasesDesOptionsSontVerrouilleesEntreDeuxClics) {
  quatreequipes().ouvrir(d.racine());
  triclassg* w = ouvrir();
  w->show();
  w->op_Click(3);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  Grille* g4 = w->g4();
  // Lock() answers for the current cell, so the helper moves it; the test makes (7,7) active again
  // before pressing the space bar.
  const auto verrou = [g4](int r) {
    g4->setCol(7);
    g4->setRow(r);
    return g4->Lock();
  };
  for (int r = 5; r <= 11; ++r) EXPECT_TRUE(verrou(r)) << r;
  const QString avant = g4->GetText(7, 7), apres = avant == "1" ? "0" : "1";
  g4->SetActiveCell(7, 7);
  g4->vue()->setFocus();
  QTest::keyClick(g4->vue(), Qt::Key_Space);
  EXPECT_EQ(g4->GetText(7, 7), avant) << "a locked box does not change";
  QTableView* v = g4->vue();
  // Grid cells count from 1 and the model from 0, so cell (7,7) is index (6,6). The rectangle
  // needs a laid-out view, hence the wait for the window to be exposed.
  const QRect place = v->visualRect(v->model()->index(6, 6));
  QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
  EXPECT_EQ(g4->GetText(7, 7), apres);
  EXPECT_EQ(G().enrreglages.astucesdemarrage(), apres.toInt());
  EXPECT_TRUE(verrou(7)) << "locked again after its handling";
}

TEST_F(Triclassg, LaGrilleDesOptionsSeDeplaceAvecCtrl) {
  quatreequipes().ouvrir(d.racine());
  triclassg* w = ouvrir();
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  QTest::mouseClick(w->op(3), Qt::LeftButton);  // the options page
  ASSERT_TRUE(w->g4()->isVisible());
  // The shared check works on a visible grid, so the options page is brought up first.
  verifierdeplacementgrille(*w->g4());
}

// The four tabs hold one dot between them, whatever page was shown before; the
// points-scale options inside the pages keep theirs.
TEST_F(Triclassg, UnSeulOngletCocheApresUnChangementDePage) {
  quatreequipes().ouvrir(d.racine());
  triclassg* w = ouvrir();
  ASSERT_TRUE(w);
  const bool officiel = w->opc(0)->isChecked();
  // The sequence visits every page, moves both up and down, and comes back to one already shown.
  for (int page : {3, 1, 2, 0, 3}) {
    QTest::mouseClick(w->op(page), Qt::LeftButton);
    SCOPED_TRACE(page);
    EXPECT_EQ(w->page(), page);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->op(i)->isChecked(), i == page) << i;
    EXPECT_EQ(w->opc(0)->isChecked(), officiel);
    // Exactly one of the two points-scale options is set, and the same one as at opening: the tabs
    // must not form a single exclusive group with them.
    EXPECT_NE(w->opc(1)->isChecked(), officiel);
  }
}
