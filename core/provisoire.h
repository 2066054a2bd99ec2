#pragma once
// Stand-ins for the windows that later versions bring: a small dialog that
// says in French that the window is not available yet.
#include <QDialog>
#include <QString>

class QLabel;

class FenetreProvisoire : public QDialog {
 public:
  // nom: the window's name; intitule: what the user knows it as.
  FenetreProvisoire(const QString& nom, const QString& intitule, QWidget* parent = nullptr);

 protected:
  void ajouterligne(const QString& texte);
  QLabel* ligne2_ = nullptr;
};

// The welcome screen: loading it reads the welcome-screen record; closing it
// shows the chooser unless the championship window is loaded.
class EntreeProvisoire : public FenetreProvisoire {
 public:
  EntreeProvisoire();

 protected:
  void closeEvent(QCloseEvent* e) override;
};

// The access-code window cannot check the code yet: the data stays locked and
// the program ends when the window is closed.
class SesamProvisoire : public FenetreProvisoire {
 public:
  SesamProvisoire();
  void done(int r) override;
};
