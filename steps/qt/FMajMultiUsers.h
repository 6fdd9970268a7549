#pragma once
// "Mise à jour du code utilisateur principal en mode multi-utilisateurs": the formula with which
// a step (import or scanner) updates the main user code of the records it writes into a
// multi-user table. The caller's formula is edited in place: the formula editor's OK writes it
// at once. OK is refused while the formula is empty.
#include <string>

#include "base/ListeTabStrings.h"
#include "platform/qt/DialogueBase.h"
#include "steps/ParamImport.h"

class QPlainTextEdit;
class QPushButton;
class QTimer;

class TFenMajMultiUsers : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `colonnes`: the import's file columns, or null (scanner); lent, as is `formule`.
    TFenMajMultiUsers(QWidget* proprietaire, const std::string& table, const TColonnesSource* colonnes,
                      std::string& formule);

    void btnFormuleClick();

    QTimer* Timer = nullptr;

    // The fields offered to the formula editor (virtual ones left out).
    const TListeTabStrings& Champs() const { return champs_; }

protected:
    bool ValideOk() override;

private:
    std::string& formule_;
    const TColonnesSource* colonnes_;
    TListeTabStrings champs_;

    // The controls, each named after its field.
    QPushButton* btnFormule = nullptr;
    QPlainTextEdit* MemoAffFml = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

// The scanner's "Code utilisateur": this dialog on its table and formula, no file columns. True
// on OK.
bool EditeMajMultiUsersScanner(QWidget* proprietaire, const std::string& table, std::string& formule);
