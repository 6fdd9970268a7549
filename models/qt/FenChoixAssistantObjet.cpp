/*
 * Presents a list of model names and copies the selected one into the caller's text, held by
 * reference. The "Suivant" button and a double click both go through accept, with ValideOk storing
 * the choice by way of MemoriseChoix; the two other buttons lead to reject and Precedent.
 */
#include "models/qt/FenChoixAssistantObjet.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"

TFenChoixAssistantObjet::TFenChoixAssistantObjet(QWidget* proprietaire, std::string& nom,
                                                 const std::vector<std::string>& noms)
    : TDialogueBase(proprietaire), nom_(nom)
{
    setWindowTitle(QString::fromUtf8("Assistants à la création d'objets"));
    lstChoixAssistantObjets = new QListWidget(this);
    lstChoixAssistantObjets->setObjectName(QStringLiteral("lstChoixAssistantObjets"));
    for (const std::string& n : noms)
        lstChoixAssistantObjets->addItem(plat::VersQString(n));
    // Preselects the first name so that "Suivant" works at once; with an empty list there is still
    // no current item.
    lstChoixAssistantObjets->setCurrentRow(0);
    btnOK = new QPushButton(QStringLiteral("Suivant"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    btnAccesDirectProprietes = new QPushButton(QString::fromUtf8("Accès direct aux propriétés"), this);
    btnAccesDirectProprietes->setObjectName(QStringLiteral("btnAccesDirectProprietes"));
    connect(btnOK, &QPushButton::clicked, this, &TFenChoixAssistantObjet::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixAssistantObjet::reject);
    connect(btnAccesDirectProprietes, &QPushButton::clicked, this, &TFenChoixAssistantObjet::Precedent);
    connect(lstChoixAssistantObjets, &QListWidget::itemDoubleClicked, this, &TFenChoixAssistantObjet::accept);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lstChoixAssistantObjets);
    disposition->addLayout(plat::LigneBoutons({btnAccesDirectProprietes, btnOK, btnAnnuler}));
}

// With no current item the caller's text keeps its value, so a caller that must detect this case
// has to set a known value beforehand.
void TFenChoixAssistantObjet::MemoriseChoix()
{
    if (const QListWidgetItem* e = lstChoixAssistantObjets->currentItem())
        nom_ = plat::DepuisQString(e->text());
}

// Does not refuse, even when nothing is selected: the dialog can be accepted with the name
// unchanged.
bool TFenChoixAssistantObjet::ValideOk()
{
    MemoriseChoix();
    return true;
}
