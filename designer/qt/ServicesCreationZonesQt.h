#pragma once
// The choices of zone creation and moving through the designer's dialogs, and text measured in
// the design window's font (installed by main).
#include "designer/ServicesCreationZones.h"

class TServicesCreationZonesQt : public TServicesCreationZones {
public:
    bool ChoisitTypeConteneur(TFenetreIntegree* fenetre, int typeTraitement, std::uint16_t& code) override;
    int ChoisitDestination(TFenetreIntegree* source, const std::vector<std::string>& textes) override;
    bool MesureTexte(const TFenetreIntegree* fenetre, const std::string& texte, int& largeur, int& hauteur) override;
    bool ChoisitFichier(const std::string& repertoire, const std::string& filtre, std::string& chemin) override;
};
