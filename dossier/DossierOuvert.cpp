#include "dossier/DossierOuvert.h"

#include <utility>

TDossierOuvert* DossierOuvert = nullptr;

TDossierOuvert::TDossierOuvert(std::string repDossier, std::string repBase, std::string nomDossier)
    : RepDossier(std::move(repDossier)), RepBase(std::move(repBase)), NomDossier(std::move(nomDossier)) {}

TDossierOuvert::~TDossierOuvert()
{
    if (DossierOuvert == this)
        DossierOuvert = nullptr;
}

std::string JoinChemin(const std::string& rep, const std::string& sousChemin)
{
    std::string r = rep;
    if (r.empty() || r.back() != '\\')
        r += '\\';
    return r + sousChemin;
}

std::string CheminConfigDossier()
{
    if (!DossierOuvert)
        return std::string();
    return JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config.conf");
}
