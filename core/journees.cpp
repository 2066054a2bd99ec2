#include "core/journees.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "core/ansi.h"
#include "core/chemins.h"
#include "core/globales.h"
#include "core/textes.h"

QString nomFichierNumerote(const char* souche, int n) {
  return QString::fromLatin1(souche) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) +
         QStringLiteral(".BRL");
}

QString cheminCourant(const QString& nom) { return chemins::resoudre(G().repertoirecourant, nom); }

void chercherequipe() {
  FichierAleatoire& f = fichier(numero::classem);
  if (!f.estOuvert()) return;
  const QString cherche = enleverblancs(G().nomequipe).toUpper();
  std::vector<char> tampon(size_t(ClassemRec::longueur));
  const int n = f.nombreEnregistrements();
  for (int i = 1; i <= n; ++i) {
    f.lire(i, tampon.data());
    if (enleverblancs(ansi::lireChamp(tampon.data(), 25)).toUpper() == cherche) {
      G().enrclassem.lire(tampon.data());
      G().numequipe = int16_t(i);
      return;
    }
  }
}

void ouvrirjournee() {
  Globales& g = G();
  if (g.journee > g.nbjournees) g.journee = g.nbjournees;
  if (g.journee < 1) g.journee = 1;
  fichier(numero::journee).ouvrir(cheminCourant(nomFichierNumerote("JOURN", g.journee)), JournRec::longueur);
}

void consulterjournee() {
  Globales& g = G();
  if (g.journee > g.nbjournees) g.journee = g.nbjournees;
  if (g.journee < 1) g.journee = 1;
  const QString chemin = cheminCourant(nomFichierNumerote("JOURN", g.journee));
  FichierAleatoire& f = fichier(numero::journee);
  if (QFileInfo(chemin).isFile()) {
    f.ouvrir(chemin, JournRec::longueur);
    return;
  }
  auto vide = std::make_unique<QBuffer>();
  vide->open(QIODevice::ReadOnly);
  f.ouvrirSur(std::move(vide), JournRec::longueur, chemin);
}

void compterjournees(int sansFenetre) {
  Globales& g = G();
  const QDir d(g.repertoirecourant);
  // Names from Windows may be in another case: count once per entry, any case.
  int n = 0;
  for (const QString& e : d.entryList(QDir::Files))
    if (e.startsWith(QLatin1String("JOURN"), Qt::CaseInsensitive) && e.endsWith(QLatin1String(".BRL"), Qt::CaseInsensitive))
      ++n;
  g.nbjournees = int16_t(n);
  if (sansFenetre != 1 && g.fixerMaximumJournees) g.fixerMaximumJournees(g.nbjournees);
}
