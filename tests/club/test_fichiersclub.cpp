// The club sheet's files: the picture record against the table's bytes, the
// club list and the free texts owned by the longest club name, deletion by
// listing, the old ".Libre" files, and the checks on values before they are stored.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "club/sheet/fichiersclub.h"
#include "club/sheet/imageclub.h"
#include "support/dossiertemp.h"

namespace fc = fichiersclub;

namespace {

// Sorted by name with case counting, so capitals come first and the result can be compared with a
// literal list.
QStringList fichiers(const DossierTemp& d) { return QDir(d.racine()).entryList(QDir::Files, QDir::Name); }

// One byte is enough as content: the functions tested on these folders go by the names alone.
void creer(const DossierTemp& d, const QStringList& noms) {
  for (const QString& n : noms) d.ecrire(n, "x");
}

}  // namespace

TEST(FichiersClub, LeRecordImageParDefautSuitLaTable) {
  // The bytes that no call below sets must be zero, and the last block ends at 430 + 12 = 442.
  QByteArray attendu(442, '\0');
  // A text no longer than its width replaces as many bytes as it brings, so the offsets that
  // follow do not shift.
  auto texte = [&](int o, int l, const char* t) { attendu.replace(o, l, QByteArray(t).leftJustified(l, ' ')); };
  auto octets = [&](int o, std::initializer_list<int> b) {
    int i = o;
    for (int v : b) attendu[i++] = char(v);
  };
  texte(0, 80, "Zone Libre");
  texte(80, 40, "Times");
  // Numbers are stored low byte first: the float 24.0 is 0x41C00000, hence 00 00 C0 41.
  octets(120, {0x00, 0x00, 0xC0, 0x41});  // 24.0
  octets(124, {0x00, 0x00, 0xFF, 0x00});  // 16711680
  // Seven 16-bit values. FF FF is -1, and the last pair, D0 07, is 0x07D0 = 2000, read back below
  // as hautpalmares.
  octets(128, {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xD0, 0x07});
  texte(142, 80, "Zone Libre");
  texte(222, 40, "Times");
  octets(262, {0x00, 0x00, 0x90, 0x41});  // 18.0
  octets(266, {0xFF, 0x00, 0x00, 0x00});  // 255
  octets(270, {0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0});
  texte(280, 150, "");
  // Six 16-bit values: 660, 7200, 2325, 2655, 1 and -1. The last is read back below as ajuster.
  octets(430, {0x94, 0x02, 0x20, 0x1C, 0x15, 0x09, 0x5F, 0x0A, 0x01, 0x00, 0xFF, 0xFF});
  DossierTemp d;
  fc::ecrireimg(d.chemin("Alpha.img"), fc::imgdefaut());
  EXPECT_EQ(d.lire("Alpha.img").toHex(' '), attendu.toHex(' '));
  ImgRec r;
  ASSERT_EQ(fc::lireimg(d.chemin("Alpha.img"), r), lectureunique::Etat::lue);
  EXPECT_EQ(r.hautpalmares, 2000);
  EXPECT_EQ(r.ajuster, -1);
  EXPECT_EQ(fc::lireimg(d.chemin("Beta.img"), r), lectureunique::Etat::absent);
}

TEST(FichiersClub, LesTextesLibresAppartiennentAuNomDeClubLePlusLong) {
  DossierTemp d;
  // "N.X.Alpha" ends in both ".Alpha" and ".X.Alpha"; the longer club name wins. "Beta.clbrl"
  // shows that the extension's case does not matter, and "Le Club.ss6" makes no club.
  creer(d, {"Alpha.CLBRL", "Alpha.Staff", "Alpha.Palm", "Alpha.img", "Libre.Alpha", "Notes.Alpha", "Alpha B.CLBRL",
            "N.Alpha B", "X.Alpha.CLBRL", "X.Alpha.img", "N.X.Alpha", "Beta.clbrl", "Le Club.ss6"});
  EXPECT_EQ(fc::clubs(d.racine()), QStringList({"Alpha", "Alpha B", "Beta", "X.Alpha"}));
  EXPECT_EQ(fc::textes(d.racine(), "Alpha"), QStringList({"Libre", "Notes"}));
  EXPECT_EQ(fc::textes(d.racine(), "alpha"), QStringList({"Libre", "Notes"}));
  EXPECT_EQ(fc::textes(d.racine(), "X.Alpha"), QStringList({"N"}));
  EXPECT_EQ(fc::textes(d.racine(), "Beta"), QStringList());
  // No such file exists here: the question is who would own the name, so it can be asked before
  // writing.
  EXPECT_TRUE(fc::textedeclub(d.racine(), "Projets", "Alpha"));
  EXPECT_FALSE(fc::textedeclub(d.racine(), "N.X", "Alpha"));  // "N.X.Alpha" is X.Alpha's
  // "Alpha.CLBRL" is a club's own table, never a text "Alpha" of a club named CLBRL.
  EXPECT_FALSE(fc::textedeclub(d.racine(), "Alpha", "CLBRL"));
  EXPECT_EQ(fc::nomtexte("Notes.Alpha", "Alpha"), "Notes");
  EXPECT_EQ(fc::nomtexte("Notes.Beta", "Alpha"), "");
}

TEST(FichiersClub, SupprimerUnClubNeLaisseQueLesAutres) {
  DossierTemp d;
  creer(d, {"Alpha.CLBRL", "Alpha.Staff", "Alpha.Palm", "Alpha.img", "Libre.Alpha", "Notes.Alpha", "Alpha B.CLBRL",
            "Alpha B.Staff", "N.Alpha B", "X.Alpha.CLBRL", "X.Alpha.Palm", "N.X.Alpha", "Beta.CLBRL", "Beta.img",
            "Alpha.txt"});
  EXPECT_TRUE(fc::supprimerclub(d.racine(), "Alpha").isEmpty());
  // "N.X.Alpha" stays because X.Alpha owns it, and "Alpha.txt" because its ending is none of the
  // club's four.
  EXPECT_EQ(fichiers(d), QStringList({"Alpha B.CLBRL", "Alpha B.Staff", "Alpha.txt", "Beta.CLBRL", "Beta.img",
                                      "N.Alpha B", "N.X.Alpha", "X.Alpha.CLBRL", "X.Alpha.Palm"}));
}

TEST(FichiersClub, LesAnciensTextesLibresSontRenommes) {
  DossierTemp d;
  creer(d, {"Beta.CLBRL", "Beta.Libre", "Gamma.Libre", "Libre.Gamma"});
  // Only "Beta.Libre" is turned round into "Libre.Beta". "Gamma.Libre" stays: "Libre.Gamma" is
  // already there, and Gamma has no table either.
  EXPECT_EQ(fc::transfo(d.racine()), 1);
  EXPECT_EQ(fichiers(d), QStringList({"Beta.CLBRL", "Gamma.Libre", "Libre.Beta", "Libre.Gamma"}));
  EXPECT_EQ(fc::renommer(d.racine(), "Libre.Beta", "Libre.Gamma"), fc::Renommage::existe);
  EXPECT_EQ(fc::renommer(d.racine(), "Rien.Beta", "Autre.Beta"), fc::Renommage::absent);
  EXPECT_EQ(fc::renommer(d.racine(), "Libre.Beta", "Projets.Beta"), fc::Renommage::fait);
}

TEST(FichiersClub, LesValeursSontVerifieesAvantDEtreStockees) {
  struct Cas {
    double twips;
    int16_t attendu;
  };
  // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), and values beyond 16 bits stop at
  // the nearest limit instead of wrapping.
  for (const Cas& c : {Cas{2.5, 2}, Cas{3.5, 4}, Cas{-120, -120}, Cas{40000, 32767}, Cas{-40000, -32768}})
    EXPECT_EQ(fc::borner(c.twips), c.attendu) << c.twips;
  EXPECT_EQ(fc::verifimage("/home/u/logo.png"), fc::CheminImage::accepte);
  // The slash and 149 letters make 150 characters, the width of the record's text at offset 280;
  // one more is refused rather than cut.
  EXPECT_EQ(fc::verifimage("/" + QString(149, 'a')), fc::CheminImage::accepte);
  EXPECT_EQ(fc::verifimage("/" + QString(150, 'a')), fc::CheminImage::troplong);
  EXPECT_EQ(fc::verifimage(QString::fromUtf8("/images/\u65e5.png")), fc::CheminImage::nonrepresentable);
  // Case and surrounding blanks are ignored, but the whole word must match: "Staffs" below is
  // allowed.
  for (const char* n : {"Staff", "palm", " IMG ", "Libre", "clbrl", "ter", "SS6", "adc", "V07", "Anc"})
    EXPECT_TRUE(fc::souchereservee(n)) << n;
  EXPECT_FALSE(fc::souchereservee("Staffs"));
}

TEST(FichiersClub, UnNouveauClubNePrendPasLesFichiersDAutrui) {
  DossierTemp d;
  creer(d, {"Journee1.Mars", "Alpha.CLBRL", "Notes.Alpha", "Le Club.ss6", "X.Beta.CLBRL", "N.X.Beta"});
  // A new club "Mars" would take "Journee1.Mars" for one of its free texts, so the name counts as
  // taken, whatever its case or blanks.
  EXPECT_TRUE(fc::nomprisailleurs(d.racine(), " mars "));
  EXPECT_FALSE(fc::nomprisailleurs(d.racine(), "Alpha"));  // its own texts
  // "N.X.Beta" already belongs to the longer name X.Beta, so a club Beta would not receive it.
  EXPECT_FALSE(fc::nomprisailleurs(d.racine(), "Beta"));
  EXPECT_FALSE(fc::nomprisailleurs(d.racine(), "Club"));  // "Le Club.ss6" ends otherwise
}

TEST(FichiersClub, SeulsLesLiensHttpValablesSOuvrent) {
  struct Cas {
    const char* texte;
    fc::Lien attendu;
  };
  // A text that does not start with the http scheme is no link at all (aucun); one that does but
  // cannot be used is invalide. The sheet stays silent on the first and shows a message on the
  // second.
  for (const Cas& c : {Cas{"http://example.org/club", fc::Lien::valide}, Cas{"HTTP://Example.org", fc::Lien::valide},
                       Cas{"HTTP://a b", fc::Lien::invalide}, Cas{"http://", fc::Lien::invalide},
                       Cas{"http://a\tb", fc::Lien::invalide}, Cas{"javascript:x", fc::Lien::aucun},
                       Cas{"file:///etc/passwd", fc::Lien::aucun}, Cas{"www.club.fr", fc::Lien::aucun}}) {
    SCOPED_TRACE(c.texte);
    QUrl u;
    EXPECT_EQ(fc::analyserlien(c.texte, &u), c.attendu);
    if (c.attendu == fc::Lien::valide) { EXPECT_EQ(u.scheme(), "http"); }
  }
}

TEST(ImageClub, LaLegendeEstAuDessusDeLImage) {
  const imageclub::Page avec = imageclub::placer(11000, true, 3000, 450.4, 2325, 2655);
  // The caption is centred by its width, (11000 - 3000) / 2 = 4000. The picture starts at its
  // height, 450.4 rounded to 450, plus 2000; without a caption it moves up to 1000.
  EXPECT_EQ(avec.ylegende, 1000);
  EXPECT_EQ(avec.xlegende, 4000);
  EXPECT_EQ(avec.yimage, 450 + 2000);
  EXPECT_EQ(avec.ximage, (11000 - 2325) / 2.0);
  const imageclub::Page sans = imageclub::placer(11000, false, 3000, 450, 2325, 2655);
  EXPECT_EQ(sans.yimage, 1000);
}
