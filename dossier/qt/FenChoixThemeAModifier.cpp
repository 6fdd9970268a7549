/*
 * Offers two exclusive choices and records the answer in one flag, which the caller reads after
 * OK.
 */
#include "dossier/qt/FenChoixThemeAModifier.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFenChoixThemeAModifier::TFenChoixThemeAModifier(QWidget* proprietaire) : TDialogueBase(proprietaire)
{
    setWindowTitle(QString::fromUtf8("Thème dossier"));
    radThemeBureau = new QRadioButton(QStringLiteral("Desktop"), this);
    radThemeMobile = new QRadioButton(QStringLiteral("Mobile"), this);
    // One choice is checked from the start, so OK has an answer even if the user touches nothing.
    radThemeBureau->setChecked(true);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TFenChoixThemeAModifier::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixThemeAModifier::reject);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(radThemeBureau);
    disposition->addWidget(radThemeMobile);
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
}

bool TFenChoixThemeAModifier::ValideOk()
{
    // Both radio buttons have the same parent, which makes them exclusive, so reading one is
    // enough: not mobile means desktop.
    ChoixMobile = radThemeMobile->isChecked();
    return true;
}
