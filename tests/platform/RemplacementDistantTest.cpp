#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/RemplacementDistant.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

using namespace plat;

namespace {

using R = ReponseDistante;

// The upload's temporary name, the final name, and the other free name an upload is renamed to.
const std::string T = ".f.zip.0a1b2c3d.part", F = "f.zip", T2 = ".f.zip.4e5f6a7b.part";
const std::string Ancien = "PK ancien", Nouveau = "PK nouveau contenu";
const std::string Dossier = "<dossier>";

// How the fake server treats one command.
struct Plan {
    R reponse = R::Faite;
    enum Effet { Applique, Aucun, Tard, Partiel } effet = Applique;  // Partiel: an upload cut short
    int tardApres = -1;  // Tard: lands before this many further calls; -1: after the replacement
};

// The temporary name of an upload of `nom`.
std::string TemporaireDe(const std::string& nom)
{
    return "." + nom + ".0a1b2c3d.part";
}

// A folder on a scripted server. Renames over the final name, renames to another name, deletions
// of the old file, uploads under the final name and data uploads under the temporary name follow
// their plans in order, then act as the server does (`ecraseRefuse`: no rename over an existing
// file; `renommageInterdit`: no rename at all; `suppressionInterdite`: no deletion at all;
// `videRefuse`: no empty upload). A late effect lands later. The local file holds `local`.
class Serveur : public TransportRemplacement {
public:
    std::map<std::string, std::string> fichiers;  // name -> content (Dossier: a folder)
    bool ecraseRefuse = true, renommageInterdit = false, suppressionInterdite = false, videRefuse = false;
    bool insensibleCasse = false;
    std::vector<Plan> renommages, sondes, suppressions, directs, donnees;
    std::string local = Nouveau;
    // As a client whose writes under a temporary name refuse a name holding data themselves.
    bool ecritureExclusive = false;
    int arretALaCommande = -1;       // the stop comes during this command (from 0)
    int arretApresLaCommande = -1;   // the stop comes once this command answered
    bool arret = false;
    bool regardeEchoue = false, listeEchoue = false;
    SavoirDossier savoir;
    std::map<std::string, int> appels;

    struct Tardif {
        int restant;
        std::string verbe, source, cible;
    };
    std::vector<Tardif> tardifs;

    std::optional<std::string> Contenu(const std::string& nom) const
    {
        if (const auto i = Trouve(nom); i != fichiers.end())
            return i->second;
        return std::nullopt;
    }
    void AppliqueTardifs()
    {
        for (const Tardif& t : tardifs)
            Effectue(t.verbe, t.source, t.cible);
        tardifs.clear();
    }

    IssueCommande Renomme(const std::string& temporaire, const std::string& nom) override
    {
        EXPECT_TRUE(Cache(temporaire)) << temporaire;
        return Cache(nom) ? Commande("sonde", sondes, temporaire, nom) : Commande("renomme", renommages, temporaire, nom);
    }
    IssueCommande Supprime(const std::string& nom) override
    {
        EXPECT_FALSE(Cache(nom)) << nom;
        EXPECT_EQ(savoir.renommages, RenommagesServeur::Possibles) << "the old file deleted before a rename succeeded";
        return Commande("supprime", suppressions, nom, {});
    }
    IssueCommande EnvoieDirect(const std::string& nom) override
    {
        EXPECT_FALSE(Cache(nom)) << nom;
        return Commande("direct", directs, {}, nom);
    }
    VueNom RegardeTemporaire(const std::string& temporaire) override
    {
        return ecritureExclusive ? VueNom{VueNom::Genre::Absent, -1} : Regarde(temporaire);
    }
    // A write under a temporary name that holds data this client did not write, refused by the
    // client itself.
    bool Occupee(const std::string& temporaire)
    {
        const std::optional<std::string> c = Contenu(temporaire);
        const bool occupee = ecritureExclusive && c && !c->empty() && !ecrits_.contains(temporaire);
        if (!occupee)
            ecrits_.insert(temporaire);
        return occupee;
    }
    IssueCommande EnvoieTemporaire(const std::string& temporaire, long long& envoyes) override
    {
        EXPECT_TRUE(Cache(temporaire)) << temporaire;
        if (Occupee(temporaire))
            return {R::Refusee, "occupée"_utf8, true};
        const IssueCommande issue = Commande("donnees", donnees, {}, temporaire);
        envoyes = issue.reponse == R::Faite ? static_cast<long long>(local.size()) : -1;
        return issue;
    }
    VueNom Regarde(const std::string& nom) override
    {
        Appel("regarde");
        if (regardeEchoue)
            return {};
        return Vue(Contenu(nom));
    }
    bool Liste(const std::string& temporaire, const std::string& nom, VueNom& vt, VueNom& vf) override
    {
        Appel("liste");
        if (listeEchoue)
            return false;
        std::vector<EntreeVue> entrees;
        for (const auto& [n, c] : fichiers)
            entrees.push_back({n, Vue(c)});
        vt = VueDansListe(entrees, temporaire);
        vf = VueDansListe(entrees, nom);
        return true;
    }
    IssueCommande RetireTemporaire(const std::string& temporaire) override
    {
        Appel("retire");
        if (suppressionInterdite)
            return {R::Refusee, "550 Not enough privileges."};
        if (const auto i = Trouve(temporaire); i != fichiers.end() && i->second != Dossier) {
            fichiers.erase(i);
            return {R::Faite, ""};
        }
        return {R::Refusee, "550 No such file."};
    }
    IssueCommande VideTemporaire(const std::string& temporaire) override
    {
        Appel("vide");
        EXPECT_TRUE(Cache(temporaire)) << temporaire;
        if (Occupee(temporaire))
            return {R::Refusee, "occupée"_utf8, true};
        const auto i = Trouve(temporaire);
        if (videRefuse || (i != fichiers.end() && i->second == Dossier))
            return {R::Refusee, "553 Refused."};
        fichiers[i != fichiers.end() ? i->first : temporaire] = "";
        return {R::Faite, ""};
    }
    bool ArretDemande() const override { return arret; }
    void Pause(int) override { ++appels["pause"]; }
    std::string RaisonArret() const override { return Utf8VersAnsi("Transfert annulé"); }
    SavoirDossier Savoir() const override { return savoir; }
    void Apprend(const SavoirDossier& s) override { savoir = s; }
    std::string NomTemporaire(const std::string& nom) override { return TemporaireDe(nom); }
    // ".<nom>.4e5f6a7b.part" first, then other names.
    std::string AutreTemporaire(const std::string& nom) override
    {
        static const char* const chiffres[] = {"4e5f6a7b", "9a8b7c6d", "1f2e3d4c", "5b6c7d8e"};
        return "." + nom + "." + chiffres[autres_++ % 4] + ".part";
    }
    // The hidden files of uploads.
    int Caches() const
    {
        int n = 0;
        for (const auto& [nom, contenu] : fichiers)
            n += Cache(nom);
        return n;
    }
    static bool Cache(const std::string& nom) { return nom.starts_with('.') && nom.ends_with(".part"); }

private:
    int commandes_ = 0;
    int autres_ = 0;
    std::set<std::string> ecrits_;

    std::map<std::string, std::string>::const_iterator Trouve(const std::string& nom) const
    {
        for (auto i = fichiers.begin(); i != fichiers.end(); ++i)
            if (i->first == nom || (insensibleCasse && MemeNomSansCasse(i->first, nom)))
                return i;
        return fichiers.end();
    }
    static VueNom Vue(const std::optional<std::string>& c)
    {
        if (!c)
            return {VueNom::Genre::Absent, -1};
        if (*c == Dossier)
            return {VueNom::Genre::Dossier, -1};
        return {VueNom::Genre::Fichier, static_cast<long long>(c->size())};
    }
    void Appel(const std::string& verbe)
    {
        ++appels[verbe];
        for (auto i = tardifs.begin(); i != tardifs.end();) {
            if (i->restant >= 0 && i->restant-- == 0) {
                Effectue(i->verbe, i->source, i->cible);
                i = tardifs.erase(i);
            } else {
                ++i;
            }
        }
    }
    // What the command does on the server; false when it cannot.
    bool Effectue(const std::string& verbe, const std::string& source, const std::string& cible)
    {
        if (verbe == "supprime") {
            const auto i = Trouve(source);
            if (suppressionInterdite || i == fichiers.end() || i->second == Dossier)
                return false;
            fichiers.erase(i);
            return true;
        }
        const auto c = Trouve(cible);
        if (c != fichiers.end() && c->second == Dossier)
            return false;
        if (verbe == "direct" || verbe == "direct-partiel" || verbe == "donnees") {
            if (c != fichiers.end())
                fichiers.erase(c);
            fichiers[cible] = verbe == "direct-partiel" ? local.substr(0, 4) : local;
            return true;
        }
        const auto t = Trouve(source);
        if (renommageInterdit || t == fichiers.end() || (ecraseRefuse && c != fichiers.end()))
            return false;
        const std::string contenu = t->second;
        fichiers.erase(t);
        if (const auto f = Trouve(cible); f != fichiers.end())
            fichiers.erase(f);
        fichiers[cible] = contenu;
        return true;
    }
    IssueCommande Commande(const std::string& verbe, std::vector<Plan>& plans, const std::string& source,
                           const std::string& cible)
    {
        Appel(verbe);
        const int numero = commandes_++;
        const bool coupe = numero == arretALaCommande;
        std::optional<Plan> plan;
        if (!plans.empty()) {
            plan = plans.front();
            plans.erase(plans.begin());
        }
        if (coupe)
            arret = true;
        IssueCommande issue;
        if (!plan) {
            const bool fait = Effectue(verbe, source, cible);
            issue = coupe ? IssueCommande{R::SansReponse, RaisonArret()}
                    : fait ? IssueCommande{R::Faite, ""}
                           : IssueCommande{R::Refusee, "550 Refused."};
        } else {
            if (plan->effet == Plan::Applique)
                Effectue(verbe, source, cible);
            else if (plan->effet == Plan::Partiel)
                Effectue("direct-partiel", source, cible);
            else if (plan->effet == Plan::Tard)
                tardifs.push_back({plan->tardApres, verbe, source, cible});
            issue = coupe                             ? IssueCommande{R::SansReponse, RaisonArret()}
                    : plan->reponse == R::SansReponse ? IssueCommande{R::SansReponse, Utf8VersAnsi("aucune réponse du serveur depuis 30 s")}
                                                      : IssueCommande{plan->reponse, plan->reponse == R::Refusee ? "553 Refused." : ""};
        }
        if (numero == arretApresLaCommande)
            arret = true;
        return issue;
    }
};

bool Contient(const std::string& texte, const char* utf8)
{
    return texte.find(Utf8VersAnsi(utf8)) != std::string::npos;
}

} // namespace

// Every way the rename, the rename to another name, the deletion and the upload under the final
// name may answer, and what the server shows: the folder never lacks both the old file and the
// whole upload (late effects landed), every sentence of the message is true of it, a replacement
// after explicit replies never lists the folder, the old file is deleted for a rename only once a
// rename succeeded on the connection, and the connection learns what renames do.
TEST(RemplacementDistant, EveryAnswerEndsWithTheFileOrTheUploadAndATrueMessage)
{
    const Plan refus{R::Refusee, Plan::Aucun}, faiteMaisRefusee{R::Refusee, Plan::Applique},
        perdueFaite{R::SansReponse, Plan::Applique}, perdue{R::SansReponse, Plan::Aucun},
        tard{R::SansReponse, Plan::Tard}, tardAvantListe{R::SansReponse, Plan::Tard, 0};
    enum class Fichier { Ancien, Nouveau, Absent, Dossier, Partiel };
    enum class Temp { Absent, Entier, Partiel, Vide };
    using Connus = RenommagesServeur;
    struct Cas {
        const char* nom;
        // What the connection knew of renames.
        Connus connus = Connus::Possibles;
        Fichier avant = Fichier::Ancien;
        Temp tempAvant = Temp::Entier;
        bool ecraseRefuse = true, renommageInterdit = false, suppressionInterdite = false, videRefuse = false;
        std::vector<Plan> renommages = {}, sondes = {}, suppressions = {}, directs = {};
        int arretALaCommande = -1, arretApresLaCommande = -1;
        bool arretAvant = false, regardeEchoue = false, listeEchoue = false, insensibleCasse = false;
        // After every late effect landed (the upload under either temporary name).
        Fichier apres;
        Temp tempApres;
        bool enPlace;
        std::vector<const char*> dit = {};  // fragments of the message
        int listes, suppressionsEnvoyees, renommagesEnvoyes;
        int sondesEnvoyees = 0, directsEnvoyes = 0;
        std::optional<Connus> appris = {};  // what the connection knows afterwards; unset: `connus`
        // What the connection knew of deletions and renames over files, and learnt (unset: not checked).
        Permission suppressionsConnues = Permission::Inconnue, ecrasementsConnus = Permission::Inconnue;
        std::optional<Permission> suppressionsApprises = {}, ecrasementsAppris = {};
    };
    const std::vector<Cas> cas = {
        {.nom = "renamed over the old file", .ecraseRefuse = false, .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = true, .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "a new file", .avant = Fichier::Absent, .apres = Fichier::Nouveau, .tempApres = Temp::Absent,
         .enPlace = true, .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "refused over the old file: deleted, renamed", .apres = Fichier::Nouveau, .tempApres = Temp::Absent,
         .enPlace = true, .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 2,
         .suppressionsApprises = Permission::Accordee, .ecrasementsAppris = Permission::Refusee},
        {.nom = "done but answered 553", .ecraseRefuse = false, .renommages = {faiteMaisRefusee}, .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = true, .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "refused with no old file, every time, renames known to work", .avant = Fichier::Absent,
         .renommages = {refus, refus, refus}, .apres = Fichier::Absent, .tempApres = Temp::Entier,
         .enPlace = false, .dit = {"reste entière sur le serveur sous le nom <.f.zip.0a1b2c3d.part>"_utf8,
                                   "<f.zip> manque jusqu'à la prochaine publication"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 3},
        {.nom = "refused with no old file, then done", .avant = Fichier::Absent, .renommages = {refus},
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true, .listes = 0,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 2},
        {.nom = "rename's reply lost once done", .ecraseRefuse = false, .renommages = {perdueFaite}, .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = true, .listes = 1, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "rename unanswered, then done", .ecraseRefuse = false, .renommages = {perdue},
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true, .listes = 1,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 2},
        {.nom = "rename unanswered, landing before the next rename", .ecraseRefuse = false,
         .renommages = {{R::SansReponse, Plan::Tard, 1}}, .apres = Fichier::Nouveau, .tempApres = Temp::Absent,
         .enPlace = true, .listes = 1, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 2},
        // A rename without reply may still land: the upload is left whole where it is, never removed
        // nor emptied, and the message says either may end up under the final name.
        {.nom = "rename never answered, landing late", .ecraseRefuse = false, .renommages = {tard, perdue, perdue},
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = false,
         .dit = {"aucune réponse"_utf8, "<f.zip> n'a pas été supprimé"_utf8,
                 "sera remplacé par la copie envoyée, laissée entière sur le serveur sous le nom <.f.zip.0a1b2c3d.part>"_utf8},
         .listes = 3, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 3},
        {.nom = "rename never answered, landing late, no deletion", .ecraseRefuse = false,
         .suppressionInterdite = true, .renommages = {tard, perdue, perdue}, .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = false, .dit = {"aucune réponse"_utf8, "laissée entière"_utf8}, .listes = 3,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 3},
        {.nom = "rename unanswered, the listing fails", .renommages = {perdue}, .listeEchoue = true,
         .apres = Fichier::Ancien, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"n'a pas pu être vérifié"_utf8, "<f.zip> n'a pas été supprimé"_utf8, "<.f.zip.0a1b2c3d.part>"}, .listes = 1,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "deletion's reply lost once done", .suppressions = {perdueFaite}, .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = true, .listes = 1, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 2},
        {.nom = "deletion unanswered, landing after the look", .suppressions = {tard}, .apres = Fichier::Absent,
         .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"<f.zip> peut manquer", "<.f.zip.0a1b2c3d.part>"}, .listes = 1, .suppressionsEnvoyees = 1,
         .renommagesEnvoyes = 1},
        {.nom = "deletion unanswered, landing before the look", .suppressions = {tardAvantListe},
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true, .listes = 1,
         .suppressionsEnvoyees = 1, .renommagesEnvoyes = 2},
        {.nom = "deletion unanswered, the listing fails", .suppressions = {tard}, .listeEchoue = true,
         .apres = Fichier::Absent, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"<f.zip> peut manquer", "<.f.zip.0a1b2c3d.part>"}, .listes = 1, .suppressionsEnvoyees = 1,
         .renommagesEnvoyes = 1},
        // The old file stands and may not be deleted: the upload goes straight under its name.
        {.nom = "deletion refused, the old file standing: uploaded under its name", .suppressions = {refus},
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true,
         .dit = {"ne renomme pas sur un fichier existant", "<f.zip> a été envoyé directement sous son nom"_utf8},
         .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 1, .directsEnvoyes = 1,
         .suppressionsApprises = Permission::Refusee, .ecrasementsAppris = Permission::Refusee},
        {.nom = "no deletion at all: uploaded under its name, the upload emptied", .suppressionInterdite = true,
         .apres = Fichier::Nouveau, .tempApres = Temp::Vide, .enPlace = true,
         .dit = {"<f.zip> a été envoyé directement sous son nom"_utf8, "<.f.zip.0a1b2c3d.part> n'a pas pu être effacée et reste vide"_utf8},
         .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 1, .directsEnvoyes = 1,
         .suppressionsApprises = Permission::Refusee, .ecrasementsAppris = Permission::Refusee},
        {.nom = "deletions known refused: uploaded under its name without trying", .suppressionInterdite = true,
         .apres = Fichier::Nouveau, .tempApres = Temp::Vide, .enPlace = true,
         .dit = {"<f.zip> a été envoyé directement sous son nom"_utf8}, .listes = 0, .suppressionsEnvoyees = 0,
         .renommagesEnvoyes = 1, .directsEnvoyes = 1, .suppressionsConnues = Permission::Refusee,
         .ecrasementsAppris = Permission::Refusee},
        {.nom = "the upload under its name refused after the deletion was", .suppressions = {refus}, .directs = {refus},
         .apres = Fichier::Ancien, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"envoi refusé par le serveur"_utf8, "<f.zip> peut être incomplet"_utf8,
                 "reste entière sur le serveur sous le nom <.f.zip.0a1b2c3d.part>"_utf8},
         .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 1, .directsEnvoyes = 1},
        // Known to rename onto free names only: the deletion comes first, no rename is wasted.
        {.nom = "renames onto free names only: deleted, then renamed", .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = true, .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 1,
         .suppressionsConnues = Permission::Accordee, .ecrasementsConnus = Permission::Refusee},
        {.nom = "renames onto free names only, a new file", .avant = Fichier::Absent, .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = true, .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 1,
         .ecrasementsConnus = Permission::Refusee},
        {.nom = "renames onto free names only, the deletion unanswered", .suppressions = {tard},
         .apres = Fichier::Absent, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"<f.zip> peut manquer", "<.f.zip.0a1b2c3d.part>"}, .listes = 1, .suppressionsEnvoyees = 1,
         .renommagesEnvoyes = 0, .ecrasementsConnus = Permission::Refusee},
        {.nom = "renames refused after the deletion", .renommages = {refus, refus, refus, refus},
         .apres = Fichier::Absent, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"<f.zip> a été supprimé pour être remplacé"_utf8, "reste entière sur le serveur sous le nom <.f.zip.0a1b2c3d.part>"_utf8,
                 "<f.zip> manque jusqu'à la prochaine publication"_utf8},
         .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 4},
        {.nom = "rename after the deletion unanswered, the listing fails", .renommages = {refus, perdue},
         .listeEchoue = true, .apres = Fichier::Absent, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"<f.zip> peut manquer", "<.f.zip.0a1b2c3d.part>"}, .listes = 1, .suppressionsEnvoyees = 1,
         .renommagesEnvoyes = 2},
        {.nom = "rename after the deletion unanswered, landing late", .renommages = {refus, tard, perdue, perdue},
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = false,
         .dit = {"à moins que le renommage interrompu n'ait abouti"_utf8}, .listes = 3, .suppressionsEnvoyees = 1,
         .renommagesEnvoyes = 4},
        {.nom = "stop before the rename", .arretAvant = true, .apres = Fichier::Ancien, .tempApres = Temp::Absent,
         .enPlace = false, .dit = {"Transfert annulé"_utf8}, .listes = 0, .suppressionsEnvoyees = 0,
         .renommagesEnvoyes = 0},
        {.nom = "stop during the rename, not done", .ecraseRefuse = false, .renommages = {perdue},
         .arretALaCommande = 0, .apres = Fichier::Ancien, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"Transfert annulé"_utf8, "<f.zip> n'a pas été supprimé"_utf8, "laissée entière"_utf8}, .listes = 1,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "stop during the rename, done", .ecraseRefuse = false, .arretALaCommande = 0,
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true, .listes = 1,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "stop during the rename, landing late", .ecraseRefuse = false, .renommages = {tard},
         .arretALaCommande = 0, .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = false,
         .dit = {"Transfert annulé"_utf8, "si le renommage resté sans réponse aboutit encore"_utf8}, .listes = 1,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "stop during the rename, landing late, no deletion", .ecraseRefuse = false,
         .suppressionInterdite = true, .renommages = {tard}, .arretALaCommande = 0, .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = false, .dit = {"Transfert annulé"_utf8, "laissée entière"_utf8}, .listes = 1,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "stop during the rename of a new file, not done", .avant = Fichier::Absent, .renommages = {perdue},
         .arretALaCommande = 0, .apres = Fichier::Absent, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"Transfert annulé"_utf8, "(nom <.f.zip.0a1b2c3d.part>)", "à moins que le renommage interrompu"_utf8},
         .listes = 1, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "stop during a slow deletion", .suppressions = {tard}, .arretALaCommande = 1,
         .apres = Fichier::Absent, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"Transfert annulé"_utf8, "<f.zip> peut manquer", "<.f.zip.0a1b2c3d.part>"}, .listes = 1,
         .suppressionsEnvoyees = 1, .renommagesEnvoyes = 1},
        {.nom = "stop during the deletion, done", .arretALaCommande = 1, .apres = Fichier::Absent,
         .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"Transfert annulé"_utf8, "<f.zip> a été supprimé pour être remplacé"_utf8,
                 "reste entière sur le serveur sous le nom <.f.zip.0a1b2c3d.part>"_utf8},
         .listes = 1, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 1},
        // Once the deletion was answered, a stop still lets one rename go: the file is not left missing.
        {.nom = "stop once the deletion was done: renamed in the clean-up", .arretApresLaCommande = 1,
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true, .listes = 0,
         .suppressionsEnvoyees = 1, .renommagesEnvoyes = 2},
        {.nom = "stop once the deletion was done, the rename refused", .renommages = {refus, refus},
         .arretApresLaCommande = 1, .apres = Fichier::Absent, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"Transfert annulé"_utf8, "<f.zip> a été supprimé pour être remplacé"_utf8,
                 "<f.zip> manque jusqu'à la prochaine publication"_utf8},
         .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 2},
        {.nom = "stop once the deletion was done, the rename unanswered", .renommages = {refus, perdue},
         .arretApresLaCommande = 1, .apres = Fichier::Absent, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"à moins que le renommage interrompu n'ait abouti"_utf8}, .listes = 1, .suppressionsEnvoyees = 1,
         .renommagesEnvoyes = 2},
        {.nom = "stop during the rename after the deletion", .renommages = {refus, perdue}, .arretALaCommande = 2,
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true, .listes = 1,
         .suppressionsEnvoyees = 1, .renommagesEnvoyes = 3},
        {.nom = "stop during the rename after the deletion, landing late", .renommages = {refus, tard},
         .arretALaCommande = 2, .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true, .listes = 1,
         .suppressionsEnvoyees = 1, .renommagesEnvoyes = 3},
        {.nom = "stop during the rename after the deletion, the next one unanswered too",
         .renommages = {refus, perdue, perdue}, .arretALaCommande = 2, .apres = Fichier::Absent,
         .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"<f.zip> manque jusqu'à la prochaine publication, à moins que"_utf8}, .listes = 2,
         .suppressionsEnvoyees = 1, .renommagesEnvoyes = 3},
        {.nom = "a folder under the final name", .avant = Fichier::Dossier, .apres = Fichier::Dossier,
         .tempApres = Temp::Absent, .enPlace = false, .dit = {"<f.zip> n'est pas un fichier"}, .listes = 0,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "the upload gone before the rename", .tempAvant = Temp::Absent, .apres = Fichier::Ancien,
         .tempApres = Temp::Absent, .enPlace = false, .dit = {"<f.zip> est resté tel qu'il était"_utf8}, .listes = 0,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "the upload no longer whole", .tempAvant = Temp::Partiel, .apres = Fichier::Ancien,
         .tempApres = Temp::Absent, .enPlace = false, .dit = {"n'est plus entière"_utf8, "<f.zip> est resté tel qu'il était"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "the names cannot be looked at", .regardeEchoue = true, .apres = Fichier::Ancien,
         .tempApres = Temp::Entier, .enPlace = false, .dit = {"n'a pas pu être vérifié"_utf8, "<f.zip> n'a pas été supprimé"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "listed in another letter case", .renommages = {perdue}, .insensibleCasse = true,
         .apres = Fichier::Ancien, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"n'a pas pu être vérifié"_utf8, "<f.zip> n'a pas été supprimé"_utf8}, .listes = 1, .suppressionsEnvoyees = 0,
         .renommagesEnvoyes = 1},
        {.nom = "looked at in another letter case", .insensibleCasse = true, .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = true, .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 2},
        // A connection that does not know yet whether renames work.
        {.nom = "refused over the old file, renamed to another name: deleted, renamed", .connus = Connus::Inconnus,
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true, .listes = 0,
         .suppressionsEnvoyees = 1, .renommagesEnvoyes = 2, .sondesEnvoyees = 1, .appris = Connus::Possibles},
        {.nom = "renamed to another name, then refused after the deletion", .connus = Connus::Inconnus,
         .renommages = {refus, refus, refus, refus}, .apres = Fichier::Absent, .tempApres = Temp::Entier,
         .enPlace = false,
         .dit = {"<f.zip> a été supprimé pour être remplacé"_utf8,
                 "reste entière sur le serveur sous le nom <.f.zip.4e5f6a7b.part>"_utf8},
         .listes = 0, .suppressionsEnvoyees = 1, .renommagesEnvoyes = 4, .sondesEnvoyees = 1,
         .appris = Connus::Possibles},
        {.nom = "no rename at all: uploaded under its name", .connus = Connus::Inconnus, .renommageInterdit = true,
         .apres = Fichier::Nouveau, .tempApres = Temp::Absent, .enPlace = true,
         .dit = {"renommages refusés par le serveur : <f.zip> a été envoyé directement sous son nom"_utf8}, .listes = 0,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1, .sondesEnvoyees = 1, .directsEnvoyes = 1,
         .appris = Connus::Refuses},
        {.nom = "neither renames nor deletions: uploaded under its name, the upload emptied", .connus = Connus::Inconnus,
         .renommageInterdit = true, .suppressionInterdite = true, .apres = Fichier::Nouveau, .tempApres = Temp::Vide,
         .enPlace = true,
         .dit = {"<f.zip> a été envoyé directement sous son nom"_utf8,
                 "la copie envoyée <.f.zip.0a1b2c3d.part> n'a pas pu être effacée et reste vide sur le serveur"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1, .sondesEnvoyees = 1, .directsEnvoyes = 1,
         .appris = Connus::Refuses},
        {.nom = "neither renames, deletions nor an empty upload: the upload stays", .connus = Connus::Inconnus,
         .renommageInterdit = true, .suppressionInterdite = true, .videRefuse = true, .apres = Fichier::Nouveau,
         .tempApres = Temp::Entier, .enPlace = true,
         .dit = {"<f.zip> a été envoyé directement sous son nom"_utf8,
                 "la copie envoyée <.f.zip.0a1b2c3d.part> n'a pas pu être effacée et peut rester sur le serveur"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1, .sondesEnvoyees = 1, .directsEnvoyes = 1,
         .appris = Connus::Refuses},
        // Where the account may not delete, the upload that has to go is emptied.
        {.nom = "stop before the rename, no deletion", .suppressionInterdite = true, .arretAvant = true,
         .apres = Fichier::Ancien, .tempApres = Temp::Vide, .enPlace = false,
         .dit = {"Transfert annulé"_utf8, "<.f.zip.0a1b2c3d.part> n'a pas pu être effacée et reste vide sur le serveur"_utf8,
                 "<f.zip> n'a pas été supprimé"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 0},
        {.nom = "a folder under the final name, no deletion", .avant = Fichier::Dossier, .suppressionInterdite = true,
         .apres = Fichier::Dossier, .tempApres = Temp::Vide, .enPlace = false,
         .dit = {"<f.zip> n'est pas un fichier", "<.f.zip.0a1b2c3d.part>, qui n'a pas pu être effacée, reste vide"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
        {.nom = "rename never answered, no deletion: never emptied", .ecraseRefuse = false,
         .suppressionInterdite = true, .renommages = {perdue, perdue, perdue}, .apres = Fichier::Ancien,
         .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"aucune réponse"_utf8, "laissée entière sur le serveur sous le nom <.f.zip.0a1b2c3d.part>"_utf8,
                 "<f.zip> n'a pas été supprimé"_utf8},
         .listes = 3, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 3},
        {.nom = "no rename at all, no old file: tried again, then uploaded under its name", .connus = Connus::Inconnus,
         .avant = Fichier::Absent, .renommageInterdit = true, .apres = Fichier::Nouveau, .tempApres = Temp::Absent,
         .enPlace = true, .dit = {"<f.zip> a été envoyé directement sous son nom"_utf8}, .listes = 0,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 3, .directsEnvoyes = 1, .appris = Connus::Refuses},
        {.nom = "renames known refused: straight under its name", .connus = Connus::Refuses, .apres = Fichier::Nouveau,
         .tempApres = Temp::Absent, .enPlace = true, .dit = {"<f.zip> a été envoyé directement sous son nom"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 0, .directsEnvoyes = 1},
        {.nom = "the rename to another name unanswered", .connus = Connus::Inconnus, .sondes = {perdue},
         .apres = Fichier::Ancien, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"aucune réponse"_utf8, "<f.zip> n'a pas été supprimé"_utf8,
                 "sous le nom <.f.zip.0a1b2c3d.part> ou <.f.zip.4e5f6a7b.part>"},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1, .sondesEnvoyees = 1},
        {.nom = "the rename to another name unanswered, landing late", .connus = Connus::Inconnus, .sondes = {tard},
         .apres = Fichier::Ancien, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"sous le nom <.f.zip.0a1b2c3d.part> ou <.f.zip.4e5f6a7b.part>"}, .listes = 0,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1, .sondesEnvoyees = 1},
        {.nom = "stop during the rename to another name", .connus = Connus::Inconnus, .arretALaCommande = 1,
         .apres = Fichier::Ancien, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"Transfert annulé"_utf8, "sous le nom <.f.zip.0a1b2c3d.part> ou <.f.zip.4e5f6a7b.part>"}, .listes = 0,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1, .sondesEnvoyees = 1},
        {.nom = "stop once renamed to another name: the upload goes", .connus = Connus::Inconnus,
         .arretApresLaCommande = 1, .apres = Fichier::Ancien, .tempApres = Temp::Absent, .enPlace = false,
         .dit = {"Transfert annulé"_utf8, "<f.zip> est resté tel qu'il était"_utf8}, .listes = 0, .suppressionsEnvoyees = 0,
         .renommagesEnvoyes = 1, .sondesEnvoyees = 1, .appris = Connus::Possibles},
        {.nom = "stop once the rename to another name was refused", .connus = Connus::Inconnus,
         .renommageInterdit = true, .arretApresLaCommande = 1, .apres = Fichier::Ancien, .tempApres = Temp::Absent,
         .enPlace = false, .dit = {"Transfert annulé"_utf8, "<f.zip> est resté tel qu'il était"_utf8}, .listes = 0,
         .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1, .sondesEnvoyees = 1, .appris = Connus::Refuses},
        {.nom = "the upload under its name refused", .connus = Connus::Inconnus, .renommageInterdit = true,
         .directs = {refus}, .apres = Fichier::Ancien, .tempApres = Temp::Entier, .enPlace = false,
         .dit = {"envoi refusé par le serveur (réponse : 553 Refused.)"_utf8, "<f.zip> peut être incomplet"_utf8,
                 "reste entière sur le serveur sous le nom <.f.zip.0a1b2c3d.part>"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1, .sondesEnvoyees = 1, .directsEnvoyes = 1,
         .appris = Connus::Refuses},
        {.nom = "the upload under its name cut short", .connus = Connus::Inconnus, .renommageInterdit = true,
         .directs = {{R::SansReponse, Plan::Partiel}}, .apres = Fichier::Partiel, .tempApres = Temp::Entier,
         .enPlace = false,
         .dit = {"aucune réponse"_utf8, "<f.zip> peut être incomplet"_utf8,
                 "reste entière sur le serveur sous le nom <.f.zip.0a1b2c3d.part>"_utf8},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1, .sondesEnvoyees = 1, .directsEnvoyes = 1,
         .appris = Connus::Refuses},
        {.nom = "a folder under the final name, renames unknown", .connus = Connus::Inconnus, .avant = Fichier::Dossier,
         .apres = Fichier::Dossier, .tempApres = Temp::Absent, .enPlace = false, .dit = {"<f.zip> n'est pas un fichier"},
         .listes = 0, .suppressionsEnvoyees = 0, .renommagesEnvoyes = 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Serveur s;
        const std::string nomFinal = c.insensibleCasse ? "F.ZIP" : F;
        if (c.avant == Fichier::Ancien)
            s.fichiers[nomFinal] = Ancien;
        else if (c.avant == Fichier::Dossier)
            s.fichiers[nomFinal] = Dossier;
        if (c.tempAvant != Temp::Absent)
            s.fichiers[T] = c.tempAvant == Temp::Entier ? Nouveau : Nouveau.substr(0, 4);
        s.savoir = {c.connus, c.suppressionsConnues, c.ecrasementsConnus};
        s.ecraseRefuse = c.ecraseRefuse;
        s.renommageInterdit = c.renommageInterdit;
        s.suppressionInterdite = c.suppressionInterdite;
        s.videRefuse = c.videRefuse;
        s.insensibleCasse = c.insensibleCasse;
        s.renommages = c.renommages;
        s.sondes = c.sondes;
        s.suppressions = c.suppressions;
        s.directs = c.directs;
        s.arretALaCommande = c.arretALaCommande;
        s.arretApresLaCommande = c.arretApresLaCommande;
        s.arret = c.arretAvant;
        s.regardeEchoue = c.regardeEchoue;
        s.listeEchoue = c.listeEchoue;

        const IssueRemplacement issue = RemplaceDistant(s, T, F, static_cast<long long>(Nouveau.size()));
        s.AppliqueTardifs();

        // The upload under its first temporary name, or else under the other one.
        const std::optional<std::string> f = s.Contenu(F), t = s.Contenu(T) ? s.Contenu(T) : s.Contenu(T2);
        EXPECT_FALSE(s.Contenu(T) && s.Contenu(T2));
        EXPECT_TRUE(f == Ancien || f == Nouveau || t == Nouveau || f == Dossier)
            << "neither the file nor the whole upload: " << issue.message;
        EXPECT_EQ(issue.enPlace, c.enPlace) << issue.message;
        // In place: a note when uploaded under its name, not in one step.
        EXPECT_EQ(issue.message.empty(), issue.enPlace && s.appels["direct"] == 0) << issue.message;
        switch (c.apres) {
        case Fichier::Ancien: EXPECT_EQ(f, Ancien); break;
        case Fichier::Nouveau: EXPECT_EQ(f, Nouveau); break;
        case Fichier::Absent: EXPECT_EQ(f, std::nullopt); break;
        case Fichier::Dossier: EXPECT_EQ(f, Dossier); break;
        case Fichier::Partiel: EXPECT_EQ(f, Nouveau.substr(0, 4)); break;
        }
        switch (c.tempApres) {
        case Temp::Absent: EXPECT_EQ(t, std::nullopt); break;
        case Temp::Entier: EXPECT_EQ(t, Nouveau); break;
        case Temp::Partiel: EXPECT_NE(t, std::nullopt); break;
        case Temp::Vide: EXPECT_EQ(t, ""); break;
        }
        for (const char* fragment : c.dit)
            EXPECT_TRUE(Contient(issue.message, fragment)) << fragment << "\n" << issue.message;
        // Each claim holds of the folder as it ends.
        if (Contient(issue.message, "est resté tel qu'il était"_utf8)) {
            EXPECT_EQ(f, Ancien) << issue.message;
        }
        if (Contient(issue.message, "reste entière"_utf8)) {
            EXPECT_EQ(t, Nouveau) << issue.message;
        }
        if (Contient(issue.message, "manque jusqu'à"_utf8) && !Contient(issue.message, "à moins que"_utf8)) {
            EXPECT_EQ(f, std::nullopt) << issue.message;
        }
        if (Contient(issue.message, "manque") || Contient(issue.message, "peut manquer")) {
            EXPECT_TRUE(t == Nouveau || f == Nouveau) << issue.message;
        }
        if (Contient(issue.message, "a été effacée"_utf8)) {
            EXPECT_EQ(t, std::nullopt) << issue.message;
        }
        if (Contient(issue.message, "reste vide")) {
            EXPECT_EQ(t, "") << issue.message;
        }
        if (Contient(issue.message, "a été envoyé directement"_utf8)) {
            EXPECT_EQ(f, Nouveau) << issue.message;
        }
        if (Contient(issue.message, "laissée entière"_utf8)) {
            EXPECT_TRUE(t == Nouveau || f == Nouveau) << issue.message;
        }
        if (Contient(issue.message, "peut être incomplet"_utf8)) {
            EXPECT_EQ(t, Nouveau) << issue.message;
        }
        EXPECT_EQ(s.appels["liste"], c.listes);
        EXPECT_EQ(s.appels["supprime"], c.suppressionsEnvoyees);
        EXPECT_EQ(s.appels["renomme"], c.renommagesEnvoyes);
        EXPECT_EQ(s.appels["sonde"], c.sondesEnvoyees);
        EXPECT_EQ(s.appels["direct"], c.directsEnvoyes);
        EXPECT_EQ(s.savoir.renommages, c.appris.value_or(c.connus));
        if (c.suppressionsApprises) {
            EXPECT_EQ(s.savoir.suppressions, *c.suppressionsApprises);
        }
        if (c.ecrasementsAppris) {
            EXPECT_EQ(s.savoir.ecrasements, *c.ecrasementsAppris);
        }
        if (c.listes == 0) {
            // And one look at the upload whose removal was refused.
            EXPECT_LE(s.appels["regarde"], 2 * (c.renommagesEnvoyes + c.suppressionsEnvoyees) + s.appels["retire"]);
        }
    }
}

// A name listed only in another letter case is not said absent: the server may ignore case.
TEST(RemplacementDistant, ListedNameInAnotherCaseIsNotAbsent)
{
    const std::vector<EntreeVue> entrees = {{"Fichiers.zip", {VueNom::Genre::Fichier, 3}},
                                            {"autre.zip", {VueNom::Genre::Fichier, 4}}};
    EXPECT_EQ(VueDansListe(entrees, "Fichiers.zip").taille, 3);
    EXPECT_EQ(VueDansListe(entrees, "fichiers.zip").genre, VueNom::Genre::Inconnu);
    EXPECT_EQ(VueDansListe(entrees, "absent.zip").genre, VueNom::Genre::Absent);
}

// The whole upload of a file: what the folder is learnt to do before any data is sent, the data
// sent once, and what each kind of account ends with.
TEST(RemplacementDistant, AnUploadLearnsTheFolderBeforeSendingItsData)
{
    const Plan refus{R::Refusee, Plan::Aucun}, perdue{R::SansReponse, Plan::Aucun},
        coupee{R::SansReponse, Plan::Partiel};
    struct Cas {
        const char* nom;
        SavoirDossier savoir = {};
        bool ancien = true;
        bool ecraseRefuse = true, renommageInterdit = false, suppressionInterdite = false, videRefuse = false;
        std::vector<Plan> sondes = {}, donnees = {};
        bool arretAvant = false, regardeEchoue = false, ecritureExclusive = false;
        std::optional<std::string> tempAvant = {};  // what the temporary name holds before
        // Afterwards.
        bool enPlace;
        const char* final;  // the remote file's content; null: absent
        std::vector<std::string> caches = {};  // the hidden files left (each empty)
        std::vector<const char*> dit = {};
        int donneesEnvoyees, directsEnvoyes;
        SavoirDossier appris = {};
    };
    using RS = RenommagesServeur;
    using P = Permission;
    const std::string vide;
    const std::vector<Cas> cas = {
        {.nom = "renames over files", .ecraseRefuse = false, .enPlace = true, .final = "nouveau",
         .donneesEnvoyees = 1, .directsEnvoyes = 0, .appris = {RS::Possibles, P::Accordee, P::Inconnue}},
        {.nom = "renames onto free names only", .enPlace = true, .final = "nouveau", .donneesEnvoyees = 1,
         .directsEnvoyes = 0, .appris = {RS::Possibles, P::Accordee, P::Refusee}},
        {.nom = "no rename: the data sent once, under its name", .renommageInterdit = true, .enPlace = true,
         .final = "nouveau", .dit = {"renommages refusés par le serveur : <f.zip> a été envoyé directement"_utf8},
         .donneesEnvoyees = 0, .directsEnvoyes = 1, .appris = {RS::Refuses, P::Inconnue, P::Inconnue}},
        {.nom = "neither renames nor deletions: the empty trial file stays alone", .renommageInterdit = true,
         .suppressionInterdite = true, .enPlace = true, .final = "nouveau", .caches = {T},
         .dit = {"<.f.zip.0a1b2c3d.part> n'a pas pu être effacée et reste vide"_utf8}, .donneesEnvoyees = 0,
         .directsEnvoyes = 1, .appris = {RS::Refuses, P::Refusee, P::Inconnue}},
        {.nom = "renames onto free names only, no deletion: under its name, the emptied upload alone",
         .suppressionInterdite = true, .enPlace = true, .final = "nouveau", .caches = {T},
         .dit = {"ne renomme pas sur un fichier existant", "reste vide"}, .donneesEnvoyees = 1,
         .directsEnvoyes = 1, .appris = {RS::Possibles, P::Refusee, P::Refusee}},
        {.nom = "renames over files, no deletion", .ecraseRefuse = false, .suppressionInterdite = true, .enPlace = true,
         .final = "nouveau", .donneesEnvoyees = 1, .directsEnvoyes = 0,
         .appris = {RS::Possibles, P::Refusee, P::Inconnue}},
        {.nom = "known to allow nothing else: straight under its name",
         .savoir = {RS::Possibles, P::Refusee, P::Refusee}, .enPlace = true, .final = "nouveau",
         .dit = {"a été envoyé directement"_utf8}, .donneesEnvoyees = 0, .directsEnvoyes = 1,
         .appris = {RS::Possibles, P::Refusee, P::Refusee}},
        {.nom = "a new file", .ancien = false, .enPlace = true, .final = "nouveau", .donneesEnvoyees = 1,
         .directsEnvoyes = 0, .appris = {RS::Possibles, P::Accordee, P::Inconnue}},
        {.nom = "the empty trial file refused", .videRefuse = true, .enPlace = false, .final = "ancien",
         .dit = {"fichier vide d'essai refusé"_utf8, "<f.zip> n'a pas été touché"_utf8}, .donneesEnvoyees = 0,
         .directsEnvoyes = 0},
        {.nom = "the trial rename unanswered", .sondes = {perdue}, .enPlace = false, .final = "ancien",
         .caches = {T}, .dit = {"rien n'a été envoyé"_utf8, "<.f.zip.0a1b2c3d.part> ou <.f.zip.4e5f6a7b.part>"},
         .donneesEnvoyees = 0, .directsEnvoyes = 0},
        {.nom = "the trial rename refused but nothing tells why", .sondes = {refus}, .regardeEchoue = true,
         .enPlace = false,
         .final = "ancien", .dit = {"n'a pas pu être vérifié"_utf8, "rien n'a été envoyé"_utf8}, .donneesEnvoyees = 0,
         .directsEnvoyes = 0, .appris = {RS::Inconnus, P::Inconnue, P::Inconnue}},
        {.nom = "the data cut short", .donnees = {coupee}, .enPlace = false, .final = "ancien",
         .dit = {"aucune réponse"_utf8, "<f.zip> n'a pas été touché"_utf8}, .donneesEnvoyees = 1,
         .directsEnvoyes = 0, .appris = {RS::Possibles, P::Accordee, P::Inconnue}},
        {.nom = "the data cut short, no deletion: the upload emptied", .suppressionInterdite = true,
         .donnees = {coupee}, .enPlace = false, .final = "ancien", .caches = {T},
         .dit = {"<f.zip> n'a pas été touché"_utf8, "reste vide"}, .donneesEnvoyees = 1, .directsEnvoyes = 0,
         .appris = {RS::Possibles, P::Refusee, P::Inconnue}},
        // A whole upload an earlier rename without reply left under the temporary name may still
        // be moved by that rename: it is never written, another name serves.
        {.nom = "a whole upload left under the temporary name", .ecraseRefuse = false,
         .tempAvant = "ancienne copie", .enPlace = true, .final = "nouveau", .caches = {T}, .donneesEnvoyees = 1,
         .directsEnvoyes = 0, .appris = {RS::Possibles, P::Accordee, P::Inconnue}},
        {.nom = "a whole upload left under the temporary name, the client refusing to write over it",
         .ecraseRefuse = false, .ecritureExclusive = true, .tempAvant = "ancienne copie", .enPlace = true,
         .final = "nouveau", .caches = {T}, .donneesEnvoyees = 1, .directsEnvoyes = 0,
         .appris = {RS::Possibles, P::Accordee, P::Inconnue}},
        {.nom = "the same, renames known", .savoir = {RS::Possibles, P::Accordee, P::Inconnue}, .ecraseRefuse = false,
         .ecritureExclusive = true, .tempAvant = "ancienne copie", .enPlace = true, .final = "nouveau",
         .caches = {T}, .donneesEnvoyees = 1, .directsEnvoyes = 0, .appris = {RS::Possibles, P::Accordee, P::Inconnue}},
        {.nom = "a whole upload left under the temporary name, no rename over files nor deletion",
         .suppressionInterdite = true, .ecritureExclusive = true, .tempAvant = "ancienne copie", .enPlace = true,
         .final = "nouveau", .caches = {T, ".f.zip.4e5f6a7b.part"}, .dit = {"reste vide"}, .donneesEnvoyees = 1,
         .directsEnvoyes = 1, .appris = {RS::Possibles, P::Refusee, P::Refusee}},
        {.nom = "an empty file left under the temporary name is taken up", .ecraseRefuse = false,
         .tempAvant = "", .enPlace = true, .final = "nouveau", .donneesEnvoyees = 1, .directsEnvoyes = 0,
         .appris = {RS::Possibles, P::Accordee, P::Inconnue}},
        {.nom = "stopped before anything", .arretAvant = true, .enPlace = false, .final = "ancien",
         .dit = {"Transfert annulé"_utf8, "rien n'a été envoyé"_utf8}, .donneesEnvoyees = 0, .directsEnvoyes = 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Serveur s;
        s.local = "nouveau";
        if (c.ancien)
            s.fichiers[F] = "ancien";
        s.savoir = c.savoir;
        s.ecraseRefuse = c.ecraseRefuse;
        s.renommageInterdit = c.renommageInterdit;
        s.suppressionInterdite = c.suppressionInterdite;
        s.videRefuse = c.videRefuse;
        s.sondes = c.sondes;
        s.donnees = c.donnees;
        s.arret = c.arretAvant;
        s.regardeEchoue = c.regardeEchoue;
        s.ecritureExclusive = c.ecritureExclusive;
        if (c.tempAvant)
            s.fichiers[T] = *c.tempAvant;

        const IssueRemplacement issue = EnvoieRemplacant(s, F);
        s.AppliqueTardifs();

        EXPECT_EQ(issue.enPlace, c.enPlace) << issue.message;
        EXPECT_EQ(s.Contenu(F), c.final ? std::optional<std::string>(c.final) : std::nullopt) << issue.message;
        std::vector<std::string> caches;
        for (const auto& [nom, contenu] : s.fichiers)
            if (Serveur::Cache(nom)) {
                caches.push_back(nom);
                EXPECT_EQ(contenu, nom == T && c.tempAvant ? *c.tempAvant : vide) << nom << " was written";
            }
        EXPECT_EQ(caches, c.caches) << issue.message;
        for (const char* fragment : c.dit)
            EXPECT_TRUE(Contient(issue.message, fragment)) << fragment << "\n" << issue.message;
        EXPECT_EQ(s.appels["donnees"], c.donneesEnvoyees);
        EXPECT_EQ(s.appels["direct"], c.directsEnvoyes);
        EXPECT_EQ(s.savoir, c.appris);
        // The trial and the clean-up cost a handful of commands.
        EXPECT_LE(s.appels["vide"] + s.appels["sonde"] + s.appels["retire"], 8);
    }
}

// Publication after publication on accounts that may not delete: every file is replaced, and no
// more than one hidden file of an upload stays beside each remote name, whatever the number of
// publications.
TEST(RemplacementDistant, AccountsThatMayNotDeleteNeverPileUpHiddenFiles)
{
    const std::vector<std::string> noms = {"index.php", "fichiers_sources.zip", "style.css"};
    for (const bool ecraseRefuse : {true, false}) {
        for (const bool renommageInterdit : {false, true}) {
            SCOPED_TRACE(std::string(ecraseRefuse ? "renames onto free names only" : "renames over files") +
                         (renommageInterdit ? ", no rename" : ""));
            Serveur s;
            s.ecraseRefuse = ecraseRefuse;
            s.renommageInterdit = renommageInterdit;
            s.suppressionInterdite = true;
            for (const std::string& nom : noms)
                s.fichiers[nom] = "v0";
            for (int publication = 1; publication <= 4; ++publication) {
                s.savoir = {};  // a new connection
                s.local = "v" + std::to_string(publication);
                for (const std::string& nom : noms) {
                    const IssueRemplacement issue = EnvoieRemplacant(s, nom);
                    EXPECT_TRUE(issue.enPlace) << nom << ": " << issue.message;
                    EXPECT_EQ(s.Contenu(nom), s.local) << nom;
                }
                for (const std::string& nom : noms) {
                    int caches = 0;
                    for (const auto& [n, contenu] : s.fichiers)
                        caches += Serveur::Cache(n) && n.starts_with("." + nom + ".");
                    EXPECT_LE(caches, 1) << nom << " after publication " << publication;
                }
            }
        }
    }
}

// The temporary name is one per remote name, and the trial's other name is never it.
TEST(RemplacementDistant, TemporaryNamesAreOnePerName)
{
    EXPECT_EQ(NomTemporaireEnvoi("index.php"), NomTemporaireEnvoi("index.php"));
    EXPECT_NE(NomTemporaireEnvoi("index.php"), NomTemporaireEnvoi("index.php3"));
    // Names alike in their first 240 bytes differ by their digits.
    EXPECT_NE(NomTemporaireEnvoi(std::string(250, 'x') + "1"), NomTemporaireEnvoi(std::string(250, 'x') + "2"));
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(NomSondeEnvoi("index.php"), NomTemporaireEnvoi("index.php"));
}
