/*
 * Decides what the zone-identifier wizard offers and selects when it opens, and what happens to
 * the identifier and format on OK. OuvreAssistantId opens or closes the kinds from the caller's
 * restrictions, then lets the zone's family choose one, and a forced kind has the last word. On OK
 * the identifier is checked, normalised, and its format entry moved in the screen block. The
 * functions share no changing state: they work on their arguments, and only the last one writes to
 * the block.
 */
#include "inspector/AssistantID.h"

#include <algorithm>

#include "base/Identifiants.h"
#include "base/ListeStrings.h"
#include "dossier/GestionnaireBDD.h"
#include "inspector/TextesDialoguesZone.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace {

namespace tx = textes::assistantid;

bool Parmi(std::uint16_t type, std::initializer_list<std::uint16_t> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Family C, empty or unknown identifier: the free kind when open, else the field kind.
int GenreParDefaut(const TEtatOuvertureId& e, int sinon)
{
    // With both kinds closed the caller's `sinon` comes back, which leaves its selection as it
    // was.
    if (e.actifs[GenreId::Libre])
        return GenreId::Libre;
    return e.actifs[GenreId::ChampBDD] ? GenreId::ChampBDD : sinon;
}

void ChoisitFamilleB(const TOuvertureId& o, TEtatOuvertureId& e)
{
    e.actifs[GenreId::ChampBDD] = false;
    if (o.identifiant.empty()) {
        e.genre = GenreId::Aucun;
    } else if (EstIdentifiantReserve(o.identifiant)) {
        e.genre = GenreId::LoginMotPasse;
        e.reserve = o.identifiant;
    } else {
        e.genre = GenreId::Libre;
        e.texteLibre = o.identifiant;
    }
}

void ChoisitFamilleC(const TOuvertureId& o, TEtatOuvertureId& e)
{
    e.actifs[GenreId::Aucun] = false;
    if (o.typeZone == 1028)
        e.actifs[GenreId::Libre] = false;
    if (o.identifiant.empty()) {
        // The two tests run in turn and the second overrides the first, so the field kind wins
        // when both are open. With neither open, genre stays -1.
        if (!o.libreInterdit && e.actifs[GenreId::Libre])
            e.genre = GenreId::Libre;
        if (e.actifs[GenreId::ChampBDD])
            e.genre = GenreId::ChampBDD;
        return;
    }
    // The order matters: an identifier found in the field list is a field even if a later test
    // would match it too. Without a list the search is skipped.
    if (const std::string* champ = o.champs ? o.champs->Cherche(o.identifiant, true) : nullptr) {
        e.genre = GenreId::ChampBDD;
        // The list's own entry is kept rather than the identifier received, since it is what gets
        // selected in the list.
        e.champ = *champ;
    } else if (EstIdentifiantReserve(o.identifiant)) {
        e.genre = GenreId::LoginMotPasse;
        e.reserve = o.identifiant;
    } else if (o.requete.empty()) {
        e.texteLibre = o.identifiant;
        // e.genre is still -1 here. For zone type 1028, whose free kind is closed, with fields
        // forbidden too, nothing is selected, yet the text is kept.
        e.genre = GenreParDefaut(e, e.genre);
    } else {
        // The caller's query is what tells a private virtual field from free text.
        e.genre = GenreId::VirtuelPrive;
        e.texteLibre = o.identifiant;
    }
}

} // namespace

FamilleZone FamilleDuTypeZone(std::uint16_t type)
{
    if (Parmi(type, {1006, 1009, 1010, 1011, 1019, 1021, 1026}))
        return FamilleZone::A;
    if (Parmi(type, {1001, 1007, 1013, 1015}))
        return FamilleZone::B;
    return FamilleZone::C;
}

TFiltreChampsId FiltreChampsDuTypeZone(std::uint16_t type)
{
    // Each case fills one side only, the letters left out or the letters kept; the other stays
    // without value, meaning no such filter. An unlisted zone type loses just the "L" fields.
    switch (type) {
    case 1002:
        return {std::string("M;B;L"), std::nullopt};
    case 1005:
        return {std::string("M;B;V;L;DH"), std::nullopt};
    case 1003:
        return {std::nullopt, std::string("M")};
    case 1004:
        return {std::nullopt, std::string("B")};
    case 1028:
        return {std::nullopt, std::string("L")};
    default:
        return {std::string("L"), std::nullopt};
    }
}

bool EstIdentifiantReserve(std::string_view id)
{
    // The comparison is exact, so "login-application" in lower case is not reserved.
    return std::find(IdentifiantsReserves.begin(), IdentifiantsReserves.end(), id) != IdentifiantsReserves.end();
}

int EntreeLettreVirtuelle(std::string_view lettre)
{
    // The length test is needed because find() looks for substrings: an empty text would be found
    // at 0 and "ND" at 1. "T" gives 4, while an unknown letter gives 0, the same entry as "A".
    const size_t p = lettre.size() == 1 ? LettresTypeVirtuel.find(lettre) : std::string_view::npos;
    return p == std::string_view::npos ? 0 : static_cast<int>(p);
}

std::string LettreChampVirtuel(const TChampBDD* champ)
{
    if (!champ || champ->Type != "V" || champ->TypeVirtuel < 1 || champ->TypeVirtuel > LettresTypeVirtuel.size())
        return {};
    // TypeVirtuel counts from 1 and the string from 0: kind 3 gives "D", the entry that
    // EntreeLettreVirtuelle numbers 2. The range test above keeps the index inside the string.
    return std::string(1, LettresTypeVirtuel[champ->TypeVirtuel - 1u]);
}

TEtatOuvertureId OuvreAssistantId(const TOuvertureId& o)
{
    TEtatOuvertureId e;
    // The values follow the GenreId order: field, private virtual, free, login, none. The
    // restrictions come before the family's choice because that choice reads them.
    e.actifs = {true, false, true, false, true};
    if (o.champInterdit)
        e.actifs[GenreId::ChampBDD] = false;
    if (o.libreInterdit)
        e.actifs[GenreId::Libre] = false;
    if (o.virtuelAutorise)
        e.actifs[GenreId::VirtuelPrive] = true;
    if (o.typeTraitement == TRAITEMENT_FORMULAIRE_FIXE)
        e.actifs[GenreId::ChampBDD] = false;
    if (o.typeTraitement == TRAITEMENT_LISTE_STANDARD && o.typeZone == 1007)
        e.actifs[GenreId::Aucun] = false;
    e.actifs[GenreId::LoginMotPasse] = o.pageAcces && Parmi(o.typeZone, {1002, 1005, 1007, 1009});
    switch (FamilleDuTypeZone(o.typeZone)) {
    case FamilleZone::A:
        // Family A keeps its identifier as free text, even when empty, and offers neither a field
        // nor "none".
        e.actifs[GenreId::Aucun] = e.actifs[GenreId::ChampBDD] = false;
        e.genre = GenreId::Libre;
        e.texteLibre = o.identifiant;
        break;
    case FamilleZone::B:
        ChoisitFamilleB(o, e);
        break;
    case FamilleZone::C:
        ChoisitFamilleC(o, e);
        break;
    }
    // Applied last so that it replaces the family's choice. The default -1 and other values out of
    // range are ignored; the open kinds and the texts already set do not change.
    if (o.genreForce >= 0 && o.genreForce < GenreId::Nombre)
        e.genre = o.genreForce;
    return e;
}

void RemplitChampsAssistantId(TListeStrings& champs, const TGestionnaireBDD& bdd, std::string_view tables,
                              std::uint16_t typeZone)
{
    const TFiltreChampsId f = FiltreChampsDuTypeZone(typeZone);
    bdd.ListeChamps(champs, tables, f.exclus, false, f.gardes);
}

const TAffichageGenreId& AffichageGenreId(int genre)
{
    // The rows are indexed by GenreId, so their order must follow those codes. The table is
    // static, which keeps the returned reference valid.
    static const std::array<TAffichageGenreId, GenreId::Nombre> affichages = {{
        {tx::BanniereChampBDD, {0, 0, 128}, tx::InviteChampBDD, tx::BasChampBDD, false, false},
        {tx::BanniereVirtuelPrive, {128, 0, 0}, {}, {}, true, false},
        {tx::BanniereLibre, {4, 154, 4}, tx::InviteLibre, tx::BasLibre, false, false},
        {tx::BanniereLoginMotPasse, {0, 0, 255}, tx::InviteLoginMotPasse, tx::BasLoginMotPasse, false, true},
        {tx::BanniereAucun, {128, 0, 128}, {}, tx::BasAucun, false, true},
    }};
    // The -1 of "none selected" becomes 0 and shows the field kind's texts; a code above 4 shows
    // the last row.
    return affichages[static_cast<size_t>(std::clamp(genre, 0, GenreId::Nombre - 1))];
}

bool FormatVisibleParType(std::uint16_t typeZone)
{
    return Parmi(typeZone, {1001, 1002, 1005, 1008});
}

std::optional<bool> FormatVisiblePourChamp(const TGestionnaireBDD* bdd, std::string_view champ)
{
    const size_t point = champ.find('.');
    if (!bdd || point == std::string_view::npos || !bdd->ChercheTable(champ.substr(0, point)))
        return std::nullopt;
    const TChampBDD* c = bdd->ChercheChamp(champ);
    // Only a field known to be of type "M" hides the format; a name missing from a known table
    // shows it.
    return !(c && c->Type == "M");
}

std::string_view ControleOkAssistantId(int genre, std::string_view identifiant, std::string_view requete)
{
    // This test comes first because the "none" kind needs no identifier. A private virtual field
    // lacking both identifier and query gets the identifier message first.
    if (genre == GenreId::Aucun)
        return {};
    if (identifiant.empty())
        return tx::IdentifiantObligatoire;
    if (genre == GenreId::VirtuelPrive && requete.empty())
        return tx::RequeteObligatoire;
    return {};
}

std::string IdentifiantNormalise(int genre, std::string identifiant)
{
    // A field keeps its exact name, which later look-ups must still match.
    if (genre != GenreId::ChampBDD)
        NormaliseNomFichier(identifiant);
    return identifiant;
}

void AppliqueFormatAssistantId(TtplBlocQRB* bloc, const std::string& idOuverture, const std::string& idNouveau,
                               const std::string& format, bool formatEdite)
{
    if (!bloc)
        return;
    // Going from "A" to "B" with an unedited format "0.00" removes A's entry and writes B's. With
    // the same identifier, an unedited format touches nothing, an edited one is written, and an
    // emptied one only removes the entry.
    const bool change = idNouveau != idOuverture;
    if (!idOuverture.empty() && (change || format.empty()))
        TtplBlocQRB::SupprimeFormatZone(bloc, idOuverture);
    if (!format.empty() && !idNouveau.empty() && (formatEdite || change))
        TtplBlocQRB::EcritFormatZone(bloc, idNouveau, format);
}
