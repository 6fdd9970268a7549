/*
 * Converts an exported column between its block and memory, and an Excel cell type between the
 * dialog's entries and its stored text. LitColonneExport and EcritColonneExport share the same key
 * tables, so both directions use the same names. Some tables are also cut by position, which makes
 * the order of their rows part of the logic. TFormatExcel::Texte and Lit are counterparts that
 * share FormatsNombre, while DeduitTypeExcel works from a database field alone.
 */
#include "steps/PtesColonneExportees.h"

#include <array>

#include "base/Explode.h"
#include "dossier/GestionnaireBDD.h"
#include "qrb/ClesBloc.h"
#include "qrb/StructQRB.h"

namespace {

// Number formats after "N;", by entry; the monetary one is followed by its symbol and place.
constexpr std::array<std::string_view, NombreFormatsExcel> FormatsNombre{
    "#0",      "#,#0.0", "#,#0.00", "#,#0.000", "#,#0.0000", "FORMAT_PERCENTAGE", "FORMAT_PERCENTAGE_00",
    "#,##0.00"};

using cles::Ecriture;
constexpr Ecriture Garde = Ecriture::SiRempliSinonGarde;

// A column's keys in the order they are written: its source by kind, the total and header, the
// format of a text or an Excel export, the fixed size, the sort and the memo conversion.
using C = TPtesColonneExportees;
// The rows follow the TypeSource values 0, 1 and 2: EcritColonneExport takes the row at that
// index, so reordering them would store a source under another key.
constexpr cles::Cle<C> ClesSource[] = {
    {"ChampSource", &C::ChampSource},
    {"FormuleSource", &C::FormuleSource},
    {"FormuleExcel", &C::FormuleExcel},
};
constexpr cles::Cle<C> ClesTotalEntete[] = {
    {"FormuleTotal", &C::FormuleTotal, Garde},
    {"Entete", &C::Entete},
};
// Text format first, Excel format second; the writer picks the row from its `excel` flag.
constexpr cles::Cle<C> ClesFormat[] = {
    {"Format", &C::Format, Garde},
    {"FormatExcel", &C::FormatExcel, Garde},
};
constexpr cles::Cle<C> ClesTailleFixe[] = {
    {"TailleFixe", &C::TailleFixe},
};
// The sort's number and direction keep their defaults when they are missing.
constexpr cles::Cle<C> ClesTri[] = {
    {"ColonneTriOk", &C::ColonneTriOk, Garde},
    {"NoColonneTri", &C::NoColonneTri},
    {"SensTri", &C::SensTri},
};
constexpr cles::Cle<C> ClesConversion[] = {
    {"ConversionMemoHtml2BrutOk", &C::ConversionMemoHtml2BrutOk, Garde},
};

} // namespace

// Returns a reference into the column itself, so it must not outlive that column.
const std::string& SourceAffichee(const TPtesColonneExportees& c)
{
    switch (c.TypeSource) {
    case 0: return c.ChampSource;
    case 2: return c.FormuleExcel;
    default: return c.FormuleSource;
    }
}

// Reads the keys of all three sources, then works out which one applies. From the sort table only
// the switch goes through LitBloc; the other two rows are handled apart to protect their defaults.
std::unique_ptr<TPtesColonneExportees> LitColonneExport(const TtplBlocQRB& b)
{
    auto c = std::make_unique<TPtesColonneExportees>();
    for (std::span<const cles::Cle<C>> table :
         {std::span<const cles::Cle<C>>(ClesSource), std::span<const cles::Cle<C>>(ClesTotalEntete),
          std::span<const cles::Cle<C>>(ClesFormat), std::span<const cles::Cle<C>>(ClesTailleFixe),
          std::span<const cles::Cle<C>>(ClesTri).first(1), std::span<const cles::Cle<C>>(ClesConversion)})
        cles::LitBloc(b, *c, table);
    // The kind is not stored but deduced, formula first: a block holding both formulas reads as 1,
    // and one holding neither reads as 0 even when ChampSource is empty.
    c->TypeSource = !c->FormuleSource.empty() ? 1 : !c->FormuleExcel.empty() ? 2 : 0;
    for (const cles::Cle<C>& cle : std::span<const cles::Cle<C>>(ClesTri).subspan(1))
        if (std::string v = b.LitParametre(cle.Nom); !v.empty())
            (*c).*cle.Texte = std::move(v);
    return c;
}

// Writes a single source row and a single format row and deletes nothing for the others, which is
// why the block has to be new.
void EcritColonneExport(TtplBlocQRB& b, const TPtesColonneExportees& c, bool excel, bool tailleFixe)
{
    // A kind outside 0 to 2 is written as a direct column, which keeps the one-row subspan inside
    // the table.
    const auto type = static_cast<std::size_t>(c.TypeSource >= 0 && c.TypeSource <= 2 ? c.TypeSource : 0);
    cles::EcritBloc(b, c, std::span<const cles::Cle<C>>(ClesSource).subspan(type, 1));
    cles::EcritBloc<C>(b, c, ClesTotalEntete);
    cles::EcritBloc(b, c, std::span<const cles::Cle<C>>(ClesFormat).subspan(excel ? 1 : 0, 1));
    if (tailleFixe)
        cles::EcritBloc<C>(b, c, ClesTailleFixe);
    // For an unsorted column no sort key is written; reading it back gives the defaults "1" and
    // "Ascendant".
    if (c.ColonneTriOk)
        cles::EcritBloc<C>(b, c, ClesTri);
    cles::EcritBloc<C>(b, c, ClesConversion);
}

std::string TFormatExcel::Texte() const
{
    switch (static_cast<TypeExcel>(Type)) {
    case TypeExcel::Numerique: break;
    case TypeExcel::Date: return "D";
    case TypeExcel::Heure: return "H";
    default: return "A";
    }
    // Entry 2 gives "N;#,#0.00". The monetary entry 7 with symbol "$" placed after the amount
    // gives "N;#,##0.00;$;1".
    std::string t = "N;";
    if (Format < 0 || Format >= NombreFormatsExcel)
        return t;
    t += FormatsNombre[static_cast<std::size_t>(Format)];
    if (Format == FormatMonetaire)
        t.append(";").append(Symbole).append(";").append(SymboleDevant ? "0" : "1");
    return t;
}

TFormatExcel TFormatExcel::Lit(std::string_view texte)
{
    TFormatExcel f;
    const TExplodeToArray parties(texte, ";");
    const std::string lettre = parties.DonneElement(0);
    if (lettre == "A")
        f.Type = static_cast<int>(TypeExcel::AlphaNumerique);
    else if (lettre == "D")
        f.Type = static_cast<int>(TypeExcel::Date);
    else if (lettre == "H")
        f.Type = static_cast<int>(TypeExcel::Heure);
    if (lettre != "N")
        return f;
    f.Type = static_cast<int>(TypeExcel::Numerique);
    const std::string format = parties.DonneElement(1);
    // Compares entries 0 to 6 and stops at the first match; the monetary entry is left out because
    // its symbol, not its pattern, identifies it.
    for (int i = 0; i < FormatMonetaire && f.Format < 0; ++i)
        if (format == FormatsNombre[static_cast<std::size_t>(i)])
            f.Format = i;
    // "N;#,##0.00;$;0" matches no plain entry but has a third part, so it reads as entry 7 with
    // "$" before the amount.
    if (f.Format < 0 && !parties.DonneElement(2).empty()) {
        f.Format = FormatMonetaire;
        f.Symbole = parties.DonneElement(2);
        f.SymboleDevant = parties.DonneElement(3) == "0";
    }
    return f;
}

TTypeExcelDeduit DeduitTypeExcel(const TChampBDD* champ)
{
    if (!champ)
        return {};
    static constexpr std::array<std::pair<std::string_view, TypeExcel>, 5> lettres{
        {{"N", TypeExcel::Numerique}, {"A", TypeExcel::AlphaNumerique}, {"D", TypeExcel::Date},
         {"H", TypeExcel::Heure}, {"T", TypeExcel::DateHeure}}};
    // A virtual field is judged by its value type; kinds 1 and 6 both impose text, and a number
    // outside 1 to 6 imposes nothing.
    if (champ->Type == "V") {
        switch (champ->TypeVirtuel) {
        case 1:
        case 6: return {true, TypeExcel::AlphaNumerique};
        case 2: return {true, TypeExcel::Numerique};
        case 3: return {true, TypeExcel::Date};
        case 4: return {true, TypeExcel::Heure};
        case 5: return {true, TypeExcel::DateHeure};
        default: return {};
        }
    }
    for (const auto& [lettre, type] : lettres)
        if (champ->Type == lettre)
            return {true, type};
    return {};
}
