#pragma once
// The multi-user zone: the users of the application (records of sys_users) in multi-user mode,
// with a fixed filter and a fixed sort. A design surface holds at most one; it is never copied.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLMultiUsers : public TTableauZoneType {
public:
    TZoneTypeHTMLMultiUsers(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Duplication leaves multi-user zones out.
    TZoneTypeHTMLMultiUsers(const TZoneTypeHTMLMultiUsers&) = delete;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLMultiUsers(surface, bloc);
    }
    // True when a new multi-user zone may be placed on the surface: none is there yet
    // (otherwise the user is told and the result is false).
    static bool PlacementPermis(const TStructFenetreIntegree& surface);

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // Rows: identifier, filter and sort of sys_users, the inhibition flag, then the base rows. A
    // new zone gets a 100 x 100 content box.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    // The base part, then the filter and the sort (escaped, when not empty) and
    // "InhiberSiFormulaireNON=1" when set.
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Outside print layouts: the identifier under the caption, the box laid out, then the base.
    void ActualiseControle(bool rafraichir) override;

    std::string FiltreFixeBDDMultiUsers;   // WHERE part on sys_users
    std::string TriFixeBDDMultiUsers;      // ORDER BY part on sys_users
};
