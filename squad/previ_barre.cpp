// The toolbar of the planned line-ups and the grid's typing, marks, tips and drops.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <algorithm>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "squad/planprevi.h"
#include "squad/previ.h"

namespace {

const QString filtreprevib = QStringLiteral("BRALO-II (*.P~R *.p~r)");
// Drags carrying another label are ignored by both drag handlers below.
const QString etiquetteljo = QStringLiteral("ljo");
const QString refusmention =
    QStringLiteral("Seul la mention \"X\" est admise dans cette cellule. (ou Clic droit de la souris)");

}  // namespace

void previ::connecter() {
  Grille& g = *g1_;
  activersautsdepage(g);
  connect(g1_, &Grille::Change, this, [this](int, int) { modifie(); });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int) {
    // Key 46 cuts the selection to the clipboard. code is a reference, and setting it to 0 keeps
    // the key from being handled a second time.
    if (code == 46) {
      g1_->ClipboardCut();
      modifie();
      code = 0;
    }
  });
  connect(g1_, &Grille::KeyPress, this, [this](int& code) {
    Grille& g = *g1_;
    // Enter ends the edit where it is: the plan's sheet keeps the active cell on Enter.
    if (code == 13 && g.EditMode()) return;
    if (planprevi::refuse(g, g.ActiveCol(), g.ActiveRow(), QChar(code))) {
      code = 0;
      ui::msgbox(refusmention, ui::style::Critique, QStringLiteral("BRALO-II"));
    }
  });
  // A mark pasted or imported meets its keys' rule.
  g1_->setControleSaisie([this](int c, int r, const QString& t) {
    // One refused character refuses the whole text: on a player line's mark cell "X" passes and
    // "XA" does not. An empty text contains none, so clearing a mark passes. The text returned is
    // the reason, and an empty one means accepted.
    const bool refus = std::any_of(t.begin(), t.end(), [&](QChar k) { return planprevi::refuse(*g1_, c, r, k); });
    return refus ? refusmention : QString();
  });
  connect(g1_, &Grille::RightClick, this, [this](int genre, int col, int row, int, int) {
    if (genre != 1 || !planprevi::casemarque(*g1_, col, row)) return;
    // A toggle: "X" becomes empty, and anything else, a small x included, becomes "X".
    g1_->SetText(col, row, g1_->GetText(col, row) == QStringLiteral("X") ? QString() : QStringLiteral("X"));
    g1_->SetActiveCell(col, row);
  });
  connect(g1_, &Grille::TextTipFetch, this, [this](int col, int row, QString& texte, bool& montrer) {
    texte = planprevi::bulle(*g1_, col, row);
    montrer = !texte.isEmpty();
  });
  connect(g1_, &Grille::DragOver, this, [this](double x, double y, const QMimeData* m, bool& accepter) {
    if (glisser::lire(m).etiquette != etiquetteljo) return;
    accepter = true;
    if (QWidget* l = sourceljo()) curseurglisser(0, l);
    int col = 0, row = 0;
    g1_->GetCellFromScreenCoord(col, row, x, y);
    if (col > 0 && row > 0) cellulesouris(*g1_, x, y, 0);
  });
  connect(g1_, &Grille::DragDrop, this, [this](double, double, const QMimeData* m) {
    const glisser::Contenu c = glisser::lire(m);
    if (c.etiquette != etiquetteljo) return;
    souspiege(QStringLiteral("\"g1_DragDrop\" de previ"), [&] {
      // The drop's own coordinates are ignored: the name goes to the active cell, so the target
      // depends on DragOver having followed the pointer through cellulesouris.
      g1_->SetText(g1_->ActiveCol(), g1_->ActiveRow(), formatnompropre(c.texte.trimmed()));
      modifie();
    });
  });
}

// Carries out one button by its position. The work runs under souspiege, and a return inside the
// lambda leaves only the lambda. fin then decides whether the status label is refreshed: not after
// nouveau or supprimer, nor when ouvrir answers false.
void previ::commande(int n) {
  Grille& g = *g1_;
  g.setBlockMode(false);
  bool fin = true;
  souspiege(QStringLiteral("\"Bar\" du module Prévi"), [&] {
    // The toolbar takes no focus: what the open editor holds goes in before the plan is read,
    // and the rows, columns, sort or paste that follow are where it was typed.
    if (n != 30 && !g.validerEdition()) return;
    switch (n) {
      case 1: nouveau(); fin = false; break;
      case 2: fin = ouvrir(); break;
      case 4: enregistrer(); break;
      case 5: enregistrersous(); break;
      case 7: recharger(); break;
      case 8: supprimer(); fin = false; break;
      case 10: {
        imprimergrille(g1_, {.soustitre = planprevi::legende});
        break;
      }
      case 12: g.ClipboardCopy(); break;
      case 13:
        g.ClipboardPaste();
        modifie();
        break;
      case 15: trier(true); break;
      case 16: trier(false); break;
      case 18:
        planprevi::insererligne(g, g.ActiveRow());
        ajusterlignes(g, height() * 15, 600, 0);
        modifie();
        break;
      case 19:
        supprlignes(g, 1);
        // Closes the gaps left by the deletion: players 1, 2, 4, 5 become 1 to 4 again, and
        // officials are recounted separately.
        planprevi::numeroter(g);
        ajusterlignes(g, height() * 15, 600, 0);
        modifie();
        break;
      case 21: {
        const int c = std::max(1, g.ActiveCol());
        // The grid grows first, to make room for the columns moved right by the insertion at c.
        g.setMaxCols(g.MaxCols() + 1);
        g.InsertCols(c, 1);
        g.setVisibleCols(g.VisibleCols() + 1);
        centrer();
        modifie();
        break;
      }
      case 22: {
        const int c = g.ActiveCol();
        // Runs from the active column to the right edge of the selected block, or covers the
        // active column alone. With column 5 active and a block ending at 7, nb is 3 and 16
        // columns become 13.
        const int c2 = std::max(c, g.IsBlockSelected() ? g.SelBlockCol2() : c);
        if (c >= 1) {
          const int nb = c2 - c + 1;
          g.DeleteCols(c, nb);
          g.setMaxCols(std::max(0, g.MaxCols() - nb));
          if (g.VisibleCols() > g.MaxCols()) g.setVisibleCols(g.MaxCols());
        }
        g.ClearSelection();
        centrer();
        modifie();
        break;
      }
      case 24: afficherselecteur(g1_); break;
      case 26:
        g.setFocus();
        configurergrille(g1_, true);
        break;
      case 28: fusionselection(g); break;
      case 30: afficheraide(116); break;
      default: break;
    }
  });
  // A command may have closed the window, in which case its label is left alone.
  if (fin && !fermee()) statut();
}

void previ::trier(bool ascendant) {
  Grille& g = *g1_;
  // Without a block a and b stay equal, which planprevi::trier takes as a request for the whole
  // run of that kind.
  int a = g.ActiveRow(), b = a;
  if (g.IsBlockSelected()) {
    a = g.SelBlockRow();
    b = g.SelBlockRow2();
  }
  planprevi::trier(g, g.ActiveCol(), a, b, ascendant);
}

bool previ::chargerplan(const QString& chemin) {
  // Taken before the grid is filled, because sauver later passes this copy to exportergrillelue
  // along with the grid. Start-up, opening and reloading all load through here, so planlu_ is
  // renewed each time.
  planlu_ = modifieailleurs::lire(chemin);
  return chargergrille(*g1_, chemin);
}

bool previ::sauver(const QString& chemin) {
  if (!g1_->validerEdition()) return false;
  QString raison;
  const Sauvegarde s = exportergrillelue(*g1_, chemin, planlu_, &raison);
  // Three kinds of result: a plan written gives true, a failure shows its reason and gives false,
  // and any other outcome gives false with no message from here.
  if (s != Sauvegarde::manquee) return s == Sauvegarde::faite;
  ui::msgbox(QStringLiteral("La grille n'a pas été enregistrée dans le fichier ") + chemin + QStringLiteral(".") + CRLF + raison,
             ui::style::Critique, QStringLiteral("Enregistrer"));
  return false;
}

bool previ::ouvrir() {
  if (!verif()) return false;  // the plan shown, not saved as asked, stays
  ui::DialogueFichier d;
  d.titre = QStringLiteral("Ouvrir");
  d.filtre = filtreprevib;
  d.nom = fichieractif_;
  d.dossier = dossierdivers_;
  d.extension = QStringLiteral("P~R");
  const QString choisi = ui::fichierOuvrir(d).trimmed();
  // Cancelling, or picking the plan already shown, changes nothing; reading that one again from
  // disk is left to recharger.
  if (choisi.isEmpty() || choisi == fichieractif_) return true;
  if (planprevi::estmodele(choisi)) {
    fichieractif_ = choisi;
    ui::msgbox(QStringLiteral("Le fichier \"modele\" est un fichier reservé et il n'est pas possible de l'ouvrir."),
               ui::style::Critique, QStringLiteral("Ouvrir un fichier"));
    return false;
  }
  if (!planprevi::estplan(choisi) || !QFileInfo(choisi).isFile()) {
    ui::msgbox(QStringLiteral("Le fichier ") + choisi + QStringLiteral(" n'est pas une grille de composition des équipes (*.P~R)."),
               ui::style::Critique, QStringLiteral("Ouvrir un fichier"));
    return true;
  }
  if (!chargerplan(choisi)) return true;
  fichieractif_ = choisi;
  // Filling the grid may fire Change, which calls modifie, so the mark is cleared after the load
  // and not before it.
  marquergrille(false);
  g1_->setVisible(true);
  centrer();
  lb_->setVisible(false);
  voir(true);
  return true;
}

bool previ::enregistrer() {
  // A plan still under the template's path has no name yet, so one is asked for. With no file at
  // all nothing is written and only the mark is cleared.
  if (planprevi::estmodele(fichieractif_)) return enregistrersous();
  if (!fichieractif_.isEmpty() && !sauver(fichieractif_)) return false;
  marquergrille(false);
  return true;
}

bool previ::enregistrersous() {
  // The loop comes round again only for the reserved name; every other way through it returns.
  for (;;) {
    // The template's path is let through because it stands for a new plan still without a name.
    if (fichieractif_.isEmpty() || (!planprevi::estplan(fichieractif_) && !planprevi::estmodele(fichieractif_))) {
      ui::msgbox(QStringLiteral("Aucune grille n'est actuellement affichée"), ui::style::Critique,
                 QStringLiteral("Enregistrer"));
      return false;
    }
    if (!g1_->validerEdition()) return false;
    ui::DialogueFichier d;
    d.titre = QStringLiteral("Enregistrer sous");
    d.filtre = filtreprevib;
    d.nom = planprevi::estmodele(fichieractif_) ? QStringLiteral("Nom du fichier") : fichieractif_;
    d.dossier = dossierdivers_;
    d.extension = QStringLiteral("P~R");
    d.demanderRemplacement = true;
    const QString choisi = ui::fichierEnregistrer(d);
    if (choisi.isEmpty()) return false;
    if (planprevi::estmodele(choisi)) {
      ui::msgbox(QStringLiteral(" \"Modèle\" est un nom réservé, veuillez modifier svp."), ui::style::Critique,
                 QStringLiteral("Enregistrer sous..."));
      continue;
    }
    if (!sauver(choisi)) return false;
    // The new name is adopted only once the file is written, so a failed save keeps the former
    // one.
    fichieractif_ = choisi;
    marquergrille(false);
    return true;
  }
}

void previ::recharger() {
  // A new plan has no file of its own to go back to. For the others, unsaved changes are replaced
  // without a question.
  if (fichieractif_.isEmpty() || planprevi::estmodele(fichieractif_)) return;
  chargerplan(fichieractif_);
  marquergrille(false);
  centrer();
}

void previ::supprimer() {
  const QString f = fichieractif_.trimmed();
  if (f.isEmpty() || planprevi::estmodele(f) || !planprevi::estplan(f)) return;
  jouerson(0);
  // The second button is the default, so confirming without choosing does not delete the file.
  if (ui::msgbox(QStringLiteral("Attention !!") + CRLF + CRLF + QStringLiteral("Le fichier ") + fichieractif_ +
                     QStringLiteral(" va étre supprimé.") + CRLF + CRLF +
                     QStringLiteral("Le module sera ensuite fermé et vous devrez l'ouvrir à nouveau pour travailler sur la composistion de vos équipes"),
                 ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                 QStringLiteral("Supprimer")) != ui::reponse::Oui)
    return;
  if (!QFileInfo(f).isFile()) return;
  Globales& g = G();
  marquergrille(false);
  if (!QFile::remove(f)) {
    ui::msgbox(QStringLiteral("Le fichier ") + f + QStringLiteral(" n'a pas pu être supprimé."), ui::style::Critique,
               QStringLiteral("Supprimer"));
    return;
  }
  QString memoire;
  try {
    memoire = lirereglage(champs::fichiercompo);
  } catch (const ErreurExecution&) {
    memoire.clear();
  }
  // Otherwise the next opening would look for the deleted file. A setting that names another plan
  // is kept.
  if (memoire.trimmed() == f) {
    enregistrerreglage(champs::fichiercompo, QString());
  }
  fichieractif_.clear();
  // Has to be set before close, which leads to the methods that read it: fermetureacceptee then
  // skips the save question, and fermeture skips storing a path and puts the code back to 0.
  g.codeappel = 623;
  close();
}
