/*
 * Judges the key a server presents, either against one key given beforehand or against the entries
 * of an OpenSSH known-hosts file. LitCleSite reads and checks a public key file. VerificationCle
 * loads the known hosts once, in its constructor; Methodes then tells which key methods the host
 * has entries for, and Refus compares the presented key. Both work on raw key blobs, so base64
 * text from the files is decoded first. A given key takes precedence: the known-hosts file is then
 * not read at all.
 */
#include "publish/connecteur/ClesHote.h"

#include <libssh2.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "publish/connecteur/Textes.h"

namespace connecteur {

namespace {

// A key file or a known-hosts file read whole is bounded.
constexpr size_t TailleMaxCles = 4 * 1024 * 1024;

// The bytes of base64 text; nothing when it is not base64.
std::optional<std::string> DecodeBase64(std::string_view texte)
{
    // Each character adds 6 bits, and a byte leaves from the top as soon as 8 are held. With
    // "TWFu", T (19) and W (22) make 12 bits, 1238; shifted right by 4 that gives 77, "M", and 4
    // bits stay for the next character. Older bits pushed out of `bits` by the shift were already
    // written, and fewer than 8 bits left at the end are dropped.
    std::string octets;
    uint32_t bits = 0;
    int nombre = 0;
    size_t fin = texte.size();
    while (fin > 0 && texte[fin - 1] == '=')
        --fin;
    // Padding is optional, but at most two "=" are accepted. Empty text decodes to an empty
    // string, not to nothing.
    if (texte.size() - fin > 2)
        return std::nullopt;
    for (size_t i = 0; i < fin; ++i) {
        const char c = texte[i];
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            return std::nullopt;
        bits = (bits << 6) | static_cast<uint32_t>(v);
        nombre += 6;
        if (nombre >= 8) {
            nombre -= 8;
            octets += static_cast<char>((bits >> nombre) & 0xFF);
        }
    }
    return octets;
}

// A file read whole when not larger than `max` (nothing otherwise, or unreadable).
std::optional<std::string> LitBorne(const std::string& chemin, size_t max)
{
    // The size is looked at before reading, so an oversized file is never loaded. When stat fails,
    // the read that follows decides the result.
    struct stat etat;
    if (::stat(plat::CheminSysteme(chemin).c_str(), &etat) == 0 && S_ISREG(etat.st_mode) &&
        static_cast<unsigned long long>(etat.st_size) > max)
        return std::nullopt;
    return plat::LitFichierEntier(chemin);
}

// The words of a line separated by blanks.
std::vector<std::string> Mots(std::string_view ligne)
{
    std::vector<std::string> mots;
    size_t i = 0;
    while (i < ligne.size()) {
        const size_t debut = ligne.find_first_not_of(" \t", i);
        if (debut == std::string_view::npos)
            break;
        // For the last word find_first_of gives npos, which min brings back to the end of the
        // line.
        const size_t fin = std::min(ligne.find_first_of(" \t", debut), ligne.size());
        mots.emplace_back(ligne.substr(debut, fin - debut));
        i = fin;
    }
    return mots;
}

// The known-hosts key type bits of a libssh2 host key type.
int TypeConnu(int type)
{
    // A type without an equivalent gives 0, which Refus takes as an unknown key.
    switch (type) {
    case LIBSSH2_HOSTKEY_TYPE_RSA: return LIBSSH2_KNOWNHOST_KEY_SSHRSA;
    case LIBSSH2_HOSTKEY_TYPE_DSS: return LIBSSH2_KNOWNHOST_KEY_SSHDSS;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256: return LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384: return LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521: return LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
    case LIBSSH2_HOSTKEY_TYPE_ED25519: return LIBSSH2_KNOWNHOST_KEY_ED25519;
    default: return 0;
    }
}

// The hostkey method of known-hosts key type bits, empty when none.
std::string_view MethodeTypeConnu(int bits)
{
    // The type mask of an entry also carries the bits for the name format and the key encoding;
    // they have to be masked off before comparing.
    switch (bits & LIBSSH2_KNOWNHOST_KEY_MASK) {
    case LIBSSH2_KNOWNHOST_KEY_SSHRSA: return "ssh-rsa";
    case LIBSSH2_KNOWNHOST_KEY_SSHDSS: return "ssh-dss";
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_256: return "ecdsa-sha2-nistp256";
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_384: return "ecdsa-sha2-nistp384";
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_521: return "ecdsa-sha2-nistp521";
    case LIBSSH2_KNOWNHOST_KEY_ED25519: return "ssh-ed25519";
    default: return {};
    }
}

} // namespace

// The view returned points to a literal, not into `type`, so it may outlive the argument. An empty
// result means the type is not supported.
std::string_view MethodeCle(std::string_view type)
{
    for (const std::string_view m : {"ssh-ed25519", "ecdsa-sha2-nistp256", "ecdsa-sha2-nistp384",
                                     "ecdsa-sha2-nistp521", "ssh-rsa", "ssh-dss"})
        if (type == m)
            return m;
    return {};
}

std::optional<CleSite> LitCleSite(const std::string& chemin, std::string& raison)
{
    const std::optional<std::string> texte = LitBorne(chemin, TailleMaxCles);
    if (!texte) {
        raison = plat::Complete(textes::CleSiteIllisible, {plat::CheminEtRaisonEchec(chemin)});
        return std::nullopt;
    }
    // The first line that is neither empty nor a comment settles the result: it is returned as the
    // key or the file is refused. Later lines are not read.
    for (const std::string& ligne : Decoupe(*texte, '\n')) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        std::vector<std::string> mots;
        for (const std::string& m : Decoupe(ligne, ' '))
            if (!m.empty())
                mots.push_back(m);
        // An SSH key blob begins with a 4-byte big-endian length and the type name. For
        // "ssh-ed25519" bytes 2 and 3 are 0 and 11, which must equal the 11 characters of the
        // first word. `blob` is set only when there are at least two words, so mots[0] exists in
        // the tests below.
        std::optional<std::string> blob = mots.size() >= 2 ? DecodeBase64(mots[1]) : std::nullopt;
        // The blob starts with its own type.
        if (!blob || blob->size() < 4 + mots[0].size() || blob->substr(4, mots[0].size()) != mots[0] ||
            static_cast<size_t>(static_cast<unsigned char>((*blob)[3]) | static_cast<unsigned char>((*blob)[2]) << 8) !=
                mots[0].size())
            break;
        // Tested after the blob, so that a malformed line is reported as an invalid file and only
        // a coherent key as an unsupported type.
        if (MethodeCle(mots[0]).empty()) {
            raison = plat::Complete(textes::CleSiteTypeInvalide,
                                    {chemin, plat::Complete(textes::TypeCleNonPrisEnCharge, {TexteServeur(mots[0])})});
            return std::nullopt;
        }
        return CleSite{chemin, mots[0], std::move(*blob)};
    }
    raison = plat::Complete(textes::CleSiteInvalide, {chemin});
    return std::nullopt;
}

// The known hosts, on a libssh2 session of their own that no connection shares, and the keys of
// the "@revoked" lines.
struct VerificationCle::HotesConnus {
    HotesConnus() = default;
    HotesConnus(const HotesConnus&) = delete;
    HotesConnus& operator=(const HotesConnus&) = delete;
    ~HotesConnus()
    {
        // The list was made from the session, so it is freed first.
        if (connus)
            libssh2_knownhost_free(connus);
        if (session)
            libssh2_session_free(session);
    }
    // The declaration order matters: `connus` is initialised from `session`. Either may be null
    // when libssh2 fails, and users of `connus` test for that.
    LIBSSH2_SESSION* session = libssh2_session_init();
    LIBSSH2_KNOWNHOSTS* connus = session ? libssh2_knownhost_init(session) : nullptr;
    std::vector<std::string> revoquees;
};

// The name is built as known-hosts files write it: the bare host for port 22, "[host]:2222" for
// port 2222.
VerificationCle::VerificationCle(const SourceCle& source, std::string_view hote, int port)
    : source_(source), nom_(port == 22 ? std::string(hote) : "[" + std::string(hote) + "]:" + std::to_string(port))
{
    // `hotes_` stays null with a given key; Methodes and Refus both return on that case before
    // using it.
    if (source_.cle)
        return;
    hotes_ = std::make_unique<HotesConnus>();
    const std::optional<std::string> texte = LitBorne(source_.knownHosts, TailleMaxCles);
    // With an unreadable file the list stays empty, so Refus answers that the key is unknown.
    if (!texte || !hotes_->connus)
        return;
    // Each line on its own: one that libssh2 does not read is left out.
    for (std::string ligne : Decoupe(*texte, '\n')) {
        if (ligne.empty() || ligne[0] == '#')
            continue;
        // No line with a marker goes to libssh2, which keeps a revoked key from being entered as a
        // known one.
        if (ligne[0] == '@') {
            // "@revoked hosts type base64": the key is refused whatever the hosts (their patterns
            // are OpenSSH's, "*" for all).
            const std::vector<std::string> mots = Mots(ligne);
            if (mots.size() >= 4 && mots[0] == "@revoked")
                if (std::optional<std::string> blob = DecodeBase64(mots[3]))
                    hotes_->revoquees.push_back(std::move(*blob));
            continue;
        }
        libssh2_knownhost_readline(hotes_->connus, ligne.data(), ligne.size(), LIBSSH2_KNOWNHOST_FILE_OPENSSH);
    }
}

// Defined here because destroying `hotes_` needs the complete HotesConnus.
VerificationCle::~VerificationCle() = default;

std::string VerificationCle::Methodes() const
{
    if (source_.cle)
        return std::string(MethodeCle(source_.cle->type));
    std::string methodes;
    if (!hotes_ || !hotes_->connus)
        return methodes;
    libssh2_knownhost* entree = nullptr;
    // A null `entree` starts the walk at the first entry; each call then continues from the one
    // before.
    while (libssh2_knownhost_get(hotes_->connus, &entree, entree) == 0) {
        const std::string_view methode = MethodeTypeConnu(entree->typemask);
        if (methode.empty() || !entree->key)
            continue;
        const std::optional<std::string> blob = DecodeBase64(entree->key);
        if (!blob)
            continue;
        // The entry's own key is checked back against the host name, which leaves the name
        // matching, hashed names included, to libssh2. A match means the host is known with this
        // key.
        libssh2_knownhost* trouvee = nullptr;
        // The name alone, without a port (libssh2 would also try the name without a port).
        if (libssh2_knownhost_checkp(hotes_->connus, nom_.c_str(), -1, blob->data(), blob->size(),
                                     LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW |
                                         (entree->typemask & LIBSSH2_KNOWNHOST_KEY_MASK),
                                     &trouvee) != LIBSSH2_KNOWNHOST_CHECK_MATCH)
            continue;
        // The commas around both sides make the search compare whole names, so a method is listed
        // once even when several entries have it.
        if (("," + methodes + ",").find("," + std::string(methode) + ",") == std::string::npos)
            methodes += (methodes.empty() ? "" : ",") + std::string(methode);
    }
    return methodes;
}

// Nothing returned means the key is accepted; otherwise the text is the reason for refusing.
std::optional<std::string> VerificationCle::Refus(std::string_view blob, int type) const
{
    if (source_.cle) {
        if (blob == source_.cle->blob)
            return std::nullopt;
        return plat::Complete(textes::CleDifferenteFichier, {source_.cle->chemin});
    }
    // Revoked keys come first, so a key that also has a valid entry for this host is still
    // refused. `hotes_` is set here, as the constructor creates it whenever no key is given.
    for (const std::string& revoquee : hotes_->revoquees)
        if (blob == revoquee)
            return plat::Complete(textes::CleRevoquee, {source_.knownHosts});
    const int bits = TypeConnu(type);
    if (bits == 0 || !hotes_->connus)
        return plat::Complete(textes::CleInconnue, {source_.knownHosts});
    libssh2_knownhost* trouvee = nullptr;
    switch (libssh2_knownhost_checkp(hotes_->connus, nom_.c_str(), -1, blob.data(), blob.size(),
                                     LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | bits, &trouvee)) {
    case LIBSSH2_KNOWNHOST_CHECK_MATCH:
        return std::nullopt;
    case LIBSSH2_KNOWNHOST_CHECK_MISMATCH:
        return plat::Complete(textes::CleDifferenteConnue, {source_.knownHosts});
    // Both a host that is not found and a failed check end here: only an explicit match accepts a
    // key.
    default:
        return plat::Complete(textes::CleInconnue, {source_.knownHosts});
    }
}

} // namespace connecteur
