// The match-day grid: filling it from the day file, its colours, the caption,
// the cursor on the current team, the goal totals and the hints.
#include <QLabel>
#include <QScrollBar>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/modifieailleurs.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/marquesecran.h"
#include "core/recherches.h"
#include "core/rencontres.h"
#include "core/statut.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "matchdays/jx.h"
#include "matchdays/jx_journee.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"

namespace {

// Integer division gives the rows of a day: 20 teams make 10 matches, 19 make 9 and leave one team
// exempt.
int matchs() { return G().nbequipes / 2; }

// The colour travels in the label's dynamic property "couleur"; a label without that property
// gives 0.
uint32_t couleurlabel(const QLabel* l) { return uint32_t(l->property("couleur").toLongLong()); }

}  // namespace

// Leaves the grid with its header and no rows, since inscr sets the row count from the number of
// teams. It also fills couleursnormales_, which couldom reads back, so it must run before the
// first fill.
void jx::construiregrille() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(4);
  g1_->setMaxRows(0);
  // The design layout, kept until the window has a layout file of its own.
  const char* entetes[4] = {"Équipe qui reçoit", "Buts", "Buts", "Équipe visiteuse"};
  const double largeurs[4] = {3600, 750, 750, 3600};
  for (int c = 1; c <= 4; ++c) {
    g1_->SetText(c, 0, QString::fromUtf8(entetes[c - 1]));
    g1_->setColWidth(c, largeurs[c - 1]);
    g1_->setCol(c);
    g1_->setRow(-1);
    QFont f = g1_->font();
    g1_->setFontName(QStringLiteral("Arial"));
    g1_->setFontSize(c == 2 || c == 3 ? 12 : 11);
    g1_->setFontBold(true);
    if (c == 2 || c == 3) {
      g1_->setTypeHAlign(alignement::centre);
      g1_->setTypeMaxEditLen(3);
      g1_->setTypeEditCharCase(2);  // "f" and "p" typed become "F" and "P"
      couleursnormales_[size_t(c)] = {couleurs::rgb(255, 255, 225), couleurs::rgb(0, 0, 160)};
    } else {
      couleursnormales_[size_t(c)] = {couleurs::blanc, couleurs::noir};
    }
    g1_->setBackColor(couleursnormales_[size_t(c)][0]);
    g1_->setForeColor(couleursnormales_[size_t(c)][1]);
  }
  g1_->setRowHeight(-1, 360);
  g1_->setEditEnterAction(0);
  g1_->setMouseTracking(true);
  connect(g1_, &Grille::MouseMove, this, &jx::g1_MouseMove);
  activerdeplacement(*g1_, [] { ecran::marquer(G().numecran, true); });
  brancherSaisie();
}

// Undoes what inscr paints: the penalty-kick colours in columns 2 and 3, put there only when draws
// are not admitted, and the followed team's colours in columns 1 and 4. With 5 the four columns
// are reset whatever the settings. With another value a setting just switched off skips its own
// reset, so the old colours would stay.
void jx::couldom(int16_t fl) {
  const Globales& g = G();
  // Every cell of the column takes the column's normal colours again.
  auto normales = [this](int c) {
    for (int r = 1; r <= matchs(); ++r) {
      g1_->setCol(c);
      g1_->setRow(r);
      g1_->setBackColor(couleursnormales_[size_t(c)][0]);
      g1_->setForeColor(couleursnormales_[size_t(c)][1]);
    }
  };
  if (fl == 5 || !g.nulsadmis)
    for (int c : {2, 3}) normales(c);
  if (fl == 5 || !equipesuivie().isEmpty())
    for (int c : {1, 4}) normales(c);
}

void jx::inscrf() {
  Globales& g = G();
  QString titre = textedatematch(3, 0);
  if (titre.isEmpty()) titre = QStringLiteral("BRALO-II");
  // Must come before the test on numequipe, which depends on this search.
  chercherequipe();
  if (g.numequipe > 0 && !g.nomequipe.isEmpty() && ouvrirequip(g.numequipe, 0)) {
    EquipRec feuille;
    // The team's file is read at the record numbered like the day. The text is cut at its first
    // NUL; without one, indexOf gives -1 and left(-1) keeps the whole string.
    lireenr(numero::equip, journeeaffichee_ > 0 ? journeeaffichee_ : g.journee, feuille);
    // A day past the file's end reads as zero bytes: no number either.
    const QString numero = enleverblancs(feuille.infosmatch[4].left(feuille.infosmatch[4].indexOf(QChar(0))));
    if (!numero.isEmpty()) titre += QStringLiteral("     Match n° ") + numero;
  }
  if (!g.nulsadmis) titre += QStringLiteral("   (ce championnat n'admet pas les matchs nuls)");
  setWindowTitle(titre);
}

// Searches row by row, home column before away, and stops at the first cell holding the current
// team. Only the cell goes through nomcompare, so nomequipe must already be in that form. With no
// current team, or one absent from the day, the cursor goes to the first cell.
void jx::surbri() {
  const QString equipe = G().nomequipe;
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    for (int c : {1, 4}) {
      if (nomcompare(g1_->GetText(c, r)) == equipe && !equipe.isEmpty()) {
        g1_->SetActiveCell(c, r);
        g1_->setTopRow(1);
        return;
      }
    }
  }
  g1_->SetActiveCell(1, 1);
  g1_->setTopRow(1);
}

// Refills the window from the files, in an order that matters: normal colours first, then the rows
// with their penalty-kick colours, then the followed team, and the half-time view last, over
// everything. Because each step swallows its own exceptions, the last line is reached and drawing
// is put back as it was found.
void jx::inscr() {
  Globales& g = G();
  const bool dessin = g1_->ReDraw();
  g1_->setReDraw(false);
  const int n = matchs();
  // Each step runs even when an earlier one failed, silently.
  auto etape = [](auto&& f) {
    try {
      f();
    } catch (...) {
    }
  };
  // Filled by the row loop, then used again for the date and the followed team. A record that
  // can't be read keeps its default value here and doesn't stop the other rows.
  QVector<JournRec> jour(n);
  // One row a match, whatever a grid file read into the grid held.
  if (g1_->MaxRows() != n) g1_->setMaxRows(n);
  etape([&] { couldom(0); });
  etape([&] {
    // If consulterjournee throws, the step ends there and the flag stays true.
    journeeillisible_ = true;  // until its file is read
    journeeillisible_ = !consulterjournee();
    journeeaffichee_ = g.journee;
    journeelue_ = modifieailleurs::lire(fichier(numero::journee), cheminCourant(nomFichierNumerote("JOURN", g.journee)));
    exemp_->hide();
  });
  for (int k = 1; k <= n; ++k) {
    etape([&] {
      JournRec& m = jour[k - 1];
      lireenr(numero::journee, k, m);
      g1_->setCol(1);
      g1_->setRow(k);
      // The block covers columns 1 to 4 of row k, and the tabs of the clip text separate those
      // four cells, so the fields must follow the column order.
      g1_->setCol2(4);
      g1_->setRow2(k);
      g1_->setBlockMode(true);
      // A record never written (a day without its file) is zeros: its cells stay blank.
      g1_->setClip(nettoyerchaine(m.equipedom) + QLatin1Char('\t') + textebuts(m.butsdom).toString() +
                  QLatin1Char('\t') + textebuts(m.butsext).toString() + QLatin1Char('\t') +
                  nettoyerchaine(m.equipeext));
      // Back to single cells, or the colours set below would apply to a block.
      g1_->setBlockMode(false);
      // The same condition on draws as in couldom, so that the next refill can take these colours
      // away.
      if (m.tirsaubut == 1 && !g.nulsadmis) {
        for (int c : {2, 3}) {
          g1_->setCol(c);
          g1_->setRow(k);
          g1_->setBackColor(couleurlabel(lbt_[3]));
          g1_->setForeColor(couleurlabel(lbt_[4]));
        }
      }
    });
  }
  etape([&] {
    // ecrirelignes gives one date to all the rows it writes, so a single record is enough. Without
    // matches there is no record to index.
    const QString date = n > 0 ? formatnompropre(nettoyerchaine(jour[n - 1].datetexte)) : QString();
    lbd_->setText(date.isEmpty() ? jxjournee::invitationdate : date);
    lbd_->adjustSize();
  });
  etape([&] { inscrf(); });
  etape([&] {
    const QString exempte = jxjournee::exemptdujour();
    if (exempte.isEmpty()) return;
    exemp_->setText(jxjournee::texteexempt(exempte));
    exemp_->adjustSize();
    exemp_->show();
  });
  etape([&] {
    // Without the blocker, setting the range and value would signal a change of day as if the user
    // had scrolled. The maximum goes first because a scroll bar clamps its value to its range.
    const QSignalBlocker bloque(lcb_);
    lcb_->setMaximum(std::max<int>(1, g.nbjournees));
    lcb_->setValue(g.journee);
  });
  etape([&] { g.alexterieur = g1_->ActiveCol() > 2 ? -1 : 0; });
  etape([&] { totalbuts(1); });
  etape([&] {
    g1_->setTopRow(1);
    g1_->setLeftCol(1);
  });
  etape([&] {
    const QString suivie = equipesuivie();
    if (suivie.isEmpty()) return;
    // Only the first match naming the followed team is coloured, on its home or away cell.
    for (int k = 1; k <= n; ++k) {
      const JournRec& m = jour[k - 1];
      const bool dom = nomcompare(m.equipedom) == suivie;
      if (!dom && nomcompare(m.equipeext) != suivie) continue;
      g1_->setCol(dom ? 1 : 4);
      g1_->setRow(k);
      g1_->setBackColor(uint32_t(g.enrreglages.couleurfondsuivie()));
      g1_->setForeColor(uint32_t(g.enrreglages.couleurtextesuivie()));
      break;
    }
  });
  // Every refill honours the half-time view: the grid never shows final scores under its picture.
  if (vuemitemps_) etape([&] { mitp(); });
  g1_->setReDraw(dessin);
}

// Adds up the texts in the grid, not the records, so scores typed but not yet saved count. Home
// goals of 12 and away goals of 9 show 12, 9 and 21. A curseur above 0 also moves the cursor to
// the current team.
void jx::totalbuts(int16_t curseur) {
  const Globales& g = G();
  int dom = 0, ext = 0;
  for (int r = 1; r <= matchs(); ++r) {
    dom += valeurbuts(g1_->GetText(2, r));
    ext += valeurbuts(g1_->GetText(3, r));
  }
  // A day after derjournee shows blank totals instead of zeros.
  if (journeeaffichee_ <= g.derjournee) {
    nbu_[0]->setText(QString::number(dom));
    nbu_[1]->setText(QString::number(ext));
    nbu_[2]->setText(QString::number(dom + ext));
  } else {
    for (QLabel* l : nbu_) l->clear();
  }
  if (curseur > 0) surbri();
}

void jx::g1_MouseMove(int bouton, int etat, double x, double y) {
  if (etat == clavier::maj || etat == clavier::alt) return;
  // With the right button held, the hint is left as it is.
  if (bouton & 2) {
    cellulesouris(*g1_, x, y, 0);
    return;
  }
  // The cell under the mouse has to be set first, since Col and Row are read from it below.
  // Outside columns 1 to 4 the hint is empty.
  cellulesouris(*g1_, x, y, -1);
  QString t;
  const int c = g1_->Col();
  if (c == 1 || c == 4)
    t = enleverblancs(g1_->GetText(c, g1_->Row())).isEmpty()
            ? QStringLiteral("Appuyez sur F3 ou cliquez sur MAJ pour inscrire le nom d'une équipe")
            : QStringLiteral("Modifiez ou déplacez (Bouton Droit) le nom de l'équipe,  Alt + Click = buteurs.");
  else if (c == 2 || c == 3)
    t = QStringLiteral("Tapez le score ou \"F\" pour forfait ou \"P\" pour match perdu sur tapis vert.");
  afficherchampionnat(t);
}
