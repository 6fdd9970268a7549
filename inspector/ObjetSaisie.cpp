/*
 * Reads and writes input objects as ";"-separated lines whose optional eighth part is itself a
 * ","-separated combo description. Echappe puts a backslash before a separator inside a value and
 * Decoupe undoes this while splitting. Nested parts are escaped for "," first and ";" second, then
 * read in the reverse order, so the two directions must change together. Other functions turn a
 * task's file into a short value relative to the plugin folder and back, and read or compose sort
 * marks on column names.
 */
#include "inspector/ObjetSaisie.h"

#include "base/Chaines.h"
#include "base/Rognage.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"

namespace {

constexpr std::string_view JetonPointVirgule = "%point_virgule%";
constexpr std::string_view JetonVirgule = "%virgule%";

// Splits at `sep` after turning "\<sep>" into `jeton`, and puts the separator back in each part.
std::vector<std::string> Decoupe(std::string_view texte, char sep, std::string_view jeton)
{
    const std::string echappe{'\\', sep};
    // Hiding the escaped separators first lets a plain search find the real ones: "a\;b;c" becomes
    // "a%point_virgule%b;c" and yields "a;b" and "c".
    const std::string prepare = RemplaceTout(texte, echappe, jeton);
    std::vector<std::string> parts;
    size_t debut = 0;
    for (;;) {
        const size_t fin = prepare.find(sep, debut);
        // For the last part fin is npos; the count is then far too large and substr stops at the
        // end. An empty text yields one empty part.
        const std::string_view part = std::string_view(prepare).substr(debut, fin - debut);
        parts.push_back(RemplaceTout(part, jeton, std::string_view(&sep, 1)));
        if (fin == std::string::npos)
            return parts;
        debut = fin + 1;
    }
}

std::string Echappe(std::string_view valeur, char sep)
{
    // The braces make a string of two characters, backslash and separator; parentheses would ask
    // for a repeated character.
    return RemplaceTout(valeur, std::string_view(&sep, 1), std::string{'\\', sep});
}

std::string Position(const std::vector<std::string>& parts, size_t i)
{
    // Missing trailing parts read as empty, so a shorter line is accepted.
    return i < parts.size() ? parts[i] : std::string();
}

bool PartieComboDue(const TObjetSaisie& o)
{
    // COMBO gets the eighth part even when its fields are empty, ALPHA only when it names tables.
    return o.TypeSaisie == "COMBO" || (o.TypeSaisie == "ALPHA" && !o.TablesCombo.empty());
}

void LitPartieCombo(TObjetSaisie& o, std::string_view partie)
{
    const std::vector<std::string> s = Decoupe(partie, ',', JetonVirgule);
    o.TablesCombo = Position(s, 0);
    o.JointuresCombo = Position(s, 1);
    o.ColonnesAffichees = Position(s, 2);
    o.ColonneStockage = Position(s, 3);
    o.FiltreFixe = Position(s, 4);
    o.ValeurVideOk = Position(s, 5) == "1";
}

std::string EcritPartieCombo(const TObjetSaisie& o)
{
    const std::string partie = o.TablesCombo + "," + Echappe(o.JointuresCombo, ',') + "," +
                               Echappe(o.ColonnesAffichees, ',') + "," + Echappe(o.ColonneStockage, ',') + "," +
                               Echappe(o.FiltreFixe, ',') + "," + (o.ValeurVideOk ? "1" : "0");
    // Second level of escaping, for the enclosing line. A filter "a,b;c" is first "a\,b;c" and
    // then "a\,b\;c"; LitObjetSaisie removes the outer level and LitPartieCombo the inner one.
    return Echappe(partie, ';');
}

// Every occurrence of `motif` removed, 8-bit case ignored.
std::string RetireSansCasse(std::string_view texte, std::string_view motif)
{
    // An empty pattern would match at each position without moving i, and the loop would not end.
    if (motif.empty())
        return std::string(texte);
    // Matches are found in the upper-case copy but characters are taken from the original at the
    // same index, so the conversion must keep the length.
    const std::string haut = plat::MajusculesAnsi(texte);
    const std::string cherche = plat::MajusculesAnsi(motif);
    std::string r;
    for (size_t i = 0; i < texte.size();) {
        if (haut.compare(i, cherche.size(), cherche) == 0) {
            i += cherche.size();
            continue;
        }
        r += texte[i++];
    }
    return r;
}

} // namespace

void LitObjetSaisie(TObjetSaisie& o, std::string_view ligne)
{
    const std::vector<std::string> p = Decoupe(ligne, ';', JetonPointVirgule);
    o.TypeSaisie = Position(p, 0);
    o.NomZone = Position(p, 1);
    o.LibelleAssocie = Position(p, 2);
    o.FormuleInitialisation = Position(p, 3);
    o.FormuleCacheSi = Position(p, 4);
    o.FormuleInhibeSi = Position(p, 5);
    o.SaisieObligatoire = Position(p, 6) == "1";
    const std::string combo = Position(p, 7);
    // When this part is absent, or the type is another one, the combo fields keep what the object
    // already held; LitObjetsSaisie passes a new object for each line.
    if ((o.TypeSaisie == "COMBO" || o.TypeSaisie == "ALPHA") && !combo.empty())
        LitPartieCombo(o, combo);
}

std::string EcritObjetSaisie(const TObjetSaisie& o)
{
    std::string ligne = o.TypeSaisie;
    // This order must match positions 1 to 5 in LitObjetSaisie.
    for (const std::string* v : {&o.NomZone, &o.LibelleAssocie, &o.FormuleInitialisation, &o.FormuleCacheSi,
                                 &o.FormuleInhibeSi})
        ligne += ";" + Echappe(*v, ';');
    ligne += o.SaisieObligatoire ? ";1" : ";0";
    if (PartieComboDue(o))
        ligne += ";" + EcritPartieCombo(o);
    return ligne;
}

TListeObjetsSaisie LitObjetsSaisie(const std::vector<std::string>& lignes)
{
    TListeObjetsSaisie objets;
    for (const std::string& l : lignes) {
        auto o = std::make_unique<TObjetSaisie>();
        LitObjetSaisie(*o, l);
        objets.push_back(std::move(o));
    }
    return objets;
}

std::vector<std::string> EcritObjetsSaisie(const TListeObjetsSaisie& objets)
{
    std::vector<std::string> lignes;
    // Null entries produce no line here, whereas CopieObjetsSaisie keeps them as null so that
    // positions match.
    for (const auto& o : objets)
        if (o)
            lignes.push_back(EcritObjetSaisie(*o));
    return lignes;
}

TListeObjetsSaisie CopieObjetsSaisie(const TListeObjetsSaisie& objets)
{
    TListeObjetsSaisie copies;
    for (const auto& o : objets)
        copies.push_back(o ? std::make_unique<TObjetSaisie>(*o) : nullptr);
    return copies;
}

std::string RepertoirePluginsSaisie(std::string_view repDossier)
{
    std::string rep = plat::CheminNatif(repDossier);
    // The empty test also protects back(). An empty folder gives "/system/plugins/".
    if (rep.empty() || rep.back() != '/')
        rep += '/';
    return rep + "system/plugins/";
}

TTacheFiche DecoupeTacheFiche(std::string_view valeur, std::string_view repDossier, bool modeCTI)
{
    TTacheFiche t;
    if (valeur.empty())
        return t;
    const size_t barre = valeur.find('|');
    // Without a bar the whole value is the file. In CTI mode the text after the bar is cut off
    // here too, but not kept in ZonesTransmises.
    t.Fichier = RepertoirePluginsSaisie(repDossier) + plat::CheminNatif(valeur.substr(0, barre));
    if (!modeCTI && barre != std::string_view::npos)
        t.ZonesTransmises = std::string(valeur.substr(barre + 1));
    return t;
}

std::string ComposeTacheFiche(const TTacheFiche& tache, std::string_view repDossier, bool modeCTI)
{
    // Both paths go through CheminNatif, so the folder can be matched inside the file path. A file
    // outside the plugin folder keeps its full path.
    std::string valeur = RetireSansCasse(plat::CheminNatif(tache.Fichier), RepertoirePluginsSaisie(repDossier));
    if (!modeCTI && !tache.ZonesTransmises.empty())
        valeur += "|" + tache.ZonesTransmises;
    return valeur;
}

namespace saisie_rapide {

int IndiceType(std::string_view mot)
{
    // Entry 0 is not compared; a word that matches none of the others gives TypeAlpha.
    for (int i = 1; i < static_cast<int>(std::size(MotsTypes)); ++i)
        if (MotsTypes[i] == mot)
            return i;
    return TypeAlpha;
}

TColonneTri LitColonneTri(std::string_view item)
{
    TColonneTri c;
    const size_t parenthese = item.find('(');
    if (parenthese == std::string_view::npos) {
        c.Colonne = std::string(item);
        return c;
    }
    c.SansParenthese = false;
    // Only "(D)" means descending: "NOM(D)" gives "NOM" descending, while "NOM(A)" or another
    // parenthesis gives ascending. Without a parenthesis the function has already returned, with
    // Sens at its initial value.
    c.Sens = item.substr(parenthese).find("(D)") != std::string_view::npos ? Tri::Descendant : Tri::Ascendant;
    c.Colonne = std::string(Rogne(item.substr(0, parenthese)));
    return c;
}

std::string ComposeColonnesAffichees(const std::vector<std::pair<std::string, Tri>>& colonnes)
{
    auto avecTri = [](const std::pair<std::string, Tri>& c) {
        return c.first + (c.second == Tri::Ascendant ? "(A)" : c.second == Tri::Descendant ? "(D)" : "");
    };
    std::string texte = colonnes.empty() ? std::string() : avecTri(colonnes.front());
    // Empty names are skipped from the second column on, with their "|". "A" ascending, an empty
    // name and "B" descending give "A(A)|B(D)"; an empty first name is still written.
    for (size_t i = 1; i < colonnes.size(); ++i)
        if (!colonnes[i].first.empty())
            texte += "|" + avecTri(colonnes[i]);
    return texte;
}

} // namespace saisie_rapide
