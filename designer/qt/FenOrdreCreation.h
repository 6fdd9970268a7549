#pragma once
// "Ordre de création des objets": the zones of a design window in list order, one row each,
// moved to the top, up one, down one or to the bottom; OK writes the order back into the
// window's zone list and restacks the controls (designer/OrdreCreation.h). The dialog is a child
// of the design window's widget: hidden after its run, destroyed with the window or by the next
// opening on that window.
#include <memory>

#include "platform/qt/DialogueBase.h"

class QPushButton;
class QTreeWidget;
class TFenetreIntegree;
class TOrdreCreation;

class TFenOrdreCreationObjet : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `proprietaire`: the design window's widget; `fenetre`: that window.
    TFenOrdreCreationObjet(QWidget* proprietaire, TFenetreIntegree& fenetre);
    ~TFenOrdreCreationObjet() override;

    void btnPositionDebutClick();
    void btnReculeUnClick();
    void btnAvanceUnClick();
    void btnPositionFinClick();
    // Writes the order back, then closes with OK.
    void btnOkClick();

private:
    // Moves the selected row (nothing without one) where `deplace` puts its entry.
    void DeplaceLigne(int (TOrdreCreation::*deplace)(int));

    std::unique_ptr<TOrdreCreation> ordre_;

    // The controls, each named after its field.
    QTreeWidget* LstObjets;
    QPushButton* btn_critere_position_debut;
    QPushButton* btn_critere_recule_un;
    QPushButton* btn_critere_avance_un;
    QPushButton* btn_critere_position_fin;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

// The last dialog opened, null once it is destroyed.
extern TFenOrdreCreationObjet* FenOrdreCreationObjet;
