// Site entries: what the site dialog shows, its checks, and what OK stores; framed passwords.
#include <gtest/gtest.h>

#include <memory>

#include "dossier/EditionSites.h"
#include "dossier/MotsPasseComptes.h"
#include "dossier/TextesSites.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "support/FauxHorloge.h"

namespace {

using namespace plat::litteraux;

// Every random draw gives 0: the frame and the filler are "0" characters.
struct AleatoireNul {
    // Declared before installe, which takes its address: members are built in this order and
    // destroyed in reverse, so the source outlives the object pointing to it.
    vttest::AleatoireScripte zero{[] { return 0; }};
    plat::ServiceInstalle<plat::ServiceAleatoire> installe{&zero};
};

std::string Zeros(size_t n)
{
    return std::string(n, '0');
}

TEST(MotsPasseComptes, FrameIsFifteenScrambledTwentyTwoAndComesBack)
{
    // Must be alive before the first framing call: the filler comes from random draws, so the
    // exact strings below can only be compared while each draw gives 0.
    AleatoireNul aleatoire;
    // "a"+9, "b"+2, "c"+9, each followed by a filler; a scrambled ";" is written "%3B%".
    EXPECT_EQ(EncadreMotPasseCompte("abc"), Zeros(15) + "j0d0l0" + Zeros(22));
    // An empty password still gets the whole frame: 15 + 22 = 37 characters with nothing between
    // them.
    EXPECT_EQ(EncadreMotPasseCompte(""), Zeros(37));
    // "2" is code 50; the first shift of 9 makes 59, which is ";". It is written as "%3B%" and
    // then followed by its filler like any other character.
    EXPECT_EQ(EncadreMotPasseCompte("2"), Zeros(15) + "%3B%0" + Zeros(22));
    // The round trip covers the empty text, a ";" already present in the clear text, a byte above
    // 0x7F and a text much longer than the three characters traced above.
    for (const char* clair : {"", "abc", "2;9 8\xE9", "un mot de passe assez long pour plusieurs tours"})
        EXPECT_EQ(DecadreMotPasseCompte(EncadreMotPasseCompte(clair)), clair) << clair;
    // Ten characters cannot hold the 37 of the frame, so the result is empty text rather than a
    // failure.
    EXPECT_EQ(DecadreMotPasseCompte("trop court"), "");
}

TEST(EditionSites, TextsTypedAndStored)
{
    // "index.php" goes wherever it stands, with the "/" before it if there is one: the second
    // address loses both occurrences and keeps "?x=". The match is case-sensitive, and outer
    // spaces or a final "/" stay as typed.
    const std::pair<const char*, const char*> urls[] = {
        {"http://127.0.0.1/vt/index.php", "http://127.0.0.1/vt"},
        {"http://h/vt/index.php?x=index.php", "http://h/vt?x="},
        {"http://h/vt/Index.PHP", "http://h/vt/Index.PHP"},
        {" http://h/vt/ ", " http://h/vt/ "},
    };
    for (const auto& [tape, stocke] : urls)
        EXPECT_EQ(RetireIndexPhp(tape), stocke) << tape;

    // Accented letters become unaccented capitals (0xE9 gives "E"), while plain letters keep their
    // case. Control codes such as backspace (0x08) and 0x13 pass through so that editing keys
    // still work, but 0x14 is already replaced by "_".
    const std::pair<char, char> touches[] = {
        {'a', 'a'}, {'Z', 'Z'}, {'_', '_'}, {'.', '.'}, {' ', '_'}, {'-', '_'},
        {'\xE9', 'E'}, {'\xE7', 'C'}, {'\x13', '\x13'}, {'\x14', '_'}, {'\x08', '\x08'},
    };
    // The cast through unsigned char makes a failure print the code as 0 to 255, not as a negative
    // number where char is signed.
    for (const auto& [tape, garde] : touches)
        EXPECT_EQ(NormaliseCaractereNomBDD(tape), garde) << int(static_cast<unsigned char>(tape));

    EXPECT_EQ(PortParDefautFTP("SFTP"), "22");
    EXPECT_EQ(PortParDefautFTP("FTPS"), "21");
    EXPECT_EQ(PortParDefautFTP(""), "21");
}

TEST(EditionSites, FiveChecksInOrder)
{
    // The edited site is the second of two, so a typed name can clash with "PROD" or match the
    // edited site's own "Local".
    TListeSites liste;
    liste.push_back(std::make_unique<TParamSiteWeb>());
    liste.back()->NomCle = "PROD";
    liste.push_back(std::make_unique<TParamSiteWeb>());
    liste.back()->NomCle = "Local";
    TParamSiteWeb* edite = liste.back().get();

    // HostBDD is not filled in here: a new entry already holds one, which is why the cases below
    // have to clear it to reach that check.
    TSaisieSiteWeb complete;
    complete.NomCle = "Local";
    complete.DBName = "crm";
    complete.Url = "http://h/vt";
    EXPECT_EQ(VerifieSaisieSite(complete, liste, edite), "");   // its own name is not another's

    namespace tx = textes::sites;
    struct Cas {
        void (*change)(TSaisieSiteWeb&);
        std::string_view message;
    };
    // The first four cases break two rules at once, and the expected message shows which check
    // answers first: name missing, name taken, database address, database name, then URL. An empty
    // message means the entry is accepted.
    const Cas cas[] = {
        {[](TSaisieSiteWeb& s) { s.NomCle.clear(); s.HostBDD.clear(); }, tx::NomConnexionObligatoire},
        {[](TSaisieSiteWeb& s) { s.NomCle = "PROD"; s.DBName.clear(); }, tx::NomConnexionExistante},
        {[](TSaisieSiteWeb& s) { s.HostBDD.clear(); s.Url.clear(); }, tx::AdresseBDDObligatoire},
        {[](TSaisieSiteWeb& s) { s.DBName.clear(); s.Url.clear(); }, tx::NomBDDObligatoire},
        {[](TSaisieSiteWeb& s) { s.Url.clear(); }, tx::UrlObligatoire},
        // Compared untrimmed and case-sensitively with the others.
        {[](TSaisieSiteWeb& s) { s.NomCle = " PROD"; }, {}},
        {[](TSaisieSiteWeb& s) { s.NomCle = "prod"; }, {}},
        // The site line would read the text back as ";" (and the rest as another key).
        {[](TSaisieSiteWeb& s) { s.LoginBDD = "a%pointVirgule%PasswordBDD=owned"; }, tx::JetonPointVirgule},
        {[](TSaisieSiteWeb& s) { s.MotPasseBDD = "x%pointVirgule%"; }, tx::JetonPointVirgule},
        {[](TSaisieSiteWeb& s) { s.MotPasseFTP = "%pointVirgule%"; }, tx::JetonPointVirgule},
        {[](TSaisieSiteWeb& s) { s.RepertoireDistant = "W:\\%pointVirgule%"; }, tx::JetonPointVirgule},
        {[](TSaisieSiteWeb& s) { s.MotPasseBDD = "a;b%virgule%c"; }, {}},
        // Nor the start of the token before a ";" (the escape gives the token's "%" back).
        {[](TSaisieSiteWeb& s) { s.HostFTP = "%pointVirgule;"; }, tx::JetonPointVirgule},
        {[](TSaisieSiteWeb& s) { s.Url = "http://h/%virgule,"; }, {}},
    };
    for (const Cas& c : cas) {
        // Each case starts from a fresh copy of the valid entry, so one change cannot leak into
        // the next.
        TSaisieSiteWeb s = complete;
        c.change(s);
        EXPECT_EQ(VerifieSaisieSite(s, liste, edite), c.message) << c.message;
    }
    // A new record is not in the list: every name counts.
    complete.NomCle = "Local";
    // VerifieSaisieSite leaves out only the record it is given. This one is not in the list, so
    // "Local", accepted above, now clashes with the second site.
    TParamSiteWeb nouveau;
    EXPECT_EQ(VerifieSaisieSite(complete, liste, &nouveau), tx::NomConnexionExistante);
}

TEST(EditionSites, OpeningShowsDefaultsUnframedPasswordsAndTheTransfer)
{
    AleatoireNul aleatoire;
    // A default-built site stands for a new one: the dialog opens with usable connection values
    // and with both password boxes and passive mode ticked.
    const TSaisieSiteWeb neuf = LitSaisieSite(TParamSiteWeb());
    EXPECT_EQ(neuf.HostBDD, "127.0.0.1");
    EXPECT_EQ(neuf.PortBDD, "3306");
    EXPECT_EQ(neuf.LoginBDD, "root");
    EXPECT_EQ(neuf.PortFTP, "21");
    EXPECT_EQ(neuf.Protocole, "FTP");
    EXPECT_TRUE(neuf.MotPasseBDDChiffre && neuf.MotPasseFTPChiffre && neuf.ModePassif);
    EXPECT_FALSE(neuf.TransfertRepertoire);

    TParamSiteWeb site;
    site.HostBDD = "db";
    site.PasswordBDD = EncadreMotPasseCompte("secret");
    // Stored in clear, with its flag off, so it must be shown untouched; unframing a text this
    // short would give an empty one.
    site.PasswordFTP = "en clair";
    site.PasswordFTPchiffre = false;
    // An empty stored port is shown as 21, here even with SFTP as the protocol.
    site.PortFTP = "";
    site.ProtocoleFTP = "sftp";
    const TSaisieSiteWeb s = LitSaisieSite(site);
    EXPECT_EQ(s.HostBDD, "db");
    EXPECT_EQ(s.MotPasseBDD, "secret");
    EXPECT_EQ(s.MotPasseFTP, "en clair");
    EXPECT_EQ(s.PortFTP, "21");
    EXPECT_EQ(s.Protocole, "SFTP");
    // The protocol is matched without regard to case, as "sftp" showed, but a value outside the
    // known ones selects nothing.
    site.ProtocoleFTP = "SCP";
    EXPECT_EQ(LitSaisieSite(site).Protocole, "");

    // A network path in RepertoireDistant is enough to open the entry as a folder transfer,
    // although an FTP host is stored too.
    site.RepertoireDistant = "\\\\SERVEUR\\www\\vt";
    site.HostFTP = "ftp.exemple";
    const TSaisieSiteWeb r = LitSaisieSite(site);
    EXPECT_TRUE(r.TransfertRepertoire);
    EXPECT_EQ(r.RepertoireDistant, site.RepertoireDistant);
    EXPECT_EQ(r.HostFTP, "");   // the FTP entries keep their defaults
}

TEST(EditionSites, OkStoresTrimmedFramedAndMovesTheLocalFlag)
{
    AleatoireNul aleatoire;
    TListeSites liste;
    liste.push_back(std::make_unique<TParamSiteWeb>());
    liste.back()->NomCle = "Ancien local";
    liste.back()->ConnexionLocaleParametrage = true;
    liste.back()->Actif = true;
    liste.push_back(std::make_unique<TParamSiteWeb>());
    TParamSiteWeb& site = *liste.back();
    // The dialog entry is never given this value, so it must survive OK: the entry is applied onto
    // the existing record, which is not rebuilt.
    site.UtilisateurEmail = "garde";

    TSaisieSiteWeb s;
    s.NomCle = "  Nouveau local ";
    s.Locale = true;
    s.DBName = " crm ";
    // Trimmed before it is framed: the result expected below is the frame of "abc", without the
    // spaces.
    s.MotPasseBDD = " abc ";
    s.Url = "http://127.0.0.1/vt/index.php";
    s.Protocole = "FTPS";
    s.ClePubliqueSftp = "/cle.pub";
    AppliqueSaisieSite(s, site, liste);
    // At most one site is the local one: marking the second clears the flag of the first, which
    // nevertheless stays active.
    EXPECT_FALSE(liste.front()->ConnexionLocaleParametrage);
    EXPECT_TRUE(liste.front()->Actif);
    EXPECT_EQ(site.NomCle, "Nouveau local");
    EXPECT_TRUE(site.ConnexionLocaleParametrage && site.Actif);
    EXPECT_EQ(site.DBName, "crm");
    EXPECT_EQ(site.PasswordBDD, Zeros(15) + "j0d0l0" + Zeros(22));
    EXPECT_EQ(site.UrlSite, "http://127.0.0.1/vt");
    EXPECT_EQ(site.ProtocoleFTP, "FTPS");
    EXPECT_EQ(site.ClePubliqueSftp, "");   // only kept for SFTP
    EXPECT_EQ(site.UtilisateurEmail, "garde");

    // Unmarked: keeps Actif. A folder transfer blanks the FTP fields.
    s.Locale = false;
    s.MotPasseBDDChiffre = false;
    s.RepertoireDistant = " w:\\vt ";
    s.HostFTP = "ftp";
    // Second OK with the same entry on the same record, so only the values changed just above can
    // explain the differences.
    AppliqueSaisieSite(s, site, liste);
    EXPECT_TRUE(site.Actif);
    EXPECT_FALSE(site.ConnexionLocaleParametrage);
    // With the box unticked the password is stored in clear, still trimmed.
    EXPECT_EQ(site.PasswordBDD, "abc");
    EXPECT_EQ(site.RepertoireDistant, "w:\\vt");
    EXPECT_EQ(site.HostFTP, "");
    EXPECT_EQ(site.PortFTP, "");
    // The flag is cleared with the blanked FTP fields, though the entry's own FTP password box was
    // not touched.
    EXPECT_FALSE(site.PasswordFTPchiffre);
}

} // namespace
