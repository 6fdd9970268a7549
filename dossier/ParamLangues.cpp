#include "dossier/ParamLangues.h"

#include "dossier/DossierOuvert.h"

#include <utility>

TParamLangues* ParamLangues = nullptr;

TParamUneLangue::TParamUneLangue(std::string code, std::string nom, bool parDefaut)
    : Code(std::move(code)), Nom(std::move(nom)), ParDefaut(parDefaut) {}

TParamUneLangue::TParamUneLangue(const TParamUneLangue& autre)
    : Code(autre.Code), Nom(autre.Nom), ParDefaut(autre.ParDefaut) {}

TParamUneLangue& TParamUneLangue::operator=(const TParamUneLangue& autre)
{
    Code = autre.Code;
    Nom = autre.Nom;
    ParDefaut = autre.ParDefaut;
    return *this;
}

TParamLangues::TParamLangues() = default;
TParamLangues::~TParamLangues() { RemplaceLangues({}); }

void TParamLangues::Charge() { ChargeFichier(CheminConfigDossier()); }
void TParamLangues::ChargeFichier(const std::string&) {}
void TParamLangues::Sauve() { SauveFichier(CheminConfigDossier()); }
void TParamLangues::SauveFichier(const std::string&) {}

void TParamLangues::RemplaceLangues(TListeLangues langues)
{
    Langues = std::move(langues);
}

bool TParamLangues::EstLangueStandard(const std::string& code)
{
    static const char* const standards[] = {"FR", "EN", "GB", "DE", "ES", "IT", "PT", "NO", "SV", "NL"};
    for (const char* s : standards)
        if (code == s)
            return true;
    return false;
}

std::string TParamLangues::DonneCode(int indice) const
{
    if (indice < 0 || indice >= static_cast<int>(Langues.size()))
        return std::string();
    return Langues[indice]->Code;
}

int TParamLangues::DonneRangLangue(const std::string& code) const
{
    const bool standard = EstLangueStandard(code);
    int rang = 0;
    for (const auto& l : Langues) {
        if (l->Code == code)
            return rang;
        if (EstLangueStandard(l->Code) == standard)
            ++rang;
    }
    return -1;
}

TParamUneLangue* TParamLangues::DonneLangue(const std::string& code) const
{
    for (const auto& l : Langues)
        if (l->Code == code)
            return l.get();
    return nullptr;
}
