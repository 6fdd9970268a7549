#pragma once
// The video zone: a player of a video file of the dossier's picture folder or of a stream, with
// an optional title per language and an optional border.
#include <memory>
#include <string>

#include "zones/TableauZoneType.h"

class TRegistreZones;

class TZoneTypeHTMLVideo : public TTableauZoneType {
public:
    // No file, no stream, no border; one empty title per configured language (standard ones in
    // Titres, the others in TitresUTF8, in the order of the configuration).
    TZoneTypeHTMLVideo(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);
    // Copy of every setting with its own control on `proprietaire` (none without one); `nouvelId`
    // replaces the identifier when not empty.
    TZoneTypeHTMLVideo(const TZoneTypeHTMLVideo& source, TSurfaceConception* proprietaire, int gauche, int haut,
                       int largeur, int hauteur, const std::string& nouvelId);
    ~TZoneTypeHTMLVideo() override;
    // Registers the type's descriptor (zones/RegistreZones.h).
    static void Inscrit(TRegistreZones& registre);
    // The caption → member table of its plain inspector rows (zones/MembresInspecteur.h).
    static std::span<const TLigneMembre> MembresInspecteur();
    static TTableauZoneType* Fabrique(TStructFenetreIntegree* surface, TtplBlocQRB* bloc);

    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Lays the control out again, outside "Liste standard" screens and print layouts only.
    void ActualiseControle(bool rafraichir) override;

    // The video file of a zone line's "Movie" value: the picture folder followed by the value;
    // a value that would lead outside that folder (absolute, "..") counts as empty.
    void AffecteMovie(const std::string& valeur);
    // The dossier's picture folder, ending with "\".
    static std::string RepertoireImages();

    std::string Movie;   // full path of the video file
    bool StreamingOk = false;
    std::string UrlStreaming;
    std::unique_ptr<TListeStrings> Titres;
    std::unique_ptr<TListeStringsUTF8> TitresUTF8;
    bool BordureConteneur = false;
};
