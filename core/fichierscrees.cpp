/*
 * Fills or converts whole data files record by record, through the shared buffers of G(), which
 * keep the last record handled. Since those buffers outlive each pass, a record is read, blanked
 * or reset before it is written, so that nothing of the previous one leaks into it.
 */
#include "core/fichierscrees.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

#include "socle/ansi.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/tempo.h"
#include "platform/ui/dialogues.h"

void initfichdivers(int garder) {
  Globales& g = G();
  std::array<char, ClassemRec::longueur> equipe;
  enregistrements::verifierLongueur<ClassemRec>(numero::classem);
  for (int i = 1; i <= g.nbequipes; ++i) {
    fichier(numero::classem).lire(i, equipe.data());
    g.enrclassem.lire(equipe.data());
    lireenr(numero::divers, i, g.enrdivers);
    // The team name is the first field of the teams record.
    g.enrdivers.nomequipe = ansi::lireChamp(equipe.data(), 25);
    // The reset wipes the name too, so it is set aside and put back; any other garder rewrites the
    // record with only its name refreshed.
    if (garder == 0) {
      const QString nom = g.enrdivers.nomequipe;
      g.enrdivers = FichDiversRec();
      g.enrdivers.nomequipe = nom;
    }
    ecrireenr(numero::divers, i, g.enrdivers);
  }
}

namespace {

void cadrer(PhotoRec& r, int16_t largeur, int16_t hauteur, int16_t haut, int16_t gauche) {
  r.photo.clear();
  r.largeur = largeur;
  r.hauteur = hauteur;
  r.etirer = -1;
  r.haut = haut;
  r.gauche = gauche;
}

}  // namespace

bool ouvrirphotos(const QString& chemin) {
  FichierAleatoire& f = fichier(numero::photos);
  const QString c = cheminCourant(chemin);
  if (QFileInfo(c).isFile()) {
    f.ouvrir(c, PhotoRec::longueur);
    return true;
  }
  ui::bip();
  if (!demandercreation(chemin + QStringLiteral(" qui correspond à l'équipe"), 77)) return false;
  f.ouvrir(c, PhotoRec::longueur);
  PhotoRec& r = G().enrphoto;
  for (int n = 1; n <= 80; ++n) {
    // On the new file this read is past the end and gives zeros, clearing from the shared buffer
    // whatever cadrer does not set.
    lireenr(numero::photos, n, r);
    cadrer(r, 2000, 2200, 2500, 5500);
    ecrireenr(numero::photos, n, r);
  }
  // The roll-of-honour picture.
  lireenr(numero::photos, 81, r);
  cadrer(r, 1815, 2025, 1380, 1950);
  ecrireenr(numero::photos, 81, r);
  f.ouvrir(c, PhotoRec::longueur);
  return true;
}

// Expects g.numequipe set and the file known to be in the older format, as ouvrirabsents checks
// first: the older record length sets both the day count and where each day is read.
void convertirabsents() {
  Globales& g = G();
  fichier(numero::tempo).fermer();
  const QString nom = nomFichierNumerote("Absents", g.numequipe);
  FichierAleatoire& ancien = fichier(numero::absents);
  ancien.ouvrir(cheminCourant(nom), AbsentsAncRec::longueur);
  reecrireviatempo(numero::absents, nom, AbsentsRec::longueur, [&g, &ancien](FichierAleatoire&) {
    const int jours = ancien.nombreEnregistrements();
    // Every older day is kept, even beyond the championship's days: a
    // conversion loses nothing.
    const int total = std::max<int>(g.nbjournees, jours);
    // With 22 championship days, an older file of 10 gives 22 records, 11 to 22 blank; one of 26
    // gives 26.
    for (int d = 1; d <= total; ++d) {
      g.enrabsents.vider();
      // Days beyond the end of the older file stay blank.
      if (d <= jours) {
        lireenr(numero::absents, d, g.enrabsentsanc);
        for (int i = 0; i < AbsentsAncRec::nbentrees; ++i) {
          g.enrabsents.absents[size_t(i)] = g.enrabsentsanc.absents[size_t(i)];
          g.enrabsents.motifs[size_t(i)] = g.enrabsentsanc.motifs[size_t(i)];
          g.enrabsents.reserve[size_t(i)] = g.enrabsentsanc.reserve[size_t(i)];
        }
      }
      ecrireenr(numero::tempo, d, g.enrabsents);
    }
  });
}
