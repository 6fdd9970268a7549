/*
 * Gives the service its neutral default behaviour and holds the helpers around it: writing the
 * Exchange table names, comparing the base folder with the site's URL and building the message for
 * a mismatch.
 */
#include "dossier/ServicesStructure.h"

#include "dossier/Textes.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "platform/Services.h"

void TServicesStructure::AfficheAttente(const std::string&, int) {}

void TServicesStructure::MasqueAttente() {}

bool TServicesStructure::ChoisitTablesExchange(TGestionnaireBDD&, const std::string&, std::string&, std::string&)
{
    return false;
}

bool TServicesStructure::TesteConnexionServeurLocal(bool)
{
    return false;
}

void TServicesStructure::SynchroBddDirecteLocale(bool& echec, const std::string&)
{
    // Reported as a failure, so that a caller cannot take the missing update for a finished one.
    echec = true;
}

bool EcritTablesExchange(const std::string& cheminConfig, const std::string& tableContacts,
                         const std::string& tableCalendrier)
{
    plat::FichierIni ini(cheminConfig);
    bool ok = ini.Ecrit("EXCHANGE", "TableCalendrier", tableCalendrier);
    // The call stands before && so that this key is written even when the first one failed; the
    // return below calls Sauve first for the same reason.
    ok = ini.Ecrit("EXCHANGE", "TableContacts", tableContacts) && ok;
    return ini.Sauve() && ok;
}

namespace {

// The part of `texte` after the last of the separators (the whole text without one).
std::string DernierNom(const std::string& texte, const char* separateurs)
{
    const size_t p = texte.find_last_of(separateurs);
    // "C:\Sites\demo" gives "demo"; a text that ends in a separator gives an empty name.
    return p == std::string::npos ? texte : texte.substr(p + 1);
}

} // namespace

bool RepertoireBaseConformeUrl(const std::string& repBase, const std::string& urlSite)
{
    // The base folder may use "\" (as stored) or "/" (native) separators.
    return DernierNom(repBase, "\\/") == DernierNom(urlSite, "/");
}

std::string MessageRepertoireBaseNonConforme(const std::string& repBase, const std::string& urlSite)
{
    return plat::Complete(textes::dossier::RepertoireBaseNonConforme, {plat::CheminAffichage(repBase), urlSite});
}

TServicesStructure& ServicesStructure()
{
    return plat::Service<TServicesStructure>();
}
