#pragma once
// Qt's own texts (standard buttons of the message boxes, colour and file dialogs, the editors'
// context menus) in French, and the French names and forms of dates and sizes that Qt shows.

namespace plat {

// Installs Qt's French catalogue (Debian's qt6-translations-l10n) on the application, once it
// exists, with the texts it files under another context (the code editors' context menu is the
// line edit's; the file types of the file dialog's list are the file dialog's); and makes French
// the default locale of Qt's widgets (calendar, names of months and days). Again is harmless.
// False when the catalogue cannot be loaded: those texts stay English.
bool InstalleTraductionsQt();

} // namespace plat
