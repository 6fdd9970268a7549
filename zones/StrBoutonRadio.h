#pragma once
// The buttons of a radio-button zone, kept apart from its zone line: a "tpl_groupe_radios"
// block of the screen block, named by the zone's identifier (its tpl_config NomCle), with one
// "tpl_radio" block per button holding its code and one "Texte|<language>" per language.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ChainesUTF8.h"
#include "base/ListeStrings.h"

class TtplBlocQRB;

// One button: its texts by language and its code.
class TStrItemBoutonRadio {
public:
    TStrItemBoutonRadio();
    // Deep copy (texts and code).
    TStrItemBoutonRadio(const TStrItemBoutonRadio& source);
    TStrItemBoutonRadio& operator=(const TStrItemBoutonRadio&) = delete;

    // Entry k: the text of the k-th standard language of the dossier (8-bit).
    std::unique_ptr<TListeStrings> Textes;
    // Entry m: the text of the m-th other language (UTF-8).
    std::unique_ptr<TListeStringsUTF8> TextesUTF8;
    std::string Code;
};

// One group of buttons, in display order.
class TStrBoutonRadio {
public:
    TStrBoutonRadio() = default;
    // Deep copy of the name and the buttons.
    TStrBoutonRadio(const TStrBoutonRadio& source);
    TStrBoutonRadio& operator=(const TStrBoutonRadio&) = delete;

    // Fills the model from the screen block's group of that name (exact comparison); without
    // one the model stays without buttons.
    void Charge(const TtplBlocQRB* ecran, std::string_view nom);
    // Appends one button per "tpl_radio" child of the group, one text per configured language
    // (empty when its key is absent, so that every language keeps its rank).
    void LitBoutons(const TtplBlocQRB& groupe);
    // Replaces the block's group of that name by the model's buttons, placed just after the
    // screen block's tpl_config (at index 1 without one).
    void Enregistre(TtplBlocQRB* ecran, std::string_view nom) const;
    // Appends the "tpl_radio" block of one button: its code, even empty, and its non-empty texts.
    static void EcritBouton(TtplBlocQRB& groupe, const TStrItemBoutonRadio& bouton);
    // Removes the block's group of that name; nothing when there is none.
    static void Supprime(TtplBlocQRB* ecran, std::string_view nom);
    // The screen block's group of that name; null when none.
    static TtplBlocQRB* ChercheGroupe(const TtplBlocQRB* ecran, std::string_view nom);

    std::string Nom;
    std::vector<std::unique_ptr<TStrItemBoutonRadio>> Boutons;
};

// One line of the value dialog: a language of the dossier, the standard ones first, then the
// others, each set in the order of the dossier's list; `rang` is the entry of Textes (standard)
// or TextesUTF8 (other).
struct TLangueBoutonRadio {
    std::string code;
    bool standard = false;
    int rang = 0;
};
std::vector<TLangueBoutonRadio> LanguesBoutonRadio();

// Moves of a button in the list.
enum class DeplacementBouton { Haut, Monte, Descend, Bas };
// Moves button `indice` and gives its new place; nothing (the same place) for an index out of
// the list, upwards from the first or downwards from the last.
int DeplaceBouton(TStrBoutonRadio& groupe, int indice, DeplacementBouton sens);
// Deletes the buttons at the indices (any order); the place to select afterwards: the first
// deleted index, or the last button when it is past the end (-1 for an empty list).
int SupprimeBoutons(TStrBoutonRadio& groupe, std::vector<int> indices);
