/*
 * Does the work of the players card that needs no controls: it checks typed numbers and surnames,
 * sorts, moves records, and words the fee state. The moves work on a Fichiers held in memory and
 * treat the two arrays alike, so that a player and the photo record of the same number stay
 * together; the photo array is left alone when avecphotos is false. A sort takes two steps:
 * ordretri only computes record numbers, and reordonner then applies them. Nothing here writes to
 * disk.
 */
#include "players/fichejoueurs.h"

#include <QFileInfo>
#include <QLocale>
#include <cmath>
#include <cstring>

#include "core/dossierscommuns.h"
#include "socle/ansi.h"
#include "socle/chemins.h"
#include "core/entreetexture.h"
#include "socle/erreur.h"
#include "core/joueursrec.h"
#include "core/photorec.h"
#include "core/textes.h"

namespace fichejoueurs {

namespace {

constexpr int largeurphotojx = 90;  // the picture name at the head of a photo record

// Record n (from 1) of a file in memory, the file grown with zero bytes (what
// a record never written reads as) so that it exists.
char* fichefj(QByteArray& octets, int n, int longueur) {
  // The pointer returned holds only until the array next grows, since append may move the bytes.
  const qsizetype fin = qsizetype(n) * longueur;
  if (octets.size() < fin) octets.append(QByteArray(fin - octets.size(), '\0'));
  return octets.data() + qsizetype(n - 1) * longueur;
}

void copierfj(QByteArray& octets, int de, int vers, int longueur) {
  // The source record is copied out first: fetching the target may grow the array and move its
  // storage, which would leave a pointer to the source dangling.
  const QByteArray source(fichefj(octets, de, longueur), longueur);
  std::memcpy(fichefj(octets, vers, longueur), source.constData(), size_t(longueur));
}

void copierfichesfj(Fichiers& f, int de, int vers) {
  copierfj(f.joueurs, de, vers, JoueursRec::longueur);
  if (f.avecphotos) copierfj(f.photos, de, vers, PhotoRec::longueur);
}

// A surname as the sort compares it: upper-cased, 25 characters, by code.
QVector<int> clefj(const QString& nom) {
  QVector<int> codes;
  // The padding gives every key 25 codes, so a short name compares as if followed by blanks; names
  // that differ only after the 25th character have equal keys.
  const QString t = nom.leftJustified(25, QLatin1Char(' '), true);
  for (QChar c : t) codes.push_back(ansi::code(c.toUpper()));
  return codes;
}

}  // namespace

int32_t transdat(const QString& date) {
  // The parts are cut by position, so the day and the month must each have two digits.
  const QString t = date.trimmed();
  return int32_t(valeurentete(t.right(4) + t.mid(3, 2) + t.left(2)));
}

int16_t nombresaisi(const QString& texte) {
  const double v = std::nearbyint(valeurentete(texte));  // the default rounding: halves to even
  // The range is tested after the rounding: 32767.4 becomes 32767 and passes, while 32767.5 goes
  // to the even 32768 and is refused.
  if (v < -32768 || v > 32767) throw ErreurExecution(erreurs::depassement, texte.trimmed());
  return int16_t(v);
}

bool caractererefuse(QChar c) {
  switch (c.unicode()) {
    case 94: case 168: case 224: case 232: case 233: case 246: return true;
    default: return false;
  }
}

QString messageaccent(QChar c, bool colle) {
  return (colle ? QStringLiteral("Vous avez collé  \"") : QStringLiteral("Vous avez tapé  \"")) + c + QStringLiteral("\"") + CRLF + CRLF +
         QStringLiteral("N'inscrivez pas de caractère accentué dans les noms de joueurs svp.") + CRLF + CRLF +
         QStringLiteral("Sinon les recherches et statistiques concernant ce joueur risqueraient de n'être pas "
                        "corrects.") +
         CRLF + CRLF + QStringLiteral("Par contre vous pouvez taper n'importe quel caractère pour les prénoms.");
}

QString accentajoute(const QString& avant, const QString& apres, bool colle) {
  // Counting tells a new character from one already there: from "René" to "Renéé" the é goes from
  // 1 to 2 and is reported, while "René" to "Rene" passes.
  for (QChar c : apres)
    if (caractererefuse(c) && apres.count(c) > avant.count(c)) return messageaccent(c, colle);
  return QString();
}

QVector<int> ordretri(const QVector<QString>& noms, int premier, int sens) {
  // Index i of the tables stands for record premier + i, as the file counts.
  QVector<QVector<int>> cles;
  QVector<int> fiches;
  for (int i = 0; i < noms.size() && !noms[i].trimmed().isEmpty(); ++i) {
    cles.push_back(clefj(noms[i]));
    fiches.push_back(premier + i);
  }
  // j is a record number, not a count, and the gaps start from it. For 5 officials from record 66,
  // j is 70 and the gaps run 35, 17, 8, 4, 2, 1; the first three exceed the run, so their passes
  // compare nothing.
  const int j = premier - 1 + int(fiches.size());
  int ecart = j;
  for (;;) {
    ecart /= 2;
    if (ecart < 1) break;
    bool echange = true;
    // Passes at one gap repeat until none swaps; the last gap is 1, which leaves every pair of
    // neighbours in order.
    while (echange) {
      echange = false;
      for (int l = premier; l <= j - ecart; ++l) {
        const int a = l - premier, c = l + ecart - premier;
        // The comparison must stay strict: if equal keys were swapped, echange would be set on
        // each pass and the loop would not end.
        if (sens == 0 ? cles[c] < cles[a] : cles[c] > cles[a]) {
          std::swap(cles[a], cles[c]);
          std::swap(fiches[a], fiches[c]);
          echange = true;
        }
      }
    }
  }
  return fiches;
}

void viderjoueur(Fichiers& f, int n) {
  JoueursRec().ecrire(fichefj(f.joueurs, n, JoueursRec::longueur));
  if (f.avecphotos) std::memset(fichefj(f.photos, n, PhotoRec::longueur), ' ', largeurphotojx);
}

void inserer(Fichiers& f, int n, int dernier) {
  // The copy goes from the bottom up, so each record is saved one place down before it is
  // overwritten. Going down from n would repeat record n all the way to dernier.
  for (int r = dernier - 1; r >= n; --r) copierfichesfj(f, r, r + 1);
  viderjoueur(f, n);
}

void supprimer(Fichiers& f, int n, int dernier) {
  // Here the copy must go upwards from n + 1, for the same reason as in inserer with the direction
  // reversed.
  for (int r = n + 1; r <= dernier; ++r) copierfichesfj(f, r, r - 1);
  viderjoueur(f, dernier);
}

void reordonner(Fichiers& f, int premier, const QVector<int>& ordre) {
  // The records are read from an untouched copy. With premier 1 and the order 3, 1, 2, record 1 is
  // overwritten first, yet record 2 still needs its old content.
  Fichiers source = f;
  for (int i = 0; i < ordre.size(); ++i) {
    const int de = ordre[i], vers = premier + i;
    std::memcpy(fichefj(f.joueurs, vers, JoueursRec::longueur), fichefj(source.joueurs, de, JoueursRec::longueur),
                size_t(JoueursRec::longueur));
    if (f.avecphotos)
      std::memcpy(fichefj(f.photos, vers, PhotoRec::longueur), fichefj(source.photos, de, PhotoRec::longueur),
                  size_t(PhotoRec::longueur));
  }
}

QString etatcotisation(const CotisationsRec& c, float& du) {
  du = c.cotisation[0] - c.avoir[0];
  // A fee of 100 with a credit of 20 leaves 80 due: payments of 50 give a debit balance of 30,
  // payments of 100 a credit balance of 20.
  if (du == 0) return QStringLiteral("Cotisation non déterminée");
  float verse = 0;
  for (float v : c.versementslicence) verse += v;
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  const auto montant = [&](float v) { return l.toString(double(v), 'f', 2); };
  if (verse == du) return c.cotisation[0] > 0 ? QStringLiteral("Réglée") : QStringLiteral("Cotisation non déterminée");
  if (verse <= 0) return QStringLiteral("Non réglée");
  if (verse < du) return QStringLiteral("Réglée partiellement. (Solde débiteur : ") + montant(du - verse) + ")";
  return QStringLiteral("Réglée.  (Solde créditeur :  ") + montant(std::fabs(du - verse)) + ")";
}

QString nomcotisation(const QString& nom, const QString& prenom) {
  return formatnompropre(nom, 0) + QLatin1Char(' ') + formatnompropre(prenom, 0);
}

QString fichiercotisation(const QString& dossiercommun, const QString& nomfichier) {
  if (dossiercommun.trimmed().isEmpty()) return QString();
  const QString dossier =
      dossierscommuns::sousdossier(dossierscommuns::divers(dossiercommun, false), QStringLiteral("cotisations"), false);
  if (chemins::dansDossier(dossier, nomfichier).isEmpty()) return QString();
  const QString chemin = chemins::resoudre(dossier, nomfichier);
  // Whatever stands there is the reader's to take or to refuse (a link out of the folder ...).
  const QFileInfo i(chemin);
  // exists() follows a link and is false when its target is missing, hence the separate test for
  // the link itself.
  return i.exists() || i.isSymLink() ? chemin : QString();
}

}  // namespace fichejoueurs
