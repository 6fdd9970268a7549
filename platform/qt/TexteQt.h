#pragma once
// Short forms of the widget-boundary conversion: the texts that windows put on their widgets, and
// the texts they read back from them. Every text becomes a QString through one of them, which
// says its encoding (scripts/verifie-textes.sh checks).
#include <QString>
#include <string>
#include <string_view>

#include "platform/qt/QtPlatform.h"

namespace plat {

// Program text (Windows-1252) as a QString.
inline QString Q(VueAnsi ansi)
{
    return VersQString(ansi);
}

// UTF-8 text (a UTF-8 file's text, a system name or path) as a QString.
inline QString QUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A widget's text as program text (Windows-1252, best fit).
inline std::string A(const QString& texte)
{
    return DepuisQString(texte);
}

} // namespace plat
