#pragma once
// The platform's replacement rule (plat::EnvoieRemplacant) over the connector's SFTP commands, in
// the folder of an upload. The rule has the names in 8-bit text, as the report shows them; they
// go to the server in UTF-8, and the temporary names are made from the server's bytes.
// A file is opened created and truncated at once (its missing folders made only when the opening
// says they are missing); a temporary name is made by an exclusive opening, so that one holding
// data that an earlier upload left is never written. One name is looked at by one stat (a link
// followed, as an opening would); where the server refuses stat (learnt once a connection), one
// listing of the folder gives both names of an upload. What a connection learns of a folder holds
// for that folder only.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/RemplacementDistant.h"
#include "publish/connecteur/CommandesSftp.h"

namespace connecteur {

// What an upload reads ahead from its local file, and what a download asks for at once.
constexpr size_t TailleTampon = 2 * 1024 * 1024;

// What the connection in use learnt, for the uploads that follow over it.
struct SavoirConnexion {
    int connexion = -1;  // its number (CommandesSftp::NumeroConnexion)
    bool statRefuse = false;
    std::map<std::string, plat::SavoirDossier> dossiers;
};

class TransportSftp final : public plat::TransportRemplacement {
public:
    // The upload of the local file `local` into `dossier` (of the order, 8-bit), over
    // `commandes`, what their connection learnt kept in `savoir`.
    TransportSftp(CommandesSftp& commandes, SavoirConnexion& savoir, std::string_view local, std::string_view dossier);

    plat::IssueCommande Renomme(const std::string& temporaire, const std::string& nom) override;
    plat::IssueCommande Supprime(const std::string& nom) override;
    plat::VueNom Regarde(const std::string& nom) override;
    // One stat each; where the server refuses stat, one listing for both.
    void RegardeNoms(const std::string& a, const std::string& b, plat::VueNom& vueA, plat::VueNom& vueB) override;
    bool Liste(const std::string& temporaire, const std::string& nom, plat::VueNom& vueTemporaire,
               plat::VueNom& vueNom) override;
    // Writes under a temporary name find out themselves (EcritTemporaire): nothing asked.
    plat::VueNom RegardeTemporaire(const std::string&) override { return {plat::VueNom::Genre::Absent, -1}; }
    // Sent again once over a new connection when the first got no reply.
    plat::IssueCommande RetireTemporaire(const std::string& temporaire) override;
    plat::IssueCommande VideTemporaire(const std::string& temporaire) override;
    plat::IssueCommande EnvoieTemporaire(const std::string& temporaire, long long& envoyes) override;
    bool ArretDemande() const override;
    void Pause(int ms) override;
    std::string RaisonArret() const override;
    plat::SavoirDossier Savoir() const override;
    void Apprend(const plat::SavoirDossier& savoir) override;
    std::string NomTemporaire(const std::string& nom) override;
    std::string AutreTemporaire(const std::string& nom) override;
    // After a stop, the file in place is never touched.
    plat::IssueCommande EnvoieDirect(const std::string& nom) override;

private:
    std::string Chemin(const std::string& nom) const;
    // What the connection in use learnt (forgotten when it is another).
    SavoirConnexion& Savoirs() const;
    // What one stat of `nom` shows; nothing when the server refuses stat (learnt for the
    // connection) or gave no reply.
    std::optional<plat::VueNom> Stat(const std::string& nom);
    // What the folder's listing shows under two names: read over the connection in use, and when
    // that fails over a new one (the connection in use may have died).
    bool ListePour(const std::string& a, const std::string& b, plat::VueNom& vueA, plat::VueNom& vueB);
    // Writes `local` (empty: nothing) under a temporary name, made afresh; a name already taken
    // is written over only when it holds an empty file (what an upload here left), never when it
    // holds data, which a rename without reply may still move (occupee).
    plat::IssueCommande EcritTemporaire(const std::string& local, const std::string& temporaire, long long& envoyes,
                                        bool phrase);
    // Uploads `local` (none: an empty upload) to `chemin`, its missing folders made: done once
    // the server took it whole and closed it, `envoyes` its bytes. `exclusif`: only a name not
    // taken yet is made (a refused opening sets nomPris_).
    IssueSftp Televerse(const std::string& local, const std::string& chemin, long long& envoyes, bool exclusif);
    // Makes the missing folders of the upload's folder, one after the other (a refusal is left to
    // the opening that follows); without reply when one got none.
    IssueSftp CreeDossiers();
    // The rule's outcome of a command; a refused upload (`phrase`) in the sentence of a refused
    // upload (a full disk said so).
    static plat::IssueCommande Issue(const IssueSftp& issue, bool phrase = false);

    CommandesSftp& c_;
    SavoirConnexion& savoir_;
    std::string local_, dossier_;
    // The temporary names this upload wrote (or made).
    std::set<std::string> ecrits_;
    // The last exclusive opening was refused: the name may be taken.
    bool nomPris_ = false;
};

// Uploads the local file `local` in place of `nom` in `dossier` (of the order, 8-bit) over
// `commandes`, as the platform's rule says; after a stop, the rule's looks and clean-up go on
// (within the clean-up's delay).
plat::IssueRemplacement EnvoieRemplacantSftp(CommandesSftp& commandes, SavoirConnexion& savoir, std::string_view local,
                                             std::string_view dossier, std::string_view nom);

} // namespace connecteur
