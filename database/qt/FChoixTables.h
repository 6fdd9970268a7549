#pragma once
// The table chooser of a query: the tables of the database description, the tables chosen (in
// the order of choice) and the SQL join that links them, edited by hand.
#include <string>

#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TFenChoixTables : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `tables` (";"-separated) and `jointure` are the caller's, written back on OK only.
    TFenChoixTables(QWidget* proprietaire, std::string* tables, std::string* jointure, bool assistant);
    void btnAjouterClick();
    void btnSupprimerClick();
    // The working join from the memo: its lines trimmed, joined by a blank.
    void memoJointureExit();

    QListWidget* lstTablesDisponibles;
    QListWidget* lstTablesSelectionnees;
    QPlainTextEdit* memoJointure;
    QPushButton* btnAjouter;
    QPushButton* btnSupprimer;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;

protected:
    bool ValideOk() override;

private:
    void ActualiseJointure();

    std::string* tables_;
    std::string* jointure_;
    std::string travail_;
};
