/*
 * Turns a match record into what its grid row shows, and typed cells back into record fields.
 * Nothing is kept between calls and no file is touched: appliquer only changes the record it is
 * handed, so writing it is left to the caller. Dates are compared as yyyymmdd numbers, times are
 * held as hhmm numbers, and 0 stands for none in both.
 */
#include "championships/datrenc_lignes.h"

#include <QRegularExpression>

#include "core/dates.h"
#include "core/textes.h"
#include "platform/grille/couleurs.h"

namespace {
QString datedujourdatrenc(const JournRec& r) {
  QString t = nettoyerchaine(r.datetexte);
  return datecourte(0, t);
}
}  // namespace

namespace datrenclignes {

// Both numbers must stay within 1 to 99: lirecle takes two characters from each end of the key.
QString cle(int jour, int match) {
  return QStringLiteral("%1-%2").arg(jour, 2, 10, QLatin1Char('0')).arg(match, 2, 10, QLatin1Char('0'));
}

bool lirecle(const QString& texte, int& jour, int& match) {
  const QString t = texte.trimmed();
  jour = t.left(2).toInt();
  match = t.right(2).toInt();
  if (t.size() < 5 || jour == 0 || match == 0) {
    jour = match = 0;
    return false;
  }
  return true;
}

QString titre(const JournRec& premier, int jour) {
  return formatnompropre(enleverblancs(nettoyerchaine(premier.datetexte))) + QStringLiteral("   (") +
         QString::number(jour) + QLatin1Char(')');
}

QString datepropre(const JournRec& r) {
  const QString d = nettoyerchaine(r.datematch);
  if (d.size() != 10 || d == datedujourdatrenc(r)) return QString();
  return d;
}

// The number sorts like the date: "17/08/2002" gives 20020817.
int32_t nombredate(const QString& jjmmaaaa) {
  const QDate d = QDate::fromString(jjmmaaaa.trimmed(), QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

// The order of the tests decides. A score ends it with a grey "Oui". Otherwise a past own date
// gives "Oui", which a blank column 7 or a future date turns into a blue "Non". A match whose own
// date is today and shown in column 7 keeps an empty text.
Etat etat(const JournRec& r, const QString& colonne1, const QString& colonne7, const QDate& aujourdhui) {
  const int32_t ajd = aujourdhui.year() * 10000 + aujourdhui.month() * 100 + aujourdhui.day();
  const int32_t datem = nombredate(nettoyerchaine(r.datematch));
  const int32_t datej = nombredate(datedujourdatrenc(r));
  const uint32_t gris = couleurs::rgb(128, 128, 128), bleu = couleurs::rgb(0, 0, 255);
  Etat e;
  if (datem != 0 && datem < ajd) e = {QStringLiteral("Oui"), gris, false};
  if (!enleverblancsdroite(r.butsdom).isEmpty() || !enleverblancsdroite(r.butsext).isEmpty())
    return {QStringLiteral("Oui"), gris, false};
  if (datej != 0 && datej < ajd && colonne1.trimmed().isEmpty()) e.remis = true;
  if (colonne7.trimmed().isEmpty() || datem > ajd) {
    e.joue = QStringLiteral("Non");
    e.couleur = bleu;
  }
  return e;
}

QString datesaisie(const QString& texte) {
  QString t = texte;
  if (enleverblancs(t).size() == 10) return enleverblancs(t);
  return normaliserdate(t, 0);
}

namespace {
// Hours and minutes of a typed time; -1 when it is not one.
int minutesdatrenc(const QString& t) {
  // The separator is optional, and backtracking leaves the last two digits to the minutes: "930"
  // is read as 9 and 30 and returned as 930, not as a count of minutes.
  static const QRegularExpression forme(QStringLiteral("^(\\d{1,2})[hH:]?(\\d{2})$"));
  const QRegularExpressionMatch m = forme.match(t.trimmed());
  if (!m.hasMatch() || m.captured(1).toInt() > 23 || m.captured(2).toInt() > 59) return -1;
  return m.captured(1).toInt() * 100 + m.captured(2).toInt();
}
}  // namespace

bool heurevalide(const QString& texte) { return texte.trimmed().isEmpty() || minutesdatrenc(texte) >= 0; }

QString refusheure(const QString& texte) {
  if (heurevalide(texte)) return QString();
  return QStringLiteral("« ") + texte.trimmed() + QStringLiteral(" » n'est pas une heure.\r\n\r\nTapez une heure de 00h00 à 23h59.");
}

void appliquer(JournRec& r, int colonne, const QString& texte) {
  switch (colonne) {
    case 1: r.statut = texte.left(JournRec::largeurtexte); break;
    case 7: r.datematch = texte.left(JournRec::largeurdatematch); break;
    // Empty and unreadable texts both store 0, so heurevalide has to be asked first to tell them
    // apart.
    case 8: r.heure = int16_t(std::max(0, minutesdatrenc(texte))); break;
    case 9: r.lieu = texte.left(JournRec::largeurtexte); break;
    case 10: r.arbitres = texte.left(JournRec::largeurtexte); break;
    default: break;
  }
}

}  // namespace datrenclignes
