/*
 * Serves the designer's texts by enumerator, converting the whole UTF-8 table to the 8-bit code
 * page on the first call and handing out references into that one static copy afterwards.
 */
#include "designer/Textes.h"

#include <array>
#include <string_view>

#include "platform/CodePage.h"

namespace {

// UTF-8 sources, in the order of ETexteConcepteur.
constexpr std::array<std::string_view, static_cast<size_t>(ETexteConcepteur::Formulaire) + 1> Sources{
    "Doublons détectés sur les identifiants des objets",
    "Avertissement - des identifiants avec des noms identiques ont été détectés. Des dysfonctionnements sont "
    "possibles.",
    "Identifiant",
    "Objet",
    "Groupe de création",
    "Fin de groupe de création",
    "Conteneur flottant",
    "Fin de conteneur flottant",
    "Formulaire",
};

} // namespace

const std::string& TexteConcepteur(ETexteConcepteur texte)
{
    static const auto convertis = [] {
        std::array<std::string, Sources.size()> r;
        for (size_t i = 0; i < Sources.size(); ++i)
            r[i] = plat::Ansi(Sources[i]);
        return r;
    }();
    // No range check: the value must lie between the first enumerator and Formulaire, whose
    // position sets the table's size.
    return convertis[static_cast<size_t>(texte)];
}
