#pragma once
// "Choix du type de tâche": the kinds of a new task under their headings; OK or a double click on
// a kind gives its code, a heading or a blank row keeps the dialog open.
#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;

class TFenChoixTypeLien : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `code` receives the chosen kind (-1 while none is chosen).
    TFenChoixTypeLien(QWidget* proprietaire, int* code, bool modeSauvegardeAuto, bool dansEnchainement);

protected:
    bool ValideOk() override;

private:
    int* code_;
    QListWidget* lstTaches = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
