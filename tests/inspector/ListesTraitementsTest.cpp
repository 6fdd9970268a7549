// The excluded-QRB-files list (files below the folder, standard forms left out, the folder kept
// under the dossier's) and the linked steps of a standard form.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/ListeStrings.h"
#include "inspector/ListesTraitements.h"
#include "qrb/StructQRB.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

std::string Qrb(int typeTraitement)
{
    return "[tpl_traitement]\r\n[tpl_config]\r\nTypeTraitement=" + std::to_string(typeTraitement) +
           "\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n";
}

std::string Lignes(const std::vector<TFichierExclusible>& l)
{
    std::string r;
    for (const auto& f : l)
        r += (f.exclu ? "X" : "-") + f.nom + " ";
    return r;
}

TEST(ListesTraitements, ExcludedFilesBelowTheFolder)
{
    vttest::TempDir dir;
    const fs::path config = dir / "config";
    fs::create_directories(config / "sous");
    vttest::WriteBytes(config / "liste.qrb", Qrb(0));
    vttest::WriteBytes(config / "fiche.qrb", Qrb(2));                      // standard form: left out
    vttest::WriteBytes(config / "sous" / "agenda.qrb", Qrb(7));
    vttest::WriteBytes(config / "B.qrb", Qrb(1));
    vttest::WriteBytes(config / "note.txt", "x");
    TListeStrings exclus;
    exclus.Ajoute("agenda");
    exclus.Ajoute("Liste");       // case counts
    exclus.Ajoute("disparu");
    const auto lignes = ListeFichiersExclusibles(config.string(), dir.str(), exclus);
    EXPECT_EQ(Lignes(lignes), "-B -liste Xagenda ");   // sorted by full path, byte for byte
    EcritFichiersExclus(lignes, exclus);
    EXPECT_EQ(exclus.Joint(";"), "agenda");              // names without a row are dropped

    // A folder outside the dossier's lists nothing, whatever its spelling.
    EXPECT_TRUE(ListeFichiersExclusibles((config / ".." / "..").string(), config.string(), exclus).empty());
    EXPECT_TRUE(ListeFichiersExclusibles(config.string() + "2", config.string(), exclus).empty());
    EXPECT_EQ(ListeFichiersExclusibles((config / "sous" / "..").string(), config.string(), exclus).size(), 3u);
}

TEST(ListesTraitements, LinkedStepsOfAStandardForm)
{
    TStructureQRB doc;
    std::string texte;
    for (const auto& [nom, type] : {std::pair{"MOI", 2}, {"LIGNES", 3}, {"AUTRE", 2}, {"FIXE", 5}, {"Bas", 2}})
        texte += "[tpl_traitement]\r\n[tpl_config]\r\nNomCle=" + std::string(nom) + "\r\nTypeTraitement=" +
                 std::to_string(type) + "\r\n[/tpl_config]\r\n[/tpl_traitement]\r\n";
    doc.ChargeTexte(texte, "ISO-8859-15");
    const TtplBlocQRB* moi = doc.TrouveBloc("tpl_traitement", 0);
    const TTraitementsLies l = ListeTraitementsLies(doc, moi, "lignes;inconnu");
    EXPECT_EQ(l.disponibles, (std::vector<std::string>{"AUTRE", "Bas"}));
    EXPECT_EQ(l.selectionnes, (std::vector<std::string>{"LIGNES"}));
    EXPECT_EQ(ValeurTraitementsLies({"LIGNES", "Bas", "AUTRE"}), "AUTRE;Bas;LIGNES");
    EXPECT_EQ(ValeurTraitementsLies({}), "");
}

} // namespace
