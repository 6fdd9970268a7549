#pragma once
// What every function wizard is made of, without widgets: the description of a wizard (class
// name, caption, call prefix, argument buttons with their refusals) and the composition of the
// text that it returns (the pieces between the call's brackets, checked in order).
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One argument of a wizard, written in a nested formula editor opened by its button.
struct TArgumentAssistant {
    std::string_view Bouton;      // name of the argument button, e.g. "btnChaineAConvertir"
    std::string_view Libelle;     // caption of the button (8-bit)
    // Shown by "Ok" when the argument is empty (a text ending in "obligatoire"); an empty
    // message makes the argument optional: it is never refused.
    std::string_view Message = {};
    std::string_view Initial = {}; // text of the argument when the window opens
};

// One wizard window: a small table that the frame turns into the window.
struct TDescriptionAssistant {
    std::string_view Classe;      // "TFenFmlAbs"
    std::string_view Titre;       // window caption (8-bit)
    std::string_view Appel;       // call prefix, "#Abs["
    std::span<const TArgumentAssistant> Arguments;
};

// The pieces of a returned text, in the order of the function's parameters. Each piece is
// written as it stands (no quoting, no escaping) and may carry a refusal; Refus() gives the
// first refusal in piece order, Texte() the pieces joined by ";".
class TCompositionAppel {
public:
    // A piece refused with `message` when it is empty (never refused with no message).
    TCompositionAppel& Ajoute(std::string_view texte, std::string_view messageSiVide = {});
    // A piece refused with `message` when `refuse` holds (a rule of the wizard's own).
    TCompositionAppel& AjouteControle(std::string_view texte, bool refuse, std::string_view message);
    // A check that writes no piece.
    TCompositionAppel& Controle(bool refuse, std::string_view message);

    // The message of the first refusal; empty when the text can be returned.
    std::string_view Refus() const { return refus_; }
    bool EstRefusee() const { return refusee_; }
    const std::vector<std::string>& Pieces() const { return pieces_; }
    std::string Texte() const;

private:
    std::vector<std::string> pieces_;
    std::string_view refus_;
    bool refusee_ = false;
};

// The default composition of a wizard: each argument in order, refused with its message when
// empty; an argument that is not `ecrit` (an optional argument left out, its button hidden) is
// neither checked nor written.
void ComposeArguments(TCompositionAppel& appel, std::span<const TArgumentAssistant> arguments,
                      std::span<const std::string> textes, const std::vector<bool>& ecrits);

// The call that the editor inserts once the wizard of `appel` returned `retour`: the prefix,
// the text and "]"; for the cube wizards (aggregate mode) the text is quoted: "#Total['m']",
// "#Comptage['d']", and an empty count gives "#Comptage[]".
std::string CompleteAppel(std::string_view appel, std::string_view retour, bool modeAgregats);
