#pragma once
// One measure of a cube ("Mesure"): a column taken directly or a formula, with its total,
// style, display format, cumulation, de-duplication column and width. The display format is
// kept in the dialog and applied to the document's tpl_formats_zones only when the dialog is
// confirmed; Cancel changes nothing in the document.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ListeTabStrings.h"
#include "platform/qt/DialogueBase.h"
#include "steps/ParamCube.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TFenValeur : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenValeur(QWidget* proprietaire, TPtesValeurs* valeur,
               const std::vector<std::unique_ptr<TPtesColonneExportees>>& colonnes,
               const std::vector<std::unique_ptr<TPtesValeurs>>& valeurs,
               const std::vector<std::unique_ptr<TPtesDimensions>>& dimensions, bool modeListe);

    void AfficheTypeValeur();
    void btnFormuleClick();
    void btnTotalClick();
    void btnFmlStyleClick();
    void btnFormatClick();

    QButtonGroup* boutonsTypeValeur = nullptr;
    QTimer* Timer = nullptr;

protected:
    bool ValideOk() override;
    void showEvent(QShowEvent* e) override;

private:
    void AfficheFormule(QPushButton* bouton, QPlainTextEdit* memo, QCheckBox* cas, const std::string& texte);

    TPtesValeurs* valeur_;
    std::vector<std::string> titresMesures_;
    TListeTabStrings champsDimensions_;
    TListeTabStrings zonesMesures_;
    std::optional<std::string> format_;     // the format confirmed in this dialog
    std::unique_ptr<plat::TChargementDialogue> chargement_;

    // The controls, each named after its field.
    QLineEdit* edtTitre = nullptr;
    QGroupBox* grpTypeValeur = nullptr;
    QLabel* lblColonneDirecte = nullptr;
    QComboBox* cboColonneDirecte = nullptr;
    QPushButton* btnFormule = nullptr;
    QPlainTextEdit* memoAffFormule = nullptr;
    QCheckBox* cacDedoublonnage = nullptr;
    QComboBox* cboDedoublonnage = nullptr;
    QCheckBox* cacInvisible = nullptr;
    QCheckBox* cacCumul = nullptr;
    QCheckBox* cacTotal = nullptr;
    QPushButton* btnTotal = nullptr;
    QPlainTextEdit* memoAffTotalAffiche = nullptr;
    QCheckBox* cacStyle = nullptr;
    QPushButton* btnFmlStyle = nullptr;
    QPlainTextEdit* memoAffFmlStyle = nullptr;
    QCheckBox* cacFormat = nullptr;
    QPushButton* btnFormat = nullptr;
    QLabel* lblLargeurColonne = nullptr;
    QComboBox* cboLargeurColonne = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
