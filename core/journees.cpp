#include "core/journees.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <memory>
#include <vector>

#include "socle/ansi.h"
#include "socle/chemins.h"
#include "core/globales.h"
#include "core/journrec.h"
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
  // What is no regular file reads as a day without matches, like a missing one.
  if (QFileInfo(chemin).isFile() && !chemins::fichierordinaire(chemin).isEmpty()) {
    f.ouvrir(chemin, JournRec::longueur);
    return;
  }
  auto vide = std::make_unique<QBuffer>();
  vide->open(QIODevice::ReadOnly);
  f.ouvrirSur(std::move(vide), JournRec::longueur, chemin);
}

QStringList defautsjournees() {
  QStringList messages;
  if (chemins::sansdossier(G().repertoirecourant)) return messages;
  const QDir d(G().repertoirecourant);
  const QFileInfoList entrees =
      d.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& e : entrees) {
    const QString nom = e.fileName();
    if (!nom.startsWith(QLatin1String("JOURN"), Qt::CaseInsensitive) ||
        !nom.endsWith(QLatin1String(".BRL"), Qt::CaseInsensitive))
      continue;
    if (chemins::fichierordinaire(e.filePath()).isEmpty()) {
      messages << QStringLiteral("Le fichier de la journée \"") + nom +
                      QStringLiteral("\" n'est pas un fichier ordinaire (un lien hors du dossier, un tube ou un "
                                     "périphérique).\r\n\r\nIl n'est ni lu ni écrit : cette journée est prise pour "
                                     "une journée sans match.");
      continue;
    }
    const qint64 taille = e.size();
    if (taille % JournRec::longueur == 0) continue;
    const qint64 n = taille / JournRec::longueur;
    messages << QStringLiteral("La longueur du fichier de la journée \"") + nom + QStringLiteral("\" (") +
                    QString::number(taille) + QStringLiteral(" octets) n'est pas un multiple de ") +
                    QString::number(JournRec::longueur) + QStringLiteral(".\r\n\r\nSeuls les ") + QString::number(n) +
                    QStringLiteral(" matchs entiers qu'il contient sont pris en compte ; la fin du fichier est "
                                   "conservée telle quelle.");
  }
  return messages;
}

void compterjournees(int sansFenetre) {
  Globales& g = G();
  const QDir d(g.repertoirecourant);
  // Names from Windows may be in another case: count once per entry, any case.
  int n = 0;
  if (!chemins::sansdossier(g.repertoirecourant))
    for (const QString& e : d.entryList(QDir::Files))
    if (e.startsWith(QLatin1String("JOURN"), Qt::CaseInsensitive) && e.endsWith(QLatin1String(".BRL"), Qt::CaseInsensitive))
      ++n;
  g.nbjournees = int16_t(n);
  if (sansFenetre != 1 && g.fixerMaximumJournees) g.fixerMaximumJournees(g.nbjournees);
}
