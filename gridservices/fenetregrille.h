#pragma once
// The window base for windows built on grids (FenetreGrille<FenetreDialogue>
// or FenetreGrille<FenetreWidget>): each grid declared with its layout file
// (none, a fixed name, or one computed when it is needed, such as a team's);
// chargergrilles() at load runs optionsfeuille and loads each layout; at
// closing, the layout question of the window's screen (asked once) saves
// every grid whose layout the window does not save itself; printing and
// configuring hand a grid over as grilleactive and take it back. The screen's
// changed mark is reached through grillemodifiee()/marquergrille().
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "core/fenetrebase.h"
#include "core/marquesecran.h"

class Grille;

namespace cyclegrilles {
struct Disposition {
  Grille* grille;
  std::function<QString()> fichier;  // empty: no layout file
  int16_t gauche = -1, haut = -1;    // the parameter slots of its position (-1: not kept)
  bool parlafenetre = false;          // the window saves it with its data: no layout question
};
// True when every layout file declared was read.
bool charger(int16_t ecran, const std::vector<Disposition>& grilles);
void fermer(int16_t ecran, const std::vector<Disposition>& grilles);
// The three texts a print hands over (titreimpr, champimpr, soustitreimpr),
// given together: a text a caller has none of is "", never an earlier print's.
struct TextesImpression {
  QString titre{};      // first header line
  QString champ{};      // second header line
  QString soustitre{};  // footer
};
// One caller's print, from that caller's settings alone. At the start, a
// print set-up that an earlier caller left loaded goes (its options, its grid
// and its copy with it), the texts are handed over, the grid becomes
// grilleactive and, with `reglage`, imprit is loaded on it and set by
// reglage(imprit). When this goes, imprit is unloaded and grilleactive is put
// back.
class SeanceImpression {
 public:
  SeanceImpression(Grille* g, const TextesImpression& textes, const std::function<void(QWidget*)>& reglage);
  ~SeanceImpression();
  SeanceImpression(const SeanceImpression&) = delete;
  SeanceImpression& operator=(const SeanceImpression&) = delete;
  QWidget* imprit() const { return imprit_; }

 private:
  QPointer<Grille> avant_;  // the window printed from may close meanwhile: a grid gone is never handed back
  QPointer<QWidget> imprit_;
};
// A SeanceImpression on the grid, then `fenetre` (imprit, or the preview) modal.
void imprimer(Grille* g, const TextesImpression& textes, const std::function<void(QWidget*)>& reglage,
              const QString& fenetre);
// config2 shown on the grid (modal or not); grilleactive stays on it while config2 works.
void configurer(Grille* g, bool modal);
}  // namespace cyclegrilles

template <class Base>
class FenetreGrille : public Base {
 protected:
  using Base::Base;
  using Disposition = cyclegrilles::Disposition;
  using TextesImpression = cyclegrilles::TextesImpression;

  // The layout file is the window's line in the table of screens when none is given.
  void grille(Grille* g) { grille(g, ecran::dispositionde(this->objectName())); }
  void grille(Grille* g, const QString& fichier, int16_t gauche = -1, int16_t haut = -1) {
    Disposition d{g, {}, gauche, haut};
    if (!fichier.isEmpty()) d.fichier = [fichier] { return fichier; };
    grilles_.push_back(d);
  }
  void grille(Disposition d) { grilles_.push_back(std::move(d)); }
  const std::vector<Disposition>& grilles() const { return grilles_; }

  // False when a declared layout file was missing or could not be read (the grid stays as built).
  bool chargergrilles() { return cyclegrilles::charger(this->ecran(), grilles_); }
  bool grillemodifiee() const { return ecran::modifiee(this->ecran()); }
  void marquergrille(bool modifiee) { ecran::marquer(this->ecran(), modifiee); }
  void imprimergrille(Grille* g, const cyclegrilles::TextesImpression& textes,
                      const std::function<void(QWidget*)>& reglage = {},
                      const QString& fenetre = QStringLiteral("imprit")) {
    cyclegrilles::imprimer(g, textes, reglage, fenetre);
  }
  void configurergrille(Grille* g, bool modal = false) { cyclegrilles::configurer(g, modal); }

  void fermeturegrilles() override { cyclegrilles::fermer(this->ecran(), grilles_); }

 private:
  std::vector<Disposition> grilles_;
};
