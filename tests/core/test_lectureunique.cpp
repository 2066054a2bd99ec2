// The one-record files (a fee file, a club's picture settings, the links
// file): taken only whole, from a regular file of their own folder, when every
// field can be what its writers store. Bytes are set at the offsets of the
// records' tables; a refused file leaves the record and the file as they were.
#include <QDir>
#include <QFile>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

#include "club/sheet/imgrec.h"
#include "core/cotisationsrec.h"
#include "core/lectureunique.h"
#include "core/octets.h"
#include "support/dossiertemp.h"
#include "support/sansdroits.h"
#include "welcome/accesweb.h"

namespace {

using lectureunique::Etat;

// Valid records as their writers leave them: blank-padded texts, zero numbers
// but for the fields whose range excludes 0.
QByteArray cotisation() {
  // The size is that of the whole record: its last field is the two-byte flag that a case below
  // sets at 2452, and 2452 + 2 = 2454.
  QByteArray b(2454, '\0');
  b.replace(0, 40, QByteArray("Seniors").leftJustified(40, ' '));
  b.replace(40, 10, QByteArray(10, ' '));
  b.replace(50, 30, QByteArray("ASC NICE").leftJustified(30, ' '));
  // This text block ends at 464 + 1500 = 1964, where the date tested below begins. The numbers
  // after it stay zero.
  b.replace(464, 1500, QByteArray(1500, ' '));
  return b;
}
QByteArray image() {
  QByteArray b(442, '\0');
  b.replace(0, 80, QByteArray("Zone Libre").leftJustified(80, ' '));
  b.replace(80, 40, QByteArray("Times").leftJustified(40, ' '));
  // Both font sizes have to be set: the table below shows that a zero size at 262 is enough to
  // have the file refused.
  octets::ecrireSingle(b.data() + 120, 24.0f);
  b.replace(142, 80, QByteArray("Zone Libre").leftJustified(80, ' '));
  b.replace(222, 40, QByteArray("Times").leftJustified(40, ' '));
  octets::ecrireSingle(b.data() + 262, 18.0f);
  b.replace(280, 150, QByteArray(150, ' '));
  return b;
}
QByteArray liens() {
  QByteArray b(2384, '\0');
  // Only the low byte is set. The value is a 16-bit number stored low byte first, so with its high
  // byte already zero it reads as 4.
  b[0] = 4;  // coches(1): link 2 ticked
  b.replace(16, 640, QByteArray(640, ' '));
  // The counts given to replace must equal the lengths of the texts, 5 here and 14 for the
  // address. Otherwise the buffer would change size and the later offsets would no longer fall on
  // their fields.
  b.replace(16 + 80, 5, "Ligue");
  b.replace(656, 1600, QByteArray(1600, ' '));
  b.replace(656 + 200, 14, "http://x.fr/l1");
  return b;
}

template <class Rec>
Etat lire(const QString& chemin) {
  // The record is thrown away and only the state returned. Each instance thus has the same
  // signature whatever the record type, which lets one table hold cases for all three.
  Rec r;
  return lectureunique::lire(chemin, r);
}

// One file content and the state its reading must give. octets is a function, so the bytes are
// built when the case runs, and it takes either a plain builder such as cotisation or a lambda
// that alters one.
struct Cas {
  const char* quoi;
  std::function<QByteArray()> octets;
  Etat (*lecture)(const QString&);
  Etat attendu;
};

// Takes the valid record by value and returns the altered copy. As long as the piece fits, the
// length stays right, so a refusal can only come from the field that was touched.
QByteArray avec(QByteArray b, int offset, const QByteArray& morceau) { return b.replace(offset, morceau.size(), morceau); }
QByteArray single(QByteArray b, int offset, float v) {
  octets::ecrireSingle(b.data() + offset, v);
  return b;
}
QByteArray dbl(QByteArray b, int offset, double v) {
  octets::ecrireDouble(b.data() + offset, v);
  return b;
}
QByteArray entier(QByteArray b, int offset, int16_t v) {
  octets::ecrireInt16(b.data() + offset, v);
  return b;
}

}  // namespace

TEST(LectureUnique, UnEnregistrementQuiNePeutPasEnEtreUnEstRefuseSansRienChanger) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  // A text made entirely of NULs is accepted as never written, while a NUL between letters is
  // refused. The pieces holding a NUL are built with an explicit length, such as 7 for "Ma\0llot",
  // because a QByteArray made from a plain C string would stop at the first NUL.
  const Cas cas[] = {
      {"fiche de cotisation valide", cotisation, lire<CotisationsRec>, Etat::lue},
      {"cotisation : zéros de remplissage d'un texte jamais écrit", [] { return avec(cotisation(), 0, QByteArray(40, '\0')); },
       lire<CotisationsRec>, Etat::lue},
      {"cotisation : 100 octets", [] { return cotisation().left(100); }, lire<CotisationsRec>, Etat::endommage},
      {"cotisation : un octet de trop", [] { return cotisation() + 'x'; }, lire<CotisationsRec>, Etat::endommage},
      {"cotisation : caractère de contrôle dans l'équipe", [] { return avec(cotisation(), 53, "\x07"); },
       lire<CotisationsRec>, Etat::endommage},
      {"cotisation : NUL au milieu d'un objet", [] { return avec(cotisation(), 464 + 50, QByteArray("Ma\0llot", 7)); },
       lire<CotisationsRec>, Etat::endommage},
      {"cotisation : somme due qui n'est pas un nombre", [] { return single(cotisation(), 2204 + 8, nan); },
       lire<CotisationsRec>, Etat::endommage},
      {"cotisation : date hors des dates", [] { return dbl(cotisation(), 1964, 1.0e9); }, lire<CotisationsRec>,
       Etat::endommage},
      {"cotisation : drapeau à 2", [] { return entier(cotisation(), 2452, 2); }, lire<CotisationsRec>, Etat::endommage},
      {"image valide", image, lire<ImgRec>, Etat::lue},
      {"image : 441 octets", [] { return image().left(441); }, lire<ImgRec>, Etat::endommage},
      {"image : tabulation dans le chemin", [] { return avec(image(), 280, "C:\\a\tb.bmp"); }, lire<ImgRec>,
       Etat::endommage},
      {"image : taille de police nulle", [] { return single(image(), 262, 0.0f); }, lire<ImgRec>, Etat::endommage},
      {"image : couleur qui n'en est pas une", [] { return avec(image(), 124, QByteArray("\x00\x00\x00\x01", 4)); }, lire<ImgRec>,
       Etat::endommage},
      {"image : largeur négative", [] { return entier(image(), 434, -5); }, lire<ImgRec>, Etat::endommage},
      {"image : bordure 7", [] { return entier(image(), 438, 7); }, lire<ImgRec>, Etat::endommage},
      {"liens valides", liens, lire<AccesWebRec>, Etat::lue},
      {"liens : 100 octets au hasard", [] { return QByteArray(100, char(0xC3)); }, lire<AccesWebRec>, Etat::endommage},
      {"liens : ligne cochée 12", [] { return entier(liens(), 0, 12); }, lire<AccesWebRec>, Etat::endommage},
      {"liens : saut de ligne dans une adresse", [] { return avec(liens(), 656 + 200, "http://x\r\n"); },
       lire<AccesWebRec>, Etat::endommage},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    DossierTemp d;
    const QByteArray octets = c.octets();
    d.ecrire("fichier", octets);
    EXPECT_EQ(c.lecture(d.chemin("fichier")), c.attendu);
    // Compared for accepted files as well as refused ones: reading must not write to the file.
    EXPECT_EQ(d.lire("fichier"), octets);
  }
  // A refused record leaves the caller's as it was.
  DossierTemp d;
  // The wrong flag is the last field of the record, so everything before it is valid. A reader
  // that filled the caller's record as it went would already have replaced categorie when it met
  // the fault.
  d.ecrire("X", entier(cotisation(), 2452, 2));
  CotisationsRec r;
  r.categorie = "Avant";
  EXPECT_EQ(lectureunique::lire(d.chemin("X"), r), Etat::endommage);
  EXPECT_EQ(r.categorie, "Avant");
  EXPECT_EQ(lectureunique::lire(d.chemin("absent"), r), Etat::absent);
  EXPECT_EQ(r.categorie, "Avant");
}

TEST(LectureUnique, UnLienNeMeneQuAUnFichierDuMemeDossier) {
  DossierTemp d;
  QDir().mkpath(d.chemin("club"));
  QDir().mkpath(d.chemin("ailleurs"));
  // Both files hold the same valid bytes, so the outcomes below depend on where a name leads and
  // not on what is read there.
  d.ecrire("ailleurs/Alpha.img", image());
  d.ecrire("club/Beta.img", image());
  ASSERT_TRUE(QFile::link(d.chemin("ailleurs/Alpha.img"), d.chemin("club/Alpha.img")));
  ASSERT_TRUE(QFile::link(d.chemin("club/Beta.img"), d.chemin("club/Gamma.img")));
  // The target does not exist. A dangling link is reported as refused, not as absent.
  ASSERT_TRUE(QFile::link(d.chemin("club/rien"), d.chemin("club/Delta.img")));
  QDir().mkpath(d.chemin("club/Epsilon.img"));
  // A plain blocking open of a FIFO for reading waits for a writer, and none ever comes here. A
  // reader that did so would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(d.chemin("club/Zeta.img")).constData(), 0600), 0);
  ImgRec r;
  r.police1 = "Avant";
  EXPECT_EQ(lectureunique::lire(d.chemin("club/Alpha.img"), r), Etat::refuse);
  EXPECT_EQ(lectureunique::lire(d.chemin("club/Delta.img"), r), Etat::refuse);
  EXPECT_EQ(lectureunique::lire(d.chemin("club/Epsilon.img"), r), Etat::refuse);
  EXPECT_EQ(lectureunique::lire(d.chemin("club/Zeta.img"), r), Etat::refuse);
  // Nothing sets police1 again between the four refusals, so this one check covers them all.
  EXPECT_EQ(r.police1, "Avant");
  EXPECT_EQ(lectureunique::lire(d.chemin("club/Gamma.img"), r), Etat::lue);
  EXPECT_EQ(r.police1.trimmed(), "Times");
}

// Out of the user's reach is no damage: said as the system's refusal, the file left as it was.
TEST(LectureUnique, UnFichierHorsDAtteinteNEstPasDitEndommage) {
  // The superuser can read a file whatever its mode, so the refusal can only be provoked with an
  // ordinary user's rights.
  if (!SansDroits().actif())
    GTEST_SKIP() << "Les droits d'un utilisateur ordinaire n'ont pas pu être pris : le refus d'accès ne peut pas être "
                    "essayé ici.";
  DossierTemp d;
  QDir().mkpath(d.chemin("club"));
  // The folders are opened to everyone below, so that only the file itself is out of reach. Mode
  // 0600 is enough when root owns it, but an ordinary owner needs 0000 to be shut out of his own
  // file.
  d.ecrire("club/Alpha.img", image());
  ::chmod(QFile::encodeName(d.racine()).constData(), 0755);
  ::chmod(QFile::encodeName(d.chemin("club")).constData(), 0755);
  ::chmod(QFile::encodeName(d.chemin("club/Alpha.img")).constData(), ::geteuid() == 0 ? 0600 : 0000);
  ImgRec r;
  r.police1 = "Avant";
  // Starts from the opposite of the expected state, so the check cannot pass on a value that was
  // never assigned.
  Etat e = Etat::lue;
  {
    // The block ends the SansDroits object before the checks, the last of which reads the file
    // again.
    SansDroits sans;
    e = lectureunique::lire(d.chemin("club/Alpha.img"), r);
  }
  EXPECT_EQ(e, Etat::inaccessible);
  EXPECT_EQ(r.police1, "Avant");
  EXPECT_EQ(lectureunique::message(e, "Alpha"),
            "Le fichier « Alpha » n'a pas été lu : le système en refuse l'accès.\r\n\r\nIl n'a pas été modifié.");
  EXPECT_EQ(d.lire("club/Alpha.img"), image());
}

TEST(LectureUnique, UnReleveNommeChaqueFichierUneFoisEnUnMessage) {
  lectureunique::Releve r;
  EXPECT_TRUE(r.message().isEmpty());
  r.noter("Dupont Jean", Etat::lue);
  r.noter("Absent", Etat::absent);
  // A file that was read and one that is absent are not noted, so they give no message.
  EXPECT_TRUE(r.vide());
  r.noter("Martin Paul", Etat::endommage);
  EXPECT_EQ(r.message(), "Le fichier « Martin Paul » n'a pas été lu : il est endommagé.\r\n\r\nIl n'a pas été modifié.");
  r.noter("Lien", Etat::refuse);
  // Noting a name again adds nothing: names keep the order in which they were first noted. With
  // two names the message turns to the plural and gives each its own reason.
  r.noter("Martin Paul", Etat::endommage);
  EXPECT_EQ(r.noms(), QStringList({"Martin Paul", "Lien"}));
  EXPECT_EQ(r.message(),
            "Ces fichiers n'ont pas été lus :\r\n\r\n« Martin Paul » : il est endommagé.\r\n« Lien » : ce n'est pas un "
            "fichier ordinaire de son dossier.\r\n\r\nIls n'ont pas été modifiés.");
}
