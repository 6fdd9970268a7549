#include "platform/Http.h"

#include <curl/curl.h>

#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/Fichiers.h"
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

using Horloge = std::chrono::steady_clock;

// Error text of a request ended by its owner's stop (dropped by the owner, never shown).
constexpr std::string_view RequeteAnnulee = "Requête annulée"_ansi;

// State of one transfer: the body received, the idle watch of the read delay, the owner's stop.
struct Transfert {
    CURL* curl = nullptr;
    const Arret* arret = nullptr;
    std::string corps;
    size_t tailleMax = TailleMaxReponseHttpDefaut;
    bool tropLong = false;
    int delaiLectureMs = DelaiLectureHttpDefautMs;
    Horloge::time_point derniereActivite = Horloge::now();
    curl_off_t recu = -1, envoye = -1;
    bool delaiDepasse = false;
    bool annule = false;
    std::string erreurMulti;
};

size_t RecoitDonnees(char* donnees, size_t taille, size_t n, void* utilisateur)
{
    auto* t = static_cast<Transfert*>(utilisateur);
    if (taille * n > t->tailleMax - t->corps.size()) {
        t->tropLong = true;
        return 0;
    }
    t->corps.append(donnees, taille * n);
    t->derniereActivite = Horloge::now();
    return taille * n;
}

// Aborts the transfer on the owner's stop, or once connected and idle (nothing sent or
// received) for longer than the read delay.
int Progression(void* utilisateur, curl_off_t, curl_off_t recu, curl_off_t, curl_off_t envoye)
{
    auto* t = static_cast<Transfert*>(utilisateur);
    if (t->arret->Demandee()) {
        t->annule = true;
        return 1;
    }
    auto maintenant = Horloge::now();
    curl_off_t connexion = 0;
    curl_easy_getinfo(t->curl, CURLINFO_CONNECT_TIME_T, &connexion);
    if (connexion == 0 || recu != t->recu || envoye != t->envoye) {
        t->recu = recu;
        t->envoye = envoye;
        t->derniereActivite = maintenant;
        return 0;
    }
    auto inactif = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant - t->derniereActivite);
    if (inactif.count() > t->delaiLectureMs) {
        t->delaiDepasse = true;
        return 1;
    }
    return 0;
}

struct LibereCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct LibereListe {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct LibereMime {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};
struct LibereMulti {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

// Runs the prepared handle to its end on a multi handle of its own.
CURLcode Transfere(CURL* h, Transfert& t)
{
    std::unique_ptr<CURLM, LibereMulti> multi(curl_multi_init());
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    IssueTransfert issue = TransfereAvecArret(multi.get(), h, *t.arret);
    t.annule = t.annule || issue.annule;   // or already by the progress callback
    t.erreurMulti = std::move(issue.erreurMulti);
    return issue.code;
}

int Borne(int valeur, int defaut) { return valeur > 0 ? valeur : defaut; }

// Options common to every handle of the program: our protocols only, no proxy, no signals.
// Returns the connection delay set.
int OptionsDeBase(CURL* c, int delaiConnexionMs)
{
    const int delai = Borne(delaiConnexionMs, DelaiConnexionHttpDefautMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(delai));
    return delai;
}

// Runs one request prepared by `prepare` (method and body) with the client's options.
template <class Prepare>
ReponseHttp Execute(const OptionsHttp& o, const std::string& url, Prepare prepare)
{
    InitialiseCurl();
    ReponseHttp r;
    std::unique_ptr<CURL, LibereCurl> c(curl_easy_init());
    if (!c) {
        r.erreur = textes::InitialisationConnexionImpossible;
        return r;
    }
    Transfert t;
    t.curl = c.get();
    t.arret = &o.arret;
    t.delaiLectureMs = Borne(o.delaiLectureMs, DelaiLectureHttpDefautMs);
    t.tailleMax = o.tailleMaxReponse;
    char tampon[CURL_ERROR_SIZE] = {};

    CURL* h = c.get();
    const int delaiConnexion = OptionsDeBase(h, o.delaiConnexionMs);
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, tampon);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, RecoitDonnees);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, Progression);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "VantorTool-builder");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, o.verifieCertificats ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, o.verifieCertificats ? 2L : 0L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, o.suitRedirections ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirections < 0 ? 0 : o.maxRedirections));
    if (!o.utilisateur.empty()) {
        // Sent to the first host only: libcurl drops credentials on a redirect to another host.
        curl_easy_setopt(h, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(h, CURLOPT_USERNAME, o.utilisateur.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, o.motDePasse.c_str());
    }
    curl_slist* brute = nullptr;
    for (const auto& [nom, valeur] : o.entetes)
        brute = curl_slist_append(brute, (nom + ": " + valeur).c_str());
    // No "Expect: 100-continue" round trip before large bodies.
    brute = curl_slist_append(brute, "Expect:");
    std::unique_ptr<curl_slist, LibereListe> entetes(brute);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, entetes.get());

    std::unique_ptr<curl_mime, LibereMime> mime;
    if (std::string e = prepare(h, mime); !e.empty()) {
        r.erreur = e;
        return r;
    }

    CURLcode rc = Transfere(h, t);
    long code = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
    if (rc == CURLE_OK) {
        r.code = code;
        r.corps = std::move(t.corps);
        return r;
    }
    if (t.annule) {
        r.annulee = true;
        r.erreur = RequeteAnnulee;
        return r;
    }
    if (t.tropLong) {
        r.erreur = Complete(textes::ReponseTropLongue, {std::to_string(t.tailleMax)});
        return r;
    }
    if (!t.erreurMulti.empty()) {
        r.erreur = t.erreurMulti;
        return r;
    }
    // No other delay than the connection's is given to libcurl: its time-out is the connection's.
    ContexteEchec contexte;
    contexte.delaiConnexionMs = delaiConnexion;
    contexte.delaiReponseMs = t.delaiLectureMs;
    LitContexteCurl(h, tampon, contexte);
    // The read delay is the progress callback's: libcurl only sees a callback's abort.
    r.erreur = t.delaiDepasse ? Complete(textes::ReseauDelaiReponse, {LieuReseau(contexte), std::to_string(t.delaiLectureMs)})
                              : RaisonEchecReseau(rc, contexte);
    return r;
}

} // namespace

namespace {

// How long to wait for libcurl's sockets before its next step: at most a second (as in
// curl_easy_perform), shortened by its own timers. With no socket to wait on, libcurl may still
// have a step to take that no socket or timer will announce (7.88: the FTP data connection, when
// the passive reply was read in the same call as the command was sent), and a full wait would
// pause the transfer for a second: the next step is then asked for at once, then after waits
// growing from 1 to 64 ms while nothing is to wait on. (curl_multi_fdset leaves out sockets past
// FD_SETSIZE: with those, only the waits are shorter; curl_multi_poll still watches them.)
int AttenteMs(CURLM* m, int& toursSansSocket)
{
    fd_set lecture, ecriture, exception;
    FD_ZERO(&lecture);
    FD_ZERO(&ecriture);
    FD_ZERO(&exception);
    int maxFd = -1;
    if (curl_multi_fdset(m, &lecture, &ecriture, &exception, &maxFd) != CURLM_OK || maxFd >= 0) {
        toursSansSocket = 0;
        return 1000;
    }
    const int tour = toursSansSocket;
    toursSansSocket = std::min(tour + 1, 7);
    return tour == 0 ? 0 : 1 << (tour - 1);
}

} // namespace

// The wait between two steps: see AttenteMs; the stop wakes it and ends the transfer.
IssueTransfert TransfereAvecArret(CURLM* m, CURL* h, const Arret& arret)
{
    IssueTransfert issue;
    CURLMcode mc = curl_multi_add_handle(m, h);
    if (mc == CURLM_OK) {
        auto reveil = arret.Reveille([m] { curl_multi_wakeup(m); });
        int toursSansSocket = 0;
        for (;;) {
            if (arret.Demandee()) {
                issue.annule = true;
                issue.code = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            int actifs = 0;
            mc = curl_multi_perform(m, &actifs);
            if (mc == CURLM_OK && actifs == 0) {
                int restants = 0;
                CURLMsg* message = curl_multi_info_read(m, &restants);
                issue.code = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_FAILED_INIT;
                break;
            }
            if (mc == CURLM_OK)
                mc = curl_multi_poll(m, nullptr, 0, AttenteMs(m, toursSansSocket), nullptr);
            if (mc != CURLM_OK)
                break;
        }
    }
    if (mc != CURLM_OK) {
        issue.erreurMulti = Complete(textes::ReseauEchecInterne, {std::to_string(static_cast<int>(mc))});
        issue.code = CURLE_FAILED_INIT;
    }
    curl_multi_remove_handle(m, h);
    return issue;
}

ReponseHttp ClientHttp::Get(const std::string& url) const
{
    return Execute(options, url, [](CURL* h, auto&) {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        return std::string();
    });
}

ReponseHttp ClientHttp::PostCorps(const std::string& url, const std::string& corps,
                                  const std::string& typeContenu) const
{
    OptionsHttp o = options;
    o.entetes.emplace_back("Content-Type", typeContenu.empty() ? "application/octet-stream" : typeContenu);
    return Execute(o, url, [&corps](CURL* h, auto&) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corps.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, corps.data());
        return std::string();
    });
}

ReponseHttp ClientHttp::Post(const std::string& url, const std::vector<ChampFormulaire>& champs) const
{
    std::string corps;
    for (const auto& champ : champs) {
        if (!corps.empty())
            corps += '&';
        corps += EncodeComposantUrl(champ.nom);
        corps += '=';
        corps += EncodeComposantUrl(champ.valeur);
    }
    return PostCorps(url, corps, "application/x-www-form-urlencoded");
}

ReponseHttp ClientHttp::PostMultipart(const std::string& url, const std::vector<ChampFormulaire>& champs,
                                      const std::vector<FichierFormulaire>& fichiers) const
{
    return Execute(options, url, [&](CURL* h, std::unique_ptr<curl_mime, LibereMime>& mime) -> std::string {
        mime.reset(curl_mime_init(h));
        if (!mime)
            return std::string(textes::InitialisationFormulaireImpossible);
        for (const auto& champ : champs) {
            curl_mimepart* p = curl_mime_addpart(mime.get());
            curl_mime_name(p, champ.nom.c_str());
            curl_mime_data(p, champ.valeur.data(), champ.valeur.size());
        }
        for (const auto& f : fichiers) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(f.chemin, ec))
                return Complete(textes::FichierIntrouvable, {CheminAffichage(f.chemin)});
            curl_mimepart* p = curl_mime_addpart(mime.get());
            curl_mime_name(p, f.nom.c_str());
            if (curl_mime_filedata(p, f.chemin.c_str()) != CURLE_OK)
                return Complete(textes::FichierIllisible, {CheminAffichage(f.chemin)});
            if (!f.nomFichier.empty())
                curl_mime_filename(p, f.nomFichier.c_str());
            curl_mime_type(p, f.typeContenu.empty() ? "application/octet-stream" : f.typeContenu.c_str());
        }
        curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());
        return std::string();
    });
}

namespace {

using namespace litteraux;

// What an HTTP status means, as RaisonEchecHttp says it. %s: the meaning, then the code.
constexpr std::string_view StatutHttp = "%s (HTTP %s)";
struct NomStatutHttp {
    long code;
    std::string_view nom;
};
constexpr NomStatutHttp NomsStatutsHttp[] = {
    {300, "Plusieurs pages possibles"},
    {301, "Page déplacée définitivement"_ansi},
    {302, "Page déplacée"_ansi},
    {303, "Page à chercher ailleurs"_ansi},
    {304, "Page non modifiée"_ansi},
    {307, "Page déplacée temporairement"_ansi},
    {308, "Page déplacée définitivement"_ansi},
    {400, "Requête incorrecte"_ansi},
    {401, "Authentification requise"},
    {403, "Accès interdit"_ansi},
    {404, "Page introuvable"},
    {405, "Méthode non autorisée"_ansi},
    {407, "Authentification requise par le proxy"},
    {408, "Délai de la requête dépassé"_ansi},
    {409, "Conflit"},
    {410, "Page supprimée"_ansi},
    {411, "Longueur de la requête requise"_ansi},
    {413, "Requête trop volumineuse"_ansi},
    {414, "Adresse trop longue"},
    {415, "Type de contenu refusé"_ansi},
    {429, "Trop de requêtes"_ansi},
    {500, "Erreur interne du serveur"},
    {501, "Fonction non prise en charge par le serveur"},
    {502, "Mauvaise réponse de la passerelle"_ansi},
    {503, "Service indisponible"},
    {504, "Délai de la passerelle dépassé"_ansi},
    {505, "Version HTTP non prise en charge"},
    {507, "Espace insuffisant sur le serveur"},
};
// The statuses of no name above, by class (1xx to 5xx), and the others.
constexpr std::string_view NomsClassesHttp[] = {
    "Réponse provisoire"_ansi, "Réponse réussie"_ansi, "Redirection non suivie",
    "Requête refusée par le serveur"_ansi, "Erreur du serveur",
};
constexpr std::string_view StatutHttpInconnu = "Réponse inconnue du serveur"_ansi;
constexpr std::string_view AucuneReponseHttp = "Aucune réponse du serveur"_ansi;

} // namespace

std::string RaisonEchecHttp(const ReponseHttp& r)
{
    if (!r.erreur.empty())
        return r.erreur;
    if (r.code <= 0)
        return std::string(AucuneReponseHttp);
    std::string_view nom = r.code >= 100 && r.code < 600 ? NomsClassesHttp[r.code / 100 - 1] : StatutHttpInconnu;
    for (const NomStatutHttp& s : NomsStatutsHttp)
        if (s.code == r.code)
            nom = s.nom;
    return Complete(StatutHttp, {nom, std::to_string(r.code)});
}

std::string EncodeComposantUrl(const std::string& texte)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(texte.size() * 3);
    for (unsigned char c : texte) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            r += static_cast<char>(c);
        } else {
            r += '%';
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    return r;
}

bool TesteConnexionTcp(const std::string& hote, int port, int delaiMs)
{
    if (hote.empty() || port < 1 || port > 65535)
        return false;
    for (unsigned char c : hote)
        if (c <= ' ' || c == '/' || c == '?' || c == '#' || c == '@' || c == '\\' || c >= 0x7F)
            return false;
    InitialiseCurl();
    std::unique_ptr<CURL, LibereCurl> c(curl_easy_init());
    if (!c)
        return false;
    std::string h = hote;
    if (h.find(':') != std::string::npos && h.front() != '[')
        h = "[" + h + "]";
    std::string url = "http://" + h + ":" + std::to_string(port) + "/";
    OptionsDeBase(c.get(), Borne(delaiMs, 5000));
    curl_easy_setopt(c.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(c.get(), CURLOPT_CONNECT_ONLY, 1L);
    return curl_easy_perform(c.get()) == CURLE_OK;
}

} // namespace plat
