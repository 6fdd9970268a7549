/*
 * Supplies the wording of the value editors as compile-time string views over static literals.
 * Texts written here pass through the _ansi suffix and hold code-page bytes, not UTF-8, so code
 * that puts them on a Qt widget has to convert them first, as the identifier wizard does with
 * plat::Q. The two common button captions are views taken from the inspector's own texts. Since
 * the constants are inline, several sources can include the header.
 */
#pragma once
// Texts of the colour, font, shortcut, folder and format editors, in the 8-bit code page
// (platform/TexteAnsi.h).
#include "zones/TextesInspecteur.h"

namespace textes::editeurs {
using namespace plat::litteraux;

// Shared captions and titles.
inline constexpr std::string_view Ok = inspecteur::BoutonOk;
// A separate constant from Ok, which follows the inspector's caption; the identifier wizard puts
// this one on its button.
inline constexpr std::string_view OkMajuscules = "OK"_ansi;
// Follows the inspector's caption: a change there also shows in the windows that take the caption
// from here, such as the identifier wizard.
inline constexpr std::string_view Annuler = inspecteur::BoutonAnnuler;
inline constexpr std::string_view TitreApplication = "VantorTool"_ansi;

// Colour dialog; %s: the colour text.
inline constexpr std::string_view TitreCouleur = "Couleur"_ansi;
inline constexpr std::string_view CouleurActive = "Couleur spécifique activée"_ansi;
inline constexpr std::string_view BoutonCouleur = "Couleur"_ansi;
// The angle brackets are part of the message; only %s is replaced, so a new wording must keep
// exactly one.
inline constexpr std::string_view CouleurInvalide = "La couleur <%s> n'est pas valide"_ansi;

// Font dialog.
inline constexpr std::string_view TitrePolice = "Police"_ansi;
inline constexpr std::string_view PoliceActive = "Police spécifique activée"_ansi;
inline constexpr std::string_view LibelleNom = "Nom :"_ansi;
inline constexpr std::string_view LibelleTaille = "Taille :"_ansi;
inline constexpr std::string_view LibelleStyle = "Style :"_ansi;
// In a single-byte code page this is 8 bytes for 8 letters, where UTF-8 would need 9 because of
// the accent.
inline constexpr std::string_view Souligne = "Souligné"_ansi;
inline constexpr std::string_view BoutonCouleurTexte = "Couleur texte"_ansi;
// The four styles are the combinations of italic and bold: neither, italic, bold, both.
// Underlining has its own caption above.
inline constexpr std::string_view StyleStandard = "Standard"_ansi;
inline constexpr std::string_view StyleItalique = "Italique"_ansi;
inline constexpr std::string_view StyleGras = "Gras"_ansi;
inline constexpr std::string_view StyleGrasItalique = "Gras italique"_ansi;

// Shortcut chooser.
inline constexpr std::string_view TitreRaccourci = "Raccourcis clavier"_ansi;
inline constexpr std::string_view AucunRaccourci = "Aucun raccourci"_ansi;
inline constexpr std::string_view RaccourciClavier = "Raccourci clavier"_ansi;
inline constexpr std::string_view NoteRaccourci =
    "Attention certains raccourcis peuvent être utilisés dans votre navigateur et seront prioritaires."_ansi;

// Folder chooser.
inline constexpr std::string_view TitreChoixDossier = "Choix d'un dossier"_ansi;
inline constexpr std::string_view DossierSelectionne = "Dossier sélectionné :"_ansi;

// Specific format dialog.
inline constexpr std::string_view TitreFormat = "Format spécifique"_ansi;
inline constexpr std::string_view FormatDefini = "Format spécifique défini"_ansi;
inline constexpr std::string_view TypeZone = "Type de zone"_ansi;
inline constexpr std::string_view TypeAlpha = "Alpha-numérique"_ansi;
inline constexpr std::string_view TypeNumerique = "Numérique"_ansi;
inline constexpr std::string_view TypeDate = "Date"_ansi;
inline constexpr std::string_view TypeHeure = "Heure"_ansi;
inline constexpr std::string_view TypeDateHeure = "Date/Heure"_ansi;
inline constexpr std::string_view Formats = "Formats"_ansi;
inline constexpr std::string_view Majuscule = "Majuscule"_ansi;
inline constexpr std::string_view Minuscule = "Minuscule"_ansi;
inline constexpr std::string_view PremiereMajuscule = "1ère lettre en majuscule"_ansi;
inline constexpr std::string_view NombreDecimales = "Nombre de décimales :"_ansi;
inline constexpr std::string_view Defaut = "Défaut"_ansi;
inline constexpr std::string_view Monetaire = "Monétaire"_ansi;
inline constexpr std::string_view Pourcentage = "Pourcentage"_ansi;
inline constexpr std::string_view SymboleMonetaire = "Symbole monétaire :"_ansi;
inline constexpr std::string_view PositionSymbole = "Position symbole :"_ansi;
inline constexpr std::string_view Devant = "Devant"_ansi;
inline constexpr std::string_view Derriere = "Derrière"_ansi;
inline constexpr std::string_view SeparateurDecimal = "Séparateur décimal :"_ansi;
inline constexpr std::string_view SeparateurMilliers = "Séparateur milliers"_ansi;
inline constexpr std::string_view VideSiZero = "Affichage une valeur vide si 0"_ansi;
// The angle brackets are literal text, not a mark to be replaced.
inline constexpr std::string_view Espace = "<ESPACE>"_ansi;
inline constexpr std::string_view LibelleFormatDate = "Format de date : (Sous la forme de JJ/MM/AAAA)"_ansi;
// MM means minutes here, while in the date pattern above it means the month.
inline constexpr std::string_view LibelleFormatHeure = "Format d'heure : (Sous la forme de HH:MM:SS)"_ansi;
// Lower-case hh:mm:ss keeps the minutes apart from the month MM: 5 March 2024 at 14:07:09 reads
// 05/03/2024 14:07:09.
inline constexpr std::string_view LibelleFormatDateHeure =
    "Format de date/heure : (Sous la forme de JJ/MM/AAAA hh:mm:ss)"_ansi;
// Refusals of the format dialog.
inline constexpr std::string_view SymboleNonRenseigne = "Symbole monétaire non renseigné"_ansi;
// Like the other refusals, a complete message without %s that can be shown as it stands.
inline constexpr std::string_view DateNonRenseignee = "Format date non renseigné"_ansi;
inline constexpr std::string_view HeureNonRenseignee = "Format heure non renseigné"_ansi;
inline constexpr std::string_view DateHeureNonRenseignee = "Format date/heure non renseigné"_ansi;

} // namespace textes::editeurs
