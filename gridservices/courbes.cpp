/*
 * Turns the standings history into chart curves, one team at a time. A curve function first
 * gathers one value per match day through the reader it was given, gives up before touching the
 * chart if a cell it needs is absent, then prepares the sets and labels and lets tracer write the
 * points, colour and thickness. Ranking curves rely on configcourbes having run before, since
 * courbe sets neither the number of points nor the axis bounds; courbe2 sets both itself. The
 * remaining functions keep the curves' settings and list the team names.
 */
#include "gridservices/courbes.h"

#include <cmath>
#include <limits>
#include <vector>

#include "socle/ansi.h"
#include "core/globales.h"
#include "socle/horloge.h"
#include "core/parametres.h"
#include "core/textes.h"
#include "platform/graphique/modelegraphique.h"

std::optional<QVector<double>> valeurscourbe(const QString& nom, bool points, int nbequipes, int derjournee,
                                             const LecteurHistorique& lire) {
  const QString k = nom.trimmed().toUpper();
  QVector<double> v(derjournee + 1, std::numeric_limits<double>::quiet_NaN());
  v[0] = 0;
  for (int d = 1; d <= derjournee; ++d)
    for (int r = 1; r <= nbequipes; ++r) {
      const auto h = lire(r, d);
      if (!h) return std::nullopt;
      if (h->mid(7).trimmed().toUpper() != k) continue;
      // The cell is cut by position: three characters of rank, four of points, then the name. The
      // rank comes from the cell's text, not from its row r. With 20 teams, rank 3 gives 20 + 1 -
      // 3 = 18.
      v[d] = points ? Valeur::texte(h->mid(3, 4)).versreel() : nbequipes + 1 - Valeur::texte(h->left(3)).versreel();
      break;
    }
  return v;
}

// 10 points give 8, then 12; 12 stays 12.
int hautaxepoints(int maxpoints) {
  int y = 4 * (maxpoints / 4);
  if (y < maxpoints) y += 4;
  return y;
}

void configcourbes(ModeleGraphique& m, const ContexteCourbe& x) {
  if (x.derjournee == 0) return;
  m.fixerType(x.relief ? graphique::type::lignesrelief : graphique::type::lignes);
  m.fixerNombrePoints(x.derjournee);
  m.fixerNombreEnsembles(1);
  m.fixerEnsembleCourant(1);
  m.fixerBornesX(1, x.derjournee);
  m.fixerBornesY(1, x.nbequipes, x.nbequipes - 1);
  m.fixerModeEtiquettes(1);
}

namespace {

// The points, their labels (the match day), the colour and the thickness of the curve.
void tracer(ModeleGraphique& m, const QVector<double>& v, const ContexteCourbe& x) {
  for (int j = 1; j <= m.nombrePoints(); ++j) {
    m.fixerValeurPoint(j, j < v.size() ? float(v[j]) : 0.0f);
    m.fixerEtiquette(j, QString::number(j));
  }
  // A colour at random, 0 to 14, but never the background's own: the curve must show.
  const int fond = m.image().isEmpty() ? m.fond() : 15;
  // One colour fewer is drawn when the background is among them, and draws from its index up move
  // one further: with background 5, a 4 stays 4 and a 5 becomes 6.
  int couleur = hasard::tirer(fond <= 14 ? 14 : 15);
  if (fond <= 14 && couleur >= fond) ++couleur;
  // This colours the set the caller made current, so it must come before the current set is
  // changed.
  m.fixerCouleurEnsembleCourant(couleur);
  m.fixerEnsembleCourant(x.c);
  m.fixerEpaisseur(x.epaisseur);
}

}  // namespace

bool courbe(ModeleGraphique& m, const QString& nom, const ContexteCourbe& x, const LecteurHistorique& lire) {
  const auto v = valeurscourbe(nom, false, x.nbequipes, x.derjournee, lire);
  if (!v) return false;
  G().titreimpr = nom.trimmed().toUpper();
  const int ensembles = x.unealafois ? 1 : x.c;
  m.fixerNombreEnsembles(ensembles);
  m.fixerEnsembleCourant(ensembles);
  // The first curve relabels the whole axis: with 20 teams, height 20 reads 1. Later curves leave
  // the labels already placed.
  if (x.c == 1)
    for (int k = 1; k <= x.nbequipes; ++k) m.fixerNiveauY(k, QString::number(x.nbequipes + 1 - k));
  // The team's name at the height where its curve starts.
  if (v->size() > 1 && !std::isnan((*v)[1])) {
    // A NaN has no valid conversion to int, hence the test above. A team third of 20 on day 1 is
    // named at height 18, followed by 20 + 1 - 18 = 3.
    const int niveau = int(std::nearbyint((*v)[1]));
    m.fixerNiveauY(niveau, formatnompropre(nom, 0) + QStringLiteral("  ") + QString::number(x.nbequipes + 1 - niveau));
  }
  tracer(m, *v, x);
  return true;
}

bool courbe2(ModeleGraphique& m, const QString& nom, const ContexteCourbe& x, const LecteurHistorique& lire) {
  const auto v = valeurscourbe(nom, true, x.nbequipes, x.derjournee, lire);
  if (!v) return false;
  G().titreimpr = nom.trimmed().toUpper();
  // The maximum stays in G() from one curve to the next, so a weaker team does not shrink the
  // axis: after 10 points, then 7, it still ends at 12. Gaps are skipped.
  for (int d = 1; d < v->size(); ++d)
    if (!std::isnan((*v)[d])) G().maxpointscourbes = int16_t(qMax(int(G().maxpointscourbes), int((*v)[d])));
  m.fixerType(x.relief ? graphique::type::lignesrelief : graphique::type::lignes);
  m.fixerNombrePoints(x.derjournee);
  const int y = hautaxepoints(G().maxpointscourbes);
  m.fixerBornesY(0, y, y / 4);
  m.fixerModeEtiquettes(1);
  m.fixerNombreEnsembles(x.c);
  m.fixerEnsembleCourant(x.c);
  m.fixerLegende(x.c, formatnompropre(nom, 0));
  tracer(m, *v, x);
  return true;
}

QStringList nomsequipescourbes() {
  QStringList noms;
  FichierAleatoire& f = fichier(numero::classem);
  if (!f.estOuvert()) return noms;
  std::vector<char> b(size_t(ClassemRec::longueur));
  for (int r = 1; r <= G().nbequipes; ++r) {
    f.lire(r, b.data());
    noms << formatnompropre(ansi::lireChamp(b.data(), 25), 0);
  }
  return noms;
}

int bornerepaisseur(int w) { return qBound(1, w, 30); }

ReglagesCourbes lirereglagescourbes() {
  const ParaRec p = enregistrementparametres(3);
  ReglagesCourbes r;
  r.relief = p[39].versentier() != 0;
  r.epaisseur = bornerepaisseur(p[40].versentier());
  return r;
}

bool stockerreliefcourbes(bool relief) {
  return modifierparametres(3, [relief](ParaRec& p) { p[39] = Valeur::entier(relief ? 1 : 0); });
}

// Stored as given; the limits apply on reading, where 45 comes back as 30.
bool stockerepaisseurcourbes(int epaisseur) {
  return modifierparametres(3, [epaisseur](ParaRec& p) { p[40] = Valeur::entier(int16_t(epaisseur)); });
}

std::optional<QString> lirehistorique(int rang, int journee) {
  const Tableau2D<QString>& h = G().histoclassement;
  if (!h.existe(rang, journee)) return std::nullopt;
  return h(rang, journee);
}
