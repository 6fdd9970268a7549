#pragma once
// Numbered parameters of a task block (`Macro1`, `Macro2` … ): read from 1 up to the first
// missing or empty one, removed whole whatever their numbers, written from 1 without gaps.
#include <string>
#include <string_view>
#include <vector>

class TtplBlocQRB;

// "<racine><n>".
std::string NomNumerote(std::string_view racine, std::size_t n);
// The values of racine1, racine2 … up to the first missing or empty one.
std::vector<std::string> LitSerie(const TtplBlocQRB& bloc, std::string_view racine);
// Removes every direct parameter named `racine` followed by digits only, gaps included.
void SupprimeSerie(TtplBlocQRB& bloc, std::string_view racine);
// The old series removed whole, then value i written as number i + 1 (appended in order).
void EcritSerie(TtplBlocQRB& bloc, std::string_view racine, const std::vector<std::string>& valeurs);
