#pragma once
// The drive list: the mounted volumes, each by its root folder. A path's
// drive is the root of the volume that holds it.
#include <QComboBox>
#include <QString>

namespace fichiers {

// The root folder of the volume holding `chemin` ("/" when unknown).
QString lecteurde(const QString& chemin);

class ListeLecteurs : public QComboBox {
  Q_OBJECT
 public:
  explicit ListeLecteurs(QWidget* parent = nullptr);

  // The chosen drive's root folder.
  QString lecteur() const;
  // Chooses the drive of `chemin` (listed first when it was not); announces
  // the change when the drive is another one.
  void fixerlecteur(const QString& chemin);
  // Reads the mounted volumes again, keeping the choice.
  void rafraichir();

 Q_SIGNALS:
  void lecteurchange(const QString& racine);

 private:
  int indice(const QString& racine) const;
  QString precedent_;
};

}  // namespace fichiers
