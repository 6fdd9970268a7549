#pragma once
// "Propriétés colonne importée": which target field receives a file column or the value of a
// formula, and whether it is written when the import creates a record, modifies one, or both.
// The record is changed only by OK; the caller hands a new record or a copy.
#include <string>

#include "base/ListeTabStrings.h"
#include "platform/qt/DialogueBase.h"
#include "steps/ParamImport.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TFenCorrespondanceImport : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenCorrespondanceImport(QWidget* proprietaire, TPtesCorrespondanceImport* correspondance,
                             const TColonnesSource& colonnes, const std::string& table);

    void AfficheTypeSource();
    void btnFormuleClick();

    QButtonGroup* boutonsTypeSource = nullptr;   // 0 "Colonne directe", 1 "Formule"
    QButtonGroup* boutonsConditionMAJ = nullptr; // "Toujours", "En création seule", "En modification seule"
    QTimer* Timer = nullptr;

    const std::string& FormuleCourante() const { return formule_; }

protected:
    bool ValideOk() override;

private:
    TPtesCorrespondanceImport* correspondance_;
    const TColonnesSource& colonnes_;
    TListeTabStrings champs_;
    std::string formule_;   // the working formula, the record's only after OK
    bool pret_ = false;

    // The controls, each named after its field.
    QComboBox* cboChampCible = nullptr;
    QGroupBox* grpTypeSource = nullptr;
    QLabel* lblColonneDirecte = nullptr;
    QComboBox* cboColonneDirecte = nullptr;
    QPushButton* btnFormule = nullptr;
    QPlainTextEdit* MemoAffFml = nullptr;
    QGroupBox* grpConditionMAJ = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
