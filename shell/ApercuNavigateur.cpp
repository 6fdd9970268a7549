/*
 * Derives a dossier's path below the base folder, packs it with the QRB name into the preview
 * request, and toggles the theme label.
 */
#include "shell/ApercuNavigateur.h"

#include "base/Brouillage.h"
#include "base/Chaines.h"

namespace shell {

std::string DossierRelatifApercu(std::string_view repDossier, std::string_view repBase)
{
    // The base is removed before the separators are unified, so it must use the same separators as
    // repDossier to match.
    std::string relatif = RemplaceTout(repDossier, repBase, "", true);
    relatif = RemplaceTout(relatif, "\\", "/");
    if (!relatif.empty() && relatif.front() == '/')
        relatif.erase(0, 1);
    return relatif;
}

std::string UrlApercu(std::string_view urlSite, std::string_view dossierRelatif, std::string_view nomRelatifQRB,
                      std::string_view jetonAntiCache)
{
    std::string url(urlSite);
    url += ScriptApercu;
    url += JetonApercu1;
    url += '|';
    url += JetonApercu2;
    // The doubled bars here and below enclose the empty third and sixth fields.
    url += "||";
    url += BrouilleHexa(std::string(dossierRelatif).c_str());
    url += '|';
    url += BrouilleHexa(std::string(nomRelatifQRB).c_str());
    url += "||";
    url += BrouilleHexa("1");
    url += ParametreAntiCache;
    url += jetonAntiCache;
    return url;
}

std::string_view ThemeSuivant(std::string_view libelle)
{
    return libelle == ThemeMobile ? ThemeDesktop : ThemeMobile;
}

} // namespace shell
