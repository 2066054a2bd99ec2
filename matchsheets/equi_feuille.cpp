// The team and the day of the match sheet window, and one record shown in its grids.
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "matchsheets/equi.h"
#include "matchsheets/operationsfeuille.h"
#include "platform/grille/grille.h"
#include "platform/ui/gardeliste.h"

namespace {

using contenufeuille::titulaires, contenufeuille::changements, contenufeuille::avertissements, contenufeuille::remplacants, contenufeuille::donnees, contenufeuille::lignes, contenufeuille::colonnes, contenufeuille::libelledonnees, contenufeuille::afficher, contenufeuille::Regles;

constexpr uint32_t blancequi = 0xFFFFFF, rougeequi = 0x0000FF, noirequi = 0x000000;

int indexequipeequi(const QComboBox& l, const QString& nom) {
  const QString cherche = enleverblancs(nom).toUpper();
  for (int i = 0; i < l.count(); ++i)
    if (enleverblancs(l.itemText(i)).toUpper() == cherche) return i;
  return -1;
}

}  // namespace

void equi::activer() {
  Globales& g = G();
  deveniractive();
  const QString nom = enleverblancs(g.nomequipe).toUpper();
  if (montree_.valide && montree_.nomequipe == nom && montree_.journee == g.journee) {
    // The same sheet: nothing asked, nothing reloaded.
    retenirequipe();
    return;
  }
  // Another window moved the team or the day: the question is about the
  // sheet the grids still show, which stays as it is while its typing is
  // refused or its save failed.
  if (!proposersauver()) return;
  retenirequipe();
  const int index = indexequipeequi(*lcl_, nom);
  {
    const QSignalBlocker b(lcb_);
    lcb_->setMaximum(std::max<int>(1, g.nbjournees));
    lcb_->setMinimum(1);
    lcb_->setValue(g.journee);
  }
  if (index < 0) {
    // A team without a match-sheet file: the grids keep what they show, and the bar their day.
    if (montree_.valide) {
      const QSignalBlocker b(lcb_);
      lcb_->setValue(montree_.journee);
    }
    return;
  }
  lcl_->setCurrentIndex(index);
  lcl_Click(index, true, true);
  lcl_->update();
}

void equi::lcl_Click(int index, bool sansquestion, bool activation) {
  if (index < 0) return;
  if (!sansquestion && (!editionsfinies() || !proposersauver())) {
    // The sheet typed in stays on screen, and the list names its team.
    gardelcl_->remettre();
    return;
  }
  Globales& g = G();
  g.nomequipe = enleverblancs(lcl_->itemText(index)).toUpper();
  chercherequipe();
  // A listed team without a players file still shows its own sheet: number 6
  // never stays on the previous team.
  if (!operationsfeuille::ouvrirfeuilles() && !ouvrirequip(g.numequipe, 0)) {
    fichier(numero::equip).fermer();
    montree_ = FeuilleMontree();
    return;
  }
  lireenr(numero::classem, g.numequipe, g.enrclassem);
  fenetres::decharger(QStringLiteral("listj"));
  // On activation the grids are filled before anything is painted: no empty sheet shows first.
  if (!activation) QCoreApplication::processEvents();
  inscrfeuille();
  inscrabs();
}

void equi::lcb_Change(int valeur) {
  Globales& g = G();
  if (montree_.valide && valeur == montree_.journee && valeur == g.journee) return;
  if (!editionsfinies() || !proposersauver()) {
    lcb_->remettre();
    lblj_->setText(QString::number(lcb_->value()));
    return;
  }
  g.journee = int16_t(valeur);
  ouvrirjournee();
  if (!fichier(numero::equip).estOuvert()) return;
  inscrfeuille();
  inscrabs();
}

int equi::dureematch() {
  lireparametres();
  return G().enrpara[60].versentier();
}

void equi::inscrfeuille() {
  Globales& g = G();
  QString nom = g.nomequipe;
  chercheradversaire(nom);
  feuillelue_ = modifieailleurs::lire(fichier(numero::equip), fichier(numero::equip).chemin());
  lireenr(numero::equip, g.journee, g.enrequip);
  // The name-case option and the players' names read once for the whole sheet.
  const int casse = operationsfeuille::optioncasse();
  const operationsfeuille::NumerosJoueurs numeros;
  const Regles regles{[&numeros](QString& n, int defaut, int stocke) { return numeros(n, defaut, stocke); },
                      [casse](QString& t) { return operationsfeuille::transcapselon(t, casse); }};
  const contenufeuille::ContenuGrilles c = afficher(g.enrequip, dureematch(), regles);
  montrercontenu(c);
  setWindowTitle(titrejournee() +
                 (g.alexterieur ? QStringLiteral("  (à l'extérieur)") : QStringLiteral("  (à domicile)")) +
                 QStringLiteral("     -     ") + textematch(0));
  const QString date = textedatematch(3, 0);
  Grille& g0 = *ge_[titulaires];
  g0.SetText(1, 0, date.isEmpty() ? QStringLiteral("Titulaires") : date);
  g0.setCol(1);
  g0.setRow(0);
  g0.setFontBold(true);
  largeurtitulaires();
  lblj_->setText(QString::number(g.journee));
  {
    const QSignalBlocker b(lcb_);
    lcb_->setValue(g.journee);
  }
  montree_ = {true, g.numequipe, enleverblancs(g.nomequipe).toUpper(), g.journee, fichier(numero::equip).chemin()};
  feuillemodifiee_ = false;
  if (QWidget* fcom = fenetres::trouver(QStringLiteral("fcom"))) {
    QMetaObject::invokeMethod(fcom, "inscrf");
    activateWindow();
  }
}

void equi::montrercontenu(const contenufeuille::ContenuGrilles& c) {
  affichage_ = true;
  for (Grille* g : ge_) g->setReDraw(false);
  for (int i = titulaires; i <= donnees; ++i) {
    Grille& g = *ge_[size_t(i)];
    for (int r = 1; r <= lignes[size_t(i)]; ++r) {
      if (i == changements) {
        g.setCol(1);
        g.setRow(r);
        g.setCol2(6);
        g.setRow2(r);
        g.setBlockMode(true);
        g.setClip(c.cellules[size_t(i)][size_t(r - 1)].join(QLatin1Char('\t')));
        g.setBlockMode(false);
        const bool rouge = c.cellule(i, r, 2) == QLatin1String("C");
        g.setCol(2);
        g.setRow(r);
        g.setBackColor(rouge ? rougeequi : blancequi);
        g.setForeColor(rouge ? blancequi : noirequi);
        continue;
      }
      for (int col = 1; col <= colonnes[size_t(i)]; ++col) g.SetText(col, r, c.cellule(i, r, col));
      if (i == titulaires) {
        g.setCol(2);
        g.setRow(r);
        g.setFontBold(c.capitaines[size_t(r - 1)]);
      }
    }
  }
  for (Grille* g : ge_) g->setReDraw(true);
  affichage_ = false;
}

contenufeuille::ContenuGrilles equi::lirecontenu() const {
  contenufeuille::ContenuGrilles c;
  for (int i = titulaires; i <= donnees; ++i) {
    ge_[size_t(i)]->validerEdition();
    for (int r = 1; r <= lignes[size_t(i)]; ++r)
      for (int col = 1; col <= colonnes[size_t(i)]; ++col) c.cellule(i, r, col) = ge_[size_t(i)]->GetText(col, r);
  }
  for (int r = 1; r <= lignes[titulaires]; ++r) {
    ge_[titulaires]->setCol(2);
    ge_[titulaires]->setRow(r);
    c.capitaines[size_t(r - 1)] = ge_[titulaires]->FontBold();
  }
  return c;
}

void equi::verifeq() {
  contenufeuille::ContenuGrilles c = lirecontenu();
  contenufeuille::verifeq(c);
  affichage_ = true;
  for (int r = 1; r <= lignes[changements]; ++r) ge_[changements]->SetText(3, r, c.cellule(changements, r, 3));
  affichage_ = false;
}

void equi::voiradversaire() {
  if (!proposersauver()) return;
  if (!montree_.valide) return;
  // The opponent of the day shown; on a day without a match, nothing.
  const QString adversaire = operationsfeuille::adversairedujour(montree_.nomequipe, montree_.journee);
  if (adversaire.isEmpty() || operationsfeuille::equipeavecfeuilles(adversaire) == 0) return;
  const int index = indexequipeequi(*lcl_, adversaire);
  if (index < 0) return;
  G().nomequipe = adversaire;
  lcl_->setCurrentIndex(index);
  lcl_Click(index, true);
}
