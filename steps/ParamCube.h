#pragma once
// Settings of a cube processing step (TypeTraitement 12) as the cube editor holds them between
// loading and saving: the keys of the step's tpl_config, its columns ("tpl_colonne"), its
// dimensions ("tpl_dimensions" of "tpl_dim") and its measures ("tpl_valeurs" of "tpl_val").
// The crossing keys and the measures' display formats are written by the dialogs at once,
// never by the save.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "steps/PtesColonneExportees.h"

class TStructureQRB;
class TtplBlocQRB;

class TPtesDimensions {
public:
    std::string Titre;
    bool Active = false;
    bool MoisEnClair = false;
    bool JourEnClair = false;
    std::string Style;
    bool Precalculee = false;
    std::string TypeGraphique;
    std::string NoColonnesSelectionnees;   // as stored: one higher than shown
};

class TPtesValeurs {
public:
    std::string Titre;
    std::string ValeurSource;
    std::string ValeurFormule;
    std::string TotalAffiche;
    bool Cumul = false;
    bool Invisible = false;
    std::string Style;
    std::string ZoneDedoublonneur;
    std::string LargeurColonne = "80";
};

// One permission of the cube's page: nobody ("0"), everybody ("1") or the listed user codes.
struct TAutorisationCube {
    bool Autorise = true;
    std::string Codes;
};

// The base folders offered for the cube's data.
const std::array<std::string_view, 3>& CheminsBaseCube();

class TParamCube {
public:
    std::string TableBDD, JointureBDD, FiltreFixeBDD, CheminFichier;
    int CheminBase = 0;                  // index in CheminsBaseCube(); -1 none
    std::string TitreCube;
    bool NumerotationLignes = false;
    std::string NbDimensionsMax = "1";
    bool TriDescendant = false;
    std::string ColonneTriee;            // a measure title; empty for "Valeurs dimension" or none
    bool ModeListe = false;
    bool ForcerReconstructionCube = false;
    TAutorisationCube ReconstruireCube, ModifierDimensions, PressePapier;
    std::vector<std::unique_ptr<TPtesColonneExportees>> Colonnes;
    std::vector<std::unique_ptr<TPtesDimensions>> Dimensions;
    std::vector<std::unique_ptr<TPtesValeurs>> Valeurs;

    // Reads the first tpl_traitement of the document; false (everything emptied) when none.
    bool Charge(const TStructureQRB& document);
    // Writes the settings; false, the document untouched, without a step or a source table.
    bool Sauve(TStructureQRB& document) const;
};

// The measure record of a "tpl_val" block, and the block of a record.
std::unique_ptr<TPtesValeurs> LitValeur(const TtplBlocQRB& bloc);
void EcritValeur(TtplBlocQRB& bloc, const TPtesValeurs& valeur);
std::unique_ptr<TPtesDimensions> LitDimension(const TtplBlocQRB& bloc);
void EcritDimension(TtplBlocQRB& bloc, const TPtesDimensions& dimension);

// Series numbers of a chart: the stored ones lowered by 1 for display, the shown ones raised by
// 1 for storage ("2" when empty). Parts that are no whole number count as 0.
std::string NumerosAffiches(std::string_view stockes);
std::string NumerosStockes(std::string_view affiches);

// Crossing of a dimension, written at once in the document (first tpl_traitement, its first
// direct tpl_config; nothing without them): set with the measure, or removed (both keys).
void EcritCroisement(TStructureQRB& document, const std::string& dimension, const std::string& valeur);
void SupprimeCroisement(TStructureQRB& document);
// Last-position check: when "DimensionCroisee" names the dimension, removes it (not
// "ValeurCroisee") and returns true.
bool RetireCroisementFinal(TStructureQRB& document, const std::string& dimension);

// The measures' display formats (tpl_formats_zones of the first tpl_traitement), as the measure
// dialog applies them when it is confirmed: `supprime` removes the entry of `ancienTitre`; a
// rename removes it too; `nouveauFormat`, when given, first removes the entries of titles that
// are no measure's (`titres`), then is written under `titre`.
struct TChangementFormat {
    bool supprime = false;
    const std::string* nouveauFormat = nullptr;
};
void AppliqueFormatValeur(TStructureQRB& document, const std::string& ancienTitre, const std::string& titre,
                          const std::vector<std::string>& titres, const TChangementFormat& changement);
std::string LitFormatValeur(const TStructureQRB& document, const std::string& titre);
