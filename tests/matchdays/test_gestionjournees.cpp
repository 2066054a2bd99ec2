#include <QDir>
#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

#include <map>

#include "core/globales.h"
#include "core/journees.h"
#include "core/ouvrir.h"
#include "core/tempo.h"
#include "fixtures/championnat.h"
#include "matchdays/gestionjournees.h"
#include "support/repondeur.h"

namespace {

using fixtures::Championnat;

// Record lengths of the files, from their layouts.
constexpr int lgjour = 175, lgbut = 2431, lgequip = 4573, lgloupes = 2900;

// A record whose every byte tells its file and day ("A".. letters, never blanks).
QByteArray marque(int lg, int fichier, int jour) {
  QByteArray b(lg, 'A');
  for (int i = 0; i < lg; ++i) b[i] = char('A' + (fichier * 7 + jour * 3 + i) % 26);
  return b;
}

// Six teams, ten days; every team has ten goals and match-sheet records.
// A new day's match record: every text blank, every number 0, from the record's layout.
QByteArray matchvide() {
  QByteArray b(lgjour, '\0');
  JournRec().ecrire(b.data());
  return b;
}

// Files compared by name, size and digest, so that a failure prints short.
std::string empreinte(const std::map<QString, QByteArray>& m) {
  std::string s;
  for (const auto& [n, o] : m)
    s += n.toStdString() + ":" + std::to_string(o.size()) + ":" +
         QCryptographicHash::hash(o, QCryptographicHash::Md5).toHex().left(8).toStdString() + "\n";
  return s;
}

class DeplacementJournees : public fixtures::TestChampionnat {
 protected:
  std::map<QString, QByteArray> avant;
  QString dossier;

  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    Championnat c({"NICE", "LENS", "METZ", "BREST", "LYON", "LILLE"});
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    G().dossierappli = d.chemin("appli");  // where a reopening keeps its Optlist.BRL
    QDir().mkpath(G().dossierappli);
    c.ouvrir(dossier);
    for (int j = 1; j <= 10; ++j) {
      QByteArray jour;
      for (int k = 1; k <= 3; ++k) jour += marque(lgjour, k, j);
      ecrire(nomFichierNumerote("JOURN", j), jour);
    }
    for (int t = 1; t <= 6; ++t) {
      QByteArray but, equip, loupes;
      for (int j = 1; j <= 10; ++j) {
        but += marque(lgbut, 10 + t, j);
        equip += marque(lgequip, 20 + t, j);
        loupes += marque(lgloupes, 30 + t, j);
      }
      ecrire(nomFichierNumerote("BUT", t), but);
      ecrire(nomFichierNumerote("EQUIP", t), equip);
      ecrire(nomFichierNumerote("LOUPES", t), loupes);
    }
    compterjournees(1);
    avant = contenu();
  }

  void ecrire(const QString& nom, const QByteArray& o) const {
    QFile f(dossier + "/" + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(o);
  }
  // Puts the folder back as SetUp wrote it.
  void remettre() const {
    for (const QString& n : QDir(dossier).entryList({"JOURN*", "~*"}, QDir::Files | QDir::Hidden))
      QFile::remove(dossier + "/" + n);
    for (const auto& [n, o] : avant) ecrire(n, o);
    compterjournees(1);
  }
  std::map<QString, QByteArray> contenu() const {
    std::map<QString, QByteArray> m;
    for (const QString& n : QDir(dossier).entryList(QDir::Files | QDir::Hidden)) {
      if (!(n.startsWith("JOURN") || n.startsWith("BUT") || n.startsWith("EQUIP") || n.startsWith("LOUPES") ||
            n.startsWith("~")))
        continue;
      QFile f(dossier + "/" + n);
      f.open(QIODevice::ReadOnly);
      m[n] = f.readAll();
    }
    return m;
  }

  // The files after the operation, from the old days kept in their new order (0 = a new blank day).
  std::map<QString, QByteArray> attendu(const std::vector<int>& jours, bool = true) const {
    std::map<QString, QByteArray> m;
    for (int i = 0; i < int(jours.size()); ++i) {
      const int ancien = jours[size_t(i)];
      m[nomFichierNumerote("JOURN", i + 1)] = ancien ? avant.at(nomFichierNumerote("JOURN", ancien))
                                                     : matchvide() + matchvide() + matchvide();
    }
    for (int t = 1; t <= 6; ++t) {
      QByteArray but, equip, loupes;
      for (int i = 0; i < int(jours.size()); ++i) {
        const int ancien = jours[size_t(i)];
        if (ancien) {
          but += marque(lgbut, 10 + t, ancien);
          equip += marque(lgequip, 20 + t, ancien);
          loupes += marque(lgloupes, 30 + t, ancien);
          continue;
        }
        // A blank missed-chances record: 100 blank names, then 200 zero Integers.
        loupes += QByteArray(2500, ' ') + QByteArray(400, '\0');
        // The blank goals record keeps the 30 origins (bytes 871-1620) of the record it replaces.
        QByteArray b(lgbut, ' ');
        b.replace(751, 120, QByteArray(120, '\0'));
        b.replace(2371, 60, QByteArray(60, '\0'));
        b.replace(871, 750, marque(lgbut, 10 + t, i + 1).mid(871, 750));
        but += b;
        equip += equipvide();
      }
      m[nomFichierNumerote("BUT", t)] = but;
      m[nomFichierNumerote("EQUIP", t)] = equip;
      m[nomFichierNumerote("LOUPES", t)] = loupes;
    }
    return m;
  }

  static QByteArray equipvide() {
    QByteArray b(lgequip, '\0');
    EquipRec().ecrire(b.data());
    return b;
  }
};

struct Cas {
  const char* nom;
  std::function<void()> operation;
  std::vector<int> jours;
};

std::vector<Cas> cas() {
  return {
      {"une journee", [] { gestionjournees::supprimerjournees(4, 4); }, {1, 2, 3, 5, 6, 7, 8, 9, 10}},
      {"la derniere", [] { gestionjournees::supprimerjournees(10, 10); }, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"une plage", [] { gestionjournees::supprimerjournees(3, 5); }, {1, 2, 6, 7, 8, 9, 10}},
      {"plage au-dela", [] { gestionjournees::supprimerjournees(9, 14); }, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"inserer avant 1", [] { gestionjournees::insererjournee(1); }, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"inserer avant 4", [] { gestionjournees::insererjournee(4); }, {1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10}},
  };
}

TEST_F(DeplacementJournees, LesJourneesEtLesEnregistrementsSuiventEnsemble) {
  ASSERT_EQ(matchvide().size(), lgjour);
  for (const Cas& c : cas()) {
    SCOPED_TRACE(c.nom);
    remettre();
    c.operation();
    const std::map<QString, QByteArray> a = attendu(c.jours);
    EXPECT_EQ(empreinte(contenu()), empreinte(a));
    EXPECT_EQ(G().nbjournees, int(c.jours.size()));
  }
}

TEST_F(DeplacementJournees, UnePlageRenverseeNeChangeRien) {
  gestionjournees::supprimerjournees(5, 3);
  EXPECT_EQ(empreinte(contenu()), empreinte(avant));
}

// Stopped after each step of the change in turn, then opened again: the files
// of the whole operation, or those before it when the stop came before the journal.
TEST_F(DeplacementJournees, UneInterruptionEstAcheveeALaReouverture) {
  struct Arret {};
  for (const Cas& c : {cas()[2], cas()[5]}) {
    std::map<QString, QByteArray> complet;
    for (int k = 1;; ++k) {
      SCOPED_TRACE(std::string(c.nom) + " arret " + std::to_string(k));
      remettre();
      bool journal = false, arrete = false;
      ecrituregroupee::apresetape = [&](int etape) {
        if (etape != k) return;
        journal = QFile::exists(dossier + "/~ecritures.journal");
        arrete = true;
        throw Arret{};
      };
      try {
        c.operation();
      } catch (const Arret&) {
      }
      ecrituregroupee::apresetape = nullptr;
      if (!arrete) {
        EXPECT_EQ(empreinte(contenu()), empreinte(complet));
        break;
      }
      {
        RepondeurScripte r;
        if (journal) r.message("Elle vient d'être achevée.");
        Ouvrir();
      }
      const std::map<QString, QByteArray> apres = contenu();
      if (!journal) {
        EXPECT_EQ(empreinte(apres), empreinte(avant));
      } else if (complet.empty()) {
        complet = apres;
        EXPECT_EQ(empreinte(complet), empreinte(attendu(c.jours, true)));
      } else {
        EXPECT_EQ(empreinte(apres), empreinte(complet));
      }
    }
  }
}

TEST_F(DeplacementJournees, UnDisquePleinPendantLaPreparationNeChangeRien) {
  // The first scratch file cannot be written: a folder of that name stands in its way.
  QDir().mkpath(dossier + "/~JOURN06.BRL.nouveau/x");
  EXPECT_THROW(gestionjournees::supprimerjournees(4, 4), ErreurExecution);
  QDir(dossier + "/~JOURN06.BRL.nouveau").removeRecursively();
  EXPECT_EQ(empreinte(contenu()), empreinte(avant));
}

}  // namespace
