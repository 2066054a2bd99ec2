// The fee state of the card and its drop-down lists.
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/lectureunique.h"
#include "core/listesoptions.h"
#include "core/textes.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "players/infosjoueurs.h"
#include "players/jox.h"

QString jox::cot() {
  Globales& g = G();
  Grille* b = g2_[1];
  const QString nom = fichejoueurs::nomcotisation(g.enrjoueurs.nom, g.enrjoueurs.prenom);
  const QString chemin = fichejoueurs::fichiercotisation(g.dossiercommun, nom);
  if (chemin.isEmpty()) {
    b->SetText(1, 8, QString());
    return QString();
  }
  // Read privately: the fees window keeps number 25 on its own player.
  CotisationsRec c;
  const lectureunique::Etat e = lectureunique::lire(chemin, c, [](CotisationsRec& r) { r.nettoyer(); });
  if (lectureunique::illisible(e)) {
    b->SetText(1, 8, QString());
    // Said once, not at every move of the card.
    if (!cotisditees_.contains(chemin)) {
      cotisditees_ << chemin;
      ui::msgbox(lectureunique::message(e, nom), ui::style::Exclamation, QStringLiteral("Cotisations"));
    }
    return QString();
  }
  float du = 0;
  const QString etat = fichejoueurs::etatcotisation(c, du);
  b->SetText(1, 8, videsizero(du));
  return etat;
}

// Section 1 chooses among functions, other sections among posts. The list goes to the current
// cell, hence the column and row set first.
void jox::liste2() {
  g2_[0]->setCol(2);
  g2_[0]->setRow(5);
  g2_[0]->setTypeComboBoxList(
      listesoptions::listederoulante(section_ == 1 ? listesoptions::fonctions : listesoptions::postes));
}

void jox::listes() {
  QString annees;
  // Both bounds are included, and a tab ends each year, the last one too.
  for (int a = infosjoueurs::premierearrivee; a <= infosjoueurs::dernierearrivee; ++a) annees += QString::number(a) + QLatin1Char('\t');
  g2_[0]->setCol(2);
  g2_[0]->setRow(4);
  g2_[0]->setTypeComboBoxList(annees);
  const std::pair<int, int> lignes[] = {{listesoptions::categories, 1},
                                        {listesoptions::nationalites, 2},
                                        {listesoptions::licences, 5}};
  for (const auto& [liste, ligne] : lignes) {
    g2_[1]->setCol(2);
    g2_[1]->setRow(ligne);
    g2_[1]->setTypeComboBoxList(listesoptions::listederoulante(liste));
  }
}

void jox::montantcategorie() {
  const QString categorie = g2_[1]->GetText(2, 1).trimmed();
  const OptlistRec l = listesoptions::liste(listesoptions::categories);
  const int k = listesoptions::rang(l, categorie, Qt::CaseSensitive);
  // A category missing from the options gives a negative rank; the cell is then blanked and
  // valeurs is not indexed.
  g2_[1]->SetText(1, 8, k < 0 ? QString() : videsizero(listesoptions::montant(l.valeurs[size_t(k)])));
}
