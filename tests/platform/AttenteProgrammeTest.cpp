// A save or a reading that waits for another program's save of the program folder: the wait is
// said in the window after a moment, a save's wait may be stopped, and a wait that ends without
// the lock says what is sure and what to do.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/AttenteProgramme.h"
#include "platform/CleProgramme.h"
#include "platform/EcritureGroupee.h"
#include "platform/Fichiers.h"
#include "platform/LectureGroupee.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "tests/support/FausseAttenteProgramme.h"
#include "tests/support/FauxServiceMessages.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VerrouAutreProgramme.h"

namespace fs = std::filesystem;
using vttest::ReadBytes;
using vttest::WriteBytes;

namespace {

bool Contient(const std::string& texte, std::string_view partie)
{
    return texte.find(partie) != std::string::npos;
}

// Two files of a folder saved as one under a program folder of the test's, while another
// program holds that folder's lock.
class AttenteProgramme : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(plat::CleDuProgramme());
        fs::create_directories(un.parent_path());
        WriteBytes(un, "ancien un");
        autre.emplace(prog.path());   // after the key is made
        ASSERT_TRUE(autre->Tenu());
    }
    void TearDown() override { plat::FixeDelaiVerrouProgramme(std::chrono::milliseconds(0)); }

    plat::BilanEcritures Enregistre()
    {
        plat::EcritureGroupee groupe;
        groupe.Ajoute(un.string(), "nouveau un");
        groupe.Ajoute(deux.string(), "nouveau deux");
        return groupe.Valide();
    }

    vttest::TempDir prog;
    vttest::ProgrammeDans programme{prog.path()};
    vttest::TempDir donnees;
    fs::path un = donnees / "a" / "un.conf";
    fs::path deux = donnees / "a" / "deux.conf";
    vttest::FausseAttenteProgramme attente;
    plat::ServiceInstalle<plat::ServiceAttenteProgramme> installeAttente{&attente};
    std::optional<vttest::VerrouAutreProgramme> autre;
};

// Said once after a moment, with the program folder, and stoppable; once the other program lets
// go, the save is done and the notice goes.
TEST_F(AttenteProgramme, AWaitIsSaidAndTheSaveIsDoneOnceTheOtherProgramLetsGo)
{
    attente.aLAnnonce = [this] { autre->Libere(); };
    const plat::BilanEcritures bilan = Enregistre();
    EXPECT_EQ(bilan.issue, plat::IssueEcritures::Faites);
    EXPECT_EQ(ReadBytes(un), "nouveau un");
    EXPECT_EQ(ReadBytes(deux), "nouveau deux");
    ASSERT_EQ(attente.annonces.size(), 1u);
    EXPECT_TRUE(attente.annulables[0]);
    EXPECT_EQ(attente.annonces[0], plat::TexteAttenteProgramme(prog.path().string(), true));
    EXPECT_TRUE(Contient(attente.annonces[0], "Un autre programme enregistre dans le dossier du programme " +
                                                  prog.path().string()))
        << attente.annonces[0];
    EXPECT_EQ(attente.fins, 1);
}

// A wait that runs out or that the user stops: no file written, nothing left beside them, and
// the sentence blames the other program's save, says only that this save changed none of its
// files (never that they keep their old content) and what to do.
TEST_F(AttenteProgramme, AWaitThatEndsWithoutTheLockChangesNothingAndSaysWhy)
{
    const struct {
        const char* cas;
        int arreteApres;
        int erreur;
        std::string_view pourquoi;
    } cas[] = {
        {"ran out", -1, EWOULDBLOCK, "et ne l'a pas lib\xE9r\xE9 en 30 secondes"},
        {"stopped by the user", 3, ECANCELED, "vous avez cess\xE9 d'attendre la fin de l'enregistrement d'un autre programme"},
    };
    plat::FixeDelaiVerrouProgramme(std::chrono::milliseconds(1500));
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        attente = {};
        attente.arreteApres = c.arreteApres;
        vttest::FauxServiceMessages messages;
        const plat::ServiceInstalle<plat::ServiceMessages> installe{&messages};
        const plat::BilanEcritures bilan = Enregistre();
        EXPECT_EQ(bilan.issue, plat::IssueEcritures::Empechees);
        EXPECT_EQ(bilan.erreur, c.erreur);
        EXPECT_EQ(ReadBytes(un), "ancien un");
        EXPECT_FALSE(fs::exists(deux));
        EXPECT_EQ(vttest::NomsDossier(un.parent_path()), std::vector<std::string>{"un.conf"});
        ASSERT_EQ(attente.annonces.size(), 1u);
        EXPECT_EQ(attente.fins, 1);
        if (c.arreteApres >= 0) {
            EXPECT_EQ(attente.patiences, c.arreteApres + 1);
        }
        plat::SignaleBilanEcritures(bilan);
        ASSERT_EQ(messages.messages.size(), 1u);
        const std::string texte = messages.messages[0].texte;
        EXPECT_EQ(messages.messages[0].genre, plat::GenreMessage::Erreur);
        EXPECT_EQ(texte, plat::TexteEcrituresEmpechees(c.erreur));
        EXPECT_TRUE(texte.starts_with("Enregistrement non effectu\xE9 : ")) << texte;
        EXPECT_TRUE(Contient(texte, c.pourquoi)) << texte;
        EXPECT_TRUE(Contient(texte, "dossier du programme " + prog.path().string())) << texte;
        EXPECT_TRUE(Contient(texte, "Cet enregistrement n'a modifi\xE9 aucun de ses fichiers ; r\xE9" "essayez une fois "
                                    "l'enregistrement de l'autre programme termin\xE9."))
            << texte;
        EXPECT_FALSE(Contient(texte, "un.conf")) << texte;
        EXPECT_FALSE(Contient(texte, "ancien")) << texte;
    }
}

// A reading's wait is said too but not stopped; past its time the files are not to be read, and
// the sentence says why and what to do; once the other program lets go, they are.
TEST_F(AttenteProgramme, AReadingWaitsUnstoppedAndPastItsTimeIsRefused)
{
    plat::FixeDelaiVerrouProgramme(std::chrono::milliseconds(1500));
    attente.arreteApres = 0;
    {
        const plat::LectureGroupee lecture;
        EXPECT_FALSE(lecture.Permise());
        const std::string texte = lecture.TexteEmpechee("config.conf");
        EXPECT_EQ(texte, "Lecture impossible de config.conf : un autre programme enregistrait dans le dossier du "
                         "programme " + prog.path().string() +
                             " et ne l'a pas lib\xE9r\xE9 en 30 secondes. R\xE9" "essayez une fois l'enregistrement "
                             "de l'autre programme termin\xE9.");
    }
    ASSERT_EQ(attente.annulables, std::vector<bool>{false});
    EXPECT_EQ(attente.annonces[0], plat::TexteAttenteProgramme(prog.path().string(), false));
    EXPECT_GT(attente.patiences, 1);
    attente.aLAnnonce = [this] { autre->Libere(); };
    const plat::LectureGroupee lecture;
    EXPECT_TRUE(lecture.Permise());
    EXPECT_EQ(attente.fins, 2);
}

} // namespace
