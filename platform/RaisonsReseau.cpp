/*
 * Turns a libcurl or system error into a sentence, by choosing a template from textes and filling
 * it with Complete. LitContexteCurl first adds to the caller's ContexteEchec what the curl handle
 * knows, so it must run while the handle still holds the failed transfer. RaisonEchecReseau then
 * chooses by CURLcode, refined by whether the session was open, the server's reply, the system
 * error and the certificate check. Server replies go through ReponseLisible before they are
 * quoted.
 */
#include "platform/RaisonsReseau.h"

#include <cerrno>
#include <cctype>
#include <memory>

#include "platform/Fichiers.h"
#include "platform/Textes.h"

namespace plat {

namespace {

// Searches without regard to case. The loop bound keeps i + k inside the text, and an empty word
// is found in any text. The casts are needed because tolower is undefined for negative values
// other than EOF.
bool Contient(std::string_view texte, std::string_view mot)
{
    for (size_t i = 0; i + mot.size() <= texte.size(); ++i) {
        size_t k = 0;
        while (k < mot.size() &&
               std::tolower(static_cast<unsigned char>(texte[i + k])) == std::tolower(static_cast<unsigned char>(mot[k])))
            ++k;
        if (k == mot.size())
            return true;
    }
    return false;
}

// Lets a unique_ptr free the parsed URL on each way out of LitContexteCurl.
struct LibereUrl {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};

// A part of a parsed URL, empty when it has none.
std::string Partie(CURLU* u, CURLUPart partie, unsigned drapeaux = 0)
{
    char* valeur = nullptr;
    if (curl_url_get(u, partie, &valeur, drapeaux) != CURLUE_OK || !valeur)
        return {};
    // curl_url_get allocates the text for its caller, so it is copied and then given back with
    // curl_free.
    std::string r(valeur);
    curl_free(valeur);
    return r;
}

// Why the certificate is not trusted, from OpenSSL's verification result.
std::string_view RaisonCertificat(long resultat)
{
    switch (resultat) {
    case 18:  // X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT
    case 19:  // X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN
        return textes::CertificatAutoSigne;
    case 2:   // X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT
    case 20:  // X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY
    case 21:  // X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE
        return textes::CertificatAutoriteInconnue;
    case 10:  // X509_V_ERR_CERT_HAS_EXPIRED
        return textes::CertificatExpire;
    case 9:   // X509_V_ERR_CERT_NOT_YET_VALID
        return textes::CertificatPasEncoreValide;
    case 23:  // X509_V_ERR_CERT_REVOKED
        return textes::CertificatRevoque;
    // Any other result, zero included, gets the general sentence.
    default:
        return textes::CertificatInvalide;
    }
}

// Fills one of two templates: `modele` takes the place and the reply, `sansReponse` the place
// alone, so that no sentence quotes an empty reply.
std::string AvecReponse(std::string_view modele, std::string_view sansReponse, const std::string& lieu,
                        const std::string& reponse)
{
    if (reponse.empty())
        return Complete(sansReponse, {lieu});
    return Complete(modele, {lieu, ReponseLisible(reponse)});
}

} // namespace

std::string ReponseLisible(std::string_view reponse)
{
    std::string r(reponse.substr(0, 512));
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would turn into "?".
    for (char& c : r)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return r;
}

void LitContexteCurl(CURL* h, const char* tampon, ContexteEchec& c)
{
    curl_easy_getinfo(h, CURLINFO_OS_ERRNO, &c.erreurSysteme);
    curl_easy_getinfo(h, CURLINFO_SSL_VERIFYRESULT, &c.verificationTls);
    c.indice = tampon ? tampon : "";
    // A host given by the caller is kept, and its protocol and port with it: the URL is not read
    // at all then.
    if (!c.hote.empty())
        return;
    // This text belongs to the handle and must not be freed here.
    char* url = nullptr;
    curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &url);
    std::unique_ptr<CURLU, LibereUrl> u(curl_url());
    // CURLU_NON_SUPPORT_SCHEME lets a URL be parsed even if this libcurl does not handle its
    // scheme, so that the message can still name the host.
    if (!url || !u || curl_url_set(u.get(), CURLUPART_URL, url, CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return;
    std::string schema = Partie(u.get(), CURLUPART_SCHEME);
    // Upper case is what RaisonEchecReseau expects when it looks for the prefix "FTP", which
    // covers "FTPS" as well.
    for (char& ch : schema)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (c.protocole.empty())
        c.protocole = schema;
    c.hote = Partie(u.get(), CURLUPART_HOST);
    // An IPv6 host comes in brackets: "[::1]" becomes "::1".
    if (c.hote.size() > 2 && c.hote.front() == '[' && c.hote.back() == ']')
        c.hote = c.hote.substr(1, c.hote.size() - 2);
    // With CURLU_DEFAULT_PORT, a URL without a port gives that of its scheme, such as 443 for
    // https.
    const std::string port = Partie(u.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    c.port = 0;
    // A digit is added only while the value is below 100000, so it ends at 999999 at most and
    // cannot overflow an int. No port text leaves 0.
    for (char ch : port)
        if (ch >= '0' && ch <= '9' && c.port < 100000)
            c.port = c.port * 10 + (ch - '0');
}

// Groups errno values by what the user can be told. Zero, meaning no system error is known, also
// falls under `autre`; RaisonConnexionEchouee separates it afterwards.
EchecConnexion ClasseEchecConnexion(long erreurSysteme)
{
    switch (erreurSysteme) {
    case ECONNREFUSED:
        return EchecConnexion::refusee;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case EHOSTDOWN:
        return EchecConnexion::injoignable;
    case ETIMEDOUT:
        return EchecConnexion::delai;
    default:
        return EchecConnexion::autre;
    }
}

std::string RaisonConnexionEchouee(const ContexteEchec& c)
{
    const std::string lieu = LieuReseau(c);
    switch (ClasseEchecConnexion(c.erreurSysteme)) {
    case EchecConnexion::refusee:
        return Complete(textes::ReseauConnexionRefusee, {lieu});
    case EchecConnexion::injoignable:
        return Complete(textes::ReseauInjoignable, {lieu});
    case EchecConnexion::delai:
        return Complete(textes::ReseauDelaiConnexion, {lieu, std::to_string(c.delaiConnexionMs)});
    case EchecConnexion::autre:
        break;
    }
    // Zero describes no error, so the sentence then gives no system reason.
    if (c.erreurSysteme == 0)
        return Complete(textes::ReseauConnexionImpossible, {lieu});
    return Complete(textes::ReseauConnexionImpossibleRaison, {lieu, RaisonSysteme(static_cast<int>(c.erreurSysteme))});
}

std::string LieuReseau(const ContexteEchec& c)
{
    return Complete(textes::ReseauLieu, {c.hote, std::to_string(c.port)});
}

std::string RaisonCommandeRefusee(const ContexteEchec& c, std::string_view verbe, std::string_view reponse)
{
    return Complete(textes::ReseauCommandeRefusee, {LieuReseau(c), verbe, ReponseLisible(reponse)});
}

// Within a case, the most telling evidence is tested first and the general sentence comes last.
// Codes that mean the same to the user share a case.
std::string RaisonEchecReseau(CURLcode code, const ContexteEchec& c)
{
    const std::string lieu = LieuReseau(c);
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return Complete(textes::ReseauNomInconnu, {lieu});
    case CURLE_COULDNT_CONNECT:
        if (c.session && c.protocole.starts_with("FTP"))  // the data connection failed
            return Complete(textes::ReseauDonneesPassif, {lieu});
        return RaisonConnexionEchouee(c);
    case CURLE_OPERATION_TIMEDOUT:
        // In an open session the wait was for a reply, so that delay is quoted. Before that, the
        // connection delay applies, and only the text of the error buffer separates a slow name
        // lookup from a slow connection.
        if (c.session)
            return Complete(textes::ReseauDelaiReponse, {lieu, std::to_string(c.delaiReponseMs)});
        if (Contient(c.indice, "resolv"))
            return Complete(textes::ReseauDelaiResolution, {lieu, std::to_string(c.delaiConnexionMs)});
        return Complete(textes::ReseauDelaiConnexion, {lieu, std::to_string(c.delaiConnexionMs)});
    case CURLE_LOGIN_DENIED:
        return AvecReponse(textes::ReseauIdentificationRefusee, textes::ReseauIdentificationRefuseeSansReponse, lieu,
                           c.reponse);
    case CURLE_REMOTE_ACCESS_DENIED:
        // With a session open and a reply in hand, the refusal is told as one of the folder;
        // otherwise it is told as a refused request.
        if (c.session && !c.reponse.empty())
            return Complete(textes::ReseauDossierRefuse, {lieu, ReponseLisible(c.reponse)});
        return AvecReponse(textes::ReseauRequeteRefusee, textes::ReseauRequeteRefuseeSansReponse, lieu, c.reponse);
    case CURLE_REMOTE_FILE_NOT_FOUND:
        if (!c.reponse.empty())
            return Complete(textes::ReseauFichierRefuse, {lieu, ReponseLisible(c.reponse)});
        return Complete(textes::ReseauRequeteRefuseeSansReponse, {lieu});
    case CURLE_UPLOAD_FAILED:
        return AvecReponse(textes::ReseauEnvoiRefuse, textes::ReseauRequeteRefuseeSansReponse, lieu, c.reponse);
    case CURLE_REMOTE_DISK_FULL:
        return AvecReponse(textes::ReseauDisquePlein, textes::ReseauRequeteRefuseeSansReponse, lieu, c.reponse);
    // These codes tell little beyond a refusal, so the server's reply, when there is one, carries
    // the detail.
    case CURLE_QUOTE_ERROR:
    case CURLE_FTP_COULDNT_RETR_FILE:
    case CURLE_FTP_COULDNT_SET_TYPE:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_RANGE_ERROR:
    case CURLE_HTTP_RETURNED_ERROR:
        return AvecReponse(textes::ReseauRequeteRefusee, textes::ReseauRequeteRefuseeSansReponse, lieu, c.reponse);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return Complete(textes::ReseauConnexionPerdue, {lieu});
    case CURLE_GOT_NOTHING:
        return Complete(textes::ReseauFermeSansReponse, {lieu});
    case CURLE_PARTIAL_FILE:
        return Complete(textes::ReseauTransfertIncomplet, {lieu});
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASS_REPLY:
        return Complete(textes::ReseauReponseIncomprehensible, {lieu, c.protocole});
    // Passive mode: the client could not use the address the server gave for the data connection.
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
    case CURLE_FTP_CANT_GET_HOST:
        return Complete(textes::ReseauDonneesPassif, {lieu});
    // Active mode: here the server connects back to the client, so the sentence is a different
    // one.
    case CURLE_FTP_PORT_FAILED:
    case CURLE_FTP_ACCEPT_FAILED:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        return Complete(textes::ReseauDonneesActif, {lieu});
    case CURLE_USE_SSL_FAILED:
        return AvecReponse(textes::ReseauTlsRefuse, textes::ReseauTlsRefuseSansReponse, lieu, c.reponse);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CLIENTCERT:
        return Complete(textes::ReseauTlsEchec, {lieu});
    // With a check result of 0 and a hint such as "no alternative certificate subject name
    // matches", the name is at fault. With result 10 and "certificate problem: certificate has
    // expired", RaisonCertificat gives the reason. Hints with "certificate problem" are excluded
    // because they speak of the chain, even if the word "name" occurs in them.
    case CURLE_PEER_FAILED_VERIFICATION:
        // libcurl checks the name itself once the chain is trusted; OpenSSL may check it too
        // (X509_V_ERR_HOSTNAME_MISMATCH, X509_V_ERR_IP_ADDRESS_MISMATCH).
        if (c.verificationTls == 62 || c.verificationTls == 64 ||
            (!Contient(c.indice, "certificate problem") && Contient(c.indice, "name")))
            return Complete(textes::ReseauCertificatAutreNom, {lieu, c.hote});
        return Complete(textes::ReseauCertificatNonReconnu, {lieu, RaisonCertificat(c.verificationTls)});
    // The code itself tells of a pinned key or a certificate status that failed, so the
    // verification result is not consulted.
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return Complete(textes::ReseauCertificatNonReconnu, {lieu, textes::CertificatInvalide});
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
        return Complete(textes::ReseauAutoritesIllisibles, {lieu});
    case CURLE_TOO_MANY_REDIRECTS:
        return Complete(textes::ReseauTropDeRedirections, {lieu});
    // The address itself was unusable, so there may be no host or port to name.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return std::string(textes::ReseauAdresseInvalide);
    case CURLE_READ_ERROR:
        return Complete(textes::ReseauLectureLocale, {lieu});
    case CURLE_WRITE_ERROR:
        return Complete(textes::ReseauEcritureLocale, {lieu});
    case CURLE_OUT_OF_MEMORY:
        return Complete(textes::ReseauMemoire, {lieu});
    // A code without a sentence of its own is shown by its number, so that the failure can still
    // be identified.
    default:
        return Complete(textes::ReseauEchec, {lieu, std::to_string(static_cast<int>(code))});
    }
}

} // namespace plat
