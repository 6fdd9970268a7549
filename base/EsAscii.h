#pragma once
// TEsAscii: a TEsBinaire read and written as text lines. Lines are bytes (no byte-order mark,
// no conversion). A line read ends at CR; an LF right after that CR is skipped (also when it
// comes in the next block of the file); a lone LF is part of the line; a last line without
// line end is returned too. Lines are written followed by CR LF. Lines of any length are read
// and written whole.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/EsBinaire.h"

// LitLigne with a limit met a line of at least that many bytes.
inline constexpr int32_t ErreurLigneTropLongue = 1002;

class TEsAscii : public TEsBinaire {
public:
    // tailleTampon: bytes of each read of the file (at least 128); no read cache.
    explicit TEsAscii(std::string_view chemin, uint16_t tailleTampon = 1024);
    ~TEsAscii() override;

    // Empties the line buffer, then closes.
    bool Ferme() override;

    // The next line, without its line end: 1 with the line, 0 at the end of the file.
    int LitLigne(std::string& ligne);
    // The same for a caller that takes lines shorter than `maximum` bytes only: a longer line
    // gives 0 with DonneErreur() == ErreurLigneTropLongue (not the end of the file) and stays
    // unread, so that LitLigne(ligne) still returns it whole.
    int LitLigne(std::string& ligne, size_t maximum);
    // The text, then CR LF; false when either write was refused or the file is not open.
    bool EcritLigne(std::string_view texte);

private:
    bool Recharge();

    std::unique_ptr<char[]> tampon_;
    size_t position_ = 0;     // next unread byte of tampon_
    size_t reste_ = 0;        // unread bytes in tampon_
    uint16_t tailleTampon_;
    bool enAttente_ = false;  // a line read but refused by its caller's limit
    std::string ligneEnAttente_;
};
