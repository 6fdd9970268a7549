#pragma once
// The program on a scratch copy of the bundled sample, set up as scripts/run.sh sets it up:
// the services of the entry point, then the start-up sequence (Demarre). Its pieces serve other
// fixtures: the design side's services, the forms started (VANTORTOOL_HOME for a test's life is
// ProgrammeDans, of support/TestSupport.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "designer/DoublonsId.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ServiceQRBModifie.h"
#include "designer/qt/FenDoublonsId.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "designer/qt/PanneauxCadreQt.h"
#include "designer/qt/ProprietesFormulaireQt.h"
#include "designer/qt/ServicesCreationZonesQt.h"
#include "tests/shell/qt/ControlesFenPrinc.h"
#include "tests/shell/qt/FenPrincDossier.h"
#include "zones/DispatchEditeurs.h"
#include "inspector/qt/FAssistantID.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/GrilleInspecteur.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/qt/ArbreFichiers.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenMessageInfo.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/ServicesStructureQt.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"
#include "zones/qt/InscriptionControles.h"


namespace vttest {

inline const std::filesystem::path EchantillonProgramme =
    (DataDir() / ".." / ".." / "samples").lexically_normal();

// The services of the design side that the entry point installs beside the designer's own:
// the inspector, the modified-QRB notice, the database description's services without the local
// web server, the selection frames and the full redraw. Installed for the holder's life.
struct ServicesConcepteurInstalles {
    TServiceInspecteurQt inspecteur;
    plat::ServiceInstalle<TServiceInspecteur> inspecteurInstalle{&inspecteur};
    TServiceQRBModifieConcepteur qrbModifie;
    plat::ServiceInstalle<TServiceQRBModifie> qrbModifieInstalle{&qrbModifie};
    vttest::FauxServicesStructure structure;
    plat::ServiceInstalle<TServicesStructure> structureInstalle{&structure};
    TServiceCadresQt cadres;
    plat::ServiceInstalle<TServiceCadres> cadresInstalles{&cadres};
    TServiceRedessinCompletQt redessin;
    plat::ServiceInstalle<TServiceRedessinComplet> redessinInstalle{&redessin};
};

// The program's forms built as the entry point builds them (the main window, its waiting and
// information windows) and started on the main window's first showing.
class FenPrincDemarree {
protected:
    // Builds the forms and shows the main window; true once the start-up sequence ran to its
    // end, false when the program ended.
    bool Demarre()
    {
        fen = std::make_unique<TFenPrinc>();
        fenInstallee = std::make_unique<TFenPrincInstallee>(*fen);
        attente = std::make_unique<TFenAttenteChargementQRB>(fen.get());
        info = std::make_unique<TFenMessageInfo>(fen.get());
        bool fini = false;
        QObject::connect(fen.get(), &TFenPrinc::DemarrageTermine, [&fini] { fini = true; });
        fen->DemarrageAuPremierAffichage = true;
        fen->show();
        // Guard against a hang: ten times the slowest start seen under the sanitizers.
        EXPECT_TRUE(vttest::Attends([&] { return fini || fen->EstTermine(); }, 120000))
            << "the start-up sequence ending";
        return fini;
    }
    // Destroys the forms, the main window last (before the services they use go).
    void Arrete()
    {
        info.reset();
        attente.reset();
        fen.reset();
        fenInstallee.reset();
    }
    // Chooses that dossier in the main window's dossier list, as the user does.
    void ChoisitDossier(const char* nom)
    {
        auto* liste = vttest::Enfant<QComboBox>(*fen, "cboDossierSelectionne");
        const int i = liste->findText(nom);
        ASSERT_GE(i, 0) << nom;
        liste->setCurrentIndex(i);
        emit liste->activated(i);
    }

    std::unique_ptr<TFenPrinc> fen;
    std::unique_ptr<TFenPrincInstallee> fenInstallee;
    std::unique_ptr<TFenAttenteChargementQRB> attente;
    std::unique_ptr<TFenMessageInfo> info;
};

class ProgrammeEchantillon : public ::testing::Test, protected ServicesConcepteurInstalles, protected FenPrincDemarree {
protected:
    void SetUp() override
    {
        // As the entry point sets the program up.
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        EnregistreEditeursInspecteurQt();
        // As scripts/run.sh: the sample copied, the settings file naming the base folder.
        std::filesystem::copy(EchantillonProgramme / "home", home, std::filesystem::copy_options::recursive);
        std::filesystem::copy(EchantillonProgramme / "base", base, std::filesystem::copy_options::recursive);
        vttest::WriteBytes(home / "VantorTool-builder.ini",
                           "[Configuration]\r\nRepApplicationBralotix=" + base.string() + "\r\n");
    }
    void TearDown() override { Arrete(); }

    std::filesystem::path Config(const char* dossier) const { return base / "dossiers" / dossier / "system" / "config"; }
    // The design window and the zone of that identifier in the open QRB.
    std::pair<TFenetreIntegreeQt*, TTableauZoneType*> Zone(const std::string& id) const
    {
        std::vector<TFormulaireQRB*> formulaires;
        if (StructureQRBCourante)
            StructureQRBCourante->RecenseFormulaires(formulaires);
        for (TFormulaireQRB* f : formulaires)
            if (f->Surface)
                for (TTableauZoneType* z : f->Surface->DonneListeZones())
                    if (z->Id == id)
                        return {dynamic_cast<TFenetreIntegreeQt*>(f->Fenetre), z};
        return {nullptr, nullptr};
    }

    vttest::TempDir dir;
    std::filesystem::path home = dir / "home";
    std::filesystem::path base = dir / "base";
    ProgrammeDans programme{home};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    TServicesConcepteur concepteur;
    plat::ServiceInstalle<TServicesSurfaceQRB> concepteurInstalle{&concepteur};
    TRapportDoublonsQt doublons;
    plat::ServiceInstalle<TRapportDoublons> doublonsInstalles{&doublons};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TAffichageConnexionLocaleQt affichage;
    plat::ServiceInstalle<TAffichageConnexionLocale> affichageInstalle{&affichage};
    TServicesCreationZonesQt creationZones;
    TServicesGestionnaireQt gestion{TServicesSurface{registre, creationZones}};
    plat::ServiceInstalle<TServicesGestionnaire> gestionInstallee{&gestion};
};

} // namespace vttest
