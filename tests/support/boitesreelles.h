#pragma once
// While it lives, the program's real boxes run, no responder answering them:
// each time a modal box is up, `pendant` is handed it and must close it (a box
// brought back, as a file box after « Non », is handed again). `texteboite`
// gives a message box's text as it shows it.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ui/dialogues.h"

class BoitesReelles {
 public:
  explicit BoitesReelles(std::function<void(QDialog&)> pendant) : avant_(ui::repondeur()) {
    ui::installerRepondeur(nullptr);
    QObject::connect(&minuterie_, &QTimer::timeout, [this, pendant = std::move(pendant)] {
      auto* b = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!b || !b->isVisible()) return;
      pendant(*b);
      if (!b->isVisible()) return;
      ADD_FAILURE() << "La boîte est restée ouverte : " << b->windowTitle().toStdString();
      b->done(QDialog::Rejected);
    });
    minuterie_.start(0);
  }
  ~BoitesReelles() { ui::installerRepondeur(avant_); }
  BoitesReelles(const BoitesReelles&) = delete;
  BoitesReelles& operator=(const BoitesReelles&) = delete;

  static QString texteboite(const QDialog& b) {
    QString t;
    for (const QLabel* l : b.findChildren<QLabel*>()) t += l->text();
    return t;
  }

 private:
  ui::Repondeur* avant_;
  QTimer minuterie_;
};
