#pragma once
// The creation choices of the design window as the program makes them, the container kind aside:
// always "Conteneur de base", without its dialog.
#include <cstdint>

#include "designer/qt/ServicesCreationZonesQt.h"

namespace vttest {

class ChoixConteneurBase : public TServicesCreationZonesQt {
public:
    bool ChoisitTypeConteneur(TFenetreIntegree*, int, std::uint16_t& code) override
    {
        code = 1006;
        return true;
    }
};

} // namespace vttest
