#pragma once
// The call tasks' step editors on their target: the program's registered step editors
// (InscritEditeurTraitement), each made as a modal instance.
#include "tasks/qt/EditeursTraitementCible.h"

class TFabriqueEditeursTraitementCibleQt : public TFabriqueEditeursTraitementCible {
public:
    std::unique_ptr<TEditeurTraitementCible> Cree(GenreEditeurTraitement genre, QWidget* proprietaire,
                                                  const TListeTabStrings* zones, bool depuisTaches) override;
};
