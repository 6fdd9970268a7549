/*
 * Turns the heading and body rows of a list into editable columns and writes them back.
 * LitColonnes copies the zones into columns that own them, and titles, texts and replacements then
 * work on those copies. RemplaceZones empties both rows and moves the columns' zones in, after
 * which the columns own nothing. It also reports whether a sub-formula field is shown, which is
 * what AppliqueReglagesListe needs to decide on deferred loading.
 */
#include "inspector/ColonnesListeSimplifiee.h"

#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/ZoneTypeHTMLChamp.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLLibelle.h"

// Entete and Corps are declared before the owning pointers and so are initialised first: get() is
// read before the moves leave the parameters null. Declaring them after entete_ and corps_ would
// make both null.
TStructUneColonneAssistant::TStructUneColonneAssistant(std::unique_ptr<TTableauZoneType> entete,
                                                       std::unique_ptr<TTableauZoneType> corps)
    : Entete(entete.get()), Corps(corps.get()), entete_(std::move(entete)), corps_(std::move(corps))
{
}

// Defined here because destroying the unique_ptr members needs the complete zone type, which the
// header only declares.
TStructUneColonneAssistant::~TStructUneColonneAssistant() = default;

// The plain pointer is taken before the move, which leaves `zone` null. Both pointers of the
// chosen side change together, so Entete and Corps do not keep the address of a destroyed zone.
void TStructUneColonneAssistant::Remplace(bool entete, std::unique_ptr<TTableauZoneType> zone)
{
    (entete ? Entete : Corps) = zone.get();
    (entete ? entete_ : corps_) = std::move(zone);
}

// To be called once per column, as the owning pointers are null afterwards. Entete and Corps keep
// their addresses, so the zones can still be read through them for as long as the rows keep them.
void TStructUneColonneAssistant::Place(TStructFenetreIntegree& entete, TStructFenetreIntegree& corps)
{
    entete.Ajoute(std::move(entete_));
    corps.Ajoute(std::move(corps_));
}

std::unique_ptr<TTableauZoneType> CopieZoneColonne(const TTableauZoneType& z)
{
    // CodeType alone selects the cast, so it must agree with the real class of the zone.
    switch (z.CodeType) {
    case ZONE_LIBELLE:
        return std::make_unique<TZoneTypeHTMLLibelle>(static_cast<const TZoneTypeHTMLLibelle&>(z), nullptr, 0, 0, 0, 0,
                                                      std::string());
    case ZONE_IMAGE:
        return std::make_unique<TZoneTypeHTMLImage>(static_cast<const TZoneTypeHTMLImage&>(z), nullptr, 0, 0, 0, 0,
                                                    std::string());
    case ZONE_CHAMP:
        return std::make_unique<TZoneTypeHTMLChamp>(static_cast<const TZoneTypeHTMLChamp&>(z), nullptr, 0, 0, 0, 0,
                                                    std::string());
    default:
        return nullptr;
    }
}

std::unique_ptr<TTableauZoneType> NouvelleZoneColonne(std::uint16_t type, TStructFenetreIntegree* surface,
                                                      TtplBlocQRB* bloc)
{
    switch (type) {
    case ZONE_LIBELLE:
        return std::make_unique<TZoneTypeHTMLLibelle>(surface, bloc);
    case ZONE_IMAGE:
        return std::make_unique<TZoneTypeHTMLImage>(surface, bloc);
    case ZONE_CHAMP:
        return std::make_unique<TZoneTypeHTMLChamp>(surface, bloc);
    default:
        return nullptr;
    }
}

namespace {

// Null is accepted, and a zone that is not a system zone keeps its Invisible flag as it was.
void SystemeDevientInvisible(TTableauZoneType* z)
{
    if (z && z->Systeme) {
        z->Systeme = false;
        z->Invisible = true;
    }
}

std::string Dimension(std::int32_t d)
{
    return d == 0 ? std::string("auto") : std::to_string(d);
}

} // namespace

TColonnesAssistant LitColonnes(TStructFenetreIntegree& entete, TStructFenetreIntegree& corps, TtplBlocQRB* bloc)
{
    TColonnesAssistant colonnes;
    const auto& titres = entete.DonneListeZones();
    const auto& cellules = corps.DonneListeZones();
    // Both rows are read with the same index, so a skipped body zone also skips its heading and
    // later pairs do not shift: if body zone 1 is of another kind, the columns made are pairs 0
    // and 2.
    for (size_t i = 0; i < cellules.size(); ++i) {
        std::unique_ptr<TTableauZoneType> c = cellules[i] ? CopieZoneColonne(*cellules[i]) : nullptr;
        if (!c)
            continue;
        std::unique_ptr<TTableauZoneType> t = i < titres.size() && titres[i] ? CopieZoneColonne(*titres[i]) : nullptr;
        // Covers a missing heading, one of a kind that cannot be copied, and a field, since a
        // heading may only be a label or an image.
        if (!t || t->CodeType == ZONE_CHAMP)
            t = NouvelleZoneColonne(ZONE_LIBELLE, &entete, bloc);
        SystemeDevientInvisible(t.get());
        SystemeDevientInvisible(c.get());
        colonnes.push_back(std::make_unique<TStructUneColonneAssistant>(std::move(t), std::move(c)));
    }
    return colonnes;
}

const TStructUneColonneAssistant* ColonneDuCorps(const TColonnesAssistant& colonnes, std::string_view id,
                                                 const TStructUneColonneAssistant* sauf)
{
    if (id.empty())
        return nullptr;
    // `sauf` is compared by address, so a column can be checked against the others without finding
    // itself.
    for (const auto& c : colonnes)
        if (c.get() != sauf && c->Corps && plat::EgalSansCasse(c->Corps->Id, id))
            return c.get();
    return nullptr;
}

std::string TitreColonne(const TTableauZoneType* entete)
{
    if (!entete)
        return {};
    if (entete->CodeType == ZONE_IMAGE)
        return "[IMAGE]";
    if (entete->CodeType == ZONE_LIBELLE)
        return static_cast<const TZoneTypeHTMLLibelle*>(entete)->PremierTexte();
    return {};
}

void FixeTitreColonne(TTableauZoneType* entete, const std::string& titre)
{
    if (!entete || entete->CodeType != ZONE_LIBELLE)
        return;
    TListeStrings& textes = *static_cast<TZoneTypeHTMLLibelle*>(entete)->Texte;
    // A label with no text yet, or with a null first entry, gets the title through Ajoute;
    // otherwise the first text is overwritten and the other languages stay.
    if (std::string* premier = textes.DonneNombre() > 0 ? textes.DonneChaine(0) : nullptr)
        *premier = titre;
    else
        textes.Ajoute(titre);
}

// The body must not be null here, whereas a null heading simply gives an empty title.
std::array<std::string, 6> TextesColonne(const TStructUneColonneAssistant& c)
{
    std::string type;
    DonneLibelleTypeZone(c.Corps->CodeType, type);
    return {TitreColonne(c.Entete), c.Corps->Id, type, c.Corps->NomCleLien, Dimension(c.Corps->Largeur),
            Dimension(c.Corps->Hauteur)};
}

bool RemplaceZones(TColonnesAssistant& colonnes, TStructFenetreIntegree& entete, TStructFenetreIntegree& corps,
                   const TGestionnaireBDD* bdd)
{
    // Both rows are emptied before the first Place; clearing inside the loop would destroy zones
    // just handed over.
    entete.VideZones();
    corps.VideZones();
    bool sousFormule = false;
    for (auto& c : colonnes) {
        c->Place(entete, corps);
        // Corps is still valid after Place because the body row now owns the zone it points to.
        const TChampBDD* champ = bdd ? bdd->ChercheChamp(c->Corps->Id) : nullptr;
        // One such field is enough to set the flag, but the loop goes on because the remaining
        // columns must still be placed.
        if (champ && champ->Type == "V" && champ->Requete.find("#[") != std::string::npos)
            sousFormule = true;
    }
    return sousFormule;
}

bool AppliqueReglagesListe(TtplBlocQRB& bloc, const std::string& styleLigneCorps, bool sousFormule)
{
    TtplBlocQRB* config = bloc.ChercheBloc("tpl_config", true);
    if (!config)
        return false;
    if (styleLigneCorps.empty())
        config->SupprimeParametre("StyleLigneCorps");
    else
        config->EcritParametre("StyleLigneCorps", styleLigneCorps);
    // A false result does not mean that nothing changed: the row style above has already been
    // written or removed.
    if (!sousFormule || config->LitParametre("ChargementAccesOnglet") == "1" ||
        config->LitParametre("ChargementListeDiffere") == "1")
        return false;
    config->EcritParametre("ChargementListeDiffere", "1");
    return true;
}
