/*
 * Holds the rules behind the general settings: framing the administrator password, correcting
 * typed delays, switching plug-ins by renaming their folders, and saving the record together with
 * the builder password. Plug-in rows come from ListePlugins and keep the folder name they were
 * read under; AppliqueStatutsPlugins compares them with a fresh listing. EnregistreParamGeneraux
 * returns the bilan that SignaleEnregistrementParamGeneraux reports. No state is kept here between
 * calls.
 */
#include "shell/EditionParamGeneraux.h"

#include <algorithm>

#include "base/Brouillage.h"
#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/ParamGeneraux.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "shell/MotPasseAcces.h"
#include "shell/TextesParamGeneraux.h"

namespace shell {

namespace {

// Also true for an empty text, which IntervalleMonitoringValide relies on to replace an empty
// entry.
bool QueDesZeros(std::string_view texte)
{
    return texte.find_first_not_of('0') == std::string_view::npos;
}

// Digits compared as a whole number of any length (leading zeros ignored).
bool Inferieur(std::string_view chiffres, unsigned borne)
{
    const size_t debut = chiffres.find_first_not_of('0');
    if (debut == std::string_view::npos)
        return true;
    chiffres.remove_prefix(debut);
    // Nine digits fit in a 32-bit unsigned without overflow, and a longer number is beyond the
    // small bound used here. Zeros are dropped first, so "0000000025" is still compared as 25.
    if (chiffres.size() > 9)
        return false;
    unsigned valeur = 0;
    for (char c : chiffres) {
        if (c < '0' || c > '9')
            return true;
        valeur = valeur * 10 + static_cast<unsigned>(c - '0');
    }
    return valeur < borne;
}

std::string Joint(std::string_view rep, std::string_view nom)
{
    std::string chemin(rep);
    if (chemin.empty() || (chemin.back() != '\\' && chemin.back() != '/'))
        chemin += '\\';
    chemin += nom;
    return chemin;
}

// Exact, case-sensitive comparison; the pointer returned refers to an element of `noms`, or is
// null when there is no match.
const std::string* Trouve(const std::vector<std::string>& noms, const std::string& nom)
{
    for (const auto& n : noms)
        if (n == nom)
            return &n;
    return nullptr;
}

std::vector<std::string> SousDossiers(const std::string& rep)
{
    TListeStrings liste;
    ListeSousRepertoires(rep, liste);
    std::vector<std::string> noms;
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* n = liste.DonneChaine(i); n && *n != "." && *n != "..")
            noms.push_back(*n);
    return noms;
}

} // namespace

std::string EncadreMotPasseAdministrateur(std::string_view clair)
{
    if (clair.empty())
        return std::string();
    // The order and lengths must mirror DecadreMotPasseAdministrateur, which finds the password by
    // position alone.
    std::string stocke = GenereChaineAleatoire(static_cast<int>(CadreAvantMotPasseAdministrateur));
    stocke += BrouilleAvecBourrage(std::string(clair));
    stocke += GenereChaineAleatoire(static_cast<int>(CadreApresMotPasseAdministrateur));
    return stocke;
}

std::string DecadreMotPasseAdministrateur(std::string_view stocke)
{
    constexpr size_t cadre = CadreAvantMotPasseAdministrateur + CadreApresMotPasseAdministrateur;
    // With 15 characters or fewer nothing lies inside the frame, and the subtraction below would
    // wrap around. A stored text of 40 characters has its 25 from index 8 unscrambled.
    if (stocke.size() <= cadre)
        return std::string();
    return DebrouilleAvecBourrage(std::string(stocke.substr(CadreAvantMotPasseAdministrateur, stocke.size() - cadre)));
}

std::string DelaiInactiviteValide(std::string_view saisi)
{
    // "19" and "" become "20", while "020" equals the bound and stays as typed.
    return Inferieur(saisi, 20) ? std::string(DelaiInactiviteMinimum) : std::string(saisi);
}

std::string IntervalleMonitoringValide(std::string_view saisi)
{
    return QueDesZeros(saisi) ? std::string(IntervalleMonitoringDefaut) : std::string(saisi);
}

std::string RepertoirePlugins(std::string_view repDossier)
{
    return Joint(repDossier, "system\\plugins");
}

std::vector<TPluginDossier> ListePlugins(std::string_view repDossier)
{
    std::vector<TPluginDossier> plugins;
    for (std::string& nom : SousDossiers(RepertoirePlugins(repDossier))) {
        TPluginDossier p;
        // "$stats" gives an inactive plug-in with Nom "stats", while Dossier keeps "$stats" so
        // that the folder can be found again.
        p.Actif = nom.front() != MarquePluginDesactive;
        p.Nom = p.Actif ? nom : nom.substr(1);
        // Moved last, because the lines above still read `nom`.
        p.Dossier = std::move(nom);
        plugins.push_back(std::move(p));
    }
    return plugins;
}

std::vector<std::string> AppliqueStatutsPlugins(std::string_view repDossier, const std::vector<TPluginDossier>& lignes)
{
    const std::string rep = RepertoirePlugins(repDossier);
    // Listed once before the renames, so the checks below see the folders as they were at the
    // start of the call.
    const std::vector<std::string> presents = SousDossiers(rep);
    std::vector<std::string> echecs;
    for (const TPluginDossier& p : lignes) {
        const std::string voulu = p.Actif ? p.Nom : MarquePluginDesactive + p.Nom;
        if (Trouve(presents, voulu))
            continue;
        // The rename is tried only when the folder is still listed; either failure records the row
        // and the loop goes on with the others.
        if (!Trouve(presents, p.Dossier) || !plat::Deplace(Joint(rep, p.Dossier), Joint(rep, voulu)))
            echecs.push_back(p.Dossier);
    }
    return echecs;
}

bool RechargeBddRequise(const TDrapeauxBdd& avant, const TDrapeauxBdd& apres)
{
    // The switches are not treated alike: turning Gmail off asks for a reload, turning the
    // calendar or the chat off does not, and an active record lock asks for one even when it was
    // already on.
    return apres.verrouFiche || apres.gmail != avant.gmail || (apres.calendrier && !avant.calendrier) ||
           (apres.chat && !avant.chat);
}

plat::BilanEcritures EnregistreParamGeneraux(TParamGeneraux& param, const std::string& cheminConfig,
                                             const std::optional<std::string>& nouveauMotPasse,
                                             const std::string& cheminMotPasse, std::string& motPasseBuilder)
{
    plat::EcritureGroupee groupe;
    // The password file joins the group only once the settings were accepted, so a failed
    // SauveFichier does not let the password change go through alone.
    if (param.SauveFichier(cheminConfig, &groupe) && nouveauMotPasse)
        EcritFichierMotPasse(cheminMotPasse, *nouveauMotPasse, groupe);
    const plat::BilanEcritures bilan = groupe.Valide();
    // After any other outcome the password still counts as written if its path is among
    // `bilan.places`, so the value in memory follows the file.
    const bool motPasseEcrit =
        bilan.issue == plat::IssueEcritures::Faites || bilan.issue == plat::IssueEcritures::Differees ||
        std::find(bilan.places.begin(), bilan.places.end(), cheminMotPasse) != bilan.places.end();
    if (nouveauMotPasse && motPasseEcrit)
        motPasseBuilder = *nouveauMotPasse;
    return bilan;
}

void SignaleEnregistrementParamGeneraux(const plat::BilanEcritures& bilan, bool motPasseChange, bool annonce)
{
    namespace tx = textes::generaux;
    if (bilan.issue == plat::IssueEcritures::Faites) {
        if (annonce)
            plat::Messages().Information("", tx::EnregistrementEffectue);
        plat::SignaleBilanEcritures(bilan);   // a save that could not be all or none says so
        return;
    }
    // The unchanged password is mentioned only when a change was asked for and the issue is
    // Aucune; after any other failure that statement might not hold.
    const bool inchange = motPasseChange && bilan.issue == plat::IssueEcritures::Aucune;
    plat::SignaleBilanEcritures(bilan, inchange ? tx::MotPasseBuilderInchange : std::string_view());
}

} // namespace shell
