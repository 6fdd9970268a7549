/*
 * Lets the user pick, create or edit the task attached to an event, or detach it by answering No.
 * The constructor loads the tasks into liens_, then ActualiseListeLiens sets the filter, the
 * drop-down and the Yes/No choice from cleCourante_. The create and edit handlers go through the
 * dispatch, settle cleCourante_, reload liens_ and call ActualiseListeLiens again; the order
 * matters, since that method looks the key up in the reloaded list. The caller's key is written
 * only in ValideOk, so cancelling leaves it as it was.
 */
#include "tasks/qt/FenListeLiens.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenTableauLiens.h"

namespace {
namespace tx = textes::taches;

QComboBox* Liste(QWidget* parent, const char* nom)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->setMaxVisibleItems(20);
    return c;
}

// A drop-down painted white, or grey while it is not used.
void Peint(QComboBox* c, bool blanc)
{
    QPalette p = c->palette();
    const QColor couleur = blanc ? QColor(Qt::white) : QColor(192, 192, 192);
    p.setColor(QPalette::Base, couleur);
    p.setColor(QPalette::Button, couleur);
    c->setPalette(p);
}

} // namespace

// A null `cle` opens the dialog without a current task, and ValideOk then writes nothing back.
TFenListeLiens::TFenListeLiens(QWidget* proprietaire, TtplBlocQRB* blocCourant, std::string* cle, int typePreselectionne)
    : TDialogueBase(proprietaire), blocCourant_(blocCourant), cleAppelant_(cle), cleCourante_(cle ? *cle : ""),
      typePreselectionne_(typePreselectionne)
{
    setWindowTitle(plat::VersQString(tx::TitreListeLiens));
    resize(560, 230);
    cboLiens = Liste(this, "cboLiens");
    cboTypeLien = Liste(this, "cboTypeLien");
    auto* grpTypeAssociation = new QGroupBox(plat::VersQString(tx::GroupeAssociation), this);
    grpTypeAssociation->setObjectName("grpTypeAssociation");
    rbOui = new QRadioButton(plat::VersQString(tx::Oui), grpTypeAssociation);
    rbOui->setObjectName("rbOui");
    rbNon = new QRadioButton(plat::VersQString(tx::Non), grpTypeAssociation);
    rbNon->setObjectName("rbNon");
    // No is the starting state; ActualiseListeLiens switches to Yes only when the current key is
    // found among the tasks.
    rbNon->setChecked(true);
    auto* lignesRadio = new QHBoxLayout(grpTypeAssociation);
    lignesRadio->addWidget(rbOui);
    lignesRadio->addWidget(rbNon);
    btnAjouterLien = BoutonTache(this, tx::CreerTache, "btnAjouterLien");
    btnModifierAutreLien = BoutonTache(this, tx::ModifierAutreTache, "btnModifierAutreLien");
    btnModifierLienCourant = BoutonTache(this, "...", "btnModifierLienCourant");
    btnModifierLienCourant->setToolTip(plat::VersQString(tx::BulleModifierTache));
    btnOK = BoutonTache(this, tx::Ok, "btnOK");
    btnOK->setDefault(true);
    btnAnnuler = BoutonTache(this, tx::Annuler, "btnAnnuler");

    auto* grille = new QGridLayout;
    grille->addWidget(new QLabel(plat::VersQString(tx::TacheAExecuter), this), 0, 0);
    grille->addWidget(cboLiens, 0, 1);
    grille->addWidget(btnModifierLienCourant, 0, 2);
    grille->addWidget(new QLabel(plat::VersQString(tx::FiltrageType), this), 1, 0);
    grille->addWidget(cboTypeLien, 1, 1);
    grille->setColumnStretch(1, 1);
    auto* actions = new QHBoxLayout;
    actions->addWidget(btnAjouterLien);
    actions->addWidget(btnModifierAutreLien);
    actions->addStretch();
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(grpTypeAssociation);
    disposition->addLayout(grille);
    disposition->addLayout(actions);
    disposition->addStretch();
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));

    connect(btnOK, &QPushButton::clicked, this, &TFenListeLiens::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenListeLiens::reject);
    connect(rbOui, &QRadioButton::clicked, this, &TFenListeLiens::ActualiseEtatAssociation);
    connect(rbNon, &QRadioButton::clicked, this, &TFenListeLiens::ActualiseEtatAssociation);
    // Qt emits activated only for a user's choice, so the setCurrentIndex calls made while
    // refilling don't re-enter these handlers.
    connect(cboTypeLien, &QComboBox::activated, this, &TFenListeLiens::cboTypeLienChange);
    connect(cboLiens, &QComboBox::activated, this, &TFenListeLiens::cboLiensChange);
    connect(btnAjouterLien, &QPushButton::clicked, this, &TFenListeLiens::btnAjouterLienClick);
    connect(btnModifierLienCourant, &QPushButton::clicked, this, &TFenListeLiens::btnModifierLienCourantClick);
    connect(btnModifierAutreLien, &QPushButton::clicked, this, &TFenListeLiens::btnModifierAutreLienClick);

    // Item 0 is "all" and the kinds follow in code order, so an index in this list equals the kind
    // code: code 3 sits at index 3. ActualiseListeLiens relies on this when it passes a code to
    // setCurrentIndex.
    cboTypeLien->addItem(plat::VersQString(tx::Tous));
    for (int code = 1; code <= NombreTypesLiens; ++code)
        cboTypeLien->addItem(plat::VersQString(DonneLibelleTypeLien(code)));
    cboTypeLien->setCurrentIndex(0);
    ChargeListeLiens(liens_);
    ActualiseListeLiens();
}

// A current key that exists wins over the preselected kind, and the lists then open on that task's
// own kind. If the key is empty or matches no task, a preselected code from 1 to NombreTypesLiens
// filters the list, while a value outside that range, such as -1, shows the tasks of all kinds.
void TFenListeLiens::ActualiseListeLiens()
{
    if (const TStructTplLien* lien = cleCourante_.empty() ? nullptr : TrouveStructLien(cleCourante_, liens_)) {
        RemplitListeTaches(lien->CodeType);
        // findText gives -1 for a key that isn't in the list; max turns it into 0, the blank
        // entry.
        cboLiens->setCurrentIndex(std::max(0, cboLiens->findText(plat::VersQString(cleCourante_), Qt::MatchExactly)));
        cboTypeLien->setCurrentIndex(lien->CodeType);
        rbOui->setChecked(true);
    } else if (typePreselectionne_ < 1 || typePreselectionne_ > NombreTypesLiens) {
        cboTypeLien->setCurrentIndex(0);
        RemplitListeTaches(0);
    } else {
        cboTypeLien->setCurrentIndex(typePreselectionne_);
        cboTypeLien->setEnabled(false);
        RemplitListeTaches(typePreselectionne_);
    }
    // setChecked emits no clicked signal, so the enabled states and colours must be brought up to
    // date by an explicit call.
    ActualiseEtatAssociation();
}

// Rebuilds cboLiens with the tasks of kind `code`, 0 taking them all. The selection ends on the
// blank entry, so a caller that wants a task selected must do it afterwards.
void TFenListeLiens::RemplitListeTaches(int code)
{
    std::vector<std::string> cles;
    for (const auto& l : liens_)
        if (code == 0 || l->CodeType == code)
            cles.push_back(l->NomCle);
    // The list is sorted as the control sorts: without regard to case.
    std::stable_sort(cles.begin(), cles.end(), [](const std::string& a, const std::string& b) {
        // Keys that differ only by case compare equal here, and the stable sort leaves them in the
        // order of liens_.
        return plat::MajusculesAnsi(a) < plat::MajusculesAnsi(b);
    });
    cboLiens->clear();
    // The blank entry holds index 0 for "no task", so real tasks start at index 1; cboLiensChange
    // and ActualiseEtatAssociation count on it.
    cboLiens->addItem(QString());
    for (const std::string& c : cles)
        cboLiens->addItem(plat::VersQString(c));
}

void TFenListeLiens::ActualiseEtatAssociation()
{
    const bool oui = rbOui->isChecked();
    cboLiens->setEnabled(oui);
    cboTypeLien->setEnabled(oui);
    btnModifierLienCourant->setEnabled(oui);
    // Going back to the blank entry makes CleSelectionnee return "", which is how a No reaches the
    // caller on OK.
    if (!oui)
        cboLiens->setCurrentIndex(0);
    Peint(cboLiens, oui);
    Peint(cboTypeLien, oui);
}

std::string TFenListeLiens::CleSelectionnee() const
{
    return cboLiens->currentIndex() < 0 ? std::string() : plat::DepuisQString(cboLiens->currentText());
}

void TFenListeLiens::cboTypeLienChange()
{
    // Refilling drops the selected task, so one must be chosen again after a change of filter, or
    // OK gives an empty key.
    RemplitListeTaches(CodeDuLibelleLien(plat::DepuisQString(cboTypeLien->currentText())));
}

void TFenListeLiens::cboLiensChange()
{
    if (cboLiens->currentIndex() > 0 && !cboLiens->currentText().isEmpty())
        return;
    // Choosing the blank entry counts as answering No.
    rbNon->setChecked(true);
    ActualiseEtatAssociation();
}

bool TFenListeLiens::ValideOk()
{
    cleCourante_ = CleSelectionnee();
    if (cleAppelant_)
        *cleAppelant_ = cleCourante_;
    return true;
}

// An empty key asks nothing. If the user declines, cleCourante_ keeps its value and the dialog
// comes back on the former task.
void TFenListeLiens::ProposeAssociation(const std::string& cle, std::string_view titre, std::string_view modele)
{
    if (!cle.empty() && plat::Messages().Question(titre, plat::Complete(modele, {cle})))
        cleCourante_ = cle;
}

void TFenListeLiens::btnAjouterLienClick()
{
    std::string recu;
    // A preselected kind is imposed on the new task; 0 or a negative value is passed as -1, which
    // leaves the kind open.
    if (!CreeLien(this, blocCourant_, false, &recu, typePreselectionne_ > 0 ? typePreselectionne_ : -1, false))
        return;
    ProposeAssociation(recu, tx::TitreNouvelleTache, tx::FmtAssocieNouvelle);
    ChargeListeLiens(liens_);
    ActualiseListeLiens();
}

// A key with no task in liens_ returns false without opening an editor.
bool TFenListeLiens::Modifie(const std::string& cle, std::string& recu)
{
    const TStructTplLien* lien = TrouveStructLien(cle, liens_);
    return lien && ModifieLien(this, lien, blocCourant_, cle, &recu);
}

void TFenListeLiens::btnModifierLienCourantClick()
{
    if (cboLiens->currentIndex() < 0)
        return;
    cleCourante_ = CleSelectionnee();
    std::string recu;
    if (!Modifie(cleCourante_, recu))
        return;
    // The editor may have given the task another key; taking the one it returned lets
    // ActualiseListeLiens find the task after the reload.
    cleCourante_ = recu;
    ChargeListeLiens(liens_);
    ActualiseListeLiens();
}

void TFenListeLiens::btnModifierAutreLienClick()
{
    std::string choisie;
    {
        // The inner block destroys the table before the editor opens; only the chosen key outlives
        // it.
        TFenTableauLiens tableau(this, &choisie);
        if (tableau.exec() != ResultatOk)
            return;
    }
    std::string recu;
    if (!Modifie(choisie, recu))
        return;
    ProposeAssociation(recu, tx::TitreTacheModifiee, tx::FmtAssocieModifiee);
    ChargeListeLiens(liens_);
    ActualiseListeLiens();
}
