/*
 * Moves the Excel presentation between TStructureExcel and the keys of the step's configuration
 * block. Constant tables pair each key with a member, and Sauve, Supprime and Charge run through
 * them, fetching the block through Config each time. The break levels share one table, whose key
 * names ClesNiveau rebuilds for the level in hand. Saving depends on the switches, whereas loading
 * and deleting cover every key.
 */
#include "steps/StructureExcel.h"

#include <array>
#include <span>

#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"

namespace {

using cles::Ecriture;
constexpr Ecriture SiRempli = Ecriture::SiRempli;

// The sections around the break levels; a section's switch comes first and, off, the section's
// keys are deleted. A font or colour is written when given, a border when on, deleted otherwise.
using X = TStructureExcel;
constexpr cles::Cle<X> ClesTitre[] = {
    {"TitreOk", &X::TitreOk, SiRempli},
    {"Titre", &X::Titre},
    {"PoliceTexteTitre", &X::PoliceTexteTitre, SiRempli},
    {"CouleurFondTitre", &X::CouleurFondTitre, SiRempli},
    {"BordureTitreOk", &X::BordureTitreOk, SiRempli},
};
constexpr cles::Cle<X> ClesEntete[] = {
    {"EnteteExcelOk", &X::EnteteOk, SiRempli},
    {"PoliceTexteEntete", &X::PoliceTexteEntete, SiRempli},
    {"CouleurFondEntete", &X::CouleurFondEntete, SiRempli},
    {"BordureEnteteOk", &X::BordureEnteteOk, SiRempli},
};
constexpr cles::Cle<X> ClesCorps[] = {
    {"PoliceTexteCorps", &X::PoliceTexteCorps, SiRempli},
    {"CouleurFondCorps", &X::CouleurFondCorps, SiRempli},
    {"BordureCorpsOk", &X::BordureCorpsOk, SiRempli},
};
constexpr cles::Cle<X> ClesFeuilleParRupture[] = {
    {"UneFeuilleParRuptureOk", &X::UneFeuilleParRuptureOk, SiRempli},
};
constexpr cles::Cle<X> ClesPied[] = {
    {"PiedOk", &X::PiedOk, SiRempli},
    {"PoliceTextePied", &X::PoliceTextePied, SiRempli},
    {"CouleurFondPied", &X::CouleurFondPied, SiRempli},
    {"BordurePiedOk", &X::BordurePiedOk, SiRempli},
};

// Supprime and Charge loop over this list, but Sauve names each section itself, so a new section
// must be added in both places. These tables hold 17 keys and the eight break levels 7 each: 17 +
// 56 = 73, the value of NombreCles.
constexpr std::span<const cles::Cle<X>> Sections[] = {ClesTitre, ClesEntete, ClesCorps, ClesFeuilleParRupture,
                                                      ClesPied};

// A break level's keys as level 1 names them; a sort direction is always written.
using R = TRuptureExcel;
constexpr cles::Cle<R> ClesRupture[] = {
    {"RuptureOk", &R::Ok, SiRempli},
    {"CritereRupture", &R::Critere},
    {"ValeurAffichee", &R::ValeurAffichee},
    {"SensTriAscendant", &R::SensTriAscendant},
    {"PoliceTexteRupture", &R::PoliceTexte, SiRempli},
    {"CouleurFondRupture", &R::CouleurFond, SiRempli},
    {"BordureRuptureOk", &R::BordureOk, SiRempli},
};

// The break table with the keys of one level.
class ClesNiveau {
public:
    // Copies each row of the level 1 table, then points its name at the text built for this level.
    explicit ClesNiveau(int niveau)
    {
        for (std::size_t i = 0; i < std::size(ClesRupture); ++i) {
            noms_[i] = TStructureExcel::CleRupture(ClesRupture[i].Nom, niveau);
            table_[i] = ClesRupture[i];
            table_[i].Nom = noms_[i];
        }
    }
    // The rows of table_ refer to the strings in noms_; a copy's rows would still refer to the
    // strings of the original object.
    ClesNiveau(const ClesNiveau&) = delete;
    ClesNiveau& operator=(const ClesNiveau&) = delete;

    // The span is valid only while this object lives. A temporary passed straight into a call is
    // fine, since it lasts until the full expression ends.
    std::span<const cles::Cle<R>> Table() const { return table_; }

private:
    std::array<std::string, std::size(ClesRupture)> noms_;
    std::array<cles::Cle<R>, std::size(ClesRupture)> table_;
};

// The section's keys written when it is on, deleted otherwise.
template <class S>
void EcritSection(TtplBlocQRB& c, const S& s, std::span<const cles::Cle<S>> table, bool active)
{
    if (active)
        cles::EcritBloc(c, s, table);
    else
        cles::SupprimeBloc(c, table);
}

} // namespace

// Copies everything, the source's block pointer included, then replaces that pointer. Nothing
// reaches the new block until Sauve is called.
TStructureExcel::TStructureExcel(TtplBlocQRB* bloc, const TStructureExcel& source) : TStructureExcel(source)
{
    Bloc = bloc;
}

// The level digit goes right after "Rupture", or at the end when the name lacks that word. At
// level 3, "RuptureOk" becomes "Rupture3Ok" and "ValeurAffichee" becomes "ValeurAffichee3"; level
// 1 has no digit. A single character is added, so levels must stay below 10.
std::string TStructureExcel::CleRupture(std::string_view base, int niveau)
{
    std::string cle(base);
    if (niveau <= 1)
        return cle;
    const char chiffre = static_cast<char>('0' + niveau);
    const std::size_t p = cle.find("Rupture");
    if (p == std::string::npos)
        cle += chiffre;
    else
        cle.insert(p + 7, 1, chiffre);
    return cle;
}

// The returned block is modifiable although the method is const, so Sauve and Supprime change the
// document without changing this object.
TtplBlocQRB* TStructureExcel::Config() const
{
    return Bloc ? Bloc->ChercheBloc("tpl_config", true) : nullptr;
}

void TStructureExcel::Sauve() const
{
    TtplBlocQRB* c = Config();
    if (!c)
        return;
    EcritSection<X>(*c, *this, ClesTitre, TitreOk);
    EcritSection<X>(*c, *this, ClesEntete, EnteteOk);
    // The body has no switch, so its keys are handled on every save.
    cles::EcritBloc<X>(*c, *this, ClesCorps);
    bool niveauxAuDessus = true;
    for (int n = 1; n <= NombreRuptures; ++n) {
        const TRuptureExcel& r = Ruptures[static_cast<std::size_t>(n - 1)];
        // From here the flag covers this level too, and once false it stays false. With levels 1
        // and 3 on and 2 off, level 1 is written and the keys of levels 2 to 8 are deleted, while
        // Ruptures keeps its values.
        niveauxAuDessus = niveauxAuDessus && r.Ok;
        EcritSection(*c, r, ClesNiveau(n).Table(), niveauxAuDessus);
        // One sheet per break depends on level 1 alone, so it is settled in the first pass.
        if (n == 1)
            EcritSection<X>(*c, *this, ClesFeuilleParRupture, niveauxAuDessus);
    }
    EcritSection<X>(*c, *this, ClesPied, PiedOk);
}

void TStructureExcel::Supprime() const
{
    TtplBlocQRB* c = Config();
    if (!c)
        return;
    for (std::span<const cles::Cle<X>> table : Sections)
        cles::SupprimeBloc(*c, table);
    for (int n = 1; n <= NombreRuptures; ++n)
        cles::SupprimeBloc(*c, ClesNiveau(n).Table());
}

void TStructureExcel::Charge()
{
    const TtplBlocQRB* c = Config();
    if (!c)
        return;
    for (std::span<const cles::Cle<X>> table : Sections)
        cles::LitBloc(*c, *this, table);
    // The sort direction is set again after the table read, so that an absent key gives ascending.
    for (int n = 1; n <= NombreRuptures; ++n) {
        TRuptureExcel& r = Ruptures[static_cast<std::size_t>(n - 1)];
        cles::LitBloc(*c, r, ClesNiveau(n).Table());
        // A sort is ascending unless it says "0".
        r.SensTriAscendant = c->LitParametre(CleRupture("SensTriAscendant", n)) != "0";
    }
}
