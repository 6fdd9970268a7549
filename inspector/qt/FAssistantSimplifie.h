#pragma once
// "Colonnes de la liste simplifiée": the heading and body rows of a standard list shown as one
// list of columns, added, removed, reordered and edited on copies of the zones; OK rebuilds both
// rows, the heading row's class and the body rows' conditional class.
#include <string>

#include "inspector/ColonnesListeSimplifiee.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class TDialoguesAssistantID;
class TStructFenetreIntegree;
class TtplBlocQRB;

class TFenAssistantSimplifie : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `bloc`: a standard list whose first two forms have their design surfaces; `dialoguesID`: the
    // database dialogs of the identifier wizard.
    TFenAssistantSimplifie(QWidget* proprietaire, TtplBlocQRB* bloc, TDialoguesAssistantID& dialoguesID);
    ~TFenAssistantSimplifie() override;

    void btnAjouterClick();
    void btnAjouterImageClick();
    void ModifieColonne();
    void btnSupprimerZoneClick();
    void btnIdZoneClick();
    void btnPtesVisibleClick();
    void btnTacheClick();
    void btnTitreClick();
    void btnPtesSaisieClick();
    void btnStyleLigneClick();
    void ActualiseBoutons();

    QPushButton *btnAjouter = nullptr, *btnAjouterImage = nullptr, *btnSupprimerZone = nullptr,
                *btnModifierZone = nullptr, *btnIdZone = nullptr, *btnPtesVisible = nullptr, *btnTache = nullptr,
                *btnPtesSaisie = nullptr, *btnTitre = nullptr, *btnStyleLigne = nullptr;
    QPushButton *btnOk = nullptr, *btnAnnuler = nullptr;
    QTimer* Minuterie = nullptr;

    TStructFenetreIntegree* SurfaceEntete = nullptr;
    TStructFenetreIntegree* SurfaceCorps = nullptr;
    TColonnesAssistant Colonnes;
    std::string StyleLigneCorps;

protected:
    bool ValideOk() override;

private:
    TStructUneColonneAssistant* Selection() const;
    int IndiceSelection() const;
    void RemplitLigne(int i);
    void AjouteColonne(std::unique_ptr<TStructUneColonneAssistant> c);
    // The identifier wizard over the column's body; true on its OK.
    bool EditeIdentifiant(TStructUneColonneAssistant& c, std::string& id);
    // True when no column but `sauf` shows `id`; otherwise says so ("La colonne <%s> est déjà dans
    // la liste") and gives false.
    bool ColonneLibre(const std::string& id, const TStructUneColonneAssistant* sauf) const;

    TtplBlocQRB* bloc_;
    TDialoguesAssistantID& dialoguesID_;

    // The controls, each named after its field.
    QTreeWidget* lstChampsSelectionnes = nullptr;
    QLabel* lblTitre = nullptr;
    QLineEdit* edtTitre = nullptr;
    QComboBox* cboClasseCSS_ligneEntete = nullptr;
};

extern TFenAssistantSimplifie* FenAssistantSimplifie;
