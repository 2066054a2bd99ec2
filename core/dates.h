#pragma once
// Dates, times and ages as the program carries them: short dates "JJ/MM/AAAA",
// dates written out ("Samedi 7 Septembre 2002"), kick-off times hhmm.
#include <QString>
#include <QVariant>
#include <cstdint>

// ddmmyy, dd/mm/yy or ddmmyyyy to ten characters; mode 0 "/", 1 "-", other: no separator.
// Eight characters holding the separator elsewhere than after dd and mm stay as typed.
// A two-digit year slides with today: up to ten years ahead this century, the others the last.
// The caller's text is trimmed and replaced by the result.
QString normaliserdate(QString& date, int mode);
// From eight digits ddmmyyyy: the weekday alone (jourseul not 0) or the date written out.
QString datelongue(const QString& date, int jourseul);
// From a written-out date (trimmed in place): the short date, two-digit year when
// anneecourte > 0; empty when the text has no blank.
QString datecourte(int anneecourte, QString& date);
// The age on the second date of a person born on the first: "AA MM JJ", or empty.
QString ecartdates(const QString& premiere, const QString& seconde);
// The average of n ages given as sums of years, months and days; n above 0.
QString moyenneage(int32_t annees, int32_t mois, int32_t jours, int16_t n, int court);
// 930 gives "09h30".
QString formaterheure(int16_t heure);
// "15h30" gives 1530.
int16_t lireheure(const QString& texte);
// 135 gives "2 h 15 mn".
QString formaterminutes(int16_t minutes);
// (1, 0, "journée") gives "1ère journée", (12, 0, ...) "12 ème journée".
QString texteordinal(const QVariant& nombre, int masculin, const QString& texte);
