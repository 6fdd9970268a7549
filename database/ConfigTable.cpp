/*
 * Holds the rules of a table's field list: renaming fields along with their table, adding the file
 * and geocoding groups, and sorting deletions by kind. The group functions only describe fields;
 * AjouteChampSpecial turns one description at a time into a field of the list. Full names have the
 * form TABLE.FIELD, and the deletion kinds are recognised from that text alone.
 */
#include "database/ConfigTable.h"

#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace config_table {

void RenommeChamps(TListeChamps& champs, std::string_view nom)
{
    // For the name "Client" the primary key becomes "Client.ID_CLIENT": only the field part is put
    // in upper case. Other fields go through ChangeTableDuChamp.
    const std::string cle = "ID_" + plat::MajusculesAnsi(nom);
    for (auto& c : champs) {
        if (!c)
            continue;
        if (c->Cle == "P")
            c->Nom = std::string(nom) + "." + cle;
        else
            ChangeTableDuChamp(*c, nom);
    }
}

std::vector<TChampSpecial> ChampsFichierEncapsule(std::string_view groupe)
{
    const std::string g(groupe);
    return {
        {g + "_FICHIER_CONTENU", "L", std::nullopt, false, false, "Champ contenu fichier", std::nullopt},
        {g + "_FICHIER_NOM", "A", "100", false, true, "Champ nom fichier", std::nullopt},
        {g + "_FICHIER_TAILLE", "N", std::nullopt, false, false, "Champ taille fichier", 0},
        {g + "_FICHIER_TYPE", "A", "50", false, false, "Champ type fichier", std::nullopt},
        {g + "_FICHIER_DATE", "T", std::nullopt, false, true, "Champ date fichier", std::nullopt},
    };
}

std::vector<TChampSpecial> ChampsGeocodage()
{
    return {
        {"SYS_MAP_LATITUDE", "N", std::nullopt, false, true, "Latitude", 6},
        {"SYS_MAP_LONGITUDE", "N", std::nullopt, false, true, "Longitude", 6},
        {"SYS_MAP_ADRESSE_GEOCODEE", "A", "80", false, true, std::string("Adresse géocodée"_ansi), std::nullopt},
        {"SYS_MAP_QUALITE_GEOCODAGE", "A", "15", false, true, std::string("Qualité géocodage"_ansi), std::nullopt},
    };
}

TChampBDD* AjouteChampSpecial(TListeChamps& champs, TTableBDD* proprietaire, std::string_view table,
                              const TChampSpecial& special, const std::string& langue)
{
    // The duplicate test compares the full name exactly, case included, and a refusal leaves the
    // list untouched.
    const std::string complet = std::string(table) + "." + special.nomCourt;
    for (const auto& c : champs)
        if (c && c->Nom == complet)
            return nullptr;
    auto champ = std::make_unique<TChampBDD>(proprietaire);
    champ->Nom = complet;
    champ->Type = special.type;
    if (special.taille)
        champ->Taille = *special.taille;
    if (special.primaire)
        champ->Cle = "P";
    // Comes after the primary test, so a description with both flags ends up as an index.
    if (special.index)
        champ->Cle = "I";
    if (special.decimales)
        champ->NbDecimales = *special.decimales;
    champ->Textes.push_back(std::make_unique<TBDDTexteEnClair>(langue, special.libelle, ""));
    champs.push_back(std::move(champ));
    // The list owns the field. The pointer stays valid when the list grows, because the vector
    // moves the unique_ptr and not the field itself.
    return champs.back().get();
}

bool ContientChampsGeocodage(const TListeChamps& champs)
{
    for (const auto& c : champs)
        if (c)
            for (std::string_view n : kNomsGeocodage)
                if (c->Nom.find(n) != std::string::npos)
                    return true;
    return false;
}

bool GroupeFichierExiste(const TListeChamps& champs, std::string_view groupe)
{
    const std::string cherche = std::string(groupe) + "_FICHIER_CONTENU";
    for (const auto& c : champs)
        if (c && c->DonneNomCourt() == cherche)
            return true;
    return false;
}

Suppression GenreSuppression(std::string_view nomComplet)
{
    // The order decides: ".ID_" comes first, then names without ".SYS_" are ordinary fields, and
    // only system names are compared with the geocoding ones. "CLIENT.SYS_MAP_LATITUDE" gives
    // Geocodage, "CLIENT.SYS_AUTRE" gives Systeme and "CLIENT.NOM" gives Champ.
    if (nomComplet.find(".ID_") != std::string_view::npos)
        return Suppression::ClePrimaire;
    if (nomComplet.find(".SYS_") == std::string_view::npos)
        return Suppression::Champ;
    for (std::string_view n : kNomsGeocodage)
        if (nomComplet.find(n) != std::string_view::npos)
            return Suppression::Geocodage;
    return Suppression::Systeme;
}

} // namespace config_table
