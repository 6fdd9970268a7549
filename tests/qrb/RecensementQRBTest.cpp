// Census of zones and containers, and the entries of zones (formulas, styles, formats).
#include <gtest/gtest.h>

#include <map>

#include "EnvironnementQRB.h"
#include "base/ListeTabStrings.h"
#include "platform/CodePage.h"
#include "platform/Services.h"

// Design surfaces of the tests: a surface is a list of zones; a container zone has one inside.
class TStructFenetreIntegree {
public:
    // An aggregate, so {1002, "NOM"} builds a plain zone and leaves the inner surface null, while
    // a third value makes the zone a container. Type 0 stands for a null entry, which DonneZone
    // refuses.
    struct Zone {
        std::uint16_t type;
        std::string id;
        // Not owned. Two zones may point to the same inner surface, and a surface may lead back to
        // itself; tests below rely on both.
        TStructFenetreIntegree* interne = nullptr;
    };
    std::vector<Zone> zones;
};

namespace {

// Stands in for the design surfaces: the census reads zones by rank through it, and the writing of
// a form and the destruction of a window leave marks that the tests can look for.
class FauxServices : public TServicesSurfaceQRB {
public:
    bool LitSurfaces() const override { return true; }
    // The same text for any form: "vivant" and "VIVANT" appear nowhere in the stored lines of
    // Ecran, so finding them in the written document proves that the form went through the
    // service.
    bool EcritFormulaire(TFormulaireQRB&, std::string& entete, std::string& lignes) override
    {
        entete = "ClasseCSS=vivant";
        lignes = "    [Type=OBJET_SAISIE_HTML,Id=VIVANT]\r\n";
        return true;
    }
    int DonneNombreZones(const TStructFenetreIntegree* s) override { return static_cast<int>(s->zones.size()); }
    // The rank is not checked, so it must stay between 0 and DonneNombreZones - 1. On a null entry
    // the outputs are left as they were, and the caller has to skip that rank and go on to the
    // next.
    bool DonneZone(const TStructFenetreIntegree* s, int i, std::uint16_t& type, std::string& id,
                   const TStructFenetreIntegree*& interne) override
    {
        const auto& z = s->zones[static_cast<size_t>(i)];
        if (z.type == 0)
            return false;   // a null entry
        type = z.type;
        id = z.id;
        interne = z.interne;
        return true;
    }
    // Counts and frees nothing, because the windows in these tests are addresses of local surfaces
    // cast to the window type.
    void DetruitFenetre(TFenetreIntegree*) override { ++detruites; }
    int detruites = 0;
};

// One column of the table as a vector, to compare contents and order in a single check. A missing
// cell becomes "<absent>", which keeps it distinct from an empty one: a zone without identifier
// gives a row whose cell is empty.
std::vector<std::string> Colonne(const TListeTabStrings& t, int c)
{
    std::vector<std::string> r;
    for (int i = 0; i < t.DonneNombre(); ++i)
        r.push_back(t.DonneCellule(i, c) ? *t.DonneCellule(i, c) : "<absent>");
    return r;
}

// Five forms: two in the context of the first screen, then one in the second screen, one in a tab
// and one in an unknown block. The identifier T.A\,B escapes its comma, since a bare comma
// separates the properties of a line.
const char* Ecran =
    "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n[tpl_contexte]\r\n"
    "[tpl_formulaire]\r\n[Type=OBJET_SAISIE_HTML,Id=NOM]\r\n[Type=OBJET_LIBELLE_HTML,Id=LIB]\r\n"
    "[Type=OBJET_CADRE_HTML,Id=CADRE1]\r\n[Type=OBJET_MEMO_HTML,Id=M1,IdContainer=CADRE1]\r\n"
    "[Type=OBJET_LISTE_FICHIERS,Id=F1,IdContainer=CADRE1]\r\n[Type=OBJET_IMAGE_HTML,Id=IMG]\r\n"
    "[Type=OBJET_CHAMP_HTML,Id=T.A\\,B]\r\n[Type=OBJET_INCONNU,Id=X]\r\n[Type=OBJET_CASE_A_COCHER_HTML]\r\n"
    "[/tpl_formulaire]\r\n[tpl_formulaire]\r\n[Type=OBJET_SAISIE_HTML,Id=NOM]\r\n[/tpl_formulaire]\r\n"
    "[/tpl_contexte]\r\n[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=0\r\n[/tpl_config]\r\n[tpl_formulaire]\r\n"
    "[Type=OBJET_SAISIE_HTML,Id=LISTE]\r\n[/tpl_formulaire]\r\n[/tpl_traitement]\r\n"
    "[tpl_onglet:O]\r\n[tpl_formulaire]\r\n[Type=OBJET_SAISIE_HTML,Id=ONGLET]\r\n[/tpl_formulaire]\r\n[/tpl_onglet]\r\n"
    "[tpl_autre]\r\n[tpl_formulaire]\r\n[Type=OBJET_SAISIE_HTML,Id=AUTRE]\r\n[/tpl_formulaire]\r\n[/tpl_autre]\r\n";

} // namespace

TEST(RecensementQRB, DepuisLesLignesStockees)
{
    EnvironnementQRB env;
    TStructureQRB d;
    d.ChargeTexte(Ecran);
    TListeTabStrings t;
    // NOM is in both forms of the context but gives one row. CADRE1 is a container and is left out
    // while its zones M1 and F1 are kept; X has an unknown type; the check box without Id gives
    // the empty row. The form of the unknown block is not visited, so AUTRE is absent.
    d.RecenseZones(t, false, true, false, true);
    EXPECT_EQ(Colonne(t, 0), (std::vector<std::string>{"NOM", "M1", "F1", "T.A,B", "", "ONGLET"}));
    EXPECT_EQ(*t.DonneCellule(0, 1), "Saisie");
    // The table holds its labels in the ANSI code page, so an accented literal has to be converted
    // before it is compared.
    EXPECT_EQ(*t.DonneCellule(1, 1), plat::Ansi("Mémo"));

    TListeTabStrings t2;
    // A row put in beforehand: the census adds to the table without clearing it, and an identifier
    // already there counts as a duplicate. NOM therefore stays first and appears once.
    t2.AjouteLigne("NOM", plat::Ansi("déjà"));
    // Each flag is the reverse of the first call: F1 goes, while LIB, IMG and LISTE come in. X,
    // CADRE1 and AUTRE stay out under both settings.
    d.RecenseZones(t2, true, false, true, false);
    EXPECT_EQ(Colonne(t2, 0), (std::vector<std::string>{"NOM", "LIB", "M1", "IMG", "T.A,B", "", "LISTE", "ONGLET"}));

    TListeTabStrings c;
    d.RecenseConteneurs(c, true);
    EXPECT_EQ(Colonne(c, 0), (std::vector<std::string>{"CADRE1"}));
    EXPECT_EQ(*c.DonneCellule(0, 1), "Conteneur : Base");
}

TEST(RecensementQRB, DepuisLesSurfaces)
{
    EnvironnementQRB env;
    FauxServices services;
    // Declared outside the block that holds the document, so that the service is still installed
    // when the document is destroyed and its window is handed to DetruitFenetre.
    plat::ServiceInstalle<TServicesSurfaceQRB> installe(&services);
    {
        TStructureQRB d;
        d.ChargeTexte(Ecran);
        std::vector<TFormulaireQRB*> f;
        d.RecenseFormulaires(f);
        ASSERT_EQ(f.size(), 5u);

        TStructFenetreIntegree interneInterne{{{1003, "M3"}}};
        TStructFenetreIntegree interne{{{1003, "M2"}, {1006, "SOUS", &interneInterne}, {1024, "F2"}}};
        // Beyond plain zones, this surface has a null entry, a zone and a container without
        // identifier, the same inner surface used twice, and NOM twice.
        TStructFenetreIntegree s1{{{1002, "NOM"}, {0, ""}, {1006, "CADRE", &interne}, {1002, ""}, {1001, "LIB"},
                                   {1006, "", &interne}, {1002, "NOM"}}};
        TStructFenetreIntegree s2{{{1002, "NOM"}, {1002, "APRES"}}};
        f[0]->Surface = &s1;
        f[1]->Surface = &s2;
        TListeTabStrings t;
        // Containers are entered where they stand: NOM, then CADRE gives M2, SOUS gives M3, and F2
        // follows. The second pass through the shared surface adds nothing new. Unlike the stored
        // check box without Id, the surface zone with an empty identifier gives no row. ONGLET
        // still comes from stored lines, its form having no surface.
        d.RecenseZones(t, false, true, false, true);
        EXPECT_EQ(Colonne(t, 0), (std::vector<std::string>{"NOM", "M2", "M3", "F2", "APRES", "ONGLET"}));

        TListeTabStrings c;
        // The nameless container is not listed, and SOUS, reached through both containers, is
        // listed once.
        d.TrouveBloc("tpl_traitement", 0)->RecenseConteneurs(c, false);
        EXPECT_EQ(Colonne(c, 0), (std::vector<std::string>{"CADRE", "SOUS"}));

        // Counts occurrences where the census removes duplicates: two NOM on the first surface and
        // one on the second make 3. Zones inside a container are not counted, hence 0 for M2.
        EXPECT_EQ(d.TrouveBloc("tpl_traitement", 0)->CompteZonesId("NOM"), 3);
        EXPECT_EQ(d.TrouveBloc("tpl_traitement", 0)->CompteZonesId("M2"), 0);

        // A form with a surface is written from it; one without from its stored lines.
        const std::string texte = Contenu(d);
        EXPECT_NE(texte.find("[tpl_formulaire:ClasseCSS=vivant]\r\n    [Type=OBJET_SAISIE_HTML,Id=VIVANT]\r\n        [/tpl_formulaire]"),
                  std::string::npos);
        EXPECT_NE(texte.find("[Type=OBJET_SAISIE_HTML,Id=LISTE]"), std::string::npos);
        // Gives the form a window to release: the end of this block destroys the document, which
        // must call DetruitFenetre once. The other forms have no window and add nothing to the
        // count.
        f[0]->Fenetre = reinterpret_cast<TFenetreIntegree*>(&s1);
    }
    EXPECT_EQ(services.detruites, 1);
}

TEST(RecensementQRB, ConteneursImbriquesSansLimiteDeProfondeur)
{
    // Surfaces nested n deep: level k holds A<k>, the container C<k> of level k+1, then B<k>;
    // the deepest holds FOND. Zones inside a container come where it stands.
    EnvironnementQRB env;
    FauxServices services;
    plat::ServiceInstalle<TServicesSurfaceQRB> installe(&services);
    // The 20,000 levels show that the walk does not depend on the call stack; there only the
    // containers and the deepest zone are created, which keeps the table of zones at one row.
    struct Cas {
        int n;
        bool zonesParNiveau; // the census of zones scans its table for every row: kept small
    } cas[] = {{1000, true}, {20000, false}};
    for (const auto& c : cas) {
        // Sized once and not grown afterwards, because the zones keep pointers to its elements and
        // a reallocation would leave them dangling.
        std::vector<TStructFenetreIntegree> s(static_cast<size_t>(c.n) + 1);
        std::vector<std::string> zones, conteneurs, finales;
        for (int k = 0; k < c.n; ++k) {
            const std::string i = std::to_string(k);
            auto& z = s[static_cast<size_t>(k)].zones;
            if (c.zonesParNiveau) {
                z.push_back({1002, "A" + i});
                zones.push_back("A" + i);
                // Inserted in front because the B zones come out while the walk climbs back. With
                // two levels the expected order is A0, A1, FOND, B1, B0.
                finales.insert(finales.begin(), "B" + i);
            }
            z.push_back({1006, "C" + i, &s[static_cast<size_t>(k) + 1]});
            conteneurs.push_back("C" + i);
            if (c.zonesParNiveau)
                z.push_back({1003, "B" + i});
        }
        s.back().zones.push_back({1002, "FOND"});
        zones.push_back("FOND");
        zones.insert(zones.end(), finales.begin(), finales.end());

        TStructureQRB d;
        d.ChargeTexte("[tpl_traitement]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_traitement]\r\n");
        std::vector<TFormulaireQRB*> f;
        d.RecenseFormulaires(f);
        ASSERT_EQ(f.size(), 1u);
        f[0]->Surface = &s[0];
        TListeTabStrings t;
        d.RecenseZones(t, false, false, false, false);
        EXPECT_EQ(Colonne(t, 0), zones) << c.n;
        TListeTabStrings ct;
        // Containers are listed on the way down, before their contents, so the expected order is
        // simply C0, C1, C2 and so on.
        d.RecenseConteneurs(ct, false);
        EXPECT_EQ(Colonne(ct, 0), conteneurs) << c.n;
        f[0]->Surface = nullptr;
    }

    // A container that holds a surface already open on the path is listed, not entered again.
    TStructFenetreIntegree s0, s1;
    // Two loops: s0 leads to s1, whose RETOUR leads back to s0, and SOI makes s1 contain itself.
    // Without a check of the surfaces open on the path, the walk would not end.
    s0.zones = {{1002, "A"}, {1006, "C", &s1}};
    s1.zones = {{1006, "RETOUR", &s0}, {1003, "B"}, {1006, "SOI", &s1}};
    TStructureQRB d;
    d.ChargeTexte("[tpl_traitement]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_traitement]\r\n");
    auto* f = d.TrouveFormulaire(d.TrouveBloc("tpl_traitement", 0), 0);
    ASSERT_NE(f, nullptr);
    f->Surface = &s0;
    TListeTabStrings t, ct;
    d.RecenseZones(t, false, false, false, false);
    // A comes from s0 and B from s1, each once. B follows RETOUR in s1, so refusing to enter a
    // container must not stop the rest of its surface from being read.
    EXPECT_EQ(Colonne(t, 0), (std::vector<std::string>{"A", "B"}));
    d.RecenseConteneurs(ct, false);
    EXPECT_EQ(Colonne(ct, 0), (std::vector<std::string>{"C", "RETOUR", "SOI"}));
    f->Surface = nullptr;
}

TEST(RecensementQRB, LignesStockeesSousDesBlocsTresProfonds)
{
    // A form 20,000 blocks deep in a screen, its stored lines 1,000 containers deep.
    EnvironnementQRB env;
    // Two separate depths: blocks nested in the document, and containers linked by IdContainer
    // among the lines of a single form, which are flat in the text.
    constexpr int blocs = 20000, cadres = 1000;
    std::string texte = "[tpl_traitement]\r\n";
    for (int k = 0; k < blocs; ++k)
        texte += "[tpl_onglet]\r\n";
    texte += "[tpl_formulaire]\r\n";
    std::vector<std::string> conteneurs;
    for (int k = 0; k < cadres; ++k) {
        std::string id = "C";
        id += std::to_string(k);
        conteneurs.push_back(id);
        texte += "[Type=OBJET_CADRE_HTML,Id=" + id;
        // C0 has no parent and so carries no IdContainer; C1 names C0, and so on up to C999, which
        // holds FOND.
        if (k)
            texte.append(",IdContainer=C").append(std::to_string(k - 1));
        texte += "]\r\n";
    }
    texte += "[Type=OBJET_SAISIE_HTML,Id=FOND,IdContainer=C" + std::to_string(cadres - 1) + "]\r\n";
    texte += "[/tpl_formulaire]\r\n";
    for (int k = 0; k < blocs; ++k)
        texte += "[/tpl_onglet]\r\n";
    texte += "[/tpl_traitement]\r\n";
    TStructureQRB d;
    d.ChargeTexte(texte);
    TListeTabStrings t, ct;
    d.RecenseZones(t, false, false, false, false);
    EXPECT_EQ(Colonne(t, 0), (std::vector<std::string>{"FOND"}));
    d.RecenseConteneurs(ct, true);
    EXPECT_EQ(Colonne(ct, 0), conteneurs);
}

namespace {
// The destroyer is a free function with no object to count in, hence a global that the test resets
// before use.
int g_fenetresDetruites = 0;
void DetruitFenetreTest(TFenetreIntegree*)
{
    ++g_fenetresDetruites;
}
} // namespace

// Covers who releases an attached window: the destroyer given when attaching comes first, and the
// installed service takes over when that destroyer is null.
TEST(RecensementQRB, FenetreAttacheeLibereeAvecOuSansServices)
{
    EnvironnementQRB env;
    TStructFenetreIntegree s{{{1002, "A"}}};
    auto* fenetre = reinterpret_cast<TFenetreIntegree*>(&s);
    g_fenetresDetruites = 0;
    {
        // No services installed: the destroyer given when attaching frees the window.
        TStructureQRB d;
        d.ChargeTexte("[tpl_formulaire]\r\n[/tpl_formulaire]\r\n");
        // The unchecked cast holds because the text opens with the form, which makes it the first
        // element of the document.
        auto* f = static_cast<TFormulaireQRB*>(d.Elements[0].get());
        f->AttacheFenetre(fenetre, &s, DetruitFenetreTest);
        EXPECT_EQ(f->Fenetre, fenetre);
        EXPECT_EQ(f->Surface, &s);
    }
    EXPECT_EQ(g_fenetresDetruites, 1);
    FauxServices services;
    plat::ServiceInstalle<TServicesSurfaceQRB> installe(&services);
    {
        TStructureQRB d;
        d.ChargeTexte("[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n");
        static_cast<TFormulaireQRB*>(d.Elements[0].get())->AttacheFenetre(fenetre, &s, DetruitFenetreTest);
        // With a null destroyer the release falls to the service. The same window is attached to
        // both forms, which is possible here because both destroyers only count.
        static_cast<TFormulaireQRB*>(d.Elements[1].get())->AttacheFenetre(fenetre, &s, nullptr);
        // Vide releases both windows at once. The document is destroyed just after, and the counts
        // checked below would be too high if it released them a second time.
        d.Vide();
    }
    // The first form adds one to the count of 1 left by the part without services; the second form
    // accounts for the single call to the service.
    EXPECT_EQ(g_fenetresDetruites, 2);
    EXPECT_EQ(services.detruites, 1);
}

TEST(EntreesZonesQRB, DetenteurSelonLeType)
{
    EnvironnementQRB env;
    // Each form sits in a tpl_bloc_corps inside a tpl_contexte, so both could hold it and the type
    // of the screen decides. With type 2 or an empty type the context wins although the body is
    // nearer; types 0, 1 and 4 take the body.
    struct Cas {
        const char* type;
        bool impression;
        const char* detenteur;
    } cas[] = {
        {"0", false, "tpl_bloc_corps"}, {"2", false, "tpl_contexte"}, {"1", false, "tpl_bloc_corps"},
        {"4", true, "tpl_bloc_corps"},  {"", false, "tpl_contexte"},
    };
    for (const auto& c : cas) {
        TStructureQRB d;
        std::string texte = std::string(c.impression ? "[tpl_general]\r\nImpression=1\r\n[/tpl_general]\r\n" : "") +
                            "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=" + c.type +
                            "\r\n[/tpl_config]\r\n[tpl_contexte]\r\n[tpl_bloc_corps]\r\n[tpl_formulaire]\r\n"
                            "[/tpl_formulaire]\r\n[/tpl_bloc_corps]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n";
        d.ChargeTexte(texte);
        std::vector<TFormulaireQRB*> f;
        d.RecenseFormulaires(f);
        ASSERT_EQ(f.size(), 1u);
        ASSERT_NE(f[0]->DonneBlocDetenteur(), nullptr) << c.type;
        EXPECT_EQ(f[0]->DonneBlocDetenteur()->Nom, c.detenteur) << c.type;
    }
    // Print layout: a context never holds; a form with no tpl_bloc ancestor has no holder.
    TStructureQRB d;
    d.ChargeTexte("[tpl_general]\r\nImpression=1\r\n[/tpl_general]\r\n[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=4\r\n"
                  "[/tpl_config]\r\n[tpl_contexte]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    std::vector<TFormulaireQRB*> f;
    d.RecenseFormulaires(f);
    EXPECT_EQ(f[0]->DonneBlocDetenteur(), nullptr);
    // Without a holder there is nowhere to put the entry, so the write is dropped: it reads back
    // empty and leaves no tpl_formule_toujours block behind.
    TFormulaireQRB::EcritFormuleZone(f[0], "tpl_formule_toujours", "Z", "1");
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(f[0], "tpl_formule_toujours", "Z"), "");
    EXPECT_EQ(d.TrouveBloc("tpl_traitement", 0)->ChercheBloc("tpl_formule_toujours", false), nullptr);
}

TEST(EntreesZonesQRB, FormulesStylesEtFormats)
{
    EnvironnementQRB env;
    TStructureQRB d;
    // The context already has a tpl_config, which makes visible where the new blocks go: formulas
    // and styles before it, formats between it and the form.
    d.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=2\r\n[/tpl_config]\r\n[tpl_contexte]\r\n"
                  "[tpl_config]\r\nNomCle=C\r\n[/tpl_config]\r\n[tpl_formulaire]\r\n[/tpl_formulaire]\r\n[/tpl_contexte]\r\n[/tpl_traitement]\r\n");
    std::vector<TFormulaireQRB*> f;
    d.RecenseFormulaires(f);
    TFormulaireQRB* form = f[0];
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(form, "tpl_formule_toujours", ""), "");
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(nullptr, "tpl_formule_toujours", "A"), "");
    TFormulaireQRB::EcritFormuleZone(form, "tpl_formule_toujours", "A", "[X]+1");
    TFormulaireQRB::EcritFormuleZone(form, "tpl_formule_toujours", "B", "2");
    // Replaces the value in place: the text compared below has A before B, with 3 and no trace of
    // [X]+1.
    TFormulaireQRB::EcritFormuleZone(form, "tpl_formule_toujours", "A", "3");
    TFormulaireQRB::EcritFormuleZone(form, "tpl_style_creation", "A", "color:red");
    // An empty identifier is ignored on writing; neither the text nor a tpl_formule_creation block
    // reaches the document.
    TFormulaireQRB::EcritFormuleZone(form, "tpl_formule_creation", "", "perdu");
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(form, "tpl_formule_toujours", "A"), "3");
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(form, "tpl_style_creation", "A"), "color:red");
    TtplBlocQRB* contexte = d.TrouveBloc("tpl_traitement", 0)->ChercheBloc("tpl_contexte", true);
    // Formats are given the holding block directly, while formulas and styles start from the form
    // and look for its holder. Both end up in the same context here.
    TtplBlocQRB::EcritFormatZone(contexte, "A", "0.00");
    TtplBlocQRB::EcritFormatZone(contexte, "A", "0.000");
    EXPECT_EQ(TtplBlocQRB::LitFormatZone(contexte, "A"), "0.000");
    EXPECT_EQ(TtplBlocQRB::LitFormatZone(nullptr, "A"), "");
    // The whole text fixes the tag of each kind of entry: tpl_fml for formulas, tpl_style for
    // styles, tpl_format for formats, each with the zone identifier in braces before the equals
    // sign.
    EXPECT_EQ(Contenu(d),
              "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
              "    [tpl_contexte]\r\n        [tpl_style_creation]\r\n            [tpl_style]{A}=color:red[/tpl_style]\r\n"
              "        [/tpl_style_creation]\r\n        [tpl_formule_toujours]\r\n            [tpl_fml]{A}=3[/tpl_fml]\r\n"
              "            [tpl_fml]{B}=2[/tpl_fml]\r\n        [/tpl_formule_toujours]\r\n        [tpl_config]\r\n"
              "            NomCle=C\r\n        [/tpl_config]\r\n        [tpl_formats_zones]\r\n"
              "            [tpl_format]{A}=0.000[/tpl_format]\r\n        [/tpl_formats_zones]\r\n"
              "        [tpl_formulaire]\r\n\r\n        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n\r\n");
    TFormulaireQRB::SupprimeFormuleZone(form, "tpl_style_creation", "A");
    TtplBlocQRB::SupprimeFormatZone(contexte, "A");
    EXPECT_EQ(TFormulaireQRB::LitFormuleZone(form, "tpl_style_creation", "A"), "");
    // The emptied entry block stays.
    EXPECT_NE(contexte->ChercheBloc("tpl_style_creation", true), nullptr);
    EXPECT_EQ(TtplBlocQRB::LitFormatZone(contexte, "A"), "");
}

// Holds two entries that an empty identifier could match by mistake: a directive with no braces,
// and a format whose braces are empty. Removal must leave both.
TEST(EntreesZonesQRB, ZoneSansIdentifiantNeSupprimeRien)
{
    EnvironnementQRB env;
    // Already in the layout that the writer produces, so that comparing it with the written
    // document shows a removal and nothing else.
    const std::string texte =
        "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
        "    [tpl_contexte]\r\n        [tpl_formule_toujours]\r\n            [tpl_fml]#ForcerRecalcul[/tpl_fml]\r\n"
        "        [/tpl_formule_toujours]\r\n        [tpl_formats_zones]\r\n            [tpl_format]{}=x[/tpl_format]\r\n"
        "        [/tpl_formats_zones]\r\n        [tpl_formulaire]\r\n\r\n        [/tpl_formulaire]\r\n"
        "    [/tpl_contexte]\r\n[/tpl_traitement]\r\n\r\n";
    TStructureQRB d;
    d.ChargeTexte(texte);
    std::vector<TFormulaireQRB*> f;
    d.RecenseFormulaires(f);
    ASSERT_EQ(f.size(), 1u);
    TFormulaireQRB::SupprimeFormuleZone(f[0], "tpl_formule_toujours", "");
    TtplBlocQRB::SupprimeFormatZone(f[0]->Parent, "");
    EXPECT_EQ(Contenu(d), texte);
}

TEST(EntreesZonesQRB, ListesEtRequetesVirtuelles)
{
    EnvironnementQRB env;
    TListeElementsQRB cible, source;
    cible.push_back(std::make_unique<TCommentaireQRB>("/* 1 */", nullptr));
    source.push_back(std::make_unique<TCommentaireQRB>("/* a */", nullptr));
    source.push_back(std::make_unique<TCommentaireQRB>("/* b */", nullptr));
    // Rank 9 is past the end of a list of one, so the elements are appended in their order: 1, a,
    // b.
    EXPECT_EQ(InsereListe(cible, source, 9), 2);
    ASSERT_EQ(cible.size(), 3u);
    EXPECT_EQ(static_cast<TCommentaireQRB*>(cible[2].get())->Texte, "/* b */");
    // The insertion took the elements out of the source, which is empty again: c alone goes in at
    // rank 0. Had a and b left null slots behind, the first element of the target would be one of
    // them.
    source.push_back(std::make_unique<TCommentaireQRB>("/* c */", nullptr));
    InsereListe(cible, source, 0);
    EXPECT_EQ(static_cast<TCommentaireQRB*>(cible[0].get())->Texte, "/* c */");

    TStructureQRB d, autre;
    d.ChargeTexte("[tpl_a]\r\n[tpl_formulaire]\r\n"
                  "[Type=OBJET_SAISIE_HTML,Id=V1,RequeteVirtuellePrivee=SELECT a\\, b FROM t,TypeRequeteVirtuellePrivee=N,"
                  "ValeurVirtuellePrivee|FR=Valeur,ValeurVirtuellePrivee|EN=Value]\r\n"
                  "[Type=OBJET_SAISIE_HTML,Id=V2,RequeteVirtuellePrivee=COUNT(*)]\r\n[Id=V3]\r\n[/tpl_formulaire]\r\n[/tpl_a]\r\n");
    TListeTabStrings t;
    // V3 has no virtual query and gives no row. The columns are the identifier, the type, the
    // query with its comma unescaped, and the value, here the FR one.
    TtplBlocQRB::RecenseRequetesVirtuelles(d.TrouveBloc("tpl_a", 0), t, false);
    ASSERT_EQ(t.DonneNombre(), 2);
    EXPECT_EQ(*t.DonneCellule(0, 0), "V1");
    EXPECT_EQ(*t.DonneCellule(0, 1), "N");
    EXPECT_EQ(*t.DonneCellule(0, 2), "SELECT a, b FROM t");
    EXPECT_EQ(*t.DonneCellule(0, 3), "Valeur");
    EXPECT_EQ(*t.DonneCellule(1, 2), "COUNT(*)");
    TListeTabStrings v;
    // V2 states no type; with the last argument true its type column reads V.
    TtplBlocQRB::RecenseRequetesVirtuelles(d.TrouveBloc("tpl_a", 0), v, true);
    EXPECT_EQ(*v.DonneCellule(1, 1), "V");
    // A null block must be accepted; the call has no result to check.
    TtplBlocQRB::RecenseRequetesVirtuelles(nullptr, v, true);

    // The change must go down the whole tree: the form checked here is a child of tpl_a, not a
    // direct element of the document.
    d.ChangeDocument(&autre);
    EXPECT_EQ(d.TrouveBloc("tpl_a", 0)->Enfants[0]->Document, &autre);

    // The case of the letters does not matter, but the aggregate has to open the expression: a
    // full SELECT that contains COUNT is not one.
    EXPECT_TRUE(EstExpressionAgregat("count(*)"));
    EXPECT_FALSE(EstExpressionAgregat("SELECT COUNT(*) FROM t"));
    EXPECT_FALSE(EstExpressionAgregat(""));
}
