#pragma once
// Editor of the notifications task (kind 45): a notification to users of the application
// (screen, e-mail, SMS) or to third parties (e-mail, SMS), at once or from a date and time.
#include "tasks/TachesMail.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QLabel;
class TGroupeRadio;

class TFenNotifications : public TFenLienBase {
    Q_OBJECT
public:
    TFenNotifications(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void LitControles();
    void AppliqueType();

    TParamNotifications valeurs_;

    TGroupeRadio* grpTypeNotification = nullptr;
    QLabel* lblInfoTypeNotification = nullptr;
    QWidget* PanelInterne = nullptr;
    QWidget* PanelExterne = nullptr;
    QCheckBox* cacNotificationEcranInterne = nullptr;
    QCheckBox* cacNotificationEmailInterne = nullptr;
    QCheckBox* cacNotificationSmsInterne = nullptr;
    QCheckBox* cacNotificationEmailExterne = nullptr;
    QCheckBox* cacNotificationSmsExterne = nullptr;
};
