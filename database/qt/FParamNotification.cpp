/*
 * Edits the notification settings of one table in a modal dialog: an on/off flag, three channels,
 * a QRB file and six formulas. The constructor shows the caller's values, EditeFormule writes an
 * accepted formula straight into the caller's parameters, and ValideOk writes the flag, channels
 * and QRB at the end. Since formulas are stored before OK, the caller has to pass a working copy.
 * One index from 0 to 5 ties together the description table, the buttons, the displays and the
 * parameter fields.
 */
#include "database/qt/FParamNotification.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "database/qt/OutilsRequetes.h"
#include "dossier/DossierOuvert.h"
#include "dossier/EchappementsConfig.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/AssistantsDonnees.h"
#include "formula/qt/FDlgFml.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;
using outils_bdd::Bouton;
using outils_bdd::Case;

TFenParamNotification* FenParamNotification = nullptr;

namespace {

using plat::Q;

// Text and object names for one formula row. The object names go to setObjectName, so they have to
// stay unique within the dialog for a lookup by name to work.
struct DescFormule {
    const char* bouton;
    std::string_view libelleBouton;
    const char* affichage;
    std::string_view explication;
};

// The position in this table is the formula's identity: Formule(i) must return the field described
// by entry i. Moving an entry here without moving it there would make a button edit another
// formula, for example index 2 is the SMS text in both places.
const DescFormule Formules[6] = {
    {"btnTitreNotification", "Titre (écran et emails)"_ansi, "memoAffTitreAffiche",
     "Formule rendant le titre de la notification "},
    {"btnMessageNotification", "Message (écran et emails)"_ansi, "memoAffMessageAffiche",
     "Formule rendant le contenu de la notification (format html ou brut) "},
    {"btnMessageSms", "Message (sms)", "memoAffMessageSms",
     "Formule rendant le contenu de la notification (message court au format brut) "},
    {"btnUtilisateurEmetteur", "Code utilisateur émetteur"_ansi, "memoAffEmetteur",
     "Formule rendant le code de l'utilisateur émetteur (par défaut le code de l'utilisateur courant)"_ansi},
    {"btnUtilisateursDestinataires", "Liste codes utilisateurs destinataires", "memoAffDestinataires",
     "Formule rendant les codes des utilisateurs destinataires ; plusieurs destinataires attendus sous la forme "
     "d'un texte \"Code1;Code2;...\""_ansi},
    {"btnDateHeureDeclenchement", "Date/heure notification", "memoAffDateHeureDeclenchement",
     "Formule rendant une date + heure à partir de laquelle la notification sera déclenchée. LAISSER VIDE POUR "
     "NOTIFICATION IMMEDIATE."_ansi},
};

} // namespace

// Keeps the two pointers without taking ownership, so the caller's flag and parameters must
// outlive the dialog. The field list is ignored; EditeFormule asks for the fields by table name
// instead.
TFenParamNotification::TFenParamNotification(QWidget* proprietaire, bool* active, TParamNotificationBDD* parametres,
                                             const TListeChamps& /*champs*/, const std::string& table)
    : plat::TDialogueBase(proprietaire), active_(active), parametres_(parametres), table_(table)
{
    setObjectName("TFenParamNotification");
    setWindowTitle("Notifications");
    auto* page = new QVBoxLayout(this);
    cacNotificationActivee = Case("cacNotificationActivee", "Notification activée"_ansi, *active);
    page->addWidget(cacNotificationActivee);
    // The starting states of these three boxes are provisional; the stored channel values replace
    // them further down.
    cacNotificationEcran = Case("cacNotificationEcran", "Message de notification à l'écran"_ansi, true);
    cacNotificationEmail = Case("cacNotificationEmail", "Message de notification par email", false);
    cacNotificationSms = Case("cacNotificationSms", "Message de notification par sms", false);
    for (QCheckBox* c : {cacNotificationEcran, cacNotificationEmail, cacNotificationSms})
        page->addWidget(c);
    auto* grille = new QGridLayout;
    // Formula i takes two grid rows: button and explanation on row 2*i, display under the
    // explanation on row 2*i+1. For i = 2 that is rows 4 and 5, so two formulas never share a row.
    for (int i = 0; i < 6; ++i) {
        const DescFormule& f = Formules[i];
        btnFormules[static_cast<size_t>(i)] = Bouton(f.bouton, f.libelleBouton);
        auto* m = new QPlainTextEdit;
        m->setObjectName(f.affichage);
        m->setReadOnly(true);
        m->setMaximumHeight(50);
        memoAffFormules[static_cast<size_t>(i)] = m;
        auto* l = new QLabel(Q(f.explication));
        l->setWordWrap(true);
        grille->addWidget(btnFormules[static_cast<size_t>(i)], 2 * i, 0);
        grille->addWidget(l, 2 * i, 1);
        grille->addWidget(m, 2 * i + 1, 1);
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked.
        connect(btnFormules[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { EditeFormule(i); });
    }
    page->addLayout(grille);
    page->addWidget(new QLabel("Nom du fichier QRB sur lequel se positionner :"));
    cboNomQRB = new QComboBox;
    cboNomQRB->setObjectName("cboNomQRB");
    page->addWidget(cboNomQRB);
    btnOk = Bouton("btnOk", "Ok");
    btnAnnuler = Bouton("btnAnnuler", "Annuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    // The clicked signal answers to user clicks and not to setChecked, which is why the
    // constructor also calls AppliqueActivation itself.
    connect(cacNotificationActivee, &QCheckBox::clicked, this, &TFenParamNotification::AppliqueActivation);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    cacNotificationActivee->setFocus();

    // The table's own channels and formulas are shown even when the QRB list cannot be made.
    cacNotificationEcran->setChecked(parametres->NotificationEcran);
    cacNotificationEmail->setChecked(parametres->NotificationEmail);
    cacNotificationSms->setChecked(parametres->NotificationSms);
    for (int i = 0; i < 6; ++i)
        memoAffFormules[static_cast<size_t>(i)]->setPlainText(Q(Formule(i)));
    // Must come before the early return below, otherwise a missing folder would leave the controls
    // enabled while the notification is off.
    AppliqueActivation();
    const std::string rep = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    bool existe = false;
    // The existe flag separates a missing folder from a folder with no matching file: the first
    // gives a message and an early return, the second an empty list that still counts as scanned.
    const std::vector<std::string> fichiers = FichiersCertificat(rep, &existe);
    if (!existe) {
        plat::Messages().Information("", plat::Complete("Répertoire inexistant : [%s]"_ansi, {plat::CheminAffichage(RepertoireConfig(rep))}));
        return;
    }
    // Set only once the folder has been found. While it is false, ValideOk leaves NomQRB alone, so
    // an empty combo cannot erase the stored file name.
    liste_ = true;
    for (const std::string& f : fichiers)
        cboNomQRB->addItem(Q(f));
    // The stored name is selected after the entries are added, since there is nothing to select
    // before.
    outils_bdd::Choisit(cboNomQRB, parametres->NomQRB);
}

// Maps an index to the matching string in the caller's parameters and returns a reference, so the
// same call serves to read and to assign. There is no range check: i must be 0 to 5, in the order
// of Formules.
std::string& TFenParamNotification::Formule(int i)
{
    TParamNotificationBDD& p = *parametres_;
    std::string* champs[] = {&p.TitreNotification, &p.MessageNotification, &p.MessageSms,
                             &p.UtilisateurEmetteur, &p.UtilisateursDestinataires, &p.DateHeureDeclenchement};
    return *champs[i];
}

// Greys out the formula buttons, channels and QRB list when the notification is off. The values
// stay in place, so ticking the box again brings them back unchanged.
void TFenParamNotification::AppliqueActivation()
{
    const bool actif = cacNotificationActivee->isChecked();
    for (QPushButton* b : btnFormules)
        b->setEnabled(actif);
    for (QWidget* w : std::initializer_list<QWidget*>{cboNomQRB, cacNotificationEcran, cacNotificationEmail,
                                                      cacNotificationSms})
        w->setEnabled(actif);
}

void TFenParamNotification::EditeFormule(int i)
{
    TListeTabStrings champs;
    // Without an open database description the editor still runs, with an empty field list.
    if (GestionnaireBDD)
        GestionnaireBDD->ListeChampsDetailles(champs, table_, false);
    // The editor works on a local copy; cancelling returns before the assignment, so parameter and
    // display both keep the former formula.
    std::string formule = Formule(i);
    TDlgFormule dialogue(this, &formule, nullptr, &champs);
    if (!dialogue.Execute())
        return;
    Formule(i) = formule;
    memoAffFormules[static_cast<size_t>(i)]->setPlainText(Q(formule));
}

// Returns false with a message at the first formula that fails, before the flag or the channels
// are written. The formulas are checked even when the notification is off, since they are kept
// either way.
bool TFenParamNotification::ValideOk()
{
    // Each formula must read back as itself from the notification item of config.conf.
    for (int i = 0; i < 6; ++i) {
        if (!TexteRelu(Formule(i), PlaceTexteConfig::Notification)) {
            plat::Messages().Information(
                "VantorTool", "Une formule de notification ne peut pas contenir les textes %virgule% ou %pointVirgule%, "
                              "ni leur début suivi d'un séparateur, ni une barre oblique inverse devant un séparateur "
                              "ou à la fin : elle serait relue autrement"_ansi);
            return false;
        }
    }
    // When the notification is switched off, the channels and the QRB keep their stored values and
    // just the flag changes, so a later activation finds them again.
    if (cacNotificationActivee->isChecked()) {
        parametres_->NotificationEcran = cacNotificationEcran->isChecked();
        parametres_->NotificationEmail = cacNotificationEmail->isChecked();
        parametres_->NotificationSms = cacNotificationSms->isChecked();
        // Without the QRB list (folder not scanned) the QRB stays as it was.
        if (liste_)
            parametres_->NomQRB = outils_bdd::Choix(cboNomQRB);
    }
    *active_ = cacNotificationActivee->isChecked();
    return true;
}

bool EditeNotificationTable(QWidget* proprietaire, bool& active, TParamNotificationBDD& parametres,
                            const TListeChamps& champs, const std::string& nomTable)
{
    TFenParamNotification dialogue(proprietaire, &active, &parametres, champs, nomTable);
    return outils_bdd::Execute(dialogue, FenParamNotification);
}
