#pragma once
// Properties of one exported column ("Propriétés colonne exportée"), in the three modes of its
// callers: text export, Excel export (kinds with the Excel formula, cell type and format, sort
// column) and cube (no Excel settings, no fixed width, no column list). The formula and format
// commands write into the record at once; the caller gives a fresh record or a copy.
#include <memory>
#include <string>
#include <vector>

#include "base/ListeTabStrings.h"
#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPtesColonneExportees;
class TStructureExcel;

class TFenColonneExportee : public plat::TDialogueBase {
    Q_OBJECT
public:
    using ListeColonnes = std::vector<std::unique_ptr<TPtesColonneExportees>>;

    // `colonnes` (the caller's list, the edited record not in it) and `excel` may be null.
    TFenColonneExportee(QWidget* proprietaire, TPtesColonneExportees* colonne, const std::string& tables,
                        bool modeTailleFixe = false, bool modeExcel = false, const ListeColonnes* colonnes = nullptr,
                        const TStructureExcel* excel = nullptr);

    // The kind selected in the kind group of the mode.
    int TypeChoisi() const;
    void ActualiseTypeSource();
    void ActualiseTriExcel();
    // The Excel type that the selected direct column imposes, or the free list.
    void DeduitTypeExcel();
    void cboTypeZoneExcelChange();
    void cboFormatExcelChange();
    void btnFormuleClick();
    void btnFormuleExcelClick();
    void btnFormuleTotalClick();
    void btnFormatClick();

    QButtonGroup* boutonsTypeSource = nullptr;
    QButtonGroup* boutonsTypeSourceExcel = nullptr;

    TPtesColonneExportees* Colonne;
    const TStructureExcel* ParametresExcel;
    const ListeColonnes* Colonnes;
    bool ModeExcel;
    bool ModeTailleFixe;
    TListeTabStrings Champs;

protected:
    bool ValideOk() override;

private:
    void Construit();
    void ConstruitExcel(QFormLayout* f);
    void Remplit();
    void RemplitExcel();
    // The formula editor on an Excel text with the caller's columns as its zones and only the
    // given functions; true on OK.
    bool EditeFormuleExcel(std::string& formule, const std::vector<std::string>& fonctions);

    // The controls, each named after its field.
    QGroupBox* grpTypeSource = nullptr;
    QGroupBox* grpTypeSourceExcel = nullptr;
    QLabel* lblColonneDirecte = nullptr;
    QComboBox* cboColonneDirecte = nullptr;
    QPushButton* btnFormule = nullptr;
    QPushButton* btnFormuleExcel = nullptr;
    QPlainTextEdit* memoAfFormule = nullptr;
    QLineEdit* edtEntete = nullptr;
    QPushButton* btnFormat = nullptr;
    QLabel* lblTailleFixe = nullptr;
    QLineEdit* edtTailleFixe = nullptr;
    QPushButton* btnFormuleTotal = nullptr;
    QPlainTextEdit* memoAffTotal = nullptr;
    QLabel* lblInfoTotalExcel = nullptr;
    QLabel* lblTypeZoneExcel = nullptr;
    QComboBox* cboTypeZoneExcel = nullptr;
    QLabel* lblFormatExcel = nullptr;
    QComboBox* cboFormatExcel = nullptr;
    QLabel* lblSymboleMonetaire = nullptr;
    QLineEdit* edtSymboleMonetaire = nullptr;
    QLabel* lblPositionSymbole = nullptr;
    QComboBox* cboPositionSymbole = nullptr;
    QCheckBox* cacColonneTriExcel = nullptr;
    QLabel* lblNoColonneTriExcel = nullptr;
    QLineEdit* edtNoColonneTriExcel = nullptr;
    QComboBox* cboSensTriExcel = nullptr;
    QCheckBox* cacMemoHtml2Brut = nullptr;
    QLabel* lblNotaExcel = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
