// The statistics panel: six views over the sessions of the category or of
// the whole club, read through the session walker (number 24 and the open
// session never move), their grid commands, and the three charts drawn from
// the panel's grids into the generic chart window, shown without blocking.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QHash>
#include <algorithm>
#include <cmath>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/entreetexture.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/textes.h"
#include "core/twips.h"
#include "gridservices/grilles.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/couleurs.h"
#include "platform/grille/formatcellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/barre.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/gardeliste.h"
#include "training/cellulesgrille.h"
#include "training/entrain.h"
#include "training/graphiquesentrainement.h"
#include "training/reglesseance.h"
#include "training/statsseances.h"

namespace {

constexpr int zonestatsentrainstats = 159;
constexpr uint32_t bleustatsentrain = couleurs::rgb(0, 0, 255);
const QString titrestatsentrain = QStringLiteral("Statistiques");

// The numbers are shared: they index boutons2_ and are the cases of bar2_ButtonClick, so a change
// here must be made there too.
const BoutonBarre boutonsstatsentrain[] = {
    {1, QStyle::SP_FileIcon, "Imprimer "},
    {3, QStyle::SP_BrowserReload, "Affiche les résulats complet"},
    {5, QStyle::SP_TitleBarShadeButton, "Tri sur les en-têtes de colonne"},
    {6, QStyle::SP_TitleBarUnshadeButton, "Fusion des données identiques "},
    {8, QStyle::SP_FileDialogContentsView, "Filtre"},
    {10, QStyle::SP_FileDialogListView, "Configuration de la grille "},
    {12, QStyle::SP_FileDialogInfoView, "Liste des tests"},
    {14, QStyle::SP_DesktopIcon, "Graphiques"},
    {16, QStyle::SP_MessageBoxQuestion, "Aide"},
};

// The number a cell holds, as the runtime reads the start of its text.
double valeurstats(Grille& g, int c, int r) {
  // The grid reads its value from the current cell, so this call moves it.
  g.setCol(c);
  g.setRow(r);
  return valeurentete(g.Value());
}

// Column -1 addresses the row as a whole; the current cell is moved by the question.
bool lignecachee(Grille& g, int r) {
  g.setCol(-1);
  g.setRow(r);
  return g.RowHidden();
}

void cacherligne(Grille& g, int r, bool cachee) {
  g.setCol(-1);
  g.setRow(r);
  g.setRowHidden(cachee);
}

// Row -1 addresses the column as a whole, heading included.
void cachercolonne(Grille& g, int c, bool cachee) {
  g.setCol(c);
  g.setRow(-1);
  g.setColHidden(cachee);
}

bool colonnecachee(Grille& g, int c) {
  g.setCol(c);
  g.setRow(-1);
  return g.ColHidden();
}

// Shared format of the columns holding notes, totals and averages: numbers with two decimals,
// centred over the whole column.
void colonnesnombresstats(Grille& g, std::initializer_list<int> colonnes) {
  for (int c : colonnes) {
    g.setCol(c);
    g.setRow(-1);
    g.setCellType(typecellule::reel);
    g.setTypeNumberDecPlaces(2);
    g.setTypeHAlign(alignement::centre);
  }
}

// The headings given fix the number of columns. The grid starts without rows, locked in every cell
// and hidden until its view is chosen; the parent widget owns it.
Grille* grillestatsentrain(QWidget* parent, int i, const QStringList& entetes) {
  auto* g = new Grille(parent);
  g->setObjectName(QStringLiteral("g3%1").arg(i));
  g->setMaxCols(int(entetes.size()));
  g->setMaxRows(0);
  for (int c = 1; c <= entetes.size(); ++c) g->SetText(c, 0, entetes[c - 1]);
  g->setCol(-1);
  g->setRow(-1);
  g->setLock(true);
  g->setVisible(false);
  activersautsdepage(*g);
  activerdeplacement(*g);
  return g;
}

// The whole records of every session walked; a cut file says how far it was read.
void signalercoupes(const QVector<parcoursseances::Seance>& seances) {
  // One message box per session with leftover bytes. It only informs: the whole records that were
  // read still enter the statistics.
  for (const parcoursseances::Seance& s : seances)
    if (s.reste > 0)
      ui::msgbox(QStringLiteral("Le fichier de la séance \"") + s.nom + QStringLiteral("\" est incomplet : ses ") +
                     QString::number(s.enregistrements.size()) +
                     QStringLiteral(" enregistrements entiers ont été lus, la fin du fichier (") +
                     QString::number(s.reste) + QStringLiteral(" octets) n'a pas été lue."),
                 ui::style::Exclamation, titrestatsentrain);
}

// What the three training charts share: a larger bold light-blue title, a small
// black legend, the bottom title at its size; the bars with their plot area
// light grey in a dark grey surround, seen square on.
void presentationstats(ModeleGraphique& m, bool barres, int taillebas) {
  graphiquesentrainement::textes(m, 120, 9, 80, taillebas);
  // The line chart takes the text settings only; rotation, cage and surround concern the bars.
  if (!barres) return;
  m.fixerRotation(0);
  m.fixerCage(7);
  m.fixerPourtour(8);
}

}  // namespace

// Builds the whole panel and leaves it hidden: m4_Click fills and shows it, disposerstats places
// its parts. One grid serves each kind of view: 0 for a player's figures, 1 for lists of tests
// done, 2 for the results of one test.
void entrain::construirestats() {
  cad_ = new QFrame(this);
  cad_->setObjectName(QStringLiteral("cad"));
  cad_->setAutoFillBackground(true);
  bar2_ = new QToolBar(cad_);
  bar2_->setObjectName(QStringLiteral("bar2"));
  remplirbarre(bar2_, boutonsstatsentrain, boutons2_, [this](int n) {
    souspiege(QStringLiteral("\"bar2_ButtonClick\" de entrain"), [this, n] { bar2_ButtonClick(n); });
  });
  boug_ = new QLabel(QStringLiteral("Statistiques sur les tests"), cad_);
  boug_->setObjectName(QStringLiteral("boug"));
  boug_->setAlignment(Qt::AlignCenter);
  QFont f = boug_->font();
  f.setBold(true);
  f.setPointSize(14);
  boug_->setFont(f);
  cbj_ = new QComboBox(cad_);
  cbj_->setObjectName(QStringLiteral("cbj"));
  // Choices arrive through the guard rather than the box itself, so that cbj_Click can have the
  // earlier choice put back when an open edit cannot be finished.
  gardecbj_ = new GardeListe(cbj_);
  connect(gardecbj_, &GardeListe::choix, this,
          [this] { souspiege(QStringLiteral("\"cbj_Click\" de entrain"), [this] { cbj_Click(); }); });
  cbnum_ = new QComboBox(cad_);
  cbnum_->setObjectName(QStringLiteral("cbnum"));
  gardecbnum_ = new GardeListe(cbnum_);
  connect(gardecbnum_, &GardeListe::choix, this,
          [this] { souspiege(QStringLiteral("\"cbnum_Click\" de entrain"), [this] { cbnum_Click(); }); });

  g3_[0] = grillestatsentrain(cad_, 0,
                              {QStringLiteral("N°"), QStringLiteral("Tests"), QStringLiteral("Nombre de tests"),
                               QStringLiteral("Cumul des notes"), QStringLiteral("Moyenne des notes"),
                               QStringLiteral("Meilleure Performance"), QStringLiteral("Moins bonne performance")});
  colonnesnombresstats(*g3_[0], {4, 5});
  for (int c : {1, 3}) {
    g3_[0]->setCol(c);
    g3_[0]->setRow(-1);
    g3_[0]->setTypeHAlign(alignement::centre);
  }
  const std::array<int, 7> largeurs0{500, 2600, 1700, 1700, 1900, 2600, 2600};
  for (int c = 1; c <= 7; ++c) g3_[0]->setColWidth(c, largeurs0[size_t(c - 1)]);
  // The best and worst performances may run over several lines; stat then sizes each row to its
  // tallest text.
  for (int c : {6, 7}) {
    g3_[0]->setCol(c);
    g3_[0]->setRow(-1);
    g3_[0]->setTypeEditMultiLine(true);
  }
  g3_[1] = grillestatsentrain(cad_, 1,
                              {QStringLiteral("Séances"), QStringLiteral("Catégories"), QStringLiteral("N°"),
                               QStringLiteral("Tests"), QStringLiteral("Perf."), QStringLiteral("Notes")});
  colonnesnombresstats(*g3_[1], {6});
  g3_[1]->setColWidth(4, 2600);
  g3_[2] = grillestatsentrain(cad_, 2,
                              {QStringLiteral("Noms"), QStringLiteral("Séances"), QStringLiteral("Catégories"),
                               QStringLiteral("Nombre"), QStringLiteral("Notes"), QStringLiteral("Moyenne"),
                               QStringLiteral("Perfs")});
  colonnesnombresstats(*g3_[2], {5, 6});
  g3_[1]->setCol(3);
  g3_[1]->setRow(-1);
  g3_[1]->setTypeHAlign(alignement::centre);
  g3_[2]->setCol(4);
  g3_[2]->setRow(-1);
  g3_[2]->setTypeHAlign(alignement::centre);
  const std::array<int, 7> largeurs2{2800, 2400, 1600, 1000, 1200, 1200, 2000};
  for (int c = 1; c <= 7; ++c) g3_[2]->setColWidth(c, largeurs2[size_t(c - 1)]);

  // The second text is only a start: m4_Click adds the name of the current category each time the
  // panel opens.
  const std::array<QString, 2> portees{QStringLiteral(" Toutes les catégories "), QStringLiteral("Catégorie ")};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(cad_);
    o->setObjectName(QStringLiteral("opchks%1").arg(i));
    // The clicked signal comes from the user only. Ticking an option from code does not start a
    // new computation.
    connect(o, &QRadioButton::clicked, this,
            [this] { souspiege(QStringLiteral("\"opchks_MouseUp\" de entrain"), [this] { opchks_MouseUp(); }); });
    opchks_[size_t(i)] = o;
    auto* b = new BoutonImage(portees[size_t(i)], cad_);
    b->setObjectName(QStringLiteral("lbop%1").arg(i));
    // The label acts for its radio button, so it respects the disabled state and calls the handler
    // itself, since setChecked does not emit clicked.
    connect(b, &BoutonImage::clic, this, [this, i] {
      if (!opchks_[size_t(i)]->isEnabled()) return;
      opchks_[size_t(i)]->setChecked(true);
      souspiege(QStringLiteral("\"opchks_MouseUp\" de entrain"), [this] { opchks_MouseUp(); });
    });
    lbop_[size_t(i)] = b;
  }
  opchks_[1]->setChecked(true);
  chk_ = new QCheckBox(QStringLiteral("Masque les tests non effectués "), cad_);
  chk_->setObjectName(QStringLiteral("chk"));
  connect(chk_, &QCheckBox::clicked, this,
          [this] { souspiege(QStringLiteral("\"chk_Click\" de entrain"), [this] { chk_Click(); }); });
  chkch_ = new QCheckBox(QStringLiteral("Synthèse"), cad_);
  chkch_->setObjectName(QStringLiteral("Chkch"));
  // Ticking condenses the rows already in the grid; unticking reads the sessions again, because
  // the detail was overwritten. The scope options are locked while the synthesis is shown.
  connect(chkch_, &QCheckBox::clicked, this, [this] {
    souspiege(QStringLiteral("\"Chkch_MouseUp\" de entrain"), [this] {
      if (chkch_->isChecked()) synth();
      else partest();
      for (int i = 0; i < 2; ++i) {
        opchks_[size_t(i)]->setEnabled(!chkch_->isChecked());
        lbop_[size_t(i)]->setEnabled(!chkch_->isChecked());
      }
    });
  });
  chksyn_ = new QCheckBox(QStringLiteral("Synthèse"), cad_);
  chksyn_->setObjectName(QStringLiteral("chksyn"));
  connect(chksyn_, &QCheckBox::clicked, this, [this] {
    souspiege(QStringLiteral("\"chksyn_MouseUp\" de entrain"), [this] {
      // In this view the chart plots the counts of the synthesis, so its button follows the box.
      boutons2_[14]->setEnabled(chksyn_->isChecked());
      if (chksyn_->isChecked()) listsyn();
      else listeparj(1);
    });
  });
  // A right click pops up the menu whose number the options give (1 to 5).
  const auto menu = [this] {
    bool ok = false;
    const int n = tx_->text().trimmed().toInt(&ok);
    if (QMenu* m = a_[size_t(ok && n >= 1 && n <= 5 ? n : 1)]) m->popup(QCursor::pos());
  };
  cad_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(cad_, &QWidget::customContextMenuRequested, this, menu);
  // Right clicks on the headings are left out; only those on a row open the menu.
  for (Grille* g : g3_) connect(g, &Grille::RightClick, this, [menu](int, int, int row, int, int) {
    if (row > 0) menu();
  });
  // The panel's hint line: the pointer moving over the panel empties it, and lbt.
  leg2_ = new QLabel(cad_);
  leg2_->setObjectName(QStringLiteral("leg2"));
  cad_->setMouseTracking(true);
  cad_->installEventFilter(this);
  zonetexture(cad_, zonestatsentrainstats);
  cad_->setVisible(false);
}

// May be called before the panel exists, hence the first test. Widgets are placed in pixels, while
// the grids take twips.
void entrain::disposerstats() {
  if (!cad_) return;
  cad_->setGeometry(0, 0, width(), height());
  bar2_->setGeometry(0, 0, width(), 30);
  boug_->setGeometry(0, 34, width(), 28);
  cbj_->setGeometry(10, 66, 260, 24);
  // Both lists of choices share one spot, as do the two synthesis boxes below: m4_Click shows at
  // most one of each pair.
  cbnum_->setGeometry(10, 66, 360, 24);
  chkch_->setGeometry(390, 66, 120, 24);
  chksyn_->setGeometry(390, 66, 120, 24);
  const int bas = height() - 24 - int(enpixels(250));
  for (int i = 0; i < 2; ++i) {
    lbop_[size_t(i)]->setGeometry(34 + 260 * i, bas, 230, 22);
    opchks_[size_t(i)]->setGeometry(10 + 260 * i, bas + 1, 20, 20);
  }
  chk_->setGeometry(560, bas, 300, 22);
  leg2_->setGeometry(870, bas, std::max(0, width() - 880), 22);
  for (Grille* g : g3_) {
    g->setTop(double(entwips(96)));
    // The grid starts at pixel 96 and ends 8 pixels above the bottom line of options: with that
    // line at 600 it is 496 high. It never gets lower than 100 pixels.
    g->setHeight(double(entwips(std::max(100, bas - 104))));
    if (g->isVisible()) centrag(*g);
  }
}

// Opens the panel on the view of the menu entry: 0 a player's figures, 1 the player's tests, 2 the
// results of one test, any other the list of tests done. An edit the session grid cannot accept
// keeps the panel closed.
void entrain::m4_Click(int index) {
  Globales& g = G();
  if (!g1_->validerEdition()) return;
  confi(false);
  cadg_->setVisible(false);
  cado_->setVisible(false);
  disposerstats();
  cad_->setVisible(true);
  cad_->raise();
  QString c = dossiercategorie_;
  // A closing "~" belongs to the folder name only, and is dropped from the category shown.
  if (c.endsWith(QLatin1Char('~'))) c.chop(1);
  lbop_[1]->setText(QStringLiteral("Catégorie ") + c);
  for (int i = 0; i < 2; ++i) {
    opchks_[size_t(i)]->setEnabled(true);
    lbop_[size_t(i)]->setEnabled(true);
  }
  chksyn_->setChecked(false);
  for (Grille* x : g3_) x->setVisible(false);
  boutons2_[14]->setEnabled(index == 2);
  boutons2_[3]->setEnabled(false);
  // Code 11 tells the list of all tests done from the list of one player, both shown in grid 1.
  // relancervue, chk_Click and the chart button read it, so it is set before any view is filled.
  g.codeappel = index == 3 ? 11 : 0;
  cbj_->setVisible(index <= 1);
  // The names come from the session grid as they stand now. The search below ignores case, which
  // suits a current player kept in upper case; a name not found selects nothing.
  if (index <= 1) {
    cbj_->clear();
    for (int r = 1; r <= g1_->MaxRows(); ++r) {
      const QString n = g1_->GetText(1, r).trimmed();
      if (!n.isEmpty()) cbj_->addItem(n);
    }
    // The current player, or nothing when there is none: never the list's first name.
    cbj_->setCurrentIndex(joueurcourant_.isEmpty() ? -1 : cbj_->findText(joueurcourant_, Qt::MatchFixedString));
  }
  // Entries 1 and 3 both use grid 1, so the view number alone does not tell them apart.
  vuestats_ = index == 0 ? 0 : index == 2 ? 2 : 1;
  switch (index) {
    case 0: stat(); break;
    case 1: listeparj(0); break;
    case 2: {
      cbnum_->clear();
      const CellulesGrille liste(*g2_);
      // Tests are added in list order, so the position in the box plus 1 is the number of the
      // test; partest and the charts count on it.
      for (int r = 1; r <= liste.lignes(); ++r) cbnum_->addItem(liste.texte(2, r).trimmed());
      chkch_->setChecked(false);
      if (cbnum_->count() > 0) {
        int position = 0;
        // Field 46 of parameter record 4 remembers the last test looked at; cbnum_Click writes it.
        if (fichier(numero::para).estOuvert()) position = enregistrementparametres(4)[46].versentier();
        // A remembered test beyond the list: the first one.
        cbnum_->setCurrentIndex(position >= 0 && position < cbnum_->count() ? position : 0);
        // Called directly, so the view is filled even when the position set is the one the box
        // already had.
        cbnum_Click();
      }
      break;
    }
    default: listeparj(1); break;
  }
  // The box hiding tests not done serves the first two views; the test view has its own synthesis
  // box instead.
  chk_->setVisible(vuestats_ != 2);
  chkch_->setVisible(vuestats_ == 2);
  cbnum_->setVisible(vuestats_ == 2);
  chksyn_->setVisible(g.codeappel == 11);
  montrergrillestats();
}

// Exactly one of the three grids is visible at a time, and it is centred again because its columns
// may have changed.
void entrain::montrergrillestats() {
  for (int i = 0; i < 3; ++i) g3_[size_t(i)]->setVisible(i == vuestats_);
  centrag(*g3_[size_t(vuestats_)]);
}

// Undoes what m4_Click set up: the call code goes back to 0 and the session grid's layout returns
// through confi.
void entrain::quitterstats() {
  cad_->setVisible(false);
  chksyn_->setChecked(false);
  G().codeappel = 0;
  confi(true);
  centra();
}

// Source of every view: each call reads the sessions again, for all the categories listed in l_[0]
// or for the current one. A warning about an incomplete file therefore comes back at each new
// computation.
QVector<parcoursseances::Seance> entrain::seancesportee() {
  QStringList categories;
  if (opchks_[0]->isChecked()) {
    for (int i = 0; i < l_[0]->count(); ++i) categories << l_[0]->item(i)->text();
  } else {
    QString c = dossiercategorie_;
    if (c.endsWith(QLatin1Char('~'))) c.chop(1);
    // Without a current category the list stays empty instead of holding an empty name.
    if (!c.isEmpty()) categories << c;
  }
  const QVector<parcoursseances::Seance> s = parcoursseances::lire(dossierclub_, categories);
  signalercoupes(s);
  return s;
}

Grille* entrain::grillestats() const { return g3_[size_t(vuestats_)]; }

// Fits a grid to its visible columns and centres it in the panel, working in twips. It must run
// after columns are hidden or shown, since hidden ones do not count.
void entrain::centrag(Grille& g) {
  g.setVisibleCols(100);
  const double largeur = double(entwips(cad_->width()));
  double total = 0;
  for (int c = 0; c <= g.MaxCols(); ++c) {
    // Column 0, the row headings, always counts.
    if (c > 0 && colonnecachee(g, c)) continue;
    g.setCol(c);
    total += g.ColWidth(c) + 10;
    // Once the sum comes within 1500 twips of the panel's width, the columns shown are limited to
    // those counted so far.
    if (total > largeur - 1500) {
      g.setVisibleCols(c);
      break;
    }
  }
  total += 400;
  g.setWidth(std::min(total, largeur - 300));
  // In a panel of 12000, columns adding up to 8000 give a width of 8400 and a left edge of 1800.
  g.setLeft(std::max(0.0, (largeur - std::min(total, largeur - 300)) / 2));
}

// One row per test for the chosen player. Without a name it warns and leaves the grid as it was.
void entrain::stat() {
  const QString nom = cbj_->currentText().trimmed().toUpper();
  if (nom.isEmpty()) {
    ui::msgbox(QStringLiteral("Sélectionnez un joueur svp"), ui::style::Critique, titrestatsentrain);
    return;
  }
  boug_->setText(QStringLiteral("Statistiques sur ") + formatnompropre(nom));
  Grille& g = *g3_[0];
  g.setReDraw(false);
  g.ClearRange(1, 1, g.MaxCols(), g.MaxRows(), true);
  const CellulesGrille liste(*g2_);
  const QVector<statsseances::LigneTest> l = statsseances::stat(seancesportee(), nom, liste);
  g.setMaxRows(int(l.size()));
  for (int r = 1; r <= l.size(); ++r) {
    const statsseances::LigneTest& x = l[r - 1];
    g.SetText(1, r, QString::number(x.numero));
    g.SetText(2, r, x.test);
    // A test never taken keeps only its number and name. The empty cells let chk_Click hide the
    // row, and the test also rules out a division by zero below.
    if (x.nombre > 0) {
      g.SetText(3, r, QString::number(x.nombre));
      g.SetText(4, r, x.cumul);
      // The average is worked out in single precision: a total of 25 over 2 tests gives 12.5.
      g.SetText(5, r, double(float(x.cumul) / float(x.nombre)));
      g.SetText(6, r, x.meilleure.trimmed());
      g.SetText(7, r, x.moinsbonne.trimmed());
    }
    // The tallest text sets the height, from a floor of 240, plus a margin of 100: a one-line row
    // gets at least 340.
    g.setRowHeight(r, std::max(g.MaxTextRowHeight(r), 240.0) + 100);
  }
  g.setReDraw(true);
  ajusterlignes(g, int(double(entwips(cad_->height()))), 800, 0);
  centrag(g);
}

// With ch at 0 it lists the tests of the chosen player, with performance and note; above 0 it
// lists the tests done and hides those two columns.
void entrain::listeparj(int ch) {
  const bool liste = ch > 0, toutes = opchks_[0]->isChecked();
  const QString nom = cbj_->currentText().trimmed().toUpper();
  boug_->setText(liste ? QStringLiteral("Liste des Tests ayant été effectués.")
                       : QStringLiteral("Tests effectués par ") + formatnompropre(nom));
  Grille& g = *g3_[1];
  g.setReDraw(false);
  for (int c : {5, 6}) cachercolonne(g, c, liste);
  cachercolonne(g, 2, !toutes);
  // listsyn uses the same grid with other headings, widths and hidden columns, so everything it
  // changes is set back here before filling.
  cachercolonne(g, 4, false);
  g.setColWidth(1, 2700);
  g.setColWidth(3, 420);
  g.setColWidth(2, liste ? 2200 : 1440);
  g.SetText(1, 0, QStringLiteral("Séances"));
  g.SetText(3, 0, QStringLiteral("N°"));
  g.ClearRange(1, 1, g.MaxCols(), g.MaxRows(), true);
  const CellulesGrille tests(*g2_);
  const QVector<statsseances::LigneFaite> l = statsseances::listeparj(seancesportee(), nom, liste, tests);
  g.setMaxRows(int(l.size()));
  for (int r = 1; r <= l.size(); ++r) {
    // A row hidden earlier by a filter or by chk_Click keeps that state under its number, so each
    // one is shown again.
    cacherligne(g, r, false);
    const statsseances::LigneFaite& x = l[r - 1];
    g.SetText(1, r, x.seance);
    // Categories are written only when all of them are in scope, the one case where the column is
    // visible.
    g.SetText(2, r, toutes ? x.categorie : QString());
    g.SetText(3, r, QString::number(x.numero));
    g.SetText(4, r, x.test);
    g.SetText(5, r, x.performance);
    g.SetText(6, r, x.note);
    g.setRowHeight(r, std::max(g.MaxTextRowHeight(r), 240.0) + 150);
  }
  g.setReDraw(true);
  ajusterlignes(g, int(double(entwips(cad_->height()))), 800, 0);
  centrag(g);
}

// Borrows the grid of listeparj for a count per test: the test's name goes in column 1, its count
// in column 3, and the other columns are hidden.
void entrain::listsyn() {
  boug_->setText(QStringLiteral("Synthèse des Tests ayant été effectués."));
  Grille& g = *g3_[1];
  g.setReDraw(false);
  for (int c : {5, 6, 2, 4}) cachercolonne(g, c, true);
  g.ClearRange(1, 1, g.MaxCols(), g.MaxRows(), true);
  g.SetText(1, 0, QStringLiteral("Nature des tests"));
  g.SetText(3, 0, QStringLiteral("Nombre de tests"));
  g.setColWidth(1, 5500);
  g.setColWidth(3, 1500);
  g.setColWidth(2, 2200);
  const CellulesGrille liste(*g2_);
  const QVector<int> n = statsseances::listsyn(seancesportee(), liste);
  g.setMaxRows(int(n.size()));
  for (int r = 1; r <= n.size(); ++r) {
    cacherligne(g, r, false);
    g.SetText(1, r, liste.texte(2, r).trimmed());
    // A count of zero stays blank, so that chk_Click sees the row as empty; graph4 reads the blank
    // back as 0.
    g.SetText(3, r, n[r - 1] > 0 ? QString::number(n[r - 1]) : QString());
    g.setRowHeight(r, std::max(g.MaxTextRowHeight(r), 240.0) + 100);
  }
  g.setReDraw(true);
  ajusterlignes(g, int(double(entwips(cad_->height()))), 800, 0);
  centrag(g);
}

// Lists every result of the test chosen in cbnum_, one row per result. synth works from these
// rows.
void entrain::partest() {
  const int t = cbnum_->currentIndex() + 1;
  const bool toutes = opchks_[0]->isChecked();
  const CellulesGrille liste(*g2_);
  // titretest may change this size along with the title, so the font is set again each time.
  int taille = 14;
  boug_->setText(statsseances::titretest(t, liste.texte(2, t), &taille));
  QFont f = boug_->font();
  f.setPointSize(taille);
  boug_->setFont(f);
  Grille& g = *g3_[2];
  g.setReDraw(false);
  // synth hides a player's repeated rows and swaps the columns; both are put back before the
  // detail is written.
  for (int r = 1; r <= g.MaxRows(); ++r) cacherligne(g, r, false);
  cachercolonne(g, 2, false);
  cachercolonne(g, 3, !toutes);
  cachercolonne(g, 4, true);
  g.SetText(5, 0, QStringLiteral("Notes"));
  cachercolonne(g, 6, true);
  cachercolonne(g, 7, false);
  g.ClearRange(1, 1, g.MaxCols(), g.MaxRows(), true);
  const QVector<statsseances::LigneUnTest> l = statsseances::partest(seancesportee(), t);
  g.setMaxRows(int(l.size()));
  for (int r = 1; r <= l.size(); ++r) {
    const statsseances::LigneUnTest& x = l[r - 1];
    g.SetText(1, r, x.joueur);
    g.SetText(2, r, x.seance);
    g.SetText(3, r, toutes ? x.categorie : QString());
    g.SetText(5, r, x.note);
    g.SetText(7, r, x.performance);
    g.setRowHeight(r, 400);
  }
  // A "-" in field 5 of the test means that the lower performance is the better one. The colours
  // are those of the session grid, with its two boxes deciding what is marked.
  surlignercolonne(g, 7, reglesseance::champtest(CellulesGrille(*g2_), t, 5).trimmed() == QLatin1String("-"),
                   bleustatsentrain);
  g.setReDraw(true);
  ajusterlignes(g, int(double(entwips(cad_->height()))), 800, 0);
  centrag(g);
}

// Condenses the rows left by partest without reading the sessions again. It must start from that
// detail, since its totals overwrite the notes in column 5 from which it reads.
void entrain::synth() {
  Grille& g = *g3_[2];
  g.setReDraw(false);
  // Figures per player in order of first row; the first row shows them, the later rows hide.
  QVector<statsseances::LigneUnTest> lignes;
  QVector<int> premiere;
  QHash<QString, int> vus;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    // Spaces around a name and its case do not make a new player.
    const QString cle = g.GetText(1, r).trimmed().toUpper();
    statsseances::LigneUnTest x;
    x.joueur = g.GetText(1, r);
    // A blank note enters as 0.
    x.note = g.GetText(5, r).trimmed().isEmpty() ? 0 : valeurstats(g, 5, r);
    lignes << x;
    const bool nouveau = !vus.contains(cle);
    if (nouveau) {
      vus.insert(cle, r);
      premiere << r;
    }
    cacherligne(g, r, !nouveau);
  }
  const QVector<statsseances::LigneSynthese> s = statsseances::synth(lignes);
  // Results and first rows run in the same order and are matched by position. With rows A 12, B 8
  // and A 14, the first rows are 1 and 2, row 3 is hidden, and row 1 shows 2 tests, a total of 26
  // and an average of 13.
  for (int i = 0; i < s.size() && i < premiere.size(); ++i) {
    const int r = premiere[i];
    g.SetText(4, r, QString::number(s[i].nombre));
    g.SetText(5, r, s[i].total);
    g.SetText(6, r, s[i].moyenne());
  }
  // Session and category vary among the results summed up in one row, so they are hidden, as are
  // the performances.
  cachercolonne(g, 2, true);
  cachercolonne(g, 3, true);
  cachercolonne(g, 4, false);
  g.SetText(5, 0, QStringLiteral("Total"));
  cachercolonne(g, 6, false);
  cachercolonne(g, 7, true);
  g.setReDraw(true);
  ajusterlignes(g, int(double(entwips(cad_->height()))), 800, 0);
  centrag(g);
}

// Recomputes the view on display after a change of scope or when a filter is lifted. Within view 1
// the call code, then the synthesis box, tell which of three contents to rebuild.
void entrain::relancervue() {
  switch (vuestats_) {
    case 0: stat(); break;
    case 1:
      if (G().codeappel == 11) {
        if (chksyn_->isChecked()) listsyn();
        else listeparj(1);
      } else {
        listeparj(0);
      }
      break;
    default:
      // The synthesis starts again from the test's rows: totals are never counted twice.
      partest();
      if (chkch_->isChecked()) synth();
      break;
  }
}

void entrain::cbj_Click() {
  // Edits still open must finish before the view changes. If they cannot, the list returns to its
  // earlier choice and the grid stays as it is.
  if (!editionsfinies()) {
    gardecbj_->remettre();
    return;
  }
  if (vuestats_ == 0) stat();
  else listeparj(0);
}

void entrain::cbnum_Click() {
  if (!editionsfinies()) {
    gardecbnum_->remettre();
    return;
  }
  // Another test starts with its detail rows, so the synthesis is unticked and the scope options
  // it had locked are freed.
  chkch_->setChecked(false);
  for (int i = 0; i < 2; ++i) {
    opchks_[size_t(i)]->setEnabled(true);
    lbop_[size_t(i)]->setEnabled(true);
  }
  if (fichier(numero::para).estOuvert())
    modifierparametres(4, [this](ParaRec& r4) { r4[46] = Valeur::entier(int16_t(std::max(0, cbnum_->currentIndex()))); });
  partest();
}

void entrain::opchks_MouseUp() {
  // Unticking shows the hidden rows and columns again, as a click on the box would.
  if (vuestats_ <= 1 && chk_->isChecked()) {
    chk_->setChecked(false);
    // Unticking from code emits no clicked signal, so the handler is called by hand. It must run
    // before the new computation, while the grid still has its hidden rows and columns.
    chk_Click();
  }
  relancervue();
  montrergrillestats();
}

// Ticked, it hides the rows and then the columns that are blank from column 3 on; columns 1 and 2
// only identify the row and do not count.
void entrain::chk_Click() {
  Grille& g = *grillestats();
  g.setReDraw(false);
  if (chk_->isChecked()) {
    for (int r = 1; r <= g.MaxRows(); ++r) {
      bool vide = true;
      for (int c = 3; c <= g.MaxCols() && vide; ++c) vide = g.GetText(c, r).trimmed().isEmpty();
      if (vide) cacherligne(g, r, true);
    }
    for (int c = 3; c <= g.MaxCols(); ++c) {
      bool vide = true;
      // The check covers hidden rows too, which changes nothing: the rows hidden above are blank
      // from column 3 on.
      for (int r = 1; r <= g.MaxRows() && vide; ++r) vide = g.GetText(c, r).trimmed().isEmpty();
      if (vide) cachercolonne(g, c, true);
    }
  } else {
    for (int r = 1; r <= g.MaxRows(); ++r) cacherligne(g, r, false);
    // The list of all tests done keeps its own columns hidden whatever this box says, so they are
    // not shown again under code 11.
    if (G().codeappel != 11)
      for (int c = 3; c <= g.MaxCols(); ++c) cachercolonne(g, c, false);
  }
  g.setReDraw(true);
  ajusterlignes(g, int(double(entwips(cad_->height()))), 800, 0);
  centrag(g);
}

void entrain::bar2_ButtonClick(int bouton) {
  Grille& g = *grillestats();
  // Help comes before the test for rows, so it opens even on an empty grid; the other buttons need
  // at least one row.
  if (bouton == 16) return afficheraide(179);
  if (g.MaxRows() < 1) return;
  Globales& gl = G();
  switch (bouton) {
    case 1:
      imprimergrille(&g, {.titre = QStringLiteral("Tests"),
                          .champ = boug_->text(),
                          .soustitre = opchks_[0]->isChecked() ? lbop_[0]->text() : lbop_[1]->text()});
      break;
    case 3:
      // Brings back the rows a filter has hidden, then rebuilds the view. The button goes grey
      // until the next filter switches it on.
      for (int r = 1; r <= g.MaxRows(); ++r) cacherligne(g, r, false);
      relancervue();
      boutons2_[3]->setEnabled(false);
      break;
    case 5: trigrille(g, 2); break;
    case 6: basculergrille(g); break;
    case 8: {
      boutons2_[3]->setEnabled(true);
      // The filter takes the text of the active cell as its starting value.
      QString texte = g.GetText(g.ActiveCol(), g.ActiveRow());
      filtrerlignes(g, texte, 0);
      break;
    }
    case 10:
      g.setFocus();
      configurergrille(&g, false);
      break;
    case 12:
      ouvrtest();
      gl.codeactivation = 4647;
      break;
    case 14:
      // The test view draws averages per player in its synthesis and one player's notes otherwise.
      // Grid 1 has a chart only under code 11, and a player's figures have none.
      if (vuestats_ == 2) {
        if (chkch_->isChecked()) graph3();
        else graph2();
      } else if (vuestats_ == 1 && gl.codeappel == 11) {
        graph4();
      }
      break;
    default: break;
  }
}

// Plots the notes of the player on the active row, in grid order, against a flat line at the
// test's defined average.
void entrain::graph2() {
  Grille& g = *g3_[2];
  const int actif = g.ActiveRow();
  if (g.MaxRows() < 1 || actif < 1 || actif > g.MaxRows()) return;
  const int t = cbnum_->currentIndex() + 1;
  const CellulesGrille liste(*g2_);
  QString nom = liste.texte(2, t).trimmed();
  // A name filling 80 characters or more is left out of the bottom title.
  if (liste.texte(2, t).size() >= 80) nom.clear();
  // Field 3 of the test sets the top of the scale. When it reads as 0, the highest note, rounded,
  // takes its place further down.
  int base = int(std::lround(valeurentete(liste.texte(3, t))));
  double moyenne = liste.texte(4, t).trimmed().isEmpty() ? 0 : valeurentete(liste.texte(4, t).replace(',', '.'));
  // The comma is read as a decimal point, so "12,5" gives 12.5. A blank or zero average becomes
  // 10.
  if (moyenne == 0) moyenne = 10;
  const QString joueur = g.GetText(1, actif).trimmed().toUpper();
  std::vector<double> notes;
  QStringList etiquettes;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    if (g.GetText(1, r).trimmed().toUpper() != joueur) continue;
    notes.push_back(valeurstats(g, 5, r));
    etiquettes << g.GetText(7, r).trimmed();
  }
  const int n = int(notes.size());
  // A line needs two points; below that the player's count is reported and no chart opens.
  if (n < 2) {
    ui::msgbox(formatnompropre(joueur) + QStringLiteral(" n'a participé qu'a ") + QString::number(n) +
                   QStringLiteral(" test(s) ce qui est insuffisant pour élaborer un graphique."),
               ui::style::Critique, QStringLiteral("Tests"));
    return;
  }
  const double plushaute = *std::max_element(notes.begin(), notes.end());
  ModeleGraphique& m = graphiquesentrainement::preparer(n);
  Globales& gl = G();
  m.fixerTitre(QStringLiteral("Test n° ") + QString::number(t) + QStringLiteral("  (") + formatnompropre(joueur) +
               QLatin1Char(')'));
  m.fixerType(graphique::type::lignes);
  m.fixerStyle(0);
  m.fixerNombrePoints(n);
  m.fixerNombreEnsembles(2);
  for (int s = 1; s <= 2; ++s) {
    m.fixerEnsembleCourant(s);
    for (int i = 1; i <= n; ++i) {
      // Set 1 holds the notes, set 2 the same average at every point, which draws the flat line.
      const double v = s == 1 ? notes[size_t(i - 1)] : moyenne;
      // The values are also kept in the globals, with points counted from 1 and sets from 0.
      gl.valeursgraph[i][s - 1] = v;
      m.fixerValeurPoint(i, float(v));
    }
  }
  for (int i = 1; i <= n; ++i) {
    gl.textesgraph2[i] = etiquettes[i - 1];
    m.fixerEtiquette(i, etiquettes[i - 1]);
  }
  if (base == 0) base = int(std::lround(plushaute));
  m.fixerCouleur(1, 12);
  m.fixerCouleur(2, 9);
  const QString legende1 = QStringLiteral("Courbe\ndu joueur\n(") + QString::number(n) + QStringLiteral(" tests)");
  const QString legende2 = QStringLiteral("Moyenne\ndéfinie (") + QLocale().toString(moyenne) + QLatin1Char(')');
  m.fixerLegende(1, legende1);
  m.fixerLegende(2, legende2);
  gl.textesgraph[1] = legende1;
  gl.textesgraph[2] = legende2;
  // A scale with nothing above 0 still has a top and a tick.
  const int haut = std::max(1, base);
  // One tick per unit up to 20, then 20 in all: a top of 10 has 10 ticks, a top of 100 has 20.
  m.fixerBornesY(0, haut, haut < 20 ? haut : 20);
  m.fixerFond(15);
  m.fixerTitreBas(nom);
  presentationstats(m, false, 85);
  graphiquesentrainement::montrer();
}

// One bar per player, from the synthesis in its present order. Only visible rows count, which
// leaves out the repeated rows synth hides, and the chart stops at 15 players.
void entrain::graph3() {
  Grille& g = *g3_[2];
  if (g.MaxRows() < 1 || g.ActiveRow() < 1) return;
  std::vector<double> moyennes;
  QStringList nombres, noms;
  for (int r = 1; r <= g.MaxRows() && moyennes.size() < 15; ++r) {
    if (lignecachee(g, r)) continue;
    moyennes.push_back(valeurstats(g, 6, r));
    nombres << g.GetText(4, r).trimmed();
    noms << formatnompropre(g.GetText(1, r).trimmed());
  }
  const int k = int(moyennes.size());
  if (k == 0) return;
  ModeleGraphique& m = graphiquesentrainement::preparer(k);
  Globales& gl = G();
  m.fixerTitre(QStringLiteral("Test n° ") + QString::number(cbnum_->currentIndex() + 1) +
               QStringLiteral("  (Moyenne des notes)"));
  m.fixerType(graphique::type::barresrelief);
  m.fixerStyle(0);
  m.fixerNombrePoints(k);
  m.fixerNombreEnsembles(1);
  m.fixerEnsembleCourant(1);
  for (int i = 1; i <= k; ++i) {
    // Each bar's height is the average, the label under it the number of tests, and its legend the
    // player's name.
    gl.valeursgraph[i][0] = moyennes[size_t(i - 1)];
    gl.textesgraph2[i] = nombres[i - 1];
    gl.textesgraph[i] = noms[i - 1];
    m.fixerValeurPoint(i, float(moyennes[size_t(i - 1)]));
    m.fixerEtiquette(i, nombres[i - 1]);
    m.fixerLegende(i, noms[i - 1]);
  }
  const double plushaute = *std::max_element(moyennes.begin(), moyennes.end());
  // The highest average sets the top, in ten steps; when all are 0 the top is 1, so that the scale
  // keeps a height.
  m.fixerBornesY(0, plushaute > 0 ? plushaute : 1, 10);
  m.fixerFond(15);
  m.fixerTitreBas(QStringLiteral("Nombre de tests effectués"));
  presentationstats(m, true, 100);
  graphiquesentrainement::montrer();
}

// One bar per visible row of the count per test, so rows hidden by the box or a filter are left
// out. Blank counts are drawn as 0.
void entrain::graph4() {
  Grille& g = *g3_[1];
  if (g.MaxRows() < 1 || g.ActiveRow() < 1) return;
  std::vector<double> nombres;
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (!lignecachee(g, r)) nombres.push_back(g.GetText(3, r).trimmed().isEmpty() ? 0 : valeurstats(g, 3, r));
  const int n = int(nombres.size());
  if (n == 0) return;
  ModeleGraphique& m = graphiquesentrainement::preparer(n);
  Globales& gl = G();
  m.fixerTitre(QStringLiteral("Tests effectués"));
  m.fixerType(graphique::type::barresrelief);
  m.fixerStyle(0);
  m.fixerNombrePoints(n);
  m.fixerNombreEnsembles(1);
  m.fixerEnsembleCourant(1);
  for (int i = 1; i <= n; ++i) {
    gl.valeursgraph[i][0] = nombres[size_t(i - 1)];
    // Labels number the rows kept above, starting from 1.
    gl.textesgraph2[i] = QString::number(i);
    m.fixerValeurPoint(i, float(nombres[size_t(i - 1)]));
    m.fixerEtiquette(i, QString::number(i));
  }
  // Counts have no set maximum, unlike notes, so the chart chooses its own scale.
  m.bornesYAutomatiques();
  m.fixerFond(15);
  m.fixerTitreBas(QStringLiteral("Numéro des tests effectués"));
  presentationstats(m, true, 100);
  graphiquesentrainement::montrer();
}
