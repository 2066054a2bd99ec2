// Session files: the record's bytes from its table, the grid's texts and back,
// the names typed, the tree commands (links never followed), and the reading
// of a performance as a number.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "socle/ecrituresure.h"
#include "support/dossiertemp.h"
#include "training/seance.h"

namespace {

// Low byte first, as the record stores its integers: 3 gives 03 00, and -1 wraps to 0xFFFF and
// gives FF FF. The padding to two digits keeps one hex pair per byte.
QByteArray entier16(int v) { return QByteArray::fromHex(QByteArray::number(uint16_t(v) & 0xFF, 16).rightJustified(2, '0') +
                                                        QByteArray::number((uint16_t(v) >> 8) & 0xFF, 16).rightJustified(2, '0')); }
QByteArray repete(const QByteArray& b, int n) {
  QByteArray r;
  for (int i = 0; i < n; ++i) r += b;
  return r;
}
// Written as bytes, low byte first: -1.0 is 0xBF800000. It marks an unused or empty mark, so that
// a real mark of 0 stays distinct.
const QByteArray moinsun = QByteArray::fromHex("000080bf");  // -1.0 as a Single
const QByteArray zero4(4, '\0');

// A record of a new session, written from the layout table.
QByteArray recordvierge(const QByteArray& joueur) {
  // Offsets: name 0, 15 marks 30, 15 test numbers 90, 15 performances of 20 characters 120,
  // presence 420, number of tests 421, then the reserve from 423 (60 bytes of -1.0, 300 spaces, 10
  // zero bytes). That adds up to 793 bytes, the step used by the tests below.
  return joueur.leftJustified(30, ' ') + repete(moinsun, 15) + repete(entier16(-1), 15) + QByteArray(300, ' ') +
         QByteArray(" ") + entier16(0) + repete(moinsun, 15) + QByteArray(300, ' ') + entier16(0) + QByteArray(8, '\0');
}

// Copies the float in the machine's own byte order, so the comparisons with file bytes hold on a
// little-endian machine.
QByteArray simple(float v) {
  QByteArray b(4, '\0');
  memcpy(b.data(), &v, 4);
  return b;
}

}  // namespace

TEST(SeanceFichier, UneNouvelleSeanceFaitDeuxEnregistrementsDeLaTable) {
  const QByteArray b = seance::nouvelleseance();
  // Two records of 793 bytes: the headers and one blank row.
  ASSERT_EQ(b.size(), 1586);
  EXPECT_EQ(b.left(30), QByteArray("Noms").leftJustified(30, ' '));
  EXPECT_EQ(b.mid(30, 60), repete(moinsun, 15));
  EXPECT_EQ(b.mid(90, 30), QByteArray(30, char(0xFF)));
  // The pieces above point at the field that differs; this compares the whole, in hex so that a
  // failure can be read.
  EXPECT_EQ(b.toHex(' '), (recordvierge("Noms") + recordvierge("")).toHex(' '));

  const seance::Tableau t = seance::tableau(seance::lire(b));
  // No test yet, so only the name, presence, total and mean columns remain.
  EXPECT_EQ(t.colonnes(), 4);
  EXPECT_EQ(t.lignes(), 1);
  EXPECT_EQ(t.texte(1, 1), "");
}

TEST(SeanceFichier, TroisJoueursEtDeuxTestsDonnentCinqEnregistrements) {
  // Row 0 holds the headings and comes on top of the 4 rows asked for, hence the loop to 5. Each
  // test takes two columns: its title over the performances, its number over the marks.
  seance::Tableau g(8, 4);
  const char* lignes[5][8] = {{"Noms   (3)", "", "Sprint", "3", "Saut", "7", "Total", "Moy."},
                              {"DUPONT", "P", "12.5", "14", "3m20", "", "", ""},
                              {"MARTIN", "A", "", "", "", "", "", ""},
                              {"ROUX", "P", "11", "0", "3m5", "9,5", "", ""},
                              {"", "", "", "", "", "", "", ""}};
  for (int r = 0; r < 5; ++r)
    for (int c = 1; c <= 8; ++c) g.fixer(c, r, QString::fromUtf8(lignes[r][c - 1]));
  const QByteArray b = seance::ecrire(seance::enregistrements(g));
  // 5 x 793: the headings, three players and the blank last row, which is saved too.
  ASSERT_EQ(b.size(), 3965);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const QByteArray r = b.mid(i * 793, 793);
    // The count and the numbers of the tests are repeated in each record, the blank one included,
    // not just in the headings.
    EXPECT_EQ(r.mid(421, 2), entier16(2));
    EXPECT_EQ(r.mid(90, 4), entier16(3) + entier16(7));
    // 13 of the 15 places are unused: 13 numbers of 2 bytes here, 13 marks of 4 bytes on the next
    // line.
    EXPECT_EQ(r.mid(94, 26), QByteArray(26, char(0xFF)));
    EXPECT_EQ(r.mid(38, 52), repete(moinsun, 13));
    EXPECT_EQ(r.mid(423, 60), QByteArray(60, '\0'));  // reserve1 zero after a save
    // Zero bytes here, where a new session has spaces: a saved file and a fresh one differ in
    // their reserve.
    EXPECT_EQ(r.mid(483, 300), QByteArray(300, '\0'));
    EXPECT_EQ(r.mid(783, 10), QByteArray(10, '\0'));
  }
  const QByteArray r0 = b.left(793), r1 = b.mid(793, 793), r4 = b.mid(4 * 793, 793);
  EXPECT_EQ(r0.mid(30, 8), zero4 + zero4);  // record 1: 0.0 for the tests of the session
  EXPECT_EQ(r0.mid(120, 40), QByteArray("Sprint").leftJustified(20, ' ') + QByteArray("Saut").leftJustified(20, ' '));
  EXPECT_EQ(r1.left(30), QByteArray("DUPONT").leftJustified(30, ' '));
  EXPECT_EQ(r1.mid(420, 1), "P");
  EXPECT_EQ(r1.mid(30, 8), simple(14) + moinsun);  // the empty mark: -1.0
  EXPECT_EQ(r1.mid(120, 40), QByteArray("12.5").leftJustified(20, ' ') + QByteArray("3m20").leftJustified(20, ' '));
  // ROUX: a typed 0 is stored as 0.0, not as the -1.0 of an empty mark, and the comma of "9,5" is
  // read as a decimal sign.
  EXPECT_EQ(b.mid(3 * 793 + 30, 8), simple(0) + simple(9.5f));
  EXPECT_EQ(r4.left(30), QByteArray(30, ' '));

  // Read back: the same rows, the empty mark empty, a mark of 0 shown as 0.
  const seance::Tableau t = seance::tableau(seance::lire(b));
  // 4 fixed columns plus 2 for each of the two tests.
  ASSERT_EQ(t.colonnes(), 8);
  ASSERT_EQ(t.lignes(), 4);
  EXPECT_EQ(t.texte(4, 0), "3");
  EXPECT_EQ(t.texte(3, 0), "Sprint");
  EXPECT_EQ(t.texte(4, 1), "14");
  EXPECT_EQ(t.texte(6, 1), "");
  EXPECT_EQ(t.texte(4, 3), "0");
  EXPECT_EQ(t.texte(6, 3), "9,5");
  EXPECT_EQ(t.texte(1, 4), "");
}

TEST(SeanceFichier, LesNomsVidesSeSuiventUneSeuleFoisEtLaFinResteVide) {
  auto rec = [](const char* nom) {
    TstRec r;
    r.joueur = QString::fromLatin1(nom);
    // -1 means no mark and no test number, as in the file, so these records describe a session
    // without tests.
    r.notes.fill(-1);
    r.numerostest.fill(-1);
    return r;
  };
  const seance::Tableau t = seance::tableau({rec("Noms"), rec("A"), rec(""), rec("B"), rec(""), rec(""), rec("C")});
  QStringList noms;
  for (int r = 1; r <= t.lignes(); ++r) noms << t.texte(1, r);
  // The single blank between A and B stays, the two between B and C become one, and a blank row is
  // added after C.
  EXPECT_EQ(noms, QStringList({"A", "", "B", "", "C", ""}));
  // One record, or a cut file: the headers and one blank row; the whole records only.
  EXPECT_EQ(seance::tableau({rec("Noms")}).lignes(), 1);
  // Receives the bytes left after the last whole record: 1586 + 3 gives 2 records and 3 bytes.
  qint64 reste = 0;
  EXPECT_EQ(seance::lire(seance::nouvelleseance() + "abc", &reste).size(), 2);
  EXPECT_EQ(reste, 3);
}

TEST(SeanceNoms, DatesNumerosEtNomsLibres) {
  const QDate jour(1997, 4, 26);
  struct Cas {
    const char* tape;
    const char* numero;
    // "j" in either case stands for the day passed in. Six or eight digits are read as a date,
    // while " abcdef ", six letters once trimmed, stays a free name. A number is added after two
    // spaces, in brackets.
    const char* attendu;
  } cas[] = {{"j", "", "26-04-1997"},     {"J", "3", "26-04-1997  (3)"},   {"260497", "", "26-04-1997"},
             {"26041997", "", "26-04-1997"}, {"Séance 4", "", "Séance 4"}, {" abcdef ", "", "abcdef"},
             {"260497", "3", "26-04-1997  (3)"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    EXPECT_EQ(seance::nomseance(QString::fromUtf8(c.tape), QString::fromUtf8(c.numero), jour),
              QString::fromUtf8(c.attendu));
  }
}

TEST(SeanceNoms, CeQuiSortiraitDuDossierEstRefuse) {
  // Path separators, signs Windows forbids, a control character, the parent folder, an empty name,
  // and a device name, which Windows reserves even with an extension.
  for (const char* nom : {"../x", "a/b", "c:d", "a\\b", "..", "x*y", "x?y", "a\"b", "a<b", "a>b", "a|b", "a\tb", "", "CON"}) {
    SCOPED_TRACE(nom);
    EXPECT_FALSE(seance::refusnom(QString::fromUtf8(nom), "%1.TST").isEmpty());
  }
  EXPECT_EQ(seance::refusnom("a/b", "%1.TST"), "le signe \"/\", que vous avez inclu dans le nom, est interdit par le système."
                                     "\r\n\r\nVeuillez modifier svp.");
  // Dots, spaces, brackets and accents inside a name must stay allowed: the dated names built
  // above need some of them.
  for (const char* nom : {"26-04-1997  (3)", "U15", "Séance 4", "x.y"}) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(seance::refusnom(QString::fromUtf8(nom), "%1.TST").isEmpty());
  }
}

TEST(SeanceArbre, ListesCreationRenommageCopie) {
  DossierTemp d;
  const QString tests = seance::dossiertests(d.racine());
  EXPECT_EQ(tests, d.chemin("tests"));
  EXPECT_TRUE(QFileInfo(tests).isDir());
  QDir().mkpath(d.chemin("autre/TESTS"));
  // On a case-sensitive disk, a second "tests" beside "TESTS" would split the sessions between two
  // folders.
  EXPECT_EQ(seance::dossiertests(d.chemin("autre")), d.chemin("autre/TESTS"));  // any case, not made twice

  const QString club = seance::dossierclub(tests, "FC");
  ASSERT_TRUE(seance::creerdossier(club));
  // Without the "&~" ending that marks a club folder, it must not be listed.
  QDir().mkpath(tests + "/pas un club");
  EXPECT_EQ(seance::clubs(tests), QStringList{"FC"});
  const QString u15 = seance::dossiercategorie(club, "U15");
  ASSERT_TRUE(seance::creerdossier(u15));
  EXPECT_EQ(seance::categories(club), QStringList{"U15"});
  const QString f = seance::fichierseance(u15, "26-04-1997  (3)");
  EXPECT_EQ(f, tests + "/FC&~/U15~/26-04-1997  (3).TST");
  ASSERT_TRUE(seance::creerseance(f));
  // Creating over an existing session is refused; otherwise its marks would be replaced by a blank
  // session.
  EXPECT_FALSE(seance::creerseance(f));
  EXPECT_EQ(QFileInfo(f).size(), 1586);
  EXPECT_EQ(seance::seances(u15), QStringList{"26-04-1997  (3)"});

  // A rename onto another name of any case is refused; a change of case is not.
  ASSERT_TRUE(seance::creerseance(seance::fichierseance(u15, "Autre")));
  // "autre" and "AUTRE" are one file on a disk that ignores case, so the check can't rely on the
  // exact spelling.
  EXPECT_FALSE(seance::renommer(f, seance::fichierseance(u15, "AUTRE")));
  EXPECT_TRUE(seance::renommer(seance::fichierseance(u15, "Autre"), seance::fichierseance(u15, "autre")));
  EXPECT_EQ(seance::seances(u15), QStringList({"26-04-1997  (3)", "autre"}));

  // Copies: onto itself nothing, onto another category the same bytes.
  const QString u17 = seance::dossiercategorie(club, "U17");
  ASSERT_TRUE(seance::creerdossier(u17));
  seance::copierseance(f, f);
  // A copy that opened its target for writing first would have emptied the file here.
  EXPECT_EQ(QFileInfo(f).size(), 1586);
  seance::copierseance(f, seance::fichierseance(u17, "26-04-1997  (3)"));
  EXPECT_EQ(d.lire("tests/FC&~/U17~/26-04-1997  (3).TST"), seance::nouvelleseance());
}

TEST(SeanceArbre, UneSuppressionNeSuitJamaisUnLien) {
  DossierTemp d;
  const QString tests = seance::dossiertests(d.racine());
  const QString club = seance::dossierclub(tests, "FC");
  QDir().mkpath(club + "/U15~");
  d.ecrire("tests/FC&~/U15~/a.TST", "x");
  QDir().mkpath(d.chemin("dehors"));
  QDir().mkpath(d.chemin("dehors2"));
  d.ecrire("dehors/garde.TST", "garde");
  d.ecrire("dehors2/garde2.TST", "garde");
  // Both kinds of link are laid: one to a folder and, below, one to a file inside a real category.
  // Asserted, because without them the test would prove nothing.
  ASSERT_TRUE(QFile::link(d.chemin("dehors"), club + "/Lien~"));
  ASSERT_TRUE(QFile::link(d.chemin("dehors2/garde2.TST"), club + "/U15~/b.TST"));

  seance::supprimerdossier(club + "/Lien~", false);
  // Asks about the link itself; an existence check would follow it to its target.
  EXPECT_FALSE(QFileInfo(club + "/Lien~").isSymLink());
  EXPECT_EQ(d.lire("dehors/garde.TST"), "garde");

  // The first deletion took the link away, so it is laid again for the deletion of the whole club.
  ASSERT_TRUE(QFile::link(d.chemin("dehors"), club + "/Lien~"));
  seance::supprimerdossier(club, true);
  EXPECT_FALSE(QFileInfo::exists(club));
  EXPECT_EQ(d.lire("dehors/garde.TST"), "garde");
  EXPECT_EQ(d.lire("dehors2/garde2.TST"), "garde");
}

TEST(SeancePerformances, LesChiffresLusEnUnNombre) {
  struct Cas {
    // A lone last digit after a separator gets a zero, then the digits are joined: "12.5" becomes
    // "12.50" and 1250, "1mn05s3" becomes "1mn05s30" and 10530. Without this, 12.5 would give 125
    // and rank below 12.55.
    const char* texte;
    std::optional<double> valeur;
    const char* apres;
  } cas[] = {{"12.5", 1250, "12.50"}, {"12.55", 1255, "12.55"}, {"3'45", 345, "3'45"}, {" 9 ", 9, "9"},
             {"1m5", 150, "1m50"},    {"12m5", 1250, "12m50"},  {"12m50", 1250, "12m50"}, {"1mn05s3", 10530, "1mn05s30"},
             {"7", 7, "7"},           {"", std::nullopt, ""},   {"abc", std::nullopt, "abc"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    // A fresh, modifiable copy, since transn rewrites the text it is given. With no digits it
    // returns no value and leaves the text alone.
    QString t = QString::fromUtf8(c.texte);
    EXPECT_EQ(seance::transn(t), c.valeur);
    EXPECT_EQ(t, QString::fromUtf8(c.apres));
  }
  // 400 digits exceed every built-in integer type; a value must still come back, whatever its
  // size.
  QString long_(400, QLatin1Char('9'));
  EXPECT_TRUE(seance::transn(long_).has_value());  // no overflow, whatever its length
}
