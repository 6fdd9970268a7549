// The task model on whole QRB texts: the kind table, the records the lists build, and the block
// helpers that find, create, rename and delete a task.
#include <gtest/gtest.h>

#include "DocumentTaches.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/ServiceQRBModifie.h"
#include "support/FauxServiceMessages.h"
#include "tasks/StructTplLien.h"
#include "tasks/TypesLiens.h"

namespace {

using namespace plat::litteraux;
using vttest::Classeur;
using vttest::DocumentTaches;
using vttest::Lien;

const std::string General = "[tpl_general]\r\n    Version=1\r\n[/tpl_general]\r\n";
const std::string Ecran = "[tpl_traitement]\r\n    [tpl_config]\r\n        TypeTraitement=2\r\n    [/tpl_config]\r\n"
                          "[/tpl_traitement]\r\n";

class TachesModele : public ::testing::Test {
protected:
    // Declared before installe, which is given its address: members are destroyed in reverse
    // order, so installe goes first and its pointer does not outlive the object.
    vttest::FauxServiceMessages messages;
    plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
};

TEST(TypesLiens, WordsCodesAndLabels)
{
    struct Cas {
        std::string_view mot;
        std::uint16_t code;
        std::string_view libelle;
    };
    const Cas cas[] = {
        {"Enchainement", 1, "Enchaînement de plusieurs tâches"_ansi},
        {"AppelFiche", 2, "Appel/modification"},
        {"Modification", 2, "Appel/modification"},
        {"Cube", 10, "Cube"},
        {"CubeListe", 10, "Cube"},
        {"Telephone", 20, "Téléphone"_ansi},
        {"Url", 27, "Url externe"},
        {"AfficheAProposDe", 30, "Affichage informations licence"},
        {"VantorDriveOffice", 35, "VantorTool-drive office"},
        {"Saisie_Rapide", 47, "Saisie rapide"},
        {"url", 0, ""},
        {"", 0, ""},
        {"Message ", 0, ""},
    };
    // Two words may share a code, as AppelFiche and Modification both give 2. The match is exact:
    // url in lower case and Message with a trailing space give 0, whose label is empty.
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.mot));
        EXPECT_EQ(CodeTypeLien(c.mot), c.code);
        EXPECT_EQ(DonneLibelleTypeLien(c.code), c.libelle);
    }
    // Every code has its own label, and the label and the first word give the code back.
    for (int code = 1; code <= NombreTypesLiens; ++code) {
        const TTypeLien* t = DonneTypeLien(code);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Code, code);
        EXPECT_EQ(CodeTypeLien(t->Mot), code);
        EXPECT_EQ(CodeDuLibelleLien(t->Libelle), code);
    }
    // Codes outside the table give a null entry or an empty label, and an unknown label gives 0,
    // so the result of DonneTypeLien must be tested before use.
    EXPECT_EQ(DonneTypeLien(0), nullptr);
    EXPECT_EQ(DonneLibelleTypeLien(48), "");
    EXPECT_EQ(CodeDuLibelleLien("[Fiche]"), 0);
}

TEST_F(TachesModele, ListsEveryTaskBlockInOrder)
{
    // A task without key, a word outside the table, two tasks of one key, a block of another name
    // and a parameter in the container, and a second container that nothing reads.
    DocumentTaches doc(General +
                       Classeur("    Parasite=1\r\n" + Lien({"NomCle=A", "Type=Email"}) + Lien({"Type=Message"}) +
                                Lien({"NomCle=U", "Type=url"}) + "    [tpl_autre]\r\n        NomCle=X\r\n    [/tpl_autre]\r\n" +
                                Lien({"NomCle=A", "Type=Telephone"})) +
                       Classeur(Lien({"NomCle=Z", "Type=Url"})));
    TListeStructLiens liste;
    // A leftover entry shows that loading replaces the list instead of adding to it: the four
    // tasks alone remain.
    liste.push_back(std::make_unique<TStructTplLien>("vieux", "Url", nullptr));
    ChargeListeLiens(liste);
    ASSERT_EQ(liste.size(), 4u);
    // Document order is kept. The keyless task and the word url are listed too, the latter with
    // code 0, an empty label and a block; Parasite, tpl_autre and the second container add
    // nothing.
    const std::pair<const char*, int> attendus[] = {{"A", 11}, {"", 31}, {"U", 0}, {"A", 20}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(liste[i]->NomCle, attendus[i].first);
        EXPECT_EQ(liste[i]->CodeType, attendus[i].second);
        EXPECT_EQ(liste[i]->LibelleType, DonneLibelleTypeLien(attendus[i].second));
        EXPECT_NE(liste[i]->Bloc, nullptr);
    }
    // Lookups reach the first of two tasks of one key only.
    EXPECT_EQ(TrouveOuCreeLien("A", false), liste[0]->Bloc);
    EXPECT_NE(liste[3]->Bloc, liste[0]->Bloc);
    EXPECT_EQ(TrouveStructLien("A", liste), liste[0].get());
    // Keys are case-sensitive: a is not A.
    EXPECT_EQ(TrouveStructLien("a", liste), nullptr);
    EXPECT_EQ(TrouveOuCreeLien("A", false)->LitParametre("Type"), "Email");
    // Z sits in the second container, which the lookup ignores just as loading does.
    EXPECT_EQ(TrouveOuCreeLien("Z", false), nullptr);
    VideListeLiens(liste);
    EXPECT_TRUE(liste.empty());
}

TEST_F(TachesModele, FindOrCreateAddsTheContainerSecond)
{
    DocumentTaches doc(General + Ecran);
    const std::string avant = doc.Texte();
    // With false nothing is created, not even the container: the text stays the same.
    EXPECT_EQ(TrouveOuCreeLien("A", false), nullptr);
    EXPECT_EQ(doc.Texte(), avant);
    TListeStructLiens liste;
    ChargeListeLiens(liste);
    EXPECT_TRUE(liste.empty());

    TtplBlocQRB* bloc = TrouveOuCreeLien("A", true);
    ASSERT_NE(bloc, nullptr);
    // The new container goes after the first block, between tpl_general and the screen. The new
    // task is empty: its key is not written, so the caller must write it or the next lookup will
    // not find the task.
    EXPECT_EQ(doc.Texte(), General + Classeur("    [tpl_lien]\r\n    [/tpl_lien]\r\n") + Ecran);
    bloc->EcritParametre("NomCle", "A");
    EXPECT_EQ(TrouveOuCreeLien("A", true), bloc);
    TrouveOuCreeLien("B", true);
    EXPECT_EQ(doc.Texte(), General + Classeur(Lien({"NomCle=A"}) + "    [tpl_lien]\r\n    [/tpl_lien]\r\n") + Ecran);

    // The newer document is the one the lookup now works on, and in an empty document the
    // container becomes the first block.
    DocumentTaches vide("");
    TrouveOuCreeLien("A", true);
    EXPECT_EQ(vide.Texte(), Classeur("    [tpl_lien]\r\n    [/tpl_lien]\r\n"));
}

TEST_F(TachesModele, DeleteAsksAndRemovesOnlyTheFirstOfAKey)
{
    const std::string liens = Lien({"NomCle=A", "Type=Email"}) + Lien({"NomCle=B", "Type=Url"}) +
                              Lien({"NomCle=A", "Type=Message"});
    DocumentTaches doc(General + Classeur(liens));
    EXPECT_FALSE(SupprimeLien("C"));
    EXPECT_TRUE(messages.messages.empty());

    // One answer is used per question: the refusal leaves the text as it was, the acceptance
    // removes the first A, and the A of type Message stays.
    messages.reponses = {false, true};
    EXPECT_FALSE(SupprimeLien("A"));
    EXPECT_EQ(doc.Texte(), General + Classeur(liens));
    EXPECT_TRUE(SupprimeLien("A"));
    EXPECT_EQ(doc.Texte(), General + Classeur(Lien({"NomCle=B", "Type=Url"}) + Lien({"NomCle=A", "Type=Message"})));
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[1].titre, "Suppression");
    EXPECT_EQ(messages.messages[1].texte, "Confirmer la suppression du lien <A>");
}

TEST_F(TachesModele, RenameKeepsOrDropsTheOldTask)
{
    const std::string a = Lien({"NomCle=A", "Type=Url", "Url='x'"});
    struct Cas {
        const char* nom;
        bool garde;
        std::string attendu;
    };
    // Yes keeps A beside the new B and no removes A. In both cases B gets just its key and type:
    // Url='x' is not carried over.
    const Cas cas[] = {
        {"keep", true, General + Classeur(a + Lien({"NomCle=B", "Type=Url"}))},
        {"drop", false, General + Classeur(Lien({"NomCle=B", "Type=Url"}))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DocumentTaches doc(General + Classeur(a));
        messages.messages.clear();
        messages.reponses = {c.garde};
        std::string recu = "avant";
        // The third argument receives the new key on success.
        ASSERT_NE(EcritEnteteLien("B", "A", &recu, "Url"), nullptr);
        EXPECT_EQ(recu, "B");
        EXPECT_EQ(doc.Texte(), c.attendu);
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].titre, "Nom du lien modifié"_ansi);
        EXPECT_EQ(messages.messages[0].texte,
                  "Un lien <B> va être créé - voulez-vous également conserver le lien <A>"_ansi);
    }
}

TEST_F(TachesModele, HeaderWritesKeepPlacesAndAskOnlyWhenNeeded)
{
    // A new task, the same key again, a case change, and an old key whose task is gone.
    DocumentTaches doc(General + Classeur(Lien({"Url='x'", "NomCle=A", "Type=Email"})));
    // The last argument puts Type before NomCle in a new task; without it, as for C below, NomCle
    // comes first. The receiver of the key may be null.
    ASSERT_NE(EcritEnteteLien("N", "", nullptr, "Message", true), nullptr);
    // Old and new key are equal, so no question is asked and Type is rewritten in its place; Url
    // stays first.
    ASSERT_NE(EcritEnteteLien("A", "A", nullptr, "Url"), nullptr);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(doc.Texte(), General + Classeur(Lien({"Url='x'", "NomCle=A", "Type=Url"}) +
                                              Lien({"Type=Message", "NomCle=N"})));
    messages.reponses = {true};
    // A change of case is a rename: the question is asked, and the yes leaves A and adds a as a
    // separate task.
    ASSERT_NE(EcritEnteteLien("a", "A", nullptr, "Url"), nullptr);
    EXPECT_EQ(messages.messages.size(), 1u);
    // Renaming a task removed meanwhile asks nothing and leaves no empty block behind.
    ASSERT_NE(EcritEnteteLien("C", "GONE", nullptr, "Url"), nullptr);
    EXPECT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(doc.Texte(), General + Classeur(Lien({"Url='x'", "NomCle=A", "Type=Url"}) +
                                              Lien({"Type=Message", "NomCle=N"}) + Lien({"NomCle=a", "Type=Url"}) +
                                              Lien({"NomCle=C", "Type=Url"})));
}

TEST_F(TachesModele, AKeyOfAnotherTaskIsRefusedBeforeAnyWrite)
{
    const std::string texte = General + Classeur(Lien({"NomCle=A", "Type=Email"}) + Lien({"NomCle=B", "Type=Url"}));
    DocumentTaches doc(texte);
    std::string recu = "avant";
    // Creating with an empty old key and renaming from A are refused alike when B belongs to
    // another task: one message each, null returned, and neither the receiver nor the text
    // touched.
    EXPECT_EQ(EcritEnteteLien("B", "", &recu, "Message"), nullptr);
    EXPECT_EQ(EcritEnteteLien("B", "A", &recu, "Email"), nullptr);
    EXPECT_EQ(recu, "avant");
    EXPECT_EQ(doc.Texte(), texte);
    ASSERT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(messages.messages[0].texte,
              "Une autre tâche porte déjà le nom clé <B> : choisissez un autre nom clé"_ansi);
}

TEST_F(TachesModele, TasksThatCanAskAQuestion)
{
    struct Cas {
        std::string lien;
        bool confirme;
    };
    // EnregistreFiche needs the exact value 1 in one of its two confirmation keys, so oui does not
    // count. Suppression qualifies by its type alone. For Message the TypeMessage decides, and an
    // absent one gives no; the same key on an Email task is ignored.
    const Cas cas[] = {
        {Lien({"NomCle=K", "Type=EnregistreFiche"}), false},
        {Lien({"NomCle=K", "Type=EnregistreFiche", "ConfirmationEnCreation=1"}), true},
        {Lien({"NomCle=K", "Type=EnregistreFiche", "ConfirmationEnModification=1"}), true},
        {Lien({"NomCle=K", "Type=EnregistreFiche", "ConfirmationEnCreation=oui"}), false},
        {Lien({"NomCle=K", "Type=Suppression"}), true},
        {Lien({"NomCle=K", "Type=Message", "TypeMessage=MessageConfirmation"}), true},
        {Lien({"NomCle=K", "Type=Message", "TypeMessage=MessagePersonnalise"}), true},
        {Lien({"NomCle=K", "Type=Message", "TypeMessage=MessageAttente"}), false},
        {Lien({"NomCle=K", "Type=Message"}), false},
        {Lien({"NomCle=K", "Type=Email", "TypeMessage=MessageConfirmation"}), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lien);
        DocumentTaches doc(Classeur(c.lien));
        TListeStructLiens liste;
        ChargeListeLiens(liste);
        ASSERT_EQ(liste.size(), 1u);
        EXPECT_EQ(DonneBlocLienAvecConfirmation(*liste[0]), c.confirme ? liste[0]->Bloc : nullptr);
    }
}

TEST_F(TachesModele, NothingWithoutADocument)
{
    TStructureQRB* avant = StructureQRBCourante;
    // With no current document each call gives null, false or an empty list, even when creation is
    // asked for. The pointer is put back at the end; EXPECT checks do not leave the test early, so
    // that line is reached after a failed one too.
    StructureQRBCourante = nullptr;
    EXPECT_EQ(TrouveOuCreeLien("A", true), nullptr);
    EXPECT_FALSE(SupprimeLien("A"));
    EXPECT_EQ(EcritEnteteLien("A", "", nullptr, "Url"), nullptr);
    TListeStructLiens liste;
    ChargeListeLiens(liste);
    EXPECT_TRUE(liste.empty());
    StructureQRBCourante = avant;
}

} // namespace
