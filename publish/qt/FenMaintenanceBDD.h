#pragma once
// Check, repair or optimisation of the target site's tables, sent through the transfer window
// (its target site, client and busy state); its reply handling fills the two lists.
#include <string>

#include "platform/qt/DialogueBase.h"
#include "publish/ProtocoleSynchro.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class TFenSynchroBdd;

class TFenMaintenanceBDD : public plat::TDialogueBase {
    Q_OBJECT
public:
    explicit TFenMaintenanceBDD(TFenSynchroBdd& fenSynchro);

    // The options of a check: " QUICK", " FAST", " MEDIUM" for the ticked boxes, in that order.
    std::string OptionsVerification() const;
    void AfficheVerificationTables(const synchro::TVerificationTables& v);

    void btnVerificationClick();
    void btnReparationClick();
    void btnOptimisaitonClick();

private:
    TFenSynchroBdd& fenSynchro_;   // not owned

    // The controls, each named after its field.
    QPushButton* btnVerification = nullptr;
    QCheckBox* cacQuick = nullptr;
    QCheckBox* cacFast = nullptr;
    QCheckBox* cacMedium = nullptr;
    QPushButton* btnReparation = nullptr;
    QPushButton* btnOptimisaiton = nullptr;
    QListWidget* lstTablesVerifiees = nullptr;
    QListWidget* lstTablesAReparer = nullptr;
    QPushButton* btnFermer = nullptr;
};
