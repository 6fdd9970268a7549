#pragma once
// Texts of the platform layer, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace plat::textes {

inline constexpr std::string_view InitialisationConnexionImpossible = "Initialisation de la connexion impossible"_ansi;
// %s: the delay in milliseconds.
inline constexpr std::string_view DelaiLectureDepasse = "Délai de lecture dépassé (%s ms)"_ansi;
inline constexpr std::string_view DelaiConnexionDepasse = "Délai de connexion dépassé (%s ms)"_ansi;
inline constexpr std::string_view InitialisationFormulaireImpossible = "Initialisation du formulaire impossible"_ansi;
// %s: the path of a file to send.
inline constexpr std::string_view FichierIntrouvable = "Le fichier <%s> est introuvable"_ansi;
inline constexpr std::string_view FichierIllisible = "Le fichier <%s> est illisible"_ansi;
// FTP client.
inline constexpr std::string_view NonConnecte = "Aucune connexion avec le serveur"_ansi;
inline constexpr std::string_view PortInvalide = "Port invalide : %s"_ansi;
inline constexpr std::string_view NomDossierInvalide = "Nom de dossier invalide : %s"_ansi;
// %s: a local path.
inline constexpr std::string_view FichierImpossibleACreer = "Le fichier <%s> ne peut pas être créé"_ansi;
// %s: a remote file name.
inline constexpr std::string_view NomFichierDistantInvalide = "Nom de fichier distant invalide : %s"_ansi;
// %s: the server's reply. The old remote file stays as it was.
inline constexpr std::string_view EnvoiDisquePlein =
    "disque plein sur le serveur, le fichier distant est resté tel qu'il était (réponse : %s)"_ansi;
inline constexpr std::string_view EnvoiRefuse =
    "envoi refusé par le serveur, le fichier distant est resté tel qu'il était (réponse : %s)"_ansi;
inline constexpr std::string_view TransfertAnnule = "Transfert annulé"_ansi;
// %s: the server's reply to a rename.
inline constexpr std::string_view RenommageRefuse = "renommage refusé par le serveur (réponse : %s)"_ansi;
// An upload whose rename failed once the old file was deleted (or while it was being deleted).
// %s: why the rename failed, the remote name, the temporary name the upload stays under, the
// remote name again.
inline constexpr std::string_view EnvoiNonRenomme =
    "%s ; le fichier distant <%s> a été supprimé pour être remplacé et la copie envoyée reste entière sur le "
    "serveur sous le nom <%s> : <%s> manque jusqu'à la prochaine publication"_ansi;
inline constexpr std::string_view EnvoiNonRenommeSuppressionCoupee =
    "%s ; la suppression du fichier distant <%s>, à remplacer, a été interrompue et la copie envoyée reste "
    "entière sur le serveur sous le nom <%s> : <%s> peut manquer jusqu'à la prochaine publication"_ansi;
// %s: the limit in bytes.
inline constexpr std::string_view ReponseTropLongue = "Réponse du serveur trop longue (plus de %s octets)"_ansi;
// Why a file could not be written (RaisonEchecEcriture).
inline constexpr std::string_view DisquePlein = "disque plein";
inline constexpr std::string_view FichierLectureSeule = "fichier en lecture seule";
inline constexpr std::string_view DossierLectureSeule = "dossier en lecture seule";

} // namespace plat::textes
