#include "teamstats/vracs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPalette>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/remisegraphique.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "teamstats/equipelue.h"
#include "platform/ui/gardeliste.h"

namespace {

const QString libellevracs = QStringLiteral("\"vracs\" du module Statistiques diverses");
constexpr int largeurpanneauvracs = 300;  // pixels

const BoutonBarre boutonsvracs[] = {{1, QStyle::SP_ArrowDown, "Tri sur les en-têtes de colonne "},
                                    {2, QStyle::SP_FileDialogListView, "Fusion des données identiques "},
                                    {4, QStyle::SP_FileDialogDetailedView, "Configuration de la grille"},
                                    {6, QStyle::SP_FileIcon, "Imprimer"},
                                    {8, QStyle::SP_MessageBoxQuestion, "Aide"}};

}  // namespace

vracs::vracs(QWidget* parent) : FenetreGrille<FenetreDialogue>(QStringLiteral("vracs"), parent) {
  setModal(true);
  resize(1000, 680);
  construire();
  zonetexture(this, 152, 1);
  zonetexture(cach_, 153);
  zonetexture(l_, 154);
  grille(g1_, QString());
  souspiege(QStringLiteral("\"Form_Load\" de vracs."), [this] { charger(); });
}

void vracs::construire() {
  barre_ = new QToolBar(this);
  barre_->setObjectName(QStringLiteral("bar"));
  remplirbarre(barre_, boutonsvracs, bar_, [this](int n) {
    souspiege(QStringLiteral("\"bar_ButtonClick\" de vracs."), [this, n] { commande(n); });
  });
  barre_->move(4, 0);
  barre_->adjustSize();

  auto etiquette = [this](const QString& nom, const QString& texte, QWidget* parent) {
    auto* e = new QLabel(texte, parent);
    e->setObjectName(nom);
    return e;
  };
  cbb_ = new QComboBox(this);
  cbb_->setObjectName(QStringLiteral("cbb"));
  cbb_->setGeometry(barre_->width() + 16, 6, 220, 24);
  connect(new GardeListe(cbb_), &GardeListe::choix, this, [this] { souspiege(QStringLiteral("\"cbb_Click\" de vracs."), [this] { cbb_Click(); }); });
  const int x0 = cbb_->geometry().right() + 16;
  // Labels over the window's background keep their own, so that they read on any texture.
  Label1_[0] = etiquette(QStringLiteral("Label10"), QStringLiteral("De la journée n°"), this);
  Label1_[0]->setAutoFillBackground(true);
  Label1_[0]->setGeometry(x0, 8, 110, 20);
  Label1_[1] = etiquette(QStringLiteral("Label11"), QStringLiteral("à"), this);
  Label1_[1]->setAutoFillBackground(true);
  Label1_[1]->setAlignment(Qt::AlignCenter);
  for (int i = 0; i < 2; ++i) {
    cb_[size_t(i)] = new QComboBox(this);
    cb_[size_t(i)]->setObjectName(QStringLiteral("cb%1").arg(i));
    connect(new GardeListe(cb_[size_t(i)]), &GardeListe::choix, this,
            [this, i] { souspiege(QStringLiteral("\"cb_Click\" de vracs."), [this, i] { cb_Click(i); }); });
  }
  cb_[0]->setGeometry(x0 + 112, 6, 60, 24);
  Label1_[1]->setGeometry(x0 + 180, 8, 20, 20);
  cb_[1]->setGeometry(x0 + 200, 6, 60, 24);

  construiregrille();

  cach_ = new QFrame(this);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setFrameShape(QFrame::StyledPanel);
  cach_->setAutoFillBackground(true);
  Label2_ = etiquette(QStringLiteral("Label2"),
                      QStringLiteral("Cliquez sur la mention voulue ci-dessous puis appuyez sur le bouton \"Appliquer\""), cach_);
  Label2_->setWordWrap(true);
  Label2_->setGeometry(8, 6, largeurpanneauvracs - 16, 36);
  l_ = new QListWidget(cach_);
  l_->setObjectName(QStringLiteral("l"));
  l_->setGeometry(8, 44, largeurpanneauvracs - 16, 290);
  l_->addItems(compteursjoueurs::libelles());
  l_->setCurrentRow(0);
  connect(l_, &QListWidget::itemClicked, this, [this] { souspiege(QStringLiteral("\"l_MouseUp\" de vracs."), [this] { l_MouseUp(); }); });
  connect(l_, &QListWidget::currentRowChanged, this, [this] { chkcr_->setVisible(l_->currentRow() == 4); });
  chkcr_ = new QCheckBox(QStringLiteral("Avec CR"), cach_);
  chkcr_->setObjectName(QStringLiteral("chkcr"));
  chkcr_->setToolTip(QStringLiteral("Inclure les sorties pour carton rouge"));
  chkcr_->setGeometry(8, 340, 100, 22);
  chkcr_->hide();
  connect(chkcr_, &QCheckBox::clicked, this, [this] { clignoter(true); });
  chknj_ = new QCheckBox(cach_);
  chknj_->setObjectName(QStringLiteral("chknj"));
  chknj_->setToolTip(QStringLiteral("Inclure ou exclure les matchs sans score (Voir aide) "));
  chknj_->setGeometry(120, 340, 22, 22);
  connect(chknj_, &QCheckBox::clicked, this, [this] { souspiege(QStringLiteral("\"chknj_Click\" de vracs."), [this] { l_MouseUp(); }); });
  imcmd_ = new QLabel(cach_);
  imcmd_->setObjectName(QStringLiteral("imcmd"));
  imcmd_->setFrameShape(QFrame::Panel);
  imcmd_->setFrameShadow(QFrame::Raised);
  imcmd_->setGeometry(150, 336, 120, 30);
  cmd_ = new BoutonImage(QStringLiteral("Appliquer"), cach_);
  cmd_->setObjectName(QStringLiteral("cmd"));
  cmd_->setAlignment(Qt::AlignCenter);
  cmd_->setGeometry(150, 336, 120, 30);
  connect(cmd_, &BoutonImage::appuye, this, [this] { effetbouton(imcmd_, 1); });
  connect(cmd_, &BoutonImage::relache, this, [this] {
    effetbouton(imcmd_, -1);
    G().dblclic = 0;
  });
  connect(cmd_, &BoutonImage::clic, this, [this] { souspiege(QStringLiteral("\"cmd_MouseUp\" de vracs."), [this] { appliquer(); }); });
  imgraph_ = new BoutonImage(QStringLiteral("Graphique"), cach_);
  imgraph_->setObjectName(QStringLiteral("imgraph"));
  imgraph_->setToolTip(QStringLiteral("Graphiques "));
  imgraph_->setFrameShape(QFrame::Panel);
  imgraph_->setAlignment(Qt::AlignCenter);
  imgraph_->setGeometry(8, 372, 120, 26);
  connect(imgraph_, &BoutonImage::relache, this, [] { G().dblclic = 0; });
  connect(imgraph_, &BoutonImage::clic, this, [this] { souspiege(QStringLiteral("\"imgraph_MouseUp\" de vracs."), [this] { imgraph_Click(); }); });
  nbj_ = etiquette(QStringLiteral("nbj"), QString(), cach_);
  nbj_->setWordWrap(true);
  nbj_->setGeometry(8, 404, largeurpanneauvracs - 16, 40);
  lbm_ = new BoutonImage(cach_);
  lbm_->setObjectName(QStringLiteral("lbm"));
  lbm_->effet(false);
  lbm_->setWordWrap(true);
  lbm_->setGeometry(8, 448, largeurpanneauvracs - 16, 110);
  connect(lbm_, &BoutonImage::relache, this, [] { G().dblclic = 0; });
  connect(lbm_, &BoutonImage::clic, this, [] { souspiege(QStringLiteral("\"lbm_Click\" de vracs."), [] { matchsnonjoues(); }); });
  pgbar_ = new QProgressBar(cach_);
  pgbar_->setObjectName(QStringLiteral("pgbar"));
  pgbar_->setRange(1, JoueursRec::nbjoueurs);
  pgbar_->setGeometry(8, 566, largeurpanneauvracs - 16, 16);
  pgbar_->hide();

  lb_ = etiquette(QStringLiteral("lb"), QString(), this);
  lb_->setAutoFillBackground(true);
  {
    // A plain face of its own: the window's texture (a picture, a gradient)
    // would otherwise fill the bar and hide the sentence.
    QPalette p = lb_->palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    lb_->setPalette(p);
  }
  QFont gras = lb_->font();
  gras.setBold(true);
  lb_->setFont(gras);
  lb_->hide();

  minu_ = new QTimer(this);
  minu_->setObjectName(QStringLiteral("minu"));
  minu_->setInterval(500);
  connect(minu_, &QTimer::timeout, this, [this] {
    QFont f = cmd_->font();
    f.setBold(!f.bold());
    cmd_->setFont(f);
  });
}

void vracs::construiregrille() {
  g1_ = new Grille(this);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setMaxCols(3);
  g1_->setMaxRows(0);
  g1_->SetText(1, 0, QStringLiteral("Noms"));
  g1_->SetText(2, 0, compteursjoueurs::entete2(0));
  g1_->SetText(3, 0, compteursjoueurs::entete3(0));
  g1_->setColWidth(1, 2800);
  g1_->setColWidth(2, 1100);
  g1_->setColWidth(3, 1100);
  g1_->setCol(2);
  g1_->setRow(-1);
  g1_->setCellType(typecellule::entier);
  g1_->setTypeHAlign(alignement::centre);
  g1_->setCol(3);
  g1_->setCellType(typecellule::nombre);
  g1_->setTypeNumberDecPlaces(2);
  g1_->setTypeNumberDecimal(QString(QLocale().decimalPoint()));
  g1_->setTypeHAlign(alignement::centre);
  g1_->setCol(-1);
  g1_->setLock(true);
  g1_->setTop(40 * 15.0);
  g1_->setHeight(560 * 15.0);
  g1_->setWidth(5400);
  activersautsdepage(*g1_);
  connect(g1_, &Grille::RightClick, this, [this](int, int col, int row, int, int) {
    souspiege(QStringLiteral("\"g1_RightClick\" de vracs."), [=, this] { modifierentete(*g1_, col, row); });
  });
  connect(g1_, &Grille::RowHeightChange, this, [this](int, int) {
    souspiege(QStringLiteral("\"g1_RowHeightChange\" de vracs."), [this] { placergrille(0); });
  });
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int, int nouvelle, bool&) {
    souspiege(QStringLiteral("\"g1_LeaveCell\" de vracs."), [=, this] {
      if (compteurchoisi_ == 0 && nouvelle > 0) phrase(nouvelle);
    });
  });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int) {
    if (code == 113) souspiege(QStringLiteral("\"g1_KeyDown\" de vracs."), [this] { placergrille(1); });
  });
}

QString vracs::titre(const QString& equipe) const {
  return QStringLiteral("Statistiques diverses concernant les joueurs ") + articlede(equipe);
}

void vracs::charger() {
  Globales& g = G();
  deveniractive();
  nomequipedepart_ = g.nomequipe;
  optionsfeuille(*g1_);
  chargericone(2, imgraph_, QStringLiteral("H_arrow.cur"));
  for (QWidget* w : {static_cast<QWidget*>(l_), static_cast<QWidget*>(cmd_), static_cast<QWidget*>(lbm_)})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
  setWindowTitle(titre(formatnompropre(g.nomequipe)));
  const QVector<ClassemRec> equipes = lecturesprivees::equipes();
  for (int k = 0; k < std::min<int>(g.nbequipes, equipes.size()); ++k)
    cbb_->addItem(formatnompropre(nettoyerchaine(equipes[k].nomequipe)));
  cbb_->setCurrentIndex(cbb_->findText(formatnompropre(g.nomequipe)));
  for (int d = 1; d <= g.derjournee; ++d)
    for (QComboBox* c : cb_) c->addItem(QString::number(d));
  cb_[0]->setCurrentIndex(0);
  cb_[1]->setCurrentIndex(cb_[1]->count() - 1);
  chercherequipe();
  numequipedepart_ = g.numequipe;
  clignoter(true);
}

void vracs::activation() { placergrille(0); }

void vracs::clignoter(bool marche) {
  if (marche) {
    minu_->start();
    return;
  }
  minu_->stop();
  QFont f = cmd_->font();
  f.setBold(false);
  cmd_->setFont(f);
}

void vracs::cbb_Click() {
  Globales& g = G();
  setWindowTitle(titre(cbb_->currentText()));
  g.nomequipe = enleverblancs(cbb_->currentText()).toUpper();
  chercherequipe();
  clignoter(true);
}

void vracs::cb_Click(int) {
  if (cb_[0]->currentIndex() > cb_[1]->currentIndex()) {
    erreurjournees(cb_[0]);
    return;
  }
  clignoter(true);
}

void vracs::l_MouseUp() {
  clignoter(true);
  chkcr_->setVisible(l_->currentRow() == 4);
}

void vracs::appliquer() {
  // No played day: the lists are empty and there is nothing to compute.
  if (cb_[0]->currentIndex() < 0 || cb_[1]->currentIndex() < 0) return;
  if (cb_[0]->currentIndex() > cb_[1]->currentIndex()) {
    erreurjournees(cb_[0]);
    return;
  }
  compteurchoisi_ = int16_t(std::max(l_->currentRow(), 0));
  imgraph_->setVisible(compteursjoueurs::avecgraphique(compteurchoisi_));
  clignoter(false);
  if (compteurchoisi_ == 0)
    tempst();
  else
    calculcompteurs();
  placergrille(0);
}

bool vracs::lirejours(QVector<compteursjoueurs::Feuille>& jours, QStringList& joueurs) {
  Globales& g = G();
  const int d1 = cb_[0]->currentText().toInt(), d2 = cb_[1]->currentText().toInt();
  journeesnonjouees();
  const equipelue::Equipe e = equipelue::lire(g.numequipe, g.nomequipe, d2);
  if (!e.avecfeuilles) return false;
  for (int d = d1; d <= d2; ++d)
    if (!e.ignoree(d, chknj_->isChecked())) jours.push_back({d, e.feuille(d)});
  for (const equipelue::Joueur& j : e.joueurs()) joueurs << j.cle;
  return true;
}

void vracs::remplir(const compteursjoueurs::Resultat& r) {
  g1_->SetText(2, 0, compteursjoueurs::entete2(compteurchoisi_));
  g1_->SetText(3, 0, compteursjoueurs::entete3(compteurchoisi_));
  g1_->setCol(3);
  g1_->setRow(-1);
  g1_->setColHidden(!compteursjoueurs::colonne3visible(compteurchoisi_));
  g1_->setMaxRows(int(r.lignes.size()));
  for (int i = 0; i < r.lignes.size(); ++i) {
    const compteursjoueurs::Ligne& l = r.lignes[i];
    g1_->SetText(1, i + 1, formatnompropre(l.texte));
    g1_->SetText(2, i + 1, double(l.valeur));
    if (l.complement)
      g1_->SetText(3, i + 1, *l.complement);
    else
      g1_->SetText(3, i + 1, QString());
  }
  if (r.totalequipe) totalequipe_ = *r.totalequipe;
}

void vracs::tempst() {
  curseurattente();
  QVector<compteursjoueurs::Feuille> jours;
  QStringList joueurs;
  if (!lirejours(jours, joueurs)) {
    curseurnormal();
    return;
  }
  g1_->setReDraw(false);
  pgbar_->show();
  pgbar_->setValue(JoueursRec::nbjoueurs);
  const compteursjoueurs::Resultat r = compteursjoueurs::tempst(joueurs, jours);
  remplir(r);
  nbj_->setText(QString::number(r.lignes.size()) + QStringLiteral(" Joueur(s) trouvé(s)"));
  nbj_->show();
  sinonjoue();
  lb_->show();
  phrase(1);
  g1_->setReDraw(true);
  pgbar_->hide();
  curseurnormal();
}

void vracs::calculcompteurs() {
  lb_->hide();
  curseurattente();
  QVector<compteursjoueurs::Feuille> jours;
  QStringList joueurs;
  if (!lirejours(jours, joueurs)) {
    curseurnormal();
    return;
  }
  g1_->setReDraw(false);
  pgbar_->show();
  pgbar_->setValue(JoueursRec::nbjoueurs);
  const compteursjoueurs::Resultat r =
      compteursjoueurs::calculcompteurs(compteurchoisi_, joueurs, jours, chkcr_->isChecked());
  remplir(r);
  nbj_->setText(compteursjoueurs::statut(compteurchoisi_, r, G().enrpara[29].verstexte()));
  nbj_->setVisible(!nbj_->text().isEmpty());
  sinonjoue();
  g1_->setReDraw(true);
  pgbar_->hide();
  curseurnormal();
}

void vracs::sinonjoue() {
  const Globales& g = G();
  lbm_->setText(compteursjoueurs::sinonjoue(g.nbjournees, g.derjournee, g.nbjoursnonjoues, g.nomequipe));
}

void vracs::phrase(int row) {
  const QString v = g1_->GetText(2, row);
  lb_->setText(v.isEmpty() ? QString() : compteursjoueurs::phraseminutes(v.toInt(), totalequipe_));
}

void vracs::placergrille(int hauteursegales) {
  const int hauteur = int(height() * 15.0);
  ajusterlignes(*g1_, hauteur, compteurchoisi_ == 0 ? 700 : 300, hauteursegales);
  g1_->setLeft(std::max(0.0, (cach_->x() * 15.0 - g1_->Width()) / 2));
}

void vracs::imgraph_Click() {
  if (g1_->MaxRows() < 1) return;
  Globales& g = G();
  const int row = std::max(g1_->ActiveRow(), 1);
  const QString n = g1_->GetText(1, row);
  const int v = g1_->GetText(2, row).toInt();
  dimensionnergraph(2, 2);
  g.valeursgraph[1][0] = v;
  g.valeursgraph[2][0] = totalequipe_ - v;
  g.valeursgraph[1][1] = 12;
  g.valeursgraph[2][1] = 11;
  g.paramgraph = {2, 4, 2, 1, 0, 0};
  graphi2* f = graphi2::fenetre();
  ModeleGraphique& m = f->graph1()->modele();
  const QString libelle = l_->currentItem() ? l_->currentItem()->text() : QString();
  m.fixerTitre(libelle + QStringLiteral(" - ") + n + QStringLiteral("  (") + QString::number(v) + QLatin1Char(')'));
  m.fixerTitreBas(QStringLiteral("Total pour l'équipe : ") + QString::number(totalequipe_));
  // Both slices named, their values written on them.
  m.fixerLegende(1, n);
  m.fixerLegende(2, QStringLiteral("Reste de l'équipe"));
  m.fixerValeursSurPoints(true);
  f->graph1()->dessiner();
  ui::executerModal(f);
}

void vracs::imprimer() {
  Globales& g = G();
  imprimergrille(g1_, {.titre = QStringLiteral("Joueurs de ") + formatnompropre(g.nomequipe),
                       .champ = l_->currentItem() ? l_->currentItem()->text().trimmed() : QString(),
                       .soustitre = nbj_->text()});
}

void vracs::commande(int n) {
  if (g1_->MaxRows() < 1) return;
  switch (n) {
    case 1: trigrille(*g1_, 2); break;
    case 2: basculergrille(*g1_); break;
    case 4:
      g1_->setFocus();
      configurergrille(g1_, true);
      break;
    case 6: imprimer(); break;
    case 8: afficheraide(25); break;
    default: break;
  }
}

void vracs::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    souspiege(QStringLiteral("\"Form_KeyDown\" de vracs."), [this] { placergrille(1); });
    return;
  }
  FenetreGrille::keyPressEvent(e);
}

void vracs::resizeEvent(QResizeEvent* e) {
  FenetreGrille::resizeEvent(e);
  cach_->hide();
  cach_->setGeometry(width() - largeurpanneauvracs - 8, 40, largeurpanneauvracs, std::max(height() - 90, 300));
  lb_->setGeometry(8, height() - 24 - 3, width() - (3 * 8 + largeurpanneauvracs), 22);
  cach_->show();
  placergrille(0);
}

void vracs::fermeture() {
  Globales& g = G();
  minu_->stop();
  g.nomequipe = nomequipedepart_;
  g.numequipe = numequipedepart_;
  const bool feuilles = ouvrirequip(g.numequipe, 0);
  const bool joueurs = ouvrirjoueurs(g.numequipe);
  if (feuilles && joueurs) {
    const QVector<ClassemRec> equipes = lecturesprivees::equipes();
    if (g.numequipe >= 1 && g.numequipe <= equipes.size())
      g.nomequipe = enleverblancs(nettoyerchaine(equipes[g.numequipe - 1].nomequipe)).toUpper();
  }
  fenetres::decharger(QStringLiteral("config2"));
}
