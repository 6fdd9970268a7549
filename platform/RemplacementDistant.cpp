#include "platform/RemplacementDistant.h"

#include <algorithm>
#include <cctype>

#include "platform/CleProgramme.h"
#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"

namespace plat {

namespace {

using R = ReponseDistante;
using Genre = VueNom::Genre;

// Bytes of the file's name a hidden name keeps: "." + name + "." + 24 digits + ".part" <= 255.
constexpr size_t LongueurNomCache = 255 - 31;
constexpr size_t ChiffresHasard = 12;
constexpr std::string_view Hexa = "0123456789abcdef";
constexpr std::string_view SuffixeCache = ".part";

// The kinds of hidden names, in their prints.
constexpr std::string_view GenreCopie = "copie";
constexpr std::string_view GenreReste = "reste";
constexpr std::string_view GenreEssai = "essai";

std::string_view Coupe(std::string_view nom)
{
    return nom.substr(0, LongueurCoupeeUtf8(nom, LongueurNomCache));
}

// The 12 digits that prove a hidden name of `genre`, for the cut name and its drawn digits.
std::string Preuve(std::string_view genre, std::string_view coupe, std::string_view hasard, const std::string& cle)
{
    std::string texte;
    texte.append(genre).append(1, '/').append(coupe).append(1, '/').append(hasard);
    return EmpreinteCle(cle, texte, ChiffresHasard);
}

std::string NomCache(std::string_view genre, std::string_view nom, std::string_view hasard,
                     const std::optional<std::string>& cle)
{
    const std::string_view coupe = Coupe(nom);
    std::string cache;
    cache.reserve(coupe.size() + 31);
    cache.append(1, '.').append(coupe).append(1, '.').append(hasard.substr(0, ChiffresHasard));
    cache.append(cle ? Preuve(genre, coupe, hasard.substr(0, ChiffresHasard), *cle) : std::string(hasard.substr(ChiffresHasard)));
    cache.append(SuffixeCache);
    return cache;
}

bool EstHexa(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return Hexa.find(c) != std::string_view::npos; });
}

} // namespace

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

bool MemeNomSansCasse(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string NomCopie(std::string_view nom, std::string_view hasard, const std::optional<std::string>& cle)
{
    return NomCache(GenreCopie, nom, hasard, cle);
}

std::string NomReste(std::string_view nom, const std::optional<std::string>& cle)
{
    return NomCache(GenreReste, nom, std::string(2 * ChiffresHasard, '0'), cle);
}

std::string NomEssai(int n, const std::optional<std::string>& cle)
{
    const std::string nom = std::string(GenreEssai) + std::to_string(n);
    if (cle)
        return ".~" + nom + "." + EmpreinteCle(*cle, std::string(GenreEssai) + "/" + nom, 2 * ChiffresHasard) +
               std::string(SuffixeCache);
    // Without a key, the same name for every trial: it only ever holds an empty file.
    return ".~" + nom + "." + std::string(2 * ChiffresHasard - 8, '0') + EmpreinteHexa(nom) + std::string(SuffixeCache);
}

bool EstCopieDe(std::string_view nom, std::string_view fichier, const std::optional<std::string>& cle)
{
    const std::string_view coupe = Coupe(fichier);
    const size_t longueur = 1 + coupe.size() + 1 + 2 * ChiffresHasard + SuffixeCache.size();
    if (!cle || nom.size() != longueur || nom[0] != '.' || !nom.ends_with(SuffixeCache) ||
        nom.substr(1, coupe.size()) != coupe || nom[1 + coupe.size()] != '.')
        return false;
    const std::string_view chiffres = nom.substr(2 + coupe.size(), 2 * ChiffresHasard);
    return EstHexa(chiffres) &&
           chiffres.substr(ChiffresHasard) == Preuve(GenreCopie, coupe, chiffres.substr(0, ChiffresHasard), *cle);
}

std::string TransportRemplacement::Tirage(size_t chiffres)
{
    return TirageAleatoire(Hexa, chiffres);
}

namespace {

// One upload of `nom` as the rule carries it out, and what it learns for its report.
class Envoi {
public:
    Envoi(TransportRemplacement& transport, const std::string& nom) : t_(transport), nom_(nom) {}

    IssueRemplacement Execute()
    {
        Etapes();
        // That earlier copies were not looked for is said of the folder, once a connection.
        if (issue_.restesNonCherches && (issue_.final & ContenuNouveau) != 0) {
            SavoirDossier& savoir = t_.Savoir();
            issue_.restesNonCherchesDits = savoir.restesNonCherchesDits;
            savoir.restesNonCherchesDits = true;
        }
        return std::move(issue_);
    }

private:
    TransportRemplacement& t_;
    const std::string& nom_;
    IssueRemplacement issue_;
    int copiesPrises_ = 0;

    void Etapes()
    {
        if (t_.ArretDemande()) {
            NonEnvoye(t_.RaisonArret());
            return;
        }
        // What the connection knows is asked again after each command: a new connection (after a
        // stop, or a lost one) knows nothing.
        if (t_.Savoir().mode == ModeDossier::Inconnu && !Essaie())
            return;
        EcarteAnciennesCopies();
        if (t_.Savoir().mode == ModeDossier::Direct) {
            Direct();
            return;
        }
        if (t_.ArretDemande()) {
            NonEnvoye(t_.RaisonArret());
            return;
        }
        EnvoieCopie();
    }

    // The data under a fresh hidden name, then renamed over the file.
    void EnvoieCopie()
    {
        std::string copie = Frais(GenreCopie);
        long long envoyes = -1;
        IssueCommande ecrit = t_.Ecrit(copie, false, true, envoyes);
        if (ecrit.occupee) {
            copie = Frais(GenreCopie);
            ecrit = t_.Ecrit(copie, false, true, envoyes);
        }
        // Refused before any data, and not for want of room: the folder takes no new hidden file
        // (the trial found its names there already): the data straight under the file's name.
        if (ecrit.reponse == R::Refusee && ecrit.avantDonnees && !ecrit.occupee && !ecrit.pleinPossible) {
            Apprend(ModeDossier::Direct, Complete(textes::PourquoiDirectCopie, {ecrit.raison}));
            Direct();
            return;
        }
        if (ecrit.reponse != R::Faite) {
            issue_.raison = RaisonEcriture(ecrit);
            if (!(ecrit.reponse == R::Refusee && ecrit.avantDonnees))
                RetireCopie(copie, ContenuPartiel | ContenuNouveau, ecrit.reponse == R::SansReponse);
            return;
        }
        // A stop that came while the copy was written: the file is not replaced after it.
        if (t_.ArretDemande()) {
            NonEnvoye(t_.RaisonArret());
            RetireCopie(copie, ContenuNouveau);
            return;
        }
        Place(std::move(copie));
    }

    std::string Frais(std::string_view genre)
    {
        return t_.DepuisServeur(NomCache(genre, t_.VersServeur(nom_), t_.Tirage(2 * ChiffresHasard), t_.Cle()));
    }

    // Why a write failed, for the report: a refusal says what the server refused, its reply quoted.
    static std::string RaisonEcriture(const IssueCommande& ecrit)
    {
        if (ecrit.reponse != R::Refusee)
            return ecrit.raison;
        return Complete(ecrit.disquePlein ? textes::EnvoiDisquePlein : textes::EnvoiRefuse, {ecrit.raison});
    }

    void NonEnvoye(std::string raison)
    {
        issue_.raison = std::move(raison);
        issue_.final = ContenuAncien;
        return;
    }

    void Apprend(ModeDossier mode, std::string pourquoi)
    {
        SavoirDossier& savoir = t_.Savoir();
        savoir.mode = mode;
        savoir.pourquoiDirect = std::move(pourquoi);
    }

    // A name named once: what it may hold, all that was said of it.
    void Laisse(const std::string& nom, unsigned contenu, bool certain)
    {
        for (NomLaisse& l : issue_.laisses)
            if (l.nom == nom) {
                l.contenu |= contenu;
                l.certain = l.certain || certain;
                return;
            }
        issue_.laisses.push_back({nom, contenu, certain});
    }

    // Learns, with two empty files under the folder's trial names, whether a file renamed over
    // another takes its place. False (the report made) when it cannot tell: nothing of the file
    // was touched.
    bool Essaie()
    {
        const std::string e1 = t_.DepuisServeur(NomEssai(1, t_.Cle())), e2 = t_.DepuisServeur(NomEssai(2, t_.Cle()));
        auto direct = [&](std::string_view pourquoi, const std::string& reponse) {
            Apprend(ModeDossier::Direct, Complete(pourquoi, {reponse}));
        };
        IssueCommande renommage;
        for (int essai = 1;; ++essai) {
            long long envoyes = -1;
            for (const std::string* e : {&e1, &e2}) {
                const IssueCommande ecrit = t_.Ecrit(*e, true, false, envoyes);
                if (ecrit.reponse == R::Refusee && !ecrit.pleinPossible) {
                    direct(textes::PourquoiDirectCaches, ecrit.raison);
                    if (e == &e2)
                        t_.Supprime(e1);
                    return true;
                }
                if (ecrit.reponse != R::Faite) {
                    NonEnvoye(RaisonEcriture(ecrit));
                    return false;
                }
            }
            renommage = t_.Renomme(e1, e2);
            if (renommage.reponse == R::SansReponse) {
                NonEnvoye(renommage.raison);
                return false;
            }
            if (renommage.reponse == R::Faite) {
                Apprend(ModeDossier::Remplace, {});
                break;
            }
            // A refusal tells of the server only while its source is there: every trial of this
            // program folder has these names, and one running at once may have taken it. Where the
            // server said the source was missing, a look now (another trial may have written it
            // again since) would prove nothing more.
            const Genre source = renommage.introuvable ? Genre::Absent : t_.Regarde(e1).genre;
            if (source == Genre::Fichier) {
                direct(textes::PourquoiDirectRenommages, renommage.raison);
                break;
            }
            if (source != Genre::Absent) {
                direct(textes::PourquoiDirectEssaiRefuse, renommage.raison);
                break;
            }
            if (essai == EssaisDossier || t_.ArretDemande()) {
                direct(textes::PourquoiDirectEssaiDerange, renommage.raison);
                break;
            }
        }
        // The folder's listing, while a name is known to be there (the trial's second, answered):
        // one that does not show it shows no hidden file, or not all.
        CherchePrecedentes(&e2);
        if (renommage.reponse != R::Faite)
            t_.Supprime(e1);
        t_.Supprime(e2);
        if (t_.ArretDemande()) {
            NonEnvoye(t_.RaisonArret());
            return false;
        }
        return true;
    }

    // The data straight under the file's name.
    void Direct()
    {
        issue_.direct = true;
        issue_.pourquoiDirect = t_.Savoir().pourquoiDirect;
        if (t_.ArretDemande()) {
            NonEnvoye(t_.RaisonArret());
            return;
        }
        long long envoyes = -1;
        const IssueCommande ecrit = t_.Ecrit(nom_, false, false, envoyes);
        issue_.raison = RaisonEcriture(ecrit);
        if (ecrit.reponse == R::Faite) {
            issue_.enPlace = true;
            issue_.final = ContenuNouveau;
        } else if (ecrit.reponse == R::Refusee) {
            issue_.final = ecrit.avantDonnees ? ContenuAncien : ContenuPartiel | ContenuNouveau;
        } else {
            issue_.final = ContenuAncien | ContenuPartiel | ContenuNouveau;
            issue_.tardif = true;
        }
        return;
    }

    // Renames the whole copy over the file.
    void Place(std::string copie)
    {
        for (int essai = 1;; ++essai) {
            const IssueCommande renommage = t_.Renomme(copie, nom_);
            if (renommage.reponse == R::Faite) {
                issue_.enPlace = true;
                issue_.final = ContenuNouveau;
                return;
            }
            issue_.raison = renommage.reponse == R::Refusee ? Complete(textes::RenommageRefuse, {renommage.raison})
                                                            : renommage.raison;
            if (renommage.reponse == R::Refusee) {
                if (renommage.introuvable || t_.Regarde(copie).genre == Genre::Absent)
                    CopiePrise(renommage);
                else
                    RenommageRefuse(copie);
                return;
            }
            // It may still land: the copy is renamed away, so that it no longer can.
            std::string autre = Frais(GenreCopie);
            const IssueCommande ecarte = t_.Renomme(copie, autre);
            if (ecarte.reponse == R::Faite) {
                copie = std::move(autre);
                if (essai < EssaisRenommageEnvoi && !t_.ArretDemande())
                    continue;
                RetireCopie(copie, ContenuNouveau);
                return;
            }
            if (ecarte.reponse == R::Refusee) {
                // A deletion answered proves the copy was still there: the rename had not landed
                // and now cannot.
                if (t_.Supprime(copie).reponse == R::Faite)
                    return;
                if (t_.Regarde(copie).genre == Genre::Absent) {
                    // Landed, or the copy was removed: nothing more can change the file.
                    issue_.final = ContenuAncien | ContenuNouveau;
                    return;
                }
                autre.clear();
            }
            issue_.final = ContenuAncien | ContenuNouveau;
            issue_.tardif = true;
            issue_.tardifDe = copie;
            Laisse(copie, ContenuNouveau, false);
            if (!autre.empty())
                Laisse(autre, ContenuNouveau, false);
            return;
        }
    }

    // The copy was gone at its rename: a publication from a copy of this program folder (the same
    // key, another lock), running at once, took it for one an earlier upload left. That proves
    // nothing of the server: a new copy is sent, a few times; the file was not touched.
    void CopiePrise(const IssueCommande& renommage)
    {
        issue_.raison = Complete(textes::CopieDisparue, {renommage.raison});
        if (t_.ArretDemande()) {
            NonEnvoye(t_.RaisonArret());
            return;
        }
        if (++copiesPrises_ < EssaisCopie) {
            issue_.raison.clear();
            EnvoieCopie();
        }
    }

    // The rename over the file refused (a folder there, or the server's renames do not do it
    // for this file): the data straight under the name, where it is a file.
    void RenommageRefuse(const std::string& copie)
    {
        if (t_.ArretDemande()) {
            RetireCopie(copie, ContenuNouveau);
            return;
        }
        if (t_.Regarde(nom_).genre == Genre::Dossier) {
            issue_.raison = Complete(textes::EnvoiCibleDossier, {issue_.raison, NomDistantLisible(nom_)});
            RetireCopie(copie, ContenuNouveau);
            return;
        }
        Apprend(ModeDossier::Direct, issue_.raison);
        Direct();
        RetireCopie(copie, ContenuNouveau);
        return;
    }

    // Removes a copy no rename of which may still land (`contenu`: what it may hold), or,
    // refused, empties it. `ecritureEnSuspens`: its write got no reply and may land after this.
    void RetireCopie(const std::string& copie, unsigned contenu, bool ecritureEnSuspens = false)
    {
        const IssueCommande retrait = t_.Supprime(copie);
        if (retrait.reponse == R::Faite)
            return;
        if (retrait.reponse == R::SansReponse) {
            Laisse(copie, contenu, false);
            return;
        }
        const VueNom vue = t_.Regarde(copie);
        if (vue.genre == Genre::Absent) {
            if (ecritureEnSuspens)
                Laisse(copie, contenu, false);
            return;
        }
        long long envoyes = -1;
        if (vue.genre != Genre::Fichier || t_.Ecrit(copie, true, false, envoyes).reponse != R::Faite) {
            Laisse(copie, contenu | ContenuVide, false);
            return;
        }
        // Emptied, it goes under the file's one set-aside name: what accounts that may not
        // delete keep never piles up.
        const std::string reste = t_.DepuisServeur(NomReste(t_.VersServeur(nom_), t_.Cle()));
        const IssueCommande renommage = t_.Renomme(copie, reste);
        if (renommage.reponse == R::Faite)
            Laisse(reste, ContenuVide, true);
        else if (renommage.reponse == R::Refusee)
            Laisse(copie, ContenuVide, true);
        else
            Laisse(copie, ContenuVide, false), Laisse(reste, ContenuVide, false);
    }

    // Lists the folder once a connection for the copies earlier uploads of this program folder
    // left. `connu`: a name the folder is known to hold, which the listing must show to be
    // believed whole.
    void CherchePrecedentes(const std::string* connu)
    {
        if (!t_.Cle() || t_.Savoir().restesCherches || !t_.NettoyagePermis())
            return;
        std::vector<std::string> noms;
        if (!t_.Liste(noms))
            return;
        // Without a name known to be there, a listing that shows some hidden file shows them all.
        // The trial's names sort after the copies of every file whose name begins with an ASCII
        // character other than "~": a listing in name order that the server cuts short leaves out
        // the trial's file whenever it leaves out such a copy.
        auto entiere = [connu](const std::vector<std::string>& l) {
            return connu ? std::find(l.begin(), l.end(), *connu) != l.end()
                         : std::any_of(l.begin(), l.end(), [](const std::string& n) { return n.starts_with('.'); });
        };
        // Many servers list hidden names only when asked to.
        if (std::vector<std::string> tous; !entiere(noms) && t_.ListeAvecCaches(tous) && entiere(tous))
            noms = std::move(tous);
        SavoirDossier& savoir = t_.Savoir();
        savoir.restesCherches = true;
        savoir.listeIncomplete = !entiere(noms);
        for (std::string& n : noms)
            if (n.starts_with('.') && n.ends_with(SuffixeCache))
                savoir.restes.push_back(std::move(n));
    }

    // The copies of this file that earlier uploads of this program folder left: removed, or
    // renamed away (then emptied), so that none of their renames without reply can still
    // replace the file once this upload is in place.
    void EcarteAnciennesCopies()
    {
        const std::optional<std::string>& cle = t_.Cle();
        if (!cle)
            return;
        if (!t_.NettoyagePermis()) {
            issue_.restesNonCherches = true;
            return;
        }
        CherchePrecedentes(nullptr);
        if (!t_.Savoir().restesCherches || t_.Savoir().listeIncomplete)
            issue_.restesNonCherches = true;
        std::vector<std::string> miens;
        std::erase_if(t_.Savoir().restes, [&](const std::string& n) {
            const bool mien = EstCopieDe(t_.VersServeur(n), t_.VersServeur(nom_), cle);
            if (mien)
                miens.push_back(n);
            return mien;
        });
        for (const std::string& ancienne : miens)
            Ecarte(ancienne);
    }

    // Sets aside an earlier copy: removed, or renamed to the file's set-aside name and emptied.
    void Ecarte(const std::string& ancienne)
    {
        if (t_.Supprime(ancienne).reponse == R::Faite)
            return;
        const std::string reste = t_.DepuisServeur(NomReste(t_.VersServeur(nom_), t_.Cle()));
        const IssueCommande renommage = t_.Renomme(ancienne, reste);
        if (renommage.reponse == R::Faite) {
            long long envoyes = -1;
            const bool vide = t_.Ecrit(reste, true, false, envoyes).reponse == R::Faite;
            Laisse(reste, vide ? ContenuVide : ContenuAncien | ContenuVide, vide);
            return;
        }
        if (renommage.reponse == R::Refusee && t_.Regarde(ancienne).genre == Genre::Absent)
            return;
        issue_.anciensEnSuspens.push_back(ancienne);
        if (renommage.reponse == R::SansReponse)
            Laisse(reste, ContenuAncien, false);
    }
};

// What a hidden name may hold, for the report.
std::string_view DecritContenu(unsigned contenu)
{
    namespace tx = textes;
    if (contenu == ContenuVide)
        return tx::LaisseVide;
    if (contenu == ContenuNouveau)
        return tx::LaisseEntiere;
    if ((contenu & ContenuAncien) != 0)
        return tx::LaisseAncienne;
    if (contenu == (ContenuNouveau | ContenuVide))
        return tx::LaisseEntiereOuVide;
    return tx::LaissePartielle;
}

// What the file holds, for the report.
std::string EtatFichier(const IssueRemplacement& i, const std::string& f, Effacement effacement)
{
    const bool ancienEfface = effacement == Effacement::Fait;
    namespace tx = textes;
    if ((i.final & ContenuPartiel) != 0) {
        // A write straight under the name that may not have begun, the file deleted before.
        if (ancienEfface && (i.final & ContenuAncien) != 0)
            return Complete(tx::FichierDirectManquantOuIncomplet, {f, f});
        return Complete(i.direct ? tx::FichierDirectIncomplet : tx::FichierIncomplet, {f, f});
    }
    if ((i.final & ContenuNouveau) != 0)
        return Complete(ancienEfface ? tx::FichierManquantOuNouveau : tx::FichierAncienOuNouveau, {f});
    if (effacement == Effacement::SansReponse)
        return Complete(tx::FichierAncienOuManquant, {f});
    return Complete(ancienEfface ? tx::FichierManquant : tx::FichierNonTouche, {f});
}

} // namespace

std::string PhraseRemplacement(const IssueRemplacement& i, const std::string& nom, Effacement effacement)
{
    namespace tx = textes;
    const std::string f = NomDistantLisible(nom);
    std::vector<std::string> parties;
    if (i.enPlace) {
        if (i.direct)
            parties.push_back(Complete(tx::EnvoiDirect, {i.pourquoiDirect, f}));
    } else {
        if (!i.raison.empty())
            parties.push_back(i.raison);
        parties.push_back(EtatFichier(i, f, effacement));
    }
    if (effacement == Effacement::SansReponse)
        parties.push_back(Complete(tx::EffacementEnSuspens, {f}));
    if (i.tardif)
        parties.push_back(i.tardifDe.empty() ? Complete(tx::EnvoiDirectTardif, {f})
                                             : Complete(tx::RenommageTardif, {f, NomDistantLisible(i.tardifDe)}));
    // Only where the file took this upload's content: an earlier copy's late rename then undoes it.
    if (i.restesNonCherches && !i.restesNonCherchesDits && (i.final & ContenuNouveau) != 0)
        parties.push_back(Complete(tx::RestesNonCherches, {f}));
    for (const std::string& ancienne : i.anciensEnSuspens)
        parties.push_back(Complete(tx::AncienneCopieEnSuspens, {NomDistantLisible(ancienne), f}));
    for (const NomLaisse& l : i.laisses)
        parties.push_back(Complete(l.certain ? tx::NomLaisseCertain : tx::NomLaissePossible,
                                   {DecritContenu(l.contenu), NomDistantLisible(l.nom)}));
    std::string phrase;
    for (const std::string& p : parties)
        phrase += (phrase.empty() ? "" : " ; ") + p;
    return phrase;
}

std::string PhraseNonEnvoye(const std::string& raison, const std::string& nom, Effacement effacement)
{
    IssueRemplacement issue;
    issue.raison = raison;
    return PhraseRemplacement(issue, nom, effacement);
}

IssueRemplacement EnvoieRemplacant(TransportRemplacement& transport, const std::string& nom, Effacement effacement)
{
    IssueRemplacement issue = Envoi(transport, nom).Execute();
    issue.message = PhraseRemplacement(issue, nom, effacement);
    return issue;
}

} // namespace plat
