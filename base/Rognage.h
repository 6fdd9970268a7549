#pragma once
// Trimming of 8-bit text as the class library trims: every byte up to 32 (spaces and control
// characters) removed at both ends.
#include <string_view>

inline std::string_view Rogne(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32)
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32)
        s.remove_suffix(1);
    return s;
}
