// Entries of zones in the document: formulas and styles in the entry blocks of a form's holder
// block, display formats in a block's tpl_formats_zones, and the private virtual queries kept
// in stored zone lines.
#include "base/ListeTabStrings.h"
#include "dossier/ParamLangues.h"
#include "platform/CodePage.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

using namespace qrbint;

namespace {

// The entry of the zone in the direct children named `nomBloc` of `bloc` (all of them, in order,
// or the first one only).
TParametreType2QRB* ChercheEntree(const TtplBlocQRB& bloc, std::string_view nomBloc, std::string_view id,
                                  bool premierBlocSeulement, TtplBlocQRB** blocEntree = nullptr)
{
    for (const auto& e : bloc.Enfants) {
        TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e);
        if (!b || b->Nom != nomBloc)
            continue;
        for (const auto& f : b->Enfants) {
            TParametreType2QRB* entree = CommeElement<TParametreType2QRB>(f);
            if (entree && entree->Qualificatif == id) {
                if (blocEntree)
                    *blocEntree = b;
                return entree;
            }
        }
        if (premierBlocSeulement)
            return nullptr;
    }
    return nullptr;
}

void SupprimeEntree(TtplBlocQRB& bloc, std::string_view nomBloc, std::string_view id)
{
    // The entry may sit in a second or later block of the same name, so ChercheEntree also reports
    // which block holds it and the removal goes through that one. Only the first match goes; its
    // block stays even when it has no entry left.
    TtplBlocQRB* b = nullptr;
    if (TParametreType2QRB* entree = ChercheEntree(bloc, nomBloc, id, false, &b))
        b->SupprimeEnfant(entree);
}

// Value of the first "key=" that starts a piece of a stored zone line, up to the next
// unescaped comma (or the end of the line), with "\," "\[" "\]" turned back into characters.
std::string ValeurCle(std::string_view ligne, std::string_view cle)
{
    // A hit counts only at the start of the line or behind an unescaped comma. In
    // "Type=X,ParentId=3,Id=7" the first "Id=" follows a "t" and is passed over, the next follows
    // "," and the result is "7". A key that is absent gives the same "" as a key with an empty
    // value.
    size_t p = ligne.find(cle);
    while (p != std::string_view::npos && !(p == 0 || (ligne[p - 1] == ',' && (p < 2 || ligne[p - 2] != '\\'))))
        p = ligne.find(cle, p + 1);
    if (p == std::string_view::npos)
        return {};
    std::string r;
    for (size_t i = p + cle.size(); i < ligne.size(); ++i) {
        const char c = ligne[i];
        // The backslash is dropped only before a comma or a bracket: "a\,b,c" gives "a,b" and
        // stops at the second comma. Before another character it stays in the value.
        if (c == '\\' && i + 1 < ligne.size() &&
            (ligne[i + 1] == ',' || ligne[i + 1] == '[' || ligne[i + 1] == ']')) {
            r += ligne[++i];
            continue;
        }
        if (c == ',')
            break;
        r += c;
    }
    return r;
}

} // namespace

// The nearest accepted ancestor wins. A standard list accepts both "tpl_bloc..." and
// "tpl_contexte...", an advanced list or a printed document only "tpl_bloc...", and other cases,
// including no screen at all (type -1), only "tpl_contexte...". A printed standard list still
// accepts both. Null means that formulas and styles have nowhere to live, and the callers then do
// nothing.
TtplBlocQRB* TFormulaireQRB::DonneBlocDetenteur() const
{
    const TtplBlocQRB* ecran = Parent ? Parent->TrouveAncetre("tpl_traitement") : nullptr;
    const int type = ecran ? ecran->DonneTypeTraitement() : -1;
    const bool impression = Document && Document->Impression;
    const bool blocOk = type == TRAITEMENT_LISTE_STANDARD || type == TRAITEMENT_LISTE_AVANCEE || impression;
    const bool contexteOk = type == TRAITEMENT_LISTE_STANDARD || (type != TRAITEMENT_LISTE_AVANCEE && !impression);
    for (TtplBlocQRB* b = Parent; b; b = b->Parent) {
        if ((blocOk && CommencePar(b->Nom, "tpl_bloc")) || (contexteOk && CommencePar(b->Nom, "tpl_contexte")))
            return b;
    }
    return nullptr;
}

std::string TFormulaireQRB::LitFormuleZone(const TFormulaireQRB* formulaire, std::string_view nomBloc,
                                           std::string_view id)
{
    if (id.empty() || !formulaire)
        return {};
    const TtplBlocQRB* detenteur = formulaire->DonneBlocDetenteur();
    if (!detenteur)
        return {};
    const TParametreType2QRB* e = ChercheEntree(*detenteur, nomBloc, id, false);
    // The text is copied out, so the caller keeps no link to the entry. A missing entry and an
    // empty one look the same.
    return e ? e->Texte : std::string();
}

void TFormulaireQRB::EcritFormuleZone(TFormulaireQRB* formulaire, std::string_view nomBloc, std::string_view id,
                                      std::string_view texte)
{
    // An entry without identifier could not be read back.
    if (!formulaire || id.empty())
        return;
    TtplBlocQRB* detenteur = formulaire->DonneBlocDetenteur();
    if (!detenteur)
        return;
    TtplBlocQRB* bloc = detenteur->ChercheBloc(nomBloc, true);
    if (bloc) {
        for (const auto& f : bloc->Enfants) {
            if (TParametreType2QRB* entree = CommeElement<TParametreType2QRB>(f); entree && entree->Qualificatif == id) {
                entree->Texte = texte;
                return;
            }
        }
    } else {
        auto nouveau = std::make_unique<TtplBlocQRB>(nomBloc, formulaire->Document, detenteur);
        bloc = nouveau.get();
        // The new block goes in front of the holder's other children. The move hands over
        // ownership but leaves the object where it is, so `bloc` can still be used below.
        detenteur->Enfants.insert(detenteur->Enfants.begin(), std::move(nouveau));
    }
    // The section is the marker the entry is written between, and it has to fit the kind of block:
    // "tpl_style..." blocks take style entries, other names take formulas.
    const char* section = CommencePar(nomBloc, "tpl_style") ? "tpl_style" : "tpl_fml";
    bloc->Enfants.push_back(std::make_unique<TParametreType2QRB>(formulaire->Document, bloc, section,
                                                                 std::string(id), std::string(texte)));
}

void TFormulaireQRB::SupprimeFormuleZone(TFormulaireQRB* formulaire, std::string_view nomBloc, std::string_view id)
{
    // A zone without identifier has no entry (an entry with an empty qualifier is a
    // "#ForcerRecalcul" one, which is not the zone's).
    if (!formulaire || id.empty())
        return;
    if (TtplBlocQRB* detenteur = formulaire->DonneBlocDetenteur())
        SupprimeEntree(*detenteur, nomBloc, id);
}

std::string TtplBlocQRB::LitFormatZone(const TtplBlocQRB* bloc, std::string_view id)
{
    if (!bloc || id.empty())
        return {};
    // Formats are looked up in the block passed in, not in a form's holder block as formulas and
    // styles are.
    const TParametreType2QRB* e = ChercheEntree(*bloc, "tpl_formats_zones", id, false);
    return e ? e->Texte : std::string();
}

void TtplBlocQRB::EcritFormatZone(TtplBlocQRB* bloc, std::string_view id, std::string_view texte)
{
    if (!bloc || id.empty())
        return;
    TtplBlocQRB* formats = bloc->ChercheBloc("tpl_formats_zones", true);
    if (formats) {
        for (const auto& f : formats->Enfants) {
            if (TParametreType2QRB* entree = CommeElement<TParametreType2QRB>(f); entree && entree->Qualificatif == id) {
                entree->Texte = texte;
                return;
            }
        }
    } else {
        // `formats` is still needed after the insertion, to receive the entry below.
        formats = new TtplBlocQRB("tpl_formats_zones", bloc->Document, bloc);
        bloc->InsereBlocApres(formats, "tpl_config");
    }
    formats->Enfants.push_back(
        std::make_unique<TParametreType2QRB>(bloc->Document, formats, "tpl_format", std::string(id), std::string(texte)));
}

void TtplBlocQRB::SupprimeFormatZone(TtplBlocQRB* bloc, std::string_view id)
{
    if (bloc && !id.empty())
        SupprimeEntree(*bloc, "tpl_formats_zones", id);
}

void TtplBlocQRB::RecenseRequetesVirtuelles(const TtplBlocQRB* bloc, TListeTabStrings& table, bool forceType)
{
    if (!bloc)
        return;
    std::vector<TFormulaireQRB*> formulaires;
    bloc->RecenseFormulaires(formulaires);
    // The value is stored per language, and only the one for language 0 is listed. With a code
    // "XX" the key is "ValeurVirtuellePrivee|XX="; without language settings nothing stands
    // between "|" and "=".
    const std::string cleValeur =
        "ValeurVirtuellePrivee|" + (ParamLangues ? ParamLangues->DonneCode(0) : std::string()) + "=";
    for (const TFormulaireQRB* f : formulaires) {
        for (int i = 0; i < f->Lignes.DonneNombre(); ++i) {
            const std::string* l = f->Lignes.DonneChaine(i);
            if (!l || !Contient(*l, "RequeteVirtuellePrivee="))
                continue;
            // ValeurCle undoes the escapes, so the table receives plain text. A key missing from
            // the line leaves its cell empty; the line still gives a row.
            const std::string id = ValeurCle(*l, "Id=");
            const std::string requete = ValeurCle(*l, "RequeteVirtuellePrivee=");
            const std::string type = forceType ? std::string("V") : ValeurCle(*l, "TypeRequeteVirtuellePrivee=");
            const std::string valeur = ValeurCle(*l, cleValeur);
            table.AjouteLigne(id, type, requete, valeur);
        }
    }
}

bool EstExpressionAgregat(std::string_view texte)
{
    // Upper-casing first makes the test ignore case. SELECT is tested before the functions, so
    // "Sum(x)" is an aggregate but "select sum(x) from t" is a whole query and is not.
    const std::string t = plat::MajusculesAnsi(texte);
    if (Contient(t, "SELECT"))
        return false;
    for (std::string_view f : {"COUNT", "SUM", "MAX", "MIN", "AVG"})
        if (Contient(t, f))
            return true;
    return false;
}

void AjouteVirguleItem(std::string& ligne)
{
    if (!ligne.empty() && ligne.back() == '\\')
        ligne += ' ';
    ligne += ',';
}
