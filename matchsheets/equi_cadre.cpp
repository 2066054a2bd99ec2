// The frame of the match sheet window: the toolbar, the option panel cap and
// the options it writes at once, the magnifier, the layout with its 640 x 480
// variant, F11 and Esc, and the mouse and drags on the window itself.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <cmath>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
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
#include "core/textes.h"
#include "core/textures.h"
#include "matchsheets/equi.h"
#include "matchsheets/operationsfeuille.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/ecran.h"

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
// A starters' row of the large layout, 350 twips, in whole pixels as the grid draws it.
constexpr int lignetitulairesgrande = int(350 / pxcadre);

// A grid's extent in pixels when it shows `lignes` rows or `cols` columns:
// its headers and scroll bars as the view draws them, the cells as stored.
int bordgrille(const Grille& g) { return 2 * g.vue()->frameWidth(); }

// Its rows as stored, or all `hauteurligne` twips high when one is given.
int hauteurvisible(const Grille& g, int lignes, bool defile, double hauteurligne = 0) {
  const QHeaderView* h = g.vue()->horizontalHeader();
  double t = 0;
  for (int r = 1; r <= lignes; ++r) t += hauteurligne > 0 ? hauteurligne : g.RowHeight(r);
  return (g.ColHeadersShow() ? std::max(h->height(), h->sizeHint().height()) : 0) + int(std::ceil(t / pxcadre)) +
         (defile ? g.vue()->horizontalScrollBar()->sizeHint().height() : 0) + bordgrille(g);
}

int largeurvisible(const Grille& g, int cols, bool defile) {
  const QHeaderView* v = g.vue()->verticalHeader();
  double t = 0;
  for (int c = 1; c <= cols; ++c) t += g.ColWidth(c);
  return (g.RowHeadersShow() ? std::max(v->width(), v->sizeHint().width()) : 0) + int(std::ceil(t / pxcadre)) +
         (defile ? g.vue()->verticalScrollBar()->sizeHint().width() : 0) + bordgrille(g);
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
  bar_->setGeometry(0, barre_->height(), 300, 28);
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
  loup_->setToolTip(QStringLiteral("Recherches et statistiques (Voir ligne du bas) "));
  chargericone(0, loup_, QStringLiteral("loupe.png"));
  loup_->setFixedSize(34, 34);
  loup_->setAlignment(Qt::AlignCenter);
  loup_->setMouseTracking(true);
  chargericone(2, loup_, QStringLiteral("main.ico"));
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
  chargericone(2, capl_, QStringLiteral("main.ico"));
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
  {
    QPixmap aide(24, 24);
    aide.fill(Qt::transparent);
    QPainter p(&aide);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 22, 22);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(17);
    p.setFont(f);
    p.drawText(aide.rect(), Qt::AlignCenter, QStringLiteral("?"));
    p.end();
    imghlp_->setPixmap(aide);
  }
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
    lireparametres();
    chkpt_->setChecked(g.enrpara[65].versentier() == 1);
    opcap_[size_t(operationsfeuille::optioncasse())]->setChecked(true);
  }
  if (fichier(numero::reglages).estOuvert()) lireenr(numero::reglages, 1, g.enrreglages.memoireseule());
  chkreso_->setChecked(g.enrreglages.feuillefixe() == 1);
  // The small layout on the 640 x 480 screen, and on any screen too low for the large one
  // by more than one of its starters' rows: short of that, the window scrolls the rest.
  const QMargins cadre = cadreprobable(this);
  const int libre = ui::zoneecran(this).height() - cadre.top() - cadre.bottom();
  petitecran_ = g.petitecran == 1 || libre < hauteurgrandedisposition() - lignetitulairesgrande ? 1 : 0;
}

int equi::hauteurgrandedisposition() const {
  // As the layout below lays the grids out on a large screen, from their design top, with the
  // notes option under the cards and the status line at the bottom.
  const Grille& g0 = *ge_[titulaires];
  const Grille& g1 = *ge_[changements];
  const Grille& g2 = *ge_[avertissements];
  const Grille& g4 = *ge_[donnees];
  const int haut = 56, statut = 22;
  const int droite = haut + hauteurvisible(g0, g0.MaxRows(), false, 350) + 18 +
                     hauteurvisible(g4, g4.MaxRows(), false, 300);
  const int gauche = haut + hauteurvisible(g1, 13, true) + 7 + hauteurvisible(g2, 10, true) + 6 + 22;
  return std::max(droite, gauche) + 8 + statut;
}

void equi::bar_ButtonClick(int n) {
  switch (n) {
    case 1: m_Click(0); break;
    case 3: m_Click(2); break;
    case 5: imprimerfeuille(); break;
    case 7: m4_Click(4); break;
    case 9: montrerliste(); break;
    case 11: m4_Click(10); break;
    case 13: ouvrirrecherches(); break;
    case 15: voiradversaire(); break;
    case 17: m_Click(4); break;
    default: break;
  }
}

void equi::imprimerfeuille() {
  Globales& g = G();
  if (fichier(numero::journee).estOuvert()) lireenr(numero::journee, 1, g.enrjourn);
  if (!ge_[size_t(grilleencours_)]->validerEdition()) return;
  imprimergrille(ge_[size_t(grilleencours_)], {.titre = texteordinal(g.journee, 0, QStringLiteral("journée")),
                                               .champ = enleverblancs(g.enrjourn.datetexte)});
}

void equi::montrerliste() { afficherselecteur(ge_[titulaires], true); }

void equi::chkpt_MouseUp() {
  // Not stored (said): the box shows the stored setting again.
  if (!modifierparametres(1, [this](ParaRec& r1) { r1[65] = Valeur::entier(chkpt_->isChecked() ? 1 : 0); }))
    chkpt_->setChecked(G().enrpara[65].versentier() == 1);
}

void equi::opcap_MouseUp(int n) {
  Globales& g = G();
  if (!modifierparametres(1, [n](ParaRec& r1) { r1[38] = Valeur::entier(int16_t(n)); })) {
    opcap_[size_t(operationsfeuille::optioncasse())]->setChecked(true);  // the stored case
    return;
  }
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
  const int16_t fixe = chkreso_->isChecked() ? 1 : 0;
  if (fichier(numero::reglages).estOuvert()) {
    lireenr(numero::reglages, 1, g.enrreglages.memoireseule());  // the record as the file holds it
    // Not stored (said by the trap): the box shows the stored setting again.
    if (!souspiege(QStringLiteral("chkreso_MouseUp de Equi"),
                   [fixe] { modifierreglages([fixe](ReglagesRec& r) { r.feuillefixe() = fixe; }); })) {
      chkreso_->setChecked(g.enrreglages.feuillefixe() == 1);
      return;
    }
  } else {
    g.enrreglages.memoireseule().feuillefixe() = fixe;  // no settings file open: this run only
  }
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
  FenetreGrille<FenetreWidget>::resizeEvent(e);
  if (bar_) souspiege(QStringLiteral("Form_Resize de Equi"), [this] { disposer(); });
}

// The design layout, made for a 640 x 480 screen; the layout below widens it.
void equi::dispositiondorigine() {
  const bool petit = petitecran_ == 1;
  Grille& g0 = *ge_[titulaires];
  Grille& g1 = *ge_[changements];
  Grille& g2 = *ge_[avertissements];
  Grille& g3 = *ge_[remplacants];
  Grille& g4 = *ge_[donnees];
  lcl_->setGeometry(305, 27, 150, 24);
  lcb_->setGeometry(460, 29, 130, 20);
  lblj_->setGeometry(595, 27, 40, 24);
  if (petit) {
    // Small rows and a small font: the starters and the match data stand one above the other.
    for (Grille* g : {&g0, &g4}) {
      g->setCol(-1);
      g->setRow(-1);
      g->setFontSize(7);
      for (int r = 1; r <= g->MaxRows(); ++r) g->setRowHeight(r, 180);
    }
    const double largeurs[] = {1750, 700, 800, 400};
    // The labels read whole in the small font.
    for (int c = 1; c <= 4; ++c) g4.setColWidth(c, std::max(largeurs[c - 1], g4.MaxTextColWidth(c)));
  }
  g1.setGeometry(8, 56, largeurvisible(g1, 5, true), hauteurvisible(g1, 8, true));
  g2.setGeometry(8, g1.y() + g1.height() + 7, largeurvisible(g2, 2, true), hauteurvisible(g2, 6, true));
  g3.setGeometry(g2.x() + g2.width() + 7, g2.y(), largeurvisible(g3, 2, true), g2.height());
  g3.setScrollBars(2);
  g0.setGeometry(g1.x() + g1.width() + 13, 56, largeurvisible(g0, 3, false), hauteurvisible(g0, g0.MaxRows(), false));
  g4.setGeometry(g0.x(), g0.y() + g0.height() + 6, largeurvisible(g4, 4, false), hauteurvisible(g4, g4.MaxRows(), false));
  // The notes option reads whole: under the grids when its text would run under the match data.
  const int largeurnotes = chkpt_->sizeHint().width();
  const int sousgrilles = g2.y() + g2.height() + 4;
  const bool souslesdonnees = 8 + largeurnotes + 4 > g4.x() && sousgrilles < g4.y() + g4.height();
  chkpt_->setGeometry(8, souslesdonnees ? g4.y() + g4.height() + 4 : sousgrilles, largeurnotes, 22);
  loup_->move(chkpt_->x() + chkpt_->width() + 4, chkpt_->y() - 6);
  cap_->move(170, 120);
  cadabs_->move(200, 90);
}

void equi::disposer() {
  const bool petit = petitecran_ == 1;
  const int W = width();
  Grille& g0 = *ge_[titulaires];
  Grille& g1 = *ge_[changements];
  Grille& g2 = *ge_[avertissements];
  Grille& g3 = *ge_[remplacants];
  Grille& g4 = *ge_[donnees];
  if (G().enrreglages.feuillefixe() != 1) {
    stbar_->setGeometry(0, height() - stbar_->height(), W, stbar_->height());
    const int B = int(std::lround((petit ? 100 : 270) / pxcadre)), C = int(std::lround((petit ? 200 : 400) / pxcadre));
    if (!petit) {
      lcl_->setGeometry(310, 27, 220, 24);
      lcb_->setGeometry(538, 29, 220, 20);
      lblj_->setGeometry(766, 27, 40, 24);
      g1.setVisibleRows(13);
      g2.setVisibleRows(10);
      g3.setVisibleRows(10);
      for (int r = 1; r <= g3.MaxRows(); ++r) g3.setRowHeight(r, 270);
      for (int r = 1; r <= g0.MaxRows(); ++r) g0.setRowHeight(r, 350);
      for (int r = 1; r <= g4.MaxRows(); ++r) g4.setRowHeight(r, 300);
      g1.resize(g1.width(), hauteurvisible(g1, 13, true));
      g2.resize(g2.width(), hauteurvisible(g2, 10, true));
      g3.resize(g3.width(), hauteurvisible(g3, 10, false));
      g0.resize(g0.width(), hauteurvisible(g0, g0.MaxRows(), false));
      g4.resize(g4.width(), hauteurvisible(g4, g4.MaxRows(), false));
    }
    const int visibles1 = petit ? 5 : 6, visibles2 = petit ? 2 : 3;
    g1.setVisibleCols(visibles1);
    g2.setVisibleCols(visibles2);
    g1.resize(largeurvisible(g1, visibles1, true), g1.height());
    g2.resize(largeurvisible(g2, visibles2, true), g2.height());
    g3.setScrollBars(petit ? 2 : 0);  // all ten substitutes show on a large screen
    g3.resize(largeurvisible(g3, 2, petit), g3.height());
    g2.move(g2.x(), g1.y() + g1.height() + 7);
    g3.move(g3.x(), g2.y());
    if (!petit) {
      g4.move(g4.x(), g0.y() + g0.height() + 18);
      loup_->move((W - loup_->width()) / 2, loup_->y());
    }
    g0.move(g1.x() + g1.width() + C, g0.y());
    g3.move(g2.x() + g2.width() + B, g3.y());
    g4.move(g0.x(), g4.y());
    // What does not fit across the window scrolls.
    const int large4 = largeurvisible(g4, 4, false);
    const bool coupe = g4.x() + large4 > W;
    g4.setScrollBars(coupe ? 1 : 0);
    g4.resize(coupe ? W - g4.x() - 2 : large4, hauteurvisible(g4, g4.MaxRows(), coupe));
    // The notes option reads whole: under all the grids when its text and the
    // magnifier beside it would run under the starters.
    const int largeurnotes = chkpt_->sizeHint().width();
    const int souslesgrilles =
        std::max({g2.y() + g2.height(), g3.y() + g3.height(), g4.y() + g4.height()}) + 6;
    chkpt_->setGeometry(8, 8 + largeurnotes + 56 <= g0.x() ? g2.y() + g2.height() + 6 : souslesgrilles, largeurnotes,
                        22);
    const int pied = g4.y() + g4.height() + 8;
    if (petit) {
      loup_->move(chkpt_->x() + chkpt_->width() + 4, chkpt_->y() - 6);
    } else {
      // Under the match data, but never under the status line: at the opening size it would be cut.
      const int plusbas = stbar_->y() - loup_->height() - 2;
      loup_->move(loup_->x(), std::max(chkpt_->y(), std::min(pied, plusbas)));
    }
    // On a large screen the option panel opens under the match data, clear of the grids.
    const int hautcap = !petit && pied + loup_->height() + cap_->height() < stbar_->y() ? pied + loup_->height() + 4 : cap_->y();
    cap_->move((W - cap_->width()) / 2, hautcap);
  }
  disposerrecherches(petit);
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
  if (o == loup_ && t == QEvent::MouseMove) {
    QString aide = QStringLiteral(
        "Déposez (Faites \"glisser\") la loupe sur l'objet de votre recherche. (Voir l'aide fournie)");
    afficherchampionnat(aide);
    return false;
  }
  if ((o == capl_ || o == boug_) && t == QEvent::MouseButtonPress) {
    QWidget* panneau = o == capl_ ? static_cast<QWidget*>(cap_) : cadabs_;
    deplacerfenetre(panneau, static_cast<QWidget*>(o));
    panneau->setProperty("deplace", true);  // the user's place is kept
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
  if ((o == bt_[0] || o == bt_[1]) && t == QEvent::MouseMove) {
    QString vide;
    afficherchampionnat(vide);
  }
  return FenetreGrille<FenetreWidget>::eventFilter(o, e);
}

void equi::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton && e->modifiers() == Qt::NoModifier) {
    if (QMenu* divers = menudivers()) divers->popup(e->globalPosition().toPoint());
    return;
  }
  FenetreGrille<FenetreWidget>::mousePressEvent(e);
}

void equi::mouseMoveEvent(QMouseEvent* e) {
  QString vide;
  afficherchampionnat(vide);
  FenetreGrille<FenetreWidget>::mouseMoveEvent(e);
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
