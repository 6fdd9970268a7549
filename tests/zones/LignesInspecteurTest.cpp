// The inspector rows that every zone shares: the rows offered, their reading back into the
// zone, the entries that follow a renamed zone, and unchanged rows that leave the zone as it was.
#include <gtest/gtest.h>

#include "EnvironnementZones.h"
#include "FauxInspecteur.h"
#include "platform/TexteAnsi.h"
#include "support/TestSupport.h"
#include "dossier/DossierOuvert.h"
#include "platform/Services.h"
#include "qrb/TypesZones.h"
#include "support/TextesTest.h"
#include "zones/ObjetADeplacer.h"

using namespace plat::litteraux;

namespace {

using vttest::A;

// Drives a zone's property rows from end to end with a scripted inspector in place of the dialog.
// A test opens a screen built from text, places a zone on it, lists the values to type by caption,
// and calls AfficheProprietes. It then checks the rows that were shown, the zone and its control,
// the line the zone writes, and the formula, style and format entries kept under its identifier.
// Captions are the keys of the whole exchange and must match byte for byte, which is why accented
// ones pass through A(). Ouvre has to run before Place, because it discards the zones and the
// structure of the previous screen.
std::string Ecran(const std::string& config)
{
    return "[tpl_traitement]\n"
           "    [tpl_config]\n" +
           config +
           "    [/tpl_config]\n"
           "    [tpl_contexte]\n"
           "        [tpl_formulaire]\n"
           "        [/tpl_formulaire]\n"
           "    [/tpl_contexte]\n"
           "[/tpl_traitement]\n";
}

// The designer's selection frame: it gives its zone the outer rectangle it holds.
class CadreZone : public TObjetADeplacer {
public:
    // The outer rectangle is copied from the control once, here. The control must therefore exist
    // and have its final paddings and borders before the frame is made, or the frame would hold an
    // outdated size.
    explicit CadreZone(TTableauZoneType& z)
        : z_(z), g_(z.Controle->DonneGauche()), h_(z.Controle->DonneHaut()),
          l_(z.Controle->DonneLargeurTotale()), ht_(z.Controle->DonneHauteurTotale())
    {
    }
    // Each setter applies the whole rectangle at once, so changing several sides moves the zone
    // step by step, with the sides not yet set at their former values.
    void FixeGauche(int x) override { g_ = x, Applique(); }
    void FixeHaut(int y) override { h_ = y, Applique(); }
    void FixeLargeur(int l) override { l_ = l, Applique(); }
    void FixeHauteur(int h) override { ht_ = h, Applique(); }
    int DonneLargeur() const override { return l_; }
    int DonneHauteur() const override { return ht_; }

private:
    // Widths and heights here are outer sizes, paddings and borders included; Positionne has to
    // take them off to get the content size.
    void Applique() { z_.Positionne(g_, h_, l_, ht_); }
    TTableauZoneType& z_;
    int g_, h_, l_, ht_;
};

// The designer's reading of its surfaces for the zone census.
class SurfacesLues : public TServicesSurfaceQRB {
public:
    bool LitSurfaces() const override { return true; }
    int DonneNombreZones(const TStructFenetreIntegree* s) override
    {
        // Empty slots are counted as well, so that the indexes passed to DonneZone match the
        // positions in the list.
        return static_cast<int>(s->DonneListeZones().size());
    }
    bool DonneZone(const TStructFenetreIntegree* s, int i, std::uint16_t& type, std::string& id,
                   const TStructFenetreIntegree*& interne) override
    {
        const TTableauZoneType* z = s->DonneListeZones()[static_cast<size_t>(i)];
        // An empty slot answers false and leaves the output arguments as they were.
        if (!z)
            return false;
        type = z->CodeType;
        id = z->Id;
        // No inner surface is reported, even for a container, so a census sees just the zones
        // placed directly on the surface.
        interne = nullptr;
        return true;
    }
};

class LignesInspecteur : public ::testing::Test {
protected:
    void SetUp() override { Ouvre("        TypeTraitement=2\n"); }

    // Opens a screen of that configuration, with its form on the window.
    void Ouvre(const std::string& config)
    {
        // The zones go first: they were built on blocks of the current structure, which is
        // destroyed when doc receives the new one.
        fenetre.DonneStructure()->VideZones();
        doc = Document(Ecran(config));
        std::vector<TFormulaireQRB*> formulaires;
        Traitement()->RecenseFormulaires(formulaires);
        // The form belongs to doc, so this pointer is renewed with each screen. at() throws if the
        // configuration gave no form, which stops the test here instead of further on.
        formulaire = formulaires.at(0);
        // Form and surface are linked both ways: the form knows where it is drawn, and the surface
        // knows the form and the block its zones belong to.
        formulaire->Surface = fenetre.DonneStructure();
        fenetre.DonneStructure()->Formulaire = formulaire;
        fenetre.DonneStructure()->Traitement = Traitement();
        fenetre.LargeurBande = 5;
        fenetre.LargeurPanneauGauche = 3;
        fenetre.HauteurPanneauHaut = 4;
        // Cleared last, so that a later check of modifie tells only of what the test itself did.
        fenetre.modifie = false;
    }
    TtplBlocQRB* Traitement() { return doc->TrouveBloc("tpl_traitement", 0); }
    // A zone placed on the window (owned by it), with a control at (23, 34) of content 100 x 17
    // and left and right paddings 4 and borders 1.
    ZoneTest& Place(std::uint16_t code, const std::string& id)
    {
        // The raw pointer is kept because the surface takes ownership on the next line. The
        // returned reference stays good until the surface is emptied, as Ouvre does.
        auto* z = new ZoneTest(fenetre.DonneStructure(), Traitement(), code);
        fenetre.DonneStructure()->Ajoute(std::unique_ptr<TTableauZoneType>(z));
        z->Id = id;
        FauxControle* c = z->CreeControle(&fenetre, 23, 34, 100, 17);
        c->AffecteMarges(4, 0, 4, 0);
        c->AffecteBordures(1, 0, 1, 0);
        // Paddings and borders are held twice: those of the control make its outer size, 100 + 4 +
        // 4 + 1 + 1 = 110, while those of the zone feed DeltaWidth in the written line. They are
        // set alike here.
        z->MargeGauche = z->MargeDroite = 4;
        z->LargeurBordureGauche = z->LargeurBordureDroite = 1;
        return *z;
    }
    // The zone line as a file holds it: the placeholders of UTF-8 texts replaced by their text.
    std::string Ligne(TTableauZoneType& z)
    {
        std::string t;
        z.EcritLigneZone(t, "    ");
        const std::string debut = "id-langue-utf8=", fin = "#~%*&";
        // Each placeholder, from "id-langue-utf8=" to the end of "#~%*&", gives way to the stored
        // text, which already carries its own "BulleAide|RU=" in front. Lines can then be compared
        // without regard to the identifiers.
        for (size_t p = t.find(debut); p != std::string::npos; p = t.find(debut, p)) {
            const size_t f = t.find(fin, p);
            const std::string id = t.substr(p + debut.size(), f - p - debut.size());
            const std::string texte = doc->Traductions.at(id);
            t.replace(p, f + fin.size() - p, texte);
            // The search resumes after the inserted text, so its content is never taken for a
            // placeholder.
            p += texte.size();
        }
        return t;
    }
    std::string Entree(std::string_view bloc, std::string_view id)
    {
        // An identifier without an entry reads as an empty string, which the renaming test relies
        // on.
        return TFormulaireQRB::LitFormuleZone(formulaire, bloc, id);
    }
    bool Montre(std::string_view libelle) const
    {
        // Section titles are stored in the same field as captions, so this finds sections as well
        // as value rows.
        for (const LigneVue& v : inspecteur.vues)
            if (v.libelle == libelle)
                return true;
        return false;
    }
    const LigneVue* Vue(std::string_view libelle) const
    {
        // The first row with that caption is returned. The pointer leads into vues, which the
        // inspector clears each time it is shown, so it must not be kept across another call of
        // AfficheProprietes.
        for (const LigneVue& v : inspecteur.vues)
            if (v.libelle == libelle)
                return &v;
        return nullptr;
    }

    EnvironnementZones env;
    FauxInspecteur inspecteur;
    // Holds the address of inspecteur and is declared after it, so it is destroyed first. The same
    // order holds for the surfaces below.
    plat::ServiceInstalle<TServiceInspecteur> installe{&inspecteur};
    SurfacesLues surfaces;
    plat::ServiceInstalle<TServicesSurfaceQRB> surfacesInstallees{&surfaces};
    // Declared before fenetre, hence destroyed after it: the window's zones refer to blocks of
    // this structure.
    std::unique_ptr<TStructureQRB> doc;
    FausseFenetre fenetre;
    TFormulaireQRB* formulaire = nullptr;
};

TEST_F(LignesInspecteur, RowsOfAnInputZoneOnAScreen)
{
    ZoneTest& z = Place(ZONE_SAISIE, "CLIENT.NOM");
    z.ClasseCSS = "titre";
    *z.BulleAide->DonneChaine(0) = "Nom";
    *z.BulleAide->DonneChaine(1) = "Name";
    *z.BulleAideUTF8->DonneChaine(0) = "\xD0\x98\xD0\xBC\xD1\x8F";
    z.MasqueSaisie = "999";
    z.Invisible = true;
    // The entries are stored in the form under the zone's identifier, not in the zone, so the
    // identifier must be the one given to Place for the rows to show them.
    TFormulaireQRB::EcritFormuleZone(formulaire, "tpl_formule_creation", "CLIENT.NOM", "=1");
    TFormulaireQRB::EcritFormuleZone(formulaire, "tpl_style_toujours", "CLIENT.NOM", "rouge");
    // Cancel is enough here, since the inspector records the rows before it answers.
    inspecteur.reponse = false;
    EXPECT_FALSE(z.AfficheProprietes(&fenetre, nullptr, false));

    // The order of the rows is part of the check. Positions have the band and panels taken off, 23
    // - 5 - 3 = 15 and 34 - 4 = 30, and the width is the outer one, 110 for a content of 100.
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "CLIENT.NOM"},
        {"-", "", ""},
        {"...StyleAssocie", A("Classe CSS spécifique"), "titre"},
        {"section", A("Paramètres généraux"), ""},
        {"texte", "Bulle d'aide (FR)", "Nom"},
        {"texte", "Bulle d'aide (EN)", "Name"},
        {"utf8", "Bulle d'aide (RU)", "\xD0\x98\xD0\xBC\xD1\x8F"},
        {"texte", "Indicateur de saisie (FR)", ""},
        {"texte", "Indicateur de saisie (EN)", ""},
        {"utf8", "Indicateur de saisie (RU)", ""},
        {"texte", "Masque saisie (9=chiffre, a=lettre - ex: (99) 99-99-99-99)", "999"},
        {"combo:Oui;Non", A("Système"), "Non"},
        {"combo:Oui;Non", "Invisible", "Oui"},
        {"-", "", ""},
        {"section", A("Formule permettant d'affecter une valeur à la zone"), ""},
        {"...Formule", A("Formule exécutée en création de fiche"), "=1"},
        {"...Formule", A("Formule toujours exécutée"), ""},
        {"-", "", ""},
        {"section",
         A("Association d'un STYLE conditionnel à la zone : Nom d'une classe CSS pour le visuel / symboles pour "
           "cacher ou inhiber la zone"),
         ""},
        {"...Formule/style", A("Style exécuté en création de fiche"), ""},
        {"...Formule/style", A("Style toujours exécuté"), "rouge"},
        {"-", "", ""},
        {"section", "Positionnement/Dimensions", ""},
        {"texte", "Gauche", "15 pixels"},
        {"texte", "Haut", "30 pixels"},
        {"texte", "Largeur", "110 pixels"},
        {"texte", "Hauteur", "17 pixels"},
        {"combo:Gauche;Droite;Gauche-Droite", "Ancrage horizontal", "Gauche"},
        {"combo:Haut;Bas", "Ancrage vertical", "Haut"},
    };
    EXPECT_EQ(inspecteur.vues, attendu);
    std::string titre;
    DonneLibelleTypeZone(ZONE_SAISIE, titre);
    EXPECT_EQ(inspecteur.titreVu, titre);
    // The formula editor's zone list: the screen's value zones, sorted by identifier.
    Place(ZONE_LIBELLE, "AVANT");
    Place(ZONE_CADRE, "CADRE");
    z.AfficheProprietes(&fenetre, nullptr, false);
    // Three zones stand on the screen but two are listed: the frame holds no value. AVANT comes
    // first although it was placed after CLIENT.NOM.
    ASSERT_EQ(z.ListeChampsFormules->DonneNombre(), 2);
    EXPECT_EQ(*z.ListeChampsFormules->DonneCellule(0, 0), "AVANT");
    EXPECT_EQ(*z.ListeChampsFormules->DonneCellule(1, 0), "CLIENT.NOM");
}

TEST_F(LignesInspecteur, RowsDependOnTheZoneAndTheScreen)
{
    struct Cas {
        const char* nom;
        const char* config;
        bool impression;
        std::uint16_t code;
        std::vector<const char*> montres;    // UTF-8 captions
        std::vector<const char*> absents;
        const char* ancrageHorizontal;       // choices, or null when there is no such row
    };
    // Each case names rows that must be there and rows that must not. Moving from TypeTraitement 2
    // to 3 changes the captions from "fiche" to "ligne", a check box loses the Gauche-Droite
    // choice, and the print layouts have no anchor row at all.
    const Cas cas[] = {
        {"chart", "        TypeTraitement=2\n", false, ZONE_GRAPHIQUE,
         {"Positionnement/Dimensions", "Gauche", "Largeur"},
         {"Paramètres généraux"_utf8, "Bulle d'aide (FR)", "Invisible", "Style toujours exécuté"_utf8},
         "Gauche;Droite;Gauche-Droite"},
        {"print layout field", "        TypeTraitement=2\n", true, ZONE_CHAMP,
         {"Paramètres généraux"_utf8, "Invisible", "Gauche"},
         {"Bulle d'aide (FR)", "Système"_utf8, "Ancrage horizontal", "Style toujours exécuté"_utf8}, nullptr},
        {"print layout label", "        TypeTraitement=2\n", true, ZONE_LIBELLE,
         {"Gauche", "Hauteur"}, {"Paramètres généraux"_utf8, "Invisible"}, nullptr},
        {"check box", "        TypeTraitement=2\n", false, ZONE_CASE_A_COCHER,
         {"Formule toujours exécutée"_utf8, "Style toujours exécuté"_utf8}, {"Indicateur de saisie (FR)"}, "Gauche;Droite"},
        {"button", "        TypeTraitement=2\n", false, ZONE_BOUTON,
         {"Style exécuté en création de fiche"_utf8},
         {"Formule toujours exécutée"_utf8, "Zone Fixée en cas de scrolling horizontal"_utf8}, "Gauche;Droite;Gauche-Droite"},
        {"multi-line form", "        TypeTraitement=3\n", false, ZONE_MEMO,
         {"Formule exécutée en création de ligne"_utf8, "Style exécuté en création de ligne"_utf8,
          "Zone Fixée en cas de scrolling horizontal"_utf8},
         {"Formule exécutée en création de fiche"_utf8, "Style exécuté en création de fiche"_utf8},
         "Gauche;Droite;Gauche-Droite"},
        {"advanced list", "        TypeTraitement=1\n", false, ZONE_SAISIE, {"Gauche"},
         {"Bulle d'aide (FR)", "Invisible"}, "Gauche;Droite;Gauche-Droite"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ouvre(c.config);
        // Set after Ouvre, which builds a new structure and would lose the flag.
        doc->Impression = c.impression;
        ZoneTest& z = Place(c.code, "Z1");
        inspecteur.reponse = false;
        z.AfficheProprietes(&fenetre, nullptr, false);
        for (const char* l : c.montres)
            EXPECT_TRUE(Montre(A(l))) << l;
        for (const char* l : c.absents)
            EXPECT_FALSE(Montre(A(l))) << l;
        const LigneVue* ancrage = Vue("Ancrage horizontal");
        // Stops the case when the row is present but not expected, or the reverse; the comparison
        // below then has a choice list to read.
        ASSERT_EQ(ancrage != nullptr, c.ancrageHorizontal != nullptr);
        if (ancrage) {
            EXPECT_EQ(ancrage->genre, std::string("combo:") + c.ancrageHorizontal);
        }
    }
}

TEST_F(LignesInspecteur, NeutralisingRowInPlaceOfSystem)
{
    ZoneTest& z = Place(ZONE_LIBELLE, "L1");
    TListeLignesInspecteur lignes;
    // The rows are built and applied directly, without the inspector, so the value is set on the
    // row itself before it is read back.
    z.AjouteLignesGenerales(lignes, true, false);
    ASSERT_NE(ChercheLigneInspecteur(lignes, A("Neutraliser les caractères HTML")), nullptr);
    EXPECT_EQ(ChercheLigneInspecteur(lignes, A("Système")), nullptr);
    ChercheLigneInspecteur(lignes, A("Neutraliser les caractères HTML"))->Valeur = "Oui";
    z.AppliqueLignesGenerales(lignes, nullptr);
    EXPECT_TRUE(z.CaracteresHtmlNeutralisesOk);
    // There was no row for this field, so applying the rows leaves it alone.
    EXPECT_FALSE(z.Systeme);
}

TEST_F(LignesInspecteur, EditedRowsGoBackIntoTheZone)
{
    ZoneTest& z = Place(ZONE_SAISIE, "CLIENT.NOM");
    z.Invisible = true;
    // Sizes are accepted with or without the word "pixels". These values are typed into the rows
    // as they are shown, and the zone gets them once OK is answered.
    inspecteur.saisies = {
        {"Bulle d'aide (EN)", "Surname"},
        {"Bulle d'aide (RU)", "\xD0\xA4\xD0\xB0\xD0\xBC"},
        {"Indicateur de saisie (FR)", "ex : Dupont"},
        {"Invisible", "Non"},
        {A("Système"), "Oui"},
        {"Gauche", "50 pixels"},
        {"Haut", "7"},
        {"Largeur", "210 pixels"},
        {"Ancrage horizontal", "Droite"},
        {"Ancrage vertical", "Bas"},
        {A("Classe CSS spécifique"), "cadre"},
    };
    FauxControle* c = static_cast<FauxControle*>(z.Controle);
    EXPECT_TRUE(z.AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(*z.BulleAide->DonneChaine(1), "Surname");
    EXPECT_EQ(*z.BulleAideUTF8->DonneChaine(0), "\xD0\xA4\xD0\xB0\xD0\xBC");
    EXPECT_EQ(*z.IndicateurSaisie->DonneChaine(0), "ex : Dupont");
    EXPECT_FALSE(z.Invisible);
    EXPECT_TRUE(z.Systeme);
    EXPECT_FALSE(c->EstVisible());   // a system zone's control is hidden
    // The typed position is relative to the form, so the offsets are added back: 50 + 5 + 3 = 58,
    // and 7 + 4 = 11 for the top.
    EXPECT_EQ(c->gauche, 58);
    EXPECT_EQ(c->haut, 11);
    EXPECT_EQ(c->DonneLargeurContenu(), 200);   // outer 210 less paddings and borders
    EXPECT_EQ(z.AncrageHorizontal, 2);
    EXPECT_EQ(z.AncrageVertical, 2);
    EXPECT_TRUE(fenetre.modifie);
    // Width is the content size, 210 - 10 = 200, and the right anchor brings DeltaWidth=10 for the
    // paddings and borders. Invisible is gone from the line because "Non" is the default state and
    // is not written.
    EXPECT_EQ(Ligne(z), "    [Type=OBJET_SAISIE_HTML,Id=CLIENT.NOM,ClasseCSS=cadre,BulleAide|EN=Surname,"
                        "BulleAide|RU=\xD0\xA4\xD0\xB0\xD0\xBC,IndicateurSaisie|FR=ex : Dupont,Systeme=Oui,Left=50,Top=7,"
                        "Width=200,Height=17,DeltaWidth=10,AncrageHorizontal=ANCRAGE_DROITE,"
                        "AncrageVertical=ANCRAGE_BAS]\r\n");
}

TEST_F(LignesInspecteur, CancelChangesNothing)
{
    ZoneTest& z = Place(ZONE_SAISIE, "A");
    TFormulaireQRB::EcritFormuleZone(formulaire, "tpl_formule_toujours", "A", "=2");
    const std::string avant = Ligne(z);
    inspecteur.reponse = false;
    // The scripted inspector fills in the rows even when it answers Cancel, so this proves that
    // edited rows are dropped, not merely that nothing was typed.
    inspecteur.saisies = {{"Identifiant", "B"}, {"Largeur", "300"}, {A("Formule toujours exécutée"), ""}};
    EXPECT_FALSE(z.AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(Ligne(z), avant);
    EXPECT_EQ(Entree("tpl_formule_toujours", "A"), "=2");
    EXPECT_FALSE(fenetre.modifie);
}

TEST_F(LignesInspecteur, RenamingMovesTheEntriesOfAZoneAlone)
{
    const char* blocs[] = {"tpl_formule_creation", "tpl_formule_toujours", "tpl_style_creation", "tpl_style_toujours"};
    // The entries are shared by all zones of the same identifier. Alone, the zone takes them along
    // to B; with a second zone named A, they must stay under A, or that zone would lose its
    // formulas.
    for (bool autreZoneA : {false, true}) {
        SCOPED_TRACE(autreZoneA ? "another zone named A" : "the only zone named A");
        Ouvre("        TypeTraitement=2\n");
        ZoneTest& z = Place(ZONE_SAISIE, "A");
        if (autreZoneA)
            Place(ZONE_LIBELLE, "A");
        for (const char* b : blocs)
            TFormulaireQRB::EcritFormuleZone(formulaire, b, "A", std::string(b) + "-A");
        // The format is kept on the processing block and has no row among those shown, unlike the
        // formulas and styles kept on the form.
        TtplBlocQRB::EcritFormatZone(Traitement(), "A", "N2");
        inspecteur.saisies = {{"Identifiant", "B"}, {A("Style toujours exécuté"), "vert"}};
        ASSERT_TRUE(z.AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(z.Id, "B");
        for (const char* b : blocs) {
            // The style typed in the same dialog wins over the one carried from A, so the edit
            // must not be overwritten by the move.
            const std::string attendu = std::string(b) == "tpl_style_toujours" ? "vert" : std::string(b) + "-A";
            EXPECT_EQ(Entree(b, "B"), attendu) << b;
            EXPECT_EQ(Entree(b, "A"), autreZoneA ? std::string(b) + "-A" : "") << b;
        }
        // The format moves or stays but is not copied: with another zone named A, B ends up
        // without one, although it did get the formulas.
        EXPECT_EQ(TtplBlocQRB::LitFormatZone(Traitement(), "B"), autreZoneA ? "" : "N2");
        EXPECT_EQ(TtplBlocQRB::LitFormatZone(Traitement(), "A"), autreZoneA ? "N2" : "");
    }
}

TEST_F(LignesInspecteur, EmptyingAFormulaRowDeletesItsEntry)
{
    ZoneTest& z = Place(ZONE_SAISIE, "A");
    TFormulaireQRB::EcritFormuleZone(formulaire, "tpl_formule_toujours", "A", "=2");
    inspecteur.saisies = {{A("Formule toujours exécutée"), ""}, {A("Formule exécutée en création de fiche"), "=3"}};
    ASSERT_TRUE(z.AfficheProprietes(&fenetre, nullptr, false));
    // The entry itself is removed, not left with an empty value; the block that held it is still
    // found, without children.
    EXPECT_EQ(formulaire->DonneBlocDetenteur()->ChercheBloc("tpl_formule_toujours", true)->Enfants.size(), 0u);
    EXPECT_EQ(Entree("tpl_formule_creation", "A"), "=3");
}

TEST_F(LignesInspecteur, ListColumnSizeAutomaticOrFixed)
{
    // An empty configuration gives TypeTraitement 0, where a zone has a size of its own but no
    // position and no anchors.
    Ouvre("");
    ZoneTest& z = Place(ZONE_SAISIE, "C");
    ASSERT_EQ(z.TypeTraitement, 0);
    z.Largeur = 80;
    inspecteur.saisies = {{"Largeur", "Auto"}, {"Hauteur", "25 pixels"}};
    ASSERT_TRUE(z.AfficheProprietes(&fenetre, nullptr, false));
    // The inspector records a row before it types into it, so these are the former values: 80 for
    // the width, and "Auto" for a height of 0.
    EXPECT_EQ(*Vue("Largeur"), (LigneVue{"combo:Auto+", "Largeur", "80 pixels"}));
    EXPECT_EQ(*Vue("Hauteur"), (LigneVue{"combo:Auto+", "Hauteur", "Auto"}));
    EXPECT_FALSE(Montre("Gauche"));
    EXPECT_FALSE(Montre("Ancrage horizontal"));
    // "Auto" is stored as 0, and a size of 0 is not written, so the line keeps Height alone.
    EXPECT_EQ(z.Largeur, 0);
    EXPECT_EQ(z.Hauteur, 25);
    EXPECT_EQ(Ligne(z), "    [Type=OBJET_SAISIE_HTML,Id=C,Height=25]\r\n");
}

// Accepting the rows unchanged keeps the outer size: a zone with paddings and borders does not
// grow, through the selection frame or without one.
TEST_F(LignesInspecteur, UnchangedSizeKeepsPaddingsAndBordersOut)
{
    for (bool avecCadre : {false, true}) {
        SCOPED_TRACE(avecCadre ? "frame" : "no frame");
        Ouvre("        TypeTraitement=2\n");
        ZoneTest& z = Place(ZONE_MEMO, "M");
        // Replaces the paddings given by Place with uneven ones, so that a mix-up between sides or
        // between width and height would show: 8 + 2 = 10 across, and 5 + 2 = 7 down.
        z.Controle->AffecteMarges(4, 2, 4, 3);
        z.Controle->AffecteBordures(1, 1, 1, 1);
        const std::string avant = Ligne(z);
        // Made after the paddings and borders are set, since it copies the outer size when built.
        CadreZone cadre(z);
        ASSERT_TRUE(z.AfficheProprietes(&fenetre, avecCadre ? &cadre : nullptr, false));
        EXPECT_EQ(Vue("Largeur")->valeur, "110 pixels");
        EXPECT_EQ(Vue("Hauteur")->valeur, "24 pixels");
        // The row shows 110 but the content must stay at 100. If the outer size were taken for the
        // content size, each OK would add another 10 pixels.
        EXPECT_EQ(z.Controle->DonneLargeurContenu(), 100);
        EXPECT_EQ(z.Controle->DonneHauteurContenu(), 17);
        EXPECT_EQ(Ligne(z), avant);
        EXPECT_FALSE(fenetre.modifie);
        // A new outer width gives the content that width less the box.
        inspecteur.saisies = {{"Largeur", "150"}};
        ASSERT_TRUE(z.AfficheProprietes(&fenetre, avecCadre ? &cadre : nullptr, false));
        EXPECT_EQ(z.Controle->DonneLargeurContenu(), 140);
        EXPECT_EQ(z.Controle->DonneLargeurTotale(), 150);
        // The typed values belong to the fixture and survive Ouvre; left in place, they would
        // change the zone in the second pass, which starts with an unchanged OK.
        inspecteur.saisies.clear();
    }
}

// Every row value goes out and comes back as it was: an unchanged OK leaves the zone line
// byte for byte, 8-bit texts with bytes 0x80-0xFF and the UTF-8 texts of a UTF-8 dossier included.
TEST_F(LignesInspecteur, UnchangedOkLeavesTheLineByteIdentical)
{
    std::string octets;
    // The counter is an int because an 8-bit type could not go past 0xFF, and the loop would not
    // end.
    for (int b = 0x80; b <= 0xFF; ++b)
        octets += static_cast<char>(b);
    struct Cas {
        const char* nom;
        const char* config;
        bool impression;
        const char* charset;
    };
    const Cas cas[] = {
        {"8-bit dossier", "        TypeTraitement=2\n", false, "ISO-8859-15"},
        {"UTF-8 dossier, multi-line form", "        TypeTraitement=3\n", false, "UTF-8"},
        {"print layout", "        TypeTraitement=2\n", true, "ISO-8859-15"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Set before the screen is opened, so that the structure, the zone and its rows are all
        // made under this character set.
        env.Generaux().CharSet = c.charset;
        Ouvre(c.config);
        doc->Impression = c.impression;
        // The identifier takes bytes 0x80 to 0x83, and the class below 0xE0 to 0xFF. The formula
        // entry is stored under this identifier, so it has to survive the round trip as a key too.
        ZoneTest& z = Place(ZONE_SAISIE, "CLIENT.NOM" + octets.substr(0, 4));
        z.ClasseCSS = "titre " + octets.substr(96);
        z.NomCleLien = "LIEN\xE9";
        z.NomCleAide = "AIDE";
        z.NomCleCombo = "COMBO";
        z.ShortCut = "Ctrl+K";
        *z.BulleAide->DonneChaine(0) = "Nom, [requis] " + octets;
        *z.BulleAide->DonneChaine(1) = "  Name with blanks  ";
        *z.BulleAideUTF8->DonneChaine(0) = "\xD0\x98\xD0\xBC\xD1\x8F, \xE2\x82\xAC";
        *z.IndicateurSaisie->DonneChaine(0) = octets.substr(0, 32);
        *z.IndicateurSaisieUTF8->DonneChaine(0) = "\xD0\xA4";
        z.MasqueSaisie = "(99) 99";
        z.Invisible = z.CaracteresHtmlNeutralisesOk = z.ColonneFusionnee = true;
        z.ZoneFixeSiScrollingHorizontal = true;
        z.MobileOk = true;
        z.Row = 3;
        z.RequeteVirtuellePrivee = "SELECT a,b FROM t WHERE x IN [1] AND y='\xE9'";
        z.TypeRequeteVirtuellePrivee = "A";
        *z.ValeurVirtuellePrivee->DonneChaine(0) = "v\xE0";
        *z.ValeurVirtuellePrivee->DonneChaine(2) = "v3";
        z.AncrageHorizontal = 3;
        z.AncrageVertical = 2;
        // A value with more decimals than the line writes: if it were read back from a rounded
        // text, the field would change.
        z.GaucheMm = 12.345f;
        z.HautMm = 3.1f;
        z.LargeurMm = 40.25f;
        z.HauteurMm = 7.1f;
        TFormulaireQRB::EcritFormuleZone(formulaire, "tpl_formule_toujours", z.Id, "=\"" + octets + "\"");
        const std::string avant = Ligne(z);
        const float gaucheMm = z.GaucheMm;
        CadreZone cadre(z);
        ASSERT_TRUE(z.AfficheProprietes(&fenetre, &cadre, false));
        EXPECT_EQ(Ligne(z), avant);
        // Compared exactly, unlike the line, where two decimals could hide a small change.
        EXPECT_EQ(z.GaucheMm, gaucheMm);
        if (!c.impression) {
            EXPECT_EQ(Entree("tpl_formule_toujours", z.Id), "=\"" + octets + "\"");
        }
        EXPECT_EQ(z.Controle->DonneLargeurContenu(), 100);
        EXPECT_EQ(z.Controle->DonneGauche(), 23);
        // An OK that changes nothing must not mark the window as modified either.
        EXPECT_FALSE(fenetre.modifie);
    }
}

// A class defined on the identifier in the theme's custom style sheet is shown with the marker;
// the marker never reaches the zone.
TEST_F(LignesInspecteur, ClassMarkedWhenTheIdentifierHasAStyle)
{
    vttest::TempDir dossier;
    std::filesystem::create_directories(dossier.path() / "system" / "theme");
    // The rule is on the identifier, "#CLIENT", not on a class, and that is what brings the marker
    // into the row.
    vttest::WriteBytes(dossier.path() / "system" / "theme" / "custom.css", "#CLIENT { color: red; }\r\n");
    TDossierOuvert ouvert(dossier.str(), dossier.str(), "d");
    DossierOuvert = &ouvert;
    ZoneTest& z = Place(ZONE_SAISIE, "CLIENT");
    z.ClasseCSS = "titre";
    const std::string avant = Ligne(z);
    const std::string marque = A("titre+#Style défini sur l'identifiant de l'objet#");
    ASSERT_TRUE(z.AfficheProprietes(&fenetre, nullptr, false));
    // The row shows the class, a "+" and the marker. The zone must get back "titre" alone, or the
    // marker would end up in the saved line.
    EXPECT_EQ(Vue(A("Classe CSS spécifique"))->valeur, marque);
    EXPECT_EQ(z.ClasseCSS, "titre");
    EXPECT_EQ(Ligne(z), avant);
    // Shown twice, marked once; another identifier, no marker.
    TListeLignesInspecteur lignes;
    // Rows are added at the end of the list, so back() is the one just made. The zone's class
    // still has no marker, which is why a second row does not carry it twice.
    z.AjouteLigneClasseCSS(lignes, "input", "saisie");
    EXPECT_EQ(lignes.back()->Valeur, marque);
    EXPECT_EQ(lignes.back()->ElementHTML, "input");
    EXPECT_EQ(lignes.back()->ClasseBuilder, "saisie");
    EXPECT_EQ(lignes.back()->IdentifiantObjet, "CLIENT");
    z.Id = "AUTRE";
    z.AjouteLigneClasseCSS(lignes, "input", "saisie");
    // The sheet has no rule for "#AUTRE", so the class is shown as it is.
    EXPECT_EQ(lignes.back()->Valeur, "titre");
    // ouvert is a local of this test, so the global must not keep its address.
    DossierOuvert = nullptr;
}

TEST_F(LignesInspecteur, IdentifierRowCarriesTheWizardOptionsAndThePrivateField)
{
    ZoneTest& z = Place(ZONE_CHAMP, "T.F");
    z.RequeteVirtuellePrivee = "SELECT 1";
    z.TypeRequeteVirtuellePrivee = "N";
    *z.ValeurVirtuellePrivee->DonneChaine(1) = "one";
    TListeLignesInspecteur lignes;
    // The returned pointer does not own the row: it belongs to lignes, where a separator follows
    // it. It may be used as long as the list keeps the row.
    TParamValeurInspecteur* l = z.AjouteLigneIdentifiant(lignes, true, true, false, true);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_TRUE(lignes[1]->EstSeparateur());
    EXPECT_TRUE(l->Obligatoire);
    EXPECT_EQ(l->MessageObligatoire, "Identifiant obligatoire");
    EXPECT_EQ(l->TypeObjet, ZONE_CHAMP);
    EXPECT_TRUE(l->Identifiant.IdChampBDDInterdit);
    EXPECT_FALSE(l->Identifiant.IdLibreInterdit);
    EXPECT_TRUE(l->Identifiant.ChampVirtuelPrive);
    // The wizard changes the private field.
    l->Valeur = "T.G";
    // The wizard's changes are made on the row; the zone gets them when the rows are applied.
    l->Identifiant.SourceChampVirtuel = "SELECT 2";
    l->Identifiant.TypeChampVirtuel = "A";
    *l->Identifiant.ValeursChampVirtuel->DonneChaine(0) = "un";
    z.AppliqueLignesGenerales(lignes, nullptr);
    EXPECT_EQ(z.Id, "T.G");
    EXPECT_EQ(z.RequeteVirtuellePrivee, "SELECT 2");
    EXPECT_EQ(z.TypeRequeteVirtuellePrivee, "A");
    EXPECT_EQ(*z.ValeurVirtuellePrivee->DonneChaine(0), "un");
    // The value at index 1 was not edited and comes back as it was.
    EXPECT_EQ(*z.ValeurVirtuellePrivee->DonneChaine(1), "one");
}

} // namespace
