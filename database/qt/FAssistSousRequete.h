#pragma once
// The four small dialogs of the SQL editor's sub-query assistant: the kind, the other table,
// a field of that table, and a date and a time field of the query's tables. Each writes the
// caller's text(s) only on OK; its lists are sorted drop-down lists opened without a choice
// (the kind list on its first entry).
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

class TFenAssistBase : public plat::TDialogueBase {
    Q_OBJECT
protected:
    TFenAssistBase(QWidget* proprietaire, std::string_view titre);
    // A label and its sorted drop-down list, on the next row.
    QComboBox* AjouteListe(const char* nom, std::string_view libelle, std::vector<std::string> elements);
    virtual void btnOKClick() = 0;
    // Ends the layout with the buttons.
    void Termine();
    QGridLayout* grille_ = nullptr;

protected:
    // The controls, each named after its field.
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

class TFenAssistChoixRqte : public TFenAssistBase {
    Q_OBJECT
public:
    TFenAssistChoixRqte(QWidget* proprietaire, std::string* resultat);
    void btnOKClick() override;

private:
    std::string* resultat_;

    // The controls, each named after its field.
    QComboBox* cboRequetes = nullptr;
};

class TFenAssistTbl : public TFenAssistBase {
    Q_OBJECT
public:
    TFenAssistTbl(QWidget* proprietaire, std::string* resultat);
    void btnOKClick() override;

private:
    std::string* resultat_;

    // The controls, each named after its field.
    QComboBox* cboTables = nullptr;
};

class TFenAssistChmp : public TFenAssistBase {
    Q_OBJECT
public:
    TFenAssistChmp(QWidget* proprietaire, const std::string& table, std::string* resultat, bool numerique);
    void btnOKClick() override;

private:
    std::string* resultat_;

    // The controls, each named after its field.
    QComboBox* cboChamps = nullptr;
    QLabel* lblInfos = nullptr;
};

class TFenAssistDateHeure : public TFenAssistBase {
    Q_OBJECT
public:
    TFenAssistDateHeure(QWidget* proprietaire, const std::string& tables, std::string* date, std::string* heure);
    void btnOKClick() override;

private:
    std::string* date_;
    std::string* heure_;

    // The controls, each named after its field.
    QComboBox* cboChampDate = nullptr;
    QComboBox* cboChampHeure = nullptr;
};
