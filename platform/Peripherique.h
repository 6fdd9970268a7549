#pragma once
// What the program reads of a drawing device: its logical resolution.

namespace plat {

struct ContextePeripherique {
    int pixelsParPouceX = 96;
    int pixelsParPouceY = 96;
};

} // namespace plat
