/*
 * Packs a tag and an optional text into the bytes of one MIME type, reads them back, and runs the
 * drag. demarrer sets dragcourant for as long as the drag lasts, which lets changericone, called
 * by targets in the meantime, reach it. The icon's name is kept apart from the picture and is
 * emptied at each new drag.
 */
#include "platform/glisser/glisser.h"

#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "platform/session/signauxfin.h"

namespace {
std::function<void(QDrag*)> lanceurglisser;
// A QPointer, so it becomes null by itself if the drag object is deleted first.
QPointer<QDrag> dragcourant;
QString iconeglisserservice;
}  // namespace

namespace glisser {

QMimeData* donnees(const QString& etiquette, const QString& texte) {
  auto* m = new QMimeData;
  QByteArray b = etiquette.toUtf8();
  // Without a text no line feed is written, which lire takes as a tag alone.
  if (!texte.isEmpty()) b += '\n' + texte.toUtf8();
  m->setData(type, b);
  return m;
}

bool estdenous(const QMimeData* m) { return m && m->hasFormat(type); }

Contenu lire(const QMimeData* m) {
  if (!estdenous(m)) return {};
  const QString t = QString::fromUtf8(m->data(type));
  // The first line feed separates: "liste\na\nb" reads as tag "liste" and text "a\nb". The text
  // may hold line feeds, the tag may not.
  const qsizetype n = t.indexOf(QLatin1Char('\n'));
  if (n < 0) return {t, QString()};
  return {t.left(n), t.mid(n + 1)};
}

void demarrer(QWidget* source, const QString& texte, const QPixmap& icone) {
  // The source's "Tag" names the drag when it has one, its own name otherwise.
  const QString etiquette = source->property("Tag").toString();
  demarrer(source, Contenu{etiquette.isEmpty() ? source->objectName() : etiquette, texte}, icone);
}

void demarrer(QWidget* source, const Contenu& contenu, const QPixmap& icone) {
  auto* drag = new QDrag(source);
  // The drag takes ownership of the data.
  drag->setMimeData(donnees(contenu.etiquette, contenu.texte));
  if (!icone.isNull()) drag->setPixmap(icone);
  dragcourant = drag;
  iconeglisserservice.clear();
  {
    // The end of the session waits for the drop.
    const signauxfin::Retenue retenue;
    if (lanceurglisser) lanceurglisser(drag);
    else drag->exec(Qt::CopyAction | Qt::MoveAction);
  }
  // exec returns after the drop or the cancelling, so changericone no longer finds a drag from
  // here on.
  dragcourant = nullptr;
}

void changericone(const QPixmap& icone, const QString& nom) {
  // The name is recorded even when there is no running drag or the icon is null.
  iconeglisserservice = nom;
  if (dragcourant && !icone.isNull()) dragcourant->setPixmap(icone);
}

QString iconecourante() { return iconeglisserservice; }

void fixerlanceur(std::function<void(QDrag*)> lanceur) { lanceurglisser = std::move(lanceur); }

}  // namespace glisser
