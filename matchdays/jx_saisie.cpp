// Typing in the match-day grid: the keys of the goal cells, the draws rule,
// "F" and "P", the cursor after Enter, the current team following the cursor,
// the check of a team entered twice, and the swap of two cells with the right button.
#include <QKeyEvent>

#include "core/buteurs.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/piege.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "matchdays/jx.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"

namespace {

const QString libellesaisie = QStringLiteral("\"g1\" de JX");

bool colonnebuts(int c) { return c == 2 || c == 3; }
bool colonnenoms(int c) { return c == 1 || c == 4; }

const QString refusbuts = QStringLiteral(
    "Tapez un chiffre de 0 à 9 ou la lettre \"F\" (forfait) ou la lettre \"P\" (perdu sur tapis vert) ou la touche "
    "\"Suppr\" pour effacer des scores.");

// A goal cell's text by the rule of its keys, so that a paste meets it too: digits, « F »,
// « P » and blanks, or the « FG » of a general forfeit copied from another day; the keys'
// message when another character is there.
QString motifbuts(const QString& t) {
  if (t.trimmed().compare(QLatin1String("FG"), Qt::CaseInsensitive) == 0) return QString();
  for (QChar c : t)
    if ((c < u'0' || c > u'9') && !QStringLiteral("FPfp ").contains(c)) return refusbuts;
  return QString();
}

}  // namespace

void jx::brancherSaisie() {
  // A team typed or pasted goes into the match day's file: the names' rule, said before it is
  // stored; a pasted score meets the rule of the goal keys.
  g1_->setControleSaisie([](int c, int, const QString& t) {
    return colonnenoms(c) ? motifnomequipe(t) : colonnebuts(c) ? motifbuts(t) : QString();
  });
  g1_->setCellulesNom([](int c, int) { return colonnenoms(c); });
  connect(g1_, &Grille::KeyPress, this, [this](int& c) { souspiege(libellesaisie, [&] { g1_KeyPress(c); }); });
  connect(g1_, &Grille::KeyDown, this, [this](int& c, int etat) { souspiege(libellesaisie, [&] { g1_KeyDown(c, etat); }); });
  connect(g1_, &Grille::Change, this, [this](int c, int r) { souspiege(libellesaisie, [&] { g1_Change(c, r); }); });
  connect(g1_, &Grille::LeaveCell, this, [this](int c, int r, int nc, int nr, bool& annuler) {
    souspiege(libellesaisie, [&] { g1_LeaveCell(c, r, nc, nr, annuler); });
  });
  connect(g1_, &Grille::MouseUp, this,
          [this](int b, int etat, double x, double y) { souspiege(libellesaisie, [&] { g1_MouseUp(b, etat, x, y); }); });
  connect(g1_, &Grille::RightClick, this, [this](int genre, int c, int r, int x, int y) {
    souspiege(libellesaisie, [&] { g1_RightClick(genre, c, r, x, y); });
  });
}

void jx::g1_KeyPress(int& caractere) {
  // The half-time view is not the day's scores: nothing typed goes into it.
  if (vuemitemps_) {
    caractere = 0;
    return;
  }
  if (!colonnebuts(g1_->ActiveCol())) return;
  if (caractere == 'f') caractere = 'F';
  if (caractere == 'p') caractere = 'P';
  const bool accepte = (caractere >= '0' && caractere <= '9') || caractere == 'F' || caractere == 'P' ||
                       caractere == 8 || caractere == 9 || caractere == 13 || caractere == 27 || caractere == 32;
  if (accepte) return;
  caractere = 0;
  ui::bip();
  ui::msgbox(refusbuts, ui::style::Critique, QStringLiteral("BRALO-II"));
}

void jx::g1_KeyDown(int& code, int etat) {
  dernieretouche_ = code;
  if (code == 46 && etat == 0) {
    code = 0;
    effacerzone();
    return;
  }
  if (vuemitemps_ && etat == clavier::ctrl && (code == 'V' || code == 'X')) {
    code = 0;
    return;
  }
  if (code == 13 && etat == 0 && !vuemitemps_ && colonnebuts(g1_->ActiveCol())) {
    // Enter moves on in a goal cell even when the value typed is the one it
    // held: the change handler moves only after a change.
    const int c = g1_->ActiveCol(), r = g1_->ActiveRow();
    changevu_ = false;
    // A text refused there stays in its editor, and the cell with it.
    if (!g1_->validerEdition()) {
      code = 0;
      return;
    }
    if (!changevu_ && g1_->ActiveCol() == c && g1_->ActiveRow() == r) avancerapresbut(c, r);
    code = 0;
    return;
  }
  // Ctrl alone enters the list's team at its release (suivrectrl): Ctrl is
  // also the first key of every chord, which runs its own command only.
  if (code == 17 && etat == clavier::ctrl && G().panneauequipes) ctrlseul_ = true;
}

void jx::suivrectrl(QObject* objet, QEvent* e) {
  if (!ctrlseul_) return;
  switch (e->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Control) ctrlseul_ = false;
      return;
    case QEvent::MouseButtonPress:
    case QEvent::ApplicationDeactivate: ctrlseul_ = false; return;
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      auto* w = qobject_cast<QWidget*>(objet);
      if (k->key() != Qt::Key_Control || k->isAutoRepeat() || !w || w->window() != this) return;
      ctrlseul_ = false;
      if (!G().panneauequipes) return;
      souspiege(libellesaisie, [this] {
        if (entrerequipe(g1_->ActiveCol(), g1_->ActiveRow())) selectionsuivante();
      });
      return;
    }
    default: return;
  }
}

void jx::g1_Change(int c, int r) {
  Globales& g = G();
  const int16_t avant = journeemodifiee_;
  journeemodifiee_ = -1;
  if (g.codeappel == 7464) return;
  if (colonnebuts(c)) {
    changevu_ = true;
    const QString dom = enleverblancs(g1_->GetText(2, r)), ext = enleverblancs(g1_->GetText(3, r));
    if (!dom.isEmpty() && dom == ext && !g.nulsadmis) {
      const QString nul = QStringLiteral(
          "Vous avez indiqué, dans le fichier des paramètres, que les matchs nuls n'étaient pas "
          "autorisés.\r\n\r\nTapez le score des tirs au buts puis cliquez sur le bouton \"T\" à "
          "droite ou modifiez les paramètres.");
      // An import says it once, in its own message.
      if (g1_->importEnCours()) g1_->avertirImport(nul);
      else ui::msgbox(nul, ui::style::OK, QStringLiteral("BRALO-II"));
    }
    totalbuts(0);
    const QString texte = g1_->GetText(c, r);
    // The cursor follows the Enter key only; an import's cells come from a file.
    const bool entree = dernieretouche_ == 13 && !g1_->importEnCours();
    if (texte == QLatin1String("P")) {
      tapisvert(c, r);
    } else if (texte == QLatin1String("F")) {
      forfait(c, r);
      if (entree) g1_->SetActiveCell(2, r + 1);
    } else if (entree) {
      avancerapresbut(c, r);
    }
    return;
  }
  if (!colonnenoms(c)) return;
  if (g.nompropre) g1_->SetText(c, r, formatnompropre(g1_->GetText(c, r)));
  QString tape = enleverblancs(g1_->GetText(c, r));
  // An emptied cell names no team: no other empty cell is a duplicate of it.
  if (tape.isEmpty()) return;
  verifnoninscrit(tape, c, r);
  if (g.codeappel == 7) {
    g1_->SetText(c, r, g.nomequipe);
    g.codeappel = 0;
    return;
  }
  if (g.codeappel == 6) g.codeappel = 0;
  if (g.nomequipe.isEmpty() || tape == g.nomequipe) return;
  // The current team is the active cell's: another cell of a paste is not that team renamed,
  // nor a team an import brings in from a file.
  if (c != g1_->ActiveCol() || r != g1_->ActiveRow() || g1_->importEnCours()) return;
  // A team already entered was given another name: renamed everywhere after two questions.
  // Given up, the cell holds its team again: the day is as it was.
  if (renommercellule(c, r, enleverblancs(g1_->GetText(c, r))) == Renommage::abandonne) journeemodifiee_ = avant;
}

void jx::avancerapresbut(int c, int r) {
  if (c == 2) g1_->SetActiveCell(3, r);
  else g1_->SetActiveCell(2, r + 1);
}

void jx::verifnoninscrit(QString& mf, int ac, int ar) {
  mf = enleverblancs(mf).toUpper();
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    QString lieu;
    if (nomcompare(g1_->GetText(1, r)) == mf && !(ac == 1 && ar == r)) lieu = QStringLiteral(" (à domicile)");
    else if (nomcompare(g1_->GetText(4, r)) == mf && !(ac == 4 && ar == r)) lieu = QStringLiteral(" (à l'extérieur)");
    if (lieu.isEmpty()) continue;
    jouerson(1);
    G().codeappel = int16_t(ui::msgbox(mf + QStringLiteral(" est déjà inscrit à la ligne n° ") + QString::number(r) +
                                           lieu + QStringLiteral("\r\n\r\nVoulez-vous l'inscrire quand même ?"),
                                       ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                                       QStringLiteral("Inscrire les équipes")));
    return;
  }
}

void jx::g1_LeaveCell(int c, int r, int nc, int nr, bool&) {
  Globales& g = G();
  if (g1_->IsBlockSelected()) return;
  if (nc == -1 && nr == -1) {
    nc = c;
    nr = r;
  }
  if (!colonnenoms(nc)) return;
  g.nomequipe = nomcompare(g1_->GetText(nc, nr));
  inscrf();
  g.alexterieur = nc == 4 ? -1 : 0;
}

void jx::g1_MouseUp(int bouton, int etat, double x, double y) {
  g1_->setBlockMode(false);
  const int c = g1_->ActiveCol();
  if (colonnenoms(c)) {
    G().nomequipe = nomcompare(g1_->GetText(c, g1_->ActiveRow()));
    // Alt alone with the click: that team's scorers, and nothing else.
    if (etat == clavier::alt) {
      buteursequipe();
      return;
    }
  }
  if (bouton == 2 && G().panneauequipes) {
    cellulesouris(*g1_, x, y, 0);
    if (entrerequipe(g1_->ActiveCol(), g1_->ActiveRow())) selectionsuivante();
  }
}

void jx::g1_RightClick(int genre, int c, int r, int, int) {
  if (c < 1 || r < 1) {
    modifierentete(*g1_, c, r);
    return;
  }
  if (G().enrpara[58].versentier() == 0 || G().panneauequipes || vuemitemps_) return;
  g1_->SetActiveCell(c, r);
  if (genre == 0) {
    celluledroite_.texte = g1_->GetText(c, r);
    celluledroite_.row = r;
    celluledroite_.col = c;
    return;
  }
  if (celluledroite_.row < 1) return;
  const QString relachee = g1_->GetText(c, r);
  g1_->SetText(c, r, celluledroite_.texte);
  g1_->SetText(celluledroite_.col, celluledroite_.row, relachee);
  celluledroite_.row = 0;
  journeemodifiee_ = -1;
  totalbuts(0);
}
