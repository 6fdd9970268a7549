#include "steps/qt/EditeursTraitementQt.h"

#include "steps/qt/FAssistantAgenda.h"

void InscritEditeursTraitementQt()
{
    InscritEditeurTraitement(GenreEditeurTraitement::Agenda,
                             [](QWidget* p, bool modal) { return new TFenAssistantAgenda(p, modal); });
}
