#pragma once
// Transfer-window tests: a dossier "compta" under the base folder "crm", its local site and the
// remote site "prod", both served by the loopback stand-in of the platform's scripts, and the
// window opened on them.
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
#include "support/FauxServiceMessages.h"
#include "support/ServeurHttpTest.h"
#include "support/TestSupport.h"

namespace vttest {

inline const std::string ScriptsProd = "/prod/sources/interne/sync_bdd/";

// The sites and the dossier, before the window.
struct SitesPublication {
    // The local site, and the remote one unless `sites` is 1; no site at all with 0.
    explicit SitesPublication(int sites = 2)
    {
        std::filesystem::create_directories(base / "dossiers" / "compta");
        if (sites == 0) {
            GestionnaireBDD = &bdd;
            DossierOuvert = &dossier;
            ParamGeneraux = &generaux;
            return;
        }
        auto local = std::make_unique<TParamSiteWeb>();
        local->NomCle = "local";
        local->ConnexionLocaleParametrage = true;
        local->UrlSite = serveur.Url("/crm");
        bdd.Sites.push_back(std::move(local));
        if (sites > 1) {
            auto distant = std::make_unique<TParamSiteWeb>();
            distant->NomCle = "prod";
            distant->DBName = "base_prod";
            distant->UrlSite = serveur.Url("/prod");
            bdd.Sites.push_back(std::move(distant));
        }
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
    bool Message(std::string_view texte) const
    {
        for (const auto& m : messages.messages)
            if (m.texte == texte)
                return true;
        return false;
    }

    ServeurHttpTest serveur;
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
