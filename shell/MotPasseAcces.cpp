/*
 * Stores the access password in a padded, scrambled format and reads it back, with a composer and
 * a parser that mirror each other step by step. Both save functions build the whole content in
 * memory first, so a refused password never reaches the disk. The parser walks the content with
 * one position that the small helpers move forward, and the first step that fails ends it without
 * a result. The caption with the program version is also built here.
 */
#include "shell/MotPasseAcces.h"

#include <cerrno>

#include "base/Brouillage.h"
#include "platform/EcritureGroupee.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/LectureGroupee.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesShell.h"

namespace shell {

namespace {

// The digit count and the largest field size go together: three digits can state at most 999.
// Changing either one changes the file format for the writer and the reader alike.
constexpr size_t kChiffresLongueur = 3;
constexpr size_t kLongueurMaxChamp = 999;

// Pads with zeros on the left, so 28 gives "028". n must not exceed kLongueurMaxChamp: with four
// digits the unsigned subtraction would wrap and ask for an enormous string.
std::string Longueur3(size_t n)
{
    std::string s = std::to_string(n);
    return std::string(kChiffresLongueur - s.size(), '0') + s;
}

// Reads the field: three digits then as many characters. Nothing when cut short.
std::optional<std::string> LitChamp(std::string_view contenu, size_t& position)
{
    // The helpers move the position only after checking what remains, so it never passes the end
    // and this unsigned subtraction cannot wrap.
    if (contenu.size() - position < kChiffresLongueur)
        return std::nullopt;
    size_t n = 0;
    for (size_t i = 0; i < kChiffresLongueur; ++i) {
        char c = contenu[position + i];
        if (c < '0' || c > '9')
            return std::nullopt;
        // For "028" n goes 0, 2, 28; "000" is valid and yields an empty field.
        n = n * 10 + static_cast<size_t>(c - '0');
    }
    position += kChiffresLongueur;
    if (contenu.size() - position < n)
        return std::nullopt;
    std::string champ(contenu.substr(position, n));
    position += n;
    return champ;
}

bool SauteBourrage(std::string_view contenu, size_t& position)
{
    if (contenu.size() - position < LongueurBourrageMotPasse)
        return false;
    position += LongueurBourrageMotPasse;
    return true;
}

} // namespace

std::string CheminFichierMotPasse()
{
    return JointChemin(plat::RepertoireProgramme(), textes::shell::NomFichierMotPasse);
}

std::optional<std::string> ComposeFichierMotPasse(std::string_view motPasse)
{
    if (motPasse.size() > LongueurMaxMotPasse)
        return std::nullopt;
    const std::string marqueur = BrouilleAvecBourrage(std::string(MarqueurFichierMotPasse));
    const std::string brouille = BrouilleAvecBourrage(std::string(motPasse));
    // Must come before the calls to Longueur3, which rely on this limit.
    if (marqueur.size() > kLongueurMaxChamp || brouille.size() > kLongueurMaxChamp)
        return std::nullopt;
    std::string contenu = GenereChaineAleatoire(static_cast<int>(LongueurBourrageMotPasse));
    contenu += Longueur3(marqueur.size());
    contenu += marqueur;
    contenu += GenereChaineAleatoire(static_cast<int>(LongueurBourrageMotPasse));
    contenu += Longueur3(brouille.size());
    contenu += brouille;
    plat::GraineDepuisHorloge();
    // The remainder keeps the tail below 1000 characters. It needs no length prefix because the
    // parser stops after the second field.
    contenu += GenereChaineAleatoire(plat::Aleatoire() % 1000);
    return contenu;
}

std::optional<std::string> AnalyseFichierMotPasse(std::string_view contenu)
{
    size_t position = 0;
    if (!SauteBourrage(contenu, position))
        return std::nullopt;
    std::optional<std::string> marqueur = LitChamp(contenu, position);
    // The marker is compared after unscrambling. The test for a missing field comes first, so an
    // empty optional is never dereferenced.
    if (!marqueur || DebrouilleAvecBourrage(*marqueur) != MarqueurFichierMotPasse)
        return std::nullopt;
    if (!SauteBourrage(contenu, position))
        return std::nullopt;
    std::optional<std::string> brouille = LitChamp(contenu, position);
    if (!brouille)
        return std::nullopt;
    return DebrouilleAvecBourrage(*brouille);
}

bool EcritFichierMotPasse(std::string_view chemin, std::string_view motPasse)
{
    std::optional<std::string> contenu = ComposeFichierMotPasse(motPasse);
    return contenu && plat::EcritFichierAtomique(chemin, *contenu);
}

bool EcritFichierMotPasse(std::string_view chemin, std::string_view motPasse, plat::EcritureGroupee& groupe)
{
    const std::optional<std::string> contenu = ComposeFichierMotPasse(motPasse);
    if (!contenu) {
        groupe.Refuse(chemin, EINVAL);
        return false;
    }
    return groupe.Ajoute(chemin, *contenu);
}

bool LitFichierMotPasse(std::string_view chemin, std::string& motPasse)
{
    if (plat::EstDossier(chemin))
        return false;
    // Read after any running save of the settings (the file with config.conf); past the wait
    // the file is read all the same: it is replaced in one step, so whole.
    const plat::LectureGroupee lecture;
    std::optional<std::string> contenu = plat::LitFichierEntier(chemin);
    if (!contenu)
        return false;
    std::optional<std::string> lu = AnalyseFichierMotPasse(*contenu);
    if (!lu)
        return false;
    motPasse = std::move(*lu);
    return true;
}

std::string TexteVersion(long version)
{
    // 20200608 / 10000 gives 2020, 202006 % 100 gives 6 and 20200608 % 100 gives 8; month and day
    // are written without a leading zero.
    const long annee = version / 10000;
    const long mois = version / 100 % 100;
    const long jour = version % 100;
    std::string texte(textes::shell::NomApplicationVersion);
    texte += std::to_string(annee) + "-" + std::to_string(mois) + "-" + std::to_string(jour);
    return texte;
}

} // namespace shell
