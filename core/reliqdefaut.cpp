#include <array>

#include "core/enregistrements.h"
#include "core/fichierscrees.h"
#include "core/globales.h"

namespace {

using Cadre = std::array<int16_t, 11>;

// What every default page has: no colour, the caption style cleared, texts blank.
void effacer(ReliqRec& r) {
  r.couleurs.fill(0);
  r.couleurslegende.fill(0);
  r.textescourts.fill(QString());
  r.textes.fill(QString());
  r.style.fill(0);
}

void modele1(ReliqRec& r) {
  effacer(r);
  r.cadre = Cadre{0, 6000, 1470, 2900, 2900, -1, 0, 0, 0, 0, 0};
  r.textescourts[0] = QStringLiteral("Football Club de ???");
  const QString titre = QStringLiteral("Zone libre, cliquez dessus pour définir un titre");
  r.textes = {G().dossierimages + QStringLiteral("clip.gif"), titre, titre};
}

// The call-up sheet template.
void modele2(ReliqRec& r) {
  effacer(r);
  r.cadre = Cadre{1, 1, 1, 48, -1, -1, -1, 1, 1, 0, 0};
  r.couleurs[0] = 255;
  r.textescourts = {QStringLiteral("15h00"), QStringLiteral("13h30"), QStringLiteral("Autocar"),
                    QStringLiteral("Convocation"), QStringLiteral("Times New Roman")};
  r.textes = {QStringLiteral("Tu es convoqué pour jouer contre"), QStringLiteral("Parking du stade"),
              QStringLiteral("En cas d'empêchement, prévenir M. Durand au 06 12 34 56 78 après 18h00")};
}

void modele3(ReliqRec& r) {
  const std::array<QString, 5> polices = r.textescourts;
  effacer(r);
  r.cadre = Cadre{28, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0};
  r.couleurs[0] = 8421504;  // mid grey
  // The first four short texts keep what was read.
  r.textescourts = polices;
  r.textescourts[4] = QStringLiteral("Times New Roman");
  r.textes[2] = QStringLiteral("http://www.example.org/club");
}

// The group photo with its caption.
void page4(ReliqRec& r) {
  effacer(r);
  r.cadre = Cadre{1, 400, 400, 4700, 7500, -1, 600, 5700, 0, 0, 0};
  r.textescourts[0] = QStringLiteral("Ms Sans Serif");
  r.textes[1] = QStringLiteral("Inscrivez ou modifiez ici la légende de cette photo (voir aide).");
  r.style = {8, 0, 0, 0, 1};
}

// Pictures and articles.
void page5(ReliqRec& r) {
  effacer(r);
  r.cadre = Cadre{1, 400, 400, 5500, 6800, -1, 1, 0, 0, 0, 0};
}

// Only the border: the other frame numbers keep what was read.
void page6(ReliqRec& r) {
  effacer(r);
  r.cadre[0] = 1;
}

void page7(ReliqRec& r) {
  effacer(r);
  r.cadre = Cadre{1, 400, 400, 4700, 7500, -1, 0, 0, 0, 0, 0};
}

}  // namespace

void reliqdefaut(int mode) {
  using Defaut = void (*)(ReliqRec&);
  static constexpr std::array<Defaut, 7> defauts = {modele1, modele2, modele3, page4, page5, page6, page7};
  ReliqRec& r = G().enrreliq;
  for (int n = mode <= 0 ? 1 : 4; n <= 7; ++n) {
    lireenr(numero::reliq, n, r);
    defauts[size_t(n - 1)](r);
    ecrireenr(numero::reliq, n, r);
  }
}
