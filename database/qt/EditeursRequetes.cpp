#include "database/qt/EditeursRequetes.h"

#include <QWidget>

#include "database/qt/DlgRequeteSQL.h"
#include "database/qt/FAssistantRequete.h"
#include "database/qt/FListeConditionsUnicites.h"
#include "database/qt/FPtesTriGeneral.h"
#include "database/qt/OutilsRequetes.h"
#include "designer/StructListeUnicites.h"
#include "qrb/StructQRB.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"

namespace {

using outils_bdd::Execute;

QWidget* Fenetre(const TAppelEditeur& a)
{
    return static_cast<QWidget*>(a.Fenetre);
}

// Every section of the tree, no table of its own.
bool EditeSQL(TAppelEditeur& a)
{
    const int type = a.Ligne.BlocQRB ? a.Ligne.BlocQRB->DonneTypeTraitement() : -1;
    TDlgRequeteSQL dialogue(Fenetre(a), &a.Valeur, false, nullptr, type, true, true, true, true, true);
    return Execute(dialogue, DlgRequeteSQL);
}

// The step's default query, with the memorisation choice; the cell shows "Oui" or "Non".
bool EditeRequete(TAppelEditeur& a)
{
    TFenAssistantRequete dialogue(Fenetre(a), &a.Valeur, a.Ligne.BlocQRB, a.Tables, nullptr, true, false, false);
    return Execute(dialogue, FenAssistantRequete);
}

// The row's list of controls, edited in place; the cell shows whether it holds any.
bool EditeUnicites(TAppelEditeur& a)
{
    TStructListeUnicites* liste = a.Ligne.ListeUnicites;
    if (!liste)
        return false;
    TFenListeConditionsUnicites dialogue(Fenetre(a), a.Tables, a.Ligne.ZonesEcran, liste);
    if (!Execute(dialogue, FenListeConditionsUnicites))
        return false;
    a.Valeur = std::string(liste->Controles.empty() ? textes::inspecteur::Non : textes::inspecteur::Oui);
    return true;
}

// "Tri": the fields of the tables; "TriDeplacementMagnetoscope": the row's field list only.
bool EditeTri(TAppelEditeur& a)
{
    const bool liste = a.TypeEditeur == textes::inspecteur::TypeTriDeplacementMagnetoscope;
    TFenPtesTriGeneral dialogue(Fenetre(a), &a.Valeur, liste ? std::string() : a.Tables, a.Ligne.BlocQRB,
                                liste ? a.Ligne.ChampsTri : nullptr);
    return Execute(dialogue, FenPtesTriGeneral);
}

} // namespace

void InstalleEditeursRequetes()
{
    EnregistreEditeurInspecteur(NomsEditeurs::TDlgRequeteSQL, EditeSQL);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenAssistantRequete, EditeRequete);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenListeConditionsUnicites, EditeUnicites);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenPtesTriGeneral, EditeTri);
}
