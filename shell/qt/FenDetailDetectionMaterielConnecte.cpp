/*
 * Edits one pair of strings that belongs to the caller: a device type picked from a fixed list and
 * a free-text user agent. The constructor builds the controls and copies the pair into them;
 * ValideOk copies them back through the same two pointers. The strings must therefore outlive the
 * dialog. Either pointer may be null, and that value is then neither loaded nor written back.
 */
#include "shell/qt/FenDetailDetectionMaterielConnecte.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "shell/TextesPanneaux.h"
#include "shell/qt/ListesDialogues.h"

namespace tx = textes::panneaux;
using namespace dlg;

TFenDetailDetectionMaterielConnecte::TFenDetailDetectionMaterielConnecte(QWidget* proprietaire, std::string* materiel,
                                                                         std::string* agentIP)
    : TDialogueBase(proprietaire), materiel_(materiel), agentIP_(agentIP)
{
    setWindowTitle(plat::VersQString(tx::TitreDetailDetection));
    cboTypeMateriel = new QComboBox(this);
    cboTypeMateriel->setObjectName("cboTypeMateriel");
    for (std::string_view m : {tx::Mobile, tx::PC, tx::Tablette})
        AjouteEntree(cboTypeMateriel, std::string(m));
    edtAgentIP = new QLineEdit(this);
    edtAgentIP->setObjectName("edtAgentIP");
    edtAgentIP->setMinimumWidth(350);
    btnOK = new QPushButton(plat::VersQString(tx::OK), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(tx::Annuler), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    auto* grille = new QFormLayout;
    grille->addRow(plat::VersQString(tx::TypeMateriel), cboTypeMateriel);
    grille->addRow(plat::VersQString(tx::AgentIP), edtAgentIP);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grille);
    principal->addWidget(new QLabel(plat::VersQString(tx::ExplicationAgent), this));
    principal->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    connect(btnOK, &QPushButton::clicked, this, &TFenDetailDetectionMaterielConnecte::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenDetailDetectionMaterielConnecte::reject);

    // Lives until the constructor returns, so it spans all the filling below; keep it ahead of the
    // first value set.
    plat::TChargementDialogue chargement(*this);
    // A null pointer counts as an empty type, and both open on the first entry. Pressing OK on a
    // new pair without touching the list therefore stores that first type, not an empty text.
    const std::string type = materiel_ ? *materiel_ : std::string();
    if (type.empty())
        cboTypeMateriel->setCurrentIndex(0);
    else
        SelectionneEntree(cboTypeMateriel, type);
    if (agentIP_)
        edtAgentIP->setText(plat::VersQString(*agentIP_));
}

// Refuses nothing: an empty user agent is accepted like any other text.
bool TFenDetailDetectionMaterielConnecte::ValideOk()
{
    if (materiel_)
        *materiel_ = EntreeChoisie(cboTypeMateriel);
    if (agentIP_)
        *agentIP_ = plat::DepuisQString(edtAgentIP->text());
    return true;
}
