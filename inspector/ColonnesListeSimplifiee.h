#pragma once
// The columns of a standard list as the simplified list wizard shows them: column i pairs the
// i-th zone of the heading row with the i-th zone of the body row. The wizard edits copies of
// the zones (no design control) and, on OK, hands them back to the two rows. Texts are 8-bit.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TGestionnaireBDD;
class TStructFenetreIntegree;
class TTableauZoneType;
class TtplBlocQRB;

struct TStructUneColonneAssistant {
    // The column owns its two zones until Place hands them over.
    TStructUneColonneAssistant(std::unique_ptr<TTableauZoneType> entete, std::unique_ptr<TTableauZoneType> corps);
    ~TStructUneColonneAssistant();
    TStructUneColonneAssistant(const TStructUneColonneAssistant&) = delete;
    TStructUneColonneAssistant& operator=(const TStructUneColonneAssistant&) = delete;

    // Puts another zone in the heading (`entete`) or body place; the one it replaces is destroyed.
    void Remplace(bool entete, std::unique_ptr<TTableauZoneType> zone);
    // Lists the two zones on the rows' surfaces, which own them from now on.
    void Place(TStructFenetreIntegree& entete, TStructFenetreIntegree& corps);

    TTableauZoneType* Entete;   // a label or an image; set by the column
    TTableauZoneType* Corps;    // a label, an image or a field; set by the column

private:
    std::unique_ptr<TTableauZoneType> entete_, corps_;   // null once placed
};
using TColonnesAssistant = std::vector<std::unique_ptr<TStructUneColonneAssistant>>;

// A copy without control of a label, image or field zone (position, size and identifier kept);
// null for a zone of another kind.
std::unique_ptr<TTableauZoneType> CopieZoneColonne(const TTableauZoneType& zone);
// A new zone of that kind (a label, an image or a field) on the surface data and block.
std::unique_ptr<TTableauZoneType> NouvelleZoneColonne(std::uint16_t type, TStructFenetreIntegree* surface,
                                                      TtplBlocQRB* bloc);

// One column per zone of the body row: copies of the body zone and of the heading zone at the same
// place (a new empty label when the heading row is shorter); a system zone becomes invisible.
// Zones of other kinds get no column.
TColonnesAssistant LitColonnes(TStructFenetreIntegree& entete, TStructFenetreIntegree& corps, TtplBlocQRB* bloc);

// The column but `sauf` whose body bears the identifier `id` (compared without regard to case): a
// list shows a column once. Null when there is none or `id` is empty.
const TStructUneColonneAssistant* ColonneDuCorps(const TColonnesAssistant& colonnes, std::string_view id,
                                                 const TStructUneColonneAssistant* sauf = nullptr);

// The texts of a column's row: title, body identifier, body type name, body task, width and
// height ("auto" for 0).
std::array<std::string, 6> TextesColonne(const TStructUneColonneAssistant& c);
// The first-language text of a label heading; "[IMAGE]" for an image; empty otherwise.
std::string TitreColonne(const TTableauZoneType* entete);
// Sets the first-language text of a label heading; nothing for another kind.
void FixeTitreColonne(TTableauZoneType* entete, const std::string& titre);

// Destroys the zones of both rows and lists the columns' zones in their place (the columns no
// longer own them). True when a body names a virtual field of `bdd` whose query holds "#[".
bool RemplaceZones(TColonnesAssistant& colonnes, TStructFenetreIntegree& entete, TStructFenetreIntegree& corps,
                   const TGestionnaireBDD* bdd);
// Writes the list settings of OK into the block's own tpl_config: "StyleLigneCorps" (removed when
// empty) and, for a sub-formula column, "ChargementListeDiffere=1" unless the list is loaded with
// its tab or already deferred. True when deferred loading was switched on.
bool AppliqueReglagesListe(TtplBlocQRB& bloc, const std::string& styleLigneCorps, bool sousFormule);
