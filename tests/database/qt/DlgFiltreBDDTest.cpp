// The filter builder in its plain form: the fields of the filter's tables offered, the condition
// edited as one line, OK and Annuler, and the service that the formula wizards reach.
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "database/qt/DialoguesBDD.h"
#include "database/qt/DlgFiltreBDD.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "support/AttenteGui.h"

namespace {

class FiltreBDD : public ::testing::Test {
protected:
    FiltreBDD()
    {
        for (const char* nom : {"client", "commande", "journal"}) {
            auto table = std::make_unique<TTableBDD>(nom);
            for (const char* champ : {"ID", "NOM"}) {
                auto c = std::make_unique<TChampBDD>(table.get());
                c->Nom = std::string(nom) + "." + champ;
                table->Champs.push_back(std::move(c));
            }
            bdd.Tables.push_back(std::move(table));
        }
        GestionnaireBDD = &bdd;
    }
    ~FiltreBDD() override { GestionnaireBDD = nullptr; }

    TGestionnaireBDD bdd{"T"};
};

TEST_F(FiltreBDD, OffersTheTablesFieldsAndWritesTheConditionBackOnOk)
{
    std::string filtre = "client.ID>0";
    TDlgFiltreBDD d(nullptr, &filtre, "commande;absente;client");
    QStringList champs;
    for (int i = 0; i < d.lstChamps->count(); ++i)
        champs << d.lstChamps->item(i)->text();
    EXPECT_EQ(champs, (QStringList{"commande.ID", "commande.NOM", "client.ID", "client.NOM"}));
    EXPECT_EQ(d.memoFiltre->toPlainText(), "client.ID>0");

    d.memoFiltre->setPlainText("commande.NOM='X'\nAND ");
    d.memoFiltre->moveCursor(QTextCursor::End);
    d.lstChamps->setCurrentRow(2);
    emit d.lstChamps->itemDoubleClicked(d.lstChamps->item(2));
    d.memoFiltre->insertPlainText(">1\n");
    d.btnOK->click();
    EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    EXPECT_EQ(filtre, "commande.NOM='X' AND client.ID>1");
}

TEST_F(FiltreBDD, CancelLeavesTheFilterAndTheServiceOpensTheBuilder)
{
    std::string filtre = "client.ID>0";
    {
        TDlgFiltreBDD d(nullptr, &filtre, "client");
        d.memoFiltre->setPlainText("autre");
        d.btnAnnuler->click();
        EXPECT_EQ(filtre, "client.ID>0");
    }
    InstalleDialoguesBDD();
    vttest::QuandModal<TDlgFiltreBDD>([](TDlgFiltreBDD* d) {
        d->memoFiltre->setPlainText("journal.NOM<>''");
        d->btnOK->click();
    });
    EXPECT_TRUE(plat::Service<ServiceDialoguesBDD>().EditeFiltre(nullptr, filtre, "journal", nullptr, nullptr));
    EXPECT_EQ(filtre, "journal.NOM<>''");
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);
}

} // namespace
