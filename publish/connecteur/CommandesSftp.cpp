/*
 * Turns an SFTP status into report text, and the order's 8-bit folders and names into the UTF-8
 * paths sent to the server. The path functions build on one another: DossierDistant gives a folder
 * its form, CheminDistant appends a name to it and CheminListe takes its final slash off again.
 * None of them keeps state.
 */
#include "publish/connecteur/CommandesSftp.h"

#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"
#include "publish/connecteur/Textes.h"

namespace connecteur {

using namespace plat::litteraux;

std::string TexteStatut(uint32_t statut)
{
    std::string_view texte;
    switch (statut) {
    case fx::FinFichier: texte = "fin de fichier"; break;
    case fx::Introuvable: texte = "fichier ou dossier introuvable"; break;
    case fx::PermissionRefusee: texte = "permission refusée"_ansi; break;
    case fx::Echec: texte = "échec"_ansi; break;
    case fx::MessageInvalide: texte = "requête invalide pour le serveur"_ansi; break;
    case fx::NonPrisEnCharge: texte = "opération non prise en charge par le serveur"_ansi; break;
    case fx::PoigneeInvalide: texte = "fichier non ouvert sur le serveur"_ansi; break;
    case fx::CheminIntrouvable: texte = "chemin introuvable"; break;
    case fx::ExisteDeja: texte = "le fichier existe déjà"_ansi; break;
    case fx::ProtegeEcriture: texte = "protégé en écriture"_ansi; break;
    case fx::SansSupport: texte = "aucun support sur le serveur"; break;
    case fx::PlusDePlace:
    case fx::QuotaDepasse: texte = "disque plein sur le serveur"; break;
    case fx::PrincipalInconnu: texte = "utilisateur inconnu du serveur"; break;
    case fx::ConflitVerrou: texte = "fichier verrouillé sur le serveur"_ansi; break;
    case fx::DossierNonVide: texte = "dossier non vide"; break;
    case fx::PasUnDossier: texte = "n'est pas un dossier"; break;
    case fx::NomInvalide: texte = "nom de fichier invalide"; break;
    case fx::BoucleLiens: texte = "lien qui boucle"; break;
    default: return plat::Complete(textes::StatutInconnu, {std::to_string(statut)});
    }
    // The text made from the number follows the words, so that codes sharing the same words, such
    // as 14 and 15, stay distinct in the report.
    return std::string(texte) + " (" + plat::Complete(textes::StatutInconnu, {std::to_string(statut)}) + ")";
}

std::string DossierDistant(std::string_view dossier)
{
    std::string chemin = plat::AnsiVersUtf8(dossier);
    // Each leading slash goes: "//a/b" ends as "a/b/", and "/" as the empty path of the login
    // folder. With its slash the path would start from the server's root.
    while (!chemin.empty() && chemin.front() == '/')
        chemin.erase(0, 1);
    if (!chemin.empty() && chemin.back() != '/')
        chemin += '/';
    return chemin;
}

std::string CheminDistant(std::string_view dossier, std::string_view nom)
{
    return DossierDistant(dossier) + plat::AnsiVersUtf8(nom);
}

std::string CheminListe(std::string_view dossier)
{
    std::string chemin = DossierDistant(dossier);
    if (chemin.empty())
        return ".";
    // Not empty here, so it ends with the slash that DossierDistant added or kept: "a/b/" gives
    // "a/b".
    chemin.pop_back();
    return chemin;
}

} // namespace connecteur
