#pragma once
// Editor of the e-mail task (kind 11): sent through the local mail program, the server's SMTP
// account or the local Outlook; recipients, subject, body and signature are formulas, the
// attachments are set in their own dialog.
#include "base/ListeTabStrings.h"
#include "tasks/TachesMail.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TGroupeRadio;

class TFenMail : public TFenLienBase {
    Q_OBJECT
public:
    TFenMail(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void AppliqueType();
    void btnGestionPiecesJointesClick();

    TParamEmail valeurs_;
    TListeTabStrings zones_;
    int hauteurCreation_ = 0;
    QLabel* lblZoneEnvoiDirect_[2] = {};

    TGroupeRadio* grpTypeEmail = nullptr;
    QPushButton* btnDestinataire = nullptr;
    QPushButton* btnSujet = nullptr;
    QPushButton* btnCorps = nullptr;
    QPushButton* btnSignature = nullptr;
    QPushButton* btnDestinataireCC = nullptr;
    QPushButton* btnDestinataireBCC = nullptr;
    QPushButton* btnGestionPiecesJointes = nullptr;
    QCheckBox* cacSmtpSiVantorDriveAbsent = nullptr;
    QComboBox* cboZoneEnvoiDirectEmailOutlook = nullptr;
    QComboBox* cboAccuseReception = nullptr;
};
