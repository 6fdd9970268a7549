#pragma once
// The import editor ("Import de fichiers", TypeTraitement 9): where the file is and how its
// lines are cut, its columns, the target table with its de-duplication, the correspondences
// from file columns or formulas to target fields, the general condition, the multi-user update
// formula, the import journal and the archive copy of the file. Its settings live in a
// TParamImport between loading and saving; the file-column and correspondence lists are the
// TParamImport's, row i of each view showing entry i. The four formulas that no control holds
// as they are (file name, general condition, expert filter, multi-user formula) are kept there
// too; the other values are read back from the controls when saving.
#include <string>

#include "designer/qt/FormeEditeurTraitement.h"
#include "steps/ParamImport.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFenAssistantImport : public TFormeEditeurTraitement {
    Q_OBJECT
public:
    TFenAssistantImport(QWidget* proprietaire, bool modal);

    void ChargeTraitement() override;
    bool SauveTraitement() override;

    void AfficheDedoublonnage();
    void ActiveControlesJournal();
    void ActiveControlesArchivage();
    void RemplitChampsCible();
    void RemplitColonnesAscii();
    bool EstTableMultiUsers() const;
    void ModifieColonne();
    void ModifieCorrespondance();

    TParamImport Param;

    QToolButton *btnAjouterColonne = nullptr, *btnModifierColonne = nullptr, *btnSupprimerColonne = nullptr;
    QToolButton *btn_critere_position_debut = nullptr, *btn_critere_recule_un = nullptr,
                *btn_critere_avance_un = nullptr, *btn_critere_position_fin = nullptr;
    QButtonGroup* boutonsTypeDedoublonnage = nullptr;   // 0 "Aucun", 1 "Standard", 2 "Expert"
    QToolButton *btnAjouterZone = nullptr, *btnModifierZone = nullptr, *btnSupprimerZone = nullptr;
    QToolButton *AdvGlowButton1 = nullptr, *AdvGlowButton2 = nullptr, *AdvGlowButton3 = nullptr,
                *AdvGlowButton4 = nullptr;

private:
    QWidget* ConstruitSource();
    QWidget* ConstruitCible();
    QWidget* ConstruitCorrespondances();
    QWidget* ConstruitJournal();
    QWidget* ConstruitArchivage();
    void Connecte();
    void ChargeListes();
    void ChargeCases();
    std::string TableChoisie() const;
    // The message shown and false when no target table is selected.
    bool TableChoisieOuMessage() const;
    void btnNomFichierClick();
    void btnInitialisationColonnesClick();
    void btnAjouterColonneClick();
    void btnSupprimerColonneClick();
    void btnAjouterZoneClick();
    void btnSupprimerZoneClick();
    void btnConditionGeneraleClick();
    void btnDedoublonnageExpertClick();
    void btnMultiUtilisateursClick();
    void EditeNomFichier(QLineEdit* edit);

    // The controls, each named after its field.
    QLabel* lblBandeau = nullptr;
    QTabWidget* PageControl = nullptr;

    // Source.
    QComboBox* cboCheminBase = nullptr;
    QPushButton* btnNomFichier = nullptr;
    QLineEdit* edtNomFichier = nullptr;
    QComboBox* cboSeparateur = nullptr;
    QLineEdit* edtDelimiteur = nullptr;
    QCheckBox* cacFichierSansEntete = nullptr;
    QCheckBox* cacConversionUTF8 = nullptr;
    QCheckBox* cacSuppressionApresImport = nullptr;
    QCheckBox* cacNonTraiteSiAbsent = nullptr;
    QTreeWidget* lstListeColonnesSources = nullptr;
    QPushButton* btnInitialisationColonnes = nullptr;

    // Cible.
    QComboBox* cboTableBDD = nullptr;
    QGroupBox* grpTypeDedoublonnage = nullptr;
    QLabel* lblDedoublonnageColonneAscii = nullptr;
    QComboBox* cboDedoublonnageColonneAscii = nullptr;
    QLabel* lblDedoublonnageColonneCible = nullptr;
    QComboBox* cboDedoublonnageColonneCible = nullptr;
    QPushButton* btnDedoublonnageExpert = nullptr;
    QPlainTextEdit* MemoAffDedoublonnageExpert = nullptr;
    QCheckBox* cacModifierSiDoublon = nullptr;
    QCheckBox* cacCreationInterdite = nullptr;
    QCheckBox* cacMiseABlancAvantImport = nullptr;
    QPushButton* btnConditionGenerale = nullptr;
    QPlainTextEdit* MemoAffConditionGenerale = nullptr;

    // Correspondances.
    QTreeWidget* lstListeCorrespondances = nullptr;
    QPushButton* btnMultiUtilisateurs = nullptr;

    // Journal.
    QCheckBox* cacActiveJournal = nullptr;
    QComboBox* cboCheminBaseJournal = nullptr;
    QPushButton* btnNomFichierJournal = nullptr;
    QLineEdit* edtNomFichierJournal = nullptr;
    QCheckBox* cacJournalRecapitulatif = nullptr;
    QCheckBox* cacJournalErreurs = nullptr;
    QCheckBox* cacJournalEnregAjoutes = nullptr;
    QCheckBox* cacJournalEnregModifies = nullptr;
    QCheckBox* cacJournalEnregIgnores = nullptr;

    // Archivage.
    QCheckBox* cacActiveArchivage = nullptr;
    QComboBox* cboCheminBaseArchivage = nullptr;
    QPushButton* btnNomFichierArchivage = nullptr;
    QLineEdit* edtNomFichierArchivage = nullptr;
};

// Registers the import editor with the main window's step editors.
void InscritEditeurImport();
