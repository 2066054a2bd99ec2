#pragma once
// What a chart shows, kept apart from how it is drawn: type and style, sets and
// points, colours as indexes of the 16-colour palette, texts, axes, grid,
// background, view. QtCore only: the windows' logic and the tests use it headless.
// Points and sets count from 1; a setter that refuses a value returns false and
// leaves the chart as it was.
#include <QJsonObject>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QVector>
#include <array>

namespace graphique {

// Chart types, as the callers number them.
namespace type {
constexpr int camembert = 1, camembertrelief = 2, barres = 3, barresrelief = 4, lignes = 6,
              lignespoints = 7, aires = 8, lignesrelief = 13, airesrelief = 14, nuage = 17;
}

// Element colour selector: which text or line the selected colour goes to.
namespace element {
constexpr int titrehaut = 0, titregauche = 1, titrebas = 3, axes = 4, grille = 7, lignesstats = 9;
}

// Statistics-line code: a sum of these.
namespace stats {
constexpr int moyenne = 1, minmax = 2, ecarttype = 4, tendance = 8;
}

enum class Donnees { valeurs, etiquettes, legendes, tout };

// The texts whose size and weight the chart sets.
enum class Texte { titre, titrebas, titregauche, legende };
// The normal text size, in points: the sizes are percents of it.
constexpr double taillenormale = 10.0;

// What the chart draws for a type: pies, bars, lines, areas, points.
enum class Famille { camembert, barres, lignes, aires, nuage };
Famille famille(int type);
bool enrelief(int type);
// A value as the chart and its editor write it: a count whole, a fraction
// with the decimal comma; never a group separator.
QString textevaleur(double v);

}  // namespace graphique

class ModeleGraphique {
 public:
  ModeleGraphique();

  int type() const { return type_; }
  bool fixerType(int t);  // 0..17; the types outside the ten are drawn as bars
  int style() const { return style_; }
  bool fixerStyle(int s);  // refused when the type has no such style
  static int nombreStyles(int type);

  int nombrePoints() const { return nbpoints_; }
  bool fixerNombrePoints(int n);
  int nombreEnsembles() const { return nbensembles_; }
  bool fixerNombreEnsembles(int n);
  int ensembleCourant() const { return ensemble_; }
  bool fixerEnsembleCourant(int s);
  int pointCourant() const { return point_; }
  bool fixerPointCourant(int p);

  // Values: at the current set and point; of point p of the current set (single precision).
  double valeur(int ensemble, int point) const;
  double valeurCourante() const { return valeur(ensemble_, point_); }
  bool fixerValeurCourante(double v);
  bool fixerValeurPoint(int p, float v);

  // Colours, texts and attributes of point k, or of set k when there are several sets.
  int couleur(int k) const;
  bool fixerCouleur(int k, int c);
  int indiceElement(int ensemble, int point) const { return nbensembles_ > 1 ? ensemble : point; }
  int couleurEnsembleCourant() const { return couleur(ensemble_); }
  bool fixerCouleurEnsembleCourant(int c) { return fixerCouleur(ensemble_, c); }
  QString legende(int k) const { return legendes_.value(k); }
  bool fixerLegende(int k, const QString& t);
  QString etiquette(int p) const { return etiquettes_.value(p); }
  bool fixerEtiquette(int p, const QString& t);
  bool attribut(int ensemble, int point) const { return attributs_.contains({ensemble, point}); }
  void basculerAttribut(int ensemble, int point);
  // 1: a click on an element cycles its colour; otherwise it toggles its attribute.
  int modeElement() const { return modeelement_; }
  void fixerModeElement(int m) { modeelement_ = m; }
  // Line thickness of the current set, 0..31 (0: the drawing's default).
  int epaisseur() const { return epaisseurs_.value(ensemble_, 0); }
  int epaisseurEnsemble(int s) const { return epaisseurs_.value(s, 0); }
  bool fixerEpaisseur(int w);

  void reinitialiser(graphique::Donnees quoi);

  // Titles.
  QString titre() const { return titre_; }
  void fixerTitre(const QString& t) { titre_ = t; }
  QString titreBas() const { return titrebas_; }
  void fixerTitreBas(const QString& t) { titrebas_ = t; }
  QString titreGauche() const { return titregauche_; }
  void fixerTitreGauche(const QString& t) { titregauche_ = t; }
  int orientationTitreGauche() const { return orientationgauche_; }  // 0 horizontal, 1 vertical
  void fixerOrientationTitreGauche(int o) { orientationgauche_ = o == 0 ? 0 : 1; }

  // Size of a text in percent of the normal size (10..500), and its weight.
  int taille(graphique::Texte t) const { return textes_[size_t(t)].taille; }
  bool fixerTaille(graphique::Texte t, int pourcent);
  bool gras(graphique::Texte t) const { return textes_[size_t(t)].gras; }
  void fixerGras(graphique::Texte t, bool g) { textes_[size_t(t)].gras = g; }
  int couleurLegende() const { return couleurlegende_; }  // -1: the drawing's own
  bool fixerCouleurLegende(int c);

  // Axes. Labels mode: 0 none, 1 both axes, 2 vertical axis only, 3 horizontal axis only.
  int modeEtiquettes() const { return modeetiquettes_; }
  bool fixerModeEtiquettes(int m);
  bool bornesYFixees() const { return bornesy_; }
  double minY() const { return miny_; }
  double maxY() const { return maxy_; }
  int intervallesY() const { return intervallesy_; }
  bool fixerBornesY(double min, double max, int intervalles);  // 0 to 1000 intervals
  void bornesYAutomatiques() { bornesy_ = false; }
  bool bornesXFixees() const { return bornesx_; }
  double minX() const { return minx_; }
  double maxX() const { return maxx_; }
  bool fixerBornesX(double min, double max);
  // Label of level k of the vertical axis (level 1 is its minimum, one level per interval).
  QString niveauY(int k) const { return niveauxy_.value(k); }
  bool fixerNiveauY(int k, const QString& t);
  const QMap<int, QString>& niveauxY() const { return niveauxy_; }
  double valeurNiveau(int k) const;

  bool grille() const { return grille_ != 0; }
  int codeGrille() const { return grille_; }
  void fixerGrille(int g) { grille_ = g; }
  bool valeursSurPoints() const { return valeurspoints_; }
  void fixerValeursSurPoints(bool v) { valeurspoints_ = v; }
  int lignesStats() const { return lignesstats_; }
  bool fixerLignesStats(int code);

  // Colour of a text or line: the selector picks it, then the colour is set.
  int selecteur() const { return selecteur_; }
  void fixerSelecteur(int e) { selecteur_ = e; }
  int couleurSelection() const { return couleurTexte(selecteur_); }
  bool fixerCouleurSelection(int c);
  int couleurTexte(int element) const;  // -1: the drawing's own

  // Background: a colour; a picture over it (mode 2 stretches it) while the display switch is on.
  int fond() const { return fond_; }
  bool fixerFond(int c);
  QString image() const { return image_; }
  void fixerImage(const QString& chemin) { image_ = chemin.trimmed(); }
  int modeImage() const { return modeimage_; }
  void fixerModeImage(int m) { modeimage_ = m; }
  int optionImage() const { return optionimage_; }
  void fixerOptionImage(int o) { optionimage_ = o; }
  bool afficherImage() const { return afficherimage_; }
  void fixerAfficherImage(bool a) { afficherimage_ = a; }
  int cage() const { return cage_; }  // plot area, -1 none
  bool fixerCage(int c);
  int pourtour() const { return pourtour_; }  // its frame, -1 none
  bool fixerPourtour(int c);

  // View of the charts in relief.
  int rotation() const { return rotation_; }
  bool fixerRotation(int r);
  int elevation() const { return elevation_; }
  bool fixerElevation(int e);
  int deformation(int k) const { return k >= 1 && k <= 4 ? deformations_[size_t(k - 1)] : 0; }
  bool fixerDeformation(int k, int v);
  // Direction and depth of the relief shading (length 1 with the default view); each drawing scales it.
  QPointF decalageRelief() const;

  QString tag() const { return tag_; }
  void fixerTag(const QString& t) { tag_ = t; }

  // The definition saved in a chart library: everything but the tag and the view state.
  QJsonObject versJson() const;
  static bool depuisJson(const QJsonObject& o, ModeleGraphique& m);

 private:
  int type_ = graphique::type::barres;
  int style_ = 0;
  int nbpoints_ = 0;
  int nbensembles_ = 1;
  int ensemble_ = 1;
  int point_ = 1;
  QMap<QPair<int, int>, double> valeurs_;
  QMap<int, int> couleurs_;
  QMap<int, QString> legendes_;
  QMap<int, QString> etiquettes_;
  QSet<QPair<int, int>> attributs_;
  QMap<int, int> epaisseurs_;
  int modeelement_ = 1;
  QString titre_, titrebas_, titregauche_;
  int orientationgauche_ = 1;
  struct Police {
    int taille;
    bool gras;
  };
  std::array<Police, 4> textes_{{{130, true}, {100, false}, {100, false}, {90, false}}};
  int couleurlegende_ = -1;
  int modeetiquettes_ = 1;
  bool bornesy_ = false;
  double miny_ = 0, maxy_ = 0;
  int intervallesy_ = 0;
  bool bornesx_ = false;
  double minx_ = 0, maxx_ = 0;
  QMap<int, QString> niveauxy_;
  int grille_ = 3;
  bool valeurspoints_ = false;
  int lignesstats_ = 0;
  int selecteur_ = 0;
  QMap<int, int> couleurstextes_;
  int fond_ = 15;
  QString image_;
  int modeimage_ = 2;
  int optionimage_ = 0;
  bool afficherimage_ = true;
  int cage_ = -1;
  int pourtour_ = -1;
  int rotation_ = 0;
  int elevation_ = 0;
  std::array<int, 4> deformations_{100, 20, 50, 20};
  QString tag_;
};
