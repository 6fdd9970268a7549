#include "steps/PtesColonneExportees.h"

#include <array>

#include "base/Explode.h"
#include "dossier/GestionnaireBDD.h"
#include "qrb/StructQRB.h"

namespace {

// Number formats after "N;", by entry; the monetary one is followed by its symbol and place.
constexpr std::array<std::string_view, NombreFormatsExcel> FormatsNombre{
    "#0",      "#,#0.0", "#,#0.00", "#,#0.000", "#,#0.0000", "FORMAT_PERCENTAGE", "FORMAT_PERCENTAGE_00",
    "#,##0.00"};

void SiNonVide(TtplBlocQRB& b, std::string_view cle, const std::string& v)
{
    if (!v.empty())
        b.EcritParametre(cle, v);
}

} // namespace

const std::string& SourceAffichee(const TPtesColonneExportees& c)
{
    switch (c.TypeSource) {
    case 0: return c.ChampSource;
    case 2: return c.FormuleExcel;
    default: return c.FormuleSource;
    }
}

std::unique_ptr<TPtesColonneExportees> LitColonneExport(const TtplBlocQRB& b)
{
    auto c = std::make_unique<TPtesColonneExportees>();
    c->ChampSource = b.LitParametre("ChampSource");
    c->FormuleSource = b.LitParametre("FormuleSource");
    c->FormuleExcel = b.LitParametre("FormuleExcel");
    c->FormuleTotal = b.LitParametre("FormuleTotal");
    c->TailleFixe = b.LitParametre("TailleFixe");
    c->Format = b.LitParametre("Format");
    c->FormatExcel = b.LitParametre("FormatExcel");
    c->Entete = b.LitParametre("Entete");
    c->TypeSource = !c->FormuleSource.empty() ? 1 : !c->FormuleExcel.empty() ? 2 : 0;
    c->ColonneTriOk = b.LitParametre("ColonneTriOk") == "1";
    c->ConversionMemoHtml2BrutOk = b.LitParametre("ConversionMemoHtml2BrutOk") == "1";
    if (std::string v = b.LitParametre("NoColonneTri"); !v.empty())
        c->NoColonneTri = std::move(v);
    if (std::string v = b.LitParametre("SensTri"); !v.empty())
        c->SensTri = std::move(v);
    return c;
}

void EcritColonneExport(TtplBlocQRB& b, const TPtesColonneExportees& c, bool excel, bool tailleFixe)
{
    static constexpr std::array<std::string_view, 3> clesSource{"ChampSource", "FormuleSource", "FormuleExcel"};
    const auto type = static_cast<std::size_t>(c.TypeSource >= 0 && c.TypeSource <= 2 ? c.TypeSource : 0);
    b.EcritParametre(clesSource[type], SourceAffichee(c));
    SiNonVide(b, "FormuleTotal", c.FormuleTotal);
    b.EcritParametre("Entete", c.Entete);
    if (excel)
        SiNonVide(b, "FormatExcel", c.FormatExcel);
    else
        SiNonVide(b, "Format", c.Format);
    if (tailleFixe)
        b.EcritParametre("TailleFixe", c.TailleFixe);
    if (c.ColonneTriOk) {
        b.EcritParametre("ColonneTriOk", "1");
        b.EcritParametre("NoColonneTri", c.NoColonneTri);
        b.EcritParametre("SensTri", c.SensTri);
    }
    if (c.ConversionMemoHtml2BrutOk)
        b.EcritParametre("ConversionMemoHtml2BrutOk", "1");
}

std::string TFormatExcel::Texte() const
{
    switch (static_cast<TypeExcel>(Type)) {
    case TypeExcel::Numerique: break;
    case TypeExcel::Date: return "D";
    case TypeExcel::Heure: return "H";
    default: return "A";
    }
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
    for (int i = 0; i < FormatMonetaire && f.Format < 0; ++i)
        if (format == FormatsNombre[static_cast<std::size_t>(i)])
            f.Format = i;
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
