/*
 * Turns header and footer text with slash codes into lines of styled pieces, then measures and
 * draws them. analyser stores each piece with its own font in one of three zones (0 left, 1
 * centre, 2 right); page numbers stay as marked pieces, so one result serves for any page. hauteur
 * and peindre both rely on hauteurLigne, so the height measured is the height used when the device
 * is the same.
 */
#include "platform/grille/enteteimpression.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRectF>
#include <algorithm>

namespace enteteimpression {

namespace {

// The text between double quotes after a font code, from i; i moves past it.
QString entreGuillemets(const QString& t, qsizetype& i) {
  // Without an opening quote the result is empty and i stays put; without a closing one the rest
  // of the text is taken.
  if (i >= t.size() || t[i] != u'"') return QString();
  const qsizetype fin = t.indexOf(u'"', i + 1);
  if (fin < 0) {
    const QString r = t.mid(i + 1);
    i = t.size();
    return r;
  }
  const QString r = t.mid(i + 1, fin - i - 1);
  i = fin + 1;
  return r;
}

QString texteMorceau(const Morceau& m, int numero) { return m.numeropage ? QString::number(numero) : m.texte; }

}  // namespace

std::vector<Ligne> analyser(const QString& t) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSizeF(10);
  std::vector<Ligne> lignes(1);
  lignes.back().police = police;
  int zone = 0;
  QString courant;
  // Stores the run gathered so far under the font, zone and line in force. It has to be called
  // before any of them changes, or earlier text would take the new setting.
  auto pousser = [&] {
    if (courant.isEmpty()) return;
    lignes.back().zones[size_t(zone)].push_back({courant, police, false});
    courant.clear();
  };
  qsizetype i = 0;
  while (i < t.size()) {
    const QChar c = t[i];
    // A slash that ends the text is printed as well, having no code letter after it.
    if (c != u'/' || i + 1 >= t.size()) {
      courant += c;
      ++i;
      continue;
    }
    const QChar k = t[i + 1].toLower();
    if (k == u'l' || k == u'c' || k == u'r') {
      pousser();
      zone = k == u'l' ? 0 : (k == u'c' ? 1 : 2);
      i += 2;
    } else if (k == u'n') {
      pousser();
      lignes.emplace_back();
      lignes.back().police = police;
      i += 2;
    } else if (k == u'p') {
      pousser();
      lignes.back().zones[size_t(zone)].push_back({QString(), police, true});
      i += 2;
    } else if (k == u'f' && i + 2 < t.size()) {
      const QChar q = t[i + 2].toLower();
      qsizetype j = i + 3;
      bool reconnu = true;
      QFont nouvelle = police;
      if (q == u'n') {
        nouvelle.setFamily(entreGuillemets(t, j));
      } else if (q == u'z') {
        bool ok = false;
        // A decimal comma is accepted, so 9,5 reads as 9.5. A size that is unreadable or not
        // positive keeps the current one, though the code is still consumed.
        const double taille = entreGuillemets(t, j).trimmed().replace(u',', u'.').toDouble(&ok);
        if (ok && taille > 0) nouvelle.setPointSizeF(taille);
      } else if (q == u'b' || q == u'i' || q == u'u') {
        // A missing digit counts as off, and only a 0 or 1 is consumed.
        const bool oui = j < t.size() && t[j] == u'1';
        if (j < t.size() && (t[j] == u'0' || t[j] == u'1')) ++j;
        if (q == u'b') nouvelle.setBold(oui);
        else if (q == u'i') nouvelle.setItalic(oui);
        else nouvelle.setUnderline(oui);
      } else {
        reconnu = false;
      }
      if (!reconnu) {
        // Only the slash is printed here; the f and what follows are read again as ordinary text.
        courant += c;
        ++i;
        continue;
      }
      pousser();
      police = nouvelle;
      // While the line holds no piece, its own font follows the code, so a lone /fz"20" gives an
      // empty line the height of a 20-point font.
      if (lignes.back().zones[0].empty() && lignes.back().zones[1].empty() && lignes.back().zones[2].empty())
        lignes.back().police = police;
      if (j < t.size() && t[j] == u' ') ++j;
      i = j;
    } else {
      courant += c;
      ++i;
    }
  }
  pousser();
  return lignes;
}

QString texte(const Ligne& l, int zone, int numero) {
  QString r;
  for (const Morceau& m : l.zones[size_t(zone)]) r += texteMorceau(m, numero);
  return r;
}

namespace {

double hauteurLigne(const Ligne& l, const QPaintDevice* appareil) {
  double h = QFontMetricsF(l.police, appareil).height();
  for (const auto& z : l.zones)
    for (const Morceau& m : z) h = std::max(h, QFontMetricsF(m.police, appareil).height());
  return h;
}

}  // namespace

double hauteur(const std::vector<Ligne>& lignes, const QPaintDevice* appareil) {
  double h = 0;
  for (const Ligne& l : lignes) h += hauteurLigne(l, appareil);
  return h;
}

void peindre(QPainter& p, const std::vector<Ligne>& lignes, const QRectF& zone, int numero) {
  const QPaintDevice* appareil = p.device();
  double y = zone.top();
  p.save();
  for (const Ligne& l : lignes) {
    const double h = hauteurLigne(l, appareil);
    // The three zones share one baseline, set by the largest ascent among them, so mixed sizes
    // line up.
    double ascent = QFontMetricsF(l.police, appareil).ascent();
    for (const auto& z : l.zones)
      for (const Morceau& m : z) ascent = std::max(ascent, QFontMetricsF(m.police, appareil).ascent());
    for (int k = 0; k < 3; ++k) {
      const auto& morceaux = l.zones[size_t(k)];
      if (morceaux.empty()) continue;
      // Centred and right text need their full width first: 100 wide in a zone from 0 to 500, they
      // start at 200 and 400. Nothing is wrapped.
      double largeur = 0;
      for (const Morceau& m : morceaux) largeur += QFontMetricsF(m.police, appareil).horizontalAdvance(texteMorceau(m, numero));
      double x = k == 0 ? zone.left() : (k == 1 ? zone.center().x() - largeur / 2 : zone.right() - largeur);
      for (const Morceau& m : morceaux) {
        const QString t = texteMorceau(m, numero);
        p.setFont(m.police);
        p.drawText(QPointF(x, y + ascent), t);
        x += QFontMetricsF(m.police, appareil).horizontalAdvance(t);
      }
    }
    y += h;
  }
  p.restore();
}

}  // namespace enteteimpression
