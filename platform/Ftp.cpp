#include "platform/Ftp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>

#include "platform/Http.h"
#include "platform/Textes.h"
#include "platform/TransfertCurl.h"

namespace plat {

namespace {

void InitialiseCurl()
{
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AjouteTexte(char* d, size_t t, size_t n, void* u)
{
    static_cast<std::string*>(u)->append(d, t * n);
    return t * n;
}

size_t EcritFichier(char* d, size_t t, size_t n, void* u)
{
    return std::fwrite(d, t, n, static_cast<std::FILE*>(u)) * t;
}

size_t LitFichier(char* d, size_t t, size_t n, void* u)
{
    return std::fread(d, t, n, static_cast<std::FILE*>(u)) * t;
}

int SuitEnvoi(void* u, curl_off_t, curl_off_t, curl_off_t, curl_off_t envoyes)
{
    (*static_cast<const std::function<void(long long)>*>(u))(static_cast<long long>(envoyes));
    return 0;
}

// Keeps the server's last refusal (a reply line of code 4xx or 5xx) without its line end.
size_t NoteReponse(char* d, size_t t, size_t n, void* u)
{
    std::string ligne(d, t * n);
    while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r'))
        ligne.pop_back();
    if (ligne.size() >= 3 && (ligne[0] == '4' || ligne[0] == '5') && std::isdigit(static_cast<unsigned char>(ligne[1])) &&
        std::isdigit(static_cast<unsigned char>(ligne[2])))
        *static_cast<std::string*>(u) = ligne.substr(0, 512);
    return t * n;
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
    e.fichier = (";" + faits).find(";type=file;") != std::string::npos;
    return !e.nom.empty();
}

// One line of a Unix-style LIST reply: nine fields, the name last.
bool LitLigneListe(const std::string& ligne, EntreeFtp& e)
{
    size_t pos = 0;
    for (int champ = 0; champ < 8; ++champ) {
        pos = ligne.find_first_not_of(' ', pos);
        if (pos == std::string::npos)
            return false;
        pos = ligne.find(' ', pos);
        if (pos == std::string::npos)
            return false;
    }
    pos = ligne.find_first_not_of(' ', pos);
    if (pos == std::string::npos)
        return false;
    e.nom = ligne.substr(pos);
    e.fichier = !ligne.empty() && ligne[0] == '-';
    return true;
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
    std::string refus;         // the server's last refusal during the last request
    ~Etat()
    {
        if (curl)
            curl_easy_cleanup(curl);
        if (multi)
            curl_multi_cleanup(multi);
    }
};

bool EstNomDistantSur(std::string_view nom)
{
    constexpr std::string_view interdits("/\\\0\r\n", 5);
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of(interdits) == std::string_view::npos;
}

std::string NomDistantLisible(std::string_view nom)
{
    std::string lisible(nom);
    for (char& c : lisible)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return lisible;
}

std::string NomTemporaireEnvoi(std::string_view nom)
{
    static std::mutex verrou;
    static std::mt19937_64 alea{std::random_device{}()};
    static const char hexa[] = "0123456789abcdef";
    // 255 bytes in all: ".", the name, "." and 8 digits, ".part".
    constexpr size_t CopieMax = 255 - 15;
    size_t longueur = std::min(nom.size(), CopieMax);
    while (longueur > 0 && longueur < nom.size() && (static_cast<unsigned char>(nom[longueur]) & 0xC0) == 0x80)
        --longueur;
    std::string suffixe;
    {
        std::lock_guard<std::mutex> l(verrou);
        for (uint64_t x = alea(), i = 0; i < 8; ++i, x >>= 4)
            suffixe += hexa[x & 15];
    }
    return "." + std::string(nom.substr(0, longueur)) + "." + suffixe + ".part";
}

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

ClientFtp::ClientFtp(OptionsFtp options) : options_(std::move(options)), etat_(std::make_unique<Etat>()) {}

ClientFtp::~ClientFtp() = default;

// "ftp://host:port/%2Fa/b/name": one CWD to the absolute folder, then the file.
std::string ClientFtp::Url(const std::string& dossier, const std::string& fichier) const
{
    std::string h = options_.hote;
    if (h.find(':') != std::string::npos && h.front() != '[')
        h = "[" + h + "]";
    std::string url = "ftp://" + h + ":" + std::to_string(options_.port) + "/%2F";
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

// Runs one request on the client's handle (prepared by the caller after the common options);
// the handle keeps the control connection open between requests.
bool ClientFtp::Execute(const std::string& url, std::string& erreur)
{
    CURL* h = etat_->curl;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    etat_->erreur[0] = 0;
    etat_->refus.clear();
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, NoteReponse);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &etat_->refus);
    const IssueTransfert issue = TransfereAvecArret(etat_->multi, h, options_.arret);
    const CURLcode rc = issue.code;
    etat_->code = rc;
    if (rc == CURLE_OK)
        return true;
    if (issue.annule || options_.arret.Demandee()) {
        erreur = textes::TransfertAnnule;
        Deconnecte();
        return false;
    }
    erreur = !issue.erreurMulti.empty() ? issue.erreurMulti
             : etat_->erreur[0]         ? std::string(etat_->erreur)
                                        : std::string(curl_easy_strerror(rc));
    if (ConnexionPerdue(rc))
        connecte_ = false;
    return false;
}

namespace {

void OptionsCommunes(CURL* h, const OptionsFtp& o, char* tampon)
{
    curl_easy_reset(h);  // keeps the open connection
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, tampon);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(o.delaiConnexionMs > 0 ? o.delaiConnexionMs : 15000));
    const long lecture = (o.delaiLectureMs > 0 ? o.delaiLectureMs : 600000) / 1000 + 1;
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
        curl_easy_setopt(h, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        if (!o.fichierAutorites.empty())
            curl_easy_setopt(h, CURLOPT_CAINFO, o.fichierAutorites.c_str());
    }
}

} // namespace

bool ClientFtp::Connecte(std::string& erreur)
{
    InitialiseCurl();
    Deconnecte();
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
    std::string h = options_.hote;
    if (h.find(':') != std::string::npos && h.front() != '[')
        h = "[" + h + "]";
    connecte_ = true;
    if (!Execute("ftp://" + h + ":" + std::to_string(options_.port) + "/", erreur)) {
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

bool ClientFtp::Supprime(const std::string& nom, std::string& erreur)
{
    if (!EstNomDistantSur(nom)) {
        erreur = Complete(textes::NomFichierDistantInvalide, {NomDistantLisible(nom)});
        return false;
    }
    return Commande("DELE ", nom, erreur);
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

bool ClientFtp::Commandes(const std::vector<std::string>& commandes, std::string& erreur)
{
    OptionsCommunes(etat_->curl, options_, etat_->erreur);
    curl_easy_setopt(etat_->curl, CURLOPT_NOBODY, 1L);
    curl_slist* liste = nullptr;
    for (const auto& c : commandes)
        liste = curl_slist_append(liste, c.c_str());
    curl_easy_setopt(etat_->curl, CURLOPT_QUOTE, liste);
    bool ok = Execute(Url(courant_, ""), erreur);
    curl_easy_setopt(etat_->curl, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(liste);
    return ok;
}

bool ClientFtp::Envoie(const std::string& cheminLocal, const std::string& nomDistant, std::string& erreur,
                       const std::function<void(long long)>& avancement)
{
    if (!etat_->curl) {
        erreur = textes::NonConnecte;
        return false;
    }
    if (!EstNomDistantSur(nomDistant)) {
        erreur = Complete(textes::NomFichierDistantInvalide, {NomDistantLisible(nomDistant)});
        return false;
    }
    std::FILE* f = std::fopen(cheminLocal.c_str(), "rb");
    if (!f) {
        erreur = Complete(textes::FichierIllisible, {cheminLocal});
        return false;
    }
    // Written under a temporary name, renamed over the final one once whole: a cut transfer or
    // a full disk leaves the old file as it was.
    const std::string temporaire = NomTemporaireEnvoi(nomDistant);
    const std::string cheminTemporaire = JoinCheminFtp(courant_, temporaire);
    const std::string cheminFinal = JoinCheminFtp(courant_, nomDistant);
    std::error_code ec;
    auto taille = std::filesystem::file_size(cheminLocal, ec);
    OptionsCommunes(etat_->curl, options_, etat_->erreur);
    curl_easy_setopt(etat_->curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(etat_->curl, CURLOPT_READFUNCTION, LitFichier);
    curl_easy_setopt(etat_->curl, CURLOPT_READDATA, f);
    if (!ec)
        curl_easy_setopt(etat_->curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(taille));
    if (avancement) {
        curl_easy_setopt(etat_->curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(etat_->curl, CURLOPT_XFERINFOFUNCTION, SuitEnvoi);
        curl_easy_setopt(etat_->curl, CURLOPT_XFERINFODATA, &avancement);
    }
    // The rename follows the upload on the same connection, only when the server took it all.
    curl_slist* renomme = curl_slist_append(nullptr, ("RNFR " + cheminTemporaire).c_str());
    renomme = curl_slist_append(renomme, ("RNTO " + cheminFinal).c_str());
    curl_easy_setopt(etat_->curl, CURLOPT_POSTQUOTE, renomme);
    bool ok = Execute(Url(courant_, temporaire), erreur);
    curl_easy_setopt(etat_->curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(renomme);
    std::fclose(f);
    // A server that does not rename over an existing file (the upload is whole).
    if (!ok && etat_->code == CURLE_QUOTE_ERROR && connecte_)
        return RemplaceAncien(cheminTemporaire, cheminFinal, erreur);
    if (ok)
        return true;
    long code = 0;
    if (etat_->curl)
        curl_easy_getinfo(etat_->curl, CURLINFO_RESPONSE_CODE, &code);
    const std::string refus = etat_->curl ? etat_->refus : std::string();
    if (DisquePleinServeur(etat_->code, code, refus))
        erreur = Complete(textes::EnvoiDisquePlein, {refus.empty() ? erreur : refus});
    else if (!refus.empty() && erreur != textes::TransfertAnnule)
        erreur = Complete(textes::EnvoiRefuse, {refus});
    RetireTemporaire(cheminTemporaire);
    return false;
}

namespace {

std::string NomDe(const std::string& chemin)
{
    return chemin.substr(chemin.rfind('/') + 1);
}

} // namespace

bool ClientFtp::RemplaceAncien(const std::string& temporaire, const std::string& final, std::string& erreur)
{
    std::string refusSuppression;
    if (!Commandes({"DELE " + final}, refusSuppression) && etat_->code == CURLE_QUOTE_ERROR && connecte_) {
        // The server kept the old file (or there was none): it stays as it was.
        if (Commandes({"RNFR " + temporaire, "RNTO " + final}, erreur))
            return true;
        if (erreur != textes::TransfertAnnule)
            erreur = Complete(textes::EnvoiRefuse, {etat_->refus.empty() ? erreur : etat_->refus});
        RetireTemporaire(temporaire);
        return false;
    }
    // The old file is gone (or its deletion was cut short): the upload, whole, is never deleted.
    const bool supprime = etat_->code == CURLE_OK;
    if (RenommeAvecEssais(temporaire, final, erreur))
        return true;
    const std::string raison = erreur == textes::TransfertAnnule || etat_->refus.empty()
                                   ? erreur
                                   : Complete(textes::RenommageRefuse, {etat_->refus});
    const std::string nom = NomDistantLisible(NomDe(final));
    erreur = Complete(supprime ? textes::EnvoiNonRenomme : textes::EnvoiNonRenommeSuppressionCoupee,
                      {raison, nom, NomDistantLisible(NomDe(temporaire)), nom});
    return false;
}

bool ClientFtp::RenommeAvecEssais(const std::string& temporaire, const std::string& final, std::string& erreur)
{
    const std::string courant = courant_;
    for (int essai = 0; essai < EssaisRenommageEnvoi; ++essai) {
        if (essai > 0)
            options_.arret.Attend(PauseRenommageEnvoiMs);
        if (options_.arret.Demandee()) {
            erreur = textes::TransfertAnnule;
            break;
        }
        if (!connecte_) {
            etat_->refus.clear();
            if (!Connecte(erreur))
                continue;
            courant_ = courant;
        }
        if (Commandes({"RNFR " + temporaire, "RNTO " + final}, erreur))
            return true;
    }
    return false;
}

// Deletes what a failed upload left: on the connection when it is still there, otherwise on a
// short one of its own (the owner's stop may have ended the first), which is then closed.
void ClientFtp::RetireTemporaire(const std::string& chemin)
{
    std::string ignoree;
    if (etat_->curl && connecte_ && Commandes({"DELE " + chemin}, ignoree))
        return;
    if (etat_->curl && connecte_)
        return;  // the server answered: nothing was left (or it refuses to delete it)
    OptionsFtp sauve = options_;
    const std::string courant = courant_;
    options_.arret = Arret();
    options_.delaiConnexionMs = DelaiNettoyageMs;
    options_.delaiLectureMs = DelaiNettoyageMs;
    if (Connecte(ignoree))
        Commandes({"DELE " + chemin}, ignoree);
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
        erreur = Complete(textes::FichierImpossibleACreer, {cheminLocal});
        return false;
    }
    OptionsCommunes(etat_->curl, options_, etat_->erreur);
    curl_easy_setopt(etat_->curl, CURLOPT_WRITEFUNCTION, EcritFichier);
    curl_easy_setopt(etat_->curl, CURLOPT_WRITEDATA, f);
    bool ok = Execute(Url(courant_, nomDistant), erreur);
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        erreur = Complete(textes::FichierImpossibleACreer, {cheminLocal});
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temporaire, cheminLocal, ec);
        if (ec) {
            ok = false;
            erreur = Complete(textes::FichierImpossibleACreer, {cheminLocal});
        }
    }
    if (!ok)
        std::filesystem::remove(temporaire, ec);
    return ok;
}

bool ClientFtp::Liste(std::vector<EntreeFtp>& entrees, std::string& erreur)
{
    entrees.clear();
    if (!etat_->curl) {
        erreur = textes::NonConnecte;
        return false;
    }
    // MLSD names the type of each entry; servers without it get LIST (Unix form).
    for (const bool mlsd : {true, false}) {
        std::string texte;
        OptionsCommunes(etat_->curl, options_, etat_->erreur);
        if (mlsd)
            curl_easy_setopt(etat_->curl, CURLOPT_CUSTOMREQUEST, "MLSD");
        curl_easy_setopt(etat_->curl, CURLOPT_WRITEFUNCTION, AjouteTexte);
        curl_easy_setopt(etat_->curl, CURLOPT_WRITEDATA, &texte);
        if (!Execute(Url(courant_, ""), erreur)) {
            if (mlsd && connecte_)
                continue;
            return false;
        }
        for (const auto& ligne : Lignes(texte)) {
            EntreeFtp e;
            if (mlsd ? LitLigneMlsd(ligne, e) : LitLigneListe(ligne, e))
                entrees.push_back(e);
        }
        return true;
    }
    return false;
}

} // namespace plat
