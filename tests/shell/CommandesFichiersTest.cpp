// What the QRB file commands decide without widgets: kinds of new QRB, complete-QRB models of a
// kind, the file written by "save as", the keys a copy of processing steps drops, and the
// external editor's command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "platform/Fichiers.h"
#include "platform/Processus.h"
#include "qrb/StructQRB.h"
#include "shell/CommandesFichiers.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(NouveauQRB, ChooserCodesAndModelKinds)
{
    // Position and code differ: the fifth entry has code 13 and the sixth has code 5. A caller
    // must pass on the entry's code, never its index.
    const auto genres = shell::GenresNouveauQRB();
    // Fatal on a wrong count, since the entries are then read by index.
    ASSERT_EQ(genres.size(), 13u);
    EXPECT_EQ(genres[0].libelle, "Panneau central");
    EXPECT_EQ(genres[4].libelle, "Panneau bas");
    EXPECT_EQ(genres[4].code, 13);
    EXPECT_EQ(genres[5].libelle, "Panneau d'acc\xE8s application");
    EXPECT_EQ(genres[5].code, 5);
    // Codes just outside the range, 0 and 14, give an empty kind instead of a default one.
    const struct {
        int code;
        const char* genre;
    } cas[] = {{1, "qrb_central"}, {2, "qrb_haut"},     {3, "qrb_gauche"},   {4, "qrb_droit"},   {13, "qrb_bas"},
               {5, "qrb_acces"},   {6, "qrb_cube"},     {7, "qrb_agenda"},   {8, "qrb_planning"}, {9, "qrb_edition"},
               {10, "qrb_export"}, {11, "qrb_import"},  {12, "qrb_scanner"}, {0, ""},            {14, ""}};
    for (const auto& c : cas)
        EXPECT_EQ(shell::GenreModeleNouveauQRB(c.code), c.genre) << c.code;
}

// Points VANTORTOOL_HOME at a scratch folder for the length of a test, so that the models listed
// are those the test wrote.
class ModelesComplets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied into a string because the setenv below may invalidate the pointer
        // that getenv returned.
        if (const char* h = std::getenv("VANTORTOOL_HOME"))
            ancien_ = h;
        ::setenv("VANTORTOOL_HOME", dir.str().c_str(), 1);
    }
    void TearDown() override
    {
        // An absent variable and an empty one are different: with nothing saved, the variable is
        // removed rather than set to an empty text.
        if (ancien_)
            ::setenv("VANTORTOOL_HOME", ancien_->c_str(), 1);
        else
            ::unsetenv("VANTORTOOL_HOME");
    }
    // The path is relative to Modeles, and missing parent folders are created, so a test can name
    // sub-folders freely.
    void Modele(const std::string& relatif)
    {
        const fs::path p = dir.path() / "Modeles" / relatif;
        fs::create_directories(p.parent_path());
        vttest::WriteBytes(p, "corps\r\n");
    }

    vttest::TempDir dir;
    std::optional<std::string> ancien_;
};

TEST_F(ModelesComplets, BothFoldersWithSubFoldersOnlyTheKindSorted)
{
    // Three of the six must be left out: another kind, an extension that merely begins with the
    // wanted one, and the right extension in a folder other than "QRBs complets".
    Modele("Systeme/QRBs complets/Liste.qrb_central");
    Modele("Systeme/QRBs complets/sous/Fiche.qrb_central");
    Modele("Systeme/QRBs complets/Haut.qrb_haut");
    Modele("Systeme/QRBs complets/Liste.qrb_centralx");
    Modele("Prive/QRBs complets/Mon modele.qrb_central");
    Modele("Systeme/Traitements seuls/Autre.qrb_central");
    TListeStrings liste;
    shell::ListeModelesQRBComplets(liste, "qrb_central");
    std::vector<std::string> noms;
    for (int i = 0; i < liste.DonneNombre(); ++i) {
        // The list holds full paths that can be opened; the name to display comes from dropping
        // the folder and the extension.
        EXPECT_TRUE(plat::Existe(*liste.DonneChaine(i))) << *liste.DonneChaine(i);
        noms.push_back(shell::NomAfficheModele(*liste.DonneChaine(i)));
    }
    // Sorted on the full paths: the private folder first ("Prive" < "Systeme").
    EXPECT_EQ(noms, (std::vector<std::string>{"Mon modele", "Liste", "Fiche"}));

    // A kind without a model leaves an empty list.
    TListeStrings aucun;
    shell::ListeModelesQRBComplets(aucun, "qrb_scanner");
    EXPECT_EQ(aucun.DonneNombre(), 0);
}

TEST(EnregistrerSous, NameNormalisedFolderKept)
{
    // Only the file name is normalised; the folder keeps its characters and separators. The last
    // extension alone is replaced, so "a.b.txt" becomes "a.b.qrb", and a dot in a folder's name
    // isn't taken for one. In the first row the literal is split after \xE9 because the "c" that
    // follows would be read as another hexadecimal digit.
    const struct {
        const char* choisi;
        const char* ecrit;
    } cas[] = {
        {"/d/Mon \xE9" "cran.qrb", "/d/Mon__cran.qrb"},
        {"/d/nom", "/d/nom.qrb"},
        {"/d/a.b.txt", "/d/a.b.qrb"},
        {"/d/copie(2).QRB", "/d/copie_2_.qrb"},
        {"C:\\web\\crm\\f-1_ok.qrb", "C:\\web\\crm\\f-1_ok.qrb"},
        {"/d.x/sans", "/d.x/sans.qrb"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(shell::CheminEnregistrerSous(c.choisi), c.ecrit) << c.choisi;
}

TEST(EnregistrerSous, SameFileRegardlessOfCase)
{
    EXPECT_TRUE(shell::MemeCheminSansCasse("/web/crm/system/config/Ecran.qrb", "/web/crm/system/config/ecran.QRB"));
    // "\" and "/" count as the same separator, even mixed within one path.
    EXPECT_TRUE(shell::MemeCheminSansCasse("/web/crm\\system\\config\\a.qrb", "/web/crm/system/config/A.qrb"));
    EXPECT_FALSE(shell::MemeCheminSansCasse("/web/crm/a.qrb", "/web/crm/b.qrb"));
    EXPECT_FALSE(shell::MemeCheminSansCasse("/web/crm/a.qrb", "/web/crm/a.qrb2"));
    // The editor pages are not one continuous range: 11 lies between accepted numbers and is
    // refused.
    for (int t : {6, 7, 8, 9, 10, 12, 13})
        EXPECT_TRUE(shell::EstPageEditeurTraitement(t)) << t;
    for (int t : {-1, 0, 5, 11, 100})
        EXPECT_FALSE(shell::EstPageEditeurTraitement(t)) << t;
}

TEST(EnregistrerSous, CopyOfStepsDropsTheirKeys)
{
    TStructureQRB d;
    // One step stands at the top level and another inside a tab, so the removal has to go down
    // into nested blocks. The last block has its key directly in tpl_traitement, without a
    // tpl_config.
    ASSERT_TRUE(d.ChargeTexte("[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=8\r\nNomCle=AB12\r\nNomCle=second\r\n"
                              "[/tpl_config]\r\n[/tpl_traitement]\r\n"
                              "[tpl_classeur_onglets]\r\n[tpl_onglet]\r\n[tpl_traitement]\r\n[tpl_config]\r\n"
                              "TypeTraitement=8\r\nNomCle=CD34\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n[/tpl_onglet]\r\n"
                              "[/tpl_classeur_onglets]\r\n"
                              "[tpl_traitement]\r\nNomCle=hors_config\r\n[/tpl_traitement]\r\n"));
    // Works on the loaded structure; the result is then checked on its serialised text.
    shell::RetireNomClesTraitements(d);
    std::string texte;
    ASSERT_TRUE(d.Serialise(texte));
    EXPECT_EQ(texte.find("AB12"), std::string::npos);
    EXPECT_EQ(texte.find("CD34"), std::string::npos);
    // Only the first NomCle of a tpl_config, and none outside it.
    EXPECT_NE(texte.find("NomCle=second"), std::string::npos);
    EXPECT_NE(texte.find("NomCle=hors_config"), std::string::npos);
}

TEST(EditeurExterne, CommandLineSplitsBackIntoEditorAndFile)
{
    // Each row has something that could break the splitting: spaces in either path, quotes inside
    // the name, a final backslash that would otherwise escape the closing quote, and shell
    // characters that must remain plain text.
    const struct {
        const char* editeur;
        const char* fichier;
    } cas[] = {
        {"/usr/bin/ed", "/web/crm/system/config/ecran.qrb"},
        {"/opt/mon editeur/ed", "/web/mon dossier/system/config/mon ecran.qrb"},
        {"C:\\Program Files\\ed.exe", "C:\\web\\crm\\system\\config\\ecran.qrb"},
        {"/usr/bin/ed", "/tmp/a \"b\" c.qrb"},
        {"/usr/bin/ed", "/tmp/fin\\"},
        {"/usr/bin/ed", "/tmp/x\\\"y; rm -rf $HOME `id` | cat.qrb"},
    };
    for (const auto& c : cas) {
        const std::string ligne = shell::LigneCommandeEditeur(c.editeur, c.fichier);
        // Building and splitting must be exact inverses: two arguments come back, each byte for
        // byte what was given.
        EXPECT_EQ(plat::DecoupeLigneCommande(ligne), (std::vector<std::string>{c.editeur, c.fichier})) << ligne;
    }
}

} // namespace
