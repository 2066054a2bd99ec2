#pragma once
// The program's one drag and drop between controls: one MIME type of ours
// whose data is the source's tag (the dragged control's name), and after a
// line feed the text it carries (a date, a player). Data written without the
// text reads with an empty text.
#include <QPixmap>
#include <QString>
#include <functional>

class QDrag;
class QMimeData;
class QWidget;

namespace glisser {

inline const QString type = QStringLiteral("application/x-bralo-controle");

struct Contenu {
  QString etiquette;
  QString texte;
};

// New data of our type (the caller owns it).
QMimeData* donnees(const QString& etiquette, const QString& texte = QString());
bool estdenous(const QMimeData* m);
// Empty etiquette when the data is not ours.
Contenu lire(const QMimeData* m);

// Starts dragging from `source`; returns when dropped. The tag is the source's
// property "Tag" when it holds a text (a control whose tag is not its name),
// else its object name.
void demarrer(QWidget* source, const QString& texte = QString(), const QPixmap& icone = QPixmap());
// The same under a tag of the caller's (a control whose tag is not its name).
void demarrer(QWidget* source, const Contenu& contenu, const QPixmap& icone);
// The icon the drag shows from now on; the drop targets name it while the drag
// passes over them. Where the system does not redraw a running drag, only the
// name is kept.
void changericone(const QPixmap& icone, const QString& nom);
QString iconecourante();

// Tests replace the system drag: the seam receives the drag instead of exec().
void fixerlanceur(std::function<void(QDrag*)> lanceur);

}  // namespace glisser
