#pragma once
// "Table d'aide proposée dans les requêtes": the help table or combo list (QRB file and key)
// that queries offer on a field.
#include <string>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPushButton;

class TFenPtesChampAideDansRequete : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Both texts are read now and written by OK only.
    TFenPtesChampAideDansRequete(QWidget* proprietaire, std::string* cleAide, std::string* fichierAide);

    void cboFichierQRBavecAidesChange();

protected:
    bool ValideOk() override;

private:
    void RemplitAides(const std::string& cle);

    std::string* cleAide_;
    std::string* fichierAide_;
    std::string repDossier_;

    // The controls, each named after its field.
    QComboBox* cboFichierQRBavecAides;
    QComboBox* cboAideSelectionnee;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

extern TFenPtesChampAideDansRequete* FenPtesChampAideDansRequete;
