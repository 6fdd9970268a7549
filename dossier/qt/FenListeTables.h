#pragma once
// The dossier's database tables, listed by name in the description's order; run modally, it
// closes with OK or Annuler (Escape).
#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;
class TGestionnaireBDD;

class TFenListeTables : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `bdd`: the open dossier's description when null.
    explicit TFenListeTables(QWidget* proprietaire, const TGestionnaireBDD* bdd = nullptr);

    QListWidget* lstTables = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
