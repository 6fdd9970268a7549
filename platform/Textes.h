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
// %s: the server's reply to a deletion.
inline constexpr std::string_view SuppressionRefusee = "suppression refusée par le serveur (réponse : %s)"_ansi;
// An upload whose rename failed, as the server was seen afterwards. %s: why the rename (or the
// deletion, or the look at the server) failed, then the names that the text gives, in order.
// The old file was deleted: %s the remote name, the temporary name, the remote name again.
inline constexpr std::string_view EnvoiNonRenomme =
    "%s ; le fichier distant <%s> a été supprimé pour être remplacé et la copie envoyée reste entière sur le "
    "serveur sous le nom <%s> : <%s> manque jusqu'à la prochaine publication"_ansi;
// The deletion of the old file got no reply and the server could not be seen since.
inline constexpr std::string_view EnvoiNonRenommeSuppressionCoupee =
    "%s ; la suppression du fichier distant <%s>, à remplacer, a été interrompue et la copie envoyée, entière, "
    "a été laissée sur le serveur sous le nom <%s> : <%s> peut manquer jusqu'à la prochaine publication"_ansi;
// The old file was deleted, and the server could not be seen after the rename failed.
inline constexpr std::string_view EnvoiNonRenommeNonVerifie =
    "%s ; le fichier distant <%s> a été supprimé pour être remplacé et la copie envoyée, entière, a été laissée "
    "sur le serveur sous le nom <%s> ; l'état du serveur n'a pas pu être vérifié : <%s> peut manquer jusqu'à la "
    "prochaine publication"_ansi;
// No old file on the server: %s the temporary name, the remote name.
inline constexpr std::string_view EnvoiNonRenommeSansAncien =
    "%s ; la copie envoyée reste entière sur le serveur sous le nom <%s> : <%s> manque jusqu'à la prochaine "
    "publication"_ansi;
// Nothing was deleted and the server could not be seen: %s the remote name, the temporary name.
inline constexpr std::string_view EnvoiNonVerifie =
    "%s ; l'état du serveur n'a pas pu être vérifié : le fichier distant <%s> n'a pas été supprimé et la copie "
    "envoyée peut rester sur le serveur sous le nom <%s>"_ansi;
// The rename failed without a refusal and the old file is seen as it was: %s the remote name.
inline constexpr std::string_view EnvoiNonRenommeAncienGarde = "%s ; le fichier distant <%s> est resté tel qu'il était"_ansi;
// The temporary file is gone or no longer whole: %s the temporary name, the remote name.
inline constexpr std::string_view EnvoiDisparuAncienGarde =
    "%s ; la copie envoyée n'est plus entière sur le serveur sous le nom <%s> : le fichier distant <%s> est "
    "resté tel qu'il était"_ansi;
// The old file was deleted, the upload did not take its place and another file did: %s the
// temporary name, the remote name.
inline constexpr std::string_view EnvoiRemplaceParAutre =
    "%s ; la copie envoyée n'est plus entière sur le serveur sous le nom <%s> et le fichier distant <%s>, "
    "supprimé pour être remplacé, a été recréé par un autre envoi"_ansi;
// Neither the temporary file, whole, nor the remote file is there: %s the temporary name, the
// remote name twice.
inline constexpr std::string_view EnvoiDisparu =
    "%s ; la copie envoyée n'est plus entière sur le serveur sous le nom <%s> et le fichier distant <%s> n'y est "
    "pas : <%s> manque jusqu'à la prochaine publication"_ansi;
// The rename did not answer and the temporary file could not be removed since: %s why, the
// temporary name, the remote name.
inline constexpr std::string_view EnvoiTemporaireNonEfface =
    "%s ; la copie envoyée <%s> n'a pas pu être effacée et peut rester sur le serveur ; le fichier distant <%s> "
    "n'a pas été supprimé"_ansi;
// Its removal refused, the temporary file was overwritten with an empty upload: %s why, the
// temporary name, the remote name.
inline constexpr std::string_view EnvoiTemporaireVide =
    "%s ; la copie envoyée <%s> n'a pas pu être effacée et reste vide sur le serveur ; le fichier distant <%s> "
    "n'a pas été supprimé"_ansi;
// After a failed upload: %s the temporary name.
inline constexpr std::string_view TemporaireVide =
    "la copie envoyée <%s> n'a pas pu être effacée et reste vide sur le serveur"_ansi;
inline constexpr std::string_view TemporaireReste =
    "la copie envoyée <%s> n'a pas pu être effacée et peut rester sur le serveur"_ansi;
// No file under the final name, the last rename without reply: %s why, the temporary name, the
// remote name.
inline constexpr std::string_view EnvoiCopieEntiereOuRenommee =
    "%s ; la copie envoyée, entière, n'a pas été effacée (nom <%s>) : <%s> manque jusqu'à la prochaine "
    "publication, à moins que le renommage interrompu n'ait abouti"_ansi;
// The same once the old file was deleted: %s why, the remote name, the temporary name, the remote name.
inline constexpr std::string_view EnvoiSupprimeCopieEntiereOuRenommee =
    "%s ; le fichier distant <%s> a été supprimé pour être remplacé ; la copie envoyée, entière, n'a pas été "
    "effacée (nom <%s>) : <%s> manque jusqu'à la prochaine publication, à moins que le renommage interrompu "
    "n'ait abouti"_ansi;
// A folder holds the final name: %s why, the remote name, the temporary name.
inline constexpr std::string_view EnvoiCibleDossier =
    "%s ; <%s> n'est pas un fichier sur le serveur : rien n'a été remplacé et la copie envoyée <%s> a été "
    "effacée"_ansi;
inline constexpr std::string_view EnvoiCibleDossierCopieRestee =
    "%s ; <%s> n'est pas un fichier sur le serveur : rien n'a été remplacé et la copie envoyée peut rester sur "
    "le serveur sous le nom <%s>"_ansi;
inline constexpr std::string_view EnvoiCibleDossierCopieVide =
    "%s ; <%s> n'est pas un fichier sur le serveur : rien n'a été remplacé et la copie envoyée <%s>, qui n'a pas "
    "pu être effacée, reste vide sur le serveur"_ansi;
// After the deletion of the old file, the final name is taken again: %s why, the remote name,
// the temporary name.
inline constexpr std::string_view EnvoiNomRepris =
    "%s ; le fichier distant <%s> a été supprimé pour être remplacé, puis ce nom a été repris sur le serveur, "
    "et la copie envoyée reste entière sur le serveur sous le nom <%s>"_ansi;
// The deletion got no reply and the temporary file is no longer whole: %s why, the temporary
// name, the remote name twice.
inline constexpr std::string_view EnvoiDisparuSuppressionCoupee =
    "%s ; la copie envoyée n'est plus entière sur le serveur sous le nom <%s> et la suppression du fichier "
    "distant <%s> a été interrompue : <%s> peut manquer jusqu'à la prochaine publication"_ansi;
// The rename of the upload to another free name got no reply: %s why, the remote name, the
// temporary name, the other name.
inline constexpr std::string_view EnvoiSondeSansReponse =
    "%s ; le fichier distant <%s> n'a pas été supprimé et la copie envoyée, entière, a été laissée sur le "
    "serveur sous le nom <%s> ou <%s>"_ansi;
// The server refuses every rename: the file was uploaded again straight under its name. %s: the
// remote name (then the temporary name, which could not be removed).
inline constexpr std::string_view EnvoiDirect =
    "renommages refusés par le serveur : <%s> a été envoyé directement sous son nom"_ansi;
inline constexpr std::string_view EnvoiDirectTemporaireReste =
    "renommages refusés par le serveur : <%s> a été envoyé directement sous son nom ; la copie envoyée <%s> "
    "n'a pas pu être effacée et peut rester sur le serveur"_ansi;
inline constexpr std::string_view EnvoiDirectTemporaireVide =
    "renommages refusés par le serveur : <%s> a été envoyé directement sous son nom ; la copie envoyée <%s> "
    "n'a pas pu être effacée et reste vide sur le serveur"_ansi;
// %s: the server's reply to that upload.
inline constexpr std::string_view EnvoiDirectRefuse = "envoi refusé par le serveur (réponse : %s)"_ansi;
// That upload failed: %s why, the remote name twice (then the temporary name, kept whole).
inline constexpr std::string_view EnvoiDirectInacheve =
    "%s ; renommages refusés par le serveur, l'envoi direct sous le nom <%s> n'a pas abouti : <%s> peut être "
    "incomplet ou manquer jusqu'à la prochaine publication ; la copie envoyée reste entière sur le serveur sous "
    "le nom <%s>"_ansi;
inline constexpr std::string_view EnvoiDirectInacheveSansCopie =
    "%s ; renommages refusés par le serveur, l'envoi direct sous le nom <%s> n'a pas abouti : <%s> peut être "
    "incomplet ou manquer jusqu'à la prochaine publication"_ansi;
// %s: the limit in bytes.
inline constexpr std::string_view ReponseTropLongue = "Réponse du serveur trop longue (plus de %s octets)"_ansi;
// Why a file could not be written (RaisonEchecEcriture).
inline constexpr std::string_view DisquePlein = "disque plein";
inline constexpr std::string_view FichierLectureSeule = "fichier en lecture seule";
inline constexpr std::string_view DossierLectureSeule = "dossier en lecture seule";

// The questions of a web page shown in the program (alert, confirm, prompt, leaving the page).
inline constexpr std::string_view TitreQuestionPage = "Question de la page";
inline constexpr std::string_view QuitterPage =
    "Voulez-vous vraiment quitter cette page ? Les modifications que vous avez faites pourraient ne pas être "
    "enregistrées."_ansi;

} // namespace plat::textes
