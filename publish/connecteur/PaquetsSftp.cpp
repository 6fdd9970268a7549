/*
 * Turns SFTP requests into bytes and received bytes into replies, without touching the connection
 * itself. A Requete gathers its fields in order, and Octets puts the length, the type and the id
 * in front. On the way back, Decoupeur collects the bytes as they come and cuts them into packets,
 * which Attentes::Range decodes with LitReponse and files by id until Prend collects them. Attend
 * must have announced an id before its reply is given to Range, which refuses the unexpected.
 * Lengths and counts are checked against what the packet holds before they are used.
 */
#include "publish/connecteur/PaquetsSftp.h"

namespace connecteur::sftp {

namespace {

// The attributes' flags of version 3.
namespace attribut {
constexpr uint32_t Taille = 0x01;
constexpr uint32_t UidGid = 0x02;
constexpr uint32_t Droits = 0x04;
constexpr uint32_t Dates = 0x08;
constexpr uint32_t Etendus = 0x80000000;
} // namespace attribut

// Highest byte first, whatever the machine's own order: 0x00000105 gives 00 00 01 05.
void AjouteEntier(std::string& octets, uint32_t valeur)
{
    for (const int decalage : {24, 16, 8, 0})
        octets += static_cast<char>((valeur >> decalage) & 0xFF);
}

// Reads the fields of a packet, never beyond its end.
class Lecteur {
public:
    // Keeps a view, not a copy: the packet must outlive the reader and the views it hands out.
    explicit Lecteur(std::string_view paquet) : p_(paquet) {}
    // Cannot wrap round: each read checks what is left before moving `i_`, which therefore never
    // passes the end.
    size_t Reste() const { return p_.size() - i_; }
    bool Fini() const { return i_ == p_.size(); }
    bool Octet(uint8_t& valeur)
    {
        if (Reste() < 1)
            return false;
        valeur = static_cast<uint8_t>(p_[i_++]);
        return true;
    }
    bool Entier(uint32_t& valeur)
    {
        if (Reste() < 4)
            return false;
        valeur = 0;
        // The cast to an unsigned byte matters: where char is signed, a byte of 0xFF would extend
        // to all ones and overwrite the bytes already read.
        for (int k = 0; k < 4; ++k)
            valeur = valeur << 8 | static_cast<uint8_t>(p_[i_++]);
        return true;
    }
    // The high half comes first. If the low half is missing, the high one has already been
    // consumed, so after a failure the reader is not to be used further.
    bool Entier64(uint64_t& valeur)
    {
        uint32_t haut = 0, bas = 0;
        if (!Entier(haut) || !Entier(bas))
            return false;
        valeur = static_cast<uint64_t>(haut) << 32 | bas;
        return true;
    }
    // What is left, read.
    std::string_view Suite()
    {
        const std::string_view suite = p_.substr(i_);
        i_ = p_.size();
        return suite;
    }
    // The length is compared with what is left rather than added to the position, so a huge one
    // cannot overflow. A length of 3 followed by two bytes fails. The view points into the packet.
    bool Chaine(std::string_view& valeur)
    {
        uint32_t taille = 0;
        if (!Entier(taille) || taille > Reste())
            return false;
        valeur = p_.substr(i_, taille);
        i_ += taille;
        return true;
    }
    // Makes a copy, for values kept after the packet is gone.
    bool Chaine(std::string& valeur)
    {
        std::string_view vue;
        if (!Chaine(vue))
            return false;
        valeur.assign(vue);
        return true;
    }
    // The flags say which fields follow, and they are read in a fixed order. Fields of no use here
    // must still be read, or the next one would start at the wrong place.
    bool Attributs(AttributsSftp& attributs)
    {
        uint32_t drapeaux = 0, ignore = 0;
        // An unknown flag fails the packet: the size of its field is not known, so nothing after
        // it could be located.
        if (!Entier(drapeaux) ||
            (drapeaux & ~(attribut::Taille | attribut::UidGid | attribut::Droits | attribut::Dates | attribut::Etendus)))
            return false;
        attributs = {};
        if (drapeaux & attribut::Taille) {
            uint64_t taille = 0;
            if (!Entier64(taille))
                return false;
            attributs.taille = taille;
        }
        if ((drapeaux & attribut::UidGid) && (!Entier(ignore) || !Entier(ignore)))
            return false;
        if (drapeaux & attribut::Droits) {
            uint32_t droits = 0;
            if (!Entier(droits))
                return false;
            attributs.droits = droits;
        }
        if ((drapeaux & attribut::Dates) && (!Entier(ignore) || !Entier(ignore)))
            return false;
        if (drapeaux & attribut::Etendus) {
            uint32_t nombre = 0;
            // Each pair holds two strings of 4 bytes at least.
            if (!Entier(nombre) || nombre > Reste() / 8)
                return false;
            // The pairs are read only to step over them. With 20 bytes left, the check above lets
            // through 2 pairs at most.
            for (uint32_t k = 0; k < nombre; ++k) {
                std::string_view nom, valeur;
                if (!Chaine(nom) || !Chaine(valeur))
                    return false;
            }
        }
        return true;
    }

private:
    std::string_view p_;
    size_t i_ = 0;
};

// Reads what follows the type and the id. On failure `r` may be partly filled and must not be
// used.
bool LitCorps(Lecteur& l, Reponse& r)
{
    switch (r.genre) {
    case Genre::Statut:
        if (!l.Entier(r.statut))
            return false;
        // The message and its language, which some servers leave out.
        if (!l.Fini()) {
            std::string_view langue;
            if (!l.Chaine(r.message) || (!l.Fini() && !l.Chaine(langue)))
                return false;
        }
        return true;
    case Genre::Poignee:
        return l.Chaine(r.poignee) && r.poignee.size() <= TailleMaxPoignee;
    case Genre::Donnees:
        return l.Chaine(r.donnees);
    case Genre::Noms: {
        uint32_t nombre = 0;
        // Each name holds its name, its long name and its attributes' flags: 12 bytes at least.
        if (!l.Entier(nombre) || nombre > l.Reste() / 12)
            return false;
        // Reserved only after the check above, so the server's count alone cannot claim memory:
        // 120 bytes left allow 10 names at most.
        r.noms.reserve(nombre);
        for (uint32_t k = 0; k < nombre; ++k) {
            EntreeSftp entree;
            std::string_view longNom;
            if (!l.Chaine(entree.nom) || !l.Chaine(longNom) || !l.Attributs(entree.attributs))
                return false;
            r.noms.push_back(std::move(entree));
        }
        return true;
    }
    case Genre::Attributs:
        return l.Attributs(r.attributs);
    case Genre::ReponseEtendue:
        // Takes all that is left without decoding it, so the end-of-packet test in LitReponse
        // holds.
        r.donnees.assign(l.Suite());
        return true;
    default:
        return false;
    }
}

// A bit for each type of reply; 0 for the others.
uint32_t Bit(Genre genre)
{
    switch (genre) {
    case Genre::Statut: return 1u << 0;
    case Genre::Poignee: return 1u << 1;
    case Genre::Donnees: return 1u << 2;
    case Genre::Noms: return 1u << 3;
    case Genre::Attributs: return 1u << 4;
    case Genre::ReponseEtendue: return 1u << 5;
    default: return 0;
    }
}

// A request whose reply is dropped.
constexpr uint32_t Oubliee = 1u << 31;

} // namespace

// The opening request carries the protocol version and no id: it goes out with the Octets that
// takes none.
Requete Requete::Init()
{
    Requete r(Genre::Init);
    r.Entier(VersionProtocole);
    return r;
}

// Like the other field methods, returns the request so that calls can be chained; the order of the
// calls is the order of the fields.
Requete& Requete::Entier(uint32_t valeur)
{
    AjouteEntier(champs_, valeur);
    return *this;
}

Requete& Requete::Entier64(uint64_t valeur)
{
    AjouteEntier(champs_, static_cast<uint32_t>(valeur >> 32));
    AjouteEntier(champs_, static_cast<uint32_t>(valeur));
    return *this;
}

// The length, then the bytes, with no final zero: "abc" gives 00 00 00 03 61 62 63. The size must
// fit in 32 bits.
Requete& Requete::Chaine(std::string_view valeur)
{
    AjouteEntier(champs_, static_cast<uint32_t>(valeur.size()));
    champs_.append(valeur);
    return *this;
}

Requete& Requete::Attributs(std::optional<uint32_t> droits)
{
    // Without permissions the field is still written, as flags of 0: the server expects attributes
    // at this place.
    if (!droits)
        return Entier(0);
    return Entier(attribut::Droits).Entier(*droits);
}

std::string Requete::Octets(uint32_t id) const
{
    std::string octets;
    octets.reserve(9 + champs_.size());
    // The length counts the type (1), the id (4) and the fields, but not its own 4 bytes. With the
    // 7 bytes of the string "abc" it is 12, and the whole packet takes 16.
    AjouteEntier(octets, static_cast<uint32_t>(5 + champs_.size()));
    octets += static_cast<char>(genre_);
    AjouteEntier(octets, id);
    return octets.append(champs_);
}

std::string Requete::Octets() const
{
    std::string octets;
    // No id here, so only the type is added: Init has 4 bytes of fields, a length of 5 and 9 bytes
    // in all.
    AjouteEntier(octets, static_cast<uint32_t>(1 + champs_.size()));
    octets += static_cast<char>(genre_);
    return octets.append(champs_);
}

bool LitReponse(std::string_view paquet, Reponse& reponse)
{
    Lecteur l(paquet);
    uint8_t genre = 0;
    reponse = {};
    if (!l.Octet(genre) || !l.Entier(reponse.id))
        return false;
    reponse.genre = static_cast<Genre>(genre);
    // Bytes left over after a well-read body also fail the packet. A type that is no known reply
    // is refused by LitCorps.
    return LitCorps(l, reponse) && l.Fini();
}

// This reply has no id: the version number directly follows the type, which is why LitReponse
// cannot read it. Pairs of name and value then run to the end; there may be none.
bool LitVersion(std::string_view paquet, VersionServeur& version)
{
    Lecteur l(paquet);
    uint8_t genre = 0;
    version = {};
    if (!l.Octet(genre) || genre != static_cast<uint8_t>(Genre::Version) || !l.Entier(version.version))
        return false;
    while (!l.Fini()) {
        std::pair<std::string, std::string> extension;
        if (!l.Chaine(extension.first) || !l.Chaine(extension.second))
            return false;
        version.extensions.push_back(std::move(extension));
    }
    return true;
}

void Attentes::Attend(uint32_t id, std::initializer_list<Genre> genres)
{
    uint32_t bits = 0;
    for (const Genre genre : genres)
        bits |= Bit(genre);
    // Using an id again replaces its entry, a forgotten mark included.
    attentes_[id] = bits;
}

// A reply already received is thrown away. One still to come keeps its entry, marked, so that
// Range accepts and drops it instead of taking it for an unexpected packet.
void Attentes::Oublie(uint32_t id)
{
    recues_.erase(id);
    if (const auto i = attentes_.find(id); i != attentes_.end())
        i->second |= Oubliee;
}

bool Attentes::Range(std::string_view paquet)
{
    Reponse reponse;
    if (!LitReponse(paquet, reponse))
        return false;
    const auto i = attentes_.find(reponse.id);
    // False for an id not awaited or a type its request did not allow.
    if (i == attentes_.end() || !(i->second & Bit(reponse.genre)))
        return false;
    // Read before the erase, which makes `i` invalid. Erasing the entry also means that a second
    // reply with the same id is refused.
    const bool oubliee = i->second & Oubliee;
    attentes_.erase(i);
    if (!oubliee)
        recues_[reponse.id] = std::move(reponse);
    return true;
}

// Gives each reply once: it is moved out and removed. False means that none is held for this id,
// and `reponse` is left as it was.
bool Attentes::Prend(uint32_t id, Reponse& reponse)
{
    const auto i = recues_.find(id);
    if (i == recues_.end())
        return false;
    reponse = std::move(i->second);
    recues_.erase(i);
    return true;
}

void Decoupeur::Ajoute(std::string_view octets)
{
    // Bytes already read are removed only once they make up half of the buffer, so an erase never
    // moves more bytes than it drops. With 600 read out of 1000, 400 are moved; with 300 read,
    // nothing is.
    if (debut_ > 0 && debut_ >= tampon_.size() / 2) {
        tampon_.erase(0, debut_);
        debut_ = 0;
    }
    tampon_.append(octets);
}

Decoupeur::Issue Decoupeur::Suivant(std::string& paquet)
{
    if (EnAttente() < 4)
        return Issue::Incomplet;
    uint32_t taille = 0;
    for (size_t k = 0; k < 4; ++k)
        taille = taille << 8 | static_cast<uint8_t>(tampon_[debut_ + k]);
    // Checked before waiting for the rest: otherwise an absurd length would keep the buffer
    // growing for a packet that never ends. Zero is refused because even the type needs a byte.
    // The position stays put, so the next call gives the same answer.
    if (taille == 0 || taille > TailleMaxPaquet)
        return Issue::Invalide;
    // Nothing is consumed yet: the length is read again on the next call. A length of 5 needs 9
    // bytes here.
    if (EnAttente() < 4 + static_cast<size_t>(taille))
        return Issue::Incomplet;
    // The packet is handed over without its length, as LitReponse and LitVersion expect it.
    paquet.assign(tampon_, debut_ + 4, taille);
    debut_ += 4 + taille;
    return Issue::Paquet;
}

} // namespace connecteur::sftp
