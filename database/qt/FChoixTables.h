#pragma once
// "Sélection tables SQL": the tables of a query (chosen from the description's tables, in the
// order of choice, a table chosen twice under an alias) and the SQL join that links them, typed,
// built with the manual join assistant or, in the wizard form, generated from the key naming.
#include <string>

#include "database/qt/ControlesBDD.h"
#include "platform/qt/DialogueBase.h"

class QLabel;
class QListWidget;
class QPushButton;
class QsciScintilla;

class TFenChoixTables : public plat::TDialogueBase, public TBoutonsValidation {
    Q_OBJECT
public:
    // `tables` (";"-separated) and `jointure` are the caller's, written back when the dialog
    // closes through "OK", "Suivant" or "Précédent". `assistant`: the wizard-step form.
    TFenChoixTables(QWidget* proprietaire, std::string* tables, std::string* jointure, bool assistant);

    // The automatic join of the chosen items into the working join and the memo.
    void GenereJointure();
    // Shows the banner with the text (nothing for a null pointer).
    void AfficheInfos(const std::string* texte);

    void btnAjouterClick();
    void btnSupprimerClick();
    void btnModifierAliasClick();
    void btnAssistantManuelJointureBDDClick();
    // The working join from the memo: its lines trimmed, joined by a blank.
    void memoJointureExit();

protected:
    bool ValideOk() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ActualiseJointure(bool initial);
    std::string TablesChoisies() const;
    void Ecrit();

    std::string* tables_;
    std::string* jointure_;
    std::string travail_;
    bool assistant_;

    // The controls, each named after its field.
    QListWidget* lstTablesDisponibles;
    QListWidget* lstTablesSelectionnees;
    QsciScintilla* memoJointure;
    QPushButton* btnAjouter;
    QPushButton* btnSupprimer;
    QPushButton* btnModifierAlias;
    QPushButton* btnAssistantManuelJointureBDD;
    QLabel* blocInfos;
};

// "Alias table : <table>": the alias of a table, typed as a lower-case identifier.
class TFenAliasTable : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAliasTable(QWidget* proprietaire, const std::string& table, std::string* alias);
    class TEditIdentifiant* edtAliasTable;

protected:
    bool ValideOk() override;

private:
    std::string* alias_;

    // The controls, each named after its field.
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// The global form pointers of the callers.
extern TFenChoixTables* FenChoixTables;
extern TFenAliasTable* FenAliasTable;
