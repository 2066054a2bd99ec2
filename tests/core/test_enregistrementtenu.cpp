// A record kept in memory: read through const access only, changed by a
// write that held or by its memory-only access.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/logo.h"
#include "core/parametres.h"
#include "core/pararec.h"
#include "core/reglages.h"
#include "core/reglagesrec.h"

// The type is the proof: a change through the reading access does not
// compile, where the plain record takes it; nor does a write of the holder as
// memory holds it, by the record writer or by its file's own writer.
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
template <class T>
concept EcritParLesParametres = requires(const T& t) { ecrireenregistrementparametres(1, t); };
template <class T>
concept EcritParLesReglages = requires(const T& t) { ecrirereglages(t); };
template <class T>
concept EcritParLeLogo = requires(const T& t) { ecrirelogo(t); };

static_assert(SlotAffectable<ParaRec> && !SlotAffectable<EnregistrementTenu<ParaRec>>);
static_assert(RemplacableParUnRecord<ParaRec> && !RemplacableParUnRecord<EnregistrementTenu<ParaRec>>);
static_assert(RemplacableParUnAutre<ParaRec> && !RemplacableParUnAutre<EnregistrementTenu<ParaRec>> &&
              !RemplacableParUnAutre<ReglagesTenus>);
static_assert(OptionAffectable<ReglagesRec> && !OptionAffectable<ReglagesTenus>);
static_assert(TexteAffectable<ReglagesRec> && !TexteAffectable<ReglagesTenus>);
static_assert(LisibleDansLui<ParaRec> && !LisibleDansLui<EnregistrementTenu<ParaRec>>);
static_assert(EcritTelQuel<ParaRec> && !EcritTelQuel<EnregistrementTenu<ParaRec>> && !EcritTelQuel<ReglagesTenus>);
static_assert(EcritParLesParametres<ParaRec> && !EcritParLesParametres<EnregistrementTenu<ParaRec>>);
static_assert(!EcritParLesReglages<ReglagesRec> && !EcritParLesReglages<ReglagesTenus>);
static_assert(!EcritParLeLogo<LogoRec> && !EcritParLeLogo<EnregistrementTenu<LogoRec>>);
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

// A memory-only change goes to the file with the next write from memory, and
// is left out of a write from the record as the file holds it.
TEST(EnregistrementTenu, UnChangementEnMemoireSeulePartAvecLaProchaineEcritureDepuisLaMemoire) {
  for (const bool depuislefichier : {false, true}) {
    SCOPED_TRACE(depuislefichier);
    EnregistrementTenu<ParaRec> t;
    t.memoireseule()[5] = Valeur::entier(2);
    ParaRec fichier;
    fichier[5] = Valeur::entier(1);
    ParaRec ecrit;
    const auto changer = [](ParaRec& r) { r[6] = Valeur::entier(9); };
    const auto ecrire = [&](const ParaRec& r) { ecrit = r; };
    EXPECT_TRUE(depuislefichier ? t.modifierdepuis(fichier, changer, ecrire) : t.modifier(changer, ecrire));
    EXPECT_EQ(ecrit[5].versentier(), depuislefichier ? 1 : 2);
    EXPECT_EQ(ecrit[6].versentier(), 9);
    EXPECT_EQ(t[5].versentier(), ecrit[5].versentier());  // memory is what was written
  }
}
