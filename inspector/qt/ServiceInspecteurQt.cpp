/*
 * Runs the inspector and the simplified list assistant as modal dialogs, and connects the names of
 * row editors to the functions that open them. An editor function receives a TAppelEditeur, works
 * on its Valeur and returns whether the edit was accepted. EnregistreEditeursInspecteurQt must run
 * before a row's button can find these editors.
 */
#include "inspector/qt/ServiceInspecteurQt.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "formula/qt/FDlgFml.h"
#include "zones/DispatchEditeurs.h"
#include "inspector/FichierInspecteur.h"
#include "zones/ParamValeurInspecteur.h"
#include "inspector/qt/EditeursValeursQt.h"
#include "inspector/qt/FAssistantSimplifie.h"
#include "inspector/qt/FAssistantID.h"
#include "inspector/qt/FListesTraitements.h"
#include "inspector/qt/FParametresImages.h"
#include "inspector/qt/FPtesSaisieListeStandard.h"
#include "inspector/qt/FPtesGraphe.h"
#include "inspector/qt/FPtesRegroupementBDD.h"
#include "inspector/qt/FStyleAssocie.h"
#include "inspector/qt/InspecteurObjets.h"
#include "inspector/qt/ServicesDialoguesInspecteur.h"
#include "platform/DialoguesFichiers.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

namespace {

// "Fichier": the open-file dialog in the row's folder, with its filter, proposing the file-name
// part of the value; on OK the full path of the file chosen.
bool OuvreFichier(TAppelEditeur& a)
{
    plat::DemandeFichier demande;
    demande.fenetre = a.Fenetre;
    demande.dialogueSysteme = true;
    demande.repertoire = a.Ligne.Repertoire;
    for (auto [libelle, motif] : PairesFiltreFichiers(a.Ligne.FiltreFichiers)) {
        // Qt separates patterns with spaces: a label "Images" with "*.png;*.bmp" becomes "Images
        // (*.png *.bmp)".
        std::replace(motif.begin(), motif.end(), ';', ' ');
        demande.filtres.push_back(libelle + " (" + motif + ")");
    }
    demande.fichier = NomFichierPropose(a.Valeur);
    const std::optional<std::string> choisi = plat::ChoisitFichier(demande);
    // On cancel the value stays untouched, since it is assigned only once a file has been chosen.
    if (!choisi)
        return false;
    a.Valeur = *choisi;
    return true;
}

// "Formule": the formula editor on the cell's text, with the row's screen zones and database
// fields, its context and owner blocks and its style mode; the row may rename the screen zones.
bool EditeFormule(TAppelEditeur& a)
{
    const TParamValeurInspecteur& l = a.Ligne;
    // The dialog receives the address of the call's value and works on it directly, so no copy
    // back follows. The properties below must be set before Execute opens it.
    TDlgFormule dlg(static_cast<QWidget*>(a.Fenetre), &a.Valeur, l.ZonesEcran, l.ChampsBDD, nullptr);
    dlg.BlocContexte = l.BlocContexte;
    dlg.BlocTraitement = l.BlocQRB;
    dlg.ModeStyle = l.FormuleStyle;
    dlg.LibellesZonesEcran(l.LibelleBoutonZones, l.TitreZones);
    return dlg.Execute();
}

} // namespace

bool TServiceInspecteurQt::Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool marqueModifieSurOk)
{
    // ServicesInstallesInspecteur returns a temporary, but its QRBModifie is a reference, so the
    // address taken is that of the installed service and stays valid after this statement.
    TInspecteurObjets inspecteur(QApplication::activeWindow(), &ServicesInstallesInspecteur().QRBModifie);
    inspecteur.Remplit(&lignes);
    // Must follow Remplit, which sets this mark itself and would overwrite the caller's choice.
    inspecteur.AffecteMarqueModifieSurOk(marqueModifieSurOk);
    if (!titre.empty())
        inspecteur.setWindowTitle(plat::VersQString(titre));
    return inspecteur.exec() == QDialog::Accepted;
}

bool TServiceInspecteurQt::ColonnesListeSimplifiee(TtplBlocQRB* bloc)
{
    std::vector<TFormulaireQRB*> formulaires;
    if (bloc)
        bloc->RecenseFormulaires(formulaires);
    // The assistant needs two forms, each with a surface. A null block leaves the list empty and
    // ends here too; the size is tested first so that entries 0 and 1 exist when they are read.
    if (formulaires.size() < 2 || !formulaires[0]->Surface || !formulaires[1]->Surface)
        return false;
    TFenAssistantSimplifie assistant(QApplication::activeWindow(), bloc, ServicesInstallesInspecteur().DialoguesID);
    // The global points to a local dialog, so it is set only while exec runs and cleared before
    // the dialog is destroyed; otherwise it would dangle.
    FenAssistantSimplifie = &assistant;
    const bool ok = assistant.exec() == QDialog::Accepted;
    FenAssistantSimplifie = nullptr;
    return ok;
}

// Binds the two editors defined above by name, then lets the other editor modules register their
// own.
void EnregistreEditeursInspecteurQt()
{
    EnregistreEditeurInspecteur(NomsEditeurs::DlgOuvreFichier, OuvreFichier);
    EnregistreEditeurInspecteur(NomsEditeurs::TDlgFormule, EditeFormule);
    EnregistreEditeursValeursQt();
    EnregistreEditeurAssistantID();
    EnregistreEditeurStyleAssocie();
    EnregistreEditeursListesTraitements();
    EnregistreEditeurParametresImages();
    EnregistreEditeursSaisieListeStandard();
    EnregistreEditeurRegroupement();
    EnregistreEditeurGraphe();
}
