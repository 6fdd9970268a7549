/*
 * Gathers the window's captions, hints and placeholder lines as compile-time views on static text,
 * so using one allocates nothing. The _ansi suffix gives a text in the 8-bit code page; plain
 * ASCII reads the same there, which is why some entries go without it. A text with an accent needs
 * the suffix, or its bytes would stay in the encoding of ordinary literals.
 */
#pragma once
// Texts of the transfer window's settings, in the 8-bit code page (platform/TexteAnsi.h); the
// transfer types' names and the texts the model side gives: publish/TextesSynchro.h.
#include <string_view>

#include "platform/TexteAnsi.h"
#include "publish/TextesSynchro.h"

namespace textes::fensynchro {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "Synchronisation des sites local et distants"_ansi;
inline constexpr std::string_view ModeTransfert =
    "Mode de transfert (en cas de problème de connexion en mode automatique)"_ansi;
inline constexpr std::string_view ModeAutomatique = "Automatique (avec FTP ou répertoire distant type VPN intégré)"_ansi;
inline constexpr std::string_view ModeManuel = "Manuel (Transfert entre les sites par un moyen externe)"_ansi;
inline constexpr std::string_view EffacerFichiers = "Effacement des fichiers avant synchronisation"_ansi;
inline constexpr std::string_view EffacerFichiersSaufWork =
    "Effacement des fichiers avant synchronisation (excepté les fichiers de work/system)"_ansi;
inline constexpr std::string_view AvecWorkSystem = "Avec les fichiers contenus dans work/system"_ansi;
// The compiler joins the adjacent pieces before applying the suffix, so the single _ansi at the
// end covers all three. Each piece but the last must keep its trailing space, or two words would
// run together.
inline constexpr std::string_view ArchiveVantortoolSync =
    "Après avoir constitué une archive de nom \"Vantortool-Sync.zip\" contenant tous les fichiers du setup de la "
    "synchronisation qui changent comme VantorTool-Sync.exe, MySql.Data.Dll si nécessaire..., capturez ci-dessous "
    "cette archive \"Vantortool-Sync.zip\" pour publication :"_ansi;
// A file dialog filter: the pattern in the brackets is what selects the files, so it must not be
// translated or dropped.
inline constexpr std::string_view FiltreZip = "Fichiers zip (*.zip)";
// The two directions match the SensTransfert values of the window, 1 for this one and 2 for the
// next.
inline constexpr std::string_view LocalVersDistant = "Local VERS Distant";
inline constexpr std::string_view DistantVersLocal = "Distant VERS Local";
inline constexpr std::string_view NomSiteLocal = "Nom du site local :";
// Texts beginning with "Aucun" or "Aucune" stand for a missing value, while those ending in a
// colon are the captions beside the values.
inline constexpr std::string_view AucunSite = "Aucun site défini"_ansi;
inline constexpr std::string_view NomSiteDistant = "Nom du site distant :";
inline constexpr std::string_view UrlHttp = "Url HTTP :";
inline constexpr std::string_view AucuneUrl = "Aucune url paramétrée"_ansi;
// Two captions for the same root, one for a site reached by FTP and one for a site reached as a
// folder.
inline constexpr std::string_view RacineFtp = "Répertoire racine FTP :"_ansi;
inline constexpr std::string_view RacineDistant = "Répertoire racine distant :"_ansi;
inline constexpr std::string_view AucunRepertoire = "Aucun répertoire racine paramétré"_ansi;
inline constexpr std::string_view BaseDeDonnees = "Base de données :"_ansi;
inline constexpr std::string_view AucuneBdd = "Aucune Bdd paramétrée"_ansi;
inline constexpr std::string_view TablesATransferer = "Tables à transférer"_ansi;
inline constexpr std::string_view ToutSelectionner = "Tout sélectionner"_ansi;
inline constexpr std::string_view ToutDeselectionner = "Tout désélectionner"_ansi;
inline constexpr std::string_view FichiersSysteme = "Fichiers système à transférer"_ansi;
// Headings for the system files: the transfer mark, the name and the date of last change.
inline constexpr std::string_view ColonneTransfert = "Transfert";
inline constexpr std::string_view ColonneNom = "Nom du fichier";
inline constexpr std::string_view ColonneModification = "Dernière modification"_ansi;
// Tells the user that a double click flips the mark of a single line, unlike the buttons that act
// on the whole list.
inline constexpr std::string_view AideDoubleClic = "Double-clic sur la ligne pour sélectionner/désélectionner individuellement"_ansi;
inline constexpr std::string_view FichiersDuJour = "Fichiers modifiés de la journée"_ansi;
inline constexpr std::string_view Journal = "Journal";
inline constexpr std::string_view ExecuterSauvegarde = "Exécuter sauvegarde"_ansi;
inline constexpr std::string_view TestMiseAJour = "Test mise à jour"_ansi;
inline constexpr std::string_view UtilisateursConnectes = "Utilisateurs connectés"_ansi;
inline constexpr std::string_view MaintenanceBdd = "Maintenance base de données"_ansi;
inline constexpr std::string_view Fermer = "Fermer";
inline constexpr std::string_view PlateformeDesactivee = "Attention - Vantortool est désactivé"_ansi;

} // namespace textes::fensynchro
