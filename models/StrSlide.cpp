/*
 * Reads a slide show's settings and picture items from a zone's block and writes them back. Charge
 * fills the object and lets several fields keep their defaults when their parameter is missing;
 * Enregistre removes the old block, then builds a new one from the object. Both find their block
 * by the nom they are given. The picture folder is derived, so it is computed on load for a fixed
 * folder and not written.
 */
#include "models/StrSlide.h"

#include <cstdint>
#include <optional>

#include "dossier/DossierOuvert.h"
#include "platform/Nombres.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "zones/NomsCouleursZone.h"

namespace {

constexpr std::string_view BlocSlide = "tpl_slide";
constexpr std::string_view BlocItem = "tpl_item_slide";

// A whole number in the range of 32 bits; nothing for any other text.
std::optional<std::int32_t> Entier(const std::string& texte)
{
    const auto n = plat::LitEntier(texte);
    // The range is tested before the cast so that the value survives it: 2147483648 is one above
    // INT32_MAX and gives nothing instead of a wrapped number.
    if (!n || *n < INT32_MIN || *n > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(*n);
}

} // namespace

std::string TStrSlide::CalculeRepertoire() const
{
    // A refused relative name gives an empty result before any path is built. Otherwise C:\D and
    // photos join to C:\D\work\system\photos.
    if (!detail::EstNomRelatifSur(RepertoireRelatif))
        return {};
    std::string r = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    r += "\\work\\system\\";
    r += RepertoireRelatif;
    return r;
}

void TStrSlide::Charge(const TtplBlocQRB* ecran, const std::string& nom)
{
    const TtplBlocQRB* b = contenus::ChercheBloc(ecran, BlocSlide, nom);
    if (!b)
        return;
    NomCle = nom;
    bool trouve = false;
    std::string v = contenus::Lit(b, "RepertoireBase", &trouve);
    if (trouve)
        RepertoireBase = v;
    RepertoireRelatif = contenus::Lit(b, "RepertoireRelatif");
    // Assigned without looking at trouve, so once the block is found, any text but "1" turns the
    // default true into false.
    RepertoireFixeOk = contenus::Lit(b, "RepertoireFixeOk") == "1";
    if (RepertoireFixeOk)
        RepertoireImages = CalculeRepertoire();
    v = contenus::Lit(b, "TypeSlideShow", &trouve);
    // Other text, the empty one included, matches neither name and leaves TypeSlideShow as it was.
    if (v == "TYPE_CLASSIQUE")
        TypeSlideShow = 0;
    else if (v == "TYPE_3D")
        TypeSlideShow = 1;
    v = contenus::Lit(b, "DefilementAutomatique", &trouve);
    if (trouve)
        DefilementAutomatique = v == "1";
    // A delay that is not a whole number keeps its default.
    if (const auto n = Entier(contenus::Lit(b, "DelaiAttente")))
        DelaiAttente = *n;
    if (const auto n = Entier(contenus::Lit(b, "DelaiTransition")))
        DelaiTransition = *n;
    v = contenus::Lit(b, "TypeDefilement", &trouve);
    if (trouve)
        TypeDefilement = v;
    for (const auto& e : b->Enfants) {
        const TtplBlocQRB* item = CommeElement<TtplBlocQRB>(e);
        if (!item || item->Nom != BlocItem)
            continue;
        auto i = std::make_unique<TStrItemSlide>();
        contenus::LitTextes(item, "Texte", i->Textes);
        v = contenus::Lit(item, "NomImageAssociee", &trouve);
        if (trouve)
            i->NomImageAssociee = v;
        // Items are appended in the order of the child blocks and the list is not cleared first,
        // so Charge expects an object that holds no items yet.
        Items.push_back(std::move(i));
    }
}

void TStrSlide::Enregistre(TtplBlocQRB* ecran, const std::string& nom) const
{
    if (!ecran)
        return;
    // The old block goes first, so saving again under the same nom replaces it instead of adding a
    // second one.
    contenus::SupprimeBloc(ecran, BlocSlide, nom);
    TtplBlocQRB* config = nullptr;
    TtplBlocQRB* slide = contenus::NouveauBloc(ecran, BlocSlide, config);
    config->EcritParametre("NomCle", nom);
    config->EcritParametre("RepertoireBase", RepertoireBase);
    config->EcritParametre("RepertoireRelatif", RepertoireRelatif);
    config->EcritParametre("RepertoireFixeOk", RepertoireFixeOk ? "1" : "0");
    config->EcritParametre("TypeSlideShow", TypeSlideShow == 0 ? "TYPE_CLASSIQUE" : TypeSlideShow == 1 ? "TYPE_3D" : "");
    config->EcritParametre("DefilementAutomatique", DefilementAutomatique ? "1" : "0");
    config->EcritParametre("DelaiAttente", std::to_string(DelaiAttente));
    config->EcritParametre("DelaiTransition", std::to_string(DelaiTransition));
    config->EcritParametre("TypeDefilement", TypeDefilement);
    for (const auto& i : Items) {
        TtplBlocQRB* c = nullptr;
        contenus::AjouteBloc(slide, BlocItem, c);
        if (!i->NomImageAssociee.empty())
            c->EcritParametre("NomImageAssociee", i->NomImageAssociee);
        for (const contenus::LangueRang& l : contenus::Langues())
            contenus::EcritTexte(c, "Texte", l, i->Textes);
    }
}

void TStrSlide::Supprime(TtplBlocQRB* ecran, const std::string& nom)
{
    if (ecran)
        contenus::SupprimeBloc(ecran, BlocSlide, nom);
}
