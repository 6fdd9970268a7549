#pragma once
// "Filtre fixe": the filter builder. The caller's filter text is read into rows when the dialog
// is shown (one row per member: parentheses, field, operator, criterion, connector); "Ok" writes
// the rows back as filter text when the parentheses balance. Rows are made at run time (16 at
// most through "Ajouter"); their controls are named after their column and the row's number.
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "base/ListeTabStrings.h"
#include "database/FiltreBDD.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class TGroupeRadio;
class TListeStrings;
class TtplBlocQRB;

// The controls of one row; the destructor takes them off the row area and destroys them.
class TStructureMembreFiltreBDD {
public:
    ~TStructureMembreFiltreBDD();
    QWidget* Conteneur = nullptr;
    QComboBox* ParentheseOuvrante = nullptr;
    QComboBox* ParentheseFermante = nullptr;
    QComboBox* Champ = nullptr;
    QComboBox* OpRelationnel = nullptr;
    QToolButton* BtnSupprimer = nullptr;
    QToolButton* BtnCritereFormule = nullptr;   // only when formulas are allowed
    QPlainTextEdit* FmlCritereFormule = nullptr; // only when formulas are allowed
    QComboBox* OpCritereVariable = nullptr;
    QComboBox* OpCritereMacro = nullptr;
    QLineEdit* OpCritereConstante = nullptr;
    QDateEdit* OpCritereConstanteDate = nullptr;
    QComboBox* OpLogique = nullptr;
    TGroupeRadio* TypeCritere = nullptr;
    // A formula read from the text while formulas are not allowed: kept and written back.
    std::string FormuleConservee;
    // The kind was set to "Formule" by a B field, not chosen: another field gives "Constante" back.
    bool FormuleImposee = false;
};

class TDlgFiltreBDD : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `filtre`: the caller's text (in/out). `tables`: ";"-separated items whose fields are offered.
    // `variables`: further variable names; `zones`: (identifier, label) rows, copied; `colonnes`:
    // file columns for the formula editor; `bloc`: its zones' private virtual queries are offered.
    TDlgFiltreBDD(QWidget* proprietaire, std::string* filtre, const std::string& tables,
                  const TListeStrings* variables = nullptr, const TListeTabStrings* zones = nullptr,
                  const TListeStrings* colonnes = nullptr, const TtplBlocQRB* bloc = nullptr);
    ~TDlgFiltreBDD() override;

    // Set by the caller before the dialog is shown.
    bool ModeRegroupement = false;
    bool FormuleAutorisee = true;

    // Handlers.
    void AjouterClick();
    void ActiveBtnSupprimerLigne(TStructureMembreFiltreBDD* ligne);
    void ActiveFmlCritere(TStructureMembreFiltreBDD* ligne);
    void TempoSuppressionLigneTimer();
    void TempoChargementTimer();

    int NombreLignes() const { return static_cast<int>(lignes_.size()); }
    TStructureMembreFiltreBDD* Ligne(int i) const { return lignes_[static_cast<size_t>(i)].get(); }
    const TListeTabStrings& ChampsOfferts() const { return champs_; }

    QTimer TempoSuppressionLigne;
    QTimer TempoChargement;

protected:
    void showEvent(QShowEvent* e) override;
    bool ValideOk() override;

private:
    TStructureMembreFiltreBDD* AjouteLigne(int haut, bool enLecture);
    void ChargeFiltre();
    void RemplitOperateurs(TStructureMembreFiltreBDD* ligne, const std::string& type, int typeVirtuel);
    void ActualiseCritere(TStructureMembreFiltreBDD* ligne);
    void RemplitVariables(QComboBox* choix);
    void PlaceLignes();
    void ChampChange(TStructureMembreFiltreBDD* ligne);
    // The row's field name and type letter from its field choice (empty name: none selected).
    void ChampDeLigne(const TStructureMembreFiltreBDD* ligne, std::string& nom, std::string& type) const;
    filtre_bdd::TMembreFiltre MembreDeLigne(const TStructureMembreFiltreBDD* ligne) const;
    void AfficheMembre(TStructureMembreFiltreBDD* ligne, const filtre_bdd::TMembreFiltre& m);

    std::string* filtre_;
    std::string tables_;
    TListeTabStrings champs_;
    TListeTabStrings zones_;
    const TListeStrings* variables_;
    const TListeStrings* colonnes_;
    std::vector<std::unique_ptr<TStructureMembreFiltreBDD>> lignes_;
    QWidget* zoneLignes_ = nullptr;
    int numeroLigne_ = 0;
    bool relayoutEnAttente_ = false;
    bool charge_ = false;
    bool affiche_ = false;
    int hauteurInitiale_ = 0;

    // The controls, each named after its field.
    QLabel* lblAucunFiltre = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QPushButton* btnAjouter = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

// The global form pointer of the callers.
extern TDlgFiltreBDD* DlgFiltreBDD;
