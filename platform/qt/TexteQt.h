#pragma once
// Short forms of the widget-boundary conversion: the texts that windows put on their widgets, and
// the texts they read back from them.
#include <QString>
#include <string>
#include <string_view>

#include "platform/qt/QtPlatform.h"

namespace plat {

// Program text (Windows-1252) as a QString.
inline QString Q(std::string_view ansi)
{
    return VersQString(ansi);
}

// A widget's text as program text (Windows-1252, best fit).
inline std::string A(const QString& texte)
{
    return DepuisQString(texte);
}

} // namespace plat
