/*
 * Keeps a log file of CR LF lines; errors and warnings go through the plain line writer, which
 * flushes each line so it has left the process's buffer before work goes on.
 */
#include "publish/connecteur/Rapport.h"

#include "platform/Fichiers.h"
#include "publish/ConnecteurSftp.h"

namespace connecteur {

Rapport::Rapport(const std::string& chemin) : f_(std::fopen(plat::CheminSysteme(chemin).c_str(), "wb")) {}

Rapport::~Rapport()
{
    if (f_)
        std::fclose(f_);
}

void Rapport::Ligne(std::string_view texte)
{
    if (f_) {
        std::fwrite(texte.data(), 1, texte.size(), f_);
        std::fwrite("\r\n", 1, 2, f_);
        std::fflush(f_);
    }
}

void Rapport::Erreur(std::string_view texte)
{
    // Set before writing, so the error counts even without an open file.
    ok_ = false;
    Ligne(std::string(synchro::MarqueErreurSftp) + " *** - " + std::string(texte));
}

void Rapport::Avertissement(std::string_view texte)
{
    Ligne(std::string(synchro::MarqueAvertissementSftp) + " *** - " + std::string(texte));
}

} // namespace connecteur
