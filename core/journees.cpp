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
    const QString m = defautlongueur(e.filePath(), JournRec::longueur, QStringLiteral("de la journée"),
                                     QStringLiteral("match"));
    if (!m.isEmpty()) messages << m;
  }
  return messages;
}

QString messagelongueur(const QString& designation, const QString& nom, qint64 taille, int longueur,
                        const QString& unite, bool feminin, bool coupelu) {
  const qint64 n = taille / longueur;
  const bool voyelle = QStringLiteral("aeiouéèêh").contains(unite.left(1), Qt::CaseInsensitive);
  const QString e = feminin ? QStringLiteral("e") : QString();
  const QString fin = coupelu ? QStringLiteral(", et le dernier, coupé, est lu aussi loin qu'il va.")
                              : QStringLiteral(" ; la fin du fichier est conservée telle quelle.");
  QString suite;
  if (n == 0)
    suite = QStringLiteral("Il ne contient aucun") + e + QLatin1Char(' ') + unite +
            (feminin ? QStringLiteral(" entière") : QStringLiteral(" entier")) +
            (coupelu ? QStringLiteral(" : le seul, coupé, est lu aussi loin qu'il va.")
                     : QStringLiteral(" ; le fichier est conservé tel quel."));
  else if (n == 1)
    suite = QStringLiteral("Seul") + e + QLatin1Char(' ') +
            (voyelle ? QStringLiteral("l'") : feminin ? QStringLiteral("la ") : QStringLiteral("le ")) + unite +
            (feminin ? QStringLiteral(" entière") : QStringLiteral(" entier")) +
            QStringLiteral(" qu'il contient est pris") + e + QStringLiteral(" en compte") + fin;
  else
    suite = QStringLiteral("Seul") + e + QStringLiteral("s les ") + QString::number(n) + QLatin1Char(' ') + unite +
            (feminin ? QStringLiteral("s entières qu'il contient sont prises en compte")
                     : QStringLiteral("s entiers qu'il contient sont pris en compte")) +
            fin;
  return QStringLiteral("La longueur du fichier ") + designation + QStringLiteral(" \"") + nom + QStringLiteral("\" (") +
         QString::number(taille) + QStringLiteral(" octets) n'est pas un multiple de ") + QString::number(longueur) +
         QStringLiteral(".\r\n\r\n") + suite;
}

QString defautlongueur(const QString& chemin, int longueur, const QString& designation, const QString& unite) {
  const QString ordinaire = chemins::fichierordinaire(chemin);
  if (ordinaire.isEmpty() || !QFileInfo(ordinaire).isFile()) return QString();
  const qint64 taille = QFileInfo(ordinaire).size();
  if (taille % longueur == 0) return QString();
  return messagelongueur(designation, QFileInfo(chemin).fileName(), taille, longueur, unite);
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
