/*
 * Keeps the chart backgrounds as text and applies them to a chart. One text field serves both
 * kinds of background: estimagefond decides whether it is read as a picture name or as a colour
 * number. Choosing, storing and applying are separate steps that the caller chains, with
 * signalerimagefond coming after the picture has been tried.
 */
#include "gridservices/fondsgraphiques.h"

#include <QFileInfo>

#include "socle/chemins.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/logo.h"
#include "core/messages.h"
#include "core/textes.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/ui/dialogues.h"

int slotfondgraphique(const QString& tag) {
  return tag == QLatin1String("Courbes") ? slotlogo::fondcourbes : slotlogo::fondgraphiques;
}

QString fondgraphique(const QString& tag) { return G().enrlogo[slotfondgraphique(tag)].verstexte(); }

void stockerfondgraphique(const QString& tag, const Valeur& v) {
  modifierlogo([&](LogoRec& r) { r[slotfondgraphique(tag)] = v; });
}

bool estimagefond(const QString& texte) {
  const QString t = texte.trimmed().toUpper();
  return t.contains(QLatin1String("WMF")) || t.contains(QLatin1String("BMP"));
}

void appliquerfondgraphique(ModeleGraphique& m, const QString& texte) {
  const QString t = texte.trimmed();
  if (!estimagefond(t)) {
    // A text such as "7" gives colour 7.
    m.fixerFond(Valeur::texte(t).versentier());
    return;
  }
  // Stored from Windows, the name may differ in case from the file on disk.
  const QFileInfo f(t);
  // A path that exists is used as it stands; otherwise the folder and the file name are handed
  // separately to the search.
  m.fixerImage(f.exists() ? t : chemins::resoudre(f.path(), f.fileName()));
  m.fixerModeImage(2);
}

bool fondsgraphiquesactifs() { return G().enrreglages.textures() != 0; }

void avertirtexturesinactives() {
  ui::msgbox(QStringLiteral("Si vous désirez définir des textures ou des couleurs, cochez la case dédiée dans le menu "
                            "\"option\" ."),
             ui::style::Information, QStringLiteral("Textures"));
}

QString choisirimagefond(const QString& initial) {
  const QString nom =
      ui::fichierOuvrir(QStringLiteral("BRALO-II"), QStringLiteral("Images (*.bmp *.wmf)"), initial).trimmed();
  // LOGO_.BRL keeps the path one byte a character: one it cannot hold is said, not stored as "?".
  return veriftexte(nom) ? nom : QString();
}

// Does no test of its own: the caller passes in whether the chart could read the picture, and
// nothing is shown when it could.
void signalerimagefond(bool lisible, const QString& nom) {
  constexpr int imageincorrecte = 481;
  if (!lisible) erreurimage(nom, imageincorrecte);
}
