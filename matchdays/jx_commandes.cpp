// Commands on the match-day grid: the return match, the half-time view, the
// column swaps and the clipboard items of "&Edition".
#include <QLabel>
#include <QScrollBar>

#include "core/buteurs.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "matchdays/jx.h"
#include "matchdays/jx_journee.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

// Looks through the days from the first for a match with the two teams the other way round, and
// stops at the first hit. Both sides of each comparison go through nomcompare, so names are
// compared in the same form.
void jx::mret() {
  Globales& g = G();
  const int c = g1_->ActiveCol(), r = g1_->ActiveRow();
  if (r < 1) {
    ui::bip();
    ui::msgbox(QStringLiteral("Cliquez sur l'équipe voulue svp."), ui::style::Information, QStringLiteral("BRALO-II"));
    return;
  }
  const QString h = g1_->GetText(1, r), a = g1_->GetText(4, r);
  const QString ch = nomcompare(h), ca = nomcompare(a);
  const int16_t courante = g.journee;
  int trouve = 0, ligne = 0;
  // The break below leaves only the loop over matches; the test on trouve is what ends the loop
  // over days.
  for (int d = 1; d <= g.nbjournees && !trouve; ++d) {
    g.journee = int16_t(d);
    consulterjournee();
    for (int k = 1; k <= g.nbequipes / 2; ++k) {
      JournRec m;
      lireenr(numero::journee, k, m);
      if (nomcompare(m.equipedom) == ca && nomcompare(m.equipeext) == ch) {
        trouve = d;
        ligne = k;
        break;
      }
    }
  }
  // The search moved g.journee from day to day and left another day's file open. Both are put back
  // before any message or navigation, which count on the displayed day.
  g.journee = courante;
  ouvrirjourneeaffichee(false);
  if (!trouve) {
    ui::msgbox(QStringLiteral("Vous êtes sur le match ") + formatnompropre(h) + QStringLiteral(" - ") + formatnompropre(a) +
                   QStringLiteral(".") + CRLF + CRLF + QStringLiteral("Le match inverse ") + formatnompropre(a) +
                   QStringLiteral(" - ") + formatnompropre(h) + QStringLiteral(" n'a pas été trouvé.") + CRLF + CRLF +
                   QStringLiteral("Peut-être n'a t'il pas encore été inscrit."),
               ui::style::Critique, QStringLiteral("Match inverse"));
    return;
  }
  // Through the day navigation: the day left gets its save question first.
  if (trouve != journeeaffichee_) lcb_->setValue(trouve);
  else if (!vuemitemps_) {
    demandersauver();
    inscr();
  }
  // Follows the selected team to its new side: from column 1 it is now the visitor, in column 4;
  // from another column the cursor goes to column 1.
  g1_->SetActiveCell(c == 1 ? 4 : 1, ligne);
}

void jx::mitp() {
  Globales& g = G();
  const bool dessin = g1_->ReDraw();
  g1_->setReDraw(false);
  g1_->ClearRange(1, 1, 4, g1_->MaxRows(), true);
  const QString garde = g.nomequipe;
  consulterjournee();
  journeeaffichee_ = g.journee;
  const int n = g.nbequipes / 2;
  QVector<JournRec> jour(n);
  // All the records are read before the goals are looked up, so the filling below works from
  // memory and not from the open file.
  for (int k = 1; k <= n; ++k) lireenr(numero::journee, k, jour[k - 1]);
  const QString date = n > 0 ? formatnompropre(jour[0].datetexte) : QString();
  lbd_->setText(enleverblancs(date).isEmpty() ? jxjournee::invitationdate : date);
  lbd_->adjustSize();
  for (int i = 1; i <= n; ++i) {
    const JournRec& m = jour[i - 1];
    // A match with no stored home goals keeps blank goal cells, so it cannot be taken for a 0-0 at
    // half-time.
    if (!enleverblancs(m.butsdom).isEmpty()) {
      g1_->SetText(2, i, butspremieremitemps(m.equipedom).toString());
      g1_->SetText(3, i, butspremieremitemps(m.equipeext).toString());
    }
    g1_->SetText(1, i, enleverblancsdroite(m.equipedom));
    g1_->SetText(4, i, enleverblancsdroite(m.equipeext));
  }
  g1_->setReDraw(dessin);
  g.nomequipe = garde;
  totalbuts(1);
}

// Index 0 swaps the teams, 2 the goals, 4 both. A 2-1 B becomes B 2-1 A with 0, and B 1-2 A with
// 4.
void jx::permuter(int index) {
  if (vuemitemps_) return;
  journeemodifiee_ = -1;
  const int n = g1_->MaxRows();
  if (n < 1) return;
  if (index == 0 || index == 4) g1_->SwapRange(1, 1, 1, n, 4, 1);
  if (index == 2 || index == 4) g1_->SwapRange(2, 1, 2, n, 3, 1);
  totalbuts(0);
}

void jx::sanscontrole(const std::function<void()>& f) {
  if (vuemitemps_) return;
  Globales& g = G();
  // The program's own cells are not checked; the cells typed afterwards are.
  const int16_t code = g.codeappel;
  // This value holds only while f runs. It is put back on both ways out, exception included, or
  // later typing would go unchecked too.
  g.codeappel = 7464;
  try {
    f();
  } catch (...) {
    g.codeappel = code;
    throw;
  }
  g.codeappel = code;
  journeemodifiee_ = -1;
  totalbuts(0);
}

// The typing ends first, under the score checks: only the program's own cells go unchecked.
void jx::effacerzone() {
  if (g1_->validerEdition()) sanscontrole([this] { g1_->ClearSelectedCells(); });
}

// A refused edit cancels the paste as a whole, and nothing is marked as changed.
void jx::collerzone() {
  if (g1_->validerEdition()) sanscontrole([this] { g1_->ClipboardPaste(); });
}
