// The program settings file: default record, scrambler, text fields, access code.
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/codeacces.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/reglages.h"
#include "support/dossiertemp.h"
#include "support/ecrituresbrutes.h"
#include "support/erreur.h"
#include "support/repondeur.h"
#include "support/temps.h"

namespace {

// Each test gets its own settings folder.
class Reglages : public ::testing::Test {
 protected:
  void SetUp() override {
    // The former value is kept so that TearDown can put it back for whatever runs next in the same
    // process.
    ancien_ = qgetenv("XDG_CONFIG_HOME");
    // The variable must be set before ouvrirreglages, which finds its folder through it;
    // cheminFichier expects the file under the same root.
    qputenv("XDG_CONFIG_HOME", config_.racine().toUtf8());
    reinitialiserGlobales();
  }
  void TearDown() override {
    reinitialiserGlobales();
    qputenv("XDG_CONFIG_HOME", ancien_);
  }
  QString cheminFichier() const { return config_.racine() + "/bralo/MSsystjb.Drv"; }
  QByteArray fichierLu() const {
    QFile f(cheminFichier());
    // A file that cannot be opened reads as empty, so the comparison in the test fails instead of
    // the helper.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Bytes 300..350: the access code field.
  QByteArray champCode() const { return fichierLu().mid(300, 51); }

  DossierTemp config_;
  QByteArray ancien_;
};

// leftJustified pads but does not cut: a text longer than its field would shift all that follows,
// which the check on the total size would show.
QByteArray champ(const char* texte, int largeur) { return QByteArray(texte).leftJustified(largeur, ' '); }

}  // namespace

TEST_F(Reglages, FichierAbsentCreeAvecLesDefauts) {
  ouvrirreglages();
  // The first 32 bytes are 16-bit numbers, low byte first: bytes 26 and 27, "04 00", are the 4
  // read back by menucontextuel(). The 16 colours follow, four bytes each, up to byte 96.
  QByteArray attendu = hex(
      "00 00 01 00 00 00 FF FF 01 00 FF FF 14 00 FF FF FF FF FF FF FF FF 01 00 00 00 04 00 01 00 01 00"
      // colours 0 to 15
      "E6 FF FF 00 00 00 FF 00 E6 FF FF 00 00 00 FF 00 00 00 FF 00 00 00 00 00 80 00 00 00 28 00 00 00"
      "FF FF FF FF FF FF FF FF FF FF FF FF FF FF 00 00 FF 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00");
  attendu += champ("", 3 * 51);
  attendu += champ("obnpS!xfO!tfnjU", 51);  // "Times New Roman" shifted by 1, reversed
  attendu += champ("", 7 * 51);
  attendu += champ("mmbcuppG!fe!tuboopjqnbiD!tfe!opjutfH", 70);
  attendu += champ("JJ.PMBSC", 70);
  attendu += champ("", 4 * 70);
  attendu += champ("", 5 * 150);
  attendu += QByteArray(150, '\0');
  // 96 bytes of numbers, 11 texts of 51, 6 of 70 and 6 of 150: 96 + 561 + 420 + 900 = 1977. The
  // text groups thus start at 96, 657 and 1077, from which the offsets used in the other tests
  // follow.
  ASSERT_EQ(attendu.size(), 1977);
  EXPECT_EQ(fichierLu(), attendu);

  const ReglagesRec& r = G().enrreglages;
  EXPECT_EQ(r.astucesdemarrage(), 1);
  EXPECT_EQ(r.menucontextuel(), 4);
  // Bytes 76 to 79 of the file, "FF FF 00 00", low byte first.
  EXPECT_EQ(r.couleurfondsuivie(), 0x0000FFFF);
  EXPECT_EQ(lirereglage(champs::dernierdossier), "");
  EXPECT_EQ(lirereglage({ChampTexte::Textes51, 3}), "Times New Roman");
  // dossiers(5) was never written: zero bytes cannot be unscrambled.
  EXPECT_EQ(numeroErreur([] { lirereglage(champs::dossiercommun); }), 5);
  EXPECT_TRUE(fichier(numero::reglages).estOuvert());
}

TEST_F(Reglages, FichierExistantLuSansEtreRecree) {
  // QFile does not create folders, so the settings folder must exist before the file is written by
  // hand.
  QDir().mkpath(config_.racine() + "/bralo");
  // Blanks are empty texts, so this record is readable as it stands once its numbers are set.
  QByteArray contenu(1977, ' ');
  contenu.replace(0, 96, QByteArray(96, '\0'));  // the numbers: options and colours 0
  contenu[24] = 1;  // dossiercommunactif
  contenu[25] = 0;
  // Offset 1227 is the second text of 150: 1077 + 150. "/home" reversed is "emoh/", and each
  // character moved up by one gives "fnpi0".
  contenu.replace(1227, 5, QByteArray("fnpi0"));  // "/home" scrambled
  QFile f(cheminFichier());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(contenu);
  f.close();
  ouvrirreglages();
  EXPECT_EQ(fichierLu(), contenu);
  EXPECT_EQ(G().enrreglages.dossiercommunactif(), 1);
  EXPECT_EQ(lirereglage(champs::dernierdossier), "/home");
}

TEST_F(Reglages, Brouilleur) {
  QString t = "  abc  ";
  // The call trims its argument in place and returns the scrambled text: "abc" reversed is "cba",
  // then each code goes up by one to give "dcb".
  QString stocke = brouillertexte(t, decalageecriture);
  EXPECT_EQ(t, "abc");
  EXPECT_EQ(stocke, "dcb");
  QString meme = stocke;
  // Scrambling twice does not undo it: "dcb" becomes "cde". Reading needs the opposite shift. The
  // copy is there because the call may change its argument.
  EXPECT_NE(brouillertexte(meme, decalageecriture), "abc");
  EXPECT_EQ(brouillertexte(stocke, decalagelecture), "abc");
  QString vide = "   ";
  EXPECT_EQ(brouillertexte(vide, decalageecriture), "");
  // Code 0 has nothing below it, so the shift for reading fails with error 5. This is how a field
  // never written shows itself.
  QString zeros(5, QChar(0));
  EXPECT_EQ(numeroErreur([&] { brouillertexte(zeros, decalagelecture); }), 5);
}

TEST_F(Reglages, TexteEnregistreEtRelu) {
  ouvrirreglages();
  const QString dossier = "  /home/club/Saison été  ";
  ASSERT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::dernierdossier, dossier));
  // ecrirereglage changes only the record in memory; this call puts it in the file. Reopening then
  // makes the next check read what was stored.
  ecrirereglages();
  ouvrirreglages();
  EXPECT_EQ(lirereglage(champs::dernierdossier), "/home/club/Saison été");
  // Stored reversed and shifted, then blanks: "é" (E9) becomes EA.
  EXPECT_EQ(fichierLu().mid(1227, 22), QByteArray("\xEA" "u" "\xEA" "!optjbT0cvmd0fnpi0 "));
  // An empty text gives blanks.
  ASSERT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::dernierdossier, ""));
  ecrirereglages();
  EXPECT_EQ(fichierLu().mid(1227, 150), QByteArray(150, ' '));
}

TEST_F(Reglages, TexteRefuseGardeLaValeurPrecedente) {
  ouvrirreglages();
  ASSERT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::dernierchampionnat, "Division 1"));
  // The stored form is kept, not the readable one, to show that a refusal leaves the field itself
  // untouched.
  const QString avant = G().enrreglages.texte(champs::dernierchampionnat);
  struct Cas {
    QString valeur;
    const char* message;
  };
  // A text is refused when it is too long for its field, has a character without a one-byte
  // Latin-1 code, or has one that cannot be shifted or stored. Each message must name the reason
  // and quote the text refused.
  const Cas cas[] = {
      {QString(151, 'x'), "151 caractères"},
      {"Coupe α", "« α »"},
      {"L'Haÿ", "« ÿ »"},  // code 255 cannot be shifted up
      {QString::fromUtf8("Nice\u200B😀"), "« U+200B😀 »"},  // an invisible one by its code, an emoji whole
      {QString("fin") + QChar(0x1F), "contrôle"},
      {QString("Div") + QChar('\t') + "1", "contrôle"},  // stored, it would read as a damaged file
  };
  for (const Cas& c : cas) {
    RepondeurScripte r;
    r.message(c.message);
    EXPECT_FALSE(ecrirereglage(G().enrreglages.memoireseule(), champs::dernierchampionnat, c.valeur)) << c.message;
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_TRUE(r.vues[0].texte.contains(c.valeur.trimmed())) << r.vues[0].texte.toStdString();
    EXPECT_EQ(G().enrreglages.texte(champs::dernierchampionnat), avant);
  }
  // The limit is inclusive: 150 characters fill the field exactly, 151 are refused above.
  EXPECT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::dernierchampionnat, QString(150, 'x')));
}

TEST_F(Reglages, CodeAccesEmpreinteVerifiee) {
  ouvrirreglages();
  EXPECT_FALSE(codeaccesdefini());
  // A code made of blanks is empty once trimmed; it is refused and leaves no code defined.
  EXPECT_FALSE(definircodeacces("   "));
  EXPECT_FALSE(codeaccesdefini());

  ASSERT_TRUE(definircodeacces("  Mot de Passe é "));
  EXPECT_TRUE(codeaccesdefini());
  EXPECT_FALSE(codeaccesenclair());
  // Written at once; the stored field holds neither the code nor its scrambled form.
  const QByteArray stocke = champCode();
  EXPECT_FALSE(stocke.contains("Mot de Passe"));
  // brouillertexte takes its text by reference, hence a named variable rather than a literal.
  QString code = "Mot de Passe é";
  EXPECT_FALSE(stocke.contains(brouillertexte(code, decalageecriture).toLatin1()));
  EXPECT_FALSE(stocke.trimmed().isEmpty());

  // Memory is cleared and the file read again, so the checks below rest on what was written to
  // disk.
  reinitialiserGlobales();
  ouvrirreglages();
  EXPECT_TRUE(lirereglage(champs::codeacces).startsWith("$P"));
  EXPECT_TRUE(verifiercodeacces(" Mot de Passe é  "));
  // Outer blanks are ignored, but capitals count.
  EXPECT_FALSE(verifiercodeacces("mot de passe é"));
  EXPECT_FALSE(verifiercodeacces(""));

  supprimercodeacces();
  EXPECT_FALSE(codeaccesdefini());
  // Removing the code blanks its field in the file at once, without a separate call to
  // ecrirereglages.
  EXPECT_EQ(champCode(), QByteArray(51, ' '));
}

TEST_F(Reglages, CodeAccesMemeCodeAutreSel) {
  ouvrirreglages();
  ASSERT_TRUE(definircodeacces("abc"));
  const QByteArray premier = champCode();
  ASSERT_TRUE(definircodeacces("abc"));
  // The same code stored twice gives two different fields, so comparing fields cannot replace
  // verifiercodeacces.
  EXPECT_NE(champCode(), premier);
}

TEST_F(Reglages, CodeAccesAncienneForme) {
  ouvrirreglages();
  // Written through ecrirereglage the code is merely scrambled, not digested: this is the older
  // form, which codeaccesenclair reports. A wrong attempt leaves it as it is; only the right code
  // converts it.
  ASSERT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::codeacces, "Vieux Code"));
  EXPECT_TRUE(codeaccesdefini());
  EXPECT_TRUE(codeaccesenclair());
  EXPECT_FALSE(verifiercodeacces("vieux code"));
  EXPECT_TRUE(codeaccesenclair());
  // Typed right: replaced by its digest, in the file at once.
  EXPECT_TRUE(verifiercodeacces(" Vieux Code "));
  EXPECT_FALSE(codeaccesenclair());
  EXPECT_FALSE(champCode().contains("Vieux"));
  // "fepD" is how the scrambled form of "Vieux Code" begins: reversed it starts with "edoC", and
  // each letter goes up by one.
  EXPECT_FALSE(champCode().contains("fepD"));
  EXPECT_TRUE(verifiercodeacces("Vieux Code"));
}

// Digests of the standard PBKDF2-SHA256 (computed apart): a code stored by any
// build of the program stays valid.
TEST_F(Reglages, CodeAccesEmpreintesDeReference) {
  ouvrirreglages();
  const struct {
    const char* champ;
    const char* code;
  } cas[] = {{"$P1$c2FsdA$VawEblbjCJ/sFpHCJUS2BflB", "passwd"},
             {"$P3$c2VsZGVzZWwxMjM0$e5w85uRiRhulMzZDe03pGH5R", "Éte 2026"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::codeacces, c.champ));
    EXPECT_TRUE(verifiercodeacces(c.code));
    // One character more must fail, which shows that the whole code enters the digest.
    EXPECT_FALSE(verifiercodeacces(QString(c.code) + "x"));
  }
}

// A digest of far more rounds than ours is refused at once instead of frozen on.
TEST_F(Reglages, CodeAccesAuxToursDemesures) {
  ouvrirreglages();
  ASSERT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::codeacces, "$P9999999$c2VsZGVzZWxzZWw$Y2xlZGVjbGVjbGVjbGVjbGU"));
  const ChronoCpu t;
  EXPECT_FALSE(verifiercodeacces("x"));
  // The limit tells a refusal from a computation: the answer has to come without working through
  // the rounds announced in the field.
  EXPECT_LT(t.ms(), 1000);
}

// A settings file of the wrong length is no settings record: kept aside, said,
// and the defaults (which set no code) take its place. The copy is the user's
// alone, as the settings file is, whatever the mode of the damaged file.
TEST_F(Reglages, FichierDeMauvaiseLongueurRemplaceParLesDefauts) {
  // A first opening creates the default file, kept as the reference for each damaged one.
  ouvrirreglages();
  const QByteArray defauts = fichierLu();
  fichier(numero::reglages).fermer();
  // An empty file, a short one, and the two lengths one byte either side of 1977.
  for (int taille : {0, 300, 1976, 1978}) {
    SCOPED_TRACE(taille);
    // The copy of the previous round is removed, so the one checked below can only come from this
    // opening.
    QFile::remove(config_.racine() + "/bralo/MSsystjb.ANC");
    const QByteArray abime = QByteArray(taille, 'x');
    config_.ecrire("bralo/MSsystjb.Drv", abime);
    ::chmod(QFile::encodeName(config_.racine() + "/bralo/MSsystjb.Drv").constData(), 0644);
    RepondeurScripte r;
    // The expected text stops before the folder name, which changes with the temporary folder.
    r.message("Le fichier des réglages du programme (MSsystjb.Drv) est endommagé : les réglages par défaut ont été "
              "rétablis.\r\n\r\nLe fichier tel qu'il était est conservé sous le nom MSsystjb.ANC dans le dossier ");
    ouvrirreglages();
    EXPECT_EQ(fichierLu(), defauts);
    EXPECT_EQ(config_.lire("bralo/MSsystjb.ANC"), abime);
    for (const char* nom : {"/bralo/MSsystjb.ANC", "/bralo/MSsystjb.Drv"}) {
      struct stat etat {};
      ASSERT_EQ(::stat(QFile::encodeName(config_.racine() + nom).constData(), &etat), 0);
      // The mask drops the file type and keeps the permission bits. The damaged file was set to
      // 0644, yet the copy and the new file must both be 0600.
      EXPECT_EQ(etat.st_mode & 07777, 0600u) << nom;
    }
    EXPECT_FALSE(codeaccesdefini());
    EXPECT_EQ(G().enrreglages.astucesdemarrage(), 1);
    fichier(numero::reglages).fermer();
  }
}

// A record of the right length whose fields cannot be read is damaged as a wrong length is;
// the field offsets are the file's own.
TEST_F(Reglages, FichierIllisibleDeLaBonneLongueur) {
  ouvrirreglages();
  const QByteArray defauts = fichierLu();
  fichier(numero::reglages).fermer();
  struct Cas {
    const char* quoi;
    int position;
    QByteArray octets;
    bool endommage;
  };
  QByteArray hasard(1977, '\0');
  quint32 x = 46;
  // A fixed seed gives the same bytes at each run, so a failure can be repeated. Unsigned
  // arithmetic wraps at 32 bits, and the top byte is taken because the low bits of such a
  // generator vary little.
  for (char& c : hasard) c = char((x = x * 1103515245u + 12345u) >> 24);
  // Each row overwrites a few bytes of a valid file at the given offset. Colour bytes are low byte
  // first: "00 00 00 01" is 0x01000000, outside the palette, while "05 00 00 80" is 0x80000005, a
  // system colour, and is accepted. The common folder at 1827 may be all zeros, meaning never
  // written, but "21 00" followed by zeros is half written and counts as damage.
  const Cas cas[] = {
      {"des octets au hasard", 0, hasard, true},
      {"menu contextuel 10", 26, hex("0A 00"), true},
      {"astuces au demarrage 2", 22, hex("02 00"), true},
      {"position de carriere -2", 6, hex("FE FF"), true},
      {"couleur de l'equipe suivie hors palette", 76, hex("00 00 00 01"), true},
      {"texte au zero brouille", 657 + 5, hex("00"), true},
      {"dernier dossier au zero", 1227, hex("41 00 42"), true},
      {"tous les octets a zero", 0, QByteArray(1977, '\0'), true},
      {"code d'acces de 50 octets 01", 300, QByteArray(50, '\x01'), true},
      {"code d'acces au zero", 300, hex("61 00 62"), true},
      {"tabulation dans un texte en clair", 1077 + 3, hex("09"), true},
      {"dossier commun a demi ecrit", 1827, hex("21 00"), true},
      // Not damaged: what the program writes, and the fields that may stay unwritten.
      {"couleur systeme", 36, hex("05 00 00 80"), false},
      {"dossier commun jamais ecrit", 1827, QByteArray(150, '\0'), false},
      {"nom de convocation en clair", 1677, QByteArray("Convocations.COV"), false},
      {"ancienne forme du code en clair", 300, QByteArray("QQQQ"), false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    QFile::remove(config_.racine() + "/bralo/MSsystjb.ANC");
    QByteArray fichierecrit = defauts;
    // As many bytes are replaced as are put in, so the length stays 1977 and only the content can
    // be at fault.
    fichierecrit.replace(c.position, c.octets.size(), c.octets);
    ASSERT_EQ(fichierecrit.size(), 1977);
    config_.ecrire("bralo/MSsystjb.Drv", fichierecrit);
    RepondeurScripte r;
    if (c.endommage) r.message("Le fichier des réglages du programme (MSsystjb.Drv) est endommagé");
    ouvrirreglages();
    EXPECT_EQ(fichierLu(), c.endommage ? defauts : fichierecrit);
    // Reading a missing copy gives an empty array, so this line also checks that an undamaged file
    // is not set aside.
    EXPECT_EQ(config_.lire("bralo/MSsystjb.ANC"), c.endommage ? fichierecrit : QByteArray());
    // Only the accepted row at offset 300 leaves a code, in its older form; a damaged file goes
    // back to the defaults, which have none.
    EXPECT_EQ(codeaccesdefini(), !c.endommage && c.position == 300);
    fichier(numero::reglages).fermer();
  }
}

TEST_F(Reglages, CodeAccesIllisibleCompteCommeDefini) {
  ouvrirreglages();
  for (const QString& champ : {QString(51, QChar(0)), QString("ab") + QChar(0) + "cd"}) {
    // The field is set directly in the record, because ecrirereglage would refuse such characters.
    G().enrreglages.memoireseule().texte(champs::codeacces) = champ;
    // An unreadable field counts as a code that no entry matches. Taking it for an absent code
    // would open the access to anyone.
    EXPECT_TRUE(codeaccesdefini());
    EXPECT_FALSE(codeaccesenclair());
    EXPECT_FALSE(verifiercodeacces("ab"));
    EXPECT_FALSE(verifiercodeacces(""));
    EXPECT_TRUE(codeaccesillisible());
  }
  // An empty field is simply no code, which is not the same as an unreadable one.
  G().enrreglages.memoireseule().texte(champs::codeacces) = QString();
  EXPECT_FALSE(codeaccesillisible());
}
