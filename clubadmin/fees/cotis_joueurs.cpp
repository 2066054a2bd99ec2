// The player list and its filters, the label buttons, and the panel that
// creates a player's fee file from a championship's team and players.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QTimer>

#include "championships/balayage.h"
#include "clubadmin/fees/cotis.h"
#include "clubadmin/fees/fichiercotis.h"
#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/listescombinees.h"
#include "core/listesoptions.h"
#include "core/messages.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "socle/chemins.h"

namespace {

// Shows the players who have a fee file and creates, renames or deletes those files. rempl fills
// l_ from the file names, narrowed by the team and category combos that rempliste builds from the
// files' contents; l_Click then makes the chosen entry fichiercotis_ and has inscr show it. The
// add panel works in a chain: lchp_Click fills the teams, le_Click the players, lc_Click the cells
// of g2_, and appliquer creates the file from those cells. The list handlers finish open cell
// edits first, and put the old choice back when a text is refused.
const QString totalitecotis = QStringLiteral("Totalité");

// A text no longer in the list falls back to entry 0, so the combo must be filled, with "Totalité"
// first, before this is called.
void remettrecombo(QComboBox* c, const QString& texte) {
  const int i = c->findText(texte);
  c->setCurrentIndex(i >= 0 ? i : 0);
  // "Totalité" and a single team make two entries, and the combo is hidden; it shows from the
  // third entry on.
  c->setVisible(c->count() > 2);
}

// A text of a player's record as the fee file takes it: up to its first NUL (a record never
// written is zero bytes), only what prints (its reader refuses a control byte), trimmed.
QString textejoueur(const QString& champ) { return texteimprimable(champ).trimmed(); }

// The player as the panel lists him, « Nom Prénom ».
QString nomjoueur(const JoueursRec& j) {
  return formatnompropre(textejoueur(j.nom), 0) + QLatin1Char(' ') + formatnompropre(textejoueur(j.prenom), 0);
}

void signaler(const QString& texte, const QString& titre = QStringLiteral("Cotisations")) {
  ui::msgbox(texte, ui::style::Critique, titre);
}

}  // namespace

// Index 0 is "Totalité" and -1 an empty combo: neither filters.
bool cotis::filtreactif(const QComboBox* c) const { return c->currentIndex() > 0; }

// Nothing is offered for saving here, and fichiercotis_ and cotismodifiee_ are left as they are:
// callers deal with unsaved typing before the grids are emptied.
void cotis::rempl() {
  enremplissage_ = true;
  // No account is shown until a player is chosen again: the panel's texts go as well.
  g1_[1]->ClearRange(2, -1, 2, -1, true);
  g1_[1]->SetText(4, 2, QString());
  g1_[1]->SetText(4, 5, QString());
  Grille* g = g1_[0];
  // Columns 4 to 8 of the account rows go back to plain black on white, so that no formatting of
  // one account stays under the next.
  g->setBlockMode(true);
  g->setCol(4);
  g->setRow(1);
  g->setCol2(8);
  g->setRow2(comptecotis::nblignes);
  g->setFontBold(false);
  g->setForeColor(0x000000);
  g->setBackColor(0xFFFFFF);
  g->setBlockMode(false);
  g->ClearRange(-1, -1, -1, -1, true);
  for (int c = 6; c <= 8; ++c) g->SetText(c, -998, QString());
  l_->clear();
  affiche_ = false;
  // Files are opened only when a filter is on. Without one the list comes from the names alone, so
  // an unreadable file is still listed and releve stays empty. With both filters on, a file must
  // match both.
  const bool parequipe = filtreactif(cbe_), parcategorie = filtreactif(cbc_);
  const QString equipe = cbe_->currentText().trimmed().toUpper(), categorie = cbc_->currentText().trimmed().toUpper();
  lectureunique::Releve releve;
  for (const QString& nom : fichiercotis::noms(dossiercotis_)) {
    if (parequipe || parcategorie) {
      CotisationsRec c;
      const lectureunique::Etat e = fichiercotis::lire(fichiercotis::chemin(dossiercotis_, nom), c);
      // A file that cannot be read matches no filter.
      releve.noter(nom, e);
      if (lectureunique::illisible(e)) continue;
      if (parequipe && c.equipe.trimmed().toUpper() != equipe) continue;
      if (parcategorie && c.categorie.trimmed().toUpper() != categorie) continue;
    }
    l_->addItem(nom);
  }
  if (l_->count() == 0) minu_->start();
  else minu_->stop();
  // Runs until l_Click stops it, once a player is chosen.
  timer1_->start();
  lb_->setText(l_->count() == 0 ? QStringLiteral("Créez votre 1er joueur svp.  (bouton \"Ajouter\")  svp")
                                : QStringLiteral("Cliquez sur un joueur svp."));
  enremplissage_ = false;
  direreleve(releve);
}

void cotis::rempliste() {
  // The choices are read before the combos are cleared, which would lose them; remettrecombo looks
  // for them again by text.
  const QString equipe = cbe_->currentText(), categorie = cbc_->currentText(), objet = cbt_->currentText();
  QStringList objets, equipes, categories;
  // The comparison is exact: "Senior" and "SENIOR" give two entries, while rempl compares in
  // capitals, so either entry lists the players of both.
  auto ajouter = [](QStringList& liste, const QString& texte) {
    const QString t = enleverblancsdroite(texte);
    if (!t.isEmpty() && !liste.contains(t)) liste.push_back(t);
  };
  lectureunique::Releve releve;
  for (const QString& nom : fichiercotis::noms(dossiercotis_)) {
    CotisationsRec c;
    const lectureunique::Etat e = fichiercotis::lire(fichiercotis::chemin(dossiercotis_, nom), c);
    releve.noter(nom, e);
    if (lectureunique::illisible(e)) continue;
    for (const QString& o : c.objets) ajouter(objets, o);
    ajouter(equipes, c.equipe);
    ajouter(categories, c.categorie);
  }
  const std::pair<QComboBox*, const QStringList*> listes[] = {{cbe_, &equipes}, {cbc_, &categories}, {cbt_, &objets}};
  for (const auto& [c, elements] : listes) {
    c->clear();
    // "Totalité" has to be entry 0 in each combo: filtreactif, listegenerale and cbt_Click take an
    // index above 0 as a real choice.
    c->addItem(totalitecotis);
    c->addItems(*elements);
  }
  remettrecombo(cbe_, equipe);
  remettrecombo(cbc_, categorie);
  remettrecombo(cbt_, objet);
  direreleve(releve);
}


void cotis::remplj() {
  lc_->clear();
  joueurspanneau_.clear();
  // Teams are numbered from 1 in the order lecturesprivees::equipes gave them, so row 0 of le_ is
  // team 1 and no selection gives 0. Sorting le_ would bring up another team's players.
  const int numero = le_->currentRow() + 1;
  if (numero <= 0 || dossierpanneau_.isEmpty()) return;
  const auto joueurs = lecturesprivees::joueurs(numero, dossierpanneau_);
  if (!joueurs) return;
  joueurspanneau_ = *joueurs;
  // Records never written hold zero bytes: empty places, as blank ones.
  for (const JoueursRec& j : joueurspanneau_)
    if (!textejoueur(j.nom).isEmpty()) lc_->addItem(nomjoueur(j));
}

// Selects by exact name and runs l_Click itself. A player the current filters keep out of l_ is
// not found, and nothing is chosen.
void cotis::choisirjoueur(const QString& nom) {
  for (int i = 0; i < l_->count(); ++i)
    if (l_->item(i)->text() == nom) {
      l_->setCurrentRow(i);
      l_Click();
      return;
    }
}

void cotis::l_Click() {
  if (!l_->currentItem()) return;
  if (!editionsfinies()) {
    // A refused text keeps its editor, and the list the account shown.
    gardel_->remettre();
    return;
  }
  // The offer to save comes while fichiercotis_ still names the account on screen; the next
  // statement replaces it.
  if (demanderenregistrer(cotismodifiee_)) puter();
  // The entry is the file's own name: trimmed, an older " Alpha" would open "Alpha".
  fichiercotis_ = l_->currentItem()->text();
  if (fichiercotis_.trimmed().isEmpty()) return;
  timer1_->stop();
  QFont f = lb_->font();
  f.setBold(true);
  lb_->setFont(f);
  inscr();
  // Asked after inscr, so the account is on screen behind the question. A successful renommer
  // comes back here through choisirjoueur, and the question returns only if the new name still has
  // a twin.
  if (ajumeau(fichiercotis::noms(dossiercotis_), fichiercotis_) && proposerrenommage(fichiercotis_, QStringLiteral("Cotisations"), dossiercotis_))
    renommer();
}

// filtre guards the combo just used, so a refused text puts back that combo and not the other one.
void cotis::filtre_Click(GardeListe* filtre) {
  if (!editionsfinies()) {
    filtre->remettre();
    return;
  }
  // The rebuild empties the grids: what was typed is offered for saving first.
  if (demanderenregistrer(cotismodifiee_)) puter();
  cotismodifiee_ = 0;
  rempl();
  // The list views read their players from l_, so they are rebuilt after rempl, and only when
  // their panel is showing.
  if (cad_->isHidden()) return;
  if (op_[0]->isChecked()) listegenerale();
  else thema2();
}

void cotis::btg_Click(int index) {
  // Help (6) opens even while an editor holds a refused text; the other buttons, closing the panel
  // included, wait until the text is accepted.
  if (index != 6 && !validersaisie()) return;
  switch (index) {
    case 0: ajouter(); break;
    case 1: puter(); break;
    case 2: supprimer(); break;
    case 3: renommer(); break;
    case 4: appliquer(); break;
    case 5: voir(-1); break;
    case 6: afficheraide(87); break;
    default: break;
  }
}

void cotis::supprimer() {
  if (!l_->currentItem() || fichiercotis_.isEmpty()) return;
  jouerson(0);
  const QString question = QStringLiteral("Voulez-vous vraiment supprimer le fichier ") + CRLF +
                           QStringLiteral("des cotisations de ") + l_->currentItem()->text() + QStringLiteral(" ?") +
                           CRLF + CRLF;
  // The second button, No, is the default, so pressing Enter at once deletes nothing.
  if (ui::msgbox(question, ui::style::OuiNon + ui::style::Question + ui::style::DefautBouton2,
                 QStringLiteral("SUPPRIMER")) != ui::reponse::Oui)
    return;
  const fichiercotis::Issue i = fichiercotis::supprimer(dossiercotis_, fichiercotis_);
  if (i.resultat != fichiercotis::Resultat::fait) {
    signaler(QStringLiteral("Le fichier des cotisations de ") + fichiercotis_ +
             QStringLiteral(" n'a pas été supprimé.") + CRLF + CRLF + i.raison);
    return;
  }
  // From here the account no longer exists: a modified flag left set would make the next click
  // offer to save it.
  fichiercotis_.clear();
  affiche_ = false;
  cotismodifiee_ = 0;
  g1_[0]->ClearRange(-1, -1, -1, -1, true);
  g1_[1]->ClearRange(2, -1, 2, -1, true);
  // The combos come first because the deleted player may have been the last of his team. With
  // "U13" chosen and gone, the combo returns to "Totalité" and rempl then lists everyone; the
  // other way round, the list would stay empty under "Totalité".
  rempliste();
  rempl();
}

void cotis::renommer() {
  if (!l_->currentItem() || fichiercotis_.isEmpty()) return;
  // The rebuild empties the grids: what was typed is offered for saving first.
  if (demanderenregistrer(cotismodifiee_)) puter();
  // Stored as the lists compare it: a leading blank would make a twin of another player.
  const QString reponse = nomstocke(
      ui::inputbox(QStringLiteral("Tapez le nouveau nom svp."), QStringLiteral("Renommer"), nomstocke(l_->currentItem()->text()),
                   verificationnom(longueurnommax, QStringLiteral("%1")), ui::Attendu::nom));
  // An empty answer leaves the file and the list untouched.
  if (reponse.isEmpty()) return;
  const fichiercotis::Issue i = fichiercotis::renommer(dossiercotis_, fichiercotis_, reponse);
  switch (i.resultat) {
    case fichiercotis::Resultat::fait: break;
    case fichiercotis::Resultat::existedeja:
      signaler(QStringLiteral("Un autre joueur a déjà un fichier de ce nom : ") + reponse + CRLF + CRLF +
                   QStringLiteral("Le fichier n'a pas été renommé."),
               QStringLiteral("Renommer"));
      return;
    case fichiercotis::Resultat::echec:
      signaler(QStringLiteral("Le fichier n'a pas été renommé.") + CRLF + CRLF + i.raison, QStringLiteral("Renommer"));
      return;
    default: return;  // refused names have been told by the check
  }
  // The combos are not rebuilt, since a new name changes no team, category or object. The list is,
  // and the player is selected again under his new name.
  fichiercotis_ = reponse;
  cotismodifiee_ = 0;
  rempl();
  choisirjoueur(fichiercotis_);
}

void cotis::ajouter() {
  if (demanderenregistrer(cotismodifiee_)) puter();
  Globales& g = G();
  lchp_->clear();
  const QString commun = chemins::sansSeparateurFinal(g.dossiercommun.trimmed());
  // Without a common folder the championship list stays empty, but the panel still opens.
  if (!chemins::sansdossier(commun))
    for (const balayage::Championnat& c : balayage::championnats(commun)) {
      // Two folders may bear one name: the item keeps its own.
      auto* item = new QListWidgetItem(c.nom, lchp_);
      item->setData(Qt::UserRole, c.dossier);
    }
  // The current championship is preselected by name, which in turn loads its teams; of two with
  // the same name, the first is taken.
  for (int i = 0; i < lchp_->count(); ++i)
    if (lchp_->item(i)->text() == g.nomchamp) {
      lchp_->setCurrentRow(i);
      lchp_Click();
      break;
    }
  // lchp_Click ends by emptying row 8, even after le_Click has written the team there, so the team
  // is put back here.
  g2_->SetText(1, 8, le_->currentItem() ? le_->currentItem()->text() : QString());
  voir(0);
}

void cotis::lchp_Click() {
  if (!lchp_->currentItem()) return;
  if (!editionsfinies()) {
    gardelchp_->remettre();
    return;
  }
  le_->clear();
  lc_->clear();
  joueurspanneau_.clear();
  dossierpanneau_ = lchp_->currentItem()->data(Qt::UserRole).toString();
  for (const ClassemRec& e : lecturesprivees::equipes(dossierpanneau_)) le_->addItem(formatnompropre(nettoyerchaine(e.nomequipe).trimmed(), 0));
  const QString courante = G().nomequipe.trimmed().toUpper();
  for (int i = 0; i < le_->count(); ++i)
    if (le_->item(i)->text().trimmed().toUpper() == courante) {
      le_->setCurrentRow(i);
      le_Click();
      break;
    }
  // Rows 2, 4, 6 and 8 hold the name, category, amount and team that appliquer reads; values from
  // the previous championship must not remain.
  for (int r : {2, 4, 6, 8}) g2_->SetText(1, r, QString());
}

void cotis::le_Click() {
  if (!le_->currentItem()) return;
  if (!editionsfinies()) {
    gardele_->remettre();
    return;
  }
  lc_->clear();
  for (int r : {2, 4, 6}) g2_->SetText(1, r, QString());
  g2_->SetText(1, 8, le_->currentItem()->text());
  remplj();
}

// An unknown category gives an empty text rather than a zero amount; upper and lower case count as
// equal.
QString cotis::montantcategorie(const QString& categorie) const {
  const OptlistRec l = listesoptions::liste(listesoptions::categories);
  const int k = listesoptions::rang(l, categorie, Qt::CaseInsensitive);
  return k < 0 ? QString() : comptecotis::textemontant(listesoptions::montant(l.valeurs[size_t(k)]));
}

void cotis::lc_Click() {
  if (!lc_->currentItem()) return;
  if (!editionsfinies()) {
    gardelc_->remettre();
    return;
  }
  const QString choisi = lc_->currentItem()->text();
  g2_->SetText(1, 2, choisi);
  // The player is found by his displayed name because remplj skips blank places: with places 0 and
  // 2 filled and 1 blank, row 1 of lc_ is element 2 here. Of two players displayed alike, the
  // first gives the category.
  for (const JoueursRec& j : joueurspanneau_) {
    if (nomjoueur(j).toUpper() != choisi.toUpper()) continue;
    const QString categorie = textejoueur(j.categorie);
    g2_->SetText(1, 4, categorie);
    g2_->SetText(1, 6, montantcategorie(categorie));
    break;
  }
  if (le_->currentItem()) g2_->SetText(1, 8, le_->currentItem()->text().trimmed());
}

void cotis::appliquer() {
  // Ends the edit in progress so that GetText returns what was just typed. The cells are what
  // counts, not the lists, so a name typed by hand is accepted too.
  if (!g2_->validerEdition()) return;
  const QString nom = nomstocke(g2_->GetText(1, 2));
  const CotisationsRec c = fichiercotis::nouveau(g2_->GetText(1, 4), g2_->GetText(1, 8), g2_->GetText(1, 6));
  const fichiercotis::Issue i = fichiercotis::creer(dossiercotis_, nom, c);
  switch (i.resultat) {
    case fichiercotis::Resultat::fait: break;
    case fichiercotis::Resultat::nomvide:
      signaler(QStringLiteral("Aucun joueur n'est inscrit dans la zone prévue."));
      return;
    case fichiercotis::Resultat::existedeja: signaler(QStringLiteral("Ce fichier a déjà été créé.")); return;
    case fichiercotis::Resultat::echec:
      signaler(QStringLiteral("Le fichier de ") + nom + QStringLiteral(" n'a pas été créé.") + CRLF + CRLF + i.raison);
      return;
    default: return;
  }
  // The new file may bring a new team or category, so both the list and the combos are rebuilt
  // before the player is selected and the panel closed.
  rempl();
  rempliste();
  choisirjoueur(nom);
  voir(-1);
}
