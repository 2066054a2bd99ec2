/*
 * Loads Qt's French texts and installs them on the application; a failed load leaves traducteur
 * null, so a later call tries again.
 */
#include "core/traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool chargertraductions() {
  static QTranslator* traducteur = nullptr;
  if (traducteur) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  traducteur = t;
  return true;
}
