/*
 * Loads the welcome-screen record into G().enrlogo and writes it back. Ouvrlog opens the file
 * number that modifierlogo later writes through, so it has to run first. When it does not take an
 * existing record, it builds a default one from the screen size and the image folder, writes it,
 * then reads it back, so memory is filled from the file in both cases.
 */
#include "core/logo.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "socle/chemins.h"
#include "core/globales.h"
#include "core/piege.h"

namespace {

constexpr int hauteurEntree = 7080;  // the welcome window as designed, in twips
constexpr int largeurEntree = 9450;

// The screen in twips (15 to a pixel).
QSize ecranTwips() {
  // Without a screen, 800 x 600 pixels are assumed, which gives 12000 x 9000 twips.
  const QScreen* e = QGuiApplication::primaryScreen();
  const QSize s = e ? e->geometry().size() : QSize(800, 600);
  return s * 15;
}

LogoRec logodefaut() {
  // Local, so that the default tables of other files may use the same short names.
  const auto I = [](int v) { return Valeur::entier(int16_t(v)); };
  // Takes an unsigned value so that a colour such as 0x8000000F, above the largest int32_t, keeps
  // its bits.
  const auto L = [](uint32_t v) { return Valeur::entierlong(int32_t(v)); };
  const auto S = [](double v) { return Valeur::simple(float(v)); };
  const auto B = [](bool v) { return Valeur::booleen(v); };
  const auto T = [](const QString& v) { return Valeur::texte(v); };
  const QSize ecran = ecranTwips();
  const QString& images = G().dossierimages;
  const QString bureau = QStringLiteral("- Président : M. Jean Martin\r\n- Vice Président : Paul Durand\r\n"
                                        "- Entraineur : Marc Petit");
  // The order is the slot order: the thirteenth value is slot 12, the club title. Slots 1 and 2
  // centre the window: on a screen 9000 twips high, (9000 - 7080) / 2 = 960.
  const std::vector<Valeur> v{
      T("58.JPG"), S((ecran.height() - hauteurEntree) / 2.0), S((ecran.width() - largeurEntree) / 2.0),
      I(hauteurEntree), I(largeurEntree), L(0x88B0C8), T(images + "coupe de foot.gif"), I(2000), I(400), I(3000),
      I(1600), B(true), T("Football Club de ???"), T("1~02821500"), T("Times New Roman"), I(36), L(0x808000),
      B(true), B(true), B(true),
      T(images + "foot002.gif"), I(3700), I(7800), I(0), L(0x8000000F), I(180), I(1000), I(600), I(600),
      T("Club fondé en ..."),
      T("33.JPG"), T("Ms Sans Serif"), I(10), L(0xFF0000), B(true), B(false), B(false), B(true), B(true), I(1),
      I(0), L(0x8000000F), I(5700), I(5500), T("11"), T("15"), T(bureau), T("Ms Sans Serif"), I(10), L(0x808000),
      B(true), B(false), B(false), I(0), I(0), I(5500), I(500), I(0), B(false), I(1),
      I(0), B(true), B(true), T(images + "logo_bralo-II.gif"), I(2000), I(2600), I(1950), I(5000), B(true), I(0)};
  LogoRec r;
  // The table must hold LogoRec::nombre values, 70, as each slot takes the one at its own index.
  for (int i = 0; i < LogoRec::nombre; ++i) r[i] = v[size_t(i)];
  return r;
}

// Decoded into a local record and assigned last, so a read that throws leaves dans as it was.
void lirelogo(LogoRec& dans) {
  std::vector<char> b(LogoRec::longueur);
  fichier(numero::logo).lire(1, b.data());
  LogoRec r;
  r.lire(b.data());
  dans = r;
}

}  // namespace

bool modifierlogo(const std::function<bool(LogoRec&)>& changer) {
  return G().enrlogo.modifier(changer, [](const LogoRec& r) {
    std::vector<char> b(LogoRec::longueur);
    r.ecrire(b.data());
    fichier(numero::logo).ecrire(1, b.data());
  });
}

void Ouvrlog(int16_t mode) {
  souspiege(QStringLiteral("\"Ouvrlog\" de Bralo"), [mode] {
    FichierAleatoire& f = fichier(numero::logo);
    f.fermer();
    f.ouvrir(chemins::resoudre(G().dossierappli, QStringLiteral("LOGO_.BRL")), LogoRec::longueur);
    // Mode 0 writes the default even over an existing record.
    if (mode != 0 && f.nombreEnregistrements() > 0) {
      lirelogo(G().enrlogo.memoireseule());
      return;
    }
    const LogoRec defaut = logodefaut();
    std::vector<char> b(LogoRec::longueur);
    defaut.ecrire(b.data());
    f.ecrire(1, b.data());
    lirelogo(G().enrlogo.memoireseule());
  });
}

QString intituleclub() { return G().enrlogo[slotlogo::intituleclub].verstexte(); }
