/*
 * Loads a championship into memory for the engine and looks up ranks in its result. Teams and days
 * are read at once; the team files wait until a rule asks for them, through two functions sharing
 * one cache.
 */
#include "standings/moteurpur.h"

#include <memory>

#include "core/buteurs.h"
#include "core/equiprec.h"
#include "core/lecturesprivees.h"
#include "core/rencontres.h"

namespace moteurpur {

// With ordre {3, 1, 2}, team 1 has rank 2.
int Classement::rang(int equipe) const {
  for (size_t i = 0; i < ordre.size(); ++i)
    if (ordre[i] == equipe) return int(i) + 1;
  return 0;
}

int Classement::rang(const QString& nom) const {
  const QString cherche = nomcompare(nom);
  // Index i is record i + 1, whose place in ordre is the rank.
  for (size_t i = 0; i < equipes.size(); ++i)
    if (nomcompare(equipes[i].nomequipe) == cherche) return rang(int(i) + 1);
  return 0;
}

Entree lire(int nbjournees, const QString& dossier, int dureemitemps) {
  Entree e;
  const QVector<ClassemRec> equipes = lecturesprivees::equipes(dossier);
  e.equipes.assign(equipes.begin(), equipes.end());
  // Two teams make a match, so 17 teams give 8 per day.
  const int matchs = int(e.equipes.size()) / 2;
  for (int d = 1; d <= nbjournees; ++d) e.journees.push_back(lecturesprivees::journee(d, matchs, dossier));
  // The team files are read once each, when the rules first ask.
  struct Cache {
    std::map<int, std::optional<QVector<EquipRec>>> feuilles;
    std::map<int, std::optional<QVector<ButRec>>> buts;
  };
  // Shared ownership keeps the cache alive after lire returns, for as long as a copy of either
  // function exists.
  auto cache = std::make_shared<Cache>();
  e.fichiers.cartons = [cache, dossier, nbjournees](int equipe, int jour) -> std::optional<FichiersEquipe::Cartons> {
    auto it = cache->feuilles.find(equipe);
    if (it == cache->feuilles.end())
      it = cache->feuilles.emplace(equipe, lecturesprivees::feuilles(equipe, 1, nbjournees, dossier)).first;
    // An absent file is cached too, so it is looked for once.
    if (!it->second) return std::nullopt;
    if (jour < 1 || jour > it->second->size()) return FichiersEquipe::Cartons{};
    // The record is written back to its stored bytes, the form cartonsfeuille counts from.
    QByteArray octets(EquipRec::longueur, '\0');
    (*it->second)[jour - 1].ecrire(octets.data());
    return cartonsfeuille(octets);
  };
  e.fichiers.butsmitemps = [cache, dossier, nbjournees, dureemitemps](int equipe, int jour) -> std::optional<int> {
    auto it = cache->buts.find(equipe);
    if (it == cache->buts.end())
      it = cache->buts.emplace(equipe, lecturesprivees::buts(equipe, 1, nbjournees, dossier)).first;
    if (!it->second) return std::nullopt;
    if (jour < 1 || jour > it->second->size()) return 0;
    return butsavantmitemps((*it->second)[jour - 1].minutes, dureemitemps);
  };
  return e;
}

}  // namespace moteurpur
