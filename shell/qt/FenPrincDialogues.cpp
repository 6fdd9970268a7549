// The main window's commands that open the dossier's settings dialogs.
#include "shell/qt/FenPrinc.h"
#include "shell/qt/CommandesPanneaux.h"
#include "shell/qt/SondeConnexionLocale.h"
#include "publish/qt/FenSynchroBdd.h"
#include "dossier/qt/FenListeTables.h"
#include "dossier/qt/FenChoixThemeAModifier.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"
#include "shell/qt/FenCreationDossier.h"
#include "shell/qt/CommandesSites.h"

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
        std::string RepBase() const override { return fenPrinc_.RepBase; }
        std::vector<std::string> ListeDossiers() const override { return fenPrinc_.ListeDossiers; }
        void ChangeDossier(const std::string& nom, bool ajout, const std::string& chemin) override
        {
            fenPrinc_.ChangeDossier(nom, ajout, chemin);
        }
        void TransfereDonnees(const std::string& repBase, const std::string& cheminDossier,
                              const std::string& nomDossier) override
        {
            TParamSiteWeb cible;
            cible.RepertoireDistant = repBase;
            if (const TParamSiteWeb* local = GestionnaireBDD ? GestionnaireBDD->ChercheSiteLocal() : nullptr)
                cible.UrlSite = local->UrlSite;
            TFenSynchroBdd synchro(proprietaire);
            synchro.SiteCible = &cible;
            synchro.RepertoireBaseCible = repBase;
            synchro.CheminDossierCible = cheminDossier;
            synchro.NomDossierCible = nomDossier;
            synchro.PanneauHaut->hide();
            synchro.exec();
        }
        QWidget* proprietaire = nullptr;

    private:
        TFenPrinc& fenPrinc_;
    };
    Contexte contexte(*this);
    TFenCreationDossier fenetre(this, contexte);
    contexte.proprietaire = &fenetre;
    fenetre.exec();
}

void TFenPrinc::ParametreSitesWebClick()
{
    if (Sonde && CommandeSitesWeb(this))
        Sonde->Execute();
}

void TFenPrinc::ConfigurationTablesClick()
{
    if (!GestionnaireBDD || !Gestionnaire)
        return;
    TFenListeTables fen(this);
    if (fen.exec() == TFenListeTables::ResultatOk)
        GestionnaireBDD->SauveStructure("");
}

void TFenPrinc::emailClick()
{
    CommandeEMail(this);
}

void TFenPrinc::LanguesClick() {}

void TFenPrinc::menuThemeDossierClick()
{
    if (!Gestionnaire)
        return;
    TFenChoixThemeAModifier fen(this);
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

void TFenPrinc::ParametresGenerauxClick() {}

void TFenPrinc::PublicationSitesClick()
{
    if (!Sonde)
        return;
    Sonde->Execute();
    TFenSynchroBdd fen(this);
    fen.exec();
}

void TFenPrinc::sbpApercuNavigateurClick() {}

void TFenPrinc::btnThemeVisualiseClick() {}
