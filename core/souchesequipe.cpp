/*
 * Builds the names of the per-team files from one table of stems, made at the first call and
 * returned by reference afterwards.
 */
#include "core/souchesequipe.h"

QString SoucheEquipe::nom(int numero) const {
  // Two is a minimum width, not a limit: 3 gives "BUT03.BRL", 112 would give "BUT112.BRL".
  return QString::fromLatin1(souche) + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')) +
         QString::fromLatin1(extension);
}

const std::vector<SoucheEquipe>& souchesequipe() {
  static const std::vector<SoucheEquipe> s{{"BUT", ".BRL"},    {"J", ".BRL"},       {"EQUIP", ".BRL"},
                                           {"Absents", ".BRL"}, {"Coupes", ".BRL"},  {"ButCoupes", ".BRL"},
                                           {"LOUPES", ".BRL"},  {"Compo", ".BRL"},   {"Photo", ".BRL"},
                                           {"RELIQ", ".BRL"},   {"tablho", ".BRL"},  {"Abs", ".EBR"},
                                           {"Butcon", ".EBR"}};
  return s;
}
