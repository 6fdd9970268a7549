/*
 * Supplies the fixed French wording for editors that geocode addresses, locate a position, or show
 * one point or a list of points on a map. The texts are compile-time std::string_view constants
 * with no logic, so callers pick one and pass it on without owning or freeing anything. Accented
 * texts go through the _ansi literal operator, which the using-directive brings into scope;
 * unaccented ones are ordinary literals. Being inline, the constants can be included from several
 * source files and still be one object each.
 */
#pragma once
// The French texts of the map task editors, 8-bit.
#include "platform/TexteAnsi.h"

namespace textes::cartes {
using namespace plat::litteraux;

// Window captions.
inline constexpr std::string_view TitrePositionCourante = "Localisation position courante";
// The accent is the reason for the suffix. Without it the view would hold the compiler's ordinary
// literal encoding, for example two bytes for é under UTF-8, instead of the 8-bit form. A new text
// with an accent needs the suffix too. Since the constant is constexpr, the characters it views
// must have static storage, so the view stays valid for the whole run.
inline constexpr std::string_view TitreGeocodage = "Google Maps -Géocodage des adresses d'une table"_ansi;
inline constexpr std::string_view TitreGeocodagePonctuel = "Google Maps - Géolocalisation d'une adresse "_ansi;
inline constexpr std::string_view TitreUnPoint = "Affichage d'une adresse dans Google Maps";
inline constexpr std::string_view TitrePointsListe =
    "Affichage des adresses sous forme de points dans Google Maps selon une liste";

// Refusals and notices.
inline constexpr std::string_view TableObligatoire = "Nom de la table obligatoire";
inline constexpr std::string_view LatitudeObligatoire = "Zone Latitude obligatoire";
inline constexpr std::string_view LongitudeObligatoire = "Zone Longitude obligatoire";
inline constexpr std::string_view ConteneurObligatoire = "Conteneur GoogleMaps obligatoire";
inline constexpr std::string_view ListeObligatoire = "Nom de liste obligatoire";
// The limit appears here as words, not as a constant: 23 intermediate points plus origin and
// destination make 25 in all. Code that checks the count must change together with this sentence.
// Adjacent pieces are joined before the literal operator is called, so the one suffix at the end
// covers the whole text.
inline constexpr std::string_view MaximumItineraire =
    "En mode itinéraire, le nombre maximum de points intermédiaires autorisés par GoogleMaps est 23 (sans compter "
    "l'origine et la destination)"_ansi;

// Zones of a point.
inline constexpr std::string_view ZoneLatitudePoint = "Zone contenant la latitude du point :";
inline constexpr std::string_view ZoneLongitudePoint = "Zone contenant la longitude du point :";
inline constexpr std::string_view ZoneLatitude = "Zone contenant la latitude :";
inline constexpr std::string_view ZoneLongitude = "Zone contenant la longitude :";

// Geocoding.
inline constexpr std::string_view NomTable = "Nom table :";
inline constexpr std::string_view RequeteUtilisateur = "Requête utilisateur"_ansi;
inline constexpr std::string_view FiltreFixe = "Filtre fixe";
inline constexpr std::string_view AdresseAGeocoder = "Adresse à géocoder"_ansi;
inline constexpr std::string_view GeocodageSilencieux =
    "Géocodage silencieux (aucune fenêtre avec adresses géocodées affichée en fin de traitement)"_ansi;
// Announces zones that receive the result. The short latitude and longitude labels that follow
// therefore name outputs, unlike the "Zone contenant" labels, which name zones that hold a
// coordinate.
inline constexpr std::string_view ResultatGeolocalisation =
    "Le résultat de la géolocalisation sera affiché dans les zones ci-dessous"_ansi;
inline constexpr std::string_view ZoneLatitudeCourte = "Zone latitude :";
inline constexpr std::string_view ZoneLongitudeCourte = "Zone longitude :";
inline constexpr std::string_view InfosFacultatives = "Informations complémentaires facultatives"_ansi;
inline constexpr std::string_view ZoneQualite = "Zone qualité géocodage :"_ansi;
inline constexpr std::string_view ZoneAdresseGeocodee = "Zone adresse géocodée :"_ansi;

// Map display.
inline constexpr std::string_view InformationAffichee = "Information affichée"_ansi;
inline constexpr std::string_view FenetreAffichage = "Fenêtre d'affichage de la carte"_ansi;
inline constexpr std::string_view ConteneurIntegre = "Conteneur intégré"_ansi;
inline constexpr std::string_view FenetreExterne = "Fenêtre externe"_ansi;
// textes::documents has a constant of the same name with a shorter text. Code that imports both
// namespaces must qualify the name, or the lookup is ambiguous.
inline constexpr std::string_view ObjetConteneur = "Objet conteneur Google Maps :";
inline constexpr std::string_view Coordonnees = "Coordonnées"_ansi;
inline constexpr std::string_view LatitudeLongitude = "Latitude/Longitude";
inline constexpr std::string_view AdresseComplete = "Adresse complète"_ansi;
inline constexpr std::string_view StreetViewClic = "Accès à la vue réelle de la rue après clic sur le point"_ansi;
inline constexpr std::string_view FacteurZoom = "Facteur de zoom de la carte :";
inline constexpr std::string_view InfosAuChargement = "Informations affichées dès le chargement de la carte"_ansi;
inline constexpr std::string_view TypeCarte = "Type de carte";
inline constexpr std::string_view PlanSeul = "Plan seul";
inline constexpr std::string_view PlanSatellite = "Plan et satellite";
inline constexpr std::string_view SatelliteSeul = "Satellite seul";
inline constexpr std::string_view PlanRelief = "Plan et relief";

// Points of a list.
inline constexpr std::string_view NomListe = "Nom de la liste :";
inline constexpr std::string_view NombrePoints = "Nombre maximum de points traités :"_ansi;
inline constexpr std::string_view BulleChaquePoint = "Contenu de la bulle d'informations pour chaque point";
inline constexpr std::string_view BullesAuChargement =
    "Bulles d'informations des points affichées dès le chargement de la carte"_ansi;
inline constexpr std::string_view TypeTraitementCarte = "Type de traitement appliqué"_ansi;
inline constexpr std::string_view ModePoints = "Mode points";
inline constexpr std::string_view ModeItineraire = "Mode itinéraire"_ansi;
inline constexpr std::string_view ModeStatistique = "Mode statistique";
inline constexpr std::string_view StreetViewActif = "Street View actif";
inline constexpr std::string_view PointReference = "Point de référence"_ansi;
inline constexpr std::string_view CerclePointReference = "Tracer un cercle autour du point de référence"_ansi;
// This radius is worded in kilometres, while the two statistic radii below are in metres: 2 here
// is the same length as 2000 there. A value moved between them needs converting.
inline constexpr std::string_view ZoneRayon = "Zone contenant le rayon du cercle :(en kilomètres)"_ansi;
inline constexpr std::string_view PointDepart = "Affichage du point de départ (hors liste)"_ansi;
inline constexpr std::string_view PointArrivee = "Affichage du point de d'arrivée (hors liste)"_ansi;
inline constexpr std::string_view BulleInformations = "Bulle d'informations";
inline constexpr std::string_view CalculItineraire = "Calcul de l'itinéraire"_ansi;
// Alternative to the automatic optimisation below: here the order of the list decides the route,
// so points A, B, C are visited as A, B, C.
inline constexpr std::string_view ItineraireOrdre = "Itinéraire établi selon l'ordre des points dans la liste"_ansi;
inline constexpr std::string_view ItineraireOptimise = "Optimisation automatique de l'itinéraire"_ansi;
inline constexpr std::string_view ColonneNumerique = "Colonne numérique analysée :"_ansi;
// Bounds the circle drawn for the smallest value of the analysed column; its partner below does
// the same for the largest. Both are in metres.
inline constexpr std::string_view RayonMinimal = "Rayon du cercle de la valeur minimale (mètres) :"_ansi;
inline constexpr std::string_view RayonMaximal = "Rayon du cercle de la valeur maximale (mètres) :"_ansi;
inline constexpr std::string_view NoteStatistique =
    "Des cercles de taille proportionnelle à la colonne numérique analysée sont tracés pour chaque point"_ansi;

} // namespace textes::cartes
