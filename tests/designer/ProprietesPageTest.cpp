// Page properties: the rows built from tpl_general, the keys written back on OK, the page style
// applied again to every window, and what cancel and unreadable sizes leave.
#include <gtest/gtest.h>

#include "designer/ProprietesPage.h"
#include "designer/TextesProprietes.h"
#include "platform/TexteAnsi.h"
#include "support/TextesTest.h"
#include "tests/designer/EnvironnementProprietes.h"

using namespace plat::litteraux;

namespace {

using vttest::A;
namespace tp = textes::proprietes;
using proprietes::Environnement;

// GoogleTest builds a new fixture for each test, so nothing in env passes from one test to the
// next. Within a test the typed values and the document stay, so the table-driven tests reset them
// in each round.
class ProprietesPage : public ::testing::Test {
protected:
    // Captions in the order shown. A section title gets a leading "#" and a separator comes out as
    // an empty string, so one comparison of the list checks grouping and order as well as
    // presence.
    std::vector<std::string> Libelles() const
    {
        std::vector<std::string> r;
        for (const LigneVue& v : env.inspecteur.vues)
            r.push_back(v.genre == "section" ? "#" + v.libelle : v.libelle);
        return r;
    }
    // Section titles are skipped so that a title can't be taken for a value row of the same
    // caption. Null means that the row was not shown. The pointer leads into env.inspecteur.vues
    // and must not be kept across another run of the editor, which records its rows anew.
    const LigneVue* Vue(std::string_view libelle) const
    {
        for (const LigneVue& v : env.inspecteur.vues)
            if (v.genre != "section" && v.libelle == libelle)
                return &v;
        return nullptr;
    }
    // An absent key reads as "", just like one stored empty; pass trouve where the difference
    // matters.
    std::string General(std::string_view cle, bool* trouve = nullptr) const { return env.doc->LitGeneral(cle, trouve); }

    Environnement env;
};

// A print QRB without page settings shows the defaults and, confirmed, stores them; confirming
// again changes no byte.
TEST_F(ProprietesPage, PrintDefaultsStoredOnConfirm)
{
    env.Ouvre("page-impression.qrb");
    // Opening may already have applied styles, so the check below is on growth from this count and
    // not on a fixed number.
    const int styles = env.fenetres[0]->stylesAppliques;
    EXPECT_TRUE(EditeProprietesGenerales());
    const std::vector<LigneVue> attendu = {
        {"section", "Mise en page", ""},
        {"...Fonte", "Police", "courier;8;;0-0-0"},
        {"...Couleur", "Couleur texte", "0-0-0"},
        {"combo:P;L", "Orientation page", "P"},
        {"texte", "Hauteur page", "297 mm"},
        {"texte", "Largeur page", "210 mm"},
        {"texte", "Marge haut", "0 mm"},
        {"texte", "Marge bas", "0 mm"},
        {"texte", "Marge gauche", "0 mm"},
        {"texte", "Marge droite", "0 mm"},
        {"combo:Oui;Non", A("Bloc pied ancré en bas de page"), "Non"},
        {"-", "", ""},
        {"section", A("Autres paramètres (définissables également dans le lien appelant)"), ""},
        {A("combo:Aucun affichage;Onglet du navigateur;Conteneur d'objets incrusté"), "Destination d'affichage PDF",
         "Onglet du navigateur"},
        {"combo:+", "ID du conteneur d'objet", ""},
        {"-", "", ""},
        {"section", std::string(tp::SectionIdentification), ""},
        {"texte", A("Nom général du traitement QRB"), ""},
        {"texte", "Famille d'appartenance", ""},
    };
    EXPECT_EQ(env.inspecteur.vues, attendu);
    EXPECT_EQ(env.inspecteur.titreVu, "");
    EXPECT_EQ(env.Contenu(), Environnement::Fichier("page-impression.attendu.qrb"));
    EXPECT_GT(env.fenetres[0]->stylesAppliques, styles);
    EXPECT_TRUE(env.gestionnaire->EstModifie());

    // Loading the text just written makes the second run start from stored keys, where the first
    // started from defaults. A value that did not read back as it was shown would change the text
    // here.
    env.doc->ChargeTexte(env.Contenu());
    const std::string avant = env.Contenu();
    EXPECT_TRUE(EditeProprietesGenerales());
    EXPECT_EQ(env.Contenu(), avant);
}

TEST_F(ProprietesPage, ScreenEdited)
{
    env.Ouvre("page-ecran.qrb");
    EXPECT_TRUE(EditeProprietesGenerales());
    // This OK has to come before any typed value is set. It shows that the fixture already holds
    // what the editor writes, so nothing is added, unlike the print above, which gains its
    // defaults.
    EXPECT_EQ(env.Contenu(), env.lu);
    env.inspecteur.saisies = {
        {std::string(tp::MargeGaucheDossier), "25 px"},
        {std::string(tp::MargeBasDossier), "abc"},
        {std::string(tp::SauvegardeAutomatique), ""},
        {std::string(tp::ApresChargement), "INIT"},
        {std::string(tp::FixerPremierTraitement), "Oui"},
        {std::string(tp::NomGeneral), ""},
        {std::string(tp::Famille), "Ventes"},
        {std::string(tp::TexteAffiche), "{CLIENT.NOM}"},
        {std::string(tp::PoliceSpecifique), "Arial;10;;0-0-0"},
        {std::string(tp::CouleurFondSpecifique), ""},
    };
    EXPECT_TRUE(EditeProprietesGenerales());
    EXPECT_EQ(Libelles(), (std::vector<std::string>{
                              "#Positionnement", "Marge gauche dossier", "Marge haut dossier", "Marge droite dossier",
                              "Marge bas dossier", "", "#" + std::string(tp::SectionTaches),
                              "Sauvegarde automatique", A("Après chargement de la page"), "", A("#Autres paramètres"),
                              "Type de panneau", std::string(tp::FixerPremierTraitement), "",
                              "#" + std::string(tp::SectionIdentification), A("Nom général du traitement QRB"),
                              "Famille d'appartenance", "", A("#Paramètres de l'historique des fiches visitées"),
                              A("Texte affiché"), A("Police spécifique"), A("Couleur de fond spécifique")}));
    // The fixture's 10 is still shown although "25 px" was typed, because rows are recorded before
    // the answers are put in. The typed value is checked only through the saved text.
    EXPECT_EQ(Vue(tp::MargeGaucheDossier)->valeur, "10 pixels");
    EXPECT_EQ(Vue(tp::TypePanneau)->valeur, "Central");
    EXPECT_EQ(Vue(tp::TypePanneau)->genre, A("combo:Central;Haut;Gauche;Droit;Accès application;Bas"));
    EXPECT_EQ(Vue(tp::SauvegardeAutomatique)->genre, "...LienSauvegardeAutomatique");
    EXPECT_EQ(Vue(tp::TexteAffiche)->genre, "...Formule");
    EXPECT_EQ(env.Contenu(), Environnement::Fichier("page-ecran.attendu.qrb"));
}

// Panel kinds: the automatic save row only on a central panel (the key kept otherwise); the
// bottom panel "13" and a code that no choice shows are kept while their row is left alone.
TEST_F(ProprietesPage, PanelKinds)
{
    // An absent or empty key shows Central and is written as "1". Code "7" shows nothing: left
    // alone it stays "7", changed to "Central" it becomes "1", and with "autre" typed, which
    // matches no choice, it is written empty.
    const struct {
        const char* stocke;     // TypePanneau before, null when absent
        const char* montre;
        const char* choisi;     // typed into the row, null to leave it
        const char* ecrit;
        bool sauvegarde;        // the automatic-save row is shown
    } cas[] = {
        {nullptr, "Central", nullptr, "1", true},
        {"", "Central", nullptr, "1", true},
        {"2", "Haut", nullptr, "2", false},
        {"5", "Accès application"_utf8, nullptr, "5", false},
        {"13", "Bas", nullptr, "13", false},
        {"7", "", nullptr, "7", false},
        {"7", "", "Central", "1", false},
        {"7", "", "autre", "", false},
        {"1", "Central", "Bas", "13", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.stocke ? c.stocke : "-") + "/" + (c.choisi ? c.choisi : "-"));
        env.Ouvre("page-ecran.qrb");
        if (c.stocke)
            env.doc->EcritGeneral("TypePanneau", c.stocke);
        else
            env.doc->SupprimeGeneral("TypePanneau");
        env.inspecteur.saisies.clear();
        if (c.choisi)
            env.inspecteur.saisies[std::string(tp::TypePanneau)] = A(c.choisi);
        EXPECT_TRUE(EditeProprietesGenerales());
        ASSERT_NE(Vue(tp::TypePanneau), nullptr);
        EXPECT_EQ(Vue(tp::TypePanneau)->valeur, A(c.montre));
        EXPECT_EQ(General("TypePanneau"), c.ecrit);
        // The row depends on the kind stored when the editor opens, not on the one chosen in it:
        // the last case opens on "1" and is written as "13", yet still shows it.
        EXPECT_EQ(Vue(tp::SauvegardeAutomatique) != nullptr, c.sauvegarde);
        // "SAUVE" must survive in every case. A hidden row gives no value, so writing its key
        // regardless would wipe the link of a panel that is not central.
        EXPECT_EQ(General("LienSauvegardeAutomatique"), "SAUVE");
    }
}

// The first step fixed: the older key kept where it held "1", else the newer one; "Non" removes both.
TEST_F(ProprietesPage, FirstStepFixed)
{
    // ancienne is TraitementNo1NonScrollant and nouvelle is TraitementTopNonScrollant. With "0" in
    // the older key the row shows "Non"; choosing "Oui" leaves that "0" alone and adds "1" in the
    // newer key.
    const struct {
        const char* ancienne;
        const char* nouvelle;
        const char* montre;
        const char* choisi;
        const char* ancienneEcrite;   // null: absent
        const char* nouvelleEcrite;
    } cas[] = {
        {nullptr, nullptr, "Non", "Oui", nullptr, "1"},
        {"1", nullptr, "Oui", "Oui", "1", nullptr},
        {"0", nullptr, "Non", "Oui", "0", "1"},
        {nullptr, "1", "Oui", "Oui", nullptr, "1"},
        {"1", "1", "Oui", "Non", nullptr, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ancienne ? c.ancienne : "-") + (c.nouvelle ? c.nouvelle : "-") + c.choisi);
        // The null cases delete nothing, so they depend on page-ecran.qrb holding neither key;
        // adding one to that fixture would break them.
        env.Ouvre("page-ecran.qrb");
        if (c.ancienne)
            env.doc->EcritGeneral("TraitementNo1NonScrollant", c.ancienne);
        if (c.nouvelle)
            env.doc->EcritGeneral("TraitementTopNonScrollant", c.nouvelle);
        env.inspecteur.saisies = {{std::string(tp::FixerPremierTraitement), c.choisi}};
        EXPECT_TRUE(EditeProprietesGenerales());
        EXPECT_EQ(Vue(tp::FixerPremierTraitement)->valeur, c.montre);
        bool trouve = false;
        // A null expectation is compared as "", so the value check alone would accept an empty
        // key. The presence check that follows is what proves the key is gone.
        EXPECT_EQ(General("TraitementNo1NonScrollant", &trouve), c.ancienneEcrite ? c.ancienneEcrite : "");
        EXPECT_EQ(trouve, c.ancienneEcrite != nullptr);
        EXPECT_EQ(General("TraitementTopNonScrollant", &trouve), c.nouvelleEcrite ? c.nouvelleEcrite : "");
        EXPECT_EQ(trouve, c.nouvelleEcrite != nullptr);
    }
}

// PDF settings: the file-name row only for a stored key (kept even when emptied); the display
// destination by code, a code that no choice shows kept while its row is left alone.
TEST_F(ProprietesPage, PdfSettings)
{
    // Without a stored code the browser tab is shown and "1" is written. Code "2" matches no
    // choice, so the row shows empty and the code stays, unless a choice is made as in the last
    // case, which writes "0".
    const struct {
        const char* nomPDF;        // stored NomFichierPDF, null when absent
        const char* nomSaisi;
        const char* affichage;     // stored TypeAffichagePDF, null when absent
        const char* montre;
        const char* choisi;
        const char* ecrit;
    } cas[] = {
        {nullptr, nullptr, nullptr, "Onglet du navigateur", nullptr, "1"},
        {"facture.pdf", "", "0", "Aucun affichage", nullptr, "0"},
        {"facture.pdf", nullptr, "1", "Onglet du navigateur", "Conteneur d'objets incrusté"_utf8, "3"},
        {nullptr, nullptr, "2", "", nullptr, "2"},
        {nullptr, nullptr, "2", "", "Aucun affichage", "0"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.affichage ? c.affichage : "-") + "/" + (c.choisi ? c.choisi : "-"));
        env.Ouvre("page-impression.qrb");
        if (c.nomPDF)
            env.doc->EcritGeneral("NomFichierPDF", c.nomPDF);
        if (c.affichage)
            env.doc->EcritGeneral("TypeAffichagePDF", c.affichage);
        // Typed values outlive a round. Without this, the emptied file name of the second case
        // would be typed again in the third, which expects "facture.pdf" to be kept, and the
        // container choice of the third would turn the fourth case's "2" into "3".
        env.inspecteur.saisies.clear();
        if (c.nomSaisi)
            env.inspecteur.saisies[std::string(tp::NomFichierPDF)] = c.nomSaisi;
        if (c.choisi)
            env.inspecteur.saisies[std::string(tp::DestinationPDF)] = A(c.choisi);
        EXPECT_TRUE(EditeProprietesGenerales());
        EXPECT_EQ(Vue(tp::NomFichierPDF) != nullptr, c.nomPDF != nullptr);
        bool trouve = false;
        // No stored key reads as "", a typed name wins even when empty, and otherwise the stored
        // name stays. In the second case "facture.pdf" is emptied, so the text is "" while the key
        // must still be found.
        EXPECT_EQ(General("NomFichierPDF", &trouve), c.nomPDF ? (c.nomSaisi ? c.nomSaisi : c.nomPDF) : "");
        EXPECT_EQ(trouve, c.nomPDF != nullptr);
        EXPECT_EQ(Vue(tp::DestinationPDF)->valeur, A(c.montre));
        EXPECT_EQ(General("TypeAffichagePDF"), c.ecrit);
    }
}

// Sizes typed as text: their leading number, 0 without one.
TEST_F(ProprietesPage, SizesTakeTheirLeadingNumber)
{
    env.Ouvre("page-impression.qrb");
    // Leading blanks are skipped, so " 12" gives 12, and the unit after the number is dropped, so
    // "280 mm" is stored as "280". "mm" has no number and gives 0, not the default width of 210.
    env.inspecteur.saisies = {{std::string(tp::HauteurPage), "280 mm"},
                              {std::string(tp::LargeurPage), "mm"},
                              {std::string(tp::MargeGauche), " 12"},
                              {std::string(tp::OrientationPage), "L"},
                              {std::string(tp::PiedAncre), "Oui"}};
    EXPECT_TRUE(EditeProprietesGenerales());
    EXPECT_EQ(General("HauteurPage"), "280");
    EXPECT_EQ(General("LargeurPage"), "0");
    EXPECT_EQ(General("MargeGauche"), "12");
    EXPECT_EQ(General("OrientationPage"), "L");
    EXPECT_EQ(General("BlocPiedAncreBasPage"), "1");
}

// A stored size that is not a whole number: reported before the inspector opens, nothing changed.
// Cancel: nothing written, nothing marked.
TEST_F(ProprietesPage, UnreadableSizeAndCancel)
{
    env.Ouvre("page-impression.qrb");
    // Written straight into the document, past the editor. Unlike typed text, a stored size is not
    // cut to its leading number: "1,5" is refused, not read as 1.
    env.doc->EcritGeneral("MargeBas", "1,5");
    const std::string avant = env.Contenu();
    EXPECT_FALSE(EditeProprietesGenerales());
    EXPECT_EQ(env.inspecteur.appels, 0);
    ASSERT_EQ(env.messages.messages.size(), 1u);
    EXPECT_EQ(env.messages.messages[0].genre, plat::GenreMessage::Erreur);
    EXPECT_EQ(env.messages.messages[0].texte, A("'1,5' n'est pas une valeur entière correcte"));
    EXPECT_EQ(env.Contenu(), avant);

    env.doc->EcritGeneral("MargeBas", "4");
    env.inspecteur.reponse = false;
    env.inspecteur.saisies = {{std::string(tp::HauteurPage), "100"}};
    EXPECT_FALSE(EditeProprietesGenerales());
    EXPECT_EQ(env.inspecteur.appels, 1);
    // The key is still absent: the typed 100 was dropped, and so was the default that an OK would
    // have stored.
    EXPECT_EQ(General("HauteurPage"), "");
    // The direct EcritGeneral calls above do not raise this flag, so it speaks for the editor
    // alone.
    EXPECT_FALSE(env.gestionnaire->EstModifie());
    EXPECT_FALSE(env.Contenu().empty());
}

// Step QRBs (agenda, export…) show the identification rows, and the history rows when the
// document has a standard form; no document, no editor.
TEST_F(ProprietesPage, OtherKindsOfQRB)
{
    env.Ouvre("page-ecran.qrb");
    env.gestionnaire->FixeTypeQRBOuvert(7);
    EXPECT_TRUE(EditeProprietesGenerales());
    EXPECT_EQ(Libelles(), (std::vector<std::string>{"#" + std::string(tp::SectionIdentification),
                                                    A("Nom général du traitement QRB"), "Famille d'appartenance", "",
                                                    A("#Paramètres de l'historique des fiches visitées"),
                                                    A("Texte affiché"), A("Police spécifique"),
                                                    A("Couleur de fond spécifique")}));
    // The margin rows are not shown for this type, so their keys must be left as they are.
    EXPECT_EQ(General("MargeBasDossier"), "5");

    // The editor takes no argument and finds its document through this global, so clearing it
    // stands for having no QRB open.
    StructureQRBCourante = nullptr;
    const int appels = env.inspecteur.appels;
    EXPECT_FALSE(EditeProprietesGenerales());
    EXPECT_EQ(env.inspecteur.appels, appels);
}

// The container row offers an empty choice, then the containers of the QRBs that call this one.
TEST_F(ProprietesPage, ContainersOfTheCallers)
{
    // The caller has to exist as a file, because the choices come from its content: the Id of each
    // OBJET_CADRE_HTML, in file order.
    vttest::WriteBytes(env.base.path() / "crm" / "system" / "config" / "appelant.qrb",
                       "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                       "    [tpl_formulaire]\r\n"
                       "        [Type=OBJET_CADRE_HTML,Id=CADRE_PDF,Left=0,Top=0,Width=100,Height=100]\r\n"
                       "        [Type=OBJET_CADRE_HTML,Id=CADRE_AUTRE,Left=0,Top=0,Width=100,Height=100]\r\n"
                       "    [/tpl_formulaire]\r\n[/tpl_traitement]\r\n");
    env.Ouvre("page-impression.qrb");
    env.doc->EcritGeneral("TraitementAppelant1", "appelant.qrb;FACTURE");
    env.doc->EcritGeneral("IdConteneur", "CADRE_PDF");
    // Not one of the listed containers. The list ends in "+", so free text is accepted and stored
    // as typed.
    env.inspecteur.saisies = {{std::string(tp::IdConteneur), "LIBRE"}};
    EXPECT_TRUE(EditeProprietesGenerales());
    ASSERT_NE(Vue(tp::IdConteneur), nullptr);
    EXPECT_EQ(Vue(tp::IdConteneur)->genre, "combo:;CADRE_PDF;CADRE_AUTRE+");
    EXPECT_EQ(Vue(tp::IdConteneur)->valeur, "CADRE_PDF");
    EXPECT_EQ(General("IdConteneur"), "LIBRE");
}

} // namespace
