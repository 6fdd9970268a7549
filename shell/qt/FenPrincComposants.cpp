// "Intégration composant": a component's files written into the dossier by its script, and the
// QRB that the script names opened.
#include <string>

#include "models/ScriptModele.h"
#include "models/qt/FenAssistantCreationDossierComposant.h"
#include "models/qt/FenChoixComposant.h"
#include "shell/FichiersRecents.h"
#include "shell/qt/ArbreFichiers.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/SondeConnexionLocale.h"

void TFenPrinc::IntegrationComposantClick()
{
    if (!Sonde)
        return;
    Sonde->Execute();
    std::string repComposant;
    {
        TFenChoixComposant choix(this, repComposant);
        if (choix.exec() != TFenChoixComposant::ResultatOk)
            return;
    }
    std::string reponses;
    {
        TFenAssistantCreationDossierComposant assistant(this, reponses, repComposant);
        if (assistant.exec() != TFenAssistantCreationDossierComposant::ResultatOk)
            return;
    }
    TAppelScriptModele appel;
    appel.Modele = repComposant + "\\script.sys";
    appel.Mode = 2;
    appel.RepComposant = reponses;
    std::string chemin;
    if (!ExecuteScriptModele(&chemin, appel))
        return;
    RemplitArbreFichiers(controleur_.RepDossier());
    if (chemin.empty() || !controleur_.Gestionnaire())
        return;
    // The QRB open until now is replaced: its changes are saved or dropped at the user's word
    // first, and a cancel keeps it open.
    const std::string nom = shell::NomFichierRecent(chemin);
    if (!ConfirmeEnregistrement())
        return;
    OuvreQRB(chemin, nom);
    if (ArbreFichiers)
        ArbreFichiers->SelectionneNoeud(nom);
}
