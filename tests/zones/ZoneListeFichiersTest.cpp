// The file-list zone: its line (always-written keys, "1"/"0" flags, tree settings only for
// "ARBRE"), its copy, its inspector (rows, private folders, list presentation clearing the tree
// settings) and its refresh.
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "tests/zones/EnvironnementS5.h"
#include "zones/ZoneTypeHTMLListeFichiers.h"

namespace {
using namespace plat::litteraux;
using s5test::ZonesS5;
using F = TZoneTypeHTMLListeFichiers;

TEST_F(ZonesS5, FileListLineByCase)
{
    // The start shared by the cases that keep LISTE and the default folders. Cases that change one
    // of these texts spell out the whole line instead.
    const std::string debut = ",TypePresentation=LISTE,RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>,RepertoireRelatif=,"
                              "ExtensionFichiers=";
    const struct {
        const char* cas;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*regle)(F&);
        std::string fin;
    } cas[] = {
        {"defaults", [](F&) {}, debut + ",AutoriseSuppressionOk=1]\r\n"},
        {"texts, condition of an allowed deletion",
         [](F& z) {
             // Commas and square brackets inside a value are escaped: "Concat('a,b',[x])" is
             // written "Concat('a\,b'\,\[x\])". The semicolon of "docx;txt" needs no escape.
             z.RepertoireBase = "<REP_DOSSIER_WORK_USERS>";
             z.RepertoireRelatif = "Concat('a,b',[x])";
             z.ExtensionFichiers = "docx;txt";
             z.AutoriserSuppressionSi = "{A}=1,2";
         },
         ",TypePresentation=LISTE,RepertoireBase=<REP_DOSSIER_WORK_USERS>,RepertoireRelatif=Concat('a\\,b'\\,\\[x\\]),"
         "ExtensionFichiers=docx;txt,AutoriseSuppressionOk=1,AutoriserSuppressionSi={A}=1\\,2]\r\n"},
        {"refused deletion keeps its condition unwritten",
         [](F& z) {
             // The condition only has meaning for an allowed deletion, so with the flag at 0 it is
             // left out even when it has a text.
             z.AutoriseSuppressionOk = false;
             z.AutoriserSuppressionSi = "x";
         },
         debut + ",AutoriseSuppressionOk=0]\r\n"},
        {"drive with an empty condition, refresh",
         [](F& z) {
             // The two conditions differ when empty: the drive's is written as soon as the drive
             // is on, while the deletion's key is left out, as the defaults case shows.
             z.ActivationVantorDrive = true;
             z.Actualiser = true;
         },
         debut + ",AutoriseSuppressionOk=1,ActivationVantorDrive=1,AutoriserVantorDriveSi=,Actualiser=1]\r\n"},
        {"drive condition escaped",
         [](F& z) {
             z.ActivationVantorDrive = true;
             z.AutoriserVantorDriveSi = "[a],b";
         },
         debut + ",AutoriseSuppressionOk=1,ActivationVantorDrive=1,AutoriserVantorDriveSi=\\[a\\]\\,b]\r\n"},
        {"tree settings are not written for a list",
         [](F& z) {
             // The settings stay in the zone but out of the line, including
             // AfficherOptionFiltrage, which a tree writes even when it is off.
             z.FiltreFichiers = "f";
             z.NoeudsSousRepertoiresOuverts = z.AfficherDateFichiers = z.AfficherTailleFichiers = true;
             z.AfficherOptionFiltrage = false;
         },
         debut + ",AutoriseSuppressionOk=1]\r\n"},
        {"nor for another spelling",
         [](F& z) {
             // The presentation is compared exactly: "arbre" in lower case is written back as it
             // stands but does not count as a tree.
             z.TypePresentation = "arbre";
             z.AfficherDateFichiers = true;
         },
         ",TypePresentation=arbre,RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>,RepertoireRelatif=,ExtensionFichiers=,"
         "AutoriseSuppressionOk=1]\r\n"},
        {"tree, defaults",
         [](F& z) { z.TypePresentation = "ARBRE"; },
         ",TypePresentation=ARBRE,RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>,RepertoireRelatif=,ExtensionFichiers=,"
         "AutoriseSuppressionOk=1,AfficherOptionFiltrage=1]\r\n"},
        {"tree, every setting",
         [](F& z) {
             z.TypePresentation = "ARBRE";
             // For a tree this key is written as 1 or 0. The other tree settings appear only when
             // they are set, as the tree with defaults shows.
             z.AfficherOptionFiltrage = false;
             z.FiltreFichiers = "'*.doc,*.xls'";
             z.FiltreRepertoires = "'[2024]'";
             z.NoeudsSousRepertoiresOuverts = z.AfficherDateFichiers = z.AfficherTailleFichiers = true;
         },
         ",TypePresentation=ARBRE,RepertoireBase=<REP_DOSSIER_WORK_SYSTEM>,RepertoireRelatif=,ExtensionFichiers=,"
         "AutoriseSuppressionOk=1,AfficherOptionFiltrage=0,FiltreFichiers='*.doc\\,*.xls',FiltreRepertoires='\\[2024\\]',"
         "NoeudsSousRepertoiresOuverts=1,AfficherDateFichiers=1,AfficherTailleFichiers=1]\r\n"},
    };
    for (const auto& c : cas) {
        auto z = Zone<F>();
        c.regle(*z);
        EXPECT_EQ(Propres(*z), c.fin) << c.cas;
    }
}

TEST_F(ZonesS5, FileListCopyKeepsEverySetting)
{
    auto z = Zone<F>();
    z->RepertoireBase = "<REP_DOSSIER_WORK_USERS>";
    // The copy is checked through its line, and FiltreRepertoires reaches the line only in a tree,
    // so the presentation has to be ARBRE here.
    z->TypePresentation = "ARBRE";
    z->FiltreRepertoires = "r";
    // This flag and the next are on by default; switching them off shows up a copy that falls back
    // to the defaults.
    z->AutoriseSuppressionOk = false;
    z->AfficherOptionFiltrage = false;
    z->ActivationVantorDrive = true;
    F copie(*z, &fenetre, 0, 0, 10, 10, "");
    // Comparing the two lines covers every key they write, without naming each one.
    EXPECT_EQ(Propres(copie), Propres(*z));
    EXPECT_EQ(copie.RepertoireBase, "<REP_DOSSIER_WORK_USERS>");
}

TEST_F(ZonesS5, FileListInspectorRows)
{
    // Only the second private folder has a path, so it is the only private one the base folder row
    // should offer.
    env.Generaux().CheminDossierPrive2 = "D:\\prive";
    auto z = Zone<F>();
    z->TypePresentation = "ARBRE";
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_EQ(inspecteur.titreVu, "Liste fichiers");
    const std::string oui = "combo:Oui;Non";
    const std::vector<LigneVue> attendu = {
        {"...IdZone", "Identifiant", "Z1"},
        {"-", "", ""},
        {"section", plat::Ansi("Répertoire et fichiers ciblés"), ""},
        {"combo:LISTE;ARBRE", plat::Ansi("Type de présentation"), "ARBRE"},
        {"combo:<REP_DOSSIER_WORK_SYSTEM>;<REP_DOSSIER_WORK_TMP>;<REP_DOSSIER_WORK_USERS>;<REP_DOSSIER_PRIVE2>",
         plat::Ansi("Répertoire de base"), "<REP_DOSSIER_WORK_SYSTEM>"},
        {"...Formule", plat::Ansi("Répertoire relatif"), ""},
        {"texte", "Extension fichiers (Ex: docx;txt - vide = tous les fichiers)", ""},
        {"-", "", ""},
        {"section", plat::Ansi("Paramètres avancés pour une présentation en mode arbre"), ""},
        {oui, "Afficher option filtrage", "Oui"},
        {"...Formule", "Initialisation du filtre utilisateur des fichiers", ""},
        {"...Formule", plat::Ansi("Initialisation du filtre utilisateur des répertoires"), ""},
        {oui, plat::Ansi("Fichiers des sous-répertoires visible à l'ouverture"), "Non"},
        {oui, "Afficher date/heure fichier", "Non"},
        {oui, "Afficher taille fichier", "Non"},
        {"-", "", ""},
        {"section", plat::Ansi("Mise à jour des fichiers de la liste"), ""},
        {oui, "Autorise la suppression", "Oui"},
        {"...Formule", "Condition d'autorisation de la suppression", ""},
        {oui, "Actualiser automatiquement la liste", "Non"},
        {"-", "", ""},
        {"section",
         plat::Ansi("Logiciel VantorTool-Drive installé sur le poste local - permet la modification des documents en local"),
         ""},
        {oui, "Activation de VantorTool-Drive pour les fichiers Word et Excel", "Non"},
        {"...Formule", "Condition d'activation de VantorTool-Drive", ""},
        {"-", "", ""},
    };
    EXPECT_EQ(Vues(0, attendu.size()), attendu);
    // Checks the whole list, because this zone must not show the general section that other zones
    // add after their own rows.
    for (const LigneVue& v : inspecteur.vues)
        EXPECT_NE(v.libelle, "Paramètres généraux"_ansi);

    // Without a design window: the first two rows and the drive part only.
    F seule(fenetre.DonneStructure(), Bloc());
    // No window and no frame: the dialog must work with null for both.
    ASSERT_TRUE(seule.AfficheProprietes(nullptr, nullptr, false));
    // Stops here when rows are missing, since the lines below index the vector without a bounds
    // check.
    ASSERT_GE(inspecteur.vues.size(), 10u);
    EXPECT_EQ(inspecteur.vues[4].libelle, "Répertoire de base"_ansi);
    // The separator comes right after the base folder, where the full dialog has the relative
    // folder and the extensions.
    EXPECT_EQ(inspecteur.vues[5], (LigneVue {"-", "", ""}));
    EXPECT_EQ(inspecteur.vues[7].libelle, "Activation de VantorTool-Drive pour les fichiers Word et Excel");
}

TEST_F(ZonesS5, FileListPrivateFoldersOfferedOnlyWhenSet)
{
    const struct {
        const char *p1, *p2, *p3;
        std::string fin;
    } cas[] = {
        {"", "", "", ""},
        {"a", "", "c", ";<REP_DOSSIER_PRIVE1>;<REP_DOSSIER_PRIVE3>"},
        {"a", "b", "c", ";<REP_DOSSIER_PRIVE1>;<REP_DOSSIER_PRIVE2>;<REP_DOSSIER_PRIVE3>"},
    };
    for (const auto& c : cas) {
        env.Generaux().CheminDossierPrive1 = c.p1;
        env.Generaux().CheminDossierPrive2 = c.p2;
        env.Generaux().CheminDossierPrive3 = c.p3;
        auto z = Zone<F>();
        // The typed value is PRIVE3 in each case, even in the first, where the list does not offer
        // it: the zone keeps what the inspector hands back.
        inspecteur.saisies = {{plat::Ansi("Répertoire de base"), "<REP_DOSSIER_PRIVE3>"}};
        ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
        // Row 4 is the base folder, after the identifier, a separator, the section title and the
        // presentation.
        EXPECT_EQ(inspecteur.vues.at(4).genre,
                  "combo:<REP_DOSSIER_WORK_SYSTEM>;<REP_DOSSIER_WORK_TMP>;<REP_DOSSIER_WORK_USERS>" + c.fin);
        EXPECT_EQ(z->RepertoireBase, "<REP_DOSSIER_PRIVE3>");
    }
}

TEST_F(ZonesS5, FileListListPresentationClearsTreeSettingsInOrder)
{
    // Starts as a tree with the filter option off, so the switch to LISTE happens within the
    // dialog itself.
    auto z = Zone<F>();
    z->TypePresentation = "ARBRE";
    z->AfficherOptionFiltrage = false;
    // The inspector sets them, then switches to LISTE: five messages in order, settings cleared.
    inspecteur.saisies = {{plat::Ansi("Type de présentation"), "LISTE"},
                          {"Initialisation du filtre utilisateur des fichiers", "'*.doc'"},
                          {plat::Ansi("Initialisation du filtre utilisateur des répertoires"), "'r'"},
                          {plat::Ansi("Fichiers des sous-répertoires visible à l'ouverture"), "Oui"},
                          {"Afficher date/heure fichier", "Oui"},
                          {"Afficher taille fichier", "Oui"},
                          {"Actualiser automatiquement la liste", "Oui"}};
    s5test::Cadre cadre;
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, &cadre, true));
    const std::vector<std::string> attendus = {
        plat::Ansi("Paramètre : Filtre fichiers - incompatible avec la présentation en mode LISTE - le paramètre est remis à blanc"),
        plat::Ansi("Paramètre : Filtre répertoires - incompatible avec la présentation en mode LISTE - le paramètre est remis à blanc"),
        plat::Ansi("Paramètre : Noeuds sous-répertoires ouverts - incompatible avec la présentation en mode LISTE - le paramètre est remis à Non"),
        plat::Ansi("Paramètre : Afficher date fichiers - incompatible avec la présentation en mode LISTE - le paramètre est remis à Non"),
        plat::Ansi("Paramètre : Afficher taille fichiers - incompatible avec la présentation en mode LISTE - le paramètre est remis à Non"),
    };
    // Compares the order as well: the messages follow the rows of the tree section, one for each
    // setting put back.
    EXPECT_EQ(Textes(), attendus);
    EXPECT_EQ(z->FiltreFichiers, "");
    EXPECT_EQ(z->FiltreRepertoires, "");
    EXPECT_FALSE(z->NoeudsSousRepertoiresOuverts || z->AfficherDateFichiers || z->AfficherTailleFichiers);
    // The filter option is neither reset nor reported by the switch: it keeps the false it was
    // given before the dialog.
    EXPECT_FALSE(z->AfficherOptionFiltrage);
    // The automatic refresh belongs to both presentations, so a value typed in the same dialog
    // survives the clearing.
    EXPECT_TRUE(z->Actualiser);
    // The zone was opened as new, so its width is set by that handling, and the frame then takes
    // the outer height of the control.
    EXPECT_EQ(z->Controle->DonneLargeurContenu(), 100);
    EXPECT_EQ(cadre.hauteur, z->Controle->DonneHauteurTotale());

    // Only the settings that are set give a message; a tree keeps them all.
    messages.messages.clear();
    // The zone is a LISTE since the previous OK, so a single tree setting is enough to bring the
    // message back.
    inspecteur.saisies = {{"Afficher taille fichier", "Oui"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    // The last expected message alone, the one for the file size.
    EXPECT_EQ(Textes(), std::vector<std::string>(attendus.end() - 1, attendus.end()));
    messages.messages.clear();
    // Presentation and settings change in one OK. The check has to look at the new presentation,
    // ARBRE; judged by the old one, both settings would be cleared.
    inspecteur.saisies = {{plat::Ansi("Type de présentation"), "ARBRE"}, {"Afficher taille fichier", "Oui"},
                          {"Initialisation du filtre utilisateur des fichiers", "f"}};
    ASSERT_TRUE(z->AfficheProprietes(&fenetre, nullptr, false));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(z->AfficherTailleFichiers);
    EXPECT_EQ(z->FiltreFichiers, "f");
}

TEST_F(ZonesS5, FileListRefreshAndBaseFolderTokens)
{
    auto z = Zone<F>();
    z->ActualiseControle(false);
    // On an ordinary screen the refresh puts the zone's identifier in the control as its title.
    EXPECT_EQ(Ctrl(*z).titre, "Z1");
    // The six tokens are accepted whether or not a private folder has a path; this check looks
    // only at the text, unlike the inspector's list.
    for (const char* jeton : {"<REP_DOSSIER_WORK_SYSTEM>", "<REP_DOSSIER_WORK_TMP>", "<REP_DOSSIER_WORK_USERS>",
                              "<REP_DOSSIER_PRIVE1>", "<REP_DOSSIER_PRIVE2>", "<REP_DOSSIER_PRIVE3>"})
        EXPECT_TRUE(F::EstRepertoireBase(jeton)) << jeton;
    // The match is exact: lower case, a fourth private folder, an empty text and real paths are
    // turned down.
    for (const char* autre : {"", "C:\\Windows", "..\\..", "<rep_dossier_work_tmp>", "<REP_DOSSIER_PRIVE4>"})
        EXPECT_FALSE(F::EstRepertoireBase(autre)) << autre;
    Charge(4, true);
    auto imprimee = Zone<F>();
    imprimee->ActualiseControle(false);
    // In a print layout the refresh does not write the title, so it is still empty.
    EXPECT_EQ(Ctrl(*imprimee).titre, "");
}

} // namespace
