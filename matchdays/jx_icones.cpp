// The icon bars of the championship window: the view buttons bt in the bottom
// frame, the icon bar bt1 at the right edge, their layout (lesbarre), the
// centring of the grid and titles, cancelling the unsaved changes, the team
// panel toggle, the players file and the match sheet.
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/tempo.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "matchdays/gestionjournees.h"
#include "matchdays/jx.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/imagesmots.h"
#include "socle/erreur.h"

namespace {

int pxicones(double twips) { return int(enpixels(int64_t(twips))); }
int twicones(int pixels) { return int(entwips(pixels)); }

const char* const bullesbt[8] = {"Score à la mi-temps. (recliquez pour un affichage normal) ",
                                 "Affiche le match retour ",
                                 "Calendrier pour inscrire la date de la journée ",
                                 "Imprimer ",
                                 "Affichage la grille par défaut",
                                 "Configuration de la grille ",
                                 "Centrage de la grille et des titres ",
                                 "Réduire toutes les fenêtres "};
const char* const motsbt[8] = {"MT", "R", "Cal", "Imp", "Déf", "Cfg", "Ctr", "_"};
const char* const bullesbt1[10] = {"",
                                   "Annuler les modifications non enregistrées ",
                                   "Bilan et parcours de l'équipe sélectionnée ",
                                   "Inscription des équipes (F3)",
                                   "Classement général",
                                   "Buteurs de la journée ",
                                   "Classement des buteurs ",
                                   "Effectif de l'équipe",
                                   "Composition de l'équipe de la journée ",
                                   "Tris divers "};
const char* const motsbt1[10] = {"", "Ann", "Bil", "Eq", "Cl", "But", "CB", "Eff", "Cmp", "Tri"};

}  // namespace

void jx::construireicones() {
  const QSize taille(34, 28);
  for (int i = 0; i < 8; ++i) {
    auto* b = new BoutonImage(fr_);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setPixmap(ui::imagemot(QString::fromUtf8(motsbt[i]), taille));
    b->setToolTip(QString::fromUtf8(bullesbt[i]));
    b->setFixedSize(taille);
    connect(b, &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("\"bt_MouseUp\" de JX"), [&] { bt_MouseUp(i); });
    });
    bt_[size_t(i)] = b;
  }
  cadbt_ = new QFrame(this);
  cadbt_->setObjectName(QStringLiteral("cadbt"));
  cadbt_->setFrameShape(QFrame::StyledPanel);
  cadbt_->setAutoFillBackground(true);
  for (int i = 1; i <= 9; ++i) {
    auto* b = new BoutonImage(cadbt_);
    b->setObjectName(QStringLiteral("bt1%1").arg(i));
    b->setPixmap(ui::imagemot(QString::fromUtf8(motsbt1[i]), taille));
    b->setToolTip(QString::fromUtf8(bullesbt1[i]));
    b->setGeometry(4, 4 + (i - 1) * (taille.height() + 6), taille.width(), taille.height());
    connect(b, &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("\"bt1_MouseUp\" de JX"), [&] { bt1_MouseUp(i); });
    });
    bt1_[size_t(i)] = b;
  }
  cadbt_->setFixedSize(taille.width() + 8, 4 + 9 * (taille.height() + 6));
}

void jx::presser(QWidget* bouton) {
  effetbouton(bouton, 1);
  effetbouton(bouton, -1);
}

void jx::lesbarre() {
  if (!cadbt_ || !g1_) return;
  const int w = width();
  const int haut = hautmenus() + pxicones(1700) + 4;
  int largeurbt = 0;
  // The check marks of "Barre des icônes" and "Barre numérique" mirror slots 21 and 22.
  const bool icones = m6_[4]->isChecked(), numerique = m6_[5]->isChecked();
  cadbt_->setVisible(icones);
  if (icones) {
    cadbt_->move(w - cadbt_->width() - pxicones(100), haut);
    largeurbt = cadbt_->width();
  }
  cads_->setVisible(numerique);
  if (numerique) cads_->move(w - (largeurbt + cads_->width()) - pxicones(100), haut);
  valid_->move(cads_->x(), cads_->y() + cads_->height() + 8);
  mul_[1]->setFixedWidth(std::max(100, w - mul_[0]->width() - pxicones(200)));
  // The view buttons follow the day scroll bar in the bottom frame, short of the totals'
  // first caption: on a narrow window their gaps narrow, then the scroll bar.
  const int n = int(bt_.size()), fin = eti_[0]->x() - 8;
  int largeurs = 0;
  for (const BoutonImage* b : bt_) largeurs += b->width();
  const int manque = lcb_->x() + lcb_->width() + n * 4 + largeurs - fin;
  if (manque > 0) lcb_->resize(std::max(120, lcb_->width() - manque), lcb_->height());
  const int ecart = std::clamp((fin - lcb_->x() - lcb_->width() - largeurs) / n, 4, pxicones(G().petitecran ? 150 : 400));
  int x = lcb_->x() + lcb_->width() + ecart;
  for (BoutonImage* b : bt_) {
    b->move(x, lcb_->y() - 6);
    x += b->width() + ecart;
  }
}

void jx::centrer(bool parlutilisateur) {
  Globales& g = G();
  const int a = m6_[4]->isChecked() ? cadbt_->width() : 0;
  const int b = m6_[5]->isChecked() ? cads_->width() : 0;
  const int w = width(), haut = hautmenus();
  const int e = height() - haut - fr_->height();
  const int n = g.nbequipes;
  const int f = n < 2 ? 0 : n <= 8 ? 100 : n <= 12 ? 250 : n <= 16 ? 350 : n <= 20 ? 600 : 250;
  const int y = haut + (e - g1_->height()) / 2 + pxicones(f);
  // Centred whole in the room the bars leave, and never under them: a grid narrowed for a
  // place kept from another screen takes back its width.
  const int entiere = largeurentiere(y);
  g1_->move(std::max(4, std::min((w - entiere - (a + b)) / 2, bordgrille() - entiere)), y);
  g1_->setProperty("place", true);
  disposer();
  mlog_->move((w - mlog_->width() - (a + b)) / 2, mlog_->y());
  lbd_->move((w - lbd_->width() - (a + b)) / 2, lbd_->y());
  const int t = g1_->y() - haut - mlog_->height() - lbd_->height() - pxicones(500);
  mlog_->move(mlog_->x(), haut + std::max(0, t));
  lbd_->move(lbd_->x(), g1_->y() - lbd_->height() - pxicones(150));
  for (QLabel* z : {mlog_, lbd_}) z->setProperty("place", true);
  ajusterlignes(*g1_, twicones(height() - haut), twicones(fr_->height()) + 200, 0);
  positiongrille(*g1_, *this, 0);
  if (parlutilisateur) ecran::marquer(g.numecran, true);
  modifierparametres(1, [&](ParaRec& r1) {
    r1[0] = Valeur::simple(float(twicones(mlog_->x())));
    r1[1] = Valeur::simple(float(twicones(mlog_->y() - haut)));
  });
}

void jx::annulermodifications() {
  Globales& g = G();
  // Given up on purpose: no save question.
  const QPoint place = g1_->pos();
  // The cursor stays where the user left it, so that a following erase
  // acts on that cell and not on the team the reload points at.
  const int col = g1_->ActiveCol(), row = g1_->ActiveRow();
  chargergrille(*g1_, QStringLiteral("Journees.V07"));
  g1_->setMaxRows(g.nbequipes / 2);
  g1_->move(place);
  journeemodifiee_ = 0;
  inscr();
  if (cad1_->isVisibleTo(this)) g1_->move(cad1_->x() + cad1_->width() + pxicones(150), g1_->y());
  ecran::marquer(g.numecran, false);
  if (col >= 1 && row >= 1 && col <= g1_->MaxCols() && row <= g1_->MaxRows()) g1_->SetActiveCell(col, row);
  g1_->setFocus();
}

void jx::basculerpanneau() {
  Globales& g = G();
  const bool montre = !cad1_->isVisibleTo(this);
  cad1_->setVisible(montre);
  if (!montre) {
    g1_->move(posgrille_.left, posgrille_.top);
  } else {
    placerpanneau();
    cad1_->raise();
    posgrille_.top = g1_->y();
    posgrille_.left = g1_->x();
    g1_->move(cad1_->x() + cad1_->width() + pxicones(150), g1_->y());
  }
  g1_->setProperty("place", true);
  g.panneauequipes = montre ? -1 : 0;
}

void jx::bt_MouseUp(int index) {
  Globales& g = G();
  g.dblclic = 0;
  switch (index) {
    case 0:
      if (!vuemitemps_) {
        // The typing of the day is offered for saving before the view replaces it.
        demandersauver();
        journeemodifiee_ = 0;
        vuemitemps_ = -1;
        chargericone(0, bt_[0], QStringLiteral("MTB.ico"));
        mitp();
      } else {
        vuemitemps_ = 0;
        chargericone(0, bt_[0], QStringLiteral("MTH.ico"));
        inscr();
      }
      journeemodifiee_ = 0;
      break;
    case 1:
      mret();
      break;
    case 2:
      lbd_MouseUp(Qt::RightButton, Qt::NoModifier);
      break;
    case 3:
      fenetres::afficher(QStringLiteral("agenc"));
      break;
    case 4:
      grilledefaut(*this, QStringLiteral("Journees.V07"));
      break;
    case 5:
      g1_->setFocus();
      configurergrille(g1_);
      break;
    case 6:
      centrer();
      break;
    case 7:
      // Best effort: some desktops do not let a program minimise its windows.
      for (const QString& nom : fenetres::chargees())
        if (QWidget* w = fenetres::trouver(nom); w && w->isVisible()) w->showMinimized();  // never one closed or hidden
      break;
    default:
      break;
  }
}

void jx::bt1_MouseUp(int index) {
  Globales& g = G();
  g.dblclic = 0;
  const bool equipe = !g.nomequipe.isEmpty();
  switch (index) {
    case 1:
      annulermodifications();
      break;
    case 2:
      if (!equipe) return msgequipe(true);
      g.codeappel = 2;
      fenetres::affichermodal(QStringLiteral("remis"));
      break;
    case 3:
      basculerpanneau();
      break;
    case 4:
      fenetres::afficher(QStringLiteral("FCLASS"));
      break;
    case 5:
      if (!equipe) return msgequipe(true);
      curseurattente();
      fenetres::affichermodal(QStringLiteral("butj"));
      curseurnormal();
      break;
    case 6:
      if (!equipe) return msgequipe(true);
      g.codeappel = 0;
      fenetres::afficher(QStringLiteral("classbut"));
      break;
    case 7:
    case 8:
      fichierjoueurs(index);
      break;
    case 9:
      if (!equipe) return msgequipe(true);
      fenetres::affichermodal(QStringLiteral("tridi"));
      break;
    default:
      break;
  }
}

void jx::fichierjoueurs(int index) {
  Globales& g = G();
  // The image takes no focus: the team is the one the cell being typed in shows,
  // read from it as leaving the cell would have.
  if (!g1_->validerEdition()) return;
  const int c = g1_->ActiveCol();
  if (c == 1 || c == 4) {
    g.nomequipe = nomcompare(g1_->GetText(c, g1_->ActiveRow()));
    g.alexterieur = c == 4 ? -1 : 0;
  }
  if (enleverblancs(g1_->GetText(c, g1_->ActiveRow())).isEmpty() || c == 2 || c == 3 || g.nomequipe.isEmpty())
    return msgequipe(false);
  g.soustitreimpr = QStringLiteral("Joueurs-Equipes");
  // The files are named by number: a team missing from the teams file has none of its own.
  g.numequipe = 0;
  chercherequipe();
  if (g.numequipe < 1) return msgequipe(false);
  const QString joueurs = cheminCourant(nomFichierNumerote("J", g.numequipe));
  if (QFile::exists(joueurs)) {
    curseurattente();
    if (index == 7) {
      fenetres::afficher(QStringLiteral("jox"));
      curseurnormal();
      return;
    }
    if (!ouvrirequip(g.numequipe, 0)) {
      curseurnormal();
      if (!demandercreation(QStringLiteral("de l'équipe"), 39)) return;
      // The sheet open on another team goes first (its closing puts its own team
      // back): one that stays keeps its typing, and no file is created.
      const QString demandee = g.nomequipe;
      const int16_t exterieur = g.alexterieur, jour = g.journee;
      if (!fenetres::decharger(QStringLiteral("equi"))) return;
      if (g.journee != jour) {
        g.journee = jour;
        ouvrirjournee();
      }
      g.nomequipe = demandee;
      g.alexterieur = exterieur;
      g.numequipe = 0;
      chercherequipe();
      ouvrirequip(g.numequipe, 1);
    }
    QWidget* e = fenetres::charger(QStringLiteral("equi"));
    // The match sheet reads its day and team again when it has that method.
    if (e && e->metaObject()->indexOfMethod("activer()") >= 0) QMetaObject::invokeMethod(e, "activer");
    fenetres::afficher(QStringLiteral("equi"));
    curseurnormal();
    return;
  }
  const QString garde = g.nomequipe;
  QString texte = QStringLiteral("Le fichier des joueurs de ") + g.nomequipe + QStringLiteral(" n'existe pas.") + CRLF + CRLF;
  if (index == 7) {
    texte += QStringLiteral("Voulez-vous créer ce fichier ?") + CRLF;
  } else {
    texte += QStringLiteral("En effet, pour accéder au fichier \"Equipes\"") + CRLF +
             QStringLiteral("il faut au préalable créer le fichier \"Joueurs.\"") + CRLF + CRLF +
             QStringLiteral("Voulez-vous créer ce fichier ?") + CRLF;
  }
  texte += CRLF + QStringLiteral("Lisez l'aide svp.") + CRLF;
  if (ui::msgbox(texte, ui::style::OuiNon | ui::style::Question | ui::style::BoutonAide | ui::style::DefautBouton3,
                 QStringLiteral("Joueurs"), g.fichieraide, 39) != ui::reponse::Oui)
    return;
  fichier(numero::joueurs).fermer();
  try {
    // Written whole, then opened on its number: a failure leaves no file.
    creerjoueurs(g.numequipe);
  } catch (const ErreurExecution& e) {
    ui::msgbox(QStringLiteral("Le fichier des joueurs n'a pas été créé.") + CRLF + CRLF +
                   erreurs::raison(e),
               ui::style::Exclamation, QStringLiteral("Joueurs"));
    return;
  }
  fenetres::afficher(QStringLiteral("jox"));
  g.nomequipe = garde;
}
