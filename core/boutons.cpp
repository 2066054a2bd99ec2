/*
 * Gives controls their pressed look, pictures, pointers and drag icons, and places a floating
 * label above a control. Most of it goes through chargericone, which finds a named file in the
 * images folder, loads it and hands it to the control according to a mode. The drag functions also
 * pass the icon to the drag under way, so that the control and the drag show the same one.
 */
#include "core/boutons.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <cmath>
#include <utility>

#include "socle/chemins.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/images.h"
#include "core/messages.h"
#include "core/twips.h"
#include "platform/glisser/glisser.h"

// Direction 1 sinks the button down and to the right, -1 brings it back. The offsets are cut to
// whole pixels before the sign is applied, so a release undoes its press exactly; calls must
// therefore come in pairs.
void effetbouton(QWidget* bouton, int16_t direction) {
  if (G().dblclic == -1 || !bouton) return;
  bouton->move(bouton->x() + direction * int(enpixels(28)), bouton->y() + direction * int(enpixels(22)));
  chargericone(2, bouton, direction == 1 ? QStringLiteral("h_arrow2.cur") : QStringLiteral("h_arrow.cur"));
}

// Mode 0 sets the picture, 1 the drag icon, 2 the pointer; other modes do nothing. The caller's
// nom comes back trimmed. An empty name clears what the mode sets, and a name holding "~" leaves
// the control as it is.
void chargericone(int16_t mode, QWidget* controle, QString& nom) {
  nom = nom.trimmed();
  if (nom.contains(QLatin1Char('~')) || !controle) return;
  const QString chemin =
      nom.isEmpty() ? QString() : chemins::resoudre(chemins::sansSeparateurFinal(G().dossierimages), nom);
  try {
    switch (mode) {
      case 0: poserimage(controle, chemin.isEmpty() ? QPixmap() : chargerimage(chemin)); break;
      case 1: fixericoneglisser(controle, chemin.isEmpty() ? QPixmap() : chargerimage(chemin)); break;
      case 2:
        if (chemin.isEmpty())
          controle->unsetCursor();
        else
          controle->setCursor(chargercurseur(chemin));
        break;
      default: break;
    }
  } catch (const std::exception& e) {
    erreurimage(chemin, e);
  }
}

void chargericone(int16_t mode, QWidget* controle, const QString& nom) {
  // The copy is a modifiable variable, which selects the overload above; passing nom itself would
  // call this function again without end.
  QString n = nom;
  chargericone(mode, controle, n);
}

namespace {

// A child of the control it watches, so it is deleted with it and controle_ does not outlive its
// widget.
class CurseurAppui : public QObject {
 public:
  CurseurAppui(QWidget* controle, QString repos, QString appui)
      : QObject(controle), controle_(controle), repos_(std::move(repos)), appui_(std::move(appui)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) chargericone(2, controle_, appui_);
    else if (e->type() == QEvent::MouseButtonRelease) chargericone(2, controle_, repos_);
    // The event goes on to the control, which still handles its clicks.
    return false;
  }

 private:
  QWidget* controle_;
  QString repos_;
  QString appui_;
};

}  // namespace

// Call it once per control: a second call adds another filter, and since Qt runs the latest filter
// first, the older pair of pointers would win.
void curseurappui(QWidget* controle, const QString& repos, const QString& appui) {
  if (!controle) return;
  chargericone(2, controle, repos);
  auto* filtre = new CurseurAppui(controle, repos, appui);
  controle->installEventFilter(filtre);
  // A list's presses reach its viewport, which shows the list's pointer.
  if (auto* zone = qobject_cast<QAbstractScrollArea*>(controle)) zone->viewport()->installEventFilter(filtre);
}

void curseurglisser(int16_t mode, QWidget* controle) {
  const QString nom = mode == 1 ? QStringLiteral("Drag.ico") : QStringLiteral("Drop.Ico");
  chargericone(1, controle, nom);
  // The running drag shows it too (the receivers pass the drag's source).
  if (controle) glisser::changericone(iconeglisser(controle), nom);
}

// Places the label by the control's own x and y, so both need the same parent. When setting 51 is
// 0, an unchanged text leaves the label where it is; otherwise it follows x.
void infobulle(QLabel* etiquette, const QString& texte, double x, QWidget* controle) {
  if (!etiquette || !controle) return;
  const bool suitlasouris = G().enrpara[51].versentier() != 0;
  if (!suitlasouris && etiquette->text() == texte) return;
  etiquette->setText(texte);
  // Comes before the placing, which uses the new width and height. With the control from 100 to
  // 300 and a label 80 wide, a gauche of 250 would end at 330, so it becomes 220.
  etiquette->adjustSize();
  int gauche = int(std::lround(controle->x() + x - double(enpixels(200))));
  if (gauche + etiquette->width() > controle->x() + controle->width())
    gauche = controle->x() + controle->width() - etiquette->width();
  if (x > 0) etiquette->move(gauche, etiquette->y());
  etiquette->move(etiquette->x(), controle->y() - etiquette->height() - int(enpixels(80)));
}

void iconeverdict(QWidget* controle, const QString& nom) {
  QPixmap image;
  if (controle) {
    chargericone(1, controle, nom);
    image = iconeglisser(controle);
  } else {
    // A source in another window: only the running drag shows the verdict.
    const QString chemin = chemins::resoudre(chemins::sansSeparateurFinal(G().dossierimages), nom);
    try {
      image = chargerimage(chemin);
    } catch (const std::exception&) {
      // The verdict holds all the same; only its picture is missing.
    }
  }
  // Runs even when loading failed: the drag then gets an empty picture with the name.
  glisser::changericone(image, nom);
}
