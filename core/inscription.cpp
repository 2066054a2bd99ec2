/*
 * Hands the window registry a text name and a factory for each shared core window.
 */
#include "core/inscription.h"

#include "core/astuces.h"
#include "core/attente.h"
#include "core/fenetres.h"
#include "core/optld.h"
#include "core/texture.h"

void inscrirecore() {
  using fenetres::inscrire;
  // A lambda builds its window only when called, and a new one each time.
  inscrire(QStringLiteral("attente"), [] { return new attente; });
  inscrire(QStringLiteral("texture"), [] { return new texture; });
  inscrire(QStringLiteral("astuces"), [] { return new astuces; });
  inscrire(QStringLiteral("optld"), [] { return new optld; });
}
