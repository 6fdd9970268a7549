#pragma once
// "Colonne source": the name and the import format of one column of the file to import. The
// format dialog writes into the record at once; the caller hands a new record or a copy.
#include "platform/qt/DialogueBase.h"

class QLineEdit;
class QPushButton;
class TPtesColonneSource;

class TFenColonneSource : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenColonneSource(QWidget* proprietaire, TPtesColonneSource* colonne);

    void btnFormatClick();

protected:
    bool ValideOk() override;

private:
    TPtesColonneSource* colonne_;

    // The controls, each named after its field.
    QLineEdit* edtNomColonne = nullptr;
    QPushButton* btnFormat = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
