/*
 * Lays out a one-field form whose OK and Annuler buttons lead to the dialog's accept and reject.
 * The caller's string is held by reference and written in ValideOk alone, so it must outlive the
 * dialog.
 */
#include "models/qt/FenNouveauDossier.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"

TFenNouveauDossier::TFenNouveauDossier(QWidget* proprietaire, std::string& nom) : TDialogueBase(proprietaire), nom_(nom)
{
    setWindowTitle(QStringLiteral("Nouveau dossier"));
    edtNomDossier = new QLineEdit(this);
    edtNomDossier->setObjectName(QStringLiteral("edtNomDossier"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter typed in the edit then presses OK.
    btnOK->setDefault(true);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    connect(btnOK, &QPushButton::clicked, this, &TFenNouveauDossier::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenNouveauDossier::reject);
    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Nom du nouveau dossier :"), edtNomDossier);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(formulaire);
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
}

bool TFenNouveauDossier::ValideOk()
{
    // The text is neither trimmed nor checked here, so spaces around the name are kept.
    nom_ = plat::DepuisQString(edtNomDossier->text());
    return true;
}
