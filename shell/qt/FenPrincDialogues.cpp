// The main window's commands that open the dossier's settings dialogs.
#include "shell/qt/FenPrinc.h"
#include "shell/qt/CommandesPanneaux.h"
#include "shell/qt/SondeConnexionLocale.h"
#include "publish/qt/FenSynchroBdd.h"
#include "database/qt/FListeTables.h"
#include "themes/qt/FenChoixThemeAModifier.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"
#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "dossier/DossierOuvert.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/Textes.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/ApercuNavigateur.h"
#include "shell/EditionParamGeneraux.h"
#include "shell/MotPasseAcces.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesShell.h"
#include "shell/TextesParamGeneraux.h"
#include "shell/qt/FenApercuTheme.h"
#include "shell/qt/MoteurWeb.h"
#include "shell/qt/FenParamGeneraux.h"
#include "shell/qt/FenCreationDossier.h"
#include "shell/qt/CommandesSites.h"
#include "dossier/ParamLangues.h"
#include "shell/qt/FenParamLangues.h"

#include <QLabel>
#include <memory>

// ConfirmeEnregistrement is tested before Sonde, so it runs even when there is no probe and the
// command then ends. Once both tests pass, the probe runs before the creation dialog is built.
void TFenPrinc::NouveauDossierClick()
{
    if (!ConfirmeEnregistrement() || !Sonde)
        return;
    Sonde->Execute();

    // The creation's view of this window: its base folder, dossier list and dossier switch,
    // and the transfer of the source dossier's tables into the new one.
    class Contexte : public TContexteCreationDossierOuvert {
    public:
        explicit Contexte(TFenPrinc& fenPrinc) : fenPrinc_(fenPrinc) {}
        std::string RepBase() const override { return fenPrinc_.Controleur().RepBase(); }
        std::vector<std::string> ListeDossiers() const override { return fenPrinc_.Controleur().ListeDossiers(); }
        void ChangeDossier(const std::string& nom, bool ajout, const std::string& chemin) override
        {
            fenPrinc_.ChangeDossier(nom, ajout, chemin);
        }
        // The synchronisation dialog is modal over the creation dialog. The key and the copy
        // request must both be given to it before exec, because exec returns only when the dialog
        // closes.
        void TransfereDonnees(const std::string& repBase, const std::string& cheminDossier,
                              const std::string& nomDossier) override
        {
            // The target is a temporary description: repBase stands in for the remote directory,
            // and UrlSite keeps its default value when there is no database manager or no local
            // site.
            TParamSiteWeb cible;
            cible.RepertoireDistant = repBase;
            if (const TParamSiteWeb* local = GestionnaireBDD ? GestionnaireBDD->ChercheSiteLocal() : nullptr)
                cible.UrlSite = local->UrlSite;
            TFenSynchroBdd synchro(proprietaire);
            synchro.CleAcces = shell::LitParametre(shell::CheminFichierParametres(), textes::shell::CleAccesSynchro);
            synchro.CopieVersNouveauDossier(cible, repBase, cheminDossier, nomDossier);
            synchro.exec();
        }
        // Null until the creation dialog exists: the dialog needs the context in its constructor,
        // so its own address can only be filled in afterwards, before exec.
        QWidget* proprietaire = nullptr;

    private:
        TFenPrinc& fenPrinc_;
    };
    // Declared before the dialog that receives it, so that it is destroyed after the dialog.
    Contexte contexte(*this);
    TFenCreationDossier fenetre(this, contexte);
    contexte.proprietaire = &fenetre;
    fenetre.exec();
}

void TFenPrinc::ParametreSitesWebClick()
{
    // Without a probe the command is not run at all; with one, the probe runs only after the
    // command has returned true.
    if (Sonde && CommandeSitesWeb(this))
        Sonde->Execute();
}

void TFenPrinc::ConfigurationTablesClick()
{
    if (!GestionnaireBDD || !controleur_.Gestionnaire())
        return;
    TFenListeTables fen(this);
    // Publishes the stack dialog through the window's member for the time of exec. It must be
    // reset to null before this method returns, or the member would point to a destroyed dialog.
    FenListeTables = &fen;
    const bool ok = fen.exec() == TFenListeTables::ResultatOk;
    FenListeTables = nullptr;
    // An untouched description is neither written nor applied again, unless the local site
    // has yet to apply an earlier save.
    if (ok && (fen.StructureModifiee() || GestionnaireBDD->MiseAJourLocaleEnAttente()))
        GestionnaireBDD->SauveStructure("");
}

void TFenPrinc::emailClick()
{
    CommandeEMail(this);
}

void TFenPrinc::LanguesClick()
{
    if (!ParamLangues)
        return;
    TFenParamLangues fen(this);
    fen.exec();
}

void TFenPrinc::menuThemeDossierClick()
{
    if (!controleur_.Gestionnaire())
        return;
    TFenChoixThemeAModifier fen(this, *this);
    fen.exec();
}

void TFenPrinc::MenuDetectionMaterielConnecteClick()
{
    CommandeDetectionMaterielConnecte(this);
}

void TFenPrinc::PanneauLOGINClick()
{
    CommandePanneauLogin(this);
}

void TFenPrinc::PageInitialeHautClick()
{
    CommandePageInitialeHaut(this);
}

void TFenPrinc::MenuSelectionPageInitClick()
{
    CommandeSelectionPageInit(this);
}

void TFenPrinc::menuCTIClick()
{
    CommandeCTI(this);
}

void TFenPrinc::menuExchangeClick()
{
    CommandeTablesExchange(this);
}

// Runs in two phases: the dialog collects the settings, then the files are written once it is
// gone. Leaving the dialog other than by OK returns before anything is written here.
void TFenPrinc::ParametresGenerauxClick()
{
    if (!ParamGeneraux)
        return;
    TContexteParamGeneraux contexte;
    contexte.motPasseBuilder = &MotPasseBuilder;
    // Held by pointer rather than on the stack, so that the dialog can be destroyed before the
    // save and its report.
    auto fenetre = std::make_unique<TFenParamGeneraux>(this, std::move(contexte));
    const bool ok = fenetre->exec() == plat::TDialogueBase::ResultatOk;
    // Both results are copied out before reset() destroys the dialog. An absent password means
    // that none was entered, which is different from an empty one.
    const bool echec = fenetre->EchecOk();
    const std::optional<std::string> motPasse = fenetre->NouveauMotPasseBuilder();
    fenetre.reset();
    if (!ok)
        return;
    // config.conf and the access password file as one; a failure inside the dialog was reported
    // there, and the save is then not announced.
    const plat::BilanEcritures bilan = shell::EnregistreParamGeneraux(
        *ParamGeneraux, CheminConfigDossier(), motPasse, shell::CheminFichierMotPasse(), MotPasseBuilder);
    shell::SignaleEnregistrementParamGeneraux(bilan, motPasse.has_value(), !echec);
}

// The probe runs before the synchronisation dialog is built, and the access key is read again from
// the parameter file each time the command is used.
void TFenPrinc::PublicationSitesClick()
{
    if (!Sonde)
        return;
    Sonde->Execute();
    TFenSynchroBdd fen(this);
    fen.CleAcces = shell::LitParametre(shell::CheminFichierParametres(), textes::shell::CleAccesSynchro);
    fen.exec();
}

void TFenPrinc::sbpApercuNavigateurClick()
{
    if (!DossierOuvert || !GestionnaireBDD || !StructureQRBCourante)
        return;
    // The preview address is assembled from the local site's URL, the dossier's path worked out
    // from its own and the base directory, the current document's relative name and a newly
    // generated token.
    const std::string dossier = shell::DossierRelatifApercu(DossierOuvert->DonneRepDossier(), DossierOuvert->DonneRepBase());
    const TParamSiteWeb* site = GestionnaireBDD->ChercheSiteLocal();
    if (!site)
        return;
    const std::string url =
        shell::UrlApercu(site->UrlSite, dossier, StructureQRBCourante->DonneNomRelatif(), GenereJetonAntiCache());
    if (!shell::MoteurWebDisponible())
        return;
    // Each preview opens its own window; closed, it stays hidden until the main window goes.
    auto* fenetre = new TFenApercuTheme(this, url);
    // show() does not block, unlike the exec() of the other commands: this method returns while
    // the preview stays open, which is why the window is allocated with the main window as its
    // parent.
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}

// The label is the only record of which theme is displayed: each click reads its text, asks
// ThemeSuivant for the one after it and writes that back.
void TFenPrinc::btnThemeVisualiseClick()
{
    TStructureQRB* document = StructureQRBCourante;
    if (!document || !GestionnaireFenetrePerso || !lblThemeVisualise || !ConfirmeEnregistrement())
        return;
    const std::string theme(shell::ThemeSuivant(plat::DepuisQString(lblThemeVisualise->text())));
    lblThemeVisualise->setText(plat::VersQString(theme));
    // The label already shows the new theme here. Inchange therefore keeps the new label and skips
    // the reload.
    const ResultatTheme resultat = AppliqueThemeVisualise(*document, theme);
    if (resultat == ResultatTheme::Inchange)
        return;
    // A failed write does not return: after the message the reload still runs, so the label falls
    // back to what the file holds instead of showing a theme that was not written.
    if (resultat == ResultatTheme::EchecEcriture)
        plat::Messages().Erreur("", RemplaceTout(textes::dossier::EcritureImpossible, "%s", plat::CheminEtRaisonEchec(GestionnaireFenetrePerso->CheminQRB)));
    // The reload lays the design out for the theme and sets the label from the file.
    GestionnaireFenetrePerso->ChargeQRB(GestionnaireFenetrePerso->CheminQRB, nullptr, false);
}
