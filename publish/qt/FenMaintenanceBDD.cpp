/*
 * Dialog that starts a check, a repair or an optimisation of the database tables and lists the
 * outcome. Each of the three action buttons calls VerifieTables on the engine of the
 * synchronisation window, with the operation that tells them apart; only the check passes on the
 * ticked options. Results do not come back from those calls but through AfficheVerificationTables,
 * which fills both lists. The dialog holds a reference to the synchronisation window, which must
 * therefore outlive it.
 */
#include "publish/qt/FenMaintenanceBDD.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dossier/ParamSiteWeb.h"
#include "platform/qt/QtPlatform.h"
#include "publish/qt/FenSynchroBdd.h"

TFenMaintenanceBDD::TFenMaintenanceBDD(TFenSynchroBdd& fenSynchro)
    : TDialogueBase(nullptr), fenSynchro_(fenSynchro)
{
    // There may be no target site; the title then ends with an empty database name.
    const TParamSiteWeb* site = fenSynchro.Moteur().SiteCible;
    setWindowTitle(QStringLiteral("%1 : %2")
                       .arg(QStringLiteral("Maintenance des tables de la base de données"),
                            plat::VersQString(site ? site->DBName : std::string())));
    btnVerification = new QPushButton(QStringLiteral("Vérification des tables"), this);
    // The object names repeat the member names, spelling included, so a lookup by name such as
    // findChild must use exactly these strings.
    btnVerification->setObjectName(QStringLiteral("btnVerification"));
    cacQuick = new QCheckBox(QStringLiteral("QUICK"), this);
    cacQuick->setObjectName(QStringLiteral("cacQuick"));
    cacQuick->setChecked(true);
    cacFast = new QCheckBox(QStringLiteral("FAST"), this);
    cacFast->setObjectName(QStringLiteral("cacFast"));
    cacMedium = new QCheckBox(QStringLiteral("MEDIUM"), this);
    cacMedium->setObjectName(QStringLiteral("cacMedium"));
    btnReparation = new QPushButton(QStringLiteral("Réparation des tables"), this);
    btnReparation->setObjectName(QStringLiteral("btnReparation"));
    btnOptimisaiton = new QPushButton(QStringLiteral("Optimisation des tables"), this);
    btnOptimisaiton->setObjectName(QStringLiteral("btnOptimisaiton"));
    lstTablesVerifiees = new QListWidget(this);
    lstTablesVerifiees->setObjectName(QStringLiteral("lstTablesVerifiees"));
    lstTablesAReparer = new QListWidget(this);
    lstTablesAReparer->setObjectName(QStringLiteral("lstTablesAReparer"));
    btnFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));

    connect(btnVerification, &QPushButton::clicked, this, &TFenMaintenanceBDD::btnVerificationClick);
    connect(btnReparation, &QPushButton::clicked, this, &TFenMaintenanceBDD::btnReparationClick);
    connect(btnOptimisaiton, &QPushButton::clicked, this, &TFenMaintenanceBDD::btnOptimisaitonClick);
    connect(btnFermer, &QPushButton::clicked, this, &TFenMaintenanceBDD::accept);

    auto* options = new QGridLayout;
    options->addWidget(btnVerification, 0, 0, 1, 2);
    // The order of this table is the order of the rows on screen; a further option needs an entry
    // here and its own test in OptionsVerification.
    const std::pair<QCheckBox*, QString> explications[] = {
        {cacQuick, QStringLiteral("Contrôle des index/tables corrompues (conseillé car rapide et  détecte la majorité des erreurs)")},
        {cacFast, QStringLiteral("Contrôle les tables fermées incorrectement")},
        {cacMedium, QStringLiteral("Scanne tous les enregistrements")},
    };
    int ligne = 1;
    for (const auto& [caseACocher, texte] : explications) {
        options->addWidget(caseACocher, ligne, 0);
        // ligne moves on only here, after the box was placed, so a box and its explanation share
        // one row.
        options->addWidget(new QLabel(texte, this), ligne++, 1);
    }
    // After the three options, which fill rows 1 to 3, ligne is 4: repair goes to row 4 and
    // optimisation to row 5, each across both columns.
    options->addWidget(btnReparation, ligne, 0, 1, 2);
    options->addWidget(btnOptimisaiton, ligne + 1, 0, 1, 2);
    auto* listes = new QGridLayout;
    listes->addWidget(new QLabel(QStringLiteral("Liste des tables traitées"), this), 0, 0);
    listes->addWidget(new QLabel(QStringLiteral("Liste des tables endommagées"), this), 0, 1);
    listes->addWidget(lstTablesVerifiees, 1, 0);
    listes->addWidget(lstTablesAReparer, 1, 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(options);
    // The stretch of 1 gives the spare height to the lists when the window grows. addLayout also
    // hands the nested layouts over to disposition, which deletes them.
    disposition->addLayout(listes, 1);
    disposition->addLayout(plat::LigneBoutons({btnFermer}));
}

std::string TFenMaintenanceBDD::OptionsVerification() const
{
    // Each word brings its own leading space, so the result can be appended directly to other
    // text. QUICK and MEDIUM ticked give " QUICK MEDIUM"; nothing ticked gives an empty string.
    // The boxes do not exclude one another.
    std::string options;
    if (cacQuick->isChecked())
        options += " QUICK";
    if (cacFast->isChecked())
        options += " FAST";
    if (cacMedium->isChecked())
        options += " MEDIUM";
    return options;
}

void TFenMaintenanceBDD::btnVerificationClick()
{
    fenSynchro_.Moteur().VerifieTables(OptionsVerification(), synchro::OperationTables::Verification);
}

void TFenMaintenanceBDD::btnReparationClick()
{
    // The options are left empty on purpose of the call: the boxes have no effect on a repair, nor
    // on an optimisation.
    fenSynchro_.Moteur().VerifieTables({}, synchro::OperationTables::Reparation);
}

void TFenMaintenanceBDD::btnOptimisaitonClick()
{
    fenSynchro_.Moteur().VerifieTables({}, synchro::OperationTables::Optimisation);
}

void TFenMaintenanceBDD::AfficheVerificationTables(const synchro::TVerificationTables& v)
{
    // Both lists are emptied first, so they show the latest result alone and not a sum of several
    // runs. A table present in both vectors appears on both sides.
    lstTablesVerifiees->clear();
    lstTablesAReparer->clear();
    for (const std::string& t : v.examinees)
        lstTablesVerifiees->addItem(plat::VersQString(t));
    for (const std::string& t : v.aReparer)
        lstTablesAReparer->addItem(plat::VersQString(t));
}
