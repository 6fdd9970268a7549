#pragma once
// "Liste des tâches": the tasks of the open QRB (the NomCle of each tpl_lien of its
// tpl_classeur_liens), listed in their order; run modally, closed with "Fermer" or Escape.
#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;
class TStructureQRB;

class TFenListeTotaleLiens : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `document`: the current one when null.
    explicit TFenListeTotaleLiens(QWidget* proprietaire, const TStructureQRB* document = nullptr);

    QListWidget* lstLiens = nullptr;
    QPushButton* btnFermer = nullptr;
};
