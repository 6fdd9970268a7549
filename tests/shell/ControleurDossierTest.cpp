// The main window's controller of dossiers and files, without a window: the configuration and
// the caption, switching dossiers, the save-changes prompt, opening with the recent files, "save
// as", deleting and the preferences, on a scratch program folder with two dossiers.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Chaines.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/TextesGestionnaire.h"
#include "models/ScriptModele.h"
#include "platform/Services.h"
#include "shell/CommandesFichiers.h"
#include "shell/ControleurDossier.h"
#include "shell/Textes.h"
#include "shell/TextesDemarrage.h"
#include "shell/TextesFichiers.h"
#include "shell/TextesShell.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "themes/ArchiveTheme.h"

namespace {

namespace fs = std::filesystem;
namespace txf = textes::fichiers;
using shell::TControleurDossier;
using Ouverture = TControleurDossier::Ouverture;
using Reponse = plat::ReponseQuestion;

class ControleurDossier : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const char* h = std::getenv("VANTORTOOL_HOME"))
            ancienHome_ = h;
        ::setenv("VANTORTOOL_HOME", prog.str().c_str(), 1);
        const std::string qrb = vttest::ReadBytes(vttest::DataDir() / "designer" / "ecran.qrb");
        ASSERT_FALSE(qrb.empty());
        for (const char* nom : {"crm", "compta"}) {
            const fs::path dossier = base / "dossiers" / nom;
            fs::create_directories(dossier / "system" / "config");
            vttest::WriteBytes(dossier / "system" / "config.conf", "[GENERAL]\r\nLangues=EN,English\r\n");
            vttest::WriteBytes(dossier / "system" / "config" / "ecran.qrb", qrb);
            vttest::WriteBytes(dossier / "system" / "config" / "autre.qrb", qrb);
        }
        vttest::WriteBytes(base / "dossiers.conf",
                           "[Dossiers]\r\nDossierCourant=1\r\nDossier1=crm;dossiers/crm\r\nDossier2=compta;dossiers/compta\r\n");
        vttest::WriteBytes(parametres, "[Configuration]\r\nRepApplicationBralotix=" + base.string() +
                                           "\r\nReaderPdf=/usr/bin/lecteur\r\n");
    }
    void TearDown() override
    {
        controleur.FermeDossier();
        if (ancienHome_)
            ::setenv("VANTORTOOL_HOME", ancienHome_->c_str(), 1);
        else
            ::unsetenv("VANTORTOOL_HOME");
    }

    std::string Chemin(const std::string& nom, const char* dossier = "crm") const
    {
        return (base / "dossiers" / dossier / "system" / "config" / nom).string();
    }
    // The crm dossier open, with ecran.qrb.
    void OuvreEcran()
    {
        ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
        ASSERT_EQ(controleur.OuvreQRB(Chemin("ecran.qrb")), Ouverture::Ouvert);
        messages.messages.clear();
    }
    TGestionnaireFenetrePerso& G() { return *controleur.Gestionnaire(); }
    int Questions() const
    {
        int n = 0;
        for (const auto& m : messages.messages)
            n += m.genre == plat::GenreMessage::Question;
        return n;
    }
    bool Affiche(std::string_view texte) const
    {
        for (const auto& m : messages.messages)
            if (m.texte == texte)
                return true;
        return false;
    }

    vttest::TempDir prog;
    fs::path base = prog.path() / "web";
    std::string parametres = (prog.path() / "VantorTool-builder.ini").string();
    std::optional<std::string> ancienHome_;
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    TControleurDossier controleur;
};

TEST_F(ControleurDossier, ConfigurationOpensTheCurrentDossierAndSetsTheCaption)
{
    EXPECT_EQ(controleur.Titre(), textes::shell::TitreFenetrePrincipale);
    EXPECT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    ASSERT_TRUE(controleur.Gestionnaire());
    EXPECT_EQ(GestionnaireFenetrePerso, controleur.Gestionnaire());
    EXPECT_EQ(controleur.Titre(), "VantorTool Builder - crm (dossiers\\crm)");
    EXPECT_EQ(controleur.NomDossierCourant(), "crm");
    EXPECT_EQ(controleur.NumeroDossierCourant(), 1);
    EXPECT_EQ(controleur.NomsDossiers(), (std::vector<std::string>{"crm", "compta"}));
    EXPECT_EQ(fs::path(controleur.RepDossier()), base / "dossiers" / "crm");
    EXPECT_EQ(controleur.LecteurPdf, "/usr/bin/lecteur");

    // Without dossiers.conf the open dossier goes and the caption names none.
    fs::remove(base / "dossiers.conf");
    EXPECT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossiersConfAbsent);
    EXPECT_FALSE(controleur.Gestionnaire());
    EXPECT_EQ(controleur.Titre(), textes::shell::TitreSansDossier);
    EXPECT_EQ(controleur.NomDossierCourant(), "");
    EXPECT_EQ(controleur.NumeroDossierCourant(), -1);
    EXPECT_EQ(controleur.RepDossier(), "");
    EXPECT_TRUE(controleur.FichiersRecents().empty());

    // Without base folder nothing else changes.
    vttest::WriteBytes(parametres, "[Configuration]\r\nRepApplicationBralotix=" + (prog.path() / "absent").string() + "\r\n");
    EXPECT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::RepBaseAbsent);
    EXPECT_EQ(controleur.Titre(), textes::shell::TitreSansDossier);
    EXPECT_EQ(controleur.LecteurPdf, "");
}

// A kill during a save leaves its temporary file beside the target: opening the dossier deletes
// those of the program's own pattern that are older than the opening, and nothing else.
TEST_F(ControleurDossier, OpeningDeletesTheTemporaryFilesOfInterruptedSaves)
{
    const fs::path crm = base / "dossiers" / "crm";
    fs::create_directories(crm / "system" / "theme" / "pc");
    const struct {
        fs::path chemin;
        bool supprime;
        bool recent = false; // modified after the opening began
    } fichiers[] = {
        {crm / "system" / ".config.conf.tmp-a1B2c3", true},
        {crm / "system" / "config" / ".ecran.qrb.tmp-ZZZZZZ", true},
        {crm / "system" / "theme" / "pc" / ".theme.conf.tmp-000000", true},
        {base / ".dossiers.conf.tmp-Qx9k2L", true},
        {crm / "system" / ".config.conf.tmp-a1B2c", false},
        {crm / "system" / ".config.conf.tmp-a1B2c34", false},
        {crm / "system" / ".config.conf.tmp-a1B_c3", false},
        {crm / "system" / "config.conf.tmp-a1B2c3", false},
        {crm / "system" / "..tmp-a1B2c3", false},
        {crm / "system" / ".config.conf.tmp_a1B2c3", false},
        {crm / "system" / ".config.conf.TMP-a1B2c3", false},
        {crm / "system" / ".ecran.qrb.tmp-r3c3nt", false, true},
        {base / "dossiers" / "compta" / "system" / ".config.conf.tmp-a1B2c3", false}, // another dossier
    };
    const auto ancien = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto futur = fs::file_time_type::clock::now() + std::chrono::hours(1);
    for (const auto& f : fichiers) {
        vttest::WriteBytes(f.chemin, "reste");
        fs::last_write_time(f.chemin, f.recent ? futur : ancien);
    }
    // A folder and a symbolic link of the pattern are not files of a save.
    fs::create_directories(crm / "system" / ".dossier.tmp-abcdef");
    fs::create_symlink(crm / "system" / "config.conf", crm / "system" / ".lien.tmp-abcdef");

    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    for (const auto& f : fichiers)
        EXPECT_EQ(fs::exists(f.chemin), !f.supprime) << f.chemin;
    EXPECT_TRUE(fs::is_directory(crm / "system" / ".dossier.tmp-abcdef"));
    EXPECT_TRUE(fs::is_symlink(crm / "system" / ".lien.tmp-abcdef"));
    EXPECT_TRUE(fs::is_regular_file(crm / "system" / "config.conf"));
}

namespace {

// Where the installation of the test below is killed: once the dossier's theme went aside and
// before the archive's came in.
std::string gThemeInstalle;
int TueAuMilieuDeLEchange(OperationInstallationTheme)
{
    const fs::path systeme = fs::path(gThemeInstalle);
    if (fs::exists(systeme / ".installation-theme.journal") && !fs::exists(systeme / "theme"))
        ::kill(::getpid(), SIGKILL);
    return 0;
}

} // namespace

// A theme installation killed half-way: opening the dossier puts its theme back whole and
// removes what the installation left.
TEST_F(ControleurDossier, OpeningSettlesAThemeInstallationCutShort)
{
    const fs::path systeme = base / "dossiers" / "crm" / "system";
    const fs::path modele = base / "modele" / "system";
    fs::create_directories(modele / "theme");
    fs::create_directories(modele / "images");
    vttest::WriteBytes(modele / "theme" / "theme.conf", "nouveau");
    vttest::WriteBytes(modele / "images" / "a.png", "nouveau a");
    const fs::path zip = base / "Vert.zip";
    ASSERT_TRUE(SauveArchiveTheme(modele.string(), zip.string()));
    fs::create_directories(systeme / "theme");
    fs::create_directories(systeme / "images");
    vttest::WriteBytes(systeme / "theme" / "theme.conf", "ancien");
    vttest::WriteBytes(systeme / "images" / "a.png", "ancien a");
    gThemeInstalle = systeme.string();
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        FixeCrochetInstallationTheme(TueAuMilieuDeLEchange);
        InstalleArchiveTheme(zip.string(), systeme.string());
        ::_exit(3);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL) << "the installation ended with status " << etat;
    ASSERT_FALSE(fs::exists(systeme / "theme"));

    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    EXPECT_EQ(vttest::ReadBytes(systeme / "theme" / "theme.conf"), "ancien");
    EXPECT_EQ(vttest::ReadBytes(systeme / "images" / "a.png"), "ancien a");
    for (const auto& e : fs::directory_iterator(systeme))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ControleurDossier, SwitchingDossierOpensItsManagerOnlyForAnotherKnownName)
{
    ASSERT_EQ(controleur.ChargeConfiguration(parametres), TControleurDossier::EtatConfiguration::DossierOuvert);
    TGestionnaireFenetrePerso* crm = controleur.Gestionnaire();
    for (const char* nom : {"crm", "inconnu"}) {
        EXPECT_FALSE(controleur.ChangeDossier(nom)) << nom;
        EXPECT_EQ(controleur.Gestionnaire(), crm);
        EXPECT_EQ(controleur.NumeroDossierCourant(), 1);
    }
    EXPECT_TRUE(controleur.ChangeDossier("compta"));
    EXPECT_EQ(controleur.NomDossierCourant(), "compta");
    EXPECT_EQ(controleur.NumeroDossierCourant(), 2);
    EXPECT_EQ(controleur.Titre(), "VantorTool Builder - compta (dossiers\\compta)");
    EXPECT_EQ(fs::path(controleur.RepDossier()), base / "dossiers" / "compta");
    EXPECT_EQ(GestionnaireFenetrePerso, controleur.Gestionnaire());
    EXPECT_NE(vttest::ReadBytes(base / "dossiers.conf").find("DossierCourant=2"), std::string::npos);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ControleurDossier, SavePromptDecidesWhetherTheActionGoesOn)
{
    const struct Cas {
        const char* nom;
        bool modifie;
        std::optional<Reponse> reponse;
        bool suite, modifieApres, enregistre;
    } cas[] = {
        {"not modified: no question", false, std::nullopt, true, false, false},
        {"cancel", true, Reponse::Annuler, false, true, false},
        {"no: changes dropped", true, Reponse::Non, true, false, false},
        {"yes: saved", true, Reponse::Oui, true, false, true},
    };
    OuvreEcran();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        messages.messages.clear();
        // The save writes the file again: its absence afterwards shows no save.
        fs::remove(Chemin("ecran.qrb"));
        G().MarqueModifie(c.modifie);
        if (c.reponse)
            messages.reponsesAnnulables.push_back(*c.reponse);
        EXPECT_EQ(controleur.ConfirmeEnregistrement(), c.suite);
        EXPECT_EQ(Questions(), c.modifie ? 1 : 0);
        EXPECT_EQ(Affiche(textes::demarrage::EnregistrerModifications), c.modifie);
        EXPECT_EQ(G().EstModifie(), c.modifieApres);
        EXPECT_EQ(fs::exists(Chemin("ecran.qrb")), c.enregistre);
    }
}

TEST_F(ControleurDossier, OpeningRecordsTheRecentFileAndReportsAMissingOne)
{
    OuvreEcran();
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));
    EXPECT_TRUE(controleur.FicheOuverte());
    ASSERT_EQ(controleur.OuvreQRB(Chemin("autre.qrb")), Ouverture::Ouvert);
    EXPECT_EQ(controleur.FichiersRecents(), (std::vector<std::string>{"autre.qrb", "ecran.qrb"}));
    const std::optional<TControleurDossier::TFichierRecent> dernier = controleur.DernierFichier();
    ASSERT_TRUE(dernier);
    EXPECT_EQ(fs::path(dernier->chemin), fs::path(Chemin("autre.qrb")));
    EXPECT_EQ(dernier->nomAffiche, "autre.qrb");

    EXPECT_EQ(controleur.OuvreQRB(Chemin("absent.qrb")), Ouverture::Introuvable);
    EXPECT_TRUE(Affiche(RemplaceTout(txf::FichierIntrouvable, "%s", Chemin("absent.qrb"))));
    EXPECT_EQ(controleur.FichiersRecents(), (std::vector<std::string>{"autre.qrb", "ecran.qrb"}));

    // A cancelled prompt keeps the open QRB.
    ASSERT_EQ(controleur.OuvreQRB(Chemin("ecran.qrb")), Ouverture::Ouvert);
    G().MarqueModifie(true);
    messages.reponsesAnnulables.push_back(Reponse::Annuler);
    EXPECT_EQ(controleur.OuvreQRB(Chemin("autre.qrb")), Ouverture::Abandon);
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));
    EXPECT_EQ(controleur.FichiersRecents().front(), "ecran.qrb");

    // The most recent file is offered only while it exists.
    G().MarqueModifie(false);
    fs::remove(Chemin("ecran.qrb"));
    EXPECT_FALSE(controleur.DernierFichier());
}

TEST_F(ControleurDossier, SaveAsCopiesUnderTheNewNameOrSavesInPlace)
{
    OuvreEcran();
    const std::optional<TControleurDossier::TEmplacement> emplacement = controleur.EmplacementEnregistrerSous();
    ASSERT_TRUE(emplacement);
    EXPECT_EQ(fs::path(emplacement->dossier), fs::path(Chemin("ecran.qrb")).parent_path());
    EXPECT_EQ(emplacement->nom, "ecran.qrb");

    using E = TControleurDossier::TEnregistrementSous;
    // The same file, whatever the case: saved where it is.
    fs::remove(Chemin("ecran.qrb"));
    EXPECT_EQ(controleur.EnregistreSous(Chemin("ECRAN.QRB")).etat, E::EnregistreSurPlace);
    EXPECT_TRUE(fs::exists(Chemin("ecran.qrb")));
    // Another existing file is kept when the user declines.
    const std::string autre = vttest::ReadBytes(Chemin("autre.qrb"));
    messages.reponses.push_back(false);
    EXPECT_EQ(controleur.EnregistreSous(Chemin("autre.txt")).etat, E::Abandon);
    EXPECT_TRUE(Affiche(RemplaceTout(txf::RemplacerFichier, "%s", Chemin("autre.qrb"))));
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));
    EXPECT_EQ(vttest::ReadBytes(Chemin("autre.qrb")), autre);
    // A new name: the copy is written and becomes the open, most recent QRB.
    const E r = controleur.EnregistreSous(Chemin("copie"));
    EXPECT_EQ(r.etat, E::Copie);
    EXPECT_EQ(r.nom, "copie.qrb");
    EXPECT_EQ(G().CheminQRB, Chemin("copie.qrb"));
    EXPECT_TRUE(fs::exists(Chemin("copie.qrb")));
    EXPECT_EQ(controleur.FichiersRecents().front(), "copie.qrb");
    EXPECT_EQ(controleur.EnregistreSous("").etat, E::Abandon);

    // Without an open QRB there is nothing to copy.
    controleur.FermeDossier();
    messages.messages.clear();
    EXPECT_FALSE(controleur.EmplacementEnregistrerSous());
    EXPECT_TRUE(Affiche(txf::SelectionnerTraitement));
}

// The script engine as the new-QRB command reaches it: the call kept, the file it names.
class MoteurScriptFaux : public TServiceScriptModele {
public:
    bool ExecuteScriptModele(std::string* cheminSortie, const TAppelScriptModele& a) override
    {
        appel = a;
        if (reussit && cheminSortie)
            *cheminSortie = ecrit;
        return reussit;
    }
    TAppelScriptModele appel;
    bool reussit = true;
    std::string ecrit = "/web/nouveau.qrb";
};

TEST_F(ControleurDossier, NewQRBComesFromTheKindsModelsThroughTheScriptEngine)
{
    EXPECT_TRUE(controleur.ModelesQRB("qrb_central").empty());
    EXPECT_TRUE(Affiche(txf::AucunModele));
    const fs::path modele = prog.path() / "Modeles" / "Systeme" / "QRBs complets" / "fiche.qrb_central";
    fs::create_directories(modele.parent_path());
    vttest::WriteBytes(modele, "");
    vttest::WriteBytes(modele.parent_path() / "agenda.qrb_agenda", "");
    const std::vector<std::string> modeles = controleur.ModelesQRB("qrb_central");
    ASSERT_EQ(modeles.size(), 1u);
    EXPECT_EQ(shell::NomAfficheModele(modeles[0]), "fiche");

    MoteurScriptFaux moteur;
    plat::ServiceInstalle<TServiceScriptModele> moteurInstalle{&moteur};
    std::string chemin = "avant";
    EXPECT_TRUE(controleur.CreeQRBDepuisModele(modeles[0], "CREATION_BOUTON_APPELANT", chemin));
    EXPECT_EQ(chemin, "/web/nouveau.qrb");
    EXPECT_EQ(moteur.appel.Modele, modeles[0]);
    EXPECT_TRUE(moteur.appel.EtapeNouveauFichier);
    EXPECT_EQ(moteur.appel.Mode, 1);
    EXPECT_EQ(moteur.appel.Exclusion, "CREATION_BOUTON_APPELANT");
    moteur.reussit = false;
    chemin = "avant";
    EXPECT_FALSE(controleur.CreeQRBDepuisModele(modeles[0], "", chemin));
    EXPECT_EQ(chemin, "avant");
}

TEST_F(ControleurDossier, DeletingAsksFirstAndClosesTheOpenFile)
{
    OuvreEcran();
    messages.reponses.push_back(false);
    EXPECT_FALSE(controleur.SupprimeQRB(G().CheminQRB));
    EXPECT_TRUE(fs::exists(Chemin("ecran.qrb")));
    EXPECT_EQ(G().CheminQRB, Chemin("ecran.qrb"));

    messages.reponses.push_back(true);
    EXPECT_TRUE(controleur.SupprimeQRB(G().CheminQRB));
    EXPECT_FALSE(fs::exists(Chemin("ecran.qrb")));
    EXPECT_EQ(controleur.CheminQRB(), "");
    EXPECT_TRUE(Affiche(RemplaceTout(txf::SupprimerFichier, "%s", Chemin("ecran.qrb"))));

    // A file that cannot be deleted is reported.
    messages.reponses.push_back(true);
    EXPECT_TRUE(controleur.SupprimeQRB(Chemin("absent.qrb")));
    EXPECT_TRUE(Affiche(RemplaceTout(txf::SuppressionImpossible, "%s", Chemin("absent.qrb"))));
}

TEST_F(ControleurDossier, PreferencesAreKeptAndCloseTheOpenQRBAfterAYesNoPrompt)
{
    OuvreEcran();
    G().MarqueModifie(true);
    fs::remove(Chemin("ecran.qrb"));
    messages.reponses.push_back(true);
    shell::TPreferences p = controleur.Preferences();
    EXPECT_EQ(p.lecteurPdf, "/usr/bin/lecteur");
    p.editeurAssocie = "/usr/bin/ed";
    EXPECT_TRUE(controleur.AppliquePreferences(p));
    EXPECT_EQ(controleur.EditeurExterne, "/usr/bin/ed");
    EXPECT_EQ(Questions(), 1);
    EXPECT_TRUE(fs::exists(Chemin("ecran.qrb")));
    EXPECT_FALSE(G().EstModifie());
    EXPECT_FALSE(controleur.FicheOuverte());

    controleur.FermeDossier();
    EXPECT_FALSE(controleur.AppliquePreferences(p));
}

} // namespace
