/*
 * Turns the lines of theme.conf into a list of elements, changes that list with patch files and
 * writes it back as text. Charge reads a file and hands each trimmed, non-empty line to
 * AppliqueLigne, which looks for a match through ChercheElementTheme and then updates, adds or
 * removes an element. AppliquePatchsDe picks the pending patch files and sends them through the
 * same Charge, so the theme's own file has to be loaded first if patches are to find elements to
 * change. Sauve goes the other way, through LigneTheme.
 */
#include "themes/Theme.h"

#include <algorithm>

#include "base/AnalyseFichier.h"
#include "base/EsAscii.h"
#include "base/Explode.h"
#include "base/Rognage.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"

using namespace champs_theme;

namespace {

// Lines of 60,000 bytes or more end the reading of a theme or patch file.
constexpr size_t LongueurMaxLigne = 60000;

// Position in theme.conf of each field (the class pair and sub-heading 4 are swapped round).
constexpr int PositionDuChamp(int champ)
{
    // The three moves form a cycle: field 26 goes to position 28, 27 to 26 and 28 to 27. It is not
    // its own inverse, so reading and writing both have to apply it from field to position.
    if (champ == Rubrique4)
        return 28;
    if (champ == MacroClasse)
        return 26;
    if (champ == NomClasse)
        return 27;
    return champ;
}

} // namespace

TElementTheme::TElementTheme()
{
    // AppliqueLigne overwrites this default with the first position of the line, even an empty
    // one.
    Champs[Genre] = "Col";
}

const std::string& TElementTheme::MacroPaire(int k) const
{
    // Pair 1 sits apart, so pairs 2 to 7 are counted from field 5 in steps of two: k = 4 gives 5 +
    // 2 * 2 = 9, with its value at 10.
    return k >= 8 ? Champ(MacroClasse) : k == 1 ? Champ(Macro1) : Champ(Macro2 + 2 * (k - 2));
}

const std::string& TElementTheme::ValeurPaire(int k) const
{
    return k >= 8 ? Champ(NomClasse) : k == 1 ? Champ(Valeur1) : Champ(Macro2 + 2 * (k - 2) + 1);
}

const std::string& TElementTheme::Libelle() const
{
    return Champ(NomClair).empty() ? Champ(Macro1) : Champ(NomClair);
}

std::string LigneTheme(const TElementTheme& element)
{
    std::array<const std::string*, Nombre> positions{};
    // PositionDuChamp reaches each of the 29 positions once, so no pointer is left null for the
    // loop below.
    for (int champ = 0; champ < Nombre; ++champ)
        positions[static_cast<size_t>(PositionDuChamp(champ))] = &element.Champ(champ);
    std::string ligne;
    for (int p = 0; p < Nombre; ++p) {
        if (p > 0)
            ligne += '|';
        // Empty fields keep their separator, so later positions do not shift. The text goes in as
        // it is: a "|" inside a field would move the ones after it, hence ChampStockable
        // beforehand.
        ligne += *positions[static_cast<size_t>(p)];
    }
    return ligne;
}

std::string ChampStockable(std::string texte)
{
    for (char& c : texte)
        if (c == '|' || c == '\r' || c == '\n')
            c = ' ';
    return texte;
}

void DecoupeLignePatch(std::string_view ligne, std::string_view& action, std::string_view& texte)
{
    const size_t tab = ligne.find('\t');
    // Without a tab, find gives npos and the whole line becomes the action. Both results are views
    // into the caller's line and last no longer than it.
    action = ligne.substr(0, tab);
    texte = {};
    if (tab != std::string_view::npos) {
        texte = ligne.substr(tab + 1);
        texte = texte.substr(0, texte.find('\t'));
    }
}

TParamUnTheme::TParamUnTheme() = default;

TParamUnTheme::~TParamUnTheme()
{
    RemplaceElements(nullptr);
}

TElementTheme* ChercheElementTheme(TParamUnTheme* theme, std::string_view famille, std::string_view macro1,
                                   std::string_view rubrique1, std::string_view rubrique2,
                                   std::string_view rubrique3, std::string_view rubrique4,
                                   std::string_view genre)
{
    // Only an element without pair-1 macro can match, and only an empty macro asked for.
    if (!theme || !macro1.empty())
        return nullptr;
    // Comparisons are exact, case included. The list keeps ownership of the element returned.
    for (auto& e : theme->Elements) {
        if (e && e->Champ(Macro1).empty() && e->Champ(Genre) == genre && e->Champ(Famille) == famille &&
            e->Champ(Rubrique1) == rubrique1 && e->Champ(Rubrique1 + 1) == rubrique2 &&
            e->Champ(Rubrique1 + 2) == rubrique3 && e->Champ(Rubrique4) == rubrique4)
            return e.get();
    }
    return nullptr;
}

void TParamUnTheme::AppliqueLigne(std::string_view ligne, bool patch)
{
    std::string_view action, texte = ligne;
    if (patch)
        DecoupeLignePatch(ligne, action, texte);
    const TExplodeToArray positions(texte, "|");
    auto pos = [&](int p) { return positions.DonneElement(p); };
    const bool supprimer = patch && action == fichiers_theme::Supprimer;

    // The sub-headings are read at their file positions, so the fourth comes from 28 and not from
    // its field number 26. A line naming a pair-1 macro matches nothing and therefore adds an
    // element.
    TElementTheme* element = ChercheElementTheme(this, pos(Famille), pos(Macro1), pos(23), pos(24), pos(25),
                                                 pos(28), pos(champs_theme::Genre));
    if (!element) {
        if (supprimer)
            return;
        auto nouveau = std::make_unique<TElementTheme>();
        nouveau->Proprietaire = this;
        // The raw pointer stays good after the move and when the vector grows, since only the
        // unique_ptr changes place.
        element = nouveau.get();
        Elements.push_back(std::move(nouveau));
    } else if (supprimer) {
        // Searching by address gives erase its iterator. element dangles afterwards, so the method
        // has to return at once.
        Elements.erase(std::find_if(Elements.begin(), Elements.end(),
                                    [element](const auto& e) { return e.get() == element; }));
        return;
    }
    // The kind code's field (the member Genre is the theme's own kind).
    for (int champ = champs_theme::Genre; champ <= Valeur1; ++champ)
        element->Champ(champ) = pos(champ);
    // A line of at most three positions, such as "Col||#fff", stops here and leaves the other
    // fields as they are.
    if (positions.DonneNombre() < 4)
        return;
    for (int champ : {Famille, Rubrique1, Rubrique1 + 1, Rubrique1 + 2, Rubrique4})
        element->Champ(champ) = pos(PositionDuChamp(champ));
    // These fields change only where the line has text, so a patch can set one pair alone: an
    // empty position 6 keeps the value of pair 2.
    for (int champ = NomClair; champ <= NomClasse; ++champ) {
        if (champ >= Rubrique1 && champ <= Rubrique4)
            continue;
        std::string valeur = pos(PositionDuChamp(champ));
        if (!valeur.empty())
            element->Champ(champ) = std::move(valeur);
    }
}

void TParamUnTheme::Charge(std::string_view repertoire, const char* fichierPatch)
{
    const bool patch = fichierPatch != nullptr;
    // A patch leaves Repertoire alone, so the kind below is judged from the theme's own folder,
    // not from the folder of patches.
    if (!patch)
        Repertoire = std::string(repertoire);
    if (Repertoire.find("mobile") != std::string::npos)
        Genre = 1;
    else if (Repertoire.find("tablette") != std::string::npos)
        Genre = 2;

    const std::string chemin =
        JoinChemin(std::string(repertoire), patch ? std::string(fichierPatch) : std::string(fichiers_theme::ThemeConf));
    TEsAscii fichier(chemin);
    // On failure Elements stays as it was. A successful load does not empty the list either, it
    // adds to it or updates it.
    if (!fichier.Existe() || plat::EstDossier(chemin) || !fichier.Ouvre(1))
        return;
    std::string ligne;
    while (fichier.LitLigne(ligne, LongueurMaxLigne) == 1) {
        // rognee is a view into ligne and must be used up before the next LitLigne overwrites it.
        const std::string_view rognee = Rogne(ligne);
        if (!rognee.empty())
            AppliqueLigne(rognee, patch);
    }
    fichier.Ferme();
}

void TParamUnTheme::Sauve(std::string_view repertoire, bool creeSousDossiers)
{
    const std::string rep(repertoire);
    if (!plat::EstDossier(rep))
        plat::CreeDossier(rep);
    std::string contenu;
    for (const auto& e : Elements) {
        if (!e)
            continue;
        contenu += LigneTheme(*e);
        contenu += "\r\n";
    }
    plat::EcritFichierAtomique(JoinChemin(rep, std::string(fichiers_theme::ThemeConf)), contenu);
    for (int n = 1;; ++n) {
        const std::string numerote = JoinChemin(rep, "theme" + std::to_string(n) + ".conf");
        // With theme1, theme2 and theme4 present, the count stops at 3 and theme4.conf stays.
        if (!plat::Existe(numerote))
            break;
        plat::SupprimeFichier(numerote);
    }
    if (creeSousDossiers) {
        for (const char* sous : {"css", "images"}) {
            const std::string d = JoinChemin(rep, sous);
            if (!plat::EstDossier(d))
                plat::CreeDossier(d);
        }
    }
}

void TParamUnTheme::RemplaceElements(const std::vector<TElementTheme*>* elements)
{
    // The old elements are freed before the copies are made, so the list must not point to
    // elements of this same theme.
    Elements.clear();
    if (!elements)
        return;
    for (const TElementTheme* e : *elements)
        if (e)
            Elements.push_back(std::make_unique<TElementTheme>(*e));
}

std::vector<std::string> LitPatchsEnregistres(std::string_view fichierParametres)
{
    std::vector<std::string> noms;
    const plat::FichierIni ini(fichierParametres);
    for (int n = 1;; ++n) {
        std::string nom = ini.Lit(fichiers_theme::SectionPatchs, "PATCH" + std::to_string(n));
        if (nom.empty())
            break;
        noms.push_back(std::move(nom));
    }
    return noms;
}

void TParamUnTheme::AppliquePatchs(std::string_view repertoireTheme)
{
    AppliquePatchsDe(repertoireTheme,
                     JoinChemin(plat::RepertoireProgramme(), std::string(fichiers_theme::DossierPatchs)));
}

void TParamUnTheme::AppliquePatchsDe(std::string_view repertoireTheme, std::string_view repertoirePatchs)
{
    const std::string parametres =
        JoinChemin(std::string(repertoireTheme), std::string(fichiers_theme::Parametres));
    const std::vector<std::string> enregistres = LitPatchsEnregistres(parametres);
    const std::string version =
        plat::LitCleIni(parametres, fichiers_theme::SectionConfiguration, fichiers_theme::CleVersion);

    TListeStrings candidats;
    TStructRepertoire scan;
    scan.Parcourt(repertoirePatchs, "", "*.*", &candidats, true);
    candidats.TrieDecroissant();
    for (int i = 0; i < candidats.DonneNombre(); ++i) {
        const std::string* chemin = candidats.DonneChaine(i);
        if (!chemin)
            continue;
        const TAnalyseFichier fichier(*chemin);
        const std::string& nom = fichier.NomSansExtension;
        // Names are compared as text, character by character, so they need a fixed width to sort
        // by age: "0123" comes after "0099", but "10" comes before "9".
        if (std::find(enregistres.begin(), enregistres.end(), nom) != enregistres.end() || nom <= version)
            continue;
        if (fichier.Extension != "conf")
            continue;
        Charge(fichier.Repertoire, fichier.NomFichier.c_str());
        // The name is recorded in memory only; newstrcss is read here but not written.
        PatchsAppliques.Ajoute(nom);
    }
}
