// The net under the handlers' traps: an exception that a handler lets escape
// inside a modal dialog's own loop is reported with the label of the control
// that received the event, and the loop goes on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "socle/erreur.h"
#include "support/repondeur.h"

namespace {

// A click as the window system delivers it: press and release posted to the button.
void cliquerplustard(QPushButton* b) {
  const QPointF p(5, 5);
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    QCoreApplication::postEvent(b, new QMouseEvent(t, p, b->mapToGlobal(p), Qt::LeftButton,
                                                   t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                   Qt::NoModifier));
}

}  // namespace

TEST(FiletDesEvenements, UneErreurEchappeeDansUnDialogueModalEstRapporteeEtLeDialogueRepondEncore) {
  QDialog dialogue;
  dialogue.setObjectName("essai");
  auto* lancer = new QPushButton("Lancer", &dialogue);
  lancer->setObjectName("lancer");
  lancer->setGeometry(0, 0, 100, 30);
  int lances = 0;
  // A handler without a trap of its own.
  QObject::connect(lancer, &QPushButton::clicked, [&] {
    ++lances;
    throw ErreurExecution(erreurs::disquePlein, QStringLiteral("essai"));
  });
  RepondeurScripte r;
  const QString rapport = QStringLiteral("Une erreur est survenue dans la procédure \"lancer\" de essai.");
  RepondeurScripte::Attendu premier;
  premier.contient = rapport;
  premier.action = [&](const ui::Boite& b, QDialog*) {
    EXPECT_TRUE(b.texte.contains("N° de l'erreur : 61")) << b.texte.toStdString();
    cliquerplustard(lancer);  // the dialog still answers
  };
  r.attendre(premier);
  RepondeurScripte::Attendu second;
  second.contient = rapport;
  second.action = [&](const ui::Boite&, QDialog*) { QTimer::singleShot(0, &dialogue, &QDialog::accept); };
  r.attendre(second);
  QTimer::singleShot(0, &dialogue, [&] { cliquerplustard(lancer); });
  EXPECT_EQ(dialogue.exec(), QDialog::Accepted);
  EXPECT_EQ(lances, 2);
  EXPECT_EQ(r.vues.size(), 2u);
}
