// The charts of the balance and of the run, and printing either page.
#include <QCheckBox>

#include "core/fenetres.h"
#include "core/globales.h"
#include "core/textes.h"
#include "gridservices/graphi2.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "standings/bilanparcours.h"
#include "standings/remis.h"

namespace {

// The chart window drawn from the tables, with its titles, shown modally.
void montrergraphiqueremis(const QString& titre, const QString& titrebas) {
  // The point tables and paramgraph in Globales must be filled before this call, since the chart
  // is drawn from them and the modal window opens straight after.
  graphi2* f = graphi2::fenetre();
  ModeleGraphique& m = f->graph1()->modele();
  m.fixerTitre(titre);
  // Only a null string skips the bottom title; an empty but non-null one would still be set.
  if (!titrebas.isNull()) m.fixerTitreBas(titrebas);
  f->graph1()->dessiner();
  ui::executerModal(f);
}

}  // namespace

void remis::graphebilan(int genre) {
  Globales& g = G();
  // Sized for the largest kind, six points numbered from 1; each kind then puts its own count in
  // paramgraph[2].
  dimensionnergraph(6);
  g.paramgraph = {4, 0, 0, 1, 0, 0};
  QString prefixe = QStringLiteral("Résultats de ");
  auto point = [&g](int i, const QString& valeur, const QString& libelle) {
    g.valeursgraph[i][0] = valeur.toDouble();
    g.valeursgraph[i][1] = -1;  // a colour drawn by the chart window
    g.textesgraph[i] = libelle;
  };
  if (genre == 1) {
    const std::array<QString, 3> libelles{QStringLiteral("Gagnés"), QStringLiteral("Nuls"), QStringLiteral("Perdus")};
    for (int i = 1; i <= 3; ++i) {
      const QString t = g2_->GetText(3, i + 3);
      point(i, t, libelles[size_t(i - 1)] + QStringLiteral(":  ") + t);
    }
    // Style 4: no second labels.
    g.paramgraph[0] = 2;
    g.paramgraph[1] = 4;
    g.paramgraph[2] = 3;
  } else if (genre == 2) {
    g.paramgraph[2] = 4;
    // Labels come from column 5 and values from column 6, rows 2 to 5; kind 3 carries on in rows 6
    // to 11.
    for (int i = 1; i <= 4; ++i) point(i, g2_->GetText(6, i + 1), g2_->GetText(5, i + 1));
    prefixe = QStringLiteral("Buts marqués et encaissés par ");
  } else if (genre == 3) {
    g.paramgraph[2] = 6;
    for (int i = 1; i <= 6; ++i) point(i, g2_->GetText(6, i + 5), g2_->GetText(5, i + 5));
  }
  montrergraphiqueremis(prefixe + formatnompropre(g.nomequipe), QString());
}

void remis::grapheparcours() {
  using namespace bilanparcours;
  Globales& g = G();
  const int n = g1_->MaxRows();
  dimensionnergraph(n);
  g.paramgraph = {4, 0, int16_t(n), 1, 1, 0};
  int victoires = 0, nuls = 0, defaites = 0;
  for (int l = 1; l <= n; ++l) {
    // RowHidden answers for the current row, so the row must be set first. Points keep their row
    // number: a hidden row leaves its slot unwritten and does not shift the later ones.
    g1_->setRow(l);
    if (g1_->RowHidden()) continue;
    const QString lettre = g1_->GetText(7, l);
    const PointParcours p = pointparcours(lettre);
    g.valeursgraph[l][0] = p.valeur;
    g.valeursgraph[l][1] = p.couleur;
    if (lettre == QLatin1String("G")) ++victoires;
    if (lettre == QLatin1String("N")) ++nuls;
    if (lettre == QLatin1String("P")) ++defaites;
    g.textesgraph2[l] = g1_->GetText(1, l);
  }
  montrergraphiqueremis(formatnompropre(g.nomequipe), legendeparcours(victoires, nuls, defaites));
}

void remis::imprimer() {
  Globales& g = G();
  TextesImpression t{.titre = windowTitle().trimmed()};
  if (g.codeappel == 2) {
    t.soustitre = bilanparcours::soustitreparcours(premier(), dernier());
    imprimergrille(g1_, t);
    return;
  }
  // The balance has empty cells between its columns: they are printed too.
  imprimergrille(g2_, t, [](QWidget* imprit) {
    // The box is found by its object name, so renaming it in the print window would silently drop
    // the empty cells.
    if (auto* lv = imprit->findChild<QCheckBox*>(QStringLiteral("lv"))) lv->setChecked(true);
  });
}
