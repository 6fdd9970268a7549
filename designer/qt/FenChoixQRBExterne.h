#pragma once
// "Choix du fichier QRB externe": the dossier's agenda and planning QRBs in a sorted drop-down
// list, the caller's current name preselected; OK writes the chosen name (empty when none) into
// the caller's text and records the current document as a caller of that QRB. Annuler and
// Escape leave the text as it was.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QLabel;
class QPushButton;

class TFenFichierQRBexterne : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `nomFichier`: the caller's text holding the current name; it must outlive the dialog.
    TFenFichierQRBexterne(QWidget* proprietaire, std::string& nomFichier);

protected:
    bool ValideOk() override;

private:
    std::string& nomFichier_;
    std::vector<std::string> fichiers_;   // the combo box's entries, as listed

    // The controls, each named after its field.
    QLabel* lblFichiersQRB;
    QComboBox* cboFichiersQRB;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
