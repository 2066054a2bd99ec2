#include "championships/creation.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "championships/calendriers.h"
#include "championships/calendriers_rencontres.h"
#include "championships/dossierchampionnat.h"
#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/entreetexture.h"
#include "socle/erreur.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/logo.h"
#include "core/ouvrir.h"
#include "core/parametres.h"
#include "core/piege.h"
#include "core/reglages.h"
#include "core/textures.h"
#include "platform/ui/dialogues.h"

namespace {

constexpr double plafond = 1e6;

// Closes every file of the championship when the creation ends, however it
// ends, and opens again those of the whole run that were open before.
class FichiersDeLaSession {
 public:
  FichiersDeLaSession()
      : reglages_(fichier(numero::reglages).estOuvert()),
        logo_(fichier(numero::logo).estOuvert()),
        textures_(fichier(numero::textures).estOuvert()) {}
  ~FichiersDeLaSession() {
    championnat::fermerfichiers();
    const QString libelle = QStringLiteral("\"lk_MouseUp\" de Frmform.");
    if (reglages_) souspiege(libelle, [] { ouvrirreglages(); });
    if (logo_) souspiege(libelle, [] { Ouvrlog(1); });
    if (textures_) souspiege(libelle, [] { ouvrirtextures(); });
  }
  FichiersDeLaSession(const FichiersDeLaSession&) = delete;
  FichiersDeLaSession& operator=(const FichiersDeLaSession&) = delete;

 private:
  bool reglages_, logo_, textures_;
};

void inscrireequipes(const Creation& c, int n) {
  Globales& g = G();
  FichierAleatoire& f = fichier(numero::classem);
  f.fermer();
  f.ouvrir(cheminCourant(QStringLiteral("CLASSEM.BRL")), ClassemRec::longueur);
  for (int i = 1; i <= n; ++i) {
    const EquipeCreee e = i <= c.equipes.size() ? c.equipes[i - 1] : EquipeCreee();
    lireenr(numero::classem, i, g.enrclassem);
    g.enrclassem.nomequipe = e.nom.left(ClassemRec::largeurnom);
    g.enrclassem.equipesuivie = int16_t(e.suivie);
    g.enrclassem.equipeclub = int16_t(e.club);
    ecrireenr(numero::classem, i, g.enrclassem);
  }
}

void inscrireparametres(const Creation& c) {
  ParaRec r7 = enregistrementparametres(7);
  r7[68] = Valeur::texte(c.debut);
  ecrireenregistrementparametres(7, r7);
  modifierenrpara([&](ParaRec& r1) {
    r1[47] = Valeur::reel(valeurtapee(c.montent));
    r1[48] = Valeur::reel(valeurtapee(c.descendent));
    r1[60] = Valeur::reel(valeurtapee(c.duree));
    r1[10] = Valeur::entier(0);
  });
}

// Every day of the season, its matches blank, whether fixtures follow or not.
void journeesvierges(int matchs) {
  Globales& g = G();
  for (int d = 1; d <= g.nbjournees; ++d) {
    g.journee = int16_t(d);
    ouvrirjournee();
    for (int m = 1; m <= matchs; ++m) inscrirerencontre(m, QString(), QString());
  }
}

void remplirchampionnat(const Creation& c, bool generer, const QString& dossier) {
  Globales& g = G();

  if (g.codeactivation == 144) {
    ouvrirreglages();
    modifierreglages([&](ReglagesRec& r) {
      r.couleurfondsuivie() = int32_t(c.fondsuivie);
      r.couleurtextesuivie() = int32_t(c.textesuivie);
    });
  }
  g.codeactivation = 0;

  creerparametres(0);
  const int n = nombretape(c.nombre);
  inscrireequipes(c, n);
  Ouvrir();
  // The opener reports its own failures; the creation stops on them too.
  if (!fichier(numero::para).estOuvert() || !fichier(numero::classem).estOuvert())
    throw ErreurExecution(erreurs::fichierIntrouvable, dossier);
  inscrireparametres(c);

  g.nbequipes = int16_t(fichier(numero::classem).taille() / ClassemRec::longueur);
  g.nbjournees = int16_t(estpair(g.nbequipes) ? 2 * g.nbequipes - 2 : 2 * g.nbequipes);
  journeesvierges(n / 2);

  if (generer && creercalendrier())
    creerretours(QStringLiteral("Les ") + QString::number(g.nbjournees) +
                 QStringLiteral(" matchs \"Aller\" ont été créé.\r\n\r\n"));
}

}  // namespace

double valeurtapee(const QString& texte) {
  const double v = valeurentete(texte);
  return std::isfinite(v) ? v : 0;
}

int nombretape(const QString& texte) {
  // A text of many digits reads as a huge or infinite value: held at the ceiling.
  const double v = valeurentete(texte);
  if (std::isnan(v)) return 0;
  return int(std::clamp(std::nearbyint(v), -plafond, plafond));
}

QString dossierdestination(const QString& texte) {
  QString d = texte.trimmed();
  if (d.isEmpty()) return d;
  if (QDir::isRelativePath(d)) d = QDir(G().dossiercourant).filePath(d);
  return chemins::sansSeparateurFinal(QDir::cleanPath(d));
}

bool creerchampionnat(const Creation& c, bool generer) {
  Globales& g = G();
  const QString destination = dossierdestination(c.destination);
  const QString nomdossier = c.nom + championnat::extension;
  // The name was checked on the first screen; the destination may have changed since.
  if (championnat::dossierpris(destination, nomdossier)) {
    ui::msgbox(QStringLiteral("Il existe déjà un championnat de ce nom."), ui::style::Critique,
               QStringLiteral("Création"));
    return false;
  }
  const QString dossier = chemins::dansDossier(destination, nomdossier);
  if (dossier.isEmpty()) throw ErreurExecution(erreurs::nomFichierIncorrect, nomdossier);

  FichiersDeLaSession session;
  g.dossiercourant = destination;
  // Made in a scratch folder that takes its name at the end: a failure or a
  // kill halfway leaves no half-made championship.
  struct Retour {
    ~Retour() { G().repertoirecourant = destination; }
    QString destination;
  } retour{destination};
  championnat::creer(destination, nomdossier, [&](const QString& travail) {
    g.repertoirecourant = travail;
    // The day files are written match by match into the scratch folder: in place.
    const EnPlacePendant jours(numero::journee);
    remplirchampionnat(c, generer, dossier);
    championnat::fermerfichiers();
  });
  return true;
}

