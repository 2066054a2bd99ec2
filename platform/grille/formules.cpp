/*
 * Computes a formula in one pass over its text, by recursive descent. Each level calls the next
 * tighter one: comparaison, additif, terme, puissance, unaire, then primaire, which reads a
 * number, a bracket, a reference or a function call. The levels share the read position p_, which
 * reference puts back when the text turns out to be something else. Cell values come through the
 * caller's Lecteur. A failure at any depth throws Erreur, which evaluer turns into nullopt.
 */
#include "platform/grille/formules.h"

#include <cmath>
#include <vector>

namespace formules {
namespace {

struct Erreur {};

struct Ref {
  int col = 0, row = 0;
};

// Holds the formula and the reader by reference, so both must outlive it; evaluer uses it within a
// single call.
class Analyseur {
 public:
  Analyseur(const QString& f, int col, int row, const Lecteur& lire) : s_(f), col_(col), row_(row), lire_(lire) {}

  double tout() {
    blancs();
    if (p_ < s_.size() && s_[p_] == QLatin1Char('=')) ++p_;
    const double v = comparaison();
    blancs();
    // Text left over is an error: "2 3" does not pass as 2.
    if (p_ != s_.size()) throw Erreur{};
    return v;
  }

 private:
  // Past the end this gives a null character, neither digit, letter nor sign, so callers need no
  // bounds check of their own.
  QChar c() const { return p_ < s_.size() ? s_[p_] : QChar(); }
  void blancs() {
    while (p_ < s_.size() && s_[p_].isSpace()) ++p_;
  }
  // Leading blanks are skipped even when the token is not there; beyond them the position moves on
  // a match alone.
  bool prendre(QLatin1StringView t) {
    blancs();
    if (s_.mid(p_, t.size()).compare(t, Qt::CaseInsensitive) == 0) {
      p_ += t.size();
      return true;
    }
    return false;
  }

  double comparaison() {
    double a = additif();
    for (;;) {
      // The two-character signs are tried first, or "<=" would be taken as "<" with "=" left
      // behind. A comparison gives 1 or 0 and chains to the left: 3>2>1 becomes 1>1, hence 0.
      if (prendre(QLatin1StringView("<="))) a = a <= additif();
      else if (prendre(QLatin1StringView(">="))) a = a >= additif();
      else if (prendre(QLatin1StringView("<>"))) a = a != additif();
      else if (prendre(QLatin1StringView("<"))) a = a < additif();
      else if (prendre(QLatin1StringView(">"))) a = a > additif();
      else if (prendre(QLatin1StringView("="))) a = a == additif();
      else return a;
    }
  }
  double additif() {
    double a = terme();
    for (;;) {
      if (prendre(QLatin1StringView("+"))) a += terme();
      else if (prendre(QLatin1StringView("-"))) a -= terme();
      else return a;
    }
  }
  double terme() {
    double a = puissance();
    for (;;) {
      if (prendre(QLatin1StringView("*"))) a *= puissance();
      else if (prendre(QLatin1StringView("/"))) {
        const double b = puissance();
        if (b == 0) throw Erreur{};
        a /= b;
      } else return a;
    }
  }
  // Groups to the left, and a sign binds tighter than the power: 2^3^2 is 64 and -2^2 is 4.
  double puissance() {
    double a = unaire();
    while (prendre(QLatin1StringView("^"))) a = std::pow(a, unaire());
    return a;
  }
  double unaire() {
    if (prendre(QLatin1StringView("-"))) return -unaire();
    if (prendre(QLatin1StringView("+"))) return unaire();
    return primaire();
  }

  double primaire() {
    blancs();
    if (prendre(QLatin1StringView("("))) {
      const double v = comparaison();
      if (!prendre(QLatin1StringView(")"))) throw Erreur{};
      return v;
    }
    if (c().isDigit() || c() == QLatin1Char('.') || c() == QLatin1Char(',')) return nombre();
    Ref r;
    const int debut = p_;
    if (reference(r)) {
      blancs();
      if (c() == QLatin1Char(':')) throw Erreur{};  // a range outside a function
      return valeur(r);
    }
    p_ = debut;
    QString nom;
    while (c().isLetter()) nom += s_[p_++].toUpper();
    if (nom.isEmpty() || !prendre(QLatin1StringView("("))) throw Erreur{};
    std::vector<double> args;
    if (!prendre(QLatin1StringView(")"))) {
      do argument(args);
      while (prendre(QLatin1StringView(";")) || prendre(QLatin1StringView(",")));
      if (!prendre(QLatin1StringView(")"))) throw Erreur{};
    }
    // All arguments are computed by now, including the branch IF will not take, so an error in one
    // of them fails the whole formula.
    return fonction(nom, args);
  }

  // A range adds all its cells; anything else one value.
  void argument(std::vector<double>& args) {
    blancs();
    const int debut = p_;
    Ref a;
    if (reference(a)) {
      blancs();
      if (c() == QLatin1Char(':')) {
        ++p_;
        blancs();
        Ref b;
        if (!reference(b)) throw Erreur{};
        // The corners may come in either order: B3:A1 reads A1 to B3, row by row.
        for (int r = std::min(a.row, b.row); r <= std::max(a.row, b.row); ++r)
          for (int k = std::min(a.col, b.col); k <= std::max(a.col, b.col); ++k) args.push_back(valeur({k, r}));
        return;
      }
    }
    // Goes back even after a lone reference, so that "B7*2" is read whole as an expression.
    p_ = debut;
    args.push_back(comparaison());
  }

  double fonction(const QString& nom, const std::vector<double>& a) {
    if (nom == QLatin1String("SUM")) {
      double s = 0;
      for (double v : a) s += v;
      return s;
    }
    // SUM() is 0, but the functions below need at least one value.
    if (a.empty()) throw Erreur{};
    if (nom == QLatin1String("MIN")) return *std::min_element(a.begin(), a.end());
    if (nom == QLatin1String("MAX")) return *std::max_element(a.begin(), a.end());
    if (nom == QLatin1String("AVERAGE")) {
      double s = 0;
      for (double v : a) s += v;
      return s / double(a.size());
    }
    if (nom == QLatin1String("ABS") && a.size() == 1) return std::fabs(a[0]);
    if (nom == QLatin1String("ROUND") && a.size() <= 2) {
      // A negative count rounds to the left of the point: for ROUND(1234;-2), f is 0.01, 12.34
      // rounds to 12 and the result is 1200.
      const double f = std::pow(10.0, a.size() == 2 ? a[1] : 0);
      return std::round(a[0] * f) / f;
    }
    if (nom == QLatin1String("IF") && (a.size() == 2 || a.size() == 3)) return a[0] != 0 ? a[1] : (a.size() == 3 ? a[2] : 0);
    throw Erreur{};
  }

  double nombre() {
    QString t;
    while (c().isDigit() || c() == QLatin1Char('.') || c() == QLatin1Char(',')) {
      // A comma is a decimal comma only between digits; otherwise it separates arguments.
      if (c() == QLatin1Char(',') && !(p_ + 1 < s_.size() && s_[p_ + 1].isDigit() && !t.isEmpty())) break;
      t += c() == QLatin1Char(',') ? QChar('.') : c();
      ++p_;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) throw Erreur{};
    return v;
  }

  // R1C1 first ("RC2", "R[-1]C", "R7C2"), then A1 ("B7", "$B$7").
  bool reference(Ref& r) {
    blancs();
    const int debut = p_;
    if (c().toUpper() == QLatin1Char('R')) {
      ++p_;
      int row = row_, col = col_;
      if (partieR1C1(row, row_) && c().toUpper() == QLatin1Char('C')) {
        ++p_;
        if (partieR1C1(col, col_) && !c().isLetterOrNumber()) {
          r = {col, row};
          return true;
        }
      }
      // "R7" with no C comes back here and is then read in A1 form, as column R (18), row 7.
      p_ = debut;
    }
    if (c() == QLatin1Char('$')) ++p_;
    int col = 0, n = 0;
    while (c().isLetter() && n < 3) {
      // Letters count in base 26 from A = 1: "AB" is 1 * 26 + 2 = 28.
      col = col * 26 + (c().toUpper().unicode() - u'A' + 1);
      ++p_;
      ++n;
    }
    if (n == 0) {
      p_ = debut;
      return false;
    }
    if (c() == QLatin1Char('$')) ++p_;
    int row = 0, m = 0;
    while (c().isDigit()) {
      row = row * 10 + c().digitValue();
      ++p_;
      ++m;
    }
    // Without digits this is a name such as SUM; a bracket right after the digits marks a function
    // name that ends in digits. Neither is a reference.
    if (m == 0 || c().isLetter() || c() == QLatin1Char('(')) {
      p_ = debut;
      return false;
    }
    r = {col, row};
    return true;
  }
  // "" (same), "[n]" (relative) or "n" (absolute); false when malformed.
  bool partieR1C1(int& v, int base) {
    if (c() == QLatin1Char('[')) {
      ++p_;
      int signe = 1;
      if (c() == QLatin1Char('-')) {
        signe = -1;
        ++p_;
      } else if (c() == QLatin1Char('+')) ++p_;
      int n = 0, m = 0;
      while (c().isDigit()) {
        n = n * 10 + c().digitValue();
        ++p_;
        ++m;
      }
      if (!m || c() != QLatin1Char(']')) return false;
      ++p_;
      // With the formula in row 5, "R[-1]" gives row 4.
      v = base + signe * n;
      return true;
    }
    if (c().isDigit()) {
      int n = 0;
      while (c().isDigit()) {
        n = n * 10 + c().digitValue();
        ++p_;
      }
      v = n;
      return true;
    }
    v = base;
    return true;
  }

  double valeur(const Ref& r) {
    const std::optional<double> v = lire_(r.col, r.row);
    if (!v) throw Erreur{};
    return *v;
  }

  const QString& s_;
  int p_ = 0;
  int col_, row_;
  const Lecteur& lire_;
};

}  // namespace

std::optional<double> evaluer(const QString& formule, int col, int row, const Lecteur& lire) {
  try {
    Analyseur a(formule, col, row, lire);
    const double v = a.tout();
    // An overflow, or a power with no real result, ends as infinity or NaN and counts as an error.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  } catch (const Erreur&) {
    return std::nullopt;
  }
}

}  // namespace formules
