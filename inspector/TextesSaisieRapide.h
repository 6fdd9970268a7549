/*
 * Provides the wording of the quick-entry form and of its input-object window as compile-time
 * views. Captions that belong to a series are kept in arrays, where an entry is reached by its
 * position, so the order of the entries matters as much as their words. Accented texts carry the
 * _ansi suffix; the telephony macro names are plain ASCII literals, whose bytes are the same in
 * the 8-bit code page.
 */
#pragma once
// The French texts of the quick-entry dialogs (form and input object), in the 8-bit code page
// of the model (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::saisierapide {
using namespace plat::litteraux;

// The form.
inline constexpr std::string_view Titre = "Saisie rapide"_ansi;
inline constexpr std::string_view ListeZones = "Liste des zones"_ansi;
inline constexpr std::string_view ColonneNom = "Nom de la zone"_ansi;
inline constexpr std::string_view ColonneType = "Type de zone"_ansi;
inline constexpr std::string_view ColonneLibelle = "libellé"_ansi;
inline constexpr std::string_view Ajouter = "Ajouter"_ansi;
inline constexpr std::string_view Modifier = "Modifier"_ansi;
inline constexpr std::string_view Supprimer = "Supprimer"_ansi;
inline constexpr std::string_view EnregistrementFiche = "Enregistrement de la fiche"_ansi;
inline constexpr std::string_view ChargementFiche = "Chargement de la fiche"_ansi;
inline constexpr std::string_view OK = "OK"_ansi;
inline constexpr std::string_view Annuler = "Annuler"_ansi;
inline constexpr std::string_view TitreSuppression = "Suppression"_ansi;
// %s: the object's key name.
inline constexpr std::string_view FmtConfirmeSuppression = "Confirmer la suppression de l'objet <%s>"_ansi;

// The object.
inline constexpr std::string_view TitreObjet = "Zone de saisie"_ansi;
inline constexpr std::string_view Type = "Type :"_ansi;
// An entry's index follows its place: "Alpha-numérique" is 0, "Combo" is 4 and "Mémo" is 6. An
// insertion in the middle shifts the entries after it, so code that works with these indexes has
// to change with it.
inline constexpr std::string_view ChoixTypes[] = {"Alpha-numérique"_ansi, "Date"_ansi, "Numérique"_ansi, "Heure"_ansi,
                                                  "Combo"_ansi, "Case à cocher"_ansi, "Mémo"_ansi};
inline constexpr std::string_view NomCle = "Nom clé :"_ansi;
inline constexpr std::string_view LibelleAssocie = "Libellé associé :"_ansi;
inline constexpr std::string_view Obligatoire = "Zone obligatoire"_ansi;
inline constexpr std::string_view TableAide = "Table d'aide associée"_ansi;
inline constexpr std::string_view ParametresCombo = "Paramètres combo"_ansi;
inline constexpr std::string_view ParametresTableAide = "Paramètres table d'aide"_ansi;
inline constexpr std::string_view Table = "Table :"_ansi;
inline constexpr std::string_view TablesCiblees = "Tables ciblées"_ansi;
// Index i holds the caption of displayed column i + 1: Colonnes[0] has no number, Colonnes[2]
// reads "Colonne affichée 3 :".
inline constexpr std::string_view Colonnes[] = {"Colonne affichée :"_ansi, "Colonne affichée 2 :"_ansi,
                                                "Colonne affichée 3 :"_ansi, "Colonne affichée 4 :"_ansi};
// Index 0 is the absence of a sort, 1 ascending, 2 descending.
inline constexpr std::string_view ChoixTris[] = {"Aucun tri"_ansi, "Tri ascendant"_ansi, "Tri descendant"_ansi};
inline constexpr std::string_view ColonneStockage = "Colonne stockage :"_ansi;
inline constexpr std::string_view FiltreFixe = "Filtre fixe"_ansi;
inline constexpr std::string_view ValeurVide = "Valeur vide autorisée"_ansi;
inline constexpr std::string_view ValeurInitialisation = "Valeur initialisation"_ansi;
inline constexpr std::string_view CacherSi = "Cacher si"_ansi;
inline constexpr std::string_view InhibeSi = "Inhibé si"_ansi;
// A whole message, unlike NomCle, which is the label of the key name.
inline constexpr std::string_view NomCleObligatoire = "Nom clé obligatoire"_ansi;
inline constexpr std::string_view TitreInformation = "Information"_ansi;

// The telephony call's values, offered to formulas and filters in telephony mode.
inline constexpr std::string_view MacrosAppel[] = {"NO-TELEPHONE-APPELANT", "IDENTIFIANT-FICHE", "TABLE",
                                                   "TRAITEMENT-QRB"};
inline constexpr std::string_view LibelleAppelCTI = "Appel CTI"_ansi;

// The record task's stand-in editor.
inline constexpr std::string_view FichierPHP = "Fichier php :"_ansi;
inline constexpr std::string_view ZonesTransmises = "Zones transmises :"_ansi;

} // namespace textes::saisierapide
