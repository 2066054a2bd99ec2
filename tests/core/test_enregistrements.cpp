// The per-team record layouts: lengths, the offset of every field, and a
// read-modify-write that keeps every other byte.
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

#include "championnat.h"
#include "core/butcoupesrec.h"
#include "core/absentsrec.h"
#include "core/enregistrements.h"
#include "core/butrec.h"
#include "core/equiprec.h"
#include "core/fichdiversrec.h"
#include "core/joueursrec.h"
#include "core/ljxrec.h"
#include "core/loupesrec.h"
#include "core/photorec.h"
#include "core/reliqrec.h"
#include "support/dossiertemp.h"

// The lengths are checked at compile time, so a layout that changes size stops the build before a
// test runs. Here one byte of lieu, 30 names of 25, two runs of 30 two-byte numbers, two more runs
// of 30 names, then 30 numbers give 1 + 750 + 60 + 60 + 750 + 750 + 60 = 2431.
static_assert(ButRec::longueur == 2431);
static_assert(EquipRec::longueur == 4573);
static_assert(JoueursRec::longueur == 1156);
static_assert(LoupesRec::longueur == 2900);
// Names here are 30 bytes wide, not 25: 60 × 30 + 60 × 20 + 60 × 2 = 3120. The same widths with 29
// rows give the 1508 of AbsentsAncRec.
static_assert(AbsentsRec::longueur == 3120);
static_assert(AbsentsAncRec::longueur == 1508);
static_assert(LjxRec::longueur == 259);
static_assert(ButCoupesRec::longueur == 28);
static_assert(PhotoRec::longueur == 100);
static_assert(FichDiversRec::longueur == 87);
static_assert(ReliqRec::longueur == 572);

namespace {

// Works for any type with a longueur and an ecrire(char*). The record gets only a bare pointer, so
// the buffer must already hold longueur bytes.
template <class Rec>
QByteArray octetsDe(const Rec& r) {
  // A byte that ecrire skipped would show as zero here; verifierCouverture starts from 0xAA to
  // tell the two apart.
  QByteArray b(Rec::longueur, '\0');
  r.ecrire(b.data());
  return b;
}

// One field set in an empty record lands at its offset with these bytes.
struct Cas {
  // Shown when the row fails. A number in it usually counts from one ("buteurs 30" is
  // buteurs[29]), but "cadre 10" is cadre[10].
  const char* champ;
  // Hides the record type, so rows for different records fit in one vector.
  std::function<QByteArray()> ecrit;
  int offset;
  // Its size decides how many bytes are compared, so it may run past the field into the next one.
  QByteArray attendu;
};

// Rec can't be deduced from a lambda passed as a std::function, so each row names it:
// cas<ButRec>(...).
template <class Rec>
Cas cas(const char* nom, std::function<void(Rec&)> fixer, int offset, const char* octets) {
  // fixer is captured by copy because the row outlives this call; a reference would dangle by the
  // time ecrit runs.
  return {nom, [fixer] {
            // A new record on each call, so no field set by another row can show up in the bytes.
            Rec r;
            fixer(r);
            return octetsDe(r);
          },
          offset, hex(octets)};
}

}  // namespace

TEST(Enregistrements, ChaqueChampASonOffset) {
  // "41 20" is the letter then a blank, so it checks both the start of a text and its padding.
  // Numbers are little-endian: 0x0102 gives 02 01, -2 gives FE FF, and 1.5f (0x3FC00000) gives 00
  // 00 C0 3F. A late element also checks the width of those before it: buteurs[29] is at 1 + 29 ×
  // 25 = 726. Some rows reach into the next field to fix the width: codepostal fills 929 to 933,
  // and the sixth byte is the first blank of ville.
  const std::vector<Cas> tous = {
      cas<ButRec>("lieu", [](ButRec& r) { r.lieu = "E"; }, 0, "45 20"),
      cas<ButRec>("buteurs", [](ButRec& r) { r.buteurs[0] = "A"; }, 1, "41 20"),
      cas<ButRec>("buteurs 30", [](ButRec& r) { r.buteurs[29] = "A"; }, 726, "41 20"),
      cas<ButRec>("minutes", [](ButRec& r) { r.minutes[0] = 0x0102; }, 751, "02 01"),
      cas<ButRec>("natures", [](ButRec& r) { r.natures[0] = 9; }, 811, "09 00"),
      cas<ButRec>("origines", [](ButRec& r) { r.origines[0] = "A"; }, 871, "41 20"),
      cas<ButRec>("passeurs", [](ButRec& r) { r.passeurs[0] = "A"; }, 1621, "41 20"),
      cas<ButRec>("reserve 30", [](ButRec& r) { r.reserve[29] = -2; }, 2429, "FE FF"),
      cas<LoupesRec>("joueurs 100", [](LoupesRec& r) { r.joueurs[99] = "A"; }, 2475, "41 20"),
      cas<LoupesRec>("minutes", [](LoupesRec& r) { r.minutes[0] = 77; }, 2500, "4D 00"),
      cas<LoupesRec>("actions 100", [](LoupesRec& r) { r.actions[99] = 7; }, 2898, "07 00"),
      cas<EquipRec>("dossardstitulaires", [](EquipRec& r) { r.dossardstitulaires[0] = 9; }, 0, "09 00"),
      cas<EquipRec>("titulaires", [](EquipRec& r) { r.titulaires[0] = "A"; }, 30, "41 20"),
      cas<EquipRec>("notestitulaires", [](EquipRec& r) { r.notestitulaires[0] = 1.5f; }, 405, "00 00 C0 3F"),
      cas<EquipRec>("dossardsremplacants", [](EquipRec& r) { r.dossardsremplacants[0] = 12; }, 465, "0C 00"),
      cas<EquipRec>("remplacants", [](EquipRec& r) { r.remplacants[0] = "A"; }, 485, "41 20"),
      cas<EquipRec>("sortants", [](EquipRec& r) { r.sortants[0] = "A"; }, 735, "41 20"),
      cas<EquipRec>("codessortie", [](EquipRec& r) { r.codessortie[0] = "C"; }, 1485, "43 20"),
      cas<EquipRec>("motifssortie", [](EquipRec& r) { r.motifssortie[0] = "A"; }, 1515, "41 20"),
      cas<EquipRec>("minutessortie", [](EquipRec& r) { r.minutessortie[0] = 60; }, 2265, "3C 00"),
      cas<EquipRec>("entrants", [](EquipRec& r) { r.entrants[0] = "A"; }, 2325, "41 20"),
      cas<EquipRec>("notesentrants", [](EquipRec& r) { r.notesentrants[0] = 2.0f; }, 3075, "00 00 00 40"),
      cas<EquipRec>("avertis", [](EquipRec& r) { r.avertis[0] = "A"; }, 3195, "41 20"),
      cas<EquipRec>("minutesavertissement", [](EquipRec& r) { r.minutesavertissement[0] = 5; }, 3570, "05 00"),
      cas<EquipRec>("motifsavertissement", [](EquipRec& r) { r.motifsavertissement[0] = "A"; }, 3600, "41 20"),
      cas<EquipRec>("infosmatch", [](EquipRec& r) { r.infosmatch[0] = "A"; }, 3975, "41 20"),
      cas<EquipRec>("valeursmatch", [](EquipRec& r) { r.valeursmatch[0] = 1.0f; }, 4125, "00 00 80 3F"),
      cas<EquipRec>("compteursmatch", [](EquipRec& r) { r.compteursmatch[0] = 90; }, 4153, "5A 00"),
      cas<EquipRec>("commentaire", [](EquipRec& r) { r.commentaire = QString(400, 'x'); }, 4572, "78"),
      cas<EquipRec>("commentaire", [](EquipRec& r) { r.commentaire = "A"; }, 4173, "41 20"),
      cas<JoueursRec>("prenom", [](JoueursRec& r) { r.prenom = "A"; }, 25, "41 20"),
      cas<JoueursRec>("datenaissance", [](JoueursRec& r) { r.datenaissance = "A"; }, 50, "41 20"),
      cas<JoueursRec>("lieunaissance", [](JoueursRec& r) { r.lieunaissance = "A"; }, 60, "41 20"),
      cas<JoueursRec>("auclubdepuis", [](JoueursRec& r) { r.auclubdepuis = "A"; }, 85, "41 20"),
      cas<JoueursRec>("poste", [](JoueursRec& r) { r.poste = "A"; }, 95, "41 20"),
      cas<JoueursRec>("commentaire", [](JoueursRec& r) { r.commentaire = "A"; }, 120, "41 20"),
      cas<JoueursRec>("zones 11", [](JoueursRec& r) { r.zones[10] = "A"; }, 720, "41 20"),
      cas<JoueursRec>("zonescourtes", [](JoueursRec& r) { r.zonescourtes[0] = "A"; }, 745, "41 20"),
      cas<JoueursRec>("categorie", [](JoueursRec& r) { r.categorie = "A"; }, 822, "41 20"),
      cas<JoueursRec>("nationalite", [](JoueursRec& r) { r.nationalite = "A"; }, 847, "41 20"),
      cas<JoueursRec>("adresse", [](JoueursRec& r) { r.adresse = "A"; }, 872, "41 20"),
      cas<JoueursRec>("complementadresse", [](JoueursRec& r) { r.complementadresse = "A"; }, 904, "41 20"),
      cas<JoueursRec>("codepostal", [](JoueursRec& r) { r.codepostal = "69001"; }, 929, "36 39 30 30 31 20"),
      cas<JoueursRec>("ville", [](JoueursRec& r) { r.ville = "A"; }, 934, "41 20"),
      cas<JoueursRec>("telephone", [](JoueursRec& r) { r.telephone = "A"; }, 964, "41 20"),
      cas<JoueursRec>("portable", [](JoueursRec& r) { r.portable = "A"; }, 984, "41 20"),
      cas<JoueursRec>("email", [](JoueursRec& r) { r.email = "A"; }, 1004, "41 20"),
      cas<JoueursRec>("numlicence", [](JoueursRec& r) { r.numlicence = "A"; }, 1054, "41 20"),
      cas<JoueursRec>("typelicence", [](JoueursRec& r) { r.typelicence = "A"; }, 1074, "41 20"),
      cas<JoueursRec>("reserve1", [](JoueursRec& r) { r.reserve1 = -10000; }, 1099, "F0 D8 FF FF FF FF FF FF 00 00"),
      cas<JoueursRec>("reserve2", [](JoueursRec& r) { r.reserve2 = 1; }, 1107, "01 00 20"),
      cas<JoueursRec>("datelicence", [](JoueursRec& r) { r.datelicence = "A"; }, 1109, "41 20"),
      cas<JoueursRec>("dossard", [](JoueursRec& r) { r.dossard = 10; }, 1119, "0A 00 20"),
      cas<JoueursRec>("reserve3", [](JoueursRec& r) { r.reserve3 = "A"; }, 1121, "41 20"),
      cas<JoueursRec>("pointure", [](JoueursRec& r) { r.pointure = 43; }, 1146, "2B 00"),
      cas<JoueursRec>("taille", [](JoueursRec& r) { r.taille = 180; }, 1148, "B4 00"),
      cas<JoueursRec>("poids", [](JoueursRec& r) { r.poids = 75; }, 1150, "4B 00"),
      cas<JoueursRec>("reserve4", [](JoueursRec& r) { r.reserve4 = 4; }, 1152, "04 00"),
      cas<JoueursRec>("reserve5", [](JoueursRec& r) { r.reserve5 = 5; }, 1154, "05 00"),
      cas<AbsentsRec>("absents 60", [](AbsentsRec& r) { r.absents[59] = "A"; }, 1770, "41 20"),
      cas<AbsentsRec>("motifs", [](AbsentsRec& r) { r.motifs[0] = "A"; }, 1800, "41 20"),
      cas<AbsentsRec>("reserve 60", [](AbsentsRec& r) { r.reserve[59] = 3; }, 3118, "03 00"),
      cas<AbsentsAncRec>("absents 29", [](AbsentsAncRec& r) { r.absents[28] = "A"; }, 840, "41 20"),
      cas<AbsentsAncRec>("motifs", [](AbsentsAncRec& r) { r.motifs[0] = "A"; }, 870, "41 20"),
      cas<AbsentsAncRec>("reserve 29", [](AbsentsAncRec& r) { r.reserve[28] = 3; }, 1506, "03 00"),
      cas<LjxRec>("championnat", [](LjxRec& r) { r.championnat = "A"; }, 30, "41 20"),
      cas<LjxRec>("dossier", [](LjxRec& r) { r.dossier = "A"; }, 110, "41 20"),
      cas<LjxRec>("equipe", [](LjxRec& r) { r.equipe = "A"; }, 230, "41 20"),
      cas<LjxRec>("reserve", [](LjxRec& r) { r.reserve = 0x01020304; }, 255, "04 03 02 01"),
      cas<ButCoupesRec>("buteur", [](ButCoupesRec& r) { r.buteur = "A"; }, 0, "41 20"),
      cas<ButCoupesRec>("type", [](ButCoupesRec& r) { r.type = "C"; }, 25, "43"),
      cas<ButCoupesRec>("numeromatch", [](ButCoupesRec& r) { r.numeromatch = 0x0102; }, 26, "02 01"),
      cas<PhotoRec>("photo", [](PhotoRec& r) { r.photo = "A"; }, 0, "41 20"),
      cas<PhotoRec>("cadre",
                    [](PhotoRec& r) {
                      // Five different values, so two swapped fields would show. The comparison
                      // starts at 88 to include the last two blanks of photo, which puts largeur
                      // at 90 and gauche at 98, the last two bytes of the 100.
                      r.largeur = 1;
                      r.hauteur = 2;
                      r.etirer = -1;
                      r.haut = 4;
                      r.gauche = 5;
                    },
                    88,
                    "20 20 01 00 02 00 FF FF 04 00 05 00"),
      cas<FichDiversRec>("systemejeu", [](FichDiversRec& r) { r.systemejeu = {1, 4, 4, 2, 0, 6}; }, 23,
                         "20 20 01 00 04 00 04 00 02 00 00 00 06 00 00 00"),
      cas<FichDiversRec>("reservelongs", [](FichDiversRec& r) { r.reservelongs[2] = -1; }, 45, "FF FF FF FF 00"),
      cas<FichDiversRec>("reserveentiers", [](FichDiversRec& r) { r.reserveentiers[0] = 1; }, 49, "01 00"),
      cas<FichDiversRec>("reservetexte", [](FichDiversRec& r) { r.reservetexte = "A"; }, 55, "41 20"),
      cas<FichDiversRec>("reservefin", [](FichDiversRec& r) { r.reservefin = 2; }, 85, "02 00"),
      cas<ReliqRec>("cadre 10", [](ReliqRec& r) { r.cadre[10] = 7; }, 20, "07 00 00 00"),
      cas<ReliqRec>("couleurs", [](ReliqRec& r) { r.couleurs[0] = 8421504; }, 22, "80 80 80 00"),
      cas<ReliqRec>("couleurslegende", [](ReliqRec& r) { r.couleurslegende[0] = 255.0f; }, 42, "00 00 7F 43"),
      cas<ReliqRec>("textescourts", [](ReliqRec& r) { r.textescourts[0] = "A"; }, 62, "41 20"),
      cas<ReliqRec>("textes 1", [](ReliqRec& r) { r.textes[0] = "A"; }, 262, "41 20"),
      cas<ReliqRec>("textes 2", [](ReliqRec& r) { r.textes[1] = "A"; }, 362, "41 20"),
      cas<ReliqRec>("style", [](ReliqRec& r) { r.style = {8, 1, 0, 0, 1}; }, 562, "08 00 01 00 00 00 00 00 01 00"),
  };
  // EXPECT rather than ASSERT, so one wrong offset doesn't hide the rows after it.
  for (const Cas& c : tous) {
    const QByteArray b = c.ecrit();
    // mid() returns fewer bytes when the range passes the end, so a record that is too short fails
    // here. This is why the last byte of EquipRec, 4572, is compared alone. Hex on both sides
    // makes a failure readable.
    EXPECT_EQ(b.mid(c.offset, c.attendu.size()).toHex(' '), c.attendu.toHex(' ')) << c.champ;
  }
}

namespace {

// Every byte of a record written from an empty struct is a blank or a zero,
// and nothing is written past its length.
template <class Rec>
void verifierCouverture(const char* nom) {
  // 0xAA is neither a blank nor a zero, so a byte left alone stands out. The four extra bytes are
  // a guard against writing past the end.
  QByteArray b(Rec::longueur + 4, char(0xAA));
  Rec().ecrire(b.data());
  // ASSERT leaves only this function at the first bad byte; the calling test goes on to the next
  // record.
  for (int i = 0; i < Rec::longueur; ++i)
    ASSERT_TRUE(b[i] == ' ' || b[i] == '\0') << nom << " octet " << i << " non écrit";
  EXPECT_EQ(b.right(4), QByteArray(4, char(0xAA))) << nom;
}

// Any bytes read and written back come out the same (texts with NULs or the
// code page's unassigned codes included).
template <class Rec>
void verifierAllerRetour(const char* nom) {
  QByteArray b(Rec::longueur, '\0');
  // The seed is the record's length, so each run uses the same bytes and a failure can be
  // repeated.
  QRandomGenerator hasard(Rec::longueur);
  for (char& c : b) c = char(hasard.bounded(256));
  Rec r;
  r.lire(b.constData());
  // Bytes are compared, not fields: random bits in a float may form a NaN, which is not equal to
  // itself.
  EXPECT_EQ(octetsDe(r), b) << nom;
}

}  // namespace

TEST(Enregistrements, CouvrentLeurLongueurEtRelisentChaqueOctet) {
  verifierCouverture<ButRec>("ButRec");
  verifierCouverture<LoupesRec>("LoupesRec");
  verifierCouverture<EquipRec>("EquipRec");
  verifierCouverture<JoueursRec>("JoueursRec");
  verifierCouverture<AbsentsRec>("AbsentsRec");
  verifierCouverture<AbsentsAncRec>("AbsentsAncRec");
  verifierCouverture<LjxRec>("LjxRec");
  verifierCouverture<PhotoRec>("PhotoRec");
  verifierCouverture<FichDiversRec>("FichDiversRec");
  verifierCouverture<ReliqRec>("ReliqRec");
  // The round trip finds a field that lire or ecrire drops, since its random bytes would be lost.
  // Two fields of the same shape swapped in both would still pass here; the offset table catches
  // that.
  verifierAllerRetour<ButRec>("ButRec");
  verifierAllerRetour<LoupesRec>("LoupesRec");
  verifierAllerRetour<EquipRec>("EquipRec");
  verifierAllerRetour<JoueursRec>("JoueursRec");
  verifierAllerRetour<AbsentsRec>("AbsentsRec");
  verifierAllerRetour<AbsentsAncRec>("AbsentsAncRec");
  verifierAllerRetour<LjxRec>("LjxRec");
  verifierAllerRetour<PhotoRec>("PhotoRec");
  verifierAllerRetour<FichDiversRec>("FichDiversRec");
  verifierAllerRetour<ReliqRec>("ReliqRec");
}

TEST_F(DossierChampionnat, LireModifierEcrireGardeLesAutresOctets) {
  // A stored sheet with every byte set; the sheet window changes one rating.
  QByteArray stocke(EquipRec::longueur, '\0');
  QRandomGenerator hasard(7);
  for (char& c : stocke) c = char(hasard.bounded(256));
  // Two copies of the sheet, so record 1 fills bytes 0 to 4572 and record 2 starts at 4573.
  d.ecrire("EQUIP02.BRL", stocke + stocke);
  fichier(numero::equip).ouvrir(d.chemin("EQUIP02.BRL"), EquipRec::longueur);
  // A reference, not a copy: the read, the change and the write all work on the shared record in
  // the globals.
  EquipRec& r = G().enrequip;
  // Records count from one, so 2 is the second copy. The read must come before the change, or the
  // write would replace the stored fields with whatever memory held.
  lireenr(numero::equip, 2, r);
  r.titulaires[2] = QStringLiteral("Müller (CAP.)");
  ecrireenr(numero::equip, 2, r);
  QByteArray attendu = stocke + stocke;
  // The third name of record 2 starts at 4573 + 30 + 2 × 25 = 4653. The text takes 13 bytes, ü
  // being the single byte FC, and 12 blanks fill the 25. Replacing 25 bytes by 25 keeps everything
  // after it in place.
  attendu.replace(EquipRec::longueur + 30 + 2 * 25, 25, hex("4D FC 6C 6C 65 72 20 28 43 41 50 2E 29") + blancs(12));
  // The whole file is compared, so a change to record 1 or to the file's size fails too.
  EXPECT_EQ(d.lire("EQUIP02.BRL"), attendu);
}
