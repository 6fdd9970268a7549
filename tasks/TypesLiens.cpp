#include "tasks/TypesLiens.h"

#include <array>

#include "platform/TexteAnsi.h"

namespace {
using namespace plat::litteraux;

// Row i holds code i + 1.
constexpr std::array<TTypeLien, NombreTypesLiens> Table = {{
    {1, "Enchainement", "", "Enchaînement de plusieurs tâches"_ansi},
    {2, "AppelFiche", "Modification", "Appel/modification"},
    {3, "Creation", "", "Création"_ansi},
    {4, "EnregistreFiche", "", "Enregistrement"},
    {5, "DuplicationFiche", "", "Duplication"},
    {6, "RechargeFiche", "", "Rechargement"},
    {7, "Suppression", "", "Suppression"},
    {8, "CreationAutomatique", "", "Création automatique"_ansi},
    {9, "Requete", "", "Affichage requête"_ansi},
    {10, "Cube", "CubeListe", "Cube"},
    {11, "Email", "", "Email"},
    {12, "Emailing", "", "Emailing"},
    {13, "EmailingBounce", "", "Emailings non délivrés"_ansi},
    {14, "ExecutePDF", "", "Edition/Statistique"},
    {15, "ExecuteExport", "", "Export de données"_ansi},
    {16, "ExecuteImport", "", "Import de données"_ansi},
    {17, "ExecuteScanner", "", "Scanner"},
    {18, "Agenda", "", "Agenda"},
    {19, "Planning", "", "Planning"},
    {20, "Telephone", "", "Téléphone"_ansi},
    {21, "SMS", "", "SMS"},
    {22, "XML", "", "XML"},
    {23, "AffecteValeur", "", "Affecte valeur"},
    {24, "SuppressionRepertoires", "", "Suppression fichier/répertoire"_ansi},
    {25, "Deconnexion", "", "Déconnexion de l'application"_ansi},
    {26, "NavigationRetour", "", "Navigation retour"},
    {27, "Url", "", "Url externe"},
    {28, "ExecuteApplicationExterne", "", "Exécution programme PHP (SDK)"_ansi},
    {29, "ExecuteProgrammeWindows", "", "Exécution programme sous Windows"_ansi},
    {30, "AfficheAProposDe", "", "Affichage informations licence"},
    {31, "Message", "", "Affichage message"},
    {32, "HistoNavigation", "", "Affichage historique navigation"},
    {33, "ExportListeSimplifiee", "", "Export automatique de données"_ansi},
    {34, "DocumentWord", "", "Document Word"},
    {35, "VantorDriveOffice", "", "VantorTool-drive office"},
    {36, "Map_Geocodage", "", "Géocodage des adresses d'une table"_ansi},
    {37, "Map_Geocodage_ponctuel_ram", "", "Géocodage d'une adresse"_ansi},
    {38, "Map_Afficher_Points", "", "Afficher des points sur une carte selon une liste"},
    {39, "Map_Afficher_Un_Point", "", "Afficher un point sur une carte"},
    {40, "Map_Localisation_Courante", "", "Localisation courante"},
    {41, "Planning_Reload", "", "Recharge les plannings/agendas de la page"},
    {42, "Liste_Reload", "", "Recharge les listes standards de la page"},
    {43, "ParamActionRecurrentes", "", "Paramètres actions récurrentes"_ansi},
    {44, "Ouvrir_Fichiers_Encapsules", "", "Ouvrir les fichiers encapsulés"_ansi},
    {45, "Notifications", "", "Notifications"},
    {46, "Parametres_Image", "", "Paramètres image"_ansi},
    {47, "Saisie_Rapide", "", "Saisie rapide"},
}};

} // namespace

const TTypeLien* DonneTypeLien(int code)
{
    return code >= 1 && code <= NombreTypesLiens ? &Table[code - 1] : nullptr;
}

std::uint16_t CodeTypeLien(std::string_view mot)
{
    for (const TTypeLien& t : Table)
        if (mot == t.Mot || (!t.MotAlternatif.empty() && mot == t.MotAlternatif))
            return t.Code;
    return 0;
}

std::uint16_t CodeDuLibelleLien(std::string_view libelle)
{
    for (const TTypeLien& t : Table)
        if (libelle == t.Libelle)
            return t.Code;
    return 0;
}

std::string DonneLibelleTypeLien(int code)
{
    const TTypeLien* t = DonneTypeLien(code);
    return t ? std::string(t->Libelle) : std::string();
}
