#pragma once
// The CSS manager: an index of the rules of the open dossier's style sheets (read only),
// and the look-ups with which the design surface paints zones as the pages will show them.
//
// Two sheet formats: the older one indexes every rule under its selector and the category
// of its "/*#{…}#*/" section; the newer one (themes dated "2020-01-01" or later) indexes the
// rules that follow a "/*#{BUILDER-…}#*/" marker under that builder section and their class.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dossier/ReserveBlocs.h"

class TListeStrings;

// One property line of a rule.
class TProprietesCSS {
public:
    // "nom: valeur;" — every ";" deleted, split at the first ":", both sides trimmed
    // (an empty value when the line holds no ":").
    explicit TProprietesCSS(std::string_view ligne);
    // A property already split.
    TProprietesCSS(std::string_view nom, std::string_view valeur);
    ~TProprietesCSS() = default;
    VT_RESERVE_BLOCS

    std::string Nom;
    std::string Valeur;
};

// One rule.
class TClasseCSS {
public:
    TClasseCSS();
    ~TClasseCSS();
    TClasseCSS(const TClasseCSS&) = delete;
    TClasseCSS& operator=(const TClasseCSS&) = delete;
    VT_RESERVE_BLOCS

    // The rule takes a copy of the values of the list, in order, as its Parties.
    void AffecteParties(const TListeStrings& parties);
    // Replaces the value of the first property of that name; false (nothing changed) when
    // the rule has none.
    bool MetAJourPropriete(std::string_view ligne);

    int Categorie = 0;                                    // older format: category of its section
    std::unique_ptr<TListeStrings> Parties;               // sub-rules only: the normalised parts
    std::vector<std::unique_ptr<TClasseCSS>> SousRegles;  // older format: multi-part selectors
    std::string Nom;                                      // older format: normalised first part
    std::vector<std::unique_ptr<TProprietesCSS>, AllocateurBlocs<std::unique_ptr<TProprietesCSS>>> Proprietes;
    std::string Section;                                  // newer format: builder section
    std::string Classe;                                   // newer format: class of the selector
    bool ParDefaut = false;                               // newer format: default rule of its section
};

using ReglesCSS = std::vector<std::unique_ptr<TClasseCSS>>;

namespace detail {

// Objects emptied by one load of the index and taken again by the next, the last given back
// first (the next one fetched ahead).
template <class T>
class ObjetsLibres {
public:
    void Vide() { objets_.clear(); }
    void Rend(std::unique_ptr<T> objet) { objets_.push_back(std::move(objet)); }
    // A free object; null when none is left.
    std::unique_ptr<T> Prend()
    {
        if (objets_.empty())
            return nullptr;
        std::unique_ptr<T> objet = std::move(objets_.back());
        objets_.pop_back();
        if (!objets_.empty())
            __builtin_prefetch(objets_.back().get(), 1);
        return objet;
    }

private:
    std::vector<std::unique_ptr<T>> objets_;
};

} // namespace detail

class TGestionnaireClasseCSS {
public:
    TGestionnaireClasseCSS();
    ~TGestionnaireClasseCSS();
    TGestionnaireClasseCSS(const TGestionnaireClasseCSS&) = delete;
    TGestionnaireClasseCSS& operator=(const TGestionnaireClasseCSS&) = delete;

    // Empties the index and reads the open dossier's sheets again (the smartphone sheet when
    // `mobile` and it exists). Sets NouveauTheme / VersionTheme of the open dossier from
    // system\theme\newstrcss. Reports nothing.
    void ChargeFeuillesStyle(bool mobile);
    void Vide();

    // Parse the named sheets of RepertoireCSS, in list order, into Regles.
    void AnalyseAncienFormat(const TListeStrings& fichiers);
    void AnalyseNouveauFormat(const TListeStrings& fichiers);

    // Category code of an older-format marker line; 0 when it names no counted category.
    short DonneCategorie(std::string_view ligne) const;
    // The rule that receives the properties of an older-format selector (normalised parts).
    TClasseCSS* AjouteClasse(const TListeStrings& parties, int categorie);

    // --- Queries (design surface and property dialogs) ---

    // Class names of the top-level rules of category 1 or 2 (or 0), optionally only those
    // written for one tag.
    void RemplitListeClasses(TListeStrings& liste, int categorie1, int categorie2,
                             std::optional<std::string_view> filtreBalise = std::nullopt) const;
    // Class names offered for one kind of object.
    void RemplitListeClassesObjet(TListeStrings& liste, std::string_view nomObjet, int categorie,
                                  std::string_view element) const;
    // Effective value of one property of a zone, as written in the sheet; empty when none.
    std::string ChercheValeurPropriete(std::string_view propriete, std::string_view element,
                                       std::string_view section, std::string_view classeZone,
                                       std::string_view elementBoite, std::string_view classeConteneur,
                                       std::string_view classeEcran) const;
    // The four per-side values of a box property; outs not found stay untouched.
    void ChercheValeursQuatreCotes(std::string_view element, std::string_view section,
                                   std::string_view classeZone, std::string_view elementBoite,
                                   std::string_view classeConteneur, std::string_view classeEcran,
                                   std::string_view nomGlobal, std::string_view nomGauche, std::string& gauche,
                                   std::string_view nomHaut, std::string& haut, std::string_view nomDroit,
                                   std::string& droit, std::string_view nomBas, std::string& bas) const;

    // Steps of the look-ups.
    static bool LitPropriete(const TClasseCSS* regle, std::string_view propriete, std::string& valeur);
    bool ChercheDansSousRegles(std::string_view propriete, std::string_view element, std::string_view section,
                               std::string_view classeZone, std::string_view elementBoite,
                               std::string_view classeConteneur, const TClasseCSS* regle,
                               std::string& valeur) const;
    static bool LitProprietesQuatreCotes(const TClasseCSS* regle, std::string_view nomGlobal,
                                         std::string_view nomGauche, std::string& gauche,
                                         std::string_view nomHaut, std::string& haut,
                                         std::string_view nomDroit, std::string& droit,
                                         std::string_view nomBas, std::string& bas);
    bool ChercheQuatreCotesDansSousRegles(std::string_view element, std::string_view classeZone,
                                          std::string_view elementBoite, std::string_view section,
                                          std::string_view classeConteneur, const TClasseCSS* regle,
                                          std::string_view nomGlobal, std::string_view nomGauche,
                                          std::string& gauche, std::string_view nomHaut, std::string& haut,
                                          std::string_view nomDroit, std::string& droit,
                                          std::string_view nomBas, std::string& bas) const;

    ReglesCSS Regles;           // top-level rules, in the order first met
    std::string RepertoireCSS;  // folder of the sheets of the last load, ending with "\"

private:
    // Reads one sheet into `texte`, markers unwrapped and comments removed; false when the
    // sheet does not exist.
    bool LitFeuille(const std::string& nom, std::string& texte) const;
    // Parse the trimmed non-empty lines of a cleaned sheet.
    void AnalyseLignesAncienFormat(std::string_view texte);
    void AnalyseLignesNouveauFormat(std::string_view texte);
    // Each named sheet in order through `analyse`; a missing sheet ends the reading.
    using AnalyseurLignes = void (TGestionnaireClasseCSS::*)(std::string_view);
    void AnalyseFeuilles(const TListeStrings& fichiers, AnalyseurLignes analyse);
    const TClasseCSS* PremiereRegleNommee(std::string_view nom) const;
    const TClasseCSS* PremiereRegleCommencantPar(std::string_view debut) const;

    // Brings the indexes up to date with the rules appended since the last call.
    void MetIndexAJour();
    // The rule, its sub-rules and properties emptied among the free objects.
    void Libere(std::unique_ptr<TClasseCSS> regle);

    // The first top-level rule of each Nom, and of each (Section, Classe), so that the parsers
    // find a rule without scanning Regles; rebuilt when Regles shrank behind their back.
    // Keys are views of the rules' own texts, which do not change once a rule is indexed.
    struct CleRegle {
        std::string_view section, classe;
        bool operator==(const CleRegle&) const = default;
    };
    struct HacheCleRegle {
        size_t operator()(const CleRegle& c) const noexcept;
    };
    template <class Cle, class Hache = std::hash<Cle>>
    using Index = std::unordered_map<Cle, TClasseCSS*, Hache, std::equal_to<Cle>,
                                     AllocateurBlocs<std::pair<const Cle, TClasseCSS*>>>;
    Index<std::string_view> parNom_;
    Index<CleRegle, HacheCleRegle> parSectionClasse_;
    size_t indexees_ = 0;
    std::string texte_;  // the text of the last sheet read (its memory reused)
    // Rules and properties of the index emptied by Vide, taken again by the next load (their
    // texts and lists keep their memory): a reload of a sheet allocates and frees almost nothing.
    detail::ObjetsLibres<TClasseCSS> reglesLibres_;
    detail::ObjetsLibres<TProprietesCSS> proprietesLibres_;
};

// A sheet's text as its rules are read from, in place and in one pass: cut at its first NUL,
// "/*#{" and then "}#*/" unwrapped to "#{" and "}#" (so that markers survive), then comments
// removed innermost first (a "*/" closes the last "/*" before it; the two may share the "*").
void NettoieFeuille(std::string& texte);
// The builder section named by a "#{BUILDER-…}#" marker in the line; empty when none.
std::string ExtraitMarqueurBuilder(std::string_view ligne);
// The rule of `regles` that receives the properties of a newer-format selector line of the
// section (found by section and class, else appended).
TClasseCSS* AjouteClasseBuilder(ReglesCSS& regles, const std::string& section, std::string_view ligne);

// The CSS manager of the open dossier (null when none); set by the dossier manager.
extern TGestionnaireClasseCSS* GestionnaireClasseCSS;
