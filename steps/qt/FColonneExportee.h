#pragma once
// Properties of one exported column ("Propriétés colonne exportée"), in its plain form (the
// cube's: no Excel settings, no fixed width): kind direct column or formula, the direct column
// among the fields of the tables, the formula, the header and the display format. The formula
// and format commands write into the record at once; the caller gives a fresh record or a copy.
#include <string>

#include "base/ListeTabStrings.h"
#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TPtesColonneExportees;

class TFenColonneExportee : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenColonneExportee(QWidget* proprietaire, TPtesColonneExportees* colonne, const std::string& tables);

    void ActualiseTypeSource();
    void btnFormuleClick();
    void btnFormatClick();

    QGroupBox* grpTypeSource = nullptr;
    QButtonGroup* boutonsTypeSource = nullptr;
    QLabel* lblColonneDirecte = nullptr;
    QComboBox* cboColonneDirecte = nullptr;
    QPushButton* btnFormule = nullptr;
    QPlainTextEdit* memoAfFormule = nullptr;
    QLineEdit* edtEntete = nullptr;
    QPushButton* btnFormat = nullptr;
    QCheckBox* cacMemoHtml2Brut = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;

    TPtesColonneExportees* Colonne;
    TListeTabStrings Champs;

protected:
    bool ValideOk() override;
};
