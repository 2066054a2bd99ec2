/*
 * Manages the files of a club folder by their names alone: clubs, their attached files and their
 * free texts are found, renamed and deleted from listings of the folder. A club exists through its
 * own file, its name plus an extension, while a free text is named after the text, a dot and the
 * club. As club names may contain dots, ownership of a text depends on the list of all clubs, so
 * the functions build that list before deciding. The end of the code holds the image record's
 * defaults, reading and writing, and the checks on its coordinates, image path and link.
 */
#include "club/sheet/fichiersclub.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "socle/ansi.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"

namespace fichiersclub {

namespace {

QStringList fichiersdossierclub(const QString& dossier) {
  // An empty path given to QDir means the current directory, whose files would then be listed,
  // renamed or deleted as the club's.
  if (dossier.isEmpty()) return {};
  return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool finit(const QString& nom, const QString& fin) { return nom.endsWith(fin, Qt::CaseInsensitive); }

// The club (of `clubs`) that owns a free-text file: the longest name it ends with.
QString proprietaire(const QString& fichier, const QStringList& clubs) {
  // With clubs Alpha and X.Alpha, "N.X.Alpha" ends with both names and goes to X.Alpha, the
  // longer. The size test asks for at least one character before the dot, so ".Alpha" belongs to
  // nobody and the result is empty.
  QString meilleur;
  for (const QString& c : clubs)
    if (fichier.size() > c.size() + 1 && finit(fichier, QLatin1Char('.') + c) && c.size() > meilleur.size())
      meilleur = c;
  return meilleur;
}

// One of the four files of a club of the folder.
bool fichierdeclub(const QString& fichier, const QStringList& clubs) {
  // Whole names are compared, so a club's attached file is not taken for a free text of a club
  // named like the extension.
  for (const QString& c : clubs)
    for (const QString& e : {extclub, extstaff, extpalm, extimg})
      if (fichier.compare(c + e, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The clubs of a listing of the folder: its ".CLBRL" files less the extension.
QStringList clubsde(const QStringList& fichiers) {
  QStringList r;
  // A file named by the extension alone has no club name and is skipped.
  for (const QString& f : fichiers)
    if (f.size() > extclub.size() && finit(f, extclub)) r << f.left(f.size() - extclub.size());
  r.sort(Qt::CaseInsensitive);
  return r;
}

QStringList avec(QStringList clubs, const QString& club) {
  // A club whose own file is absent is added to the list, otherwise its texts would have no owner
  // or go to a club with a shorter name.
  if (!clubs.contains(club, Qt::CaseInsensitive)) clubs << club;
  return clubs;
}

// A file of the folder that is a free text of `club` (one of `lesclubs`).
bool textedu(const QString& fichier, const QStringList& lesclubs, const QString& club) {
  // The club must be in the list given, since the owner is chosen from it.
  return !fichierdeclub(fichier, lesclubs) && proprietaire(fichier, lesclubs).compare(club, Qt::CaseInsensitive) == 0;
}

QStringList textesdans(const QStringList& fichiers, const QString& club);

}  // namespace

bool souchereservee(const QString& nom) {
  const QString n = nom.trimmed();
  // Compared whole, without regard to case or outer blanks: " staff " is reserved, "Staff 2" is
  // not.
  for (const char* r : {"Staff", "Palm", "img", "Libre", "CLBRL", "ss6", "V07", "TER", "ADC", "ANC"})
    if (n.compare(QLatin1String(r), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool nomprisailleurs(const QString& dossier, const QString& nom) {
  const QString n = nom.trimmed();
  const QStringList fichiers = fichiersdossierclub(dossier);
  QStringList lesclubs = clubsde(fichiers);
  // An existing club is not reported here, nor is an empty name.
  if (n.isEmpty() || lesclubs.contains(n, Qt::CaseInsensitive)) return false;
  // The name is tried as if its club existed. With "Notes.Beta" in the folder and no club Beta, a
  // new Beta would inherit that text, so the answer is true.
  lesclubs << n;
  // Another club's texts ("N.X.Alpha" is X.Alpha's) are not in the way.
  for (const QString& f : fichiers)
    if (textedu(f, lesclubs, n)) return true;
  return false;
}

QStringList clubs(const QString& dossier) { return clubsde(fichiersdossierclub(dossier)); }

// Turns "Notes.Libre" into "Libre.Notes", which makes it a text named Libre of the club Notes. The
// listing is taken before the first rename, so converted files are not met again. A file whose new
// name is taken stays as it is and is not counted.
int transfo(const QString& dossier) {
  int n = 0;
  for (const QString& f : fichiersdossierclub(dossier)) {
    if (!finit(f, extlibre)) continue;
    if (f.size() == extlibre.size()) break;  // ".Libre" ends the conversion
    const QString souche = f.left(f.size() - extlibre.size());
    const QString nouveau = QStringLiteral("Libre.") + souche;
    if (renommer(dossier, f, nouveau) == Renommage::fait) ++n;
  }
  return n;
}

QString nomtexte(const QString& fichier, const QString& club) {
  // "Notes.Alpha" for Alpha gives "Notes": 11 characters less 5 and the dot. A file that does not
  // end with the club's name, or has nothing before the dot, gives an empty name.
  if (fichier.size() <= club.size() + 1 || !finit(fichier, QLatin1Char('.') + club)) return QString();
  return fichier.left(fichier.size() - club.size() - 1);
}

namespace {

QStringList textesdans(const QStringList& fichiers, const QString& club) {
  if (club.isEmpty()) return {};
  const QStringList lesclubs = avec(clubsde(fichiers), club);
  QStringList r;
  for (const QString& f : fichiers)
    if (textedu(f, lesclubs, club)) r << nomtexte(f, club);
  r.sort(Qt::CaseInsensitive);
  return r;
}

}  // namespace

QStringList textes(const QString& dossier, const QString& club) {
  return club.isEmpty() ? QStringList() : textesdans(fichiersdossierclub(dossier), club);
}

bool textedeclub(const QString& dossier, const QString& texte, const QString& club) {
  if (texte.isEmpty() || club.isEmpty()) return false;
  // The file need not exist: its name is built and its owner worked out. Text "N.X" for Alpha is
  // refused when a club X.Alpha exists, as the file would be that club's.
  return textedu(fichiertexte(texte, club), avec(clubs(dossier), club), club);
}

QString chemin(const QString& dossier, const QString& nom) { return chemins::resoudre(dossier, nom); }

QStringList supprimerclub(const QString& dossier, const QString& club) {
  QStringList echecs;
  if (club.isEmpty()) return echecs;
  // One listing serves for the whole deletion: the texts are chosen while the club's own file is
  // still there, and files are removed under the exact case they have on disk. A failure does not
  // stop the others; the names that remain are returned.
  const QStringList presents = fichiersdossierclub(dossier);
  QStringList asupprimer;
  for (const QString& t : textesdans(presents, club)) asupprimer << fichiertexte(t, club);
  for (const QString& e : {extclub, extimg, extstaff, extpalm}) asupprimer << club + e;
  for (const QString& a : asupprimer) {
    for (const QString& p : presents) {
      if (p.compare(a, Qt::CaseInsensitive) != 0) continue;
      if (!QFile::remove(QDir(dossier).filePath(p))) echecs << p;
    }
  }
  if (echecs.isEmpty()) ecrituresure::synchroniserdossier(dossier);
  return echecs;
}

Renommage renommer(const QString& dossier, const QString& ancien, const QString& nouveau) {
  const QString source = chemins::resoudre(dossier, ancien);
  // A folder bearing the old name counts as absent, because only files are renamed here.
  if (source.isEmpty() || !QFileInfo(source).isFile()) return Renommage::absent;
  // The same name in another case is the same file on Windows: allowed.
  const bool memefichier = ancien.compare(nouveau, Qt::CaseInsensitive) == 0;
  if (!memefichier && chemins::existe(dossier, nouveau)) return Renommage::existe;
  const QString cible = QDir(dossier).filePath(nouveau);
  // QFile::rename never replaces an existing file.
  if (!QFile::rename(source, cible)) return Renommage::echec;
  ecrituresure::synchroniserdossier(dossier);
  return Renommage::fait;
}

QStringList renommerclub(const QString& dossier, const QString& ancien, const QString& nouveau) {
  QStringList echecs;
  if (ancien.isEmpty() || nouveau.isEmpty()) return echecs;
  const QStringList presents = fichiersdossierclub(dossier);
  QList<QPair<QString, QString>> paires;
  for (const QString& t : textesdans(presents, ancien)) paires.append({fichiertexte(t, ancien), fichiertexte(t, nouveau)});
  // The club's own file last: until it moves, the club is listed under its old name.
  for (const QString& e : {extstaff, extpalm, extimg, extclub}) paires.append({ancien + e, nouveau + e});
  for (const auto& [a, n] : paires) {
    // Files the club does not have are passed over without being counted as failures.
    if (!presents.contains(a, Qt::CaseInsensitive)) continue;
    const Renommage r = renommer(dossier, QFileInfo(chemin(dossier, a)).fileName(), n);
    // The old name is reported, also when the new one was already taken. Files renamed before a
    // failure keep their new name: nothing is rolled back.
    if (r != Renommage::fait && r != Renommage::absent) echecs << a;
  }
  return echecs;
}

ImgRec imgdefaut() {
  ImgRec r;
  r.texte1 = QStringLiteral("Zone Libre");
  r.police1 = QStringLiteral("Times");
  r.taille1 = 24.0f;
  r.couleur1 = 16711680;
  r.gras1 = -1;
  r.italique1 = 0;
  r.souligne1 = -1;
  r.gauche1 = 0;
  r.haut1 = 0;
  r.gauchepalmares = 0;
  r.hautpalmares = 2000;
  r.texte2 = QStringLiteral("Zone Libre");
  r.police2 = QStringLiteral("Times");
  r.taille2 = 18.0f;
  r.couleur2 = 255;
  r.gras2 = -1;
  r.italique2 = 0;
  r.souligne2 = -1;
  r.gauche2 = 0;
  r.haut2 = 0;
  r.image = QString();
  r.hautimage = 660;
  r.gaucheimage = 7200;
  r.largeurimage = 2325;
  r.hauteurimage = 2655;
  r.bordure = 1;
  r.ajuster = -1;
  return r;
}

lectureunique::Etat lireimg(const QString& chemin, ImgRec& r) { return lectureunique::lire(chemin, r); }

void ecrireimg(const QString& chemin, const ImgRec& r, const Releve* lu) {
  // The record has a fixed length, and bytes that its writer leaves alone are zero.
  QByteArray octets(ImgRec::longueur, '\0');
  r.ecrire(octets.data());
  ecrituresure::remplacer(chemin, octets, lu);
}

int16_t borner(double twips) {
  if (std::isnan(twips)) return 0;
  // Limits come before the conversion, as turning an out-of-range double into int16_t is
  // undefined: 40000 gives 32767. NaN passes through clamp unchanged, hence the test above.
  const double v = std::nearbyint(std::clamp(twips, -32768.0, 32767.0));
  return int16_t(v);
}

CheminImage verifimage(const QString& chemin) {
  bool ok = true;
  const QByteArray b = ansi::encoder(chemin.trimmed(), &ok);
  if (!ok) return CheminImage::nonrepresentable;
  // The limit counts bytes of the encoded path, after trimming, and not characters of the QString.
  if (b.size() > ImgRec::largeurchemin) return CheminImage::troplong;
  return CheminImage::accepte;
}

Lien analyserlien(const QString& texte, QUrl* url) {
  const QString t = texte.trimmed();
  // A text without this prefix, in capitals or not, is plain text and no error. With the prefix,
  // it must be a usable link or it is reported as invalid.
  if (!t.toUpper().startsWith(QLatin1String("HTTP://"))) return Lien::aucun;
  for (QChar c : t)
    if (c.isSpace() || c.category() == QChar::Other_Control) return Lien::invalide;
  const QUrl u(t, QUrl::StrictMode);
  if (!u.isValid() || u.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 || u.host().isEmpty())
    return Lien::invalide;
  // Filled for a valid link alone; in the other cases the caller's value is left untouched. A null
  // pointer asks for the check only.
  if (url) *url = u;
  return Lien::valide;
}

}  // namespace fichiersclub
