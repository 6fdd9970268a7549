/*
 * Converts a menu between its tpl_menu block and a tree of articles that can be edited and
 * compared. Loading and saving both walk the tree recursively, with nested tpl_item_menu blocks
 * matching nested articles. Saving does not patch the old block: it removes it and builds a new
 * one from the model, so whatever the model does not hold is not carried over.
 */
#include "models/StrDlgMenu.h"

#include <algorithm>

#include "base/Identifiants.h"
#include "platform/Nombres.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"

namespace {

constexpr std::string_view BlocMenu = "tpl_menu";
constexpr std::string_view BlocItem = "tpl_item_menu";
constexpr std::string_view Horizontal = "MENU_HORIZONTAL_VERTICAL";
constexpr std::string_view Accordeon = "MENU_VERTICAL_ACCORDEON";

bool MemesArticles(const std::vector<std::unique_ptr<TStrDlgItemMenu>>& a,
                   const std::vector<std::unique_ptr<TStrDlgItemMenu>>& b)
{
    // The four-iterator form of std::equal also compares lengths, so a list that is only the
    // beginning of the other is not equal. MemeContenu calls back here for the children, which
    // covers the whole depth.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x->MemeContenu(*y); });
}

} // namespace

bool TStrDlgItemMenu::MemeContenu(const TStrDlgItemMenu& autre) const
{
    // The cast selects the comparison of the edited values alone; the Parent pointer is left out,
    // since two equal trees have different parents.
    return static_cast<const TValeursItemMenu&>(*this) == autre && MemesArticles(Enfants, autre.Enfants);
}

bool TStrDlgMenu::MemeContenu(const TStrDlgMenu& autre) const
{
    return TypeMenu == autre.TypeMenu && NoThemeAssocie == autre.NoThemeAssocie &&
           MemesArticles(Articles, autre.Articles);
}

void TStrDlgMenu::Charge(const TtplBlocQRB* ecran, const std::string& nom)
{
    const TtplBlocQRB* b = contenus::ChercheBloc(ecran, BlocMenu, nom);
    if (!b)
        return;
    NomCle = nom;
    bool trouve = false;
    const std::string type = contenus::Lit(b, "TypeMenu", &trouve);
    // Any other text, or a missing parameter, leaves TypeMenu as it was.
    if (type == Horizontal)
        TypeMenu = 0;
    else if (type == Accordeon)
        TypeMenu = 1;
    // A theme number that is not a whole number keeps the current one.
    const std::string theme = contenus::Lit(b, "NoThemeAssocie", &trouve);
    // The range is tested before narrowing to 16 bits: 40000 is ignored instead of wrapping to a
    // negative number.
    if (trouve)
        if (const auto n = plat::LitEntier(theme); n && *n >= INT16_MIN && *n <= INT16_MAX)
            NoThemeAssocie = static_cast<std::int16_t>(*n);
    ChargeArticles(b, nullptr);
}

void TStrDlgMenu::ChargeArticles(const TtplBlocQRB* bloc, TStrDlgItemMenu* parent)
{
    // A null parent means the top level, whose articles go to Articles; deeper ones go to their
    // parent's Enfants. Children that are not menu items, such as the configuration block, are
    // skipped.
    for (const auto& e : bloc->Enfants) {
        const TtplBlocQRB* item = CommeElement<TtplBlocQRB>(e);
        if (!item || item->Nom != BlocItem)
            continue;
        auto a = std::make_unique<TStrDlgItemMenu>(parent);
        // The raw pointer is taken before ownership moves to the list. It stays valid when the
        // list grows, because only the unique_ptr moves and not the article, so the children's
        // Parent pointers hold too.
        TStrDlgItemMenu* article = a.get();
        (parent ? parent->Enfants : Articles).push_back(std::move(a));
        contenus::LitTextes(item, "Texte", article->Textes);
        contenus::LitTextes(item, "BulleAide", article->BullesAide);
        bool trouve = false;
        // Each key is paired with the member it fills; a key that is absent leaves the member at
        // its default.
        for (auto [cle, champ] : {std::pair{"NomCleLien", &TStrDlgItemMenu::NomCleLien},
                                  std::pair{"CacheSi", &TStrDlgItemMenu::CacheSi},
                                  std::pair{"ShortCut", &TStrDlgItemMenu::ShortCut},
                                  std::pair{"NomImageAssociee", &TStrDlgItemMenu::NomImageAssociee}}) {
            const std::string v = contenus::Lit(item, cle, &trouve);
            if (trouve)
                article->*champ = v;
        }
        article->Selectionne = contenus::Lit(item, "Selectionne") == "Oui";
        const std::string type = contenus::Lit(item, "Type");
        if (type == "SIMPLE")
            article->Type = 1;
        else if (type == "SUB_MENU")
            article->Type = 2;
        ChargeArticles(item, article);
    }
}

void TStrDlgMenu::Enregistre(TtplBlocQRB* ecran, const std::string& nom) const
{
    if (!ecran)
        return;
    // The old block goes first so that two menus never share the same key.
    contenus::SupprimeBloc(ecran, BlocMenu, nom);
    TtplBlocQRB* config = nullptr;
    TtplBlocQRB* menu = contenus::NouveauBloc(ecran, BlocMenu, config);
    config->EcritParametre("NomCle", nom);
    // Any TypeMenu other than 1 is written as the horizontal kind.
    config->EcritParametre("TypeMenu", TypeMenu == 1 ? Accordeon : Horizontal);
    config->EcritParametre("NoThemeAssocie", std::to_string(NoThemeAssocie));
    for (const auto& a : Articles)
        EnregistreArticle(menu, *a);
}

void TStrDlgMenu::EnregistreArticle(TtplBlocQRB* parent, const TStrDlgItemMenu& a)
{
    TtplBlocQRB* config = nullptr;
    TtplBlocQRB* item = contenus::AjouteBloc(parent, BlocItem, config);
    config->EcritParametre("Id", GenereJetonAntiCache());
    config->EcritParametre("Type", a.Type == 2 ? "SUB_MENU" : "SIMPLE");
    // Only a simple article keeps its link; the link name of a sub-menu is not written.
    if (!a.NomCleLien.empty() && a.Type == 1)
        config->EcritParametre("NomCleLien", a.NomCleLien);
    if (!a.CacheSi.empty())
        config->EcritParametre("CacheSi", a.CacheSi);
    if (!a.ShortCut.empty())
        config->EcritParametre("ShortCut", a.ShortCut);
    if (!a.NomImageAssociee.empty())
        config->EcritParametre("NomImageAssociee", a.NomImageAssociee);
    // Written only when true, as Charge reads a missing parameter as false.
    if (a.Selectionne)
        config->EcritParametre("Selectionne", "Oui");
    for (const contenus::LangueRang& l : contenus::Langues()) {
        contenus::EcritTexte(config, "Texte", l, a.Textes);
        contenus::EcritTexte(config, "BulleAide", l, a.BullesAide);
    }
    // Children are written under the item's own block, giving the nesting that ChargeArticles
    // reads back.
    for (const auto& e : a.Enfants)
        EnregistreArticle(item, *e);
}

void TStrDlgMenu::Supprime(TtplBlocQRB* ecran, const std::string& nom)
{
    if (ecran)
        contenus::SupprimeBloc(ecran, BlocMenu, nom);
}
