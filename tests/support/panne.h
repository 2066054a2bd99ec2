#pragma once
// Fault injection: a device that fails after N bytes, and a lowered file-size
// limit under which the kernel refuses writes past it, as a full disk would.
#include <QBuffer>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>

#include "platform/session/signauxfin.h"

// Reads and writes stop once `reste` bytes have passed: a short transfer, then -1.
class AppareilPanne : public QBuffer {
 public:
  explicit AppareilPanne(qint64 reste) : reste_(reste) {}

 protected:
  qint64 writeData(const char* d, qint64 n) override {
    const qint64 k = prendre(n);
    return k > 0 ? QBuffer::writeData(d, k) : k;
  }
  qint64 readData(char* d, qint64 n) override {
    const qint64 k = prendre(n);
    return k > 0 ? QBuffer::readData(d, k) : k;
  }

 private:
  qint64 prendre(qint64 n) {  // the bytes let through now; -1 once none are left
    const qint64 k = std::min(n, reste_);
    reste_ -= k;
    if (n > 0 && k == 0) setErrorString(QStringLiteral("panne"));
    return n > 0 && k == 0 ? -1 : k;
  }
  qint64 reste_;
};

// Writes past `octets` fail (EFBIG) while this lives, SIGXFSZ handled as the
// program handles it from its start; both put back after, so that no other
// test runs with a handling the program would not have given it.
struct LimiteTaille {
  explicit LimiteTaille(rlim_t octets) {
    sigaction(SIGXFSZ, nullptr, &signalavant);
    signauxfin::installertaille();
    getrlimit(RLIMIT_FSIZE, &avant);
    const rlimit r{octets, avant.rlim_max};
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~LimiteTaille() {
    setrlimit(RLIMIT_FSIZE, &avant);
    sigaction(SIGXFSZ, &signalavant, nullptr);
  }
  LimiteTaille(const LimiteTaille&) = delete;
  LimiteTaille& operator=(const LimiteTaille&) = delete;
  rlimit avant{};
  struct sigaction signalavant {};
};
