/*
 * Builds and runs the grid of sort criteria for the general standings, with a few season settings
 * beside it. A criterion lives in its row as a text in column 2 and a sign in the tag of column 3;
 * chargerg3 splits the stored string into these two and enregistrerg3 joins them again. A click on
 * the sign reverses it, while a press in column 1 or 2 and a release on another row swap two
 * criteria, with lignetiree_ holding the start row in between. construireg3 must run first, and
 * chargerg3 before chargerdates, which uses the date it keeps.
 */
#include <QFrame>
#include <QPainter>

#include "socle/chemins.h"
#include "core/dates.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/lectureprivee.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"
#include "platform/grille/grille.h"
#include "standings/reglestriclassg.h"
#include "standings/triclassg.h"

namespace {

constexpr uint32_t jaunetris = 0xC0FFFF, verttris = 0xCBFBC5, clairtris = 0xE1FFFF, bleutris = 0xA00000;

// md(1) "+" (Z above A) and md(0) "-" (A above Z), both with an arrow down: our own pictures.
QPixmap flechetris(bool descendant) {
  QPixmap p(30, 30);
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  QFont f = d.font();
  f.setPixelSize(11);
  f.setBold(true);
  d.setFont(f);
  d.setPen(descendant ? QColor(160, 0, 0) : QColor(0, 100, 0));
  d.drawText(QRect(2, 0, 12, 15), Qt::AlignCenter, descendant ? QStringLiteral("Z") : QStringLiteral("A"));
  d.drawText(QRect(2, 15, 12, 15), Qt::AlignCenter, descendant ? QStringLiteral("A") : QStringLiteral("Z"));
  d.setPen(QPen(Qt::black, 2));
  d.drawLine(22, 4, 22, 24);
  d.drawLine(17, 19, 22, 25);
  d.drawLine(27, 19, 22, 25);
  return p;
}

// Reading a tag moves the grid's current cell to it and leaves it there, so callers set column and
// row again before touching another cell.
QString celluletagtris(Grille* g, int c, int r) {
  g->setCol(c);
  g->setRow(r);
  return g->CellTag();
}

}  // namespace

void triclassg::construireg3() {
  g3_ = new Grille(mh3_[0]);
  g3_->setObjectName(QStringLiteral("g3"));
  controleansi(*g3_);  // its texts go into the parameters file
  g3_->setMaxCols(6);
  g3_->setMaxRows(10);
  g3_->setRowHeadersShow(false);
  g3_->setGeometry(10, 10, 784, 490);
  const std::array<double, 6> largeurs{200, 2800, 500, 4200, 1500, 900};
  for (int c = 1; c <= 6; ++c) g3_->setColWidth(c, largeurs[size_t(c - 1)]);
  // Row 9 is set after the -1 call, which would otherwise take back the extra height its two-line
  // label needs.
  g3_->setRowHeight(-1, 460);
  g3_->setRowHeight(9, 700);
  g3_->SetText(1, 0, QStringLiteral("Tris pour le classement général"));
  g3_->SetText(4, 0, QStringLiteral("Divers"));
  for (int c : {2, 3, 5, 6}) g3_->SetText(c, 0, QString());
  g3_->AddCellSpan(1, 0, 3, 1);
  g3_->AddCellSpan(4, 0, 3, 1);
  g3_->setRow(0);
  g3_->setCol(-1);
  g3_->setFontName(QStringLiteral("Times"));
  g3_->setFontSize(11);
  g3_->setFontBold(true);
  g3_->setTextTip(1);
  g3_->setCursorIcon(G().dossierimages + QStringLiteral("main.ico"));
  const std::pair<int, const char*> libelles[] = {{1, "Le classement général doit tenir compte..."},
                                                  {3, "De la différence de buts"},
                                                  {4, "Des cartons jaunes et rouges"},
                                                  {5, "Date de début de la saison"},
                                                  {6, "Durée normal d'un match (en Mn)"},
                                                  {7, "A l'issue de la saison..."},
                                                  {9, "Nombre d'équipes qui montent à l'échelon\nsupérieur"},
                                                  {10, "Nombre d'équipes qui descendent en division inférieure"}};
  for (const auto& [r, t] : libelles) {
    g3_->setCol(4);
    g3_->setRow(r);
    g3_->setTypeEditMultiLine(true);
    g3_->setLock(true);
    g3_->SetText(4, r, QString::fromUtf8(t));
  }
  for (int r = 1; r <= 10; ++r) {
    g3_->setRow(r);
    for (int c = 1; c <= 3; ++c) {
      g3_->setCol(c);
      g3_->setLock(true);
      if (c == 2) g3_->setBackColor(clairtris);
    }
    g3_->setCol(3);
    g3_->setCellType(typecellule::image);
    g3_->setTypePictCenter(true);
  }
  // Tabs separate the choices. chargerg3 and chargerdates write these same words into column 5, so
  // a changed word has to change there too.
  const std::pair<int, const char*> listes[] = {{3, "Générale\tParticulière"}, {4, "Non\tOui"}};
  for (const auto& [r, l] : listes) {
    g3_->setCol(5);
    g3_->setRow(r);
    g3_->setCellType(typecellule::liste);
    g3_->setTypeComboBoxList(QString::fromUtf8(l));
  }
  connect(g3_, &Grille::MouseDown, this, [this](int, int, double x, double y) { g3_MouseDown(x, y); });
  connect(g3_, &Grille::MouseUp, this, [this](int, int, double x, double y) { g3_MouseUp(x, y); });
  connect(g3_, &Grille::TextTipFetch, this, [this](int c, int r, QString& texte, bool& montrer) {
    if (c != 3) {
      montrer = false;
      return;
    }
    texte = (celluletagtris(g3_, 3, r) == QLatin1String("+") ? QStringLiteral("Tri descendant")
                                                             : QStringLiteral("Tri ascendant")) +
            QStringLiteral(" Cliquez pour modifier.");
    montrer = true;
  });
}

// Tag, picture and background are set together so that they agree: "+" gives Z above A on yellow,
// another sign A above Z on green. An empty sign changes the tag alone.
void triclassg::signecritere(int r, const QString& signe) {
  g3_->setCol(3);
  g3_->setRow(r);
  g3_->setCellTag(signe);
  if (signe.isEmpty()) return;
  const bool plus = signe == QLatin1String("+");
  g3_->setTypePictPicture(flechetris(plus));
  g3_->setBackColor(plus ? jaunetris : verttris);
}

void triclassg::chargerg3(const ParaRec& r7) {
  const Globales& g = G();
  datesaison_ = r7[68].verstexte().trimmed();
  // Shown even without any criterion, so that the closing never reads an empty cell as "Oui".
  g3_->SetText(5, 4, g.enrreglages.cartons() == 0 ? QStringLiteral("Non") : QStringLiteral("Oui"));
  for (int j = 1; j <= 10; ++j) {
    if (r7[j].verstexte().trimmed().isEmpty()) continue;
    // The first character is the sign and the rest the text: when criteresigne returns "-Buts",
    // the tag becomes "-" and column 2 shows "Buts".
    const QString s = reglestriclassg::criteresigne(r7[j].verstexte());
    g3_->SetText(2, j, s.mid(1));
    signecritere(j, s.left(1));
  }
}

void triclassg::chargerdates() {
  const Globales& g = G();
  QString d = datesaison_;
  if (d.isEmpty()) {
    // The first match of day 1, read apart: journee and number 3 stay as they are.
    const std::vector<JournRec> jour = lecturesprivees::journee(1, 1);
    if (!jour.empty()) {
      QString texte = jour.front().datetexte.trimmed();
      if (!texte.isEmpty()) d = datecourte(0, texte);
    }
  }
  g3_->SetText(5, 5, d);
  g3_->SetText(6, 6, g.enrpara[60].verstexte());
  g3_->SetText(6, 9, g.enrpara[47].verstexte());
  g3_->SetText(6, 10, g.enrpara[48].verstexte());
  g3_->SetText(5, 3, g.enrpara[25].versentier() != 0 ? QStringLiteral("Particulière") : QStringLiteral("Générale"));
}

void triclassg::enregistrerg3(ParaRec& r7) const {
  // All ten rows are written, so a row without criterion stores an empty string over what was
  // there. The order of the rows is the order of the entries, which is how a swap gets saved.
  for (int j = 1; j <= 10; ++j) r7[j] = Valeur::texte(celluletagtris(g3_, 3, j) + g3_->GetText(2, j));
  // Takes the cell and not datesaison_: a date that chargerdates found from day 1 is stored from
  // here on.
  r7[68] = Valeur::texte(g3_->GetText(5, 5));
}

void triclassg::inversercritere(int r) {
  const QString t = celluletagtris(g3_, 3, r);
  // An empty tag marks a row without criterion, where a click must not create a sign.
  if (t.isEmpty()) return;
  signecritere(r, t == QLatin1String("+") ? QStringLiteral("-") : QStringLiteral("+"));
}

void triclassg::deposercritere(int r, int r2) {
  // The colours of the start row come back before the target is tested, so a drop outside rows 1
  // to 10 or on the same row still clears the drag marking.
  g3_->setCol(2);
  g3_->setRow(r);
  g3_->setBackColor(clairtris);
  g3_->setForeColor(0);
  if (r2 < 1 || r2 > 10 || r == r2) return;
  // Only columns 2 and 3 trade places, text and sign together: from row 2 to row 5, the criterion
  // of row 5 comes to row 2, and the rows between keep theirs.
  g3_->SwapRange(2, r, 3, r, 2, r2);
  g3_->ClearSelection();
  g3_->SetActiveCell(2, r2);
}

void triclassg::g3_MouseDown(double x, double y) {
  int c = 0, r = 0;
  g3_->GetCellFromScreenCoord(c, r, x, y);
  if (r < 1 || r > 10) return;
  if (c == 3) {
    inversercritere(r);
  } else if (c == 1 || c == 2) {
    lignetiree_ = r;
    g3_->setCol(2);
    g3_->setRow(r);
    g3_->setBackColor(bleutris);
    g3_->setForeColor(0xFFFFFF);
    g3_->setDropHighlight({1, 1, 3, 10, 2, true});
  }
}

void triclassg::g3_MouseUp(double x, double y) {
  // A press on a sign or outside the ten rows started no drag, so its release has nothing to drop.
  if (lignetiree_ == 0) return;
  g3_->setDropHighlight({});
  int c = 0, r = 0;
  g3_->GetCellFromScreenCoord(c, r, x, y);
  const int depart = lignetiree_;
  lignetiree_ = 0;
  deposercritere(depart, r);
}
