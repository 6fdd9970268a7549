#pragma once
// Background pictures that never draw: the picture manager of tests without widgets.
#include <memory>

#include "zones/GestImagesFond.h"

class ImagesSansTuiles : public TGestImagesFond {
protected:
    std::unique_ptr<TTuile> FabriqueTuile(int, int, bool) override { return nullptr; }
};
