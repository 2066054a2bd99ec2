#include "core/reglages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <vector>

#include "socle/ansi.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

namespace {

const QString nomFichierReglages = QStringLiteral("MSsystjb.Drv");

QString brouiller(const QString& texte, int16_t decalage) {
  QString t = texte;
  return brouillertexte(t, decalage);
}

void appliquerDefauts(ReglagesRec& r) {
  r.options = {0, 1, 0, -1, 1, -1, 20, -1, -1, -1, -1, 1, 0, 4, 1, 1};
  r.couleurs = {0x00FFFFE6, 0x00FF0000, 0x00FFFFE6, 0x00FF0000, 0x00FF0000, 0, 128, 40,
                -1,         -1,         -1,         0x0000FFFF, 0x000000FF, 0, 1,   1};
  for (QString& t : r.textes51) t = brouiller(QString(), decalageecriture);
  r.textes51[3] = brouiller(QStringLiteral("Times New Roman"), decalageecriture);
  for (QString& t : r.textes70) t = brouiller(QString(), decalageecriture);
  r.textes70[0] = brouiller(QStringLiteral("Gestion des Championnats de Football"), decalageecriture);
  r.textes70[1] = brouiller(QStringLiteral("BRALO-II"), decalageecriture);
  r.dossiers[0] = QString();
  for (size_t i = 1; i <= 4; ++i) r.dossiers[i] = brouiller(QString(), decalageecriture);
  // dossiers(5) is left as the buffer holds it: zero bytes in a new file.
}

void refuser(const QString& valeur, const QString& raison) {
  ui::msgbox(QStringLiteral("Le texte suivant ne peut pas être enregistré dans les réglages du programme :\n\n") +
                 valeur + QStringLiteral("\n\n") + raison + QStringLiteral("\n\nLa valeur précédente est conservée."),
             ui::style::Exclamation, QStringLiteral("BRALO-II"));
}

// A colour a window reads: 0x00BBGGRR, or a system colour (top bit set, index 0..255).
bool couleurvalide(int32_t c) {
  const uint32_t v = uint32_t(c);
  return v <= 0x00FFFFFFu || (v >= 0x80000000u && v <= 0x800000FFu);
}

bool controlereglages(QChar c) { return c.unicode() < 0x20; }

// A text field as the program writes it: blank-padded, no control byte (a NUL
// among them), and when scrambled one that unscrambles.
bool textelisible(const QString& stocke, bool brouille) {
  if (std::any_of(stocke.cbegin(), stocke.cend(), controlereglages)) return false;
  if (!brouille) return true;
  QString t = stocke;
  try {
    brouillertexte(t, decalagelecture);
    return true;
  } catch (const ErreurExecution&) {
    return false;
  }
}

// The record of the file at chemin passes reglageslisibles. A file that
// cannot be opened is left to the opener, whose error says so.
bool lisible(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return true;
  const QByteArray octets = f.read(ReglagesRec::longueur);
  if (octets.size() != ReglagesRec::longueur) return false;
  ReglagesRec r;
  r.lire(octets.constData());
  return reglageslisibles(r);
}

}  // namespace

bool reglageslisibles(const ReglagesRec& r) {
  const auto dans = [](int v, int bas, int haut) { return v >= bas && v <= haut; };
  const bool options = dans(r.cartons(), 0, 1) && dans(r.textures(), 0, 1) && dans(r.feuillefixe(), 0, 1) &&
                       r.choixcarriere() >= -1 && r.choixterrain() >= -1 && dans(r.astucesdemarrage(), 0, 1) &&
                       dans(r.dossiercommunactif(), 0, 1) && dans(r.menucontextuel(), 0, 9);
  if (!options) return false;
  for (int k : {1, 2, 3, 11, 12})
    if (!couleurvalide(r.couleurs[size_t(k)])) return false;
  // The access code too: a damaged field would lock the data with a code nobody set.
  for (const QString& t : r.textes51)
    if (!textelisible(t, true)) return false;
  for (const QString& t : r.textes70)
    if (!textelisible(t, true)) return false;
  // dossiers(0) is plain; dossiers(4) may hold the call-up window's plain name,
  // which unscrambles too; dossiers(5) is zero bytes until a common folder is set.
  if (!textelisible(r.dossiers[0], false)) return false;
  for (size_t k = 1; k < r.dossiers.size(); ++k) {
    const QString& t = r.dossiers[k];
    const bool jamaisecrit = std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() == 0; });
    if (!(k == size_t(champs::dossiercommun.indice) && jamaisecrit) && !textelisible(t, true)) return false;
  }
  return true;
}

QString dossiersysteme() {
  const QString d = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/bralo");
  QDir().mkpath(d);
  return d;
}

void ouvrirreglages() {
  Globales& g = G();
  FichierAleatoire& f = fichier(numero::reglages);
  f.fermer();
  const QString chemin = chemins::resoudre(dossiersysteme(), nomFichierReglages);
  std::vector<char> tampon(size_t(ReglagesRec::longueur));
  const QFileInfo info(chemin);
  // A file of another length is no settings record (a first start on a full
  // disk leaves 0 bytes), nor is one whose fields cannot be read: kept aside,
  // and the defaults take its place.
  QString copie;
  if (info.exists() && (info.size() != ReglagesRec::longueur || !lisible(chemin)))
    copie = ecrituresure::garderendommage(chemin, QStringLiteral("MSsystjb"), QStringLiteral(".ANC"), true);
  if (!info.exists() || !copie.isEmpty()) {
    // Written whole: a new or mended file is the default record or stays as it was.
    std::fill(tampon.begin(), tampon.end(), '\0');
    ReglagesRec defaut;
    defaut.lire(tampon.data());
    appliquerDefauts(defaut);
    defaut.ecrire(tampon.data());
    ecrituresure::remplacer(chemin, QByteArray(tampon.data(), qsizetype(tampon.size())));
    // It holds the access code's digest: the user's alone.
    QFile::setPermissions(chemin, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  f.ouvrir(chemin, ReglagesRec::longueur);
  f.lire(1, tampon.data());
  g.enrreglages.memoireseule().lire(tampon.data());  // the record as the file holds it
  if (!copie.isEmpty())
    ui::msgbox(QStringLiteral("Le fichier des réglages du programme (") + nomFichierReglages +
                   QStringLiteral(") est endommagé : les réglages par défaut ont été rétablis.") + CRLF + CRLF +
                   QStringLiteral("Le fichier tel qu'il était est conservé sous le nom ") + copie +
                   QStringLiteral(" dans le dossier ") + QDir::toNativeSeparators(dossiersysteme()) +
                   QLatin1Char('.'),
               ui::style::OK | ui::style::Exclamation, QStringLiteral("BRALO-II"));
}

bool modifierreglages(const std::function<bool(ReglagesRec&)>& changer) {
  return G().enrreglages.modifier(changer, [](const ReglagesRec& r) {
    std::vector<char> tampon(size_t(ReglagesRec::longueur));
    r.ecrire(tampon.data());
    fichier(numero::reglages).ecrire(1, tampon.data());
  });
}

bool enregistrerreglage(const ChampTexte& champ, const QString& valeur) {
  return modifierreglages([&](ReglagesRec& r) { return ecrirereglage(r, champ, valeur); });
}

QString brouillertexte(QString& texte, int16_t decalage) {
  texte = enleverblancs(texte);
  QString resultat;
  resultat.reserve(texte.size());
  for (QChar c : texte) {
    const int k = ansi::code(c);
    const int decale = k + decalage;
    if (k < 0 || decale < 0 || decale > 255)
      throw ErreurExecution(erreurs::appelInvalide, QStringLiteral("Argument ou appel de procédure incorrect"));
    resultat.prepend(ansi::caractere(static_cast<unsigned char>(decale)));
  }
  return resultat;
}

QString lirereglage(const ChampTexte& champ) {
  QString stocke = G().enrreglages.texte(champ);
  return enleverblancs(brouillertexte(stocke, decalagelecture));
}

bool ecrirereglage(ReglagesRec& r, const ChampTexte& champ, const QString& valeur) {
  QString t = valeur;
  const int largeur = ReglagesRec::largeur(champ);
  QString brouille;
  try {
    brouille = brouillertexte(t, decalageecriture);
  } catch (const ErreurExecution&) {
    QString refuses;
    for (qsizetype i = 0; i < t.size(); i += t[i].isHighSurrogate() && i + 1 < t.size() ? 2 : 1) {
      const int k = ansi::code(t[i]);
      if ((k < 0 || k + decalageecriture > 255) && !refuses.contains(signea(t, i))) refuses += signea(t, i);
    }
    refuser(t, QStringLiteral("Il contient des caractères que le programme ne sait pas enregistrer : « %1 ».")
                   .arg(refuses));
    return false;
  }
  // The reader takes a control byte for a damaged file (and one at either end
  // would come back as a blank, trimmed).
  if (std::any_of(t.cbegin(), t.cend(), controlereglages)) {
    refuser(t, QStringLiteral("Il contient des caractères de contrôle que le programme ne sait pas enregistrer."));
    return false;
  }
  if (t.size() > largeur) {
    refuser(t, QStringLiteral("Il compte %1 caractères alors que la place prévue n'en admet que %2.")
                   .arg(t.size())
                   .arg(largeur));
    return false;
  }
  r.texte(champ) = brouille;
  return true;
}
