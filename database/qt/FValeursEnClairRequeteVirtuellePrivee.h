#pragma once
// "Valeurs en clair": the plain value of a zone's private virtual query in each standard
// language of the dossier.
#include "platform/qt/DialogueBase.h"

class QPushButton;
class TLignesLangues;
class TListeStrings;

class TFenValeursEnClairRequeteVirtuellePrivee : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `valeurs`: one value per standard language, in the dossier's order; rewritten by OK.
    TFenValeursEnClairRequeteVirtuellePrivee(QWidget* proprietaire, TListeStrings* valeurs);

protected:
    bool ValideOk() override;

private:
    TListeStrings* valeurs_;

    // The controls, each named after its field.
    TLignesLangues* lignesLangues;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

extern TFenValeursEnClairRequeteVirtuellePrivee* FenValeursEnClairRequeteVirtuellePrivee;
