#pragma once
// The French texts of the button zone (captions, sections, choices), in the 8-bit code page of
// the model (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"
#include "inspector/Textes.h"
#include "zones/Textes.h"

namespace textes::zones::bouton {
using namespace plat::litteraux;

// Caption of a new button.
inline constexpr std::string_view TexteDefaut = "Bouton"_ansi;
inline constexpr std::string_view SectionTexte = "Texte du bouton"_ansi;
// %s: the language code.
inline constexpr std::string_view FmtTexte = "Texte (%s)"_ansi;
inline constexpr std::string_view PrefixeTexte = "Texte"_ansi;
inline constexpr std::string_view ImageFond = "Image de fond"_ansi;
// Shown by the picture row without a picture, and by the upload row (as its editor shows them).
using textes::inspecteur::Aucune;
inline constexpr std::string_view CoefZoom = "Coefficient Zoom Smartphone (ex: 1.25 = +25%)"_ansi;
inline constexpr std::string_view SectionUpload = "Paramètres de téléchargement des fichiers"_ansi;
inline constexpr std::string_view Parametres = "Paramètres"_ansi;
using textes::inspecteur::FichierDansTable;
using textes::inspecteur::FichierDansRepertoire;
using textes::zones::IgnorerInhiberSi;
inline constexpr std::string_view ToucheRaccourci = "Touche raccourci clavier"_ansi;
inline constexpr std::string_view SectionTache = "Exécution d'une tâche si clic"_ansi;
inline constexpr std::string_view NomTache = "Nom de la tâche"_ansi;
inline constexpr std::string_view SectionAide = "Affichage d'une table d'aide si clic"_ansi;
inline constexpr std::string_view NomAide = "Nom aide"_ansi;
// Inspector caption of an upload button (a normal one shows the type's display name).
inline constexpr std::string_view TitreUpload = "Bouton téléchargement de fichiers"_ansi;

} // namespace textes::zones::bouton
