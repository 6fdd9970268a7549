/*
 * Keeps a most-recent-first list of files for each dossier in an ini file and rebuilds full paths
 * from its entries. Ajoute cuts the dossier's configuration folder off a path and
 * CheminFichierRecent puts it back, so both depend on the same constant.
 */
#include "shell/FichiersRecents.h"

#include "base/Chaines.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesShell.h"

namespace shell {

namespace {

namespace tx = textes::shell;

constexpr std::string_view kSystemConfig = "system\\config\\";

std::string Cle(int n) { return std::string(tx::CleFichierRecent) + std::to_string(n); }

// Separators written as "\", the form the entries are stored in.
std::string AvecAntislash(std::string_view chemin)
{
    std::string s(chemin);
    for (char& c : s)
        if (c == '/')
            c = '\\';
    return s;
}

} // namespace

TGestionnaireFichiersRecents::TGestionnaireFichiersRecents(std::string_view fichierParametres,
                                                           std::string_view nomDossier)
    : chemin_(JointChemin(plat::RepertoireProgramme(), fichierParametres)), nomDossier_(nomDossier)
{
}

std::string TGestionnaireFichiersRecents::DonneDernierFichier() const
{
    return plat::LitCleIni(chemin_, nomDossier_, Cle(1), TailleTamponFichierRecent);
}

std::vector<std::string> TGestionnaireFichiersRecents::ChargeListe() const
{
    std::vector<std::string> lignes;
    plat::FichierIni ini(chemin_);
    for (int n = 1; n <= NombreFichiersRecents; ++n) {
        std::string valeur = ini.Lit(nomDossier_, Cle(n), TailleTamponFichierRecent);
        if (valeur.empty())
            break;
        lignes.push_back(std::move(valeur));
    }
    return lignes;
}

bool TGestionnaireFichiersRecents::Ajoute(std::string_view chemin, std::string_view repDossier) const
{
    std::string prefixe = AvecAntislash(repDossier);
    if (prefixe.empty() || prefixe.back() != '\\')
        prefixe += '\\';
    prefixe += kSystemConfig;
    // Both sides use "\" so that the prefix can match: for the dossier "C:/d",
    // "C:\d\system\config\sub\ecran.qrb" becomes "sub\ecran.qrb". A path without the prefix is
    // stored whole.
    const std::string relatif = RemplaceTout(AvecAntislash(chemin), prefixe, "", true);

    plat::FichierIni ini(chemin_);
    // The old values are all read before the first write, which replaces the entry that must move
    // to place 2.
    std::vector<std::string> valeurs;
    for (int n = 1; n <= NombreFichiersRecents; ++n)
        valeurs.push_back(ini.Lit(nomDossier_, Cle(n), TailleTamponFichierRecent));
    if (!ini.Ecrit(nomDossier_, Cle(1), relatif))
        return false;
    int n = 2;
    for (const std::string& valeur : valeurs) {
        if (n > NombreFichiersRecents)
            break;
        // The file's former entry is skipped without advancing `n`, so the following ones close
        // the gap: adding c to a, b, c writes c, a, b.
        if (valeur == relatif)
            continue;
        ini.Ecrit(nomDossier_, Cle(n++), valeur);
    }
    return ini.Sauve();
}

std::string CheminFichierRecent(std::string_view repDossier, std::string_view ligne)
{
    std::string suite(kSystemConfig);
    suite += ligne;
    return plat::CheminNatif(JointChemin(repDossier, suite));
}

std::string NomFichierRecent(std::string_view ligne)
{
    size_t p = ligne.find_last_of("\\/");
    return std::string(p == std::string_view::npos ? ligne : ligne.substr(p + 1));
}

} // namespace shell
