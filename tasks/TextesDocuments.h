/*
 * Supplies the fixed French wording for editors that read image parameters, generate XML from a
 * model, merge Word documents and open files stored in database fields. The texts are compile-time
 * constants which callers display as they are, except the Fmt ones, which hold one %s to be filled
 * in first. Several groups describe the same choice from different sides: a caption, its
 * explanation and the refusal shown when the value is empty. A change of wording or meaning in one
 * usually has to be carried to the others.
 */
#pragma once
// The French texts of the document task editors (XML, image parameters, Word document and its
// macros, embedded files), 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::documents {
using namespace plat::litteraux;

// Image parameters.
inline constexpr std::string_view TitreImage = "Paramètres image"_ansi;
inline constexpr std::string_view NoteImage = "Cette fonctionnalité ne fonctionne qu'avec les images de type JPEG"_ansi;
inline constexpr std::string_view ZoneImage = "Zone image :";
inline constexpr std::string_view ColZoneCible = "Zone cible";
inline constexpr std::string_view ColParametreImage = "Paramètre image"_ansi;
inline constexpr std::string_view BulleModifierChamp = "Modifier champ";
inline constexpr std::string_view ZoneImageObligatoire = "Zone image obligatoire";
// Takes exactly one string argument in printf notation; the angle brackets are part of the
// message. With Photo it reads "Confirmer la suppression de : <Photo>".
inline constexpr std::string_view FmtSuppressionDe = "Confirmer la suppression de : <%s>";
inline constexpr std::string_view TitreImagePtes = "Paramètres d'une image"_ansi;
inline constexpr std::string_view ZoneCible = "Zone cible :";
inline constexpr std::string_view ExplicationCible = "Id de la zone cible disponible dans la liste ou saisi manuellement.";
inline constexpr std::string_view InfoRetournee = "Information retournée :"_ansi;

// XML generation.
inline constexpr std::string_view TitreXml = "GenereXml";
inline constexpr std::string_view NomXmlTemplate = "Nom fichier XML modèle"_ansi;
inline constexpr std::string_view NomXmlGenere = "Nom fichier XML généré"_ansi;
inline constexpr std::string_view ApercuXmlTemplate = "Ouvrir le fichier XML modèle"_ansi;
inline constexpr std::string_view XmlGenereObligatoire = "Nom du fichier XML généré obligatoire"_ansi;
inline constexpr std::string_view XmlModeleObligatoire = "Nom du fichier XML modèle obligatoire"_ansi;
inline constexpr std::string_view Balises = "Balises";
inline constexpr std::string_view Macros = "Macros";
// Sample opening tag whose attribute values are prompts for the user to replace, not working
// values. The escaped quotes are part of the tag. The directory token inside it is spelled out
// again in RepSystem, so renaming the token means editing both.
inline constexpr std::string_view BaliseOuvrante =
    "[VRQ Fichier=\"<REP_DOSSIER_WORK_SYSTEM>Saisie un nom fichier\" Rupture=\"Colonne rupture du fichier\"]";
// Pairs with the opening tag through the name VRQ; the two must keep the same name.
inline constexpr std::string_view BaliseFermante = "[/VRQ]";
// The directory tokens are literal text, angle brackets and underscores included. They stand for a
// directory without containing its path, so they must match character for character whatever
// replaces them.
inline constexpr std::string_view RepTmp = "<REP_DOSSIER_WORK_TMP>";
inline constexpr std::string_view RepUsers = "<REP_DOSSIER_WORK_USERS>";
inline constexpr std::string_view RepSystem = "<REP_DOSSIER_WORK_SYSTEM>";
inline constexpr std::string_view RepPrive1 = "<REP_DOSSIER_PRIVE1>";
inline constexpr std::string_view RepPrive2 = "<REP_DOSSIER_PRIVE2>";
inline constexpr std::string_view RepPrive3 = "<REP_DOSSIER_PRIVE3>";
// Question for the case where the target does not exist; the next one covers the case where it
// does. Both take the file name as their single %s. That name should be in the same 8-bit encoding
// as the text, otherwise the finished message mixes two encodings.
inline constexpr std::string_view FmtCreerCopieXml = "Le fichier <%s> n'existe pas - voulez-vous le créer ?"_ansi;
inline constexpr std::string_view FmtRemplacerCopieXml = "Le fichier <%s> existe - voulez-vous le remplacer ?";
inline constexpr std::string_view TitreCopieXml = "Fichier XML modèle"_ansi;
inline constexpr std::string_view FmtEchecCopieXml = "Impossible d'enregistrer le fichier <%s>";

// Shared by the Word and embedded-file editors.
inline constexpr std::string_view PluginExecute = "Exécuter un plugin php au retour de Vantortool-drive"_ansi;
inline constexpr std::string_view BulleSelectionPHP = "Sélection PHP"_ansi;
// Holds just the visible label of the filter. The *.php in parentheses is part of that label, with
// no separate pattern after it.
inline constexpr std::string_view FiltrePhp = "Fichiers php (*.php)";
inline constexpr std::string_view CopieWordOk =
    "Autoriser la copie de documents Word ou Excel (via la commande enregistrer-sous) dans Vantortool-drive";
inline constexpr std::string_view PdfWordOk = "Autoriser la création de fichiers PDF dans Vantortool-drive"_ansi;

// Embedded files.
inline constexpr std::string_view TitreEncapsules = "Accès aux fichiers encapsulés"_ansi;
inline constexpr std::string_view ExplicationEncapsules =
    "L'accès au fichier est effectué dans le navigateur par un lien url - le résultat est fonction du type de fichier"_ansi;
inline constexpr std::string_view TableBDD = "Table :";
inline constexpr std::string_view ChampBinaire = "Champ fichier binaire :";
inline constexpr std::string_view ChampNomFichier = "Champ nom fichier :";
inline constexpr std::string_view ChampTailleFichier = "Champ taille fichier :";
inline constexpr std::string_view ChampTypeFichier = "Champ type fichier :";
inline constexpr std::string_view ChampDateFichier = "Champ date fichier :";
inline constexpr std::string_view CleRecherche = "Clé de recherche transmise :"_ansi;
// Tells the user that the transmitted key is matched against the id of the table, so the value
// expected is a record id and not, say, a file name.
inline constexpr std::string_view InfoCleRecherche = "Recherche effectuée sur l'id de la table"_ansi;
inline constexpr std::string_view AutoriseSi = "Autorisé si"_ansi;
inline constexpr std::string_view BulleAutoriseSi = "Action autorisée selon condition"_ansi;
inline constexpr std::string_view TypeAffichage = "Type d'affichage";
inline constexpr std::string_view OngletNavigateur = "Onglet du navigateur";
inline constexpr std::string_view FenetreVisualisation = "Fenêtre de visualisation"_ansi;
// Same name as the constant in textes::cartes but another text, without "Google Maps" and without
// the colon. Qualify it where both namespaces are visible.
inline constexpr std::string_view ObjetConteneur = "Objet conteneur";
inline constexpr std::string_view LargeurMaxi = "Largeur maximale :";
inline constexpr std::string_view HauteurMaxi = "Hauteur maximale :";
inline constexpr std::string_view IdConteneur = "ID conteneur d'objets :";
inline constexpr std::string_view FichiersWord = "Ouvrir les fichiers Microsoft Word ou Excel avec Vantortool-drive";
inline constexpr std::string_view MajFichierPdf = "Mettre à jour le fichier PDF (si existant)"_ansi;
inline constexpr std::string_view FichiersImage = "Ouvrir les fichiers images dans une fenêtre en modification"_ansi;
inline constexpr std::string_view MajVignette = "Mise à jour d'une image de type vignette"_ansi;
inline constexpr std::string_view ChampVignette = "Champ vignette :";
inline constexpr std::string_view NomVignette = "Champ nom vignette :";
inline constexpr std::string_view TailleVignette = "Champ taille vignette :";
inline constexpr std::string_view TypeVignette = "Champ type vignette :";
inline constexpr std::string_view DateVignette = "Champ date vignette :";
inline constexpr std::string_view LargeurVignette = "Largeur maximale vignette :";
inline constexpr std::string_view HauteurVignette = "Hauteur maximale vignette :";
// Warning for copying alone. The next text is the wider one, which also names PDF creation. The
// restriction in capitals is repeated in both, so an edit to it belongs in both places.
inline constexpr std::string_view InfosCopieSeule =
    "Attention, la copie créera automatiquement un nouvel enregistrement dans Vantortool (NON COMPATIBLE AVEC DES "
    "FICHES CONTENANT DES COMPTEURS OU DES OBJETS MULTI-UTILISATEURS)"_ansi;
inline constexpr std::string_view InfosPdfOuCopie =
    "Attention, la création d'un fichier PDF ou d'une copie créera automatiquement un nouvel enregistrement dans "
    "Vantortool (NON COMPATIBLE AVEC DES FICHES CONTENANT DES COMPTEURS OU DES OBJETS MULTI-UTILISATEURS)"_ansi;
// The refusals of this group cover the table, the binary field, the file name field and the search
// key. Size, type and date fields have no such text here, nor do the thumbnail fields.
inline constexpr std::string_view NomTableObligatoire = "Nom de la table obligatoire";
inline constexpr std::string_view ChampBinaireObligatoire = "Champ fichier binaire obligatoire";
inline constexpr std::string_view ChampNomObligatoire = "Champ nom fichier obligatoire";
inline constexpr std::string_view CleRechercheObligatoire = "Champ clé recherche obligatoire"_ansi;


// Word merge macro and zone update.
inline constexpr std::string_view TitreMacroWord = "Macro word";
inline constexpr std::string_view MacroWord = "Macro word :";
inline constexpr std::string_view TypeObjetFusionne = "Type d'objets fusionnés"_ansi;
// First of four kinds of merged object: simple text, HTML memo, text file into a table, and image.
// The image kind splits again by origin, an embedded field or a file, and each origin has its own
// button, explanation and refusal further down.
inline constexpr std::string_view TexteSimpleZone = "Texte simple dans une zone Word";
inline constexpr std::string_view MemoHtmlZone = "Mémo HTML dans une zone Word"_ansi;
inline constexpr std::string_view FichierTexteTableau = "Fichier texte dans un tableau Word";
inline constexpr std::string_view ImageZone = "Image dans une zone Word";
inline constexpr std::string_view OrigineImage = "Origine de l'image";
inline constexpr std::string_view ChampImageEncapsulee = "Champ Image encapsulée"_ansi;
inline constexpr std::string_view FichierImage = "Fichier Image";
// States two rules for table merges. A column header in the text file must equal the macro name
// placed in the Word table, and that name must be unique across all the tables of the model. A
// header Prix therefore needs a macro Prix, used in a single table.
inline constexpr std::string_view InfosTableau =
    "Le nom des colonnes dans l'entête du fichier Texte doit correspondre aux MACROS disposés dans les tableaux du "
    "modèle WORD. (Attention - le nom de cette macro doit être unique sur l'ensemble des tableaux)"_ansi;
inline constexpr std::string_view LargeurMaximaleImage = "Largeur maximale image :";
// Unit for the maximum image width, kept apart from the label so that it can stand after the entry
// field. A width of 8 means 8 cm, not pixels.
inline constexpr std::string_view Cm = "cm";
inline constexpr std::string_view CacherTableau = "Cacher le tableau dans WORD si aucune donnée dans le fichier texte"_ansi;
inline constexpr std::string_view ValeurRemplacement = "Valeur de remplacement";
inline constexpr std::string_view BoutonFichierTexte = "Fichier texte";
inline constexpr std::string_view BoutonFichierImage = "Fichier image";
inline constexpr std::string_view BoutonValeurEncapsule = "Valeur fichier encapsulé"_ansi;
inline constexpr std::string_view InfosTexteSimple = "Texte simple de remplacement";
inline constexpr std::string_view InfosMemoHtml = "Mémo html de remplacement"_ansi;
// The \n is a single line feed inside the text. A control that expects another line ending needs
// it converted before display.
inline constexpr std::string_view InfosFichierTexte =
    "Chemin complet + nom du fichier texte.\nIl est possible d'afficher des images dans les colonnes du tableau. "
    "Pour cela, il est nécessaire d'utiliser un champ de type \"Fichier encapsulé\" à l'export dans le fichier Texte."_ansi;
// Limits image merging to the body of the Word document, so macros in headers or footers are
// outside what this message promises.
inline constexpr std::string_view InfosFichierImage =
    "Chemin complet + nom du fichier image\nNota : la fusion d'image fonctionne exclusivement dans le corps du "
    "document WORD."_ansi;
// Asks for a field or join that returns the embedded file value itself, whereas the image file
// text above asks for a full path and name.
inline constexpr std::string_view InfosChampImage =
    "Champ ou jointure retournant la valeur d'un champ de type \"Fichier encapsulé\"."_ansi;
inline constexpr std::string_view NomMacro = "Nom de macro";
inline constexpr std::string_view ValeurTexteObligatoire = "Valeur texte obligatoire";
inline constexpr std::string_view FichierTexteObligatoire = "Nom fichier Texte obligatoire";
inline constexpr std::string_view ValeurEncapsuleObligatoire = "Valeur fichier encapsulé obligatoire"_ansi;
inline constexpr std::string_view FichierImageObligatoire = "Nom fichier Image obligatoire";
inline constexpr std::string_view TitreInitialisationChamp = "Initialisation champ";
inline constexpr std::string_view Champ = "Champ :";
inline constexpr std::string_view Valeur = "Valeur";

// Word document.
inline constexpr std::string_view TitreWord = "Fusion document Microsoft Word";
// The four arrangements combine where the model is and where the merged document goes: 0 is
// directory to directory, 1 field to field, 2 directory to field, 3 field to directory. The digit
// is not two independent flags: the model is in a field for 1 and 3, the result for 1 and 2.
// Reordering the texts would change what each number means.
inline constexpr std::string_view Arrangement0 = "Document modèle dans un répertoire et document fusionné dans un répertoire"_ansi;
inline constexpr std::string_view Arrangement1 =
    "Document modèle encapsulé dans un champ et document fusionné encapsulé dans un champ"_ansi;
inline constexpr std::string_view Arrangement2 =
    "Document modèle dans un répertoire et document fusionné encapsulé dans un champ"_ansi;
inline constexpr std::string_view Arrangement3 =
    "Document modèle encapsulé dans un champ et document fusionné dans un répertoire"_ansi;
// The three opening modes exclude one another: open after the merge, produce a PDF without opening
// Word, or open nothing.
inline constexpr std::string_view Ouverture0 =
    "Ouvrir le document après fusion dans WORD via Vantortool-drive ou en visualisation"_ansi;
inline constexpr std::string_view Ouverture1 = "Création directe d'un fichier PDF sans ouvrir WORD via Vantortool-drive"_ansi;
inline constexpr std::string_view Ouverture2 = "Ne pas ouvrir le document après fusion"_ansi;
inline constexpr std::string_view WordCopie =
    "Activer le bouton de \"Enregistrer documents sous un autre nom\" (dans Vantortool-drive)";
inline constexpr std::string_view WordPdf = "Activer le bouton \"Création de fichiers PDF\" (dans Vantortool-drive)"_ansi;
// Concerns the initial merged document alone, and just when a PDF or a copy under another name is
// made. The button names quoted here repeat those of the options above, so they should be reworded
// together.
inline constexpr std::string_view WordNePasConserver =
    "Ne pas conserver le document Word fusionné initial si \"Création d'un fichier PDF\" ou si \"Enregistrer document "
    "sous un autre nom\" (dans Vantortool-drive)"_ansi;
inline constexpr std::string_view WordDesactiver = "Désactiver le bouton \"Enregistrer sur le serveur\" (dans Vantortool-drive)"_ansi;
inline constexpr std::string_view OngletDocuments = "Documents";
inline constexpr std::string_view OngletFusion = "Fusion des données"_ansi;
inline constexpr std::string_view DefinitionMacros = "Définition des macros dans Word"_ansi;
// The macro name is entered without brackets in the editor and with them in the Word model: a
// macro Client is written [Client] in the document.
inline constexpr std::string_view NoteMacros = "Veuillez saisir les noms des macros ci-dessus dans le fichier modèle Word "
                                               "entre crochets comme suit : [Macro]"_ansi;
inline constexpr std::string_view ColNomMacro = "Nom macro dans Word";
inline constexpr std::string_view ColType = "Type";
// Unlike the other column titles, this one and the next are written as single words without spaces
// or accents. Do not confuse it with the constant LargeurMaximaleImage, whose name equals this
// text but whose own text is the readable label with a colon.
inline constexpr std::string_view ColLargeur = "LargeurMaximaleImage";
inline constexpr std::string_view ColCacher = "CacherTableauSiAucuneDonnee";
inline constexpr std::string_view ColAutresZones = "Autres zones de la table de stockage mises à jour"_ansi;
inline constexpr std::string_view ColValeursTransmises = "Valeurs transmises de la fiche";
inline constexpr std::string_view RepBaseModele = "Répertoire de base modèle : "_ansi;
inline constexpr std::string_view NoteDocx =
    "Fichiers de type DOCX à partir de Word 2007 ou avec le patch microsoft pour les versions antérieures"_ansi;
inline constexpr std::string_view DocumentModele = "Document WORD modèle"_ansi;
// The path is split in two: a base directory, then a relative directory with the file name. This
// button covers the second part for the model; BoutonFinal does so for the merged document.
inline constexpr std::string_view BoutonModele = "Répertoire relatif + Nom document modèle"_ansi;
inline constexpr std::string_view RepBaseFinal = "Répertoire de base final :"_ansi;
inline constexpr std::string_view NouveauDocument = "Nouveau document WORD généré après fusion"_ansi;
inline constexpr std::string_view BoutonFinal = "Répertoire relatif + Nom document final"_ansi;
// Shows the relative part with its leading slash. Placed after a base such as C:/docs, it gives
// C:/docs/destination/test.docx.
inline constexpr std::string_view ExempleFinal = "Ex: '/destination/test.docx'";
inline constexpr std::string_view TableModele = "Table contenant le document Word MODELE :";
inline constexpr std::string_view ChampModele = "Champ contenant le document Word MODELE :";
inline constexpr std::string_view CleModele = "Clé de recherche du document Word MODELE :"_ansi;
inline constexpr std::string_view TypeMaj = "Type";
// Two ways to store a merged document in a field: write it into the current record, or create a
// record in another table. The second is where a storage table has to be named.
inline constexpr std::string_view MajFicheCourante = "Mettre à jour la fiche courante"_ansi;
inline constexpr std::string_view CreerEnregistrement = "Créer un enregistrement dans une autre table"_ansi;
inline constexpr std::string_view ChampContenuFichier = "Champ contenu fichier :";
inline constexpr std::string_view TableStockage = "Table de stockage du document :";
inline constexpr std::string_view BoutonNomFichier = "Nom fichier";
inline constexpr std::string_view FmtSuppressionMacro = "Confirmer la suppression de la macro <%s>";
// Same question as FmtSuppressionDe but without the colon, and likewise with a single %s for the
// item name.
inline constexpr std::string_view FmtSuppressionZone = "Confirmer la suppression de <%s>";
// The wording of these refusals follows the arrangements. Base directory and relative name fit a
// model kept in a directory (0 and 2); table, field and search key fit a model kept in a field (1
// and 3).
inline constexpr std::string_view RepModeleObligatoire = "Répertoire de base modèle obligatoire"_ansi;
inline constexpr std::string_view NomModeleObligatoire = "Répertoire relatif + nom du document modèle obligatoire"_ansi;
inline constexpr std::string_view TableModeleObligatoire = "Table contenant le document Word modèle obligatoire"_ansi;
inline constexpr std::string_view ChampModeleObligatoire = "Champ contenant le document Word modèle obligatoire"_ansi;
inline constexpr std::string_view CleModeleObligatoire = "Clé de recherche du document Word modèle obligatoire"_ansi;
// For the merged document the split differs: directory and name fit arrangements 0 and 3, while
// destination table and field fit 1 and 2. With arrangement 2, for example, the model is checked
// by its directory and the result by its field.
inline constexpr std::string_view RepFusionneObligatoire = "Répertoire de base fusionné obligatoire"_ansi;
inline constexpr std::string_view NomFusionneObligatoire = "Répertoire relatif + nom du document fusionné obligatoire"_ansi;
inline constexpr std::string_view TableDestinationObligatoire = "Table de destination du document Word fusionné obligatoire"_ansi;
inline constexpr std::string_view ChampDestinationObligatoire = "Champ de destination du document Word fusionné obligatoire"_ansi;
} // namespace textes::documents
