#pragma once
// The connector's report "SFTP.log": a line each, CR LF, in 8-bit text as the message file;
// every failure on a line holding "*** ERREUR", what the user must know that is no failure on a
// line holding "*** AVERTISSEMENT". The password is never written.
#include <cstdio>
#include <string>
#include <string_view>

namespace connecteur {

class Rapport {
public:
    // Writes to `chemin`, made afresh (nothing is written when it cannot be made).
    explicit Rapport(const std::string& chemin);
    ~Rapport();
    Rapport(const Rapport&) = delete;
    Rapport& operator=(const Rapport&) = delete;

    void Ligne(std::string_view texte);
    void Erreur(std::string_view texte);
    // Not an error, but the user must read it.
    void Avertissement(std::string_view texte);
    // Whether the report was written, without an error.
    bool Ok() const { return ok_ && f_; }

private:
    std::FILE* f_;
    bool ok_ = true;
};

} // namespace connecteur
