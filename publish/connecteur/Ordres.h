#pragma once
// The transfer order of the message file, carried out over the connector's SFTP commands, with
// every line of its report.
// Upload (ExecuteTransfertDepuisPC): the folder emptied first when asked (its files, not its
// sub-folders, that a mask of MasqueSuppression takes as publish/MasquesEffacement.h says, as the
// FTP emptying does), then each "Copie<n>" key uploaded in place as the platform's rule says
// (TransportSftp.h), n from 1 to NombreCopies (or to the order's last such key): a key missing
// on the way is an error line and that file's line says it not in place. A deletion the server refuses because the name does not exist has done what
// it was for (another client deleted the file first): no error. Each file of the order, once
// done, gets its line of synchro::LigneFichierFiniSftp, which the builder follows.
// Download (ExecuteTransfertDepuisWEB): the files matching Masque received into the local folder.
// A listed name that is not a plain file name is never received: the report says it was passed
// over (not an error). A remote name to write or delete that plat::EstNomDistantSur refuses is
// an error of the report, and nothing is sent for it. After a stop or once the connection failed,
// every file and deletion not done gets its line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ini.h"
#include "platform/RemplacementDistant.h"
#include "publish/connecteur/CommandesSftp.h"
#include "publish/connecteur/Rapport.h"
#include "publish/connecteur/TransportSftp.h"

namespace connecteur {

class Ordres {
public:
    // `dossierProgramme`: the folder whose key proves the copies of uploads.
    Ordres(CommandesSftp& commandes, Rapport& rapport, const std::string& dossierProgramme);

    // The order's sections whose Actif is "1", upload first.
    void Execute(const plat::FichierIni& ordre);
    void Envoi(const plat::FichierIni& ordre);
    void Reception(const plat::FichierIni& ordre);

private:
    // What cannot be done any more: a stop, or no connection.
    bool Bloque() const;
    // Why, for the report's lines of what was not done.
    std::string RaisonNonFait() const;
    // The files of a remote folder (symbolic links included, folders left out), their names
    // byte for byte. With `absentPermis`, a missing folder lists as empty.
    bool Liste(std::string_view dossier, std::vector<std::string>& noms, bool absentPermis = false);
    // Deletes a file of the folder emptied before the uploads: what became of it, for their report.
    plat::Effacement Supprime(std::string_view dossier, std::string_view nom);
    // Uploads the local file in place of `nom` in `dossier`, as the platform's rule says: an
    // error line when not in place, a warning when in place with a note (not in one step). The
    // file was deleted before as `effacement`. Whether it is in place. The bytes sent so far get
    // their line (synchro::LigneOctetsSftp of `copie`, its number in the order) a few times a
    // second at most.
    bool Envoie(int copie, std::string_view local, std::string_view dossier, std::string_view nom,
                plat::Effacement effacement);
    bool Recoit(std::string_view dossier, std::string_view nom, std::string_view local);
    // Downloads `chemin` into `fd` (the local file `cible`, for the report). A stop ends it.
    IssueSftp Telecharge(const std::string& chemin, int fd, const std::string& cible);

    CommandesSftp& c_;
    Rapport& rapport_;
    SavoirConnexion savoir_;
    CleEnvois cle_;
};

} // namespace connecteur
