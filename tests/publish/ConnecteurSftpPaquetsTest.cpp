// The SFTP connector's reading of what a server sends: packets cut from the byte stream, replies
// and the server's version read with bounds, replies filed for the requests awaiting them. Every
// packet is a crafted byte string; one that breaks a rule is refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/OctetsSsh.h"
#include "publish/connecteur/PaquetsSftp.h"

namespace sftp = connecteur::sftp;
using namespace std::string_literals;
using sftp::Genre;

namespace {

const auto U32 = vttest::EntierSsh;
const auto U64 = vttest::Entier64Ssh;
// Writes a four-byte length, then the bytes: Str("premier") is 4 + 7 = 11 bytes. An SFTP packet is
// framed the same way, so the stream test uses it to build whole packets too.
const auto Str = vttest::ChaineSsh;

std::string Type(Genre genre)
{
    return std::string(1, static_cast<char>(genre));
}

// A reply of id 7.
std::string Reponse(Genre genre, const std::string& corps)
{
    // The id follows the type byte at once, so a body given here starts with the fields proper to
    // the type. The expected summaries below all carry this "id 7".
    return Type(genre) + U32(7) + corps;
}

// What a reply read holds, in short.
std::string Resume(const sftp::Reponse& r)
{
    // The summary begins with the type's number, so it is never empty, which leaves the empty
    // string free to stand for a refusal in the table of cases.
    std::string texte = std::to_string(static_cast<int>(r.genre)) + " id " + std::to_string(r.id);
    switch (r.genre) {
    case Genre::Statut: return texte + " status " + std::to_string(r.statut) + " '" + r.message + "'";
    case Genre::Poignee: return texte + " handle '" + r.poignee + "'";
    // Both kinds land in the same field, though a data reply's bytes come after their own length
    // while an extended reply's are all that remains of the packet after the id.
    case Genre::Donnees:
    case Genre::ReponseEtendue: return texte + " data '" + r.donnees + "'";
    case Genre::Attributs:
        // A field the server did not send shows as "-", which tells it from a size of 0. The mode
        // is printed in decimal: 0100644 in octal reads 33188.
        return texte + " size " + (r.attributs.taille ? std::to_string(*r.attributs.taille) : "-") + " mode " +
               (r.attributs.droits ? std::to_string(*r.attributs.droits) : "-");
    case Genre::Noms:
        for (const connecteur::EntreeSftp& e : r.noms)
            texte += " '" + e.nom + "' " + (e.attributs.taille ? std::to_string(*e.attributs.taille) : "-");
        return texte;
    default: return texte;
    }
}

// Attributes of a size and permissions.
std::string Attrs(uint64_t taille, uint32_t droits)
{
    // The flags say which fields follow: 0x01 for the size and 0x04 for the permissions, hence
    // 0x05. The fields must come in that order, the size on eight bytes.
    return U32(0x05) + U64(taille) + U32(droits);
}

} // namespace

TEST(ConnecteurSftpPaquets, RepliesAreReadWithinTheirPacket)
{
    struct Cas {
        const char* nom;
        std::string paquet;
        std::string lu;  // empty: refused
    };
    // Longer than the 256 bytes the SFTP protocol allows a handle; its length field is right, so
    // the bound alone can refuse it.
    const std::string grand(300, 'h');
    // The flags 0x8000000F announce size, owner and group, permissions, times and extensions, so
    // the reader must step over each one to end exactly at the packet's end. A name entry takes at
    // least 12 bytes: two empty strings of 4 bytes each and 4 bytes of flags. The 11 zero bytes
    // after the single name therefore fall one byte short of the second entry the count promises.
    const Cas cas[] = {
        {"a status with its message and language", Reponse(Genre::Statut, U32(4) + Str("Failure") + Str("en")),
         "101 id 7 status 4 'Failure'"},
        {"a status without a message", Reponse(Genre::Statut, U32(0)), "101 id 7 status 0 ''"},
        {"a status whose message is cut short", Reponse(Genre::Statut, U32(4) + U32(10) + "Fail"), ""},
        {"a status followed by bytes", Reponse(Genre::Statut, U32(0) + Str("") + Str("") + "x"), ""},
        {"a handle", Reponse(Genre::Poignee, Str("h1")), "102 id 7 handle 'h1'"},
        {"a handle too long", Reponse(Genre::Poignee, Str(grand)), ""},
        {"data", Reponse(Genre::Donnees, Str("octets")), "103 id 7 data 'octets'"},
        {"data longer than the packet", Reponse(Genre::Donnees, U32(1000) + "octets"), ""},
        {"data of a length beyond any packet", Reponse(Genre::Donnees, U32(0xFFFFFFFF) + "o"), ""},
        {"attributes", Reponse(Genre::Attributs, Attrs(12, 0100644)), "105 id 7 size 12 mode 33188"},
        {"attributes with every field",
         Reponse(Genre::Attributs, U32(0x8000000F) + U64(3) + U32(1) + U32(2) + U32(0100600) + U32(5) + U32(6) + U32(1) +
                                       Str("n@x") + Str("v")),
         "105 id 7 size 3 mode 33152"},
        {"attributes with a flag of a later version", Reponse(Genre::Attributs, U32(0x10) + U64(3)), ""},
        {"attributes whose extensions outnumber their bytes", Reponse(Genre::Attributs, U32(0x80000000) + U32(0xFFFFFFFF)),
         ""},
        {"names", Reponse(Genre::Noms, U32(2) + Str("a.zip") + Str("-rw a.zip") + Attrs(5, 0100644) + Str("b") + Str("") + U32(0)),
         "104 id 7 'a.zip' 5 'b' -"},
        {"no name", Reponse(Genre::Noms, U32(0)), "104 id 7"},
        {"a count of names beyond the packet", Reponse(Genre::Noms, U32(0x7FFFFFFF) + Str("a") + Str("") + U32(0)), ""},
        {"a count one more than the names", Reponse(Genre::Noms, U32(2) + Str("a") + Str("") + U32(0) + std::string(11, '\0')),
         ""},
        {"a name cut in its attributes", Reponse(Genre::Noms, U32(1) + Str("a") + Str("") + U32(0x01) + U32(0)), ""},
        {"an extended reply", Reponse(Genre::ReponseEtendue, "libre"), "201 id 7 data 'libre'"},
        {"a request's type", Reponse(Genre::Ouverture, Str("x")), ""},
        {"the version", Type(Genre::Version) + U32(3), ""},
        {"an unknown type", std::string(1, '\x70') + U32(7) + U32(0), ""},
        {"an id cut short", Type(Genre::Statut) + "\0\0"s, ""},
        {"nothing", "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        sftp::Reponse reponse;
        const bool lu = sftp::LitReponse(c.paquet, reponse);
        EXPECT_EQ(lu ? Resume(reponse) : "", c.lu);
        EXPECT_EQ(lu, !c.lu.empty());
    }
}

// A version packet has no id: the version number comes straight after the type, then pairs of name
// and value up to the packet's end. The pairs are kept in the order received.
TEST(ConnecteurSftpPaquets, ServerVersionAndItsExtensions)
{
    sftp::VersionServeur v;
    ASSERT_TRUE(sftp::LitVersion(Type(Genre::Version) + U32(3) + Str("posix-rename@openssh.com") + Str("1") +
                                     Str("statvfs@openssh.com") + Str("2"),
                                 v));
    EXPECT_EQ(v.version, 3u);
    EXPECT_EQ(v.extensions, (std::vector<std::pair<std::string, std::string>>{{"posix-rename@openssh.com", "1"},
                                                                            {"statvfs@openssh.com", "2"}}));
    // In turn: a name without its value, a string announcing 50 bytes where one is left, a packet
    // of another type, and a version number cut to two bytes.
    for (const std::string& refuse : {Type(Genre::Version) + U32(3) + Str("posix-rename@openssh.com"),
                                      Type(Genre::Version) + U32(3) + U32(50) + "x",
                                      Type(Genre::Statut) + U32(3), Type(Genre::Version) + "\0\0"s})
        EXPECT_FALSE(sftp::LitVersion(refuse, v)) << ::testing::PrintToString(refuse);
}

// Replies are filed for the request awaiting them, of a type it awaits; a reply to a request
// given up is dropped; anything else is refused.
TEST(ConnecteurSftpPaquets, RepliesGoToTheRequestsAwaitingThem)
{
    // The shortest status the reader accepts: an id and a code, with no message or language.
    auto statut = [](uint32_t id) { return Type(Genre::Statut) + U32(id) + U32(0); };
    sftp::Attentes a;
    a.Attend(1, {Genre::Poignee, Genre::Statut});
    a.Attend(2, {Genre::Statut});
    a.Attend(3, {Genre::Donnees, Genre::Statut});
    sftp::Reponse r;
    // Asking before the reply has come is no error: it returns false and the request goes on
    // waiting, as the filing on the next line shows.
    EXPECT_FALSE(a.Prend(1, r));
    EXPECT_TRUE(a.Range(Type(Genre::Poignee) + U32(1) + Str("h")));
    EXPECT_FALSE(a.Range(statut(1))) << "a second reply to the same request";
    EXPECT_FALSE(a.Range(statut(9))) << "a reply to no request";
    // The refusal leaves request 2 waiting, so its status is still accepted further down.
    EXPECT_FALSE(a.Range(Type(Genre::Poignee) + U32(2) + Str("h"))) << "a type the request does not await";
    // The late reply to a request given up must be accepted by Range, since the server was right
    // to send it, yet Prend has nothing to hand over for it.
    a.Oublie(3);
    EXPECT_TRUE(a.Range(Type(Genre::Donnees) + U32(3) + Str("d")));
    EXPECT_FALSE(a.Prend(3, r));
    EXPECT_TRUE(a.Range(statut(2)));
    // Replies are taken by id, whatever order they came in. The handle is still "h", so the
    // refused second reply did not replace the first, and taking it once removes it.
    ASSERT_TRUE(a.Prend(1, r));
    EXPECT_EQ(r.poignee, "h");
    EXPECT_FALSE(a.Prend(1, r));
    ASSERT_TRUE(a.Prend(2, r));
    EXPECT_EQ(r.genre, Genre::Statut);
}

// The byte stream cut into packets, whatever the pieces it comes in; a length of nothing or
// beyond the bound stops it, before the packet's bytes are awaited.
TEST(ConnecteurSftpPaquets, StreamCutIntoPacketsOfBoundedLength)
{
    sftp::Decoupeur d;
    std::string paquet;
    const std::string flux = Str("premier") + Str("second");
    // The first packet is exactly these 11 bytes. Suivant is asked before each byte is added, so
    // it sees 0 to 10 bytes, a partly received length included, and must answer Incomplet each
    // time.
    for (const char octet : flux.substr(0, 11)) {
        EXPECT_EQ(d.Suivant(paquet), sftp::Decoupeur::Issue::Incomplet);
        d.Ajoute(std::string(1, octet));
    }
    ASSERT_EQ(d.Suivant(paquet), sftp::Decoupeur::Issue::Paquet);
    EXPECT_EQ(paquet, "premier");
    EXPECT_EQ(d.Suivant(paquet), sftp::Decoupeur::Issue::Incomplet);
    d.Ajoute(flux.substr(11));
    ASSERT_EQ(d.Suivant(paquet), sftp::Decoupeur::Issue::Paquet);
    EXPECT_EQ(paquet, "second");
    // No byte is left over once both packets are out.
    EXPECT_EQ(d.EnAttente(), 0u);

    // Only the four length bytes are given, so the verdict rests on the length alone. With
    // 0xFFFFFFFF, adding those four bytes in 32 bits would wrap round to 3.
    for (const uint32_t longueur : {0u, sftp::TailleMaxPaquet + 1, 0xFFFFFFFFu}) {
        sftp::Decoupeur mauvais;
        mauvais.Ajoute(U32(longueur));
        EXPECT_EQ(mauvais.Suivant(paquet), sftp::Decoupeur::Issue::Invalide) << longueur;
    }
    sftp::Decoupeur plein;
    // The bound itself is a permitted length: the packet is awaited, not refused.
    plein.Ajoute(U32(sftp::TailleMaxPaquet) + "x");
    EXPECT_EQ(plein.Suivant(paquet), sftp::Decoupeur::Issue::Incomplet);
}

// Requests as the server reads them: their length, type, id (none for the session's opening),
// fields.
TEST(ConnecteurSftpPaquets, RequestsAreWrittenWithTheirLength)
{
    // The length counts what follows it: 1 byte of type and 4 of version make 5.
    EXPECT_EQ(sftp::Requete::Init().Octets(), U32(5) + "\x01" + U32(3));
    // 1 for the type, 4 for the id, 5 for "a" with its length, 4 for the integer and 8 for the
    // attributes make 22. The id is given only to Octets, after the fields, though it is written
    // before them.
    EXPECT_EQ(sftp::Requete(Genre::Ouverture).Chaine("a").Entier(0x2A).Attributs(0100644).Octets(9),
              U32(22) + Type(Genre::Ouverture) + U32(9) + Str("a") + U32(0x2A) + U32(4) + U32(0100644));
    // The offset is the first that does not fit in 32 bits; cut to its low half it would be
    // written as 0.
    EXPECT_EQ(sftp::Requete(Genre::Ecriture).Chaine("h").Entier64(0x100000000ULL).Chaine("xy").Octets(1),
              U32(24) + Type(Genre::Ecriture) + U32(1) + Str("h") + U64(0x100000000ULL) + Str("xy"));
    // Without permissions the attributes are still written, as a flags word of 0: 1 + 4 + 5 + 4 =
    // 14.
    EXPECT_EQ(sftp::Requete(Genre::CreationDossier).Chaine("d").Attributs(std::nullopt).Octets(2),
              U32(14) + Type(Genre::CreationDossier) + U32(2) + Str("d") + U32(0));
}
