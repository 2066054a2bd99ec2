#pragma once
// The program's application object. Its event delivery is the net under
// every handler's own trap: an exception that a handler let escape is
// reported through erreurprocedure with the label of the object that
// received the event ("ok" de triclassg.) and goes no further, so that no
// exception unwinds an event loop (a modal dialog's among them). The program
// and the tests make this one. A net, not a mend: every handler keeps its trap.
// It also counts the deliveries under way, for the end of the session, which
// waits until no command runs.
#include <QApplication>

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* destinataire, QEvent* evenement) override;
};

