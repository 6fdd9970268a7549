#pragma once
// A zone kept as it was read: the zone line of a type that has no zone class here (an unknown
// type word, no type, or a type whose class is not built) is written back unchanged at its
// place, and stands on the surface as a grey placeholder showing its type word.
#include <string>
#include <vector>

#include "zones/TableauZoneType.h"

class TZoneOpaque : public TTableauZoneType {
public:
    // A zone of the type word `mot`: the word's code (0 for an unknown or empty word).
    TZoneOpaque(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, std::string mot);
    ~TZoneOpaque() override;

    // Keeps the stored line (brackets removed, 8-bit) and, for a UTF-8 dossier, its UTF-8
    // pieces ("\," as "%virgule%") with the places they held among all the pieces of the line
    // read (`nombrePieces` = 0 when unknown: the UTF-8 pieces then go last).
    void FixeLigne(std::string ligne, std::string ligneUTF8 = {}, std::vector<int> positionsUTF8 = {},
                   int nombrePieces = 0);
    // A damaged line that brackets would turn into the form's end: written back as it was read.
    void FixeLigneBrute(std::string ligne) { LigneBrute = std::move(ligne); }
    // Creates the placeholder control on the owner (through the zone registry).
    void CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur);

    // No property sheet for a kept line: nothing changes, false.
    bool AfficheProprietes(TSurfaceConception* proprietaire, TObjetADeplacer* cadre, bool nouvelleZone) override;
    // The kept line, between brackets, the UTF-8 pieces back at their places; inside a container
    // its IdContainer item names the container's current identifier.
    void EcritLigneZone(std::string& texte, const std::string& indentation) override;
    // Gives an empty placeholder a visible size, then hides a system zone.
    void ActualiseControle(bool rafraichir) override;

    const std::string& DonneMotType() const { return MotType; }
    const std::string& DonneLigne() const { return Ligne; }
    const std::string& DonneLigneUTF8() const { return LigneUTF8; }

private:
    std::string MotType;
    std::string Ligne;
    std::string LigneUTF8;
    std::string LigneBrute;
    std::vector<int> PositionsUTF8;
    int NombrePieces = 0;
};

// The zone as a kept line; null for a zone of a zone class.
TZoneOpaque* CommeZoneOpaque(TTableauZoneType* zone);
const TZoneOpaque* CommeZoneOpaque(const TTableauZoneType* zone);
