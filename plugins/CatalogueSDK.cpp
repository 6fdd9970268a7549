/*
 * Holds the help texts of the PHP functions that plug-ins can call, finds the entry that belongs
 * to a tree node, and cuts an entry's text into lines. The table is built once and is read-only
 * afterwards, so the lookup can hand out a pointer into it and the caller frees nothing. The
 * pieces chain: node and parent text go into ChercheEntreeSDK, the result is tested for null, then
 * Infos and Exemple each pass through LignesSDK. No start-up call is needed, because the first use
 * builds the table.
 */
#include "plugins/CatalogueSDK.h"

#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

// Returns a reference to one table shared by all callers. As a static inside a function, the table
// exists even when another file's static initialisation asks for it, and C++ guarantees that
// concurrent first calls build it just once. Being const, the vector never reallocates after that,
// so references and pointers to its entries stay valid until static objects are destroyed at
// program exit. They must not be kept for use in destructors that run later than that.
const std::vector<TEntreeSDK>& CatalogueSDK()
{
    // Each row fills Cle, Infos and Exemple in that order. All three are views that own no
    // characters, so a new row must use literals or other storage that outlives the table, not a
    // temporary std::string. The raw literals keep every line break and leading space, so
    // indenting their text would change the help. A raw literal ends at the first closing
    // parenthesis followed by a double quote, and that pair can't occur inside the text. The
    // description of VTX_BDD_Handle ends with two closing parentheses: the first is text, the
    // second closes the literal.
    static const std::vector<TEntreeSDK> catalogue = {
        // --- Variables
        {"VTX_Variable_Get", R"(VTX_Variable_Get($idZone)

Renvoie la valeur d'une zone transmise par le formulaire appelant
- $idZone : id de la zone transmise dont vous souhaitez lire la valeur

Valeurs de retour : la valeur de la zone, ou une chaîne vide si la zone n'a pas été transmise)"_ansi,
         R"(Exemple

$nom = VTX_Variable_Get('CLIENTS.NOM');
$ville = VTX_Variable_Get('CLIENTS.VILLE');

[votre code])"_ansi},
        {"VTX_Variable_Set", R"(VTX_Variable_Set($idZone, $valeur)

Les zones du formulaire appelant sont initialisées par la fonction VTX_Variable_Set()
- $idZone : id de la zone du formulaire dans laquelle vous souhaitez affecter la $valeur
- $valeur : valeur qui sera affectée dans la zone identifiée par $idZone

Valeurs de retour : Aucune)"_ansi,
         R"(Exemple

[votre code]

$valeur1 = 'valeur1';
$valeur2 = 'valeur2';

VTX_Variable_Set('id zone 1', $valeur1);
VTX_Variable_Set('id zone 2', $valeur2);

// Retourne les zones initialisées ci-dessus dans le formulaire appelant
VTX_Transmet_ValeursDirectes();)"_ansi},
        {"VTX_FichierQrb2CodeHtml", R"(VTX_FichierQrb2CodeHtml($fichierQrb)

Renvoie le code HTML d'un fichier QRB de l'application Vantortool
- $fichierQrb : nom du fichier QRB, relatif au répertoire system/config du dossier

Valeurs de retour : le code HTML du fichier QRB, ou false en cas d'erreur)"_ansi,
         R"(Exemple

$codeHtml = VTX_FichierQrb2CodeHtml('clients/fiche_client.qrb');
if ($codeHtml === false)
   {
    VTX_Transmet_MessageErreur('Fichier QRB introuvable');
   }

VTX_Transmet_PanneauCentral($codeHtml);)"_ansi},

        // --- Transmission
        {"VTX_Transmet_ValeursDirectes", R"(VTX_Transmet_ValeursDirectes()

Transmet au formulaire appelant les zones initialisées par VTX_Variable_Set()

Valeurs de retour : Aucune

Nota : inutile d'effectuer un return ou un exit après cette fonction. Le retour est automatique au formulaire appelant)"_ansi,
         R"(Exemple

VTX_Variable_Set('CLIENTS.NOM', 'Dupont');
VTX_Variable_Set('CLIENTS.VILLE', 'Paris');

VTX_Transmet_ValeursDirectes();)"_ansi},
        {"VTX_Transmet_PanneauCentral", R"(VTX_Transmet_PanneauCentral($codeHtml)

Affiche le code HTML passé en paramètre dans le panneau central de l'application
- $codeHtml : code HTML à afficher

Valeurs de retour : Aucune

Nota : inutile d'effectuer un return ou un exit après cette fonction. Le retour est automatique au formulaire appelant)"_ansi,
         R"(Exemple

$codeHtml = '<h1>Bienvenue</h1>';
VTX_Transmet_PanneauCentral($codeHtml);)"_ansi},
        {"VTX_Transmet_Fenetre", R"(VTX_Transmet_Fenetre($codeHtml, $titre, $largeur, $hauteur)

Affiche le code HTML passé en paramètre dans une fenêtre
- $codeHtml : code HTML à afficher
- $titre : titre de la fenêtre
- $largeur : largeur de la fenêtre en pixels
- $hauteur : hauteur de la fenêtre en pixels

Valeurs de retour : Aucune

Nota : inutile d'effectuer un return ou un exit après cette fonction. Le retour est automatique au formulaire appelant)"_ansi,
         R"(Exemple

$codeHtml = '<p>Traitement terminé</p>';
VTX_Transmet_Fenetre($codeHtml, 'Résultat', 400, 200);)"_ansi},
        {"VTX_Transmet_Conteneur", R"(VTX_Transmet_Conteneur($idConteneur, $codeHtml)

Affiche le code HTML passé en paramètre dans un conteneur du formulaire appelant
- $idConteneur : id du conteneur du formulaire appelant
- $codeHtml : code HTML à afficher

Valeurs de retour : Aucune

Nota : inutile d'effectuer un return ou un exit après cette fonction. Le retour est automatique au formulaire appelant)"_ansi,
         R"(Exemple

$codeHtml = '<ul><li>Ligne 1</li><li>Ligne 2</li></ul>';
VTX_Transmet_Conteneur('CONTENEUR1', $codeHtml);)"_ansi},
        {"VTX_Transmet_MessageErreur", R"(VTX_Transmet_MessageErreur($messageErreur)

Transmet au formulaire appelant le message d'erreur passé en paramètre
- $messageErreur : message d'erreur à afficher

Valeurs de retour : Aucune

Nota : inutile d'effectuer un return ou un exit après cette fonction. Le retour est automatique au formulaire appelant)"_ansi,
         R"(Exemple 1 : message simple

VTX_Transmet_MessageErreur('Le client est introuvable');

Exemple 2 : message composé avec la valeur d'une zone

$nom = VTX_Variable_Get('CLIENTS.NOM');
VTX_Transmet_MessageErreur('Le client ' . $nom . ' est introuvable');

Exemple 3 : message d'erreur de la base de données

$messageErreur = '';
$gestionnaireBdd = VTX_BDD_Ouvre($messageErreur);
if ($gestionnaireBdd === false)
   {
    VTX_Transmet_MessageErreur($messageErreur);
   })"_ansi},
        {"VTX_Transmet_MessageInfo", R"(VTX_Transmet_MessageInfo($messageInfo)

Transmet au formulaire appelant le message d'information passé en paramètre
- $messageInfo : message d'information à afficher

Valeurs de retour : Aucune

Nota : inutile d'effectuer un return ou un exit après cette fonction. Le retour est automatique au formulaire appelant)"_ansi,
         R"(Exemple

$info = 'test affichage';
VTX_Transmet_MessageInfo($info);)"_ansi},
        {"VTX_Transmet_CodeJavascript", R"(VTX_Transmet_CodeJavascript($codeJavascript)

Transmet au formulaire appelant un code Javascript qui y sera exécuté
- $codeJavascript : code Javascript à exécuter

Valeurs de retour : Aucune)"_ansi,
         R"(Exemple : affichage d'une alerte dans le navigateur

$codeJavascript = "alert('Traitement terminé');";
VTX_Transmet_CodeJavascript($codeJavascript);)"_ansi},

        // --- Database
        {"VTX_BDD_Ouvre", R"(VTX_BDD_Ouvre()

Ouvre la base de données sur la base des login/mot de passe courants
- $messageErreur : Variable dans laquelle est stockée le message en cas d'erreur (alimentée si false est renvoyé)

Valeurs de retour : Objet BDD en cas de succès ou false en cas d'erreur)"_ansi,
         R"(Exemple

$messageErreur = '';

$gestionnaireBdd = VTX_BDD_Ouvre($messageErreur);
if ($gestionnaireBdd === false)
   {
    VTX_Transmet_MessageErreur($messageErreur);
   }

[Votre code]

VTX_BDD_Ferme($gestionnaireBdd);)"_ansi},
        {"VTX_BDD_Ferme", R"(VTX_BDD_Ferme($gestionnaireBdd)

Ferme la base de données ouverte par VTX_BDD_Ouvre()
- $gestionnaireBdd : objet BDD renvoyé par VTX_BDD_Ouvre()

Valeurs de retour : Aucune)"_ansi,
         R"(Exemple

$messageErreur = '';
$gestionnaireBdd = VTX_BDD_Ouvre($messageErreur);

[Votre code]

VTX_BDD_Ferme($gestionnaireBdd);)"_ansi},
        {"VTX_BDD_LitEnregistrements", R"(VTX_BDD_LitEnregistrements($gestionnaireBdd, $requete, $messageErreur)

Exécute une requête de sélection et renvoie les enregistrements lus
- $gestionnaireBdd : objet BDD renvoyé par VTX_BDD_Ouvre()
- $requete : requête SQL de sélection (SELECT)
- $messageErreur : Variable dans laquelle est stockée le message en cas d'erreur (alimentée si false est renvoyé)

Valeurs de retour : tableau des enregistrements (un tableau associatif par enregistrement) ou false en cas d'erreur)"_ansi,
         R"(Exemple

$messageErreur = '';
$gestionnaireBdd = VTX_BDD_Ouvre($messageErreur);

$enregistrements = VTX_BDD_LitEnregistrements($gestionnaireBdd, 'SELECT NOM, VILLE FROM clients', $messageErreur);
if ($enregistrements === false)
   {
    VTX_Transmet_MessageErreur($messageErreur);
   }
foreach ($enregistrements as $enregistrement)
   {
    $nom = $enregistrement['NOM'];
   }

VTX_BDD_Ferme($gestionnaireBdd);)"_ansi},
        {"VTX_BDD_ExecuteRequete", R"(VTX_BDD_ExecuteRequete($gestionnaireBdd, $requete, $messageErreur)

Exécute une requête de mise à jour (INSERT, UPDATE, DELETE)
- $gestionnaireBdd : objet BDD renvoyé par VTX_BDD_Ouvre()
- $requete : requête SQL à exécuter
- $messageErreur : Variable dans laquelle est stockée le message en cas d'erreur (alimentée si false est renvoyé)

Valeurs de retour : true en cas de succès ou false en cas d'erreur)"_ansi,
         R"(Exemple

$messageErreur = '';
$gestionnaireBdd = VTX_BDD_Ouvre($messageErreur);

$requete = "UPDATE clients SET ACTIF = 1 WHERE VILLE = 'Paris'";
if (VTX_BDD_ExecuteRequete($gestionnaireBdd, $requete, $messageErreur) === false)
   {
    VTX_Transmet_MessageErreur($messageErreur);
   }

VTX_BDD_Ferme($gestionnaireBdd);)"_ansi},
        {"VTX_BDD_Handle", R"(VTX_BDD_Handle($gestionnaireBdd)

Renvoie la connexion native à la base de données, pour les fonctions PHP d'accès direct
- $gestionnaireBdd : objet BDD renvoyé par VTX_BDD_Ouvre())"_ansi,
         {}},
        {"VTX_BDD_GenereId", R"(VTX_BDD_GenereId($gestionnaireBdd, $table)

Renvoie un nouvel identifiant unique pour un enregistrement de la table
- $gestionnaireBdd : objet BDD renvoyé par VTX_BDD_Ouvre()
- $table : nom de la table)"_ansi,
         {}},
        {"VTX_BDD_EscapeString", R"(VTX_BDD_EscapeString($gestionnaireBdd, $chaine)

Protège les caractères spéciaux d'une chaîne avant de l'utiliser dans une requête SQL
- $gestionnaireBdd : objet BDD renvoyé par VTX_BDD_Ouvre()
- $chaine : chaîne à protéger)"_ansi,
         R"(Exemple

$nom = VTX_BDD_EscapeString($gestionnaireBdd, VTX_Variable_Get('CLIENTS.NOM'));
$requete = "SELECT VILLE FROM clients WHERE NOM = '" . $nom . "'";)"_ansi},

        // --- FTP
        {"VTX_FTP_Upload", R"(VTX_FTP_Upload($serveur, $login, $motDePasse, $fichierLocal, $fichierDistant, $messageErreur)

Envoie un fichier du serveur de l'application vers un serveur FTP
- $serveur : adresse du serveur FTP
- $login : login du compte FTP (Cryptage obligatoire de la chaîne)
- $motDePasse : mot de passe du compte FTP (Cryptage obligatoire de la chaîne)
- $fichierLocal : chemin du fichier à envoyer
- $fichierDistant : chemin du fichier sur le serveur FTP
- $messageErreur : Variable dans laquelle est stockée le message en cas d'erreur (alimentée si false est renvoyé)

Valeurs de retour : true en cas de succès ou false en cas d'erreur)"_ansi,
         R"(Exemple

$messageErreur = '';
$fichierLocal = DirWorkTmpUser() . 'export.csv';
if (VTX_FTP_Upload('ftp.exemple.fr', 'chaîne cryptée du login', 'chaîne cryptée du mot de passe', $fichierLocal, '/depot/export.csv', $messageErreur) === false)
   {
    VTX_Transmet_MessageErreur($messageErreur);
   })"_ansi},
        {"VTX_FTP_Download", R"(VTX_FTP_Download($serveur, $login, $motDePasse, $fichierDistant, $fichierLocal, $messageErreur)

Rapatrie un fichier d'un serveur FTP vers le serveur de l'application
- $serveur : adresse du serveur FTP
- $login : login du compte FTP (Cryptage obligatoire de la chaîne)
- $motDePasse : mot de passe du compte FTP (Cryptage obligatoire de la chaîne)
- $fichierDistant : chemin du fichier sur le serveur FTP
- $fichierLocal : chemin où le fichier est enregistré
- $messageErreur : Variable dans laquelle est stockée le message en cas d'erreur (alimentée si false est renvoyé)

Valeurs de retour : true en cas de succès ou false en cas d'erreur)"_ansi,
         R"(Exemple

$messageErreur = '';
$fichierLocal = DirWorkTmpUser() . 'import.csv';
if (VTX_FTP_Download('ftp.exemple.fr', 'chaîne cryptée du login', 'chaîne cryptée du mot de passe', '/depot/import.csv', $fichierLocal, $messageErreur) === false)
   {
    VTX_Transmet_MessageErreur($messageErreur);
   })"_ansi},

        // --- Paths and URLs
        {"DirRoot", R"(DirRoot()

Chemin du répertoire racine de l'application Vantortool sur le serveur)"_ansi,
         R"(Exemple

$repertoire = DirRoot();

Exemple affiché : /var/www/vantortool/)"_ansi},
        {"UrlRoot", R"(UrlRoot()

Url de la racine de l'application Vantortool

Valeurs de retour : l'url, terminée par /)"_ansi,
         R"(Exemple

$url = UrlRoot();

Exemple affiché : https://www.exemple.fr/vantortool/)"_ansi},
        {"DirSystem", R"(DirSystem()

Chemin du répertoire system du dossier courant)"_ansi,
         R"(Exemple

$repertoire = DirSystem();

Exemple affiché : /var/www/vantortool/dossiers/demo/system/)"_ansi},
        {"DirSystemPlugins", R"(DirSystemPlugins()

Chemin du répertoire des plug-ins du dossier courant)"_ansi,
         R"(Exemple

$repertoire = DirSystemPlugins();

Exemple affiché : /var/www/vantortool/dossiers/demo/system/plugins/)"_ansi},
        {"DirWorkTmpUser", R"(DirWorkTmpUser()

Chemin du répertoire temporaire de l'utilisateur connecté)"_ansi,
         R"(Exemple

$fichier = DirWorkTmpUser() . 'export.csv';

Exemple affiché : /var/www/vantortool/dossiers/demo/work/tmp/DUPONT/)"_ansi},
        {"DirWorkTmpUserRelatif", R"(DirWorkTmpUserRelatif()

Chemin du répertoire temporaire de l'utilisateur connecté, relatif à la racine de l'application)"_ansi,
         R"(Exemple

$repertoire = DirWorkTmpUserRelatif();

Exemple affiché : dossiers/demo/work/tmp/DUPONT/)"_ansi},
        {"UrlWorkTmpUser", R"(UrlWorkTmpUser()

Url du répertoire temporaire de l'utilisateur connecté)"_ansi,
         R"(Exemple

$lien = UrlWorkTmpUser() . 'export.csv';

Exemple affiché : https://www.exemple.fr/vantortool/dossiers/demo/work/tmp/DUPONT/)"_ansi},
        {"DirWorkTmpRoot", R"(DirWorkTmpRoot()

Chemin du répertoire temporaire commun à tous les utilisateurs)"_ansi,
         R"(Exemple

$repertoire = DirWorkTmpRoot();

Exemple affiché : /var/www/vantortool/dossiers/demo/work/tmp/)"_ansi},
        {"DirWorkUsers", R"(DirWorkUsers()

Chemin du répertoire des fichiers des utilisateurs)"_ansi,
         R"(Exemple

$repertoire = DirWorkUsers();

Exemple affiché : /var/www/vantortool/dossiers/demo/work/users/)"_ansi},
        {"DirWorkUsersRelatif", R"(DirWorkUsersRelatif()

Chemin du répertoire des fichiers des utilisateurs, relatif à la racine de l'application)"_ansi,
         R"(Exemple

$repertoire = DirWorkUsersRelatif();

Exemple affiché : dossiers/demo/work/users/)"_ansi},
        {"UrlWorkUsers", R"(UrlWorkUsers()

Url du répertoire des fichiers des utilisateurs)"_ansi,
         R"(Exemple

$url = UrlWorkUsers();

Exemple affiché : https://www.exemple.fr/vantortool/dossiers/demo/work/users/)"_ansi},
        {"DirWorkSystem", R"(DirWorkSystem()

Chemin du répertoire work/system du dossier courant)"_ansi,
         R"(Exemple

$repertoire = DirWorkSystem();

Exemple affiché : /var/www/vantortool/dossiers/demo/work/system/)"_ansi},
        {"DirWorkSystemRelatif", R"(DirWorkSystemRelatif()

Chemin du répertoire work/system du dossier courant, relatif à la racine de l'application)"_ansi,
         R"(Exemple

$repertoire = DirWorkSystemRelatif();

Exemple affiché : dossiers/demo/work/system/)"_ansi},
        {"UrlWorkSystem", R"(UrlWorkSystem()

Url du répertoire work/system du dossier courant)"_ansi,
         R"(Exemple

$url = UrlWorkSystem();

Exemple affiché : https://www.exemple.fr/vantortool/dossiers/demo/work/system/)"_ansi},
        {"DirPrivate1", R"(DirPrivate1()

Chemin du premier répertoire privé défini dans le paramétrage du dossier)"_ansi,
         R"(Exemple

$repertoire = DirPrivate1();

Exemple affiché : /var/www/prive1/)"_ansi},
        {"UrlPrivate1", R"(UrlPrivate1()

Url du premier répertoire privé défini dans le paramétrage du dossier)"_ansi,
         R"(Exemple

$url = UrlPrivate1();

Exemple affiché : https://www.exemple.fr/prive1/)"_ansi},
        {"DirPrivate2", R"(DirPrivate2()

Chemin du deuxième répertoire privé défini dans le paramétrage du dossier)"_ansi,
         R"(Exemple

$repertoire = DirPrivate2();

Exemple affiché : /var/www/prive2/)"_ansi},
        {"UrlPrivate2", R"(UrlPrivate2()

Url du deuxième répertoire privé défini dans le paramétrage du dossier)"_ansi,
         R"(Exemple

$url = UrlPrivate2();

Exemple affiché : https://www.exemple.fr/prive2/)"_ansi},
        {"DirPrivate3", R"(DirPrivate3()

Chemin du troisième répertoire privé défini dans le paramétrage du dossier)"_ansi,
         R"(Exemple

$repertoire = DirPrivate3();

Exemple affiché : /var/www/prive3/)"_ansi},
        {"UrlPrivate3", R"(UrlPrivate3()

Url du troisième répertoire privé défini dans le paramétrage du dossier)"_ansi,
         R"(Exemple

$url = UrlPrivate3();

Exemple affiché : https://www.exemple.fr/prive3/)"_ansi},
        {"VTX_UtilisateurCourant", R"(VTX_UtilisateurCourant()

Code de l'utilisateur connecté)"_ansi,
         R"(Exemple

$utilisateur = VTX_UtilisateurCourant();

Exemple affiché : DUPONT)"_ansi},

        // --- Advanced processing
        {"VTX_Obj_Edition", R"(VTX_Obj_Edition($fichierQrb, $fichierPdf)

Produit l'édition PDF d'un fichier QRB d'édition de l'application Vantortool
$fichierQrb : nom du fichier QRB d'édition, relatif au répertoire system/config du dossier
$fichierPdf : chemin du fichier PDF à produire)"_ansi,
         R"(Exemple

$fichierPdf = DirWorkTmpUser() . 'facture.pdf';
VTX_Obj_Edition('editions/facture.qrb', $fichierPdf);)"_ansi},
        {"VTX_Obj_Export", R"(VTX_Obj_Export($fichierQrb, $fichierExport)

Exécute le traitement d'export décrit par un fichier QRB d'export de l'application Vantortool
$fichierQrb : nom du fichier QRB d'export, relatif au répertoire system/config du dossier
$fichierExport : chemin du fichier produit)"_ansi,
         R"(Exemple

$fichierExport = DirWorkTmpUser() . 'clients.csv';
VTX_Obj_Export('exports/clients.qrb', $fichierExport);)"_ansi},
        {"VTX_Zip_Dossier", R"(VTX_Zip_Dossier($repertoire, $fichierZip)

Compresse un répertoire et son contenu dans une archive zip
$repertoire : chemin du répertoire à compresser
$fichierZip : chemin de l'archive à produire)"_ansi,
         R"(Exemple

VTX_Zip_Dossier(DirWorkUsers(), DirWorkTmpUser() . 'sauvegarde.zip');)"_ansi},
        {"VTX_Unzip_Fichier", R"(VTX_Unzip_Fichier($fichierZip, $repertoire)

Décompresse une archive zip dans un répertoire
$fichierZip : chemin de l'archive à décompresser
$repertoire : chemin du répertoire de destination)"_ansi,
         R"(Exemple

VTX_Unzip_Fichier(DirWorkTmpUser() . 'import.zip', DirWorkTmpUser() . 'import/');)"_ansi},
        {"VTX_Vide_Dossier", R"(VTX_Vide_Dossier($repertoire)

Supprime tous les fichiers d'un répertoire
$repertoire : chemin du répertoire à vider)"_ansi,
         R"(Exemple

VTX_Vide_Dossier(DirWorkTmpUser() . 'import/');)"_ansi},
    };
    // Hands back the same object on every call, without copying a row. A caller that stores the
    // result with auto instead of const auto& copies the vector, and an entry address taken from
    // such a copy dies with it.
    return catalogue;
}

// Chooses one key from the two texts, then scans the table from the top for an equal Cle. For the
// node "CLIENTS.NOM" under "VTX_Variable_Get" the key is the parent, so the entry of that function
// is returned for the zone; for "DirRoot" under another parent the key is "DirRoot" itself. The
// result points into the table: it must not be deleted, and it stays usable after both argument
// texts are gone, since nothing in it refers to them. Null is an ordinary result, for instance for
// a node whose text is no function name.
const TEntreeSDK* ChercheEntreeSDK(std::string_view texteNoeud, std::string_view texteParent)
{
    // The parent decides first. Zone names have no row of their own, so the search uses the
    // function's name; even a zone called "DirRoot" would give the entry of VTX_Variable_Get. That
    // function's own node has some other parent, so it takes the second branch and finds the same
    // row by its own text. A node under VTX_Variable_Set gets no such treatment and is searched by
    // its own text. The comparison is case-sensitive and accepts no extra space, so a label
    // changed in the tree must be changed here and in the table together.
    const std::string_view cle = texteParent == "VTX_Variable_Get" ? texteParent : texteNoeud;
    // The loop variable has to be a reference: with a copy, the address returned below would point
    // to an object that dies with the iteration. The first equal key wins, so a second row with
    // the same Cle would never be found; the present keys are all different. The scan is linear
    // and needs no order among the rows, so a new one can go into whichever group it belongs to.
    for (const TEntreeSDK& e : CatalogueSDK())
        if (e.Cle == cle)
            return &e;
    // Reached for a text without a row, and for an empty node text too, since no row has an empty
    // key. Callers must test for null before reading Infos or Exemple.
    return nullptr;
}

// Walks through the text from one line break to the next and copies each piece into its own
// string. A text with n line breaks gives n + 1 lines, so blank lines survive as empty strings and
// a break at the very end adds one last empty line. The description of DirRoot holds its
// signature, a blank line and a sentence, which gives "DirRoot()", "" and the sentence: three
// lines from two breaks. The bytes are copied as they are, with no change of encoding.
std::vector<std::string> LignesSDK(std::string_view texte)
{
    // Owning strings, not views, so the lines remain valid even if the caller's text was a
    // temporary.
    std::vector<std::string> lignes;
    // Without this exit an empty text would go through the loop once and give one empty line
    // instead of none. The case does occur: VTX_BDD_Handle and VTX_BDD_GenereId have {} as their
    // example.
    if (texte.empty())
        return lignes;
    // Start of the line being read. It is at most texte.size() each time the loop comes round,
    // which substr requires, as it throws for a position beyond the end.
    size_t debut = 0;
    for (;;) {
        // Only the line feed separates lines. A carriage return before it would stay at the end of
        // the line, so texts passed here should use plain "\n". The search begins at debut itself,
        // which is how a blank line is seen: its break is found at once, with fin equal to debut.
        const size_t fin = texte.find('\n', debut);
        // substr takes a length, not an end position, hence the subtraction. With "ab\ncd" the
        // first turn has debut 0 and fin 2 and takes two characters, "ab"; the second has debut 3
        // and finds no further break, so the length npos takes all that is left, "cd". When fin
        // equals debut the length is 0 and an empty line is added.
        lignes.emplace_back(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
        // The test comes after the line is stored, so the last line, which no break follows, is
        // kept. It also has to precede the step below: npos + 1 wraps to 0, and the loop would
        // start again from the beginning without end.
        if (fin == std::string_view::npos)
            return lignes;
        // Steps over the break itself, which belongs to neither line. If the break was the last
        // character, debut is now texte.size(): find then reports npos, substr accepts that
        // position and gives an empty view, and the loop ends with one empty last line.
        debut = fin + 1;
    }
}
