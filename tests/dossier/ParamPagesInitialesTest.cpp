/*
 * Checks how the start pages of one panel are read from its section of config.conf, and how a list
 * of pages replaces another. A test names the panel when it builds the object, loads a file
 * written for the occasion, then looks at Pages and at the last-page flag. One test loads through
 * Charge, which takes no path, with the global DossierOuvert set around the calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "dossier/DossierOuvert.h"
#include "dossier/ParamPagesInitiales.h"
#include "tests/support/TestSupport.h"

using vttest::WriteBytes;

namespace {

// The folder is a member, so it lives as long as the object; Chemin is meant for use within that
// time.
struct Fichier {
    vttest::TempDir dir;
    explicit Fichier(const std::string& contenu) { WriteBytes(dir / "config.conf", contenu); }
    std::string Chemin() const { return (dir / "config.conf").string(); }
};

} // namespace

TEST(ParamPagesInitiales, EntriesUpToTheFirstMissingKey)
{
    // Key 2 is missing, so key 3 is not read although it is there, and key 1 of the other panel's
    // section stays out: one page in all.
    Fichier f("[PANNEAU_GAUCHE]\r\n"
              "FichierModeleDefaut1=Page=menu.qrb;Materiel=MOBILE;Largeur=800;Groupe=ADMIN,COMPTA\r\n"
              "FichierModeleDefaut3=Page=jamais.qrb\r\n"
              "[PANNEAU_HAUT]\r\nFichierModeleDefaut1=Page=haut.qrb\r\n");
    TParamPagesInitiales p("PANNEAU_GAUCHE");
    p.ChargeFichier(f.Chemin());
    ASSERT_EQ(p.Pages.size(), 1u);
    EXPECT_EQ(p.Pages[0]->Page, "menu.qrb");
    EXPECT_EQ(p.Pages[0]->Materiel, "MOBILE");
    EXPECT_EQ(p.Pages[0]->Largeur, "800");
    // Only the semicolon parts items; the comma stays inside the value.
    EXPECT_EQ(p.Pages[0]->Groupe, "ADMIN,COMPTA");
    EXPECT_FALSE(p.ChargerDernierePageConsultee);
}

TEST(ParamPagesInitiales, ItemsOfOneValue)
{
    // The section name is found in another letter case, and so is key 2. Key 4 exists with an
    // empty value and ends the list like a missing key, so 5 is not read and three pages remain.
    Fichier f("[panneau_droit]\r\n"
              "FichierModeleDefaut1=Groupe=G;Page=a=b;Page=c=d\r\n"
              "fichiermodeledefaut2=page=x.qrb;Inconnu=1;;Largeur\r\n"
              "FichierModeleDefaut3=Materiel=PC\r\n"
              "FichierModeleDefaut4=\r\n"
              "FichierModeleDefaut5=Page=apres-vide.qrb\r\n");
    TParamPagesInitiales p("PANNEAU_DROIT");
    p.ChargeFichier(f.Chemin());
    ASSERT_EQ(p.Pages.size(), 3u);
    // The later of two items wins, and keeps its further "=".
    EXPECT_EQ(p.Pages[0]->Page, "c=d");
    EXPECT_EQ(p.Pages[0]->Groupe, "G");
    // Keys in other letter case are ignored; the entry still counts.
    EXPECT_EQ(p.Pages[1]->Page, "");
    // An item without "=" gives no value, and the unknown and empty items beside it do no harm.
    EXPECT_EQ(p.Pages[1]->Largeur, "");
    EXPECT_EQ(p.Pages[2]->Materiel, "PC");
}

TEST(ParamPagesInitiales, LastPageFlagOnlyForTheCentralPanel)
{
    struct Cas {
        const char* panneau;
        const char* valeur;
        bool attendu;
    };
    // "10" counts as on, an empty value as off, and the upper panel ignores the key even at "1".
    const Cas cas[] = {
        {"PANNEAU_CENTRAL", "1", true},  {"PANNEAU_CENTRAL", "0", false}, {"PANNEAU_CENTRAL", "10", true},
        {"PANNEAU_CENTRAL", "", false},  {"PANNEAU_HAUT", "1", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.panneau) + " " + c.valeur);
        Fichier f(std::string("[") + c.panneau + "]\r\nChargerDernierePageConsultee=" + c.valeur + "\r\n");
        TParamPagesInitiales p(c.panneau);
        p.ChargeFichier(f.Chemin());
        EXPECT_EQ(p.ChargerDernierePageConsultee, c.attendu);
        EXPECT_TRUE(p.Pages.empty());
    }
}

TEST(ParamPagesInitiales, OpenDossierWithoutPanelsGivesFourEmptyLists)
{
    vttest::TempDir dir;
    std::filesystem::create_directories(dir / "system");
    // The entry sits under GENERAL, so no panel may pick it up.
    WriteBytes(dir / "system" / "config.conf", "[GENERAL]\r\nFichierModeleDefaut1=Page=x\r\n");
    TDossierOuvert dossier(dir.str() + "\\", dir.str(), "essai");
    DossierOuvert = &dossier;
    for (const char* nom : {"PANNEAU_HAUT", "PANNEAU_GAUCHE", "PANNEAU_DROIT", "PANNEAU_CENTRAL"}) {
        TParamPagesInitiales p(nom);
        p.Charge();
        EXPECT_TRUE(p.Pages.empty()) << nom;
        EXPECT_FALSE(p.ChargerDernierePageConsultee);
    }
    // The global points at a local object and must not outlive it.
    DossierOuvert = nullptr;

    // A file that does not exist leaves the list empty.
    TParamPagesInitiales absent("PANNEAU_CENTRAL");
    absent.ChargeFichier((dir / "absent.conf").string());
    EXPECT_TRUE(absent.Pages.empty());
}

TEST(ParamPagesInitiales, ReplacingPages)
{
    TParamPagesInitiales p("PANNEAU_HAUT");
    TListePagesInitiales l;
    l.push_back(std::make_unique<TParamUnePageInitiale>());
    l.back()->Page = "a.qrb";
    p.RemplacePages(std::move(l));
    ASSERT_EQ(p.Pages.size(), 1u);
    // The given list takes the place of the old one instead of being added to it, so an empty list
    // clears the pages.
    p.RemplacePages({});
    EXPECT_TRUE(p.Pages.empty());
}
