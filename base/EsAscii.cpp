/*
 * Reading goes through a block buffer: Recharge fills tampon_, and LitLigne joins pieces of blocks
 * until it meets a CR. The file has then been read past the line returned, so position_ and reste_
 * tell where line reading stands. The limited LitLigne reads through the unlimited one and sets a
 * refused line aside for the next call.
 */
#include "base/EsAscii.h"

#include <algorithm>
#include <cstring>

TEsAscii::TEsAscii(std::string_view chemin, uint16_t tailleTampon)
    : TEsBinaire(chemin)
    , tailleTampon_(std::max<uint16_t>(tailleTampon, 128))
{
    tampon_.reset(new char[tailleTampon_]);
    FixeTailleCacheLecture(0);
}

TEsAscii::~TEsAscii() = default;

bool TEsAscii::Ferme()
{
    // Bytes or a line left over would otherwise still be returned by LitLigne after closing.
    position_ = 0;
    reste_ = 0;
    enAttente_ = false;
    ligneEnAttente_.clear();
    return TEsBinaire::Ferme();
}

bool TEsAscii::Recharge()
{
    position_ = 0;
    int64_t lu = Lit(tampon_.get(), tailleTampon_);
    // A failed read counts as the end of the file here.
    reste_ = lu > 0 ? static_cast<size_t>(lu) : 0;
    return reste_ > 0;
}

int TEsAscii::LitLigne(std::string& ligne)
{
    if (enAttente_) {
        ligne = std::move(ligneEnAttente_);
        ligneEnAttente_.clear();
        enAttente_ = false;
        return 1;
    }
    ligne.clear();
    if (reste_ == 0 && !Recharge())
        return 0;
    for (;;) {
        const char* debut = tampon_.get() + position_;
        const char* cr = static_cast<const char*>(std::memchr(debut, '\r', reste_));
        if (!cr) {
            ligne.append(debut, reste_);
            // The piece is kept before Recharge overwrites the buffer.
            position_ += reste_;
            reste_ = 0;
            if (!Recharge())
                return 1;   // the last line, without line end (at least one byte was read)
            continue;
        }
        size_t n = static_cast<size_t>(cr - debut);
        ligne.append(debut, n);
        position_ += n + 1;
        reste_ -= n + 1;
        // The LF of CR LF, also when it starts the next block.
        if (reste_ > 0 || Recharge()) {
            // Recharge resets position_ to 0, so this index is right in both cases.
            if (tampon_[position_] == '\n') {
                ++position_;
                --reste_;
            }
        }
        return 1;
    }
}

int TEsAscii::LitLigne(std::string& ligne, size_t maximum)
{
    if (!LitLigne(ligne))
        return 0;
    // A refused line comes back at the next call; repeating the same limit refuses it again,
    // without advancing.
    if (ligne.size() >= maximum) {
        ligneEnAttente_ = std::move(ligne);
        enAttente_ = true;
        ligne.clear();
        erreur_ = ErreurLigneTropLongue;
        return 0;
    }
    return 1;
}

bool TEsAscii::EcritLigne(std::string_view texte)
{
    int64_t n = Ecrit(texte.data(), texte.size());
    if (n != static_cast<int64_t>(texte.size()))
        return false;
    return Ecrit("\r\n", 2) == 2;
}
