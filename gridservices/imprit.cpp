/*
 * Runs the print dialog for the grid that is active when it opens. The constructor builds the
 * controls, copies the grid's content and makes a first pass of imprimer(1), which carries the
 * controls over to the grid's print settings and counts the pages; imprimer(0) does the same and
 * then prints. The zoom is applied to the real column widths, row heights and fonts, so zoomq()
 * puts the copy back afterwards. Closing the dialog, or destroying it unclosed, restores the grid
 * and clears the global active grid.
 */
#include "gridservices/imprit.h"

#include "gridservices/apercu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/entreetexture.h"
#include "socle/erreur.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textures.h"
#include "gridservices/grilles_outils.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/barre.h"

namespace {

// Label handed to souspiege() with each guarded action of this dialog.
const QString libelleimprit = QStringLiteral("\"imprit\" de imprit.");
// The same zone number must go to zonetexture() and appliquertexture(), which both work on the
// tool frame.
constexpr int16_t zonecadre = 75;

// F(name, size, b, i, u): the font codes of the header language.
QString codespolice(const QString& nom, const QString& taille, bool b, bool i, bool u) {
  // Times, 20, bold and italic without underline give /fn"Times" /fz"20" /fb1 /fi1 /fu0.
  auto bit = [](bool x) { return x ? QStringLiteral("1") : QStringLiteral("0"); };
  return QStringLiteral("/fn\"") + nom + QStringLiteral("\" /fz\"") + taille + QStringLiteral("\" /fb") + bit(b) +
         QStringLiteral(" /fi") + bit(i) + QStringLiteral(" /fu") + bit(u);
}

// The field is made without a parent; the layout that receives it gives it one, and with it an
// owner.
QLineEdit* champ(const QString& nom, const QString& texte, int largeur = 60) {
  auto* e = new QLineEdit(texte);
  e->setObjectName(nom);
  e->setMaximumWidth(largeur);
  return e;
}

QCheckBox* caseacocher(const QString& nom, const QString& texte, bool cochee) {
  auto* c = new QCheckBox(texte);
  c->setObjectName(nom);
  c->setChecked(cochee);
  return c;
}

QRadioButton* choix(const QString& nom, const QString& texte, bool coche = false) {
  auto* r = new QRadioButton(texte);
  r->setObjectName(nom);
  r->setChecked(coche);
  return r;
}

}  // namespace

imprit::imprit(QWidget* parent) : FenetreDialogue(QStringLiteral("imprit"), parent) {
  setWindowTitle(QStringLiteral("Imprimer"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
  // The wait pointer stays until activer() or fermeture() sets the normal one.
  curseurattente();
  deveniractive();
  // The grid is remembered here and reached through g() from now on, so a later change of the
  // global active grid does not redirect the dialog.
  grille_active_ = G().grilleactive;
  QStyle* st = style();
  auto* plan = new QGridLayout(this);

  // Title.
  auto* titre = new QGroupBox(QStringLiteral("Titre"));
  auto* gt = new QGridLayout(titre);
  for (int i = 0; i < 2; ++i) {
    // 16777215 is Qt's largest widget size, which means no width limit.
    tx_[size_t(i)] = champ(QStringLiteral("tx%1").arg(i), QString(), 16777215);
    gt->addWidget(tx_[size_t(i)], i, 0, 1, 4);
  }
  const QStringList alignements{QStringLiteral("Gauche"), QStringLiteral("Centré"), QStringLiteral("Droit")};
  auto* alt = new QHBoxLayout;
  auto* alp = new QHBoxLayout;
  // Radio buttons under one parent exclude each other. The title and the footer therefore each get
  // a container of their own; in a shared one, choosing a title alignment would uncheck the
  // footer's.
  auto* groupetitre = new QWidget;
  groupetitre->setLayout(alt);
  auto* groupepied = new QWidget;
  groupepied->setLayout(alp);
  for (int i = 0; i < 3; ++i) {
    opt_[size_t(i)] = choix(QStringLiteral("opt%1").arg(i), alignements[i], i == 1);
    opp_[size_t(i)] = choix(QStringLiteral("opp%1").arg(i), alignements[i], i == 0);
    alt->addWidget(opt_[size_t(i)]);
    alp->addWidget(opp_[size_t(i)]);
  }
  gt->addWidget(groupetitre, 2, 0, 1, 4);
  gt->addWidget(new QLabel(QStringLiteral("Espace entre le titre et le tableau")), 3, 0, 1, 2);
  espt_ = champ(QStringLiteral("EspT"), QStringLiteral("2"), 40);
  gt->addWidget(espt_, 3, 2);
  plan->addWidget(titre, 0, 0);

  // Footer.
  auto* pied = new QGroupBox(QStringLiteral("Pied de Page"));
  auto* gp = new QGridLayout(pied);
  txp_ = champ(QStringLiteral("txp"), QString(), 16777215);
  gp->addWidget(txp_, 0, 0, 1, 3);
  gp->addWidget(groupepied, 1, 0, 1, 3);
  chkpage_ = caseacocher(QStringLiteral("chkpage"), QStringLiteral("Imprimer les numéros des pages"), false);
  gp->addWidget(chkpage_, 2, 0, 1, 3);
  plan->addWidget(pied, 0, 1);

  // What to print.
  auto* options = new QGroupBox(QStringLiteral("Options"));
  auto* go = new QVBoxLayout(options);
  zone_ = caseacocher(QStringLiteral("zone"), QStringLiteral("Imprimer la zone sélectionnée"), false);
  grille_ = caseacocher(QStringLiteral("grille"), QStringLiteral("Imprimer le quadrillage"), true);
  teteh_ = caseacocher(QStringLiteral("teteH"), QStringLiteral("Imprimer les en-têtes (1ère ligne)"), true);
  teteg_ = caseacocher(QStringLiteral("teteG"), QStringLiteral("Imprimer les en-têtes de lignes (colonne de gauche)"),
                       true);
  bord_ = caseacocher(QStringLiteral("bord"), QStringLiteral("Imprimer la bordure"), true);
  couleur_ = caseacocher(QStringLiteral("couleur"), QStringLiteral("Imprimer avec les couleurs"), true);
  lv_ = caseacocher(QStringLiteral("lv"), QStringLiteral("Imprimer les zones vides"), true);
  for (QCheckBox* c : {zone_, grille_, teteh_, teteg_, bord_, couleur_, lv_}) go->addWidget(c);
  auto* auto_ = new QHBoxLayout;
  smart_ = caseacocher(QStringLiteral("smart"), QStringLiteral("Automatique"), true);
  smart_->setToolTip(QStringLiteral("Voir aide"));
  auto_->addWidget(smart_);
  go->addLayout(auto_);
  plan->addWidget(options, 1, 0);

  // Margins and orientation.
  auto* cadremarges = new QGroupBox(QStringLiteral("Marges (twips)"));
  auto* gm = new QGridLayout(cadremarges);
  centr_ = caseacocher(QStringLiteral("centr"), QStringLiteral("Centré horizontalement"), true);
  gm->addWidget(centr_, 0, 0, 1, 4);
  margh_ = champ(QStringLiteral("margh"), QStringLiteral("1000"));
  margb_ = champ(QStringLiteral("margB"), QStringLiteral("800"));
  margg_ = champ(QStringLiteral("margG"), QStringLiteral("300"));
  margd_ = champ(QStringLiteral("MargD"), QStringLiteral("300"));
  const QStringList nomsmarges{QStringLiteral("Haut"), QStringLiteral("Bas"), QStringLiteral("Gauche"),
                               QStringLiteral("Droite")};
  const std::array<QLineEdit*, 4> champsmarges{margh_, margb_, margg_, margd_};
  // Two label and field pairs per row: k = 3 lands in row 2, label in column 2 and field in column
  // 3. Indices 2 and 3 must stay left and right, since marges() hides those labels by number.
  for (int k = 0; k < 4; ++k) {
    libellesmarges_[size_t(k)] = new QLabel(nomsmarges[k]);
    gm->addWidget(libellesmarges_[size_t(k)], 1 + k / 2, (k % 2) * 2);
    gm->addWidget(champsmarges[size_t(k)], 1 + k / 2, (k % 2) * 2 + 1);
  }
  ori_[0] = choix(QStringLiteral("ori0"), QStringLiteral("Portrait"), true);
  ori_[1] = choix(QStringLiteral("ori1"), QStringLiteral("Paysage"));
  auto* orientation = new QWidget;
  auto* gor = new QHBoxLayout(orientation);
  gor->setContentsMargins(0, 0, 0, 0);
  gor->addWidget(ori_[0]);
  gor->addWidget(ori_[1]);
  gm->addWidget(orientation, 3, 0, 1, 4);
  plan->addWidget(cadremarges, 1, 1);

  // Zoom.
  auto* cadrezoom = new QGroupBox(QStringLiteral("Zoom"));
  auto* gz = new QGridLayout(cadrezoom);
  lbz_[0] = new BoutonImage(QStringLiteral("Réduire ou agrandir à "));
  lbz_[1] = new BoutonImage(QStringLiteral("%"));
  lbz_[1]->setToolTip(QStringLiteral("Cliquez pour afficher la taille normale (100%) "));
  zoomp_ = champ(QStringLiteral("zoomp"), QStringLiteral("100"), 50);
  ah_ = new QSlider(Qt::Horizontal);
  ah_->setObjectName(QStringLiteral("ah"));
  // quitterzoom() clamps typed values to these same limits; change both together.
  ah_->setRange(50, 200);
  ah_->setSingleStep(1);
  ah_->setPageStep(10);
  ah_->setValue(100);
  gz->addWidget(lbz_[0], 0, 0);
  gz->addWidget(zoomp_, 0, 1);
  gz->addWidget(lbz_[1], 0, 2);
  gz->addWidget(ah_, 1, 0, 1, 3);
  plan->addWidget(cadrezoom, 2, 0);

  // Pages.
  auto* cadrepages = new QGroupBox(QStringLiteral("Pages"));
  auto* gpa = new QGridLayout(cadrepages);
  spag_ = caseacocher(QStringLiteral("spag"), QStringLiteral("Tenir compte des sauts de page définis"), true);
  gpa->addWidget(spag_, 0, 0, 1, 4);
  depage_ = new QLabel(QStringLiteral("Imprimer de la page n°"));
  tx_[2] = champ(QStringLiteral("tx2"), QString(), 40);
  tx_[3] = champ(QStringLiteral("tx3"), QString(), 40);
  tx_[4] = champ(QStringLiteral("tx4"), QString(), 40);
  gpa->addWidget(depage_, 1, 0);
  gpa->addWidget(tx_[2], 1, 1);
  gpa->addWidget(new QLabel(QStringLiteral("à ")), 1, 2);
  gpa->addWidget(tx_[3], 1, 3);
  lignesparpage_ = new QLabel(QStringLiteral("Nombres de lignes par page"));
  gpa->addWidget(lignesparpage_, 2, 0, 1, 3);
  gpa->addWidget(tx_[4], 2, 3);
  nbp_ = new QLabel;
  nbp_->setObjectName(QStringLiteral("nbp"));
  gpa->addWidget(nbp_, 3, 0, 1, 4);
  plan->addWidget(cadrepages, 2, 1);

  // The tool frame and its image buttons.
  cad_ = new QFrame;
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::StyledPanel);
  cad_->setAutoFillBackground(true);
  zonetexture(cad_, zonecadre);
  auto* gc = new QHBoxLayout(cad_);
  // One index runs through the icons, the captions, the buttons and the switch in agir, so a
  // change of order has to be made in all of them.
  const std::array<QStyle::StandardPixmap, 7> images{
      QStyle::SP_ComputerIcon,        QStyle::SP_FileDialogContentsView, QStyle::SP_DialogSaveButton,
      QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogListView,    QStyle::SP_DialogHelpButton,
      QStyle::SP_DialogCloseButton};
  const QStringList legendes{QStringLiteral("Configurer l'imprimante"), QStringLiteral("Aperçu avant Impression"),
                             QStringLiteral("Lancer l'impression"), QStringLiteral("Police du titre"),
                             QStringLiteral("Police du pied de page"), QStringLiteral("Aide  "),
                             QStringLiteral("Quitter  ")};
  for (int i = 0; i < 7; ++i) {
    auto* b = new BoutonImage;
    b->setObjectName(QStringLiteral("imc%1").arg(i));
    b->setPixmap(iconestandard(st, images[size_t(i)]).pixmap(32, 32));
    b->setToolTip(legendes[i]);
    imc_[size_t(i)] = b;
    auto* colonne = new QVBoxLayout;
    colonne->addWidget(b, 0, Qt::AlignHCenter);
    // The first five buttons get a clickable caption; help and close have a tooltip alone.
    if (i < 5) {
      auto* l = new BoutonImage(legendes[i]);
      l->setObjectName(QStringLiteral("lbc%1").arg(i));
      l->setAlignment(Qt::AlignHCenter);
      lbc_[size_t(i)] = l;
      colonne->addWidget(l, 0, Qt::AlignHCenter);
    }
    gc->addLayout(colonne);
  }
  moi_ = new BoutonImage(QStringLiteral("?"));
  moi_->setObjectName(QStringLiteral("moi"));
  gc->addWidget(moi_);
  plan->addWidget(cad_, 3, 0, 1, 2);

  // Pointers over the buttons.
  for (BoutonImage* b : lbc_) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
  for (BoutonImage* b : imc_) chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
  chargericone(2, moi_, QStringLiteral("H_Arrow.Cur"));
  chargericone(2, lbz_[1], QStringLiteral("H_Arrow.Cur"));

  // What the controls do.
  auto agir = [this](int i) {
    souspiege(libelleimprit, [this, i] {
      // The preview and the print take the lines and the zoom typed; one refused stops them.
      if ((i == 1 || i == 2) && !editionsfinies()) return;
      switch (i) {
        case 0: configurerimprimante(); break;
        case 1: apercuavant(); break;
        case 2: lancer(); break;
        case 3:
        case 4: choisirpolice(i); break;
        case 5: afficheraide(69); break;
        default: close(); break;
      }
    });
  };
  for (int i = 0; i < 7; ++i) {
    // agir is captured by copy because it is local to the constructor, and the connections outlive
    // it.
    connect(imc_[size_t(i)], &BoutonImage::relache, this, [agir, i] { agir(i); });
    if (i < 5) {
      // Pressing the caption plays the effect on the image beside it, and the release undoes it
      // with -1 before the action runs.
      connect(lbc_[size_t(i)], &BoutonImage::appuye, this, [this, i] { effetbouton(imc_[size_t(i)], 1); });
      connect(lbc_[size_t(i)], &BoutonImage::relache, this, [this, agir, i] {
        effetbouton(imc_[size_t(i)], -1);
        agir(i);
      });
    }
  }
  connect(imc_[6], &BoutonImage::appuye, this, [this] { chargericone(0, imc_[6], QStringLiteral("Portouv.ico")); });
  connect(moi_, &BoutonImage::relache, this, [] { souspiege(libelleimprit, [] { fenetres::affichermodal(QStringLiteral("Apropos")); }); });
  connect(centr_, &QCheckBox::clicked, this, [this] { marges(); });
  // The slider writes into the field at each move; the other direction waits until the field is
  // left, in quitterzoom().
  connect(ah_, &QSlider::valueChanged, this, [this](int v) { zoomp_->setText(QString::number(v)); });
  connect(lbz_[1], &BoutonImage::relache, this, [this] {
    G().dblclic = 0;
    ah_->setValue(100);
    // The field is set by hand as well: with the slider already at 100, setValue(100) emits no
    // signal and a typed 130 would stay.
    zoomp_->setText(QStringLiteral("100"));
  });
  connect(spag_, &QCheckBox::released, this, [this] {
    souspiege(libelleimprit, [this] {
      imprimer(1);
      zoomq();
    });
  });
  for (QObject* o : {static_cast<QObject*>(tx_[4]), static_cast<QObject*>(tx_[2]), static_cast<QObject*>(zoomp_),
                     static_cast<QObject*>(lignesparpage_), static_cast<QObject*>(depage_),
                     static_cast<QObject*>(cad_)})
    o->installEventFilter(this);
  // setChecked() does not emit clicked, so the starting state of the margin fields has to be
  // applied here.
  marges();

  // Loading: texts, working copy, saved block, first application.
  tx_[0]->setText(G().titreimpr);
  tx_[1]->setText(G().champimpr);
  txp_->setText(G().soustitreimpr);
  souspiege(libelleimprit, [this] {
    Grille* grid = g();
    if (!grid) return;
    // The copy must precede the first imprimer(1), which already rewrites the page breaks of the
    // grid.
    copie_ = grid->stock();
    if (grid->IsBlockSelected()) {
      grid->setBlockMode(true);
      bloccol_ = grid->SelBlockCol();
      bloccol2_ = grid->SelBlockCol2();
      blocligne_ = grid->SelBlockRow();
      blocligne2_ = grid->SelBlockRow2();
      // Tells zoomq() that there is a block to select again after it has put the copy back.
      blocsauve_ = true;
      grid->setBlockMode(false);
    }
    imprimer(1);
    // The last page needs no such line, as imprimer() fills it with the page count.
    tx_[2]->setText(QStringLiteral("1"));
  });
  appliquertexture(cad_, zonecadre);
}

imprit::~imprit() {
  // Destroyed without closing (the registry's end): the grid is given back all the same.
  if (!fermee()) fermeture();
}

Grille* imprit::g() const { return grille_active_; }

// Orientation, paper size, page count and print all go through here, so they concern one and the
// same printer.
QPrinter& imprit::imprimante() const { return imprimante_ ? *imprimante_ : impression::imprimante(); }

// Left and right margins are hidden while centring is on, because imprimer() then computes them
// itself. Top and bottom always come from their fields.
void imprit::marges() {
  const bool visibles = !centr_->isChecked();
  libellesmarges_[2]->setVisible(visibles);
  libellesmarges_[3]->setVisible(visibles);
  margg_->setVisible(visibles);
  margd_->setVisible(visibles);
}

// Carries the controls over to the grid's print settings, places the page breaks and counts the
// pages; fl = 0 also prints. Without a grid it throws error 91. With a zoom other than 100 the
// grid is left scaled on return, and the caller has to run zoomq(), even after an exception.
void imprit::imprimer(int16_t fl) {
  Grille* grid = g();
  if (!grid) throw ErreurExecution(91, QStringLiteral("grilleactive"));
  Grille& gr = *grid;
  ReglagesImpression& r = gr.reglagesImpression();
  const bool bloc = gr.BlockMode();
  // In block mode a property would apply to a range of cells instead of the single one set by row
  // and column. The former mode comes back near the end.
  gr.setBlockMode(false);
  // Scaling comes before the widths are added up, so that the centring is worked out on the
  // printed size.
  zoomm();
  r.zoneutilisee = !lv_->isChecked();
  // Width of the printed columns, for the centring.
  int c1 = 0, c2 = gr.MaxCols();
  if (zone_->isChecked() && gr.IsBlockSelected()) {
    c1 = gr.SelBlockCol();
    c2 = gr.SelBlockCol2();
  }
  double total = 0;
  for (int c = c1; c <= c2; ++c) {
    gr.setCol(c);
    if (!gr.ColHidden()) total += gr.ColWidth(c);
  }
  r.automatique = smart_->isChecked();
  r.margehaut = valeurentete(margh_->text());
  r.margebas = valeurentete(margb_->text());
  const int o = ori_[0]->isChecked() ? 1 : 2;
  r.orientation = o;
  // The printer takes the orientation before its paper width is read and its pages are counted, as
  // both depend on it.
  imprimante().setPageOrientation(o == 1 ? QPageLayout::Portrait : QPageLayout::Landscape);
  r.centre = centr_->isChecked();
  if (r.centre) {
    const int16_t w = grilles::entier16(impression::papier(imprimante(), o).width());
    // A paper width of 12000 and columns adding up to 8000 give a left margin of 1500 and a right
    // one of 1300.
    r.margegauche = (w - total) / 2 - 500;
    r.margedroite = r.margegauche - 200;
  } else {
    r.margegauche = valeurentete(margg_->text());
    r.margedroite = valeurentete(margd_->text());
  }
  auto alignement = [](const std::array<QRadioButton*, 3>& b) {
    QString a;
    if (b[0]->isChecked()) a = QStringLiteral("/l");
    if (b[1]->isChecked()) a = QStringLiteral("/c");
    if (b[2]->isChecked()) a = QStringLiteral("/r");
    return a;
  };
  // The second title line is printed just when the first one has text, since it is appended to it.
  if (!tx_[0]->text().trimmed().isEmpty()) {
    const QString a = alignement(opt_);
    QString h = a + tx_[0]->text().trimmed();
    const QString s = a + tx_[1]->text().trimmed();
    h += QStringLiteral("/n    ") + s;  // never empty: the alignment code stands in it
    // Default font, used until choisirpolice() stores another; once set, the codes are kept for
    // later passes.
    if (policetitre_.isEmpty()) policetitre_ = codespolice(QStringLiteral("Times"), QStringLiteral("20"), true, true, false);
    const int n = grilles::entier16(valeurentete(espt_->text()));
    QString espace;
    // A spacing of 2 adds two line breaks after the title; zero or a negative number adds none.
    for (int k = 0; k < n; ++k) espace += QStringLiteral("/n ");
    r.entete = policetitre_ + h + espace;
  }
  QString f = alignement(opp_) + txp_->text();
  // nbpages_ still holds the count of the previous pass here, as the new one is made further down.
  // The page range below relies on it in the same way.
  if (nbpages_ > 1 && chkpage_->isChecked()) f += QStringLiteral("/n /n /p");
  if (!f.trimmed().isEmpty()) {
    if (policepied_.isEmpty()) policepied_ = codespolice(QStringLiteral("Times"), QStringLiteral("10"), false, false, false);
    r.pied = policepied_ + f;
  } else {
    r.pied.clear();
  }
  r.quadrillage = grille_->isChecked();
  r.couleurs = couleur_->isChecked();
  r.entetescolonnes = teteh_->isChecked();
  r.enteteslignes = teteg_->isChecked();
  r.bordure = bord_->isChecked();
  // Starts from 0 and may become 3 for a page range, then 1 for a selected block. The block is
  // written last and so wins over the range.
  r.genreplage = 0;
  // Breaks left by an earlier pass are wiped first, or they would add to those placed below.
  for (int row = 1; row <= gr.MaxRows(); ++row) {
    gr.setRow(row);
    gr.setRowPageBreak(false);
  }
  // Both fields are read before the last page is overwritten with the new total. With 5 pages, 2
  // to 4 sets a range, while 1 to 5 leaves the whole print.
  const double de = valeurentete(tx_[2]->text()), a = valeurentete(tx_[3]->text());
  if (nbpages_ > 1 && (a < nbpages_ || de != 1)) {
    r.genreplage = 3;
    r.numeropremiere = int(de);
    r.premierepage = int(de);
    r.dernierepage = int(a);
  }
  const int n = grilles::entier16(valeurentete(tx_[4]->text()));
  // Fixed-length pages apply when the tagged breaks are not in use. 40 rows per page put breaks on
  // rows 41, 81 and so on; n must be at least 1, or the loop would not advance.
  if ((!spag_->isEnabled() || !spag_->isChecked()) && tx_[4]->isEnabled() && n >= 1) {
    for (int row = n + 1; row <= gr.MaxRows(); row += n) {
      gr.setRow(row);
      gr.setRowPageBreak(true);
    }
  }
  // The tags "X" in column 0 are those set by sautdepage(). When none is found the box is greyed,
  // which lets the rows-per-page field take over below.
  if (spag_->isChecked()) {
    gr.setCol(0);
    int marques = 0;
    for (int row = 1; row <= gr.MaxRows(); ++row) {
      gr.setRow(row);
      if (gr.CellTag() == QLatin1String("X")) {
        gr.setRowPageBreak(true);
        ++marques;
      }
    }
    spag_->setEnabled(marques > 0);
  }
  // The count is capped at 32767 to fit the 16-bit field.
  nbpages_ = int16_t(std::min(32767, impression::nombrepages(gr, imprimante())));
  nbp_->setText(QStringLiteral("Il y a ") + QString::number(nbpages_) +
                (nbpages_ == 1 ? QStringLiteral(" page") : QStringLiteral(" pages")) + QStringLiteral(" à imprimer"));
  // Rows per page can be typed when there is more than one page and the tagged breaks are not in
  // use.
  const bool lignes = nbpages_ != 1 && (!spag_->isEnabled() || !spag_->isChecked());
  lignesparpage_->setEnabled(lignes);
  tx_[4]->setEnabled(lignes);
  tx_[3]->setText(QString::number(nbpages_));
  chkpage_->setEnabled(nbpages_ != 1);
  if (zone_->isChecked() && gr.IsBlockSelected()) {
    r.row = gr.SelBlockRow();
    r.row2 = gr.SelBlockRow2();
    r.col = gr.SelBlockCol();
    r.col2 = gr.SelBlockCol2();
    r.genreplage = 1;
  }
  gr.setBlockMode(bloc);
  if (fl == 0) {
    r.automatique = smart_->isChecked();
    // A print that fails is said by the print itself.
    impression::imprimer(gr, &imprimante(), this);
  }
}

// Scales the grid itself, headers included. At 150, d is 50 and a size of 8 becomes 12. It starts
// from the present sizes, so two calls without zoomq() between them multiply: 10 becomes 15, then
// 22.5.
void imprit::zoomm() {
  Grille* grid = g();
  if (!grid) return;
  const double z = valeurentete(zoomp_->text());
  if (z == 100) return;
  Grille& gr = *grid;
  const double d = z - 100;
  auto echelle = [d](double s) { return s + d * s / 100; };
  const bool bloc = gr.BlockMode();
  gr.setBlockMode(false);
  for (int c = 0; c <= gr.MaxCols(); ++c) gr.setColWidth(c, echelle(gr.ColWidth(c)));
  for (int r = 0; r <= gr.MaxRows(); ++r) {
    gr.setRow(r);
    gr.setRowHeight(r, echelle(gr.RowHeight(r)));
    for (int k = 0; k <= gr.MaxCols(); ++k) {
      gr.setCol(k);
      gr.setFontSize(echelle(gr.FontSize()));
    }
  }
  gr.setBlockMode(bloc);
}

// Undoes the scaling and the page breaks by putting the copied content back. The copy itself is
// kept, so this can be repeated until fermeture() drops it; without a copy nothing happens.
void imprit::zoomq() {
  Grille* grid = g();
  if (!grid || !copie_) return;
  // The copy put back resets the view: the cursor and the scroll go back where the user left them.
  const int col = grid->ActiveCol(), ligne = grid->ActiveRow(), haut = grid->TopRow(), gauche = grid->LeftCol();
  grid->remplacerStock(*copie_);
  grid->SetActiveCell(col, ligne);
  grid->setTopRow(haut);
  grid->setLeftCol(gauche);
  // This is the block remembered at load, whatever is selected at the moment.
  if (blocsauve_) grid->SetSelection(bloccol_, blocligne_, bloccol2_, blocligne2_);
}

// Refreshes the page count each time the dialog comes to the front. Redraw goes off first, so the
// scaled grid is not shown, and it stays off until fermeture().
void imprit::activer() {
  curseurnormal();
  souspiege(libelleimprit, [this] {
    if (Grille* grid = g()) grid->setReDraw(false);
    imprimer(1);
    zoomq();
  });
}

void imprit::apercuavant() {
  imprimer(1);
  apercevoir();
  // The preview closed over the dialog: as at every activation.
  activer();
}

// The grid is restored on both paths, and a failure is then passed on to the guard around the
// action.
void imprit::lancer() {
  try {
    imprimer(0);
  } catch (...) {
    zoomq();
    throw;
  }
  zoomq();
}

// i is the button index, 3 for the title and 4 for the footer. The codes are just stored here;
// they reach the print settings at the next imprimer(). Cancelling stores the starting font, so
// the footer gets MS Sans Serif 12 in place of the default Times 10.
void imprit::choisirpolice(int i) {
  ui::Police p;
  if (i == 3) {
    p.police = QFont(QStringLiteral("Times New Roman"));
    p.police.setPointSizeF(20);
    p.police.setBold(true);
    p.police.setItalic(true);
  } else {
    p.police = QFont(QStringLiteral("MS Sans Serif"));
    p.police.setPointSizeF(12);
  }
  // The dialog's font is read back whatever the user did.
  if (std::optional<ui::Police> choisie =
          ui::choisirPolice(p, i == 3 ? QStringLiteral("Police du titre") : QStringLiteral("Police du pied de page")))
    p = *choisie;
  const QString codes = codespolice(p.police.family(), QString::number(float(p.police.pointSizeF())), p.police.bold(),
                                    p.police.italic(), p.souligne || p.police.underline());
  (i == 3 ? policetitre_ : policepied_) = codes;
}

void imprit::configurerimprimante() {
  // An orientation chosen in this set-up lasts until the next imprimer(), which sets it again from
  // the two radio buttons.
  ui::configurerImprimante(imprimante(), QStringLiteral("Configuration de l'imprimante"), this);
}

void imprit::activation() { activer(); }

// Enter moves from rows per page to first page, then to last page, and from the zoom field to its
// slider. Returning true consumes the key; otherwise it would go on to the dialog, where Enter can
// press a default button.
bool imprit::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      if (o == tx_[4]) tx_[2]->setFocus();
      else if (o == tx_[2]) tx_[3]->setFocus();
      else if (o == zoomp_) ah_->setFocus();
      if (o == tx_[4] || o == tx_[2] || o == zoomp_) return true;
    }
  } else if (sortieDeBoite(o, e, [this, o] {
               // Leaving the rows-per-page field recounts the pages at once, with the grid
               // restored afterwards. Leaving the zoom field just brings field and slider into
               // agreement.
               if (o == tx_[4])
                 souspiege(libelleimprit, [this] {
                   imprimer(1);
                   zoomq();
                 });
               else if (o == zoomp_)
                 quitterzoom();
             })) {
  } else if (e->type() == QEvent::MouseButtonRelease) {
    // The two labels act like captions of their fields: a click on one puts the cursor in the
    // field.
    if (o == lignesparpage_) tx_[4]->setFocus();
    else if (o == depage_) tx_[2]->setFocus();
  }
  return FenetreDialogue::eventFilter(o, e);
}

// Leaving the zoom field: a value the slider cannot take is brought into its range.
void imprit::quitterzoom() {
  // 250 becomes 200 and 87.6 becomes 88. The field is also written directly, because a slider
  // already at 200 emits no signal when it is set to 200 again.
  const int v = int(std::lround(std::clamp(valeurentete(zoomp_->text()), 50.0, 200.0)));
  ah_->setValue(v);
  zoomp_->setText(QString::number(v));
}

void imprit::fermeture() {
  // Whatever path the dialog took, the caller's grid goes back to the copy taken at load.
  if (Grille* grid = g()) {
    // The restore has to come before the reset, since zoomq() does nothing without a copy, and
    // before redraw is turned on, so the user sees the grid in its original state.
    zoomq();
    copie_.reset();
    grid->setReDraw(true);
    grid->setBlockMode(false);
  }
  // Cleared even when the grid is gone, so no stale pointer stays behind in the global.
  G().grilleactive = nullptr;
  curseurnormal();
}

