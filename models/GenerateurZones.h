#pragma once
// The field-zone line generator: the fields chosen for a new screen become the zone lines and
// label lines that a model script substitutes into the QRB it writes. Lists get one column and
// one header per field; standard forms a label and a zone per field, one below the other;
// multi-line forms and print layouts headers and zones side by side. Sizes come from a measurer:
// the design surface in the program (TMesureurSurface), fixed sizes in tests; on standard forms
// the measurer's window also bounds each zone's width (rows keep the places given to them).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDocumentSurSurface;
class TFormulaireQRB;
class TStructureQRB;

// One chosen field: upper-case full name, first label, type label, zone kind ("Saisie",
// "Combo", "Case à cocher", "Mémo"; empty when the row has none).
struct TChampChoisi {
    std::string Nom;
    std::string Libelle;
    std::string LibelleType;
    std::string TypeZone;
};

// Content size of a design control, in pixels (millimetres once converted), and the paddings and
// borders around the content.
struct TTailleMesuree {
    double Largeur = 0;
    double Hauteur = 0;
    int BordsLargeur = 0;
    int BordsHauteur = 0;
};

// Measures zones on the forms of the model QRB while the generator runs.
class TMesureurZones {
public:
    virtual ~TMesureurZones() = default;
    // Shows the document, current from Ouvre until just before Ferme (which finds the previous
    // document current again).
    virtual void Ouvre(TStructureQRB& /*document*/) {}
    virtual void Ferme() {}
    // A zone of `code` created at (0,0) on the form's design window: a label whose text is
    // `texte`, or a zone for the field `texte`; its control's content size.
    virtual TTailleMesuree Mesure(TFormulaireQRB& formulaire, std::uint16_t code, const std::string& texte) = 0;
    // Pixels (truncated to whole pixels) in millimetres on the form's design window.
    virtual double EnMillimetres(TFormulaireQRB& formulaire, double pixels) = 0;
    // A zone's place as its zone line gives it (whole pixels, content size), its paddings and
    // borders being `bords`, kept inside the form's design window as a zone created there is
    // kept; unchanged by default. The generator takes only the left and right edges from it.
    virtual void GardeDansFenetre(TFormulaireQRB& /*formulaire*/, int& /*gauche*/, int& /*haut*/, int& /*largeur*/,
                                  int& /*hauteur*/, const TTailleMesuree& /*bords*/)
    {
    }
};

// What the generator reads and advances.
struct TGenerationZones {
    std::vector<TChampChoisi> Champs;   // in list order
    std::string TypeTraitement;         // "0", "2", "3" or "4"; other values give the list only
    std::string FichierQRB;             // full path of the model QRB
    std::string NomZones, NomLibelles;  // the variables; the label one may be empty
    std::string NomCleLien;
    // Start positions, advanced as the lines are written: zone left and top, label left and top.
    double ChampsX = 0, ChampsY = 0, LibellesX = 0, LibellesY = 0;
};

// The three texts, lines joined by CR LF.
struct TZonesGenerees {
    std::string ChampsChoisis;
    std::string LignesZones;
    std::string LignesLibelles;
};

// The chosen-field list: name, label, type label and the zone kind when there is one, tab-joined.
std::string DonneListeChampsChoisis(const std::vector<TChampChoisi>& champs);

// The zone kind proposed for a field of a type label: "Case à cocher" for a boolean, "Saisie" for
// text, numbers, dates, times and dates with times, "Mémo" for a memo; empty for other types.
std::string DonneTypeZonePropose(const std::string& libelleType);

// Writes the three texts. The model QRB is read into a temporary document, which is current
// (through the measurer) only while the sizes are taken; the current document is the same after.
TZonesGenerees GenereLignesZones(TGenerationZones& generation, TMesureurZones& mesureur);

// The measurer over the design surface: the document shown there (models/DocumentSurSurface.h),
// zones created with TFenetreIntegree::AjouteZoneDimensionnee.
class TMesureurSurface : public TMesureurZones {
public:
    TMesureurSurface();
    ~TMesureurSurface() override;
    void Ouvre(TStructureQRB& document) override;
    void Ferme() override;
    TTailleMesuree Mesure(TFormulaireQRB& formulaire, std::uint16_t code, const std::string& texte) override;
    double EnMillimetres(TFormulaireQRB& formulaire, double pixels) override;
    void GardeDansFenetre(TFormulaireQRB& formulaire, int& gauche, int& haut, int& largeur, int& hauteur,
                          const TTailleMesuree& bords) override;

private:
    std::unique_ptr<TDocumentSurSurface> surface_;
};
