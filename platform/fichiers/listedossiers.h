#pragma once
// The folder list: the folders from the root down to the current one, each
// open and indented one step further, then the sub-folders of the current
// folder. Its path is the current folder; a click highlights an entry, and
// the window decides when to enter it. It takes drops of the program's drag type (platform/glisser).
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>

namespace fichiers {

class ListeDossiers : public QListWidget {
  Q_OBJECT
 public:
  // `lister` gives the sub-folder names of a folder, in the order shown.
  explicit ListeDossiers(std::function<QStringList(const QString&)> lister, QWidget* parent = nullptr);

  QString chemin() const { return chemin_; }
  // Makes `dossier` the current folder (false, nothing changed, when it is
  // not a folder); announces the change.
  bool fixerchemin(const QString& dossier);
  // Reads the folders again, keeping the path.
  void rafraichir();

  // Sub-folders of the current folder: their number and full paths.
  int nombre() const { return sousdossiers_.size(); }
  QString sousdossier(int i) const { return sousdossiers_.value(i); }
  // The full path of the highlighted entry (the current folder when none).
  QString surbrillance() const;
  // Enters the highlighted entry.
  void entrersurbrillance();

 Q_SIGNALS:
  void cheminchange(const QString& chemin);
  void relache(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void appuye(Qt::MouseButton bouton, Qt::KeyboardModifiers touches);
  void entree();
  void depose(const QString& etiquette);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  void remplir();
  std::function<QStringList(const QString&)> lister_;
  QString chemin_;
  QStringList sousdossiers_;
};

}  // namespace fichiers
