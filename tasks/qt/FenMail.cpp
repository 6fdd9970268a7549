/*
 * Edits one e-mail task through a dialog whose working state is valeurs_. The constructor loads an
 * existing block into it, hands the address of each formula text to its own field, and fills the
 * remaining controls from the stored values. AppliqueType then shows the rows that suit the chosen
 * way of sending, at opening and after each change of type. VerifieParametres tests the formula
 * texts directly in valeurs_, while EcritParametres first copies the radio group, check box and
 * lists there and then has valeurs_ write itself into the block.
 */
#include "tasks/qt/FenMail.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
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
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/FenMailPiecesJointes.h"

namespace {
namespace tx = textes::mail;

// The check-box zones of the census, after an empty entry.
std::vector<std::string> ZonesCases(const TListeTabStrings& zones)
{
    // The empty entry at index 0 lets the user choose no zone, since both lists that use this are
    // optional.
    std::vector<std::string> ids = ZonesDuType(zones, tx::LibelleCaseACocher);
    ids.insert(ids.begin(), std::string());
    return ids;
}

// Passes a filled text silently and reports an empty one with the given message. The test is on
// length alone, so a text made of blanks counts as filled.
bool Obligatoire(const std::string& valeur, std::string_view message)
{
    if (!valeur.empty())
        return true;
    plat::Messages().Information(textes::taches::TitreApplication, message);
    return false;
}
} // namespace

TFenMail::TFenMail(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreEmail, MotTypeLien(code_lien::Email))
{
    plat::TChargementDialogue chargement(*this);
    // Without a current QRB, zones_ simply stays empty. The sort comes before ZonesCases reads the
    // rows, so both lists below are built from sorted zones.
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(zones_, false, true, false, false);
    zones_.TrieCroissant();
    // A null block means there is nothing to load, and valeurs_ then keeps its initial values. The
    // pointer is tested again below before the controls are set from stored values.
    const TtplBlocQRB* bloc = BlocExistant();
    if (bloc)
        valeurs_.Lit(*bloc);

    auto* cadre = new QGroupBox(plat::VersQString(tx::GroupeType), this);
    // The position of a caption is the task type itself: valeurs_.Type is used as the index and
    // the index is compared with the TParamEmail constants. Reordering the captions without the
    // constants would change the meaning of stored tasks.
    grpTypeEmail = new TGroupeRadio(
        {plat::VersQString(tx::MailLocal), plat::VersQString(tx::MailSmtp), plat::VersQString(tx::MailOutlook)}, 3, cadre);
    grpTypeEmail->setObjectName("grpTypeEmail");
    (new QVBoxLayout(cadre))->addWidget(grpTypeEmail);
    Corps()->addWidget(cadre);
    // The field works on the string inside valeurs_ through its address, which is why
    // EcritParametres has no copy step for the formulas. The memo names matter too, as
    // AppliqueType finds three of them by name.
    btnDestinataire = AjouteChampFormule(tx::Destinataire, "btnDestinataire", "memDestinataire", &valeurs_.Destinataire, true);
    btnSujet = AjouteChampFormule(tx::Sujet, "btnSujet", "memSujet", &valeurs_.Sujet, true);
    btnCorps = AjouteChampFormule(tx::Corps, "btnCorps", "memCorps", &valeurs_.Corps, true);
    btnSignature = AjouteChampFormule(tx::Signature, "btnSignature", "memSignature", &valeurs_.Signature, true);
    btnDestinataireCC =
        AjouteChampFormule(tx::DestinataireCC, "btnDestinataireCC", "memDestinataireCC", &valeurs_.DestinataireCC, true);
    btnDestinataireBCC = AjouteChampFormule(tx::DestinataireBCC, "btnDestinataireBCC", "memDestinataireBCC",
                                            &valeurs_.DestinataireBCC, true);
    btnGestionPiecesJointes = BoutonTache(this, tx::PiecesJointes, "btnGestionPiecesJointes");
    cacSmtpSiVantorDriveAbsent = CaseMail(this, tx::SmtpSiDriveAbsent, "cacSmtpSiVantorDriveAbsent");
    cboZoneEnvoiDirectEmailOutlook = ListeTache(this, "cboZoneEnvoiDirectEmailOutlook");
    cboAccuseReception = ListeTache(this, "cboAccuseReception");
    lblZoneEnvoiDirect_[0] = LibelleMail(this, tx::ZoneEnvoiDirect, "lblZoneEnvoiDirectEmailOutlook");
    lblZoneEnvoiDirect_[1] = LibelleMail(this, tx::InfoEnvoiDirect, "lblInfoEnvoiDirectEmailOutlook");
    Corps()->addWidget(btnGestionPiecesJointes, 0, Qt::AlignLeft);
    Corps()->addWidget(cacSmtpSiVantorDriveAbsent);
    Corps()->addWidget(lblZoneEnvoiDirect_[0]);
    Corps()->addWidget(cboZoneEnvoiDirectEmailOutlook);
    Corps()->addWidget(lblZoneEnvoiDirect_[1]);
    Corps()->addWidget(LibelleMail(this, tx::ZoneAccuseReception, "lblAccuseReception"));
    Corps()->addWidget(cboAccuseReception);
    Corps()->addWidget(LibelleMail(this, tx::InfoAccuseReception, "lblInfoAccuseReception"));
    resize(640, 692);
    // Must be taken after the resize and before the first AppliqueType, which computes the dialog
    // height from it; a value still at 0 would give a height of 0.
    hauteurCreation_ = height();

    RemplitListe(cboZoneEnvoiDirectEmailOutlook, ZonesCases(zones_), false);
    RemplitListe(cboAccuseReception, ZonesCases(zones_), false);
    if (bloc) {
        cacSmtpSiVantorDriveAbsent->setChecked(valeurs_.SmtpSiVantorDriveAbsent);
        if (!valeurs_.ZoneEnvoiDirectEmailOutlook.empty())
            SelectionneExact(cboZoneEnvoiDirectEmailOutlook, valeurs_.ZoneEnvoiDirectEmailOutlook);
        if (!valeurs_.ZoneAccuseReception.empty())
            SelectionneExact(cboAccuseReception, valeurs_.ZoneAccuseReception);
    }
    // The click signal is connected further down, so the layout for the loaded type has to be
    // applied by an explicit call.
    grpTypeEmail->FixeItemIndex(valeurs_.Type);
    AppliqueType();

    connect(grpTypeEmail, &TGroupeRadio::ClicUtilisateur, this, &TFenMail::AppliqueType);
    connect(btnGestionPiecesJointes, &QPushButton::clicked, this, &TFenMail::btnGestionPiecesJointesClick);
    ActiveApresDelai({btnDestinataire, btnSujet, btnCorps});
    connect(Timer, &QTimer::timeout, this, &TFenMail::AppliqueType);
}

// Signature, copies and attachments appear for both Smtp and Outlook, the direct-sending controls
// for Outlook alone. An index that matches neither, such as no selection, gives the short local
// layout.
void TFenMail::AppliqueType()
{
    const int type = grpTypeEmail->ItemIndex();
    const bool serveur = type == TParamEmail::Smtp || type == TParamEmail::Outlook;
    // No member points to these memos, so they are looked up by the object names given in the
    // constructor. The result is used without a test: a name changed in one place must be changed
    // in the other.
    for (const char* memo : {"memSignature", "memDestinataireCC", "memDestinataireBCC"})
        findChild<QWidget*>(memo)->setVisible(serveur);
    Affiche({btnSignature, btnDestinataireCC, btnDestinataireBCC, btnGestionPiecesJointes}, serveur);
    const bool outlook = type == TParamEmail::Outlook;
    Affiche({cacSmtpSiVantorDriveAbsent, cboZoneEnvoiDirectEmailOutlook, lblZoneEnvoiDirect_[0], lblZoneEnvoiDirect_[1]},
            outlook);
    // The multiplication has to come first, because 323 / 692 is 0 in integers. With a creation
    // height of 692 the local layout gets 692 * 323 / 692 = 323; the width stays as the user left
    // it.
    resize(width(), serveur ? hauteurCreation_ : hauteurCreation_ * 323 / 692);
}

void TFenMail::btnGestionPiecesJointesClick()
{
    // The dialog writes into valeurs_.PJ itself when confirmed, so the result of exec needs no
    // handling and EcritParametres has nothing to copy for attachments.
    TFenMailPiecesJointes dialogue(this, &valeurs_.PJ, &zones_);
    dialogue.exec();
}

// The chain stops at the first empty text, so the user sees one message at a time. The three texts
// are required whatever the type; signature and copies are not checked.
bool TFenMail::VerifieParametres(const std::string&)
{
    return Obligatoire(valeurs_.Destinataire, tx::DestinataireObligatoire) &&
           Obligatoire(valeurs_.Sujet, tx::SujetObligatoire) && Obligatoire(valeurs_.Corps, tx::CorpsObligatoire);
}

void TFenMail::EcritParametres(TtplBlocQRB& bloc)
{
    // A negative index means no radio button is selected and is stored as MailLocal.
    valeurs_.Type = grpTypeEmail->ItemIndex() < 0 ? TParamEmail::MailLocal : grpTypeEmail->ItemIndex();
    valeurs_.SmtpSiVantorDriveAbsent = cacSmtpSiVantorDriveAbsent->isChecked();
    // Choices are copied even when the current type hides their lists, so Ecrit receives them for
    // every type.
    valeurs_.ZoneEnvoiDirectEmailOutlook = TexteChoisi(cboZoneEnvoiDirectEmailOutlook);
    valeurs_.ZoneAccuseReception = TexteChoisi(cboAccuseReception);
    valeurs_.Ecrit(bloc);
}
