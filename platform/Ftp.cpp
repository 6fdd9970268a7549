#include "platform/Ftp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "platform/Fichiers.h"
#include "platform/Http.h"
#include "platform/RaisonsReseau.h"
#include "platform/Textes.h"
#include "platform/TransfertCurl.h"

namespace plat {

namespace {

void InitialiseCurl()
{
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The longest listing read: a longer one fails.
constexpr size_t ListeMax = 32 * 1024 * 1024;

int DelaiConnexionMs(const OptionsFtp& o)
{
    return o.delaiConnexionMs > 0 ? o.delaiConnexionMs : 15000;
}

// The wait for a reply, or for data (`donnees`: during an upload or a download).
int DelaiReponseMs(const OptionsFtp& o, bool donnees)
{
    return donnees ? (o.delaiLectureMs > 0 ? o.delaiLectureMs : 600000) : DelaiConnexionMs(o);
}

size_t AjouteTexte(char* d, size_t t, size_t n, void* u)
{
    auto* texte = static_cast<std::string*>(u);
    if (t * n > ListeMax - texte->size())
        return 0;
    texte->append(d, t * n);
    return t * n;
}

long long LitTaille(std::string_view texte)
{
    long long n = -1;
    auto [fin, ec] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    return ec == std::errc() && fin == texte.data() + texte.size() && n >= 0 ? n : -1;
}

size_t EcritFichier(char* d, size_t t, size_t n, void* u)
{
    return std::fwrite(d, t, n, static_cast<std::FILE*>(u)) * t;
}

size_t LitFichier(char* d, size_t t, size_t n, void* u)
{
    return std::fread(d, t, n, static_cast<std::FILE*>(u)) * t;
}

size_t LitRien(char*, size_t, size_t, void*)
{
    return 0;
}

int SuitEnvoi(void* u, curl_off_t, curl_off_t, curl_off_t, curl_off_t envoyes)
{
    (*static_cast<const std::function<void(long long)>*>(u))(static_cast<long long>(envoyes));
    return 0;
}

// The code of a reply line ("550 ..."); 0 when it has none.
int CodeReponse(std::string_view ligne)
{
    int code = 0;
    if (ligne.size() < 3 || std::from_chars(ligne.data(), ligne.data() + 3, code).ptr != ligne.data() + 3)
        return 0;
    return code;
}

// One reply of the server: its code, its last line, and every line of a multi-line reply.
struct ReponseFtp {
    int code = 0;
    std::string ligne;
    std::vector<std::string> lignes;
};

// The server's replies during a request.
struct Ecoute {
    std::string refus;     // the last refusal (a reply of code 4xx or 5xx)
    std::string derniere;  // the last reply
    // Logged in (or the connection reused): the replies that follow answer the request's own
    // commands, in order (the first ones, its QUOTE commands).
    bool session = false;
    bool accueil = false;              // the server's greeting: a new connection
    bool preliminaire = false;         // a preliminary reply (1xx) since the session: a transfer began
    std::vector<ReponseFtp> reponses;  // since the session, bounded
    ReponseFtp enCours;                // a multi-line reply under way (its code, 0 when none)
};

constexpr size_t ReponsesMax = 64;
constexpr size_t LignesMax = 64;

// Sorts the server's reply lines into replies (a multi-line reply, "213-" ... "213 ", is one).
size_t NoteReponse(char* d, size_t t, size_t n, void* u)
{
    auto* ecoute = static_cast<Ecoute*>(u);
    std::string ligne(d, t * n);
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r'))
        ligne.pop_back();
    ligne.resize(std::min<size_t>(ligne.size(), 4096));
    const int code = CodeReponse(ligne);
    const bool derniereLigne = code >= 100 && (ligne.size() == 3 || ligne[3] == ' ');
    ReponseFtp& r = ecoute->enCours;
    if (r.code == 0) {
        if (code < 100 || (!derniereLigne && ligne[3] != '-'))
            return t * n;  // not a reply line
        r.code = code;
    }
    if (r.lignes.size() < LignesMax)
        r.lignes.push_back(ligne);
    if (code != r.code || !derniereLigne)
        return t * n;
    r.ligne = ReponseLisible(ligne);
    ecoute->derniere = r.ligne;
    if (r.code >= 400)
        ecoute->refus = r.ligne;
    if (!ecoute->session)
        ecoute->accueil = true;
    if (ecoute->session && r.code < 200)
        ecoute->preliminaire = true;
    if (ecoute->session && ecoute->reponses.size() < ReponsesMax)
        ecoute->reponses.push_back(std::move(r));
    r = ReponseFtp();
    return t * n;
}

// Called once the connection is logged in, before the request's commands.
int NoteSession(void* u, char*, char*, int, int)
{
    static_cast<Ecoute*>(u)->session = true;
    return CURL_PREREQFUNC_OK;
}

bool Contient(std::string texte, std::string_view mot)
{
    for (auto& c : texte)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texte.find(mot) != std::string::npos;
}

// The server reports a full disk or an exceeded quota: the codes of RFC 959 (452, 552) or,
// with a server that sends another code, its own words.
bool DisquePleinServeur(CURLcode rc, long code, const std::string& reponse)
{
    return rc == CURLE_REMOTE_DISK_FULL || code == 452 || code == 552 || Contient(reponse, "no space") ||
           Contient(reponse, "disk full") || Contient(reponse, "quota") || Contient(reponse, "insufficient storage");
}

// Errors after which libcurl has dropped the control connection.
bool ConnexionPerdue(CURLcode rc)
{
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_LOGIN_DENIED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return true;
    default:
        return false;
    }
}

// One line of an MLSD reply: "fact=value;fact=value; name".
bool LitLigneMlsd(const std::string& ligne, EntreeFtp& e)
{
    auto espace = ligne.find(' ');
    if (espace == std::string::npos)
        return false;
    e.nom = ligne.substr(espace + 1);
    std::string faits = ligne.substr(0, espace);
    for (auto& c : faits)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    faits = ";" + faits;
    e.fichier = faits.find(";type=file;") != std::string::npos;
    e.dossier = faits.find(";type=dir;") != std::string::npos;
    if (const size_t taille = faits.find(";size="); taille != std::string::npos) {
        const size_t debut = taille + 6;
        e.taille = LitTaille(std::string_view(faits).substr(debut, faits.find(';', debut) - debut));
    }
    return !e.nom.empty();
}

// One line of a Unix-style LIST reply: nine fields, the size fifth, the name last.
bool LitLigneListe(const std::string& ligne, EntreeFtp& e)
{
    size_t pos = 0;
    for (int champ = 0; champ < 8; ++champ) {
        pos = ligne.find_first_not_of(' ', pos);
        if (pos == std::string::npos)
            return false;
        const size_t debut = pos;
        pos = ligne.find(' ', pos);
        if (pos == std::string::npos)
            return false;
        if (champ == 4)
            e.taille = LitTaille(std::string_view(ligne).substr(debut, pos - debut));
    }
    pos = ligne.find_first_not_of(' ', pos);
    if (pos == std::string::npos)
        return false;
    e.nom = ligne.substr(pos);
    e.fichier = ligne[0] == '-';
    e.dossier = ligne[0] == 'd';
    if (!e.fichier)
        e.taille = -1;
    return std::string_view("-dlbcps").find(ligne[0]) != std::string_view::npos;
}

// The lines of a listing, each kept to its end (spaces included). libcurl turns every line
// break of a listing (CR LF, CR, LF) into LF: a name holding one cannot be told from two lines.
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> r;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos)
            fin = texte.size();
        std::string l = texte.substr(debut, fin - debut);
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (!l.empty())
            r.push_back(l);
        debut = fin + 1;
    }
    return r;
}

} // namespace

// The handle, and the multi handle whose pool keeps the control connection between requests.
struct ClientFtp::Etat {
    CURL* curl = nullptr;
    CURLM* multi = nullptr;
    char erreur[CURL_ERROR_SIZE] = {};
    CURLcode code = CURLE_OK;  // of the last request
    Ecoute ecoute;             // the server's replies during the last request
    bool refusee = false;      // Commandes: a command refused by its reply (ecoute.refus)
    ~Etat()
    {
        if (curl)
            curl_easy_cleanup(curl);
        if (multi)
            curl_multi_cleanup(multi);
    }
};

std::string JoinCheminFtp(const std::string& dossier, const std::string& relatif)
{
    std::vector<std::string> parties;
    auto ajoute = [&parties](const std::string& chemin) {
        size_t debut = 0;
        while (debut <= chemin.size()) {
            size_t fin = chemin.find('/', debut);
            if (fin == std::string::npos)
                fin = chemin.size();
            std::string p = chemin.substr(debut, fin - debut);
            if (p == "..") {
                if (!parties.empty())
                    parties.pop_back();
            } else if (!p.empty() && p != ".") {
                parties.push_back(p);
            }
            debut = fin + 1;
        }
    };
    if (relatif.empty() || relatif[0] != '/')
        ajoute(dossier);
    ajoute(relatif);
    std::string r;
    for (const auto& p : parties)
        r += "/" + p;
    return r.empty() ? "/" : r;
}

ClientFtp::ClientFtp(OptionsFtp options) : options_(std::move(options)), etat_(std::make_unique<Etat>())
{
    if (!options_.dossierProgramme.empty())
        cle_ = CleDuDossier(options_.dossierProgramme);
}

bool ClientFtp::NettoyagePermis()
{
    if (!cle_)
        return false;
    if (!verrou_ || !verrou_->Tenu())
        verrou_ = std::make_unique<VerrouDossier>(options_.dossierProgramme);
    return verrou_->Tenu();
}

ClientFtp::~ClientFtp() = default;

// "ftp://host:port/": a request with no path does no CWD.
std::string ClientFtp::UrlServeur() const
{
    std::string h = options_.hote;
    if (h.find(':') != std::string::npos && h.front() != '[')
        h = "[" + h + "]";
    return "ftp://" + h + ":" + std::to_string(options_.port) + "/";
}

// "ftp://host:port/%2Fa/b/name": one CWD to the absolute folder, then the file.
std::string ClientFtp::Url(const std::string& dossier, const std::string& fichier) const
{
    std::string url = UrlServeur() + "%2F";
    std::string absolu = JoinCheminFtp("/", dossier);
    size_t debut = 1;
    while (debut < absolu.size()) {
        size_t fin = absolu.find('/', debut);
        if (fin == std::string::npos)
            fin = absolu.size();
        url += EncodeComposantUrl(absolu.substr(debut, fin - debut)) + "/";
        debut = fin + 1;
    }
    return url + EncodeComposantUrl(fichier);
}

ContexteEchec ClientFtp::Contexte(bool donnees) const
{
    ContexteEchec c;
    c.protocole = options_.tls ? "FTPS" : "FTP";
    c.hote = options_.hote;
    c.port = options_.port;
    c.reponse = etat_->ecoute.derniere;
    c.session = etat_->ecoute.session;
    c.delaiConnexionMs = DelaiConnexionMs(options_);
    c.delaiReponseMs = DelaiReponseMs(options_, donnees);
    if (etat_->curl)
        LitContexteCurl(etat_->curl, etat_->erreur, c);
    return c;
}

// Runs one request on the client's handle (prepared by the caller after the common options);
// the handle keeps the control connection open between requests. `donnees`: an upload or a
// download (OptionsCommunes).
bool ClientFtp::Execute(const std::string& url, std::string& erreur, bool donnees)
{
    CURL* h = etat_->curl;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    etat_->erreur[0] = 0;
    etat_->ecoute = Ecoute();
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, NoteReponse);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &etat_->ecoute);
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, NoteSession);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, &etat_->ecoute);
    const IssueTransfert issue = TransfereAvecArret(etat_->multi, h, options_.arret);
    const CURLcode rc = issue.code;
    etat_->code = rc;
    // The replies quoted in messages never show the password, even where a server echoes it.
    if (!options_.motDePasse.empty()) {
        auto masque = [this](std::string& ligne) {
            for (size_t i = ligne.find(options_.motDePasse); i != std::string::npos;
                 i = ligne.find(options_.motDePasse, i + 4))
                ligne.replace(i, options_.motDePasse.size(), "****");
        };
        masque(etat_->ecoute.refus);
        masque(etat_->ecoute.derniere);
        for (ReponseFtp& r : etat_->ecoute.reponses)
            masque(r.ligne);
    }
    // libcurl logged in again on its own (the server had closed the connection): what the
    // connection learnt is forgotten, as at Connecte.
    if (etat_->ecoute.accueil)
        savoirs_.clear();
    if (rc == CURLE_OK)
        return true;
    if (issue.annule || options_.arret.Demandee()) {
        erreur = textes::TransfertAnnule;
        Deconnecte();
        return false;
    }
    erreur = !issue.erreurMulti.empty() ? issue.erreurMulti : RaisonEchecReseau(rc, Contexte(donnees));
    if (ConnexionPerdue(rc))
        connecte_ = false;
    return false;
}

namespace {

// `donnees`: an upload or a download, whose waits take the read delay (DelaiReponseMs); other
// requests, the connection's.
void OptionsCommunes(CURL* h, const OptionsFtp& o, char* tampon, bool donnees = false)
{
    curl_easy_reset(h);  // keeps the open connection
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, tampon);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(DelaiConnexionMs(o)));
    const long lecture = (DelaiReponseMs(o, donnees) + 999) / 1000;
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, lecture);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, lecture);
    curl_easy_setopt(h, CURLOPT_USERNAME, o.utilisateur.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, o.motDePasse.c_str());
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    // PASV, which every server answers, over IPv4 (libcurl takes EPSV over IPv6 itself).
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 0L);
    if (!o.passif)
        curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
    if (o.tls) {
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
        // TLS 1.2 alone: under 1.3 the data connection does not always resume the control
        // connection's session, which servers that require it (vsftpd's default) refuse.
        curl_easy_setopt(h, CURLOPT_SSLVERSION,
                         static_cast<long>(CURL_SSLVERSION_TLSv1_2) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
        if (!o.fichierAutorites.empty())
            curl_easy_setopt(h, CURLOPT_CAINFO, o.fichierAutorites.c_str());
    }
}

} // namespace

bool ClientFtp::Connecte(std::string& erreur)
{
    InitialiseCurl();
    Deconnecte();
    savoirs_.clear();
    etat_->curl = curl_easy_init();
    etat_->multi = curl_multi_init();
    if (!etat_->curl || !etat_->multi) {
        erreur = textes::InitialisationConnexionImpossible;
        return false;
    }
    if (options_.port < 1 || options_.port > 65535) {
        erreur = Complete(textes::PortInvalide, {std::to_string(options_.port)});
        return false;
    }
    OptionsCommunes(etat_->curl, options_, etat_->erreur);
    curl_easy_setopt(etat_->curl, CURLOPT_NOBODY, 1L);
    // The login folder: a request with no path does no CWD.
    connecte_ = true;
    if (!Execute(UrlServeur(), erreur)) {
        connecte_ = false;
        return false;
    }
    char* entree = nullptr;
    curl_easy_getinfo(etat_->curl, CURLINFO_FTP_ENTRY_PATH, &entree);
    connexion_ = JoinCheminFtp("/", entree ? entree : "/");
    courant_ = connexion_;
    return true;
}

void ClientFtp::Deconnecte()
{
    if (etat_->curl) {
        curl_easy_cleanup(etat_->curl);
        etat_->curl = nullptr;
    }
    if (etat_->multi) {
        curl_multi_cleanup(etat_->multi);  // sends QUIT on the open connection
        etat_->multi = nullptr;
    }
    connecte_ = false;
}

bool ClientFtp::ChangeRepertoire(const std::string& chemin, std::string& erreur)
{
    if (!etat_->curl) {
        erreur = textes::NonConnecte;
        return false;
    }
    std::string cible = JoinCheminFtp(courant_, chemin);
    OptionsCommunes(etat_->curl, options_, etat_->erreur);
    curl_easy_setopt(etat_->curl, CURLOPT_NOBODY, 1L);
    if (!Execute(Url(cible, ""), erreur))
        return false;
    courant_ = cible;
    return true;
}

bool ClientFtp::CreeRepertoire(const std::string& nom, std::string& erreur)
{
    return Commande("MKD ", nom, erreur);
}

bool ClientFtp::Commande(std::string_view verbe, const std::string& nom, std::string& erreur)
{
    if (!etat_->curl) {
        erreur = textes::NonConnecte;
        return false;
    }
    if (nom.find_first_of("\r\n") != std::string::npos) {
        erreur = Complete(textes::NomDossierInvalide, {nom});
        return false;
    }
    return Commandes({std::string(verbe) + JoinCheminFtp(courant_, nom)}, erreur);
}

// Each command goes with libcurl's "*" (its refusal does not end the request): libcurl drops the
// control connection after a refused QUOTE command, and every refusal would cost a new login.
// Its own reply says whether it was done: libcurl sends the QUOTE commands first once logged in
// (before any CWD), so their replies are the first ones after the login.
bool ClientFtp::Commandes(const std::vector<std::string>& commandes, std::string& erreur)
{
    etat_->refusee = false;
    if (!etat_->curl) {
        etat_->ecoute = Ecoute();
        etat_->code = CURLE_FAILED_INIT;
        erreur = options_.arret.Demandee() ? textes::TransfertAnnule : textes::NonConnecte;
        return false;
    }
    OptionsCommunes(etat_->curl, options_, etat_->erreur);
    curl_easy_setopt(etat_->curl, CURLOPT_NOBODY, 1L);
    curl_slist* liste = nullptr;
    for (const auto& c : commandes)
        liste = curl_slist_append(liste, ("*" + (c.starts_with('*') ? c.substr(1) : c)).c_str());
    curl_easy_setopt(etat_->curl, CURLOPT_QUOTE, liste);
    const bool ok = Execute(Url(courant_, ""), erreur);
    if (etat_->curl)
        curl_easy_setopt(etat_->curl, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(liste);
    const std::vector<ReponseFtp>& reponses = etat_->ecoute.reponses;
    for (size_t i = 0; i < commandes.size(); ++i) {
        if (i >= reponses.size()) {
            // libcurl ended without the reply (a server that answered nothing it could read)
            if (ok)
                erreur = RaisonEchecReseau(CURLE_WEIRD_SERVER_REPLY, Contexte(false));
            return false;
        }
        const bool facultative = commandes[i].starts_with('*');
        if (reponses[i].code >= 400 && !facultative) {
            etat_->refusee = true;
            etat_->ecoute.refus = reponses[i].ligne;
            const std::string_view c = std::string_view(commandes[i]);
            erreur = RaisonCommandeRefusee(Contexte(false), c.substr(0, c.find(' ')), reponses[i].ligne);
            return false;
        }
    }
    // Every command answered: done, even when the connection went afterwards.
    erreur.clear();
    return true;
}

// The client's commands for EnvoieRemplacant, in the current folder. A command whose reply is a
// refusal is refused; one that got no reply (time-out, stop, lost connection, no connection to
// send it on) has an unknown outcome. After a stop the rule sends only what sets its copies aside
// (renames away, deletions, empty uploads, looks): on a short connection of its own.
class ClientFtp::TransportFtp : public TransportRemplacement {
public:
    TransportFtp(ClientFtp& client, const std::string& cheminLocal,
                 const std::function<void(long long)>& avancement = {})
        : c_(client), local_(cheminLocal), avancement_(avancement)
    {
    }

    IssueCommande Ecrit(const std::string& nom, bool vide, bool, long long& envoyes) override
    {
        envoyes = -1;
        if (vide) {
            IssueCommande issue{ReponseDistante::SansReponse, std::string(textes::NonConnecte)};
            c_.SurConnexionVive([&] { issue = c_.EnvoieSous({}, nom, {}, envoyes); });
            return issue;
        }
        std::string erreur;
        if (!c_.Reprend(erreur))
            return {ReponseDistante::SansReponse, erreur};
        return c_.EnvoieSous(local_, nom, avancement_, envoyes);
    }
    IssueCommande Renomme(const std::string& de, const std::string& vers) override
    {
        return Commande({"RNFR " + Chemin(de), "RNTO " + Chemin(vers)});
    }
    IssueCommande Supprime(const std::string& nom) override { return Commande({"DELE " + Chemin(nom)}); }
    VueNom Regarde(const std::string& nom) override
    {
        VueNom vue;
        c_.SurConnexionVive([&] { vue = RegardeNom(nom); });
        return vue;
    }
    bool Liste(std::vector<std::string>& noms) override { return ListeFichiers(noms, false); }
    bool ListeAvecCaches(std::vector<std::string>& noms) override { return ListeFichiers(noms, true); }
    bool ArretDemande() const override { return c_.options_.arret.Demandee(); }
    std::string RaisonArret() const override { return std::string(textes::TransfertAnnule); }
    SavoirDossier& Savoir() override { return c_.savoirs_[c_.courant_]; }
    const std::optional<std::string>& Cle() const override { return c_.cle_; }
    bool NettoyagePermis() override { return c_.NettoyagePermis(); }

private:
    ClientFtp& c_;
    const std::string& local_;
    const std::function<void(long long)>& avancement_;

    std::string Chemin(const std::string& nom) const { return JoinCheminFtp(c_.courant_, nom); }

    bool ListeFichiers(std::vector<std::string>& noms, bool avecCaches)
    {
        bool lue = false;
        c_.SurConnexionVive([&] {
            std::vector<EntreeFtp> entrees;
            std::string erreur;
            if (!c_.ListeCourant(entrees, erreur, lue, avecCaches) || !lue)
                return;
            for (EntreeFtp& e : entrees)
                if (e.fichier)
                    noms.push_back(std::move(e.nom));
        });
        return lue;
    }

    // Commands without data: on the connection (made again when gone), or after a stop on a
    // short one of its own.
    IssueCommande Commande(const std::vector<std::string>& commandes)
    {
        IssueCommande issue{ReponseDistante::SansReponse,
                            std::string(ArretDemande() ? textes::TransfertAnnule : textes::NonConnecte)};
        c_.SurConnexionVive([&] {
            std::string erreur;
            if (c_.Commandes(commandes, erreur))
                issue = {ReponseDistante::Faite, ""};
            else if (c_.etat_->refusee)
                issue = {ReponseDistante::Refusee, c_.etat_->ecoute.refus};
            else
                issue = {ReponseDistante::SansReponse, erreur};
        });
        return issue;
    }

    static VueNom VueDe(const EntreeFtp& e)
    {
        if (e.fichier)
            return {VueNom::Genre::Fichier, e.taille};
        return {e.dossier ? VueNom::Genre::Dossier : VueNom::Genre::Inconnu, -1};
    }

    // One name: MLST, else SIZE (a file's size); SIZE's refusal, which does not tell a missing
    // name from a folder, and a server that knows neither, leave it to the listing, except for a
    // hidden name: the rule's own names are plain files, which SIZE's refusal says are missing,
    // and many servers list no hidden file.
    VueNom RegardeNom(const std::string& nom)
    {
        const bool cache = nom.starts_with('.');
        const std::string chemin = Chemin(nom);
        while (c_.regardeNom_ < 2) {
            const bool mlst = c_.regardeNom_ == 0;
            std::string erreur;
            const bool ok = c_.Commandes(mlst ? std::vector<std::string>{"MLST " + chemin}
                                              : std::vector<std::string>{"*TYPE I", "SIZE " + chemin},
                                         erreur);
            if (ok) {
                for (const std::string& l : c_.etat_->ecoute.reponses[mlst ? 0 : 1].lignes) {
                    EntreeFtp e;
                    if (mlst && l.size() > 1 && l[0] == ' ' && LitLigneMlsd(l.substr(1), e))
                        return VueDe(e);
                    if (!mlst && CodeReponse(l) == 213 && l.size() > 4)
                        return {VueNom::Genre::Fichier, LitTaille(std::string_view(l).substr(4))};
                }
                return {};
            }
            if (!c_.etat_->refusee)
                return {};
            const int code = CodeReponse(c_.etat_->ecoute.refus);
            if (code == 550 && !mlst && cache)
                return {VueNom::Genre::Absent, -1};
            if (code == 550 && !mlst)
                break;
            if (code == 550)
                return {VueNom::Genre::Absent, -1};
            if (code != 500 && code != 502 && code != 504)
                return {};
            ++c_.regardeNom_;  // the server does not know the command
        }
        if (cache)
            return {};
        std::vector<EntreeFtp> entrees;
        std::string erreur;
        bool lue = false;
        if (!c_.ListeCourant(entrees, erreur, lue) || !lue)
            return {};
        bool autreCasse = false;
        for (const EntreeFtp& e : entrees) {
            if (e.nom == nom)
                return VueDe(e);
            autreCasse = autreCasse || MemeNomSansCasse(e.nom, nom);
        }
        // A server that ignores case may hold the file under a name listed in another case.
        return autreCasse ? VueNom{} : VueNom{VueNom::Genre::Absent, -1};
    }
};

bool ClientFtp::Supprime(const std::string& nom, std::string& erreur)
{
    return Efface(nom, erreur).reponse == ReponseDistante::Faite;
}

IssueCommande ClientFtp::Efface(const std::string& nom, std::string& erreur)
{
    if (!EstNomDistantSur(nom)) {
        erreur = Complete(textes::NomFichierDistantInvalide, {NomDistantLisible(nom)});
        return {ReponseDistante::Refusee, erreur};
    }
    if (!etat_->curl || options_.arret.Demandee()) {
        erreur = options_.arret.Demandee() ? textes::TransfertAnnule : textes::NonConnecte;
        return {ReponseDistante::Refusee, erreur};
    }
    if (Commande("DELE ", nom, erreur))
        return {ReponseDistante::Faite, {}};
    if (!etat_->refusee)
        return {ReponseDistante::SansReponse, erreur};
    // A refusal does not say why: only a look at the name proves it missing.
    IssueCommande refus{ReponseDistante::Refusee, erreur};
    const std::string local;
    refus.introuvable = TransportFtp(*this, local).Regarde(nom).genre == VueNom::Genre::Absent;
    return refus;
}

bool ClientFtp::Envoie(const std::string& cheminLocal, const std::string& nomDistant, std::string& erreur,
                       const std::function<void(long long)>& avancement, Effacement effacement)
{
    if (!etat_->curl) {
        erreur = textes::NonConnecte;
        return false;
    }
    if (!EstNomDistantSur(nomDistant)) {
        erreur = Complete(textes::NomFichierDistantInvalide, {NomDistantLisible(nomDistant)});
        return false;
    }
    if (std::FILE* f = std::fopen(cheminLocal.c_str(), "rb"))
        std::fclose(f);
    else {
        erreur = Complete(textes::FichierIllisible, {CheminAffichage(cheminLocal)});
        return false;
    }
    TransportFtp transport(*this, cheminLocal, avancement);
    IssueRemplacement issue = EnvoieRemplacant(transport, nomDistant, effacement);
    erreur = std::move(issue.message);
    return issue.enPlace;
}

bool ClientFtp::Televerse(const std::string& cheminLocal, const std::string& nom, std::string& erreur,
                          const std::function<void(long long)>& avancement, long long& envoyes)
{
    std::FILE* f = cheminLocal.empty() ? nullptr : std::fopen(cheminLocal.c_str(), "rb");
    if (!f && !cheminLocal.empty()) {
        erreur = Complete(textes::FichierIllisible, {CheminAffichage(cheminLocal)});
        return false;
    }
    std::error_code ec;
    auto taille = f ? std::filesystem::file_size(cheminLocal, ec) : 0;
    OptionsCommunes(etat_->curl, options_, etat_->erreur, true);
    curl_easy_setopt(etat_->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(etat_->curl, CURLOPT_READFUNCTION, f ? LitFichier : LitRien);
    curl_easy_setopt(etat_->curl, CURLOPT_READDATA, f);
    if (!ec)
        curl_easy_setopt(etat_->curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(taille));
    if (avancement) {
        curl_easy_setopt(etat_->curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(etat_->curl, CURLOPT_XFERINFOFUNCTION, SuitEnvoi);
        curl_easy_setopt(etat_->curl, CURLOPT_XFERINFODATA, &avancement);
    }
    const bool ok = Execute(Url(courant_, nom), erreur, true);
    curl_off_t octets = -1;
    if (ok)
        curl_easy_getinfo(etat_->curl, CURLINFO_SIZE_UPLOAD_T, &octets);
    envoyes = static_cast<long long>(octets);
    if (f)
        std::fclose(f);
    return ok;
}

IssueCommande ClientFtp::EnvoieSous(const std::string& cheminLocal, const std::string& nom,
                                    const std::function<void(long long)>& avancement, long long& envoyes)
{
    IssueCommande issue{ReponseDistante::SansReponse, {}};
    if (Televerse(cheminLocal, nom, issue.raison, avancement, envoyes))
        return {ReponseDistante::Faite, {}};
    const std::string refus = etat_->curl ? etat_->ecoute.refus : std::string();
    if (!connecte_ || !etat_->curl || refus.empty() || issue.raison == textes::TransfertAnnule)
        return issue;
    long code = 0;
    curl_easy_getinfo(etat_->curl, CURLINFO_RESPONSE_CODE, &code);
    issue.reponse = ReponseDistante::Refusee;
    issue.disquePlein = issue.pleinPossible = DisquePleinServeur(etat_->code, code, refus);
    issue.raison = refus;
    // Refused before the server opened its data connection: the name was not touched.
    issue.avantDonnees = !etat_->ecoute.preliminaire;
    return issue;
}

bool ClientFtp::Reprend(std::string& erreur)
{
    if (connecte_ && etat_->curl)
        return true;
    const std::string courant = courant_;
    if (!Connecte(erreur))
        return false;
    courant_ = courant;
    return true;
}

void ClientFtp::SurConnexionVive(const std::function<void()>& action)
{
    std::string ignoree;
    if (options_.arret.Demandee())
        SurConnexionNettoyage(action);
    else if (Reprend(ignoree))
        action();
}

void ClientFtp::SurConnexionNettoyage(const std::function<void()>& action)
{
    std::string ignoree;
    OptionsFtp sauve = options_;
    const std::string courant = courant_;
    options_.arret = Arret();
    options_.delaiConnexionMs = DelaiNettoyageMs;
    options_.delaiLectureMs = DelaiNettoyageMs;
    if (Connecte(ignoree)) {
        courant_ = courant;
        action();
    }
    Deconnecte();
    options_ = std::move(sauve);
    courant_ = courant;
}

bool ClientFtp::Recoit(const std::string& nomDistant, const std::string& cheminLocal, std::string& erreur)
{
    if (!etat_->curl) {
        erreur = textes::NonConnecte;
        return false;
    }
    const std::string temporaire = cheminLocal + ".part";
    std::FILE* f = std::fopen(temporaire.c_str(), "wb");
    if (!f) {
        erreur = Complete(textes::FichierImpossibleACreer, {CheminAffichage(cheminLocal)});
        return false;
    }
    OptionsCommunes(etat_->curl, options_, etat_->erreur, true);
    curl_easy_setopt(etat_->curl, CURLOPT_WRITEFUNCTION, EcritFichier);
    curl_easy_setopt(etat_->curl, CURLOPT_WRITEDATA, f);
    bool ok = Execute(Url(courant_, nomDistant), erreur, true);
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        erreur = Complete(textes::FichierImpossibleACreer, {CheminAffichage(cheminLocal)});
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temporaire, cheminLocal, ec);
        if (ec) {
            ok = false;
            erreur = Complete(textes::FichierImpossibleACreer, {CheminAffichage(cheminLocal)});
        }
    }
    if (!ok)
        std::filesystem::remove(temporaire, ec);
    return ok;
}

bool ClientFtp::Liste(std::vector<EntreeFtp>& entrees, std::string& erreur)
{
    bool lue = false;
    return ListeCourant(entrees, erreur, lue);
}

bool ClientFtp::ListeCourant(std::vector<EntreeFtp>& entrees, std::string& erreur, bool& lue, bool avecCaches)
{
    entrees.clear();
    lue = false;
    if (!etat_->curl) {
        erreur = textes::NonConnecte;
        return false;
    }
    // MLSD names the type of each entry; servers without it get LIST (Unix form).
    for (const bool mlsd : {true, false}) {
        // MLSD, when the server knows it, showed every name already.
        if (mlsd && avecCaches)
            continue;
        std::string texte;
        OptionsCommunes(etat_->curl, options_, etat_->erreur);
        if (mlsd || avecCaches)
            curl_easy_setopt(etat_->curl, CURLOPT_CUSTOMREQUEST, mlsd ? "MLSD" : "LIST -a");
        curl_easy_setopt(etat_->curl, CURLOPT_WRITEFUNCTION, AjouteTexte);
        curl_easy_setopt(etat_->curl, CURLOPT_WRITEDATA, &texte);
        if (!Execute(Url(courant_, ""), erreur)) {
            if (etat_->code == CURLE_WRITE_ERROR)
                erreur = Complete(textes::ReponseTropLongue, {std::to_string(ListeMax)});
            else if (mlsd && connecte_)
                continue;
            return false;
        }
        lue = true;
        for (const auto& ligne : Lignes(texte)) {
            EntreeFtp e;
            if (mlsd ? LitLigneMlsd(ligne, e) : LitLigneListe(ligne, e))
                entrees.push_back(e);
            else if (mlsd || ligne.rfind("total ", 0) != 0)
                lue = false;
        }
        return true;
    }
    return false;
}

} // namespace plat
