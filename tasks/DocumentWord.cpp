/*
 * Converts merge macros and extra record fields between stored lines and structures, and works out
 * which editor panels and options apply. Both readers consume the text from the left through Coupe
 * and keep the untouched remainder as the value. AppliqueReglesWord computes visibility from the
 * choices, then clears the options it hides.
 */
#include "tasks/DocumentWord.h"

namespace {

// The text up to the next ";" (all of it when none), `texte` moved past the ";".
std::string_view Coupe(std::string_view& texte)
{
    const std::size_t p = texte.find(';');
    const std::string_view partie = texte.substr(0, p);
    texte = p == std::string_view::npos ? std::string_view() : texte.substr(p + 1);
    return partie;
}

} // namespace

TMacroWord LitMacroWord(std::string_view texte)
{
    TMacroWord m;
    m.Nom = Coupe(texte);
    const std::string_view type = Coupe(texte);
    // A second part of "0" or "1" marks the older form: "Nom;1;a;b" gives MEMO with the value
    // "a;b", and the two size members keep their defaults.
    if (type == "0" || type == "1") {
        m.Type = type == "1" ? "MEMO" : "TEXTE";
        m.Valeur = texte;
        return m;
    }
    m.Type = type;
    std::string_view tailles = Coupe(texte);
    // Without a comma the whole part is the width and the hide flag becomes empty, not "0".
    const std::size_t v = tailles.find(',');
    m.LargeurMaximaleImage = tailles.substr(0, v);
    m.CacherTableauSiAucuneDonnee = v == std::string_view::npos ? std::string_view() : tailles.substr(v + 1);
    m.Valeur = texte;
    return m;
}

std::string EcritMacroWord(const TMacroWord& m)
{
    return m.Nom + ";" + m.Type + ";" + m.LargeurMaximaleImage + "," + m.CacherTableauSiAucuneDonnee + ";" + m.Valeur;
}

TZoneMajEncapsule LitZoneMajEncapsule(std::string_view texte)
{
    TZoneMajEncapsule z;
    z.Champ = Coupe(texte);
    z.Valeur = texte;
    return z;
}

std::string EcritZoneMajEncapsule(const TZoneMajEncapsule& z)
{
    return z.Champ + ";" + z.Valeur;
}

TAffichageWord AppliqueReglesWord(TEtatWord& e)
{
    namespace a = arrangement_word;
    TAffichageWord v;
    v.ModeleDansRepertoire = e.Arrangement == a::RepertoireRepertoire || e.Arrangement == a::RepertoireChamp;
    v.FusionneDansRepertoire = e.Arrangement == a::RepertoireRepertoire || e.Arrangement == a::ChampRepertoire;
    v.PanneauMajFiche = e.MajFicheCourante;
    v.Copie = v.Pdf = e.Ouverture == 0;
    v.Desactiver = v.Copie && (e.Copie || e.Pdf);
    // Hidden when the merged document goes to a field of the current record: ChampChamp with
    // MajFicheCourante hides it even when Copie or Pdf is ticked.
    v.NePasConserver = v.Desactiver && !(!v.FusionneDansRepertoire && e.MajFicheCourante);
    e.Copie = e.Copie && v.Copie;
    e.Pdf = e.Pdf && v.Pdf;
    e.NePasConserver = e.NePasConserver && v.NePasConserver;
    e.Desactiver = e.Desactiver && v.Desactiver;
    return v;
}
