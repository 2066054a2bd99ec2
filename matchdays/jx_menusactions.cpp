// What the items of "&Fichier", " &Divers  ", "Le Club  ", "&Statistiques",
// "Effe&ctif-Equipes", "&Buteurs/passeurs/Fautes/loupés..." and "&?" do. The
// windows they open belong to other subsystems and are reached by name.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "socle/chemins.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "core/twips.h"
#include "matchdays/jx.h"
#include "platform/shell/aide.h"
#include "platform/shell/programmes.h"
#include "platform/ui/dialogues.h"
#include "standings/historique.h"

namespace {

// The slow windows that the wait window goes before: it is theirs to remove it,
// which a placeholder does not do.
void apresattentemenus(const QString& nom) {
  // The callers put up the wait window first; opening nom comes before the test because the test
  // decides who takes the wait window down.
  fenetres::afficher(nom);
  if (fenetres::estprovisoire(nom)) fermerattente();
}

// Restores the pointer before the box opens: m3_Click has set the hourglass and puts it back only
// after statistiques returns, which is after the box is closed. Being void, it can be used
// directly in a return statement there.
void refusmenus(const QString& texte, const QString& titre) {
  curseurnormal();
  ui::msgbox(texte, ui::style::Critique, titre);
}

}  // namespace

// Checks the name alone and leaves numequipe untouched. Commands that go on to files named by
// number must call equipetrouvee as well, in that order.
bool jx::equiperequise() {
  if (!G().nomequipe.isEmpty()) return true;
  curseurnormal();
  msgequipe(true);
  return false;
}

bool jx::equipetrouvee() {
  // The files are named by number: a stale one would name another team's files.
  G().numequipe = 0;
  // The search reports through G().numequipe, which is why it is zeroed first: if team 7 was
  // current and the new name is not found, the result is 0 and false, not a leftover 7.
  chercherequipe();
  return G().numequipe > 0;
}

// Builds the name from numequipe, so equipetrouvee must have run for the current team. The number
// is padded to two digits: souche "EQUIP" with team 7 gives "EQUIP07" plus the extension, and team
// 12 gives "EQUIP12". With no valid number the answer is false.
bool jx::fichierequipe(const char* souche, const char* extension) const {
  const int n = G().numequipe;
  if (n < 1) return false;
  const QString nom = QString::fromLatin1(souche) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) +
                      QString::fromLatin1(extension);
  return QFileInfo(cheminCourant(nom)).isFile();
}

void jx::m_Click(int index) {
  switch (index) {
    case 0:
      gestionchampionnats();
      break;
    case 2:
      fenetres::affichermodal(QStringLiteral("paraclub"));
      break;
    case 4:
      valider();
      break;
    case 6:
      fenetres::afficher(QStringLiteral("agenc"));
      break;
    case 8: {
      // The plain calendar: no hand-over box, and the height of the design.
      QWidget* c = fenetres::charger(QStringLiteral("Cale"));
      if (!c) break;
      // The design height is in twips and converted by integer division; with 15 twips to the
      // pixel it would give 233. The layout's minimum wins when it is larger, so nothing is cut
      // off.
      c->resize(c->width(), std::max(c->minimumSizeHint().height(), 3500 / twipsparpixel));
      fenetres::afficher(QStringLiteral("Cale"));
      // chk is hidden on this path; lbd_MouseUp opens the same window and leaves the box alone.
      if (auto* chk = c->findChild<QWidget*>(QStringLiteral("chk"))) chk->hide();
      break;
    }
    case 9:
      if (!shell::ouvrircalculatrice())
        ui::msgbox(QStringLiteral("Aucune calculatrice n'est installée sur cet ordinateur."), ui::style::Information,
                   QStringLiteral("Calculatrice"));
      break;
    case 11:
      // close() goes through the window's close event, so any check made there applies to this
      // item too.
      close();
      break;
    default:
      break;
  }
}

void jx::md_Click(int index) {
  Globales& g = G();
  switch (index) {
    case 0:
      if (!equiperequise()) return;
      // The result is not tested here: whether the window opens depends on ouvrircoupes.
      chercherequipe();
      if (ouvrircoupes()) fenetres::afficher(QStringLiteral("amical"));
      break;
    case 2:
      fenetres::affichermodal(QStringLiteral("rencontre"));
      break;
    case 4:
      fenetres::affichermodal(QStringLiteral("datrenc"));
      fenetres::decharger(QStringLiteral("datrenc"));  // the next opening reads the files again
      break;
    case 6:
      if (!equiperequise()) return;
      // The comparison reads the history only: the day shown stays the current one.
      historiquesansdeplacer();
      fenetres::affichermodal(QStringLiteral("compar"));
      break;
    case 8:
      // Has to be set before the window opens, since affichermodal comes back only when it is
      // closed.
      g.ftxtdepuisjx = -1;
      fenetres::affichermodal(QStringLiteral("ftxt"));
      break;
    case 10:
      fenetres::afficher(QStringLiteral("Convoca"));
      break;
    case 12:
      fenetres::affichermodal(QStringLiteral("cotis"));
      break;
    case 14:
      // The order counts: a missing name gets the message, and the number looked up next is what
      // fichierequipe uses on the following line.
      if (!equiperequise() || !equipetrouvee()) return;
      // An existing file opens straight away; otherwise the user is offered its creation, and
      // declining leaves without opening the window.
      if (!fichierequipe("tablho") && !demandercreation(QStringLiteral("tableau d'honneur"), 39)) return;
      fenetres::afficher(QStringLiteral("honneur"));
      break;
    case 16:
      fenetres::afficher(QStringLiteral("previ"));
      break;
    case 18:
      fenetres::affichermodal(QStringLiteral("webb"));
      break;
    default:
      break;
  }
}

void jx::mc_Click(int index) {
  switch (index) {
    case 0:
      curseurattente();
      fenetres::afficher(QStringLiteral("leclub"));
      curseurnormal();
      break;
    case 2:
      afficherattente();
      apresattentemenus(QStringLiteral("Syntclub"));
      curseurnormal();
      break;
    case 4:
      afficherattente();
      apresattentemenus(QStringLiteral("resuclub"));
      break;
    case 6:
      fenetres::afficher(QStringLiteral("entrain"));
      break;
    case 8:
      // The folder itself is the sign that training data exists; a plain file called "tests" would
      // not pass isDir.
      if (QFileInfo(chemins::resoudre(G().dossiercommun, QStringLiteral("tests"))).isDir()) {
        fenetres::afficher(QStringLiteral("assid2"));
      } else {
        ui::msgbox(QStringLiteral("Aucun entraînement n'a encore été créé.") + CRLF + CRLF +
                       QStringLiteral("Voir le module \"Entraînements/Tests\".") + CRLF,
                   ui::style::Critique, QStringLiteral("Assiduité aux entraînements"));
      }
      break;
    case 10:
      fenetres::afficher(QStringLiteral("gesterrain"));
      break;
    default:
      break;
  }
}

// The wrapper exists because statistiques returns early in many places: whichever way it leaves,
// the normal pointer comes back here.
void jx::m3_Click(int index) {
  curseurattente();
  statistiques(index);
  curseurnormal();
}

void jx::statistiques(int index) {
  Globales& g = G();
  // No hourglass over a box or a modal window.
  auto modal = [](const char* nom) {
    curseurnormal();
    fenetres::affichermodal(QString::fromLatin1(nom));
  };
  switch (index) {
    case 0:
      fenetres::afficher(QStringLiteral("FCLASS"));
      break;
    case 2:
      // derjournee counts days played. With one played the module is refused, with two it opens.
      if (g.derjournee < 2)
        return refusmenus(QStringLiteral("Il faut au moins 2 journées jouées pour utiliser ce module."),
                          QStringLiteral("Classements"));
      // The history only is needed: the day shown stays the one the rebuild moved off.
      historiquesansdeplacer();
      modal("tt");
      break;
    case 4:
      if (!equiperequise()) return;
      modal("tridi");
      break;
    case 6:
    // Both entries share the window "remis"; codeappel, 1 for the Bilan and 2 for the Parcours,
    // tells it which one was asked for and must be set before it opens.
    case 8:
      if (!equiperequise()) return;
      g.codeappel = index == 6 ? 1 : 2;
      modal("remis");
      break;
    case 10:
      if (g.derjournee < 1)
        return refusmenus(QStringLiteral("Aucune journée n'a encore été jouée."), QStringLiteral("Graphiques"));
      if (!equiperequise()) return;
      // The history leaves the day on the range's last and its file open there: the chart only
      // reads the history, so the day shown is given back at once.
      historiquesansdeplacer();
      fenetres::afficher(QStringLiteral("graphi"));
      break;
    case 12:
      fenetres::afficher(QStringLiteral("chapmtotal"));
      break;
    case 14:
      fenetres::afficher(QStringLiteral("vutot"));
      break;
    case 15:
      fenetres::afficher(QStringLiteral("journtotal"));
      break;
    case 16:
      fenetres::afficher(QStringLiteral("points"));
      break;
    case 18:
      modal("stats");
      break;
    case 20:
      // Unlike the rankings, this tests days created, not days played: ten days created and none
      // played is enough for the calendar, while index 2 would still refuse.
      if (g.nbjournees < 2)
        return refusmenus(QStringLiteral("Il faut au moins 2 journées créées pour utiliser ce module."),
                          QStringLiteral("Classements"));
      fenetres::afficher(QStringLiteral("cal"));
      break;
    case 22:
      modal("zizi");
      break;
    default:
      break;
  }
}

// Called by a_Click each time a_[6] is about to open, so labels and enabled states match the team
// chosen at that moment.
void jx::actualisereffectif() {
  Globales& g = G();
  QString nom = formatnompropre(g.nomequipe);
  if (nom.isEmpty()) nom = QStringLiteral("?????");
  m4_[12]->setText(QStringLiteral("Stats par thèmes sur les joueurs ") + articlede(nom));
  m4_[13]->setText(QStringLiteral("Stats générales sur les joueurs ") + articlede(nom));
  // With no team name the search is skipped and everything below is disabled. Otherwise it sets
  // the number that both fichierequipe calls depend on.
  const bool trouvee = !g.nomequipe.isEmpty() && equipetrouvee();
  const bool feuilles = trouvee && fichierequipe("EQUIP");
  m4_[5]->setEnabled(feuilles);
  m4_[7]->setEnabled(feuilles);
  // For team 7, items 5 and 7 need EQUIP07 while 12, 13 and 15 need J07. Item 4 is left enabled:
  // it is where the message in m4_Click sends the user to enter data.
  const bool joueurs = trouvee && fichierequipe("J");
  for (int i : {12, 13, 15}) m4_[size_t(i)]->setEnabled(joueurs);
}

void jx::m4_Click(int index) {
  Globales& g = G();
  // The items that name a file by the team's number act on a team the teams file holds.
  auto equipe = [this] { return equiperequise() && equipetrouvee(); };
  switch (index) {
    case 0:
    case 4:
      // The menu entry acts as its button would: index 0 stands for button 7 and index 4 for
      // button 8, pressed and then released through the same handler.
      presser(bt1_[size_t(index == 0 ? 7 : 8)]);
      bt1_MouseUp(index == 0 ? 7 : 8);
      break;
    case 1:
      fenetres::afficher(QStringLiteral("listejo"));
      break;
    case 2:
      if (!equiperequise()) return;
      fenetres::affichermodal(QStringLiteral("Phot"));
      break;
    case 5:
      if (!equipe()) return;
      // The match sheet is shown only if the team's file could be opened.
      if (ouvrirequip(g.numequipe, 0)) fenetres::afficher(QStringLiteral("fmatch"));
      break;
    case 7:
      if (!equipe()) return;
      if (!fichierequipe("Compo") &&
          !demandercreation(QStringLiteral("\"Composition de l'équipe sur le terrain\""), 39))
        return;
      ouvrirequip(g.numequipe, 0);
      curseurattente();
      fenetres::afficher(QStringLiteral("terrain"));
      curseurnormal();
      break;
    case 9:
      if (!equipe()) return;
      // The players come first: when their file opens, the absences file is tried and the window
      // follows only if that succeeds too. When it does not, joueursabsents takes over with the
      // team's name.
      if (ouvrirjoueurs(g.numequipe)) {
        if (ouvrirabsents(0)) fenetres::afficher(QStringLiteral("abst"));
      } else {
        joueursabsents(g.nomequipe, 0);
      }
      break;
    case 10:
      if (!equiperequise()) return;
      // Refreshes the number without testing it, so this window opens even for a team the search
      // does not find.
      chercherequipe();
      fenetres::afficher(QStringLiteral("absent"));
      break;
    case 12:
    case 13:
      if (!equipe()) return;
      // Still needed although the menu was refreshed: actualisereffectif enables items 12 and 13
      // on the J file, so a team with J07 but no EQUIP07 can reach this point.
      if (!fichierequipe("EQUIP")) {
        curseurnormal();
        ui::bip();
        ui::msgbox(QStringLiteral("Auncune donnée concernant ") + g.nomequipe + QStringLiteral(" n'a été saisie.") +
                       CRLF + CRLF +
                       QStringLiteral("(Voir menu \"Effectif-Equipes\" puis \"Equipe, événements, recherches....\")"),
                   ui::style::Information, QStringLiteral("Statistiques"));
        return;
      }
      if (index == 12)
        fenetres::affichermodal(QStringLiteral("vracs"));
      else
        fenetres::afficher(QStringLiteral("statequipe"));
      break;
    case 15:
      fenetres::affichermodal(QStringLiteral("carriere"));
      break;
    default:
      break;
  }
}

void jx::m5_Click(int index) {
  // Tested once ahead of the switch, so every item below starts with a named team and a fresh
  // number.
  if (!equiperequise() || !equipetrouvee()) return;
  switch (index) {
    case 0:
      fenetres::affichermodal(QStringLiteral("butj"));
      break;
    case 2:
      fenetres::afficher(QStringLiteral("classbut"));
      break;
    case 3:
      fenetres::affichermodal(QStringLiteral("passclass"));
      break;
    case 5:
      afficherattente();
      apresattentemenus(QStringLiteral("stabut"));
      break;
    case 7:
      fenetres::affichermodal(QStringLiteral("Loupes"));
      break;
    case 9:
      // Passes its own extension instead of the default: team 7 gives "Butcon07.EBR".
      if (!fichierequipe("Butcon", ".EBR") && !demandercreation(QStringLiteral("des buts encaissés"), 39)) return;
      fenetres::affichermodal(QStringLiteral("bcontr"));
      break;
    default:
      break;
  }
}

void jx::m7_Click(int index) {
  switch (index) {
    case 0:
      afficheraide(5);
      break;
    case 2:
      fenetres::charger(QStringLiteral("attente"));
      shell::afficherSommaire(G().fichieraide);
      break;
    case 4:
      fenetres::afficher(QStringLiteral("Entree"));
      break;
    case 6:
      fenetres::affichermodal(QStringLiteral("astuces"));
      break;
    case 8:
      fenetres::afficher(QStringLiteral("Apropos"));
      break;
    default:
      break;
  }
}
