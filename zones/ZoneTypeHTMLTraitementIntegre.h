#pragma once
// The embedded-processing zone: a container that shows inside a screen either another processing
// step (a list or multi-line form of the QRB, or an external QRB) or a table built from an SQL
// query with one display format per column. The integration mode is fixed when the zone is made
// (or by the key its line carries).
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;
class TListeStrings;

class TZoneTypeHTMLTraitementIntegre : public TTableauZoneType {
public:
    // "0": SQL mode (RequeteSQL and FormatsSQL); "1": step mode (NomTraitement).
    static constexpr const char* ModeSQL = "0";
    static constexpr const char* ModeTraitement = "1";

    // SQL mode, empty settings, no control.
    TZoneTypeHTMLTraitementIntegre(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of the mode, step name, query and formats, with its own control on `proprietaire` when
    // one is given; `nouvelId` replaces the identifier when not empty.
    TZoneTypeHTMLTraitementIntegre(const TZoneTypeHTMLTraitementIntegre& source, TSurfaceConception* proprietaire,
                                   int gauche, int haut, int largeur, int hauteur, const std::string& nouvelId);
    ~TZoneTypeHTMLTraitementIntegre() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLTraitementIntegre(surface, bloc);
    }

    // The control, with its SQL caption in SQL mode.
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // The inspector ("Requête SQL" or "Nom traitement" by mode); then, confirmed or not, a warning
    // when the identifier and the step name are the same name.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Identifier and step name or query on the control, on every screen.
    void ActualiseControle(bool rafraichir) override;

    bool EstModeSQL() const { return ModeIntegration == ModeSQL; }
    // The line's keys: each sets the mode it belongs to and the control's caption.
    void AffecteRequeteSQL(const std::string& requete);
    // A name with ".." or an absolute path is refused (the name is left empty).
    void AffecteNomTraitement(const std::string& nom);
    // The formats split on "|".
    void AffecteFormatsSQL(const std::string& formats);

    // The choices of "Nom traitement": the NomCle of every list or multi-line form step of the
    // current document, then the NomFichier of every external QRB block, joined by ";".
    std::string ChoixTraitements() const;

    std::string ModeIntegration = ModeSQL;
    std::string NomTraitement;
    std::string RequeteSQL;
    std::unique_ptr<TListeStrings> FormatsSQL;

private:
    // The warning when the identifier and the step name normalise to the same upper-case name.
    void VerifieIdentifiant() const;
};
