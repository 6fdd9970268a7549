/*
 * Keeps a dossier's ordered list of languages, loads and saves it as two configuration lines, and
 * answers lookups by code or position. ChargeFichier gathers both lines before marking the
 * default, since either may come first. The list owns its entries, and RemplaceLangues strips null
 * ones because the lookups use entries without a test.
 */
#include "dossier/ParamLangues.h"

#include "dossier/DossierOuvert.h"

#include <utility>

#include "base/Explode.h"
#include "dossier/Textes.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"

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
TParamLangues::~TParamLangues()
{
    // Destroys the entries, so pointers obtained from DonneLangue end here at the latest.
    RemplaceLangues({});
    if (ParamLangues == this)
        ParamLangues = nullptr;
}

void TParamLangues::Charge()
{
    if (DossierOuvert)
        ChargeFichier(CheminConfigDossier());
}

void TParamLangues::ChargeFichier(const std::string& cheminConfig)
{
    std::string contenu;
    std::vector<std::string_view> lignes;
    // This return skips the French fallback below: without a readable file the list stays as it
    // was.
    if (!plat::Existe(cheminConfig) || !LitLignesFichier(cheminConfig, contenu, lignes))
        return;
    std::string codeDefaut;
    for (std::string_view ligne : lignes) {
        // "LangueDefaut" does not begin with "Langues", so the two tests cannot take each other's
        // line.
        if (ligne.starts_with("Langues")) {
            TExplodeToArray cleValeur(ligne, "=", nullptr, 1);
            TExplodeToArray entrees(cleValeur.DonneElement(1), ";");
            for (int i = 0; i < entrees.DonneNombre(); ++i) {
                // Split at the first comma only, so a name may contain commas.
                // "FR,Français;GB,English" gives FR and EN.
                TExplodeToArray parties(entrees.DonneElement(i), ",", nullptr, 1);
                std::string code = parties.DonneElement(0);
                if (code == "GB")
                    code = "EN";
                Langues.push_back(std::make_unique<TParamUneLangue>(std::move(code), parties.DonneElement(1)));
            }
        } else if (ligne.starts_with("LangueDefaut")) {
            TExplodeToArray cleValeur(ligne, "=", nullptr, 1);
            codeDefaut = cleValeur.DonneElement(1);
        }
    }
    // The languages themselves are read with GB as EN; a default written GB means EN too.
    if (codeDefaut == "GB")
        codeDefaut = "EN";
    // A default that matches no entry leaves no language marked.
    if (TParamUneLangue* defaut = DonneLangue(codeDefaut))
        defaut->ParDefaut = true;
    if (Langues.empty())
        Langues.push_back(std::make_unique<TParamUneLangue>("FR", std::string(textes::dossier::LangueFrancais), true));
}

void TParamLangues::Sauve()
{
    if (DossierOuvert)
        SauveFichier(CheminConfigDossier());
}

void TParamLangues::SauveFichier(const std::string& cheminConfig)
{
    std::string langues, defaut;
    for (const auto& l : Langues) {
        if (!l)
            continue;
        // The separator goes between entries only, so loading meets no empty last entry.
        if (!langues.empty())
            langues += ';';
        langues += l->Code + "," + l->Nom;
        // If several entries are marked, the last one wins; if none is, LangueDefaut is written
        // empty.
        if (l->ParDefaut)
            defaut = l->Code;
    }
    plat::FichierIni ini(cheminConfig);
    ini.Ecrit("GENERAL", "Langues", langues);
    ini.Ecrit("GENERAL", "LangueDefaut", defaut);
    ini.Sauve();
}

void TParamLangues::RemplaceLangues(TListeLangues langues)
{
    // The former entries are destroyed here, and pointers to them become invalid.
    Langues = std::move(langues);
    std::erase(Langues, nullptr);
}

bool TParamLangues::EstLangueStandard(std::string_view code)
{
    // Both EN and GB are listed, so a code not yet converted by loading also counts. Case matters.
    static constexpr std::string_view standards[] = {"FR", "EN", "GB", "DE", "ES", "IT", "PT", "NO", "SV", "NL"};
    for (const std::string_view s : standards)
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

// The rank counts only languages of the same kind, standard or not. With FR, XX, EN, the rank of
// EN is 1 and that of XX is 0; an absent code gives -1.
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

// The list keeps ownership of the result. With duplicate codes the first entry is returned.
TParamUneLangue* TParamLangues::DonneLangue(const std::string& code) const
{
    for (const auto& l : Langues)
        if (l->Code == code)
            return l.get();
    return nullptr;
}
