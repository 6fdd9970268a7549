/*
 * Turns three preferences into rows of the property grid, runs the grid as a modal dialog and
 * copies the rows back by their labels. The caller's values change only after OK, and the file is
 * written last.
 */
#include "shell/qt/Preferences.h"

#include <QPointer>

#include "base/Chaines.h"
#include "dossier/Textes.h"
#include "zones/ParamValeurInspecteur.h"
#include "inspector/qt/InspecteurObjets.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "shell/TextesShell.h"

namespace tx = textes::shell;

bool EditePreferences(QWidget* proprietaire, const std::string& fichier, shell::TPreferences& preferences)
{
    TListeLignesInspecteur lignes;
    AjouteTypeInspecteur(lignes, tx::LibelleRepBase, preferences.repBase, tx::EditeurDossier, nullptr, false,
                         nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tx::LibelleEditeurAssocie, preferences.editeurAssocie, tx::EditeurFichier,
                         nullptr, false, nullptr, nullptr);
    AjouteTypeInspecteur(lignes, tx::LibelleReaderPdf, preferences.lecteurPdf, tx::EditeurFichier, nullptr,
                         false, nullptr, nullptr);
    // The grid could be destroyed with its owner while exec runs. QPointer then becomes null, and
    // the delete below does nothing.
    QPointer<TInspecteurObjets> grille = new TInspecteurObjets(proprietaire);
    grille->Remplit(&lignes);
    // These rows do not belong to the open QRB.
    grille->AffecteMarqueModifieSurOk(false);
    const int resultat = grille->exec();
    delete grille.data();
    if (resultat != plat::TDialogueBase::ResultatOk)
        return false;
    for (const auto& ligne : lignes) {
        if (!ligne)
            continue;
        // The label identifies the row, so the same constants must be used here as when the rows
        // were added.
        if (ligne->Libelle == tx::LibelleRepBase)
            preferences.repBase = ligne->Valeur;
        else if (ligne->Libelle == tx::LibelleEditeurAssocie)
            preferences.editeurAssocie = ligne->Valeur;
        else if (ligne->Libelle == tx::LibelleReaderPdf)
            preferences.lecteurPdf = ligne->Valeur;
    }
    // A failed write is reported, but the new values stay in `preferences` and the result is still
    // true.
    if (!shell::EcritPreferences(fichier, preferences))
        plat::Messages().Erreur("", RemplaceTout(textes::dossier::EcritureImpossible, "%s", plat::CheminEtRaisonEchec(fichier)));
    return true;
}
