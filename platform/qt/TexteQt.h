#pragma once
// Short form of the widget-boundary conversion for the texts that windows put on their widgets.
#include <QString>
#include <string_view>

#include "platform/qt/QtPlatform.h"

namespace plat {

// Program text (Windows-1252) as a QString.
inline QString Q(std::string_view ansi)
{
    return VersQString(ansi);
}

} // namespace plat
