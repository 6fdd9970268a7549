/*
 * Supplies the row captions, choice lists and one message of two zone types: settings such as
 * borders, colours and alignment come first, those of the input zone after them. The
 * database-field header imports many of these names by using-declarations, so a new wording here
 * also changes that zone, and a removed name stops it from compiling. The constants hold no state
 * and need no set-up.
 */
#pragma once
// The French texts of the text-label and input zones (captions, choices, message), in the 8-bit
// code page of the model (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"
#include "zones/Textes.h"

namespace textes::zones::texte {
using namespace plat::litteraux;

inline constexpr std::string_view SpecifiquesObjet = "Paramètres spécifiques de l'objet"_ansi;
inline constexpr std::string_view VisuelSpecifique = "Visuel spécifique"_ansi;
// %s: the language code.
inline constexpr std::string_view FmtTexte = "Texte (%s)"_ansi;
// "Texte (FR)", made from FmtTexte, starts with this prefix, but so does the unrelated caption
// "Texte vide". A test of the start has to exclude TexteVide first.
inline constexpr std::string_view PrefixeTexte = "Texte"_ansi;
inline constexpr std::string_view TexteVide = "Texte vide"_ansi;
using textes::zones::IgnorerInhiberSi;
inline constexpr std::string_view BordureHaut = "Bordure haut"_ansi;
inline constexpr std::string_view BordureBas = "Bordure bas"_ansi;
inline constexpr std::string_view BordureGauche = "Bordure gauche"_ansi;
inline constexpr std::string_view BordureDroite = "Bordure droite"_ansi;
inline constexpr std::string_view SectionTacheClic = "Exécution d'une tâche si clic"_ansi;
inline constexpr std::string_view NomTache = "Nom de la tâche"_ansi;
inline constexpr std::string_view ToucheRaccourci = "Touche raccourci clavier"_ansi;
inline constexpr std::string_view Police = "Police"_ansi;
// Hides the textes::zones constant of the same name inside this namespace, so an unqualified
// CouleurFond here means this one.
inline constexpr std::string_view CouleurFond = "Couleur fond"_ansi;
inline constexpr std::string_view CouleurTexte = "Couleur texte"_ansi;
inline constexpr std::string_view Alignement = "Alignement"_ansi;
inline constexpr std::string_view AlignementSpecifique = "Alignement spécifique"_ansi;
// The items must stay spelled like Gauche, Droite and Centre below.
inline constexpr std::string_view ChoixAlignement = "Gauche;Droite;Centre"_ansi;
// Aucun comes first, which moves the other items by one: Gauche is at position 0 in
// ChoixAlignement but 1 here. A position taken from one list cannot be used in the other.
inline constexpr std::string_view ChoixAlignementSpecifique = "Aucun;Gauche;Droite;Centre"_ansi;
inline constexpr std::string_view Gauche = "Gauche"_ansi;
inline constexpr std::string_view Droite = "Droite"_ansi;
inline constexpr std::string_view Centre = "Centre"_ansi;
inline constexpr std::string_view Aucun = "Aucun"_ansi;
inline constexpr std::string_view ColonneFusionnee = "Colonne fusionnée"_ansi;

// Input zone.
inline constexpr std::string_view IdPdf = "Id pdf (saisir un id identique pour les radios)"_ansi;
inline constexpr std::string_view TypePdf = "Type"_ansi;
// Five items separated by ";". They are written without accents, and a stored or tested value has
// to keep that spelling.
inline constexpr std::string_view ChoixTypePdf = "Saisie;Memo;Signature;Coche;Radio"_ansi;
inline constexpr std::string_view ValeurInitiale = "Valeur initiale"_ansi;
// s6::Numerique has the same name but reads "Caractère numérique"; bringing both namespaces into
// one scope with using-directives makes the bare name ambiguous.
inline constexpr std::string_view Numerique = "Numérique"_ansi;
inline constexpr std::string_view Date = "Date"_ansi;
inline constexpr std::string_view Heure = "Heure"_ansi;
inline constexpr std::string_view AlphaNumerique = "Alpha-numérique"_ansi;
inline constexpr std::string_view AutresFormules = "Autres formules"_ansi;
inline constexpr std::string_view FormulesExistantes = "Formules existantes"_ansi;
inline constexpr std::string_view ConformiteTableAide = "Conformité à une table d'aide"_ansi;
inline constexpr std::string_view MotPasse = "Mot de passe"_ansi;
inline constexpr std::string_view Obligatoire = "Obligatoire"_ansi;
inline constexpr std::string_view LectureSeule = "Lecture seule"_ansi;
// The angle brackets are plain text for the key's name, not a marker to replace.
inline constexpr std::string_view SectionTabulation =
    "Appel automatique d'une table d'aide via la touche du clavier <tabulation>"_ansi;
inline constexpr std::string_view CaptureAutoTableAide = "Id du bouton ou de l'image contenant la table d'aide"_ansi;
inline constexpr std::string_view AideDynamique = "Aide dynamique rapide"_ansi;
inline constexpr std::string_view SectionMemorisation =
    "Paramètres de mémorisation des dernières valeurs saisies (zones mémoire uniquement)"_ansi;
inline constexpr std::string_view MemoriserSaisie = "Mémoriser la dernière saisie"_ansi;
// Differs from SectionTacheClic in its trigger, a change of value instead of a click. Both
// sections can head a NomTache row, so that caption alone does not tell which task is meant.
inline constexpr std::string_view SectionTacheChangement = "Exécution d'une tâche si changement de valeur"_ansi;
inline constexpr std::string_view MsgMemorisation =
    "La mémorisation de la dernière valeur saisie n'est possible que pour les zones de type mémoire"_ansi;

} // namespace textes::zones::texte
