#pragma once
// A block found by name in a QRB tree, at any depth.
#include <string_view>

#include "qrb/StructQRB.h"

// The n-th block of that name, depth first (each block before its children); `n` counts down
// the blocks of that name passed over.
inline TtplBlocQRB* ChercheBloc(const TListeElementsQRB& elements, std::string_view nom, int& n)
{
    for (const auto& e : elements) {
        if (!e || e->Type != QRB_BLOC)
            continue;
        auto* b = static_cast<TtplBlocQRB*>(e.get());
        if (b->Nom == nom && n-- == 0)
            return b;
        if (TtplBlocQRB* r = ChercheBloc(b->Enfants, nom, n))
            return r;
    }
    return nullptr;
}
