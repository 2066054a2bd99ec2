/*
 * Handles a team's line-up on the pitch: a file of fixed-length records for each team, and the
 * texts and places of the labels shown from them. preparer brings the file to its expected size,
 * and lirecompo reads one record by its number. inscrit turns a team sheet and a record's options
 * into label texts, while alignerhauts and justifi tidy one row of labels, both judging the row by
 * surlaligne.
 */
#include "squad/compo.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/textes.h"

namespace compo {

namespace {

// Left and Top of the labels as the window is designed.
constexpr std::array<std::array<int16_t, 2>, nb> placesinitiales = {{{3480, 180},
                                                                     {1080, 1200},
                                                                     {1080, 1860},
                                                                     {1050, 2550},
                                                                     {1080, 3180},
                                                                     {1080, 3840},
                                                                     {5700, 1200},
                                                                     {5700, 1860},
                                                                     {5700, 2520},
                                                                     {5700, 3180},
                                                                     {5700, 3840},
                                                                     {1200, 5670},
                                                                     {3660, 5700},
                                                                     {5700, 5670},
                                                                     {2160, 5100},
                                                                     {5400, 5070}}};

// A row spans 300 either way, bounds included: reference 1200 takes 900 to 1500. The closest
// designed rows, around 5100 and 5670, stay apart.
constexpr int ecartligne = 300;

bool surlaligne(int haut, int reference) { return haut >= reference - ecartligne && haut <= reference + ecartligne; }

QByteArray octetsinitiaux() {
  QByteArray b(CompoRec::longueur, '\0');
  initial().ecrire(b.data());
  return b;
}

// The note of change line f for a name, or nothing when the line does not concern it.
QString note(const QString& nomcle, const QString& joueur, int16_t minute, const QString& mot) {
  const QString o = nettoyerchaine(joueur).trimmed().toUpper();
  // An empty change line must stop here, since contains is true for an empty string. Part of the
  // name is enough: "dupont" finds "JEAN DUPONT".
  if (o.isEmpty() || !nomcle.contains(o)) return QString();
  QString n = CRLF + mot;
  if (minute > 0) n += QString::number(minute) + QStringLiteral(" ème Mn ");
  return n;
}

}  // namespace

QString nomfichier(int equipe) { return nomFichierNumerote("Compo", equipe); }

int nbenregistrements(int nbequipes) { return 2 * nbequipes + 2; }

int16_t hautinitial(int i) { return placesinitiales.at(size_t(i))[1]; }
int16_t gaucheinitial(int i) { return placesinitiales.at(size_t(i))[0]; }

CompoRec initial() {
  CompoRec r;
  r.couleurtitulaires = 32768;
  for (int i = 0; i < nb; ++i) {
    r.haut(i) = hautinitial(i);
    r.gauche(i) = gaucheinitial(i);
    r.couleurs[size_t(i)] = 16777215;
    r.polices[size_t(i)] = QStringLiteral("MS Sans Serif");
    r.taillespolice[size_t(i)] = 8;
  }
  // As inscrit reads them: names through formatnompropre, shirt numbers shown, change notes shown.
  // The last two are among what appliquermodele copies.
  r.options = {2, 1, 1, 16384, 0};
  return r;
}

// Leaves a file of the expected size alone and rebuilds any other from its whole records followed
// by default ones. For 20 teams, 42 records are expected: a file of 10 records and a half gives 10
// kept and 32 by default, one of 50 keeps its first 42.
Ouverture preparer(const QString& chemin, int nbequipes) {
  const qint64 attendu = qint64(CompoRec::longueur) * nbenregistrements(nbequipes);
  Ouverture o;
  const QFileInfo info(chemin);
  QByteArray ancien;
  qint64 taille = 0;
  // exists follows links and is false for a dangling one; isSymLink sends that case to the
  // regular-file check instead of taking it for a missing file.
  if (info.exists() || info.isSymLink()) {
    const QString ordinaire = chemins::fichierordinaire(chemin);
    if (ordinaire.isEmpty()) throw ErreurExecution(erreurs::accesChemin, chemin);
    taille = QFileInfo(ordinaire).size();
    if (taille == attendu) return o;
    QFile f(ordinaire);
    if (!f.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::accesChemin, chemin);
    ancien = f.read(std::min(taille, attendu));
  }
  if (taille == 0) {
    o.etat = Ouverture::cree;
  } else if (taille % CompoRec::longueur != 0) {
    o.etat = Ouverture::endommage;
    // The copy comes before remplacer, while the damaged bytes are still at chemin; if it throws,
    // nothing has been replaced.
    o.copie = ecrituresure::garderendommage(chemin, info.fileName(), QStringLiteral(".ANC"));
  } else {
    o.etat = Ouverture::retaille;
  }
  const QByteArray defaut = octetsinitiaux();
  QByteArray nouveau;
  nouveau.reserve(attendu);
  // The integer division drops a last partial record, so the default records that follow start on
  // a record boundary.
  const qsizetype gardes = std::min<qsizetype>(ancien.size() / CompoRec::longueur * CompoRec::longueur, attendu);
  nouveau.append(ancien.constData(), gardes);
  while (nouveau.size() < attendu) nouveau.append(defaut);
  ecrituresure::remplacer(chemin, nouveau);
  return o;
}

QString messageendommage(const QString& nom, const QString& copie) {
  return QStringLiteral("Le fichier de la composition sur le terrain \"%1\" était endommagé (sa taille ne "
                        "correspond pas à un nombre entier de journées).")
             .arg(nom) +
         CRLF + CRLF + QStringLiteral("Une copie du fichier tel qu'il était a été gardée sous le nom \"%1\".").arg(copie) +
         CRLF + QStringLiteral("Les compositions des journées complètes ont été conservées ; les autres journées "
                               "reprennent la disposition par défaut.");
}

// NaN is tested first, because clamp would let it through and its conversion to int is undefined.
// Other values are held to 0 to 2, then cut: 1.7 gives 1, 9 gives 2.
int modecasse(double option) { return std::isnan(option) ? 2 : int(std::clamp(option, 0.0, 2.0)); }

QString casse(const QString& texte, int mode) {
  if (mode == 0) return texte.toUpper();
  if (mode == 1) return texte.toLower();
  return formatnompropre(texte, 0);
}

// Starters take places 0 to 10, substitutes 11 to 15; an empty name leaves an empty text, without
// its shirt number.
std::array<QString, nb> inscrit(const EquipRec& feuille, const CompoRec& options) {
  const bool numeros = options.options[1] != 0;
  const bool mouvements = options.options[2] != 0;
  std::array<QString, nb> t;
  auto ligne = [&](int16_t dossard, const QString& nom) {
    // A record never written holds zeros: no name.
    const QString n = nettoyerchaine(nom).trimmed();
    if (n.isEmpty()) return QString();
    return (numeros ? QString::number(dossard) + QStringLiteral(" - ") : QString()) + n;
  };
  constexpr int titulaires = 11, remplacants = 5, lignesvues = 5;
  for (int c = 0; c < titulaires; ++c) t[size_t(c)] = ligne(feuille.dossardstitulaires[size_t(c)], feuille.titulaires[size_t(c)]);
  for (int c = 0; c < remplacants; ++c)
    t[size_t(titulaires + c)] = ligne(feuille.dossardsremplacants[size_t(c)], feuille.remplacants[size_t(c)]);
  if (mouvements) {
    for (int c = 0; c < titulaires + remplacants; ++c) {
      const bool titulaire = c < titulaires;
      const QString nom = titulaire ? feuille.titulaires[size_t(c)] : feuille.remplacants[size_t(c - titulaires)];
      const QString cle = nettoyerchaine(nom).trimmed().toUpper();
      if (cle.isEmpty()) continue;
      // A starter is looked for among those who go off, a substitute among those who come on; both
      // notes take their minute from minutessortie.
      for (int f = 0; f < lignesvues; ++f) {
        if (titulaire)
          t[size_t(c)] += note(cle, feuille.sortants[size_t(f)], feuille.minutessortie[size_t(f)], QStringLiteral("Sorti "));
        else
          t[size_t(c)] += note(cle, feuille.entrants[size_t(f)], feuille.minutessortie[size_t(f)], QStringLiteral("Entré "));
      }
    }
  }
  const int mode = modecasse(options.options[0]);
  for (QString& texte : t) {
    // Only the part before the first line break changes case: in mode 0, "10 - Dupont" becomes "10
    // - DUPONT" while "Sorti 65 ème Mn" below it stays as written.
    const qsizetype saut = texte.indexOf(CRLF);
    texte = saut < 0 ? casse(texte, mode) : casse(texte.left(saut), mode) + texte.mid(saut);
  }
  return t;
}

void alignerhauts(std::array<Etiquette, nb>& e, int i) {
  // Each label is measured against label i alone: one 400 away stays put, even when a label
  // between them moves.
  const int t = e.at(size_t(i)).haut;
  for (Etiquette& x : e)
    if (surlaligne(x.haut, t)) x.haut = t;
}

// Spreads the filled labels of label i's row with equal gaps before, between and after them,
// changing only gauche. Three labels 1000 wide in a zone 6000 wide starting at 0: the gap is 3000
// / 4 = 750, and they land at 750, 2500 and 4250.
void justifi(std::array<Etiquette, nb>& e, int i, double largeurzone, double gauchezone) {
  const int t = e.at(size_t(i)).haut;
  QVector<int> ligne;
  for (int k = 0; k < nb; ++k)
    if (surlaligne(e[size_t(k)].haut, t) && !e[size_t(k)].vide) ligne.push_back(k);
  if (ligne.isEmpty()) return;
  std::stable_sort(ligne.begin(), ligne.end(), [&](int a, int b) { return e[size_t(a)].gauche < e[size_t(b)].gauche; });
  const int somme = std::accumulate(ligne.begin(), ligne.end(), 0, [&](int s, int k) { return s + e[size_t(k)].largeur; });
  const int n = int(ligne.size());
  // Labels wider in all than the zone give a negative gap and overlap: three totalling 7000 in
  // 6000 give -250.
  const int ecart = int(std::floor(double(std::lround(largeurzone - somme)) / (n + 1)));
  int x = int(std::lround(gauchezone));
  for (int k : ligne) {
    x += ecart;
    e[size_t(k)].gauche = x;
    x += e[size_t(k)].largeur;
  }
}

// The day keeps its label positions and its first three options, the ones inscrit reads.
void appliquermodele(const CompoRec& modele, CompoRec& jour) {
  jour.couleurs = modele.couleurs;
  jour.polices = modele.polices;
  jour.taillespolice = modele.taillespolice;
  jour.gras = modele.gras;
  jour.italique = modele.italique;
  jour.souligne = modele.souligne;
  jour.couleurtitulaires = modele.couleurtitulaires;
  jour.options[3] = modele.options[3];
  jour.options[4] = modele.options[4];
}

QString questionmodele(int journee, int modele) {
  return QStringLiteral("La journée %1 va devenir la journée modéle et remplacer la journée modèle actuelle. (la n° %2)")
      .arg(journee)
      .arg(modele);
}

QString libellemodele(int modele) {
  return QStringLiteral("Appliquer modèle") + CRLF + QStringLiteral("(Journée n° %1)").arg(modele);
}

bool compoexiste(int equipe) {
  if (equipe <= 0) return false;
  return QFileInfo(cheminCourant(nomfichier(equipe))).isFile();
}

bool vericompo(int equipe, int jour) { return compoexiste(equipe) && jour >= 1 && jour <= G().derjournee; }

// Unlike vericompo, this does not hold jour to G().derjournee; a reading that brings back no
// record gives nullopt.
std::optional<CompoRec> lirecompo(int equipe, int jour) {
  if (!compoexiste(equipe) || jour < 1) return std::nullopt;
  const auto r = lireprive<CompoRec>(cheminCourant(nomfichier(equipe)), jour, jour);
  if (!r || r->isEmpty()) return std::nullopt;
  return r->front();
}

}  // namespace compo
