#pragma once
// Time in the tests, as a busy machine leaves it meaningful. A change is
// waited for, never slept for: ASSERT_TRUE(attendre([&] { return ...; })) runs
// the events until the condition holds, within a generous limit (a fixed sleep
// is too short under load; a QTRY_* line does not fail a GoogleTest test). A
// "refused at once" is bounded by the CPU time the process used, which other
// processes do not stretch as they stretch the wall clock.
#include <QTest>
#include <ctime>
#include <functional>

inline bool attendre(const std::function<bool()>& condition, int ms = 10000) {
  return QTest::qWaitFor(condition, ms);
}

// CPU time used by the process since construction, in milliseconds.
class ChronoCpu {
 public:
  double ms() const { return 1000.0 * double(std::clock() - debut_) / CLOCKS_PER_SEC; }

 private:
  std::clock_t debut_ = std::clock();
};
