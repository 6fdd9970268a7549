/*
 * Translates the texts of QRB lines and the labels of database tables through a request function
 * supplied by the caller. For a file, DecoupeLignes gives the lines, TraduitLignes walks them and
 * hands each one to TraduitBloc and then TraduitLigneZone, and JoinLignes rebuilds the content.
 * During that walk an escaped comma stands as a marker, so that a bare comma always separates
 * fields. TraduitTextesTables does the same work on labels held in memory. The remaining functions
 * build the request form, read its answer and prepare file lists and journal lines; no state is
 * kept between calls.
 */
#include "shell/TraductionTextes.h"

#include <cstdio>

#include "base/Rognage.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamLangues.h"
#include "dossier/ParamSiteWeb.h"
#include "platform/CodePage.h"
#include "publish/SynchroBddDirecte.h"
#include "shell/ConversionCharset.h"
#include "shell/TextesTraduction.h"

namespace shell {

namespace {

// Replaces from left to right without rescanning what it inserted, so a replacement may itself
// contain the searched text. The searched text must not be empty: the position would never advance
// and the loop would not end.
std::string Remplace(std::string_view texte, std::string_view cherche, std::string_view par)
{
    std::string r;
    size_t d = 0;
    while (true) {
        const size_t p = texte.find(cherche, d);
        if (p == std::string_view::npos)
            break;
        r.append(texte.substr(d, p - d));
        r.append(par);
        d = p + cherche.size();
    }
    r.append(texte.substr(d));
    return r;
}

bool Contient(std::string_view texte, std::string_view motif) { return texte.find(motif) != std::string_view::npos; }

// The text after the first "|" and then after the first "=" is not empty.
bool DejaTraduit(std::string_view texte)
{
    // "Texte|EN=" gives false, since nothing follows the equals sign (3 < 3 fails);
    // "Texte|EN=Save" gives true (3 < 7).
    const size_t barre = texte.find('|');
    if (barre == std::string_view::npos)
        return false;
    const std::string_view apres = texte.substr(barre + 1);
    const size_t egal = apres.find('=');
    return egal != std::string_view::npos && egal + 1 < apres.size();
}

// Empty parts are kept, so joining the result with the separator gives the text back exactly. Even
// an empty text yields one part, which is why callers may use back() without a check.
std::vector<std::string> Decoupe(std::string_view texte, char separateur)
{
    std::vector<std::string> r;
    size_t d = 0;
    while (true) {
        const size_t p = texte.find(separateur, d);
        r.emplace_back(texte.substr(d, p == std::string_view::npos ? std::string_view::npos : p - d));
        if (p == std::string_view::npos)
            return r;
        d = p + 1;
    }
}

// The result is a view into the given line, so it has to be copied before that line is changed.
std::string_view Indentation(std::string_view ligne)
{
    size_t n = 0;
    while (n < ligne.size() && (ligne[n] == ' ' || ligne[n] == '\t'))
        ++n;
    return ligne.substr(0, n);
}

} // namespace

// Splits the line at its commas, finds the source and target parts, then rebuilds it with the
// translation. Escaped commas must already be hidden behind the marker, or a text would be cut in
// two. False means that no translation was written, not that the line is unchanged: a GB code may
// have become EN.
bool TraduitLigneZone(std::string& ligne, const std::string& cle, const TContexteTraduction& contexte)
{
    const std::string marqueSource = cle + "|" + contexte.source + "=";
    const std::string marqueCible = cle + "|" + contexte.cible + "=";
    if (!Contient(Rogne(ligne), "[Type=") || !Contient(ligne, marqueSource))
        return false;
    // Done before the split, so an existing GB text is recognised as the EN target and replaced,
    // not doubled.
    ligne = Remplace(ligne, cle + "|GB", cle + "|EN");
    std::vector<std::string> parties = Decoupe(ligne, ',');
    // The closing bracket is taken off the last part, or it would be sent as the end of a text
    // standing there; refait puts it back.
    bool crochet = false;
    if (!parties.back().empty() && parties.back().back() == ']') {
        parties.back().pop_back();
        crochet = true;
    }
    std::string texte;
    bool trouve = false, dejaTraduit = false;
    int partieCible = -1;
    for (size_t i = 0; i < parties.size(); ++i) {
        const std::string& p = parties[i];
        if (Contient(p, marqueSource)) {
            texte = p.size() > marqueSource.size() ? p.substr(marqueSource.size()) : std::string();
            // A source with no text cancels the whole line, so no empty request is sent.
            if (texte.empty()) {
                trouve = false;
                break;
            }
            texte = Remplace(texte, Virgule, ",");
            trouve = true;
        }
        if (Contient(p, marqueCible)) {
            partieCible = static_cast<int>(i);
            dejaTraduit = DejaTraduit(p);
        }
    }
    auto refait = [&] {
        std::string r;
        for (size_t i = 0; i < parties.size(); ++i) {
            if (i)
                r += ',';
            r += parties[i];
        }
        return crochet ? r + "]" : r;
    };
    // The parts are still untouched here, so rebuilding gives the line as it stood before the
    // split, bracket included.
    if (!trouve || (dejaTraduit && !contexte.forcer) || !contexte.demande) {
        ligne = refait();
        return false;
    }
    std::string traduction;
    if (!contexte.demande(texte, traduction)) {
        ligne = refait();
        return false;
    }
    // Commas of the translation are hidden again, since a bare one would start a new field. In a
    // file, "Oui\, merci" is sent as "Oui, merci", and "Yes, thanks" comes back as "Yes\, thanks"
    // once TraduitLignes restores the escapes.
    const std::string nouvelle = marqueCible + Remplace(traduction, ",", Virgule);
    // A new target goes before the last part: "[Type=B,Texte|FR=Oui,Max=5]" becomes
    // "[Type=B,Texte|FR=Oui,Texte|EN=Yes,Max=5]". Decoupe returns at least one part, so end() - 1
    // is valid.
    if (partieCible >= 0)
        parties[static_cast<size_t>(partieCible)] = nouvelle;
    else
        parties.insert(parties.end() - 1, nouvelle);
    ligne = refait();
    if (contexte.journal)
        contexte.journal(texte, traduction);
    return true;
}

// Reads on from the opening line, remembering source and target, and acts only at the closing tag,
// because the target may stand before or after the source. If no closing tag follows, nothing is
// written. The written line still holds the comma marker; it lies below indice, so TraduitLignes
// restores the escapes when it gets there.
bool TraduitBloc(size_t indice, std::vector<std::string>& lignes, const std::string& cle,
                 std::string_view ouverture, const TContexteTraduction& contexte)
{
    if (indice >= lignes.size())
        return false;
    const std::string_view ligne = Rogne(lignes[indice]);
    // With extra characters around the tag, as in "x[tpl_onglet]", the line opens a block in a
    // UTF-8 file but not in an 8-bit one.
    if (contexte.utf8 ? !Contient(ligne, ouverture) : ligne != ouverture)
        return false;
    const std::string marqueSource = cle + "|" + contexte.source + "=";
    const std::string marqueCible = cle + "|" + contexte.cible + "=";
    std::string texte, indentation;
    bool trouve = false;
    int ligneCible = -1;
    std::string copieCible;
    for (size_t j = indice + 1; j < lignes.size(); ++j) {
        if (Rogne(lignes[j]) == "[/tpl_config]") {
            if (ligneCible >= 0 && DejaTraduit(copieCible) && !contexte.forcer)
                return false;
            if (!trouve || !contexte.demande)
                return false;
            std::string traduction;
            if (!contexte.demande(texte, traduction))
                return false;
            const std::string nouvelle = marqueCible + Remplace(traduction, ",", Virgule);
            // An existing target line is replaced whole, keeping only its own indentation. A new
            // one is inserted just before the closing tag with the indentation of the source line.
            if (ligneCible >= 0)
                lignes[static_cast<size_t>(ligneCible)] =
                    std::string(Indentation(lignes[static_cast<size_t>(ligneCible)])) + nouvelle;
            else
                lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(j), indentation + nouvelle);
            if (contexte.journal)
                contexte.journal(texte, traduction);
            return true;
        }
        // Lines further down have not had their turn in TraduitLignes, so their escaped commas are
        // hidden here, in a copy. The line itself stays as it is, GB code included.
        const std::string copie = Remplace(Remplace(lignes[j], "\\,", Virgule), cle + "|GB", cle + "|EN");
        const size_t p = copie.find(marqueSource);
        if (p != std::string::npos) {
            const size_t debut = p + marqueSource.size();
            // The text runs to the first bare comma or to the end of the line: "Texte|FR=Oui,x"
            // gives "Oui".
            texte = copie.substr(debut, copie.find(',', debut) == std::string::npos ? std::string::npos
                                                                                  : copie.find(',', debut) - debut);
            if (texte.empty())
                return false;
            texte = Remplace(texte, Virgule, ",");
            indentation = std::string(Indentation(copie));
            trouve = true;
        }
        if (Contient(copie, marqueCible)) {
            ligneCible = static_cast<int>(j);
            copieCible = copie;
        }
    }
    return false;
}

// The result tells whether the walk reached the end, not whether anything was translated; the
// journal callback is what reports translations.
bool TraduitLignes(std::vector<std::string>& lignes, const TContexteTraduction& contexte,
                   const std::function<bool()>& continuer)
{
    // Menu items appear twice because they carry two keys; each pass searches the block afresh and
    // so sees a line inserted by the one before.
    static const struct {
        const char* cle;
        const char* ouverture;
    } blocs[] = {{"BulleAide", "[tpl_item_palette]"},
                 {"Texte", "[tpl_item_menu]"},
                 {"BulleAide", "[tpl_item_menu]"},
                 {"Texte", "[tpl_onglet]"}};
    // The size is read again at each turn because a block may have inserted lines, and lines are
    // reached by index because an insertion can move the vector's storage.
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (continuer && !continuer())
            return false;
        lignes[i] = Remplace(lignes[i], "\\,", Virgule);
        for (const auto& b : blocs)
            TraduitBloc(i, lignes, b.cle, b.ouverture, contexte);
        // Each key is handled on its own, so one zone line can lead to three requests.
        for (const char* cle : {"Texte", "BulleAide", "TexteBouton"})
            TraduitLigneZone(lignes[i], cle, contexte);
        lignes[i] = Remplace(lignes[i], Virgule, "\\,");
    }
    return true;
}

// "a\r\nb" gives two lines with finale false, "a\r\n" one line with finale true. Empty content
// gives no line and finale true.
std::vector<std::string> DecoupeLignes(std::string_view contenu, bool* finale)
{
    std::vector<std::string> r;
    size_t d = 0;
    bool fin = true;
    while (d < contenu.size()) {
        const size_t p = contenu.find('\r', d);
        if (p == std::string_view::npos) {
            r.emplace_back(contenu.substr(d));
            fin = false;
            break;
        }
        r.emplace_back(contenu.substr(d, p - d));
        d = p + 1;
        if (d < contenu.size() && contenu[d] == '\n')
            ++d;
    }
    if (finale)
        *finale = fin;
    return r;
}

// Undoes DecoupeLignes for CR LF content; a CR that stood alone comes back as CR LF. With no lines
// the result is empty whatever finale says, so an empty file stays empty.
std::string JoinLignes(const std::vector<std::string>& lignes, bool finale)
{
    std::string r;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i)
            r += "\r\n";
        r += lignes[i];
    }
    if (finale && !lignes.empty())
        r += "\r\n";
    return r;
}

std::string EncodeHexa(std::string_view texte)
{
    static const char chiffres[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(texte.size() * 2);
    // The bytes are taken as unsigned, since a negative char would index outside the digits. Byte
    // 0xE9 gives 14 and 9, thus "E9".
    for (unsigned char c : texte) {
        r += chiffres[c >> 4];
        r += chiffres[c & 15];
    }
    return r;
}

// The old translation is cleared in every case, but erreur is set only on failure, so it may be
// read only after false.
bool LitReponseTraduction(std::string_view reponse, std::string& traduction, std::string& erreur)
{
    traduction.clear();
    if (reponse.empty())
        return true;
    if (reponse.starts_with("OK|")) {
        traduction = std::string(reponse.substr(3));
        return true;
    }
    erreur = std::string(reponse);
    return false;
}

// Needed because DecoupeLignes would break a QRB line at a CR. Each character is replaced singly:
// "Yes\r\nNo\r\n" becomes "Yes", two spaces, "No".
std::string TraductionSurUneLigne(std::string traduction)
{
    while (!traduction.empty() && (traduction.back() == '\r' || traduction.back() == '\n'))
        traduction.pop_back();
    for (char& c : traduction)
        if (c == '\r' || c == '\n')
            c = ' ';
    return traduction;
}

std::vector<plat::ChampFormulaire> ChampsDemandeTraduction(const std::string& source, const std::string& cible,
                                                           const std::string& cle, bool utf8,
                                                           std::string_view texte)
{
    std::vector<plat::ChampFormulaire> champs{{"langue-source", plat::MinusculesAnsi(source)},
                                              {"langue-cible", plat::MinusculesAnsi(cible)},
                                              {"cle-google-traduction", cle}};
    if (utf8)
        champs.push_back({"UTF-8", "1"});
    // Hexadecimal digits are plain ASCII, so accents and separators in the text cannot disturb the
    // form's own encoding.
    champs.push_back({"texte-source", EncodeHexa(texte)});
    return champs;
}

std::string PrepareUrl(const TParamSiteWeb& site, bool& https)
{
    return DonneUrlSiteLocal(site, https);
}

// The site remains owned by the database manager, so the pointer must not be deleted or kept
// beyond the site's life.
const TParamSiteWeb* SiteLocalTraduction(const TGestionnaireBDD& bdd)
{
    for (const auto& site : bdd.Sites)
        if (site && !site->NomCle.empty() && site->ConnexionLocaleParametrage)
            return site.get();
    return nullptr;
}

std::vector<TTraductionFichiersQRB> ListeTraductionFichiersQRB(const std::string& repQRB,
                                                              const std::string& repTemporaire)
{
    std::vector<TTraductionFichiersQRB> r;
    for (const std::string& chemin : FichiersQRB(repQRB)) {
        const size_t sep = chemin.find_last_of("/\\");
        const std::string nom = sep == std::string::npos ? chemin : chemin.substr(sep + 1);
        // Only the file name is carried over: "/qrb/menu/a.qrb" with folder "/tmp" gives
        // "/tmp/a.qrb". Files of the same name in two subfolders therefore get the same temporary
        // path.
        std::string temporaire = repTemporaire;
        if (!temporaire.empty() && temporaire.back() != '/' && temporaire.back() != '\\')
            temporaire += '/';
        r.push_back({chemin, repTemporaire.empty() ? std::string() : temporaire + nom});
    }
    return r;
}

// The comparison is byte by byte, so letter case counts; a path that does not start with the
// folder comes back unchanged. "/site/qrb" and "/site/qrb/menu/a.qrb" give "menu/a.qrb".
std::string CheminRelatifQRB(const std::string& repQRB, const std::string& chemin)
{
    if (chemin.size() < repQRB.size() || chemin.compare(0, repQRB.size(), repQRB) != 0)
        return chemin;
    size_t debut = repQRB.size();
    while (debut < chemin.size() && (chemin[debut] == '/' || chemin[debut] == '\\'))
        ++debut;
    return chemin.substr(debut);
}

std::string NomJournalTraduction(int annee, int mois, int jour, int heure, int minute, int seconde)
{
    // With a four-digit year the name takes 30 characters plus the final zero. The zero padding
    // makes names sort in order of time.
    char nom[64];
    std::snprintf(nom, sizeof nom, "Traduction_%04d%02d%02d_%02d%02d%02d.log", annee, mois, jour, heure, minute,
                  seconde);
    return nom;
}

std::string LigneJournal(std::initializer_list<std::string_view> champs)
{
    std::string r;
    // A flag, not a test for an empty result, decides on the TAB, so an empty first field keeps
    // its column.
    bool premier = true;
    for (std::string_view c : champs) {
        if (!premier)
            r += '\t';
        r.append(c);
        premier = false;
    }
    return r + "\r\n";
}

namespace {

// Source and target texts among the labels with an 8-bit text (for fields, only those without
// a UTF-8 text), a code "GB" read as "EN".
void TextesLibelles(TListeTextes& libelles, bool champ, const TContexteTraduction& contexte, std::string& source,
                    std::string& cible)
{
    for (auto& l : libelles) {
        if (!l || l->Texte.empty() || (champ && !l->TexteUTF8.empty()))
            continue;
        // The code is changed in the label itself and stays changed even when no translation
        // follows.
        if (l->CodeLangue == "GB")
            l->CodeLangue = "EN";
        if (l->CodeLangue == contexte.source)
            source = l->Texte;
        if (l->CodeLangue == contexte.cible)
            cible = l->Texte;
    }
}

// Sends the source label and writes the translation as the target label; true when written.
bool TraduitLibelles(TListeTextes& libelles, bool champ, const std::string& objet,
                     const TContexteTraduction& contexte, const TJournalLibelle& journal)
{
    std::string source, cible;
    TextesLibelles(libelles, champ, contexte, source, cible);
    if ((!cible.empty() && !contexte.forcer) || source.empty() || !contexte.demande)
        return false;
    // Labels hold 8-bit text, while the request expects the dossier's encoding.
    const std::string texte = contexte.utf8 ? plat::AnsiVersUtf8(source) : source;
    std::string traduction;
    if (!contexte.demande(texte, traduction))
        return false;
    // Searched by code alone, so a target label with an empty text is filled in and no second
    // label with that code is added.
    TBDDTexteEnClair* existant = nullptr;
    for (auto& l : libelles)
        if (l && l->CodeLangue == contexte.cible)
            existant = l.get();
    // In a UTF-8 dossier the label takes the form the loader gives it (a standard language's
    // text in 8-bit, another's UTF-8 bytes in both), since a label without 8-bit text is not saved.
    std::string texte8 = traduction, texteUtf8;
    if (contexte.utf8) {
        if (TParamLangues::EstLangueStandard(contexte.cible))
            texte8 = plat::Utf8VersAnsi(traduction);
        else
            texteUtf8 = traduction;
    }
    if (existant) {
        existant->Texte = std::move(texte8);
        existant->TexteUTF8 = std::move(texteUtf8);
    } else {
        libelles.push_back(std::make_unique<TBDDTexteEnClair>(contexte.cible, std::move(texte8), std::move(texteUtf8)));
    }
    // The translation is still whole here: the moves above emptied copies of it.
    if (journal)
        journal(objet, texte, traduction);
    return true;
}

} // namespace

// A failed request leaves its label as it was and the walk goes on with the next one; nothing here
// stops it early.
bool TraduitTextesTables(TGestionnaireBDD& bdd, const TContexteTraduction& contexte, const TJournalLibelle& journal)
{
    namespace tx = textes::traduction;
    bool change = false;
    for (auto& table : bdd.Tables) {
        if (!table)
            continue;
        const std::string objetTable = std::string(tx::JournalTable) + table->Nom;
        // The |= operator calls the function every time; a short-circuit || would skip all labels
        // after the first change.
        change |= TraduitLibelles(table->Textes, false, objetTable, contexte, journal);
        for (auto& champ : table->Champs)
            if (champ)
                change |= TraduitLibelles(champ->Textes, true, objetTable + std::string(tx::JournalChamp) + champ->Nom,
                                          contexte, journal);
    }
    return change;
}

} // namespace shell
