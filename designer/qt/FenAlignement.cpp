/*
 * Shows a small dialog with one radio group per axis and, on OK, applies both choices to the
 * selected objects of a design surface. The position of a caption in its group is the value handed
 * to AligneZones, so the group, not the text, carries the meaning. OuvreDlgAlignement creates the
 * dialog, runs it and destroys it.
 */
#include "designer/qt/FenAlignement.h"

#include <QButtonGroup>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "designer/Alignement.h"
#include "designer/TextesAlignement.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "platform/qt/QtPlatform.h"

namespace tx = textes::alignement;

// Non-null only while OuvreDlgAlignement is running its dialog.
TDlgAlignement* DlgAlignement = nullptr;

namespace {

constexpr int LargeurDialogue = 315;
constexpr int HauteurAlignement = 240;

// Reads a device's vertical resolution as the millimetre conversions use it.
plat::ContextePeripherique Canevas(const QWidget& w)
{
    plat::ContextePeripherique dc;
    dc.pixelsParPouceX = w.logicalDpiX();
    dc.pixelsParPouceY = w.logicalDpiY();
    return dc;
}

} // namespace

TGroupeRadioCadre::TGroupeRadioCadre(QWidget* parent, std::string_view titre, std::initializer_list<std::string_view> choix)
    : QGroupBox(plat::VersQString(titre), parent), boutons_(new QButtonGroup(this))
{
    int haut = 20;
    int index = 0;
    for (std::string_view c : choix) {
        auto* b = new QRadioButton(plat::VersQString(c), this);
        b->setGeometry(8, haut, 138, 22);
        boutons_->addButton(b, index++);
        // Six choices start at 20, 44, 68, 92, 116 and 140; the last ends at 162, inside the group
        // height of 170.
        haut += 24;
    }
    FixeIndex(0);
}

int TGroupeRadioCadre::DonneIndex() const
{
    return boutons_->checkedId();
}

void TGroupeRadioCadre::FixeIndex(int index)
{
    // An index without a button leaves the current choice as it is.
    if (QAbstractButton* b = boutons_->button(index))
        b->setChecked(true);
}

void PlaceBoutonsOkAnnuler(QWidget& dialogue, QPushButton& ok, QPushButton& annuler)
{
    // The spare width is shared as three gaps: 315 - 150 leaves 165, so OK starts at 55 and
    // Annuler at 185, ending 55 before the right edge. The dialog must already have its final
    // size.
    const int reste = dialogue.width() - 150;
    const int haut = dialogue.height() - 30 - 25;
    ok.setGeometry(reste / 3, haut, 75, 25);
    annuler.setGeometry(reste * 2 / 3 + 75, haut, 75, 25);
}

TDlgAlignement::TDlgAlignement(QWidget* proprietaire, TFenetreIntegree& surface,
                               const std::vector<TObjetADeplacer*>& selection)
    : plat::TDialogueBase(proprietaire), surface_(surface), selection_(selection)
{
    setWindowTitle(plat::VersQString(tx::TitreAlignement));
    setFixedSize(LargeurDialogue, HauteurAlignement);
    // Reordering these captions would change the index given to AligneZones; index 0 means no
    // change on that axis.
    rgHorizontal = new TGroupeRadioCadre(this, tx::Horizontal,
                                    {tx::AucuneModification, tx::Gauche, tx::Centre, tx::Droite, tx::Espacer,
                                     tx::SansEspace});
    rgHorizontal->setObjectName("rgHorizontal");
    rgVertical = new TGroupeRadioCadre(this, tx::Vertical,
                                  {tx::AucuneModification, tx::Haut, tx::Centre, tx::Bas, tx::Espacer, tx::SansEspace});
    rgVertical->setObjectName("rgVertical");
    rgHorizontal->setGeometry(5, 5, 150, 170);
    rgVertical->setGeometry(160, 5, 150, 170);
    BtnOk = new QPushButton(plat::VersQString(tx::Ok), this);
    BtnOk->setObjectName("BtnOk");
    BtnCancel = new QPushButton(plat::VersQString(tx::Annuler), this);
    BtnCancel->setObjectName("BtnCancel");
    BtnOk->setDefault(true);
    PlaceBoutonsOkAnnuler(*this, *BtnOk, *BtnCancel);
    connect(BtnOk, &QPushButton::clicked, this, &TDlgAlignement::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TDlgAlignement::reject);
}

void TDlgAlignement::BtnOkClick()
{
    AligneZones(surface_, selection_, rgHorizontal->DonneIndex(), rgVertical->DonneIndex(), Canevas(*this));
    accept();
}

bool TFenetreIntegreeQt::OuvreDlgAlignement()
{
    // The guarded pointer turns null if the dialog is destroyed during exec, and the later delete
    // then does nothing.
    QPointer<TDlgAlignement> dialogue = new TDlgAlignement(this, *this, DonneSelection());
    DlgAlignement = dialogue;
    const int resultat = dialogue->exec();
    DlgAlignement = nullptr;
    delete dialogue.data();
    return resultat == plat::TDialogueBase::ResultatOk;
}
