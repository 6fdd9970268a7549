// A table or field named like an SQL reserved word: the dialogs that name them ask whether to
// keep the name; No keeps the dialog open on the name, Yes keeps it. A name the table or field
// already had is not asked about again.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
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
#include "database/qt/LignesLangues.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "support/AttenteGui.h"
#include "support/EchapMaintenu.h"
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
    // The longest name taken, and the refusal of a longer one.
    size_t longueurMax;
    std::string refusLongueur;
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

// Escape on the question (a real message box) answers it No: the dialog stays open on the name
// as after "Non", though the key's release lands in the dialog once the question has closed.
TEST_P(NomReserve, EscapeOnTheQuestionAnswersNoAndKeepsTheDialog)
{
    const Cas& c = GetParam();
    plat::ServiceMessagesQt boites;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&boites);
    const std::string avant = c.nomFinal(*this);
    auto d = c.cree(*this);
    d->show();
    auto* boite = vttest::Enfant<QLineEdit>(*d, c.boite);
    ASSERT_NE(boite, nullptr);
    boite->clear();
    vttest::Tape(boite, QString::fromLatin1(c.tape));
    std::string question;
    bool fermee = false;
    vttest::QuandModal<QMessageBox>([&](QMessageBox* m) {
        question = plat::DepuisQString(m->windowTitle() + ": " + m->text());
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(m->focusWidget() ? m->focusWidget() : m, &appui);
        fermee = !m->isVisible();
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d->focusWidget() ? d->focusWidget() : d.get(), &relache);
    });
    vttest::Enfant<QPushButton>(*d, "btnOk")->click();
    EXPECT_EQ(question, c.question);
    EXPECT_TRUE(fermee) << "the question closed by Escape";
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->focusWidget(), boite);
    EXPECT_EQ(boite->selectedText(), boite->text());
    EXPECT_EQ(c.nomFinal(*this), avant);
    d->reject();
}

// Escape held on the question asked by "Propriétés champ" (a real message box), opened from
// "Propriétés de la table": the key repeats as the windows close. The question alone closes,
// answered No; the field dialog stays on its name and the table dialog keeps its edits. Whether
// Qt marked the repeats or only their times tell them.
TEST_F(NomsReserves, HeldEscapeOnTheQuestionClosesOnlyTheQuestion)
{
    plat::ServiceMessagesQt boites;
    plat::ServiceInstalle<plat::ServiceMessages> installe(&boites);
    for (const bool marques : {true, false}) {
        SCOPED_TRACE(marques ? "repeats marked" : "repeats told by their times");
        const size_t champs = Client().Champs.size();
        TFenConfigTable table(nullptr, &Client(), &bdd.Tables);
        table.show();
        auto* nomTable = vttest::Enfant<QLineEdit>(table, "edtNomTable");
        nomTable->clear();
        vttest::Tape(nomTable, "clients");
        std::string question;
        bool questionFermee = false, champOuvert = false, tableOuverte = false;
        QString nomChamp;
        vttest::QuandModal<TFenPtesChamp>([&](TFenPtesChamp* champ) {
            auto* boite = vttest::Enfant<QLineEdit>(*champ, "edtNomChamp");
            vttest::Tape(boite, "select");
            vttest::QuandModal<QMessageBox>([&](QMessageBox* m) {
                question = plat::DepuisQString(m->windowTitle());
                vttest::EchapMaintenu(m, 20, marques);
                questionFermee = !m->isVisible();
            });
            vttest::Enfant<QPushButton>(*champ, "btnOk")->click();
            champOuvert = champ->isVisible();
            tableOuverte = table.isVisible();
            nomChamp = boite->text();
            champ->reject();
        });
        vttest::Enfant<QPushButton>(table, "btnAjouter")->click();
        EXPECT_EQ(question, "Mot réservé SQL"_ansi);
        EXPECT_TRUE(questionFermee) << "the question closed by Escape";
        EXPECT_TRUE(champOuvert) << "\"Propriétés champ\" closed by the held Escape"_utf8;
        EXPECT_TRUE(tableOuverte) << "\"Propriétés de la table\" closed by the held Escape"_utf8;
        EXPECT_EQ(nomChamp, "SELECT");
        ASSERT_TRUE(table.isVisible()) << "\"Propriétés de la table\" closed by the held Escape"_utf8;
        EXPECT_EQ(nomTable->text(), "clients");
        EXPECT_EQ(table.Champs().size(), champs);
        table.reject();
    }
}

const std::string TableTropLongue = std::string(
    "Nom table trop long : 60 caractères au plus (MySQL n'accepte pas plus de 64 caractères, et le champ de lien "
    "d'une autre table s'appelle PID_ suivi de ce nom)"_ansi);
const std::string ChampTropLong = std::string("Nom champ trop long : MySQL n'accepte pas plus de 64 caractères"_ansi);

const Cas kCas[] = {
    {"NewTable",
     [](NomsReserves& f) {
         return std::make_unique<TFenAssistantNomTable>(nullptr, &f.nouvelleTable, f.bdd.Tables);
     },
     "edtNomTable", "order", Question("table", "order"), [](NomsReserves& f) { return f.nouvelleTable.Nom; },
     "order", 60, TableTropLongue},
    {"RenamedTable",
     [](NomsReserves& f) { return std::make_unique<TFenConfigTable>(nullptr, &f.Client(), &f.bdd.Tables); },
     "edtNomTable", "Group", Question("table", "group"), [](NomsReserves& f) { return f.Client().Nom; }, "group", 60,
     TableTropLongue},
    {"NewField",
     [](NomsReserves& f) {
         f.nouveauChamp = std::make_unique<TChampBDD>(&f.Client());
         return std::make_unique<TFenPtesChamp>(nullptr, "client", f.nouveauChamp.get(), &f.Client().Champs, true);
     },
     "edtNomChamp", "select", Question("champ", "SELECT"),
     [](NomsReserves& f) { return f.nouveauChamp ? f.nouveauChamp->Nom : std::string(); }, "client.SELECT", 64,
     ChampTropLong},
    {"RenamedField",
     [](NomsReserves& f) {
         return std::make_unique<TFenPtesChamp>(nullptr, "client", &f.Ville(), &f.Client().Champs, false);
     },
     "edtNomChamp", "Order", Question("champ", "ORDER"), [](NomsReserves& f) { return f.Ville().Nom; },
     "client.ORDER", 64, ChampTropLong},
};

INSTANTIATE_TEST_SUITE_P(Dialogues, NomReserve, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<Cas>& i) { return std::string(i.param.titre); });

// A name longer than MySQL takes (with room left for the PID_ fields named after a table) is
// refused in French: the dialog stays open on the name, selected, and the model keeps its name;
// the longest one is taken.
TEST_P(NomReserve, ATooLongNameIsRefusedOnTheName)
{
    const Cas& c = GetParam();
    for (const size_t longueur : {c.longueurMax + 1, c.longueurMax}) {
        SCOPED_TRACE(longueur);
        const std::string avant = c.nomFinal(*this);
        auto d = c.cree(*this);
        d->show();
        auto* boite = vttest::Enfant<QLineEdit>(*d, c.boite);
        ASSERT_NE(boite, nullptr);
        boite->clear();
        vttest::Tape(boite, QString(static_cast<qsizetype>(longueur), QLatin1Char('n')));
        messages.messages.clear();
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        if (longueur > c.longueurMax) {
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].texte, c.refusLongueur);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->focusWidget(), boite);
            EXPECT_EQ(boite->selectedText(), boite->text());
            EXPECT_EQ(c.nomFinal(*this), avant);
            d->reject();
        } else {
            EXPECT_EQ(messages.messages.size(), 0u);
            EXPECT_FALSE(d->isVisible());
            const std::string nom = c.nomFinal(*this);
            EXPECT_EQ(nom.substr(nom.find('.') + 1), std::string(longueur, nom.back())) << nom;
        }
    }
}

// The dialogs that propose a label from a new name: after No to the question on a reserved
// name, the label proposed from that name follows the name typed next, whether the user leaves
// the name box (Tab) or presses Return in it; a label the user typed stays.
struct CasProposition {
    const char* titre;
    std::function<std::unique_ptr<plat::TDialogueBase>(NomsReserves&)> cree;
    const char* boite;
    std::function<QLineEdit*(plat::TDialogueBase&)> libelle;
    const char* refuse;
    QString proposeRefuse;
    const char* tape;
    QString propose;
    std::function<std::string(NomsReserves&)> libelleFinal;
};

void PrintTo(const CasProposition& c, std::ostream* os)
{
    *os << c.titre;
}

class PropositionLibelle : public NomsReserves, public ::testing::WithParamInterface<CasProposition> {};

TEST_P(PropositionLibelle, FollowsTheNameUntilTheUserTypesALabel)
{
    const CasProposition& c = GetParam();
    enum Fin { Tab, Retour, LibelleTape };
    for (const Fin fin : {Tab, Retour, LibelleTape}) {
        SCOPED_TRACE(fin == Tab ? "Tab" : fin == Retour ? "Return" : "typed label");
        auto d = c.cree(*this);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(vttest::Attends([&d] { return d->isActiveWindow(); })) << "the dialog active";
        auto* nom = vttest::Enfant<QLineEdit>(*d, c.boite);
        QLineEdit* libelle = c.libelle(*d);
        ASSERT_TRUE(nom && libelle);
        nom->setFocus();
        ASSERT_TRUE(vttest::Attends([nom] { return nom->hasFocus(); })) << "the focus in the name box";
        vttest::Tape(nom, QString::fromLatin1(c.refuse));
        QTest::keyClick(nom, Qt::Key_Tab);
        EXPECT_EQ(libelle->text(), c.proposeRefuse);
        if (fin == LibelleTape) {
            libelle->setFocus();
            ASSERT_TRUE(vttest::Attends([libelle] { return libelle->hasFocus(); })) << "the focus in the label";
            libelle->selectAll();
            vttest::Tape(libelle, QStringLiteral("Mes ventes"));
        }
        messages.reponses = {false};
        vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        ASSERT_TRUE(d->isVisible());
        ASSERT_TRUE(vttest::Attends([nom] { return nom->hasFocus(); })) << "the focus back on the name";
        vttest::Tape(nom, QString::fromLatin1(c.tape));
        const QString attendu = fin == LibelleTape ? QStringLiteral("Mes ventes") : c.propose;
        if (fin == Retour) {
            QTest::keyClick(nom, Qt::Key_Return);
        } else {
            QTest::keyClick(nom, Qt::Key_Tab);
            EXPECT_EQ(libelle->text(), attendu);
            vttest::Enfant<QPushButton>(*d, "btnOk")->click();
        }
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), plat::TDialogueBase::ResultatOk);
        EXPECT_EQ(c.libelleFinal(*this), attendu.toStdString());
    }
}

const CasProposition kPropositions[] = {
    {"NewTable",
     [](NomsReserves& f) {
         f.nouvelleTable.Nom.clear();
         f.nouvelleTable.Textes.clear();
         return std::make_unique<TFenAssistantNomTable>(nullptr, &f.nouvelleTable, f.bdd.Tables);
     },
     "edtNomTable", [](plat::TDialogueBase& d) { return vttest::Enfant<QLineEdit>(d, "edtValeurEnClair"); }, "order",
     QStringLiteral("Order"), "ventes_jour", QStringLiteral("Ventes jour"),
     [](NomsReserves& f) { return f.nouvelleTable.Textes.empty() ? std::string() : f.nouvelleTable.Textes[0]->Texte; }},
    {"NewField",
     [](NomsReserves& f) {
         f.nouveauChamp = std::make_unique<TChampBDD>(&f.Client());
         return std::make_unique<TFenPtesChamp>(nullptr, "client", f.nouveauChamp.get(), &f.Client().Champs, true);
     },
     "edtNomChamp",
     [](plat::TDialogueBase& d) { return vttest::Enfant<TLignesLangues>(d, "lignesLangues")->Edit(0); }, "select",
     QStringLiteral("Select"), "ventes", QStringLiteral("Ventes"),
     [](NomsReserves& f) {
         return f.nouveauChamp && !f.nouveauChamp->Textes.empty() ? f.nouveauChamp->Textes[0]->Texte : std::string();
     }},
};

INSTANTIATE_TEST_SUITE_P(Dialogues, PropositionLibelle, ::testing::ValuesIn(kPropositions),
                         [](const ::testing::TestParamInfo<CasProposition>& i) { return std::string(i.param.titre); });

// A name that a table or field already has, too long or not, is kept by an OK without edits.
TEST_F(NomsReserves, ATooLongNameAlreadyThereIsKept)
{
    const std::string longue(70, 'n');
    Client().Nom = longue;
    Ville().Nom = longue + "." + std::string(70, 'V');
    {
        TFenConfigTable d(nullptr, &Client(), &bdd.Tables);
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    }
    {
        TFenPtesChamp d(nullptr, longue, &Ville(), &Client().Champs, false);
        vttest::Enfant<QPushButton>(d, "btnOk")->click();
        EXPECT_EQ(d.result(), plat::TDialogueBase::ResultatOk);
    }
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().texte;
    EXPECT_EQ(Ville().Nom, longue + "." + std::string(70, 'V'));
}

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
