// Census of the zones and containers of a document's forms: from the live zones of an attached
// design surface, or from the stored zone lines of a form without one.
#include <unordered_set>

#include "base/ListeTabStrings.h"
#include "platform/Services.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"

using namespace qrbint;

namespace {

constexpr std::string_view Virgule = "%virgule%";

bool TableContient(const TListeTabStrings& table, std::string_view id)
{
    for (int i = 0; i < table.DonneNombre(); ++i) {
        const std::string* c = table.DonneCellule(i, 0);
        if (c && *c == id)
            return true;
    }
    return false;
}

void AjouteLigne(TListeTabStrings& table, const std::string& id, std::uint16_t type)
{
    std::string libelle;
    DonneLibelleTypeZone(type, libelle);
    table.AjouteLigne(id, libelle);
}

// Type code and identifier of a stored zone line (the last of a repeated key wins).
void AnalyseLigne(std::string_view ligne, std::uint16_t& type, std::string& id)
{
    type = 0;
    id.clear();
    std::vector<std::string> pieces;
    Decoupe(Remplace(ligne, "\\,", Virgule), ',', pieces);
    for (const auto& piece : pieces) {
        const size_t e = piece.find('=');
        const std::string_view cle = Coupe(std::string_view(piece).substr(0, e));
        const std::string_view valeur =
            e == std::string::npos ? std::string_view{} : Coupe(std::string_view(piece).substr(e + 1));
        if (cle == "Type")
            type = DonneCodeTypeZone(Remplace(valeur, Virgule, ","));
        else if (cle == "Id")
            id = Remplace(valeur, Virgule, ",");
    }
}

struct Criteres {
    bool libelles, images, listesFichiers;

    bool Liste(std::uint16_t t) const
    {
        switch (t) {
        case ZONE_SAISIE: case ZONE_MEMO: case ZONE_CASE_A_COCHER: case ZONE_BOITE_COMBO: case ZONE_CHAMP:
        case ZONE_MULTI_USERS: case ZONE_FICHIER_ENCAPSULE: case ZONE_BOUTON_RADIO:
            return true;
        case ZONE_LIBELLE: return libelles;
        case ZONE_IMAGE: return images;
        case ZONE_LISTE_FICHIERS: return listesFichiers;
        default: return false;
        }
    }
};

// Each non-null zone of a surface's list, in order, with its type, identifier and inner surface.
template <typename Visite>
void PourChaqueZone(const TStructFenetreIntegree* surface, Visite&& visite)
{
    TServicesSurfaceQRB* s = &plat::Service<TServicesSurfaceQRB>();
    if (!s->LitSurfaces() || !surface)
        return;
    const int n = s->DonneNombreZones(surface);
    for (int i = 0; i < n; ++i) {
        std::uint16_t type = 0;
        std::string id;
        const TStructFenetreIntegree* interne = nullptr;
        if (s->DonneZone(surface, i, type, id, interne))
            visite(type, id, interne);
    }
}

// Depth-first walk of a surface's zones and of the surfaces inside its containers, without
// recursion: `visite(type, id, interne)` sees each non-null zone in list order and returns the
// inner surface to walk at once, before the next zone (null for none). A surface already open
// on the walk's path is not entered again, so a container that holds its own ancestor ends.
template <typename Visite>
void ParcoursSurface(const TStructFenetreIntegree* racine, Visite&& visite)
{
    TServicesSurfaceQRB* s = &plat::Service<TServicesSurfaceQRB>();
    if (!s->LitSurfaces() || !racine)
        return;
    struct Cadre {
        const TStructFenetreIntegree* surface;
        int suivante;
        int nombre;
    };
    std::vector<Cadre> pile{{racine, 0, s->DonneNombreZones(racine)}};
    std::unordered_set<const TStructFenetreIntegree*> ouvertes{racine};
    while (!pile.empty()) {
        Cadre& c = pile.back();
        if (c.suivante >= c.nombre) {
            ouvertes.erase(c.surface);
            pile.pop_back();
            continue;
        }
        std::uint16_t type = 0;
        std::string id;
        const TStructFenetreIntegree* interne = nullptr;
        if (!s->DonneZone(c.surface, c.suivante++, type, id, interne))
            continue;
        const TStructFenetreIntegree* entree = visite(type, id, interne);
        if (entree && ouvertes.insert(entree).second)
            pile.push_back({entree, 0, s->DonneNombreZones(entree)});
    }
}

void RecenseZonesSurface(const TStructFenetreIntegree* surface, TListeTabStrings& table, const Criteres& c)
{
    ParcoursSurface(surface, [&](std::uint16_t type, const std::string& id,
                                 const TStructFenetreIntegree* interne) -> const TStructFenetreIntegree* {
        if (id.empty())
            return nullptr;
        if (type == ZONE_CADRE)
            return interne;
        if (c.Liste(type) && !TableContient(table, id))
            AjouteLigne(table, id, type);
        return nullptr;
    });
}

void RecenseConteneursSurface(const TStructFenetreIntegree* surface, TListeTabStrings& table)
{
    ParcoursSurface(surface, [&](std::uint16_t type, const std::string& id,
                                 const TStructFenetreIntegree* interne) -> const TStructFenetreIntegree* {
        if (type != ZONE_CADRE || id.empty())
            return nullptr;
        AjouteLigne(table, id, type);
        return interne;
    });
}

int CompteIdSurface(const TStructFenetreIntegree* surface, std::string_view id)
{
    int compte = 0;
    PourChaqueZone(surface, [&](std::uint16_t, const std::string& zid, const TStructFenetreIntegree*) {
        if (zid == id)
            ++compte;
    });
    return compte;
}

// Each stored zone line of the form with its type code and identifier, in order: `ajoute`
// tells whether the line gives a row (appended unless the table already has its identifier).
template <typename Ajoute>
void RecenseLignes(const TFormulaireQRB& f, TListeTabStrings& table, Ajoute&& ajoute)
{
    for (int i = 0; i < f.Lignes.DonneNombre(); ++i) {
        const std::string* l = f.Lignes.DonneChaine(i);
        if (!l)
            continue;
        std::uint16_t type;
        std::string id;
        AnalyseLigne(*l, type, id);
        if (ajoute(type) && !TableContient(table, id))
            AjouteLigne(table, id, type);
    }
}

bool EstBlocRecense(const TGeneriqueQRB* e)
{
    if (!e || e->Type != QRB_BLOC)
        return false;
    const std::string& nom = CommeElement<TtplBlocQRB>(e)->Nom;
    return nom == "tpl_traitement" || nom == "tpl_classeur_onglets" || nom == "tpl_onglet";
}

} // namespace

int TtplBlocQRB::CompteZonesId(std::string_view id) const
{
    std::vector<TFormulaireQRB*> formulaires;
    RecenseFormulaires(formulaires);
    int compte = 0;
    // Forms without a design surface have no live zones to count.
    for (const TFormulaireQRB* f : formulaires)
        compte += CompteIdSurface(f->Surface, id);
    return compte;
}

void TtplBlocQRB::RecenseZones(TListeTabStrings& table, bool avecLibelles, bool formulairesSeulement,
                               bool avecImages, bool avecListesFichiers) const
{
    const Criteres c{avecLibelles, avecImages, avecListesFichiers};
    std::vector<TFormulaireQRB*> formulaires;
    RecenseFormulaires(formulaires);
    for (const TFormulaireQRB* f : formulaires) {
        if (formulairesSeulement) {
            if (const TtplBlocQRB* t = f->TrouveAncetrePrefixe("tpl_traitement")) {
                const int type = t->DonneTypeTraitement();
                if (!EstEcranFormulaire(type))
                    continue;
            }
        }
        if (f->Surface && plat::Service<TServicesSurfaceQRB>().LitSurfaces()) {
            RecenseZonesSurface(f->Surface, table, c);
            continue;
        }
        RecenseLignes(*f, table, [&](std::uint16_t type) { return c.Liste(type); });
    }
}

void TtplBlocQRB::RecenseConteneurs(TListeTabStrings& table, bool depuisLignes) const
{
    std::vector<TFormulaireQRB*> formulaires;
    RecenseFormulaires(formulaires);
    for (const TFormulaireQRB* f : formulaires) {
        if (!depuisLignes) {
            // A form without a design surface has no live containers.
            RecenseConteneursSurface(f->Surface, table);
            continue;
        }
        RecenseLignes(*f, table, [](std::uint16_t type) { return type == ZONE_CADRE; });
    }
}

void TStructureQRB::RecenseZones(TListeTabStrings& table, bool avecLibelles, bool formulairesSeulement,
                                 bool avecImages, bool avecListesFichiers) const
{
    for (const auto& e : Elements)
        if (EstBlocRecense(e.get()))
            CommeElement<TtplBlocQRB>(e)
                ->RecenseZones(table, avecLibelles, formulairesSeulement, avecImages, avecListesFichiers);
}

void TStructureQRB::RecenseConteneurs(TListeTabStrings& table, bool depuisLignes) const
{
    for (const auto& e : Elements)
        if (EstBlocRecense(e.get()))
            CommeElement<TtplBlocQRB>(e)->RecenseConteneurs(table, depuisLignes);
}
