#pragma once
// "Assistant création champs": the field-zone step of model scripts. The user picks, among the
// fields of the step's tables, those the new screen shows, orders them and, for forms, chooses
// each one's zone kind; may create a field in the first table or correct one created during the
// script run (from either list). A field is chosen once: the available list hides the chosen
// ones. "Suivant" and "Précédent" run the zone-line generator (models/GenerateurZones.h).
#include <string>
#include <vector>

#include "models/qt/FenAssistantEtape.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMesureurZones;
struct TChampChoisi;
struct TEtapeCreationChamps;

class TFenAssistantCreationChamps : public TFenAssistantEtape {
    Q_OBJECT
public:
    // `etape` holds the inputs and receives the chosen-field list and the two texts on forward
    // and back; `mesureur`: the sizes of the zones (the design surface when null).
    TFenAssistantCreationChamps(QWidget* proprietaire, TEtapeCreationChamps& etape, const std::string& infos,
                                TMesureurZones* mesureur = nullptr);
    ~TFenAssistantCreationChamps() override;

    void lstChampsBDDClick();
    void lstChampsDisponiblesClick();
    void btnAjouterVisuelEvtClick();
    void btnSupprimerVisuelEvtClick();
    void btnTransformeTypeObjetClick();
    void btnNouveauChampClick();
    void btnModifierChampClick();
    // (Re)fills the available fields from the database description.
    void ChargeChampsDisponibles();

    // Start positions given to the generator: zone left and top, label left and top.
    double PosChampsX = 0, PosChampsY = 0, PosLibellesX = 0, PosLibellesY = 0;

protected:
    bool ValideOk() override;
    bool ValidePrecedent() override;

private:
    bool AvecTypeZone() const;
    // True when a chosen row bears `nom` (case-insensitive).
    bool EstChoisi(const std::string& nom) const;
    // Appends a chosen row, unless a row of that name is chosen already (false then).
    bool AjouteChoisi(const TChampChoisi& champ);
    // Hides the available rows already chosen (a field is chosen once) and shows the others.
    void MasqueChoisis();
    void RestaureChoix(std::vector<std::string>& restaures);
    void AjouteClesEtChampsSysteme(const std::vector<std::string>& restaures);
    // Shows "Modifier champ" when the row selected in `liste` is a field created in this run,
    // hidden otherwise; that list's row is the one the button corrects.
    void MontreModifierChamp(QTreeWidget& liste);
    // Moves the first selected chosen row to `cible` (clamped); nothing without a selection.
    void DeplaceChoisi(int cible);
    QTreeWidgetItem* ChoisiSelectionne() const;
    std::vector<TChampChoisi> Choisis() const;
    void GenereLignesZones();

    TEtapeCreationChamps& etape_;
    TMesureurZones* mesureur_;
    std::vector<std::string> tables_;
    bool champCree_ = false;
    QTreeWidget* listeModifiee_ = nullptr;   // the list whose row "Modifier champ" corrects

    // The controls, each named after its field.
    QTreeWidget* lstChampsDisponibles = nullptr;
    QTreeWidget* lstChampsBDD = nullptr;
    QPushButton* btnAjouterVisuelEvt = nullptr;
    QPushButton* btnSupprimerVisuelEvt = nullptr;
    QPushButton* btn_critere_position_debut = nullptr;
    QPushButton* btn_critere_recule_un = nullptr;
    QPushButton* btn_critere_avance_un = nullptr;
    QPushButton* btn_critere_position_fin = nullptr;
    QPushButton* btnTransformeTypeObjet = nullptr;
    QPushButton* btnNouveauChamp = nullptr;
    QPushButton* btnModifierChamp = nullptr;
};
