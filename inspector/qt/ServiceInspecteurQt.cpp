#include "inspector/qt/ServiceInspecteurQt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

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
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

namespace {

// "Fichier": the open-file dialog in the row's folder, with its filter, proposing the file-name
// part of the value; on OK the full path of the file chosen.
bool OuvreFichier(TAppelEditeur& a)
{
    QFileDialog dlg(static_cast<QWidget*>(a.Fenetre));
    dlg.setFileMode(QFileDialog::ExistingFile);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    if (!a.Ligne.Repertoire.empty())
        dlg.setDirectory(plat::VersQString(a.Ligne.Repertoire));
    QStringList filtres;
    for (const auto& [libelle, motif] : PairesFiltreFichiers(a.Ligne.FiltreFichiers))
        filtres << plat::VersQString(libelle) + " (" + plat::VersQString(motif).replace(';', ' ') + ")";
    if (!filtres.isEmpty())
        dlg.setNameFilters(filtres);
    const std::string propose = NomFichierPropose(a.Valeur);
    if (!propose.empty())
        dlg.selectFile(plat::VersQString(propose));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    a.Valeur = plat::DepuisQString(QDir::toNativeSeparators(dlg.selectedFiles().constFirst()));
    return true;
}

// "Formule": the formula editor on the cell's text, with the row's screen zones and database
// fields, its context and owner blocks and its style mode; the row may rename the screen zones.
bool EditeFormule(TAppelEditeur& a)
{
    const TParamValeurInspecteur& l = a.Ligne;
    TDlgFormule dlg(static_cast<QWidget*>(a.Fenetre), &a.Valeur, l.ZonesEcran, l.ChampsBDD, nullptr);
    dlg.BlocContexte = l.BlocContexte;
    dlg.BlocTraitement = l.BlocQRB;
    dlg.ModeStyle = l.FormuleStyle;
    if (!l.LibelleBoutonZones.empty())
        dlg.btnZonesEcran->setText(plat::VersQString(l.LibelleBoutonZones));
    if (!l.TitreZones.empty())
        dlg.TitreEcran->setText(plat::VersQString(l.TitreZones));
    return dlg.Execute();
}

} // namespace

bool TServiceInspecteurQt::Execute(TListeLignesInspecteur& lignes, const std::string& titre, bool marqueModifieSurOk)
{
    TInspecteurObjets inspecteur(QApplication::activeWindow());
    inspecteur.Remplit(&lignes);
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
    if (formulaires.size() < 2 || !formulaires[0]->Surface || !formulaires[1]->Surface)
        return false;
    TFenAssistantSimplifie assistant(QApplication::activeWindow(), bloc);
    FenAssistantSimplifie = &assistant;
    const bool ok = assistant.exec() == QDialog::Accepted;
    FenAssistantSimplifie = nullptr;
    return ok;
}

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
