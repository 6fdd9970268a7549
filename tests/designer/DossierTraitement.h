#pragma once
// A dossier in a scratch folder for the processing-step tests: its config.conf, its QRB files
// under system/config, the dossier manager over it (database structure saves scripted) and one
// QRB open as the current document.
#include <filesystem>
#include <memory>
#include <string>

#include "designer/GestionnaireFenetrePerso.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"

class DossierTraitement {
public:
    explicit DossierTraitement(const std::string& configConf)
    {
        std::filesystem::create_directories(Config());
        vttest::WriteBytes(base_.path() / "crm" / "system" / "config.conf", configConf);
        gestionnaire_ = std::make_unique<TGestionnaireFenetrePerso>(Repertoire(), base_.str(), "crm");
        structure.appels.clear();
    }
    ~DossierTraitement()
    {
        document.reset();
        gestionnaire_.reset();
    }

    // The dossier's folder as the dossier list gives it (Windows separators, no final one).
    std::string Repertoire() const { return base_.str() + "\\crm"; }
    std::filesystem::path Config() const { return base_.path() / "crm" / "system" / "config"; }
    std::filesystem::path Systeme() const { return base_.path() / "crm" / "system"; }

    // Writes a QRB of system/config (the name may hold "/").
    void Ecrit(const std::string& nom, const std::string& contenu) const
    {
        std::filesystem::create_directories((Config() / nom).parent_path());
        vttest::WriteBytes(Config() / nom, contenu);
    }
    std::string Lit(const std::string& nom) const { return vttest::ReadBytes(Config() / nom); }

    // Reads a QRB of system/config as the current document.
    bool Ouvre(const std::string& nom)
    {
        document = std::make_unique<TStructureQRB>();
        const bool lu = document->ChargeFichierConfig(nom);
        StructureQRBCourante = document.get();
        return lu;
    }
    // The bytes the current document is saved as.
    std::string Contenu() const
    {
        std::string c;
        document->DonneContenuFichier(c);
        return c;
    }
    TGestionnaireFenetrePerso& Gestionnaire() { return *gestionnaire_; }

    vttest::FauxServicesStructure structure;
    std::unique_ptr<TStructureQRB> document;

private:
    plat::ServiceInstalle<TServicesStructure> installe_{&structure};
    vttest::TempDir base_;
    std::unique_ptr<TGestionnaireFenetrePerso> gestionnaire_;
};
