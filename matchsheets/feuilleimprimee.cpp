/*
 * Lays out one football match sheet in a Grille, and reads names back only to find licence
 * numbers. modele sets up the fixed part once: widths, fonts, labels and borders; inscr then fills
 * a grid so prepared with the data of one match, and can be called again on the same grid. The
 * sections run from top to bottom and share a Page, whose b records the lowest row used, so each
 * block starts three rows under whatever came before. Blocks that stand side by side, such as
 * substitutes and cards, are given the same start row.
 */
#include "matchsheets/feuilleimprimee.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/buteurs.h"
#include "core/globales.h"
#include "core/textes.h"
#include "matchsheets/conventionsfeuille.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"

namespace feuilleimprimee {

const std::array<const char*, nboptions> textesoptions{
    "Le numéro des dossards",    "Les notes", "Le numéro des licences", "Les buteurs de la journée",
    "Les absents de la journée", "Le commentaire"};

namespace {

using conventionsfeuille::estblanc;
using conventionsfeuille::textefeuille;

constexpr uint32_t magentafm = couleurs::rgb(255, 0, 255), rougefoncefm = couleurs::rgb(128, 0, 0),
                   marinefm = couleurs::rgb(0, 0, 128), rougefm = couleurs::rgb(255, 0, 0),
                   bleufm = couleurs::rgb(0, 0, 255), bordureactivefm = couleurs::systeme(10);
// preparer opens the grid to 120 rows so that the sections have room to write, and inscr cuts it
// back once the real length is known. Comment lines are cut at 91 characters.
constexpr int lignesconstructionfm = 120, largeurcommentairefm = 91;
const QString policefeuille = QStringLiteral("MS Sans Serif");
const QString policetitres = QStringLiteral("Times New Roman");

// The format of the cells col..col2 by row..row2.
void formater(Grille& g, int col, int row, int col2, int row2, const std::function<void(Grille&)>& f) {
  // The corner is set before the opposite corner, and block mode is on only when the two differ.
  // It is off again on leaving, so that later single-cell calls such as those in ltitre touch one
  // cell.
  g.setCol(col);
  g.setRow(row);
  g.setCol2(col2);
  g.setRow2(row2);
  g.setBlockMode(col != col2 || row != row2);
  f(g);
  g.setBlockMode(false);
}

// Sets every font attribute and the text colour together, so nothing of an earlier style on those
// cells survives.
void police(Grille& g, const QString& nom, double taille, bool gras, bool italique, bool souligne, uint32_t couleur) {
  g.setFontName(nom);
  g.setFontSize(taille);
  g.setFontBold(gras);
  g.setFontItalic(italique);
  g.setFontUnderline(souligne);
  g.setForeColor(couleur);
}

// A number as the system writes it (decimal comma in French), no grouping.
QString nombre(double v) {
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  // Seven significant digits hide the noise of a float widened to double: 14.3f is about
  // 14.30000019 and still prints as 14.3, or 14,3 in French.
  return l.toString(v, 'g', 7);
}

// What the sections share while the page is built.
struct Page {
  // The grid, data and options are held by reference and must outlive the Page, which inscr keeps
  // as a local.
  Grille& g;
  const Donnees& d;
  const Options& o;
  int b = 0;  // the lowest row used so far

  // Writing does not move b: a section that wants its row counted must also call utilisee.
  void ecrire(int col, int row, const QString& t) { g.SetText(col, row, t); }
  void utilisee(int row) { b = std::max(b, row); }
  void titre(int col, const QString& t, int row) {
    g.setCol(col);
    // ltitre takes its row as a non-const int16_t reference, hence the local copy. The column has
    // to be set first, because ltitre sets only the row.
    int16_t xx = int16_t(row);
    ltitre(g, t, xx);
    utilisee(row);
  }
  // When the option of the data is off, nothing is written and b stays put, so an empty section
  // takes up no more than its title.
  void neant(int col, int row) {
    if (!d.neant) return;
    ecrire(col, row, QStringLiteral("Néant"));
    utilisee(row);
  }
  // Zero or a negative number counts as no number, and the cell is then written empty.
  QString dossard(int16_t n) const { return o[dossards] && n > 0 ? QString::number(n) : QString(); }
  QString note(float n) const {
    return o[notes] && n > 0 ? QStringLiteral("  (") + nombre(n) + QLatin1Char(')') : QString();
  }
  // The licence step: the name as stored, looked up in the players file.
  QString licence(const QString& stocke) const {
    // Without a players list or with the option off there is no lookup. An unknown player and a
    // player with a blank licence both give an empty string, so the name is printed alone.
    if (!d.joueurs || !o[licences]) return QString();
    const QString n = textefeuille(stocke);
    if (n.isEmpty()) return QString();
    const QString l = licenc(*d.joueurs, n);
    return l.isEmpty() ? QString() : QStringLiteral("  (") + l + QLatin1Char(')');
  }
};

// Undoes what the previous match left on the grid, since inscr may shorten it, colour names red,
// resize rows and centre cells. It has to run before any section writes.
void preparer(Grille& g) {
  const int n = lignesconstructionfm;
  g.setMaxRows(n);
  // The first clear stops at column 6 because columns 7 and 8 hold the labels of modele and their
  // values down to row 17. From row 18 on, the whole width is free text and is cleared.
  g.ClearRange(1, 7, 6, n, true);
  g.ClearRange(1, 18, 9, n, true);
  // Takes back the red that titulaires gives a captain's name.
  formater(g, 2, 4, 2, n, [](Grille& x) { x.setForeColor(couleurs::noir); });
  // A row that held a title or a comment line on another day takes the sheet's font again.
  formater(g, 1, 18, 9, n, [](Grille& x) {
    police(x, policefeuille, 9.75, false, false, false, couleurs::noir);
    x.setTypeVAlign(alignement::milieu);
  });
  // Bold is removed over the whole width from row 17, so the label in column 7 of that row and the
  // numbers of column 1 must get theirs back afterwards.
  formater(g, 1, 17, 9, n, [](Grille& x) { x.setFontBold(false); });
  formater(g, 7, 17, 7, 17, [](Grille& x) { x.setFontBold(true); });
  // changements centres its red C and B marks in column 1, so the alignment and colour of the
  // shirt numbers are restored here.
  formater(g, 1, 1, 1, n, [](Grille& x) {
    x.setCellType(typecellule::texte);
    x.setTypeVAlign(alignement::milieu);
    x.setTypeHAlign(alignement::droite);
    x.setFontBold(true);
    x.setForeColor(magentafm);
  });
  // Titles and comment lines change the height of their rows, and those fall in different places
  // from one match to the next.
  for (int r = 17; r <= 110; ++r) g.setRowHeight(r, 300);
  // A line takes the empty columns beside it, on the screen as on paper.
  for (int r = 18; r <= n; ++r) {
    // Columns 2 to 4 and 7 to 9 are joined, which leaves column 5 free for the minutes of the
    // substitutions.
    g.AddCellSpan(2, r, 3, 1);
    g.AddCellSpan(7, r, 3, 1);
  }
}

void entete(Page& p) {
  const EquipRec& f = p.d.feuille;
  p.ecrire(9, 2, QStringLiteral("  "));
  p.ecrire(2, 2, QStringLiteral("Feuille de Match ") + articlede(formatnompropre(p.d.nomequipe, 0)));
  p.ecrire(2, 3, p.d.titrejournee);
  // The match number is the fifth of the match texts; when it is blank, two spaces overwrite the
  // number of the previous match.
  const QString numero = textefeuille(f.infosmatch[4]);
  p.ecrire(8, 3, numero.isEmpty() ? QStringLiteral("  ") : QStringLiteral("Match n° ") + numero);
}

// Answers the row where the substitutes' and cards' titles stand.
int titulaires(Page& p) {
  const EquipRec& f = p.d.feuille;
  int nb = 0, dernier = 0;
  for (int i = 1; i <= conventionsfeuille::nbtitulaires; ++i) {
    const QString nom = formatnompropre(textefeuille(f.titulaires[size_t(i - 1)]));
    if (nom.isEmpty()) continue;
    ++nb;
    // A starter keeps the row of his slot, 7 for the first, so an empty slot leaves a gap. The
    // other lists are packed instead.
    const int row = i + 6;
    if (estcapitaine(nom)) formater(p.g, 2, row, 2, row, [](Grille& x) { x.setForeColor(rougefm); });
    p.ecrire(1, row, p.dossard(f.dossardstitulaires[size_t(i - 1)]));
    p.ecrire(2, row, nom + p.note(f.notestitulaires[size_t(i - 1)]) + p.licence(f.titulaires[size_t(i - 1)]));
    dernier = row;
  }
  // Plain assignment, as this is the first section to set b; it stays 0 when no starter is named.
  p.b = dernier;
  // With eleven starters in slots 1 to 11 the last row is 17 and the titles go to row 20. With
  // fewer than eleven they go to row 19 whatever slots are filled, so a short team does not pull
  // the page up.
  return (nb < 11 ? 16 : dernier) + 3;
}

void remplacants(Page& p, int t1) {
  const EquipRec& f = p.d.feuille;
  p.titre(2, QStringLiteral("Remplaçants"), t1);
  // One row stays empty under the title. If row has not moved by the end of the loop, nobody was
  // listed and the section counts as empty.
  int row = t1 + 2;
  for (int i = 1; i <= conventionsfeuille::nbremplacants; ++i) {
    const QString nom = textefeuille(f.remplacants[size_t(i - 1)]);
    if (nom.isEmpty()) continue;
    p.ecrire(1, row, p.dossard(f.dossardsremplacants[size_t(i - 1)]));
    p.ecrire(2, row, nom + p.licence(f.remplacants[size_t(i - 1)]));
    p.utilisee(row++);
  }
  if (row == t1 + 2) p.neant(2, row);
}

// Starts on the same row as remplacants, in the right half. utilisee keeps the larger row: from
// title row 20, five substitutes end on 26 and two cards on 23, so b is 26 and changements starts
// on 29.
void cartons(Page& p, int t1) {
  const EquipRec& f = p.d.feuille;
  p.titre(7, QStringLiteral("Cartons Jaunes"), t1);
  int row = t1 + 2;
  for (int i = 1; i <= conventionsfeuille::nbavertissements; ++i) {
    if (!conventionsfeuille::avertissementutilise(f, i)) continue;
    QString t = formatnompropre(textefeuille(f.avertis[size_t(i - 1)]));
    const int16_t mn = f.minutesavertissement[size_t(i - 1)];
    if (mn > 0) t += QStringLiteral(" à la ") + QString::number(mn) + QStringLiteral("ème Mn");
    p.ecrire(7, row, t);
    p.utilisee(row++);
  }
  if (row == t1 + 2) p.neant(7, row);
}

// One row serves one change, with the player leaving on the left and the one coming on at the
// right. Either side may be blank, so the two flags track separately whether each column ever had
// a name.
void changements(Page& p) {
  const EquipRec& f = p.d.feuille;
  const int t2 = p.b + 3;
  p.titre(2, QStringLiteral("Sorties"), t2);
  p.titre(5, QStringLiteral("Mn"), t2);
  p.titre(7, QStringLiteral("Entrées"), t2);
  int row = t2 + 2;
  bool sortants = false, entrants = false;
  for (int i = 1; i <= conventionsfeuille::nbchangements; ++i) {
    if (!conventionsfeuille::changementutilise(f, i)) continue;
    const size_t k = size_t(i - 1);
    const QString code = f.codessortie[k];
    QString sortant = enleverblancsdroite(f.sortants[k]);
    sortants = sortants || !estblanc(f.sortants[k]);
    const bool rouge = conventionsfeuille::estcartonrouge(code), blessure = conventionsfeuille::estblessure(code);
    if (rouge) sortant += QStringLiteral("    (Carton rouge)");
    if (blessure) sortant += QStringLiteral("    (Blessure)");
    if (rouge || blessure) {
      formater(p.g, 1, row, 1, row, [](Grille& x) {
        x.setTypeHAlign(alignement::centre);
        x.setForeColor(rougefm);
      });
      // A red card takes the mark when both codes apply, though both notes are added to the name.
      p.ecrire(1, row, rouge ? QStringLiteral("C") : QStringLiteral("B"));
    }
    p.ecrire(2, row, sortant);
    if (f.minutessortie[k] > 0) p.ecrire(5, row, QString::number(f.minutessortie[k]));
    if (!estblanc(f.entrants[k])) {
      entrants = true;
      p.ecrire(7, row,
               formatnompropre(textefeuille(f.entrants[k])) + p.note(f.notesentrants[k]) + p.licence(f.entrants[k]));
    }
    p.utilisee(row++);
  }
  if (!sortants) p.neant(2, row);
  if (!entrants) p.neant(7, row);
}

// Fills column 8 beside the labels of modele, so rows 8 to 17 must stay in the order of that list.
// preparer does not clear these cells, which is why each is written even when its value is empty:
// skipping one would leave the figure of the previous match.
void donneesmatch(Page& p) {
  const EquipRec& f = p.d.feuille;
  auto tel = [](const QString& s) { return estblanc(s) ? QString() : enleverblancsdroite(s); };
  // Attendance, takings and the match rating show nothing at zero or below.
  auto positif = [](float v) { return v > 0 ? nombre(v) : QString(); };
  p.ecrire(7, 5, p.d.textematch);
  p.ecrire(7, 6, p.d.textedatematch);
  p.ecrire(8, 8, formatnompropre(textefeuille(f.infosmatch[1])));
  p.ecrire(8, 9, formatnompropre(textefeuille(f.infosmatch[0])) + p.note(f.valeursmatch[0]));
  p.ecrire(8, 10, positif(f.valeursmatch[2]));
  p.ecrire(8, 11, positif(f.valeursmatch[3]));
  p.ecrire(8, 12, tel(f.infosmatch[2]));
  p.ecrire(8, 13, tel(f.infosmatch[3]));
  p.ecrire(8, 14, videsizero(f.compteursmatch[1]));
  p.ecrire(8, 15, videsizero(f.compteursmatch[2]));
  p.ecrire(8, 16, tel(f.infosmatch[5]));
  p.ecrire(8, 17, positif(f.valeursmatch[1]));
}

void butsdujour(Page& p, int t3) {
  p.titre(2, QStringLiteral("Buteurs de la Journée"), t3);
  int row = t3 + 2;
  // No goals record at all is treated like a record without scorers.
  if (p.d.buts) {
    const ButRec& b = *p.d.buts;
    for (int i = 0; i < ButRec::nblignes; ++i) {
      if (estblanc(b.buteurs[size_t(i)])) continue;
      const int nature = b.natures[size_t(i)], mn = b.minutes[size_t(i)];
      // A kind number outside the table shows no kind.
      const QString k = nature >= 0 && nature < int(G().typesbuts.size())
                            ? enleverblancsdroite(G().typesbuts[size_t(nature)][0])
                            : QString();
      QString t = formatnompropre(textefeuille(b.buteurs[size_t(i)]));
      // The bracket is opened by the kind or, failing that, by the minute, and closed once. Kind K
      // and minute 12 give "(K à la 12ème Mn)", K alone gives "(K)", and with neither there is no
      // bracket.
      if (!k.isEmpty()) t += QStringLiteral("  (") + k;
      if (k.isEmpty() && mn > 0) t += QStringLiteral(" (");
      if (mn > 0) t += QStringLiteral(" à la ") + QString::number(mn) + QStringLiteral("ème Mn)");
      else if (!k.isEmpty()) t += QLatin1Char(')');
      p.ecrire(2, row, t);
      p.utilisee(row++);
    }
  }
  if (row == t3 + 2) p.neant(2, row);
}

// Takes the same start row as butsdujour but stays in the right half, even when the scorers are
// not printed.
void absentsdujour(Page& p, int t3) {
  p.titre(7, QStringLiteral("Absents de la Journée"), t3);
  int row = t3 + 2;
  if (p.d.absences) {
    const AbsentsRec& a = *p.d.absences;
    for (int i = 0; i < AbsentsRec::nbentrees; ++i) {
      if (estblanc(a.absents[size_t(i)])) continue;
      QString t = formatnompropre(textefeuille(a.absents[size_t(i)]));
      const QString motif = textefeuille(a.motifs[size_t(i)]);
      if (!motif.isEmpty()) t += QStringLiteral("   (") + motif + QLatin1Char(')');
      p.ecrire(7, row, t);
      p.utilisee(row++);
    }
  }
  if (row == t3 + 2) p.neant(7, row);
}

void commentairedujour(Page& p) {
  // b is read after the scorers and absentees, so the comment goes below the longer of the two.
  const int t4 = p.b + 3;
  p.titre(2, QStringLiteral("Commentaire"), t4);
  int row = t4 + 2;
  for (const QString& l : lignescommentaire(p.d.feuille.commentaire)) {
    formater(p.g, 2, row, 2, row, [](Grille& x) { x.setTypeVAlign(alignement::haut); });
    p.g.setRowHeight(row, 240);
    // Replaces the three-column join made by preparer with one over columns 2 to 8, so a full line
    // of comment fits.
    p.g.AddCellSpan(2, row, 7, 1);
    p.ecrire(2, row, l);
    p.utilisee(row++);
  }
}

}  // namespace

void modele(Grille& g) {
  g.setReDraw(false);
  g.setMaxCols(9);
  g.setMaxRows(60);
  // Index 0 is column 0, so each index here is the grid's own column number.
  const std::array<int, 10> largeurs{300, 390, 1900, 480, 1900, 645, 405, 1900, 2175, 350};
  for (int c = 0; c <= 9; ++c) g.setColWidth(c, largeurs[size_t(c)]);
  g.setRowHeight(1, 210);
  g.setRowHeight(2, 675);
  g.setRowHeight(3, 600);
  g.setRowHeight(4, 405);
  g.setRowHeight(5, 390);
  for (int r = 6; r <= 60; ++r) g.setRowHeight(r, r == 19 ? 480 : 300);
  // The style of the whole sheet comes first, since the narrower calls after it override parts of
  // it.
  formater(g, -1, -1, -1, -1, [](Grille& x) {
    police(x, policefeuille, 9.75, false, false, false, couleurs::noir);
    x.setBackColor(couleurs::blanc);
  });
  formater(g, 1, -1, 1, -1, [](Grille& x) { police(x, policefeuille, 9.75, true, false, false, magentafm); });
  formater(g, 2, 2, 2, 2, [](Grille& x) { police(x, policetitres, 18, true, true, true, rougefoncefm); });
  formater(g, 2, 3, 2, 3, [](Grille& x) { police(x, policetitres, 14.25, true, true, true, couleurs::noir); });
  formater(g, 3, 2, 4, 2, [](Grille& x) { police(x, policetitres, 14.25, true, true, true, rougefoncefm); });
  formater(g, 8, 3, 8, 3, [](Grille& x) { police(x, policefeuille, 8.25, true, false, false, marinefm); });
  for (const auto& [c, r] : {std::pair{2, 5}, std::pair{7, 20}})
    formater(g, c, r, c, r, [](Grille& x) { police(x, policetitres, 14.25, true, false, true, couleurs::noir); });
  formater(g, 7, 5, 7, 5, [](Grille& x) { police(x, QStringLiteral("Arial"), 11.25, true, false, false, rougefm); });
  formater(g, 7, 6, 7, 6, [](Grille& x) { police(x, QStringLiteral("Arial"), 9.75, true, false, false, rougefm); });
  formater(g, 7, 8, 7, 17, [](Grille& x) { police(x, policefeuille, 9.75, true, false, false, bleufm); });
  // The titles, the match and the names run over the empty columns beside them.
  g.AddCellSpan(2, 2, 6, 1);
  g.AddCellSpan(2, 3, 6, 1);
  g.AddCellSpan(7, 5, 3, 1);
  g.AddCellSpan(7, 6, 3, 1);
  for (int r = 7; r <= 17; ++r) g.AddCellSpan(2, r, 3, 1);
  g.SetText(2, 5, QStringLiteral("Titulaires"));
  const std::array<const char*, 10> libelles{"Entraîneur",       "Arbitre",      "Spectateurs", "Recette",
                                             "Etat du terrain",  "Conditions Atmo.", "Coups Francs",
                                             "Hors jeu",         "Stade",        "Note du match"};
  // The ten labels go to rows 8 to 17, where donneesmatch writes their values.
  for (int i = 0; i < 10; ++i) g.SetText(7, 8 + i, QString::fromUtf8(libelles[size_t(i)]));
  // Where the bold labels need more than their column in this machine's font,
  // the values' column beside them gives it: the sheet keeps its width.
  const int manque = int(std::ceil(g.MaxTextColWidth(7))) - largeurs[7];
  if (manque > 0) {
    g.setColWidth(7, largeurs[7] + manque);
    g.setColWidth(8, largeurs[8] - manque);
  }
  const int cotes = bordure::gauche + bordure::droite + bordure::haut + bordure::bas;
  g.SetCellBorder(7, 8, 8, 17, cotes, bordureactivefm, bordure::pleine);
  g.SetCellBorder(9, 15, 9, 17, cotes, bordureactivefm, bordure::pleine);
  g.setReDraw(true);
}

void inscr(Grille& g, const Donnees& d, const Options& o) {
  // Redrawing is held back until the page is complete and must be switched on again at the end.
  g.setReDraw(false);
  preparer(g);
  Page p{g, d, o};
  entete(p);
  const int t1 = titulaires(p);
  remplacants(p, t1);
  cartons(p, t1);
  changements(p);
  donneesmatch(p);
  // Taken once before either section runs, so that scorers and absentees start level whichever of
  // them is chosen.
  const int t3 = p.b + 3;
  if (o[buteurs]) butsdujour(p, t3);
  if (o[absents]) absentsdujour(p, t3);
  if (o[commentaire]) commentairedujour(p);
  // Cuts the working rows down to two below the last one used.
  g.setMaxRows(p.b + 2);
  g.setReDraw(true);
}

QString licenc(const QVector<JoueursRec>& joueurs, const QString& nms) {
  const QString s = sanscapitaine(nms, 0);
  // The stored name is upper-cased but the searched one is compared as sanscapitaine returns it.
  // The first match decides, even if its licence is blank, and players whose name is blank are
  // passed over.
  for (const JoueursRec& j : joueurs) {
    const QString n = nomjoueur(j);
    if (n.toUpper() == s && !nettoyerchaine(n).isEmpty()) return j.numlicence.trimmed();
  }
  return QString();
}

// Acts on the grid's current column, which the caller must set beforehand; xx is read and not
// changed.
void ltitre(Grille& g, const QString& msdg, int16_t& xx) {
  g.setRow(xx);
  g.setRowHeight(xx, 370);
  police(g, QStringLiteral("Times"), 14, true, false, true, couleurs::noir);
  g.setText(msdg);
}

// Splits at line breaks and after 91 characters, without regard to words: 200 characters with no
// break give lines of 91, 91 and 18. Blank lines disappear, and an empty comment gives an empty
// list.
QStringList lignescommentaire(const QString& commentaire) {
  const QString t = enleverblancsdroite(commentaire);
  QStringList lignes;
  QString ligne;
  int n = 0;
  auto finir = [&] {
    QString l = ligne;
    while (!l.isEmpty() && l.front().isSpace()) l.remove(0, 1);
    // Dropping empty pieces also makes a CR LF pair count as one break, since the second character
    // finds nothing to finish. The same holds for a break right after a full line.
    if (!l.isEmpty()) lignes.push_back(l);
    ligne.clear();
    n = 0;
  };
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
      finir();
      continue;
    }
    ligne += c;
    // Leading spaces count towards the 91 even though finir strips them. The test on the last
    // index flushes the final, shorter piece.
    if (++n == largeurcommentairefm || i == t.size() - 1) finir();
  }
  return lignes;
}

}  // namespace feuilleimprimee
