// The sound module (see moduleson.h): built as a library of its own, never
// part of the program's code.
#include "platform/son/moduleson.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {

QString& dernierson() {
  static QString d;
  return d;
}

// One effect for the whole run, owned by the application.
QPointer<QSoundEffect>& effetson() {
  static QPointer<QSoundEffect> e;
  return e;
}

}  // namespace

extern "C" {

Q_DECL_EXPORT int bralo_son_sortie() { return QMediaDevices::audioOutputs().isEmpty() ? 0 : 1; }

Q_DECL_EXPORT int bralo_son_jouer(const char16_t* chemin, int longueur) {
  dernierson() = QString(reinterpret_cast<const QChar*>(chemin), longueur);
  if (!QCoreApplication::instance() || !bralo_son_sortie()) return 0;
  QPointer<QSoundEffect>& effet = effetson();
  if (!effet) effet = new QSoundEffect(QCoreApplication::instance());
  effet->setSource(QUrl::fromLocalFile(dernierson()));
  effet->play();
  return 1;
}

Q_DECL_EXPORT const char16_t* bralo_son_dernier(int* longueur) {
  if (longueur) *longueur = int(dernierson().size());
  return dernierson().isNull() ? nullptr : reinterpret_cast<const char16_t*>(dernierson().utf16());
}

Q_DECL_EXPORT int bralo_son_joue() { return effetson() && effetson()->isPlaying() ? 1 : 0; }
}
