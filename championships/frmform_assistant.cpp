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
#include "core/messages.h"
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


// Indexed by screen number less one, so the order is that of the screens and of the ecrans table
// beside the steps: confi() turns screen 4 into titres[3].
const char* const titres[6] = {"Nom du nouveau championnat",
                               "Nombre d'équipes",
                               "Nom des équipes",
                               "Paramètres du Championnat  (Facultatif)",
                               "Equipe suivie  (Facultatif)",
                               "Equipe(s) du Club  (Facultatif)"};

// Shown on screen 1 alone, through lb9_. The text only informs: suivant() leaves the decision to
// verifnomfichier(), so a change to the characters refused there has to be copied here by hand.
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

// The captions are plain char literals in UTF-8, hence fromUtf8() for their accents. The label
// belongs to its parent, which deletes it.
QLabel* etiquette(const char* texte, QWidget* parent) {
  auto* l = new QLabel(QString::fromUtf8(texte), parent);
  l->setWordWrap(true);
  return l;
}

}  // namespace

// Runs once, from assurerassistant(), and leaves the panel hidden for creer() to fill and show.
// The controls of all the screens live together on this one panel; a screen is only a choice of
// which of them are visible. Every widget has the form or the panel above it as parent, so Qt
// frees them with the form.
void frmForm::construireassistant() {
  // A non-null cadr_[1] is what placerassistant(), assistantvisible() and filtreassistant() take
  // as the sign that the wizard exists.
  cadr_[1] = new QFrame(this);
  cadr_[1]->setObjectName(QStringLiteral("cadr1"));
  cadr_[1]->setFixedSize(pxfrm(9195), pxfrm(5445));
  cadr_[1]->setFrameShape(QFrame::Panel);
  cadr_[1]->setFrameShadow(QFrame::Raised);
  cadr_[1]->setAutoFillBackground(true);
  QFont police = cadr_[1]->font();
  police.setFamily(QStringLiteral("Arial"));
  police.setPixelSize(12);
  cadr_[1]->setFont(police);
  QWidget* p = cadr_[1];

  // A child of the form and not of the panel, because it stands above the panel. It therefore has
  // to be shown and hidden separately, as creer() and fin() do.
  lbch_ = new QLabel(QStringLiteral("Création d'un championnat "), this);
  lbch_->setAlignment(Qt::AlignCenter);
  lbch_->setStyleSheet(QStringLiteral("color: #1d5c1d;"));
  lbch_->hide();

  etape_ = new QLabel(p);
  QFont gras = etape_->font();
  gras.setPixelSize(17);
  gras.setBold(true);
  etape_->setFont(gras);
  etape_->move(pxfrm(380), 10);
  // Holds the step number. It has no position yet: confi() sets it against the end of the title
  // each time the title changes width.
  letape_ = new QLabel(p);
  QFont petit = letape_->font();
  petit.setPixelSize(13);
  letape_->setFont(petit);

  // The help text gets its place from confi(), since each screen puts it elsewhere. Word wrap must
  // stay on, for confi() asks the label how high it becomes at a given width.
  lbl_ = new QLabel(p);
  QFont aide = lbl_->font();
  aide.setPixelSize(11);
  lbl_->setFont(aide);
  lbl_->setWordWrap(true);
  lbl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lb9_ = etiquette(regles, p);
  lb9_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lb9_->setGeometry(pxfrm(380), 132, pxfrm(4200) + 10, 190);

  // Screen 1: the name and the destination folder, at the right.
  const int droite = pxfrm(4860);
  tx_ = new QLineEdit(p);
  tx_->setObjectName(QStringLiteral("tx"));
  tx_->setGeometry(droite, pxfrm(900), pxfrm(9195) - droite - 24, 26);
  chk_ = new QCheckBox(p);
  chk_->setGeometry(droite, pxfrm(900) + 34, 20, 20);
  Label2_ = new QLabel(QStringLiteral(" 1ère lettre de chaque mot en Majuscule "), p);
  Label2_->move(droite + 20, pxfrm(900) + 36);
  Label2_->adjustSize();
  Label1_ = new QLabel(QStringLiteral("Répertoire (Dossier) de destination"), p);
  Label1_->move(droite, 152);
  Label1_->adjustSize();
  repertoir_ = new QLineEdit(p);
  repertoir_->setObjectName(QStringLiteral("repertoir"));
  repertoir_->setGeometry(droite, 172, tx_->width(), 26);
  // Checkable, so that its state is the open or closed state of the folder panel. Closing that
  // panel from code is done by setChecked(false), which goes through toggled and cmdrep_Click().
  cmdrep_ = new QPushButton(p);
  cmdrep_->setCheckable(true);
  cmdrep_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  cmdrep_->setIconSize(QSize(24, 24));
  cmdrep_->setGeometry(droite, 208, 40, 36);
  Image1_ = new QLabel(p);
  Image1_->setPixmap(ui::imagefleche(QSize(18, 14)).transformed(QTransform().rotate(180)));
  Image1_->setGeometry(droite + 46, 219, 18, 14);
  Label6_ = etiquette("Cliquez ici pour changer le répertoire de destination.", p);
  Label6_->setGeometry(droite + 70, 206, tx_->width() - 70, 40);

  // Laid over the rules text so as to cover it when open: it starts 6 pixels left of and above
  // lb9_, ends 6 pixels beyond its right side, and reaches down to 326 where the label stops at
  // 322.
  cachrep_ = new QFrame(p);
  cachrep_->setFrameShape(QFrame::Panel);
  cachrep_->setFrameShadow(QFrame::Raised);
  cachrep_->setAutoFillBackground(true);
  cachrep_->setGeometry(pxfrm(380) - 6, 126, pxfrm(4200) + 22, 200);
  lectc_ = new fichiers::ListeLecteurs(cachrep_);
  lectc_->setGeometry(8, 8, cachrep_->width() - 16, 24);
  repc_ = new fichiers::ListeDossiers(&championnat::sousdossiers, cachrep_);
  repc_->setObjectName(QStringLiteral("repc"));
  repc_->setGeometry(8, 36, cachrep_->width() - 16, 122);
  nrep_ = new QPushButton(QStringLiteral("Appliquer"), cachrep_);
  nrep_->setGeometry(8, 164, 110, 28);
  cachrep_->hide();

  // Screen 2: the team count, in the middle.
  txnb_ = new QLineEdit(p);
  txnb_->setObjectName(QStringLiteral("txnb"));
  txnb_->setAlignment(Qt::AlignCenter);
  txnb_->setGeometry((pxfrm(9195) - 90) / 2, 140, 90, 28);
  txnb_->hide();

  // Screens 3, 5 and 6: the teams.
  g1_ = new Grille(p);
  g1_->setObjectName(QStringLiteral("g1"));
  // Column 1 holds the team names, column 2 the followed team and column 3 the club's teams. The
  // same grid serves three screens, with vuegrille() hiding the columns a screen does not want. It
  // has no rows until suivant() has accepted the team count.
  g1_->setMaxCols(3);
  g1_->setMaxRows(0);
  g1_->SetText(1, 0, QStringLiteral("Equipes"));
  g1_->SetText(2, 0, QStringLiteral("Suivie"));
  g1_->SetText(3, 0, QStringLiteral("Club"));
  g1_->setColWidth(1, 2400);
  g1_->setColWidth(2, 900);
  g1_->setColWidth(3, 900);
  for (int c : {2, 3}) {
    g1_->setCol(c);
    // The cell type is given at row -1 and not on a numbered row, since no numbered row exists at
    // this point.
    g1_->setRow(-1);
    g1_->setCellType(typecellule::caseacocher);
  }
  g1_->setCol(1);
  g1_->setRow(-1);
  // This limits typing only. The width kept in the files is ClassemRec::largeurnom, and doublon()
  // is what looks at names cut to it.
  g1_->setTypeMaxEditLen(50);
  brancherregles();
  g1_->setCellulesNom([](int c, int) { return c == 1; });
  g1_->setScrollBars(2);
  g1_->setScrollBarExtMode(true);
  g1_->setTop(650);
  g1_->hide();

  // Its frame is made a child of cadr_[1], so the panel has to exist before this call.
  construireparametres();

  // The followed team's colours, under the grid of screen 5.
  lbco_[2] = new BoutonImage(QStringLiteral("Couleurs, Cliquez pour modifier"), p);
  lbco_[2]->move(pxfrm(400), 200);
  lbco_[2]->adjustSize();
  lbcoo_[0] = new QLabel(QStringLiteral("Fond"), p);
  lbcoo_[1] = new QLabel(QStringLiteral("Texte"), p);
  // Index 0 is the background and index 1 the text, the same order as in couleurssuivie_. Index 2
  // is the caption above them, and lbvisi() shows or hides the three together.
  lbco_[0] = new BoutonImage(QStringLiteral("Couleur du fond de l'équipe suivie "), p);
  lbco_[1] = new BoutonImage(QStringLiteral("Couleur du texte de l'équipe suivie "), p);
  for (int i = 0; i < 2; ++i) {
    lbcoo_[size_t(i)]->setGeometry(pxfrm(400), 226 + 34 * i, 40, 26);
    lbco_[size_t(i)]->setGeometry(pxfrm(400) + 44, 224 + 34 * i, 250, 28);
    lbco_[size_t(i)]->setAlignment(Qt::AlignCenter);
    lbco_[size_t(i)]->setFrameShape(QFrame::Box);
    // Without the filled background, the Window colour set by peindrecouleurs() would not be seen.
    lbco_[size_t(i)]->setAutoFillBackground(true);
    // The index is captured by value: the loop variable is gone by the time the button is
    // released.
    connect(lbco_[size_t(i)], &BoutonImage::relache, this, [this, i] { lbco_MouseUp(i); });
  }

  lba_ = new BoutonImage(QStringLiteral("(Voir Aide)"), p);
  lba_->setStyleSheet(QStringLiteral("color: #0000c0;"));
  lba_->move(pxfrm(380), pxfrm(5445) - 34);
  lba_->resize(100, 22);
  connect(lba_, &BoutonImage::relache, this, [] { afficheraide(37); });

  // The step buttons along the bottom, from the right: cancel, help, next, back.
  const char* mots[4] = {"Annuler", "Aide", "Etape Suivante", "Etape Précédente"};
  const int largeurs[4] = {86, 70, 128, 140};
  int x = pxfrm(9195) - 12;
  for (int i = 0; i < 4; ++i) {
    const QSize taille(largeurs[i], 32);
    ok_[size_t(i)] = new BoutonImage(p);
    ok_[size_t(i)]->setPixmap(ui::imagemot(QString::fromUtf8(mots[i]), taille));
    ok_[size_t(i)]->setFixedSize(taille);
    // x steps left by a button's width plus a gap of 8. From its starting value, cancel lands at
    // -94, help at -172, next at -308 and back at -456.
    x -= taille.width() + 8;
    ok_[size_t(i)]->move(x, pxfrm(5445) - taille.height() - 12);
    connect(ok_[size_t(i)], &BoutonImage::relache, this, [this, i] { ok_MouseUp(i); });
  }
  // Nothing lies before screen 1. suivant() brings the button out once the name is accepted.
  ok_[3]->hide();
  lbvisi(0);

  // The lines below use img_ and Label4_, so this call cannot be moved under them.
  construirefinal();

  for (QWidget* w : std::initializer_list<QWidget*>{lbco_[0], lbco_[1], lba_, cmdrep_, ok_[0], ok_[1], ok_[2], ok_[3]})
    chargericone(2, w, QStringLiteral("h_arrow.cur"));
  appliquertexture(cach_, 59);
  appliquertexture(img_, 60);
  cadr_[1]->hide();

  connect(g1_, &Grille::Change, this, [this](int c, int r) { g1_Change(c, r); });
  connect(g1_, &Grille::ButtonClicked, this, [this](int c, int r, int) { g1_ButtonClicked(c, r); });
  // Coming back to the grid restores the help of the teams screen. The test is needed because the
  // grid also serves screens 5 and 6, where etapecourante_ is 4 and 5: the counter is one less
  // than the screen on show.
  connect(g1_, &Grille::GotFocus, this, [this] {
    if (etapecourante_ == 2) ecran(3);
  });
  connect(cmdrep_, &QPushButton::pressed, this, [this] { chargericone(2, cmdrep_, QStringLiteral("h_arrow2.cur")); });
  connect(cmdrep_, &QPushButton::released, this, [this] { chargericone(2, cmdrep_, QStringLiteral("h_arrow.cur")); });
  // Connected to toggled and not to clicked, so that a setChecked(false) made by confi(), fin() or
  // nrep_Click() closes the folder panel as a click does.
  connect(cmdrep_, &QPushButton::toggled, this, [this] { cmdrep_Click(); });
  connect(nrep_, &QPushButton::clicked, this, [this] { nrep_Click(); });
  connect(repc_, &fichiers::ListeDossiers::relache, this, [this] { repc_->entrersurbrillance(); });
  connect(repc_, &fichiers::ListeDossiers::entree, this, [this] { repc_->entrersurbrillance(); });
  // The folder list follows the drive only if lecteurlisible() accepts it; otherwise it stays on
  // the folder it was showing.
  connect(lectc_, &fichiers::ListeLecteurs::lecteurchange, this, [this](const QString& r) {
    if (lecteurlisible(r, lectc_, repc_->chemin())) repc_->fixerchemin(r);
  });
  // Tracking makes Qt send mouse moves with no button held. filtreassistant() needs them to drop
  // the highlight of the lk_ entries when the pointer is over the background.
  img_->setMouseTracking(true);
  Label4_->setMouseTracking(true);
}

void frmForm::construireparametres() {
  cach_ = new QFrame(cadr_[1]);
  cach_->setObjectName(QStringLiteral("cach"));
  cach_->setFrameShape(QFrame::Panel);
  cach_->setFrameShadow(QFrame::Sunken);
  cach_->setAutoFillBackground(true);
  cach_->setGeometry(pxfrm(380), pxfrm(680), pxfrm(4800), 226);
  const char* textes[3] = {"Nombre d'équipes qui montent à l'échelon supérieur",
                           "Nombre d'équipes qui descendent en division inférieure",
                           "Durée normale d'un Match   (en Minutes)"};
  // Four rows, 52 pixels apart, with fields at 18, 70, 122 and 174. The first three are numbers
  // and go into txmd_; the fourth is the season's date and goes into Txd_, which has its own
  // treatment when the focus leaves it.
  for (int i = 0; i < 4; ++i) {
    QLabel* l = etiquette(i < 3 ? textes[i] : "Date du début de la saison (JJ/MM/AAAA)", cach_);
    l->setGeometry(12, 14 + 52 * i, cach_->width() - 120, 36);
    auto* t = new QLineEdit(cach_);
    t->setGeometry(cach_->width() - 100, 18 + 52 * i, 86, 26);
    if (i < 3) {
      Label5_[size_t(i)] = l;
      txmd_[size_t(i)] = t;
    } else {
      Label7_ = l;
      Txd_ = t;
    }
  }
  // A default given when the panel is built. fin() empties the two fields before it but not this
  // one, so it does not have to be given again at each opening.
  txmd_[2]->setText(QStringLiteral("90"));
  cach_->hide();
}

// Centres the panel and the end screen. Both use the size of img_, so they share a top left corner
// and the end screen comes up exactly from where the panel starts.
void frmForm::placerassistant() {
  if (!cadr_[1]) return;
  const int w = width(), h = height();
  for (QWidget* c : {static_cast<QWidget*>(cadr_[1]), static_cast<QWidget*>(img_)})
    c->move((w - img_->width()) / 2, (h - img_->height()) / 2);
  // Over the panel, in the room the logo leaves.
  lbch_->setGeometry(0, 2, w, qMax(40, cadr_[1]->y() - 4));
}

// To be called after any change to couleurssuivie_, since the labels do not follow it by
// themselves.
void frmForm::peindrecouleurs() {
  // Each label in its colour, written in the other one: the pair shows the followed team's look.
  for (size_t i = 0; i < 2; ++i) {
    QPalette pal = lbco_[i]->palette();
    pal.setColor(QPalette::Window, couleurs::versQColor(couleurssuivie_[i]));
    // The index 1 - i takes the other colour of the pair: label 0 is written in colour 1, label 1
    // in colour 0.
    pal.setColor(QPalette::WindowText, couleurs::versQColor(couleurssuivie_[1 - i]));
    lbco_[i]->setPalette(pal);
  }
}

// isHidden() tells whether the panel itself was hidden, whereas isVisible() would also be false
// whenever the form is off screen.
bool frmForm::assistantvisible() const { return cadr_[1] && !cadr_[1]->isHidden(); }

// Built when first shown: the chooser opens without it.
void frmForm::assurerassistant() {
  if (cadr_[1]) return;
  construireassistant();
  zonetexture(cadr_[1], 58);
  zonetexture(cach_, 59);
  zonetexture(img_, 60);
  appliquertexture(cadr_[1], 58);
}

// Opens the wizard on screen 1 in place of the chooser's own panel. What the last run may have
// altered is set afresh here: colours, destination, title font and step counter.
void frmForm::creer() {
  if (refuserpendantjx()) return;
  assurerassistant();
  Globales& g = G();
  // Read again from the settings at each opening, so colours picked in an earlier run do not carry
  // over.
  couleurssuivie_ = {uint32_t(g.enrreglages.couleurfondsuivie()), uint32_t(g.enrreglages.couleurtextesuivie())};
  peindrecouleurs();
  {
    // Without the blocker, setting the drive could fire lecteurchange and send the folder list to
    // the drive's own path before the right folder is set below.
    const QSignalBlocker b(lectc_);
    lectc_->fixerlecteur(Dirdirs_->chemin());
  }
  repc_->fixerchemin(Dirdirs_->chemin());
  // Paths keep their case: the file system tells names apart by it.
  repertoir_->setText(g.dossiercourant);
  cadr_[1]->show();
  cadr_[1]->raise();
  QFont f = lbch_->font();
  // ecran(2) reduces this font to 22 to fit the name on a second line, so the large size has to be
  // put back.
  f.setPixelSize(40);
  f.setBold(true);
  lbch_->setFont(f);
  lbch_->setText(QStringLiteral("Création d'un championnat "));
  lbch_->show();
  mlog_->hide();
  cadr_[0]->hide();
  placerassistant();
  etapecourante_ = 0;
  tx_->show();
  tx_->setFocus();
  // Taking the focus already leads to ecran(1) through filtreassistant(), but no focus event comes
  // if the box had the focus or the window is inactive. The direct call covers those cases.
  ecran(1);
}

// Lays out what the screens have in common: help text, title, step number and the extras of screen
// 1. Lf, ht, wi and hei are in the form's units and pass through pxfrm(). fl picks the key hint (0
// for Enter, 1 for ALT + T, anything else for none) and fla is the screen number. The name box,
// count box and grid are left to suivant() and precedent().
void frmForm::confi(const QString& mg, int Lf, int ht, int wi, int hei, int fl, int fla) {
  lbl_->setGeometry(pxfrm(Lf), pxfrm(ht), pxfrm(wi), pxfrm(hei));
  QString texte = mg + QStringLiteral("\n\nCliquez ensuite sur \"Etape Suivante\"");
  if (fl == 0) texte += QStringLiteral(" ou appuyez sur la touche \"Entrée\".");
  else if (fl == 1) texte += QStringLiteral(" ou appuyez sur les touches \"ALT + T\".");
  lbl_->setText(texte);
  // Taller when the text needs it: the help of a screen is never cut.
  lbl_->resize(lbl_->width(), qMax(pxfrm(hei), lbl_->heightForWidth(pxfrm(wi))));
  lb9_->setVisible(fla == 1);
  etape_->setText(QString::fromUtf8(titres[qBound(1, fla, 6) - 1]));
  etape_->adjustSize();
  letape_->setText(QStringLiteral("  (Etape n° ") + QString::number(fla) + QStringLiteral(")"));
  letape_->adjustSize();
  letape_->move(etape_->x() + etape_->width(), etape_->y() + etape_->height() - letape_->height() - 1);
  // Closes the folder panel if it was left open, as its button disappears with screen 1.
  if (fla > 1) cmdrep_->setChecked(false);
  for (QWidget* w : std::initializer_list<QWidget*>{Label6_, Image1_, cmdrep_}) w->setVisible(fla == 1);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1_, repertoir_, chk_, Label2_}) w->setVisible(fla == 1);
}

void frmForm::lbvisi(int tr) {
  for (QWidget* w : std::initializer_list<QWidget*>{lbco_[0], lbco_[1], lbcoo_[0], lbcoo_[1], lbco_[2]})
    w->setVisible(tr != 0);
}

// Puts the end screen over the wizard. The name goes into the globals because fin() reads it back
// from there to select the new championship. While img_ is shown, ok_MouseUp() ignores the step
// buttons.
void frmForm::finok() {
  G().nomchamp = enleverblancsdroite(tx_->text());
  img_->show();
  img_->raise();
}

// Empties the wizard and brings the chooser back. With f at 5, the cancel button's value, the last
// championship used is selected again; with any other value the new one is selected and the
// settings are opened.
void frmForm::fin(int f) {
  Globales& g = G();
  g1_->ClearRange(-1, -1, -1, -1, true);
  g1_->SetActiveCell(1, 1);
  g1_->hide();
  tx_->show();
  tx_->clear();
  for (QLineEdit* t : {txmd_[0], txmd_[1], txnb_}) t->clear();
  lbch_->setText(QStringLiteral("Création d'un championnat "));
  lbch_->hide();
  etapecourante_ = 0;
  cadr_[1]->hide();
  img_->hide();
  mlog_->show();
  cadr_[0]->show();
  cadr_[0]->update();
  cach_->hide();
  // The panel is already hidden here, so cmdrep_Click() finds tx_ not visible and does not pull
  // the focus to it.
  cmdrep_->setChecked(false);
  txnb_->hide();
  lbl_->clear();
  ok_[3]->hide();
  Ouvrlog(1);
  if (f == 5) {
    lbvisi(0);
    Dirdirs_Change();
    QString dernier;
    souspiege(QStringLiteral("\"OK_MouseUp\" de Frmform."),
              [&] { dernier = enleverblancs(lirereglage(champs::dernierchampionnat)).toUpper(); });
    // With no last championship on record, nothing is selected.
    if (!dernier.isEmpty()) selectionner(dernier);
    return;
  }
  {
    // Blocked so that no handler reacts to the drive before the folder itself is set below.
    const QSignalBlocker b(drvdrives_);
    drvdrives_->fixerlecteur(lectc_->lecteur());
  }
  // Listing forgets the selection: the new championship is chosen again after it.
  const QString nouveau = g.nomchamp;
  // When fixerchemin() returns false the listing is started by hand, as the new championship must
  // be in the list before it can be selected.
  if (!Dirdirs_->fixerchemin(g.dossiercourant)) Dirdirs_Change();
  selectionner(nouveau);
  ouvrirreglages();
}

void frmForm::finassistant(int f) {
  fin(f);
  cach_->hide();
}

// Before the wizard is first built there is nothing to put back, hence the test on cmdrep_.
void frmForm::remettredestination() {
  if (!cmdrep_) return;
  cmdrep_->setChecked(false);
  repertoir_->setText(G().dossiercourant);
  repc_->fixerchemin(G().dossiercourant);
}

void frmForm::cmdrep_Click() {
  cachrep_->setVisible(cmdrep_->isChecked());
  if (cmdrep_->isChecked()) cachrep_->raise();
  else if (tx_->isVisible()) tx_->setFocus();
}

void frmForm::nrep_Click() {
  // Takes the highlighted folder, which may not be the one the list has been opened on.
  repertoir_->setText(repc_->surbrillance());
  cmdrep_->setChecked(false);
}

// True means the event is used up here, false lets it go on to the widget.
bool frmForm::filtreassistant(QObject* objet, QEvent* e) {
  if (!cadr_[1]) return false;
  switch (e->type()) {
    case QEvent::KeyPress: {
      const auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
      if (objet == tx_ || objet == txnb_) {
        // Both boxes can share this call: suivant() knows from etapecourante_ which of them it has
        // to check.
        appuyerok(2);
        return true;
      }
      // Enter goes round the season values.
      const std::array<QLineEdit*, 4> tour = {txmd_[0], txmd_[1], txmd_[2], Txd_};
      for (size_t i = 0; i < tour.size(); ++i)
        if (objet == tour[i]) {
          // The modulo closes the circle: from Txd_, index 3, (3 + 1) % 4 gives 0, the first field
          // again.
          tour[(i + 1) % tour.size()]->setFocus();
          return true;
        }
      return false;
    }
    case QEvent::FocusIn:
      // The help follows the focus, so clicking back into a box also restores its screen's text.
      if (objet == tx_) ecran(1);
      else if (objet == txnb_) ecran(2);
      for (QLineEdit* t : txmd_)
        if (objet == t) entreeDansBoite(objet, e);
      return false;
    case QEvent::FocusOut:
      if (objet == Txd_)
        sortieDeBoite(objet, e, [this] {
          QString d = Txd_->text();
          // The date is put into its normal form on leaving the field, and not while it is being
          // typed.
          Txd_->setText(normaliserdate(d, 0));
        });
      return false;
    case QEvent::MouseMove:
      if (objet == img_ || objet == Label4_) survolerlk(-1);
      return false;
    case QEvent::Enter:
      for (int i = 0; i < 4; ++i)
        if (objet == lk_[size_t(i)]) survolerlk(i);
      return false;
    case QEvent::MouseButtonPress:
      // The box was made without a caption and this label stands in for it, so a click on the
      // words has to toggle the box by hand.
      if (objet == Label2_) {
        chk_->toggle();
        return true;
      }
      return false;
    default: return false;
  }
}
