#pragma once
// "Série": the column, colour mode, specific chart type and background of one series of a chart
// fed by a standard list. OK writes the four values; Cancel leaves them.
#include <string>

#include "inspector/ProprietesGraphe.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TChoixColonneGraphe;
class TDialogueCouleurSysteme;
class TPastilleCouleur;
class TStructFenetreIntegree;

class TFenPtesSeries : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `typeGraphe`: the chart type entry ("Barre" included); `surface`: the chart's surface data.
    TFenPtesSeries(QWidget* proprietaire, const std::string& liste, bool& fond, std::string& typeSpecifique,
                   std::string& couleur, std::string& colonne, const std::string& typeGraphe,
                   const TStructFenetreIntegree* surface, TDialogueCouleurSysteme& couleurSysteme);

protected:
    bool ValideOk() override;

private:
    graphe::ModeCouleur Mode() const;
    void AppliquePresentation();

    bool& fond_;
    std::string& typeSpecifique_;
    std::string& couleur_;
    std::string& colonne_;
    std::string typeGraphe_;
    bool pret_ = false;
    QWidget* pnlPersonnalisee_ = nullptr;
    QWidget* pnlTransmise_ = nullptr;
    QLabel* lblTypeSpecifique_ = nullptr;

    // The controls, each named after its field.
    QLineEdit* edtColonne = nullptr;
    QComboBox* cboColonne = nullptr;
    QRadioButton* radAuto = nullptr;
    QRadioButton* radVariable = nullptr;
    QRadioButton* radPersonnalisee = nullptr;
    QRadioButton* radTransmise = nullptr;
    TPastilleCouleur* pstCouleur = nullptr;
    QComboBox* cboTransparence = nullptr;
    QLineEdit* edtColonneTransmise = nullptr;
    QComboBox* cboColonneTransmise = nullptr;
    QComboBox* cboTypeSpecifique = nullptr;
    QLabel* lblGraphiqueAuto = nullptr;
    QCheckBox* cacFond = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

extern TFenPtesSeries* FenPtesSeries;
