// The SFTP connector's check of the server's key against a site's key file or a known hosts
// file, as OpenSSH reads them.
#include <gtest/gtest.h>

#include <libssh2.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "support/OctetsSsh.h"
#include "support/TestSupport.h"
#include "platform/CodePage.h"
#include "publish/connecteur/ClesHote.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

using connecteur::VerificationCle;

namespace {

std::string Base64(const std::string& octets)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string texte;
    for (size_t i = 0; i < octets.size(); i += 3) {
        const size_t n = std::min<size_t>(3, octets.size() - i);
        uint32_t bloc = 0;
        for (size_t k = 0; k < 3; ++k)
            bloc = bloc << 8 | (k < n ? static_cast<unsigned char>(octets[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k)
            texte += k <= n ? alphabet[(bloc >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return texte;
}

// A public key blob of `type` (its type, then 32 bytes made from `graine`).
std::string Blob(const std::string& type, char graine)
{
    return vttest::ChaineSsh(type) + vttest::ChaineSsh(std::string(32, graine));
}

// "type base64" of a blob.
std::string Cle(const std::string& type, char graine)
{
    return type + " " + Base64(Blob(type, graine));
}

// The hashed names of 127.0.0.1 port 2222 and port 22 (salt 1…20), as ssh-keygen -H writes them.
const std::string HacheLoopback2222 = "|1|AQIDBAUGBwgJCgsMDQ4PEBESExQ=|6nwC5rG6k7vxYwKIoAwPZGhI1VE=";
const std::string HacheLoopback22 = "|1|AQIDBAUGBwgJCgsMDQ4PEBESExQ=|Ht02luQ4iPpoalm1L8N0RLeng98=";

} // namespace

// The site's key file: the server's key is its key, or refused; a key of a type the connector
// cannot check, or a file that holds no key, refuses the file itself.
TEST(ConnecteurSftpClesHote, SiteKeyFile)
{
    vttest::TempDir dir;
    const std::string chemin = (dir / "serveur.pub").string();
    struct Cas {
        const char* nom;
        std::string fichier;
        std::string blobServeur;
        std::string refus;  // UTF-8; empty: accepted
    };
    const std::string invalide = "Clé publique du serveur invalide : "_utf8 + chemin;
    const Cas cas[] = {
        {"its key", "# commentaire\n" + Cle("ssh-ed25519", 'a') + " serveur@site\n", Blob("ssh-ed25519", 'a'), ""},
        {"another key", Cle("ssh-ed25519", 'a') + "\n", Blob("ssh-ed25519", 'b'),
         "la clé du serveur n'est pas celle du fichier de clé publique du site <"_utf8 + chemin + "> : serveur non reconnu"},
        {"a type the connector does not check", Cle("ssh-inconnu", 'a') + "\n", Blob("ssh-inconnu", 'a'),
         invalide + " (type de clé du serveur non pris en charge : ssh-inconnu)"_utf8},
        {"a blob of another type", "ssh-ed25519 " + Base64(Blob("ssh-rsa", 'a')) + "\n", Blob("ssh-rsa", 'a'), invalide},
        {"no key", "pas une cl\xC3\xA9\n", Blob("ssh-ed25519", 'a'), invalide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        vttest::WriteBytes(chemin, c.fichier);
        std::string raison;
        connecteur::SourceCle source;
        source.cle = connecteur::LitCleSite(chemin, raison);
        if (!source.cle) {
            EXPECT_EQ(raison, plat::Utf8VersAnsi(c.refus));
            continue;
        }
        const VerificationCle verification(source, "127.0.0.1", 2222);
        EXPECT_EQ(verification.Methodes(), "ssh-ed25519");
        EXPECT_EQ(verification.Refus(c.blobServeur, LIBSSH2_HOSTKEY_TYPE_ED25519).value_or(""),
                  plat::Utf8VersAnsi(c.refus));
    }
    std::string raison;
    EXPECT_FALSE(connecteur::LitCleSite((dir / "absente.pub").string(), raison));
    EXPECT_EQ(raison.rfind(plat::Utf8VersAnsi("Clé publique du serveur illisible : "), 0), 0u) << raison;
}

// The user's known hosts, as OpenSSH reads them: a name without a port holds for port 22 only,
// "[host]:port" for that port, hashed names too; a key of an "@revoked" line is refused whatever
// its hosts; a file that cannot be read knows no host.
TEST(ConnecteurSftpClesHote, KnownHosts)
{
    vttest::TempDir dir;
    const std::string connus = (dir / "known_hosts").string();
    const std::string cle = Cle("ssh-ed25519", 'a'), autre = Cle("ssh-ed25519", 'b');
    struct Cas {
        const char* nom;
        std::optional<std::string> fichier;  // none: no file
        int port;
        std::string refus;     // UTF-8; empty: accepted
        std::string methodes;  // the key types asked for: those the known hosts give the host
    };
    const std::string ed = "ssh-ed25519";
    const std::string inconnue = "la clé du serveur n'est pas dans <"_utf8 + connus +
                                 "> : serveur non reconnu (donnez au site le fichier de sa clé publique)"_utf8;
    const std::string differente = "la clé du serveur n'est pas celle que <"_utf8 + connus + "> donne pour cet hôte : serveur non reconnu"_utf8;
    const Cas cas[] = {
        {"[host]:port", "[127.0.0.1]:2222 " + cle + "\n", 2222, "", ed},
        {"among other names", "serveur,[127.0.0.1]:2222 " + cle + " commentaire\n", 2222, "", ed},
        {"a name without a port, port 22", "127.0.0.1 " + cle + "\n", 22, "", ed},
        {"a name without a port, another port", "127.0.0.1 " + cle + "\n", 2222, inconnue, ""},
        {"[host]:port, another port", "[127.0.0.1]:2223 " + cle + "\n", 2222, inconnue, ""},
        {"hashed [host]:port", HacheLoopback2222 + " " + cle + "\n", 2222, "", ed},
        {"hashed name without a port, port 22", HacheLoopback22 + " " + cle + "\n", 22, "", ed},
        {"hashed name without a port, another port", HacheLoopback22 + " " + cle + "\n", 2222, inconnue, ""},
        {"another key for the host", "[127.0.0.1]:2222 " + autre + "\n", 2222, differente, ed},
        {"another host", "[127.0.0.2]:2222 " + cle + "\n", 2222, inconnue, ""},
        {"revoked for every host", "@revoked * " + cle + "\n[127.0.0.1]:2222 " + cle + "\n", 2222,
         "la clé du serveur est révoquée dans <"_utf8 + connus + ">", ed},
        {"another key revoked", "@revoked * " + autre + "\n[127.0.0.1]:2222 " + cle + "\n", 2222, "", ed},
        {"other markers and unreadable lines left out",
         "@cert-authority * " + cle + "\n[127.0.0.1]:2222 ssh-ed25519 pas-du-base64\n[127.0.0.1]:2222 " + cle + "\n",
         2222, "", ed},
        {"no file", std::nullopt, 2222, inconnue, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::filesystem::remove(connus);
        if (c.fichier)
            vttest::WriteBytes(connus, *c.fichier);
        connecteur::SourceCle source;
        source.knownHosts = connus;
        const VerificationCle verification(source, "127.0.0.1", c.port);
        EXPECT_EQ(verification.Refus(Blob("ssh-ed25519", 'a'), LIBSSH2_HOSTKEY_TYPE_ED25519).value_or(""),
                  plat::Utf8VersAnsi(c.refus));
        EXPECT_EQ(verification.Methodes(), c.methodes);
    }
}
