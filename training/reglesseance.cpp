/*
 * Answers what the session grid may accept and what must follow a change, working only on cell
 * texts. A keystroke goes through touche, a whole text through refustexte for its characters and
 * refuscellule for its place, and apreschangement then completes the grid and reports what the
 * window has to refresh. Refusals travel as Message values, an empty one meaning accepted. The
 * column arithmetic rests on nbtests, which derives the number of tests from the grid's width, so
 * a grid must keep its four fixed columns.
 */
#include "training/reglesseance.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/entreetexture.h"
#include "platform/ui/dialogues.h"
#include "socle/nombres.h"

namespace reglesseance {

namespace {

using seance::noteseance;

const Message absentseance{QStringLiteral("Ce joueur n'est pas inscrit comme présent (P) dans la 2ème colonne."),
                           QStringLiteral("Entraînement'"), ui::style::Critique, 0};
const Message notetropforte{QStringLiteral("la note tapée excéde la base de la notation pour ce test.\r\n\r\n"
                                           "Cliquez sur le bouton \"T\" pour modifier ou vérifier"),
                            QStringLiteral("Test"), ui::style::Critique, 0};

}  // namespace

// Each test takes two columns beside the four fixed ones: 10 columns give (10 - 4) / 2 = 3 tests.
// The max keeps a grid that has no columns yet from giving a negative count.
int nbtests(const seance::Cellules& g) { return std::max(0, (g.colonnes() - 4) / 2); }
bool colonneperformance(int c, int n) { return c >= 3 && c <= 2 * n + 1 && c % 2 == 1; }
bool colonnenote(int c, int n) { return c >= 4 && c <= 2 * n + 2 && c % 2 == 0; }
QString entetenoms(int n) { return QStringLiteral("Noms   (") + QString::number(n) + QLatin1Char(')'); }

// The key is returned unchanged unless a rule below replaces it. The heading rule comes first and
// covers every key, Enter included: with 2 tests, a blank heading over columns 3 to 6 blocks its
// column.
Touche touche(const seance::Cellules& g, int c, int k) {
  const int n = nbtests(g);
  Touche t{k, {}};
  if (c >= 3 && c <= 2 * n + 2 && g.texte(c, 0).trimmed().isEmpty()) {
    t.caractere = 0;
    t.message = {QStringLiteral("L'intitulé de cette colonne (l'en-tête) n'a pas été saisi.  (Voir aide)"),
                 QStringLiteral("Gestion des tests"), ui::style::Critique | ui::style::BoutonAide, 177};
    return t;
  }
  if (colonneperformance(c, n) && (k == '.' || k == ',')) {
    t.caractere = 0;
    t.message = {QStringLiteral("Caractère \"") + QChar(k) + QStringLiteral("\" interdit dans cette colonne."),
                 QStringLiteral("Test"), ui::style::Critique | ui::style::BoutonAide, 181};
    return t;
  }
  if (c == 2) {
    const QChar m = QChar(k).toUpper();
    if (k == 13) return t;
    if (m == QLatin1Char('A') || m == QLatin1Char('E') || m == QLatin1Char('P')) {
      t.caractere = m.unicode();
      return t;
    }
    t.caractere = 0;
    t.message = {QStringLiteral("Vous ne pouvez taper que A (Absent),  P (Présent) ou E (Absent Excusé)"),
                 QStringLiteral("Test"), ui::style::Critique, 0};
  }
  return t;
}

// Replays the text through touche one character at a time and stops at the first message. An empty
// text meets no rule and passes.
QString refustexte(const seance::Cellules& g, int c, const QString& texte) {
  for (const char32_t k : texte.toUcs4()) {
    const Touche t = touche(g, c, int(k));
    if (!t.message.vide()) return t.message.texte;
  }
  return QString();
}

int numerotest(const QString& entete) {
  const double t = std::trunc(valeurentete(entete));
  return t >= 1 && t <= std::numeric_limits<int16_t>::max() ? int(t) : 0;
}

// Row 0 is not a test, so the 0 that numerotest gives for a bad heading comes out here as empty
// text and callers need no check of their own.
QString champtest(const seance::Cellules& liste, int numero, int colonne) {
  if (numero < 1 || numero > liste.lignes()) return QString();
  return liste.texte(colonne, numero);
}

// Each non-blank mark heading up to column c overwrites the direction. With test 4 marked "-"
// heading column 4 and column 6 left blank, performance columns 3 and 5 both answer true.
bool sensmoins(const seance::Cellules& g, const seance::Cellules& liste, int c) {
  bool moins = false;
  for (int k = 3; k <= c; k += 2) {
    const QString entete = g.texte(k + 1, 0);
    if (!entete.trimmed().isEmpty()) moins = champtest(liste, numerotest(entete), 5).trimmed() == QLatin1String("-");
  }
  return moins;
}

// Absent values are skipped, and aucune tells an empty column from one whose values equal the
// starting bounds. For 12.5 and 9 the highest is 12.5 and the lowest 9; with moins the best is 9
// and the worst 12.5.
std::optional<Extremes> extremes(const QVector<std::optional<double>>& valeurs, bool moins) {
  double haut = rangdepartplushaut, bas = rangdepartplusbas;
  bool aucune = true;
  for (const std::optional<double>& v : valeurs) {
    if (!v) continue;
    aucune = false;
    haut = std::max(haut, *v);
    bas = std::min(bas, *v);
  }
  if (aucune) return std::nullopt;
  return moins ? Extremes{bas, haut} : Extremes{haut, bas};
}

// A missing base counts as 0, so verinote then lets through only marks of 0 or less.
double base(const seance::Cellules& liste, int numero) {
  return noteseance(champtest(liste, numero, 3)).value_or(0.0);
}

// A mark equal to the base passes: with a base of 20, 20 is accepted and 20.5 refused.
Message verinote(const seance::Cellules& g, const seance::Cellules& liste, double note, int colonne) {
  return note <= base(liste, numerotest(g.texte(colonne, 0))) ? Message{} : notetropforte;
}

// Headings are compared by their truncated number and not by their text, while the message quotes
// the heading as it stands in the grid.
Message verinum(const seance::Cellules& g, int numero, int colonne) {
  const int n = nbtests(g);
  if (colonne % 2 == 1) return {};
  for (int c = 4; c <= 2 * n + 2; c += 2) {
    const QString entete = g.texte(c, 0);
    if (entete.trimmed().isEmpty()) continue;
    if (std::trunc(valeurentete(entete)) == numero)
      return {QStringLiteral("Le test numéro ") + entete + QStringLiteral(" est déjà inscrit."), QStringLiteral("Tests"),
              ui::style::Critique, 0};
  }
  return {};
}

// Names are compared trimmed and in upper case, so " abc" clashes with "ABC". The row being edited
// is passed as ligne so that it does not clash with itself.
Message verinom(const seance::Cellules& g, const QString& nom, int ligne) {
  const QString cle = nom.trimmed().toUpper();
  for (int r = 1; r <= g.lignes(); ++r)
    if (r != ligne && g.texte(1, r).trimmed().toUpper() == cle)
      return {nom.trimmed() + QStringLiteral(" est déjà inscrit à la ligne n° ") + QString::number(r),
              QStringLiteral("Tests"), ui::style::Critique, 0};
  return {};
}

// Only the 16-bit range is checked, after truncation: 32767.9 passes and 32768 is refused. Zero
// and negative numbers within the range pass here, but numerotest reads them as no test.
Message numerotape(const QString& reponse) {
  const double v = std::trunc(valeurentete(reponse));
  if (v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max()) return {};
  return {QStringLiteral("Le numéro du test ne peut pas dépasser 32767.\r\n\r\nVeuillez modifier svp."),
          QStringLiteral("Tests"), ui::style::Critique, 0};
}

// Counts cells and not players: a row with two unmarked performances adds 2.
int verinota(const seance::Cellules& g) {
  const int n = nbtests(g);
  int compte = 0;
  for (int r = 1; r <= g.lignes(); ++r)
    for (int k = 1; k <= n; ++k)
      if (!g.texte(2 * k + 1, r).trimmed().isEmpty() && g.texte(2 * k + 2, r).trimmed().isEmpty()) ++compte;
  return compte;
}

Message messageverinota() {
  return {QStringLiteral("Des perfomances n'ont pas été notées, les statistiques seront fausses."),
          QStringLiteral("Entraînements"),
          ui::style::Exclamation | ui::style::DefautBouton2 | ui::style::BoutonAide, 178};
}

// Marks that noteseance cannot read count as absent. Marks 12, blank and 15 give a total of 27 and
// a mean of 27 / 2 = 13.5; a row whose only marks are 0 has a blank total but a mean of 0.
void calcul(seance::Cellules& g) {
  const int n = nbtests(g);
  for (int r = 1; r <= g.lignes(); ++r) {
    double somme = 0;
    int compte = 0;
    for (int c = 4; c <= 2 * n + 2; c += 2)
      if (const std::optional<double> v = noteseance(g.texte(c, r))) somme += *v, ++compte;
    g.fixer(2 * n + 3, r, somme > 0 ? textenombre(somme) : QString());
    g.fixer(2 * n + 4, r, compte > 0 ? textenombre(somme / compte) : QString());
  }
}

// Blank text passes at once, so emptying a cell is never refused. The presence is compared with a
// capital P, which apreschangement provides by rewriting lower-case codes. A mark that does not
// read as a number is not measured against the base.
Message refuscellule(const seance::Cellules& g, const seance::Cellules& liste, int c, int r, const QString& texte) {
  const int n = nbtests(g);
  if (r < 1 || c < 3 || c > 2 * n + 2 || texte.trimmed().isEmpty()) return {};
  if (g.texte(2, r).trimmed() != QLatin1String("P")) return absentseance;
  if (!colonnenote(c, n)) return {};
  const std::optional<double> note = noteseance(texte);
  return note ? verinote(g, liste, *note, c) : Message{};
}

Message boiterefus(const QString& texte) {
  for (const Message& m : {absentseance, notetropforte})
    if (texte == m.texte) return m;
  return {};
}

// Works on the grid after the new text is in cell (c, r), and changes other cells itself where a
// rule asks for it. Clearing a mark recalculates just as typing one does, otherwise the total
// would keep the removed mark.
Suite apreschangement(seance::Cellules& g, const seance::Cellules& liste, int c, int r) {
  Suite s;
  const int n = nbtests(g);
  const bool vide = g.texte(c, r).trimmed().isEmpty();
  if (c == 1) {
    // A newly named player is taken as present, unless the row already has a code.
    if (r >= 1 && g.texte(2, r).trimmed().isEmpty() && !vide) g.fixer(2, r, QStringLiteral("P"));
    s.couleurspresence = true;
  }
  if (c == 2) {
    // A code typed in lower case is the upper-case one.
    const QString code = g.texte(2, r).trimmed().toUpper();
    if (r >= 1 && code != g.texte(2, r)) g.fixer(2, r, code);
    s.couleurspresence = true;
  }
  if (colonnenote(c, n) && !vide) {
    if (r >= 1) {
      calcul(g);
      s.calcul = true;
    } else {
      // The test's nature goes into the performance heading on the left: typing 7 over column 4
      // copies column 2 of list row 7 over column 3. A number the list does not hold blanks that
      // heading.
      g.fixer(c - 1, 0, champtest(liste, numerotest(g.texte(c, 0)), 2));
    }
  }
  if (colonnenote(c, n) && r >= 1 && vide) {
    calcul(g);
    s.calcul = true;
  }
  if (colonneperformance(c, n)) s.surbrillance = c;
  s.modifiee = true;
  return s;
}

// Blank rows between names are kept: names in rows 1 and 4 give 5, and a grid without names gives
// 1.
int lignesaprescollage(const seance::Cellules& g) {
  int dernier = 0;
  for (int r = 1; r <= g.lignes(); ++r)
    if (!g.texte(1, r).trimmed().isEmpty()) dernier = r;
  return dernier + 1;
}

int nombrejoueurs(const seance::Cellules& g) {
  int n = 0;
  for (int r = 1; r <= g.lignes(); ++r)
    if (!g.texte(1, r).trimmed().isEmpty()) ++n;
  return n;
}

Message maximumatteint() {
  return {QStringLiteral("Maximum atteit pour une séance de tests (15)"), QStringLiteral("Tests"),
          ui::style::Critique, 0};
}

// coches is a copy, so sorting it leaves the caller's list alone. The first limit counts raw
// ticks, before repeated or already present tests are dropped.
QVector<int> testsainserer(const seance::Cellules& g, QVector<int> coches, Message& refus) {
  refus = {};
  if (coches.size() >= 16) {
    refus = {QStringLiteral("Pas plus de 15 Tests par séance svp (voir aide)"), QStringLiteral("Tests"),
             ui::style::Critique, 0};
    return {};
  }
  std::sort(coches.begin(), coches.end());
  QVector<int> r;
  // The last mark column is even, so verinum scans the headings instead of returning early as it
  // does for a performance column.
  const int derniere = 2 * nbtests(g) + 2;
  for (int k : coches)
    if (verinum(g, k, derniere).vide() && !r.contains(k)) r << k;
  // Ticks taken off tests of the session do not remove them: the session never passes 15.
  if (nbtests(g) + r.size() > 15) {
    refus = {QStringLiteral("Pas plus de 15 Tests par séance svp (voir aide)"), QStringLiteral("Tests"),
             ui::style::Critique, 0};
    return {};
  }
  return r;
}

}  // namespace reglesseance
