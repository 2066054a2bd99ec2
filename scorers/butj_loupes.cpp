// The missed chances and duels of the day in g2: reading and saving them
// where the grid shows them, the switch between goals and misses, and the
// missed-chance statistics.
#include <QAction>
#include <QFileInfo>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "scorers/butj.h"
#include "scorers/butj_outils.h"

namespace {

// Toolbar buttons that act on the goals grid alone.
constexpr int boutonsbutsseuls[] = {3, 7, 9, 11, 13, 15};

}  // namespace

// Shows the misses of the current day in g2_. The lines start blank, so a file that does not open
// gives an empty grid. Either way accepteesloupes_ ends with LoupesRec::nblignes elements, which
// g2_Change relies on when it indexes by row.
void butj::ecril() {
  Globales& g = G();
  chercheradversaire(g.nomequipe);
  QVector<buts::LigneLoupe> lignes(LoupesRec::nblignes);
  if (ouvrirloupes(0)) {
    lireenr(numero::loupes, g.journee, g.enrloupes);
    lignes = buts::lignesloupes(g.enrloupes);
  }
  // While affichage_ is set, g2_Change ignores the cells being filled. The former value is put
  // back, so a caller that had already set it keeps it.
  const bool avant = affichage_;
  affichage_ = true;
  montrerloupes(*g2_, lignes);
  affichage_ = avant;
  accepteesloupes_ = lignes;
}

// Saves the grid for the team and day held in montre_, which may differ from the current ones in
// G(). False means nothing was confirmed as saved: creation refused, file not opened, or an error
// reported to the user.
bool butj::puterl() {
  Globales& g = G();
  const Montre m = montre_;
  {
    // Lives only in this inner block: the shared team is given back on every way out, before the
    // record is read.
    ContexteEquipe equipe(m.nomequipe, m.numequipe);
    bool ouvert = true;
    if (!QFileInfo(m.cheminloupes).isFile()) {
      ouvert = demandercreation(QStringLiteral("des tirs loupés de cette équipe"), 39) && ouvrirloupes(1);
    } else if (fichier(numero::loupes).chemin() != m.cheminloupes || !fichier(numero::loupes).estOuvert()) {
      ouvrirloupes(0);  // another window moved number 15
    }
    if (!ouvert) return false;
  }
  try {
    // Read before being filled, so that the fields remplirloupes does not set survive the write.
    lireenr(numero::loupes, m.journee, g.enrloupes);
    const bool dessin = g2_->ReDraw();
    g2_->setReDraw(false);
    buts::remplirloupes(g.enrloupes, lirelignesloupes(*g2_), buts::actions());
    ajusterlignes(*g1_, int(entwips(height())), 250, 0);
    g2_->setReDraw(dessin);
    ecrireenr(numero::loupes, m.journee, g.enrloupes);
    return true;
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Les loupés de la journée n'ont pas été enregistrés.\r\n\r\n") + erreurs::raison(e),
               ui::style::Exclamation, QStringLiteral("BRALO-II"));
  }
  return false;
}

void butj::g2_Change(int col, int row) {
  if (affichage_ || row < 1 || row > LoupesRec::nblignes || col < 1 || col > 3) return;
  buts::LigneLoupe& a = accepteesloupes_[row - 1];
  // Entry 0 is a filler, so the grid's column number serves directly as index.
  QString* accepte[4] = {nullptr, &a.joueur, &a.minute, &a.action};
  QString t = g2_->GetText(col, row);
  if (col == 1 && G().nompropre) {
    t = formatnompropre(t);
    // The formatted name is written back into the cell being handled; the flag keeps that write
    // from being taken as another edit.
    affichage_ = true;
    g2_->SetText(col, row, t);
    affichage_ = false;
  }
  *accepte[col] = t;
  modifier(true);
}

void butj::lbb_Click() {
  G().dblclic = 0;
  // The grid hidden now is the one to show next. isHidden gives the grid's own state, even while
  // the window itself is not on screen.
  const bool loupes = g2_->isHidden();
  g1_->setVisible(!loupes);
  g2_->setVisible(loupes);
  // Unsaved misses stay on screen: they are read again only when nothing is pending.
  if (loupes && !modifie()) ecril();
  lbb_->setText(loupes ? QStringLiteral("Buteurs de la journée") : QStringLiteral("Penalties ratés, tirs ou passes loupées..."));
  for (int n : boutonsbutsseuls) bar_[size_t(n)]->setEnabled(!loupes);
  lbo_->setVisible(!loupes);
  ime_->setVisible(!loupes);
  for (QWidget* w : {static_cast<QWidget*>(retour_), static_cast<QWidget*>(lbretour_), static_cast<QWidget*>(rates_)})
    w->setVisible(loupes);
}

// lbb_Click shows retour_ only along with the misses, so the same toggle leads back to the goals.
void butj::retour_Click() {
  effetbouton(lbb_, -1);  // pressed with retour
  effetbouton(imlbb_, -1);
  lbb_Click();
  G().dblclic = 0;
}

void butj::rates_Click() {
  G().dblclic = 0;
  fenetres::affichermodal(QStringLiteral("Loupes"));
}
