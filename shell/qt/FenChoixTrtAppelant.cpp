/*
 * Lets the user pick one caller from a list and hands its name back as text. The constructor
 * reduces each entry to its caller part, fills the sorted list and selects the top row. ValideOk
 * then copies the current row's text into the caller's string, which is not written before that.
 */
#include "shell/qt/FenChoixTrtAppelant.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "designer/AppelsTraitements.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesCommandes.h"

namespace tx = textes::shell;

TFenChoixTrtAppelant::TFenChoixTrtAppelant(QWidget* proprietaire, const std::vector<std::string>& entrees,
                                           std::string& choix)
    : plat::TDialogueBase(proprietaire), choix_(choix)
{
    setWindowTitle(plat::VersQString(tx::TitreChoixTrtAppelant));
    resize(360, 260);
    lstChoixTrtsAppelants = new QListWidget(this);
    lstChoixTrtsAppelants->setObjectName(QStringLiteral("lstChoixTrtsAppelants"));
    lstChoixTrtsAppelants->setSortingEnabled(true);
    btnOK = new QPushButton(plat::VersQString(tx::OkChoixTrtAppelant), this);
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton(plat::VersQString(tx::AnnulerChoixTrtAppelant), this);
    btnAnnuler->setObjectName("btnAnnuler");
    btnOK->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(btnOK);
    boutons->addWidget(btnAnnuler);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lstChoixTrtsAppelants);
    disposition->addLayout(boutons);
    connect(btnOK, &QPushButton::clicked, this, &TFenChoixTrtAppelant::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenChoixTrtAppelant::reject);
    connect(lstChoixTrtsAppelants, &QListWidget::itemDoubleClicked, this, &TFenChoixTrtAppelant::accept);

    // Only the caller part is kept: "A;T1" and "A;T2" give two rows "A", and either one yields the
    // same result.
    for (const std::string& e : entrees) {
        std::string appelant, tache;
        DecoupeEntreeAppelant(e, appelant, tache);
        lstChoixTrtsAppelants->addItem(plat::VersQString(appelant));
    }
    // Selecting after the fill matters: the list sorts as it grows, so row 0 is the first name
    // only once all are in.
    if (lstChoixTrtsAppelants->count() > 0)
        lstChoixTrtsAppelants->setCurrentRow(0);
}

bool TFenChoixTrtAppelant::ValideOk()
{
    // With an empty list there is no current item; the string then keeps its value and validation
    // still succeeds.
    if (const QListWidgetItem* element = lstChoixTrtsAppelants->currentItem())
        choix_ = plat::DepuisQString(element->text());
    return true;
}
