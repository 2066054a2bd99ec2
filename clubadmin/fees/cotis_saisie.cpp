// The entry view: one player's account in the entry grid and the summary
// panel, its follow-up as the user types, and its save.
#include <QLabel>
#include <QListWidget>

#include "clubadmin/fees/cotis.h"
#include "clubadmin/fees/fichiercotis.h"
#include "core/globales.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "socle/erreur.h"
#include "socle/nombres.h"

namespace {

constexpr uint32_t blanccotis = 0xFFFFFF, noircotis = 0x000000, ivoirecotis = 0xF0FFFF;  // RGB(255, 255, 240)
constexpr uint32_t rougesaisie = 0x0000FF, bleusaisie = 0xFF0000;
constexpr int lignetotauxcotis = -998;  // header row 3 of the entry grid, 2 of the lists
const QString negatifcotis =
    QStringLiteral("Une somme ne peut pas être négative.\r\n\r\nVeuillez inscrire un montant positif svp.");

double nombrecotis(const Grille* g, int col, int row) {
  auto* h = const_cast<Grille*>(g);
  h->setCol(col);
  h->setRow(row);
  const QString v = h->Value();
  return v.isEmpty() ? 0.0 : v.toDouble();
}

void ecrirenombrecotis(Grille* g, int col, int row, double v, bool videsinul) {
  if (videsinul && !(v > 0)) g->SetText(col, row, QString());
  else g->SetText(col, row, v);
}

void lookcotis(Grille* g, int col, int row, int col2, int row2, uint32_t fond, uint32_t texte, bool gras) {
  g->setBlockMode(true);
  g->setCol(col);
  g->setRow(row);
  g->setCol2(col2);
  g->setRow2(row2);
  g->setBackColor(fond);
  g->setForeColor(texte);
  g->setFontBold(gras);
  g->setBlockMode(false);
}

}  // namespace

void cotis::agencG() {
  lignetotaux(*g1_[2], 1, 7, 1, 3, 1, 2, 0xEEE6D5, 0xE8FFFF, 0xFF0000);
  lignetotaux(*g1_[0], 6, 8, 5, 3, 1, 2, 0xE0FBDB, 0xE8FFFF, 0xFF0000);
  g1_[0]->SetCellBorder(4, lignetotauxcotis, 8, lignetotauxcotis, 8, 0xFF0000, 1);
  g1_[0]->setCol(-1);
  g1_[0]->setRow(-1000);
  g1_[0]->setFontBold(true);
  lignetotaux(*g1_[3], 4, 7, 3, 2, 1, 2, 0xEEE6D5, 0xE8FFFF, 0xFF0000);
}

comptecotis::Lignes cotis::lirelignes() const {
  comptecotis::Lignes lignes;
  Grille* g = g1_[0];
  for (int r = 1; r <= comptecotis::nblignes; ++r) {
    comptecotis::Ligne& l = lignes[size_t(r - 1)];
    l.datelicence = g->GetText(1, r);
    l.versement = nombrecotis(g, 2, r);
    l.objet = g->GetText(4, r);
    l.date = g->GetText(5, r);
    l.du = nombrecotis(g, 6, r);
    l.verse = nombrecotis(g, 7, r);
  }
  return lignes;
}

void cotis::montrerlignes(const comptecotis::Lignes& lignes) {
  Grille* g = g1_[0];
  for (int r = 1; r <= comptecotis::nblignes; ++r) {
    const comptecotis::Ligne& l = lignes[size_t(r - 1)];
    g->SetText(1, r, l.datelicence);
    ecrirenombrecotis(g, 2, r, l.versement, true);
    g->SetText(4, r, l.objet);
    g->SetText(5, r, l.date);
    ecrirenombrecotis(g, 6, r, l.du, true);
    ecrirenombrecotis(g, 7, r, l.verse, true);
  }
}

void cotis::inscr() {
  enremplissage_ = true;
  CotisationsRec c;
  cotislu_ = modifieailleurs::lire(fichiercotis::chemin(dossiercotis_, fichiercotis_));
  bool nettoye = false;
  const lectureunique::Etat e = fichiercotis::lire(cotislu_.chemin, c, &nettoye);
  const QString nom = l_->currentItem() ? l_->currentItem()->text().trimmed() : fichiercotis_;
  if (lectureunique::illisible(e)) {
    // Not shown, so that no save writes the grids over the file.
    affiche_ = false;
    g1_[0]->ClearRange(-1, -1, -1, -1, true);
    g1_[1]->ClearRange(2, -1, 2, -1, true);
    g1_[1]->SetText(4, 2, QString());
    g1_[1]->SetText(4, 5, QString());
    lb_->setText(nom);
    enremplissage_ = false;
    cotismodifiee_ = 0;
    ui::msgbox(lectureunique::message(e, nom), ui::style::Exclamation, QStringLiteral("Cotisations"));
    return;
  }
  lb_->setText(nom + QStringLiteral("   -  ") + c.equipe.trimmed() + QStringLiteral("   -   ") + c.categorie.trimmed());
  Grille* g = g1_[0];
  g->setReDraw(false);
  g->setCol(-1);
  g->setRow(-1);
  g->setRowHidden(false);
  g->ClearRange(-1, -1, -1, -1, true);
  montrerlignes(comptecotis::lignesde(c));
  Grille* p = g1_[1];
  p->ClearRange(2, -1, 2, -1, true);
  p->SetText(4, 2, c.categorie.trimmed());
  p->SetText(4, 5, c.equipe.trimmed());
  p->SetText(2, 3, double(c.cotisation[0]));
  p->SetText(2, 4, double(c.avoir[0]));
  g->setReDraw(true);
  affiche_ = true;
  suivi();
  enremplissage_ = false;
  cotismodifiee_ = 0;
  listesperimees_ = 0;
  // Said once, once the account is shown: the lists and filters read the file as it is shown.
  if (nettoye && !nettoyesdits_.contains(cotislu_.chemin)) {
    nettoyesdits_ << cotislu_.chemin;
    ui::msgbox(fichiercotis::messagenettoye(nom), ui::style::Information, QStringLiteral("Cotisations"));
  }
}

void cotis::suivi() {
  Grille* g = g1_[0];
  const bool avant = enremplissage_;
  enremplissage_ = true;
  g->setReDraw(false);
  comptecotis::Lignes lignes = lirelignes();
  const comptecotis::Suivi s = comptecotis::suivi(lignes);
  lookcotis(g, 4, 1, 8, comptecotis::nblignes, blanccotis, noircotis, false);
  for (int r = 1; r <= comptecotis::nblignes; ++r) {
    const size_t k = size_t(r - 1);
    ecrirenombrecotis(g, 6, r, lignes[k].du, true);
    if (s.reste[k]) g->SetText(8, r, *s.reste[k]);
    else g->SetText(8, r, QString());
    if (s.derniere[k]) {
      lookcotis(g, 4, r, 8, r, ivoirecotis, noircotis, false);
      for (int c : {4, 8}) {
        g->setCol(c);
        g->setRow(r);
        g->setFontBold(true);
      }
      g->setCol(8);
      g->setForeColor(rougesaisie);
    }
    if (s.premiere[k]) {
      g->setCol(6);
      g->setRow(r);
      g->setForeColor(bleusaisie);
    }
  }
  g->setReDraw(true);
  enremplissage_ = avant;
  total();
}

void cotis::total() {
  comptecotis::Lignes lignes = lirelignes();
  const comptecotis::Suivi s = comptecotis::suivi(lignes);
  Grille* g = g1_[0];
  for (int c = 6; c <= 8; ++c) g->SetText(c, lignetotauxcotis, QString());
  g->SetText(6, lignetotauxcotis, s.totaldu);
  g->SetText(7, lignetotauxcotis, s.totalverse);
  g->SetText(8, lignetotauxcotis, s.totalreste);
  Grille* p = g1_[1];
  p->SetText(2, 1, s.totallicence);
  const comptecotis::Licence l = comptecotis::licence(nombrecotis(p, 2, 3), nombrecotis(p, 2, 4), s.totallicence);
  p->SetText(2, 5, l.sommedue);
  p->SetText(2, 7, l.reste);
}

// The toolbar, the images and the title bar take no focus: what an account's
// open editor holds goes in (with its Change, which marks the account) before
// a command reads it or asks whether to save.
bool cotis::validersaisie() { return g1_[0]->validerEdition() && g1_[1]->validerEdition(); }

void cotis::puter() {
  // Nothing is written while no account is shown: the grids are then empty, not the player's.
  if (fichiercotis_.isEmpty() || !affiche_ || !validersaisie()) return;
  suivi();
  const QString chemin = fichiercotis::chemin(dossiercotis_, fichiercotis_);
  CotisationsRec c;
  const lectureunique::Etat e = fichiercotis::lire(chemin, c);
  if (lectureunique::illisible(e)) {
    // Damaged since it was shown: what it holds is not replaced by a half-known record.
    ui::msgbox(QStringLiteral("Les cotisations de ") + fichiercotis_ + QStringLiteral(" n'ont pas été enregistrées.") +
                   CRLF + CRLF + lectureunique::message(e, fichiercotis_),
               ui::style::Exclamation, QStringLiteral("Cotisations"));
    return;
  }
  const comptecotis::Lignes lignes = lirelignes();
  comptecotis::reporter(lignes, c);
  Grille* p = g1_[1];
  c.restes[1] = float(nombrecotis(g1_[0], 8, lignetotauxcotis));
  c.cotisation[0] = float(nombrecotis(p, 2, 3));
  c.avoir[0] = float(nombrecotis(p, 2, 4));
  c.categorie = p->GetText(4, 2).trimmed();
  c.equipe = p->GetText(4, 5).trimmed();
  c.restes[0] = float(nombrecotis(p, 2, 7));
  try {
    if (!modifieailleurs::enregistrer(chemin, cotislu_,
                                      [&](const Releve* lu) { fichiercotis::ecrire(chemin, c, lu); }))
      return;
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Les cotisations de ") + fichiercotis_ + QStringLiteral(" n'ont pas été enregistrées.") +
                   CRLF + CRLF + erreurs::raison(e),
               ui::style::Exclamation, QStringLiteral("Cotisations"));
    return;
  }
  if (listesperimees_) rempliste();
  cotismodifiee_ = 0;
  listesperimees_ = 0;
}

void cotis::brancherregles() {
  // A payment's sum, typed, pasted or imported, is never below zero; the texts go into the fee
  // file (its code page). A number needs no place in the code page: the blanks that part its
  // thousands (« 1 234 », the thin ones included) are the number reader's.
  auto regle = [](bool nombre, bool somme, const QString& t) {
    double v = 0;
    if (nombre && lireNombre(t, v)) return somme && v < 0 ? negatifcotis : QString();
    return motiftexte(t);
  };
  g1_[0]->setControleSaisie([regle](int c, int, const QString& t) { return regle(c == 2 || c >= 6, c == 2 || c == 6 || c == 7, t); });
  g1_[0]->setPresentationControle([](const QString& refus) {
    return refus == negatifcotis ? Grille::BoiteControle{QStringLiteral("Cotisations"), ui::style::Exclamation}
                                 : Grille::BoiteControle();
  });
  g1_[1]->setControleSaisie([regle](int c, int, const QString& t) { return regle(c == 2, false, t); });
  // The panel's licence amount, and the new player's texts.
  g2_->setControleSaisie([regle](int, int r, const QString& t) { return regle(r == 6, false, t); });
}

void cotis::saisiechangee(int index, int col) {
  if (enremplissage_) return;
  if ((index == 0 && col == 4) || (index == 1 && col == 4)) listesperimees_ = -1;
  cotismodifiee_ = -1;
  suivi();
}
