#pragma once
// Every window of the program is loaded through here, by its name ("jx",
// "frmForm", "attente" ...), as the windows refer to one another. Each
// subsystem folder registers the windows it holds, and French placeholders for
// those of them not built yet, in a table of its own (never another folder's
// windows); the program's catalogue (app/catalogue.cpp) calls every table at
// start. A loaded window carries its
// name as objectName and stays loaded until it is unloaded or closes itself
// with Qt::WA_DeleteOnClose; a window so closed is never handed out again,
// even before its deletion has run.
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

class QWidget;

namespace fenetres {

using Fabrique = std::function<QWidget*()>;

// The window that a name opens. Each name is registered once, by the folder
// that holds its window: a second registration under one name, window or
// placeholder, is a fault of the program (std::logic_error).
void inscrire(const QString& nom, Fabrique fabrique);
// A window not built yet: the French placeholder that says it is not
// available, or a stand-in of its own kind. The folder's line becomes an
// inscrire once the window is built.
void inscrireprovisoire(const QString& nom, const QString& intitule);
void inscrireprovisoire(const QString& nom, Fabrique fabrique);
// The same for a table of names and French titles (UTF-8), as the subsystems' tables list them.
void inscrireprovisoires(std::initializer_list<std::pair<const char*, const char*>> fenetres);
bool estinscrite(const QString& nom);
bool estprovisoire(const QString& nom);
// Every registered name, sorted.
QStringList inscrites();
// Puts a stand-in in a window's place (tests); answers what was there, which
// the same call puts back.
Fabrique remplacer(const QString& nom, Fabrique fabrique);

// The loaded window of that name, created hidden when it is not loaded;
// nullptr, and a warning on the log, for a name nobody registered (afficher
// and affichermodal load through it).
QWidget* charger(const QString& nom);
// The loaded window, or nullptr; never creates it.
QWidget* trouver(const QString& nom);
bool estchargee(const QString& nom);
// Loads the window, shows it without blocking and brings it to the front.
QWidget* afficher(const QString& nom);
// Loads the window and shows it modally (through the dialog service); its result code.
// The end of the session may unload and destroy the window before this
// returns: the caller reaches it again by name (trouver), never by a pointer kept.
int affichermodal(const QString& nom);
// Closes and destroys the window (its close handlers run); answers whether it
// is gone (true when it was not loaded). A window whose closing refused, or
// only closed a panel of its own, stays loaded: false.
bool decharger(const QString& nom);
// True while decharger closes `w`: the program's own closing of it (its
// walks, an unload by name), never the user's.
bool endechargement(const QWidget* w);
// Names of the loaded windows, in the order they were loaded: the closings
// that walk them go the same way every time.
QStringList chargees();
// Names of the loaded windows in the order of the program's end, the top-most
// first: the windows kept above the others, then the most recently activated
// (those never activated in the order they were loaded), a window's own
// windows (those loaded while it was the active window) always before it; the
// championship window and then the chooser last.
QStringList ordrefin();
// Unloads every loaded window in that order, each made the active sheet while
// it closes (its closing may read what is in front); the program's end.
// Stops at the first window that stays: see fermerfenetres.
[[nodiscard]] bool dechargertout();
// One window unloaded as dechargertout unloads each (the end of the session
// closing a window shown modally): false when it stayed, brought to the front.
[[nodiscard]] bool dechargercommefin(const QString& nom);
// Brings a window that stayed open to the front, now and again once the event
// loop has turned (a box its closing showed gives the focus back as it goes).
void mettredevant(QWidget* w);
// « La fenêtre « titre » est restée ouverte : la commande n'a pas été exécutée. »
QString messagerestee(const QWidget* w);

}  // namespace fenetres

// Unloads every loaded window but "texture", "frmForm" and "jx", one by one,
// each closing asking and saving as it does on its own. An operation that needs
// them gone asks this first and, on false, does nothing of its own: the first
// window that stayed is brought to the front (with a message naming it when its
// closing said nothing itself), and the windows after it are left as they are.
// A call made while another is under way (a queued command) answers false at
// once, unless its windows are all gone already (a closing run by the walk).
[[nodiscard]] bool fermerfenetres();
// The same, keeping also the windows named in `gardees`.
[[nodiscard]] bool fermerfenetres(const QStringList& gardees);
// The same, with no message: `restee` receives the title of the window that
// stayed, for a caller that says it in its own words.
[[nodiscard]] bool fermerfenetres(const QStringList& gardees, QString* restee);
