#pragma once
// "Choix du type de traitement": a processing-step model to insert into the open QRB (print
// models only for a print-layout document, the others otherwise), or one of the dossier's
// agenda and planning QRB files to include whole. OK writes exactly one of the two variables.
#include <string>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class TFenChoixTypeTraitement : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `impression`: the print-layout flag of the open QRB. The folders default to the program's
    // folder and the open dossier's folder.
    TFenChoixTypeTraitement(QWidget* proprietaire, std::string& fichierInclus, std::string& nomModele,
                            unsigned char impression, std::string repProgramme = std::string(),
                            std::string repDossier = std::string());

    // Index of the chosen type: 0 direct step, 1 inclusion of a QRB file.
    int TypeChoisi() const;
    void grpTypeClick();

protected:
    // Refused while the chosen list has no selected entry: there would be nothing to return.
    bool ValideOk() override;

private:
    std::string& fichierInclus_;
    std::string& nomModele_;

    // The controls, each named after its field.
    QGroupBox* grpType = nullptr;
    QRadioButton* rbTraitementDirect = nullptr;
    QRadioButton* rbInclusionQRB = nullptr;
    QListWidget* lstChoixTraitements = nullptr;
    QLabel* lblFichiersQRB = nullptr;
    QComboBox* cboFichiersQRB = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
