// The upload rule's names and report sentences (the rule itself: simulation/).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/CodePage.h"
#include "platform/RemplacementDistant.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"

using namespace plat::litteraux;

using namespace plat;

namespace {
const std::optional<std::string> CleK = std::string(32, 'k'), AutreCle = std::string(32, 'z');
} // namespace

// Hidden names: "." + the name cut to stay within 255 bytes (never inside a UTF-8 sequence), 24
// digits, ".part"; a copy is recognised only with the key that made it, never a name of like
// shape made otherwise.
TEST(RemplacementDistant, HiddenNamesAreCutProvenAndRecognisedOnlyWithTheirKey)
{
    struct Cas {
        std::string nom;
        std::string garde;  // what the hidden name keeps of it
    };
    const std::string e = "\xC3\xA9";  // "é" in UTF-8
    const Cas cas[] = {
        {"fichiers_sources.zip", "fichiers_sources.zip"},
        {std::string(224, 'a'), std::string(224, 'a')},
        {std::string(250, 'a'), std::string(224, 'a')},
        {std::string(223, 'a') + e + "b.zip", std::string(223, 'a')},
        {std::string(222, 'a') + e + "b.zip", std::string(222, 'a') + e},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom.size());
        const std::string copie = NomCopie(c.nom, "0123456789ab", CleK);
        EXPECT_LE(copie.size(), 255u);
        EXPECT_EQ(copie.substr(0, c.garde.size() + 14), "." + c.garde + ".0123456789ab") << copie;
        EXPECT_EQ(copie.size(), c.garde.size() + 31) << copie;
        EXPECT_TRUE(copie.ends_with(".part")) << copie;
        EXPECT_TRUE(EstCopieDe(copie, c.nom, CleK));
        EXPECT_FALSE(EstCopieDe(copie, c.nom, AutreCle));
        EXPECT_FALSE(EstCopieDe(copie, c.nom, std::nullopt));
        EXPECT_NE(NomCopie(c.nom, "0123456789ac", CleK), copie);
        // A copy taken out of the way is no copy any more.
        EXPECT_FALSE(EstCopieDe(NomReste(c.nom, CleK), c.nom, CleK));
        EXPECT_EQ(NomReste(c.nom, CleK), NomReste(c.nom, CleK));
    }
    // Names of the same shape that the key did not make.
    for (const std::string& n : {std::string(".f.zip.0123456789ab0123456789ab.part"), std::string(".f.zip.part"),
                                 NomCopie("g.zip", "0123456789ab", CleK), NomCopie("f.zip", "0123456789ab", AutreCle)})
        EXPECT_FALSE(EstCopieDe(n, "f.zip", CleK)) << n;
    // Without a key, the digits are all drawn: nothing is ever recognised.
    EXPECT_EQ(NomCopie("f.zip", "0123456789abcdef01234567", std::nullopt), ".f.zip.0123456789abcdef01234567.part");
    // The trial's names are the same for every trial made with a key, and differ between keys.
    EXPECT_EQ(NomEssai(1, CleK), NomEssai(1, CleK));
    EXPECT_NE(NomEssai(1, CleK), NomEssai(2, CleK));
    EXPECT_NE(NomEssai(1, CleK), NomEssai(1, AutreCle));
    EXPECT_FALSE(EstCopieDe(NomEssai(1, CleK), "essai1", CleK));
}

// Each sentence says what the report's outcome says the server holds.
TEST(RemplacementDistant, TheReportSaysWhatTheServerHolds)
{
    struct Cas {
        const char* quoi;
        IssueRemplacement issue;
        Effacement efface;
        std::string phrase;  // UTF-8
    };
    auto issue = [](bool enPlace, unsigned final, std::string raison = "550 refusé"_utf8) {
        IssueRemplacement i;
        i.enPlace = enPlace;
        i.final = final;
        i.raison = Utf8VersAnsi(raison);
        return i;
    };
    IssueRemplacement direct = issue(true, ContenuNouveau);
    direct.direct = true;
    direct.pourquoiDirect = Utf8VersAnsi("renommages refusés");
    IssueRemplacement directCoupe = issue(false, ContenuAncien | ContenuPartiel | ContenuNouveau, "coupé"_utf8);
    directCoupe.direct = true;
    directCoupe.tardif = true;
    IssueRemplacement directRefuse = issue(false, ContenuPartiel | ContenuNouveau, "552 refusé"_utf8);
    directRefuse.direct = true;
    IssueRemplacement suspens = issue(false, ContenuAncien | ContenuNouveau, "pas de réponse"_utf8);
    suspens.tardif = true;
    suspens.tardifDe = ".f.zip.1.part";
    suspens.laisses = {{".f.zip.1.part", ContenuNouveau, false}};
    IssueRemplacement restes = issue(true, ContenuNouveau);
    restes.anciensEnSuspens = {".f.zip.0.part"};
    restes.laisses = {{".f.zip.r.part", ContenuVide, true}};
    IssueRemplacement nonCherches = issue(true, ContenuNouveau);
    nonCherches.restesNonCherches = true;
    IssueRemplacement nonCherchesDits = nonCherches;
    nonCherchesDits.restesNonCherchesDits = true;
    const Cas cas[] = {
        {"in place", issue(true, ContenuNouveau), Effacement::Aucun, ""},
        {"untouched", issue(false, ContenuAncien), Effacement::Aucun, "550 refusé ; le fichier distant <f.zip> n'a pas été touché"_utf8},
        {"emptied before", issue(false, ContenuAncien), Effacement::Fait, "550 refusé ; le fichier distant <f.zip> manque sur le serveur"_utf8},
        {"emptying without reply", issue(false, ContenuAncien), Effacement::SansReponse,
         "550 refusé ; le fichier distant <f.zip> est resté tel qu'il était ou manque sur le serveur ; la suppression "_utf8
         "de <f.zip> demandée avant l'envoi est restée sans réponse : le serveur a pu l'effectuer, ou peut encore "
         "l'effectuer, même après cet envoi"},
        {"old or new", issue(false, ContenuAncien | ContenuNouveau), Effacement::Aucun,
         "550 refusé ; le fichier distant <f.zip> a gardé son ancien contenu ou reçu le nouveau"_utf8},
        {"missing or new", issue(false, ContenuAncien | ContenuNouveau), Effacement::Fait,
         "550 refusé ; le fichier distant <f.zip> manque sur le serveur ou a reçu le nouveau contenu"_utf8},
        {"straight", direct, Effacement::Aucun, "renommages refusés : <f.zip> a été envoyé directement sous son nom, pas en une seule étape"_utf8},
        {"straight, cut", directCoupe, Effacement::Aucun,
         "coupé ; l'envoi direct sous le nom <f.zip> n'a pas abouti : <f.zip> peut être incomplet jusqu'à la prochaine "_utf8
         "publication ; le serveur peut encore achever plus tard l'envoi resté sans réponse, même après une autre "
         "publication, et changer <f.zip>"},
        // Deleted before, the write straight under the name without reply: nothing, part or all.
        {"straight, cut, emptied before", directCoupe, Effacement::Fait,
         "coupé ; l'envoi direct sous le nom <f.zip> n'a pas abouti : <f.zip> peut manquer sur le serveur, être "_utf8
         "incomplet ou avoir reçu le nouveau contenu entier ; le serveur peut encore achever plus tard l'envoi resté "
         "sans réponse, même après une autre publication, et changer <f.zip>"},
        {"straight, cut, emptying without reply", directCoupe, Effacement::SansReponse,
         "coupé ; l'envoi direct sous le nom <f.zip> n'a pas abouti : <f.zip> peut être incomplet jusqu'à la prochaine "_utf8
         "publication ; la suppression de <f.zip> demandée avant l'envoi est restée sans réponse : le serveur a pu "
         "l'effectuer, ou peut encore l'effectuer, même après cet envoi ; le serveur peut encore achever plus tard "
         "l'envoi resté sans réponse, même après une autre publication, et changer <f.zip>"},
        // Refused once part of the data was written: part or all, whether deleted before or not.
        {"straight, refused after data", directRefuse, Effacement::Aucun,
         "552 refusé ; l'envoi direct sous le nom <f.zip> n'a pas abouti : <f.zip> peut être incomplet jusqu'à la "_utf8
         "prochaine publication"},
        {"straight, refused after data, emptied before", directRefuse, Effacement::Fait,
         "552 refusé ; l'envoi direct sous le nom <f.zip> n'a pas abouti : <f.zip> peut être incomplet jusqu'à la "_utf8
         "prochaine publication"},
        {"straight, emptied before", direct, Effacement::Fait,
         "renommages refusés : <f.zip> a été envoyé directement sous son nom, pas en une seule étape"_utf8},
        {"in place, emptying without reply", issue(true, ContenuNouveau), Effacement::SansReponse,
         "la suppression de <f.zip> demandée avant l'envoi est restée sans réponse : le serveur a pu l'effectuer, ou "_utf8
         "peut encore l'effectuer, même après cet envoi"},
        {"rename pending", suspens, Effacement::Aucun,
         "pas de réponse ; le fichier distant <f.zip> a gardé son ancien contenu ou reçu le nouveau ; le serveur peut "_utf8
         "encore effectuer plus tard le renommage resté sans réponse, même après une autre publication : <f.zip> "
         "prendrait alors le contenu de la copie <.f.zip.1.part> ; la copie envoyée, entière, peut rester sur le "
         "serveur sous le nom <.f.zip.1.part>"},
        {"earlier copies", restes, Effacement::Aucun,
         "la copie <.f.zip.0.part> laissée par un envoi précédent n'a pas pu être écartée : si le serveur effectue "_utf8
         "encore son renommage resté sans réponse, elle remplacera <f.zip> ; un fichier vide reste sur le serveur "
         "sous le nom <.f.zip.r.part>"},
        {"not looked for", nonCherches, Effacement::Aucun,
         "les copies que d'éventuels envois précédents interrompus ont pu laisser dans ce dossier n'ont pas pu être "_utf8
         "cherchées : si le serveur effectue encore un renommage resté sans réponse, <f.zip>, ou un autre fichier "
         "envoyé ensuite dans ce dossier, peut reprendre un contenu plus ancien"},
        {"not looked for, said before", nonCherchesDits, Effacement::Aucun, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AnsiVersUtf8(PhraseRemplacement(c.issue, "f.zip", c.efface)), c.phrase) << c.quoi;
}

namespace {

// A folder whose every command is done (its listing empty), unless a class below says otherwise.
class DossierSimple : public TransportRemplacement {
public:
    IssueCommande Ecrit(const std::string&, bool vide, bool, long long& envoyes) override
    {
        envoyes = vide ? 0 : 10;
        return {ReponseDistante::Faite, {}};
    }
    IssueCommande Renomme(const std::string&, const std::string&) override { return {ReponseDistante::Faite, {}}; }
    IssueCommande Supprime(const std::string&) override { return {ReponseDistante::Faite, {}}; }
    VueNom Regarde(const std::string&) override { return {}; }
    bool Liste(std::vector<std::string>&) override { return true; }
    bool ArretDemande() const override { return false; }
    std::string RaisonArret() const override { return "arrêt"_utf8; }
    SavoirDossier& Savoir() override { return savoir_; }
    const std::optional<std::string>& Cle() const override { return cle_; }
    bool NettoyagePermis() override { return true; }

private:
    SavoirDossier savoir_;
    const std::optional<std::string> cle_ = CleK;
};

// A folder whose first exclusive write finds its name taken.
class NomPris : public DossierSimple {
public:
    std::vector<std::string> ecrits;
    IssueCommande Ecrit(const std::string& nom, bool vide, bool exclusif, long long& envoyes) override
    {
        envoyes = vide ? 0 : 10;
        if (!vide && exclusif && ecrits.empty()) {
            ecrits.push_back(nom);
            return {ReponseDistante::Refusee, "4 Failure", true, true};
        }
        if (!vide)
            ecrits.push_back(nom);
        return {ReponseDistante::Faite, {}};
    }
};

// A folder whose writes of hidden names, and of other names, are refused before any data with
// the replies given (none: done).
class EcrituresRefusees : public DossierSimple {
public:
    std::string refusCaches, refusAutres, refusCopies;  // refusCopies: hidden names with data
    bool plein = false;
    IssueCommande Ecrit(const std::string& nom, bool vide, bool, long long& envoyes) override
    {
        const std::string& refus = !nom.starts_with('.')               ? refusAutres
                                   : !vide && !refusCopies.empty() ? refusCopies
                                                                       : refusCaches;
        envoyes = refus.empty() ? (vide ? 0 : 10) : -1;
        if (refus.empty())
            return {ReponseDistante::Faite, {}};
        IssueCommande issue{ReponseDistante::Refusee, refus, true};
        issue.disquePlein = issue.pleinPossible = plein;
        return issue;
    }
};

} // namespace

// A refused write is told as a refused upload, or a full disk, quoting the server's reply once;
// a refused hidden name sends the file straight under its name, and says why.
TEST(RemplacementDistant, RefusedWritesQuoteTheServersReply)
{
    struct Cas {
        const char* quoi;
        std::string refusCaches, refusAutres;
        bool plein;
        std::string phrase;  // UTF-8
        std::string refusCopies = {};
    } cas[] = {
        {"hidden names refused", "553 Hidden file names are not allowed.", "", false,
         "le serveur refuse d'y créer un fichier caché d'essai (réponse : 553 Hidden file names are not allowed.) : "_utf8
         "<f.zip> a été envoyé directement sous son nom, pas en une seule étape ; les copies que d'éventuels envois "
         "précédents interrompus ont pu laisser dans ce dossier n'ont pas pu être cherchées : si le serveur effectue "
         "encore un renommage resté sans réponse, <f.zip>, ou un autre fichier envoyé ensuite dans ce dossier, peut "
         "reprendre un contenu plus ancien"},
        {"the copy refused, the trial's files made", "", "", false,
         "le serveur refuse d'y créer la copie cachée de l'envoi (réponse : 522 Refused.) : <f.zip> a été envoyé "_utf8
         "directement sous son nom, pas en une seule étape ; les copies que d'éventuels envois précédents "
         "interrompus ont pu laisser dans ce dossier n'ont pas pu être cherchées : si le serveur effectue encore un "
         "renommage resté sans réponse, <f.zip>, ou un autre fichier envoyé ensuite dans ce dossier, peut reprendre "
         "un contenu plus ancien",
         "522 Refused."},
        {"every write refused", "550 Permission denied.", "550 Permission denied.", false,
         "envoi refusé par le serveur (réponse : 550 Permission denied.) ; le fichier distant <f.zip> n'a pas été "_utf8
         "touché"},
        {"full disk", "452 Quota exceeded.", "452 Quota exceeded.", true,
         "disque plein sur le serveur (réponse : 452 Quota exceeded.) ; le fichier distant <f.zip> n'a pas été touché"_utf8},
    };
    for (const Cas& c : cas) {
        EcrituresRefusees t;
        t.refusCaches = c.refusCaches;
        t.refusAutres = c.refusAutres;
        t.refusCopies = c.refusCopies;
        t.plein = c.plein;
        const IssueRemplacement issue = EnvoieRemplacant(t, "f.zip");
        EXPECT_EQ(issue.enPlace, c.refusAutres.empty()) << c.quoi;
        EXPECT_EQ(AnsiVersUtf8(issue.message), c.phrase) << c.quoi;
    }
}

// A name found taken at an exclusive write is never written: another one serves.
TEST(RemplacementDistant, ANameFoundTakenIsNeverWritten)
{
    NomPris t;
    const IssueRemplacement issue = EnvoieRemplacant(t, "f.zip");
    EXPECT_TRUE(issue.enPlace) << issue.message;
    ASSERT_EQ(t.ecrits.size(), 2u);
    EXPECT_NE(t.ecrits[0], t.ecrits[1]);
}

namespace {

// A folder in memory that one or more clients share: each name holds a content ("" an empty file).
struct DossierPartage {
    std::map<std::string, std::string> noms;
    bool ecrase = true;  // a rename over an existing file
    bool supprime = true;
};

// A client of a shared folder. Its listing shows the hidden names only when asked for them (as
// many FTP servers' LIST), or never; `avantRenommage` runs once, before its first rename.
class ClientPartage : public TransportRemplacement {
public:
    ClientPartage(DossierPartage& d, std::string donnees, std::optional<std::string> cle = CleK)
        : d_(d), donnees_(std::move(donnees)), cle_(std::move(cle))
    {
    }
    enum class Caches { Toujours, SurDemande, Jamais } caches = Caches::Toujours;
    bool listeLisible = true;
    size_t plafond = 100;
    std::function<void()> avantRenommage;
    std::vector<std::string> commandes;

    IssueCommande Ecrit(const std::string& nom, bool vide, bool, long long& envoyes) override
    {
        commandes.push_back("ecrit " + nom);
        d_.noms[nom] = vide ? "" : donnees_;
        envoyes = vide ? 0 : static_cast<long long>(donnees_.size());
        return Fait();
    }
    IssueCommande Renomme(const std::string& de, const std::string& vers) override
    {
        if (auto avant = std::exchange(avantRenommage, nullptr))
            avant();
        commandes.push_back("renomme " + de + " " + vers);
        const auto source = d_.noms.find(de);
        if (source == d_.noms.end())
            return {ReponseDistante::Refusee, "550 No such file or directory."};
        if (!d_.ecrase && d_.noms.contains(vers))
            return {ReponseDistante::Refusee, "553 Rename refused."};
        std::string contenu = std::move(source->second);
        d_.noms.erase(source);
        d_.noms[vers] = std::move(contenu);
        return Fait();
    }
    IssueCommande Supprime(const std::string& nom) override
    {
        commandes.push_back("supprime " + nom);
        if (!d_.supprime || d_.noms.erase(nom) == 0)
            return {ReponseDistante::Refusee, "550 Refused."};
        return Fait();
    }
    VueNom Regarde(const std::string& nom) override
    {
        const auto i = d_.noms.find(nom);
        if (i == d_.noms.end())
            return {VueNom::Genre::Absent, -1};
        return {VueNom::Genre::Fichier, static_cast<long long>(i->second.size())};
    }
    bool Liste(std::vector<std::string>& noms) override { return Montre(noms, caches == Caches::Toujours); }
    bool ListeAvecCaches(std::vector<std::string>& noms) override
    {
        return Montre(noms, caches != Caches::Jamais);
    }
    bool ArretDemande() const override { return false; }
    std::string RaisonArret() const override { return "arrêt"_utf8; }
    SavoirDossier& Savoir() override { return savoir_; }
    const std::optional<std::string>& Cle() const override { return cle_; }
    bool NettoyagePermis() override { return true; }

private:
    DossierPartage& d_;
    std::string donnees_;
    std::optional<std::string> cle_;
    SavoirDossier savoir_;

    static IssueCommande Fait() { return {ReponseDistante::Faite, {}}; }
    bool Montre(std::vector<std::string>& noms, bool avecCaches)
    {
        commandes.push_back(avecCaches ? "liste -a" : "liste");
        if (!listeLisible)
            return false;
        noms.clear();
        for (const auto& [nom, contenu] : d_.noms)
            if ((avecCaches || !nom.starts_with('.')) && noms.size() < plafond)
                noms.push_back(nom);
        return true;
    }
};

std::vector<std::string> Noms(const DossierPartage& d)
{
    std::vector<std::string> noms;
    for (const auto& [nom, contenu] : d.noms)
        noms.push_back(nom);
    return noms;
}

} // namespace

// One program folder publishing twice at once: the second publication runs whole while the first
// is about to rename its trial's files, which the second took. The first one's refused rename
// proves nothing of the server: on a server that renames over a file, both put their upload in
// place in one step; on one that does not, each tells it from its own trial and says so.
TEST(RemplacementDistant, ATrialWhoseFilesAnotherTrialTookProvesNothing)
{
    for (const bool ecrase : {true, false}) {
        SCOPED_TRACE(ecrase ? "renames over a file" : "renames over no file");
        DossierPartage d;
        d.ecrase = ecrase;
        d.noms["f.zip"] = "ancien";
        ClientPartage premier(d, "premier"), second(d, "second");
        IssueRemplacement issueSecond;
        premier.avantRenommage = [&] { issueSecond = EnvoieRemplacant(second, "f.zip"); };
        const IssueRemplacement issuePremier = EnvoieRemplacant(premier, "f.zip");
        const std::string direct = ecrase ? "" : Complete(textes::EnvoiDirect, {Complete(textes::PourquoiDirectRenommages,
                                                                                          {"553 Rename refused."}),
                                                                                 "f.zip"});
        for (const IssueRemplacement* i : {&std::as_const(issueSecond), &issuePremier}) {
            EXPECT_TRUE(i->enPlace) << i->message;
            EXPECT_EQ(i->direct, !ecrase) << i->message;
            EXPECT_EQ(i->message, direct);
        }
        // The first one came last; the trial's files gone.
        EXPECT_EQ(Noms(d), std::vector<std::string>{"f.zip"});
        EXPECT_EQ(d.noms["f.zip"], "premier");
    }
}

// A trial whose files disappear at every try (another trial each time) ends as straight uploads,
// saying that the trial could not tell; one whose source cannot be looked at after the refusal
// says only that the server refused the trial's rename.
TEST(RemplacementDistant, ATrialThatCannotTellSaysSo)
{
    struct Cas {
        const char* quoi;
        bool regardPossible;
        std::string_view pourquoi;
        size_t renommages;
    } cas[] = {
        {"the source gone at each try", true, textes::PourquoiDirectEssaiDerange, EssaisDossier},
        {"the source not seen", false, textes::PourquoiDirectEssaiRefuse, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierPartage d;
        class SourcePrise : public ClientPartage {
        public:
            using ClientPartage::ClientPartage;
            bool regardPossible = true;
            IssueCommande Renomme(const std::string& de, const std::string& vers) override
            {
                if (de == NomEssai(1, CleK))
                    Supprime(de);  // taken by another trial
                return ClientPartage::Renomme(de, vers);
            }
            VueNom Regarde(const std::string& nom) override
            {
                return regardPossible ? ClientPartage::Regarde(nom) : VueNom{};
            }
        } t(d, "donnees");
        t.regardPossible = c.regardPossible;
        const IssueRemplacement issue = EnvoieRemplacant(t, "f.zip");
        EXPECT_TRUE(issue.enPlace && issue.direct) << issue.message;
        EXPECT_EQ(issue.message, Complete(textes::EnvoiDirect, {Complete(c.pourquoi, {"550 No such file or directory."}), "f.zip"}));
        EXPECT_EQ(std::count_if(t.commandes.begin(), t.commandes.end(),
                                [](const std::string& x) { return x.starts_with("renomme"); }),
                  static_cast<long>(c.renommages))
            << ::testing::PrintToString(t.commandes);
        EXPECT_EQ(d.noms["f.zip"], "donnees");
    }
}

// The copies earlier uploads left are looked for in a listing believed whole only when it shows the
// trial's file: asked with the hidden names where the plain one hides them. Where no listing
// shows them all (none shows hidden names, none can be read, the server cuts its listing short),
// the report of the first file put in place says so, once for the folder.
TEST(RemplacementDistant, EarlierCopiesAreLookedForInAListingThatShowsHiddenNames)
{
    using Caches = ClientPartage::Caches;
    const std::string copies[] = {NomCopie("f.zip", "0123456789ab", CleK), NomCopie("f.zip", "0123456789ac", CleK)};
    struct Cas {
        const char* quoi;
        Caches caches;
        bool listeLisible;
        size_t plafond;  // the names a listing shows at most, in name order
        std::vector<std::string> restantes;
    } cas[] = {
        {"shown", Caches::Toujours, true, 100, {}},
        {"shown when asked", Caches::SurDemande, true, 100, {}},
        {"never shown", Caches::Jamais, true, 100, {copies[0], copies[1]}},
        {"no listing", Caches::Toujours, false, 100, {copies[0], copies[1]}},
        {"cut short", Caches::Toujours, true, 1, {copies[1]}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        DossierPartage d;
        d.noms["f.zip"] = d.noms["g.zip"] = "ancien";
        for (const std::string& copie : copies)
            d.noms[copie] = "copie d'un envoi précédent"_utf8;
        ClientPartage t(d, "donnees");
        t.caches = c.caches;
        t.listeLisible = c.listeLisible;
        t.plafond = c.plafond;
        const IssueRemplacement g = EnvoieRemplacant(t, "g.zip"), f = EnvoieRemplacant(t, "f.zip");
        EXPECT_TRUE(g.enPlace && f.enPlace);
        const bool cherchees = c.restantes.empty();
        EXPECT_EQ(f.restesNonCherches, !cherchees);
        EXPECT_EQ(g.message, cherchees ? "" : Complete(textes::RestesNonCherches, {"g.zip"}));
        EXPECT_EQ(f.message, "");
        std::vector<std::string> restantes;
        for (const std::string& copie : copies)
            if (d.noms.contains(copie))
                restantes.push_back(copie);
        EXPECT_EQ(restantes, c.restantes);
    }
}

// Two earlier copies of a file on an account that may not delete: both go to the file's one
// set-aside name, which the report names once.
TEST(RemplacementDistant, TheSetAsideNameIsNamedOnce)
{
    DossierPartage d;
    d.supprime = false;
    d.noms["f.zip"] = "ancien";
    const std::string copies[] = {NomCopie("f.zip", "0123456789ab", CleK), NomCopie("f.zip", "0123456789ac", CleK)};
    for (const std::string& copie : copies)
        d.noms[copie] = "copie";
    ClientPartage t(d, "donnees");
    const IssueRemplacement issue = EnvoieRemplacant(t, "f.zip");
    EXPECT_TRUE(issue.enPlace);
    const std::string reste = NomReste("f.zip", CleK);
    EXPECT_EQ(issue.laisses, (std::vector<NomLaisse>{{reste, ContenuVide, true}}));
    EXPECT_EQ(issue.message, Complete(textes::NomLaisseCertain, {textes::LaisseVide, reste}));
    EXPECT_EQ(d.noms[reste], "");
    EXPECT_FALSE(d.noms.contains(copies[0]) || d.noms.contains(copies[1]));
}
