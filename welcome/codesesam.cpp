/*
 * Decides what follows each entry in the access-code window without touching a widget: answers
 * come back as a Suite that the caller applies. Verrou holds the state: while actuel_ is true,
 * entries are checked against the stored code; once false, they go to definir, which needs the
 * same text twice in a row. Wrong codes are counted in the globals, so a new Verrou does not
 * restart the count.
 */
#include "welcome/codesesam.h"

#include <QDir>

#include "core/codeacces.h"
#include "core/dates.h"
#include "core/globales.h"
#include "core/reglages.h"
#include "core/textes.h"

namespace codesesam {

QString inviteouverture(bool codestocke) {
  return codestocke ? QStringLiteral("Veuillez taper le code actuel svp")
                    : QStringLiteral("Veuillez taper le code ") + QStringLiteral("choisi svp");
}

QString fichierreglages() { return QDir::toNativeSeparators(dossiersysteme() + QStringLiteral("/MSsystjb.Drv")); }

QString codeoublie() {
  return QStringLiteral("Code oublié : pour débloquer BRALO-II, supprimez le fichier ") + fichierreglages() +
         QLatin1Char('.') + CRLF + CRLF +
         QStringLiteral("Les réglages du programme reprendront alors leurs valeurs par défaut, sans code d'accès.");
}

QString inviteoption(const QString& actuelle, Option option) {
  const QString rappel = option == Option::supprimer
                             ? QStringLiteral("Tapez le code actuel puis appuyez sur Valider pour supprimer ce mot de passe")
                             : QStringLiteral("Tapez d'abord le code actuel puis appuyez sur Valider.");
  // Repeated clicks on one option alternate the two prompts: the long reminder, then the short
  // one, then the long one again.
  return actuelle == rappel ? QStringLiteral("Veuillez taper le code actuel svp") : rappel;
}

Verrou::Verrou() : actuel_(codeaccesdefini()) {}

bool Verrou::juste(const QString& t) {
  if (t.isEmpty()) return false;
  if (!reconnu_.isEmpty() && t == reconnu_) return true;
  if (!verifiercodeacces(t)) return false;
  reconnu_ = t;
  return true;
}

Suite Verrou::definir(const QString& t) {
  Suite s;
  if (etape_ == 0) {
    premiere_ = t;
    etape_ = 1;
    s.invite = QStringLiteral("Veuillez retaper le mot de passe pour confirmation svp.");
    s.vider = true;
    return s;
  }
  // The comparison is exact, capitals included, on texts already trimmed by valider. A mismatch
  // also forgets the first entry, so both must be typed again.
  if (t != premiere_) {
    premiere_.clear();
    etape_ = 0;
    s.bip = true;
    s.invite = QStringLiteral("Divergence de code, veuillez recommencer toute l'opération.") + CRLF +
               QStringLiteral("tapez le nouveau mot de passe svp");
    s.vider = true;
    return s;
  }
  definircodeacces(t);
  premiere_.clear();
  etape_ = 0;
  s.fermer = true;
  return s;
}

Suite Verrou::valider(const QString& tape, Option option) {
  const QString t = tape.trimmed();
  Suite s;
  // With no code to check, an empty entry closes the window and sets nothing, even between the two
  // entries of a new code.
  if (t.isEmpty() && !actuel_) {
    s.fermer = true;
    return s;
  }
  if (!actuel_) return definir(t);
  if (t.isEmpty()) {
    s.bip = true;
    return s;
  }
  if (!juste(t)) {
    Globales& g = G();
    s.bip = true;
    ++g.codesfaux;
    s.invite = QStringLiteral("Code non valable.");
    if (g.codesfaux >= 3) {
      // The program ends: no further try to announce behind the way-out box.
      s.avis = codeoublie();
      s.refuser = true;
      s.fermer = true;
      return s;
    }
    // The number passed is that of the coming try: 2 after the first wrong code, 3 after the
    // second.
    s.invite += CRLF + texteordinal(g.codesfaux + 1, 0, QStringLiteral("Essai"));
    s.vider = true;
    return s;
  }
  switch (option) {
    case Option::supprimer:
      supprimercodeacces();
      actuel_ = false;
      s.fermer = true;
      break;
    case Option::modifier:
      // Sends the next entry to definir. The stored code stays in place until the new one has been
      // confirmed.
      actuel_ = false;
      etape_ = 0;
      s.invite = QStringLiteral("Tapez le nouveau mot de passe svp");
      s.vider = true;
      break;
    case Option::aucune:
      s.fermer = true;
      break;
  }
  return s;
}

// Once access is refused the program is already ending, so closing is not held up. A wrong text
// here is not added to the count of wrong codes.
bool Verrou::sortiepermise(const QString& tape) {
  if (G().accesrefuse || !actuel_) return true;
  return juste(tape.trimmed());
}

}  // namespace codesesam
