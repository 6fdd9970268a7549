// The zone-identifier wizard's rules: families, field filters, the opening choice, the OK checks,
// the normalisation and the zone's format entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnvironnementInspecteur.h"
#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/AssistantID.h"
#include "qrb/StructQRB.h"

namespace {

// A table CLIENT with one field of each type letter, named after its letter.
std::unique_ptr<TGestionnaireBDD> BaseUnChampParType()
{
    auto bdd = std::make_unique<TGestionnaireBDD>("d");
    auto t = std::make_unique<TTableBDD>("client");
    for (const char* type : {"A", "N", "D", "H", "T", "M", "B", "V", "L", "R"}) {
        auto c = std::make_unique<TChampBDD>(t.get());
        // The table part is stored in lower case and the field part in upper case, while the
        // expected lists read "CLIENT.CHAMP_A", so each comparison also covers the upper-case form
        // in which the names are listed.
        c->Nom = std::string("client.CHAMP_") + type;
        c->Type = type;
        t->Champs.push_back(std::move(c));
    }
    bdd->Tables.push_back(std::move(t));
    return bdd;
}

// Fills a fresh list for one zone type and joins it with commas, so that a single string
// comparison covers the fields kept, their spelling and their order.
std::string Champs(const TGestionnaireBDD& bdd, std::uint16_t type)
{
    TListeStrings l;
    RemplitChampsAssistantId(l, bdd, "client", type);
    return l.Joint(",");
}

TEST(AssistantID, FamiliesAndFieldFilters)
{
    // Two different type numbers, 1009 and 1026, share family A, so a family can't be told from a
    // single number.
    EXPECT_EQ(FamilleDuTypeZone(1009), FamilleZone::A);
    EXPECT_EQ(FamilleDuTypeZone(1026), FamilleZone::A);
    EXPECT_EQ(FamilleDuTypeZone(1007), FamilleZone::B);
    EXPECT_EQ(FamilleDuTypeZone(1002), FamilleZone::C);
    const auto bdd = BaseUnChampParType();
    struct Cas {
        std::uint16_t type;
        const char* champs;
    };
    // The fields are created in the order A, N, D, H, T, M, B, V, L, R but the expected lists are
    // alphabetical, so the sort is checked along with the filter. Type 1002 drops M, B and L; 1030
    // drops only L; 1003, 1004 and 1028 each keep a single letter.
    const Cas cas[] = {
        {1002, "CLIENT.CHAMP_A,CLIENT.CHAMP_D,CLIENT.CHAMP_H,CLIENT.CHAMP_N,CLIENT.CHAMP_R,CLIENT.CHAMP_T,CLIENT.CHAMP_V"},
        // "M;B;V;L;DH" leaves out D and H too: a plain substring test.
        {1005, "CLIENT.CHAMP_A,CLIENT.CHAMP_N,CLIENT.CHAMP_R,CLIENT.CHAMP_T"},
        {1003, "CLIENT.CHAMP_M"},
        {1004, "CLIENT.CHAMP_B"},
        {1028, "CLIENT.CHAMP_L"},
        {1030, "CLIENT.CHAMP_A,CLIENT.CHAMP_B,CLIENT.CHAMP_D,CLIENT.CHAMP_H,CLIENT.CHAMP_M,CLIENT.CHAMP_N,"
               "CLIENT.CHAMP_R,CLIENT.CHAMP_T,CLIENT.CHAMP_V"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Champs(*bdd, c.type), c.champs) << c.type;
}

TEST(AssistantID, OpeningChoosesTheKind)
{
    // Declared before the loop because each opening receives only the address of this list.
    TListeStrings champs;
    champs.Ajoute("CLIENT.NOM");
    champs.Ajoute("CLIENT.VILLE");
    // The members with a default can be left out at the end of a row, but genre and actifs come
    // after several of them, so a row has to spell out everything up to actifs.
    struct Cas {
        const char* nom;
        std::uint16_t type;
        const char* id;
        bool pageAcces = false;
        int typeTraitement = 2;
        const char* requete = "";
        bool champInterdit = false, libreInterdit = false, virtuel = false;
        // -1 forces nothing and leaves the choice to the opening rules; another value is the kind
        // to open on, as in the last row.
        int force = -1;
        int genre;
        const char* actifs;   // kinds 0..4, "1" enabled
        const char* libre = "";
        const char* champ = "";
        const char* reserve = "";
    };
    // Neighbouring rows mostly change one input, to show which rule decides. The chosen kind and
    // the enabled kinds are separate results: a reserved identifier selects LoginMotPasse both on
    // the access page ("00111") and elsewhere ("00101"), although index 3 is enabled only on the
    // page. The texts are kept apart from the kind too: with free input prohibited, "ZONE" still
    // comes back as free text while the kind is ChampBDD, and a forced Aucun still reports the
    // field "CLIENT.NOM".
    const Cas cas[] = {
        {"button always free", 1009, "", false, 2, "", false, false, false, -1, GenreId::Libre, "00100"},
        {"button keeps its identifier", 1009, "BTN1", false, 2, "", false, false, false, -1, GenreId::Libre, "00100", "BTN1"},
        {"input without identifier: field wins", 1002, "", false, 2, "", false, false, false, -1, GenreId::ChampBDD, "10100"},
        {"input, field prohibited", 1002, "", false, 2, "", true, false, false, -1, GenreId::Libre, "00100"},
        {"input on a fixed form", 1002, "", false, 5, "", false, false, false, -1, GenreId::Libre, "00100"},
        {"known field, any case", 1002, "client.nom", false, 2, "", false, false, false, -1, GenreId::ChampBDD, "10100", "", "CLIENT.NOM"},
        {"unknown identifier is free", 1002, "ZONE", false, 2, "", false, false, false, -1, GenreId::Libre, "10100", "ZONE"},
        {"unknown, free prohibited", 1002, "ZONE", false, 2, "", false, true, false, -1, GenreId::ChampBDD, "10000", "ZONE"},
        {"unknown with a query", 1002, "V1", false, 2, "SELECT 1", false, false, true, -1, GenreId::VirtuelPrive, "11100", "V1"},
        {"label without identifier", 1001, "", false, 2, "", false, false, false, -1, GenreId::Aucun, "00101"},
        {"image, access page, reserved", 1007, "LOGIN-APPLICATION", true, 2, "", false, false, false, -1, GenreId::LoginMotPasse, "00111", "", "", "LOGIN-APPLICATION"},
        {"image elsewhere, reserved", 1007, "LOGIN-APPLICATION", false, 2, "", false, false, false, -1, GenreId::LoginMotPasse, "00101", "", "", "LOGIN-APPLICATION"},
        {"reserved is case-sensitive", 1007, "login-application", false, 2, "", false, false, false, -1, GenreId::Libre, "00101", "login-application"},
        {"image on a standard list", 1007, "", false, 0, "", false, false, false, -1, GenreId::Aucun, "00100"},
        {"label on an access page", 1001, "", true, 2, "", false, false, false, -1, GenreId::Aucun, "00101"},
        {"encapsulated file", 1028, "", false, 2, "", false, false, false, -1, GenreId::ChampBDD, "10000"},
        {"forced none", 1002, "CLIENT.NOM", false, 2, "", false, false, false, GenreId::Aucun, GenreId::Aucun, "10100", "", "CLIENT.NOM"},
    };
    for (const Cas& c : cas) {
        // A new input structure for each row, so no setting is carried over from the previous
        // case.
        TOuvertureId o;
        o.typeZone = c.type;
        o.identifiant = c.id;
        o.pageAcces = c.pageAcces;
        o.typeTraitement = c.typeTraitement;
        o.requete = c.requete;
        o.champInterdit = c.champInterdit;
        o.libreInterdit = c.libreInterdit;
        o.virtuelAutorise = c.virtuel;
        o.champs = &champs;
        o.genreForce = c.force;
        const TEtatOuvertureId e = OuvreAssistantId(o);
        std::string actifs;
        // Turns the flags into digits in index order, so "10100" means that kinds 0 and 2 are
        // enabled, and a failure prints the whole pattern at once.
        for (bool a : e.actifs)
            actifs += a ? '1' : '0';
        EXPECT_EQ(e.genre, c.genre) << c.nom;
        EXPECT_EQ(actifs, c.actifs) << c.nom;
        EXPECT_EQ(e.texteLibre, c.libre) << c.nom;
        EXPECT_EQ(e.champ, c.champ) << c.nom;
        EXPECT_EQ(e.reserve, c.reserve) << c.nom;
    }
}

TEST(AssistantID, OkChecksAndNormalisation)
{
    // The check returns the message to show, or an empty string when OK may go ahead. An empty
    // identifier is refused for these three kinds but accepted for Aucun.
    EXPECT_EQ(ControleOkAssistantId(GenreId::Libre, "", ""), "Identifiant obligatoire");
    EXPECT_EQ(ControleOkAssistantId(GenreId::ChampBDD, "", ""), "Identifiant obligatoire");
    EXPECT_EQ(ControleOkAssistantId(GenreId::LoginMotPasse, "", ""), "Identifiant obligatoire");
    // With the identifier filled in, a private virtual zone is still refused until it has a query.
    EXPECT_EQ(ControleOkAssistantId(GenreId::VirtuelPrive, "V", ""), A("Requête SQL obligatoire"));
    EXPECT_EQ(ControleOkAssistantId(GenreId::VirtuelPrive, "V", "SELECT 1"), "");
    EXPECT_EQ(ControleOkAssistantId(GenreId::Aucun, "", ""), "");

    // The space and the accented letter each become one underscore, while the hyphen, the dot and
    // the digit stay: "MA ZONE-É.1" gives "MA_ZONE-_.1".
    EXPECT_EQ(IdentifiantNormalise(GenreId::Libre, A("MA ZONE-É.1")), "MA_ZONE-_.1");
    EXPECT_EQ(IdentifiantNormalise(GenreId::VirtuelPrive, "A/B"), "A_B");
    EXPECT_EQ(IdentifiantNormalise(GenreId::ChampBDD, "CLIENT.NOM"), "CLIENT.NOM");

    // Entry numbers and the TypeVirtuel values used below don't coincide: "M" is entry 5 here,
    // whereas a field holding 6 gives back "M". An unknown letter falls back to entry 0.
    EXPECT_EQ(EntreeLettreVirtuelle("M"), 5);
    EXPECT_EQ(EntreeLettreVirtuelle("X"), 0);
    TTableBDD t("t");
    TChampBDD v(&t);
    v.Type = "V";
    v.TypeVirtuel = 6;
    EXPECT_EQ(LettreChampVirtuel(&v), "M");
    // 7 has no letter, so the result is empty rather than that of a neighbouring value.
    v.TypeVirtuel = 7;
    EXPECT_EQ(LettreChampVirtuel(&v), "");
    // TypeVirtuel counts only for a field of type "V"; with type "A" the value 1 gives no letter.
    v.Type = "A";
    v.TypeVirtuel = 1;
    EXPECT_EQ(LettreChampVirtuel(&v), "");
}

TEST(AssistantID, FormatEntryFollowsTheIdentifier)
{
    struct Cas {
        const char* nom;
        const char* avant;       // format entries before: "id=format;..."
        const char* ouverture;
        const char* nouveau;
        const char* format;
        bool edite;
        const char* apres;
    };
    // The edited flag and the rename act separately. A rename moves the entry even when the format
    // wasn't edited, so "Z1=N;2" becomes "Z2=N;2" and nothing stays under Z1. An edit to an empty
    // format removes the entry, and so does an empty new identifier, even with a format at hand.
    const Cas cas[] = {
        {"unchanged, not edited", "Z1=N;2", "Z1", "Z1", "N;2", false, "Z1=N;2"},
        {"edited", "Z1=N;2", "Z1", "Z1", "N;3", true, "Z1=N;3"},
        {"cleared", "Z1=N;2", "Z1", "Z1", "", true, ""},
        {"renamed: carried over", "Z1=N;2", "Z1", "Z2", "N;2", false, "Z2=N;2"},
        {"new zone with a format", "", "", "Z3", "A;A*", true, "Z3=A;A*"},
        {"no identifier: nothing written", "Z1=N;2", "Z1", "", "N;2", true, ""},
    };
    for (const Cas& c : cas) {
        // Each case gets its own block, so entries written by one row can't show up in the next.
        TtplBlocQRB bloc("tpl_traitement", nullptr, nullptr);
        // The whole of avant is a single entry, cut at its first "=": "Z1=N;2" gives identifier
        // "Z1" and format "N;2", the semicolon being part of the format. An empty avant writes
        // nothing.
        for (const std::string& e : {std::string(c.avant)})
            if (!e.empty())
                TtplBlocQRB::EcritFormatZone(&bloc, e.substr(0, e.find('=')), e.substr(e.find('=') + 1));
        AppliqueFormatAssistantId(&bloc, c.ouverture, c.nouveau, c.format, c.edite);
        std::string apres;
        // Reads back the old, the new and the empty identifier, so a leftover shows in the text: a
        // rename that kept the old entry would give "Z1=N;2Z2=N;2".
        for (const char* id : {"Z1", "Z2", "Z3", ""}) {
            const std::string f = TtplBlocQRB::LitFormatZone(&bloc, id);
            if (!f.empty())
                apres += std::string(id) + "=" + f;
        }
        EXPECT_EQ(apres, c.apres) << c.nom;
    }
}

} // namespace
