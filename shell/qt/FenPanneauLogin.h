#pragma once
// "Page login": the login page of PCs, smartphones and tablets among the dossier's QRB files of
// the LOGIN panel type. "Ok" sets PageLogin, PageLoginMOBILE and PageLoginTABLETTE of the general
// settings (the caller saves them); "Annuler" or Escape changes nothing.
#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPushButton;
class TGestionnaireFenetrePerso;
class TParamGeneraux;

class TFenPanneauLogin : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `param` and `gestionnaire` default to the open dossier's.
    explicit TFenPanneauLogin(QWidget* proprietaire, TParamGeneraux* param = nullptr,
                              TGestionnaireFenetrePerso* gestionnaire = nullptr);

protected:
    bool ValideOk() override;

private:
    TParamGeneraux* param_;

    // The controls, each named after its field.
    QComboBox* cboPageLoginPC = nullptr;
    QComboBox* cboPageLoginSMARTPHONE = nullptr;
    QComboBox* cboPageLoginTABLETTE = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
