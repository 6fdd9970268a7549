/*
 * Carries one text to the site's editor scripts and back, with the result held in cible_. The
 * constructor settles the addresses and the storage name once, because the upload, the page
 * address, the fetch and the deletion must name the same file on the site. The expected order is
 * ChargeTexte, then the page at DonneUrlPageEdition, then RecupereTexte. A failure sets echec_,
 * which nothing here clears, so later steps skip their requests and cible_ keeps the last text
 * obtained.
 */
#include "zones/EditeurHTML.h"

#include <atomic>
#include <filesystem>
#include <random>
#include <system_error>

#include "base/Brouillage.h"
#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "zones/TextesTexteHTML.h"

namespace {

namespace tx = textes::zones::texte_html;

constexpr std::string_view RepertoireEditeur = "/sources/interne/tinymce_obj/";

// Shared by the whole process; atomic so that two threads building names at once cannot draw the
// same number.
std::atomic<std::uint32_t> gCompteurNoms {0};

// A random number drawn once per process, so that two builders started together differ.
std::uint32_t GraineProcessus()
{
    // A static local is initialised once even when several threads arrive together, so the device
    // is read a single time.
    static const std::uint32_t graine = [] {
        std::random_device r;
        return static_cast<std::uint32_t>(r());
    }();
    return graine;
}

// The folder and those above it that are missing.
void CreeDossiers(const std::string& chemin)
{
    // The search starts at 1 to pass over a leading slash: for "/a/b/c" the loop handles "/a" and
    // "/a/b", and the full path is left to the test after it.
    for (size_t p = chemin.find('/', 1); p != std::string::npos; p = chemin.find('/', p + 1))
        if (!plat::EstDossier(chemin.substr(0, p)))
            plat::CreeDossier(chemin.substr(0, p));
    if (!plat::EstDossier(chemin))
        plat::CreeDossier(chemin);
}

void MessageConnexion()
{
    plat::Messages().Erreur(tx::TitreEditeur, tx::ConnexionImpossible);
}

} // namespace

TParamEditeurHTML ParamEditeurHTMLDossier()
{
    TParamEditeurHTML p;
    if (GestionnaireBDD)
        if (const TParamSiteWeb* site = GestionnaireBDD->ChercheSiteLocal())
            p.UrlSite = site->UrlSite;
    if (DossierOuvert) {
        p.RepDossier = DossierOuvert->DonneRepDossier();
        p.RepBase = DossierOuvert->DonneRepBase();
    }
    return p;
}

TEchangesEditeurHTML::TEchangesEditeurHTML(TParamEditeurHTML param) : param_(std::move(param))
{
    adresseSite_ = DonneAdresseSite(param_.UrlSite);
    baseEditeur_ = adresseSite_ + std::string(RepertoireEditeur);
    cheminDossier_ = DonneCheminDossier(param_.RepDossier, param_.RepBase);
    nomStockage_ = NouveauNomUnique();
    nomTelechargement_ = NouveauNomUnique();
}

std::string TEchangesEditeurHTML::DonneAdresseSite(const std::string& urlSite)
{
    if (urlSite.find("http") != std::string::npos)
        return urlSite;
    return "http://" + urlSite;
}

// With the folder "C:\base\dossiers\abc" and the base "C:\base\", the base loses its final
// separator, its removal leaves "\dossiers\abc", and the result is "/dossiers/abc". That leading
// slash is needed, because the path is appended directly to the site address and to RepBase.
std::string TEchangesEditeurHTML::DonneCheminDossier(const std::string& repDossier, const std::string& repBase)
{
    std::string base = repBase;
    // A base given with its final separator still leaves "/dossiers/<name>".
    while (!base.empty() && (base.back() == '\\' || base.back() == '/'))
        base.pop_back();
    std::string chemin = RemplaceTout(repDossier, base, "", true);
    for (char& c : chemin)
        if (c == '\\')
            c = '/';
    // Final slashes go so that "/work/tmp" can be appended; a path that is just "/" is kept.
    while (chemin.size() > 1 && chemin.back() == '/')
        chemin.pop_back();
    return chemin;
}

std::string TEchangesEditeurHTML::NouveauNomUnique()
{
    const std::uint32_t n = gCompteurNoms.fetch_add(1);
    char compteur[5], hasard[5];
    EcritBase36(n, compteur);
    // The product wraps modulo 2^32 and is mixed with the process seed, then reduced below 36^4 =
    // 1679616, the number of values that four base-36 digits can hold.
    EcritBase36((GraineProcessus() ^ (n * 2654435761u)) % (36u * 36u * 36u * 36u), hasard);
    return std::string(TIdentifiantFichier().DonneTexte()) + compteur + hasard;
}

std::string TEchangesEditeurHTML::Hexa(const std::string& texte)
{
    std::string sortie;
    EncodeHexa(texte, sortie);
    return sortie;
}

std::string TEchangesEditeurHTML::PremiereLigne(const std::string& texte)
{
    return texte.substr(0, texte.find('\r'));
}

std::string TEchangesEditeurHTML::DonneFichierChamps() const
{
    return plat::CheminNatif(param_.RepBase + DonneRepertoireTmp() + "/champs.txt");
}

std::string TEchangesEditeurHTML::DonneFichierTelechargement() const
{
    // The error_code form reports a failure instead of throwing; "/tmp" then takes over.
    std::error_code e;
    std::string rep = std::filesystem::temp_directory_path(e).string();
    if (e || rep.empty())
        rep = "/tmp";
    if (rep.back() != '/')
        rep += '/';
    return rep + nomTelechargement_;
}

plat::ClientHttp TEchangesEditeurHTML::Client() const
{
    plat::OptionsHttp o;
    o.delaiConnexionMs = DelaiConnexionMs;
    o.delaiLectureMs = DelaiLectureMs;
    return plat::ClientHttp(o);
}

bool TEchangesEditeurHTML::ChargeTexte(const std::string& texte)
{
    // Stored before any request, so that RecupereTexte gives back the caller's text when the
    // exchange fails.
    cible_ = texte;
    if (!echec_) {
        if (param_.AvecListeChamps && param_.AvecBoutonSauver) {
            const std::string fichier = DonneFichierChamps();
            CreeDossiers(plat::CheminNatif(param_.RepBase + DonneRepertoireTmp()));
            plat::EcritFichierAtomique(fichier, param_.ListeChamps);
        }
        // The text and the folder travel as hexadecimal, so accents, quotes and slashes need no
        // escaping; the storage name is already made of letters and digits.
        const plat::ReponseHttp r = Client().Post(baseEditeur_ + "html_editor_set.php",
                                                  {{"texte", Hexa(texte)},
                                                   {"repertoire-tmp", Hexa(DonneRepertoireTmp())},
                                                   {"fichier-stockage", nomStockage_}});
        if (!r.Reussie()) {
            MessageConnexion();
            echec_ = true;
        }
    }
    return !echec_;
}

std::string TEchangesEditeurHTML::DonneUrlPageEdition() const
{
    return baseEditeur_ + "html_editor_main.php" + "?fichier-stockage=" + nomStockage_ +
        "&repertoire-tmp=" + Hexa(DonneRepertoireTmp()) + "&avec-palette=" + (param_.AvecPalette ? "1" : "0") +
        "&avec-bouton-sauver=" + (param_.AvecBoutonSauver ? "1" : "0") + "&anti-cache=" + GenereJetonAntiCache();
}

// Without the save button nothing is fetched, and the target stays the text given to ChargeTexte.
void TEchangesEditeurHTML::LitFichierStockage()
{
    if (echec_ || !param_.AvecBoutonSauver)
        return;
    const plat::ReponseHttp r =
        Client().Get(adresseSite_ + cheminDossier_ + "/work/tmp/" + nomStockage_ + "?anti-cache=" + GenereJetonAntiCache());
    if (!r.Reussie()) {
        MessageConnexion();
        echec_ = true;
        return;
    }
    // The answer passes through a local file of the editor's own name, removed at once.
    const std::string fichier = DonneFichierTelechargement();
    // If the local file cannot be written, the target is taken straight from the answer. If it is
    // written but cannot be read back, the target keeps its earlier value.
    if (!plat::EcritFichierAtomique(fichier, r.corps)) {
        cible_ = PremiereLigne(r.corps);
        return;
    }
    if (std::optional<std::string> contenu = plat::LitFichierEntier(fichier))
        cible_ = PremiereLigne(*contenu);
    plat::SupprimeFichier(fichier);
}

std::string TEchangesEditeurHTML::RecupereTexte()
{
    LitFichierStockage();
    if (!echec_) {
        std::string rep = cheminDossier_;
        if (rep.empty() || rep.back() != '/')
            rep += '/';
        rep += "work/tmp";
        const plat::ReponseHttp r = Client().Post(baseEditeur_ + "html_editor_del.php",
                                                  {{"repertoire-tmp", Hexa(rep)}, {"fichier-stockage", nomStockage_}});
        // A failed deletion shows no message, and the text already fetched is still returned; the
        // caller can learn of it through Echec.
        if (!r.Reussie())
            echec_ = true;
    }
    return cible_;
}
