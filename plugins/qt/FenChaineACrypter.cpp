/*
 * Shows a one-field dialog and, at OK, hands the text typed to ComposeChaineCryptee, whose result
 * goes straight into the caller's string.
 */
#include "plugins/qt/FenChaineACrypter.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "plugins/ChaineACrypter.h"

using namespace plat::litteraux;

TFenChaineACrypter::TFenChaineACrypter(QWidget* proprietaire, std::string* chaineRetour)
    : plat::TDialogueBase(proprietaire), chaineRetour_(chaineRetour)
{
    setObjectName(QStringLiteral("TFenChaineACrypter"));
    setWindowTitle(plat::VersQString("Chaîne à crypter"_ansi));
    auto* l = new QVBoxLayout(this);
    auto* explication = new QLabel(plat::VersQString(
        "Certaines fonctions telles que VTX_FTP_UPLOAD ont comme paramètre un mot de passe qui doit être crypté pour fonctionner."_ansi));
    explication->setWordWrap(true);
    l->addWidget(explication);
    auto* f = new QFormLayout;
    edtChaine = new QLineEdit;
    edtChaine->setObjectName(QStringLiteral("edtChaine"));
    f->addRow(plat::VersQString("Chaîne à crypter :"_ansi), edtChaine);
    l->addLayout(f);
    btnOK = plat::AjouteBoutonsOkAnnuler(this, l, "btnOK", "OK", &btnAnnuler);
}

bool TFenChaineACrypter::ValideOk()
{
    const std::string clair = plat::DepuisQString(edtChaine->text());
    // With an empty text or a null pointer nothing is written, yet OK is still accepted; a caller
    // that starts from an empty string can therefore tell by testing it whether there is a result.
    if (!clair.empty() && chaineRetour_)
        *chaineRetour_ = ComposeChaineCryptee(clair);
    return true;
}
