#pragma once
// One exported column of an export step or of a cube step (a "tpl_colonne" block).
#include <cstdint>
#include <string>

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
