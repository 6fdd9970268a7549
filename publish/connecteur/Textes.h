#pragma once
// The SFTP connector's own texts (8-bit, as its report): those of the SSH connection, which the
// platform's network sentences (platform/RaisonsReseau) do not have, and those of its commands.
// The replacement's are platform/RemplacementDistant's.
#include <string>
#include <string_view>
#include <vector>

#include "platform/TexteAnsi.h"

namespace connecteur {

namespace textes {

using namespace plat::litteraux;

constexpr std::string_view Interrompu = "interrompu";
constexpr std::string_view FichierLocalModifie = "fichier local modifié pendant l'envoi"_ansi;
constexpr std::string_view PasDeConnexion = "pas de connexion au serveur"_ansi;
// %s: the size limit in MiB.
constexpr std::string_view ListeTropLongue = "liste du dossier trop longue (plus de %s Mo)"_ansi;
// %s: the local path.
constexpr std::string_view FichierLocalIllisible = "Fichier local illisible : %s"_ansi;

// Why the connection failed where the platform has no sentence for it, after "Connexion
// impossible avec <host> (port <port>) : ".
constexpr std::string_view PortFtp = " ; le port 21 est celui du FTP, un serveur SFTP écoute d'habitude sur le port 22"_ansi;
constexpr std::string_view ServeurNomsMuet = "nom d'hôte non résolu (serveur de noms sans réponse)"_ansi;
// %s: what the server sent first.
constexpr std::string_view PasSsh = "le serveur ne répond pas en SSH, il a répondu : « %s »"_ansi;
constexpr std::string_view EchecSsh =
    "la session SSH n'a pas pu être établie (aucun algorithme commun avec le serveur, ou échange refusé)"_ansi;
// %s: the key file.
constexpr std::string_view CleDifferenteFichier =
    "la clé du serveur n'est pas celle du fichier de clé publique du site <%s> : serveur non reconnu"_ansi;
constexpr std::string_view CleDifferenteConnue =
    "la clé du serveur n'est pas celle que <%s> donne pour cet hôte : serveur non reconnu"_ansi;
constexpr std::string_view CleInconnue =
    "la clé du serveur n'est pas dans <%s> : serveur non reconnu (donnez au site le fichier de sa clé publique)"_ansi;
constexpr std::string_view CleRevoquee = "la clé du serveur est révoquée dans <%s>"_ansi;
// %s: the key's type.
constexpr std::string_view TypeCleNonPrisEnCharge = "type de clé du serveur non pris en charge : %s"_ansi;
// %s: the user name (after the platform's sentence of a refused login).
constexpr std::string_view Utilisateur = " (utilisateur <%s>)";
constexpr std::string_view MotPasseExpire = "mot de passe expiré sur le serveur (utilisateur <%s>)"_ansi;
// %s: the server's methods.
constexpr std::string_view SansMotPasse =
    "le serveur n'accepte pas l'identification par mot de passe (méthodes proposées : %s)"_ansi;
constexpr std::string_view SftpRefuse = "le serveur refuse le service SFTP"_ansi;

// The site's key file; %s: its path, then why.
constexpr std::string_view CleSiteIllisible = "Clé publique du serveur illisible : %s"_ansi;
constexpr std::string_view CleSiteInvalide = "Clé publique du serveur invalide : %s"_ansi;
constexpr std::string_view CleSiteTypeInvalide = "Clé publique du serveur invalide : %s (%s)"_ansi;

// A file, a deletion or a download not done. %s: the action, why (then the remote name).
constexpr std::string_view NonSupprime = "%s : non faite (%s) ; le fichier distant est resté sur le serveur"_ansi;
constexpr std::string_view NonRecu = "%s : non faite (%s)"_ansi;
// An upload order's file whose key it lacks; %s: the key ("Copie2").
constexpr std::string_view CopieAbsente = "%s absente de l'ordre : fichier non envoyé"_ansi;
// %s: the count the order gives.
constexpr std::string_view NombreCopiesInvalide = "Nombre de fichiers de l'ordre illisible : <%s>"_ansi;
// A deletion the server refused because the name does not exist (no error). %s: the action.
constexpr std::string_view DejaAbsent = "%s : fichier déjà absent du serveur"_ansi;
// The status of an SFTP reply; %s its number.
constexpr std::string_view StatutInconnu = "statut SFTP %s"_ansi;

} // namespace textes

// The parts of a list separated by `separateur`, each trimmed as an INI value.
std::vector<std::string> Decoupe(std::string_view texte, char separateur);

// A text of the server shown in the report: read as UTF-8 (else as 8-bit text), control
// characters as "?", cut.
std::string TexteServeur(std::string_view texte);

} // namespace connecteur
