#pragma once
// Creation of a table of the description: the name dialog, the links to other tables (when the
// user asks for them), then the base fields.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TEditIdentifiant;
class TTableBDD;
using TListeTables = std::vector<std::unique_ptr<TTableBDD>>;

// "Création de la table dans la base de données": the name and displayed value of a table.
class TFenAssistantNomTable : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAssistantNomTable(QWidget* proprietaire, TTableBDD* table, const TListeTables& tables);
    // Proposes the displayed value from the name while the user has not typed one (it is empty
    // or still shows the last proposal).
    void edtNomTableExit();

protected:
    bool ValideOk() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    TTableBDD* table_;
    const TListeTables& tables_;

    // The controls, each named after its field.
    TEditIdentifiant* edtNomTable;
    QLineEdit* edtValeurEnClair;
    QListWidget* lstTablesDisponibles;
    QLabel* blocInfos;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

// Runs the name dialog and, on request, the link wizard; on OK of the name dialog appends the
// new table with its base fields to `tables` and gives its name. False (the list unchanged)
// when the user cancels the name dialog.
bool CreeNouvelleTable(QWidget* proprietaire, TListeTables& tables, std::string& nom);

extern TFenAssistantNomTable* FenAssistantNomTable;
