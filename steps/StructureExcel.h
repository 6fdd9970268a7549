#pragma once
// Excel presentation of an export step: title, column header, body, eight nested break levels
// and foot, each with its font, background colour and border. Kept as 73 keys of the step's
// direct "tpl_config" child; switches are "1" when on and absent when off, sort directions "1"
// (ascending) or "0" (descending).
#include <array>
#include <string>

class TtplBlocQRB;

// One break level: its switch, presentation, criterion, displayed value and sort direction.
struct TRuptureExcel {
    bool Ok = false;
    std::string PoliceTexte;
    std::string CouleurFond;
    bool BordureOk = false;
    std::string Critere;
    std::string ValeurAffichee;
    bool SensTriAscendant = true;
};

class TStructureExcel {
public:
    static constexpr int NombreRuptures = 8;
    static constexpr int NombreCles = 73;

    // Defaults: every section off, no texts, ascending sorts; `bloc` is the step block.
    explicit TStructureExcel(TtplBlocQRB* bloc) : Bloc(bloc) {}
    // Every setting of `source`, bound to `bloc`.
    TStructureExcel(TtplBlocQRB* bloc, const TStructureExcel& source);

    // Writes the settings into the step's tpl_config (nothing without one): the keys of a
    // section that is off are deleted, and a break level is kept only while all levels above
    // it are on.
    void Sauve() const;
    // Deletes the 73 keys (the first occurrence of each).
    void Supprime() const;
    // Reads the 73 keys whatever the switches say; without a tpl_config nothing changes.
    void Charge();

    // The key of a break attribute at a level (1 to 8), e.g. ("CritereRupture", 3).
    static std::string CleRupture(std::string_view base, int niveau);

    TtplBlocQRB* Bloc; // not owned

    bool TitreOk = false;
    std::string Titre;
    std::string PoliceTexteTitre;
    std::string CouleurFondTitre;
    bool BordureTitreOk = false;

    bool EnteteOk = false;
    std::string PoliceTexteEntete;
    std::string CouleurFondEntete;
    bool BordureEnteteOk = false;

    std::string PoliceTexteCorps;
    std::string CouleurFondCorps;
    bool BordureCorpsOk = false;

    std::array<TRuptureExcel, NombreRuptures> Ruptures; // [0] is level 1
    bool UneFeuilleParRuptureOk = false;                // level 1 only

    bool PiedOk = false;
    std::string PoliceTextePied;
    std::string CouleurFondPied;
    bool BordurePiedOk = false;

private:
    TtplBlocQRB* Config() const;
};
