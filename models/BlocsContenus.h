#pragma once
// What the menu, slide-show and palette models share: their block under the screen's block,
// found by the NomCle of its tpl_config, and the per-language texts of their items.
#include <string>
#include <string_view>
#include <vector>

class TtplBlocQRB;

namespace contenus {

// The first direct child block named `nom` whose tpl_config NomCle equals `cle` exactly; a block
// without NomCle is compared with the value of the previous one (empty for the first). Null
// when none.
TtplBlocQRB* ChercheBloc(const TtplBlocQRB* ecran, std::string_view nom, const std::string& cle);
// Destroys that block; false when there was none.
bool SupprimeBloc(TtplBlocQRB* ecran, std::string_view nom, const std::string& cle);
// A new block named `nom`, inserted just after the screen's tpl_config (at index 1 without one),
// holding an empty tpl_config; gives the tpl_config through `config`.
TtplBlocQRB* NouveauBloc(TtplBlocQRB* ecran, std::string_view nom, TtplBlocQRB*& config);
// A new block named `nom` appended to `parent`, holding an empty tpl_config given through
// `config`.
TtplBlocQRB* AjouteBloc(TtplBlocQRB* parent, std::string_view nom, TtplBlocQRB*& config);
// The value of a key of the block's tpl_config; `trouve` tells whether the key is there.
std::string Lit(const TtplBlocQRB* bloc, std::string_view cle, bool* trouve = nullptr);
std::string LitUTF8(const TtplBlocQRB* bloc, std::string_view cle);

// Per-language texts: entry k of `standard` belongs to the k-th standard language of the
// dossier, entry k of `autres` (UTF-8) to its k-th other language.
struct TextesLangues {
    std::vector<std::string> Standard;
    std::vector<std::string> Autres;
    // The text of the language of that kind and rank; empty past the end.
    const std::string& Donne(bool standard, size_t rang) const;
    // Same texts, an entry past the end counting as empty.
    bool operator==(const TextesLangues& autres) const;
};
// For each language of the dossier in order: its code, its kind and its rank in its kind.
struct LangueRang {
    std::string Code;
    bool Standard;
    size_t Rang;
};
std::vector<LangueRang> Langues();
// Reads `prefixe|code` of each language from the block's tpl_config (an absent key gives "").
void LitTextes(const TtplBlocQRB* bloc, std::string_view prefixe, TextesLangues& textes);
// Writes `prefixe|code` of a language into `config` when its text is not empty.
void EcritTexte(TtplBlocQRB* config, std::string_view prefixe, const LangueRang& langue, const TextesLangues& textes);

} // namespace contenus
