// The sheet files: opening a sheet and composing it, the option flags
// written just before a save, and the file commands of the toolbar. The
// sheets and the letterhead are whole-grid files of the grid's own format.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include "clubadmin/callups/convoca.h"
#include "clubadmin/callups/convocation.h"
#include "core/boutonimage.h"
#include "core/dossierscommuns.h"
#include "core/globales.h"
#include "core/lectureunique.h"
#include "core/messages.h"
#include "core/textes.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "socle/chemins.h"

namespace {

const QString filtreconvoc = QStringLiteral("Convocations (*.Cov *.cov *.COV)");

// The default sheet of the folder, found in any case.
QString feuilledefaut(const QString& divers) {
  return divers.isEmpty() ? QStringLiteral("Convoc.ss6") : chemins::resoudre(divers, QStringLiteral("Convoc.ss6"));
}

}  // namespace

void Convoca::ouvr() {
  Grille& g = *g1_;
  chargement_ = true;
  g.setReDraw(false);
  // An unreadable sheet leaves the sheet as it is, and is said once the sheet
  // is composed; without a default sheet file, the default is the sheet built in.
  feuillelue_ = modifieailleurs::lire(feuille_);
  const lectureunique::Etat etat = lectureunique::grille(feuille_, g);
  const bool lue = etat == lectureunique::Etat::lue;
  if (!lue && feuille_.toUpper().endsWith(QLatin1String(".SS6")) && feuilleinterne_) g.remplacerStock(*feuilleinterne_);
  int drapeaux[7];
  for (int r = 1; r <= 7; ++r) drapeaux[r - 1] = convocation::drapeau(g.GetText(1, r));
  chke_[0]->setChecked(drapeaux[0] != 0);
  chke_[1]->setChecked(drapeaux[1] != 0);
  chke_[2]->setChecked(drapeaux[2] != 0);
  for (int i : {3, 5}) {
    chke_[size_t(i)]->setVisible(drapeaux[3] == 0);
    lbchk_[size_t(i)]->setVisible(drapeaux[3] == 0);
  }
  chke_[4]->setChecked(drapeaux[4] != 0);
  chke_[5]->setChecked(drapeaux[5] != 0);
  chke_[6]->setChecked(drapeaux[6] != 0);
  if (chke_[0]->isChecked()) equipe();
  entete();
  adresse(l2_->currentRow() + 1);
  liste();
  g.setReDraw(true);
  chargement_ = false;
  marquergrille(false);
  setWindowTitle(convocation::titre(feuille_));
  centrer();
  if (lectureunique::illisible(etat))
    ui::msgbox(lectureunique::message(etat, QFileInfo(feuille_).fileName()), ui::style::Exclamation,
               QStringLiteral("Convocation"));
}

void Convoca::sauv() {
  const bool avant = chargement_;
  chargement_ = true;
  for (int i = 0; i < 7; ++i)
    g1_->SetText(1, i + 1, chke_[size_t(i)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  for (int i : {3, 5}) {
    chke_[size_t(i)]->setVisible(!chke_[3]->isChecked());
    lbchk_[size_t(i)]->setVisible(!chke_[3]->isChecked());
  }
  chargement_ = avant;
}

void Convoca::remettreentete() {
  chargement_ = true;
  entete();
  adresse(l2_->currentRow() + 1);
  chargement_ = false;
}

bool Convoca::ecrirefeuille(const QString& chemin) {
  if (divers_.isEmpty()) {
    divers_ = dossierscommuns::divers(true);
    if (!divers_.isEmpty()) fichierentete_ = divers_ + QStringLiteral("/Convoc.ADC");
  }
  // A sheet saved under another name is compared with nothing.
  if (feuillelue_.chemin != chemin) feuillelue_ = modifieailleurs::lire(chemin);
  QList<modifieailleurs::Lu*> lus{&feuillelue_};
  const bool avecentete = !divers_.isEmpty();
  if (avecentete) {
    if (entetelu_.chemin != fichierentete_) entetelu_ = modifieailleurs::lire(fichierentete_);
    lus << &entetelu_;
  }
  QString raison;
  bool ecrite = false;
  const bool faite = modifieailleurs::enregistrer(lus, [&](bool verifier) {
    // The flags take their column only for the write itself, never under a question.
    sauv();
    try {
      ecrite = exportergrillefichier(*g1_, chemin, &raison, verifier ? &feuillelue_.releve : nullptr);
    } catch (...) {
      remettreentete();
      throw;
    }
    if (!ecrite || !avecentete) return;
    QString pourquoi;
    if (!exportergrillefichier(*g2_, fichierentete_, &pourquoi, verifier ? &entetelu_.releve : nullptr))
      ui::msgbox(QStringLiteral("L'en-tête des convocations n'a pas été enregistré.") + CRLF + CRLF + pourquoi,
                 ui::style::Exclamation, QStringLiteral("Enregistrer"));
  });
  if (faite && ecrite) {
    marquergrille(false);
    return true;
  }
  if (faite)
    ui::msgbox(QStringLiteral("La convocation n'a pas été enregistrée dans le fichier « ") +
                   QFileInfo(chemin).fileName() + QStringLiteral(" ».") + CRLF + CRLF + raison,
               ui::style::Critique, QStringLiteral("Enregistrer"));
  remettreentete();
  return false;
}

bool Convoca::enregistrer() {
  if (nomrequis_) return enregistrersous();
  if (feuille_.right(10).toUpper() == QLatin1String("CONVOC.SS6")) {
    ui::msgbox(QStringLiteral("Il s'agit du tableau par défaut"), ui::style::Critique, QStringLiteral("Enregistrer"));
    return false;
  }
  if (!ecrirefeuille(feuille_)) return false;
  ouvr();
  return true;
}

bool Convoca::enregistrersous() {
  // The dialog opens on "Divers", made on the first save.
  if (divers_.isEmpty()) {
    divers_ = dossierscommuns::divers(true);
    if (!divers_.isEmpty()) fichierentete_ = divers_ + QStringLiteral("/Convoc.ADC");
  }
  ui::DialogueFichier d;
  d.titre = QStringLiteral("Convocation");
  d.filtre = filtreconvoc;
  d.dossier = divers_;
  d.extension = QStringLiteral("Cov");  // a name typed without it would be left out of the sheets' list
  d.demanderRemplacement = true;
  const QString chemin = nomdefeuille(ui::fichierEnregistrer(d));
  if (chemin.isEmpty()) return false;
  g1_->setUserColAction(0);
  // The sheet shown becomes that file once it is written.
  if (!ecrirefeuille(chemin)) return false;
  feuille_ = chemin;
  nomrequis_ = false;
  ouvr();
  return true;
}

QString Convoca::nomdefeuille(const QString& choisi) {
  if (choisi.isEmpty()) return QString();
  const QFileInfo i(choisi);
  QString nom = i.fileName();
  // The dialog's name meets the rule of every typed name, as the file will keep it.
  if (!verifnom(nom, longueurnommax, QStringLiteral("%1")) || nom.isEmpty()) return QString();
  const QDir dossier = i.absoluteDir();
  const QString jumeau = nomjumeau(dossier.entryList(QDir::Files | QDir::Hidden), nom);
  // Another spelling of that name (case, blanks around) is that sheet: replaced only on request.
  if (!jumeau.isEmpty() && jumeau != nom) {
    if (ui::msgbox(QStringLiteral("Le fichier « ") + jumeau + QStringLiteral(" » existe déjà.") + CRLF + CRLF +
                       QStringLiteral("Voulez-vous le remplacer ?"),
                   ui::style::OuiNon | ui::style::DefautBouton2 | ui::style::Exclamation,
                   QStringLiteral("Enregistrer")) != ui::reponse::Oui)
      return QString();
    nom = jumeau;
  }
  return dossier.filePath(nom);
}

void Convoca::ouvrirfeuille() {
  ui::DialogueFichier d;
  d.titre = QStringLiteral("Convocation");
  d.filtre = filtreconvoc;
  d.dossier = divers_.isEmpty() ? G().dossiercommun : divers_;
  const QString chemin = ui::fichierOuvrir(d);
  if (chemin.isEmpty() || !proposerenregistrement()) return;
  feuille_ = chemin;
  ouvr();
}

bool Convoca::proposerenregistrement() {
  int16_t modifie = grillemodifiee() ? 1 : 0;
  return !demanderenregistrer(modifie) || enregistrer();
}

void Convoca::parDefaut() {
  if (!proposerenregistrement()) return;
  feuille_ = feuilledefaut(divers_);
  ouvr();
  nomrequis_ = true;
}

void Convoca::supprimer() {
  jouerson(0);
  if (feuille_.toUpper().endsWith(QLatin1String(".SS6"))) {
    ui::msgbox(QStringLiteral("Il s'agit du fichier par défaut, il est impossible de le détruire"),
               ui::style::Critique, QStringLiteral("Supprimer"));
    return;
  }
  const QString question = QStringLiteral("Voulez-vous vraiment supprimer le fichier:") + CRLF + feuille_ +
                           QStringLiteral(" ?") + CRLF + CRLF;
  if (ui::msgbox(question, ui::style::OuiNon + ui::style::Question + ui::style::DefautBouton2,
                 QStringLiteral("SUPPRIMER")) != ui::reponse::Oui)
    return;
  if (QFileInfo::exists(feuille_) && !QFile::remove(feuille_)) {
    ui::msgbox(QStringLiteral("Le fichier n'a pas été supprimé : il ne peut pas être effacé."), ui::style::Critique,
               QStringLiteral("Supprimer"));
    return;
  }
  // Emptied in memory only: the file gets it when the window closes.
  G().enrreglages.memoireseule().texte(champs::notesouconvocation).clear();
  feuille_ = feuilledefaut(divers_);
  ouvr();
  nomrequis_ = true;
}
