#pragma once
// The buttons of a radio group, edited as a grid: one row per button (its code, then its text
// in each language of the dossier), rows added, removed and moved. OK writes the rows back into
// the group in their order; Annuler and Escape leave it as it was.
#include "platform/qt/DialogueBase.h"

class QPushButton;
class QTableWidget;
class TStrBoutonRadio;

class TFenProprietesRadio : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenProprietesRadio(QWidget* proprietaire, TStrBoutonRadio* groupe);

    QTableWidget* lstBoutons;
    QPushButton* btnAjouter;
    QPushButton* btnSupprimer;
    QPushButton* btnMonter;
    QPushButton* btnDescendre;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;

protected:
    bool ValideOk() override;

private:
    void Deplace(int sens);
    TStrBoutonRadio* groupe_;
};

// Registers the editor of "ProprietesRadio" rows with the inspector's dispatch.
void EnregistreEditeurProprietesRadio();
