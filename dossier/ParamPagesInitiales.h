#pragma once
// Initial pages of one panel of the application, read from the panel's section of
// system\config.conf ([PANNEAU_HAUT], [PANNEAU_GAUCHE], [PANNEAU_DROIT], [PANNEAU_CENTRAL]).
// Read only.
#include <memory>
#include <string>
#include <vector>

class TParamUnePageInitiale {
public:
    TParamUnePageInitiale() = default;

    std::string Materiel; // kind of connected hardware
    std::string Largeur;  // the screen must be narrower than this many pixels
    std::string Groupe;   // user groups separated by commas
    std::string Page;     // QRB file shown by the panel
};

using TListePagesInitiales = std::vector<std::unique_ptr<TParamUnePageInitiale>>;

class TParamPagesInitiales {
public:
    explicit TParamPagesInitiales(std::string panneau);
    ~TParamPagesInitiales();
    TParamPagesInitiales(const TParamPagesInitiales&) = delete;
    TParamPagesInitiales& operator=(const TParamPagesInitiales&) = delete;

    // Frees every entry and takes the given ones (an empty list is allowed).
    void RemplacePages(TListePagesInitiales pages);
    // Reads the panel's section of the open dossier's config.conf (once, on the fresh record):
    // "FichierModeleDefaut1", 2, … up to the first missing or empty key, and for
    // "PANNEAU_CENTRAL" only, "ChargerDernierePageConsultee".
    void Charge();
    void ChargeFichier(const std::string& cheminConfig);

    TListePagesInitiales Pages;
    std::string Panneau;
    bool ChargerDernierePageConsultee = false;
};

// Initial pages of the open dossier's four panels; set by the dossier manager.
extern TParamPagesInitiales* ParamPagesInitialesHaut;
extern TParamPagesInitiales* ParamPagesInitialesGauche;
extern TParamPagesInitiales* ParamPagesInitialesDroit;
extern TParamPagesInitiales* ParamPagesInitialesCentral;
