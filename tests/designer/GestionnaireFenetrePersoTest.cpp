// The dossier manager: opening a dossier (records created, loaded and published in order, and
// freed), opening QRB files of every kind into design windows made by a fake factory, the source
// view in both character sets, saving (also when the file cannot be written), closing, and the
// list of the dossier's screen QRB files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ServicesGestionnaire.h"
#include "designer/StructSauveCadre.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "dossier/ParamEMail.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "dossier/ParamPagesInitiales.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "support/TextesTest.h"
#include "tests/designer/FenetreConcepteur.h"

using namespace plat::litteraux;

namespace {

using C = ControleFenPrinc;

// A design window that records its size changes.
class FenetreFausse : public FenetreConcepteur {
public:
    // Overrides the sizing call with two plain assignments to the inherited fields, so a test can
    // read back the last size the manager gave. FixedFormKeepsTheHeightOfItsPageStyle relies on
    // this: its window is created 100 high and ends at 250.
    void FixeTaille(int l, int h) override
    {
        largeur = l;
        hauteur = h;
    }
};

// A step editor reduced to what the tests need to observe: whether it is shown, and how often it
// was asked to load or save. Nothing is read from or written to the document. The accepte field is
// the answer the next save will give, so a test can make the editor refuse.
class EditeurFaux : public TEditeurTraitement {
public:
    void Montre() override { visible = true; }
    void Masque() override { visible = false; }
    void ChargeTraitement() override { ++charges; }
    bool SauveTraitement() override
    {
        // Counted before the answer is returned, so a refused save counts too;
        // StepEditorRefusalStopsTheSave expects one call although the save was refused.
        ++sauves;
        return accepte;
    }
    bool visible = false;
    bool accepte = true;
    int charges = 0, sauves = 0;
};

// The main window as the manager sees it: the state of every named control, the memo, the
// editors and the windows it was asked to make.
class IhmFausse : public TServicesGestionnaire {
public:
    // Keeps the last state given to a control. ihm lives for a whole test, so a state set by one
    // load remains until a later call changes it.
    void MontreControle(ControleFenPrinc c, bool v) override { visible[c] = v; }
    void ActiveControle(ControleFenPrinc c, bool a) override { actif[c] = a; }
    void AfficheTheme(std::string_view t) override { theme = t; }
    void AfficheAttente(const std::string& titre, int duree) override
    {
        // Two separate facts are kept: attente says whether the wait window is up now, attentes
        // how many times it was shown. Hiding it leaves the count alone, so a test can check both
        // that it appeared and that it was taken down again.
        attente = true;
        titreAttente = titre;
        dureeAttente = duree;
        ++attentes;
    }
    void MasqueAttente() override { attente = false; }
    void FermeFenetresAnnexes() override { ++fermetures; }
    void RemplitSource(const std::vector<std::string>& l) override
    {
        memo = l;
        // Samples the manager's ChargementSource flag in the middle of the fill, which is the
        // moment it has to be set; after ChargeQRB returns it is false again. The global pointer
        // is tested first because it is null when no manager exists.
        chargementPendantRemplissage = GestionnaireFenetrePerso && GestionnaireFenetrePerso->ChargementSource;
    }
    std::vector<std::string> DonneSource() const override { return memo; }
    // The enum value serves directly as the index, so the kinds must stay within 0 to 4, the
    // bounds of editeurs.
    TEditeurTraitement* DonneEditeur(GenreEditeurTraitement g) override { return &editeurs[static_cast<int>(g)]; }
    int DonneLargeurClient() const override { return 640; }
    // 96 dots per inch in both directions; the pixel heights expected from millimetre heights in
    // the print layout test depend on this figure.
    plat::ContextePeripherique DonneCanevas() const override { return {96, 96}; }
    TFenetreIntegree* CreeFenetre(int g, int h, int l, int ht) override
    {
        // The geometry asked for is stored twice: in the window, where FixeTaille may overwrite it
        // later, and in creees, which keeps the request as it was made. Comparing the two tells
        // the height at creation from the height after the page style is applied. The window is
        // not deleted here, since its form owns it.
        auto* f = new FenetreFausse;
        f->gauche = g;
        f->haut = h;
        f->largeur = l;
        f->hauteur = ht;
        creees.push_back({g, h, l, ht});
        fenetres.push_back(f);
        return f;
    }
    void ConstruitVue(TStructureQRB&) override { ++vues; }
    void DefileOrigine() override { ++defilements; }

    // The key is looked up before at(), which throws on a missing one. A control the manager has
    // not touched therefore reads as hidden, so a test that must prove an actual hiding sets the
    // entry to true beforehand.
    bool Visible(C c) const { return visible.count(c) && visible.at(c); }
    bool Actif(C c) const { return actif.count(c) && actif.at(c); }
    EditeurFaux& Editeur(GenreEditeurTraitement g) { return editeurs[static_cast<int>(g)]; }

    struct Geometrie {
        int gauche, haut, largeur, hauteur;
    };
    std::map<C, bool> visible, actif;
    std::string theme, titreAttente;
    bool attente = false, chargementPendantRemplissage = false;
    int dureeAttente = 0, attentes = 0, fermetures = 0, vues = 0, defilements = 0;
    std::vector<std::string> memo;
    EditeurFaux editeurs[5];
    std::vector<Geometrie> creees;
    std::vector<FenetreFausse*> fenetres;   // owned by their forms
};

using vttest::Crlf;

class Gestionnaire : public ::testing::Test {
protected:
    // A dossier folder "crm" with its system\config, and the manager opened on it.
    void Ouvre(const std::string& charset = "ISO-8859-15")
    {
        // Creates system/config with its parents, and so also the system folder that receives
        // config.conf on the next line.
        std::filesystem::create_directories(Config());
        // The bytes are written as they stand, in the 8-bit set by default: \xE7 is the c with
        // cedilla. The literal is cut after it because the following "a" is a hexadecimal digit
        // and would otherwise be read as part of the escape.
        vttest::WriteBytes(base.path() / "crm" / "system" / "config.conf",
                           "[GENERAL]\r\nCharSet=" + charset + "\r\nLangues=FR,fran\xE7" "ais\r\n");
        // The new manager is fully built before the assignment destroys the one g held. A test
        // that wants the old one closed first, as the source view test does, calls g.reset()
        // beforehand.
        g = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
    }
    // Destroys the manager while the fake main window and the message service are still alive.
    void TearDown() override { g.reset(); }
    std::filesystem::path Config() const { return base.path() / "crm" / "system" / "config"; }
    // Writes a QRB file below system/config and returns its full path, ready for ChargeQRB. The
    // name may hold sub-folders, as in "menus/profond/liste.qrb"; the missing ones are created.
    // The text is given with plain \n and goes through Crlf before it is written.
    std::string Ecrit(const std::string& nom, const std::string& texte)
    {
        const std::filesystem::path p = Config() / nom;
        std::filesystem::create_directories(p.parent_path());
        vttest::WriteBytes(p, Crlf(texte));
        return p.string();
    }
    // The forms of the current document, in the order RecenseFormulaires lists them, including
    // those that have no window. Empty when no document is open, so a size check fails cleanly
    // instead of following a null pointer.
    std::vector<TFormulaireQRB*> Formulaires() const
    {
        std::vector<TFormulaireQRB*> f;
        if (StructureQRBCourante)
            StructureQRBCourante->RecenseFormulaires(f);
        return f;
    }

    // The order of these members matters. Each installer takes the address of the fake declared
    // just before it, and members are destroyed in reverse order, so the manager goes first, then
    // the installers and their fakes, and the temporary folder last.
    vttest::TempDir base;
    IhmFausse ihm;
    plat::ServiceInstalle<TServicesGestionnaire> ihmInstallee{&ihm};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    std::unique_ptr<TGestionnaireFenetrePerso> g;
};

// ---------------------------------------------------------------------------------------------
// Opening a dossier

TEST(GestionnaireFenetrePerso, OuvreEtFermeUnDossier)
{
    // Does not use the fixture: no main window or message service is installed here, and the
    // manager has to open and close a dossier without them.
    vttest::TempDir base;
    std::filesystem::create_directories(base.path() / "dossiers" / "crm" / "system");
    vttest::WriteBytes(base.path() / "dossiers" / "crm" / "system" / "config.conf",
                       "[GENERAL]\r\nCharSet=UTF-8\r\nLangues=FR,français;RU,русский\r\nLangueDefaut=FR\r\n"
                       "[PANNEAU_GAUCHE]\r\nFichierModeleDefaut1=;;;menu.qrb\r\n"
                       "[BDD]\r\nTable1=CLIENTS;NOM(A:N:50:TEXTE|FR=Prénom);0;0;;;;0;0\r\n"_utf8);
    // The local site is described here, in the root folder given as second argument, under a
    // section bearing the dossier's name; config.conf above says nothing of a site. The
    // ChercheSiteLocal check below depends on this line.
    vttest::WriteBytes(base.path() / "dossiers.conf", "[crm]\r\nParamBDD1=NomCle=Local;ConnexionLocaleParametrage=1\r\n");
    // The folder as the dossier list gives it, with Windows separators and no final one.
    const std::string rep = base.str() + "\\dossiers\\crm";

    // Both variables live outside the inner block so that they can be read once the manager is
    // gone. A second call made by the destructor would then show up as a count of 2.
    int appels = 0;
    bool definies = false;
    {
        TGestionnaireFenetrePerso g(rep, base.str(), "crm", [&](bool d) {
            ++appels;
            definies = d;
        });
        EXPECT_EQ(GestionnaireFenetrePerso, &g);
        EXPECT_EQ(g.DonneRepDossier(), rep);
        EXPECT_EQ(g.DonneTypeQRB(), -1);
        EXPECT_FALSE(g.NouveauTheme);
        EXPECT_EQ(g.VersionTheme, "");
        // Fatal checks, because the lines below follow these pointers.
        ASSERT_TRUE(ParamGeneraux && ParamLangues && GestionnaireBDD && ParamEMail && GestionnaireClasseCSS);
        ASSERT_TRUE(ParamPagesInitialesHaut && ParamPagesInitialesGauche && ParamPagesInitialesDroit &&
                    ParamPagesInitialesCentral);
        EXPECT_TRUE(ParamGeneraux->EstUTF8());
        ASSERT_EQ(ParamLangues->Langues.size(), 2u);
        EXPECT_EQ(ParamLangues->DonneCode(1), "RU");
        // The description was read as UTF-8, once the general settings were loaded.
        ASSERT_FALSE(GestionnaireBDD->Tables.empty());
        // Texts are held in 8-bit form in memory whatever the dossier's set: the accented letter
        // is the two bytes C3 A9 in the file and the single byte E9 here. Had the description been
        // read as 8-bit text, two characters would stand in its place.
        EXPECT_EQ(GestionnaireBDD->Tables[0]->Champs[0]->Textes[0]->Texte, "Pr\xE9nom");
        ASSERT_NE(GestionnaireBDD->ChercheSiteLocal(), nullptr);
        EXPECT_EQ(GestionnaireBDD->NomDossier, "crm");
        EXPECT_EQ(ParamPagesInitialesGauche->Pages.size(), 1u);
        // Sets the kind without opening a document: the value moves from -1, no QRB open, to 7.
        g.FixeTypeQRBOuvert(7);
        EXPECT_EQ(g.DonneTypeQRB(), 7);
    }
    EXPECT_EQ(appels, 1);
    EXPECT_TRUE(definies);
    EXPECT_EQ(GestionnaireFenetrePerso, nullptr);
    EXPECT_EQ(ParamGeneraux, nullptr);
    EXPECT_EQ(ParamLangues, nullptr);
    EXPECT_EQ(GestionnaireBDD, nullptr);
    EXPECT_EQ(ParamPagesInitialesCentral, nullptr);
}

// The folder "vide" is not created on disk, and its path ends with a slash, unlike the one in the
// previous test. Opening it still gives usable records: the default character set, no language, no
// table.
TEST(GestionnaireFenetrePerso, DossierSansFichiers)
{
    vttest::TempDir base;
    // Starts as true so that the false expected below can come from nothing but the callback.
    bool definies = true;
    TGestionnaireFenetrePerso g(base.str() + "/vide/", base.str(), "vide", [&](bool d) { definies = d; });
    EXPECT_FALSE(definies);
    EXPECT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
    EXPECT_TRUE(ParamLangues->Langues.empty());
    EXPECT_TRUE(GestionnaireBDD->Tables.empty());
}

// The next dossier's manager may be made before the previous one is destroyed: each frees its
// own records only, and the globals keep designating the newer ones.
TEST(GestionnaireFenetrePerso, LeSuivantAvantLaDestructionDuPrecedent)
{
    vttest::TempDir base;
    auto premier = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/a", base.str(), "a");
    auto second = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/b", base.str(), "b");
    // Taken once both managers exist, so these are the second one's records. After the first is
    // destroyed the globals must hold the same addresses, and reading NomDossier and CharSet
    // through them shows that the objects themselves are still alive.
    TGestionnaireBDD* bdd = GestionnaireBDD;
    TParamGeneraux* generaux = ParamGeneraux;
    premier.reset();
    EXPECT_EQ(GestionnaireFenetrePerso, second.get());
    EXPECT_EQ(GestionnaireBDD, bdd);
    EXPECT_EQ(GestionnaireBDD->NomDossier, "b");
    EXPECT_EQ(ParamGeneraux, generaux);
    EXPECT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
    ASSERT_TRUE(ParamLangues && ParamEMail && GestionnaireClasseCSS && ParamPagesInitialesHaut &&
                ParamPagesInitialesCentral);
    EXPECT_TRUE(ParamLangues->Langues.empty());
    // With the last manager gone there is nothing left to designate, and the globals return to
    // null.
    second.reset();
    EXPECT_EQ(GestionnaireBDD, nullptr);
    EXPECT_EQ(ParamLangues, nullptr);
    EXPECT_EQ(ParamEMail, nullptr);
    EXPECT_EQ(GestionnaireFenetrePerso, nullptr);
}

// The menu items of the initial pages follow the panels' pages; no QRB is open, nothing modified.
TEST_F(Gestionnaire, ConstructionShowsTheInitialPageMenuAndOpensNoQRB)
{
    // The two menu items are opposites: one is shown when a panel has pages, the other when none
    // has. ihm keeps the states of the first pass, so the second can succeed only if the manager
    // sets both items again.
    for (const bool avecPages : {false, true}) {
        // Closes the previous pass's manager before its config.conf is rewritten.
        g.reset();
        std::filesystem::create_directories(base.path() / "crm" / "system");
        vttest::WriteBytes(base.path() / "crm" / "system" / "config.conf",
                           avecPages ? "[PANNEAU_CENTRAL]\r\nFichierModeleDefaut1=;;;accueil.qrb\r\n" : "");
        g = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
        EXPECT_EQ(ihm.Visible(C::MenuDetectionAutomatiquePagesInit), avecPages);
        EXPECT_EQ(ihm.Visible(C::MenuSelectionPageInit), !avecPages);
        EXPECT_EQ(StructureQRBCourante, nullptr);
        EXPECT_EQ(g->DonneTypeQRB(), -1);
        EXPECT_FALSE(g->EstModifie());
        EXPECT_FALSE(g->ModeSource);
        EXPECT_EQ(g->DonneListeFichiersQRB().DonneNombre(), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// The container map

TEST(StructSauveCadre, LookupIsWholeTextAndCaseSensitive)
{
    FenetreConcepteur a, b, vide;
    TStructSauveCadre carte;
    EXPECT_EQ(carte.Cherche("C1"), nullptr);   // empty map
    carte.Ajoute(&vide, "");
    carte.Ajoute(&a, "Cadre1");
    // Added after "Cadre1", of which it is a prefix. A lookup that compared just the length of the
    // text searched for would stop at the first entry and return &a for "Cadre"; the whole-text
    // comparison returns &b.
    carte.Ajoute(&b, "Cadre");
    // An empty identifier finds nothing, even beside an entry with an empty identifier.
    EXPECT_EQ(carte.Cherche(""), nullptr);
    EXPECT_EQ(carte.Cherche("Cadre"), &b);
    EXPECT_EQ(carte.Cherche("Cadre1"), &a);
    for (const char* autre : {"cadre1", "Cadre1 ", "Cadre12", "Cadr", "CADRE"})
        EXPECT_EQ(carte.Cherche(autre), nullptr) << autre;
    // Another entry under a known identifier, this time with a null window, does not replace the
    // first: the lookup still gives &a.
    carte.Ajoute(nullptr, "Cadre1");
    EXPECT_EQ(carte.Cherche("Cadre1"), &a);
}

// ---------------------------------------------------------------------------------------------
// Opening QRB files

const char* const EcranFormulaire =
    "[tpl_traitement]\n"
    "    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
    "    [tpl_requete]\n        [tpl_formulaire]\n        [/tpl_formulaire]\n    [/tpl_requete]\n"
    "    [tpl_contexte]\n"
    "        [tpl_formulaire:Hauteur=80,ClasseCSS=fiche,Titre=Client,Fonte=Arial;10;G;0-0-0,PoliceOk=Oui,"
    "CouleurFond=1-2-3,CouleurFondOk=Oui,CouleurTexte=4-5-6,CouleurTexteOk=Non,CouleurBordures=7-8-9,"
    "CouleurBorduresOk=Oui,Bordure=LB]\n"
    "        [/tpl_formulaire]\n"
    "        [tpl_formulaire]\n        [/tpl_formulaire]\n"
    "    [/tpl_contexte]\n"
    "    [tpl_contexte]\n"
    "        [tpl_formulaire:Hauteur=30,Bordure=TR]\n        [/tpl_formulaire]\n"
    "    [/tpl_contexte]\n"
    "[/tpl_traitement]\n";

TEST_F(Gestionnaire, ScreenFormsGetOneLinkedWindowEachFromTheirContexts)
{
    Ouvre();
    const std::string chemin = Ecrit("fiche.qrb", EcranFormulaire);
    // Marked as modified, and given a current window just below, so that the checks after the load
    // prove that ChargeQRB clears both.
    g->MarqueModifie(true);
    FenetreConcepteur autre;
    FenetreIntegreeCourante = &autre;
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    EXPECT_EQ(FenetreIntegreeCourante, nullptr);
    // A document opened in design windows has the kind 100 here. The TypeTraitement of its screen,
    // 2, is found instead in the structure of each window, checked further down. Processing steps
    // differ: they return their own TypeTraitement.
    EXPECT_EQ(g->DonneTypeQRB(), 100);
    EXPECT_FALSE(g->EstModifie());
    ASSERT_NE(StructureQRBCourante, nullptr);
    EXPECT_EQ(StructureQRBCourante->NomFichier, chemin);

    // The form of tpl_requete has no window; those of the contexts one each, in order.
    const std::vector<TFormulaireQRB*> f = Formulaires();
    // Four forms for three windows: f[0] is the one inside tpl_requete, f[1] and f[2] belong to
    // the first context and f[3] to the second. This is why the loop below pairs window i with
    // form i + 1.
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0]->Fenetre, nullptr);
    ASSERT_EQ(ihm.fenetres.size(), 3u);
    TtplBlocQRB* ecran = StructureQRBCourante->TrouveBloc("tpl_traitement", 0);
    // Hauteur=80 and Hauteur=30 come from the first and third forms; the second gives no height
    // and gets 100.
    const int hauteurs[] = {80, 100, 30};
    for (size_t i = 0; i < 3; ++i) {
        FenetreFausse* w = ihm.fenetres[i];
        // The link is checked in both directions: the form designates its window and that window's
        // structure, and the structure designates the form and the screen it belongs to.
        EXPECT_EQ(f[i + 1]->Fenetre, w);
        EXPECT_EQ(f[i + 1]->Surface, w->DonneStructure());
        const TStructFenetreIntegree& d = *w->DonneStructure();
        EXPECT_EQ(d.Formulaire, f[i + 1]);
        EXPECT_EQ(d.Traitement, ecran);
        EXPECT_EQ(d.TypeTraitement, 2);
        EXPECT_EQ(ihm.creees[i].gauche, 25);
        EXPECT_EQ(ihm.creees[i].haut, 0);
        EXPECT_EQ(ihm.creees[i].largeur, 640);
        EXPECT_EQ(ihm.creees[i].hauteur, hauteurs[i]);
        // Content height plus the paddings and borders the style gave (none here).
        EXPECT_EQ(w->hauteur, hauteurs[i]) << i;
        EXPECT_FALSE(w->EstVisible());
        EXPECT_FALSE(w->EnChargement);
    }
    const TStructFenetreIntegree& d = *ihm.fenetres[0]->DonneStructure();
    EXPECT_EQ(d.ClasseCSS, "fiche");
    EXPECT_EQ(d.Titre, "Client");
    EXPECT_EQ(d.Fonte, "Arial;10;G;0-0-0");
    EXPECT_EQ(d.CouleurFond, "1-2-3");
    EXPECT_EQ(d.CouleurTexte, "4-5-6");
    EXPECT_EQ(d.CouleurBordures, "7-8-9");
    EXPECT_TRUE(d.PoliceOk && d.CouleurFondOk && d.CouleurBorduresOk);
    // The colour and its switch are independent: CouleurTexteOk=Non turns the switch off, while
    // the value 4-5-6 checked above is still kept.
    EXPECT_FALSE(d.CouleurTexteOk);
    // Bordure holds one letter per side: LB gives left and bottom here, and TR gives top and right
    // on the third form.
    EXPECT_TRUE(d.BordureGauche && d.BordureBas);
    EXPECT_FALSE(d.BordureHaut || d.BordureDroite);
    const TStructFenetreIntegree& d3 = *ihm.fenetres[2]->DonneStructure();
    EXPECT_TRUE(d3.BordureHaut && d3.BordureDroite && !d3.BordureGauche && !d3.BordureBas);
    EXPECT_EQ(d3.ClasseCSS, "");

    // Main window: form tool bar, central-panel buttons, browser preview of a standard page.
    EXPECT_EQ(ihm.theme, "Desktop");
    EXPECT_EQ(ihm.titreAttente, "Chargement en cours");
    EXPECT_EQ(ihm.dureeAttente, -1);
    EXPECT_FALSE(ihm.attente);
    EXPECT_EQ(ihm.vues, 1);
    EXPECT_EQ(ihm.defilements, 1);
    EXPECT_EQ(ihm.fermetures, 1);
    for (C c : {C::PaletteModeFiche, C::spbProprietesGenerales, C::spbListeLiens, C::sepListeLiens,
                C::spbAjoutTraitement, C::spbOrdreBlocs, C::spbAjoutClasseurOnglets, C::spbDelimiteurCreation,
                C::sepAjoutTraitement, C::sepOrdreBlocs, C::sepAjoutClasseurOnglets, C::sepDelimiteurCreation,
                C::spbConteneurFlottant, C::sepConteneurFlottant, C::PanneauVisuel, C::Palette})
        EXPECT_TRUE(ihm.Visible(c)) << static_cast<int>(c);
    for (C c : {C::PaletteTrtsNonVisuels, C::PaletteModeSource, C::PanneauSource})
        EXPECT_FALSE(ihm.Visible(c)) << static_cast<int>(c);
    EXPECT_TRUE(ihm.Actif(C::sbpApercuNavigateur));
    EXPECT_TRUE(ihm.Actif(C::sepApercuNavigateur));

    // Closing destroys the document and its windows (checked by the address sanitizer).
    g->FermeQRB();
    EXPECT_EQ(StructureQRBCourante, nullptr);
    EXPECT_EQ(g->DonneTypeQRB(), -1);
    for (C c : {C::PanneauVisuel, C::PanneauSource, C::Palette, C::LigneEtatStatut})
        EXPECT_FALSE(ihm.Visible(c));
    // Closing also disables the save button, since there is no longer a document to write.
    EXPECT_FALSE(ihm.Actif(C::btnEnregistreQRB));
}

// Lists, advanced lists, print layouts and margin files: one window per tpl_bloc… child of the
// screen, on its first direct form.
TEST_F(Gestionnaire, ListsAndPrintLayoutsGetOneWindowPerReportBlock)
{
    Ouvre();
    for (const char* type : {"0", "1", "4", "11"}) {
        const std::string chemin = Ecrit("liste.qrb", std::string("[tpl_traitement]\n"
                                                                  "    [tpl_config]\n        TypeTraitement=") +
                                                          type +
                                                          "\n    [/tpl_config]\n"
                                                          "    [tpl_bloc_entete]\n        [tpl_formulaire:Hauteur=20]\n"
                                                          "        [/tpl_formulaire]\n        [tpl_formulaire]\n"
                                                          "        [/tpl_formulaire]\n    [/tpl_bloc_entete]\n"
                                                          "    [tpl_contexte]\n        [tpl_formulaire]\n"
                                                          "        [/tpl_formulaire]\n    [/tpl_contexte]\n"
                                                          "    [tpl_bloc_vide]\n    [/tpl_bloc_vide]\n"
                                                          "    [tpl_bloc_corps]\n        [tpl_requete]\n"
                                                          "            [tpl_formulaire]\n            [/tpl_formulaire]\n"
                                                          "        [/tpl_requete]\n        [tpl_formulaire:Hauteur=40]\n"
                                                          "        [/tpl_formulaire]\n    [/tpl_bloc_corps]\n"
                                                          "[/tpl_traitement]\n");
        // The recorded windows belong to the forms of the previous document, which the next load
        // replaces. Both lists are emptied first so that the counts and indexes below concern this
        // pass alone.
        ihm.fenetres.clear();
        ihm.creees.clear();
        ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false)) << type;
        const std::vector<TFormulaireQRB*> f = Formulaires();
        // In order: the two forms of tpl_bloc_entete, the one of tpl_contexte, the one inside
        // tpl_requete and the direct one of tpl_bloc_corps. The windows go to f[0] (height 20) and
        // f[4] (height 40). f[1] is a second form in its block, f[2] is not in a tpl_bloc block,
        // f[3] is nested deeper, and tpl_bloc_vide has no form to show.
        ASSERT_EQ(f.size(), 5u);
        ASSERT_EQ(ihm.fenetres.size(), 2u) << type;
        EXPECT_EQ(f[0]->Fenetre, ihm.fenetres[0]);
        EXPECT_EQ(f[4]->Fenetre, ihm.fenetres[1]);
        EXPECT_EQ(ihm.creees[0].hauteur, 20);
        EXPECT_EQ(ihm.creees[1].hauteur, 40);
        EXPECT_EQ(ihm.fenetres[1]->DonneStructure()->TypeTraitement, std::atoi(type));
    }
}

TEST_F(Gestionnaire, PrintLayoutHidesTaskAndTabButtonsAndTakesMillimetreHeights)
{
    Ouvre();
    const std::string chemin = Ecrit("impression.qrb", "[tpl_general]\n    Impression=1\n[/tpl_general]\n"
                                                       "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=4\n"
                                                       "    [/tpl_config]\n    [tpl_bloc_corps]\n"
                                                       "        [tpl_formulaire:Hauteur=26.5]\n"
                                                       "        [/tpl_formulaire]\n    [/tpl_bloc_corps]\n"
                                                       "    [tpl_bloc_pied]\n        [tpl_formulaire]\n"
                                                       "        [/tpl_formulaire]\n    [/tpl_bloc_pied]\n"
                                                       "[/tpl_traitement]\n");
    // Set to visible beforehand, because an untouched control also reads as hidden. The check
    // below then proves that the manager really hides this button.
    ihm.visible[C::spbListeLiens] = true;
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    EXPECT_EQ(g->DonneTypeQRB(), 100);
    for (C c : {C::spbListeLiens, C::spbAjoutClasseurOnglets, C::spbDelimiteurCreation, C::sepListeLiens,
                C::sepAjoutClasseurOnglets, C::sepDelimiteurCreation, C::spbConteneurFlottant, C::sepConteneurFlottant})
        EXPECT_FALSE(ihm.Visible(c)) << static_cast<int>(c);
    EXPECT_TRUE(ihm.Visible(C::PaletteModeFiche));
    EXPECT_TRUE(ihm.Visible(C::spbProprietesGenerales));
    ASSERT_EQ(ihm.fenetres.size(), 2u);
    // 26.5 mm at 96 dots per inch; a form without Hauteur keeps 100 pixels.
    EXPECT_EQ(ihm.creees[0].hauteur, 100);
    // 26.5 × 96 / 25.4 is about 100.16, hence 100 pixels, which is also the height of a form
    // without Hauteur. The pixel value alone could not tell the two cases apart; the millimetres
    // kept in the window do.
    EXPECT_FLOAT_EQ(ihm.fenetres[0]->HauteurMm, 26.5f);
    EXPECT_EQ(ihm.creees[1].hauteur, 100);
    // A print layout's first screen is of kind 4: not a standard page, no browser preview.
    EXPECT_FALSE(ihm.Actif(C::sbpApercuNavigateur));
}

// TypePanneau "1" or absent is the central panel; any other hides the buttons that only the
// central panel has, and the browser preview.
TEST_F(Gestionnaire, PanelTypeDecidesTheCentralPanelButtons)
{
    Ouvre();
    struct Cas {
        const char* general;
        bool central;
    };
    // An empty value counts like an absent one, so "TypePanneau=" still means the central panel.
    for (const Cas& k : {Cas{"", true}, Cas{"    TypePanneau=1\n", true}, Cas{"    TypePanneau=\n", true},
                         Cas{"    TypePanneau=2\n", false}, Cas{"    TypePanneau=5\n", false}}) {
        // The general block is placed in front of the same screen document on each pass, so
        // TypePanneau is the one difference between the cases.
        const std::string chemin =
            Ecrit("panneau.qrb", std::string("[tpl_general]\n") + k.general + "[/tpl_general]\n" + EcranFormulaire);
        ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
        for (C c : {C::spbAjoutTraitement, C::spbOrdreBlocs, C::spbAjoutClasseurOnglets, C::spbDelimiteurCreation,
                    C::sepAjoutTraitement, C::sepOrdreBlocs, C::sepAjoutClasseurOnglets, C::sepDelimiteurCreation,
                    C::spbConteneurFlottant, C::sepConteneurFlottant})
            EXPECT_EQ(ihm.Visible(c), k.central) << k.general << static_cast<int>(c);
        // The link list button does not depend on the panel; a print layout is what hides it.
        EXPECT_TRUE(ihm.Visible(C::spbListeLiens));
        EXPECT_EQ(ihm.Actif(C::sbpApercuNavigateur), k.central) << k.general;
    }
}

TEST_F(Gestionnaire, ThemeMobileOnlyWhenTheGeneralBlockSaysSo)
{
    Ouvre();
    // The value is compared with its case: "mobile" gives Desktop, just as an absent value does.
    // The std::pair spelled out on every element gives them one common type, which the loop over a
    // braced list requires.
    for (const auto& [general, theme] :
         {std::pair{"", "Desktop"}, std::pair{"    Theme=Mobile\n", "Mobile"}, std::pair{"    Theme=mobile\n", "Desktop"},
          std::pair{"    Theme=Desktop\n", "Desktop"}}) {
        const std::string chemin =
            Ecrit("theme.qrb", std::string("[tpl_general]\n") + general + "[/tpl_general]\n" + EcranFormulaire);
        ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
        EXPECT_EQ(ihm.theme, theme) << general;
    }
}

// Fixed forms keep the height their page style gives them: no content height is applied.
TEST_F(Gestionnaire, FixedFormKeepsTheHeightOfItsPageStyle)
{
    Ouvre();
    const std::string chemin = Ecrit("fixe.qrb", "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=5\n"
                                                 "        HauteurFenetre=250\n    [/tpl_config]\n    [tpl_contexte]\n"
                                                 "        [tpl_formulaire]\n        [/tpl_formulaire]\n"
                                                 "    [/tpl_contexte]\n[/tpl_traitement]\n");
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    ASSERT_EQ(ihm.fenetres.size(), 1u);
    // The form has no Hauteur, so its window is created 100 high. HauteurFenetre=250 is then
    // applied through FixeTaille, and the window ends at 250 without being brought back to its
    // content height.
    EXPECT_EQ(ihm.creees[0].hauteur, 100);
    EXPECT_EQ(ihm.fenetres[0]->hauteur, 250);
}

// Processing steps open in their editor; kinds without one show none.
TEST_F(Gestionnaire, StepKindsOpenTheirEditor)
{
    using G = GenreEditeurTraitement;
    Ouvre();
    struct Cas {
        int type;
        int editeur;   // -1: none
        bool apercu;
    };
    for (const Cas& k : {Cas{8, static_cast<int>(G::Export), false}, Cas{9, static_cast<int>(G::Import), false},
                         Cas{10, static_cast<int>(G::Scanner), false}, Cas{6, static_cast<int>(G::Agenda), true},
                         Cas{7, static_cast<int>(G::Agenda), true}, Cas{12, static_cast<int>(G::Cube), true},
                         Cas{13, -1, false}}) {
        // Fresh editors on each pass, so that one load counts as 1 and nothing remains visible
        // from the kind before.
        for (EditeurFaux& e : ihm.editeurs)
            e = EditeurFaux{};
        // Enabled beforehand so that kinds 8, 9, 10 and 13 have to turn it off. Its separator is
        // not preset: after the first three kinds it is off, and kind 6 has to turn it on.
        ihm.actif[C::sbpApercuNavigateur2] = true;
        // The document does hold a form in a context, which would get a window in a screen of kind
        // 2. With these kinds no window is made and the structure view is not built.
        const std::string chemin =
            Ecrit("etape.qrb", "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + std::to_string(k.type) +
                                   "\n    [/tpl_config]\n    [tpl_contexte]\n        [tpl_formulaire]\n"
                                   "        [/tpl_formulaire]\n    [/tpl_contexte]\n[/tpl_traitement]\n");
        ihm.fenetres.clear();
        ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false)) << k.type;
        EXPECT_EQ(g->DonneTypeQRB(), k.type);
        EXPECT_TRUE(ihm.fenetres.empty());
        EXPECT_EQ(ihm.vues, 0);
        for (int i = 0; i < 5; ++i) {
            // An editeur of -1 equals no index, so kind 13 expects the five editors hidden and not
            // loaded. Kinds 6 and 7 share the Agenda editor.
            EXPECT_EQ(ihm.editeurs[i].visible, i == k.editeur) << k.type << " " << i;
            EXPECT_EQ(ihm.editeurs[i].charges, i == k.editeur ? 1 : 0) << k.type << " " << i;
        }
        EXPECT_TRUE(ihm.Visible(C::PaletteTrtsNonVisuels));
        EXPECT_FALSE(ihm.Visible(C::PaletteModeFiche));
        EXPECT_TRUE(ihm.Visible(C::Palette));
        for (C c : {C::PanneauDroit, C::PanneauVisuel, C::PanneauSource})
            EXPECT_FALSE(ihm.Visible(c));
        EXPECT_EQ(ihm.Actif(C::sbpApercuNavigateur2), k.apercu) << k.type;
        EXPECT_EQ(ihm.Actif(C::sbpSepApercuNavigateur2), k.apercu) << k.type;
        EXPECT_FALSE(ihm.attente);
    }
    g->FermeQRB();
    for (EditeurFaux& e : ihm.editeurs)
        EXPECT_FALSE(e.visible);
}

TEST_F(Gestionnaire, MissingFileLeavesAnEmptyCurrentDocument)
{
    Ouvre();
    ASSERT_TRUE(g->ChargeQRB(Ecrit("fiche.qrb", EcranFormulaire), nullptr, false));
    // The document opened just before is not kept: after a failed load the current document exists
    // but has no elements. Code that runs after a false result therefore finds a valid pointer and
    // an empty document.
    EXPECT_FALSE(g->ChargeQRB((Config() / "absent.qrb").string(), nullptr, false));
    ASSERT_NE(StructureQRBCourante, nullptr);
    EXPECT_TRUE(StructureQRBCourante->Elements.empty());
    EXPECT_FALSE(ihm.attente);
    // One wait window per load, the failed one included, and the check above shows that it was
    // hidden again in spite of the failure.
    EXPECT_EQ(ihm.attentes, 2);
}

// A prepared document becomes current without wait window nor structure view; the caller keeps
// it and puts the previous one back.
TEST_F(Gestionnaire, PreparedDocumentBecomesCurrentWithoutWaitNorView)
{
    Ouvre();
    ASSERT_TRUE(g->ChargeQRB(Ecrit("fiche.qrb", EcranFormulaire), nullptr, false));
    TStructureQRB* precedent = StructureQRBCourante;
    // The first load has already made windows; the prepared document must add exactly three to
    // them, one per form of its contexts.
    const size_t fenetres = ihm.fenetres.size();
    auto preparee = std::make_unique<TStructureQRB>();
    ASSERT_TRUE(preparee->ChargeTexte(Crlf(EcranFormulaire)));
    // The first load raised both counters. They are cleared so that the zeros expected below speak
    // of the prepared document alone.
    ihm.attentes = ihm.vues = 0;

    // The path is empty because the content comes from the document passed in, which was parsed
    // from memory and has no file.
    ASSERT_TRUE(g->ChargeQRB("", preparee.get(), false));
    EXPECT_EQ(StructureQRBCourante, preparee.get());
    EXPECT_EQ(ihm.attentes, 0);
    EXPECT_EQ(ihm.vues, 0);
    EXPECT_EQ(ihm.fenetres.size(), fenetres + 3);
    std::vector<TFormulaireQRB*> f;
    preparee->RecenseFormulaires(f);
    EXPECT_NE(f[1]->Fenetre, nullptr);
    // The manager's own document is untouched, and put back by the caller.
    EXPECT_FALSE(precedent->Elements.empty());
    // To be done before preparee is destroyed: the global would otherwise designate a freed
    // document, and the FermeQRB below would work on it instead of on the manager's own.
    StructureQRBCourante = precedent;
    preparee.reset();
    g->FermeQRB();
    EXPECT_EQ(StructureQRBCourante, nullptr);
}

// A screen QRB of `n` screens of one form each, side by side or each in its own tab, or of one
// screen whose context holds `n` forms.
enum class Forme { Ecrans, EcransEnOnglets, Formulaires };

// The three shapes all hold n forms, hence n windows, but spread them differently. With n = 2,
// Ecrans gives two screens in a row, EcransEnOnglets the same two inside the tabs of a single tab
// set, and Formulaires one screen whose context holds both forms.
std::string QrbDeTaille(Forme forme, int n)
{
    const std::string formulaire = "        [tpl_formulaire:Hauteur=20]\n        [/tpl_formulaire]\n";
    const std::string debut = "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=2\n    [/tpl_config]\n"
                              "    [tpl_contexte]\n";
    const std::string fin = "    [/tpl_contexte]\n[/tpl_traitement]\n";
    std::string t;
    switch (forme) {
    case Forme::Ecrans:
        for (int i = 0; i < n; ++i)
            t += debut + formulaire + fin;
        break;
    case Forme::EcransEnOnglets:
        t = "[tpl_classeur_onglets]\n";
        for (int i = 0; i < n; ++i)
            t += "[tpl_onglet]\n" + debut + formulaire + fin + "[/tpl_onglet]\n";
        t += "[/tpl_classeur_onglets]\n";
        break;
    case Forme::Formulaires:
        t = debut;
        for (int i = 0; i < n; ++i)
            t += formulaire;
        t += fin;
        break;
    }
    return t;
}

// Opening a screen QRB and saving it look its screens and their forms up in a number of steps
// in proportion to the document: twice the screens (or forms), at most about twice the items
// visited by the lookups.
TEST_F(Gestionnaire, OpeningAndSavingCostInProportionToTheScreensAndForms)
{
    Ouvre();
    constexpr int n = 300;
    // Opens, saves and closes one document and returns the number of items the lookups visited. It
    // checks with EXPECT and not ASSERT, because the fatal form returns without a value and cannot
    // be used in a lambda that returns one.
    const auto compte = [&](Forme forme, int taille) {
        const std::string chemin = Ecrit("grand.qrb", QrbDeTaille(forme, taille));
        ihm.fenetres.clear();
        ihm.creees.clear();
        // The counter is shared by the documents and keeps running, so the cost is the difference
        // between two readings. The second is taken before FermeQRB, which leaves closing out of
        // the measure.
        const std::uint64_t avant = TStructureQRB::ElementsParcourus();
        EXPECT_TRUE(g->ChargeQRB(chemin, nullptr, false));
        EXPECT_TRUE(g->EnregistreQRB());
        const std::uint64_t parcourus = TStructureQRB::ElementsParcourus() - avant;
        EXPECT_EQ(ihm.fenetres.size(), static_cast<size_t>(taille));
        g->FermeQRB();
        return parcourus;
    };
    for (const Forme forme : {Forme::Ecrans, Forme::EcransEnOnglets, Forme::Formulaires}) {
        const std::uint64_t simple = compte(forme, n);
        const std::uint64_t double_ = compte(forme, 2 * n);
        // Guards the next check: a counter that stayed at 0 would satisfy any ratio. At least one
        // item visited per screen or form shows that the lookups were really counted.
        EXPECT_GE(simple, static_cast<std::uint64_t>(n)) << static_cast<int>(forme);
        // A ratio of at most 2.2 written in whole numbers: 3000 items for n allow 6600 for 2n. A
        // lookup restarting from the beginning for every screen would come near four times as
        // many, about 12000, and fail. The margin over 2 leaves room for small uneven costs.
        EXPECT_LE(double_ * 10, simple * 22) << static_cast<int>(forme) << ": " << simple << " items visited for "
                                             << n << ", " << double_ << " for " << 2 * n;
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(Gestionnaire, SaveWritesTheDocumentAndClearsTheMark)
{
    Ouvre();
    EXPECT_FALSE(g->EnregistreQRB());   // nothing open
    const std::string chemin = Ecrit("fiche.qrb", EcranFormulaire);
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    g->MarqueModifie(true);
    EXPECT_TRUE(ihm.Visible(C::LigneEtatStatut));
    EXPECT_TRUE(ihm.Actif(C::btnEnregistreQRB));
    // The document was not changed, so rewriting it might leave the same bytes. With the file
    // removed, finding it again proves that the save wrote it.
    std::filesystem::remove(chemin);
    ASSERT_TRUE(g->EnregistreQRB());
    EXPECT_FALSE(g->EstModifie());
    EXPECT_FALSE(ihm.Visible(C::LigneEtatStatut));
    EXPECT_FALSE(ihm.Actif(C::btnEnregistreQRB));
    EXPECT_FALSE(vttest::ReadBytes(chemin).empty());
    EXPECT_TRUE(messages.messages.empty());
}

// A file that cannot be written is reported; the QRB stays modified and the old bytes stay.
TEST_F(Gestionnaire, FailedSaveKeepsTheOldFileAndTheMark)
{
    Ouvre();
    const std::string chemin = Ecrit("fiche.qrb", EcranFormulaire);
    const std::string avant = vttest::ReadBytes(chemin);
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    // A change that the save would write.
    StructureQRBCourante->EcritGeneral("Theme", "Mobile");
    g->MarqueModifie(true);
    ASSERT_TRUE(plat::FixeAttributs(chemin, plat::AttributLectureSeule));
    EXPECT_FALSE(g->EnregistreQRB());
    EXPECT_TRUE(g->EstModifie());
    EXPECT_TRUE(ihm.Visible(C::LigneEtatStatut));
    // The file is compared byte for byte with its content before the load, since a refused write
    // must not truncate it or leave it half written.
    EXPECT_EQ(vttest::ReadBytes(chemin), avant);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
    // The whole expected text, path included, goes through plat::Ansi, because messages are passed
    // in 8-bit form: an accented letter is one byte there and two in the UTF-8 literal.
    EXPECT_EQ(messages.messages[0].texte, plat::Ansi("Impossible d'enregistrer le fichier <" + chemin +
                                                     "> (fichier en lecture seule). Les modifications n'ont pas "
                                                     "été enregistrées."_utf8));
    // No stray temporary file beside it.
    int fichiers = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Config()))
        ++fichiers;
    EXPECT_EQ(fichiers, 1);

    // Writable again: saved.
    ASSERT_TRUE(plat::FixeAttributs(chemin, plat::AttributNormal));
    // The failed save lost nothing: the document in memory still holds the change, and the same
    // call now writes it, as the search for Theme=Mobile shows.
    EXPECT_TRUE(g->EnregistreQRB());
    EXPECT_FALSE(g->EstModifie());
    EXPECT_NE(vttest::ReadBytes(chemin).find("Theme=Mobile"), std::string::npos);

    // Its folder replaced by a file: the system's reason, in French.
    g->MarqueModifie(true);
    // The folder is moved aside and an ordinary file takes its name. The path to fiche.qrb then
    // passes through something that is not a directory, which the system reports as ENOTDIR. The
    // rename has to come first, since a file cannot be created under the name of an existing
    // folder.
    std::filesystem::rename(Config(), Config().string() + ".ancien");
    vttest::WriteBytes(Config(), "");
    EXPECT_FALSE(g->EnregistreQRB());
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].texte, "Impossible d'enregistrer le fichier <" + chemin + "> (" +
                                              plat::RaisonSysteme(ENOTDIR) +
                                              plat::Ansi("). Les modifications n'ont pas été enregistrées."));
}

// A step editor that refuses its settings stops the save: nothing written, still modified.
TEST_F(Gestionnaire, StepEditorRefusalStopsTheSave)
{
    Ouvre();
    const std::string chemin = Ecrit("export.qrb", "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=8\n"
                                                   "    [/tpl_config]\n[/tpl_traitement]\n");
    const std::string avant = vttest::ReadBytes(chemin);
    ASSERT_TRUE(g->ChargeQRB(chemin, nullptr, false));
    // Without a change, the comparison of bytes below could succeed even if the file had been
    // rewritten.
    StructureQRBCourante->EcritGeneral("Theme", "Mobile");
    g->MarqueModifie(true);
    EditeurFaux& e = ihm.Editeur(GenreEditeurTraitement::Export);
    e.accepte = false;
    EXPECT_FALSE(g->EnregistreQRB());
    // Asked once, and the refusal is final for that save: the manager neither asks again nor goes
    // on to write.
    EXPECT_EQ(e.sauves, 1);
    EXPECT_TRUE(g->EstModifie());
    EXPECT_EQ(vttest::ReadBytes(chemin), avant);
    e.accepte = true;
    EXPECT_TRUE(g->EnregistreQRB());
    EXPECT_NE(vttest::ReadBytes(chemin), avant);
}

// ---------------------------------------------------------------------------------------------
// Source view

TEST(TexteSource, LinesOfBothCharacterSets)
{
    // The bytes of a file, the dossier's character set, and the lines expected for the memo, which
    // are UTF-8 in both cases.
    struct Cas {
        const char* fichier;
        bool utf8;
        std::vector<std::string> lignes;
    };
    const Cas cas[] = {
        {"", true, {}},
        {"a\r\nb\r\n", true, {"a", "b"}},
        {"a\r\nb", true, {"a", "b"}},
        {"a\nb\rc\r\n\r\nd", false, {"a", "b", "c", "", "d"}},
        {"\xEF\xBB\xBF" "\xC3\xA9t\xC3\xA9\r\n", true, {"\xC3\xA9t\xC3\xA9"}},
        // 8-bit code page: accented letters and the euro sign.
        {"\xC9t\xE9 \x80\r\n", false, {"\xC3\x89t\xC3\xA9 \xE2\x82\xAC"}},
        // Not UTF-8 in a UTF-8 dossier: read as 8-bit text, nothing lost.
        {"caf\xE9\r\n", true, {"caf\xC3\xA9"}},
    };
    // CR LF, LF alone and CR alone each end a line, so "a\nb\rc\r\n\r\nd" gives a, b, c, an empty
    // line and d. A final line end adds no empty line after it, and the three bytes EF BB BF at
    // the start are dropped.
    for (const Cas& k : cas)
        EXPECT_EQ(LignesSourceDepuisFichier(k.fichier, k.utf8), k.lignes) << k.fichier;

    const std::vector<std::string> lignes = {"\xC3\x89t\xC3\xA9 \xE2\x82\xAC", "", "x"};
    // In the other direction CR LF follows every line, the last one included. A file read as
    // "a\r\nb" is thus written back with a line end after b, while an empty list gives an empty
    // file.
    EXPECT_EQ(FichierDepuisLignesSource(lignes, true), "\xC3\x89t\xC3\xA9 \xE2\x82\xAC\r\n\r\nx\r\n");
    // The euro sign is written as 0x80, its place in Windows-1252; ISO-8859-15 proper has it at
    // 0xA4. A dossier declared ISO-8859-15 uses these same bytes in the round trip test below.
    EXPECT_EQ(FichierDepuisLignesSource(lignes, false), "\xC9t\xE9 \x80\r\n\r\nx\r\n");
    EXPECT_EQ(FichierDepuisLignesSource({}, true), "");
}

// Opened as source, saved unchanged: the same bytes, in either character set, whatever the
// document (not parsed in this view) holds.
TEST_F(Gestionnaire, SourceViewRoundTripsInTheDossierCharacterSet)
{
    struct Cas {
        const char* charset;
        std::string fichier;
        std::vector<std::string> memo;
    };
    // The UTF-8 case adds a Cyrillic letter (D0 94), which has no place in the Western 8-bit set.
    // In the other case the accented letters and the euro sign are single bytes in the file and
    // become UTF-8 in the memo.
    const Cas cas[] = {
        {"UTF-8", "[tpl_general]\r\n    Titre=\xC3\x89t\xC3\xA9 \xE2\x82\xAC \xD0\x94\r\n[/tpl_general]\r\n",
         {"[tpl_general]", "    Titre=\xC3\x89t\xC3\xA9 \xE2\x82\xAC \xD0\x94", "[/tpl_general]"}},
        {"ISO-8859-15", "[tpl_general]\r\n    Titre=\xC9t\xE9 \x80\r\n[/tpl_general]\r\n",
         {"[tpl_general]", "    Titre=\xC3\x89t\xC3\xA9 \xE2\x82\xAC", "[/tpl_general]"}},
    };
    for (const Cas& k : cas) {
        g.reset();
        Ouvre(k.charset);
        const std::filesystem::path p = Config() / "source.qrb";
        // Written directly and not through Ecrit: the content already has its CR LF ends, and the
        // test compares exact bytes.
        vttest::WriteBytes(p, k.fichier);
        g->CheminQRB = p.string();
        // To be set before the load, since this is what makes ChargeQRB fill the memo instead of
        // parsing the document and making windows.
        g->ModeSource = true;
        ASSERT_TRUE(g->ChargeQRB(g->CheminQRB, nullptr, false)) << k.charset;
        EXPECT_EQ(ihm.memo, k.memo) << k.charset;
        EXPECT_TRUE(ihm.chargementPendantRemplissage);
        EXPECT_FALSE(g->ChargementSource);
        EXPECT_EQ(g->DonneTypeQRB(), -1);   // not parsed
        EXPECT_TRUE(ihm.Visible(C::PanneauSource));
        EXPECT_TRUE(ihm.Visible(C::PaletteModeSource));
        for (C c : {C::PaletteModeFiche, C::PaletteTrtsNonVisuels, C::PanneauVisuel, C::PanneauDroit})
            EXPECT_FALSE(ihm.Visible(c));
        EXPECT_FALSE(ihm.attente);
        EXPECT_TRUE(ihm.fenetres.empty());

        g->MarqueModifie(true);
        // Puts other content in the file between the load and the save. The original bytes found
        // afterwards can then only come from the memo.
        vttest::WriteBytes(p, "autre chose");
        ASSERT_TRUE(g->EnregistreQRB());
        EXPECT_EQ(vttest::ReadBytes(p), k.fichier) << k.charset;
        EXPECT_FALSE(g->EstModifie());

        // An edited line in the memo is written in the dossier's set.
        ihm.memo[1] = "    Titre=\xC5\x93uvre";   // "œuvre": 0x9C in the 8-bit code page
        // The first save cleared the mark and nothing sets it again: EnregistreQRB writes the memo
        // whether or not the QRB is marked as modified.
        ASSERT_TRUE(g->EnregistreQRB());
        const std::string attendu = std::string(k.charset) == "UTF-8" ? "    Titre=\xC5\x93uvre" : "    Titre=\x9Cuvre";
        EXPECT_EQ(vttest::ReadBytes(p), "[tpl_general]\r\n" + attendu + "\r\n[/tpl_general]\r\n") << k.charset;
    }
}

// ---------------------------------------------------------------------------------------------
// The dossier's QRB files

TEST_F(Gestionnaire, ScreenFilesListedWithSubFoldersAndPanelFilter)
{
    Ouvre();
    // Builds a minimal document of one screen. A null panneau leaves the general block out
    // altogether, which is how a QRB without a panel type is made.
    auto Qrb = [](const char* panneau, const char* type) {
        std::string t = panneau ? std::string("[tpl_general]\n    TypePanneau=") + panneau + "\n[/tpl_general]\n" : "";
        return t + "[tpl_traitement]\n    [tpl_config]\n        TypeTraitement=" + type +
               "\n    [/tpl_config]\n[/tpl_traitement]\n";
    };
    // Of these files, kinds 0, 2, 3 and 5 are expected in the list; kind 1 (advanced list), kind 4
    // (print layout) and kind 8 (export) are not. notes.txt holds a valid screen document but is
    // left out for its extension.
    Ecrit("fiche.qrb", Qrb(nullptr, "2"));
    Ecrit("multi.qrb", Qrb("1", "3"));
    Ecrit("menus/gauche.qrb", Qrb("3", "5"));
    Ecrit("menus/profond/liste.qrb", Qrb("3", "0"));
    Ecrit("avancee.qrb", Qrb(nullptr, "1"));
    Ecrit("export.qrb", Qrb(nullptr, "8"));
    Ecrit("impression.qrb", Qrb(nullptr, "4"));
    Ecrit("notes.txt", Qrb(nullptr, "2"));

    // The list starts with an entry of its own to show that ListeFichiersQRB appends and does not
    // clear. The copy therefore begins at index 1, and it is sorted because the order in which a
    // folder gives its files is not fixed.
    auto Liste = [&](int panneau) {
        TListeStrings l;
        l.Ajoute("deja");
        g->ListeFichiersQRB(l, panneau);
        std::vector<std::string> r;
        for (int i = 1; i < l.DonneNombre(); ++i)
            r.push_back(*l.DonneChaine(i));
        std::sort(r.begin(), r.end());
        EXPECT_EQ(*l.DonneChaine(0), "deja");
        return r;
    };
    // Names are relative to system/config, with forward slashes and sub-folders at any depth.
    const std::vector<std::string> tous = {"fiche.qrb", "menus/gauche.qrb", "menus/profond/liste.qrb", "multi.qrb"};
    EXPECT_EQ(Liste(-1), tous);
    // Both -1 and 0 mean no filter on the panel.
    EXPECT_EQ(Liste(0), tous);
    // fiche.qrb has no general block and is listed with the files of panel 1, in agreement with
    // PanelTypeDecidesTheCentralPanelButtons, where an absent TypePanneau is the central panel.
    EXPECT_EQ(Liste(1), (std::vector<std::string>{"fiche.qrb", "multi.qrb"}));
    EXPECT_EQ(Liste(3), (std::vector<std::string>{"menus/gauche.qrb", "menus/profond/liste.qrb"}));
    EXPECT_TRUE(Liste(4).empty());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Gestionnaire, ListingWithoutConfigFolderSaysSoAndLeavesTheList)
{
    // Ouvre is not used because it would create system/config, the very folder that has to be
    // absent here.
    std::filesystem::create_directories(base.path() / "crm");
    g = std::make_unique<TGestionnaireFenetrePerso>(base.str() + "/crm", base.str(), "crm");
    TListeStrings l;
    l.Ajoute("deja");
    g->ListeFichiersQRB(l, -1);
    // The earlier entry is still there and nothing was added: the missing folder is reported
    // through one message and leaves the caller's list as it was.
    EXPECT_EQ(l.DonneNombre(), 1);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte,
              plat::Ansi("Répertoire inexistant : [") + base.str() + "/crm/system/config]");
}

} // namespace
