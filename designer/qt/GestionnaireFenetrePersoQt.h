#pragma once
// The dossier manager's services over the main window (TServicesFenPrinc): its named controls,
// the source memo, the wait window and the step editors, and top-level design windows made on
// the page of the structure view. `main` installs it as plat::Service<TServicesGestionnaire>().
#include "designer/ServicesGestionnaire.h"
#include "designer/ServicesSurface.h"

class TServicesGestionnaireQt : public TServicesGestionnaire {
public:
    // The design windows it makes are opened with `services`.
    explicit TServicesGestionnaireQt(const TServicesSurface& services) : services_(services) {}

    void MontreControle(ControleFenPrinc controle, bool visible) override;
    void ActiveControle(ControleFenPrinc controle, bool actif) override;
    void AfficheTheme(std::string_view theme) override;
    void AfficheAttente(const std::string& titre, int duree) override;
    void MasqueAttente() override;
    void FermeFenetresAnnexes() override;
    void RemplitSource(const std::vector<std::string>& lignesUtf8) override;
    std::vector<std::string> DonneSource() const override;
    TEditeurTraitement* DonneEditeur(GenreEditeurTraitement genre) override;
    int DonneLargeurClient() const override;
    plat::ContextePeripherique DonneCanevas() const override;
    // A TFenetreIntegreeQt on the page of the main window's Container (null without one).
    TFenetreIntegree* CreeFenetre(int gauche, int haut, int largeur, int hauteur) override;
    void ConstruitVue(TStructureQRB& document) override;
    void DefileOrigine() override;

private:
    const TServicesSurface services_;
};
