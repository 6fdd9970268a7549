/*
 * Opens the editor that matches a task's kind, runs it modally and marks the QRB modified when it
 * closes with OK. Each kind's row in the type table holds a function that takes a TOuvertureLien,
 * builds the dialog and runs it. CreeLien and ModifieLien both fill that structure and go through
 * Execute, which makes sure the rows are filled before it looks one up. Editors supplied from
 * elsewhere enter the same table through InscritEditeurLien and get the same handling of the
 * result.
 */
#include "tasks/qt/DispatchLiens.h"

#include <memory>

#include "inspector/qt/ServicesDialoguesInspecteur.h"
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
#include "tasks/qt/FenGooglemapsCurrentPosition.h"
#include "tasks/qt/FenGooglemapsGeocodage.h"
#include "tasks/qt/FenGooglemapsGeocodagePonctuelRAM.h"
#include "tasks/qt/FenGooglemapsPointPonctuel.h"
#include "tasks/qt/FenGooglemapsPointsSelonListe.h"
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
#include "tasks/qt/FenSupprimeRepertoires.h"
#include "tasks/qt/FenTacheSaisieRapide.h"
#include "tasks/qt/FenTelephone.h"
#include "tasks/qt/FenUrl.h"
#include "tasks/qt/FenVantorDrive.h"
#include "tasks/qt/FenWord.h"

namespace {

// Opens an editor made by `fabrique`; true when it closed with OK (the QRB then marked modified).
template <class Fabrique>
EditeurLien Ouvre(Fabrique fabrique)
{
    // The factory is captured by copy because the returned function stays in the type table after
    // this call ends. A null editor counts as a cancellation. The unique_ptr destroys the dialog
    // on every return path, once its modal run is over.
    return [fabrique](const TOuvertureLien& o) {
        std::unique_ptr<plat::TDialogueBase> editeur = fabrique(o);
        if (!editeur || editeur->exec() != plat::TDialogueBase::ResultatOk)
            return false;
        // Reached only after OK, so a cancelled editor does not mark the QRB.
        MarqueQRBModifie();
        return true;
    };
}

// The editor whose constructor takes the owner, the key and the receiver.
template <class Editeur>
EditeurLien Simple()
{
    // `o.bloc` is dropped here: an editor that needs the current block must be registered with
    // AvecBloc, whose constructor order is owner, block, key, receiver.
    return Ouvre([](const TOuvertureLien& o) { return std::make_unique<Editeur>(o.proprietaire, o.cle, o.recepteur); });
}

// The editor whose constructor also takes the current block.
template <class Editeur>
EditeurLien AvecBloc()
{
    return Ouvre(
        [](const TOuvertureLien& o) { return std::make_unique<Editeur>(o.proprietaire, o.bloc, o.cle, o.recepteur); });
}

// The common editor of the kinds that call a processing step.
EditeurLien Commun(int code)
{
    // One dialog class serves several kinds, so the code is captured by value and handed to it;
    // otherwise the editor couldn't tell which kind it was opened for.
    return Ouvre([code](const TOuvertureLien& o) {
        return std::make_unique<TFenLienCommun>(o.proprietaire, code, o.bloc, o.cle, o.recepteur);
    });
}

// Runs inside the initialisation of the static in InscritEditeursLiens. It therefore writes to the
// table with InscritEditeurTypeLien directly: going through InscritEditeurLien would re-enter that
// initialisation while it is still running.
void InscritEditeursInternes()
{
    namespace c = code_lien;
    const auto inscrit = [](int code, EditeurLien e) { InscritEditeurTypeLien(code, std::move(e)); };
    // Written out because this constructor takes two more arguments between the key and the
    // receiver, which neither Simple nor AvecBloc can supply.
    inscrit(c::Enchainement, Ouvre([](const TOuvertureLien& o) {
                return std::make_unique<TFenEnchainement>(o.proprietaire, o.bloc, o.cle, false, nullptr, o.recepteur);
            }));
    for (int code : {c::AppelFiche, c::Creation, c::Cube, c::ExecutePDF, c::ExecuteExport, c::ExecuteImport,
                     c::ExecuteScanner, c::Agenda, c::Planning})
        inscrit(code, Commun(code));
    inscrit(c::EnregistreFiche, Simple<TFenEnregistreFiche>());
    inscrit(c::DuplicationFiche, Simple<TFenDuplicationFiche>());
    inscrit(c::RechargeFiche, Simple<TFenRechargeFiche>());
    inscrit(c::Suppression, Simple<TFenSuppression>());
    inscrit(c::CreationAutomatique, AvecBloc<TFenFicheAutomatique>());
    inscrit(c::Requete, Simple<TFenAfficheRequete>());
    inscrit(c::Email, Simple<TFenMail>());
    inscrit(c::Emailing, Simple<TFenMailing>());
    inscrit(c::EmailingBounce, Simple<TFenEmailingBounce>());
    inscrit(c::Telephone, Simple<TFenTelephone>());
    inscrit(c::Sms, Simple<TFenSms>());
    inscrit(c::Xml, Simple<TFenGenereXml>());
    inscrit(c::AffecteValeur, Simple<TFenAffecteValeur>());
    inscrit(c::SuppressionRepertoires, Simple<TFenSupprimeRepertoires>());
    inscrit(c::Deconnexion, Simple<TFenDeconnexion>());
    inscrit(c::NavigationRetour, Simple<TFenNavRetour>());
    inscrit(c::Url, Simple<TFenUrl>());
    inscrit(c::ProgrammeWindows, Simple<TFenExeWindows>());
    inscrit(c::AProposDe, Simple<TFenAffichageAProposDe>());
    inscrit(c::Message, Ouvre([](const TOuvertureLien& o) {
                return std::make_unique<TFenMessage>(o.proprietaire, o.cle, o.recepteur, false);
            }));
    inscrit(c::HistoNavigation, Simple<TFenAffHistoNavigation>());
    inscrit(c::ExportListeSimplifiee, Simple<TFenExportListeSimplifiee>());
    inscrit(c::DocumentWord, AvecBloc<TFenWord>());
    inscrit(c::VantorDriveOffice, Simple<TFenVantorDrive>());
    inscrit(c::MapGeocodage, Simple<TFenGooglemapsGeocodage>());
    inscrit(c::MapGeocodagePonctuel, Simple<TFenGooglemapsGeocodagePonctuelRAM>());
    inscrit(c::MapAfficherPoints, Simple<TFenGooglemapsPointsSelonListe>());
    inscrit(c::MapAfficherUnPoint, Simple<TFenGooglemapsPointPonctuel>());
    inscrit(c::MapLocalisationCourante, Simple<TFenGooglemapsCurrentPosition>());
    inscrit(c::PlanningReload, Simple<TFenPlanningReload>());
    inscrit(c::ListeReload, Simple<TFenActualiserListe>());
    inscrit(c::ActionsRecurrentes, Simple<TFenParamActionsRecurrentes>());
    inscrit(c::FichiersEncapsules, AvecBloc<TFenFichiersEncapsules>());
    inscrit(c::Notifications, Simple<TFenNotifications>());
    inscrit(c::ParametresImage, Simple<TFenParametresImage>());
    // The PHPExterne service is read inside the lambda, so each opening uses the one installed at
    // that moment, not the one present at registration.
    inscrit(c::SaisieRapide, Ouvre([](const TOuvertureLien& o) {
                return std::make_unique<TFenTacheSaisieRapide>(o.proprietaire, o.cle, o.recepteur,
                                                               ServicesInstallesInspecteur().PHPExterne);
            }));
}

// The kind's editor, run; false for a kind without one.
bool Execute(int code, const TOuvertureLien& o)
{
    // Filling the rows comes before the lookup; on the very first opening, the kind's `Editeur`
    // could otherwise still be empty and the call would return false.
    InscritEditeursLiens();
    const TTypeLien* type = DonneTypeLien(code);
    // Tested from left to right: an unknown code gives a null row, and a known kind may have no
    // editor function. Both end as false without opening anything.
    return type && type->Editeur && type->Editeur(o);
}

} // namespace

void InscritEditeursLiens()
{
    // A local static is initialised once, even with concurrent first calls. The comma expression
    // runs the registration and then yields the true that is stored.
    static const bool inscrits = (InscritEditeursInternes(), true);
    (void)inscrits;
}

bool CreeLien(QWidget* proprietaire, TtplBlocQRB* blocCourant, bool modeSauvegardeAuto, std::string* recepteur,
              int code, bool dansEnchainement)
{
    // -1 means that no kind was given. The catalogue receives the address of the local `code`, so
    // its choice is what Execute uses below; any other value skips the catalogue.
    if (code == -1) {
        TFenChoixTypeLien catalogue(proprietaire, &code, modeSauvegardeAuto, dansEnchainement);
        if (catalogue.exec() != plat::TDialogueBase::ResultatOk)
            return false;
    }
    // The null key is what tells the editor that the task is new. ModifieLien passes the address
    // of its caller's key instead, which only has to live until the modal run ends.
    return Execute(code, {proprietaire, blocCourant, nullptr, recepteur});
}

bool ModifieLien(QWidget* proprietaire, const TStructTplLien* lien, TtplBlocQRB* blocCourant, const std::string& cle,
                 std::string* recepteur)
{
    // The kind comes from `lien` but the editor is given only `cle`, so the two must designate the
    // same task. The null test has to come first, since CodeType is read right after it.
    return lien && Execute(lien->CodeType, {proprietaire, blocCourant, &cle, recepteur});
}

void InscritEditeurLien(int code, FabriqueEditeurLien fabrique)
{
    // The built-in editors must be in place first. If they were registered later, on first use,
    // they would overwrite the editor installed here for the same kind.
    InscritEditeursLiens();
    // Wrapping the factory in Ouvre gives an installed editor the same modal run and modified mark
    // as the built-in ones. The factory's signature has no room for the current block, so that
    // isn't passed on.
    InscritEditeurTypeLien(code, Ouvre([fabrique = std::move(fabrique)](const TOuvertureLien& o) {
                               return fabrique(o.proprietaire, o.cle, o.recepteur);
                           }));
}
