#pragma once
// The one seam to today's date and to chance: tests set them, nothing else
// reads the clock or seeds random.
#include <QDate>
#include <QDateTime>
#include <optional>

namespace horloge {
QDate aujourdhui();
QTime maintenant();
void fixerAujourdhui(std::optional<QDate> d);  // nullopt = the system clock again
// The century of a two-digit year typed anywhere (20 for "25"): this century up to
// ten years ahead of today's, the last one beyond. A fixed pivot would soon put
// every recent date a century back.
int siecle(int deuxchiffres);
}  // namespace horloge

namespace hasard {
// A whole number in [0, n).
int tirer(int n);
void graine(quint32 g);
}  // namespace hasard
