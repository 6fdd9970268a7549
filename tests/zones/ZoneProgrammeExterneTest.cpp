// The external-program zone: lines, the plug-in file of a line, the file chosen in the inspector
// kept relative to the plug-in folder, copy and the refresh that shows the identifier.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "tests/zones/EnvironnementS1.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLProgrammeExterne.h"

namespace {
using namespace plat::litteraux;
using P = TZoneTypeHTMLProgrammeExterne;

// Gives each test a zone named PLG, the identifier that the shared line start expects.
class ZoneProgrammeExterne : public ZonesS1 {
protected:
    std::unique_ptr<P> Plugin()
    {
        auto z = Zone<P>();
        z->Id = "PLG";
        return z;
    }
    // The bracket is left open for the cases to close. It is a plain C string, so it can be joined
    // to an ending only because fin is a std::string.
    static constexpr const char* Debut =
        "  [Type=OBJET_PROGRAMME_EXTERNE_HTML,Id=PLG,Left=10,Top=30,Width=160,Height=90";
};

TEST_F(ZoneProgrammeExterne, LinesAndLineValues)
{
    // An empty file name writes no key. Backslashes in a path stay single, while brackets and
    // commas are escaped, as in the third case.
    const struct {
        const char* fichier;
        std::string fin;
    } lignes[] = {
        {"", "]"},
        {"agenda.html", ",FichierHTML=agenda.html]"},
        {"outils\\carte [v2], fr.html", ",FichierHTML=outils\\carte \\[v2\\]\\, fr.html]"},
    };
    auto z = Plugin();
    EXPECT_EQ(z->CodeType, 1011);
    // The same zone serves all the cases because each pass overwrites the one setting that varies.
    for (const auto& c : lignes) {
        z->FichierHTML = c.fichier;
        EXPECT_EQ(Ligne(*z), Debut + c.fin + "\r\n") << c.fichier;
    }
    // A line's value is kept only while it stays under the plug-in folder.
    const struct {
        const char* valeur;
        const char* garde;
    } valeurs[] = {
        {"agenda.html", "agenda.html"},  {"sous\\a.htm", "sous\\a.htm"}, {"", ""},
        {"..\\config\\x.html", ""},      {"sous/../../x.html", ""},     {"C:\\x.html", ""},
        {"\\\\serveur\\x.html", ""},     {"/tmp/x.html", ""},
    };
    for (const auto& v : valeurs) {
        // Starting from another value shows that a refused path empties the setting and does not
        // leave the old one. For example sous/../../x.html goes down one folder and up two, so it
        // ends outside and is dropped.
        z->FichierHTML = "avant";
        z->AffecteFichierHTML(v.valeur);
        EXPECT_EQ(z->FichierHTML, v.garde) << v.valeur;
    }
}

// Here a refusal keeps the old value and shows a message, whereas a refused value read from a line
// empties the setting.
TEST_F(ZoneProgrammeExterne, InspectorKeepsTheFileRelativeToThePluginFolder)
{
    // The folder is matched without regard to case, but the part that is kept retains its own.
    // Forward slashes become backslashes, an empty choice clears the file silently, and a path
    // that starts with the folder and then climbs out of it is refused.
    const struct {
        const char* choisi;
        const char* garde;
        bool message;
    } cas[] = {
        {"C:\\Dossiers\\demo\\system\\plugins\\agenda.html", "agenda.html", false},
        {"C:\\DOSSIERS\\DEMO\\SYSTEM\\PLUGINS\\Carte.htm", "Carte.htm", false},
        {"C:/Dossiers/demo/system/plugins/sous/a.html", "sous\\a.html", false},
        {"", "", false},
        {"D:\\ailleurs\\x.html", "avant", true},
        {"C:\\Dossiers\\demo\\system\\plugins\\..\\config\\x.html", "avant", true},
    };
    messages.antislashPermis = true;   // a refused value is named as it was typed, backslashes included
    for (const auto& c : cas) {
        SCOPED_TRACE(c.choisi);
        auto z = Plugin();
        z->FichierHTML = "avant";
        // Cleared on each pass so that the count below belongs to the current case alone.
        messages.messages.clear();
        insp.saisies = {{"Fichier HTML", c.choisi}};
        // The call succeeds even when the file is refused; only the message and the unchanged
        // value show the refusal.
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        EXPECT_EQ(z->FichierHTML, c.garde);
        ASSERT_EQ(messages.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_NE(messages.messages[0].texte.find(c.choisi), std::string::npos);
        }
    }
    EXPECT_EQ(insp.titreVu, "Conteneur : Plugin HTML externe");
    EXPECT_EQ(insp.repertoire, "C:\\Dossiers\\demo\\system\\plugins\\");
    EXPECT_EQ(insp.filtre, "Fichiers HTML|*.html|Fichiers HTM|*.htm");
    // The file row shows "avant" because every pass starts from that value and rows are recorded
    // before the answers are applied.
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "PLG"},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres spécifiques de l'objet"), ""},
        {"...Fichier", "Fichier HTML", "avant"},
        {"-", "", ""},
    };
    // Protects the range built from attendu.size() just below.
    ASSERT_GE(insp.vues.size(), attendu.size());
    EXPECT_EQ(std::vector<LigneVue>(insp.vues.begin(), insp.vues.begin() + attendu.size()), attendu);
    // This zone offers no general section, so no row may bear that label.
    for (const LigneVue& v : insp.vues)
        EXPECT_NE(v.libelle, "Paramètres généraux"_ansi);
}

// Frame double that records the size it is given and ignores its position.
class Cadre : public TObjetADeplacer {
public:
    void FixeGauche(int) override {}
    void FixeHaut(int) override {}
    void FixeLargeur(int l) override { largeur = l; }
    void FixeHauteur(int h) override { hauteur = h; }
    int DonneLargeur() const override { return largeur; }
    int DonneHauteur() const override { return hauteur; }
    int largeur = 0, hauteur = 0;
};

TEST_F(ZoneProgrammeExterne, NewZoneTakes100By100AndTheFrameItsOuterSize)
{
    auto z = Plugin();
    // Margins of 2 on each side make the outer size differ from the content: 100 + 2 + 2 = 104.
    z->Controle->AffecteMarges(2, 2, 2, 2);
    Cadre cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 100);
    EXPECT_EQ(z->Controle->DonneHauteurContenu(), 100);
    EXPECT_EQ(cadre.largeur, 104);
    EXPECT_EQ(cadre.hauteur, 104);
    // An existing zone keeps its size.
    z->Controle->AffecteTailleContenu(30, 40);
    // The last argument is now false, which marks an existing zone: 30 wide must not become 100.
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 30);
    // Cancel changes nothing.
    insp.reponse = false;
    // This path would be accepted as b.html, so only the cancelled inspector can explain the
    // unchanged value.
    insp.saisies = {{"Fichier HTML", "C:\\Dossiers\\demo\\system\\plugins\\b.html"}};
    z->FichierHTML = "a.html";
    EXPECT_FALSE(z->AfficheProprietes(&fenetre, &cadre, false));
    EXPECT_EQ(z->FichierHTML, "a.html");
}

TEST_F(ZoneProgrammeExterne, CopyAndRefreshShowingTheIdentifier)
{
    auto z = Plugin();
    z->FichierHTML = "a.html";
    // With an empty last argument the copy keeps the identifier PLG.
    P copie(*z, &fenetre, 20, 35, 160, 90, "");
    EXPECT_EQ(copie.Id, "PLG");
    EXPECT_EQ(copie.FichierHTML, "a.html");
    const struct {
        int typeTraitement;
        bool impression;
        const char* titre;
    } cas[] = {{2, false, "PLG"}, {3, false, "PLG"}, {0, false, ""}, {4, true, ""}};
    // Types 2 and 3 show the identifier, while type 0 and the print layout leave the control
    // alone.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.typeTraitement);
        Charge(c.typeTraitement, c.impression);
        auto zone = Plugin();
        zone->ActualiseControle(false);
        EXPECT_EQ(C(*zone).titre, c.titre);
        // The first character of the expected title tells whether the refresh acted: none means no
        // resize, any other means exactly one.
        EXPECT_EQ(C(*zone).redimensionnements, *c.titre ? 1 : 0);
    }
}

} // namespace
