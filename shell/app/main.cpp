// Entry point of the builder.
#include <QApplication>
#include <QToolButton>
#include <cstdlib>
#include <memory>
#include <new>

#include "database/qt/DialoguesBDD.h"
#include "designer/DoublonsId.h"
#include "designer/EcritureFormulaire.h"
#include "designer/ServiceQRBModifie.h"
#include "designer/qt/FenDoublonsId.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "designer/qt/PanneauxCadreQt.h"
#include "designer/qt/ProprietesFormulaireQt.h"
#include "designer/qt/ServicesCreationZonesQt.h"
#include "inspector/qt/FSlideShowTexte.h"
#include "inspector/qt/ServiceInspecteurQt.h"
#include "inspector/qt/ServicesDialoguesInspecteur.h"
#include "models/ContenusZonesModeles.h"
#include "models/qt/AssistantsContenusQt.h"
#include "models/MoteurScript.h"
#include "models/ServiceScriptsObjets.h"
#include "models/qt/DialoguesScriptQt.h"
#include "platform/Fichiers.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"
#include "platform/qt/AttenteProgrammeQt.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/DialoguesFichiersQt.h"
#include "platform/qt/PolicesQt.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TraductionsQt.h"
#include "shell/qt/FenApercuTheme.h"
#include "shell/qt/FenAttenteChargementQRB.h"
#include "shell/qt/FenMessageInfo.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/MoteurWeb.h"
#include "shell/qt/ServicesProgramme.h"
#include "shell/qt/ServicesStructureQt.h"
#include "steps/qt/EditeursTraitementQt.h"
#include "tasks/StructTplLien.h"
#include "tasks/qt/EditeursTachesQt.h"
#include "tasks/qt/FenListeLiens.h"
#include "plugins/qt/InstallationPlugins.h"
#include "publish/ConnecteurSftp.h"
#include "tasks/qt/FabriqueEditeursCibleQt.h"
#include "themes/qt/DialoguesStyleTheme.h"
#include "zones/RegistreZones.h"
#include "zones/qt/EditeursZonesQt.h"
#include "zones/qt/FenEditeurHTML.h"
#include "zones/qt/InscriptionControles.h"

namespace {

using namespace plat::litteraux;

// The main window could not be made; %s: why.
constexpr std::string_view FenetrePrincipaleImpossible = "Le programme n'a pas pu ouvrir sa fenêtre principale : %s"_ansi;

} // namespace

int main(int argc, char** argv)
{
    // The web views of the preview and the HTML editors share the application's GL contexts,
    // and start their engine in the form it accepts for the user running the program.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    shell::PrepareMoteurWeb();
    QApplication app(argc, argv);
    QApplication::setApplicationName("VantorTool");
    // The dossiers' fonts and measures, and Qt's own dialogs in French.
    plat::InstallePolicesQt();
    plat::InstalleTraductionsQt();
    // A held Escape closes one window, not each one beneath; a held Return answers no question.
    plat::IgnoreTouchesRepetees();
    // The services outlive the windows declared after them.
    plat::ServiceMessagesQt messages;
    plat::ServicePompeQt pompe;
    plat::ServiceDialoguesFichiersQt dialoguesFichiers;
    plat::ServiceAttenteProgrammeQt attenteProgramme;
    plat::InstalleService<plat::ServiceMessages>(&messages);
    plat::InstalleService<plat::ServiceAttenteProgramme>(&attenteProgramme);
    plat::InstalleService<plat::ServicePompe>(&pompe);
    plat::InstalleService<plat::ServiceDialoguesFichiers>(&dialoguesFichiers);
    // SFTP orders (and their passwords) left by a killed run.
    synchro::NettoieOrdresSftpAbandonnes(synchro::ParentOrdresSftp());
    TServicesConcepteur concepteur;
    TRapportDoublonsQt doublons;
    TFabriqueSurfaceInterneQt surfacesInternes;
    TRegistreZones registreZones;
    InscritModelesZones(registreZones);
    InscritControlesZones(registreZones);
    plat::InstalleService<TServicesSurfaceQRB>(&concepteur);
    plat::InstalleService<TRapportDoublons>(&doublons);
    plat::InstalleService<TFabriqueSurfaceInterne>(&surfacesInternes);
    plat::InstalleService<TRegistreZones>(&registreZones);
    TContenusZonesModeles contenusZones;
    TAssistantsContenusQt assistantsContenus;
    plat::InstalleService<TServiceContenusZones>(&contenusZones);
    plat::InstalleService<TAssistantsContenus>(&assistantsContenus);
    // Model scripts (new QRBs, components, object models, processing steps); their steps are
    // owned by the main window.
    TDialoguesScriptQt dialoguesScripts(ServicesInstallesInspecteur().DialoguesID,
                                        [] { return static_cast<QWidget*>(FenPrinc); },
                                        [](std::string_view cle) { return TrouveOuCreeLien(cle, true); },
                                        [](QWidget* proprietaire, TtplBlocQRB* ecran, std::string* tache) {
                                            return std::unique_ptr<QDialog>(
                                                std::make_unique<TFenListeLiens>(proprietaire, ecran, tache, 0));
                                        });
    TMoteurScriptModele scriptsModeles(dialoguesScripts);
    TServiceScriptsObjetsModeles scriptsObjets(dialoguesScripts, scriptsModeles);
    plat::InstalleService<TServiceScriptModele>(&scriptsModeles);
    plat::InstalleService<TServiceScriptsObjets>(&scriptsObjets);
    TServiceInspecteurQt inspecteur;
    TServiceQRBModifieConcepteur qrbModifie;
    plat::InstalleService<TServiceInspecteur>(&inspecteur);
    plat::InstalleService<TServiceQRBModifie>(&qrbModifie);
    TServiceSlideTexteQt slidesTexte;
    plat::InstalleService<TServiceSlideTexte>(&slidesTexte);
    EnregistreEditeursInspecteurQt();
    EnregistreEditeursZonesQt();
    // The database dialogs of the formula wizards and of the inspector rows (over the typed
    // stand-ins of the zones' editors).
    InstalleDialoguesBDD();
    InstallePlugins();
    EnregistreEditeursTachesQt();
    TServicesStructureQt servicesStructure;
    TAffichageConnexionLocaleQt affichageConnexionLocale;
    plat::InstalleService<TServicesStructure>(&servicesStructure);
    plat::InstalleService<TAffichageConnexionLocale>(&affichageConnexionLocale);
    TFabriqueEditeurHTMLSite editeursHTML;
    plat::InstalleService<TFabriqueEditeurHTML>(&editeursHTML);
    TServicesCreationZonesQt creationZones;
    // Design windows are opened with the zone registry and the creation dialogs.
    TServicesGestionnaireQt servicesGestionnaire(TServicesSurface{registreZones, creationZones});
    plat::InstalleService<TServicesGestionnaire>(&servicesGestionnaire);
    TServiceCadresQt cadres;
    plat::InstalleService<TServiceCadres>(&cadres);
    // Structure changes rebuild the structure view and the design windows once the event ends.
    TServiceRedessinCompletQt redessin;
    plat::InstalleService<TServiceRedessinComplet>(&redessin);
    // The CSS source editor and the theme editor of the objects' style dialog.
    TDialoguesStyleTheme dialoguesStyle;
    plat::InstalleService<TDialoguesStyle>(&dialoguesStyle);

    // The processing-step editors that the main window places in its central panel when a QRB
    // of their kind is opened (made at their first request, then kept).
    InscritEditeursTraitementQt();
    // The same editors, modal, on the target of a call task.
    TFabriqueEditeursTraitementCibleQt editeursCibles;
    plat::InstalleService<TFabriqueEditeursTraitementCible>(&editeursCibles);
    // The program's forms, in their order; they live until the program ends.
    std::unique_ptr<TFenPrinc> fenetre;
    std::unique_ptr<TFenAttenteChargementQRB> attente;
    std::unique_ptr<TFenMessageInfo> astuce;
    std::unique_ptr<TFenPrincInstallee> fenetreInstallee;
    try {
        fenetre = std::make_unique<TFenPrinc>();
        fenetreInstallee = std::make_unique<TFenPrincInstallee>(*fenetre);
        attente = std::make_unique<TFenAttenteChargementQRB>(fenetre.get());
        astuce = std::make_unique<TFenMessageInfo>(fenetre.get());
    } catch (const std::bad_alloc&) {
        messages.Erreur("", plat::Complete(FenetrePrincipaleImpossible, {plat::textes::MemoireInsuffisante}));
        return EXIT_FAILURE;
    } catch (...) {
        messages.Erreur("", plat::Complete(FenetrePrincipaleImpossible, {plat::textes::ErreurInattendue}));
        return EXIT_FAILURE;
    }
#ifndef NDEBUG
    VerifieServicesProgramme();
#endif

    // Scripted runs (tests): the program ends once its start-up sequence has run, with 0 when
    // a dossier was opened (1 otherwise, 3 when VANTORTOOL_CONNECTEUR_APRES_DEMARRAGE is set
    // and the SFTP connector is not found); with VANTORTOOL_APERCU_APRES_DEMARRAGE it first
    // presses the browser preview and ends with 0 once the preview shows a page (2 when no
    // preview opened).
    const bool apercuApresDemarrage = !qEnvironmentVariableIsEmpty("VANTORTOOL_APERCU_APRES_DEMARRAGE");
    const bool connecteurApresDemarrage = !qEnvironmentVariableIsEmpty("VANTORTOOL_CONNECTEUR_APRES_DEMARRAGE");
    const bool quitteApresDemarrage =
        apercuApresDemarrage || connecteurApresDemarrage ||
        !qEnvironmentVariableIsEmpty("VANTORTOOL_QUITTE_APRES_DEMARRAGE");
    int codeScripte = 1;
    if (quitteApresDemarrage)
        QObject::connect(fenetre.get(), &TFenPrinc::DemarrageTermine, &app, [&] {
            const auto fin = [&codeScripte](int c) {
                codeScripte = c;
                QCoreApplication::exit(0);
            };
            if (!fenetre->Controleur().Gestionnaire())
                return fin(1);
            if (connecteurApresDemarrage && !plat::Existe(synchro::CheminConnecteurSftp()))
                return fin(3);
            if (!apercuApresDemarrage)
                return fin(0);
            fenetre->findChild<QToolButton*>(QStringLiteral("sbpApercuNavigateur"))->click();
            const auto apercus = fenetre->findChildren<TFenApercuTheme*>();
            if (apercus.isEmpty())
                return fin(2);
            apercus.front()->SurChargement([fin](bool ok) {
                if (ok)
                    fin(0);
            });
        });
    fenetre->DemarrageAuPremierAffichage = true;
    fenetre->show();
    const int code = app.exec();
    astuce.reset();
    attente.reset();
    fenetre.reset();
    fenetreInstallee.reset();
    if (quitteApresDemarrage)
        return codeScripte;
    return code;
}
