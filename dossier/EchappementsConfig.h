#pragma once
// Texts that the one-line records of config.conf cannot hold: their readers turn the escaped
// separators into the tokens "%doublePoint%", "%pointVirgule%" and "%virgule%" before splitting
// and every token back into its character afterwards, so a text holding a token's own text
// reads back with the character in its place; the format has no escape for it.
#include <string_view>

// True when the text holds "%doublePoint%", "%pointVirgule%" or "%virgule%".
bool ContientJetonSeparateur(std::string_view texte);

// True when the code can name the language of a label in a Table line: not empty, without "="
// (which ends the code), ":", ";", "," (the separators of the line) or a token.
bool CodeLangueEcrivable(std::string_view code);
