// The record duplication, recurring records and automatic creation editors, with their rule
// dialogs, opened through the dispatch and driven as a user would; the QRB compared byte for byte.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <Qsci/qsciscintilla.h>
#include <filesystem>

#include "PiloteTaches.h"
#include "base/ListeTabStrings.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/qt/FDlgFml.h"
#include "platform/TexteAnsi.h"
#include "support/EnfantNomme.h"
#include "support/FauxServiceMessages.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"
#include "tasks/StructTplLien.h"
#include "tasks/qt/DispatchLiens.h"
#include "tasks/qt/FenDuplicationFicheException.h"
#include "tasks/qt/FenDuplicationFichePtes.h"
#include "tasks/qt/FenLienBase.h"
#include "tests/tasks/DocumentTaches.h"
#include "tests/zones/EnvironnementZones.h"

namespace {

using namespace plat::litteraux;
using namespace vttest;

// Checks three task editors by comparing the document's complete text after each dialog is
// confirmed. The text helpers build the expected blocks, the dialog helpers register an answer for
// a modal window that a later click or call opens, and the fixture supplies the database, the open
// folder and the scripted messages. The tests follow one path: write a document, open an editor
// through CreeLien or ModifieLien, act on its widgets, compare the text. Two of them then reopen
// the saved task and confirm it unchanged, to prove that a second save moves nothing.
std::string Indente(const std::string& texte)
{
    std::string r;
    size_t d = 0;
    while (d < texte.size()) {
        // Each line, the last one included, must end with CRLF, since the next start is computed
        // from the position found. For "a\r\nb\r\n", the first pass has d=0 and f=1, copies three
        // characters and moves d to 3.
        const size_t f = texte.find("\r\n", d);
        r += "    " + texte.substr(d, f + 2 - d);
        d = f + 2;
    }
    return r;
}

// A screen with one input zone per identifier.
std::string Ecran(int type, const std::string& cle, const std::string& table, std::initializer_list<const char*> zones)
{
    std::string t = "[tpl_traitement]\r\n    [tpl_config]\r\n";
    // An empty key or table writes no line at all, rather than a line with an empty value.
    if (!cle.empty())
        t += "        NomCle=" + cle + "\r\n";
    t += "        TypeTraitement=" + std::to_string(type) + "\r\n";
    if (!table.empty())
        t += "        TableBDD=" + table + "\r\n";
    t += "    [/tpl_config]\r\n    [tpl_contexte]\r\n        [tpl_formulaire:Hauteur=100]\r\n";
    // The zones share one position and size; the tests depend on their identifiers, not on their
    // layout.
    for (const char* z : zones)
        t += std::string("            [Type=OBJET_SAISIE_HTML,Id=") + z + ",Left=5,Top=0,Width=50,Height=17]\r\n";
    if (zones.size() == 0)
        t += "\r\n";   // as an empty form is written
    return t + "        [/tpl_formulaire]\r\n    [/tpl_contexte]\r\n[/tpl_traitement]\r\n";
}

// Puts the screen inside a tab. It is indented twice, so its own lines start at eight spaces,
// while the tab's tags are at four and the outer tags at the margin.
std::string Onglets(const std::string& ecran)
{
    return "[tpl_classeur_onglets]\r\n" + Indente("[tpl_onglet:Fiche]\r\n" + Indente(ecran) + "[/tpl_onglet]\r\n") +
           "[/tpl_classeur_onglets]\r\n";
}

// The names of a tree view, depth-first: "a(b(c))".
QString Arbre(QTreeWidgetItem* n)
{
    // A leaf gives its bare name; parentheses appear only around children. A table client holding
    // commande, itself holding ligne, gives "client(commande(ligne))".
    QString s = n->text(0);
    if (n->childCount() == 0)
        return s;
    s += "(";
    for (int i = 0; i < n->childCount(); ++i)
        s += (i ? "," : "") + Arbre(n->child(i));
    return s + ")";
}

// The search is recursive, so dependent tables are found at any depth, and the first match wins.
// On a miss the ASSERT returns from this helper alone and the current item stays as it was.
void SelectionneNoeud(QTreeWidget* arbre, const QString& texte)
{
    const auto n = arbre->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(n.isEmpty()) << texte.toStdString();
    arbre->setCurrentItem(n.front());
}

// The formula editor answered: what it offers noted, its text replaced, OK pressed.
struct Formule {
    // Filled while the formula editor is open. The object passed as vu must therefore outlive the
    // dialog, which is why the tests keep it as a local beside the call that opens it.
    QStringList zones, champs;
    bool sansZones = false;
    QString titreChamps;
};
void QuandFormule(const QString& texte, Formule* vu = nullptr)
{
    QuandModal<TDlgFormule>([texte, vu](TDlgFormule* d) {
        if (vu) {
            // The editor may be opened without a table of screen zones. That case is recorded
            // apart, because an empty zones list could also mean a table with no rows.
            vu->sansZones = !d->DonneZonesEcran();
            // The pointer is tested in the loop condition, so a missing table gives no iteration
            // and is never dereferenced.
            for (int i = 0; d->DonneZonesEcran() && i < d->DonneZonesEcran()->DonneNombre(); ++i)
                vu->zones << Q(*d->DonneZonesEcran()->DonneCellule(i, 0));
            for (int i = 0; d->DonneZonesBDD() && i < d->DonneZonesBDD()->DonneNombre(); ++i)
                vu->champs << Q(*d->DonneZonesBDD()->DonneCellule(i, 0));
            vu->titreChamps = vttest::Enfant<QLabel>(*d, "TitreFichier")->text();
        }
        vttest::Enfant<QsciScintilla>(*d, "AdvMemo1")->setText(texte);
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
}

// A value property dialog: the kind chosen, the value edited when given, OK.
template <class Dialogue>
void QuandPropriete(const QString& type, const char* valeur, QStringList* types = nullptr, Formule* vu = nullptr,
                    QString* info = nullptr)
{
    // Arguments are copied because the handler runs after this function has returned. The pointers
    // among them must still be valid then.
    QuandModal<Dialogue>([=](Dialogue* d) {
        auto* cboType = vttest::Enfant<QComboBox>(*d, "cboType");
        // Read before a choice is made, so the test sees the kinds as the dialog first offers
        // them.
        if (types)
            *types = Elements(cboType);
        Choisit(cboType, type);
        // The formula editor's answer must be registered before the click, because the click opens
        // it modally. With a null valeur the kind is chosen and the value is left alone.
        if (valeur) {
            QuandFormule(valeur, vu);
            vttest::Enfant<QPushButton>(*d, "btnNouvelleValeur")->click();
        }
        // The label is read only for TFenDuplicationFichePtes; for the other dialogs the branch is
        // dropped at compile time and info stays untouched.
        if constexpr (std::is_same_v<Dialogue, TFenDuplicationFichePtes>)
            if (info)
                *info = vttest::Enfant<QLabel>(*d, "lblInfoMultiUsers")->text();
        vttest::Enfant<QPushButton>(*d, "btnOK")->click();
    });
}

// Shared setting of the three editors' tests. Declaration order matters: each service is declared
// before the object that installs it by address, so it is built earlier and destroyed later.
class TachesEnregistrements : public ::testing::Test {
protected:
    TachesEnregistrements()
    {
        // The constructor's body runs once the members exist, so both globals point to built
        // objects.
        GestionnaireBDD = &bdd;
        std::filesystem::create_directories(dir.path() / "system" / "config");
        DossierOuvert = &dossier;
    }
    // The body runs before the members are destroyed, so neither global is left pointing to a dead
    // object, even when a test stopped early on an ASSERT.
    ~TachesEnregistrements() override
    {
        GestionnaireBDD = nullptr;
        DossierOuvert = nullptr;
    }
    // Declares tables from lines of the form "name;FIELD(...),...". Their order matters to the
    // tests, which reach a table by its index in bdd.Tables.
    void Tables(std::initializer_list<const char*> lignes)
    {
        for (const char* l : lignes)
            bdd.AjouteTableDepuisLigne(l);
        // Links are built after the last table because a line can refer to a table declared later,
        // as client's PID_LIGNE does with ligne.
        bdd.ConstruitLiens();
    }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        for (const auto& m : messages.messages)
            t.push_back(m.texte);
        return t;
    }
    // Opens an existing task for editing and runs action on its editor; ok is the result expected
    // from ModifieLien, true when the editor was confirmed.
    void Edite(const char* cle, std::function<void(TFenLienBase*)> action, bool ok = true)
    {
        // The list is loaded afresh at each call, so it reflects what the previous edit saved, and
        // it stays in scope until the editor has closed.
        TListeStructLiens liens;
        ChargeListeLiens(liens);
        QuandModal<TFenLienBase>(std::move(action));
        EXPECT_EQ(ModifieLien(nullptr, TrouveStructLien(cle, liens), nullptr, cle, nullptr), ok);
    }

    EnvironnementZones env{{"FR"}};
    TGestionnaireBDD bdd{"demo"};
    TempDir dir;
    TDossierOuvert dossier{dir.str(), dir.str(), "demo"};
    FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
    FauxServicesStructure structure;
    plat::ServiceInstalle<TServicesStructure> installeStructure{&structure};
    MarquesModifie marques;
};

// Goes through one duplication task's life: creation with rules, reopening unchanged, a number of
// copies, then the tree restored. Each stage starts from the text saved by the one before.
TEST_F(TachesEnregistrements, DuplicationTreeRulesAndCopies)
{
    // client → commande → ligne → client: a ring of cascade links.
    Tables({"client;ID_CLIENT(A:P:32),NOM(A:N:50),PID_LIGNE(A:I:32:SUP_PAR=1)",
            "commande;ID_COMMANDE(A:P:32),PID_CLIENT(A:I:32:SUP_PAR=1),DATE(D:N:10),MONTANT(R:N:10),"
            "SYS_DATE_CREATION(D:N:10),SYS_AUTRE(A:N:10),TOTAL(V:N:10)",
            "ligne;ID_LIGNE(A:P:32),PID_COMMANDE(A:I:32:SUP_PAR=1)"});
    // Index 0 is client. The flag is what separates the two rule dialogs below: the user button is
    // hidden for commande and used for client.
    bdd.Tables[0]->TypeMultiUsers = true;
    const std::string autre = Lien({"NomCle=AUTRE", "Type=Url", "Url='a'"});
    // FICHE is not the first screen and sits inside a tab, yet it is the one the editor must pick;
    // the type 0 and type 3 screens before it are passed over, and SECONDE comes too late.
    const std::string ecrans = Ecran(0, "LISTE", "autre", {"AUTRE.X"}) + Ecran(3, "LIGNES", "autre", {}) +
                               Onglets(Ecran(2, "FICHE", "CLIENT", {"CLIENT.NOM"})) +
                               Ecran(2, "SECONDE", "commande", {"COMMANDE.DATE"});
    DocumentTaches doc(Classeur(autre) + ecrans);
    // Makes sure that loading and writing back alone change nothing, so later differences come
    // from the editor.
    ASSERT_EQ(doc.Texte(), Classeur(autre) + ecrans);

    // Filled inside the handlers and checked after CreeLien returns. The two booleans start at the
    // opposite of the expected result, so a handler that never ran would fail the checks.
    QString titre, traitement, table, arbre, infoMulti;
    QStringList champs, initiaux, typesMulti;
    bool coche = true, multiVisible = false;
    QuandModal<TFenLienBase>([&](TFenLienBase* d) {
        titre = d->windowTitle();
        EXPECT_EQ(Enfant<QPushButton>(d, "btnAfficherLiensOrigine")->text(),
                  QString::fromUtf8("Restaurer les dépendances d'origine"));
        traitement = Enfant<QLineEdit>(d, "edtNomTraitement")->text();
        table = Enfant<QLineEdit>(d, "edtTableBddAssociee")->text();
        coche = Enfant<QCheckBox>(d, "cacAllerAFiche")->isChecked();
        auto* tables = Enfant<QTreeWidget>(d, "TWtablesLiees");
        // The links form a ring, but the tree must stop instead of coming back to client, giving
        // "client(commande(ligne))".
        arbre = Arbre(tables->topLevelItem(0));
        // The rules of the dependent table: no copy of its date, its amount reset afterwards.
        SelectionneNoeud(tables, "commande");
        QuandModal<TFenDuplicationFicheException>([&](TFenDuplicationFicheException* r) {
            champs = Lignes(Enfant<QTreeWidget>(r, "lstChampsDupliques"));
            // Visibility is asked relative to the dialog, so the answer does not depend on whether
            // the dialog itself is on screen.
            multiVisible = Enfant<QPushButton>(r, "btnMultiUtilisateursDuplique")->isVisibleTo(r);
            SelectionneLigne(Enfant<QTreeWidget>(r, "lstChampsDupliques"), "COMMANDE.DATE");
            QuandPropriete<TFenDuplicationFichePtes>("Aucune copie", nullptr);
            Enfant<QPushButton>(r, "btnModifier")->click();
            // "Nouvelle valeur" left empty stores no rule.
            SelectionneLigne(Enfant<QTreeWidget>(r, "lstChampsDupliques"), "COMMANDE.MONTANT");
            // A null value means the formula editor is not opened, so the kind is confirmed with
            // nothing behind it. The expected text has no copy rule for COMMANDE.MONTANT.
            QuandPropriete<TFenDuplicationFichePtes>("Nouvelle valeur", nullptr);
            Enfant<QPushButton>(r, "btnModifierDuplique")->click();
            // The second tab has its own list of fields, whose rules are saved as Init lines and
            // not as Champ lines. COMMANDE.MONTANT can thus have an Init rule without a Champ
            // rule.
            Enfant<QTabWidget>(r, "PageControl")->setCurrentIndex(1);
            SelectionneLigne(Enfant<QTreeWidget>(r, "lstChampsInitiaux"), "COMMANDE.MONTANT");
            QuandPropriete<TFenModificationFichePtes>("Nouvelle valeur", "0");
            Enfant<QPushButton>(r, "btnModifierChampInitial")->click();
            initiaux = Lignes(Enfant<QTreeWidget>(r, "lstChampsInitiaux"), 1);
            Clique(r, "btnOK");
        });
        Clique(d, "btnModifierTableLiee");
        // The base table's user links: only the main user, with a new code.
        SelectionneNoeud(tables, "client");
        QuandModal<TFenDuplicationFicheException>([&](TFenDuplicationFicheException* r) {
            // This rule belongs to the table as a whole and is saved as FmlMultiUsersADupliquer,
            // not under a field's name.
            QuandPropriete<TFenDuplicationFichePtes>("Nouvelle valeur", "USER()", &typesMulti, nullptr, &infoMulti);
            Enfant<QPushButton>(r, "btnMultiUtilisateursDuplique")->click();
            Clique(r, "btnOK");
        });
        Clique(d, "btnModifierTableLiee");
        // The base table cannot go; a dependant goes after the question.
        SelectionneNoeud(tables, "client");
        Clique(d, "btnSupprimerTableLiee");
        // Set just before ligne is removed: the refusal for client above is a plain message and
        // must not use up the answer.
        messages.reponses = {true};
        SelectionneNoeud(tables, "ligne");
        Clique(d, "btnSupprimerTableLiee");
        Saisit(d, "edtNomCle", "DUP");
        // The box starts unticked, so one click gives AllerAFicheDupliquee=1.
        Enfant<QCheckBox>(d, "cacAllerAFiche")->click();
        Clique(d, "btnOK");
    });
    std::string recu;
    // The whole handler above runs inside this call. The new task's key comes back through recu.
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, &recu, 5, false));
    EXPECT_EQ(recu, "DUP");
    EXPECT_EQ(titre, "Duplication fiche");
    EXPECT_EQ(traitement, "FICHE");
    // The screen names the table CLIENT in capitals, while the editor shows the name as the
    // database declares it.
    EXPECT_EQ(table, "client");
    EXPECT_FALSE(coche);
    EXPECT_EQ(arbre, "client(commande(ligne))");
    // ID_COMMANDE, SYS_DATE_CREATION and TOTAL are declared but must not be offered, whereas
    // SYS_AUTRE is, so the SYS_ prefix alone does not exclude a field.
    EXPECT_EQ(champs, (QStringList{"COMMANDE.DATE", "COMMANDE.MONTANT", "COMMANDE.PID_CLIENT", "COMMANDE.SYS_AUTRE"}));
    EXPECT_FALSE(multiVisible);
    // One entry per field in the order of champs; the second, COMMANDE.MONTANT, is the one just
    // given a value.
    EXPECT_EQ(initiaux, (QStringList{"Aucune modification", "Nouvelle valeur", "Aucune modification",
                                     "Aucune modification"}));
    EXPECT_EQ(typesMulti, (QStringList{"Copie exacte", "Nouvelle valeur"}));
    EXPECT_EQ(infoMulti, Q("Seul l'utilisateur principal sera dupliqué (avec la valeur ci-dessus)"_ansi));
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Impossible de supprimer la table de base",
                                                  "Confirmer la suppression <ligne>"}));
    // Written at eight spaces, then passed through Indente below, which brings it to twelve: the
    // depth of a table nested inside client.
    const std::string commande = "        [tpl_table_dupliquee]\r\n"
                                 "            TableBDD=commande\r\n"
                                 "            Champ1=COMMANDE.DATE=Aucune\r\n"
                                 "            Init1=COMMANDE.MONTANT=0\r\n"
                                 "        [/tpl_table_dupliquee]\r\n";
    const std::string dup = "    [tpl_lien]\r\n        NomCle=DUP\r\n        Type=DuplicationFiche\r\n"
                            "        NomCleTraitementFiche=FICHE\r\n        AllerAFicheDupliquee=1\r\n"
                            "        [tpl_table_dupliquee]\r\n            TableBDD=client\r\n"
                            "            FmlMultiUsersADupliquer=USER()\r\n" +
                            Indente(commande) + "        [/tpl_table_dupliquee]\r\n    [/tpl_lien]\r\n";
    EXPECT_EQ(doc.Texte(), Classeur(autre + dup) + ecrans);

    // Reopened and confirmed unchanged: not one byte moves.
    bool tableActive = false;
    // The tree now comes from the saved task, not from the links, so ligne, removed earlier, must
    // not reappear.
    Edite("DUP", [&](TFenLienBase* d) {
        tableActive = Enfant(d, "TWtablesLiees")->isEnabled();
        EXPECT_EQ(Arbre(Enfant<QTreeWidget>(d, "TWtablesLiees")->topLevelItem(0)), "client(commande)");
        EXPECT_TRUE(Enfant<QCheckBox>(d, "cacAllerAFiche")->isChecked());
        Clique(d, "btnOK");
    });
    // Confirms that the tree is enabled without a number of copies, which gives meaning to the
    // opposite check in the next stage.
    EXPECT_TRUE(tableActive);
    EXPECT_EQ(doc.Texte(), Classeur(autre + dup) + ecrans);

    // A number of copies keeps the base table alone, and warns; emptied again, the tree returns.
    Formule vu;
    Edite("DUP", [&](TFenLienBase* d) {
        // Registered before btnNbCopies is clicked, because that click opens the formula editor.
        QuandFormule("3", &vu);
        Clique(d, "btnNbCopies");
        tableActive = Enfant(d, "TWtablesLiees")->isEnabled();
        Clique(d, "btnOK");
    });
    EXPECT_FALSE(tableActive);
    // Zones come from both type 2 screens, the one in the tab included; AUTRE.X, on the type 0
    // screen, is not offered.
    EXPECT_EQ(vu.zones, (QStringList{"CLIENT.NOM", "COMMANDE.DATE"}));
    EXPECT_EQ(vu.titreChamps, "Nombre de copies");
    EXPECT_EQ(messages.messages.back().titre, "Avertissement");
    // The commande block and its rules are gone from the saved text, while client keeps its own
    // user rule.
    const std::string copies = "    [tpl_lien]\r\n        NomCle=DUP\r\n        Type=DuplicationFiche\r\n"
                               "        NomCleTraitementFiche=FICHE\r\n        AllerAFicheDupliquee=1\r\n"
                               "        NbCopiesDupliquees=3\r\n"
                               "        [tpl_table_dupliquee]\r\n            TableBDD=client\r\n"
                               "            FmlMultiUsersADupliquer=USER()\r\n"
                               "        [/tpl_table_dupliquee]\r\n    [/tpl_lien]\r\n";
    EXPECT_EQ(doc.Texte(), Classeur(autre + copies) + ecrans);
    // "Restaurer les dépendances d'origine" rebuilds the tree from the links, rules dropped.
    Edite("DUP", [&](TFenLienBase* d) {
        // An empty formula removes the number of copies; the tree can then be rebuilt by the next
        // button.
        QuandFormule("");
        Clique(d, "btnNbCopies");
        Clique(d, "btnAfficherLiensOrigine");
        Clique(d, "btnOK");
    });
    // ligne is back, as the links say, and neither the user rule of client nor the field rules of
    // commande survive.
    EXPECT_EQ(doc.Texte(), Classeur(autre + "    [tpl_lien]\r\n        NomCle=DUP\r\n        Type=DuplicationFiche\r\n"
                                             "        NomCleTraitementFiche=FICHE\r\n"
                                             "        AllerAFicheDupliquee=1\r\n"
                                             "        [tpl_table_dupliquee]\r\n            TableBDD=client\r\n"
                                             "            [tpl_table_dupliquee]\r\n"
                                             "                TableBDD=commande\r\n"
                                             "                [tpl_table_dupliquee]\r\n"
                                             "                    TableBDD=ligne\r\n"
                                             "                [/tpl_table_dupliquee]\r\n"
                                             "            [/tpl_table_dupliquee]\r\n"
                                             "        [/tpl_table_dupliquee]\r\n    [/tpl_lien]\r\n") +
                               ecrans);
}

// With no type 2 screen in the document, the editor has no form to duplicate, so OK must be
// refused and nothing written.
TEST_F(TachesEnregistrements, DuplicationNeedsAStandardForm)
{
    Tables({"autre;X(A:N:10)"});
    const std::string texte = Ecran(3, "LIGNES", "autre", {});
    DocumentTaches doc(texte);
    bool ouvert = false;
    QuandModal<TFenLienBase>([&](TFenLienBase* d) {
        // A key is typed so that the single message can only concern the missing form.
        Saisit(d, "edtNomCle", "DUP");
        Clique(d, "btnOK");
        // Read right after OK to prove that the refusal left the editor open. The cancel button
        // then has to close it, or the modal call would not return.
        ouvert = d->isVisible();
        Clique(d, "btnAnnuler");
    });
    EXPECT_FALSE(CreeLien(nullptr, nullptr, false, nullptr, 5, false));
    EXPECT_TRUE(ouvert);
    EXPECT_EQ(Textes(), std::vector<std::string>{"Nom du traitement obligatoire"});
    EXPECT_EQ(doc.Texte(), texte);
}

// Starts from a deliberately irregular saved task and checks what the editor keeps, corrects and
// drops, then creates a second task from nothing.
TEST_F(TachesEnregistrements, RecurringRecordsFieldsRulesAndNotification)
{
    Tables({"rdv;ID_RDV(A:P:32),DEBUT(D:N:10),FIN(D:N:10),AUTRE_DATE(D:N:10),RESP(A:N:30),SUJET(A:N:50),"
            "NB(N:N:10),SYS_X(A:N:10),CALC(V:N:10)",
            "ailleurs;ID_AILLEURS(A:P:32)"});
    std::filesystem::create_directories(dir.path() / "system");
    const std::string notif = Lien({"NomCle=NOTIF", "Type=Notifications"});
    // The saved rules mix the cases to sort out: a lower-case name, an empty value, a rule on the
    // start date, an unknown field, a second rule for RDV.SUJET, and an entry after a gap at 6.
    const std::string ancien = Lien({"NomCle=REC", "Type=ParamActionRecurrentes", "DateDebut=RDV.DEBUT",
                                     "DateFin=RDV.FIN", "TacheNotification=notif", "FmlExecutionNotification=1=1",
                                     "Champ1=rdv.sujet='a'", "Champ2=RDV.NB=", "Champ3=RDV.DEBUT=hier",
                                     "Champ4=RDV.ABSENT=x", "Champ5=RDV.SUJET=double", "Champ7=RDV.VIEUX=y"});
    // FIXE comes before RDV but is of type 5, and SECONDE is of type 2 but comes later, so RDV is
    // the screen the editor must use.
    const std::string ecrans = Ecran(5, "FIXE", "ailleurs", {}) +
                               Ecran(2, "RDV", "rdv", {"RDV.SUJET", "RDV.DEBUT", "RDV.FIN", "RDV.AUTRE_DATE",
                                                       "RDV.RESP", "RDV.NB", "RDV.ID_RDV", "RDV.SYS_X", "RDV.CALC"}) +
                               Ecran(2, "SECONDE", "ailleurs", {});
    DocumentTaches doc(Classeur(notif + ancien) + ecrans);

    QStringList debuts, suivis, notifications, lignes, valeurs, typesRegle, lignesApres;
    bool conditionVisible = false;
    Formule vu;
    Edite("REC", [&](TFenLienBase* d) {
        debuts = Elements(Enfant<QComboBox>(d, "cboDateDebut"));
        suivis = Elements(Enfant<QComboBox>(d, "cboSuiviPar"));
        notifications = Elements(Enfant<QComboBox>(d, "cboNotifications"));
        // The task stores "notif" in lower case; the editor matches it to the existing key, and
        // the saved text then carries NOTIF.
        EXPECT_EQ(Enfant<QComboBox>(d, "cboNotifications")->currentText(), "NOTIF");
        conditionVisible = Enfant(d, "btnConditionNotification")->isVisibleTo(d);
        auto* grille = Enfant<QTreeWidget>(d, "lstChampsDupliques");
        lignes = Lignes(grille);
        valeurs = Lignes(grille, 2);
        SelectionneLigne(grille, "RDV.NB");
        // The four outputs of this one dialog are checked below: the kinds offered in typesRegle
        // and the formula editor's content in vu.
        QuandPropriete<TFenDuplicationFichePtes>("Nouvelle valeur", "NB+1", &typesRegle, &vu);
        Clique(d, "btnModifierTableLiee");
        // Another end date: the previous one comes back as an exact copy.
        Choisit(Enfant<QComboBox>(d, "cboDateFin"), "RDV.AUTRE_DATE");
        // Read after the end date changed: RDV.AUTRE_DATE has left the list and RDV.FIN has
        // returned, so the count stays at four.
        lignesApres = Lignes(grille);
        Choisit(Enfant<QComboBox>(d, "cboSuiviPar"), "RDV.RESP");
        Clique(d, "btnOK");
    });
    EXPECT_EQ(debuts, (QStringList{"RDV.AUTRE_DATE", "RDV.DEBUT", "RDV.FIN"}));
    EXPECT_EQ(suivis, (QStringList{"", "RDV.RESP", "RDV.SUJET"}));
    EXPECT_EQ(notifications, (QStringList{"", "NOTIF"}));
    EXPECT_TRUE(conditionVisible);
    // The two fields chosen as dates are not listed, nor are RDV.ID_RDV, RDV.SYS_X and RDV.CALC,
    // although the screen has a zone for each.
    EXPECT_EQ(lignes, (QStringList{"RDV.AUTRE_DATE", "RDV.NB", "RDV.RESP", "RDV.SUJET"}));
    // The first rule for RDV.SUJET wins: 'a' is shown, not the later "double".
    EXPECT_EQ(valeurs, (QStringList{"", "", "", "'a'"}));
    EXPECT_EQ(typesRegle, (QStringList{"Copie exacte", "Nouvelle valeur"}));
    // Here the formula is offered database fields and no screen zones, unlike the number of copies
    // in the duplication editor.
    EXPECT_TRUE(vu.sansZones);
    EXPECT_TRUE(vu.champs.contains("RDV.SUJET"));
    EXPECT_EQ(lignesApres, (QStringList{"RDV.FIN", "RDV.NB", "RDV.RESP", "RDV.SUJET"}));
    // The series fields were added and the structure saved at once.
    ASSERT_NE(bdd.ChercheChamp("rdv.SYS_ID_RECURRENCES"), nullptr);
    EXPECT_EQ(bdd.ChercheChamp("rdv.SYS_ID_RECURRENCES")->Taille, "32");
    EXPECT_EQ(bdd.ChercheChamp("rdv.SYS_PARAMETRES_RECURRENCES")->Type, "L");
    EXPECT_EQ(bdd.ChercheChamp("rdv.SYS_PARAMETRES_RECURRENCES")->Textes[0]->Texte,
              std::string("Paramètres récurrences"_ansi));
    // The folder's file is read back from disk, so the check covers the saved description and not
    // just the tables in memory.
    EXPECT_NE(ReadBytes(dir.path() / "system" / "config.conf").find("SYS_ID_RECURRENCES"), std::string::npos);
    EXPECT_EQ(structure.appels.back(), "SynchroBddDirecteLocale()");
    // The whole old series goes (Champ7 past the gap included); the stored rules come first, in
    // their order, the edited one last.
    const std::string rec = Lien({"NomCle=REC", "Type=ParamActionRecurrentes", "DateDebut=RDV.DEBUT",
                                  "DateFin=RDV.AUTRE_DATE", "TacheNotification=NOTIF", "FmlExecutionNotification=1=1",
                                  "SuiviPar=RDV.RESP", "Champ1=RDV.SUJET='a'", "Champ2=RDV.DEBUT=hier",
                                  "Champ3=RDV.ABSENT=x", "Champ4=RDV.NB=NB+1"});
    // The empty rule and the duplicate are gone and the numbers run on without a gap, from Champ1
    // to Champ4. The rules on RDV.DEBUT and RDV.ABSENT are kept although the list does not show
    // them.
    EXPECT_EQ(doc.Texte(), Classeur(notif + rec) + ecrans);

    // Reopened: nothing more is added to the description, and OK unchanged moves no byte.
    const size_t appels = structure.appels.size();
    Edite("REC", [](TFenLienBase* d) { Clique(d, "btnOK"); });
    EXPECT_EQ(structure.appels.size(), appels);
    EXPECT_EQ(doc.Texte(), Classeur(notif + rec) + ecrans);

    // A new task: no notification offered, both dates required, Type written before NomCle.
    QuandModal<TFenLienBase>([&](TFenLienBase* d) {
        EXPECT_EQ(Enfant<QComboBox>(d, "cboNotifications")->count(), 0);
        EXPECT_FALSE(Enfant(d, "btnConditionNotification")->isVisibleTo(d));
        Saisit(d, "edtNomCle", "NOUVEAU");
        // First of three presses of OK: this one is refused for the start date, the next for the
        // end date, and the last is accepted.
        Clique(d, "btnOK");
        Choisit(Enfant<QComboBox>(d, "cboDateDebut"), "RDV.DEBUT");
        Clique(d, "btnOK");
        // The same field may serve as both dates. One field instead of two then leaves the list,
        // hence five rows where the saved task had four.
        Choisit(Enfant<QComboBox>(d, "cboDateFin"), "RDV.DEBUT");
        EXPECT_EQ(Lignes(Enfant<QTreeWidget>(d, "lstChampsDupliques")).size(), 5);
        // The text is typed as UTF-8 and expected in the document as the single byte E9, so this
        // also checks the conversion on saving.
        QuandFormule("'supprimé'"_utf8);
        Clique(d, "btnTexteSuppression");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 43, false));
    const std::vector<std::string> textes = Textes();
    // Messages add up over the whole test, so only the last two are compared, in the order of the
    // two refusals.
    EXPECT_EQ(std::vector<std::string>(textes.end() - 2, textes.end()),
              (std::vector<std::string>{std::string("Champ date début obligatoire"_ansi), "Champ date fin obligatoire"}));
    EXPECT_EQ(doc.Texte(), Classeur(notif + rec +
                                    Lien({"Type=ParamActionRecurrentes", "NomCle=NOUVEAU", "DateDebut=RDV.DEBUT",
                                          "DateFin=RDV.DEBUT", "FmlTexteSuppression='supprim\xE9'"})) +
                               ecrans);
}

// Edits a saved automatic creation whose names and numbering are irregular, checks that a second
// save is stable, then creates a task on the other table.
TEST_F(TachesEnregistrements, AutomaticCreationFieldsFileAndUniqueness)
{
    Tables({"commande;ID_COMMANDE(A:P:32),DATE(D:N:10),NOTE(A:N:10),CALC(V:N:10)", "client;ID_CLIENT(A:P:32),NOM(A:N:50)"});
    // Index 1 is client here, since commande is declared first. The saved task is on commande and
    // must not show the user button; the new one is on client and uses it.
    bdd.Tables[1]->TypeMultiUsers = true;
    const auto config = dir.path() / "system" / "config";
    std::filesystem::create_directories(config / "sous");
    // Three files are written, two with a type 2 screen and one with type 0. The editor must look
    // into the subfolder and leave Liste.qrb out.
    WriteBytes(config / "Fiche.qrb", Ecran(2, "F", "client", {}));
    WriteBytes(config / "sous" / "Autre.qrb", Ecran(2, "A", "client", {}));
    WriteBytes(config / "Liste.qrb", Ecran(0, "L", "client", {}));
    const std::string ecrans = Ecran(2, "FICHE", "client", {"CLIENT.NOM"});
    // The file name is stored in lower case and the uniqueness entries jump from 1 to 3, so the
    // saved result shows both the corrected name and the entry that is dropped.
    const std::string stocke = Lien({"NomCle=AUTO", "Type=CreationAutomatique", "TableCreationAutomatique=commande",
                                     "AllerFicheOK=1", "NomCleTraitementFiche=fiche.qrb", "ControleUnicite1=u1",
                                     "ConditionApplicationUnicite1=", "MessageUnicite1=m", "TypeUnicite1=1",
                                     "TypeControle1=0", "ControleUnicite3=vieux"});
    const std::string initialisations = "        [tpl_fiche_automatique]\r\n"
                                        "            Champ1=commande.date=hier\r\n"
                                        "            Champ2=COMMANDE.INCONNU=x\r\n"
                                        "            Champ3=COMMANDE.NOTE=\r\n"
                                        "        [/tpl_fiche_automatique]\r\n";
    std::string auto1 = stocke;
    // The block is inserted just before the task's closing tag. The four leading spaces are part
    // of the search, so the insertion falls at the start of that line.
    auto1.insert(auto1.find("    [/tpl_lien]"), initialisations);
    DocumentTaches doc(Classeur(auto1) + ecrans);

    QStringList fichiers, actions;
    QString choisi, table;
    bool nomVisible = false, multi = true;
    Edite("AUTO", [&](TFenLienBase* d) {
        EXPECT_FALSE(Enfant(d, "btnSupprimerLien")->isVisibleTo(d));
        auto* qrb = Enfant<QComboBox>(d, "cboNomQRB");
        fichiers = Elements(qrb);
        choisi = qrb->currentText();
        nomVisible = qrb->isVisibleTo(d);
        table = Enfant<QComboBox>(d, "cboTableBDD")->currentText();
        multi = Enfant(d, "btnMultiUtilisateurs")->isVisibleTo(d);
        // Column 1 holds the action. Three rows for four declared fields: CALC is not listed, and
        // the row without a rule is the one for ID_COMMANDE.
        actions = Lignes(Enfant<QTreeWidget>(d, "lstChamps"), 1);
        Clique(d, "btnOK");
    });
    // Names are relative to the config folder, with a forward slash for the subfolder; the same
    // form is stored in the task.
    EXPECT_EQ(fichiers, (QStringList{"Fiche.qrb", "sous/Autre.qrb"}));
    EXPECT_EQ(choisi, "Fiche.qrb");
    EXPECT_TRUE(nomVisible);
    EXPECT_EQ(table, "commande");
    EXPECT_FALSE(multi);
    // COMMANDE.NOTE counts as a new value although its formula is empty. An empty initialisation
    // is kept here, whereas the duplication editor stores no rule for one.
    EXPECT_EQ(actions, (QStringList{"Nouvelle valeur", "Aucune initialisation", "Nouvelle valeur"}));
    // The unknown field's line and the uniqueness entry past the gap are gone.
    const std::string relu = Lien({"NomCle=AUTO", "Type=CreationAutomatique", "TableCreationAutomatique=commande",
                                   "AllerFicheOK=1", "NomCleTraitementFiche=Fiche.qrb", "ControleUnicite1=u1",
                                   "ConditionApplicationUnicite1=", "MessageUnicite1=m", "TypeUnicite1=1",
                                   "TypeControle1=0"});
    std::string auto2 = relu;
    // Dropping the unknown field renumbers the rest, so COMMANDE.NOTE moves from Champ3 to Champ2,
    // and the field names are rewritten in capitals.
    auto2.insert(auto2.find("    [/tpl_lien]"), "        [tpl_fiche_automatique]\r\n"
                                                "            Champ1=COMMANDE.DATE=hier\r\n"
                                                "            Champ2=COMMANDE.NOTE=\r\n"
                                                "        [/tpl_fiche_automatique]\r\n");
    EXPECT_EQ(doc.Texte(), Classeur(auto2) + ecrans);
    // A second save of the corrected task must give the same text, so the corrections are made
    // once and not repeated.
    Edite("AUTO", [](TFenLienBase* d) { Clique(d, "btnOK"); });
    EXPECT_EQ(doc.Texte(), Classeur(auto2) + ecrans);

    // A new task: the first table in order, its fields, the user code of a multi-user table.
    QStringList champs;
    Formule vu;
    QuandModal<TFenLienBase>([&](TFenLienBase* d) {
        // Read before any choice: client is preselected although commande was declared first, so
        // the list does not follow the declaration order.
        table = Enfant<QComboBox>(d, "cboTableBDD")->currentText();
        Choisit(Enfant<QComboBox>(d, "cboTableBDD"), "client");
        auto* liste = Enfant<QTreeWidget>(d, "lstChamps");
        champs = Lignes(liste);
        SelectionneLigne(liste, "CLIENT.NOM");
        QuandPropriete<TFenFicheAutomatiquePtes>("Nouvelle valeur", "'Nouveau'", nullptr, &vu);
        Clique(d, "btnModifier");
        // This dialog is opened by the user button and saved as InitCodeMultiUsers, apart from the
        // field rules. Its handler is registered only after the previous dialog has closed.
        QuandPropriete<TFenFicheAutomatiquePtes>("Nouvelle valeur", "USER()");
        Clique(d, "btnMultiUtilisateurs");
        // Ticking the box gives AllerFicheOK=1, and the file chosen next is saved with it as
        // NomCleTraitementFiche.
        Enfant<QCheckBox>(d, "cacAllerFiche")->click();
        Choisit(Enfant<QComboBox>(d, "cboNomQRB"), "sous/Autre.qrb");
        Saisit(d, "edtNomCle", "AUTO2");
        Clique(d, "btnOK");
    });
    EXPECT_TRUE(CreeLien(nullptr, nullptr, false, nullptr, 8, false));
    EXPECT_EQ(table, "client");
    EXPECT_EQ(champs, (QStringList{"CLIENT.ID_CLIENT", "CLIENT.NOM"}));
    // The formula editor is offered the zones of the open document's screen, not those of the
    // chosen file.
    EXPECT_EQ(vu.zones, QStringList{"CLIENT.NOM"});
    std::string nouveau = Lien({"NomCle=AUTO2", "Type=CreationAutomatique", "TableCreationAutomatique=client",
                                "InitCodeMultiUsers=USER()", "AllerFicheOK=1", "NomCleTraitementFiche=sous/Autre.qrb"});
    nouveau.insert(nouveau.find("    [/tpl_lien]"), "        [tpl_fiche_automatique]\r\n"
                                                   "            Champ1=CLIENT.NOM='Nouveau'\r\n"
                                                   "        [/tpl_fiche_automatique]\r\n");
    // The new task is added after the existing one, whose text must not change.
    EXPECT_EQ(doc.Texte(), Classeur(auto2 + nouveau) + ecrans);
}

} // namespace
