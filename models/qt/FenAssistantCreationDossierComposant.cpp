#include "models/qt/FenAssistantCreationDossierComposant.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/qt/QtPlatform.h"

TFenAssistantCreationDossierComposant::TFenAssistantCreationDossierComposant(QWidget* proprietaire,
                                                                             std::string& reponses,
                                                                             std::string repComposant)
    : TDialogueBase(proprietaire), RepComposant(std::move(repComposant)), reponses_(reponses)
{
    setWindowTitle(QString::fromUtf8("Intégration composant"));
    edtRepertoire = new QLineEdit(this);
    edtNomQRB = new QLineEdit(this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    connect(btnOK, &QPushButton::clicked, this, &TFenAssistantCreationDossierComposant::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenAssistantCreationDossierComposant::reject);
    connect(edtNomQRB, &QLineEdit::textChanged, this,
            [this](const QString& t) { btnOK->setEnabled(!t.trimmed().isEmpty()); });
    auto* formulaire = new QFormLayout;
    formulaire->addRow(QString::fromUtf8("Répertoire (system\\config) :"), edtRepertoire);
    formulaire->addRow(QStringLiteral("Nom du QRB :"), edtNomQRB);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
}

bool TFenAssistantCreationDossierComposant::ValideOk()
{
    const std::string nom = plat::DepuisQString(edtNomQRB->text().trimmed());
    if (nom.empty())
        return false;
    reponses_ = plat::DepuisQString(edtRepertoire->text().trimmed()) + ";" + nom;
    return true;
}
