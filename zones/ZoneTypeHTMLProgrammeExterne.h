#pragma once
// The external-program zone: a container whose content at run time is an HTML file of the
// dossier's plug-in folder.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLProgrammeExterne : public TTableauZoneType {
public:
    TZoneTypeHTMLProgrammeExterne(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy with its own control on `proprietaire` (none without one); `nouvelId` replaces the
    // identifier when not empty.
    TZoneTypeHTMLProgrammeExterne(const TZoneTypeHTMLProgrammeExterne& source, TSurfaceConception* proprietaire,
                                  int gauche, int haut, int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // On OK the chosen file is kept relative to the plug-in folder; a file outside it is refused
    // with a message and the setting stays as it was.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Outside "Liste standard" screens and print layouts: lays the control out again and shows
    // the identifier on it.
    void ActualiseControle(bool rafraichir) override;

    // A zone line's "FichierHTML": kept when it stays inside the plug-in folder, else empty.
    void AffecteFichierHTML(const std::string& valeur);
    // The dossier's plug-in folder, ending with "\".
    static std::string RepertoirePlugins();

    std::string FichierHTML;   // relative to the plug-in folder
};
