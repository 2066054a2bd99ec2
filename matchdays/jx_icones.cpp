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
    auto* b = new BoutonImage(fr);
    b->setObjectName(QStringLiteral("bt%1").arg(i));
    b->setPixmap(ui::imagemot(QString::fromUtf8(motsbt[i]), taille));
    b->setToolTip(QString::fromUtf8(bullesbt[i]));
    b->setFixedSize(taille);
    connect(b, &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("\"bt_MouseUp\" de JX"), [&] { bt_MouseUp(i); });
    });
    bt[size_t(i)] = b;
  }
  cadbt = new QFrame(this);
  cadbt->setObjectName(QStringLiteral("cadbt"));
  cadbt->setFrameShape(QFrame::StyledPanel);
  cadbt->setAutoFillBackground(true);
  for (int i = 1; i <= 9; ++i) {
    auto* b = new BoutonImage(cadbt);
    b->setObjectName(QStringLiteral("bt1%1").arg(i));
    b->setPixmap(ui::imagemot(QString::fromUtf8(motsbt1[i]), taille));
    b->setToolTip(QString::fromUtf8(bullesbt1[i]));
    b->setGeometry(4, 4 + (i - 1) * (taille.height() + 6), taille.width(), taille.height());
    connect(b, &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(QStringLiteral("\"bt1_MouseUp\" de JX"), [&] { bt1_MouseUp(i); });
    });
    bt1[size_t(i)] = b;
  }
  cadbt->setFixedSize(taille.width() + 8, 4 + 9 * (taille.height() + 6));
}

void jx::presser(QWidget* bouton) {
  effetbouton(bouton, 1);
  effetbouton(bouton, -1);
}

void jx::lesbarre() {
  if (!cadbt || !g1) return;
  const int w = width();
  const int haut = hautmenus() + pxicones(1700) + 4;
  int largeurbt = 0;
  // The check marks of "Barre des icônes" and "Barre numérique" mirror slots 21 and 22.
  const bool icones = m6[4]->isChecked(), numerique = m6[5]->isChecked();
  cadbt->setVisible(icones);
  if (icones) {
    cadbt->move(w - cadbt->width() - pxicones(100), haut);
    largeurbt = cadbt->width();
  }
  cads->setVisible(numerique);
  if (numerique) cads->move(w - (largeurbt + cads->width()) - pxicones(100), haut);
  valid->move(cads->x(), cads->y() + cads->height() + 8);
  mul[1]->setFixedWidth(std::max(100, w - mul[0]->width() - pxicones(200)));
  const int ecart = pxicones(G().petitecran ? 150 : 400);
  // The view buttons follow the day scroll bar in the bottom frame.
  int x = lcb->x() + lcb->width() + ecart;
  for (BoutonImage* b : bt) {
    b->move(x, lcb->y() - 6);
    x += b->width() + ecart;
  }
}

void jx::centrer() {
  Globales& g = G();
  const int a = m6[4]->isChecked() ? cadbt->width() : 0;
  const int b = m6[5]->isChecked() ? cads->width() : 0;
  const int w = width(), haut = hautmenus();
  g1->move((w - g1->width() - (a + b)) / 2, g1->y());
  mlog->move((w - mlog->width() - (a + b)) / 2, mlog->y());
  lbd->move((w - lbd->width() - (a + b)) / 2, lbd->y());
  const int e = height() - haut - fr->height();
  const int n = g.nbequipes;
  const int f = n < 2 ? 0 : n <= 8 ? 100 : n <= 12 ? 250 : n <= 16 ? 350 : n <= 20 ? 600 : 250;
  g1->move(g1->x(), haut + (e - g1->height()) / 2 + pxicones(f));
  const int t = g1->y() - haut - mlog->height() - lbd->height() - pxicones(500);
  mlog->move(mlog->x(), haut + std::max(0, t));
  lbd->move(lbd->x(), g1->y() - lbd->height() - pxicones(150));
  for (QWidget* z : {static_cast<QWidget*>(g1), static_cast<QWidget*>(mlog), static_cast<QWidget*>(lbd)})
    z->setProperty("place", true);
  ajusterlignes(*g1, twicones(height() - haut), twicones(fr->height()) + 200, 0);
  positiongrille(*g1, *this, 0);
  g.grillemodifiee[size_t(g.numecran)] = true;
  lireparametres(1);
  g.enrpara[0] = Valeur::simple(float(twicones(mlog->x())));
  g.enrpara[1] = Valeur::simple(float(twicones(mlog->y() - haut)));
  ecrireparametres(1);
}

void jx::annulermodifications() {
  Globales& g = G();
  // Given up on purpose: no save question.
  const QPoint place = g1->pos();
  chargergrille(*g1, QStringLiteral("Journees.V07"));
  g1->setMaxRows(g.nbequipes / 2);
  g1->move(place);
  journeemodifiee = 0;
  inscr();
  if (cad1->isVisibleTo(this)) g1->move(cad1->x() + cad1->width() + pxicones(150), g1->y());
  g.grillemodifiee[size_t(g.numecran)] = false;
  g1->setFocus();
}

void jx::basculerpanneau() {
  Globales& g = G();
  const bool montre = !cad1->isVisibleTo(this);
  cad1->setVisible(montre);
  if (!montre) {
    g1->move(posgrille.left, posgrille.top);
  } else {
    placerpanneau();
    cad1->raise();
    posgrille.top = g1->y();
    posgrille.left = g1->x();
    g1->move(cad1->x() + cad1->width() + pxicones(150), g1->y());
  }
  g1->setProperty("place", true);
  g.panneauequipes = montre ? -1 : 0;
}

void jx::bt_MouseUp(int index) {
  Globales& g = G();
  g.dblclic = 0;
  switch (index) {
    case 0:
      if (!vuemitemps) {
        // The typing of the day is offered for saving before the view replaces it.
        demandersauver();
        journeemodifiee = 0;
        vuemitemps = -1;
        chargericone(0, bt[0], QStringLiteral("MTB.ico"));
        mitp();
      } else {
        vuemitemps = 0;
        chargericone(0, bt[0], QStringLiteral("MTH.ico"));
        inscr();
      }
      journeemodifiee = 0;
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
      g1->setFocus();
      g.grilleactive = g1;
      fenetres::afficher(QStringLiteral("config2"));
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
  const int c = g1->ActiveCol();
  if (enleverblancs(g1->GetText(c, g1->ActiveRow())).isEmpty() || c == 2 || c == 3 || g.nomequipe.isEmpty())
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
      ouvrirequip(g.numequipe, 1);
      fenetres::decharger(QStringLiteral("equi"));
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
                   (e.numero() == erreurs::disquePlein ? QStringLiteral("Le disque est plein.")
                                                       : QStringLiteral("Le fichier ne peut pas être écrit.")),
               ui::style::Exclamation, QStringLiteral("Joueurs"));
    return;
  }
  fenetres::afficher(QStringLiteral("jox"));
  g.nomequipe = garde;
}
