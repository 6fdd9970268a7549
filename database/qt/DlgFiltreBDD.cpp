#include "database/qt/DlgFiltreBDD.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Explode.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

using namespace plat::litteraux;

TDlgFiltreBDD::TDlgFiltreBDD(QWidget* proprietaire, std::string* filtre, const std::string& tables)
    : plat::TDialogueBase(proprietaire), filtre_(filtre)
{
    setObjectName("TDlgFiltreBDD");
    setWindowTitle(plat::VersQString("Filtre fixe"_ansi));
    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(plat::VersQString("Champs des tables"_ansi)));
    lstChamps = new QListWidget;
    lstChamps->setObjectName("lstChamps");
    page->addWidget(lstChamps, 1);
    page->addWidget(new QLabel(plat::VersQString("Condition du filtre"_ansi)));
    memoFiltre = new QPlainTextEdit;
    memoFiltre->setObjectName("memoFiltre");
    memoFiltre->setPlainText(plat::VersQString(*filtre));
    page->addWidget(memoFiltre, 1);
    auto* boutons = new QHBoxLayout;
    btnOK = new QPushButton("OK");
    btnOK->setObjectName("btnOK");
    btnAnnuler = new QPushButton("Annuler");
    btnAnnuler->setObjectName("btnAnnuler");
    boutons->addStretch();
    boutons->addWidget(btnOK);
    boutons->addWidget(btnAnnuler);
    page->addLayout(boutons);
    connect(btnOK, &QPushButton::clicked, this, &TDlgFiltreBDD::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TDlgFiltreBDD::reject);
    connect(lstChamps, &QListWidget::itemDoubleClicked, this, &TDlgFiltreBDD::InsereChamp);

    if (GestionnaireBDD) {
        TExplodeToArray noms(tables, ";");
        for (int i = 0; i < noms.DonneNombre(); ++i) {
            if (const TTableBDD* table = GestionnaireBDD->ChercheTable(noms.DonneElement(i)))
                for (const auto& champ : table->Champs)
                    lstChamps->addItem(plat::VersQString(champ->Nom));
        }
    }
}

void TDlgFiltreBDD::InsereChamp()
{
    if (QListWidgetItem* element = lstChamps->currentItem())
        memoFiltre->insertPlainText(element->text());
}

bool TDlgFiltreBDD::ValideOk()
{
    // One line: the filter is stored as one QRB value.
    QString texte = memoFiltre->toPlainText();
    texte.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    *filtre_ = plat::DepuisQString(texte.trimmed());
    return true;
}
