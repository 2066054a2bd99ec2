// The frame of the match sheet window: the toolbar, the option panel cap and
// the options it writes at once, the magnifier, the layout with its 640 x 480
// variant, F11 and Esc, and the mouse and drags on the window itself.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutons.h"
#include "core/images.h"
#include "core/dates.h"
#include "core/enregistrements.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/statut.h"
#include "core/textures.h"
#include "matchsheets/equi.h"
#include "matchsheets/operationsfeuille.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"

namespace {

using contenufeuille::titulaires, contenufeuille::changements, contenufeuille::avertissements,
    contenufeuille::remplacants, contenufeuille::donnees;

const BoutonBarre boutonsequi[] = {
    {1, QStyle::SP_DialogSaveButton, "Enregistrer"},
    {3, QStyle::SP_DialogResetButton, "Annuler"},
    {5, QStyle::SP_FileDialogContentsView, "Imprimer  (Cliquez d'abord sur la grille)"},
    {7, QStyle::SP_ArrowBack, "Recopier l'équipe de la journée précédente"},
    {9, QStyle::SP_FileDialogListView, "Liste des joueurs"},
    {11, QStyle::SP_FileDialogInfoView, "Voir ou modifier le commentaire "},
    {13, QStyle::SP_FileDialogDetailedView, "Recherches et listes diverses"},
    {15, QStyle::SP_BrowserReload, "Match inverse"},
    {17, QStyle::SP_FileIcon, "Feuille de Match"},
};

constexpr double pxcadre = 15.0;  // twips a pixel

// A grid's extent when it shows `lignes` rows and `cols` columns (twips).
double hauteurvisible(const Grille& g, int lignes) {
  double h = g.ColHeadersShow() ? g.RowHeight(0) : 0;
  for (int r = 1; r <= lignes; ++r) h += g.RowHeight(r);
  const bool horizontale = (g.ScrollBars() & 1) != 0;
  return h + (horizontale ? 17 * pxcadre : 0) + 3 * pxcadre;
}

double largeurvisible(const Grille& g, int cols, bool defile) {
  double l = g.RowHeadersShow() ? g.ColWidth(0) : 0;
  for (int c = 1; c <= cols; ++c) l += g.ColWidth(c);
  return l + (defile ? 18 * pxcadre : 0) + 3 * pxcadre;
}

QLabel* titrepanneauequi(const QString& texte, QWidget* parent, const QString& nom) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(0, 0, 128));
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setCursor(Qt::SizeAllCursor);
  return l;
}

}  // namespace

void equi::construirecadre() {
  setAcceptDrops(true);
  setMouseTracking(true);
  bar_ = new QToolBar(this);
  bar_->setObjectName(QStringLiteral("bar"));
  remplirbarre(bar_, boutonsequi, boutons_,
               [this](int n) { souspiege(QStringLiteral("bar_ButtonClick de Equi"), [&] { bar_ButtonClick(n); }); });
  bar_->setGeometry(0, 24, 300, 28);
  lcl_->move(310, 27);
  lcb_->move(538, 29);
  lblj_->move(766, 27);

  chkpt_ = new QCheckBox(
      QStringLiteral("Pour les notes, passe directement à la cellule suivante à chaque chiffre "), this);
  chkpt_->setObjectName(QStringLiteral("chkpt"));
  connect(chkpt_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("chkpt_MouseUp de Equi"), [this] { chkpt_MouseUp(); }); });

  loup_ = new QLabel(this);
  loup_->setObjectName(QStringLiteral("loup"));
  loup_->setToolTip(QStringLiteral("Faites glisser la loupe sur une cellule"));
  chargericone(0, loup_, QStringLiteral("loupe.png"));
  loup_->setFixedSize(34, 34);
  loup_->setAlignment(Qt::AlignCenter);
  loup_->installEventFilter(this);

  // The option panel: the screen layout and the name case.
  cap_ = new QFrame(this);
  cap_->setObjectName(QStringLiteral("cap"));
  cap_->setFrameShape(QFrame::Panel);
  cap_->setFrameShadow(QFrame::Raised);
  cap_->setAutoFillBackground(true);
  cap_->resize(300, 232);
  capl_ = titrepanneauequi(QStringLiteral("Police - Ecran   "), cap_, QStringLiteral("capl"));
  capl_->setGeometry(2, 2, 296, 20);
  capl_->installEventFilter(this);
  label3_ = new QLabel(QStringLiteral(" Ecran  "), cap_);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setGeometry(10, 28, 200, 18);
  chkreso_ = new QCheckBox(QStringLiteral("Garder la disposition d'origine"), cap_);
  chkreso_->setObjectName(QStringLiteral("chkreso"));
  chkreso_->setGeometry(16, 46, 270, 22);
  connect(chkreso_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("chkreso_MouseUp de Equi"), [this] { chkreso_MouseUp(); }); });
  const char* casses[4] = {"Pas de format", "Majuscules", "Minuscules", "1ère lettre en majuscules"};
  for (int n = 0; n < 4; ++n) {
    auto* o = new QRadioButton(QString::fromUtf8(casses[n]), cap_);
    o->setObjectName(QStringLiteral("opcap%1").arg(n));
    o->setGeometry(16, 76 + 24 * n, 270, 22);
    connect(o, &QRadioButton::clicked, this,
            [this, n] { souspiege(QStringLiteral("opcap_MouseUp de Equi"), [&] { opcap_MouseUp(n); }); });
    opcap_[size_t(n)] = o;
  }
  bt_[0] = new QPushButton(QStringLiteral("Masquer la boite de dialogue "), cap_);
  bt_[0]->setObjectName(QStringLiteral("bt0"));
  bt_[0]->setGeometry(16, 178, 220, 28);
  connect(bt_[0], &QPushButton::clicked, cap_, &QWidget::hide);
  imghlp_ = new QLabel(cap_);
  imghlp_->setObjectName(QStringLiteral("imghlp"));
  imghlp_->setPixmap(style()->standardIcon(QStyle::SP_DialogHelpButton).pixmap(24, 24));
  imghlp_->setGeometry(252, 178, 28, 28);
  imghlp_->setToolTip(QStringLiteral("Aide"));
  imghlp_->installEventFilter(this);
  cap_->move(300, 120);
  cap_->hide();

  auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
  f11->setContext(Qt::WindowShortcut);
  connect(f11, &QShortcut::activated, this,
          [this] { souspiege(QStringLiteral("Form_KeyDown de Equi"), [this] { toucheF11(); }); });
  auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  echap->setContext(Qt::WindowShortcut);
  connect(echap, &QShortcut::activated, this,
          [this] { souspiege(QStringLiteral("Form_KeyPress de Equi"), [this] { toucheEchap(); }); });

  // The controls as their stores left them.
  Globales& g = G();
  if (fichier(numero::para).estOuvert()) {
    lireparametres(1);
    chkpt_->setChecked(g.enrpara[65].versentier() == 1);
    opcap_[size_t(operationsfeuille::optioncasse())]->setChecked(true);
  }
  if (fichier(numero::reglages).estOuvert()) lireenr(numero::reglages, 1, g.enrreglages);
  chkreso_->setChecked(g.enrreglages.feuillefixe() == 1);
  petitecran_ = g.petitecran;
}

void equi::bar_ButtonClick(int n) {
  switch (n) {
    case 1: m_Click(0); break;
    case 3: m_Click(2); break;
    case 5: imprimergrille(); break;
    case 7: m4_Click(4); break;
    case 9: montrerliste(); break;
    case 11: m4_Click(10); break;
    case 13: ouvrirrecherches(); break;
    case 15: voiradversaire(); break;
    case 17: m_Click(4); break;
    default: break;
  }
}

void equi::imprimergrille() {
  Globales& g = G();
  g.grilleactive = ge_[size_t(grilleencours_)];
  g.titreimpr = texteordinal(g.journee, 0, QStringLiteral("journée"));
  if (fichier(numero::journee).estOuvert()) lireenr(numero::journee, 1, g.enrjourn);
  g.champimpr = enleverblancs(g.enrjourn.datetexte);
  g.soustitreimpr.clear();
  fenetres::affichermodal(QStringLiteral("imprit"));
}

void equi::montrerliste() {
  QWidget* l = fenetres::afficher(QStringLiteral("listj"));
  if (!l) return;
  const int gauche = mapToGlobal(ge_[titulaires]->pos()).x() - l->frameGeometry().width() - 20;
  l->move(std::max(0, gauche), l->y());
}

void equi::chkpt_MouseUp() {
  Globales& g = G();
  lireparametres(1);
  g.enrpara[65] = Valeur::entier(chkpt_->isChecked() ? 1 : 0);
  ecrireparametres(1);
}

void equi::opcap_MouseUp(int n) {
  Globales& g = G();
  lireparametres(1);
  g.enrpara[38] = Valeur::entier(int16_t(n));
  ecrireparametres(1);
  // The stored sheet of the day shown again in the new case; the mark stays.
  const bool modifie = feuillemodifiee_;
  if (rouvrirfeuilleMontree()) {
    const int16_t jour = g.journee;
    g.journee = montree_.journee;
    inscrfeuille();
    g.journee = jour;
  }
  feuillemodifiee_ = modifie;
}

void equi::chkreso_MouseUp() {
  Globales& g = G();
  if (fichier(numero::reglages).estOuvert()) lireenr(numero::reglages, 1, g.enrreglages);
  g.enrreglages.feuillefixe() = chkreso_->isChecked() ? 1 : 0;
  if (fichier(numero::reglages).estOuvert()) ecrirereglages();
  if (chkreso_->isChecked())
    ui::msgbox(QStringLiteral("Vous devez quitter ce module pour entériner la modification."), ui::style::OK,
               QStringLiteral("BRALO-II"));
  else
    disposer();
}

void equi::iconeinterdit(QWidget* source) {
  iconeverdict(source, QStringLiteral("INTERDIT.ico"));
  depotpermis_ = false;
}

void equi::iconepermis(QWidget* source, bool loupe) {
  iconeverdict(source, loupe ? QStringLiteral("deplac.ico") : QStringLiteral("bralo.ico"));
  depotpermis_ = true;
}

void equi::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (bar_) souspiege(QStringLiteral("Form_Resize de Equi"), [this] { disposer(); });
}

void equi::disposer() {
  const bool petit = petitecran_ == 1;
  const double W = width() * pxcadre;
  const double H = height() * pxcadre;
  Grille& g0 = *ge_[titulaires];
  Grille& g1 = *ge_[changements];
  Grille& g2 = *ge_[avertissements];
  Grille& g3 = *ge_[remplacants];
  Grille& g4 = *ge_[donnees];
  if (G().enrreglages.feuillefixe() != 1) {
    disposerrecherches(petit);
    stbar_->setGeometry(0, height() - stbar_->height(), width(), stbar_->height());
    const double B = petit ? 100 : 270, C = petit ? 200 : 400;
    if (!petit) {
      g1.setVisibleRows(13);
      g2.setVisibleRows(10);
      g3.setVisibleRows(10);
      for (int r = 1; r <= g3.MaxRows(); ++r) g3.setRowHeight(r, 270);
      for (int r = 1; r <= g0.MaxRows(); ++r) g0.setRowHeight(r, 350);
      for (int r = 1; r <= g4.MaxRows(); ++r) g4.setRowHeight(r, 300);
      g1.setHeight(hauteurvisible(g1, 13));
      g2.setHeight(hauteurvisible(g2, 10));
      g3.setHeight(hauteurvisible(g3, 10));
      g0.setHeight(hauteurvisible(g0, g0.MaxRows()));
      g4.setHeight(hauteurvisible(g4, g4.MaxRows()));
    }
    g1.setVisibleCols(petit ? 5 : 6);
    g2.setVisibleCols(petit ? 2 : 3);
    g1.setWidth(largeurvisible(g1, petit ? 5 : 6, true));
    g2.setWidth(largeurvisible(g2, petit ? 2 : 3, true));
    g2.setTop(g1.Top() + g1.Height() + 100);
    g3.setTop(g2.Top());
    if (!petit) {
      g4.setTop(g0.Top() + g0.Height() + 270);
      loup_->move(int((W / pxcadre - loup_->width()) / 2), loup_->y());
    }
    g0.setLeft(g1.Left() + g1.Width() + C);
    g3.setLeft(g2.Left() + g2.Width() + B);
    g4.setLeft(g0.Left());
    cap_->move(int((W / pxcadre - cap_->width()) / 2), cap_->y());
    // The check box and the magnifier stand under the grids, above the status line.
    const int bas = stbar_->y() - 6;
    const int piedgrilles = std::max({int((g2.Top() + g2.Height()) / pxcadre), int((g3.Top() + g3.Height()) / pxcadre),
                                      int((g4.Top() + g4.Height()) / pxcadre)});
    const int haut = std::min(bas - 34, piedgrilles + 8);
    chkpt_->setGeometry(8, haut + 6, std::min(560, int(g0.Left() / pxcadre) - 16), 22);
    if (!petit) loup_->move(loup_->x(), haut);
    (void)H;
  }
  appliquertexture(this, 51);
  legen();
}

void equi::toucheF11() {
  Globales& g = G();
  if (!montree_.valide) return;
  const int16_t depart = g.journee;
  attente* a = afficherattente();
  if (a) {
    QFont f = a->lb->font();
    f.setPointSize(10);
    a->lb->setFont(f);
  }
  auto sauverjour = [this] {
    verifeq();
    if (!Enregistrer()) feuillemodifiee_ = true;
    puterabs();
  };
  sauverjour();
  for (int d = 1; d <= g.nbjournees; ++d) {
    g.journee = int16_t(d);
    if (a) {
      a->lb->setText(QStringLiteral("Traitement de la journée ") + QString::number(d));
      a->lb->repaint();
    }
    ouvrirjournee();
    if (!rouvrirfeuilleMontree()) break;
    inscrfeuille();
    inscrabs();
    sauverjour();
  }
  fermerattente();
  g.journee = depart;
  ouvrirjournee();
  if (rouvrirfeuilleMontree()) inscrfeuille();
  inscrabs();
}

void equi::toucheEchap() {
  if (cap_->isVisible()) cap_->hide();
  if (QWidget* cachg = findChild<QWidget*>(QStringLiteral("cachg")); cachg && cachg->isVisible()) cachg->hide();
  if (cadabs_->isVisible()) {
    cadabs_->hide();
    puterabs();
  }
  fenetres::decharger(QStringLiteral("listj"));
}

bool equi::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  if (o == loup_ && t == QEvent::MouseButtonPress) {
    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      chargericone(1, loup_, QStringLiteral("deplac.ico"));
      glisser::demarrer(loup_, glisser::Contenu{QStringLiteral("loup"), QString()}, iconeglisser(loup_));
    }
    return true;
  }
  if ((o == capl_ || o == boug_) && t == QEvent::MouseButtonPress) {
    deplacerfenetre(o == capl_ ? cap_ : cadabs_, static_cast<QWidget*>(o));
    return true;
  }
  if (o == imghlp_) {
    if (t == QEvent::MouseButtonDblClick) {
      G().dblclic = -1;
      return true;
    }
    if (t == QEvent::MouseButtonPress) {
      effetbouton(imghlp_, 1);
      return true;
    }
    if (t == QEvent::MouseButtonRelease) {
      effetbouton(imghlp_, -1);
      G().dblclic = 0;
      souspiege(QStringLiteral("imghlp_MouseUp de Equi"), [] { afficheraide(169); });
      return true;
    }
  }
  if (o == cadabs_ && t == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(e);
    if ((m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier))
      changertexture(53, 2, cadabs_);
  }
  if ((o == bt_[0] || o == bt_[1]) && t == QEvent::MouseMove) {
    QString vide;
    afficherchampionnat(vide);
  }
  return QWidget::eventFilter(o, e);
}

void equi::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton && e->modifiers() == Qt::NoModifier) {
    if (QMenu* divers = menudivers()) divers->popup(e->globalPosition().toPoint());
    return;
  }
  QWidget::mousePressEvent(e);
}

void equi::mouseReleaseEvent(QMouseEvent* e) {
  if ((e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier)) {
    souspiege(QStringLiteral("Form_MouseUp de Equi"), [this] { changertexture(51, 1, this); });
    return;
  }
  QWidget::mouseReleaseEvent(e);
}

void equi::mouseMoveEvent(QMouseEvent* e) {
  QString vide;
  afficherchampionnat(vide);
  QWidget::mouseMoveEvent(e);
}

// Over the window's background, its buttons and panels a drop is always refused.
void equi::dragEnterEvent(QDragEnterEvent* e) {
  if (glisser::estdenous(e->mimeData())) iconeinterdit(nullptr);
  e->ignore();
}

void equi::dragMoveEvent(QDragMoveEvent* e) {
  if (glisser::estdenous(e->mimeData())) iconeinterdit(nullptr);
  e->ignore();
}
