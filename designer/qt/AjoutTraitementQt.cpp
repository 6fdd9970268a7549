/*
 * Asks for a step type in a dialog and passes the resulting file and model to the insertion; with
 * no document, or when the dialog is not accepted, it returns false without inserting anything.
 */
#include "designer/qt/AjoutTraitementQt.h"

#include <string>

#include "designer/InsertionTraitement.h"
#include "dossier/qt/FenChoixTypeTraitement.h"
#include "platform/Fichiers.h"

bool AjouteTraitement(TVisionneurStructQRB& vue, QWidget* proprietaire, TGeneriqueQRB* avant, TtplBlocQRB* cible)
{
    if (!vue.Document)
        return false;
    std::string fichier, modele;
    {
        TFenChoixTypeTraitement choix(proprietaire, fichier, modele, vue.Document->Impression ? 1 : 0);
        if (choix.exec() != TFenChoixTypeTraitement::ResultatOk)
            return false;
    }
    return InsereTraitementChoisi(vue, fichier, modele, avant, cible, plat::RepertoireProgramme());
}
