#include "platform/ui/fichiersfr.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace ui {

// Called from the dialog's file-information thread: constant texts only.
QString IconesFichiersFr::type(const QFileInfo& info) const {
  if (info.isRoot()) return QStringLiteral("Lecteur");
  if (info.isFile()) return QFileIconProvider::type(info);
  if (info.isDir()) return QStringLiteral("Dossier");
  if (info.isSymLink()) return QStringLiteral("Raccourci");
  return QStringLiteral("Inconnu");
}

QVariant ModeleFichiersFr::data(const QModelIndex& index, int role) const {
  // Columns 1 and 3 are the model's size and "date modified".
  const auto* source = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role == Qt::DisplayRole && source && index.column() == 1) {
    const QModelIndex s = mapToSource(index);
    return source->isDir(s) ? QString() : QLocale().formattedDataSize(source->size(s));
  }
  if (role == Qt::DisplayRole && source && index.column() == 3) {
    const QDateTime date = source->lastModified(mapToSource(index));
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
  }
  return QIdentityProxyModel::data(index, role);
}

namespace {

// At each showing, and each time a folder's list is read, the size and type
// columns take the width of their widest text ("134 octets", "document RTF"),
// then the columns are brought inside the list's width: the name column gives
// up what the date column passes the edge by, and the dialog widens for what
// the name column cannot give.
class ColonnesVisibles : public QObject {
 public:
  ColonnesVisibles(QFileDialog& f, QTreeView& vue) : QObject(&f), dialogue_(f), vue_(vue) {
    if (auto* m = f.findChild<QFileSystemModel*>())
      connect(m, &QFileSystemModel::directoryLoaded, this, [this] { ajuster(); }, Qt::QueuedConnection);
  }
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == &dialogue_ && e->type() == QEvent::Show) ajuster();
    return false;
  }

 private:
  int depassement() const {
    const QHeaderView* h = vue_.header();
    return h->sectionPosition(3) + h->sectionSize(3) - vue_.viewport()->width();
  }
  void ajuster() {
    QHeaderView* h = vue_.header();
    // QTreeView hides the measure that QAbstractItemView offers.
    const QAbstractItemView& liste = vue_;
    for (int c : {1, 2}) h->resizeSection(c, std::max(h->sectionSize(c), liste.sizeHintForColumn(c)));
    if (depassement() <= 0) return;
    h->resizeSection(0, std::max(h->sectionSizeHint(0), h->sectionSize(0) - depassement()));
    if (const int reste = depassement(); reste > 0) dialogue_.resize(dialogue_.width() + reste, dialogue_.height());
  }
  QFileDialog& dialogue_;
  QTreeView& vue_;
};

}  // namespace

void franciser(QFileDialog& f) {
  f.setOption(QFileDialog::DontUseNativeDialog);
  // Not owned by the dialog, and read by its file-information thread: one for the run.
  static IconesFichiersFr icones;
  f.setIconProvider(&icones);
  f.setProxyModel(new ModeleFichiersFr(&f));
  // Qt sizes the date column for a two-digit year; ours has four: the column
  // takes the width of the widest date with the cell's margins, or of its heading.
  if (auto* vue = f.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    const QString large = QLocale().toString(QDateTime(QDate(2028, 12, 28), QTime(20, 58)), QLocale::ShortFormat);
    const int marges = 2 * (vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1) +
                       vue->fontMetrics().averageCharWidth();
    QHeaderView* entetes = vue->header();
    entetes->resizeSection(3, std::max({entetes->sectionSize(3), entetes->sectionSizeHint(3),
                                        vue->fontMetrics().horizontalAdvance(large) + marges}));
    f.installEventFilter(new ColonnesVisibles(f, *vue));
  }
}

}  // namespace ui
