// The upload rule against a simulated server: every answer of every command (done, refused, no
// reply and carried out at once, one or three commands later, after the publication, after the
// next one, or never, the owner's stop during it or right after it), on servers of every kind,
// from every state before, the folder emptied first or not, for one publication, two in a row and
// two at once, of one program folder, two, or one without a key; then, once every late effect has
// landed, what each remote name holds is checked against what each report's fields and each of
// its sentences said.
#include <gtest/gtest.h>

#include <ucontext.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/RemplacementDistant.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"

using namespace plat::litteraux;

using namespace plat;

namespace {

using R = ReponseDistante;

const std::string F = "f.zip", G = "g.zip";
const std::optional<std::string> CleA = std::string(32, 'a'), CleB = std::string(32, 'b');

// What a file of the simulated server holds: a source and whether only part of it.
constexpr int SourceVide = 0, SourceAncienne = 1, SourcePrecedente = 2, SourceUtilisateur = 3;
constexpr int SourceAbsent = -1, SourceDossier = -2;
int SourceEnvoi(int publication) { return 10 + publication; }

struct Contenu {
    int source = SourceVide;
    bool partiel = false;
    auto operator<=>(const Contenu&) const = default;
};

std::string Decrit(const Contenu& c)
{
    switch (c.source) {
    case SourceVide: return "vide";
    case SourceAncienne: return "ancien";
    case SourcePrecedente: return "copie précédente"_utf8;
    case SourceUtilisateur: return "fichier de l'utilisateur";
    case SourceAbsent: return "absent";
    case SourceDossier: return "dossier";
    default: return "envoi " + std::to_string(c.source - 10) + (c.partiel ? " partiel" : "");
    }
}

// A kind of server: what it lets the account do, and how it shows a folder.
struct Droits {
    const char* nom;
    bool renomme = true;           // renames at all
    bool ecrase = true;            // a rename over an existing file
    bool nonVidesFixes = false;    // renames of non-empty files refused
    bool versVisibles = true;      // renames onto names not beginning with "."
    bool supprime = true;
    bool cree = true;              // new names (existing files stay writable)
    bool caches = true;            // names beginning with "."
    bool regarde = true;           // stat, MLST or SIZE (else the client looks in the listing)
    enum class Liste { Honnete, Plafonnee, SansCaches } liste = Liste::Honnete;
    bool listeAvecCaches = false;  // SansCaches: a listing asked with its hidden names shows them
};

using L = Droits::Liste;
const Droits Serveurs[] = {
    {.nom = "tout permis"},
    {.nom = "ne renomme pas sur un fichier existant", .ecrase = false},
    {.nom = "renommages refusés"_utf8, .renomme = false},
    {.nom = "suppressions refusées"_utf8, .supprime = false},
    {.nom = "ni écrasement ni suppression"_utf8, .ecrase = false, .supprime = false},
    {.nom = "renommages de fichiers non vides refusés"_utf8, .nonVidesFixes = true},
    {.nom = "ni suppression ni renommage de fichiers non vides", .nonVidesFixes = true, .supprime = false},
    {.nom = "renommages vers un nom visible refusés"_utf8, .versVisibles = false},
    {.nom = "fichiers cachés refusés"_utf8, .caches = false},
    {.nom = "création refusée"_utf8, .cree = false},
    {.nom = "ni stat ni SIZE", .regarde = false},
    {.nom = "liste plafonnée, sans SIZE"_utf8, .regarde = false, .liste = L::Plafonnee},
    {.nom = "liste sans fichiers cachés, sans SIZE"_utf8, .regarde = false, .liste = L::SansCaches},
    {.nom = "liste sans fichiers cachés sauf demandés, avec SIZE"_utf8, .liste = L::SansCaches, .listeAvecCaches = true},
};

// What one command gets.
enum class Sort : uint8_t {
    Normal,            // carried out, answered
    Refus,             // refused (before any data, for a write)
    RefusApres,        // a write refused once part of its data was written
    Plein,             // a write refused before any data, the disk full
    Perdue,            // carried out at once, no reply
    Tard,              // carried out after the next command (of any client), no reply
    TardTrois,         // carried out after the next three commands, no reply
    ApresPublication,  // carried out once its publication ended, no reply
    ApresTout,         // carried out once every publication ended, no reply
    Jamais,            // never carried out, no reply
    Coupee,            // a write cut: part of its data written, no reply
    Arret,             // the owner's stop during it: carried out, no reply
    ArretJamais,       // the owner's stop during it: never carried out
    ArretApres,        // carried out, answered, then the owner's stop before the next command
};

const char* NomSort(Sort s)
{
    static const char* const noms[] = {"normale", "refusée"_utf8, "refusée après une partie des données"_utf8,
                                       "refusée, disque plein"_utf8, "perdue",
                                       "faite une commande plus tard", "faite trois commandes plus tard",
                                       "faite après sa publication"_utf8,
                                       "faite à la fin"_utf8, "jamais faite", "coupée"_utf8, "arrêt (faite)"_utf8,
                                       "arrêt (jamais faite)"_utf8, "faite, puis arrêt"_utf8};
    return noms[static_cast<int>(s)];
}

enum class Verbe : uint8_t { Ecrit, Renomme, Supprime, Regarde, Liste };

// `etendus`: also a late effect three commands on and a stop between two commands (drawn paths
// take them, and the first fault of enumerations of up to two).
const std::vector<Sort>& SortsDe(Verbe v, bool etendus = true)
{
    static const std::vector<Sort> ecriture = {Sort::Refus, Sort::RefusApres, Sort::Plein, Sort::Perdue, Sort::Tard,
                                               Sort::ApresPublication, Sort::ApresTout, Sort::Jamais,
                                               Sort::Coupee, Sort::Arret, Sort::ArretJamais};
    static const std::vector<Sort> commande = {Sort::Refus, Sort::Perdue, Sort::Tard, Sort::ApresPublication,
                                               Sort::ApresTout, Sort::Jamais, Sort::Arret, Sort::ArretJamais};
    static const std::vector<Sort> regard = {Sort::Jamais, Sort::Arret};
    static const auto etend = [](std::vector<Sort> v, bool tardif) {
        if (tardif)
            v.push_back(Sort::TardTrois);
        v.push_back(Sort::ArretApres);
        return v;
    };
    static const std::vector<Sort> ecritureEtendue = etend(ecriture, true), commandeEtendue = etend(commande, true),
                                   regardEtendu = etend(regard, false);
    if (v == Verbe::Ecrit)
        return etendus ? ecritureEtendue : ecriture;
    if (v == Verbe::Regarde || v == Verbe::Liste)
        return etendus ? regardEtendu : regard;
    return etendus ? commandeEtendue : commande;
}

// Whether a command so answered got no reply.
bool SansReponse(Sort s)
{
    return s != Sort::Normal && s != Sort::Refus && s != Sort::RefusApres && s != Sort::Plein && s != Sort::ArretApres;
}

// Where the faults of a path fall: command number (from 0, across every client) and what it gets.
using Fautes = std::vector<std::pair<int, Sort>>;

struct Entree {
    bool dossier = false;
    Contenu contenu;
};

bool Cache(const std::string& nom) { return !nom.empty() && nom[0] == '.'; }

// A server's answer: a refusal says whether the name was not there.
struct Rep {
    R r = R::Refusee;
    bool introuvable = false;
};
const Rep Fait{R::Faite}, Refus{R::Refusee}, Introuvable{R::Refusee, true};
// The refusals, as the server words them.
const std::string RefusSimple = "550 refusé"_utf8, RefusPlein = "452 disque plein",
                  RefusIntrouvable = "550 No such file or directory.";

// The server: its folder, and the effects of commands still to land.
class Serveur {
public:
    explicit Serveur(const Droits& d) : d_(d) {}

    std::map<std::string, Entree> noms;
    // Each hidden name's data writers (publications).
    std::map<std::string, std::set<int>> ecrivains;

    Rep Ecrit(const std::string& nom, Contenu c, bool exclusif, bool& occupee, int publication)
    {
        occupee = false;
        const auto i = noms.find(nom);
        if (i != noms.end() && i->second.dossier)
            return Refus;
        if (i == noms.end() && (!d_.cree || (!d_.caches && Cache(nom))))
            return Refus;
        if (i != noms.end() && exclusif) {
            occupee = true;
            return Refus;
        }
        noms[nom] = {false, c};
        if (c.source != SourceVide && Cache(nom))
            ecrivains[nom].insert(publication);
        return Fait;
    }
    Rep Renomme(const std::string& de, const std::string& vers)
    {
        const auto i = noms.find(de);
        if (i == noms.end())
            return Introuvable;
        if (!d_.renomme || i->second.dossier)
            return Refus;
        const auto j = noms.find(vers);
        if (j != noms.end() && (j->second.dossier || !d_.ecrase))
            return Refus;
        if ((d_.nonVidesFixes && i->second.contenu.source != SourceVide) || (!d_.versVisibles && !Cache(vers)))
            return Refus;
        const Entree e = i->second;
        noms.erase(i);
        noms[vers] = e;
        return Fait;
    }
    Rep Supprime(const std::string& nom)
    {
        const auto i = noms.find(nom);
        if (i == noms.end())
            return Introuvable;
        if (!d_.supprime || i->second.dossier)
            return Refus;
        noms.erase(i);
        return Fait;
    }
    VueNom Voit(const std::string& nom) const
    {
        const auto i = noms.find(nom);
        if (i == noms.end())
            return {VueNom::Genre::Absent, -1};
        if (i->second.dossier)
            return {VueNom::Genre::Dossier, -1};
        return {VueNom::Genre::Fichier, i->second.contenu.source == SourceVide ? 0 : 100};
    }
    std::vector<std::string> Liste(bool avecCaches = false) const
    {
        std::vector<std::string> l;
        for (const auto& [nom, e] : noms) {
            if (d_.liste == Droits::Liste::SansCaches && Cache(nom) && !(avecCaches && d_.listeAvecCaches))
                continue;
            if (d_.liste == Droits::Liste::Plafonnee && l.size() == 2)
                break;
            l.push_back(nom);
        }
        return l;
    }

    // Late effects: after a number of further commands, after a publication, or at the end.
    void Plus(std::function<void()> effet, Sort quand, int publication)
    {
        tardifs_.push_back({quand == Sort::Tard ? 1 : quand == Sort::TardTrois ? 3 : -1, quand, publication, std::move(effet)});
    }
    void ApresCommande()
    {
        Atterrit([](Tardif& t) { return t.restant >= 0 && --t.restant < 0; });
    }
    void FinPublication(int publication)
    {
        Atterrit([&](const Tardif& t) { return t.quand != Sort::ApresTout && t.publication == publication; });
    }
    void Fin()
    {
        Atterrit([](const Tardif&) { return true; });
    }
    const Droits& D() const { return d_; }

private:
    struct Tardif {
        int restant;
        Sort quand;
        int publication;
        std::function<void()> effet;
    };
    const Droits& d_;
    std::vector<Tardif> tardifs_;

    template <typename Pred>
    void Atterrit(Pred pred)
    {
        std::vector<std::function<void()>> dus;
        for (auto i = tardifs_.begin(); i != tardifs_.end();) {
            if (pred(*i)) {
                dus.push_back(std::move(i->effet));
                i = tardifs_.erase(i);
            } else {
                ++i;
            }
        }
        for (auto& e : dus)
            e();
    }
};

// The faults of a path, and every command sent (verb, publication), for the paths that follow.
struct Plan {
    Fautes fautes;
    std::vector<std::pair<Verbe, int>> commandes;
    Sort Prochain(Verbe v, int publication)
    {
        const int i = static_cast<int>(commandes.size());
        commandes.emplace_back(v, publication);
        for (const auto& [p, s] : fautes)
            if (p == i)
                return s;
        return Sort::Normal;
    }
};

// A publication run on a stack of its own, which gives the hand back before each of its commands:
// two of them interleave their commands on one thread, in an order the test chooses.
class Fibre {
public:
    // `pile`: TaillePile bytes that no other live fibre uses.
    Fibre(std::function<void()> corps, char* pile) : corps_(std::move(corps)), pile_(pile)
    {
        getcontext(&contexte_);
        contexte_.uc_stack.ss_sp = pile_;
        contexte_.uc_stack.ss_size = TaillePile;
        contexte_.uc_link = nullptr;
        const auto adresse = reinterpret_cast<uintptr_t>(this);
        makecontext(&contexte_, reinterpret_cast<void (*)()>(&Fibre::Entree), 2, static_cast<unsigned>(adresse >> 32),
                    static_cast<unsigned>(adresse));
    }
    Fibre(const Fibre&) = delete;
    Fibre& operator=(const Fibre&) = delete;

    bool Finie() const { return finie_; }
    // Runs the fibre until it gives the hand back or ends.
    void Reprend()
    {
        void* faux = nullptr;
        DebutBascule(&faux, pile_, TaillePile);
        swapcontext(&appelant_, &contexte_);
        FinBascule(faux, nullptr, nullptr);
    }
    // From inside the fibre: back to the one that resumed it.
    void Cede()
    {
        void* faux = nullptr;
        DebutBascule(&faux, basAppelant_, tailleAppelant_);
        swapcontext(&contexte_, &appelant_);
        FinBascule(faux, &basAppelant_, &tailleAppelant_);
    }

    static constexpr size_t TaillePile = 1 << 18;

private:
    std::function<void()> corps_;
    char* pile_;
    ucontext_t contexte_{}, appelant_{};
    bool finie_ = false;
    const void* basAppelant_ = nullptr;
    size_t tailleAppelant_ = 0;

    static void Entree(unsigned haut, unsigned bas)
    {
        auto* f = reinterpret_cast<Fibre*>((static_cast<uintptr_t>(haut) << 32) | bas);
        FinBascule(nullptr, &f->basAppelant_, &f->tailleAppelant_);
        f->corps_();
        f->finie_ = true;
        DebutBascule(nullptr, f->basAppelant_, f->tailleAppelant_);
        setcontext(&f->appelant_);
    }
    // AddressSanitizer follows the switches of stack.
    static void DebutBascule(void** faux, const void* bas, size_t taille)
    {
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_start_switch_fiber(faux, bas, taille);
#else
        (void)faux, (void)bas, (void)taille;
#endif
    }
    static void FinBascule(void* faux, const void** bas, size_t* taille)
    {
#ifdef __SANITIZE_ADDRESS__
        __sanitizer_finish_switch_fiber(faux, bas, taille);
#else
        (void)faux, (void)bas, (void)taille;
#endif
    }
};

// The lock of each program folder (by key) on the clean-up of earlier copies: the publication
// holding it, taken without waiting, held until it ends.
using Verrous = std::map<std::string, int>;

// What a publication met, for its report's causes.
struct Faits {
    std::set<std::string> refus;  // the refusals' replies
    bool sansReponse = false;     // a command got no reply
    bool arret = false;           // the owner's stop
};

// A client of the server: an FTP-like one (no exclusive write) or an SFTP-like one.
class Client final : public TransportRemplacement {
public:
    // `dossier`: the program folder, whose lock the clean-up takes (its key's name by default).
    Client(Serveur& s, Plan& plan, int publication, bool exclusif, std::optional<std::string> cle, Fibre* fibre,
           Verrous* verrous = nullptr, std::string dossier = {})
        : s_(s), plan_(plan), publication_(publication), exclusif_(exclusif), cle_(std::move(cle)), fibre_(fibre),
          verrous_(verrous), dossier_(dossier.empty() && cle_ ? *cle_ : std::move(dossier))
    {
    }
    ~Client() override
    {
        if (verrous_ && verrous_->contains(dossier_) && verrous_->at(dossier_) == publication_)
            verrous_->erase(dossier_);
    }

    std::vector<std::string> fautesDeRegle;
    // Data writes that put bytes on the line, by file (its name, or a hidden name made from it).
    std::map<std::string, int> envoisDeDonnees;
    Faits faits;

    // The folder's emptying before the uploads (not the rule's): its listing, and the deletion of
    // a file it showed.
    bool ListeVidage(std::vector<std::string>& noms)
    {
        return Regard(Verbe::Liste, [&] { noms = s_.Liste(); });
    }
    IssueCommande Efface(const std::string& nom)
    {
        return Commande(Verbe::Supprime, [s = &s_, nom](bool) { return s->Supprime(nom); }, false);
    }

    IssueCommande Ecrit(const std::string& nom, bool vide, bool exclusif, long long& envoyes) override
    {

        if (!vide && arret_)
            fautesDeRegle.push_back("données envoyées après l'arrêt"_utf8);
        const Contenu c{vide ? SourceVide : SourceEnvoi(publication_)};
        const bool excl = exclusif && exclusif_;
        // Late effects outlive the client: they hold the server and values only.
        auto occupee = std::make_shared<bool>(false);
        auto effet = [s = &s_, nom, c, excl, occupee, p = publication_](bool partiel) -> Rep {
            Contenu ecrit = c;
            ecrit.partiel = partiel && c.source != SourceVide;
            return s->Ecrit(nom, ecrit, excl, *occupee, p);
        };
        IssueCommande issue = Commande(Verbe::Ecrit, effet, true);
        issue.occupee = issue.reponse == R::Refusee && *occupee;
        // Bytes went on the line unless the write was refused before its data.
        if (!vide && !(issue.reponse == R::Refusee && issue.avantDonnees))
            ++envoisDeDonnees[nom == G || nom.starts_with("." + G + ".") ? G : F];
        envoyes = issue.reponse == R::Faite ? (vide ? 0 : 100) : -1;
        return issue;
    }
    IssueCommande Renomme(const std::string& de, const std::string& vers) override
    {
        if (de == F || de == G)
            fautesDeRegle.push_back("le fichier renommé"_utf8);
        if ((vers == F || vers == G) && arret_)
            fautesDeRegle.push_back("renommage sur le fichier après l'arrêt"_utf8);
        return Commande(Verbe::Renomme, [s = &s_, de, vers](bool) { return s->Renomme(de, vers); }, false);
    }
    IssueCommande Supprime(const std::string& nom) override
    {
        if (nom == F || nom == G)
            fautesDeRegle.push_back("le fichier supprimé"_utf8);
        return Commande(Verbe::Supprime, [s = &s_, nom](bool) { return s->Supprime(nom); }, false);
    }
    VueNom Regarde(const std::string& nom) override
    {
        if (!s_.D().regarde) {
            if (Cache(nom))
                return {};
            std::vector<std::string> noms;
            if (!Liste(noms))
                return {};
            return std::find(noms.begin(), noms.end(), nom) != noms.end() ? s_.Voit(nom) : VueNom{VueNom::Genre::Absent, -1};
        }
        VueNom vue;
        Regard(Verbe::Regarde, [&] { vue = s_.Voit(nom); });
        return vue;
    }
    bool Liste(std::vector<std::string>& noms) override
    {
        return Regard(Verbe::Liste, [&] { noms = s_.Liste(); });
    }
    bool ListeAvecCaches(std::vector<std::string>& noms) override
    {
        return Regard(Verbe::Liste, [&] { noms = s_.Liste(true); });
    }
    bool ArretDemande() const override { return arret_; }
    std::string RaisonArret() const override { return "Transfert annulé"_utf8; }
    SavoirDossier& Savoir() override { return savoir_; }
    const std::optional<std::string>& Cle() const override { return cle_; }
    bool NettoyagePermis() override
    {
        if (!cle_)
            return false;
        if (!verrous_)
            return true;
        return verrous_->try_emplace(dossier_, publication_).first->second == publication_;
    }
    std::string Tirage(size_t chiffres) override
    {
        char t[32];
        std::snprintf(t, sizeof t, "%02x%010x", publication_, tirages_++);
        return std::string(t) + std::string(chiffres > 12 ? chiffres - 12 : 0, 'e');
    }

private:
    Serveur& s_;
    Plan& plan_;
    int publication_;
    bool exclusif_;
    std::optional<std::string> cle_;
    Fibre* fibre_;
    Verrous* verrous_;
    std::string dossier_;
    bool arret_ = false;
    SavoirDossier savoir_;
    unsigned tirages_ = 0;

    // One command under its plan. The effect is evaluated when it lands.
    template <typename Effet>
    IssueCommande Commande(Verbe v, Effet effet, bool ecriture)
    {
        if (fibre_)
            fibre_->Cede();
        const Sort sort = plan_.Prochain(v, publication_);
        IssueCommande issue{R::SansReponse, "pas de réponse"_utf8};
        bool apres = false, introuvable = false;
        switch (sort) {
        case Sort::Normal:
        case Sort::ArretApres: {
            const Rep r = effet(false);
            issue.reponse = r.r;
            introuvable = r.introuvable;
            arret_ = arret_ || sort == Sort::ArretApres;
            break;
        }
        case Sort::Refus:
            issue.reponse = R::Refusee;
            break;
        case Sort::Plein:
            issue.reponse = R::Refusee;
            issue.disquePlein = issue.pleinPossible = true;
            break;
        case Sort::RefusApres:
            // Refused after part of the data, where the write began at all.
            apres = effet(true).r == R::Faite;
            issue.reponse = R::Refusee;
            break;
        case Sort::Perdue:
            effet(false);
            break;
        case Sort::Tard:
        case Sort::TardTrois:
        case Sort::ApresPublication:
        case Sort::ApresTout:
            s_.Plus([effet]() mutable { effet(false); }, sort, publication_);
            break;
        case Sort::Jamais:
            break;
        case Sort::Coupee:
            effet(true);
            break;
        case Sort::Arret:
            effet(false);
            arret_ = true;
            break;
        case Sort::ArretJamais:
            arret_ = true;
            break;
        }
        if (issue.reponse == R::Refusee) {
            // SFTP says so; an FTP client knows it only from a look at the name after the refusal.
            issue.introuvable = introuvable && (exclusif_ || s_.D().regarde);
            issue.raison = issue.disquePlein ? RefusPlein : introuvable ? RefusIntrouvable : RefusSimple;
            issue.avantDonnees = ecriture && !apres;
            faits.refus.insert(issue.raison);
        } else if (issue.reponse == R::Faite) {
            issue.raison.clear();
        }
        faits.sansReponse = faits.sansReponse || SansReponse(sort);
        faits.arret = faits.arret || arret_;
        s_.ApresCommande();
        return issue;
    }
    template <typename Lecture>
    bool Regard(Verbe v, Lecture lecture)
    {
        if (fibre_)
            fibre_->Cede();
        const Sort sort = plan_.Prochain(v, publication_);
        if (sort == Sort::Normal || sort == Sort::ArretApres)
            lecture();
        if (sort == Sort::Arret || sort == Sort::ArretApres)
            arret_ = true;
        faits.sansReponse = faits.sansReponse || SansReponse(sort);
        faits.arret = faits.arret || arret_;
        s_.ApresCommande();
        return sort == Sort::Normal || sort == Sort::ArretApres;
    }
};

// What the folder holds before the first publication.
enum class Avant {
    Absent,
    Ancien,
    Dossier,
    CopieEnSuspens,  // an earlier upload's copy whose rename onto the file lands after this publication
    CopieVide,       // an earlier upload's copy, emptied
    FichierUtilisateur,  // a file of the user's under a name that looks like a copy
    Essais,          // the trial's two names (an account that may not delete)
};

const char* NomAvant(Avant a)
{
    static const char* const noms[] = {"absent", "ancien", "dossier", "copie en suspens", "copie vidée"_utf8,
                                       "fichier de l'utilisateur", "essais restés"_utf8};
    return noms[static_cast<int>(a)];
}

const std::string CopiePrecedente = NomCopie(F, "c0ffee000000", CleA);
const std::string NomUtilisateur = "." + F + ".0123456789ab0123456789ab.part";


enum class Forme { Une, DeuxDeSuite, DeuxEnMeme };
// The program folders of the publications: one (its key), two, two copies of one (one key, a lock
// each), or one without a key.
enum class Cles { Une, Deux, Copies, Aucune };

struct Scenario {
    const Droits* droits;
    bool exclusif;
    Avant avant;  // of F
    Forme forme;
    std::vector<int> motif;  // DeuxEnMeme: whose command comes next, in turn
    // Each publication uploads G (an old file) then F over one connection.
    bool deuxFichiers = false;
    Cles cles = Cles::Une;
    // Each publication first empties the folder: lists it, deletes each of its files it shows.
    bool effacement = false;
    // Another client deletes f.zip between the first emptying's listing and its deletion.
    bool autreEfface = false;
    std::vector<std::string> Fichiers() const { return deuxFichiers ? std::vector<std::string>{G, F} : std::vector<std::string>{F}; }
    std::optional<std::string> Cle(int publication) const
    {
        return cles == Cles::Aucune ? std::nullopt : cles == Cles::Deux && publication == 2 ? CleB : CleA;
    }
    std::string Decrit() const
    {
        std::string d = std::string(droits->nom) + (exclusif ? ", SFTP" : ", FTP") + ", avant : " + NomAvant(avant);
        d += forme == Forme::Une ? ", une publication" : forme == Forme::DeuxDeSuite ? ", deux de suite" : ", deux à la fois"_utf8;
        if (forme == Forme::DeuxEnMeme) {
            d += " (tour :";
            for (const int qui : motif)
                d += " " + std::to_string(qui + 1);
            d += ")";
        }
        if (forme != Forme::Une && cles == Cles::Une)
            d += ", un dossier du programme";
        d += cles == Cles::Deux     ? ", deux dossiers du programme"
             : cles == Cles::Copies ? ", deux copies d'un dossier du programme"
             : cles == Cles::Aucune ? ", sans clé"_utf8
                                    : "";
        d += effacement ? ", dossier vidé avant"_utf8 : "";
        d += autreEfface ? ", f.zip supprimé par un autre client entre la liste et la suppression"_utf8 : "";
        return d + (deuxFichiers ? ", g.zip puis f.zip" : "");
    }
};

// What the rule cannot do: the cases the checks below let happen, each said in the README's list
// of the upload rule's limits in the words of `LimitesDites`, and nowhere else accepted.
enum class Limite : uint8_t {
    CopiesDAutrui,
    ListeNonCrue,
    UnDossierEnMeme,
    RenommageTardif,
    EnvoiDouble,
    CopiePriseSansRegard,
};

const std::vector<std::pair<Limite, std::string>>& LimitesDites()
{
    static const std::vector<std::pair<Limite, std::string>> dites = {
        {Limite::CopiesDAutrui,
         "the copies another program folder or machine left, or a program folder without a key, are never set "
         "aside: their rename without reply may still replace a newer file;"},
        {Limite::ListeNonCrue,
         "where the folder's listing cannot be believed whole, the copies earlier uploads left are not looked "
         "for, and the journal says that an older content may come back;"},
        {Limite::UnDossierEnMeme,
         "two publications at once from one program folder, or from copies of it: either may set aside a copy "
         "the other's journal says stays;"},
        {Limite::RenommageTardif,
         "where the copy cannot be looked at (FTP without MLST or SIZE) or renamed (a server that renames no "
         "file with data), one rename without reply leaves the file to take the upload later, as the journal "
         "says;"},
        {Limite::EnvoiDouble,
         "on a server that renames empty files but not files with data, or not onto a visible name, the first "
         "file of each folder and connection is sent twice;"},
        {Limite::CopiePriseSansRegard,
         "where the copy cannot be looked at (FTP without MLST or SIZE), one that a publication from a copy of the "
         "program folder took at once is taken for a refused rename: the file then goes straight under its name."},
    };
    return dites;
}

// Whether `limite` may show in `sc`. CopiesDAutrui: of the copies publication `de` left (0: the
// upload before the first), as publication `par` sees them.
bool Acceptee(Limite limite, const Scenario& sc, int de = 0, int par = 0)
{
    const Droits& d = *sc.droits;
    switch (limite) {
    case Limite::CopiesDAutrui: {
        const std::optional<std::string> cle = de == 0 ? CleA : sc.Cle(de);
        return !sc.Cle(par) || sc.Cle(par) != cle;
    }
    case Limite::ListeNonCrue:
        return !d.caches || !d.cree || d.liste == L::Plafonnee || (d.liste == L::SansCaches && !d.listeAvecCaches);
    case Limite::UnDossierEnMeme:
        return sc.forme == Forme::DeuxEnMeme && sc.Cle(1) && sc.Cle(1) == sc.Cle(2);
    case Limite::RenommageTardif:
        return !d.renomme || d.nonVidesFixes || !d.regarde;
    case Limite::EnvoiDouble:
        return !d.versVisibles || d.nonVidesFixes;
    case Limite::CopiePriseSansRegard:
        return sc.forme == Forme::DeuxEnMeme && sc.cles == Cles::Copies && !d.regarde;
    }
    return false;
}

struct Bilan {
    // By publication (from 0), by file.
    std::vector<std::map<std::string, IssueRemplacement>> issues;
    std::vector<std::map<std::string, Effacement>> effacements;
    std::vector<std::set<std::string>> introuvables;  // files the emptying's deletion found gone, as answered
    std::vector<std::map<std::string, Contenu>> debuts;  // what each file held as the publication began
    std::vector<Faits> faits;
    // After each publication (in a row), after both (at once).
    std::vector<std::map<std::string, Entree>> instantanes;
    std::map<std::string, Entree> fin;
    std::map<std::string, std::set<int>> ecrivains;
    std::vector<std::pair<Verbe, int>> commandes;
    std::vector<std::string> fautesDeRegle;
    std::vector<std::map<std::string, int>> envoisDeDonnees;  // by publication (from 1) and file
    Fautes fautes;
};

void Prepare(Serveur& s, Avant a, bool deuxFichiers)
{
    if (deuxFichiers)
        s.noms[G] = {false, {SourceAncienne}};
    if (a == Avant::Absent)
        return;
    if (a == Avant::Dossier) {
        s.noms[F] = {true, {}};
        return;
    }
    s.noms[F] = {false, {SourceAncienne}};
    switch (a) {
    case Avant::CopieEnSuspens:
        s.noms[CopiePrecedente] = {false, {SourcePrecedente}};
        s.Plus([&s] { s.Renomme(CopiePrecedente, F); }, Sort::ApresPublication, 1);
        break;
    case Avant::CopieVide:
        s.noms[CopiePrecedente] = {false, {SourceVide}};
        break;
    case Avant::FichierUtilisateur:
        s.noms[NomUtilisateur] = {false, {SourceUtilisateur}};
        break;
    case Avant::Essais:
        s.noms[NomEssai(1, CleA)] = {false, {SourceVide}};
        s.noms[NomEssai(2, CleA)] = {false, {SourceVide}};
        break;

    default:
        break;
    }
}

using Contenus = std::set<Contenu>;

Contenu Dans(const std::map<std::string, Entree>& noms, const std::string& fichier)
{
    const auto i = noms.find(fichier);
    if (i == noms.end())
        return {SourceAbsent};
    return i->second.dossier ? Contenu{SourceDossier} : i->second.contenu;
}

Bilan Execute(const Scenario& sc, const Fautes& fautes)
{
    Serveur s(*sc.droits);
    Prepare(s, sc.avant, sc.deuxFichiers);
    Plan plan{fautes, {}};
    Bilan b;
    b.fautes = fautes;
    b.envoisDeDonnees.resize(4);
    const size_t n = sc.forme == Forme::Une ? 1 : 2;
    b.effacements.resize(n);
    b.introuvables.resize(n);
    b.debuts.resize(n);
    b.faits.resize(n);
    Verrous verrous;
    auto publie = [&](int publication, Fibre* fibre) {
        Client c(s, plan, publication, sc.exclusif, sc.Cle(publication), fibre, &verrous,
                 sc.cles == Cles::Copies ? "copie " + std::to_string(publication) : std::string());
        std::map<std::string, Contenu>& debut = b.debuts[publication - 1];
        for (const std::string& fichier : sc.Fichiers())
            debut[fichier] = Dans(s.noms, fichier);
        std::map<std::string, Effacement>& effaces = b.effacements[publication - 1];
        std::vector<std::string> liste;
        if (sc.effacement && c.ListeVidage(liste))
            for (const std::string& fichier : sc.Fichiers()) {
                const auto i = s.noms.find(fichier);
                if (std::find(liste.begin(), liste.end(), fichier) == liste.end() || i == s.noms.end() ||
                    i->second.dossier)
                    continue;
                if (sc.autreEfface && fichier == F && publication == 1)
                    s.noms.erase(i);
                const IssueCommande suppression = c.Efface(fichier);
                if (suppression.reponse == R::Refusee && suppression.introuvable)
                    b.introuvables[publication - 1].insert(fichier);
                effaces[fichier] = EffacementSelon(suppression);
            }
        std::map<std::string, IssueRemplacement> issues;
        for (const std::string& fichier : sc.Fichiers())
            issues[fichier] = EnvoieRemplacant(c, fichier, effaces.contains(fichier) ? effaces[fichier] : Effacement::Aucun);
        for (std::string& f : c.fautesDeRegle)
            b.fautesDeRegle.push_back("publication " + std::to_string(publication) + " : " + f);
        b.envoisDeDonnees[publication] = c.envoisDeDonnees;
        b.faits[publication - 1] = c.faits;
        return issues;
    };
    if (sc.forme == Forme::DeuxEnMeme) {
        b.issues.resize(2);
        static std::vector<char> piles[2] = {std::vector<char>(Fibre::TaillePile), std::vector<char>(Fibre::TaillePile)};
        std::unique_ptr<Fibre> fibres[2];
        fibres[0] = std::make_unique<Fibre>([&] { b.issues[0] = publie(1, fibres[0].get()); }, piles[0].data());
        fibres[1] = std::make_unique<Fibre>([&] { b.issues[1] = publie(2, fibres[1].get()); }, piles[1].data());
        // Each turn, one command of the publication `motif` names (the other one's once it ended).
        for (size_t tour = 0; !fibres[0]->Finie() || !fibres[1]->Finie(); ++tour) {
            int qui = sc.motif[tour % sc.motif.size()];
            if (fibres[qui]->Finie())
                qui = 1 - qui;
            fibres[qui]->Reprend();
        }
        s.FinPublication(1);
        s.FinPublication(2);
        b.instantanes.push_back(s.noms);
    } else {
        for (int p = 1; p <= static_cast<int>(n); ++p) {
            b.issues.push_back(publie(p, nullptr));
            s.FinPublication(p);
            b.instantanes.push_back(s.noms);
        }
    }
    s.Fin();
    b.fin = s.noms;
    b.ecrivains = s.ecrivains;
    b.commandes = std::move(plan.commandes);
    return b;
}


// What a publication's report says the file may hold, `avant` what it held before.
Contenus Permis(const IssueRemplacement& i, int publication, const Contenus& avant)
{
    Contenus c;
    if (i.final & ContenuAncien)
        c.insert(avant.begin(), avant.end());
    if (i.final & ContenuNouveau)
        c.insert({SourceEnvoi(publication)});
    if (i.final & ContenuPartiel)
        c.insert({SourceEnvoi(publication), true});
    return c;
}

bool Contient(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Whether a name the publication claims to leave, with `bits`, may hold `c`.
bool ContenuLaissePermis(unsigned bits, const Contenu& c, int publication)
{
    // An earlier upload's copy: whatever it held, empty or not.
    if ((bits & ContenuAncien) && c.source != SourceEnvoi(publication))
        return true;
    if (c.source == SourceVide)
        return (bits & (ContenuVide | ContenuPartiel)) != 0;
    if (c.source == SourceEnvoi(publication))
        return (bits & (c.partiel ? ContenuPartiel : ContenuNouveau | ContenuPartiel)) != 0;
    return (bits & ContenuAncien) != 0;
}

bool EstEssai(const std::string& nom)
{
    static const std::set<std::string> essais = {NomEssai(1, CleA),         NomEssai(2, CleA),
                                                 NomEssai(1, CleB),         NomEssai(2, CleB),
                                                 NomEssai(1, std::nullopt), NomEssai(2, std::nullopt)};
    return essais.contains(nom);
}

Effacement EffacementDe(const Bilan& b, size_t p, const std::string& fichier)
{
    const auto i = b.effacements[p].find(fichier);
    return i == b.effacements[p].end() ? Effacement::Aucun : i->second;
}

// What `fichier` held as publication `p` (from 0) began, as far as its reports can know: another
// client's deletion is known to the first only from its emptying's answer (that the file was
// not there).
Contenus Debut(const Scenario& sc, const Bilan& b, size_t p, const std::string& fichier)
{
    Contenus debut = {b.debuts[p].at(fichier)};
    // The rename an earlier upload's report said may still land.
    if (fichier == F && sc.avant == Avant::CopieEnSuspens)
        debut.insert({SourcePrecedente});
    if (sc.autreEfface && p == 0 && fichier == F && !b.introuvables[0].contains(F) &&
        EffacementDe(b, 0, F) == Effacement::Aucun)
        debut.insert({SourceAbsent});
    return debut;
}

// What the file held before the upload of publication `p`, `avant` before its emptying.
Contenus AvantEnvoi(const Bilan& b, size_t p, const std::string& fichier, Contenus avant, bool suspensInitial)
{
    switch (EffacementDe(b, p, fichier)) {
    case Effacement::Fait:
        avant = {{SourceAbsent}};
        if (suspensInitial)
            avant.insert({SourcePrecedente});
        break;
    case Effacement::SansReponse:
        avant.insert({SourceAbsent});
        break;
    case Effacement::Aucun:
        break;
    }
    return avant;
}

// In a row: what late effects reports before the last announced may still give `fichier`, where
// the last publication could not set them aside (it looked for no copy, or could not prove one
// its own: another program folder's, or none); with `siens`, also what the last one's own fields
// say of the copy left before the first.
Contenus Annonces(const Scenario& sc, const Bilan& b, const std::string& fichier, bool siens)
{
    Contenus annonces;
    const size_t n = b.issues.size();
    const IssueRemplacement& derniere = b.issues.back().at(fichier);
    const bool neSaitPas = derniere.restesNonCherches;
    const auto autrui = [&](size_t de) { return Acceptee(Limite::CopiesDAutrui, sc, static_cast<int>(de), static_cast<int>(n)); };
    if (fichier == F && sc.avant == Avant::CopieEnSuspens &&
        (autrui(0) || (siens && (neSaitPas || Contient(derniere.anciensEnSuspens, CopiePrecedente)))))
        annonces.insert({SourcePrecedente});
    for (size_t p = 0; p + 1 < n; ++p) {
        const IssueRemplacement& i = b.issues[p].at(fichier);
        if (i.tardif && (i.tardifDe.empty() || autrui(p + 1) ||
                         (siens && (neSaitPas || Contient(derniere.anciensEnSuspens, i.tardifDe)))))
            annonces.insert({{SourceEnvoi(static_cast<int>(p + 1))}, {SourceEnvoi(static_cast<int>(p + 1)), true}});
        if (EffacementDe(b, p, fichier) == Effacement::SansReponse)
            annonces.insert({SourceAbsent});
    }
    return annonces;
}

// What `fichier` may hold once everything landed, as the reports said.
Contenus PermisFin(const Scenario& sc, const Bilan& b, const std::string& fichier)
{
    const bool estF = fichier == F;
    Contenus avant = Debut(sc, b, 0, fichier);
    const bool suspensInitial = estF && sc.avant == Avant::CopieEnSuspens;
    if (suspensInitial)
        avant.insert({SourcePrecedente});
    Contenus permis;
    if (sc.forme == Forme::DeuxEnMeme) {
        // Either publication's upload, the old content only when neither put its own in place;
        // nothing where an emptying deleted it and its upload did not put its own.
        bool ancien = true, rien = false, restes = false;
        for (size_t p = 0; p < 2; ++p) {
            const IssueRemplacement& i = b.issues[p].at(fichier);
            const Contenus c = Permis(i, static_cast<int>(p + 1), {});
            permis.insert(c.begin(), c.end());
            ancien = ancien && (i.final & ContenuAncien);
            const Effacement e = EffacementDe(b, p, fichier);
            rien = rien || e == Effacement::SansReponse || (e == Effacement::Fait && (i.final & ContenuAncien));
            restes = restes || i.restesNonCherches || Contient(i.anciensEnSuspens, CopiePrecedente) ||
                     Acceptee(Limite::CopiesDAutrui, sc, 0, static_cast<int>(p + 1));
        }
        if (ancien)
            permis.insert(avant.begin(), avant.end());
        if (rien)
            permis.insert({SourceAbsent});
        if (suspensInitial && restes)
            permis.insert({SourcePrecedente});
        return permis;
    }
    const size_t n = b.issues.size();
    for (size_t p = 0; p < n; ++p) {
        const bool enSuspens = EffacementDe(b, p, fichier) == Effacement::SansReponse;
        permis = Permis(b.issues[p].at(fichier), static_cast<int>(p + 1), AvantEnvoi(b, p, fichier, avant, suspensInitial));
        // A deletion without reply may land after the upload.
        if (enSuspens)
            permis.insert({SourceAbsent});
        avant = permis;
        if (suspensInitial)
            avant.insert({SourcePrecedente});
    }
    const Contenus annonces = Annonces(sc, b, fichier, true);
    permis.insert(annonces.begin(), annonces.end());
    return permis;
}

// Text put together without a stream (one per report read: paths are many).
struct Texte {
    std::string s;
    Texte& operator<<(std::string_view v)
    {
        s += v;
        return *this;
    }
    Texte& operator<<(size_t n)
    {
        s += std::to_string(n);
        return *this;
    }
    const std::string& str() const { return s; }
};

// A hidden name a report leaves, as its fields or its sentences say it.
struct NomDit {
    size_t p;  // the publication, from 0
    std::string_view fichier;
    std::string_view nom;
    std::function<bool(const Contenu&)> permet;  // what it may hold
    bool certain;                                // it stays
};

// Made once from the reports' fields and once from their sentences (`selon`): every hidden name
// at the end is one a report named, holding what it said; a name said to stay is there once its
// publication ended.
void VerifieNomsLaisses(const Scenario& sc, const Bilan& b, const std::vector<NomDit>& dits, std::string_view selon,
                        std::ostream& e)
{
    for (const auto& [nom, entree] : b.fin) {
        if (!Cache(nom) || EstEssai(nom) || nom == NomUtilisateur ||
            (nom == CopiePrecedente &&
             entree.contenu.source == (sc.avant == Avant::CopieVide ? SourceVide : SourcePrecedente)))
            continue;
        bool nomme = false, permis = false;
        for (const NomDit& d : dits)
            if (d.nom == nom) {
                nomme = true;
                permis = permis || d.permet(entree.contenu);
            }
        if (!nomme)
            e << "le nom caché "_utf8 << nom << " (" << Decrit(entree.contenu) << ") n'est nommé par aucun rapport ("_utf8
              << selon << ")\n";
        else if (!permis)
            e << "le nom caché "_utf8 << nom << " tient " << Decrit(entree.contenu) << ", que son rapport ne dit pas ("
              << selon << ")\n";
    }
    if (Acceptee(Limite::UnDossierEnMeme, sc))
        return;
    for (const NomDit& d : dits)
        if (d.certain && !b.instantanes[std::min(d.p, b.instantanes.size() - 1)].contains(std::string(d.nom)))
            e << "le rapport " << d.p + 1 << " de " << d.fichier << " dit que " << d.nom << " reste, il n'y est pas ("
              << selon << ")\n";
}

// The reports read sentence by sentence: each sentence a report may hold, and what it claims of
// the server once every effect has landed. A sentence the table does not know fails the test.
struct Lecture {
    const Scenario& sc;
    const Bilan& b;
    size_t p;  // the publication, from 0
    const std::string& fichier;
    Contenus debut;    // what the file held as the publication began
    Contenus anciens;  // what the copies other uploads left may hold
    Contenu nouveau, partiel;
    std::optional<Contenus> etat;             // what the sentence saying what the file holds allows
    Contenus elargi;                          // what sentences of what may still happen add
    std::map<std::string, Contenus> laisses;  // the hidden names named, and what each may hold
    std::set<std::string> certains;           // those said to stay
    Texte erreurs;

    void Fichier(const std::string& nom)
    {
        if (nom != NomDistantLisible(fichier))
            erreurs << "une phrase du rapport de " << fichier << " parle de <" << nom << ">\n";
    }
    void Etat(const Contenus& c)
    {
        if (etat)
            erreurs << "deux phrases disent ce que tient " << fichier << "\n";
        etat = c;
    }
    void Elargit(const Contenus& c) { elargi.insert(c.begin(), c.end()); }
    void Vrai(bool vrai, std::string_view phrase)
    {
        if (!vrai)
            erreurs << "phrase fausse : " << phrase << "\n";
    }
};

using Valeurs = std::vector<std::string>;
using Lit = std::function<void(Lecture&, const Valeurs&, std::string_view phrase)>;

// Whether `texte` reads as `modele`, each "%s" a value (put in `valeurs`).
bool LitModele(std::string_view modele, std::string_view texte, Valeurs& valeurs)
{
    valeurs.clear();
    if (!texte.starts_with(modele.substr(0, modele.find("%s"))))
        return false;
    std::vector<std::string_view> morceaux;
    for (size_t debut = 0;;) {
        const size_t trou = modele.find("%s", debut);
        morceaux.push_back(modele.substr(debut, trou == std::string_view::npos ? std::string_view::npos : trou - debut));
        if (trou == std::string_view::npos)
            break;
        debut = trou + 2;
    }
    if (!texte.starts_with(morceaux[0]))
        return false;
    if (morceaux.size() == 1)
        return texte.size() == morceaux[0].size();
    size_t pos = morceaux[0].size();
    for (size_t k = 1; k < morceaux.size(); ++k) {
        const std::string_view m = morceaux[k];
        size_t fin;
        if (k + 1 == morceaux.size()) {
            if (texte.size() < pos + m.size() || !texte.ends_with(m))
                return false;
            fin = texte.size() - m.size();
        } else if ((fin = texte.find(m, pos)) == std::string_view::npos) {
            return false;
        }
        valeurs.emplace_back(texte.substr(pos, fin - pos));
        pos = fin + m.size();
    }
    return true;
}

// The second sentence of a template "%s ; <second>".
std::string Seconde(std::string_view modele)
{
    return modele.starts_with("%s ; ") ? std::string(modele.substr(5)) : std::string(modele);
}

// Why the data went straight under the name: true of what the server answered. A refusal saying
// that the name was not there proves nothing of what the server does (another trial took it).
const std::vector<std::pair<std::string, Lit>>& Pourquoi()
{
    namespace tx = textes;
    static const Lit neVientPasDunAutre = [](Lecture& l, const Valeurs& v, std::string_view phrase) {
        l.Vrai(v[0] != RefusIntrouvable && l.b.faits[l.p].refus.contains(v[0]), phrase);
    };
    // The trial's own refusals, quoted: any the server gave.
    static const Lit refusee = [](Lecture& l, const Valeurs& v, std::string_view phrase) {
        l.Vrai(l.b.faits[l.p].refus.contains(v[0]), phrase);
    };
    // The rename over the file: its copy gone where it cannot be looked at reads as a refusal.
    static const Lit renommage = [](Lecture& l, const Valeurs& v, std::string_view phrase) {
        l.Vrai((v[0] != RefusIntrouvable || Acceptee(Limite::CopiePriseSansRegard, l.sc)) &&
                   l.b.faits[l.p].refus.contains(v[0]),
               phrase);
    };
    static const std::vector<std::pair<std::string, Lit>> table = {
        {std::string(tx::PourquoiDirectEssaiRefuse), refusee},
        {std::string(tx::PourquoiDirectEssaiDerange), refusee},
        {std::string(tx::PourquoiDirectCaches), neVientPasDunAutre},
        {std::string(tx::PourquoiDirectCopie), neVientPasDunAutre},
        {std::string(tx::PourquoiDirectRenommages), neVientPasDunAutre},
        {std::string(tx::RenommageRefuse), renommage},
    };
    return table;
}

// What a hidden name said left may hold.
const std::vector<std::pair<std::string_view, std::function<Contenus(const Lecture&)>>>& Descriptions()
{
    namespace tx = textes;
    static const std::vector<std::pair<std::string_view, std::function<Contenus(const Lecture&)>>> table = {
        {tx::LaisseVide, [](const Lecture&) { return Contenus{{SourceVide}}; }},
        {tx::LaisseEntiere, [](const Lecture& l) { return Contenus{l.nouveau}; }},
        {tx::LaisseEntiereOuVide, [](const Lecture& l) { return Contenus{l.nouveau, {SourceVide}}; }},
        {tx::LaissePartielle, [](const Lecture& l) { return Contenus{l.nouveau, l.partiel, {SourceVide}}; }},
        {tx::LaisseAncienne,
         [](const Lecture& l) {
             Contenus c = l.anciens;
             c.insert({SourceVide});
             return c;
         }},
    };
    return table;
}

void LitNomLaisse(Lecture& l, const Valeurs& v, std::string_view phrase, bool certain)
{
    for (const auto& [description, contenus] : Descriptions())
        if (v[0] == description) {
            if (l.laisses.contains(v[1]))
                l.erreurs << "le rapport de " << l.fichier << " nomme deux fois " << v[1] << "\n";
            l.laisses[v[1]] = contenus(l);
            if (certain)
                l.certains.insert(v[1]);
            return;
        }
    l.erreurs << "phrase inconnue : " << phrase << "\n";
}

const std::vector<std::pair<std::string, Lit>>& Phrases()
{
    namespace tx = textes;
    using V = const Valeurs&;
    using P = std::string_view;
    const auto raison = [](Lecture& l, P phrase) {
        const Faits& f = l.b.faits[l.p];
        l.Vrai(!f.refus.empty() && std::any_of(f.refus.begin(), f.refus.end(), [&](const std::string& r) {
                   return phrase.find(r) != P::npos;
               }),
               phrase);
    };
    static const std::vector<std::pair<std::string, Lit>> table = {
        // What the file holds.
        {std::string(tx::FichierNonTouche), [](Lecture& l, V v, P) { l.Fichier(v[0]), l.Etat(l.debut); }},
        {std::string(tx::FichierManquant), [](Lecture& l, V v, P) { l.Fichier(v[0]), l.Etat({{SourceAbsent}}); }},
        {std::string(tx::FichierAncienOuManquant),
         [](Lecture& l, V v, P) {
             Contenus c = l.debut;
             c.insert({SourceAbsent});
             l.Fichier(v[0]), l.Etat(c);
         }},
        {std::string(tx::FichierAncienOuNouveau),
         [](Lecture& l, V v, P) {
             Contenus c = l.debut;
             c.insert(l.nouveau);
             l.Fichier(v[0]), l.Etat(c);
         }},
        {std::string(tx::FichierManquantOuNouveau),
         [](Lecture& l, V v, P) { l.Fichier(v[0]), l.Etat({{SourceAbsent}, l.nouveau}); }},
        // "May be incomplete": it holds part of the upload, the whole, or what it held before; not nothing.
        {std::string(tx::FichierDirectIncomplet),
         [](Lecture& l, V v, P) {
             Contenus c = l.debut;
             c.insert({l.nouveau, l.partiel});
             l.Fichier(v[0]), l.Fichier(v[1]), l.Etat(c);
         }},
        {std::string(tx::FichierDirectManquantOuIncomplet),
         [](Lecture& l, V v, P) { l.Fichier(v[0]), l.Fichier(v[1]), l.Etat({{SourceAbsent}, l.nouveau, l.partiel}); }},
        {std::string(tx::FichierIncomplet),
         [](Lecture& l, V v, P) {
             Contenus c = l.debut;
             c.insert({l.nouveau, l.partiel});
             l.Fichier(v[0]), l.Fichier(v[1]), l.Etat(c);
         }},
        {std::string(tx::EnvoiDirect),
         [](Lecture& l, V v, P phrase) {
             Valeurs w;
             bool connu = false;
             for (const auto& [modele, lit] : Pourquoi())
                 if (!connu && LitModele(modele, v[0], w))
                     lit(l, w, phrase), connu = true;
             l.Vrai(connu, phrase);
             l.Fichier(v[1]), l.Etat({l.nouveau});
         }},
        {Seconde(tx::EnvoiCibleDossier),
         [](Lecture& l, V v, P phrase) {
             l.Fichier(v[0]);
             l.Vrai(Dans(l.b.fin, l.fichier).source == SourceDossier, phrase);
         }},
        // What may still happen.
        {std::string(tx::EnvoiDirectTardif),
         [](Lecture& l, V v, P) { l.Fichier(v[0]), l.Elargit({l.nouveau, l.partiel}); }},
        {std::string(tx::RenommageTardif), [](Lecture& l, V v, P) { l.Fichier(v[0]), l.Elargit({l.nouveau}); }},
        {std::string(tx::AncienneCopieEnSuspens), [](Lecture& l, V v, P) { l.Fichier(v[1]), l.Elargit(l.anciens); }},
        {std::string(tx::RestesNonCherches), [](Lecture& l, V, P) { l.Elargit(l.anciens); }},
        {std::string(tx::EffacementEnSuspens), [](Lecture& l, V v, P) { l.Fichier(v[0]), l.Elargit({{SourceAbsent}}); }},
        // Hidden names left.
        {std::string(tx::NomLaisseCertain), [](Lecture& l, V v, P phrase) { LitNomLaisse(l, v, phrase, true); }},
        {std::string(tx::NomLaissePossible), [](Lecture& l, V v, P phrase) { LitNomLaisse(l, v, phrase, false); }},
        // Why: what the server answered, or did not.
        {"pas de réponse"_utf8, [](Lecture& l, V, P phrase) { l.Vrai(l.b.faits[l.p].sansReponse, phrase); }},
        {"Transfert annulé"_utf8, [](Lecture& l, V, P phrase) { l.Vrai(l.b.faits[l.p].arret, phrase); }},
        {std::string(tx::EnvoiRefuse), [raison](Lecture& l, V, P phrase) { raison(l, phrase); }},
        {std::string(tx::EnvoiDisquePlein), [raison](Lecture& l, V, P phrase) { raison(l, phrase); }},
        {std::string(tx::RenommageRefuse), [raison](Lecture& l, V, P phrase) { raison(l, phrase); }},
        {std::string(tx::CopieDisparue), [raison](Lecture& l, V, P phrase) { raison(l, phrase); }},
    };
    return table;
}

// A report's sentences.
std::vector<std::string_view> Decoupe(std::string_view message)
{
    std::vector<std::string_view> phrases;
    for (size_t debut = 0; debut < message.size();) {
        const size_t fin = std::min(message.find(" ; ", debut), message.size());
        phrases.push_back(message.substr(debut, fin - debut));
        debut = fin + 3;
    }
    return phrases;
}

// Reads a report into `l`.
void LitRapport(Lecture& l, const IssueRemplacement& issue)
{
    for (const std::string_view phrase : Decoupe(issue.message)) {
        Valeurs v;
        bool connue = false;
        for (const auto& [modele, lit] : Phrases())
            if (LitModele(modele, phrase, v)) {
                lit(l, v, phrase);
                connue = true;
                break;
            }
        if (!connue)
            l.erreurs << "phrase inconnue : " << phrase << "\n";
    }
    // No sentence of what the file holds: in place in one step.
    if (!l.etat) {
        if (issue.enPlace)
            l.etat = Contenus{l.nouveau};
        else
            l.erreurs << "le rapport de " << l.fichier << " ne dit pas ce qu'il tient\n";
    }
}

// Each report's sentences true once every effect has landed.
std::string VerifiePhrases(const Scenario& sc, const Bilan& b)
{
    std::ostringstream e;
    const std::vector<std::string> fichiers = sc.Fichiers();
    const size_t n = b.issues.size();
    std::vector<NomDit> dits;  // by every report
    std::vector<std::vector<std::unique_ptr<Lecture>>> lectures(n);
    for (size_t p = 0; p < n; ++p) {
        // "Earlier copies not looked for" holds for every file of its connection's folder.
        bool restesNonCherches = false;
        for (const auto& [fichier, issue] : b.issues[p])
            for (const std::string_view phrase : issue.message.empty() ? std::vector<std::string_view>{} : Decoupe(issue.message)) {
                Valeurs v;
                restesNonCherches = restesNonCherches || LitModele(textes::RestesNonCherches, phrase, v);
            }
        for (size_t k = 0; k < fichiers.size(); ++k) {
            const std::string& fichier = fichiers[k];
            auto l = std::make_unique<Lecture>(Lecture{sc, b, p, fichier, Debut(sc, b, p, fichier), {}, {SourceEnvoi(static_cast<int>(p + 1))},
                                                       {SourceEnvoi(static_cast<int>(p + 1)), true}, {}, {}, {}, {}, {}});
            // In a row: what the file may hold once the earlier publication ended, by its report.
            if (sc.forme == Forme::DeuxDeSuite && p > 0 && lectures[p - 1][k]->etat) {
                const Lecture& avant = *lectures[p - 1][k];
                l->debut.insert(avant.etat->begin(), avant.etat->end());
                l->debut.insert(avant.elargi.begin(), avant.elargi.end());
            }
            const IssueRemplacement& issue = b.issues[p].at(fichier);
            if (!issue.message.empty() || restesNonCherches) {
                l->anciens = {{SourcePrecedente}};
                for (size_t q = 0; q < n; ++q)
                    if (q != p)
                        l->anciens.insert({{SourceEnvoi(static_cast<int>(q + 1))}, {SourceEnvoi(static_cast<int>(q + 1)), true}});
            }
            LitRapport(*l, issue);
            if (restesNonCherches)
                l->Elargit(l->anciens);
            for (const auto& [nom, c] : l->laisses)
                dits.push_back({p, fichier, nom, [c = &c](const Contenu& x) { return c->contains(x); },
                                l->certains.contains(nom)});
            lectures[p].push_back(std::move(l));
        }
    }
    for (size_t k = 0; k < fichiers.size(); ++k) {
        const std::string& fichier = fichiers[k];
        const Contenu fin = Dans(b.fin, fichier);
        // A claim of what the file held before, or of nothing, leaves room for the rename an
        // earlier upload's report said may still land.
        const bool suspensInitial = fichier == F && sc.avant == Avant::CopieEnSuspens;
        const auto permis = [&](const Lecture& l) {
            Contenus c = *l.etat;
            c.insert(l.elargi.begin(), l.elargi.end());
            if (suspensInitial && std::any_of(l.etat->begin(), l.etat->end(), [&](const Contenu& x) {
                    return x.source < 10 || x.source != l.nouveau.source;
                }))
                c.insert({SourcePrecedente});
            return c;
        };
        const auto ecrit = [&](const Lecture& l, const Contenu& tient, const Contenus& c, std::string_view quand) {
            e << "rapport " << l.p + 1 << " de " << fichier << " : " << fichier << " tient " << Decrit(tient) << quand
              << " ; ses phrases permettent :";
            for (const Contenu& x : c)
                e << " [" << Decrit(x) << "]";
            e << "\n";
        };
        if (sc.forme == Forme::DeuxEnMeme) {
            // Either report's; what the file held before only where both allow it.
            const Lecture &l1 = *lectures[0][k], &l2 = *lectures[1][k];
            if (!l1.etat || !l2.etat)
                continue;
            const Contenus a1 = permis(l1), a2 = permis(l2);
            // The rename an earlier upload's report said may still land, where one of them cannot
            // prove that copy its own.
            if (fin.source == SourcePrecedente && sc.avant == Avant::CopieEnSuspens && fichier == F &&
                (Acceptee(Limite::CopiesDAutrui, sc, 0, 1) || Acceptee(Limite::CopiesDAutrui, sc, 0, 2)))
                continue;
            const bool avant = l1.debut.contains(fin) && fin.source != SourceAbsent;
            if (avant ? !(a1.contains(fin) && a2.contains(fin)) : !(a1.contains(fin) || a2.contains(fin))) {
                ecrit(l1, fin, a1, "");
                ecrit(l2, fin, a2, "");
            }
            continue;
        }
        // The last report at the end, beside what earlier reports announced; an earlier one once
        // its publication ended.
        const Lecture& l = *lectures[n - 1][k];
        if (l.etat) {
            Contenus c = permis(l);
            const Contenus annonces = Annonces(sc, b, fichier, false);
            c.insert(annonces.begin(), annonces.end());
            if (!c.contains(fin))
                ecrit(l, fin, c, " à la fin"_utf8);
        }
        for (size_t p = 0; p + 1 < n; ++p) {
            const Lecture& avant = *lectures[p][k];
            const Contenu tient = Dans(b.instantanes[p], fichier);
            if (avant.etat && !permis(avant).contains(tient))
                ecrit(avant, tient, permis(avant), " après sa publication"_utf8);
        }
    }
    for (const auto& parPublication : lectures)
        for (const auto& l : parPublication)
            e << l->erreurs.str();
    VerifieNomsLaisses(sc, b, dits, "phrases", e);
    return e.str();
}

std::string Verifie(const Scenario& sc, const Bilan& b)
{
    std::ostringstream e;
    for (const std::string& f : b.fautesDeRegle)
        e << f << "\n";
    for (const std::string& fichier : sc.Fichiers()) {
        const Contenus permis = PermisFin(sc, b, fichier);
        const Contenu fin = Dans(b.fin, fichier);
        if (!permis.contains(fin)) {
            e << fichier << " tient : " << Decrit(fin) << " ; les rapports permettent :";
            for (const Contenu& c : permis)
                e << " [" << Decrit(c) << "]";
            e << "\n";
        }
    }
    std::vector<NomDit> dits;
    for (size_t p = 0; p < b.issues.size(); ++p)
        for (const auto& [fichier, issue] : b.issues[p])
            for (const NomLaisse& l : issue.laisses)
                dits.push_back({p, fichier, l.nom,
                                [bits = l.contenu, publication = static_cast<int>(p + 1)](const Contenu& c) {
                                    return ContenuLaissePermis(bits, c, publication);
                                },
                                l.certain});
    VerifieNomsLaisses(sc, b, dits, "champs", e);
    const auto utilisateur = b.fin.find(NomUtilisateur);
    if (utilisateur != b.fin.end() && utilisateur->second.contenu.source != SourceUtilisateur)
        e << "le fichier de l'utilisateur " << NomUtilisateur << " a été touché\n"_utf8;
    for (const auto& [nom, qui] : b.ecrivains)
        if (qui.size() > 1)
            e << "deux envois ont écrit des données sous "_utf8 << nom << "\n";
    // A publication that met no fault puts each file in place wherever it can be written, its
    // bytes sent once where the trial told what the folder does (twice at most where a rename
    // of a non-empty file or onto a visible name is refused though the trial's rename was not).
    const bool essaiTrompe = Acceptee(Limite::EnvoiDouble, sc);
    for (size_t p = 0; p < b.issues.size() && sc.forme != Forme::DeuxEnMeme; ++p) {
        const int publication = static_cast<int>(p + 1);
        const bool sansFaute = std::none_of(b.fautes.begin(), b.fautes.end(), [&](const auto& f) {
            return b.commandes[f.first].second == publication;
        });
        if (!sansFaute)
            continue;
        for (const auto& [fichier, issue] : b.issues[p]) {
            // A file there (not emptied before), or a server that lets the account create one.
            const Contenu debut = b.debuts[p].at(fichier);
            const bool ecrivable =
                debut.source != SourceDossier &&
                (sc.droits->cree || (debut.source != SourceAbsent && EffacementDe(b, p, fichier) == Effacement::Aucun));
            if (ecrivable && !issue.enPlace)
                e << "la publication " << publication << ", sans faute, n'a pas mis " << fichier << " en place\n";
            const auto envois = b.envoisDeDonnees[publication].find(fichier);
            const int n = envois == b.envoisDeDonnees[publication].end() ? 0 : envois->second;
            if (n > (essaiTrompe ? 2 : 1))
                e << "la publication " << publication << " a envoyé les données de "_utf8 << fichier << " " << n << " fois\n";
        }
    }
    if (sc.avant == Avant::FichierUtilisateur && !b.fin.contains(NomUtilisateur))
        e << "le fichier de l'utilisateur a disparu\n";
    e << VerifiePhrases(sc, b);
    // One fault alone (a rename without reply) never leaves the file at the mercy of a late
    // rename where the server renames a copy and the client can look at it: the copy is renamed
    // away first.
    for (size_t p = 0; p < b.issues.size(); ++p) {
        const auto fautes = std::count_if(b.fautes.begin(), b.fautes.end(), [&](const auto& f) {
            return b.commandes[f.first].second == static_cast<int>(p + 1);
        });
        for (const auto& [fichier, issue] : b.issues[p])
            if (issue.tardif && !issue.tardifDe.empty() && fautes < 2 && !Acceptee(Limite::RenommageTardif, sc))
                e << "rapport " << p + 1 << " de " << fichier << " : une seule faute laisse "_utf8 << fichier
                  << " attendre le renommage tardif de " << issue.tardifDe << "\n";
    }
    // Without a fault, where the folder's listing can be had whole and holds hidden files: no
    // report says the earlier copies could not be looked for, and the one an earlier upload left
    // is removed.
    if (b.fautes.empty() && sc.forme != Forme::DeuxEnMeme && !Acceptee(Limite::CopiesDAutrui, sc, 0, 1) &&
        !Acceptee(Limite::ListeNonCrue, sc)) {
        for (size_t p = 0; p < b.issues.size(); ++p)
            for (const auto& [fichier, issue] : b.issues[p])
                if (issue.restesNonCherches)
                    e << "rapport " << p + 1 << " de " << fichier << ", sans faute : copies précédentes non cherchées\n"_utf8;
        if ((sc.avant == Avant::CopieEnSuspens || sc.avant == Avant::CopieVide) && sc.droits->supprime &&
            b.fin.contains(CopiePrecedente))
            e << "sans faute, la copie précédente "_utf8 << CopiePrecedente << " reste\n";
    }
    return e.str();
}

std::string DecritChemin(const Scenario& sc, const Fautes& fautes, const Bilan& b)
{
    std::ostringstream d;
    d << sc.Decrit() << " ; fautes :";
    static const char* const verbes[] = {"écrit"_utf8, "renomme", "supprime", "regarde", "liste"};
    for (const auto& [p, s] : fautes)
        d << " [commande " << p << " (" << verbes[static_cast<int>(b.commandes[p].first)] << ", publication "
          << b.commandes[p].second << ") " << NomSort(s) << "]";
    for (size_t p = 0; p < b.issues.size(); ++p)
        for (const std::string& fichier : sc.Fichiers()) {
            const IssueRemplacement& i = b.issues[p].at(fichier);
            d << "\n  rapport " << p + 1 << ", " << fichier << " : " << (i.enPlace ? "en place" : "pas en place")
              << " — "_utf8 << i.message;
        }
    d << "\n  fin :";
    for (const auto& [nom, entree] : b.fin)
        d << " " << nom << "=" << (entree.dossier ? "dossier" : Decrit(entree.contenu));
    return d.str();
}

// Every path of up to `fautesMax` faults; returns the number of paths run.
size_t Explore(const Scenario& sc, size_t fautesMax, int& echecs)
{
    std::vector<Fautes> pile = {{}};
    size_t chemins = 0;
    while (!pile.empty() && echecs < 10) {
        const Fautes fautes = std::move(pile.back());
        pile.pop_back();
        const Bilan b = Execute(sc, fautes);
        ++chemins;
        if (const std::string e = Verifie(sc, b); !e.empty()) {
            ADD_FAILURE() << DecritChemin(sc, fautes, b) << "\n" << e;
            ++echecs;
        }
        if (fautes.size() >= fautesMax)
            continue;
        const int debut = fautes.empty() ? 0 : fautes.back().first + 1;
        for (int p = debut; p < static_cast<int>(b.commandes.size()); ++p)
            for (const Sort s : SortsDe(b.commandes[p].first, fautesMax <= 2 && fautes.empty())) {
                // One publication: landing after it or at the end is the same.
                if (s == Sort::ApresTout && sc.forme == Forme::Une)
                    continue;
                Fautes suite = fautes;
                suite.emplace_back(p, s);
                pile.push_back(std::move(suite));
            }
    }
    return chemins;
}

// `nombre` paths of `fautes` faults drawn one after the other (a fault after the previous one,
// among the commands the path sends), from a fixed seed: deeper than the enumeration can go.
size_t Echantillonne(const Scenario& sc, size_t nombre, size_t fautes, uint32_t graine, int& echecs)
{
    uint64_t etat = graine * 0x9E3779B97F4A7C15ULL + 1;
    auto tirage = [&](size_t n) {
        etat ^= etat << 13;
        etat ^= etat >> 7;
        etat ^= etat << 17;
        return static_cast<size_t>(etat % n);
    };
    size_t chemins = 0;
    for (size_t i = 0; i < nombre && echecs < 10; ++i) {
        Fautes f;
        Bilan b = Execute(sc, f);
        while (f.size() < fautes) {
            const size_t debut = f.empty() ? 0 : f.back().first + 1;
            if (debut >= b.commandes.size())
                break;
            const size_t p = debut + tirage(b.commandes.size() - debut);
            const std::vector<Sort>& sorts = SortsDe(b.commandes[p].first);
            f.emplace_back(static_cast<int>(p), sorts[tirage(sorts.size())]);
            b = Execute(sc, f);
        }
        ++chemins;
        if (const std::string e = Verifie(sc, b); !e.empty()) {
            ADD_FAILURE() << DecritChemin(sc, f, b) << "\n" << e;
            ++echecs;
        }
    }
    return chemins;
}

enum class Protocole { Ftp, Sftp };

// `nombre` paths of `fautes` faults drawn.
struct Tirage {
    size_t nombre;
    size_t fautes;
};

// A campaign: the scenarios of every state before, client, and turn of two at once it names, each
// run over every path of up to `enumere` faults (-1: none) and over the paths drawn.
struct Campagne {
    const char* nom;
    std::vector<Avant> avants = {};
    std::vector<Protocole> protocoles = {Protocole::Ftp, Protocole::Sftp};
    Forme forme = Forme::Une;
    std::vector<std::vector<int>> motifs = {{}};  // DeuxEnMeme: whose command comes next, in turn
    Cles cles = Cles::Une;
    bool deuxFichiers = false;
    bool effacement = false;
    bool autreEfface = false;
    int enumere = -1;
    std::vector<Tirage> tires = {};

    std::vector<Scenario> Scenarios(const Droits* droits) const
    {
        std::vector<Scenario> v;
        for (const Avant avant : avants)
            for (const Protocole protocole : protocoles)
                for (const std::vector<int>& motif : motifs)
                    v.push_back({droits, protocole == Protocole::Sftp, avant, forme, motif, deuxFichiers, cles, effacement,
                                 autreEfface});
        return v;
    }
};

const std::vector<Campagne>& Campagnes()
{
    using enum Avant;
    using enum Forme;
    using P = Protocole;
    const std::vector<int> alterne = {0, 1}, premierDouble = {0, 0, 1}, secondDouble = {1, 0, 0};
    // The first one's `n` commands, then ten of the second's.
    const auto premierTenu = [](size_t n) {
        std::vector<int> motif(n, 0);
        motif.resize(n + 10, 1);
        return motif;
    };
    static const std::vector<Campagne> table = {
        // One publication, from every state before.
        {.nom = "UnePublication", .avants = {Absent, Ancien, CopieEnSuspens}, .enumere = 3},
        {.nom = "UnePublicationAutresEtatsFtp", .avants = {Dossier, CopieVide, FichierUtilisateur, Essais},
         .protocoles = {P::Ftp}, .enumere = 2},
        {.nom = "UnePublicationAutresEtatsSftp", .avants = {Dossier, CopieVide, FichierUtilisateur, Essais},
         .protocoles = {P::Sftp}, .enumere = 1, .tires = {{150, 2}}},
        // Two files over one connection: what was learnt with the first serves the second.
        {.nom = "DeuxFichiers", .avants = {Absent, Ancien, CopieEnSuspens}, .protocoles = {P::Ftp}, .deuxFichiers = true,
         .enumere = 2, .tires = {{500, 3}}},
        // The folder emptied first: the file's deletion before its upload done, refused, without
        // reply, or finding the file already gone (another client deleted it after the listing).
        {.nom = "DossierVide", .avants = {Ancien, CopieEnSuspens}, .effacement = true, .enumere = 2, .tires = {{200, 3}}},
        {.nom = "DossierVideFichierPrisParUnAutre", .avants = {Ancien}, .effacement = true, .autreEfface = true,
         .enumere = 2, .tires = {{200, 3}}},
        // A program folder without a key: names no later publication can prove its own.
        {.nom = "SansCle", .avants = {Absent, Ancien}, .cles = Cles::Aucune, .enumere = 2},
        {.nom = "SansCleDeuxDeSuite", .avants = {Ancien}, .protocoles = {P::Ftp}, .forme = DeuxDeSuite,
         .cles = Cles::Aucune, .tires = {{400, 2}, {200, 3}}},
        // Two in a row (the second a new connection): late effects of the first land during or
        // after the second.
        {.nom = "DeuxDeSuite", .avants = {Ancien, CopieEnSuspens}, .protocoles = {P::Ftp}, .forme = DeuxDeSuite,
         .enumere = 2, .tires = {{500, 3}, {500, 4}}},
        {.nom = "DeuxDeSuiteSftp", .avants = {Ancien, CopieEnSuspens}, .protocoles = {P::Sftp}, .forme = DeuxDeSuite,
         .tires = {{300, 2}, {200, 3}}},
        {.nom = "DeuxDeSuiteDeuxDossiers", .avants = {Ancien, CopieEnSuspens}, .forme = DeuxDeSuite,
         .cles = Cles::Deux, .tires = {{150, 2}, {100, 3}}},
        {.nom = "DeuxDeSuiteDossierVide", .avants = {Ancien, CopieEnSuspens}, .forme = DeuxDeSuite, .effacement = true,
         .tires = {{150, 2}, {100, 3}}},
        // Two at once, their commands interleaved: from two program folders, from one (its
        // trial's names and its lock shared), from folders without a key.
        {.nom = "DeuxEnMeme", .avants = {Ancien}, .protocoles = {P::Ftp}, .forme = DeuxEnMeme,
         .motifs = {alterne, premierDouble}, .cles = Cles::Deux, .enumere = 2, .tires = {{300, 3}}},
        {.nom = "DeuxEnMemeUnDossier", .avants = {Ancien}, .forme = DeuxEnMeme,
         .motifs = {alterne, premierDouble, secondDouble}, .enumere = 1, .tires = {{60, 2}}},
        {.nom = "DeuxEnMemeSansCle", .avants = {Ancien}, .forme = DeuxEnMeme,
         .motifs = {alterne, premierDouble, secondDouble}, .cles = Cles::Aucune, .enumere = 1, .tires = {{60, 2}}},
        // Two copies of one program folder at once: one key, each its own lock, so that each may take
        // the other's copy for one an earlier upload left; the first one also held at its rename over
        // the file (its trial, listing and copy done: six or seven commands) while the second runs.
        {.nom = "DeuxEnMemeCopiesDUnDossier", .avants = {Ancien, CopieEnSuspens}, .forme = DeuxEnMeme,
         .motifs = {alterne, premierDouble, secondDouble, premierTenu(6), premierTenu(7)}, .cles = Cles::Copies,
         .enumere = 1, .tires = {{60, 2}}},
        {.nom = "DeuxEnMemeAutresEtats", .avants = {Absent, CopieEnSuspens}, .forme = DeuxEnMeme, .motifs = {alterne},
         .cles = Cles::Deux, .enumere = 1, .tires = {{80, 2}, {60, 3}}},
        {.nom = "DeuxEnMemeDossierVide", .avants = {Ancien}, .forme = DeuxEnMeme, .motifs = {alterne},
         .cles = Cles::Deux, .effacement = true, .enumere = 1, .tires = {{80, 2}, {60, 3}}},
    };
    return table;
}

// The seed of a draw: a print of the scenario's description and of the draw.
uint32_t Graine(const Scenario& sc, const Tirage& t)
{
    uint32_t h = 2166136261u;
    for (const char c : sc.Decrit() + "/" + std::to_string(t.nombre) + "/" + std::to_string(t.fautes))
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

class RemplacementDistantSimule : public testing::TestWithParam<std::tuple<const Campagne*, const Droits*>> {
protected:
    int echecs_ = 0;
    size_t chemins_ = 0;
    void TearDown() override
    {
        std::printf("%s, %s : %zu chemins\n", std::get<1>(GetParam())->nom, std::get<0>(GetParam())->nom, chemins_);
    }
};

class RemplacementDistantSansFaute : public testing::TestWithParam<const Droits*> {};

std::vector<const Droits*> TousServeurs()
{
    std::vector<const Droits*> v;
    for (const Droits& d : Serveurs)
        v.push_back(&d);
    return v;
}

std::vector<const Campagne*> ToutesCampagnes()
{
    std::vector<const Campagne*> v;
    for (const Campagne& c : Campagnes())
        v.push_back(&c);
    return v;
}

// The README's list of the upload rule's limits: its items, each joined into one line.
std::vector<std::string> LimitesDuReadme()
{
    std::ifstream f(VT_README);
    std::vector<std::string> items;
    std::string ligne;
    bool dans = false;
    while (std::getline(f, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        if (!dans) {
            dans = ligne.starts_with("- What the upload rule leaves to chance");
            continue;
        }
        if (ligne.starts_with("  - "))
            items.push_back(ligne.substr(4));
        else if (ligne.starts_with("    ") && !items.empty())
            items.back() += " " + ligne.substr(4);
        else if (!ligne.starts_with("  "))
            break;
    }
    return items;
}

} // namespace

// Every campaign on every kind of server (in that order, so that the shards share the heavy ones).
TEST_P(RemplacementDistantSimule, Campaign)
{
    const auto [campagne, droits] = GetParam();
    for (const Scenario& sc : campagne->Scenarios(droits)) {
        if (campagne->enumere >= 0)
            chemins_ += Explore(sc, static_cast<size_t>(campagne->enumere), echecs_);
        for (const Tirage& t : campagne->tires)
            chemins_ += Echantillonne(sc, t.nombre, t.fautes, Graine(sc, t), echecs_);
    }
}

// The limits the checks accept are the README's list, word for word and in its order.
TEST(RemplacementDistantLimites, AreTheReadmesList)
{
    std::vector<std::string> dites;
    for (const auto& [limite, texte] : LimitesDites())
        dites.push_back(texte);
    EXPECT_EQ(LimitesDuReadme(), dites);
}

// Without faults, the hidden names on the server never grow in number, whatever the account.
TEST_P(RemplacementDistantSansFaute, FaultFreePublicationsLeaveNoMoreHiddenNames)
{
    for (const Avant avant : {Avant::Absent, Avant::Ancien, Avant::Essais}) {
        Serveur s(*GetParam());
        Prepare(s, avant, false);
        std::vector<size_t> caches;
        for (int p = 1; p <= 3; ++p) {
            Plan plan;
            Client c(s, plan, p, true, CleA, nullptr);
            const IssueRemplacement issue = EnvoieRemplacant(c, F);
            EXPECT_TRUE(issue.enPlace || (avant == Avant::Absent && !GetParam()->cree)) << issue.message;
            // At most the file's one set-aside name, emptied (an account that may not delete).
            for (const NomLaisse& l : issue.laisses)
                EXPECT_TRUE(l.nom == NomReste(F, CleA) && l.contenu == ContenuVide) << issue.message;
            s.FinPublication(p);
            caches.push_back(std::count_if(s.noms.begin(), s.noms.end(), [](const auto& n) { return Cache(n.first); }));
        }
        EXPECT_LE(caches[0], 3u) << NomAvant(avant);
        EXPECT_EQ(caches[1], caches[0]) << NomAvant(avant);
        EXPECT_EQ(caches[2], caches[0]) << NomAvant(avant);
    }
}

INSTANTIATE_TEST_SUITE_P(Serveurs, RemplacementDistantSimule,
                         testing::Combine(testing::ValuesIn(ToutesCampagnes()), testing::ValuesIn(TousServeurs())),
                         [](const testing::TestParamInfo<RemplacementDistantSimule::ParamType>& info) {
                             return std::get<0>(info.param)->nom + std::string("_serveur") +
                                    std::to_string(std::get<1>(info.param) - Serveurs);
                         });
INSTANTIATE_TEST_SUITE_P(Serveurs, RemplacementDistantSansFaute, testing::ValuesIn(TousServeurs()));
