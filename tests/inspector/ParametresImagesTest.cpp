// The picture source as plain values: the base-folder tokens, the kind of the stored settings,
// the refusals of OK and what OK keeps.
#include <gtest/gtest.h>

#include "EnvironnementInspecteur.h"
#include "dossier/ParamGeneraux.h"
#include "inspector/ParametresImages.h"
#include "zones/ListesUpload.h"
#include "zones/ParamValeurInspecteur.h"

namespace {

// Vector equality compares position by position, so these checks fix the order of the tokens as
// well as their presence.
TEST(ParametresImages, BaseFolderTokens)
{
    using V = std::vector<std::string>;
    // A null settings pointer is accepted: no private folder is listed, and the flag set to true
    // brings the images token after the work folder.
    EXPECT_EQ(JetonsRepertoireBase(nullptr, true), (V{"<REP_DOSSIER_WORK_SYSTEM>", "<REP_SYSTEM_IMAGES>"}));
    TParamGeneraux g;
    g.CheminDossierPrive1 = "/prive";
    g.CheminDossierPrive3 = "/autre";
    // Folders 1 and 3 are filled and 2 is left alone, so number 2 is skipped and 3 keeps its own
    // number. With the flag at false the images token is absent.
    EXPECT_EQ(JetonsRepertoireBase(&g, false),
              (V{"<REP_DOSSIER_PRIVE1>", "<REP_DOSSIER_PRIVE3>", "<REP_DOSSIER_WORK_SYSTEM>"}));
}

TEST(ParametresImages, KindOfTheStoredSettings)
{
    struct Cas {
        const char *autreTable, *champ, *formule, *repertoire;
        int genre;
    };
    // The rows show the precedence: another table wins over everything else, then the field. With
    // both empty, an empty formula means a fixed image even though a folder is stored. A formula
    // alone is a url, and a formula with a folder is a folder image.
    const Cas cas[] = {
        {"T", "C", "F", "R", GenreImage::AutreTable}, {"", "C", "F", "R", GenreImage::ChampCourant},
        {"", "", "", "R", GenreImage::Fixe},          {"", "", "F", "", GenreImage::Url},
        {"", "", "F", "R", GenreImage::Repertoire},
    };
    for (const Cas& c : cas) {
        TParamValeurInspecteur l;
        l.Image.AutreTableBdd = c.autreTable;
        l.Image.ChampImage = c.champ;
        l.Image.FormuleImage = c.formule;
        l.Image.RepertoireBaseVariable = c.repertoire;
        EXPECT_EQ(GenreImageInitial(l), c.genre) << c.autreTable << c.champ << c.formule << c.repertoire;
    }
}

TEST(ParametresImages, RefusalsAndWhatOkKeeps)
{
    TChoixImage c;
    c.genre = GenreImage::Url;
    // One choice with empty texts goes through all the refusals. For the url kind, the flag alone
    // decides which of two messages comes back.
    EXPECT_EQ(RefusImage(c, true), "Identifiant de l'image obligatoire");
    EXPECT_EQ(RefusImage(c, false), "Formule contenant l'url obligatoire");
    c.genre = GenreImage::Repertoire;
    EXPECT_EQ(RefusImage(c, false), "Formule de l'image variable obligatoire");
    c.genre = GenreImage::Fixe;
    EXPECT_EQ(RefusImage(c, true), "Nom de l'image fixe obligatoire");
    c.genre = GenreImage::ChampCourant;
    EXPECT_EQ(RefusImage(c, true), "");   // no field selected is accepted

    TParamValeurInspecteur l;
    // Leftovers of two other kinds are planted here, so the checks below prove that writing a
    // folder image clears them besides storing its own formula and base folder.
    l.Image.ImageFixe = "a.png";
    l.Image.AutreTableBdd = "T";
    c.formule = "{REP}";
    c.repertoireBase = "<REP_SYSTEM_IMAGES>";
    c.genre = GenreImage::Repertoire;
    EcritImage(c, l);
    EXPECT_EQ(l.Image.ImageFixe, "");
    EXPECT_EQ(l.Image.AutreTableBdd, "");
    EXPECT_EQ(l.Image.FormuleImage, "{REP}");
    EXPECT_EQ(l.Image.RepertoireBaseVariable, "<REP_SYSTEM_IMAGES>");
}

} // namespace
