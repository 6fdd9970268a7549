// The lists of tasks: the task of an event, the list of all tasks, the picker and the catalogue,
// each opened and driven as a user would.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "PiloteTaches.h"
#include "platform/TexteAnsi.h"
#include "support/FauxServiceMessages.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenChoixTypeLien.h"
#include "tasks/qt/FenLienBase.h"
#include "tasks/qt/FenListeLiens.h"
#include "tasks/qt/FenListeTotaleLiens.h"
#include "tasks/qt/FenTableauLiens.h"
#include "tests/tasks/DocumentTaches.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

const std::string Taches = Lien({"NomCle=mail_b", "Type=Email"}) + Lien({"NomCle=NAV", "Type=NavigationRetour"}) +
                           Lien({"NomCle=Mail_a", "Type=Email"}) + Lien({"NomCle=WEB", "Type=url"}) +
                           Lien({"NomCle=PHP", "Type=ExecuteApplicationExterne"});

class ListesLiens : public ::testing::Test {
protected:
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    MarquesModifie marques;
};

// The rows' keys; the list sorts them on its own, in the component's order.
QStringList Triees(QTreeWidget* lst)
{
    QStringList l = Lignes(lst);
    l.sort(Qt::CaseInsensitive);
    return l;
}

QString TypeDe(QTreeWidget* lst, const QString& cle)
{
    for (int i = 0; i < lst->topLevelItemCount(); ++i)
        if (lst->topLevelItem(i)->text(0) == cle)
            return lst->topLevelItem(i)->text(1);
    return "?";
}

// The state of the list of an event, read once it is up.
struct EtatListe {
    QString filtre;
    bool filtreActif = false, liensActifs = false, oui = false;
    QStringList cles;
    QString cle;
};

EtatListe Lit(QWidget* d)
{
    auto* cboLiens = Enfant<QComboBox>(d, "cboLiens");
    auto* cboType = Enfant<QComboBox>(d, "cboTypeLien");
    return {cboType->currentText(), cboType->isEnabled(), cboLiens->isEnabled(),
            Enfant<QRadioButton>(d, "rbOui")->isChecked(), Elements(cboLiens), cboLiens->currentText()};
}

// Opens the list of an event on `cle`; `pilote` drives it.
bool OuvreListe(std::string& cle, int type, std::function<void(TFenListeLiens*)> pilote)
{
    QuandModal<TFenListeLiens>(std::move(pilote));
    TFenListeLiens liste(nullptr, nullptr, &cle, type);
    return liste.exec() == plat::TDialogueBase::ResultatOk;
}

TEST_F(ListesLiens, EventListStates)
{
    DocumentTaches doc(Classeur(Taches));
    // No task yet: all keys after an empty entry, sorted without regard to case, "Non" checked.
    std::string cle;
    EtatListe e;
    EXPECT_TRUE(OuvreListe(cle, -1, [&](TFenListeLiens* d) {
        e = Lit(d);
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(e.filtre, "Tous");
    EXPECT_EQ(e.cles, (QStringList{"", "Mail_a", "mail_b", "NAV", "PHP", "WEB"}));
    EXPECT_FALSE(e.oui);
    EXPECT_FALSE(e.liensActifs);
    EXPECT_FALSE(e.filtreActif);
    EXPECT_EQ(cle, "");

    // An e-mail task: filtered on its kind, selected, "Oui".
    cle = "mail_b";
    EXPECT_FALSE(OuvreListe(cle, -1, [&](TFenListeLiens* d) {
        e = Lit(d);
        Clique(d, "btnAnnuler");
    }));
    EXPECT_EQ(e.filtre, "Email");
    EXPECT_EQ(e.cles, (QStringList{"", "Mail_a", "mail_b"}));
    EXPECT_EQ(e.cle, "mail_b");
    EXPECT_TRUE(e.oui);
    EXPECT_TRUE(e.filtreActif);
    EXPECT_EQ(cle, "mail_b");

    // A preselected kind: its filter, locked until "Oui" is checked; choosing the empty entry
    // unchecks it again; OK then gives no task.
    cle = "gone";
    EtatListe apres;
    EXPECT_TRUE(OuvreListe(cle, 28, [&](TFenListeLiens* d) {
        e = Lit(d);
        Enfant<QRadioButton>(d, "rbOui")->click();
        Choisit(Enfant<QComboBox>(d, "cboLiens"), "PHP");
        apres = Lit(d);
        Choisit(Enfant<QComboBox>(d, "cboLiens"), "");
        EXPECT_FALSE(Lit(d).oui);
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(e.filtre, Q("Exécution programme PHP (SDK)"_ansi));
    EXPECT_FALSE(e.filtreActif);
    EXPECT_EQ(e.cles, (QStringList{"", "PHP"}));
    EXPECT_TRUE(apres.filtreActif);
    EXPECT_EQ(cle, "");
    EXPECT_EQ(marques.marques, 0);
}

TEST_F(ListesLiens, CreateModifyAndDeleteFromTheEventList)
{
    DocumentTaches doc(Classeur(Taches));
    std::string cle = "NAV";
    // A new task through the catalogue; the association answered No keeps NAV.
    messages.reponses = {false};
    EXPECT_TRUE(OuvreListe(cle, -1, [&](TFenListeLiens* d) {
        QuandModal<TFenChoixTypeLien>([](TFenChoixTypeLien* c) {
            auto* lst = Enfant<QListWidget>(c, "lstTaches");
            EXPECT_EQ(lst->currentRow(), 0);
            lst->setCurrentRow(2);   // "[Fiche]": refused
            Clique(c, "btnOK");
            EXPECT_TRUE(c->isVisible());
            QuandModal<TFenLienBase>([](TFenLienBase* f) {
                Saisit(f, "edtNomCle", "DECO");
                Clique(f, "btnOK");
            });
            lst->setCurrentItem(lst->findItems(Q("Déconnexion de l'application"_ansi), Qt::MatchExactly).front());
            emit lst->itemDoubleClicked(lst->currentItem());
        });
        Clique(d, "btnAjouterLien");
        EXPECT_EQ(Lit(d).cle, "NAV");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(cle, "NAV");
    EXPECT_EQ(messages.messages.back().texte, "Associer la nouvelle tâche <DECO>"_ansi);
    EXPECT_EQ(marques.marques, 1);

    // The current task modified, then deleted with Supprimer: no task is left to return.
    messages.reponses = {true};
    EXPECT_TRUE(OuvreListe(cle, -1, [&](TFenListeLiens* d) {
        QuandModal<TFenLienBase>([](TFenLienBase* f) { Clique(f, "btnSupprimerLien"); });
        Clique(d, "btnModifierLienCourant");
        EXPECT_EQ(Lit(d).cle, "");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(cle, "");
    EXPECT_EQ(marques.marques, 2);

    // Another task picked in the picker, renamed, and associated.
    messages.reponses = {false, true};
    EXPECT_TRUE(OuvreListe(cle, -1, [&](TFenListeLiens* d) {
        QuandModal<TFenTableauLiens>([](TFenTableauLiens* t) {
            auto* lst = Enfant<QTreeWidget>(t, "lstListeLiens");
            EXPECT_EQ(Triees(lst), (QStringList{"DECO", "Mail_a", "mail_b", "PHP", "WEB"}));
            EXPECT_EQ(TypeDe(lst, "WEB"), "");
            Clique(t, "btnOK");
            EXPECT_TRUE(t->isVisible());
            SelectionneLigne(lst, "DECO");
            QuandModal<TFenLienBase>([](TFenLienBase* f) {
                Saisit(f, "edtNomCle", "SORTIE");
                Clique(f, "btnOK");
            });
            Clique(t, "btnOK");
        });
        Clique(d, "btnModifierAutreLien");
        EXPECT_EQ(Lit(d).cle, "SORTIE");
        Clique(d, "btnOK");
    }));
    EXPECT_EQ(cle, "SORTIE");
    EXPECT_EQ(messages.messages.back().texte, "Associer la tâche modifiée <SORTIE>"_ansi);
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=mail_b", "Type=Email"}) + Lien({"NomCle=Mail_a", "Type=Email"}) +
                                    Lien({"NomCle=WEB", "Type=url"}) +
                                    Lien({"NomCle=PHP", "Type=ExecuteApplicationExterne"}) +
                                    Lien({"NomCle=SORTIE", "Type=Deconnexion"})));
}

TEST_F(ListesLiens, ListOfAllTasks)
{
    DocumentTaches doc(Classeur(Taches));
    TFenListeTotaleLiens liste(nullptr);
    liste.show();
    auto* lst = Enfant<QTreeWidget>(&liste, "lstLiensPossibles");
    EXPECT_EQ(Triees(lst), (QStringList{"Mail_a", "mail_b", "NAV", "PHP", "WEB"}));
    EXPECT_EQ(TypeDe(lst, "mail_b"), "Email");
    EXPECT_EQ(TypeDe(lst, "PHP"), Q("Exécution programme PHP (SDK)"_ansi));
    EXPECT_EQ(TypeDe(lst, "WEB"), "");
    // A task without editor: Modifier does nothing.
    SelectionneLigne(lst, "WEB");
    Clique(&liste, "btnModifierZone");
    EXPECT_EQ(marques.marques, 0);
    // Deleted after the question; the QRB is marked modified.
    messages.reponses = {true};
    SelectionneLigne(lst, "NAV");
    Clique(&liste, "btnSupprimerZone");
    EXPECT_EQ(Triees(lst), (QStringList{"Mail_a", "mail_b", "PHP", "WEB"}));
    EXPECT_EQ(marques.marques, 1);
    // Added through the catalogue: Annuler there changes nothing.
    QuandModal<TFenChoixTypeLien>([](TFenChoixTypeLien* c) { Clique(c, "btnAnnuler"); });
    Clique(&liste, "btnAjouterFormule");
    EXPECT_EQ(marques.marques, 1);
    EXPECT_EQ(doc.Texte(), Classeur(Lien({"NomCle=mail_b", "Type=Email"}) + Lien({"NomCle=Mail_a", "Type=Email"}) +
                                    Lien({"NomCle=WEB", "Type=url"}) +
                                    Lien({"NomCle=PHP", "Type=ExecuteApplicationExterne"})));
}

TEST_F(ListesLiens, PickerOfAnEmptyQrbStaysOpen)
{
    DocumentTaches doc("");
    bool ouvert = false;
    QuandModal<TFenTableauLiens>([&](TFenTableauLiens* t) {
        Clique(t, "btnOK");
        ouvert = t->isVisible();
        Clique(t, "btnAnnuler");
    });
    std::string cle = "x";
    TFenTableauLiens tableau(nullptr, &cle);
    EXPECT_EQ(tableau.exec(), plat::TDialogueBase::ResultatAnnule);
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(cle, "x");
}

} // namespace
