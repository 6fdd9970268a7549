#pragma once
// The model-script steps shown as the program's dialogs, each owned by the window the owner
// function gives (may be null).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "models/AppelNouveauTraitement.h"
#include "models/DialoguesScript.h"

class QDialog;
class QWidget;
class TDialoguesAssistantID;
class TMesureurZones;
class TtplBlocQRB;

// Makes the task-list dialog (a layer above this one) on the screen block, editing `tache`, with
// no task kind preselected; its OK button is named "btnOK".
using FabriqueListeTachesFn =
    std::function<std::unique_ptr<QDialog>(QWidget* proprietaire, TtplBlocQRB* ecran, std::string* tache)>;

class TDialoguesScriptQt : public TDialoguesScript {
public:
    // `trouveOuCreeLien`: the task model's TrouveOuCreeLien with creation, which the calling-button
    // option writes its task through (no task is written without it); `listeTaches`: the task
    // list of the task-creation step (a notice without it); `dialoguesID`: the database dialogs
    // of the zone-identifier wizard.
    explicit TDialoguesScriptQt(TDialoguesAssistantID& dialoguesID, std::function<QWidget*()> proprietaire = {},
                                TrouveOuCreeLienFn trouveOuCreeLien = {}, FabriqueListeTachesFn listeTaches = {})
        : dialoguesID_(dialoguesID), proprietaire_(std::move(proprietaire)),
          trouveOuCreeLien_(std::move(trouveOuCreeLien)), listeTaches_(std::move(listeTaches))
    {
    }

    // The sizes the field-zone step measures (the design surface while null); not owned.
    void FixeMesureur(TMesureurZones* mesureur) { mesureur_ = mesureur; }

    ResultatEtape NouveauFichierQRB(const std::string& repBase, std::string& chemin) override;
    ResultatEtape ChoixUneTable(const TPresentationEtape& p, std::string& table, const TListeStrings* offertes,
                                bool& nouvelle, TListeStrings& creees) override;
    ResultatEtape ChoixTables(const TPresentationEtape& p, std::string& tables, std::string& jointure,
                              bool genereJointure) override;
    ResultatEtape ParamVariable(const TPresentationEtape& p, std::string& valeur, std::string& image,
                                const std::string& idValide, const std::string& typeImage) override;
    ResultatEtape Message(const TPresentationEtape& p, const std::string& texte) override;
    ResultatEtape ChoixCondition(const TPresentationEtape& p, std::string& reponse, const std::string* bouton1,
                                 const std::string* bouton2) override;
    ResultatEtape SelectionFichierQRB(const TPresentationEtape& p, std::string& fichier, std::string& table) override;
    ResultatEtape CreationChamps(const TPresentationEtape& p, TEtapeCreationChamps& e) override;
    ResultatEtape AssocieChamps(const TPresentationEtape& p, const std::vector<std::string>& intitules,
                                std::vector<std::string>& valeurs, const std::string& tables) override;
    ResultatEtape CreeAide(const TPresentationEtape& p, TtplBlocQRB* ecran, const std::string* tables,
                           const std::string* jointure, std::string& nom) override;
    ResultatEtape CreeCombo(const TPresentationEtape& p, TtplBlocQRB* ecran, const std::string* table,
                            std::string& nom) override;
    ResultatEtape CreeLien(const TPresentationEtape& p, TtplBlocQRB* ecran, std::string& tache) override;
    ResultatEtape ChoixIdentifiant(const TPresentationEtape& p, TtplBlocQRB* ecran, TTableauZoneType* zone,
                                   int typeIdentifiant, bool pasMultiLignes, std::string& id) override;
    void CreationBoutonAppelant(const std::string& nomQRB, const std::string& code, const std::string& infos,
                                const std::string& titre) override;
    bool Requete(TtplBlocQRB* traitement, const std::string& tables, const std::string& titre,
                 const std::string& infos) override;
    void Notice(const std::string& texte, const std::string& titre) override;
    bool InitCles(bool memeFichier, const TListeTabStrings& zones, TListeStrings& resultat, const TListeStrings& cles,
                  const std::string& titre, const std::string& infos) override;
    void LienAutoTable(const std::string& table, const std::string& formulaire, bool aCreer, std::string& resultat,
                       const TListeStrings& candidats) override;
    ResultatEtape ChoixAssistantObjet(std::string& nom, const std::vector<std::string>& noms) override;

private:
    QWidget* Proprietaire() const { return proprietaire_ ? proprietaire_() : nullptr; }
    // A step whose dialog is missing: a notice, then the run goes on with nothing chosen.
    ResultatEtape EtapeAbsente(const TPresentationEtape& p, std::string_view etape);

    TDialoguesAssistantID& dialoguesID_;
    std::function<QWidget*()> proprietaire_;
    TrouveOuCreeLienFn trouveOuCreeLien_;
    FabriqueListeTachesFn listeTaches_;
    TMesureurZones* mesureur_ = nullptr;
};
