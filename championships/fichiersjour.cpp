/*
 * Reads and writes the numbered JOURN and EQUIP files and loads CLASSEM.BRL as a list of teams. A
 * path is built from a stem and a number, and both writers go through one template that refuses an
 * empty path. Teams, days and matches count from 1 like the records, while the returned vectors
 * count from 0. No state is kept between calls.
 */
#include "championships/fichiersjour.h"

#include <QFileInfo>

#include "core/classemrec.h"
#include "core/fichieraleatoire.h"
#include "core/journees.h"
#include "core/lecturesprivees.h"
#include "core/rencontres.h"

namespace {

// A regular file of the championship folder, or empty.
QString cheminjour(const char* souche, int n) { return lecturesprivees::fichier(nomFichierNumerote(souche, n)); }

// Rec brings its own longueur and ecrire, so one body serves both JournRec and EquipRec.
template <class Rec>
bool ecrireenrjour(const QString& chemin, int n, const Rec& r) {
  if (chemin.isEmpty() || n < 1) return false;
  FichierAleatoire f;
  f.ouvrir(chemin, Rec::longueur);
  QByteArray b(Rec::longueur, '\0');
  r.ecrire(b.data());
  f.ecrire(n, b.constData());
  return true;
}

}  // namespace

namespace fichiersjour {

std::vector<JournRec> lirejour(int jour, int nbmatchs) { return lecturesprivees::journee(jour, std::max(nbmatchs, 0)); }

// The day picks the file and the match the record; ecrirefeuille does the reverse, with the team
// picking the file and the day the record.
bool ecrirematch(int jour, int m, const JournRec& r) { return ecrireenrjour(cheminjour("JOURN", jour), m, r); }

std::vector<Equipe> lireequipes() {
  std::vector<Equipe> r;
  const QString chemin = cheminCourant(QStringLiteral("CLASSEM.BRL"));
  if (!QFileInfo(chemin).isFile()) return r;
  FichierAleatoire f;
  f.ouvrirLecture(chemin, ClassemRec::longueur);
  const int n = f.nombreEnregistrements();
  if (n < 1) return r;
  // Widening n before the multiplication keeps the size from overflowing int.
  QByteArray b(qsizetype(n) * ClassemRec::longueur, '\0');
  f.lire(1, n, b.data());
  for (int k = 0; k < n; ++k) {
    ClassemRec e;
    e.lire(b.constData() + qsizetype(k) * ClassemRec::longueur);
    r.push_back({nomcompare(e.nomequipe), e.equipesuivie == 1});
  }
  return r;
}

int numeroequipe(const std::vector<Equipe>& equipes, const QString& nom) {
  const QString cherche = nomcompare(nom);
  // Without this test an empty name would match a team whose stored name is blank.
  if (cherche.isEmpty()) return 0;
  for (size_t i = 0; i < equipes.size(); ++i)
    if (equipes[i].nom == cherche) return int(i) + 1;
  return 0;
}

QString nomsuivie(const std::vector<Equipe>& equipes) {
  for (const Equipe& e : equipes)
    if (e.suivie) return e.nom;
  return QString();
}

std::optional<EquipRec> lirefeuille(int equipe, int jour) {
  if (equipe < 1 || jour < 1) return std::nullopt;
  return lecturesprivees::feuille(equipe, jour);
}

std::optional<QString> lireinfomatch(int equipe, int jour, int i) { return lecturesprivees::infomatch(equipe, jour, i); }

bool ecrirefeuille(int equipe, int jour, const EquipRec& r) {
  if (equipe < 1 || jour < 1) return false;
  return ecrireenrjour(cheminjour("EQUIP", equipe), jour, r);
}

}  // namespace fichiersjour
