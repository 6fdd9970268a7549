// The associated style's class text and the theme classes offered for an object.
#include <gtest/gtest.h>

#include "EnvironnementInspecteur.h"
#include "base/ListeStrings.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "inspector/StyleAssocie.h"

namespace {

// This text takes the place of the custom class after the "+", to say that the style hangs on the
// object's identifier.
const std::string Marqueur = A("#Style défini sur l'identifiant de l'objet#");

TEST(StyleAssocie, ClassTextSplitAndComposed)
{
    struct Cas {
        std::string texte, theme, custom;
        bool regle;
        int choix;
    };
    // The two marker rows differ only in whether a rule exists: with one the choice is the
    // identifier, without one it is none. In both, the marker is not handed back as a custom
    // class. The last row shows that an empty theme does not hide the custom class.
    const Cas cas[] = {
        {"bleu", "bleu", "", false, ChoixStyle::Aucun},
        {"bleu+perso", "bleu", "perso", true, ChoixStyle::Classe},
        {"bleu+" + Marqueur, "bleu", "", true, ChoixStyle::Identifiant},
        {"bleu+" + Marqueur, "bleu", "", false, ChoixStyle::Aucun},
        {"+perso", "", "perso", false, ChoixStyle::Classe},
    };
    for (const Cas& c : cas) {
        const TTexteClasseStyle t = DecoupeTexteClasse(c.texte);
        EXPECT_EQ(t.theme, c.theme) << c.texte;
        EXPECT_EQ(t.custom, c.custom) << c.texte;
        EXPECT_EQ(ChoixStyleInitial(t, c.regle), c.choix) << c.texte;
    }
    EXPECT_EQ(ComposeTexteClasse("bleu", ChoixStyle::Classe, "perso"), "bleu+perso");
    // An empty custom class leaves out the "+" too, so no dangling separator is stored.
    EXPECT_EQ(ComposeTexteClasse("bleu", ChoixStyle::Classe, ""), "bleu");
    // The custom class passed in is ignored unless the class choice is selected.
    EXPECT_EQ(ComposeTexteClasse("bleu", ChoixStyle::Identifiant, "perso"), "bleu+" + Marqueur);
    EXPECT_EQ(ComposeTexteClasse("bleu", ChoixStyle::Aucun, "perso"), "bleu");
}

TEST(StyleAssocie, ThemeClassesOfANewTheme)
{
    TGestionnaireClasseCSS css;
    // One rule has an empty class and one belongs to another section, so only "rond" and "plat"
    // are left, in the order they were added.
    for (const auto& [section, classe] : {std::pair{"BUILDER-BOUTON", "rond"}, {"BUILDER-BOUTON", ""},
                                          {"BUILDER-CADRE", "ombre"}, {"BUILDER-BOUTON", "plat"}}) {
        auto r = std::make_unique<TClasseCSS>();
        r->Section = section;
        r->Classe = classe;
        css.Regles.push_back(std::move(r));
    }
    TObjetStyle objet;
    objet.classeBuilder = "BUILDER-BOUTON";
    TListeStrings classes;
    ClassesThemeStyle(classes, css, "2021-05-01", true, objet);
    ASSERT_EQ(classes.DonneNombre(), 3);   // the empty entry first
    EXPECT_EQ(*classes.DonneChaine(0), "");
    // The joined text shows no leading comma for the empty entry, so the count above is what
    // proves that it is there.
    EXPECT_EQ(classes.Joint(","), "rond,plat");
}

} // namespace
