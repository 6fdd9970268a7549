/*
 * Shows a table's labels with one edit per dossier language and writes them back on OK. LitLignes
 * lays the labels out in the order of the language codes, and ValideOk rebuilds them from the same
 * codes, so text i stays with code i. The table is changed in ValideOk alone, once ControleTextes
 * has accepted the texts.
 */
#include "database/qt/FTraductionTable.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "database/TextesEnClair.h"
#include "database/qt/LignesLangues.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"

TFenTraductionTable* FenTraductionTable = nullptr;

TFenTraductionTable::TFenTraductionTable(QWidget* proprietaire, TTableBDD* table)
    : plat::TDialogueBase(proprietaire), table_(table)
{
    setObjectName("TFenTraductionTable");
    setWindowTitle(QString::fromUtf8("Noms en clair de la table"));
    auto* page = new QVBoxLayout(this);
    const std::vector<std::string> codes = textes_en_clair::CodesLangues();
    lignesLangues = new TLignesLangues(codes);
    lignesLangues->setObjectName("lignesLangues");
    page->addWidget(lignesLangues);
    std::vector<std::string> textes = textes_en_clair::LitLignes(table_->Textes, codes);
    // A first language without a label is offered the table's name, converted because the rows
    // take UTF-8 while Nom is ANSI.
    if (!textes.empty() && textes.front().empty())
        textes.front() = plat::AnsiVersUtf8(table_->Nom);
    lignesLangues->FixeTextes(textes);
    btnOk = new QPushButton(QStringLiteral("Ok"));
    btnOk->setObjectName("btnOk");
    btnAnnuler = new QPushButton(QStringLiteral("Annuler"));
    btnAnnuler->setObjectName("btnAnnuler");
    page->addLayout(plat::LigneBoutons({btnOk, btnAnnuler}));
    connect(btnOk, &QPushButton::clicked, this, &TFenTraductionTable::accept);
    connect(btnAnnuler, &QPushButton::clicked, this, &TFenTraductionTable::reject);
}

bool TFenTraductionTable::ValideOk()
{
    // An empty result means the texts are accepted; otherwise it is the message to show, and the
    // table keeps its labels.
    if (const std::string_view refus = textes_en_clair::ControleTextes(lignesLangues->Textes()); !refus.empty()) {
        plat::Messages().Information("VantorTool", refus);
        return false;
    }
    table_->RemplaceTextes(textes_en_clair::ConstruitTextes(lignesLangues->Codes(), lignesLangues->Textes()));
    return true;
}
