/*
 * Gathers the wording of the translation window as compile-time constants: captions and advice,
 * then the questions and results of a run, then the fields of its journal. Several are fragments
 * rather than whole sentences, and their leading or trailing spaces and line breaks are the only
 * separators between the joined pieces, so they must survive any rewording. Every literal goes
 * through _ansi, accented or not, which keeps the set uniform.
 */
#pragma once
// Texts of the machine translation window, in the 8-bit code page (platform/TexteAnsi.h).
#include "platform/TexteAnsi.h"

namespace textes::traduction {
using namespace plat::litteraux;

inline constexpr std::string_view Titre = "Traduction de votre paramétrage"_ansi;
inline constexpr std::string_view LangueSource = "Langue source :"_ansi;
inline constexpr std::string_view LangueCible = "Langue cible :"_ansi;
inline constexpr std::string_view ForcerTraduction = "Forcer la traduction (même des textes déjà traduits)"_ansi;
inline constexpr std::string_view BoutonTraduction = "Traduction"_ansi;
inline constexpr std::string_view Fermer = "Fermer"_ansi;
inline constexpr std::string_view InfoService =
    "Ce module utilise \"Google traduction\" pour  traduire votre paramétrage. "_ansi;
// The pieces of a split literal are joined before the suffix applies, so one _ansi after the last
// piece covers the whole text.
inline constexpr std::string_view InfoPlusieursFois =
    "Si vous exécutez la traduction plusieurs fois, seuls les textes non traduits encore seront pris en compte. "
    "(sauf si vous avez coché la case \"forcer la traduction\")"_ansi;
inline constexpr std::string_view Conseil =
    "Nous conseillons d'effectuer une permière traduction de français à anglais puis pour les autres langues "
    "d'utiliser l'anglais comme langue source."_ansi;

// Title of the questions and messages of a run.
inline constexpr std::string_view TitreTraduction = "Traduction"_ansi;
inline constexpr std::string_view LanguesIdentiques = "La langue source et la langue cible sont identiques"_ansi;
inline constexpr std::string_view AucuneCle =
    "Aucune clé Google Traduction paramétrée dans \"Paramètres généraux\", onglet \"Sécurité\""_ansi;
// %s: source, target.
inline constexpr std::string_view Confirmation =
    "Traduction du paramétrage \"%s\" en \"%s\" - assurez-vous d'avoir effectué une sauvegarde au préalable"_ansi;
inline constexpr std::string_view AttenteDebut = "Traduction en cours -  ne pas interrompre"_ansi;
// Ends with a colon and a space so that a running count can be put straight after it.
inline constexpr std::string_view AttenteCompte = "Traduction en cours - ne pas interrompre\nnombre de textes : "_ansi;
inline constexpr std::string_view AucunSite = "Aucun paramètre de site défini"_ansi;
inline constexpr std::string_view ArreterTraitement = "Arrêter le traitement"_ansi;
// Ends on the question itself, so that FichiersDejaEcrits, with its two leading line breaks, can
// follow as a paragraph of its own.
inline constexpr std::string_view Erreurs =
    "Des erreurs se sont produites - échec dans la traduction\nSouhaitez-vous sauvegarder le travail partiellement "
    "effectué"_ansi;
inline constexpr std::string_view ArretUtilisateur =
    "Arrêt de la traduction par l'utilisateur\nSouhaitez-vous sauvegarder le travail partiellement effectué"_ansi;
// Appended to the end question: the QRB files are rewritten as the run goes.
inline constexpr std::string_view FichiersDejaEcrits =
    "\n\nFichiers QRB déjà traduits et enregistrés (ils le restent quelle que soit la réponse) : "_ansi;
// Starts with a single line break, which puts it on the line right under the count of
// FichiersDejaEcrits.
inline constexpr std::string_view FichiersNonEcrits = "\nFichiers QRB qui n'ont pas pu être enregistrés : "_ansi;
// Shaped to go before a number, with TextesTraduits after it: "Fin du processus : 12 textes
// traduits".
inline constexpr std::string_view FinProcessus = "Fin du processus : "_ansi;
inline constexpr std::string_view TextesTraduits = " textes traduits"_ansi;
inline constexpr std::string_view ConsulterJournal = "\nConsulter le journal dans :\nlog"_ansi;
inline constexpr std::string_view AucunTexteTraduit = "Aucun texte traduit\nAucune sauvegarde effectuée"_ansi;
inline constexpr std::string_view AucuneSauvegarde = "Aucune sauvegarde effectuée"_ansi;

// Journal fields.
inline constexpr std::string_view JournalEntete = "Nom fichier QRB"_ansi;
inline constexpr std::string_view JournalTable = "Nom table : "_ansi;
// The separating dash belongs to this piece, not to JournalTable, so an entry about a table alone
// ends cleanly after the table's name.
inline constexpr std::string_view JournalChamp = " - Nom champ : "_ansi;
inline constexpr std::string_view JournalErreur = "!!! ERREUR !!!"_ansi;
inline constexpr std::string_view EcritureImpossible = "Écriture impossible"_ansi;
inline constexpr std::string_view LectureImpossible = "Lecture impossible"_ansi;

} // namespace textes::traduction
