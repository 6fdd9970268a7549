/*
 * Gathers the pieces of a function call with the first refusal met, joins them with semicolons and
 * closes the bracket.
 */
#include "formula/AssistantFml.h"

TCompositionAppel& TCompositionAppel::Ajoute(std::string_view texte, std::string_view messageSiVide)
{
    return AjouteControle(texte, texte.empty() && !messageSiVide.empty(), messageSiVide);
}

TCompositionAppel& TCompositionAppel::AjouteControle(std::string_view texte, bool refuse, std::string_view message)
{
    pieces_.emplace_back(texte);
    return Controle(refuse, message);
}

TCompositionAppel& TCompositionAppel::Controle(bool refuse, std::string_view message)
{
    // Later refusals are ignored. The message is kept as a view, so its text must outlive this
    // object.
    if (refuse && !refusee_) {
        refusee_ = true;
        refus_ = message;
    }
    return *this;
}

std::string TCompositionAppel::Texte() const
{
    std::string texte;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        // Empty pieces keep their place: "a", "" and "b" give "a;;b".
        if (i)
            texte += ';';
        texte += pieces_[i];
    }
    return texte;
}

void ComposeArguments(TCompositionAppel& appel, std::span<const TArgumentAssistant> arguments,
                      std::span<const std::string> textes, const std::vector<bool>& ecrits)
{
    // An argument with no entry in `ecrits` counts as written.
    for (size_t i = 0; i < arguments.size() && i < textes.size(); ++i)
        if (i >= ecrits.size() || ecrits[i])
            appel.Ajoute(textes[i], arguments[i].Message);
}

std::string CompleteAppel(std::string_view appel, std::string_view retour, bool modeAgregats)
{
    std::string piece(appel);
    const bool cube = modeAgregats && (appel == "#Total[" || appel == "#Comptage[");
    // Only the count drops its quotes when empty: "#Total[" with no text gives "#Total['']".
    if (cube && !(appel == "#Comptage[" && retour.empty())) {
        piece += '\'';
        piece += retour;
        piece += "']";
        return piece;
    }
    piece += retour;
    piece += ']';
    return piece;
}
