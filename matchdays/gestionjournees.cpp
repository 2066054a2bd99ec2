#include "matchdays/gestionjournees.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <optional>

#include "core/butrec.h"
#include "core/classemrec.h"
#include "core/enregistrements.h"
#include "core/equiprec.h"
#include "core/fichdiversrec.h"
#include "core/globales.h"
#include "core/joueursrec.h"
#include "core/loupesrec.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/rencontres.h"
#include "core/tempo.h"
#include "core/textes.h"

namespace gestionjournees {

namespace {

// The name a numbered file has in the folder: its own spelling when it exists.
QString nomdossiergj(const char* souche, int n) {
  const QString chemin = cheminCourant(nomFichierNumerote(souche, n));
  return QFileInfo(chemin).fileName();
}

std::optional<QByteArray> lireentiergj(const QString& nom) {
  const QFileInfo info(cheminCourant(nom));
  if (!info.isFile() || info.isSymLink()) return std::nullopt;
  QFile f(info.absoluteFilePath());
  if (!f.open(QIODevice::ReadOnly)) throw ErreurExecution(erreurs::accesChemin, info.absoluteFilePath());
  return f.readAll();
}

// Record i (from 1) of a file's bytes; beyond its end, zero bytes, as a random-access read gives.
QByteArray enrgj(const QByteArray& octets, int i, int longueur) {
  QByteArray r = octets.mid(qsizetype(i - 1) * longueur, longueur);
  r.append(QByteArray(longueur - r.size(), '\0'));
  return r;
}

template <class Rec>
QByteArray octetsde(const Rec& r) {
  QByteArray b(Rec::longueur, '\0');
  r.ecrire(b.data());
  return b;
}

// A goals record blanked for a new day: only the 30 goal origins stay.
QByteArray butsvierges(const QByteArray& ancien) {
  ButRec a;
  a.lire(ancien.constData());
  ButRec b;
  b.origines = a.origines;
  return octetsde(b);
}

// The record a new day gets in a per-team file of that record length.
QByteArray viergegj(int longueur, const QByteArray& ancien) {
  if (longueur == ButRec::longueur) return butsvierges(ancien);
  if (longueur == LoupesRec::longueur) return octetsde(LoupesRec());
  return octetsde(EquipRec());
}

// The day files and the per-team files of the folder, changed in memory, then
// written in one multi-file change.
struct Etat {
  QMap<int, QByteArray> jours;            // day number -> content (present files only)
  QMap<QString, QByteArray> equipes;      // "BUTnn.BRL" / "EQUIPnn.BRL" / "LOUPESnn.BRL" -> content
  QMap<QString, int> longueurs;           // record length of each per-team file
  int nbjournees = 0;

  static Etat lire() {
    const Globales& g = G();
    Etat e;
    e.nbjournees = g.nbjournees;
    for (int d = 1; d <= g.nbjournees; ++d)
      if (auto o = lireentiergj(nomFichierNumerote("JOURN", d))) e.jours[d] = *o;
    for (int t = 1; t <= g.nbequipes; ++t) {
      // The missed chances move with their days, as the goals do.
      for (auto [souche, longueur] : {std::pair{"EQUIP", EquipRec::longueur}, std::pair{"BUT", ButRec::longueur},
                                      std::pair{"LOUPES", LoupesRec::longueur}}) {
        const QString nom = nomdossiergj(souche, t);
        if (auto o = lireentiergj(nom)) {
          e.equipes[nom] = *o;
          e.longueurs[nom] = longueur;
        }
      }
    }
    return e;
  }

  // One deletion of day d, as the rename and TEMPO rewrites would leave it.
  void supprimer(int d) {
    if (jours.contains(d)) {
      jours.remove(d);
      for (int i = d + 1; i <= nbjournees; ++i)
        if (jours.contains(i)) jours[i - 1] = jours.take(i);
    }
    for (auto it = equipes.begin(); it != equipes.end(); ++it) {
      const int l = longueurs[it.key()];
      QByteArray n;
      for (int i = 1; i <= nbjournees; ++i)
        if (i != d) n += enrgj(it.value(), i, l);
      it.value() = n;
    }
    nbjournees = int(jours.size());
  }

  void inserer(int m) {
    for (int d = nbjournees; d >= m; --d) jours[d + 1] = jours.contains(d) ? jours.take(d) : QByteArray();
    QByteArray vierge;
    for (int k = 1; k <= G().nbequipes / 2; ++k) vierge += octetsde(JournRec());
    jours[m] = vierge;
    for (auto it = equipes.begin(); it != equipes.end(); ++it) {
      const int l = longueurs[it.key()];
      const QByteArray& a = it.value();
      const int total = std::max<int>(int(a.size() / l), nbjournees + 1);
      QByteArray n;
      for (int i = 1; i < m; ++i) n += enrgj(a, i, l);
      n += viergegj(l, enrgj(a, m, l));
      for (int i = m; i <= nbjournees; ++i) n += enrgj(a, i, l);
      for (int i = nbjournees + 2; i <= total; ++i) n += enrgj(a, i, l);
      it.value() = n;
    }
    ++nbjournees;
  }

  void ecrire(const Etat& avant) const {
    for (int n : {numero::journee, numero::buts, numero::equip, numero::loupes, numero::tempo}) fichier(n).fermer();
    ecrituregroupee::Lot lot(G().repertoirecourant);
    QList<int> numeros = jours.keys() + avant.jours.keys();
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    for (int d : numeros) {
      const QString nom = nomdossiergj("JOURN", d);
      if (!jours.contains(d)) lot.supprimer(nom);
      else if (!avant.jours.contains(d) || avant.jours[d] != jours[d]) lot.remplacer(nom, jours[d]);
    }
    for (auto it = equipes.cbegin(); it != equipes.cend(); ++it)
      if (avant.equipes.value(it.key()) != it.value()) lot.remplacer(it.key(), it.value());
    lot.valider();
  }
};

// Every match of every day in turn, its record written back when `changer` says so;
// `changer` answers whether to stop at that day's next record (false) or go on.
void pourchaquematch(const std::function<bool(JournRec&, bool& suivant)>& changer) {
  Globales& g = G();
  const int16_t courante = g.journee;
  for (int d = 1; d <= g.nbjournees; ++d) {
    g.journee = int16_t(d);
    ouvrirjournee();
    for (int k = 1; k <= g.nbequipes / 2; ++k) {
      JournRec m;
      lireenr(numero::journee, k, m);
      bool suivant = false;
      if (changer(m, suivant)) ecrireenr(numero::journee, k, m);
      if (suivant) break;
    }
  }
  g.journee = courante;
}

}  // namespace

int journeesattendues(int nbequipes) { return nbequipes % 2 == 0 ? 2 * nbequipes - 2 : 2 * nbequipes; }

QString resume(int nbequipes) {
  const QString n = QLatin1Char(' ') + QString::number(nbequipes);
  const QString e = QString::number(journeesattendues(nbequipes));
  return nbequipes % 2 == 0 ? n + QStringLiteral(" équipes = ") + e + QStringLiteral(" journées de championnat.")
                            : n + QStringLiteral(" équipes dont un exempt à chaque journée = ") + e +
                                  QStringLiteral(" journées de championnat.");
}

void insererjournee(int m) {
  const Etat avant = Etat::lire();
  Etat apres = avant;
  apres.inserer(std::max(1, m));
  apres.ecrire(avant);
  compterjournees();
}

void supprimerjournees(int premier, int dernier, const std::function<void(int)>& reste) {
  if (dernier < premier) return;
  const Etat avant = Etat::lire();
  Etat apres = avant;
  for (int k = premier; k <= dernier; ++k) {
    if (reste) reste(dernier + 1 - k);
    apres.supprimer(premier);
  }
  apres.ecrire(avant);
  compterjournees();
}

void renommer(QString& anc, const QString& nv) {
  Globales& g = G();
  anc = nomcompare(anc);
  const QString nouveau = nv.left(JournRec::largeurnom);
  // A team plays once a day: the first match naming it is the one.
  pourchaquematch([&](JournRec& m, bool& suivant) {
    if (nomcompare(m.equipedom) == anc) m.equipedom = nouveau;
    else if (nomcompare(m.equipeext) == anc) m.equipeext = nouveau;
    else return false;
    suivant = true;
    return true;
  });
  const bool divers = fichier(numero::divers).estOuvert();
  for (int t = 1; t <= g.nbequipes; ++t) {
    ClassemRec e;
    lireenr(numero::classem, t, e);
    if (nomcompare(e.nomequipe) != anc) continue;
    if (divers) {
      FichDiversRec v;
      lireenr(numero::divers, t, v);
      v.nomequipe = nouveau;
      ecrireenr(numero::divers, t, v);
    }
    e.nomequipe = nouveau;
    ecrireenr(numero::classem, t, e);
    break;
  }
}

void forfaitgeneral(const QString& equipe) {
  const QString nom = nomcompare(equipe);
  pourchaquematch([&](JournRec& m, bool&) {
    if (nomcompare(m.equipedom) == nom) {
      m.butsdom = QStringLiteral("FG");
      if (enleverblancs(m.butsext) != QLatin1String("FG")) m.butsext.clear();
    }
    if (nomcompare(m.equipeext) == nom) {
      m.butsext = QStringLiteral("FG");
      if (enleverblancs(m.butsdom) != QLatin1String("FG")) m.butsdom.clear();
    }
    return true;
  });
}

QStringList fichiersequipe(int numequipe) {
  QStringList noms;
  for (const char* souche : {"BUT", "Compo", "J", "EQUIP"}) {
    const QString nom = nomdossiergj(souche, numequipe);
    if (QFileInfo(cheminCourant(nom)).isFile()) noms << nom;
  }
  const QString abs = QFileInfo(cheminCourant(QStringLiteral("Abs") + QStringLiteral("%1").arg(numequipe, 2, 10, QLatin1Char('0')) +
                                              QStringLiteral(".EBR")))
                          .fileName();
  if (QFileInfo(cheminCourant(abs)).isFile()) noms << abs;
  return noms;
}

}  // namespace gestionjournees
