#pragma once
// A main window on a scratch program folder and base folder holding one dossier whose
// system/config has "ecran.qrb" (the designer's sample screen) and "autre.qrb"; the dossier is
// loaded and its file tree filled. Messages go to a fake.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/qt/FenPrinc.h"
#include "support/FauxServiceMessages.h"
#include "support/TestSupport.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "zones/RegistreZones.h"
#include "zones/qt/InscriptionControles.h"

namespace vttest {

// The services a main window on a scratch dossier uses: the zone registry with every model and
// control, the designer's surfaces, the QRB manager's services and scripted messages. Installed
// for the holder's life.
struct ServicesFenPrinc {
    ServicesFenPrinc()
    {
        InscritModelesZones(registre);
        InscritControlesZones(registre);
    }

    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur concepteur;
    plat::ServiceInstalle<TServicesSurfaceQRB> concepteurInstalle{&concepteur};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    TServicesGestionnaireQt gestion{vttest::ServicesInstalles()};
    plat::ServiceInstalle<TServicesGestionnaire> gestionInstallee{&gestion};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
};

// Writes the settings file of the program folder `prog`, naming `base` as the base folder; its
// path.
inline std::string EcritParametres(const std::filesystem::path& prog, const std::filesystem::path& base)
{
    const std::string parametres = (prog / "VantorTool-builder.ini").string();
    vttest::WriteBytes(parametres, "[Configuration]\r\nRepApplicationBralotix=" + base.string() + "\r\n");
    return parametres;
}

class FenPrincDossier : public ::testing::Test, protected ServicesFenPrinc {
protected:
    using path = std::filesystem::path;

    void SetUp() override
    {
        std::filesystem::create_directories(config);
        vttest::WriteBytes(dossier / "system" / "config.conf",
                           "[GENERAL]\r\nLangues=FR,fran\xE7" "ais;EN,English\r\n");
        lu = vttest::ReadBytes(vttest::DataDir() / "designer" / "ecran.qrb");
        ASSERT_FALSE(lu.empty());
        autreContenu = lu + "\r\n";
        vttest::WriteBytes(config / "ecran.qrb", lu);
        vttest::WriteBytes(config / "autre.qrb", autreContenu);
        vttest::WriteBytes(base / "dossiers.conf", "[Dossiers]\r\nDossierCourant=1\r\nDossier1=crm;crm dossier\r\n");
        parametres = EcritParametres(prog.path(), base);
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        fen->resize(1000, 700);
        ASSERT_TRUE(fen->ChargeConfiguration(parametres));
        ASSERT_TRUE(fen->Controleur().Gestionnaire());
        fen->RemplitArbreFichiers(fen->Controleur().RepDossier());
    }
    void TearDown() override
    {
        fen.reset();
        fenInstallee.reset();
    }

    TGestionnaireFenetrePerso& G() { return *fen->Controleur().Gestionnaire(); }
    std::string Chemin(const std::string& nom) const { return (config / nom).string(); }
    bool Selectionne(const std::string& nom)
    {
        QTreeWidgetItem* n = fen->ChercheNoeud(nom);
        if (n)
            vttest::Enfant<QTreeWidget>(*fen, "TWFichiers")->setCurrentItem(n);
        return n != nullptr;
    }
    void Ouvre(const std::string& nom)
    {
        fen->OuvreQRB(Chemin(nom), nom);
        ASSERT_EQ(G().CheminQRB, Chemin(nom));
        ASSERT_NE(StructureQRBCourante, nullptr);
    }
    std::string PremierRecent() const
    {
        const QListWidget* recents = vttest::Enfant<QListWidget>(*fen, "lstFichiersRecents");
        return recents->count() ? plat::DepuisQString(recents->item(0)->text()) : "";
    }
    bool Demande(std::string_view texte) const
    {
        for (const auto& m : messages.messages)
            if (m.texte == texte)
                return true;
        return false;
    }

    vttest::TempDir prog;
    path base = prog.path() / "web site";
    path dossier = base / "crm dossier";
    path config = dossier / "system" / "config";
    std::string parametres, lu, autreContenu;
    ProgrammeDans programme{prog.path()};

    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
};

} // namespace vttest
