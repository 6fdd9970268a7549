// Table, Trigger, Procedure and site lines of [BDD], read and written back byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace {

using plat::Ansi;

// The example Table line (8-bit text of the program).
const std::string LigneClients = Ansi(
    "CLIENTS;ID_CLIENTS(A:P:32:TEXTE|FR=Identifiant),NOM(A:I:50:TYPE_ALPHA=1:TEXTE|FR=Nom\\, prénom:"
    "TEXTE|EN=Name),SOLDE(N:N:12:TYPE_NUM=2:SYMB_MON=€:NB_DEC=2:TEXTE|FR=Solde \\: en cours);0;0;"
    "TEXTE|FR=Clients:TEXTE|EN=Customers;CLIENTS=COMMANDES;;0;0;InnoDB");

// The same line in a UTF-8 file.
const std::string LigneClientsUTF8 =
    "CLIENTS;ID_CLIENTS(A:P:32:TEXTE|FR=Identifiant),NOM(A:I:50:TYPE_ALPHA=1:TEXTE|FR=Nom\\, prénom:"
    "TEXTE|EN=Name),SOLDE(N:N:12:TYPE_NUM=2:SYMB_MON=%EURO%:NB_DEC=2:TEXTE|FR=Solde \\: en cours);0;0;"
    "TEXTE|FR=Clients:TEXTE|EN=Customers;CLIENTS=COMMANDES;;0;0;InnoDB"_utf8;

// Both readings of the example line, 8-bit and UTF-8, end here, so the table in memory has to be
// the same whichever file form it came from. An ASSERT that fails leaves this helper but not the
// test that called it.
void VerifieClients(const TTableBDD& t)
{
    EXPECT_EQ(t.Nom, "CLIENTS");
    // The key is not an item of the line: it comes from the field marked "P", ID_CLIENTS(A:P:32),
    // with the table name put in front.
    EXPECT_EQ(t.ClePrimaire, "CLIENTS.ID_CLIENTS");
    ASSERT_EQ(t.Champs.size(), 3u);
    const TChampBDD& nom = *t.Champs[1];
    EXPECT_EQ(nom.Nom, "CLIENTS.NOM");
    EXPECT_EQ(nom.Cle, "I");
    EXPECT_EQ(nom.Taille, "50");
    EXPECT_EQ(nom.TypeAlpha, 1);
    ASSERT_EQ(nom.Textes.size(), 2u);
    EXPECT_EQ(nom.Textes[0]->Texte, Ansi("Nom, prénom"));
    // TexteUTF8 stays empty for a language held in the 8-bit code page; the Russian labels tested
    // further down fill it.
    EXPECT_EQ(nom.Textes[0]->TexteUTF8, "");
    EXPECT_EQ(nom.Textes[1]->CodeLangue, "EN");
    const TChampBDD& solde = *t.Champs[2];
    EXPECT_EQ(solde.Taille, "12");
    EXPECT_EQ(solde.TypeNum, 2);
    // The 8-bit line holds the euro sign itself and the UTF-8 line holds %EURO%; both must end as
    // this single byte.
    EXPECT_EQ(solde.SymboleMonetaire, "\x80");
    EXPECT_FALSE(solde.SymboleDevant);
    EXPECT_EQ(solde.NbDecimales, 2);
    EXPECT_EQ(solde.Textes[0]->Texte, "Solde : en cours");
    // A field points back to its table, so this compares addresses: the pointer must lead to the
    // very table that holds the field.
    EXPECT_EQ(solde.Table, &t);
    ASSERT_EQ(t.Textes.size(), 2u);
    EXPECT_EQ(t.Textes[1]->Texte, "Customers");
    EXPECT_FALSE(t.Notification);
    EXPECT_FALSE(t.AccesPublicAutorise);
    EXPECT_FALSE(t.TypeMultiUsers);
    EXPECT_EQ(t.Moteur, "InnoDB");
}

TEST(LigneTable, ExempleHuitBitsLuEtReecrit)
{
    TGestionnaireBDD bdd("d");
    bdd.AjouteTableDepuisLigne(LigneClients);
    ASSERT_EQ(bdd.Tables.size(), 1u);
    VerifieClients(*bdd.Tables[0]);
    // The sixth item, the relations, is handed to DonneLigne by the caller instead of being taken
    // from the table, so the test has to supply the text it expects there.
    EXPECT_EQ(bdd.Tables[0]->DonneLigne("CLIENTS=COMMANDES"), LigneClients);
}

TEST(LigneTable, ExempleUTF8LuEtReecrit)
{
    TGestionnaireBDD bdd("d");
    bdd.AjouteTableDepuisLigneUTF8(LigneClientsUTF8);
    ASSERT_EQ(bdd.Tables.size(), 1u);
    VerifieClients(*bdd.Tables[0]);
    EXPECT_EQ(bdd.Tables[0]->DonneLigne("CLIENTS=COMMANDES", true), LigneClientsUTF8);
    // An 8-bit description through a UTF-8 file and back, several times, stays the same.
    for (int i = 0; i < 3; ++i) {
        TGestionnaireBDD autre("d");
        autre.AjouteTableDepuisLigneUTF8(bdd.Tables[0]->DonneLigne("", true));
        // The line just read had an empty relations item, unlike the one behind bdd, and the
        // tables still count as equal: relations play no part in MemeContenu.
        EXPECT_TRUE(autre.Tables[0]->MemeContenu(*bdd.Tables[0]));
        EXPECT_EQ(autre.Tables[0]->DonneLigne("CLIENTS=COMMANDES"), LigneClients);
    }
}

TEST(LigneTable, EuroEcritSelonLeFichier)
{
    TGestionnaireBDD bdd("d");
    // The %EURO% token is accepted in an 8-bit line too. What is written depends on the flag given
    // to the writer, not on the form that was read.
    bdd.AjouteTableDepuisLigne("T;M(N:N:10:TYPE_NUM=2:SYMB_MON=%EURO%:NB_DEC=2)");
    const TChampBDD& m = *bdd.Tables[0]->Champs[0];
    EXPECT_EQ(m.SymboleMonetaire, "\x80");
    EXPECT_EQ(m.DonneDescripteur(false), "M(N:N:10:TYPE_NUM=2:SYMB_MON=\x80:NB_DEC=2)");
    EXPECT_EQ(m.DonneDescripteur(true), "M(N:N:10:TYPE_NUM=2:SYMB_MON=%EURO%:NB_DEC=2)");
}

// Descriptors that are written back exactly as read, in both file forms.
TEST(Descripteur, RelusEtReecritsOctetPourOctet)
{
    // The cases are already in the writer's form: options in its fixed order and defaults left
    // out. For the virtual fields, the type decides what goes with the query: TYPE_ALPHA for 1,
    // NB_DEC for 2, neither for 3.
    const char* const cas[] = {
        "ID(A:P:32)",
        "X(A:N)",
        "PRIX(R:N:12.2:TYPE_NUM=1:POS_SYMB=1:NB_DEC=-1)",
        "QTE(N:U:10:NB_DEC=0)",
        "CUMUL(V:N:TYPE_ALPHA=0:REQUETE=IFNULL(SUM(M)\\,0):TYPE_VIRTUEL=1)",
        "TOTAL(V:N:NB_DEC=2:REQUETE=SELECT a\\;b FROM t:TYPE_VIRTUEL=2)",
        "DATEV(V:N:REQUETE=NOW():TYPE_VIRTUEL=3)",
        "NOTE(M:N:FORMAT_MEMO=HTML:MEMO_GRANDE_TAILLE=1)",
        "C(A:N:10:TYPE_ALPHA=3:QRB_AIDE=aide.qrb:CLE_AIDE=TBL1:SUP_PAR=1:MP_CODE=1)",
        "PID_CLIENTS(A:I:32:SUP_PAR=1)",
        "L(A:N:5:TEXTE|FR=a\\:b\\;c\\,d:TEXTE|EN=x=y)",
        "B(B:N:1)",
    };
    for (const char* d : cas) {
        for (bool utf8 : {false, true}) {
            std::string ligne = std::string("T;") + d;
            TGestionnaireBDD bdd("d");
            if (utf8)
                bdd.AjouteTableDepuisLigneUTF8(ligne);
            else
                bdd.AjouteTableDepuisLigne(ligne);
            // One field must come out although some cases contain commas and nested parentheses:
            // in IFNULL(SUM(M)\,0) the escaped comma must not start a second field, nor the inner
            // parenthesis close the descriptor.
            ASSERT_EQ(bdd.Tables[0]->Champs.size(), 1u) << d;
            EXPECT_EQ(bdd.Tables[0]->Champs[0]->DonneDescripteur(utf8), d) << d << " utf8=" << utf8;
        }
    }
}

// A label whose language code holds a separator (from a token of the file) writes it escaped,
// so that the line reads back the same.
TEST(Descripteur, CodeDeLangueAvecSeparateur)
{
    for (const char* d : {"L(A:N:5:TEXTE|FR%pointVirgule%=a)", "L(A:N:5:TEXTE|F\\;R=a:TEXTE|E\\:N=b)"}) {
        for (bool utf8 : {false, true}) {
            // One full pass, line to table to line, through a new manager so that the table read
            // is at index 0.
            auto ecrit = [utf8](const std::string& ligne) {
                TGestionnaireBDD bdd("d");
                if (utf8)
                    bdd.AjouteTableDepuisLigneUTF8(ligne);
                else
                    bdd.AjouteTableDepuisLigne(ligne);
                // EXPECT and not ASSERT, because the lambda returns a value and a fatal assertion
                // needs a function that returns void.
                EXPECT_EQ(bdd.Tables[0]->Champs.size(), 1u) << ligne;
                return bdd.Tables[0]->DonneLigne("", utf8);
            };
            const std::string premier = ecrit(std::string("T;") + d);
            // The second writing is compared with the first, not with d: %pointVirgule% comes back
            // as an escape, so the first line may differ from its source, but from then on the
            // text must not change.
            EXPECT_EQ(ecrit(premier), premier) << d << " utf8=" << utf8;
        }
    }
}

// The widest descriptor: every option a virtual field can carry, the widest number and texts
// that are all separators or bytes converted to UTF-8; written whole and read back as it was.
TEST(Descripteur, LePlusLargeReluTelQuel)
{
    // Eight bytes, four of them separators that take two bytes each once escaped. The comma after
    // \xFF also ends the hexadecimal escape, which would swallow a following hex digit.
    const std::string separateurs = ",;\x80\xE9\xFF,;\xA3";
    TTableBDD table("T");
    TChampBDD c(&table);
    // Names are kept with their table in front, while a descriptor carries only the part after
    // "T.". The lines read below must therefore also be for a table named T, or the names would
    // not match.
    c.Nom = "T.N" + separateurs;
    c.Type = "V";
    c.Cle = ",;";
    c.Taille = separateurs;
    // Virtual type 2 is the one written with number options, as TOTAL shows above, so the currency
    // symbol, its position and the decimals can appear beside the query.
    c.TypeVirtuel = 2;
    c.TypeNum = 2;
    c.SymboleMonetaire = separateurs;
    c.SymboleDevant = true;
    // The smallest 32-bit int, eleven characters with its sign. It is written as a subtraction
    // because 2147483648 does not fit in an int and so cannot simply be negated.
    c.NbDecimales = -2147483647 - 1;
    c.Requete = separateurs + separateurs;
    c.FichierQRBAide = separateurs;
    c.CleAide = separateurs;
    c.SuppressionParParent = true;
    c.MotPasseChiffre = true;
    // The colon separates the options of a descriptor, so one at both ends of the label checks the
    // escape right after "=" and right before the next option.
    for (const char* code : {"FR", "EN", "DE"})
        c.Textes.push_back(std::make_unique<TBDDTexteEnClair>(code, ":" + separateurs + ":", ""));
    for (bool utf8 : {false, true}) {
        const std::string d = c.DonneDescripteur(utf8);
        TGestionnaireBDD bdd("d");
        if (utf8)
            bdd.AjouteTableDepuisLigneUTF8("T;" + d);
        else
            bdd.AjouteTableDepuisLigne("T;" + d);
        ASSERT_EQ(bdd.Tables[0]->Champs.size(), 1u) << d;
        // The two fields belong to different table objects, so MemeContenu has to compare the
        // values and leave the Table pointer out.
        EXPECT_TRUE(bdd.Tables[0]->Champs[0]->MemeContenu(c)) << d;
        EXPECT_EQ(bdd.Tables[0]->Champs[0]->DonneDescripteur(utf8), d);
    }
}

// A separator or an 8-bit byte at every place of texts of 0 to 33 bytes (the writer looks
// sixteen bytes at a time), among fields whose descriptors go beyond the writer's buffer.
TEST(LigneTable, SeparateurAChaquePlaceRelu)
{
    TTableBDD table("T");
    // Adds one field that carries the text in its name, size and label. The index in the name is
    // the number of fields before the addition, which keeps these names distinct: T.C0, T.C1 and
    // so on.
    auto ajoute = [&table](const std::string& texte, char special) {
        auto c = std::make_unique<TChampBDD>(&table);
        c->Nom = "T.C" + std::to_string(table.Champs.size()) + texte;
        c->Taille = "1" + texte;
        // The leading "x" keeps the label from being empty when the text is: an empty label is not
        // written, so the field read back would have one label fewer. It also moves the special
        // byte one place further than in the name.
        std::string libelle = "x" + texte;
        // In the comma pass the label gets ":" instead, the separator that matters inside a
        // descriptor. In the other passes the byte is replaced by itself and nothing changes.
        std::replace(libelle.begin(), libelle.end(), special, special == ',' ? ':' : special);
        c->Textes.push_back(std::make_unique<TBDDTexteEnClair>("FR", libelle, ""));
        table.Champs.push_back(std::move(c));
    };
    for (const char special : {',', ';', '\x80', '\xE9'}) {
        for (size_t n = 0; n < 34; ++n) {
            // place == n leaves the text without any special byte. One pass thus adds 1 + 2 + ...
            // + 34 = 595 fields, plus the large one below: 596, and 2,384 for the four passes.
            // Length 33 covers two blocks of sixteen and one byte more.
            for (size_t place = 0; place <= n; ++place) {
                std::string texte(n, 'a');
                if (place < n)
                    texte[place] = special;
                ajoute(texte, special);
            }
        }
        // 3 x 3,000 bytes of separators: more than the buffer of a descriptor or of the item.
        auto grand = std::make_unique<TChampBDD>(&table);
        // The four passes add four fields with this same name, and the size check below expects
        // them all back: reading must not merge fields by name.
        grand->Nom = "T.G";
        grand->Type = "V";
        grand->Requete = std::string(3000, special);
        table.Champs.push_back(std::move(grand));
    }
    for (bool utf8 : {false, true}) {
        const std::string ligne = table.DonneLigne("", utf8);
        TGestionnaireBDD bdd("d");
        if (utf8)
            bdd.AjouteTableDepuisLigneUTF8(ligne);
        else
            bdd.AjouteTableDepuisLigne(ligne);
        const TTableBDD& relue = *bdd.Tables[0];
        // Fatal, because the loop that follows indexes both lists with the same i.
        ASSERT_EQ(relue.Champs.size(), table.Champs.size());
        for (size_t i = 0; i < table.Champs.size(); ++i)
            ASSERT_TRUE(relue.Champs[i]->MemeContenu(*table.Champs[i])) << i << " utf8=" << utf8;
        EXPECT_EQ(relue.DonneLigne("", utf8), ligne);
        // Each descriptor as written alone.
        std::string champs;
        // The comma goes in front of a descriptor only once something is there, so the joined text
        // has neither a leading nor a trailing comma.
        for (const auto& c : table.Champs)
            champs += (champs.empty() ? "" : ",") + c->DonneDescripteur(utf8);
        // The ";" on both sides make this the whole fields item: writing a line at once must give
        // the same bytes as joining the descriptors written one by one.
        EXPECT_NE(ligne.find(";" + champs + ";"), std::string::npos);
    }
}

TEST(Descripteur, ValeursLues)
{
    TGestionnaireBDD bdd("d");
    bdd.AjouteTableDepuisLigne("T;CUMUL(V:N:REQUETE=IFNULL(SUM(M)\\,0):TYPE_VIRTUEL=2),"
                               "L(A:N:5:TEXTE|FR=a\\:b\\;c\\,d:TEXTE|GB=e)");
    const TTableBDD& t = *bdd.Tables[0];
    EXPECT_EQ(t.Champs[0]->Requete, "IFNULL(SUM(M),0)");
    EXPECT_EQ(t.Champs[0]->TypeVirtuel, 2);
    // With no size given, the third part is already an option; it must be read as REQUETE and not
    // land in the size.
    EXPECT_EQ(t.Champs[0]->Taille, "");
    EXPECT_EQ(t.Champs[1]->Textes[0]->Texte, "a:b;c,d");
    // GB is turned into EN as the label is read, so a search by GB finds nothing afterwards.
    EXPECT_EQ(t.Champs[1]->Textes[1]->CodeLangue, "EN");
    EXPECT_TRUE(t.Champs[1]->ChercheTexteEnClair("EN"));
    EXPECT_FALSE(t.Champs[1]->ChercheTexteEnClair("GB"));
}

// Texts that come back normalised: (read, written back).
TEST(Descripteur, NormalisationsALaRelecture)
{
    // Values out of range (TYPE_NUM=3, TYPE_ALPHA=7) fall back to the default and are not written.
    // Some options need another: QRB_AIDE is dropped without CLE_AIDE, MEMO_GRANDE_TAILLE without
    // FORMAT_MEMO. TYPE_NUM=1 brings out NB_DEC=2, the default, even if the line did not give it.
    const std::pair<const char*, const char*> cas[] = {
        {"X(A)", "X(A:N)"},
        {"P(N:N:5:TYPE_NUM=3:NB_DEC=2)", "P(N:N:5:NB_DEC=2)"},
        {"P(N:N:5:TYPE_NUM=1)", "P(N:N:5:TYPE_NUM=1:NB_DEC=2)"},
        {"M(M:N:MEMO_GRANDE_TAILLE=1)", "M(M:N)"},
        {"M(M:N:FORMAT_MEMO=TEXTE)", "M(M:N:FORMAT_MEMO=HTML)"},
        {"A(A:N:10:QRB_AIDE=x.qrb)", "A(A:N:10)"},
        {"A(A:N:10:TAILE=30)", "A(A:N:TAILE=30)"},
        {"A(A:N:10:TYPE_ALPHA=7)", "A(A:N:10)"},
        {"V(V:N:REQUETE=:TYPE_VIRTUEL=4)", "V(V:N)"},
        {"A(A:N:10:TEXTE|FR=)", "A(A:N:10)"},
        {"A(A:N:10:TEXTE|GB=Name)", "A(A:N:10:TEXTE|EN=Name)"},
        {"A(A:N:10:TEXTE|FR)", "A(A:N:10)"},
        // A number that is not a number keeps the default.
        {"N(N:N:5:NB_DEC=x2)", "N(N:N:5:NB_DEC=2)"},
        {"V(V:N:REQUETE=1:TYPE_VIRTUEL=deux)", "V(V:N:TYPE_ALPHA=0:REQUETE=1:TYPE_VIRTUEL=1)"},
    };
    for (const auto& [lu, ecrit] : cas) {
        TGestionnaireBDD bdd("d");
        bdd.AjouteTableDepuisLigne(std::string("T;") + lu);
        EXPECT_EQ(bdd.Tables[0]->Champs[0]->DonneDescripteur(), ecrit) << lu;
    }
}

TEST(Descripteur, SansParentheseNiCle)
{
    TTableBDD t("T");
    // Without a parenthesis the whole text is taken as the name, without the "T." prefix, and the
    // key stays empty instead of becoming "N" as for X(A) below.
    TChampBDD sans(&t, "NOM_SEUL");
    EXPECT_EQ(sans.Nom, "NOM_SEUL");
    EXPECT_EQ(sans.Type, "");
    EXPECT_EQ(sans.Cle, "");
    EXPECT_EQ(sans.Taille, "");
    TChampBDD court(&t, "X(A)");
    EXPECT_EQ(court.Nom, "T.X");
    EXPECT_EQ(court.Cle, "N");
    EXPECT_EQ(court.Taille, "");
    // A label without "=" is kept in memory with an empty text, yet the writer leaves it out, as
    // the normalisation cases show.
    TChampBDD label(&t, "X(A:N:TEXTE|FR)");
    ASSERT_EQ(label.Textes.size(), 1u);
    EXPECT_EQ(label.Textes[0]->CodeLangue, "FR");
    EXPECT_EQ(label.Textes[0]->Texte, "");
}

// A label's tokens are restored one kind after the other ("%doublePoint%", then
// "%pointVirgule%", then "%virgule%"), each from the left: where two tokens share a "%", the
// kind restored first wins.
TEST(Descripteur, JetonsDesLabelsRestauresUnGenreApresLAutre)
{
    struct Cas {
        const char* label;
        const char* attendu;
    };
    // In "a%virgule%doublePoint%b", the pass for ":" comes first and uses the middle "%", giving
    // "a%virgule:b"; the comma pass then finds no closing "%". In the next case ";" is restored
    // before "," for the same reason, and "virgule%" is left as text.
    const Cas cas[] = {
        {"x%virgule%y%virgule%z", "x,y,z"},
        {"%doublePoint%%pointVirgule%%virgule%", ":;,"},
        {"a%virgule%doublePoint%b", "a%virgule:b"},
        {"a%pointVirgule%virgule%b", "a;virgule%b"},
        {"%virgule", "%virgule"},
        {"sans jeton %", "sans jeton %"},
    };
    TTableBDD t("T");
    for (const Cas& c : cas) {
        TChampBDD champ(&t, std::string("X(A:N:TEXTE|FR=") + c.label + ")");
        ASSERT_EQ(champ.Textes.size(), 1u) << c.label;
        EXPECT_EQ(champ.Textes[0]->Texte, c.attendu) << c.label;
    }
    // A restored token ends the label at its first NUL, before or after the token.
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL, which a plain literal would lose when made into
    // a string. The third case has no token, so its three bytes, NUL included, come back whole.
    for (const auto& [label, attendu] : {std::pair{"a\0b%virgule%c"s, "a"s}, std::pair{"a%virgule%b\0c"s, "a,b"s},
                                         std::pair{"a\0b"s, "a\0b"s}}) {
        TChampBDD champ(&t, "X(A:N:TEXTE|FR=" + label + ")");
        ASSERT_EQ(champ.Textes.size(), 1u);
        EXPECT_EQ(champ.Textes[0]->Texte, attendu);
    }
}

// A line without "%" or NUL has its escapes read where they stand; a "%" in an item the reader
// ignores (the eleventh on) sends the same line through the tokens. Both readings give the same
// table and the same written lines, on lines drawn from separators, escapes, token names,
// options, parentheses and 8-bit and UTF-8 bytes.
TEST(LigneTable, EchappementsLusEnPlaceCommeParLesJetons)
{
    // No piece holds "%" or NUL, which keeps the drawn lines on the in-place reading. \xC3\xA9 is
    // a valid UTF-8 pair, while \xC3 or \xFF alone is not, so malformed UTF-8 is drawn as well.
    const char* const morceaux[] = {
        "\\", "\\:", "\\;", "\\,", ":", ";", ",", "(", ")", "virgule", "pointVirgule", "doublePoint", "\x80",
        "\xE9", "\xC3\xA9", "\xC3", "\xFF", "TEXTE|", "TEXTE|FR=", "TEXTE|GB=", "TEXTE|RU=", "=", "TYPE_NUM=2",
        "TYPE_ALPHA=1", "NB_DEC=3", "SYMB_MON=", "POS_SYMB=1", "QRB_AIDE=", "CLE_AIDE=", "SUP_PAR=1", "MP_CODE=1",
        "REQUETE=", "TYPE_VIRTUEL=2", "FORMAT_MEMO=HTML", "MEMO_GRANDE_TAILLE=1", "A", "N", "V", "M", "P", "10",
        "x", " ", "1", "."};
    // The seed is fixed and the numbers are taken with a plain remainder, since the standard
    // defines the output of mt19937 but not that of its distributions: a line that fails can be
    // drawn again anywhere.
    std::mt19937 g(37);
    auto tire = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += morceaux[g() % std::size(morceaux)];
        return s;
    };
    for (int i = 0; i < 5000; ++i) {
        std::string ligne = "T" + std::to_string(i) + ";";
        // Zero to four fields, each with a one-piece name and up to eleven pieces between its
        // parentheses. A piece may itself be a separator or a parenthesis, so the reader can see a
        // different number of fields.
        for (int c = 0, n = static_cast<int>(g() % 5); c < n; ++c)
            ligne += (c ? "," : "") + tire(1) + "(" + tire(static_cast<int>(g() % 12)) + ")";
        // Up to seven more pieces after the fields; a ";" among them pushes the rest into the
        // later items of the table line.
        ligne += tire(static_cast<int>(g() % 8));
        // A final backslash would join the first ";" appended below into an escape, and the two
        // lines would no longer say the same thing. The loop stops at the latest on the ";" that
        // follows the table name.
        while (ligne.back() == '\\')
            ligne.pop_back();
        // Eleven ";" put the "%" beyond the tenth item whatever the line holds.
        const std::string parJetons = ligne + ";;;;;;;;;;;%";
        for (bool utf8 : {false, true}) {
            TGestionnaireBDD enPlace("d"), jetons("d");
            if (utf8) {
                enPlace.AjouteTableDepuisLigneUTF8(ligne);
                jetons.AjouteTableDepuisLigneUTF8(parJetons);
            } else {
                enPlace.AjouteTableDepuisLigne(ligne);
                jetons.AjouteTableDepuisLigne(parJetons);
            }
            const TTableBDD& a = *enPlace.Tables[0];
            const TTableBDD& b = *jetons.Tables[0];
            // The appended ";" also leave empty items where the short line has none, so an empty
            // item must read like an absent one.
            ASSERT_TRUE(a.MemeContenu(b)) << ligne << " utf8=" << utf8;
            // Both forms are written whichever was read, so a difference that shows in one
            // encoding alone is still caught.
            for (bool ecritUtf8 : {false, true})
                ASSERT_EQ(a.DonneLigne("", ecritUtf8), b.DonneLigne("", ecritUtf8)) << ligne;
        }
    }
}

TEST(LigneTable, LabelsDesLanguesNonStandardRestentUTF8)
{
    const std::string russe = "Клиенты: тест"_utf8;            // UTF-8 bytes
    const std::string ecrit = "Клиенты\\: тест"_utf8;
    // The Russian bytes are the same in both files; only "Été" changes with the encoding. In one
    // 8-bit line, then, labels of two encodings stand side by side and the language code tells
    // them apart.
    for (bool utf8 : {false, true}) {
        TGestionnaireBDD bdd("d");
        const std::string ligne = "T;X(A:N:TEXTE|RU=" + ecrit + ":TEXTE|FR=" +
                                  (utf8 ? std::string("Été"_utf8) : Ansi("Été")) + ");0;0;TEXTE|RU=" + ecrit +
                                  ";;;0;0";
        if (utf8)
            bdd.AjouteTableDepuisLigneUTF8(ligne);
        else
            bdd.AjouteTableDepuisLigne(ligne);
        const TTableBDD& t = *bdd.Tables[0];
        EXPECT_EQ(t.Textes[0]->Texte, russe);
        EXPECT_EQ(t.Textes[0]->TexteUTF8, russe);
        EXPECT_EQ(t.Champs[0]->Textes[0]->Texte, russe);
        EXPECT_EQ(t.Champs[0]->Textes[1]->Texte, Ansi("Été"));
        EXPECT_EQ(t.Champs[0]->Textes[1]->TexteUTF8, "");
        EXPECT_EQ(t.DonneLigne("", utf8), ligne) << utf8;
    }
    // A label of a non-standard language set only in Texte is not converted twice.
    TTableBDD t("T");
    // Here Texte already holds UTF-8 bytes and TexteUTF8 is empty. Converting from the code page
    // again would turn each byte of a Cyrillic letter into a longer sequence.
    t.Textes.push_back(std::make_unique<TBDDTexteEnClair>("RU", russe, ""));
    EXPECT_EQ(t.DonneLigne("", true), "T;;0;0;TEXTE|RU=" + ecrit + ";;;0;0");
}

TEST(LigneTable, TableVideEtLigneCourte)
{
    TTableBDD vide("T");
    // Nine items: the tenth, the engine, is left out when it is MyISAM, the default.
    EXPECT_EQ(vide.DonneLigne(""), "T;;0;0;;;;0;0");
    TGestionnaireBDD bdd("d");
    bdd.AjouteTableDepuisLigne("T;;0;0;;;;0;0");
    // A line with just a name is accepted, and the loop below expects the same defaults as for the
    // full empty line.
    bdd.AjouteTableDepuisLigne("SEUL");
    ASSERT_EQ(bdd.Tables.size(), 2u);
    for (const auto& t : bdd.Tables) {
        EXPECT_TRUE(t->Champs.empty());
        EXPECT_EQ(t->Numero, 0);
        EXPECT_FALSE(t->AccesPublicAutorise || t->TypeMultiUsers || t->ModifiableUsersViewers);
        EXPECT_TRUE(t->Textes.empty());
        EXPECT_FALSE(t->Notification);
        EXPECT_EQ(t->Moteur, "MyISAM");
    }
}

TEST(LigneTable, NombresEtDrapeaux)
{
    TGestionnaireBDD bdd("d");
    bdd.AjouteTableDepuisLigne("A;;7;1;;;;1;1;MyISAM");
    bdd.AjouteTableDepuisLigne("B;;70000;2;;;;true;0");
    bdd.AjouteTableDepuisLigne("C;;douze;oui;;;;0;0"); // not numbers: defaults, the load goes on
    bdd.AjouteTableDepuisLigne("D;X(A:N)");
    ASSERT_EQ(bdd.Tables.size(), 4u);
    const TTableBDD& a = *bdd.Tables[0];
    EXPECT_EQ(a.Numero, 7);
    EXPECT_TRUE(a.AccesPublicAutorise && a.TypeMultiUsers && a.ModifiableUsersViewers);
    EXPECT_EQ(a.Moteur, "InnoDB"); // any engine text reads as InnoDB
    EXPECT_EQ(a.DonneLigne(""), "A;;7;1;;;;1;1;InnoDB");
    // The number is kept on 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(bdd.Tables[1]->Numero, static_cast<uint16_t>(70000));
    // A flag is read as a number, and anything but zero counts as true. The text "true" is not a
    // number, so the flag checked on the next line stays false.
    EXPECT_TRUE(bdd.Tables[1]->AccesPublicAutorise);
    EXPECT_FALSE(bdd.Tables[1]->TypeMultiUsers);
    EXPECT_EQ(bdd.Tables[2]->Numero, 0);
    EXPECT_FALSE(bdd.Tables[2]->AccesPublicAutorise);
    EXPECT_EQ(bdd.Tables[3]->Champs.size(), 1u);
}

TEST(Notification, LigneEtRelecture)
{
    TParamNotificationBDD n;
    n.UtilisateurEmetteur = "a,b";
    n.UtilisateursDestinataires = "c;d";
    n.FiltreFixe = "X=1";
    n.MessageNotification = "<p>Bonjour, vous</p>";
    n.MessageSms = "sms";
    n.NomQRB = "fiche.qrb";
    n.TitreNotification = "Titre: un";
    n.DateHeureDeclenchement = "";
    n.NotificationEcran = false;
    n.NotificationEmail = true;
    n.NotificationSms = true;
    // Eleven values: eight texts, the eighth empty, then three flags. The comma separates these
    // values and ";" the items of the table line, so both are escaped; ":" has no role here and
    // stays bare in "Titre: un".
    const std::string item = "a\\,b,c\\;d,X=1,<p>Bonjour\\, vous</p>,sms,fiche.qrb,Titre: un,,0,1,1";
    EXPECT_EQ(n.DonneLigne(), item);

    TTableBDD t("T");
    t.Notification = std::make_unique<TParamNotificationBDD>(n);
    const std::string ligne = t.DonneLigne("");
    // The notification is the seventh item of the table line, put in with the escapes it already
    // has and not escaped a second time.
    EXPECT_EQ(ligne, "T;;0;0;;;" + item + ";0;0");
    for (bool utf8 : {false, true}) {
        TGestionnaireBDD bdd("d");
        if (utf8)
            bdd.AjouteTableDepuisLigneUTF8(t.DonneLigne("", true));
        else
            bdd.AjouteTableDepuisLigne(ligne);
        ASSERT_TRUE(bdd.Tables[0]->Notification);
        EXPECT_EQ(*bdd.Tables[0]->Notification, n);
    }

    TParamNotificationBDD court;
    // Values missing at the end of a short line leave the texts empty and the flags off.
    court.LitLigne("moi,eux");
    EXPECT_EQ(court.UtilisateurEmetteur, "moi");
    EXPECT_EQ(court.UtilisateursDestinataires, "eux");
    EXPECT_EQ(court.NomQRB, "");
    EXPECT_FALSE(court.NotificationEcran);
    EXPECT_FALSE(court.NotificationEmail);
}

TEST(TriggerProcedure, LignesEtRelecture)
{
    TGestionnaireBDD bdd("d");
    // The table has to be there before its triggers, because a trigger line is attached to a table
    // by name.
    bdd.AjouteTableDepuisLigne("CLIENTS");
    EXPECT_TRUE(bdd.AjouteTriggerDepuisLigne("TRG_CLIENTS_AI;AFTER;INSERT;clients;FOR EACH ROW[CRLF]BEGIN[CRLF]"
                                             "SET @a=1;[CRLF]END;"));
    // When no table has the name, the call returns false and the trigger is not added.
    EXPECT_FALSE(bdd.AjouteTriggerDepuisLigne("TRG;AFTER;INSERT;DISPARUE;x"));
    const TTriggerBDD& tr = *bdd.Tables[0]->Triggers.at(0);
    // The body is whatever follows the fourth ";", so its own ";" need no escape, and [CRLF] stays
    // in memory as those six characters.
    EXPECT_EQ(tr.Corps, "FOR EACH ROW[CRLF]BEGIN[CRLF]SET @a=1;[CRLF]END;");
    // The table was found as "clients" despite the case, but the line is written with the table's
    // own name, CLIENTS.
    EXPECT_EQ(TGestionnaireBDD::DonneLigneTrigger(tr, *bdd.Tables[0]),
              "TRG_CLIENTS_AI;AFTER;INSERT;CLIENTS;FOR EACH ROW[CRLF]BEGIN[CRLF]SET @a=1;[CRLF]END;");

    // The third item packs three values between bars: return type, determinism and SQL access. As
    // with triggers, the body comes last and keeps its ";" bare.
    const std::string proc = "FN_SOLDE;FONCTION;DECIMAL|NOT DETERMINISTIC|CONTAINS SQL;P_ID VARCHAR(32);"
                             "BEGIN[CRLF]RETURN 1;[CRLF]END;";
    bdd.AjouteProcedureDepuisLigne(proc);
    bdd.AjouteProcedureDepuisLigne("P2;PROCEDURE;INT||READS SQL DATA;;");
    EXPECT_EQ(TGestionnaireBDD::DonneLigneProcedure(*bdd.Procedures[0]), proc);
    // The middle value was empty in "INT||READS SQL DATA" and takes this default.
    EXPECT_EQ(bdd.Procedures[1]->Determinisme, "NOT DETERMINISTIC");
    EXPECT_EQ(bdd.Procedures[1]->AccesSQL, "READS SQL DATA");
}

// --- site lines

const std::string LigneProd =
    "NomCle=PROD;ConnexionLocaleParametrage=0;TYPEBDD=MYSQL;HostBDD=db.exemple.net;PortBDD=3306;DBName=clients;"
    "LoginBDD=appli;PasswordBDD=A1B2;PasswordBDDchiffre=1;Actif=0;UtilisateurEmail=;HostFTP=ftp.exemple.net;"
    "PortFTP=21;UserNameFTP=depot;PasswordFTP=C3D4;PasswordFTPchiffre=1;RootFTP=/appli;ProtocoleFTP=FTPS;"
    "UrlSite=https://exemple.net/appli;ForcerHTTPS=1";
// A site reached through a folder: RepertoireDistant stands where LigneProd has its FTP keys, and
// none of those is written.
const std::string LigneRecette =
    "NomCle=RECETTE;ConnexionLocaleParametrage=0;TYPEBDD=MYSQL;HostBDD=10.0.0.2;PortBDD=3306;DBName=clients;"
    "LoginBDD=appli;PasswordBDD=E5F6;PasswordBDDchiffre=1;Actif=0;UtilisateurEmail=;RepertoireDistant=W:\\appli;"
    "UrlSite=http://recette/appli;ForcerHTTPS=0";
// A local site carries neither the FTP keys nor a remote folder.
const std::string LigneLocale =
    "NomCle=Local;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=127.0.0.1;PortBDD=3306;DBName=crm;"
    "LoginBDD=root;PasswordBDD=;PasswordBDDchiffre=0;Actif=1;UtilisateurEmail=;UrlSite=http://localhost/crm;"
    "ForcerHTTPS=0";

TEST(LigneSite, ExemplesRelusEtReecrits)
{
    for (const std::string* ligne : {&LigneProd, &LigneRecette, &LigneLocale}) {
        TGestionnaireBDD bdd("d");
        const TParamSiteWeb* s = bdd.AjouteSiteDepuisLigne(*ligne);
        EXPECT_EQ(TGestionnaireBDD::DonneLigneSite(*s), *ligne);
    }
    TGestionnaireBDD bdd("d");
    const TParamSiteWeb& prod = *bdd.AjouteSiteDepuisLigne(LigneProd);
    EXPECT_EQ(prod.ProtocoleFTP, "FTPS");
    EXPECT_TRUE(prod.ForcerHTTPS);
    // LigneProd does not mention passive mode: it is on by default and is written only when turned
    // off.
    EXPECT_TRUE(prod.ModePassifFTP);
    const TParamSiteWeb& local = *bdd.AjouteSiteDepuisLigne(LigneLocale);
    EXPECT_TRUE(local.ConnexionLocaleParametrage);
    EXPECT_FALSE(local.PasswordBDDchiffre);
    EXPECT_EQ(bdd.ChercheSiteLocal(), &local);
    // The reference was taken before the second site was added, so adding a site must not move
    // those already in the manager.
    EXPECT_EQ(bdd.ChercheSite("PROD"), &prod);
    // Site keys are compared with their case, unlike the table name of a trigger.
    EXPECT_EQ(bdd.ChercheSite("prod"), nullptr);
}

TEST(LigneSite, SiteLocalSansTransfertEtOptionsFTP)
{
    TParamSiteWeb s;
    s.NomCle = "L";
    s.ConnexionLocaleParametrage = true;
    s.HostFTP = "ftp";
    s.RepertoireDistant = "W:\\x";
    // HostFTP and RepertoireDistant are set but absent from the line: for a local site no transfer
    // setting is written.
    EXPECT_EQ(TGestionnaireBDD::DonneLigneSite(s),
              "NomCle=L;ConnexionLocaleParametrage=1;TYPEBDD=MYSQL;HostBDD=;PortBDD=;DBName=;LoginBDD=;"
              "PasswordBDD=;PasswordBDDchiffre=1;Actif=0;UtilisateurEmail=;UrlSite=;ForcerHTTPS=0");
    // The same object becomes a remote site without a folder, which makes the writer choose the
    // FTP keys.
    s.ConnexionLocaleParametrage = false;
    s.RepertoireDistant.clear();
    s.ProtocoleFTP = "SFTP";
    s.ModePassifFTP = false;
    s.ClePubliqueSftp = "cle.pub";
    const std::string ligne = TGestionnaireBDD::DonneLigneSite(s);
    EXPECT_NE(ligne.find(";RootFTP=;ProtocoleFTP=SFTP;ModePassifFTP=0;ClePubliqueSftp=cle.pub;UrlSite="),
              std::string::npos);
    TGestionnaireBDD bdd("d");
    EXPECT_EQ(*bdd.AjouteSiteDepuisLigne(ligne), s);
}

TEST(LigneSite, EchappementsEtClesInconnues)
{
    TParamSiteWeb s;
    s.NomCle = "N;1";
    // Only ";" needs an escape in a value. The first "=" ends the key, so the one in "a;b=c"
    // belongs to the password and is written as it is.
    s.PasswordBDD = "a;b=c";
    s.PasswordFTP = ";;";
    s.RootFTP = "/x;y";
    s.UrlSite = "http://h/p?a=1;b=2";
    const std::string ligne = TGestionnaireBDD::DonneLigneSite(s);
    EXPECT_NE(ligne.find("PasswordBDD=a\\;b=c;"), std::string::npos);
    EXPECT_NE(ligne.find("PasswordFTP=\\;\\;;"), std::string::npos);
    EXPECT_NE(ligne.find("NomCle=N\\;1;"), std::string::npos);
    TGestionnaireBDD bdd("d");
    EXPECT_EQ(*bdd.AjouteSiteDepuisLigne(ligne), s);

    // The old key ForcerSFTP=1 reads as protocol FTPS. An unknown key, an empty item and an item
    // without "=" are passed over, and the rest keeps its defaults.
    const TParamSiteWeb& ancien = *bdd.AjouteSiteDepuisLigne("NomCle=V;ForcerSFTP=1;Inconnu=3;;sans-egal");
    EXPECT_EQ(ancien.ProtocoleFTP, "FTPS");
    EXPECT_TRUE(ancien.PasswordBDDchiffre);
    EXPECT_TRUE(ancien.PasswordFTPchiffre);
    EXPECT_TRUE(ancien.ModePassifFTP);
    // An explicit ProtocoleFTP wins over the old key.
    EXPECT_EQ(bdd.AjouteSiteDepuisLigne("ForcerSFTP=1;ProtocoleFTP=SFTP")->ProtocoleFTP, "SFTP");
    const TParamSiteWeb& vide = *bdd.AjouteSiteDepuisLigne("");
    EXPECT_EQ(vide, TParamSiteWeb());
    // The empty line counted as well: it adds a site with default values instead of being skipped.
    EXPECT_EQ(bdd.Sites.size(), 4u);
}

// A value that ends with a backslash (a folder) meets the ";" of the next item: the item after
// it is still read whole; escaped ";" inside values still come back.
TEST(LigneSite, ValeursFinissantParUneBarreOblique)
{
    TParamSiteWeb dossier;
    dossier.NomCle = "COPIE\\";
    dossier.RepertoireDistant = "\\\\serveur\\partage\\";
    dossier.UtilisateurEmail = "x\\";
    dossier.UrlSite = "http://h/";
    TParamSiteWeb ftp;
    // Both meanings in one value: a backslash before a ";" that belongs to the password, then a
    // final backslash that will touch the separator.
    ftp.PasswordBDD = "a\\;b\\";
    ftp.PasswordFTP = "\\";
    ftp.RootFTP = "C:\\depot\\";
    ftp.ClePubliqueSftp = "cle\\";
    ftp.ProtocoleFTP = "SFTP";
    // The first site is written in the folder form and the second in the FTP form, so between them
    // the two kinds of line are covered.
    for (const TParamSiteWeb* s : {&dossier, &ftp}) {
        const std::string ligne = TGestionnaireBDD::DonneLigneSite(*s);
        TGestionnaireBDD bdd("d");
        EXPECT_EQ(*bdd.AjouteSiteDepuisLigne(ligne), *s) << ligne;
        EXPECT_EQ(TGestionnaireBDD::DonneLigneSite(*bdd.Sites[0]), ligne);
    }
    // The final backslash is written once, not doubled, so the line holds "\;" just before
    // UrlSite. There the ";" is a separator, while the same two characters inside a value stand
    // for an escaped ";".
    EXPECT_NE(TGestionnaireBDD::DonneLigneSite(dossier).find(
                  ";RepertoireDistant=\\\\serveur\\partage\\;UrlSite=http://h/;ForcerHTTPS=0"),
              std::string::npos);
}

} // namespace
