#include "matchdays/jx.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include "championships/dossierchampionnat.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "core/textures.h"
#include "core/twips.h"
#include "core/verrouchampionnat.h"
#include "gridservices/grilles.h"
#include "matchdays/jx_journee.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"
#include "standings/historique.h"

namespace {

int pxjx(double twips) { return int(enpixels(int64_t(twips))); }

const QString libellecharger = QStringLiteral("\"Load\" de JX.");
const QString libellefermer = QStringLiteral("\"Queryunload\" de JX");

// A stored position in twips, or the design one when the slot holds none.
void placer(QWidget* w, const Valeur& gauche, const Valeur& haut, int decalage) {
  const double x = gauche.versreel(), y = haut.versreel();
  if (x > 0 || y > 0) {
    w->move(pxjx(x), pxjx(y) + decalage);
    w->setProperty("place", true);
  }
}

// A label's font from six slots: name, size, bold, italic, underline, colour.
void policelabel(QLabel* l, const ParaRec& p, int nom, int taille, int gras, int italique, int souligne, int couleur) {
  QFont f = l->font();
  const QString n = enleverblancs(p[nom].verstexte());
  if (!n.isEmpty()) f.setFamily(n);
  const double t = p[taille].versreel();
  if (t > 0) f.setPointSizeF(t);
  f.setBold(p[gras].versbooleen());
  f.setItalic(p[italique].versbooleen());
  f.setUnderline(p[souligne].versbooleen());
  l->setFont(f);
  if (!p[couleur].estvide())
    l->setStyleSheet(QStringLiteral("color: %1;").arg(couleurs::versQColor(uint32_t(p[couleur].versentier())).name()));
  l->adjustSize();
}

}  // namespace

jx::jx(QWidget* parent) : FenetreGrille<FenetreWidget>(QStringLiteral("jx"), parent) {
  garderafermeture();
  construire();
  zonetexture(fr_, 175);
  zonetexture(cad1_, 85);
  zonetexture(cadbt_, 84);
  qApp->installEventFilter(this);
  G().fixerMaximumJournees = [this](int n) {
    if (lcb_) lcb_->setMaximum(std::max(1, n));
  };
  charger();
}

jx::~jx() {
  qApp->removeEventFilter(this);
  Globales& g = G();
  g.fixerMaximumJournees = nullptr;
  g.panneauequipes = 0;
}

void jx::construire() {
  setWindowTitle(QStringLiteral("BRALO-II"));
  setMouseTracking(true);
  setAcceptDrops(true);
  construiremenu();
  mlog_ = new QLabel(this);
  mlog_->setObjectName(QStringLiteral("mlog"));
  QFont f = mlog_->font();
  f.setPointSize(16);
  f.setBold(true);
  mlog_->setFont(f);
  lbd_ = new QLabel(jxjournee::invitationdate, this);
  lbd_->setObjectName(QStringLiteral("lbd"));
  lbd_->setToolTip(QStringLiteral("Voir info au bas de l'écran "));
  lbd_->setMouseTracking(true);
  exemp_ = new QLabel(this);
  exemp_->setObjectName(QStringLiteral("exemp"));
  exemp_->hide();
  for (QLabel* l : {mlog_, lbd_, exemp_}) l->installEventFilter(this);
  construiregrille();
  construireboutons();
  construirepaneautirs();
  construirenavigation();
  construirepanneau();
  construireicones();
  lbd_->setAcceptDrops(true);  // the date picker drops its day here
  msgchoixequipe_ = QStringLiteral("Positionnez la sélection sur une équipe ou cliquez sur l'équipe voulue svp.");
}

void jx::charger() {
  Globales& g = G();
  deveniractive();
  // Without an open championship there is nothing to show or to save.
  if (!fichier(numero::classem).estOuvert() || !fichier(numero::para).estOuvert()) return;
  ouvert_ = true;
  dossier_ = QFileInfo(g.repertoirecourant).absoluteFilePath();
  auto etape = [](auto&& f) { souspiege(libellecharger, f); };
  etape([&] {
    // The frame over the free part of the screen, title bar and borders included.
    const QRect r = ui::zoneecran(this);
    placercadre(this, QRect(r.x(), r.y(), r.width(), std::max(200, r.height() - pxjx(70))));
    appliquertexture(fr_, 175);
  });
  etape([&] {
    for (BoutonImage* b : bt_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
    for (int i = 1; i <= 9; ++i) chargericone(2, bt1_[size_t(i)], QStringLiteral("H_Arrow.cur"));
    for (QLabel* l : cad1l_) chargericone(2, l, QStringLiteral("Main.ico"));
    chargericone(0, bt_[0], QStringLiteral("MTH.ico"));
    for (BoutonImage* b : scor_) chargericone(2, b, QStringLiteral("H_Arrow.cur"));
    chargericone(2, valid_, QStringLiteral("H_Arrow.cur"));
    for (QLabel* l : {mlog_, exemp_, lbd_}) chargericone(2, l, QStringLiteral("main.ico"));
  });
  etape([&] {
    lireparametres();
    g1_->setReDraw(false);
    g.numecran = ecran();
    // The saved layout, when there is one; otherwise the designed grid stays.
    chargergrille(*g1_, QStringLiteral("Journees.V07"));
  });
  etape([&] {
    // The grid where its layout kept it, before anything lays the window out: the title
    // and the date kept above it then keep their places too.
    if (positiongrille(*g1_, *this, 1)) g1_->setProperty("place", true);
  });
  etape([&] {
    const ParaRec r3 = enregistrementparametres(3);
    placer(exemp_, r3[41], r3[42], hautmenus());
  });
  etape([&] {
    copierparametres();
    const ParaRec r7 = enregistrementparametres(7);
    fondtirs(lbt_[3], uint32_t(r7[66].versentier()));
    fondtirs(lbt_[4], uint32_t(r7[67].versentier()));
  });
  etape([&] {
    lireparametres();
    mlog_->setText(enleverblancs(g.nomchamp));
    policelabel(mlog_, g.enrpara, 6, 7, 8, 9, 12, 5);
    placer(mlog_, g.enrpara[0], g.enrpara[1], hautmenus());
    m6_[4]->setChecked(g.enrpara[21].versbooleen());
    m6_[5]->setChecked(g.enrpara[22].versbooleen());
    m6_[7]->setChecked(g.enrpara[58].versbooleen());
    g.nomequipe = enleverblancs(g.enrpara[19].verstexte()).toUpper();
    g.journee = int16_t(g.enrpara[20].versentier());
  });
  etape([&] {
    const qint64 taille = fichier(numero::classem).taille();
    g.nbequipes = jxjournee::nbequipes(taille);
    if (taille % ClassemRec::longueur != 0)
      ui::msgbox(jxjournee::messagetronque(taille) + copieavantecriture(fichier(numero::classem).chemin()),
                 ui::style::Exclamation, QStringLiteral("BRALO-II"));
    for (const QString& m : defautsjournees()) ui::msgbox(m, ui::style::Exclamation, QStringLiteral("BRALO-II"));
    g1_->setMaxRows(g.nbequipes / 2);
  });
  etape([&] {
    const int16_t stocke = g.journee;
    compterjournees();
    dernierejournee();
    g.journee = stocke;
    if (g.journee == 0) g.journee = g.derjournee;
    if (g.journee < 1) g.journee = 1;
    listeequipes();
    marquergrille(false);
    g.nompropre = g.enrpara[37].versentier() == 1;
    g.pointsconfront = QVector<int16_t>(g.nbequipes + 1, 0);
  });
  etape([&] {
    lcb_->setMaximum(std::max<int>(1, g.nbjournees));
    if (lcb_->value() == g.journee) lcb_Change(g.journee);
    else lcb_->setValue(g.journee);
    barjourn(g.journee);
    g1_->setReDraw(true);
  });
  etape([&] {
    const ParaRec r3 = enregistrementparametres(3);
    m6_[8]->setChecked(r3[44].versbooleen());
    policelabel(lbd_, r3, 30, 31, 32, 33, 34, 35);
    placer(lbd_, r3[36], r3[37], hautmenus());
  });
  etape([&] {
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(cads_), static_cast<QWidget*>(cadbt_)})
      appliquertexture(w, 84);
    appliquertexture(cad1_, 85);
    appliquertexture(cadt_, 86);
    appliquertexture(lc_, 177);
  });
  etape([&] {
    disposer();
    placerpanneau();
  });
  etape([&] {
    // First opening of this championship: slot 10 marks it done.
    if (g.enrpara[10].versentier() != 0) {
      if (m6_[8]->isChecked()) centrer(false);
      return;
    }
    modifierenrpara([](ParaRec& r1) { r1[10] = Valeur::entier(2); });
    exemp_->move(pxjx(100), std::max(0, fr_->y() - exemp_->height() - pxjx(100)));
    lbd_->setText(jxjournee::invitationdate);
    lbd_->adjustSize();
    QTimer::singleShot(0, this, [] { afficheraide(128); });
    presser(bt_[6]);
    centrer(false);
  });
  curseurnormal();
}

void jx::activation() {
  if (ouvert_ && m6_[8] && m6_[8]->isChecked()) {
    presser(bt_[6]);
    souspiege(QStringLiteral("\"bt_MouseUp\" de JX"), [this] { centrer(false); });
  }
  mul_[1]->setText(QStringLiteral(" BRALO-II, Version 7.01 "));
}

void jx::changeEvent(QEvent* e) {
  FenetreGrille::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || isActiveWindow()) return;
  QString vide;
  afficherchampionnat(vide);
}

void jx::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  disposer();
}

bool jx::fermetureacceptee() {
  // Unloaded by the championship management (934), or without a championship: nothing to save.
  if (G().codeappel == 934 || !ouvert_) return true;
  // The other windows go first, each with its own question: one that stays
  // keeps the championship open, nothing of the closing written.
  if (!fermerautresfenetres()) return false;
  // The day's question comes before anything of the closing is written or
  // unloaded: a save its file refuses keeps the window open with the scores.
  return fermeturesouspiege(libellefermer, [this] { return demandersauver(); }, SurErreur::garder);
}

void jx::fermeture() {
  Globales& g = G();
  if (g.codeappel == 934) {
    g.codeappel = 0;
    return;
  }
  if (ouvert_) fermer();
}

bool jx::fermerautresfenetres() {
  const contexte::Instantane courant = contexte::prendre(contexte::nomequipe | contexte::numequipe | contexte::journee);
  const bool fermees = fermerfenetres();
  contexte::remettre(courant);
  return fermees;
}

void jx::fermer() {
  Globales& g = G();
  auto etape = [](auto&& f) { souspiege(libellefermer, f); };
  // The day to reopen goes to the same file as the labels' places: once refused, a second box would say it again.
  bool parametresecrits = false;
  etape([&] {
    g.numecran = ecran();
    parametresecrits = puterlb();
  });
  // The day to reopen next time, as it stands now; written with the parameters below.
  const Valeur equipe = Valeur::texte(g.nomequipe), jour = Valeur::texte(QString::number(g.journee));
  etape([&] {
    // numecran is the window's since the first step.
    if (demandersauvergrille()) enregistrerdisposition();
  });
  if (parametresecrits) etape([&] {
    modifierenrpara([&](ParaRec& r1) {
      r1[19] = equipe;
      r1[20] = jour;
    });
  });
  etape([&] {
    fenetres::decharger(QStringLiteral("frmForm"));
    fenetres::decharger(QStringLiteral("texture"));
  });
  etape([&] {
    g.repertoirecourant = QFileInfo(dossier_).absolutePath();
    modifierreglages([&](ReglagesRec& r) {
      ecrirereglage(r, champs::dernierdossier, g.repertoirecourant);
      ecrirereglage(r, champs::dernierchampionnat, g.nomchamp);
    });
  });
  etape([&] { championnat::fermerfichiers(); });
  etape([&] {
    g.repertoirecourant = dossier_;
    jxjournee::supprimerfichiersvides(dossier_);
  });
  verrouchampionnat::lacher();
  deveniractive();
  g.repertoirecourant = g.dossierappli;
  QCoreApplication::quit();
}

void jx::gestionchampionnats() {
  Globales& g = G();
  if (!ouvert_) return;
  // The other windows go first, the grid configuration among them: one that
  // stays keeps the championship open, nothing of the return written.
  if (!fermerautresfenetres()) return;
  // A failure is said and the return goes on: a full disk does not keep the user in the championship.
  const bool ecrit = modifierparametres(1, [&](ParaRec& r1) {
    r1[19] = Valeur::texte(g.nomequipe);
    r1[20] = Valeur::texte(QString::number(g.journee));
  });
  if (!demandersauver()) return;
  QCoreApplication::processEvents();
  viderhistorique();
  g.journee = 0;
  g.nbjournees = 0;
  g.derjournee = 0;
  deveniractive();
  QCoreApplication::processEvents();
  // The labels' places go to the same file: once refused, a second box would say it again.
  if (ecrit) puterlb();
  g.codeappel = 934;
  // The championship's files; the settings and the textures stay open for the chooser.
  for (int n = 1; n <= numero::dernier; ++n)
    if (n != numero::reglages && n != numero::textures) fichier(n).fermer();
  g.repertoirecourant = dossier_;
  ouvert_ = false;
  verrouchampionnat::lacher();
  fenetres::decharger(QStringLiteral("jx"));
  fenetres::afficher(QStringLiteral("frmForm"));
}

bool jx::eventFilter(QObject* objet, QEvent* e) {
  suivrectrl(objet, e);  // sees every key and click, and takes none
  // The grid's KeyDown records the key; one it does not hear (Delete in an editor)
  // must leave no Enter behind, or the change that follows would move the cursor.
  // Seen where the key lands, the focus, not again on its way up to the parents.
  if (e->type() == QEvent::KeyPress && objet == QApplication::focusWidget() && g1_->isAncestorOf(QApplication::focusWidget()))
    dernieretouche_ = 0;
  // The texture zones first, as the window's filter on the whole program sees every event before them.
  if (FenetreGrille::eventFilter(objet, e)) return true;
  if (filtreequipes(objet, e)) return true;
  if (objet == lbd_ && lbd_Glisser(e)) return true;
  auto* w = qobject_cast<QWidget*>(objet);
  // A Ctrl key runs its item without the menu opening: the team menu's items
  // are enabled as its opening would enable them, before the key is matched.
  if (e->type() == QEvent::ShortcutOverride && w && w == QApplication::focusWidget() && w->window() == this &&
      (static_cast<QKeyEvent*>(e)->modifiers() & Qt::ControlModifier))
    souspiege(QStringLiteral("\"Form_KeyDown\" de JX"), [this] { actualisereffectif(); });
  if (e->type() == QEvent::KeyPress && w && w->window() == this) {
    auto* k = static_cast<QKeyEvent*>(e);
    return touche(clavier::codeTouche(k), clavier::etat(k->modifiers()));
  }
  for (int i = 0; i < 3; ++i) {
    if (objet != nbu_[size_t(i)]) continue;
    if (e->type() == QEvent::MouseMove) {
      QString t = QStringLiteral("Clic gauche = Classement des buteurs, Clic droit = Buteurs de la journée");
      afficherchampionnat(t);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      const Qt::MouseButton b = static_cast<QMouseEvent*>(e)->button();
      souspiege(QStringLiteral("\"nbu_MouseUp\" de JX"), [&] { nbu_MouseUp(i, b); });
      return true;
    }
    return false;
  }
  if (objet == mlog_ || objet == lbd_ || objet == exemp_) {
    auto* l = static_cast<QLabel*>(objet);
    static QPoint prise;
    switch (e->type()) {
      case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::RightButton) return false;
        // The label follows the mouse until the button is released.
        prise = m->position().toPoint();
        chargericone(2, l, QStringLiteral("move.ico"));
        l->setProperty("glisse", true);
        l->setProperty("place", true);
        return true;
      }
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (l->property("glisse").toBool() && (m->buttons() & Qt::LeftButton)) {
          l->move(l->mapToParent(m->position().toPoint() - prise));
          l->raise();
          return true;
        }
        if (l == lbd_) {
          QString t = QStringLiteral("Clic droit = Date par \"Glisser/déposer\",  Clic droit + Ctrl = Date manuelle");
          afficherchampionnat(t);
        } else {
          QString vide;
          afficherchampionnat(vide);
        }
        return false;
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        const bool glisse = l->property("glisse").toBool();
        l->setProperty("glisse", false);
        chargericone(2, l, QStringLiteral("main.ico"));
        // The date's right click is the calendar's only: not the window's menu as well.
        if (l == lbd_ && m->button() == Qt::RightButton) {
          souspiege(QStringLiteral("\"lbd_MouseUp\" de JX"), [&] { lbd_MouseUp(m->button(), m->modifiers()); });
          return true;
        }
        return glisse;
      }
      default:
        break;
    }
  }
  return false;
}

bool jx::touche(int code, int etat) {
  if (etat == clavier::ctrl && (code == 107 || code == 109)) {
    const int v = std::clamp(lcb_->value() + (code == 107 ? 1 : -1), 1, std::max(1, int(G().nbjournees)));
    lcb_->setValue(v);
    return true;
  }
  if (etat != 0) return false;
  switch (code) {
    case 112:  // F1
      afficheraide(cad1_->isVisibleTo(this) ? 10 : 5);
      return true;
    case 120:  // F9
      presser(bt_[6]);
      souspiege(QStringLiteral("\"bt_MouseUp\" de JX"), [this] { bt_MouseUp(6); });
      return true;
    case 123:  // F12
      souspiege(QStringLiteral("\"Form_KeyDown\" de JX"), [this] { mret(); });
      return true;
    case 27:
      if (!cad1_->isVisibleTo(this)) return false;
      presser(bt1_[3]);
      bt1_MouseUp(3);
      return true;
    default:
      return false;
  }
}

void jx::mouseMoveEvent(QMouseEvent* e) {
  FenetreGrille::mouseMoveEvent(e);
  QString vide;
  afficherchampionnat(vide);
}

void jx::mouseReleaseEvent(QMouseEvent* e) {
  FenetreGrille::mouseReleaseEvent(e);
  if (e->button() == Qt::RightButton && (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
    menucontextuel(e->globalPosition().toPoint());
    return;
  }
  if ((e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier)) {
    changertexture(84, 1, this);
    appliquertexture(cads_, 84);
  }
}

