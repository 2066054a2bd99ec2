#include "gridservices/graphi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "gridservices/cliquable.h"
#include "gridservices/configraph.h"
#include "gridservices/fondsgraphiques.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/shell/aide.h"
#include "platform/ui/dialogues.h"

namespace {
const QString libelle = QStringLiteral("\"graphi\" de graphi.");
}

graphi::graphi(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("graphi"));
  setWindowTitle(QStringLiteral("Courbes de résultats"));
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(900, 600);

  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  cad_ = new QFrame;
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::StyledPanel);
  // fond de zone : vient avec les textures (zone 189; Ctrl+Maj sur la bande ouvre les textures)
  auto* h = new QHBoxLayout(cad_);
  h->setContentsMargins(6, 3, 6, 3);
  op_[0] = new QRadioButton(QStringLiteral("Par classement"));
  op_[1] = new QRadioButton(QStringLiteral("Par points acquis"));
  op_[0]->setChecked(true);
  for (QRadioButton* o : op_) connect(o, &QRadioButton::clicked, this, [this] { optionvue(); });
  h->addWidget(op_[0]);
  h->addWidget(op_[1]);
  h->addSpacing(12);
  const std::array<QString, 2> libelles{QStringLiteral(" Une courbe à la fois "), QStringLiteral("Type 3D")};
  for (int i = 0; i < 2; ++i) {
    chkb_[size_t(i)] = new QCheckBox;
    chkb_[size_t(i)]->setObjectName(QStringLiteral("chkb%1").arg(i));
    connect(chkb_[size_t(i)], &QCheckBox::clicked, this, [this, i] { casecochee(i); });
    auto* l = new Cliquable(libelles[size_t(i)]);
    l->setCursor(Qt::PointingHandCursor);
    l->relache = [this, i] {
      G().dblclic = 0;
      chkb_[size_t(i)]->setChecked(!chkb_[size_t(i)]->isChecked());
      casecochee(i);
    };
    lbl_[size_t(i)] = l;
    h->addWidget(chkb_[size_t(i)]);
    h->addWidget(l);
  }
  h->addSpacing(12);
  cb_ = new QComboBox;
  cb_->setObjectName(QStringLiteral("cb"));
  cb_->setMinimumContentsLength(18);
  h->addWidget(cb_);
  h->addSpacing(12);
  QStyle* st = style();
  struct B {
    QStyle::StandardPixmap icone;
    const char* bulle;
  };
  const std::array<B, 5> boutons{{
      {QStyle::SP_BrowserReload, " Affiche le graphique original "},
      {QStyle::SP_FileDialogDetailedView, "Outils (Copier, Imprimer, Couleurs....)"},
      {QStyle::SP_DialogHelpButton, "  Aide  "},
      {QStyle::SP_ArrowDown, "Diminue l'epaisseur du dernier trait affiché "},
      {QStyle::SP_ArrowUp, "Augmente l'epaisseur du dernier trait affiché "},
  }};
  auto outil = [st](QStyle::StandardPixmap icone, const QString& bulle) {
    auto* b = new QToolButton;
    b->setIcon(st->standardIcon(icone));
    b->setIconSize(QSize(22, 22));
    b->setAutoRaise(true);
    b->setToolTip(bulle);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  for (int i = 0; i < 5; ++i) {
    bt_[size_t(i)] = outil(boutons[size_t(i)].icone, QString::fromUtf8(boutons[size_t(i)].bulle));
    bt_[size_t(i)]->setObjectName(QStringLiteral("bt%1").arg(i));
    connect(bt_[size_t(i)], &QToolButton::clicked, this, [this, i] { commande(i); });
  }
  for (int i = 0; i < 2; ++i) {
    lstat_[size_t(i)] = outil(i == 0 ? QStyle::SP_ArrowBack : QStyle::SP_ArrowForward, QString());
    lstat_[size_t(i)]->setObjectName(QStringLiteral("lstat%1").arg(i));
    connect(lstat_[size_t(i)], &QToolButton::clicked, this, [this, i] { lignesstats(i == 0 ? -1 : 1); });
  }
  h->addWidget(bt_[0]);
  h->addWidget(bt_[1]);
  h->addWidget(bt_[3]);
  h->addWidget(bt_[4]);
  h->addWidget(lstat_[0]);
  h->addWidget(lstat_[1]);
  h->addStretch();
  h->addWidget(bt_[2]);
  v->addWidget(cad_);

  graph1_ = new Graphique;
  graph1_->setObjectName(QStringLiteral("graph1"));
  graph1_->modele().fixerTag(QStringLiteral("Courbes"));
  v->addWidget(graph1_, 1);
  connect(graph1_, &Graphique::elementClique, this, [this](int s, int) { courbecliquee(s); });

  souspiege(libelle, [this] {
    const ReglagesCourbes r = lirereglagescourbes();
    chkb_[1]->setChecked(r.relief);
    w_ = r.epaisseur;
  });
  montrerboutons();
  souspiege(libelle, [this] { cb_->addItems(nomsequipescourbes()); });
  // The background first, so that no curve takes its colour.
  if (texturesactives()) appliquerfondgraphique(graph1_->modele(), fondgraphique(graph1_->modele().tag()));
  c_ = 0;
  config();
  cb_->setCurrentIndex(-1);
  connect(cb_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) selection();
  });
  // The current team; the first of the list when it names none.
  const int i = cb_->findText(formatnompropre(G().nomequipe, 0), Qt::MatchFixedString);
  cb_->setCurrentIndex(i >= 0 ? i : (cb_->count() > 0 ? 0 : -1));
  if (cb_->currentIndex() >= 0) courbe(cb_->currentText());
  graph1_->dessiner();
}

bool graphi::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    G().feuilleactive = this;
    // fond de zone : vient avec les textures (zone 189)
  }
  return QDialog::event(e);
}

ContexteCourbe graphi::contexte() const {
  ContexteCourbe x;
  x.nbequipes = G().nbequipes;
  x.derjournee = G().derjournee;
  x.relief = chkb_[1]->isChecked();
  x.unealafois = chkb_[0]->isChecked();
  x.c = c_;
  x.epaisseur = w_;
  return x;
}

void graphi::config() { configcourbes(graph1_->modele(), contexte()); }

void graphi::courbe(const QString& nom) {
  if (::courbe(graph1_->modele(), nom, contexte())) graph1_->dessiner();
}

void graphi::courbe2(const QString& nom) {
  if (::courbe2(graph1_->modele(), nom, contexte())) graph1_->dessiner();
}

void graphi::tracerselection() {
  if (op_[0]->isChecked()) courbe(cb_->currentText());
  else courbe2(cb_->currentText());
}

void graphi::optionvue() {
  c_ = 1;
  graph1_->modele().reinitialiser(graphique::Donnees::tout);
  if (op_[0]->isChecked()) {
    config();
    courbe(cb_->currentText());
  } else {
    courbe2(cb_->currentText());
  }
}

void graphi::selection() {
  c_ = chkb_[0]->isChecked() ? 1 : c_ + 1;
  tracerselection();
}

void graphi::montrerboutons() {
  const bool plat = !chkb_[1]->isChecked();
  for (QToolButton* b : {lstat_[0], lstat_[1], bt_[3], bt_[4]}) b->setVisible(plat);
}

void graphi::casecochee(int i) {
  montrerboutons();
  ModeleGraphique& m = graph1_->modele();
  if (i == 0) {
    c_ = 1;
    m.reinitialiser(graphique::Donnees::valeurs);
    tracerselection();
    return;
  }
  const bool relief = chkb_[1]->isChecked();
  souspiege(libelle, [relief] { stockerreliefcourbes(relief); });
  m.fixerType(relief ? graphique::type::lignesrelief : graphique::type::lignes);
  graph1_->dessiner();
}

void graphi::commande(int i) {
  G().dblclic = 0;
  switch (i) {
    case 0:
      c_ = 1;
      graph1_->modele().reinitialiser(graphique::Donnees::valeurs);
      tracerselection();
      break;
    case 1: configurer(); break;
    case 2: shell::afficherRubrique(G().fichieraide, 17); break;
    case 3: changerepaisseur(-1); break;
    case 4: changerepaisseur(1); break;
    default: break;
  }
}

void graphi::changerepaisseur(int pas) {
  const bool ok = souspiege(libelle, [this, pas] {
    lireparametres(3);
    const int w = bornerepaisseur(G().enrpara[40].versentier() + pas);
    lireparametres(1);
    stockerepaisseurcourbes(w);
    w_ = w;
  });
  if (ok) tracerselection();
}

void graphi::lignesstats(int pas) {
  G().dblclic = 0;
  G().lignesstatscourbes = int16_t(lignesstatsvoisines(G().lignesstatscourbes, pas));
  graph1_->modele().fixerLignesStats(G().lignesstatscourbes);
  graph1_->dessiner();
}

void graphi::courbecliquee(int ensemble) {
  ModeleGraphique& m = graph1_->modele();
  if (!m.fixerEnsembleCourant(ensemble)) return;
  m.fixerCouleurEnsembleCourant((m.couleurEnsembleCourant() + 1) % 16);
  graph1_->dessiner();
}

void graphi::configurer() {
  G().graphactif = graph1_;
  configraph fenetre(this);
  ui::executerModal(&fenetre);
}

void graphi::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    configurer();
    return;
  }
  if ((e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) == (Qt::ControlModifier | Qt::ShiftModifier)) {
    graph1_->modele().fixerAfficherImage(false);
    graph1_->dessiner();
    return;
  }
  QDialog::keyPressEvent(e);
}

void graphi::fermer() {
  if (ferme_) return;
  ferme_ = true;
  G().graphactif = nullptr;
  souspiege(libelle, [] { lireparametres(1); });
}

void graphi::done(int r) {
  fermer();
  QDialog::done(r);
}

void graphi::closeEvent(QCloseEvent* e) {
  fermer();
  QDialog::closeEvent(e);
}
