/*
 * Defines the fixed texts by which the zones and the object inspector agree on a row: its caption,
 * its type and, for some rows, what its cell shows. Each constant is a compile-time view of a
 * literal that _ansi puts into the 8-bit code page, so nothing is allocated and start-up order
 * does not matter. Both sides have to use the same constant: an "é" takes two bytes in UTF-8 but
 * one here, so a plain literal would not compare equal. Beside whole texts there are lists joined
 * by ";", prefixes that match only the start of a text, and formats to fill in.
 */
#pragma once
// Texts of the object inspector's rows, which the zones fill, in the 8-bit code page in which
// rows are compared (platform/TexteAnsi.h). The value editors' texts are in
// inspector/TextesEditeurs.h.
#include "platform/TexteAnsi.h"

namespace textes::inspecteur {
using namespace plat::litteraux;

// The grid.
inline constexpr std::string_view TitreFenetre = "Propriétés"_ansi;
inline constexpr std::string_view EnteteParametres = "Paramètres"_ansi;
inline constexpr std::string_view EnteteValeurs = "Valeurs"_ansi;
inline constexpr std::string_view BoutonOk = "Ok"_ansi;
inline constexpr std::string_view BoutonAnnuler = "Annuler"_ansi;
inline constexpr std::string_view BoutonEditeur = "..."_ansi;
inline constexpr std::string_view TitreControleSaisie = "Contrôle de saisie"_ansi;
inline constexpr std::string_view TitreInformation = "Information"_ansi;
inline constexpr std::string_view Oui = "Oui"_ansi;
inline constexpr std::string_view Non = "Non"_ansi;
// The items repeat Oui and Non letter for letter. Respelling one without the other would leave a
// value picked from the list that no longer equals its constant.
inline constexpr std::string_view ChoixOuiNon = "Oui;Non"_ansi;

// Captions that the inspector and its editors look up.
inline constexpr std::string_view Identifiant = "Identifiant"_ansi;
inline constexpr std::string_view TablesBDD = "Tables BDD"_ansi;
// Singular, where the caption above is plural. Both begin with "Table", so a lookup must compare
// the whole caption.
inline constexpr std::string_view TableBDD = "Table BDD"_ansi;
inline constexpr std::string_view RepertoireTraitements = "Répertoire des traitements"_ansi;
// Rows whose values depend on the identifier; cleared on OK while it is empty.
inline constexpr std::string_view NomLien = "Nom lien"_ansi;
inline constexpr std::string_view FormuleCreation = "Formule création"_ansi;
inline constexpr std::string_view FormuleToujours = "Formule toujours"_ansi;
inline constexpr std::string_view StyleCreation = "Style création"_ansi;
inline constexpr std::string_view StyleToujours = "Style toujours"_ansi;
inline constexpr std::string_view NomAide = "Nom aide"_ansi;
// Caption prefixes of the per-language rows.
inline constexpr std::string_view PrefixeBulleAide = "Bulle d'aide"_ansi;
// A caption such as "Indicateur de saisie (FR)" is not equal to this text, but its first 20
// characters are; per-language rows are therefore recognised by their start.
inline constexpr std::string_view PrefixeIndicateurSaisie = "Indicateur de saisie"_ansi;

// Type texts of the typed rows.
inline constexpr std::string_view TypeFichier = "Fichier"_ansi;
inline constexpr std::string_view TypeDossier = "Dossier"_ansi;
inline constexpr std::string_view TypeFonte = "Fonte"_ansi;
inline constexpr std::string_view TypeCouleur = "Couleur"_ansi;
// The same word is also a row caption, champ::Formule. This one names the kind of a row and that
// one labels a row, so a new label there must not change the type here.
inline constexpr std::string_view TypeFormule = "Formule"_ansi;
inline constexpr std::string_view TypeMonoTable = "Mono-Table"_ansi;
// The final "s" counts: the single-table type ends in "Table", this one in "Tables".
inline constexpr std::string_view TypeMultiTables = "Multi-Tables"_ansi;
// Hyphenated, whereas the type texts of several words that follow are run together. The hyphens
// are part of the text to match.
inline constexpr std::string_view TypeTraitementsLiesSauvegarde = "Traitements-Lies-Sauvegarde"_ansi;
inline constexpr std::string_view TypeAide = "Aide"_ansi;
inline constexpr std::string_view TypeCombo = "Combo"_ansi;
// Types need a comparison of the whole text. "Lien" also starts "LienSauvegardeAutomatique" and
// "LienFichierQrbCharge", just as "Requete" starts "RequeteAvanceeSQL" and "Tri" starts
// "TriDeplacementMagnetoscope"; a test of the start alone would confuse them.
inline constexpr std::string_view TypeLien = "Lien"_ansi;
inline constexpr std::string_view TypeShortCut = "ShortCut"_ansi;
inline constexpr std::string_view TypeStyleAssocie = "StyleAssocie"_ansi;
inline constexpr std::string_view TypeLienSauvegardeAutomatique = "LienSauvegardeAutomatique"_ansi;
inline constexpr std::string_view TypeLienFichierQrbCharge = "LienFichierQrbCharge"_ansi;
inline constexpr std::string_view TypeInitialisationCleParent = "InitialisationCleParent"_ansi;
inline constexpr std::string_view TypeIdZone = "IdZone"_ansi;
inline constexpr std::string_view TypeRequete = "Requete"_ansi;
inline constexpr std::string_view TypeTri = "Tri"_ansi;
inline constexpr std::string_view TypeTriDeplacementMagnetoscope = "TriDeplacementMagnetoscope"_ansi;
inline constexpr std::string_view TypeRegroupement = "Regroupement"_ansi;
inline constexpr std::string_view TypeFiltreFixeBDD = "FiltreFixeBDD"_ansi;
// Contains the whole of TypeRegroupement, so a substring search for that type would find this one
// too.
inline constexpr std::string_view TypeFiltreRegroupementBDD = "FiltreRegroupementBDD"_ansi;
inline constexpr std::string_view TypeExpressionSQL = "ExpressionSQL"_ansi;
inline constexpr std::string_view TypeRequeteAvanceeSQL = "RequeteAvanceeSQL"_ansi;
inline constexpr std::string_view TypeGraphes = "Graphes"_ansi;
inline constexpr std::string_view TypeListeStandardSaisieSimplifiee = "ListeStandardSaisieSimplifiee"_ansi;
inline constexpr std::string_view TypeBoutonsMemoHTML = "BoutonsMemoHTML"_ansi;
inline constexpr std::string_view TypeControleUnicite = "ControleUnicite"_ansi;
inline constexpr std::string_view TypeFichiersExclusAccesQRb = "FichiersExclusAccesQRb"_ansi;
inline constexpr std::string_view TypeParametreSaisieSimplifieeListe = "ParametreSaisieSimplifieeListe"_ansi;
inline constexpr std::string_view TypeParametresFichierUploade = "ParametresFichierUploade"_ansi;
inline constexpr std::string_view TypeParametresImages = "ParametresImages"_ansi;
inline constexpr std::string_view TypeParametresImageFondBouton = "ParametresImageFondBouton"_ansi;
inline constexpr std::string_view TypeProprietesRadio = "ProprietesRadio"_ansi;

// Refusals of the "..." button; %s: the field, then the entry table.
inline constexpr std::string_view MsgIdentifiantManquant = "Veuillez paramétrer un \"Identifiant\""_ansi;
inline constexpr std::string_view MsgTableManquante = "Veuillez paramétrer une \"table\""_ansi;
inline constexpr std::string_view MsgIdentifiantPasChamp = "\"Identifiant\" de type champ obligatoire"_ansi;
// NOM and CLIENT give "Le champ <NOM> n'appartient pas à la table définie pour la saisie :
// <CLIENT>". The sentence makes sense only when a table is set and the identifier is a field, the
// cases the three refusals above deal with.
inline constexpr std::string_view FmtChampHorsTable =
    "Le champ <%s> n'appartient pas à la table définie pour la saisie : <%s>"_ansi;

// Cell texts given by the dispatch; %s: the table, three times.
inline constexpr std::string_view PrefixeFiltreAuto = "AUTO :"_ansi;
// With CLIENT passed three times the cell reads "AUTO : CLIENT.ID_CLIENT = {ID_CLIENT}". Each %s
// consumes its own argument, so passing the table once is not enough. The result begins with
// PrefixeFiltreAuto; change both together or the prefix stops matching.
inline constexpr std::string_view FmtFiltreAuto = "AUTO : %s.ID_%s = {ID_%s}"_ansi;
inline constexpr std::string_view SauvegardeAutomatique = "SauvegardeAutomatique"_ansi;
// Same characters as TypeLienFichierQrbCharge, but used as a cell text. The pair is not a general
// pattern: SauvegardeAutomatique lacks the "Lien" that its type text starts with.
inline constexpr std::string_view LienFichierQrbCharge = "LienFichierQrbCharge"_ansi;
inline constexpr std::string_view FichierDansTable = "Fichier encapsulé dans la table"_ansi;
inline constexpr std::string_view FichierDansRepertoire = "Fichier dans un répertoire"_ansi;
inline constexpr std::string_view ImageAutreTable = "Image encapculée dans un champ d'une autre table"_ansi;
inline constexpr std::string_view ImageVariableRepertoire = "Image variable dans un répertoire défini"_ansi;
// The trailing blank belongs to the prefix, so a name can be appended directly: "logo.png" gives
// "Image fixe : logo.png".
inline constexpr std::string_view PrefixeImageFixe = "Image fixe : "_ansi;
inline constexpr std::string_view ImageUrl = "Image url"_ansi;
inline constexpr std::string_view ImageTableCourante = "Image encapsulée dans un champ de la table courante"_ansi;
inline constexpr std::string_view Aucune = "Aucune"_ansi;

} // namespace textes::inspecteur
