#pragma once
// "Paramètres des appels entrants": one incoming-call rule of the telephony settings (the table,
// the processing step opened for a match and the table's telephone fields). "OK" replaces the
// rule's texts from the controls; "Annuler" or Escape leaves them.
#include <string>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QListWidget;
class QPushButton;
class TGestionnaireBDD;
class TStructureCTI;

class TFenDetailCTI : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `repConfig` (the dossier's system\config folder) and `bdd` default to the open dossier's.
    TFenDetailCTI(QWidget* proprietaire, TStructureCTI* regle, std::string repConfig = std::string(),
                  TGestionnaireBDD* bdd = nullptr);

protected:
    bool ValideOk() override;

private:
    void RemplitFichiers(const std::string& repConfig);
    // The text fields of the selected table, none ticked.
    void RemplitChamps();

    TStructureCTI* regle_;
    TGestionnaireBDD* bdd_;

    // The controls, each named after its field.
    QComboBox* cboNomQRB = nullptr;    // "Nom du traitement cible :"
    QComboBox* cboTableBDD = nullptr;  // "Sélection de la table :"
    QListWidget* lstChamps = nullptr;  // "Liste des champs téléphones :"
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
