#include "standings/journeeslues.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <QFile>

#include "socle/ansi.h"
#include "socle/chemins.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/octets.h"
#include "core/rencontres.h"

QStringView vue(const std::array<char16_t, 3>& champ) {
  return textebuts(QStringView(champ.data(), qsizetype(champ.size())));
}

ButsLus lirebuts(const std::array<char16_t, 3>& champ) {
  ButsLus b;
  const QStringView t = vue(champ);
  b.valeur = valeurbuts(t);
  b.lettre = champ[0];
  if (b.lettre == u'P') b.pointsP = valeurbuts(QStringView(champ.data() + 1, 2));
  b.compte = !t.isEmpty() && t != u"FG";
  return b;
}

JourneesLues::JourneesLues(const EquipesLues& equipes, int matchsParJour)
    : equipes_(equipes), matchs_(matchsParJour), cle_(equipes.signature + QByteArray::number(matchsParJour)) {
  saison::actualiser();  // the changes from outside, once for all the days this computation reads
}

JourneesLues::JourneesLues(const EquipesLues& equipes, int matchsParJour, std::vector<QByteArray> enmemoire)
    : equipes_(equipes), matchs_(matchsParJour), enmemoire_(std::move(enmemoire)) {}

namespace {

// A small file in as few system calls as possible: a season reads dozens of
// them for every standings view. At most `plafond` bytes (what the reader
// uses): a huge file costs no more. nullopt when it cannot be read; a missing
// file is empty.
std::optional<QByteArray> lireentier(const QString& nom, qsizetype plafond) {
  // A regular file only: a FIFO or a link to a device would block or never end.
  const QString exact = G().repertoirecourant + QLatin1Char('/') + nom;
  int fd = chemins::ouvrirordinaire(exact, O_RDONLY);
  if (fd < 0 && errno == ENOENT) {
    // A folder brought from Windows may spell the name in another case.
    const QString resolu = cheminCourant(nom);
    if (resolu == exact) return QByteArray();
    fd = chemins::ouvrirordinaire(resolu, O_RDONLY);
    if (fd < 0 && errno == ENOENT) return QByteArray();
  }
  if (fd < 0) return std::nullopt;
  QByteArray b;
  constexpr qsizetype bloc = 16384;
  while (b.size() < plafond) {
    const qsizetype debut = b.size();
    const qsizetype voulu = std::min(bloc, plafond - debut);
    b.resize(debut + voulu);
    const ssize_t n = ::read(fd, b.data() + debut, size_t(voulu));
    if (n < 0 && errno == EINTR) {
      b.resize(debut);
      continue;
    }
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    b.resize(debut + n);
    if (n < voulu) break;  // a regular file gives all it has: a short read is its end
  }
  ::close(fd);
  return b;
}

void champButs(const char* p, std::array<char16_t, 3>& dest) {
  for (size_t i = 0; i < dest.size(); ++i) dest[i] = ansi::caractere(static_cast<unsigned char>(p[i])).unicode();
}

std::vector<MatchLu> reduirejournee(const QByteArray& contenu, const EquipesLues& equipes, int nbmatchs) {
  using O = JournRec::Offsets;
  std::vector<MatchLu> matchs;
  const int complets = int(contenu.size() / JournRec::longueur);
  for (int k = 0; k < nbmatchs && k < complets; ++k) {
    const char* r = contenu.constData() + qsizetype(k) * JournRec::longueur;
    MatchLu m;
    m.dom = equipes.cleBrute(r + O::equipedom);
    m.ext = equipes.cleBrute(r + O::equipeext);
    champButs(r + O::butsdom, m.butsdom);
    champButs(r + O::butsext, m.butsext);
    m.scoredom = lirebuts(m.butsdom);
    m.scoreext = lirebuts(m.butsext);
    m.tirsaubut = octets::lireInt16(r + O::tirsaubut);
    matchs.push_back(m);
  }
  return matchs;
}

// The versions of the days the last computations were given: while the
// season forgets nothing, the next computation takes them without asking it
// (no name made, no lookup).
struct JoursTenus {
  quint64 generation = 0;
  QString dossier;
  std::vector<saison::Version> versions;  // by day
  // By day: the day reduced for the key cles[d], from versions[d].
  std::vector<QByteArray> cles;
  std::vector<std::shared_ptr<const void>> reduits;
};

JoursTenus& jourstenus() {
  static JoursTenus t;
  return t;
}

saison::Version versionjour(int d) {
  JoursTenus& t = jourstenus();
  const QString& dossier = G().repertoirecourant;
  if (t.generation == saison::generation() && t.dossier == dossier && size_t(d) < t.versions.size() &&
      t.versions[size_t(d)])
    return t.versions[size_t(d)];
  saison::Version v = saison::fichiersansverifier(nomFichierNumerote("JOURN", d));
  if (!v) return v;
  if (t.generation != saison::generation() || t.dossier != dossier) {
    t.generation = saison::generation();
    t.dossier = dossier;
    t.versions.clear();
    t.cles.clear();
    t.reduits.clear();
  }
  if (size_t(d) >= t.versions.size()) {
    t.versions.resize(size_t(d) + 1);
    t.cles.resize(size_t(d) + 1);
    t.reduits.resize(size_t(d) + 1);
  }
  t.versions[size_t(d)] = v;
  t.reduits[size_t(d)].reset();
  return v;
}

}  // namespace

const JourneesLues::Jour& JourneesLues::charger(int d) {
  static const Jour aucun;
  if (d < 0) return aucun;
  if (size_t(d) >= jours_.size()) jours_.resize(size_t(d) + 1, nullptr);
  const int nbcles = equipes_.nombre();
  auto reduire = [this, nbcles](const std::optional<QByteArray>& octets) {
    Jour j;
    if (!octets) return j;
    j.matchs = reduirejournee(*octets, equipes_, matchs_);
    j.premiers.assign(size_t(nbcles), int(j.matchs->size()));
    j.fins.assign(size_t(nbcles), 0);
    for (const MatchLu& m : *j.matchs)
      for (const ButsLus* b : {&m.scoredom, &m.scoreext})
        j.maxbuts = std::max({j.maxbuts, std::abs(b->valeur), std::abs(b->pointsP)});
    for (int k = int(j.matchs->size()) - 1; k >= 0; --k) {
      for (int cle : {(*j.matchs)[size_t(k)].dom, (*j.matchs)[size_t(k)].ext}) {
        if (cle < 0 || cle >= nbcles) continue;
        j.premiers[size_t(cle)] = k;
        if (j.fins[size_t(cle)] == 0) j.fins[size_t(cle)] = k + 1;
      }
    }
    return j;
  };
  if (enmemoire_) {
    Jour& jour = lus_[d];
    jour = reduire(d >= 1 && size_t(d) <= enmemoire_->size() ? (*enmemoire_)[size_t(d - 1)] : QByteArray());
    jours_[size_t(d)] = &jour;
    return jour;
  }
  if (const saison::Version v = versionjour(d)) {
    // The day reduced by the last computation, when it was for the same teams.
    JoursTenus& t = jourstenus();
    std::shared_ptr<const Jour> jour;
    if (t.reduits[size_t(d)] && t.cles[size_t(d)] == cle_) {
      jour = std::static_pointer_cast<const Jour>(t.reduits[size_t(d)]);
    } else {
      jour = v->partage<Jour>(cle_, [&](const QByteArray& octets) { return reduire(octets); });
      t.cles[size_t(d)] = cle_;
      t.reduits[size_t(d)] = jour;
    }
    tenues_.push_back(jour);
    jours_[size_t(d)] = jour.get();
    return *jour;
  }
  Jour& jour = lus_[d];
  jour = reduire(lireentier(nomFichierNumerote("JOURN", d), qsizetype(std::max(matchs_, 0)) * JournRec::longueur));
  jours_[size_t(d)] = &jour;
  return jour;
}

const std::vector<JourneesLues::Rencontre>& JourneesLues::rencontres(int a, int b, int dernier) {
  static const std::vector<Rencontre> aucune;
  const int n = equipes_.nombre();
  if (a < 0 || b < 0 || a >= n || b >= n || a == b) return aucune;
  if (rencontres_.empty()) rencontres_.resize(size_t(n) * size_t(n));
  for (int k = indexe_ + 1; k <= dernier; ++k) {
    const Jour& j = lire(k);
    if (!j.matchs) continue;
    for (const MatchLu& m : *j.matchs) {
      if (m.dom < 0 || m.ext < 0 || m.dom >= n || m.ext >= n || m.dom == m.ext) continue;
      std::vector<Rencontre>& r = rencontres_[size_t(std::min(m.dom, m.ext)) * size_t(n) + size_t(std::max(m.dom, m.ext))];
      if (!r.empty() && r.back().jour == k) continue;  // only the first of the day
      r.push_back(Rencontre{k, m.dom, m.ext, m.scoredom.valeur, m.scoreext.valeur});
    }
  }
  indexe_ = std::max(indexe_, dernier);
  return rencontres_[size_t(std::min(a, b)) * size_t(n) + size_t(std::max(a, b))];
}
