#pragma once
// The French texts of the database-field zone and of its list-column rows (captions, choices,
// quick-search operators), in the 8-bit code page of the model (platform/TexteAnsi.h). Captions
// it shares with the text-label and input zones come from there.
#include <array>
#include <string_view>

#include "platform/TexteAnsi.h"
#include "zones/TextesLibelleSaisie.h"

namespace textes::zones::champ {
using namespace plat::litteraux;

using texte::Alignement;
using texte::AlignementSpecifique;
using texte::AlphaNumerique;
using texte::AutresFormules;
using texte::BordureBas;
using texte::BordureDroite;
using texte::BordureGauche;
using texte::BordureHaut;
using texte::Centre;
using texte::ChoixAlignement;
using texte::ChoixAlignementSpecifique;
using texte::CouleurFond;
using texte::CouleurTexte;
using texte::Date;
using texte::Droite;
using texte::FormulesExistantes;
using texte::Gauche;
using texte::Heure;
using texte::NomTache;
using texte::Numerique;
using texte::Police;
using texte::SectionTacheClic;
using texte::SpecifiquesObjet;

// Screen texts of the control.
inline constexpr std::string_view NomChampDefaut = "Nom champ"_ansi;

// Rows of the zone's inspector.
inline constexpr std::string_view MultiLignes = "Multi-lignes (obligatoire pour les mémo)"_ansi;
inline constexpr std::string_view Formule = "Formule"_ansi;
inline constexpr std::string_view LienHttp = "Lien http"_ansi;

// Rows of a list column.
inline constexpr std::string_view SaisieSimplifiee = "Paramètre saisie simplifiée"_ansi;
inline constexpr std::string_view OperateurRecherche = "Opérateur recherche rapide"_ansi;
inline constexpr std::string_view SectionVisuel = "Visuel"_ansi;
inline constexpr std::string_view ClasseConditionnelle = "Classe spécifique conditionnelle"_ansi;
inline constexpr std::string_view SectionMemo = "Paramètres d'une colonne de type mémo"_ansi;
inline constexpr std::string_view ConversionHtmlBrut = "Conversion du format html en brut"_ansi;
inline constexpr std::string_view NbCaracteresAffiches = "Nombre de caractères affichés (mémo brut uniquement)"_ansi;
inline constexpr std::string_view Auto = "Auto"_ansi;

// Quick-search operators of a list column: stored code and label shown, in the order offered.
struct TOperateurRecherche {
    std::string_view code;
    std::string_view libelle;
};
inline constexpr std::array<TOperateurRecherche, 14> OperateursRecherche{{
    {"==", "Commence par"_ansi},
    {"!==", "Ne commence pas par"_ansi},
    {"=", "Egal"_ansi},
    {"<>", "Différent de"_ansi},
    {"$", "Contient"_ansi},
    {"!$", "Ne contient pas"_ansi},
    {">", "Supérieur à"_ansi},
    {"<", "Inférieur à"_ansi},
    {"<=", "Inférieur ou égal à"_ansi},
    {">=", "Supérieur ou égal à"_ansi},
    {"Vide", "Vide"_ansi},
    {"Non_vide", "Non vide"_ansi},
    {"Coche", "Coché"_ansi},
    {"Decoche", "Décoché"_ansi},
}};
// The labels above, in that order, joined by ";".
inline constexpr std::string_view ChoixOperateursRecherche =
    "Commence par;Ne commence pas par;Egal;Différent de;Contient;Ne contient pas;Supérieur à;Inférieur à;"
    "Inférieur ou égal à;Supérieur ou égal à;Vide;Non vide;Coché;Décoché"_ansi;

} // namespace textes::zones::champ
