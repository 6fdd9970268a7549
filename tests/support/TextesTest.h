#pragma once
// The texts tests are written in: UTF-8 literals as the program's 8-bit text, and "\n" line ends
// as the CR LF of the files the program reads and writes.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace vttest {

// Program text (Windows-1252) of a UTF-8 source text.
inline std::string A(std::string_view utf8)
{
    return plat::Ansi(utf8);
}

// The text with every "\n" preceded by "\r".
inline std::string Crlf(std::string_view texte)
{
    std::string r;
    r.reserve(texte.size() + texte.size() / 16);
    for (char c : texte) {
        if (c == '\n')
            r += '\r';
        r += c;
    }
    return r;
}

// The lines, each after `retrait` and ended by CR LF (the entries of a QRB block).
inline std::string Lignes(std::initializer_list<const char*> lignes, const char* retrait = "        ")
{
    std::string s;
    for (const char* l : lignes)
        s += std::string(retrait) + l + "\r\n";
    return s;
}

} // namespace vttest
