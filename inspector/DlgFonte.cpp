/*
 * Reads and writes font texts made of name, size, style letters and an optional colour separated
 * by ";", and loads the font names offered from an ini file. LitTextePolice keeps only names and
 * sizes found in the lists, and EcritTextePolice writes the same layout back.
 */
#include "inspector/DlgFonte.h"

#include <algorithm>

#include "base/Explode.h"
#include "dossier/DossierOuvert.h"
#include "inspector/DlgCouleur.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "qrb/StructQRB.h"

namespace {

// Only upper-case letters count, in whatever order; "U" is left to the caller because underlining
// is separate from the style.
StylePolice StyleDesLettres(std::string_view lettres)
{
    const bool gras = lettres.find('B') != std::string_view::npos;
    const bool italique = lettres.find('I') != std::string_view::npos;
    if (gras && italique)
        return StylePolice::GrasItalique;
    if (gras)
        return StylePolice::Gras;
    return italique ? StylePolice::Italique : StylePolice::Standard;
}

// The entry of `liste` equal to `texte` (without regard to case when asked), or "".
std::string Entree(const std::vector<std::string>& liste, std::string_view texte, bool sansCasse)
{
    for (const std::string& e : liste)
        if (sansCasse ? plat::EgalSansCasse(e, texte) : e == texte)
            return e;
    return std::string();
}

} // namespace

// Sizes 2 to 72 as text, built once on the first call.
const std::vector<std::string>& TaillesPolice()
{
    static const std::vector<std::string> tailles = [] {
        std::vector<std::string> t;
        for (int i = 2; i <= 72; ++i)
            t.push_back(std::to_string(i));
        return t;
    }();
    return tailles;
}

// "arial;12;BU" with "Arial" in `noms` gives the name "Arial" in the list's spelling, size 12,
// bold and underlined. A name or size that is not listed becomes empty, yet the font stays active.
TPoliceTexte LitTextePolice(std::string_view texte, bool avecCouleur, const std::vector<std::string>& noms)
{
    TPoliceTexte p;
    if (texte.empty())
        return p;
    p.active = true;
    TExplodeToArray pieces(texte, ";");
    const std::string nom = pieces.DonneElement(0);
    const std::string taille = pieces.DonneElement(1);
    const std::string styles = pieces.DonneElement(2);
    p.nom = nom.empty() ? std::string() : Entree(noms, nom, true);
    p.taille = taille.empty() ? std::string() : Entree(TaillesPolice(), taille, false);
    p.style = StyleDesLettres(styles);
    p.souligne = styles.find('U') != std::string::npos;
    const std::string couleur = pieces.DonneElement(3);
    // Without a fourth piece the colour keeps the default of TPoliceTexte.
    if (avecCouleur && !couleur.empty())
        p.couleur = LitTexteCouleur(couleur, true).value_or(0);
    return p;
}

#pragma GCC diagnostic push
// GCC 12 reports a false overlap (-Wrestrict) in the std::string copies it inlines here.
#pragma GCC diagnostic ignored "-Wrestrict"
std::string LettresStyle(StylePolice style, bool souligne)
{
    std::string s;
    switch (style) {
    case StylePolice::GrasItalique: s = "BI"; break;
    case StylePolice::Italique: s = "I"; break;
    case StylePolice::Gras: s = "B"; break;
    case StylePolice::Standard: break;
    }
    if (souligne)
        s += 'U';
    return s;
}

// An inactive font gives the empty text, which LitTextePolice reads back as inactive. An active
// font with no name or size still gives ";;", so the two cases stay distinct.
std::string EcritTextePolice(const TPoliceTexte& police, bool avecCouleur)
{
    if (!police.active)
        return std::string();
    std::string s = police.nom + ";" + police.taille + ";" + LettresStyle(police.style, police.souligne);
    if (avecCouleur)
        s += ";" + EcritTexteCouleur(police.couleur, true);
    return s;
}
#pragma GCC diagnostic pop

std::vector<std::string> LitListePolices(std::string_view repertoire, bool impression)
{
    std::string fichier = JoinChemin(std::string(repertoire), FichierPolicesPdf);
    // The general settings file is read only when the dedicated font file does not exist; the two
    // are not merged.
    if (!plat::Existe(fichier))
        fichier = JoinChemin(std::string(repertoire), FichierReglagesProgramme);
    const plat::FichierIni ini(fichier);
    const char* section = impression ? "PolicePDF" : "PoliceWEB";
    std::vector<std::string> noms;
    // Numbering starts at 1 and the first missing or empty entry ends the list: with Police1,
    // Police2 and Police4, only two names are read.
    for (int i = 1;; ++i) {
        std::string nom = ini.Lit(section, "Police" + std::to_string(i));
        if (nom.empty())
            break;
        noms.push_back(std::move(nom));
    }
    return noms;
}

std::vector<std::string> ListePolicesProgramme()
{
    // With no current structure the web fonts are listed.
    const bool impression = StructureQRBCourante && StructureQRBCourante->Impression;
    return LitListePolices(plat::RepertoireProgramme(), impression);
}

void TriePolices(std::vector<std::string>& noms)
{
    // The stable sort keeps names that differ only in case in the order they came in.
    std::stable_sort(noms.begin(), noms.end(),
                     [](const std::string& a, const std::string& b) { return plat::CompareSansCasse(a, b) < 0; });
}
