#include "formula/ConstanteChaine.h"

std::string ConstanteChaine(const std::vector<std::string>& lignes)
{
    std::string constante = "'";
    for (const std::string& ligne : lignes)
        for (char c : ligne) {
            if (c == '\'')
                constante += '\\';
            constante += c;
        }
    constante += '\'';
    return constante;
}
