// The five menus of the match sheet window after "&Edition": "&Fichiers-Divers",
// "&Absences", "&Statistiques", "&Divers" (also the pop-up a(4)) and "&Aide".
// Most items open a window by name; the sheet's own actions follow.
#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "core/attente.h"
#include "core/buteurs.h"
#include "core/dates.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/optld.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/statut.h"
#include "core/textes.h"
#include "core/verifsaisie.h"
#include "matchsheets/equi.h"
#include "matchsheets/menusfeuille.h"
#include "matchsheets/operationsfeuille.h"
#include "platform/grille/grille.h"
#include "platform/shell/aide.h"
#include "platform/ui/dialogues.h"

namespace {

// One menu row. The index is both the slot of the action in its table (m1_ to m5_) and the number
// that the matching click method switches on, so a changed index must be changed in that switch
// too.
struct ElementMenu {
  int index;
  const char* texte;
  QKeyCombination touche;
};

constexpr int aidecontextuelleequi = 7, aidenotationequi = 28;

}  // namespace

// Fills the menu bar from the five lists below. List n becomes menu a_[n + 1], because a_[0] is
// the Edition menu, and its actions go to table n. barre_ and a0_ must exist before the call, and
// menu() later enables or greys the entries through a_.
void equi::construiremenus() {
  a_[0] = a0_;
  const char* titres[5] = {"&Fichiers-Divers", "&Absences", "&Statistiques", "&Divers", "&Aide"};
  const std::vector<ElementMenu> elements[5] = {
      {{0, "Fichier des &Buteurs de la journée", {}},
       {1, "&Classement des buteurs", {}},
       {3, "Fichiers individuels des &Joueurs", QKeyCombination(Qt::Key_F2)},
       {4, "&Liste des joueurs", QKeyCombination(Qt::Key_F5)},
       {5, "Informations &générales sur les joueurs", {}},
       {7, "Dates et heures des matchs", {}}},
      {{0, "&Absences de la journée", QKeyCombination(Qt::Key_F4)},
       {2, "Absences &Ponctuelles", {}},
       {4, "Absences de longue &durée", {}}},
      {{0, "Statistiques par &thèmes", {}},
       {2, "Statistiques &générales sur les joueurs", {}},
       {4, "Influence des conditions atmosphériques", {}},
       {5, "Influence de l'état du terrain", {}},
       {7, "Statistiques supplémentaires", {}},
       {9, "Vue globale de la journée de championnat", {}}},
      {{0, "&Moyenne d'âge de l'équipe", QKeyCombination(Qt::Key_F6)},
       {2, "&Base de la notation des joueurs", {}},
       {4, "&Copier l'équipe de la journée précédente", Qt::CTRL | Qt::Key_C},
       {6, "Composition de l'équipe sur le &terrain", Qt::CTRL | Qt::Key_T},
       {8, "Matchs non joués par l'équipe", {}},
       {10, "Voir le commentaire", QKeyCombination(Qt::Key_F7)},
       {12, "Listes prédéfinies  (arbitres, stades...)", Qt::CTRL | Qt::Key_A},
       {14, "Systèmes de jeu", Qt::CTRL | Qt::Key_J},
       {16, "&Police, Ecran", {}},
       {18, "Afficher l'aide dans la barre d'état (bas de l'écran)", {}}},
      {{0, "Aide contextuelle", {}}, {2, "Sommaire de l'aide", {}}, {4, "A Propos...", {}}}};
  // Each table needs room for its highest index, since the loop writes through bare pointers with
  // no bound check. The Divers list ends at 18, so m4_ needs at least 19 slots.
  QAction** tables[5] = {m1_.data(), m2_.data(), m3_.data(), m4_.data(), m5_.data()};
  for (int n = 0; n < 5; ++n) {
    QMenu* menu = barre_->addMenu(QString::fromUtf8(titres[n]));
    menu->setObjectName(QStringLiteral("a%1").arg(n + 1));
    a_[size_t(n + 1)] = menu;
    int suivant = 0;
    for (const ElementMenu& e : elements[n]) {
      // A hole in the indexes becomes a separator, so the rows must stay in ascending order. In
      // the first list, after index 1 suivant is 2; the next row has index 3, so slot 2 receives a
      // separator and slot 3 the item.
      for (; suivant < e.index; ++suivant) tables[n][suivant] = menu->addSeparator();
      QAction* a = menu->addAction(QString::fromUtf8(e.texte));
      // A row written with {} equals a default key combination and gets no shortcut.
      if (e.touche != QKeyCombination()) a->setShortcut(QKeySequence(e.touche));
      // The window's keys win over the grids' own (Ctrl+C, Ctrl+A ...).
      a->setShortcutContext(Qt::WindowShortcut);
      tables[n][e.index] = a;
      suivant = e.index + 1;
      // Copied because the slot outlives this function: e refers to a row of the local lists,
      // which are gone when the item is clicked.
      const int index = e.index;
      connect(a, &QAction::triggered, this, [this, a, n, index] {
        // A checked item's mark is switched by its action alone.
        if (a->isCheckable()) a->setChecked(!a->isChecked());
        souspiege(QStringLiteral("m%1_Click de Equi").arg(n + 1), [&] {
          switch (n) {
            case 0: m1_Click(index); break;
            case 1: m2_Click(index); break;
            case 2: m3_Click(index); break;
            case 3: m4_Click(index); break;
            default: m5_Click(index); break;
          }
        });
      });
    }
  }
  a4_ = a_[4];
  m4_[18]->setCheckable(true);
  // A load step that fails is skipped: without parameters the mark stays off.
  try {
    // Parameter 57 is the setting that aidebarredetat stores, so the mark starts as the user last
    // left it.
    lireparametres();
    m4_[18]->setChecked(G().enrpara[57].versbooleen());
  } catch (const std::exception&) {
  }
}

void equi::m1_Click(int index) {
  Globales& g = G();
  switch (index) {
    case 0: fenetres::affichermodal(QStringLiteral("butj")); break;
    case 1: buteursequipe(); break;
    // chercherequipe comes before ouvrirjoueurs, which is given the team number held in g. The
    // window ftxt opens only when verijo accepts, after the print title and the player text have
    // been emptied.
    case 3:
      g.titreimpr.clear();
      g.joueurtexte.clear();
      chercherequipe();
      ouvrirjoueurs(g.numequipe);
      if (operationsfeuille::verijo()) fenetres::affichermodal(QStringLiteral("ftxt"));
      break;
    case 4: montrerliste(); break;
    case 5: fenetres::afficher(QStringLiteral("eff")); break;
    case 7: fenetres::affichermodal(QStringLiteral("datrenc")); break;
    default: break;
  }
}

void equi::m2_Click(int index) {
  switch (index) {
    case 0: ouvrirabsences(); break;
    // The window opens only if ouvrirabsents reports success for the team just looked up.
    case 2:
      chercherequipe();
      if (ouvrirabsents(0)) fenetres::afficher(QStringLiteral("abst"));
      break;
    case 4: fenetres::afficher(QStringLiteral("absent")); break;
    default: break;
  }
}

void equi::m3_Click(int index) {
  Globales& g = G();
  switch (index) {
    case 0: fenetres::affichermodal(QStringLiteral("vracs")); break;
    case 2: fenetres::afficher(QStringLiteral("statequipe")); break;
    case 4:
    case 5:
      // The theme of atmo travels in the double-click mark: 0 the weather, 1 the pitch.
      g.dblclic = int16_t(index == 4 ? 0 : 1);
      fenetres::affichermodal(QStringLiteral("atmo"));
      break;
    case 7:
      g.typeliste = 2;
      fenetres::affichermodal(QStringLiteral("listeq2"));
      break;
    case 9: fenetres::afficher(QStringLiteral("journtotal")); break;
    default: break;
  }
}

// Actions of the Divers menu. The numbers are those of the fourth list in construiremenus, and the
// odd ones from 1 to 17 are its separators.
void equi::m4_Click(int index) {
  switch (index) {
    case 0: moyennedage(); break;
    case 2: basenotation(); break;
    case 4: copierjourneeprecedente(); break;
    case 6: composition(); break;
    case 8:
      journeesnonjouees();
      matchsnonjoues();
      break;
    case 10: fenetres::afficher(QStringLiteral("fcom")); break;
    case 12: listespredefinies(); break;
    case 14: fenetres::affichermodal(QStringLiteral("sysjeu")); break;
    case 16:
      // Shows or hides the child named cap; when it appears it is raised above its siblings and
      // takes the keyboard. Without such a child the item does nothing.
      if (QWidget* cap = findChild<QWidget*>(QStringLiteral("cap"))) {
        cap->setVisible(!cap->isVisible());
        if (cap->isVisible()) {
          cap->raise();
          cap->setFocus();
        }
      }
      break;
    case 18: aidebarredetat(); break;
    default: break;
  }
}

void equi::m5_Click(int index) {
  switch (index) {
    case 0: afficheraide(aidecontextuelleequi); break;
    case 2: shell::afficherSommaire(G().fichieraide); break;
    case 4: fenetres::affichermodal(QStringLiteral("Apropos")); break;
    default: break;
  }
}

// Works on the team and day of the sheet shown, or on the global ones when no sheet is valid.
// Besides the average it returns, it leaves the message and the count of substitutes in
// messagemoy_ and nbremplacantsmoy_, which the next call overwrites. The date goes in by
// reference.
QString equi::moy(QString& ladt, int) {
  const menusfeuille::Age a =
      menusfeuille::moy(ladt, montree_.valide ? montree_.numequipe : G().numequipe, montree_.valide ? montree_.journee : G().journee);
  messagemoy_ = a.messagemoy;
  nbremplacantsmoy_ = a.nbremplacantsmoy;
  return a.moyenne;
}

void equi::moyennedage() {
  Globales& g = G();
  chercherequipe();
  operationsfeuille::ouvrirfeuilles();
  // The sheet on screen decides the day; the global day serves only when no sheet is shown.
  const int jour = montree_.valide ? montree_.journee : g.journee;
  const QVector<JournRec> matchs = lignesrecherche::matchsdujour(jour, 1);
  // A day without a match row gives an empty date, since front() must not be called on an empty
  // vector.
  QString datelongue = matchs.isEmpty() ? QString() : nettoyerchaine(matchs.front().datetexte);
  QString datematch = datecourte(0, datelongue);
  QString aujourdhui = g.datejourus;
  menusfeuille::Age amatch, ajour;
  // The order of the two calls matters. The members written by moy keep the values of the last
  // call, and it is those of today's date that are copied into ajour just after.
  amatch.moyenne = moy(datematch);
  ajour.moyenne = moy(aujourdhui);
  ajour.messagemoy = messagemoy_;
  ajour.nbremplacantsmoy = nbremplacantsmoy_;
  // Starters are counted in column 2 of the grid on screen, not in the stored record, so names not
  // yet saved count as well. Cells holding only spaces do not.
  int titulaires = 0;
  for (int r = 1; r <= contenufeuille::lignes[contenufeuille::titulaires]; ++r)
    if (!ge_[contenufeuille::titulaires]->GetText(2, r).trimmed().isEmpty()) ++titulaires;
  ui::msgbox(menusfeuille::messageage(datematch, amatch, aujourdhui, ajour, titulaires), ui::style::Information,
             QStringLiteral("Moyenne d'âge pour la ") + texteordinal(jour, 0, QStringLiteral("journée")));
}

// Asks for the base of the players' marks and stores the answer as text in parameter 29, which the
// route and referee searches read back. A stored "0" or blank value is offered as "5", but nothing
// is written unless the user confirms a reply.
void equi::basenotation() {
  Globales& g = G();
  lireparametres();
  QString base = g.enrpara[29].verstexte();
  if (base.trimmed().isEmpty() || base.trimmed() == QLatin1String("0")) base = QStringLiteral("5");  // offered, not stored
  g.soustitreimpr = QStringLiteral("Notation");
  const QString reponse = ui::inputbox(QStringLiteral("Tapez la base de la notation.") + CRLF +
                                           QStringLiteral("Sur 5, 10, 20 ou autre..."),
                                       QStringLiteral("Notation"), base, g.fichieraide, aidenotationequi,
                                       verificationtexte(QStringLiteral("Notation")));
  // An empty reply leaves the stored base as it was.
  if (reponse.isEmpty()) return;
  modifierparametres(1, [&reponse](ParaRec& r1) { r1[29] = Valeur::texte(reponse); });
}

// Fills the grids from the sheet of the day before, without saving. With day 5 shown, day 4 is
// read and the result stays an unsaved change of day 5. Day 1 has no predecessor, so nothing
// happens.
void equi::copierjourneeprecedente() {
  if (!montree_.valide) return;
  const int D = montree_.journee;
  if (D < 2) return;
  // Day D - 1's stored sheet into the grids; the sheet stays bound to day D.
  const auto precedent = lignesrecherche::feuilles(montree_.numequipe, D - 1, D - 1);
  // Nothing has been touched yet, so a failed read or a day without a sheet leaves the grids
  // unchanged.
  if (!precedent || precedent->isEmpty()) return;
  const EquipRec& f = precedent->front();
  const contenufeuille::Regles regles{operationsfeuille::fndo, operationsfeuille::transcap};
  montrercontenu(contenufeuille::afficher(f, dureematch(), regles));
  // The copied starters are checked one by one with veriabs, as their names come from another day.
  // Blank places are skipped.
  for (const QString& t : f.titulaires) {
    QString nom = nettoyerchaine(t).trimmed();
    if (!nom.isEmpty()) veriabs(nom);
  }
  Grille& g4 = *ge_[contenufeuille::donnees];
  // montrercontenu lowered this flag when it finished, so it is raised again around the writes
  // that follow.
  affichage_ = true;
  // What belongs to the earlier match is wiped from the data grid: columns 2 and 4 throughout,
  // then rows 6 and 7 of column 3. Row 8 of column 2 is filled afterwards, because this loop would
  // erase it.
  for (int r = 1; r <= contenufeuille::lignes[contenufeuille::donnees]; ++r) {
    g4.SetText(2, r, QString());
    g4.SetText(4, r, QString());
  }
  g4.SetText(3, 6, QString());
  g4.SetText(3, 7, QString());
  QString entraineur = nettoyerchaine(f.infosmatch[1]);
  g4.SetText(2, 8, operationsfeuille::transcap(entraineur));
  affichage_ = false;
  // The global record is loaded with day D, the day this sheet is saved under, and not with the
  // day it was copied from.
  if (rouvrirfeuilleMontree()) lireenr(numero::equip, D, G().enrequip);
  // Set last, since the copy exists only in the grids: without the mark, leaving the sheet would
  // not offer to save it.
  feuillemodifiee_ = true;
}

// Opens the pitch window in three gates: the team's Compo file must exist or its creation be
// accepted, then pending changes of the sheet must be settled by proposersauver. A refusal at
// either step opens nothing. The call code is set before the window is shown.
void equi::composition() {
  Globales& g = G();
  const QString compo = cheminCourant(nomFichierNumerote("Compo", g.numequipe));
  if (!QFileInfo(compo).isFile() &&
      !demandercreation(QStringLiteral("\"Composition de l'équipe sur le terrain\""), 39))
    return;
  if (!proposersauver()) return;
  curseurattente();
  g.codeappel = 8654;
  fenetres::afficher(QStringLiteral("terrain"));
  curseurnormal();
}

void equi::listespredefinies() {
  afficheroptld(6);
  Grille& g4 = *ge_[contenufeuille::donnees];
  // The two lists are read after afficheroptld has returned, then put into the combo cells of rows
  // 3 (referees) and 10 (stadiums). The list applies to the current cell, so column and row are
  // set first.
  for (const auto& [row, elements] : {std::pair{3, operationsfeuille::listearbitres()},
                                      std::pair{10, operationsfeuille::listestades()}}) {
    g4.setCol(2);
    g4.setRow(row);
    g4.setTypeComboBoxList(elements);
  }
}

void equi::aidebarredetat() {
  QAction* a = m4_[18];
  // Qt switches a checkable action before it emits triggered, and the handler in construiremenus
  // switches it back. This is therefore the change that counts, and it must precede the write
  // below, which stores the new state.
  a->setChecked(!a->isChecked());
  // Not stored (said): the item shows the stored setting again.
  if (!modifierparametres(1, [a](ParaRec& r1) { r1[57] = Valeur::booleen(a->isChecked()); })) {
    a->setChecked(G().enrpara[57].versbooleen());
    return;
  }
  // Switching the help off puts the default line back in the bar; switching it on leaves the bar
  // as it is.
  if (!a->isChecked()) {
    stbar_->setAutoFillBackground(false);
    stbar_->setText(QStringLiteral("  BRALO-II,  Gestion des championnats de Football."));
  }
}
