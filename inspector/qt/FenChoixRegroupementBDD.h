#pragma once
// "Propriétés sélection": one column by which a list is grouped, among the fields of its tables
// and the computed zones of its block. OK copies the selected entry into the caller's variable.
#include <string>
#include <string_view>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPushButton;
class TGestionnaireBDD;
class TtplBlocQRB;

class TFenChoixRegroupementBDD : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `tables`: "t1;t2 AS a". The entry equal to `colonne` (ignoring case) is selected, else the
    // first. `bdd` defaults to the open dossier's description.
    TFenChoixRegroupementBDD(QWidget* proprietaire, const TtplBlocQRB* bloc, std::string_view tables,
                             std::string& colonne, const TGestionnaireBDD* bdd = nullptr);

protected:
    bool ValideOk() override;

private:
    std::string& colonne_;

    // The controls, each named after its field.
    QComboBox* cboChamps = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
