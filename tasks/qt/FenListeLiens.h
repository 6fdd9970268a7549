#pragma once
// "Sélection d'une tâche à exécuter": the one task an event runs. The caller's key is read at
// construction and replaced on OK by the chosen key ("" for none); tasks are created and edited
// through the dispatch without leaving the dialog.
#include <string>
#include <string_view>

#include "platform/qt/DialogueBase.h"
#include "tasks/StructTplLien.h"

class QComboBox;
class QPushButton;
class QRadioButton;
class TtplBlocQRB;

class TFenListeLiens : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `cle`: the event's key, in and out; `typePreselectionne`: a kind code, or -1 for any.
    TFenListeLiens(QWidget* proprietaire, TtplBlocQRB* blocCourant, std::string* cle, int typePreselectionne);

    // The OK button (the model scripts recaption it).
    QPushButton* BoutonOK() const { return btnOK; }

protected:
    bool ValideOk() override;

private:
    void ActualiseListeLiens();
    void RemplitListeTaches(int code);
    void ActualiseEtatAssociation();
    std::string CleSelectionnee() const;
    void cboTypeLienChange();
    void cboLiensChange();
    void btnAjouterLienClick();
    void btnModifierLienCourantClick();
    void btnModifierAutreLienClick();
    // Opens the task's editor; true when it closed with OK (`recu` then holds the key it gave).
    bool Modifie(const std::string& cle, std::string& recu);
    // Asks whether to make the key the event's task; Yes makes it current.
    void ProposeAssociation(const std::string& cle, std::string_view titre, std::string_view modele);

    TtplBlocQRB* blocCourant_;
    std::string* cleAppelant_;
    std::string cleCourante_;
    int typePreselectionne_;
    TListeStructLiens liens_;

    QComboBox* cboLiens = nullptr;
    QComboBox* cboTypeLien = nullptr;
    QRadioButton* rbOui = nullptr;
    QRadioButton* rbNon = nullptr;
    QPushButton* btnAjouterLien = nullptr;
    QPushButton* btnModifierAutreLien = nullptr;
    QPushButton* btnModifierLienCourant = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
