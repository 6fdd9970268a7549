/*
 * Reads folders from disk into a tree of records rooted at Racine, after which copying, deleting,
 * filtering and display walk those records instead of listing the disk again. Parcourt therefore
 * comes first: it resets the counts and lets ParcourtDossier fill one record per folder, calling
 * itself for the sub-folders. FiltreFichiersQRB may then narrow the records, using
 * ClasseFichierQRB on each file, before the other methods use them. The tree methods take a folder
 * record, with null standing for Racine, and recurse from there. Loops over Fichiers skip null
 * entries, and full paths are rebuilt from a record's Chemin plus the entry.
 */
#include "base/StructRepertoire.h"

#include <cstdio>
#include <cstring>

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "base/EsBinaire.h"
#include "base/Explode.h"
#include "base/Rognage.h"
#include "base/Textes.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Nombres.h"
#include "platform/Pompe.h"

namespace {

// Gives a path to which a name can be appended directly: "C:\a" becomes "C:\a\" and "C:\a\" stays
// as it is. An empty path becomes a lone "\".
std::string AvecSeparateur(std::string_view chemin)
{
    std::string s(chemin);
    if (s.empty() || s.back() != '\\')
        s += '\\';
    return s;
}

bool PasseFiltre(std::string_view entree, std::string_view filtre)
{
    if (filtre.empty())
        return true;
    // One ";" anywhere makes the whole filter an "all words" filter, and commas then belong to the
    // words: "a,b;c" asks for "a,b" and "c". Without ";" the commas separate alternatives.
    bool et = filtre.find(';') != std::string_view::npos;
    TExplodeToArray parties(filtre, et ? ";" : ",");
    for (int i = 0; i < parties.DonneNombre(); ++i) {
        const std::string& partie = *parties.DonnePtrElement(i);
        if (partie.empty())
            continue;
        std::string_view mot = Rogne(partie);
        bool trouve = !mot.empty() && CherchePosition(entree, mot, 0, true) >= 0;
        if (et && !trouve)
            return false;
        if (!et && trouve)
            return true;
    }
    // Reaching the end means that no word settled the matter: with ";" none was missing, so the
    // entry passes; with "," none was found, so it fails.
    return et;
}

// Kind rules of ClasseFichierQRB, in the order they are tried.
struct RegleGenre {
    const char* valeur1;
    const char* valeur2;   // another accepted beginning, or null
    // A row is tried only when the caller's mask holds this bit. In the last four rows the bit
    // differs from genre: they share genre 2 but can still be selected separately.
    int bitMasque;
    int genre;
};
const RegleGenre kRegles[] = {
    {"10", nullptr, 256, 256}, {"12", "13", 32, 32}, {"4", "11", 4, 4},  {"6", nullptr, 8, 8},
    {"7", nullptr, 16, 16},    {"8", nullptr, 64, 64}, {"9", nullptr, 128, 128}, {"0", nullptr, 4096, 2},
    {"2", nullptr, 512, 2},    {"3", nullptr, 1024, 2}, {"5", nullptr, 2048, 2},
};

bool CommencePar(const std::string& texte, size_t i, const char* debut)
{
    size_t n = std::strlen(debut);
    // The length test comes first because compare throws when i lies beyond the end of the text. A
    // value cut short by the end of the text does not match.
    return i + n <= texte.size() && texte.compare(i, n, debut) == 0;
}

// "cle" at i, followed by "=" or a space.
bool CleEn(const std::string& texte, size_t i, const char* cle)
{
    size_t n = std::strlen(cle);
    return CommencePar(texte, i, cle) && i + n < texte.size() && (texte[i + n] == '=' || texte[i + n] == ' ');
}

// The index is the exponent of the power of two: 2 gives 1, 8 gives 3, 256 gives 8. Other values,
// including the -1 of an unclassified file, give 0.
int ImageDuGenre(int genre)
{
    switch (genre) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    case 32: return 5;
    case 64: return 6;
    case 128: return 7;
    case 256: return 8;
    default: return 0;
    }
}

} // namespace

// ---- listing ----

void ListeSousRepertoires(std::string_view chemin, TListeStrings& liste)
{
    for (const auto& e : plat::ListeRepertoire(std::string(chemin) + "\\*.*"))
        if (e.dossier)
            liste.Ajoute(e.nom);
}

void ListeFichiers(std::string_view chemin, TListeStrings& liste, std::optional<std::string_view> masques,
                   std::string_view dateMinimum, bool suffixeDate, std::string_view filtre)
{
    // The default mask applies only when no value is given; an empty string is passed on as it is.
    // Files are appended mask by mask, so the order of the masks shapes the order of the list.
    TExplodeToArray parties(masques.value_or("*.*"), ",");
    for (int i = 0; i < parties.DonneNombre(); ++i)
        ListeFichiersMasque(chemin, liste, *parties.DonnePtrElement(i), dateMinimum, suffixeDate, filtre);
}

void ListeFichiersMasque(std::string_view chemin, TListeStrings& liste, std::string_view masque,
                         std::string_view dateMinimum, bool suffixeDate, std::string_view filtre)
{
    std::string motif = AvecSeparateur(chemin) + std::string(masque);
    std::string extensionMasque = TAnalyseFichier(masque).Extension;
    // A "*" in the mask's extension, as in "*.*", switches the length test below off. Otherwise
    // only the lengths are compared, the listing having already matched the pattern itself.
    bool touteExtension = extensionMasque.find('*') != std::string::npos;
    for (const auto& e : plat::ListeRepertoire(motif)) {
        if (e.dossier)
            continue;
        if (!touteExtension && TAnalyseFichier(e.nom).Extension.size() != extensionMasque.size())
            continue;
        std::string entree = e.nom;
        plat::DateHeure d = plat::DateHeureLocale(e.dateModification);
        char tampon[64];
        if (suffixeDate) {
            std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d\t%02d:%02d:%02d", d.annee, d.mois, d.jour, d.heure,
                          d.minute, d.seconde);
            entree += '\t';
            entree += tampon;
        } else if (!dateMinimum.empty()) {
            // Zero-padded year, month and day make byte order the same as date order: "20240305"
            // sorts before "20240401" and is left out for that minimum. A file dated on the
            // minimum day itself is kept.
            std::snprintf(tampon, sizeof tampon, "%04d%02d%02d", d.annee, d.mois, d.jour);
            if (plat::CompareOctets(tampon, dateMinimum) < 0)
                continue;
        }
        // The filter sees the entry as it will be listed, so with suffixeDate a word can also
        // match in the date or time part.
        if (PasseFiltre(entree, filtre))
            liste.Ajoute(entree);
    }
}

// ---- scan ----

int TStructRepertoire::Parcourt(std::string_view racine, std::string_view nomAffiche,
                                std::optional<std::string_view> masques, TListeStrings* resultat, bool recursif,
                                std::string_view filtre)
{
    // The counts, the result list and the recursion flag are set before the root is checked, so a
    // refused root still changes them although the records stay.
    NbFichiers = 0;
    NbCopies = 0;
    ListeResultat = resultat;
    Recursif = recursif;
    if (racine.empty() || !plat::EstDossier(racine))
        return 0;
    Vide();
    // The root path is kept exactly as given because CopieArborescence and RemplitArbre later
    // remove it from the sub-folder paths to obtain relative ones.
    Racine.Chemin = std::string(racine);
    Racine.Nom = std::string(nomAffiche);
    vus_.clear();
    // The root is recorded before the descent so that a link leading back to it is not entered.
    // When its details cannot be read, the scan goes on without this entry.
    if (auto e = plat::InfosFichier(racine))
        vus_.emplace(e->peripherique, e->inode);
    ParcourtDossier(Racine, masques, filtre);
    vus_.clear();
    return 1;
}

// Destroys the sub-folder records, so pointers to them must not be kept across a new scan. Racine
// itself remains, with its Chemin and Nom unchanged.
void TStructRepertoire::Vide()
{
    Racine.SousRepertoires.clear();
    Racine.Fichiers.Vide();
    Racine.ImagesFichiers.Vide();
}

void TStructRepertoire::ParcourtDossier(TStructRepertoireData& dossier, std::optional<std::string_view> masques,
                                        std::string_view filtre)
{
    ListeFichiers(dossier.Chemin, dossier.Fichiers, masques, DateMinimum, AjouteDateHeure, filtre);
    if (ListeResultat) {
        // The flag works once: the first folder of a scan, the root, clears it, and the
        // sub-folders are then reported as usual. It has to be set again before another scan. The
        // root's files still enter its record and NbFichiers.
        if (IgnoreFichiersRacine) {
            IgnoreFichiersRacine = false;
        } else {
            std::string prefixe = AvecSeparateur(dossier.Chemin);
            for (int i = 0; i < dossier.Fichiers.DonneNombre(); ++i)
                if (const std::string* f = dossier.Fichiers.DonneChaine(i))
                    ListeResultat->Ajoute(prefixe + *f);
        }
    }
    NbFichiers += dossier.Fichiers.DonneNombre();
    if (!Recursif)
        return;
    for (const auto& e : plat::ListeRepertoire(std::string(dossier.Chemin) + "\\*.*")) {
        // A folder reached again (through a link) is not entered twice: loops end here.
        if (!e.dossier || !vus_.emplace(e.peripherique, e.inode).second)
            continue;
        auto sous = std::make_unique<TStructRepertoireData>();
        sous->Chemin = AvecSeparateur(dossier.Chemin) + e.nom;
        sous->Nom = e.nom;
        // The record joins its parent before it is filled. Each record has its own allocation, so
        // the reference held by the recursive call stays valid when the vector grows.
        dossier.SousRepertoires.push_back(std::move(sous));
        ParcourtDossier(*dossier.SousRepertoires.back(), masques, filtre);
    }
}

// ---- deletion and copy ----

void TStructRepertoire::SupprimeArborescence(TStructRepertoireData* dossier, bool supprimeDossier,
                                             bool effaceAttributs)
{
    if (!dossier)
        dossier = &Racine;
    // Sub-folders go first, so that their scanned content is gone before SupprimeDossier is called
    // on the folder that holds them. The records in memory are left as they are.
    for (auto& sous : dossier->SousRepertoires)
        SupprimeArborescence(sous.get(), true, effaceAttributs);
    std::string prefixe = AvecSeparateur(dossier->Chemin);
    for (int i = 0; i < dossier->Fichiers.DonneNombre(); ++i) {
        const std::string* f = dossier->Fichiers.DonneChaine(i);
        if (!f)
            continue;
        std::string chemin = prefixe + *f;
        // Attributes are reset before the deletion because a read-only file may otherwise refuse
        // to go.
        if (effaceAttributs)
            plat::FixeAttributs(chemin, plat::AttributNormal);
        if (LibelleProgression)
            LibelleProgression->FixeTexte(plat::Complete(textes::base::SuppressionFichier, {plat::CheminAffichage(chemin)}));
        plat::SupprimeFichier(chemin);
    }
    // Pending events are handled once per folder, after its files, whether or not a progress
    // control is set.
    plat::TraiteMessagesEnAttente();
    if (supprimeDossier)
        plat::SupprimeDossier(dossier->Chemin);
}

// Creates the missing levels of a path from the top down. For "D:\a\b" it tests "D:", "D:\a" and
// "D:\a\b" in turn and creates those that do not exist. PrefixeDestination is put in front of each
// level, so CopieArborescence must set it before the call. Levels already created stay when a
// later one fails.
bool TStructRepertoire::CreeNiveaux(const std::string& cible)
{
    TExplodeToArray parties(cible, "\\");
    std::string joint;
    for (int i = 0; i < parties.DonneNombre(); ++i) {
        if (i > 0)
            joint += '\\';
        joint += *parties.DonnePtrElement(i);
        std::string dossier = PrefixeDestination + joint;
        // An empty joint comes from a path that begins with "\"; there is no folder to create at
        // that point.
        if (joint.empty() || dossier.empty() || plat::Existe(dossier))
            continue;
        if (!plat::CreeDossier(dossier)) {
            MessageErreur = plat::Complete(textes::base::CreationRepertoireImpossible, {plat::CheminAffichage(dossier)});
            return false;
        }
    }
    return true;
}

bool TStructRepertoire::CopieArborescence(TStructRepertoireData* dossier, bool nouvelleDate)
{
    if (!dossier)
        dossier = &Racine;
    // What remains is the folder's place below the root. It is empty for the root itself, whose
    // files therefore land directly in RepertoireDestination.
    std::string relatif = RemplaceTout(dossier->Chemin, Racine.Chemin, "");
    std::string cible = AvecSeparateur(RemplaceTout(RepertoireDestination, "/", "\\")) + relatif;
    // For a network path the server part is split off, since it is not a folder that can be
    // created. "\\srv\share\out\" gives the prefix "\\srv\" and the target "share\out\", so
    // CreeNiveaux starts testing at "\\srv\share".
    if (cible.size() >= 2 && cible[0] == '\\' && cible[1] == '\\') {
        size_t p = cible.find('\\', 2);
        if (p != std::string::npos) {
            PrefixeDestination = cible.substr(0, p + 1);
            cible = cible.substr(p + 1);
        } else {
            PrefixeDestination.clear();
        }
    }
    if (!CreeNiveaux(cible))
        return false;
    std::string complet = PrefixeDestination + cible;
    if (!plat::Existe(complet) && !plat::CreeDossier(complet)) {
        MessageErreur = plat::Complete(textes::base::CreationRepertoireImpossible, {plat::CheminAffichage(complet)});
        return false;
    }
    plat::FixeAttributs(complet, plat::AttributDossier);

    // Sub-folders are copied before this folder's own files. A failure below ends the whole copy
    // at once, and what has been copied so far stays in place.
    for (auto& sous : dossier->SousRepertoires)
        if (!CopieArborescence(sous.get(), false))
            return false;

    std::string prefixeSource = AvecSeparateur(dossier->Chemin);
    std::string prefixeCible = AvecSeparateur(complet);
    for (int i = 0; i < dossier->Fichiers.DonneNombre(); ++i) {
        const std::string* f = dossier->Fichiers.DonneChaine(i);
        if (!f)
            continue;
        std::string source = prefixeSource + *f;
        std::string destination = prefixeCible + *f;
        TEsBinaire de(source), vers(destination);
        if (!de.CopieVers(vers, nouvelleDate)) {
            MessageErreur = plat::Complete(textes::base::CopieFichierImpossible, {plat::CheminAffichage(source)});
            return false;
        }
        // Attributes follow the data, because a read-only destination could not be written to
        // afterwards.
        plat::CopieAttributs(source, destination);
        ++NbCopies;
        if (LibelleProgression)
            LibelleProgression->FixeTexte(plat::Complete(textes::base::TransfertFichier, {plat::CheminAffichage(source)}));
        // Both counts start from the last Parcourt: with 10 files scanned and 3 copied, the text
        // shows 10, 3 and 7.
        if (LibelleTotal)
            LibelleTotal->FixeTexte(plat::Complete(textes::base::TotalTransfert,
                                                   {std::to_string(NbFichiers), std::to_string(NbCopies),
                                                    std::to_string(NbFichiers - NbCopies)}));
        // Lets the changed texts be painted between two files; without a progress control the copy
        // does not stop for events.
        if (LibelleProgression || LibelleTotal)
            plat::TraiteMessagesEnAttente();
    }
    return true;
}

// ---- tree view and relative paths ----

bool TStructRepertoire::ContientFichiers(const TStructRepertoireData& dossier) const
{
    // Only non-null entries count, so a folder whose entries were all removed is treated as empty
    // unless a sub-folder holds a file.
    for (int i = 0; i < dossier.Fichiers.DonneNombre(); ++i)
        if (dossier.Fichiers.DonneChaine(i))
            return true;
    for (const auto& sous : dossier.SousRepertoires)
        if (ContientFichiers(*sous))
            return true;
    return false;
}

void TStructRepertoire::RemplitArbre(TArbreVue* arbre, TStructRepertoireData* dossier, TArbreVue::Noeud parent,
                                     TListeStrings* liste)
{
    // A null record marks the outermost call, the only one that empties the tree. The recursive
    // calls pass a real record and so add to what is there.
    bool racine = dossier == nullptr;
    if (racine) {
        dossier = &Racine;
        if (arbre)
            arbre->Vide();
    }
    // A branch without files gets no node at all. If this is the root, the tree stays empty after
    // being cleared.
    if (!ContientFichiers(*dossier))
        return;
    TArbreVue::Noeud noeud = arbre ? arbre->AjouteNoeud(parent, dossier->Nom) : nullptr;
    std::string relatif;
    if (liste && !racine) {
        // With root "C:\src", the folder "C:\src\a\b" becomes "a\b" and then "a/b/". For the root
        // relatif stays empty, so its files are listed by name alone.
        relatif = RemplaceTout(dossier->Chemin, AvecSeparateur(Racine.Chemin), "", true);
        relatif = RemplaceTout(relatif, "\\", "/") + "/";
    }
    for (int i = 0; i < dossier->Fichiers.DonneNombre(); ++i) {
        const std::string* f = dossier->Fichiers.DonneChaine(i);
        if (!f)
            continue;
        if (arbre) {
            TArbreVue::Noeud fils = arbre->AjouteNoeud(noeud, *f);
            const std::string* image = dossier->ImagesFichiers.DonneChaine(i);
            // Image entries exist only once FiltreFichiersQRB has run; before that the nodes are
            // added without an image.
            if (fils && image)
                arbre->FixeImage(fils, static_cast<int>(plat::LitEntierDefaut(*image, 0)));
        }
        if (liste)
            liste->Ajoute(relatif + *f);
    }
    for (auto& sous : dossier->SousRepertoires)
        RemplitArbre(arbre, sous.get(), noeud, liste);
    if (arbre)
        arbre->Deploie(noeud);
}

// ---- QRB kinds ----

bool TStructRepertoire::ClasseFichierQRB(std::string_view chemin, int& genre, int& panneau, int masque)
{
    // Both results are set before the file is opened, so a caller finds -1 in them when opening
    // fails.
    genre = -1;
    panneau = -1;
    TEsBinaire f(chemin);
    if (!f.Ouvre(1, 1))
        return false;
    if (f.DonneTaille() < 0) {
        f.Ferme();
        return false;
    }
    // Blocks of 199,999 bytes; the last 15 bytes of a block (the longest key and the byte after
    // it) wait for the next one, so a key across two blocks is still seen. A zero byte ends the
    // scan of its block: the bytes after it up to the block's end are not looked at.
    constexpr size_t kBloc = 199999;
    constexpr size_t kReserve = 15;
    // These flags live outside the block loop, so a key in one block and its value in the next
    // still belong together. In "TypeTraitement=4" the "T" sets apresCleGenre, the "=" sets
    // apresEgal, and the "4" is then compared with the rules.
    bool apresCleGenre = false, apresClePanneau = false, apresEgal = false;
    std::string texte;
    std::string bloc(kBloc, '\0');
    bool fin = false;
    while (!fin) {
        int64_t lu = f.Lit(bloc.data(), kBloc);
        bool coupe = false;
        if (lu <= 0) {
            // The end of the file does not leave the loop at once: one more pass examines the
            // bytes held back from the previous block.
            fin = true;
        } else {
            size_t utile = static_cast<size_t>(lu);
            if (const void* zero = std::memchr(bloc.data(), '\0', utile)) {
                utile = static_cast<size_t>(static_cast<const char*>(zero) - bloc.data());
                coupe = true;
            }
            texte.append(bloc, 0, utile);
        }
        // A full first block of 199,999 bytes without a zero is examined at positions 0 to
        // 199,983, and 15 bytes are kept. At the end of the file or at a zero byte nothing is held
        // back, so text on either side of a zero is not joined.
        size_t limite = (fin || coupe) ? texte.size() : (texte.size() > kReserve ? texte.size() - kReserve : 0);
        for (size_t i = 0; i < limite; ++i) {
            char c = texte[i];
            char n = i + 1 < texte.size() ? texte[i + 1] : '\0';
            if (apresEgal && apresCleGenre) {
                for (const auto& r : kRegles) {
                    // A value whose bit is not in the mask is treated as no match, and the search
                    // goes on to a later key. With mask 7680, "TypeTraitement=4" is passed over.
                    if (!(masque & r.bitMasque))
                        continue;
                    if (CommencePar(texte, i, r.valeur1) || (r.valeur2 && CommencePar(texte, i, r.valeur2))) {
                        genre = r.genre;
                        f.Ferme();
                        return true;
                    }
                }
                // Spaces after the "=" are skipped by leaving the flags on. The first other
                // character that starts no accepted value ends the wait.
                if (c != ' ') {
                    apresEgal = false;
                    apresCleGenre = false;
                }
            } else if (apresEgal && apresClePanneau) {
                // "13" has to be tested before the single digits, or it would be read as panel 1.
                if (c == '1' && n == '3') {
                    panneau = 13;
                    apresClePanneau = false;
                } else if (c >= '1' && c <= '5') {
                    panneau = c - '0';
                    apresClePanneau = false;
                }
                if (c != ' ')
                    apresEgal = false;
            }
            if ((apresCleGenre || apresClePanneau) && c == '=')
                apresEgal = true;
            else if (c == 'T' && CleEn(texte, i, "TypeTraitement"))
                apresCleGenre = true;
            else if (c == 'T' && CleEn(texte, i, "TypePanneau"))
                apresClePanneau = true;
        }
        texte.erase(0, limite);
    }
    f.Ferme();
    return false;
}

void TStructRepertoire::FiltreFichiersQRB(TStructRepertoireData* dossier, int selecteur, int typePanneau)
{
    if (!dossier)
        dossier = &Racine;
    // 8188 is the sum of the bits of all the rules, 4 to 4096. 7680 is 512 + 1024 + 2048 + 4096,
    // the four rules of genre 2. Other selectors serve directly as the mask.
    int masque = selecteur == 1 ? 8188 : selecteur == 2 ? 7680 : selecteur;
    std::string prefixe = AvecSeparateur(dossier->Chemin);
    for (int i = 0; i < dossier->Fichiers.DonneNombre(); ++i) {
        const std::string* f = dossier->Fichiers.DonneChaine(i);
        if (!f)
            continue;
        std::string chemin = prefixe + *f;
        int genre = -1, panneau = -1;
        bool garde = ClasseFichierQRB(chemin, genre, panneau, masque);
        // A file without a panel value counts as panel 1. A typePanneau of -1 or 0 accepts every
        // panel.
        if (garde && selecteur == 2 && typePanneau != -1 && typePanneau != 0)
            garde = (panneau == -1 ? 1 : panneau) == typePanneau;
        if (!garde) {
            // The loop moves on to i + 1 after a removal, which relies on the other entries
            // keeping their positions until Compacte is called after the loop.
            dossier->Fichiers.Supprime(i);
            if (ListeResultat)
                ListeResultat->Retire(chemin);
            continue;
        }
        // Added for kept files only and in their order, so that after Compacte the same index
        // finds a file and its image.
        dossier->ImagesFichiers.Ajoute(plat::FormateEntier(ImageDuGenre(genre)));
    }
    dossier->Fichiers.Compacte();
    if (ListeResultat)
        ListeResultat->Compacte();
    for (auto& sous : dossier->SousRepertoires)
        FiltreFichiersQRB(sous.get(), selecteur, typePanneau);
}
