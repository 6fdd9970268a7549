/*
 * Converts between the full path of a plug-in and the folder and name kept by a task, reads and
 * writes the list of transmitted zones, and creates plug-ins from model files. Full paths use "\"
 * and the stored folder "/"; DecomposeCheminPlugin and CheminCompletPlugin translate in opposite
 * directions. The functions share no state, and the model listing and the creation work on the
 * disk.
 */
#include "plugins/FichiersPlugins.h"

#include <algorithm>

#include "base/AnalyseFichier.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"

namespace {

std::string AvecSeparateur(std::string_view repertoire)
{
    std::string r(repertoire);
    // The empty test must come first, as back() on an empty string is undefined.
    if (r.empty() || r.back() != '\\')
        r += '\\';
    return r;
}

} // namespace

std::string RepertoireModelesPlugins(std::string_view repProgramme)
{
    return AvecSeparateur(repProgramme) + "Plugins\\";
}

std::string CheminRelatifPlugin(std::string_view chemin, std::string_view repPlugins)
{
    std::string r(chemin);
    // An empty target would match at the same position for ever while erase removed nothing.
    if (repPlugins.empty())
        return r;
    const std::string cible = plat::MajusculesAnsi(repPlugins);
    // The search runs on an uppercase copy but the removal on r, so MajusculesAnsi must keep each
    // byte's position. The copy is remade after each removal because positions shift.
    for (size_t p = plat::MajusculesAnsi(r).find(cible); p != std::string::npos;
         p = plat::MajusculesAnsi(r).find(cible, p))
        r.erase(p, repPlugins.size());
    return r;
}

TPluginTache DecomposeCheminPlugin(std::string_view chemin, std::string_view repPlugins)
{
    const TAnalyseFichier a(CheminRelatifPlugin(chemin, repPlugins));
    TPluginTache p;
    p.RepertoirePHP = a.Repertoire.empty() ? "\\" : a.Repertoire;
    std::replace(p.RepertoirePHP.begin(), p.RepertoirePHP.end(), '\\', '/');
    p.FichierPHP = a.NomFichier;
    return p;
}

std::string CheminCompletPlugin(std::string_view repPlugins, const TPluginTache& plugin)
{
    std::string r(repPlugins);
    std::string repertoire = plugin.RepertoirePHP;
    std::replace(repertoire.begin(), repertoire.end(), '/', '\\');
    // No separator is added before the folder: "C:\P" needs one that starts with "/", such as
    // "/a/", to give "C:\P\a\".
    r += repertoire;
    if (r.empty() || r.back() != '\\')
        r += '\\';
    return r + plugin.FichierPHP;
}

std::vector<TZoneTransmise> LitZonesTransmises(std::string_view texte)
{
    std::vector<TZoneTransmise> zones;
    if (texte.empty())
        return zones;
    size_t debut = 0;
    for (;;) {
        const size_t fin = texte.find(';', debut);
        const std::string_view item = texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut);
        const size_t virgule = item.find(',');
        TZoneTransmise z;
        z.Id = std::string(item.substr(0, virgule));
        if (virgule != std::string_view::npos) {
            const std::string_view reste = item.substr(virgule + 1);
            // A third field is dropped: "A,SAISIE,x" gives the format SAISIE.
            z.Format = std::string(reste.substr(0, reste.find(',')));
        }
        if (z.Format.empty())
            z.Format = "BDD";
        zones.push_back(std::move(z));
        if (fin == std::string_view::npos)
            return zones;
        debut = fin + 1;
    }
}

std::string EcritZonesTransmises(const std::vector<TZoneTransmise>& zones)
{
    std::string r;
    for (size_t i = 0; i < zones.size(); ++i) {
        if (i)
            r += ';';
        r += zones[i].Id;
        // BDD is left out because reading restores it: "A,BDD;B,SAISIE" is written back as
        // "A;B,SAISIE".
        if (!zones[i].Format.empty() && zones[i].Format != "BDD")
            r += "," + zones[i].Format;
    }
    return r;
}

std::string IdZoneTransmise(std::string_view item)
{
    return std::string(item.substr(0, item.find(',')));
}

std::vector<std::string> ListeModelesPlugins(std::string_view repModeles)
{
    TStructRepertoire scan;
    TListeStrings chemins;
    std::string racine(repModeles);
    while (racine.size() > 1 && racine.back() == '\\')
        racine.pop_back();
    std::vector<std::string> modeles;
    if (!scan.Parcourt(racine, "", "*.php", &chemins))
        return modeles;
    for (int i = 0; i < chemins.DonneNombre(); ++i)
        if (const std::string* c = chemins.DonneChaine(i))
            modeles.push_back(*c);
    std::sort(modeles.begin(), modeles.end());
    return modeles;
}

std::string CreePluginDepuisModele(std::string_view modele, std::string_view chemin)
{
    const TAnalyseFichier cible(chemin);
    std::string dossier = cible.Repertoire;
    if (dossier.size() > 1 && dossier.back() == '\\')
        dossier.pop_back();
    if (!plat::EstDossier(dossier) && !plat::CreeDossier(dossier))
        return {};
    const std::string base = AvecSeparateur(dossier) + cible.NomSansExtension;
    if (!modele.empty()) {
        const TAnalyseFichier m(modele);
        for (const char* extension : {"php", "css", "js"}) {
            const std::string source = m.Repertoire + m.NomSansExtension + "." + extension;
            if (plat::Existe(source))
                plat::CopieFichier(source, base + "." + extension, true);
        }
    }
    // Returned even when no file was copied, as with an empty model, so the path doesn't prove
    // that the file exists.
    return base + ".php";
}
