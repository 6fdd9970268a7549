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

private:
    void RemplitListeTotale();
    void btnAjouterFormuleClick();
    void btnModifierZoneClick();
    void btnSupprimerZoneClick();
    void Change(bool change);

    TListeStructLiens liens_;
    QTreeWidget* lstLiensPossibles = nullptr;
    QPushButton* btnAjouterFormule = nullptr;
    QPushButton* btnModifierZone = nullptr;
    QPushButton* btnSupprimerZone = nullptr;
    QPushButton* btnOK = nullptr;
};
