#pragma once
// The QRB-access-buttons zone: a grid of buttons, one per processing step (QRB file) of a folder
// under the dossier's system\config folder, less the files it leaves out.
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;
class TListeStrings;

class TZoneTypeHTMLListeBoutonAccesQrb : public TTableauZoneType {
public:
    TZoneTypeHTMLListeBoutonAccesQrb(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of the folder, counts and excluded files with its own control on `proprietaire` (none
    // without one), which takes the box of the source's control; `nouvelId` replaces the
    // identifier when not empty.
    TZoneTypeHTMLListeBoutonAccesQrb(const TZoneTypeHTMLListeBoutonAccesQrb& source, TSurfaceConception* proprietaire,
                                     int gauche, int haut, int largeur, int hauteur, const std::string& nouvelId);
    ~TZoneTypeHTMLListeBoutonAccesQrb() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLListeBoutonAccesQrb(surface, bloc);
    }

    // True when a stored folder stays inside system\config: no drive, no network or absolute
    // name beyond the one leading "/" of the format, no ".." part ("/" and "\" both separate).
    static bool RepertoireRelatifSur(const std::string& repertoire);
    // The dossier's system\config folder; empty when no dossier is open.
    static std::string RepertoireTraitements();

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // Rows (no identifier, no section): the folder under system\config, the column count, the
    // button height, the excluded files (edited on a working copy), then the base rows. On OK a
    // folder outside system\config is refused with a message and the previous one kept; empty or
    // invalid numbers give "1" columns and a height of "20".
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    // The base part, then the four own keys, always, unescaped.
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Outside print layouts: the box laid out, then the base.
    void ActualiseControle(bool rafraichir) override;

    std::string RepertoireRelatifBoutonsQrb;   // "/" + parts joined by "/"; empty: system\config
    std::string NombreColonnes = "1";
    std::unique_ptr<TListeStrings> FichiersExclus;
    std::string HauteurBoutonsAffichageBoutonsQrb = "30";

private:
    // The folder row's value: the stored folder under `base`, with "\" separators.
    std::string CheminAffiche(const std::string& base) const;
    // The folder row read back: true (and the folder stored) when it stays under `base`.
    bool AppliqueRepertoire(const std::string& valeur, const std::string& base);
};
