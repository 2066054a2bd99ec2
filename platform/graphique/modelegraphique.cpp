/*
 * Keeps the data and settings of a chart and decides which values they may take, without drawing
 * anything. The setters test their argument first and answer false with the model unchanged when
 * it is refused. Values are stored sparsely by set and point, and the writing calls rely on a
 * current set, and in one case a current point, chosen beforehand. The type decides which styles
 * are valid, so it has to be set before the style. versJson() and depuisJson() turn the model into
 * a JSON object and back, the reading going through many of the same setters so that stored data
 * meets the same limits.
 */
#include "platform/graphique/modelegraphique.h"

#include <QJsonArray>
#include <QLocale>
#include <cmath>
#include <QtMath>

namespace graphique {

// Groups the type codes by how they are drawn, flat and relief variants together. A code with no
// case of its own counts as bars, so a new type must be added here unless it is a bar chart.
Famille famille(int t) {
  switch (t) {
    case type::camembert:
    case type::camembertrelief: return Famille::camembert;
    case type::lignes:
    case type::lignespoints:
    case type::lignesrelief: return Famille::lignes;
    case type::aires:
    case type::airesrelief: return Famille::aires;
    case type::nuage: return Famille::nuage;
    default: return Famille::barres;
  }
}

// Whole numbers print without decimals or exponent: 1500.0 gives 1500. Others get six significant
// digits with the decimal sign of the default locale, so 1234.5678 becomes 1234.57 or 1234,57.
QString textevaleur(double v) {
  // The finite test and the 1e15 limit come before the cast, since converting a NaN, an infinity
  // or too large a double to qint64 is undefined.
  if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e15) return QString::number(qint64(v));
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(v, 'g', 6);
}

bool enrelief(int t) {
  return t == type::camembertrelief || t == type::barresrelief || t == type::lignesrelief ||
         t == type::airesrelief;
}

}  // namespace graphique

using namespace graphique;

namespace {
bool estCouleur(int c) { return c >= 0 && c <= 15; }
// A palette index into its field, or false and the field as it was.
bool fixerIndice(int& champ, int c) {
  if (!estCouleur(c)) return false;
  champ = c;
  return true;
}
// Colours of the points and sets nobody coloured: bright ones first, never white.
constexpr std::array<int, 15> couleursParDefaut{9, 12, 10, 14, 13, 11, 1, 4, 2, 6, 5, 3, 8, 7, 0};
}  // namespace

ModeleGraphique::ModeleGraphique() = default;

// Leaves the style alone: a caller that changes type has to choose a style valid for the new one.
bool ModeleGraphique::fixerType(int t) {
  if (t < 0 || t > 17) return false;
  type_ = t;
  return true;
}

// Styles are numbered from 0, so the valid ones run up to this count less one. A style added to
// the drawing has to be counted here or fixerStyle() refuses it.
int ModeleGraphique::nombreStyles(int t) {
  switch (famille(t)) {
    case Famille::camembert: return 5;  // labels outside, inside, percentages, ring, no labels
    case Famille::barres: return 3;     // side by side, stacked, in percent
    case Famille::lignes: return 2;     // straight, smooth
    case Famille::aires: return 2;      // filled, stacked
    case Famille::nuage: return 2;      // circles, squares
  }
  return 1;
}

// The range follows the current type: style 3 is accepted for a pie, which has five, and refused
// for bars, which have three.
bool ModeleGraphique::fixerStyle(int s) {
  if (s < 0 || s >= nombreStyles(type_)) return false;
  style_ = s;
  return true;
}

bool ModeleGraphique::fixerNombrePoints(int n) {
  if (n < 0 || n > 10000) return false;
  nbpoints_ = n;
  // Pulls the current point back into range: with point 8 current, 5 points make it 5, and 0
  // points make it 1, never 0. Values beyond the new count stay stored and are found again if the
  // count grows.
  if (point_ > n) point_ = qMax(1, n);
  return true;
}

bool ModeleGraphique::fixerNombreEnsembles(int n) {
  if (n < 0 || n > 1000) return false;
  nbensembles_ = n;
  if (ensemble_ > n) ensemble_ = qMax(1, n);
  return true;
}

bool ModeleGraphique::fixerEnsembleCourant(int s) {
  if (s < 1 || s > nbensembles_) return false;
  ensemble_ = s;
  return true;
}

bool ModeleGraphique::fixerPointCourant(int p) {
  if (p < 1 || p > nbpoints_) return false;
  point_ = p;
  return true;
}

// A value never given reads as 0.0, and reading it does not create an entry.
double ModeleGraphique::valeur(int s, int p) const { return valeurs_.value({s, p}, 0.0); }

bool ModeleGraphique::fixerValeurCourante(double v) {
  // Needed although the current set and point were checked when chosen: with a count of 0 they
  // rest at 1, which is then out of range.
  if (ensemble_ < 1 || ensemble_ > nbensembles_ || point_ < 1 || point_ > nbpoints_) return false;
  valeurs_[{ensemble_, point_}] = v;
  return true;
}

// Writes to the given point of the current set and does not move the current point.
bool ModeleGraphique::fixerValeurPoint(int p, float v) {
  if (p < 1 || p > nbpoints_ || ensemble_ < 1 || ensemble_ > nbensembles_) return false;
  valeurs_[{ensemble_, p}] = double(v);
  return true;
}

int ModeleGraphique::couleur(int k) const {
  const auto i = couleurs_.constFind(k);
  if (i != couleurs_.constEnd()) return *i;
  // Point or set 1 takes the first default, 9; number 16 gives 15 % 15 = 0 and starts again at 9.
  // Numbers below 1 are treated as 1.
  return couleursParDefaut[size_t(qMax(0, k - 1)) % couleursParDefaut.size()];
}

// The colour is tested before couleurs_[k] is evaluated, because that access creates an entry: a
// refused colour would otherwise leave a 0 there and hide the default one.
bool ModeleGraphique::fixerCouleur(int k, int c) { return k >= 1 && estCouleur(c) && fixerIndice(couleurs_[k], c); }

// There is no upper limit on the number, so legends can be given before the sets are counted.
bool ModeleGraphique::fixerLegende(int k, const QString& t) {
  if (k < 1) return false;
  legendes_[k] = t;
  return true;
}

bool ModeleGraphique::fixerEtiquette(int p, const QString& t) {
  if (p < 1) return false;
  etiquettes_[p] = t;
  return true;
}

void ModeleGraphique::basculerAttribut(int s, int p) {
  // remove() tells whether the pair was there, so one call both clears a marked point and detects
  // an unmarked one to add.
  if (!attributs_.remove({s, p})) attributs_.insert({s, p});
}

bool ModeleGraphique::fixerEpaisseur(int w) {
  if (w < 0 || w > 31 || ensemble_ < 1) return false;
  epaisseurs_[ensemble_] = w;
  return true;
}

// Clearing everything also drops colours, attributes and level texts, which have no choice of
// their own. Counts, type, titles, thicknesses and axis bounds stay.
void ModeleGraphique::reinitialiser(Donnees quoi) {
  if (quoi == Donnees::valeurs || quoi == Donnees::tout) valeurs_.clear();
  if (quoi == Donnees::etiquettes || quoi == Donnees::tout) etiquettes_.clear();
  if (quoi == Donnees::legendes || quoi == Donnees::tout) legendes_.clear();
  if (quoi == Donnees::tout) {
    couleurs_.clear();
    attributs_.clear();
    niveauxy_.clear();
  }
}

bool ModeleGraphique::fixerTaille(Texte t, int pourcent) {
  if (pourcent < 10 || pourcent > 500) return false;
  textes_[size_t(t)].taille = pourcent;
  return true;
}

bool ModeleGraphique::fixerCouleurLegende(int c) { return fixerIndice(couleurlegende_, c); }

bool ModeleGraphique::fixerModeEtiquettes(int m) {
  if (m < 0 || m > 3) return false;
  modeetiquettes_ = m;
  return true;
}

// Equal bounds and zero intervals are accepted; valeurNiveau() copes with the zero. Once accepted,
// the bounds are marked as set, which is what makes versJson() write them.
bool ModeleGraphique::fixerBornesY(double min, double max, int intervalles) {
  // More graduations than this cannot be read, and each one is an item of the drawing.
  if (max < min || intervalles < 0 || intervalles > 1000) return false;
  bornesy_ = true;
  miny_ = min;
  maxy_ = max;
  intervallesy_ = intervalles;
  return true;
}

bool ModeleGraphique::fixerBornesX(double min, double max) {
  if (max < min) return false;
  bornesx_ = true;
  minx_ = min;
  maxx_ = max;
  return true;
}

bool ModeleGraphique::fixerNiveauY(int k, const QString& t) {
  if (k < 1) return false;
  niveauxy_[k] = t;
  return true;
}

double ModeleGraphique::valeurNiveau(int k) const {
  // Zero intervals count as one, which avoids a division by zero. With bounds 0 to 100 and 4
  // intervals, level 1 is at 0, level 3 at 50 and level 5 at 100.
  const int n = qMax(1, intervallesy_);
  return miny_ + (k - 1) * (maxy_ - miny_) / n;
}

bool ModeleGraphique::fixerLignesStats(int code) {
  if (code < 0 || code > 15) return false;
  lignesstats_ = code;
  return true;
}

// Answers -1 when no colour was chosen for that element, which differs from palette index 0.
int ModeleGraphique::couleurTexte(int e) const { return couleurstextes_.value(e, -1); }

bool ModeleGraphique::fixerCouleurSelection(int c) {
  // Tested first for the same reason as in fixerCouleur(): a refused colour must not leave an
  // entry that couleurTexte() would report as 0.
  return estCouleur(c) && fixerIndice(couleurstextes_[selecteur_], c);
}

bool ModeleGraphique::fixerFond(int c) { return fixerIndice(fond_, c); }

bool ModeleGraphique::fixerCage(int c) { return fixerIndice(cage_, c); }

bool ModeleGraphique::fixerPourtour(int c) { return fixerIndice(pourtour_, c); }

bool ModeleGraphique::fixerRotation(int r) {
  if (r < -180 || r > 180) return false;
  rotation_ = r;
  return true;
}

bool ModeleGraphique::fixerElevation(int e) {
  if (e < -60 || e > 90) return false;
  elevation_ = e;
  return true;
}

// Numbered from 1 for callers and stored from 0; the first one is the depth used by
// decalageRelief().
bool ModeleGraphique::fixerDeformation(int k, int v) {
  if (k < 1 || k > 4 || v < 0 || v > 200) return false;
  deformations_[size_t(k - 1)] = v;
  return true;
}

QPointF ModeleGraphique::decalageRelief() const {
  // Depth from deformation 1, direction from the rotation (up and to the right
  // by default), the elevation flattening or raising the vertical part.
  const double profondeur = deformations_[0] / 100.0;
  const double angle = qDegreesToRadians(30.0 + rotation_);
  const double hauteur = 1.0 + elevation_ / 90.0;
  // With deformation 100 and no rotation or elevation the offset is about (0.87, 0.5). Elevation
  // 90 doubles the vertical part to 1.0, and -60 reduces it to a third, about 0.17.
  return {profondeur * qCos(angle), profondeur * qSin(angle) * hauteur};
}

// --- the definition of a chart library

namespace {
// A map of numbered values as a list of [number, value] pairs, and back.
template <class T>
QJsonArray tableau(const QMap<int, T>& m) {
  QJsonArray a;
  for (auto i = m.constBegin(); i != m.constEnd(); ++i) a.append(QJsonArray{i.key(), i.value()});
  return a;
}
template <class T>
QMap<int, T> depuistableau(const QJsonValue& v) {
  QMap<int, T> m;
  // An entry that is not a pair yields key 0 or a default value instead of failing, and a repeated
  // number keeps its last value. Range checks are left to the caller.
  for (const QJsonValue& e : v.toArray()) m[e.toArray().at(0).toInt()] = e.toArray().at(1).toVariant().value<T>();
  return m;
}
QMap<int, QString> textes(const QJsonValue& v) { return depuistableau<QString>(v); }
QMap<int, int> entiers(const QJsonValue& v) { return depuistableau<int>(v); }
}  // namespace

// Only what was set is written for the sparse maps, so default colours stay defaults after
// reading. The current set and point, the selector and the tag are not written.
QJsonObject ModeleGraphique::versJson() const {
  QJsonObject o;
  o["type"] = type_;
  o["style"] = style_;
  o["points"] = nbpoints_;
  o["ensembles"] = nbensembles_;
  QJsonArray v;
  for (auto i = valeurs_.constBegin(); i != valeurs_.constEnd(); ++i)
    v.append(QJsonArray{i.key().first, i.key().second, i.value()});
  o["valeurs"] = v;
  QJsonArray at;
  for (const auto& a : attributs_) at.append(QJsonArray{a.first, a.second});
  o["attributs"] = at;
  o["couleurs"] = tableau(couleurs_);
  o["legendes"] = tableau(legendes_);
  o["etiquettes"] = tableau(etiquettes_);
  o["epaisseurs"] = tableau(epaisseurs_);
  o["modeelement"] = modeelement_;
  o["titre"] = titre_;
  o["titrebas"] = titrebas_;
  o["titregauche"] = titregauche_;
  o["orientationgauche"] = orientationgauche_;
  QJsonArray polices;
  // Written by position, without names: the order of Texte is part of the format, and reordering
  // it would give stored sizes to the wrong texts.
  for (const Police& p : textes_) polices.append(QJsonArray{p.taille, p.gras});
  o["textes"] = polices;
  o["couleurlegende"] = couleurlegende_;
  o["modeetiquettes"] = modeetiquettes_;
  // The key is left out when no bounds were set, and depuisJson() takes its presence as the sign
  // that they were.
  if (bornesy_) o["bornesy"] = QJsonArray{miny_, maxy_, intervallesy_};
  if (bornesx_) o["bornesx"] = QJsonArray{minx_, maxx_};
  o["niveauxy"] = tableau(niveauxy_);
  o["grille"] = grille_;
  o["valeurspoints"] = valeurspoints_;
  o["lignesstats"] = lignesstats_;
  o["couleurstextes"] = tableau(couleurstextes_);
  o["fond"] = fond_;
  o["image"] = image_;
  o["modeimage"] = modeimage_;
  o["optionimage"] = optionimage_;
  o["afficherimage"] = afficherimage_;
  o["cage"] = cage_;
  o["pourtour"] = pourtour_;
  o["rotation"] = rotation_;
  o["elevation"] = elevation_;
  o["deformations"] = QJsonArray{deformations_[0], deformations_[1], deformations_[2], deformations_[3]};
  return o;
}

// Fails when the type or point count is missing, or when the type or either count is out of range.
// Other refused settings keep the value of a fresh model.
bool ModeleGraphique::depuisJson(const QJsonObject& o, ModeleGraphique& m) {
  if (!o.contains("type") || !o.contains("points")) return false;
  // Everything is read into a fresh model and copied to m at the end, so a failure leaves m as it
  // was.
  ModeleGraphique r;
  // The tag is not part of the JSON, so it is carried over from the model being replaced.
  r.tag_ = m.tag_;
  if (!r.fixerType(o["type"].toInt()) || !r.fixerNombrePoints(o["points"].toInt()) ||
      !r.fixerNombreEnsembles(o["ensembles"].toInt(1)))
    return false;
  // Comes after the type, which sets the range of styles; a style unknown to that type falls back
  // to 0.
  if (!r.fixerStyle(o["style"].toInt())) r.style_ = 0;
  for (const QJsonValue& e : o["valeurs"].toArray()) {
    const QJsonArray a = e.toArray();
    // Stored directly because the value setters write to the current set and would refuse points
    // beyond the counts.
    r.valeurs_[{a.at(0).toInt(), a.at(1).toInt()}] = a.at(2).toDouble();
  }
  for (const QJsonValue& e : o["attributs"].toArray())
    r.attributs_.insert({e.toArray().at(0).toInt(), e.toArray().at(1).toInt()});
  for (auto [k, c] : entiers(o["couleurs"]).asKeyValueRange()) r.fixerCouleur(k, c);
  r.legendes_ = textes(o["legendes"]);
  r.etiquettes_ = textes(o["etiquettes"]);
  for (auto [k, w] : entiers(o["epaisseurs"]).asKeyValueRange())
    if (w >= 0 && w <= 31) r.epaisseurs_[k] = w;
  r.modeelement_ = o["modeelement"].toInt(1);
  r.titre_ = o["titre"].toString();
  r.titrebas_ = o["titrebas"].toString();
  r.titregauche_ = o["titregauche"].toString();
  r.fixerOrientationTitreGauche(o["orientationgauche"].toInt(1));
  r.fixerModeEtiquettes(o["modeetiquettes"].toInt(1));
  const QJsonArray polices = o["textes"].toArray();
  for (int k = 0; k < polices.size() && k < int(r.textes_.size()); ++k) {
    const auto t = Texte(k);
    // A missing size reads as 0, which fixerTaille() refuses, so the default size remains; a
    // missing bold flag likewise keeps the current one.
    r.fixerTaille(t, polices.at(k).toArray().at(0).toInt());
    r.fixerGras(t, polices.at(k).toArray().at(1).toBool(r.gras(t)));
  }
  r.fixerCouleurLegende(o["couleurlegende"].toInt(-1));
  if (o.contains("bornesy")) {
    const QJsonArray a = o["bornesy"].toArray();
    r.fixerBornesY(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toInt());
  }
  if (o.contains("bornesx")) {
    const QJsonArray a = o["bornesx"].toArray();
    r.fixerBornesX(a.at(0).toDouble(), a.at(1).toDouble());
  }
  r.niveauxy_ = textes(o["niveauxy"]);
  r.grille_ = o["grille"].toInt(3);
  r.valeurspoints_ = o["valeurspoints"].toBool();
  r.fixerLignesStats(o["lignesstats"].toInt());
  for (auto [e, c] : entiers(o["couleurstextes"]).asKeyValueRange())
    if (estCouleur(c)) r.couleurstextes_[e] = c;
  r.fixerFond(o["fond"].toInt(15));
  r.image_ = o["image"].toString();
  r.modeimage_ = o["modeimage"].toInt(2);
  r.optionimage_ = o["optionimage"].toInt();
  r.afficherimage_ = o["afficherimage"].toBool(true);
  if (o["cage"].toInt(-1) >= 0) r.fixerCage(o["cage"].toInt());
  if (o["pourtour"].toInt(-1) >= 0) r.fixerPourtour(o["pourtour"].toInt());
  r.fixerRotation(o["rotation"].toInt());
  r.fixerElevation(o["elevation"].toInt());
  const QJsonArray d = o["deformations"].toArray();
  for (int k = 0; k < d.size() && k < 4; ++k) r.fixerDeformation(k + 1, d.at(k).toInt());
  // Replaces the whole model, so the current set and point go back to their initial values.
  m = r;
  return true;
}
