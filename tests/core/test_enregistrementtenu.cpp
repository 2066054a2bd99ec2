// A record kept in memory: read through const access only, changed by a
// write that held or by its memory-only access.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/pararec.h"
#include "core/reglagesrec.h"

// The type is the proof: a change through the reading access does not
// compile, where the plain record takes it.
template <class T>
concept SlotAffectable = requires(T& t) { t[3] = Valeur(); };
template <class T>
concept RemplacableParUnRecord = requires(T& t) { t = ParaRec(); };
template <class T>
concept RemplacableParUnAutre = requires(T& t, const T& autre) { t = autre; };
template <class T>
concept OptionAffectable = requires(T& t) { t.textures() = int16_t(1); };
template <class T>
concept TexteAffectable = requires(T& t, const ChampTexte& c) { t.texte(c) = QString(); };
template <class T>
concept LisibleDansLui = requires(T& t) { lireenr(numero::para, 1, t); };
template <class T>
concept EcritTelQuel = requires(T& t) { ecrireenr(numero::para, 1, t); };

static_assert(SlotAffectable<ParaRec> && !SlotAffectable<EnregistrementTenu<ParaRec>>);
static_assert(RemplacableParUnRecord<ParaRec> && !RemplacableParUnRecord<EnregistrementTenu<ParaRec>>);
static_assert(RemplacableParUnAutre<ParaRec> && !RemplacableParUnAutre<EnregistrementTenu<ParaRec>> &&
              !RemplacableParUnAutre<ReglagesTenus>);
static_assert(OptionAffectable<ReglagesRec> && !OptionAffectable<ReglagesTenus>);
static_assert(TexteAffectable<ReglagesRec> && !TexteAffectable<ReglagesTenus>);
static_assert(LisibleDansLui<ParaRec> && !LisibleDansLui<EnregistrementTenu<ParaRec>>);
// Read, and written as it stands, it still is.
static_assert(EcritTelQuel<EnregistrementTenu<ParaRec>> && EcritTelQuel<ReglagesTenus>);
static_assert(requires(const EnregistrementTenu<ParaRec>& t) { t[3].versentier(); });

TEST(EnregistrementTenu, NeGardeQueCeQuiAEteEcrit) {
  struct Cas {
    const char* quoi;
    bool changer;   // the changer's answer
    bool echec;     // the write throws
    int ecritures;  // writes made
    int attendu;    // slot 5 in memory afterwards
  };
  const Cas cas[] = {
      {"écrit", true, false, 1, 7},
      {"écriture refusée", true, true, 1, 2},
      {"valeur refusée: rien d'écrit", false, false, 0, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EnregistrementTenu<ParaRec> t;
    t.memoireseule()[5] = Valeur::entier(2);
    int ecritures = 0;
    Valeur ecrite;
    const auto changer = [&](ParaRec& r) {
      r[5] = Valeur::entier(7);
      return c.changer;
    };
    const auto ecrire = [&](const ParaRec& r) {
      ++ecritures;
      ecrite = r[5];
      EXPECT_EQ(t[5].versentier(), 2);  // memory is stored only once the write returns
      if (c.echec) throw std::runtime_error("disque plein");
    };
    bool stocke = false;
    if (c.echec)
      EXPECT_THROW(t.modifier(changer, ecrire), std::runtime_error);
    else
      stocke = t.modifier(changer, ecrire);
    EXPECT_EQ(stocke, c.changer && !c.echec);
    EXPECT_EQ(ecritures, c.ecritures);
    if (ecritures) { EXPECT_EQ(ecrite.versentier(), 7); }
    EXPECT_EQ(t[5].versentier(), c.attendu);
  }
}
