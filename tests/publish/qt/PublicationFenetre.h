#pragma once
// Transfer-window tests: a dossier "compta" under the base folder "crm", its local site and the
// remote site "prod", both served by the loopback stand-in of the platform's scripts, and the
// window opened on them. ServeurPublication alone adds the server's sites to a dossier opened
// elsewhere (the main window's).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "publish/qt/FenSynchroBdd.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "support/ServeurFtpTest.h"
#include "support/ServeurHttpTest.h"
#include "support/SiteFtpTest.h"
#include "support/TestSupport.h"

namespace vttest {

inline const std::string ScriptsProd = "/prod/sources/interne/sync_bdd/";

// The last line of a transfer window's journal; empty while the journal is.
inline QString DerniereLigneJournal(const QObject& fenetre)
{
    const QListWidget* journal = Enfant<QListWidget>(fenetre, "lstListeEvts");
    return journal->count() > 0 ? journal->item(journal->count() - 1)->text() : QString();
}

// The loopback stand-in of the platform's scripts, and the sites it serves: the local site
// "local" (<serveur>/crm) and the remote site "prod" (<serveur>/prod), added to a dossier's
// database model.
struct ServeurPublication {
    // The local site, and the remote one unless `sites` is 1.
    void AjouteSites(TGestionnaireBDD& bdd, int sites = 2)
    {
        auto local = std::make_unique<TParamSiteWeb>();
        local->NomCle = "local";
        local->ConnexionLocaleParametrage = true;
        local->UrlSite = serveur.Url("/crm");
        bdd.Sites.push_back(std::move(local));
        if (sites > 1) {
            auto site = std::make_unique<TParamSiteWeb>();
            site->NomCle = "prod";
            site->DBName = "base_prod";
            site->UrlSite = serveur.Url("/prod");
            distant = site.get();
            bdd.Sites.push_back(std::move(site));
        }
    }

    // Nobody is connected to the remote site.
    void PersonneConnecte()
    {
        serveur.Repond(ScriptsProd + "sync_ctrl_users_connectes.php", Reponse(200, "SUCCES|"));
    }

    // A sources transfer to the remote site, reached by FTP on `ftp`: nobody is connected, the
    // packing script leaves `archive` as "fichiers_sources.zip" at the local site's root `base`,
    // and the unpacking one answers one file.
    void SourcesParFtp(const ServeurFtpTest& ftp, const std::filesystem::path& base, const std::string& archive)
    {
        RenseigneSiteFtp(*distant, ftp);
        PersonneConnecte();
        serveur.Traite("/crm/sync_zip_dir.php", [base, archive](const RequeteHttpRecue&) {
            WriteBytes(base / "fichiers_sources.zip", archive);
            return Reponse(200, "ok");
        });
        serveur.Repond("/prod/sync_unzip_files.php", Reponse(200, "ok|1"));
    }

    size_t Requetes(const std::string& script) const
    {
        size_t n = 0;
        for (const auto& r : serveur.Requetes())
            n += r.chemin == ScriptsProd + script;
        return n;
    }
    std::string DerniereRequete(const std::string& script) const
    {
        std::string q;
        for (const auto& r : serveur.Requetes())
            if (r.chemin == ScriptsProd + script)
                q = r.requete;
        return q;
    }

    ServeurHttpTest serveur;
    TParamSiteWeb* distant = nullptr;   // the remote site, once added
};

// The sites and the dossier, before the window.
struct SitesPublication : ServeurPublication {
    // The local site, and the remote one unless `sites` is 1; no site at all with 0.
    explicit SitesPublication(int sites = 2)
    {
        std::filesystem::create_directories(base / "dossiers" / "compta");
        if (sites > 0)
            AjouteSites(bdd, sites);
        GestionnaireBDD = &bdd;
        DossierOuvert = &dossier;
        ParamGeneraux = &generaux;
    }
    ~SitesPublication()
    {
        ParamGeneraux = nullptr;
        DossierOuvert = nullptr;
        GestionnaireBDD = nullptr;
    }

    bool Message(std::string_view texte) const
    {
        for (const auto& m : messages.messages)
            if (m.texte == texte)
                return true;
        return false;
    }

    TempDir dir;
    std::filesystem::path base = dir / "crm";
    std::filesystem::path repDossier = base / "dossiers" / "compta";
    TGestionnaireBDD bdd{"compta"};
    TDossierOuvert dossier{repDossier.string(), base.string(), "compta"};
    TParamGeneraux generaux;
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
};

// The window, opened once the sites are there.
struct Publication : SitesPublication {
    explicit Publication(int sites = 2) : SitesPublication(sites) { fen.CleAcces = "cle"; }

    TFenSynchroBdd fen{nullptr};
};

// The user picks the entry of that (8-bit) text in the list.
inline void Choisit(QComboBox* liste, std::string_view texte)
{
    const int i = liste->findText(plat::VersQString(texte));
    ASSERT_GE(i, 0) << texte;
    liste->setCurrentIndex(i);
    emit liste->activated(i);
}

inline std::vector<std::string> Lignes(const QListWidget* l)
{
    std::vector<std::string> v;
    for (int i = 0; i < l->count(); ++i)
        v.push_back(plat::DepuisQString(l->item(i)->text()));
    return v;
}

} // namespace vttest
