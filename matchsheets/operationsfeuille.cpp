/*
 * Finds shirt numbers, applies the name case option and looks up opponents and teams for the match
 * sheet window. Number searches compare upper-cased names and leave a player record in the shared
 * globals, whereas the opponent and team lookups read privately. The case option is checked on
 * reading, so the name conversions always receive a value from 0 to 3 from it.
 */
#include "matchsheets/operationsfeuille.h"

#include <QFileInfo>
#include <limits>

#include "core/buteurs.h"
#include "core/classemrec.h"
#include "core/journrec.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/joueursrec.h"
#include "core/lectureprivee.h"
#include "core/lecturesprivees.h"
#include "core/listesoptions.h"
#include "core/parametres.h"
#include "core/recherches.h"
#include "core/textes.h"

namespace operationsfeuille {

namespace {
constexpr int joueursfndo = 65;  // 66 to 80 are the officials
constexpr int joueursverijo = 50;
constexpr int slotcasse = 38;
}  // namespace

int fndo(QString& nom, int defaut, int stocke) {
  nom = enleverblancs(nom).toUpper();
  if (nom.isEmpty() || !fichier(numero::joueurs).estOuvert()) return stocke;
  // A temporary reads the 65 records for this one name; for a whole sheet, build one
  // NumerosJoueurs and reuse it.
  return NumerosJoueurs()(nom, defaut, stocke);
}

NumerosJoueurs::NumerosJoueurs() {
  FichierAleatoire& f = fichier(numero::joueurs);
  ouvert_ = f.estOuvert();
  // Leaving here on another record length keeps noms_ empty while ouvert_ stays true; operator()
  // checks the length again before it indexes.
  if (!ouvert_ || f.longueurEnregistrement() != JoueursRec::longueur) return;
  // The raw bytes are kept so that a match can be decoded in full later without another read;
  // changes made to the file afterwards are not seen.
  octets_.resize(size_t(joueursfndo) * JoueursRec::longueur);
  f.lire(1, joueursfndo, octets_.data());
  JoueursRec noms;
  for (int n = 0; n < joueursfndo; ++n) {
    noms.lirenom(octets_.data() + size_t(n) * JoueursRec::longueur);
    noms_.push_back(nomjoueur(noms).toUpper());
  }
}

int NumerosJoueurs::operator()(QString& nom, int defaut, int stocke) const {
  nom = enleverblancs(nom).toUpper();
  if (nom.isEmpty() || !ouvert_) return stocke;
  // Must come before the loop, which indexes 65 names without testing the size of noms_.
  enregistrements::verifierLongueur<JoueursRec>(numero::joueurs);
  Globales& g = G();
  for (int n = 0; n < joueursfndo; ++n) {
    if (noms_[size_t(n)] != nom) continue;
    g.enrjoueurs.lire(octets_.data() + size_t(n) * JoueursRec::longueur);
    // With no shirt number on file and 7 stored, 7 is returned; with both at 0 and defaut 12, 12
    // is. A failed search returns stocke even when it is 0.
    const int numero = g.enrjoueurs.dossard > 0 ? g.enrjoueurs.dossard : stocke;
    return numero == 0 ? defaut : numero;
  }
  // The last record, whole, as the search always left it.
  g.enrjoueurs.lire(octets_.data() + size_t(joueursfndo - 1) * JoueursRec::longueur);
  return stocke;
}

// Stops at the first surname found, leaving that record in g.enrjoueurs.
bool verijo() {
  Globales& g = G();
  if (fichier(numero::joueurs).estOuvert()) {
    for (int n = 1; n <= joueursverijo; ++n) {
      lireenr(numero::joueurs, n, g.enrjoueurs);
      if (!nettoyerchaine(g.enrjoueurs.nom).trimmed().isEmpty()) return true;
    }
  }
  QString vide;
  joueursabsents(vide, 0);
  return false;
}

QString listearbitres() { return listesoptions::listederoulante(listesoptions::arbitres); }

QString listestades() { return listesoptions::listederoulante(listesoptions::stades); }

int optioncasse() {
  Globales& g = G();
  lireparametres();
  bool ok = false;
  const Valeur& v = g.enrpara[slotcasse];
  const int option = v.versentier(&ok);
  // Covers an empty slot, text that is not an integer and numbers outside 0 to 3; 3 is returned
  // whether or not the write succeeds.
  if (v.estvide() || !ok || option < 0 || option > 3) {
    try {
      modifierenrpara([](ParaRec& r1) { r1[slotcasse] = Valeur::entier(3); });
    } catch (const ErreurExecution&) {
      // Allowed to fail in silence: an unreadable case reads as 3 again next time.
    }
    return 3;
  }
  return option;
}

QString transcap(QString& texte) { return transcapselon(texte, optioncasse()); }

// Option 0, like a value outside 1 to 3, only trims.
QString transcapselon(QString& texte, int option) {
  texte = enleverblancs(texte);
  switch (option) {
    case 1: texte = texte.toUpper(); break;
    case 2: texte = texte.toLower(); break;
    case 3: texte = formatnompropre(texte, 0); break;
    default: break;
  }
  return texte;
}

QString forminut(int minute) {
  return QStringLiteral(" à la ") + QString::number(minute) +
         (minute == 1 ? QStringLiteral("ère") : QStringLiteral("ème")) + QStringLiteral(" Mn");
}

bool ouvrirfeuilles() {
  const int equipe = G().numequipe;
  // The order matters: the sheet file is not opened when the players file fails to open.
  return ouvrirjoueurs(equipe) && ouvrirequip(equipe, 1);
}

QString adversairedujour(const QString& equipe, int jour) {
  // Every match the day file holds.
  const std::vector<JournRec> matchs = lecturesprivees::journee(jour, std::numeric_limits<int>::max());
  const QString cherche = enleverblancs(equipe).toUpper();
  for (const JournRec& m : matchs) {
    const QString dom = enleverblancs(nettoyerchaine(m.equipedom)).toUpper();
    const QString ext = enleverblancs(nettoyerchaine(m.equipeext)).toUpper();
    // Blank names are passed over, so an empty search or a half-filled match never pairs up.
    if (cherche.isEmpty() || dom.isEmpty() || ext.isEmpty()) continue;
    if (dom == cherche) return ext;
    if (ext == cherche) return dom;
  }
  return QString();
}

int equipeavecfeuilles(const QString& nom) {
  const QString cherche = enleverblancs(nom).toUpper();
  if (cherche.isEmpty()) return 0;
  const auto equipes = lireprive<ClassemRec>(cheminCourant(QStringLiteral("CLASSEM.BRL")), 1, G().nbequipes);
  if (!equipes) return 0;
  for (int i = 1; i <= int(equipes->size()); ++i) {
    if (enleverblancs(nettoyerchaine((*equipes)[i - 1].nomequipe)).toUpper() != cherche) continue;
    // The position in the teams file is the number in the sheet file's name. A namesake without a
    // sheet file does not end the search.
    if (QFileInfo(cheminCourant(nomFichierNumerote("EQUIP", i))).isFile()) return i;
  }
  return 0;
}

}  // namespace operationsfeuille
