// The field-zone line generator with fixed sizes: list columns, standard, multi-line and print
// forms, the forms found by their marks, escaped labels, and the cases that give no lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "models/GenerateurZones.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "tests/support/TestSupport.h"

namespace {

// Labels measure 8 pixels a character and 15 high; zones a fixed size per type, labels and inputs
// with `bordsLibelle` and `bordsSaisie` pixels of paddings and borders each way. Millimetres are a quarter of the
// pixels. Records the forms it was asked about and the current document.
class Mesureur : public TMesureurZones {
public:
    void Ouvre(TStructureQRB& document) override { ouvert = &document; }
    void Ferme() override { ++fermetures; }
    TTailleMesuree Mesure(TFormulaireQRB& f, std::uint16_t code, const std::string& texte) override
    {
        formulaires.push_back(&f);
        courantALaMesure = StructureQRBCourante;
        switch (code) {
        case ZONE_LIBELLE: return {8.0 * static_cast<double>(texte.size()), 15, bordsLibelle, bordsLibelle};
        case ZONE_SAISIE: return {120, 20, bordsSaisie, bordsSaisie};
        case ZONE_CHAMP: return {largeurChamp, 17};
        case ZONE_BOITE_COMBO: return {100, 20};
        case ZONE_CASE_A_COCHER: return {60, 18};
        case ZONE_MEMO: return {200, 40};
        default: return {90, 17};
        }
    }
    double EnMillimetres(TFormulaireQRB&, double pixels) override { return pixels / 4; }
    // As a window keeps a zone created there (records each call's left): with a width, a zone
    // wider than the window takes its width and one passing its right edge is moved back left;
    // with a height, likewise downward.
    void GardeDansFenetre(TFormulaireQRB&, int& gauche, int& haut, int& largeur, int& hauteur,
                          const TTailleMesuree&) override
    {
        gardes.push_back(gauche);
        Garde(largeurFenetre, gauche, largeur);
        Garde(hauteurFenetre, haut, hauteur);
    }
    static void Garde(int limite, int& debut, int& taille)
    {
        if (limite <= 0)
            return;
        taille = std::min(taille, limite);
        if (debut + taille > limite)
            debut = limite - taille;
    }

    int largeurFenetre = 0, hauteurFenetre = 0;
    int bordsSaisie = 0, bordsLibelle = 0;
    double largeurChamp = 90;
    std::vector<int> gardes;
    TStructureQRB* ouvert = nullptr;
    TStructureQRB* courantALaMesure = nullptr;
    int fermetures = 0;
    std::vector<TFormulaireQRB*> formulaires;
};

// One screen of the type; each text becomes one form (one context each).
std::string Modele(int type, std::initializer_list<const char*> formulaires)
{
    std::string s = "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=" + std::to_string(type) +
                    "\r\n[/tpl_config]\r\n";
    for (const char* f : formulaires)
        s += std::string("[tpl_contexte]\r\n[tpl_formulaire]\r\n") + f + "\r\n[/tpl_formulaire]\r\n[/tpl_contexte]\r\n";
    return s + "[/tpl_traitement]\r\n";
}

class Generateur : public ::testing::Test {
protected:
    Generateur()
    {
        bdd = std::make_unique<TGestionnaireBDD>("crm");
        auto& t = bdd->Tables.emplace_back(std::make_unique<TTableBDD>("t"));
        for (const auto& [nom, type] : {std::pair{"t.MONTANT", "N"}, {"t.QTE", "N"}, {"t.ID_T", "A"}}) {
            auto c = std::make_unique<TChampBDD>(t.get());
            c->Nom = nom;
            c->Type = type;
            t->Champs.push_back(std::move(c));
        }
        GestionnaireBDD = bdd.get();
    }
    ~Generateur() override { GestionnaireBDD = nullptr; }

    TZonesGenerees Genere(const std::string& type, const std::string& modele, std::vector<TChampChoisi> champs,
                          const std::string& libelles = "")
    {
        g.TypeTraitement = type;
        g.Champs = std::move(champs);
        g.NomZones = "ZONES";
        g.NomLibelles = libelles;
        g.FichierQRB = (dir.path() / "modele.qrb").string();
        if (!modele.empty())
            vttest::WriteBytes(g.FichierQRB, modele);
        return GenereLignesZones(g, mesureur);
    }

    vttest::TempDir dir;
    std::unique_ptr<TGestionnaireBDD> bdd;
    TGenerationZones g;
    Mesureur mesureur;
};

TEST_F(Generateur, ListColumnsPutKeysLastAsSystemColumnsWithTheLinkKey)
{
    g.NomCleLien = "FICHE";
    const TZonesGenerees s = Genere("0", "", {{"T.ID_T", "Id", "Alpha-num\xE9rique", ""},
                                              {"T.NOM", "Nom, pr\xE9nom", "Alpha-num\xE9rique", ""}});
    EXPECT_EQ(s.LignesLibelles, "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom\\, pr\xE9nom]\r\n"
                                "[Type=OBJET_LIBELLE_HTML,Texte|FR=Id,Systeme=Oui]");
    EXPECT_EQ(s.LignesZones, "[Type=OBJET_CHAMP_HTML,Id=T.NOM,NomCleLien=FICHE]\r\n"
                             "[Type=OBJET_CHAMP_HTML,Id=T.ID_T,NomCleLien=FICHE,Systeme=Oui]");
    EXPECT_EQ(s.ChampsChoisis, "T.ID_T\tId\tAlpha-num\xE9rique\r\nT.NOM\tNom, pr\xE9nom\tAlpha-num\xE9rique");
    EXPECT_EQ(mesureur.ouvert, nullptr);   // a list measures nothing

    g.NomCleLien.clear();
    EXPECT_EQ(Genere("0", "", {{"T.NOM", "Nom", "", ""}}).LignesZones, "[Type=OBJET_CHAMP_HTML,Id=T.NOM]");
}

// Labels left of their zones, each row 5 below the previous zone; a check box carries its label;
// key fields hidden at (0,0) after the others.
TEST_F(Generateur, StandardFormPlacesEachLabelAndZoneOnItsRow)
{
    const TZonesGenerees s =
        Genere("2", Modele(2, {"%%ZONES%%"}),
               {{"T.ID_T", "Id", "Alpha-num\xE9rique", "Saisie"},
                {"T.NOM", "ABCDE", "Alpha-num\xE9rique", "Saisie"},
                {"T.ACTIF", "Actif", "Bool\xE9" "en", "Case \xE0 cocher"},
                {"T.VILLE", "Nom, pr\xE9nom", "Alpha-num\xE9rique", "Combo"},
                {"T.NOTE", "Note", "M\xE9mo", "M\xE9mo"}});
    EXPECT_EQ(s.LignesZones,
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=ABCDE,Left=0,Top=0,Width=40,Height=15]\r\n"
              "[Type=OBJET_SAISIE_HTML,Id=T.NOM,Left=45,Top=0,Width=120,Height=20]\r\n"
              "[Type=OBJET_CASE_A_COCHER_HTML,Id=T.ACTIF,Left=0,Top=25,Width=60,Height=18,Texte|FR=Actif]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom\\, pr\xE9nom,Left=0,Top=48,Width=88,Height=15]\r\n"
              "[Type=OBJET_BOITE_COMBO_HTML,Id=T.VILLE,Left=93,Top=48,Width=100,Height=20]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Note,Left=0,Top=73,Width=32,Height=15]\r\n"
              "[Type=OBJET_MEMO_HTML,Id=T.NOTE,Left=37,Top=73,Width=200,Height=40]\r\n"
              "[Type=OBJET_SAISIE_HTML,Id=T.ID_T,Left=0,Top=0,Width=120,Height=20,Systeme=Oui]");
    EXPECT_EQ(s.LignesLibelles, "");
    EXPECT_EQ(g.ChampsY, 118);
    EXPECT_EQ(g.LibellesY, 118);
    ASSERT_NE(mesureur.ouvert, nullptr);
    EXPECT_EQ(StructureQRBCourante, nullptr);   // the temporary document is current no longer
    EXPECT_EQ(mesureur.courantALaMesure, mesureur.ouvert);
    EXPECT_EQ(mesureur.fermetures, 1);
}

// A standard form with start positions: each zone starts 5 pixels right of its label as drawn,
// from the label's left and past its paddings and borders.
TEST_F(Generateur, StandardFormStartPositions)
{
    struct Cas {
        double gaucheLibelles;
        int bordsLibelle;
        const char* gaucheZone;
    } const cas[] = {{0, 0, "45"}, {10, 0, "55"}, {0, 6, "51"}, {10, 6, "61"}};
    for (const Cas& c : cas) {
        g.ChampsX = 150;
        g.ChampsY = 10;
        g.LibellesX = c.gaucheLibelles;
        g.LibellesY = 10;
        mesureur.bordsLibelle = c.bordsLibelle;
        const TZonesGenerees s = Genere("2", Modele(2, {"%%ZONES%%"}), {{"T.NOM", "ABCDE", "", "Saisie"}});
        EXPECT_EQ(s.LignesZones, "[Type=OBJET_LIBELLE_HTML,Texte|FR=ABCDE,Left=" + std::to_string(static_cast<int>(c.gaucheLibelles)) +
                                     ",Top=10,Width=40,Height=15]\r\n[Type=OBJET_SAISIE_HTML,Id=T.NOM,Left=" +
                                     c.gaucheZone + ",Top=10,Width=120,Height=20]");
    }
}

// Every positioned zone of a screen is handed to the window to be kept inside it; key zones,
// hidden at (0,0), and print layouts (in millimetres) are not.
TEST_F(Generateur, ScreenZonesAreKeptInsideTheirWindow)
{
    mesureur.largeurFenetre = 150;
    const TZonesGenerees s = Genere("2", Modele(2, {"%%ZONES%%"}),
                                    {{"T.ID_T", "Id", "", "Saisie"}, {"T.NOM", "ABCDE", "", "Saisie"}});
    EXPECT_EQ(s.LignesZones, "[Type=OBJET_LIBELLE_HTML,Texte|FR=ABCDE,Left=0,Top=0,Width=40,Height=15]\r\n"
                             "[Type=OBJET_SAISIE_HTML,Id=T.NOM,Left=45,Top=0,Width=105,Height=20]\r\n"
                             "[Type=OBJET_SAISIE_HTML,Id=T.ID_T,Left=0,Top=0,Width=120,Height=20,Systeme=Oui]");
    EXPECT_EQ(mesureur.gardes, (std::vector<int>{0, 45}));
    mesureur.gardes.clear();
    Genere("4", Modele(4, {"%%LIBELLES%%", "%%ZONES%%"}), {{"T.MONTANT", "Montant", "", ""}}, "LIBELLES");
    EXPECT_TRUE(mesureur.gardes.empty());
}

// Rows stay where they are placed, one below the other, however low the window: the window
// bounds widths only, and no zone is moved up or shortened.
TEST_F(Generateur, StandardFormRowsGrowDownwardPastTheWindowsHeight)
{
    mesureur.largeurFenetre = 400;
    mesureur.hauteurFenetre = 50;
    const TZonesGenerees s = Genere("2", Modele(2, {"%%ZONES%%"}),
                                    {{"T.NOM", "Nom", "", "Saisie"},
                                     {"T.NOTE", "Note", "", "M\xE9mo"},
                                     {"T.VILLE", "Ville", "", "Saisie"},
                                     {"T.ACTIF", "Actif", "", "Case \xE0 cocher"}});
    EXPECT_EQ(s.LignesZones, "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom,Left=0,Top=0,Width=24,Height=15]\r\n"
                             "[Type=OBJET_SAISIE_HTML,Id=T.NOM,Left=29,Top=0,Width=120,Height=20]\r\n"
                             "[Type=OBJET_LIBELLE_HTML,Texte|FR=Note,Left=0,Top=25,Width=32,Height=15]\r\n"
                             "[Type=OBJET_MEMO_HTML,Id=T.NOTE,Left=37,Top=25,Width=200,Height=40]\r\n"
                             "[Type=OBJET_LIBELLE_HTML,Texte|FR=Ville,Left=0,Top=70,Width=40,Height=15]\r\n"
                             "[Type=OBJET_SAISIE_HTML,Id=T.VILLE,Left=45,Top=70,Width=120,Height=20]\r\n"
                             "[Type=OBJET_CASE_A_COCHER_HTML,Id=T.ACTIF,Left=0,Top=95,Width=60,Height=18,Texte|FR=Actif]");
    EXPECT_EQ(g.ChampsY, 118);
}

// Every field has its label and a visible width: a file field is an embedded file, a field
// without a size a database field zone of the narrowest width, an input left no room by the
// window keeps that width past its edge; a row is as high as its zone's paddings and borders
// make it.
TEST_F(Generateur, StandardFormGivesEveryFieldItsLabelAndAVisibleWidth)
{
    mesureur.largeurChamp = 0;
    mesureur.bordsSaisie = 4;
    mesureur.largeurFenetre = 100;
    const TZonesGenerees s = Genere("2", Modele(2, {"%%ZONES%%"}),
                                    {{"T.PIECE", "Pi\xE8" "ce", "Fichier encapsul\xE9", ""},
                                     {"T.CALCUL", "Calcul", "Virtuel", ""},
                                     {"T.VILLE", "Nom, pr\xE9nom", "", "Saisie"},
                                     {"T.NOM", "Nom", "", "Saisie"}});
    EXPECT_EQ(s.LignesZones,
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Pi\xE8" "ce,Left=0,Top=0,Width=40,Height=15]\r\n"
              "[Type=OBJET_FICHIER_ENCAPSULE_HTML,Id=T.PIECE,Left=45,Top=0,Width=55,Height=17]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Calcul,Left=0,Top=22,Width=48,Height=15]\r\n"
              "[Type=OBJET_CHAMP_HTML,Id=T.CALCUL,Left=53,Top=22,Width=20,Height=17]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom\\, pr\xE9nom,Left=0,Top=44,Width=88,Height=15]\r\n"
              "[Type=OBJET_SAISIE_HTML,Id=T.VILLE,Left=93,Top=44,Width=20,Height=20]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom,Left=0,Top=73,Width=24,Height=15]\r\n"
              "[Type=OBJET_SAISIE_HTML,Id=T.NOM,Left=29,Top=73,Width=71,Height=20]");
    EXPECT_EQ(g.ChampsY, 102);
}

// A row without a zone kind (a list restored from elsewhere) gets the kind the wizard proposes for
// its type: a date and time an input, like a date; a virtual field none.
TEST_F(Generateur, RowWithoutAKindTakesTheKindProposedForItsType)
{
    const TZonesGenerees s = Genere("2", Modele(2, {"%%ZONES%%"}),
                                    {{"T.VU", "Vu", "Date-heure", ""},
                                     {"T.NOM", "Nom", "Alpha-num\xE9rique", ""},
                                     {"T.ACTIF", "Actif", "Bool\xE9" "en", ""},
                                     {"T.CALCUL", "Calcul", "Virtuel", ""}});
    EXPECT_EQ(s.LignesZones,
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Vu,Left=0,Top=0,Width=16,Height=15]\r\n"
              "[Type=OBJET_SAISIE_HTML,Id=T.VU,Left=21,Top=0,Width=120,Height=20]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom,Left=0,Top=25,Width=24,Height=15]\r\n"
              "[Type=OBJET_SAISIE_HTML,Id=T.NOM,Left=29,Top=25,Width=120,Height=20]\r\n"
              "[Type=OBJET_CASE_A_COCHER_HTML,Id=T.ACTIF,Left=0,Top=50,Width=60,Height=18,Texte|FR=Actif]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Calcul,Left=0,Top=73,Width=48,Height=15]\r\n"
              "[Type=OBJET_CHAMP_HTML,Id=T.CALCUL,Left=53,Top=73,Width=90,Height=17]");
}

// The kind proposed for each type label of a field.
TEST(TypeZonePropose, ByTypeLabel)
{
    const std::pair<const char*, const char*> cas[] = {
        {"Alpha-num\xE9rique", "Saisie"}, {"Num\xE9rique", "Saisie"}, {"Date", "Saisie"},
        {"Heure", "Saisie"}, {"Date-heure", "Saisie"}, {"Bool\xE9" "en", "Case \xE0 cocher"},
        {"M\xE9mo", "M\xE9mo"}, {"Virtuel", ""}, {"Fichier encapsul\xE9", ""}, {"", ""}, {"date-heure", ""}};
    for (const auto& [type, genre] : cas)
        EXPECT_EQ(DonneTypeZonePropose(type), genre) << type;
}

// Headers and zones side by side, each as wide as the wider of the two; headers 1 apart, zones 5.
TEST_F(Generateur, MultiLineFormWidensHeadersAndZonesAlike)
{
    g.ChampsX = 10;
    g.ChampsY = 30;
    g.LibellesX = 10;
    g.LibellesY = 5;
    const TZonesGenerees s = Genere("3", Modele(3, {"%%LIBELLES%%", "%%ZONES%%"}),
                                    {{"T.NOM", "Nom", "", "Saisie"},
                                     {"T.PID_X", "Parent", "", "Saisie"},
                                     {"T.CODE", "Code postal long", "", "Saisie"}},
                                    "LIBELLES");
    EXPECT_EQ(s.LignesLibelles,
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom,Left=10,Top=5,Width=120,Height=15,Alignement=C]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Code postal long,Left=131,Top=5,Width=128,Height=15,Alignement=C]");
    EXPECT_EQ(s.LignesZones, "[Type=OBJET_SAISIE_HTML,Id=T.NOM,Left=10,Top=30,Width=120,Height=20]\r\n"
                             "[Type=OBJET_SAISIE_HTML,Id=T.CODE,Left=135,Top=30,Width=128,Height=20]\r\n"
                             "[Type=OBJET_SAISIE_HTML,Id=T.PID_X,Left=0,Top=0,Width=120,Height=20,Systeme=Oui]");
    // Labels measured on the label form, zones on the zone form.
    ASSERT_EQ(mesureur.formulaires.size(), 6u);
    EXPECT_NE(mesureur.formulaires[0], mesureur.formulaires[1]);
}

// Millimetres with two decimals, every field shown, numeric fields right-aligned.
TEST_F(Generateur, PrintLayoutInMillimetresWithNumericFieldsRightAligned)
{
    const TZonesGenerees s = Genere("4", Modele(4, {"%%LIBELLES%%", "%%ZONES%%"}),
                                    {{"T.ID_T", "Id", "", ""}, {"T.MONTANT", "Montant", "", ""}, {"T.QTE", "Q", "", ""}},
                                    "LIBELLES");
    EXPECT_EQ(s.LignesLibelles,
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Montant,Left=0.00,Top=0.00,Width=22.50,Height=3.75,Alignement=C]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Q,Left=23.50,Top=0.00,Width=22.50,Height=3.75,Alignement=C]\r\n"
              "[Type=OBJET_LIBELLE_HTML,Texte|FR=Id,Left=47.00,Top=0.00,Width=22.50,Height=3.75,Alignement=C]");
    EXPECT_EQ(s.LignesZones,
              "[Type=OBJET_CHAMP_HTML,Id=T.MONTANT,Left=0.00,Top=0.00,Width=22.50,Height=4.25,Alignement=R]\r\n"
              "[Type=OBJET_CHAMP_HTML,Id=T.QTE,Left=27.50,Top=0.00,Width=22.50,Height=4.25,Alignement=R]\r\n"
              "[Type=OBJET_CHAMP_HTML,Id=T.ID_T,Left=55.00,Top=0.00,Width=22.50,Height=4.25]");
}

// Only the first screen of the requested type is searched; a form holding both marks is the
// label form; without the file, the screen or the marks only the chosen-field list is given.
TEST_F(Generateur, FormsAreFoundByTheirMarksOrNoLinesAreWritten)
{
    const std::vector<TChampChoisi> champs{{"T.NOM", "Nom", "Alpha-num\xE9rique", "Saisie"}};
    struct Cas {
        const char* nom;
        std::string type, modele;
        bool lignes;
    } cas[] = {
        {"type 1", "1", Modele(1, {"%%ZONES%%"}), false},
        {"type 5", "5", Modele(5, {"%%ZONES%%"}), false},
        {"no file", "2", "", false},
        {"other type only", "2", Modele(3, {"%%ZONES%%"}), false},
        {"no mark", "2", Modele(2, {"[Type=OBJET_LIBELLE_HTML,Id=A]"}), false},
        {"second screen not searched", "2", Modele(2, {"x"}) + Modele(2, {"%%ZONES%%"}), false},
        {"mark after other lines", "2", Modele(2, {"[Type=OBJET_LIBELLE_HTML,Id=A]\r\n%%ZONES%%"}), true},
    };
    for (const Cas& c : cas) {
        std::filesystem::remove(dir.path() / "modele.qrb");
        const TZonesGenerees s = Genere(c.type, c.modele, champs);
        EXPECT_EQ(s.ChampsChoisis, "T.NOM\tNom\tAlpha-num\xE9rique\tSaisie") << c.nom;
        EXPECT_EQ(!s.LignesZones.empty(), c.lignes) << c.nom;
        EXPECT_EQ(s.LignesLibelles, "") << c.nom;
    }

    // Both marks in one form: that form is the label form, and no zone form exists (zones 0).
    g.ChampsX = g.ChampsY = g.LibellesX = g.LibellesY = 0;
    const TZonesGenerees s = Genere("3", Modele(3, {"%%LIBELLES%%\r\n%%ZONES%%"}), champs, "LIBELLES");
    EXPECT_EQ(s.LignesLibelles, "[Type=OBJET_LIBELLE_HTML,Texte|FR=Nom,Left=0,Top=0,Width=24,Height=15,Alignement=C]");
    EXPECT_EQ(s.LignesZones, "[Type=OBJET_SAISIE_HTML,Id=T.NOM,Left=0,Top=0,Width=24,Height=0]");
}

} // namespace
