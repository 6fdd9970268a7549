#pragma once
// Numbered parameters of a task block ("<root>1", "<root>2" …): read from 1 until the first
// absent or empty number, and, before a list is written anew, removed whole whatever their
// numbers, so that no entry past a gap comes back.
#include <string>
#include <string_view>
#include <vector>

class TtplBlocQRB;

// "<root><n>".
std::string CleNumerotee(std::string_view racine, size_t n);
// Removes every direct parameter named `racine` followed by digits only.
void SupprimeSerieNumerotee(TtplBlocQRB& bloc, std::string_view racine);
// The values of racine1, racine2 … up to the first missing or empty one.
std::vector<std::string> LitSerieNumerotee(const TtplBlocQRB& bloc, std::string_view racine);
// The old series removed whole, then value i written as number i + 1 (appended in order).
void EcritSerieNumerotee(TtplBlocQRB& bloc, std::string_view racine, const std::vector<std::string>& valeurs);
