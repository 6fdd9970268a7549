#pragma once
// The scanner step editor: the settings of a scanner QRB (TypeTraitement 10), laid out after the
// scanner's kind. One borderless instance fills the main window while a scanner is open
// (ChargeTraitement on opening, SauveTraitement before saving); a task that calls a scanner
// runs another instance as a dialog.
#include <array>

#include "database/Scanner.h"
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TGroupeRadio;
class TListeTabStrings;

class TFenAssistantScanner : public plat::TDialogueBase {
    Q_OBJECT
public:
    explicit TFenAssistantScanner(QWidget* proprietaire);

    // Fills the editor from the current document (StructureQRBCourante).
    void ChargeTraitement();
    // Writes the editor into the current document; false when it has no processing step or a
    // required value is missing (told to the user).
    bool SauveTraitement();
    // The dialog form of a calling task: sizeable, OK and Annuler shown.
    void PasseEnModeTache(TListeTabStrings* zonesAppelant);
    const TParamScanner& Parametres() const { return p_; }

    TGroupeRadio* grpTypeScanner;
    QLabel* lblTableBDD;
    QComboBox* cboTableBDD;
    QLabel* lblFormulaires;
    QComboBox* cboFormulaires;
    QPushButton* btnFiltreFixeSQL;
    QPlainTextEdit* memoAffFiltreFixe;
    QPushButton* btnTablesSelection;
    QLineEdit* edtTablesSelection;
    QPushButton* btnSelection;
    QLabel* lblSuiviParActuel;
    QComboBox* cboSuiviParActuel;
    QLabel* lblSuiviParNouveau;
    QComboBox* cboSuiviParNouveau;
    QLabel* lblColonnesAScanner;
    QTreeWidget* lstListeColonnesScanner;
    QPushButton* btnAjouterZone;
    QPushButton* btnModifierZone;
    QPushButton* btnSupprimerZone;
    std::array<QPushButton*, 4> btnDeplacements;
    QPushButton* btnMultiUtilisateurs;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;

    bool ModeTache = false;
    TListeTabStrings* ZonesAppelant = nullptr;

protected:
    bool ValideOk() override;

private:
    void Dispose();
    void AfficheMultiUtilisateurs();
    void RemplitSuivis(const std::string& table);
    void AfficheLigne(int i);
    void TableChange();
    void EditeColonne(bool nouvelle);
    bool ListesColonne(TListeTabStrings& formules, TListeTabStrings& cibles);
    void SupprimeColonnes();
    void EditeFiltre();
    void ChoisitTablesSelection();
    void EditeSelection();
    void EditeMultiUtilisateurs();
    void Modifie();

    TParamScanner p_;
    bool chargement_ = false;
};

// Runs the scanner of the current document as a task's dialog; its OK saves it.
bool EditeScannerTache(QWidget* proprietaire, TListeTabStrings* zonesAppelant);

extern TFenAssistantScanner* FenAssistantScanner;
