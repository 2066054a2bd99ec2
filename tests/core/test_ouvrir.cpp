// Opening a championship: parameters created or upgraded, match length, files left open.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/logo.h"
#include "core/reglages.h"
#include "core/textures.h"
#include "socle/horloge.h"
#include "core/ouvrir.h"
#include "core/parametres.h"
#include "support/dossiertemp.h"
#include "support/ecrituresbrutes.h"
#include "support/repondeur.h"

namespace {

// Builds a championship folder next to an application folder, both inside a temporary one, and
// points the globals at them. Tests prepare files with the helpers, call Ouvrir(), then look at
// the globals and at the bytes on disk. The date is fixed so that nothing depends on the day of
// the run, and is released in TearDown.
class Ouverture : public ::testing::Test {
 protected:
  void SetUp() override {
    reinitialiserGlobales();
    horloge::fixerAujourdhui(QDate(2004, 9, 1));
    // The ending of the name matters: Ouvrir() creates and deletes parameters files only in a
    // folder recognised by it, as HorsDUnDossierDeChampionnat checks.
    QDir(d.racine()).mkpath("Ligue.~6K");
    QDir(d.racine()).mkpath("appli/images");
    Globales& g = G();
    g.repertoirecourant = d.chemin("Ligue.~6K");
    g.dossierappli = d.chemin("appli");
    g.dossierimages = d.chemin("appli/images/");
    g.fichieraide = d.chemin("appli/BRALO.HLP");
  }
  void TearDown() override {
    horloge::fixerAujourdhui(std::nullopt);
    reinitialiserGlobales();
  }
  // The number of teams is taken from the size of this file, 85 bytes a team: equipes(12) writes
  // 1020 bytes and Ouvrir() finds 12.
  void equipes(int n) { d.ecrire("Ligue.~6K/CLASSEM.BRL", QByteArray(85 * n, ' ')); }
  QByteArray lire(const QString& nom) const { return d.lire("Ligue.~6K/" + nom); }
  // Every file of the test folder, with its bytes.
  QMap<QString, QByteArray> instantane() const {
    QMap<QString, QByteArray> m;
    QDirIterator it(d.racine(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      m.insert(f, d.lire(QDir(d.racine()).relativeFilePath(f)));
    }
    return m;
  }
  // A parameters file of another version: its stamp changed, one value of the user's.
  void ancienneversion(const Valeur& tampon = Valeur::texte("Révision 6.2")) {
    creerparametres(0);
    ParaRec r4 = enregistrementparametres(4);
    r4[70] = tampon;
    ecrireenregistrementparametres(4, r4);
    G().enrpara.memoireseule()[0] = Valeur::entier(55);
    ecrireparametres();
    fichier(numero::para).fermer();
    // Three of these endings are swept away by an upgrade; garder.V07 must survive it. The images
    // work the same way: BR_IMG01.GIF goes and balle.gif stays.
    for (const char* f : {"a.ESS", "b.gri", "c.SS3", "garder.V07"}) d.ecrire(QString("Ligue.~6K/") + f, "x");
    d.ecrire("appli/images/BR_IMG01.GIF", "x");
    d.ecrire("appli/images/balle.gif", "x");
  }

  DossierTemp d;
};

}  // namespace

TEST_F(Ouverture, NouveauChampionnatSansQuestion) {
  equipes(12);
  RepondeurScripte r;  // no box expected
  Ouvrir();
  // Seven records of 1136 bytes, 7952 in all. The other file is sized by the teams, 12 * 87 = 1044
  // bytes.
  EXPECT_EQ(lire("PARA.BRL").size(), 7 * 1136);
  EXPECT_EQ(G().nbequipes, 12);
  EXPECT_EQ(lire("FichDivers.BRL").size(), 12 * 87);
  EXPECT_EQ(G().dureemitemps, 45);
  EXPECT_EQ(G().confrontdirecte, 0);
  // The files have to stay open after Ouvrir(), for later code reads and writes them by number
  // without opening them.
  for (int n : {numero::para, numero::classem, numero::divers, numero::optlist})
    EXPECT_TRUE(fichier(n).estOuvert()) << n;
  EXPECT_TRUE(QFileInfo::exists(d.chemin("appli/Optlist.BRL")));
  EXPECT_EQ(fichier(numero::optlist).longueurEnregistrement(), 775);
  EXPECT_EQ(G().enrpara[0].versentier(), 100) << "record 1 in the buffer";
}

// Any stamp but the program's is another version's file: older, newer, blank, garbled or no text.
TEST_F(Ouverture, NouvelleVersionOui) {
  for (const Valeur& tampon : {Valeur::texte("Révision 6.2"), Valeur::texte("Révision 9.0.0"), Valeur::texte(""),
                               Valeur::texte("xyz"), Valeur::entier(0)}) {
  SCOPED_TRACE(tampon.verstexte().toStdString());
  equipes(4);
  ancienneversion(tampon);
  // The previous round left a PARA.ANC, and an existing one makes a copy take another name, so it
  // is removed for the copy to be found under this one.
  QFile::remove(d.chemin("Ligue.~6K/PARA.ANC"));
  // Read before Ouvrir(), which replaces the file; it is the only reference left for checking the
  // copy.
  const QByteArray ancien = lire("PARA.BRL");
  RepondeurScripte r;
  r.message("Cette nouvelle version implique", ui::reponse::Oui);
  Ouvrir();
  ASSERT_EQ(r.vues.size(), 1u);
  const ui::Boite& b = r.vues[0];
  EXPECT_EQ(b.texte, "Cette nouvelle version implique que les fichiers de paramètres et les différents tableaux "
                     "doivent être mis à jour.\r\n\r\nVoulez-vous procéder à ces changements maintenant\r\n\r\n"
                     "Voir l'aide fournie svp.");
  EXPECT_EQ(b.titre, "Nouvelle version");
  EXPECT_EQ(b.style, ui::style::OuiNon | ui::style::Question | ui::style::BoutonAide | ui::style::DefautBouton3);
  EXPECT_EQ(b.contexte, 200);

  // PARA.ANC: the old parameters with the new stamp in record 4.
  const QByteArray anc = lire("PARA.ANC");
  EXPECT_EQ(anc.left(1136), ancien.left(1136));
  // The stamp is at byte 348 of record 4: a two-byte tag 8 for text, a two-byte length, then the
  // characters. 10 00 is 16, the length of "Révision 7.0.100" with its é as the single byte E9,
  // which gives 4 + 16 = 20 bytes.
  EXPECT_EQ(anc.mid(3 * 1136 + 348, 20), hex("08 00 10 00") + QByteArray("R\xE9vision 7.0.100"));
  EXPECT_EQ(G().enrpara[0].versentier(), 100) << "a fresh PARA.BRL";
  // Tag 2 for an integer, then 0x64 = 100: the default is back in the new file, while the user's
  // 55 is left in PARA.ANC.
  EXPECT_EQ(lire("PARA.BRL").left(4), hex("02 00 64 00"));
  for (const char* f : {"a.ESS", "b.gri", "c.SS3"}) EXPECT_FALSE(QFileInfo::exists(d.chemin(QString("Ligue.~6K/") + f))) << f;
  EXPECT_TRUE(QFileInfo::exists(d.chemin("Ligue.~6K/garder.V07")));
  EXPECT_FALSE(QFileInfo::exists(d.chemin("appli/images/BR_IMG01.GIF")));
  EXPECT_TRUE(QFileInfo::exists(d.chemin("appli/images/balle.gif")));
  EXPECT_EQ(G().nbequipes, 4);
  }
}

TEST_F(Ouverture, NouvelleVersionNonArreteSansRienChanger) {
  // The fast style forks at the statement itself, so the child works in the folder prepared here
  // and the parent can look at it afterwards. The threadsafe style would run the test again in a
  // new process, with another temporary folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  equipes(4);
  ancienneversion(Valeur::texte(""));
  const auto avant = instantane();
  EXPECT_EXIT(
      {
        RepondeurScripte r;
        r.message("Cette nouvelle version implique", ui::reponse::Non);
        Ouvrir();
      },
      ::testing::ExitedWithCode(0), "");
  // Taken after the child has ended: answering no must leave the old stamp, the old tables and the
  // old images, with no copy begun.
  EXPECT_EQ(instantane(), avant);
}

TEST_F(Ouverture, DureeDuMatch) {
  // duree is what the file holds, ecrite the length expected after opening, mitemps the half.
  // Zero, negative or non-numeric lengths become 90. An odd length is halved downwards, 91 giving
  // 45. A length of 1 is kept, but its half would be 0 and 45 is used instead.
  struct Cas { Valeur duree; int16_t ecrite; int16_t mitemps; };
  const Cas cas[] = {
      {Valeur::entier(0), 90, 45},  {Valeur::entier(-5), 90, 45}, {Valeur::texte("abc"), 90, 45},
      {Valeur::entier(1), 1, 45},   {Valeur::entier(80), 80, 40}, {Valeur::simple(91.0f), 91, 45},
  };
  equipes(2);
  for (const Cas& c : cas) {
    creerparametres(0);
    G().enrpara.memoireseule()[60] = c.duree;
    ecrireparametres();
    Ouvrir();
    SCOPED_TRACE(c.ecrite);
    EXPECT_EQ(G().enrpara[60].versentier(), c.ecrite);
    EXPECT_EQ(G().dureemitemps, c.mitemps);
    // Reading again replaces the buffer with the record on disk; without it the last check would
    // only repeat the one on memory.
    lireparametres();
    EXPECT_EQ(G().enrpara[60].versentier(), c.ecrite) << "written back";
  }
}

// Damaged parameters are no older version: said, kept byte for byte, mended
// record by record; nothing else of the folder is deleted and the points scale
// is the official one, never zeros.
TEST_F(Ouverture, ParametresEndommagesReparesEtSignales) {
  equipes(3);
  creerparametres(0);
  lireparametres();
  // One value in record 1 and one in record 3, each unlike its default (100 and 0), show
  // afterwards which records were kept and which were made anew.
  G().enrpara.memoireseule()[0] = Valeur::entier(55);  // the user's, in record 1
  ecrireparametres();
  ParaRec r3 = enregistrementparametres(3);
  r3[41] = Valeur::entier(777);  // the user's, in record 3
  ecrireenregistrementparametres(3, r3);
  fichier(numero::para).fermer();
  const QByteArray sain = lire("PARA.BRL");
  // Works on a copy of the sound file and spoils the first byte of one record, the tag of its
  // first value. Record 3 starts at 2 * 1136 = 2272.
  const auto abime = [&](int record) {
    QByteArray b = sain;
    b[(record - 1) * 1136] = 0x63;  // a type tag the program does not know
    return b;
  };
  struct Cas {
    const char* quoi;
    QByteArray fichier;
    bool ancexiste;   // a PARA.ANC is already there: the copy takes the next name
    bool r1, r3;      // the user's values of records 1 and 3 kept
  };
  // A record is kept when it is whole and readable, whatever happens to the others. Cut at 1136 +
  // 500 = 1636 bytes, the file keeps record 1 and loses 2 to 7; cut at 4544, it keeps 1 to 4. The
  // file of 0xFF has the right size, so size alone can't be the test of damage.
  const Cas cas[] = {
      {"coupé dans l'enregistrement 2", sain.left(1136 + 500), false, true, false},
      {"coupé après l'enregistrement 4", sain.left(4 * 1136), true, true, true},
      {"enregistrement 3 illisible", abime(3), false, true, false},
      {"enregistrement 7 illisible", abime(7), false, true, true},
      {"tout à 0xFF", QByteArray(7952, char(0xFF)), false, false, false},
      {"plus long qu'il ne faut", sain + "reste", false, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Both possible names are cleared so that a copy from the previous case can't be taken for
    // this one's.
    for (const char* f : {"PARA.ANC", "PARA1.ANC"}) QFile::remove(d.chemin(QString("Ligue.~6K/") + f));
    if (c.ancexiste) d.ecrire("Ligue.~6K/PARA.ANC", "une copie plus ancienne");
    d.ecrire("Ligue.~6K/PARA.BRL", c.fichier);
    for (const char* f : {"a.ESS", "b.gri", "c.SS3"}) d.ecrire(QString("Ligue.~6K/") + f, "x");
    d.ecrire("appli/images/BR_IMG01.GIF", "x");
    const QString copie = c.ancexiste ? "PARA1.ANC" : "PARA.ANC";
    RepondeurScripte r;
    r.message("Le fichier des paramètres de ce championnat (PARA.BRL) est endommagé : les paramètres qui ne "
              "pouvaient pas être lus ont été recréés avec leurs valeurs par défaut.\r\n\r\nLe fichier tel qu'il "
              "était est conservé sous le nom " + copie + ".");
    Ouvrir();
    EXPECT_EQ(r.vues.size(), 1u);
    // The copy is of the file as it was found, bytes past the end included, so it must have been
    // made before any repair.
    EXPECT_EQ(lire(copie), c.fichier);
    if (c.ancexiste) {
      EXPECT_EQ(lire("PARA.ANC"), "une copie plus ancienne");
    }
    const QByteArray repare = lire("PARA.BRL");
    ASSERT_EQ(repare.size(), 7952);
    // The stamp is checked in every case, including those where record 4 was lost: a repaired file
    // without it would be taken for another version's at the next opening.
    EXPECT_EQ(repare.mid(3 * 1136 + 348, 20), hex("08 00 10 00") + QByteArray("R\xE9vision 7.0.100"));
    lireparametres();
    EXPECT_EQ(G().enrpara[0].versentier(), c.r1 ? 55 : 100);
    r3 = enregistrementparametres(3);
    EXPECT_EQ(r3[41].versentier(), c.r3 ? 777 : 0);
    // Carries the parameters over to the globals, which is where the points scale is read below.
    // It comes after record 3 is checked, and the same scale is expected whichever records had to
    // be made again.
    copierparametres();
    EXPECT_EQ(G().baremepoints, (std::array<int16_t, 18>{3, 3, 1, 1, 0, 0, 3, 3, 3, 3, 0, 0, 0, 0, 2, 2, 1, 1}));
    EXPECT_EQ(G().nulsadmis, -1);
    // The sweep belongs to the change of version. Damage must not set it off, so the same files
    // that an upgrade deletes are expected to be still there.
    for (const char* f : {"a.ESS", "b.gri", "c.SS3"}) EXPECT_TRUE(QFileInfo::exists(d.chemin(QString("Ligue.~6K/") + f)));
    EXPECT_TRUE(QFileInfo::exists(d.chemin("appli/images/BR_IMG01.GIF")));
    EXPECT_EQ(G().nbequipes, 3);
    // Opened again, the mended file asks nothing.
    RepondeurScripte muet;
    // No box is scripted for this second opening, so a repair that left something unreadable would
    // be noticed.
    Ouvrir();
  }
}

// An empty file has nothing to keep: no copy, and no copy named.
TEST_F(Ouverture, ParametresVidesRecreesSansCopie) {
  equipes(3);
  d.ecrire("Ligue.~6K/PARA.BRL", QByteArray());
  // The draft's name carries the number of the running process, and it sits beside PARA.BRL;
  // opening the championship is expected to remove it.
  const QString brouillon = QStringLiteral("Ligue.~6K/.brouillon-%1-abcdef").arg(::getpid());
  d.ecrire(brouillon, "coupé");  // left by a save killed halfway
  RepondeurScripte r;
  r.message("Le fichier des paramètres de ce championnat (PARA.BRL) était vide : les paramètres ont été recréés "
            "avec leurs valeurs par défaut.");
  Ouvrir();
  EXPECT_EQ(r.vues.size(), 1u);
  EXPECT_FALSE(r.vues[0].texte.contains("ANC"));
  EXPECT_FALSE(QFileInfo::exists(d.chemin("Ligue.~6K/PARA.ANC")));
  // Size zero is repaired to the full 7 * 1136 bytes, as for a new championship, but with a
  // message since the file did exist.
  EXPECT_EQ(lire("PARA.BRL").size(), 7952);
  EXPECT_FALSE(QFileInfo::exists(d.chemin(brouillon)));
}

// A parameters file that is no regular file is neither read nor replaced, whatever it is.
TEST_F(Ouverture, ParametresQuiNeSontPasUnFichierOrdinaire) {
  equipes(3);
  // The target of the link lives in a second temporary folder, so that a write following the link
  // would change a file outside the championship.
  DossierTemp ailleurs;
  ailleurs.ecrire("PARA.BRL", "d'un autre dossier");
  const QString para = d.chemin("Ligue.~6K/PARA.BRL");
  // Each function puts another kind of entry at the same path. Opening a pipe for reading waits
  // until someone writes to it, so the kind has to be checked before any open, or the test would
  // hang on the first case.
  const std::pair<const char*, std::function<void()>> cas[] = {
      {"un tube", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(para).constData(), 0644), 0); }},
      {"un dossier", [&] { ASSERT_TRUE(QDir().mkpath(para)); }},
      {"un lien hors du dossier", [&] { ASSERT_TRUE(QFile::link(ailleurs.chemin("PARA.BRL"), para)); }},
  };
  for (const auto& [quoi, faire] : cas) {
    SCOPED_TRACE(quoi);
    // Clears the previous case's entry: the first call removes a folder, the second a pipe or a
    // link. Removing a link leaves its target alone.
    QDir(para).removeRecursively();
    QFile::remove(para);
    faire();
    RepondeurScripte r;
    // Said by the check, then by the opening of number 7 and the read that follows, as for any error there.
    r.message("N° de l'erreur : 75").message("N° de l'erreur : 75").message("N° de l'erreur : 52");
    Ouvrir();
    EXPECT_TRUE(r.vues.at(0).texte.contains("« PARA.BRL » n'est pas un fichier ordinaire")) << r.vues.at(0).texte.toStdString();
    // isFile() follows links and is true for the third case, hence the second condition: the check
    // fails only if a real file has taken the place of the entry.
    EXPECT_FALSE(QFileInfo(para).isFile() && !QFileInfo(para).isSymLink()) << "left as it was";
    EXPECT_FALSE(QFileInfo::exists(d.chemin("Ligue.~6K/PARA.ANC")));
  }
  EXPECT_EQ(ailleurs.lire("PARA.BRL"), "d'un autre dossier");
}

// A record damaged while the championship is open is mended on its first read.
TEST_F(Ouverture, UnEnregistrementAbimeEnCoursEstRepare) {
  equipes(3);
  RepondeurScripte r;
  Ouvrir();
  // Closed before the file is altered from outside and opened again afterwards, so that the handle
  // used by the program reads the altered bytes.
  fichier(numero::para).fermer();
  QFile f(d.chemin("Ligue.~6K/PARA.BRL"));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(2 * 1136);
  // write() with a plain char pointer stops at the NUL, so 0x63 alone is written, at 2 * 1136 =
  // 2272. The 00 after it is the high byte of the tag already there, which is why the copy is
  // expected to hold 63 00.
  f.write("\x63\x00");
  f.close();
  fichier(numero::para).ouvrir(d.chemin("Ligue.~6K/PARA.BRL"), 1136);
  // Scripted only now: the opening above must have said nothing, and the message has to come from
  // the read on the next line.
  r.message("est endommagé");
  const ParaRec r3 = enregistrementparametres(3);
  EXPECT_EQ(r3[0].type(), Valeur::Texte);
  // The repair replaces the file, yet number para must be usable straight after it, since the
  // caller goes on reading records.
  EXPECT_TRUE(fichier(numero::para).estOuvert());
  EXPECT_EQ(lire("PARA.ANC").mid(2 * 1136, 2), hex("63 00"));
}

TEST_F(Ouverture, HorsDUnDossierDeChampionnat) {
  QDir(d.racine()).mkpath("commun");
  G().repertoirecourant = d.chemin("commun");
  d.ecrire("commun/vieux.ESS", "x");
  RepondeurScripte r;
  // The folder has neither parameters nor the right ending. Nothing is created in it, and a .ESS
  // file that an upgrade would delete is left alone.
  Ouvrir();
  EXPECT_FALSE(QFileInfo::exists(d.chemin("commun/PARA.BRL")));
  EXPECT_TRUE(QFileInfo::exists(d.chemin("commun/vieux.ESS")));
  // The ending is accepted in either case and with a final slash, but the tilde is required.
  EXPECT_EQ(estdossierchampionnat("/x/Coupe.~6k/"), true);
  EXPECT_EQ(estdossierchampionnat("/x/Coupe.6K"), false);
}

namespace {

// The full reset: an application folder with its files, the championship open.
class Reinitialisation : public Ouverture {
 protected:
  void SetUp() override {
    Ouverture::SetUp();
    ancien_ = qgetenv("XDG_CONFIG_HOME");
    // Set before ouvrirreglages(), so that the settings file is created in the temporary folder
    // and not among those of the person running the tests.
    qputenv("XDG_CONFIG_HOME", d.chemin("config").toUtf8());
    Globales& g = G();
    g.dossiertextures = d.chemin("appli/textures/");
    QDir().mkpath(g.dossiertextures);
    ouvrirreglages();
    ouvrirtextures();
    // Entry 16 is at 16 * 12 = 192 in textures.BRL, entries being 12 bytes and counted from 0.
    // That is the slice read after the reset.
    inscrireentreetexture(16, "32768");
    Ouvrlog(0);
    g.enrlogo.memoireseule()[59] = Valeur::entier(0);
    ecrirelogo();
    equipes(2);
    // The teams file is written first because Ouvrir() counts them. The parameters exist only
    // after this call, so the 55 is put in and written below it.
    Ouvrir();
    lireparametres();
    g.enrpara.memoireseule()[0] = Valeur::entier(55);
    ecrireparametres();
    d.ecrire("appli/images/BR_IMG02.GIF", "x");
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", ancien_);
    // Undone in the reverse order of SetUp: the environment first, then the base's globals and
    // date.
    Ouverture::TearDown();
  }
  QString reglages() const { return d.chemin("config/bralo/MSsystjb.Drv"); }
  QByteArray ancien_;
};

}  // namespace

TEST_F(Reinitialisation, AnnulerNeChangeRien) {
  RepondeurScripte r;
  r.message("Tous les paramètres vont être réinitialisés", ui::reponse::Annuler);
  reinitparametres();
  ASSERT_EQ(r.vues.size(), 1u);
  const ui::Boite& b = r.vues[0];
  EXPECT_EQ(b.texte, "\r\nTous les paramètres vont être réinitialisés avec leurs valeurs par défaut puis le programme "
                     "va s'arrêter.\r\n\r\nVous devrez ensuite ouvrir à nouveau BRALO-II puis, éventuellement, "
                     "reconfigurer BRALO-II à votre goût.\r\n");
  EXPECT_EQ(b.titre, "Paramètres");
  EXPECT_EQ(b.style, ui::style::OKAnnuler | ui::style::Information | ui::style::BoutonAide | ui::style::DefautBouton3);
  EXPECT_EQ(b.contexte, 49);
  EXPECT_TRUE(QFileInfo::exists(reglages()));
  // 0x37 is 55, the value from SetUp. With the settings file still present, this shows that the
  // question comes before any change.
  EXPECT_EQ(lire("PARA.BRL").left(4), hex("02 00 37 00"));
}

TEST_F(Reinitialisation, ToutRevientAuxDefautsPuisLeProgrammeSArrete) {
  GTEST_FLAG_SET(death_test_style, "fast");
  G().numequipe = 2;  // a current team whose picture pages do not exist
  EXPECT_EXIT(
      {
        RepondeurScripte r;
        r.message("Tous les paramètres", ui::reponse::OK);
        reinitparametres();
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(lire("PARA.BRL").left(4), hex("02 00 64 00")) << "the defaults";
  // The copy is made before the defaults are written, otherwise it would hold 64 00 too.
  EXPECT_EQ(lire("PARA.ANC").left(4), hex("02 00 37 00")) << "the previous parameters kept";
  // Team 2 is current but has no such file, and resetting must not create one on the way.
  EXPECT_FALSE(QFileInfo::exists(d.chemin("Ligue.~6K/RELIQ02.BRL")));
  EXPECT_EQ(d.lire("appli/textures/textures.BRL").mid(192, 12), QByteArray("0~25525400  "));
  EXPECT_FALSE(QFileInfo::exists(d.chemin("appli/images/BR_IMG02.GIF")));
  LogoRec l;
  const QByteArray logo = d.lire("appli/LOGO_.BRL");
  // The size is asserted first because lire() gets a bare pointer with no length: a shorter file
  // would be read past its end.
  ASSERT_EQ(logo.size(), 1120);
  l.lire(logo.constData());
  // SetUp stored 0 here, so 1 can only come from the reset.
  EXPECT_EQ(l[59].versentier(), 1);
  EXPECT_FALSE(QFileInfo::exists(reglages())) << "created again at the next start";
}
