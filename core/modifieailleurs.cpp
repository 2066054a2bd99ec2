/*
 * Guards a save against overwriting a file that changed on disk since it was read. lire takes the
 * reading kept in an Lu; at the save, changes compares it with the disk, demander puts the
 * question and the caller's ecrire does the writing. The single-file enregistrer and remplacer
 * both end in the list version, which updates the Lu objects in place through their pointers.
 */
#include "core/modifieailleurs.h"

#include <QFileInfo>

#include "core/fichieraleatoire.h"
#include "platform/ui/dialogues.h"
#include "socle/ecritures.h"
#include "socle/ecrituresure.h"

namespace modifieailleurs {

namespace {

QString guillemets(const QString& chemin) { return QStringLiteral("« ") + QFileInfo(chemin).fileName() + QStringLiteral(" »"); }

bool demander(const QStringList& chemins) {
  // Non is the default button, so a reflex press of Enter overwrites nothing.
  return ui::msgbox(question(chemins), ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                    QStringLiteral("BRALO-II")) == ui::reponse::Oui;
}

// The files of `lus` changed since by anything but this run.
QStringList changes(const QList<Lu*>& lus) {
  QStringList c;
  for (const Lu* l : lus)
    if (!ecritures::inchange(l->chemin, l->releve)) c << l->chemin;
  return c;
}

}  // namespace

QString question(const QString& chemin) {
  return QStringLiteral("Le fichier ") + guillemets(chemin) +
         QStringLiteral(" a été modifié sur le disque depuis son ouverture dans cette fenêtre (une autre copie de "
                        "BRALO-II ?). L'enregistrer quand même ?");
}

QString question(const QStringList& chemins) {
  if (chemins.size() == 1) return question(chemins.front());
  QString noms;
  for (qsizetype i = 0; i < chemins.size(); ++i) {
    // Three names A, B, C: ", " before B, " et " before the last, giving « A, B et C ».
    if (i > 0) noms += i + 1 == chemins.size() ? QStringLiteral(" et ") : QStringLiteral(", ");
    noms += guillemets(chemins[i]);
  }
  return QStringLiteral("Les fichiers ") + noms +
         QStringLiteral(" ont été modifiés sur le disque depuis leur ouverture dans cette fenêtre (une autre copie de "
                        "BRALO-II ?). Les enregistrer quand même ?");
}

Lu lire(const QString& chemin, QByteArray* octets) { return {chemin, releve(chemin, octets)}; }

Lu lire(const FichierAleatoire& f, const QString& chemin) {
  if (!f.estOuvert() || !f.surFichier() || f.chemin() != chemin) return lire(chemin);
  // The bytes read by path are those of the number's file only while both name one file.
  const std::optional<Empreinte> sien = f.empreinte();
  Lu lu = lire(chemin);
  // Differing stamps mean the path now leads to another file: f's own stamp is kept and the bytes'
  // part of the reading dropped.
  if (lu.releve.empreinte != sien) lu.releve = Releve{sien, {}};
  return lu;
}

bool enregistrer(const QList<Lu*>& lus, const std::function<void(bool)>& ecrire) {
  const QStringList avantecriture = changes(lus);
  if (!avantecriture.isEmpty() && !demander(avantecriture)) return false;
  QList<std::optional<Releve>> avant;
  // Same order as lus. retenir compares against it, so that an earlier write of this run is not
  // taken for one of this save.
  for (const Lu* l : lus) avant << ecritures::laissee(l->chemin);
  // Each file this save wrote, as it left it; the others as they were read.
  const auto retenir = [&] {
    for (qsizetype i = 0; i < lus.size(); ++i)
      if (const auto apres = ecritures::laissee(lus[i]->chemin); apres && apres != avant[i]) lus[i]->releve = *apres;
  };
  try {
    try {
      // Once the user has accepted the changes the check is off; it would refuse the very
      // overwrite just agreed to.
      ecrire(avantecriture.isEmpty());
    } catch (const ecrituresure::ModifieAilleurs& e) {
      // Landed since the question: asked of every file changed by now.
      retenir();
      QStringList maintenant = changes(lus);
      // The file that stopped the save is named even if it now compares as unchanged, so the
      // question never has an empty list.
      if (!maintenant.contains(e.chemin())) maintenant << e.chemin();
      if (!demander(maintenant)) return false;
      // ecrire starts again from its beginning, so it must bear being run twice.
      ecrire(false);
    }
  } catch (...) {
    // A save that fails midway still records what it wrote before the error goes on.
    retenir();
    throw;
  }
  retenir();
  return true;
}

bool enregistrer(const QString& chemin, Lu& lu, const std::function<void(const Releve*)>& ecrire) {
  // Another path gets a fresh reading, and lu follows that path from here on, even when the save
  // is then refused.
  if (chemin != lu.chemin) lu = lire(chemin);
  return enregistrer({&lu}, [&](bool verifier) { ecrire(verifier ? &lu.releve : nullptr); });
}

bool remplacer(const QString& chemin, Lu& lu, const QByteArray& octets) {
  return enregistrer(chemin, lu, [&](const Releve* e) { ecrituresure::remplacer(chemin, octets, e); });
}

}  // namespace modifieailleurs
