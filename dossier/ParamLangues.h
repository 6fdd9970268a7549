#pragma once
// Languages of the open dossier: keys "Langues" and "LangueDefaut" of [GENERAL] in
// system\config.conf. Position 0 is the dossier's base language.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TParamUneLangue {
public:
    TParamUneLangue() = default;
    TParamUneLangue(std::string code, std::string nom, bool parDefaut = false);
    // Copies Code, Nom and ParDefaut (not Rang).
    TParamUneLangue(const TParamUneLangue& autre);
    TParamUneLangue& operator=(const TParamUneLangue& autre);

    std::string Code;      // such as "FR"
    std::string Nom;       // such as "français"
    bool ParDefaut = false;
    int Rang = 0;          // working position of the languages dialog only
};

using TListeLangues = std::vector<std::unique_ptr<TParamUneLangue>>;

class TParamLangues {
public:
    TParamLangues();
    ~TParamLangues();
    TParamLangues(const TParamLangues&) = delete;
    TParamLangues& operator=(const TParamLangues&) = delete;

    // Reads the two keys of the open dossier's config.conf (once, on the fresh list).
    void Charge();
    // Same from an explicit config.conf path.
    void ChargeFichier(const std::string& cheminConfig);
    // Writes "Langues" and "LangueDefaut" into [GENERAL].
    void Sauve();
    void SauveFichier(const std::string& cheminConfig);

    // Frees every entry, then takes the given entries (an empty list is allowed).
    void RemplaceLangues(TListeLangues langues);

    // One of the ten standard codes, exact and case-sensitive ("GB" included).
    static bool EstLangueStandard(std::string_view code);
    // Code of the entry at that position; "" when out of range (negative included).
    std::string DonneCode(int indice) const;
    // Rank among the configured languages of the same kind (standard or other), or -1.
    int DonneRangLangue(const std::string& code) const;
    // First entry whose Code equals the text exactly, or null.
    TParamUneLangue* DonneLangue(const std::string& code) const;

    TListeLangues Langues;
};

// Languages of the open dossier; set by the dossier manager.
extern TParamLangues* ParamLangues;
