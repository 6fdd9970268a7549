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
public:
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;

protected:
    TFenAssistBase(QWidget* proprietaire, std::string_view titre);
    // A label and its sorted drop-down list, on the next row.
    QComboBox* AjouteListe(const char* nom, std::string_view libelle, std::vector<std::string> elements);
    virtual void btnOKClick() = 0;
    // Ends the layout with the buttons.
    void Termine();
    QGridLayout* grille_ = nullptr;
};

class TFenAssistChoixRqte : public TFenAssistBase {
    Q_OBJECT
public:
    TFenAssistChoixRqte(QWidget* proprietaire, std::string* resultat);
    void btnOKClick() override;
    QComboBox* cboRequetes = nullptr;

private:
    std::string* resultat_;
};

class TFenAssistTbl : public TFenAssistBase {
    Q_OBJECT
public:
    TFenAssistTbl(QWidget* proprietaire, std::string* resultat);
    void btnOKClick() override;
    QComboBox* cboTables = nullptr;

private:
    std::string* resultat_;
};

class TFenAssistChmp : public TFenAssistBase {
    Q_OBJECT
public:
    TFenAssistChmp(QWidget* proprietaire, const std::string& table, std::string* resultat, bool numerique);
    void btnOKClick() override;
    QComboBox* cboChamps = nullptr;
    QLabel* lblInfos = nullptr;

private:
    std::string* resultat_;
};

class TFenAssistDateHeure : public TFenAssistBase {
    Q_OBJECT
public:
    TFenAssistDateHeure(QWidget* proprietaire, const std::string& tables, std::string* date, std::string* heure);
    void btnOKClick() override;
    QComboBox* cboChampDate = nullptr;
    QComboBox* cboChampHeure = nullptr;

private:
    std::string* date_;
    std::string* heure_;
};
