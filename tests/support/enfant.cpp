/*
 * Runs one test case of this same executable in a second process and keeps the two in step. The
 * parent passes a role and arguments through the environment, then sends lines to the child's
 * standard input; the child announces its steps on standard output, where the parent waits for
 * them. The last two functions replace a file from outside the program and check how a save then
 * behaves.
 */
#include "support/enfant.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <cstdio>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

#include "core/modifieailleurs.h"
#include "platform/ui/dialogues.h"
#include "support/repondeur.h"

Enfant::Enfant(const QString& cas, const QString& role, const QStringList& arguments) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child runs its one case whatever shard or repeat the parent runs.
  for (const char* v : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_FILTER", "GTEST_REPEAT"}) env.remove(v);
  env.insert(QStringLiteral("BRALO_ENFANT"), role);
  env.insert(QStringLiteral("BRALO_ENFANT_ARGS"), arguments.join(QLatin1Char('\t')));
  p_.setProcessEnvironment(env);
  // Standard output is left to the parent, which searches it for steps; errors go straight to the
  // parent's own error stream.
  p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p_.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + cas});
  p_.waitForStarted();
}

// A test that leaves early does not leave its child running.
Enfant::~Enfant() {
  if (p_.state() != QProcess::NotRunning) tuer();
}

bool Enfant::attendre(const QString& etape) {
  // The newline is part of the search, so waiting for step 1 does not match "etape:10".
  const QByteArray attendu = "etape:" + etape.toUtf8() + '\n';
  const QDeadlineTimer limite(60000);
  for (;;) {
    sortie_ += p_.readAllStandardOutput();
    const qsizetype i = sortie_.indexOf(attendu, lu_);
    if (i >= 0) {
      // The next search starts after this step, so waiting twice for one name needs it announced
      // twice.
      lu_ = i + attendu.size();
      return true;
    }
    if (p_.state() == QProcess::NotRunning || limite.hasExpired()) return false;
    p_.waitForReadyRead(int(limite.remainingTime()));
  }
}

void Enfant::dire(const QByteArray& ligne) {
  p_.write(ligne + '\n');
  p_.waitForBytesWritten();
}

int Enfant::finir() {
  // End of input releases a child waiting in ordreenfant, which then gets an empty line.
  p_.closeWriteChannel();
  p_.waitForFinished(60000);
  sortie_ += p_.readAllStandardOutput();
  // A crash gives -1, apart from the exit codes of a normal end.
  return p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
}

void Enfant::tuer() {
  p_.kill();
  p_.waitForFinished(60000);
}

QString roleenfant() { return qEnvironmentVariable("BRALO_ENFANT"); }

// Arguments must not contain tabs. An empty list comes back as one empty string, not as an empty
// list.
QStringList argumentsenfant() { return qEnvironmentVariable("BRALO_ENFANT_ARGS").split(QLatin1Char('\t')); }

void etapeenfant(const QString& etape) {
  // std::endl flushes: in a pipe the line could otherwise stay in the buffer while the parent
  // waits.
  std::cout << "etape:" << etape.toStdString() << std::endl;
}

QByteArray ordreenfant() {
  std::string ligne;
  if (!std::getline(std::cin, ligne)) return QByteArray();
  return QByteArray::fromStdString(ligne);
}

// Writes beside the target, then renames over it, so the path never shows half-written bytes.
void ecrituredautrecopie(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin + QStringLiteral(".autrecopie"));
  if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size()) ADD_FAILURE() << "not written";
  f.close();
  if (std::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(chemin).constData()) != 0)
    ADD_FAILURE() << "not renamed";
}

// Saves three times: answered No, which must keep the other copy's bytes; answered Yes, which must
// replace them; then with no answer scripted. The bytes in `autre` must differ from what the save
// writes, or the second check fails.
void enregistreraprescopie(const QString& chemin, const QByteArray& autre, const std::function<void()>& enregistrer,
                           const std::function<void()>& apresnon) {
  const auto octets = [&] {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  ecrituredautrecopie(chemin, autre);
  const QString question = modifieailleurs::question(chemin);
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    enregistrer();
  }
  EXPECT_EQ(octets(), autre) << "nothing written";
  apresnon();
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    enregistrer();
  }
  EXPECT_NE(octets(), autre);
  {
    RepondeurScripte aucune;
    enregistrer();
  }
}
