#pragma once
// The fixed-filter builder in its plain form: the fields of the filter's tables for reference
// and the filter condition edited as text. OK writes the text back; Annuler leaves it.
#include <string>

#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TDlgFiltreBDD : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `tables`: ";"-separated tables whose fields are offered.
    TDlgFiltreBDD(QWidget* proprietaire, std::string* filtre, const std::string& tables);

    QListWidget* lstChamps;
    QPlainTextEdit* memoFiltre;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;

protected:
    bool ValideOk() override;

private:
    // Inserts the double-clicked field at the caret.
    void InsereChamp();

    std::string* filtre_;
};
