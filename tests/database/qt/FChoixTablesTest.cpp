// The table chooser in its plain form: tables chosen and removed, the join kept as written,
// the two messages of OK, and the service that the formula wizards reach.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>

#include "database/qt/DialoguesBDD.h"
#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/FChoixTables.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "support/AttenteGui.h"
#include "support/FauxServiceMessages.h"

using namespace plat::litteraux;

namespace {

struct Messages : vttest::FauxServiceMessages {
    plat::ServiceInstalle<plat::ServiceMessages> installe{this};
};

class ChoixTables : public ::testing::Test {
protected:
    ChoixTables()
    {
        for (const char* nom : {"commande", "client", "journal"})
            bdd.Tables.push_back(std::make_unique<TTableBDD>(nom));
        GestionnaireBDD = &bdd;
    }
    ~ChoixTables() override { GestionnaireBDD = nullptr; }

    void Ajoute(TFenChoixTables& f, const QString& table)
    {
        f.lstTablesDisponibles->setCurrentItem(f.lstTablesDisponibles->findItems(table, Qt::MatchExactly).value(0));
        f.btnAjouter->click();
    }
    QStringList Choisies(TFenChoixTables& f)
    {
        QStringList t;
        for (int i = 0; i < f.lstTablesSelectionnees->count(); ++i)
            t << f.lstTablesSelectionnees->item(i)->text();
        return t;
    }

    TGestionnaireBDD bdd{"T"};
    Messages messages;
};

} // namespace

TEST_F(ChoixTables, ChoixEtJointure)
{
    std::string tables = "client", jointure = "ancienne";
    TFenChoixTables f(nullptr, &tables, &jointure, false);
    EXPECT_EQ(f.lstTablesDisponibles->item(0)->text(), "client");
    EXPECT_EQ(Choisies(f), QStringList{"client"});
    // One table: no join, the memo disabled.
    EXPECT_FALSE(f.memoJointure->isEnabled());
    EXPECT_TRUE(f.memoJointure->toPlainText().isEmpty());
    Ajoute(f, "commande");
    Ajoute(f, "commande");
    EXPECT_EQ(Choisies(f), (QStringList{"client", "commande"}));
    EXPECT_TRUE(f.memoJointure->isEnabled());
    f.memoJointure->setPlainText("  client LEFT OUTER JOIN commande\n ON CLIENT.ID_CLIENT = COMMANDE.PID_CLIENT  ");
    // Adding a table keeps a join written by hand.
    Ajoute(f, "journal");
    EXPECT_EQ(f.memoJointure->toPlainText(), "client LEFT OUTER JOIN commande ON CLIENT.ID_CLIENT = COMMANDE.PID_CLIENT");
    f.lstTablesSelectionnees->setCurrentRow(2);
    f.btnSupprimer->click();
    f.btnOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(tables, "client;commande");
    EXPECT_EQ(jointure, "client LEFT OUTER JOIN commande ON CLIENT.ID_CLIENT = COMMANDE.PID_CLIENT");
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(ChoixTables, MessagesDuOk)
{
    {
        std::string tables, jointure = "j";
        TFenChoixTables f(nullptr, &tables, &jointure, false);
        f.show();
        f.btnOK->click();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].texte, std::string("Aucune table n'a été sélectionnée"_ansi));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(jointure, "j");
    }
    messages.messages.clear();
    std::string tables = "client;commande", jointure;
    TFenChoixTables f(nullptr, &tables, &jointure, false);
    f.btnOK->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte.rfind("Attention - aucune jointure", 0), 0u);
    // Cancelled: the caller's texts stay.
    std::string avant = "client", j = "x";
    TFenChoixTables g(nullptr, &avant, &j, false);
    Ajoute(g, "journal");
    g.btnAnnuler->click();
    EXPECT_EQ(avant, "client");
    EXPECT_EQ(j, "x");
}

TEST_F(ChoixTables, ServiceDesAssistants)
{
    InstalleDialoguesBDD();
    std::string filtre = "f", tables, jointure;
    // The filter builder opens; cancelled, it leaves the filter.
    vttest::QuandModal<TDlgFiltreBDD>([](TDlgFiltreBDD* d) { d->btnAnnuler->click(); });
    EXPECT_FALSE(plat::Service<ServiceDialoguesBDD>().EditeFiltre(nullptr, filtre, "client", nullptr, nullptr));
    EXPECT_EQ(filtre, "f");
    plat::InstalleService<ServiceDialoguesBDD>(nullptr);
}
