// The grouping chooser: table fields and non-aggregate computed zones, the preselection ignoring
// case, and what OK and Cancel return.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <memory>

#include "dossier/GestionnaireBDD.h"
#include "inspector/qt/FenChoixRegroupementBDD.h"
#include "qrb/StructQRB.h"
#include "support/EnfantNomme.h"

namespace {

// Runs the grouping chooser on a small database description and a QRB text, both built in memory.
// SetUp stores two tables with their fields and a list block whose form holds computed zones of
// several kinds. Each test gives the dialog a table list and a string by reference, reads the
// combo it filled, then presses a button. That string is both the preselection and the result, so
// it must outlive the dialog.
class ChoixRegroupement : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [table, champs] : {std::pair{"clients", std::vector<const char*>{"nom", "ville"}},
                                            std::pair{"commandes", std::vector<const char*>{"montant"}}}) {
            auto t = std::make_unique<TTableBDD>(table);
            for (const char* c : champs) {
                // The field keeps a raw pointer to its table; moving t into bdd.Tables later moves
                // only the unique_ptr, so the table's address stays valid.
                auto champ = std::make_unique<TChampBDD>(t.get());
                champ->Nom = std::string(table) + "." + c;
                t->Champs.push_back(std::move(champ));
            }
            bdd.Tables.push_back(std::move(t));
        }
        // Total is a bare sum() and must be left out; TotalSql is kept because its SUM sits inside
        // a complete SELECT. Simple has no computed expression and is not listed.
        qrb.ChargeTexte("[tpl_liste]\r\n[tpl_formulaire]\r\n"
                        "[Type=OBJET_SAISIE_HTML,Id=Total,RequeteVirtuellePrivee=sum(montant)]\r\n"
                        "[Type=OBJET_SAISIE_HTML,Id=TotalSql,RequeteVirtuellePrivee=SELECT SUM(montant) FROM c]\r\n"
                        "[Type=OBJET_SAISIE_HTML,Id=age,RequeteVirtuellePrivee=YEAR(NOW())-annee]\r\n"
                        "[Id=Simple]\r\n[/tpl_formulaire]\r\n[/tpl_liste]\r\n");
        bloc = qrb.TrouveBloc("tpl_liste", 0);
    }
    static std::vector<std::string> Entrees(const QComboBox* c)
    {
        std::vector<std::string> r;
        for (int i = 0; i < c->count(); ++i)
            r.push_back(c->itemText(i).toStdString());
        return r;
    }
    TGestionnaireBDD bdd{"crm"};
    TStructureQRB qrb;
    TtplBlocQRB* bloc = nullptr;
};

TEST_F(ChoixRegroupement, FieldsAndComputedZonesWithoutAggregates)
{
    std::string colonne = "cl.VILLE";
    TFenChoixRegroupementBDD d(nullptr, bloc, "clients AS cl;commandes", colonne, &bdd);
    // Names run alphabetically whatever their case: in byte order "age" would come last. The alias
    // replaces the table name, so clients gives CL.NOM.
    EXPECT_EQ(Entrees(vttest::Enfant<QComboBox>(d, "cboChamps")),
              (std::vector<std::string>{"age", "CL.NOM", "CL.VILLE", "COMMANDES.MONTANT", "TotalSql"}));
    EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboChamps")->currentText(), "CL.VILLE");
    d.show();
    vttest::Enfant<QPushButton>(d, "btnOk")->click();
    EXPECT_EQ(colonne, "CL.VILLE");   // the entry as listed
}

TEST_F(ChoixRegroupement, UnknownValueSelectsTheFirstAndCancelKeepsIt)
{
    std::string colonne;
    {
        TFenChoixRegroupementBDD d(nullptr, bloc, "commandes", colonne, &bdd);
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboChamps")->currentIndex(), 0);
        d.show();
        // The entries are age, COMMANDES.MONTANT and TotalSql, so index 1 is the field.
        vttest::Enfant<QComboBox>(d, "cboChamps")->setCurrentIndex(1);
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(colonne, "COMMANDES.MONTANT");
    }
    colonne = "inconnue";
    // With neither block nor table there is nothing to list.
    TFenChoixRegroupementBDD d(nullptr, nullptr, "", colonne, &bdd);
    EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboChamps")->count(), 0);
    d.show();
    vttest::Enfant<QPushButton>(d, "btnAnnuler")->click();
    EXPECT_EQ(colonne, "inconnue");
}

} // namespace
