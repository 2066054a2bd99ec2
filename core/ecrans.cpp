/*
 * Gives run-time access to the constant screen table by QString name, and to the layout-changed
 * marks by screen number.
 */
#include "core/ecrans.h"

#include "core/globales.h"

namespace ecran {

const Ecran* trouver(const QString& fenetre) {
  const QByteArray nom = fenetre.toUtf8();
  return trouver(std::string_view(nom.constData(), size_t(nom.size())));
}

int nombremarques() { return nombre(); }

QString dispositionde(const QString& fenetre) {
  const Ecran* e = trouver(fenetre);
  return e && e->disposition != "*" ? QString::fromUtf8(e->disposition.data(), qsizetype(e->disposition.size()))
                                    : QString();
}

bool modifiee(int n) {
  const auto& marques = G().grillemodifiee;
  // The -1 of a window without a grid screen number fails this range test and reads as unchanged.
  return n >= 0 && n < marques.size() && marques[n];
}

void marquer(int n, bool modifiee) {
  auto& marques = G().grillemodifiee;
  if (n >= 0 && n < marques.size()) marques[n] = modifiee;
}

}  // namespace ecran
