/*
 * Lists the names of a database description's tables. The rows are filled once, in the
 * constructor, so later changes to the description do not appear in an open dialog.
 */
#include "dossier/qt/FenListeTables.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dossier/GestionnaireBDD.h"
#include "platform/qt/QtPlatform.h"

TFenListeTables::TFenListeTables(QWidget* proprietaire, const TGestionnaireBDD* bdd) : TDialogueBase(proprietaire)
{
    // Falls back on the global description, which may be null as well; the list then stays empty.
    if (!bdd)
        bdd = GestionnaireBDD;
    setWindowTitle(QString::fromUtf8("Tables et champs : bases de données"));
    lstTables = new QListWidget(this);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TFenListeTables::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenListeTables::reject);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(lstTables);
    disposition->addLayout(plat::LigneBoutons({btnOK, btnAnnuler}));
    if (bdd)
        for (const auto& t : bdd->Tables)
            if (t)
                lstTables->addItem(plat::VersQString(t->Nom));
}
