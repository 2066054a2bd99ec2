#pragma once
// The match records that the fixtures write into the day open on number 3,
// through its record buffer.
#include <QString>

// The home and away names of match m, as stored (25 characters, blanks kept).
void lirenomsrencontre(int match, QString& dom, QString& ext);
// Match m becomes dom against ext; every other field blank or 0.
void inscrirerencontre(int match, const QString& dom, const QString& ext);
