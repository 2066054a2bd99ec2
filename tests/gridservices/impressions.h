#pragma once
// A championship folder with its parameters file and the program's pictures:
// what the layout procedures, the print set-up and the preview read.
#include <QPrinter>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/globales.h"
#include "core/parametres.h"
#include "core/pararec.h"
#include "support/dossiertemp.h"
#include "support/impression.h"
#include "core/sources.h"

class ChampionnatImpression : public ::testing::Test {
 protected:
  DossierTemp championnat;

  void SetUp() override {
    reinitialiserGlobales();
    G().repertoirecourant = championnat.racine();
    G().dossierappli = championnat.chemin("appli");
    G().dossiercommun = championnat.racine();
    G().dossierimages = ressourcesdessources() + "/images/";
    G().fichieraide = championnat.chemin("aide");
    creerparametres(0);
  }
  void TearDown() override { reinitialiserGlobales(); }

  // Record n of PARA.BRL as the file holds it.
  ParaRec para(int n) const {
    const QByteArray b = championnat.lire("PARA.BRL").mid((n - 1) * ParaRec::longueur, ParaRec::longueur);
    ParaRec r;
    r.lire(b.constData());
    return r;
  }
  // A PDF printer writing into the championship folder, A4.
  static void pdf(QPrinter& p, const QString& chemin) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    p.setOutputFileName(chemin);
  }
};

// A window's picture, for a look by eye when BRALO_APERCUS names a folder.
inline void photographier(QWidget* w, const QString& nom) {
  const QString dossier = qEnvironmentVariable("BRALO_APERCUS");
  if (!dossier.isEmpty()) w->grab().save(dossier + "/" + nom);
}
