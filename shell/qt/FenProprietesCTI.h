#pragma once
// "Couplage Téléphonie Informatique (CTI)": the telephony settings of [CTI] of the dossier's
// system\config.conf (service address and kind, certificate check, incoming-call rules and the
// quick-entry form). "OK" writes the section; "Annuler" or Escape writes nothing and drops every
// change made in the dialog.
#include <functional>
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

class TFenProprietesCTI : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Quick-entry definition dialog, run on copies of the stored field lines and of the
    // record-saving task name; true (copies edited) on OK. Installed by the quick-entry editor;
    // while none is installed the button stays disabled.
    using EditeurSaisieRapide = std::function<bool(QWidget* proprietaire, std::vector<std::string>& zones,
                                                   std::string& nomTache)>;
    static EditeurSaisieRapide& EditeurSaisie();

    // `cheminConfig`, `repConfig` (system\config, for the row dialog) and `bdd` default to the
    // open dossier's.
    explicit TFenProprietesCTI(QWidget* proprietaire, std::string cheminConfig = std::string(),
                               std::string repConfig = std::string(), TGestionnaireBDD* bdd = nullptr);
    ~TFenProprietesCTI() override;

    const TParamCTI& Param() const { return param_; }

    QLineEdit* edtUrlCti = nullptr;
    QComboBox* cboApplicatif = nullptr;
    QCheckBox* cacDesactiverControleCertificat = nullptr;
    TEditeurListe* editeur = nullptr;
    QTreeWidget* lstParametres = nullptr;
    QPushButton* btnSaisieRapide = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;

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

    std::string cheminConfig_;
    std::string repConfig_;
    TGestionnaireBDD* bdd_;
    TParamCTI param_;
};
