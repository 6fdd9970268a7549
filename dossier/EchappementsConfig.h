#pragma once
// Texts that the one-line records of config.conf and dossiers.conf cannot hold: their readers
// turn the escaped separators into the tokens "%doublePoint%", "%pointVirgule%" and "%virgule%"
// before splitting and every token back into its character afterwards, so a text holding a
// token's own text, or the start of one followed by its separator ("%virgule,"), reads back
// changed; the format has no escape for it.
#include <string_view>

// True when the text holds "%doublePoint%", "%pointVirgule%" or "%virgule%".
bool ContientJetonSeparateur(std::string_view texte);

// True when the code can name the language of a label in a Table line: not empty, without "="
// (which ends the code), ":", ";", "," (the separators of the line) or a token.
bool CodeLangueEcrivable(std::string_view code);

// Where a typed text is written: the label of a table or of a field (Table line), a value of a
// field descriptor's options (the query of a virtual field, the currency symbol), a text of a
// table's notification item, a value of a site line.
enum class PlaceTexteConfig { Libelle, OptionChamp, Notification, Site };

// True when the text, written at that place by its record's writer and read back by its
// reader, gives itself again. The text is followed there by the record's next item (so that a
// text ending with a backslash is judged too), and read both as a line with and without other
// "%" (the readers take another path then). 8-bit text; the tokens and separators are ASCII, so
// UTF-8 bytes are judged alike.
bool TexteRelu(std::string_view texte, PlaceTexteConfig place);
