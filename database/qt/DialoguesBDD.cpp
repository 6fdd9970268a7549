/*
 * Connects the filter builder and table choosers to their two kinds of caller. Formula wizards
 * reach them through the TDialoguesBDD service, and inspector rows through functions registered
 * under an editor name. Either way a dialog is built on the stack around the caller's own strings
 * and run by Execute, whose result is returned. InstalleDialoguesBDD must run before either route
 * can be used.
 */
#include "database/qt/DialoguesBDD.h"

#include <QWidget>

#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/EditeursRequetes.h"
#include "database/qt/FAssistantScanner.h"
#include "database/qt/FChoixTables.h"
#include "database/qt/FChoixUneTable.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FListesBlocs.h"
#include "database/qt/FParamNotification.h"
#include "database/qt/OutilsRequetes.h"
#include "platform/Services.h"
#include "zones/DispatchEditeurs.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/TextesInspecteur.h"

namespace {

using outils_bdd::Execute;

// An unchecked cast: the call's window must really be a QWidget, or null for no owner.
QWidget* Fenetre(const TAppelEditeur& a)
{
    return static_cast<QWidget*>(a.Fenetre);
}

bool EditeFiltreInspecteur(TAppelEditeur& a)
{
    TDlgFiltreBDD dialogue(Fenetre(a), &a.Valeur, a.Tables, nullptr, a.Ligne.ZonesEcran, nullptr, a.Ligne.BlocQRB);
    // One function serves both filter rows; the editor type tells them apart, and the mode is set
    // before the dialog runs.
    dialogue.ModeRegroupement = a.TypeEditeur == textes::inspecteur::TypeFiltreRegroupementBDD;
    return Execute(dialogue, DlgFiltreBDD);
}

bool ChoisitTablesInspecteur(TAppelEditeur& a)
{
    // This chooser works on two strings: the tables in the edited value and the join in the same
    // row's Jointures.
    TFenChoixTables fenetre(Fenetre(a), &a.Valeur, &a.Ligne.Jointures, false);
    return Execute(fenetre, FenChoixTables);
}

bool ChoisitUneTableInspecteur(TAppelEditeur& a)
{
    TFenChoixUneTable fenetre(Fenetre(a), &a.Valeur, nullptr, false);
    return Execute(fenetre, FenChoixUneTable);
}

} // namespace

bool TDialoguesBDD::EditeFiltre(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                                const TListeTabStrings* variables, const TListeStrings* zonesAscii)
{
    // The short form allows formulas; only the longer overload can turn them off.
    return EditeFiltre(proprietaire, filtre, tables, variables, zonesAscii, true);
}

bool TDialoguesBDD::EditeFiltre(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                                const TListeTabStrings* variables, const TListeStrings* zonesAscii,
                                bool formuleAutorisee)
{
    TDlgFiltreBDD dialogue(proprietaire, &filtre, tables, nullptr, variables, zonesAscii, nullptr);
    dialogue.FormuleAutorisee = formuleAutorisee;
    return Execute(dialogue, DlgFiltreBDD);
}

bool TDialoguesBDD::ChoisitTables(QWidget* proprietaire, std::string& tables, std::string& jointure)
{
    TFenChoixTables fenetre(proprietaire, &tables, &jointure, false);
    return Execute(fenetre, FenChoixTables);
}

void InstalleDialoguesBDD()
{
    // Static because the service registry is given its address, which must remain valid after this
    // function returns.
    static TDialoguesBDD dialogues;
    plat::InstalleService<ServiceDialoguesBDD>(&dialogues);
    EnregistreEditeurInspecteur(NomsEditeurs::TDlgFiltreBDD, EditeFiltreInspecteur);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenChoixTables, ChoisitTablesInspecteur);
    EnregistreEditeurInspecteur(NomsEditeurs::TFenChoixUneTable, ChoisitUneTableInspecteur);
    InstalleEditeursRequetes();
    InstalleEditeursAidesCombos();
    EditeurNotificationTable = EditeNotificationTable;
    InscritEditeurScanner();
}
