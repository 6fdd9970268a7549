#pragma once
// What the map task editors offer of the current QRB: its value zones, the container zones of its
// design surfaces, its list screens and a list's numeric columns; and the reading of a stored
// radio-group index.
#include <string>
#include <string_view>
#include <vector>

class TStructureQRB;
class TtplBlocQRB;

namespace cartes {

// The value zones of the forms of the screens of type 2, 3 and 5 (no label, picture or
// file-list zone), each identifier once, sorted byte-wise. None without a document.
std::vector<std::string> ZonesValeurs(const TStructureQRB* doc);
// Every tpl_traitement block in document order (tab books and tabs included), with its
// TypeTraitement read as a whole number; blocks without TypeTraitement are left out.
struct TEcran {
    TtplBlocQRB* Bloc;
    int Type;
};
std::vector<TEcran> Ecrans(const TStructureQRB* doc);
// Identifiers of the container zones (1006) placed directly on the design surface of every form
// of the screens of type 5 or 2, in block order; forms without a design window give none, and
// an identifier may come twice.
std::vector<std::string> ConteneursCarte(const TStructureQRB* doc);
// NomCle of every list screen (type 0 or 1), in block order; "" for a screen without one.
std::vector<std::string> ListesCarte(const TStructureQRB* doc);
// Identifiers of the database-field zones (1008) placed directly on the design surface of the
// second form of the screen `nomCle`; none when that screen, its second form or the form's
// design window is missing.
std::vector<std::string> ColonnesNumeriques(const TStructureQRB* doc, std::string_view nomCle);
// A stored radio-group index: a whole number from 0 to `nombre` - 1, else `defaut` (an empty
// text, a text that is not a whole number, a number out of range).
int IndiceStocke(std::string_view texte, int nombre, int defaut = 0);

} // namespace cartes
