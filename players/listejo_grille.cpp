// The grid g1 of the current list: the transfer of the players of l4 (drag
// with the right button, Enter, the arrow img), removal, the sort by name
// with the empty rows last, the count label lbl(0) and the recap lbrecap.
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "core/boutons.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/lectureprivee.h"
#include "core/ljxrec.h"
#include "core/piege.h"
#include "core/textes.h"
#include "platform/fichiers/listedossiers.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/grille.h"
#include "players/listejo.h"

namespace {

constexpr int lignesmaxlistejo = 1500, lignesvisibleslistejo = 23;
const QString nontrouvelistejo = QStringLiteral("Fichier non trouvé");

// The players box: the right button drags it (with Ctrl, every entry
// selected first); Enter transfers. Its current text is the focused entry's.
class Listel4 : public QListWidget {
 public:
  std::function<void(Qt::KeyboardModifiers)> glisser;
  std::function<void()> entree;
  using QListWidget::QListWidget;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() != Qt::RightButton) return QListWidget::mousePressEvent(e);
    if (glisser) glisser(e->modifiers());
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      if (entree) entree();
      return;
    }
    QListWidget::keyPressEvent(e);
  }
};

bool depuisl4(const QMimeData* m) {
  const glisser::Contenu c = glisser::lire(m);
  return c.etiquette == QLatin1String("l4") && !c.texte.isEmpty();
}

}  // namespace

void listejo::construiregrille() {
  auto* l4 = new Listel4(cad_);
  l4->setObjectName(QStringLiteral("l4"));
  l4->setSelectionMode(QAbstractItemView::ExtendedSelection);
  l4->glisser = [this](Qt::KeyboardModifiers t) {
    souspiege(QStringLiteral("\"l4_MouseDown\" de listejo."), [&] { l4_Glisser(t); });
  };
  l4->entree = [this] { souspiege(QStringLiteral("\"l4_KeyPress\" de listejo."), [this] { inscrj(); }); };
  l4_ = l4;

  img_ = new QLabel(cad_);
  img_->setObjectName(QStringLiteral("img"));
  img_->setPixmap(style()->standardPixmap(QStyle::SP_ArrowRight).scaled(32, 32));
  img_->setToolTip(QStringLiteral("Transfère les données dans la liste de droite "));
  img_->installEventFilter(this);

  g1_ = new Grille(cad_);
  g1_->setObjectName(QStringLiteral("g1"));
  controleansi(*g1_);  // its lines go into the list's file
  g1_->setCellulesNom([](int c, int) { return c == 1; });  // the players' names
  g1_->setMaxCols(4);
  g1_->setMaxRows(lignesvisibleslistejo);
  g1_->setColWidth(1, 2700);
  g1_->setEditEnterAction(2);
  g1_->setCol(1);
  g1_->setRow(-1);
  g1_->setTypeMaxEditLen(30);
  g1_->SetText(1, 0, QStringLiteral("Joueurs"));
  connect(g1_, &Grille::Change, this, [this](int, int) { listemodifiee_ = true; });
  // Enter on the last row gives the list a row more, so that the next name typed
  // goes under the last one instead of over it.
  connect(g1_, &Grille::Advance, this, [this](bool suivant) {
    const int r = g1_->ActiveRow();
    if (!suivant || r != g1_->MaxRows() || r >= lignesmaxlistejo) return;
    g1_->setMaxRows(r + 1);
    g1_->SetActiveCell(g1_->ActiveCol(), r + 1);
  });
  connect(g1_, &Grille::KeyDown, this, [this](int& code, int) {
    if (code != 46) return;
    code = 0;
    souspiege(QStringLiteral("\"g1_KeyDown\" de listejo."), [this] { retirer(); });
  });
  connect(g1_, &Grille::LeaveCell, this, [this](int, int, int, int newrow, bool&) {
    souspiege(QStringLiteral("\"g1_LeaveCell\" de listejo."), [&] { g1_LeaveCell(newrow); });
  });
  connect(g1_, &Grille::RightClick, this, [this](int, int, int, int, int) { popup(); });
  connect(g1_, &Grille::DragOver, this, [this](double, double, const QMimeData* m, bool& accepter) {
    g1_DragOver(m, accepter);
  });
  connect(g1_, &Grille::DragDrop, this, [this](double, double, const QMimeData* m) {
    souspiege(QStringLiteral("\"g1_DragDrop\" de listejo."), [&] { g1_DragDrop(m); });
  });
  g1_->vue()->viewport()->installEventFilter(this);
  compter(0);
}

bool listejo::eventFiltergrille(QObject* o, QEvent* e) {
  // The players box leaves the grid: its drag icon back to "Drag.ico".
  if (e->type() == QEvent::DragLeave && g1_ && o == g1_->vue()->viewport()) {
    curseurglisser(1, l4_);
    return false;
  }
  if (!img_ || o != img_) return false;
  switch (e->type()) {
    case QEvent::MouseButtonPress: effetbouton(img_, 1); return true;
    case QEvent::MouseButtonDblClick: G().dblclic = -1; return true;
    case QEvent::MouseButtonRelease:
      effetbouton(img_, -1);
      G().dblclic = 0;
      souspiege(QStringLiteral("\"img_MouseUp\" de listejo."), [this] { inscrj(); });
      return true;
    default: return false;
  }
}

void listejo::l4_Glisser(Qt::KeyboardModifiers touches) {
  if ((touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier)
    l4_->selectAll();
  if (!l4_->currentItem() && l4_->count() > 0) l4_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  chargericone(1, l4_, QStringLiteral("drag.ico"));
  glisser::demarrer(l4_, l4_->currentItem() ? l4_->currentItem()->text() : QString(), iconeglisser(l4_));
}

void listejo::g1_DragOver(const QMimeData* m, bool& accepter) {
  accepter = depuisl4(m);
  if (accepter) curseurglisser(0, l4_);
}

void listejo::g1_DragDrop(const QMimeData* m) {
  if (!depuisl4(m) || glisser::lire(m).texte == nontrouvelistejo) return;
  inscrj();
}

int listejo::derniereligne() const {
  for (int r = g1_->MaxRows(); r >= 1; --r)
    for (int c = 1; c <= 4; ++c)
      if (!g1_->GetText(c, r).isEmpty()) return r;
  return 0;
}

void listejo::compter(int n) {
  lbl_[0]->setText(n > 0 ? QString::number(n) + QStringLiteral(" Joueurs") : QStringLiteral("Aucun joueur"));
}

QVector<fichierliste::Ligne> listejo::lignes() const {
  QVector<fichierliste::Ligne> l;
  for (int r = 1; r <= g1_->MaxRows(); ++r)
    l.push_back({g1_->GetText(1, r), g1_->GetText(2, r), g1_->GetText(3, r), g1_->GetText(4, r)});
  return l;
}

// By name, equal names kept in their order; rows with an empty player cell
// after the filled ones.
void listejo::trier() { g1_->Sort(1, 1, 4, g1_->MaxRows(), 0, 1, 1, true); }

void listejo::inscrj() {
  if (l4_->count() > 0 && l4_->item(0)->text() == nontrouvelistejo) return;
  // Each step that fails is skipped: the transfer goes on.
  const QString libelle = QStringLiteral("\"inscrj\" de listejo.");
  int r = 0;
  souspiege(libelle, [&] {
    g1_->setReDraw(false);
    r = derniereligne();
    g1_->setMaxRows(lignesmaxlistejo);
  });
  QString championnat, dossier, equipe;
  souspiege(libelle, [&] {
    if (l2_->currentItem()) championnat = enleverblancs(l2_->currentItem()->text());
    dossier = rep_->chemin();
    if (l3_->currentItem()) equipe = enleverblancs(l3_->currentItem()->text());
  });
  for (int k = 0; k < l4_->count(); ++k)
    souspiege(libelle, [&] {
      const QListWidgetItem* it = l4_->item(k);
      if (!it->isSelected()) return;
      const QString nom = it->text();
      if (chk_[0]->isChecked()) {
        // Whole trimmed texts without regard to case: a name loaded with its blanks is found.
        const QString cherche = enleverblancs(nom);
        for (int ligne = 1; ligne <= g1_->MaxRows(); ++ligne)
          if (enleverblancs(g1_->GetText(1, ligne)).compare(cherche, Qt::CaseInsensitive) == 0) return;
      }
      if (r >= lignesmaxlistejo) return;
      ++r;
      g1_->SetText(1, r, nom);
      g1_->SetText(2, r, championnat);
      g1_->SetText(3, r, dossier);
      g1_->SetText(4, r, equipe);
      listemodifiee_ = true;
    });
  souspiege(libelle, [&] { lbl_[0]->setText(QString::number(r) + QStringLiteral(" Joueurs")); });
  souspiege(libelle, [&] {
    g1_->setMaxRows(std::max(r, lignesvisibleslistejo));
    g1_->setVisibleRows(lignesvisibleslistejo);
  });
  souspiege(libelle, [&] { trier(); });
  g1_->setReDraw(true);
}

void listejo::retirer() {
  int de = 0, a = 0, c = 0, c2 = 0;
  // Without a block of rows, the active row.
  g1_->GetSelection(0, c, de, c2, a);
  if (de == -1) de = 1, a = g1_->MaxRows();
  if (de > a) std::swap(de, a);
  for (int r = std::max(1, de); r <= std::min(a, g1_->MaxRows()); ++r)
    for (int col = 1; col <= 4; ++col) g1_->SetText(col, r, QString());
  trier();
  listemodifiee_ = true;
  const int n = derniereligne();
  g1_->setMaxRows(std::max(n, lignesvisibleslistejo));
  compter(n);
}

void listejo::g1_LeaveCell(int newrow) {
  QString recap;
  const QString chemin = cheminliste();
  if (newrow >= 1 && newrow <= g1_->MaxRows() && !listemodifiee_ && !chemin.isEmpty() &&
      QFileInfo(chemin).isFile() && QFileInfo(chemin).size() >= qint64(newrow) * LjxRec::longueur) {
    const auto r = lireprive<LjxRec>(chemin, newrow, newrow);
    if (r && !r->isEmpty())
      recap = enleverblancs(r->front().equipe) + QStringLiteral("   (") + enleverblancs(r->front().championnat) +
              QLatin1Char(')');
  }
  lbrecap_->setText(recap);
}
