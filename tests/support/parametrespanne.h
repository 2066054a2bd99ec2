#pragma once
// A window's save of a parameters record refused by a full disk: the safe
// writer's message and no other box, PARA.BRL as it was, and record 1 still in
// the shared buffer, so that the next write of record 1 puts back its own bytes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <functional>
#include <vector>

#include "core/fichieraleatoire.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "support/ecrituresbrutes.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace panneparametres {

inline QByteArray fichierpara() {
  QFile f(fichier(numero::para).chemin());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Record 1 as the shared buffer holds it, in the bytes a write of it gives.
inline QByteArray record1() {
  QByteArray b(ParaRec::longueur, '\0');
  G().enrpara->ecrire(b.data());
  return b;
}

// Runs `sauver` while every write past 4 kB is refused (the rewrite of PARA.BRL
// takes 7,952 bytes), as on a full disk; `avant`: the dialogs it opens first.
inline void refuser(const std::function<void()>& sauver, std::vector<RepondeurScripte::Attendu> avant = {}) {
  const QByteArray fichieravant = fichierpara();
  ASSERT_EQ(fichieravant.size(), 7 * ParaRec::longueur);
  const QByteArray tampon = record1();
  {
    RepondeurScripte r;
    for (RepondeurScripte::Attendu& a : avant) r.attendre(std::move(a));
    r.message(QStringLiteral("La taille permise pour un fichier est dépassée."));
    LimiteTaille limite(4096);
    sauver();
  }
  EXPECT_EQ(fichierpara(), fichieravant) << "PARA.BRL changed";
  EXPECT_EQ(record1(), tampon) << "the shared buffer lost record 1";
  // The next save of record 1 writes record 1's own bytes.
  ecrireparametres();
  EXPECT_EQ(fichierpara().left(ParaRec::longueur), tampon);
}

// A dialog (cancelled) that, while it is open, runs the event loop and finds
// in the shared buffer the record 1 it held before.
inline RepondeurScripte::Attendu dialoguegardantrecord1(ui::Boite::Genre genre) {
  RepondeurScripte::Attendu a;
  a.genre = genre;
  a.reponse.bouton = ui::reponse::Annuler;
  a.action = [avant = record1()](const ui::Boite&, QDialog*) {
    QCoreApplication::processEvents();
    EXPECT_EQ(record1(), avant) << "another record in the shared buffer";
  };
  return a;
}

// A colour dialog answered with `c`.
inline RepondeurScripte::Attendu couleur(const QColor& c) {
  RepondeurScripte::Attendu a;
  a.genre = ui::Boite::Couleur;
  a.reponse.couleur = c;
  return a;
}

}  // namespace panneparametres
