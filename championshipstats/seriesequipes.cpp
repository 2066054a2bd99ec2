/*
 * Finds runs of consecutive matches meeting a condition, working on day records held in memory.
 * lirejours loads the days; resume and detail then hand a team to parcourir, which asks qualifie
 * whether a match extends or breaks the current run. entrees and entree share one list layout, the
 * first giving the texts and the second turning an index back into kind and side, while
 * lirereponse reads a goal-count answer and tr writes it out in words. Nothing is kept between
 * calls, so the caller holds the days and the condition.
 */
#include "championshipstats/seriesequipes.h"

#include "championshipstats/communs.h"
#include <algorithm>
#include <cmath>

#include "core/globales.h"
#include "core/lecturesprivees.h"
#include "core/textes.h"

namespace seriesequipes {

namespace {

bool compare(QChar op, int a, int b) {
  if (op == QLatin1Char('>')) return a > b;
  if (op == QLatin1Char('<')) return a < b;
  return a == b;
}

// The two goal texts as the detail line shows them: trimmed, padded to 3.
QString butsseries(const QString& t) { return t.trimmed().leftJustified(JournRec::largeurbuts); }

QString ligneseries(int jour, const JournRec& m) {
  return QStringLiteral("Journée n° ") + QString::number(jour) + QStringLiteral(" du ") +
         formatnompropre(m.datetexte) + CRLF + formatnompropre(m.equipedom) + QLatin1Char(' ') +
         butsseries(m.butsdom) + QLatin1Char(' ') + butsseries(m.butsext) + QLatin1Char(' ') +
         formatnompropre(m.equipeext);
}

// One team's pass over the days; the detail lines when `lignes` is given.
Resume parcourir(const QString& equipe, const Jours& jours, const Condition& c, QStringList* lignes) {
  // Runs are numbered from 1, one counter per run; slot 0 stays unused.
  std::vector<int> series(jours.size() + 2, 0);
  size_t numserie = 1;
  int meilleure = 0;
  bool encours = false;
  for (size_t j = 0; j < jours.size(); ++j) {
    for (const JournRec& m : jours[j]) {
      // A match rejected here is skipped altogether: it neither extends nor breaks a run. The same
      // goes for a match on the side the filter leaves out, so with the home filter two home wins
      // around an away defeat make a run of 2.
      if (!statscommuns::deuxscores(m.butsdom, m.butsext)) continue;
      const int h = statscommuns::valeurbut(m.butsdom), a = statscommuns::valeurbut(m.butsext);
      std::optional<bool> q;
      // qualifie wants goals scored, then goals conceded: h, a for the home team and a, h for the
      // visitors.
      if (c.domext != exterieur && statscommuns::nomcompare(m.equipedom) == equipe) q = qualifie(c, h, a);
      else if (c.domext != domicile && statscommuns::nomcompare(m.equipeext) == equipe) q = qualifie(c, a, h);
      if (!q) continue;
      if (*q) {
        encours = true;
        ++series[numserie];
        // The current run is put forward first, then a longer earlier run takes its place and
        // clears encours. After runs of 3 and 1 the result is 3, finished; if the second run also
        // reaches 3, the tie goes to it and the result is 3, still going.
        meilleure = series[numserie];
        if (lignes) lignes->push_back(ligneseries(int(j + 1), m));
        for (size_t k = 1; k <= numserie; ++k)
          if (meilleure < series[k]) {
            meilleure = series[k];
            encours = false;
          }
      } else {
        // A marker needs a match line just before it, so breaks ahead of the first run, or several
        // in a row, add no extra marker.
        if (lignes && !lignes->isEmpty() && lignes->back() != finserie) lignes->push_back(finserie);
        // A team meets itself at most once a day: the runs never outnumber the matches.
        if (numserie + 1 < series.size()) ++numserie;
        encours = false;
      }
    }
  }
  // A break leaves meilleure alone, so it still holds the longest run here; the cap makes it fit
  // int16_t.
  return {equipe, int16_t(std::min(meilleure, 32767)), encours};
}

}  // namespace

std::optional<bool> qualifie(const Condition& c, int pour, int contre) {
  switch (c.genre) {
    case victoires: return pour > contre;
    case nuls: return pour == contre;
    case defaites: return pour < contre;
    case sansdefaite: return pour >= contre;
    case sansvictoire: return pour <= contre;
    case sansbutmarque: return pour == 0;
    case sansbutencaisse: return contre == 0;
    case butsmarques:
    case butsencaisses: {
      const QChar op = c.operateur;
      // nullopt makes parcourir skip the match, so without one of the three operators no run
      // starts.
      if (op != QLatin1Char('>') && op != QLatin1Char('<') && op != QLatin1Char('=')) return std::nullopt;
      return compare(op, c.genre == butsmarques ? pour : contre, c.nbbuts);
    }
    default: return std::nullopt;
  }
}

Jours lirejours(int derjournee) {
  Jours j;
  // Day d lands at index d - 1; parcourir relies on this when it prints the day number as j + 1.
  for (int d = 1; d <= derjournee; ++d) j.push_back(lecturesprivees::journee(d));
  return j;
}

std::vector<Resume> resume(const QVector<ClassemRec>& equipes, const Jours& jours, const Condition& c) {
  std::vector<Resume> r;
  for (const ClassemRec& e : equipes) {
    const Resume s = parcourir(statscommuns::nomcompare(e.nomequipe), jours, c, nullptr);
    if (s.longueur >= 1) r.push_back(s);
  }
  return r;
}

QStringList detail(const QString& club, const Jours& jours, const Condition& c) {
  const QString nom = statscommuns::nomcompare(club);
  QStringList l;
  if (nom.isEmpty()) return l;
  parcourir(nom, jours, c, &l);
  return l;
}

QStringList entrees(const QStringList& libellestats) {
  // A label list that is too short gives an empty word instead of a read past its end.
  const auto libelle = [&](int i) { return i < libellestats.size() ? libellestats[i] : QString(); };
  const QString mc = QStringLiteral("Matchs consécutifs ");
  const QStringList bases{libelle(14) + QStringLiteral(" consécutives"),
                          libelle(12) + QStringLiteral(" consécutifs"),
                          libelle(13) + QStringLiteral(" consécutives"),
                          mc + QStringLiteral("sans défaite"),
                          mc + QStringLiteral("sans victoire"),
                          mc + QStringLiteral("sans but marqué"),
                          mc + QStringLiteral("sans but encaissé"),
                          mc + QStringLiteral("avec \"x\" buts marqués"),
                          mc + QStringLiteral("avec \"x\" buts encaissés")};
  QStringList l;
  for (const QString& b : bases)
    l << b << b + QStringLiteral(" à domicile") << b + QStringLiteral(" à l'extérieur") << QStringLiteral(" ");
  // Nine bases of four entries make 36; dropping the last separator leaves the 35 that entree
  // accepts.
  l.removeLast();
  return l;
}

std::optional<Condition> entree(int i) {
  // Entry 30 gives 29 / 4 = 7 and 29 % 4 = 1, goals scored at home. Remainder 3 is a separator,
  // and the upper bound is 4 * 9 - 1 = 35.
  if (i < 1 || i > 4 * nbgenres - 1 || (i - 1) % 4 == 3) return std::nullopt;
  Condition c;
  c.genre = (i - 1) / 4;
  c.domext = (i - 1) % 4;
  return c;
}

QString tr(const QString& texte, QChar operateur, int nbbuts) {
  if (operateur.isNull() && nbbuts == 0) return texte;
  QString sep = QStringLiteral(" ");
  if (operateur == QLatin1Char('>')) sep = QStringLiteral(" plus de ");
  else if (operateur == QLatin1Char('<')) sep = QStringLiteral(" moins de ");
  const QString phrase = sep + QString::number(nbbuts) + (nbbuts > 1 ? QStringLiteral(" buts ") : QStringLiteral(" but "));
  const qsizetype p = texte.indexOf(QStringLiteral("\"x\""));
  if (p < 0) return texte;
  // The 9 characters skipped are the quoted x, a blank, the word buts and another blank. phrase
  // brings its own blanks on both sides, which is why the two halves are trimmed.
  return texte.left(p).trimmed() + phrase + texte.mid(p + 9).trimmed();
}

QString invitebuts() {
  return QStringLiteral("Tapez le nombre de buts désirés") + CRLF + QStringLiteral("(Série de \"x\" buts consécutifs...)") +
         CRLF + CRLF + QStringLiteral("vous pouvez faire précéder le nombre de < ou > ") + CRLF;
}

std::optional<Condition> lirereponse(const QString& reponse, bool* horsbornes) {
  if (horsbornes) *horsbornes = false;
  // Only Cancel or an erased answer is empty: the default blank confirmed means 0 goals.
  if (reponse.isEmpty()) return std::nullopt;
  QString s = reponse.trimmed();
  Condition c;
  if (!s.isEmpty()) c.operateur = s[0];
  if (c.operateur != QLatin1Char('>') && c.operateur != QLatin1Char('<') && c.operateur != QLatin1Char('=')) {
    // The added '=' stands where a typed operator would, so dropping one character below works in
    // both cases.
    c.operateur = QLatin1Char('=');
    s.prepend(QLatin1Char('='));
  }
  // The leading number of the rest, blanks anywhere ignored, a decimal part rounded half to even.
  QString r = s.mid(1);
  r.remove(QLatin1Char(' '));
  r.remove(QLatin1Char('\t'));
  qsizetype i = 0;
  if (i < r.size() && (r[i] == QLatin1Char('+') || r[i] == QLatin1Char('-'))) ++i;
  const qsizetype chiffres = i;
  while (i < r.size() && r[i].isDigit() && r[i].unicode() < 128) ++i;
  if (i < r.size() && r[i] == QLatin1Char('.')) {
    ++i;
    while (i < r.size() && r[i].isDigit() && r[i].unicode() < 128) ++i;
  }
  double v = 0;
  // With no digit or point after the sign, i is still at chiffres and the value stays 0, as for
  // ">abc".
  if (i > chiffres) {
    bool ok = false;
    v = r.left(i).toDouble(&ok);
    if (!ok) v = 0;
  }
  v = std::nearbyint(v);  // the default rounding is half to even
  // The check comes after the rounding and before the narrowing: 32767.4 becomes 32767 and passes,
  // 32767.5 becomes 32768 and is refused.
  if (v < -32768 || v > 32767) {
    if (horsbornes) *horsbornes = true;
    return std::nullopt;
  }
  // Only the operator and the number mean something in this result; kind and side keep their
  // defaults, so the caller copies just those two fields.
  c.nbbuts = int16_t(v);
  return c;
}

}  // namespace seriesequipes
