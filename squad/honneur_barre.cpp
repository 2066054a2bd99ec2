// The toolbar of the roll of honour: the two lists, their sort and merge,
// the print of a list or of the screen, the chart of the overall ranking,
// the grid configuration and the help.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/entreetexture.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "platform/grille/imprimante.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "squad/honneur.h"

namespace {

constexpr int16_t aidebarrehonneur = 144;
constexpr int16_t zonefenetrebarre = 72, zonecentrebarre = 73;

// A step of the screen print: one that fails is skipped.
void etapehonneur(const std::function<void()>& f) {
  try {
    f();
  } catch (...) {
  }
}

}  // namespace

void honneur::grph(int n) {
  Globales& g = G();
  const Grille* t = g1_[1];
  if (n <= 0 || n > t->MaxRows()) return;
  dimensionnergraph(n);
  const int couleurs[] = {12, 11, 14};
  for (int i = 1; i <= n; ++i) {
    g.textesgraph[i] = t->GetText(1, i);
    g.valeursgraph[i][0] = t->GetText(2, i).toDouble();
    g.valeursgraph[i][1] = i <= 3 ? couleurs[i - 1] : -1;
    g.textesgraph2[i] = t->GetText(2, i);
  }
  g.paramgraph = {4, 0, int16_t(n), 1, 0, 0};
  graphi2* f = graphi2::fenetre();
  f->graph1()->modele().fixerTitre(QStringLiteral("Tableau d'honneur"));
  f->graph1()->dessiner();
  ui::executerModal(f);
}

void honneur::labar() {
  const bool liste = cach_[1]->isVisible() || cach_[2]->isVisible();
  for (int n : {6, 7, 13}) boutons_[size_t(n)]->setEnabled(liste);
}

void honneur::bar_ButtonClick(int bouton) {
  switch (bouton) {
    case 2:
    case 4:
      listeaffichee_ = bouton == 2 ? 0 : 1;
      cach_[size_t(listeaffichee_ + 1)]->show();
      cach_[size_t(listeaffichee_ + 1)]->raise();
      labar();
      break;
    case 6:
      for (Grille* gr : g1_) trigrille(*gr, 2);
      break;
    case 7:
      for (Grille* gr : g1_) {
        gr->setCol(gr->ActiveCol());
        gr->setColMerge(gr->ColMerge() == 1 ? 0 : 1);
      }
      break;
    case 9: {
      if (cach_[1]->isVisible() || cach_[2]->isVisible()) {
        imprimergrille(g1_[size_t(listeaffichee_)], {.titre = QStringLiteral("Tableau d'honneur"),
                                                     .champ = boug_[size_t(listeaffichee_ + 1)]->text().trimmed()});
        break;
      }
      if (ui::msgbox(QStringLiteral("Imprimer l'écran ?"), ui::style::OKAnnuler | ui::style::Question,
                     QStringLiteral("Impression")) != ui::reponse::OK)
        break;
      QWidget* zones[] = {this, centr_};
      QColor couleursavant[2];
      QPixmap imagesavant[2];
      // The board alone: no tool bar, arrows, menu labels or scroll bar on the paper.
      QWidget* caches[] = {bar_, bti_[6], bti_[7], cac_, lcb_};
      bool visibles[std::size(caches)] = {};
      // The window changes its look only once the print goes ahead (the PDF file chosen).
      impression::imprimerfenetre(
          this,
          [&] {
            etapehonneur([&] {
              for (int k = 0; k < 2; ++k) {
                couleursavant[k] = fond::couleur(zones[k]);
                imagesavant[k] = fond::image(zones[k]);
                fond::image(zones[k], QPixmap());
                fond::couleur(zones[k], Qt::white);
              }
            });
            etapehonneur([&] {
              for (size_t k = 0; k < std::size(caches); ++k) {
                visibles[k] = !caches[k]->isHidden();
                caches[k]->hide();
              }
            });
          },
          [&] {
            QApplication::processEvents();
            etapehonneur([&] {
              for (size_t k = 0; k < std::size(caches); ++k) caches[k]->setVisible(visibles[k]);
            });
            etapehonneur([&] {
              for (int k = 0; k < 2; ++k) {
                fond::couleur(zones[k], couleursavant[k]);
                fond::image(zones[k], imagesavant[k]);
              }
              appliquertexture(this, zonefenetrebarre);
              appliquertexture(centr_, zonecentrebarre);
            });
          });
      break;
    }
    case 11: {
      // The box takes any text: its number is bounded by the rows there are before it becomes a count.
      const double n = std::clamp(std::nearbyint(valeurentete(txg_->text())), 0.0, double(g1_[1]->MaxRows()) + 1);
      grph(int(n));
      break;
    }
    case 13:
      g1_[size_t(listeaffichee_)]->vue()->setFocus();
      configurergrille(g1_[size_t(listeaffichee_)]);
      break;
    case 15: afficheraide(aidebarrehonneur); break;
    default: break;
  }
}
