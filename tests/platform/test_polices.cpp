#include <gtest/gtest.h>

#include <QString>

#include "platform/ui/polices.h"

namespace {

QString fichierchoisi(FcConfig* c, const char* nom) {
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(nom));
  FcConfigSubstitute(c, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult r = FcResultNoMatch;
  FcPattern* choisi = FcFontMatch(c, p, &r);
  FcChar8* f = nullptr;
  const QString fichier = choisi && FcPatternGetString(choisi, FC_FILE, 0, &f) == FcResultMatch
                              ? QString::fromUtf8(reinterpret_cast<const char*>(f))
                              : QString();
  if (choisi) FcPatternDestroy(choisi);
  FcPatternDestroy(p);
  return fichier;
}

}  // namespace

// The families the windows ask for are matched to the same files as with the
// configuration fontconfig loads itself: its rules and aliases all read.
TEST(Polices, LaConfigurationChoisitLesMemesFichiersQueFontconfig) {
  FcConfig* notre = polices::configurationsysteme();
  ASSERT_NE(notre, nullptr);
  FcConfig* sienne = FcInitLoadConfigAndFonts();
  ASSERT_NE(sienne, nullptr);
  for (const char* nom : {"Times New Roman:bold:italic", "Arial", "MS Sans Serif", "Courier New:bold", "sans-serif",
                          "serif:italic", "monospace"}) {
    const QString f = fichierchoisi(notre, nom);
    EXPECT_FALSE(f.isEmpty()) << nom;
    EXPECT_EQ(f, fichierchoisi(sienne, nom)) << nom;
  }
  FcConfigDestroy(notre);
  FcConfigDestroy(sienne);
}
