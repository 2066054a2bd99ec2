#pragma once
// The match records that the fixtures write into the day open on number 3.
#include <QString>

// Match m becomes dom against ext, every other field blank or 0.
void inscrirerencontre(int match, const QString& dom, const QString& ext);
