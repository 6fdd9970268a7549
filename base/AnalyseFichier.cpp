/*
 * The constructor cuts a path front to back: network prefix, then the components between
 * backslashes, then the file name at its last dot. CheminComplet is joined last from those pieces,
 * so empty folder components (a doubled backslash) are gone from it too. The name check shares
 * nothing with the class and only answers yes or no.
 */
#include "base/AnalyseFichier.h"

#include "base/Chaines.h"
#include "base/Explode.h"

TAnalyseFichier::TAnalyseFichier(std::string_view chemin)
{
    chemin = JusquAuNul(chemin);
    if (chemin.empty())
        return;

    std::string_view travail = chemin;
    if (chemin.size() >= 2 && chemin[0] == '\\' && chemin[1] == '\\') {
        // "\\srv\data\a.txt" gives the prefix "\\srv\" and leaves "data\a.txt" to cut.
        const size_t fin = chemin.find('\\', 2);
        if (fin != std::string_view::npos) {
            PrefixeReseau = std::string(chemin.substr(0, fin + 1));
            travail = chemin.substr(fin + 1);
        }
    }

    // Only the server part ("\\server\"): no folder and no file name.
    if (travail.empty()) {
        CheminComplet = PrefixeReseau;
        return;
    }

    const TExplodeToArray parties(travail, "\\");
    const int n = parties.DonneNombre();
    for (int i = 0; i < n - 1; ++i) {
        const std::string& partie = *parties.DonnePtrElement(i);
        if (partie.empty())
            continue;
        if (!Repertoire.empty())
            Repertoire += '\\';
        Repertoire += partie;
        if (i == n - 2)
            NomRepertoireParent = partie;
    }
    Repertoire += '\\';

    NomFichier = parties.DonneElement(n - 1);
    // "a.tar.gz" gives "a.tar" and "gz"; a dot in front, as in ".cfg", leaves NomSansExtension
    // empty.
    const int point = ChercheDernierCaractere(NomFichier, '.');
    if (point < 0) {
        NomSansExtension = NomFichier;
    } else {
        NomSansExtension = ExtraitSousChaine(NomFichier, 0, point);
        Extension = ExtraitSousChaine(NomFichier, point + 1, JusquALaFin);
    }
    CheminComplet = PrefixeReseau + Repertoire + NomFichier;
}

bool EstNomRelatifSur(std::string_view nom)
{
    if (nom.empty())
        return true;
    if (nom.front() == '\\' || nom.front() == '/' || nom.find(':') != std::string_view::npos)
        return false;
    size_t debut = 0;
    // Whole parts are compared, so "a..b" passes and "a/../b" does not. The last part sets debut
    // to size + 1, which ends the loop.
    while (debut <= nom.size()) {
        size_t fin = nom.find_first_of("\\/", debut);
        if (fin == std::string_view::npos)
            fin = nom.size();
        if (nom.substr(debut, fin - debut) == "..")
            return false;
        debut = fin + 1;
    }
    return true;
}
