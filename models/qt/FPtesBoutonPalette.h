#pragma once
// The properties of one palette button: its identifier, its kind and what the kind needs (tasks,
// a help table or the upload settings), its picture, its tooltips, its two style formulas, its
// default visibility, its exemption from the form's inhibition and its shortcut. Works on copies;
// OK checks them and writes them into the button.
#include <memory>
#include <string>

#include "platform/qt/DialogueBase.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TStrItemPalette;
class TtplBlocQRB;
struct TParamValeurInspecteur;
namespace assistants {
class LignesLangues;
}

class TFenPtesBoutonPalette : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenPtesBoutonPalette(QWidget* proprietaire, TStrItemPalette* bouton, TtplBlocQRB* bloc, bool nouveau);
    ~TFenPtesBoutonPalette() override;

    // Enables the command buttons 200 ms after the dialog opens; a new button then asks for its
    // identifier and its picture.
    void TimerTimer();
    void btnLienClick();
    void btnAideClick();
    void btnUploadClick();
    void btnImageAssocieeClick();
    void btnStyleCreationClick();
    void btnStyleToujoursClick();
    void btnShortCutClick();
    int Type() const;

    // Working copies.
    std::string NomCleLien;
    std::string NomCleAide;
    std::string StyleCreation;
    std::string StyleToujours;
    std::string NomImageAssociee;

protected:
    bool ValideOk() override;

private:
    void ActualiseType();
    void SaisitIdentifiant();
    void EditeStyle(std::string& style, QPlainTextEdit* memo);
    TStrItemPalette* bouton_;
    TtplBlocQRB* bloc_;
    bool nouveau_;
    std::unique_ptr<TParamValeurInspecteur> upload_;   // made at the first use of the upload button

    // The controls, each named after its field.
    assistants::LignesLangues* Bulles;
    QButtonGroup* grpTypeTrt;   // ids 0 task, 1 help table, 2 upload, 3 plug-in function
    QTimer* Timer;
    QLineEdit* edtId;
    QPushButton* btnLien;
    QLineEdit* edtLien;
    QPushButton* btnAide;
    QLineEdit* edtAide;
    QPushButton* btnUpload;
    QPushButton* btnImageAssociee;
    QLineEdit* edtNomImageAssociee;
    QLabel* apercuImage;
    QPushButton* btnStyleCreation;
    QPlainTextEdit* memoAffStyleCreation;
    QPushButton* btnStyleToujours;
    QPlainTextEdit* memoAffStyleToujours;
    QCheckBox* cacInvisibleDefaut;
    QCheckBox* cacInhiberSiFormulaireNON;
    QLineEdit* edtShortCut;
    QPushButton* btnShortCut;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};
