/*
 * Keeps the table that gives each zone its background, as one record on disk with a copy in
 * G().enrtextures. ouvrirtextures must run first: it creates or repairs the file, opens it and
 * fills the copy. Reads through entreetexture then use memory alone, while changes go through
 * modifiertextures, which starts from the file's record. changertexture passes a zone to the
 * editing window through globals.
 */
#include "core/textures.h"

#include <QFileInfo>
#include <QStringList>

#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "platform/ui/dialogues.h"

namespace {

const QString nomtable = QStringLiteral("textures.BRL");

// Zones 0 to 202 as the defaults give them; "-" stands for an empty entry.
const char* const tabledefaut =
    "55.JPG 58.JPG 51.JPG 43.JPG 61.JPG 1~25500001 09.JPG 58.JPG 73.JPG 1~00000001 "
    "58.JPG 09.JPG 68.JPG 1~00000000 46.JPG 61.JPG 0~25525400 33.JPG 62.JPG 09.JPG "
    "09.JPG 73.JPG 58.JPG 58.JPG 62.JPG 70.JPG 51.JPG 61.JPG 57.JPG 13.JPG "
    "16.JPG 61.JPG 59.JPG 61.JPG 57.JPG 62.JPG 27.JPG 70.JPG 73.JPG 61.JPG "
    "61.JPG 62.JPG 01.JPG 08.JPG 65.JPG 61.JPG 43.JPG 62.JPG 61.JPG 62.JPG "
    "62.JPG 21.JPG 62.JPG 0~00020501 67.JPG 73.JPG 41.JPG 2~25525500 2~25525500 2~25525500 "
    "2~25525500 62.JPG 67.JPG 48.JPG 41.JPG 61.JPG 33.JPG 61.JPG 04.JPG - "
    "- 58.JPG 61.JPG 33.JPG 16.JPG 33.JPG 55.JPG 13.JPG 61.JPG 49.JPG "
    "61.JPG 40.JPG 01.JPG 09.JPG 33.JPG 41.JPG 46.JPG 17.JPG 58.JPG 61.JPG "
    "0~18625510 22.JPG 61.JPG 62.JPG 61.JPG 33.JPG 59.JPG 21.JPG 45.JPG 43.JPG "
    "67.JPG 70.JPG 67.JPG 67.JPG 33.JPG 0~25525500 00.JPG 09.JPG 68.JPG 57.JPG "
    "62.JPG 62.JPG 69.JPG 09.JPG 61.JPG 2~25310701 62.JPG 16.JPG 43.JPG 57.JPG "
    "33.JPG 24.JPG 2~23023500 67.JPG 24.JPG 09.JPG 49.JPG 62.JPG 61.JPG 0~00025311 "
    "43.JPG 58.JPG 61.JPG 45.JPG 61.JPG 65.JPG 24.JPG 62.JPG 57.JPG 32768 "
    "16777166 0~25525500 23.JPG 21.JPG 21.JPG 21.JPG 21.JPG 21.JPG 56.JPG 57.JPG "
    "3~00000001 24.JPG 3~00000000 43.JPG 62.JPG 33.JPG 16.JPG 62.JPG 62.JPG 62.JPG "
    "36.JPG 62.JPG 19.JPG 64.JPG 45.JPG 62.JPG 61.JPG 09.JPG 09.JPG 09.JPG "
    "61.JPG 58.JPG 43.JPG 09.JPG 21.JPG 61.JPG 15.JPG 46.JPG 43.JPG 43.JPG "
    "09.JPG 63.JPG 52.JPG 61.JPG 43.JPG 62.JPG 62.JPG 27.JPG 61.JPG 61.JPG "
    "73.JPG 44.JPG 61.JPG 61.JPG 61.JPG 73.JPG 64.JPG 62.JPG 58.JPG 58.JPG "
    "73.JPG 61.JPG 61.JPG";

}  // namespace

QString fichiertextures() { return chemins::resoudre(chemins::sansSeparateurFinal(G().dossiertextures), nomtable); }

void modifiertextures(const std::function<void(TexturesRec&)>& changer) {
  // Starts from the file and not from memory, so a change to one zone keeps whatever the record on
  // disk holds for the others.
  TexturesRec lu;
  lireenr(numero::textures, 1, lu);
  G().enrtextures.modifierdepuis(std::move(lu), changer, [](const TexturesRec& r) { ecrireenr(numero::textures, 1, r); });
}

void texturesdefaut() {
  fichier(numero::textures).ouvrir(fichiertextures(), TexturesRec::longueur);
  modifiertextures([](TexturesRec& r) {
    // Each table row but the last ends with a blank, so the joined literals split cleanly into 203
    // entries. The two "-" fall on zones 69 and 70 and become empty, as do zones 203 to 250, which
    // have no default.
    const QStringList defauts = QString::fromLatin1(tabledefaut).split(QLatin1Char(' '));
    for (int z = 0; z < TexturesRec::nombrezones; ++z)
      r.zones[size_t(z)] = z < defauts.size() && defauts[z] != QLatin1String("-") ? defauts[z] : QString();
    const int32_t couleurs[] = {0xCCFFFF, 0, 0, 585, 7125, 1, 1, 1};
    for (size_t i = 0; i < std::size(couleurs); ++i) r.couleurs[i] = couleurs[i];
  });
}

void ouvrirtextures() {
  // A table cut short (a first start on a full disk) gets its defaults again.
  const QFileInfo table(fichiertextures());
  // One record takes 251 x 12 bytes of entries and 11 x 4 of colours, 3056 in all; a smaller file
  // cannot hold it.
  if (!table.exists() || table.size() < TexturesRec::longueur) texturesdefaut();
  fichier(numero::textures).ouvrir(fichiertextures(), TexturesRec::longueur);
  relireenrtextures();
}

void relireenrtextures() { lireenr(numero::textures, 1, G().enrtextures.memoireseule()); }

QString entreetexture(int zone) {
  // Reading an unknown zone gives an empty entry, whereas inscrireentreetexture throws for it, so
  // that a choice is not lost silently.
  if (zone < 0 || zone >= TexturesRec::nombrezones) return QString();
  return G().enrtextures->zones[size_t(zone)].trimmed();
}

void inscrireentreetexture(int zone, const QString& entree) {
  if (zone < 0 || zone >= TexturesRec::nombrezones) throw ErreurExecution(erreurs::indiceHorsLimites);
  modifiertextures([&](TexturesRec& r) { r.zones[size_t(zone)] = entree; });
}

bool texturesactives() {
  if (G().enrreglages.textures() == 1) return true;
  ui::msgbox(QStringLiteral("La fonction d'affichage des fonds d'écran est désactivée.") + QStringLiteral("\r\n") +
                 QStringLiteral("(Ecran des résultats puis Menu options/paramètres)"),
             ui::style::OK | ui::style::Critique, QStringLiteral("Fonds d'écran"));
  return false;
}

void changertexture(int16_t zone, int16_t genre, QWidget* controle) {
  if (!texturesactives()) return;
  Globales& g = G();
  // These globals are set before affichermodal because the window takes no arguments and looks its
  // zone up in them. For kind 1 controleactif is left alone, as the target is then feuilleactive.
  g.numzone = zone;
  g.typezone = genre;
  if (genre != 1) g.controleactif = controle;
  fenetres::affichermodal(QStringLiteral("texture"));
}
