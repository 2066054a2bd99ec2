// The menu bar of the championship window: the ten top menus with their
// items, the dispatch of "&Edition", "&Mise à Jour" and "&Options", and the menu a
// right click on the window pops up.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include "core/fenetres.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "matchdays/jx.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"

namespace {

// One row of a menu table. A touche left at its default means no shortcut, because remplirmenujx
// compares it with a default QKeyCombination before setting one.
struct Element {
  const char* libelle;  // UTF-8; "-" a separator, nullptr an index left out
  QKeyCombination touche = QKeyCombination();
};

// The items of one menu, in index order; each array slot gets its action.
template <std::size_t N>
void remplirmenujx(QMenu* menu, std::array<QAction*, N>& actions, std::initializer_list<Element> elements) {
  // i advances with the table, so an entry's position in the braces is the index that the click
  // handler later switches on. Inserting or moving an entry shifts those after it, and the case
  // labels and fixed subscripts must follow. The table must not be longer than the array, as
  // actions[i++] has no bounds check.
  std::size_t i = 0;
  for (const Element& e : elements) {
    if (!e.libelle) {  // an index the menu does not have
      // The slot is stepped over without being written, so later entries keep their numbers: in
      // m3_ the nullptr takes 13 and "&Vue d'ensemble des résultats" lands on 14, where
      // statistiques expects it.
      ++i;
      continue;
    }
    const QString l = QString::fromUtf8(e.libelle);
    // Separators are actions too and use up a number, which is why the handlers have gaps between
    // their cases (0, 2, 4 in m_Click).
    QAction* a = l == QLatin1String("-") ? menu->addSeparator() : menu->addAction(l);
    if (e.touche != QKeyCombination()) a->setShortcut(QKeySequence(e.touche));
    // The name is built from the menu's own, so the menu must have its final object name before it
    // is filled: "m2" and index 13 give "m213".
    a->setObjectName(menu->objectName() + QString::number(i));
    actions[i++] = a;
  }
}

// The position here is the number of the menu everywhere else: the subscript of a_, the argument
// of a_Click and the stored right-click choice. Reordering the titles would make a stored 8 pop up
// something other than "&Options".
const char* const titresmenus[10] = {"&Fichier", "&Edition", "&Mise à Jour", " &Divers  ", "Le Club  ", "&Statistiques",
                                     "Effe&ctif-Equipes", "&Buteurs/passeurs/Fautes/loupés...", "&Options", "&?"};

}  // namespace

// Works in three passes: create the ten top menus empty, name and fill them, then connect the
// items. The connecting comes last because brancher looks at the finished actions to decide which
// ones to skip.
void jx::construiremenu() {
  barremenus_ = ::barremenus(this);
  barremenus_->setObjectName(QStringLiteral("barremenus"));
  for (int i = 0; i < 10; ++i) {
    a_[size_t(i)] = barremenus_->addMenu(QString::fromUtf8(titresmenus[i]));
    // A provisional name; all ten menus are renamed below before their items are named after them.
    a_[size_t(i)]->setObjectName(QStringLiteral("a%1").arg(i));
    // aboutToShow fires just before the menu appears, from the bar as well as from a popup, so
    // a_Click can refresh texts and enabled states in time. i is captured by value because the
    // connection outlives the loop.
    connect(a_[size_t(i)], &QMenu::aboutToShow, this,
            [this, i] { souspiege(QStringLiteral("\"a_Click\" de JX"), [&] { a_Click(i); }); });
  }
  menufichier_ = a_[0];
  menufichier_->setObjectName(QStringLiteral("m"));
  remplirmenujx(menufichier_, m_,
                {{"&Gestion des championnats", Qt::CTRL | Qt::Key_G}, {"-"}, {"&Dossier commun"}, {"-"},
                 {"&Enregistrer", Qt::CTRL | Qt::Key_S}, {"-"}, {"&Imprimer"}, {"-"}, {"Calendrier"},
                 {"Calculatrice"}, {"-"}, {"&Quitter", Qt::CTRL | Qt::Key_Q}});
  // These handles repeat slots of m_, so the subscripts must follow the table above if an entry is
  // added or moved.
  menugestion_ = m_[0];
  menuenregistrer_ = m_[4];
  menuimprimer_ = m_[6];
  menuquitter_ = m_[11];
  a_[3]->setObjectName(QStringLiteral("md"));
  remplirmenujx(a_[3], md_,
                {{"Coupes,  tournois,  matchs Amicaux... "}, {"-"}, {"&Rechercher un match ou un joueur"}, {"-"},
                 {"&Gestion des Dates, heures, matchs remis...", Qt::CTRL | Qt::Key_R}, {"-"},
                 {"C&omparer 2 équipes"}, {"-"}, {"&Editeur de texte"}, {"-"}, {"&Convocations"}, {"-"},
                 {"Coti&sations"}, {"-"}, {"Le Tableau d'&Honneur"}, {"-"},
                 {"Elaboration des équipes pour les prochains matchs"}, {"-"},
                 {"Liens internet, (Résultats, mail,...)", Qt::CTRL | Qt::Key_I}});
  a_[4]->setObjectName(QStringLiteral("mc"));
  remplirmenujx(a_[4], mc_,
                {{"Le &Club, son Palmarès"}, {"-"}, {"Résultats des équipes du club"}, {"-"},
                 {"Stats et Buteurs/passeurs du club"}, {"-"}, {"Entraînements/Tests"}, {"-"},
                 {"Assiduité aux entraînements"}, {"-"}, {"Gestion des terrains"}});
  a_[5]->setObjectName(QStringLiteral("m3"));
  remplirmenujx(a_[5], m3_,
                {{"&Classement Général", QKeyCombination(Qt::Key_F4)}, {"-"}, {"C&lassements Généraux"}, {"-"},
                 {"&Tris divers", QKeyCombination(Qt::Key_F5)}, {"-"}, {"&Bilan de l'équipe sélectionnée"}, {"-"},
                 {"&Parcours de l'équipe sélectionnée"}, {"-"}, {"&Graphiques  (Courbes)"}, {"-"},
                 {"Vue d'ensemble du cha&mpionnat"}, {nullptr}, {"&Vue d'ensemble des résultats"},
                 {"Vue globale d'une journée"}, {"Vue d'ensemble par points acquis"}, {"-"},
                 {"Recor&ds des Equipes  (Séries...)"}, {"-"}, {"Calendrier du championnat, &résultats..."}, {"-"},
                 {"&Autres Stats  (Cartons, Sorties, Buts....)"}});
  a_[6]->setObjectName(QStringLiteral("m4"));
  remplirmenujx(a_[6], m4_,
                {{"E&ffectif de l'équipe", Qt::CTRL | Qt::Key_J}, {"&Liste des joueurs    (Création)"},
                 {"&Images de l'équipe"}, {"-"}, {"&Equipe, événements, recherches...", Qt::CTRL | Qt::Key_E},
                 {"Feuille de &match", Qt::CTRL | Qt::Key_M}, {"-"}, {"&Composition de l'équipe sur le terrain"},
                 {"-"}, {"Fichier des absences &ponctuelles"}, {"&Gestion des absences de longues durées"}, {"-"},
                 {"Stats par thèmes sur les joueurs "}, {"Stats générales sur les joueurs "}, {"-"},
                 {"Carrières des joueurs"}});
  a_[7]->setObjectName(QStringLiteral("m5"));
  remplirmenujx(a_[7], m5_,
                {{"&Buteurs, passeurs de la journée - Fautes, loupés, duels... "}, {"-"},
                 {"&Classement des buteurs"}, {"Classe&ment des passeurs"}, {"-"},
                 {"&Statistiques sur les buteurs et les passeurs"}, {"-"}, {"&Statistiques sur les loupés"}, {"-"},
                 {"Statistiques sur les buts &Encaissés"}});
  a_[9]->setObjectName(QStringLiteral("m7"));
  remplirmenujx(a_[9], m7_,
                {{"&Aide contextuelle"}, {"-"}, {"Aide (&Sommaire)"}, {"-"}, {"Votre &logo", Qt::CTRL | Qt::Key_L},
                 {"-"}, {"Astuce du jour"}, {"-"}, {"A &Propos..."}});

  QMenu* edition = a_[1];
  edition->setObjectName(QStringLiteral("m1"));
  // The parent matters: QAction::setMenu does not take ownership, so it is edition that deletes
  // both submenus.
  auto* permuter = new QMenu(QStringLiteral("&Permuter"), edition);
  permuter->setObjectName(QStringLiteral("m22"));
  auto* supprimer = new QMenu(QStringLiteral("&Supprimer"), edition);
  supprimer->setObjectName(QStringLiteral("m11"));
  remplirmenujx(edition, m1_,
                {{"&Annuler", Qt::CTRL | Qt::Key_Z}, {"-"}, {"&Permuter"}, {"-"}, {"&Supprimer"}, {"-"},
                 {"&Effacer la zone sélectionnée"}, {"-"}, {"Copier la zone sélectionnée", Qt::CTRL | Qt::Key_C},
                 {"Coller la zone copiée", Qt::CTRL | Qt::Key_V}, {"-"}, {"I&nsérer une journée"}, {"-"},
                 {"Ajouter une é&quipe"}});
  // Turns the plain entries 2 and 4 into submenu openers. This has to precede brancher, which
  // passes over actions that have a menu; otherwise they would be wired to m1_Click as well.
  m1_[2]->setMenu(permuter);
  m1_[4]->setMenu(supprimer);
  remplirmenujx(permuter, m22_, {{"Permuter les &clubs"}, {"-"}, {"Permuter les &scores"}, {"-"}, {"&Tout permuter"}});
  remplirmenujx(supprimer, m11_, {{"Supprimer la journée &affichée"}, {"-"}, {"Supprimer &plusieurs journées"}});
  a_[2]->setObjectName(QStringLiteral("m2"));
  remplirmenujx(a_[2], m2_,
                {{"&Nouvelle journée de championnat      ", QKeyCombination(Qt::Key_F2)}, {"-"},
                 {"&Inscrire les équipes pour la journée", QKeyCombination(Qt::Key_F3)}, {"-"},
                 {"Inscrire les matchs &retour"}, {"-"}, {"&Match perdu sur \"tapis vert\""}, {"&Forfait Général"},
                 {"-"}, {"&Barème, ordre des tris, pénalités, bonus", QKeyCombination(Qt::Key_F11)}, {"-"},
                 {"Inscrire la &Date de la journée", Qt::CTRL | Qt::Key_D}, {"-"},
                 {"Mise à &jour des classements", QKeyCombination(Qt::Key_F6)}});
  a_[8]->setObjectName(QStringLiteral("m6"));
  remplirmenujx(a_[8], m6_,
                {{"Police et couleur du titre"}, {"Police et couleur de la date"},
                 {"Police et couleur du tableau  (Aide)"}, {"-"}, {"Barre des icônes", QKeyCombination(Qt::Key_F7)},
                 {"Barre numérique", QKeyCombination(Qt::Key_F8)}, {"-"},
                 {"Permutation des équipes avec le Click droit"}, {"Centrage automatique du titre et du tableau"},
                 {"-"}, {"Sauver le tableau comme modèle"}, {"Charger le modèle de tableau"}, {"-"}, {"Click Droit"},
                 {"-"}, {"Paramètres généraux"}});
  // The two bars, the right-click swap and the automatic centring are on/off items; centring (8)
  // alone starts unchecked. setChecked emits toggled, not triggered, so setting these states runs
  // no click handler, whatever the order.
  for (int i : {4, 5, 7, 8}) {
    m6_[size_t(i)]->setCheckable(true);
    m6_[size_t(i)]->setChecked(i != 8);
  }
  // Each array has one handler that dispatches on the index.
  auto brancher = [this](auto& actions, const char* libelle, void (jx::*clic)(int)) {
    // The generic lambda accepts arrays of different sizes. libelle is kept as a bare pointer and
    // read again on every click, so callers must pass a string literal or something that lives as
    // long as the window.
    for (std::size_t i = 0; i < actions.size(); ++i) {
      // The null test covers the index left out of m3_ and relies on slots that were never filled
      // being null.
      if (!actions[i] || actions[i]->isSeparator() || actions[i]->menu()) continue;
      connect(actions[i], &QAction::triggered, this, [this, i, libelle, clic] {
        souspiege(QStringLiteral("\"%1\" de JX").arg(QLatin1String(libelle)), [&] { (this->*clic)(int(i)); });
      });
    }
  };
  brancher(m1_, "m1_Click", &jx::m1_Click);
  brancher(m22_, "m22_Click", &jx::m22_Click);
  brancher(m11_, "m11_Click", &jx::m11_Click);
  brancher(m2_, "m2_Click", &jx::m2_Click);
  brancher(m6_, "m6_Click", &jx::m6_Click);
  brancher(m_, "m_Click", &jx::m_Click);
  brancher(md_, "md_Click", &jx::md_Click);
  brancher(mc_, "mc_Click", &jx::mc_Click);
  brancher(m3_, "m3_Click", &jx::m3_Click);
  brancher(m4_, "m4_Click", &jx::m4_Click);
  brancher(m5_, "m5_Click", &jx::m5_Click);
  brancher(m7_, "m7_Click", &jx::m7_Click);
}

// The message shown when a command needs a team and none is chosen; equiperequise calls it with
// the beep.
void jx::msgequipe(bool bip) {
  if (bip) ui::bip();
  ui::msgbox(msgchoixequipe_, ui::style::Information, QStringLiteral("BRALO-II"));
}

void jx::m1_Click(int index) {
  // The menu takes no focus: what the open editor holds goes in first, with its checks, and
  // the command acts on it.
  if (!g1_->validerEdition()) return;
  // Later property settings address single cells.
  g1_->setBlockMode(false);
  // Indexes 2 and 4 have no case because those entries open the submenus served by m22_Click and
  // m11_Click.
  switch (index) {
    case 0:
      bt1_MouseUp(1);
      break;
    case 6:
      effacerzone();
      break;
    case 8:
      g1_->ClipboardCopy();
      break;
    case 9:
      collerzone();
      break;
    case 11:
      insererjournee();
      break;
    case 13:
      nouvelleequipe();
      break;
    default:
      break;
  }
}

// The raw item index goes through, so permuter receives 0 for the clubs, 2 for the scores and 4
// for both. An entry refused by the cell editor cancels the command.
void jx::m22_Click(int index) {
  if (g1_->validerEdition()) permuter(index);
}

// Index 2 is "Supprimer &plusieurs journées" and passes true; index 0, the day shown, passes
// false.
void jx::m11_Click(int index) {
  if (g1_->validerEdition()) supprimerjournees(index == 2);
}

void jx::m2_Click(int index) {
  switch (index) {
    case 0:
      nouvellejournee();
      break;
    case 2:
      bt1_MouseUp(3);
      break;
    case 4:
      matchsretours();
      break;
    case 6:
      scor_MouseUp(12);
      break;
    case 7:
      forfaitgeneral();
      break;
    case 9:
      fenetres::affichermodal(QStringLiteral("triclassg"));
      break;
    case 11:
      // Plays a plain right click on the date label. With no modifier lbd_MouseUp opens the
      // calendar; with Ctrl it would ask for a typed date instead.
      lbd_MouseUp(Qt::RightButton, Qt::NoModifier);
      break;
    case 13:
      majclassements();
      break;
    default:
      break;
  }
}

// Runs just before a top menu opens. Two of them have contents that depend on the current state: 6
// follows the chosen team, 8 the template file and the right-click setting.
void jx::a_Click(int index) {
  if (index == 6) return actualisereffectif();
  if (index != 8) return;
  Globales& g = G();
  // A template can be loaded only once one has been saved, so the item follows the presence of the
  // file each time the menu opens.
  m6_[11]->setEnabled(QFile::exists(g.dossierappli + QStringLiteral("/Journees.DEF")));
  int16_t& n = g.enrreglages.memoireseule().menucontextuel();  // a number out of range reads as menu 1
  // n is a reference, so the correction also changes the value it refers to, not just the text
  // below.
  if (n > 9 || n < 0) n = 0;
  // The text counts from 1 while the setting counts from 0: a stored 8 reads "Menu n° 9" followed
  // by the title of a_[8].
  m6_[13]->setText(QStringLiteral("Click Droit sur l'écran = Menu n° ") + QString::number(n + 1) + QStringLiteral("  (") +
                  a_[size_t(n)]->title() + QLatin1Char(')'));
}

// Pops up one of the bar's own menus rather than a copy, so a_Click refreshes it first and its
// items keep their handlers. ou must be in screen coordinates, as QMenu::popup expects.
void jx::menucontextuel(const QPoint& ou) {
  int n = G().enrreglages.menucontextuel();
  // Falls back to the first menu like a_Click, but on a local copy: the stored number stays as it
  // was.
  if (n < 0 || n > 9) n = 0;
  a_[size_t(n)]->popup(ou);
}
