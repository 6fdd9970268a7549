// Colour, font and shortcut texts of the property editors, read into what the dialogs show
// and written back, as whole strings; the font lists of the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "inspector/DlgCouleur.h"
#include "inspector/DlgFonte.h"
#include "inspector/ShortCut.h"
#include "qrb/StructQRB.h"
#include "support/TestSupport.h"

namespace {

// One round trip: the text is read into a colour and that colour is written back. The flag selects
// the "#RRGGBB" form or the dashed decimal form for both directions, and the rewritten text may
// differ from the one read.
struct CasCouleur {
    const char* texte;
    bool html;
    std::int32_t couleur;
    const char* reecrit;   // EcritTexteCouleur of the colour read
};

TEST(TexteCouleur, LectureEtEcriture)
{
    // In "256-512-257" the components wrap to 0, 0 and 1, and the 1 is blue, hence 0x010000. An
    // empty text counts as black in both forms instead of being refused.
    const CasCouleur cas[] = {
        {"255-0-0", false, 0x0000FF, "255-0-0"},
        {"300-0-0", false, 44, "44-0-0"},                  // kept modulo 256
        {"256-512-257", false, 0x010000, "0-0-1"},
        {"12-34-56-78", false, 12 | 34 << 8 | 56 << 16, "12-34-56"},   // pieces after the third ignored
        {"", false, 0, "0-0-0"},
        {"", true, 0, "#000000"},
        {"#00ff80", true, 0x80FF00, "#00FF80"},
        {"#ABCDEF", true, 0xAB | 0xCD << 8 | 0xEF << 16, "#ABCDEF"},
    };
    for (const CasCouleur& c : cas) {
        SCOPED_TRACE(c.texte);
        const std::optional<std::int32_t> lu = LitTexteCouleur(c.texte, c.html);
        // Asserted because the value is dereferenced just below, which an empty optional does not
        // allow.
        ASSERT_TRUE(lu.has_value());
        EXPECT_EQ(*lu, c.couleur);
        EXPECT_EQ(EcritTexteCouleur(*lu, c.html), c.reecrit);
    }
}

TEST(TexteCouleur, DecimalesQuiNeSontPasDesNombres)
{
    // Unlike the empty text, a partly filled one gets no default: too few pieces, a letter, a
    // decimal point or nothing between two dashes makes the whole text unreadable. 99999999999
    // does not fit in 32 bits and is refused, where 300 was merely wrapped.
    for (const char* texte : {"abc", "1-2", "1-x-3", "-5-0-0", "1.5-0-0", "99999999999-0-0", "1--3"}) {
        SCOPED_TRACE(texte);
        EXPECT_FALSE(LitTexteCouleur(texte, false).has_value());
    }
}

TEST(TextePolice, LectureEtEcritureSansCouleur)
{
    const std::vector<std::string> noms = {"Verdana", "Arial", "Times New Roman"};
    // Each part fails on its own: an unknown name or a size outside the list becomes empty and the
    // other parts stay. "08" is refused although 8 is a valid size, so sizes match as texts. The
    // style letters come back in the order B, I, U whatever order they were read in.
    const struct {
        const char* texte;
        const char* ecrit;
    } cas[] = {
        {"Arial;10;BIU", "Arial;10;BIU"},
        {"Arial;10;IB", "Arial;10;BI"},
        {"Arial;10;B;0-0-0", "Arial;10;B"},          // no colour piece without the flag
        {"Arial;10;UI", "Arial;10;IU"},
        {"Arial;10;bIu", "Arial;10;I"},              // letters are case-sensitive
        {"arial;72;", "Arial;72;"},                  // the list's spelling
        {"Comic Sans;10;B", ";10;B"},                // a name the list lacks: no selection
        {"Arial;99;U", "Arial;;U"},                  // sizes 2 to 72 only
        {"Arial;08;", "Arial;;"},
        {"Arial", "Arial;;"},
        {";;", ";;"},
        {"", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(EcritTextePolice(LitTextePolice(c.texte, false, noms), false), c.ecrit);
    }
}

TEST(TextePolice, LectureEtEcritureAvecCouleur)
{
    // With the flag set, a missing or empty colour is written as black. Only the fully empty text
    // stays empty, since it stands for no font at all.
    const std::vector<std::string> noms = {"Arial"};
    const struct {
        const char* texte;
        const char* ecrit;
    } cas[] = {
        {"Arial;12;B;#00ff80", "Arial;12;B;#00FF80"},
        {"Arial;12;", "Arial;12;;#000000"},
        {"Arial;12;I;", "Arial;12;I;#000000"},
        {"", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(EcritTextePolice(LitTextePolice(c.texte, true, noms), true), c.ecrit);
    }
}

TEST(TextePolice, EtatALOuvertureEtDesactivation)
{
    // An empty text gives an inactive font that still carries values the dialog can show, such as
    // size 8 and the standard style.
    const TPoliceTexte vide = LitTextePolice("", true, {"Arial"});
    EXPECT_FALSE(vide.active);
    EXPECT_EQ(vide.nom, "");
    EXPECT_EQ(vide.taille, "8");
    EXPECT_EQ(vide.style, StylePolice::Standard);
    EXPECT_EQ(vide.couleur, 0);

    TPoliceTexte p = LitTextePolice("Arial;10;BIU;#FF0000", true, {"Arial"});
    EXPECT_TRUE(p.active);
    EXPECT_EQ(p.style, StylePolice::GrasItalique);
    EXPECT_TRUE(p.souligne);
    // The text has red first and the value has red in the low byte, so "#FF0000" reads as
    // 0x0000FF.
    EXPECT_EQ(p.couleur, 0x0000FF);
    // Only the flag changes. The name, size and style are still in the structure, and the writer
    // ignores them when it is inactive.
    p.active = false;
    EXPECT_EQ(EcritTextePolice(p, true), "");

    // Sizes 2 to 72 inclusive make 72 - 2 + 1 = 71 entries.
    EXPECT_EQ(TaillesPolice().size(), 71u);
    EXPECT_EQ(TaillesPolice().front(), "2");
    EXPECT_EQ(TaillesPolice().back(), "72");
}

// The framework builds a new fixture object for each test, so each one starts with its own
// temporary folder and sees no files from the others.
class ListesPolices : public ::testing::Test {
protected:
    void Ecrit(const std::string& nom, const std::string& contenu) { vttest::WriteBytes(dossier / nom, contenu); }
    vttest::TempDir dossier;
};

TEST_F(ListesPolices, FontePdfPasseAvantLesReglagesEtSArreteAuPremierTrou)
{
    Ecrit("VantorTool-builder.ini", "[PoliceWEB]\r\nPolice1=Georgia\r\n");
    // While the settings file is alone in the folder, it supplies the list.
    EXPECT_EQ(LitListePolices(dossier.str(), false), std::vector<std::string>{"Georgia"});

    Ecrit("Fonte-Pdf.ini",
          "[PoliceWEB]\r\nPolice1=Verdana\r\nPolice2=arial\r\nPolice4=Tahoma\r\n"
          "[PolicePDF]\r\nPolice1=Helvetica\r\nPolice2=\r\nPolice3=Courier\r\n");
    // The settings file is still there, but "Georgia" is gone: the second file replaces it and is
    // not merged with it. "Tahoma" is missing because Police3 does not exist and reading stops
    // there.
    EXPECT_EQ(LitListePolices(dossier.str(), false), (std::vector<std::string>{"Verdana", "arial"}));
    // An empty entry ends the list just like a missing one, so "Courier" at number 3 is not
    // reached.
    EXPECT_EQ(LitListePolices(dossier.str(), true), std::vector<std::string>{"Helvetica"});

    std::vector<std::string> noms = {"Verdana", "arial", "Courier", "Arial"};
    // The order ignores case, whereas a byte comparison would put "arial" last. Names that differ
    // only by case are both kept, in the order they came in.
    TriePolices(noms);
    EXPECT_EQ(noms, (std::vector<std::string>{"arial", "Arial", "Courier", "Verdana"}));
}

TEST_F(ListesPolices, FichiersOuSectionAbsents)
{
    EXPECT_TRUE(LitListePolices(dossier.str(), false).empty());
    Ecrit("fonte-pdf.INI", "[PoliceWEB]\r\nPolice1=Verdana\r\n");   // names match without regard to case
    EXPECT_EQ(LitListePolices(dossier.str(), false), std::vector<std::string>{"Verdana"});
    // The file exists but has no PDF section. The result is empty and does not fall back on the
    // web fonts.
    EXPECT_TRUE(LitListePolices(dossier.str(), true).empty());
}

TEST_F(ListesPolices, DossierDuProgrammeEtQRBOuvert)
{
    Ecrit("Fonte-Pdf.ini", "[PoliceWEB]\r\nPolice1=Verdana\r\n[PolicePDF]\r\nPolice1=Helvetica\r\n");
    const char* ancien = std::getenv("VANTORTOOL_HOME");
    // The value is copied before the variable is changed, because the pointer returned by getenv
    // may no longer be valid after setenv.
    const std::string sauve = ancien ? ancien : "";
    ::setenv("VANTORTOOL_HOME", dossier.str().c_str(), 1);
    TStructureQRB qrb;
    // The global is about to point at a local object, so its previous value is kept and put back
    // before the function ends.
    TStructureQRB* const precedent = StructureQRBCourante;
    EXPECT_EQ(ListePolicesProgramme(), std::vector<std::string>{"Verdana"});   // no QRB open
    StructureQRBCourante = &qrb;
    EXPECT_EQ(ListePolicesProgramme(), std::vector<std::string>{"Verdana"});
    // The open QRB decides which list is used: once it is marked for printing, the PDF section
    // replaces the web one.
    qrb.Impression = true;
    EXPECT_EQ(ListePolicesProgramme(), std::vector<std::string>{"Helvetica"});
    StructureQRBCourante = precedent;
    // A variable that was not set has to be removed again, since setting it to an empty text would
    // not be the same state for later tests.
    if (ancien)
        ::setenv("VANTORTOOL_HOME", sauve.c_str(), 1);
    else
        ::unsetenv("VANTORTOOL_HOME");
}

TEST(TexteRaccourci, LectureEtEcriture)
{
    // Modifier and key are looked up separately, so an unknown one leaves its own side empty and
    // the other side intact. The "+" is written for every text that is not empty, as "CTRL"
    // becoming "CTRL+" shows.
    const struct {
        const char* texte;
        const char* ecrit;
    } cas[] = {
        {"", ""},
        {"CTRL+F5", "CTRL+F5"},
        {"ALT+<SUPPR>", "ALT+<SUPPR>"},
        {"ALT+Z", "ALT+Z"},
        {"CTRL+-", "CTRL+-"},
        {"ALT++", "ALT+"},            // split at every "+": no key
        {"SHIFT+F1", "+F1"},          // a modifier the list lacks
        {"ALT+f5", "ALT+"},           // keys match exactly
        {"CTRL", "CTRL+"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(EcritRaccourci(LitRaccourci(c.texte)), c.ecrit);
    }
    const TRaccourci vide = LitRaccourci("");
    EXPECT_FALSE(vide.actif);
    EXPECT_EQ(vide.modificateur, 0);   // "ALT"
    EXPECT_EQ(vide.touche, -1);
    TRaccourci sansTouche = vide;
    // Only the flag differs from the empty shortcut, which was written as an empty text. Once
    // active, modifier 0 is written "ALT" and key -1 writes nothing.
    sansTouche.actif = true;
    EXPECT_EQ(EcritRaccourci(sansTouche), "ALT+");

    // Asserted because the fixed indexes below need the full list. They also pin the order, on
    // which the stored positions depend.
    ASSERT_EQ(TouchesRaccourci().size(), 42u);
    EXPECT_EQ(TouchesRaccourci()[12], "<ENTREE>");
    EXPECT_EQ(TouchesRaccourci()[16], "A");
    EXPECT_EQ(ModificateursRaccourci(), (std::vector<std::string>{"ALT", "CTRL"}));
}

} // namespace
