#pragma once
// What the files of the scorers window share: the rows of its grids as the
// record mapping takes them, and the drag service's tag and text.
#include <QString>
#include <QVector>

#include "core/globales.h"
#include "core/twips.h"
#include "scorers/buts.h"

class Grille;
class QMimeData;

inline int pxbutj(double twips) { return int(enpixels(int64_t(twips))); }

// The cell texts of every data row, and the rows written back (no change event).
QVector<buts::LigneBut> lirelignesbuts(const Grille& g);
void montrerbuts(Grille& g, const QVector<buts::LigneBut>& lignes);
QVector<buts::LigneLoupe> lirelignesloupes(const Grille& g);
void montrerloupes(Grille& g, const QVector<buts::LigneLoupe>& lignes);

// Empty for a drag that is not the drag service's.
QString etiquettede(const QMimeData* m);
QString textede(const QMimeData* m);

// The team the window works on is put in the context while a core opener or
// question needs it, and the context is given back afterwards.
class ContexteEquipe {
 public:
  ContexteEquipe(const QString& nom, int16_t numero)
      : nom_(G().nomequipe), numero_(G().numequipe) {
    G().nomequipe = nom;
    G().numequipe = numero;
  }
  ~ContexteEquipe() {
    G().nomequipe = nom_;
    G().numequipe = numero_;
  }

 private:
  QString nom_;
  int16_t numero_;
};
