// The player list (the team's own or a combined list), the match-day and
// team choosers, and the printing of one sheet per chosen player.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>

#include "clubadmin/callups/convoca.h"
#include "clubadmin/callups/convocation.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/listescombinees.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "platform/ui/dialogues.h"

// Fills l2_ and entrees_ together, line k of one matching entry k of the other. A missing result
// shows "Néant" with no entries behind it, so adresse() finds position 1 past the end and writes
// no name; a team without players just gives an empty list.
void Convoca::inscrlistej() {
  l2_->clear();
  const std::optional<QVector<convocation::Entree>> l = convocation::joueursequipe(G().numequipe);
  entrees_ = l.value_or(QVector<convocation::Entree>());
  if (!l) {
    l2_->addItem(QStringLiteral("Néant"));
    l2_->clearSelection();
    l2_->setCurrentRow(-1);
    return;
  }
  for (const convocation::Entree& e : entrees_) l2_->addItem(e.nom);
  if (l2_->count() > 0) {
    l2_->setCurrentRow(0);
    l2_->item(0)->setSelected(true);
  }
}

void Convoca::selecl2() {
  const QList<QListWidgetItem*> choisis = l2_->selectedItems();
  lnn_->setText(choisis.size() == 1 && l2_->currentItem() ? l2_->currentItem()->text()
                                                           : QStringLiteral("%1 joueurs").arg(choisis.size()));
}

// With option 1 ticked the sheet carries no player name, so the click is answered with a message
// and the name block is not touched.
void Convoca::l2_Click() {
  if (chke_[1]->isChecked()) {
    ui::msgbox(QStringLiteral("Vous avez coché la case \"") + QString::fromUtf8(convocation::libellesoptions[1]) +
                   QLatin1Char('"'),
               ui::style::Critique, QStringLiteral("Convocations"));
    lnn_->clear();
    return;
  }
  selecl2();
  adresse(l2_->currentRow() + 1);
}

void Convoca::cbl_Click() {
  // Also covers the -1 that reto_Click() sets when it goes back to the team's own list.
  if (cbl_->currentIndex() < 0) return;
  const QString fichier = cbl_->currentText() + QStringLiteral("_LJX");
  if (!chargercombinee(l2_, fichier)) {
    inscrlistej();
    reto_->hide();
    return;
  }
  // Each name keeps the player of its line, for his address.
  const QVector<LjxRec> lignes =
      lireprive<LjxRec>(cheminliste(fichier), 1, l2_->count()).value_or(QVector<LjxRec>());
  entrees_ = convocation::joueursliste(lignes);
  // The file may yield fewer lines than the list shows. Entries added here have no player, so
  // their names print without an address, and the loop below can index up to count().
  entrees_.resize(l2_->count());
  for (int k = 0; k < l2_->count(); ++k) entrees_[k].nom = l2_->item(k)->text();
  if (l2_->count() > 0) {
    l2_->setCurrentRow(0);
    l2_->item(0)->setSelected(true);
  }
  reto_->show();
}

void Convoca::reto_Click() {
  inscrlistej();
  reto_->hide();
  cbl_->setCurrentIndex(-1);
  l2_->setFocus();
}

void Convoca::cbj_Click() {
  marquergrille(true);
  // The chooser counts from 0 and days from 1. This precedes liste() and equipe(), which both read
  // the global day.
  G().journee = int16_t(cbj_->currentIndex() + 1);
  // The program's current day follows the chooser; its file with it.
  ouvrirjournee();
  liste();
  if (chke_[0]->isChecked()) {
    effacer(1, 24, 4, 38);
    equipe();
  }
}

void Convoca::cbn_Click() {
  marquergrille(true);
  Globales& g = G();
  g.nomequipe = cbn_->currentText().toUpper();
  // The team is settled before the calls below: inscrlistej() and equipe() go by numequipe,
  // liste() by nomequipe.
  chercherequipe();
  inscrlistej();
  liste();
  if (chke_[0]->isChecked()) {
    effacer(1, 24, 4, 38);
    equipe();
  }
  // Comes after the list is rebuilt, so the name block shows a player of the new team.
  adresse(l2_->currentRow() + 1);
}

// Index 2 sets up the printer, 1 previews and any other value prints.
void Convoca::btc_Click(int index) {
  if (index == 2) {
    ui::configurerImprimante(impression::imprimante(), QStringLiteral("Configuration de l'imprimante"), this);
    return;
  }
  imprimerfeuilles(index == 1);
}

void Convoca::imprimerfeuilles(bool apercu) {
  QVector<int> choisis;
  for (int k = 0; k < l2_->count(); ++k)
    if (l2_->item(k)->isSelected()) choisis.push_back(k + 1);
  // Printing makes one sheet per selected player and needs at least one; the preview shows the
  // sheet as it stands.
  if (!apercu && choisis.isEmpty()) return;
  // A cell still being edited is validated first; if either grid refuses, nothing is printed.
  if (!g1_->validerEdition() || !g2_->validerEdition()) return;
  // The letter prints as the sheet shows it: its headers and grid lines only when shown.
  const bool entetes = g1_->ColHeadersShow(), lignes = g1_->GridShowHoriz();
  // Presets the print window through its children's object names, then starts it by the name of
  // its method. A child that is not found is skipped.
  const auto reglage = [entetes, lignes](QWidget* imprit) {
    if (auto* c = imprit->findChild<QCheckBox*>(QStringLiteral("bord"))) c->setChecked(false);
    for (const char* nom : {"teteH", "teteG"})
      if (auto* c = imprit->findChild<QCheckBox*>(QString::fromLatin1(nom))) c->setChecked(entetes);
    if (auto* c = imprit->findChild<QCheckBox*>(QStringLiteral("grille"))) c->setChecked(lignes);
    if (auto* m = imprit->findChild<QLineEdit*>(QStringLiteral("margh"))) m->setText(QStringLiteral("200"));
    if (auto* m = imprit->findChild<QLineEdit*>(QStringLiteral("margB"))) m->setText(QStringLiteral("0"));
    QMetaObject::invokeMethod(imprit, "imprimer", Q_ARG(int16_t, 1));
    QCoreApplication::processEvents();
  };
  // The flag of option 5 is no part of the letter.
  const bool avant = chargement_;
  chargement_ = true;
  // Row 6 lies between the letterhead and the name block, so neither entete() nor adresse()
  // overwrites this flag. It is blanked for the printing and put back at the end.
  const QString drapeau5 = g1_->GetText(1, 6);
  g1_->SetText(1, 6, QString());
  if (apercu) {
    imprimergrille(g1_, {}, reglage, QStringLiteral("apercu"));
  } else {
    ReglagesImpression r;
    std::vector<StockCellules> feuilles;
    {
      const cyclegrilles::SeanceImpression seance(g1_, {}, reglage);
      r = g1_->reglagesImpression();
      r.automatique = true;
      // Positions count from 1: with the first and third lines selected, adresse(1) and adresse(3)
      // each compose the sheet, and a copy is taken after each.
      for (int k : choisis) {
        adresse(k);
        QCoreApplication::processEvents();
        feuilles.push_back(g1_->stock());
      }
    }
    // The pointers aim into feuilles, so they are collected once it has stopped growing; a
    // push_back() could move its elements and leave them dangling.
    std::vector<const StockCellules*> pages;
    for (const StockCellules& s : feuilles) pages.push_back(&s);
    impression::imprimer(pages, r, nullptr, this);
    // The sheet shows the last player printed.
    adresse(choisis.back());
  }
  g1_->SetText(1, 6, drapeau5);
  chargement_ = avant;
  curseurnormal();
}
