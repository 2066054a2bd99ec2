// The creation wizard inside the chooser: its panel and controls, its
// opening from the create button, the screen texts and its end.
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include "championships/creation.h"
#include "championships/dossierchampionnat.h"
#include "championships/frmform.h"
#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/dates.h"
#include "core/fonds.h"
#include "core/globales.h"
#include "core/logo.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textes.h"
#include "core/textures.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/fichiers/listelecteurs.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/grille.h"
#include "platform/ui/imagesmots.h"

namespace {


const char* const titres[6] = {"Nom du nouveau championnat",
                               "Nombre d'équipes",
                               "Nom des équipes",
                               "Paramètres du Championnat  (Facultatif)",
                               "Equipe suivie  (Facultatif)",
                               "Equipe(s) du Club  (Facultatif)"};

const char* const regles =
    "Le nom du championnat peut comporter n'importe quel caractère, comme par exemple :\n"
    "\n"
    "Championnat des - de 17 Ans, Saison 98-99\n"
    "Division Nationale zone ouest  - 97-98\n"
    "Championnat Honneur Bourgogne, Etc, Etc...\n"
    "\n"
    " A L'EXCEPTION DES CARACTERES SUIVANTS\n"
    "          :   /    \\   \"   <   >   ?   *   (   )\n"
    "\n"
    "Toutefois, évitez les noms trop longs car l'affichage de ces noms risquerait de déborder des limites de "
    "certains tableaux.";

QLabel* etiquette(const char* texte, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(texte), parent);
  l->setWordWrap(true);
  return l;
}

}  // namespace

void frmForm::construireassistant() {
  cadr[1] = new QFrame(this);
  cadr[1]->setObjectName(QStringLiteral("cadr1"));
  cadr[1]->setFixedSize(pxfrm(9195), pxfrm(5445));
  cadr[1]->setFrameShape(QFrame::Panel);
  cadr[1]->setFrameShadow(QFrame::Raised);
  cadr[1]->setAutoFillBackground(true);
  QFont police = cadr[1]->font();
  police.setFamily(QStringLiteral("Arial"));
  police.setPixelSize(12);
  cadr[1]->setFont(police);
  QWidget* p = cadr[1];

  lbch = new QLabel(QStringLiteral("Création d'un championnat "), this);
  lbch->setAlignment(Qt::AlignCenter);
  lbch->setStyleSheet(QStringLiteral("color: #1d5c1d;"));
  lbch->hide();

  etape = new QLabel(p);
  QFont gras = etape->font();
  gras.setPixelSize(17);
  gras.setBold(true);
  etape->setFont(gras);
  etape->move(pxfrm(380), 10);
  letape = new QLabel(p);
  QFont petit = letape->font();
  petit.setPixelSize(13);
  letape->setFont(petit);

  lbl = new QLabel(p);
  QFont aide = lbl->font();
  aide.setPixelSize(11);
  lbl->setFont(aide);
  lbl->setWordWrap(true);
  lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lb9 = etiquette(regles, p);
  lb9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lb9->setGeometry(pxfrm(380), 132, pxfrm(4200) + 10, 190);

  // Screen 1: the name and the destination folder, at the right.
  const int droite = pxfrm(4860);
  tx = new QLineEdit(p);
  tx->setObjectName(QStringLiteral("tx"));
  tx->setGeometry(droite, pxfrm(900), pxfrm(9195) - droite - 24, 26);
  chk = new QCheckBox(p);
  chk->setGeometry(droite, pxfrm(900) + 34, 20, 20);
  Label2 = new QLabel(QStringLiteral(" 1ère lettre de chaque mot en Majuscule "), p);
  Label2->move(droite + 20, pxfrm(900) + 36);
  Label2->adjustSize();
  Label1 = new QLabel(QStringLiteral("Répertoire (Dossier) de destination"), p);
  Label1->move(droite, 152);
  Label1->adjustSize();
  repertoir = new QLineEdit(p);
  repertoir->setObjectName(QStringLiteral("repertoir"));
  repertoir->setGeometry(droite, 172, tx->width(), 26);
  cmdrep = new QPushButton(p);
  cmdrep->setCheckable(true);
  cmdrep->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  cmdrep->setIconSize(QSize(24, 24));
  cmdrep->setGeometry(droite, 208, 40, 36);
  Image1 = new QLabel(p);
  Image1->setPixmap(ui::imagefleche(QSize(18, 14)).transformed(QTransform().rotate(180)));
  Image1->setGeometry(droite + 46, 219, 18, 14);
  Label6 = etiquette("Cliquez ici pour changer le répertoire de destination.", p);
  Label6->setGeometry(droite + 70, 206, tx->width() - 70, 40);

  cachrep = new QFrame(p);
  cachrep->setFrameShape(QFrame::Panel);
  cachrep->setFrameShadow(QFrame::Raised);
  cachrep->setAutoFillBackground(true);
  cachrep->setGeometry(pxfrm(380) - 6, 126, pxfrm(4200) + 22, 200);
  lectc = new fichiers::ListeLecteurs(cachrep);
  lectc->setGeometry(8, 8, cachrep->width() - 16, 24);
  repc = new fichiers::ListeDossiers(&championnat::sousdossiers, cachrep);
  repc->setObjectName(QStringLiteral("repc"));
  repc->setGeometry(8, 36, cachrep->width() - 16, 122);
  nrep = new QPushButton(QStringLiteral("Appliquer"), cachrep);
  nrep->setGeometry(8, 164, 110, 28);
  cachrep->hide();

  // Screen 2: the team count, in the middle.
  txnb = new QLineEdit(p);
  txnb->setObjectName(QStringLiteral("txnb"));
  txnb->setAlignment(Qt::AlignCenter);
  txnb->setGeometry((pxfrm(9195) - 90) / 2, 140, 90, 28);
  txnb->hide();

  // Screens 3, 5 and 6: the teams.
  g1 = new Grille(p);
  g1->setObjectName(QStringLiteral("g1"));
  g1->setMaxCols(3);
  g1->setMaxRows(0);
  g1->SetText(1, 0, QStringLiteral("Equipes"));
  g1->SetText(2, 0, QStringLiteral("Suivie"));
  g1->SetText(3, 0, QStringLiteral("Club"));
  g1->setColWidth(1, 2400);
  g1->setColWidth(2, 900);
  g1->setColWidth(3, 900);
  for (int c : {2, 3}) {
    g1->setCol(c);
    g1->setRow(-1);
    g1->setCellType(typecellule::caseacocher);
  }
  g1->setCol(1);
  g1->setRow(-1);
  g1->setTypeMaxEditLen(50);
  g1->setScrollBars(2);
  g1->setScrollBarExtMode(true);
  g1->setTop(650);
  g1->hide();

  construireparametres();

  // The followed team's colours, under the grid of screen 5.
  lbco[2] = new BoutonImage(QStringLiteral("Couleurs, Cliquez pour modifier"), p);
  lbco[2]->move(pxfrm(400), 200);
  lbco[2]->adjustSize();
  lbcoo[0] = new QLabel(QStringLiteral("Fond"), p);
  lbcoo[1] = new QLabel(QStringLiteral("Texte"), p);
  lbco[0] = new BoutonImage(QStringLiteral("Couleur du fond de l'équipe suivie "), p);
  lbco[1] = new BoutonImage(QStringLiteral("Couleur du texte de l'équipe suivie "), p);
  for (int i = 0; i < 2; ++i) {
    lbcoo[size_t(i)]->setGeometry(pxfrm(400), 226 + 34 * i, 40, 26);
    lbco[size_t(i)]->setGeometry(pxfrm(400) + 44, 224 + 34 * i, 250, 28);
    lbco[size_t(i)]->setAlignment(Qt::AlignCenter);
    lbco[size_t(i)]->setFrameShape(QFrame::Box);
    lbco[size_t(i)]->setAutoFillBackground(true);
    connect(lbco[size_t(i)], &BoutonImage::relache, this, [this, i] { lbco_MouseUp(i); });
  }

  lba = new BoutonImage(QStringLiteral("(Voir Aide)"), p);
  lba->setStyleSheet(QStringLiteral("color: #0000c0;"));
  lba->move(pxfrm(380), pxfrm(5445) - 34);
  lba->resize(100, 22);
  connect(lba, &BoutonImage::relache, this, [] { afficheraide(37); });

  // The step buttons along the bottom, from the right: cancel, help, next, back.
  const char* mots[4] = {"Annuler", "Aide", "Etape Suivante", "Etape Précédente"};
  const int largeurs[4] = {86, 70, 128, 140};
  int x = pxfrm(9195) - 12;
  for (int i = 0; i < 4; ++i) {
    const QSize taille(largeurs[i], 32);
    ok[size_t(i)] = new BoutonImage(p);
    ok[size_t(i)]->setPixmap(ui::imagemot(QString::fromUtf8(mots[i]), taille));
    ok[size_t(i)]->setFixedSize(taille);
    x -= taille.width() + 8;
    ok[size_t(i)]->move(x, pxfrm(5445) - taille.height() - 12);
    connect(ok[size_t(i)], &BoutonImage::relache, this, [this, i] { ok_MouseUp(i); });
  }
  ok[3]->hide();
  lbvisi(0);

  construirefinal();

  for (QWidget* w : std::initializer_list<QWidget*>{lbco[0], lbco[1], lba, cmdrep, ok[0], ok[1], ok[2], ok[3]})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
  appliquertexture(cach, 59);
  appliquertexture(img, 60);
  cadr[1]->hide();

  connect(g1, &Grille::Change, this, [this](int c, int r) { g1_Change(c, r); });
  connect(g1, &Grille::ButtonClicked, this, [this](int c, int r, int) { g1_ButtonClicked(c, r); });
  connect(g1, &Grille::GotFocus, this, [this] {
    if (etapecourante == 2) ecran(3);
  });
  connect(cmdrep, &QPushButton::pressed, this, [this] { chargericone(2, cmdrep, QStringLiteral("h_arrow2.cur")); });
  connect(cmdrep, &QPushButton::released, this, [this] { chargericone(2, cmdrep, QStringLiteral("h_arrow.cur")); });
  connect(cmdrep, &QPushButton::toggled, this, [this] { cmdrep_Click(); });
  connect(nrep, &QPushButton::clicked, this, [this] { nrep_Click(); });
  connect(repc, &fichiers::ListeDossiers::relache, this, [this] { repc->entrersurbrillance(); });
  connect(repc, &fichiers::ListeDossiers::entree, this, [this] { repc->entrersurbrillance(); });
  connect(lectc, &fichiers::ListeLecteurs::lecteurchange, this, [this](const QString& r) {
    if (lecteurlisible(r, lectc, repc->chemin())) repc->fixerchemin(r);
  });
  img->setMouseTracking(true);
  Label4->setMouseTracking(true);
}

void frmForm::construireparametres() {
  cach = new QFrame(cadr[1]);
  cach->setObjectName(QStringLiteral("cach"));
  cach->setFrameShape(QFrame::Panel);
  cach->setFrameShadow(QFrame::Sunken);
  cach->setAutoFillBackground(true);
  cach->setGeometry(pxfrm(380), pxfrm(680), pxfrm(4800), 226);
  const char* textes[3] = {"Nombre d'équipes qui montent à l'échelon supérieur",
                           "Nombre d'équipes qui descendent en division inférieure",
                           "Durée normale d'un Match   (en Minutes)"};
  for (int i = 0; i < 4; ++i) {
    QLabel* l = etiquette(i < 3 ? textes[i] : "Date du début de la saison (JJ/MM/AAAA)", cach);
    l->setGeometry(12, 14 + 52 * i, cach->width() - 120, 36);
    auto* t = new QLineEdit(cach);
    t->setGeometry(cach->width() - 100, 18 + 52 * i, 86, 26);
    if (i < 3) {
      Label5[size_t(i)] = l;
      txmd[size_t(i)] = t;
    } else {
      Label7 = l;
      Txd = t;
    }
  }
  txmd[2]->setText(QStringLiteral("90"));
  cach->hide();
}

void frmForm::placerassistant() {
  if (!cadr[1]) return;
  const int w = width(), h = height();
  for (QWidget* c : {static_cast<QWidget*>(cadr[1]), static_cast<QWidget*>(img)})
    c->move((w - img->width()) / 2, (h - img->height()) / 2);
  // Over the panel, in the room the logo leaves.
  lbch->setGeometry(0, 2, w, qMax(40, cadr[1]->y() - 4));
}

void frmForm::peindrecouleurs() {
  // Each label in its colour, written in the other one: the pair shows the followed team's look.
  for (size_t i = 0; i < 2; ++i) {
    QPalette pal = lbco[i]->palette();
    pal.setColor(QPalette::Window, couleurs::versQColor(couleurssuivie_[i]));
    pal.setColor(QPalette::WindowText, couleurs::versQColor(couleurssuivie_[1 - i]));
    lbco[i]->setPalette(pal);
  }
}

bool frmForm::assistantvisible() const { return cadr[1] && !cadr[1]->isHidden(); }

void frmForm::creer() {
  if (refuserpendantjx()) return;
  Globales& g = G();
  couleurssuivie_ = {uint32_t(g.enrreglages.couleurfondsuivie()), uint32_t(g.enrreglages.couleurtextesuivie())};
  peindrecouleurs();
  {
    const QSignalBlocker b(lectc);
    lectc->fixerlecteur(Dirdirs->chemin());
  }
  repc->fixerchemin(Dirdirs->chemin());
  // Paths keep their case: the file system tells names apart by it.
  repertoir->setText(g.dossiercourant);
  cadr[1]->show();
  cadr[1]->raise();
  QFont f = lbch->font();
  f.setPixelSize(40);
  f.setBold(true);
  lbch->setFont(f);
  lbch->setText(QStringLiteral("Création d'un championnat "));
  lbch->show();
  mlog->hide();
  cadr[0]->hide();
  placerassistant();
  etapecourante = 0;
  tx->show();
  tx->setFocus();
  ecran(1);
}

void frmForm::confi(const QString& mg, int Lf, int ht, int wi, int hei, int fl, int fla) {
  lbl->setGeometry(pxfrm(Lf), pxfrm(ht), pxfrm(wi), pxfrm(hei));
  QString texte = mg + QStringLiteral("\n\nCliquez ensuite sur \"Etape Suivante\"");
  if (fl == 0) texte += QStringLiteral(" ou appuyez sur la touche \"Entrée\".");
  else if (fl == 1) texte += QStringLiteral(" ou appuyez sur les touches \"ALT + T\".");
  lbl->setText(texte);
  // Taller when the text needs it: the help of a screen is never cut.
  lbl->resize(lbl->width(), qMax(pxfrm(hei), lbl->heightForWidth(pxfrm(wi))));
  lb9->setVisible(fla == 1);
  etape->setText(QString::fromUtf8(titres[qBound(1, fla, 6) - 1]));
  etape->adjustSize();
  letape->setText(QStringLiteral("  (Etape n° ") + QString::number(fla) + QStringLiteral(")"));
  letape->adjustSize();
  letape->move(etape->x() + etape->width(), etape->y() + etape->height() - letape->height() - 1);
  if (fla > 1) cmdrep->setChecked(false);
  for (QWidget* w : std::initializer_list<QWidget*>{Label6, Image1, cmdrep}) w->setVisible(fla == 1);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, repertoir, chk, Label2}) w->setVisible(fla == 1);
}

void frmForm::lbvisi(int tr) {
  for (QWidget* w : std::initializer_list<QWidget*>{lbco[0], lbco[1], lbcoo[0], lbcoo[1], lbco[2]})
    w->setVisible(tr != 0);
}

void frmForm::finok() {
  G().nomchamp = enleverblancsdroite(tx->text());
  img->show();
  img->raise();
}

void frmForm::fin(int f) {
  Globales& g = G();
  g1->ClearRange(-1, -1, -1, -1, true);
  g1->SetActiveCell(1, 1);
  g1->hide();
  tx->show();
  tx->clear();
  for (QLineEdit* t : {txmd[0], txmd[1], txnb}) t->clear();
  lbch->setText(QStringLiteral("Création d'un championnat "));
  lbch->hide();
  etapecourante = 0;
  cadr[1]->hide();
  img->hide();
  mlog->show();
  cadr[0]->show();
  cadr[0]->update();
  cach->hide();
  cmdrep->setChecked(false);
  txnb->hide();
  lbl->clear();
  ok[3]->hide();
  Ouvrlog(1);
  if (f == 5) {
    lbvisi(0);
    Dirdirs_Change();
    QString dernier;
    souspiege(QStringLiteral("\"OK_MouseUp\" de Frmform."),
              [&] { dernier = enleverblancs(lirereglage(champs::dernierchampionnat)).toUpper(); });
    if (!dernier.isEmpty()) selectionner(dernier);
    return;
  }
  {
    const QSignalBlocker b(drvdrives);
    drvdrives->fixerlecteur(lectc->lecteur());
  }
  // Listing forgets the selection: the new championship is chosen again after it.
  const QString nouveau = g.nomchamp;
  if (!Dirdirs->fixerchemin(g.dossiercourant)) Dirdirs_Change();
  selectionner(nouveau);
  ouvrirreglages();
}

void frmForm::finassistant(int f) {
  fin(f);
  cach->hide();
}

void frmForm::remettredestination() {
  if (!cmdrep) return;
  cmdrep->setChecked(false);
  repertoir->setText(G().dossiercourant);
  repc->fixerchemin(G().dossiercourant);
}

void frmForm::cmdrep_Click() {
  cachrep->setVisible(cmdrep->isChecked());
  if (cmdrep->isChecked()) cachrep->raise();
  else if (tx->isVisible()) tx->setFocus();
}

void frmForm::nrep_Click() {
  repertoir->setText(repc->surbrillance());
  cmdrep->setChecked(false);
}

bool frmForm::filtreassistant(QObject* objet, QEvent* e) {
  if (!cadr[1]) return false;
  switch (e->type()) {
    case QEvent::KeyPress: {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
      if (objet == tx || objet == txnb) {
        ok_MouseUp(2);
        return true;
      }
      // Enter goes round the season values.
      const std::array<QLineEdit*, 4> tour = {txmd[0], txmd[1], txmd[2], Txd};
      for (size_t i = 0; i < tour.size(); ++i)
        if (objet == tour[i]) {
          tour[(i + 1) % tour.size()]->setFocus();
          return true;
        }
      return false;
    }
    case QEvent::FocusIn:
      if (objet == tx) ecran(1);
      else if (objet == txnb) ecran(2);
      for (QLineEdit* t : txmd)
        if (objet == t) QTimer::singleShot(0, t, [t] { t->selectAll(); });
      return false;
    case QEvent::FocusOut:
      if (objet == Txd) {
        QString d = Txd->text();
        Txd->setText(normaliserdate(d, 0));
      }
      return false;
    case QEvent::MouseMove:
      if (objet == img || objet == Label4) survolerlk(-1);
      return false;
    case QEvent::Enter:
      for (int i = 0; i < 4; ++i)
        if (objet == lk[size_t(i)]) survolerlk(i);
      return false;
    case QEvent::MouseButtonPress:
      if (objet == Label2) {
        chk->toggle();
        return true;
      }
      return false;
    case QEvent::MouseButtonRelease: {
      const auto* s = static_cast<QMouseEvent*>(e);
      const auto t = s->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
      if (t != (Qt::ShiftModifier | Qt::ControlModifier)) return false;
      if (objet == img) changertexture(60, 2, img);
      else if (objet == cach) changertexture(59, 2, cach);
      else if (objet == cadr[1]) changertexture(58, 2, cadr[1]);
      else return false;
      return true;
    }
    default: return false;
  }
}
