/*
 * Composes the page as plain data, cells with lists of fills, borders, merges and row heights,
 * without touching a grid. The results and standings go down columns 2 to 12, the scorers and
 * cards down columns 14 to 16. Each block starts from the shared free row or from the last text in
 * column 14, and then moves the free row on. The order of calls therefore fixes the layout: the
 * second day must be placed before its scorers, and the cards come last, under whatever column 14
 * already holds.
 */
#include "gridservices/agenc_page.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/buteurs.h"
#include "core/dates.h"
#include "core/lignestraits.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace agencpage {

namespace {

// Numbers of samples in the settings. The page stores these, not colours, and the drawing code
// looks the colours and fonts up.
constexpr int stylejour = 0, styleentjour = 1, stylescore = 2, styleequipes = 3, stylebutcart = 4,
              styleentbutcart = 5, stylesuivie = 6, stylechiffres = 17, styleentclass = 18, styleordre = 20;
constexpr int fondjour = 8, fondentjour = 9, fondscore = 10, fondequipes = 11, fondbutcart = 12,
              fondentbutcart = 13, fondsuivie = 14, fondchiffres = 15, fondentclass = 16, fondordre = 19;
// The side values go unchanged to the grid's SetCellBorder.
constexpr int gauchepage = 1, droitepage = 2, hautpage = 4, baspage = 8, contourpage = 16, traitplein = 1;

// The page being composed and what it is composed from.
class CompositionAgenc {
 public:
  // Only a reference is kept, so the Entree must outlive the composition.
  explicit CompositionAgenc(const Entree& e) : e_(e) {}
  Page composer();

 private:
  // Writing a cell again replaces its text, style and alignment but keeps its other flags. The
  // reference returned lets the caller add bold, number or lock.
  Cellule& ecrire(int col, int row, const QString& texte, int style, int alignh = sansalignement) {
    Cellule& c = p_.cellules[{col, row}];
    c.texte = texte;
    c.style = style;
    c.alignh = alignh;
    return c;
  }
  // An empty range is dropped: with no match, rows r + 1 to r + 0 would otherwise be filled upside
  // down.
  void fond(int col, int row, int col2, int row2, int echantillon) {
    if (row2 >= row) p_.fonds.push_back({{col, row, col2, row2}, echantillon});
  }
  void bord(int col, int row, int col2, int row2, int cotes) {
    if (row2 >= row) p_.bordures.push_back({{col, row, col2, row2}, cotes, e_.couleurbordure, traitplein});
  }
  void vericoul(const QString& nom, int col, int row, int style);
  void journact(int jour);
  void classement();
  void trait();
  void cadre(int t, int c, bool basmeme);
  void buteurj(int titre, int jour);
  void classb();
  void carton(int row);
  // The limit is the number of days for results and derjournee for scorers. Day 0, which
  // numerojour2 gives for unreadable text, is refused here.
  bool ajour2(int d, int limite) const { return d != e_.journee && d > 0 && d <= limite; }

  const Entree& e_;
  Page p_;
  // Next free row for the left-hand blocks. It starts at 2 because the first block draws its top
  // edge on the row above it.
  int lignelibre_ = 2;
};

// Changes the style of a cell already written, so ecrire must come first. Without a followed team
// nothing may match, or blank names would equal the empty one. An away team in column 6 is filled
// up to column 10, the width of its span.
void CompositionAgenc::vericoul(const QString& nom, int col, int row, int style) {
  if (!e_.nomsuivie.isEmpty() && nomcompare(nom) == e_.nomsuivie) {
    p_.cellules[{col, row}].style = stylesuivie;
    fond(col, row, col == 6 ? 10 : col, row, fondsuivie);
  } else {
    p_.cellules[{col, row}].style = style;
  }
}

// Writes a heading on row r, then one row per match. With 18 teams and r = 2, the matches take
// rows 3 to 11 and the next block starts at 13, leaving one blank row.
void CompositionAgenc::journact(int jour) {
  const int r = lignelibre_;
  const int m = e_.nbequipes / 2;
  const QVector<JournRec> matchs = e_.matchs ? e_.matchs(jour) : QVector<JournRec>();
  // A match with no record becomes an empty one, so the block keeps its height.
  const auto match = [&](int k) { return k < matchs.size() ? matchs[k] : JournRec(); };
  fond(3, r, 10, r, fondentjour);
  fond(3, r + 1, 10, r + m, fondjour);
  // Comes after the day's fill so that the score columns keep their own colour.
  fond(4, r + 1, 5, r + m, fondscore);
  Cellule& titre = ecrire(3, r, texteordinal(jour, 0, QStringLiteral("Journée du ")) +
                                    formatnompropre(nettoyerchaine(match(0).datetexte)),
                          styleentjour, centre);
  titre.multiligne = true;
  p_.fusions.push_back({3, r, 8});
  for (int k = 1; k <= m; ++k) {
    const JournRec j = match(k - 1);
    ecrire(3, r + k, formatnompropre(nettoyerchaine(j.equipedom)), stylejour, gauche);
    vericoul(j.equipedom, 3, r + k, stylejour);
    ecrire(4, r + k, textebuts(j.butsdom).toString(), stylescore, centre);
    ecrire(5, r + k, textebuts(j.butsext).toString(), stylescore, centre);
    ecrire(6, r + k, formatnompropre(nettoyerchaine(j.equipeext)), stylejour, gauche);
    vericoul(j.equipeext, 6, r + k, stylejour);
    p_.etendues.push_back({6, r + k, 5});
    p_.ajustements.push_back({r + k, 10});
  }
  lignelibre_ = r + m + 2;
  for (int c = 3; c <= 5; ++c) bord(c, r + 1, c, r + m, contourpage);
  bord(6, r + 1, 10, r + m, contourpage);
  // The heading's top and right edges are drawn on its neighbours: the bottom of the row above and
  // the left of column 11.
  bord(3, r - 1, 10, r - 1, baspage);
  bord(3, r, 3, r, gauchepage);
  bord(11, r, 11, r, gauchepage);
}

// A counter by its code; nothing for a code outside 0 to 7.
std::optional<int> compteuragenc(const ClassemRec& t, int code) {
  switch (code) {
    case 0: return t.points;
    case 1: return t.joues;
    case 2: return t.gagnes;
    case 3: return t.nuls;
    case 4: return t.perdus;
    case 5: return t.butspour;
    case 6: return t.butscontre;
    case 7: return t.difference;
    default: return std::nullopt;
  }
}

// Column 2 holds the rank, 3 the name, 4 to 11 the eight counters and 12 the penalties when they
// are in use. The first row and last column are stored for trait, which must run before classb
// reuses lignedebut.
void CompositionAgenc::classement() {
  const int b = lignelibre_;
  const int n = e_.nbequipes;
  const int dc = e_.penalites ? 12 : 11;
  p_.dernierecolonne = dc;
  p_.lignedebut = b;
  fond(2, b, dc, b, fondentclass);
  fond(3, b + 1, 3, b + n, fondequipes);
  fond(2, b + 1, 2, b + n, fondordre);
  fond(4, b + 1, dc, b + n, fondchiffres);
  bord(2, b, dc, b + n, contourpage);
  bord(2, b, dc, b, baspage);
  for (int c = 2; c <= 11; ++c) bord(c, b, c, b + n, droitepage);
  ecrire(3, b, QStringLiteral("Equipes    "), styleentclass, centre);
  for (int j = 0; j < 8; ++j) ecrire(4 + j, b, e_.entetes[size_t(j)], styleentclass, droite);
  if (e_.penalites) ecrire(12, b, QStringLiteral("PE"), styleentclass, droite);
  for (int i = 1; i <= n; ++i) {
    // Ranks beyond the list read get an empty record, so the frame and fills still fit.
    const ClassemRec t = i <= int(e_.classement.size()) ? e_.classement[size_t(i - 1)] : ClassemRec();
    ecrire(2, b + i, QString::number(i), styleordre);
    ecrire(3, b + i, formatnompropre(nettoyerchaine(t.nomequipe)), styleequipes);
    vericoul(t.nomequipe, 3, b + i, styleequipes);
    for (int j = 0; j < 8; ++j) {
      const auto v = compteuragenc(t, e_.codes[size_t(j)]);
      ecrire(4 + j, b + i, v ? QString::number(*v) : QString(), stylechiffres, droite).nombre = true;
    }
    if (e_.penalites) {
      Cellule& c = ecrire(12, b + i, QString::number(t.penalites), stylechiffres, droite);
      c.nombre = true;
      c.gras = t.penalites > 0;
    }
    p_.ajustements.push_back({b + i, 0});
  }
  lignelibre_ = b + n + 2;
}

void CompositionAgenc::trait() {
  const auto ligne = [&](int row) {
    p_.bordures.push_back({{2, row, p_.dernierecolonne, row}, hautpage, e_.couleurtrait, e_.styletrait});
  };
  // A top edge on the row after each line of the general standings.
  const LignesTraits l = lignestraits(e_.promus, e_.relegues, e_.nbequipes);
  // Team i stands on row lignedebut + i. If montee is 2 and the heading is on row 13, the edge is
  // the top of row 16, just under the second team.
  if (e_.promus > 0) ligne(p_.lignedebut + l.montee + 1);
  if (e_.relegues > 0) ligne(p_.lignedebut + l.descente + 1);
}

// t is the heading row and c the number of lines under it. With no line, the closing edge is drawn
// only when basmeme asks for it.
void CompositionAgenc::cadre(int t, int c, bool basmeme) {
  fond(14, t, 16, t, fondentbutcart);
  fond(14, t + 1, 16, t + c, fondbutcart);
  bord(14, t - 1, 16, t - 1, baspage);
  bord(14, t, 16, t, baspage);
  bord(14, t, 14, t + c, gauchepage);
  bord(16, t, 16, t + c, droitepage);
  if (c > 0 || basmeme) bord(14, t + c, 16, t + c, baspage);
}

void CompositionAgenc::buteurj(int t, int jour) {
  // Entry jour - 1 holds day jour. Without a team or for a day outside the data, not even the
  // heading is written.
  if (!e_.buts || jour < 1 || jour > e_.buts->size()) return;
  const ButRec& r = (*e_.buts)[jour - 1];
  ecrire(14, t, QStringLiteral("Buteurs"), styleentbutcart, centre).multiligne = true;
  p_.fusions.push_back({14, t, 3});
  int c = 0;
  for (int i = 0; i < ButRec::nblignes; ++i) {
    const QString nom = enleverblancs(nettoyerchaine(r.buteurs[size_t(i)]));
    // Blank lines are skipped without counting, so the names stay on consecutive rows.
    if (nom.isEmpty()) continue;
    ++c;
    const int minute = r.minutes[size_t(i)];
    ecrire(14, t + c,
           formatnompropre(nom) +
               (minute != 0 ? QStringLiteral("   à la ") + texteordinal(minute, 0, QStringLiteral("mn")) : QString()),
           stylebutcart, gauche);
  }
  cadre(t, c, false);
  // The left-hand blocks may already reach lower, so the free row never moves up.
  lignelibre_ = std::max(lignelibre_, t + c);
}

void CompositionAgenc::classb() {
  if (!e_.buts) return;
  // Option 8 stops the count at the displayed day; otherwise it runs to derjournee.
  const int dernier = e_.options[8] ? e_.journee : e_.derjournee;
  QVector<Buteur> t = comptebuteurs(e_.buts->mid(0, std::max(0, dernier)), e_.options[6]);
  // Total, then away goals, descending; ties keep the order these passes leave.
  const int n = int(t.size());
  // Exchange passes at shrinking gaps, 5, 2, 1 for ten scorers, each repeated until nothing moves.
  // The comparison must stay strict: swapping equal scorers would loop for ever. Another sorting
  // method could order ties differently.
  for (int ecart = n / 2; ecart >= 1; ecart /= 2) {
    for (bool echange = true; echange;) {
      echange = false;
      for (int a = 0; a + ecart < n; ++a) {
        const Buteur& x = t[a];
        const Buteur& y = t[a + ecart];
        if (y.total() > x.total() || (y.total() == x.total() && y.exterieur > x.exterieur)) {
          std::swap(t[a], t[a + ecart]);
          echange = true;
        }
      }
    }
  }
  const int derniere = p_.derniereligne(14);
  // Row 2 when column 14 is empty; otherwise two blank rows are left, so text ending on row 5 puts
  // the heading on row 8.
  const int titre = derniere == 0 ? 2 : derniere + 3;
  p_.lignedebut = titre;
  ecrire(14, titre, QStringLiteral("Classement buteurs"), styleentbutcart, centre).multiligne = true;
  int c = 0;
  for (const Buteur& b : t) {
    ++c;
    ecrire(14, titre + c, b.libelle(), stylebutcart, gauche);
    Cellule& total = ecrire(16, titre + c, QString::number(b.total()), stylebutcart, droite);
    total.gras = true;
    total.nombre = true;
  }
  p_.fusions.push_back({14, titre, 3});
  cadre(titre, c, true);
  lignelibre_ = std::max(lignelibre_, titre + c + 1);
}

// Counts each player's cards over the match sheets and lists those with at least one. row is the
// line left blank above the heading.
void CompositionAgenc::carton(int row) {
  if (!e_.feuilles || !e_.joueurs) return;
  const bool jaunes = e_.options[9], rouges = e_.options[10];
  const bool deux = jaunes && rouges;
  const int t = row + 1;
  struct Ligne {
    QString nom;
    int jaunes = 0, rouges = 0;
  };
  std::vector<Ligne> lignes;
  // Never reads past the sheets actually loaded.
  const int jours = std::min<int>(e_.derjournee, int(e_.feuilles->size()));
  for (int p = 0; p < std::min<int>(JoueursRec::nbjoueurs, int(e_.joueurs->size())); ++p) {
    const JoueursRec& j = (*e_.joueurs)[p];
    if (j.estvide()) continue;
    const QString cle = nomjoueur(j).toUpper();
    Ligne l{cle};
    bool trouve = false;
    for (int d = 0; d < jours; ++d) {
      const EquipRec& f = (*e_.feuilles)[d];
      if (rouges)
        for (size_t k = 0; k < f.sortants.size(); ++k) {
          const QString nom = nomcompare(f.sortants[k]);
          // A sheet name counts when the player's full name begins with it, so a shortened name
          // still matches. Empty names must be skipped, as every string begins with an empty one.
          // Only exits coded "C" count as red.
          if (!nom.isEmpty() && cle.startsWith(nom) && enleverblancs(f.codessortie[k]) == QLatin1String("C")) {
            ++l.rouges;
            trouve = true;
          }
        }
      if (jaunes)
        for (const QString& a : f.avertis) {
          const QString nom = nomcompare(a);
          if (!nom.isEmpty() && cle.startsWith(nom)) {
            ++l.jaunes;
            trouve = true;
          }
        }
    }
    if (trouve) lignes.push_back(l);
  }
  // Equal counts keep the order of the player records.
  std::stable_sort(lignes.begin(), lignes.end(), [&](const Ligne& a, const Ligne& b) {
    // Yellow cards decide the order whenever they are shown, red ones otherwise.
    return (jaunes ? a.jaunes : a.rouges) > (jaunes ? b.jaunes : b.rouges);
  });
  int c = 0;
  for (const Ligne& l : lignes) {
    ++c;
    ecrire(14, t + c, formatnompropre(l.nom), stylebutcart, gauche);
    const auto compte = [&](int col, int n, bool vide) {
      Cellule& x = ecrire(col, t + c, vide ? videsizero(n) : QString::number(n), stylebutcart, centre);
      x.nombre = true;
      x.gras = true;
    };
    if (deux) {
      compte(15, l.jaunes, true);
      compte(16, l.rouges, true);
    } else {
      // With a single kind of card, a listed player has at least one, so no zero can appear here.
      compte(16, jaunes ? l.jaunes : l.rouges, false);
    }
  }
  // The rows stay at 0 without players, which g1_Click takes as nothing to sort.
  if (c > 0) {
    p_.premierelignecartons = t + 1;
    p_.dernierelignecartons = t + c;
  }
  cadre(t, c, false);
  const auto entete = [&](int col, const char* texte) {
    Cellule& x = ecrire(col, t, QString::fromLatin1(texte), styleentbutcart, droite);
    x.gras = true;
    // The tag makes the heading answer a click, and the lock brings up its tip.
    x.etiquette = QStringLiteral("Oui");
    x.verrou = true;
  };
  if (deux) {
    entete(15, "CJ");
    entete(16, "CR");
  } else {
    entete(16, jaunes ? "CJ" : "CR");
  }
  ecrire(14, t, QStringLiteral("Cartons"), styleentbutcart, centre).multiligne = true;
  // One column only, since columns 15 and 16 carry the sort headings.
  p_.fusions.push_back({14, t, 1});
  lignelibre_ = std::max(lignelibre_, t + c);
}

Page CompositionAgenc::composer() {
  const auto& o = e_.options;
  p_.colonnesbuteurs = o[2] || o[3] || o[5] || o[9] || o[10];
  journact(e_.journee);
  const int d2 = numerojour2(e_.jour2);
  const auto standings = [&] {
    if (!o[0]) return;
    classement();
    if (o[4] && e_.traitspossibles) trait();
  };
  const auto jour2 = [&] {
    if (!o[1] || !ajour2(d2, e_.nbjournees)) return;
    p_.lignejournee2 = lignelibre_;
    journact(d2);
  };
  // Only the value 2 puts the second day above the standings.
  if (e_.ordreblocs == 2) {
    jour2();
    standings();
  } else {
    standings();
    jour2();
  }
  if (o[2]) buteurj(2, e_.journee);
  // Below the displayed day's scorers when they reach the second day's heading.
  if (o[5] && o[1] && p_.lignejournee2 > 0 && ajour2(d2, e_.derjournee))
    buteurj(std::max(p_.lignejournee2, p_.derniereligne(14) + 1), d2);
  if (o[3]) classb();
  // Must follow the scorer blocks, since its place is read from the last text in column 14.
  if (o[9] || o[10]) carton(p_.derniereligne(14) + 1);
  p_.lignes = lignelibre_ + 1;
  return p_;
}

}  // namespace

// Gives a null pointer for a cell never written, and does not create it.
const Cellule* Page::cellule(int col, int row) const {
  const auto it = cellules.find({col, row});
  return it == cellules.end() ? nullptr : &it->second;
}

QString Page::texte(int col, int row) const {
  const Cellule* c = cellule(col, row);
  return c ? c->texte : QString();
}

// Cells with empty text do not count; 0 means the column holds no text.
int Page::derniereligne(int col) const {
  int r = 0;
  for (const auto& [cle, c] : cellules)
    if (cle.first == col && !c.texte.isEmpty()) r = std::max(r, cle.second);
  return r;
}

// Reads the number at the start of the text and ignores the rest: "12e" gives 12. A comma is taken
// as the decimal point, and under the default rounding mode halves go to the even number, so "2,5"
// gives 2 and "3,5" gives 4. Anything beyond 32767 either way gives 0.
int numerojour2(const QString& texte) {
  static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?\\d+([.,]\\d*)?"));
  const auto m = nombre.match(texte);
  if (!m.hasMatch()) return 0;
  bool ok = false;
  const double v = m.captured(0).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok || std::fabs(v) > 32767) return 0;
  return int(std::nearbyint(v));
}

// Proposes the following day, or the previous one at the end: 10 of 34 gives 11, 34 of 34 gives
// 33. With a single day the result is 0, which ajour2 refuses.
int initx(int journee, int nbjournees) {
  int d = journee + 1;
  if (d > nbjournees) d = nbjournees;
  if (d == journee) d = journee - 1;
  return d;
}

QString libellebuteursjour(int journee) {
  return QStringLiteral("Afficher les buteurs de la ") + texteordinal(journee, 0, QStringLiteral("journée"));
}

QString libelleclassementjour(int journee) {
  return QStringLiteral("Classement des buteurs à la journée affichée  (") + QString::number(journee) +
         QLatin1Char(')');
}

Page agencer(const Entree& e) { return CompositionAgenc(e).composer(); }

}  // namespace agencpage
