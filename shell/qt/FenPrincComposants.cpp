// "Intégration composant": a component's files written into the dossier by its script, and the
// QRB that the script names opened.
#include <string>

#include "models/ScriptModele.h"
#include "models/qt/FenAssistantCreationDossierComposant.h"
#include "models/qt/FenChoixComposant.h"
#include "shell/qt/ArbreFichiers.h"
#include "shell/qt/FenPrinc.h"
#include "shell/qt/SondeConnexionLocale.h"

namespace {

// The last component of a path with "\" or "/" separators.
std::string NomAvecExtension(const std::string& chemin)
{
    const size_t separateur = chemin.find_last_of("\\/");
    return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

} // namespace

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
    RemplitArbreFichiers(DonneRepDossier());
    if (chemin.empty() || !Gestionnaire)
        return;
    // The QRB open until now is replaced: its changes are saved or dropped at the user's word
    // first, and a cancel keeps it open.
    const std::string nom = NomAvecExtension(chemin);
    if (!ConfirmeEnregistrement())
        return;
    OuvreQRB(chemin, nom);
    if (ArbreFichiers)
        ArbreFichiers->SelectionneNoeud(nom);
}
