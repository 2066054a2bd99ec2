/*
 * Turns errors into French message boxes and plays the program's sounds. An exception is reduced
 * to a number by numeroerreur; for a procedure, rapportmessages then adds a cause where the number
 * and the path allow one. Some state outlives a call: the last answer about an image in G(), the
 * sound listener, and the sound module, whose loading is tried once.
 */
#include "core/messages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QScrollBar>
#include <new>
#include <stdexcept>

#include "socle/chemins.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/sources.h"
#include "core/textes.h"
#include "platform/son/moduleson.h"
#include "platform/ui/dialogues.h"

namespace {
}

// An ErreurExecution carries its own number and is tried first; standard exceptions are mapped by
// type, and what matches none, a plain std::runtime_error for example, becomes erreurInterne.
int numeroerreur(const std::exception& erreur) {
  if (auto* e = dynamic_cast<const ErreurExecution*>(&erreur)) return e->numero();
  if (dynamic_cast<const std::bad_alloc*>(&erreur)) return erreurs::memoireInsuffisante;
  if (dynamic_cast<const std::out_of_range*>(&erreur)) return erreurs::indiceHorsLimites;
  if (dynamic_cast<const std::overflow_error*>(&erreur)) return erreurs::depassement;
  if (dynamic_cast<const std::invalid_argument*>(&erreur)) return erreurs::appelInvalide;
  return erreurs::erreurInterne;
}

namespace {

// Errors 61 and 60 say what was not saved and why, between the number and the
// advice; error 75 on a data file that is no regular file says that too, and
// error 76 on a file of no folder.
QString causemessages(int numero, const QString& chemin) {
  // The file is examined when the message is built, not when the error arose, so the text
  // describes its state at that moment.
  if (numero == erreurs::accesChemin && !chemin.isEmpty() && chemins::fichierordinaire(chemin).isEmpty())
    return QStringLiteral("Le fichier « ") + QFileInfo(chemin).fileName() +
           QStringLiteral(" » n'est pas un fichier ordinaire (un lien hors du dossier, un tube ou un périphérique) : "
                          "il n'a été ni lu ni écrit.") +
           CRLF + CRLF;
  // An empty path is possible, as from the overload that takes only a number; the name is then
  // left out of the sentence.
  if (numero == erreurs::cheminIntrouvable && chemins::sansdossier(chemin))
    return QStringLiteral("Aucun dossier n'est ouvert : le fichier ") +
           (chemin.isEmpty() ? QString() : QStringLiteral("« ") + chemin + QStringLiteral(" » ")) +
           QStringLiteral("n'a été ni lu ni écrit.") + CRLF + CRLF;
  // Numbers outside sansPlace add no cause, and the report goes straight from the number to the
  // advice.
  if (!erreurs::sansPlace(numero)) return QString();
  const QString quoi = chemin.isEmpty()
                           ? QStringLiteral("Les données n'ont pas été enregistrées")
                           : QStringLiteral("Le fichier « ") + QFileInfo(chemin).fileName() +
                                 QStringLiteral(" » n'a pas été enregistré");
  return quoi + QStringLiteral(". ") + erreurs::raison(numero) + CRLF + CRLF;
}

void rapportmessages(const QString& libelle, int numero, const QString& chemin) {
  const QString texte = QStringLiteral("Une erreur est survenue dans la procédure ") + libelle + CRLF +
                        QStringLiteral("N° de l'erreur : ") + QString::number(numero) + CRLF + CRLF +
                        causemessages(numero, chemin) +
                        QStringLiteral("Si cette erreur persiste, veuillez bien noter ces éléments et contacter "
                                       "l'auteur svp.") +
                        CRLF + CRLF + QStringLiteral("MAIS AUPARAVANT, VEUILLEZ CONSULTER L'AIDE FOURNIE SVP.");
  ui::msgbox(texte, ui::style::OK | ui::style::Critique | ui::style::BoutonAide | ui::style::DefautBouton2,
             QStringLiteral("Erreur décelée"), G().fichieraide, 36);
}

}  // namespace

void erreurprocedure(const QString& libelle, int numero) { rapportmessages(libelle, numero, QString()); }

// The description of an ErreurExecution is used as the file path of the report; other exceptions
// give an empty path, and their what() text is not shown.
void erreurprocedure(const QString& libelle, const std::exception& erreur) {
  const auto* e = dynamic_cast<const ErreurExecution*>(&erreur);
  rapportmessages(libelle, numeroerreur(erreur), e ? e->description() : QString());
}

// An answer of 2 is kept in G().reponseimage and silences later image errors for as long as it
// stays there; after another answer the next error is shown again.
void erreurimage(const QString& chemin, int numero) {
  if (G().reponseimage == 2) return;
  const QString texte = CRLF + QStringLiteral("L' image suivante :") + CRLF + CRLF + chemin + QString(11, QLatin1Char(' ')) +
                        CRLF + CRLF + QStringLiteral("n'a pas été trouvée ou n'est pas conforme.") + CRLF + CRLF + CRLF +
                        QStringLiteral("A t-elle été déplacée, supprimée, renommée....?") + CRLF + CRLF +
                        QStringLiteral("Est-t-elle d'un format valable ?  (GIF, BMP, JPG, etc...)") + CRLF + CRLF +
                        QStringLiteral(" Veuillez consulter l'aide fournie svp.") + CRLF + CRLF;
  const QString titre = QStringLiteral("Erreur n° ") + QString::number(numero) + QStringLiteral("  -  BRALO-II");
  G().reponseimage = int16_t(ui::msgbox(
      texte, ui::style::OKAnnuler | ui::style::Information | ui::style::BoutonAide | ui::style::DefautBouton3, titre,
      G().fichieraide, 78));
}

void erreurimage(const QString& chemin, const std::exception& erreur) { erreurimage(chemin, numeroerreur(erreur)); }

void erreurlecteur(int numero, const QString& lecteur) {
  // Pending events run before the message opens, so other handlers of the program may be called
  // here.
  QCoreApplication::processEvents();
  QString texte;
  if (numero == erreurs::peripheriqueIndisponible)
    texte = QStringLiteral("Le lecteur ") + lecteur.toUpper() +
            QStringLiteral(" n'est pas disponible, veuillez insérer une disquette svp.");
  else
    texte = QStringLiteral("L'erreur ") + QString::number(numero) +
            QStringLiteral(" est survenue et empéche l'opération de se poursuivre.") + CRLF +
            QStringLiteral("Veuillez vérifier le lecteur ") + lecteur.toUpper();
  ui::msgbox(texte, ui::style::OK | ui::style::Critique, QStringLiteral("Erreur décelée"));
}

void erreurjournees(QWidget* selecteur) {
  ui::bip();
  ui::msgbox(QStringLiteral("Le chiffre de la 1ère journée est supérieur à celui de la dernière journée."),
             ui::style::OK | ui::style::Critique, QStringLiteral("Statistiques"));
  // A scroll bar goes back to 1 and a combo box to its first entry; another widget, or null, is
  // left alone. A value that changes emits the control's signals, so code connected to them runs
  // before this returns.
  if (auto* barre = qobject_cast<QScrollBar*>(selecteur))
    barre->setValue(1);
  else if (auto* liste = qobject_cast<QComboBox*>(selecteur))
    liste->setCurrentIndex(0);
}

// The flag is cleared on either answer. After true the caller has to save at once, since a second
// call would answer false without asking; after a refusal the same changes are not asked about
// again.
bool demanderenregistrer(int16_t& modifie) {
  if (modifie == 0) return false;
  ui::bip();
  const int r = ui::msgbox(QStringLiteral("Des modifications ont été effectuées.") + CRLF +
                               QStringLiteral("Voulez-vous les enregistrer ?"),
                           ui::style::OuiNon | ui::style::Question, QStringLiteral("Enregistrer"));
  modifie = 0;
  return r == ui::reponse::Oui;
}

// Genre 0 has its own sound and every other value shares the second one. The answer is empty when
// the image folder is unknown or the file is not there, which jouerson takes as nothing to play.
QString fichierson(int16_t genre) {
  const QString nom = genre == 0 ? QStringLiteral("carhorn.wav") : QStringLiteral("impossi.wav");
  const QString dossier = chemins::sansSeparateurFinal(G().dossierimages);
  if (dossier.isEmpty()) return QString();
  const QString f = chemins::resoudre(dossier, nom);
  return QFileInfo(f).isFile() ? f : QString();
}

// Returned by reference so that a caller can install or remove the listener. It starts empty, and
// calling an empty std::function throws, hence the test in jouerson.
std::function<void(int16_t)>& ecoutesons() {
  static std::function<void(int16_t)> ecoute;
  return ecoute;
}

QFunctionPointer fonctionson(const char* nom) {
  // Opened once, at the first sound, and kept: a missing module leaves the sounds silent.
  static QLibrary module;
  static bool essaye = false;
  if (!essaye) {
    // Set before the loading, so a failed load is not tried again at each sound.
    essaye = true;
    module.setFileName(modulesonduprogramme());
    module.load();
  }
  // Null stands both for a module that did not load and for a name it does not export.
  return module.isLoaded() ? module.resolve(nom) : nullptr;
}

// The beep and the listener come first, so they happen even when no sound file is found; the
// module is asked only when there is a file and an application object.
void jouerson(int16_t genre) {
  ui::bip();
  if (ecoutesons()) ecoutesons()(genre);
  const QString fichier = fichierson(genre);
  if (fichier.isEmpty() || !QCoreApplication::instance()) return;
  // The length is counted in UTF-16 units, and the pointer is valid only as long as the local
  // fichier lives and is unchanged.
  if (auto jouer = reinterpret_cast<moduleson::Jouer>(fonctionson(moduleson::jouer)))
    jouer(reinterpret_cast<const char16_t*>(fichier.utf16()), int(fichier.size()));
}
