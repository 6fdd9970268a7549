#pragma once
// Machine translation of a dossier's QRB texts, line by line: the zone lines ("[Type=" lines)
// with their keys Texte, BulleAide and TexteBouton, and the blocks of palette items, menu items
// and tabs, whose target line is replaced or inserted before "[/tpl_config]". The request itself
// is the caller's (TRequeteTraduction), as is the journal.
//
// Lines are in the file's encoding; while a line is worked on, its "\," stand as "%virgule%".
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Http.h"

class TGestionnaireBDD;
class TParamSiteWeb;

namespace shell {

inline constexpr std::string_view Virgule = "%virgule%";

struct TContexteTraduction {
    std::string source;   // upper-case language codes
    std::string cible;
    bool forcer = false;  // translate again texts already translated
    bool utf8 = false;    // the lines are UTF-8 (a block opening is then looked for, not matched)
    // Sends the text (plain commas); true with the translation, false on failure.
    std::function<bool(const std::string& texte, std::string& traduction)> demande;
    // One entry of the journal: the fields of a translated text (source, translation).
    std::function<void(const std::string& texte, const std::string& traduction)> journal;
};

// The zone line `ligne` for key `cle`; true when a translation was written into it.
bool TraduitLigneZone(std::string& ligne, const std::string& cle, const TContexteTraduction& contexte);
// The block opened at lines[indice] by `ouverture` for key `cle`; true when a line was replaced
// or inserted.
bool TraduitBloc(size_t indice, std::vector<std::string>& lignes, const std::string& cle,
                 std::string_view ouverture, const TContexteTraduction& contexte);

// Every line of a file in turn (lines inserted by a block reached later). `continuer` runs before
// each line; false stops the file. Returns false when stopped.
bool TraduitLignes(std::vector<std::string>& lignes, const TContexteTraduction& contexte,
                   const std::function<bool()>& continuer = {});

// Lines of a file: a line ends at CR (an LF right after it skipped); a lone LF stays in the line.
// Lines of any length. `finale`: the text ended with a line end.
std::vector<std::string> DecoupeLignes(std::string_view contenu, bool* finale = nullptr);
// The lines joined by CR LF, with a last CR LF when `finale`.
std::string JoinLignes(const std::vector<std::string>& lignes, bool finale);

// "texte" with every byte as two upper-case hexadecimal digits.
std::string EncodeHexa(std::string_view texte);
// The answer of the translation script: "OK|<text>" sets `traduction`; another non-empty answer
// sets `erreur` and gives false; an empty answer gives true with an empty translation.
bool LitReponseTraduction(std::string_view reponse, std::string& traduction, std::string& erreur);

// A translation made fit for one QRB line: line ends at its end dropped, others become spaces.
std::string TraductionSurUneLigne(std::string traduction);

// The form of one request, fields in order: langue-source, langue-cible (lower case),
// cle-google-traduction, UTF-8 ("1", only for a UTF-8 dossier), texte-source (hexadecimal of the
// text's bytes).
std::vector<plat::ChampFormulaire> ChampsDemandeTraduction(const std::string& source, const std::string& cible,
                                                           const std::string& cle, bool utf8,
                                                           std::string_view texte);

// Base URL of the site's scripts: UrlSite, with "http://" in front when it holds no "http"; with
// ForcerHTTPS and no "https" in it, every "http" becomes "https". `https`: the URL is to be
// reached over TLS ("https" in UrlSite, or ForcerHTTPS).
std::string PrepareUrl(const TParamSiteWeb& site, bool& https);
// The first site with a key name that is used for design work; null when none.
const TParamSiteWeb* SiteLocalTraduction(const TGestionnaireBDD& bdd);

struct TTraductionFichiersQRB {
    std::string FichierQRB;          // full path
    std::string FichierTemporaire;   // the temporary folder and the QRB file's name; empty without a folder
};
// One entry per QRB file below `repQRB` (recursive), full paths sorted byte by byte.
std::vector<TTraductionFichiersQRB> ListeTraductionFichiersQRB(const std::string& repQRB,
                                                              const std::string& repTemporaire);
// `chemin` below `repQRB`, without a leading separator.
std::string CheminRelatifQRB(const std::string& repQRB, const std::string& chemin);

// "Traduction_<yyyymmdd>_<hhnnss>.log".
std::string NomJournalTraduction(int annee, int mois, int jour, int heure, int minute, int seconde);
// The fields joined by TAB, ended by CR LF.
std::string LigneJournal(std::initializer_list<std::string_view> champs);

// Labels of every table, then of each of its fields: the source label's text is sent when the
// target label is missing or empty (or `forcer`); a translation becomes the target label (added
// when missing), held as a label read from the dossier's config.conf would be. The demand gets
// and gives text in the dossier's encoding. `journal` gets "Nom table : t" (with
// " - Nom champ : f" for a field), the source text and the translation.
// True when a label was added or changed.
using TJournalLibelle =
    std::function<void(const std::string& objet, const std::string& texte, const std::string& traduction)>;
bool TraduitTextesTables(TGestionnaireBDD& bdd, const TContexteTraduction& contexte, const TJournalLibelle& journal);

} // namespace shell
