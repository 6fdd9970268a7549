#pragma once
// The scanner step editor: the settings of a scanner QRB (TypeTraitement 10), laid out after the
// scanner's kind. Embedded, it fills the main window while a scanner is open (ChargeTraitement on
// opening, SauveTraitement before saving); modal, a task that calls a scanner runs it on that QRB
// and its OK saves first, staying open when the save is refused.
#include <array>

#include "database/Scanner.h"
#include "designer/qt/FormeEditeurTraitement.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TGroupeRadio;
class TListeTabStrings;

class TFenAssistantScanner : public TFormeEditeurTraitement {
    Q_OBJECT
public:
    TFenAssistantScanner(QWidget* proprietaire, bool modal);

    // Fills the editor from the current document (StructureQRBCourante).
    void ChargeTraitement() override;
    // Writes the editor into the current document; false when it has no processing step or a
    // required value is missing (told to the user).
    bool SauveTraitement() override;
    // The calling task's zones, offered to the filter and the SQL texts (lent).
    void FixeZonesAppelant(TListeTabStrings* zonesAppelant);
    const TParamScanner& Parametres() const { return p_; }

    std::array<QPushButton*, 4> btnDeplacements;

    bool ModeTache = false;
    TListeTabStrings* ZonesAppelant = nullptr;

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

    TParamScanner p_;
    bool chargement_ = false;

    // The controls, each named after its field.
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
    QPushButton* btnMultiUtilisateurs;
};

// Registers the scanner editor for the main window and the calling tasks.
void InscritEditeurScanner();

// The multi-user update formula dialog on the table and the scanner's formula (edited in place);
// true on OK. "Code utilisateur" does nothing until the program installs it.
using TEditeurMajMultiUsers = bool (*)(QWidget* proprietaire, const std::string& table, std::string& formule);
extern TEditeurMajMultiUsers EditeurMajMultiUsers;

extern TFenAssistantScanner* FenAssistantScanner;
