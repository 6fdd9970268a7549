#pragma once
// Qt side of the platform layer: message boxes, event pump and queued calls on the GUI thread.
#include <QString>
#include <string_view>

namespace plat {

// Installs the Qt message service, the event pump and the queued-call poster.
// Call once after the QApplication exists.
void InstalleServicesQt();

// Widget-boundary conversions of 8-bit program text (Windows-1252).
QString VersQString(std::string_view ansi);
std::string DepuisQString(const QString& s);

} // namespace plat
