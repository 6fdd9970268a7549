#pragma once
// The contents of menu, slide-show and palette zones through their models: what the controls
// show, and the wizards run on the models (installed by main as the zones' content service).
#include "zones/ContenusZones.h"

class TContenusZonesModeles : public TServiceContenusZones {
public:
    bool ApercuMenu(TtplBlocQRB* ecran, const std::string& nom, TApercuMenu& apercu) override;
    // Shows the first picture only when its file is there and its names stay inside the
    // dossier's work\system folder; else the caption.
    bool ApercuSlide(TtplBlocQRB* ecran, const std::string& nom, TApercuSlide& apercu) override;
    // A picture name that leads out of the dossier's images folder leaves its place empty.
    bool ApercuPalette(TtplBlocQRB* ecran, TFormulaireQRB* formulaire, const std::string& nom,
                       TApercuPalette& apercu) override;
    bool EditeMenu(TEditionContenu& edition) override;
    bool EditeSlide(TEditionContenu& edition) override;
    bool EditePalette(TEditionContenu& edition) override;
    void SupprimeMenu(TtplBlocQRB* ecran, const std::string& nom) override;
    void SupprimeSlide(TtplBlocQRB* ecran, const std::string& nom) override;
    void SupprimePalette(TtplBlocQRB* ecran, TFormulaireQRB* formulaire, const std::string& nom) override;
};
