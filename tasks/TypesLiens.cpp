/*
 * Builds one table of 47 rows on first use and answers every lookup from it: by code through
 * direct indexing, by stored word or label through a scan in code order. Rows are fixed once
 * built, except for their editor slot, which starts empty and is filled by registration. Code
 * outside this unit gets only const access to the rows, so registration is the one way to change
 * them. Failed lookups give null, an empty text or 0 rather than an error, and callers have to
 * test for that.
 */
#include "tasks/TypesLiens.h"

#include <array>

#include "platform/TexteAnsi.h"
#include "tasks/ParametresLiens.h"

namespace {
using namespace plat::litteraux;
using R = RubriqueLien;
using C = ChaineLien;
using K = ConfirmationLien;
// One-letter names keep each table row short. They fill the offer field of a row's catalogue entry
// and have no bearing on its chain field, which every row states separately.
constexpr OffreLien T = OffreLien::Toujours, S = OffreLien::HorsSauvegardeAuto, E = OffreLien::HorsEnchainement,
                    N = OffreLien::NiSauvegardeAutoNiEnchainement;

// The key function is stored as a pointer and not called here, so building the table does not
// build any key list. Rows that leave it out keep null, which readers must test before calling.
TTypeLien L(std::uint16_t code, std::string_view alternatif, std::string_view libelle,
            TCatalogueLien catalogue, ChaineLien chaine, ConfirmationLien confirmation,
            std::vector<std::string_view> (*parametres)() = nullptr)
{
    // Value-initialisation matters: the fields not assigned below, the external flag and the
    // editor, start as false and empty.
    TTypeLien t{};
    t.Code = code;
    // The stored word comes from the shared word list instead of being typed again in the row. The
    // row keeps a view, as it does for the label and second word, so the text behind each must
    // outlive the table.
    t.Mot = MotTache(code);
    t.MotAlternatif = alternatif;
    t.Libelle = libelle;
    t.Catalogue = catalogue;
    t.Chaine = chaine;
    t.Confirmation = confirmation;
    t.Parametres = parametres;
    return t;
}

// A kind whose editor is registered from above tasks/.
TTypeLien Externe(TTypeLien t)
{
    // Takes the finished row by value and returns it flagged, so it can wrap a row in place inside
    // the initialiser. The flag does not register anything; the editor still has to be supplied
    // through InscritEditeurTypeLien.
    t.EditeurExterne = true;
    return t;
}

// Row i holds code i + 1: code, second word, label, {heading, rank, offer}, chains, confirmation,
// parameter keys.
std::array<TTypeLien, NombreTypesLiens>& Table()
{
    // Position is what the code lookup relies on: code 10 is read at index 9, so a row moved or
    // inserted out of order would answer for the wrong code. Ranks are independent of that order
    // and run from 0 without gap or repeat under each heading; code 8 has rank 4 and so precedes
    // code 6, rank 5. Offer and chain may differ too: codes 34 and 35 are not offered for the
    // automatic-save chain yet any chain may call them, while code 42 is always offered but barred
    // from that chain.
    static std::array<TTypeLien, NombreTypesLiens> table = {{
        L(1, "", "Enchaînement de plusieurs tâches"_ansi, {R::Tete, 0, N}, C::Jamais, K::Aucune),
        L(2, "Modification", "Appel/modification", {R::Fiche, 0, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(3, "", "Création"_ansi, {R::Fiche, 1, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(4, "", "Enregistrement", {R::Fiche, 2, T}, C::Toujours, K::Enregistrement,
          &ClesParametres<TParamEnregistreFiche>),
        L(5, "", "Duplication", {R::Fiche, 3, T}, C::Toujours, K::Aucune,
          &ClesParametres<TParamDuplicationFiche>),
        L(6, "", "Rechargement", {R::Fiche, 5, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(7, "", "Suppression", {R::Fiche, 6, S}, C::HorsSauvegardeAuto, K::Suppression),
        L(8, "", "Création automatique"_ansi, {R::Fiche, 4, T}, C::Toujours, K::Aucune,
          &ClesParametres<TParamFicheAutomatique>),
        L(9, "", "Affichage requête"_ansi, {R::Systeme, 8, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(10, "CubeListe", "Cube", {R::Traitement, 0, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(11, "", "Email", {R::Traitement, 1, T}, C::Toujours, K::Aucune),
        L(12, "", "Emailing", {R::Traitement, 5, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(13, "", "Emailings non délivrés"_ansi,
          {R::Traitement, 6, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(14, "", "Edition/Statistique", {R::Traitement, 7, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(15, "", "Export de données"_ansi, {R::Traitement, 8, T}, C::Toujours, K::Aucune),
        L(16, "", "Import de données"_ansi, {R::Traitement, 10, T}, C::Toujours, K::Aucune),
        L(17, "", "Scanner", {R::Traitement, 11, T}, C::Toujours, K::Aucune),
        L(18, "", "Agenda", {R::Traitement, 13, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(19, "", "Planning", {R::Traitement, 14, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(20, "", "Téléphone"_ansi, {R::Traitement, 2, S}, C::HorsSauvegardeAuto, K::Aucune,
          &ClesParametres<TParamTelephone>),
        L(21, "", "SMS", {R::Traitement, 3, S}, C::HorsSauvegardeAuto, K::Aucune,
          &ClesParametres<TParamSms>),
        L(22, "", "XML", {R::Traitement, 4, S}, C::HorsSauvegardeAuto, K::Aucune, &ClesParametres<TParamXml>),
        L(23, "", "Affecte valeur", {R::Traitement, 12, T}, C::Toujours, K::Aucune),
        L(24, "", "Suppression fichier/répertoire"_ansi,
          {R::Systeme, 5, T}, C::Toujours, K::Aucune,
          &ClesParametres<TParamSuppressionRepertoires>),
        L(25, "", "Déconnexion de l'application"_ansi,
          {R::Systeme, 0, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(26, "", "Navigation retour", {R::Systeme, 1, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(27, "", "Url externe", {R::Systeme, 2, T}, C::Toujours, K::Aucune),
        Externe(L(28, "", "Exécution programme PHP (SDK)"_ansi,
          {R::Systeme, 3, T}, C::Toujours, K::Aucune)),
        L(29, "", "Exécution programme sous Windows"_ansi,
          {R::Systeme, 4, T}, C::Toujours, K::Aucune,
          &ClesParametres<TParamProgrammeWindows>),
        L(30, "", "Affichage informations licence",
          {R::Systeme, 6, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(31, "", "Affichage message", {R::Systeme, 7, T}, C::Toujours, K::Message),
        L(32, "", "Affichage historique navigation", {R::Systeme, 9, N}, C::Jamais, K::Aucune),
        L(33, "", "Export automatique de données"_ansi,
          {R::Traitement, 9, T}, C::Toujours, K::Aucune, &ClesParametres<TParamExportListe>),
        L(34, "", "Document Word", {R::Systeme, 11, S}, C::Toujours, K::Aucune),
        L(35, "", "VantorTool-drive office", {R::Systeme, 12, S}, C::Toujours, K::Aucune,
          &ClesParametres<TParamVantorDrive>),
        L(36, "", "Géocodage des adresses d'une table"_ansi,
          {R::GoogleMaps, 0, E}, C::Jamais, K::Aucune, &ClesParametres<TParamGeocodage>),
        L(37, "", "Géocodage d'une adresse"_ansi,
          {R::GoogleMaps, 1, T}, C::Toujours, K::Aucune,
          &ClesParametres<TParamGeocodagePonctuel>),
        L(38, "", "Afficher des points sur une carte selon une liste",
          {R::GoogleMaps, 2, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(39, "", "Afficher un point sur une carte",
          {R::GoogleMaps, 3, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(40, "", "Localisation courante",
          {R::GoogleMaps, 4, T}, C::Toujours, K::Aucune,
          &ClesParametres<TParamLocalisationCourante>),
        L(41, "", "Recharge les plannings/agendas de la page",
          {R::Traitement, 15, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(42, "", "Recharge les listes standards de la page",
          {R::Fiche, 8, T}, C::HorsSauvegardeAuto, K::Aucune),
        L(43, "", "Paramètres actions récurrentes"_ansi,
          {R::Systeme, 10, N}, C::Jamais, K::Aucune, &ClesParametres<TParamActionsRecurrentes>),
        L(44, "", "Ouvrir les fichiers encapsulés"_ansi,
          {R::Fiche, 7, T}, C::Toujours, K::Aucune),
        L(45, "", "Notifications", {R::Fiche, 9, T}, C::Toujours, K::Aucune),
        L(46, "", "Paramètres image"_ansi, {R::Systeme, 13, S}, C::HorsSauvegardeAuto, K::Aucune),
        L(47, "", "Saisie rapide", {R::Fiche, 10, T}, C::Toujours, K::Aucune,
          &ClesParametres<TParamSaisieRapide>),
    }};
    // Returned by mutable reference so that an editor can be registered into the same rows the
    // lookups read. Being a local static, the table is built at the first call, whichever function
    // makes it.
    return table;
}

} // namespace

// The span views the table itself, not a copy, so an editor registered later shows through a span
// obtained earlier.
std::span<const TTypeLien> DonneTypesLiens()
{
    return Table();
}

const TTypeLien* DonneTypeLien(int code)
{
    // The range test comes before the indexing because the array does not check its index. Code 47
    // gives index 46, the last row; 0, 48 and negative codes give null.
    return code >= 1 && code <= NombreTypesLiens ? &Table()[code - 1] : nullptr;
}

std::string_view MotTypeLien(int code)
{
    const TTypeLien* t = DonneTypeLien(code);
    return t ? t->Mot : std::string_view();
}

std::uint16_t CodeTypeLien(std::string_view mot)
{
    // The second word is compared only when it is not empty. Most rows have none, so without that
    // test an empty word would match row 1 and return 1 instead of falling through to 0.
    // "CubeListe" matches row 10 through its second word.
    for (const TTypeLien& t : Table())
        if (mot == t.Mot || (!t.MotAlternatif.empty() && mot == t.MotAlternatif))
            return t.Code;
    return 0;
}

std::uint16_t CodeDuLibelleLien(std::string_view libelle)
{
    // Labels are matched byte for byte, so the text passed must be in the same 8-bit encoding as
    // the table, accents included. The labels are all different, so the first match is the only
    // one.
    for (const TTypeLien& t : Table())
        if (libelle == t.Libelle)
            return t.Code;
    return 0;
}

std::string DonneLibelleTypeLien(int code)
{
    const TTypeLien* t = DonneTypeLien(code);
    // Builds an owned string, unlike MotTypeLien, which hands back a view.
    return t ? std::string(t->Libelle) : std::string();
}

bool InscritEditeurTypeLien(int code, EditeurLien editeur)
{
    if (code < 1 || code > NombreTypesLiens)
        return false;
    // The slot is overwritten whatever it held, so the last registration wins and an empty
    // function clears the editor.
    Table()[code - 1].Editeur = std::move(editeur);
    return true;
}
