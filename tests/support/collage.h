#pragma once
// A text pasted as the user pastes it into the focused control: put on the
// clipboard, then Ctrl+V with the control character the keyboard gives, not a "v".
#include <QApplication>
#include <QClipboard>
#include <QTest>

inline QWidget* colleraucontrole(const QString& texte) {
  QWidget* w = QApplication::focusWidget();
  if (!w) return nullptr;
  QGuiApplication::clipboard()->setText(texte);
  QTest::sendKeyEvent(QTest::Click, w, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
  return w;
}
