// Zone lines written by the zone base class, whole lines.
#include <gtest/gtest.h>

#include "EnvironnementZones.h"
#include "platform/CodePage.h"
#include "zones/Textes.h"

namespace {

// Checks the text a zone writes for itself, one whole line at a time. Each test builds a zone on a
// block of a structure parsed from text, sets its fields, usually gives it a control on a fake
// window, and compares what EcritLigneZone appends. The kind of block decides what is written:
// pixel positions on a screen, millimetres in a print layout, and just a fixed size in a list
// column. Writing also acts on shared state, since UTF-8 texts go into the structure's Traductions
// and the style marker is taken off the zone.
const char* Ecran = "[tpl_traitement]\n"
                    "    [tpl_config]\n"
                    "        TypeTraitement=2\n"
                    "    [/tpl_config]\n"
                    "    [tpl_contexte]\n"
                    "        [tpl_formulaire]\n"
                    "        [/tpl_formulaire]\n"
                    "    [/tpl_contexte]\n"
                    "[/tpl_traitement]\n";

class LigneZone : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These widths and heights are taken off a control's position when the line is written. A
        // control at (18, 24) gives Left = 18 - 5 - 3 = 10 and Top = 24 - 4 = 20.
        fenetre.LargeurBande = 5;
        fenetre.LargeurPanneauGauche = 3;
        fenetre.HauteurPanneauHaut = 4;
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    std::string Ligne(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "    ");
        return t;
    }

    EnvironnementZones env;
    std::unique_ptr<TStructureQRB> doc = Document(Ecran);
    FausseFenetre fenetre;
};

TEST_F(LigneZone, DefaultLabelOnAScreen)
{
    ZoneTest z(fenetre.DonneStructure(), Traitement());
    EXPECT_EQ(z.TypeTraitement, 2);
    z.CreeControle(&fenetre, 18, 24, 100, 17);
    EXPECT_EQ(Ligne(z), "    [Type=OBJET_LIBELLE_HTML,Left=10,Top=20,Width=100,Height=17]\r\n");
    // A code without a type word writes an empty type.
    ZoneTest outil(fenetre.DonneStructure(), Traitement(), 1022);
    outil.CreeControle(&fenetre, 8, 4, 10, 10);
    EXPECT_EQ(Ligne(outil), "    [Type=,Left=0,Top=0,Width=10,Height=10]\r\n");
}

TEST_F(LigneZone, EveryCommonItemInOrder)
{
    ZoneTest z(fenetre.DonneStructure(), Traitement(), 1002);
    // The texts are split by encoding: FR and EN are 8-bit and RU is UTF-8, each list with its own
    // indexes from 0. The private values keep the three languages in one list, so index 2 there is
    // RU.
    ASSERT_EQ(z.BulleAide->DonneNombre(), 2);
    ASSERT_EQ(z.BulleAideUTF8->DonneNombre(), 1);
    ASSERT_EQ(z.ValeurVirtuellePrivee->DonneNombre(), 3);
    z.Id = "CLIENT.NOM";
    z.IdContainer = "CONTENEUR1";
    z.ClasseCSS = std::string("titre+") + std::string(textes::zones::MarqueurStyleIdentifiant);
    z.NomCleLien = "LIEN1";
    z.NomCleAide = "AIDE1";
    z.NomCleCombo = "COMBO1";
    z.ShortCut = "Ctrl+K";
    *z.BulleAide->DonneChaine(0) = "Nom, [requis]";
    *z.BulleAide->DonneChaine(1) = "Name";
    *z.BulleAideUTF8->DonneChaine(0) = "\xD0\x98\xD0\xBC\xD1\x8F";
    *z.IndicateurSaisie->DonneChaine(1) = "a]b";
    z.MasqueSaisie = "999";
    z.Invisible = z.Systeme = z.CaracteresHtmlNeutralisesOk = z.ColonneFusionnee = true;
    z.ZoneFixeSiScrollingHorizontal = true;
    z.MobileOk = true;
    z.Row = 3;
    // Zero is a real column and is written; a zone whose Col was never set writes no such item.
    z.Col = 0;
    z.RequeteVirtuellePrivee = "SELECT a,b FROM t WHERE x IN [1]";
    *z.ValeurVirtuellePrivee->DonneChaine(0) = "v1";
    *z.ValeurVirtuellePrivee->DonneChaine(2) = "v3";
    z.CreeControle(&fenetre, 20, 30, 100, 17);
    z.MargeGauche = z.MargeDroite = 4;
    z.LargeurBordureGauche = z.LargeurBordureDroite = 1;
    z.AncrageHorizontal = 2;
    z.AncrageVertical = 3;
    const std::string ligne = Ligne(z);
    // A UTF-8 text does not go into the line. The structure keeps it under an identifier, and the
    // line holds that identifier between "id-langue-utf8=" and "#~%*&".
    ASSERT_EQ(doc->Traductions.size(), 1u);
    const std::string id = doc->Traductions.begin()->first;
    EXPECT_EQ(doc->Traductions.begin()->second, "BulleAide|RU=\xD0\x98\xD0\xBC\xD1\x8F");
    // Commas and square brackets inside a value get a backslash, because they separate the items
    // and close the line. Languages without a text are left out, while the query type is written
    // even when empty. DeltaWidth is the two paddings plus the two borders: 4 + 4 + 1 + 1 = 10.
    EXPECT_EQ(ligne, "    [Type=OBJET_SAISIE_HTML,Id=CLIENT.NOM,IdContainer=CONTENEUR1,ClasseCSS=titre,"
                     "NomCleLien=LIEN1,NomCleAide=AIDE1,NomCleCombo=COMBO1,ShortCut=Ctrl+K,"
                     "BulleAide|FR=Nom\\, \\[requis\\],BulleAide|EN=Name,id-langue-utf8=" +
                         id +
                         "#~%*&,IndicateurSaisie|EN=a\\]b,MasqueSaisie=999,Invisible=Oui,Systeme=Oui,"
                         "CaracteresHtmlNeutralisesOk=Oui,ColonneFusionnee=Oui,ZoneFixeSiScrollingHorizontal=Oui,"
                         "MobileOk=Oui,Row=3,Col=0,RequeteVirtuellePrivee=SELECT a\\,b FROM t WHERE x IN \\[1\\],"
                         "TypeRequeteVirtuellePrivee=,ValeurVirtuellePrivee|FR=v1,ValeurVirtuellePrivee|RU=v3,"
                         "Left=12,Top=26,Width=100,Height=17,DeltaWidth=10,AncrageHorizontal=ANCRAGE_DROITE,"
                         "AncrageVertical=ANCRAGE_HAUT_BAS]\r\n");
    // The marker is removed from the zone itself.
    EXPECT_EQ(z.ClasseCSS, "titre");
}

TEST_F(LigneZone, AnchorsAndDeltaWidth)
{
    struct Cas {
        int horizontal, vertical, marge;
        const char* fin;
    };
    // Anchors of value 1 are the default and are not written, and in that first case the paddings
    // of 4 + 4 give no DeltaWidth either. A right anchor with a sum of 0 leaves it out too; the
    // last case writes 2 + 2 = 4.
    for (const Cas& c : {
             Cas{1, 1, 4, "Width=50,Height=20]"},
             Cas{2, 1, 0, "Width=50,Height=20,AncrageHorizontal=ANCRAGE_DROITE]"},
             Cas{3, 2, 2, "Width=50,Height=20,DeltaWidth=4,AncrageHorizontal=ANCRAGE_GAUCHE_DROITE,"
                          "AncrageVertical=ANCRAGE_BAS]"},
         }) {
        ZoneTest z(fenetre.DonneStructure(), Traitement());
        z.CreeControle(&fenetre, 8, 4, 50, 20);
        z.AncrageHorizontal = c.horizontal;
        z.AncrageVertical = c.vertical;
        z.MargeGauche = z.MargeDroite = c.marge;
        EXPECT_EQ(Ligne(z), std::string("    [Type=OBJET_LIBELLE_HTML,Left=0,Top=0,") + c.fin + "\r\n");
    }
}

TEST_F(LigneZone, ClassMadeOnlyOfTheMarkerIsWrittenEmpty)
{
    ZoneTest z(fenetre.DonneStructure(), Traitement());
    z.CreeControle(&fenetre, 8, 4, 50, 20);
    z.ClasseCSS = std::string("+") + std::string(textes::zones::MarqueurStyleIdentifiant);
    // The item stays, with an empty value, whereas a zone that never had a class writes no
    // ClasseCSS item.
    EXPECT_EQ(Ligne(z), "    [Type=OBJET_LIBELLE_HTML,ClasseCSS=,Left=0,Top=0,Width=50,Height=20]\r\n");
    EXPECT_EQ(z.ClasseCSS, "");
}

TEST_F(LigneZone, PrintLayoutInMillimetres)
{
    doc->Impression = true;
    ZoneTest z(fenetre.DonneStructure(), Traitement());
    z.CreeControle(&fenetre, 8, 4, 50, 20);
    z.GaucheMm = 12.5f;
    z.HautMm = 3.0f;
    z.LargeurMm = 40.25f;
    z.HauteurMm = 7.1f;
    z.AncrageHorizontal = 2;
    // The control's 50 x 20 pixels and the right anchor play no part here: the four millimetre
    // fields are written with two decimals.
    EXPECT_EQ(Ligne(z), "    [Type=OBJET_LIBELLE_HTML,Left=12.50,Top=3.00,Width=40.25,Height=7.10]\r\n");
    // Without a control the size is left out, the comma after the top stays; "%.2f" rounds a
    // tie to even as the C library does.
    ZoneTest sans(fenetre.DonneStructure(), Traitement());
    sans.GaucheMm = 0.125f;
    sans.HautMm = 99.999f;
    EXPECT_EQ(Ligne(sans), "    [Type=OBJET_LIBELLE_HTML,Left=0.12,Top=100.00,]\r\n");
}

TEST_F(LigneZone, MillimetresFromTheWindowResolution)
{
    ZoneTest z(fenetre.DonneStructure(), Traitement());
    z.ComposantProprietaire = &fenetre;
    fenetre.Canevas.pixelsParPouceY = 96;
    // The band of 5 is taken off the left, so 96 pixels at 96 per inch make 25.4 mm. The results
    // are rounded to a tenth: 200 pixels are 52.92 mm and give 52.9.
    z.MemoriseRectangleMm(5 + 96, 48, 200, 17);
    EXPECT_FLOAT_EQ(z.GaucheMm, 25.4f);
    EXPECT_FLOAT_EQ(z.HautMm, 12.7f);
    EXPECT_FLOAT_EQ(z.LargeurMm, 52.9f);
    EXPECT_FLOAT_EQ(z.HauteurMm, 4.5f);
    fenetre.Canevas.pixelsParPouceY = 192;
    z.MemoriseRectangleMm(5 + 96, 48, 200, 17);
    // The left position is halved although only pixelsParPouceY was doubled: the horizontal
    // measures use the vertical resolution too.
    EXPECT_FLOAT_EQ(z.GaucheMm, 12.7f);
}

TEST_F(LigneZone, ListColumnZonesWriteOnlyTheirFixedSize)
{
    auto liste = Document("[tpl_bloc]\n[/tpl_bloc]\n");
    TtplBlocQRB* bloc = liste->TrouveBloc("tpl_bloc", 0);
    ZoneTest z(fenetre.DonneStructure(), bloc, 1008);
    EXPECT_EQ(z.TypeTraitement, 0);
    z.Id = "T.A";
    z.CreeControle(&fenetre, 8, 4, 50, 20);
    // The control is 50 wide, yet no width is written: a list column takes its size from Largeur,
    // and 0 there writes nothing.
    EXPECT_EQ(Ligne(z), "    [Type=OBJET_CHAMP_HTML,Id=T.A]\r\n");
    z.Largeur = 80;
    EXPECT_EQ(Ligne(z), "    [Type=OBJET_CHAMP_HTML,Id=T.A,Width=80]\r\n");
    // liste is a local of this test, so the global is pointed at the fixture's document, which
    // outlives it.
    StructureQRBCourante = doc.get();
}

TEST_F(LigneZone, ZoneInAContainerIsPlacedOnTheInnerSurface)
{
    ZoneTest cadre(fenetre.DonneStructure(), Traitement(), 1006);
    auto* interne = new FausseFenetre;
    cadre.CreeControle(&fenetre, 8, 4, 250, 130, interne);
    ZoneTest z(interne->DonneStructure(), Traitement());
    z.CreeControle(interne, 7, 9, 40, 12);
    // The position is the one on the inner window: neither the frame's own place nor the outer
    // window's band and panels enter into it.
    EXPECT_EQ(Ligne(z), "    [Type=OBJET_LIBELLE_HTML,Left=7,Top=9,Width=40,Height=12]\r\n");
}

} // namespace
