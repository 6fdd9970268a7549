/*
 * Loads, saves and edits groups of radio buttons kept as blocks under a screen. A group block
 * holds a configuration block with its name and one block per button, whose own configuration
 * holds the code and the texts by language. Loading finds the group by name and reads its buttons;
 * saving removes that group and builds it anew. Texts are matched to languages by position alone,
 * so the language list must keep its order between loading and saving.
 */
#include "zones/StrBoutonRadio.h"

#include <algorithm>

#include "dossier/ParamLangues.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "zones/OutilsLigneZone.h"

namespace {

constexpr std::string_view BlocGroupe = "tpl_groupe_radios";
constexpr std::string_view BlocRadio = "tpl_radio";
constexpr std::string_view BlocConfig = "tpl_config";

std::string CleTexte(const std::string& code)
{
    return "Texte|" + code;
}

// A new child block of that name appended to `parent`.
TtplBlocQRB* AjouteBloc(TtplBlocQRB& parent, std::string_view nom)
{
    auto bloc = std::make_unique<TtplBlocQRB>(nom, parent.Document, &parent);
    TtplBlocQRB* b = bloc.get();
    // `b` was taken before this move, which leaves `bloc` null.
    parent.Enfants.push_back(std::move(bloc));
    return b;
}

} // namespace

TStrItemBoutonRadio::TStrItemBoutonRadio()
    : Textes(std::make_unique<TListeStrings>()), TextesUTF8(std::make_unique<TListeStringsUTF8>())
{
}

// The lists are held by unique_ptr, so the default constructor first makes new ones and their
// contents are then copied; the two items share nothing.
TStrItemBoutonRadio::TStrItemBoutonRadio(const TStrItemBoutonRadio& source)
    : TStrItemBoutonRadio()
{
    Textes->Copie(*source.Textes);
    TextesUTF8->Copie(*source.TextesUTF8);
    Code = source.Code;
}

TStrBoutonRadio::TStrBoutonRadio(const TStrBoutonRadio& source) : Nom(source.Nom)
{
    // Null entries are skipped, so the copy can be shorter than the source and its indices can
    // differ.
    for (const auto& b : source.Boutons)
        if (b)
            Boutons.push_back(std::make_unique<TStrItemBoutonRadio>(*b));
}

TtplBlocQRB* TStrBoutonRadio::ChercheGroupe(const TtplBlocQRB* ecran, std::string_view nom)
{
    const TStructureQRB* doc = detail::DocumentDe(ecran);
    if (!doc || !ecran)
        return nullptr;
    // The first group with that name wins if several have it.
    for (TtplBlocQRB* groupe : doc->ListeSousBlocs(ecran, BlocGroupe))
        if (doc->LitConfig(groupe, "NomCle") == nom)
            return groupe;
    return nullptr;
}

void TStrBoutonRadio::Charge(const TtplBlocQRB* ecran, std::string_view nom)
{
    const TtplBlocQRB* groupe = ChercheGroupe(ecran, nom);
    // An unknown group leaves the object as it was. Otherwise the buttons are added after those
    // already in `Boutons`.
    if (!groupe)
        return;
    Nom = detail::DocumentDe(ecran)->LitConfig(groupe, "NomCle");
    LitBoutons(*groupe);
}

void TStrBoutonRadio::LitBoutons(const TtplBlocQRB& groupe)
{
    const TStructureQRB* doc = detail::DocumentDe(&groupe);
    for (const auto& e : groupe.Enfants) {
        const auto* radio = CommeElement<TtplBlocQRB>(e);
        if (!radio || radio->Nom != BlocRadio)
            continue;
        auto bouton = std::make_unique<TStrItemBoutonRadio>();
        // Each language adds an entry to one of the two lists, even without a stored text, which
        // keeps the positions aligned. With languages standard, other, standard, `Textes` gets two
        // entries and `TextesUTF8` one.
        if (ParamLangues)
            for (const auto& l : ParamLangues->Langues) {
                if (!l)
                    continue;
                if (TParamLangues::EstLangueStandard(l->Code))
                    bouton->Textes->Ajoute(doc->LitConfig(radio, CleTexte(l->Code)));
                else
                    bouton->TextesUTF8->Ajoute(doc->LitConfigUTF8(radio, CleTexte(l->Code)));
            }
        bool trouve = false;
        std::string code = doc->LitConfig(radio, "Code", &trouve);
        // Without a stored code, the button keeps the default of its `Code`.
        if (trouve)
            bouton->Code = std::move(code);
        Boutons.push_back(std::move(bouton));
    }
}

void TStrBoutonRadio::Enregistre(TtplBlocQRB* ecran, std::string_view nom) const
{
    if (!ecran)
        return;
    // Removing the old group first prevents two groups of the same name, of which ChercheGroupe
    // would see only the first.
    Supprime(ecran, nom);
    auto groupe = std::make_unique<TtplBlocQRB>(BlocGroupe, ecran->Document, ecran);
    TtplBlocQRB* g = groupe.get();
    ecran->InsereBlocApres(groupe.release(), BlocConfig);
    // ChercheGroupe recognises a group by this key, so it is written even for a group without
    // buttons.
    AjouteBloc(*g, BlocConfig)->EcritParametre("NomCle", nom);
    for (const auto& b : Boutons)
        if (b)
            EcritBouton(*g, *b);
}

void TStrBoutonRadio::EcritBouton(TtplBlocQRB& groupe, const TStrItemBoutonRadio& bouton)
{
    TtplBlocQRB* config = AjouteBloc(*AjouteBloc(groupe, BlocRadio), BlocConfig);
    config->EcritParametre("Code", bouton.Code);
    if (!ParamLangues)
        return;
    // Two counters follow the list order used by LitBoutons. They advance even when a text is
    // empty and not written, otherwise later texts would move to the wrong language.
    int standard = 0, autre = 0;
    for (const auto& l : ParamLangues->Langues) {
        if (!l)
            continue;
        if (TParamLangues::EstLangueStandard(l->Code)) {
            const std::string* t = bouton.Textes->DonneChaine(standard++);
            if (t && !t->empty())
                config->EcritParametre(CleTexte(l->Code), *t);
        } else {
            const std::string* t = bouton.TextesUTF8->DonneChaine(autre++);
            if (t && !t->empty())
                config->EcritParametre(CleTexte(l->Code), "", 0, *t);
        }
    }
}

void TStrBoutonRadio::Supprime(TtplBlocQRB* ecran, std::string_view nom)
{
    if (TtplBlocQRB* groupe = ChercheGroupe(ecran, nom))
        ecran->SupprimeEnfant(groupe);
}

std::vector<TLangueBoutonRadio> LanguesBoutonRadio()
{
    std::vector<TLangueBoutonRadio> standard, autres;
    if (ParamLangues)
        for (const auto& l : ParamLangues->Langues)
            if (l) {
                auto& liste = TParamLangues::EstLangueStandard(l->Code) ? standard : autres;
                // The index is the list's size before the addition, hence the position in `Textes`
                // or `TextesUTF8`. Languages S1, O1, S2 (O1 not standard) give S1 0, S2 1, O1 0.
                liste.push_back({l->Code, &liste == &standard, static_cast<int>(liste.size())});
            }
    standard.insert(standard.end(), autres.begin(), autres.end());
    return standard;
}

int DeplaceBouton(TStrBoutonRadio& groupe, int indice, DeplacementBouton sens)
{
    auto& b = groupe.Boutons;
    const int n = static_cast<int>(b.size());
    if (indice < 0 || indice >= n)
        return indice;
    int vers = indice;
    switch (sens) {
    case DeplacementBouton::Haut: vers = 0; break;
    case DeplacementBouton::Monte: vers = std::max(0, indice - 1); break;
    case DeplacementBouton::Descend: vers = std::min(n - 1, indice + 1); break;
    case DeplacementBouton::Bas: vers = n - 1; break;
    }
    // Rotating shifts the buttons in between by one and keeps their order: in A B C D, moving 3 to
    // 0 gives D A B C, and moving 0 to 2 gives B C A D.
    if (vers < indice)
        std::rotate(b.begin() + vers, b.begin() + indice, b.begin() + indice + 1);
    else if (vers > indice)
        std::rotate(b.begin() + indice, b.begin() + indice + 1, b.begin() + vers + 1);
    return vers;
}

int SupprimeBoutons(TStrBoutonRadio& groupe, std::vector<int> indices)
{
    auto& b = groupe.Boutons;
    // Sorting lets unique drop repeated indices, which would otherwise erase a neighbour as well.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    indices.erase(std::remove_if(indices.begin(), indices.end(),
                                 [&b](int i) { return i < 0 || i >= static_cast<int>(b.size()); }),
                  indices.end());
    if (indices.empty())
        return -1;
    // Erasing from the highest index down keeps the remaining indices valid.
    for (auto i = indices.rbegin(); i != indices.rend(); ++i)
        b.erase(b.begin() + *i);
    // Gives the index to select next: removing 1 and 3 of five buttons gives 1, removing only 4
    // gives 3, and removing all gives -1.
    return std::min(indices.front(), static_cast<int>(b.size()) - 1);
}
