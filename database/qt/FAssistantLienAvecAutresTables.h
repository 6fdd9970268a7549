#pragma once
// "Etablir un lien entre la nouvelle table <%s> et d'autres tables": the tables a new table is
// linked to, each with or without its delete dependency.
#include <memory>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class TListeTabStrings;
class TTableBDD;
using TListeTables = std::vector<std::unique_ptr<TTableBDD>>;

class TFenAssistantLienAvecAutresTables : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `liens` is rewritten by "Ok" only: rows (linked table, "1" or "0" for the dependency).
    TFenAssistantLienAvecAutresTables(QWidget* proprietaire, const TTableBDD* table, const TListeTables& tables,
                                      TListeTabStrings* liens);

    void btnLienClick();
    void btnNameDependanceSuppressionClick();

protected:
    bool ValideOk() override;

private:
    void lstTablesLieesChange();
    void AfficheLien();
    void AfficheDependance();

    const TTableBDD* table_;
    TListeTabStrings* liens_;
    bool remplissage_ = false;

    // The controls, each named after its field.
    QTreeWidget* lstTablesLiees;
    QLabel* AdvSmoothLabel3;
    QLabel* lblLien;
    QPushButton* btnLien;
    QLabel* lblDependanceSupppression;
    QPushButton* btnNameDependanceSuppression;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

extern TFenAssistantLienAvecAutresTables* FenAssistantLienAvecAutresTables;
