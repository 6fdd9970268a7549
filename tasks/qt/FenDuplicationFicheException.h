#pragma once
// "Règles de duplication": the rules of one duplicated table, on two tabs: how each field of the
// new record is filled, and which fields of the initial record are updated; for a multi-user
// table, the rule of its user links. Works in place on the caller's working copy.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QPushButton;
class QTabWidget;
class QTreeWidget;
class TStrTableADupliquer;

class TFenDuplicationFicheException : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenDuplicationFicheException(QWidget* proprietaire, TStrTableADupliquer* table);

private:
    void ModifieDuplique();
    void ModifieInitial();
    void ModifieMultiUsers();

    TStrTableADupliquer* table_;

    QTabWidget* PageControl = nullptr;
    QTreeWidget* lstChampsDupliques = nullptr;
    QTreeWidget* lstChampsInitiaux = nullptr;
    QPushButton* btnModifier = nullptr;
    QPushButton* btnModifierDuplique = nullptr;
    QPushButton* btnModifierChampInitial = nullptr;
    QPushButton* btnMultiUtilisateursDuplique = nullptr;
};

// The fields of a table that receive rules: every field but virtual ones, the primary key and
// the six audit fields, upper-case full names, sorted.
std::vector<std::string> ChampsADupliquer(const std::string& table);
