#pragma once
// A stand-in for the SFTP connector's commands (publish/connecteur/CommandesSftp.h): each request
// is recorded as a line and answered as the test scripted it, done when nothing was scripted.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "publish/connecteur/CommandesSftp.h"

namespace vttest {

// A refusal of the server with status `statut`.
inline connecteur::IssueSftp RefusSftp(uint32_t statut)
{
    return {plat::ReponseDistante::Refusee, statut, connecteur::TexteStatut(statut)};
}

inline connecteur::IssueSftp FaiteSftp()
{
    return {plat::ReponseDistante::Faite, 0, {}};
}

inline connecteur::IssueSftp SansReponseSftp(std::string raison)
{
    return {plat::ReponseDistante::SansReponse, 0, std::move(raison)};
}

class FauxCommandesSftp final : public connecteur::CommandesSftp {
public:
    // The requests, a line each: "rename <from> <to>", "posix-rename <from> <to>", "remove <path>", "stat <path>", "list
    // <path>", "mkdir <path>", "open <path> read|write|excl", "write <path> <bytes>", "read
    // <path>", "close <path>".
    std::vector<std::string> requetes;
    // What a stat done shows of a path (nothing told when absent from it), what a listing done
    // holds, and the bytes written to each path.
    std::map<std::string, connecteur::AttributsSftp> etats;
    std::vector<connecteur::EntreeSftp> entrees;
    std::map<std::string, std::string> ecrits;
    bool arret = false, impossible = false, nettoyage = false;
    int connexion = 1;
    // The requests sent while the clean-up after a stop was allowed (Nettoyage).
    size_t requetesNettoyage = 0;
    // Called with each request's line once it is recorded, before its answer is given.
    std::function<void(const std::string&)> surRequete;

    // The answer of the next request of `verbe` ("rename", "stat"…), after those scripted before.
    void Repond(const std::string& verbe, connecteur::IssueSftp issue) { reponses_[verbe].push_back(std::move(issue)); }

    bool Connecte() override { return !impossible; }
    bool Impossible() const override { return impossible; }
    int NumeroConnexion() const override { return connexion; }
    void Nettoyage(bool enCours) override { nettoyage = enCours; }
    bool ArretDemande() const override { return arret; }
    void Pause(int) override {}

    connecteur::IssueSftp Renomme(const std::string& de, const std::string& vers) override
    {
        return Requete("rename", de + " " + vers);
    }
    connecteur::IssueSftp RenommeRemplacant(const std::string& de, const std::string& vers) override
    {
        return Requete("posix-rename", de + " " + vers);
    }
    connecteur::IssueSftp Supprime(const std::string& chemin) override { return Requete("remove", chemin); }
    connecteur::IssueSftp Etat(const std::string& chemin, connecteur::AttributsSftp& attributs) override
    {
        connecteur::IssueSftp issue = Requete("stat", chemin);
        const auto i = etats.find(chemin);
        attributs = issue.Faite() && i != etats.end() ? i->second : connecteur::AttributsSftp{};
        return issue;
    }
    connecteur::IssueSftp Liste(const std::string& chemin, std::vector<connecteur::EntreeSftp>& liste) override
    {
        connecteur::IssueSftp issue = Requete("list", chemin);
        if (issue.Faite())
            liste = entrees;
        return issue;
    }
    connecteur::IssueSftp CreeDossier(const std::string& chemin) override { return Requete("mkdir", chemin); }
    connecteur::IssueSftp Ouvre(const std::string& chemin, connecteur::Ouverture ouverture,
                                connecteur::FichierSftp& fichier) override
    {
        const char* mode = ouverture == connecteur::Ouverture::Lecture   ? "read"
                           : ouverture == connecteur::Ouverture::Ecriture ? "write"
                                                                          : "excl";
        connecteur::IssueSftp issue = Requete("open", chemin + " " + mode);
        fichier.id = 0;
        if (issue.Faite()) {
            fichier.id = ++dernier_;
            ouverts_[fichier.id] = chemin;
            if (ouverture != connecteur::Ouverture::Lecture)
                ecrits[chemin].clear();
        }
        return issue;
    }
    connecteur::IssueSftp Ecrit(connecteur::FichierSftp& fichier, std::string_view donnees) override
    {
        const std::string chemin = ouverts_[fichier.id];
        connecteur::IssueSftp issue = Requete("write", chemin + " " + std::to_string(donnees.size()));
        if (issue.Faite())
            ecrits[chemin].append(donnees);
        return issue;
    }
    connecteur::IssueSftp Lit(connecteur::FichierSftp& fichier, char*, size_t, size_t& lus) override
    {
        lus = 0;
        return Requete("read", ouverts_[fichier.id]);
    }
    connecteur::IssueSftp Ferme(connecteur::FichierSftp& fichier) override
    {
        const std::string chemin = ouverts_[fichier.id];
        ouverts_.erase(fichier.id);
        fichier.id = 0;
        return Requete("close", chemin);
    }

private:
    connecteur::IssueSftp Requete(const std::string& verbe, const std::string& detail)
    {
        requetes.push_back(verbe + " " + detail);
        requetesNettoyage += nettoyage ? 1 : 0;
        if (surRequete)
            surRequete(requetes.back());
        std::deque<connecteur::IssueSftp>& file = reponses_[verbe];
        if (file.empty())
            return FaiteSftp();
        connecteur::IssueSftp issue = std::move(file.front());
        file.pop_front();
        return issue;
    }

    std::map<std::string, std::deque<connecteur::IssueSftp>> reponses_;
    std::map<uint64_t, std::string> ouverts_;
    uint64_t dernier_ = 0;
};

} // namespace vttest
