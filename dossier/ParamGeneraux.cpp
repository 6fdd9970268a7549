#include "dossier/ParamGeneraux.h"

#include "dossier/DossierOuvert.h"

TParamGeneraux* ParamGeneraux = nullptr;

bool DossierUTF8()
{
    return ParamGeneraux && ParamGeneraux->EstUTF8();
}

TParamGeneraux::TParamGeneraux() {}

TParamGeneraux::~TParamGeneraux() {}

void TParamGeneraux::Charge() { ChargeFichier(CheminConfigDossier()); }
void TParamGeneraux::ChargeFichier(const std::string&) {}
void TParamGeneraux::Sauve() { SauveFichier(CheminConfigDossier()); }
void TParamGeneraux::SauveFichier(const std::string&) {}
void TParamGeneraux::SauvePagesLogin() { SauvePagesLoginFichier(CheminConfigDossier()); }
void TParamGeneraux::SauvePagesLoginFichier(const std::string&) {}
