// The base layers: Windows-1252 texts, paths, fixed-number record files, the dialog service.
#include <QBuffer>
#include <cerrno>
#include <QDir>
#include <functional>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/time.h>
#include <ctime>

#include "socle/ansi.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/messages.h"
#include "platform/ui/dialogues.h"
#include "support/dossiertemp.h"
#include "support/panne.h"
#include "support/repondeur.h"

TEST(Ansi, CodePageAllerRetour) {
  const QString t = QStringLiteral("Révision €œŸ àéù");
  bool ok = false;
  const QByteArray b = ansi::encoder(t, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(b, hex("52 E9 76 69 73 69 6F 6E 20 80 9C 9F 20 E0 E9 F9"));
  EXPECT_EQ(ansi::decoder(b), t);
  // NULs of a zero-filled field are kept; an unassigned code reads as the control of its value.
  const QChar attendu[] = {QChar(0), QChar(u'A'), QChar(char16_t(0x81)), QChar(char16_t(0x20AC)), QChar(char16_t(0xFF))};
  EXPECT_EQ(ansi::decoder(hex("00 41 81 80 FF")), QString(attendu, 5));
  ansi::encoder(QStringLiteral("α"), &ok);
  EXPECT_FALSE(ok);
  // Fields left blank or zero-filled read whole at every width; a text read and changed changes no later read.
  for (int largeur : {1, 30, 300})
    for (char octet : {' ', '\0'}) {
      QString lu = ansi::decoder(QByteArray(largeur, octet));
      EXPECT_EQ(lu, QString(largeur, QChar(octet)));
      lu[0] = u'X';
      EXPECT_EQ(ansi::decoder(QByteArray(largeur, octet)), QString(largeur, QChar(octet)));
    }
  EXPECT_EQ(ansi::decoder(QByteArray("  a")), QStringLiteral("  a"));
  EXPECT_EQ(ansi::decoder(QByteArray(" \0", 2)), QString::fromLatin1(" \0", 2));
}

TEST(Ansi, ChampCoupeEtComplete) {
  char champ[6];
  ansi::ecrireChamp(champ, 6, QStringLiteral("ab"));
  EXPECT_EQ(QByteArray(champ, 6), QByteArray("ab    "));
  ansi::ecrireChamp(champ, 6, QStringLiteral("abcdefgh"));
  EXPECT_EQ(QByteArray(champ, 6), QByteArray("abcdef"));
}

TEST(FichierAleatoire, LectureAuDelaEtEcritureQuiEtend) {
  DossierTemp d;
  FichierAleatoire f;
  f.ouvrir(d.chemin("X.BRL"), 4);
  char t[4] = {'a', 'b', 'c', 'd'};
  f.ecrire(3, t);
  EXPECT_EQ(d.lire("X.BRL"), QByteArray(8, '\0') + "abcd");
  char r[4] = {1, 1, 1, 1};
  f.lire(5, r);
  EXPECT_EQ(QByteArray(r, 4), QByteArray(4, '\0'));
  EXPECT_EQ(f.nombreEnregistrements(), 3);
}

TEST(FichierAleatoire, LectureSeuleNeCreeRien) {
  DossierTemp d;
  FichierAleatoire f;
  try {
    f.ouvrirLecture(d.chemin("ABSENT.BRL"), 10);
    FAIL();
  } catch (const ErreurExecution& e) {
    EXPECT_EQ(e.numero(), 53);
  }
  EXPECT_FALSE(QFile::exists(d.chemin("ABSENT.BRL")));
}

// N swept across the boundary of the second record: a short write is error 61.
TEST(FichierAleatoire, EcritureCourteEstUneErreur) {
  for (qint64 n : {3, 4, 5, 7, 8, 9}) {
    SCOPED_TRACE(n);
    FichierAleatoire f;
    auto a = std::make_unique<AppareilPanne>(n);
    a->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    f.ouvrirSur(std::move(a), 4);
    const char t[8] = {};
    int ecrits = 0;
    try {
      for (; ecrits < 2; ++ecrits) f.ecrire(ecrits + 1, t);
    } catch (const ErreurExecution& e) {
      EXPECT_EQ(e.numero(), 61);
    }
    EXPECT_EQ(ecrits, int(std::min<qint64>(n / 4, 2)));
  }
}

// One table numbers the system's codes, by what the failed call was doing.
TEST(Erreurs, UnCodeDuSystemeSelonCeQueFaisaitLAppel) {
  DossierTemp d;
  using erreurs::Contexte;
  const QString dansundossier = d.chemin("X.BRL"), sansdossier = d.chemin("absent/X.BRL");
  const struct {
    const char* nom;
    int code;
    Contexte contexte;
    QString chemin;
    int numero;
  } cas[] = {
      {"a short write, no code", 0, Contexte::ecriture, {}, 61},
      {"a read, no code", 0, Contexte::lecture, {}, 75},
      {"a full disk", ENOSPC, Contexte::lecture, {}, 61},
      {"a quota", EDQUOT, Contexte::ecriture, {}, 61},
      {"the file-size limit", EFBIG, Contexte::ecriture, {}, 60},
      {"access refused", EACCES, Contexte::ouverture, dansundossier, 70},
      {"not permitted", EPERM, Contexte::ecriture, {}, 70},
      {"a read-only medium", EROFS, Contexte::ecriture, {}, 70},
      {"a name taken", EEXIST, Contexte::lecture, {}, 58},
      {"a folder not empty", ENOTEMPTY, Contexte::lecture, {}, 58},
      {"a file read that is missing", ENOENT, Contexte::lecture, {}, 53},
      {"a data file missing from its folder", ENOENT, Contexte::ouverture, dansundossier, 75},
      {"a data file whose folder is missing", ENOENT, Contexte::ouverture, sansdossier, 76},
      {"a file on the way", ENOTDIR, Contexte::lecture, {}, 76},
      {"a name too long", ENAMETOOLONG, Contexte::ouverture, dansundossier, 76},
      {"links in a circle", ELOOP, Contexte::ecriture, {}, 76},
      {"a data file that is no regular file", ELOOP, Contexte::ouverture, dansundossier, 75},
      {"anything else", EIO, Contexte::ecriture, {}, 75},
  };
  for (const auto& c : cas)
    EXPECT_EQ(erreurs::numerosysteme(c.code, c.contexte, c.chemin), c.numero) << c.nom;
  EXPECT_EQ(erreurs::numeroecriture(0), 61);
  EXPECT_EQ(erreurs::numerosysteme(0), 75) << "a read by default";
}

// Only regular files are data files: a FIFO, a link to a device, a link out of
// the folder or to nothing are refused (75) at once, never read nor written;
// a link inside the folder to a regular file is followed.
TEST(FichierAleatoire, SeulsLesFichiersOrdinairesSontOuverts) {
  DossierTemp racine, ailleurs;
  QDir(racine.racine()).mkdir("Ligue.~6K");
  struct {
    QString dossier;
    QString chemin(const char* nom) const { return dossier + "/" + nom; }
    void ecrire(const char* nom, const QByteArray& b) const {
      QFile f(chemin(nom));
      f.open(QIODevice::WriteOnly);
      f.write(b);
    }
  } d{racine.chemin("Ligue.~6K")};
  ailleurs.ecrire("CLASSEM.BRL", "dehors");
  d.ecrire("VRAI.BRL", "dedans");
  ASSERT_EQ(::mkfifo(QFile::encodeName(d.chemin("TUBE.BRL")).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", d.chemin("ZERO.BRL")));
  ASSERT_TRUE(QFile::link(ailleurs.chemin("CLASSEM.BRL"), d.chemin("CLASSEM.BRL")));
  ASSERT_TRUE(QFile::link(d.chemin("absent"), d.chemin("RIEN.BRL")));
  ASSERT_TRUE(QFile::link(d.chemin("VRAI.BRL"), d.chemin("LIEN.BRL")));
  for (const char* nom : {"TUBE.BRL", "ZERO.BRL", "CLASSEM.BRL", "RIEN.BRL"}) {
    SCOPED_TRACE(nom);
    for (bool lecture : {false, true}) {
      FichierAleatoire f;
      try {
        lecture ? f.ouvrirLecture(d.chemin(nom), 4) : f.ouvrir(d.chemin(nom), 4);
        ADD_FAILURE() << "opened";
      } catch (const ErreurExecution& e) {
        EXPECT_EQ(e.numero(), erreurs::accesChemin);
      }
    }
  }
  EXPECT_EQ(ailleurs.lire("CLASSEM.BRL"), "dehors");
  EXPECT_FALSE(QFile::exists(d.chemin("absent")));
  FichierAleatoire f;
  f.ouvrir(d.chemin("LIEN.BRL"), 6);
  char t[6] = {};
  f.lire(1, t);
  EXPECT_EQ(QByteArray(t, 6), "dedans");
  // Outside a championship folder a link to a regular file is followed.
  ASSERT_TRUE(QFile::link(ailleurs.chemin("CLASSEM.BRL"), racine.chemin("REGLAGES.BRL")));
  f.ouvrir(racine.chemin("REGLAGES.BRL"), 6);
  f.lire(1, t);
  EXPECT_EQ(QByteArray(t, 6), "dehors");
  // The report names the cause.
  RepondeurScripte r;
  r.message("Le fichier « TUBE.BRL » n'est pas un fichier ordinaire (un lien hors du dossier, un tube ou un "
            "périphérique) : il n'a été ni lu ni écrit.");
  erreurprocedure("\"Load\" de JX", ErreurExecution(erreurs::accesChemin, d.chemin("TUBE.BRL")));
}

// A path built on no folder (none chosen yet, or a relative one) reads as
// missing and is never opened for writing: nothing lands in the process's
// working folder, even where a file of that name lies there.
TEST(CheminSansDossier, LuCommeAbsentEtJamaisEcrit) {
  const QString ici = QDir::currentPath();
  DossierTemp d;
  {
    QFile f(QDir(ici).filePath("CLASSEM.BRL"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  for (const QString& dossier : {QString(), QStringLiteral("relatif"), QStringLiteral(".")}) {
    SCOPED_TRACE(dossier.toStdString());
    EXPECT_EQ(chemins::resoudre(dossier, "CLASSEM.BRL"), QString());
    EXPECT_FALSE(chemins::existe(dossier, "CLASSEM.BRL"));
    EXPECT_EQ(chemins::dansDossier(dossier, "CLASSEM.BRL"), QString());
  }
  EXPECT_EQ(chemins::resoudre(QString(), d.chemin("X.BRL")), d.chemin("X.BRL")) << "an absolute name stays";
  QFile::remove(QDir(ici).filePath("CLASSEM.BRL"));

  for (const QString& chemin : {QString(), QStringLiteral("JOURN01.BRL")}) {
    SCOPED_TRACE(chemin.toStdString());
    FichierAleatoire f;
    const auto numero = [](const std::function<void()>& ouvrir) {
      try {
        ouvrir();
      } catch (const ErreurExecution& e) {
        return e.numero();
      }
      return 0;
    };
    EXPECT_EQ(numero([&] { f.ouvrir(chemin, 4); }), erreurs::cheminIntrouvable);
    EXPECT_EQ(numero([&] { f.ouvrirLecture(chemin, 4); }), erreurs::fichierIntrouvable);
    EXPECT_EQ(numero([&] { ecrituresure::remplacer(chemin, "x"); }), erreurs::cheminIntrouvable);
  }
  // The match day of no championship: refused, said in French.
  reinitialiserGlobales();
  G().nbjournees = 1;
  RepondeurScripte r;
  r.message("N° de l'erreur : 76\r\n\r\nAucun dossier n'est ouvert : le fichier n'a été ni lu ni écrit.");
  try {
    ouvrirjournee();
    ADD_FAILURE() << "opened";
  } catch (const ErreurExecution& e) {
    erreurprocedure("\"Form_QueryUnload\" de Equi", e);
  }
  EXPECT_TRUE(QDir(ici).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  reinitialiserGlobales();
}

// The path of a file opened before and replaced since by what is no regular file is refused all the same.
TEST(FichierAleatoire, UnFichierDejaOuvertPuisRemplaceEstRefuse) {
  DossierTemp racine, ailleurs;
  QDir(racine.racine()).mkdir("Ligue.~6K");
  const QString chemin = racine.chemin("Ligue.~6K/JOURN01.BRL");
  ailleurs.ecrire("X", "dehors");
  const std::vector<std::pair<const char*, std::function<bool()>>> cas = {
      {"tube", [&] { return ::mkfifo(QFile::encodeName(chemin).constData(), 0644) == 0; }},
      {"lien hors du dossier", [&] { return QFile::link(ailleurs.chemin("X"), chemin); }},
      {"lien vers un peripherique", [&] { return QFile::link("/dev/zero", chemin); }},
  };
  for (const auto& [quoi, remplacer] : cas) {
    SCOPED_TRACE(quoi);
    QFile::remove(chemin);
    racine.ecrire("Ligue.~6K/JOURN01.BRL", "dedans");
    {
      FichierAleatoire f;
      f.ouvrir(chemin, 6);
      f.ouvrirLecture(chemin, 6);  // checked once, now known
    }
    ASSERT_TRUE(QFile::remove(chemin));
    ASSERT_TRUE(remplacer());
    for (bool lecture : {false, true}) {
      FichierAleatoire f;
      EXPECT_THROW(lecture ? f.ouvrirLecture(chemin, 6) : f.ouvrir(chemin, 6), ErreurExecution);
    }
  }
  EXPECT_EQ(ailleurs.lire("X"), "dehors");
}

TEST(Journees, OuvrirJourneeBorneLeNumero) {
  DossierTemp d;
  reinitialiserGlobales();
  G().repertoirecourant = d.racine();
  G().nbjournees = 10;
  for (int j : {12, 0}) {
    G().journee = int16_t(j);
    ouvrirjournee();
    EXPECT_EQ(G().journee, j == 12 ? 10 : 1);
  }
  EXPECT_TRUE(QFile::exists(d.chemin("JOURN10.BRL")));
  EXPECT_TRUE(QFile::exists(d.chemin("JOURN01.BRL")));
  compterjournees(1);
  EXPECT_EQ(G().nbjournees, 2);
  reinitialiserGlobales();
}

// The day files counted and checked from the folder's listing, which is kept while the folder
// stays as it was (an hour old here, as a championship's folder is): a file added or removed shows.
TEST(Journees, CompteEtDefautsSuiventLeDossier) {
  DossierTemp d;
  reinitialiserGlobales();
  G().repertoirecourant = d.racine();
  const auto vieillir = [&] {
    const timeval tv[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(d.racine()).constData(), tv), 0);
  };
  const QByteArray jour(JournRec::longueur, ' ');
  d.ecrire("JOURN01.BRL", jour);
  d.ecrire("journ02.brl", jour);
  d.ecrire("JOURN05.BRL", jour + "x");
  d.ecrire("JOURNAL.TXT", jour);
  ASSERT_TRUE(QDir(d.racine()).mkdir("JOURN09.BRL"));  // a folder is no day
  vieillir();
  for (int fois = 0; fois < 2; ++fois) {
    compterjournees(1);
    EXPECT_EQ(G().nbjournees, 3);
    const QStringList m = defautsjournees();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].contains("\"JOURN05.BRL\" (176 octets)")) << m[0].toStdString();
  }
  d.ecrire("journ04.brl", jour + "y");
  vieillir();
  compterjournees(1);
  EXPECT_EQ(G().nbjournees, 4);
  QStringList m = defautsjournees();
  ASSERT_EQ(m.size(), 2);  // in the order of their names, whatever their case
  EXPECT_TRUE(m[0].contains("journ04.brl"));
  EXPECT_TRUE(m[1].contains("JOURN05.BRL"));
  ASSERT_TRUE(QFile::remove(d.chemin("JOURN05.BRL")));
  ASSERT_TRUE(QFile::remove(d.chemin("journ04.brl")));
  vieillir();
  compterjournees(1);
  EXPECT_EQ(G().nbjournees, 2);
  EXPECT_TRUE(defautsjournees().isEmpty());
  reinitialiserGlobales();
}

TEST(Dialogues, LeRepondeurRepondDansLOrdre) {
  RepondeurScripte r;
  r.message("Voulez-vous", ui::reponse::Oui).saisie("Nom", "Dupont");
  EXPECT_EQ(ui::msgbox("Voulez-vous les enregistrer ?", ui::style::OuiNon, "Enregistrer"), ui::reponse::Oui);
  EXPECT_EQ(ui::inputbox("Nom ?"), "Dupont");
  ASSERT_EQ(r.vues.size(), 2u);
  EXPECT_EQ(r.vues[0].titre, "Enregistrer");
}
