#pragma once
// "Couplage Téléphonie Informatique (CTI)": the telephony settings of [CTI] of the dossier's
// system\config.conf (service address and kind, certificate check, incoming-call rules and the
// quick-entry form, edited in the quick-entry form dialog in its telephony mode). "OK" writes
// the section; "Annuler" or Escape writes nothing and drops every change made in the dialog.
#include <string>
#include <vector>

#include "base/qt/VuesListes.h"
#include "dossier/ParamCTI.h"
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TEditeurListe;
class TGestionnaireBDD;
class TServicePHPExterne;

class TFenProprietesCTI : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `cheminConfig`, `repConfig` (system\config, for the row dialog) and `bdd` default to the
    // open dossier's.
    // `phpExterne` edits the record task of the quick-entry dialog.
    TFenProprietesCTI(QWidget* proprietaire, TServicePHPExterne& phpExterne, std::string cheminConfig = std::string(),
                      std::string repConfig = std::string(), TGestionnaireBDD* bdd = nullptr);
    ~TFenProprietesCTI() override;

    const TParamCTI& Param() const { return param_; }

protected:
    bool ValideOk() override;

private:
    void Construit();
    void AfficheRegle(int ligne);
    bool EditeRegle(TStructureCTI& regle);
    void btnAjouterClick();
    void btnModifierClick();
    void btnSupprimerClick();
    void btnSaisieRapideClick();

    TServicePHPExterne& phpExterne_;
    std::string cheminConfig_;
    std::string repConfig_;
    TGestionnaireBDD* bdd_;
    TParamCTI param_;

    // The controls, each named after its field.
    QLineEdit* edtUrlCti = nullptr;
    QComboBox* cboApplicatif = nullptr;
    QCheckBox* cacDesactiverControleCertificat = nullptr;
    TEditeurListe* editeur = nullptr;
    QTreeWidget* lstParametres = nullptr;
    QPushButton* btnSaisieRapide = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
