#pragma once
// Every window of the program is loaded through here, by its name ("jx",
// "frmForm", "attente" ...), as the windows refer to one another. A window
// built later replaces its placeholder in the catalogue (core/catalogue.cpp).
// A loaded window carries its name as objectName and stays loaded until it
// is unloaded or closes itself with Qt::WA_DeleteOnClose.
#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace fenetres {

using Fabrique = std::function<QWidget*()>;

// The window that a name opens (replaces an earlier one).
void inscrire(const QString& nom, Fabrique fabrique);
bool estinscrite(const QString& nom);

// The loaded window of that name, created hidden when it is not loaded;
// nullptr for a name nobody registered.
QWidget* charger(const QString& nom);
// The loaded window, or nullptr; never creates it.
QWidget* trouver(const QString& nom);
bool estchargee(const QString& nom);
// Loads the window, shows it without blocking and brings it to the front.
QWidget* afficher(const QString& nom);
// Loads the window and shows it modally (through the dialog service); its result code.
int affichermodal(const QString& nom);
// Closes and destroys the window (its close handlers run); nothing when it is not loaded.
void decharger(const QString& nom);
// Names of the loaded windows.
QStringList chargees();

}  // namespace fenetres

// Unloads every loaded window but "texture", "frmForm" and "jx".
void fermerfenetres();
