/*
 * Keeps the zone texts as UTF-8 and hands them out converted by plat::Ansi, looked up by position,
 * so the table must follow the enumeration's order.
 */
#include "zones/Textes.h"

#include <array>
#include <string_view>

#include "platform/CodePage.h"

namespace {

// UTF-8 sources, in the order of ETexteZone.
constexpr std::array<std::string_view, static_cast<size_t>(ETexteZone::Annuler) + 1> Sources{
    "#Style défini sur l'identifiant de l'objet#",
    "Conteneur",
    "Image Vide",
    "Image variable :",
    "Formule : ",
    "Fonctions mémo HTML",
    "Gras",
    "Italique",
    "Souligné",
    "Barré",
    "Gauche",
    "Droite",
    "Centre",
    "Justifié",
    "Nom de la police",
    "Taille",
    "Couleur encre",
    "Couleur fond",
    "Puce simple",
    "Puce numérotée",
    "Image",
    "Imprimer",
    "Smiley",
    "Affichage code HTML",
    "Lien url",
    "Ajout indentation",
    "Suppression indentation",
    "Séparateur horizontal",
    "Styles",
    "Alignement",
    "Texte",
    "Puces",
    "Divers",
    "OK",
    "Annuler",
};

} // namespace

const std::string& TexteZone(ETexteZone texte)
{
    // The lambda runs once, on the first call, and concurrent first callers wait for it. Later
    // calls convert nothing, and the references handed out stay valid until static destruction.
    static const auto convertis = [] {
        std::array<std::string, Sources.size()> r;
        for (size_t i = 0; i < Sources.size(); ++i)
            r[i] = plat::Ansi(Sources[i]);
        return r;
    }();
    // No bounds check: the value must lie between 0 and Annuler.
    return convertis[static_cast<size_t>(texte)];
}
