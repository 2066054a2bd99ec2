// The teams panel of listdiv: list 1 the championships of the parent folder,
// list 2 the teams of the one chosen, list 3 the (team, championship) pairs
// dropped from list 2, each checked against the team's players file.
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>

#include "core/boutonimage.h"
#include "core/boutons.h"
#include "core/globales.h"
#include "core/piege.h"
#include "core/recherches.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "teamstats/joueurchampionnats.h"
#include "teamstats/listdiv.h"
#include "teamstats/listdiv_listes.h"

namespace {

// Fifteen pairs at the most: the number bounds the grid's rows, the scan in lignesliste3, the row
// a drop may land on and the block that is sorted. The results panel keeps its own fifteen in
// pairesmaxlistdiv, so the two must change together, or the pairs would run into its rows 16 and
// 17.
constexpr int pairesequipeslistdiv = 15, toucheeffacerlistdiv = 46;  // the Delete key's number

}  // namespace

// The labels, lists and buttons are placed in pixels inside cach_[2], while the grid takes twips,
// 15 to the pixel: its left edge, 450 * 15 = 6750, lines up with the third number label at x 450.
void listdiv::construireequipes() {
  QFrame* c = cach_[2];
  c->resize(780, 470);
  auto etiquette = [c](int i, const QString& texte, const QRect& r) {
    auto* l = new QLabel(texte, c);
    l->setObjectName(QStringLiteral("lb%1").arg(i));
    l->setGeometry(r);
    l->setAutoFillBackground(true);
    return l;
  };
  lb_[0] = etiquette(0, QStringLiteral("Cliquez sur un championnat ci-dessous pour afficher les équipes dans la liste n° 2"),
                     QRect(10, 8, 620, 20));
  QFont gros = lb_[0]->font();
  gros.setBold(true);
  gros.setPointSize(gros.pointSize() + 4);
  // Each entry gives an index in lb_ and an x, the left edge of the list being numbered: label 9
  // shows 1 above l2_, label 2 shows 2 above l3_, label 3 shows 3 above the grid.
  const std::array<std::pair<int, int>, 3> numeros{{{9, 10}, {2, 230}, {3, 450}}};
  for (int k = 0; k < 3; ++k) {
    QLabel* l = etiquette(numeros[size_t(k)].first, QString::number(k + 1), QRect(numeros[size_t(k)].second, 30, 30, 24));
    l->setFont(gros);
    lb_[size_t(numeros[size_t(k)].first)] = l;
  }
  const std::array<std::pair<int, const char*>, 6> phrase{{{1, "Faites \"glisser\" les équipes dans lesquelles a joué "},
                                                           {4, ""},
                                                           {5, "de la liste "},
                                                           {6, "2"},
                                                           {7, "vers la liste "},
                                                           {8, "3"}}};
  // The six pieces start on one small rectangle, so the sentence reads properly only once placer
  // has set them side by side.
  for (const auto& [i, texte] : phrase) lb_[size_t(i)] = etiquette(i, QString::fromUtf8(texte), QRect(10, 414, 10, 20));
  QFont gras = lb_[4]->font();
  gras.setBold(true);
  for (int i : {4, 6, 8}) lb_[size_t(i)]->setFont(gras);

  l2_ = new QListWidget(c);
  l2_->setObjectName(QStringLiteral("l2"));
  l2_->setGeometry(10, 56, 200, 340);
  // remplissage_ mutes this while remplirequipes rebuilds the list: clearing and adding rows can
  // move the current row, and each move would read a championship.
  connect(l2_, &QListWidget::currentRowChanged, this, [this] {
    if (!remplissage_) souspiege(QStringLiteral("\"l2_Click\" de listdiv."), [this] { l2_Click(); });
  });
  l3_ = new Listelistdiv(false, c);
  // g2_DragOver and g2_DragDrop recognise a drag by this name, so renaming the list means changing
  // both.
  l3_->setObjectName(QStringLiteral("l3"));
  l3_->setSelectionMode(QAbstractItemView::SingleSelection);
  l3_->setGeometry(230, 56, 200, 340);

  g2_ = new Grille(c);
  g2_->setObjectName(QStringLiteral("g2"));
  Grille& g = *g2_;
  g.setMaxCols(2);
  g.setMaxRows(pairesequipeslistdiv);
  g.SetText(1, 0, QStringLiteral("Equipe"));
  g.SetText(2, 0, QStringLiteral("Championnats"));
  g.setColWidth(1, 2200);
  g.setColWidth(2, 2200);
  g.setRowHeight(-1, 285);
  g.setCol(-1);
  g.setRow(-1);
  g.setLock(true);  // the pairs come from the lists only, never typed
  g.setScrollBars(0);
  g.setLeft(450 * 15.0);
  g.setTop(56 * 15.0);
  g.setWidth(2200 * 2 + 520);
  // Sixteen lines of 285, the heading and fifteen pairs, plus 45 make 4605 twips or 307 pixels;
  // the grid has no scroll bars, so it must show them all at once.
  g.setHeight(16 * 285 + 45);
  connect(g2_, &Grille::DragOver, this, [this](double x, double y, const QMimeData* m, bool& accepter) {
    souspiege(QStringLiteral("\"g2_DragOver\" de listdiv."), [&] { accepter = g2_DragOver(x, y, m); });
  });
  connect(g2_, &Grille::DragDrop, this, [this](double x, double y, const QMimeData* m) {
    souspiege(QStringLiteral("\"g2_DragDrop\" de listdiv."), [&] { g2_DragDrop(x, y, m); });
  });
  connect(g2_, &Grille::KeyDown, this, [this](int& code, int) {
    if (code != toucheeffacerlistdiv) return;
    // The key goes back to the grid as 0, which leaves the erasing to g2_Supprimer.
    code = 0;
    souspiege(QStringLiteral("\"g2_KeyDown\" de listdiv."), [this] { g2_Supprimer(); });
  });

  cmd_ = bouton(c, QStringLiteral("Calculer"), QStringLiteral("cmd"), QStringLiteral("Lancer les recherches "));
  cmd_->setGeometry(450, 372, 150, 30);
  cmd_->image(QStringLiteral("calculer.png"), cmd_->text());
  cmd_->animer({QStringLiteral("calculer1.png"), QStringLiteral("calculer2.png"), QStringLiteral("calculer3.png"),
                QStringLiteral("calculer4.png")},
               200);
  QFont fcmd = cmd_->font();
  fcmd.setBold(true);
  cmd_->setFont(fcmd);
  connect(cmd_, &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"divstats\" de listdiv"), [this] { divstats(); }); });
  bti_[0] = bouton(c, QStringLiteral("<< Retour"), QStringLiteral("bti0"), QStringLiteral("Retour à l'écran précédent "));
  bti_[0]->setGeometry(c->width() - 98, 8, 90, 24);
  connect(bti_[0], &BoutonImage::clic, this,
          [this] { souspiege(QStringLiteral("\"bti_MouseUp\" de listdiv."), [this] { bti_Click(0); }); });
  im_ = new QLabel(c);
  im_->setObjectName(QStringLiteral("im"));
  im_->setGeometry(620, 360, 60, 44);
  im_->setScaledContents(true);
  chargericone(0, im_, QStringLiteral("balle.gif"));
}

// Puts list 1 on the championship that is open, which loads list 3, then selects the active team
// there if it is found.
void listdiv::remplirequipes() {
  const Globales& g = G();
  const QVector<balayage::Championnat> liste = joueurchampionnats::championnats();
  remplissage_ = true;
  l2_->clear();
  int position = 0;
  const QString ouvert = enleverblancs(g.nomchamp).toUpper();
  for (int k = 0; k < liste.size(); ++k) {
    const QString nom = enleverblancs(liste[k].nom).toUpper();
    // Two folders may show one name: the item keeps its own.
    auto* item = new QListWidgetItem(nom, l2_);
    item->setData(Qt::UserRole, liste[k].dossier);
    // There is no break, so of two folders with the same name the last is taken; without a match
    // position stays 0, the first row.
    if (nom == ouvert) position = k;
  }
  remplissage_ = false;
  if (l2_->count() == 0) return;
  l2_->setCurrentRow(position);
  // setCurrentRow signals only a real change. If the row was already current nothing has filled
  // list 3, hence the direct call.
  if (l2_->currentRow() == position && l3_->count() == 0) l2_Click();
  const QString equipe = enleverblancs(g.nomequipe).toUpper();
  for (int k = 0; k < l3_->count(); ++k)
    if (enleverblancs(l3_->item(k)->text()).toUpper() == equipe) {
      l3_->setCurrentRow(k);
      break;
    }
}

// List 3 is emptied first, so that a refused championship leaves it empty instead of under another
// one's teams.
void listdiv::l2_Click() {
  l3_->clear();
  QListWidgetItem* choisi = l2_->currentItem();
  if (!choisi) return;
  const std::optional<balayage::Championnat> c =
      joueurchampionnats::basculerchampionnat(choisi->text(), joueurchampionnats::championnats(),
                                              choisi->data(Qt::UserRole).toString());
  if (!c) {
    ui::msgbox(joueurchampionnats::messagechampionnatrefuse(choisi->text()), ui::style::Critique,
               QStringLiteral("Recherches"));
    return;
  }
  // These tidied names are also what g2_DragDrop hands on as the team, since it reads the text of
  // the item.
  for (const ClassemRec& e : c->equipes) l3_->addItem(formatnompropre(enleverblancs(nettoyerchaine(e.nomequipe))));
}

// Stops at the first row whose championship is blank: with rows 1, 2 and 4 filled it returns 1 and
// 2. It therefore counts on trierliste3 having packed the pairs at the top after each change.
QVector<int> listdiv::lignesliste3() const {
  QVector<int> t;
  for (int r = 1; r <= pairesequipeslistdiv && !enleverblancs(g2_->GetText(2, r)).isEmpty(); ++r) t << r;
  return t;
}

// Reading a tag moves the grid's active cell to column 2 of the row, in spite of the const; a
// caller that needs another cell must set it again afterwards.
QString listdiv::dossierpaire(int row) const {
  g2_->setCol(2);
  g2_->setRow(row);
  return g2_->CellTag();
}

void listdiv::trierliste3() { g2_->Sort(1, 1, 2, pairesequipeslistdiv, 0, 2, 1, true); }

bool listdiv::g2_DragOver(double x, double y, const QMimeData* m) {
  if (glisser::lire(m).etiquette != QLatin1String("l3")) return false;
  curseurglisser(0, l3_);
  cellulesouris(*g2_, x, y, 1);
  return true;
}

void listdiv::g2_DragDrop(double x, double y, const QMimeData* m) {
  if (glisser::lire(m).etiquette != QLatin1String("l3")) return;
  // The drag only proves where it comes from. The pair itself is read from the current rows of the
  // two lists, and the team must still be selected.
  QListWidgetItem* equipe = l3_->currentItem();
  QListWidgetItem* championnat = l2_->currentItem();
  if (!equipe || !equipe->isSelected() || !championnat) return;
  const joueurchampionnats::Paire p{equipe->text(), championnat->text(), championnat->data(Qt::UserRole).toString()};
  // All fifteen rows are handed over, empty ones included, and the loop leaves the active cell on
  // row 15.
  QVector<joueurchampionnats::Paire> inscrites;
  for (int r = 1; r <= pairesequipeslistdiv; ++r)
    inscrites.push_back({g2_->GetText(1, r), g2_->GetText(2, r), dossierpaire(r)});
  // Every refusal returns before the grid is written, so the pairs already listed stay as they
  // were.
  switch (joueurchampionnats::verifierdepot(inscrites, p, joueurrecherche_, joueurchampionnats::championnats())) {
    case joueurchampionnats::Depot::championnatrefuse:
      ui::msgbox(joueurchampionnats::messagechampionnatrefuse(p.championnat), ui::style::Critique,
                 QStringLiteral("Recherches"));
      return;
    case joueurchampionnats::Depot::equipeabsente:
    case joueurchampionnats::Depot::sansjoueurs: {
      QString t = p.equipe;
      joueursabsents(t, 0);
      return;
    }
    case joueurchampionnats::Depot::dejainscrite:
      ui::msgbox(joueurchampionnats::messagedejainscrite(), ui::style::Critique,
                 QStringLiteral("Recherches sur ") + formatnompropre(joueurrecherche_));
      return;
    case joueurchampionnats::Depot::joueurabsent:
      ui::msgbox(joueurchampionnats::messagejoueurabsent(joueurrecherche_, p.equipe), ui::style::Critique,
                 QStringLiteral("Joueurs non trouvé"));
      return;
    case joueurchampionnats::Depot::accepte: break;
  }
  int col = 0, row = 0;
  // Only the row counts: a drop on either column fills both cells and replaces a pair already
  // there. The heading, row 0, gets a beep.
  g2_->GetCellFromScreenCoord(col, row, x, y);
  if (row < 1 || row > pairesequipeslistdiv) {
    ui::bip();
    return;
  }
  g2_->SetText(1, row, p.equipe);
  g2_->SetText(2, row, p.championnat);
  // The pair keeps its folder with its cells, through the sort.
  g2_->setCol(2);
  g2_->setRow(row);
  g2_->setCellTag(p.dossier);
  trierliste3();
}

// The sort closes the gap left by the erased cells, at which lignesliste3 would otherwise stop.
void listdiv::g2_Supprimer() {
  g2_->ClearSelectedCells();
  trierliste3();
}
