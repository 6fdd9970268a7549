#pragma once
// "Position des objets": the items of one level of the QRB that may be reordered, one row each
// (kind and description), moved to the top, up one, down one or to the bottom; OK rewrites the
// level in the new order (designer/OrdreBlocs.h). Run modally and destroyed by the caller.
#include <cstdint>
#include <memory>

#include "platform/qt/DialogueBase.h"

class QPushButton;
class QTreeWidget;
class TOrdreBlocsQRB;
class TStructureQRB;
class TtplBlocQRB;

class TFenOrdreBlocsQRB : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `mode`: 65535 for the document's top level (`bloc` null), 500 or 1300-1305 for the children
    // of `bloc` (the structure view's menu tag). `document`: the current one when null.
    TFenOrdreBlocsQRB(QWidget* proprietaire, std::uint16_t mode, TtplBlocQRB* bloc, TStructureQRB* document = nullptr);
    ~TFenOrdreBlocsQRB() override;

    // False when there is no level to reorder (nothing to show).
    bool EstValide() const;

    void btnPositionDebutClick();
    void btnReculeUnClick();
    void btnAvanceUnClick();
    void btnPositionFinClick();

protected:
    // Writes the new order back (btnOKClick).
    bool ValideOk() override;

private:
    void DeplaceLigne(int (TOrdreBlocsQRB::*deplace)(int));
    void Remplit();

    std::unique_ptr<TOrdreBlocsQRB> ordre_;

    // The controls, each named after its field.
    QTreeWidget* lstListeObjetsQRB;
    QPushButton* btn_critere_position_debut;
    QPushButton* btn_critere_recule_un;
    QPushButton* btn_critere_avance_un;
    QPushButton* btn_critere_position_fin;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};
