#pragma once
// "Zones dont la propriété <Système> est à Oui": the system zones of a screen block, one row
// each (with the context name on a multi-line form screen); a row's zone gets its properties
// opened or is made an ordinary zone again (designer/ZonesSysteme.h).
#include <memory>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TListeZonesSysteme;
class TtplBlocQRB;

class TFenListeZonesSysteme : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenListeZonesSysteme(QWidget* proprietaire, const TtplBlocQRB& bloc);
    ~TFenListeZonesSysteme() override;

    // Opens the properties of the selected row's zone (also a double click).
    void btnModifierZoneSystemeClick();
    // Makes the selected row's zone an ordinary zone and deletes the row.
    void btnAnnulerPteSystemeClick();

private:
    // The selected row (the current one when selected, else the first selected), null when none.
    QTreeWidgetItem* LigneChoisie() const;

    std::unique_ptr<TListeZonesSysteme> zones_;

    // The controls, each named after its field.
    QTreeWidget* lstListeZonesSysteme;
    QPushButton* btnAnnulerPteSysteme;
    QPushButton* btnModifierZoneSysteme;
    QPushButton* btnOK;
    QLabel* AutresInfos;
};

// The dialog while it runs, null otherwise.
extern TFenListeZonesSysteme* FenListeZonesSysteme;

// Runs the list of the block's system zones modally over `proprietaire`, then destroys it.
void AfficheListeZonesSysteme(QWidget* proprietaire, const TtplBlocQRB& bloc);
