/*
 * Holds the fixed strings of the builder's settings, dossier list, preferences and access password
 * as compile-time constants: file, section and key names first, then captions and messages. The
 * accented texts carry the _ansi suffix; the plain ASCII ones do without it, since their bytes are
 * the same either way. Nothing here runs or keeps state, and each view points at storage that
 * lives as long as the program.
 */
#pragma once
// Texts of the program settings, the dossier list, the access password and the recent files,
// in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::shell {
using namespace plat::litteraux;

// Files and keys.
inline constexpr std::string_view NomFichierParametres = "VantorTool-builder.ini";
// MsgDossiersConfAbsent spells this name out in its own text, so the two have to change together.
inline constexpr std::string_view NomFichierDossiers = "dossiers.conf";
inline constexpr std::string_view NomFichierMotPasse = "VantorTool-builder.sys";
// Section and key names have to match the spelling in files already on disk; a renamed key no
// longer finds a value stored under the old name.
inline constexpr std::string_view SectionConfiguration = "Configuration";
inline constexpr std::string_view CleRepBase = "RepApplicationBralotix";
inline constexpr std::string_view CleEditeurAssocie = "EditeurAssocie";
inline constexpr std::string_view CleReaderPdf = "ReaderPdf";
inline constexpr std::string_view CleAstucesCachees = "AstucesCachees";
// The access key of the sites' control scripts (never journaled).
inline constexpr std::string_view CleAccesSynchro = "CleSynchronisation";
inline constexpr std::string_view CleFiltrageTraitements = "FiltrageTraitements";
inline constexpr std::string_view CleLargeurPanneauGauche = "LargeurPanneauGauche";
inline constexpr std::string_view CleLargeurPanneauDroit = "LargeurPanneauDroit";
inline constexpr std::string_view CleFichierRecent = "FichierRecent";
inline constexpr std::string_view SectionDossiers = "Dossiers";
inline constexpr std::string_view CleDossierCourant = "DossierCourant";
inline constexpr std::string_view CleDossier = "Dossier";

// Dossier list and captions.
inline constexpr std::string_view MsgRepBaseAbsent =
    "Le répertoire de base de l'application VantorTool sur le Web local est absent ou incorrect"_ansi;
inline constexpr std::string_view MsgDossiersConfAbsent =
    "Ce répertoire ne contient pas le fichier <dossiers.conf> de Vantortool - Veuillez vérifier vos "
    "répertoires"_ansi;
// Ends with a dash and a space, ready for a name to follow; TitreSansDossier stands alone.
inline constexpr std::string_view TitreAvecDossier = "VantorTool Builder - ";
inline constexpr std::string_view TitreSansDossier = "VantorTool builder";

// Preferences.
inline constexpr std::string_view LibelleRepBase = "Répertoire de base de l'application VantorTool (Web local)"_ansi;
inline constexpr std::string_view LibelleEditeurAssocie = "Répertoire + nom éditeur associé"_ansi;
inline constexpr std::string_view LibelleReaderPdf = "Répertoire + nom Reader PDF (pour fichier aide)"_ansi;
// Spelled like CleDossier but kept as a separate constant, so rewording this one leaves the key
// alone.
inline constexpr std::string_view EditeurDossier = "Dossier";
inline constexpr std::string_view EditeurFichier = "Fichier";

// Access password.
inline constexpr std::string_view MsgFichierMotPasseIncorrect = "Fichier VantorTool-Builder.sys absent ou incorrect";
inline constexpr std::string_view TitreMotPasse = "Accès à VantorTool"_ansi;
// The final space leaves room for the version number to follow directly.
inline constexpr std::string_view NomApplicationVersion = "Vantortool Builder - version ";
inline constexpr std::string_view LibelleMotPasse = "Mot de passe :";
inline constexpr std::string_view Ok = "Ok";
inline constexpr std::string_view Annuler = "Annuler";

} // namespace textes::shell
