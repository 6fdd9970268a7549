#include "steps/qt/EditeursTraitementQt.h"

#include "steps/qt/FAssistantAgenda.h"
#include "steps/qt/FAssistantCubeFenetre.h"
#include "steps/qt/FAssistantExport.h"

void InscritEditeursTraitementQt()
{
    InscritEditeurTraitement(GenreEditeurTraitement::Agenda,
                             [](QWidget* p, bool modal) { return new TFenAssistantAgenda(p, modal); });
    InscritEditeurTraitement(GenreEditeurTraitement::Cube,
                             [](QWidget* p, bool modal) { return new TFenAssistantCubeFenetre(p, modal); });
    InscritEditeurTraitement(GenreEditeurTraitement::Export,
                             [](QWidget* p, bool modal) { return new TFenAssistantExport(p, modal); });
}
