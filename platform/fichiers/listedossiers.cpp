/*
 * Shows a path as a list: one entry per folder from the root down to the current folder, then the
 * names that lister_ returns for it. remplir rebuilds the whole list and sousdossiers_ from
 * chemin_, and stores each entry's full path and depth in two data roles. The delegate reads the
 * depth to indent, and surbrillance reads the path. fixerchemin changes chemin_, rebuilds, then
 * emits cheminchange. Mouse, Enter and drop events go out as signals, and entering a folder is
 * left to whoever calls entrersurbrillance.
 */
#include "platform/fichiers/listedossiers.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include "platform/glisser/glisser.h"

namespace fichiers {
namespace {

constexpr int roleChemin = Qt::UserRole;
constexpr int roleNiveau = Qt::UserRole + 1;
constexpr int retrait = 12;

// Each entry indented by its depth.
class Retrait : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o(option);
    // The left edge alone moves: an entry at depth 3 starts 36 pixels further right.
    o.rect.adjust(retrait * index.data(roleNiveau).toInt(), 0, 0, 0);
    QStyledItemDelegate::paint(p, o, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.rwidth() += retrait * index.data(roleNiveau).toInt();
    return s;
  }
};

bool accepte(const QMimeData* m) { return glisser::estdenous(m); }

}  // namespace

ListeDossiers::ListeDossiers(std::function<QStringList(const QString&)> lister, QWidget* parent)
    : QListWidget(parent), lister_(std::move(lister)) {
  // A view does not take ownership of its delegate, so the list is made its parent.
  setItemDelegate(new Retrait(this));
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
}

bool ListeDossiers::fixerchemin(const QString& dossier) {
  const QFileInfo f(dossier);
  // Tested before anything is assigned, so a refused path leaves both chemin_ and the list as they
  // were.
  if (!f.isDir()) return false;
  chemin_ = QDir::cleanPath(f.absoluteFilePath());
  remplir();
  // Sent after the rebuild, so a slot that calls nombre or sousdossier reads the new folder. It is
  // also sent when the path is the same as before.
  Q_EMIT cheminchange(chemin_);
  return true;
}

void ListeDossiers::rafraichir() {
  // When the current folder has disappeared, the old entries stay on show.
  if (!QFileInfo(chemin_).isDir()) return;
  remplir();
}

void ListeDossiers::remplir() {
  clear();
  sousdossiers_.clear();
  const QIcon ouvert = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon ferme = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // The root, then each folder down to the current one.
  QStringList chaine;
  // Walks up and prepends, so /home/ana gives "/", "/home", "/home/ana". The walk ends at the
  // root, or where cdUp fails.
  for (QDir d(chemin_);; ) {
    chaine.prepend(d.absolutePath());
    if (d.isRoot() || !d.cdUp()) break;
  }
  int niveau = 0;
  QListWidgetItem* courant = nullptr;
  for (const QString& c : chaine) {
    // The file name of a root is empty, so the root shows its path instead.
    const QString nom = QDir(c).isRoot() ? QDir::toNativeSeparators(c) : QFileInfo(c).fileName();
    // Given the list as parent, the item is appended to it and belongs to it.
    auto* it = new QListWidgetItem(ouvert, nom, this);
    it->setData(roleChemin, c);
    it->setData(roleNiveau, niveau++);
    courant = it;
  }
  for (const QString& nom : lister_(chemin_)) {
    const QString c = QDir(chemin_).filePath(nom);
    auto* it = new QListWidgetItem(ferme, nom, this);
    it->setData(roleChemin, c);
    // niveau now equals the length of the chain: after levels 0, 1 and 2 for /home/ana, its
    // sub-folders are all at 3.
    it->setData(roleNiveau, niveau);
    sousdossiers_ << c;
  }
  // The highlight returns to the current folder, so entrersurbrillance does nothing until another
  // entry is picked. The chain holds at least chemin_ itself, so courant is set.
  setCurrentItem(courant);
}

QString ListeDossiers::surbrillance() const {
  const QListWidgetItem* it = currentItem();
  return it ? it->data(roleChemin).toString() : chemin_;
}

void ListeDossiers::entrersurbrillance() {
  const QString c = surbrillance();
  if (c != chemin_) fixerchemin(c);
}

void ListeDossiers::mousePressEvent(QMouseEvent* e) {
  // The base class moves the highlight first, so a slot of appuye that calls surbrillance gets the
  // entry just pressed.
  QListWidget::mousePressEvent(e);
  Q_EMIT appuye(e->button(), e->modifiers());
}

void ListeDossiers::mouseReleaseEvent(QMouseEvent* e) {
  QListWidget::mouseReleaseEvent(e);
  Q_EMIT relache(e->button(), e->modifiers());
}

void ListeDossiers::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    Q_EMIT entree();
    // The key stops here, without the base class's own handling of Enter.
    return;
  }
  QListWidget::keyPressEvent(e);
}

void ListeDossiers::dragEnterEvent(QDragEnterEvent* e) {
  if (!accepte(e->mimeData())) return e->ignore();
  e->acceptProposedAction();
}

void ListeDossiers::dragMoveEvent(QDragMoveEvent* e) {
  if (accepte(e->mimeData())) e->acceptProposedAction();
  else e->ignore();
}

void ListeDossiers::dropEvent(QDropEvent* e) {
  if (!accepte(e->mimeData())) return e->ignore();
  e->acceptProposedAction();
  // The tag alone is announced; the text the drag may carry is not passed on.
  Q_EMIT depose(glisser::lire(e->mimeData()).etiquette);
}

}  // namespace fichiers
