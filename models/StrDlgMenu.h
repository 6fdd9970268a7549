#pragma once
// The menu of a menu zone: its settings and its tree of articles, read from and written to the
// tpl_menu block of the screen's block whose NomCle is the zone's identifier.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/BlocsContenus.h"

class TtplBlocQRB;

// What the article dialog edits of an article.
struct TValeursItemMenu {
    std::int32_t Type = 1;   // 1 simple article, 2 sub-menu
    contenus::TextesLangues Textes;
    contenus::TextesLangues BullesAide;
    bool Selectionne = false;
    std::string NomImageAssociee;
    std::string NomCleLien;
    std::string CacheSi;
    std::string ShortCut;

    bool operator==(const TValeursItemMenu&) const = default;
};

class TStrDlgItemMenu : public TValeursItemMenu {
public:
    explicit TStrDlgItemMenu(TStrDlgItemMenu* parent) : Parent(parent) {}

    // Takes `valeurs`; an article whose values change loses its Id, so that the next save gives
    // it a new one. True when they changed.
    bool ChangeValeurs(const TValeursItemMenu& valeurs);

    std::vector<std::unique_ptr<TStrDlgItemMenu>> Enfants;
    std::string Id;   // kept by a save; an empty one gets a new anti-cache token
    TStrDlgItemMenu* Parent;
};

class TStrDlgMenu {
public:
    // Loads the menu named `nom` under the block (nothing when there is none); on a fresh model.
    void Charge(const TtplBlocQRB* ecran, const std::string& nom);
    // Writes the model as the menu named `nom`, replacing the one of that name, just after the
    // block's tpl_config; an article without an Id is given a new token.
    void Enregistre(TtplBlocQRB* ecran, const std::string& nom) const;
    // Removes the menu named `nom`.
    static void Supprime(TtplBlocQRB* ecran, const std::string& nom);

    std::string NomCle;
    std::vector<std::unique_ptr<TStrDlgItemMenu>> Articles;
    std::int16_t TypeMenu = 0;   // 0 MENU_HORIZONTAL_VERTICAL, 1 MENU_VERTICAL_ACCORDEON
    std::int16_t NoThemeAssocie = 0;

private:
    void ChargeArticles(const TtplBlocQRB* bloc, TStrDlgItemMenu* parent);
    static void EnregistreArticle(TtplBlocQRB* parent, const TStrDlgItemMenu& article);
};
