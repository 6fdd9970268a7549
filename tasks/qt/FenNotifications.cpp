/*
 * Edits a notification whose settings live in valeurs_, loaded from the stored block before the
 * controls are built. Formula fields receive the addresses of members of valeurs_, while the radio
 * group and check boxes are copied into it by LitControles. Two panels, one for internal and one
 * for external recipients, are both built at the start, and AppliqueType shows one of them.
 * Validation and writing each call LitControles first, so both work on what the screen shows.
 */
#include "tasks/qt/FenNotifications.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TextesMail.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesMail.h"

namespace {
namespace tx = textes::mail;
// Positions in the radio group, in the order its captions are given. They differ from tx::Interne
// and tx::Externe, which are the captions themselves.
enum { Interne = 0, Externe = 1 };
} // namespace

TFenNotifications::TFenNotifications(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreNotifications, MotTypeLien(code_lien::Notifications))
{
    plat::TChargementDialogue chargement(*this);
    if (const TtplBlocQRB* bloc = BlocExistant())
        valeurs_.Lit(*bloc);
    // Must stay a reference: addresses of its fields are handed to the formula fields below, and
    // those of a local copy would dangle once the constructor ends.
    TParamNotifications& v = valeurs_;

    auto* cadre = new QGroupBox(plat::VersQString(tx::GroupeTypeNotification), this);
    grpTypeNotification =
        new TGroupeRadio({plat::VersQString(tx::Interne), plat::VersQString(tx::Externe)}, 2, cadre);
    grpTypeNotification->setObjectName("grpTypeNotification");
    (new QVBoxLayout(cadre))->addWidget(grpTypeNotification);
    lblInfoTypeNotification = LibelleMail(this, "", "lblInfoTypeNotification");
    Corps()->addWidget(cadre);
    Corps()->addWidget(lblInfoTypeNotification);

    std::vector<QPushButton*> boutons;
    // Adds one formula field to the given layout, under a label if there is one, and keeps its
    // button in boutons for the delayed activation at the end. The label is created on the dialog,
    // but adding it to a panel's layout moves it into that panel, so it is hidden along with it.
    auto champ = [&](QVBoxLayout* ou, std::string_view libelle, std::string_view bouton, const char* nomBouton,
                     const char* nomMemo, std::string* valeur) {
        if (!libelle.empty())
            ou->addWidget(LibelleMail(this, libelle));
        boutons.push_back(AjouteChampFormule(bouton, nomBouton, nomMemo, valeur, true, ou));
    };
    champ(Corps(), tx::LibelleEmetteur, tx::BoutonEmetteur, "btnUtilisateurEmetteur", "memoAffCodeUtilisateurEmetteur",
          &v.Emetteur);
    Corps()->addWidget(LibelleMail(this, tx::NoteEmetteur));
    champ(Corps(), tx::LibelleDateHeure, tx::BoutonDateHeure, "btnDateHeureDeclenchement",
          "memoAffDateHeureDeclenchement", &v.DateHeure);

    // Both panels keep their controls for the life of the dialog, so switching the type back and
    // forth loses no input.
    PanelInterne = new QWidget(this);
    PanelInterne->setObjectName("PanelInterne");
    auto* interne = new QVBoxLayout(PanelInterne);
    champ(interne, tx::LibelleDestinataires, tx::BoutonDestinataires, "btnCodesUtilisateursDestinataires",
          "memoAffCodesUtilisateursDestinataires", &v.CodesDestinataires);
    cacNotificationEcranInterne = CaseMail(PanelInterne, tx::NotificationEcran, "cacNotificationEcranInterne");
    cacNotificationEmailInterne = CaseMail(PanelInterne, tx::NotificationEmail, "cacNotificationEmailInterne");
    cacNotificationSmsInterne = CaseMail(PanelInterne, tx::NotificationSms, "cacNotificationSmsInterne");
    for (QCheckBox* c : {cacNotificationEcranInterne, cacNotificationEmailInterne, cacNotificationSmsInterne})
        interne->addWidget(c);
    champ(interne, tx::LibelleTitre, tx::BoutonTitre, "btnTitreEmailEcranInterne", "memoAffTitreEmailEcranInterne",
          &v.Interne.Titre);
    champ(interne, tx::LibelleMessage, tx::BoutonMessage, "btnMessageEmailEcranInterne",
          "memoAffMessageEmailEcranInterne", &v.Interne.Message);
    champ(interne, tx::LibelleMessageSms, tx::BoutonMessage, "btnMessageSmsInterne", "memoAffMessageSmsInterne",
          &v.Interne.MessageSms);

    PanelExterne = new QWidget(this);
    PanelExterne->setObjectName("PanelExterne");
    auto* externe = new QVBoxLayout(PanelExterne);
    champ(externe, tx::LibelleAdresses, tx::BoutonEmails, "btnEmailsDestinatairesExterne",
          "memoAffEmailsDestinatairesExterne", &v.AdressesEmail);
    cacNotificationEmailExterne = CaseMail(PanelExterne, tx::NotificationEmail, "cacNotificationEmailExterne");
    cacNotificationSmsExterne = CaseMail(PanelExterne, tx::NotificationSms, "cacNotificationSmsExterne");
    externe->addWidget(cacNotificationEmailExterne);
    externe->addWidget(cacNotificationSmsExterne);
    champ(externe, tx::LibelleTitre, tx::BoutonTitre, "btnTitreEmailExterne", "memoAffTitreEmailExterne", &v.Tiers.Titre);
    champ(externe, tx::LibelleMessage, tx::BoutonMessage, "btnMessageEmailExterne", "memoAffMessageEmailExterne",
          &v.Tiers.Message);
    champ(externe, tx::LibelleTelSms, tx::BoutonTelSms, "btnTelSmsExterne", "memoAffTelSmsDestinatairesExterne",
          &v.TelSms);
    champ(externe, tx::LibelleMessageSms, tx::BoutonMessage, "btnMessageSmsExterne", "memoAffMessageSmsExterne",
          &v.Tiers.MessageSms);
    Corps()->addWidget(PanelInterne);
    Corps()->addWidget(PanelExterne);
    Corps()->addStretch();
    resize(720, 860);

    cacNotificationEcranInterne->setChecked(v.EcranInterne);
    cacNotificationEmailInterne->setChecked(v.EmailInterne);
    cacNotificationSmsInterne->setChecked(v.SmsInterne);
    cacNotificationEmailExterne->setChecked(v.EmailExterne);
    cacNotificationSmsExterne->setChecked(v.SmsExterne);
    grpTypeNotification->FixeItemIndex(v.Externe ? Externe : Interne);
    // The click signal is connected only on the next line, so the panel for the loaded type has to
    // be chosen here.
    AppliqueType();
    connect(grpTypeNotification, &TGroupeRadio::ClicUtilisateur, this, &TFenNotifications::AppliqueType);

    // The formula buttons are kept out of the list given to ActiveApresDelai and handled by hand:
    // disabled now, enabled when Timer fires.
    for (QPushButton* b : boutons)
        b->setEnabled(false);
    ActiveApresDelai({});
    // The vector is captured by value because it is local to the constructor and is gone by the
    // time the timer fires.
    connect(Timer, &QTimer::timeout, this, [boutons] {
        for (QPushButton* b : boutons)
            b->setEnabled(true);
    });
}

// Any index other than Externe, including no selection, counts as internal; LitControles applies
// the same test, so the visible panel and the saved type agree.
void TFenNotifications::AppliqueType()
{
    const bool externe = grpTypeNotification->ItemIndex() == Externe;
    PanelExterne->setVisible(externe);
    PanelInterne->setVisible(!externe);
    lblInfoTypeNotification->setText(plat::VersQString(externe ? tx::InfoExterne : tx::InfoInterne));
}

// Copies all five boxes, those of the hidden panel included. Formulas need no copy, as their
// fields were given the addresses in valeurs_.
void TFenNotifications::LitControles()
{
    valeurs_.Externe = grpTypeNotification->ItemIndex() == Externe;
    valeurs_.EcranInterne = cacNotificationEcranInterne->isChecked();
    valeurs_.EmailInterne = cacNotificationEmailInterne->isChecked();
    valeurs_.SmsInterne = cacNotificationSmsInterne->isChecked();
    valeurs_.EmailExterne = cacNotificationEmailExterne->isChecked();
    valeurs_.SmsExterne = cacNotificationSmsExterne->isChecked();
}

bool TFenNotifications::VerifieParametres(const std::string&)
{
    // Without this, CanalChoisi would judge the boxes as they were when the dialog opened or was
    // last read.
    LitControles();
    if (valeurs_.CanalChoisi())
        return true;
    // The refusal names the kind of channel to tick, according to the type just read from the
    // screen.
    plat::Messages().Information(textes::taches::TitreApplication,
                                 valeurs_.Externe ? tx::CanalExterneObligatoire : tx::CanalInterneObligatoire);
    return false;
}

void TFenNotifications::EcritParametres(TtplBlocQRB& bloc)
{
    // Read again, so that writing does not depend on an earlier call to VerifieParametres.
    LitControles();
    // With no current structure, an empty name is passed instead of dereferencing a null pointer.
    valeurs_.Ecrit(bloc, StructureQRBCourante ? StructureQRBCourante->DonneNomRelatif() : std::string());
}
