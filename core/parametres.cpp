/*
 * Creates, checks, mends, reads and writes PARA.BRL, seven records of 1136 bytes. The tables of
 * defaults feed creerparametres, which rewrites the file, and reparerparametres, which replaces
 * only what does not read. Reads go through enregistrementparametres, which tries the season's
 * copy in memory before the disk and may mend the file on the way. Changes read a whole record,
 * alter it and write it back through number para, which must be open; record 1 is also mirrored in
 * G().enrpara, from which copierparametres fills the other globals.
 */
#include "core/parametres.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/journees.h"
#include "core/ouvrir.h"
#include "core/saison.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

namespace {

// The size of BilanParametres::lisible and the read length in core/ouvrir.cpp repeat this 7; all
// three have to agree.
constexpr int nombreRecords = 7;

// A default: a typed value, or nothing for a slot that keeps what it held.
using Defaut = std::optional<Valeur>;
// In a record built from nothing the slot keeps what a new ParaRec holds; when creerparametres
// resets record 5 alone, slot 0 keeps the value read from the file.
const Defaut X = std::nullopt;
// The cast is silent, so a default must lie between -32768 and 32767; larger ones need L.
Defaut I(int v) { return Valeur::entier(int16_t(v)); }
// Unsigned, so that a literal with its top bit set can be written directly; the bits are kept and
// the sign changes: 0x8000000E is stored as -2147483634.
Defaut L(uint32_t v) { return Valeur::entierlong(int32_t(v)); }
Defaut B(bool v) { return Valeur::booleen(v); }
Defaut T(const char* v = "") { return Valeur::texte(QString::fromUtf8(v)); }
Defaut R8(double v) { return Valeur::reel(v); }

using Table = std::vector<Defaut>;

// A value's position is its slot number, ten to a row here, so inserting or dropping one shifts
// all that follow. Code elsewhere counts on slots 25 (confrontdirecte), 37 (nompropre) and 60
// (match length, 90).
Table record1() {
  return {I(100), I(100), I(780), I(0), B(true), L(0x008080), T("Times New Roman"), I(28), B(true), B(false),
          I(2), I(1), I(0), I(1), I(0), I(0), I(0), I(0), I(1700), T(),
          I(1), B(true), B(true), I(1650), I(5), I(0), I(1), I(1), I(4), I(5),
          I(1), I(1), I(1), L(0x8000000E), L(0xC0FFFF), L(0xC00000), I(1), I(1), I(3), I(1),
          I(1), I(0), I(0), I(4), I(1), I(1), I(1), I(0), I(0), L(0xC00000),
          I(1), B(true), I(0), I(0), I(1), I(1), I(1), B(true), I(1), I(9),
          I(90), T("Zone libre"), L(0x0000C0), I(14), I(0), I(0), I(100), I(100), I(0), I(1),
          T()};
}

Table record2() {
  return {I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0),
          I(0), I(0), I(0), I(300), I(500), I(0), I(0), I(0), I(0), I(0),
          I(0), I(0), I(0), I(0), I(0), I(330), I(1800), I(0), I(0), I(0),
          I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0),
          I(0), I(0), I(1), I(10), I(1), I(2), I(1), I(0), I(0), I(0),
          I(1), I(1), I(0), I(1), I(0), I(0), L(0xC0FFFF), L(0xFFFFC0), L(0xC0FFC0), I(1),
          I(1), I(1), I(1), I(0), I(1), L(0x80000008), I(12), B(true), T("Times New Roman"), L(0x80000005),
          B(true)};
}

Table record3() {
  return {T(), T(), T(), T(), T(), T(), T(), T(), I(3), I(3),
          I(1), I(1), I(0), I(0), I(3), I(3), I(3), I(3), I(0), I(0),
          I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0),
          T("Times New Roman"), I(14), B(true), B(false), B(false), L(0xFF0000), I(2300), I(1300), I(1), I(0),
          I(3), I(0), I(0), T(), I(0), I(1), I(0), I(0), I(8), I(-1),
          I(0), L(0xDFFFFF), L(0xFFFFC0), L(0xC0FFC0), I(1), I(1), I(1), I(0), L(0xFFFFC0), L(0xC0FFC0),
          I(242), T(), I(1), I(0), T(), T(), I(0), I(0), T(), T(),
          I(1)};
}

// Slots 39 and 40: the default year (from 1930) and month (from 0) of the
// attendance window's period lists.
Table record4(const QDate& jour) {
  // Built from the day it is written: March 2000 gives 70 in slot 39 and 2 in slot 40. The stamp
  // in slot 70 must stay equal to revisionparametres, which Ouvrir compares with it.
  return {I(0), I(1), I(2), I(3), I(4), I(5), I(6), I(7), T("Pts"), T("J"),
          T("G"), T("N"), T("P"), T("BP"), T("BC"), T("Diff"), T("12"), T("12"), T("12"), T("9.75"),
          T("5"), L(0x80000012), L(0xC00000), L(0x80000012), L(0x80000012), L(0xC00000), B(true), B(false), B(false), B(false),
          B(true), B(true), B(true), L(0xFF0000), L(0xEBEBEB), I(14), I(1), I(1), I(1), R8(jour.year() - 1930),
          R8(jour.month() - 1), I(-1), I(-1), I(-1), I(-1), I(0), I(0), I(-1), I(0), I(0),
          I(1), I(1), I(1), I(1), I(1), I(0), L(0xC0FFFF), L(0x80000008), L(0xEBEBEB), L(0x80000008),
          I(4), I(1), I(0), B(true), T("08"), T("00"), T("22"), T("00"), I(0), T(),
          T("Révision 7.0.100")};
}

Table record5() {
  return {X, I(0), I(1), I(1), I(0), L(0xFF0000), T("Times"), I(13), B(true), B(false),
          B(false), L(0xE2F1F1), L(0x000080), T("Times"), I(14), B(true), B(false), B(false), L(0x000000), T("MS Sans Serif"),
          I(8), B(false), B(false), B(false), L(0x0000FF), T("MS Sans Serif"), I(11), B(true), B(false), B(false),
          L(0xFF00FF), T("MS Sans Serif"), I(11), B(true), B(false), B(false), L(0x800000), T("MS Sans Serif"), I(8), B(false),
          B(false), B(false), L(0xC0C000), L(0xF0FFFF), L(0xF0FFFF), L(0xF0FFFF), L(0x808000), T("MS Sans Serif"), I(11), B(true),
          B(false), B(false), I(2600), I(450), I(450), I(2600), I(1000), I(3200), I(1), L(0xE2F1F1),
          I(1), I(1), I(1), L(0xC0FFFF), L(0xFFFFC0), L(0xC0FFC0), I(0), I(0), T(), T(),
          I(1)};
}

Table record6() {
  return {I(1), I(1), I(1), I(0), I(0), L(0xFF0000), T("MS Sans Serif"), I(8), B(false), B(false),
          L(0x0000FF), T("Times"), I(12), B(true), B(false), L(0x000000), T("MS Sans Serif"), I(8), B(false), B(false),
          L(0xFF0000), T("MS Sans Serif"), I(11), B(false), B(false), L(0x000000), T("MS Sans Serif"), I(10), B(false), B(false),
          L(0xFF0000), T("MS Sans Serif"), I(10), B(true), B(false), L(0x0000FF), T("MS Sans Serif"), I(8), B(true), B(false),
          B(false), L(0xC0C000), L(0xF0FFFF), L(0xE2F1F1), L(0xC0FFFF), L(0xF0FFFF), L(0xF0FFFF), L(0xE2F1F1), L(0xC0C0C0), L(0xC0FFFF),
          L(0xE2F1F1), L(0x000000), T("MS Sans Serif"), I(8), B(false), B(false), L(0x800000), T("MS Sans Serif"), I(8), B(true),
          B(false), L(0xFF0000), T("MS Sans Serif"), I(8), B(true), B(false), L(0xFFFFC0), I(2), I(0), T(),
          T()};
}

Table record7() {
  // Slots 20 to 37 and 40 to 57 are two alternative scales of 18 values; slot 38 picks one in
  // copierparametres. Its default 0 selects the first, which starts 3, 3, 1, 1, while the second
  // starts 4, 5, 2, 3.
  return {T(), T("+Points"), T("+Différence de buts"), T("+Buts Marqués"), T("-Buts Encaissés"), T("+Victoires"),
          T("-Matchs joués"), T("-Défaites"), T("-Cartons Rouges"), T("-Cartons Jaunes"),
          T("-Points de Pénalités"), T(), T(), T(), T(), T(), T(), T(), T(), T(),
          I(3), I(3), I(1), I(1), I(0), I(0), I(3), I(3), I(3), I(3),
          I(0), I(0), I(0), I(0), I(2), I(2), I(1), I(1), I(0), I(0),
          I(4), I(5), I(2), I(3), I(0), I(1), I(3), I(3), I(3), I(3),
          I(0), I(0), I(0), I(0), I(2), I(2), I(1), I(1), I(0), I(0),
          I(0), I(0), I(0), I(0), I(0), I(0), L(0x0000C0), L(0x00FFFF), T(), I(0),
          X};
}

// Any n outside 1 to 6 gets the table of record 7, so callers must keep to 1 to 7.
void appliquerDefauts(ParaRec& r, int n) {
  Table t;
  switch (n) {
    case 1: t = record1(); break;
    case 2: t = record2(); break;
    case 3: t = record3(); break;
    case 4: t = record4(horloge::aujourdhui()); break;
    case 5: t = record5(); break;
    case 6: t = record6(); break;
    default: t = record7(); break;
  }
  // Checked in debug builds only. The loop below runs to slot 70 whatever the table's size, so a
  // table that is one value short would be read past its end.
  Q_ASSERT(int(t.size()) == ParaRec::nombre);
  for (int i = 0; i < ParaRec::nombre; ++i)
    if (t[size_t(i)]) r[i] = *t[size_t(i)];
}

QByteArray lireFichier(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::accesChemin, chemin);
  return f.readAll();
}

}  // namespace

// Each record is judged by itself, so one that fails to decode does not hide the others. A file of
// 5000 bytes has records 1 to 4 whole (4544 bytes): those can be marked readable, 5 to 7 cannot,
// and entier is false.
BilanParametres examinerparametres(const QByteArray& octets) {
  BilanParametres b;
  b.entier = octets.size() == nombreRecords * ParaRec::longueur;
  for (int n = 1; n <= nombreRecords; ++n) {
    const qsizetype debut = qsizetype(n - 1) * ParaRec::longueur;
    ParaRec r;
    try {
      if (octets.size() < debut + ParaRec::longueur) continue;  // a cut record is missing
      r.lire(octets.constData() + debut);
    } catch (const ErreurExecution&) {
      continue;
    }
    b.lisible[size_t(n - 1)] = true;
    // A slot 70 that holds something other than text gives an empty stamp, which differs from the
    // program's and so counts as another revision.
    if (n == 4) b.revision = r[70].type() == Valeur::Texte ? r[70].verstexte() : QString();
  }
  // The size test alone is not enough: one undecodable record makes a file of the right length
  // damaged.
  for (bool l : b.lisible) b.entier = b.entier && l;
  return b;
}

bool revisionancienne(const QString& revision) {
  static const QRegularExpression forme(
      QStringLiteral("^Révision (\\d{1,4})(?:\\.(\\d{1,4}))?(?:\\.(\\d{1,4}))?$"));
  const QRegularExpressionMatch m = forme.match(revision);
  const QRegularExpressionMatch nous = forme.match(QString::fromUtf8(revisionparametres));
  if (!m.hasMatch() || !nous.hasMatch()) return false;
  // Parts are compared as numbers from the left, and the first difference decides: 7.0.99 is older
  // than 7.0.100 although its text sorts after it. A part left out is captured empty and reads as
  // 0, so "Révision 7" is older than 7.0.100 while "Révision 7.1" is not.
  for (int i = 1; i <= 3; ++i) {
    const int a = m.captured(i).toInt(), b = nous.captured(i).toInt();
    if (a != b) return a < b;
  }
  return false;
}

// Works in memory between two disk steps: the damaged file is kept under another name first, and
// PARA.BRL is replaced last. Number para is left closed, so a caller that goes on reading has to
// reopen it.
QString reparerparametres(const QString& chemin) {
  fichier(numero::para).fermer();
  // The seven records at most: what lies beyond them is kept in the copy only.
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::accesChemin, chemin);
  const QByteArray ancien = f.read(nombreRecords * ParaRec::longueur);
  const bool vide = f.size() == 0;
  f.close();
  // An empty file holds nothing to keep.
  const QString copie =
      vide ? QString() : ecrituresure::garderendommage(chemin, QStringLiteral("PARA"), QStringLiteral(".ANC"));
  QByteArray nouveau(nombreRecords * ParaRec::longueur, '\0');
  const BilanParametres b = examinerparametres(ancien);
  for (int n = 1; n <= nombreRecords; ++n) {
    char* p = nouveau.data() + (n - 1) * ParaRec::longueur;
    if (b.lisible[size_t(n - 1)]) {
      std::memcpy(p, ancien.constData() + (n - 1) * ParaRec::longueur, size_t(ParaRec::longueur));
      // Readable records are carried over byte for byte; only a record 4 with another stamp goes
      // on to be decoded and stamped.
      if (n != 4 || b.revision == QString::fromUtf8(revisionparametres)) continue;
      ParaRec r;
      r.lire(p);
      r[70] = Valeur::texte(QString::fromUtf8(revisionparametres));
      try {
        // The stamp may be longer than the text it replaces and overflow the record's fixed
        // length. The error then leads to the defaults below, which overwrite whatever was put at
        // p, and the other settings of record 4 survive only in the copy.
        r.ecrire(p);
        continue;
      } catch (const ErreurExecution&) {
        // No room left in the record for the stamp: record 4 takes its defaults.
      }
    }
    ParaRec r;
    appliquerDefauts(r, n);
    r.ecrire(p);
  }
  // An error raised earlier, while copying or building the records, leaves before this line, so
  // PARA.BRL is not replaced unless the copy exists and all seven records are ready.
  ecrituresure::remplacer(chemin, nouveau);
  return copie;
}

void reparerparametresetdire(const QString& chemin) {
  const QString copie = reparerparametres(chemin);
  // An empty name means that the file was empty, the one case in which reparerparametres makes no
  // copy.
  if (copie.isEmpty()) {
    ui::msgbox(QStringLiteral("Le fichier des paramètres de ce championnat (PARA.BRL) était vide : les paramètres "
                              "ont été recréés avec leurs valeurs par défaut."),
               ui::style::OK | ui::style::Exclamation, QStringLiteral("BRALO-II"));
    return;
  }
  ui::msgbox(QStringLiteral("Le fichier des paramètres de ce championnat (PARA.BRL) est endommagé : les paramètres "
                            "qui ne pouvaient pas être lus ont été recréés avec leurs valeurs par défaut.") +
                 CRLF + CRLF + QStringLiteral("Le fichier tel qu'il était est conservé sous le nom ") + copie +
                 QLatin1Char('.'),
             ui::style::OK | ui::style::Exclamation, QStringLiteral("BRALO-II"));
}

// Levels 5 and 6 reset one record through modifierparametres, which needs the file open, hence
// their place after ouvrir. A level above 6 changes nothing and merely reopens the file and reads
// record 1 again.
void creerparametres(int16_t niveau) {
  FichierAleatoire& f = fichier(numero::para);
  f.fermer();
  const QString chemin = cheminCourant(QStringLiteral("PARA.BRL"));
  if (niveau <= 4) {
    // Unlike a repair, this reuses the name PARA.ANC and replaces an earlier copy. It comes before
    // the new file is written: if reading or copying fails, the error leaves PARA.BRL with its old
    // content.
    if (QFileInfo(chemin).isFile()) ecrituresure::remplacer(cheminCourant(QStringLiteral("PARA.ANC")), lireFichier(chemin));
    QByteArray nouveau(nombreRecords * ParaRec::longueur, '\0');
    for (int n = 1; n <= nombreRecords; ++n) {
      ParaRec r;
      appliquerDefauts(r, n);
      r.ecrire(nouveau.data() + (n - 1) * ParaRec::longueur);
    }
    ecrituresure::remplacer(chemin, nouveau);
  }
  f.ouvrir(chemin, ParaRec::longueur);
  // A window's own record: a failed write is told, and the window reads back what the file still holds.
  if (niveau == 5 || niveau == 6) modifierparametres(niveau, [niveau](ParaRec& r) { appliquerDefauts(r, niveau); });
  lireparametres();
}

namespace {

// The records of a parameters file the season holds, each parsed when first read.
struct ParametresLus {
  // Mutable because enregistrement is const yet fills this cache. Entry 0 stays empty, as records
  // count from 1.
  mutable std::vector<std::optional<ParaRec>> enregistrements;  // by record, from 1

  // Record n as FichierAleatoire::lire gives it (zeros past the end); nullptr when it cannot be parsed.
  const ParaRec* enregistrement(const QByteArray& octets, int n) const {
    // Growing the vector may move its elements, so a pointer returned earlier is valid only until
    // the next call; enregistrementparametres copies the record at once.
    if (size_t(n) >= enregistrements.size()) enregistrements.resize(size_t(n) + 1);
    std::optional<ParaRec>& r = enregistrements[size_t(n)];
    if (!r) {
      // Zeroed first, so a short file is padded: with 5000 bytes, record 5 gets its 456 remaining
      // bytes and 680 zeros, and record 6 is all zeros.
      char tampon[ParaRec::longueur] = {};
      const qint64 pos = qint64(n - 1) * ParaRec::longueur;
      if (pos < octets.size())
        std::memcpy(tampon, octets.constData() + pos, size_t(std::min<qint64>(ParaRec::longueur, octets.size() - pos)));
      // Decoded apart and moved in only on success, so a half-read record is never kept; a failed
      // one is tried again at the next call.
      ParaRec lu;
      try {
        lu.lire(tampon);
      } catch (const ErreurExecution&) {
        return nullptr;  // the disk's path reports or mends it
      }
      r = std::move(lu);
    }
    return &*r;
  }
};

}  // namespace

ParaRec enregistrementparametres(int n) {
  FichierAleatoire& f = fichier(numero::para);
  // The standings read the rules at every computation: the season's copy costs no system call.
  if (n >= 1 && n <= 200 && f.estOuvert() && f.surFichier() && f.longueurEnregistrement() == ParaRec::longueur) {
    // When there is no season version or the record does not decode, control falls through to the
    // disk read below, the only path that mends the file.
    if (const saison::Version v = saison::chemin(f.chemin(), ParaRec::longueur)) {
      const auto& lus = v->derive<ParametresLus>(QByteArray(), [](const QByteArray&) { return ParametresLus{}; });
      if (const ParaRec* r = lus.enregistrement(v->octets(), n)) return *r;
    }
  }
  std::vector<char> tampon(size_t(ParaRec::longueur));
  f.lire(n, tampon.data());
  ParaRec r;
  try {
    r.lire(tampon.data());
    return r;
  } catch (const ErreurExecution& e) {
    // Outside a championship folder no parameters file is rebuilt.
    if (e.numero() != erreurs::typeNonGere || !estdossierchampionnat(QFileInfo(f.chemin()).absolutePath())) throw;
  }
  // The path is taken before the repair closes f. After the mending the record is read once more,
  // outside any catch, so a second failure goes to the caller instead of starting another repair.
  const QString chemin = f.chemin();
  reparerparametresetdire(chemin);
  f.ouvrir(chemin, ParaRec::longueur);
  f.lire(n, tampon.data());
  r.lire(tampon.data());
  return r;
}

void ecrireenregistrementparametres(int n, const ParaRec& r) {
  std::vector<char> tampon(size_t(ParaRec::longueur));
  // Encoded completely before the file is touched: a record too big for its length fails here with
  // nothing written.
  r.ecrire(tampon.data());
  fichier(numero::para).ecrire(n, tampon.data());
}

// Memory only: the record as the file holds it.
void lireparametres() { G().enrpara.memoireseule() = enregistrementparametres(1); }

bool modifierparametres(int n, const std::function<void(ParaRec&)>& changer) {
  // Starts from the stored record, so the write carries only what changer altered. This read
  // stands outside the try: its errors go to the caller, whereas those of changer, the encoding
  // and the write become the message and false.
  ParaRec r = enregistrementparametres(n);
  const auto ecrire = [n](const ParaRec& nouveau) { ecrireenregistrementparametres(n, nouveau); };
  try {
    // Record 1 goes through the kept buffer so that memory and file change together; the other
    // records have no copy in G().
    if (n == 1) return G().enrpara.modifierdepuis(std::move(r), changer, ecrire);
    changer(r);
    ecrire(r);
    return true;
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Ce réglage n'a pas été enregistré dans les paramètres du championnat (PARA.BRL).") +
                   CRLF + CRLF + erreurs::raison(e),
               ui::style::OK | ui::style::Exclamation, QStringLiteral("BRALO-II"));
    return false;
  }
}

// Without a catch here, a failed write reaches the caller's own handler, such as pas in Ouvrir.
void modifierenrpara(const std::function<void(ParaRec&)>& changer) {
  G().enrpara.modifierdepuis(enregistrementparametres(1), changer,
                             [](const ParaRec& r) { ecrireenregistrementparametres(1, r); });
}

namespace {
// Out-of-range values stick at the limits instead of wrapping: 40000 becomes 32767.
int16_t entier16(const Valeur& v) { return int16_t(std::clamp<int32_t>(v.versentier(), INT16_MIN, INT16_MAX)); }
}  // namespace

void copierparametres() {
  Globales& g = G();
  const ParaRec regles = enregistrementparametres(7);
  // Slot 38 at 0 takes slots 20 to 37, any other value slots 40 to 57.
  const int debut = regles[38].versentier() == 0 ? 20 : 40;
  for (int i = 0; i < 18; ++i) g.baremepoints[size_t(i)] = entier16(regles[debut + i]);
  g.nulsadmis = entier16(regles[69]) == 0 ? -1 : 0;  // slot 69 is the rule "draws forbidden"
  // Must precede the lines below, which read record 1 from G().enrpara.
  lireparametres();
  g.confrontdirecte = entier16(g.enrpara[25]);
  const double mitemps = std::trunc(g.enrpara[60].versreel() / 2);
  g.dureemitemps = mitemps < 1 ? 45 : int16_t(std::min<double>(mitemps, INT16_MAX));
  g.nompropre = g.enrpara[37].versentier() == 1;
}
