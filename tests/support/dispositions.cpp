/*
 * Measures the labels and buttons of a window and returns one line of text for each fault found.
 * Three passes run in turn: visible labels against each other, each label's text against its own
 * room, then labels and buttons against their parent's edges. Sizes are read as they stand, so the
 * layout must be settled before the call.
 */
#include "support/dispositions.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace {

QString nomde(const QWidget* w) {
  const auto* l = qobject_cast<const QLabel*>(w);
  return QStringLiteral("%1 \"%2\"").arg(w->objectName(), l ? l->text().left(30) : QString());
}

// A label showing text (not a picture) that the user can see.
bool etiquettevisible(const QLabel* l, const QWidget* fenetre) {
  // isVisibleTo counts a label as visible if it would show once the window does, so the window
  // itself may still be hidden.
  return l->isVisibleTo(fenetre) && !l->text().trimmed().isEmpty() && l->width() > 0 && l->height() > 0 &&
         !l->objectName().startsWith(QLatin1String("qt_"));
}

bool texteriche(const QLabel* l) {
  return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

}  // namespace

QStringList defautsdisposition(QWidget* fenetre) {
  QStringList defauts;
  QList<QLabel*> etiquettes;
  for (QLabel* l : fenetre->findChildren<QLabel*>())
    if (etiquettevisible(l, fenetre)) etiquettes << l;
  // Labels may have different parents, so their rectangles are compared in the window's
  // coordinates.
  const auto rect = [fenetre](const QWidget* w) { return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()); };
  // Starting j after i tests each pair once. Labels that merely touch do not intersect.
  for (qsizetype i = 0; i < etiquettes.size(); ++i)
    for (qsizetype j = i + 1; j < etiquettes.size(); ++j)
      if (rect(etiquettes[i]).intersects(rect(etiquettes[j])))
        defauts << QStringLiteral("over each other: %1 and %2").arg(nomde(etiquettes[i]), nomde(etiquettes[j]));
  for (QLabel* l : etiquettes) {
    // Font metrics would measure the tags as if they were text.
    if (texteriche(l)) continue;
    const QRect dedans = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
    const QFontMetrics m(l->font());
    // A wrapped label adapts to its width, so only its height is checked; the 0 keeps the width
    // test from failing.
    const QSize besoin = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : m.size(0, l->text());
    // One pixel of excess width is tolerated: in 100 pixels, a text of 101 passes and one of 102
    // is reported.
    if (besoin.width() > dedans.width() + 1 || besoin.height() > l->height())
      defauts << QStringLiteral("cut: %1 needs %2 x %3 in %4 x %5")
                     .arg(nomde(l))
                     .arg(besoin.width())
                     .arg(besoin.height())
                     .arg(dedans.width())
                     .arg(l->height());
  }
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    QWidget* p = w->parentWidget();
    if (!p || w->isWindow() || !w->isVisibleTo(fenetre) || w->width() == 0) continue;
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w)) continue;
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    // The geometry is relative to the parent: in a panel 100 wide, a button at x = 60 and 50 wide
    // ends at 110 and is reported.
    if (!p->rect().contains(w->geometry()))
      defauts << QStringLiteral("past the edge of %1: %2").arg(p->objectName(), nomde(w));
  }
  return defauts;
}
