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
}  // namespace horloge

namespace hasard {
// A whole number in [0, n).
int tirer(int n);
void graine(quint32 g);
}  // namespace hasard
