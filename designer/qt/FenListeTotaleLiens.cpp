/*
 * Fills a list once, in the constructor, with the NomCle of the tpl_lien blocks found directly
 * under the document's tpl_classeur_liens block.
 */
#include "designer/qt/FenListeTotaleLiens.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"

TFenListeTotaleLiens::TFenListeTotaleLiens(QWidget* proprietaire, const TStructureQRB* document)
    : TDialogueBase(proprietaire)
{
    if (!document)
        document = StructureQRBCourante;
    setWindowTitle(QString::fromUtf8("Liste des tâches"));
    lstLiens = new QListWidget(this);
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    connect(btnFermer, &QPushButton::clicked, this, &TFenListeTotaleLiens::reject);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lstLiens);
    disposition->addLayout(plat::LigneBoutons({btnFermer}));

    // The current document may be null as well; without a document or without this block the
    // dialog still opens, with an empty list.
    const TtplBlocQRB* classeur = document ? document->TrouveBlocNomCle(nullptr, "tpl_classeur_liens") : nullptr;
    if (!classeur)
        return;
    for (const auto& e : classeur->Enfants) {
        if (!e || e->Type != QRB_BLOC)
            continue;
        // The Type test above is what allows this cast; tpl_lien blocks nested deeper are not
        // looked for.
        const auto* b = static_cast<const TtplBlocQRB*>(e.get());
        if (b->Nom == "tpl_lien")
            lstLiens->addItem(plat::VersQString(b->LitParametre("NomCle")));
    }
}
