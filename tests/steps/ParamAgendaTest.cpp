// Settings of an agenda or planning step: loading defaults and stored values, and the save as
// whole QRB texts (the keys' order, deletions, numbered lists, the view block).
#include <gtest/gtest.h>

#include <string>

#include "qrb/StructQRB.h"
#include "steps/ParamAgenda.h"
#include "tests/qrb/EnvironnementQRB.h"

namespace {

// Checks how TParamAgenda reads an agenda or planning step from QRB text and writes it back.
// Config and Cles build the texts, used both as input and as expected output. Resauve loads a
// text, lets the test change the settings, saves them into the same document and serialises it,
// while Charge stops after loading. Comparisons are on exact text, so indentation, CRLF line ends
// and key order all count.
std::string Config(const std::string& cles, int type = 6, const std::string& apres = "")
{
    // `cles` goes inside tpl_config, after TypeTraitement, and `apres` follows the closing tag but
    // stays inside tpl_traitement, where the view blocks stand. In these tests type 6 goes with
    // the agenda blocks and type 7 with the planning blocks.
    return "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=" + std::to_string(type) + "\r\n" + cles +
           "    [/tpl_config]\r\n" + apres + "[/tpl_traitement]\r\n";
}

// Gives each key the eight spaces and CRLF it has inside a block of the step: "Titre=Equipe"
// becomes "        Titre=Equipe\r\n". An empty list gives an empty string.
std::string Cles(std::initializer_list<const char*> lignes)
{
    std::string s;
    for (const char* l : lignes)
        s += std::string("        ") + l + "\r\n";
    return s;
}

class ParamAgendaTest : public ::testing::Test {
protected:
    // Loads, lets `modifie` change the settings, saves and returns the saved text.
    template <class F>
    std::string Resauve(const std::string& texte, F modifie, bool multi = false)
    {
        TStructureQRB d;
        EXPECT_TRUE(d.ChargeTexte(texte));
        TParamAgenda p;
        EXPECT_TRUE(p.Charge(d));
        // Runs between load and save, so a test can use it both to check what was loaded and to
        // change what will be saved.
        modifie(p);
        // Saves into the document that was loaded, so the result also shows which existing keys
        // and blocks the save removes.
        EXPECT_TRUE(p.Sauve(d, multi));
        std::string s;
        d.Serialise(s);
        return s;
    }
    std::string Resauve(const std::string& texte)
    {
        // Saves with no change, which isolates what loading and saving do by themselves.
        return Resauve(texte, [](TParamAgenda&) {});
    }
    TParamAgenda Charge(const std::string& texte)
    {
        TStructureQRB d;
        EXPECT_TRUE(d.ChargeTexte(texte));
        TParamAgenda p;
        EXPECT_TRUE(p.Charge(d));
        // The settings are returned by value and read by the tests after the document `d` is gone.
        return p;
    }
    EnvironnementQRB env;
};

// The week block expected for a new agenda. The order of its keys is also the order of the Tailles
// indexes: 0 is LargeurCelluleEnteteHoraire, 1 HauteurCelluleEnteteJour, 3
// HauteurCelluleEvenement.
const std::string SemaineDefaut = "    [tpl_agenda_semaine]\r\n" +
                                  Cles({"LargeurCelluleEnteteHoraire=35", "HauteurCelluleEnteteJour=35",
                                        "HauteurCelluleEnteteMois=30", "HauteurCelluleEvenement=400",
                                        "LargeurCelluleEvenement=Auto"}) +
                                  "    [/tpl_agenda_semaine]\r\n";

TEST_F(ParamAgendaTest, NewAgendaLoadsItsDefaultsAndIsSavedWithTheMinimalKeys)
{
    const TParamAgenda p = Charge(Config(""));
    // Vue 2 is the view saved below as ModeAffichage=4; it uses the week block too.
    EXPECT_EQ(p.Vue, 2);
    EXPECT_EQ(p.PaletteAffichee, Palette::Aucune);
    // An absent subdivision loads as -1, yet the save below writes SubdivisionBase=0.
    EXPECT_EQ(p.SubdivisionBase, -1);
    EXPECT_FALSE(p.PauseMidiAffichee);
    // The hours have defaults even though the break is off; they are not written as long as it
    // stays off.
    EXPECT_EQ(p.HeureDebutMidi, "12:00");
    EXPECT_EQ(p.HeureFinMidi, "13:00");
    EXPECT_EQ(p.LargeurFenetre, "Auto");
    EXPECT_EQ(p.TableBDDRessources, "sys_users");
    for (bool j : p.JoursTravailles)
        EXPECT_TRUE(j);

    // ChampIdEvenement=.ID_ and NomVariable=ID_ have the shape of RDV.ID_RDV and ID_RDV with the
    // table name left blank, as no event table is set.
    EXPECT_EQ(Resauve(Config("")),
              Config(Cles({"ModeAffichage=4", "ActualiserAutomatiquement=0", "SubdivisionBase=0",
                           "TableBDDRessources=sys_users", "ChampCodeRessources=", "ChampCodeRessource=",
                           "ChampIdEvenement=.ID_", "NomVariable=ID_", "LargeurFenetre=Auto", "HauteurFenetre=Auto",
                           "RappelerDerniereDate=0"}),
                     6, SemaineDefaut));
}

TEST_F(ParamAgendaTest, AFullStepSavedAgainKeepsEveryByte)
{
    // A horizontal planning with nearly every kind of key: day codes, numbered lists, a palette,
    // an empty join and a view block with its own sizes.
    const std::string plein = Config(
        Cles({"NomCle=RDV", "ModeAffichage=0", "Titre=Equipe", "ActualiserAutomatiquement=1", "NbJoursAffiches=14",
              "SubdivisionBase=3", "SubdivisionBaseAffichee=1", "MargeCelluleHoraire=2", "RegroupementJour=1",
              "HeureDebutJournee=08:00", "HeureFinJournee=19:00", "HeureDebutMidi=12:30", "HeureFinMidi=13:30",
              "DragDropInterdit=1", "CodesJoursNonTravailles=6;7", "CodesJoursNonAffiches=7",
              "TableBDDRessources=sys_users", "ChampCodeRessources=CODE", "InfosRessources=[NOM]",
              "FichierQRBevenement=rdv/saisie.qrb", "TableBDDEvenementsMAJ=RDV", "TableBDDEvenements=RDV",
              "ChampDateDebut=RDV.DATE_DEBUT", "ChampCodeRessource=RDV.CODE_USER", "ChampIdEvenement=RDV.ID_RDV",
              "NomVariable=ID_RDV", "InfosEvenement=[RDV.OBJET]", "LargeurFenetre=900", "HauteurFenetre=Auto",
              "RappelerDerniereDate=1", "AfficherPaletteVerticale=1", "AvanceRapide=SEMAINE",
              "ClasseSpecifiqueEvt1=urgent;[RDV.URGENT]=1", "ClasseSpecifiqueEvt2=calme;",
              "ChampPostDragDrop1=RDV.ETAT;'D'", "ChampInitialiseCreation1=RDV.CLIENT;[ID_CLIENT]",
              "JointureBDDRessources=", "TriBDDRessources=sys_users.NOM(ASC)"}),
        7,
        "    [tpl_planning_horizontal]\r\n" +
            Cles({"HauteurCelluleEnteteHoraire=40", "HauteurCelluleEnteteJour=30", "HauteurCelluleEnteteMois=30",
                  "LargeurCelluleEvenement=Auto", "HauteurCelluleEvenement=30", "LargeurCelluleRessource=150"}) +
            "    [/tpl_planning_horizontal]\r\n");
    // The first save may reorder keys and drop empty ones, so the byte comparison starts from its
    // result and not from `plein`.
    const std::string une = Resauve(plein);
    // The keys that every save deletes and writes again stand at the end, in the save's order.
    EXPECT_EQ(Resauve(une), une);
    const TParamAgenda p = Charge(une);
    EXPECT_EQ(p.Vue, 0);
    EXPECT_EQ(p.PaletteAffichee, Palette::Verticale);
    // SEMAINE is stored as text and loads as index 0.
    EXPECT_EQ(p.AvanceRapide, 0);
    // No key says that the break is shown; storing its hours is enough to switch it on.
    EXPECT_TRUE(p.PauseMidiAffichee);
    EXPECT_EQ(p.HeureDebutMidi, "12:30");
    EXPECT_EQ(p.Tailles[BlocPlanningHorizontal][0], "40");
    // Day codes start at 1 and array indexes at 0, so the stored 6;7 clears indexes 5 and 6.
    EXPECT_FALSE(p.JoursTravailles[5]);
    EXPECT_FALSE(p.JoursTravailles[6]);
    // The empty join of `plein` is dropped by the first save.
    EXPECT_EQ(une.find("JointureBDDRessources"), std::string::npos);
}

// One stored value, one change (or none), the saved key or its absence.
TEST_F(ParamAgendaTest, KeysByTheirRules)
{
    // `presents` holds whole key lines with their CRLF, so a longer value cannot match; `absents`
    // holds bare key names.
    struct Cas {
        const char* nom;
        std::string cles;
        int type;
        std::function<void(TParamAgenda&)> modifie;
        std::vector<std::string> presents;
        std::vector<std::string> absents;
    };
    const auto rien = [](TParamAgenda&) {};
    // Some rules in the table: a numbered list is read up to its first gap, so with Evt1 and Evt3
    // stored only Evt1 survives; a field value is cut at the first semicolon only, so RDV.A;x;y
    // keeps x;y as its value; a numbered resource table is saved under the plain key, the first
    // one winning; a subdivision of 9 is past the list and falls back to 0.
    const std::vector<Cas> cas{
        {"planning without mode", "", 7, rien, {"ModeAffichage=1\r\n"}, {"AvanceRapide"}},
        {"days", "", 6,
         [](TParamAgenda& p) {
             // Indexes 0 and 6 are saved as codes 1;7, and index 1 below as code 2.
             p.JoursAffiches[0] = p.JoursAffiches[6] = false;
             p.JoursTravailles[1] = false;
         },
         {"CodesJoursNonAffiches=1;7\r\n", "CodesJoursNonTravailles=2\r\n"}, {}},
        {"days all checked again", Cles({"CodesJoursNonAffiches=1;9;x", "CodesJoursNonTravailles=2"}), 6,
         [](TParamAgenda& p) {
             // Code 1 hides the first day, while 9 and x name no day and must not upset the load.
             // With all days checked again, both keys disappear.
             EXPECT_FALSE(p.JoursAffiches[0]);
             p.JoursTravailles.fill(true);
             p.JoursAffiches.fill(true);
         },
         {}, {"CodesJoursNonTravailles", "CodesJoursNonAffiches"}},
        {"resource code of TABLE.FIELD", Cles({"ChampCodeRessources=sys_users.CODE"}), 6, rien,
         {"ChampCodeRessources=CODE\r\n"}, {}},
        {"visual without condition; gap", Cles({"ClasseSpecifiqueEvt1=rouge", "ClasseSpecifiqueEvt3=bleu"}), 6, rien,
         {"ClasseSpecifiqueEvt1=rouge;\r\n"}, {"ClasseSpecifiqueEvt2", "ClasseSpecifiqueEvt3"}},
        {"field value holding ;", Cles({"ChampPostDragDrop1=RDV.A;x;y"}), 6,
         [](TParamAgenda& p) { EXPECT_EQ(p.ChampsPostDragDrop.at(0).Valeur, "x;y"); }, {"ChampPostDragDrop1=RDV.A;x;y\r\n"},
         {}},
        {"empty title", Cles({"Titre="}), 6, [](TParamAgenda& p) { EXPECT_TRUE(p.AfficherTitre); }, {}, {"Titre"}},
        {"window sizes", "", 6,
         [](TParamAgenda& p) {
             // Only the number of a size is kept: 640px becomes 640, and px, which has no digits,
             // becomes 0.
             p.LargeurFenetre = "640px";
             p.HauteurFenetre = "px";
         },
         {"LargeurFenetre=640\r\n", "HauteurFenetre=0\r\n"}, {}},
        {"lunch break unchecked", Cles({"HeureDebutMidi=11:45"}), 6,
         [](TParamAgenda& p) { p.PauseMidiAffichee = false; }, {}, {"HeureDebutMidi", "HeureFinMidi"}},
        {"blank display start", Cles({"HeureDebutJournee=08:00"}), 6,
         [](TParamAgenda& p) { p.HeureDebutJournee = "  :  "; }, {}, {"HeureDebutJournee"}},
        {"palette on planning", "", 7, [](TParamAgenda& p) { p.PaletteAffichee = Palette::Horizontale; },
         {"AfficherPalette=1\r\n", "AvanceRapide=MOIS\r\n"}, {"AfficherPaletteVerticale"}},
        {"numbered resources", Cles({"TableBDDRessources1=EQUIPES", "TableBDDRessources2=SALLES", "InfosRessources1=[NOM]"}),
         7, rien, {"TableBDDRessources=EQUIPES\r\n", "InfosRessources=[NOM]\r\n"},
         {"TableBDDRessources1", "TableBDDRessources2", "InfosRessources1"}},
        {"subdivision past the list", Cles({"SubdivisionBase=9"}), 6, rien, {"SubdivisionBase=0\r\n"}, {}},
    };
    for (const Cas& c : cas) {
        const std::string s = Resauve(Config(c.cles, c.type), c.modifie);
        for (const std::string& p : c.presents)
            EXPECT_NE(s.find("        " + p), std::string::npos) << c.nom << ": " << p << "\n" << s;
        // The indent in front and the = behind make the search match a whole key name, so
        // TableBDDRessources1 is not confused with TableBDDRessources.
        for (const std::string& a : c.absents)
            EXPECT_EQ(s.find("        " + a + "="), std::string::npos) << c.nom << ": " << a << "\n" << s;
    }
}

TEST_F(ParamAgendaTest, MultiUserMainTableDropsTheResourceField)
{
    // The last argument is the `multi` flag of the save. Searching with the = matters, because
    // ChampCodeRessources, with a final s, is another key.
    const std::string s = Resauve(Config(Cles({"ChampCodeRessource=RDV.CODE"})), [](TParamAgenda&) {}, true);
    EXPECT_EQ(s.find("ChampCodeRessource="), std::string::npos);
}

TEST_F(ParamAgendaTest, ViewBlocksOneWrittenRightAfterTheConfig)
{
    // Day to week; a present week block without its event height keeps the key empty.
    const std::string jour = Config(Cles({"ModeAffichage=2"}), 6,
                                    "    [tpl_agenda_jour]\r\n" + Cles({"HauteurCelluleEvenement=300"}) +
                                        "    [/tpl_agenda_jour]\r\n    [tpl_agenda_semaine]\r\n" +
                                        Cles({"LargeurCelluleEnteteHoraire=20"}) + "    [/tpl_agenda_semaine]\r\n");
    // The loaded sizes are checked before the view changes. Keys missing from a block that is
    // present load as empty, not as the defaults: the week block has no HauteurCelluleEnteteJour,
    // so index 1 is "" and not 35.
    const std::string s = Resauve(jour, [](TParamAgenda& p) {
        EXPECT_EQ(p.Tailles[BlocAgendaJour][0], "");
        EXPECT_EQ(p.Tailles[BlocAgendaJour][3], "300");
        EXPECT_EQ(p.Tailles[BlocAgendaSemaine][1], "");
        p.Vue = 1;
    });
    EXPECT_EQ(s.find("tpl_agenda_jour"), std::string::npos);
    // Vue 1 of an agenda is stored as ModeAffichage=3.
    EXPECT_NE(s.find("ModeAffichage=3\r\n"), std::string::npos);
    // The week block must directly follow the configuration, with its stored width of 20 kept and
    // the missing height written as an empty key.
    EXPECT_NE(s.find("    [/tpl_config]\r\n    [tpl_agenda_semaine]\r\n        LargeurCelluleEnteteHoraire=20\r\n"
                     "        HauteurCelluleEnteteJour=\r\n"),
              std::string::npos)
        << s;

    // Two vertical blocks give way to one horizontal block.
    const std::string vertical = "    [tpl_planning_vertical]\r\n    [/tpl_planning_vertical]\r\n";
    // In a planning, Vue 0 selects the horizontal block, so both vertical blocks must go, the
    // duplicate included.
    const std::string p2 = Resauve(Config(Cles({"ModeAffichage=1"}), 7, vertical + vertical),
                                   [](TParamAgenda& p) { p.Vue = 0; });
    EXPECT_EQ(p2.find("tpl_planning_vertical"), std::string::npos);
    EXPECT_NE(p2.find("[tpl_planning_horizontal]"), std::string::npos);
}

TEST_F(ParamAgendaTest, NoStepNothingLoadedNorSaved)
{
    TStructureQRB d;
    // The text itself is valid and must load, so the refusals below come from the absence of a
    // tpl_traitement block.
    ASSERT_TRUE(d.ChargeTexte("[tpl_general]\r\n[/tpl_general]\r\n"));
    TParamAgenda p;
    EXPECT_FALSE(p.Charge(d));
    EXPECT_FALSE(p.Sauve(d, false));
}

} // namespace
