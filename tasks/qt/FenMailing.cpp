/*
 * Edits a mailing task: where the message comes from, its data file, the sending pace, tracking,
 * and the zones used for test and return addresses. The constructor loads valeurs_ from an
 * existing block before creating the controls, since the edits and check boxes take their first
 * state from it. Formula fields work on the strings of valeurs_ by address, whereas the other
 * controls are copied back at the end. That copy is split in two: VerifieParametres stores the
 * message source and memo zone, EcritParametres the rest, so the check has to run before the
 * write.
 */
#include "tasks/qt/FenMailing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/Textes.h"
#include "tasks/TextesMail.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesMail.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/FenParamDesabonnement.h"

namespace {
namespace tx = textes::mail;
// Positions in the radio group that locates the message, in the order of its captions. The task
// itself stores a boolean, with Memo as true.
enum { Fichier = 0, Memo = 1 };

// With chiffres set, typing is limited to digits, yet the field may be left empty and has no upper
// limit. The initial text is not filtered, so a stored value with other characters is shown as it
// is. The edit owns its validator.
QLineEdit* Edition(QWidget* parent, const char* nom, const std::string& texte, bool chiffres)
{
    auto* e = new QLineEdit(plat::VersQString(texte), parent);
    e->setObjectName(nom);
    if (chiffres)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
    return e;
}

// A digit edit between its caption and its unit.
QHBoxLayout* LigneNombre(QWidget* parent, std::string_view libelle, QLineEdit* edition, std::string_view unite)
{
    // Created without a parent: the caller's addLayout takes ownership of it.
    auto* ligne = new QHBoxLayout;
    ligne->addWidget(LibelleMail(parent, libelle, nullptr, false));
    ligne->addWidget(edition);
    ligne->addWidget(LibelleMail(parent, unite, nullptr, false));
    ligne->addStretch();
    return ligne;
}

void Information(std::string_view texte)
{
    plat::Messages().Information(textes::taches::TitreApplication, texte);
}
} // namespace

TFenMailing::TFenMailing(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, tx::TitreMailing, MotTypeLien(code_lien::Emailing))
{
    // Loading lasts until the constructor ends, and the siCharge handler below ignores signals
    // during that time.
    plat::TChargementDialogue chargement(*this);
    if (const TtplBlocQRB* bloc = BlocExistant())
        valeurs_.Lit(*bloc);

    auto* cadre = new QGroupBox(plat::VersQString(tx::GroupeLocalisationMessage), this);
    grpLocalisationMessage =
        new TGroupeRadio({plat::VersQString(tx::MessageFichier), plat::VersQString(tx::MessageMemo)}, 2, cadre);
    grpLocalisationMessage->setObjectName("grpLocalisationMessage");
    (new QVBoxLayout(cadre))->addWidget(grpLocalisationMessage);
    Corps()->addWidget(cadre);
    // The memo name is used again in AppliqueDispositions to hide this field, so the two must stay
    // the same.
    btnNomFichierMessageHTML = AjouteChampFormule(tx::NomFichierMessage, "btnNomFichierMessageHTML",
                                                  "memNomFichierMessageHTML", &valeurs_.FichierMessageHTML, true);
    // The caption is kept in a member so that it can be hidden together with its list when the
    // message comes from a file.
    lblZoneMemo = LibelleMail(this, tx::ZoneMemo, "lblZoneMemo", false);
    cboZoneMemo = ListeTache(this, "cboZoneMemo");
    auto* ligneMemo = new QHBoxLayout;
    ligneMemo->addWidget(lblZoneMemo);
    ligneMemo->addWidget(cboZoneMemo, 1);
    Corps()->addLayout(ligneMemo);
    btnNomFichierDonnees = AjouteChampFormule(tx::NomFichierDonnees, "btnNomFichierDonnees", "memNomFichierDonnees",
                                              &valeurs_.FichierDonnees, true);
    btnAideFichierDonnees = BoutonTache(this, tx::Aide, "btnAideFichierDonnees");
    // The width is set to the button's preferred height, which makes the small help button about
    // square.
    btnAideFichierDonnees->setFixedWidth(btnAideFichierDonnees->sizeHint().height());
    auto* ligneExemple = new QHBoxLayout;
    ligneExemple->addWidget(LibelleMail(this, tx::ExempleFichierDonnees), 1);
    ligneExemple->addWidget(btnAideFichierDonnees);
    Corps()->addLayout(ligneExemple);
    btnSujet = AjouteChampFormule(tx::Sujet, "btnSujet", "memSujet", &valeurs_.Sujet, true);
    btnRepertoireBasePiecesJointes =
        AjouteChampFormule(tx::RepertoireBasePJ, "btnRepertoireBasePiecesJointes", "memRepertoireBasePiecesJointes",
                           &valeurs_.RepertoireBasePiecesJointes, true);
    btnPiecesJointes =
        AjouteChampFormule(tx::PiecesJointes, "btnPiecesJointes", "memPiecesJointes", &valeurs_.PiecesJointes, true);

    // These edits hold a copy of the text, unlike the formula fields: what is typed reaches
    // valeurs_ in EcritParametres. The three digit values remain strings throughout, with no
    // conversion to a number.
    edtDureeAttente = Edition(this, "edtDureeAttente", valeurs_.DureeAttente, true);
    edtNbMailsLot = Edition(this, "edtNbMailsLot", valeurs_.NbMailsLot, true);
    edtDelaiEntre2Lots = Edition(this, "edtDelaiEntre2Lots", valeurs_.DelaiEntre2Lots, true);
    edtUrlGestionnaireTracking = Edition(this, "edtUrlGestionnaireTracking", valeurs_.UrlGestionnaireTracking, false);
    Corps()->addLayout(LigneNombre(this, tx::DureeAttente, edtDureeAttente, tx::Secondes));
    Corps()->addLayout(LigneNombre(this, tx::NbMailsLot, edtNbMailsLot, ""));
    Corps()->addLayout(LigneNombre(this, tx::DelaiEntre2Lots, edtDelaiEntre2Lots, tx::Secondes));
    cacActivationTracking = CaseMail(this, tx::ActivationTracking, "cacActivationTracking");
    cacActivationTracking->setChecked(valeurs_.ActivationTracking);
    Corps()->addWidget(cacActivationTracking);
    Corps()->addWidget(LibelleMail(this, tx::UrlGestionnaireTracking));
    Corps()->addWidget(edtUrlGestionnaireTracking);
    btnParametresDesabonnement = BoutonTache(this, tx::ParametresDesabonnement, "btnParametresDesabonnement");
    Corps()->addWidget(btnParametresDesabonnement, 0, Qt::AlignLeft);

    cboZoneCleUnique = ListeTache(this, "cboZoneCleUnique");
    cacEmailTest = CaseMail(this, tx::EmailTest, "cacEmailTest");
    cacEmailTest->setChecked(valeurs_.EmailTestOk);
    lblZoneEmailTest = LibelleMail(this, tx::ZoneEmailTest, "lblZoneEmailTest", false);
    cboZoneEmailTest = ListeTache(this, "cboZoneEmailTest");
    cacEmailUrlRetour = CaseMail(this, tx::EmailRetour, "cacEmailUrlRetour");
    cacEmailUrlRetour->setChecked(valeurs_.EmailUrlRetour);
    lblEmailUrlRetour = LibelleMail(this, tx::ZoneEmailRetour, "lblEmailUrlRetour", false);
    cboEmailUrlRetour = ListeTache(this, "cboEmailUrlRetour");
    // The captions of the two optional zones are passed as label widgets rather than as strings,
    // so that AppliqueDispositions can hide them with their lists.
    auto* zones = new QFormLayout;
    zones->addRow(LibelleMail(this, tx::ZoneCleUnique, nullptr, false), cboZoneCleUnique);
    zones->addRow(cacEmailTest);
    zones->addRow(lblZoneEmailTest, cboZoneEmailTest);
    zones->addRow(cacEmailUrlRetour);
    zones->addRow(lblEmailUrlRetour, cboEmailUrlRetour);
    Corps()->addLayout(zones);
    Corps()->addStretch();
    resize(680, 820);

    // The zone lists: memo zones for the message, every value zone for the others.
    TListeTabStrings recensement;
    // Without a current QRB the census stays empty and the dialog still opens, with no zones to
    // offer.
    if (StructureQRBCourante)
        StructureQRBCourante->RecenseZones(recensement, false, true, false, false);
    recensement.TrieCroissant();
    const std::vector<std::string> toutes = ZonesDuType(recensement, "");
    RemplitListe(cboZoneMemo, ZonesDuType(recensement, tx::LibelleMemo), false);
    // The same zones serve three lists, so they are gathered once and passed unchanged to each.
    for (QComboBox* c : {cboZoneCleUnique, cboZoneEmailTest, cboEmailUrlRetour})
        RemplitListe(c, toutes, false);
    // Selection has to follow the filling of the lists. Despite its name, Corps holds the
    // identifier of the memo zone chosen here, not the text of the message.
    SelectionneExact(cboZoneMemo, valeurs_.Corps);
    SelectionneExact(cboZoneCleUnique, valeurs_.IdZoneCleUnique);
    SelectionneExact(cboZoneEmailTest, valeurs_.IdZoneEmailTest);
    SelectionneExact(cboEmailUrlRetour, valeurs_.IdZoneEmailRetour);
    // Turns the stored boolean into a radio position, after which the layout is applied directly,
    // as no signal is connected yet.
    grpLocalisationMessage->FixeItemIndex(valeurs_.MessageDansMemo ? Memo : Fichier);
    AppliqueDispositions();

    // One handler serves the radio group and both check boxes, because AppliqueDispositions
    // recomputes the whole layout from the controls whichever of them changed.
    auto siCharge = [this] {
        if (!EnChargement())
            AppliqueDispositions();
    };
    connect(grpLocalisationMessage, &TGroupeRadio::ClicUtilisateur, this, siCharge);
    connect(cacEmailTest, &QCheckBox::clicked, this, siCharge);
    connect(cacEmailUrlRetour, &QCheckBox::clicked, this, siCharge);
    connect(btnAideFichierDonnees, &QPushButton::clicked, this, [] { Information(tx::AideFichierDonnees); });
    // The unsubscribe settings are edited through a pointer into valeurs_, so nothing has to be
    // copied when the dialog closes. They reach the task block only when this editor writes its
    // own parameters.
    connect(btnParametresDesabonnement, &QPushButton::clicked, this, [this] {
        TFenParamDesabonnement dialogue(this, &valeurs_.Desabonnement);
        dialogue.exec();
    });
    // The radio group is in this list along with the buttons.
    ActiveApresDelai({btnNomFichierMessageHTML, btnNomFichierDonnees, btnSujet, btnRepertoireBasePiecesJointes,
                      btnPiecesJointes, btnParametresDesabonnement, grpLocalisationMessage});
}

// Derives visibility from the present state of the controls alone, so it can be called again at
// any time. Hidden controls keep their contents: switching from file to memo and back shows the
// earlier file formula again. With no radio button selected, the file layout is shown.
void TFenMailing::AppliqueDispositions()
{
    const bool memo = grpLocalisationMessage->ItemIndex() == Memo;
    Affiche({btnNomFichierMessageHTML, findChild<QWidget*>("memNomFichierMessageHTML")}, !memo);
    Affiche({lblZoneMemo, cboZoneMemo}, memo);
    Affiche({lblZoneEmailTest, cboZoneEmailTest}, cacEmailTest->isChecked());
    Affiche({lblEmailUrlRetour, cboEmailUrlRetour}, cacEmailUrlRetour->isChecked());
}

// Does more than check: it stores the memo zone and the message source in valeurs_, which
// EcritParametres does not do. Writing without this call first would save the values loaded at
// opening for these two.
bool TFenMailing::VerifieParametres(const std::string&)
{
    valeurs_.Corps = TexteChoisi(cboZoneMemo);
    valeurs_.MessageDansMemo = grpLocalisationMessage->ItemIndex() == Memo;
    // Only the chosen source is required. In file mode an empty formula stops the OK, while an
    // empty memo zone goes through; in memo mode it is the reverse.
    if (!valeurs_.MessageDansMemo && valeurs_.FichierMessageHTML.empty()) {
        Information(tx::FichierHtmlObligatoire);
        return false;
    }
    if (valeurs_.MessageDansMemo && valeurs_.Corps.empty()) {
        Information(tx::ZoneMemoObligatoire);
        return false;
    }
    return true;
}

void TFenMailing::EcritParametres(TtplBlocQRB& bloc)
{
    // The texts are taken over as typed: "030" stays "030" and an empty edit gives an empty
    // string, so whoever uses the values must allow for both.
    valeurs_.DureeAttente = plat::DepuisQString(edtDureeAttente->text());
    valeurs_.NbMailsLot = plat::DepuisQString(edtNbMailsLot->text());
    valeurs_.DelaiEntre2Lots = plat::DepuisQString(edtDelaiEntre2Lots->text());
    valeurs_.UrlGestionnaireTracking = plat::DepuisQString(edtUrlGestionnaireTracking->text());
    valeurs_.ActivationTracking = cacActivationTracking->isChecked();
    valeurs_.IdZoneCleUnique = TexteChoisi(cboZoneCleUnique);
    valeurs_.EmailTestOk = cacEmailTest->isChecked();
    // The zone is stored even if its check box is off and the list hidden, so the choice is still
    // in valeurs_ beside a false EmailTestOk. The return address zone below is treated alike.
    valeurs_.IdZoneEmailTest = TexteChoisi(cboZoneEmailTest);
    valeurs_.EmailUrlRetour = cacEmailUrlRetour->isChecked();
    valeurs_.IdZoneEmailRetour = TexteChoisi(cboEmailUrlRetour);
    // Comes last because it writes what the lines above have gathered. The reminder about tracking
    // is passed as a callback, leaving it to Ecrit whether to show it; the lambda captures nothing
    // and so does not depend on this dialog.
    valeurs_.Ecrit(bloc, [] { Information(tx::RappelTracking); });
}
