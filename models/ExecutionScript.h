#pragma once
// One run of the model-script engine: its state and its macro commands (detail of
// MoteurScript.cpp and CommandesScript.cpp).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ListeStrings.h"
#include "models/DialoguesScript.h"
#include "models/LectureModele.h"
#include "models/ScriptModele.h"

namespace detail {

// What follows a macro.
enum class Suite { Continue, Abandon, Retour };

class TExecutionScript {
public:
    TExecutionScript(TDialoguesScript& dialogues, const TAppelScriptModele& appel, std::string* sortie)
        : Dialogues(dialogues), Appel(appel), Sortie(sortie)
    {
    }

    bool Execute();

    // Macro commands.
    Suite StoreAutoData();
    Suite RenommeQRB();
    Suite CreationAutoTable();
    Suite CreationFichierQRB();
    Suite MonoTable();
    Suite MultiTables();
    Suite StoreUserData();
    Suite AfficheMessage();
    Suite ChoixCondition();
    Suite ChercheFichierQRB();
    Suite AfficheFichierQRB();
    Suite ChampsBDD();
    Suite ChampsSpecifiques();
    Suite CreeAide();
    Suite CreeCombo();
    Suite CreeLien();
    Suite ChoixIdentifiant();

    TDialoguesScript& Dialogues;
    const TAppelScriptModele& Appel;
    std::string* Sortie;
    TModeleScript Modele;
    TListeStrings Variables{true};
    TListeStrings TablesCreees, ChampsCrees;
    bool BaseModifiee = false;
    std::string QRBCourant;
    int DerniereEtape = -1;

private:
    Suite ExecuteMacro(const std::string& type);
    // An object-model step (CREE_AIDE, CREE_COMBO, CREE_LIEN): the mode is tested before the
    // condition, the step has no "Précédent", and its answer goes into dlg-var1.
    Suite EtapeObjet(const std::function<ResultatEtape(const TPresentationEtape&, std::string&)>& etape);
    bool Termine();
    void Annule();
    void NouvellesClesFormulairesFixes();
    // Offers, for each step of the new QRB whose key a step of another QRB of the dossier has,
    // a free key in its place (the user's Yes writes it; No keeps the model's key).
    void ProposeClesLibres();

    // The current macro.
    bool Condition() const;
    const std::string* Parametre(std::string_view cle) const { return parametres_.ChercheCle(cle); }
    std::string Substitue(std::string_view cle) const;
    bool AVar(int k) const { return !noms_[k - 1].empty(); }
    std::string ValeurVar(int k) const;
    void FixeVar(int k, std::string_view valeur);
    void FixeVariable(std::string_view nom, std::string_view valeur) { Variables.Ajoute(valeur, nom); }
    std::string Variable(std::string_view nom) const;
    TPresentationEtape Presentation() const;
    Suite Abandonne(std::string_view message);
    static Suite Apres(ResultatEtape r);

    TListeStrings parametres_{true};
    std::string noms_[10];
    bool derniere_ = false;
};

} // namespace detail
