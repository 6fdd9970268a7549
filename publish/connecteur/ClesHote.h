#pragma once
// The server's key, checked against the site's key file (ClePublique of the order: an OpenSSH
// public key, "type base64 comment") or else the user's known hosts (~/.ssh/known_hosts) as
// OpenSSH reads them: plain and hashed names, a name without a port for port 22 only, "[host]:port"
// for another port, and a key of any "@revoked" line refused for every host. An unknown or
// different key is never accepted.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace connecteur {

// The key of the server that the site names: its type and blob.
struct CleSite {
    std::string chemin, type, blob;
};

// The site's key file: its first key, or nothing with why in `raison` (a report line).
std::optional<CleSite> LitCleSite(const std::string& chemin, std::string& raison);

// The hostkey method of an OpenSSH key type (libssh2 1.10's names), empty when unsupported.
std::string_view MethodeCle(std::string_view type);

// Where the server's key is known from: the site's key when there is one, else the known hosts
// file.
struct SourceCle {
    std::optional<CleSite> cle;
    std::string knownHosts;
};

// The check of the key of the server `hote` on `port`.
class VerificationCle {
public:
    // The known hosts are read now (a file that cannot be read knows no host).
    VerificationCle(const SourceCle& source, std::string_view hote, int port);
    ~VerificationCle();
    VerificationCle(const VerificationCle&) = delete;
    VerificationCle& operator=(const VerificationCle&) = delete;

    // The hostkey methods to ask the server for (libssh2's names, comma-separated): the type of
    // the site's key, or those of the keys that the known hosts give this host (any other would
    // only be refused); empty for any.
    std::string Methodes() const;
    // Nothing when the server's key (its blob, its libssh2 host key type) is the one expected;
    // otherwise why not.
    std::optional<std::string> Refus(std::string_view blob, int type) const;

private:
    struct HotesConnus;
    const SourceCle& source_;
    // The host's name in the known hosts: "host" for port 22, "[host]:port" otherwise.
    std::string nom_;
    std::unique_ptr<HotesConnus> hotes_;
};

} // namespace connecteur
