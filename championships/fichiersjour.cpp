#include "championships/fichiersjour.h"

#include <QFileInfo>
#include <array>
#include <tuple>

#include "core/classemrec.h"
#include "core/fichieraleatoire.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/lecturesprivees.h"
#include "core/rencontres.h"
#include "socle/ansi.h"

namespace {

// A regular file of the championship folder, or empty.
QString cheminjour(const char* souche, int n) { return lecturesprivees::fichier(nomFichierNumerote(souche, n)); }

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

// Where one field starts in its record, and the width of its texts: the record's
// layout walked once, nothing read.
class Decalage {
 public:
  explicit Decalage(const void* champ) : champ_(champ) {}
  qsizetype debut() const { return debut_; }
  int largeur() const { return largeur_; }
  void texte(QString& t, int largeur) { avancer(&t, largeur, largeur); }
  template <typename T>
  void nombre(T& v) {
    avancer(&v, sizeof(T), 0);
  }
  template <std::size_t N>
  void textes(std::array<QString, N>& t, int largeur) {
    avancer(&t, qsizetype(N) * largeur, largeur);
  }
  template <typename T, std::size_t N>
  void nombres(std::array<T, N>& t) {
    avancer(&t, qsizetype(N * sizeof(T)), 0);
  }

 private:
  void avancer(const void* champ, qsizetype taille, int largeur) {
    if (champ == champ_ && debut_ < 0) debut_ = p_, largeur_ = largeur;
    p_ += taille;
  }
  const void* champ_;
  qsizetype p_ = 0, debut_ = -1;
  int largeur_ = 0;
};

}  // namespace

namespace fichiersjour {

std::vector<JournRec> lirejour(int jour, int nbmatchs) { return lecturesprivees::journee(jour, std::max(nbmatchs, 0)); }

bool ecrirematch(int jour, int m, const JournRec& r) { return ecrireenrjour(cheminjour("JOURN", jour), m, r); }

std::vector<Equipe> lireequipes() {
  std::vector<Equipe> r;
  const QString chemin = cheminCourant(QStringLiteral("CLASSEM.BRL"));
  if (!QFileInfo(chemin).isFile()) return r;
  FichierAleatoire f;
  f.ouvrirLecture(chemin, ClassemRec::longueur);
  const int n = f.nombreEnregistrements();
  if (n < 1) return r;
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

std::optional<QString> lireinfomatch(int equipe, int jour, int i) {
  static const Decalage infos = [] {
    EquipRec e;
    Decalage d(&e.infosmatch);
    EquipRec::parcourir(d, e);
    return d;
  }();
  if (equipe < 1 || jour < 1 || i < 0 || i >= int(std::tuple_size_v<decltype(EquipRec::infosmatch)>)) return std::nullopt;
  const QString chemin = cheminjour("EQUIP", equipe);
  if (chemin.isEmpty()) return std::nullopt;
  // A sheet is some 4,500 bytes: only the one text is decoded.
  std::optional<QString> t;
  if (!pourchaqueprive<EquipRec>(chemin, jour, jour, [&](const char* p) {
        t = ansi::lireChamp(p + infos.debut() + qsizetype(i) * infos.largeur(), infos.largeur());
      }))
    return std::nullopt;
  return t;
}

bool ecrirefeuille(int equipe, int jour, const EquipRec& r) {
  if (equipe < 1 || jour < 1) return false;
  return ecrireenrjour(cheminjour("EQUIP", equipe), jour, r);
}

}  // namespace fichiersjour
