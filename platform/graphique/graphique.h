#pragma once
// Our chart control: draws a ModeleGraphique with Qt Charts (which stays behind
// this header), reports clicks on its elements, and prints, copies and saves
// its drawing. Changes to the model show at the next dessiner().
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/graphique/modelegraphique.h"
#include "platform/grille/imprimante.h"

class QPrinter;

class Graphique : public QWidget {
  Q_OBJECT

 public:
  explicit Graphique(QWidget* parent = nullptr);
  ~Graphique() override;

  ModeleGraphique& modele() { return modele_; }
  const ModeleGraphique& modele() const { return modele_; }

  // Draws the model as it stands; while hidden inside a window, once shown
  // (or when its drawing is asked for).
  void dessiner();

  // The drawing at that size (the widget's own when empty; 800 x 600 while hidden).
  QImage rendu(QSize taille = QSize(), qreal finesse = 1.0);
  // Writes the drawing: SVG when vectoriel, otherwise a bitmap in the format of the suffix.
  // The file is replaced whole or stays as it was; false with the French reason otherwise.
  bool enregistrerImage(const QString& fichier, bool vectoriel, QString* raison = nullptr);
  // Puts the drawing on the clipboard as PNG and as a bitmap.
  void copier();
  // Print style: 0 monochrome, 1 colours, 2 monochrome with a frame, 3 colours with a frame.
  // Orientation 0 portrait, 1 landscape, for this print only; ajuster fits the drawing to the
  // page. On `sur`, or the program's printer (platform/grille/imprimante.h); `preparer` runs
  // once the print goes ahead, before the drawing is made.
  impression::Issue imprimer(QPrinter* sur, int stylimpression, int orientation, bool ajuster,
                             const std::function<void()>& preparer = {});
  // False when the model names a background picture that cannot be read.
  bool imageLisible() const;
  // The control's own settings editor: values, texts and colours of the points.
  void ouvrirEditeur();

 Q_SIGNALS:
  // A click on a slice, bar or point: its set and point (from 1).
  void elementClique(int ensemble, int point);
  // Every mouse release on the drawing, with the keys held.
  void sourisRelachee(Qt::MouseButton bouton, Qt::KeyboardModifiers modificateurs);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  struct Prive;
  ModeleGraphique modele_;
  std::unique_ptr<Prive> d_;
};
