#pragma once
// The button zone: a push button of a screen with one caption per language, an optional
// background picture and a smartphone zoom factor. A normal button (TypeBouton 1) runs a task or
// opens a help table; a file-upload button (2) carries the upload settings below.
#include <array>
#include <memory>
#include <string>

#include "zones/ParametresUpload.h"
#include "zones/TableauZoneType.h"

class TRegistreZones;

// The upload settings are written only for an upload button.
class TZoneTypeHTMLBouton : public TTableauZoneType {
public:
    static constexpr std::uint16_t BoutonNormal = 1;
    static constexpr std::uint16_t BoutonUpload = 2;
    // A new normal button: one empty caption per language, centred, the default upload settings
    // (no storage record created on a standard form, TypeTraitement 2).
    TZoneTypeHTMLBouton(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of `source` (captions, picture, zoom, kind and every upload setting) with its own
    // control on `proprietaire` at that rectangle (none without a window); `nouvelId`, when not
    // empty, becomes the identifier.
    TZoneTypeHTMLBouton(const TZoneTypeHTMLBouton& source, TSurfaceConception* proprietaire, int gauche, int haut,
                        int largeur, int hauteur, const std::string& nouvelId);
    ~TZoneTypeHTMLBouton() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();

    // Model factory of the registry.
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    // Creates the zone's control on `proprietaire`, showing the first caption (nothing without
    // a window).
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    void ActualiseControle(bool rafraichir) override;

    bool EstUpload() const { return TypeBouton == BoutonUpload; }
    // The upload settings, made at their first use: most buttons are not upload buttons and carry
    // none (about 2 KB each). Read without them, the defaults: files into
    // "<REP_DOSSIER_WORK_SYSTEM>", a storage record created except on a standard form.
    TParametresUpload& Upload();
    const TParametresUpload& Upload() const;

    std::unique_ptr<TListeStrings> TexteBouton;          // one caption per standard language
    std::unique_ptr<TListeStringsUTF8> TexteBoutonUTF8;  // one UTF-8 caption per other language
    std::string Image;                                   // file of the dossier's system\images\ folder
    std::uint16_t TypeBouton = BoutonNormal;
    float CoefZoomSmartphone = 1.25f;

private:
    void EcritUpload(std::string& texte) const;
    // The defaults of the upload settings of a button made on a form of that kind.
    static const TParametresUpload& UploadParDefaut(bool creationTableStockage);
    // The rows of the upload settings.
    void AjouteLignesUpload(TListeLignesInspecteur& lignes, TSurfaceConception* proprietaire);

    std::unique_ptr<TParametresUpload> upload_;   // none until first used
    bool creationTableStockageDefaut_ = true;    // the storage-record default, from the form's kind
};
