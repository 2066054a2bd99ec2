/*
 * Stores chart definitions by name in one JSON object, next to a format mark that identifies the
 * file. Saving reads all the entries, sets one and writes the whole document back; loading reads
 * the same way and hands a single entry to the model. Both go through lireEntrees, which keeps a
 * missing file (an empty library) apart from one that cannot be used (nullopt).
 */
#include "platform/graphique/bibliotheque.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "platform/graphique/modelegraphique.h"

namespace graphique {
namespace {

// Compared exactly when reading: with another text here, files already saved would be refused.
const QString marque = QStringLiteral("bibliotheque de graphiques BRALO-II");

// The entries of the file; nullopt when the file exists but is not a library of ours.
std::optional<QJsonObject> lireEntrees(const QString& fichier) {
  QFile f(fichier);
  // An empty library rather than a failure, so the first save creates the file.
  if (!f.exists()) return QJsonObject();
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonDocument d = QJsonDocument::fromJson(f.readAll());
  // Text that is not valid JSON gives a document without an object and is refused here too.
  if (!d.isObject() || d.object().value("format").toString() != marque) return std::nullopt;
  return d.object().value("graphiques").toObject();
}

}  // namespace

bool enregistrerDefinition(const QString& fichier, const QString& entree, const ModeleGraphique& m,
                           QString* raison) {
  auto entrees = lireEntrees(fichier);
  if (!entrees) {
    if (raison) *raison = QStringLiteral("Le fichier %1 n'est pas une bibliothèque de graphiques de BRALO-II.")
                              .arg(QFileInfo(fichier).fileName());
    return false;
  }
  // An entry of the same name is replaced.
  entrees->insert(entree, m.versJson());
  QJsonObject racine;
  racine["format"] = marque;
  racine["graphiques"] = *entrees;
  try {
    ecrituresure::remplacer(fichier, QJsonDocument(racine).toJson(QJsonDocument::Indented));
    return true;
  } catch (const ErreurExecution& e) {
    // A failed replacement comes back as an exception and leaves here as false with its reason.
    if (raison) *raison = erreurs::raison(e);
    return false;
  }
}

bool chargerDefinition(const QString& fichier, const QString& entree, ModeleGraphique& m) {
  if (!QFile::exists(fichier)) return false;
  const auto entrees = lireEntrees(fichier);
  // Both tests come before m is passed on, so a missing entry does not touch it.
  if (!entrees || !entrees->contains(entree)) return false;
  return ModeleGraphique::depuisJson(entrees->value(entree).toObject(), m);
}

}  // namespace graphique
