#include "socle/erreur.h"

ErreurExecution::ErreurExecution(int numero, QString description, int systeme)
    : numero_(numero), description_(std::move(description)), systeme_(systeme) {
  quoi_ = "Erreur " + std::to_string(numero_);
  if (!description_.isEmpty()) quoi_ += " : " + description_.toStdString();
}
