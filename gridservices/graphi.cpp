/*
 * Builds a chart window whose row of controls picks a team, a measure (rank or points) and the
 * look of the curves, and redraws the chart model after a choice. The handlers gather the widgets'
 * state and the members c_ and w_ into one ContexteCourbe, which configcourbes, ::courbe and
 * ::courbe2 receive, so both members must be up to date before a curve is asked for. c_ is the set
 * a curve goes into: picking a team moves it on, while the handlers that clear the chart bring it
 * back to 1.
 */
#include "gridservices/graphi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/boutonimage.h"
#include "gridservices/boutonsimages.h"
#include "gridservices/fondsgraphiques.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"

namespace {
const QString libellegraphi = QStringLiteral("\"graphi\" de graphi.");
}

graphi::graphi(QWidget* parent) : FenetreGraphique(QStringLiteral("graphi"), parent, 189) {
  setWindowTitle(QStringLiteral("Courbes de résultats"));
  resize(900, 600);

  QHBoxLayout* h = bande_;
  op_[0] = new QRadioButton(QStringLiteral("Par classement"));
  op_[1] = new QRadioButton(QStringLiteral("Par points acquis"));
  op_[0]->setChecked(true);
  // setChecked does not emit clicked, so the default set above draws nothing. With toggled, one
  // switch would run optionvue twice, once for each button.
  for (QRadioButton* o : op_) connect(o, &QRadioButton::clicked, this, [this] { optionvue(); });
  h->addWidget(op_[0]);
  h->addWidget(op_[1]);
  h->addSpacing(12);
  const std::array<QString, 2> libelles{QStringLiteral(" Une courbe à la fois "), QStringLiteral("Type 3D")};
  for (int i = 0; i < 2; ++i) {
    chkb_[size_t(i)] = new QCheckBox;
    chkb_[size_t(i)]->setObjectName(QStringLiteral("chkb%1").arg(i));
    connect(chkb_[size_t(i)], &QCheckBox::clicked, this, [this, i] { casecochee(i); });
    auto* l = new BoutonImage(libelles[size_t(i)]);
    l->effet(false);
    chargericone(2, l, QStringLiteral("H_Arrow.cur"));
    connect(l, &BoutonImage::clic, this, [this, i] {
      // The text is a widget apart from its box, so it flips the box itself. setChecked emits no
      // clicked, hence the direct call to casecochee.
      chkb_[size_t(i)]->setChecked(!chkb_[size_t(i)]->isChecked());
      casecochee(i);
    });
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
  // The order of this list fixes the numbers that commande receives: 0 original, 1 configuration,
  // 2 help, 3 thinner, 4 thicker. The layout below places them in another order, so moving an
  // entry here changes what a button does.
  const QList<BoutonImage*> boutons =
      boutonsimages({{"groriginal.png", "Orig", " Affiche le graphique original "},
                     {"grconfig.png", "Cfg", "Outils (Copier, Imprimer, Couleurs....)"},
                     {"aide.png", "?", "  Aide  "},
                     {"grmoins.png", "−", "Diminue l'epaisseur du dernier trait affiché "},
                     {"grplus.png", "+", "Augmente l'epaisseur du dernier trait affiché "}},
                    QStringLiteral("bt"));
  for (int i = 0; i < 5; ++i) {
    bt_[size_t(i)] = boutons[i];
    connect(bt_[size_t(i)], &BoutonImage::clic, this, [this, i] { commande(i); });
    chargericone(2, bt_[size_t(i)], QStringLiteral("H_Arrow.cur"));
  }
  for (int i = 0; i < 2; ++i) {
    lstat_[size_t(i)] = boutonimagefichier(i == 0 ? ImageBouton{"grligneprec.png", "◀", ""}
                                                  : ImageBouton{"grlignesuiv.png", "▶", ""});
    lstat_[size_t(i)]->setObjectName(QStringLiteral("lstat%1").arg(i));
    connect(lstat_[size_t(i)], &BoutonImage::clic, this, [this, i] { lignesstats(i == 0 ? -1 : 1); });
    chargericone(2, lstat_[size_t(i)], QStringLiteral("H_Arrow.cur"));
  }
  h->addWidget(bt_[0]);
  h->addWidget(bt_[1]);
  h->addWidget(bt_[3]);
  h->addWidget(bt_[4]);
  h->addWidget(lstat_[0]);
  h->addWidget(lstat_[1]);
  h->addStretch();
  h->addWidget(bt_[2]);

  // The tag is the key under which the background is looked up further down, so it is set before
  // that.
  graph1_->modele().fixerTag(QStringLiteral("Courbes"));
  connect(graph1_, &Graphique::elementClique, this, [this](int s, int) { courbecliquee(s); });

  // Both values are taken once the whole read is done: if it fails, the box stays unticked and w_
  // keeps its 3. This precedes montrerboutons, which looks at the relief box.
  souspiege(libellegraphi, [this] {
    const ReglagesCourbes r = lirereglagescourbes();
    chkb_[1]->setChecked(r.relief);
    w_ = r.epaisseur;
  });
  montrerboutons();
  // Filling an empty combo box makes its first entry current and emits currentIndexChanged. The
  // signal is not connected yet, so no curve comes of it.
  souspiege(libellegraphi, [this] { cb_->addItems(nomsequipescourbes()); });
  // The background first, so that no curve takes its colour.
  if (fondsgraphiquesactifs()) appliquerfondgraphique(graph1_->modele(), fondgraphique(graph1_->modele().tag()));
  c_ = 0;
  config();
  // Back to no choice, so that picking even entry 0 below counts as a change and emits the signal.
  cb_->setCurrentIndex(-1);
  connect(cb_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) selection();
  });
  // The current team; the first of the list when it names none.
  const int i = cb_->findText(formatnompropre(G().nomequipe, 0), Qt::MatchFixedString);
  // The search ignores case. A change of index runs selection, which takes c_ from 0 to 1; the
  // direct call to courbe then reuses set 1, since courbe does not move c_. An empty list stays at
  // -1 and no curve is asked for.
  cb_->setCurrentIndex(i >= 0 ? i : (cb_->count() > 0 ? 0 : -1));
  if (cb_->currentIndex() >= 0) courbe(cb_->currentText());
  graph1_->dessiner();
}

// Read afresh from the widgets and members at each call, so nothing has to be kept in step, but a
// handler must change c_ or w_ before it draws.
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
  // The leading :: reaches the free function; without it the name would mean this method. The
  // chart is redrawn only when that function returns true.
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
  // Everything goes here, not just the values as in casecochee and commande, because config
  // prepares the chart for ranks only: it is run again for ranks and left out for points.
  graph1_->modele().reinitialiser(graphique::Donnees::tout);
  if (op_[0]->isChecked()) {
    config();
    courbe(cb_->currentText());
  } else {
    courbe2(cb_->currentText());
  }
}

void graphi::selection() {
  // With the box unticked, three teams picked in turn go into sets 1, 2 and 3 and stay side by
  // side. Ticked, each goes into set 1 in place of the one before.
  c_ = chkb_[0]->isChecked() ? 1 : c_ + 1;
  tracerselection();
}

void graphi::montrerboutons() {
  const bool plat = !chkb_[1]->isChecked();
  for (BoutonImage* b : {lstat_[0], lstat_[1], bt_[3], bt_[4]}) b->setVisible(plat);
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
  // Starts false so that an error stopped by souspiege counts as not stored.
  bool ecrit = false;
  souspiege(libellegraphi, [relief, &ecrit] { ecrit = stockerreliefcourbes(relief); });
  if (!ecrit) {
    // The click has already flipped the box, so !relief is its former state. The buttons follow
    // the box and have to be set again too.
    chkb_[1]->setChecked(!relief);
    montrerboutons();
    return;
  }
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
    case 2: afficheraide(17); break;
    case 3: changerepaisseur(-1); break;
    case 4: changerepaisseur(1); break;
    default: break;
  }
}

void graphi::changerepaisseur(int pas) {
  const bool ok = souspiege(libellegraphi, [this, pas] {
    // The step starts from the stored thickness, not from w_, and w_ follows only once the new
    // value is stored. The redraw below goes into the current set c_, so it is the last curve that
    // takes the new width.
    const int w = bornerepaisseur(enregistrementparametres(3)[40].versentier() + pas);
    if (stockerepaisseurcourbes(w)) w_ = w;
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
  // A set that the model refuses ends the click here; otherwise the colour change would fall on
  // whichever set was current before.
  if (!m.fixerEnsembleCourant(ensemble)) return;
  // The 16 colours go round: 14 gives 15, and 15 gives 0.
  m.fixerCouleurEnsembleCourant((m.couleurEnsembleCourant() + 1) % 16);
  graph1_->dessiner();
}

void graphi::fermeture() {
  souspiege(libellegraphi, [] { lireparametres(); });
}
