/*
 * Converts initial-page entries between their one-line stored form and structures, and loads or
 * saves the whole numbered series in an INI file. Reading splits a line into pairs and uses a key
 * table to find the member to fill; writing builds the pairs in a fixed order. Entry numbers must
 * follow one another from 1, because reading stops at the first gap.
 */
#include "dossier/PanneauxInitiaux.h"

#include "base/Chaines.h"
#include "platform/Ini.h"

namespace {

constexpr std::string_view Section = "PANNEAUX_INITIAUX";
constexpr std::string_view Prefixe = "Materiel";
// Stands in for an escaped ";" while a line is being split, so that it is not taken for a
// separator.
constexpr std::string_view Jeton = "%point_virgule%";

// Returns a pointer into p itself, valid as long as p lives, or nullptr for an unknown key.
// ChargeDernierePage is absent because it is a bool, which LitPageInitiale handles itself.
std::string* Champ(TNewStructPageInitiale& p, std::string_view cle)
{
    const struct {
        std::string_view cle;
        std::string TNewStructPageInitiale::*champ;
    } champs[] = {
        {"NomCle", &TNewStructPageInitiale::NomCle},
        {"Materiel", &TNewStructPageInitiale::Materiel},
        {"Groupes", &TNewStructPageInitiale::Groupes},
        {"Users", &TNewStructPageInitiale::Users},
        {"User-agent", &TNewStructPageInitiale::UserAgent},
        {"Largeur-ecran", &TNewStructPageInitiale::LargeurEcran},
        {"PanneauCentral", &TNewStructPageInitiale::PanneauCentral},
        {"PanneauHaut", &TNewStructPageInitiale::PanneauHaut},
        {"PanneauGauche", &TNewStructPageInitiale::PanneauGauche},
        {"PanneauDroit", &TNewStructPageInitiale::PanneauDroit},
        {"PanneauBas", &TNewStructPageInitiale::PanneauBas},
    };
    for (const auto& c : champs)
        if (c.cle == cle)
            return &(p.*c.champ);
    return nullptr;
}

void AjoutePaire(std::string& ligne, std::string_view cle, const std::string& valeur)
{
    if (!ligne.empty())
        ligne += ';';
    ligne.append(cle).append("=").append(RemplaceTout(valeur, ";", "\\;"));
}

void AjouteSiRempli(std::string& ligne, std::string_view cle, const std::string& valeur)
{
    if (!valeur.empty())
        AjoutePaire(ligne, cle, valeur);
}

} // namespace

TNewStructPageInitiale LitPageInitiale(std::string_view valeur)
{
    TNewStructPageInitiale page;
    // Example: "NomCle=a\;b;Materiel=PC" becomes "NomCle=a%point_virgule%b;Materiel=PC", splits
    // into two pairs, and the first gives NomCle the value "a;b".
    const std::string texte = RemplaceTout(valeur, "\\;", Jeton);
    size_t debut = 0;
    while (debut <= texte.size()) {
        size_t fin = texte.find(';', debut);
        if (fin == std::string::npos)
            fin = texte.size();
        const std::string partie = RemplaceTout(std::string_view(texte).substr(debut, fin - debut), Jeton, ";");
        // Only the first "=" separates, so a value may contain others. When a key is repeated, the
        // last pair wins.
        const size_t egal = partie.find('=');
        if (egal != std::string::npos) {
            const std::string cle = partie.substr(0, egal);
            if (cle == "ChargeDernierePage")
                page.ChargeDernierePage = partie.substr(egal + 1) == "1";
            else if (std::string* champ = Champ(page, cle))
                *champ = partie.substr(egal + 1);
        }
        // After the last piece this is size + 1, which ends the loop; after a trailing ";" it
        // equals size, and one empty piece is passed over.
        debut = fin + 1;
    }
    return page;
}

// NomCle, Materiel, PanneauCentral and ChargeDernierePage are written even when blank or false, so
// the result is never empty and cannot end the series early in LitPanneauxInitiaux.
std::string EcritPageInitiale(const TNewStructPageInitiale& page)
{
    std::string ligne;
    AjoutePaire(ligne, "NomCle", page.NomCle);
    AjoutePaire(ligne, "Materiel", page.Materiel);
    AjoutePaire(ligne, "PanneauCentral", page.PanneauCentral);
    AjouteSiRempli(ligne, "PanneauHaut", page.PanneauHaut);
    AjouteSiRempli(ligne, "PanneauGauche", page.PanneauGauche);
    AjouteSiRempli(ligne, "PanneauDroit", page.PanneauDroit);
    AjouteSiRempli(ligne, "PanneauBas", page.PanneauBas);
    AjoutePaire(ligne, "ChargeDernierePage", page.ChargeDernierePage ? "1" : "0");
    AjouteSiRempli(ligne, "Groupes", page.Groupes);
    AjouteSiRempli(ligne, "Users", page.Users);
    AjouteSiRempli(ligne, "User-agent", page.UserAgent);
    AjouteSiRempli(ligne, "Largeur-ecran", page.LargeurEcran);
    return ligne;
}

TListePagesInitialesConnexion LitPanneauxInitiaux(const std::string& cheminConfig)
{
    TListePagesInitialesConnexion pages;
    if (cheminConfig.empty())
        return pages;
    const plat::FichierIni ini(cheminConfig);
    for (int n = 1;; ++n) {
        const std::string valeur = ini.Lit(Section, std::string(Prefixe) + std::to_string(n));
        if (valeur.empty())
            break;
        pages.push_back(std::make_unique<TNewStructPageInitiale>(LitPageInitiale(valeur)));
    }
    return pages;
}

bool EcritPanneauxInitiaux(const std::string& cheminConfig, const TListePagesInitialesConnexion& pages)
{
    plat::FichierIni ini(cheminConfig);
    // Without this, saving three entries over five would leave "Materiel4" and "Materiel5" to be
    // read back.
    ini.EffaceSerie(Section, Prefixe, 1, 100);
    int n = 0;
    // The number advances only for non-null entries, so a null one leaves no gap. A failed write
    // returns before Sauve.
    for (const auto& p : pages)
        if (p && !ini.Ecrit(Section, std::string(Prefixe) + std::to_string(++n), EcritPageInitiale(*p)))
            return false;
    return ini.Sauve();
}
