// The chart control: its model's rules, its library file, its drawing and outputs.
#include <QApplication>
#include <QPointer>
#include <QClipboard>
#include <QDir>
#include <QJsonDocument>
#include <QMimeData>
#include <QPrinter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QTest>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/graphique/bibliotheque.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/graphique/palette.h"
#include "platform/graphique/editeurgraphique.h"
#include "support/dossiertemp.h"
#include "support/imprimantepdf.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace {

namespace type = graphique::type;

// Shared starting chart for most tests below: four bars of one set. It doesn't set the number of
// sets or the current set, so it relies on a model that still has one set. Later checks depend on
// its numbers: point 4 holds 17 in colour 12, and legends equal labels.
void barresDesEquipes(ModeleGraphique& m) {
  m.fixerType(type::barres);
  m.fixerNombrePoints(4);
  const QStringList noms{"Nice", "Lyon", "Brest", "Metz"};
  // These values have an exact float form, so the cast below loses nothing and a test may compare
  // them with EXPECT_EQ, as with the 17 of point 4.
  const double v[] = {12.5, 8.25, 3, 17};
  for (int p = 1; p <= 4; ++p) {
    m.fixerValeurPoint(p, float(v[p - 1]));
    m.fixerLegende(p, noms[p - 1]);
    m.fixerEtiquette(p, noms[p - 1]);
    // Gives colours 9 to 12, one per bar, so the pixel counts can tell the bars apart.
    m.fixerCouleur(p, 8 + p);
  }
  m.fixerTitre("Buts marqués");
  m.fixerTitreBas("Saison 2024-2025");
  m.fixerTitreGauche("Buts");
  m.fixerValeursSurPoints(true);
}

// Pixels of that palette colour in the picture.
int pixels(const QImage& img, int couleur) {
  const QRgb c = graphique::couleurpalette(couleur).rgb();
  int n = 0;
  // One known format first, so that pixel() reads the same way for a widget grab and an off-screen
  // picture. The masks below then drop the alpha byte and leave red, green and blue to compare.
  const QImage i = img.convertToFormat(QImage::Format_RGB32);
  // An exact match is required: an edge pixel blended with the background isn't counted. Callers
  // therefore compare with a lower bound, never with the exact area of a shape.
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) n += (i.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
  return n;
}

// Pictures for a look by eye when BRALO_APERCUS names a folder.
void garder(const QImage& img, const QString& nom) {
  // Unset, the variable reads as an empty string and nothing is written, so an ordinary run leaves
  // no picture behind. The result of save() is ignored: a missing folder doesn't fail the test.
  const QString dossier = qEnvironmentVariable("BRALO_APERCUS");
  if (!dossier.isEmpty()) img.save(dossier + "/" + nom);
}

}  // namespace

// A refusing setter must do two things: return false and leave the old value in place. That is why
// many refusals here are followed by a read of the same property.
TEST(ModeleGraphique, ValeursRefuseesLaissentLeGraphique) {
  ModeleGraphique m;
  struct Cas {
    int type, style;
    bool accepte;
  };
  // The styles allowed depend on the type: 2 is taken for bars but refused for lines. The type
  // must therefore be set before the style.
  for (const Cas& c : {Cas{type::camembert, 4, true}, Cas{type::camembertrelief, 5, false}, Cas{type::barres, 2, true},
                       Cas{type::barres, 3, false}, Cas{type::lignes, 1, true}, Cas{type::lignes, 2, false},
                       Cas{type::nuage, 11, false}}) {
    ASSERT_TRUE(m.fixerType(c.type));
    // Back to 0 before each case, so that a refusal shows. For bars, style 2 is accepted, then 3
    // is refused in the next case: style() must give 0, not a leftover 2.
    m.fixerStyle(0);
    EXPECT_EQ(m.fixerStyle(c.style), c.accepte) << c.type << " " << c.style;
    EXPECT_EQ(m.style(), c.accepte ? c.style : 0);
  }
  EXPECT_FALSE(m.fixerType(18));
  EXPECT_FALSE(m.fixerCouleur(1, 16));
  EXPECT_EQ(m.couleur(1), 9) << "a refused colour leaves the default";
  EXPECT_FALSE(m.fixerFond(-1));
  // Points count from 1 up to the number set here, so with 3 points the point 4 is refused.
  // Likewise set 2 is refused below while the model has a single set.
  m.fixerNombrePoints(3);
  EXPECT_FALSE(m.fixerValeurPoint(4, 1));
  EXPECT_FALSE(m.fixerEnsembleCourant(2));
  EXPECT_FALSE(m.fixerEpaisseur(32));
  EXPECT_TRUE(m.fixerEpaisseur(0));
  EXPECT_FALSE(m.fixerTaille(graphique::Texte::titre, 9));
  EXPECT_FALSE(m.fixerTaille(graphique::Texte::legende, 501));
  EXPECT_EQ(m.taille(graphique::Texte::titre), 130);
  EXPECT_FALSE(m.fixerCouleurLegende(16));
  EXPECT_FALSE(m.fixerBornesY(0, 10, 1001)) << "as many graduations as a damaged library asks would never be drawn";
  // Must be read before the accepted call on the next line, which does fix the bounds: it shows
  // that the refused 1001 left them automatic.
  EXPECT_FALSE(m.bornesYFixees());
  EXPECT_TRUE(m.fixerBornesY(0, 10, 1000));
  // -1 means that no legend colour was chosen; the refused 16 has not replaced it.
  EXPECT_EQ(m.couleurLegende(), -1);
}

// Colours and legends share one index, computed from a set and a point. With one set each point
// has its own; with several, all the points of a set share the set's.
TEST(ModeleGraphique, CouleursEtLegendesParPointOuParEnsemble) {
  ModeleGraphique m;
  m.fixerNombrePoints(5);
  EXPECT_EQ(m.indiceElement(3, 4), 4);  // one set: the point
  m.fixerNombreEnsembles(3);
  EXPECT_EQ(m.indiceElement(3, 4), 3);  // several: the set
  m.fixerEnsembleCourant(2);
  m.fixerCouleurEnsembleCourant(14);
  EXPECT_EQ(m.couleur(2), 14);
  // Element 2 was given colour 14 just above, so it no longer has a default; element 1 is read in
  // its place.
  for (int k = 1; k <= 20; ++k) EXPECT_NE(m.couleur(k == 2 ? 1 : k), 15) << "white is never a default colour";
}

TEST(ModeleGraphique, ReinitialiserParGenre) {
  ModeleGraphique m;
  barresDesEquipes(m);
  // Gives the axis a named level, so that the empty niveauxY() at the end proves that the full
  // reset cleared it.
  m.fixerNiveauY(2, "deux");
  m.reinitialiser(graphique::Donnees::etiquettes);
  EXPECT_EQ(m.etiquette(1), "");
  EXPECT_EQ(m.legende(1), "Nice");
  m.reinitialiser(graphique::Donnees::valeurs);
  EXPECT_EQ(m.valeur(1, 4), 0);
  EXPECT_EQ(m.couleur(1), 9);
  m.reinitialiser(graphique::Donnees::tout);
  EXPECT_EQ(m.legende(1), "");
  // Point 4 is a telling one to ask: its 12 differs from its default, whereas point 1 was given 9,
  // which is also its default colour.
  EXPECT_NE(m.couleur(4), 12);
  EXPECT_TRUE(m.niveauxY().isEmpty());
  // Even the full reset keeps the titles. Code that reuses a model for another chart must set them
  // again, or empty them, as the curves' test does.
  EXPECT_EQ(m.titre(), "Buts marqués");
}

TEST(Bibliotheque, EntreesGardeesEtFichierEtrangerIntact) {
  DossierTemp d;
  ModeleGraphique a, b;
  barresDesEquipes(a);
  // The settings from here on move the model away from its defaults, so that the comparison of the
  // two JSON texts would notice a field lost in the file.
  a.fixerType(type::barresrelief);
  a.fixerBornesY(0, 20, 4);
  a.fixerTaille(graphique::Texte::titrebas, 85);
  a.fixerGras(graphique::Texte::titre, false);
  a.fixerCouleurLegende(0);
  a.fixerTag("gardé");
  b.fixerType(type::lignes);
  b.fixerTitre("Autre");
  const QString f = d.chemin("Liste.GSP");
  ASSERT_TRUE(graphique::enregistrerDefinition(f, "Buts.bmp", a));
  // A second entry in the same file: the loads below show that it neither replaced nor altered the
  // first.
  ASSERT_TRUE(graphique::enregistrerDefinition(f, "Buts.svg", b));

  ModeleGraphique lu;
  lu.fixerTag("Courbes");
  ASSERT_TRUE(graphique::chargerDefinition(f, "Buts.bmp", lu));
  // The two models have different tags at this point, so equal JSON also shows that the tag isn't
  // part of it.
  EXPECT_EQ(lu.versJson(), a.versJson());
  EXPECT_EQ(lu.tag(), "Courbes") << "the tag belongs to the window, not to the definition";
  ASSERT_TRUE(graphique::chargerDefinition(f, "Buts.svg", lu));
  EXPECT_EQ(lu.titre(), "Autre");
  // Entry names are case-sensitive. A name not found returns false and leaves the model as the
  // previous load made it.
  EXPECT_FALSE(graphique::chargerDefinition(f, "buts.bmp", lu));
  EXPECT_EQ(lu.titre(), "Autre");

  // The bytes are taken by count: 13 characters and the closing zero make 14.
  const QByteArray etranger("GSP\x01\x02 binaire", 14);
  d.ecrire("Autre.GSP", etranger);
  EXPECT_FALSE(graphique::enregistrerDefinition(d.chemin("Autre.GSP"), "X.bmp", a));
  EXPECT_FALSE(graphique::chargerDefinition(d.chemin("Autre.GSP"), "X.bmp", lu));
  // Compared after a refused save and a refused load: a file that isn't a library must keep every
  // byte, since it may belong to another program.
  EXPECT_EQ(d.lire("Autre.GSP"), etranger);
  QString raison;
  EXPECT_FALSE(graphique::enregistrerDefinition(d.chemin("Autre.GSP"), "X.bmp", a, &raison));
  EXPECT_EQ(raison, "Le fichier Autre.GSP n'est pas une bibliothèque de graphiques de BRALO-II.");
}

TEST(Graphique, BarresEtCourbesLisibles) {
  Graphique g;
  g.resize(720, 440);
  g.show();
  barresDesEquipes(g.modele());
  g.dessiner();
  const QImage barres = g.grab().toImage();
  garder(barres, "barres.png");
  for (int c : {9, 10, 11, 12}) EXPECT_GT(pixels(barres, c), 2000) << "bar of colour " << c;

  // Curves of two teams over 10 match days, one with a gap at day 4.
  ModeleGraphique& m = g.modele();
  // The same control goes from bars to curves, so the old points, labels and colours are cleared
  // first. The titles survive this reset, which is why the bottom one is emptied by hand.
  m.reinitialiser(graphique::Donnees::tout);
  m.fixerType(type::lignes);
  m.fixerTitre("Courbes de résultats");
  m.fixerTitreBas("");
  m.fixerTitreGauche("Points");
  m.fixerValeursSurPoints(false);
  m.fixerNombrePoints(10);
  m.fixerNombreEnsembles(2);
  m.fixerBornesY(0, 24, 6);
  for (int s = 1; s <= 2; ++s) {
    m.fixerEnsembleCourant(s);
    for (int j = 1; j <= 10; ++j) {
      // NAN marks a missing value: set 2 has no point on day 4. The highest value is 10 x 2.2 =
      // 22, inside the fixed bounds of 0 to 24.
      m.fixerValeurPoint(j, s == 2 && j == 4 ? NAN : float(j * (s == 1 ? 2.2 : 1.5)));
      m.fixerEtiquette(j, QString::number(j));
    }
    m.fixerCouleurEnsembleCourant(s == 1 ? 4 : 2);
    m.fixerEpaisseur(3);
    // With two sets the legend index is the set, not the point, hence s and not j.
    m.fixerLegende(s, s == 1 ? "Nice" : "Lyon");
  }
  g.dessiner();
  const QImage courbes = g.grab().toImage();
  garder(courbes, "courbes.png");
  EXPECT_GT(pixels(courbes, 4), 300);
  EXPECT_GT(pixels(courbes, 2), 200);

  // These types are drawn with the same two sets and the gap. Nothing is measured: the test asks
  // that each drawing completes, and keeps the pictures for the eye.
  for (int t : {type::camembertrelief, type::barresrelief, type::lignesrelief, type::airesrelief, type::nuage}) {
    m.fixerType(t);
    // A style valid for one type may be refused for the next, so each type starts from 0.
    m.fixerStyle(0);
    g.dessiner();
    garder(g.grab().toImage(), QString("type%1.png").arg(t));
  }
}

TEST(Graphique, UnNouveauDessinNeGardeRienDeLAncien) {
  // The lines under the areas (relief faces, areas) go with the chart they were drawn in.
  Graphique g;
  g.resize(400, 300);
  g.show();
  barresDesEquipes(g.modele());
  for (int t : {type::barresrelief, type::lignesrelief, type::aires, type::airesrelief}) {
    g.modele().fixerType(t);
    g.dessiner();
    // A QAreaSeries doesn't own its upper and lower lines, so removing the area doesn't delete
    // them. A QPointer turns null when its object is destroyed, which makes a forgotten line
    // visible here.
    QList<QPointer<QLineSeries>> lignes;
    for (QAbstractSeries* s : g.findChild<QChartView*>()->chart()->series())
      if (auto* a = qobject_cast<QAreaSeries*>(s)) lignes << a->upperSeries() << a->lowerSeries();
    // Without this check, a type drawn with no area would pass the loop below with nothing
    // examined.
    EXPECT_FALSE(lignes.isEmpty()) << "type " << t;
    g.dessiner();
    // No event loop runs between the redraw and this check, so the lines must be gone when
    // dessiner() returns; a deleteLater() would come too late.
    for (const QPointer<QLineSeries>& l : lignes) EXPECT_TRUE(l.isNull()) << "type " << t;
  }
}

TEST(Graphique, ClicSurUneBarreDonneEnsembleEtPoint) {
  Graphique g;
  g.resize(400, 300);
  g.show();
  ModeleGraphique& m = g.modele();
  // With a single bar, the middle of the view falls on it, and the click needs no computed
  // position.
  m.fixerNombrePoints(1);
  m.fixerValeurPoint(1, 10);
  g.dessiner();
  int ensemble = 0, point = 0;
  QObject::connect(&g, &Graphique::elementClique, [&](int s, int p) {
    ensemble = s;
    point = p;
  });
  auto* vue = g.findChild<QGraphicsView*>();
  ASSERT_NE(vue, nullptr);
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->viewport()->rect().center());
  EXPECT_EQ(ensemble, 1);
  EXPECT_EQ(point, 1);
}

TEST(Graphique, ImageFichierPressePapierEtImpression) {
  DossierTemp d;
  Graphique g;
  barresDesEquipes(g.modele());
  g.dessiner();
  const QImage cachee = g.rendu();  // never shown: drawn at 800 x 600
  garder(cachee, "rendu_cache.png");
  EXPECT_EQ(cachee.size(), QSize(800, 600));
  EXPECT_GT(pixels(cachee, 12), 10000);
  ASSERT_TRUE(g.enregistrerImage(d.chemin("Buts.svg"), true));
  EXPECT_TRUE(d.lire("Buts.svg").contains("<svg"));
  ASSERT_TRUE(g.enregistrerImage(d.chemin("Buts.bmp"), false));
  EXPECT_TRUE(d.lire("Buts.bmp").startsWith("BM"));

  g.copier();
  const QMimeData* md = QApplication::clipboard()->mimeData();
  ASSERT_NE(md, nullptr);
  EXPECT_TRUE(md->data("image/png").startsWith("\x89PNG"));
  EXPECT_TRUE(md->data("image/bmp").startsWith("BM"));

  QPrinter p;
  p.setOutputFormat(QPrinter::PdfFormat);
  p.setOutputFileName(d.chemin("graphique.pdf"));
  ASSERT_EQ(g.imprimer(&p, 3, 1, true), impression::Issue::imprimee);
  EXPECT_TRUE(d.lire("graphique.pdf").startsWith("%PDF"));
  // Landscape on paper; the printer keeps its own orientation.
  const QImage page = pagepdf(d.chemin("graphique.pdf"));
  EXPECT_GT(page.width(), page.height());
  EXPECT_EQ(p.pageLayout().orientation(), QPageLayout::Portrait);
}

// A full disk: every kind of picture, and the library, keep the old file and say why.
TEST(Graphique, DisquePleinGardeLAncienneImageEtLaBibliotheque) {
  DossierTemp d;
  Graphique g;
  barresDesEquipes(g.modele());
  g.dessiner();
  const QByteArray ancien("l'ancienne image");
  // The suffix selects the encoder, while SVG is asked for by the second argument of
  // enregistrerImage. All four must react to a failed write in the same way.
  for (const char* nom : {"Buts.png", "Buts.bmp", "Buts.jpg", "Buts.svg"}) {
    SCOPED_TRACE(nom);
    d.ecrire(nom, ancien);
    QString raison;
    {
      // The limit lasts as long as this block. The same save is repeated after it and must then
      // succeed, which shows that the limit alone caused the failure.
      LimiteTaille limite(1024);
      EXPECT_FALSE(g.enregistrerImage(d.chemin(nom), QString(nom).endsWith("svg"), &raison));
    }
    EXPECT_EQ(raison, "La taille permise pour un fichier est dépassée.");
    EXPECT_EQ(d.lire(nom), ancien);
    ASSERT_TRUE(g.enregistrerImage(d.chemin(nom), QString(nom).endsWith("svg"), &raison));
    // Confirms that the complete picture is larger than the 1024 bytes allowed above, so the limit
    // was bound to stop it.
    EXPECT_GT(d.lire(nom).size(), 1024);
  }
  QString raison;
  EXPECT_FALSE(g.enregistrerImage(d.chemin("Buts.xyz"), false, &raison)) << "no encoder for the suffix";
  EXPECT_EQ(raison, "Le fichier ne peut pas être écrit.");

  const QString f = d.chemin("Liste.GSP");
  ASSERT_TRUE(graphique::enregistrerDefinition(f, "Buts.bmp", g.modele()));
  const QByteArray bibliotheque = d.lire("Liste.GSP");
  {
    // The limit is the library's present size: what is there would fit, but a second entry makes
    // the file longer and the write fails.
    LimiteTaille limite(rlim_t(bibliotheque.size()));
    EXPECT_FALSE(graphique::enregistrerDefinition(f, "Buts.svg", g.modele(), &raison));
  }
  EXPECT_EQ(raison, "La taille permise pour un fichier est dépassée.");
  EXPECT_EQ(d.lire("Liste.GSP"), bibliotheque);
  // Five files are the four pictures and Liste.GSP; the refused Buts.xyz must not exist. Hidden
  // files are listed too, as a scratch file could have a name starting with a dot.
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::Files | QDir::Hidden).size(), 5) << "no scratch file left";
}

TEST(Graphique, ImageDeFondIllisible) {
  DossierTemp d;
  Graphique g;
  g.modele().fixerImage(d.chemin("absente.bmp"));
  EXPECT_FALSE(g.imageLisible());
  QImage i(8, 8, QImage::Format_RGB32);
  i.fill(Qt::red);
  i.save(d.chemin("fond.bmp"));
  g.modele().fixerImage(d.chemin("fond.bmp"));
  EXPECT_TRUE(g.imageLisible());
  g.dessiner();
  // The view has 200 x 150 = 30000 pixels and the picture only 64, so more than 5000 red ones mean
  // that it was spread over the background.
  EXPECT_GT(pixels(g.rendu(QSize(200, 150)), 12), 5000) << "the picture covers the background";
}

TEST(Graphique, EditeurDesPoints) {
  Graphique g;
  barresDesEquipes(g.modele());
  RepondeurScripte r;
  ui::Reponse ok;
  ok.bouton = QDialog::Accepted;
  // The answer is registered before ouvrirEditeur(), which doesn't return until the dialog closes.
  // The function edits the table while the dialog is open, then the dialog is accepted.
  r.attendre({ui::Boite::Modale, "EditeurGraphique", ok, [](const ui::Boite&, QDialog* d) {
                QTableWidget* t = static_cast<EditeurGraphique*>(d)->table();
                // Table rows count from 0 and points from 1, so row 1 is point 2. Column 0 holds
                // the value, typed with a decimal comma, column 2 the legend and column 3 the
                // colour.
                t->item(1, 0)->setText("9,5");
                t->item(1, 2)->setText("Olympique Lyonnais");
                t->item(2, 3)->setText("16");  // not a palette index: the colour stays
              }});
  g.ouvrirEditeur();
  EXPECT_EQ(g.modele().valeur(1, 2), 9.5);
  EXPECT_EQ(g.modele().legende(2), "Olympique Lyonnais");
  // Point 3 keeps 8 + 3 = 11: a refused cell doesn't stop the other changes from being taken.
  EXPECT_EQ(g.modele().couleur(3), 11);
  EXPECT_EQ(g.modele().valeur(1, 4), 17);
}

// 38 match days on the curves' window at its opening size: every day and every value is written whole.
TEST(Graphique, LesEtiquettesDesAxesSontEcritesEnEntier) {
  Graphique g;
  g.resize(962, 560);
  g.show();
  ModeleGraphique& m = g.modele();
  m.reinitialiser(graphique::Donnees::tout);
  m.fixerType(type::lignes);
  m.fixerTitre("Courbes de résultats");
  m.fixerNombrePoints(38);
  m.fixerNombreEnsembles(1);
  // The upper bound is the last value, 38 x 3 = 114, so the axis has three-digit labels to fit.
  m.fixerBornesY(0, 114, 19);
  m.fixerEnsembleCourant(1);
  for (int j = 1; j <= 38; ++j) {
    m.fixerValeurPoint(j, float(j * 3));
    m.fixerEtiquette(j, QString::number(j));
  }
  g.dessiner();
  QCoreApplication::processEvents();
  QStringList textes;
  for (QGraphicsView* v : g.findChildren<QGraphicsView*>())
    for (QGraphicsItem* i : v->scene()->items())
      if (auto* t = dynamic_cast<QGraphicsTextItem*>(i)) textes << t->toPlainText();
  ASSERT_FALSE(textes.isEmpty());
  // Qt Charts shortens a label that lacks room and ends it with dots; both the three dots and the
  // single ellipsis character are looked for.
  for (const QString& t : textes) EXPECT_FALSE(t.contains("...") || t.contains(QChar(0x2026))) << t.toStdString();
  EXPECT_TRUE(textes.contains("38"));
}

namespace {
// The font and colour the drawing gives to the text t: its title, legend and axis texts, its own texts.
struct TexteDessine {
  QFont police;
  QColor couleur;
  bool trouve = false;
};
TexteDessine texteDessine(Graphique& g, const QString& t) {
  for (QGraphicsView* v : g.findChildren<QGraphicsView*>())
    for (QGraphicsItem* i : v->scene()->items()) {
      // A hidden item may carry the same text and would otherwise answer for the one the user
      // sees.
      if (!i->isVisible()) continue;
      // The scene mixes two unrelated Qt text classes, and each stores its colour differently: a
      // default text colour here, a brush below. The whole text is compared, so "Buts" doesn't
      // match "Buts marqués".
      if (auto* x = dynamic_cast<QGraphicsTextItem*>(i); x && x->toPlainText() == t)
        return {x->font(), x->defaultTextColor(), true};
      if (auto* x = dynamic_cast<QGraphicsSimpleTextItem*>(i); x && x->text() == t)
        return {x->font(), x->brush().color(), true};
    }
  // Not found: trouve stays false and the font and colour mean nothing, so check it before reading
  // them.
  return {};
}
}  // namespace

TEST(Graphique, TextesALaTailleEtALaGraisseDuModele) {
  using graphique::Texte;
  Graphique g;
  g.resize(720, 440);
  g.show();
  ModeleGraphique& m = g.modele();
  barresDesEquipes(m);
  m.fixerOrientationTitreGauche(0);
  m.fixerFond(1);  // dark: texts nobody coloured turn white
  struct Cas {
    Texte texte;
    QString ecrit;
    int pourcent;
    bool gras;
  };
  const QVector<Cas> normaux{{Texte::titre, "Buts marqués", 130, true},
                             {Texte::titrebas, "Saison 2024-2025", 100, false},
                             {Texte::titregauche, "Buts", 100, false},
                             {Texte::legende, "Lyon", 90, false}};
  const QVector<Cas> fixes{{Texte::titre, "Buts marqués", 180, false},
                           {Texte::titrebas, "Saison 2024-2025", 85, true},
                           {Texte::titregauche, "Buts", 150, false},
                           {Texte::legende, "Lyon", 80, false}};
  // The first pass reads the defaults before any size or weight is set; the second changes them
  // and redraws the same control, so a font kept from the first drawing would show.
  for (const QVector<Cas>* jeu : {&normaux, &fixes}) {
    if (jeu == &fixes) {
      for (const Cas& c : fixes) {
        ASSERT_TRUE(m.fixerTaille(c.texte, c.pourcent));
        m.fixerGras(c.texte, c.gras);
      }
      ASSERT_TRUE(m.fixerCouleurLegende(0));
    }
    g.dessiner();
    QCoreApplication::processEvents();
    for (const Cas& c : *jeu) {
      const TexteDessine t = texteDessine(g, c.ecrit);
      ASSERT_TRUE(t.trouve) << c.ecrit.toStdString();
      // Sizes are percentages of 10 points: 130 gives 13 points and 85 gives 8.5.
      EXPECT_DOUBLE_EQ(t.police.pointSizeF(), c.pourcent / 10.0) << c.ecrit.toStdString();
      EXPECT_EQ(t.police.bold(), c.gras) << c.ecrit.toStdString();
    }
    // With no colour chosen, the legend turns white on the dark background; a chosen colour, here
    // 0 for black, is kept even where it reads poorly.
    EXPECT_EQ(texteDessine(g, "Lyon").couleur, jeu == &fixes ? QColor(Qt::black) : QColor(Qt::white));
  }
  garder(g.grab().toImage(), "textes.png");
}

// Counts of a few thousand on a pie and in the editor: whole, no group separator.
TEST(Graphique, LesEffectifsSontEcritsSansSeparateurDeMilliers) {
  Graphique g;
  ModeleGraphique& m = g.modele();
  m.reinitialiser(graphique::Donnees::tout);
  m.fixerType(type::camembert);
  m.fixerNombrePoints(2);
  m.fixerNombreEnsembles(1);
  m.fixerEnsembleCourant(1);
  m.fixerValeurPoint(1, 1500);
  // This point has no label, so its slice shows the value alone, "2,5", while the first shows its
  // label with the value in brackets.
  m.fixerValeurPoint(2, 2.5f);
  m.fixerEtiquette(1, "Nice");
  m.fixerValeursSurPoints(true);
  g.dessiner();
  QStringList textes;
  for (QChartView* v : g.findChildren<QChartView*>())
    for (QAbstractSeries* s : v->chart()->series())
      if (auto* c = qobject_cast<QPieSeries*>(s))
        for (QPieSlice* t : c->slices()) textes << t->label();
  EXPECT_TRUE(textes.contains("Nice (1500)")) << textes.join(" | ").toStdString();
  EXPECT_TRUE(textes.contains("2,5")) << textes.join(" | ").toStdString();

  RepondeurScripte r;
  ui::Reponse annuler;
  // The dialog is cancelled: the cell is read while it is open, and the model isn't changed.
  annuler.bouton = QDialog::Rejected;
  QString cellule;
  r.attendre({ui::Boite::Modale, "EditeurGraphique", annuler, [&](const ui::Boite&, QDialog* d) {
                cellule = static_cast<EditeurGraphique*>(d)->table()->item(0, 0)->text();
              }});
  g.ouvrirEditeur();
  EXPECT_EQ(cellule, "1500");
}


// Inside a window not shown yet the drawing waits for the show, then is made at
// the control's size before its first paint; one asked for meanwhile is whole.
TEST(Graphique, DansUneFenetreCacheeLeDessinAttendSonAffichage) {
  QWidget fenetre;
  auto* l = new QVBoxLayout(&fenetre);
  auto* g = new Graphique(&fenetre);
  l->addWidget(g);
  fenetre.resize(700, 450);
  barresDesEquipes(g->modele());
  g->dessiner();
  auto* vue = g->findChild<QChartView*>();
  ASSERT_NE(vue, nullptr);
  EXPECT_TRUE(vue->chart()->series().isEmpty()) << "nothing laid out while hidden";
  EXPECT_GT(pixels(g->rendu(), 12), 10000) << "a picture asked for while hidden is drawn";

  // Changed after the picture was asked for, so the chart made for it is out of date. The title
  // checked after the show tells whether the model was drawn again.
  g->modele().fixerValeurPoint(4, 30);
  g->modele().fixerTitre("Buts encaissés");
  g->dessiner();
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  // Before the first paint: the chart of the model as it stands, at the control's size.
  const QImage vu = g->grab().toImage();
  EXPECT_GT(pixels(vu, 12), 2000);
  EXPECT_EQ(vue->chart()->title(), "Buts encaissés");
  EXPECT_EQ(vue->chart()->size().toSize(), vue->size());
  garder(vu, "fenetre_cachee.png");
}
