// The conversion of the demonstration dossier (every zone type) from ISO-8859-15 to UTF-8
// through the languages dialog: each QRB file passes through the design surface and is written
// in UTF-8; declined questions, an unreachable server, a failed database step or a file that
// cannot be written leave every byte of the dossier as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Chaines.h"
#include "designer/EcritureFormulaire.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/GestionnaireFenetrePersoQt.h"
#include "dossier/ParamGeneraux.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "shell/TextesLangues.h"
#include "shell/qt/FenParamLangues.h"
#include "shell/qt/FenPrinc.h"
#include "support/FauxServiceMessages.h"
#include "support/FauxServicesStructure.h"
#include "support/TestSupport.h"
#include "tests/designer/ServicesInstalles.h"
#include "tests/shell/qt/FenPrincDossier.h"
#include "zones/AdvControle.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/qt/InscriptionControles.h"
#include "support/EnfantNomme.h"

namespace {

namespace fs = std::filesystem;

// Converts a scratch copy of the sample dossier by choosing an entry in the dialog's cboCharset,
// and judges the result byte by byte. SetUp copies the dossier, records its files in `avant` and
// opens it in the window's controller; a test then queues the answers in the fake message service,
// makes the choice, and looks at ParamGeneraux, the calls recorded by the fake structure service
// and the files. The answers must be queued before the choice, because the conversion has run by
// the time setCurrentIndex returns.
const fs::path Demo = (vttest::DataDir() / ".." / ".." / "samples" / "base" / "dossiers" / "demo").lexically_normal();

// Bases are built before members and destroyed after them, so what ServicesFenPrinc sets up is
// there for the whole life of `fen`.
class Conversion : public ::testing::Test, protected vttest::ServicesFenPrinc {
protected:
    void SetUp() override
    {
        // fs::copy creates the `demo` folder but not its parent, so `dossiers` has to exist first.
        fs::create_directories(base.path() / "dossiers");
        fs::copy(Demo, Dossier(), fs::copy_options::recursive);
        fs::create_directories(Config() / "divers");
        // One file holds both cases: the byte A4 between quotes, which becomes a marker, and a
        // plain E9, which is only re-encoded. It is written before the snapshot below; otherwise
        // InchangeSauf would report it as a new file.
        vttest::WriteBytes(Config() / "divers" / "monnaie.qrb",
                           "[tpl_general]\r\n    Devise='\xA4'\r\n    Titre=Caf\xE9\r\n[/tpl_general]\r\n\r\n");
        for (const auto& e : fs::recursive_directory_iterator(Dossier()))
            if (e.is_regular_file())
                avant[e.path()] = vttest::ReadBytes(e.path());
        // Opened after the snapshot, so a write made by the opening itself would count as a change
        // too.
        fen.Controleur().FixeGestionnaire(
            std::make_unique<TGestionnaireFenetrePerso>(Dossier().string(), base.str(), "demo"));
        ASSERT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
        // Tests count messages from zero, so opening the dossier must not have shown one.
        ASSERT_TRUE(messages.messages.empty());
    }
    // Runs before the members are destroyed, while the scratch folder and the services still
    // exist.
    void TearDown() override { fen.Controleur().FermeDossier(); }

    fs::path Dossier() const { return base.path() / "dossiers" / "demo"; }
    fs::path Config() const { return Dossier() / "system" / "config"; }
    fs::path Ouvert() const { return Config() / "ecrans" / "client_fiche.qrb"; }
    void OuvreQRB()
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(fen.Controleur().Gestionnaire()->ChargeQRB(Ouvert().string(), nullptr, false));
        fen.Controleur().Gestionnaire()->CheminQRB = Ouvert().string();
    }
    // Chooses "Langues mondiales" as the user does.
    void ChoisitUtf8(TFenParamLangues& d) { vttest::Enfant<QComboBox>(d, "cboCharset")->setCurrentIndex(1); }
    // Every file of the dossier as it was, and no file more.
    void InchangeSauf(const std::vector<fs::path>& changes = {})
    {
        // The loop sees only files that still exist, so a deleted one shows up solely in this
        // count: it ends below avant.size().
        size_t n = 0;
        for (const auto& e : fs::recursive_directory_iterator(Dossier())) {
            if (!e.is_regular_file())
                continue;
            ++n;
            // Checked before `avant[...]` is read, since operator[] would add an empty entry for
            // an unknown path and spoil the final count.
            ASSERT_TRUE(avant.count(e.path())) << "new file " << e.path();
            if (std::find(changes.begin(), changes.end(), e.path()) == changes.end()) {
                EXPECT_EQ(vttest::ReadBytes(e.path()), avant[e.path()]) << e.path();
            }
        }
        EXPECT_EQ(n, avant.size());
    }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> r;
        for (const auto& m : messages.messages)
            r.push_back(m.texte);
        return r;
    }

    // Members are destroyed in reverse order: the window goes before the folder it has open and
    // before the structure service.
    vttest::FauxServicesStructure structure;
    plat::ServiceInstalle<TServicesStructure> structureInstalle{&structure};
    vttest::TempDir base;
    std::map<fs::path, std::string> avant;
    TFenPrinc fen;
    TFenPrincInstallee fenInstallee{fen};
};

TEST_F(Conversion, EveryQrbRewrittenInUtf8AndTheOpenOneReloaded)
{
    OuvreQRB();
    TFenParamLangues d(&fen);
    // One yes for each of the two questions; with the closing text that makes the three messages
    // counted below.
    messages.reponses = {true, true};
    ChoisitUtf8(d);

    EXPECT_EQ(ParamGeneraux->CharSet, "UTF-8");
    EXPECT_FALSE(vttest::Enfant<QComboBox>(d, "cboCharset")->isEnabled());
    EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboCharset")->currentIndex(), 1);
    EXPECT_NE(vttest::ReadBytes(Dossier() / "system" / "config.conf").find("CharSet=UTF-8\r\n"), std::string::npos);
    EXPECT_NE(std::find(structure.appels.begin(), structure.appels.end(), "SynchroBddDirecteLocale(UTF-8)"),
              structure.appels.end());
    EXPECT_NE(std::find(structure.appels.begin(), structure.appels.end(),
                        "AfficheAttente(Conversion des fichiers QRB de ISO-8859-15 => UTF-8\n"
                        "/ecrans/client_fiche.qrb,-1)"),
              structure.appels.end());
    ASSERT_EQ(messages.messages.size(), 3u);
    EXPECT_EQ(messages.messages.back().texte, textes::conversion::Fin);

    // Each QRB file is its 8-bit text in UTF-8, the "'¤'" of formulas written "'%INHIBE%'".
    int qrb = 0;
    for (const auto& [chemin, octets] : avant) {
        if (chemin.extension() != ".qrb")
            continue;
        ++qrb;
        // The marker replaces the quoted byte while the text is still 8-bit, because a lone A4 no
        // longer exists once the text is UTF-8.
        EXPECT_EQ(vttest::ReadBytes(chemin), plat::AnsiVersUtf8(RemplaceTout(octets, "'\xA4'", "'%INHIBE%'")))
            << chemin;
    }
    // Keeps the loop from passing with few or no files compared; monnaie.qrb is one of those
    // counted.
    EXPECT_GE(qrb, 21);
    // Spelled out by hand, so this check does not rest on RemplaceTout or AnsiVersUtf8: E9 becomes
    // C3 A9.
    EXPECT_EQ(vttest::ReadBytes(Config() / "divers" / "monnaie.qrb"),
              "[tpl_general]\r\n    Devise='%INHIBE%'\r\n    Titre=Caf\xC3\xA9\r\n[/tpl_general]\r\n\r\n");
    const std::string marges = vttest::ReadBytes(Config() / "editions" / "marges.qrb");
    // The two checks go together: no E9 byte is left, and the file did contain the letter, now as
    // C3 A9.
    EXPECT_EQ(marges.find('\xE9'), std::string::npos);
    EXPECT_NE(marges.find("\xC3\xA9"), std::string::npos);

    // The open QRB is back, read from its converted file.
    ASSERT_NE(StructureQRBCourante, nullptr);
    EXPECT_EQ(fen.Controleur().Gestionnaire()->CheminQRB, Ouvert().string());
    EXPECT_FALSE(fen.Controleur().Gestionnaire()->EstModifie());
}

TEST_F(Conversion, WithoutAnOpenQrbNoneIsOpenAfter)
{
    TFenParamLangues d(&fen);
    messages.reponses = {true, true};
    ChoisitUtf8(d);
    EXPECT_EQ(ParamGeneraux->CharSet, "UTF-8");
    // The files pass through the design surface one after the other, yet none may stay open when
    // none was open before.
    EXPECT_EQ(StructureQRBCourante, nullptr);
    EXPECT_TRUE(fen.Controleur().Gestionnaire()->CheminQRB.empty());
}

TEST_F(Conversion, DeclinedOrUnreachableChangesNothing)
{
    const struct {
        std::deque<bool> reponses;
        bool serveur;
        size_t messages;
    } cas[] = {{{false}, true, 1}, {{true, false}, true, 2}, {{true, true}, false, 3}};
    // The counts follow the steps reached: a first no stops after one question, a second no after
    // two, and with two yeses and no server an error comes third.
    for (const auto& c : cas) {
        // The combo box signals only a real change of index, so each case needs a dialog that
        // starts at index 0.
        TFenParamLangues d(&fen);
        messages.messages.clear();
        messages.reponses = c.reponses;
        structure.connexionParDefaut = c.serveur;
        ChoisitUtf8(d);
        EXPECT_EQ(messages.messages.size(), c.messages);
        EXPECT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
        EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboCharset")->currentIndex(), 0);   // back in step with the dossier
        EXPECT_TRUE(vttest::Enfant<QComboBox>(d, "cboCharset")->isEnabled());
        InchangeSauf();
    }
    // The list is cleared for each case, so this is the last message of the third one, the
    // unreachable server.
    EXPECT_EQ(Textes().back(), "V\xE9rifier votre connexion Internet ou vos param\xE8tres de connexion");
    // Choosing the western set again in a western dossier does nothing at all.
    TFenParamLangues d(&fen);
    messages.messages.clear();
    // Called directly, because choosing index 0 while it is already current would emit no signal.
    EXPECT_FALSE(d.ConvertitJeuCaracteres());
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(Conversion, FailedDatabaseStepPutsTheOldCharacterSetBack)
{
    OuvreQRB();
    // The server answers and both questions are accepted; the failure comes in the database step
    // alone, after which the files must still match the snapshot.
    structure.echecSynchroParDefaut = true;
    TFenParamLangues d(&fen);
    messages.reponses = {true, true};
    ChoisitUtf8(d);
    EXPECT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
    EXPECT_EQ(Textes().back(), "V\xE9rifier votre connexion Internet ou vos param\xE8tres de connexion");
    InchangeSauf();
    EXPECT_EQ(vttest::Enfant<QComboBox>(d, "cboCharset")->currentIndex(), 0);
    // The open QRB is shown again from its unchanged file.
    ASSERT_NE(StructureQRBCourante, nullptr);
    EXPECT_EQ(fen.Controleur().Gestionnaire()->CheminQRB, Ouvert().string());
}

TEST_F(Conversion, FileThatCannotBeWrittenStopsBeforeAnyChange)
{
    const fs::path bloque = Config() / "panneaux" / "haut.qrb.conversion~";
    // A folder that is not empty stands where the conversion's working file for haut.qrb would go;
    // it can neither be opened for writing nor deleted by a plain remove.
    fs::create_directories(bloque / "x");
    TFenParamLangues d(&fen);
    messages.reponses = {true, true};
    ChoisitUtf8(d);
    fs::remove_all(bloque);
    EXPECT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
    // The database must not have been touched: a file that cannot be written stops the conversion
    // before that step.
    EXPECT_EQ(std::find(structure.appels.begin(), structure.appels.end(), "SynchroBddDirecteLocale(UTF-8)"),
              structure.appels.end());
    EXPECT_EQ(messages.messages.back().genre, plat::GenreMessage::Erreur);
    InchangeSauf();
}

TEST_F(Conversion, UnsavedChangesOfTheOpenQrbAreOfferedFirst)
{
    OuvreQRB();
    fen.Controleur().Gestionnaire()->MarqueModifie(true);
    TFenParamLangues d(&fen);
    // Cancel goes in the queue of three-way answers; `reponses` stays empty, as neither conversion
    // question should be reached.
    messages.reponsesAnnulables = {plat::ReponseQuestion::Annuler};
    ChoisitUtf8(d);
    ASSERT_EQ(messages.messages.size(), 1u);   // the save question only
    EXPECT_EQ(ParamGeneraux->CharSet, "ISO-8859-15");
    EXPECT_TRUE(fen.Controleur().Gestionnaire()->EstModifie());
    InchangeSauf();
}

} // namespace
