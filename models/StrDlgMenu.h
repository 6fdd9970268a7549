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

    // Same values and the same sub-articles, in the same order.
    bool MemeContenu(const TStrDlgItemMenu& autre) const;

    std::vector<std::unique_ptr<TStrDlgItemMenu>> Enfants;
    TStrDlgItemMenu* Parent;
};

class TStrDlgMenu {
public:
    // Loads the menu named `nom` under the block (nothing when there is none); on a fresh model.
    void Charge(const TtplBlocQRB* ecran, const std::string& nom);
    // Writes the model as the menu named `nom`, replacing the one of that name, just after the
    // block's tpl_config; every article is given a new anti-cache token as its Id, so that a
    // menu cached by the platform is not served again.
    void Enregistre(TtplBlocQRB* ecran, const std::string& nom) const;
    // Same kind, theme and tree of articles (the key name is not compared).
    bool MemeContenu(const TStrDlgMenu& autre) const;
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
