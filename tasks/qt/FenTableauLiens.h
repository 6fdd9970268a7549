#pragma once
// "Sélection d'une tâche": every task of the current QRB (key and kind), sorted on the key; OK or
// a double click hands the picked key back, nothing picked keeps the dialog open.
#include <string>
#include <string_view>

#include "platform/qt/DialogueBase.h"
#include "tasks/StructTplLien.h"

class QPushButton;
class QTreeWidget;

class TFenTableauLiens : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenTableauLiens(QWidget* proprietaire, std::string* cle);

protected:
    bool ValideOk() override;

private:
    std::string* cle_;
    TListeStructLiens liens_;
    QTreeWidget* lstListeLiens = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

// A read-only report list of tasks: key, then kind label; sorted on the key.
QTreeWidget* CreeListeTaches(QWidget* parent, const char* nom, std::string_view colonneCle);
// Refills it with the tasks.
void RemplitListeTaches(QTreeWidget* liste, const TListeStructLiens& liens);
// The key of the first selected row ("" and false when none).
bool CleSelectionnee(QTreeWidget* liste, std::string& cle);
