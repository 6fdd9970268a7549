// The sample that scripts/run.sh opens: every QRB of its dossiers (and of the blank dossier
// model of the program folder) opens in the dossier manager without a message, is shown by the
// file tree, and saves back to the same bytes through the design windows and their live zones
// or through its step editor;
// opening a dossier leaves its config.conf as it is; together the files hold every registered
// zone type and every processing-step type; the password file has no password.
//
// Run with VT_ECRIT_ECHANTILLON=1 it is also the generator of the sample: what the program
// wrote (config.conf files, QRB files, the password file) is copied back into samples/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "shell/ArbreFichiersQRB.h"
#include "shell/MotPasseAcces.h"
#include "shell/qt/FenPrinc.h"
#include "steps/qt/EditeursTraitementQt.h"
#include "support/FauxServiceMessages.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"
#include "tests/designer/ServicesInstalles.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneOpaque.h"
#include "zones/qt/InscriptionControles.h"

namespace {

namespace fs = std::filesystem;

// samples/ of the source tree, next to tests/.
const fs::path Echantillon = (vttest::DataDir() / ".." / ".." / "samples").lexically_normal();

bool Regenere()
{
    const char* v = std::getenv("VT_ECRIT_ECHANTILLON");
    return v && *v && std::string(v) != "0";
}

// The dossiers of the sample: name, folder below the copy's root.
// The blank dossier model keeps the least config.conf: a new dossier gets its tables when
// it is created.
struct DossierEchantillon {
    const char* nom;
    fs::path dossier;
    bool modele;
};
const DossierEchantillon Dossiers[] = {
    {"demo", fs::path("base") / "dossiers" / "demo", false},
    {"demo2", fs::path("base") / "dossiers" / "demo2", false},
    {"Nouveau dossier", fs::path("home") / "Modeles" / "Systeme" / "Nouveau dossier", true},
};

std::vector<fs::path> FichiersQRB(const fs::path& config)
{
    std::vector<fs::path> r;
    for (const auto& e : fs::recursive_directory_iterator(config))
        if (e.is_regular_file() && e.path().extension() == ".qrb")
            r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
}

// Every zone of a surface, those inside containers included.
void RecenseZones(const TStructFenetreIntegree& surface, std::vector<const TTableauZoneType*>& zones)
{
    for (TTableauZoneType* z : surface.DonneListeZones()) {
        zones.push_back(z);
        if (TAdvControle* c = z->DonneControle())
            if (TSurfaceConception* interne = c->DonneSurfaceInterne())
                RecenseZones(*interne->DonneStructure(), zones);
    }
}

class EchantillonDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        InscritModelesZones(registre);
        InscritControlesZones(registre);
        // A step QRB is shown and saved through its editor, as in the program.
        InscritEditeursTraitementQt();
        fs::copy(Echantillon / "base", copie / "base", fs::copy_options::recursive);
        fs::copy(Echantillon / "home", copie / "home", fs::copy_options::recursive);
        fen.resize(1000, 700);
        fen.show();
    }

    // Opens the dossier, then each of its QRB files, saved at once; records the zone and
    // step types met. Gives the relative paths of the files.
    std::vector<std::string> OuvreEtSauveTout(const DossierEchantillon& d)
    {
        const fs::path dossier = copie / d.dossier;
        const fs::path configConf = dossier / "system" / "config.conf";
        const std::string confAvant = vttest::ReadBytes(configConf);
        auto g = std::make_unique<TGestionnaireFenetrePerso>(dossier.string(), (copie / "base").string(), d.nom);
        if (d.modele)
            vttest::WriteBytes(configConf, confAvant);
        else if (!Regenere()) {
            EXPECT_EQ(vttest::ReadBytes(configConf), confAvant) << d.nom << ": opening rewrote config.conf";
        }

        std::vector<std::string> noms;
        const fs::path config = dossier / "system" / "config";
        for (const fs::path& f : FichiersQRB(config)) {
            const std::string nom = f.lexically_relative(config).generic_string();
            SCOPED_TRACE(std::string(d.nom) + "/" + nom);
            noms.push_back(nom);
            const std::string lu = vttest::ReadBytes(f);
            EXPECT_TRUE(g->ChargeQRB(f.string(), nullptr, false));
            TStructureQRB* doc = StructureQRBCourante;
            if (!doc)
                continue;
            for (int n = 0; TtplBlocQRB* t = doc->TrouveBloc("tpl_traitement", n); ++n)
                typesTraitement[t->DonneTypeTraitement()].insert(nom);
            std::vector<TFormulaireQRB*> formulaires;
            doc->RecenseFormulaires(formulaires);
            for (TFormulaireQRB* form : formulaires) {
                if (!form->Surface)
                    continue;
                std::vector<const TTableauZoneType*> zones;
                RecenseZones(*form->Surface, zones);
                for (const TTableauZoneType* z : zones) {
                    EXPECT_EQ(CommeZoneOpaque(z), nullptr) << "zone kept as read";
                    typesZones[z->DonneType()].insert(nom);
                }
            }
            g->MarqueModifie(true);
            EXPECT_TRUE(g->EnregistreQRB());
            if (!Regenere()) {
                EXPECT_EQ(vttest::ReadBytes(f), lu);
            }
            g->FermeQRB();
        }
        g.reset();
        EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
        return noms;
    }

    TRegistreZones registre;
    plat::ServiceInstalle<TRegistreZones> registreInstalle{&registre};
    TServicesConcepteur concepteur;
    plat::ServiceInstalle<TServicesSurfaceQRB> concepteurInstalle{&concepteur};
    TFabriqueSurfaceInterneQt surfaces;
    plat::ServiceInstalle<TFabriqueSurfaceInterne> surfacesInstallees{&surfaces};
    TServicesGestionnaireQt gestion{vttest::ServicesInstalles()};
    plat::ServiceInstalle<TServicesGestionnaire> gestionInstallee{&gestion};
    vttest::FauxServicesStructure structure;
    plat::ServiceInstalle<TServicesStructure> structureInstalle{&structure};
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> messagesInstalles{&messages};
    vttest::TempDir copie;
    TFenPrinc fen;
    TFenPrincInstallee fenInstallee{fen};
    std::map<int, std::set<std::string>> typesZones, typesTraitement;
};

TEST_F(EchantillonDemo, EveryFileOpensAndSavesTheSameBytesAndTogetherTheyHoldEveryKind)
{
    std::map<std::string, std::vector<std::string>> noms;
    for (const DossierEchantillon& d : Dossiers)
        noms[d.nom] = OuvreEtSauveTout(d);
    EXPECT_GE(noms["demo"].size(), 20u);
    EXPECT_GE(noms["demo2"].size(), 2u);
    EXPECT_GE(noms["Nouveau dossier"].size(), 1u);

    // Every registered zone type, and every step type of the editors and of the tree filter.
    for (const TTypeZoneInscrit& t : registre.DonneTypes())
        EXPECT_TRUE(typesZones.count(t.Code)) << "no zone of type " << t.Mot;
    for (int type = 0; type <= 13; ++type)
        EXPECT_TRUE(typesTraitement.count(type)) << "no step of type " << type;

    // The tree shows every file of the dossiers, and each item of the type filter keeps some
    // file of the demonstration dossier.
    for (const DossierEchantillon& d : Dossiers) {
        TListeStrings liste;
        ASSERT_TRUE(shell::RemplitArbreFichiers((copie / d.dossier).string(), shell::FiltreTous, "", nullptr, &liste));
        EXPECT_EQ(static_cast<size_t>(liste.DonneNombre()), noms[d.nom].size()) << d.nom;
    }
    for (int filtre = 1; filtre < shell::NbFiltresTypesQRB; ++filtre) {
        TListeStrings liste;
        ASSERT_TRUE(shell::RemplitArbreFichiers((copie / Dossiers[0].dossier).string(), filtre, "", nullptr, &liste));
        EXPECT_GT(liste.DonneNombre(), 0) << "nothing under the filter " << filtre;
    }

    if (Regenere()) {
        // The generator: the program's own files go back into the sample.
        for (const DossierEchantillon& d : Dossiers)
            fs::copy(copie / d.dossier, Echantillon / d.dossier,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The password file only when it does not read as empty already (its filler is random).
        const std::string sys = (Echantillon / "home" / "VantorTool-builder.sys").string();
        if (std::string motPasse; !shell::LitFichierMotPasse(sys, motPasse) || !motPasse.empty()) {
            ASSERT_TRUE(shell::EcritFichierMotPasse(sys, ""));
        }
    }
}

TEST_F(EchantillonDemo, SampleListsBothDossiersAndItsPasswordFileHasNoPassword)
{
    EXPECT_EQ(vttest::ReadBytes(Echantillon / "base" / "dossiers.conf"),
              "[Dossiers]\r\nDossierCourant=1\r\nDossier1=demo;dossiers\\demo\r\nDossier2=demo2;dossiers\\demo2\r\n");
    std::string motPasse = "?";
    ASSERT_TRUE(shell::LitFichierMotPasse((Echantillon / "home" / "VantorTool-builder.sys").string(), motPasse));
    EXPECT_EQ(motPasse, "");
}

} // namespace
