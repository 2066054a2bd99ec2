// The teams of the championship: the team panel cad1 with its list lc, the
// entry of teams into the day (right button, Ctrl, drop, all at once), a new
// team, renaming a team everywhere and the withdrawal "Forfait Général".
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/classemrec.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "core/rencontres.h"
#include "core/statut.h"
#include "core/tempo.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "core/verifsaisie.h"
#include "gridservices/grilles.h"
#include "matchdays/gestionjournees.h"
#include "matchdays/jx.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/textesurfond.h"
#include "platform/ui/imagesmots.h"
#include "standings/calculclassement.h"
#include "standings/historique.h"

namespace {

// The fraction of a twip is dropped before the conversion to pixels.
int pxequipes(double twips) { return int(enpixels(int64_t(twips))); }

const QString libelleequipes = QStringLiteral("\"lc\" de JX");

// The list's drag comes from lc, by its tag.
bool depuislc(const QMimeData* m) {
  return glisser::lire(m).etiquette == QLatin1String("lc");
}

// The refusal of a name held by another team, or refused as a file name; true when it may be used.
bool nomlibre(const QString& nom, int sauf) {
  if (!verifnomequipe(nom)) return false;
  const QString cle = nomcompare(nom);
  // The lower of the two counts bounds the loop: the counter in memory may exceed the records the
  // file holds, and no record past its end is read.
  const int n = std::min<int>(G().nbequipes, fichier(numero::classem).nombreEnregistrements());
  for (int t = 1; t <= n; ++t) {
    // sauf is a record number starting at 1. A rename passes the team's own number, so that it may
    // take a spelling that compares equal to its present one; 0 exempts nobody, as for a new team.
    if (t == sauf) continue;
    ClassemRec e;
    lireenr(numero::classem, t, e);
    if (nomcompare(e.nomequipe) != cle) continue;
    ui::msgbox(QStringLiteral("L'équipe ") + articlede(enleverblancs(nom)) + QStringLiteral(" est déjà inscrite dans la liste."),
               ui::style::Critique, QStringLiteral("BRALO-II"));
    return false;
  }
  return true;
}

}  // namespace

// Builds the team panel, hidden at the end. g1_ and cadt_ must exist beforehand: the grid's drag
// signals are connected here, and the second title is a child of cadt_, not of cad1_. The buttons
// bt1_ are needed only once a click arrives.
void jx::construirepanneau() {
  cad1_ = new QFrame(this);
  cad1_->setObjectName(QStringLiteral("cad1"));
  cad1_->setFrameShape(QFrame::Box);
  cad1_->setAutoFillBackground(true);
  cad1l_[0] = new QLabel(QStringLiteral("Equipes  "), cad1_);
  cad1l_[0]->setObjectName(QStringLiteral("cad1l0"));
  cad1l_[1] = new QLabel(QStringLiteral("Tirs au but"), cadt_);
  cad1l_[1]->setObjectName(QStringLiteral("cad1l1"));
  cad1l_[1]->setGeometry(8, 4, 200, 20);
  for (QLabel* l : cad1l_) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  fondsimple({cad1l_[0], cad1l_[1]});
  lc_ = new QListWidget(cad1_);
  lc_->setObjectName(QStringLiteral("lc"));
  lc_->setMouseTracking(true);
  lc_->setSelectionMode(QAbstractItemView::SingleSelection);
  const char* bulles[2] = {"Inscrire toutes les équipes ", "Aide sur l'inscription des équipes "};
  const char* mots[2] = {"Toutes", "?"};
  for (int i = 0; i < 2; ++i) {
    tota_[size_t(i)] = new BoutonImage(cad1_);
    tota_[size_t(i)]->setObjectName(QStringLiteral("tota%1").arg(i));
    tota_[size_t(i)]->setPixmap(ui::imagemot(QString::fromLatin1(mots[i]), QSize(i == 0 ? 70 : 30, 26)));
    tota_[size_t(i)]->setToolTip(QString::fromUtf8(bulles[i]));
    tota_[size_t(i)]->setMouseTracking(true);
    // i is captured by value, since the loop variable is gone when the button is released: 0
    // enters all the teams, 1 opens the help.
    connect(tota_[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("\"tota_MouseUp\" de JX"), [&] { tota_MouseUp(i); });
    });
  }
  cdm0_ = new BoutonImage(cad1_);
  cdm0_->setObjectName(QStringLiteral("cdm0"));
  cdm0_->setPixmap(ui::imagemot(QStringLiteral("Fermer "), QSize(70, 26)));
  cdm0_->setToolTip(QStringLiteral("Fermer "));
  connect(cdm0_, &BoutonImage::relache, this, [this](Qt::MouseButton, Qt::KeyboardModifiers) {
    souspiege(QStringLiteral("\"cdm_Click\" de JX"), [this] {
      // Closing goes through bt1_[3], pressed then released, the same pair of calls tota_MouseUp
      // makes once the teams are entered.
      presser(bt1_[3]);
      bt1_MouseUp(3);
    });
  });
  connect(g1_, &Grille::DragOver, this, [this](double x, double y, const QMimeData*, bool& accepter) {
    // Any drag is accepted while it hovers; the sorting is done at the drop, where the tag and the
    // open panel are checked and entrerequipe refuses the wrong columns.
    cellulesouris(*g1_, x, y, 0);
    accepter = true;
  });
  connect(g1_, &Grille::DragDrop, this, [this](double x, double y, const QMimeData* m) {
    souspiege(QStringLiteral("\"g1_DragDrop\" de JX"), [&] {
      if (!depuislc(m) || !G().panneauequipes) return;
      // The target is read back from the grid's active cell, so the pointer's position has to be
      // turned into that cell first.
      cellulesouris(*g1_, x, y, 0);
      entrerequipe(g1_->ActiveCol(), g1_->ActiveRow());
    });
  });
  cad1_->hide();
}

// The panel's size follows the number of teams; centred vertically, never below the grid's top.
void jx::placerpanneau() {
  // Call it after listeequipes: the row height comes from the list's first item. With an empty
  // list the hint is negative, hence the floor of 1.
  const int n = G().nbequipes;
  // Every team in view up to the cap, whatever the font's row height.
  const int lignes = n * std::max(1, lc_->sizeHintForRow(0)) + 2 * lc_->frameWidth();
  // The larger of two heights, each capped at 5500 twips. The first goes by the number of teams: 5
  // give 1250 twips, 6 give 1320, 26 would give 5720 and are cut to 5500. The second goes by the
  // real rows, for fonts taller than that estimate.
  const int hauteur = std::max(pxequipes(std::min(5500, (n < 6 ? 250 : 220) * n)), std::min(lignes, pxequipes(5500)));
  const int largeur = pxequipes(3300);
  lc_->setGeometry(6, 26, largeur - 12, std::max(hauteur, 40));
  cad1_->resize(largeur, lc_->height() + pxequipes(1200));
  cad1l_[0]->setGeometry(8, 4, largeur - 16, 20);
  const int bas = cad1_->height() - pxequipes(650);
  tota_[0]->move(8, bas);
  tota_[1]->move(tota_[0]->x() + tota_[0]->width() + 8, bas);
  cdm0_->move(largeur - cdm0_->width() - 8, bas);
  // The smaller of the centred position and the grid's top: a window 600 high with a panel of 300
  // gives 150, but a grid starting at 80 brings it to 80. The menus' height then sets the lower
  // limit, even when the panel is taller than the window.
  const int haut = std::min((height() - cad1_->height()) / 2, g1_->y());
  cad1_->move(pxequipes(100), std::max(hautmenus(), haut));
}

// Refills the list in the order of the teams file, so that row i shows record i + 1; tota_MouseUp
// spreads the teams over the day in that order. The first row ends up selected, which gives the
// entry methods a current item at once.
void jx::listeequipes() {
  Globales& g = G();
  lc_->clear();
  const int n = std::min<int>(g.nbequipes, fichier(numero::classem).nombreEnregistrements());
  for (int t = 1; t <= n; ++t) {
    ClassemRec e;
    lireenr(numero::classem, t, e);
    lc_->addItem(formatnompropre(enleverblancs(e.nomequipe)));
  }
  // Rows with room for the names' accents: a row of the font's height, its
  // text centred, cuts the top of an accented capital ("É").
  const QFontMetrics fm(lc_->font());
  int depasse = 0;
  for (int i = 0; i < lc_->count(); ++i) {
    const QRect encre = fm.boundingRect(lc_->item(i)->text());
    // Ink tops are negative above the baseline: a top of -14 with an ascent of 12 overflows by 2.
    // QRect's bottom is inclusive, hence the + 1 on the other side. Starting from 0, depasse never
    // shrinks a row.
    depasse = std::max({depasse, -encre.top() - fm.ascent(), encre.bottom() + 1 - fm.descent()});
  }
  // The overflow is added on both sides, because the text is centred: room added for one side only
  // would be shared between the two and still cut the accent.
  const int hauteur = fm.height() + 2 * depasse;
  for (int i = 0; i < lc_->count(); ++i)
    lc_->item(i)->setSizeHint(QSize(fm.horizontalAdvance(lc_->item(i)->text()) + 8, hauteur));
  if (lc_->count() > 0) lc_->setCurrentRow(0);
}

void jx::selectionsuivante() {
  if (lc_->count() == 0) return;
  // Wraps at the end: in a list of 10, row 9 gives 10 % 10 = 0. With no current row, -1 leads to
  // row 0. The test above keeps the modulo from dividing by zero.
  lc_->setCurrentRow((lc_->currentRow() + 1) % lc_->count());
}

// Common entry of the selected team for the right button and the drop. False means the cell was
// left as it was, and lc_MouseUp then stays on it instead of moving on.
bool jx::entrerequipe(int c, int r) {
  Globales& g = G();
  // A team name goes into a team cell only: in a goal cell it would be saved as a score.
  if (vuemitemps_ || !lc_->currentItem() || r < 1 || r > g1_->MaxRows() || (c != 1 && c != 4)) return false;
  QString equipe = lc_->currentItem()->text();
  if (enleverblancs(equipe).isEmpty()) return false;
  // The verdict comes back through g.codeappel: 7 gives the entry up, 6 lets it go on. Both are
  // reset here, because other code reads the same global, questionsansfermer for one.
  verifnoninscrit(equipe, c, r);
  if (g.codeappel == 7) {
    g.codeappel = 0;
    return false;
  }
  if (g.codeappel == 6) g.codeappel = 0;
  // Written by the program, the cell raises no change of its own.
  g1_->SetText(c, r, nomaffiche(lc_->currentItem()->text()));
  journeemodifiee_ = -1;
  return true;
}

void jx::lc_MouseUp(Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  if ((touches & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier))
    changertexture(177, 2, lc_);
  // Puts back the pointer icon that the press in filtreequipes had changed, whichever button is
  // released and before any early return.
  chargericone(2, lc_->viewport(), QStringLiteral("main.ico"));
  if (bouton != Qt::RightButton || !lc_->currentItem() || lc_->currentItem()->text().isEmpty()) return;
  const int c = g1_->ActiveCol(), r = g1_->ActiveRow();
  if (c != 1 && c != 4) return;
  if (!entrerequipe(c, r)) return;
  // The next team cell: home, away, the next row's home, back to row 1.
  if (c == 1) g1_->SetActiveCell(4, r);
  else g1_->SetActiveCell(1, r >= g1_->MaxRows() ? 1 : r + 1);
}

// Enter writes the selected team into the active cell and moves the list's selection on, while the
// cell stays: the reverse of lc_MouseUp, which moves the cell and keeps the selection.
void jx::lc_KeyPress(int caractere) {
  const int c = g1_->ActiveCol();
  if (caractere != 13 || !lc_->currentItem() || vuemitemps_ || (c != 1 && c != 4)) return;
  g1_->SetText(c, g1_->ActiveRow(), lc_->currentItem()->text());
  selectionsuivante();
  journeemodifiee_ = -1;
}

void jx::tota_MouseUp(int index) {
  Globales& g = G();
  g.dblclic = 0;
  if (index == 1) {
    afficheraide(10);
    g1_->setFocus();
    return;
  }
  if (ui::msgbox(QStringLiteral("Inscrire toutes les équipes ?"),
                 ui::style::OuiNon | ui::style::Question | ui::style::BoutonAide, QStringLiteral("Inscrire"),
                 g.fichieraide, 18) != ui::reponse::Oui)
    return;
  // The half-time view is not the day's own grid and enregjournee writes nothing of it, so no team
  // is entered there.
  if (vuemitemps_) return;
  for (int r = 1; r <= g1_->MaxRows(); ++r) {
    for (int k : {0, 1}) {
      // Two teams to a row, in the list's order: row 1 takes items 0 and 1, row 3 takes items 4
      // and 5, home in column 1 and away in column 4.
      const int i = 2 * r - 2 + k;
      // Cells beyond the list keep what they hold; with an odd number of teams the last row
      // reached gets a home team only.
      if (i >= lc_->count()) continue;
      QString nom = enleverblancsdroite(lc_->item(i)->text());
      if (g.nompropre) nom = formatnompropre(nom);
      g1_->SetText(k == 0 ? 1 : 4, r, nom);
    }
  }
  presser(bt1_[3]);
  bt1_MouseUp(3);
  journeemodifiee_ = -1;
  g1_->SetActiveCell(1, 1);
  g1_->setFocus();
}

void jx::nouvelleequipe() {
  Globales& g = G();
  if (g.nbequipes >= 26) {
    ui::msgbox(QStringLiteral(" Vous avez atteint le maximum (26 Clubs)."), ui::style::Critique,
               QStringLiteral("Ajouter une équipe"));
    return;
  }
  const QString nom = ui::inputbox(QStringLiteral("Veuillez taper le nom de l'équipe à ajouter.  ") + CRLF + CRLF +
                                       QStringLiteral("Lisez auparavant l'aide fournie svp.") + CRLF + CRLF +
                                       QStringLiteral("Vous devrez recharger le championnat pour") + CRLF +
                                       QStringLiteral("entériner la modification.") + CRLF,
                                   QStringLiteral("AJOUTER"), QStringLiteral(" "), G().fichieraide, 11,
                                   verification(motifnomequipe), ui::Attendu::nom);
  // The box opens on a single space, so an answer left untouched is blank once stripped and adds
  // nothing.
  if (enleverblancs(nom).isEmpty()) return;
  if (!nomlibre(nom, 0)) return;
  // The return to the chooser closes them anyway: one that stays keeps the teams file as it is.
  if (!fermerautresfenetres()) return;
  ClassemRec e;
  e.nomequipe = nom.left(JournRec::largeurnom);
  // The record is written before the counter grows, and the list is refilled after both:
  // listeequipes stops at the lower of the two counts and would otherwise leave the new team out.
  ecrireenr(numero::classem, g.nbequipes + 1, e);
  ++g.nbequipes;
  listeequipes();
  gestionchampionnats();
}

// g.nomequipe must still hold the old name, and tape the one just typed in the cell. Giving up at
// either question restores the cell; a name refused by nomlibre returns refuse with the typed text
// still in place; fait means modinom has run.
jx::Renommage jx::renommercellule(int c, int r, const QString& tape) {
  Globales& g = G();
  g.soustitreimpr = QStringLiteral("Modifier le nom d'une équipe");
  // A rename given up gives the cell its team back: the current team, the title and the
  // next start then name a team of the championship, not a name typed and renamed nowhere.
  const auto renoncer = [&] {
    // As the day's file holds it, when that is the team.
    ouvrirjourneeaffichee(false);
    // Grid row r is record r of the day's file, with the home team in column 1 and the away team
    // otherwise.
    JournRec m;
    lireenr(numero::journee, r, m);
    const QString stocke = enleverblancsdroite(c == 1 ? m.equipedom : m.equipeext);
    g1_->SetText(c, r, nomcompare(stocke) == g.nomequipe ? stocke : nomaffiche(g.nomequipe));
    inscrf();
    return Renommage::abandonne;
  };
  if (ui::msgbox(CRLF + QStringLiteral("Veuillez lire l'aide sur l'action de renommer une équipe svp.") + CRLF,
                 ui::style::OKAnnuler | ui::style::Information | ui::style::BoutonAide | ui::style::DefautBouton3,
                 g.soustitreimpr, g.fichieraide, 150) != ui::reponse::OK)
    return renoncer();
  const int reponse = ui::msgbox(QStringLiteral("Modifier ") + g.nomequipe + QStringLiteral(" en ") + CRLF + tape +
                                     QStringLiteral(" partout ?"),
                                 ui::style::OuiNon | ui::style::Question | ui::style::BoutonAide, g.soustitreimpr,
                                 g.fichieraide, 19);
  g1_->SetActiveCell(c, r);
  if (reponse != ui::reponse::Oui) return renoncer();
  chercherequipe();
  const int ancien = [&] {
    const QString cle = g.nomequipe;
    for (int t = 1; t <= g.nbequipes; ++t) {
      ClassemRec e;
      lireenr(numero::classem, t, e);
      if (nomcompare(e.nomequipe) == cle) return t;
    }
    // 0 when the current team is not in the file: nomlibre then compares the new name with every
    // record read.
    return 0;
  }();
  if (!nomlibre(tape, ancien)) return Renommage::refuse;
  // A copy, since modinom takes it by reference and gives g.nomequipe the new name.
  QString anc = g.nomequipe;
  modinom(anc, tape);
  return Renommage::fait;
}

void jx::modinom(QString& anc, const QString& nv) {
  Globales& g = G();
  // The typing of the displayed day is offered for saving before the files change under it.
  demandersauver();
  // Kept from before the renaming and put back into g.journee afterwards, so that ouvrirjournee
  // opens the day on screen. With no day displayed yet, the current one serves.
  const int16_t affichee = journeeaffichee_ > 0 ? journeeaffichee_ : g.journee;
  gestionjournees::renommer(anc, nv);
  viderhistorique();
  g.nomequipe = nv.toUpper();
  g.journee = affichee;
  ouvrirjournee();
  listeequipes();
  // The grid is about to be refilled from the renamed files, so nothing in it is left to save.
  journeemodifiee_ = 0;
  inscr();
}

// Two questions with different reach: Cancel at the first ends everything, while No at the second
// only keeps the team's files and the forfeit goes on.
void jx::forfaitgeneral() {
  Globales& g = G();
  if (g.nomequipe.isEmpty()) {
    msgequipe(true);
    return;
  }
  // Its files are named by number: a name missing from the teams file names nobody's files.
  g.numequipe = 0;
  chercherequipe();
  if (g.numequipe < 1) {
    msgequipe(true);
    return;
  }
  jouerson(0);
  if (ui::msgbox(QStringLiteral("Veuillez confirmer le forfait général pour:") + CRLF + g.nomequipe +
                     QStringLiteral(". ") + CRLF + CRLF +
                     QStringLiteral("ATTENTION ! Lisez l'aide avant de cliquer sur Ok."),
                 ui::style::OKAnnuler | ui::style::DefautBouton2 | ui::style::Information | ui::style::BoutonAide,
                 QStringLiteral("FORFAIT GENERAL."), g.fichieraide, 14) != ui::reponse::OK)
    return;
  demandersauver();
  const int16_t affichee = journeeaffichee_ > 0 ? journeeaffichee_ : g.journee;
  jouerson(0);
  if (ui::msgbox(QStringLiteral("Voulez vous supprimer TOUS les fichiers qui concernent ") + CRLF + g.nomequipe +
                     QStringLiteral(". ") + CRLF + CRLF +
                     QStringLiteral("ATTENTION ! Lisez l'aide avant de cliquer sur Ok."),
                 ui::style::OuiNon | ui::style::Question | ui::style::BoutonAide, QStringLiteral("FORFAIT GENERAL."),
                 g.fichieraide, 57) == ui::reponse::Oui) {
    const QStringList noms = gestionjournees::fichiersequipe(g.numequipe);
    if (!noms.isEmpty()) {
      // No other window keeps one of these files open: one that stays stops the forfeit, nothing deleted.
      if (!fermerautresfenetres()) return;
      // These four may be open on the very files to be deleted, so the program lets go of them
      // before the batch starts.
      for (int n : {numero::buts, numero::compo, numero::joueurs, numero::equip}) fichier(n).fermer();
      // The deletions are gathered in one batch and valider is called once, after the last name.
      ecrituregroupee::Lot lot(g.repertoirecourant);
      for (const QString& nom : noms) lot.supprimer(nom);
      lot.valider();
    }
  }
  gestionjournees::forfaitgeneral(g.nomequipe);
  viderhistorique();
  calculer(-1);
  // The computation moves g.journee, so the displayed day is put back before its file is reopened.
  g.journee = affichee;
  ouvrirjournee();
  journeemodifiee_ = 0;
  inscr();
}

// True consumes the event, false leaves it to the widget. The press and the release return false,
// so the list still does its own selecting. Events that arrive before the panel is built find lc_
// null and pass through.
bool jx::filtreequipes(QObject* objet, QEvent* e) {
  if (!lc_) return false;
  if (objet == lc_->viewport()) {
    // Static, because the press that sets it and the moves that read it are separate calls.
    static QPoint depart;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        depart = static_cast<QMouseEvent*>(e)->position().toPoint();
        chargericone(2, lc_->viewport(), QStringLiteral("move.ico"));
        return false;
      case QEvent::MouseMove: {
        // The item under the pointer shows as hovered (the list tracks the mouse); the selection stays.
        auto* m = static_cast<QMouseEvent*>(e);
        static bool tenu = false;
        // The icon is reloaded only when a button goes down or up, not at each move.
        if (tenu != (m->buttons() != Qt::NoButton)) {
          tenu = m->buttons() != Qt::NoButton;
          chargericone(2, lc_->viewport(), tenu ? QStringLiteral("Move.ico") : QStringLiteral("Main.ico"));
        }
        QString t = QStringLiteral("Lisez l'aide fournie qui indique les manières d'inscrire les clubs");
        afficherchampionnat(t);
        // A drag starts once the pointer is more than 6 pixels from the press, both axes added:
        // from (10, 10), the point (13, 13) makes 6 and waits, (13, 14) makes 7 and starts. A
        // slightly shaky click thus remains a click.
        if ((m->buttons() & Qt::LeftButton) && (m->position().toPoint() - depart).manhattanLength() > 6 &&
            lc_->currentItem()) {
          glisser::demarrer(lc_, lc_->currentItem()->text(), QPixmap(G().dossierimages + QStringLiteral("Drag.ico")));
          return true;
        }
        return false;
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        souspiege(libelleequipes, [&] { lc_MouseUp(m->button(), m->modifiers()); });
        return false;
      }
      default:
        return false;
    }
  }
  if (objet == lc_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    souspiege(libelleequipes, [&] { lc_KeyPress(13); });
    return true;
  }
  if (e->type() == QEvent::MouseButtonPress && (objet == cad1l_[0] || objet == cad1l_[1])) {
    // Each title drags its own frame: the first moves cad1_, the second cadt_.
    deplacerfenetre(objet == cad1l_[0] ? cad1_ : cadt_, static_cast<QWidget*>(objet));
    return true;
  }
  if (e->type() == QEvent::MouseMove && (objet == tota_[0] || objet == tota_[1])) {
    QString vide;
    afficherchampionnat(vide);
  }
  return false;
}
