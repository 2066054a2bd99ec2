#include "matchdays/rencontre.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/fenetres.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/lectureprivee.h"
#include "core/classemrec.h"
#include "socle/chemins.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "core/textures.h"
#include "gridservices/grilles.h"
#include "matchdays/jx.h"
#include "matchdays/recherchesrencontre.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/imagesmots.h"

namespace {

const QString libellerencontre = QStringLiteral("\"rencontre\"");

BoutonImage* boutonrencontre(QWidget* parent, const QString& mot, const QString& bulle, QSize taille = {90, 26}) {
  auto* b = new BoutonImage(parent);
  b->setPixmap(ui::imagemot(mot, taille));
  b->setFixedSize(taille);
  b->setToolTip(bulle);
  chargericone(2, b, QStringLiteral("H_Arrow.Cur"));
  return b;
}

void stylerencontre(QLabel* l, bool actif) {
  QFont f = l->font();
  f.setBold(actif);
  l->setFont(f);
  l->setStyleSheet(actif ? QStringLiteral("color: #ff0000;") : QStringLiteral("color: #808080;"));
  l->adjustSize();
}

}  // namespace

rencontre::rencontre(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Recherche de matchs ou de joueurs"));
  setAttribute(Qt::WA_DeleteOnClose);
  construire();
  Globales& g = G();
  equipegardee_ = g.nomequipe;
  journeegardee_ = g.journee;
  const auto equipes = lireprive<ClassemRec>(chemins::resoudre(g.repertoirecourant, QStringLiteral("CLASSEM.BRL")), 1,
                                             g.nbequipes);
  if (equipes)
    for (const ClassemRec& e : *equipes)
      for (QListWidget* liste : l) liste->addItem(formatnompropre(e.nomequipe));
  if (l[0]->count() > 0) l[0]->setCurrentRow(0);
  if (l[1]->count() > 1) l[1]->setCurrentRow(1);
  appliquertexture(l[0], 178);
  appliquertexture(l[1], 179);
  appliquertexture(cadt, 191);
  rech();
  agenc();
}

void rencontre::construire() {
  resize(700, 460);
  cadt = new QFrame(this);
  cadt->setFrameShape(QFrame::Panel);
  cadt->setGeometry(0, 0, 700, 40);
  im = new QLabel(cadt);
  im->setPixmap(ui::imagefleche({18, 18}));
  const char* const titres[2] = {"Recherche de Joueurs", "Recherche de Matchs"};
  for (int i = 0; i < 2; ++i) {
    lbop[size_t(i)] = new BoutonImage(QString::fromUtf8(titres[i]), cadt);
    lbop[size_t(i)]->move(40 + 260 * i, 10);
    chargericone(2, lbop[size_t(i)], QStringLiteral("H_Arrow.Cur"));
    connect(lbop[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers) {
      souspiege(libellerencontre, [&] { onglet(i); });
    });
  }
  for (int i = 0; i < 2; ++i) {
    auto* liste = new QListWidget(this);
    liste->setGeometry(10 + 480 * i, 50, 200, 300);
    liste->viewport()->installEventFilter(this);
    connect(liste, &QListWidget::itemClicked, this, [this] { souspiege(libellerencontre, [this] { rech(); }); });
    l[size_t(i)] = liste;
  }
  lb = new QLabel(this);
  lb->setGeometry(215, 60, 270, 120);
  lb->setAlignment(Qt::AlignCenter);
  lb->setWordWrap(true);
  const char* const mots[3][2] = {
      {"Retour", "Affiche le match retour "}, {"Journée", "Afficher la journée de ce match "}, {"Aide", "Aide "}};
  for (int i = 0; i < 3; ++i) {
    cmd[size_t(i)] = boutonrencontre(this, QString::fromUtf8(mots[i][0]), QString::fromUtf8(mots[i][1]));
    cmd[size_t(i)]->move(305, 200 + 40 * i);
  }
  cad = new QFrame(this);
  cad->setFrameShape(QFrame::Panel);
  cad->setAutoFillBackground(true);
  tx = new QLineEdit(cad);
  tx->setGeometry(20, 20, 260, 26);
  tx->installEventFilter(this);
  lbl = new QLabel(QStringLiteral("Tapez le nom, le début du nom ou laissez la zone vide  pour la totalité des listes."),
                   cad);
  lbl->setGeometry(20, 52, 560, 22);
  const char* const cases[3] = {" Joueurs ", " Dirigeants  ", "Rechercher dans tous les championnats"};
  for (int i = 0; i < 3; ++i) {
    chk[size_t(i)] = new QCheckBox(cad);
    chk[size_t(i)]->move(20, 90 + 30 * i);
    chk[size_t(i)]->setChecked(i < 2);
    chlk[size_t(i)] = new BoutonImage(QString::fromUtf8(cases[i]), cad);
    chlk[size_t(i)]->move(44, 88 + 30 * i);
    chlk[size_t(i)]->adjustSize();
    chargericone(2, chlk[size_t(i)], QStringLiteral("H_Arrow.Cur"));
    chlk[size_t(i)]->installEventFilter(this);
    connect(chlk[size_t(i)], &BoutonImage::relache, this, [this, i](Qt::MouseButton, Qt::KeyboardModifiers t) {
      if (!(t & (Qt::ShiftModifier | Qt::ControlModifier))) chk[size_t(i)]->toggle();
    });
  }
  cmd[3] = boutonrencontre(cad, QStringLiteral("Rechercher"), QString(), {110, 28});
  cmd[3]->move(300, 19);
  for (int i = 0; i < 4; ++i)
    connect(cmd[size_t(i)], &BoutonImage::clic, this, [this, i] { souspiege(libellerencontre, [&] { cmd_Click(i); }); });
  cad->installEventFilter(this);

  cach = new QFrame(this);
  cach->setFrameShape(QFrame::Panel);
  cach->setAutoFillBackground(true);
  cach->installEventFilter(this);
  g1 = new Grille(cach);
  g1->setMaxCols(5);
  g1->setMaxRows(0);
  const char* const entetes[5] = {"Noms", "Prénoms", "Poste ou fonction", "Clubs", "Championnats"};
  for (int c = 1; c <= 5; ++c) {
    g1->SetText(c, 0, QString::fromUtf8(entetes[c - 1]));
    g1->setColWidth(c, c == 3 ? 2300 : 1900);
  }
  g1->setProtect(true);
  connect(g1, &Grille::KeyDown, this, [this](int& touche, int etat) {
    if ((etat & 3) == 3 && (touche == 'P' || touche == 'S')) {
      sautdepage(*g1, touche);
      touche = 0;
    }
  });
  lbt = new QLabel(cach);
  const char* const outils[3][2] = {{"Tri +", "Tri ascendant "}, {"Tri -", "Tri descendant "}, {"Imprimer", "Imprimer "}};
  for (int i = 0; i < 3; ++i) {
    bt[size_t(i)] = boutonrencontre(cach, QString::fromUtf8(outils[i][0]), QString::fromUtf8(outils[i][1]));
    connect(bt[size_t(i)], &BoutonImage::clic, this, [this, i] { souspiege(libellerencontre, [&] { bt_Click(i); }); });
  }
  cach->hide();
  onglet(0);
}

void rencontre::agenc() {
  cach->setGeometry(0, 0, width(), height());
  cad->setGeometry(0, cadt->height() - 2, cadt->width(), height() - cadt->height() + 2);
  cadt->setFixedWidth(width());
  lbt->setGeometry(10, 6, 400, 22);
  for (int i = 0; i < 3; ++i) bt[size_t(i)]->move(width() - 3 * 100 + 100 * i, 4);
  const int largeur = std::min(width() - 10, int(g1->Width() / 15) + 4);
  g1->setGeometry(std::max(0, (width() - largeur) / 2), 36, largeur, height() - 40);
  appliquertexture(cach, 118);
  appliquertexture(cad, 117);
}

void rencontre::onglet(int index) {
  im->move(lbop[size_t(index)]->x() - 24, 12);
  cad->setVisible(index == 0);
  if (index == 0) cad->raise();
  for (int i = 0; i < 2; ++i) stylerencontre(lbop[size_t(i)], i == index);
}

void rencontre::rech() {
  const Globales& g = G();
  const QString a = l[0]->currentItem() ? l[0]->currentItem()->text() : QString();
  const QString b = l[1]->currentItem() ? l[1]->currentItem()->text() : QString();
  const auto r = recherchesrencontre::cherchermatch(g.repertoirecourant, g.nbjournees, g.nbequipes, a, b);
  lb->setText(r.texte);
  journeetrouvee_ = r.jour;
}

void rencontre::cmd_Click(int index) {
  switch (index) {
    case 0: {
      const int a = l[0]->currentRow(), b = l[1]->currentRow();
      l[0]->setCurrentRow(b);
      l[1]->setCurrentRow(a);
      rech();
      break;
    }
    case 1:
      montrerjournee();
      break;
    case 2:
      afficheraide(16);
      break;
    case 3:
      chercherjoueurs();
      break;
    default:
      break;
  }
}

void rencontre::montrerjournee() {
  Globales& g = G();
  // The same team on both sides leaves the day as it is.
  const int jour = journeetrouvee_ > 0 ? journeetrouvee_ : g.journee;
  if (l[1]->currentItem()) g.nomequipe = l[1]->currentItem()->text().toUpper();
  // The championship window's own navigation: its save question for the day it leaves.
  if (auto* w = qobject_cast<jx*>(fenetres::trouver(QStringLiteral("jx")))) {
    if (w->journeeaffichee() != jour) w->lcb->setValue(jour);
    if (w->journeeaffichee() != jour) return;  // a refused value keeps the day on screen
  } else {
    g.journee = int16_t(jour);
  }
  g.codeappel = 88;
  close();
}

void rencontre::chercherjoueurs() {
  Globales& g = G();
  const bool joueurs = chk[0]->isChecked(), dirigeants = chk[1]->isChecked(), tous = chk[2]->isChecked();
  if (!joueurs && !dirigeants) {
    ui::msgbox(QStringLiteral("Cochez au moins une case svp (Joueurs ou dirigeants)"), ui::style::OK, QString());
    return;
  }
  curseurattente();
  const int premier = joueurs ? 1 : 66, dernier = dirigeants ? 80 : 65;
  const QString cle = tx->text();
  QVector<recherchesrencontre::Joueur> trouves;
  if (tous) {
    // Each championship by its absolute path; the open one's files stay as they are.
    const QString racine = g.dossiercourant;
    for (const QString& dossier : recherchesrencontre::championnats(racine))
      trouves += recherchesrencontre::chercherjoueurs(chemins::resoudre(racine, dossier), -1, cle, premier, dernier,
                                                      dossier.left(dossier.size() - 4));
  } else {
    trouves = recherchesrencontre::chercherjoueurs(g.repertoirecourant, g.nbequipes, cle, premier, dernier);
  }
  g1->setReDraw(false);
  g1->setBlockMode(false);
  // Cells exist under the column while its hidden flag is set.
  g1->setMaxRows(std::max<int>(1, int(trouves.size())));
  g1->setCol(5);
  g1->setColHidden(!tous);
  g1->setVisibleCols(g.petitecran == 1 ? 4 : 5);
  g1->setLeftCol(1);
  g1->ClearRange(1, 1, 5, 1, true);
  g1->setMaxRows(int(trouves.size()));
  for (int r = 1; r <= trouves.size(); ++r) {
    const auto& j = trouves[r - 1];
    const QString colonnes[5] = {j.nom, j.prenom, j.poste, j.club, j.championnat};
    for (int c = 1; c <= 5; ++c) g1->SetText(c, r, colonnes[c - 1]);
    g1->setRowHeight(r, 350);
  }
  bt[0]->setVisible(trouves.size() >= 3);
  bt[1]->setVisible(trouves.size() >= 3);
  showMaximized();
  agenc();
  ajusterlignes(*g1, int(g1->height() * 15), 500, 0);
  g1->setReDraw(true);
  cach->show();
  cach->raise();
  const QString genre = joueurs && dirigeants ? QStringLiteral("(joueurs et dirigeants")
                        : joueurs              ? QStringLiteral("(joueurs")
                                               : QStringLiteral("(dirigeants");
  lbt->setText(QString::number(trouves.size()) + QStringLiteral(" Occurences  ") + genre + QLatin1Char(')'));
  curseurnormal();
}

void rencontre::bt_Click(int index) {
  Globales& g = G();
  switch (index) {
    case 0:
      trigrille(*g1, 2);
      break;
    case 1:
      basculergrille(*g1);
      break;
    case 2:
      g.titreimpr = QStringLiteral("Liste de joueurs");
      g.champimpr.clear();
      g.soustitreimpr.clear();
      g.grilleactive = g1;
      fenetres::affichermodal(QStringLiteral("imprit"));
      break;
    default:
      break;
  }
}

bool rencontre::eventFilter(QObject* objet, QEvent* e) {
  if (objet == tx && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      effetbouton(cmd[3], 1);
      effetbouton(cmd[3], -1);
      souspiege(libellerencontre, [this] { cmd_Click(3); });
      return true;
    }
  }
  if (e->type() == QEvent::MouseButtonRelease) {
    const auto t = static_cast<QMouseEvent*>(e)->modifiers();
    if ((t & (Qt::ShiftModifier | Qt::ControlModifier)) == (Qt::ShiftModifier | Qt::ControlModifier)) {
      for (int i = 0; i < 2; ++i)
        if (objet == l[size_t(i)]->viewport()) changertexture(int16_t(178 + i), 2, l[size_t(i)]);
      if (objet == cach) changertexture(118, 2, cach);
      if (objet == cad || objet == lbl || objet == chlk[0] || objet == chlk[1] || objet == chlk[2])
        changertexture(117, 2, cad);
    }
  }
  return QDialog::eventFilter(objet, e);
}

void rencontre::mouseReleaseEvent(QMouseEvent* e) {
  QDialog::mouseReleaseEvent(e);
  if ((e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != (Qt::ShiftModifier | Qt::ControlModifier)) return;
  if (cadt->geometry().contains(e->position().toPoint()))
    changertexture(191, 2, cadt);
  else
    changertexture(116, 1, this);
}

void rencontre::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  agenc();
  appliquertexture(this, 116);
}

void rencontre::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) G().feuilleactive = this;
}

void rencontre::keyPressEvent(QKeyEvent* e) {
  // Esc closes as the close box does: the results first.
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QDialog::keyPressEvent(e);
}

void rencontre::closeEvent(QCloseEvent* e) {
  if (cach->isVisible()) {
    // The results go first; the window stays on its search panels.
    cach->hide();
    lbt->clear();
    showNormal();
    e->ignore();
    return;
  }
  Globales& g = G();
  if (g.codeappel != 88) {
    g.nomequipe = equipegardee_;
    g.journee = journeegardee_;
  }
  g.codeappel = 0;
  QDialog::closeEvent(e);
}
