#pragma once
// One dimension of a cube ("Dimension"): the column it is built on, its switches, style, chart
// and the crossing with the next dimension, whose keys OK writes into the document at once.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"
#include "steps/ParamCube.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFenDimension : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenDimension(QWidget* proprietaire, TPtesDimensions* dimension,
                  const std::vector<std::unique_ptr<TPtesColonneExportees>>& colonnes,
                  const std::vector<std::unique_ptr<TPtesDimensions>>& dimensions,
                  const std::vector<std::unique_ptr<TPtesValeurs>>& valeurs);

    // Index of the edited dimension in the list; -1 when not there or the last one.
    int PositionDimension() const { return position_; }
    void AfficheGraphique();
    void btnFmlStyleClick();
    void cacDimensionCroiseeClick();

protected:
    bool ValideOk() override;

private:
    TPtesDimensions* dimension_;
    std::vector<std::string> mesures_;
    int position_ = -1;
    bool croiseeOuverture_ = false;

    // The controls, each named after its field.
    QComboBox* cboColonneFichier = nullptr;
    QCheckBox* cacDimensionActive = nullptr;
    QCheckBox* cacAfficheMoisEnClair = nullptr;
    QCheckBox* cacAfficheJourEnClair = nullptr;
    QCheckBox* cacDimensionPrecalculee = nullptr;
    QPushButton* btnFmlStyle = nullptr;
    QPlainTextEdit* memoAffFmlStyle = nullptr;
    QCheckBox* cacAffichageGraphiqueAssocie = nullptr;
    QLabel* lblTypeGraphe = nullptr;
    QComboBox* cboTypeGraphe = nullptr;
    QLabel* lblNoColonnesValeurs = nullptr;
    QLineEdit* edtNoColonnesValeurs = nullptr;
    QLabel* lblExempleColonnes = nullptr;
    QCheckBox* cacDimensionCroisee = nullptr;
    QLabel* lblDimensionCroiseeAvec = nullptr;
    QLabel* lblValeurCroisee = nullptr;
    QComboBox* cboValeurCroisee = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
