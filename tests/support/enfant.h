#pragma once
// Another copy of the program for the tests of two copies at once: the test
// executable run again as a child process on one case of its own, which runs
// only when BRALO_ENFANT names its role (otherwise it is skipped). The child
// says where it stands by lines on its standard output ("etape:<nom>") and
// waits for its orders on its standard input, one line each.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

class Enfant {
 public:
  // Runs case `cas` ("Suite.Cas") as role `role`, with `arguments` in BRALO_ENFANT_ARGS (tab-separated).
  Enfant(const QString& cas, const QString& role, const QStringList& arguments = {});
  ~Enfant();  // kills the child if it still runs
  // Waits for the child's "etape:<nom>"; false when it ended first or after a minute.
  bool attendre(const QString& etape);
  void dire(const QByteArray& ligne);
  // Ends its input and waits for its end: its exit code (-1 when it crashed or was killed).
  int finir();
  void tuer();  // SIGKILL, then reaped
  qint64 pid() const { return p_.processId(); }
  QByteArray sortie() const { return sortie_; }

 private:
  QProcess p_;
  QByteArray sortie_;
  qsizetype lu_ = 0;
};

// In the child: its role (empty in a plain test run), its arguments, its
// steps and its orders.
QString roleenfant();
QStringList argumentsenfant();
void etapeenfant(const QString& etape);
QByteArray ordreenfant();  // the next line of its input, without the newline; empty at its end

// Another copy's save of `chemin` as its safe writer makes it (a new file
// renamed over), which this process is not told of.
void ecrituredautrecopie(const QString& chemin, const QByteArray& octets);

// A window's save over `chemin` after another copy's save of it (`autre`,
// written here) since the window read it: `enregistrer` answered Non leaves
// `autre` as it is, and `apresnon` checks that the window still holds the
// typing; answered Oui, the window's content replaces it; once more, this
// run's own write asks nothing.
void enregistreraprescopie(const QString& chemin, const QByteArray& autre, const std::function<void()>& enregistrer,
                           const std::function<void()>& apresnon);
