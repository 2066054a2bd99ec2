// The attendance charts: the pie of a row of the per-player or per-session
// table (of the totals row when a block is selected), and one player's path
// through the sessions as a line of marks. Both go to the generic chart
// window, shown without blocking.
#include <QLocale>

#include "core/globales.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "training/assid2.h"
#include "training/graphiquesentrainement.h"

namespace {

constexpr int totauxgraphiquesassid2 = -998;  // the totals row of views 0 and 1

// A count as the cell shows it ("12", "12,00" in French).
double nombreassid2(const QString& t) {
  QString s = t.trimmed();
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  return s.toDouble();
}

// The attendance charts set their own scale and texts: a training chart drawn
// before in the same window leaves its fixed scale and its title look otherwise.
void presentationassid2(ModeleGraphique& m) {
  m.bornesYAutomatiques();
  graphiquesentrainement::textes(m, 130, 0, 90, 100);
}

}  // namespace

void assid2::graphiq1() {
  Grille& g = *g1_[size_t(vuecourante_)];
  const bool totaux = g.IsBlockSelected();
  const int r = totaux ? totauxgraphiquesassid2 : g.ActiveRow();
  if (!totaux && (r < 1 || r > g.MaxRows())) return;
  const int d = vuecourante_ == 1 ? 1 : 0;  // view 1 has the categories' column
  std::array<double, 3> v{};
  for (int k = 0; k < 3; ++k) v[size_t(k)] = nombreassid2(g.GetText(3 + d + 2 * k, r));
  const double total = v[0] + v[1] + v[2];
  const QLocale l;
  const std::array<QString, 3> legendes{QStringLiteral("Présences  (") + l.toString(v[0]) + QLatin1Char(')'),
                                        QStringLiteral("Absences  (") + l.toString(v[1]) + QLatin1Char(')'),
                                        QStringLiteral("Absences\nexcusées  (") + l.toString(v[2]) + QLatin1Char(')')};
  ModeleGraphique& m = graphiquesentrainement::preparer(5);
  Globales& gl = G();
  m.fixerType(graphique::type::camembertrelief);
  m.fixerStyle(4);
  m.fixerNombreEnsembles(1);
  m.fixerNombrePoints(3);
  m.fixerEnsembleCourant(1);
  for (int k = 1; k <= 3; ++k) {
    gl.valeursgraph[k][0] = v[size_t(k - 1)];
    gl.textesgraph[k] = legendes[size_t(k - 1)];
    gl.textesgraph2[k] = l.toString(v[size_t(k - 1)]);
    m.fixerValeurPoint(k, float(v[size_t(k - 1)]));
    m.fixerLegende(k, legendes[size_t(k - 1)]);
    m.fixerEtiquette(k, gl.textesgraph2[k]);
  }
  m.fixerFond(15);
  if (totaux)
    m.fixerTitre(QStringLiteral("Sur ") + QString::number(nbseances_) + QStringLiteral(" séance(s) d'entraînement(s)"));
  else
    m.fixerTitre(vuecourante_ == 0 ? g.GetText(1, r) : QStringLiteral("Séance affichée : ") + g.GetText(1, r));
  // The ending follows the row shown: every player's codes, or one player's sessions.
  QString pied = QStringLiteral("Sur un total de ") + l.toString(total);
  if (vuecourante_ == 1) pied += QStringLiteral(" joueurs");
  else pied += totaux ? QStringLiteral(" (Présences + Absences + Absences excusées)") : QStringLiteral(" séance(s) d'entraînement(s)");
  m.fixerTitreBas(pied);
  presentationassid2(m);
  graphiquesentrainement::montrer();
}

void assid2::graphiq2() {
  Grille& g = *g1_[2];
  int premiere = 1, derniere = g.MaxRows();
  if (g.IsBlockSelected() && g.SelBlockRow() >= 1 && g.SelBlockRow2() >= g.SelBlockRow() &&
      g.SelBlockRow2() <= g.MaxRows()) {
    premiere = g.SelBlockRow();
    derniere = g.SelBlockRow2();
  }
  const int n = std::max(0, derniere - premiere + 1);
  ModeleGraphique& m = graphiquesentrainement::preparer(g.MaxRows());
  Globales& gl = G();
  int absences = 0;
  m.fixerType(graphique::type::lignes);
  m.fixerStyle(4);
  m.fixerNombreEnsembles(1);
  m.fixerNombrePoints(n);
  m.fixerEnsembleCourant(1);
  for (int k = 1; k <= n; ++k) {
    const int r = premiere + k - 1;
    const QString moyenne = g.GetText(8, r).trimmed(), notes = g.GetText(7, r).trimmed();
    const double v = !moyenne.isEmpty() ? nombreassid2(moyenne) : !notes.isEmpty() ? nombreassid2(notes) : 0;
    const QString marque = g.GetText(5, r).trimmed() == QLatin1String("X")   ? QStringLiteral("E")
                           : g.GetText(4, r).trimmed() == QLatin1String("X") ? QStringLiteral("A")
                                                                              : QString();
    if (!marque.isEmpty()) ++absences;
    gl.valeursgraph[k][0] = v;
    gl.textesgraph2[k] = v > 0 ? QLocale().toString(v, 'f', 2) : marque;
    m.fixerValeurPoint(k, float(v));
    m.fixerEtiquette(k, gl.textesgraph2[k]);
  }
  m.fixerFond(15);
  m.fixerTitre(QStringLiteral("Parcours de tests de ") + cbj_->currentText());
  QString pied = QStringLiteral("Notations sur ") + QString::number(n) + QStringLiteral(" tests");
  if (absences > 0) pied += QStringLiteral(" dont ") + QString::number(n - absences) + QStringLiteral(" réalisés.");
  pied += QStringLiteral("  (A = Absent, E = Absent excusé)");
  m.fixerTitreBas(pied);
  presentationassid2(m);
  graphiquesentrainement::montrer();
}
