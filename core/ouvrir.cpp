/*
 * Opens the data files of the current folder's championship and resets the program's parameters to
 * their defaults. Ouvrir runs its stages through pas, which reports an error and lets the next
 * stage start, so a later stage may meet values that an earlier one failed to set. PARA.BRL is
 * checked, created or mended first, because the match length and confrontdirecte come from it by
 * way of G().enrpara; the other data files follow. reinitparametres has no such net and finishes
 * by ending the program.
 */
#include "core/ouvrir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/fichierscrees.h"
#include "core/fin.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/logo.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "core/pointeur.h"
#include "core/reglages.h"
#include "core/tempo.h"
#include "core/textures.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

// record4 in core/parametres.cpp spells out this same text: change both together, or a file just
// written from the defaults is taken for another version's at the next opening. Keep the "Révision
// a.b.c" shape as well, since revisionancienne answers false for every stamp when this text does
// not match its pattern.
const char* const revisionparametres = "Révision 7.0.100";

namespace {

const QString libelleOuvrir = QStringLiteral("\"Ouvrir\" de Bralo.");

QString revision() { return QString::fromUtf8(revisionparametres); }

void reconstruireparametres() { reparerparametresetdire(cheminCourant(QStringLiteral("PARA.BRL"))); }

// PARA.BRL of the current folder read as far as a whole file goes, and one byte more to see a longer one.
BilanParametres bilanouvrir() {
  const QString chemin = cheminCourant(QStringLiteral("PARA.BRL"));
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::accesChemin, chemin);
  // Seven records make 7952 bytes, so at most 7953 are read. A longer file gives 7953, fails the
  // exact size test of examinerparametres and is handled as damaged, not as another version's.
  return examinerparametres(f.read(7 * ParaRec::longueur + 1));
}

// One statement of Ouvrir: on an error it goes on with the next one.
template <class F>
void pas(F&& f) {
  try {
    f();
  } catch (const ErreurExecution& e) {
    // This error number is taken as a parameters record that does not decode, so PARA.BRL is
    // mended instead of the error being shown. The step that failed is not run again; the next one
    // starts on the mended file.
    if (e.numero() == erreurs::typeNonGere) {
      try {
        reconstruireparametres();
      } catch (const std::exception& e2) {
        erreurprocedure(libelleOuvrir, e2);
      }
    } else {
      erreurprocedure(libelleOuvrir, e);
    }
  } catch (const std::exception& e) {
    erreurprocedure(libelleOuvrir, e);
  }
}

void supprimerfichiers(const QString& dossier, const QString& motif) {
  // Name filters of QDir ignore case unless told otherwise, so "br_img1.gif" matches
  // "BR_IMG*.GIF". Folders are not listed, and a file that cannot be removed is passed over
  // silently.
  const QDir d(dossier, motif, QDir::NoSort, QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& f : d.entryList()) QFile::remove(d.filePath(f));
}

bool demandernouvelleversion() {
  curseurnormal();
  const QString texte = QStringLiteral("Cette nouvelle version implique que les fichiers de paramètres et les "
                                       "différents tableaux doivent être mis à jour.") +
                        CRLF + CRLF + QStringLiteral("Voulez-vous procéder à ces changements maintenant") + CRLF + CRLF +
                        QStringLiteral("Voir l'aide fournie svp.");
  // Only Oui accepts; any other way of leaving the box counts as a refusal, on which Ouvrir calls
  // finprogramme.
  return ui::msgbox(texte, ui::style::OuiNon | ui::style::Question | ui::style::BoutonAide | ui::style::DefautBouton3,
                    QStringLiteral("Nouvelle version"), G().fichieraide, 200) == ui::reponse::Oui;
}

}  // namespace

bool estdossierchampionnat(const QString& dossier) {
  // The final separator goes first and case is ignored, so "Ligue.~6k/" is a championship folder
  // too.
  return chemins::sansSeparateurFinal(dossier).endsWith(QLatin1String(".~6K"), Qt::CaseInsensitive);
}

void Ouvrir() {
  Globales& g = G();
  const bool championnat = estdossierchampionnat(g.repertoirecourant);
  const QString para = cheminCourant(QStringLiteral("PARA.BRL"));
  // Outside a championship folder no parameters file is made, rebuilt or cleaned.
  const bool parametres = championnat || QFileInfo(para).isFile();

  // A change of several files that stopped halfway is finished before anything is read.
  if (championnat)
    pas([&] {
      if (ecrituregroupee::reprendreecritures(g.repertoirecourant))
        ui::msgbox(QStringLiteral("Une modification des journées ou des équipes de ce championnat avait été "
                                  "interrompue.") +
                       CRLF + CRLF + QStringLiteral("Elle vient d'être achevée."),
                   ui::style::OK | ui::style::Information, QStringLiteral("BRALO-II"));
    });

  // Scratch files of saves killed halfway: never the real files, safe to drop.
  if (championnat) pas([&] { ecrituresure::enleverbrouillons(g.repertoirecourant); });

  if (parametres) {
    bool ancienne = false;
    pas([&] {
      const QFileInfo info(cheminCourant(QStringLiteral("PARA.BRL")));
      // exists() is false for a link whose target is gone; the isSymLink test keeps such a link
      // from being taken for a missing file and sends it to the refusal below.
      if (!info.exists() && !info.isSymLink()) {
        creerparametres(0);
        return;
      }
      // A folder, a link, a FIFO or a device under that name is neither read nor replaced.
      if (chemins::fichierordinaire(info.filePath()).isEmpty())
        throw ErreurExecution(erreurs::accesChemin, info.filePath());
      // Seven whole records stamped with any other revision (older, newer,
      // blank or garbled) are another version's file, whose slots mean other
      // things: the question, then the defaults. A cut or unreadable file is
      // damaged, and mended.
      fichier(numero::para).fermer();
      const BilanParametres b = bilanouvrir();
      if (b.entier && b.revision == revision()) return;
      // Only noted here: the stamping that follows a yes writes through number para, which is
      // closed at this point and reopened by the next step.
      if (b.entier) ancienne = true;
      else if (championnat) reconstruireparametres();
    });
    pas([&] { fichier(numero::para).ouvrir(cheminCourant(QStringLiteral("PARA.BRL")), ParaRec::longueur); });
    // Outside a championship folder a file with another stamp is used as it stands, without the
    // question.
    if (ancienne && championnat) {
      if (!demandernouvelleversion()) finprogramme();
      // Stamped before creerparametres copies the file to PARA.ANC, so once this write succeeds
      // that copy holds the old values under the current stamp.
      pas([] { modifierparametres(4, [](ParaRec& r) { r[70] = Valeur::texte(revision()); }); });
      pas([] { creerparametres(0); });
      pas([&] {
        supprimerfichiers(chemins::sansSeparateurFinal(g.dossierimages), QStringLiteral("BR_IMG*.GIF"));
        for (const char* motif : {"*.ESS", "*.GRI", "*.SS3"})
          supprimerfichiers(g.repertoirecourant, QString::fromLatin1(motif));
      });
    }
    pas([&] {
      lireparametres();
      bool nombre = false;
      const double duree = g.enrpara[60].versreel(&nombre);
      // Written as a negated test so that NaN is caught along with zero and negative lengths; each
      // of them, like a value that is no number, is replaced by 90 in the file and in G().enrpara.
      if (!nombre || !(duree > 0)) modifierenrpara([](ParaRec& r1) { r1[60] = Valeur::entier(90); });
    });
    pas([&] {
      // Half the match length, cut to a whole number: 90 gives 45, 25 gives 12. Below 1 the half
      // falls back to 45, which also covers a length the step above could not correct; the upper
      // bound keeps the cast within int16_t. copierparametres applies the same rule, so change
      // both together.
      const double mitemps = std::trunc(g.enrpara[60].versreel() / 2);
      g.dureemitemps = mitemps < 1 ? 45 : int16_t(std::min<double>(mitemps, INT16_MAX));
    });
  }
  pas([] {
    for (int n : {numero::divers, numero::optlist, numero::classem}) fichier(n).fermer();
  });
  pas([&] {
    FichierAleatoire& f = fichier(numero::classem);
    f.ouvrir(cheminCourant(QStringLiteral("CLASSEM.BRL")), ClassemRec::longueur);
    // The team count is the file size in records, rounded to the nearest: a file of two and a half
    // records counts as 3, an empty one as 0.
    g.nbequipes = int16_t(std::lround(double(f.taille()) / ClassemRec::longueur));
  });
  pas([&] {
    FichierAleatoire& f = fichier(numero::divers);
    f.ouvrir(cheminCourant(QStringLiteral("FichDivers.BRL")), FichDiversRec::longueur);
    // Rounding makes anything under half a record count as none, so such a remnant is initialised
    // like an empty file.
    if (std::lround(double(f.taille()) / FichDiversRec::longueur) == 0) initfichdivers(0);
  });
  pas([&] { fichier(numero::optlist).ouvrir(chemins::resoudre(g.dossierappli, QStringLiteral("Optlist.BRL")), 775); });
  pas([&] {
    // Without a parameters file nothing was read into G().enrpara by this opening, so
    // confrontdirecte keeps its value.
    if (parametres) g.confrontdirecte = int16_t(g.enrpara[25].versentier());
  });
}

// Apart from the parameters, a file is reset only if it already exists; none is created for the
// occasion. Each is closed on its number before being deleted or rewritten. An error thrown on the
// way leaves the remaining steps undone and goes to the caller.
void reinitparametres() {
  Globales& g = G();
  const int r = ui::msgbox(CRLF + QStringLiteral("Tous les paramètres vont être réinitialisés avec leurs valeurs par "
                                                 "défaut puis le programme va s'arrêter.") +
                               CRLF + CRLF +
                               QStringLiteral("Vous devrez ensuite ouvrir à nouveau BRALO-II puis, éventuellement, "
                                              "reconfigurer BRALO-II à votre goût.") +
                               CRLF,
                           ui::style::OKAnnuler | ui::style::Information | ui::style::BoutonAide |
                               ui::style::DefautBouton3,
                           QStringLiteral("Paramètres"), g.fichieraide, 49);
  if (r != ui::reponse::OK) return;
  // A parameters file is made only in a championship folder.
  if (estdossierchampionnat(g.repertoirecourant)) creerparametres(0);
  fichier(numero::reliq).fermer();
  const QString reliq = cheminCourant(nomFichierNumerote("RELIQ", g.numequipe));
  if (QFileInfo(reliq).isFile()) {
    fichier(numero::reliq).ouvrir(reliq, ReliqRec::longueur);
    reliqdefaut(0);
    fichier(numero::reliq).fermer();
  }
  supprimerfichiers(chemins::sansSeparateurFinal(g.dossierimages), QStringLiteral("BR_IMG*.GIF"));
  fichier(numero::textures).fermer();
  if (QFileInfo(fichiertextures()).isFile()) {
    QFile::remove(fichiertextures());
    texturesdefaut();
  }
  fichier(numero::logo).fermer();
  const QString logo = chemins::resoudre(g.dossierappli, QStringLiteral("LOGO_.BRL"));
  if (QFileInfo(logo).isFile()) {
    QFile::remove(logo);
    Ouvrlog(0);
  }
  const QString reglages = chemins::resoudre(dossiersysteme(), QStringLiteral("MSsystjb.Drv"));
  if (QFileInfo(reglages).isFile()) {
    fichier(numero::reglages).fermer();
    QFile::remove(reglages);
  }
  // Changed only now because the steps above still work on the parameters and RELIQ files of the
  // championship folder.
  g.repertoirecourant = g.dossierappli;
  finprogramme();
}
