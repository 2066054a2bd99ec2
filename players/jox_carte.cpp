// The print panel cad: the persons of the section in the list lij and the
// printable card g1 of the one chosen, its toolbar bar2 and its close button.
#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "socle/erreur.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/photos.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/gardeliste.h"
#include "platform/ui/textesurfond.h"
#include "players/cartejoueur.h"
#include "players/jox.h"

namespace {

// Builds a panel laid over cach_, lists the persons of the current section in it and fills a grid
// with the card of the selected one. ouvrircarte adds one list line per record from premierenr_
// on, and inscrfich turns the selected line back into a record number, so neither may change that
// numbering alone. The check box, the list and the reload command all come back to inscrfich,
// which redraws the whole grid. construirecarte has to run first, and bti_Click gives back the
// controls that ouvrircarte disables.
const BoutonBarre boutonscarte[] = {
    {1, QStyle::SP_BrowserReload, "Annule les modifications "},
    {3, QStyle::SP_DialogDiscardButton, "Masquer la ligne sélectionnée"},
    {5, QStyle::SP_FileDialogContentsView, "Configuration de la grille"},
    {7, QStyle::SP_DialogSaveButton, "Imprimer la fiche"},
    {9, QStyle::SP_DialogHelpButton, "Aide"},
};

// Sets the hidden flag of rows premiere to derniere, both included, in one block. An empty range
// changes nothing: from row 3 in a grid of 2 rows it returns at once. Block mode goes off again so
// that later calls address a single row.
void lignesvisiblescarte(Grille* g, int premiere, int derniere, bool cachees) {
  if (derniere < premiere) return;
  g->setRow(premiere);
  g->setRow2(derniere);
  g->setBlockMode(true);
  g->setRowHidden(cachees);
  g->setBlockMode(false);
}

}  // namespace

// Needs cach_ to exist, since the panel takes its size. The widgets are children of cad_, so Qt
// deletes them with it.
void jox::construirecarte() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setFrameShape(QFrame::Panel);
  cad_->setFrameShadow(QFrame::Raised);
  cad_->setAutoFillBackground(true);
  cad_->installEventFilter(this);
  cad_->resize(cach_->size());

  cadl_ = new QLabel(QStringLiteral("Imprimer la fiche des joueurs  "), cad_);
  cadl_->setObjectName(QStringLiteral("cadl"));
  cadl_->setGeometry(10, 8, 260, 26);
  QFont f = cadl_->font();
  f.setBold(true);
  cadl_->setFont(f);
  fondsimple({cadl_});

  barre2_ = new QToolBar(cad_);
  barre2_->setObjectName(QStringLiteral("bar2"));
  remplirbarre(barre2_, boutonscarte, bar2_, [this](int n) {
    souspiege(QStringLiteral("\"bar2_ButtonClick\" de jox"), [this, n] { commandecarte(n); });
  });
  barre2_->setGeometry(280, 4, 200, 32);

  chkimg_ = new QCheckBox(QStringLiteral(" Afficher la photo du joueur "), cad_);
  chkimg_->setObjectName(QStringLiteral("chkimg"));
  chkimg_->setGeometry(500, 8, 300, 26);
  // The clicked signal comes from the user only, not from setChecked. inscrfich then settles row 1
  // again: a ticked box with an unreadable picture still ends with that row hidden.
  connect(chkimg_, &QCheckBox::clicked, this, [this] {
    souspiege(QStringLiteral("\"chkimg_MouseUp\" de jox"), [this] {
      g1_->setRow(1);
      g1_->setRowHidden(!chkimg_->isChecked());
      inscrfich();
    });
  });

  bti_ = new QPushButton(QStringLiteral("X"), cad_);
  bti_->setObjectName(QStringLiteral("bti"));
  bti_->setToolTip(QStringLiteral("Quitter "));
  bti_->setGeometry(cad_->width() - 40, 6, 30, 26);
  connect(bti_, &QPushButton::clicked, this,
          [this] { souspiege(QStringLiteral("\"bti_Click\" de jox"), [this] { bti_Click(); }); });
  // qt(2) of the panel's toolbar does nothing.
  qt_[2] = new QPushButton(QStringLiteral("X"), cad_);
  qt_[2]->setObjectName(QStringLiteral("qt2"));
  qt_[2]->hide();

  lij_ = new QListWidget(cad_);
  lij_->setObjectName(QStringLiteral("lij"));
  lij_->setGeometry(10, 40, 260, cad_->height() - 40 - int(enpixels(200)));
  lij_->viewport()->installEventFilter(this);
  connect(new GardeListe(lij_), &GardeListe::choix, this,
          [this] { souspiege(QStringLiteral("\"lij_Click\" de jox"), [this] { inscrfich(); }); });

  g1_ = new Grille(cad_);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setGeometry(280, 40, cad_->width() - 290, cad_->height() - 50);
  g1_->setMaxCols(2);
  g1_->setMaxRows(50);
  g1_->setColHeadersShow(false);
  g1_->setRowHeadersShow(false);
  g1_->setColWidth(1, 3300);
  g1_->setColWidth(2, 4900);
  g1_->setCol(1);
  g1_->setRow(-1);
  g1_->setFontBold(true);
  // Cell (1, 1) is the only picture cell; inscrfich puts the photo there, scaled without
  // distortion.
  g1_->setCol(1);
  g1_->setRow(1);
  g1_->setCellType(typecellule::image);
  g1_->setTypePictStretch(true);
  g1_->setTypePictMaintainScale(true);
  g1_->setTypePictCenter(true);
  activersautsdepage(*g1_);
  cad_->hide();
}

void jox::ouvrircarte() {
  Globales& g = G();
  // The geometry is taken again at each opening because cach_ may have changed size since the
  // panel was built; the list height at the end follows from it.
  cad_->setGeometry(cach_->geometry());
  lij_->clear();
  if (fichierjoueurs())
    for (int r = premierenr_; r <= dernierenr_; ++r) {
      JoueursRec j;
      // Read into a local record, so that the loop does not overwrite g.enrjoueurs, which the main
      // card uses.
      lireenr(numero::joueurs, r, j);
      lij_->addItem(formatnompropre(nettoyerchaine(j.nom).trimmed()));
    }
  const int n = numenr();
  if (n >= premierenr_) lij_->setCurrentRow(n - premierenr_);
  if (n > 0) lireenr(numero::joueurs, n, g.enrjoueurs);
  inscrfich();
  cad_->show();
  cad_->raise();
  qt0_->setEnabled(false);
  // Slots of bar_ may be null. bti_Click goes through the same set, so a control added here must
  // be added there.
  for (int b = 1; b <= 16; ++b)
    if (bar_[size_t(b)]) bar_[size_t(b)]->setEnabled(false);
  bt_[1]->setEnabled(false);
  bt_[2]->setEnabled(false);
  lij_->resize(lij_->width(), cad_->height() - lij_->y() - int(enpixels(200)));
}

// Rebuilds the card of the selected person from the files; with no selection the grid stays as it
// was. The same number r reads the player and his photo record.
void jox::inscrfich() {
  const int index = lij_->currentRow();
  if (index < 0) return;
  const int r = premierenr_ + index;
  QString p;
  if (fichierphotosouvert()) {
    PhotoRec photo;
    lireenr(numero::photos, r, photo);
    p = nettoyerchaine(photo.photo).trimmed();
  }
  // The path must name a regular file, so a folder does not count. Without such a file the check
  // box is disabled and the card is laid out without a photo.
  const bool existe = !p.isEmpty() && !photos::cheminwindows(p) && QFileInfo(p).isFile();
  chkimg_->setEnabled(existe);
  JoueursRec j;
  if (fichierjoueurs()) lireenr(numero::joueurs, r, j);

  Grille* g = g1_;
  g->setReDraw(false);
  // The previous card cut the grid to its own last line, so the 50 rows are restored before
  // clearing. Showing them all also brings back lines hidden by command 3.
  g->setMaxRows(50);
  g->ClearRange(-1, -1, -1, -1, true);
  lignesvisiblescarte(g, 1, 50, false);
  bool avecphoto = false;
  g->setCol(1);
  g->setRow(1);
  g->setTypePictPicture(QPixmap());
  if (chkimg_->isChecked() && existe) {
    try {
      g->setTypePictPicture(QPixmap::fromImage(photos::lire(p)));
      // Set only once the picture has loaded, so that a failed read gives the layout without a
      // photo.
      avecphoto = true;
    } catch (const ErreurExecution&) {
      // A picture that cannot be read leaves the card without its photo.
    }
  }
  // Rows 1 and 2 replace each other: with a photo the name stands beside it in column 2 of row 1,
  // otherwise row 1 is hidden and the name goes to column 1 of row 2.
  g->setRow(1);
  g->setRowHidden(!avecphoto);
  g->setRowHeight(1, 2600);
  g->setRow(2);
  g->setRowHidden(avecphoto);
  g->setRowHeight(2, avecphoto ? 100 : 800);
  const QString nom = cartejoueur::nom(j);
  if (avecphoto) g->SetText(2, 1, nom);
  else g->SetText(1, 2, nom);
  int ligne = avecphoto ? 3 : 4;
  for (const cartejoueur::Ligne& l : cartejoueur::lignes(j, G().enrpara[61].verstexte().trimmed())) {
    g->setRowHeight(ligne, 300);
    g->SetText(1, ligne, l.legende);
    g->setCol(2);
    g->setRow(ligne);
    g->setTypeEditMultiLine(l.commentaire);
    g->SetText(2, ligne, l.valeur);
    // The height is measured after the text and the multi-line type are set, as it depends on
    // both; a text of 900 gives a row of 1200.
    if (l.commentaire) g->setRowHeight(ligne, g->MaxTextRowHeight(ligne) + 300);
    ++ligne;
  }
  // ligne is one past the last line written: ten lines under a photo fill rows 3 to 12 and leave
  // it at 13.
  g->setMaxRows(ligne - 1);
  g->SetActiveCell(1, 3);
  g->setTopRow(1);
  g->setReDraw(true);
}

void jox::commandecarte(int n) {
  switch (n) {
    case 1:
      lignesvisiblescarte(g1_, 3, g1_->MaxRows(), false);
      // Filling the card from the files again discards what was changed in the grid.
      inscrfich();
      break;
    case 3: {
      const int ligne = g1_->ActiveRow();
      // Rows 1 and 2 hold the photo and the name, whose visibility belongs to inscrfich; only the
      // lines below can be hidden by hand.
      if (ligne > 2) {
        g1_->setRow(ligne);
        g1_->setRowHidden(true);
      }
      break;
    }
    case 5:
      g1_->vue()->setFocus();
      configurergrille(g1_);
      break;
    case 7: {
      imprimergrille(g1_, {}, [](QWidget* imprit) {
        if (auto* marge = imprit->findChild<QLineEdit*>(QStringLiteral("margh"))) marge->setText(QStringLiteral("2000"));
      });
      break;
    }
    case 9: afficheraide(133); break;
    default: break;
  }
}

void jox::bti_Click() {
  cad_->hide();
  qt0_->setEnabled(true);
  for (int b = 1; b <= 16; ++b)
    if (bar_[size_t(b)]) bar_[size_t(b)]->setEnabled(true);
  bt_[1]->setEnabled(true);
  bt_[2]->setEnabled(true);
}
