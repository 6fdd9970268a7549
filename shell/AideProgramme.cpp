/*
 * Composes the command line that opens the manual in the chosen PDF reader, and starts it once a
 * reader is known to be set.
 */
#include "shell/AideProgramme.h"

#include "base/Executeur.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "shell/TextesCommandes.h"

namespace tx = textes::shell;

std::string LigneCommandeAide(const std::string& lecteurPdf, const std::string& repProgramme)
{
    // The npos test comes first, so front() is not reached on an empty string.
    const bool guillemets = lecteurPdf.find_first_of(" \t") != std::string::npos && lecteurPdf.front() != '"';
    std::string ligne = guillemets ? '"' + lecteurPdf + '"' : lecteurPdf;
    ligne += tx::OptionsLecteurPdf;
    ligne += repProgramme;
    if (!repProgramme.empty() && repProgramme.back() != '/' && repProgramme.back() != '\\')
        ligne += '/';
    ligne += tx::NomFichierAide;
    // Ends the quoted path, whose opening quote has to come from OptionsLecteurPdf.
    ligne += '"';
    return ligne;
}

void OuvreAide(const std::string& lecteurPdf)
{
    if (lecteurPdf.empty()) {
        plat::Messages().Information("", tx::MsgAucunLecteurPdf);
        return;
    }
    TExecuteur executeur;
    executeur.Execute(LigneCommandeAide(lecteurPdf, plat::RepertoireProgramme()), 1, false);
}
