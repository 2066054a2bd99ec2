#pragma once
// A preview against the print of the same moment: the pages it holds and the
// pages its grid prints now, each printed to a PDF file and rendered, must be
// the same images.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/globales.h"
#include "gridservices/apercu.h"
#include "platform/grille/apercugrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "support/repondeur.h"

namespace apercus {

// The pages of a PDF file, rendered at a low resolution.
inline std::vector<QImage> pages(const QString& pdf) {
  const QString base = pdf + QStringLiteral("-p");
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"), pdf, base});
  std::vector<QImage> v;
  const QFileInfo fi(base);
  const QStringList noms = QDir(fi.absolutePath()).entryList({fi.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
  for (const QString& n : noms) v.emplace_back(fi.absolutePath() + QLatin1Char('/') + n);
  return v;
}

inline QString pdf(QPrinter& p, const QString& chemin) {
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(chemin);
  return chemin;
}

// f: the preview the program shows; dossier/nom: where its two prints go.
// The images of the two prints, for a test that compares moments with each other.
inline std::vector<QImage> commelimpression(QDialog* f, const QString& dossier, const QString& nom) {
  auto* a = qobject_cast<apercu*>(f);
  const Grille* g = G().grilleactive;
  EXPECT_TRUE(a && a->vimpr()->stock() && g) << nom.toStdString();
  if (!a || !a->vimpr()->stock() || !g) return {};
  QPrinter pa(QPrinter::HighResolution), pg(QPrinter::HighResolution);
  const QString fa = pdf(pa, dossier + QLatin1Char('/') + nom + QStringLiteral("-apercu.pdf"));
  const QString fg = pdf(pg, dossier + QLatin1Char('/') + nom + QStringLiteral("-impression.pdf"));
  EXPECT_EQ(impression::imprimer(*a->vimpr()->stock(), a->vimpr()->reglages(), &pa), impression::Issue::imprimee);
  EXPECT_EQ(impression::imprimer(*g, &pg), impression::Issue::imprimee);
  const std::vector<QImage> vues = pages(fa), imprimees = pages(fg);
  EXPECT_FALSE(imprimees.empty()) << nom.toStdString();
  EXPECT_EQ(vues.size(), imprimees.size()) << nom.toStdString();
  for (size_t i = 0; i < std::min(vues.size(), imprimees.size()); ++i)
    EXPECT_TRUE(vues[i] == imprimees[i]) << nom.toStdString() << ": page " << i + 1 << " differs from the print";
  return imprimees;
}

// Each step asks a preview, none unloaded by hand: each must show its own
// moment's print, and no moment the one before it.
inline void achaquemoment(const QString& dossier, const std::vector<std::function<void()>>& moments) {
  RepondeurScripte r;
  std::vector<std::vector<QImage>> vues;
  for (size_t i = 0; i < moments.size(); ++i) {
    SCOPED_TRACE(i + 1);
    r.attendre({ui::Boite::Modale, "apercu", {}, [&](const ui::Boite&, QDialog* f) {
                  vues.push_back(commelimpression(f, dossier, QStringLiteral("moment%1").arg(i + 1)));
                }});
    moments[i]();
  }
  ASSERT_EQ(vues.size(), moments.size());
  for (size_t i = 1; i < vues.size(); ++i) EXPECT_FALSE(vues[i] == vues[i - 1]) << "moment " << i + 1;
}

}  // namespace apercus
