#pragma once
// "Liste des tâches": every task of the current QRB, added, modified and deleted through the
// dispatch; each change marks the QRB modified.
#include "platform/qt/DialogueBase.h"
#include "tasks/StructTplLien.h"

class QPushButton;
class QTreeWidget;

class TFenListeTotaleLiens : public plat::TDialogueBase {
    Q_OBJECT
public:
    explicit TFenListeTotaleLiens(QWidget* proprietaire);
    // Whether a task was added, modified or deleted since the list opened.
    bool Modifie() const { return modifie_; }

private:
    void RemplitListeTotale();
    void btnAjouterFormuleClick();
    void btnModifierZoneClick();
    void btnSupprimerZoneClick();
    void Change(bool change);

    TListeStructLiens liens_;
    bool modifie_ = false;
    QTreeWidget* lstLiensPossibles = nullptr;
    QPushButton* btnAjouterFormule = nullptr;
    QPushButton* btnModifierZone = nullptr;
    QPushButton* btnSupprimerZone = nullptr;
    QPushButton* btnOK = nullptr;
};
