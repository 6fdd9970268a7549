// What the wizards read from the dossier without widgets: the global-variable names of the
// document and of the dossier's QRB files, and the bar-code fields of a step's tables.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EnvironnementFormules.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/AssistantsFormules.h"
#include "platform/Fichiers.h"
#include "qrb/StructQRB.h"

namespace fs = std::filesystem;

namespace {

// Gives a test its own dossier directory and deletes it again on destruction. The process id in
// the name keeps test programs running at the same time apart. Two instances alive in one process
// would share the directory, and the second constructor would wipe what the first had written.
struct DossierTemporaire {
    DossierTemporaire()
    {
        racine = fs::temp_directory_path() / ("vt_assistants_" + std::to_string(::getpid()));
        // Clears whatever an earlier process with the same id left behind, so a stale QRB file
        // cannot add names.
        fs::remove_all(racine);
        // Created down to "ecrans" because Ecrit is later given "ecrans/b.qrb" and does not create
        // directories itself.
        fs::create_directories(racine / "system" / "config" / "ecrans");
    }
    ~DossierTemporaire() { fs::remove_all(racine); }
    void Ecrit(const std::string& relatif, const std::string& contenu) const
    {
        // ASSERT_TRUE needs a function returning void. A failure leaves Ecrit only, so the calling
        // test goes on.
        ASSERT_TRUE(plat::EcritFichierAtomique((racine / "system" / "config" / relatif).string(), contenu));
    }
    fs::path racine;
};

} // namespace

TEST(AssistantsFormules, NomsDefVarDuTexte)
{
    std::vector<std::string> noms{"A"};
    // "A" is already in the list and is not added twice, and B is kept once although two calls
    // name it. The unclosed 'C still counts, its name running to the end of the text.
    AjouteNomsDefVar("x DefVar['A';1] DefVar['B';2] #DefVar['B';3] DefVar['C", "DefVar['", noms);
    EXPECT_EQ(noms, (std::vector<std::string>{"A", "B", "C"}));
    noms.clear();
    // With "#" in the searched prefix, the plain DefVar['x'] no longer matches.
    AjouteNomsDefVar("DefVar['x'] #DefVar['y']", "#DefVar['", noms);
    EXPECT_EQ(noms, (std::vector<std::string>{"y"}));
}

TEST(AssistantsFormules, VariablesGlobalesDuDossier)
{
    EnvironnementFormules env;
    DossierTemporaire d;
    // A name far into a long file, one behind a zero byte, one across the old 32766-byte blocks.
    std::string long_(32760, ' ');
    // The call starts at offset 32760, so byte 32766 is the "r" of "#DefVar['" and the prefix
    // itself straddles that limit.
    long_ += "#DefVar['LOIN';1]";
    // The zero byte is built as a one-character string because a literal starting with "\0" would
    // be appended as empty text.
    long_ += std::string(1, '\0') + "#DefVar['APRES_ZERO';1]";
    d.Ecrit("a.qrb", "[tpl_fml]{A}=#DefVar['TOTAL';1][/tpl_fml]\r\n");
    d.Ecrit("ecrans/b.qrb", "[tpl_fml]{B}=#DefVar['TOTAL';2] + #DefVar['CLIENT';'SELECT 1'][/tpl_fml]\r\n");
    d.Ecrit("c.qrb", long_);
    const std::vector<std::string> fichiers{"a.qrb", "ecrans/b.qrb", "absent.qrb", "c.qrb"};

    // Starts as true so that the false checked below proves that the call wrote it.
    bool declares = true;
    // Names follow the order of the files, TOTAL appears once although two files define it, and
    // the absent file does not stop c.qrb from being read.
    EXPECT_EQ(NomsVariablesGlobales(nullptr, d.racine.string(), fichiers, &declares),
              (std::vector<std::string>{"TOTAL", "CLIENT", "LOIN", "APRES_ZERO"}));
    EXPECT_FALSE(declares);

    TStructureQRB document;
    document.ChargeTexte("[tpl_variables_globales]\r\n"
                         "    [tpl_variable_globale]\r\n"
                         "        NomVariable=DECLAREE\r\n"
                         "    [/tpl_variable_globale]\r\n"
                         "    [tpl_variable_globale]\r\n"
                         "        NomVariable=CLIENT\r\n"
                         "    [/tpl_variable_globale]\r\n"
                         "[/tpl_variables_globales]\r\n"
                         "[tpl_traitement]\r\n"
                         "    [tpl_bloc_corps]\r\n"
                         "        [tpl_formule_toujours]\r\n"
                         "            [tpl_fml]{A}=#DefVar['IMPRESSION';1][/tpl_fml]\r\n"
                         "        [/tpl_formule_toujours]\r\n"
                         "    [/tpl_bloc_corps]\r\n"
                         "[/tpl_traitement]\r\n");
    // Impression is still false here, so the document gives its declared names but not the
    // IMPRESSION variable of its formula.
    EXPECT_EQ(NomsVariablesGlobales(&document, d.racine.string(), {}, &declares),
              (std::vector<std::string>{"DECLAREE", "CLIENT"}));
    EXPECT_TRUE(declares);
    document.Impression = true;
    // Declared names come first, then those of the files, then those of the document's formulas.
    // CLIENT from b.qrb is dropped as already declared, and the trailing "/" on the path changes
    // nothing.
    EXPECT_EQ(NomsVariablesGlobales(&document, d.racine.string() + "/", fichiers, &declares),
              (std::vector<std::string>{"DECLAREE", "CLIENT", "TOTAL", "LOIN", "APRES_ZERO", "IMPRESSION"}));
}

TEST(AssistantsFormules, ChampsCodeBarreDesTablesDuTraitement)
{
    EnvironnementFormules env;
    TGestionnaireBDD bdd("T");
    auto client = std::make_unique<TTableBDD>("CLIENT");
    // NUMERO has type "N" and is missing from each expected list below, while the two "A" fields
    // are offered.
    for (const auto& [nom, type] : {std::pair{"client.NOM", "A"}, std::pair{"client.NUMERO", "N"},
                                    std::pair{"client.CODE", "A"}}) {
        // Moving the unique_ptr into bdd.Tables later leaves the table at the same address, so the
        // pointer given here stays valid.
        auto c = std::make_unique<TChampBDD>(client.get());
        c->Nom = nom;
        c->Type = type;
        client->Champs.push_back(std::move(c));
    }
    bdd.Tables.push_back(std::move(client));

    // Results are in upper case and prefixed by the alias when there is one: "client AS c" turns
    // client.CODE into C.CODE. The unknown table after ";" adds nothing, and CODE precedes NOM
    // although it was pushed last.
    const struct {
        const char* config;
        std::vector<std::string> champs;
    } cas[] = {
        {"", {}},
        {"        TableBDD=CLIENT\r\n", {"CLIENT.CODE", "CLIENT.NOM"}},
        {"        TableBDD=client AS c;INCONNUE\r\n", {"C.CODE", "C.NOM"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.config);
        TStructureQRB document;
        document.ChargeTexte(std::string("[tpl_traitement]\r\n    [tpl_config]\r\n") + c.config +
                             "    [/tpl_config]\r\n[/tpl_traitement]\r\n");
        const TtplBlocQRB* traitement = document.TrouveBloc("tpl_traitement", 0);
        EXPECT_EQ(ChampsCodeBarre(&document, traitement, &bdd), c.champs);
        EXPECT_TRUE(ChampsCodeBarre(&document, nullptr, &bdd).empty());
    }
}

TEST(AssistantsFormules, ChaqueAppelAUnSeulModele)
{
    const auto modeles = ModelesAssistants();
    EXPECT_EQ(modeles.size(), 18u + 12u + 11u + 4u + 5u + 5u);
    for (const TModeleAssistant* m : modeles) {
        // Comparing the pointers shows that no two models share a call: the lookup could return
        // only one of them, and the other would fail here.
        EXPECT_EQ(ModeleAssistant(m->Description.Appel), m) << m->Description.Appel;
        for (const TControleAssistant& c : m->Controles)
            EXPECT_LT(c.SiControle, static_cast<int>(m->Controles.size())) << m->Description.Classe;
    }
    EXPECT_EQ(ModeleAssistant("#Inconnu["), nullptr);
}
