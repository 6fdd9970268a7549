#pragma once
// "Noms en clair de la table": the name of a table in each language of the dossier.
#include "platform/qt/DialogueBase.h"

class QPushButton;
class TLignesLangues;
class TTableBDD;

class TFenTraductionTable : public plat::TDialogueBase {
    Q_OBJECT
public:
    // OK replaces the table's labels.
    TFenTraductionTable(QWidget* proprietaire, TTableBDD* table);

protected:
    bool ValideOk() override;

private:
    TTableBDD* table_;

    // The controls, each named after its field.
    TLignesLangues* lignesLangues;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

extern TFenTraductionTable* FenTraductionTable;
