// The players view: the photo board g1 built from the team's photo and
// players files, and its options panel cadj, stored in the parameters.
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cmath>
#include <functional>

#include "core/boutons.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/joueursrec.h"
#include "core/lectureprivee.h"
#include "core/messages.h"
#include "core/photorec.h"
#include "core/photos.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "players/pagesimages.h"
#include "players/phot.h"

namespace {

int pxjoueurs(int twips) { return int(enpixels(twips)); }

// The stored values of the options, by control: tx 0..3, chkj 0..1, coul 0..2, Chkch 0..4.
constexpr int valeurstx[] = {18, 23, 24, 28};
constexpr int valeurschkj[] = {31, 32};
constexpr int valeurscoul[] = {33, 34, 35};
constexpr int valeurschkch[] = {36, 53, 54, 55, 56};

// A label does not paint its own background by default. Without the automatic fill the palette
// colour would not show.
void fondjoueurs(QLabel* w, uint32_t couleur) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, couleurs::versQColor(couleur));
  w->setPalette(p);
}

// A text box that tells its window of Enter (its leaving is the window's filter's).
class BoiteOption : public QLineEdit {
 public:
  BoiteOption(QWidget* parent, std::function<void()> entree) : QLineEdit(parent), entree_(std::move(entree)) {}

 protected:
  // Enter from either part of the keyboard is kept from QLineEdit, so returnPressed is not
  // emitted. The event stays accepted and does not go on to the parent.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      entree_();  // the key itself does nothing else
      return;
    }
    QLineEdit::keyPressEvent(e);
  }

 private:
  std::function<void()> entree_;
};

}  // namespace

// This only creates the controls. config fills them from the parameters, and phjoueurs reads them
// directly each time it rebuilds the grid, which starts here with no rows or columns.
void Phot::construirecadj() {
  g1_ = new Grille(mh_[2]);
  g1_->setObjectName(QStringLiteral("g1"));
  g1_->setColHeadersShow(false);
  g1_->setRowHeadersShow(false);
  g1_->setMaxCols(0);
  g1_->setMaxRows(0);
  g1_->setAutoSize(true);
  g1_->move(10, 10);

  cadj_ = panneau(2, QStringLiteral("Photos des Joueurs"), 400, 320);
  cadj_->setObjectName(QStringLiteral("cadj"));
  const char* legendes[] = {"Hauteur des images", "Largeur des images", "Nombre d'images par ligne",
                            "Nombre d'images par colonne"};
  for (int i = 0; i < 4; ++i) {
    auto* e = new QLabel(QString::fromUtf8(legendes[i]), cadj_);
    e->setObjectName(QStringLiteral("lbj%1").arg(i));
    e->setGeometry(12, 30 + 26 * i, 196, 22);
    lbj_[size_t(i)] = e;
    auto* t = new BoiteOption(
        cadj_, [this] { souspiege(QStringLiteral("\"tx_KeyPress\" de Phot"), [this] { phjoueurs(); }); });
    t->installEventFilter(this);
    t->setObjectName(QStringLiteral("tx%1").arg(i));
    t->setGeometry(212, 30 + 26 * i, 54, 22);
    tx_[size_t(i)] = t;
  }
  // Automatic box i stands beside number box i + 2: its top, 82 + 26 * i, equals 30 + 26 * (i +
  // 2). Both boxes share one handler, which refreshes the two pairs together and so needs no
  // index.
  for (int i = 0; i < 2; ++i) {
    auto* c = new QCheckBox(QStringLiteral("Automatique"), cadj_);
    c->setObjectName(QStringLiteral("chkj%1").arg(i));
    c->setGeometry(276, 82 + 26 * i, 116, 22);
    connect(c, &QCheckBox::clicked, this, [this] {
      souspiege(QStringLiteral("\"chkj_Click\" de Phot"), [this] {
        lbj_[2]->setEnabled(!chkj_[0]->isChecked());
        tx_[2]->setEnabled(!chkj_[0]->isChecked());
        lbj_[3]->setEnabled(!chkj_[1]->isChecked());
        tx_[3]->setEnabled(!chkj_[1]->isChecked());
        phjoueurs();
      });
    });
    chkj_[size_t(i)] = c;
  }
  const char* couleurs[] = {"Fond  (Images)", "Fond  (noms)", "Texte  (noms)"};
  for (int i = 0; i < 3; ++i) {
    auto* e = new QLabel(QString::fromUtf8(couleurs[i]), cadj_);
    // lbj_ goes on after the four number labels: 4 to 6 name the colours and 7 is the heading
    // above them.
    e->setObjectName(QStringLiteral("lbj%1").arg(4 + i));
    e->setGeometry(12 + 108 * i, 158, 104, 18);
    lbj_[size_t(4 + i)] = e;
    auto* s = new QLabel(cadj_);
    s->setObjectName(QStringLiteral("coul%1").arg(i));
    s->setFrameShape(QFrame::Box);
    s->setGeometry(12 + 108 * i, 178, 90, 20);
    s->setToolTip(QStringLiteral("Cliquez pour déterminer la couleur "));
    s->installEventFilter(this);
    coul_[size_t(i)] = s;
  }
  lbj_[7] = new QLabel(QStringLiteral("Couleurs (Cliquez pour modifier)"), cadj_);
  lbj_[7]->setObjectName(QStringLiteral("lbj7"));
  lbj_[7]->setGeometry(12, 136, 300, 18);
  const char* cases[] = {"Joueurs", "Dirigeants", "Ajuster les images à la taille des cellules",
                         "Garder les proportions initiales des images", "Prénoms entiers "};
  for (int i = 0; i < 5; ++i) {
    auto* c = new QCheckBox(QString::fromUtf8(cases[i]), cadj_);
    c->setObjectName(QStringLiteral("Chkch%1").arg(i));
    // The first two boxes share a line, at x 12 and 132; the others follow at y 230, 252 and 274.
    // The first two are then narrowed to 110, since a width of 320 would make the first cover the
    // second.
    c->setGeometry(i < 2 ? 12 + 120 * i : 12, i < 2 ? 208 : 208 + 22 * (i - 1), 320, 20);
    if (i < 2) c->resize(110, 20);
    connect(c, &QCheckBox::clicked, this,
            [this] { souspiege(QStringLiteral("\"Chkch_MouseUp\" de Phot"), [this] { phjoueurs(); }); });
    chkch_[size_t(i)] = c;
  }
}

// Copies the stored options into the controls without drawing the board. Setting a check box by
// code emits no clicked, so the enabled states that depend on the automatic boxes are set here
// again.
void Phot::config() {
  const Globales& g = G();
  for (int i = 0; i < 4; ++i) tx_[size_t(i)]->setText(g.enrpara[valeurstx[i]].verstexte());
  for (int i = 0; i < 2; ++i) chkj_[size_t(i)]->setChecked(g.enrpara[valeurschkj[i]].versentier() != 0);
  for (int i = 0; i < 3; ++i) {
    couleurs_[size_t(i)] = uint32_t(g.enrpara[valeurscoul[i]].versentier());
    fondjoueurs(coul_[size_t(i)], couleurs_[size_t(i)]);
  }
  for (int i = 0; i < 5; ++i) chkch_[size_t(i)]->setChecked(g.enrpara[valeurschkch[i]].versentier() != 0);
  lbj_[2]->setEnabled(!chkj_[0]->isChecked());
  tx_[2]->setEnabled(!chkj_[0]->isChecked());
  lbj_[3]->setEnabled(!chkj_[1]->isChecked());
  tx_[3]->setEnabled(!chkj_[1]->isChecked());
  // Set last: from now on tx_LostFocus may compare a box with its stored value.
  options_ = true;
}

void Phot::tx_LostFocus(int i) {
  if (!options_) return;
  // The numbers are compared, not the texts, and against the stored option, which phjoueurs does
  // not write. A value that differs from the stored one therefore redraws the board each time its
  // box is left.
  if (pagesimages::valeurtexte(tx_[size_t(i)]->text()) != G().enrpara[valeurstx[i]].versentier()) phjoueurs();
}

void Phot::coul_MouseUp(int i) {
  const std::optional<QColor> c =
      ui::choisirCouleur(couleurs::versQColor(couleurs_[size_t(i)]), QStringLiteral("BRALO-II"));
  // A cancelled choice gives no colour and leaves the old one in place; the board is rebuilt in
  // both cases.
  if (c) {
    couleurs_[size_t(i)] = couleurs::depuisQColor(*c);
    fondjoueurs(coul_[size_t(i)], couleurs_[size_t(i)]);
  }
  phjoueurs();
}

// Rebuilds the board from the controls: it formats every cell, reads the records, places pictures
// and names, then cuts the grid to the rows used. Odd rows hold pictures and the even row below
// each holds the names, a pairing that all the row arithmetic here depends on.
void Phot::phjoueurs() {
  Globales& g = G();
  Grille* g1 = g1_;
  g1->setReDraw(false);
  // The destructor turns drawing back on at every way out, including the two early returns and an
  // exception.
  struct Reprise {
    Grille* g;
    ~Reprise() { g->setReDraw(true); }
  } reprise{g1};
  g1->ClearRange(-1, -1, -1, -1, false);
  const auto sections = pagesimages::sections(chkch_[0]->isChecked(), chkch_[1]->isChecked());
  if (!sections) {
    g1->setMaxRows(0);
    g1->setMaxCols(0);
    return;
  }
  const int n = sections->dernier - sections->premier + 1;
  const int h = pagesimages::valeurtexte(tx_[0]->text());
  const int w = pagesimages::largeurcolonne(pagesimages::valeurtexte(tx_[1]->text()));
  const int c = pagesimages::colonnes(chkj_[0]->isChecked(), pagesimages::valeurtexte(tx_[2]->text()),
                                      int(entwips(mh_[2]->width())), w);
  const int v = pagesimages::valeurtexte(tx_[3]->text());
  g1->setMaxCols(c);
  // Two rows for each line of pictures, rounded up: 20 records in 6 columns need 4 lines, so 8
  // rows. c is a divisor here and must be at least 1. This is an upper bound, reduced once the
  // places are known.
  g1->setMaxRows(2 * ((n + c - 1) / c));
  for (int col = 1; col <= c; ++col) {
    g1->setColWidth(col, w);
    for (int row = 1; row <= g1->MaxRows(); ++row) {
      // The setters that follow act on the current cell, so column and row must be chosen first.
      g1->setCol(col);
      g1->setRow(row);
      if (row % 2 == 0) {
        g1->setRowHeight(row, 255);
        g1->setCellType(typecellule::texte);
        g1->setTypeHAlign(2);
        g1->setTypeVAlign(2);
        g1->setBackColor(couleurs_[1]);
        g1->setForeColor(couleurs_[2]);
      } else {
        g1->setRowHeight(row, h);
        g1->setCellType(typecellule::image);
        g1->setTypePictCenter(true);
        g1->setTypePictStretch(chkch_[2]->isChecked());
        g1->setTypePictMaintainScale(chkch_[3]->isChecked());
        g1->setBackColor(couleurs_[0]);
      }
    }
  }
  const auto photos = lireprive<PhotoRec>(fichierphotos_, sections->premier, sections->dernier);
  // Without the photo records the method stops, leaving the formatted cells empty. The players
  // file is optional: without it the pictures are placed with no names.
  if (!photos) {
    ui::msgbox(QStringLiteral("Le fichier \"Photos\" ") + articlede(nomequipe_) +
                   QStringLiteral(" n'a pas été trouvé."),
               ui::style::OK, QStringLiteral("BRALO-II"));
    return;
  }
  const auto joueurs = lireprive<JoueursRec>(fichierjoueurs_, sections->premier, sections->dernier);
  std::vector<QString> chemins;
  for (const PhotoRec& p : *photos) chemins.push_back(nettoyerchaine(p.photo).trimmed());
  const std::vector<pagesimages::Case> places = pagesimages::cases(chemins, sections->premier, c);
  // Starting at 1 keeps the first picture row and its name row even when there is no picture to
  // place.
  int derniere = 1;
  for (const pagesimages::Case& k : places) {
    // The last place visited decides where the grid is cut, so the places must come in rising
    // order of line.
    derniere = k.ligne;
    // chemins starts at the section's first record: with premier at 21, record 21 is element 0.
    const QString chemin = chemins[size_t(k.enr - sections->premier)];
    g1->setCol(k.colonne);
    g1->setRow(k.ligne);
    // The error is caught inside the loop, so one unreadable picture is reported and the name
    // below it and the remaining places are still handled.
    try {
      g1->setTypePictPicture(QPixmap::fromImage(photos::lire(pagesimages::cheminexistant(chemin))));
    } catch (const ErreurExecution& e) {
      erreurimage(chemin.toUpper(), e.numero());
    }
    if (joueurs)
      g1->SetText(k.colonne, k.ligne + 1,
                  pagesimages::nomsousphoto((*joueurs)[k.enr - sections->premier], chkch_[4]->isChecked()));
  }
  g1->setMaxRows(derniere + 1);
  g1->setVisibleCols(c);
  const int largeurvue = int(entwips(mh_[2]->width()));
  // Centres the grid, counting 30 twips more than the width for each column. In a view of 15000
  // twips, 5 columns of 2000 leave 4850, so the left edge is at 2425; a grid wider than the view
  // starts at 0.
  g1->move(std::max(pxjoueurs((largeurvue - c * (w + 30)) / 2), 0), g1->y());
  std::vector<int> hauteurs;
  for (int row = 1; row <= g1->MaxRows(); ++row) hauteurs.push_back(int(g1->RowHeight(row)));
  int visibles = pagesimages::lignesvisibles(hauteurs, int(entwips(mh_[2]->height() - g1->y())));
  // A typed count is in lines of pictures, so it is doubled to include the name rows, and anything
  // below 1 counts as 1. The next step keeps the result between 2 and the rows present: 5 lines
  // ask for 10 rows, but a grid of 8 shows 8.
  if (!chkj_[1]->isChecked()) visibles = 2 * std::max(v, 1);
  g1->setVisibleRows(std::min(std::max(visibles, 2), g1->MaxRows()));
  g.reponseimage = 0;
}
