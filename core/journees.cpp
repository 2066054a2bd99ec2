#include "core/journees.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "socle/ansi.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/journrec.h"
#include "core/messages.h"
#include "core/saison.h"
#include "core/textes.h"

QString nomFichierNumerote(const char* souche, int n) {
  if (n < 0 || n > 99)
    return QString::fromLatin1(souche) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) +
           QStringLiteral(".BRL");
  // The usual case in one allocation: the standings name dozens of days per view.
  const qsizetype l = qsizetype(std::strlen(souche));
  QString r(l + 6, Qt::Uninitialized);
  QChar* p = r.data();
  for (qsizetype i = 0; i < l; ++i) p[i] = QLatin1Char(souche[i]);
  p[l] = QLatin1Char(char('0' + n / 10));
  p[l + 1] = QLatin1Char(char('0' + n % 10));
  p[l + 2] = QLatin1Char('.');
  p[l + 3] = QLatin1Char('B');
  p[l + 4] = QLatin1Char('R');
  p[l + 5] = QLatin1Char('L');
  return r;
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

namespace {

// The day file number 3 was last opened on by consulterjournee, and the
// season's version of it taken just before: while the season still holds that
// version, the file on disk is the one open, and opening it again would only
// cost system calls (and make the season read it again).
struct JourneeConsultee {
  QString repertoire;
  int16_t journee = 0;
  QString chemin;
  saison::Version version;
};

JourneeConsultee& journeeconsultee() {
  static JourneeConsultee j;
  return j;
}

// The day out of reach last said: said once, not at every read of the same opening.
QString& journeesignalee() {
  static QString s;
  return s;
}

}  // namespace

bool consulterjournee() {
  Globales& g = G();
  if (g.journee > g.nbjournees) g.journee = g.nbjournees;
  if (g.journee < 1) g.journee = 1;
  FichierAleatoire& f = fichier(numero::journee);
  JourneeConsultee& dernier = journeeconsultee();
  if (dernier.version && dernier.journee == g.journee && dernier.repertoire == g.repertoirecourant &&
      f.estOuvert() && f.surFichier() && f.chemin() == dernier.chemin &&
      f.longueurEnregistrement() == JournRec::longueur && saison::chemin(dernier.chemin) == dernier.version)
    return true;
  dernier = JourneeConsultee{};
  const QString chemin = cheminCourant(nomFichierNumerote("JOURN", g.journee));
  QString& signalee = journeesignalee();
  // What is no regular file reads as a day without matches, like a missing one.
  const QString ordinaire = chemins::fichierordinaire(chemin);
  int code = ordinaire.isEmpty() ? errno : 0;
  if (!ordinaire.isEmpty() && QFileInfo(chemin).isFile()) {
    // Taken before the open: a change made in between gives the season another version.
    saison::Version version = saison::chemin(chemin);
    try {
      try {
        f.ouvrir(chemin, JournRec::longueur);
      } catch (const ErreurExecution& e) {
        // A day the user may only read is still read.
        if (e.numero() != erreurs::permissionRefusee) throw;
        f.ouvrirLecture(chemin, JournRec::longueur);
      }
      if (version && version->existe())
        dernier = JourneeConsultee{g.repertoirecourant, g.journee, chemin, std::move(version)};
      signalee.clear();
      return true;
    } catch (const ErreurExecution& e) {
      code = e.systeme() != 0 ? e.systeme() : EIO;
    }
  }
  auto vide = std::make_unique<QBuffer>();
  vide->open(QIODevice::ReadOnly);
  f.ouvrirSur(std::move(vide), JournRec::longueur, chemin);
  // Missing, or no regular file (told by defautsjournees): a day without matches. Out of
  // reach: said with its number once each time the day is opened, as its save would.
  if (code == 0 || code == ENOENT || code == ELOOP) {
    signalee.clear();
    return true;
  }
  if (signalee == chemin) return false;
  signalee = chemin;
  erreurprocedure(QStringLiteral("\"ouvrirjournee\""), erreurs::erreursysteme(code, chemin, erreurs::Contexte::ouverture));
  return false;
}

namespace {
// A day file's name, in any case: JOURN*.BRL.
bool nomdejournee(const QString& nom) {
  return nom.startsWith(QLatin1String("JOURN"), Qt::CaseInsensitive) &&
         nom.endsWith(QLatin1String(".BRL"), Qt::CaseInsensitive);
}
}  // namespace

QStringList defautsjournees() {
  QStringList messages;
  if (chemins::sansdossier(G().repertoirecourant)) return messages;
  const QDir d(G().repertoirecourant);
  // Every entry but folders, in the order of their names.
  QStringList noms;
  for (const QString& e : chemins::entrees(G().repertoirecourant))
    if (nomdejournee(e) && !QFileInfo(d.filePath(e)).isDir()) noms << e;
  std::sort(noms.begin(), noms.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  for (const QString& nom : std::as_const(noms)) {
    const QString chemin = d.filePath(nom);
    if (chemins::fichierordinaire(chemin).isEmpty()) {
      messages << QStringLiteral("Le fichier de la journée \"") + nom +
                      QStringLiteral("\" n'est pas un fichier ordinaire (un lien hors du dossier, un tube ou un "
                                     "périphérique).\r\n\r\nIl n'est ni lu ni écrit : cette journée est prise pour "
                                     "une journée sans match.");
      continue;
    }
    const QString m = defautlongueur(chemin, JournRec::longueur, QStringLiteral("de la journée"),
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
  return messagelongueur(designation, QFileInfo(chemin).fileName(), taille, longueur, unite) +
         copieavantecriture(ordinaire);
}

QString copieavantecriture(const QString& chemin) {
  bool faite = false;
  const QString nom = ecrituresure::conserver(chemin, &faite);
  return faite ? QStringLiteral("\r\n\r\nLe fichier tel qu'il était avant sa première modification a été copié sous le "
                                "nom \"") + nom + QStringLiteral("\".")
               : QStringLiteral("\r\n\r\nAvant sa première modification, le fichier sera copié tel qu'il est sous le "
                                "nom \"") + nom + QStringLiteral("\".");
}

void compterjournees(int sansFenetre) {
  Globales& g = G();
  const QDir d(g.repertoirecourant);
  // Names from Windows may be in another case: count once per entry, any case.
  int n = 0;
  for (const QString& e : chemins::entrees(g.repertoirecourant))
    if (nomdejournee(e) && QFileInfo(d.filePath(e)).isFile()) ++n;
  g.nbjournees = int16_t(n);
  if (sansFenetre != 1 && g.fixerMaximumJournees) g.fixerMaximumJournees(g.nbjournees);
}
