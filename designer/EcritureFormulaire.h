#pragma once
// Writing a form from its design surface: the header style list, the zone lines asked of the
// live zones, and for the first form of a context the duplicate-identifier check and the hidden
// key-field zones. Installed into the QRB writer by InstalleServicesConcepteur.
#include <string>
#include <vector>

class TFormulaireQRB;
class TtplBlocQRB;
class TAdvControle;

// Header style list built from the form's attached surface.
std::string DonneStyleEntete(const TFormulaireQRB& formulaire);
// 1-based rank of the form among the forms of its context; 0 without a context.
int DonneRang(const TFormulaireQRB& formulaire);
// Appends the names of the hidden key fields the form must carry; false when it carries none
// by rule.
bool RecenseChampsCles(const TFormulaireQRB& formulaire, const TtplBlocQRB* traitement, int type,
                       std::vector<std::string>& noms);
// True when the surface inside a container's control (or one nested in it) holds a key-field
// zone with that identifier.
bool ContientZoneCle(TAdvControle* controle, const std::string& nom);
// Gives every container zone of the surface (nested ones included) that holds zones but has no
// identifier a new one, "CONTENEUR" and a number unused in the document, and sets IdContainer of
// the zones it holds; true when an identifier was given.
bool NommeConteneursAnonymes(TFormulaireQRB& formulaire);

// Installs the form writer and the surface census into the QRB document model.
void InstalleServicesConcepteur();
