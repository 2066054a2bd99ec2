// The results panel of listdiv: the grid of one row a pair with the grid's
// own percentages and totals, the computation, the hover texts, the
// head-click sort and the toolbar.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/attente.h"
#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/pointeur.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "teamstats/joueurchampionnats.h"
#include "teamstats/listdiv.h"

namespace {

// Rows 1 to 15 hold the pairs, 16 is a thin separator without formulas and 17 holds the totals
// that the percentages divide by.
constexpr int lignetotauxlistdiv = 17, colonneslistdiv = 16, pairesmaxlistdiv = 15;

// Column 1 gives A, 4 gives D and 16 gives P; a single letter is enough up to column 26.
QChar lettrelistdiv(int col) { return QChar(u'A' + col - 1); }

}  // namespace

void listdiv::construireresultats() {
  QFrame* c = cach_[1];
  c->resize(780, 480);
  const std::array<const char*, 5> textes{"Cfg", "Tri", "Fus", "Imp", "?"};
  const std::array<const char*, 5> images{"grconfig.png", "tri.png", "fusion.png", "imprimer.png", "aide.png"};
  const std::array<const char*, 5> bulles{"Configuration de la grille ", "Tri Ascendant ",
                                          "Fusion des données identiques ", "Imprimer ", "Aide"};
  // One index serves the three arrays, the object name, the place (x 8, 48, 88, 128, 168) and the
  // case of bt_Click, so a button cannot be moved in one of them alone.
  for (int i = 0; i < 5; ++i) {
    BoutonImage* b = bouton(c, QString::fromUtf8(textes[size_t(i)]), QStringLiteral("bt%1").arg(i),
                            QString::fromUtf8(bulles[size_t(i)]));
    b->image(QString::fromUtf8(images[size_t(i)]), b->text());
    b->setGeometry(8 + i * 40, 8, 36, 28);
    connect(b, &BoutonImage::clic, this,
            [this, i] { souspiege(QStringLiteral("\"bt_MouseUp\" de listdiv."), [this, i] { bt_Click(i); }); });
    bt_[size_t(i)] = b;
  }
  lbjo_ = new QLabel(c);
  lbjo_->setObjectName(QStringLiteral("lbjo"));
  QFont gras = lbjo_->font();
  gras.setBold(true);
  gras.setPointSize(gras.pointSize() + 2);
  lbjo_->setFont(gras);
  lbjo_->setGeometry(220, 8, 360, 24);
  bti_[1] = bouton(c, QStringLiteral("<< Retour"), QStringLiteral("bti1"), QStringLiteral("Retour à l'écran précédent "));
  bti_[1]->setGeometry(c->width() - 98, 8, 90, 24);
  connect(bti_[1], &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"bti_MouseUp\" de listdiv."), [this] { bti_Click(1); }); });
  leg_ = new QLabel(c);
  leg_->setObjectName(QStringLiteral("leg"));
  leg_->setAutoFillBackground(true);
  leg_->setGeometry(8, 40, c->width() - 16, 20);

  g1_ = new Grille(c);
  g1_->setObjectName(QStringLiteral("g1"));
  Grille& g = *g1_;
  g.setMaxCols(colonneslistdiv);
  g.setMaxRows(lignetotauxlistdiv);
  static const char* const entetes[colonneslistdiv] = {"Equipes  Championnats", "Tm", "%", "J", "%", "Mn", "%", "T",
                                                       "R", "E", "S", "CJ", "CR", "BL", "BU", "PD"};
  for (int k = 1; k <= colonneslistdiv; ++k) {
    g.SetText(k, 0, QString::fromUtf8(entetes[k - 1]));
    g.setColWidth(k, k == 1 ? 3000 : (k == 3 || k == 5 || k == 7) ? 660 : 450);
  }
  g.setCol(-1);
  g.setRow(-1);
  g.setLock(true);
  blocnombres(g, 2, 1, colonneslistdiv, lignetotauxlistdiv, 0);
  // Columns 3, 5 and 7 are set again after the whole block, because this second pass has to
  // override the 0 given just above with 2.
  for (int k : {3, 5, 7}) blocnombres(g, k, 1, k, lignetotauxlistdiv, 2);
  // The percentages and the totals are the grid's formulas, relative to their
  // row so that a sort moves them with it. "RC2/RC2": a row without days
  // divides by zero and stays empty instead of showing 0.
  for (int r = 1; r <= lignetotauxlistdiv; ++r) {
    if (r == 16) continue;
    g.setRow(r);
    g.setCol(3);
    // Column 3 is the row's J over its own Tm: 30 over 40 gives 75. Columns 5 and 7 are the row's
    // share of the totals in row 17: 30 out of a total of 120 gives 25.
    g.setFormula(QStringLiteral("RC4*100/RC2"));
    g.setCol(5);
    g.setFormula(QStringLiteral("RC2/RC2*RC4*100/R17C4"));
    g.setCol(7);
    g.setFormula(QStringLiteral("RC2/RC2*RC6*100/R17C6"));
  }
  g.setRow(lignetotauxlistdiv);
  // Columns 3, 5 and 7 are left out because adding percentages means nothing; row 17 already has
  // their formulas from the loop above. For column 4 the text is SUM(D1:D15), which stops short of
  // the separator and of the total itself.
  for (int k : {2, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
    g.setCol(k);
    const QString l = lettrelistdiv(k);
    g.setFormula(QStringLiteral("SUM(") + l + QStringLiteral("1:") + l + QString::number(pairesmaxlistdiv) +
                 QLatin1Char(')'));
  }
  g.setRowHeight(-1, 285);
  // Must follow the height given to all the rows, which would otherwise undo it.
  g.setRowHeight(16, 60);
  g.setCol(-1);
  g.setRow(lignetotauxlistdiv);
  g.setBackColor(0xC0FFFF);
  g.setFontBold(true);
  g.SetText(1, lignetotauxlistdiv, QStringLiteral("Totaux"));
  g.setScrollBars(0);
  g.setUserColAction(1);
  // Qt sends moves without a pressed button only when tracking is on, and the hover text needs
  // them.
  g.setMouseTracking(true);
  g.setTop(64 * 15.0);
  // The same widths as in the loop: 3000 for the first column, twelve of 450 and three of 660,
  // with 520 to spare, so 10900 twips.
  g.setWidth(3000 + 12 * 450 + 3 * 660 + 520);
  g.setHeight(16 * 285 + 60 + 330);
  activersautsdepage(g);
  connect(g1_, &Grille::MouseMove, this, [this](int, int, double x, double y) {
    souspiege(QStringLiteral("\"g1_MouseMove\" de listdiv."), [=, this] { g1_MouseMove(x, y); });
  });
  connect(g1_, &Grille::BeforeUserSort, this, [this](int col, bool& annuler) {
    // Set before the guarded call, so the grid's own sort stays cancelled even if g1_TeteClic does
    // not finish.
    annuler = true;
    souspiege(QStringLiteral("\"g1_BeforeUserSort\" de listdiv."), [&] { g1_TeteClic(col, annuler); });
  });
}

// The range covers row 17 too, so its caption has to be written back. The formulas are set only in
// construireresultats; divstats counts on them still being there after this.
void listdiv::viderresultats() {
  g1_->ClearRange(1, 1, colonneslistdiv, lignetotauxlistdiv, true);
  g1_->SetText(1, lignetotauxlistdiv, QStringLiteral("Totaux"));
  g1_->Recalc();
}

// Goes through the pairs of list 3, finds each championship by name and folder, asks for the
// player's line in that team and writes it to the grid. A pair can fail without stopping the
// others. The results panel comes to the front only if there was at least one pair to look up.
void listdiv::divstats() {
  Grille& g = *g1_;
  struct Reprise {  // whatever happens, the grid paints again and the pointer comes back
    Grille& g;
    ~Reprise() {
      g.setReDraw(true);
      curseurnormal();
    }
  } reprise{g};
  g.setReDraw(false);
  viderresultats();
  const QVector<int> lignes = lignesliste3();
  nbchoix_ = int16_t(lignes.size());
  if (nbchoix_ == 0) {
    ui::msgbox(joueurchampionnats::messagegrillevide(), ui::style::Critique, QStringLiteral("Recherches"));
    return;
  }
  joueurrecherche_ = enleverblancs(joueurrecherche_).toUpper();
  const QVector<balayage::Championnat> liste = joueurchampionnats::championnats();
  QStringList refuses;
  // r counts the lines written and i the row of the pair, so a skipped pair leaves no gap: if the
  // second of three is refused, the third lands on row 2.
  int r = 0;
  for (int i : lignes) {
    const QString equipe = enleverblancs(g2_->GetText(1, i));
    if (equipe.isEmpty()) break;
    curseurattente();
    const QString nom = g2_->GetText(2, i);
    const std::optional<balayage::Championnat> c =
        joueurchampionnats::basculerchampionnat(nom, liste, dossierpaire(i));
    if (!c) {
      refuses << enleverblancs(nom);
      continue;
    }
    const std::optional<joueurchampionnats::Ligne> l = joueurchampionnats::ligne(*c, equipe, joueurrecherche_);
    // A pair without a line for the player is passed over silently, unlike a refused championship,
    // which is named in the message at the end.
    if (!l) continue;
    ++r;
    const joueurchampionnats::Compteurs& n = l->c;
    g.SetText(1, r, l->libelle);
    // Columns 3, 5 and 7 are absent because they hold formulas that a value would overwrite.
    const std::array<std::pair<int, int>, 12> valeurs{{{2, n.tm}, {4, n.j()}, {6, n.mn}, {8, n.t}, {9, n.r},
                                                       {10, n.e}, {11, n.s}, {12, n.cj}, {13, n.cr}, {14, n.bl},
                                                       {15, n.bu}, {16, n.pd}}};
    for (const auto& [col, v] : valeurs) g.SetText(col, r, double(v));
  }
  g.Recalc();
  montrerpanneau(1);
  if (!refuses.isEmpty()) {
    // reprise restores the pointer only on leaving the method, which is too late for a message box
    // that waits for an answer.
    curseurnormal();
    ui::msgbox(joueurchampionnats::messagechampionnatrefuse(refuses.join(QStringLiteral(", "))),
               ui::style::Critique, QStringLiteral("Recherches"));
  }
}

void listdiv::g1_MouseMove(double x, double y) {
  const Valeur& legendes = G().enrpara[4];
  // An empty setting counts as yes; only a filled one that reads as false turns the hover texts
  // off.
  if (!legendes.estvide() && !legendes.versbooleen()) return;
  int c = 0, r = 0;
  g1_->GetCellFromScreenCoord(c, r, x, y);
  if (r <= 0) {
    leg_->clear();
    return;
  }
  const QString texte = joueurchampionnats::legende(c, r, joueurrecherche_,
                                                    [this](int col, int row) { return g1_->GetText(col, row); });
  // x comes in twips and the text is placed in pixels: 3000 becomes 200.
  infobulle(leg_, texte, x / 15.0, g1_);
}

void listdiv::g1_TeteClic(int col, bool& annuler) {
  annuler = true;
  // The direction starts at 0, so the first click sorts with 2, the next with 1, and so on. It is
  // shared by all the columns: clicking another heading also flips it.
  senstriresultats_ = senstriresultats_ == 2 ? 1 : 2;
  // Rows 16 and 17 stay; empty rows stay after the filled ones.
  g1_->Sort(1, 1, colonneslistdiv, pairesmaxlistdiv, 0, col, senstriresultats_, true);
  g1_->Recalc();
}

void listdiv::bt_Click(int i) {
  switch (i) {
    case 0:
      g1_->setFocus();
      configurergrille(g1_, false);
      break;
    case 1: trigrille(*g1_, 2); break;
    case 2: basculergrille(*g1_); break;
    case 3: imprimer(); break;
    case 4: afficheraide(75); break;
    default: break;
  }
}

void listdiv::imprimer() {
  const TextesImpression t{.titre = QStringLiteral("Recherche sur ") + formatnompropre(joueurrecherche_)};
  // The dialog's controls are looked up by object name, and one that is not found simply keeps its
  // own setting.
  imprimergrille(g1_, t, [](QWidget* imprit) {
    if (auto* o = imprit->findChild<QRadioButton*>(QStringLiteral("ori1"))) o->setChecked(true);
    if (auto* z = imprit->findChild<QLineEdit*>(QStringLiteral("zoomp"))) z->setText(QStringLiteral("150"));
  });
  g1_->setFocus();
}
