// The list g3 and the two card grids g2(0), g2(1): their lines, captions and
// cells, and the connection of their events.
#include <QVBoxLayout>

#include "core/piege.h"
#include "core/textes.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "players/fichejoueurs.h"
#include "players/jox.h"

namespace {

// A grid of the window, headers and grid lines as the card shows them.
Grille* grillejox(QWidget* parent, const QString& nom, int lignes, int colonnes) {
  auto* g = new Grille(parent);
  g->setObjectName(nom);
  g->setMaxCols(colonnes);
  g->setMaxRows(lignes);
  g->setEditEnterAction(0);
  return g;
}

}  // namespace

void jox::construiregrilles() {
  g3_ = grillejox(cach_, QStringLiteral("g3"), 65, 1);
  g3_->setGeometry(10, 40, 260, 470);
  g3_->setColWidth(0, 600);
  g3_->setColWidth(1, 3000);
  g3_->setCol(1);
  g3_->setRow(-1);
  g3_->setCellType(typecellule::texte);
  g3_->setTypeMaxEditLen(25);
  // A pasted text meets the rules its keys meet, under their title: no accent they refuse,
  // said in the words of a paste, then the file's code page.
  g3_->setControleSaisie([this](int c, int r, const QString& t) {
    const QString accent = fichejoueurs::accentajoute(g3_->GetText(c, r), t, !g3_->controleParEditeur());
    return accent.isEmpty() ? motifcaractere(t, lieuhorspage()) : accent;
  });
  g3_->setPresentationControle(
      [](const QString&) { return Grille::BoiteControle{QStringLiteral("Saisie des joueurs"), ui::style::Critique}; });
  g3_->setCellulesNom([](int c, int) { return c == 1; });
  connect(g3_, &Grille::Change, this, [this](int c, int r) {
    souspiege(QStringLiteral("\"g3_Change\" de jox"), [&] { g3_Change(c, r); });
  });
  connect(g3_, &Grille::KeyPress, this, [this](int& k) {
    souspiege(QStringLiteral("\"g3_KeyPress\" de jox"), [&] { g3_KeyPress(k); });
  });
  connect(g3_, &Grille::LeaveCell, this, [this](int c, int r, int nc, int nr, bool& annuler) {
    souspiege(QStringLiteral("\"g3_LeaveCell\" de jox"), [&] { g3_LeaveCell(c, r, nc, nr, annuler); });
  });

  const QRect zone(290, 72, 590, 440);
  for (int i = 0; i < 2; ++i) {
    Grille* g = grillejox(cach_, QStringLiteral("g2%1").arg(i), 14, 2);
    g->setGeometry(zone);
    g->setColHeadersShow(false);
    g->setRowHeadersShow(false);
    g->setColWidth(1, 2900);
    g->setColWidth(2, 5700);
    g->setCol(1);
    g->setRow(-1);
    g->setCellType(typecellule::texte);
    g->setLock(true);
    g->setFontBold(true);
    g->setCol(2);
    g->setCellType(typecellule::texte);
    g->setTypeMaxEditLen(25);
    g->setProtect(true);
    for (int r = 1; r <= 14; ++r) g->setRowHeight(r, 400);
    controleansi(*g, lieuhorspage());  // a pasted text meets the rule its keys meet
    g->setCellulesNom([i](int c, int r) { return i == 0 && c == 2 && r == 1; });  // the first name
    g2_[size_t(i)] = g;
    connect(g, &Grille::Change, this, [this, i](int c, int r) {
      souspiege(QStringLiteral("\"g2_Change\" de jox"), [&] { g2_Change(i, c, r); });
    });
    connect(g, &Grille::KeyPress, this, [this](int& k) {
      souspiege(QStringLiteral("\"g2_KeyPress\" de jox"), [&] { g2_KeyPress(k); });
    });
    connect(g, &Grille::KeyDown, this, [this, i](int& k, int etat) {
      souspiege(QStringLiteral("\"g2_KeyDown\" de jox"), [&] { g2_KeyDown(i, k, etat); });
    });
  }
  connect(g2_[1], &Grille::ButtonClicked, this, [this](int c, int r, int) {
    souspiege(QStringLiteral("\"g2_ButtonClicked\" de jox"), [&] { g2_ButtonClicked(c, r); });
  });

  // Données générales: caption, cell kind and width of each line.
  struct Ligne {
    int ligne;
    const char* legende;
    int type;
    int largeur;
  };
  const Ligne generales[] = {
      {1, "Prénom", typecellule::texte, 25},         {2, "Date de Naissance", typecellule::date, 0},
      {3, "Lieu de naissance", typecellule::texte, 25}, {4, "Au club depuis", typecellule::liste, 10},
      {5, "Poste principal", typecellule::liste, 25}, {6, "Dossard attitré", typecellule::entier, 0},
      {7, "Adresse I", typecellule::texte, 32},       {8, "Adresse II", typecellule::texte, 25},
      {9, "Code Postal", typecellule::texte, 5},      {10, "Ville", typecellule::texte, 30},
      {11, "Téléphone ", typecellule::texte, 20},     {12, "Portable", typecellule::texte, 20},
      {13, "Adresse Internet", typecellule::texte, 50}, {14, "Zone libre", typecellule::texte, 25}};
  for (const Ligne& l : generales) lignecarte(g2_[0], l.ligne, QString::fromUtf8(l.legende), l.type, l.largeur);
  // The free line's caption is the one caption the user types over.
  g2_[0]->setCol(1);
  g2_[0]->setRow(14);
  g2_[0]->setLock(false);
  g2_[0]->setTypeMaxEditLen(25);
  g2_[0]->setBackColor(couleurs::rgb(255, 255, 200));

  const Ligne autres[] = {{1, "Catégorie", typecellule::liste, 25},
                          {2, "Nationalité", typecellule::liste, 25},
                          {4, "N° Licence", typecellule::texte, 20},
                          {5, "Type de la Licence", typecellule::liste, 25},
                          {6, "Date d'enregistrement", typecellule::date, 0},
                          {7, "Cotisation", typecellule::statique, 0},
                          {10, "Poids", typecellule::entier, 0},
                          {11, "Taille", typecellule::entier, 0},
                          {12, "Pointure", typecellule::entier, 0},
                          {14, "", typecellule::texte, 350}};
  for (const Ligne& l : autres) lignecarte(g2_[1], l.ligne, QString::fromUtf8(l.legende), l.type, l.largeur);
  Grille* g = g2_[1];
  g->SetText(1, 14, QStringLiteral("Commentaire") + CRLF + CRLF + QStringLiteral("(ou informations complémentaires)"));
  g->setCol(2);
  g->setRow(14);
  g->setTypeEditMultiLine(true);
  g->setRowHeight(14, 1500);
  g->setCol(1);
  g->setTypeEditMultiLine(true);
  g->setRow(7);
  g->setCol(2);
  g->setLock(true);
  // Line 8: the amount due or the licence amount, and the button to the fees window.
  g->setCol(1);
  g->setRow(8);
  g->setTypeHAlign(alignement::droite);
  g->setCol(2);
  g->setCellType(typecellule::bouton);
  g->setTypeButtonText(QStringLiteral("Détail..."));
  g->setLock(false);
  for (int r : {3, 9, 13}) g->setRowHeight(r, 90);
}

void jox::lignecarte(Grille* g, int ligne, const QString& legende, int type, int largeur) {
  g->SetText(1, ligne, legende);
  g->setCol(2);
  g->setRow(ligne);
  // A number is typed as text: what is stored is the text's leading number,
  // which a number cell, taking digits only, could not give ("-12-3" is -12).
  const bool nombre = typecellule::numerique(type);
  g->setCellType(nombre ? typecellule::texte : type);
  if (type == typecellule::statique) g->setLock(true);
  else g->setLock(false);
  if (nombre) {
    g->setTypeHAlign(alignement::droite);
    largeur = 6;
  }
  if ((type == typecellule::texte || nombre) && largeur > 0) g->setTypeMaxEditLen(largeur);
}
