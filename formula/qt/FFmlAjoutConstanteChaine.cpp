/*
 * Builds a dialog around one multi-line memo and turns what was typed into a string constant of
 * the formula language. The constructor lays out the memo and the buttons and publishes the
 * instance in a global pointer, which the destructor clears. OK goes through accept to ValideOk,
 * which cuts the memo into lines and writes the caller's string; Annuler goes straight to reject
 * and writes nothing.
 */
#include "formula/qt/FFmlAjoutConstanteChaine.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "formula/ConstanteChaine.h"
#include "formula/TextesDialogues.h"
#include "platform/qt/QtPlatform.h"

TFenFmlAjoutConstanteChaine* FenFmlAjoutConstanteChaine = nullptr;

TFenFmlAjoutConstanteChaine::TFenFmlAjoutConstanteChaine(QWidget* proprietaire, std::string* retour)
    : plat::TDialogueBase(proprietaire), retour_(retour)
{
    namespace Tx = textes::dialoguesfml;
    FenFmlAjoutConstanteChaine = this;
    setWindowTitle(plat::VersQString(Tx::TitreConstanteChaine));
    resize(472, 226);

    PanneauCentral = new QWidget(this);
    PanneauCentral->setObjectName("PanneauCentral");
    AdvMemo1 = new QPlainTextEdit;
    AdvMemo1->setObjectName("AdvMemo1");
    AdvMemo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    AdvMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of putting a tab character in the text.
    AdvMemo1->setTabChangesFocus(true);
    btnOK = new QPushButton(plat::VersQString(Tx::Ok));
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(Tx::Annuler));
    btnAnnuler->setObjectName("btnAnnuler");

    auto* panneau = new QVBoxLayout(PanneauCentral);
    panneau->addWidget(AdvMemo1, 1);
    panneau->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(PanneauCentral);

    connect(btnOK, &QPushButton::clicked, this, &TFenFmlAjoutConstanteChaine::btnOKClick);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    AdvMemo1->setFocus();
}

TFenFmlAjoutConstanteChaine::~TFenFmlAjoutConstanteChaine()
{
    // A dialog created later has taken over the pointer, and destroying an older one must not
    // clear it.
    if (FenFmlAjoutConstanteChaine == this)
        FenFmlAjoutConstanteChaine = nullptr;
}

void TFenFmlAjoutConstanteChaine::btnOKClick()
{
    accept();
}

bool TFenFmlAjoutConstanteChaine::ValideOk()
{
    std::vector<std::string> lignes;
    // Empty lines are kept: an empty memo gives one empty line, and "a" followed by Enter gives
    // "a" and "".
    for (const QString& ligne : AdvMemo1->toPlainText().split(QLatin1Char('\n')))
        lignes.push_back(plat::DepuisQString(ligne));
    if (retour_)
        *retour_ = ConstanteChaine(lignes);
    return true;
}
