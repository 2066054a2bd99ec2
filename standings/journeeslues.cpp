#include "standings/journeeslues.h"

#include <QFile>

#include "core/ansi.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/octets.h"
#include "core/rencontres.h"

QStringView vue(const std::array<char16_t, 3>& champ) {
  return textebuts(QStringView(champ.data(), qsizetype(champ.size())));
}

JourneesLues::JourneesLues(const EquipesLues& equipes, int matchsParJour)
    : equipes_(equipes), matchs_(matchsParJour) {}

namespace {

void champButs(const char* p, std::array<char16_t, 3>& dest) {
  for (size_t i = 0; i < dest.size(); ++i) dest[i] = ansi::caractere(static_cast<unsigned char>(p[i])).unicode();
}

}  // namespace

const std::optional<std::vector<MatchLu>>& JourneesLues::journee(int d) {
  auto it = jours_.find(d);
  if (it != jours_.end()) return it->second;
  std::optional<std::vector<MatchLu>>& jour = jours_[d];
  QFile f(cheminCourant(nomFichierNumerote("JOURN", d)));
  QByteArray contenu;
  if (f.exists()) {
    if (!f.open(QIODevice::ReadOnly)) return jour;
    contenu = f.readAll();
  }
  using O = JournRec::Offsets;
  std::vector<MatchLu> matchs;
  const int complets = int(contenu.size() / JournRec::longueur);
  for (int k = 0; k < matchs_ && k < complets; ++k) {
    const char* r = contenu.constData() + qsizetype(k) * JournRec::longueur;
    MatchLu m;
    m.dom = equipes_.cleBrute(r + O::equipedom);
    m.ext = equipes_.cleBrute(r + O::equipeext);
    champButs(r + O::butsdom, m.butsdom);
    champButs(r + O::butsext, m.butsext);
    m.tirsaubut = octets::lireInt16(r + O::tirsaubut);
    matchs.push_back(m);
  }
  jour = std::move(matchs);
  return jour;
}
