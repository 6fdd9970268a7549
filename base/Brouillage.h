#pragma once
// Reversible scrambling of short values (passwords in settings files; no encryption) and
// hexadecimal encoding of texts sent to the server scripts.
#include <string>

// `nombre` characters drawn from a fixed alphabet of 75 (digits, letters and "!$()*-.:@_{}~");
// the generator is reseeded from the clock in seconds at each call. "" for 0 or less.
std::string GenereChaineAleatoire(int nombre);

// Each byte shifted by an offset that depends on its position; same length.
std::string BrouilleChaine(const std::string& texte);
std::string DebrouilleChaine(const std::string& texte);

// The scrambled bytes, each followed by a random filler character; a scrambled ";" is written
// "%3B%". Any length.
std::string BrouilleAvecBourrage(const std::string& texte);
std::string DebrouilleAvecBourrage(const std::string& texte);

// EncodeHexa of BrouilleChaine.
std::string BrouilleHexa(const char* texte);
// Two upper-case hexadecimal digits per byte.
void EncodeHexa(const std::string& texte, std::string& sortie);
// Value of the first two characters as hexadecimal digits (any other character counts as 0);
// the text is upper-cased in place. 0 for an empty text.
int DecodeHexaAnsi(std::string& texte);
