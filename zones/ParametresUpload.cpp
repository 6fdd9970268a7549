/*
 * Moves upload settings between three forms: the key and value items of a stored line, the
 * TParametresUpload record, and the Upload part of an inspector row. LitCleUpload takes one key at
 * a time and finds the field through ClesUpload or, for numbered pairs, through
 * NumeroChampInitialise. The Ecrit methods send keys to a callback supplied by the caller, which
 * decides how they are laid out. CopieDans and LitDe carry the same fields to the row and back, so
 * a setting added to one must be added to the other.
 */
#include "zones/ParametresUpload.h"

#include "zones/ParamValeurInspecteur.h"

using U = TParametresUpload;

// Each entry sets one member pointer: Texte for the 25 text keys, Drapeau for the 6 flags, with
// Texte null. LitCleUpload relies on this to choose the kind of assignment. The keys must be
// spelled exactly as in the Ecrit methods, which repeat them as literals, and a new entry needs a
// larger array size.
const std::array<TCleUpload, 31> ClesUpload = {{
    {"NomTableStockage", &U::NomTableStockage},
    {"ChampBinaireStockage", &U::ChampBinaireStockage},
    {"ChampNomFichierStockage", &U::ChampNomFichierStockage},
    {"ChampTailleFichierStockage", &U::ChampTailleFichierStockage},
    {"ChampTypeFichierStockage", &U::ChampTypeFichierStockage},
    {"ChampDateFichierStockage", &U::ChampDateFichierStockage},
    {"RepertoireBaseUpload", &U::RepertoireBaseUpload},
    {"RepertoireAdditionnelDestinationFichierLocal", &U::RepertoireAdditionnelDestinationFichierLocal},
    {"IdZoneAffichageRepFicDistant", &U::IdZoneAffichageRepFicDistant},
    {"IdZoneImageARafraichir", &U::IdZoneImageARafraichir},
    {"IdZoneListeFichiersARafraichir", &U::IdZoneListeFichiersARafraichir},
    {"IdListeStandardAActualiser", &U::IdListeStandardAActualiser},
    {"ExtensionsFichiersAutorisees", &U::ExtensionsFichiersAutorisees},
    {"AjustementLargeurMaximale", &U::AjustementLargeurMaximale},
    {"AjustementHauteurMaximale", &U::AjustementHauteurMaximale},
    {"VignetteLargeurDefinie", &U::VignetteLargeurDefinie},
    {"VignetteHauteurDefinie", &U::VignetteHauteurDefinie},
    {"ChampContenuVignette", &U::ChampContenuVignette},
    {"ChampNomVignette", &U::ChampNomVignette},
    {"ChampTailleVignette", &U::ChampTailleVignette},
    {"ChampTypeVignette", &U::ChampTypeVignette},
    {"ChampDateVignette", &U::ChampDateVignette},
    {"RepertoireDestinationVignette", &U::RepertoireDestinationVignette},
    {"TailleLimiteTelechargement", &U::TailleLimiteTelechargement},
    {"ConteneurDragDrop", &U::ConteneurDragDrop},
    {"FichierEncapsuleBddOk", nullptr, &U::FichierEncapsuleBddOk},
    {"CreationTableStockageOk", nullptr, &U::CreationTableStockageOk},
    {"AjustementImageOk", nullptr, &U::AjustementImageOk},
    {"CreationVignetteOk", nullptr, &U::CreationVignetteOk},
    {"AccesRetoucheImageOk", nullptr, &U::AccesRetoucheImageOk},
    {"RenommerFichierOk", nullptr, &U::RenommerFichierOk},
}};

// Turns a key made of a prefix and a number from 1 into an index from 0, or gives -1 when the key
// has another form.
int NumeroChampInitialise(std::string_view cle, std::string_view prefixe)
{
    if (cle.substr(0, prefixe.size()) != prefixe)
        return -1;
    const std::string_view n = cle.substr(prefixe.size());
    // Two digits at most keep the number under 100, so it cannot overflow. Refusing a leading zero
    // gives each slot a single spelling, the one std::to_string produces in EcritStockage: suffix
    // "1" gives 0, while "01", "0" and "100" give -1.
    if (n.empty() || n.size() > 2 || n.front() == '0')
        return -1;
    int v = 0;
    for (char c : n) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v <= U::NombreChampsInitialises ? v - 1 : -1;
}

// The record is requested through a callback, and just when the key is recognised. A caller can
// therefore create it on first need, and a foreign key returns false without creating or changing
// anything.
bool LitCleUpload(const std::function<U&()>& parametres, std::string_view cle, const std::string& valeur,
                  LectureDrapeau drapeau)
{
    for (const TCleUpload& c : ClesUpload) {
        if (c.Cle != cle)
            continue;
        if (c.Texte)
            parametres().*c.Texte = valeur;
        else
            parametres().*c.Drapeau = drapeau == LectureDrapeau::Presence || valeur == "1";
        return true;
    }
    // Numbered keys are not in the table. The two prefixes lead to parallel arrays, so the field
    // name and its value share an index but arrive as separate keys, in either order.
    if (const int i = NumeroChampInitialise(cle, PrefixeChampInitialise); i >= 0)
        parametres().ChampInitialise[static_cast<size_t>(i)] = valeur;
    else if (const int j = NumeroChampInitialise(cle, PrefixeValeurInitialisee); j >= 0)
        parametres().ValeurInitialisee[static_cast<size_t>(j)] = valeur;
    else
        return false;
    return true;
}

bool LitCleUpload(U& u, std::string_view cle, const std::string& valeur, LectureDrapeau drapeau)
{
    // Wraps an existing record for the callback form. The captured reference is used during this
    // call alone.
    return LitCleUpload([&u]() -> U& { return u; }, cle, valeur, drapeau);
}

namespace {

void SiNonVide(const U::EcritCle& ecrit, std::string_view cle, const std::string& valeur)
{
    // An omitted key clears nothing when read, because LitCleUpload changes just the field whose
    // key it receives. To get an empty text back, the reader must start from a record where that
    // field is empty.
    if (!valeur.empty())
        ecrit(cle, valeur);
}

} // namespace

void TParametresUpload::EcritStockage(const EcritCle& ecrit) const
{
    // Storage in a table and storage in a folder exclude each other in the output. Settings of the
    // mode not chosen stay in the record but are not written, so they do not come back from the
    // stored line.
    if (FichierEncapsuleBddOk) {
        ecrit("FichierEncapsuleBddOk", "1");
        SiNonVide(ecrit, "NomTableStockage", NomTableStockage);
        SiNonVide(ecrit, "ChampBinaireStockage", ChampBinaireStockage);
        SiNonVide(ecrit, "ChampNomFichierStockage", ChampNomFichierStockage);
        SiNonVide(ecrit, "ChampTailleFichierStockage", ChampTailleFichierStockage);
        SiNonVide(ecrit, "ChampTypeFichierStockage", ChampTypeFichierStockage);
        SiNonVide(ecrit, "ChampDateFichierStockage", ChampDateFichierStockage);
        // Written in both states, unlike the other flags, which appear just when they are on.
        ecrit("CreationTableStockageOk", CreationTableStockageOk ? "1" : "0");
        for (size_t k = 0; k < ChampInitialise.size(); ++k) {
            // A pair is written when both halves are filled; a half-filled one is dropped. The
            // number comes from the slot, not from a running count: pairs in slots 0 and 2 are
            // written as 1 and 3, so they return to the same slots and the gap is kept.
            if (ChampInitialise[k].empty() || ValeurInitialisee[k].empty())
                continue;
            const std::string n = std::to_string(k + 1);
            ecrit(std::string(PrefixeChampInitialise) + n, ChampInitialise[k]);
            ecrit(std::string(PrefixeValeurInitialisee) + n, ValeurInitialisee[k]);
        }
    } else {
        SiNonVide(ecrit, "RepertoireBaseUpload", RepertoireBaseUpload);
        SiNonVide(ecrit, "RepertoireAdditionnelDestinationFichierLocal", RepertoireAdditionnelDestinationFichierLocal);
    }
    // These refresh targets and the permitted extensions apply to both storage modes, hence their
    // place after the branch.
    SiNonVide(ecrit, "IdZoneAffichageRepFicDistant", IdZoneAffichageRepFicDistant);
    SiNonVide(ecrit, "IdZoneImageARafraichir", IdZoneImageARafraichir);
    SiNonVide(ecrit, "IdZoneListeFichiersARafraichir", IdZoneListeFichiersARafraichir);
    SiNonVide(ecrit, "IdListeStandardAActualiser", IdListeStandardAActualiser);
    SiNonVide(ecrit, "ExtensionsFichiersAutorisees", ExtensionsFichiersAutorisees);
}

void TParametresUpload::EcritVignette(const EcritCle& ecrit) const
{
    // With the flag off, the sizes are not written even if filled in. With it on, both are written
    // even if empty, so the three keys go together.
    if (!CreationVignetteOk)
        return;
    ecrit("CreationVignetteOk", "1");
    ecrit("VignetteLargeurDefinie", VignetteLargeurDefinie);
    ecrit("VignetteHauteurDefinie", VignetteHauteurDefinie);
}

void TParametresUpload::EcritAjustement(const EcritCle& ecrit) const
{
    // Same rule as for the thumbnail: nothing when off, otherwise the flag and both limits, empty
    // or not.
    if (!AjustementImageOk)
        return;
    ecrit("AjustementImageOk", "1");
    ecrit("AjustementLargeurMaximale", AjustementLargeurMaximale);
    ecrit("AjustementHauteurMaximale", AjustementHauteurMaximale);
}

void TParametresUpload::EcritOptions(const EcritCle& ecrit) const
{
    // A flag that is off leaves no key, so on reading it keeps the value the record started with.
    if (AccesRetoucheImageOk)
        ecrit("AccesRetoucheImageOk", "1");
    if (RenommerFichierOk)
        ecrit("RenommerFichierOk", "1");
    SiNonVide(ecrit, "TailleLimiteTelechargement", TailleLimiteTelechargement);
}

// Fills just the row's Upload part and leaves its caption, value and other fields alone. All the
// settings are copied whatever the storage mode, so the values of the unused mode reach the row
// too, unlike in EcritStockage.
void TParametresUpload::CopieDans(TParamValeurInspecteur& ligne) const
{
    TUploadLigne& l = ligne.Upload;
    l.FichierDansTable = FichierEncapsuleBddOk;
    l.RepDestinationBase = RepertoireBaseUpload;
    l.RepDestinationRelatif = RepertoireAdditionnelDestinationFichierLocal;
    l.TableUpload = NomTableStockage;
    l.ChampBinaire = ChampBinaireStockage;
    l.ChampNomFichier = ChampNomFichierStockage;
    l.ChampTailleFichier = ChampTailleFichierStockage;
    l.ChampTypeFichier = ChampTypeFichierStockage;
    l.ChampDateFichier = ChampDateFichierStockage;
    // The names differ on the two sides here and for the refresh targets below. LitDe must use the
    // same pairing, or a round trip would move a value to another setting.
    l.TypeMiseAJour = CreationTableStockageOk;
    for (size_t i = 0; i < ChampInitialise.size(); ++i) {
        // The row holds the pairs in one flat array, name then value: pair 0 takes places 0 and 1,
        // pair 11 takes 22 and 23. The row has 24 places, so the record cannot have more than
        // twelve pairs unless that array grows.
        l.ChampsInitialises[2 * i] = ChampInitialise[i];
        l.ChampsInitialises[2 * i + 1] = ValeurInitialisee[i];
    }
    l.ChampContenuVignette = ChampContenuVignette;
    l.ChampNomVignette = ChampNomVignette;
    l.ChampTailleVignette = ChampTailleVignette;
    l.ChampTypeVignette = ChampTypeVignette;
    l.ChampDateVignette = ChampDateVignette;
    l.AfficheObjetSaisie = IdZoneAffichageRepFicDistant;
    l.AfficheObjetImage = IdZoneImageARafraichir;
    l.AfficheObjetListeFichiers = IdZoneListeFichiersARafraichir;
    l.ActualiseListeStandard = IdListeStandardAActualiser;
    l.ExtensionsAutorisees = ExtensionsFichiersAutorisees;
    l.LimiteTaille = TailleLimiteTelechargement;
    l.AutorisationRenommerOk = RenommerFichierOk;
    l.IdConteneurDragDrop = ConteneurDragDrop;
    l.AjustementTailleImage = AjustementImageOk;
    l.LargeurAjustement = AjustementLargeurMaximale;
    l.HauteurAjustement = AjustementHauteurMaximale;
    l.CreationVignette = CreationVignetteOk;
    l.LargeurVignette = VignetteLargeurDefinie;
    l.HauteurVignette = VignetteHauteurDefinie;
    l.RepertoireVignette = RepertoireDestinationVignette;
    l.RetoucheImage = AccesRetoucheImageOk;
}

// The reverse of CopieDans. Every setting is overwritten, including with empty texts and false
// flags, so the row must have been filled by CopieDans first or the record's former values are
// lost.
void TParametresUpload::LitDe(const TParamValeurInspecteur& ligne)
{
    const TUploadLigne& l = ligne.Upload;
    FichierEncapsuleBddOk = l.FichierDansTable;
    RepertoireBaseUpload = l.RepDestinationBase;
    RepertoireAdditionnelDestinationFichierLocal = l.RepDestinationRelatif;
    NomTableStockage = l.TableUpload;
    ChampBinaireStockage = l.ChampBinaire;
    ChampNomFichierStockage = l.ChampNomFichier;
    ChampTailleFichierStockage = l.ChampTailleFichier;
    ChampTypeFichierStockage = l.ChampTypeFichier;
    ChampDateFichierStockage = l.ChampDateFichier;
    CreationTableStockageOk = l.TypeMiseAJour;
    for (size_t i = 0; i < ChampInitialise.size(); ++i) {
        // Even places are names and odd ones values, as CopieDans laid them out. Half-filled pairs
        // are accepted here and dropped later by EcritStockage.
        ChampInitialise[i] = l.ChampsInitialises[2 * i];
        ValeurInitialisee[i] = l.ChampsInitialises[2 * i + 1];
    }
    ChampContenuVignette = l.ChampContenuVignette;
    ChampNomVignette = l.ChampNomVignette;
    ChampTailleVignette = l.ChampTailleVignette;
    ChampTypeVignette = l.ChampTypeVignette;
    ChampDateVignette = l.ChampDateVignette;
    IdZoneAffichageRepFicDistant = l.AfficheObjetSaisie;
    IdZoneImageARafraichir = l.AfficheObjetImage;
    IdZoneListeFichiersARafraichir = l.AfficheObjetListeFichiers;
    IdListeStandardAActualiser = l.ActualiseListeStandard;
    ExtensionsFichiersAutorisees = l.ExtensionsAutorisees;
    TailleLimiteTelechargement = l.LimiteTaille;
    RenommerFichierOk = l.AutorisationRenommerOk;
    ConteneurDragDrop = l.IdConteneurDragDrop;
    // Sizes are taken over as text, with no check that they are numbers, and even when their flag
    // is off. EcritAjustement and EcritVignette then decide from the flags whether they are
    // written.
    AjustementImageOk = l.AjustementTailleImage;
    AjustementLargeurMaximale = l.LargeurAjustement;
    AjustementHauteurMaximale = l.HauteurAjustement;
    CreationVignetteOk = l.CreationVignette;
    VignetteLargeurDefinie = l.LargeurVignette;
    VignetteHauteurDefinie = l.HauteurVignette;
    RepertoireDestinationVignette = l.RepertoireVignette;
    AccesRetoucheImageOk = l.RetoucheImage;
}
