/*
 * Edits a keyboard shortcut stored as a string. The constructor decodes it with LitRaccourci into
 * an on/off choice and two list positions, and btnOkClick encodes the same three values with
 * EcritRaccourci. In between, grpTypeClick keeps the two key lists enabled only while a shortcut
 * is wanted.
 */
#include "inspector/qt/FShortCut.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "inspector/ShortCut.h"
#include "inspector/TextesEditeurs.h"
#include "platform/qt/QtPlatform.h"

TFenShortCut* FenShortCut = nullptr;

namespace {

// Keeps the order of `entrees`, because TRaccourci stores positions in these lists and not their
// texts.
void Remplit(QComboBox* liste, const std::vector<std::string>& entrees)
{
    for (const std::string& e : entrees)
        liste->addItem(plat::VersQString(e));
}

} // namespace

// `raccourci` may be null: the dialog then opens as it would for an empty string, and OK writes
// nothing. Otherwise the string must outlive the dialog.
TFenShortCut::TFenShortCut(QWidget* proprietaire, std::string* raccourci)
    : plat::TDialogueBase(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), raccourci_(raccourci)
{
    namespace Tx = textes::editeurs;
    setWindowTitle(plat::VersQString(Tx::TitreRaccourci));
    setFixedSize(480, 168);

    grpType = new QGroupBox;
    grpType->setObjectName("grpType");
    rbAucunRaccourci = new QRadioButton(plat::VersQString(Tx::AucunRaccourci));
    rbAucunRaccourci->setObjectName("rbAucunRaccourci");
    rbRaccourciClavier = new QRadioButton(plat::VersQString(Tx::RaccourciClavier));
    rbRaccourciClavier->setObjectName("rbRaccourciClavier");
    groupeType_ = new QButtonGroup(this);
    groupeType_->addButton(rbAucunRaccourci, 0);
    groupeType_->addButton(rbRaccourciClavier, 1);
    auto* types = new QVBoxLayout(grpType);
    types->addWidget(rbAucunRaccourci);
    types->addWidget(rbRaccourciClavier);
    cboModifierKeys = new QComboBox;
    cboModifierKeys->setObjectName("cboModifierKeys");
    cboShortcutKeys = new QComboBox;
    cboShortcutKeys->setObjectName("cboShortcutKeys");
    cboShortcutKeys->setMaxVisibleItems(20);
    auto* note = new QLabel(plat::VersQString(Tx::NoteRaccourci));
    note->setWordWrap(true);
    btnOk = new QPushButton(plat::VersQString(Tx::Ok));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(plat::VersQString(Tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");
    btnOk->setDefault(true);

    auto* touches = new QHBoxLayout;
    touches->addWidget(cboModifierKeys);
    touches->addWidget(new QLabel(QStringLiteral("+")));
    touches->addWidget(cboShortcutKeys);
    auto* droite = new QVBoxLayout;
    droite->addLayout(touches);
    droite->addWidget(note);
    auto* haut = new QHBoxLayout;
    haut->addWidget(grpType);
    haut->addLayout(droite, 1);
    auto* bas = plat::LigneBoutons({btnOk, btnAnnuler});
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(haut);
    principal->addStretch();
    principal->addLayout(bas);

    connect(btnOk, &QPushButton::clicked, this, &TFenShortCut::btnOkClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // idClicked reports user clicks only. The setChecked done while loading doesn't emit it, hence
    // the direct call to grpTypeClick further down.
    connect(groupeType_, &QButtonGroup::idClicked, this, &TFenShortCut::grpTypeClick);

    plat::TChargementDialogue chargement(*this);
    // The lists are filled before any position is set, because setCurrentIndex on an empty combo
    // box selects nothing. Once filled, a position of 2 selects the third entry.
    Remplit(cboModifierKeys, ModificateursRaccourci());
    Remplit(cboShortcutKeys, TouchesRaccourci());
    const TRaccourci r = LitRaccourci(raccourci_ ? *raccourci_ : std::string());
    (r.actif ? rbRaccourciClavier : rbAucunRaccourci)->setChecked(true);
    cboModifierKeys->setCurrentIndex(r.modificateur);
    cboShortcutKeys->setCurrentIndex(r.touche);
    grpTypeClick();

    // Centred on the screen rather than on the owner.
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

// Reads the button itself and not the clicked id, so the constructor can call it with no click
// behind it. Disabled lists keep their selection, which returns if the shortcut is switched on
// again.
void TFenShortCut::grpTypeClick()
{
    const bool actif = rbRaccourciClavier->isChecked();
    cboModifierKeys->setEnabled(actif);
    cboShortcutKeys->setEnabled(actif);
}

// Passes both positions even when no shortcut is wanted, leaving EcritRaccourci to work from
// `actif`. A list without selection gives -1. The string is written before accept(), so it is up
// to date when the dialog closes.
void TFenShortCut::btnOkClick()
{
    TRaccourci r;
    r.actif = rbRaccourciClavier->isChecked();
    r.modificateur = cboModifierKeys->currentIndex();
    r.touche = cboShortcutKeys->currentIndex();
    if (raccourci_)
        *raccourci_ = EcritRaccourci(r);
    accept();
}
