/*
 * Holds one value of varying type, converts it to the type a reader wants and packs lists of
 * values into fixed-size records. The factories choose the variant's alternative, type turns that
 * into the stored tag, and the vers... methods convert from it. versreel does the numeric work for
 * versentier and, outside Booleans and the true/false words, for versbooleen. lire and ecrire
 * share one layout, tag then data, with taille giving the size of each value.
 */
#include "core/valeurtypee.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "socle/ansi.h"
#include "core/octets.h"

// GCC 12 with the sanitizers sees the moved variant's other alternatives as
// "maybe uninitialized" (its known false alarm on std::variant's move): only
// the alternative just set is ever read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
Valeur Valeur::nul() { return Valeur(Donnee(NulV{})); }
Valeur Valeur::entier(int16_t v) { return Valeur(Donnee(v)); }
Valeur Valeur::entierlong(int32_t v) { return Valeur(Donnee(v)); }
Valeur Valeur::simple(float v) { return Valeur(Donnee(v)); }
Valeur Valeur::reel(double v) { return Valeur(Donnee(v)); }
Valeur Valeur::texte(const QString& v) { return Valeur(Donnee(v)); }
Valeur Valeur::booleen(bool v) { return Valeur(Donnee(v)); }
#pragma GCC diagnostic pop

Valeur::Type Valeur::type() const {
  // Listed in the order of the alternatives of Donnee, since index() counts places and not tags: a
  // QString is at 6 and gives Texte, tag 8. A new alternative needs its entry at the same place.
  static constexpr Type types[] = {Vide, Nul, Entier, Long, Simple, Double, Texte, Booleen};
  return types[d_.index()];
}

namespace {

void signaler(bool* ok, bool valeur) {
  if (ok) *ok = valeur;
}

std::optional<double> nombreDuTexte(const QString& t) {
  QString s = t.trimmed();
  // "1,5" becomes "1.5", but "1.234,5" becomes "1.234.5" and is refused. An empty text is refused
  // too, unlike Vide, which reads as 0.
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  bool lu = false;
  const double d = s.toDouble(&lu);
  if (!lu || !std::isfinite(d)) return std::nullopt;
  return d;
}

}  // namespace

double Valeur::versreel(bool* ok) const {
  // Success is assumed here; the cases that break out of the switch turn it to false at the end
  // and give 0.
  signaler(ok, true);
  switch (type()) {
    case Vide:
      return 0;
    case Nul:
      break;
    case Entier:
      return std::get<int16_t>(d_);
    case Long:
      return std::get<int32_t>(d_);
    case Simple:
    case Double: {
      // NaN and the infinities are no number a reader can use.
      const double d = type() == Simple ? double(std::get<float>(d_)) : std::get<double>(d_);
      if (std::isfinite(d)) return d;
      break;
    }
    case Texte:
      if (const auto d = nombreDuTexte(std::get<QString>(d_))) return *d;
      break;
    case Booleen:
      return std::get<bool>(d_) ? -1 : 0;
  }
  signaler(ok, false);
  return 0;
}

int32_t Valeur::versentier(bool* ok) const {
  bool lu = false;
  const double d = std::nearbyint(versreel(&lu));
  // Tested while still a double, because converting an out-of-range double to int32_t is
  // undefined. Rounding comes first: 2.5 gives 2, 3.5 gives 4, and 2147483647.4 still fits.
  if (!lu || d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()) {
    signaler(ok, false);
    return 0;
  }
  signaler(ok, true);
  return int32_t(d);
}

bool Valeur::versbooleen(bool* ok) const {
  if (type() == Booleen) {
    signaler(ok, true);
    return std::get<bool>(d_);
  }
  if (type() == Texte) {
    const QString t = std::get<QString>(d_).trimmed();
    const auto est = [&t](const char* a, const char* b) {
      return t.compare(QLatin1String(a), Qt::CaseInsensitive) == 0 ||
             t.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    };
    if (est("Vrai", "True") || est("Faux", "False")) {
      signaler(ok, true);
      return est("Vrai", "True");
    }
  }
  // Other texts count as numbers: "2" is true, "0" is false, and "oui" is false with *ok false.
  return versreel(ok) != 0;
}

QString Valeur::verstexte() const {
  switch (type()) {
    case Vide:
    case Nul:
      return QString();
    case Entier:
      return QString::number(std::get<int16_t>(d_));
    case Long:
      return QString::number(std::get<int32_t>(d_));
    case Simple:
      // Seven digits hide the noise of widening: a float 0.1 gives "0.1" and not
      // "0.100000001490116".
      return QString::number(double(std::get<float>(d_)), 'g', 7);
    case Double:
      return QString::number(std::get<double>(d_), 'g', QLocale::FloatingPointShortest);
    case Texte:
      return std::get<QString>(d_);
    case Booleen:
      break;
  }
  return std::get<bool>(d_) ? QStringLiteral("Vrai") : QStringLiteral("Faux");
}

namespace valeurtypee {
namespace {

// Bytes of data after the tag for the fixed-size types; -1 for an unknown tag.
int tailleDonnee(int16_t etiquette) {
  switch (etiquette) {
    case Valeur::Vide:
    case Valeur::Nul:
      return 0;
    case Valeur::Entier:
    case Valeur::Booleen:
      return 2;
    case Valeur::Long:
    case Valeur::Simple:
      return 4;
    case Valeur::Double:
      return 8;
    // Texte ends here too, as its size is not fixed; taille and lire handle it before they call
    // this.
    default:
      return -1;
  }
}

[[noreturn]] void illisible() {
  throw ErreurExecution(erreurs::typeNonGere, QStringLiteral("enregistrement de valeurs illisible"));
}

}  // namespace

int taille(const Valeur& v) {
  // Two bytes of tag, two of length, then one per character: "abc" takes 7.
  if (v.type() == Valeur::Texte) return 4 + int(v.verstexte().size());
  return 2 + tailleDonnee(v.type());
}

int taille(std::span<const Valeur> valeurs) {
  int n = 0;
  for (const Valeur& v : valeurs) n += taille(v);
  return n;
}

void lire(std::span<const char> record, std::span<Valeur> valeurs) {
  // Values gather here and are copied out after the last one is read, so an error halfway leaves
  // valeurs untouched.
  std::vector<Valeur> lues;
  lues.reserve(valeurs.size());
  const char* p = record.data();
  size_t reste = record.size();
  for (size_t i = 0; i < valeurs.size(); ++i) {
    if (reste < 2) illisible();
    const int16_t etiquette = octets::lireInt16(p);
    p += 2;
    reste -= 2;
    if (etiquette == Valeur::Texte) {
      if (reste < 2) illisible();
      // The length is unsigned: 40000 is read as the int16_t -25536, and the cast brings 40000
      // back.
      const size_t n = uint16_t(octets::lireInt16(p));
      // The test above ensures reste is at least 2, so this subtraction cannot wrap around.
      if (reste - 2 < n) illisible();
      lues.push_back(Valeur::texte(ansi::decoder(p + 2, int(n))));
      p += 2 + n;
      reste -= 2 + n;
      continue;
    }
    const int t = tailleDonnee(etiquette);
    if (t < 0 || reste < size_t(t)) illisible();
    switch (etiquette) {
      case Valeur::Vide:
        lues.emplace_back();
        break;
      case Valeur::Nul:
        lues.push_back(Valeur::nul());
        break;
      case Valeur::Entier:
        lues.push_back(Valeur::entier(octets::lireInt16(p)));
        break;
      case Valeur::Long:
        lues.push_back(Valeur::entierlong(octets::lireInt32(p)));
        break;
      case Valeur::Simple:
        lues.push_back(Valeur::simple(octets::lireSingle(p)));
        break;
      case Valeur::Double:
        lues.push_back(Valeur::reel(octets::lireDouble(p)));
        break;
      // Just Booleen gets this far: Texte has continued and unknown tags have thrown.
      default:
        lues.push_back(Valeur::booleen(octets::lireBooleen(p)));
        break;
    }
    p += t;
    reste -= size_t(t);
  }
  std::copy(lues.begin(), lues.end(), valeurs.begin());
}

void ecrire(std::span<char> record, std::span<const Valeur> valeurs) {
  const int besoin = taille(valeurs);
  // A text holds at most 65535 bytes: its length is 16-bit.
  const bool texteTropLong = std::any_of(valeurs.begin(), valeurs.end(), [](const Valeur& v) {
    return v.type() == Valeur::Texte && v.verstexte().size() > 0xFFFF;
  });
  if (besoin > int(record.size()) || texteTropLong)
    throw ErreurExecution(erreurs::longueurIncorrecte,
                          QStringLiteral("%1 octets de valeurs pour un enregistrement de %2").arg(besoin).arg(record.size()));
  // Runs after the checks, so a refused write leaves the record as it was. The zeros also clear
  // older data, and a zero tag reads back as Vide.
  std::memset(record.data(), 0, record.size());
  char* p = record.data();
  for (const Valeur& v : valeurs) {
    octets::ecrireInt16(p, v.type());
    char* d = p + 2;
    switch (v.type()) {
      case Valeur::Vide:
      case Valeur::Nul:
        break;
      case Valeur::Entier:
        octets::ecrireInt16(d, int16_t(v.versentier()));
        break;
      case Valeur::Long:
        octets::ecrireInt32(d, v.versentier());
        break;
      case Valeur::Simple:
        octets::ecrireSingle(d, float(v.versreel()));
        break;
      case Valeur::Double:
        octets::ecrireDouble(d, v.versreel());
        break;
      case Valeur::Booleen:
        octets::ecrireBooleen(d, v.versbooleen());
        break;
      case Valeur::Texte: {
        const QByteArray b = ansi::encoder(v.verstexte());
        // Lengths above 32767 keep their 16 bits through the casts, and lire undoes this with
        // uint16_t.
        octets::ecrireInt16(d, int16_t(uint16_t(b.size())));
        std::memcpy(d + 2, b.constData(), size_t(b.size()));
        break;
      }
    }
    // Must match the bytes just written, or the next tag lands in the wrong place: 2 for Vide, 4
    // for Entier, 10 for Double.
    p += taille(v);
  }
}

}  // namespace valeurtypee
