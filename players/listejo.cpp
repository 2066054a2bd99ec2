// The window itself: its frame `cad` and headings, the toolbar and the popup
// menu, the order of its loading, activation and closing, and the backgrounds.
#include "players/listejo.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <algorithm>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/dossierscommuns.h"
#include "socle/chemins.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textures.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/gardeliste.h"

namespace {

// Assembles the window, loads it, routes its commands and remembers the chosen list from one
// opening to the next. The constructor creates the widgets, then charger() fills them and selects
// again the list whose position fermeture() had stored. Toolbar and popup menu carry their own
// numbers, which commande() and menu() turn into largely the same actions. Before closing, verif()
// decides whether the window may go. The zone numbers tie each background to its widget, both when
// it is applied and when the user changes it.
constexpr int largeurcad = 980, hauteurcad = 640;
constexpr int zonefenetrelistejo = 97, zonecadlistejo = 98, zonefichierlistejo = 165, zonel2listejo = 166;
// Element of enrpara holding the position of the last selected list, counted from 1, with 0 for
// none.
constexpr int elementderniereliste = 52;

// The first number of each entry is the one commande() switches on; changing it here without
// changing it there disconnects the button.
const BoutonBarre boutonslistejo[] = {
    {1, QStyle::SP_FileIcon, "Nouvelle liste"},
    {3, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {5, QStyle::SP_BrowserReload, "Annuler les dernières modifications"},
    {7, QStyle::SP_TrashIcon, "Supprimer le fichier sélectionné des joueurs"},
    {9, QStyle::SP_DialogDiscardButton, "Supprimer le ou les joueurs sélectionnés"},
    {11, QStyle::SP_FileDialogListView, "Afficher la liste totale "},
    {13, QStyle::SP_DialogHelpButton, "Aide"},
};

// True for exactly Shift and Ctrl: Alt and Meta are in the mask, so adding either makes the
// comparison fail.
bool majctrllistejo(const QMouseEvent* e) {
  return (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
         (Qt::ShiftModifier | Qt::ControlModifier);
}

}  // namespace

listejo::listejo(QWidget* parent) : FenetreWidget(QStringLiteral("listejo"), parent) {
  setWindowTitle(QStringLiteral("Elaboration de listes de joueurs"));
  // Must come first, since resizeEvent() and charger() use the widgets it creates.
  construire();
  resize(largeurcad + 20, hauteurcad + 20);
  souspiege(QStringLiteral("\"Load\" de listejo."), [this] { charger(); });
}

void listejo::construire() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::StyledPanel);
  cad_->resize(largeurcad, hauteurcad);
  cad_->installEventFilter(this);

  static const char* const titres[6] = {"2)   Cliquez sur un championnat",
                                        "3)   Cliquez sur une       équipe",
                                        "Sélectionnez puis faites \"Glisser\" (Clic Droit)",
                                        "1)   Répertoires   (Dossiers)",
                                        "Listes combinées créées",
                                        "Liste combinée"};
  for (int i = 0; i < 6; ++i) {
    auto* e = new QLabel(QString::fromUtf8(titres[i]), cad_);
    e->setObjectName(QStringLiteral("Label1%1").arg(i));
    QFont f = e->font();
    f.setBold(i != 2);
    e->setFont(f);
    label1_[size_t(i)] = e;
  }
  for (int i = 0; i < 2; ++i) {
    auto* e = new QLabel(cad_);
    e->setObjectName(QStringLiteral("lbl%1").arg(i));
    lbl_[size_t(i)] = e;
  }
  lbrecap_ = new QLabel(cad_);
  lbrecap_->setObjectName(QStringLiteral("lbrecap"));

  barre_ = new QToolBar(cad_);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonslistejo, bar_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" de listejo."), [&] { commande(n); });
  });

  m_ = new QMenu(this);
  m_->setObjectName(QStringLiteral("m"));
  static const char* const articles[9] = {"Création d'une nouvelle liste", "-", "Enregistrer", "-",
                                          "Annuler les dernières modifications", "-",
                                          "Renommer la liste sélectionnée", "-", "Supprimer la liste sélectionnée"};
  for (int i = 0; i < 9; ++i) {
    // Odd entries are separators, so an entry's index is also its case in menu(): 0, 2, 4, 6 and
    // 8. An article added in the middle would shift the following ones.
    if (i % 2 == 1) {
      items_[size_t(i)] = m_->addSeparator();
      continue;
    }
    QAction* a = m_->addAction(QString::fromUtf8(articles[i]));
    a->setObjectName(QStringLiteral("m%1").arg(i));
    connect(a, &QAction::triggered, this, [this, i] {
      souspiege(QStringLiteral("\"m_Click\" de listejo."), [&] { menu(i); });
    });
    items_[size_t(i)] = a;
  }

  construiredossiers();
  construiregrille();

  fichier_ = new QListWidget(cad_);
  fichier_->setObjectName(QStringLiteral("fichier"));
  fichier_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Mouse events of a list arrive at its viewport, which is why the filter sits there and
  // eventFilter() compares with viewport().
  fichier_->viewport()->installEventFilter(this);
  connect(new GardeListe(fichier_), &GardeListe::choix, this, [this](int rang) {
    souspiege(QStringLiteral("\"fichier_ItemClick\" de listejo."), [&] { fichier_Click(rang); });
  });
  // Has to be last: it places widgets from construiredossiers() and construiregrille() as well as
  // the list just created.
  agencer();
}

// Fixed positions inside cad_, in four columns starting at 10, 252, 530 and 762. haut leaves room
// for the toolbar, so changing it moves everything below the bar together.
void listejo::agencer() {
  const int haut = 40;
  barre_->setGeometry(8, 4, 300, 30);
  label1_[3]->setGeometry(10, haut, 230, 20);
  rep_->setGeometry(10, haut + 22, 230, 300);
  label1_[0]->setGeometry(10, haut + 332, 230, 20);
  l2_->setGeometry(10, haut + 354, 230, 230);
  label1_[1]->setGeometry(252, haut, 210, 20);
  l3_->setGeometry(252, haut + 22, 210, 200);
  chk_[1]->setGeometry(252, haut + 228, 100, 22);
  chk_[2]->setGeometry(352, haut + 228, 110, 22);
  label1_[2]->setGeometry(252, haut + 254, 272, 20);
  l4_->setGeometry(252, haut + 276, 210, 250);
  lbl_[1]->setGeometry(252, haut + 530, 210, 20);
  img_->setGeometry(470, haut + 380, 36, 36);
  chk_[0]->setGeometry(252, haut + 556, 210, 22);
  label1_[5]->setGeometry(530, haut, 220, 20);
  g1_->setGeometry(530, haut + 22, 220, 440);
  lbl_[0]->setGeometry(530, haut + 468, 220, 20);
  lbrecap_->setGeometry(530, haut + 492, 220, 40);
  lbrecap_->setWordWrap(true);
  label1_[4]->setGeometry(762, haut, 208, 20);
  fichier_->setGeometry(762, haut + 22, 208, 440);
}

// Each step has its own souspiege(), so that an error caught in one still lets the next ones run.
// The last step compares with the number of lists shown, so it must stay after listfichier().
void listejo::charger() {
  Globales& g = G();
  deveniractive();
  souspiege(QStringLiteral("\"Load\" de listejo."), [this] { chargericone(2, img_, QStringLiteral("H_arrow.cur")); });
  souspiege(QStringLiteral("\"Load\" de listejo."), [&] {
    dossierdivers_ = dossierscommuns::divers(g.dossiercommun, true);
  });
  souspiege(QStringLiteral("\"Load\" de listejo."), [this] { listfichier(); });
  souspiege(QStringLiteral("\"Load\" de listejo."), [this] { selectioninitiale(); });
  souspiege(QStringLiteral("\"Load\" de listejo."), [this] {
    for (int c = 2; c <= 4; ++c) {
      // setColHidden() acts on the current column, hence setCol() before it.
      g1_->setCol(c);
      g1_->setColHidden(true);
    }
  });
  souspiege(QStringLiteral("\"Load\" de listejo."), [this] {
    const int32_t n = G().enrpara[elementderniereliste].versentier();
    // A stored 3 selects row 2. Zero, or a position past the end because lists have gone since,
    // selects nothing.
    if (n >= 1 && n <= fichier_->count()) {
      fichier_->setCurrentRow(n - 1);
      fichier_Click(n - 1);
    }
  });
}

// Receives the numbers of boutonslistejo, not those of menu(). Removing players, the full list and
// the help are reached here only, renaming through the menu only.
void listejo::commande(int n) {
  switch (n) {
    case 1: creation(0); break;
    case 3: enregistrer(); break;
    case 5: recharger(); break;
    case 7: supprimer(); break;
    case 9: retirer(); break;
    case 11: fenetres::afficher(QStringLiteral("eff")); break;
    case 13: afficheraide(115); break;
    default: break;
  }
}

void listejo::menu(int item) {
  switch (item) {
    case 0: creation(0); break;
    case 2: enregistrer(); break;
    case 4: recharger(); break;
    case 6: renommer(); break;
    case 8: supprimer(); break;
    default: break;
  }
}

void listejo::popup() { m_->popup(QCursor::pos()); }

void listejo::fermer() {
  // Nothing to give back: browsing reads other championships privately.
}

// A list the user asked to save and that was not written keeps the window open with it.
bool listejo::fermetureacceptee() {
  // The answer of verif() becomes the answer to the closing request.
  return fermeturesouspiege(QStringLiteral("\"QueryUnload\" de listejo."), [this] { return verif(); });
}

void listejo::fermeture() {
  souspiege(QStringLiteral("\"QueryUnload\" de listejo."), [this] {
    const QListWidgetItem* choisi = fichier_->currentItem();
    // A current item may be unselected, which counts as no choice and gives 0. Row 4 gives 5, the
    // form charger() expects.
    const int position = choisi && choisi->isSelected() ? fichier_->row(choisi) + 1 : 0;
    modifierenrpara([position](ParaRec& r1) { r1[elementderniereliste] = Valeur::entierlong(position); });
  });
  fermer();
}

void listejo::resizeEvent(QResizeEvent* e) {
  FenetreWidget::resizeEvent(e);
  // Over the whole window on the 640 x 480 screen; elsewhere at its size, centred where the
  // window holds it, else from the edge it runs past, the window scrolling to the rest.
  if (G().petitecran == 1) {
    cad_->setGeometry(0, 0, width(), height());
  } else {
    cad_->resize(largeurcad, hauteurcad);
    // A window 1200 wide puts the frame at (1200 - 980) / 2 = 110; one 800 wide would give -90,
    // which is raised to 0.
    cad_->move(std::max(0, (width() - largeurcad) / 2), std::max(0, (height() - hauteurcad) / 2));
  }
  appliquertexture(this, zonefenetrelistejo);
  appliquertexture(cad_, zonecadlistejo);
  appliquertexture(fichier_, zonefichierlistejo);
  appliquertexture(l2_, zonel2listejo);
}

void listejo::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) popup();
  QWidget::mousePressEvent(e);
}

void listejo::mouseReleaseEvent(QMouseEvent* e) {
  // Reached for clicks on the window's own background; those on the frame and the lists go through
  // eventFilter().
  if (majctrllistejo(e)) changertexture(zonefenetrelistejo, 1, this);
  FenetreWidget::mouseReleaseEvent(e);
}

bool listejo::eventFilter(QObject* o, QEvent* e) {
  if (eventFiltergrille(o, e)) return true;
  const bool appui = e->type() == QEvent::MouseButtonPress;
  const bool relache = e->type() == QEvent::MouseButtonRelease;
  // The filter is already on cad_ while construire() is still creating the lists. Testing
  // fichier_, created after them, avoids calling viewport() on a list that does not exist yet.
  if ((!appui && !relache) || !fichier_) return FenetreWidget::eventFilter(o, e);
  auto* s = static_cast<QMouseEvent*>(e);
  // Brings a viewport back to the list that owns it, since the texture is set on the list and not
  // on its viewport.
  QWidget* zone = o == cad_ ? static_cast<QWidget*>(cad_)
                  : o == fichier_->viewport() ? static_cast<QWidget*>(fichier_)
                  : o == l2_->viewport()      ? static_cast<QWidget*>(l2_)
                  : o == l3_->viewport()      ? static_cast<QWidget*>(l3_)
                                              : nullptr;
  if (!zone) return FenetreWidget::eventFilter(o, e);
  if (appui && s->button() == Qt::RightButton) {
    popup();
    // Stopping the press here keeps a right click from changing the selection, and keeps the
    // frame's press from reaching mousePressEvent() and opening the menu twice.
    return true;
  }
  // l3_ opens the menu like the others but has no texture zone, so it is left out here; the last
  // case of the choice below can then only be l2_.
  if (relache && majctrllistejo(s) && zone != l3_) {
    const int zonetexture = zone == cad_ ? zonecadlistejo : zone == fichier_ ? zonefichierlistejo : zonel2listejo;
    changertexture(int16_t(zonetexture), 2, zone);
    return true;
  }
  return FenetreWidget::eventFilter(o, e);
}
