#pragma once
// Texts of the plug-in windows.
#include <string_view>

#include "platform/TexteAnsi.h"

namespace textes::plugins {
using namespace plat::litteraux;

inline constexpr std::string_view TitreEditeur = "SDK Vantortool- éditeur code source : "_ansi;
inline constexpr std::string_view ListeFonctions = "Liste des fonctions"_ansi;
inline constexpr std::string_view Aide = "Aide"_ansi;
inline constexpr std::string_view ChaineACrypter = "Chaîne de caractère à crypter"_ansi;
inline constexpr std::string_view FonctionCryptage = "Fonction de cryptage"_ansi;
inline constexpr std::string_view ModificationEnCours = "Modification en cours"_ansi;
inline constexpr std::string_view Appliquer = "Appliquer"_ansi;
inline constexpr std::string_view Rechercher = "Rechercher"_ansi;
inline constexpr std::string_view Remplacer = "Remplacer"_ansi;
inline constexpr std::string_view RemplacerTout = "Remplacer tout"_ansi;
inline constexpr std::string_view Suivant = "Suivant"_ansi;
inline constexpr std::string_view Fermer = "Fermer"_ansi;
inline constexpr std::string_view TexteCherche = "Texte à rechercher :"_ansi;
inline constexpr std::string_view RemplacerPar = "Remplacer par :"_ansi;
inline constexpr std::string_view RespecterCasse = "Respecter la casse"_ansi;
inline constexpr std::string_view TexteNonTrouve = "Texte non trouvé"_ansi;
inline constexpr std::string_view EcritureImpossible = "Écriture impossible dans %s"_ansi;
inline constexpr std::string_view LectureImpossible = "Lecture impossible du fichier <%s>"_ansi;

} // namespace textes::plugins
