/*
 * Holds the initial pages of one panel and fills them from the ini section that bears the panel's
 * name. Loading appends to Pages without emptying it, so a second load on the same object would
 * double the entries. The four global pointers start null.
 */
#include "dossier/ParamPagesInitiales.h"

#include "base/Explode.h"
#include "dossier/DossierOuvert.h"
#include "platform/Ini.h"

#include <utility>

TParamPagesInitiales* ParamPagesInitialesHaut = nullptr;
TParamPagesInitiales* ParamPagesInitialesGauche = nullptr;
TParamPagesInitiales* ParamPagesInitialesDroit = nullptr;
TParamPagesInitiales* ParamPagesInitialesCentral = nullptr;

TParamPagesInitiales::TParamPagesInitiales(std::string panneau) : Panneau(std::move(panneau)) {}

TParamPagesInitiales::~TParamPagesInitiales() { RemplacePages({}); }

void TParamPagesInitiales::RemplacePages(TListePagesInitiales pages)
{
    Pages = std::move(pages);
}

void TParamPagesInitiales::Charge() { ChargeFichier(CheminConfigDossier()); }

void TParamPagesInitiales::ChargeFichier(const std::string& cheminConfig)
{
    if (cheminConfig.empty())
        return;
    const plat::FichierIni ini(cheminConfig);
    if (Panneau == "PANNEAU_CENTRAL") {
        const std::string valeur = ini.Lit(Panneau, "ChargerDernierePageConsultee");
        // An absent or empty key keeps the default false; otherwise the first character alone
        // decides, so "1" gives true and "0" gives false.
        if (!valeur.empty())
            ChargerDernierePageConsultee = valeur[0] == '1';
    }
    // Numbering starts at 1 and must have no gap: with keys 1, 2 and 4, the fourth is not read.
    for (int n = 1;; ++n) {
        const std::string valeur = ini.Lit(Panneau, "FichierModeleDefaut" + std::to_string(n));
        if (valeur.empty())
            break;
        auto page = std::make_unique<TParamUnePageInitiale>();
        TExplodeToArray items(valeur, ";");
        for (int i = 0; i < items.DonneNombre(); ++i) {
            TExplodeToArray item(*items.DonnePtrElement(i), "=", nullptr, 1);
            const std::string cle = item.DonneElement(0);
            std::string* champ = cle == "Page"       ? &page->Page
                                 : cle == "Materiel" ? &page->Materiel
                                 : cle == "Largeur"  ? &page->Largeur
                                 : cle == "Groupe"   ? &page->Groupe
                                                     : nullptr;
            // A name other than the four above is ignored, and a repeated one overwrites the
            // earlier value.
            if (champ)
                *champ = item.DonneElement(1);
        }
        Pages.push_back(std::move(page));
    }
}
