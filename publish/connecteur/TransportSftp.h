#pragma once
// The platform's upload rule (plat::EnvoieRemplacant) over the connector's SFTP commands, in the
// folder of an upload. The rule has the names in 8-bit text, as the report shows them; they go
// to the server in UTF-8, and the hidden names are made from the server's bytes.
// A file is opened created and truncated at once (its missing folders made only when the opening
// says they are missing); a copy is made by an exclusive opening. One name is looked at by one
// stat (a link followed, as an opening would); where the server refuses stat (learnt once a
// connection), a name is looked for in the folder's listing, but for a hidden one: a listing
// proves nothing of it. What a connection learns of a folder holds for that folder only.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/CleProgramme.h"
#include "platform/RemplacementDistant.h"
#include "publish/connecteur/CommandesSftp.h"

namespace connecteur {

// What an upload reads ahead from its local file, and what a download asks for at once.
constexpr size_t TailleTampon = 2 * 1024 * 1024;
// What an upload hands to the writes at once, its progress told after each (the writes in
// flight run on from one to the next).
constexpr size_t TailleTranche = 64 * 1024;

// What the connection in use learnt, for the uploads that follow over it.
struct SavoirConnexion {
    int connexion = -1;  // its number (CommandesSftp::NumeroConnexion)
    bool statRefuse = false;
    std::map<std::string, plat::SavoirDossier> dossiers;
};

// The program folder's key and upload lock (taken at the first upload that needs it, kept).
struct CleEnvois {
    std::optional<std::string> cle;
    std::string dossier;
    std::optional<plat::VerrouDossier> verrou;
};

class TransportSftp final : public plat::TransportRemplacement {
public:
    // The upload of the local file `local` into `dossier` (of the order, 8-bit), over
    // `commandes`, what their connection learnt kept in `savoir`.
    // `avancement` gets the bytes of the local file sent so far, as they go.
    TransportSftp(CommandesSftp& commandes, SavoirConnexion& savoir, CleEnvois& cle, std::string_view local,
                  std::string_view dossier, std::function<void(long long)> avancement = {});

    // A refusal of the opening is before any data; an exclusive opening refused where the server
    // may mean the name exists (its plain failure, which also stands for a full disk) is said
    // taken and maybe full.
    plat::IssueCommande Ecrit(const std::string& nom, bool vide, bool exclusif, long long& envoyes) override;
    // Over an existing file in one step where the server can (posix-rename), else the plain rename.
    plat::IssueCommande Renomme(const std::string& de, const std::string& vers) override;
    plat::IssueCommande Supprime(const std::string& nom) override;
    plat::VueNom Regarde(const std::string& nom) override;
    bool Liste(std::vector<std::string>& noms) override;
    bool ArretDemande() const override;
    std::string RaisonArret() const override;
    plat::SavoirDossier& Savoir() override;
    const std::optional<std::string>& Cle() const override { return cle_.cle; }
    bool NettoyagePermis() override;
    std::string VersServeur(const std::string& nom) const override;
    std::string DepuisServeur(const std::string& nom) const override;

private:
    std::string Chemin(const std::string& nom) const;
    // What the connection in use learnt (forgotten when it is another).
    SavoirConnexion& Savoirs() const;
    // Uploads `local` (none: an empty upload) to `chemin`, its missing folders made: done once
    // the server took it whole and closed it, `envoyes` its bytes; `ouvert` tells whether the
    // opening went.
    IssueSftp Televerse(const std::string& local, const std::string& chemin, long long& envoyes, bool exclusif,
                        bool& ouvert);
    // Makes the missing folders of the upload's folder, one after the other (a refusal is left to
    // the opening that follows); without reply when one got none.
    IssueSftp CreeDossiers();

    CommandesSftp& c_;
    SavoirConnexion& savoir_;
    CleEnvois& cle_;
    std::string local_, dossier_;
    std::function<void(long long)> avancement_;
};

// A deletion's (or a rename's) answer for the rule: refused with SFTP's no such file (or no such
// path), the name (the rename's source) does not exist.
plat::IssueCommande IssueSuppression(const IssueSftp& issue);

// Uploads the local file `local` in place of `nom` in `dossier` (of the order, 8-bit) over
// `commandes`, as the platform's rule says, the file deleted before as `effacement`; after a
// stop, the rule's looks and clean-up go on (within the clean-up's delay). `avancement` gets the
// bytes of the local file sent so far, as they go (from 0 again where the data is sent again).
plat::IssueRemplacement EnvoieRemplacantSftp(CommandesSftp& commandes, SavoirConnexion& savoir, CleEnvois& cle,
                                             std::string_view local, std::string_view dossier, std::string_view nom,
                                             plat::Effacement effacement = plat::Effacement::Aucun,
                                             std::function<void(long long)> avancement = {});

} // namespace connecteur
