#pragma once
// "Notifications": the notification settings of one table (flag, channels, the QRB opened on the
// record and six formulas).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class TChampBDD;
class TParamNotificationBDD;
using TListeChamps = std::vector<std::unique_ptr<TChampBDD>>;

class TFenParamNotification : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `active` and `parametres` are the caller's (a working copy), written on OK; `champs` is kept
    // but unused: the formula editors list the fields of `table` as the description holds them.
    TFenParamNotification(QWidget* proprietaire, bool* active, TParamNotificationBDD* parametres,
                          const TListeChamps& champs, const std::string& table);

    // Title, message, SMS message, sender, recipients, date and time: buttons and displays.
    std::array<QPushButton*, 6> btnFormules;
    std::array<QPlainTextEdit*, 6> memoAffFormules;

protected:
    bool ValideOk() override;

private:
    void AppliqueActivation();
    void EditeFormule(int i);
    std::string& Formule(int i);

    bool* active_;
    TParamNotificationBDD* parametres_;
    std::string table_;
    // The folder could be scanned: the QRB list shows the files.
    bool liste_ = false;

    // The controls, each named after its field.
    QCheckBox* cacNotificationActivee;
    QCheckBox* cacNotificationEcran;
    QCheckBox* cacNotificationEmail;
    QCheckBox* cacNotificationSms;
    QComboBox* cboNomQRB;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

// The editor that the table-properties window's notifications button runs.
bool EditeNotificationTable(QWidget* proprietaire, bool& active, TParamNotificationBDD& parametres,
                            const TListeChamps& champs, const std::string& nomTable);

extern TFenParamNotification* FenParamNotification;
