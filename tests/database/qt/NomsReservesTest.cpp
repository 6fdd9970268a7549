// A table or field named like an SQL reserved word: the dialogs that name them ask whether to
// keep the name; No keeps the dialog open on the name, Yes keeps it. A name the table or field
// already had is not asked about again.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "../BddExemple.h"
#include "database/qt/ControlesBDD.h"
#include "database/qt/FAssistantNomTable.h"
#include "database/qt/FConfigTable.h"
#include "database/qt/FPtesChamp.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "platform/TexteAnsi.h"
#include "support/EnfantNomme.h"
#include "SupportDialoguesBDD.h"

using namespace plat::litteraux;

namespace {

class NomsReserves : public ::testing::Test {
public:
    NomsReserves()
    {
        vttest::RemplitBddExemple(bdd);
        vttest::InstalleLangues(langues, {{"FR", "fran\xE7" "ais"}});
        GestionnaireBDD = &bdd;
    }
    ~NomsReserves() override
    {
        GestionnaireBDD = nullptr;
        ParamLangues = nullptr;
    }
    TTableBDD& Client() { return *bdd.Tables[0]; }
    TChampBDD& Ville() { return *Client().Champs[2]; }
    // The questions asked so far.
    std::vector<std::string> Questions() const
    {
        std::vector<std::string> q;
        for (const auto& m : messages.messages)
            if (m.genre == plat::GenreMessage::Question)
                q.push_back(m.titre + ": " + m.texte);
        return q;
    }

    TGestionnaireBDD bdd{"crm"};
    TParamLangues langues;
    vttest::MessagesInstalles messages;
    TTableBDD nouvelleTable{""};
    std::unique_ptr<TChampBDD> nouveauChamp;
};

struct Cas {
    const char* titre;
    // The dialog, its name box, the name typed there.
    std::function<std::unique_ptr<plat::TDialogueBase>(NomsReserves&)> cree;
    const char* boite;
    const char* tape;
    // The question, and the name the model holds after Yes.
    std::string question;
    std::function<std::string(NomsReserves&)> nomFinal;
    std::string attendu;
};

void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.titre;
}

std::string Question(const char* quoi, const char* nom)
{
    return std::string("Mot réservé SQL: Le nom de "_ansi) + quoi + " <" + nom +
           std::string("> est un mot réservé du langage SQL : une requête qui le cite sans l'encadrer de ` "
                       "échouera.\nConserver ce nom ?\n(Non : retour au nom pour le modifier)"_ansi);
}

class NomReserve : public NomsReserves, public ::testing::WithParamInterface<Cas> {};

TEST_P(NomReserve, NoStaysOnTheNameYesKeepsIt)
{
    const Cas& c = GetParam();
    for (const bool oui : {false, true}) {
        SCOPED_TRACE(oui ? "Yes" : "No");
        const std::string avant = c.nomFinal(*this);
        auto d = c.cree(*this);
        d->show();
        auto* boite = vttest::Enfant<QLineEdit>(*d, c.boite);
        ASSERT_NE(boite, nullptr);
        boite->clear();
        vttest::Tape(boite, QString::fromLatin1(c.tape));
        messages.messages.clear();
        messages.reponses = {oui};
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        EXPECT_EQ(Questions(), std::vector<std::string>{c.question});
        if (oui) {
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(c.nomFinal(*this), c.attendu);
        } else {
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->focusWidget(), boite);
            EXPECT_EQ(boite->selectedText(), boite->text());
            EXPECT_EQ(c.nomFinal(*this), avant);
            d->reject();
        }
    }
}

const Cas kCas[] = {
    {"NewTable",
     [](NomsReserves& f) {
         return std::make_unique<TFenAssistantNomTable>(nullptr, &f.nouvelleTable, f.bdd.Tables);
     },
     "edtNomTable", "order", Question("table", "order"), [](NomsReserves& f) { return f.nouvelleTable.Nom; },
     "order"},
    {"RenamedTable",
     [](NomsReserves& f) { return std::make_unique<TFenConfigTable>(nullptr, &f.Client(), &f.bdd.Tables); },
     "edtNomTable", "Group", Question("table", "group"), [](NomsReserves& f) { return f.Client().Nom; }, "group"},
    {"NewField",
     [](NomsReserves& f) {
         f.nouveauChamp = std::make_unique<TChampBDD>(&f.Client());
         return std::make_unique<TFenPtesChamp>(nullptr, "client", f.nouveauChamp.get(), &f.Client().Champs, true);
     },
     "edtNomChamp", "select", Question("champ", "SELECT"),
     [](NomsReserves& f) { return f.nouveauChamp ? f.nouveauChamp->Nom : std::string(); }, "client.SELECT"},
    {"RenamedField",
     [](NomsReserves& f) {
         return std::make_unique<TFenPtesChamp>(nullptr, "client", &f.Ville(), &f.Client().Champs, false);
     },
     "edtNomChamp", "Order", Question("champ", "ORDER"), [](NomsReserves& f) { return f.Ville().Nom; },
     "client.ORDER"},
};

INSTANTIATE_TEST_SUITE_P(Dialogues, NomReserve, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.titre); });

// No question for a name that is not reserved, nor for the name a table or field already had
// (an OK without edits asks nothing).
TEST_F(NomsReserves, NoQuestionForOtherNamesNorAKeptName)
{
    Client().Nom = "order";
    Ville().Nom = "order.GROUP";
    {
        TFenConfigTable d(nullptr, &Client(), &bdd.Tables);
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    }
    {
        TFenPtesChamp d(nullptr, "order", &Ville(), &Client().Champs, false);
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    }
    {
        TChampBDD ordre(&Client());
        TFenPtesChamp d(nullptr, "order", &ordre, &Client().Champs, true);
        vttest::Tape(vttest::Enfant<QLineEdit>(d, "edtNomChamp"), "ordre");
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
        EXPECT_EQ(ordre.Nom, "order.ORDRE");
    }
    EXPECT_EQ(Questions(), std::vector<std::string>{});
    EXPECT_EQ(Client().Nom, "order");
    EXPECT_EQ(Ville().Nom, "order.GROUP");
}

} // namespace
