#pragma once
// What the dossier records need of the open dossier: its folder, the builder's base
// folder, the kind of the open QRB and the theme fields. The dossier manager
// (designer/GestionnaireFenetrePerso.h) derives from it and publishes itself through
// `DossierOuvert` as well as through `GestionnaireFenetrePerso`.
#include <string>
#include <string_view>
#include <vector>

class TDossierOuvert {
public:
    TDossierOuvert(std::string repDossier, std::string repBase, std::string nomDossier);
    virtual ~TDossierOuvert();
    TDossierOuvert(const TDossierOuvert&) = delete;
    TDossierOuvert& operator=(const TDossierOuvert&) = delete;

    // The dossier's folder as given at construction (with or without a final "\").
    std::string DonneRepDossier() const { return RepDossier; }
    // Folder that holds dossiers.conf and the dossiers' folders.
    std::string DonneRepBase() const { return RepBase; }
    std::string DonneNomDossier() const { return NomDossier; }
    // 100 for screen, list and print QRBs, else the TypeTraitement of the first
    // processing step; -1 when no QRB is open.
    short DonneTypeQRB() const { return TypeQRB; }
    void FixeTypeQRB(short type) { TypeQRB = type; }

    // Set by the style-sheet load when the dossier has system\theme\newstrcss; never cleared.
    bool NouveauTheme = false;
    // "VERSION" of newstrcss; compared byte-wise with dates such as "2020-01-01".
    std::string VersionTheme;

protected:
    std::string RepDossier;
    std::string RepBase;
    std::string NomDossier;
    short TypeQRB = -1;
};

// The open dossier (null when none); set by the dossier manager's constructor.
extern TDossierOuvert* DossierOuvert;

// `rep` followed by "\" when it does not already end with one, then `sousChemin`.
std::string JoinChemin(const std::string& rep, const std::string& sousChemin);
// system\config.conf of the open dossier ("" when no dossier is open).
std::string CheminConfigDossier();

// The lines of a text, each trimmed of spaces and control characters; a line ends at CR
// (with or without LF) or LF, whatever its length. Views into `contenu`.
void DecoupeLignes(std::string_view contenu, std::vector<std::string_view>& lignes);
// The lines of a whole text file, each trimmed of spaces and control characters; a line
// ends at CR (with or without LF) or LF, whatever its length. Views into `contenu`.
// False when the file exists but cannot be read; a missing file gives no line and true.
bool LitLignesFichier(const std::string& chemin, std::string& contenu, std::vector<std::string_view>& lignes);
