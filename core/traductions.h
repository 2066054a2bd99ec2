#pragma once
// Qt's own texts in French: the file, print, colour and font dialogs and the
// standard buttons speak the program's language whatever the system's locale.

// Installs Qt's French translation on the application, once; false when the
// translation file is not installed (Debian qt6-translations-l10n), and Qt's
// texts then stay in English.
bool chargertraductions();
