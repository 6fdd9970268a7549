#pragma once
// The file-list zone: the files of one of the dossier's run-time folders, as a flat list or as a
// tree, with optional deletion, automatic refresh, user filters (tree only) and local editing
// through the companion drive program.
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLListeFichiers : public TTableauZoneType {
public:
    TZoneTypeHTMLListeFichiers(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of every setting with its own control on `proprietaire` (none without one), which
    // takes the box of the source's control; `nouvelId` replaces the identifier when not empty.
    TZoneTypeHTMLListeFichiers(const TZoneTypeHTMLListeFichiers& source, TSurfaceConception* proprietaire, int gauche,
                               int haut, int largeur, int hauteur, const std::string& nouvelId);
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc)
    {
        return new TZoneTypeHTMLListeFichiers(surface, bloc);
    }
    // True when `valeur` is one of the folder tokens a base folder may name (the private ones
    // included, whether or not the dossier sets their paths).
    static bool EstRepertoireBase(const std::string& valeur);

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    // Rows: identifier, presentation, base folder (the private folders the dossier sets), then
    // on a design window the relative folder, extensions and the tree settings, the deletion
    // settings, the drive settings and the position rows. On OK, a list presentation clears the
    // tree settings, telling the user of each one.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    // The base part, then the own keys; the tree settings only for an "ARBRE" presentation.
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Outside print layouts: the identifier under the caption, the box laid out, then the base.
    void ActualiseControle(bool rafraichir) override;

    std::string TypePresentation = "LISTE";   // "LISTE" or "ARBRE"
    std::string RepertoireBase = "<REP_DOSSIER_WORK_SYSTEM>";
    std::string RepertoireRelatif;            // formula
    std::string ExtensionFichiers;            // "docx;txt", empty for all files
    bool AutoriseSuppressionOk = true;
    std::string AutoriserSuppressionSi;       // formula
    bool ActivationVantorDrive = false;
    std::string AutoriserVantorDriveSi;       // formula
    bool Actualiser = false;
    std::string FiltreFichiers;               // formula (tree only)
    std::string FiltreRepertoires;            // formula (tree only)
    bool NoeudsSousRepertoiresOuverts = false;
    bool AfficherDateFichiers = false;
    bool AfficherTailleFichiers = false;
    bool AfficherOptionFiltrage = true;

private:
    void AjouteLignes(TListeLignesInspecteur& lignes);
    // A list presentation: the tree settings emptied or switched off, one message each.
    void VideReglagesArbre();
};
