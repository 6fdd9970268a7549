#pragma once
// Editor of the record save task (kind 4): the form screen whose record is saved, the optional
// messages after a creation and after a modification, and the condition of the save with the
// message shown when it fails (all four formulas).
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QLabel;

class TFenEnregistreFiche : public TFenLienBase {
    Q_OBJECT
public:
    TFenEnregistreFiche(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void AppliqueVisibilite();
    // A check box and, beside it, its formula buttons.
    QCheckBox* AjouteCase(std::string_view texte, const char* nom, std::initializer_list<QWidget*> boutons);
    QPushButton* BoutonFormule(std::string_view texte, const char* nom, std::string* formule);

    TParamEnregistreFiche p_;
    QComboBox* cboNomTraitement = nullptr;
    QCheckBox* cacMessageCreation = nullptr;
    QCheckBox* cacMessageModification = nullptr;
    QCheckBox* cacConditionEnregistrement = nullptr;
    QPushButton* btnMessageCreation = nullptr;
    QPushButton* btnMessageModification = nullptr;
    QPushButton* btnConditionSauvegarde = nullptr;
    QPushButton* btnMsgErreurCondition = nullptr;
    QLabel* btnInfoConditionSauvegarde = nullptr;
};
