/*
 * Lists the processing steps of a target with the fixed filter to show for them, and stores
 * changes to those filters. RecenseFiltresFixes builds the rows, and a row keeps a plain pointer
 * to its block in the target's document, so rows must not outlive that document. The writing
 * functions change the block first and then the row, which keeps the display current without
 * another listing.
 */
#include "tasks/FiltresFixesCible.h"

#include "platform/Nombres.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace {

std::string FiltreAffiche(const TStructureQRB& cible, const TtplBlocQRB* bloc, bool formStandard)
{
    std::string filtre = cible.LitConfig(bloc, "FiltreFixeBDD");
    // A stored filter is shown as it is; the default is worked out just for a standard form
    // without one, and is not written to the block.
    if (!formStandard || !filtre.empty())
        return filtre;
    bool table = false;
    const std::string t = cible.LitConfig(bloc, "TableBDD", &table);
    return table ? FiltreParDefaut(t) : std::string();
}

} // namespace

std::string FiltreParDefaut(std::string_view table)
{
    const std::string t(table);
    // For the table CLIENT this gives "CLIENT.ID_CLIENT = {ID_CLIENT}".
    return t + ".ID_" + t + " = {ID_" + t + "}";
}

std::vector<TLigneFiltreFixe> RecenseFiltresFixes(const TStructureQRB& cible)
{
    std::vector<TLigneFiltreFixe> lignes;
    for (TtplBlocQRB* bloc : cible.ListeBlocs("tpl_traitement")) {
        bool present = false;
        const std::string texte = cible.LitConfig(bloc, "TypeTraitement", &present);
        const auto type = plat::LitEntier(texte);
        // The range test relies on the listed types having consecutive values from
        // TRAITEMENT_LISTE_STANDARD to TRAITEMENT_IMPRESSION.
        if (!present || !type || *type < TRAITEMENT_LISTE_STANDARD || *type > TRAITEMENT_IMPRESSION)
            continue;
        const bool standard = *type == TRAITEMENT_FORMULAIRE_STANDARD;
        lignes.push_back({bloc, cible.LitConfig(bloc, "NomCle"), DonneLibelleTypeTraitement(static_cast<int>(*type)),
                          FiltreAffiche(cible, bloc, standard), standard});
    }
    return lignes;
}

int ChoixPositionnement(const TLigneFiltreFixe& ligne)
{
    return ligne.Filtre == MarquePremierEnregistrement ? 1 : 0;
}

void EcritPositionnement(TStructureQRB& cible, TLigneFiltreFixe& ligne, int choix)
{
    // For choice 0 the block gets an empty filter while the row shows the default one, so the
    // stored and shown texts differ on purpose.
    cible.EcritConfig(ligne.Bloc, "FiltreFixeBDD", choix == 1 ? MarquePremierEnregistrement : std::string_view());
    // Without a table there is no default filter to show, as at opening.
    const std::string table = TableDeLaLigne(cible, ligne);
    ligne.Filtre = choix == 1 ? std::string(MarquePremierEnregistrement)
                              : table.empty() ? std::string() : FiltreParDefaut(table);
}

void EcritFiltreFixe(TStructureQRB& cible, TLigneFiltreFixe& ligne, const std::string& filtre)
{
    cible.EcritConfig(ligne.Bloc, "FiltreFixeBDD", filtre);
    ligne.Filtre = filtre;
}

std::string TableDeLaLigne(const TStructureQRB& cible, const TLigneFiltreFixe& ligne)
{
    return cible.LitConfig(ligne.Bloc, "TableBDD");
}
