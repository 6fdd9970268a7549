/*
 * Exercises the text form of the HTML memo bar's buttons: LitListeBoutons turns a
 * semicolon-separated list into flags, and DonneListeBoutons turns the flags back into a list.
 */
#include <gtest/gtest.h>

#include "zones/ParamBarreMemoHTML.h"

TEST(BoutonsMemoHTML, TexteDesDrapeaux)
{
    TStructBoutonsMemoHTML b;
    EXPECT_EQ(b.DonneListeBoutons(), "gras;italique;souligne;barre;aligne-gauche;aligne-droite;aligne-centre;"
                                     "aligne-justifie;nom-police;taille-police;couleur-encre;couleur-fond;"
                                     "puce-simple;puce-numerotee");
    b.LitListeBoutons("");
    EXPECT_EQ(b.DonneListeBoutons(), "");
    for (int i = 0; i < TStructBoutonsMemoHTML::NombreBoutons; ++i)
        EXPECT_FALSE(b.Drapeau(i));
    // Keywords match exactly, so "GRAS", " italique" with its leading space and the empty piece
    // are ignored, and the repeated gras still yields one entry.
    b.LitListeBoutons("gras;GRAS; italique;lien-url;;gras");
    EXPECT_TRUE(b.StyleGras);
    EXPECT_TRUE(b.LienUrl);
    EXPECT_FALSE(b.StyleItalique);
    EXPECT_EQ(b.DonneListeBoutons(), "gras;lien-url");
    // The list comes back in the structure's own order, not in the order read.
    b.LitListeBoutons("sep-horizontal;gras");
    EXPECT_EQ(b.DonneListeBoutons(), "gras;sep-horizontal");
    TStructBoutonsMemoHTML copie(b);
    EXPECT_EQ(copie.DonneListeBoutons(), "gras;sep-horizontal");
    // Every keyword reads back as its own flag.
    for (int i = 0; i < TStructBoutonsMemoHTML::NombreBoutons; ++i) {
        b.LitListeBoutons(TStructBoutonsMemoHTML::MotCle(i));
        EXPECT_EQ(b.DonneListeBoutons(), TStructBoutonsMemoHTML::MotCle(i));
        EXPECT_TRUE(b.Drapeau(i));
    }
}
