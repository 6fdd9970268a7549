/*
 * Turns a stored field into the values a dialog edits, checks them and writes them back. Ouvre
 * fills a TSaisieChamp and a TAspect, Controle returns the first refusal without changing the
 * field, and Ecrit stores the values and relies on Controle having accepted them. Type letters,
 * zone numbers and sizes take another form in the dialog, so each conversion in Ouvre has its
 * inverse in Ecrit. Ouvre also changes the field it reads, even if the dialog is later cancelled.
 */
#include "database/PtesChamp.h"

#include "base/Chaines.h"
#include "database/TextesEnClair.h"
#include "dossier/EchappementsConfig.h"
#include "platform/CodePage.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

namespace ptes_champ {

namespace {

// The position of each letter is its IndiceType value: A is 0 (Alpha), T is 8 (DateHeure). Both
// conversions rely on this, so the string and the enum must change together. "R" is absent because
// it shares the Numerique item with "N".
constexpr const char* kLettres = "ANDHMBVLT";

// Reads the leading digits only: "12.2" gives 12, and an empty text or one starting with another
// character gives 0.
long Nombre(std::string_view texte)
{
    long n = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
        if (n > 1000000000)
            break;
    }
    return n;
}

// substr shortens itself when the text is shorter than the prefix, so no length test is needed.
bool Commence(std::string_view texte, std::string_view debut)
{
    return texte.substr(0, debut.size()) == debut;
}

} // namespace

int IndiceDuType(std::string_view lettre)
{
    // "R" and "N" give the same index; the caller keeps the difference in its own decimal flag,
    // which LettreDuType needs to restore "R".
    if (lettre == "R")
        return Numerique;
    if (lettre.size() != 1)
        return -1;
    const std::string_view lettres(kLettres);
    const size_t i = lettres.find(lettre[0]);
    return i == std::string_view::npos ? -1 : static_cast<int>(i);
}

std::string LettreDuType(int indice, bool decimal)
{
    if (indice < 0 || indice >= NbTypes)
        return {};
    if (indice == Numerique && decimal)
        return "R";
    return std::string(1, kLettres[indice]);
}

std::string PartieEntiere(std::string_view taille)
{
    return std::to_string(Nombre(taille));
}

TSaisieChamp Ouvre(TChampBDD& champ, const std::string& table, const std::vector<std::string>& codesLangues,
                   TAspect& aspect)
{
    TSaisieChamp s;
    s.nom = champ.DonneNomCourt();
    // A stored name has the form table.field. Without a dot the field has not been named yet, so
    // the name box opens empty.
    if (champ.Nom.find('.') == std::string::npos)
        s.nom.clear();
    // "PID_" does not start with "ID_", so the two tests cannot both match one name.
    if (Commence(s.nom, "ID_")) {
        aspect.clePrimaire = true;
        aspect.suffixeTitre = " (Clé primaire)"_ansi;
    } else if (Commence(s.nom, "PID_")) {
        aspect.cleSecondaire = true;
        // Set before s.cle is read further down, so that the dialog shows the corrected key.
        champ.Cle = "I";
        aspect.suffixeTitre = " (Clé secondaire)"_ansi;
        // The parent table is deduced from the field name: PID_CLIENT in table COMMANDE gives
        // COMMANDE as the first name and CLIENT as the second.
        aspect.libelleCascade = plat::Complete(
            "Suppression d'un enregistrement dans la table \"%s\" effectuée si suppression dans la table \"%s\""_ansi,
            {table, RemplaceTout(s.nom, "PID_", "")});
        s.cascade = champ.SuppressionParParent;
    }
    if (Commence(s.nom, "SYS_"))
        aspect.systeme = true;
    // Such a name also starts with "SYS_", so both the systeme and motPasse flags are set.
    if (Commence(s.nom, "SYS_MOT_PASSE")) {
        aspect.motPasse = true;
        s.motPasseChiffre = champ.MotPasseChiffre;
        champ.Taille = "60";
    }
    s.grandeTaille = champ.MemoGrandeTaille;
    s.type = IndiceDuType(champ.Type);
    s.decimal = champ.Type == "R";
    s.formatMemoHTML = champ.FormatMemoHTML;
    if (champ.Type == "B")
        champ.Taille = "1";
    // Stored zones run from 1 to 6 and dialog indexes from 0 to 5. A value outside that range
    // opens with no zone chosen (-1).
    s.typeZone = champ.TypeVirtuel >= 1 && champ.TypeVirtuel <= 6 ? champ.TypeVirtuel - 1 : -1;
    aspect.cles = {"N", "I"};
    // A boolean is not offered the unique key. "P" is offered only to a field that already has it,
    // so the list cannot make another field primary.
    if (champ.Type != "B")
        aspect.cles.push_back("U");
    if (champ.Cle == "P")
        aspect.cles.push_back("P");
    s.cle = champ.Cle == "P" || champ.Cle == "I" || champ.Cle == "U" ? champ.Cle : "N";
    // A DECIMAL size is stored with its decimals: "12.2" shows "12" here, and the decimals box is
    // filled from NbDecimales.
    s.taille = s.decimal ? PartieEntiere(champ.Taille) : champ.Taille;
    s.decimales = std::to_string(champ.NbDecimales);
    s.typeNumerique = champ.TypeNum == 2 || champ.TypeNum == 3 ? champ.TypeNum : 1;
    if (s.typeNumerique == 2) {
        s.symbole = champ.SymboleMonetaire;
        s.devant = champ.SymboleDevant;
    }
    s.formatAlpha = champ.TypeAlpha <= 3 ? champ.TypeAlpha : 0;
    s.libelles = textes_en_clair::LitLignes(champ.Textes, codesLangues);
    s.cleAide = champ.CleAide;
    s.fichierAide = champ.FichierQRBAide;
    s.requete = champ.Requete;
    return s;
}

std::string_view Controle(const TSaisieChamp& s, const TChampBDD& champ, const TListeChamps& champs,
                          const std::string& table, bool nouveau, bool* surNom)
{
    const auto refusNom = [surNom](std::string_view message) {
        if (surNom)
            *surNom = true;
        return message;
    };
    // Cleared first, so that acceptance or a refusal about something else leaves it false.
    if (surNom)
        *surNom = false;
    if (s.nom.empty())
        return refusNom("Nom champ obligatoire");
    if (nouveau && CherchePosition(s.nom, "SYS_", 0, true) >= 0)
        return refusNom("Champs préfixés par <SYS_> réservés au système"_ansi);
    // A name the file already had is kept as it is.
    if (s.nom.size() > LongueurMaxNomChamp && (nouveau || s.nom != champ.DonneNomCourt()))
        return refusNom("Nom champ trop long : MySQL n'accepte pas plus de 64 caractères"_ansi);
    // The size counts all digits, decimals included: 5 digits with 5 decimals pass, 5 with 6 are
    // refused.
    if (s.type == Numerique && s.decimal && Nombre(s.taille) < Nombre(s.decimales))
        return "Le nombre de décimales ne peut être supérieur au nombre total de chiffres"_ansi;
    const std::string complet = table + "." + s.nom;
    // The edited field is skipped by address, so keeping its own name is no duplicate. Full names
    // are compared, which leaves the same short name free in another table.
    for (const auto& c : champs)
        if (c && c.get() != &champ && c->Nom == complet)
            return refusNom("Nom champ déjà existant"_ansi);
    if (s.type == Virtuel && s.requete.empty())
        return "Requête associée obligatoire"_ansi;
    // The query and the symbol are written in the field's descriptor, which has no escape for
    // ":" and reads its tokens back as separators.
    if (s.type == Virtuel && !TexteRelu(s.requete, PlaceTexteConfig::OptionChamp))
        return "Une requête associée ne peut pas contenir le caractère « : », les textes %virgule% ou "
               "%pointVirgule%, ni leur début suivi d'un séparateur : elle serait relue autrement"_ansi;
    if (s.type == Numerique && s.typeNumerique == 2 && !TexteRelu(s.symbole, PlaceTexteConfig::OptionChamp))
        return "Un symbole monétaire ne peut pas contenir le caractère « : », les textes %virgule%, "
               "%pointVirgule% ou %EURO%, ni leur début suivi d'un séparateur : il serait relu autrement"_ansi;
    return textes_en_clair::ControleTextes(s.libelles);
}

void Ecrit(const TSaisieChamp& s, TChampBDD& champ, const std::string& table,
           const std::vector<std::string>& codesLangues)
{
    champ.Taille = s.taille;
    // With no type chosen (-1) the field keeps its letter. The tests on champ.Type below need the
    // new letter, so this comes before them.
    if (s.type >= 0 && s.type < NbTypes)
        champ.Type = LettreDuType(s.type, s.decimal);
    if (s.type == Memo) {
        champ.FormatMemoHTML = s.formatMemoHTML;
        champ.MemoGrandeTaille = s.grandeTaille;
    } else if (s.type == Booleen) {
        champ.Taille = "1";
    }
    // A field that is no longer virtual loses its query.
    champ.Requete = s.type == Virtuel ? s.requete : std::string();
    champ.Cle = s.cle == "P" || s.cle == "I" || s.cle == "U" ? s.cle : "N";
    champ.Nom = table + "." + s.nom;
    const bool virtuel = champ.Type == "V";
    if (champ.Type == "A" || (virtuel && s.typeZone == ZoneAlpha)) {
        champ.TypeVirtuel = 1;
        if (champ.Taille.empty())
            champ.Taille = "10";
        champ.TypeAlpha = static_cast<uint16_t>(s.formatAlpha < 0 ? 0 : s.formatAlpha);
    }
    if (champ.Type == "R" || champ.Type == "N" || (virtuel && s.typeZone == ZoneNumerique)) {
        champ.TypeVirtuel = 2;
        champ.NbDecimales = static_cast<int32_t>(Nombre(s.decimales));
        champ.TypeNum = static_cast<uint16_t>(s.typeNumerique == 2 || s.typeNumerique == 3 ? s.typeNumerique : 1);
        // For the other numeric formats the stored symbol and its position are left untouched.
        if (champ.TypeNum == 2) {
            champ.SymboleMonetaire = s.symbole;
            champ.SymboleDevant = s.devant;
        }
        // Inverse of the split done by Ouvre: size "12" and decimals "2" are stored as "12.2".
        if (champ.Type == "R")
            champ.Taille = s.taille + "." + std::to_string(champ.NbDecimales);
    }
    // Alpha and numeric zones were handled above with their extra settings. The others need only
    // the shift by one: ZoneDate, 2, is stored as 3.
    if (virtuel && s.typeZone >= ZoneDate && s.typeZone <= ZoneMemo)
        champ.TypeVirtuel = static_cast<uint16_t>(s.typeZone + 1);
    champ.Textes = textes_en_clair::ConstruitTextes(codesLangues, s.libelles);
    champ.CleAide = s.cleAide;
    champ.FichierQRBAide = s.fichierAide;
    champ.SuppressionParParent = s.cascade;
    if (champ.Nom.find("SYS_MOT_PASSE") != std::string::npos)
        champ.MotPasseChiffre = s.motPasseChiffre;
}

} // namespace ptes_champ
