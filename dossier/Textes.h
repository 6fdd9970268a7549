#pragma once
// Texts of the dossier records and their dialogs, in the 8-bit code page (platform/TexteAnsi.h).
// The captions of the system tables' fields and of the e-mail settings stay in their tables.
#include "platform/TexteAnsi.h"

namespace textes::dossier {
using namespace plat::litteraux;

// Names of the field types.
inline constexpr std::string_view TypeAlphaNumerique = "Alpha-numérique"_ansi;
inline constexpr std::string_view TypeNumerique = "Numérique"_ansi;
inline constexpr std::string_view TypeDate = "Date"_ansi;
inline constexpr std::string_view TypeHeure = "Heure"_ansi;
inline constexpr std::string_view TypeDateHeure = "Date-heure"_ansi;
inline constexpr std::string_view TypeMemo = "Mémo"_ansi;
inline constexpr std::string_view TypeBooleen = "Booléen"_ansi;
inline constexpr std::string_view TypeVirtuel = "Virtuel"_ansi;
inline constexpr std::string_view TypeFichierEncapsule = "Fichier encapsulé"_ansi;

// Name of the language a dossier without languages gets.
inline constexpr std::string_view LangueFrancais = "français"_ansi;

// Loading and saving of the database description; %s: the configuration file.
inline constexpr std::string_view ChargementStructure = "Chargement de la structure"_ansi;
inline constexpr std::string_view FichierIllisible = "Le fichier <%s> ne peut pas être lu."_ansi;
inline constexpr std::string_view AucuneConnexionLocale = "Aucune connexion Internet locale détectée"_ansi;
inline constexpr std::string_view SauvegardeEnCours = "Sauvegarde de la structure en cours"_ansi;
inline constexpr std::string_view SauvegardeStructure = "Sauvegarde de la structure"_ansi;
inline constexpr std::string_view EnregistrementStructureImpossible =
    "Impossible d'enregistrer la structure dans le fichier <%s>."_ansi;
// The description was written but the local site did not answer.
inline constexpr std::string_view MiseAJourLocaleDifferee =
    "La structure de la base de données est enregistrée, mais le site local ne répond pas.\n"
    "La base de données locale sera mise à jour lorsque le site local répondra, au prochain "
    "chargement du dossier ou au prochain enregistrement de la structure."_ansi;
// The description was written but the dossier has no local site.
inline constexpr std::string_view SiteLocalNonDefini = "Paramètres du site local non définis"_ansi;
inline constexpr std::string_view MiseAJourLocaleSansSite =
    "Paramètres du site local non définis : la structure de la base de données est enregistrée, mais "
    "aucune base de données locale n'a été mise à jour.\n"
    "Elle le sera au prochain enregistrement de la structure ou au prochain chargement du dossier, "
    "une fois le site local paramétré (menu « Paramètres Sites WEB », case « Connexion utilisée pour le "
    "paramétrage »)."_ansi;
inline constexpr std::string_view Information = "Information"_ansi;
// %s: the base folder, then the local site's URL.
inline constexpr std::string_view RepertoireBaseNonConforme =
    "Attention, le répertoire de base paramétré et l'url de Vantortool version locale ne sont pas identiques."
    "\n\n - Répertoire de base : %s\n - Url de base : %s"_ansi;

// E-mail settings; %s: the caption of the item.
inline constexpr std::string_view PointVirguleInterdit =
    "Le caractère « ; » ne peut pas être enregistré dans « %s ». Veuillez le retirer."_ansi;
inline constexpr std::string_view RetourLigneInterdit =
    "Un retour à la ligne ne peut pas être enregistré dans « %s ». Veuillez le retirer."_ansi;

// Choice of the Exchange tables.
inline constexpr std::string_view TitreTablesExchange = "Tables utilisées avec Exchange de Microsoft"_ansi;
inline constexpr std::string_view TableCalendrier = "Table liée au calendrier :"_ansi;
inline constexpr std::string_view TableContacts = "Table liée aux contacts :"_ansi;
inline constexpr std::string_view Ok = "OK"_ansi;
inline constexpr std::string_view Annuler = "Annuler"_ansi;
// %s: the configuration file.
inline constexpr std::string_view EcritureImpossible = "Écriture impossible dans %s"_ansi;

} // namespace textes::dossier
