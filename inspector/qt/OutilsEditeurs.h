#pragma once
// Shared by the list editors: 8-bit text at the widget boundary, and the telephony call's
// values offered to formulas and filters.
#include <QString>
#include <string>
#include <string_view>

#include "base/ListeTabStrings.h"
#include "inspector/TextesSaisieRapide.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

namespace outils_editeurs {

using plat::A;
using plat::Q;

// Rows (identifier, "Appel CTI") of the four call values, appended.
inline void AjouteMacrosAppel(TListeTabStrings& zones)
{
    for (std::string_view m : textes::saisierapide::MacrosAppel)
        zones.AjouteLigne(std::string(m), std::string(textes::saisierapide::LibelleAppelCTI));
}

} // namespace outils_editeurs
