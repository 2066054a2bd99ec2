// The drop-down list options: the bytes of "Optlist.BRL" against a file
// written from its layout, the drop-down text and the category of a birth
// date, and the editing window opened as its callers open it.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <cstring>
#include <limits>

#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/listesoptions.h"
#include "core/optld.h"
#include "core/twips.h"
#include "platform/grille/grille.h"
#include "core/sources.h"
#include "support/dossiertemp.h"
#include "support/repondeur.h"

namespace {

// 775 is 625 + 100 + 50: the items, the Singles, then the reserve. The offsets below follow from
// it: byte k of record n is at (n - 1) * 775 + k, so the first amount of record 2 is at 775 + 625
// = 1400.
constexpr int longueuroptlist = 775;

// A window's picture, for a look by eye when BRALO_APERCUS names a folder.
void photographieroptld(QWidget* w, const QString& nom) {
  // With the variable unset the name is empty and nothing is grabbed or written, so an ordinary
  // run leaves no pictures.
  const QString dossier = qEnvironmentVariable("BRALO_APERCUS");
  if (!dossier.isEmpty()) w->grab().save(dossier + "/" + nom);
}

// Eleven records as the layout gives them: 25 items of 25 blanks, 25 Singles
// at 625, and a reserve at 725 whose 50 bytes differ from record to record.
QByteArray fichieroptlist() {
  QByteArray f;
  for (int n = 1; n <= 11; ++n) {
    // Filling with NULs first makes the 25 amounts 0.0, since four zero bytes are a Single of
    // zero; only the items and the reserve are then overwritten.
    QByteArray r(longueuroptlist, '\0');
    for (int i = 0; i < 625; ++i) r[i] = ' ';
    // At a given offset two records differ by a multiple of 7, so a reserve copied from a
    // neighbour would be noticed. The highest value is 128 + 77 + 49 = 254, which still fits in a
    // byte without wrapping.
    for (int i = 0; i < 50; ++i) r[725 + i] = char(0x80 + n * 7 + i);
    f += r;
  }
  return f;
}

// Each test gets fresh globals and its own temporary folder, holding an eleven-record file already
// open under number optlist. The helpers act on the window as a user would, then octets() reads
// the file back, so the tests compare what reached the disk and not what a buffer holds.
class Optlist : public ::testing::Test {
 protected:
  DossierTemp d;
  void SetUp() override {
    reinitialiserGlobales();
    G().dossierappli = d.racine();
    G().dossierimages = ressourcesdessources() + "/images/";
    G().fichieraide = d.chemin("aide");
    d.ecrire("Optlist.BRL", fichieroptlist());
    fichier(numero::optlist).ouvrir(d.chemin("Optlist.BRL"), longueuroptlist);
  }
  void TearDown() override {
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    // No event loop runs between two tests, so deletions posted with deleteLater are delivered
    // here by hand, before the globals are reset.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reinitialiserGlobales();
  }
  QByteArray octets() const { return d.lire("Optlist.BRL"); }
  optld* montrer() {
    auto* f = qobject_cast<optld*>(fenetres::afficher(QStringLiteral("optld")));
    // Keys are sent to the focus widget, and there is one only while a window of the application
    // is active; taper() depends on this wait.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    return f;
  }
  // liste counts from 1 and the widget's rows from 0. Setting the current row by code emits no
  // click in Qt, so the click handler is called directly afterwards.
  static void choisir(optld* f, int liste) {
    f->l()->setCurrentRow(liste - 1);
    f->l_ItemClick(f->l()->currentItem());
  }
  // Keys as the user types them into a cell, then Enter.
  static void taper(Grille* g, int col, int row, const QString& texte) {
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    // The focus widget is asked for again at each key, because the first one can open an editor
    // that takes the focus from the view. toLatin1() limits the text to Latin-1 characters; others
    // have to go through coller().
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // Pasting reaches the cell without its key editor, so a rule checked on typing has to be checked
  // here too. It also replaces what the clipboard held.
  static void coller(Grille* g, int col, int row, const QString& texte) {
    QGuiApplication::clipboard()->setText(texte);
    g->SetActiveCell(col, row);
    g->ClipboardPaste();
  }
  // The stored form of an item: text on the left, blanks up to largeur. texte must not be longer
  // than largeur.
  static QByteArray blancs(const QByteArray& texte, int largeur) { return texte + QByteArray(largeur - texte.size(), ' '); }
};

TEST_F(Optlist, LesSaisiesSEcriventALeurPlaceEtLaReserveResteIntacte) {
  optld* f = montrer();
  taper(f->g1(), 1, 3, QStringLiteral("milieu"));
  EXPECT_EQ(f->g1()->GetText(1, 3), QStringLiteral("Milieu"));
  // The window opens on list 1, so this is record 1, and the third item starts at (3 - 1) * 25 =
  // 50. The capital given to the first letter is stored, not just displayed.
  EXPECT_EQ(octets().mid(50, 25), blancs("Milieu", 25));

  choisir(f, 2);
  taper(f->g1(), 2, 1, QStringLiteral("12.50"));
  EXPECT_EQ(f->g1()->GetText(2, 1), QStringLiteral("12,50"));
  // 12.5 is 0x41480000 as a Single, written low byte first. The point typed becomes a comma in the
  // cell and has no part in the bytes.
  EXPECT_EQ(octets().mid(1400, 4), QByteArray::fromHex("00004841"));

  // An amount refused, typed or pasted: said with its cause, the stored amount kept; the keys'
  // text waits in its editor, where Esc gives it up.
  const struct {
    const char* tape;
    const char* message;
  } refus[] = {
      {"abc", "Le montant de la licence doit être un nombre (par exemple 12,50)."},
      {"1000000000", "Le montant de la licence doit être compris entre -999 999 999,99 et 999 999 999,99."},
  };
  // Both refusals are tried by keys and by paste on the same cell, which must come back to 12,50
  // each time for the next round to start from the same state.
  for (const auto& c : refus)
    for (const bool colle : {false, true}) {
      SCOPED_TRACE(std::string(c.tape) + (colle ? " collé" : " tapé"));
      RepondeurScripte r;
      r.message(QString::fromUtf8(c.message));
      if (colle) {
        coller(f->g1(), 2, 1, QString::fromLatin1(c.tape));
      } else {
        taper(f->g1(), 2, 1, QString::fromLatin1(c.tape));
        ASSERT_EQ(r.vues.size(), 1u);
        EXPECT_EQ(r.vues[0].titre, "BRALO-II");
        EXPECT_EQ(r.vues[0].style, ui::style::Exclamation);
        // Without Esc the refused text would still be in its editor when the cell is read and when
        // the next case begins.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      }
      EXPECT_FALSE(r.reste());
      EXPECT_EQ(f->g1()->GetText(2, 1), QStringLiteral("12,50"));
      EXPECT_EQ(octets().mid(1400, 4), QByteArray::fromHex("00004841"));
    }
  // Below zero, inside the limits: stored as typed, written the French way (« 1 234,50 »).
  taper(f->g1(), 2, 2, QStringLiteral("-5"));
  EXPECT_EQ(f->g1()->GetText(2, 2), QStringLiteral("-5,00"));
  // Row 2 is one Single further, at 1400 + 4, and -5 is 0xC0A00000.
  EXPECT_EQ(octets().mid(1404, 4), QByteArray::fromHex("0000a0c0"));
  // U+202F, the narrow space of French thousands, is not in Latin-1 and so is pasted. 1234.5 has
  // an exact Single, 0x449A5000, which lets the bytes be compared without rounding.
  coller(f->g1(), 2, 3, QStringLiteral("1\u202F234,50"));
  EXPECT_EQ(octets().mid(1408, 4), QByteArray::fromHex("00509a44"));
  // Going to list 1 and back loads list 2 again. The negative amount is then shown as an empty
  // cell, while the file keeps the -5 because displaying a list doesn't write it.
  choisir(f, 1);
  choisir(f, 2);
  EXPECT_EQ(f->g1()->GetText(2, 2), QString());
  EXPECT_EQ(octets().mid(1404, 4), QByteArray::fromHex("0000a0c0"));

  // The active row of g1 decides which category the limits in g2 belong to: with row 2, the lower
  // limit goes to item 2 of record 10, at 9 * 775 + 25 = 7000. Six digits are enough for a date,
  // 010195 becoming 01/01/1995.
  f->g1()->SetActiveCell(1, 2);
  taper(f->g2(), 1, 1, QStringLiteral("010195"));
  EXPECT_EQ(f->g2()->GetText(1, 1), QStringLiteral("01/01/1995"));
  EXPECT_EQ(octets().mid(7000, 25), blancs("01/01/1995", 25));
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Cette date n'est pas valable"));
    // 31 February does not exist, so the paste is refused and both the cell and the file keep the
    // previous date.
    coller(f->g2(), 1, 1, QStringLiteral("310295"));
  }
  EXPECT_EQ(f->g2()->GetText(1, 1), QStringLiteral("01/01/1995"));
  EXPECT_EQ(octets().mid(7000, 25), blancs("01/01/1995", 25));

  f->close();
  const QByteArray avant = fichieroptlist(), apres = octets();
  // The sizes must agree before the slices are compared: mid() past the end gives a shorter or
  // empty array, which would make the mismatches below misleading.
  ASSERT_EQ(apres.size(), avant.size());
  // Records 1, 2 and 10 were changed above, yet the reserve of all eleven is compared, so a write
  // that rebuilt a record without its last 50 bytes would show here.
  for (int n = 1; n <= 11; ++n)
    EXPECT_EQ(apres.mid((n - 1) * longueuroptlist + 725, 50), avant.mid((n - 1) * longueuroptlist + 725, 50)) << n;
}

TEST_F(Optlist, TexteDeListeEtCategorieDUnJoueur) {
  OptlistRec l;
  l.elements[0] = QStringLiteral("a");
  l.elements[1] = QStringLiteral(" b   ");
  l.elements[4] = QStringLiteral("e");
  // Items are trimmed, empty ones are skipped, and a tab follows each item kept, the last
  // included.
  EXPECT_EQ(listesoptions::textedeliste(l), QStringLiteral("a\tb\te\t"));
  ecrireenr(numero::optlist, listesoptions::stades, l);
  EXPECT_EQ(listesoptions::listederoulante(listesoptions::stades), QStringLiteral("a\tb\te\t"));
  // Record 9 still holds the blanks of the starting file, and a list of blank items gives an empty
  // text without even a tab.
  EXPECT_EQ(listesoptions::listederoulante(9), QString());

  OptlistRec noms, bas, haut;
  // Three records are read side by side: item i of categories has its lower limit at i in one
  // record and its upper limit at i in another. "Sans dates" has neither, and must not catch the
  // dates the other two leave out.
  noms.elements = {QStringLiteral("Seniors"), QStringLiteral("Juniors"), QStringLiteral("Sans dates")};
  bas.elements[0] = QStringLiteral("01/01/1950");
  haut.elements[0] = QStringLiteral("01/01/1990");
  bas.elements[1] = QStringLiteral("31/12/1989");
  haut.elements[1] = QStringLiteral("01/01/1996");
  ecrireenr(numero::optlist, listesoptions::categories, noms);
  ecrireenr(numero::optlist, listesoptions::limitesinferieures, bas);
  ecrireenr(numero::optlist, listesoptions::limitessuperieures, haut);
  const struct {
    const char* naissance;
    // Both limits are exclusive. 01/01/1990 is not before the upper limit of Seniors but is after
    // 31/12/1989, hence Juniors; 31/12/1989 is the reverse, hence Seniors. Overlapping the limits
    // by one day thus leaves no birth date between the two without a category. 01/01/1950 and
    // 01/01/1996 fall on an outer limit and get none.
    const char* categorie;
  } cas[] = {{"15/06/1980", "Seniors"},  {"01/01/1950", ""},        {"01/01/1990", "Juniors"},
             {"31/12/1989", "Seniors"},  {"01/01/1996", ""},        {"pas une date", ""}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.naissance);
    EXPECT_EQ(listesoptions::categoriedenaissance(QString::fromLatin1(c.naissance)), QString::fromUtf8(c.categorie));
  }
  EXPECT_EQ(G().enroptlist.elements[0], QString());  // the shared buffer untouched
}

// An item as every reader takes it, and the item a name is looked up as.
TEST_F(Optlist, UnElementLuSArreteAuNulEtPerdSesControles) {
  const struct {
    const char* quoi;
    QString brut, lu;
  } cas[] = {
      {"jamais écrit", QString(25, QChar(0)), ""},
      {"blancs", QString(25, ' '), ""},
      {"bordé de blancs", "  Seniors   ", "Seniors"},
      {"coupé au nul", QString("Cadets") + QChar(0) + "reste", "Cadets"},
      {"tabulation et contrôles", "Ju\x01nio\trs\x1f", "Juniors"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    // The text stops at the first NUL, control characters are taken out wherever they are, tabs
    // too, and the outer blanks are trimmed. A tab left inside an item would split it in two in
    // the tab-separated drop-down text.
    EXPECT_EQ(listesoptions::element(c.brut), c.lu);
  }
  OptlistRec l;
  l.elements = {QString(25, QChar(0)), QString(25, ' '), "Se\x01niors", "Juniors"};
  EXPECT_EQ(listesoptions::textedeliste(l), "Seniors\tJuniors\t");
  // The result is the index in the record, counted from 0 with blank items included: "Seniors" is
  // 2 here although it comes first in the drop-down text. The name looked up is trimmed as well.
  EXPECT_EQ(listesoptions::rang(l, " SENIORS ", Qt::CaseInsensitive), 2);
  EXPECT_EQ(listesoptions::rang(l, "SENIORS", Qt::CaseSensitive), -1);
  EXPECT_EQ(listesoptions::rang(l, "  ", Qt::CaseInsensitive), -1);  // a blank item is no item
}

TEST_F(Optlist, OuvertSurLaListeDesArbitresPuisSurLesCategories) {
  OptlistRec noms;
  noms.elements[0] = QStringLiteral("Seniors");
  noms.elements[1] = QStringLiteral("Juniors");
  noms.elements[2] = QStringLiteral("Cadets");
  ecrireenr(numero::optlist, listesoptions::categories, noms);
  OptlistRec bas;
  bas.elements[1] = QStringLiteral("01/01/1990");
  bas.elements[2] = QStringLiteral("01/01/1993");
  // Only the lower limits of Juniors and Cadets are given, so that the deletion below has dates to
  // blank in record 10.
  ecrireenr(numero::optlist, listesoptions::limitesinferieures, bas);

  RepondeurScripte r;
  RepondeurScripte::Attendu a;
  a.genre = ui::Boite::Modale;
  a.contient = QStringLiteral("optld");
  // The action runs while afficheroptld(6) has the window up, so the checks on the open window
  // have to be made in here. ASSERT_TRUE leaves the lambda alone, not the test, which is enough to
  // protect the uses of f that follow.
  a.action = [](const ui::Boite&, QDialog* fenetre) {
    auto* f = qobject_cast<optld*>(fenetre);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->listecourante(), 6);
    EXPECT_EQ(f->g1()->GetText(1, 0), QStringLiteral("Noms des arbitres"));
    EXPECT_EQ(f->width(), enpixels(6700));
    // ColHidden() answers for the column set by setCol(), so the column is chosen before each
    // question. The referees' list has no amounts: column 2 is hidden and the window is narrower.
    f->g1()->setCol(2);
    EXPECT_TRUE(f->g1()->ColHidden());
    // isHidden() tells the widget's own state and is meaningful before the window is shown,
    // whereas isVisible() would still be false for any child.
    EXPECT_TRUE(f->cad()->isHidden());
    fenetre->show();
    photographieroptld(fenetre, QStringLiteral("optld-arbitres.png"));

    // Row 2 is made active before the list changes, and the categories open on that same row,
    // which is why the panel shows Juniors.
    f->g1()->SetActiveCell(1, 2);
    choisir(f, 2);
    EXPECT_EQ(f->width(), enpixels(7800));
    f->g1()->setCol(2);
    EXPECT_FALSE(f->g1()->ColHidden());
    EXPECT_FALSE(f->cad()->isHidden());
    EXPECT_EQ(f->lb(0)->text(), QStringLiteral("Juniors"));
    EXPECT_EQ(f->g2()->GetText(1, 1), QStringLiteral("01/01/1990"));
    EXPECT_EQ(f->g1()->UserColAction(), 0);  // the categories keep their limits' rows
    photographieroptld(fenetre, QStringLiteral("optld-categories.png"));

    // Delete on rows 2 and 3: their limits blanked, the rows emptied.
    f->g1()->SetSelection(1, 2, 1, 3);
    int suppr = 46;
    Q_EMIT f->g1()->KeyDown(suppr, 0);
    EXPECT_EQ(f->g1()->GetText(1, 2), QString());
    EXPECT_EQ(f->g1()->GetText(1, 3), QString());
    // Deleting empties the rows where they are: nothing moves up, and row 1 outside the selection
    // keeps its name.
    EXPECT_EQ(f->g1()->GetText(1, 1), QStringLiteral("Seniors"));
  };
  r.attendre(a);
  afficheroptld(6);
  QFile f(QDir(G().dossierappli).filePath("Optlist.BRL"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  // Items 2 and 3 of record 10 are the lower limits written above, and the last check is the name
  // of Cadets in record 2, at 775 + 50. A limit left behind would apply to the next category
  // entered on that row.
  EXPECT_EQ(b.mid(9 * longueuroptlist + 25, 25), QByteArray(25, ' '));
  EXPECT_EQ(b.mid(9 * longueuroptlist + 50, 25), QByteArray(25, ' '));
  EXPECT_EQ(b.mid(longueuroptlist + 50, 25), QByteArray(25, ' '));
}

}  // namespace

// Moving in the categories by a click or an arrow shows the limits of the
// category arrived at; typing one of them leaves the other as stored.
TEST_F(Optlist, LePanneauMontreLesLimitesDeLaCategorieOuLOnArrive) {
  OptlistRec noms, bas, haut;
  noms.elements = {QStringLiteral("Seniors"), QStringLiteral("Juniors"), QStringLiteral("Cadets")};
  bas.elements = {QStringLiteral("01/01/1950"), QStringLiteral("31/12/1989"), QStringLiteral("01/01/1993")};
  haut.elements = {QStringLiteral("01/01/1990"), QStringLiteral("01/01/1996")};
  ecrireenr(numero::optlist, listesoptions::categories, noms);
  ecrireenr(numero::optlist, listesoptions::limitesinferieures, bas);
  ecrireenr(numero::optlist, listesoptions::limitessuperieures, haut);
  optld* f = montrer();
  Grille* g1 = f->g1();
  g1->SetActiveCell(1, 1);
  choisir(f, 2);
  // Reads the label and both limits at one moment, so a panel refreshed only in part, with the new
  // name over the old dates, cannot pass.
  auto panneau = [f] { return QStringList{f->lb(0)->text(), f->g2()->GetText(1, 1), f->g2()->GetText(2, 1)}; };
  EXPECT_EQ(panneau(), QStringList({"Seniors", "01/01/1950", "01/01/1990"}));
  QTableView* v = g1->vue();
  v->setFocus();
  // The model counts from 0 and has no heading row: index (1, 0) is row 2, column 1 of the grid,
  // that is Juniors.
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, 0)).center());
  EXPECT_EQ(panneau(), QStringList({"Juniors", "31/12/1989", "01/01/1996"}));
  QTest::keyClick(v, Qt::Key_Down);
  EXPECT_EQ(panneau(), QStringList({"Cadets", "01/01/1993", ""}));

  // Each limit typed goes to the category shown; its other limit stays.
  const auto limite = [this](int enr, int k) { return octets().mid((enr - 1) * longueuroptlist + 25 * (k - 1), 25); };
  taper(f->g2(), 2, 1, QStringLiteral("010198"));
  EXPECT_EQ(limite(11, 3), blancs("01/01/1998", 25));
  EXPECT_EQ(limite(10, 3), blancs("01/01/1993", 25));
  // taper() left the focus in g2, so it is given back to the categories before the arrow key.
  v->setFocus();
  QTest::keyClick(v, Qt::Key_Up);
  EXPECT_EQ(panneau(), QStringList({"Juniors", "31/12/1989", "01/01/1996"}));
  taper(f->g2(), 1, 1, QStringLiteral("010190"));
  EXPECT_EQ(limite(10, 2), blancs("01/01/1990", 25));
  EXPECT_EQ(limite(11, 2), blancs("01/01/1996", 25));
  // The neighbours are read too: a limit written with the row of the category just left would land
  // in item 1 or 3.
  EXPECT_EQ(limite(10, 1), blancs("01/01/1950", 25));
  EXPECT_EQ(limite(11, 1), blancs("01/01/1990", 25));
  EXPECT_EQ(limite(11, 3), blancs("01/01/1998", 25));
}

// Opened and closed on a list nobody changes, the window leaves the file as
// it was read: items bordered or ended by NULs, amounts negative, not a number
// or beyond what an amount can be, which it shows as none. A change writes
// the list, such amounts as none.
TEST_F(Optlist, UneListeQuePersonneNeChangeResteCommeElleAEteLue) {
  QByteArray f = fichieroptlist();
  // data() detaches f, so r2 points into this copy alone; it holds as long as f is not resized.
  char* r2 = f.data() + longueuroptlist;
  memcpy(r2, "  Seniors", 9);
  memcpy(r2 + 25, "Cadets\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 25);
  memcpy(r2 + 50, "Juniors", 7);
  memcpy(r2 + 75, "Minimes", 7);
  // One amount for each way of being unfit, then 85 as the control that is shown and can be
  // edited. Comparing with NaN is false in both directions, so a test of the limits alone has to
  // be written to exclude it.
  const float montants[] = {-5.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f, 85.0f};
  for (int k = 0; k < 4; ++k) memcpy(r2 + 625 + 4 * k, &montants[k], 4);
  d.ecrire("Optlist.BRL", f);
  optld* w = montrer();
  choisir(w, 2);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(w->g1()->GetText(2, k), "") << k;
  EXPECT_EQ(w->g1()->GetText(2, 4), "85,00");
  {
    RepondeurScripte r;
    r.message(QStringLiteral("doit être compris entre -999 999 999,99 et 999 999 999,99"));
    // A refused entry is no change: after Esc the list must still count as untouched, or closing
    // would rewrite it.
    taper(w->g1(), 2, 4, QStringLiteral("1000000000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
  EXPECT_EQ(w->g1()->GetText(2, 4), "85,00");
  choisir(w, 1);
  choisir(w, 2);
  w->close();
  // Compared as bytes over the whole file, since a NaN is not equal to itself as a number.
  EXPECT_EQ(octets(), f);

  w = montrer();
  choisir(w, 2);
  // One accepted amount makes the whole list be written again: the three unfit amounts become 0.0,
  // and the NULs after "Cadets" become blanks. Only the reserve goes through unchanged.
  taper(w->g1(), 2, 4, QStringLiteral("90"));
  w->close();
  const QByteArray apres = octets();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(apres.mid(longueuroptlist + 625 + 4 * k, 4), QByteArray(4, '\0')) << k;
  EXPECT_EQ(apres.mid(longueuroptlist + 25, 25), blancs("Cadets", 25));
  EXPECT_EQ(apres.mid(longueuroptlist + 725, 50), f.mid(longueuroptlist + 725, 50));
}
