#include "tasks/qt/DispatchLiens.h"

#include <map>
#include <memory>

#include "tasks/StructTplLien.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/FenActualiserListe.h"
#include "tasks/qt/FenAffecteValeur.h"
#include "tasks/qt/FenChoixTypeLien.h"
#include "tasks/qt/FenDuplicationFiche.h"
#include "tasks/qt/FenEmailingBounce.h"
#include "tasks/qt/FenEnchainement.h"
#include "tasks/qt/FenEnregistreFiche.h"
#include "tasks/qt/FenExportListeSimplifiee.h"
#include "tasks/qt/FenFicheAutomatique.h"
#include "tasks/qt/FenFichiersEncapsules.h"
#include "tasks/qt/FenGenereXml.h"
#include "tasks/qt/FenLienCommun.h"
#include "tasks/qt/FenLiensCleSeule.h"
#include "tasks/qt/FenMail.h"
#include "tasks/qt/FenMailing.h"
#include "tasks/qt/FenMessage.h"
#include "tasks/qt/FenNotifications.h"
#include "tasks/qt/FenParamActionsRecurrentes.h"
#include "tasks/qt/FenParametresImage.h"
#include "tasks/qt/FenRechargeFiche.h"
#include "tasks/qt/FenSms.h"
#include "tasks/qt/FenTelephone.h"
#include "tasks/qt/FenUrl.h"
#include "tasks/qt/FenGooglemapsCurrentPosition.h"
#include "tasks/qt/FenGooglemapsGeocodage.h"
#include "tasks/qt/FenGooglemapsGeocodagePonctuelRAM.h"
#include "tasks/qt/FenGooglemapsPointPonctuel.h"
#include "tasks/qt/FenGooglemapsPointsSelonListe.h"
#include "tasks/qt/FenSupprimeRepertoires.h"
#include "tasks/qt/FenTacheSaisieRapide.h"
#include "tasks/qt/FenVantorDrive.h"
#include "tasks/qt/FenWord.h"

namespace {

// What an editor is opened with.
struct TOuverture {
    QWidget* proprietaire;
    TtplBlocQRB* bloc;
    const std::string* cle;
    std::string* recepteur;
};

std::map<int, FabriqueEditeurLien>& EditeursInscrits()
{
    static std::map<int, FabriqueEditeurLien> editeurs;
    return editeurs;
}

template <class Editeur>
std::unique_ptr<plat::TDialogueBase> Simple(const TOuverture& o)
{
    return std::make_unique<Editeur>(o.proprietaire, o.cle, o.recepteur);
}

// The editor of a kind; null for a kind whose editor is not available.
std::unique_ptr<plat::TDialogueBase> CreeEditeur(int code, const TOuverture& o)
{
    switch (code) {
    case code_lien::Enchainement:
        return std::make_unique<TFenEnchainement>(o.proprietaire, o.bloc, o.cle, false, nullptr, o.recepteur);
    case code_lien::AppelFiche:
    case code_lien::Creation:
    case code_lien::Cube:
    case code_lien::ExecutePDF:
    case code_lien::ExecuteExport:
    case code_lien::ExecuteImport:
    case code_lien::ExecuteScanner:
    case code_lien::Agenda:
    case code_lien::Planning:
        return std::make_unique<TFenLienCommun>(o.proprietaire, code, o.bloc, o.cle, o.recepteur);
    case code_lien::DuplicationFiche: return Simple<TFenDuplicationFiche>(o);
    case code_lien::CreationAutomatique:
        return std::make_unique<TFenFicheAutomatique>(o.proprietaire, o.bloc, o.cle, o.recepteur);
    case code_lien::ActionsRecurrentes: return Simple<TFenParamActionsRecurrentes>(o);
    case code_lien::Email: return Simple<TFenMail>(o);
    case code_lien::Emailing: return Simple<TFenMailing>(o);
    case code_lien::EmailingBounce: return Simple<TFenEmailingBounce>(o);
    case code_lien::Notifications: return Simple<TFenNotifications>(o);
    case code_lien::Telephone: return Simple<TFenTelephone>(o);
    case code_lien::Deconnexion: return Simple<TFenDeconnexion>(o);
    case code_lien::NavigationRetour: return Simple<TFenNavRetour>(o);
    case code_lien::Url: return Simple<TFenUrl>(o);
    case code_lien::AProposDe: return Simple<TFenAffichageAProposDe>(o);
    case code_lien::Message: return std::make_unique<TFenMessage>(o.proprietaire, o.cle, o.recepteur, false);
    case code_lien::HistoNavigation: return Simple<TFenAffHistoNavigation>(o);
    case code_lien::EnregistreFiche: return Simple<TFenEnregistreFiche>(o);
    case code_lien::RechargeFiche: return Simple<TFenRechargeFiche>(o);
    case code_lien::Suppression: return Simple<TFenSuppression>(o);
    case code_lien::Requete: return Simple<TFenAfficheRequete>(o);
    case code_lien::Sms: return Simple<TFenSms>(o);
    case code_lien::AffecteValeur: return Simple<TFenAffecteValeur>(o);
    case code_lien::ProgrammeWindows: return Simple<TFenExeWindows>(o);
    case code_lien::ExportListeSimplifiee: return Simple<TFenExportListeSimplifiee>(o);
    case code_lien::PlanningReload: return Simple<TFenPlanningReload>(o);
    case code_lien::ListeReload: return Simple<TFenActualiserListe>(o);
    case code_lien::Xml: return Simple<TFenGenereXml>(o);
    case code_lien::DocumentWord: return std::make_unique<TFenWord>(o.proprietaire, o.bloc, o.cle, o.recepteur);
    case code_lien::FichiersEncapsules:
        return std::make_unique<TFenFichiersEncapsules>(o.proprietaire, o.bloc, o.cle, o.recepteur);
    case code_lien::ParametresImage: return Simple<TFenParametresImage>(o);
    case code_lien::SuppressionRepertoires: return Simple<TFenSupprimeRepertoires>(o);
    case code_lien::VantorDriveOffice: return Simple<TFenVantorDrive>(o);
    case code_lien::MapGeocodage: return Simple<TFenGooglemapsGeocodage>(o);
    case code_lien::MapGeocodagePonctuel: return Simple<TFenGooglemapsGeocodagePonctuelRAM>(o);
    case code_lien::MapAfficherPoints: return Simple<TFenGooglemapsPointsSelonListe>(o);
    case code_lien::MapAfficherUnPoint: return Simple<TFenGooglemapsPointPonctuel>(o);
    case code_lien::MapLocalisationCourante: return Simple<TFenGooglemapsCurrentPosition>(o);
    case code_lien::SaisieRapide: return Simple<TFenTacheSaisieRapide>(o);
    default: {
        const auto inscrit = EditeursInscrits().find(code);
        return inscrit != EditeursInscrits().end() ? inscrit->second(o.proprietaire, o.cle, o.recepteur) : nullptr;
    }
    }
}

bool Execute(int code, const TOuverture& o)
{
    std::unique_ptr<plat::TDialogueBase> editeur = CreeEditeur(code, o);
    if (!editeur || editeur->exec() != plat::TDialogueBase::ResultatOk)
        return false;
    MarqueQRBModifie();
    return true;
}

} // namespace

bool CreeLien(QWidget* proprietaire, TtplBlocQRB* blocCourant, bool modeSauvegardeAuto, std::string* recepteur,
              int code, bool dansEnchainement)
{
    if (code == -1) {
        TFenChoixTypeLien catalogue(proprietaire, &code, modeSauvegardeAuto, dansEnchainement);
        if (catalogue.exec() != plat::TDialogueBase::ResultatOk)
            return false;
    }
    return Execute(code, {proprietaire, blocCourant, nullptr, recepteur});
}

bool ModifieLien(QWidget* proprietaire, const TStructTplLien* lien, TtplBlocQRB* blocCourant, const std::string& cle,
                 std::string* recepteur)
{
    return lien && Execute(lien->CodeType, {proprietaire, blocCourant, &cle, recepteur});
}

void InscritEditeurLien(int code, FabriqueEditeurLien fabrique)
{
    EditeursInscrits()[code] = std::move(fabrique);
}
