#pragma once
// "Tables utilisées avec Exchange de Microsoft": chooses the dossier's tables synchronised with
// the Exchange calendar and contacts. OK hands both names back through the caller's texts and
// writes "TableCalendrier" and "TableContacts" of [EXCHANGE] of the dossier's
// system\config.conf; Annuler or Escape changes nothing.
#include <string>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPushButton;
class TGestionnaireBDD;

class TFenTableExchange : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Sorts the description's tables by name (the order stays in the description) and lists
    // them in both lists, selecting the entries equal to the given names (ignoring case).
    // `bdd` and `cheminConfig` default to the open dossier's description and config.conf.
    TFenTableExchange(QWidget* proprietaire, std::string& tableContacts, std::string& tableCalendrier,
                      TGestionnaireBDD* bdd = nullptr, std::string cheminConfig = std::string());

protected:
    bool ValideOk() override;

private:
    std::string& tableContacts_;
    std::string& tableCalendrier_;
    std::string cheminConfig_;

    // The controls, each named after its field.
    QComboBox* cboTableAction = nullptr;    // "Table liée au calendrier :"
    QComboBox* cboTableContact = nullptr;   // "Table liée aux contacts :"
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
