#pragma once
// The slides of a text slide show: a "tpl_slide_texte" block of the screen block, named by the
// zone's identifier (its tpl_config NomCle), with one "tpl_item_slide_texte" block per slide.
// And the dialog that edits them with the zone's anchors and durations, reached through an
// installed service.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TtplBlocQRB;

// One extraction scenario.
struct TStrItemSlideTexte {
    std::string JointureBDD;
    std::string TablesBDD;   // ";"-separated
    std::string FiltreFixeBDD;
    std::string TriFixeBDD;
    std::string Message;   // formula
    std::string Descriptif;
    std::int32_t NbEnregExtraits = 1;
};

class TStrSlideTexte {
public:
    // Appends the slides of the block's show of that name (exact comparison); without one no
    // slide is loaded and Nom keeps the last name read.
    void Charge(const TtplBlocQRB* ecran, std::string_view nom);
    // Replaces the block's show of that name by the slides, placed just after the screen block's
    // last tpl_config (at index 1 without one).
    void Enregistre(TtplBlocQRB* ecran, std::string_view nom) const;
    // Removes the block's show of that name; nothing when there is none.
    static void Supprime(TtplBlocQRB* ecran, std::string_view nom);

    std::string Nom;
    std::vector<std::unique_ptr<TStrItemSlideTexte>> Items;
};

// What the text slide-show dialog edits besides the slides.
struct TParamSlideTexte {
    std::int32_t DureeAnimation = 10;
    std::int32_t DureeMessage = 20;
    std::int32_t AncrageVertical = 1;   // 1 top, 2 bottom, 3 both
    std::int32_t AncrageHorizontal = 1;   // 1 left, 2 right, 3 both
    // Shown, never changed.
    std::int32_t Haut = 0;
    std::int32_t Gauche = 0;
    std::string Id;
};

class TServiceSlideTexte {
public:
    virtual ~TServiceSlideTexte() = default;
    // Runs the dialog modally on the slides (edited in place as the user works) and the
    // settings (written back on OK only). True on OK. The default has no window: Cancel.
    virtual bool Execute(TStrSlideTexte& /*slides*/, TParamSlideTexte& /*parametres*/) { return false; }
};
