#pragma once
// "Propriétés e-mail": the dossier's e-mail settings (SMTP server, IMAP folder of sent messages,
// e-mailing and notification accounts). OK checks the entries and copies them into the record;
// Annuler or Escape change nothing. No file is written here.
#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TParamEMail;

class TFenPtesEMail : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `email` defaults to the open dossier's record.
    explicit TFenPtesEMail(QWidget* proprietaire, TParamEMail* email = nullptr);
    ~TFenPtesEMail() override;

    void grpTypeServeurClick();

protected:
    bool ValideOk() override;

private:
    QWidget* ConstruitServeurs();
    QWidget* ConstruitEmailing();
    QWidget* ConstruitNotification();
    void Affiche(const TParamEMail& e);
    // The record as the entries give it; false (with the message shown) on a failed check.
    bool Recopie(TParamEMail& e) const;

    TParamEMail* email_;

    // The controls, each named after its field.
    QTabWidget* Pages = nullptr;
    QWidget* General = nullptr;
    QWidget* Compte_emailing = nullptr;
    QWidget* Compte_notification = nullptr;
    QLabel* lblInfoServeur = nullptr;
    QGroupBox* grpTypeServeur = nullptr;
    QRadioButton* rbServeurPersonnalise = nullptr;
    QRadioButton* rbServeurPhpIni = nullptr;
    QLineEdit* edtHostSMTP = nullptr;
    QLineEdit* edtPortSMTP = nullptr;
    QComboBox* cboConnexionChiffree = nullptr;
    QCheckBox* cacAuthentificationRequise = nullptr;
    QCheckBox* cacDesactiverControleCertificat = nullptr;
    QCheckBox* cacDebugEmail = nullptr;
    QLineEdit* edtAdresseImapSent = nullptr;
    QLineEdit* edtNomUtilisateurUndelivered = nullptr;
    QLineEdit* edtMotPasseUndelivered = nullptr;
    QLineEdit* edtHostImapUndelivered = nullptr;
    QLineEdit* edtAdresseEmailUndelivered = nullptr;
    QLineEdit* edtNomUtilisateurSendEmailing = nullptr;
    QLineEdit* edtMotPasseSendEmailing = nullptr;
    QLineEdit* edtAdresseEmailSendEmailing = nullptr;
    QLineEdit* edtEmailRepondreASendEmailing = nullptr;
    QLineEdit* edtNomEnClairSendEmailing = nullptr;
    QCheckBox* cacServeurSmtpSpecifique = nullptr;
    QLineEdit* edtHostSMTPEmailing = nullptr;
    QLineEdit* edtPortSMTPEmailing = nullptr;
    QComboBox* cboConnexionChiffreeEmailing = nullptr;
    QCheckBox* cacAuthentificationRequiseEmailing = nullptr;
    QCheckBox* cacDesactiverControleCertificatEmailing = nullptr;
    QCheckBox* cacDebugEmailing = nullptr;
    QLineEdit* edtNomUtilisateurSendNotification = nullptr;
    QLineEdit* edtMotPasseSendNotification = nullptr;
    QLineEdit* edtAdresseEmailSendNotification = nullptr;
    QLineEdit* edtNomEnClairSendNotification = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
