#include "models/qt/FenAssistantChoixCondition.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"

TFenAssistantChoixCondition::TFenAssistantChoixCondition(QWidget* proprietaire, std::string& reponse)
    : TFenAssistantEtape(proprietaire), reponse_(reponse)
{
    setWindowTitle(QStringLiteral("Choix"));
    btnOK->hide();
    btnOui = new QPushButton(QStringLiteral("Oui"), this);
    btnOui->setObjectName(QStringLiteral("btnOui"));
    btnNon = new QPushButton(QStringLiteral("Non"), this);
    btnNon->setObjectName(QStringLiteral("btnNon"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(btnOui);
    boutons->addWidget(btnNon);
    Contenu()->addLayout(boutons);
    connect(btnOui, &QPushButton::clicked, this, [this] {
        reponse_ = "1";
        done(ResultatOk);
    });
    connect(btnNon, &QPushButton::clicked, this, [this] {
        reponse_ = "0";
        done(ResultatOk);
    });
    // Return answers with the choice shown (the step's earlier answer, else "Oui"): the hidden
    // forward button leaves no default, and "Précédent" would come first in the focus chain.
    btnOK->setDefault(false);
    QPushButton* choix = reponse_ == "0" ? btnNon : btnOui;
    choix->setDefault(true);
    choix->setFocus();
}

void TFenAssistantChoixCondition::LibellesReponses(const std::string* oui, const std::string* non)
{
    if (oui)
        btnOui->setText(plat::VersQString(*oui));
    if (non)
        btnNon->setText(plat::VersQString(*non));
}
