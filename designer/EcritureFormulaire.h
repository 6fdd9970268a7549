#pragma once
// Writing a form from its design surface: the header style list, the zone lines asked of the
// live zones, and for the first form of a context the duplicate-identifier check and the hidden
// key-field zones. TServicesConcepteur is what main installs as the QRB document model's
// surface services.
#include <string>
#include <vector>

#include "qrb/StructQRB.h"

class TFormulaireQRB;
class TtplBlocQRB;
class TAdvControle;

// Header style list built from the form's attached surface.
std::string DonneStyleEntete(const TFormulaireQRB& formulaire);
// 1-based rank of the form among the forms of its context; 0 without a context.
int DonneRang(const TFormulaireQRB& formulaire);
// Appends the names of the hidden key fields the form must carry; false when it carries none
// by rule.
bool RecenseChampsCles(const TFormulaireQRB& formulaire, const TtplBlocQRB* traitement, int type,
                       std::vector<std::string>& noms);
// True when the surface inside a container's control (or one nested in it) holds a key-field
// zone with that identifier.
bool ContientZoneCle(TAdvControle* controle, const std::string& nom);
// Gives every container zone of the surface (nested ones included) that holds zones but has no
// identifier, or the identifier of a container written before it, a new one, "CONTENEUR" and a
// number unused in the document, and sets IdContainer of the zones it holds; true when an
// identifier was given.
bool NommeConteneursAnonymes(TFormulaireQRB& formulaire);

// The form writer and the surface census that the QRB document model reaches through
// plat::Service<TServicesSurfaceQRB>(); duplicates go to plat::Service<TRapportDoublons>().
class TServicesConcepteur : public TServicesSurfaceQRB {
public:
    bool LitSurfaces() const override { return true; }
    bool EcritFormulaire(TFormulaireQRB& formulaire, std::string& entete, std::string& lignes) override;
    int DonneNombreZones(const TStructFenetreIntegree* surface) override;
    bool DonneZone(const TStructFenetreIntegree* surface, int i, std::uint16_t& type, std::string& id,
                   const TStructFenetreIntegree*& surfaceInterne) override;
    // Destroys the window (a widget leaves its parent as it goes).
    void DetruitFenetre(TFenetreIntegree* fenetre) override;
    void VideDoublons() override;
};
