#pragma once
// One exported column of an export step or of a cube step (a "tpl_colonne" block), its Excel
// cell type and the type that a database field imposes on it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TChampBDD;
class TtplBlocQRB;

class TPtesColonneExportees {
public:
    std::int16_t TypeSource = 0;   // 0 direct column, 1 formula, 2 formula sent to Excel
    std::string ChampSource;       // upper-case TABLE.FIELD
    std::string FormuleSource;
    std::string FormuleExcel;
    std::string FormuleTotal;
    std::string Entete;
    std::string Format;
    std::string FormatExcel;
    std::string TailleFixe = "10";
    bool ColonneTriOk = false;
    std::string NoColonneTri = "1";
    std::string SensTri = "Ascendant";
    bool ConversionMemoHtml2BrutOk = false;
};

// The source shown for a column: its direct column, formula or Excel formula by its kind.
const std::string& SourceAffichee(const TPtesColonneExportees& colonne);

// A column of an export step as stored (absent keys read empty, "TailleFixe" included).
std::unique_ptr<TPtesColonneExportees> LitColonneExport(const TtplBlocQRB& bloc);
// Writes the keys of an export column into its (new) block: `excel` an Excel export,
// `tailleFixe` the export's columns have a fixed size.
void EcritColonneExport(TtplBlocQRB& bloc, const TPtesColonneExportees& colonne, bool excel, bool tailleFixe);

// Entries of the Excel type and number-format lists of the column dialog.
enum class TypeExcel { AlphaNumerique = 0, Numerique = 1, Date = 2, Heure = 3, DateHeure = 4 };
inline constexpr int NombreFormatsExcel = 8;  // named entries; three empty ones follow in the list
inline constexpr int FormatMonetaire = 7;     // "Nombre monétaire"

// An Excel cell type as the dialog shows it: type entry, number-format entry (-1 for none),
// and for the monetary format its symbol and whether it stands before the amount.
struct TFormatExcel {
    int Type = -1;
    int Format = -1;
    std::string Symbole;
    bool SymboleDevant = false;

    // The stored text: "A", "D", "H", or "N;" and the number format ("A" for no type and for
    // "Date/Heure"; "N;" alone without a named format).
    std::string Texte() const;
    // The entries a stored text selects (an unknown letter selects no type).
    static TFormatExcel Lit(std::string_view texte);
};

// The Excel type that a field imposes (type letter, or the value type of a virtual field);
// none for no field or a type that imposes nothing (the list then stays free).
struct TTypeExcelDeduit {
    bool Impose = false;
    TypeExcel Type = TypeExcel::AlphaNumerique;
};
TTypeExcelDeduit DeduitTypeExcel(const TChampBDD* champ);
