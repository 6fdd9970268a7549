#pragma once
// Qt's own texts (standard buttons of the message boxes, colour and file dialogs) in French.

namespace plat {

// Installs Qt's French catalogue (Debian's qt6-translations-l10n) on the application, once it
// exists; again is harmless. False when the catalogue cannot be loaded: those texts stay English.
bool InstalleTraductionsQt();

} // namespace plat
